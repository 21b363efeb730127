-- The payment code of a tax payment parameter as the number the modality window looks up
-- (`codigo`), kept from the code as registered.
ALTER TABLE zorve_rh.parametro_pagamento_inss
  ADD COLUMN IF NOT EXISTS codigo integer
    GENERATED ALWAYS AS (CASE WHEN codigo_parametro ~ '^[0-9]{1,9}$' THEN codigo_parametro::integer END) STORED;
CREATE INDEX IF NOT EXISTS parametro_pagamento_inss_codigo ON zorve_rh.parametro_pagamento_inss (codigo);
