-- Demo cattle purchase: the plant of company 1 with two slaughter lines, its buyers and
-- advisors, forty producers with their properties, and purchase orders in every state on
-- the four weeks around today, so the order planner opens full.

INSERT INTO zorve_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge)
VALUES (9001, 5002704, 'Campo Grande', 'MS', 5002704),
       (9002, 5003702, 'Dourados', 'MS', 5003702),
       (9003, 5003306, 'Coxim', 'MS', 5003306),
       (9004, 5002902, 'Cassilândia', 'MS', 5002902),
       (9005, 5006606, 'Ponta Porã', 'MS', 5006606),
       (9006, 5105259, 'Lucas do Rio Verde', 'MT', 5105259),
       (9007, 5107602, 'Rondonópolis', 'MT', 5107602),
       (9008, 5218805, 'Rio Verde', 'GO', 5218805),
       (9009, 5208707, 'Goiânia', 'GO', 5208707),
       (9010, 1702109, 'Araguaína', 'TO', 1702109)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.cep (cep, logradouro, codigo_cidade, bairro)
SELECT lpad(CAST(c.codigo AS text), 5, '0') || '-900', 'ZONA RURAL', c.codigo, 'ZONA RURAL'
  FROM zorve_fin.cidade c
 WHERE c.codigo IN (5002704, 5003702, 5003306, 5002902, 5006606, 5105259, 5107602, 5218805, 5208707, 1702109)
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
VALUES (1, 1, 'ABATE BOVINOS - LINHA 1', 1, 'M'),
       (2, 1, 'ABATE BOVINOS - LINHA 2', 1, 'M'),
       (3, 2, 'ABATE BOVINOS ARAGUAÍNA', 1, 'M'),
       (4, 1, 'DESOSSA', 1, 'D')
ON CONFLICT DO NOTHING;

-- Every login of the application role works for both companies and approves company 1.
INSERT INTO zorve.usuario_empresa (usuario, codigo_empresa)
SELECT upper(r.rolname), e.codigo_empresa
  FROM pg_roles r
  JOIN pg_auth_members m ON m.member = r.oid
  JOIN pg_roles g ON g.oid = m.roleid AND g.rolname = 'zorve_user'
 CROSS JOIN zorve_fis.empresa e
 WHERE r.rolcanlogin
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.permissao_aprovacao (codigo_empresa, usuario)
SELECT 1, upper(r.rolname)
  FROM pg_roles r
  JOIN pg_auth_members m ON m.member = r.oid
  JOIN pg_roles g ON g.oid = m.roleid AND g.rolname = 'zorve_user'
 WHERE r.rolcanlogin
ON CONFLICT DO NOTHING;

INSERT INTO zorve_fin.indice (codigo_indice, descricao, simbolo)
VALUES (1, 'REAL', 'R$'), (2, 'DÓLAR AMERICANO', 'US$')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_rh.funcionario (codigo_funcionario, nome, codigo_empresa)
VALUES (501, 'ROBERTO ALVES PEREIRA', 1), (502, 'LUCIANA FERREIRA DIAS', 1),
       (503, 'MARCOS VINÍCIUS ROCHA', 1), (504, 'ANDRÉ LUIZ BARBOSA', 2)
ON CONFLICT DO NOTHING;

INSERT INTO zorve_ven.transportadora (sequencial_transportadora, razao_social, cnpj)
VALUES (1, 'TRANSBOI TRANSPORTES DE ANIMAIS LTDA', '34.567.890/0001-12'),
       (2, 'RODOGADO LOGÍSTICA RURAL LTDA', '45.678.901/0001-23'),
       (3, 'EXPRESSO PANTANAL CARGAS VIVAS LTDA', '56.789.012/0001-34')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.destino_abate (id_destino_abate, sigla, descricao, exige_conferencia_assinatura)
