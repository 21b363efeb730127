-- What the purchase order record window reads and writes beside the order row: parameters
-- and permissions it consults, the registers behind its lookups, and the order's payment
-- forms, advances, payee accounts, discount tables, sale contracts, slaughter lots with
-- their price lines, receipts, monitoring requests and ICMS collection guides.

-- Parameters --------------------------------------------------------------------------------

ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS utiliza_ordem_recebimento numeric(1);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS gera_faturamento_ordem_compra numeric(1);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS moeda_nacional numeric(10);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS moeda_estrangeira1 numeric(10);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS moeda_estrangeira2 numeric(10);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS empenho_a_vista numeric(10);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS empenho_a_prazo numeric(10);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS mascara_cpf varchar(30);

ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_aliquota_desconto numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_inss numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pessoa_fisica numeric(7,4) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pessoa_juridica numeric(7,4) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descricao_funrural varchar(60);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descricao_campo_fundepec varchar(60);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descricao_campo_fundeinfra varchar(60);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS aliquota_fundepec numeric(7,4) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS aliquota_fundeinfra numeric(7,4) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funcao varchar(20);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprimir_etiqueta_couro_p1 numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS digita_funrural_ordem_compra numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS empenho_transferencia numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS empenho_adiantamento_icms numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_motivo_reclassificacao numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipificacao_mortos numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipificacao_sequestro numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_desclassificacao_banda numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS informar_animais_mortos numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS layout_acerto varchar(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS impr_frete_comiss_despesa_gta numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS agrupar_itens_valor_unitario numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS unidade_medida_nota_entrada varchar(6);

ALTER TABLE zorve_pec.parametro_ordem_compra_gado ADD COLUMN IF NOT EXISTS acerto_por_idade_animal numeric(1) NOT NULL DEFAULT 0;

-- The quota method is a letter: 'G' blocks an item above the quota, 'F' makes lot prices
-- need a release; empty is informative. Older databases kept it as a number (0).
DO $$
BEGIN
  IF (SELECT data_type FROM information_schema.columns
       WHERE table_schema = 'zorve_pec' AND table_name = 'parametro_ordem_compra_gado'
         AND column_name = 'validar_cota_metodo') = 'numeric' THEN
    ALTER TABLE zorve_pec.parametro_ordem_compra_gado ALTER COLUMN validar_cota_metodo DROP DEFAULT;
    ALTER TABLE zorve_pec.parametro_ordem_compra_gado ALTER COLUMN validar_cota_metodo DROP NOT NULL;
    ALTER TABLE zorve_pec.parametro_ordem_compra_gado ALTER COLUMN validar_cota_metodo TYPE varchar(1)
      USING CASE WHEN validar_cota_metodo = 0 THEN NULL ELSE CAST(validar_cota_metodo AS varchar(1)) END;
  END IF;
END
$$;

-- Staff: the database login of a buyer and what the purchase windows let that user do.
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS username varchar(128);
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS id_entidade numeric(10) REFERENCES zorve_ven.entidade (id_entidade);
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS data_demissao timestamp(0);
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS permite_alterar_precos_lote numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS cancelar_ordem_compra_gado numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS altera_tab_desconto_gado numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS permissao_ordem_compra_gado numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_valor_negociado numeric(1) NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS funcionario_username ON zorve_rh.funcionario (upper(username));

-- Entities, their roles, advisors and producers ---------------------------------------------

CREATE TABLE IF NOT EXISTS zorve_ven.tipo_entidade (
  id_tipo_entidade     numeric(10) PRIMARY KEY,
  codigo_tipo_entidade numeric(10) NOT NULL UNIQUE,   -- 5 owner, 6 livestock advisor
  descricao            varchar(60) NOT NULL
);

INSERT INTO zorve_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao)
VALUES (5, 5, 'PROPRIETÁRIO'), (6, 6, 'ASSESSOR PECUÁRIO')
ON CONFLICT DO NOTHING;

CREATE TABLE IF NOT EXISTS zorve_ven.relacionamento_entidade (
  id_entidade      numeric(10) NOT NULL REFERENCES zorve_ven.entidade (id_entidade),
  id_tipo_entidade numeric(10) NOT NULL REFERENCES zorve_ven.tipo_entidade (id_tipo_entidade),
  PRIMARY KEY (id_entidade, id_tipo_entidade)
);

CREATE OR REPLACE VIEW zorve_ven.v_entidade AS
  SELECT id_entidade, codigo_entidade, nome, razao_social, tipo_pessoa, cpf_cnpj, cidade, uf, ativa
    FROM zorve_ven.entidade;

