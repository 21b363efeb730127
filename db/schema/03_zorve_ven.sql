-- ZORVE_VEN: entities (producers, advisors, customers) and their relations.

CREATE SEQUENCE IF NOT EXISTS zorve_ven.seq_entidade;

CREATE TABLE IF NOT EXISTS zorve_ven.entidade (
  id_entidade     numeric(10) PRIMARY KEY DEFAULT nextval('zorve_ven.seq_entidade'),
  codigo_entidade numeric(10) NOT NULL UNIQUE,
  nome            varchar(100) NOT NULL,
  razao_social    varchar(100),
  tipo_pessoa     varchar(1) CHECK (tipo_pessoa IN ('F', 'J')),
  cpf_cnpj        varchar(18),
  cidade          varchar(60),
  uf              varchar(2),
  ativa           numeric(1) NOT NULL DEFAULT 1
);
