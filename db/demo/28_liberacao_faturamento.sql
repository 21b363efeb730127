-- Release for invoicing and the receipt-order link. Order 90028 (company 1, carcass weight)
-- has a closed lot whose release passes every check, its species' discount tables copied;
-- order 90029 (company 2, whose lot prices are checked against the day's quota paid in cash)
-- has a closed lot priced above the quota; order 3's pen C-40 is not allotted to a lot, so
-- its lots are refused; receipt order 90030 (a month ago) is linked by no order. Company 1's discount
-- tables cover species 1 and 2 and more (20_ordem_compra_detalhe.sql). The plant uses receipt
-- orders. Loading it again changes nothing.

UPDATE zorve.config_zorve SET utiliza_ordem_recebimento = 1;

DO $$
DECLARE
  v_hoje timestamp(0) := CAST(current_date AS timestamp(0));
BEGIN
  IF EXISTS (SELECT 1 FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 90028)
     OR NOT EXISTS (SELECT 1 FROM zorve_pec.classificacao_pesagem WHERE id_classificacao_pesagem = 90002) THEN
    RETURN;
  END IF;

  UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, validar_cota_metodo = 'F' WHERE codigo_empresa = 2;

  INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
         data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
         id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
         funrural_livre, valor_total, tipo_registro, tipo_procedencia, procedencia, valor_comissao)
  VALUES (90028, 1, 1, 'AP', v_hoje - interval '3 days', v_hoje - interval '3 days', v_hoje - interval '1 day', v_hoje,
          201, 103, 1003, 501, 'DEMO', 20, 1, 'P', 'C', 1, 0, 133200, 'C', NULL, NULL, 250),
         (90029, 2, 3, 'AP', v_hoje - interval '3 days', v_hoje - interval '3 days', v_hoje - interval '1 day', v_hoje,
          201, 103, 1003, 501, 'DEMO', 10, 1, 'P', 'C', 1, 0, 72600, 'C', NULL, NULL, 250),
         (90030, 1, 4, 'PE', v_hoje - interval '32 days', v_hoje - interval '32 days', v_hoje - interval '30 days',
          v_hoje - interval '30 days',
          201, 103, 1003, 501, 'DEMO', 20, 1, 'P', 'C', 1, 0, 0, 'R', 'C', NULL, NULL);
  INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
         quantidade, peso_medio, valor_arroba, id_raca, forma_pagamento, situacao)
  VALUES (90028, 90028, 1, 20, 18, 300, 1, 'VI', 'O'), (90029, 90029, 1, 10, 18, 330, 1, 'VI', 'O');
  INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado, porcentagem, data, forma_pagamento)
  VALUES (90029, 100, v_hoje, 'VI');

  INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio,
                                    data_fim, data_encerramento, usuario_encerramento, habilitado_ue, situacao)
  VALUES (90028, 90028, v_hoje, 20, 128, v_hoje + interval '6 hours', v_hoje + interval '7 hours',
          v_hoje + interval '8 hours', 'IMPLANTACAO', 0, 'A'),
         (90029, 90029, v_hoje, 1, 129, v_hoje + interval '6 hours', v_hoje + interval '7 hours',
          v_hoje + interval '8 hours', 'IMPLANTACAO', 0, 'A');
  -- The cattle received, penned into the lots.
  INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_recebimento, id_propriedade_rural,
                                          id_entidade_proprietario, quantidade)
  VALUES (90028, 90028, v_hoje - interval '14 hours', 1003, 103, 20), (90029, 90029, v_hoje - interval '14 hours', 1003, 103, 10);
  INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (90028, 90028, 1, 20), (90029, 90029, 1, 10);
  INSERT INTO zorve_pec.lote_abate_curral (id_lote_abate_curral, numero_curral, id_lote_abate, id_item_recebimento_gado,
                                           quantidade)
  VALUES (90028, 'C-50', 90028, 90028, 20), (90029, 'C-51', 90029, 90029, 10);
  INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
                                          id_tipificacao_gado, id_qualidade_carcaca, id_especie_gado_nota, especie_pauta,
                                          quantidade, quantidade_acerto, peso, peso_liquido, desconto_peso, desconto,
                                          percentual_aproveitamento, valor_unitario_original, valor_unitario,
                                          valor_desconto_funrural)
  VALUES (90028, 90028, 'M', 90002, 54, 24, 1, 1, 20, 20, 6660.000, 6660.000, 0, 0, 100, 300.00, 300.00, 0),
         (90029, 90029, 'M', 90002, 54, 24, 1, 1, 10, 10, 3300.000, 3300.000, 0, 0, 100, 330.00, 330.00, 0);

  -- The copies of company 1's tables of species 1, as the first item of the species made them.
  INSERT INTO zorve_pec.ordem_compra_tabela_desconto (id_tabela_desconto, id_ordem_compra_gado, percentual_desconto,
                                                      data_criacao, usuario_criacao)
  SELECT t.id_tabela_desconto, 90028, t.percentual_desconto, v_hoje - interval '3 days', 'IMPLANTACAO'
    FROM zorve_pec.tabela_desconto t
    JOIN zorve_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = t.id_classificacao_pesagem
   WHERE t.codigo_empresa = 1 AND c.id_especie_gado = 1
  ON CONFLICT DO NOTHING;

  -- Company 2's quota of the day: 305.00 cash, 315.00 term, in every producers' state.
  INSERT INTO zorve_pec.cota_compra_gado (id_cota_compra_gado, codigo_empresa, data) VALUES (90029, 2, v_hoje);
  INSERT INTO zorve_pec.item_cota_compra_gado (id_cota_compra_gado, id_especie_gado, uf, quantidade, preco_avista, preco_aprazo)
  SELECT 90029, 1, u.uf, 200, 305, 315 FROM (VALUES ('MS'), ('GO'), ('MT'), ('TO')) u (uf);
END
$$;
