-- Carcass weighings of a lot: their generation, reclassification and the lot's dead animals.

-- Reference rows every plant has: the plain typification and quality that generated
-- weighings carry.
INSERT INTO zorve_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla) VALUES (54, 'NORMAL', 'N')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (24, 'NORMAL')
ON CONFLICT DO NOTHING;

ALTER TABLE zorve_pec.tipificacao_gado ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1;

-- Animals of the lot that died in travel and in sequestration, as the slaughter floor counted them.
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS qtde_mortos_viagem numeric(6);
ALTER TABLE zorve_pec.lote_abate ADD COLUMN IF NOT EXISTS qtde_mortos_sequestro numeric(6);
-- Animals of a pen found dead on arrival.
ALTER TABLE zorve_pec.lote_abate_curral ADD COLUMN IF NOT EXISTS quantidade_morto numeric(6) NOT NULL DEFAULT 0;

-- The slaughter record repeats the species, typification and quality of its weighing.
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_especie numeric(10) REFERENCES zorve_pec.especie_gado (id_especie_gado);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_tipificacao numeric(10) REFERENCES zorve_pec.tipificacao_gado (id_tipificacao_gado);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_tipificacao_b numeric(10) REFERENCES zorve_pec.tipificacao_gado (id_tipificacao_gado);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_qualidade numeric(10) REFERENCES zorve_pec.qualidade_carcaca (id_qualidade_carcaca);
ALTER TABLE zorve_pec.registro_abate ADD COLUMN IF NOT EXISTS id_qualidade_b numeric(10) REFERENCES zorve_pec.qualidade_carcaca (id_qualidade_carcaca);

-- A carcass's own weight discount (percent), which the slaughter romaneio takes off its weights.
ALTER TABLE zorve_pec.carcaca_pesagem ADD COLUMN IF NOT EXISTS percentual_desconto_peso numeric(7,4);
