-- The lists of the demo companies' purchase parameters: each grid of the detail window
-- shows rows on opening. Company 1 uses TFSA and Fundesa; company 2 has a few rows of each.

UPDATE zorve_mat.estado SET nome = descricao WHERE nome IS NULL;
INSERT INTO zorve_mat.estado (uf, descricao, nome)
VALUES ('AC', 'ACRE', 'ACRE'), ('AL', 'ALAGOAS', 'ALAGOAS'), ('AP', 'AMAPÁ', 'AMAPÁ'), ('AM', 'AMAZONAS', 'AMAZONAS'),
       ('BA', 'BAHIA', 'BAHIA'), ('CE', 'CEARÁ', 'CEARÁ'), ('DF', 'DISTRITO FEDERAL', 'DISTRITO FEDERAL'),
       ('ES', 'ESPÍRITO SANTO', 'ESPÍRITO SANTO'), ('MA', 'MARANHÃO', 'MARANHÃO'), ('MG', 'MINAS GERAIS', 'MINAS GERAIS'),
       ('PA', 'PARÁ', 'PARÁ'), ('PB', 'PARAÍBA', 'PARAÍBA'), ('PR', 'PARANÁ', 'PARANÁ'), ('PE', 'PERNAMBUCO', 'PERNAMBUCO'),
       ('PI', 'PIAUÍ', 'PIAUÍ'), ('RJ', 'RIO DE JANEIRO', 'RIO DE JANEIRO'),
       ('RN', 'RIO GRANDE DO NORTE', 'RIO GRANDE DO NORTE'), ('RS', 'RIO GRANDE DO SUL', 'RIO GRANDE DO SUL'),
       ('RO', 'RONDÔNIA', 'RONDÔNIA'), ('RR', 'RORAIMA', 'RORAIMA'), ('SC', 'SANTA CATARINA', 'SANTA CATARINA'),
       ('SP', 'SÃO PAULO', 'SÃO PAULO'), ('SE', 'SERGIPE', 'SERGIPE')
ON CONFLICT DO NOTHING;
UPDATE zorve_mat.estado SET imprime_gta_nota = 1 WHERE uf IN ('MS', 'MT', 'GO') AND imprime_gta_nota IS NULL;


INSERT INTO zorve_pec.grupo_especie (id_grupo_especie, descricao)
VALUES (1, 'BOVINOS MACHOS'), (2, 'BOVINOS FÊMEAS'), (3, 'BUBALINOS'), (4, 'OVINOS')
ON CONFLICT DO NOTHING;

-- Entry categories the Fundeinfra exemptions may name (visible "F", printing a return note).
INSERT INTO zorve_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, nota_complemento)
VALUES (6, 'TRANSFERÊNCIA DE GADO', 1, 0), (7, 'COMPRA DE GADO PARA RECRIA', 1, 0), (8, 'BONIFICAÇÃO EM GADO', 1, 0)
ON CONFLICT DO NOTHING;
UPDATE zorve_mat.categoria_nota_entrada SET visibilidade = 'F', imprime_nota_devolucao = 1
 WHERE sequencial_categoria_entrada IN (1, 2, 6, 7, 8) AND visibilidade IS NULL;

INSERT INTO zorve_pec.parametros_natureza_operacao (id_parametros_nat_operacao, codigo_empresa,
       sequencial_categoria_entrada, natureza_dentro_estado, natureza_fora_estado, gera_financeiro)
VALUES (1, 1, 6, 1101, 6151, 0), (2, 1, 7, 1101, 2101, 1), (3, 2, 6, 1101, 6151, 0)
ON CONFLICT DO NOTHING;

UPDATE zorve_pec.parametros SET tfsa_utiliza = 1, fundesa_calcular = 1 WHERE codigo_empresa = 1;
INSERT INTO zorve_pec.parametros_tfsa (id_parametros_tfsa, codigo_empresa, id_especie_gado, aliquota, tipo)
VALUES (1, 1, 1, 2.5, 'A'), (2, 1, 2, 0.15, 'V'), (3, 2, 1, 2.5, 'A')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.parametros_fundesa (id_parametros_fundesa, codigo_empresa, id_grupo_especie, valor_indice)
VALUES (1, 1, 1, 1.5), (2, 1, 2, 1.25), (3, 2, 1, 1.5)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.parametros_fundeinfra (id_parametros_fundeinfra, codigo_empresa, categoria_entrada_isenta)
VALUES (1, 1, 6), (2, 2, 6)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.parametros_fundeinfra (id_parametros_fundeinfra, codigo_empresa, codigo_fornecedor_isento)
SELECT 2 + row_number() OVER (ORDER BY f.codigo_fornecedor), 1, f.codigo_fornecedor
  FROM (SELECT codigo_fornecedor FROM zorve_mat.fornecedor ORDER BY codigo_fornecedor LIMIT 1) f
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.tara_grupo_especie (id_tara_grupo_especie, id_grupo_especie, tara, codigo_empresa)
VALUES (1, 1, 12.5, 1), (2, 2, 10.8, 1), (3, 1, 12, 2)
ON CONFLICT DO NOTHING;

-- Employees with a database user: one may change weighings, one may give a freight
-- surcharge; Cláudio's entity is inactive.
UPDATE zorve_rh.funcionario SET username = 'CLAUDIO_MATOS' WHERE codigo_funcionario = 505 AND username IS NULL;
INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, razao_social, tipo_pessoa, uf, ativa)
SELECT 100000 + f.codigo_funcionario, 100000 + f.codigo_funcionario, f.nome, f.nome, 'F', 'MS', 1
  FROM zorve_rh.funcionario f
 WHERE f.id_entidade IS NULL
ON CONFLICT DO NOTHING;
UPDATE zorve_rh.funcionario SET id_entidade = 100000 + codigo_funcionario WHERE id_entidade IS NULL;
UPDATE zorve_rh.funcionario SET permite_valor_adicional_frete = 1 WHERE username = 'SUPERVISOR_COMPRAS';
INSERT INTO zorve_pec.parametros_permite_alt_pesagem (id_param_permite_alt_pesagem, codigo_empresa, usuario)
VALUES (1, 1, 'SUPERVISOR_COMPRAS')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_ven.produto (sequencial_produto, codigo_produto, descricao, produto_cupim, id_especie_gado_cupim)
VALUES (1, '1001', 'CUPIM BOVINO', 1, 1), (2, '1002', 'CUPIM DE VACA', 1, 2), (3, '2001', 'PICANHA', 0, NULL),
       (4, '2002', 'CONTRAFILÉ', 0, NULL), (5, '2003', 'CUPIM BUBALINO', 0, NULL)
ON CONFLICT DO NOTHING;
