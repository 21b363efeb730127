-- Demo of the socio-environmental monitoring of purchase orders (company 1 uses the
-- monitoring integration). Pending orders of line 1 show each state of a request:
--   order 151: open ("Em Aberto"); order 180: a request made outside any order for its
--   property, in analysis ("Em Análise"), which a consult adopts; order 171: answered,
--   "Liberado"; order 208: answered, "Alerta"; order 216: answered, "Bloqueado"; order 241:
--   a request with insufficient data ("Dados Insuficientes") and a newer answered one whose
--   monitoring is still open ("Em Aberto"); order 160: its receiving property 1002 answered,
--   "Liberado", its own property open.
--   Property 1990 ("FAZENDA SEM CAR", producer 2002) has no CAR: it is order 241's receiving
--   property, whose request button says so.
-- The monitoring service is configured at a host that does not exist, so a new request or a
-- consult fails with the service's own message and stores nothing.
-- Loading it again changes nothing.

UPDATE zorve_mat.integracao_api
   SET url = 'https://smgeo.invalid/api', usuario = 'compras@frigorifico-demo.com.br'
 WHERE id_integracao_api = 2
   AND url IS NULL;

INSERT INTO zorve_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep, numero_car)
SELECT 1990, 102, 'FAZENDA SEM CAR', cep, NULL FROM zorve_pec.propriedade_rural WHERE id_propriedade_rural = 1002
ON CONFLICT DO NOTHING;
UPDATE zorve_pec.ordem_compra_gado
   SET id_entidade_proprietario_receb = 102, id_propriedade_rural_receb = 1990
 WHERE id_ordem_compra_gado = 241
   AND id_propriedade_rural_receb IS NULL;

INSERT INTO zorve_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento, id_ordem_compra_gado,
      id_propriedade_rural, id_solicitacao, data_solicitacao, data, data_conclusao, usuario_solicitacao,
      situacao_solicitacao, descricao_solicitacao, id_monitoramento, situacao_monitoramento, descricao_monitoramento,
      status, mensagem, bioma, latitude, longitude, coordenadas_alteradas, parecer, tipo_monitoramento,
      data_monitoramento, latitude_decimal, longitude_decimal, id_smba, comercializacao, link_pdf_resultado)
SELECT r.id, r.ordem, COALESCE(r.propriedade, o.id_propriedade_rural), r.solicitacao,
       CAST(current_date AS timestamp(0)) - make_interval(days => r.dias) + interval '9 hours',
       CAST(current_date AS timestamp(0)) - make_interval(days => r.dias) + interval '9 hours',
       CASE WHEN r.situacao = 2 THEN CAST(current_date AS timestamp(0)) - make_interval(days => r.dias - 1) END,
       'IMPLANTACAO', r.situacao,
       (ARRAY['Em Aberto', 'Em Análise', 'Respondida', 'Dados Insuficientes'])[r.situacao + 1],
       r.monitoramento, r.resultado, (ARRAY['Em Aberto', 'Liberado', 'Alerta', 'Bloqueado'])[r.resultado + 1],
       COALESCE((ARRAY['Em Aberto', 'Liberado', 'Alerta', 'Bloqueado'])[r.resultado + 1], 'Em Análise'),
       r.mensagem, CASE WHEN r.monitoramento IS NOT NULL THEN 'CERRADO' END,
       CASE WHEN r.monitoramento IS NOT NULL THEN '-20°31''40"' END,
       CASE WHEN r.monitoramento IS NOT NULL THEN '-54°37''12"' END,
       CASE WHEN r.monitoramento IS NOT NULL THEN 'Não' END, r.parecer,
       CASE WHEN r.monitoramento IS NOT NULL THEN 'COMPLETO' END,
       CASE WHEN r.situacao = 2 THEN CAST(current_date AS timestamp(0)) - make_interval(days => r.dias - 1) END,
       CASE WHEN r.monitoramento IS NOT NULL THEN -20.5278 END, CASE WHEN r.monitoramento IS NOT NULL THEN -54.6200 END,
       CASE WHEN r.monitoramento IS NOT NULL THEN 'SMBA-' || r.ordem END,
       CASE WHEN r.monitoramento IS NOT NULL THEN 'Não' END,
       CASE WHEN r.monitoramento IS NOT NULL THEN 'https://smgeo.invalid/resultado/' || r.monitoramento || '.pdf' END
  FROM (VALUES
          (90011, NULL, 180, NULL, 'SOL-900411', 6, 1, NULL, NULL, NULL, NULL),
          (90012, 171, 171, NULL, 'SOL-900412', 9, 2, 'MON-56012', 1, NULL, 'Apta à comercialização.'),
          (90013, 208, 208, NULL, 'SOL-900413', 8, 2, 'MON-56013', 2, 'Sobreposição parcial com área de reserva legal.',
           'Comercialização com ressalvas: reserva legal a regularizar.'),
          (90014, 216, 216, NULL, 'SOL-900414', 7, 2, 'MON-56014', 3, 'Área embargada pelo órgão ambiental.',
           'Bloqueada para comercialização.'),
          (90015, 241, 241, NULL, 'SOL-900415', 12, 3, NULL, NULL, 'CAR pendente de análise no órgão estadual.',
           'Dados insuficientes para o monitoramento.'),
          (90016, 241, 241, NULL, 'SOL-900416', 4, 2, 'MON-56016', 0, NULL, NULL),
          (90017, 160, 160, 1002, 'SOL-900417', 5, 2, 'MON-56017', 1, NULL, 'Apta à comercialização.'),
          (90018, 160, 160, NULL, 'SOL-900418', 2, 0, NULL, NULL, NULL, NULL)
       ) AS r(id, ordem, ordem_da_propriedade, propriedade, solicitacao, dias, situacao, monitoramento, resultado,
              mensagem, parecer)
  JOIN zorve_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = r.ordem_da_propriedade
ON CONFLICT DO NOTHING;

-- The answered requests' monitoring numbers are the orders' TAC numbers.
UPDATE zorve_pec.ordem_compra_gado o
   SET numero_monitoramento_tac = m.id_monitoramento
  FROM zorve_pec.ordem_compra_monitoramento m
 WHERE m.id_ordem_compra_monitoramento IN (90012, 90013, 90014, 90016)
   AND o.id_ordem_compra_gado = m.id_ordem_compra_gado
   AND o.numero_monitoramento_tac IS NULL;
UPDATE zorve_pec.ordem_compra_gado
   SET numero_monit_tac_receb = 'MON-56017'
 WHERE id_ordem_compra_gado = 160
   AND numero_monit_tac_receb IS NULL;
