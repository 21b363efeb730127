-- ZORVE_PEC.PKG_LOTE_ABATE.NOTAS_FISCAIS: the numbers of the lot's producer invoices, in order.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_notas_fiscais(p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(CAST(n.numero_nota AS varchar), ', ' ORDER BY n.numero_nota) AS varchar)
    FROM zorve_pec.nota_fiscal_produtor n
   WHERE n.id_lote_abate = p_id_lote_abate
$$;
