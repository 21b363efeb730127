-- The traceability control point: label layouts and the stations' peripherals.

-- Label layouts: a query per label and ZPL templates for 203, 300 and 600 dpi, or a
-- line description (records and fields below).
CREATE TABLE IF NOT EXISTS zorve_ven.layout_exp (
  id_layout_exp          numeric(10) PRIMARY KEY,
  codigo_empresa         numeric(4),
  descricao              varchar(100),
  ativo                  numeric(1) NOT NULL DEFAULT 1,
  novo_layout            numeric(1) NOT NULL DEFAULT 1,
  sql                    text,
  layout_etiqueta        text,
  layout_etiqueta_300dpi text,
  layout_etiqueta_600dpi text,
  data_utilizacao        timestamp(0)
);
CREATE TABLE IF NOT EXISTS zorve_ven.layout_exp_registro (
  id_layout_exp_registro numeric(10) PRIMARY KEY,
  id_layout_exp          numeric(10) NOT NULL REFERENCES zorve_ven.layout_exp,
  ordem                  numeric(4)
);
CREATE TABLE IF NOT EXISTS zorve_ven.layout_exp_campo (
  id_layout_exp_campo    numeric(10) PRIMARY KEY,
  id_layout_exp_registro numeric(10) NOT NULL REFERENCES zorve_ven.layout_exp_registro,
  ordem                  numeric(4),
  tipo                   varchar(1),
  conteudo               varchar(4000),
  formato                varchar(100),
  tamanho                numeric(4),
  nome                   varchar(100)
);
CREATE TABLE IF NOT EXISTS zorve_ven.layout_exp_grf (
  id_layout_exp          numeric(10) NOT NULL REFERENCES zorve_ven.layout_exp,
  id_pacote_grf          numeric(10) NOT NULL,
  PRIMARY KEY (id_layout_exp, id_pacote_grf)
);

-- A station's scale, readers and label spool, per company and station name; without a row
-- the station uses the serial settings it saved last.
CREATE TABLE IF NOT EXISTS zorve_pcp.parametro_balanca (
  codigo_empresa                 numeric(4) NOT NULL,
  estacao                        varchar(30) NOT NULL,
  armazena_buffer                numeric(1),
  balanca                        varchar(30),
  porta                          varchar(30),
  sleep                          numeric(6),
  caracter_estab                 varchar(5),
  caracter_zerada                varchar(5),
  mascara_string_peso            varchar(50),
  utiliza_estabilizacao_balanca  numeric(1),
  utiliza_estabilizacao_balancao numeric(1),
  tamanho_string                 numeric(4),
  numero_decimais                numeric(2),
  inicio_string                  numeric(4),
  fim_string                     numeric(4),
  posicoes_peso                  numeric(4),
  posicoes_estab                 numeric(4),
  quantidade_verificacao_peso    numeric(4),
  variacao_verificacao_peso      numeric(10),
  bits_segundos                  numeric(7),
  bits_dados                     numeric(1),
  bits_parada                    numeric(3,1),
  paridade                       varchar(10),
  controle_fluxo                 varchar(20),
  porta_leitor                   varchar(30),
  tipo_leitor                    varchar(30),
  string_inicio_leitor           varchar(10),
  string_fim_leitor              varchar(10),
  bits_segundos_leitor           numeric(7),
  bits_dados_leitor              numeric(1),
  bits_parada_leitor             numeric(3,1),
  paridade_leitor                varchar(10),
  controle_fluxo_leitor          varchar(20),
  enviar_feedback_leitor_serial  numeric(1),
  ativa_leitor_2                 numeric(1),
  porta_leitor_2                 varchar(30),
  tipo_leitor_2                  varchar(30),
  string_inicio_leitor_2         varchar(10),
  string_fim_leitor_2            varchar(10),
  bits_segundos_leitor_2         numeric(7),
  bits_dados_leitor_2            numeric(1),
  bits_parada_leitor_2           numeric(3,1),
  paridade_leitor_2              varchar(10),
  controle_fluxo_leitor_2        varchar(20),
  env_feedback_leitor_serial_2   numeric(1),
  porta_leitor_ph                varchar(30),
  tipo_leitor_ph                 varchar(30),
  bits_segundos_leitor_ph        numeric(7),
  bits_dados_leitor_ph           numeric(1),
  bits_parada_leitor_ph          numeric(3,1),
  paridade_leitor_ph             varchar(10),
  controle_fluxo_leitor_ph       varchar(20),
  utiliza_leitor_ph              numeric(1),
  string_inicio_leitor_ph        varchar(10),
  string_fim_leitor_ph           varchar(10),
  tamanho_medicao_ph             numeric(4),
  posicao_inicio_medicao_ph      numeric(4),
  numero_decimais_medicao_ph     numeric(2),
  usa_spool_impressao_etiqueta   numeric(1),
  terminal_sem_porta_serial      numeric(1),
  terminal_dif                   numeric(1),
  resolucao_impressora_zebra     varchar(1),
  PRIMARY KEY (codigo_empresa, estacao)
);
