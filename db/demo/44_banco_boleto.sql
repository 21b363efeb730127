-- Banks of the demo with their cheque positions and default accounts, the bar-code types of
-- their slips and the FEBRABAN slip layouts of banks 1, 237, 341 and 756: the common part
-- (bank, currency, check digit, due-date factor, value, free field) and each bank's own
-- portfolio and "nosso número", for the bar code (TIPO 0) and the typed line (TIPO 1), where
-- the free field and some of the bank's fields come in pieces.
INSERT INTO zorve_fin.banco (codigo_banco, nome)
VALUES (341, 'ITAU UNIBANCO S.A.')
ON CONFLICT DO NOTHING;

UPDATE zorve_fin.banco b
   SET home_page = v.home_page, quantidade_linhas = 24, largura = 80,
       linha_valor = 2, coluna_valor = 60, linha_extenso1 = 5, coluna_extenso1 = 12,
       linha_extenso2 = 7, coluna_extenso2 = 2, linha_nominal = 9, coluna_nominal = 6,
       linha_data = 11, coluna_data = 34, linha_ano = 11, coluna_ano = 64
  FROM (VALUES (1, 'https://www.bb.com.br'), (237, 'https://banco.bradesco'),
               (341, 'https://www.itau.com.br'), (756, 'https://www.sicoob.com.br')) v(codigo_banco, home_page)
 WHERE b.codigo_banco = v.codigo_banco AND b.home_page IS NULL;

INSERT INTO zorve_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, digito_agencia, nome)
VALUES (90002, 237, '1234', '0', 'CAMPO GRANDE AFONSO PENA'),
       (90003, 341, '0912', NULL, 'DOURADOS CENTRO'),
       (90004, 756, '4321', NULL, 'SICOOB PANTANAL')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_fin.conta_corrente (id_conta_corrente, sequencial_agencia, numero_conta)
VALUES (90002, 90002, '77001-2'), (90003, 90003, '33190-4'), (90004, 90004, '5566-1'), (90005, 90001, '20881-X')
ON CONFLICT DO NOTHING;
UPDATE zorve_fin.conta_corrente c
   SET nome = v.nome
  FROM (VALUES (90001, 'MOVIMENTO BANCO DO BRASIL'), (90002, 'MOVIMENTO BRADESCO'), (90003, 'MOVIMENTO ITAU'),
               (90004, 'MOVIMENTO SICOOB'), (90005, 'COBRANCA BANCO DO BRASIL')) v(id, nome)
 WHERE c.id_conta_corrente = v.id AND c.nome IS NULL;

UPDATE zorve_fin.banco b
   SET sequencial_conta_corrente = v.conta
  FROM (VALUES (1, 90001), (237, 90002), (341, 90003), (756, 90004)) v(codigo_banco, conta)
 WHERE b.codigo_banco = v.codigo_banco AND b.sequencial_conta_corrente IS NULL;

INSERT INTO zorve_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao)
VALUES (90001, 'BOLETO BANCO DO BRASIL', 1, 1),
       (90002, 'BOLETO BANCO DO BRASIL - CONVENIO 7 POSICOES', 1, 0),
       (90003, 'BOLETO BRADESCO', 237, 1),
       (90004, 'BOLETO ITAU', 341, 1),
       (90005, 'BOLETO SICOOB', 756, 1)
ON CONFLICT DO NOTHING;

INSERT INTO zorve_fin.config_boleto (sequencial_config_boleto, ordem, codigo_banco, nome_campo, posicao, tamanho,
                                     descricao, tipo)
