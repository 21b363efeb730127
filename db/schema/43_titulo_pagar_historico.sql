-- What happened to a payable title after it was made: its payments (through bank movements,
-- by invoice payments, awaiting approval), their reversals, the invoices and settlements it
-- paid, the advances that paid it, its cancelled electronic payments and settlements, and
-- the files attached to it and to its invoices.

ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS moeda_estrangeira2 numeric(10);

-- Settlement types; a paying one has pagar 1.
CREATE TABLE IF NOT EXISTS zorve_fin.tipo_baixa (
  codigo_tipo_baixa numeric(5) PRIMARY KEY,
  descricao         varchar(60) NOT NULL,
  pagar             numeric(1) NOT NULL DEFAULT 1,
  tipo              varchar(1)
);

-- A bank movement: 'C' once reconciled.
ALTER TABLE zorve_fin.movimento_bancario
  ADD COLUMN IF NOT EXISTS situacao varchar(1),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(128),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);

-- A payment of a title: its amounts, currency and the modality it was paid through.
ALTER TABLE zorve_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5) REFERENCES zorve_fin.tipo_baixa (codigo_tipo_baixa),
  ADD COLUMN IF NOT EXISTS moeda_pagamento numeric(10) REFERENCES zorve_fin.indice (codigo_indice),
  ADD COLUMN IF NOT EXISTS valor_bruto numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo1 numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo2 numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto1 numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto2 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_liquido numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_cotacao numeric(15,6),
  ADD COLUMN IF NOT EXISTS observacao varchar(200),
  ADD COLUMN IF NOT EXISTS usuario varchar(128),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10)
    REFERENCES zorve_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade);

-- Payments of titles grouped in an invoice (fatura), stored or still awaiting approval.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_pagamento_fatura;
CREATE TABLE IF NOT EXISTS zorve_fin.pagamento_fatura (
  id_pagamento_fatura     numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_pagamento_fatura'),
  sequencial_titulo_pagar numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  codigo_tipo_baixa       numeric(5) REFERENCES zorve_fin.tipo_baixa (codigo_tipo_baixa),
  data_pagamento          timestamp(0) NOT NULL,
  valor_bruto             numeric(15,2),
  acrescimo1              numeric(15,2),
  acrescimo2              numeric(15,2),
  desconto1               numeric(15,2),
  desconto2               numeric(15,2),
  valor_liquido           numeric(15,2),
  observacao              varchar(200),
  usuario                 varchar(128),
  data_criacao            timestamp(0)
);
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo ON zorve_fin.pagamento_fatura (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS zorve_ger.sq_pagamento_fatura_wf;
CREATE TABLE IF NOT EXISTS zorve_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf  numeric(10) PRIMARY KEY DEFAULT nextval('zorve_ger.sq_pagamento_fatura_wf'),
  sequencial_titulo_pagar numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  codigo_tipo_baixa       numeric(5) REFERENCES zorve_fin.tipo_baixa (codigo_tipo_baixa),
  data_pagamento          timestamp(0) NOT NULL,
  valor_bruto             numeric(15,2),
  acrescimo1              numeric(15,2),
  acrescimo2              numeric(15,2),
  desconto1               numeric(15,2),
  desconto2               numeric(15,2),
  valor_liquido           numeric(15,2),
  observacao              varchar(200),
  usuario                 varchar(128),
  data_criacao            timestamp(0),
  situacao                varchar(1) NOT NULL DEFAULT 'P'
);
CREATE INDEX IF NOT EXISTS pagamento_fatura_wf_titulo ON zorve_ger.pagamento_fatura_wf (sequencial_titulo_pagar);

