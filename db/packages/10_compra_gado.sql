-- Server routines of the cattle purchase orders. A package routine SCHEMA.PKG.ROUTINE is
-- schema.pkg_routine.

-- 1 when the session's user may work for the company, else 0 (ZORVE.PERMISSAO_EMPRESA).
CREATE OR REPLACE FUNCTION zorve.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1
                             FROM zorve.usuario_empresa ue
                            WHERE ue.usuario = upper(session_user)
                              AND ue.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END
$$;

-- A CNPJ's digits (up to 14) as 99.999.999/9999-99; any other text comes back as it was.
CREATE OR REPLACE FUNCTION zorve.formata_cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_cnpj ~ '^\d{1,14}$'
              THEN substr(lpad(p_cnpj, 14, '0'), 1, 2) || '.' || substr(lpad(p_cnpj, 14, '0'), 3, 3) || '.'
                   || substr(lpad(p_cnpj, 14, '0'), 6, 3) || '/' || substr(lpad(p_cnpj, 14, '0'), 9, 4) || '-'
                   || substr(lpad(p_cnpj, 14, '0'), 13, 2)
              ELSE p_cnpj END
$$;

-- The name of an order state (ZORVE_PEC.PKG_ORDEM_COMPRA_GADO.DESCRICAO_SITUACAO).
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_descricao_situacao(p_situacao varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(CASE p_situacao
                WHEN 'PE' THEN 'Pendente'
                WHEN 'FE' THEN 'Fechada'
                WHEN 'AP' THEN 'Aprovada'
                WHEN 'RE' THEN 'Recebida'
                WHEN 'AC' THEN 'Calculada'
                WHEN 'CA' THEN 'Cancelada'
              END AS varchar)
$$;

-- The three routines below always return exactly one row (an aggregate over the rows
-- found). They are declared as returning a set so that a query that joins them in FROM (the
-- order list does, for every order) gets their body inlined as a join instead of one
-- routine call per row.

-- The slaughter forecast state of a production line on a day: 'F' closed, else 'P' open
-- (ZORVE_PEC.PKG_ESCALA_ORDEM_COMPRA.SITUACAO_PREVISAO_EMPRESA).
CREATE OR REPLACE FUNCTION zorve_pec.pkg_escala_ordem_compra_situacao_previsao_empresa(
  p_id_linha_producao numeric, p_data_abate timestamp) RETURNS SETOF varchar
LANGUAGE sql STABLE ROWS 1 AS $$
  SELECT CAST(coalesce(max(e.situacao), 'P') AS varchar)
    FROM zorve_pec.escala_ordem_compra_previsao e
   WHERE e.id_linha_producao = p_id_linha_producao
     AND e.data_abate = date_trunc('day', p_data_abate)
$$;

-- The status of the latest monitoring request of an order, 'Não Solicitado' without one
-- (ZORVE_PEC.PKG_ORDEM_COMPRA_MONITORAMENTO.STATUS_MONITORAMENTO).
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_monitoramento_status_monitoramento(
  p_id_ordem_compra_gado numeric) RETURNS SETOF varchar
LANGUAGE sql STABLE ROWS 1 AS $$
  SELECT CAST(coalesce((array_agg(m.status ORDER BY m.data DESC, m.id_ordem_compra_monitoramento DESC))[1],
                       'Não Solicitado') AS varchar)
    FROM zorve_pec.ordem_compra_monitoramento m
   WHERE m.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;

-- Road distance of a property to a company's plant: p_tipo 'T' dirt, 'A' paved; 0 when
-- unknown (ZORVE_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL).
CREATE OR REPLACE FUNCTION zorve_pec.pkg_propriedade_rural_distanc_distancia_propriedade_rural(
  p_id_propriedade_rural numeric, p_codigo_empresa numeric, p_tipo varchar) RETURNS SETOF numeric
LANGUAGE sql STABLE ROWS 1 AS $$
  SELECT coalesce(max(CASE p_tipo WHEN 'T' THEN d.distancia_terra WHEN 'A' THEN d.distancia_asfalto END), 0)
    FROM zorve_pec.propriedade_rural_distanc d
   WHERE d.id_propriedade_rural = p_id_propriedade_rural
     AND d.codigo_empresa = p_codigo_empresa
$$;

-- Recomputes the used and remaining daily purchase authority of the company on the
-- purchase date of the order: what the day's approved orders take of it; and the cash of
-- each day an instalment of the order falls due: what the instalments of the company's
-- approved orders due that day take of the forecast cash
-- (ZORVE_PEC.PKG_ALCADA_COMPRA_DIARIA.REPROCESSA_SALDO_PELA_OC).
CREATE OR REPLACE FUNCTION zorve_pec.pkg_alcada_compra_diaria_reprocessa_saldo_pela_oc(
  p_codigo_empresa numeric, p_id_ordem_compra_gado numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_dia timestamp(0);
BEGIN
  SELECT date_trunc('day', oc.data_compra) INTO v_dia
    FROM zorve_pec.ordem_compra_gado oc
   WHERE oc.id_ordem_compra_gado = p_id_ordem_compra_gado;
  IF v_dia IS NULL THEN
    RETURN;
  END IF;
  UPDATE zorve_pec.alcada_compra_diaria a
     SET valor_utilizado = u.valor,
         valor_saldo = a.valor_alcada - u.valor
    FROM (SELECT coalesce(sum(oc.valor_total), 0) AS valor
            FROM zorve_pec.ordem_compra_gado oc
           WHERE oc.codigo_empresa = p_codigo_empresa
             AND oc.situacao IN ('AP', 'RE', 'AC')
             AND oc.data_compra >= v_dia AND oc.data_compra < v_dia + interval '1 day') u
   WHERE a.codigo_empresa = p_codigo_empresa
     AND a.data = v_dia;
  UPDATE zorve_pec.alcada_compra_diaria a
     SET valor_comprado = c.valor,
         caixa_disponivel = a.caixa_previsto - c.valor - a.valor_faturado
    FROM (SELECT dia.data, coalesce(sum(f.valor_parcela), 0) AS valor
            FROM (SELECT DISTINCT date_trunc('day', p.data) AS data
                    FROM zorve_pec.forma_pagamento_ordem_compra p
                   WHERE p.id_ordem_compra_gado = p_id_ordem_compra_gado AND p.data IS NOT NULL) dia
            LEFT JOIN (zorve_pec.forma_pagamento_ordem_compra f
                       JOIN zorve_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = f.id_ordem_compra_gado
                                                          AND oc.codigo_empresa = p_codigo_empresa
                                                          AND oc.situacao IN ('AP', 'RE', 'AC'))
                   ON f.data >= dia.data AND f.data < dia.data + interval '1 day'
           GROUP BY dia.data) c
   WHERE a.codigo_empresa = p_codigo_empresa
     AND a.data = c.data;
END
$$;

-- Loads an order's negotiated prices from the items of its price table; prices already
-- negotiated stay (ZORVE_PEC.PKG_PRECO_ORIGINACAO.CARREGAR_PRECOS_NEGOCIACAO).
CREATE OR REPLACE FUNCTION zorve_pec.pkg_preco_originacao_carregar_precos_negociacao(
  p_id_ordem_compra_gado numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO zorve_pec.preco_originacao_item_oc (id_ordem_compra_gado, id_preco_originacao_item, valor_tabela)
  SELECT oc.id_ordem_compra_gado, i.id_preco_originacao_item, i.valor_base
    FROM zorve_pec.ordem_compra_gado oc
    JOIN zorve_pec.preco_originacao_item i ON i.id_preco_originacao = oc.id_preco_originacao
   WHERE oc.id_ordem_compra_gado = p_id_ordem_compra_gado
  ON CONFLICT (id_ordem_compra_gado, id_preco_originacao_item) DO NOTHING
$$;