CREATE TABLE IF NOT EXISTS zorve_pec.tipo_comissao (
  id_tipo_comissao         numeric(10) PRIMARY KEY,
  descricao                varchar(60) NOT NULL,
  metodo_calculo           varchar(1) NOT NULL DEFAULT 'P',   -- 'P' percent, 'F' fixed value
  utiliza_aliquota_especie numeric(1) NOT NULL DEFAULT 0,
  permite_alterar_aliquota numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zorve_pec.assessor_pecuario (
  id_entidade      numeric(10) PRIMARY KEY REFERENCES zorve_ven.entidade (id_entidade),
  id_tipo_comissao numeric(10) REFERENCES zorve_pec.tipo_comissao (id_tipo_comissao)
);

-- The commission rate of each species, for the commission types that use one per species.
CREATE TABLE IF NOT EXISTS zorve_pec.tipo_comissao_especie (
  id_tipo_comissao  numeric(10) NOT NULL REFERENCES zorve_pec.tipo_comissao (id_tipo_comissao),
  id_especie_gado   numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  aliquota_comissao numeric(7,4) NOT NULL,
  PRIMARY KEY (id_tipo_comissao, id_especie_gado)
);

ALTER TABLE zorve_pec.pecuarista ADD COLUMN IF NOT EXISTS destaca_funrural numeric(1);
ALTER TABLE zorve_pec.pecuarista ADD COLUMN IF NOT EXISTS incidencia_funrural varchar(1);   -- 'R' company rate, 'F' own rate
ALTER TABLE zorve_pec.pecuarista ADD COLUMN IF NOT EXISTS aliquota_funrural numeric(7,4);

-- Signature cards of a producer; the latest one counts.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_pecuarista_assinatura;
CREATE TABLE IF NOT EXISTS zorve_pec.pecuarista_assinatura (
  id_pecuarista_assinatura  numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_pecuarista_assinatura'),
  id_pecuarista             numeric(10) NOT NULL REFERENCES zorve_pec.pecuarista (id_pecuarista),
  data_inclusao             timestamp(0) NOT NULL,
  data_vigencia             timestamp(0),
  cartao_assinatura_nome    varchar(200),
  cartao_assinatura_arquivo bytea
);
CREATE INDEX IF NOT EXISTS pecuarista_assinatura_pecuarista
  ON zorve_pec.pecuarista_assinatura (id_pecuarista, data_inclusao DESC);

ALTER TABLE zorve_pec.propriedade_rural ADD COLUMN IF NOT EXISTS endereco varchar(200);
ALTER TABLE zorve_pec.propriedade_rural ADD COLUMN IF NOT EXISTS numero varchar(10);
ALTER TABLE zorve_pec.propriedade_rural ADD COLUMN IF NOT EXISTS telefone varchar(20);
ALTER TABLE zorve_pec.propriedade_rural ADD COLUMN IF NOT EXISTS habilitado_ue numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.propriedade_rural ADD COLUMN IF NOT EXISTS aliquota_funrural numeric(7,4);

-- Suppliers: the payable side of an entity, with the bank account payments go to.
CREATE TABLE IF NOT EXISTS zorve_mat.fornecedor (
  codigo_fornecedor         numeric(10) PRIMARY KEY,
  id_entidade               numeric(10) NOT NULL UNIQUE REFERENCES zorve_ven.entidade (id_entidade),
  razao_social              varchar(100),
  cgc                       varchar(18),
  codigo_banco              numeric(5),
  codigo_agencia            varchar(10),
  digito_agencia            varchar(2),
  conta_corrente_fornecedor varchar(20),
  digito_conta_corrente     varchar(2),
  tipo_conta                numeric(1)
);

CREATE TABLE IF NOT EXISTS zorve_mat.estado (
  uf                 varchar(2) PRIMARY KEY,
  descricao          varchar(60) NOT NULL,
  aliquota_icms_gado numeric(7,4) NOT NULL DEFAULT 0
);

-- Official list values (pauta) of a species in a state.
CREATE TABLE IF NOT EXISTS zorve_pec.pauta_compra_gado (
  uf              varchar(2) NOT NULL REFERENCES zorve_mat.estado (uf),
  id_especie_gado numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  valor           numeric(15,2) NOT NULL,
  desconto_icms   numeric(7,4) NOT NULL DEFAULT 0,   -- percent of the ICMS due; 0 = all of it
  PRIMARY KEY (uf, id_especie_gado)
);

-- Cattle registers: breeds, weighing classes, typifications, qualities, age bands --------------

CREATE TABLE IF NOT EXISTS zorve_pec.raca (
  id_raca     numeric(10) PRIMARY KEY,
  codigo_raca numeric(10) NOT NULL UNIQUE,
  descricao   varchar(60) NOT NULL
);

ALTER TABLE zorve_pec.especie_gado ADD COLUMN IF NOT EXISTS pesagem varchar(1);   -- 'U' one piece per head

CREATE TABLE IF NOT EXISTS zorve_pec.classificacao_pesagem (
  id_classificacao_pesagem numeric(10) PRIMARY KEY,
  codigo_empresa           numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  id_especie_gado          numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  descricao                varchar(60) NOT NULL,
  peso_inicial             numeric(15,3) NOT NULL,
  peso_final               numeric(15,3) NOT NULL,
  tipo_desconto            varchar(1),                  -- 'P' percent, else a value by currency index
  percentual_desconto      numeric(7,4) NOT NULL DEFAULT 0,
  valor_desconto           numeric(15,2) NOT NULL DEFAULT 0,
  renegociar               numeric(1) NOT NULL DEFAULT 0,
  ativo                    numeric(1) NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS classificacao_pesagem_especie
  ON zorve_pec.classificacao_pesagem (codigo_empresa, id_especie_gado, peso_inicial);

CREATE TABLE IF NOT EXISTS zorve_pec.tipificacao_gado (
  id_tipificacao_gado numeric(10) PRIMARY KEY,
  descricao           varchar(60) NOT NULL,
  sigla               varchar(10),
  desconto            numeric(7,4) NOT NULL DEFAULT 0,
  graxaria            numeric(1) NOT NULL DEFAULT 0,   -- rendering
  condenacao          numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zorve_pec.qualidade_carcaca (
  id_qualidade_carcaca numeric(10) PRIMARY KEY,
  descricao            varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS zorve_pec.idade (
  id_idade  numeric(10) PRIMARY KEY,
  descricao varchar(60) NOT NULL
);

-- Order items: what the record window adds to the item row.
ALTER TABLE zorve_pec.item_ordem_compra_gado ADD COLUMN IF NOT EXISTS valor_pauta numeric(15,2);
ALTER TABLE zorve_pec.item_ordem_compra_gado ADD COLUMN IF NOT EXISTS observacao varchar(4000);
ALTER TABLE zorve_pec.item_ordem_compra_gado ADD COLUMN IF NOT EXISTS forma_pagamento varchar(2) NOT NULL DEFAULT 'VI';
ALTER TABLE zorve_pec.item_ordem_compra_gado ADD COLUMN IF NOT EXISTS id_raca numeric(10) REFERENCES zorve_pec.raca (id_raca);
ALTER TABLE zorve_pec.item_ordem_compra_gado ADD COLUMN IF NOT EXISTS justificativa varchar(4000);
ALTER TABLE zorve_pec.item_ordem_compra_gado ADD COLUMN IF NOT EXISTS usuario_criacao varchar(128) DEFAULT upper(session_user);
ALTER TABLE zorve_pec.item_ordem_compra_gado ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) DEFAULT CAST(localtimestamp(0) AS timestamp(0));
ALTER TABLE zorve_pec.item_ordem_compra_gado ADD COLUMN IF NOT EXISTS aliquota_comissao numeric(7,4);
-- An inactive species is offered to no new item.
ALTER TABLE zorve_pec.especie_gado ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1;
-- A price table item's base value and negotiation margin, in databases built before their
-- columns had these names.
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns WHERE table_schema = 'zorve_pec'
               AND table_name = 'preco_originacao_item' AND column_name = 'valor_arroba') THEN
    ALTER TABLE zorve_pec.preco_originacao_item RENAME COLUMN valor_arroba TO valor_base;
  END IF;
  IF EXISTS (SELECT 1 FROM information_schema.columns WHERE table_schema = 'zorve_pec'
               AND table_name = 'preco_originacao_item' AND column_name = 'margem_negociacao') THEN
    ALTER TABLE zorve_pec.preco_originacao_item RENAME COLUMN margem_negociacao TO valor_margem_negociacao;
  END IF;
END
$$;

-- Price tables: negotiated term, unit, and a key of their own for the order's negotiated prices.
ALTER TABLE zorve_pec.preco_originacao ADD COLUMN IF NOT EXISTS utiliza_preco_dias_prazo numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.preco_originacao_item ADD COLUMN IF NOT EXISTS unidade_compra varchar(2) NOT NULL DEFAULT '@';
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_preco_originacao_item_oc;
ALTER TABLE zorve_pec.preco_originacao_item_oc ADD COLUMN IF NOT EXISTS id_preco_originacao_item_oc numeric(10)
  NOT NULL DEFAULT nextval('zorve_pec.sq_preco_originacao_item_oc');
CREATE UNIQUE INDEX IF NOT EXISTS preco_originacao_item_oc_id ON zorve_pec.preco_originacao_item_oc (id_preco_originacao_item_oc);

-- Daily slaughter quotas and price releases.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_cota_compra_gado;
CREATE TABLE IF NOT EXISTS zorve_pec.cota_compra_gado (
  id_cota_compra_gado numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_cota_compra_gado'),
  codigo_empresa      numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  data                timestamp(0) NOT NULL
);
CREATE INDEX IF NOT EXISTS cota_compra_gado_data ON zorve_pec.cota_compra_gado (codigo_empresa, data);
CREATE TABLE IF NOT EXISTS zorve_pec.item_cota_compra_gado (
  id_item_cota_compra_gado bigserial PRIMARY KEY,
  id_cota_compra_gado      numeric(10) NOT NULL REFERENCES zorve_pec.cota_compra_gado (id_cota_compra_gado),
  id_especie_gado          numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  uf                       varchar(2) NOT NULL,
  quantidade               numeric(6),
  preco_avista             numeric(15,2) NOT NULL DEFAULT 0,
  preco_aprazo             numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_cota_compra_gado_cota ON zorve_pec.item_cota_compra_gado (id_cota_compra_gado);
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_liberacao_cota;
CREATE TABLE IF NOT EXISTS zorve_pec.liberacao_cota (
  id_liberacao_cota     numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_liberacao_cota'),
  codigo_empresa        numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  id_ordem_compra_gado  numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  id_especie_gado       numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  forma_pagamento       varchar(2) NOT NULL,
  data_vencimento       timestamp(0) NOT NULL,
  valor_arroba_liberado numeric(15,2) NOT NULL,
  usuario               varchar(128),
  data                  timestamp(0)
);
CREATE INDEX IF NOT EXISTS liberacao_cota_ordem ON zorve_pec.liberacao_cota (id_ordem_compra_gado);

-- Slaughter lots, pens and price lines -------------------------------------------------------

ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS data_inicio timestamp(0);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS data_fim timestamp(0);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS data_encerramento timestamp(0);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS usuario_encerramento varchar(128);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS data_liberacao_fat_wf timestamp(0);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS observacoes_acerto varchar(4000);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS habilitado_ue numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS situacao varchar(1);   -- 'A' (or null) active, 'C' cancelled
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS peso_fazenda numeric(15,3);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS rendimento_negociado numeric(7,2);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS id_entidade_pecuarista numeric(10) REFERENCES zorve_ven.entidade (id_entidade);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10) REFERENCES zorve_pec.propriedade_rural (id_propriedade_rural);

-- Receipts: header fields and the cattle received by species.
ALTER TABLE zorve_pec.recebimento_gado ADD COLUMN IF NOT EXISTS numero numeric(10);
ALTER TABLE zorve_pec.recebimento_gado ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric(10)
  REFERENCES zorve_ven.transportadora (sequencial_transportadora);
ALTER TABLE zorve_pec.recebimento_gado ADD COLUMN IF NOT EXISTS placa varchar(10);
ALTER TABLE zorve_pec.recebimento_gado ADD COLUMN IF NOT EXISTS conferente varchar(100);
ALTER TABLE zorve_pec.recebimento_gado ADD COLUMN IF NOT EXISTS observacao varchar(4000);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_item_recebimento_gado;
CREATE TABLE IF NOT EXISTS zorve_pec.item_recebimento_gado (
  id_item_recebimento_gado numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_item_recebimento_gado'),
  id_recebimento_gado      numeric(10) NOT NULL REFERENCES zorve_pec.recebimento_gado (id_recebimento_gado),
  id_especie_gado          numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  quantidade               numeric(6) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_recebimento_gado_recebimento ON zorve_pec.item_recebimento_gado (id_recebimento_gado);

-- Pens of received cattle; id_lote_abate stays null until the pen is allotted to a lot.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_lote_abate_curral;
CREATE TABLE IF NOT EXISTS zorve_pec.lote_abate_curral (
  id_lote_abate_curral     numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_lote_abate_curral'),
  numero_curral            varchar(10) NOT NULL,
  id_lote_abate            numeric(10) REFERENCES zorve_pec.lote_abate (id_lote_abate),
  id_item_recebimento_gado numeric(10) NOT NULL REFERENCES zorve_pec.item_recebimento_gado (id_item_recebimento_gado),
  quantidade               numeric(6) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS lote_abate_curral_lote ON zorve_pec.lote_abate_curral (id_lote_abate);
CREATE INDEX IF NOT EXISTS lote_abate_curral_item ON zorve_pec.lote_abate_curral (id_item_recebimento_gado);

-- Species of the producer's invoices of an order.
CREATE TABLE IF NOT EXISTS zorve_pec.item_nota_fiscal_produtor (
  id_item_nota_fiscal_produtor bigserial PRIMARY KEY,
  id_nota_fiscal_produtor      numeric(10) NOT NULL REFERENCES zorve_pec.nota_fiscal_produtor (id_nota_fiscal_produtor),
  id_especie_gado              numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  quantidade                   numeric(6) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_nota_fiscal_produtor_nota ON zorve_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor);

-- Carcass weighings: the two halves, their classes, typification and quality.
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS id_especie_gado numeric(10) REFERENCES zorve_pec.especie_gado (id_especie_gado);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS carcaca1 numeric(10);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS carcaca2 numeric(10);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS peso1 numeric(15,3);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS peso2 numeric(15,3);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS id_classificacao_pesagem numeric(10)
  REFERENCES zorve_pec.classificacao_pesagem (id_classificacao_pesagem);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS id_qualidade_carcaca numeric(10)
  REFERENCES zorve_pec.qualidade_carcaca (id_qualidade_carcaca);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS id_qualidade_carcaca_b numeric(10)
  REFERENCES zorve_pec.qualidade_carcaca (id_qualidade_carcaca);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS id_tipificacao_gado numeric(10)
  REFERENCES zorve_pec.tipificacao_gado (id_tipificacao_gado);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS id_tipificacao_gado_b numeric(10)
  REFERENCES zorve_pec.tipificacao_gado (id_tipificacao_gado);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS origem varchar(1);
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS modificado numeric(1) NOT NULL DEFAULT 0;

-- Slaughter records of a lot and their occurrences (weight discounts).
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_registro_abate;
CREATE TABLE IF NOT EXISTS zorve_pec.registro_abate (
  id_registro_abate numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_registro_abate'),
  id_lote_abate     numeric(10) NOT NULL REFERENCES zorve_pec.lote_abate (id_lote_abate),
  data_abate        timestamp(0)
);
-- A database built when the record's date and sequence were still "data" and "sequencia".
DO $$
BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns
              WHERE table_schema = 'zorve_pec' AND table_name = 'registro_abate' AND column_name = 'data') THEN
    ALTER TABLE zorve_pec.registro_abate RENAME COLUMN data TO data_abate;
  END IF;
  IF EXISTS (SELECT 1 FROM information_schema.columns
              WHERE table_schema = 'zorve_pec' AND table_name = 'registro_abate' AND column_name = 'sequencia') THEN
    ALTER TABLE zorve_pec.registro_abate RENAME COLUMN sequencia TO sequencia_abate;
  END IF;
END
$$;
CREATE INDEX IF NOT EXISTS registro_abate_lote ON zorve_pec.registro_abate (id_lote_abate);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_carcaca_pesagem numeric(10)
  REFERENCES zorve_pec.carcaca_pesagem (id_carcaca_pesagem);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS sequencia_abate numeric(6);
CREATE INDEX IF NOT EXISTS registro_abate_carcaca ON zorve_pec.registro_abate (id_carcaca_pesagem);

-- Sanitary slaughters of a lot: heads slaughtered apart, counted with an average weight.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_abate_sanitario;
CREATE TABLE IF NOT EXISTS zorve_pec.abate_sanitario (
  id_abate_sanitario   numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_abate_sanitario'),
  id_lote_abate        numeric(10) NOT NULL REFERENCES zorve_pec.lote_abate (id_lote_abate),
  id_especie_gado      numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  id_tipificacao_gado  numeric(10) REFERENCES zorve_pec.tipificacao_gado (id_tipificacao_gado),
  id_qualidade_carcaca numeric(10) REFERENCES zorve_pec.qualidade_carcaca (id_qualidade_carcaca),
  peso_medio           numeric(15,3) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS abate_sanitario_lote ON zorve_pec.abate_sanitario (id_lote_abate);
CREATE TABLE IF NOT EXISTS zorve_pec.registro_abate_ocorrencia (
  id_registro_abate_ocorrencia bigserial PRIMARY KEY,
  id_registro_abate            numeric(10) NOT NULL REFERENCES zorve_pec.registro_abate (id_registro_abate),
  descricao                    varchar(200),
  desconto_quilos              numeric(15,3)
);
CREATE INDEX IF NOT EXISTS registro_abate_ocorrencia_registro ON zorve_pec.registro_abate_ocorrencia (id_registro_abate);

-- Price lines of a lot: one per class, typification, quality and age band of the weighings,
-- by weight type ('M' carcass, 'V' live).
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_lote_abate_preco;
CREATE TABLE IF NOT EXISTS zorve_pec.lote_abate_preco (
  id_lote_abate_preco            numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_lote_abate_preco'),
  id_lote_abate                  numeric(10) NOT NULL REFERENCES zorve_pec.lote_abate (id_lote_abate),
  tipo_peso                      varchar(1) NOT NULL DEFAULT 'M' CHECK (tipo_peso IN ('M', 'V')),
  id_classificacao_pesagem       numeric(10) NOT NULL REFERENCES zorve_pec.classificacao_pesagem (id_classificacao_pesagem),
  id_tipificacao_gado            numeric(10) REFERENCES zorve_pec.tipificacao_gado (id_tipificacao_gado),
  id_qualidade_carcaca           numeric(10) REFERENCES zorve_pec.qualidade_carcaca (id_qualidade_carcaca),
  id_idade                       numeric(10) REFERENCES zorve_pec.idade (id_idade),
  id_especie_gado_nota           numeric(10) REFERENCES zorve_pec.especie_gado (id_especie_gado),
  especie_pauta                  numeric(10) REFERENCES zorve_pec.especie_gado (id_especie_gado),
  rastreado                      numeric(1) NOT NULL DEFAULT 0,
  id_lote_abate_preco_condenacao numeric(10),
  quantidade                     numeric(10,1) NOT NULL DEFAULT 0,
  quantidade_acerto              numeric(10,1),
  peso                           numeric(15,3) NOT NULL DEFAULT 0,
  peso_liquido                   numeric(15,3),
  desconto_peso                  numeric(15,3) NOT NULL DEFAULT 0,
  desconto                       numeric(7,4),
  percentual_aproveitamento      numeric(7,2) NOT NULL DEFAULT 100,
  valor_unitario_original        numeric(15,6),
  tipo_bonus                     varchar(1),
  valor_bonus                    numeric(15,2),
  valor_unitario                 numeric(15,6),
  valor_desconto_funrural        numeric(15,2) NOT NULL DEFAULT 0,
  justificativa_alteracao_valor  varchar(4000),
  situacao_aprovacao             varchar(1)
);
CREATE INDEX IF NOT EXISTS lote_abate_preco_lote ON zorve_pec.lote_abate_preco (id_lote_abate, tipo_peso);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_lote_abate_preco_liberado;
CREATE TABLE IF NOT EXISTS zorve_pec.lote_abate_preco_liberado (
  id_lote_abate_preco_liberado numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_lote_abate_preco_liberado'),
  id_lote_abate_preco          numeric(10) NOT NULL REFERENCES zorve_pec.lote_abate_preco (id_lote_abate_preco),
  preco_liberado               numeric(15,6) NOT NULL,
  usuario                      varchar(128),
  data                         timestamp(0)
);
CREATE INDEX IF NOT EXISTS lote_abate_preco_liberado_linha ON zorve_pec.lote_abate_preco_liberado (id_lote_abate_preco);

-- Producer bonus programme: percentages of a producer and of a lot.
CREATE TABLE IF NOT EXISTS zorve_pec.bonus_pecuarista (
  id_pecuarista    numeric(10) PRIMARY KEY REFERENCES zorve_pec.pecuarista (id_pecuarista),
  bonus_fidelidade numeric(7,4) NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS zorve_pec.bonus_pecuarista_lote (
  id_lote_abate    numeric(10) PRIMARY KEY REFERENCES zorve_pec.lote_abate (id_lote_abate),
  bonus_ue         numeric(7,4) NOT NULL DEFAULT 0,
  bonus_peso       numeric(7,4) NOT NULL DEFAULT 0,
  bonus_acabamento numeric(7,4) NOT NULL DEFAULT 0,
  bonus_idade      numeric(7,4) NOT NULL DEFAULT 0
);

-- Settlements: closing, cancelling, values; the taxes of their entry invoices.
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS encerrado numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS situacao_acerto varchar(1);   -- 'C' closed
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS valor_despesas numeric(15,2) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS valor_funrural numeric(15,2) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(15,2) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS aliquota_funrural numeric(7,4);
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS valor_tfsa numeric(15,2) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0);

ALTER TABLE zorve_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10) REFERENCES zorve_mat.fornecedor (codigo_fornecedor);
ALTER TABLE zorve_mat.nota_entrada ADD COLUMN IF NOT EXISTS natureza_operacao numeric(7,3);
ALTER TABLE zorve_mat.nota_entrada ADD COLUMN IF NOT EXISTS data_entrada timestamp(0);

CREATE TABLE IF NOT EXISTS zorve_mat.tributacao_entrada (
  id_tributacao_entrada bigserial PRIMARY KEY,
  id_nota_entrada       numeric(10) NOT NULL REFERENCES zorve_mat.nota_entrada (id_nota_entrada),
  tipo_imposto          numeric(3) NOT NULL,   -- 5 IRRF, 11 CSLL
  tipo_tributacao       numeric(1) NOT NULL DEFAULT 1,
  imposto_creditado     numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS tributacao_entrada_nota ON zorve_mat.tributacao_entrada (id_nota_entrada);

-- Electronic invoices and the ICMS collection guides an order's entry invoices paid.
CREATE SEQUENCE IF NOT EXISTS zorve_nfe.sq_nota_fiscal;
CREATE TABLE IF NOT EXISTS zorve_nfe.nota_fiscal (
  id_nota_fiscal numeric(10) PRIMARY KEY DEFAULT nextval('zorve_nfe.sq_nota_fiscal'),
  codigo_empresa numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa),
  numero         numeric(10),
  serie          varchar(3),
  chave_acesso   varchar(44),
  valor_icms     numeric(15,2) NOT NULL DEFAULT 0
);
ALTER TABLE zorve_mat.nota_entrada ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric(10) REFERENCES zorve_nfe.nota_fiscal (id_nota_fiscal);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_ordem_compra_guia_rec_icms;
CREATE TABLE IF NOT EXISTS zorve_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_guia_rec_icms numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_ordem_compra_guia_rec_icms'),
  id_ordem_compra_gado          numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  sequencial_nota_entrada       numeric(10) NOT NULL REFERENCES zorve_mat.nota_entrada (id_nota_entrada),
  numero_guia                   varchar(30),
  valor_pagamento               numeric(15,2) NOT NULL DEFAULT 0,
  frete                         numeric(15,2) NOT NULL DEFAULT 0,
  icms_pauta                    numeric(15,2) NOT NULL DEFAULT 0,
  taxa                          numeric(15,2) NOT NULL DEFAULT 0,
  aproveitamento                numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS ordem_compra_guia_rec_icms_ordem ON zorve_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado);

-- The entry invoices a cattle settlement covers; tipo_nota 'C' marks a cancelled one.
CREATE TABLE IF NOT EXISTS zorve_pec.acerto_nota_fiscal (
  id_acerto               numeric(10) NOT NULL REFERENCES zorve_pec.acerto (id_acerto),
  sequencial_nota_entrada numeric(10) NOT NULL REFERENCES zorve_mat.nota_entrada (id_nota_entrada),
  tipo_nota               varchar(1),
  PRIMARY KEY (id_acerto, sequencial_nota_entrada)
);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_nota ON zorve_pec.acerto_nota_fiscal (sequencial_nota_entrada);

-- Payment forms and advances -------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS zorve_mat.forma_pagamento (
  codigo_forma_pagamento numeric(10) PRIMARY KEY,
  descricao              varchar(60) NOT NULL,
  data                   timestamp(0),
  dias                   numeric(5) NOT NULL DEFAULT 0,
  tipo                   varchar(2) NOT NULL DEFAULT 'VI' CHECK (tipo IN ('VI', 'PR'))
);

CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_especie_titulo;
CREATE TABLE IF NOT EXISTS zorve_fin.especie_titulo (
  sequencial_especie_titulo numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_especie_titulo'),
  codigo_especie            varchar(10) NOT NULL UNIQUE,
  descricao                 varchar(60) NOT NULL
);

-- Species of payable titles a user may use.
CREATE TABLE IF NOT EXISTS zorve_fin.especie_titulo_usuario (
  usuario           varchar(128) NOT NULL,
  id_especie_titulo numeric(10) NOT NULL REFERENCES zorve_fin.especie_titulo (sequencial_especie_titulo),
  PRIMARY KEY (usuario, id_especie_titulo)
);

ALTER TABLE zorve_pec.alcada_compra_diaria ADD COLUMN IF NOT EXISTS caixa_disponivel numeric(15,2) NOT NULL DEFAULT 0;

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_forma_pagamento_compra;
CREATE TABLE IF NOT EXISTS zorve_pec.forma_pagamento_ordem_compra (
  id_forma_pagamen_ordem_compra numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_forma_pagamento_compra'),
  id_ordem_compra_gado          numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado) ON DELETE CASCADE,
  codigo_forma_pagamento        numeric(10) REFERENCES zorve_mat.forma_pagamento (codigo_forma_pagamento),
  porcentagem                   numeric(7,4),
  data                          timestamp(0),
  sequencial_especie_titulo     numeric(10) REFERENCES zorve_fin.especie_titulo (sequencial_especie_titulo),
  forma_pagamento               varchar(2),
  valor_parcela                 numeric(15,2),
  caixa_disponivel              numeric(15,2)
);
CREATE INDEX IF NOT EXISTS forma_pagamento_ordem_compra_ordem ON zorve_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado);

