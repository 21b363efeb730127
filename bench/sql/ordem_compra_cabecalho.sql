-- Bench data for the header of the purchase order record window: one pending order of
-- company 1, number 6,000,101, entered by the user BENCH, of producer 103 on its property 1003
-- (state MS; its other property 1103 is in GO), with 200 items of the four species.
-- Running the script again replaces it; the bench removes it when it ends. Needs the demo
-- registers (db/demo).
DO $$
DECLARE
  v_id numeric := 6000101;
BEGIN
  DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = v_id;
  DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = v_id AND usuario = 'BENCH';
  INSERT INTO zorve_pec.ordem_compra_gado (
    id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao, data_compra, data_emissao, data_embarque,
    data_abate, id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural, codigo_funcionario, usuario,
    cabeca, codigo_indice, tipo_frete, sequencial_transportadora, tipo_abate, peso_morto, funrural_livre)
  VALUES (v_id, 1, 1, 'PE', current_date, current_date, current_date, current_date, 202, 103, 1003, 501, 'BENCH',
          8000, 1, 'C', 1, 'P', 1, 0);
  INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio,
                                                valor_arroba, valor_pauta, situacao, aliquota_comissao)
  SELECT v_id, 1 + g % 4, 40, 17 + (g % 9) * 0.5, 290 + g % 23, 4850, 'O', 1.5
    FROM generate_series(1, 200) g;
END
$$;
