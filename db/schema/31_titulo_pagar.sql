-- Payable titles: the whole record, and what the title list and the title record window read
-- beside it (approvals, electronic payment items, payment modalities, payments through bank
-- movements, purchase invoices and sales orders, exchange contracts and conversions).

ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS recibo_titulo_pagar numeric(1);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS utiliza_academico numeric(1);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1);

-- Who sees every creator's titles, who may change the cost distribution of approved titles
-- and who may touch distribution lines at all.
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE zorve_fin.indice ADD COLUMN IF NOT EXISTS cifra varchar(5);

-- The companies the session's user may work for.
CREATE OR REPLACE VIEW zorve.empresas_permitidas AS
  SELECT ue.codigo_empresa FROM zorve.usuario_empresa ue WHERE ue.usuario = upper(session_user);

-- Daily rates of the indices: the rate of a day is the latest on or before it.
CREATE TABLE IF NOT EXISTS zorve_fin.indice_valor (
  codigo_indice numeric(10) NOT NULL REFERENCES zorve_fin.indice (codigo_indice),
  data          timestamp(0) NOT NULL,
  valor         numeric(15,6) NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);

-- What the payables read of a company's financial parameters.
ALTER TABLE zorve_fin.parametros
  ADD COLUMN IF NOT EXISTS altera_titulo_pagar          numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar numeric(5) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS qtde_aprovacao_financeira    numeric(3) NOT NULL DEFAULT 1;

CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_contrato_cambio;
CREATE TABLE IF NOT EXISTS zorve_fin.contrato_cambio (
  id_contrato_cambio numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_contrato_cambio'),
  numero_contrato    varchar(30),
  valor_cambio       numeric(15,6)
);

-- The rest of the title record.
ALTER TABLE zorve_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10),
  ADD COLUMN IF NOT EXISTS data_vencimento_original timestamp(0),
  ADD COLUMN IF NOT EXISTS multa numeric(15,2),
  ADD COLUMN IF NOT EXISTS mora_diaria numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_desconto timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_pago numeric(15,2),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(10) REFERENCES zorve_fin.especie_titulo (sequencial_especie_titulo),
  ADD COLUMN IF NOT EXISTS justificativa varchar(200),
  ADD COLUMN IF NOT EXISTS usuario_baixa varchar(128),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5),
  ADD COLUMN IF NOT EXISTS abatimento numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(10) REFERENCES zorve_fin.indice (codigo_indice),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco varchar(30),
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_usuario numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_banco numeric(5) REFERENCES zorve_fin.banco (codigo_banco),
  ADD COLUMN IF NOT EXISTS desconto_diario numeric(15,2),
  ADD COLUMN IF NOT EXISTS juros_multa numeric(9,4),
  ADD COLUMN IF NOT EXISTS juros_mora numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_juros numeric(15,2),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS finalidade_cheque varchar(100),
  ADD COLUMN IF NOT EXISTS finalidade_titulo varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_representante numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10) REFERENCES zorve_fin.cliente (codigo_cliente),
  ADD COLUMN IF NOT EXISTS pedido_cheque numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor varchar(2),
  ADD COLUMN IF NOT EXISTS nosso_numero varchar(30),
  ADD COLUMN IF NOT EXISTS carteira varchar(5),
  ADD COLUMN IF NOT EXISTS valor_documento numeric(15,2),
  ADD COLUMN IF NOT EXISTS fator_vencimento varchar(4),
  ADD COLUMN IF NOT EXISTS campo_livre varchar(25),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra varchar(1),
  ADD COLUMN IF NOT EXISTS ano_nosso_numero numeric(4),
  ADD COLUMN IF NOT EXISTS status_pagfor varchar(2),
  ADD COLUMN IF NOT EXISTS data_baixa_pagfor timestamp(0),
  ADD COLUMN IF NOT EXISTS modalidade_pagamento varchar(2),
  ADD COLUMN IF NOT EXISTS finalidade_doc varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_documento varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_conta varchar(1),
  ADD COLUMN IF NOT EXISTS instrucao varchar(40),
  ADD COLUMN IF NOT EXISTS usuario_aprovacao_pagto varchar(128),
  ADD COLUMN IF NOT EXISTS data_aprovacao_pagto timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao varchar(1),
  ADD COLUMN IF NOT EXISTS id_contrato numeric(10),
  ADD COLUMN IF NOT EXISTS documento varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(128),
  ADD COLUMN IF NOT EXISTS usuario_redirecionamento varchar(128),
  ADD COLUMN IF NOT EXISTS data_integracao timestamp(0),
  ADD COLUMN IF NOT EXISTS data_envio timestamp(0),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS razao_social_favorecido varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido varchar(18),
  ADD COLUMN IF NOT EXISTS valor_carteira numeric(15,2),
  ADD COLUMN IF NOT EXISTS excluir_fluxo_caixa numeric(1),
  ADD COLUMN IF NOT EXISTS data_redirecionamento timestamp(0),
  ADD COLUMN IF NOT EXISTS taxa_boleto numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_desconto varchar(1),
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio numeric(15,6),
  ADD COLUMN IF NOT EXISTS compra_gado_aprovada numeric(1),
  ADD COLUMN IF NOT EXISTS id_integracao_contabil numeric(10),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric(10),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_gnre numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS id_cte_viagem numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_favorecido numeric(10) REFERENCES zorve_mat.fornecedor (codigo_fornecedor),
  ADD COLUMN IF NOT EXISTS titulo_icms_frete numeric(1),
  ADD COLUMN IF NOT EXISTS pagamento_antecipado_liberado numeric(1),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10),
  ADD COLUMN IF NOT EXISTS observacao text,
  ADD COLUMN IF NOT EXISTS observacao_pagfor varchar(40),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade numeric(10) REFERENCES zorve_fin.conta_corrente_entidade (id_conta_corrente_entidade),
  ADD COLUMN IF NOT EXISTS id_contrato_cambio numeric(10) REFERENCES zorve_fin.contrato_cambio (id_contrato_cambio);
