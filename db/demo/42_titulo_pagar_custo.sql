-- Cost lines, an invoice with three titles, an apportionment table and occurrences of every
-- complement kind on the demo titles. The budget items 20 to 22 are expense items that both
-- charts accept: linked to cost objects by company (budget chart) and analytic accounts of
-- company 1, whose branch is company 2, with their cost objects (unified chart).

INSERT INTO zorve_ger.objeto_custo (codigo_objeto_custo, descricao)
VALUES (12, 'MANUTENÇÃO INDUSTRIAL'), (13, 'ADMINISTRATIVO') ON CONFLICT DO NOTHING;
INSERT INTO zorve_ger.grupo_empenho (id_grupo_empenho, descricao, codigo_objeto_custo, tipo)
VALUES (90011, 'DESPESAS DA MANUTENÇÃO', 12, 'D'), (90012, 'DESPESAS ADMINISTRATIVAS', 13, 'D')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho)
VALUES (20, 'MATERIAL DE CONSUMO', 90011), (21, 'SERVIÇOS DE TERCEIROS', 90012), (22, 'FRETES SOBRE COMPRAS', 90011)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ger.empenho_conta (id_empenho_conta, codigo_empenho, id_grupo_empenho, codigo_empresa)
SELECT 90100 + 10 * e + n, v.empenho, v.grupo, e
  FROM (VALUES (1, 20, 90011), (2, 20, 90012), (3, 21, 90012), (4, 22, 90011)) AS v(n, empenho, grupo),
       generate_series(1, 2) e
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT o, codigo_funcionario FROM zorve_rh.funcionario, (VALUES (12), (13)) AS v(o) WHERE username IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2) ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.conta_contabil (codigo_conta_contabil, conta, codigo_empresa, descricao, possui_centro_custo)
VALUES (120, 20, 1, 'MATERIAL DE CONSUMO', 1), (121, 21, 1, 'SERVIÇOS DE TERCEIROS', 1),
       (122, 22, 1, 'FRETES SOBRE COMPRAS', 0)
ON CONFLICT DO NOTHING;
-- Material takes either object, services only the administrative one (filled and locked),
-- freight no cost centre at all.
INSERT INTO zorve_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
VALUES (120, 12), (120, 13), (121, 13) ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.historico (id_historico, codigo_historico, descricao)
VALUES (2, 102, 'PAGAMENTO DE FORNECEDOR') ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1)
ON CONFLICT (nome) DO NOTHING;
UPDATE zorve_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username IS NOT NULL;
UPDATE zorve.config_zorve SET data_sistema_custo_ne = coalesce(data_sistema_custo_ne, TIMESTAMP '2020-01-01 00:00:00');

-- Cost lines of open titles: 91002 on one line, 91014 on two.
INSERT INTO zorve_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                          codigo_objeto_custo, valor, observacao, id_historico)
SELECT v.id, t.sequencial_titulo_pagar, v.empenho, v.objeto,
       CASE WHEN v.parte = 1 THEN t.valor ELSE round(t.valor * v.parte, 2) END, v.obs, v.historico
  FROM (VALUES (90001, 91002, 20, 12, 1.0, 'Material de manutenção.', 2),
               (90002, 91014, 21, 13, 0.6, NULL, NULL)) AS v(id, titulo, empenho, objeto, parte, obs, historico)
  JOIN zorve_fin.titulo_pagar t ON t.sequencial_titulo_pagar = v.titulo
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                          codigo_objeto_custo, valor)
SELECT 90003, 91014, 20, 12, t.valor - round(t.valor * 0.6, 2)
  FROM zorve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 91014
ON CONFLICT DO NOTHING;

-- Invoice 90035 of 30,000.00 spread over material and freight, paid in three titles; the
-- third is linked through its due row.
INSERT INTO zorve_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, origem, valor_total, data_entrada,
                                    data_emissao)
VALUES (90035, 1, 35035, 'M', 30000, CAST(current_date AS timestamp(0)) - interval '5 days',
        CAST(current_date AS timestamp(0)) - interval '6 days')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.nota_entrada_custo (id_nota_entrada_custo, id_nota_entrada, codigo_empenho, codigo_objeto_custo, valor)
VALUES (90001, 90035, 20, 12, 20000), (90002, 90035, 22, NULL, 10000) ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.titulo_pagar (
  sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, numero_titulo, data_emissao,
  data_vencimento_original, data_vencimento, valor, origem, valor_pago, sequencial_especie_titulo, codigo_indice,
  numero_titulo_banco, codigo_banco, multa, mora_diaria, juros_multa, juros_mora, desconto, despesas, abatimento,
  valor_juros, desconto_diario, taxa_boleto, situacao_aprovacao, usuario_criacao, data_criacao, codigo_usuario,
  modalidade_pagamento, tipo_pessoa_favorecido, sequencial_nota_entrada)
