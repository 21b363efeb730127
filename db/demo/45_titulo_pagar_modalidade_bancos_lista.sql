-- Open titles paid through the banks whose entry forms come from the database: a transfer
-- through Banrisul, a TED through Safra, a PIX key through Sofisa and a TED through Sicoob.
INSERT INTO zorve_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,
  descricao_modalidade, finalidade_doc, finalidade_ted, comp_tipo_servico, indicativo_forma_pagamento, tipo_documento,
  codigo_compensacao, tipo_conta, tipo_chave, chave_pix, razao_social_favorecido, tipo_pessoa_favorecido,
  cnpj_cpf_favorecido, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor,
  digito_conta_fornecedor, codigo_indice, valor_receita_bruta_acumulada, valor_outras_entidades, pagamento_fgts,
  tipo_contribuinte)
SELECT nextval('zorve_fin.sq_titulo_pagar_modalidade'), t.sequencial_titulo_pagar, t.valor, m.banco, m.forma, m.descricao,
       m.finalidade_doc, m.finalidade_ted, m.servico, '01', m.documento, m.compensacao, m.conta, m.tipo_chave, m.chave,
       f.razao_social, 'J', f.cgc, m.banco_fornecedor, m.agencia, m.conta_fornecedor, m.digito, 1, 0, 0, '0', '2'
  FROM (VALUES (1, 41, '01', 'Crédito em Conta Corrente', '20', '5', '01', NULL, '700', NULL, NULL, NULL, 41, '0810', '35123', '7'),
               (2, 422, 'TED', 'TED', NULL, NULL, NULL, 'OUT', '02', NULL, NULL, NULL, 237, '1234', '98765', '0'),
               (3, 637, '45', 'Transferências via PIX', '01', NULL, NULL, NULL, NULL, '01', '03', '11444777000161', NULL, NULL, NULL, NULL),
               (4, 756, '41', 'TED - Outra Titularidade', '20', '5', '01', NULL, '018', NULL, NULL, NULL, 1, '3210', '44556', '1'))
       m(ordem, banco, forma, descricao, finalidade_doc, finalidade_ted, servico, documento, compensacao, conta, tipo_chave,
         chave, banco_fornecedor, agencia, conta_fornecedor, digito)
  JOIN (SELECT t.*, row_number() OVER (ORDER BY t.sequencial_titulo_pagar) ordem
          FROM zorve_fin.titulo_pagar t
         WHERE t.sequencial_titulo_pagar BETWEEN 91016 AND 91099 AND t.data_baixa IS NULL
           AND NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar_modalidade x WHERE x.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
           AND NOT EXISTS (SELECT 1 FROM zorve_fin.item_pagamento_eletronico e WHERE e.sequencial_titulo_pagar = t.sequencial_titulo_pagar)) t
    ON t.ordem = m.ordem
  JOIN zorve_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar_modalidade x
                    WHERE x.codigo_banco_modalidade = m.banco AND x.modalidade_pagamento = m.forma
                      AND x.sequencial_titulo_pagar BETWEEN 91016 AND 91099);
