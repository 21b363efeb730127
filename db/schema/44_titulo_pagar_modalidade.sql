-- Payment modalities of a payable title: which of the company's banks pays it, by which entry
-- form of the bank's CNAB 240 payment remittance, to whom and into which account. The
-- remittance files are produced outside from these rows.

-- The paying banks' remittance: the layout ("CNAB 240" or an older one) and whether the bank
-- takes electronic payments.
ALTER TABLE zorve_fin.banco
  ADD COLUMN IF NOT EXISTS leiaute_pagfor varchar(30),
  ADD COLUMN IF NOT EXISTS remessa_pagamento_eletronico numeric(1) DEFAULT 0;

-- The supplier's PIX key and its type ("01" phone, "02" e-mail, "03" CPF/CNPJ, "04" random key).
-- Its account type (1 checking, 2 savings) is `tipo_conta`; its kind is that of its entity.
ALTER TABLE zorve_mat.fornecedor
  ADD COLUMN IF NOT EXISTS tipo_chave varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix varchar(100);

-- Payment codes of the tax guides (GPS, DARF).
CREATE SEQUENCE IF NOT EXISTS zorve_rh.sq_parametro_pagamento_inss;
CREATE TABLE IF NOT EXISTS zorve_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric(10) PRIMARY KEY DEFAULT nextval('zorve_rh.sq_parametro_pagamento_inss'),
  codigo_parametro            varchar(10) NOT NULL,
  descricao                   varchar(500)
);

-- The record: 73 columns.
ALTER TABLE zorve_fin.titulo_pagar_modalidade
  ALTER COLUMN descricao_modalidade DROP NOT NULL,
  ALTER COLUMN descricao_modalidade TYPE varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_banco_modalidade       numeric(5),
  ADD COLUMN IF NOT EXISTS modalidade_pagamento          varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local          numeric(10),
  ADD COLUMN IF NOT EXISTS razao_social_favorecido       varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido        varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido           varchar(20),
  ADD COLUMN IF NOT EXISTS razao_social_pagador          varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_pagador           varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_pagador              varchar(20),
  ADD COLUMN IF NOT EXISTS razao_social_sacador          varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_sacador           varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_sacador              varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor       numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor     varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor     varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor     varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor       varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_filial                 varchar(3),
  ADD COLUMN IF NOT EXISTS tipo_conta                    varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_compensacao            varchar(3),
  ADD COLUMN IF NOT EXISTS finalidade_doc                varchar(5),
  ADD COLUMN IF NOT EXISTS finalidade_ted                varchar(5),
  ADD COLUMN IF NOT EXISTS comp_tipo_servico             varchar(5),
  ADD COLUMN IF NOT EXISTS indicativo_forma_pagamento    varchar(2),
  ADD COLUMN IF NOT EXISTS campo_livre                   varchar(25),
  ADD COLUMN IF NOT EXISTS tipo_documento                varchar(3),
  ADD COLUMN IF NOT EXISTS instrucao                     varchar(100),
  ADD COLUMN IF NOT EXISTS hora_consulta_saldo           varchar(5),
  ADD COLUMN IF NOT EXISTS id_tipo_codbar                numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_barra_boleto           varchar(48),
  ADD COLUMN IF NOT EXISTS linha_digitavel_boleto        varchar(48),
  ADD COLUMN IF NOT EXISTS codigo_banco                  numeric(5),
  ADD COLUMN IF NOT EXISTS moeda                         varchar(1),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra           varchar(1),
  ADD COLUMN IF NOT EXISTS fator_vencimento              varchar(4),
  ADD COLUMN IF NOT EXISTS valor_documento               numeric(15,2),
  ADD COLUMN IF NOT EXISTS nosso_numero                  varchar(20),
  ADD COLUMN IF NOT EXISTS carteira                      varchar(3),
  ADD COLUMN IF NOT EXISTS data_vencimento_boleto        timestamp(0),
  ADD COLUMN IF NOT EXISTS data_pagamento_boleto         timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_rastreamento           varchar(44),
  ADD COLUMN IF NOT EXISTS reconhecimento_divida         varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_motivo_alegacao        varchar(4),
  ADD COLUMN IF NOT EXISTS pagamento_fgts                varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_contribuinte             varchar(1),
  ADD COLUMN IF NOT EXISTS id_contribuinte               varchar(20),
  ADD COLUMN IF NOT EXISTS nome_contribuinte             varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_receita_tributo        varchar(10),
  ADD COLUMN IF NOT EXISTS numero_referencia_tributo     varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_divida_ativa           varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual            varchar(20),
  ADD COLUMN IF NOT EXISTS numero_parcela_notificacao    varchar(20),
  ADD COLUMN IF NOT EXISTS exercicio                     varchar(8),
  ADD COLUMN IF NOT EXISTS renavam                       varchar(11),
  ADD COLUMN IF NOT EXISTS novo_renavam                  varchar(11),
  ADD COLUMN IF NOT EXISTS unidade_federativa            varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_municipio              varchar(10),
  ADD COLUMN IF NOT EXISTS placa                         varchar(8),
  ADD COLUMN IF NOT EXISTS valor_receita_bruta_acumulada numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_outras_entidades        numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_honorario               numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_fgts                       varchar(20),
  ADD COLUMN IF NOT EXISTS numero_lacre_conect_social    varchar(10),
  ADD COLUMN IF NOT EXISTS digito_lacre_conect_social    varchar(2),
  ADD COLUMN IF NOT EXISTS id_parametro_pagamento_inss   numeric(10)
    REFERENCES zorve_rh.parametro_pagamento_inss (id_parametro_pagamento_inss),
  ADD COLUMN IF NOT EXISTS codigo_indice                 numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_chave                    varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix                     varchar(100),
  ADD COLUMN IF NOT EXISTS pix_qrcode                    varchar(512);

