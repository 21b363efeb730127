-- The settlement statement in layout B: company 2 prints layout B, and its order 90031
-- (line 3, carcass weight, slaughtered eight days ago) is settled. 24 head were bought,
-- received and penned: lot 131 with 16 oxen, lot 132 with 8 cows; both lots are weighed,
-- priced and closed by one settlement (90031, 'C') with Funrural at 1.5 %, Fundesa of 1.00
-- a head and an advance of 3,000.00; lot 132 has a fetus weighing. Company 2 mails through
-- the same local sink as company 1. Loading it again changes nothing (a layout chosen later
-- stays).

UPDATE zorve_fis.empresa
   SET smtp = '127.0.0.1', porta = 2525, pop3 = 110, possui_conexao_segura_ssl = 0,
       e_mail_comprador = 'compras.to@frigorifico-demo.example', utiliza_autenticacao_servidor = 1
 WHERE codigo_empresa = 2 AND smtp IS NULL;

DO $$
DECLARE
  v_abate timestamp(0) := CAST(current_date AS timestamp(0)) - interval '8 days';
BEGIN
  IF EXISTS (SELECT 1 FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 90031)
     OR NOT EXISTS (SELECT 1 FROM zorve_pec.classificacao_pesagem WHERE id_classificacao_pesagem IN (90002, 90003, 90004)
                     HAVING count(*) = 3) THEN
    RETURN;
  END IF;

  UPDATE zorve_pec.parametros SET layout_acerto = 'B' WHERE codigo_empresa = 2;

  INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
         data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
         id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
         funrural_livre, valor_total, data_fechamento, usuario_fechamento, data_aprovacao, usuario_aprovacao)
  VALUES (90031, 2, 3, 'AC', v_abate - interval '6 days', v_abate - interval '6 days', v_abate - interval '1 day', v_abate,
          201, 103, 1003, 501, 'DEMO', 24, 1, 'P', 'C', 1, 0, 131120.00, v_abate - interval '5 days', 'DEMO',
          v_abate - interval '4 days', 'DEMO');
  INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
         quantidade, peso_medio, valor_arroba, id_raca, forma_pagamento, situacao)
  VALUES (90031, 90031, 1, 16, 20, 310, 1, 'PR', 'O'), (90032, 90031, 2, 8, 14, 285, 1, 'PR', 'O');
  INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data,
                                                      forma_pagamento, valor_parcela)
  VALUES (90031, 2, 100, v_abate + interval '30 days', 'PR', 131120.00);

  INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio,
                                    data_fim, data_encerramento, usuario_encerramento, habilitado_ue, situacao)
  VALUES (90031, 90031, v_abate, 1, 131, v_abate + interval '6 hours', v_abate + interval '8 hours',
          v_abate + interval '9 hours', 'DEMO', 0, 'A'),
         (90032, 90031, v_abate, 2, 132, v_abate + interval '6 hours', v_abate + interval '8 hours',
          v_abate + interval '9 hours', 'DEMO', 0, 'A');
  INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_recebimento, id_propriedade_rural,
                                          id_entidade_proprietario, quantidade)
  VALUES (90031, 90031, v_abate - interval '14 hours', 1003, 103, 24);
  INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (90031, 90031, 1, 16), (90032, 90031, 2, 8);
  INSERT INTO zorve_pec.lote_abate_curral (id_lote_abate_curral, numero_curral, id_lote_abate, id_item_recebimento_gado,
                                           quantidade)
  VALUES (90031, 'A-01', 90031, 90031, 16), (90032, 'A-02', 90032, 90032, 8);

  -- The carcasses: 16 oxen of 300 kg, 6 heavy cows of 220 kg and 2 light ones of 190 kg.
  INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, sequencia, peso, id_especie_gado, carcaca1,
                                         carcaca2, peso1, peso2, id_classificacao_pesagem, id_qualidade_carcaca,
                                         id_tipificacao_gado, origem, modificado, liberado_entrada)
  SELECT 90400 + g, CASE WHEN g <= 16 THEN 90031 ELSE 90032 END, g, c.peso, CASE WHEN g <= 16 THEN 1 ELSE 2 END,
         2 * g - 1, 2 * g, c.peso / 2, c.peso / 2, c.classe, 24, 54, 'M', 0, 1
    FROM generate_series(1, 24) g
   CROSS JOIN LATERAL (SELECT CASE WHEN g <= 16 THEN 300 WHEN g <= 22 THEN 220 ELSE 190 END AS peso,
                              CASE WHEN g <= 16 THEN 90002 WHEN g <= 22 THEN 90004 ELSE 90003 END AS classe) c;

  -- Price lines: 4,800 kg of oxen at 310.00 the arroba (99,200.00), 1,320 kg of heavy cows at
  -- 285.00 (25,080.00) and 380 kg of light cows at 270.00 (6,840.00).
  INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
                                          id_tipificacao_gado, id_qualidade_carcaca, id_idade, id_especie_gado_nota,
                                          especie_pauta, quantidade, quantidade_acerto, peso, peso_liquido, desconto_peso,
                                          desconto, percentual_aproveitamento, valor_unitario_original, valor_unitario,
                                          valor_desconto_funrural)
  VALUES (90031, 90031, 'M', 90002, 54, 24, 2, 1, 1, 16, 16, 4800.000, 4800.000, 0, 0, 100, 310.00, 310.00, 0),
         (90032, 90032, 'M', 90004, 54, 24, 3, 2, 2, 6, 6, 1320.000, 1320.000, 0, 0, 100, 285.00, 285.00, 0),
         (90033, 90032, 'M', 90003, 54, 25, 3, 2, 2, 2, 2, 380.000, 380.000, 0, 0, 100, 270.00, 270.00, 0);

  -- One closed settlement of both lots: gross 131,120.00, Funrural 1.5 % (1,966.80), Fundesa
  -- 24 x 1.00, advance 3,000.00.
  INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, valor_bruto,
                                icms_origem, aliquota_funrural, valor_adiantamento, valor_funrural, valor_liquido,
                                valor_despesas, encerrado, situacao_acerto, cancelado, valor_fundesa_cabeca,
                                data_vencimento)
  VALUES (90031, 90031, v_abate + interval '1 day', 'DEMO', 1003, 131120.00, 0, 1.5, 3000.00, 1966.80, 126129.20, 0, 1,
          'C', 0, 1.00, v_abate + interval '30 days');
  INSERT INTO zorve_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (90031, 90031), (90031, 90032);

  INSERT INTO zorve_pec.pesagem_feto (id_pesagem_feto, id_lote_abate, sequencia_abate, peso_bruto, tara, peso, estornado)
  VALUES (90031, 90032, 20, 11.80, 0.60, 11.20, 0);
END
$$;
