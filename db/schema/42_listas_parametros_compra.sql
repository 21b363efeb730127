-- The lists the cattle purchase parameters detail window edits besides the parameters row:
-- per company (operation natures per entry category, TFSA rates, Fundesa index values,
-- Fundeinfra exemptions, weighing-change users, carcass tare per species group) and on
-- registers shared by every company (states, products, employees).

-- What the lists read of the registers.
ALTER TABLE zorve_mat.estado ADD COLUMN IF NOT EXISTS nome varchar(60);
ALTER TABLE zorve_mat.estado ADD COLUMN IF NOT EXISTS imprime_gta_nota numeric(1);
ALTER TABLE zorve_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS visibilidade varchar(1);
ALTER TABLE zorve_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS imprime_nota_devolucao numeric(1);
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS situacao varchar(1) DEFAULT 'A';

-- The active employees (not dismissed, situation "A").
CREATE OR REPLACE VIEW zorve_rh.v_funcionario_ativo AS
  SELECT codigo_funcionario, nome, codigo_empresa, username, id_entidade, situacao,
         permite_valor_adicional_frete
    FROM zorve_rh.funcionario
   WHERE ativo = 1 AND data_demissao IS NULL AND NVL(situacao, 'A') = 'A';

-- Products; the cupim (hump) cuts carry the species they come from.
CREATE SEQUENCE IF NOT EXISTS zorve_ven.sq_produto;
CREATE TABLE IF NOT EXISTS zorve_ven.produto (
  sequencial_produto    numeric(10) PRIMARY KEY DEFAULT nextval('zorve_ven.sq_produto'),
  codigo_produto        varchar(20) NOT NULL UNIQUE,
  descricao             varchar(100) NOT NULL,
  produto_cupim         numeric(1) NOT NULL DEFAULT 0,
  id_especie_gado_cupim numeric(10) REFERENCES zorve_pec.especie_gado (id_especie_gado)
);
CREATE INDEX IF NOT EXISTS produto_cupim ON zorve_ven.produto (produto_cupim);

-- Groups of cattle species (Fundesa index values and carcass tares are per group).
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_grupo_especie;
CREATE TABLE IF NOT EXISTS zorve_pec.grupo_especie (
  id_grupo_especie numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_grupo_especie'),
  descricao        varchar(60) NOT NULL
);

-- Operation natures per entry category, besides the categories set on the parameters row.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_parametros_nat_operacao;
ALTER TABLE zorve_pec.parametros_natureza_operacao
  ALTER COLUMN id_parametros_nat_operacao SET DEFAULT nextval('zorve_pec.sq_parametros_nat_operacao');
ALTER TABLE zorve_pec.parametros_natureza_operacao ADD COLUMN IF NOT EXISTS natureza_dentro_estado numeric(10);
ALTER TABLE zorve_pec.parametros_natureza_operacao ADD COLUMN IF NOT EXISTS natureza_fora_estado numeric(10);
ALTER TABLE zorve_pec.parametros_natureza_operacao ADD COLUMN IF NOT EXISTS gera_financeiro numeric(1);
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'parametros_natureza_operacao_empresa') THEN
    ALTER TABLE zorve_pec.parametros_natureza_operacao ADD CONSTRAINT parametros_natureza_operacao_empresa
      FOREIGN KEY (codigo_empresa) REFERENCES zorve_fis.empresa (codigo_empresa);
  END IF;
END $$;
CREATE INDEX IF NOT EXISTS parametros_natureza_operacao_empresa
  ON zorve_pec.parametros_natureza_operacao (codigo_empresa, sequencial_categoria_entrada);

-- TFSA rate per cattle species: "A" per animal slaughtered, "V" on the animal's value.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_parametros_tfsa;
CREATE TABLE IF NOT EXISTS zorve_pec.parametros_tfsa (
  id_parametros_tfsa numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_parametros_tfsa'),
  codigo_empresa     numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  id_especie_gado    numeric(10) REFERENCES zorve_pec.especie_gado (id_especie_gado),
  aliquota           numeric(18,6),
  tipo               varchar(1) CHECK (tipo IN ('A', 'V'))
);
CREATE INDEX IF NOT EXISTS parametros_tfsa_empresa ON zorve_pec.parametros_tfsa (codigo_empresa);

-- Fundesa index quantity per head, per species group.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_parametros_fundesa;
CREATE TABLE IF NOT EXISTS zorve_pec.parametros_fundesa (
  id_parametros_fundesa numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_parametros_fundesa'),
  codigo_empresa        numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  id_grupo_especie      numeric(10) NOT NULL REFERENCES zorve_pec.grupo_especie (id_grupo_especie),
  valor_indice          numeric(18,4)
);
CREATE INDEX IF NOT EXISTS parametros_fundesa_empresa ON zorve_pec.parametros_fundesa (codigo_empresa);

-- Fundeinfra exemptions: an entry category or a supplier per row.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_parametros_fundeinfra;
CREATE TABLE IF NOT EXISTS zorve_pec.parametros_fundeinfra (
  id_parametros_fundeinfra numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_parametros_fundeinfra'),
  codigo_empresa           numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  categoria_entrada_isenta numeric(10) REFERENCES zorve_mat.categoria_nota_entrada (sequencial_categoria_entrada),
  codigo_fornecedor_isento numeric(10) REFERENCES zorve_mat.fornecedor (codigo_fornecedor)
);
CREATE INDEX IF NOT EXISTS parametros_fundeinfra_empresa ON zorve_pec.parametros_fundeinfra (codigo_empresa);

-- Database users allowed to change slaughter weighings, per company.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_param_permite_alt_pesagem;
CREATE TABLE IF NOT EXISTS zorve_pec.parametros_permite_alt_pesagem (
  id_param_permite_alt_pesagem numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_param_permite_alt_pesagem'),
  codigo_empresa               numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  usuario                      varchar(128) NOT NULL
);
CREATE INDEX IF NOT EXISTS parametros_permite_alt_pesagem_usuario ON zorve_pec.parametros_permite_alt_pesagem (usuario);

-- Carcass tare per species group, per company.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_tara_grupo_especie;
CREATE TABLE IF NOT EXISTS zorve_pec.tara_grupo_especie (
  id_tara_grupo_especie numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_tara_grupo_especie'),
  id_grupo_especie      numeric(10) REFERENCES zorve_pec.grupo_especie (id_grupo_especie),
  tara                  numeric(15,3),
  codigo_empresa        numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa)
);
CREATE INDEX IF NOT EXISTS tara_grupo_especie_empresa ON zorve_pec.tara_grupo_especie (codigo_empresa);
