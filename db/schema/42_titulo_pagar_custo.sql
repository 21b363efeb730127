-- A payable title's cost lines, installments and occurrences: the budget items and their
-- groups, cost objects and who answers for them, ledger accounts and their cost objects,
-- accounting histories, apportionment tables, invoice distributions, occurrence kinds with
-- their users, and what the logistics occurrences create.

-- Budget item groups by kind ('D' expenses, 'I' non-operating, others not for payables).
ALTER TABLE zorve_ger.grupo_empenho ADD COLUMN IF NOT EXISTS tipo varchar(1);
ALTER TABLE zorve_ger.empenho
  ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric(10) REFERENCES zorve_ger.grupo_empenho (id_grupo_empenho);
ALTER TABLE zorve_ger.objeto_custo ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1;

-- Ledger accounts: whether they take a cost centre, their name, and the cost objects each
-- accepts.
ALTER TABLE zorve_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS possui_centro_custo numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS zorve_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric(10) NOT NULL REFERENCES zorve_fis.conta_contabil (codigo_conta_contabil),
  codigo_objeto_custo   numeric(10) NOT NULL REFERENCES zorve_ger.objeto_custo (codigo_objeto_custo),
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
CREATE INDEX IF NOT EXISTS conta_contabil_objeto_custo_objeto ON zorve_fis.conta_contabil_objeto_custo (codigo_objeto_custo);

-- Cost lines: their cost object, origin ('A' locks item and object, 'M' came from the
-- invoice), observation and accounting history.
ALTER TABLE zorve_fin.custo_titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10) REFERENCES zorve_ger.objeto_custo (codigo_objeto_custo),
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS observacao varchar(500),
  ADD COLUMN IF NOT EXISTS id_historico numeric(10) REFERENCES zorve_fis.historico (id_historico);

-- From this date on, the cost lines of invoice titles follow the invoice's distribution.
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS data_sistema_custo_ne timestamp(0);

-- Purchase invoices: their origin and total, and how their value is spread over budget
-- items and cost objects.
ALTER TABLE zorve_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
CREATE TABLE IF NOT EXISTS zorve_mat.nota_entrada_custo (
  id_nota_entrada_custo numeric(10) PRIMARY KEY,
  id_nota_entrada       numeric(10) NOT NULL REFERENCES zorve_mat.nota_entrada (id_nota_entrada) ON DELETE CASCADE,
  codigo_empenho        numeric(10) NOT NULL REFERENCES zorve_ger.empenho (codigo_empenho),
  codigo_objeto_custo   numeric(10) REFERENCES zorve_ger.objeto_custo (codigo_objeto_custo),
  valor                 numeric(15,2) NOT NULL
);
CREATE INDEX IF NOT EXISTS nota_entrada_custo_nota ON zorve_mat.nota_entrada_custo (id_nota_entrada);

-- Apportionment tables: each item takes a share (percent) of the title's value.
CREATE TABLE IF NOT EXISTS zorve_ger.tabela_rateio (
  id_tabela_rateio numeric(10) PRIMARY KEY,
  descricao        varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_ger.tabela_rateio_item (
  id_tabela_rateio_item numeric(10) PRIMARY KEY,
  id_tabela_rateio      numeric(10) NOT NULL REFERENCES zorve_ger.tabela_rateio (id_tabela_rateio) ON DELETE CASCADE,
  codigo_empenho        numeric(10) NOT NULL REFERENCES zorve_ger.empenho (codigo_empenho),
  codigo_objeto_custo   numeric(10) REFERENCES zorve_ger.objeto_custo (codigo_objeto_custo),
  percentual            numeric(7,4) NOT NULL
);
CREATE INDEX IF NOT EXISTS tabela_rateio_item_tabela ON zorve_ger.tabela_rateio_item (id_tabela_rateio);

-- Who may delete occurrences.
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia numeric(1) NOT NULL DEFAULT 0;

-- Occurrence kinds a user may use: a kind with rows here is for those users only, a kind
-- without rows for everyone.
CREATE TABLE IF NOT EXISTS zorve_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar numeric(10) NOT NULL REFERENCES zorve_fin.ocorrencia_pagar (id_ocorrencia_pagar) ON DELETE CASCADE,
  usuario             varchar(128) NOT NULL,
  PRIMARY KEY (id_ocorrencia_pagar, usuario)
);

-- Occurrences as entered, and the title's value each one replaced (restored when it goes).
ALTER TABLE zorve_fin.historico_ocorrencia
  ADD COLUMN IF NOT EXISTS usuario varchar(128),
  ADD COLUMN IF NOT EXISTS observacao varchar(1024),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS valor_anterior varchar(100);
ALTER TABLE zorve_fin.historico_ocorrencia ALTER COLUMN complemento TYPE varchar(100);
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_ocorrencia_logistica;
CREATE TABLE IF NOT EXISTS zorve_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_ocorrencia_logistica'),
  id_historico_ocorrencia numeric(10) NOT NULL REFERENCES zorve_fin.historico_ocorrencia (id_historico_ocorrencia)
);
CREATE INDEX IF NOT EXISTS ocorrencia_logistica_historico ON zorve_fin.ocorrencia_logistica (id_historico_ocorrencia);

-- The installments' duplicate check looks a number up by company, species and supplier.
CREATE INDEX IF NOT EXISTS titulo_pagar_numero_fornecedor
  ON zorve_fin.titulo_pagar (numero_titulo, codigo_empresa, sequencial_especie_titulo, codigo_fornecedor);
