-- What a confirmation at the control point writes besides the record's identification:
-- the genus, typification and quality of the animal, and the anomaly history of each record
-- (one row per motive and control point: "CAL" on the line, "CUR" from the pens).
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_especie numeric(10)
  REFERENCES zorve_pec.especie_gado (id_especie_gado);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_tipificacao numeric(10);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_qualidade numeric(10);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_historico_anomalia;
CREATE TABLE IF NOT EXISTS zorve_pec.historico_anomalia (
  id_historico_anomalia   numeric(10) PRIMARY KEY,
  id_registro_abate       numeric(10) NOT NULL REFERENCES zorve_pec.registro_abate (id_registro_abate)
                            ON DELETE CASCADE,
  resultado_classificacao varchar(3),
  motivo_desclassificacao varchar(10) NOT NULL,
  ponto_controle          varchar(3) NOT NULL DEFAULT 'CAL'
);
CREATE INDEX IF NOT EXISTS historico_anomalia_registro
  ON zorve_pec.historico_anomalia (id_registro_abate, motivo_desclassificacao, ponto_controle);

-- The supplier's state registration, which the traceability platform receives when the
-- property has none of its own.
ALTER TABLE zorve_ven.entidade ADD COLUMN IF NOT EXISTS rg_inscricao varchar(20);
