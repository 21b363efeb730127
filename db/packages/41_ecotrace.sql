-- One row of the integration log for a call to the traceability platform
-- (ZORVE_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG_ECOTRACE). p_datahora is the client's local time
-- as "dd/mm/yyyy hh:mm:ss"; the server's clock is used when it cannot be read.
CREATE OR REPLACE FUNCTION zorve_mat.pkg_integracao_log_inserir_log_ecotrace(
  p_id_integracao_recurso numeric, p_datahora varchar, p_identificador varchar, p_chave varchar,
  p_situacao varchar, p_json_envio text, p_json_retorno text, p_mensagem_retorno text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_momento timestamp(0);
BEGIN
  BEGIN
    v_momento := to_timestamp(p_datahora, 'DD/MM/YYYY HH24:MI:SS');
  EXCEPTION WHEN OTHERS THEN
    v_momento := NULL;
  END;
  INSERT INTO zorve_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador,
         chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)
  VALUES (nextval('zorve_mat.sq_integracao_log'), NULLIF(p_id_integracao_recurso, 0),
          coalesce(v_momento, zorve.sysdate()), p_identificador, p_chave, p_situacao, p_json_envio,
          p_json_retorno, p_mensagem_retorno, 0);
END
$$;
