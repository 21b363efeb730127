-- Settlements of cattle purchase orders: the figures and ICMS statement the settlement
-- windows read, and the payment forms finance turns into payable titles.
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS usuario varchar(128);
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10)
  REFERENCES zorve_pec.propriedade_rural (id_propriedade_rural);
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10)
  REFERENCES zorve_mat.nota_entrada (id_nota_entrada);
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS valor_bruto numeric(15,2) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS icms_origem numeric(15,2) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS valor_liquido numeric(15,2) NOT NULL DEFAULT 0;
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS data_icms timestamp(0);
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS cidade_icms varchar(60);
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS especie_icms varchar(20);
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS serie_icms varchar(10);
ALTER TABLE zorve_pec.acerto ADD COLUMN IF NOT EXISTS documento_icms varchar(4000);

CREATE SEQUENCE IF NOT EXISTS zorve_pec.sq_acerto_forma_pagamento;
CREATE TABLE IF NOT EXISTS zorve_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento numeric(10) PRIMARY KEY DEFAULT nextval('zorve_pec.sq_acerto_forma_pagamento'),
  id_acerto                 numeric(10) NOT NULL REFERENCES zorve_pec.acerto (id_acerto),
  codigo_forma_pagamento    numeric(10) NOT NULL REFERENCES zorve_mat.forma_pagamento (codigo_forma_pagamento),
  sequencial_especie_titulo numeric(10) REFERENCES zorve_fin.especie_titulo (sequencial_especie_titulo),
  data                      timestamp(0),
  percentagem               numeric(7,2),
  valor                     numeric(15,2),
  codigo_empenho            numeric(10),
  situacao_pagamento        varchar(1) NOT NULL DEFAULT 'C',
  sequencial_titulo_pagar   numeric(10) REFERENCES zorve_fin.titulo_pagar (sequencial_titulo_pagar)
);
CREATE INDEX IF NOT EXISTS acerto_forma_pagamento_acerto ON zorve_pec.acerto_forma_pagamento (id_acerto);

-- Commitments grouped for the settlement's lookup.
ALTER TABLE zorve_ger.empenho ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric(10);
ALTER TABLE zorve.config_zorve ADD COLUMN IF NOT EXISTS grupo_empenho numeric(10);

-- The producer invoices of a slaughter lot.
ALTER TABLE zorve_pec.nota_fiscal_produtor ADD COLUMN IF NOT EXISTS id_lote_abate numeric(10)
  REFERENCES zorve_pec.lote_abate (id_lote_abate);
CREATE INDEX IF NOT EXISTS nota_fiscal_produtor_lote ON zorve_pec.nota_fiscal_produtor (id_lote_abate);

-- The entry invoice's situation, shown with the settlement.
ALTER TABLE zorve_mat.nota_entrada ADD COLUMN IF NOT EXISTS situacao varchar(1);
-- What the settlement's title species list shows of a species.
ALTER TABLE zorve_fin.especie_titulo ADD COLUMN IF NOT EXISTS contabilizar numeric(1) NOT NULL DEFAULT 1;
ALTER TABLE zorve_fin.especie_titulo ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10);
