-- Advances of cattle purchase orders: the commitments a buyer may give them and the lookups
-- of the unified chart of accounts.

-- Commitments of a company grouped by cost object, and the cost objects a staff member
-- answers for.
CREATE TABLE IF NOT EXISTS zorve_ger.grupo_empenho (
  id_grupo_empenho    numeric(10) PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  codigo_objeto_custo numeric(10) NOT NULL REFERENCES zorve_ger.objeto_custo (codigo_objeto_custo)
);
CREATE TABLE IF NOT EXISTS zorve_ger.empenho_conta (
  id_empenho_conta numeric(10) PRIMARY KEY,
  codigo_empenho   numeric(10) NOT NULL REFERENCES zorve_ger.empenho (codigo_empenho),
  id_grupo_empenho numeric(10) NOT NULL REFERENCES zorve_ger.grupo_empenho (id_grupo_empenho),
  codigo_empresa   numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa)
);
CREATE INDEX IF NOT EXISTS empenho_conta_empresa ON zorve_ger.empenho_conta (codigo_empresa, id_grupo_empenho);
CREATE TABLE IF NOT EXISTS zorve_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric(10) NOT NULL REFERENCES zorve_ger.objeto_custo (codigo_objeto_custo),
  codigo_funcionario  numeric(10) NOT NULL REFERENCES zorve_rh.funcionario (codigo_funcionario),
  PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);

-- The checks of an advance's commitment find its ledger accounts by number and their children.
CREATE INDEX IF NOT EXISTS conta_contabil_conta ON zorve_fis.conta_contabil (conta);
CREATE INDEX IF NOT EXISTS conta_contabil_conta_pai ON zorve_fis.conta_contabil (conta_pai);
-- The registry accounts of an entity by bank, branch and account.
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_conta
  ON zorve_fin.conta_corrente_entidade (id_entidade, codigo_banco, conta, agencia);
