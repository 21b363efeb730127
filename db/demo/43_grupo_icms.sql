-- The demo ICMS group "GADO BOVINO PARA ABATE" with one item for each kind of rule: inside
-- the state, interstate with DIFAL, substitution charged earlier (CST 060), a reduced base,
-- and the single-phase fuels 015 and 061. The plant uses Fundersul and the anticipated ST.

INSERT INTO zorve_fis.pais (id_pais, codigo_pais, nome) VALUES (1, '55', 'BRASIL'), (2, '595', 'PARAGUAI')
ON CONFLICT DO NOTHING;
UPDATE zorve_fis.empresa SET id_pais = 1 WHERE id_pais IS NULL;
UPDATE zorve_fis.empresa
   SET deduz_icms_pis = COALESCE(deduz_icms_pis, 1), deduz_icms_cofins = COALESCE(deduz_icms_cofins, 1),
       deduz_fecp_base_pis = COALESCE(deduz_fecp_base_pis, 0), deduz_fecp_base_cofins = COALESCE(deduz_fecp_base_cofins, 0)
 WHERE codigo_empresa = 1;

INSERT INTO zorve_fis.regiao_uf (codigo_regiao_uf, descricao)
VALUES ('DE', 'DENTRO DO ESTADO'), ('SP', 'SÃO PAULO'), ('PR', 'PARANÁ'), ('GO', 'GOIÁS'), ('MT', 'MATO GROSSO'),
       ('NE', 'REGIÃO NORDESTE')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento, tributacao_monofasica)
VALUES ('010', 'TRIBUTADA E COM COBRANÇA DO ICMS POR ST', 0, 0), ('020', 'COM REDUÇÃO DE BASE DE CÁLCULO', 0, 0),
       ('040', 'ISENTA', 0, 0), ('060', 'ICMS COBRADO ANTERIORMENTE POR ST', 0, 0),
       ('070', 'COM REDUÇÃO DE BASE E COBRANÇA DO ICMS POR ST', 0, 0),
       ('002', 'MONOFÁSICA PRÓPRIA SOBRE COMBUSTÍVEIS', 0, 1),
       ('015', 'MONOFÁSICA PRÓPRIA E COM RETENÇÃO SOBRE COMBUSTÍVEIS', 0, 1),
       ('053', 'MONOFÁSICA COM RECOLHIMENTO DIFERIDO', 1, 1),
       ('061', 'MONOFÁSICA COBRADA ANTERIORMENTE', 0, 1)
ON CONFLICT DO NOTHING;
-- Reduction kind (0 none, 1 base, 2 and 3 exempt part), taxation kind (2 no rate, 5 ST) and ST.
UPDATE zorve_fis.situacao_tributaria s
   SET codigo_tipo_reducao = v.reducao, codigo_tipo_tributacao = v.tributacao, substituicao_tributaria = v.st
  FROM (VALUES ('000', 0, 1, 0), ('051', 0, 1, 0), ('102', 0, 1, 0), ('02', 0, 1, 0), ('010', 0, 5, 1),
               ('020', 1, 1, 0), ('040', 2, 2, 0), ('060', 0, 5, 0), ('070', 1, 5, 1), ('002', 0, 1, 0),
               ('015', 1, 1, 0), ('053', 0, 1, 0), ('061', 0, 1, 0)) AS v(cst, reducao, tributacao, st)
 WHERE s.codigo_situacao_tributaria = v.cst AND s.codigo_tipo_reducao IS NULL;

UPDATE zorve_mat.natureza_operacao n
   SET operacao = v.operacao, tipo_natureza = v.tipo
  FROM (VALUES (1101, 'E', 'DE'), (2101, 'E', 'FE'), (5201, 'S', 'DE'), (6201, 'S', 'FE'), (6151, 'S', 'FE'))
       AS v(codigo, operacao, tipo)
 WHERE n.codigo_natureza_operacao = v.codigo AND n.operacao IS NULL;

INSERT INTO zorve_fis.op_st_dief (codigo, operacao, descricao)
VALUES (1, 'S', 'SAÍDA COM ICMS ST DESTACADO'), (2, 'S', 'SAÍDA SEM ST - RETIDO ANTERIORMENTE'),
       (3, 'S', 'SAÍDA SEM ST - ISENTA OU NÃO TRIBUTADA'), (4, 'S', 'SAÍDA SEM ST - OUTRAS')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.combustiveis_trib_monofasic
       (id_combustiveis_trib_monofasic, descricao, adrem_icms, unidade_tributavel, inicio_vigencia, fim_vigencia)
VALUES (1, 'ÓLEO DIESEL', 1.0635, 'L', TIMESTAMP '2024-01-01', NULL),
       (2, 'GASOLINA', 1.3721, 'L', TIMESTAMP '2024-01-01', NULL),
       (3, 'GLP', 1.2571, 'KG', TIMESTAMP '2024-01-01', NULL)
ON CONFLICT DO NOTHING;

UPDATE zorve.config_zorve
   SET utiliza_fundersul = COALESCE(utiliza_fundersul, 1),
       utiliza_icms_st_antecipado = COALESCE(utiliza_icms_st_antecipado, 1),
       utiliza_credito_presumido = COALESCE(utiliza_credito_presumido, 0);

INSERT INTO zorve_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao)
VALUES (2, 200, 'COUROS E SUBPRODUTOS') ON CONFLICT DO NOTHING;

