-- Moving a lot in the slaughter order of its day, company and production line (0: every
-- line): the lot trades its SEQUENCIA with the neighbour before it (advance) or after it
-- (delay). A lot already first or last stays where it is.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_troca_sequencia(
  p_id_lote_abate numeric, p_data timestamp, p_codigo_empresa numeric, p_id_linha_producao numeric, p_adianta boolean)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_sequencia numeric;
  v_vizinho   numeric;
  v_seq_viz   numeric;
BEGIN
  SELECT sequencia INTO v_sequencia FROM zorve_pec.lote_abate WHERE id_lote_abate = p_id_lote_abate FOR UPDATE;
  SELECT la.id_lote_abate, la.sequencia INTO v_vizinho, v_seq_viz
    FROM zorve_pec.lote_abate la
    JOIN zorve_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
   WHERE trunc(la.data) = trunc(p_data)
     AND oc.codigo_empresa = p_codigo_empresa
     AND (coalesce(p_id_linha_producao, 0) = 0 OR oc.id_linha_producao = p_id_linha_producao)
     AND la.id_lote_abate <> p_id_lote_abate
     AND CASE WHEN p_adianta THEN la.sequencia < v_sequencia ELSE la.sequencia > v_sequencia END
   ORDER BY CASE WHEN p_adianta THEN -la.sequencia ELSE la.sequencia END, la.numero_lote
   LIMIT 1
   FOR UPDATE OF la;
  IF v_vizinho IS NULL THEN
    RETURN;
  END IF;
  UPDATE zorve_pec.lote_abate SET sequencia = v_seq_viz WHERE id_lote_abate = p_id_lote_abate;
  UPDATE zorve_pec.lote_abate SET sequencia = v_sequencia WHERE id_lote_abate = v_vizinho;
END;
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_adianta_abate(
  p_id_lote_abate numeric, p_data timestamp, p_codigo_empresa numeric, p_id_linha_producao numeric)
RETURNS void
LANGUAGE sql AS $$
  SELECT zorve_pec.pkg_lote_abate_troca_sequencia(p_id_lote_abate, p_data, p_codigo_empresa, p_id_linha_producao, true);
$$;

CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_retarda_abate(
  p_id_lote_abate numeric, p_data timestamp, p_codigo_empresa numeric, p_id_linha_producao numeric)
RETURNS void
LANGUAGE sql AS $$
  SELECT zorve_pec.pkg_lote_abate_troca_sequencia(p_id_lote_abate, p_data, p_codigo_empresa, p_id_linha_producao, false);
$$;

-- The pens' observations of a lot's received cattle, one line per pen with one.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_lote_abate_observacao_currais(p_id_lote_abate numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(concat(lac.numero_curral, ': ', lac.observacao), chr(13) || chr(10) ORDER BY lac.numero_curral) AS varchar)
    FROM zorve_pec.lote_abate_curral lac
   WHERE lac.id_lote_abate = p_id_lote_abate
     AND lac.observacao IS NOT NULL;
$$;
