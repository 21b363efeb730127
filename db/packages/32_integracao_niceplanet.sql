-- A CPF's digits (up to 11) as 999.999.999-99; any other text comes back as it was.
CREATE OR REPLACE FUNCTION zorve.formata_cpf(p_cpf varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_cpf ~ '^\d{1,11}$'
              THEN substr(lpad(p_cpf, 11, '0'), 1, 3) || '.' || substr(lpad(p_cpf, 11, '0'), 4, 3) || '.'
                   || substr(lpad(p_cpf, 11, '0'), 7, 3) || '-' || substr(lpad(p_cpf, 11, '0'), 10, 2)
              ELSE p_cpf END
$$;

-- One row of the integration log (ZORVE_MAT.PKG_INTEGRACAO_LOG.INSERIR_LOG), written in the
-- caller's session and transaction. A row asked to settle pending ones
-- (p_resolve_pendencia = 1) settles the earlier pending rows of its resource, identifier
-- and key; p_id_korbinelapi_contingencia is kept by the suite for its fallback API and
-- plays no part here.
CREATE OR REPLACE FUNCTION zorve_mat.pkg_integracao_log_inserir_log(
  p_id_integracao_recurso numeric, p_identificador varchar, p_chave varchar, p_situacao varchar,
  p_jsonenvio text, p_jsonretorno text, p_mensagemretorno text, p_resolve_pendencia numeric,
  p_id_korbinelapi_contingencia numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_id numeric := nextval('zorve_mat.sq_integracao_log');
BEGIN
  IF p_resolve_pendencia = 1 THEN
    UPDATE zorve_mat.integracao_log
       SET id_resolve_integracao = v_id, resolve_integracao = 0
     WHERE id_integracao_recurso = p_id_integracao_recurso AND identificador = p_identificador
       AND chave = p_chave AND resolve_integracao = 1;
  END IF;
  INSERT INTO zorve_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador,
         chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)
  VALUES (v_id, NULLIF(p_id_integracao_recurso, 0), zorve.sysdate(), p_identificador, p_chave, p_situacao,
          p_jsonenvio, p_jsonretorno, p_mensagemretorno, 0);
END
$$;