INSERT INTO zorve_ven.item_grupo_icms
       (sequencial_item_grupo_icms, destino, sequencial_grupo_icms, codigo_natureza_operacao,
        sequencial_categoria_pedido, codigo_situacao_tributaria, aliquota, reducao, observacao,
        gera_comissao, gera_contas_receber, gera_saida_estoque, margem_lucro, reducao_substituicao, icms_interno,
        anulacao_proporcional, regime_ricms_decreto_49113, desconto_suframa, aliquota_retencao,
        gerar_titulo_pagar_retencao, iva, icms_interno_destino, icms_operacao, gerar_titulo_pagar_icmsst_ant,
        desconta_icms_isento, aliquota_desconto_icms_isento, agregar_ipi_icms, reducao_st_antecipado,
        aliquota_credito_presumido_mt, aliquota_interna_dest_difal, aliq_int_reducao_dest_difal,
        tipo_fundo_pobreza_difal, aliquota_fundo_pobreza_difal, aliquota_desoneracao_beneficio, aliquota_fundersul,
        gerar_titulo_pagar_fundersul, empresa_local_fundersul, especie_fundersul, fornecedor_fundersul,
        conta_contabil_fundersul, objeto_custo_fundersul, calcula_icmsst_retido_ant, possui_excec_simples_nacional,
        retencao_simples_nacional, presumido_simples_nacional, calcula_icmsst_retido_ssn, calcula_icmsst_retido_ssc,
        icms_diferido, icms_diferido_simples_nacional, icms_diferido_consumidor_final, tipo_documento_icmsst_antec,
        possui_excecao_base_pis_cofins, deduz_icms_base_pis, deduz_icms_base_cofins, deduz_fecp_base_pis,
        deduz_fecp_base_cofins, forma_difal_nao_contribuinte, forma_difal_consumidor_final, aliquota_fundeinfra,
        nao_utilizar_pauta_icms, nao_utilizar_pauta_icms_st, motredadrem, adremicmsret, aliquota_destino)
SELECT v.item, v.destino, 1, v.natureza, 2, v.cst, v.aliquota, v.reducao, v.observacao,
       1, 1, 1, 0, 0, v.icms_interno, 0, 0, 0, 0,
       0, 0, 0, 0, 0,
       0, 0, 0, 0,
       0, v.difal, 0,
       'G', v.fundo_pobreza, 0, v.fundersul,
       v.titulo_fundersul, v.empresa_fundersul, v.especie_fundersul, v.fornecedor_fundersul,
       v.conta_fundersul, v.objeto_fundersul, v.retido_ant, 0,
       0, 0, 0, 0,
       0, 0, 0, 'G',
       0, 0, 0, 0,
       0, 'U', 'N', 0,
       0, 0, 9, v.adrem_ret, v.destino_percentual
  FROM (VALUES
        (1, 'DE', 5201, '000', 12.0, 0.0, 'VENDA DE COUROS DENTRO DO ESTADO', 0.0, 0.0, 0.0,
         1.5, 1, 1, 90001, CAST(NULL AS numeric), 20, 12, 0, 0.0, 0.0),
        (2, 'SP', 6201, '000', 12.0, 0.0, 'INTERESTADUAL COM DIFAL', 0.0, 18.0, 2.0,
         0.0, 0, NULL, NULL, NULL, NULL, NULL, 0, 0.0, 0.0),
        (3, 'PR', 6201, '060', 0.0, 0.0, 'ICMS COBRADO ANTERIORMENTE POR ST', 0.0, 0.0, 0.0,
         0.0, 0, NULL, NULL, NULL, NULL, NULL, 1, 0.0, 0.0),
        (4, 'DE', 5201, '020', 12.0, 41.67, 'BASE REDUZIDA', 0.0, 0.0, 0.0,
         0.0, 0, NULL, NULL, NULL, NULL, NULL, 0, 0.0, 0.0),
        (5, 'DE', 5201, '015', 1.0635, 0.0, 'COMBUSTÍVEL MONOFÁSICO COM RETENÇÃO', 0.0, 0.0, 0.0,
         0.0, 0, NULL, NULL, NULL, NULL, NULL, 0, 0.0, 0.3333),
        (6, 'DE', 5201, '061', 0.0, 0.0, 'COMBUSTÍVEL MONOFÁSICO COBRADO ANTERIORMENTE', 0.0, 0.0, 0.0,
         0.0, 0, NULL, NULL, NULL, NULL, NULL, 0, 1.0635, 0.0))
       AS v(item, destino, natureza, cst, aliquota, reducao, observacao, icms_interno, difal, fundo_pobreza,
            fundersul, titulo_fundersul, empresa_fundersul, especie_fundersul, fornecedor_fundersul, conta_fundersul,
            objeto_fundersul, retido_ant, adrem_ret, destino_percentual)
ON CONFLICT DO NOTHING;

-- The item window sets these empty numbers to 0 when it opens an item: the demo items carry
-- them already, so opening one and leaving it asks nothing.
UPDATE zorve_ven.item_grupo_icms
   SET reducao_consumidor_final = COALESCE(reducao_consumidor_final, 0),
       reducao_simples_nacional = COALESCE(reducao_simples_nacional, 0)
 WHERE sequencial_grupo_icms = 1 AND (reducao_consumidor_final IS NULL OR reducao_simples_nacional IS NULL);
