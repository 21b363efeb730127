-- What is still open of a receivable title on a day (ZORVE_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO):
-- its value less what was received, 0 once settled on or before the day.
CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_receber_valor_aberto(
  p_sequencial_titulo_receber numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= p_data THEN 0
              ELSE greatest(t.valor - coalesce(t.valor_pago, 0), 0) END
    FROM zorve_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The purchase orders an invoice delivered (ZORVE_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA):
-- the cattle purchase orders of the invoice and of its settlement, separated by commas.
CREATE OR REPLACE FUNCTION zorve_mat.pkg_ordem_compra_entregue_concatena_ordem_compra(p_sequencial_nota_entrada numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT CAST(o.id AS varchar), ', ')
    FROM (SELECT n.id_ordem_compra_gado id FROM zorve_mat.nota_entrada n
           WHERE n.id_nota_entrada = p_sequencial_nota_entrada AND n.id_ordem_compra_gado IS NOT NULL
          UNION
          SELECT a.id_ordem_compra_gado FROM zorve_mat.nota_entrada n JOIN zorve_pec.acerto a ON a.id_acerto = n.id_acerto
           WHERE n.id_nota_entrada = p_sequencial_nota_entrada) o
$$;
