-- What the plant does with an order after it is made: transport planning, receipts with
-- their signature checks, producer and entry invoices, slaughter lots, carcass and live
-- weighings, settlements.

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_transporte_animal;
CREATE TABLE IF NOT EXISTS zorve_pec.transporte_animal (
  id_transporte_animal numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_transporte_animal'),
  id_ordem_compra_gado numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  data_planejamento    timestamp(0),
  data_encerramento    timestamp(0)
);
CREATE INDEX IF NOT EXISTS transporte_animal_ordem ON zorve_pec.transporte_animal (id_ordem_compra_gado);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_recebimento_gado;
CREATE TABLE IF NOT EXISTS zorve_pec.recebimento_gado (
  id_recebimento_gado      numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_recebimento_gado'),
  id_ordem_compra_gado     numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  data_recebimento         timestamp(0),
  id_propriedade_rural     numeric(10) REFERENCES zorve_pec.propriedade_rural (id_propriedade_rural),
  id_entidade_proprietario numeric(10) REFERENCES zorve_ven.entidade (id_entidade),
  pecuarista_principal     numeric(1) NOT NULL DEFAULT 0,   -- 1: supplier other than the order's
  quantidade               numeric(6)
);
CREATE INDEX IF NOT EXISTS recebimento_gado_ordem ON zorve_pec.recebimento_gado (id_ordem_compra_gado);

-- Signature check of a receipt's documentation.
CREATE TABLE IF NOT EXISTS zorve_pec.recebimento_gado_assinatura (
  id_recebimento_gado numeric(10) PRIMARY KEY REFERENCES zorve_pec.recebimento_gado (id_recebimento_gado),
  documentacao_aceita numeric(1),   -- 1 accepted, 0 refused, null unchecked
  usuario             varchar(128),
  data                timestamp(0)
);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_nota_fiscal_produtor;
CREATE TABLE IF NOT EXISTS zorve_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_nota_fiscal_produtor'),
  id_ordem_compra_gado    numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  numero_nota             numeric(10),
  serie                   varchar(3),
  id_propriedade_rural    numeric(10) REFERENCES zorve_pec.propriedade_rural (id_propriedade_rural),
  id_entidade             numeric(10) REFERENCES zorve_ven.entidade (id_entidade)
);
CREATE INDEX IF NOT EXISTS nota_fiscal_produtor_ordem ON zorve_pec.nota_fiscal_produtor (id_ordem_compra_gado);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_lote_abate;
CREATE TABLE IF NOT EXISTS zorve_pec.lote_abate (
  id_lote_abate        numeric(10) PRIMARY KEY,
  id_ordem_compra_gado numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  data                 timestamp(0) NOT NULL,
  sequencia            numeric(5),
  numero_lote          numeric(10),
  data_fechamento      timestamp(0),   -- the slaughter schedule of the lot was closed
  data_liberacao_fat   timestamp(0)    -- the lot was released for invoicing
);
CREATE INDEX IF NOT EXISTS lote_abate_ordem ON zorve_pec.lote_abate (id_ordem_compra_gado);
CREATE INDEX IF NOT EXISTS lote_abate_data ON zorve_pec.lote_abate (data);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_carcaca_pesagem;
CREATE TABLE IF NOT EXISTS zorve_pec.carcaca_pesagem (
  id_carcaca_pesagem numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_carcaca_pesagem'),
  id_lote_abate      numeric(10) NOT NULL REFERENCES zorve_pec.lote_abate (id_lote_abate),
  sequencia          numeric(5),
  peso               numeric(15,3),
  liberado_entrada   numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS carcaca_pesagem_lote ON zorve_pec.carcaca_pesagem (id_lote_abate);

-- Live weighings (trips) of an order's trucks.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_pesagem_gado;
CREATE TABLE IF NOT EXISTS zorve_pec.pesagem_gado (
  id_pesagem_gado      numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_pesagem_gado'),
  id_ordem_compra_gado numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  data                 timestamp(0),
  peso_bruto           numeric(15,3),
  peso_tara            numeric(15,3)
);
CREATE INDEX IF NOT EXISTS pesagem_gado_ordem ON zorve_pec.pesagem_gado (id_ordem_compra_gado);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_acerto;
CREATE TABLE IF NOT EXISTS zorve_pec.acerto (
  id_acerto            numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_acerto'),
  id_ordem_compra_gado numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  data                 timestamp(0),
  cancelado            numeric(1)
);
CREATE INDEX IF NOT EXISTS acerto_ordem ON zorve_pec.acerto (id_ordem_compra_gado);
CREATE TABLE IF NOT EXISTS zorve_pec.acerto_lote (
  id_acerto     numeric(10) NOT NULL REFERENCES zorve_pec.acerto (id_acerto),
  id_lote_abate numeric(10) NOT NULL REFERENCES zorve_pec.lote_abate (id_lote_abate),
  PRIMARY KEY (id_acerto, id_lote_abate)
);
CREATE INDEX IF NOT EXISTS acerto_lote_lote ON zorve_pec.acerto_lote (id_lote_abate);

-- Entry invoices; those of a cattle purchase name the order and its settlement.
CREATE SEQUENCE IF NOT EXISTS zorve_mat.sq_nota_entrada;
CREATE TABLE IF NOT EXISTS zorve_mat.nota_entrada (
  id_nota_entrada      numeric(10) PRIMARY KEY DEFAULT nextval('zorve_mat.sq_nota_entrada'),
  codigo_empresa       numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa),
  numero_nota          numeric(10),
  tipo_nota            varchar(1),   -- 'C' complementary
  id_entidade          numeric(10) REFERENCES zorve_ven.entidade (id_entidade),   -- supplier
  id_ordem_compra_gado numeric(10) REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  id_acerto            numeric(10) REFERENCES zorve_pec.acerto (id_acerto)
);
CREATE INDEX IF NOT EXISTS nota_entrada_ordem ON zorve_mat.nota_entrada (id_ordem_compra_gado);
CREATE INDEX IF NOT EXISTS nota_entrada_acerto ON zorve_mat.nota_entrada (id_acerto);
