-- Open titles paid through the older remittance layouts: a DOC through HSBC (bank 399) to the
-- supplier's account in Banco do Brasil, and a credit in account through Bradesco (bank 237)
-- written as its older layout keeps it. The demo's bank 237 remits in CNAB 240, so that row
-- opens on the CNAB 240 tab; a plant whose bank 237 has another layout
-- (UPDATE zorve_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237) sees it on
-- the older Bradesco tab.
INSERT INTO zorve_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,
  descricao_modalidade, finalidade_doc, codigo_compensacao, tipo_conta, tipo_documento, campo_livre,
  razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor,
  codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
  codigo_indice, valor_receita_bruta_acumulada, valor_outras_entidades, pagamento_fgts)
SELECT nextval('zorve_fin.sq_titulo_pagar_modalidade'), t.sequencial_titulo_pagar, t.valor, m.banco, m.forma, m.descricao,
       m.finalidade, m.compensacao, m.conta, m.documento, m.livre, f.razao_social, 'J', f.cgc, m.banco_fornecedor,
       m.agencia, m.digito_agencia, m.conta_fornecedor, m.digito, 1, 0, 0, '0'
  FROM (VALUES (1, 399, '03', 'DOC - Documento de Crédito', '20', '700', '1', NULL, NULL, 1, '2345', '6', '67890', '1'),
               (2, 237, '01', 'Crédito Conta Corrente', NULL, NULL, '1', '05', NULL, 237, '3321', '4', '778899', '1'))
       m(ordem, banco, forma, descricao, finalidade, compensacao, conta, documento, livre, banco_fornecedor, agencia,
         digito_agencia, conta_fornecedor, digito)
  JOIN (SELECT t.*, row_number() OVER (ORDER BY t.sequencial_titulo_pagar) ordem
          FROM zorve_fin.titulo_pagar t
         WHERE t.sequencial_titulo_pagar BETWEEN 91016 AND 91099 AND t.data_baixa IS NULL
           AND NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar_modalidade x WHERE x.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
           AND NOT EXISTS (SELECT 1 FROM zorve_fin.item_pagamento_eletronico e WHERE e.sequencial_titulo_pagar = t.sequencial_titulo_pagar)) t
    ON t.ordem = m.ordem
  JOIN zorve_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar_modalidade x
                    WHERE x.codigo_banco_modalidade = m.banco AND x.descricao_modalidade = m.descricao
                      AND x.sequencial_titulo_pagar BETWEEN 91016 AND 91099);
