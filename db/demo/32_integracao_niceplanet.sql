-- The monitoring service is registered without a url: the demo never calls out. Each
-- resource's path carries its own leading "/".
INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, url, dominio)
VALUES (2, 'SMGEO', NULL, 'demo')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
VALUES (20, 2, 'autenticacao', '/autenticacao'),
       (21, 2, 'solicitacao', '/solicitacao'),
       (22, 2, 'solicitacao_consulta', '/solicitacao'),
       (23, 2, 'monitoramento', '/monitoramento'),
       (24, 2, 'pecuarista', '/pecuarista/consulta'),
       (25, 2, 'propriedade', '/propriedade/consulta'),
       (26, 2, 'vinculos', '/vinculos'),
       (27, 2, 'pecuarista_novo', '/pecuarista'),
       (28, 2, 'propriedade_nova', '/propriedade'),
       (29, 2, 'vinculo_novo', '/vinculo'),
       (30, 2, 'pecuarista_files_novo', '/pecuarista/files'),
       (31, 2, 'propriedade_files_novo', '/propriedade/files'),
       (32, 2, 'gta_nova', '/gta'),
       (33, 2, 'nfe_nova', '/nfe'),
       (34, 2, 'pecuarista_editar', '/pecuarista'),
       (35, 2, 'propriedade_editar', '/propriedade'),
       (36, 2, 'vinculo_editar', '/vinculo'),
       (37, 2, 'pecuarista_files_editar', '/pecuarista/files'),
       (38, 2, 'propriedade_files_editar', '/propriedade/files'),
       (39, 2, 'nfe_editar', '/nfe')
ON CONFLICT DO NOTHING;
UPDATE zorve_pec.parametro_ordem_compra_gado SET niceplanet_id_api = 2 WHERE niceplanet_id_api IS NULL;