CREATE TABLE IF NOT EXISTS zorve_ger.empenho (
  codigo_empenho numeric(10) PRIMARY KEY,
  descricao      varchar(100) NOT NULL
);

-- Payable titles and supplier advances (the payables window keeps the rest of the title).
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_titulo_pagar;
CREATE TABLE IF NOT EXISTS zorve_fin.titulo_pagar (
  sequencial_titulo_pagar    numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_titulo_pagar'),
  codigo_empresa             numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa),
  codigo_empresa_local       numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa),
  codigo_fornecedor          numeric(10) REFERENCES zorve_mat.fornecedor (codigo_fornecedor),
  numero_titulo              varchar(20),
  data_emissao               timestamp(0),
  data_vencimento            timestamp(0),
  valor                      numeric(15,2),
  origem                     varchar(1),
  data_baixa                 timestamp(0),   -- payment date
  id_adiantamento_fornecedor numeric(10)
);
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_adiantamento_fornecedor;
CREATE TABLE IF NOT EXISTS zorve_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_adiantamento_fornecedor'),
  sequencial_titulo_pagar    numeric(10) REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar),
  valor                      numeric(15,2)
);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_adiantamento_compra_gado;
CREATE TABLE IF NOT EXISTS zorve_pec.adiantamento_compra_gado (
  id_adiantamento_compra_gado numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_adiantamento_compra_gado'),
  id_ordem_compra_gado        numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  data_pagamento              timestamp(0),
  valor                       numeric(15,2),
  tipo                        varchar(20),
  favorecido                  varchar(100),
  cnpj_cpf_favorecido         varchar(18),
  tipo_pessoa_favorecido      varchar(1),
  codigo_banco                numeric(5),
  agencia                     varchar(10),
  digito_agencia              varchar(2),
  conta_corrente              varchar(20),
  digito_conta_corrente       varchar(2),
  tipo_conta                  numeric(1),
  deduz_acerto_final          numeric(1) NOT NULL DEFAULT 1,
  sequencial_especie_titulo   numeric(10) REFERENCES zorve_fin.especie_titulo (sequencial_especie_titulo),
  codigo_empenho              numeric(10) REFERENCES zorve_ger.empenho (codigo_empenho),
  codigo_empresa_local        numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa),
  sequencial_titulo_pagar     numeric(10) REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar)
);
CREATE INDEX IF NOT EXISTS adiantamento_compra_gado_ordem ON zorve_pec.adiantamento_compra_gado (id_ordem_compra_gado);

