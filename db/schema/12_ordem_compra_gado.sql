-- The cattle purchase order and what hangs on it directly: items, price tables, monitoring,
-- slaughter forecast of a line and day, daily purchase authority, modification requests and
-- approval history.

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_ordem_compra_gado;

-- Origination price tables of a company, valid between two dates.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_preco_originacao;
CREATE TABLE IF NOT EXISTS zorve_pec.preco_originacao (
  id_preco_originacao numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_preco_originacao'),
  codigo_empresa      numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  descricao           varchar(100) NOT NULL,
  situacao            varchar(1) NOT NULL DEFAULT 'A',
  encerrada           numeric(1),
  vigencia_inicial    timestamp(0) NOT NULL,
  vigencia_final      timestamp(0) NOT NULL
);
CREATE INDEX IF NOT EXISTS preco_originacao_vigencia
  ON zorve_pec.preco_originacao (codigo_empresa, vigencia_inicial, vigencia_final);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_preco_originacao_item;
CREATE TABLE IF NOT EXISTS zorve_pec.preco_originacao_item (
  id_preco_originacao_item numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_preco_originacao_item'),
  id_preco_originacao      numeric(10) NOT NULL REFERENCES zorve_pec.preco_originacao (id_preco_originacao),
  id_especie_gado          numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  valor_base               numeric(15,2) NOT NULL,
  valor_margem_negociacao  numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS preco_originacao_item_tabela ON zorve_pec.preco_originacao_item (id_preco_originacao);

CREATE TABLE IF NOT EXISTS zorve_pec.ordem_compra_gado (
  id_ordem_compra_gado           numeric(10) PRIMARY KEY,
  tipo_registro                  varchar(1) NOT NULL DEFAULT 'C',
  codigo_empresa                 numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  id_linha_producao              numeric(10) REFERENCES zorve_pcp.linha_producao (id_linha_producao),
  situacao                       varchar(2) NOT NULL DEFAULT 'PE'
                                 CHECK (situacao IN ('PE', 'FE', 'CA', 'AC', 'AP', 'RE')),
  data_compra                    timestamp(0),
  data_emissao                   timestamp(0),
  data_embarque                  timestamp(0),
  data_abate                     timestamp(0),
  data_validade                  timestamp(0),
  id_entidade_acessor            numeric(10) REFERENCES zorve_ven.entidade (id_entidade),
  id_entidade_proprietario       numeric(10) REFERENCES zorve_ven.entidade (id_entidade),
  id_propriedade_rural           numeric(10) REFERENCES zorve_pec.propriedade_rural (id_propriedade_rural),
  codigo_funcionario             numeric(10) REFERENCES zorve_rh.funcionario (codigo_funcionario),
  usuario                        varchar(128),
  valor_total                    numeric(15,2),
  quantidade_caminhao            numeric(5),
  pesar_balanca                  numeric(1),
  peso_morto                     numeric(1),
  funrural_livre                 numeric(1),
  observacao                     varchar(4000),
  observacao_recebimento         varchar(4000),
  observacao_transporte          varchar(4000),
  aliquota_icms                  numeric(7,4),
  reducao_icms                   numeric(7,4),
  valor_icms                     numeric(15,2),
  aliquota_funrural              numeric(7,4),
  valor_funrural                 numeric(15,2),
  usuario_fechamento             varchar(128),
  data_fechamento                timestamp(0),
  data_aprovacao                 timestamp(0),
  usuario_aprovacao              varchar(128),
  porcentagem_comissao           numeric(7,4),
  valor_comissao                 numeric(15,2),
  km_frete                       numeric(10,2),
  valor_total_frete              numeric(15,2),
  total_pauta                    numeric(15,2),
  cabeca                         numeric(6),
  compra_transferencia           numeric(1),
  codigo_indice                  numeric(10) NOT NULL DEFAULT 1 REFERENCES zorve_fin.indice (codigo_indice),
  tipo_frete                     varchar(1),
  sequencial_transportadora      numeric(10) REFERENCES zorve_ven.transportadora (sequencial_transportadora),
  tipo_abate                     varchar(1) CHECK (tipo_abate IN ('P', 'T')),
  participa_programa_bonus       numeric(1),
  justificativa_cancelamento     varchar(4000),
  id_ordem_recebimento           numeric(10),
  procedencia_ordem_recebimento  varchar(100),
  id_modifica_oc                 numeric(10),
  desconsidera_despesa_acessoria numeric(1),
  rastreado                      numeric(1),
  id_destino_abate               numeric(10) REFERENCES zorve_pec.destino_abate (id_destino_abate),
  numero_monitoramento_tac       varchar(60),
  numero_monit_tac_receb         varchar(60),
  id_ordem_compra_integracao     varchar(60),
  peso_origem                    numeric(15,3),
  peso_liquido_balancao          numeric(15,3),
  rendimento_negociado           numeric(7,2),
  rendimento_real                numeric(7,2),
  quebra_peso_viagem_cb          numeric(15,3),
  quebra_sobra_cb                numeric(15,3),
  prejuizo_lucro_lote            numeric(15,2),
  aumento_diminuicao_custo       numeric(15,2),
  id_entidade_responsavel_abate  numeric(10) REFERENCES zorve_ven.entidade (id_entidade),
  prioridade_solicitacao         numeric(1),
  id_preco_originacao            numeric(10) REFERENCES zorve_pec.preco_originacao (id_preco_originacao),
  justificativa_acima_tabela     varchar(4000),
  id_propriedade_rural_receb     numeric(10) REFERENCES zorve_pec.propriedade_rural (id_propriedade_rural),
  id_entidade_proprietario_receb numeric(10) REFERENCES zorve_ven.entidade (id_entidade),
  negociacao_mercado_futuro      numeric(1),
  situacao_negociacao_m_futuro   varchar(1) CHECK (situacao_negociacao_m_futuro IN ('P', 'A', 'R')),
  resposta_negociacao_m_futuro   timestamp(0),
  justifica_recusa_negociacao    varchar(4000),
  pdf_aceite_negociacao_m_futuro bytea,
  imprimir_etiqueta_couro        numeric(1),
  dias_prazo_negociado           numeric(5)
);
-- The list reads one line's orders of a slaughter-date period; the planner slot counts the
-- orders of a day.
CREATE INDEX IF NOT EXISTS ordem_compra_gado_linha_abate
  ON zorve_pec.ordem_compra_gado (codigo_empresa, id_linha_producao, data_abate);
CREATE INDEX IF NOT EXISTS ordem_compra_gado_abate ON zorve_pec.ordem_compra_gado (data_abate);
CREATE INDEX IF NOT EXISTS ordem_compra_gado_proprietario ON zorve_pec.ordem_compra_gado (id_entidade_proprietario);
CREATE INDEX IF NOT EXISTS ordem_compra_gado_acessor ON zorve_pec.ordem_compra_gado (id_entidade_acessor);
CREATE INDEX IF NOT EXISTS ordem_compra_gado_propriedade ON zorve_pec.ordem_compra_gado (id_propriedade_rural);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_item_ordem_compra_gado;
CREATE TABLE IF NOT EXISTS zorve_pec.item_ordem_compra_gado (
  id_item_ordem_compra_gado numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_item_ordem_compra_gado'),
  id_ordem_compra_gado      numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  id_especie_gado           numeric(10) NOT NULL REFERENCES zorve_pec.especie_gado (id_especie_gado),
  quantidade                numeric(6) NOT NULL DEFAULT 0,
  peso_medio                numeric(15,3) NOT NULL DEFAULT 0,   -- arrobas per head
  valor_arroba              numeric(15,2) NOT NULL DEFAULT 0,
  situacao                  varchar(2)
);
CREATE INDEX IF NOT EXISTS item_ordem_compra_gado_ordem ON zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado);

