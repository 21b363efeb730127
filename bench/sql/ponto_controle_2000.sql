-- Bench data for the control point: 400 days ahead (the bench moves the server clock there),
-- company 1 slaughters 40 lots of 50 heads (orders 6,200,001-6,200,040, lots 6,200,101-
-- 6,200,140), 1,999 of them recorded; each of the 30 days before has one lot of 2,000 heads
-- (orders and lots 6,200,041-6,200,070), all recorded: 60,000 records of history. Every head
-- has its individual document (62, the lot's 4 digits, the head's 9, 0), which its record
-- names. Running the script again replaces it. Needs the demo registers.
DO $$
DECLARE
  v_dia timestamp(0) := CAST(current_date + 400 AS timestamp(0));
  v_lote int;
  v_cab int;
  v_data timestamp(0);
BEGIN
  DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate BETWEEN 6200101 AND 6200170;
  DELETE FROM zorve_pec.dia WHERE id_gta BETWEEN 6200001 AND 6200070;
  DELETE FROM zorve_pec.gta WHERE id_recebimento_gado BETWEEN 6200001 AND 6200070;
  DELETE FROM zorve_pec.lote_abate_curral WHERE id_lote_abate BETWEEN 6200101 AND 6200170;
  DELETE FROM zorve_pec.lote_abate WHERE id_lote_abate BETWEEN 6200101 AND 6200170;
  DELETE FROM zorve_pec.item_recebimento_gado WHERE id_recebimento_gado BETWEEN 6200001 AND 6200070;
  DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado BETWEEN 6200001 AND 6200070;
  DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 6200001 AND 6200070;
  DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 6200001 AND 6200070;

  FOR v_lote IN 1..70 LOOP
    v_cab := CASE WHEN v_lote <= 40 THEN 50 ELSE 2000 END;
    v_data := CASE WHEN v_lote <= 40 THEN v_dia ELSE v_dia - make_interval(days => v_lote - 40) END;
    INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao, data_compra,
           data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural,
           codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto, funrural_livre,
           id_destino_abate, imprimir_etiqueta_couro)
    VALUES (6200000 + v_lote, 1, 1, 'AP', v_data, v_data, v_data, v_data, 201, 101 + v_lote % 40, 1001 + v_lote % 40, 501,
            'BENCH', v_cab, 1, 'P', 'C', 1, 0, 1 + v_lote % 3, v_lote % 2);
    INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade)
    VALUES (6200000 + v_lote, 1, v_cab - v_cab / 5), (6200000 + v_lote, 2, v_cab / 5);
    INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, id_destino_abate,
                                      rastreado)
    VALUES (6200100 + v_lote, 6200000 + v_lote, v_data, CASE WHEN v_lote <= 40 THEN v_lote ELSE 1 END, 500 + v_lote,
            1 + v_lote % 3, CASE WHEN v_lote % 3 = 1 THEN 1 ELSE 0 END);
    INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, quantidade, equipamento_codigo)
    VALUES (6200000 + v_lote, 6200000 + v_lote, v_cab, 9401 + v_lote % 12);
    INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
    VALUES (6200000 + 2 * v_lote - 1, 6200000 + v_lote, 1, v_cab - v_cab / 5), (6200000 + 2 * v_lote, 6200000 + v_lote, 2, v_cab / 5);
    INSERT INTO zorve_pec.lote_abate_curral (numero_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
    VALUES (CAST(v_lote AS varchar), 6200100 + v_lote, 6200000 + 2 * v_lote - 1, v_cab - v_cab / 5),
           (CAST(100 + v_lote AS varchar), 6200100 + v_lote, 6200000 + 2 * v_lote, v_cab / 5);
    INSERT INTO zorve_pec.gta (id_gta, id_recebimento_gado, faixa2_m, faixa3_f)
    VALUES (6200000 + v_lote, 6200000 + v_lote, v_cab - v_cab / 5, v_cab / 5);
    INSERT INTO zorve_pec.dia (id_dia, id_gta, numero_dia, sexo, idade_meses, id_raca)
    SELECT 6200000000 + v_lote * 10000 + k, 6200000 + v_lote,
           '62' || lpad(CAST(v_lote AS varchar), 4, '0') || lpad(CAST(k AS varchar), 9, '0') || '0',
           CASE WHEN k <= v_cab - v_cab / 5 THEN 'M' ELSE 'F' END, 20 + k % 24, 1 + k % 3
      FROM generate_series(1, v_cab) k;
  END LOOP;

  -- Today's lots in schedule order, sequences 1 to 1,999; each day of history 1 to 2,000.
  INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate, numero_brinco, sexo,
                                        id_idade, idade_meses, resultado_classificacao, manual, id_dia)
  SELECT 6200101 + (s - 1) / 50, v_dia, 1, s, 'BR' || s, CASE WHEN s % 5 = 0 THEN 'F' ELSE 'M' END, 1 + s % 3, 20 + s % 30,
         'NE', 0, 6200000000 + (1 + (s - 1) / 50) * 10000 + 1 + (s - 1) % 50
    FROM generate_series(1, 1999) s;
  INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate, codigo_empresa, sequencia_abate, numero_brinco, sexo,
                                        id_idade, idade_meses, resultado_classificacao, manual, id_dia)
  SELECT 6200140 + d, v_dia - make_interval(days => d), 1, s, 'BR' || s, 'M', 1 + s % 3, 20 + s % 30, 'NE', 0,
         6200000000 + (40 + d) * 10000 + s
    FROM generate_series(1, 30) d, generate_series(1, 2000) s;
END
$$;
ANALYZE zorve_pec.registro_abate;
ANALYZE zorve_pec.dia;
ANALYZE zorve_pec.lote_abate;
ANALYZE zorve_pec.lote_abate_curral;
