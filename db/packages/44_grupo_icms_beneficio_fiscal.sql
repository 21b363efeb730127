-- ZORVE_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.FORMULA_BENEFICIO: the formula that computes a
-- fiscal benefit in a state, of a sale ('N') or of a return ('D'); NULL when none is set.
CREATE OR REPLACE FUNCTION zorve_ven.pkg_grupo_icms_beneficiofiscal_formula_beneficio(p_beneficio_fiscal varchar,
                                                                                       p_uf varchar,
                                                                                       p_tipo varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT f.formula
    FROM zorve_ven.formula_beneficio_fiscal f
   WHERE f.beneficio_fiscal = p_beneficio_fiscal
     AND f.uf = p_uf
     AND f.tipo = coalesce(p_tipo, 'N')
$$;

CREATE OR REPLACE FUNCTION zorve_ven.pkg_grupo_icms_beneficiofiscal_formula_beneficio(p_beneficio_fiscal varchar,
                                                                                       p_uf varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT zorve_ven.pkg_grupo_icms_beneficiofiscal_formula_beneficio(p_beneficio_fiscal, p_uf, 'N')
$$;

-- ZORVE_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.PPL_VARIAVEIS_DADOS_INF_EFD: the variables an EFD
-- observation of each benefit may hold, with what each one stands for.
CREATE OR REPLACE FUNCTION zorve_ven.pkg_grupo_icms_beneficiofiscal_ppl_variaveis_dados_inf_efd()
  RETURNS TABLE (campo varchar, significado varchar, beneficio_fiscal varchar)
LANGUAGE sql STABLE AS $$
  SELECT v.campo, v.significado, v.beneficio_fiscal
    FROM zorve_ven.variavel_beneficio_fiscal v
   ORDER BY v.beneficio_fiscal, v.campo
$$;
