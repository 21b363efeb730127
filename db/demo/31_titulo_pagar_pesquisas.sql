-- The demo contracts' dates and values (the supply contract of no supplier lists under the
-- supplier its type gives titles), and one enrollment of company 1 for the academic titles'
-- lookup.
UPDATE zorve_fin.tipo_contrato SET codigo_fornecedor_tit = (SELECT max(codigo_fornecedor) FROM zorve_mat.fornecedor)
 WHERE id_tipo_contrato = 1 AND codigo_fornecedor_tit IS NULL;
UPDATE zorve_fin.contrato SET data = date '2026-01-05', data_vencimento = date '2026-12-31', valor = 250000
 WHERE id_contrato = 90001 AND data IS NULL;
UPDATE zorve_fin.contrato SET data = date '2026-03-02', data_vencimento = date '2027-03-01', valor = 48000
 WHERE id_contrato = 90002 AND data IS NULL;

INSERT INTO zorve_acad.pessoa (id_pessoa, nome) VALUES (90001, 'ANA PAULA RIBEIRO') ON CONFLICT DO NOTHING;
INSERT INTO zorve_acad.curso (id_curso, descricao, codigo_empresa) VALUES (90001, 'TÉCNICO EM AGROPECUÁRIA', 1)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_acad.serie (id_serie, id_curso, descricao) VALUES (90001, 90001, '1º ANO') ON CONFLICT DO NOTHING;
INSERT INTO zorve_acad.matricula (id_matricula, id_serie, id_pessoa, ano, situacao, id_pessoa_matriculada)
VALUES (90001, 90001, 90001, 2026, 'A', 90001)
ON CONFLICT DO NOTHING;
