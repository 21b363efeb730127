-- ZORVE_PEC.PKG_NOTA_FISCAL_PRODUTOR.CONCATENA_NOTA_PRODUTOR: the producer's invoices of a
-- purchase order as one text, number and series, in number order, separated by ", "
-- (NULL when the order has none).
CREATE OR REPLACE FUNCTION zorve_pec.pkg_nota_fiscal_produtor_concatena_nota_produtor(p_id_ordem_compra_gado numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(concat(CAST(n.numero_nota AS text), CASE WHEN n.serie IS NULL THEN '' ELSE '-' || n.serie END),
                         ', ' ORDER BY n.numero_nota, n.serie) AS varchar)
    FROM zorve_pec.nota_fiscal_produtor n
   WHERE n.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