-- Payee bank accounts --------------------------------------------------------------------------

CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_conta_corrente_entidade;
CREATE TABLE IF NOT EXISTS zorve_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_conta_corrente_entidade'),
  id_entidade                numeric(10) NOT NULL REFERENCES zorve_ven.entidade (id_entidade),
  codigo_banco               numeric(5) NOT NULL REFERENCES zorve_fin.banco (codigo_banco),
  agencia                    varchar(10),
  digito_agencia             varchar(2),
  conta                      varchar(20),
  digito_conta               varchar(2),
  nome                       varchar(100),
  ativa                      numeric(1),
  tipo_conta                 numeric(1),   -- 1 checking, 2 savings
  tipo                       varchar(20),
  cnpj_cpf_favorecido        varchar(18),
  tipo_pessoa_favorecido     varchar(1)
);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_entidade ON zorve_fin.conta_corrente_entidade (id_entidade);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_acerto_conta_bancaria;
CREATE TABLE IF NOT EXISTS zorve_pec.acerto_conta_bancaria (
  id_acerto_conta_bancaria   numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_acerto_conta_bancaria'),
  id_ordem_compra_gado       numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado) ON DELETE CASCADE,
  id_conta_corrente_entidade numeric(10) NOT NULL REFERENCES zorve_fin.conta_corrente_entidade (id_conta_corrente_entidade)
);
CREATE INDEX IF NOT EXISTS acerto_conta_bancaria_ordem ON zorve_pec.acerto_conta_bancaria (id_ordem_compra_gado);

