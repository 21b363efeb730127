-- Bench data for the settlement statement: orders 6,200,001 of company 1 (layout A) and
-- 6,200,002 of company 2 (layout B) entered by the user BENCH, each with two lots of 1,000
-- price lines (dead weight, each its own unit value) whose heads are penned from one
-- receipt, the first lot settled with Funrural, Fundesa per head, an advance, an entry
-- invoice with its TFSA discount, IRRF and items, and a fetus weighing. Running the script
-- again replaces them. Needs the demo registers; sets company 2 to print layout B, as the
-- demo does.
UPDATE zorve_pec.parametros SET layout_acerto = 'B' WHERE codigo_empresa = 2;
DO $$
DECLARE
  v_ordem numeric;
  v_empresa numeric;
BEGIN
  FOR v_ordem, v_empresa IN SELECT * FROM (VALUES (6200001, 1), (6200002, 2)) AS o (ordem, empresa) LOOP
    UPDATE zorve_pec.acerto SET sequencial_nota_entrada = NULL WHERE id_acerto = v_ordem;
    DELETE FROM zorve_mat.item_nota_entrada WHERE id_nota_entrada = v_ordem;
    DELETE FROM zorve_mat.tributacao_entrada WHERE id_nota_entrada = v_ordem;
    DELETE FROM zorve_mat.nota_entrada WHERE id_nota_entrada = v_ordem;
    DELETE FROM zorve_pec.acerto_lote WHERE id_acerto = v_ordem;
    DELETE FROM zorve_pec.acerto WHERE id_acerto = v_ordem;
    DELETE FROM zorve_pec.pesagem_feto WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_ordem);
    DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_ordem);
    DELETE FROM zorve_pec.lote_abate_curral WHERE id_item_recebimento_gado = v_ordem;
    DELETE FROM zorve_pec.item_recebimento_gado WHERE id_item_recebimento_gado = v_ordem;
    DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = v_ordem;
    DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = v_ordem;
    DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = v_ordem AND usuario = 'BENCH';

    INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
           data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
           id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
           funrural_livre)
    VALUES (v_ordem, v_empresa, 1, 'AC', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
            'BENCH', 2000, 1, 'P', 'C', 1, 0);
    INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, data_inicio,
           observacoes_acerto)
    SELECT v_ordem * 10 + s, v_ordem, current_date, s, s, current_date + interval '6 hours', 'Lote de bancada'
      FROM generate_series(1, 2) s;
    INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural,
           id_entidade_proprietario, quantidade)
    VALUES (v_ordem, v_ordem, 1003, 103, 6000);
    INSERT INTO zorve_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
    VALUES (v_ordem, v_ordem, 1, 6000);
    INSERT INTO zorve_pec.lote_abate_curral (id_lote_abate_curral, numero_curral, id_lote_abate, id_item_recebimento_gado,
           quantidade)
    SELECT v_ordem * 10 + s, 'B-' || s, v_ordem * 10 + s, v_ordem, 3000 FROM generate_series(1, 2) s;
    INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate, tipo_peso, id_classificacao_pesagem, id_tipificacao_gado,
           id_qualidade_carcaca, id_idade, id_especie_gado_nota, especie_pauta, quantidade, quantidade_acerto, peso,
           peso_liquido, desconto_peso, desconto, percentual_aproveitamento, valor_unitario_original, valor_unitario)
    SELECT v_ordem * 10 + 1 + (g > 1000)::int, 'M', CASE WHEN g % 3 = 0 THEN 90001 ELSE 90002 END, 54,
           CASE WHEN g % 4 = 0 THEN 26 ELSE 24 END, 1 + g % 3, 1, 1, 1 + g % 5, 1 + g % 5, 260 * (1 + g % 5),
           258 * (1 + g % 5), 0, 0, 100, 300 + g / 100.0, 300 + g / 100.0
      FROM generate_series(1, 2000) g;
    INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, data, usuario, id_propriedade_rural, valor_bruto,
           aliquota_funrural, valor_funrural, valor_despesas, valor_adiantamento, valor_liquido, encerrado,
           situacao_acerto, cancelado, valor_fundesa_cabeca, sequencial_nota_entrada, aliquota_fundepec)
    VALUES (v_ordem, v_ordem, current_date, 'BENCH', 1003, 0, 1.5, 12000.00, 150.00, 20000.00, 0, 1, 'C', 0, 1.50,
            NULL, 0.5);
    INSERT INTO zorve_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (v_ordem, v_ordem * 10 + 1);
    INSERT INTO zorve_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, id_ordem_compra_gado, id_acerto,
           desconto_tfsa)
    VALUES (v_ordem, v_empresa, v_ordem, v_ordem, v_ordem, 35.00);
    UPDATE zorve_pec.acerto SET sequencial_nota_entrada = v_ordem WHERE id_acerto = v_ordem;
    INSERT INTO zorve_mat.tributacao_entrada (id_nota_entrada, tipo_imposto, tipo_tributacao, imposto_creditado)
    VALUES (v_ordem, 5, 1, 310.00), (v_ordem, 11, 1, 103.00);
    INSERT INTO zorve_mat.item_nota_entrada (id_nota_entrada, id_especie_gado, quantidade, valor_pauta_fundepec)
    VALUES (v_ordem, 1, 3000, 45.00);
    INSERT INTO zorve_pec.pesagem_feto (id_lote_abate, sequencia_abate, peso_bruto, tara, peso, estornado)
    VALUES (v_ordem * 10 + 1, 17, 13.20, 0.60, 12.60, 0);
  END LOOP;
END
$$;
