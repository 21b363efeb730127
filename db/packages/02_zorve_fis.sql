-- ZORVE_FIS routines: accounting posting inconsistencies (PKG_INCONSISTENCIA_CONTABIL).
--
-- A posting routine that finds inconsistencies raises an error whose message contains
-- CTB_ONLINE and whose DETAIL is a JSON array of them ({"codigo_empresa", "data", "chave",
-- "especie", "documento", "descricao_erro"}). Its transaction is rolled back with it, so
-- the error dialog hands the failure's text back to grava_inconsistencia, which records
-- them for this session.
CREATE OR REPLACE FUNCTION zorve_fis.pkg_inconsistencia_contabil_grava_inconsistencia(p_mensagem text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_lista text := substring(p_mensagem FROM '(\[.*\])');
BEGIN
  IF v_lista IS NULL THEN
    RETURN;
  END IF;
  INSERT INTO zorve_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT CAST(i ->> 'codigo_empresa' AS numeric), CAST(i ->> 'data' AS timestamp(0)), i ->> 'chave', i ->> 'especie',
         i ->> 'documento', i ->> 'descricao_erro'
    FROM jsonb_array_elements(CAST(v_lista AS jsonb)) i;
EXCEPTION WHEN invalid_text_representation THEN
  RETURN;  -- not a list of inconsistencies: nothing to record
END
$$;

CREATE OR REPLACE FUNCTION zorve_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM zorve_fis.inconsistencia_contabilizacao;  -- this session's rows only
END
$$;
