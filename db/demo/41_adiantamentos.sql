-- Advances of the demo orders: the producer of order 1 (entity 108) keeps a purchase account
-- whose branch has a leading zero and an inactive account; his supplier record has his bank
-- data; order 34's ICMS advance has an open payable title beside order 1's paid one.

INSERT INTO zorve_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia,
                                               digito_agencia, conta, digito_conta, nome, ativa, tipo_conta, tipo,
                                               cnpj_cpf_favorecido, tipo_pessoa_favorecido)
VALUES (90003, 108, 1, '0123', '4', '55123', '0', 'JOSÉ CARVALHO', 1, 1, 'COMPRA', '10790123456', 'F'),
       (90004, 108, 237, '0456', '1', '778899', '2', 'CONTA ENCERRADA', 0, 1, 'PAGAMENTO', '10790123456', 'F')
ON CONFLICT DO NOTHING;
UPDATE zorve_mat.fornecedor
   SET codigo_banco = 1, codigo_agencia = '1234', digito_agencia = '5', conta_corrente_fornecedor = '45678',
       digito_conta_corrente = '9', tipo_conta = 1
 WHERE id_entidade = 108 AND codigo_banco IS NULL;

-- A small chart of accounts: commitment 5 is a synthetic account (it has a child) and cannot
-- take advances.
INSERT INTO zorve_ger.empenho (codigo_empenho, descricao)
VALUES (5, 'ADIANTAMENTOS A PECUARISTAS (SINTÉTICA)'), (6, 'ADIANTAMENTO DE FRETE')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.conta_contabil (codigo_conta_contabil, conta, codigo_empresa, conta_pai)
VALUES (15, 5, 1, NULL), (16, 6, 1, 15)
ON CONFLICT DO NOTHING;
-- The buyers answer for the advances' cost object, whose commitments are company 1's.
INSERT INTO zorve_ger.grupo_empenho (id_grupo_empenho, descricao, codigo_objeto_custo)
VALUES (90001, 'ADIANTAMENTOS DE COMPRA DE GADO', 11)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ger.empenho_conta (id_empenho_conta, codigo_empenho, id_grupo_empenho, codigo_empresa)
VALUES (90001, 1, 90001, 1), (90002, 4, 90001, 1), (90003, 6, 90001, 1)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT 11, codigo_funcionario FROM zorve_rh.funcionario WHERE username IS NOT NULL
ON CONFLICT DO NOTHING;

-- Order 34's ICMS advance is on an open title.
INSERT INTO zorve_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
                                    numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
                                    origem, sequencial_especie_titulo, codigo_indice, numero_titulo_banco,
                                    situacao_aprovacao, usuario_criacao, data_criacao, valor_pago, modalidade_pagamento,
                                    multa, mora_diaria, juros_multa, juros_mora, desconto, despesas, abatimento,
                                    valor_juros, desconto_diario, taxa_boleto, codigo_usuario, observacao)
SELECT 90002, 1, 1, f.codigo_fornecedor, '34', a.data_pagamento - interval '2 days', a.data_pagamento, a.data_pagamento,
       a.valor, 'A', 90002, 1, '.', 'N', 'COMPRADOR', a.data_pagamento - interval '2 days', 0, '00',
       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'Adiantamento de compra de gado.'
  FROM zorve_pec.adiantamento_compra_gado a
  JOIN zorve_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = a.id_ordem_compra_gado
  LEFT JOIN zorve_mat.fornecedor f ON f.id_entidade = oc.id_entidade_proprietario
 WHERE a.id_adiantamento_compra_gado = 90003
   AND NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 90002);
UPDATE zorve_pec.adiantamento_compra_gado SET sequencial_titulo_pagar = 90002
 WHERE id_adiantamento_compra_gado = 90003 AND sequencial_titulo_pagar IS NULL
   AND EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 90002);
