-- What the cattle purchase parameters module reads besides the parameters row itself.

-- Tax situations: ICMS deferral and single-phase taxation.
CREATE TABLE IF NOT EXISTS zorve_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) PRIMARY KEY,
  descricao                  varchar(100) NOT NULL,
  diferimento                numeric(1) NOT NULL DEFAULT 0,
  tributacao_monofasica      numeric(1)
);

-- Categories of sales orders (outgoing invoices).
CREATE TABLE IF NOT EXISTS zorve_ven.categoria_pedido (
  sequencial_categoria_pedido numeric(10) PRIMARY KEY,
  descricao                   varchar(60) NOT NULL,
  ativa                       numeric(1) NOT NULL DEFAULT 1
);

-- Employees who may grant a freight surcharge.
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS permite_valor_adicional_frete numeric(1) NOT NULL DEFAULT 0;

-- Whether manual slaughter lots may be reserved per producer.
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS lotes_abate_manual_reservados numeric(1);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1);

-- Registers the parameters row points to (only what is missing; the row's codes carry no
-- foreign key besides the company: the checks before saving decide what is accepted).
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS ramo_atividade varchar(60);
ALTER TABLE zorve_fin.indice ADD COLUMN IF NOT EXISTS cifra varchar(5);
CREATE TABLE IF NOT EXISTS zorve_fin.valor_indice (
  codigo_indice numeric(10) NOT NULL,
  data          timestamp(0) NOT NULL,
  valor         numeric(18,8) NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);