-- Widened once: a view over the title (zorve_fin.v_titulo_pagar) keeps a later run from
-- altering the column again.
DO $$
BEGIN
  IF (SELECT character_maximum_length FROM information_schema.columns
       WHERE table_schema = 'zorve_fin' AND table_name = 'titulo_pagar' AND column_name = 'numero_titulo') < 30 THEN
    ALTER TABLE zorve_fin.titulo_pagar ALTER COLUMN numero_titulo TYPE varchar(30);
  END IF;
END $$;

-- The list's searches: the default one (open titles of a company by due date), the others by
-- their field.
CREATE INDEX IF NOT EXISTS titulo_pagar_aberto ON zorve_fin.titulo_pagar (codigo_empresa, data_vencimento)
  WHERE data_baixa IS NULL;
CREATE INDEX IF NOT EXISTS titulo_pagar_vencimento ON zorve_fin.titulo_pagar (data_vencimento);
CREATE INDEX IF NOT EXISTS titulo_pagar_baixa ON zorve_fin.titulo_pagar (data_baixa);
CREATE INDEX IF NOT EXISTS titulo_pagar_numero ON zorve_fin.titulo_pagar (numero_titulo);
CREATE INDEX IF NOT EXISTS titulo_pagar_numero_banco ON zorve_fin.titulo_pagar (numero_titulo_banco);
CREATE INDEX IF NOT EXISTS titulo_pagar_emissao ON zorve_fin.titulo_pagar (data_emissao);
CREATE INDEX IF NOT EXISTS titulo_pagar_fornecedor ON zorve_fin.titulo_pagar (codigo_fornecedor);
CREATE INDEX IF NOT EXISTS titulo_pagar_valor ON zorve_fin.titulo_pagar (valor);
CREATE INDEX IF NOT EXISTS titulo_pagar_nota ON zorve_fin.titulo_pagar (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS fornecedor_razao_social ON zorve_mat.fornecedor (razao_social);

-- Approval rows: 'V' checked (visto), 'A' approved.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_titulo_pagar_aprovacao;
CREATE TABLE IF NOT EXISTS zorve_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_titulo_pagar_aprovacao'),
  sequencial_titulo_pagar   numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  tipo                      varchar(1) NOT NULL,
  usuario                   varchar(128) NOT NULL,
  data                      timestamp(0) NOT NULL
);
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_titulo ON zorve_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo);

-- Items of the electronic payment files; RETORNO is filled when the bank answered.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_item_pagamento_eletronico;
CREATE TABLE IF NOT EXISTS zorve_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_item_pagamento_eletronico'),
  sequencial_titulo_pagar      numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  retorno                      varchar(10)
);
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_titulo ON zorve_fin.item_pagamento_eletronico (sequencial_titulo_pagar);

-- Payment modalities of a title.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_titulo_pagar_modalidade;
CREATE TABLE IF NOT EXISTS zorve_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_titulo_pagar_modalidade'),
  sequencial_titulo_pagar    numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  descricao_modalidade       varchar(60) NOT NULL,
  valor                      numeric(15,2)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo ON zorve_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

