-- ZORVE_PEC.PKG_NOTA_FISCAL_PRODUTOR.CONCATENA_NOTA_PRODUTOR: the numbers of the producer
-- invoices received for an order, in order.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_nota_fiscal_produtor_concatena_nota_produtor(p_id_ordem_compra_gado numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(CAST(n.numero_nota AS varchar), ', ' ORDER BY n.numero_nota) AS varchar)
    FROM zorve_pec.nota_fiscal_produtor n
   WHERE n.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;
