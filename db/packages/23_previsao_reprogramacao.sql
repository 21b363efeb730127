-- ZORVE_PEC.PKG_ESCALA_ORDEM_COMPRA: closing and reopening the slaughter forecast of a
-- production line on a day, whose state SITUACAO_PREVISAO_EMPRESA reads. The dialog checks
-- the day's orders before it calls them; the caller commits.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_escala_ordem_compra_fechar_previsao_escala(
  p_id_linha_producao numeric, p_data_abate timestamp) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO zorve_pec.escala_ordem_compra_previsao (id_linha_producao, data_abate, situacao, usuario, data_situacao)
  VALUES (p_id_linha_producao, date_trunc('day', p_data_abate), 'F', upper(session_user), zorve.sysdate())
  ON CONFLICT (id_linha_producao, data_abate)
  DO UPDATE SET situacao = 'F', usuario = EXCLUDED.usuario, data_situacao = EXCLUDED.data_situacao;
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_escala_ordem_compra_reabrir_previsao_escala(
  p_id_linha_producao numeric, p_data_abate timestamp) RETURNS void
LANGUAGE sql AS $$
  UPDATE zorve_pec.escala_ordem_compra_previsao
     SET situacao = 'P', usuario = upper(session_user), data_situacao = zorve.sysdate()
   WHERE id_linha_producao = p_id_linha_producao
     AND data_abate = date_trunc('day', p_data_abate);
$$;

-- ZORVE_PEC.PKG_ORDEM_COMPRA_GADO.ATUALIZA_ORDEM_COMPRA_REPROC: moves an order to a new
-- slaughter and boarding date; under the daily purchase authority the company's balance of
-- the order's day is computed again. The order is locked; one that is not there is refused.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_atualiza_ordem_compra_reproc(
  p_id_ordem_compra_gado numeric, p_data_abate timestamp, p_data_embarque timestamp,
  p_ativa_alcada_compra numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_empresa numeric;
BEGIN
  PERFORM zorve_pec.pkg_ordem_compra_gado_situacao_bloqueada(p_id_ordem_compra_gado);
  UPDATE zorve_pec.ordem_compra_gado
     SET data_abate = date_trunc('day', p_data_abate), data_embarque = date_trunc('day', p_data_embarque)
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado
  RETURNING codigo_empresa INTO v_empresa;
  IF p_ativa_alcada_compra = 1 THEN
    PERFORM zorve_pec.pkg_alcada_compra_diaria_reprocessa_saldo_pela_oc(v_empresa, p_id_ordem_compra_gado);
  END IF;
END
$$;
