-- ZORVE.PKG_ZORVE: the window a session is working in, and the user's rights in it.

-- List windows record their name when they are shown; the rights read below are those of
-- that window. Held in the session, like the suite's package variable.
CREATE OR REPLACE FUNCTION zorve.pkg_zorve_set_form(p_form varchar) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('zorve.form', upper(coalesce(p_form, '')), false);
END
$$;

CREATE OR REPLACE FUNCTION zorve.pkg_zorve_direito(p_direito text) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE p_direito WHEN 'INSERT' THEN d.no_insert WHEN 'UPDATE' THEN d.no_update ELSE d.no_delete END
    FROM zorve.direito_form d
   WHERE d.usuario = upper(session_user)
     AND d.form = upper(coalesce(current_setting('zorve.form', true), ''))
$$;

-- 1 when the user may not insert (update, delete) in the session's window; null without a row.
CREATE OR REPLACE FUNCTION zorve.pkg_zorve_get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT zorve.pkg_zorve_direito('INSERT') $$;

CREATE OR REPLACE FUNCTION zorve.pkg_zorve_get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT zorve.pkg_zorve_direito('UPDATE') $$;

CREATE OR REPLACE FUNCTION zorve.pkg_zorve_get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT zorve.pkg_zorve_direito('DELETE') $$;
