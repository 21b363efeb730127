-- Payable titles of both companies in every situation: open and not yet due, overdue,
-- settled through bank movements, checked, approved, rejected, in dollars and waiting for
-- the bank's answer to an electronic payment; the advances' titles among them.

UPDATE zorve.config_zorve
   SET moeda_nacional = coalesce(moeda_nacional, 1), moeda_estrangeira1 = coalesce(moeda_estrangeira1, 2),
       recibo_titulo_pagar = coalesce(recibo_titulo_pagar, 1), aprovacao_pagamento = coalesce(aprovacao_pagamento, 1),
       utiliza_academico = coalesce(utiliza_academico, 0), utiliza_replicacao_dados = coalesce(utiliza_replicacao_dados, 0),
       plano_contas_unificado = coalesce(plano_contas_unificado, 0);
UPDATE zorve_fin.indice SET cifra = simbolo WHERE cifra IS NULL;
UPDATE zorve_fis.empresa SET codigo_indice = (SELECT moeda_nacional FROM zorve.config_zorve) WHERE codigo_indice IS NULL;

INSERT INTO zorve_fin.parametros (id_parametro, codigo_empresa, altera_titulo_pagar, qtde_aprovacao_financeira)
VALUES (90001, 1, 0, 1), (90002, 2, 1, 1)
ON CONFLICT (id_parametro) DO UPDATE
   SET altera_titulo_pagar = EXCLUDED.altera_titulo_pagar,
       qtde_aprovacao_financeira = EXCLUDED.qtde_aprovacao_financeira;

-- Every login of the application role sees every creator's titles and may use both species.
UPDATE zorve_rh.funcionario SET visualizar_titulo_pagar = 1, alterar_distribuicao = 1, permite_excluir_distrib_fin = 1
 WHERE username IS NOT NULL AND visualizar_titulo_pagar = 0;
INSERT INTO zorve_fin.especie_titulo_usuario (usuario, id_especie_titulo)
SELECT upper(r.rolname), e.sequencial_especie_titulo
  FROM pg_roles r
  JOIN pg_auth_members m ON m.member = r.oid
  JOIN pg_roles g ON g.oid = m.roleid AND g.rolname = 'zorve_user'
 CROSS JOIN zorve_fin.especie_titulo e
 WHERE r.rolcanlogin
ON CONFLICT DO NOTHING;

DO $$
DECLARE
  v_hoje timestamp(0) := CAST(current_date AS timestamp(0));
  v_fornecedores numeric[];
  v_fornecedor numeric;
  n int;
  v_vencimento timestamp(0);
  v_baixa timestamp(0);
  v_valor numeric;
  v_indice numeric;
  v_situacao varchar(1);
