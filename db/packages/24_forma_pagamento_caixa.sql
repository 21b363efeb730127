-- The business-day calendar and the cash of the daily purchase authority.

-- ZORVE.DIAS_UTEIS: how many business days of the company lie from p_inicio to p_fim, both
-- days included: Monday to Friday, less the company's holidays.
CREATE OR REPLACE FUNCTION zorve.dias_uteis(p_codigo_empresa numeric, p_inicio timestamp, p_fim timestamp)
RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CAST(count(*) AS numeric)
    FROM generate_series(date_trunc('day', p_inicio), date_trunc('day', p_fim), interval '1 day') d
   WHERE extract(isodow FROM d) < 6
     AND NOT EXISTS (SELECT 1 FROM zorve.feriado f WHERE f.codigo_empresa = p_codigo_empresa AND f.data = d)
$$;

-- ZORVE_FIN.PKG_FINANCEIRO.DIA_UTIL: the company's business day for a date: the date itself
-- when it is one, else the next one.
CREATE OR REPLACE FUNCTION zorve_fin.pkg_financeiro_dia_util(p_codigo_empresa numeric, p_data timestamp) RETURNS timestamp
LANGUAGE sql STABLE AS $$
  SELECT CAST(min(d) AS timestamp(0))
    FROM generate_series(date_trunc('day', p_data), date_trunc('day', p_data) + interval '60 days', interval '1 day') d
   WHERE zorve.dias_uteis(p_codigo_empresa, d, d) = 1
$$;
