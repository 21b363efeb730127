-- ZORVE_PEC.PKG_ORDEM_COMPRA_GADO: the state transitions of a purchase order. Each locks the
-- order, refuses (naming the state) a transition the order's state does not offer and
-- changes only the state; the caller writes the rest in the same transaction.

-- The order's state, locked for the transition; an order that is not there is refused.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_situacao_bloqueada(p_id_ordem_compra_gado numeric)
  RETURNS varchar
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar;
BEGIN
  SELECT situacao INTO v_situacao
    FROM zorve_pec.ordem_compra_gado
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de compra % não encontrada.', p_id_ordem_compra_gado;
  END IF;
  RETURN v_situacao;
END
$$;

-- Moves the order from one of the states `p_de` to `p_para`, or refuses with `p_operacao`.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_transita(
  p_id_ordem_compra_gado numeric, p_de varchar[], p_para varchar, p_operacao varchar) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar := zorve_pec.pkg_ordem_compra_gado_situacao_bloqueada(p_id_ordem_compra_gado);
BEGIN
  IF NOT v_situacao = ANY (p_de) THEN
    RAISE EXCEPTION 'Não é possível %: a ordem de compra % está na situação "%".', p_operacao, p_id_ordem_compra_gado,
      zorve_pec.pkg_ordem_compra_gado_descricao_situacao(v_situacao);
  END IF;
  UPDATE zorve_pec.ordem_compra_gado SET situacao = p_para WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_fechar(p_id_ordem_compra_gado numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT zorve_pec.pkg_ordem_compra_gado_transita(p_id_ordem_compra_gado, ARRAY['PE'], 'FE', 'fechar');
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_desfazer_fechar(p_id_ordem_compra_gado numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT zorve_pec.pkg_ordem_compra_gado_transita(p_id_ordem_compra_gado, ARRAY['FE'], 'PE', 'desfazer o fechamento');
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_cancelar(p_id_ordem_compra_gado numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT zorve_pec.pkg_ordem_compra_gado_transita(p_id_ordem_compra_gado, ARRAY['PE', 'FE', 'AC', 'AP', 'RE'], 'CA',
                                                  'cancelar');
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_desfazer_cancelar(p_id_ordem_compra_gado numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT zorve_pec.pkg_ordem_compra_gado_transita(p_id_ordem_compra_gado, ARRAY['CA'], 'PE', 'desfazer o cancelamento');
$$;

-- The company is the order's; it is taken to make sure the caller calculates the right one.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_calcular(p_id_ordem_compra_gado numeric,
                                                                   p_codigo_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM zorve_pec.ordem_compra_gado
                  WHERE id_ordem_compra_gado = p_id_ordem_compra_gado AND codigo_empresa = p_codigo_empresa) THEN
    RAISE EXCEPTION 'A ordem de compra % não é da empresa %.', p_id_ordem_compra_gado, p_codigo_empresa;
  END IF;
  PERFORM zorve_pec.pkg_ordem_compra_gado_transita(p_id_ordem_compra_gado, ARRAY['PE', 'FE', 'CA', 'AP', 'RE'], 'AC',
                                                   'calcular');
END
$$;

-- An order whose settlement calculation is undone returns to approved.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_desfazer_calcular(p_id_ordem_compra_gado numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT zorve_pec.pkg_ordem_compra_gado_transita(p_id_ordem_compra_gado, ARRAY['AC'], 'AP', 'desfazer o cálculo');
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_aprovar(p_id_ordem_compra_gado numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT zorve_pec.pkg_ordem_compra_gado_transita(p_id_ordem_compra_gado, ARRAY['FE'], 'AP', 'aprovar');
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_desfazer_aprovar(p_id_ordem_compra_gado numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT zorve_pec.pkg_ordem_compra_gado_transita(p_id_ordem_compra_gado, ARRAY['AP'], 'FE', 'desfazer a aprovação');
$$;

-- ZORVE_PEC.PKG_ORDEM_COMPRA_GADO.GERA_LOG_MODIFICAO_OC: an approved or received order is
-- put into modification: one modification row with the order's value, named in the order's
-- ID_MODIFICA_OC. The state is the caller's to change.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_gera_log_modificao_oc(p_id_ordem_compra_gado numeric)
  RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_situacao varchar := zorve_pec.pkg_ordem_compra_gado_situacao_bloqueada(p_id_ordem_compra_gado);
  v_modifica numeric;
BEGIN
  IF v_situacao NOT IN ('AP', 'RE') THEN
    RAISE EXCEPTION 'Não é possível modificar: a ordem de compra % está na situação "%".', p_id_ordem_compra_gado,
      zorve_pec.pkg_ordem_compra_gado_descricao_situacao(v_situacao);
  END IF;
  INSERT INTO zorve_pec.modifica_oc (id_ordem_compra_gado, data, usuario, valor_anterior)
  SELECT id_ordem_compra_gado, zorve.sysdate(), upper(session_user), valor_total
    FROM zorve_pec.ordem_compra_gado
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado
  RETURNING id_modifica_oc INTO v_modifica;
  UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = v_modifica WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
  RETURN v_modifica;
END
$$;