VALUES (1, 'MI', 'MERCADO INTERNO', 0),
       (2, 'UE', 'EXPORTAÇÃO UNIÃO EUROPÉIA', 1),
       (3, 'CHN', 'EXPORTAÇÃO CHINA', 0)
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.especie_gado (id_especie_gado, descricao, sexo)
VALUES (1, 'BOI', 'M'), (2, 'VACA', 'F'), (3, 'NOVILHA', 'F'), (4, 'TOURO', 'M')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.parametros (codigo_empresa, dias_limite_abate, habilitado_ue, utiliza_validade_oc,
                                  aprovacao_ordem_compra, ativa_alcada_compra, fechamento_escala_abate)
VALUES (1, 30, 0, 0, 1, 0, 1), (2, 30, 0, 0, 1, 0, 0)
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra, valida_cadast_ambiental_rural,
                                                   informar_comprador_oc, utiliza_fechamento_previsao, validar_cota_oc)
VALUES (1, 'A', 1, 1, 1, 0), (2, 'A', 0, 0, 0, 0)
ON CONFLICT DO NOTHING;

-- Advisors (entities 201-206) and producers (entities 101-140) with their properties.
INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, razao_social, tipo_pessoa, cidade, uf, ativa)
SELECT 200 + n, 3000 + n, a.nome, a.nome, 'F', 'Campo Grande', 'MS', 1
  FROM unnest(ARRAY['CARLOS EDUARDO NUNES', 'FERNANDO AUGUSTO MACHADO', 'RENATA CRISTINA BORGES',
                    'JOSÉ ANTÔNIO CAVALCANTI', 'PAULO SÉRGIO TEIXEIRA', 'GUSTAVO HENRIQUE MOREIRA'])
       WITH ORDINALITY AS a(nome, n)
ON CONFLICT DO NOTHING;

DO $$
DECLARE
  nomes text[] := ARRAY['ANTÔNIO', 'FRANCISCO', 'SEBASTIÃO', 'JOAQUIM', 'MANOEL', 'BENEDITO', 'OSVALDO',
                        'LOURDES', 'TEREZINHA', 'VALDIR', 'GERALDO', 'NEUSA', 'ARLINDO', 'IVONE'];
  sobrenomes text[] := ARRAY['RIBEIRO DA SILVA', 'DE OLIVEIRA CAMPOS', 'PEREIRA GUIMARÃES', 'FONSECA',
                             'DE ALMEIDA PRADO', 'CARVALHO', 'MARTINS JUNQUEIRA', 'AZEVEDO', 'QUEIROZ',
                             'VILELA DE ANDRADE', 'TORRES', 'BITTENCOURT'];
  fazendas text[] := ARRAY['SANTA MARIA', 'BOA ESPERANÇA', 'SÃO JOSÉ', 'TRÊS IRMÃOS', 'RECANTO VERDE',
                           'PORTEIRA VELHA', 'ÁGUA LIMPA', 'SANTA RITA', 'BELA VISTA', 'CACHOEIRINHA',
                           'SÃO BENEDITO', 'PONTE ALTA', 'MORRO AZUL'];
  cidades numeric[] := ARRAY[5002704, 5003702, 5003306, 5002902, 5006606, 5105259, 5107602, 5218805, 5208707, 5002704];
  juridica boolean;
  v_nome text;
  v_uf text;
  n int;