-- Return notes whose abatement paid an invoice payment.
CREATE TABLE IF NOT EXISTS zorve_mat.nota_devolucao (
  id_nota_devolucao  numeric(10) PRIMARY KEY,
  numero_nota_saida  numeric(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS zorve_mat.nota_devolucao_abatimento (
  id_nota_devolucao   numeric(10) NOT NULL REFERENCES zorve_mat.nota_devolucao (id_nota_devolucao),
  id_pagamento_fatura numeric(10) NOT NULL REFERENCES zorve_fin.pagamento_fatura (id_pagamento_fatura) ON DELETE CASCADE,
  PRIMARY KEY (id_nota_devolucao, id_pagamento_fatura)
);

-- A reversal of payments: the movement it reversed and the movement it made, per title.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_estorno_pagamento;
CREATE TABLE IF NOT EXISTS zorve_fin.estorno_pagamento (
  id_estorno_pagamento   numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_estorno_pagamento'),
  id_movimento_estornado numeric(10) NOT NULL REFERENCES zorve_fin.movimento_bancario (id_movimento_bancario),
  id_movimento_gerado    numeric(10) NOT NULL REFERENCES zorve_fin.movimento_bancario (id_movimento_bancario),
  data                   timestamp(0) NOT NULL,
  usuario_criacao        varchar(128),
  data_criacao           timestamp(0)
);
CREATE TABLE IF NOT EXISTS zorve_fin.estorno_pagamento_titulo (
  id_estorno_pagamento    numeric(10) NOT NULL REFERENCES zorve_fin.estorno_pagamento (id_estorno_pagamento) ON DELETE CASCADE,
  sequencial_titulo_pagar numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  codigo_tipo_baixa       numeric(5) REFERENCES zorve_fin.tipo_baixa (codigo_tipo_baixa),
  moeda_pagamento         numeric(10) REFERENCES zorve_fin.indice (codigo_indice),
  valor_bruto             numeric(15,2),
  acrescimo1              numeric(15,2),
  acrescimo2              numeric(15,2),
  desconto1               numeric(15,2),
  desconto2               numeric(15,2),
  valor_liquido           numeric(15,2),
  valor_cotacao           numeric(15,6),
  PRIMARY KEY (id_estorno_pagamento, sequencial_titulo_pagar)
);
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_titulo ON zorve_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);

-- Titles paid with an advance title.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_pagamento_tit_com_adiant;
CREATE TABLE IF NOT EXISTS zorve_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiant    numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_pagamento_tit_com_adiant'),
  sequencial_titulo_pagar        numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  sequencial_titulo_adiantamento numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  valor_pago                     numeric(15,2) NOT NULL
);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiant_titulo ON zorve_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiant_adiant ON zorve_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);

-- Electronic payments and the history of their cancellations.
CREATE TABLE IF NOT EXISTS zorve_fin.pagamento_eletronico (
  sequencial_pagamento numeric(10) PRIMARY KEY,
  numero_pagamento     varchar(30),
  data_pagamento       timestamp(0),
  retorno              varchar(1),
  data_baixa           timestamp(0)
);
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_historico_cancelamento_pagfor;
CREATE TABLE IF NOT EXISTS zorve_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_historico_cancelamento_pagfor'),
  sequencial_titulo_pagar          numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  sequencial_pagamento             numeric(10) NOT NULL REFERENCES zorve_fin.pagamento_eletronico (sequencial_pagamento),
  id_titulo_pagar_modalidade       numeric(10) REFERENCES zorve_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade),
  modalidade_pagamento             varchar(3),
  usuario_cancelamento             varchar(128),
  data_cancelamento                timestamp(0)
);

-- Settlements cancelled: 'P' payable, 'R' receivable.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_historico_cancelamento_liq;
CREATE TABLE IF NOT EXISTS zorve_fin.historico_cancelamento_liquida (
  id_historico_cancelamento_liq numeric(10) PRIMARY KEY DEFAULT nextval('zorve_fin.sq_historico_cancelamento_liq'),
  tipo                          varchar(1) NOT NULL,
  id_documento                  numeric(10) NOT NULL,
  data                          timestamp(0),
  valor                         numeric(15,2),
  usuario                       varchar(128),
  data_criacao                  timestamp(0)
);
CREATE INDEX IF NOT EXISTS historico_cancelamento_liquida_doc ON zorve_fin.historico_cancelamento_liquida (tipo, id_documento);

-- Files attached to payable titles and to purchase invoices.
CREATE SEQUENCE IF NOT EXISTS zorve_fin.sq_titulo_pagar_anexos;
CREATE TABLE IF NOT EXISTS zorve_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos  numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar numeric(10) NOT NULL REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar) ON DELETE CASCADE,
  descricao               varchar(250) NOT NULL,
  nome_arquivo            varchar(260) NOT NULL,
  arquivo                 bytea
);
CREATE INDEX IF NOT EXISTS titulo_pagar_anexos_titulo ON zorve_fin.titulo_pagar_anexos (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS zorve_mat.sq_nota_entrada_anexos;
CREATE TABLE IF NOT EXISTS zorve_mat.nota_entrada_anexos (
  id_nota_entrada_anexos  numeric(10) PRIMARY KEY DEFAULT nextval('zorve_mat.sq_nota_entrada_anexos'),
  sequencial_nota_entrada numeric(10) NOT NULL REFERENCES zorve_mat.nota_entrada (id_nota_entrada),
  descricao               varchar(250) NOT NULL,
  nome_arquivo            varchar(260) NOT NULL,
  arquivo                 bytea
);
