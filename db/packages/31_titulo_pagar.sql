-- Payable title values (ZORVE_FIN.PKG_TITULO_PAGAR) and index rates.

-- The rate of an index on a day: its latest rate on or before the day; 1 for the national
-- currency, Null when the index has no rate yet.
CREATE OR REPLACE FUNCTION zorve_fin.valor_indice(p_codigo_indice numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_codigo_indice = (SELECT c.moeda_nacional FROM zorve.config_zorve c) THEN 1
              ELSE (SELECT v.valor
                      FROM zorve_fin.indice_valor v
                     WHERE v.codigo_indice = p_codigo_indice
                       AND v.data <= p_data
                     ORDER BY v.data DESC
                     LIMIT 1)
         END
$$;

-- What was paid of the title up to the day (in the title's currency).
CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_pagar_valor_liquidado(
  p_sequencial_titulo_pagar numeric, p_data timestamp, p_codigo_indice numeric DEFAULT NULL) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(p.valor_pago), 0)
    FROM zorve_fin.pagamento_titulo p
   WHERE p.sequencial_titulo_pagar = p_sequencial_titulo_pagar
     AND trunc(p.data_pagamento) <= trunc(p_data)
$$;

-- The title's net value on the day, less what was paid: the face value less the rebate,
-- plus fine, late interest and interest once past the original due date (a due date on a
-- weekend moves to the Monday when the day is a Monday), less the fixed discount up to its
-- date and the daily discount before the due date, plus the bank-slip fee. A settled title
-- is worth 0.
CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_pagar_valor_atualizado(
  p_sequencial_titulo_pagar numeric, p_data timestamp) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
  t zorve_fin.titulo_pagar%ROWTYPE;
  v_hoje date := CAST(p_data AS date);
  v_vencimento date;
  v_base numeric;
  v_bruto numeric;
  v_desconto numeric := 0;
  v_desconto_diario numeric := 0;
  v_liquido numeric;
BEGIN
  SELECT * INTO t FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF NOT FOUND OR t.data_baixa IS NOT NULL THEN
    RETURN 0;
  END IF;
  v_base := CASE WHEN coalesce(t.abatimento, 0) > 0 THEN t.valor - t.abatimento ELSE coalesce(t.valor, 0) END;
  v_vencimento := coalesce(CAST(t.data_vencimento_original AS date), DATE '1899-12-30');
  IF extract(isodow FROM v_hoje) = 1 THEN
    IF extract(isodow FROM v_vencimento) = 6 THEN v_vencimento := v_vencimento + 2;
    ELSIF extract(isodow FROM v_vencimento) = 7 THEN v_vencimento := v_vencimento + 1;
    END IF;
  END IF;
  v_bruto := v_base
           + CASE WHEN v_hoje > v_vencimento AND coalesce(t.multa, 0) > 0 THEN t.multa ELSE 0 END
           + CASE WHEN v_hoje > v_vencimento AND coalesce(t.mora_diaria, 0) > 0
                  THEN (v_hoje - v_vencimento) * t.mora_diaria ELSE 0 END
           + CASE WHEN coalesce(t.valor_juros, 0) > 0 THEN t.valor_juros ELSE 0 END;
  IF t.data_desconto IS NOT NULL AND CAST(t.data_desconto AS date) >= v_hoje AND coalesce(t.desconto, 0) > 0 THEN
    v_desconto := CASE WHEN t.tipo_desconto = 'P' THEN t.desconto / 100 * t.valor ELSE t.desconto END;
  END IF;
  IF t.data_vencimento_original IS NOT NULL AND CAST(t.data_vencimento_original AS date) > v_hoje
     AND coalesce(t.desconto_diario, 0) > 0 THEN
    v_desconto_diario := t.desconto_diario * (CAST(t.data_vencimento_original AS date) - v_hoje);
  END IF;
  IF coalesce(t.abatimento, 0) <= 0 THEN
    v_liquido := v_bruto - v_desconto - v_desconto_diario;
  ELSIF v_desconto > 0 THEN
    v_liquido := v_bruto - v_desconto;
  ELSE
    v_liquido := v_bruto - v_desconto_diario;
  END IF;
  RETURN round(v_liquido + coalesce(t.taxa_boleto, 0)
               - zorve_fin.pkg_titulo_pagar_valor_liquidado(p_sequencial_titulo_pagar, p_data), 2);
END;
$$;

-- What is still open of the title's face value on the day; 0 once settled.
CREATE OR REPLACE FUNCTION zorve_fin.pkg_titulo_pagar_valor_aberto(
  p_sequencial_titulo_pagar numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN 0
              ELSE greatest(coalesce(t.valor, 0) - coalesce(t.abatimento, 0)
                            - zorve_fin.pkg_titulo_pagar_valor_liquidado(t.sequencial_titulo_pagar, p_data), 0)
         END
    FROM zorve_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- ZORVE_MAT.SITUACAO_FORNECEDOR: the supplier's situation for payments ('B' when blocked).
CREATE OR REPLACE FUNCTION zorve_mat.situacao_fornecedor(p_codigo_fornecedor numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN f.bloqueado = 1 THEN 'B' ELSE f.situacao END
    FROM zorve_mat.fornecedor f WHERE f.codigo_fornecedor = p_codigo_fornecedor
$$;
