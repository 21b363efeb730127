-- Company 1's acceptance terms on its orders.
UPDATE zorve_pec.parametro_ordem_compra_gado
   SET termo_de_aceite = 'O produtor declara estar de acordo com as condições de preço, prazo de pagamento e data de '
                         'abate desta ordem de compra, e que os animais atendem às exigências sanitárias vigentes.'
 WHERE codigo_empresa = 1 AND termo_de_aceite IS NULL;

-- The slaughter forecast of line 2 is closed three days ago: its orders are all closed,
-- approved or received, so it reopens, and today's day of either line closes.
INSERT INTO zorve_pec.escala_ordem_compra_previsao (id_linha_producao, data_abate, situacao, usuario, data_situacao)
VALUES (2, CAST(current_date AS timestamp(0)) - interval '3 days', 'F', 'IMPLANTACAO',
        CAST(current_date AS timestamp(0)) - interval '4 days')
ON CONFLICT DO NOTHING;
