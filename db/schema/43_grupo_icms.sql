-- ICMS groups: named sets of ICMS rules, one item per destination, order category, nature
-- of operation and tax situation, and the fiscal registers their rules read.

-- Tax situations: what each one allows (reduction kind, taxation kind, substitution).
ALTER TABLE zorve_fis.situacao_tributaria
  ADD COLUMN IF NOT EXISTS codigo_tipo_reducao numeric(2),
  ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(2),
  ADD COLUMN IF NOT EXISTS substituicao_tributaria numeric(1);

-- Destinations: states and regions ("DE" is inside the state).
CREATE TABLE IF NOT EXISTS zorve_fis.regiao_uf (
  codigo_regiao_uf varchar(5) PRIMARY KEY,
  descricao        varchar(100) NOT NULL
);

-- Countries and the company's country; the company's default PIS/COFINS base deductions.
CREATE TABLE IF NOT EXISTS zorve_fis.pais (
  id_pais     numeric(10) PRIMARY KEY,
  codigo_pais varchar(10) NOT NULL,
  nome        varchar(100) NOT NULL
);
ALTER TABLE zorve_fis.empresa
  ADD COLUMN IF NOT EXISTS id_pais numeric(10) REFERENCES zorve_fis.pais (id_pais),
  ADD COLUMN IF NOT EXISTS deduz_icms_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_icms_cofins numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis numeric(1),
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins numeric(1);

-- Natures of operation: entry or exit ('E'/'S') and inside ('DE') or outside the state.
ALTER TABLE zorve_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS operacao varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_natureza varchar(2);

-- Ledger accounts: active and visible to the financial module.
ALTER TABLE zorve_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS ativa numeric(1) NOT NULL DEFAULT 1,
  ADD COLUMN IF NOT EXISTS visivel_financeiro numeric(1) NOT NULL DEFAULT 1;

-- Ad rem ICMS values of single-phase fuels, by taxable unit and validity.
CREATE TABLE IF NOT EXISTS zorve_fis.combustiveis_trib_monofasic (
  id_combustiveis_trib_monofasic numeric(10) PRIMARY KEY,
  descricao          varchar(100),
  adrem_icms         numeric(15,4) NOT NULL,
  unidade_tributavel varchar(6) NOT NULL,
  inicio_vigencia    timestamp(0),
  fim_vigencia       timestamp(0)
);

-- Operations of annex II of the DIEF (ICMS ST), and those of exits.
CREATE TABLE IF NOT EXISTS zorve_fis.op_st_dief (
  codigo    numeric(5) NOT NULL,
  operacao  varchar(1) NOT NULL,
  descricao varchar(200) NOT NULL,
  PRIMARY KEY (codigo, operacao)
);
CREATE OR REPLACE VIEW zorve_fis.v_op_st_dief_saida AS
  SELECT o.codigo, o.descricao FROM zorve_fis.op_st_dief o WHERE o.operacao = 'S';

-- The plant's tax options the ICMS group windows follow.
ALTER TABLE zorve.config_zorve
  ADD COLUMN IF NOT EXISTS utiliza_credito_presumido numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_icms_st_antecipado numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_fundersul numeric(1);

-- The groups: the key from a sequence, the code unique.
CREATE SEQUENCE IF NOT EXISTS zorve_ven.sq_grupo_icms START WITH 1000;
ALTER TABLE zorve_ven.grupo_icms ALTER COLUMN sequencial_grupo_icms SET DEFAULT nextval('zorve_ven.sq_grupo_icms');
CREATE UNIQUE INDEX IF NOT EXISTS grupo_icms_codigo ON zorve_ven.grupo_icms (codigo_grupo_icms);

