-- The advance ADT-1 (title 90001) compensated by its supplier's invoice, which is larger than
-- the advance: the compensation shows the whole advance compensated and nothing left; the
-- invoice carries a scanned copy.

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 90001)
     OR EXISTS (SELECT 1 FROM zorve_mat.nota_entrada WHERE id_nota_entrada = 90101) THEN
    RETURN;
  END IF;
  INSERT INTO zorve_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, tipo_nota, codigo_fornecedor, data_entrada,
                                      data_emissao, situacao, valor_total, especie, serie, sequencial_categoria_entrada)
  SELECT 90101, t.codigo_empresa, 4701, 'N', t.codigo_fornecedor, t.data_baixa + interval '5 days', t.data_baixa + interval '4 days',
         'N', 24500.00, 'NFE', '1', (SELECT min(sequencial_categoria_entrada) FROM zorve_mat.categoria_nota_entrada)
    FROM zorve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 90001;
  UPDATE zorve_fin.titulo_pagar SET sequencial_nota_entrada = 90101 WHERE sequencial_titulo_pagar = 90001;
  INSERT INTO zorve_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, valor)
  SELECT 90001, (SELECT min(codigo_empenho) FROM zorve_ger.empenho), 20000.00
   WHERE NOT EXISTS (SELECT 1 FROM zorve_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 90001);
  INSERT INTO zorve_mat.nota_entrada_anexos (sequencial_nota_entrada, descricao, nome_arquivo, arquivo)
  VALUES (90101, 'DANFE da nota 4701', 'danfe-4701.pdf',
          decode('JVBERi0xLjQKMSAwIG9iajw8L1R5cGUvQ2F0YWxvZy9QYWdlcyAyIDAgUj4+ZW5kb2JqCjIgMCBvYmo8PC9UeXBlL1BhZ2VzL0tpZHNbMyAwIFJdL0NvdW50IDE+PmVuZG9iagozIDAgb2JqPDwvVHlwZS9QYWdlL1BhcmVudCAyIDAgUi9NZWRpYUJveFswIDAgMjAwIDIwMF0+PmVuZG9iagp0cmFpbGVyPDwvUm9vdCAxIDAgUj4+CiUlRU9GCg==', 'base64'));
END $$;
