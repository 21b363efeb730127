-- Order items: the price checks of company 1 against the prices negotiated per order, the
-- daily slaughter quotas of the coming weeks with a price release, and stored items in
-- every price situation. Loading it again changes nothing.

-- Company 1 classifies each item's price against the order's negotiated prices (informative
-- quota method, should the company switch to daily quotas).
UPDATE zorve_pec.parametro_ordem_compra_gado
   SET validar_cota_oc = 2, validar_cota_metodo = 'I'
 WHERE codigo_empresa = 1 AND validar_cota_oc = 0;

-- The negotiated prices of the pending orders: the table value of each species of the order's
-- price table, negotiated a little above it.
INSERT INTO zorve_pec.preco_originacao_item_oc (id_ordem_compra_gado, id_preco_originacao_item, valor_tabela, valor_negociado)
SELECT oc.id_ordem_compra_gado, i.id_preco_originacao_item, i.valor_base, i.valor_base + 2
  FROM zorve_pec.ordem_compra_gado oc
  JOIN zorve_pec.preco_originacao_item i ON i.id_preco_originacao = oc.id_preco_originacao
 WHERE oc.situacao = 'PE' AND oc.codigo_empresa = 1
ON CONFLICT (id_ordem_compra_gado, id_preco_originacao_item) DO NOTHING;

-- Daily quotas of company 1 from ten days ago to three weeks ahead: cash and term prices per
-- species in the producers' states.
INSERT INTO zorve_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa, data)
SELECT 90100 + d, 1, CAST(current_date AS timestamp(0)) + make_interval(days => d)
  FROM generate_series(-10, 21) d
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.item_cota_compra_gado (id_cota_compra_gado, id_especie_gado, uf, quantidade, preco_avista, preco_aprazo)
SELECT c.id_cota_compra_gado, e.id_especie_gado, u.uf, 400, 300 + e.id_especie_gado * 2, 310 + e.id_especie_gado * 2
  FROM zorve_pec.cota_compra_gado c
 CROSS JOIN zorve_pec.especie_gado e
 CROSS JOIN (VALUES ('MS'), ('GO'), ('MT'), ('TO')) u (uf)
 WHERE c.id_cota_compra_gado BETWEEN 90090 AND 90121
   AND e.id_especie_gado <= 4
   AND NOT EXISTS (SELECT 1 FROM zorve_pec.item_cota_compra_gado x
                    WHERE x.id_cota_compra_gado = c.id_cota_compra_gado AND x.id_especie_gado = e.id_especie_gado
                      AND x.uf = u.uf);

-- A cash price release above the quota for the bulls of the first pending order.
INSERT INTO zorve_pec.liberacao_cota (id_liberacao_cota, codigo_empresa, id_ordem_compra_gado, id_especie_gado, forma_pagamento,
                                      data_vencimento, valor_arroba_liberado, usuario, data)
SELECT 90001, 1, oc.id_ordem_compra_gado, 1, 'VI', oc.data_abate, 320, 'IMPLANTACAO', oc.data_compra
  FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.situacao = 'PE' AND oc.codigo_empresa = 1
 ORDER BY oc.id_ordem_compra_gado
 LIMIT 1
ON CONFLICT DO NOTHING;

-- Stored items in every price situation, on the orders that are not pending (a pending order
-- takes its situations from the checks as items are added).
UPDATE zorve_pec.item_ordem_compra_gado i
   SET situacao = (ARRAY['O', 'L', 'A', 'PO', 'DM', 'AM'])[1 + CAST(i.id_item_ordem_compra_gado AS integer) % 6],
       id_raca = COALESCE(i.id_raca, 1 + CAST(i.id_item_ordem_compra_gado AS integer) % 3)
  FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.id_ordem_compra_gado = i.id_ordem_compra_gado
   AND oc.situacao <> 'PE'
   AND i.situacao IS NULL;