ALTER TABLE zorve_ger.empenho ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1;
ALTER TABLE zorve_ger.empenho ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1) NOT NULL DEFAULT 1;
CREATE TABLE IF NOT EXISTS zorve_ger.objeto_custo (
  codigo_objeto_custo numeric(10) PRIMARY KEY,
  descricao           varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_fis.historico (
  id_historico     numeric(10) PRIMARY KEY,
  codigo_historico numeric(10) NOT NULL,
  descricao        varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_mat.tipo_movimentacao (
  codigo_tipo_movimentacao numeric(10) PRIMARY KEY,
  descricao                varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_ven.grupo_icms (
  sequencial_grupo_icms numeric(10) PRIMARY KEY,
  codigo_grupo_icms     numeric(10) NOT NULL,
  descricao             varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_pec.motivo_desclassificacao (
  sigla     varchar(10) PRIMARY KEY,
  descricao varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_fis.tipo_imposto (
  codigo_tipo_imposto numeric(10) PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  entrada             numeric(1) NOT NULL DEFAULT 1
);
CREATE TABLE IF NOT EXISTS zorve_mat.unidade_medida (
  codigo_unidade_medida       varchar(6) PRIMARY KEY,
  descricao                   varchar(60) NOT NULL,
  visivel_faturamento_entrada numeric(1) NOT NULL DEFAULT 1
);
CREATE TABLE IF NOT EXISTS zorve_mat.natureza_operacao (
  codigo_natureza_operacao numeric(10) PRIMARY KEY,
  nome                     varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric(10) PRIMARY KEY,
  descricao                    varchar(100) NOT NULL,
  ativa                        numeric(1) NOT NULL DEFAULT 1,
  nota_complemento             numeric(1) NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS zorve_pec.ocorrencia (
  codigo_ocorrencia numeric(10) PRIMARY KEY,
  descricao         varchar(100) NOT NULL,
  tipo              varchar(1),
  deduzir_acerto    numeric(1) NOT NULL DEFAULT 0
);
-- Ledger accounts, and the branches whose accounts a company may use.
CREATE TABLE IF NOT EXISTS zorve_fis.conta_contabil (
  codigo_conta_contabil numeric(10) PRIMARY KEY,
  conta                 numeric(10) NOT NULL,
  codigo_empresa        numeric(10) NOT NULL,
  conta_pai             numeric(10)
);
CREATE TABLE IF NOT EXISTS zorve_fis.filial (
  codigo_empresa        numeric(10) NOT NULL,
  codigo_empresa_filial numeric(10) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
-- Entry categories that the company's nature-of-operation rules already use.
CREATE TABLE IF NOT EXISTS zorve_pec.parametros_natureza_operacao (
  id_parametros_nat_operacao   numeric(10) PRIMARY KEY,
  codigo_empresa               numeric(10) NOT NULL,
  sequencial_categoria_entrada numeric(10)
);

-- Every column of a company's cattle purchase parameters. A column the windows may leave
-- empty is nullable; the purchase orders read an empty rate as 0.
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS especie_nao_contabilizar numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS codigo_tipo_tributacao numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS filtra_ordem_fechada numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS especie_transferencia numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS categoria_pesagem numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS observacao_corpo_nota varchar(4000);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS quantidade_etiquetas numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS codigo_almoxarifado_padrao numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS forma_impressao_etiqueta varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS permite_alterar_seq_abate numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS sequencial_grupo_icms numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS cota_abate_data_digitacao numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS id_historico numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS id_ocorrencia_pagar numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS pesagem_item_recebimento numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_sequencia_abate varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_workflow_preco_acerto numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS forma_controle_workflow_acerto varchar(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS permite_alterar_seq_lote numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_seq_automatica_ponto1 numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_ordem_recebimento_gado numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_novilho_precoce numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS id_especie_gado_novilho numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS sequencial_grupo_icms_novilho numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS codigo_item_nfe_novilho varchar(60);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descricao_item_nfe_novilho varchar(200);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS validar_cota_oc numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS validar_cota_metodo varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS portaria_boletim_abate numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS boletim_abate_portaria_cat numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS boletim_abate_portaria_cat_ano numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS fechamento_escala_abate numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS hora_inicio_abate timestamp(0);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS limite_horas_inicio_abate timestamp(0);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS quantidade_cabeca_abate_hora numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS incluir_rastreado_mesmo_lote numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS local_recebimento_animais varchar(200);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_procedencia numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_somente_lote_integral numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS identificacao_empresa_escala varchar(100);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_lote_abate varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS forma_escala_abate varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS lote_abate_reserva_pecuarista numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS rendimento_padrao_carcaca numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS codigo_tipo_movimentacao numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_mov_devolucao numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_movimentacao_saida numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_movimentacao_entrada numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_movimentacao_class_ent numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_movimentacao_class_sai numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS balanca varchar(60);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS exibir_media_pesagem_carcaca numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS grava_dados_porta numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_romaneio_final numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS aguarda_estabilizacao numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS etq_abate_sem_rastreabilidade numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS porta_impressao_etq_abate varchar(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS id_layout_etq_abate numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS quando_imp_etq_carcaca_abate varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS porta_impressao_romaneio_abate varchar(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_pistola_classificadora numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS leitura_etiqueta_pesagem_abate numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS validar_especie_negociada_oc numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS abate_genero_nao_negociado numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS exibir_resumo_abate_destino numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS exibir_resumo_abate_sexo numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS exibir_resumo_abate_peso numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS exibir_resumo_abate_especie numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS exibir_resumo_abate_classif numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS remocao_cupim varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tara_pesagem_carcaca numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tara_pesagem_feto numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS pesagem_rastreabilidade numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS permite_alterar_dia numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS observacao_checagem_ph varchar(1000);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS data_emissao_relatorio numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS classifica_carcaca_ph numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS obrigatorio_data_abate_tendal numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS rebaixamento_procedencia numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS percent_rebaixamento_lote numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_desclassificacao_banda numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS cadastrar_gta_lote_abate numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS digita_ph_coletor numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS habilitado_ue numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS ponto_leitura_cracha_rastreab numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS layout_etiqueta_classificacao numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_end_class_final numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS modo_classificacao_final numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS solicita_senha_class_final numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS manter_foco_class_final numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS informar_idade_classif_final numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS local_imp_etq_rastreabilidade numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_etiquetas_simultaneas numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprimir_p1_traseiro numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprimir_p1_dianteiro numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprimir_p1_ponta_agulha numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprimir_p2_traseiro numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprimir_p2_dianteiro numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprimir_p2_ponta_agulha numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_apontamento_ocorrencia numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS valida_destino_camara numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_liberacao_camara numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS exibir_carcaca_fora_sequencia numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS valida_classif_final_banda numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS nao_altera_classif_ponto_ant numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_class_auto_carcaca numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS id_api_class_auto_carcaca numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS id_qualidade_carcaca_ia numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_seq_escala_abate numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_classificacao_canaleta numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS metodo_identifica_animal_abate varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS id_layout_etq_identifica_abate numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS modo_desclassificacao_rastreab numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS motivo_desclassifica_canaleta varchar(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS limpa_brinco_primeiro_ponto numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS informa_genero_primeiro_ponto numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS obriga_raca_primeiro_ponto numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_tolerancia_descl_idade numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tolerancia_mes numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS exibir_quadro_ponto1 numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS informar_veiculo_ponto1 numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS ponto_desclass_cronologia varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS confirmar_genero_clas_final numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tamanho_cracha_identificacao numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS porta_impressao_ponto1 varchar(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS porta_impressao_ponto1_couro varchar(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprimir_etiqueta_couro_p1 numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS id_layout_etiqueta_couro numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS empenho_adiantamento numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS objeto_custo_adiantamento numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS empenho_adiantamento_icms numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS objeto_custo_faturamento numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_pauta_nota numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS serie varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_data_entrada_nota numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS itens_recebido_automatico numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS data_entrada_inferior_saida numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_motivo_reclassificacao numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS obrigatorio_desc_adiantamento numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_inss numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS gera_icms_nfp numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS unidade_medida_nota_entrada varchar(6);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_desconto_default_preco numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS perc_desconto_acerto_preco numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_validade_oc numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS dias_validade_oc numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS bloq_negociacao_oc_aprovada numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_valor_funrural_nota numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_adiantamento_grupo_fat numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS agrupar_itens_valor_unitario numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS informar_animais_mortos numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipificacao_sequestro numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS qualidade_sequestro numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipificacao_mortos numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS qualidade_mortos numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_bonificacao_rcm numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS rcm_minimo numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS rcm_maximo numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS indice_bonificacao_min numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS indice_bonificacao_max numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_despesas_acessorias numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS ratear_icms_itens numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_despesas_acessorias_oc numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descontar_fundeinfra numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descricao_campo_fundeinfra varchar(200);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS aliquota_fundeinfra numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_imposto_fundeinfra numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descontar_fundepec numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descricao_campo_fundepec varchar(200);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS aliquota_fundepec numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_imposto_fundepec numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS fundesa_calcular numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS fundesa_codigo_tipo_imposto numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS fundesa_codigo_indice numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pf_contribuicao numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_imposto_contribuicao_prev numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_imposto_gilrat numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_imposto_senar numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pj_contribuicao numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pf_gilral numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pj_gilral numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pf_senar numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pj_senar numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS modo_nota_produtor_obs varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS observacao_funrural_folha varchar(4000);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS observacao_funrural_receita varchar(4000);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS empenho_funrural numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS utiliza_aliquota_desconto numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS digita_funrural_ordem_compra numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pessoa_fisica numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funrural_pessoa_juridica numeric(15,4);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descricao_funrural varchar(200);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS destaca_funrural_nota numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_imposto_funrural numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS categoria_devolucao_entrada numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS categoria_devolucao_saida numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS destinatario_nf_devolucao_pj varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS finalidade_emissao_dev_valor numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS natureza_dev_dentro_estado numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS natureza_dev_fora_estado numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS categoria_a_prazo numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS categoria_a_vista numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS categoria_complemento numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS finalidade_emissao numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS item_padrao_nfe_complemento numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS codigo_item_nfe_complemento varchar(60);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descricao_item_nfe_complemento varchar(200);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS natureza_dentro_estado numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS natureza_fora_estado numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tfsa_utiliza numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tfsa_codigo_ocorrencia numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tfsa_codigo_indice numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS empresa_cobranca numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS agrupar_tit_pessoa_juridica numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS permite_alterar_titulos_fat numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS soma_devolucao_nota_entrada numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS codigo_ocorrencia_dev_pfisica numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS obs_ocorrencia_dev_pfisica varchar(500);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS forma_calculo_vencimento varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_imposto_livros numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS aprovacao_ordem_compra numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS dias_limite_abate numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS funcao varchar(20);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS ativa_alcada_compra numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS impr_frete_comiss_despesa_gta numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS layout_acerto varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS modelo_npr numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS observacao_npr varchar(500);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS tipo_formulario_relatorio_sif varchar(3);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS obrigatorio_entrada_veiculo numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS pesagem_recebimento numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS itens_compra_automatico numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS pecuarista_ordem_recebimento numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS propriedade_ordem_recebimento numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS obrigatorio_fechar_rec_gado numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS valida_oc_mesmo_curral numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS empenho_transferencia numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS natureza_transf_fora_uf numeric(10);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS observacao_adicional varchar(4000);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_tot_tributo_inf_nota numeric(1);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS descricao_valor_pagar_nfe varchar(200);
ALTER TABLE zorve_pec.parametros ADD COLUMN IF NOT EXISTS imprime_valor_nfp_nfe numeric(1);
ALTER TABLE zorve_pec.parametros ALTER COLUMN aliquota_fundepec DROP NOT NULL;
ALTER TABLE zorve_pec.parametros ALTER COLUMN aliquota_fundeinfra DROP NOT NULL;
ALTER TABLE zorve_pec.parametros ALTER COLUMN funrural_pessoa_fisica DROP NOT NULL;
ALTER TABLE zorve_pec.parametros ALTER COLUMN funrural_pessoa_juridica DROP NOT NULL;

-- What the parameters detail window's lookups filter by: the index kind, whether a
-- disqualification reason is still used, a movement type's operation (entry or exit).
ALTER TABLE zorve_fin.indice ADD COLUMN IF NOT EXISTS tipo varchar(1);
ALTER TABLE zorve_pec.motivo_desclassificacao ADD COLUMN IF NOT EXISTS ativo numeric(1);
ALTER TABLE zorve_mat.tipo_movimentacao ADD COLUMN IF NOT EXISTS operacao varchar(1);
