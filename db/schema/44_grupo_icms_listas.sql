-- The three lists of an ICMS group item: its aggregated taxes, the products the list price
-- (pauta) does not apply to, and its fiscal benefits, with the registers they read.

-- Aggregated taxes: keyed by their own sequence, with a formula for sales and one for returns.
CREATE SEQUENCE IF NOT EXISTS zorve_ven.sq_item_grupo_icms_imposto START WITH 1000;
ALTER TABLE zorve_ven.item_grupo_icms_imposto
  ADD COLUMN IF NOT EXISTS id_item_grupo_icms_imposto numeric(10),
  ADD COLUMN IF NOT EXISTS formula varchar(4000),
  ADD COLUMN IF NOT EXISTS formula_devolucao varchar(4000);
UPDATE zorve_ven.item_grupo_icms_imposto
   SET id_item_grupo_icms_imposto = nextval('zorve_ven.sq_item_grupo_icms_imposto')
 WHERE id_item_grupo_icms_imposto IS NULL;
ALTER TABLE zorve_ven.item_grupo_icms_imposto
  ALTER COLUMN id_item_grupo_icms_imposto SET NOT NULL,
  ALTER COLUMN id_item_grupo_icms_imposto SET DEFAULT nextval('zorve_ven.sq_item_grupo_icms_imposto');
-- The order is a position the user may change: the key is the row's own number.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1
                   FROM pg_constraint c
                   JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = ANY (c.conkey)
                  WHERE c.conrelid = to_regclass('zorve_ven.item_grupo_icms_imposto')
                    AND c.contype = 'p' AND a.attname = 'id_item_grupo_icms_imposto') THEN
    ALTER TABLE zorve_ven.item_grupo_icms_imposto DROP CONSTRAINT IF EXISTS item_grupo_icms_imposto_pkey;
    ALTER TABLE zorve_ven.item_grupo_icms_imposto ADD PRIMARY KEY (id_item_grupo_icms_imposto);
  END IF;
END
$$;
CREATE INDEX IF NOT EXISTS item_grupo_icms_imposto_item ON zorve_ven.item_grupo_icms_imposto (sequencial_item_grupo_icms);

-- Output tax types, and the tax types of each country.
ALTER TABLE zorve_fis.tipo_imposto ADD COLUMN IF NOT EXISTS saida numeric(1) NOT NULL DEFAULT 0;
CREATE TABLE IF NOT EXISTS zorve_fis.pais_tipo_imposto (
  id_pais             numeric(10) NOT NULL REFERENCES zorve_fis.pais (id_pais),
  codigo_tipo_imposto numeric(10) NOT NULL REFERENCES zorve_fis.tipo_imposto (codigo_tipo_imposto),
  PRIMARY KEY (id_pais, codigo_tipo_imposto)
);

-- Products belong to an ICMS group; an item names those the list price does not apply to.
ALTER TABLE zorve_ven.produto
  ADD COLUMN IF NOT EXISTS sequencial_grupo_icms numeric(10) REFERENCES zorve_ven.grupo_icms (sequencial_grupo_icms);
CREATE INDEX IF NOT EXISTS produto_grupo_icms ON zorve_ven.produto (sequencial_grupo_icms);
CREATE SEQUENCE IF NOT EXISTS zorve_ven.sq_item_grupo_icms_prod_pauta START WITH 1000;
CREATE TABLE IF NOT EXISTS zorve_ven.item_grupo_icms_produto_pauta (
  id_item_grupo_icms_prod_pauta numeric(10) PRIMARY KEY,
  sequencial_item_grupo_icms    numeric(10) NOT NULL REFERENCES zorve_ven.item_grupo_icms (sequencial_item_grupo_icms),
  sequencial_produto            numeric(10) NOT NULL REFERENCES zorve_ven.produto (sequencial_produto)
);
CREATE INDEX IF NOT EXISTS item_grupo_icms_produto_pauta_item ON zorve_ven.item_grupo_icms_produto_pauta (sequencial_item_grupo_icms);

-- The fiscal benefits the state grants ("CP" presumed credit, "ID" with the SEFAZ resolution
-- option, ...), the formula that computes each per state, and the variables an EFD
-- observation of each may hold.
CREATE TABLE IF NOT EXISTS zorve_ven.beneficio_fiscal (
  codigo_beneficio_fiscal    varchar(5) PRIMARY KEY,
  descricao_beneficio_fiscal varchar(200) NOT NULL
);
INSERT INTO zorve_ven.beneficio_fiscal (codigo_beneficio_fiscal, descricao_beneficio_fiscal)
VALUES ('CP', 'CRÉDITO PRESUMIDO'), ('ID', 'ISENÇÃO COM DESONERAÇÃO'), ('RB', 'REDUÇÃO DE BASE DE CÁLCULO'),
       ('DF', 'DIFERIMENTO'), ('SU', 'SUSPENSÃO')
