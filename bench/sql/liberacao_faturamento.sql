-- Bench data for the release for invoicing: one carcass-weight order of company 1, number
-- 6,100,001, entered by the user BENCH, approved, with one lot closed at slaughter holding
-- 2,000 complete lot price lines (classes 90001-90006, the normal typification, quality 24),
-- the order's copies of every company table, one cash payment form, and prices at the day's
-- quota, and its cattle penned in the lot. Running the script again replaces it. Needs the demo registers (db/demo).
DO $$
DECLARE
  v_id numeric := 6100001;
  v_abate timestamp(0) := CAST(current_date AS timestamp(0));
BEGIN
  -- Both bench orders of the romaneio and the release use this order number: each clears the
  -- other's lots too.
  DELETE FROM zorve_pec.abate_sanitario WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = v_id;
  DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate = v_id;
  DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado = v_id;
  DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = v_id;
  DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.ordem_compra_tabela_desconto WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = v_id AND usuario = 'BENCH';

  INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
         data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
         id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
         funrural_livre, valor_total)
  VALUES (v_id, 1, 1, 'AP', v_abate - interval '3 days', v_abate - interval '3 days', v_abate - interval '1 day', v_abate,
          202, 108, 1008, 501, 'BENCH', 2000, 1, 'P', 'C', 1, 0, 0);
  INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba,
                                                id_raca, forma_pagamento, situacao)
  SELECT v_id, e.id_especie_gado, 100, 18, 300, 1, 'VI', 'O'
    FROM (SELECT DISTINCT id_especie_gado FROM zorve_pec.classificacao_pesagem
           WHERE id_classificacao_pesagem BETWEEN 90001 AND 90006) e;
  INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado, porcentagem, data, forma_pagamento)
  VALUES (v_id, 100, v_abate, 'VI');
  INSERT INTO zorve_pec.ordem_compra_tabela_desconto (id_tabela_desconto, id_ordem_compra_gado, percentual_desconto,
                                                      data_criacao, usuario_criacao)
  SELECT id_tabela_desconto, v_id, percentual_desconto, v_abate, 'BENCH'
    FROM zorve_pec.tabela_desconto WHERE codigo_empresa = 1;
  INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio,
                                    data_fim, data_encerramento, usuario_encerramento, situacao)
  VALUES (v_id, v_id, v_abate, 1, 9001, v_abate + interval '6 hours', v_abate + interval '9 hours',
          v_abate + interval '10 hours', 'BENCH', 'A');
  INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_recebimento, quantidade)
  VALUES (v_id, v_id, v_abate - interval '14 hours', 2000);
  INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (v_id, v_id, 1, 2000);
  INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
  VALUES ('B-1', v_id, v_id, 2000);
  INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
                                          id_qualidade_carcaca, id_especie_gado_nota, especie_pauta, quantidade,
                                          quantidade_acerto, peso, peso_liquido, desconto_peso, desconto,
                                          percentual_aproveitamento, valor_unitario_original, valor_unitario,
                                          valor_desconto_funrural)
  SELECT v_id, 'M', c.id_classificacao_pesagem, 54, 24, c.id_especie_gado, c.id_especie_gado, 1, 1, 250 + g % 40,
         250 + g % 40, 0, 0, 100, 300, 300, 0
    FROM generate_series(1, 2000) g
    JOIN zorve_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = 90001 + g % 6;
END
$$;
ANALYZE zorve_pec.lote_abate_preco;
