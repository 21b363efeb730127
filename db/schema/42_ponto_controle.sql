-- The slaughter line's first control point: what it reads of the day's lots and what it
-- records of each animal.

-- How the day's slaughter sequence is numbered ("E": per company, and with
-- buscar_seq_rastreabilidade per lot range) and the company's country (5860: the ear tag
-- is the sequence number).
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS buscar_seq_rastreabilidade numeric(1);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS tipo_sequencia_abate varchar(3);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS codigo_pais_empresa varchar(10);

-- Destinations: chronology rules and the motives that disqualify for them.
ALTER TABLE zorve_pec.destino_abate ADD COLUMN IF NOT EXISTS utiliza_cronologia numeric(1);
ALTER TABLE zorve_pec.destino_abate ADD COLUMN IF NOT EXISTS forma_classificacao_cronologia varchar(3);
ALTER TABLE zorve_pec.destino_abate ADD COLUMN IF NOT EXISTS exigencia_cronologia numeric(1);
ALTER TABLE zorve_pec.destino_abate ADD COLUMN IF NOT EXISTS mes_minino_cronologia numeric(4);
ALTER TABLE zorve_pec.destino_abate ADD COLUMN IF NOT EXISTS mes_maximo_cronologia numeric(4);
ALTER TABLE zorve_pec.destino_abate ADD COLUMN IF NOT EXISTS motivo_desclass_cronologia varchar(10);

-- Motives the line may check by hand (visib_calha = 1).
ALTER TABLE zorve_pec.motivo_desclassificacao ADD COLUMN IF NOT EXISTS visib_calha numeric(1);

CREATE TABLE IF NOT EXISTS zorve_pec.destino_abate_motivo (
  id_destino_abate        numeric(10) NOT NULL REFERENCES zorve_pec.destino_abate (id_destino_abate),
  motivo_desclassificacao varchar(10) NOT NULL REFERENCES zorve_pec.motivo_desclassificacao (sigla),
  desclassifica           numeric(1) NOT NULL DEFAULT 1,
  PRIMARY KEY (id_destino_abate, motivo_desclassificacao)
);

-- What a destination writes for an animal without an individual ear tag: NR (not traced),
-- SB (no ear tag), SB-EX (no ear tag, exportable).
CREATE TABLE IF NOT EXISTS zorve_pec.sigla_ident_rastreabilidade (
  id_destino_procedencia numeric(10) NOT NULL REFERENCES zorve_pec.destino_abate (id_destino_abate),
  sigla                  varchar(10) NOT NULL CHECK (sigla IN ('NR', 'SB', 'SB-EX')),
  identificacao_sigla    varchar(30) NOT NULL,
  PRIMARY KEY (id_destino_procedencia, sigla)
);
CREATE OR REPLACE VIEW zorve_pec.v_sigla_ident_rastreabilidade AS
SELECT id_destino_procedencia, sigla, identificacao_sigla FROM zorve_pec.sigla_ident_rastreabilidade;

-- Age bands, slaughter lines, genera and the age bands each genus admits.
ALTER TABLE zorve_pec.idade ADD COLUMN IF NOT EXISTS codigo_idade varchar(10);
ALTER TABLE zorve_pec.idade ADD COLUMN IF NOT EXISTS meses_inicio numeric(4);
ALTER TABLE zorve_pec.idade ADD COLUMN IF NOT EXISTS meses_fim numeric(4);

CREATE TABLE IF NOT EXISTS zorve_pec.linha_abate (
  id_linha_abate numeric(10) PRIMARY KEY,
  descricao      varchar(60) NOT NULL,
  padrao         numeric(1) NOT NULL DEFAULT 0
);
ALTER TABLE zorve_pec.raca ADD COLUMN IF NOT EXISTS id_linha_abate numeric(10) REFERENCES zorve_pec.linha_abate (id_linha_abate);

