-- Demo of the slaughter schedule: on 04/12/2026 line 2 slaughters orders 6 and 4 beside
-- line 1's lots, with the oxen and cows received of order 6 in pens; company 1's schedule of 05/12/2026
-- (line 2: orders 15 and 17) was taken by the outside system and no longer changes. Order 8
-- of 04/12/2026 has no lot yet: a lot can be added for it. Nothing is weighed on 06/12/2026,
-- whose three lots of line 2 (orders 22, 24, 23) can be moved. Loading it again changes
-- nothing.

INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, observacoes)
SELECT l.id, oc.id_ordem_compra_gado, oc.data_abate, l.sequencia, l.numero, l.observacoes
  FROM (VALUES (90101, 6, 1, 201, 'ABATER PRIMEIRO: ANIMAIS DE CONFINAMENTO'),
               (90102, 4, 2, 202, NULL),
               (90103, 15, 1, 203, NULL),
               (90104, 17, 2, 204, NULL),
               (90105, 22, 1, 205, NULL),
               (90106, 24, 2, 206, NULL),
               (90107, 23, 3, 207, NULL)) l(id, ordem, sequencia, numero, observacoes)
  JOIN zorve_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = l.ordem
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (90101, 6)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
VALUES (90101, 90101, 1, 23), (90102, 90101, 2, 11)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.lote_abate_curral (id_lote_abate_curral, numero_curral, id_lote_abate, id_item_recebimento_gado,
                                         quantidade, observacao)
VALUES (90101, '12', 90101, 90101, 23, 'BEBEDOURO COM VAZAMENTO'), (90102, '13', 90101, 90102, 11, NULL)
ON CONFLICT DO NOTHING;

INSERT INTO inac.historico_exportacao_escala (data_abate, codigo_empresa)
SELECT DISTINCT data_abate, codigo_empresa FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 15
ON CONFLICT DO NOTHING;
