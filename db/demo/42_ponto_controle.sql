-- Demo of the slaughter line's first control point, station ABATE01 of company 1: today's
-- schedule of 40 lots (orders 94001-94040, about 2,000 head) with their receptions, pens,
-- trucks, transit documents and one individual document per head (lot 94040 has no transit
-- document); lot 94001 is fully recorded and lot 94002 partly, so the day's sequences show.
-- Labels are printed here, the genus and the truck's stamp are entered here, the lot is
-- chosen with F3. Built again on a later day, the schedule moves to that day.

-- Registers the line reads.
UPDATE zorve_pec.idade SET codigo_idade = '1', meses_inicio = 0, meses_fim = 24 WHERE id_idade = 1 AND codigo_idade IS NULL;
UPDATE zorve_pec.idade SET codigo_idade = '2', meses_inicio = 25, meses_fim = 36 WHERE id_idade = 2 AND codigo_idade IS NULL;
UPDATE zorve_pec.idade SET codigo_idade = '3', meses_inicio = 37, meses_fim = 240 WHERE id_idade = 3 AND codigo_idade IS NULL;

INSERT INTO zorve_pec.linha_abate (id_linha_abate, descricao, padrao)
VALUES (1, 'LINHA PRINCIPAL', 1), (2, 'LINHA ANGUS', 0) ON CONFLICT DO NOTHING;
UPDATE zorve_pec.raca SET id_linha_abate = 2 WHERE id_raca = 2 AND id_linha_abate IS NULL;

INSERT INTO zorve_pec.genero (id_genero, descricao)
VALUES (1, 'BOVINOS MACHOS'), (2, 'BOVINAS ADULTAS'), (3, 'BOVINAS JOVENS') ON CONFLICT DO NOTHING;
UPDATE zorve_pec.especie_gado
   SET id_genero = CASE id_especie_gado WHEN 2 THEN 2 WHEN 3 THEN 3 ELSE 1 END
 WHERE id_genero IS NULL;
-- Males have no age rule; cows are adult, heifers young.
INSERT INTO zorve_pec.genero_idade (id_genero, id_idade) VALUES (2, 2), (2, 3), (3, 1), (3, 2) ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.motivo_desclassificacao (sigla, descricao)
VALUES ('B#D.I.A.', 'BRINCO SEM D.I.A.'), ('S#D.I.A.', 'SEXO DIVERGENTE DO D.I.A.'),
       ('I#D.I.A.', 'IDADE DIVERGENTE DO D.I.A.'), ('R#D.I.A.', 'RAÇA DIVERGENTE DO D.I.A.'),
       ('S#RECEB', 'SEXO ACIMA DO RECEBIDO'), ('CRONO', 'CRONOLOGIA ACIMA DO LIMITE'),
       ('CONT', 'CONTUSÃO'), ('HEMAT', 'HEMATOMA'), ('ABSC', 'ABSCESSO'), ('CISTI', 'CISTICERCOSE'),
       ('TUBER', 'TUBERCULOSE'), ('FRAT', 'FRATURA')
ON CONFLICT DO NOTHING;
UPDATE zorve_pec.motivo_desclassificacao SET visib_calha = 1, ativo = 1
 WHERE sigla IN ('CONT', 'HEMAT', 'ABSC', 'CISTI', 'TUBER', 'FRAT') AND visib_calha IS NULL;

-- The European Union judges every document motive and the chronology (30 months); China
-- only the age; the home market nothing.
UPDATE zorve_pec.destino_abate
   SET utiliza_cronologia = 1, forma_classificacao_cronologia = 'DIA', exigencia_cronologia = 1,
       mes_minino_cronologia = 0, mes_maximo_cronologia = 30, motivo_desclass_cronologia = 'CRONO'
 WHERE id_destino_abate = 2 AND utiliza_cronologia IS NULL;
INSERT INTO zorve_pec.destino_abate_motivo (id_destino_abate, motivo_desclassificacao, desclassifica)
VALUES (2, 'B#D.I.A.', 1), (2, 'S#D.I.A.', 1), (2, 'I#D.I.A.', 1), (2, 'R#D.I.A.', 1), (2, 'S#RECEB', 1),
       (2, 'CRONO', 1), (3, 'I#D.I.A.', 1)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.sigla_ident_rastreabilidade (id_destino_procedencia, sigla, identificacao_sigla)
VALUES (2, 'NR', 'NR-UE'), (2, 'SB', 'SB-UE'), (2, 'SB-EX', 'SBEX-UE'), (3, 'SB', 'SB-CHN')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_fro.equipamento (codigo_equipamento, placa, carimbo_recepcao)
SELECT 9400 + t, 'BOI' || lpad(CAST(1000 + t * 37 AS text), 4, '0'), 'CAR-' || lpad(CAST(t AS text), 4, '0')
  FROM generate_series(1, 12) t
ON CONFLICT DO NOTHING;

-- Company 1 numbers the day's sequence per company; labels are printed here.
UPDATE zorve.config_zorve
   SET buscar_seq_rastreabilidade = COALESCE(buscar_seq_rastreabilidade, 0),
       tipo_sequencia_abate = COALESCE(tipo_sequencia_abate, 'E'),
       codigo_pais_empresa = COALESCE(codigo_pais_empresa, '1058');
