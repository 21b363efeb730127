-- What the slaughter romaneio of a lot reads beyond the weighings: the lot's farm discount
-- and plant-scale weights, the registrations' quality occurrences and storage chambers, and
-- the Fundesa value per head.

ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS desconto_quilos_lote numeric(15,3);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS balancao_bruto numeric(15,3);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS balancao_liquido numeric(15,3);

-- The lot's plant-scale figures beside each of its weighings.
CREATE OR REPLACE VIEW zorve_pec.v_carcaca_pesagem_balancao AS
SELECT cp.id_carcaca_pesagem, cp.id_lote_abate,
       coalesce(l.balancao_bruto, 0) AS balancao_lote_bruto,
       coalesce(l.balancao_liquido, 0) AS balancao_lote_liquido
  FROM zorve_pec.carcaca_pesagem cp
  JOIN zorve_pec.lote_abate l ON l.id_lote_abate = cp.id_lote_abate;

CREATE TABLE IF NOT EXISTS zorve_pec.tipo_ocorrencia_qualidade (
  id_tipo_ocorrencia_qualidade numeric(10) PRIMARY KEY,
  descricao                    varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_pec.ocorrencia_qualidade (
  id_ocorrencia_qualidade      numeric(10) PRIMARY KEY,
  id_tipo_ocorrencia_qualidade numeric(10) NOT NULL
    REFERENCES zorve_pec.tipo_ocorrencia_qualidade (id_tipo_ocorrencia_qualidade),
  codigo                       varchar(20) NOT NULL,
  descricao                    varchar(100),
  desconto_quilos              numeric(15,3) NOT NULL DEFAULT 0
);
ALTER TABLE zorve_pec.registro_abate_ocorrencia ADD COLUMN IF NOT EXISTS id_ocorrencia_qualidade numeric(10)
  REFERENCES zorve_pec.ocorrencia_qualidade (id_ocorrencia_qualidade);

-- Cold chambers and the storage addresses in them; a registration's carcass hangs at one.
CREATE TABLE IF NOT EXISTS zorve_mat.camara (
  id_camara     numeric(10) PRIMARY KEY,
  codigo_camara varchar(10) NOT NULL,
  descricao     varchar(60) NOT NULL
);
ALTER TABLE zorve_mat.endereco_almoxarifado ADD COLUMN IF NOT EXISTS id_camara numeric(10)
  REFERENCES zorve_mat.camara (id_camara);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS endereco_almoxarifado varchar(30);

-- Fundesa contribution per head, by company and species.
CREATE TABLE IF NOT EXISTS zorve_pec.parametro_fundesa (
  codigo_empresa  numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  id_especie_gado numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  valor_cabeca    numeric(15,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_empresa, id_especie_gado)
);
