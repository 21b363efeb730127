-- Demo of the purchase order record window: the registers its lookups and tabs read, and
-- the contents of five orders of the demo plant, so that every tab has something to show:
--   order 1   (received, carcass weight): items, payment forms, advances (one with its
--             payable title), payee accounts, two lots with price lines (lot 90001 has a
--             line whose stored net weight is divergent), a receipt with its cattle in pens,
--             carcass weighings, discount tables, a sale contract, an answered monitoring
--             request (and one for its property without order), ICMS guides, notes,
--             negotiated prices, producer invoices;
--   order 2   (calculated): a lot with price lines and a closed settlement;
--   order 3   (received, live weight): two lots with live-weight negotiation, live and
--             carcass price lines, weighings and slaughter-record weight discounts;
--   order 34  (approved): payment forms, an advance, negotiated prices and a pending
--             modification;
--   order 151 (pending): payment forms, discount tables, a sale contract, an open
--             monitoring request, negotiated prices.
-- Rows of this demo have ids from 90001. Loading it again adds nothing; the lots follow
-- their orders' slaughter dates when the demo orders move with the calendar.

-- Configuration and parameters that show the window's optional tabs.
UPDATE zorve.config_zorve
   SET utiliza_ordem_recebimento = coalesce(utiliza_ordem_recebimento, 0),
       gera_faturamento_ordem_compra = coalesce(gera_faturamento_ordem_compra, 0),
       moeda_nacional = coalesce(moeda_nacional, 1),
       moeda_estrangeira1 = coalesce(moeda_estrangeira1, 2),
       empenho_a_vista = coalesce(empenho_a_vista, 1),
       empenho_a_prazo = coalesce(empenho_a_prazo, 2),
       mascara_cnpj = coalesce(mascara_cnpj, '99.999.999/9999-99'),
       mascara_cpf = coalesce(mascara_cpf, '999.999.999-99');

INSERT INTO zorve_mat.estado (uf, descricao, aliquota_icms_gado)
VALUES ('MS', 'MATO GROSSO DO SUL', 12), ('MT', 'MATO GROSSO', 12), ('GO', 'GOIÁS', 12), ('TO', 'TOCANTINS', 12)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.pauta_compra_gado (uf, id_especie_gado, valor, desconto_icms)
VALUES ('MS', 1, 4850.00, 0), ('MS', 2, 3720.00, 0), ('MS', 3, 3950.00, 0), ('MS', 4, 4400.00, 0),
       ('GO', 1, 4700.00, 41.67), ('GO', 2, 3600.00, 41.67), ('GO', 3, 3800.00, 41.67),
       ('MT', 1, 4750.00, 0), ('MT', 2, 3650.00, 0), ('MT', 3, 3850.00, 0), ('MT', 4, 4300.00, 0),
       ('TO', 1, 4600.00, 0), ('TO', 2, 3500.00, 0)
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.raca (id_raca, codigo_raca, descricao)
VALUES (1, 10, 'NELORE'), (2, 20, 'ANGUS'), (3, 30, 'CRUZAMENTO INDUSTRIAL')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, desconto, graxaria, condenacao)
VALUES (54, 'NORMAL', 'N', 0, 0, 0),
       (55, 'TF - TUBERCULOSE FOCAL', 'TF', 10, 0, 1),
       (56, 'CONSERVA', 'CONSERVA', 20, 0, 1),
       (57, 'GRAXARIA', 'GX', 100, 1, 1)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.qualidade_carcaca (id_qualidade_carcaca, descricao)
VALUES (24, 'NORMAL'), (25, 'REGULAR'), (26, 'FRACO')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.idade (id_idade, descricao)
VALUES (1, 'ATÉ 24 MESES'), (2, '25 A 36 MESES'), (3, 'ACIMA DE 36 MESES')
ON CONFLICT DO NOTHING;

-- Weighing classes of company 1: a light and a heavy class per species, kilograms of the
-- whole carcass; the light classes discount a percentage, the heavy bull class a value.
INSERT INTO zorve_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
                                             peso_inicial, peso_final, tipo_desconto, percentual_desconto, valor_desconto)
VALUES (90001, 1, 1, 'BOI LEVE', 0, 269.999, 'P', 2, 0),
       (90002, 1, 1, 'BOI PESADO', 270, 999.99, NULL, 0, 0),
       (90003, 1, 2, 'VACA LEVE', 0, 199.999, 'P', 3, 0),
       (90004, 1, 2, 'VACA PESADA', 200, 999.99, NULL, 0, 0),
       (90005, 1, 3, 'NOVILHA', 0, 999.99, NULL, 0, 0),
       (90006, 1, 4, 'TOURO', 0, 999.99, 'V', 0, 5.00)
