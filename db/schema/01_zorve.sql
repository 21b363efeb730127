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
