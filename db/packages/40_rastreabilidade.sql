-- ZORVE_VEN.PKG_LAYOUT_EXP: stamps a label layout's date of use after each print.
CREATE OR REPLACE FUNCTION zorve_ven.pkg_layout_exp_setar_data_utilizacao(p_id_layout_exp numeric) RETURNS void
LANGUAGE sql AS $$
  UPDATE zorve_ven.layout_exp SET data_utilizacao = zorve.sysdate() WHERE id_layout_exp = p_id_layout_exp
$$;