CREATE SEQUENCE IF NOT EXISTS zorve_ven.sq_item_grupo_icms START WITH 1000;
CREATE TABLE IF NOT EXISTS zorve_ven.item_grupo_icms (
  sequencial_item_grupo_icms     numeric(10) PRIMARY KEY,
  destino                        varchar(5) NOT NULL,
  sequencial_grupo_icms          numeric(10) NOT NULL REFERENCES zorve_ven.grupo_icms (sequencial_grupo_icms),
  codigo_natureza_operacao       numeric(10),
  sequencial_categoria_pedido    numeric(10),
  codigo_situacao_tributaria     varchar(3),
  aliquota                       numeric(20,10),
  reducao                        numeric(9,4),
  observacao                     varchar(4000),
  gera_comissao                  numeric(1),
  gera_contas_receber            numeric(1),
  gera_saida_estoque             numeric(1),
  margem_lucro                   numeric(9,2),
  reducao_substituicao           numeric(9,4),
  icms_interno                   numeric(9,2),
  anulacao_proporcional          numeric(9,3),
  regime_ricms_decreto_49113     numeric(1),
  desconto_suframa               numeric(9,2),
  empresa_local_retencao         numeric(10),
  especie_retencao               numeric(10),
  gerar_titulo_pagar_retencao    numeric(1),
  fornecedor_retencao            numeric(10),
  objeto_custo_retencao          numeric(10),
  aliquota_credito_presumido     numeric(9,2),
  aliquota_retencao              numeric(9,2),
  conta_contabil_retencao        numeric(10),
  iva                            numeric(9,2),
  icms_interno_destino           numeric(9,2),
  icms_operacao                  numeric(9,2),
  gerar_titulo_pagar_icmsst_ant  numeric(1),
  desconta_icms_isento           numeric(1),
  aliquota_desconto_icms_isento  numeric(9,2),
  agregar_ipi_icms               numeric(1),
  reducao_st_antecipado          numeric(9,4),
  iva_inciso                     varchar(20),
  aliquota_credito_presumido_mt  numeric(9,2),
  aliquota_interna_dest_difal    numeric(9,2),
  aliq_int_reducao_dest_difal    numeric(9,2),
  tipo_fundo_pobreza_difal       varchar(1),
  aliquota_fundo_pobreza_difal   numeric(9,2),
  aliquota_consumidor_final      numeric(9,2),
  reducao_consumidor_final       numeric(9,2),
  observacao_consumidor_final    varchar(350),
  aliquota_desoneracao_beneficio numeric(9,2),
  aliquota_fundersul             numeric(9,4),
  gerar_titulo_pagar_fundersul   numeric(1),
  empresa_local_fundersul        numeric(10),
  especie_fundersul              numeric(10),
  fornecedor_fundersul           numeric(10),
  conta_contabil_fundersul       numeric(10),
  objeto_custo_fundersul         numeric(10),
  calcula_icmsst_retido_ant      numeric(1),
  possui_excec_simples_nacional  numeric(1),
  cst_simples_nacional           varchar(3),
  aliquota_simples_nacional      numeric(9,2),
  reducao_simples_nacional       numeric(9,2),
  observacao_simples_nacional    varchar(350),
  cst_consumidor_final           varchar(3),
  retencao_simples_nacional      numeric(9,2),
  presumido_simples_nacional     numeric(9,2),
  margem_lucro_ssn               numeric(9,2),
  reducao_substituicao_ssn       numeric(9,2),
  anulacao_proporcional_ssn      numeric(9,2),
  icms_interno_ssn               numeric(9,2),
  calcula_icmsst_retido_ssn      numeric(1),
  margem_lucro_ssc               numeric(9,2),
  reducao_substituicao_ssc       numeric(9,2),
  anulacao_proporcional_ssc      numeric(9,2),
  icms_interno_ssc               numeric(9,2),
  calcula_icmsst_retido_ssc      numeric(1),
  icms_diferido                  numeric(9,4),
  icms_diferido_simples_nacional numeric(9,4),
  icms_diferido_consumidor_final numeric(9,4),
  tipo_documento_icmsst_antec    varchar(1),
  codigo_dae                     varchar(20),
  operacao_st_dief               numeric(5),
  operacao_st_dief_sem           numeric(5),
  possui_excecao_base_pis_cofins numeric(1),
  deduz_icms_base_pis            numeric(1),
  deduz_icms_base_cofins         numeric(1),
  deduz_fecp_base_pis            numeric(1),
  deduz_fecp_base_cofins         numeric(1),
  forma_difal_nao_contribuinte   varchar(1),
  forma_difal_consumidor_final   varchar(1),
  aliquota_fundeinfra            numeric(9,4),
  nao_utilizar_pauta_icms        numeric(1),
  nao_utilizar_pauta_icms_st     numeric(1),
  motredadrem                    numeric(1),
  adremicmsreten                 numeric(20,10),
  adremicmsret                   numeric(20,10),
  aliquota_destino               numeric(20,10)
);
CREATE INDEX IF NOT EXISTS item_grupo_icms_grupo ON zorve_ven.item_grupo_icms (sequencial_grupo_icms);

