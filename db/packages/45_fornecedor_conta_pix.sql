-- The supplier registry's bank account and PIX key written back from a payment modality.
-- Only a user holding the update right of the payable titles' window (the window whose
-- modality window offers the write) may write them; the user is the one the server proved.
-- The application role has no direct update of the PIX columns (db/grants.sql).

CREATE OR REPLACE FUNCTION zorve_mat.fornecedor_pode_atualizar_conta() RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT coalesce(zorve.pkg_zorve_get_no_update('F_Titulo_Pagar'), 0) = 0
$$;

-- Writes the account; refuses without the right, an empty bank, branch or account, a
-- branch or account with other than digits, and a supplier with no registry row.
CREATE OR REPLACE FUNCTION zorve_mat.fornecedor_atualiza_conta(
    p_fornecedor numeric, p_banco numeric, p_agencia varchar, p_digito_agencia varchar,
    p_conta varchar, p_digito_conta varchar) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public AS $$
BEGIN
  IF NOT zorve_mat.fornecedor_pode_atualizar_conta() THEN
    RAISE EXCEPTION 'usuário sem direito de alterar a conta do fornecedor' USING ERRCODE = '42501';
  END IF;
  IF coalesce(p_banco, 0) = 0 OR coalesce(btrim(p_agencia), '') !~ '^[0-9]+$'
     OR coalesce(btrim(p_conta), '') !~ '^[0-9]+$' THEN
    RAISE EXCEPTION 'banco, agência ou conta inválidos' USING ERRCODE = '22023';
  END IF;
  UPDATE /*PRG #6018 */ zorve_mat.fornecedor
     SET codigo_banco = p_banco,
         codigo_agencia = btrim(p_agencia),
         digito_agencia = nullif(btrim(p_digito_agencia), ''),
         conta_corrente_fornecedor = btrim(p_conta),
         digito_conta_corrente = nullif(btrim(p_digito_conta), '')
   WHERE codigo_fornecedor = p_fornecedor;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'fornecedor % não cadastrado', p_fornecedor USING ERRCODE = 'P0002';
  END IF;
END
$$;

-- Writes the PIX key type and key; refuses without the right, an empty type or key, and a
-- supplier with no registry row.
CREATE OR REPLACE FUNCTION zorve_mat.fornecedor_atualiza_pix(
    p_fornecedor numeric, p_tipo_chave varchar, p_chave_pix varchar) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public AS $$
BEGIN
  IF NOT zorve_mat.fornecedor_pode_atualizar_conta() THEN
    RAISE EXCEPTION 'usuário sem direito de alterar a chave PIX do fornecedor' USING ERRCODE = '42501';
  END IF;
  IF coalesce(btrim(p_tipo_chave), '') = '' OR coalesce(btrim(p_chave_pix), '') = '' THEN
    RAISE EXCEPTION 'tipo de chave ou chave PIX vazios' USING ERRCODE = '22023';
  END IF;
  UPDATE /*PRG #6018 */ zorve_mat.fornecedor
     SET tipo_chave = p_tipo_chave,
         chave_pix  = p_chave_pix
   WHERE codigo_fornecedor = p_fornecedor;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'fornecedor % não cadastrado', p_fornecedor USING ERRCODE = 'P0002';
  END IF;
END
$$;
