-- Bench data for the weighing packing list: order 6,100,001 of company 1 entered by the user
-- BENCH, its lot 6,100,101 with one pen of 2,000 heads, 2,000 carcass weighings (1,200 oxen
-- and 800 cows in their weight classes, some with a slaughter record, a few condemned) and
-- a sanitary slaughter. Running the script again replaces it. Needs the demo registers.
DO $$
DECLARE
  v_id numeric := 6100001;
  v_lote numeric := 6100101;
BEGIN
  -- Both bench orders of the romaneio and the release use this order number: each clears the
  -- other's lots too.
  DELETE FROM zorve_pec.abate_sanitario WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id);
  DELETE FROM zorve_pec.abate_sanitario WHERE id_lote_abate = v_lote;
  DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = v_lote;
  DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = v_lote;
  DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate = v_lote;
  DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.ordem_compra_tabela_desconto WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado = v_id;
  DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = v_id;
  DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = v_id AND usuario = 'BENCH';

  INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
         data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
         id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
         funrural_livre, id_destino_abate)
  VALUES (v_id, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
          'BENCH', 2000, 1, 'P', 'C', 1, 0, 1);
  INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) VALUES (v_id, 1, 2000);
  INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio,
         observacoes_acerto)
  VALUES (v_lote, v_id, current_date, 1, 1, current_date + interval '6 hours', 'Lote de bancada');
  INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_entidade_proprietario,
         id_propriedade_rural)
  VALUES (v_id, v_id, 103, 1003);
  INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (v_id, v_id, 1, 2000);
  INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
  VALUES ('B1', v_lote, v_id, 2000);
  INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1, carcaca2, peso1,
         peso2, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, origem)
  SELECT 6100000 + g, v_lote, CASE WHEN g <= 1200 THEN 1 ELSE 2 END, 2 * g - 1, 2 * g,
         120 + (g * 7) % 40 + 0.5 * (g % 2), 118 + (g * 3) % 37,
         CASE WHEN g <= 1200 THEN CASE WHEN g % 3 = 0 THEN 90001 ELSE 90002 END
              ELSE CASE WHEN g % 3 = 0 THEN 90003 ELSE 90004 END END,
         CASE WHEN g % 7 = 0 THEN 25 ELSE 24 END, CASE WHEN g % 97 = 0 THEN 57 ELSE 54 END, 'B'
    FROM generate_series(1, 2000) g;
  INSERT INTO zorve_pec.registro_abate (id_lote_abate, id_carcaca_pesagem, sequencia_abate)
  SELECT v_lote, 6100000 + g, g FROM generate_series(1, 2000, 2) g;
  INSERT INTO zorve_pec.abate_sanitario (id_lote_abate, id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca, peso_medio)
  VALUES (v_lote, 2, 56, 24, 190);
END
$$;
