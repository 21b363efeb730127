-- Demo of the carcass weighings: lot 90004 of order 3 is weighed, every weighing with its
-- slaughter record, one ox dead in travel (its pen counted it dead) and one dead in
-- sequestration typified as such; company 1 counts the dead animals before closing a lot.
-- Lot 90105 of order 22 has no weighing yet: the generator fills it. Loading it again
-- changes nothing.

INSERT INTO zorve_pec.registro_abate (id_registro_abate, id_lote_abate, data_abate, id_carcaca_pesagem, sequencia_abate)
SELECT 90100 + g, 90004, cp.data_abate, 90000 + g, g - 10
  FROM generate_series(12, 24) g
  JOIN (SELECT data_abate FROM zorve_pec.registro_abate WHERE id_registro_abate = 90001) cp ON true
ON CONFLICT DO NOTHING;
UPDATE zorve_pec.registro_abate ra
   SET id_especie = cp.id_especie_gado, id_tipificacao = cp.id_tipificacao_gado, id_qualidade = cp.id_qualidade_carcaca
  FROM zorve_pec.carcaca_pesagem cp
 WHERE cp.id_carcaca_pesagem = ra.id_carcaca_pesagem
   AND ra.id_lote_abate = 90004
   AND ra.id_especie IS NULL;

UPDATE zorve_pec.carcaca_pesagem SET id_tipificacao_gado = 57 WHERE id_carcaca_pesagem = 90015;
UPDATE zorve_pec.carcaca_pesagem SET id_tipificacao_gado = 56 WHERE id_carcaca_pesagem = 90018;
UPDATE zorve_pec.lote_abate_curral SET quantidade = 13, quantidade_morto = 1 WHERE id_lote_abate_curral = 90005;
UPDATE zorve_pec.parametros SET informar_animais_mortos = 1 WHERE codigo_empresa = 1;
