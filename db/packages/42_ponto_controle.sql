-- ZORVE_PEC.PKG_HISTORICO_ANOMALIA_DIA.RETORNA_PROXIMA_PROCEDENCIA: the destination an animal
-- (document p_id_dia), a transit document (p_id_gta) or a lot was downgraded to by the
-- pens' anomaly history. This plant keeps no such history, so nothing is downgraded (NULL)
-- and a lot keeps its own destination.
CREATE OR REPLACE FUNCTION zorve_pec.pkg_historico_anomalia_dia_retorna_proxima_procedencia(
  p_id_dia numeric, p_id_gta numeric, p_id_lote_abate numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CAST(NULL AS numeric)
$$;
