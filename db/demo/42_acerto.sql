-- Settlements of the demo: order 2's settlement 90001 gets its figures, and a closed
-- settlement 90002 of the same order is split over two payment forms, with the taxes of its
-- entry invoice and an ICMS statement. The settlement's commitments form group 1.

UPDATE zorve_ger.empenho SET codigo_grupo_empenho = 1
 WHERE codigo_empenho IN (1, 2, 3, 4, 6) AND codigo_grupo_empenho IS NULL;
UPDATE zorve.config_zorve SET grupo_empenho = coalesce(grupo_empenho, 1);

UPDATE zorve_pec.acerto a
   SET usuario = coalesce(a.usuario, 'IMPLANTACAO'),
       id_propriedade_rural = coalesce(a.id_propriedade_rural, oc.id_propriedade_rural),
       sequencial_nota_entrada = coalesce(a.sequencial_nota_entrada, 90003),
       valor_bruto = CASE WHEN a.valor_bruto = 0 THEN 174030.00 ELSE a.valor_bruto END,
       valor_liquido = CASE WHEN a.valor_liquido = 0 THEN 169936.47 ELSE a.valor_liquido END
  FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.id_ordem_compra_gado = a.id_ordem_compra_gado AND a.id_acerto = 90001;

INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, sequencial_nota_entrada,
                              valor_bruto, icms_origem, aliquota_funrural, valor_adiantamento, valor_funrural, valor_liquido,
                              valor_despesas, encerrado, situacao_acerto, cancelado, data_icms, cidade_icms, especie_icms,
                              serie_icms, documento_icms)
SELECT 90002, oc.id_ordem_compra_gado, current_date - 9, 'IMPLANTACAO', oc.id_propriedade_rural, 90003,
       174030.00, 20883.60, 1.5, 0, 2610.45, 171186.55, 0, 1, 'C', 0, current_date - 9, 'CAMPO GRANDE', 'NFP', '1',
       'NOTA DO PRODUTOR 118300 E GTA 44512'
  FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.id_ordem_compra_gado = 2
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,
                                              sequencial_especie_titulo, data, percentagem, valor, codigo_empenho,
                                              situacao_pagamento)
SELECT v.id, 90002, v.forma, 90001, current_date + v.dias, v.percentagem, v.valor, v.empenho, 'C'
  FROM (VALUES (90001, 1, 0, 50.00, 85593.28, 1), (90002, 2, 30, 50.00, 85593.27, 2))
       AS v (id, forma, dias, percentagem, valor, empenho)
 WHERE EXISTS (SELECT 1 FROM zorve_pec.acerto WHERE id_acerto = 90002)
ON CONFLICT DO NOTHING;

-- Order 2's producer invoice belongs to its lot.
UPDATE zorve_pec.nota_fiscal_produtor n SET id_lote_abate = 90003
 WHERE n.id_ordem_compra_gado = 2 AND n.id_lote_abate IS NULL
   AND EXISTS (SELECT 1 FROM zorve_pec.lote_abate l WHERE l.id_lote_abate = 90003 AND l.id_ordem_compra_gado = 2);
