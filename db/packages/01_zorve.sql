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
