-- ZORVE.PKG_ZORVE: the user's rights in a window.

-- Rights belong to their window: each call names it. The user is the one the server proved.
DROP FUNCTION IF EXISTS zorve.pkg_zorve_set_form(varchar);
DROP FUNCTION IF EXISTS zorve.pkg_zorve_get_no_insert();
DROP FUNCTION IF EXISTS zorve.pkg_zorve_get_no_update();
DROP FUNCTION IF EXISTS zorve.pkg_zorve_get_no_delete();
DROP FUNCTION IF EXISTS zorve.pkg_zorve_direito(text);

CREATE OR REPLACE FUNCTION zorve.pkg_zorve_direito(p_form varchar, p_direito text) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE p_direito WHEN 'INSERT' THEN d.no_insert WHEN 'UPDATE' THEN d.no_update ELSE d.no_delete END
    FROM zorve.direito_form d
   WHERE d.usuario = upper(session_user)
     AND d.form = upper(p_form)
$$;

-- 1 when the user may not insert (update, delete) in window `p_form`; null without a row.
CREATE OR REPLACE FUNCTION zorve.pkg_zorve_get_no_insert(p_form varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT zorve.pkg_zorve_direito(p_form, 'INSERT') $$;

CREATE OR REPLACE FUNCTION zorve.pkg_zorve_get_no_update(p_form varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT zorve.pkg_zorve_direito(p_form, 'UPDATE') $$;

CREATE OR REPLACE FUNCTION zorve.pkg_zorve_get_no_delete(p_form varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT zorve.pkg_zorve_direito(p_form, 'DELETE') $$;
