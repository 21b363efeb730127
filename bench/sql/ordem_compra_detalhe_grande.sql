-- Bench data for the purchase order record window: one carcass-weight order of company 1,
-- number 6,000,001, entered by the user BENCH, with 200 items, 20 slaughter lots (each with a
-- receipt item penned in it) and 2,000 lot price lines (100 per lot), plus payment forms,
-- advances, discount tables and monitoring requests like a busy order. Running the script
-- again replaces it. Needs the demo registers (db/demo). Its last statement returns the
-- order number (column id_ordem_compra_gado).
DO $$
DECLARE
  v_id numeric := 6000001;
  v_abate timestamp(0) := CAST(current_date AS timestamp(0)) - interval '2 days';
BEGIN
  DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN
    (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate IN
    (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate IN
    (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado IN
    (SELECT id_recebimento_gado FROM zorve_pec.recebimento_gado WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.recebimento_gado WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.ordem_compra_monitoramento WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.preco_originacao_item_oc WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = v_id AND usuario = 'BENCH';

  INSERT INTO zorve_pec.ordem_compra_gado (
    id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao, data_compra, data_emissao, data_embarque,
    data_abate, id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural, codigo_funcionario, usuario,
    valor_total, quantidade_caminhao, pesar_balanca, peso_morto, funrural_livre, aliquota_icms, reducao_icms,
    valor_icms, aliquota_funrural, valor_funrural, km_frete, valor_total_frete, total_pauta, cabeca,
    compra_transferencia, codigo_indice, tipo_frete, sequencial_transportadora, tipo_abate, participa_programa_bonus,
    desconsidera_despesa_acessoria, rastreado, id_destino_abate, prioridade_solicitacao, id_preco_originacao,
    negociacao_mercado_futuro, imprimir_etiqueta_couro, dias_prazo_negociado, observacao)
  VALUES (v_id, 1, 1, 'RE', v_abate - interval '6 days', v_abate - interval '6 days', v_abate - interval '1 day',
          v_abate, 202, 108, 1008, 501, 'BENCH', 0, 20, 1, 1, 0, 0, 0, 1, 1.5, 0, 180, 0, 0, 2000, 0, 1, 'C', 1, 'P',
          0, 0, 0, 1, 0, 1, 0, 0, 30, 'Ordem grande do banco de provas.');

  INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio,
                                                valor_arroba, valor_pauta, forma_pagamento, id_raca, situacao,
                                                aliquota_comissao)
  SELECT v_id, 1 + g % 4, 40, 17 + (g % 9) * 0.5, 290 + g % 23, 4850, CASE WHEN g % 3 = 0 THEN 'PR' ELSE 'VI' END,
         1 + g % 3, 'O', 1.5
    FROM generate_series(1, 200) g;
  UPDATE zorve_pec.ordem_compra_gado oc
     SET valor_total = i.valor
    FROM (SELECT round(sum(peso_medio * valor_arroba * quantidade), 2) AS valor
            FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = v_id) i
   WHERE oc.id_ordem_compra_gado = v_id;
  PERFORM zorve_pec.pkg_preco_originacao_carregar_precos_negociacao(v_id);

  INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado, codigo_forma_pagamento, porcentagem,
                                                      data, forma_pagamento, valor_parcela)
  SELECT v_id, 1 + g % 3, 25, v_abate + make_interval(days => 15 * g), CASE WHEN g = 0 THEN 'VI' ELSE 'PR' END, 0
    FROM generate_series(0, 3) g;
  INSERT INTO zorve_pec.adiantamento_compra_gado (id_ordem_compra_gado, data_pagamento, valor, tipo, favorecido,
                                                  codigo_banco, agencia, conta_corrente, deduz_acerto_final)
  SELECT v_id, v_abate - make_interval(days => g), 5000 + g * 250, 'COMPRA', 'BENCH FAVORECIDO ' || g, 1, '1234',
         '4567' || g, 1
    FROM generate_series(1, 10) g;
  INSERT INTO zorve_pec.ordem_compra_monitoramento (id_ordem_compra_gado, id_propriedade_rural, data, status,
                                                    situacao_solicitacao, descricao_solicitacao)
  SELECT v_id, 1008, v_abate - make_interval(days => g), 'Liberado', 2, 'Respondida'
    FROM generate_series(1, 5) g;

  DROP TABLE IF EXISTS bench_lote;
  CREATE TEMP TABLE bench_lote ON COMMIT DROP AS
  SELECT 6000000 + g AS id, g AS seq FROM generate_series(1, 20) g;
  INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio,
                                    data_fim, situacao)
  SELECT l.id, v_id, v_abate, l.seq, 8000 + l.seq, v_abate + interval '6 hours', v_abate + interval '9 hours', 'A'
    FROM bench_lote l;

  INSERT INTO zorve_pec.recebimento_gado (id_ordem_compra_gado, data_recebimento, id_propriedade_rural,
                                          id_entidade_proprietario, quantidade, numero, sequencial_transportadora, placa)
  VALUES (v_id, v_abate - interval '14 hours', 1008, 108, 2000, 99001, 1, 'BNC-0001');
  INSERT INTO zorve_pec.item_recebimento_gado (id_recebimento_gado, id_especie_gado, quantidade)
  SELECT r.id_recebimento_gado, 1 + l.seq % 4, 100
    FROM zorve_pec.recebimento_gado r CROSS JOIN bench_lote l
   WHERE r.id_ordem_compra_gado = v_id;
  INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
  SELECT 'B-' || l.seq, l.id, i.id_item_recebimento_gado, 100
    FROM bench_lote l
    JOIN LATERAL (SELECT i.id_item_recebimento_gado
                    FROM zorve_pec.item_recebimento_gado i
                    JOIN zorve_pec.recebimento_gado r ON r.id_recebimento_gado = i.id_recebimento_gado
                   WHERE r.id_ordem_compra_gado = v_id
                   ORDER BY i.id_item_recebimento_gado
                  OFFSET l.seq - 1 LIMIT 1) i ON TRUE;

  INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
                                          id_qualidade_carcaca, id_idade, id_especie_gado_nota, especie_pauta, rastreado,
                                          quantidade, quantidade_acerto, peso, peso_liquido, desconto_peso, desconto,
                                          percentual_aproveitamento, valor_unitario_original, valor_unitario,
                                          valor_desconto_funrural)
  SELECT l.id, 'M', 90001 + g % 6, CASE WHEN g % 17 = 0 THEN 55 ELSE 54 END, 24 + g % 3, 1 + g % 3, 1 + g % 4,
         1 + g % 4, g % 2, 1, 1, 250 + g % 40, 250 + g % 40, 0, 0, 100, 300 + g % 11, 300 + g % 11, 0
    FROM bench_lote l CROSS JOIN generate_series(1, 100) g;
END
$$;
ANALYZE zorve_pec.lote_abate;
ANALYZE zorve_pec.lote_abate_preco;
ANALYZE zorve_pec.item_ordem_compra_gado;
SELECT CAST(6000001 AS numeric) AS id_ordem_compra_gado;
