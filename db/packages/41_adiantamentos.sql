-- ZORVE_PEC.PKG_ADIANTAMENTO_COMPRA_GADO.VALOR_ADIANTAMENTO_ICMS: the order's ICMS not yet
-- advanced ("ICMS COMPRA" advances already made deducted), never below zero.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_adiantamento_compra_gado_valor_adiantamento_icms(p_id_ordem_compra_gado numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT greatest(coalesce(oc.valor_icms, 0)
                  - coalesce((SELECT sum(a.valor) FROM zorve_pec.adiantamento_compra_gado a
                               WHERE a.id_ordem_compra_gado = oc.id_ordem_compra_gado
                                 AND a.tipo = 'ICMS COMPRA'), 0), 0)
    FROM zorve_pec.ordem_compra_gado oc
   WHERE oc.id_ordem_compra_gado = p_id_ordem_compra_gado;
$$;
