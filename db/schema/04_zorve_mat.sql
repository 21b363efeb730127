-- ZORVE_MAT: materials, suppliers and the outside service integrations.

-- One row per outside API; an API without url is not configured.
CREATE TABLE IF NOT EXISTS zorve_mat.integracao_api (
  id_integracao_api numeric(10) PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  url               varchar(500),
  usuario           varchar(100),
  senha             text,
  dominio           varchar(100)
);
-- The password is kept in the secret store's encrypted form, longer than the value itself.
ALTER TABLE zorve_mat.integracao_api ALTER COLUMN senha TYPE text;

-- One row per resource (operation) of an API; stored_procedure is its path on a REST API.
CREATE TABLE IF NOT EXISTS zorve_mat.integracao_recurso (
  id_integracao_recurso numeric(10) PRIMARY KEY,
  id_integracao_api     numeric(10) NOT NULL REFERENCES zorve_mat.integracao_api (id_integracao_api),
  nome_recurso          varchar(100) NOT NULL,
  stored_procedure      varchar(500)
);
CREATE INDEX IF NOT EXISTS integracao_recurso_api ON zorve_mat.integracao_recurso (id_integracao_api);
