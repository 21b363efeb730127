-- Web hooks: the integration log, what a resource records of its last exchange, and the
-- order columns the purchase order message reads.

-- One row per exchange with an outside API. A failed exchange stays pending
-- (resolve_integracao = 1) until a later row of the same resource, identifier and key
-- settles it and records its own id in id_resolve_integracao. The columns are added one by
-- one: another integration may have created the table first.
CREATE SEQUENCE IF NOT EXISTS zorve_mat.sq_integracao_log;
CREATE TABLE IF NOT EXISTS zorve_mat.integracao_log (
  id_integracao_log numeric(10) PRIMARY KEY
);
ALTER TABLE zorve_mat.integracao_log ADD COLUMN IF NOT EXISTS id_integracao_recurso numeric(10)
  REFERENCES zorve_mat.integracao_recurso (id_integracao_recurso);
ALTER TABLE zorve_mat.integracao_log ADD COLUMN IF NOT EXISTS timestamp_log timestamp(0);
ALTER TABLE zorve_mat.integracao_log ADD COLUMN IF NOT EXISTS identificador varchar(30);
ALTER TABLE zorve_mat.integracao_log ADD COLUMN IF NOT EXISTS chave varchar(100);
ALTER TABLE zorve_mat.integracao_log ADD COLUMN IF NOT EXISTS situacao varchar(100);
ALTER TABLE zorve_mat.integracao_log ADD COLUMN IF NOT EXISTS json_envio text;
ALTER TABLE zorve_mat.integracao_log ADD COLUMN IF NOT EXISTS json_retorno text;
-- A receiver's reply of any length is kept: a refused log row is a lost explanation.
ALTER TABLE zorve_mat.integracao_log ADD COLUMN IF NOT EXISTS mensagem_retorno text;
ALTER TABLE zorve_mat.integracao_log ADD COLUMN IF NOT EXISTS resolve_integracao numeric(1);
ALTER TABLE zorve_mat.integracao_log ADD COLUMN IF NOT EXISTS id_resolve_integracao numeric(10);
CREATE INDEX IF NOT EXISTS integracao_log_pendentes
  ON zorve_mat.integracao_log (id_integracao_recurso, chave, identificador) WHERE resolve_integracao = 1;

-- When the resource last received a log row that settled nothing, and its outcome.
ALTER TABLE zorve_mat.integracao_recurso ADD COLUMN IF NOT EXISTS ponteiro_integracao timestamp(0);
ALTER TABLE zorve_mat.integracao_recurso ADD COLUMN IF NOT EXISTS ultima_mensagem varchar(100);

-- The product a species is received as, and an item's weighing class before and after a
-- reclassification.
ALTER TABLE zorve_pec.especie_gado ADD COLUMN IF NOT EXISTS codigo_material_recebimento numeric(10);
ALTER TABLE zorve_pec.item_ordem_compra_gado ADD COLUMN IF NOT EXISTS de_classificacao numeric(10)
  REFERENCES zorve_pec.classificacao_pesagem (id_classificacao_pesagem);
ALTER TABLE zorve_pec.item_ordem_compra_gado ADD COLUMN IF NOT EXISTS para_classificacao numeric(10)
  REFERENCES zorve_pec.classificacao_pesagem (id_classificacao_pesagem);
