-- The demo plant's paying banks with their CNAB 240 remittances, two suppliers' PIX keys and
-- payment modalities on the demo titles: a credit, DOC/TED, slips, a tax guide, a cashier's
-- cheque and a PIX transfer, on banks 1, 33, 237, 341, 356, 409 and 745.

INSERT INTO zorve_fin.banco (codigo_banco, nome)
VALUES (33, 'BANCO SANTANDER (BRASIL) S.A.'), (41, 'BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.'),
       (341, 'ITAÚ UNIBANCO S.A.'), (356, 'BANCO REAL S.A.'), (399, 'HSBC BANK BRASIL S.A.'),
       (409, 'UNIBANCO - UNIÃO DE BANCOS BRASILEIROS S.A.'), (422, 'BANCO SAFRA S.A.'), (637, 'BANCO SOFISA S.A.'),
       (745, 'BANCO CITIBANK S.A.')
ON CONFLICT DO NOTHING;
UPDATE zorve_fin.banco
   SET leiaute_pagfor = 'CNAB 240', remessa_pagamento_eletronico = 1
 WHERE codigo_banco IN (1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756) AND leiaute_pagfor IS NULL;

-- Two suppliers take PIX: one by CPF/CNPJ key, one by e-mail.
UPDATE zorve_mat.fornecedor SET tipo_chave = '03', chave_pix = '52998224725'
 WHERE codigo_fornecedor = (SELECT min(codigo_fornecedor) FROM zorve_mat.fornecedor) AND chave_pix IS NULL;
UPDATE zorve_mat.fornecedor SET tipo_chave = '02', chave_pix = 'FINANCEIRO@FAZENDA.COM.BR'
 WHERE codigo_fornecedor = (SELECT max(codigo_fornecedor) FROM zorve_mat.fornecedor) AND chave_pix IS NULL;

INSERT INTO zorve_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo_parametro, descricao)
VALUES (90001, '2100', 'Empresas em Geral - CNPJ'), (90002, '2208', 'Empresas em Geral - CEI'),
       (90003, '1007', 'Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP')
ON CONFLICT DO NOTHING;

-- The modalities the title demo laid down get their paying bank and entry form.
UPDATE zorve_fin.titulo_pagar_modalidade
   SET codigo_banco_modalidade = 1, modalidade_pagamento = '03', descricao_modalidade = 'DOC/TED - Documento de Crédito',
       finalidade_doc = '20', codigo_compensacao = '018', tipo_pessoa_favorecido = 'J', codigo_indice = 1, tipo_conta = '1'
 WHERE descricao_modalidade = 'TED' AND codigo_banco_modalidade IS NULL;
UPDATE zorve_fin.titulo_pagar_modalidade
   SET codigo_banco_modalidade = 341, modalidade_pagamento = '31',
       descricao_modalidade = 'PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS', finalidade_doc = '20',
       codigo_indice = 1, tipo_conta = '1'
 WHERE descricao_modalidade = 'BOLETO' AND codigo_banco_modalidade IS NULL;
UPDATE zorve_fin.titulo_pagar_modalidade
   SET codigo_banco_modalidade = 237, modalidade_pagamento = '45', descricao_modalidade = 'Pix Transferência',
       tipo_chave = '03', chave_pix = '52998224725', finalidade_doc = '01', tipo_conta = '01', codigo_indice = 1
 WHERE descricao_modalidade = 'PIX' AND codigo_banco_modalidade IS NULL;

-- Open titles paid through the other banks.
INSERT INTO zorve_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,
  descricao_modalidade, finalidade_doc, codigo_compensacao, codigo_filial, tipo_conta, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_indice, valor_receita_bruta_acumulada, valor_outras_entidades,
  pagamento_fgts, codigo_receita_tributo, tipo_contribuinte, exercicio)
SELECT nextval('zorve_fin.sq_titulo_pagar_modalidade'), t.sequencial_titulo_pagar, round(t.valor / m.parte, 2), m.banco,
       m.forma, m.descricao, m.finalidade, m.compensacao, m.filial, '1',
       CASE WHEN m.favorecido THEN f.razao_social END, CASE WHEN m.favorecido THEN 'J' END,
       CASE WHEN m.favorecido THEN f.cgc END, 1, 0, 0, '0', m.receita, m.contribuinte, m.exercicio
  FROM (VALUES (91001, 33, '01', 'Crédito em Conta Corrente', '20', '000', NULL, true, NULL, NULL, NULL, 1),
               (91002, 356, '03', 'DOC / TED', '20', '018', NULL, true, NULL, NULL, NULL, 2),
               (91004, 409, '07', 'Tributo - GPS (Guia da Previdência Social)', '6', NULL, NULL, false, '2100', '1', '202611', 1),
               (91005, 745, '073', 'Cheque administrativo', NULL, NULL, '001', true, NULL, NULL, NULL, 1),
               (91011, 1, '01', 'Crédito em Conta Corrente', '20', NULL, NULL, true, NULL, NULL, NULL, 2))
       m(titulo, banco, forma, descricao, finalidade, compensacao, filial, favorecido, receita, contribuinte, exercicio, parte)
  JOIN zorve_fin.titulo_pagar t ON t.sequencial_titulo_pagar = m.titulo
  JOIN zorve_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar_modalidade x
                    WHERE x.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND x.codigo_banco_modalidade = m.banco);

-- The advance title of order 2 (reached from the order detail window) pays through Bradesco.
INSERT INTO zorve_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,
  descricao_modalidade, finalidade_doc, tipo_conta, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
  codigo_indice, valor_receita_bruta_acumulada, valor_outras_entidades, pagamento_fgts)
SELECT nextval('zorve_fin.sq_titulo_pagar_modalidade'), t.sequencial_titulo_pagar, round(t.valor / 2, 2), 237, '01',
       'Crédito em Conta Corrente' || chr(9), '01', '1', f.razao_social, 'F', f.cgc, 1, 0, 0, '0'
  FROM zorve_fin.titulo_pagar t
  JOIN zorve_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE t.sequencial_titulo_pagar = 90002
   AND NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar_modalidade x WHERE x.sequencial_titulo_pagar = 90002);
