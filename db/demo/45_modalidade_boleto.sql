-- The demo's slip modality (bank 341, paying another bank's slip) is a Banco do Brasil slip
-- of its default bar-code type, so that a slip of the demo layouts can be pasted and cut.
UPDATE zorve_fin.titulo_pagar_modalidade
   SET codigo_banco_fornecedor = 1, id_tipo_codbar = 90001
 WHERE codigo_banco_modalidade = 341 AND modalidade_pagamento = '31' AND id_tipo_codbar IS NULL;
