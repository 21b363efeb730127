-- ZORVE_FIS: companies, accounts and tax.

CREATE TABLE IF NOT EXISTS zorve_fis.empresa (
  codigo_empresa numeric(10) PRIMARY KEY,
  razao_social   varchar(100) NOT NULL,
  nome_fantasia  varchar(60),
  cnpj           varchar(18),
  inscricao_estadual varchar(20),
  cidade         varchar(60),
  uf             varchar(2),
  logotipo       bytea,
  ativa          numeric(1) NOT NULL DEFAULT 1
);
