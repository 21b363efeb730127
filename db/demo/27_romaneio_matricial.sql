-- Demo of the dot-matrix packing list: the plant prints its romaneios in the standard
-- layout with the pieces count (variant C). Lot 90003 of order 2 is weighed: 44 oxen and
-- 26 cows, each weighing with its slaughter record, one ox condemned to the rendering plant,
-- and one cow of the lot slaughtered sanitarily. Loading it again changes nothing.

UPDATE zorve.config_zorve SET layout_pesagem_carcaca = 'LAYOUT_C' WHERE layout_pesagem_carcaca IS NULL;

INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, sequencia, peso, id_especie_gado, carcaca1,
                                       carcaca2, peso1, peso2, id_classificacao_pesagem, id_qualidade_carcaca,
                                       id_tipificacao_gado, origem, modificado, liberado_entrada)
SELECT 90300 + g, 90003, g, p.peso1 + p.peso2, p.especie, 2 * g - 1, 2 * g, p.peso1, p.peso2,
       CASE WHEN p.especie = 1 THEN CASE WHEN p.peso1 + p.peso2 < 270 THEN 90001 ELSE 90002 END
            ELSE CASE WHEN p.peso1 + p.peso2 < 200 THEN 90003 ELSE 90004 END END,
       CASE WHEN g % 9 = 0 THEN 25 ELSE 24 END, CASE WHEN g = 17 THEN 57 ELSE 54 END, 'B', 0, 1
  FROM generate_series(1, 70) g
 CROSS JOIN LATERAL (SELECT CASE WHEN g <= 44 THEN 1 ELSE 2 END AS especie,
                            CASE WHEN g <= 44 THEN 128 + (g * 7) % 23 ELSE 98 + (g * 5) % 19 END + 0.5 * (g % 2) AS peso1,
                            CASE WHEN g <= 44 THEN 127 + (g * 3) % 21 ELSE 97 + (g * 11) % 17 END AS peso2) p
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.registro_abate (id_registro_abate, id_lote_abate, data_abate, id_carcaca_pesagem, sequencia_abate, id_especie,
                                      id_tipificacao, id_qualidade)
SELECT 90300 + g, 90003, la.data, 90300 + g, g, cp.id_especie_gado, cp.id_tipificacao_gado, cp.id_qualidade_carcaca
  FROM generate_series(1, 70) g
  JOIN zorve_pec.carcaca_pesagem cp ON cp.id_carcaca_pesagem = 90300 + g
  JOIN zorve_pec.lote_abate la ON la.id_lote_abate = 90003
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.abate_sanitario (id_abate_sanitario, id_lote_abate, id_especie_gado, id_tipificacao_gado,
                                       id_qualidade_carcaca, peso_medio)
VALUES (90002, 90003, 2, 56, 24, 190.0)
ON CONFLICT DO NOTHING;
