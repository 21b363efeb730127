-- Demo of the payment plans and the cash availability: the payment forms of cash, 21, 28,
-- 30, 45 and 60 days, a title species more, the shortest terms of company 1 by commitment
-- (term purchases 21 days, transfers 28) and of company 2 (14 days), two holidays, 60
-- days of daily purchase authority for company 1 from five days ago (every seventh day short
-- of cash), the authority switched on for company 1, and the instalments of its pending
-- orders valued against that cash, so some of them show "Excedido" in red. Loading it
-- again changes nothing.

INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo)
VALUES (4, '21 DIAS', 21, 'PR'), (5, '28 DIAS', 28, 'PR'), (6, '45 DIAS', 45, 'PR')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (90003, 'BL', 'BOLETO BANCÁRIO')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_fin.parametros (id_parametro, codigo_empresa, dias_minimo_vencimento)
VALUES (90001, 1, NULL), (90002, 2, 14)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento)
VALUES (90001, 2, 21), (90001, 3, 28)
ON CONFLICT DO NOTHING;

INSERT INTO zorve.feriado (codigo_empresa, data, descricao)
VALUES (1, make_date(CAST(extract(year FROM current_date) AS int), 12, 25), 'NATAL'),
       (1, make_date(CAST(extract(year FROM current_date) AS int) + 1, 1, 1), 'CONFRATERNIZAÇÃO UNIVERSAL')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, valor_alcada, caixa_previsto, valor_comprado,
                                            valor_faturado, realizado, caixa_disponivel)
SELECT 1, d.data, 500000, d.previsto, d.comprado, d.faturado, d.realizado, d.previsto - d.comprado - d.faturado
  FROM (SELECT current_date + n AS data,
               CASE WHEN n % 7 = 3 THEN 60000 ELSE 300000 END AS previsto,
               CASE WHEN n % 7 = 3 THEN 35000 ELSE 40000 + 1500 * (n % 5) END AS comprado,
               CASE WHEN n % 7 = 3 THEN 10000 ELSE 20000 END AS faturado,
               CASE WHEN n < 0 THEN 15000 END AS realizado
          FROM generate_series(-5, 54) n) d
ON CONFLICT (codigo_empresa, data) DO UPDATE
   SET caixa_previsto = excluded.caixa_previsto, valor_comprado = excluded.valor_comprado,
       valor_faturado = excluded.valor_faturado, realizado = excluded.realizado,
       caixa_disponivel = excluded.caixa_disponivel;

UPDATE zorve_pec.parametros SET ativa_alcada_compra = 1 WHERE codigo_empresa = 1;

UPDATE zorve_pec.forma_pagamento_ordem_compra f
   SET valor_parcela = round(f.porcentagem * oc.valor_total / 100, 2),
       caixa_disponivel = coalesce((SELECT a.caixa_disponivel FROM zorve_pec.alcada_compra_diaria a
                                     WHERE a.codigo_empresa = oc.codigo_empresa AND a.data = date_trunc('day', f.data)), 0)
  FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.id_ordem_compra_gado = f.id_ordem_compra_gado
   AND oc.codigo_empresa = 1 AND oc.situacao = 'PE';
