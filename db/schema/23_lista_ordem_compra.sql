-- The acceptance terms a company prints on its purchase orders.
ALTER TABLE zorve_pec.parametro_ordem_compra_gado ADD COLUMN IF NOT EXISTS termo_de_aceite text;
