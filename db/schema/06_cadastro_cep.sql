-- Postal-code and taxpayer-registry lookups: the document manager of each company, the
-- cache of registry replies, the clients' registrations, the postal-code service settings.

-- The NF-e document manager of a company (address, port, document group, user, password;
-- the password encrypted).
CREATE TABLE IF NOT EXISTS zorve_nfe.parametros (
  codigo_empresa numeric(10) PRIMARY KEY REFERENCES zorve_fis.empresa (codigo_empresa),
  edoc_host      varchar(200),
  edoc_porta     numeric(5),
  edoc_grupo     varchar(60),
  edoc_usuario   varchar(60),
  edoc_senha     text
);
-- Secrets are kept in the secret store's encrypted form, longer than the value itself.
ALTER TABLE zorve_nfe.parametros ALTER COLUMN edoc_senha TYPE text;

-- Registry replies, kept one day; `data` is filled by the server (see packages).
CREATE TABLE IF NOT EXISTS zorve.cache_cadastro (
  cnpj varchar(20) NOT NULL,
  uf   varchar(2) NOT NULL,
  xml  varchar(4000) NOT NULL,
  data timestamp(0) NOT NULL DEFAULT localtimestamp(0)
);
CREATE INDEX IF NOT EXISTS cache_cadastro_cnpj_uf ON zorve.cache_cadastro (cnpj, uf);

-- Clients and their state registration; other columns are added by the windows that keep them.
CREATE TABLE IF NOT EXISTS zorve_fin.cliente (
  codigo_cliente numeric(10) PRIMARY KEY
);
ALTER TABLE zorve_fin.cliente ADD COLUMN IF NOT EXISTS cgc varchar(18);
ALTER TABLE zorve_fin.cliente ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);

-- The postal-code service: its host (scheme, host and port) and the authentication hash
-- it gives the company (a secret, encrypted).
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS ws_cep_host varchar(200);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS ws_cep_hash_aut text;
ALTER TABLE zorve.config_zorve ALTER COLUMN ws_cep_hash_aut TYPE text;