ON CONFLICT DO NOTHING;

INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo)
VALUES (1, 'À VISTA', 0, 'VI'), (2, '30 DIAS', 30, 'PR'), (3, '60 DIAS', 60, 'PR')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (90001, 'DP', 'DUPLICATA'), (90002, 'AD', 'ADIANTAMENTO A FORNECEDOR')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ger.empenho (codigo_empenho, descricao)
VALUES (1, 'COMPRA DE GADO À VISTA'), (2, 'COMPRA DE GADO A PRAZO'), (3, 'TRANSFERÊNCIA DE GADO'),
       (4, 'ADIANTAMENTO DE ICMS')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.banco (codigo_banco, nome)
VALUES (1, 'BANCO DO BRASIL S.A.'), (237, 'BANCO BRADESCO S.A.'), (756, 'BANCO COOPERATIVO SICOOB')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.tipo_comissao (id_tipo_comissao, descricao, metodo_calculo, utiliza_aliquota_especie,
                                     permite_alterar_aliquota)
VALUES (1, 'PERCENTUAL SOBRE A COMPRA', 'P', 1, 1), (2, 'VALOR FIXO POR CABEÇA', 'F', 0, 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.assessor_pecuario (id_entidade, id_tipo_comissao)
SELECT id_entidade, CASE WHEN id_entidade % 2 = 0 THEN 1 ELSE 2 END
  FROM zorve_ven.entidade WHERE id_entidade BETWEEN 201 AND 206
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.tipo_comissao_especie (id_tipo_comissao, id_especie_gado, aliquota_comissao)
SELECT 1, id_especie_gado, CASE WHEN id_especie_gado % 2 = 0 THEN 1.25 ELSE 1.5 END
  FROM zorve_pec.especie_gado
ON CONFLICT DO NOTHING;

-- Producers are owners, advisors are advisors.
INSERT INTO zorve_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
SELECT id_entidade, CASE WHEN id_entidade > 200 THEN 6 ELSE 5 END
  FROM zorve_ven.entidade WHERE id_entidade BETWEEN 101 AND 140 OR id_entidade BETWEEN 201 AND 206
ON CONFLICT DO NOTHING;

INSERT INTO zorve_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc)
SELECT 5000 + e.id_entidade, e.id_entidade, e.razao_social, p.cpf_cnpj
  FROM zorve_ven.entidade e
  JOIN zorve_pec.pecuarista p ON p.id_pecuarista = e.id_entidade
ON CONFLICT DO NOTHING;

-- Every login of the application role is a buyer with all purchase permissions.
INSERT INTO zorve_rh.funcionario (codigo_funcionario, nome, codigo_empresa, username, permite_alterar_precos_lote,
                                  cancelar_ordem_compra_gado, altera_tab_desconto_gado, permissao_ordem_compra_gado,
                                  alterar_valor_negociado)
SELECT (SELECT coalesce(max(codigo_funcionario), 600) FROM zorve_rh.funcionario WHERE codigo_funcionario > 600)
         + row_number() OVER (ORDER BY r.rolname),
       'COMPRADOR ' || upper(r.rolname), 1, upper(r.rolname), 1, 1, 1, 1, 1
  FROM pg_roles r
  JOIN pg_auth_members m ON m.member = r.oid
  JOIN pg_roles g ON g.oid = m.roleid AND g.rolname = 'zorve_user'
 WHERE r.rolcanlogin
   AND NOT EXISTS (SELECT 1 FROM zorve_rh.funcionario f WHERE upper(f.username) = upper(r.rolname));

INSERT INTO zorve_fin.cliente (codigo_cliente, razao_social) VALUES (90001, 'DISTRIBUIDORA DE CARNES PAULISTA LTDA'),
       (90002, 'MEAT IMPORT TRADING CO.')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.representante (codigo_representante, nome) VALUES (90001, 'RICARDO MONTEIRO REPRESENTAÇÕES')
ON CONFLICT DO NOTHING;
UPDATE zorve_fin.indice SET mascara = ',0.00' WHERE codigo_indice = 1 AND mascara IS NULL;
UPDATE zorve_fin.indice SET mascara = 'US$ ,0.00' WHERE codigo_indice = 2 AND mascara IS NULL;
INSERT INTO zorve_pcp.contrato (id_contrato, descricao, data, valor, situacao, tipo, codigo_indice, codigo_cliente,
                                codigo_representante)
