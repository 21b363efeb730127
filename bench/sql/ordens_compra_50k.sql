-- Bench data for the purchase order list: 50,000 orders on the demo plant's registers,
-- 2,000 of them on line 1 of company 1 with a slaughter date in the 29 days around today
-- (the list window's load), the rest on the other lines and over the two years before.
-- Each order has two items, a monitoring request and, when received, its weighings.
-- Orders are entered by the user BENCH with numbers 5,000,001 to 5,050,000; running the script
-- again replaces them. Needs the demo registers (db/demo). The benches analyse the tables
-- afterwards as the administrator (bench/ConsultaDaLista.h).
DO $$
DECLARE
  v_hoje timestamp(0) := CAST(current_date AS timestamp(0));
BEGIN
  DELETE FROM zorve_pec.pesagem_gado WHERE id_ordem_compra_gado BETWEEN 5000001 AND 5050000;
  DELETE FROM zorve_pec.ordem_compra_monitoramento WHERE id_ordem_compra_gado BETWEEN 5000001 AND 5050000;
  DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 5000001 AND 5050000;
  DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 5000001 AND 5050000 AND usuario = 'BENCH';

  CREATE TEMP TABLE bench_ordem ON COMMIT DROP AS
  SELECT 5000000 + g AS id,
         CASE WHEN g <= 2000 THEN 1 WHEN g % 3 = 0 THEN 3 ELSE 1 + g % 2 END AS linha,
         CASE WHEN g <= 2000 THEN v_hoje + make_interval(days => (g % 29) - 14)
              ELSE v_hoje - make_interval(days => 15 + g % 730) END AS abate,
         (ARRAY['PE', 'FE', 'AP', 'RE', 'AC', 'CA'])[1 + g % 6] AS situacao,
         1 + (g * 7) % 40 AS produtor,
         18 + (g * 37) % 103 AS cabecas
    FROM generate_series(1, 50000) g;

  INSERT INTO zorve_pec.ordem_compra_gado (
    id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao, data_compra, data_emissao, data_embarque,
    data_abate, id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural, codigo_funcionario, usuario,
    valor_total, quantidade_caminhao, pesar_balanca, peso_morto, funrural_livre, aliquota_icms, reducao_icms,
    valor_icms, aliquota_funrural, valor_funrural, km_frete, valor_total_frete, total_pauta, cabeca,
    compra_transferencia, codigo_indice, tipo_frete, sequencial_transportadora, tipo_abate, participa_programa_bonus,
    desconsidera_despesa_acessoria, rastreado, id_destino_abate, prioridade_solicitacao, negociacao_mercado_futuro,
    situacao_negociacao_m_futuro, imprimir_etiqueta_couro, dias_prazo_negociado)
  SELECT b.id, CASE WHEN b.linha = 3 THEN 2 ELSE 1 END, b.linha, b.situacao, b.abate - interval '6 days',
         b.abate - interval '6 days', b.abate - interval '1 day', b.abate,
         CASE WHEN b.id % 5 = 0 THEN NULL ELSE 201 + b.id % 6 END, 100 + b.produtor, 1000 + b.produtor,
         501 + b.id % 3, 'BENCH', b.cabecas * 5400, 1 + b.cabecas / 40, 1, 1, 0, 0, 0, 1, 1.5, 0,
         40 + b.id % 300, 0, 0, b.cabecas, 0, 1, 'C', 1 + b.id % 3, 'P', 0, 0, 0, 1 + b.id % 3, 0,
         CASE WHEN b.id % 9 = 0 THEN 1 ELSE 0 END,
         CASE WHEN b.id % 9 = 0 THEN (ARRAY['A', 'R', 'P'])[1 + b.id % 3] END, 0, 30
    FROM bench_ordem b;

  INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba)
  SELECT b.id, 1, b.cabecas - b.cabecas / 3, 18, 305 FROM bench_ordem b
  UNION ALL
  SELECT b.id, 2, b.cabecas / 3, 13, 282 FROM bench_ordem b;

  INSERT INTO zorve_pec.ordem_compra_monitoramento (id_ordem_compra_gado, data, status)
  SELECT b.id, b.abate - interval '5 days', (ARRAY['Liberado', 'Em Análise', 'Bloqueado'])[1 + b.id % 3]
    FROM bench_ordem b
   WHERE b.id % 4 <> 3;

  INSERT INTO zorve_pec.pesagem_gado (id_ordem_compra_gado, data, peso_bruto, peso_tara)
  SELECT b.id, b.abate - interval '1 day', 38000, 15500
    FROM bench_ordem b
   WHERE b.situacao IN ('RE', 'AC');
END
$$;
