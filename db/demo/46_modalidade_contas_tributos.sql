-- An open title paid as a utility bill through Sicoob: the collection bar code of a water
-- bill of 123,45 due on 31/01/2027, with its typed line of four blocks, so that the
-- "Contas e Tributos com Código de Barras" page has a code to show and to type again.
INSERT INTO zorve_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_banco_modalidade, modalidade_pagamento,
  descricao_modalidade, finalidade_doc, comp_tipo_servico, indicativo_forma_pagamento, razao_social_favorecido,
  tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_indice, valor_receita_bruta_acumulada, valor_outras_entidades,
  pagamento_fgts, tipo_contribuinte, codigo_barra_boleto, linha_digitavel_boleto, data_vencimento_boleto)
SELECT nextval('zorve_fin.sq_titulo_pagar_modalidade'), t.sequencial_titulo_pagar, 123.45, 756, '11',
       'Pagamento de Contas e Tributos com Código de Barras', '3', '01', '01', f.razao_social, 'J', f.cgc, 1, 0, 0, '0',
       '2', '82630000001234500012027013100000000000000000', '826300000013234500012021701310000008000000000000',
       TIMESTAMP '2027-01-31 00:00:00'
  FROM (SELECT t.*
          FROM zorve_fin.titulo_pagar t
         WHERE t.sequencial_titulo_pagar BETWEEN 91016 AND 91099 AND t.data_baixa IS NULL AND t.valor >= 123.45
           AND NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar_modalidade x WHERE x.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
           AND NOT EXISTS (SELECT 1 FROM zorve_fin.item_pagamento_eletronico e WHERE e.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
         ORDER BY t.sequencial_titulo_pagar DESC
         LIMIT 1) t
  JOIN zorve_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar_modalidade x
                    WHERE x.codigo_banco_modalidade = 756 AND x.modalidade_pagamento = '11'
                      AND x.sequencial_titulo_pagar BETWEEN 91016 AND 91099);