ON CONFLICT DO NOTHING;
CREATE OR REPLACE VIEW zorve_ven.v_beneficio_fiscal AS
  SELECT b.codigo_beneficio_fiscal, b.descricao_beneficio_fiscal FROM zorve_ven.beneficio_fiscal b;

-- Kind 'N' is the formula of a sale, 'D' that of a return.
CREATE TABLE IF NOT EXISTS zorve_ven.formula_beneficio_fiscal (
  beneficio_fiscal varchar(5) NOT NULL REFERENCES zorve_ven.beneficio_fiscal (codigo_beneficio_fiscal),
  uf               varchar(2) NOT NULL,
  tipo             varchar(1) NOT NULL DEFAULT 'N',
  formula          varchar(4000) NOT NULL,
  PRIMARY KEY (beneficio_fiscal, uf, tipo)
);

CREATE TABLE IF NOT EXISTS zorve_ven.variavel_beneficio_fiscal (
  beneficio_fiscal varchar(5) NOT NULL REFERENCES zorve_ven.beneficio_fiscal (codigo_beneficio_fiscal),
  campo            varchar(60) NOT NULL,
  significado      varchar(200) NOT NULL,
  PRIMARY KEY (beneficio_fiscal, campo)
);
INSERT INTO zorve_ven.variavel_beneficio_fiscal (beneficio_fiscal, campo, significado)
VALUES ('CP', '[VALOR_CREDITO_PRESUMIDO]', 'Valor do crédito presumido do item'),
       ('CP', '[ALIQUOTA_CREDITO_PRESUMIDO]', 'Alíquota do crédito presumido'),
       ('CP', '[DECRETO]', 'Decreto do benefício'),
       ('ID', '[VALOR_ICMS_DESONERADO]', 'Valor do ICMS desonerado do item'),
       ('ID', '[ALIQUOTA_BENEFICIO]', 'Alíquota do benefício')
ON CONFLICT DO NOTHING;

-- Histories of the ICMS assessment: 'E' deduction, 'D' debit, otherwise credit.
CREATE TABLE IF NOT EXISTS zorve_fis.historico_icms (
  id_historico_icms             numeric(10) PRIMARY KEY,
  descricao                     varchar(200) NOT NULL,
  tipo                          varchar(1),
  estorno                       numeric(1) NOT NULL DEFAULT 0,
  codigo_subitem                varchar(20),
  descricao_fundamentacao_legal varchar(500)
);

-- An item's fiscal benefits: per company and state for "CP", once per item for the others.
CREATE SEQUENCE IF NOT EXISTS zorve_ven.sq_grupo_icms_beneficio_fiscal START WITH 1000;
CREATE TABLE IF NOT EXISTS zorve_ven.grupo_icms_beneficio_fiscal (
  id_grupo_icms_beneficio_fiscal numeric(10) PRIMARY KEY,
  sequencial_item_grupo_icms     numeric(10) NOT NULL REFERENCES zorve_ven.item_grupo_icms (sequencial_item_grupo_icms),
  beneficio_fiscal               varchar(5) NOT NULL REFERENCES zorve_ven.beneficio_fiscal (codigo_beneficio_fiscal),
  codigo_empresa                 numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa),
  uf                             varchar(2),
  aliquota_credito_presumido     numeric(9,4),
  aliquota_retencao              numeric(9,4),
  decreto                        varchar(200),
  aliquota_custo_icms            numeric(9,4),
  codigo_ajuste                  varchar(20),
  codigo_ajuste_apuracao         varchar(20),
  id_historico_icms              numeric(10) REFERENCES zorve_fis.historico_icms (id_historico_icms),
  observacao                     varchar(4000),
  gerar_titulo_pagar_retencao    numeric(1) NOT NULL DEFAULT 0,
  empresa_local_retencao         numeric(10),
  especie_retencao               numeric(10),
  fornecedor_retencao            numeric(10),
  conta_contabil_retencao        numeric(10),
  objeto_custo_retencao          numeric(10),
  aliquota_beneficio_fiscal      numeric(9,4),
  reducao_beneficio_fiscal       numeric(9,4),
  possui_resolucao_sefaz_33      numeric(1)
);
CREATE INDEX IF NOT EXISTS grupo_icms_beneficio_fiscal_item ON zorve_ven.grupo_icms_beneficio_fiscal (sequencial_item_grupo_icms);
