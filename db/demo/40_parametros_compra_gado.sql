-- The purchase parameters of the demo companies: every register the row points to has a
-- few rows, companies 1 and 2 have complete rows that pass the checks before saving, and
-- company 3 has none yet (for "Novo").

INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cidade, uf)
VALUES (3, 'FRIGORÍFICO BOA VISTA LTDA - FILIAL CUIABÁ', 'FRIGOBOA MT', '12.345.678/0003-52', 'Cuiabá', 'MT')
ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE zorve_fis.empresa SET ramo_atividade = 'FRIGORÍFICO' WHERE ramo_atividade IS NULL;

INSERT INTO zorve_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento, tributacao_monofasica)
VALUES ('000', 'TRIBUTADA INTEGRALMENTE', 0, 0), ('051', 'DIFERIMENTO', 1, 0),
       ('102', 'TRIBUTAÇÃO MONOFÁSICA', 0, 1), ('02', 'MONOFÁSICA (CÓDIGO CURTO)', 0, 1)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)
VALUES (1, 'DEVOLUÇÃO DE COMPRA DE GADO', 1), (2, 'VENDA DE COUROS', 1), (3, 'DEVOLUÇÃO ANTIGA', 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.layout_exp (id_layout_exp) VALUES (1), (2), (3), (4), (5) ON CONFLICT DO NOTHING;
UPDATE zorve_ven.layout_exp l
   SET descricao = v.descricao, codigo_empresa = 1, ativo = v.ativo
  FROM (VALUES (1, 'ETIQUETA CARCAÇA', 1), (2, 'ETIQUETA CLASSIFICAÇÃO FINAL', 1),
               (3, 'CRACHÁ IDENTIFICAÇÃO', 1), (4, 'ETIQUETA COURO', 1), (5, 'ETIQUETA CARCAÇA ANTIGA', 0))
       AS v(id, descricao, ativo)
 WHERE l.id_layout_exp = v.id AND l.descricao IS NULL;

INSERT INTO zorve_ger.objeto_custo (codigo_objeto_custo, descricao)
VALUES (10, 'FATURAMENTO DE GADO'), (11, 'ADIANTAMENTOS A PECUARISTAS') ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (901, 'TRF', 'TRANSFERÊNCIA'), (902, 'NCT', 'NÃO CONTABILIZAR') ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.natureza_operacao (codigo_natureza_operacao, nome)
VALUES (1101, 'COMPRA DE GADO NO ESTADO'), (2101, 'COMPRA DE GADO FORA DO ESTADO'),
       (5201, 'DEVOLUÇÃO NO ESTADO'), (6201, 'DEVOLUÇÃO FORA DO ESTADO'), (6151, 'TRANSFERÊNCIA FORA DO ESTADO')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, nota_complemento)
VALUES (1, 'COMPRA DE GADO A PRAZO', 1, 0), (2, 'COMPRA DE GADO À VISTA', 1, 0), (3, 'COMPLEMENTO DE PREÇO', 1, 1),
       (4, 'DEVOLUÇÃO DE GADO', 1, 0), (5, 'CATEGORIA DESATIVADA', 0, 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao)
VALUES (1, 'ENTRADA ABATE'), (2, 'DEVOLUÇÃO MATÉRIA PRIMA'), (3, 'SAÍDA MATÉRIA PRIMA'),
       (4, 'ENTRADA MATÉRIA PRIMA'), (5, 'RECLASSIFICAÇÃO ENTRADA'), (6, 'RECLASSIFICAÇÃO SAÍDA')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao)
