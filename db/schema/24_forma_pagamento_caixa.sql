-- Payment plans and the cash available for cattle purchases ------------------------------------

-- The business-day calendar of a company: Monday to Friday, but for its holidays.
CREATE TABLE IF NOT EXISTS zorve.feriado (
  codigo_empresa numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  data           timestamp(0) NOT NULL,
  descricao      varchar(60),
  PRIMARY KEY (codigo_empresa, data)
);

-- Financial parameters of a company: the shortest term a payable title may have, for every
-- commitment and for single commitments.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_parametros;
CREATE TABLE IF NOT EXISTS zorve_fin.parametros (
  id_parametro           numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_parametros'),
  codigo_empresa         numeric(10) NOT NULL UNIQUE REFERENCES zorve_fis.empresa (codigo_empresa),
  dias_minimo_vencimento numeric(5)
);
CREATE TABLE IF NOT EXISTS zorve_fin.parametros_empenho (
  id_parametro           numeric(10) NOT NULL REFERENCES zorve_fin.parametros (id_parametro) ON DELETE CASCADE,
  codigo_empenho         numeric(10) NOT NULL REFERENCES zorve_ger.empenho (codigo_empenho),
  dias_minimo_vencimento numeric(5),
  PRIMARY KEY (id_parametro, codigo_empenho)
);

-- The day's cash of the daily purchase authority: the forecast, what bought orders and
-- invoiced purchases will take on the day, what was realised, and what is left
-- (caixa_disponivel = caixa_previsto - valor_comprado - valor_faturado).
CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_alcada_compra_diaria;
ALTER TABLE zorve_pec.alcada_compra_diaria
  ADD COLUMN IF NOT EXISTS id_alcada_compra_diaria numeric(10) NOT NULL DEFAULT nextval('zorve_pec.sq_alcada_compra_diaria'),
  ADD COLUMN IF NOT EXISTS caixa_previsto numeric(15,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_comprado numeric(15,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_faturado numeric(15,2) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS realizado numeric(15,2);
CREATE UNIQUE INDEX IF NOT EXISTS alcada_compra_diaria_id ON zorve_pec.alcada_compra_diaria (id_alcada_compra_diaria);
