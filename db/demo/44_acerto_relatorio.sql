-- The settlement statement of order 2 (company 1): its settled lot 103 with Fundesa per head,
-- an advance, bonuses, the taxes of its entry invoice and a fetus weighing. The company prints
-- layout A; setting zorve_pec.parametros.layout_acerto to 'B' or 'C' shows the others.

UPDATE zorve_pec.acerto SET valor_fundesa_cabeca = 1.50, valor_adiantamento = 5000.00
 WHERE id_acerto = 90001 AND valor_fundesa_cabeca = 0 AND valor_adiantamento = 0;

UPDATE zorve_pec.parametro_ordem_compra_gado SET programa_bonus = 1 WHERE codigo_empresa = 1;
UPDATE zorve_pec.ordem_compra_gado SET participa_programa_bonus = 1 WHERE id_ordem_compra_gado = 2;
INSERT INTO zorve_pec.pecuarista (id_pecuarista)
SELECT oc.id_entidade_proprietario FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.id_ordem_compra_gado = 2 AND oc.id_entidade_proprietario IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.bonus_pecuarista (id_pecuarista, bonus_fidelidade)
SELECT oc.id_entidade_proprietario, 0.5 FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.id_ordem_compra_gado = 2 AND oc.id_entidade_proprietario IS NOT NULL
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.bonus_pecuarista_lote (id_lote_abate, bonus_ue, bonus_peso, bonus_acabamento, bonus_idade)
SELECT 90003, 0, 0.3, 0.2, 0.1 WHERE EXISTS (SELECT 1 FROM zorve_pec.lote_abate WHERE id_lote_abate = 90003)
ON CONFLICT DO NOTHING;
