-- The purchase invoices a payable title pays and the compensation of an advance title: the
-- invoice's species, series and category, what each due row paid, the receivables that
-- reimbursed an advance, travel advances, and the company's advance occurrence type.

ALTER TABLE zorve_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS especie varchar(5),
  ADD COLUMN IF NOT EXISTS serie varchar(5),
  ADD COLUMN IF NOT EXISTS sequencial_categoria_entrada numeric(10);

ALTER TABLE zorve_mat.vencimentos_nota ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2);

ALTER TABLE zorve_fin.parametros ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento numeric(10);

-- Receivable titles; an advance given back is reimbursed through one.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_titulo_receber;
CREATE TABLE IF NOT EXISTS zorve_fin.titulo_receber (
  sequencial_titulo_receber numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_titulo_receber'),
  codigo_empresa            numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa),
  numero_titulo             varchar(30),
  data_vencimento           timestamp(0),
  valor                     numeric(15,2) NOT NULL,
  valor_pago                numeric(15,2),
  data_baixa                timestamp(0)
);
CREATE TABLE IF NOT EXISTS zorve_fin.adiantamento_resarcimento (
  id_adiantamento_fornecedor numeric(10) NOT NULL REFERENCES zorve_fin.adiantamento_fornecedor (id_adiantamento_fornecedor),
  sequencial_titulo_receber  numeric(10) NOT NULL REFERENCES zorve_fin.titulo_receber (sequencial_titulo_receber),
  PRIMARY KEY (id_adiantamento_fornecedor, sequencial_titulo_receber)
);

-- Travel advances paid through a supplier advance: those are not compensated by invoices.
CREATE TABLE IF NOT EXISTS zorve_ven.adiantamento_viagem (
  id_adiantamento_viagem     numeric(10) PRIMARY KEY,
  id_adiantamento_fornecedor numeric(10) REFERENCES zorve_fin.adiantamento_fornecedor (id_adiantamento_fornecedor)
);
