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

-- Inconsistencies of a failed accounting posting, recorded for the session whose posting
-- failed and cleared by it after they were shown: desks never see or clear each other's.
CREATE TABLE IF NOT EXISTS zorve_fis.inconsistencia_contabilizacao (
  id_inconsistencia bigserial PRIMARY KEY,
  codigo_empresa    numeric(10),
  data              timestamp(0),
  chave             varchar(100),
  especie           varchar(60),
  documento         varchar(60),
  descricao_erro    varchar(4000),
  session_pid       integer NOT NULL DEFAULT pg_backend_pid()
);
ALTER TABLE zorve_fis.inconsistencia_contabilizacao ENABLE ROW LEVEL SECURITY;
ALTER TABLE zorve_fis.inconsistencia_contabilizacao FORCE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS inconsistencia_contabilizacao_own ON zorve_fis.inconsistencia_contabilizacao;
CREATE POLICY inconsistencia_contabilizacao_own ON zorve_fis.inconsistencia_contabilizacao
  USING (session_pid = pg_backend_pid())
  WITH CHECK (session_pid = pg_backend_pid());