-- The electronic payment item of a modality: its bank's answer ('O' paid, 'R' rejected).
ALTER TABLE zorve_fin.item_pagamento_eletronico
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10)
    REFERENCES zorve_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade) ON DELETE SET NULL;
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_modalidade
  ON zorve_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);
CREATE INDEX IF NOT EXISTS pagamento_titulo_modalidade ON zorve_fin.pagamento_titulo (id_titulo_pagar_modalidade);

-- Whether the payee's CNPJ/CPF of a modality is checked (1).
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS validar_cnpj_cpf numeric(1) DEFAULT 0;

-- The entry forms, service types, service type complements and TED purposes of the banks
-- whose modality window reads them from the database (41, 422, 637, 756). `lista` tells which
-- of the four lists a row belongs to.
CREATE TABLE IF NOT EXISTS zorve_fin.lista_pagamento_banco (
  lista             varchar(20) NOT NULL CHECK (lista IN ('MODALIDADE', 'FINALIDADE_DOC', 'COMP_TIPO_SERVICO', 'FINALIDADE_TED')),
  codigo_banco      numeric(5) NOT NULL,
  codigo            varchar(5) NOT NULL,
  descricao         varchar(100) NOT NULL,
  tipo              varchar(20),
  enviar_observacao numeric(1) DEFAULT 0,
  PRIMARY KEY (lista, codigo_banco, codigo)
);

CREATE OR REPLACE VIEW zorve_fin.v_descricao_modalidade_pagto AS
SELECT codigo AS modalidade_pagamento, descricao AS descricao_modalidade, codigo_banco, tipo,
       enviar_observacao AS eviar_observacao
  FROM zorve_fin.lista_pagamento_banco WHERE lista = 'MODALIDADE';
CREATE OR REPLACE VIEW zorve_fin.v_finalidade_doc_pagto AS
SELECT codigo AS finalidade_doc, descricao AS descricao_finalidade_doc, codigo_banco
  FROM zorve_fin.lista_pagamento_banco WHERE lista = 'FINALIDADE_DOC';
CREATE OR REPLACE VIEW zorve_fin.v_comp_tipo_servico_pagto AS
SELECT codigo AS comp_tipo_servico, descricao AS descricao_comp_tipo_servico, codigo_banco
  FROM zorve_fin.lista_pagamento_banco WHERE lista = 'COMP_TIPO_SERVICO';