UPDATE zorve_pec.parametros
   SET metodo_identifica_animal_abate = 'E', ponto_leitura_cracha_rastreab = 1, utiliza_seq_escala_abate = 0,
       exibir_quadro_ponto1 = 1, informa_genero_primeiro_ponto = 1, informar_veiculo_ponto1 = 1,
       imprimir_etiqueta_couro_p1 = 1, porta_impressao_ponto1_couro = 'LPT1', modo_desclassificacao_rastreab = 2,
       motivo_desclassifica_canaleta = 'CALHA', abate_genero_nao_negociado = 0
 WHERE codigo_empresa = 1;

DO $$
DECLARE
  v_hoje timestamp(0) := CAST(current_date AS timestamp(0));
  v_desvio interval;
  v_cab int;
  v_machos int;
  v_seq int := 0;
  v_destino int;
  i int;
BEGIN
  SELECT v_hoje - data INTO v_desvio FROM zorve_pec.lote_abate WHERE id_lote_abate = 94001;
  IF v_desvio IS NOT NULL THEN
    IF v_desvio <> interval '0' THEN
      UPDATE zorve_pec.ordem_compra_gado
         SET data_compra = data_compra + v_desvio, data_emissao = data_emissao + v_desvio,
             data_embarque = data_embarque + v_desvio, data_abate = data_abate + v_desvio,
             data_fechamento = data_fechamento + v_desvio, data_aprovacao = data_aprovacao + v_desvio
       WHERE id_ordem_compra_gado BETWEEN 94001 AND 94040;
      UPDATE zorve_pec.lote_abate SET data = data + v_desvio WHERE id_lote_abate BETWEEN 94001 AND 94040;
      UPDATE zorve_pec.recebimento_gado SET data_recebimento = data_recebimento + v_desvio
       WHERE id_recebimento_gado BETWEEN 94001 AND 94040;
      UPDATE zorve_pec.registro_abate SET data_abate = data_abate + v_desvio
       WHERE id_lote_abate BETWEEN 94001 AND 94040;
    END IF;
    RETURN;
  END IF;

  FOR i IN 1..40 LOOP
    v_cab := 40 + (i * 13) % 21;
    v_machos := v_cab - v_cab / 4;
    v_destino := CASE WHEN i % 5 = 0 THEN 2 WHEN i % 7 = 0 THEN 3 ELSE 1 END;
    INSERT INTO zorve_pec.ordem_compra_gado (
      id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao, data_compra, data_emissao, data_embarque,
      data_abate, id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural, codigo_funcionario, usuario,
      valor_total, quantidade_caminhao, pesar_balanca, peso_morto, funrural_livre, aliquota_icms, reducao_icms,
      valor_icms, aliquota_funrural, valor_funrural, usuario_fechamento, data_fechamento, data_aprovacao,
      usuario_aprovacao, cabeca, codigo_indice, tipo_frete, sequencial_transportadora, tipo_abate, rastreado,
      id_destino_abate, imprimir_etiqueta_couro, dias_prazo_negociado)
    VALUES (
      94000 + i, 1, 1, 'AP', v_hoje - interval '6 days', v_hoje - interval '6 days', v_hoje - interval '1 day',
      v_hoje, 201 + i % 6, 101 + (i * 7) % 40, 1001 + (i * 7) % 40, 501 + i % 3, 'ESCALA',
      0, 1 + v_cab / 40, 1, 1, 0, 0, 0, 0, 1.5, 0, 'ESCALA', v_hoje - interval '5 days', v_hoje - interval '4 days',
      'ESCALA', v_cab, 1, 'C', 1 + i % 3, 'P', CASE WHEN v_destino = 2 THEN 1 ELSE 0 END,
      v_destino, CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END, 30);
    INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba)
    VALUES (94000 + i, 1, v_machos, 18.5, 310), (94000 + i, 2, v_cab - v_machos, 13.5, 285);

    INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, id_destino_abate,
                                      rastreado)
    VALUES (94000 + i, 94000 + i, v_hoje, i, 300 + i, v_destino, CASE WHEN v_destino = 2 THEN 1 ELSE 0 END);
    INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_recebimento, quantidade,
                                            equipamento_codigo)
    VALUES (94000 + i, 94000 + i, v_hoje - interval '10 hours', v_cab, 9401 + i % 12);
    INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
    VALUES (94000 + 2 * i - 1, 94000 + i, 1, v_machos), (94000 + 2 * i, 94000 + i, 2, v_cab - v_machos);
    INSERT INTO zorve_pec.lote_abate_curral (id_lote_abate_curral, numero_curral, id_lote_abate, id_item_recebimento_gado,
                                             quantidade)
    VALUES (94000 + 2 * i - 1, CAST(10 + i AS varchar), 94000 + i, 94000 + 2 * i - 1, v_machos),
           (94000 + 2 * i, CAST(60 + i AS varchar), 94000 + i, 94000 + 2 * i, v_cab - v_machos);

    CONTINUE WHEN i = 40;
    INSERT INTO zorve_pec.gta (id_gta, id_recebimento_gado, numero_gta, faixa2_m, faixa3_m, faixa3_f, faixa4_f)
    VALUES (94000 + i, 94000 + i, 'GTA-' || CAST(512000 + i AS varchar), v_machos / 2, v_machos - v_machos / 2,
            (v_cab - v_machos) / 2, v_cab - v_machos - (v_cab - v_machos) / 2);
    -- Sixteen digits; the short number (positions 10 to 15) is the lot and the head.
    INSERT INTO zorve_pec.dia (id_dia, id_gta, numero_dia, sexo, idade_meses, id_raca)
    SELECT 9400000 + i * 100 + c.k, 94000 + i,
           '105' || lpad(CAST(94000 + i AS varchar), 6, '0') || lpad(CAST(i * 100 + c.k AS varchar), 6, '0')
             || CAST(c.k % 10 AS varchar),
           CASE WHEN c.k <= v_machos THEN 'M' ELSE 'F' END, 20 + (i * 7 + c.k * 3) % 24, 1 + c.k % 3
      FROM generate_series(1, v_cab) c(k);

    -- Lot 94001 is done, lot 94002 has 17 heads recorded.
    IF i <= 2 THEN
      INSERT INTO zorve_pec.registro_abate (id_registro_abate, id_lote_abate, data_abate, codigo_empresa, cracha,
                                            numero_brinco, id_dia, sequencia_abate, sexo, id_idade, idade_meses, id_raca,
                                            resultado_classificacao, manual, id_linha_abate, id_especie)
      SELECT 9400000 + i * 100 + c.k, 94000 + i, v_hoje, 1, lpad(CAST(v_seq + c.k AS varchar), 4, '0'), d.numero_dia,
             d.id_dia, v_seq + c.k, d.sexo, CASE WHEN d.idade_meses <= 24 THEN 1 WHEN d.idade_meses <= 36 THEN 2 ELSE 3 END,
             d.idade_meses, d.id_raca, CASE WHEN v_destino = 2 THEN 'EX' ELSE 'NE' END, 0,
             CASE WHEN d.id_raca = 2 THEN 2 ELSE 1 END, CASE WHEN d.sexo = 'M' THEN 1 ELSE 2 END
        FROM generate_series(1, CASE WHEN i = 1 THEN v_cab ELSE 17 END) c(k)
        JOIN zorve_pec.dia d ON d.id_dia = 9400000 + i * 100 + c.k;
      v_seq := v_seq + v_cab;
    END IF;
  END LOOP;
