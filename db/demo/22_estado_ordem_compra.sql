-- Demo of the order state operations: the pending, closed and approved orders of the demo
-- have payment forms of 100 % (the orders that have none are given one), so they close and
-- approve; the first pending order of line 1 has an item priced above the margin, so its
-- close asks for a justification; the second is a futures-market order; the first approved
-- order of line 1 has a cattle receipt, which blocks its cancel and its modification.
-- Loading it again changes nothing.

INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
                                                    codigo_forma_pagamento, porcentagem, data,
                                                    sequencial_especie_titulo, forma_pagamento, valor_parcela,
                                                    caixa_disponivel)
SELECT 970000 + oc.id_ordem_compra_gado, oc.id_ordem_compra_gado, 1, 100, oc.data_abate, 90001, 'VI',
       oc.valor_total, 250000
  FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.usuario = 'IMPLANTACAO' AND oc.situacao IN ('PE', 'FE', 'AP')
   AND NOT EXISTS (SELECT 1 FROM zorve_pec.forma_pagamento_ordem_compra f
                    WHERE f.id_ordem_compra_gado = oc.id_ordem_compra_gado)
ON CONFLICT DO NOTHING;

UPDATE zorve_pec.item_ordem_compra_gado
   SET situacao = 'AM'
 WHERE id_item_ordem_compra_gado = (
       SELECT min(i.id_item_ordem_compra_gado)
         FROM zorve_pec.item_ordem_compra_gado i
        WHERE i.id_ordem_compra_gado = (SELECT min(id_ordem_compra_gado) FROM zorve_pec.ordem_compra_gado
                                         WHERE usuario = 'IMPLANTACAO' AND id_linha_producao = 1 AND situacao = 'PE'));

UPDATE zorve_pec.ordem_compra_gado
   SET negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'P'
 WHERE id_ordem_compra_gado = (SELECT id_ordem_compra_gado FROM zorve_pec.ordem_compra_gado
                                WHERE usuario = 'IMPLANTACAO' AND id_linha_producao = 1 AND situacao = 'PE'
                                ORDER BY id_ordem_compra_gado OFFSET 1 LIMIT 1);

INSERT INTO zorve_pec.recebimento_gado (id_ordem_compra_gado, data_recebimento, id_propriedade_rural,
                                        id_entidade_proprietario)
SELECT oc.id_ordem_compra_gado, oc.data_abate, oc.id_propriedade_rural, oc.id_entidade_proprietario
  FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.id_ordem_compra_gado = (SELECT min(id_ordem_compra_gado) FROM zorve_pec.ordem_compra_gado
                                   WHERE usuario = 'IMPLANTACAO' AND id_linha_producao = 1 AND situacao = 'AP')
   AND NOT EXISTS (SELECT 1 FROM zorve_pec.recebimento_gado r WHERE r.id_ordem_compra_gado = oc.id_ordem_compra_gado);
