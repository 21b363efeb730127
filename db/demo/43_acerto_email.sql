-- The settlement statement and its e-mail in the demo: process 8 with its template, the
-- statement in layout A, a personal e-mail of order 2's producer and a fetus weighing of its
-- lot 90003.
INSERT INTO zorve.auto_texto (id_auto_texto, nome, assunto, mensagem)
VALUES (8, 'ACERTO DE COMPRA DE GADO', 'Acerto do abate de <DATA_ABATE> - <NOME_FANTASIA_EMPRESA> (<CIDADE_EMPRESA>/<UF_EMPRESA>)',
        E'Prezado(a) <NOME_PECUARISTA>,\r\n\r\nSegue em anexo o acerto do abate de <DATA_ABATE>.\r\n\r\n'
        '<NOME_FANTASIA_EMPRESA> - <CIDADE_EMPRESA>/<UF_EMPRESA>')
ON CONFLICT DO NOTHING;
INSERT INTO zorve.processo_notificacao (id_processo_notificacao, nome, remetente_default, id_auto_texto)
VALUES (8, 'ACERTO DE COMPRA DE GADO POR E-MAIL', NULL, 8)
ON CONFLICT DO NOTHING;

UPDATE zorve_pec.parametros SET layout_acerto = 'A' WHERE codigo_empresa = 1 AND layout_acerto IS NULL;

INSERT INTO zorve_ven.entidade_email (id_entidade, e_mail, tipo)
SELECT oc.id_entidade_proprietario, concat('pessoal', oc.id_entidade_proprietario, '@pecuaria-demo.example'), 'PE'
  FROM zorve_pec.ordem_compra_gado oc
 WHERE oc.id_ordem_compra_gado = 2 AND oc.id_entidade_proprietario IS NOT NULL
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.pesagem_feto (id_pesagem_feto, id_lote_abate, sequencia_abate, peso_bruto, tara, peso, estornado)
SELECT 90001, 90003, 7, 14.60, 0.60, 14.00, 0
 WHERE EXISTS (SELECT 1 FROM zorve_pec.lote_abate WHERE id_lote_abate = 90003)
ON CONFLICT DO NOTHING;
