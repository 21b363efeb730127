-- Bench data for the payable title list: 500,000 titles of three companies over the six
-- years before today, 15,000 of them open and not yet due (the list's default search), the
-- rest settled or overdue; a tenth with approval rows, some with modalities and payments.
-- Titles are created by the user BENCH with keys 20,000,001 to 20,500,000; running the script
-- again on another day replaces them, on the day they were made it leaves them as they are
-- (the load takes most of a minute). Needs the demo registers (db/demo). The bench analyses
-- the tables afterwards as the administrator.
DO $$
DECLARE
  v_hoje timestamp(0) := CAST(current_date AS timestamp(0));
BEGIN
  IF (SELECT count(*) FROM zorve_fin.titulo_pagar
       WHERE sequencial_titulo_pagar BETWEEN 20000001 AND 20500000 AND usuario_criacao = 'BENCH') = 500000
     AND (SELECT data_vencimento FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 20000001) = v_hoje + interval '2 days'
     AND (SELECT count(*) FROM zorve_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar BETWEEN 20000001 AND 20500000) = 50000
     AND (SELECT count(*) FROM zorve_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar BETWEEN 20000001 AND 20500000) = 166666
  THEN
    RETURN;
  END IF;
  DELETE FROM zorve_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar BETWEEN 20000001 AND 20500000;
  DELETE FROM zorve_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar BETWEEN 20000001 AND 20500000;
  DELETE FROM zorve_fin.item_pagamento_eletronico WHERE sequencial_titulo_pagar BETWEEN 20000001 AND 20500000;
  DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 20000001 AND 20500000;

  INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cidade, uf)
  VALUES (3, 'FRIGORÍFICO BOA VISTA LTDA - FILIAL CUIABÁ', 'FRIGOBOA MT', 'Cuiabá', 'MT')
  ON CONFLICT DO NOTHING;
  INSERT INTO zorve.usuario_empresa (usuario, codigo_empresa)
  SELECT DISTINCT ue.usuario, 3 FROM zorve.usuario_empresa ue
  ON CONFLICT DO NOTHING;

  INSERT INTO zorve_fin.titulo_pagar (
    sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
    data_vencimento_original, data_vencimento, valor, origem, data_baixa, valor_pago, sequencial_especie_titulo,
    codigo_indice, numero_titulo_banco, codigo_banco, multa, mora_diaria, juros_multa, juros_mora, desconto, despesas,
    abatimento, valor_juros, desconto_diario, taxa_boleto, situacao_aprovacao, usuario_criacao, data_criacao,
    modalidade_pagamento, tipo_pessoa_favorecido)
  SELECT 20000000 + g, 1 + g % 3, 1 + g % 3, f.codigos[1 + g % array_length(f.codigos, 1)],
         'B-' || g, venc - interval '30 days', venc, venc, 500 + (CAST(g AS bigint) * 7919) % 90000, 'D',
         CASE WHEN g > 15000 AND g % 10 <> 0 THEN venc END,
         CASE WHEN g > 15000 AND g % 10 <> 0 THEN 500 + (CAST(g AS bigint) * 7919) % 90000 END,
         CASE WHEN g % 5 = 0 THEN 90002 ELSE 90001 END, CASE WHEN g % 50 = 0 THEN 2 ELSE 1 END, '.', 1,
         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, CASE WHEN g % 10 = 0 THEN 'A' ELSE 'N' END, 'BENCH', venc - interval '30 days',
         '00', 'J'
    FROM generate_series(1, 500000) g
   CROSS JOIN (SELECT array_agg(codigo_fornecedor ORDER BY codigo_fornecedor) AS codigos FROM zorve_mat.fornecedor) f
   CROSS JOIN LATERAL (SELECT CASE WHEN g <= 15000 THEN v_hoje + make_interval(days => 1 + g % 120)
                                   ELSE v_hoje - make_interval(days => 1 + g % 2190) END AS venc) v;

  INSERT INTO zorve_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)
  SELECT 20000000 + g, 'A', 'DIRETOR FINANCEIRO', v_hoje - interval '1 day'
    FROM generate_series(10, 500000, 10) g;
  INSERT INTO zorve_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, descricao_modalidade, valor)
  SELECT 20000000 + g, 'TED', 100 FROM generate_series(3, 500000, 3) g;
END $$;
