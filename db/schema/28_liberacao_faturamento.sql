-- Receipt orders: an order row of type "R" names where its cattle come from, either an owner
-- ("C": the owner's name) or a text of its own.
ALTER TABLE zorve_pec.ordem_compra_gado ADD COLUMN IF NOT EXISTS tipo_procedencia varchar(1);
ALTER TABLE zorve_pec.ordem_compra_gado ADD COLUMN IF NOT EXISTS procedencia varchar(100);
CREATE INDEX IF NOT EXISTS ordem_compra_gado_recebimento ON zorve_pec.ordem_compra_gado (id_ordem_recebimento);