BEGIN
  FOR n IN 1..40 LOOP
    juridica := n % 7 = 0;
    v_nome := CASE WHEN juridica
                   THEN 'AGROPECUÁRIA ' || fazendas[1 + n % 13] || ' LTDA'
                   ELSE nomes[1 + n % 14] || ' ' || sobrenomes[1 + (n * 5) % 12] END;
    INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, razao_social, tipo_pessoa, cidade, uf, ativa)
    VALUES (100 + n, 2000 + n, v_nome, v_nome, CASE WHEN juridica THEN 'J' ELSE 'F' END, NULL, 'MS', 1)
    ON CONFLICT DO NOTHING;
    INSERT INTO zorve_pec.pecuarista (id_pecuarista, tipo_entidade, cpf_cnpj, rg_inscricao, uf, previdencia_contribuicao)
    VALUES (100 + n, CASE WHEN juridica THEN 'J' ELSE 'F' END,
            CASE WHEN juridica THEN lpad(CAST(60000000000100 + n * 1013 AS text), 14, '0')
                 ELSE lpad(CAST(10000000000 + CAST(n AS bigint) * 98765431 AS text), 11, '0') END,
            CAST(283000000 + n * 17 AS text), 'MS',
            CASE n % 3 WHEN 0 THEN 'I' WHEN 1 THEN 'S' END)
    ON CONFLICT DO NOTHING;
    -- one property each, a second one for every third producer; the rural registry (CAR)
    -- number starts with the property's state
    SELECT uf INTO v_uf FROM zorve_fin.cidade WHERE codigo = cidades[1 + n % 10];
    INSERT INTO zorve_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep, numero_car, latitude, longitude)
    VALUES (1000 + n, 100 + n, 'FAZENDA ' || fazendas[1 + (n * 3) % 13],
            lpad(CAST(cidades[1 + n % 10] AS text), 5, '0') || '-900',
            v_uf || '-' || lpad(CAST(5000000 + n * 3571 AS text), 7, '0') || '-' || upper(md5(CAST(n AS text))),
            -20.4 - (n % 9) * 0.37, -54.6 + (n % 7) * 0.41)
    ON CONFLICT DO NOTHING;
    IF n % 3 = 0 THEN
      SELECT uf INTO v_uf FROM zorve_fin.cidade WHERE codigo = cidades[1 + (n + 4) % 10];
      INSERT INTO zorve_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep, numero_car, latitude, longitude)
      VALUES (1100 + n, 100 + n, 'SÍTIO ' || fazendas[1 + (n * 7) % 13],
              lpad(CAST(cidades[1 + (n + 4) % 10] AS text), 5, '0') || '-900',
              v_uf || '-' || lpad(CAST(6000000 + n * 2087 AS text), 7, '0') || '-' || upper(md5(CAST(-n AS text))),
              -19.9 - (n % 5) * 0.29, -53.8 + (n % 4) * 0.33)
      ON CONFLICT DO NOTHING;
    END IF;
  END LOOP;
  INSERT INTO zorve_pec.propriedade_rural_distanc (id_propriedade_rural, codigo_empresa, distancia_terra, distancia_asfalto)
  SELECT pr.id_propriedade_rural, 1, 5 + (pr.id_propriedade_rural % 23) * 3.5, 40 + (pr.id_propriedade_rural % 17) * 21
    FROM zorve_pec.propriedade_rural pr
   WHERE pr.id_propriedade_rural BETWEEN 1001 AND 1140
  ON CONFLICT DO NOTHING;
END
$$;

-- A blocked property: orders for it are refused.
INSERT INTO zorve_pec.historico_bloqueio_propriedade (id_historico_bloqueio, id_propriedade_rural, data, tipo, situacao_aprovacao, motivo)
VALUES (1, 1040, CAST(current_date AS timestamp(0)) - interval '60 days', 'B', NULL, 'Embargo ambiental (IBAMA)')
ON CONFLICT DO NOTHING;

INSERT INTO zorve_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao, situacao, encerrada,
                                        vigencia_inicial, vigencia_final)
VALUES (1, 1, 'TABELA BOI GORDO - VIGENTE', 'A', 0, CAST(current_date AS timestamp(0)) - interval '90 days',
        CAST(current_date AS timestamp(0)) + interval '90 days')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.preco_originacao_item (id_preco_originacao_item, id_preco_originacao, id_especie_gado, valor_base, valor_margem_negociacao)
VALUES (1, 1, 1, 310.00, 5.00), (2, 1, 2, 285.00, 5.00), (3, 1, 3, 295.00, 5.00), (4, 1, 4, 270.00, 5.00)
ON CONFLICT DO NOTHING;