-- Discount tables --------------------------------------------------------------------------------

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_tabela_desconto;
CREATE TABLE IF NOT EXISTS zorve_pec.tabela_desconto (
  id_tabela_desconto       numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_tabela_desconto'),
  codigo_empresa           numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  id_classificacao_pesagem numeric(10) NOT NULL REFERENCES zorve_pec.classificacao_pesagem (id_classificacao_pesagem),
  id_tipificacao_gado      numeric(10) NOT NULL REFERENCES zorve_pec.tipificacao_gado (id_tipificacao_gado),
  id_qualidade_carcaca     numeric(10) NOT NULL REFERENCES zorve_pec.qualidade_carcaca (id_qualidade_carcaca),
  percentual_desconto      numeric(7,4) NOT NULL DEFAULT 0
);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_ordem_compra_tabela_descont;
CREATE TABLE IF NOT EXISTS zorve_pec.ordem_compra_tabela_desconto (
  id_oc_tabela_desconto numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_ordem_compra_tabela_descont'),
  id_tabela_desconto    numeric(10) NOT NULL REFERENCES zorve_pec.tabela_desconto (id_tabela_desconto),
  id_ordem_compra_gado  numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado) ON DELETE CASCADE,
  percentual_desconto   numeric(7,4) NOT NULL DEFAULT 0,
  data_criacao          timestamp(0),
  usuario_criacao       varchar(128),
  data_alteracao        timestamp(0),
  usuario_alteracao     varchar(128),
  UNIQUE (id_ordem_compra_gado, id_tabela_desconto)
);

