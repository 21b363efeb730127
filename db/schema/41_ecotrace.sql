-- The traceability platform: the bar codes it gives for carcasses.

-- One bar code per request, with what the platform returned about its carcass side.
CREATE TABLE IF NOT EXISTS zorve_pec.carcaca_pesagem_ecotrace (
  id_carcaca_pesagem numeric(10) NOT NULL,
  codigo_barra       varchar(100),
  data_abate         timestamp(0),
  sequencial         numeric(10),
  numero_lote_abate  varchar(30),
  tipo_selo          varchar(30),
  peso_vivo          numeric(12,3),
  peso_carcaca       numeric(12,3),
  peso_pagadoria     numeric(12,3),
  numero_lado        numeric(2)
);
CREATE INDEX IF NOT EXISTS carcaca_pesagem_ecotrace_pesagem ON zorve_pec.carcaca_pesagem_ecotrace (id_carcaca_pesagem);
