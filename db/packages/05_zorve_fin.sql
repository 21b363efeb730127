-- ZORVE_FIN server routines: payables.

-- 1 when the due date of the title was released for the user, 0 otherwise
-- (ZORVE_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR). The release is for the day.
CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_pagar_liberacaovencimentopagar(
  p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo varchar,
  p_usuario_liberado varchar, p_data_vencimento timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1
             FROM zorve_fin.liberacao_vencimento_pagar l
            WHERE l.codigo_empresa = p_codigo_empresa
              AND l.codigo_fornecedor = p_codigo_fornecedor
              AND l.numero_titulo = p_numero_titulo
              AND l.usuario_liberado = upper(trim(p_usuario_liberado))
              AND CAST(l.data_vencimento AS date) = CAST(p_data_vencimento AS date))
         THEN 1 ELSE 0 END
$$;