-- Sale contracts linked to an order --------------------------------------------------------------

ALTER TABLE zorve_fin.indice ADD COLUMN IF NOT EXISTS mascara varchar(30);
ALTER TABLE zorve_fin.cliente ADD COLUMN IF NOT EXISTS razao_social varchar(100);

CREATE TABLE IF NOT EXISTS zorve_fin.representante (
  codigo_representante numeric(10) PRIMARY KEY,
  nome                 varchar(100) NOT NULL
);

CREATE TABLE IF NOT EXISTS zorve_pcp.contrato (
  id_contrato          numeric(10) PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  data                 timestamp(0),
  valor                numeric(15,2),
  situacao             numeric(1),    -- 1 awaiting release, 2 in production, 3 suspended, 4 done
  tipo                 varchar(1),    -- 'I' home market, 'E' export
  codigo_indice        numeric(10) REFERENCES zorve_fin.indice (codigo_indice),
  codigo_cliente       numeric(10) REFERENCES zorve_fin.cliente (codigo_cliente),
  codigo_representante numeric(10) REFERENCES zorve_fin.representante (codigo_representante)
);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_ordem_compra_gado_contrato;
CREATE TABLE IF NOT EXISTS zorve_pec.ordem_compra_gado_contrato (
  id_ordem_compra_gado_contrato numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_ordem_compra_gado_contrato'),
  id_ordem_compra_gado          numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado) ON DELETE CASCADE,
  id_contrato                   numeric(10) NOT NULL REFERENCES zorve_pcp.contrato (id_contrato)
);
CREATE INDEX IF NOT EXISTS ordem_compra_gado_contrato_ordem ON zorve_pec.ordem_compra_gado_contrato (id_ordem_compra_gado);

