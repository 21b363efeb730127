-- Species whose titles must have their value spread over cost lines to the centavo before
-- the record window lets them go.
ALTER TABLE zorve_fin.especie_titulo ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1) NOT NULL DEFAULT 0;
