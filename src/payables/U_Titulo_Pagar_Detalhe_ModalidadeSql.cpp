/*
 * Builds the SQL for reading, totalling and writing the payment modalities of a title, and for the
 * lists that go with them. One column list drives the main query, the insert and the update, so a
 * stored column is added or removed in one place. The main query takes eight of those columns from
 * a fallback chain but returns them under their stored names. Statements come back as lists of
 * text lines, with named parameters that the caller has to bind.
 */
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeSql.h"

namespace ModalidadeSql {

namespace {

// Splits a literal at its line breaks, one list entry for each SQL line; the text is read as
// UTF-8.
QStringList linhas(const char* sql) { return QString::fromUtf8(sql).split(u'\n'); }

// The supplier-account columns the query gives with their fallbacks instead of the stored value.
const QStringList& ComFallback() {
    // These names must be spelled as in Colunas, because Q_Titulo_Modalidade leaves out a plain
    // column by looking it up here. A fallback column missing from this list would be selected
    // twice.
    static const QStringList colunas = {
        QStringLiteral("CODIGO_BANCO_FORNECEDOR"),   QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
        QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
        QStringLiteral("DIGITO_CONTA_FORNECEDOR"),   QStringLiteral("TIPO_PESSOA_FAVORECIDO"),
        QStringLiteral("TIPO_CHAVE"),                QStringLiteral("CHAVE_PIX")};
    return colunas;
}

}  // namespace

const QStringList& Colunas() {
    // Built at the first call and then shared. The separators must be single blanks, since a
    // double one would yield an empty column name in the middle of the statements.
    static const QStringList colunas = QString::fromLatin1(
        "ID_TITULO_PAGAR_MODALIDADE SEQUENCIAL_TITULO_PAGAR DESCRICAO_MODALIDADE VALOR CODIGO_BANCO_MODALIDADE "
        "MODALIDADE_PAGAMENTO CODIGO_EMPRESA_LOCAL RAZAO_SOCIAL_FAVORECIDO TIPO_PESSOA_FAVORECIDO CNPJ_CPF_FAVORECIDO "
        "RAZAO_SOCIAL_PAGADOR TIPO_PESSOA_PAGADOR CNPJ_CPF_PAGADOR RAZAO_SOCIAL_SACADOR TIPO_PESSOA_SACADOR "
        "CNPJ_CPF_SACADOR CODIGO_BANCO_FORNECEDOR CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR "
        "CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR CODIGO_FILIAL TIPO_CONTA CODIGO_COMPENSACAO FINALIDADE_DOC "
        "FINALIDADE_TED COMP_TIPO_SERVICO INDICATIVO_FORMA_PAGAMENTO CAMPO_LIVRE TIPO_DOCUMENTO INSTRUCAO "
        "HORA_CONSULTA_SALDO ID_TIPO_CODBAR CODIGO_BARRA_BOLETO LINHA_DIGITAVEL_BOLETO CODIGO_BANCO MOEDA "
        "DIGITO_CODIGO_BARRA FATOR_VENCIMENTO VALOR_DOCUMENTO NOSSO_NUMERO CARTEIRA DATA_VENCIMENTO_BOLETO "
        "DATA_PAGAMENTO_BOLETO CODIGO_RASTREAMENTO RECONHECIMENTO_DIVIDA CODIGO_MOTIVO_ALEGACAO PAGAMENTO_FGTS "
        "TIPO_CONTRIBUINTE ID_CONTRIBUINTE NOME_CONTRIBUINTE CODIGO_RECEITA_TRIBUTO NUMERO_REFERENCIA_TRIBUTO "
        "CODIGO_DIVIDA_ATIVA INSCRICAO_ESTADUAL NUMERO_PARCELA_NOTIFICACAO EXERCICIO RENAVAM NOVO_RENAVAM "
        "UNIDADE_FEDERATIVA CODIGO_MUNICIPIO PLACA VALOR_RECEITA_BRUTA_ACUMULADA VALOR_OUTRAS_ENTIDADES "
        "VALOR_HONORARIO ID_FGTS NUMERO_LACRE_CONECT_SOCIAL DIGITO_LACRE_CONECT_SOCIAL ID_PARAMETRO_PAGAMENTO_INSS "
        "CODIGO_INDICE TIPO_CHAVE CHAVE_PIX PIX_QRCODE")
                                            .split(u' ');
    return colunas;
}

// A title without a supplier shows no modality. The supplier account falls back to the
// supplier's registry, then to the first active account of its entity.
QStringList Q_Titulo_Modalidade() {
    QStringList colunas;
    // Of the 73 columns, the eight with fallbacks are left out here and 65 go in with the M.
    // prefix.
    for (const QString& c : Colunas())
        if (!ComFallback().contains(c)) colunas << QStringLiteral("M.") + c;
    // The comma at the end joins this line to the computed columns that follow.
    QStringList sql = {QStringLiteral("SELECT /*PRG #4044*/ ") + colunas.join(QStringLiteral(", ")) + u','};
    // COALESCE takes the first value that is not null; the casts bring agency and account numbers
    // to text so that the three sources can be mixed. The LATERAL subquery returns at most one
    // account, and TOT has exactly one row because it sums without grouping, so neither join
    // multiplies the modalities. EXISTS counts an amount once however many items it has. The typed
    // line is cut into four blocks of 12 characters, starting at 1, 13, 25 and 37.
    sql << linhas(R"SQL(       COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, CCE.CODIGO_BANCO) CODIGO_BANCO_FORNECEDOR,
       COALESCE(M.CODIGO_AGENCIA_FORNECEDOR, CAST(F.CODIGO_AGENCIA AS VARCHAR(10)), CAST(CCE.AGENCIA AS VARCHAR(10))) CODIGO_AGENCIA_FORNECEDOR,
       COALESCE(M.DIGITO_AGENCIA_FORNECEDOR, F.DIGITO_AGENCIA, CCE.DIGITO_AGENCIA) DIGITO_AGENCIA_FORNECEDOR,
       COALESCE(M.CONTA_CORRENTE_FORNECEDOR, CAST(F.CONTA_CORRENTE_FORNECEDOR AS VARCHAR(20)), CAST(CCE.CONTA AS VARCHAR(20))) CONTA_CORRENTE_FORNECEDOR,
       COALESCE(M.DIGITO_CONTA_FORNECEDOR, F.DIGITO_CONTA_CORRENTE, CCE.DIGITO_CONTA) DIGITO_CONTA_FORNECEDOR,
       COALESCE(M.TIPO_PESSOA_FAVORECIDO, EN.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO,
       COALESCE(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE,
       COALESCE(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX,
       BC.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,
       PI.CODIGO_PARAMETRO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(PI.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,
       TOT.VALOR_TOTAL_LANCADO, TOT.VALOR_TOTAL_LIQUIDADO, TOT.VALOR_TOTAL_REJEITADO,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,
       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4
  FROM ZORVE_FIN.TITULO_PAGAR_MODALIDADE M
  JOIN ZORVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR
  JOIN ZORVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN ZORVE_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN LATERAL (SELECT CC.CODIGO_BANCO, CC.AGENCIA, CC.DIGITO_AGENCIA, CC.CONTA, CC.DIGITO_CONTA
                       FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE CC
                      WHERE CC.ID_ENTIDADE = F.ID_ENTIDADE AND CC.ATIVA = 1
                      ORDER BY CC.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1) CCE ON TRUE
  LEFT JOIN ZORVE_FIN.BANCO BC ON BC.CODIGO_BANCO = COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, CCE.CODIGO_BANCO)
  LEFT JOIN ZORVE_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE
  LEFT JOIN ZORVE_RH.PARAMETRO_PAGAMENTO_INSS PI ON PI.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS
 CROSS JOIN (SELECT COALESCE(SUM(M2.VALOR), 0) VALOR_TOTAL_LANCADO,
                    COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM ZORVE_FIN.ITEM_PAGAMENTO_ELETRONICO I
                                                    WHERE I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE
                                                      AND I.RETORNO = 'O') THEN M2.VALOR END), 0) VALOR_TOTAL_LIQUIDADO,
                    COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM ZORVE_FIN.ITEM_PAGAMENTO_ELETRONICO I
                                                    WHERE I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE
                                                      AND I.RETORNO = 'R') THEN M2.VALOR END), 0) VALOR_TOTAL_REJEITADO
               FROM ZORVE_FIN.TITULO_PAGAR_MODALIDADE M2
              WHERE M2.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) TOT
 WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
 ORDER BY M.ID_TITULO_PAGAR_MODALIDADE)SQL");
    return sql;
}