VALUES (90001, 'CONTRATO 2026/118 - DIANTEIRO', CAST(current_date AS timestamp(0)) - interval '20 days', 1850000.00, 2, 'I',
        1, 90001, 90001),
       (90002, 'CONTRATO EXP 2026/045 - CORTES', CAST(current_date AS timestamp(0)) - interval '35 days', 920000.00, 1, 'E',
        2, 90002, 90001)
ON CONFLICT DO NOTHING;

-- Discount tables of company 1: every class with the normal typification and the three
-- qualities, and the light classes with the focal tuberculosis typification.
INSERT INTO zorve_pec.tabela_desconto (id_tabela_desconto, codigo_empresa, id_classificacao_pesagem, id_tipificacao_gado,
                                       id_qualidade_carcaca, percentual_desconto)
SELECT 90000 + row_number() OVER (ORDER BY c.id_classificacao_pesagem, t.id, q.id_qualidade_carcaca), 1,
       c.id_classificacao_pesagem, t.id, q.id_qualidade_carcaca,
       CASE q.id_qualidade_carcaca WHEN 24 THEN 0 WHEN 25 THEN 1.5 ELSE 3 END + CASE t.id WHEN 55 THEN 10 ELSE 0 END
  FROM zorve_pec.classificacao_pesagem c
 CROSS JOIN (VALUES (54), (55)) t(id)
 CROSS JOIN zorve_pec.qualidade_carcaca q
 WHERE c.id_classificacao_pesagem BETWEEN 90001 AND 90006
   AND (t.id = 54 OR c.descricao LIKE '%LEVE')
ON CONFLICT DO NOTHING;

-- The items of orders 1 to 3 are the species and head counts their lots were slaughtered
-- and received as: order 1 heifers and cows, order 2 bulls and cows, order 3 bulls only.
UPDATE zorve_pec.item_ordem_compra_gado SET id_especie_gado = CASE WHEN quantidade = 37 THEN 3 ELSE 2 END
 WHERE id_ordem_compra_gado = 1 AND quantidade IN (37, 18);
UPDATE zorve_pec.item_ordem_compra_gado
   SET id_especie_gado = CASE WHEN id_especie_gado = 3 THEN 1 ELSE 2 END,
       quantidade = CASE WHEN id_especie_gado = 3 THEN 61 ELSE 31 END
 WHERE id_ordem_compra_gado = 2 AND id_especie_gado IN (2, 3);
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 3 AND id_especie_gado <> 1;
UPDATE zorve_pec.item_ordem_compra_gado SET quantidade = 26 WHERE id_ordem_compra_gado = 3 AND id_especie_gado = 1;
UPDATE zorve_pec.ordem_compra_gado oc
   SET valor_total = (SELECT round(sum(i.peso_medio * i.valor_arroba * i.quantidade), 2)
                        FROM zorve_pec.item_ordem_compra_gado i WHERE i.id_ordem_compra_gado = oc.id_ordem_compra_gado)
 WHERE oc.id_ordem_compra_gado IN (1, 2, 3);

-- The five orders' rows, once.
DO $$
DECLARE
  v_hoje timestamp(0) := CAST(current_date AS timestamp(0));
