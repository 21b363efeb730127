-- Turns the bench order of ordem_compra_detalhe_grande.sql into a live-weight order whose
-- 2,000 lot price lines all belong to its first lot, so that the lots page shows them all
-- in its price grid. Run after that script (which replaces the order again).
UPDATE zorve_pec.ordem_compra_gado SET peso_morto = 0 WHERE id_ordem_compra_gado = 6000001;
UPDATE zorve_pec.lote_abate_preco SET id_lote_abate = 6000001, tipo_peso = 'V'
 WHERE id_lote_abate BETWEEN 6000001 AND 6000020;
ANALYZE zorve_pec.ordem_compra_gado;
ANALYZE zorve_pec.lote_abate_preco;