QStringList Q_Total_Modalidade() {
    // Rejected modalities are taken off the total. With amounts 100, 50 (rejected) and 30 (with a
    // payment), VALOR_TOTAL is 180 - 50 = 130 and VALOR_MODALIDADE_BAIXADA is 30. HAVING makes a
    // title without modalities return no row instead of a row of zeros.
    return linhas(R"SQL(SELECT /*PRG #4044*/
       COALESCE(SUM(M.VALOR), 0)
       - COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM ZORVE_FIN.ITEM_PAGAMENTO_ELETRONICO I
                                         WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE
                                           AND I.RETORNO = 'R') THEN M.VALOR END), 0) VALOR_TOTAL,
       COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM ZORVE_FIN.PAGAMENTO_TITULO P
                                       WHERE P.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE)
                         THEN M.VALOR END), 0) VALOR_MODALIDADE_BAIXADA
  FROM ZORVE_FIN.TITULO_PAGAR_MODALIDADE M
 WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
HAVING COUNT(*) > 0)SQL");
}

QStringList InsereModalidade() {
    QStringList valores;
    // Parameters carry the column's own name, in the same order as the column list, so names and
    // values cannot drift apart.
    for (const QString& c : Colunas()) valores << u':' + c;
    return {QStringLiteral("INSERT /*PRG #4044*/ INTO ZORVE_FIN.TITULO_PAGAR_MODALIDADE (") + Colunas().join(QStringLiteral(", ")) + u')',
            QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + u')'};
}