BEGIN
  IF EXISTS (SELECT 1 FROM zorve_pec.lote_abate WHERE id_lote_abate = 90001) THEN
    RETURN;
  END IF;
  IF (SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (1, 2, 3, 34, 151)) < 5 THEN
    RETURN;
  END IF;

  UPDATE zorve_pec.parametros
     SET imprime_inss = 1, funrural_pessoa_fisica = 1.5, funrural_pessoa_juridica = 2.05,
         descricao_funrural = 'FUNRURAL', descricao_campo_fundepec = 'FUNDEPEC', aliquota_fundepec = 0.2,
         funcao = 'F11', imprimir_etiqueta_couro_p1 = 1, empenho_transferencia = 3, empenho_adiantamento_icms = 4
   WHERE codigo_empresa = 1;
  UPDATE zorve_pec.parametro_ordem_compra_gado
     SET conta_bancaria_favorecido = 1, controle_desconto = 1, informar_guia_recolhimento = 1,
         visualiza_negociacao_peso_vivo = 1, negociacao_peso_vivo_lote = 1, informar_preco_tabela_oc = 1
   WHERE codigo_empresa = 1;

  UPDATE zorve_pec.pecuarista SET destaca_funrural = CASE WHEN id_pecuarista % 2 = 0 THEN 1 ELSE 0 END,
                                  incidencia_funrural = 'R'
   WHERE destaca_funrural IS NULL;
  INSERT INTO zorve_pec.pecuarista_assinatura (id_pecuarista_assinatura, id_pecuarista, data_inclusao, data_vigencia,
                                               cartao_assinatura_nome, cartao_assinatura_arquivo)
  VALUES (90001, 108, v_hoje - interval '200 days', NULL, 'cartao_assinatura_2008.pdf', convert_to('%PDF-1.4 demo', 'UTF8'));
  UPDATE zorve_pec.propriedade_rural SET habilitado_ue = 1, endereco = 'RODOVIA GO-070, KM 42', telefone = '(62) 3322-1008'
   WHERE id_propriedade_rural = 1008;

  -- Order 1: notes, items, negotiated prices.
  UPDATE zorve_pec.ordem_compra_gado
     SET observacao = 'Rendimento esperado de 54%; gado terminado em confinamento.',
         observacao_recebimento = 'Conferir brincos SISBOV na descida do caminhão.',
         observacao_transporte = 'Embarque às 5h; dois caminhões truck.',
         id_ordem_compra_integracao = 'KB-2026-000001'
   WHERE id_ordem_compra_gado = 1;
  -- Official list values of the property's state.
  UPDATE zorve_pec.item_ordem_compra_gado i
     SET valor_pauta = p.valor, forma_pagamento = CASE WHEN i.id_especie_gado = 2 THEN 'PR' ELSE 'VI' END,
         id_raca = 1, aliquota_comissao = 1.5, situacao = CASE WHEN i.id_especie_gado = 2 THEN 'A' ELSE 'O' END
    FROM zorve_pec.ordem_compra_gado oc
    JOIN zorve_pec.propriedade_rural pr ON pr.id_propriedade_rural = oc.id_propriedade_rural
    JOIN zorve_fin.cep e ON e.cep = pr.cep
    JOIN zorve_fin.cidade c ON c.codigo = e.codigo_cidade
    JOIN zorve_pec.pauta_compra_gado p ON p.uf = c.uf
   WHERE oc.id_ordem_compra_gado = i.id_ordem_compra_gado AND p.id_especie_gado = i.id_especie_gado
     AND i.id_ordem_compra_gado IN (1, 2, 3, 34, 151);
  PERFORM zorve_pec.pkg_preco_originacao_carregar_precos_negociacao(o) FROM unnest(ARRAY[1, 34, 151]) o;
  UPDATE zorve_pec.preco_originacao_item_oc SET valor_negociado = valor_tabela + 2
   WHERE id_ordem_compra_gado IN (1, 34, 151) AND valor_negociado IS NULL;

  -- Payment forms of orders 1, 34 and 151, with the day's cash of company 1.
  INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
                                                      codigo_forma_pagamento, porcentagem, data,
                                                      sequencial_especie_titulo, forma_pagamento, valor_parcela,
                                                      caixa_disponivel)
  SELECT 90000 + row_number() OVER (ORDER BY oc.id_ordem_compra_gado, f.n), oc.id_ordem_compra_gado, f.codigo,
         f.percentual, oc.data_abate + make_interval(days => f.dias), 90001, f.tipo,
         round(oc.valor_total * f.percentual / 100, 2), 250000
    FROM zorve_pec.ordem_compra_gado oc
   CROSS JOIN (VALUES (1, 1, 40.0, 0, 'VI'), (2, 2, 60.0, 30, 'PR')) f(n, codigo, percentual, dias, tipo)
   WHERE oc.id_ordem_compra_gado IN (1, 34, 151);
  INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, valor_alcada, caixa_disponivel)
  SELECT DISTINCT 1, date_trunc('day', f.data), 500000, 180000
    FROM zorve_pec.forma_pagamento_ordem_compra f
   WHERE f.id_forma_pagamen_ordem_compra BETWEEN 90001 AND 90099
  ON CONFLICT DO NOTHING;

  -- Advances: order 1 has one paid through a payable title and one open; order 34 one.
  INSERT INTO zorve_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
                                      numero_titulo, data_emissao, data_vencimento, valor, origem, data_baixa)
  VALUES (90001, 1, 1, 5108, 'ADT-1', v_hoje - interval '18 days', v_hoje - interval '16 days', 20000, 'A',
          v_hoje - interval '16 days');
  INSERT INTO zorve_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, data_pagamento, valor,
                                                  tipo, favorecido, cnpj_cpf_favorecido, tipo_pessoa_favorecido,
                                                  codigo_banco, agencia, digito_agencia, conta_corrente,
                                                  digito_conta_corrente, tipo_conta, deduz_acerto_final,
                                                  sequencial_especie_titulo, codigo_empenho, codigo_empresa_local,
                                                  sequencial_titulo_pagar)
  VALUES (90001, 1, v_hoje - interval '16 days', 20000, 'COMPRA', 'JOSÉ CARVALHO', '10790123456', 'F', 1, '1234', '5',
          '45678', '9', 1, 1, 90002, 1, 1, 90001),
         (90002, 1, v_hoje - interval '15 days', 1850.40, 'FRETE', 'TRANSBOI TRANSPORTES DE ANIMAIS LTDA',
          '34567890000112', 'J', 237, '0456', '1', '998877', '0', 1, 0, 90002, 1, 1, NULL),
         (90003, 34, v_hoje + interval '1 day', 15000, 'ICMS COMPRA', 'SECRETARIA DE FAZENDA MS', '02935843000105', 'J',
          1, '2234', '0', '10203', '4', 1, 1, 90002, 4, 1, NULL);

  -- Payee bank accounts of order 1's producer.
  INSERT INTO zorve_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco, agencia,
                                                 digito_agencia, conta, digito_conta, nome, ativa, tipo_conta, tipo,
                                                 cnpj_cpf_favorecido, tipo_pessoa_favorecido)
  VALUES (90001, 108, 1, '1234', '5', '45678', '9', 'CONTA PRINCIPAL', 1, 1, 'PAGAMENTO', '10790123456', 'F'),
         (90002, 108, 756, '3001', NULL, '771204', '3', 'POUPANÇA RURAL', 1, 2, 'PAGAMENTO', '10790123456', 'F');
  INSERT INTO zorve_pec.acerto_conta_bancaria (id_acerto_conta_bancaria, id_ordem_compra_gado, id_conta_corrente_entidade)
  VALUES (90001, 1, 90001), (90002, 1, 90002);

  -- Discount tables of orders 1 and 151.
  INSERT INTO zorve_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto, id_tabela_desconto, id_ordem_compra_gado,
                                                      percentual_desconto, data_criacao, usuario_criacao)
  SELECT 90000 + row_number() OVER (ORDER BY o.id, t.id_tabela_desconto), t.id_tabela_desconto, o.id,
         t.percentual_desconto, v_hoje - interval '10 days', 'IMPLANTACAO'
    FROM (VALUES (1), (151)) o(id)
    JOIN zorve_pec.tabela_desconto t ON t.id_tabela_desconto BETWEEN 90001 AND 90099
    JOIN zorve_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = t.id_classificacao_pesagem
   WHERE c.id_especie_gado IN (SELECT i.id_especie_gado FROM zorve_pec.item_ordem_compra_gado i
                                WHERE i.id_ordem_compra_gado = o.id);

  -- Sale contracts.
  INSERT INTO zorve_pec.ordem_compra_gado_contrato (id_ordem_compra_gado_contrato, id_ordem_compra_gado, id_contrato)
  VALUES (90001, 1, 90001), (90002, 1, 90002), (90003, 151, 90001);

  -- Monitoring: order 1's answered request, a request for its property made outside an
  -- order, and order 151's open request.
  INSERT INTO zorve_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, id_ordem_compra_gado,
        id_propriedade_rural, id_solicitacao, data_solicitacao, data, data_conclusao, usuario_solicitacao,
        situacao_solicitacao, descricao_solicitacao, id_monitoramento, situacao_monitoramento, descricao_monitoramento,
        status, mensagem, bioma, latitude, longitude, coordenadas_alteradas, parecer, tipo_monitoramento,
        data_monitoramento, anotacoes, latitude_decimal, longitude_decimal, id_smba, comercializacao, link_pdf_resultado)
  VALUES (90001, 1, 1008, 'SOL-884512', v_hoje - interval '19 days', v_hoje - interval '19 days',
          v_hoje - interval '18 days', 'IMPLANTACAO', 2, 'Respondida', 'MON-55120', 1, 'Liberado', 'Liberado',
          'Propriedade sem sobreposição com áreas embargadas.', 'CERRADO', '-20°52''12"', '-54°11''09"', 'Não',
          'Apta à comercialização.', 'COMPLETO', v_hoje - interval '18 days', NULL, -20.8700, -54.1858, 'SMBA-1008',
          'Não', 'https://monitoramento.invalid/resultado/MON-55120.pdf'),
         (90002, NULL, 1008, 'SOL-880001', v_hoje - interval '40 days', v_hoje - interval '40 days', NULL, 'IMPLANTACAO',
          1, 'Em Análise', NULL, NULL, NULL, 'Em Análise', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
          NULL, NULL, NULL, NULL),
         (90003, 151, (SELECT id_propriedade_rural FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 151),
          'SOL-900310', v_hoje - interval '1 day', v_hoje - interval '1 day', NULL, 'IMPLANTACAO', 0, 'Em Aberto', NULL,
          NULL, NULL, 'Em Análise', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

  -- Producer invoices of order 1 (the species the lot price lines can be invoiced as).
  INSERT INTO zorve_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota, serie,
                                              id_propriedade_rural, id_entidade)
  VALUES (90001, 1, 4471, '1', 1008, 108);
  INSERT INTO zorve_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor, id_especie_gado, quantidade)
  VALUES (90001, 2, 18), (90001, 3, 37);

  -- ICMS guides of order 1's entry invoices.
  INSERT INTO zorve_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero, serie, chave_acesso, valor_icms)
  VALUES (90001, 1, 118204, '1', '50261212345678000190550010001182041000000001', 8120.55),
         (90002, 1, 118205, '1', '50261212345678000190550010001182051000000002', 2411.10);
  INSERT INTO zorve_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, tipo_nota, id_entidade,
                                      id_ordem_compra_gado, codigo_fornecedor, natureza_operacao, id_nota_fiscal,
                                      data_entrada)
  VALUES (90001, 1, 118205, 'N', 108, 1, 5108, 1102.010, 90002, v_hoje - interval '14 days'),
         (90002, 1, 118204, 'N', 108, 1, 5108, 1101.010, 90001, v_hoje - interval '14 days');
  INSERT INTO zorve_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms, id_ordem_compra_gado,
                                                    sequencial_nota_entrada, numero_guia, valor_pagamento, frete,
                                                    icms_pauta, taxa, aproveitamento)
  VALUES (90001, 1, 90001, 'GR-2026-55811', 2411.10, 180.00, 2380.00, 12.50, 2411.10),
         (90002, 1, 90002, 'GR-2026-55810', 8120.55, 420.00, 8050.00, 12.50, 8120.55);

  -- Slaughter lots.
  UPDATE zorve_pec.ordem_compra_gado SET peso_morto = 0, peso_origem = 12400, rendimento_negociado = 52,
                                         peso_liquido_balancao = 12150
   WHERE id_ordem_compra_gado = 3;
  INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio,
                                    data_fim, data_encerramento, usuario_encerramento, observacoes_acerto,
                                    habilitado_ue, situacao, peso_fazenda, rendimento_negociado)
  SELECT l.id, l.ordem, oc.data_abate, l.seq, l.numero, oc.data_abate + interval '6 hours',
         oc.data_abate + interval '8 hours', oc.data_abate + interval '9 hours', 'IMPLANTACAO', l.obs, l.ue, 'A',
         l.fazenda, l.rendimento
    FROM (VALUES (90001, 1, 1, 101, 'Acerto com desconto de 2 cabeças condenadas.', 1, NULL, NULL),
                 (90002, 1, 2, 102, NULL, 0, NULL, NULL),
                 (90003, 2, 1, 103, NULL, 0, NULL, NULL),
                 (90004, 3, 1, 104, NULL, 0, 6300.0, 52.0),
                 (90005, 3, 2, 105, NULL, 0, 6100.0, 51.5))
         AS l(id, ordem, seq, numero, obs, ue, fazenda, rendimento)
    JOIN zorve_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = l.ordem;

  -- Receipts and their cattle, penned into the lots.
  INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_recebimento,
                                          id_propriedade_rural, id_entidade_proprietario, quantidade, numero,
                                          sequencial_transportadora, placa, conferente, observacao)
  SELECT r.id, r.ordem, oc.data_abate - interval '14 hours', oc.id_propriedade_rural, oc.id_entidade_proprietario,
         r.qtd, r.numero, 1, r.placa, 'ADEMIR SOARES', r.obs
    FROM (VALUES (90001, 1, 55, 7001, 'HQX-4F21', 'Chegada às 18h; animais calmos.'),
                 (90002, 2, 92, 7002, 'NRT-2B77', NULL),
                 (90003, 3, 26, 7003, 'QAB-9C10', 'Um animal com lesão no casco.'))
         AS r(id, ordem, qtd, numero, placa, obs)
    JOIN zorve_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = r.ordem;
  INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (90001, 90001, 3, 37), (90002, 90001, 2, 18), (90003, 90002, 1, 61), (90004, 90002, 2, 31),
         (90005, 90003, 1, 26);
  INSERT INTO zorve_pec.lote_abate_curral (id_lote_abate_curral, numero_curral, id_lote_abate, id_item_recebimento_gado,
                                           quantidade)
  VALUES (90001, 'C-12', 90001, 90001, 37), (90002, 'C-13', 90002, 90002, 18), (90003, 'C-20', 90003, 90003, 61),
         (90004, 'C-21', 90003, 90004, 31), (90005, 'C-30', 90004, 90005, 14), (90006, 'C-31', 90005, 90005, 12),
         (90007, 'C-40', NULL, 90005, 0);

  -- Carcass weighings: ten of lot 90001, and those of order 3's lots.
  INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, sequencia, peso, id_especie_gado, carcaca1,
                                         carcaca2, peso1, peso2, id_classificacao_pesagem, id_qualidade_carcaca,
                                         id_tipificacao_gado, origem, modificado, liberado_entrada)
  SELECT 90000 + g, CASE WHEN g <= 10 THEN 90001 WHEN g <= 24 THEN 90004 ELSE 90005 END, g,
         262 + (g * 7) % 31 + 131 + (g * 5) % 17, CASE WHEN g <= 10 THEN 3 ELSE 1 END, 2 * g - 1, 2 * g,
         131 + (g * 7) % 31, 131 + (g * 5) % 17,
         CASE WHEN g <= 10 THEN 90005 ELSE 90002 END, 24, CASE WHEN g = 4 THEN 55 ELSE 54 END, 'M', 0, 1
    FROM generate_series(1, 36) g;
  INSERT INTO zorve_pec.registro_abate (id_registro_abate, id_lote_abate, data_abate, id_carcaca_pesagem, sequencia_abate)
  VALUES (90001, 90004, v_hoje, 90011, 1), (90002, 90005, v_hoje, 90025, 1);
  INSERT INTO zorve_pec.abate_sanitario (id_abate_sanitario, id_lote_abate, id_especie_gado, id_tipificacao_gado,
                                         id_qualidade_carcaca, peso_medio)
  VALUES (90001, 90001, 3, 54, 24, 248.0);
  INSERT INTO zorve_pec.registro_abate_ocorrencia (id_registro_abate, descricao, desconto_quilos)
  VALUES (90001, 'Contusão no traseiro', 18.5), (90001, 'Hematoma no dianteiro', 6.0), (90002, 'Contusão', 9.0);

  -- Price lines. Line 90003 of lot 90001 keeps a net weight that disagrees with its gross
  -- weight, discounts and yield.
  INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
                                          id_tipificacao_gado, id_qualidade_carcaca, id_idade, id_especie_gado_nota,
                                          especie_pauta, rastreado, quantidade, quantidade_acerto, peso, peso_liquido,
                                          desconto_peso, desconto, percentual_aproveitamento, valor_unitario_original,
                                          tipo_bonus, valor_bonus, valor_unitario, valor_desconto_funrural)
  VALUES (90001, 90001, 'M', 90005, 54, 24, 1, 3, 3, 1, 30, 30, 8250.000, 8250.000, 0, 0, 100, 298.00, 'P', 1.00,
          300.98, 0),
         (90002, 90001, 'M', 90005, 54, 25, 1, 3, 3, 1, 5, 5, 1310.000, 1290.350, 0, 1.5, 100, 298.00, NULL, NULL,
          293.53, 0),
         (90003, 90001, 'M', 90005, 55, 24, 2, 3, 3, 0, 2, 2, 520.000, 500.000, 0, 10, 100, 298.00, NULL, NULL,
          268.20, 0),
         (90004, 90002, 'M', 90003, 54, 24, 2, 2, 2, 1, 18, NULL, 3600.000, 3600.000, 0, 0, 100, 284.00, 'V', 2.00,
          286.00, 0),
         (90005, 90003, 'M', 90002, 54, 24, 2, 1, 1, 1, 61, 61, 18300.000, 18300.000, 0, 0, 100, 312.00, NULL, NULL,
          312.00, 0),
         (90006, 90003, 'M', 90004, 54, 24, 3, 2, 2, 1, 29, 29, 6380.000, 6380.000, 0, 0, 100, 285.00, NULL, NULL,
          285.00, 0),
         (90007, 90003, 'M', 90003, 54, 26, 3, 2, 2, 0, 2, 2, 370.000, 358.900, 0, 3, 100, 285.00, NULL, NULL,
          276.45, 0),
         (90008, 90004, 'V', 90002, 54, 24, 1, 1, 1, 0, 14, 14, 6300.000, 3263.260, 24.5, 0, 52, 305.00, NULL, NULL,
          305.00, 0),
         (90009, 90004, 'M', 90002, 54, 24, 1, 1, 1, 0, 14, 14, 3500.000, 3500.000, 0, 0, 100, 305.00, NULL, NULL,
          305.00, 0),
         (90010, 90005, 'V', 90002, 54, 24, 1, 1, 1, 0, 12, 12, 6100.000, 3136.865, 9.0, 0, 51.5, 305.00, NULL, NULL,
          305.00, 0);
  INSERT INTO zorve_pec.lote_abate_preco_liberado (id_lote_abate_preco_liberado, id_lote_abate_preco, preco_liberado,
                                                   usuario, data)
  VALUES (90001, 90001, 301.00, 'IMPLANTACAO', v_hoje - interval '13 days');
  INSERT INTO zorve_pec.bonus_pecuarista (id_pecuarista, bonus_fidelidade) VALUES (108, 0.5) ON CONFLICT DO NOTHING;
  INSERT INTO zorve_pec.bonus_pecuarista_lote (id_lote_abate, bonus_ue, bonus_peso, bonus_acabamento, bonus_idade)
  VALUES (90001, 1.0, 0.3, 0.2, 0.1);

  -- Order 2's closed settlement of its lot, with the taxes of its entry invoice.
  INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, data, cancelado, encerrado, situacao_acerto,
                                valor_despesas, valor_funrural, valor_adiantamento, aliquota_funrural, valor_tfsa,
                                data_vencimento)
  VALUES (90001, 2, v_hoje - interval '10 days', 0, 1, 'E', 1250.00, 2610.45, 0, 1.5, 38.20, v_hoje + interval '20 days');
  INSERT INTO zorve_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (90001, 90003);
  INSERT INTO zorve_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, tipo_nota, id_entidade,
                                      id_ordem_compra_gado, id_acerto, codigo_fornecedor, natureza_operacao, data_entrada)
  VALUES (90003, 1, 118300, 'N', 115, 2, 90001, 5115, 1101.010, v_hoje - interval '10 days');
  INSERT INTO zorve_mat.tributacao_entrada (id_nota_entrada, tipo_imposto, tipo_tributacao, imposto_creditado)
  VALUES (90003, 5, 1, 174.03), (90003, 11, 1, 58.01);

  -- Order 34: a pending modification of the approved order.
  INSERT INTO zorve_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, data, usuario, valor_anterior, valor_novo)
  SELECT 90001, 34, v_hoje - interval '1 day', 'IMPLANTACAO', oc.valor_total, oc.valor_total + 3200
    FROM zorve_pec.ordem_compra_gado oc WHERE oc.id_ordem_compra_gado = 34;
  UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = 90001 WHERE id_ordem_compra_gado = 34;