CREATE TABLE IF NOT EXISTS zorve_pec.genero (
  id_genero numeric(10) PRIMARY KEY,
  descricao varchar(60) NOT NULL
);
ALTER TABLE zorve_pec.especie_gado ADD COLUMN IF NOT EXISTS id_genero numeric(10) REFERENCES zorve_pec.genero (id_genero);
CREATE TABLE IF NOT EXISTS zorve_pec.genero_idade (
  id_genero numeric(10) NOT NULL REFERENCES zorve_pec.genero (id_genero),
  id_idade  numeric(10) NOT NULL REFERENCES zorve_pec.idade (id_idade),
  PRIMARY KEY (id_genero, id_idade)
);

-- The carcass typifications the line picks from are the weighing's typifications, so a
-- record's typification is one the weighing knows.
CREATE OR REPLACE VIEW zorve_pec.tipificacao_carcaca AS
SELECT id_tipificacao_gado AS id_tipificacao_carcaca, descricao, sigla, ativo FROM zorve_pec.tipificacao_gado;

-- Trucks, with the stamp the reception gives each load.
CREATE TABLE IF NOT EXISTS zorve_fro.equipamento (
  codigo_equipamento numeric(10) PRIMARY KEY,
  placa              varchar(10),
  carimbo_recepcao   varchar(20)
);
ALTER TABLE zorve_pec.recebimento_gado ADD COLUMN IF NOT EXISTS equipamento_codigo numeric(10)
  REFERENCES zorve_fro.equipamento (codigo_equipamento);

-- Lots: their destination and whether they are traced.
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS id_destino_abate numeric(10)
  REFERENCES zorve_pec.destino_abate (id_destino_abate);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS rastreado numeric(1);
CREATE INDEX IF NOT EXISTS lote_abate_data_sequencia ON zorve_pec.lote_abate (data, sequencia);