-- Monitoring requests: the service's answer, field by field. A request made for a property
-- outside an order has no order until an order consults it.
ALTER TABLE zorve_pec.ordem_compra_monitoramento ALTER COLUMN id_ordem_compra_gado DROP NOT NULL;
ALTER TABLE zorve_pec.ordem_compra_monitoramento ALTER COLUMN data SET DEFAULT CAST(localtimestamp(0) AS timestamp(0));
ALTER TABLE zorve_pec.ordem_compra_monitoramento ALTER COLUMN status SET DEFAULT 'Em Análise';
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10)
  REFERENCES zorve_pec.propriedade_rural (id_propriedade_rural);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS id_solicitacao varchar(60);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS data_solicitacao timestamp(0);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS data_conclusao timestamp(0);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS usuario_solicitacao varchar(128);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS situacao_solicitacao numeric(1);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS descricao_solicitacao varchar(60);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS id_monitoramento varchar(60);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS situacao_monitoramento numeric(1);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS descricao_monitoramento varchar(60);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS mensagem varchar(4000);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS bioma varchar(100);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS latitude varchar(30);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS longitude varchar(30);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS coordenadas_alteradas varchar(10);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS parecer varchar(4000);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS tipo_monitoramento varchar(60);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS data_monitoramento timestamp(0);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS anotacoes varchar(4000);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS latitude_decimal numeric(12,8);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS longitude_decimal numeric(12,8);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS id_smba varchar(60);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS comercializacao varchar(10);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS data_cadastro_partida timestamp(0);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS usuario_alteracao_pertida varchar(128);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS blockchainhash varchar(200);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS analise_cartografica_compl varchar(4000);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS analise_cartografica_parecer varchar(4000);