-- Payments of titles, each through a bank movement of an account of a branch.
CREATE TABLE IF NOT EXISTS zorve_fin.conta_corrente (
  id_conta_corrente  numeric(10) PRIMARY KEY,
  sequencial_agencia numeric(10) NOT NULL REFERENCES zorve_fin.agencia (sequencial_agencia),
  numero_conta       varchar(20) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_movimento_bancario;
CREATE TABLE IF NOT EXISTS zorve_fin.movimento_bancario (
  id_movimento_bancario numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_movimento_bancario'),
  id_conta_corrente     numeric(10) NOT NULL REFERENCES zorve_fin.conta_corrente (id_conta_corrente),
  especie               varchar(10),
  numero_documento      varchar(30),
  data                  timestamp(0)
);
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_pagamento_titulo;
CREATE TABLE IF NOT EXISTS zorve_fin.pagamento_titulo (
  id_pagamento_titulo     numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_pagamento_titulo'),
  sequencial_titulo_pagar numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  id_movimento_bancario   numeric(10) REFERENCES zorve_fin.movimento_bancario (id_movimento_bancario),
  data_pagamento          timestamp(0) NOT NULL,
  valor_pago              numeric(15,2) NOT NULL
);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON zorve_fin.pagamento_titulo (sequencial_titulo_pagar);

-- Purchase invoices of titles and the sales orders they serve.
CREATE TABLE IF NOT EXISTS zorve_mat.vencimentos_nota (
  sequencial_nota_entrada numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar),
  data_vencimento         timestamp(0),
  valor                   numeric(15,2)
);
CREATE INDEX IF NOT EXISTS vencimentos_nota_titulo ON zorve_mat.vencimentos_nota (sequencial_titulo_pagar);
CREATE TABLE IF NOT EXISTS zorve_ven.ordem_venda (
  id_ordem_venda                numeric(10) PRIMARY KEY,
  numero_referencia_frigorifico varchar(30),
  numero_referencia_cliente     varchar(30)
);
CREATE TABLE IF NOT EXISTS zorve_ven.invoice (
  id_invoice     numeric(10) PRIMARY KEY,
  id_ordem_venda numeric(10) REFERENCES zorve_ven.ordem_venda (id_ordem_venda)
);
CREATE TABLE IF NOT EXISTS zorve_mat.nota_entrada_invoice (
  sequencial_nota_entrada numeric(10) NOT NULL,
  id_invoice              numeric(10) NOT NULL REFERENCES zorve_ven.invoice (id_invoice),
  PRIMARY KEY (sequencial_nota_entrada, id_invoice)
);

-- Cost lines of a title (the budget items whose minimum due term may apply).
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_custo_titulo_pagar;
CREATE TABLE IF NOT EXISTS zorve_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_custo_titulo_pagar'),
  sequencial_titulo_pagar numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  codigo_empenho          numeric(10) REFERENCES zorve_ger.empenho (codigo_empenho),
  valor                   numeric(15,2)
);
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo ON zorve_fin.custo_titulo_pagar (sequencial_titulo_pagar);

-- Exchange conversions: the origin titles and the destination title of each.
CREATE TABLE IF NOT EXISTS zorve_fin.item_conversao_pagar (
  sequencial_conversao      numeric(10) NOT NULL,
  sequencial_titulo_origem  numeric(10) REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar),
  sequencial_titulo_destino numeric(10) REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar)
);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_destino ON zorve_fin.item_conversao_pagar (sequencial_titulo_destino);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_origem ON zorve_fin.item_conversao_pagar (sequencial_titulo_origem);

-- What the title's defaults and checks read ----------------------------------------------------

-- Accounting parameters by name (numeric values in valor_n).
CREATE TABLE IF NOT EXISTS zorve_fis.parametro_contabil (
  nome    varchar(60) PRIMARY KEY,
  valor_n numeric(15,4),
  valor_c varchar(200)
);

-- The company that collects a company's new manual titles.
ALTER TABLE zorve_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa);

-- A supplier's situation: 'A' active or 'I' inactive; an active one may be blocked for
-- payments, which zorve_mat.situacao_fornecedor() tells as 'B'.
ALTER TABLE zorve_mat.fornecedor
  ADD COLUMN IF NOT EXISTS situacao varchar(1) NOT NULL DEFAULT 'A' CHECK (situacao IN ('A', 'I')),
  ADD COLUMN IF NOT EXISTS bloqueado numeric(1) NOT NULL DEFAULT 0;

-- The collecting company a user's titles of a company always take.
CREATE TABLE IF NOT EXISTS zorve_fin.parametro_local_cobranca (
  codigo_empresa       numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  usuario              varchar(128) NOT NULL,
  codigo_empresa_local numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  PRIMARY KEY (codigo_empresa, usuario)
);

