-- What happened to some demo titles after they were made: the settled titles' payments with
-- their amounts and currency, one paid in two parts, one with a reversed payment, one paid by
-- an invoice payment from a return, an open one with an invoice payment awaiting approval, and
-- a scanned document and a picture attached to an open title.

INSERT INTO zorve_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo)
VALUES (1, 'Pagamento', 1, 'B'), (29, 'Débito em Conta', 1, 'D')
ON CONFLICT DO NOTHING;

UPDATE zorve_fin.pagamento_titulo p
   SET valor_bruto = p.valor_pago, valor_liquido = p.valor_pago, moeda_pagamento = t.codigo_indice, codigo_tipo_baixa = 1,
       usuario = 'FINANCEIRO', data_criacao = p.data_pagamento
  FROM zorve_fin.titulo_pagar t
 WHERE t.sequencial_titulo_pagar = p.sequencial_titulo_pagar AND p.valor_liquido IS NULL;
UPDATE zorve_fin.movimento_bancario SET situacao = 'C', usuario_criacao = 'FINANCEIRO', data_criacao = data
 WHERE id_movimento_bancario BETWEEN 91036 AND 91060 AND situacao IS NULL;

DO $$
DECLARE
  v_valor numeric;
  v_data timestamp(0);
BEGIN
  IF EXISTS (SELECT 1 FROM zorve_fin.movimento_bancario WHERE id_movimento_bancario = 92001)
     OR NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91038) THEN
    RETURN;
  END IF;
  -- 91036 paid in two parts, ten days apart.
  SELECT valor, data_baixa INTO v_valor, v_data FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91036;
  UPDATE zorve_fin.pagamento_titulo SET valor_pago = round(v_valor / 2, 2), valor_bruto = round(v_valor / 2, 2),
         valor_liquido = round(v_valor / 2, 2)
   WHERE sequencial_titulo_pagar = 91036;
  INSERT INTO zorve_fin.movimento_bancario (id_movimento_bancario, id_conta_corrente, especie, numero_documento, data, situacao,
                                            usuario_criacao, data_criacao)
  VALUES (92001, 90001, 'TED', 'DOC992001', v_data - interval '10 days', 'C', 'FINANCEIRO', v_data - interval '10 days');
  INSERT INTO zorve_fin.pagamento_titulo (sequencial_titulo_pagar, id_movimento_bancario, data_pagamento, valor_pago, valor_bruto,
                                          valor_liquido, moeda_pagamento, codigo_tipo_baixa, usuario, data_criacao)
  VALUES (91036, 92001, v_data - interval '10 days', v_valor - round(v_valor / 2, 2), v_valor - round(v_valor / 2, 2),
          v_valor - round(v_valor / 2, 2), 1, 1, 'FINANCEIRO', v_data - interval '10 days');

  -- 91037: a cheque paid first and reversed two days later, before the transfer that settled it.
  SELECT valor, data_baixa INTO v_valor, v_data FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91037;
  INSERT INTO zorve_fin.movimento_bancario (id_movimento_bancario, id_conta_corrente, especie, numero_documento, data,
                                            usuario_criacao, data_criacao)
  VALUES (92002, 90001, 'CHQ', '000451', v_data - interval '6 days', 'FINANCEIRO', v_data - interval '6 days'),
         (92003, 90001, 'EST', '000451', v_data - interval '4 days', 'FINANCEIRO', v_data - interval '4 days');
  INSERT INTO zorve_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, data, usuario_criacao,
                                           data_criacao)
  VALUES (92001, 92002, 92003, v_data - interval '4 days', 'FINANCEIRO', v_data - interval '4 days');
  INSERT INTO zorve_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, codigo_tipo_baixa, moeda_pagamento,
                                                  valor_bruto, valor_liquido)
  VALUES (92001, 91037, 1, 1, v_valor, v_valor);
  INSERT INTO zorve_fin.historico_cancelamento_liquida (tipo, id_documento, data, valor, usuario, data_criacao)
  VALUES ('P', 91037, v_data - interval '6 days', v_valor, 'FINANCEIRO', v_data - interval '4 days');

  -- 91038: part paid by an invoice payment from a returned invoice.
  SELECT valor, data_baixa INTO v_valor, v_data FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91038;
  INSERT INTO zorve_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, codigo_tipo_baixa, data_pagamento, valor_bruto,
                                          valor_liquido, usuario, data_criacao)
  VALUES (92001, 91038, 1, v_data - interval '3 days', 850.00, 850.00, 'FINANCEIRO', v_data - interval '3 days');
  INSERT INTO zorve_mat.nota_devolucao (id_nota_devolucao, numero_nota_saida) VALUES (92001, 7781) ON CONFLICT DO NOTHING;
  INSERT INTO zorve_mat.nota_devolucao_abatimento (id_nota_devolucao, id_pagamento_fatura) VALUES (92001, 92001);

  -- 91005: an invoice payment waiting for approval.
  INSERT INTO zorve_ger.pagamento_fatura_wf (sequencial_titulo_pagar, codigo_tipo_baixa, data_pagamento, valor_bruto, valor_liquido,
                                             usuario, data_criacao)
  VALUES (91005, 1, CAST(current_date AS timestamp(0)), 500.00, 500.00, 'COMPRADOR', CAST(current_date AS timestamp(0)));

  -- 91001: a scanned document and a picture.
  INSERT INTO zorve_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo)
  VALUES (nextval('zorve_fin.sq_titulo_pagar_anexos'), 91001, 'Nota fiscal digitalizada', 'nota-fiscal.pdf',
          decode('JVBERi0xLjQKMSAwIG9iajw8L1R5cGUvQ2F0YWxvZy9QYWdlcyAyIDAgUj4+ZW5kb2JqCjIgMCBvYmo8PC9UeXBlL1BhZ2VzL0tpZHNbMyAwIFJdL0NvdW50IDE+PmVuZG9iagozIDAgb2JqPDwvVHlwZS9QYWdlL1BhcmVudCAyIDAgUi9NZWRpYUJveFswIDAgMjAwIDIwMF0+PmVuZG9iagp0cmFpbGVyPDwvUm9vdCAxIDAgUj4+CiUlRU9GCg==', 'base64')),
         (nextval('zorve_fin.sq_titulo_pagar_anexos'), 91001, 'Foto do comprovante de entrega', 'comprovante.png',
          decode('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==', 'base64'));
END $$;