ALTER TABLE zorve_pec.ordem_compra_monitoramento ADD COLUMN IF NOT EXISTS link_pdf_resultado varchar(1000);
CREATE INDEX IF NOT EXISTS ordem_compra_monitoramento_propriedade
  ON zorve_pec.ordem_compra_monitoramento (id_propriedade_rural);

-- Modification requests: their approval request, made once per modification.
ALTER TABLE zorve_pec.modifica_oc ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1);   -- 'P' pending, 'A', 'R'
ALTER TABLE zorve_pec.modifica_oc ADD COLUMN IF NOT EXISTS data_solicitacao_aprovacao timestamp(0);
ALTER TABLE zorve_pec.modifica_oc ADD COLUMN IF NOT EXISTS usuario_solicitacao_aprovacao varchar(128);
ALTER TABLE zorve_pec.historico_aprovacao_compra ADD COLUMN IF NOT EXISTS id_modifica_oc numeric(10)
  REFERENCES zorve_pec.modifica_oc (id_modifica_oc) ON DELETE SET NULL;

-- Company address as the advance receipt prints it.
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS endereco varchar(200);
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS numero varchar(10);
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS cep varchar(9);
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS telefone varchar(20);
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS pais varchar(60);

-- Slaughter destinations: 'P' are the producers' origins the order picks from.
ALTER TABLE zorve_pec.destino_abate ADD COLUMN IF NOT EXISTS tipo_destino varchar(1) NOT NULL DEFAULT 'P';
ALTER TABLE zorve_pec.destino_abate ADD COLUMN IF NOT EXISTS ativo numeric(1);
ALTER TABLE zorve_pec.destino_abate ADD COLUMN IF NOT EXISTS rastreado numeric(1);