SELECT 91100 + i, 1, 1, t.codigo_fornecedor, 'NE35035-' || i || '/3', CAST(current_date AS timestamp(0)) - interval '6 days',
       CAST(current_date AS timestamp(0)) + (30 * i || ' days')::interval,
       CAST(current_date AS timestamp(0)) + (30 * i || ' days')::interval, 10000, 'M', 0, 90001, 1, '.', 1,
       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'N', 'FINANCEIRO', CAST(current_date AS timestamp(0)) - interval '6 days', 1, '00',
       'J', CASE WHEN i < 3 THEN 90035 END
  FROM zorve_fin.titulo_pagar t, generate_series(1, 3) i
 WHERE t.sequencial_titulo_pagar = 91002
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento, valor)
SELECT 90035, 91103, t.data_vencimento, t.valor FROM zorve_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar = 91103
   AND NOT EXISTS (SELECT 1 FROM zorve_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = 91103);
SELECT zorve_mat.pkg_nota_entrada_custo_gera_custo_titulo_pagar(90035, t.sequencial_titulo_pagar, t.data_vencimento)
  FROM zorve_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar BETWEEN 91101 AND 91103
   AND NOT EXISTS (SELECT 1 FROM zorve_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar);

-- The administrative apportionment: 60 % material for maintenance, 40 % outside services.
INSERT INTO zorve_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (90001, 'RATEIO ADMINISTRATIVO')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
                                          percentual)
VALUES (90001, 90001, 20, 12, 60), (90002, 90001, 21, 13, 40) ON CONFLICT DO NOTHING;

-- Occurrence kinds: one of each complement kind; the first four update the title; the last
-- is granted to a user nobody logs in as.
INSERT INTO zorve_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
                                        campo_modificacao, tipo_modificacao, atualiza_titulo)
VALUES (90001, 'PRORROGAÇÃO DE VENCIMENTO', 1, 'D', NULL, 'V', 1),
       (90002, 'ALTERAÇÃO DO NÚMERO DO TÍTULO', 1, 'C', 'U', 'N', 1),
       (90003, 'ALTERAÇÃO DO NÚMERO BANCÁRIO', 1, 'C', 'R', 'B', 1),
       (90004, 'CONCESSÃO DE ABATIMENTO', 1, 'N', 'A', 'A', 1),
       (90005, 'SUSTAÇÃO DE PROTESTO', 1, 'C', 'G', NULL, 0),
       (90006, 'TÍTULO CONFERIDO', 1, 'V', NULL, NULL, 0),
       (90007, 'OBSERVAÇÃO', 0, NULL, NULL, NULL, 0),
       (90008, 'BAIXA POR DAÇÃO EM PAGAMENTO', 1, 'U', NULL, NULL, 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (90008, 'DIRETOR FINANCEIRO')
ON CONFLICT DO NOTHING;

-- Occurrences of the invoice's first title (a bank number, then a due date ten days on, and an
-- observation) and of its second (one made by the logistics occurrences and one by the
-- fixed-day due rule).
INSERT INTO zorve_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar,
                                            complemento, data, usuario, observacao, data_criacao,
                                            sequencial_nota_entrada, origem)
SELECT v.id, v.titulo, v.tipo,
       coalesce(v.complemento, (SELECT to_char(t.data_vencimento + interval '10 days', 'DD/MM/YYYY')
                                  FROM zorve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = v.titulo)), CAST(current_date AS timestamp(0)) - (v.dias || ' days')::interval,
       v.usuario, v.obs, CAST(current_date AS timestamp(0)) - (v.dias || ' days')::interval + interval '9 hours',
       v.nota, v.origem
  FROM (VALUES (90001, 91101, 90003, '0019000120', 'FINANCEIRO', 'Número informado pelo banco.', 4, NULL, NULL),
               (90002, 91101, 90001, CAST(NULL AS varchar), 'FINANCEIRO', 'Prorrogado a pedido do fornecedor, que aguarda a entrega.', 3, NULL, NULL),
               (90003, 91101, 90007, '.', 'COMPRADOR', 'Conferir a entrega antes do pagamento.', 2, NULL, NULL),
               (90004, 91102, 90006, '.', 'LOGISTICA', 'Ocorrência de logística: carga conferida.', 6, NULL, NULL),
               (90005, 91102, 90007, '.', 'FINANCEIRO', '(CVF) Vencimento ajustado ao dia fixo do fornecedor.', 5, 90035, 'A'))
       AS v(id, titulo, tipo, complemento, usuario, obs, dias, nota, origem)
 WHERE NOT EXISTS (SELECT 1 FROM zorve_fin.historico_ocorrencia h WHERE h.id_historico_ocorrencia = v.id);
INSERT INTO zorve_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia)
VALUES (90001, 90004) ON CONFLICT DO NOTHING;