CREATE OR REPLACE VIEW zorve_fin.v_finalidade_ted_pagto AS
SELECT codigo AS finalidade_ted, descricao AS descricao_finalidade_ted, codigo_banco
  FROM zorve_fin.lista_pagamento_banco WHERE lista = 'FINALIDADE_TED';

INSERT INTO zorve_fin.lista_pagamento_banco (lista, codigo_banco, codigo, descricao, tipo, enviar_observacao)
SELECT 'MODALIDADE', b.banco, m.codigo, m.descricao, m.tipo, m.observacao
  FROM (VALUES (41), (637), (756)) b(banco)
 CROSS JOIN (VALUES ('01', 'Crédito em Conta Corrente', 'CREDITO', 1),
                    ('03', 'DOC/TED', 'CREDITO', 1),
                    ('05', 'Crédito em Conta Poupança', 'CREDITO', 1),
                    ('11', 'Pagamento de Contas e Tributos com Código de Barras', 'CODBAR', 0),
                    ('16', 'Tributo - DARF Normal', 'TRIBUTO', 0),
                    ('17', 'Tributo - GPS (Guia da Previdência Social)', 'TRIBUTO', 0),
                    ('30', 'Liquidação de Títulos do Próprio Banco', 'BOLETO', 0),
                    ('31', 'Pagamento de Títulos de Outros Bancos', 'BOLETO', 0),
                    ('41', 'TED - Outra Titularidade', 'CREDITO', 1),
                    ('43', 'TED - Mesma Titularidade', 'CREDITO', 1),
                    ('45', 'Transferências via PIX', 'PIX', 1)) m(codigo, descricao, tipo, observacao)
UNION ALL
SELECT 'MODALIDADE', 422, codigo, descricao, tipo, observacao
  FROM (VALUES ('CC', 'Crédito em Conta Corrente', 'CREDITO', 1),
               ('DOC', 'DOC', 'CREDITO', 1),
               ('TED', 'TED', 'CREDITO', 1),
               ('CHQ', 'Cheque', 'CREDITO', 0),
               ('CAB', 'Pagamento de Contas com Código de Barras', 'CODBAR', 0),
               ('COB', 'Pagamento de Títulos de Cobrança', 'BOLETO', 0)) m(codigo, descricao, tipo, observacao)
UNION ALL
SELECT 'MODALIDADE', 637, '47', 'Pix QR-CODE', 'PIX', 0
UNION ALL
SELECT 'FINALIDADE_DOC', b.banco, f.codigo, f.descricao, NULL, 0
  FROM (VALUES (41), (637), (756)) b(banco)
 CROSS JOIN (VALUES ('01', 'Crédito em Conta'), ('03', 'Pagamento de Duplicata/Títulos'),
                    ('06', 'Pagamento de Salários'), ('07', 'Pagamento a Fornecedores'),
                    ('09', 'Repasse de Arrecadação/Pagamento de Tributos'), ('13', 'Outros')) f(codigo, descricao)
UNION ALL
SELECT 'COMP_TIPO_SERVICO', b.banco, c.codigo, c.descricao, NULL, 0
  FROM (VALUES (41), (637), (756)) b(banco)
 CROSS JOIN (VALUES ('01', 'Crédito em Conta'), ('02', 'Pagamento de Aluguel/Condomínio'),
                    ('03', 'Pagamento de Duplicata/Títulos'), ('05', 'Pagamento de Mensalidade Escolar'),
                    ('06', 'Pagamento de Salários'), ('07', 'Pagamento a Fornecedores')) c(codigo, descricao)
UNION ALL
SELECT 'FINALIDADE_TED', b.banco, t.codigo, t.descricao, NULL, 0
  FROM (VALUES (41), (637), (756)) b(banco)
 CROSS JOIN (VALUES ('00001', 'Pagamento de Impostos, Tributos e Taxas'),
                    ('00003', 'Pagamento de Concessionárias de Serviço Público'),
                    ('00005', 'Pagamento de Salários'), ('00006', 'Pagamento de Fornecedores'),
                    ('00010', 'Crédito em Conta'), ('00011', 'Pagamento de Duplicatas')) t(codigo, descricao)
ON CONFLICT DO NOTHING;