-- Animal transit documents of a reception (head counts by age band and sex) and the
-- individual documents of the animals on them.
CREATE TABLE IF NOT EXISTS zorve_pec.gta (
  id_gta              numeric(10) PRIMARY KEY,
  id_recebimento_gado numeric(10) NOT NULL REFERENCES zorve_pec.recebimento_gado (id_recebimento_gado),
  id_lote_abate       numeric(10) REFERENCES zorve_pec.lote_abate (id_lote_abate),
  numero_gta          varchar(20),
  desclassificado     numeric(1) NOT NULL DEFAULT 0,
  faixa1_m            numeric(6) NOT NULL DEFAULT 0,
  faixa1_f            numeric(6) NOT NULL DEFAULT 0,
  faixa2_m            numeric(6) NOT NULL DEFAULT 0,
  faixa2_f            numeric(6) NOT NULL DEFAULT 0,
  faixa3_m            numeric(6) NOT NULL DEFAULT 0,
  faixa3_f            numeric(6) NOT NULL DEFAULT 0,
  faixa4_m            numeric(6) NOT NULL DEFAULT 0,
  faixa4_f            numeric(6) NOT NULL DEFAULT 0,
  faixa5_m            numeric(6) NOT NULL DEFAULT 0,
  faixa5_f            numeric(6) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS gta_recebimento ON zorve_pec.gta (id_recebimento_gado);
CREATE TABLE IF NOT EXISTS zorve_pec.dia (
  id_dia          numeric(10) PRIMARY KEY,
  id_gta          numeric(10) NOT NULL REFERENCES zorve_pec.gta (id_gta),
  numero_dia      varchar(16) NOT NULL,
  sexo            varchar(1),
  idade_meses     numeric(4),
  data_nascimento timestamp(0),
  id_raca         numeric(10) REFERENCES zorve_pec.raca (id_raca),
  desclassificado numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS dia_gta ON zorve_pec.dia (id_gta);
CREATE INDEX IF NOT EXISTS dia_numero ON zorve_pec.dia (numero_dia);

-- The slaughter record of each animal confirmed at the control point.
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS codigo_empresa numeric(10);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS cracha varchar(30);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS numero_brinco varchar(30);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_dia numeric(10) REFERENCES zorve_pec.dia (id_dia);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS sexo varchar(1);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_idade numeric(10) REFERENCES zorve_pec.idade (id_idade);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS idade_meses numeric(4);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_raca numeric(10) REFERENCES zorve_pec.raca (id_raca);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS resultado_classificacao varchar(3);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS manual numeric(1);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_linha_abate numeric(10)
  REFERENCES zorve_pec.linha_abate (id_linha_abate);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_recebimento_gado numeric(10)
  REFERENCES zorve_pec.recebimento_gado (id_recebimento_gado);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS tag_rfid varchar(30);
-- The destination the line downgraded the animal to, when it did.
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS procedencia_calha numeric(10)
  REFERENCES zorve_pec.destino_abate (id_destino_abate);
CREATE INDEX IF NOT EXISTS registro_abate_data_empresa_sequencia
  ON zorve_pec.registro_abate (data_abate, codigo_empresa, sequencia_abate);
CREATE INDEX IF NOT EXISTS registro_abate_dia ON zorve_pec.registro_abate (id_dia);
-- The day's highest sequence over every company, and the control point's grid: the day's
-- records of the company, newest first.
CREATE INDEX IF NOT EXISTS registro_abate_data_sequencia ON zorve_pec.registro_abate (data_abate, sequencia_abate);
CREATE INDEX IF NOT EXISTS registro_abate_data_empresa_registro
  ON zorve_pec.registro_abate (data_abate, codigo_empresa, id_registro_abate);

-- Anomalies found before slaughter: on a transit document (all its animals) or on one
-- individual document, with the classification result each motive gives.
CREATE TABLE IF NOT EXISTS zorve_pec.historico_anomalia_gta (
  id_historico_anomalia_gta numeric(10) PRIMARY KEY,
  id_gta                    numeric(10) NOT NULL REFERENCES zorve_pec.gta (id_gta),
  motivo_desclassificacao   varchar(10) NOT NULL REFERENCES zorve_pec.motivo_desclassificacao (sigla),
  resultado_classificacao   varchar(3)
);
CREATE INDEX IF NOT EXISTS historico_anomalia_gta_gta ON zorve_pec.historico_anomalia_gta (id_gta);
CREATE TABLE IF NOT EXISTS zorve_pec.historico_anomalia_dia (
  id_historico_anomalia_dia numeric(10) PRIMARY KEY,
  id_dia                    numeric(10) NOT NULL REFERENCES zorve_pec.dia (id_dia),
  motivo_desclassificacao   varchar(10) NOT NULL REFERENCES zorve_pec.motivo_desclassificacao (sigla),
  resultado_classificacao   varchar(3)
);
CREATE INDEX IF NOT EXISTS historico_anomalia_dia_dia ON zorve_pec.historico_anomalia_dia (id_dia);

-- What the pens registered of an animal of a lot where it differs from its document.
CREATE TABLE IF NOT EXISTS zorve_pec.registro_curral (
  id_registro_curral numeric(10) PRIMARY KEY,
  id_lote_abate      numeric(10) NOT NULL REFERENCES zorve_pec.lote_abate (id_lote_abate),
  id_dia             numeric(10) NOT NULL REFERENCES zorve_pec.dia (id_dia),
  sexo               varchar(1),
  id_idade           numeric(10) NOT NULL REFERENCES zorve_pec.idade (id_idade),
  idade_meses        numeric(4),
  id_raca            numeric(10) REFERENCES zorve_pec.raca (id_raca)
);
CREATE INDEX IF NOT EXISTS registro_curral_lote ON zorve_pec.registro_curral (id_lote_abate);
-- A reading looks a document up by its short number too (positions 10 to 15).
CREATE INDEX IF NOT EXISTS dia_numero_curto ON zorve_pec.dia (substr(numero_dia, 10, 6));
CREATE INDEX IF NOT EXISTS registro_abate_cracha_data ON zorve_pec.registro_abate (cracha, data_abate);
CREATE INDEX IF NOT EXISTS registro_abate_lote_rfid ON zorve_pec.registro_abate (id_lote_abate, tag_rfid);
