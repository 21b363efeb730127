-- Cost lines of payable titles (ZORVE_MAT.PKG_NOTA_ENTRADA_CUSTO, ZORVE_GER.PKG_TABELA_RATEIO_ITEM,
-- ZORVE_FIN.PROCURA_CONTA_EMPENHO) and occurrences (ZORVE_FIN.PKG_OCORRENCIA_PAGAR and the rule
-- that applies an occurrence to its title).

-- Writes `p_valor` spread over the rows of `p_partes` (budget item, cost object, weight) as
-- the title's cost lines of origin `p_origem`, replacing the title's lines; the last line
-- takes what rounding to centavos left over.
CREATE OR REPLACE FUNCTION zorve_fin.reparte_custo_titulo_pagar(
  p_sequencial_titulo_pagar numeric, p_valor numeric, p_origem varchar, p_partes jsonb) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_total numeric;
  v_restante numeric := p_valor;
  v_linha numeric;
  v_n int := jsonb_array_length(p_partes);
  v_i int := 0;
  r record;
BEGIN
  SELECT sum(CAST(p ->> 'peso' AS numeric)) INTO v_total FROM jsonb_array_elements(p_partes) p;
  IF v_n = 0 OR coalesce(v_total, 0) = 0 THEN
    RAISE EXCEPTION 'Não há distribuição financeira para repartir o valor do título %.', p_sequencial_titulo_pagar;
  END IF;
  DELETE FROM zorve_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  FOR r IN SELECT CAST(p ->> 'empenho' AS numeric) empenho, CAST(p ->> 'objeto' AS numeric) objeto,
                  CAST(p ->> 'peso' AS numeric) peso
             FROM jsonb_array_elements(p_partes) WITH ORDINALITY AS x(p, n) ORDER BY n LOOP
    v_i := v_i + 1;
    v_linha := CASE WHEN v_i = v_n THEN v_restante ELSE round(p_valor * r.peso / v_total, 2) END;
    v_restante := v_restante - v_linha;
    INSERT INTO zorve_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                              codigo_objeto_custo, valor, origem)
    VALUES (nextval('zorve_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.empenho, r.objeto, v_linha, p_origem);
  END LOOP;
END
$$;

-- ZORVE_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR: the title's cost lines in
-- proportion to the invoice's distribution, for the title's stored value (in place of the
-- lines it had).
CREATE OR REPLACE FUNCTION zorve_mat.pkg_nota_entrada_custo_gera_custo_titulo_pagar(
  p_sequencial_nota_entrada numeric, p_sequencial_titulo_pagar numeric, p_data_vencimento timestamp) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
  v_partes jsonb;
BEGIN
  SELECT t.valor INTO v_valor FROM zorve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Título a pagar % não encontrado.', p_sequencial_titulo_pagar;
  END IF;
  SELECT coalesce(jsonb_agg(jsonb_build_object('empenho', c.codigo_empenho, 'objeto', c.codigo_objeto_custo,
                                               'peso', c.valor) ORDER BY c.id_nota_entrada_custo), '[]')
    INTO v_partes
    FROM zorve_mat.nota_entrada_custo c
   WHERE c.id_nota_entrada = p_sequencial_nota_entrada;
  -- An invoice without a distribution leaves the title's lines as they are.
  IF jsonb_array_length(v_partes) = 0 THEN
    RETURN;
  END IF;
  PERFORM zorve_fin.reparte_custo_titulo_pagar(p_sequencial_titulo_pagar, coalesce(v_valor, 0), 'M', v_partes);
END
$$;

-- ZORVE_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR: the title's cost lines by the
-- table's percentages of its stored value.
CREATE OR REPLACE FUNCTION zorve_ger.pkg_tabela_rateio_item_incluir_custo_titulo_pagar(
  p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_valor numeric;
  v_partes jsonb;
BEGIN
  SELECT t.valor INTO v_valor FROM zorve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  SELECT coalesce(jsonb_agg(jsonb_build_object('empenho', i.codigo_empenho, 'objeto', i.codigo_objeto_custo,
                                               'peso', i.percentual) ORDER BY i.id_tabela_rateio_item), '[]')
    INTO v_partes
    FROM zorve_ger.tabela_rateio_item i
   WHERE i.id_tabela_rateio = p_id_tabela_rateio;
  IF jsonb_array_length(v_partes) = 0 THEN
    RAISE EXCEPTION 'A tabela de rateio % não possui itens.', p_id_tabela_rateio;
  END IF;
  PERFORM zorve_fin.reparte_custo_titulo_pagar(p_sequencial_titulo_pagar, coalesce(v_valor, 0), NULL, v_partes);
END
$$;

-- ZORVE_FIN.PROCURA_CONTA_EMPENHO: the ledger account number of a budget item for a company
-- (its own account, or that of the company it is a branch of); Null when there is none.
CREATE OR REPLACE FUNCTION zorve_fin.procura_conta_empenho(
  p_codigo_empenho numeric, p_codigo_empresa numeric, p_codigo_objeto_custo numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT cc.conta
    FROM zorve_fis.conta_contabil cc
   WHERE cc.conta = p_codigo_empenho
     AND (cc.codigo_empresa = p_codigo_empresa
          OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM zorve_fis.filial f
                                    WHERE f.codigo_empresa_filial = p_codigo_empresa))
   ORDER BY (cc.codigo_empresa = p_codigo_empresa) DESC
   LIMIT 1
$$;

-- ZORVE_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO: 1 when the session's user may use the
-- occurrence kind (a kind granted to nobody is for everyone).
CREATE OR REPLACE FUNCTION zorve_fin.pkg_ocorrencia_pagar_permissao_usuario(p_id_ocorrencia_pagar numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM zorve_fin.ocorrencia_pagar_usuario u
                                WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar)
                OR EXISTS (SELECT 1 FROM zorve_fin.ocorrencia_pagar_usuario u
                            WHERE u.id_ocorrencia_pagar = p_id_ocorrencia_pagar AND u.usuario = upper(session_user))
              THEN 1 ELSE 0 END
$$;

-- An occurrence whose kind updates the title applies its complement to the title's column
-- that the kind names (tipo_modificacao: 'V' due date, 'N' number, 'B' bank number), keeping
-- the value it replaced; deleting it puts that value back. The rebate ('A') is the sum of the
-- rebate occurrences, which the title's save takes.
CREATE OR REPLACE FUNCTION zorve_fin.aplica_ocorrencia_titulo_pagar() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  o zorve_fin.ocorrencia_pagar%ROWTYPE;
  t zorve_fin.titulo_pagar%ROWTYPE;
  v_valor varchar;
BEGIN
  IF TG_OP = 'INSERT' THEN
    SELECT * INTO o FROM zorve_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = NEW.id_ocorrencia_pagar;
    IF o.atualiza_titulo IS DISTINCT FROM 1 OR o.tipo_modificacao IS NULL THEN
      RETURN NEW;
    END IF;
    SELECT * INTO t FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar FOR UPDATE;
    v_valor := NEW.complemento;
    CASE o.tipo_modificacao
      WHEN 'V' THEN
        NEW.valor_anterior := to_char(t.data_vencimento, 'DD/MM/YYYY');
        UPDATE zorve_fin.titulo_pagar SET data_vencimento = to_timestamp(replace(v_valor, '/', ''), 'DDMMYYYY')
         WHERE sequencial_titulo_pagar = t.sequencial_titulo_pagar;
      WHEN 'N' THEN
        NEW.valor_anterior := t.numero_titulo;
        UPDATE zorve_fin.titulo_pagar SET numero_titulo = v_valor WHERE sequencial_titulo_pagar = t.sequencial_titulo_pagar;
      WHEN 'B' THEN
        NEW.valor_anterior := t.numero_titulo_banco;
        UPDATE zorve_fin.titulo_pagar SET numero_titulo_banco = v_valor
         WHERE sequencial_titulo_pagar = t.sequencial_titulo_pagar;
      ELSE
        NULL;
    END CASE;
    RETURN NEW;
  END IF;
  SELECT * INTO o FROM zorve_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = OLD.id_ocorrencia_pagar;
  IF o.atualiza_titulo IS DISTINCT FROM 1 OR o.tipo_modificacao IS NULL THEN
    RETURN OLD;
  END IF;
  CASE o.tipo_modificacao
    WHEN 'V' THEN
      UPDATE zorve_fin.titulo_pagar SET data_vencimento = to_timestamp(replace(OLD.valor_anterior, '/', ''), 'DDMMYYYY')
       WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
    WHEN 'N' THEN
      UPDATE zorve_fin.titulo_pagar SET numero_titulo = OLD.valor_anterior
       WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
    WHEN 'B' THEN
      UPDATE zorve_fin.titulo_pagar SET numero_titulo_banco = OLD.valor_anterior
       WHERE sequencial_titulo_pagar = OLD.sequencial_titulo_pagar;
    ELSE
      NULL;
  END CASE;
  RETURN OLD;
END
$$;
DROP TRIGGER IF EXISTS historico_ocorrencia_aplica ON zorve_fin.historico_ocorrencia;
CREATE TRIGGER historico_ocorrencia_aplica
  BEFORE INSERT OR DELETE ON zorve_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION zorve_fin.aplica_ocorrencia_titulo_pagar();
