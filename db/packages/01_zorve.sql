-- ZORVE server routines: session set-up, current company, server clock.

-- National formats of the session: dates travel as ISO text and read day first.
CREATE OR REPLACE FUNCTION zorve.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
END
$$;

-- The session's current company (ZORVE.PKG_ZORVE.SET_EMPRESA / GET_EMPRESA). Held in the
-- session, like the suite's package variable; set it outside transactions.
CREATE OR REPLACE FUNCTION zorve.pkg_zorve_set_empresa(p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('zorve.empresa', CAST(p_empresa AS text), false);
END
$$;

CREATE OR REPLACE FUNCTION zorve.pkg_zorve_get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CAST(nullif(current_setting('zorve.empresa', true), '') AS numeric)
$$;

-- The server's clock as the modules read it (whole seconds, the session's time zone).
-- Tests move it with the session setting zorve.clock_shift (an interval, e.g. '3 hours').
CREATE OR REPLACE FUNCTION zorve.sysdate() RETURNS timestamp(0)
LANGUAGE sql VOLATILE AS $$
  SELECT date_trunc('second', CAST(clock_timestamp() AS timestamp)
         + CAST(coalesce(nullif(current_setting('zorve.clock_shift', true), ''), '0 seconds') AS interval))
$$;

-- ZORVE.PKG_ERRO: the text a user is shown for a failure.
--
-- The modules pass the failure's technical text: the server's message on the first line
-- (after "ERROR:"), then DETAIL, HINT, CONTEXT and SQLSTATE lines. The user sees the
-- message the routine or the database raised, without the labels and the rest.
CREATE OR REPLACE FUNCTION zorve.pkg_erro_mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_primeira text := split_part(coalesce(p_mensagem, ''), E'\n', 1);
BEGIN
  v_primeira := btrim(regexp_replace(v_primeira, '^\s*(ERROR|ERRO|FATAL|PANIC):\s*', ''));
  IF v_primeira = '' THEN
    RETURN btrim(coalesce(p_mensagem, ''));
  END IF;
  RETURN v_primeira;
END
$$;
