-- The supplier record of a producer takes the bank account written with the producer's
-- advance or payee account on a purchase order. Only a user holding the update right of the
-- purchase order windows (whose detail window writes advances and account links) may write
-- it; the user is the one the server proved. The application role has no direct update of
-- the supplier's bank columns (db/grants.sql).

CREATE OR REPLACE FUNCTION zorve_mat.fornecedor_atualiza_conta_entidade(
    p_entidade numeric, p_banco numeric, p_agencia varchar, p_digito_agencia varchar,
    p_conta varchar, p_digito_conta varchar, p_tipo_conta numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, public AS $$
BEGIN
  IF coalesce(zorve.pkg_zorve_get_no_update('F_OrdemCompra'), 0) <> 0 THEN
    RAISE EXCEPTION 'usuário sem direito de alterar a conta do fornecedor' USING ERRCODE = '42501';
  END IF;
  UPDATE /*PRG# 3362*/ zorve_mat.fornecedor
     SET codigo_banco = p_banco,
         conta_corrente_fornecedor = p_conta,
         codigo_agencia = p_agencia,
         digito_conta_corrente = p_digito_conta,
         digito_agencia = p_digito_agencia,
         tipo_conta = p_tipo_conta
   WHERE id_entidade = p_entidade;
END
$$;
