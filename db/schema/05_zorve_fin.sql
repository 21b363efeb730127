-- ZORVE_FIN: payables, banks and cash.

-- A user's release of a payable title's due date that falls short of the minimum term.
CREATE TABLE IF NOT EXISTS zorve_fin.liberacao_vencimento_pagar (
  codigo_empresa    numeric(10) NOT NULL,
  codigo_fornecedor numeric(10) NOT NULL,
  numero_titulo     varchar(20) NOT NULL,
  usuario_liberado  varchar(128) NOT NULL,
  data_vencimento   timestamp(0) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_fornecedor, numero_titulo, usuario_liberado, data_vencimento)
);
