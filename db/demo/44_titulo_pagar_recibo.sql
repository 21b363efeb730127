-- The payment receipt of the payable title list is on, in the layout with the payment
-- lines (F); the demo suppliers get a street address for the receipt's signature block.

UPDATE zorve.config_zorve SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_F'
 WHERE imprime_recibo_pagar IS NULL;

UPDATE zorve_ven.entidade e
   SET endereco = 'Fazenda ' || initcap(split_part(f.razao_social, ' ', 1)) || ', Rodovia MS-' || (100 + f.codigo_fornecedor % 50),
       numero = 'Km ' || (f.codigo_fornecedor % 40 + 1)
  FROM zorve_mat.fornecedor f
 WHERE f.id_entidade = e.id_entidade AND e.endereco IS NULL;
