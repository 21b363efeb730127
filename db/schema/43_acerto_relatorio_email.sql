-- The settlement statement and its e-mail: the notification queue a server-side sender
-- delivers, its text templates and processes; the fetus weighings, Fundesa and the producer's
-- personal e-mails the statement prints.

CREATE TABLE IF NOT EXISTS zorve.auto_texto (
  id_auto_texto numeric(10) PRIMARY KEY,
  nome          varchar(100) NOT NULL,
  assunto       varchar(200),
  mensagem      text
);

CREATE TABLE IF NOT EXISTS zorve.processo_notificacao (
  id_processo_notificacao numeric(10) PRIMARY KEY,
  nome                    varchar(100) NOT NULL,
  remetente_default       varchar(200),
  id_auto_texto           numeric(10) REFERENCES zorve.auto_texto (id_auto_texto)
);

CREATE SEQUENCE IF NOT EXISTS zorve.sq_notificacao;
CREATE TABLE IF NOT EXISTS zorve.notificacao (
  id_notificacao          numeric(10) PRIMARY KEY,
  id_processo_notificacao numeric(10) REFERENCES zorve.processo_notificacao (id_processo_notificacao),
  data_criacao            timestamp(0) NOT NULL,
  usuario_criacao         varchar(128) NOT NULL,
  tipo                    varchar(1) NOT NULL,          -- 'E' e-mail
  remetente               varchar(200),
  destinatario            varchar(1000),                -- addresses separated by ';'
  assunto                 varchar(200),
  mensagem                text,
  enviado                 numeric(1) NOT NULL DEFAULT 0,
  data_envio              timestamp(0),
  tabela                  varchar(60),
  chave                   numeric(10),
  codigo_empresa          numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa)
);
CREATE INDEX IF NOT EXISTS notificacao_pendente ON zorve.notificacao (tipo, enviado);

CREATE SEQUENCE IF NOT EXISTS zorve.sq_notificacao_anexo;
CREATE TABLE IF NOT EXISTS zorve.notificacao_anexo (
  id_notificacao_anexo numeric(10) PRIMARY KEY,
  id_notificacao       numeric(10) NOT NULL REFERENCES zorve.notificacao (id_notificacao),
  anexo                bytea NOT NULL,
  nome_arquivo         varchar(200) NOT NULL
);
CREATE INDEX IF NOT EXISTS notificacao_anexo_notificacao ON zorve.notificacao_anexo (id_notificacao);

-- Fetus weighings of a slaughter lot; a reversed weighing has estornado 1.
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_pesagem_feto;
CREATE TABLE IF NOT EXISTS zorve_pec.pesagem_feto (
  id_pesagem_feto numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_pesagem_feto'),
  id_lote_abate   numeric(10) NOT NULL REFERENCES zorve_pec.lote_abate (id_lote_abate),
  sequencia_abate numeric(10),
  peso_bruto      numeric(15,3) NOT NULL DEFAULT 0,
  tara            numeric(15,3) NOT NULL DEFAULT 0,
  peso            numeric(15,3) NOT NULL DEFAULT 0,
  estornado       numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS pesagem_feto_lote ON zorve_pec.pesagem_feto (id_lote_abate);

-- Fundesa charged per head by a settlement; the TFSA discount of an entry invoice.
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS valor_fundesa_cabeca numeric(15,4) NOT NULL DEFAULT 0;
ALTER TABLE zorve_mat.nota_entrada ADD COLUMN IF NOT EXISTS desconto_tfsa numeric(15,2) NOT NULL DEFAULT 0;

-- The producer's further e-mail addresses; tipo 'PE' personal.
CREATE TABLE IF NOT EXISTS zorve_ven.entidade_email (
  id_entidade numeric(10) NOT NULL REFERENCES zorve_ven.entidade (id_entidade),
  e_mail      varchar(100) NOT NULL,
  tipo        varchar(2) NOT NULL,
  PRIMARY KEY (id_entidade, e_mail)
);