-- The orders, entered by the seed user IMPLANTACAO. Run again on a later day, the seed orders
-- move with the calendar so that the four weeks around today stay full.
DO $$
DECLARE
  v_hoje timestamp(0) := CAST(current_date AS timestamp(0));
  v_ancora timestamp(0);
  v_desvio interval;
  v_id numeric := 0;
  v_dia int;
  v_linha int;
  v_k int;
  v_qtd int;
  v_sit text;
  v_prod int;
  v_cab int;
  v_abate timestamp(0);
BEGIN
  SELECT min(data_abate) + interval '14 days' INTO v_ancora
    FROM zorve_pec.ordem_compra_gado WHERE usuario = 'IMPLANTACAO';
  IF v_ancora IS NOT NULL THEN
    v_desvio := v_hoje - v_ancora;
    IF v_desvio <> interval '0' THEN
      UPDATE zorve_pec.ordem_compra_gado
         SET data_compra = data_compra + v_desvio, data_emissao = data_emissao + v_desvio,
             data_embarque = data_embarque + v_desvio, data_abate = data_abate + v_desvio,
             data_fechamento = data_fechamento + v_desvio, data_aprovacao = data_aprovacao + v_desvio
       WHERE usuario = 'IMPLANTACAO';
      UPDATE zorve_pec.escala_ordem_compra_previsao SET data_abate = data_abate + v_desvio
       WHERE usuario = 'IMPLANTACAO';
    END IF;
    RETURN;
  END IF;

  FOR v_dia IN -14..14 LOOP
    v_abate := v_hoje + make_interval(days => v_dia);
    FOR v_linha IN 1..2 LOOP
      v_qtd := 3 + abs(v_dia * 7 + v_linha * 3) % 5;
      FOR v_k IN 1..v_qtd LOOP
        v_id := v_id + 1;
        v_sit := CASE
                   WHEN v_k = 5 AND v_dia % 3 = 0 THEN 'CA'
                   WHEN v_dia < -3 THEN (ARRAY['RE', 'AC', 'RE', 'AC', 'RE', 'RE', 'AP'])[v_k]
                   WHEN v_dia <= 0 THEN (ARRAY['AP', 'RE', 'AP', 'FE', 'AP', 'RE', 'AP'])[v_k]
                   WHEN v_dia <= 6 THEN (ARRAY['AP', 'FE', 'PE', 'AP', 'FE', 'PE', 'AP'])[v_k]
                   ELSE (ARRAY['PE', 'FE', 'PE', 'PE', 'AP', 'PE', 'FE'])[v_k]
                 END;
        v_prod := 1 + (v_id * 7) % 40;
        v_cab := 18 + (v_id * 37) % 103;
        INSERT INTO zorve_pec.ordem_compra_gado (
          id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao, data_compra, data_emissao,
          data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural,
          codigo_funcionario, usuario, valor_total, quantidade_caminhao, pesar_balanca, peso_morto, funrural_livre,
          aliquota_icms, reducao_icms, valor_icms, aliquota_funrural, valor_funrural, usuario_fechamento,
          data_fechamento, data_aprovacao, usuario_aprovacao, km_frete, valor_total_frete, total_pauta, cabeca,
          compra_transferencia, codigo_indice, tipo_frete, sequencial_transportadora, tipo_abate,
          participa_programa_bonus, desconsidera_despesa_acessoria, rastreado, id_destino_abate,
          prioridade_solicitacao, id_preco_originacao, negociacao_mercado_futuro, situacao_negociacao_m_futuro,
          resposta_negociacao_m_futuro, imprimir_etiqueta_couro, dias_prazo_negociado, observacao)
        VALUES (
          v_id, 1, v_linha, v_sit, v_abate - interval '6 days', v_abate - interval '6 days',
          v_abate - interval '1 day', v_abate,
          CASE WHEN v_id % 5 = 0 THEN NULL ELSE 200 + 1 + v_id % 6 END, 100 + v_prod,
          CASE WHEN v_prod % 3 = 0 AND v_id % 2 = 0 THEN 1100 + v_prod ELSE 1000 + v_prod END,
          501 + v_id % 3, 'IMPLANTACAO', 0, 1 + v_cab / 40, 1, 1, 0,
          0, 0, 1, 1.5, 0, CASE WHEN v_sit <> 'PE' THEN 'IMPLANTACAO' END,
          CASE WHEN v_sit <> 'PE' THEN v_abate - interval '5 days' END,
          CASE WHEN v_sit IN ('AP', 'RE', 'AC') THEN v_abate - interval '4 days' END,
          CASE WHEN v_sit IN ('AP', 'RE', 'AC') THEN 'IMPLANTACAO' END,
          40 + v_id % 300, 0, 0, v_cab,
          0, 1, CASE WHEN v_id % 4 = 0 THEN 'F' ELSE 'C' END, 1 + v_id % 3, 'P',
          0, 0, CASE WHEN v_id % 6 = 0 THEN 1 ELSE 0 END, 1 + v_id % 3,
          0, 1, CASE WHEN v_id % 9 = 0 THEN 1 ELSE 0 END,
          CASE WHEN v_id % 9 = 0 THEN (ARRAY['A', 'R', 'P'])[1 + (v_id / 9) % 3] END,
          CASE WHEN v_id % 9 = 0 AND (v_id / 9) % 3 < 2 THEN v_abate - interval '5 days' + interval '10 hours 30 minutes' END,
          0, 30, NULL);
        INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba)
        VALUES (v_id, 1 + v_id % 3, v_cab - v_cab / 3, 17.5 + (v_id % 7) * 0.5, 305 + v_id % 11);
        -- a second species: cows, or heifers beside an order of cows
        IF v_cab / 3 > 0 THEN
          INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio, valor_arroba)
          VALUES (v_id, CASE WHEN 1 + v_id % 3 = 2 THEN 3 ELSE 2 END, v_cab / 3, 13.0 + (v_id % 5) * 0.5, 282 + v_id % 7);
        END IF;
        IF v_id % 4 <> 3 THEN
          INSERT INTO zorve_pec.ordem_compra_monitoramento (id_ordem_compra_gado, data, status)
          VALUES (v_id, v_abate - interval '5 days',
                  CASE WHEN v_id % 13 = 0 THEN 'Bloqueado' WHEN v_id % 4 = 1 THEN 'Em Análise' ELSE 'Liberado' END);
        END IF;
        IF v_sit IN ('RE', 'AC') THEN
          INSERT INTO zorve_pec.pesagem_gado (id_ordem_compra_gado, data, peso_bruto, peso_tara)
          SELECT v_id, v_abate - interval '1 day', 38000 + v_id % 900, 15500
            FROM generate_series(1, 1 + v_cab / 40);
        END IF;
      END LOOP;
    END LOOP;
  END LOOP;

  UPDATE zorve_pec.ordem_compra_gado oc
     SET valor_total = i.valor
    FROM (SELECT id_ordem_compra_gado, round(sum(peso_medio * valor_arroba * quantidade), 2) AS valor
            FROM zorve_pec.item_ordem_compra_gado GROUP BY id_ordem_compra_gado) i
   WHERE i.id_ordem_compra_gado = oc.id_ordem_compra_gado
     AND oc.usuario = 'IMPLANTACAO';

  -- The forecast of line 1 is closed for the two days before today.
  INSERT INTO zorve_pec.escala_ordem_compra_previsao (id_linha_producao, data_abate, situacao, usuario, data_situacao)
  VALUES (1, v_hoje - interval '2 days', 'F', 'IMPLANTACAO', v_hoje - interval '3 days'),
         (1, v_hoje - interval '1 day', 'F', 'IMPLANTACAO', v_hoje - interval '2 days')
  ON CONFLICT DO NOTHING;

  PERFORM setval('zorve_pec.sq_ordem_compra_gado',
                 greatest(CAST(v_id AS bigint), (SELECT last_value FROM zorve_pec.sq_ordem_compra_gado)));
END
$$;