-- Negotiated prices of an order taken from its price table.
CREATE TABLE IF NOT EXISTS zorve_pec.preco_originacao_item_oc (
  id_ordem_compra_gado     numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  id_preco_originacao_item numeric(10) NOT NULL REFERENCES zorve_pec.preco_originacao_item (id_preco_originacao_item),
  valor_tabela             numeric(15,2) NOT NULL,
  valor_negociado          numeric(15,2),
  PRIMARY KEY (id_ordem_compra_gado, id_preco_originacao_item)
);

-- Socio-environmental monitoring requests of an order; the latest one is its status.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_ordem_compra_monitoramento;
CREATE TABLE IF NOT EXISTS zorve_pec.ordem_compra_monitoramento (
  id_ordem_compra_monitoramento numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_ordem_compra_monitoramento'),
  id_ordem_compra_gado          numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  data                          timestamp(0) NOT NULL,
  status                        varchar(30) NOT NULL   -- 'Liberado', 'Bloqueado', 'Em Análise' ...
);
CREATE INDEX IF NOT EXISTS ordem_compra_monitoramento_ordem
  ON zorve_pec.ordem_compra_monitoramento (id_ordem_compra_gado, data DESC, id_ordem_compra_monitoramento DESC);

-- Slaughter forecast of a production line and day: 'P' open, 'F' closed. No row: open.
CREATE TABLE IF NOT EXISTS zorve_pec.escala_ordem_compra_previsao (
  id_linha_producao numeric(10) NOT NULL REFERENCES zorve_pcp.linha_producao (id_linha_producao),
  data_abate        timestamp(0) NOT NULL,
  situacao          varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'F')),
  usuario           varchar(128),
  data_situacao     timestamp(0),
  PRIMARY KEY (id_linha_producao, data_abate)
);

