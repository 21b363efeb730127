-- The application role may use every object of the suite's schemas; users get their
-- rights as members of it.
RESET ROLE;
DO $$
DECLARE
  s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['zorve', 'zorve_pec', 'zorve_fin', 'zorve_fis', 'zorve_ven',
                           'zorve_mat', 'zorve_ger', 'zorve_rh', 'zorve_pcp', 'zorve_nfe', 'zorve_acad', 'zorve_fro',
                           'inac'] LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO zorve_user', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO zorve_user', s);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO zorve_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO zorve_user', s);
  END LOOP;
END
$$;
SET ROLE zorve;