END
$$;

-- What a reading shows. Ear tags to type: 1050940030003011 (lot 94003, head 1; short number
-- 000301, which 9990000000003019 of lot 94004 shares: type the whole number), 1050940050005011
-- or its short number 000501 (lot 94005, UE), and the lot's next heads 1050940050005022,
-- ...5033, ...5044. Head 3 of lot 94005 (1050940050005033) was found bruised before slaughter;
-- every animal of lot 94010's transit document carries a hematoma anomaly; the pens
-- registered head 6 of lot 94005 (1050940050005066) as a cow of more than 36 months, over its document.
-- Lot 94011 goes to a destination that judges the sex by the transit documents' counts.
INSERT INTO zorve_pec.destino_abate (id_destino_abate, sigla, descricao, exige_conferencia_assinatura)
VALUES (5, 'EXC', 'EXPORTAÇÃO POR CONTAGEM DA GTA', 0) ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.destino_abate_motivo (id_destino_abate, motivo_desclassificacao, desclassifica)
VALUES (5, 'S#D.I.A.', 1), (5, 'S#RECEB', 1), (2, 'HEMAT', 1), (2, 'CONT', 1)
ON CONFLICT DO NOTHING;
UPDATE zorve_pec.lote_abate SET id_destino_abate = 5 WHERE id_lote_abate = 94011 AND id_destino_abate = 1;

INSERT INTO zorve_pec.dia (id_dia, id_gta, numero_dia, sexo, idade_meses, id_raca)
VALUES (9400499, 94004, '9990000000003019', 'M', 28, 1) ON CONFLICT DO NOTHING;

UPDATE zorve_pec.dia SET desclassificado = 1 WHERE id_dia = 9400503 AND desclassificado = 0;
INSERT INTO zorve_pec.historico_anomalia_dia (id_historico_anomalia_dia, id_dia, motivo_desclassificacao, resultado_classificacao)
VALUES (9400503, 9400503, 'CONT', 'NE') ON CONFLICT DO NOTHING;
UPDATE zorve_pec.gta SET desclassificado = 1 WHERE id_gta = 94010 AND desclassificado = 0;
INSERT INTO zorve_pec.historico_anomalia_gta (id_historico_anomalia_gta, id_gta, motivo_desclassificacao, resultado_classificacao)
VALUES (94010, 94010, 'HEMAT', 'NE') ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.registro_curral (id_registro_curral, id_lote_abate, id_dia, sexo, id_idade, idade_meses, id_raca)
VALUES (9400506, 94005, 9400506, 'F', 3, 40, 2) ON CONFLICT DO NOTHING;