-- Daily purchase authority of a company: what may still be paid out on a day.
CREATE TABLE IF NOT EXISTS zorve_pec.alcada_compra_diaria (
  codigo_empresa  numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  data            timestamp(0) NOT NULL,
  valor_alcada    numeric(15,2) NOT NULL DEFAULT 0,
  valor_utilizado numeric(15,2) NOT NULL DEFAULT 0,
  valor_saldo     numeric(15,2) NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_empresa, data)
);

-- Modification requests of an approved order, with their items and terms.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_modifica_oc;
CREATE TABLE IF NOT EXISTS zorve_pec.modifica_oc (
  id_modifica_oc       numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_modifica_oc'),
  id_ordem_compra_gado numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  data                 timestamp(0) NOT NULL,
  usuario              varchar(128),
  valor_anterior       numeric(15,2),
  valor_novo           numeric(15,2)
);
CREATE INDEX IF NOT EXISTS modifica_oc_ordem ON zorve_pec.modifica_oc (id_ordem_compra_gado);
CREATE TABLE IF NOT EXISTS zorve_pec.modifica_oc_item (
  id_modifica_oc_item  bigserial PRIMARY KEY,
  id_modifica_oc       numeric(10) NOT NULL REFERENCES zorve_pec.modifica_oc (id_modifica_oc),
  id_ordem_compra_gado numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  id_especie_gado      numeric(10) REFERENCES zorve_pec.especie_gado (id_especie_gado),
  quantidade           numeric(6),
  valor_arroba         numeric(15,2)
);
CREATE INDEX IF NOT EXISTS modifica_oc_item_ordem ON zorve_pec.modifica_oc_item (id_ordem_compra_gado);
CREATE TABLE IF NOT EXISTS zorve_pec.modifica_oc_prazo (
  id_modifica_oc_prazo bigserial PRIMARY KEY,
  id_modifica_oc       numeric(10) NOT NULL REFERENCES zorve_pec.modifica_oc (id_modifica_oc),
  id_ordem_compra_gado numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  dias_prazo           numeric(5),
  percentual           numeric(7,4)
);
CREATE INDEX IF NOT EXISTS modifica_oc_prazo_ordem ON zorve_pec.modifica_oc_prazo (id_ordem_compra_gado);

-- Approval history of the orders (InsereLog).
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_historico_aprovacao_compra;
CREATE TABLE IF NOT EXISTS zorve_pec.historico_aprovacao_compra (
  id_historico_aprovacao_compra numeric(10) PRIMARY KEY,
  id_ordem_compra_gado          numeric(10) NOT NULL REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado),
  tipo                          varchar(2) NOT NULL,
  usuario                       varchar(128) NOT NULL DEFAULT upper(session_user),
  data                          timestamp(0) NOT NULL DEFAULT CAST(localtimestamp(0) AS timestamp(0))
);
CREATE INDEX IF NOT EXISTS historico_aprovacao_compra_ordem ON zorve_pec.historico_aprovacao_compra (id_ordem_compra_gado);
