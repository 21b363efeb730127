-- Rights of the list and record windows, and the bank register.

-- What a user may not do in a window (ZORVE.PKG_ZORVE.GET_NO_INSERT, _UPDATE, _DELETE):
-- 1 denies, any other value allows; a user without a row for the window may do all three.
-- Users read only their own rows and write none: the rights are kept by an administrator.
CREATE TABLE IF NOT EXISTS zorve.direito_form (
  usuario   varchar(128) NOT NULL,
  form      varchar(100) NOT NULL,
  no_insert numeric(1) NOT NULL DEFAULT 0,
  no_update numeric(1) NOT NULL DEFAULT 0,
  no_delete numeric(1) NOT NULL DEFAULT 0,
  PRIMARY KEY (usuario, form)
);
ALTER TABLE zorve.direito_form ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS direito_form_own ON zorve.direito_form;
CREATE POLICY direito_form_own ON zorve.direito_form FOR SELECT
  USING (usuario = upper(session_user));

-- Banks, by compensation code.
CREATE TABLE IF NOT EXISTS zorve_fin.banco (
  codigo_banco              numeric(5) NOT NULL,
  nome                      varchar(60) NOT NULL,
  home_page                 varchar(100),
  quantidade_linhas         numeric(5) DEFAULT 0,
  largura                   numeric(5) DEFAULT 0,
  impressao_oitavos         numeric(1) DEFAULT 0,
  linha_valor               numeric(5) DEFAULT 0,
  coluna_valor              numeric(5) DEFAULT 0,
  linha_extenso1            numeric(5) DEFAULT 0,
  coluna_extenso1           numeric(5) DEFAULT 0,
  linha_extenso2            numeric(5) DEFAULT 0,
  coluna_extenso2           numeric(5) DEFAULT 0,
  linha_nominal             numeric(5) DEFAULT 0,
  coluna_nominal            numeric(5) DEFAULT 0,
  linha_data                numeric(5) DEFAULT 0,
  coluna_data               numeric(5) DEFAULT 0,
  linha_ano                 numeric(5) DEFAULT 0,
  coluna_ano                numeric(5) DEFAULT 0,
  quantidade_cheques        numeric(1) DEFAULT 1,
  coluna_valor_cheque2      numeric(5) DEFAULT 0,
  coluna_extenso1_cheque2   numeric(5) DEFAULT 0,
  coluna_extenso2_cheque2   numeric(5) DEFAULT 0,
  coluna_nominal_cheque2    numeric(5) DEFAULT 0,
  coluna_data_cheque2       numeric(5) DEFAULT 0,
  coluna_ano_cheque2        numeric(5) DEFAULT 0,
  coluna_valor_cheque3      numeric(5) DEFAULT 0,
  coluna_extenso1_cheque3   numeric(5) DEFAULT 0,
  coluna_extenso2_cheque3   numeric(5) DEFAULT 0,
  coluna_nominal_cheque3    numeric(5) DEFAULT 0,
  coluna_data_cheque3       numeric(5) DEFAULT 0,
  coluna_ano_cheque3        numeric(5) DEFAULT 0,
  sequencial_conta_corrente numeric(10),
  procedure_imprime_boleto  varchar(100),
  taxa                      numeric(15,2),
  endereco                  varchar(100),
  cidade                    varchar(60),
  cep                       varchar(9),
  sequencial_conta_garantida numeric(10),
  incide_fluxo              numeric(1),
  sequencial_conta_cobranca numeric(10),
  CONSTRAINT banco_pk PRIMARY KEY (codigo_banco),
  CONSTRAINT banco_codigo_ck CHECK (codigo_banco > 0),
  CONSTRAINT banco_quantidade_cheques_ck CHECK (quantidade_cheques BETWEEN 1 AND 3)
);

-- Bank branches; a bank with branches cannot be deleted.
CREATE TABLE IF NOT EXISTS zorve_fin.agencia (
  sequencial_agencia numeric(10) NOT NULL,
  codigo_banco       numeric(5) NOT NULL,
  numero_agencia     varchar(10),
  digito_agencia     varchar(2),
  nome               varchar(60),
  CONSTRAINT agencia_pk PRIMARY KEY (sequencial_agencia),
  CONSTRAINT agencia_banco_fk FOREIGN KEY (codigo_banco) REFERENCES zorve_fin.banco (codigo_banco)
);
