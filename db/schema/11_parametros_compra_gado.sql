-- Per-company parameters of cattle purchase and the purchase order approvers.

-- Cattle parameters of a company.
CREATE TABLE IF NOT EXISTS zorve_pec.parametros (
  codigo_empresa                 numeric(10) PRIMARY KEY REFERENCES zorve_fis.empresa (codigo_empresa),
  dias_limite_abate              numeric(5),
  habilitado_ue                  numeric(1) NOT NULL DEFAULT 0,
  utiliza_validade_oc            numeric(1) NOT NULL DEFAULT 0,
  filtra_ordem_fechada           numeric(1) NOT NULL DEFAULT 0,
  aprovacao_ordem_compra         numeric(1) NOT NULL DEFAULT 0,
  bloq_negociacao_oc_aprovada    numeric(1) NOT NULL DEFAULT 0,
  imprime_despesas_acessorias_oc numeric(1) NOT NULL DEFAULT 0,
  ativa_alcada_compra            numeric(1),
  fechamento_escala_abate        numeric(1) NOT NULL DEFAULT 0,
  validar_especie_negociada_oc   numeric(1) NOT NULL DEFAULT 0
);

-- Purchase order parameters of a company.
CREATE TABLE IF NOT EXISTS zorve_pec.parametro_ordem_compra_gado (
  codigo_empresa                 numeric(10) PRIMARY KEY REFERENCES zorve_fis.empresa (codigo_empresa),
  categoria_entrada_ct           numeric(10),
  unidade_compra                 varchar(1) NOT NULL DEFAULT 'A',   -- 'A' arroba, 'K' kilogram
  visualiza_compra_transferencia numeric(1) NOT NULL DEFAULT 0,
  utiliza_liberacao_preco        numeric(1) NOT NULL DEFAULT 0,
  programa_bonus                 numeric(1) NOT NULL DEFAULT 0,
  valida_cadast_ambiental_rural  numeric(1) NOT NULL DEFAULT 0,
  informar_comprador_oc          numeric(1) NOT NULL DEFAULT 0,
  controle_desconto              numeric(1) NOT NULL DEFAULT 0,
  conta_bancaria_favorecido      numeric(1) NOT NULL DEFAULT 0,
  utiliza_fechamento_previsao    numeric(1) NOT NULL DEFAULT 0,
  utiliza_integracao_niceplanet  numeric(1) NOT NULL DEFAULT 0,
  niceplanet_codigo_unidade      varchar(30),
  visualiza_negociacao_peso_vivo numeric(1) NOT NULL DEFAULT 0,
  validar_cota_oc                numeric(1) NOT NULL DEFAULT 0,
  validar_cota_metodo            numeric(1) NOT NULL DEFAULT 0,
  cota_abate_data_digitacao      numeric(1) NOT NULL DEFAULT 0,
  aprovacao_preco_acima_wf       numeric(1) NOT NULL DEFAULT 0,
  segmentar_acerto_vivo_destino  numeric(1) NOT NULL DEFAULT 0,
  aceite_negociacao_futura       numeric(1) NOT NULL DEFAULT 0,
  negociacao_peso_vivo_lote      numeric(1) NOT NULL DEFAULT 0,
  informar_guia_recolhimento     numeric(1),
  obrigat_numero_monitoramento   numeric(1) NOT NULL DEFAULT 0,
  informar_preco_tabela_oc       numeric(1) NOT NULL DEFAULT 0
);

-- Users who may approve the purchase orders of a company.
CREATE TABLE IF NOT EXISTS zorve_pec.permissao_aprovacao (
  codigo_empresa numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  usuario        varchar(128) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

-- Whether the purchases of the schema use traceability (ValorConfiguracao).
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS utiliza_rastreabilidade numeric(1);
