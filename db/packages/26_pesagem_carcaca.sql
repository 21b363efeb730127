-- The closing of a lot's weighing and what goes with it. No routine commits: the caller
-- commits the block.

-- Reopens the lot's weighing.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_liberar_pesagem(p_id_lote_abate numeric, p_codigo_empresa numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE zorve_pec.lote_abate SET data_encerramento = NULL, usuario_encerramento = NULL
   WHERE id_lote_abate = p_id_lote_abate;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote Abate % não encontrado!', p_id_lote_abate;
  END IF;
END;
$$;

-- Closes the lot's weighing now, in the name of the database user of the session.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_encerrar_pesagem(p_id_lote_abate numeric, p_codigo_empresa numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE zorve_pec.lote_abate SET data_encerramento = zorve.sysdate(), usuario_encerramento = upper(session_user)
   WHERE id_lote_abate = p_id_lote_abate;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote Abate % não encontrado!', p_id_lote_abate;
  END IF;
END;
$$;

-- The lot's carcass price lines take the discount of their typification as it stands now.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_carcaca_pesagem_atualiza_bonus_tipificacao(p_id_lote_abate numeric,
                                                                                   p_codigo_empresa numeric)
RETURNS void
LANGUAGE sql AS $$
  UPDATE zorve_pec.lote_abate_preco p
     SET desconto = t.desconto
    FROM zorve_pec.tipificacao_gado t
   WHERE t.id_tipificacao_gado = p.id_tipificacao_gado
     AND p.id_lote_abate = p_id_lote_abate
     AND p.tipo_peso = 'M';
$$;

-- Replication mode of the session: while it is on, the session's changes are marked as
-- coming from replication. It lives in a session setting.
CREATE OR REPLACE FUNCTION zorve.pkg_rpl_enable_replication_mode() RETURNS void
LANGUAGE sql AS $$ SELECT set_config('zorve.replication_mode', '1', false); $$;

CREATE OR REPLACE FUNCTION zorve.pkg_rpl_disable_replication_mode() RETURNS void
LANGUAGE sql AS $$ SELECT set_config('zorve.replication_mode', '', false); $$;