-- The payee text of a title, as its origin describes it.
CREATE OR REPLACE VIEW zorve_fin.descricao_titulo AS
  SELECT t.sequencial_titulo_pagar,
         COALESCE(f.razao_social, t.razao_social_favorecido) AS descricao
    FROM zorve_fin.titulo_pagar t
    LEFT JOIN zorve_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor;

-- Occurrences of titles and their kinds.
CREATE TABLE IF NOT EXISTS zorve_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric(10) PRIMARY KEY,
  descricao          varchar(100) NOT NULL,
  complemento        numeric(1) NOT NULL DEFAULT 0,
  tipo_complemento   varchar(1),
  campo_modificacao  varchar(1),
  tipo_modificacao   varchar(1),
  atualiza_titulo    numeric(1) NOT NULL DEFAULT 0
);
-- A database built before the kinds had their columns gets them here.
ALTER TABLE zorve_fin.ocorrencia_pagar
  ADD COLUMN IF NOT EXISTS complemento       numeric(1) NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_complemento  varchar(1),
  ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_modificacao  varchar(1),
  ADD COLUMN IF NOT EXISTS atualiza_titulo   numeric(1) NOT NULL DEFAULT 0;
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_historico_ocorrencia;
CREATE TABLE IF NOT EXISTS zorve_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_historico_ocorrencia'),
  sequencial_titulo_pagar numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  id_ocorrencia_pagar     numeric(10) NOT NULL REFERENCES zorve_fin.ocorrencia_pagar (id_ocorrencia_pagar),
  complemento             varchar(60),
  data                    timestamp(0)
);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo ON zorve_fin.historico_ocorrencia (sequencial_titulo_pagar);

-- Contracts and their types ('FO' supply, 'DP' expense, 'CG' cattle purchase and others).
CREATE TABLE IF NOT EXISTS zorve_fin.tipo_contrato (
  id_tipo_contrato numeric(10) PRIMARY KEY,
  sigla            varchar(2) NOT NULL,
  descricao        varchar(60) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_contrato;
CREATE TABLE IF NOT EXISTS zorve_fin.contrato (
  id_contrato       numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_contrato'),
  id_tipo_contrato  numeric(10) NOT NULL REFERENCES zorve_fin.tipo_contrato (id_tipo_contrato),
  numero_contrato   varchar(30),
  codigo_fornecedor numeric(10) REFERENCES zorve_mat.fornecedor (codigo_fornecedor),
  codigo_empresa    numeric(10) REFERENCES zorve_fis.empresa (codigo_empresa)
);

-- Schooling: courses of a company, their classes and the enrollments in them.
CREATE TABLE IF NOT EXISTS zorve_acad.pessoa (
  id_pessoa numeric(10) PRIMARY KEY,
  nome      varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_acad.curso (
  id_curso       numeric(10) PRIMARY KEY,
  descricao      varchar(60) NOT NULL,
  codigo_empresa numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa)
);
CREATE TABLE IF NOT EXISTS zorve_acad.serie (
  id_serie  numeric(10) PRIMARY KEY,
  id_curso  numeric(10) NOT NULL REFERENCES zorve_acad.curso (id_curso),
  descricao varchar(60) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_acad.matricula (
  id_matricula numeric(10) PRIMARY KEY,
  id_serie     numeric(10) NOT NULL REFERENCES zorve_acad.serie (id_serie),
  id_pessoa    numeric(10) REFERENCES zorve_acad.pessoa (id_pessoa)
);

-- The entity an account of a supplier's entity pays for, when it is a payee's account.
ALTER TABLE zorve_fin.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS id_entidade_favorecido numeric(10) REFERENCES zorve_ven.entidade (id_entidade);

-- The currency a company's titles are in by default.
ALTER TABLE zorve_fis.empresa ADD COLUMN IF NOT EXISTS codigo_indice numeric(10) REFERENCES zorve_fin.indice (codigo_indice);

-- Exchange conversions: a foreign-currency title settled by national-currency titles at one
-- rate; the items above name the origin and destination titles of each.
CREATE TABLE IF NOT EXISTS zorve_fin.conversao_titulo_pagar (
  sequencial_conversao numeric(10) PRIMARY KEY,
  codigo_empresa       numeric(10) NOT NULL REFERENCES zorve_fis.empresa (codigo_empresa),
  data                 timestamp(0) NOT NULL,
  codigo_indice        numeric(10) NOT NULL REFERENCES zorve_fin.indice (codigo_indice),
  valor_cotacao        numeric(15,6) NOT NULL,
  usuario              varchar(128)
);
-- The amount of its origin title an item took into the conversion.
ALTER TABLE zorve_fin.item_conversao_pagar ADD COLUMN IF NOT EXISTS valor numeric(15,2);
