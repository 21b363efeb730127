-- Demo base registers: entities and the integration configuration.
INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, razao_social, tipo_pessoa, cpf_cnpj, cidade, uf, ativa)
VALUES (1, 1001, 'JOÃO CARLOS MENDES', 'JOÃO CARLOS MENDES', 'F', '123.456.789-09', 'Campo Grande', 'MS', 1),
       (2, 1002, 'AGROPECUÁRIA SANTA HELENA', 'AGROPECUÁRIA SANTA HELENA LTDA', 'J', '23.456.789/0001-55', 'Dourados', 'MS', 1),
       (3, 1003, 'MARIA APARECIDA SOUZA', 'MARIA APARECIDA SOUZA', 'F', '987.654.321-00', 'Araguaína', 'TO', 1),
       (4, 1004, 'PEDRO HENRIQUE LIMA', 'PEDRO HENRIQUE LIMA', 'F', '111.444.777-35', 'Coxim', 'MS', 0)
ON CONFLICT DO NOTHING;

-- The webhook API is registered without a url: the demo never calls out. The resource's path
-- follows the url and its "/".
INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, url)
VALUES (1, 'KorbinelWebhooks', NULL)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (1, 1, 'OrdemCompraAnimais', 'webhooks/ordem-compra')
ON CONFLICT DO NOTHING;
