-- Server routines the purchase order record window calls or its queries read. A package
-- routine SCHEMA.PKG.ROUTINE is schema.pkg_routine; a package variable is a session setting
-- with a set and a get routine.

-- ZORVE_PEC.PKG_LOTE_ABATE_PRECO.G_GERAR_REGISTROS: 1 while a record window of the session
-- has an order open, so that the lot price routines generate the lots' price lines; 0 (the
-- default) otherwise. Kept for the session like the package variable it stands for; a
-- setting made inside a transaction that rolls back is undone with it.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_preco_set_g_gerar_registros(p_valor numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('zorve_pec.pkg_lote_abate_preco.g_gerar_registros', CAST(coalesce(p_valor, 0) AS text), false);
END
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_preco_get_g_gerar_registros() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(CAST(nullif(current_setting('zorve_pec.pkg_lote_abate_preco.g_gerar_registros', true), '') AS numeric), 0)
$$;

-- ZORVE_PEC.PKG_ORDEM_COMPRA_GADO.GERA_APROV_MODIFICACAO_OC: asks for the approval of the
-- order's pending modification (ID_MODIFICA_OC of the order). The modification becomes
-- pending ('P') with the requesting user and time, and the order's approval history gets
-- one 'SM' row for it. Asking again for the same modification changes nothing; an order
-- without a pending modification is left alone. Returns the history row's id, or null.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_gera_aprov_modificacao_oc(
  p_id_ordem_compra_gado numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_modifica numeric;
  v_historico numeric;
BEGIN
  SELECT m.id_modifica_oc INTO v_modifica
    FROM zorve_pec.ordem_compra_gado oc
    JOIN zorve_pec.modifica_oc m ON m.id_modifica_oc = oc.id_modifica_oc
                                AND m.id_ordem_compra_gado = oc.id_ordem_compra_gado
   WHERE oc.id_ordem_compra_gado = p_id_ordem_compra_gado
     FOR UPDATE OF m;
  IF v_modifica IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT h.id_historico_aprovacao_compra INTO v_historico
    FROM zorve_pec.historico_aprovacao_compra h
   WHERE h.id_modifica_oc = v_modifica AND h.tipo = 'SM';
  IF v_historico IS NOT NULL THEN
    RETURN v_historico;
  END IF;
  UPDATE zorve_pec.modifica_oc
     SET situacao_aprovacao = 'P',
         data_solicitacao_aprovacao = zorve.sysdate(),
         usuario_solicitacao_aprovacao = upper(session_user)
   WHERE id_modifica_oc = v_modifica;
  INSERT INTO zorve_pec.historico_aprovacao_compra (id_historico_aprovacao_compra, id_ordem_compra_gado, tipo,
                                                    id_modifica_oc, data)
  VALUES (nextval('zorve_pec.sq_historico_aprovacao_compra'), p_id_ordem_compra_gado, 'SM', v_modifica, zorve.sysdate())
  RETURNING id_historico_aprovacao_compra INTO v_historico;
  RETURN v_historico;
END
$$;

-- ZORVE_PEC.PKG_LOTE_ABATE.CURRAIS: the pens of a lot, in order, separated by commas;
-- p_formato 1 prefixes the list with "Curral(is): ".
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_currais(p_id_lote_abate numeric, p_formato numeric DEFAULT 0)
RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(CASE WHEN p_formato = 1 AND l.lista IS NOT NULL THEN 'Curral(is): ' ELSE '' END
              || coalesce(l.lista, '') AS varchar)
    FROM (SELECT string_agg(DISTINCT c.numero_curral, ', ' ORDER BY c.numero_curral) AS lista
            FROM zorve_pec.lote_abate_curral c
           WHERE c.id_lote_abate = p_id_lote_abate) l
$$;

-- ZORVE_PEC.PKG_ESPECIE_GADO.ESPECIE_GADO: the species of an order, by name, separated by
-- commas: those received into the lot's pens when a lot is given and it has any, else the
-- species of the order's items (of the property's receipts when a property is given).
CREATE OR REPLACE FUNCTION zorve_pec.pkg_especie_gado_especie_gado(
  p_id_ordem_compra_gado numeric, p_id_propriedade_rural numeric, p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(coalesce(
           (SELECT string_agg(DISTINCT e.descricao, ', ' ORDER BY e.descricao)
              FROM zorve_pec.lote_abate_curral c
              JOIN zorve_pec.item_recebimento_gado i ON i.id_item_recebimento_gado = c.id_item_recebimento_gado
              JOIN zorve_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
             WHERE p_id_lote_abate IS NOT NULL AND c.id_lote_abate = p_id_lote_abate),
           (SELECT string_agg(DISTINCT e.descricao, ', ' ORDER BY e.descricao)
              FROM zorve_pec.recebimento_gado r
              JOIN zorve_pec.item_recebimento_gado i ON i.id_recebimento_gado = r.id_recebimento_gado
              JOIN zorve_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
             WHERE p_id_propriedade_rural IS NOT NULL
               AND r.id_ordem_compra_gado = p_id_ordem_compra_gado
               AND r.id_propriedade_rural = p_id_propriedade_rural),
           (SELECT string_agg(DISTINCT e.descricao, ', ' ORDER BY e.descricao)
              FROM zorve_pec.item_ordem_compra_gado i
              JOIN zorve_pec.especie_gado e ON e.id_especie_gado = i.id_especie_gado
             WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado)) AS varchar)
$$;

-- ZORVE_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA_LOTE: the producer named on the lot itself.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_nome_pecuarista_lote(p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(e.nome AS varchar)
    FROM zorve_pec.lote_abate l
    JOIN zorve_ven.entidade e ON e.id_entidade = l.id_entidade_pecuarista
   WHERE l.id_lote_abate = p_id_lote_abate
$$;

-- ZORVE_PEC.PKG_LOTE_ABATE.NOME_PECUARISTA: the order's producer.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_nome_pecuarista(p_id_ordem_compra_gado numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(e.nome AS varchar)
    FROM zorve_pec.ordem_compra_gado oc
    JOIN zorve_ven.entidade e ON e.id_entidade = oc.id_entidade_proprietario
   WHERE oc.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;

-- ZORVE_PEC.PKG_LOTE_ABATE.PROPRIEDADE_RURAL_LOTE / PROPRIEDADE_RURAL: the property of the
-- lot itself, and that of the order.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_propriedade_rural_lote(p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(pr.descricao AS varchar)
    FROM zorve_pec.lote_abate l
    JOIN zorve_pec.propriedade_rural pr ON pr.id_propriedade_rural = l.id_propriedade_rural
   WHERE l.id_lote_abate = p_id_lote_abate
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_propriedade_rural(p_id_ordem_compra_gado numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(pr.descricao AS varchar)
    FROM zorve_pec.ordem_compra_gado oc
    JOIN zorve_pec.propriedade_rural pr ON pr.id_propriedade_rural = oc.id_propriedade_rural
   WHERE oc.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;

-- ZORVE_PEC.PKG_LOTE_ABATE.QUANTIDADE_GRAXARIA: heads of the lot weighed with a rendering
-- typification.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_quantidade_graxaria(p_id_lote_abate numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CAST(count(*) AS numeric)
    FROM zorve_pec.carcaca_pesagem c
    JOIN zorve_pec.tipificacao_gado t ON t.id_tipificacao_gado = c.id_tipificacao_gado
   WHERE c.id_lote_abate = p_id_lote_abate
     AND t.graxaria = 1
$$;

-- ZORVE_PEC.PKG_CLASSIFICACAO_PESAGEM.VALOR_DESCONTO_POR_INDICE: the value discount of a
-- weighing class in a currency index (the suite keeps one value, in the national currency).
CREATE OR REPLACE FUNCTION zorve_pec.pkg_classificacao_pesagem_valor_desconto_por_indice(
  p_id_classificacao_pesagem numeric, p_codigo_indice numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(max(c.valor_desconto), 0)
    FROM zorve_pec.classificacao_pesagem c
   WHERE c.id_classificacao_pesagem = p_id_classificacao_pesagem
$$;

-- ZORVE_FIN.PKG_INDICE.CIFRA_MOEDA: the symbol of a currency index.
CREATE OR REPLACE FUNCTION zorve_fin.pkg_indice_cifra_moeda(p_codigo_indice numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(coalesce(max(i.simbolo), '') AS varchar) FROM zorve_fin.indice i WHERE i.codigo_indice = p_codigo_indice
$$;

-- ZORVE_PEC.PKG_PARAM_ORDEM_COMPRA_GADO.UNIDADE_COMPRA: the purchase unit of a company,
-- '@' for the arroba.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_param_ordem_compra_gado_unidade_compra(p_codigo_empresa numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(coalesce(max(CASE WHEN p.unidade_compra = 'A' THEN '@' ELSE p.unidade_compra END), '@') AS varchar)
    FROM zorve_pec.parametro_ordem_compra_gado p
   WHERE p.codigo_empresa = p_codigo_empresa
$$;

-- ZORVE_PEC.PKG_LOTE_ABATE.VENCIMENTO_ACERTO: the due date of the lot's settlement that is
-- not cancelled (the latest one when there are several); null before a settlement.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_vencimento_acerto(p_id_lote_abate numeric) RETURNS timestamp
LANGUAGE sql STABLE AS $$
  SELECT CAST(max(a.data_vencimento) AS timestamp)
    FROM zorve_pec.acerto a
    JOIN zorve_pec.acerto_lote al ON al.id_acerto = a.id_acerto
   WHERE al.id_lote_abate = p_id_lote_abate
     AND coalesce(a.cancelado, 0) = 0
$$;