VALUES
  (90001, 1, 1, 'CODIGO_BANCO', 1, 3, 'BANCO', 0),
  (90002, 2, 1, 'MOEDA', 4, 1, 'MOEDA', 0),
  (90003, 3, 1, 'DIGITO_CODIGO_BARRA', 5, 1, 'DÍGITO VERIFICADOR', 0),
  (90004, 4, 1, 'FATOR_VENCIMENTO', 6, 4, 'FATOR VENCIMENTO', 0),
  (90005, 5, 1, 'VALOR_DOCUMENTO', 10, 10, 'VALOR DOCUMENTO', 0),
  (90006, 6, 1, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE', 0),
  (90007, 7, 1, 'NOSSO_NUMERO', 26, 17, 'NOSSO NÚMERO', 0),
  (90008, 8, 1, 'CARTEIRA', 43, 2, 'CARTEIRA', 0),
  (90009, 9, 1, 'CODIGO_BANCO', 1, 3, 'BANCO', 1),
  (90010, 10, 1, 'MOEDA', 4, 1, 'MOEDA', 1),
  (90011, 11, 1, 'DIGITO_CODIGO_BARRA', 33, 1, 'DÍGITO VERIFICADOR', 1),
  (90012, 12, 1, 'FATOR_VENCIMENTO', 34, 4, 'FATOR VENCIMENTO', 1),
  (90013, 13, 1, 'VALOR_DOCUMENTO', 38, 10, 'VALOR DOCUMENTO', 1),
  (90014, 14, 1, 'CAMPO_LIVRE', 5, 5, 'CAMPO LIVRE', 1),
  (90015, 15, 1, 'CAMPO_LIVRE', 11, 10, 'CAMPO LIVRE', 1),
  (90016, 16, 1, 'CAMPO_LIVRE', 22, 10, 'CAMPO LIVRE', 1),
  (90017, 17, 1, 'NOSSO_NUMERO', 12, 9, 'NOSSO NÚMERO', 1),
  (90018, 18, 1, 'NOSSO_NUMERO', 22, 8, 'NOSSO NÚMERO', 1),
  (90019, 19, 1, 'CARTEIRA', 30, 2, 'CARTEIRA', 1),
  (90020, 20, 237, 'CODIGO_BANCO', 1, 3, 'BANCO', 0),
  (90021, 21, 237, 'MOEDA', 4, 1, 'MOEDA', 0),
  (90022, 22, 237, 'DIGITO_CODIGO_BARRA', 5, 1, 'DÍGITO VERIFICADOR', 0),
  (90023, 23, 237, 'FATOR_VENCIMENTO', 6, 4, 'FATOR VENCIMENTO', 0),
  (90024, 24, 237, 'VALOR_DOCUMENTO', 10, 10, 'VALOR DOCUMENTO', 0),
  (90025, 25, 237, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE', 0),
  (90026, 26, 237, 'CARTEIRA', 24, 2, 'CARTEIRA', 0),
  (90027, 27, 237, 'NOSSO_NUMERO', 26, 11, 'NOSSO NÚMERO', 0),
  (90028, 28, 237, 'CODIGO_BANCO', 1, 3, 'BANCO', 1),
  (90029, 29, 237, 'MOEDA', 4, 1, 'MOEDA', 1),
  (90030, 30, 237, 'DIGITO_CODIGO_BARRA', 33, 1, 'DÍGITO VERIFICADOR', 1),
  (90031, 31, 237, 'FATOR_VENCIMENTO', 34, 4, 'FATOR VENCIMENTO', 1),
  (90032, 32, 237, 'VALOR_DOCUMENTO', 38, 10, 'VALOR DOCUMENTO', 1),
  (90033, 33, 237, 'CAMPO_LIVRE', 5, 5, 'CAMPO LIVRE', 1),
  (90034, 34, 237, 'CAMPO_LIVRE', 11, 10, 'CAMPO LIVRE', 1),
  (90035, 35, 237, 'CAMPO_LIVRE', 22, 10, 'CAMPO LIVRE', 1),
  (90036, 36, 237, 'CARTEIRA', 9, 1, 'CARTEIRA', 1),
  (90037, 37, 237, 'CARTEIRA', 11, 1, 'CARTEIRA', 1),
  (90038, 38, 237, 'NOSSO_NUMERO', 12, 9, 'NOSSO NÚMERO', 1),
  (90039, 39, 237, 'NOSSO_NUMERO', 22, 2, 'NOSSO NÚMERO', 1),
  (90040, 40, 341, 'CODIGO_BANCO', 1, 3, 'BANCO', 0),
  (90041, 41, 341, 'MOEDA', 4, 1, 'MOEDA', 0),
  (90042, 42, 341, 'DIGITO_CODIGO_BARRA', 5, 1, 'DÍGITO VERIFICADOR', 0),
  (90043, 43, 341, 'FATOR_VENCIMENTO', 6, 4, 'FATOR VENCIMENTO', 0),
  (90044, 44, 341, 'VALOR_DOCUMENTO', 10, 10, 'VALOR DOCUMENTO', 0),
  (90045, 45, 341, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE', 0),
  (90046, 46, 341, 'CARTEIRA', 20, 3, 'CARTEIRA', 0),
  (90047, 47, 341, 'NOSSO_NUMERO', 23, 8, 'NOSSO NÚMERO', 0),
  (90048, 48, 341, 'CODIGO_BANCO', 1, 3, 'BANCO', 1),
  (90049, 49, 341, 'MOEDA', 4, 1, 'MOEDA', 1),
  (90050, 50, 341, 'DIGITO_CODIGO_BARRA', 33, 1, 'DÍGITO VERIFICADOR', 1),
  (90051, 51, 341, 'FATOR_VENCIMENTO', 34, 4, 'FATOR VENCIMENTO', 1),
  (90052, 52, 341, 'VALOR_DOCUMENTO', 38, 10, 'VALOR DOCUMENTO', 1),
  (90053, 53, 341, 'CAMPO_LIVRE', 5, 5, 'CAMPO LIVRE', 1),
  (90054, 54, 341, 'CAMPO_LIVRE', 11, 10, 'CAMPO LIVRE', 1),
  (90055, 55, 341, 'CAMPO_LIVRE', 22, 10, 'CAMPO LIVRE', 1),
  (90056, 56, 341, 'CARTEIRA', 5, 3, 'CARTEIRA', 1),
  (90057, 57, 341, 'NOSSO_NUMERO', 8, 2, 'NOSSO NÚMERO', 1),
  (90058, 58, 341, 'NOSSO_NUMERO', 11, 6, 'NOSSO NÚMERO', 1),
  (90059, 59, 756, 'CODIGO_BANCO', 1, 3, 'BANCO', 0),
  (90060, 60, 756, 'MOEDA', 4, 1, 'MOEDA', 0),
  (90061, 61, 756, 'DIGITO_CODIGO_BARRA', 5, 1, 'DÍGITO VERIFICADOR', 0),
  (90062, 62, 756, 'FATOR_VENCIMENTO', 6, 4, 'FATOR VENCIMENTO', 0),
  (90063, 63, 756, 'VALOR_DOCUMENTO', 10, 10, 'VALOR DOCUMENTO', 0),
  (90064, 64, 756, 'CAMPO_LIVRE', 20, 25, 'CAMPO LIVRE', 0),
  (90065, 65, 756, 'CARTEIRA', 20, 1, 'CARTEIRA', 0),
  (90066, 66, 756, 'NOSSO_NUMERO', 34, 8, 'NOSSO NÚMERO', 0),
  (90067, 67, 756, 'CODIGO_BANCO', 1, 3, 'BANCO', 1),
  (90068, 68, 756, 'MOEDA', 4, 1, 'MOEDA', 1),
  (90069, 69, 756, 'DIGITO_CODIGO_BARRA', 33, 1, 'DÍGITO VERIFICADOR', 1),
  (90070, 70, 756, 'FATOR_VENCIMENTO', 34, 4, 'FATOR VENCIMENTO', 1),
  (90071, 71, 756, 'VALOR_DOCUMENTO', 38, 10, 'VALOR DOCUMENTO', 1),
  (90072, 72, 756, 'CAMPO_LIVRE', 5, 5, 'CAMPO LIVRE', 1),
  (90073, 73, 756, 'CAMPO_LIVRE', 11, 10, 'CAMPO LIVRE', 1),
  (90074, 74, 756, 'CAMPO_LIVRE', 22, 10, 'CAMPO LIVRE', 1),
  (90075, 75, 756, 'CARTEIRA', 5, 1, 'CARTEIRA', 1),
  (90076, 76, 756, 'NOSSO_NUMERO', 20, 1, 'NOSSO NÚMERO', 1),
  (90077, 77, 756, 'NOSSO_NUMERO', 22, 7, 'NOSSO NÚMERO', 1)
ON CONFLICT DO NOTHING;
