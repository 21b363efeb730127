-- Release of a slaughter lot for invoicing, the receipt-order link and the lot price lines
-- regenerated from a lot's live-weight negotiation.

-- The lot, locked for the change; a lot that is not there is refused.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_bloqueado(p_id_lote_abate numeric)
  RETURNS zorve_pec.lote_abate
LANGUAGE plpgsql AS $$
DECLARE
  v_lote zorve_pec.lote_abate;
BEGIN
  SELECT * INTO v_lote FROM zorve_pec.lote_abate WHERE id_lote_abate = p_id_lote_abate FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Lote de abate % não encontrado.', p_id_lote_abate;
  END IF;
  RETURN v_lote;
END
$$;

-- A lot under a closed settlement that is not cancelled keeps its release as it is.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_recusa_acerto_encerrado(p_id_lote_abate numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1
               FROM zorve_pec.acerto_lote al
               JOIN zorve_pec.acerto a ON a.id_acerto = al.id_acerto
              WHERE al.id_lote_abate = p_id_lote_abate
                AND a.encerrado = 1
                AND coalesce(a.cancelado, 0) = 0) THEN
    RAISE EXCEPTION 'O lote de abate % pertence a um acerto encerrado.', p_id_lote_abate;
  END IF;
END
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_liberar_faturamento(p_id_lote_abate numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_lote zorve_pec.lote_abate := zorve_pec.pkg_lote_abate_bloqueado(p_id_lote_abate);
BEGIN
  PERFORM zorve_pec.pkg_lote_abate_recusa_acerto_encerrado(p_id_lote_abate);
  IF v_lote.data_liberacao_fat IS NOT NULL THEN
    RAISE EXCEPTION 'O lote de abate % já está liberado para o faturamento.', p_id_lote_abate;
  END IF;
  UPDATE zorve_pec.lote_abate SET data_liberacao_fat = zorve.sysdate() WHERE id_lote_abate = p_id_lote_abate;
END
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_desfazer_liberacao_faturamento(p_id_lote_abate numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM zorve_pec.pkg_lote_abate_bloqueado(p_id_lote_abate);
  PERFORM zorve_pec.pkg_lote_abate_recusa_acerto_encerrado(p_id_lote_abate);
  UPDATE zorve_pec.lote_abate SET data_liberacao_fat = NULL WHERE id_lote_abate = p_id_lote_abate;
END
$$;

-- The receipt-order link of an order stays as it is once a lot of the order is released.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_recusa_liberada(p_id_ordem_compra_gado numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM zorve_pec.lote_abate
              WHERE id_ordem_compra_gado = p_id_ordem_compra_gado AND data_liberacao_fat IS NOT NULL) THEN
    RAISE EXCEPTION 'Operação não permitida! Ordem de Compra Liberada para Faturamento!';
  END IF;
END
$$;

-- Links the order to a receipt order that no other order links, while no lot of the order
-- is released for invoicing.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_vincular_ordem_recebimento(
  p_id_ordem_compra_gado numeric, p_id_ordem_recebimento numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM zorve_pec.pkg_ordem_compra_gado_situacao_bloqueada(p_id_ordem_compra_gado);
  PERFORM zorve_pec.pkg_ordem_compra_gado_recusa_liberada(p_id_ordem_compra_gado);
  PERFORM 1 FROM zorve_pec.ordem_compra_gado
    WHERE id_ordem_compra_gado = p_id_ordem_recebimento AND tipo_registro = 'R'
      FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de recebimento % não encontrada.', p_id_ordem_recebimento;
  END IF;
  IF EXISTS (SELECT 1 FROM zorve_pec.ordem_compra_gado
              WHERE id_ordem_recebimento = p_id_ordem_recebimento
                AND id_ordem_compra_gado <> p_id_ordem_compra_gado) THEN
    RAISE EXCEPTION 'A ordem de recebimento % já está vinculada a outra ordem de compra.', p_id_ordem_recebimento;
  END IF;
  UPDATE zorve_pec.ordem_compra_gado
     SET id_ordem_recebimento = p_id_ordem_recebimento,
         procedencia_ordem_recebimento = (SELECT substr(CASE WHEN r.tipo_procedencia = 'C' THEN e.nome ELSE r.procedencia END, 1, 100)
                                            FROM zorve_pec.ordem_compra_gado r
                                            LEFT JOIN zorve_ven.entidade e ON e.id_entidade = r.id_entidade_proprietario
                                           WHERE r.id_ordem_compra_gado = p_id_ordem_recebimento)
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_desvincular_ordem_recebimento(p_id_ordem_compra_gado numeric)
  RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM zorve_pec.pkg_ordem_compra_gado_situacao_bloqueada(p_id_ordem_compra_gado);
  PERFORM zorve_pec.pkg_ordem_compra_gado_recusa_liberada(p_id_ordem_compra_gado);
  UPDATE zorve_pec.ordem_compra_gado
     SET id_ordem_recebimento = NULL, procedencia_ordem_recebimento = NULL
   WHERE id_ordem_compra_gado = p_id_ordem_compra_gado;
END
$$;

-- The live-weight price lines of a lot follow its negotiated yield: the yield is the lines'
-- use percentage and their net weight is worked out again with it (the expression the
-- window's weight check uses).
CREATE OR REPLACE FUNCTION zorve_pec.pkg_ordem_compra_gado_gerar_lote_abate_preco_lote(p_id_lote_abate numeric)
  RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_lote zorve_pec.lote_abate := zorve_pec.pkg_lote_abate_bloqueado(p_id_lote_abate);
BEGIN
  IF v_lote.data_liberacao_fat IS NOT NULL THEN
    RAISE EXCEPTION 'O lote de abate % está liberado para o faturamento.', p_id_lote_abate;
  END IF;
  UPDATE zorve_pec.lote_abate_preco p
     SET percentual_aproveitamento = coalesce(v_lote.rendimento_negociado, 100),
         peso_liquido = round((p.peso - p.desconto_peso - p.peso * coalesce(p.desconto, 0) / 100)
                              * coalesce(v_lote.rendimento_negociado, 100) / 100, 3)
   WHERE p.id_lote_abate = p_id_lote_abate
     AND p.tipo_peso = 'V';
END
$$;
