/*
 * Builds the SQL text of the receipt queries as lists of lines; nothing is run here, and the
 * caller binds the named parameters. Fragments shared at the top (date and amount formatting,
 * title selection, payment lines) are pasted into the statements, so one change there reaches
 * every query using them. The recibo statement turns the selected titles into one row per payee
 * and settlement status. That row's payee type, payee code, status and date are the keys that
 * historicoPagamento, formaPagamento and pagamento take as parameters, so they depend on its
 * result. The layout A and last payment statements work title by title and need none of those
 * keys.
 */
#include "payables/U_Titulo_Pagar_DataPagamentoSql.h"

namespace {

// A date written the Portuguese way: "19 de dezembro de 2026".
QString porExtenso(const QString& data) {
    // The argument is an SQL expression, not a value, and it replaces all three %1 marks. The
    // month names come from the array so that the text does not depend on the server's language;
    // SQL arrays count from 1 here, so month 12 picks 'dezembro' without an offset. FMDD drops the
    // leading zero: 5 March 2026 gives "5 de março de 2026". A null date does not give null,
    // because concat skips null parts and keeps the " de " pieces.
    return QStringLiteral(
               "concat(to_char(%1, 'FMDD'), ' de ', (ARRAY['janeiro', 'fevereiro', 'março', 'abril', 'maio', 'junho', 'julho',"
               " 'agosto', 'setembro', 'outubro', 'novembro', 'dezembro'])[CAST(EXTRACT(MONTH FROM %1) AS INTEGER)],"
               " ' de ', to_char(%1, 'YYYY'))")
        .arg(data);
}

// An amount with thousands dots and decimal comma, whatever the server's locale.
QString valorFormatado(const QString& valor) {
    // The comma and point in the pattern are fixed characters, and translate swaps them in a
    // single pass: 1234.5 becomes "1,234.50" and then "1.234,50". Two successive replaces would
    // turn both into the same sign. The 0 before the point keeps 0.5 as "0,50". The pattern holds
    // eight integer digits; a larger amount comes out as # signs.
    return QStringLiteral("translate(to_char(%1, 'FM99,999,990.00'), ',.', '.,')").arg(valor);
}

// A CNPJ (person kind "J") or CPF formatted from its digits.
QString documentoFormatado(const QString& tipo, const QString& documento) {
    // The order of the cases matters: a text with no digits at all is returned as it stands before
    // either formatting function is tried. Any person kind other than "J", null included, takes
    // the CPF path. Both arguments are SQL expressions, so a constant kind must carry its own
    // quotes, as in 'J'.
    return QStringLiteral("CASE WHEN regexp_replace(%2, '[^0-9]', '', 'g') = '' THEN %2 WHEN %1 = 'J'"
                          " THEN ZORVE.FORMATA_CNPJ(regexp_replace(%2, '[^0-9]', '', 'g'))"
                          " ELSE ZORVE.FORMATA_CPF(regexp_replace(%2, '[^0-9]', '', 'g')) END")
        .arg(tipo, documento);
}

// The selected titles of the payee in :TIPO_FAVORECIDO/:CODIGO_FAVORECIDO and settlement
// status :BAIXA_LIQUIDADA, as the receipt of date :DATA counts them.
const QString kTitulosDoFavorecido = QStringLiteral(
    "ZORVE_FIN.PKG_TITULO_PAGAR_TITULOS_RECIBO(CAST(:TIPO_FAVORECIDO AS VARCHAR), CAST(:CODIGO_FAVORECIDO AS NUMERIC),"
    " CAST(:BAIXA_LIQUIDADA AS NUMERIC), CAST(:DATA AS TIMESTAMP(0)))");

// The payment lines of the payee's titles: payments through bank movements, invoice payments,
// both sides of each reversal (the reversal taking back) and the occurrences that change the
// title's rebate with a number.
QStringList formasDePagamento() {
    // The text starts with WITH, so it has to be placed whole inside a FROM ( ). The first SELECT
    // names the columns TIPO, DOCUMENTO, DATA, VALOR and ID; the other branches match them by
    // position only. A reversal of 100 gives +100 on the reversed movement's date and -100 on the
    // reversal's own date, so the pair adds up to zero. The pattern on COMPLEMENTO protects the
    // cast: "12,50" is read as 12.50, while "1.234,50" does not match and its line is left out.
    // The left joins keep an amount whose settlement type or movement is not found.
    return {
        QStringLiteral("WITH T AS (SELECT * FROM ") + kTitulosDoFavorecido + QStringLiteral(")"),
        QStringLiteral("SELECT TB.DESCRICAO TIPO, concat('(', M.ESPECIE, ') ', M.NUMERO_DOCUMENTO) DOCUMENTO, P.DATA_PAGAMENTO DATA,"
                       " COALESCE(P.VALOR_LIQUIDO, P.VALOR_PAGO) VALOR, P.ID_PAGAMENTO_TITULO ID"),
        QStringLiteral("  FROM ZORVE_FIN.PAGAMENTO_TITULO P JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ZORVE_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA"),
        QStringLiteral("  LEFT JOIN ZORVE_FIN.MOVIMENTO_BANCARIO M ON M.ID_MOVIMENTO_BANCARIO = P.ID_MOVIMENTO_BANCARIO"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT TB.DESCRICAO, concat('(', E.CODIGO_ESPECIE, ') ', T.NUMERO_TITULO), F.DATA_PAGAMENTO, F.VALOR_LIQUIDO,"
                       " F.ID_PAGAMENTO_FATURA"),
        QStringLiteral("  FROM ZORVE_FIN.PAGAMENTO_FATURA F JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ZORVE_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA"),
        QStringLiteral("  LEFT JOIN ZORVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT TB.DESCRICAO, concat('(', M.ESPECIE, ') ', M.NUMERO_DOCUMENTO), M.DATA, EPT.VALOR_LIQUIDO, EP.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("  FROM ZORVE_FIN.ESTORNO_PAGAMENTO_TITULO EPT JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN ZORVE_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("  JOIN ZORVE_FIN.MOVIMENTO_BANCARIO M ON M.ID_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO"),
        QStringLiteral("  LEFT JOIN ZORVE_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = EPT.CODIGO_TIPO_BAIXA"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT TB.DESCRICAO, concat('(', M.ESPECIE, ') ', M.NUMERO_DOCUMENTO), EP.DATA, -EPT.VALOR_LIQUIDO, EP.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("  FROM ZORVE_FIN.ESTORNO_PAGAMENTO_TITULO EPT JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN ZORVE_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("  JOIN ZORVE_FIN.MOVIMENTO_BANCARIO M ON M.ID_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO"),
        QStringLiteral("  LEFT JOIN ZORVE_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = EPT.CODIGO_TIPO_BAIXA"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT O.DESCRICAO, '(OCOR.)', H.DATA, CAST(replace(H.COMPLEMENTO, ',', '.') AS NUMERIC), H.ID_HISTORICO_OCORRENCIA"),
        QStringLiteral("  FROM ZORVE_FIN.HISTORICO_OCORRENCIA H JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN ZORVE_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
        QStringLiteral(" WHERE O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1 AND O.CAMPO_MODIFICACAO = 'A'"),
        QStringLiteral("   AND H.COMPLEMENTO ~ '^-?[0-9]+([.,][0-9]+)?$'"),
    };
}

// The values a title adds and takes off on the server's today, from the view row V.
const QString kAcrescimos = QStringLiteral(
    "CASE WHEN CAST(ZORVE.SYSDATE() AS DATE) > CAST(V.DATA_VENCIMENTO_ORIGINAL AS DATE) THEN COALESCE(V.MULTA, 0) ELSE 0 END"
    " + CASE WHEN CAST(ZORVE.SYSDATE() AS DATE) > CAST(V.DATA_VENCIMENTO_ORIGINAL AS DATE)"
    "   THEN (CAST(ZORVE.SYSDATE() AS DATE) - CAST(V.DATA_VENCIMENTO_ORIGINAL AS DATE)) * COALESCE(V.MORA_DIARIA, 0) ELSE 0 END"
    " + COALESCE(V.VALOR_JUROS, 0)");
// Early payment earns the daily discount on the original due date: 10 days ahead at 1.50 a day
// takes off 15.00. The test is strict, as is the one for daily interest in kAcrescimos, so on the
// due day neither applies. ABATIMENTO is taken once, whatever the date. Missing rates count as 0
// and a missing due date adds nothing, which keeps one incomplete title from making its whole
// expression null and dropping out of the SUM in recibo.
const QString kDescontos = QStringLiteral(
    "CASE WHEN V.VALOR = ZORVE_FIN.VALOR_LIQUIDO_PAGAR(V.SEQUENCIAL_TITULO_PAGAR) THEN 0"
    "   ELSE GREATEST(CAST(COALESCE(V.DATA_BAIXA, ZORVE.SYSDATE()) AS DATE) - CAST(V.DATA_VENCIMENTO AS DATE), 0)"
    "        * COALESCE(V.DESCONTO, 0) END"
    " + COALESCE(V.ABATIMENTO, 0)"
    " + CASE WHEN CAST(ZORVE.SYSDATE() AS DATE) < CAST(V.DATA_VENCIMENTO_ORIGINAL AS DATE)"
    "   THEN (CAST(V.DATA_VENCIMENTO_ORIGINAL AS DATE) - CAST(ZORVE.SYSDATE() AS DATE)) * COALESCE(V.DESCONTO_DIARIO, 0) ELSE 0 END");

// The selected titles of the companies the user may see.
const QString kSelecionados = QStringLiteral(
    " WHERE V.SEQUENCIAL_TITULO_PAGAR IN (SELECT CI.NUMERO FROM ZORVE.CLAUSULA_IN CI WHERE CI.CHAVE = 0)"
    "   AND V.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM ZORVE.EMPRESAS_PERMITIDAS EP)");

}  // namespace

namespace ReciboSql {

// The quoted names "Filial" and "Endereço" keep their capitals and accent, so a reader must ask
// for them exactly so. concat_ws skips null parts: a company without a number shows its street
// with no trailing comma. The telephone is delivered under the name FAX. CGC holds the stored
// document and CGC_FORMATADO the printable one.
QStringList empresaReport() {
    return {QStringLiteral("SELECT /*PRG #4043*/ E.RAZAO_SOCIAL, E.UF, concat_ws(', ', E.ENDERECO, E.NUMERO) \"Filial\","),
            QStringLiteral("       concat_ws('-', E.CIDADE, E.CEP) \"Endereço\", E.CIDADE, concat_ws(' - ', E.CIDADE, E.UF) CIDADE_UF,"),
            QStringLiteral("       E.TELEFONE FAX, E.CNPJ CGC, ") + documentoFormatado(QStringLiteral("'J'"), QStringLiteral("E.CNPJ")) +
                QStringLiteral(" CGC_FORMATADO,"),
            QStringLiteral("       E.INSCRICAO_ESTADUAL, ZORVE.FORMATA_RG_INSCRICAO(regexp_replace(E.INSCRICAO_ESTADUAL, '[^0-9]', '', 'g'))"
                           " INSCRICAO_ESTADUAL_FORMATADO"),
            QStringLiteral("  FROM ZORVE_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
}

// Reads the same company row as empresaReport under other names: ENDERECO here is street and
// number, while "Endereço" there is city and postal code. CGC and INSCRICAO_ESTADUAL come as
// stored, without formatting.
QStringList firma() {
    return {QStringLiteral("SELECT /*PRG #4043*/ E.RAZAO_SOCIAL, concat_ws(', ', E.ENDERECO, E.NUMERO) ENDERECO, E.CIDADE,"),
            QStringLiteral("       concat_ws(' - ', E.CIDADE, E.UF) CIDADE_UF, E.TELEFONE, E.CNPJ CGC, E.INSCRICAO_ESTADUAL"),
            QStringLiteral("  FROM ZORVE_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
}

// The inner query groups by payee type, payee code, settled or not, and date. A payee with two
// settled titles and one open title therefore gives two rows, with CHAVE_RECIBO ending in -0 for
// the open one and -1 for the settled ones, the open one first. Columns outside those keys need an
// aggregate, so names and addresses go through MAX and the company code through MIN; when a
// payee's titles belong to several companies, the row carries just one code.
QStringList recibo() {
    // Argument list of the four concatenating functions, in the order type, code, status, date,
    // the same order as in kTitulosDoFavorecido. It refers to the grouped rows R, so the functions
    // are called in the outer query, per receipt rather than per title.
    const QString chave = QStringLiteral("R.TIPO_FAVORECIDO, R.CODIGO_FAVORECIDO, R.BAIXA_LIQUIDADA, R.DATA_RECIBO");
    // A null :data means the server's today, and the resulting date is part of each row, ready for
    // the dependent queries. With LAYOUT_C or LAYOUT_D configured, a title enters only if it has a
    // payment in PAGAMENTO_TITULO on that day; with other layouts all selected titles enter. The
    // COALESCE to ' ' is needed because NOT IN on a null is not true, so an empty configuration
    // would otherwise impose the day filter. The parentheses around the OR keep it from bypassing
    // the selection and the permitted companies.
    return {
        QStringLiteral("SELECT /*PRG #4043*/ R.*, concat(R.TIPO_FAVORECIDO, R.CODIGO_FAVORECIDO, '-', R.BAIXA_LIQUIDADA) CHAVE_RECIBO,"),
        QStringLiteral("       ") + porExtenso(QStringLiteral("R.DATA_RECIBO")) + QStringLiteral(" ATUAL_EMISSAO,"),
        QStringLiteral("       ") + documentoFormatado(QStringLiteral("R.TIPO_PESSOA"), QStringLiteral("R.CNPJ")) + QStringLiteral(" CGC,"),
        QStringLiteral("       trim(ZORVE_FIN.PKG_TITULO_PAGAR_CONCATENA_NUMERO_TITULO(") + chave + QStringLiteral(")) NUMERO_TITULO,"),
        QStringLiteral("       trim(ZORVE_FIN.PKG_TITULO_PAGAR_CONCATENA_DATA_EMISSAO(") + chave + QStringLiteral(")) EMISSAO,"),
        QStringLiteral("       trim(ZORVE_FIN.PKG_TITULO_PAGAR_CONCATENA_DATA_VENCIMENTO(") + chave + QStringLiteral(")) VENCIMENTO,"),
        QStringLiteral("       trim(ZORVE_FIN.PKG_TITULO_PAGAR_CONCATENA_OBS_TITULO_RECIBO(") + chave + QStringLiteral(")) OBSERVACAO"),
        QStringLiteral("  FROM (SELECT V.TIPO_PAGADOR_RECIBO TIPO_FAVORECIDO, V.CODIGO_PAGADOR_RECIBO CODIGO_FAVORECIDO,"),
        QStringLiteral("               CASE WHEN V.DATA_BAIXA IS NOT NULL THEN 1 ELSE 0 END BAIXA_LIQUIDADA, D.DATA DATA_RECIBO,"),
        QStringLiteral("               MIN(V.CODIGO_EMPRESA) CODIGO_EMPRESA,"),
        QStringLiteral("               SUM(ZORVE_FIN.VALOR_LIQUIDO_PAGAR(V.SEQUENCIAL_TITULO_PAGAR)) VALOR_LIQUIDO,"),
        QStringLiteral("               MAX(V.TIPO_PESSOA) TIPO_PESSOA, V.CODIGO_PAGADOR_RECIBO CODIGO_FORNECEDOR,"),
        QStringLiteral("               MAX(V.RAZAO_SOCIAL_FORNECEDOR) RAZAO_SOCIAL_FORNECEDOR, MAX(V.ENDERECO_FORNECEDOR) ENDERECO_FORNECEDOR,"),
        QStringLiteral("               MAX(V.UF_FORNECEDOR) UF, MAX(V.CIDADE_FORNECEDOR) CIDADE_FORNECEDOR, MAX(V.CNPJ) CNPJ, MAX(V.FONE) FONE,"),
        QStringLiteral("               MAX(V.CODIGO_BANCO_FAVORECIDO) CODIGO_BANCO, MAX(V.CODIGO_AGENCIA_FAVORECIDO) CODIGO_AGENCIA,"),
        QStringLiteral("               MAX(V.CONTA_CORRENTE_FAVORECIDO) CONTA_CORRENTE_FORNECEDOR,"),
        QStringLiteral("               MAX(EM.RAZAO_SOCIAL) RAZAO_SOCIAL_EMPRESA, MAX(EM.CIDADE) CIDADE_EMPRESA,"),
        QStringLiteral("               SUM(") + kAcrescimos + QStringLiteral(") ACRESCIMOS,"),
        QStringLiteral("               SUM(") + kDescontos + QStringLiteral(") DESCONTOS,"),
        // Each page declares its own titles: what the payee received for them.
        QStringLiteral("               SUM(V.VALOR) VALOR_TOTAL, SUM(V.VALOR) VALOR_TITULO"),
        QStringLiteral("          FROM ZORVE_FIN.V_TITULO_PAGAR V"),
        QStringLiteral("         CROSS JOIN (SELECT CAST(COALESCE(CAST(:data AS TIMESTAMP(0)),"
                       " CAST(CAST(ZORVE.SYSDATE() AS DATE) AS TIMESTAMP(0))) AS TIMESTAMP(0)) DATA) D"),
        QStringLiteral("          LEFT JOIN ZORVE_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = V.CODIGO_EMPRESA") + kSelecionados,
        QStringLiteral("           AND (COALESCE((SELECT C.IMPRIME_RECIBO_PAGAR FROM ZORVE.CONFIG_ZORVE C LIMIT 1), ' ')"
                       " NOT IN ('LAYOUT_C', 'LAYOUT_D')"),
        QStringLiteral("                OR EXISTS (SELECT 1 FROM ZORVE_FIN.PAGAMENTO_TITULO P"
                       " WHERE P.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"
                       " AND CAST(P.DATA_PAGAMENTO AS DATE) = CAST(D.DATA AS DATE)))"),
        QStringLiteral("         GROUP BY V.TIPO_PAGADOR_RECIBO, V.CODIGO_PAGADOR_RECIBO, CASE WHEN V.DATA_BAIXA IS NOT NULL THEN 1 ELSE 0 END,"
                       " D.DATA) R"),
        QStringLiteral(" ORDER BY R.RAZAO_SOCIAL_FORNECEDOR, R.TIPO_FAVORECIDO, R.CODIGO_FAVORECIDO, R.BAIXA_LIQUIDADA")};
}

// Works in three steps: T holds the payee's titles, P their paying settlements on any date, and Q
// the number of settlements per title. The day filter comes last, so QTD_BAIXAS counts all of a
// title's settlements while TOTAL_VALOR_LIQUIDO sums only the rows of the day. A title paid 100 on
// the 10th and 50 on the 20th gives, for the 20th, one row with total 50 and count 2. Moving the
// day filter into P would make that count 1. A null :DATA returns no rows.
QStringList historicoPagamento() {
    // Starts with a space because it is appended directly to the document number or the type.
    // Invoice payments have no bank in P, so their case in the description leaves this piece out.
    const QString banco = QStringLiteral("concat(' do Banco ', P.CODIGO_BANCO, ' - ', P.NOME_BANCO)");
    // The amount is written out only when the title has more than one settlement or the line is an
    // invoice payment; otherwise the CASE gives null and concat drops it. A second settlement of
    // 1500 reads as type, " Nº ", document, bank and then " no valor de R$ 1.500,00" if the
    // currency sign is R$. The sign follows the payment's own currency and falls back to the
    // title's. Type 29 is tested first and shows the bank without a document number.
    return {
        QStringLiteral("WITH T AS (SELECT * FROM ") + kTitulosDoFavorecido + QStringLiteral("),"),
        QStringLiteral("P AS (SELECT P.SEQUENCIAL_TITULO_PAGAR, P.DATA_PAGAMENTO, P.CODIGO_TIPO_BAIXA, TB.DESCRICAO TIPO,"
                       " M.NUMERO_DOCUMENTO DOCUMENTO, AG.CODIGO_BANCO, B.NOME NOME_BANCO, COALESCE(P.VALOR_LIQUIDO, P.VALOR_PAGO) VALOR,"
                       " I.CIFRA, P.OBSERVACAO, 0 FATURA, P.ID_PAGAMENTO_TITULO ID"),
        QStringLiteral("        FROM ZORVE_FIN.PAGAMENTO_TITULO P JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("        JOIN ZORVE_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND TB.PAGAR = 1"
                       " AND TB.TIPO IN ('B', 'C', 'D')"),
        QStringLiteral("        LEFT JOIN ZORVE_FIN.MOVIMENTO_BANCARIO M ON M.ID_MOVIMENTO_BANCARIO = P.ID_MOVIMENTO_BANCARIO"),
        QStringLiteral("        LEFT JOIN ZORVE_FIN.CONTA_CORRENTE CC ON CC.ID_CONTA_CORRENTE = M.ID_CONTA_CORRENTE"),
        QStringLiteral("        LEFT JOIN ZORVE_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("        LEFT JOIN ZORVE_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"),
        QStringLiteral("        LEFT JOIN ZORVE_FIN.INDICE I ON I.CODIGO_INDICE = COALESCE(P.MOEDA_PAGAMENTO, T.CODIGO_INDICE)"),
        QStringLiteral("      UNION ALL"),
        QStringLiteral("      SELECT F.SEQUENCIAL_TITULO_PAGAR, F.DATA_PAGAMENTO, F.CODIGO_TIPO_BAIXA, TB.DESCRICAO, T.NUMERO_TITULO,"
                       " CAST(NULL AS NUMERIC), CAST(NULL AS VARCHAR), F.VALOR_LIQUIDO, I.CIFRA, F.OBSERVACAO, 1, F.ID_PAGAMENTO_FATURA"),
        QStringLiteral("        FROM ZORVE_FIN.PAGAMENTO_FATURA F JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("        JOIN ZORVE_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA AND TB.PAGAR = 1"
                       " AND TB.TIPO IN ('B', 'C', 'D')"),
        QStringLiteral("        LEFT JOIN ZORVE_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE),"),
        QStringLiteral("Q AS (SELECT SEQUENCIAL_TITULO_PAGAR, COUNT(*) QTD_BAIXAS FROM P GROUP BY SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("SELECT /*PRG #4044*/ P.DATA_PAGAMENTO, T.DATA_BAIXA, SUM(P.VALOR) OVER () TOTAL_VALOR_LIQUIDO, Q.QTD_BAIXAS,"),
        QStringLiteral("       concat(CASE WHEN P.CODIGO_TIPO_BAIXA = 29 THEN concat(P.TIPO, ") + banco + QStringLiteral(")"),
        QStringLiteral("                   WHEN P.FATURA = 1 THEN concat(P.TIPO, ' Nº ', P.DOCUMENTO)"),
        QStringLiteral("                   ELSE concat(P.TIPO, ' Nº ', P.DOCUMENTO, ") + banco + QStringLiteral(") END,"),
        QStringLiteral("              CASE WHEN Q.QTD_BAIXAS > 1 OR P.FATURA = 1 THEN concat(' no valor de ', P.CIFRA, ' ', ") +
            valorFormatado(QStringLiteral("P.VALOR")) + QStringLiteral(") END) DESCRICAO,"),
        QStringLiteral("       P.SEQUENCIAL_TITULO_PAGAR, concat('Título No. ', T.NUMERO_TITULO, ': ') NUMERO_TITULO, P.OBSERVACAO"),
        QStringLiteral("  FROM P JOIN T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN Q ON Q.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" WHERE CAST(P.DATA_PAGAMENTO AS DATE) = CAST(CAST(:DATA AS TIMESTAMP(0)) AS DATE)"),
        QStringLiteral(" ORDER BY P.DATA_PAGAMENTO, P.SEQUENCIAL_TITULO_PAGAR, P.FATURA, P.ID")};
}

// Gives one row per selected title, with no grouping by payee and no date parameter: everything is
// reckoned on the server's today. Unlike recibo, it computes the net value from its own parts
// instead of calling VALOR_LIQUIDO_PAGAR.
QStringList reciboLayoutA() {
    // This fragment and the three after it each enter the statement twice, once as a column and
    // once inside a total. Building both from the same string keeps the printed parts equal to
    // what the totals add up.
    const QString multa = QStringLiteral("CASE WHEN V.DATA_BAIXA IS NULL THEN V.DIAS * COALESCE(V.MULTA, 0) ELSE 0 END");
    // Interest runs only while the title is open: 5 days at 2.00 give 10.00, and a settled title
    // gives 0. The day count is the view's DIAS, not a difference worked out here.
    const QString mora = QStringLiteral("CASE WHEN V.DATA_BAIXA IS NULL THEN V.DIAS * COALESCE(V.MORA_DIARIA, 0) ELSE 0 END");
    // A flat discount, valid up to and including DATA_DESCONTO. Without that date there is no
    // discount, even if DESCONTO is filled in.
    const QString desconto = QStringLiteral(
        "CASE WHEN V.DATA_DESCONTO IS NOT NULL AND CAST(V.DATA_DESCONTO AS DATE) >= CAST(ZORVE.SYSDATE() AS DATE)"
        " THEN COALESCE(V.DESCONTO, 0) ELSE 0 END");
    // Counts the days left to the original due date, not to the DATA_VENCIMENTO that is printed: 4
    // days at 1.50 give 6.00, and a title due today or earlier gives 0.
    const QString diario = QStringLiteral(
        "CASE WHEN CAST(V.DATA_VENCIMENTO_ORIGINAL AS DATE) > CAST(ZORVE.SYSDATE() AS DATE)"
        " THEN (CAST(V.DATA_VENCIMENTO_ORIGINAL AS DATE) - CAST(ZORVE.SYSDATE() AS DATE)) * COALESCE(V.DESCONTO_DIARIO, 0) ELSE 0 END");
    // The totals are computed in the inner query X because a SELECT cannot use its own column
    // names in another column. The outer level then works out the net: a value of 1000.00 with
    // 10.00 added and 6.00 taken off gives 1004.00. The left join keeps a title whose company row
    // is not found.
    return {
        QStringLiteral("SELECT /*PRG #4043*/ X.*, X.ACRESCIMOS_T ACRESCIMOS, X.DESCONTOS_T DESCONTOS,"),
        QStringLiteral("       X.VALOR + X.ACRESCIMOS_T - X.DESCONTOS_T VALOR_LIQUIDO"),
        QStringLiteral("  FROM (SELECT V.SEQUENCIAL_TITULO_PAGAR, V.VALOR, V.NUMERO_TITULO, ") + multa + QStringLiteral(" MULTA, ") + mora +
            QStringLiteral(" MORA, COALESCE(V.VALOR_JUROS, 0) VALOR_JUROS,"),
        QStringLiteral("               ") + desconto + QStringLiteral(" DESCONTO, COALESCE(V.ABATIMENTO, 0) ABATIMENTO, ") + diario +
            QStringLiteral(" DESCONTO_DIARIO, V.DIAS, V.DATA_VENCIMENTO,"),
        QStringLiteral("               ") + multa + QStringLiteral(" + ") + mora + QStringLiteral(" + COALESCE(V.VALOR_JUROS, 0) ACRESCIMOS_T,"),
        QStringLiteral("               ") + desconto + QStringLiteral(" + COALESCE(V.ABATIMENTO, 0) + ") + diario + QStringLiteral(" DESCONTOS_T,"),
        QStringLiteral("               V.TIPO_PESSOA, V.CODIGO_PAGADOR_RECIBO CODIGO_FORNECEDOR, V.RAZAO_SOCIAL_FORNECEDOR, V.ENDERECO_FORNECEDOR,"),
        QStringLiteral("               V.UF_FORNECEDOR UF, V.CIDADE_FORNECEDOR, V.FONE, V.CODIGO_BANCO_FAVORECIDO CODIGO_BANCO,"),
        QStringLiteral("               V.CODIGO_AGENCIA_FAVORECIDO CODIGO_AGENCIA, V.CONTA_CORRENTE_FAVORECIDO CONTA_CORRENTE_FORNECEDOR,"),
        QStringLiteral("               concat(upper(EM.CIDADE), ', ', ") + porExtenso(QStringLiteral("V.DATA_VENCIMENTO")) +
            QStringLiteral(") DATA_VENCIMENTO_DESC,"),
        QStringLiteral("               concat('Recebemos de ', upper(EM.RAZAO_SOCIAL)) RECEBEMOS_DE,"),
        QStringLiteral("               ") + documentoFormatado(QStringLiteral("V.TIPO_PESSOA"), QStringLiteral("V.CNPJ")) + QStringLiteral(" CGC"),
        QStringLiteral("          FROM ZORVE_FIN.V_TITULO_PAGAR V"),
        QStringLiteral("          LEFT JOIN ZORVE_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = V.CODIGO_EMPRESA") + kSelecionados +
            QStringLiteral(") X"),
        QStringLiteral(" ORDER BY X.SEQUENCIAL_TITULO_PAGAR")};
}

// Each column is finished text with its label, so VALOR cannot be summed from here; the total
// comes from pagamento. rpad both fills and cuts, giving TIPO 30 and DOCUMENTO 35 characters after
// the label so that the columns line up. A null type becomes a space first, since rpad of null
// would leave the label without its padding.
QStringList formaPagamento() {
    QStringList sql = {
        QStringLiteral("SELECT /*PRG #4043*/ concat('Tipo: ', rpad(COALESCE(X.TIPO, ' '), 30)) TIPO,"),
        QStringLiteral("       concat('Documento: ', rpad(X.DOCUMENTO, 35)) DOCUMENTO, concat('Data: ', to_char(X.DATA, 'DD/MM/YYYY')) DATA,"),
        QStringLiteral("       concat('Valor : ', ") + valorFormatado(QStringLiteral("X.VALOR")) + QStringLiteral(") VALOR"),
        QStringLiteral("  FROM (")};
    sql << formasDePagamento();
    // The X. prefix matters: it sorts by the real date. Plain DATA would mean the output text,
    // where "Data: 02/03/2026" comes before "Data: 15/01/2026". ID settles the order of lines with
    // the same date.
    sql << QStringLiteral("       ) X ORDER BY X.DATA, X.ID");
    return sql;
}

// Adds up the same lines that formaPagamento lists, so the total and the listing cannot drift
// apart. Lines of 300, 100 and -100 give 300. With no lines the SUM is null and becomes 0, so the
// query still returns one row. There is no date condition of its own; :DATA acts only through the
// function that chooses the titles.
QStringList pagamento() {
    QStringList sql = {QStringLiteral("SELECT /*PRG #4043*/ COALESCE(SUM(X.VALOR), 0) VALOR_PAGO FROM (")};
    sql << formasDePagamento();
    sql << QStringLiteral("       ) X");
    return sql;
}

// MAX without rows still returns one row, holding null, which stands for a title with no paying
// settlement. The type conditions are those of historicoPagamento and should change together with
// them, so that both count the same settlements. The parameter appears in both branches and needs
// the same title in each. Neither the list's selection nor the permitted companies are checked
// here.
QStringList ultimoPagamento() {
    return {QStringLiteral("SELECT /*PRG #4043*/ MAX(X.DATA_PAGAMENTO) FROM ("),
            QStringLiteral("SELECT P.DATA_PAGAMENTO FROM ZORVE_FIN.PAGAMENTO_TITULO P"),
            QStringLiteral("  JOIN ZORVE_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA AND TB.PAGAR = 1"
                           " AND TB.TIPO IN ('B', 'C', 'D')"),
            QStringLiteral(" WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
            QStringLiteral("UNION ALL"),
            QStringLiteral("SELECT F.DATA_PAGAMENTO FROM ZORVE_FIN.PAGAMENTO_FATURA F"),
            QStringLiteral("  JOIN ZORVE_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA AND TB.PAGAR = 1"
                           " AND TB.TIPO IN ('B', 'C', 'D')"),
            QStringLiteral(" WHERE F.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) X")};
}

}  // namespace ReciboSql