BEGIN
  IF EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91001) THEN
    RETURN;
  END IF;
  SELECT array_agg(codigo_fornecedor ORDER BY codigo_fornecedor) INTO v_fornecedores FROM zorve_mat.fornecedor;

  INSERT INTO zorve_fin.indice_valor (codigo_indice, data, valor)
  SELECT i, v_hoje - (d || ' days')::interval, CASE i WHEN 2 THEN 5.4 + d / 1000.0 ELSE 5.9 + d / 1000.0 END
    FROM generate_series(0, 40) d CROSS JOIN (VALUES (2), (3)) x(i)
  ON CONFLICT DO NOTHING;

  INSERT INTO zorve_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito_agencia, nome)
  VALUES (90001, 1, '3001', '5', 'CAMPO GRANDE CENTRO')
  ON CONFLICT DO NOTHING;
  INSERT INTO zorve_fin.conta_corrente (id_conta_corrente, sequencial_agencia, numero_conta)
  VALUES (90001, 90001, '10450-7')
  ON CONFLICT DO NOTHING;

  -- The advances' titles of the order detail demo.
  UPDATE zorve_fin.titulo_pagar
     SET codigo_indice = 1, sequencial_especie_titulo = 90002, data_vencimento_original = data_vencimento,
         situacao_aprovacao = 'A', usuario_criacao = 'COMPRADOR', data_criacao = data_emissao, valor_pago = valor,
         numero_titulo_banco = '.', observacao = 'Adiantamento de compra de gado.'
   WHERE codigo_indice IS NULL;

  FOR n IN 1 .. 60 LOOP
    v_fornecedor := v_fornecedores[1 + (n * 7) % array_length(v_fornecedores, 1)];
    v_indice := CASE WHEN n % 10 = 0 THEN 2 ELSE 1 END;
    v_valor := round(CAST(1500 + (n * 7919) % 98000 AS numeric) + (n % 100) / 100.0, 2);
    -- 1-20 open and not yet due, 21-35 overdue, 36-60 settled
    IF n <= 20 THEN
      v_vencimento := v_hoje + ((n * 3) || ' days')::interval; v_baixa := NULL;
    ELSIF n <= 35 THEN
      v_vencimento := v_hoje - ((n - 19) || ' days')::interval; v_baixa := NULL;
    ELSE
      v_vencimento := v_hoje - ((n - 30) || ' days')::interval; v_baixa := v_vencimento;
    END IF;
    v_situacao := CASE WHEN v_baixa IS NOT NULL OR n % 4 = 0 THEN 'A' WHEN n % 4 = 1 THEN 'N'
                       WHEN n % 4 = 2 THEN 'V' ELSE 'R' END;
    INSERT INTO zorve_fin.titulo_pagar (
      sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
      data_vencimento_original, data_vencimento, valor, origem, data_baixa, valor_pago, sequencial_especie_titulo,
      codigo_indice, numero_titulo_banco, codigo_banco, multa, mora_diaria, juros_multa, juros_mora, desconto,
      despesas, abatimento, valor_juros, desconto_diario, taxa_boleto, situacao_aprovacao, usuario_criacao,
      data_criacao, codigo_usuario, modalidade_pagamento, observacao, codigo_tipo_baixa, usuario_baixa,
      tipo_pessoa_favorecido)
    VALUES (
      91000 + n, 1 + n % 2, 1 + n % 2, v_fornecedor, 'NF-' || (4500 + n * 13) || '/' || (1 + n % 3),
      v_vencimento - interval '30 days', v_vencimento, v_vencimento, v_valor,
      (ARRAY['M', 'M', 'M', 'D', 'P', 'T', 'M', 'D'])[1 + n % 8], v_baixa,
      CASE WHEN v_baixa IS NOT NULL THEN v_valor END, CASE WHEN n % 5 = 0 THEN 90002 ELSE 90001 END,
      v_indice, CASE WHEN n % 3 = 0 THEN '00190' || (7000 + n) ELSE '.' END,
      (ARRAY[1, 237, 756])[1 + n % 3], CASE WHEN n % 6 = 0 THEN round(v_valor * 0.02, 2) ELSE 0 END,
      CASE WHEN n % 6 = 0 THEN round(v_valor * 0.001, 2) ELSE 0 END, CASE WHEN n % 6 = 0 THEN 2 ELSE 0 END,
      CASE WHEN n % 6 = 0 THEN 0.1 ELSE 0 END, 0, 0, 0, 0, 0, 0, v_situacao,
      CASE WHEN n % 2 = 0 THEN 'COMPRADOR' ELSE 'FINANCEIRO' END, v_vencimento - interval '30 days', 1, '00',
      CASE WHEN n % 9 = 0 THEN 'Pagamento conforme contrato de fornecimento de gado, parcela ' || n || '.' END,
      CASE WHEN v_baixa IS NOT NULL THEN 1 END, CASE WHEN v_baixa IS NOT NULL THEN 'FINANCEIRO' END, 'J');

    IF v_situacao IN ('V', 'A') THEN
      INSERT INTO zorve_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)
      VALUES (91000 + n, 'V', 'CONFERENTE', v_vencimento - interval '20 days');
    END IF;
    IF v_situacao = 'A' THEN
      INSERT INTO zorve_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)
      VALUES (91000 + n, 'A', 'DIRETOR FINANCEIRO', v_vencimento - interval '18 days');
    END IF;
    IF n % 3 = 0 THEN
      INSERT INTO zorve_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, descricao_modalidade, valor)
      VALUES (91000 + n, 'TED', v_valor);
    ELSIF n % 7 = 0 THEN
      INSERT INTO zorve_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, descricao_modalidade, valor)
      VALUES (91000 + n, 'BOLETO', round(v_valor / 2, 2)), (91000 + n, 'PIX', v_valor - round(v_valor / 2, 2));
    END IF;
    -- Electronic payments sent and not answered yet.
    IF n IN (3, 8, 12, 22, 27) THEN
      INSERT INTO zorve_fin.item_pagamento_eletronico (sequencial_titulo_pagar, retorno) VALUES (91000 + n, NULL);
    END IF;
    IF v_baixa IS NOT NULL THEN
      INSERT INTO zorve_fin.movimento_bancario (id_movimento_bancario, id_conta_corrente, especie, numero_documento, data)
      VALUES (91000 + n, 90001, 'TED', 'DOC' || (880000 + n), v_baixa);
      INSERT INTO zorve_fin.pagamento_titulo (sequencial_titulo_pagar, id_movimento_bancario, data_pagamento, valor_pago)
      VALUES (91000 + n, 91000 + n, v_baixa, v_valor);
    END IF;
  END LOOP;
