-- The demo ICMS group's lists: aggregated taxes on two items, a product outside the list
-- price, the presumed credit of both plants' states and one benefit with the SEFAZ
-- resolution option, with the registers they read.

-- The plant is a slaughterhouse by its line-of-business code (the item window shows the
-- "Pauta" tab for it).
UPDATE zorve_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa IN (1, 2) AND ramo_atividade = 'FRIGORÍFICO';

UPDATE zorve_fis.tipo_imposto SET saida = 1 WHERE codigo_tipo_imposto IN (1, 2, 3, 4, 20);
INSERT INTO zorve_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto)
VALUES (1, 1), (1, 2), (1, 3), (1, 4), (1, 20) ON CONFLICT DO NOTHING;

UPDATE zorve_ven.produto SET sequencial_grupo_icms = 1 WHERE sequencial_produto IN (1, 2, 3, 4) AND sequencial_grupo_icms IS NULL;
UPDATE zorve_ven.produto SET sequencial_grupo_icms = 2 WHERE sequencial_produto = 5 AND sequencial_grupo_icms IS NULL;

INSERT INTO zorve_fis.historico_icms (id_historico_icms, descricao, tipo, estorno, codigo_subitem, descricao_fundamentacao_legal)
VALUES (1, 'CRÉDITO PRESUMIDO ICMS', 'E', 0, '007.01', 'DECRETO 11.803/2005 ART. 1º'),
       (2, 'ESTORNO DE DÉBITO', 'C', 1, '008.02', 'RICMS ART. 64'),
       (3, 'ICMS DESONERADO', 'D', 0, '002.01', 'RESOLUÇÃO SEFAZ Nº 33')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_ven.formula_beneficio_fiscal (beneficio_fiscal, uf, tipo, formula)
VALUES ('CP', 'MS', 'N', 'BASE_ICMS * ALIQUOTA_CREDITO_PRESUMIDO / 100'),
       ('CP', 'MS', 'D', '(BASE_ICMS * ALIQUOTA_CREDITO_PRESUMIDO / 100) * -1'),
       ('CP', 'TO', 'N', 'BASE_ICMS * ALIQUOTA_CREDITO_PRESUMIDO / 100 - VALOR_RETENCAO')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_ven.item_grupo_icms_imposto
       (id_item_grupo_icms_imposto, sequencial_item_grupo_icms, ordem, codigo_tipo_imposto, aliquota, formula, formula_devolucao)
VALUES (1, 1, 1, 3, 1.65, 'BASE_PIS * ALIQUOTA / 100', 'BASE_PIS * ALIQUOTA / 100 * -1'),
       (2, 1, 2, 4, 7.6, 'BASE_COFINS * ALIQUOTA / 100', 'BASE_COFINS * ALIQUOTA / 100 * -1'),
       (3, 2, 1, 2, 5, 'VALOR_PRODUTOS * ALIQUOTA / 100', NULL)
ON CONFLICT DO NOTHING;

INSERT INTO zorve_ven.item_grupo_icms_produto_pauta (id_item_grupo_icms_prod_pauta, sequencial_item_grupo_icms, sequencial_produto)
VALUES (1, 1, 3), (2, 2, 4) ON CONFLICT DO NOTHING;

INSERT INTO zorve_ven.grupo_icms_beneficio_fiscal
       (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, beneficio_fiscal, codigo_empresa, uf,
        aliquota_credito_presumido, aliquota_retencao, decreto, aliquota_custo_icms, codigo_ajuste, codigo_ajuste_apuracao,
        id_historico_icms, observacao, gerar_titulo_pagar_retencao, aliquota_beneficio_fiscal, reducao_beneficio_fiscal,
        possui_resolucao_sefaz_33)
VALUES (1, 1, 'CP', 1, 'MS', 3, 0, 'DECRETO 11.803/2005', 0, 'MS10000001', 'MS020001', 1,
        'CRÉDITO PRESUMIDO DE [ALIQUOTA_CREDITO_PRESUMIDO]% - [VALOR_CREDITO_PRESUMIDO]', 0, NULL, NULL, 0),
       (2, 1, 'CP', 2, 'TO', 2, 0, 'LEI 1.201/2000', 0, 'TO10000003', 'TO020003', 1,
        'CRÉDITO PRESUMIDO [DECRETO]', 0, NULL, NULL, 0),
       (3, 2, 'ID', NULL, NULL, 0, 0, NULL, 0, NULL, NULL, 3,
        'ICMS DESONERADO [VALOR_ICMS_DESONERADO]', 0, 12, 0, 1)
ON CONFLICT DO NOTHING;
