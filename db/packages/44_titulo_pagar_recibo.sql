-- What the payment receipt of payable titles reads from the server: formatted documents,
-- a title's net value and what was paid of it, and the texts listing the selected titles of
-- one payee (IN-list key 0 of the session).

-- A state registration or identity number: its digits grouped in threes from the left with
-- the last digit after a dash (10.123.456-7); a text that is not only digits comes back as it was.
CREATE OR REPLACE FUNCTION zorve.formata_rg_inscricao(p_numero varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_numero ~ '^\d{2,}$'
              THEN concat(regexp_replace(reverse(regexp_replace(reverse(left(p_numero, -1)), '(\d{3})(?=\d)', '\1.', 'g')),
                                         '^\.', ''), '-', right(p_numero, 1))
              ELSE p_numero END
$$;

-- What was paid of a title: its payments and invoice payments, less what reversals took back.
CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_pagar_valor_pago(p_sequencial_titulo_pagar numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce((SELECT sum(coalesce(p.valor_liquido, p.valor_pago)) FROM zorve_fin.pagamento_titulo p
                    WHERE p.sequencial_titulo_pagar = p_sequencial_titulo_pagar), 0)
       + coalesce((SELECT sum(f.valor_liquido) FROM zorve_fin.pagamento_fatura f
                    WHERE f.sequencial_titulo_pagar = p_sequencial_titulo_pagar), 0)
$$;

-- A title's net value to pay: for a settled title what was paid of it (its face value when
-- nothing was recorded), for an open one today's updated value plus what was already paid.
CREATE OR REPLACE FUNCTION zorve_fin.valor_liquido_pagar(p_sequencial_titulo_pagar numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL
              THEN coalesce(nullif(zorve_fin.pkg_titulo_pagar_valor_pago(t.sequencial_titulo_pagar), 0), t.valor)
              ELSE zorve_fin.pkg_titulo_pagar_valor_atualizado(t.sequencial_titulo_pagar, zorve.sysdate())
                   + zorve_fin.pkg_titulo_pagar_valor_liquidado(t.sequencial_titulo_pagar, zorve.sysdate())
         END
    FROM zorve_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- The selected titles of one payee ('F' supplier, 'C' customer) and settlement status (1
-- settled), in key order; with a receipt of a payment date ("LAYOUT_C", "LAYOUT_D") only
-- those with a payment that day.
CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_pagar_titulos_recibo(
  p_tipo_favorecido varchar, p_codigo_favorecido numeric, p_liquidada numeric, p_data timestamp)
RETURNS SETOF zorve_fin.titulo_pagar
LANGUAGE sql STABLE AS $$
  SELECT t.*
    FROM zorve_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar IN (SELECT ci.numero FROM zorve.clausula_in ci WHERE ci.chave = 0)
     AND CASE WHEN t.codigo_cliente IS NOT NULL THEN 'C' ELSE 'F' END = p_tipo_favorecido
     AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = p_codigo_favorecido
     AND CASE WHEN t.data_baixa IS NOT NULL THEN 1 ELSE 0 END = p_liquidada
     AND (coalesce((SELECT c.imprime_recibo_pagar FROM zorve.config_zorve c LIMIT 1), ' ') NOT IN ('LAYOUT_C', 'LAYOUT_D')
          OR EXISTS (SELECT 1 FROM zorve_fin.pagamento_titulo p
                      WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND CAST(p.data_pagamento AS date) = CAST(p_data AS date)))
   ORDER BY t.sequencial_titulo_pagar
$$;

-- ZORVE_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO and its companions: the numbers, issue
-- dates, due dates and observations of those titles, separated by commas (observations by
-- " / ", the empty ones left out).
CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_pagar_concatena_numero_titulo(
  p_tipo_favorecido varchar, p_codigo_favorecido numeric, p_liquidada numeric, p_data timestamp) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(t.numero_titulo, ', ')
    FROM zorve_fin.pkg_titulo_pagar_titulos_recibo(p_tipo_favorecido, p_codigo_favorecido, p_liquidada, p_data) t
$$;

CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_pagar_concatena_data_emissao(
  p_tipo_favorecido varchar, p_codigo_favorecido numeric, p_liquidada numeric, p_data timestamp) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(t.data_emissao, 'DD/MM/YYYY'), ', ')
    FROM zorve_fin.pkg_titulo_pagar_titulos_recibo(p_tipo_favorecido, p_codigo_favorecido, p_liquidada, p_data) t
$$;

CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_pagar_concatena_data_vencimento(
  p_tipo_favorecido varchar, p_codigo_favorecido numeric, p_liquidada numeric, p_data timestamp) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(to_char(t.data_vencimento, 'DD/MM/YYYY'), ', ')
    FROM zorve_fin.pkg_titulo_pagar_titulos_recibo(p_tipo_favorecido, p_codigo_favorecido, p_liquidada, p_data) t
$$;

CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_pagar_concatena_obs_titulo_recibo(
  p_tipo_favorecido varchar, p_codigo_favorecido numeric, p_liquidada numeric, p_data timestamp) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(trim(t.observacao), ' / ')
    FROM zorve_fin.pkg_titulo_pagar_titulos_recibo(p_tipo_favorecido, p_codigo_favorecido, p_liquidada, p_data) t
   WHERE nullif(trim(t.observacao), '') IS NOT NULL
$$;

-- A payable title with its payee: the customer when the title names one, else the supplier
-- (whose bank account is the receipt's), and the days past its original due date.
CREATE OR REPLACE VIEW zorve_fin.v_titulo_pagar AS
  SELECT t.*,
         CASE WHEN t.codigo_cliente IS NOT NULL THEN 'C' ELSE 'F' END tipo_pagador_recibo,
         coalesce(t.codigo_cliente, t.codigo_fornecedor) codigo_pagador_recibo,
         CASE WHEN t.codigo_cliente IS NOT NULL THEN c.tipo_pessoa ELSE e.tipo_pessoa END tipo_pessoa,
         CASE WHEN t.codigo_cliente IS NOT NULL THEN c.razao_social ELSE f.razao_social END razao_social_fornecedor,
         CASE WHEN t.codigo_cliente IS NOT NULL THEN concat_ws(', ', c.endereco, c.numero)
              ELSE concat_ws(', ', e.endereco, e.numero) END endereco_fornecedor,
         CASE WHEN t.codigo_cliente IS NOT NULL THEN c.uf ELSE e.uf END uf_fornecedor,
         CASE WHEN t.codigo_cliente IS NOT NULL THEN c.cidade ELSE e.cidade END cidade_fornecedor,
         CASE WHEN t.codigo_cliente IS NOT NULL THEN c.cgc ELSE coalesce(f.cgc, e.cpf_cnpj) END cnpj,
         CASE WHEN t.codigo_cliente IS NOT NULL THEN c.fone ELSE e.fone END fone,
         CASE WHEN t.codigo_cliente IS NULL THEN f.codigo_banco END codigo_banco_favorecido,
         CASE WHEN t.codigo_cliente IS NULL AND f.codigo_agencia IS NOT NULL
              THEN concat(f.codigo_agencia, '-', f.digito_agencia) END codigo_agencia_favorecido,
         CASE WHEN t.codigo_cliente IS NULL AND f.conta_corrente_fornecedor IS NOT NULL
              THEN concat(f.conta_corrente_fornecedor, '-', f.digito_conta_corrente) END conta_corrente_favorecido,
         greatest(CAST(zorve.sysdate() AS date)
                  - CAST(coalesce(t.data_vencimento_original, t.data_vencimento) AS date), 0) dias
    FROM zorve_fin.titulo_pagar t
    LEFT JOIN zorve_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
    LEFT JOIN zorve_ven.entidade e ON e.id_entidade = f.id_entidade
    LEFT JOIN zorve_fin.cliente c ON c.codigo_cliente = t.codigo_cliente;