END
$$;

-- Order 2's settlement covers its entry invoice.
INSERT INTO zorve_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota)
SELECT n.id_acerto, n.id_nota_entrada, 'N'
  FROM zorve_mat.nota_entrada n
 WHERE n.id_nota_entrada = 90003 AND n.id_acerto IS NOT NULL
ON CONFLICT DO NOTHING;

-- Order 3's live-weight results, as the window computes them from its carcass weighings.
UPDATE zorve_pec.ordem_compra_gado oc
   SET rendimento_real = round(t.peso_abate / oc.peso_origem * 100, 2),
       quebra_peso_viagem_cb = round((oc.peso_origem - oc.peso_liquido_balancao) / t.cabecas, 2),
       quebra_sobra_cb = round((oc.peso_origem * round(oc.rendimento_negociado / 100, 2) - t.peso_abate) / t.cabecas, 2)
  FROM (SELECT la.id_ordem_compra_gado, sum(c.peso1 + coalesce(c.peso2, 0)) AS peso_abate, count(*) AS cabecas
          FROM zorve_pec.lote_abate la
          JOIN zorve_pec.carcaca_pesagem c ON c.id_lote_abate = la.id_lote_abate
         GROUP BY la.id_ordem_compra_gado) t
 WHERE t.id_ordem_compra_gado = oc.id_ordem_compra_gado
   AND oc.id_ordem_compra_gado = 3
   AND oc.peso_origem > 0
   AND oc.rendimento_real IS NULL;

-- The lots keep their orders' slaughter day.
UPDATE zorve_pec.lote_abate la
   SET data = oc.data_abate,
       data_inicio = oc.data_abate + interval '6 hours',
       data_fim = oc.data_abate + interval '8 hours',
       data_encerramento = oc.data_abate + interval '9 hours'
  FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.id_ordem_compra_gado = la.id_ordem_compra_gado
   AND la.id_lote_abate BETWEEN 90001 AND 90099
   AND la.data <> oc.data_abate;

UPDATE zorve_fis.empresa
   SET endereco = 'RODOVIA BR-163, KM 12', numero = 'S/N', cep = '79002-900', telefone = '(67) 3301-4400', pais = 'BRASIL'
 WHERE codigo_empresa = 1 AND endereco IS NULL;

-- The demo buyers are entities too (the buyer lookup lists staff with an entity).
UPDATE zorve_rh.funcionario SET id_entidade = codigo_funcionario - 500
 WHERE codigo_funcionario IN (501, 502, 503) AND id_entidade IS NULL;