-- An item's aggregated taxes (the item may not go while it has some).
CREATE TABLE IF NOT EXISTS zorve_ven.item_grupo_icms_imposto (
  sequencial_item_grupo_icms numeric(10) NOT NULL REFERENCES zorve_ven.item_grupo_icms (sequencial_item_grupo_icms),
  ordem                      numeric(5) NOT NULL,
  codigo_tipo_imposto        numeric(10) NOT NULL REFERENCES zorve_fis.tipo_imposto (codigo_tipo_imposto),
  nome                       varchar(100),
  aliquota                   numeric(9,4),
  PRIMARY KEY (sequencial_item_grupo_icms, ordem)
);

CREATE OR REPLACE VIEW zorve_ven.v_grupo_icms AS
  SELECT g.sequencial_grupo_icms, g.codigo_grupo_icms, g.descricao FROM zorve_ven.grupo_icms g;

-- An item with the names of what it points to.
CREATE OR REPLACE VIEW zorve_ven.v_item_grupo_icms AS
  SELECT i.*,
         n.nome,
         r.descricao descricao_destino,
         cp.descricao descricao_categoria,
         st.descricao descricao_situacao_tributaria,
         st.codigo_tipo_tributacao,
         ssn.descricao descricao_cst_simples_nacional,
         scf.descricao descricao_cst_consumidor_final,
         e.razao_social nome_empresa,
         et.codigo_especie,
         et.descricao nome_especie,
         f.razao_social nome_fornecedor,
         cc.conta,
         cc.descricao nome_conta_contabil,
         oc.descricao nome_obj_custo
    FROM zorve_ven.item_grupo_icms i
    LEFT JOIN zorve_mat.natureza_operacao n ON n.codigo_natureza_operacao = i.codigo_natureza_operacao
    LEFT JOIN zorve_fis.regiao_uf r ON UPPER(TRIM(r.codigo_regiao_uf)) = i.destino
    LEFT JOIN zorve_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = i.sequencial_categoria_pedido
    LEFT JOIN zorve_fis.situacao_tributaria st ON st.codigo_situacao_tributaria = i.codigo_situacao_tributaria
    LEFT JOIN zorve_fis.situacao_tributaria ssn ON ssn.codigo_situacao_tributaria = i.cst_simples_nacional
    LEFT JOIN zorve_fis.situacao_tributaria scf ON scf.codigo_situacao_tributaria = i.cst_consumidor_final
    LEFT JOIN zorve_fis.empresa e ON e.codigo_empresa = i.empresa_local_retencao
    LEFT JOIN zorve_fin.especie_titulo et ON et.sequencial_especie_titulo = i.especie_retencao
    LEFT JOIN zorve_mat.fornecedor f ON f.codigo_fornecedor = i.fornecedor_retencao
    LEFT JOIN zorve_fis.conta_contabil cc ON cc.codigo_conta_contabil = i.conta_contabil_retencao
    LEFT JOIN zorve_ger.objeto_custo oc ON oc.codigo_objeto_custo = i.objeto_custo_retencao;
