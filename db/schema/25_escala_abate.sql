-- The days whose slaughter schedule the outside system took; such a schedule no longer changes.
CREATE TABLE IF NOT EXISTS inac.historico_exportacao_escala (
  data_abate     timestamp(0) NOT NULL,
  codigo_empresa numeric(10) NOT NULL,
  data_exportacao timestamp(0) NOT NULL DEFAULT localtimestamp(0),
  PRIMARY KEY (data_abate, codigo_empresa)
);

ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS observacoes varchar(4000);
ALTER TABLE zorve_pec.lote_abate_curral ADD COLUMN IF NOT EXISTS observacao varchar(400);
