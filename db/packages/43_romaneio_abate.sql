-- ZORVE_PEC.PKG_REGISTRO_ABATE.GTA_LOTE_ABATE: the numbers of the animal transit documents
-- of a lot (of the order's receptions when p_todos is 1), in order.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_registro_abate_gta_lote_abate(p_id_ordem_compra_gado numeric,
                                                                        p_id_lote_abate numeric,
                                                                        p_todos numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(g.numero_gta, ', ' ORDER BY g.numero_gta) AS varchar)
    FROM zorve_pec.gta g
    JOIN zorve_pec.recebimento_gado r ON r.id_recebimento_gado = g.id_recebimento_gado
   WHERE r.id_ordem_compra_gado = p_id_ordem_compra_gado
     AND (g.id_lote_abate = p_id_lote_abate OR p_todos = 1)
$$;

-- ZORVE_PEC.PKG_PARAMETROS.ALIQUTA_FUNRURAL_PECUARISTA: the producer's Funrural rate (percent)
-- on an order; 0 when none was set.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_parametros_aliquta_funrural_pecuarista(p_id_ordem_compra_gado numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(oc.aliquota_funrural), 0)
    FROM zorve_pec.ordem_compra_gado oc
   WHERE oc.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;

-- ZORVE_PEC.PKG_PARAMETROS.VALOR_FUNDESA_CABECA: the Fundesa value per head of a species on an
-- order, by the order's company; 0 when none is set.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_parametros_valor_fundesa_cabeca(p_id_ordem_compra_gado numeric,
                                                                         p_id_especie_gado numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(f.valor_cabeca), 0)
    FROM zorve_pec.ordem_compra_gado oc
    JOIN zorve_pec.parametro_fundesa f ON f.codigo_empresa = oc.codigo_empresa
   WHERE oc.id_ordem_compra_gado = p_id_ordem_compra_gado
     AND f.id_especie_gado = p_id_especie_gado
$$;