QStringList AlteraModalidade() {
    QStringList atribuicoes;
    // Sets the whole row, key included, so the caller must supply a value for every column and not
    // just for the changed ones.
    for (const QString& c : Colunas()) atribuicoes << c + QStringLiteral(" = :") + c;
    return {QStringLiteral("UPDATE /*PRG #4044*/ ZORVE_FIN.TITULO_PAGAR_MODALIDADE SET ") + atribuicoes.join(QStringLiteral(", ")),
            QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
}

// Finds the row by the key it had before editing, as AlteraModalidade does, through the OLD_
// parameter.
QStringList ExcluiModalidade() {
    return {QStringLiteral("DELETE /*PRG #4044*/ FROM ZORVE_FIN.TITULO_PAGAR_MODALIDADE"),
            QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
}

// Sorted by description; the three lists after this one have no order of their own, so their rows
// may come in any order.
QStringList Q_ModalidadePagFor() {
    return linhas(R"SQL(SELECT modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao
  FROM zorve_fin.v_descricao_modalidade_pagto
 WHERE codigo_banco = :codigo_banco
 ORDER BY descricao_modalidade)SQL");
}

QStringList Q_FinalidadeDocPagto() {
    return linhas(R"SQL(SELECT finalidade_doc, descricao_finalidade_doc, codigo_banco
  FROM zorve_fin.v_finalidade_doc_pagto
 WHERE codigo_banco = :codigo_banco)SQL");
}

QStringList Q_CompTipoServicoPagto() {
    return linhas(R"SQL(SELECT comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco
  FROM zorve_fin.v_comp_tipo_servico_pagto
 WHERE codigo_banco = :codigo_banco)SQL");
}

QStringList Q_FinalidadeTedPagto() {
    return linhas(R"SQL(SELECT finalidade_ted, descricao_finalidade_ted, codigo_banco
  FROM zorve_fin.v_finalidade_ted_pagto
 WHERE codigo_banco = :codigo_banco)SQL");
}

// The registry's cnpj is returned under the name cgc, and the person type is the constant 'J', the
// same code that EscolhasDe lists for "Jurídica".
QStringList Q_EmpresaLocal() {
    // Companies are legal persons; their CNPJ is the registry's cnpj.
    return linhas(R"SQL(SELECT cnpj cgc, razao_social, CAST('J' AS VARCHAR(1)) tipo_pessoa
  FROM zorve_fis.empresa
 WHERE codigo_empresa = :codigo_empresa)SQL");
}

}  // namespace ModalidadeSql
