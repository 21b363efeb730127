-- Demo of the lot price editing: reasons for a new unit value, a condemned live-weight line
-- on order 3's second lot, a refused price on order 1's first lot, order 1's second lot
-- released for invoicing and a lot of order 2 cancelled for invoicing. Two buyers without
-- a login of their own show the price right on and off in the staff register (every login
-- of the application role has the right). Loading it again changes nothing.

INSERT INTO zorve_pec.motivo_reclassificacao (id_motivo_reclassificacao, descricao)
VALUES (1, 'ERRO DE DIGITAÇÃO NA NEGOCIAÇÃO'), (2, 'RENEGOCIAÇÃO COM O PECUARISTA'),
       (3, 'RECLASSIFICAÇÃO DA CARCAÇA'), (4, 'ACABAMENTO FORA DO PADRÃO')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_rh.funcionario (codigo_funcionario, nome, codigo_empresa, username, permite_alterar_precos_lote)
VALUES (510, 'SUPERVISOR DE COMPRAS', 1, 'SUPERVISOR_COMPRAS', 1),
       (511, 'ASSISTENTE DE COMPRAS', 1, 'ASSISTENTE_COMPRAS', 0)
ON CONFLICT DO NOTHING;

DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM zorve_pec.lote_abate WHERE id_lote_abate = 90005)
     OR EXISTS (SELECT 1 FROM zorve_pec.lote_abate WHERE id_lote_abate = 90006) THEN
    RETURN;
  END IF;
  -- One of lot 90005's twelve live heads was condemned: its own line, tied to the line it
  -- came from, with the net weight the close checks against.
  INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
                                          id_tipificacao_gado, id_qualidade_carcaca, id_idade, id_especie_gado_nota,
                                          especie_pauta, rastreado, quantidade, quantidade_acerto, peso, peso_liquido,
                                          desconto_peso, desconto, percentual_aproveitamento, valor_unitario_original,
                                          valor_unitario, valor_desconto_funrural, id_lote_abate_preco_condenacao)
  VALUES (90011, 90005, 'V', 90002, 55, 24, 1, 1, 1, 0, 1, 1, 480.000, 249.600, 0, 0, 52, 305.00, 305.00, 0, 90010);
  UPDATE zorve_pec.lote_abate_preco SET situacao_aprovacao = 'R' WHERE id_lote_abate_preco = 90002;
  UPDATE zorve_pec.lote_abate SET data_liberacao_fat = data_encerramento + interval '1 day' WHERE id_lote_abate = 90002;
  INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, numero_lote, habilitado_ue,
                                    situacao)
  SELECT 90006, oc.id_ordem_compra_gado, oc.data_abate, 9, 106, 0, 'C'
    FROM zorve_pec.ordem_compra_gado oc WHERE oc.id_ordem_compra_gado = 2;
END
$$;
