-- ZORVE_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS: 1 when other accounts hang under the account
-- (a synthetic account), 0 for an analytic one.
CREATE OR REPLACE FUNCTION zorve_fis.pkg_conta_contabil_possui_filhos(p_codigo_conta_contabil numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM zorve_fis.conta_contabil f
                            WHERE f.conta_pai = p_codigo_conta_contabil) THEN 1 ELSE 0 END;
$$;
