-- Attachments of the approval workflow, by base table and key (8: a purchase order, keyed
-- by its number).
CREATE SEQUENCE IF NOT EXISTS zorve_ger.sq_workflow_anexo;
CREATE TABLE IF NOT EXISTS zorve_ger.workflow_anexo (
  id_workflow_anexo numeric(10) PRIMARY KEY,
  id_tabela_base    numeric(5) NOT NULL,
  chave             varchar(60) NOT NULL,
  data_criacao      timestamp(0) NOT NULL,
  usuario_criacao   varchar(128) NOT NULL,
  nome_anexo        varchar(255) NOT NULL,
  anexo             bytea NOT NULL
);
CREATE INDEX IF NOT EXISTS workflow_anexo_chave ON zorve_ger.workflow_anexo (id_tabela_base, chave);

-- Reasons for changing the unit value of a lot price line.
CREATE TABLE IF NOT EXISTS zorve_pec.motivo_reclassificacao (
  id_motivo_reclassificacao numeric(10) PRIMARY KEY,
  descricao                 varchar(100) NOT NULL
);
-- The reason given for the unit value a lot price line carries.
ALTER TABLE zorve_pec.lote_abate_preco ADD COLUMN IF NOT EXISTS id_motivo_reclassificacao numeric(10)
  REFERENCES zorve_pec.motivo_reclassificacao (id_motivo_reclassificacao);
