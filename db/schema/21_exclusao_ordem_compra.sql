-- Deleting a purchase order takes its items and their negotiated prices with it, and leaves
-- its monitoring requests on the property without the order; what happened to the order
-- afterwards (lots, receipts, settlements, advances, invoices, approval history) still
-- refuses the delete.
DO $$
DECLARE
  filha record;
BEGIN
  FOR filha IN
    SELECT c.conname, c.conrelid::regclass AS tabela, r.acao, r.tipo
      FROM pg_constraint c
      JOIN (VALUES ('zorve_pec.item_ordem_compra_gado'::regclass, 'CASCADE', 'c'),
                   ('zorve_pec.preco_originacao_item_oc'::regclass, 'CASCADE', 'c'),
                   ('zorve_pec.ordem_compra_monitoramento'::regclass, 'SET NULL', 'n')) AS r (tabela, acao, tipo)
        ON r.tabela = c.conrelid
     WHERE c.contype = 'f'
       AND c.confrelid = 'zorve_pec.ordem_compra_gado'::regclass
       AND c.confdeltype <> r.tipo
  LOOP
    EXECUTE format('ALTER TABLE %s DROP CONSTRAINT %I', filha.tabela, filha.conname);
    EXECUTE format('ALTER TABLE %s ADD CONSTRAINT %I FOREIGN KEY (id_ordem_compra_gado) '
                   'REFERENCES zorve_pec.ordem_compra_gado (id_ordem_compra_gado) ON DELETE %s',
                   filha.tabela, filha.conname, filha.acao);
  END LOOP;
END
$$;
