-- ZORVE_FIN: payables, banks and cash.

-- A user's release of a payable title's due date that falls short of the minimum term.
CREATE TABLE IF NOT EXISTS zorve_fin.liberacao_vencimento_pagar (
  codigo_empresa    numeric(10) NOT NULL,
  codigo_fornecedor numeric(10) NOT NULL,
  numero_titulo     varchar(20) NOT NULL,
  usuario_liberado  varchar(128) NOT NULL,
  data_vencimento   timestamp(0) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_fornecedor, numero_titulo, usuario_liberado, data_vencimento)
);

-- Cities and postal codes: addresses of properties, companies and registry lookups.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_cidade;
CREATE TABLE IF NOT EXISTS zorve_fin.cidade (
  id_cidade             numeric(10) PRIMARY KEY,
  codigo                numeric(10) NOT NULL UNIQUE,
  descricao             varchar(100) NOT NULL,
  uf                    varchar(2) NOT NULL,
  codigo_municipio_ibge numeric(10)
);
CREATE INDEX IF NOT EXISTS cidade_uf_descricao ON zorve_fin.cidade (uf, descricao);
CREATE INDEX IF NOT EXISTS cidade_ibge ON zorve_fin.cidade (codigo_municipio_ibge, uf);

CREATE TABLE IF NOT EXISTS zorve_fin.cep (
  cep           varchar(9) PRIMARY KEY,
  logradouro    varchar(200),
  codigo_cidade numeric(10) REFERENCES zorve_fin.cidade (codigo),
  bairro        varchar(100)
);
