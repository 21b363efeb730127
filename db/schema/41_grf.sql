-- Graphics for the label printers: GRF files grouped into packages (a layout names the
-- packages it uses in zorve_ven.layout_exp_grf), and one log row per file sent.
CREATE TABLE IF NOT EXISTS zorve_pcp.pacote_grf (
  id_pacote_grf numeric(10) PRIMARY KEY,
  descricao     varchar(100)
);
CREATE TABLE IF NOT EXISTS zorve_pcp.arquivos_grf (
  id_arquivos_grf numeric(10) PRIMARY KEY,
  id_pacote_grf   numeric(10) NOT NULL REFERENCES zorve_pcp.pacote_grf,
  nome_arquivo    varchar(255),
  arquivo         text
);
CREATE SEQUENCE IF NOT EXISTS zorve_pcp.sq_arquivos_grf_impressao;
CREATE TABLE IF NOT EXISTS zorve_pcp.arquivos_grf_impressao (
  id_arquivos_grf_impressao numeric(10) PRIMARY KEY,
  id_arquivos_grf           numeric(10),
  descricao_pacote          varchar(100),
  nome_arquivo              varchar(255),
  data_impressao            timestamp(0),
  usuario_impressao         varchar(30),
  estacao_trabalho          varchar(30),
  porta_impressao           varchar(255)
);
