-- Banks' current accounts, bar-code types and bank-slip field layouts.

-- The default current account of a bank is named by SEQUENCIAL_CONTA_CORRENTE, the account's
-- own key under the name the bank register reads it by.
ALTER TABLE zorve_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10) GENERATED ALWAYS AS (id_conta_corrente) STORED,
  ADD COLUMN IF NOT EXISTS nome varchar(60);
CREATE UNIQUE INDEX IF NOT EXISTS conta_corrente_sequencial ON zorve_fin.conta_corrente (sequencial_conta_corrente);
CREATE INDEX IF NOT EXISTS conta_corrente_numero ON zorve_fin.conta_corrente (numero_conta);
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'banco_conta_corrente_fk') THEN
    ALTER TABLE zorve_fin.banco ADD CONSTRAINT banco_conta_corrente_fk FOREIGN KEY (sequencial_conta_corrente)
      REFERENCES zorve_fin.conta_corrente (sequencial_conta_corrente);
  END IF;
END
$$;

-- Bar-code types of the slips of a bank; CODIGO_BARRA_PADRAO = 1 marks the bank's default.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_tipo_codbar;
CREATE TABLE IF NOT EXISTS zorve_fin.tipo_codbar (
  id_tipo_codbar      numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_tipo_codbar'),
  descricao           varchar(60) NOT NULL,
  codigo_banco        numeric(5) NOT NULL REFERENCES zorve_fin.banco (codigo_banco) ON UPDATE CASCADE,
  codigo_barra_padrao numeric(1) NOT NULL DEFAULT 0,
  CONSTRAINT tipo_codbar_padrao_ck CHECK (codigo_barra_padrao IN (0, 1))
);
CREATE INDEX IF NOT EXISTS tipo_codbar_banco ON zorve_fin.tipo_codbar (codigo_banco);

-- Bank-slip field layout: one row per piece of a payment field, found at POSICAO (from 1)
-- for TAMANHO characters of the bar code (TIPO 0) or of the typed line (TIPO 1). Pieces of
-- one field are joined in ORDEM order. A bank code changed in the register carries its rows.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_config_boleto;
CREATE TABLE IF NOT EXISTS zorve_fin.config_boleto (
  sequencial_config_boleto numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_config_boleto'),
  ordem                    numeric(10) NOT NULL,
  codigo_banco             numeric(5) NOT NULL REFERENCES zorve_fin.banco (codigo_banco) ON UPDATE CASCADE,
  nome_campo               varchar(30) NOT NULL,
  posicao                  numeric(3) NOT NULL,
  tamanho                  numeric(3) NOT NULL,
  descricao                varchar(60),
  tipo                     numeric(1) NOT NULL DEFAULT 0,
  CONSTRAINT config_boleto_tipo_ck CHECK (tipo IN (0, 1)),
  CONSTRAINT config_boleto_posicao_ck CHECK (posicao >= 1 AND tamanho >= 1)
);
CREATE INDEX IF NOT EXISTS config_boleto_banco ON zorve_fin.config_boleto (codigo_banco, tipo, ordem);

-- The layout as the bar-code entry reads it: every row of a bank's layout once for each
-- bar-code type of that bank.
CREATE OR REPLACE VIEW zorve_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto, c.ordem, c.codigo_banco, c.nome_campo, c.posicao, c.tamanho, c.descricao, c.tipo,
       t.id_tipo_codbar
  FROM zorve_fin.config_boleto c
  JOIN zorve_fin.tipo_codbar t ON t.codigo_banco = c.codigo_banco;
