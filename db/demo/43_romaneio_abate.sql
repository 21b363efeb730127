-- Demo of the slaughter romaneio by registration: lot 90003 of order 2 (weighed in the
-- dot-matrix demo) gets its farm and plant-scale weights, the sex, age and chamber of each
-- head and a few quality occurrences, one of them discounting kilos. The plant prints its
-- romaneios in the standard layout; setting zorve.config_zorve.layout_romaneio_ordem_compra to
-- 'LAYOUT_N', 'LAYOUT_M' or 'LAYOUT_H' previews this lot in those layouts. Loading it again
-- changes nothing.

UPDATE zorve_pec.lote_abate
   SET peso_fazenda = 34600, desconto_quilos_lote = 200, balancao_bruto = 34250, balancao_liquido = 34150
 WHERE id_lote_abate = 90003 AND peso_fazenda IS NULL;

INSERT INTO zorve_mat.camara (id_camara, codigo_camara, descricao)
VALUES (1, 'C01', 'CÂMARA DE RESFRIAMENTO 1'), (2, 'C02', 'CÂMARA DE RESFRIAMENTO 2')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa, terceiros)
VALUES (9010, 'CÂMARAS FRIAS', 1, 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.endereco_almoxarifado (codigo_almoxarifado, endereco, id_camara)
VALUES (9010, 'C01-TRILHO', 1), (9010, 'C02-TRILHO', 2)
ON CONFLICT DO NOTHING;

-- Oxen hang in chamber 1 and cows in chamber 2; the age follows the sequence.
UPDATE zorve_pec.registro_abate r
   SET sexo = CASE WHEN r.id_especie = 1 THEN 'M' ELSE 'F' END,
       id_idade = 1 + r.sequencia_abate % 3,
       codigo_almoxarifado = 9010,
       endereco_almoxarifado = CASE WHEN r.id_especie = 1 THEN 'C01-TRILHO' ELSE 'C02-TRILHO' END
 WHERE r.id_lote_abate = 90003 AND r.sexo IS NULL;

INSERT INTO zorve_pec.tipo_ocorrencia_qualidade (id_tipo_ocorrencia_qualidade, descricao)
VALUES (1, 'HEMATOMA'), (2, 'CONTUSÃO')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.ocorrencia_qualidade (id_ocorrencia_qualidade, id_tipo_ocorrencia_qualidade, codigo, descricao,
                                            desconto_quilos)
VALUES (1, 1, 'HT01', 'HEMATOMA NO TRASEIRO', 4), (2, 2, 'CT01', 'CONTUSÃO LEVE', 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.registro_abate_ocorrencia (id_registro_abate_ocorrencia, id_registro_abate, id_ocorrencia_qualidade,
                                                 descricao, desconto_quilos)
VALUES (90301, 90305, 1, 'HEMATOMA NO TRASEIRO', 4), (90302, 90312, 1, 'HEMATOMA NO TRASEIRO', 4),
       (90303, 90350, 2, 'CONTUSÃO LEVE', 0)
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.parametro_fundesa (codigo_empresa, id_especie_gado, valor_cabeca)
VALUES (1, 1, 1.10), (1, 2, 1.10)
ON CONFLICT DO NOTHING;
