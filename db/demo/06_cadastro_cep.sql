-- Demo settings of the lookups: addresses in the reserved .invalid domain, so nothing is
-- reached until a user configures the real services.
INSERT INTO zorve_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha)
VALUES (1, 'edoc.invalid', 8080, 'FRIGOBOA', 'consulta', NULL)
ON CONFLICT (codigo_empresa) DO NOTHING;

UPDATE zorve.config_zorve SET ws_cep_host = 'http://cep.invalid' WHERE ws_cep_host IS NULL;