END $$;

-- The demo company's payable settings: manual titles may be issued up to 30 days back, due at
-- most 180 days after issue, and company 1 collects company 2's titles keyed by its users.
UPDATE zorve_fin.parametros SET dias_vencimento_futuro_pagar = 180, codigo_empresa_local_tit_pagar = 1
 WHERE codigo_empresa = 1 AND codigo_empresa_local_tit_pagar IS NULL;
INSERT INTO zorve_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 30)
ON CONFLICT (nome) DO NOTHING;
INSERT INTO zorve_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local)
SELECT 2, upper(r.rolname), 1
  FROM pg_roles r
  JOIN pg_auth_members m ON m.member = r.oid
  JOIN pg_roles g ON g.oid = m.roleid AND g.rolname = 'zorve_user'
 WHERE r.rolcanlogin
ON CONFLICT DO NOTHING;

-- Two supply contracts: one of a supplier, one open to any supplier.
INSERT INTO zorve_fin.tipo_contrato (id_tipo_contrato, sigla, descricao)
VALUES (1, 'FO', 'FORNECIMENTO'), (2, 'DP', 'DESPESA'), (3, 'CG', 'COMPRA DE GADO')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.contrato (id_contrato, id_tipo_contrato, numero_contrato, codigo_fornecedor, codigo_empresa)
SELECT 90001, 3, 'CG-2026/001', min(codigo_fornecedor), 1 FROM zorve_mat.fornecedor
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.contrato (id_contrato, id_tipo_contrato, numero_contrato, codigo_fornecedor, codigo_empresa)
VALUES (90002, 1, 'FO-2026/014', NULL, 1)
ON CONFLICT DO NOTHING;

-- The dollar title 91010 converted at 5.40 into two real titles.
INSERT INTO zorve_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, codigo_indice, valor_cotacao, usuario)
SELECT 90001, t.codigo_empresa, t.data_emissao, 2, 5.4, 'FINANCEIRO' FROM zorve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 91010
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.titulo_pagar (
  sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento_original, data_vencimento, valor, origem, sequencial_especie_titulo, codigo_indice, numero_titulo_banco,
  multa, mora_diaria, juros_multa, juros_mora, desconto, despesas, abatimento, valor_juros, desconto_diario, taxa_boleto,
  situacao_aprovacao, usuario_criacao, data_criacao, codigo_usuario, modalidade_pagamento)
SELECT 91900 + p, t.codigo_empresa, t.codigo_empresa_local, t.codigo_fornecedor, concat(t.numero_titulo, '-C', p),
       t.data_emissao, t.data_vencimento + (p * 15 || ' days')::interval, t.data_vencimento + (p * 15 || ' days')::interval,
       CASE p WHEN 1 THEN round(t.valor * 5.4 / 2, 2) ELSE round(t.valor * 5.4, 2) - round(t.valor * 5.4 / 2, 2) END,
       'O', t.sequencial_especie_titulo, 1, '.', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'N', 'FINANCEIRO', t.data_emissao, 1, '00'
  FROM zorve_fin.titulo_pagar t CROSS JOIN generate_series(1, 2) p
 WHERE t.sequencial_titulo_pagar = 91010
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.item_conversao_pagar (sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino, valor)
SELECT 90001, 91010, 91900 + p, CASE p WHEN 1 THEN round(t.valor / 2, 2) ELSE t.valor - round(t.valor / 2, 2) END
  FROM generate_series(1, 2) p JOIN zorve_fin.titulo_pagar t ON t.sequencial_titulo_pagar = 91010
 WHERE EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91901)
   AND NOT EXISTS (SELECT 1 FROM zorve_fin.item_conversao_pagar WHERE sequencial_conversao = 90001);
