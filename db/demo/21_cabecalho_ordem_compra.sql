-- Demo of the order header's checks: what each code edit of the purchase order record
-- window accepts and refuses, so that every message can be met on the demo plant.
--   advisor 3007 and producer 2041 are inactive; entity 1001 is neither advisor nor producer;
--   producers 2007 (legal person) and 2008 (natural person) withhold Funrural;
--   producer 2012 keeps stock of others in a warehouse of its own ("Estoque de Terceiro"),
--   the other producers have none;
--   property 1039 was blocked and the block approved; property 1040 stays blocked;
--   every buyer has an entity; buyer 505's entity is inactive, buyer 506 was dismissed;
--   origin "INA" is inactive; "MI" needs no signature card, "UE" does;
--   currency 3 (EURO) is the second foreign currency; index 4 (IGP-M) is no currency;
--   carriers 1 to 3; the price table in force prices by payment term, so its orders ask
--   for the negotiated term.
-- Loading it again changes nothing.

INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, razao_social, tipo_pessoa, cidade, uf, ativa)
VALUES (207, 3007, 'RAIMUNDO NONATO FARIAS', 'RAIMUNDO NONATO FARIAS', 'F', 'Campo Grande', 'MS', 0),
       (141, 2041, 'ZÉLIA MARIA CORDEIRO', 'ZÉLIA MARIA CORDEIRO', 'F', NULL, 'MS', 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.pecuarista (id_pecuarista, tipo_entidade, cpf_cnpj, rg_inscricao, uf, previdencia_contribuicao)
VALUES (141, 'F', '10000000041', '283000697', 'MS', 'I')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep, numero_car)
SELECT 1141, 141, 'FAZENDA CORDEIRO', cep, 'MS-5146411-DEMO' FROM zorve_pec.propriedade_rural WHERE id_propriedade_rural = 1001
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
SELECT e.id_entidade, t.id_tipo_entidade
  FROM (VALUES (207, 6), (141, 5)) AS e(id_entidade, codigo_tipo)
  JOIN zorve_ven.tipo_entidade t ON t.codigo_tipo_entidade = e.codigo_tipo
ON CONFLICT DO NOTHING;

UPDATE zorve_pec.pecuarista SET destaca_funrural = 1 WHERE id_pecuarista IN (107, 108);

INSERT INTO zorve_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa, terceiros, id_entidade_relacionada)
VALUES (9001, 'ESTOQUE DE TERCEIRO - FAZENDA 2012', 1, 2, 112)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_mat.endereco_almoxarifado (codigo_almoxarifado, endereco)
VALUES (9001, 'CURRAL TERCEIROS')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.historico_bloqueio_propriedade (id_historico_bloqueio, id_propriedade_rural, data, tipo, situacao_aprovacao, motivo)
VALUES (2, 1039, CAST(current_date AS timestamp(0)) - interval '30 days', 'B', 'A', 'Pendência do CAR resolvida')
ON CONFLICT DO NOTHING;

-- Buyers: an entity each, named after them.
INSERT INTO zorve_rh.funcionario (codigo_funcionario, nome, codigo_empresa, data_demissao)
VALUES (505, 'CLÁUDIO ROBERTO MATOS', 1, NULL),
       (506, 'SÉRGIO LUÍS PRADO', 1, CAST(current_date AS timestamp(0)) - interval '120 days')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, razao_social, tipo_pessoa, uf, ativa)
SELECT 100000 + f.codigo_funcionario, 100000 + f.codigo_funcionario, f.nome, f.nome, 'F', 'MS',
       CASE WHEN f.codigo_funcionario = 505 THEN 0 ELSE 1 END
  FROM zorve_rh.funcionario f
 WHERE f.id_entidade IS NULL
ON CONFLICT DO NOTHING;
UPDATE zorve_rh.funcionario SET id_entidade = 100000 + codigo_funcionario WHERE id_entidade IS NULL;

INSERT INTO zorve_pec.destino_abate (id_destino_abate, sigla, descricao, exige_conferencia_assinatura, ativo)
VALUES (4, 'INA', 'EXPORTAÇÃO RÚSSIA (SUSPENSA)', 0, 0)
ON CONFLICT DO NOTHING;
UPDATE zorve_pec.destino_abate SET rastreado = 1 WHERE id_destino_abate = 2 AND rastreado IS NULL;

INSERT INTO zorve_fin.indice (codigo_indice, descricao, simbolo)
VALUES (3, 'EURO', '€'), (4, 'IGP-M', NULL)
ON CONFLICT DO NOTHING;
UPDATE zorve.config_zorve SET moeda_estrangeira2 = coalesce(moeda_estrangeira2, 3);

UPDATE zorve_pec.preco_originacao SET utiliza_preco_dias_prazo = 1
 WHERE id_preco_originacao = 1 AND utiliza_preco_dias_prazo IS DISTINCT FROM 1;
