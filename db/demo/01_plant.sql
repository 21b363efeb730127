-- Demo plant: the companies of a slaughterhouse group.
INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, cidade, uf)
VALUES (1, 'FRIGORÍFICO BOA VISTA LTDA', 'FRIGOBOA', '12.345.678/0001-90', '10.123.456-7', 'Campo Grande', 'MS'),
       (2, 'FRIGORÍFICO BOA VISTA LTDA - FILIAL ARAGUAÍNA', 'FRIGOBOA TO', '12.345.678/0002-71', '29.456.789-0', 'Araguaína', 'TO')
ON CONFLICT (codigo_empresa) DO NOTHING;
