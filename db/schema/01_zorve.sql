-- ZORVE: the suite's base schema.

CREATE OR REPLACE VIEW zorve.dual AS SELECT CAST('X' AS varchar(1)) AS dummy;

-- Hand-over rows the host writes for a module it loads. Each session sees and deletes only
-- its own rows, so two desks never read each other's connection parameters.
CREATE TABLE IF NOT EXISTS zorve.zorve_session (
  name        varchar(100) NOT NULL,
  c_value     varchar(4000),
  n_value     numeric,
  session_pid integer NOT NULL DEFAULT pg_backend_pid()
);
CREATE INDEX IF NOT EXISTS zorve_session_pid ON zorve.zorve_session (session_pid);
ALTER TABLE zorve.zorve_session ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorve.zorve_session FORCE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS zorve_session_own ON zorve.zorve_session;
CREATE POLICY zorve_session_own ON zorve.zorve_session
  USING (session_pid = pg_backend_pid())
  WITH CHECK (session_pid = pg_backend_pid());

-- The suite's configuration: one row, read by column name.
CREATE TABLE IF NOT EXISTS zorve.config_zorve (
  id_config_zorve     numeric(10) PRIMARY KEY DEFAULT 1 CHECK (id_config_zorve = 1),
  ativa_log_auditoria numeric(1)
);
INSERT INTO zorve.config_zorve (id_config_zorve, ativa_log_auditoria) VALUES (1, 1)
  ON CONFLICT (id_config_zorve) DO NOTHING;
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS layout_romaneio_ordem_compra varchar(30);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS layout_pesagem_carcaca varchar(30);

-- Audit rows written by the windows while configuration ativa_log_auditoria is 0.
CREATE TABLE IF NOT EXISTS zorve.log_zorve (
  usuario    varchar(128),
  data       timestamp(0),
  form       varchar(100),
  action     varchar(30),
  observacao varchar(4000)
);

-- IN-list rows: a caller fills a key with values (one per row, in the column of the value's
-- type), runs a query that reads that key, then clears it. Each session sees and deletes
-- only its own rows, so two desks filling the same key never mix their lists.
CREATE TABLE IF NOT EXISTS zorve.clausula_in (
  chave       numeric(10) NOT NULL,
  numero      numeric,
  data        timestamp(0),
  caracter    varchar(4000),
  session_pid integer NOT NULL DEFAULT pg_backend_pid()
);
CREATE INDEX IF NOT EXISTS clausula_in_session_chave ON zorve.clausula_in (session_pid, chave);
ALTER TABLE zorve.clausula_in ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorve.clausula_in FORCE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS clausula_in_own ON zorve.clausula_in;
CREATE POLICY clausula_in_own ON zorve.clausula_in
  USING (session_pid = pg_backend_pid())
  WITH CHECK (session_pid = pg_backend_pid());

-- Database users by name and id. User names are kept upper-case throughout the suite.
CREATE OR REPLACE VIEW zorve.all_users AS
  SELECT CAST(upper(rolname) AS varchar(128)) AS username,
         CAST(CAST(oid AS bigint) AS numeric(10)) AS user_id
    FROM pg_roles
   WHERE rolcanlogin;