VALUES (1, 100, 'GADO BOVINO PARA ABATE') ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.motivo_desclassificacao (sigla, descricao)
VALUES ('SB', 'SEM BRINCO'), ('ID', 'IDADE DIVERGENTE') ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.historico (id_historico, codigo_historico, descricao)
VALUES (1, 101, 'ADIANTAMENTO A PECUARISTA') ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao)
VALUES (1, 'PAGAMENTO DE GADO') ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.ocorrencia (codigo_ocorrencia, descricao, tipo, deduzir_acerto)
VALUES (1, 'TAXA TFSA', 'D', 1), (2, 'DEVOLUÇÃO PESSOA FÍSICA', 'D', 1), (3, 'BONIFICAÇÃO', 'C', 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada)
VALUES (1, 'ICMS', 1), (2, 'IPI', 1), (3, 'PIS', 1), (4, 'COFINS', 1), (10, 'FUNRURAL', 1),
       (11, 'CONTRIBUIÇÃO PREVIDENCIÁRIA', 1), (12, 'GILRAT', 1), (13, 'SENAR', 1), (14, 'FUNDEPEC', 1),
       (15, 'FUNDEINFRA', 1), (16, 'FUNDESA', 1), (20, 'ISS SAÍDA', 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.unidade_medida (codigo_unidade_medida, descricao, visivel_faturamento_entrada)
VALUES ('CB', 'CABEÇA', 1), ('KG', 'QUILOGRAMA', 1), ('UN', 'UNIDADE', 0) ON CONFLICT DO NOTHING;
UPDATE zorve_fin.indice SET cifra = 'R$' WHERE codigo_indice = 1 AND cifra IS NULL;
INSERT INTO zorve_fin.valor_indice (codigo_indice, data, valor)
SELECT 1, CAST(current_date AS timestamp(0)) - n * interval '1 day', 1 FROM generate_series(0, 400) AS n
ON CONFLICT DO NOTHING;

-- The plant uses the unified chart of accounts (its commitments are the companies' analytic
-- accounts) and reserves manual slaughter lots per producer.
INSERT INTO zorve_fis.conta_contabil (codigo_conta_contabil, conta, codigo_empresa)
SELECT 10 * e + c, c, e FROM generate_series(1, 3) e, generate_series(1, 4) c ON CONFLICT DO NOTHING;
UPDATE zorve.config_zorve
   SET plano_contas_unificado = COALESCE(plano_contas_unificado, 1),
       lotes_abate_manual_reservados = COALESCE(lotes_abate_manual_reservados, 1);

-- Every column a new row receives, then what the demo plant chose.
UPDATE zorve_pec.parametros
   SET
       forma_impressao_etiqueta = COALESCE(forma_impressao_etiqueta, 'UN'),
       permite_alterar_seq_abate = COALESCE(permite_alterar_seq_abate, 0),
       cota_abate_data_digitacao = COALESCE(cota_abate_data_digitacao, 0),
       tipo_sequencia_abate = COALESCE(tipo_sequencia_abate, 'U'),
       utiliza_workflow_preco_acerto = COALESCE(utiliza_workflow_preco_acerto, 0),
       permite_alterar_seq_lote = COALESCE(permite_alterar_seq_lote, 1),
       utiliza_seq_automatica_ponto1 = COALESCE(utiliza_seq_automatica_ponto1, 0),
       validar_cota_oc = COALESCE(validar_cota_oc, 0),
       validar_cota_metodo = COALESCE(validar_cota_metodo, 'G'),
       fechamento_escala_abate = COALESCE(fechamento_escala_abate, 1),
       incluir_rastreado_mesmo_lote = COALESCE(incluir_rastreado_mesmo_lote, 0),
       local_recebimento_animais = COALESCE(local_recebimento_animais, 'Local'),
       imprime_procedencia = COALESCE(imprime_procedencia, 0),
       imprime_somente_lote_integral = COALESCE(imprime_somente_lote_integral, 0),
       identificacao_empresa_escala = COALESCE(identificacao_empresa_escala, '0'),
       tipo_lote_abate = COALESCE(tipo_lote_abate, 'A'),
       forma_escala_abate = COALESCE(forma_escala_abate, 'E'),
       lote_abate_reserva_pecuarista = COALESCE(lote_abate_reserva_pecuarista, 0),
       rendimento_padrao_carcaca = COALESCE(rendimento_padrao_carcaca, 0),
       exibir_media_pesagem_carcaca = COALESCE(exibir_media_pesagem_carcaca, 0),
       grava_dados_porta = COALESCE(grava_dados_porta, 1),
       imprime_romaneio_final = COALESCE(imprime_romaneio_final, 0),
       aguarda_estabilizacao = COALESCE(aguarda_estabilizacao, 1),
       etq_abate_sem_rastreabilidade = COALESCE(etq_abate_sem_rastreabilidade, 0),
       quando_imp_etq_carcaca_abate = COALESCE(quando_imp_etq_carcaca_abate, 'S'),
       leitura_etiqueta_pesagem_abate = COALESCE(leitura_etiqueta_pesagem_abate, 0),
       validar_especie_negociada_oc = COALESCE(validar_especie_negociada_oc, 0),
       abate_genero_nao_negociado = COALESCE(abate_genero_nao_negociado, 1),
       exibir_resumo_abate_destino = COALESCE(exibir_resumo_abate_destino, 1),
       exibir_resumo_abate_sexo = COALESCE(exibir_resumo_abate_sexo, 0),
       exibir_resumo_abate_peso = COALESCE(exibir_resumo_abate_peso, 1),
       exibir_resumo_abate_especie = COALESCE(exibir_resumo_abate_especie, 0),
       exibir_resumo_abate_classif = COALESCE(exibir_resumo_abate_classif, 1),
       remocao_cupim = COALESCE(remocao_cupim, 'P'),
       pesagem_rastreabilidade = COALESCE(pesagem_rastreabilidade, 0),
       permite_alterar_dia = COALESCE(permite_alterar_dia, 1),
       data_emissao_relatorio = COALESCE(data_emissao_relatorio, 1),
       classifica_carcaca_ph = COALESCE(classifica_carcaca_ph, 0),
       obrigatorio_data_abate_tendal = COALESCE(obrigatorio_data_abate_tendal, 0),
       rebaixamento_procedencia = COALESCE(rebaixamento_procedencia, 0),
       percent_rebaixamento_lote = COALESCE(percent_rebaixamento_lote, 50),
       utiliza_desclassificacao_banda = COALESCE(utiliza_desclassificacao_banda, 0),
       cadastrar_gta_lote_abate = COALESCE(cadastrar_gta_lote_abate, 0),
       digita_ph_coletor = COALESCE(digita_ph_coletor, 0),
       habilitado_ue = COALESCE(habilitado_ue, 0),
       ponto_leitura_cracha_rastreab = COALESCE(ponto_leitura_cracha_rastreab, 1),
       utiliza_end_class_final = COALESCE(utiliza_end_class_final, 0),
       modo_classificacao_final = COALESCE(modo_classificacao_final, 1),
       solicita_senha_class_final = COALESCE(solicita_senha_class_final, 1),
       informar_idade_classif_final = COALESCE(informar_idade_classif_final, 0),
       local_imp_etq_rastreabilidade = COALESCE(local_imp_etq_rastreabilidade, 0),
       utiliza_etiquetas_simultaneas = COALESCE(utiliza_etiquetas_simultaneas, 0),
       imprimir_p1_traseiro = COALESCE(imprimir_p1_traseiro, 0),
       imprimir_p1_dianteiro = COALESCE(imprimir_p1_dianteiro, 0),
       imprimir_p1_ponta_agulha = COALESCE(imprimir_p1_ponta_agulha, 0),
       imprimir_p2_traseiro = COALESCE(imprimir_p2_traseiro, 0),
       imprimir_p2_dianteiro = COALESCE(imprimir_p2_dianteiro, 0),
       imprimir_p2_ponta_agulha = COALESCE(imprimir_p2_ponta_agulha, 0),
       utiliza_apontamento_ocorrencia = COALESCE(utiliza_apontamento_ocorrencia, 0),
       valida_destino_camara = COALESCE(valida_destino_camara, 0),
       utiliza_liberacao_camara = COALESCE(utiliza_liberacao_camara, 0),
       exibir_carcaca_fora_sequencia = COALESCE(exibir_carcaca_fora_sequencia, 0),
       valida_classif_final_banda = COALESCE(valida_classif_final_banda, 0),
       nao_altera_classif_ponto_ant = COALESCE(nao_altera_classif_ponto_ant, 0),
       utiliza_class_auto_carcaca = COALESCE(utiliza_class_auto_carcaca, 0),
       utiliza_seq_escala_abate = COALESCE(utiliza_seq_escala_abate, 0),
       utiliza_classificacao_canaleta = COALESCE(utiliza_classificacao_canaleta, 0),
       metodo_identifica_animal_abate = COALESCE(metodo_identifica_animal_abate, 'C'),
       modo_desclassificacao_rastreab = COALESCE(modo_desclassificacao_rastreab, 1),
       limpa_brinco_primeiro_ponto = COALESCE(limpa_brinco_primeiro_ponto, 0),
       informa_genero_primeiro_ponto = COALESCE(informa_genero_primeiro_ponto, 0),
       obriga_raca_primeiro_ponto = COALESCE(obriga_raca_primeiro_ponto, 0),
       utiliza_tolerancia_descl_idade = COALESCE(utiliza_tolerancia_descl_idade, 0),
       exibir_quadro_ponto1 = COALESCE(exibir_quadro_ponto1, 0),
       informar_veiculo_ponto1 = COALESCE(informar_veiculo_ponto1, 0),
       ponto_desclass_cronologia = COALESCE(ponto_desclass_cronologia, 'CAL'),
       confirmar_genero_clas_final = COALESCE(confirmar_genero_clas_final, 0),
       imprimir_etiqueta_couro_p1 = COALESCE(imprimir_etiqueta_couro_p1, 0),
       imprime_pauta_nota = COALESCE(imprime_pauta_nota, 0),
       imprime_data_entrada_nota = COALESCE(imprime_data_entrada_nota, 1),
       itens_recebido_automatico = COALESCE(itens_recebido_automatico, 0),
       data_entrada_inferior_saida = COALESCE(data_entrada_inferior_saida, 0),
       utiliza_motivo_reclassificacao = COALESCE(utiliza_motivo_reclassificacao, 1),
       obrigatorio_desc_adiantamento = COALESCE(obrigatorio_desc_adiantamento, 0),
       imprime_inss = COALESCE(imprime_inss, 1),
       gera_icms_nfp = COALESCE(gera_icms_nfp, 0),
       unidade_medida_nota_entrada = COALESCE(unidade_medida_nota_entrada, 'CB'),
       utiliza_desconto_default_preco = COALESCE(utiliza_desconto_default_preco, 0),
       utiliza_validade_oc = COALESCE(utiliza_validade_oc, 0),
       bloq_negociacao_oc_aprovada = COALESCE(bloq_negociacao_oc_aprovada, 0),
       imprime_valor_funrural_nota = COALESCE(imprime_valor_funrural_nota, 1),
       imprime_adiantamento_grupo_fat = COALESCE(imprime_adiantamento_grupo_fat, 0),
       agrupar_itens_valor_unitario = COALESCE(agrupar_itens_valor_unitario, 0),
       informar_animais_mortos = COALESCE(informar_animais_mortos, 0),
       utiliza_bonificacao_rcm = COALESCE(utiliza_bonificacao_rcm, 0),
       imprime_despesas_acessorias = COALESCE(imprime_despesas_acessorias, 0),
       ratear_icms_itens = COALESCE(ratear_icms_itens, 0),
       imprime_despesas_acessorias_oc = COALESCE(imprime_despesas_acessorias_oc, 0),
       descontar_fundeinfra = COALESCE(descontar_fundeinfra, 0),
       descontar_fundepec = COALESCE(descontar_fundepec, 0),
       fundesa_calcular = COALESCE(fundesa_calcular, 0),
       modo_nota_produtor_obs = COALESCE(modo_nota_produtor_obs, 'R'),
       utiliza_aliquota_desconto = COALESCE(utiliza_aliquota_desconto, 0),
       digita_funrural_ordem_compra = COALESCE(digita_funrural_ordem_compra, 0),
       funrural_pessoa_fisica = COALESCE(funrural_pessoa_fisica, 2.3),
       funrural_pessoa_juridica = COALESCE(funrural_pessoa_juridica, 0),
       descricao_funrural = COALESCE(descricao_funrural, 'Desconto'),
       destaca_funrural_nota = COALESCE(destaca_funrural_nota, 1),
       destinatario_nf_devolucao_pj = COALESCE(destinatario_nf_devolucao_pj, 'R'),
       finalidade_emissao = COALESCE(finalidade_emissao, 1),
       tfsa_utiliza = COALESCE(tfsa_utiliza, 0),
       permite_alterar_titulos_fat = COALESCE(permite_alterar_titulos_fat, 0),
       soma_devolucao_nota_entrada = COALESCE(soma_devolucao_nota_entrada, 0),
       forma_calculo_vencimento = COALESCE(forma_calculo_vencimento, 'F'),
       imprime_imposto_livros = COALESCE(imprime_imposto_livros, 1),
       aprovacao_ordem_compra = COALESCE(aprovacao_ordem_compra, 0),
       ativa_alcada_compra = COALESCE(ativa_alcada_compra, 0),
       impr_frete_comiss_despesa_gta = COALESCE(impr_frete_comiss_despesa_gta, 0),
       layout_acerto = COALESCE(layout_acerto, 'A'),
       tipo_formulario_relatorio_sif = COALESCE(tipo_formulario_relatorio_sif, 'P'),
       obrigatorio_entrada_veiculo = COALESCE(obrigatorio_entrada_veiculo, 0),
       pesagem_recebimento = COALESCE(pesagem_recebimento, 0),
       itens_compra_automatico = COALESCE(itens_compra_automatico, 0),
       obrigatorio_fechar_rec_gado = COALESCE(obrigatorio_fechar_rec_gado, 0),
       valida_oc_mesmo_curral = COALESCE(valida_oc_mesmo_curral, 0),
       imprime_tot_tributo_inf_nota = COALESCE(imprime_tot_tributo_inf_nota, 1);
UPDATE zorve_pec.parametros
   SET especie_transferencia = 901, especie_nao_contabilizar = 902, objeto_custo_faturamento = 10,
       objeto_custo_adiantamento = 11, natureza_dentro_estado = 1101, natureza_fora_estado = 2101,
       natureza_dev_dentro_estado = 5201, natureza_dev_fora_estado = 6201, natureza_transf_fora_uf = 6151,
       categoria_a_prazo = 1, categoria_a_vista = 2, categoria_complemento = 3, categoria_devolucao_entrada = 4,
       categoria_devolucao_saida = 1, empenho_funrural = 1, empenho_adiantamento = 2,
       empenho_transferencia = 3, empenho_adiantamento_icms = 4, empresa_cobranca = 1,
       layout_etiqueta_classificacao = 2, id_layout_etq_abate = 1, id_layout_etq_identifica_abate = 3,
       id_layout_etiqueta_couro = 4, codigo_tipo_movimentacao = 1, tipo_mov_devolucao = 2,
       tipo_movimentacao_saida = 3, tipo_movimentacao_entrada = 4, tipo_movimentacao_class_ent = 5,
       tipo_movimentacao_class_sai = 6, sequencial_grupo_icms = 1, motivo_desclassifica_canaleta = 'SB',
       id_historico = 1, id_ocorrencia_pagar = 1, codigo_ocorrencia_dev_pfisica = 2,
       tipo_imposto_funrural = 10, tipo_imposto_contribuicao_prev = 11, tipo_imposto_gilrat = 12,
       tipo_imposto_senar = 13, tipo_imposto_fundepec = 14, tipo_imposto_fundeinfra = 15,
       pecuarista_ordem_recebimento = 101, propriedade_ordem_recebimento = NULL,
       tfsa_codigo_ocorrencia = 1, tfsa_codigo_indice = 1, tipificacao_mortos = 57, qualidade_mortos = 26,
       tipificacao_sequestro = 56, qualidade_sequestro = 26, id_qualidade_carcaca_ia = 24,
       fundesa_codigo_tipo_imposto = 16, fundesa_codigo_indice = 1,
       local_recebimento_animais = 'CURRAIS DE CHEGADA', dias_limite_abate = 30,
       funrural_pf_contribuicao = 1.2, funrural_pf_gilral = 0.1, funrural_pf_senar = 0.2,
       funrural_pj_contribuicao = 1.7, funrural_pj_gilral = 0.1, funrural_pj_senar = 0.25,
       observacao_funrural_folha = 'Contribuição de <aliquota_funrural>% sobre a folha: R$ <valor_funrural>',
       observacao_funrural_receita = 'Funrural de <aliquota_funrural>% retido: R$ <valor_funrural>'
 WHERE tipo_imposto_funrural IS NULL;
-- Rates the purchase orders read: natural person 1.5 and legal person 2.05, split in their shares.
UPDATE zorve_pec.parametros
   SET funrural_pessoa_fisica = 1.5, funrural_pessoa_juridica = 2.05
 WHERE funrural_pessoa_fisica = 2.3 OR funrural_pessoa_juridica = 0;

-- What the detail window's lookups filter by, and the accounting parameter that shows the
-- accounting history of the purchase advance.
UPDATE zorve_mat.tipo_movimentacao
   SET operacao = CASE WHEN codigo_tipo_movimentacao IN (1, 4, 5) THEN 'E' ELSE 'S' END
 WHERE operacao IS NULL;
UPDATE zorve_fin.indice SET tipo = 'M' WHERE tipo IS NULL;
UPDATE zorve_pec.motivo_desclassificacao SET ativo = 1 WHERE ativo IS NULL;
INSERT INTO zorve_fis.parametro_contabil (nome, valor_n) VALUES ('p$_visualiza_historico_titulo_pagar', 1)
ON CONFLICT DO NOTHING;
