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
-- (after "ERROR:"), then DETAIL, HINT, CONTEXT and SQLSTATE lines. The database's own
-- refusals (a key, a required or too long value, a lock) are told in the user's words;
-- any other failure, the routines' own messages among them, shows the message the routine
-- or the database raised, without the labels and the rest.
CREATE OR REPLACE FUNCTION zorve.pkg_erro_mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  v_primeira text := split_part(coalesce(p_mensagem, ''), E'\n', 1);
  v_estado text := substring(coalesce(p_mensagem, '') FROM '(?:^|\n)SQLSTATE: ([0-9A-Z]{5})');
  v_campo text;
BEGIN
  v_primeira := btrim(regexp_replace(v_primeira, '^\s*(ERROR|ERRO|FATAL|PANIC):\s*', ''));
  CASE v_estado
  WHEN '23503' THEN
    -- The server names the referencing table too ("... on table x") when the row is still
    -- referenced: a removal (or a change of its key); with two names, the row refers to one
    -- that does not exist. Counting the quoted names holds in every server language.
    IF (SELECT count(*) FROM regexp_matches(v_primeira, '"[^"]*"', 'g')) >= 3 THEN
      RETURN 'Este registro não pode ser excluído nem alterado porque há outros registros ligados a ele.';
    END IF;
    RETURN 'O valor informado se refere a um registro que não existe.';
  WHEN '23505' THEN
    RETURN 'Já existe um registro com este valor. Informe outro.';
  WHEN '23502' THEN
    v_campo := replace(substring(v_primeira FROM '"([^"]*)"'), '_', ' ');
    IF v_campo IS NULL THEN
      RETURN 'Um campo obrigatório não foi informado.';
    END IF;
    RETURN format('O campo "%s" é obrigatório e não foi informado.', lower(v_campo));
  WHEN '23514' THEN
    RETURN 'Um valor informado não é permitido. Verifique os dados e tente novamente.';
  WHEN '22001' THEN
    RETURN 'Um texto informado é maior do que o campo permite.';
  WHEN '22003' THEN
    RETURN 'Um número informado é maior do que o campo permite.';
  WHEN '55P03' THEN
    RETURN 'Outro usuário está alterando este registro. Tente novamente em instantes.';
  WHEN '40P01' THEN
    RETURN 'Outro usuário alterava os mesmos registros ao mesmo tempo e a operação foi desfeita. Tente novamente.';
  WHEN '40001' THEN
    RETURN 'Outro usuário alterou estes registros durante a operação, que foi desfeita. Tente novamente.';
  ELSE
    NULL;
  END CASE;
  IF v_primeira = '' THEN
    RETURN btrim(coalesce(p_mensagem, ''));
  END IF;
  RETURN v_primeira;
END
$$;
