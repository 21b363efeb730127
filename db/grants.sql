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

-- The supplier's bank account and PIX key are written only through the routines that check
-- the user's right (zorve_mat.fornecedor_atualiza_conta, fornecedor_atualiza_pix and
-- fornecedor_atualiza_conta_entidade): the application role updates every other column.
DO $$
DECLARE
  colunas text;
BEGIN
  SELECT string_agg(quote_ident(column_name), ', ' ORDER BY ordinal_position) INTO colunas
    FROM information_schema.columns
   WHERE table_schema = 'zorve_mat' AND table_name = 'fornecedor' AND column_name NOT IN ('tipo_chave', 'chave_pix', 'codigo_banco', 'codigo_agencia', 'digito_agencia',
                           'conta_corrente_fornecedor', 'digito_conta_corrente', 'tipo_conta');
  REVOKE UPDATE ON zorve_mat.fornecedor FROM zorve_user;
  EXECUTE format('GRANT UPDATE (%s) ON zorve_mat.fornecedor TO zorve_user', colunas);
END
$$;
SET ROLE zorve;
