/*
 * Holds the SQL of the cost lines and the questions asked about their items, accounts and cost
 * objects. Small builders return the list texts for each chart: the unified one goes by the
 * accounts a company sees, the budget one by the cost objects linked to the session's user. The
 * searches show those lists and the permission tests look a code up in the same lists, so what is
 * offered and what is accepted stay in step. Tests run through abre, which binds the values a text
 * names, and mostly through conta, which counts its rows.
 */
#include "payables/U_Titulo_Pagar_Detalhe_CustoSql.h"

#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/db/Query.h"

namespace CustoSql {

namespace {

// The session's own employee row.
const char* const kUsuario = "UPPER(TRIM(FU.USERNAME)) = UPPER(SESSION_USER)";

// A ledger account visible for the company: its own, or one of the company it is a branch of.
QString contaDaEmpresa(const char* alias) {
    // The alias replaces both %1 marks, and the outer brackets keep the OR from loosening the
    // conditions joined to it by AND. If company 7 is a branch of company 1, the accounts of 7 and
    // of 1 both pass.
    return QStringLiteral("(%1.CODIGO_EMPRESA = :EMPRESA OR %1.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA"
                          " FROM ZORVE_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))")
        .arg(QLatin1String(alias));
}

// Active financial items of an expense group whose analytic account the company sees
// (unified chart).
QString empenhosDoPlano() {
    // On this chart the item code is the account number, hence the join on CONTA. DISTINCT leaves
    // one row when both the company and its parent hold the account, and the last condition drops
    // accounts that have children. EmpenhoPermitido filters on the second column by its alias, so
    // renaming it breaks that test.
    return QStringLiteral("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\""
                          "  FROM ZORVE_GER.EMPENHO E"
                          "  JOIN ZORVE_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                          "  JOIN ZORVE_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
                          " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"
                          "   AND %1"
                          "   AND ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")
        .arg(contaDaEmpresa("CC"));
}

// The company's financial items linked to one of the user's cost objects (budget chart).
QString empenhosDoUsuario() {
    // The path runs from the item through its account link and group to a cost object, and from
    // there to the employee. An item reached through several objects would repeat without
    // DISTINCT. The code column has a different alias from the one in the unified list.
    return QStringLiteral("SELECT DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\""
                          "  FROM ZORVE_GER.EMPENHO E"
                          "  JOIN ZORVE_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO"
                          "  JOIN ZORVE_GER.GRUPO_EMPENHO GE ON GE.ID_GRUPO_EMPENHO = EC.ID_GRUPO_EMPENHO"
                          "  JOIN ZORVE_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = GE.CODIGO_OBJETO_CUSTO"
                          "  JOIN ZORVE_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                          " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND EC.CODIGO_EMPRESA = :EMPRESA AND ") +
           QLatin1String(kUsuario);
}

// The user's active cost objects, narrowed as the chart asks: to the account's objects
// (unified, when the account has several) or to the item's objects for the company (budget).
QString objetosDoUsuario(bool unificado, int possui_objeto_custo) {
    // The parameters depend on the case: :CONTA for a unified account with several objects,
    // :EMPENHO and :EMPRESA for the budget chart, none otherwise. With a count of 3 the list is
    // limited to the account's objects; with 0 or 1 the unified list is limited by the user alone.
    QString sql = QStringLiteral("SELECT DISTINCT OC.DESCRICAO \"Descrição\", OC.CODIGO_OBJETO_CUSTO \"Código\""
                                 "  FROM ZORVE_GER.OBJETO_CUSTO OC"
                                 "  JOIN ZORVE_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
                                 "  JOIN ZORVE_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO");
    if (unificado && possui_objeto_custo > 1)
        sql += QStringLiteral("  JOIN ZORVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO CCO ON CCO.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
                              "   AND CCO.CODIGO_CONTA_CONTABIL = :CONTA");
    else if (!unificado)
        sql += QStringLiteral("  JOIN ZORVE_GER.GRUPO_EMPENHO GE ON GE.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
                              "  JOIN ZORVE_GER.EMPENHO_CONTA EC ON EC.ID_GRUPO_EMPENHO = GE.ID_GRUPO_EMPENHO"
                              "   AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA");
    // The text ends inside its WHERE clause, which lets ObjetoDoUsuario append a further AND. A
    // closing ORDER BY or GROUP BY would break that.
    return sql + QStringLiteral(" WHERE OC.ATIVO = 1 AND ") + QLatin1String(kUsuario);
}

using Valores = std::vector<std::pair<QString, QVariant>>;

// Runs `sql` with the values its text names; returns the query opened.
std::unique_ptr<db::Query> abre(const QString& sql, const Valores& valores) {
    // findParam skips names the text does not contain, so a caller may pass one set of values for
    // several shapes of the query. The caller owns the query, and its fields are readable only
    // while it lives.
    auto q = std::make_unique<db::Query>(Data_Base(), QStringList{sql});
    for (const auto& [nome, valor] : valores)
        if (db::Param* p = q->findParam(nome)) p->setValue(valor);
    q->open();
    return q;
}

// Wraps the text as a subquery, so it must be a complete SELECT. COUNT gives one row even when
// nothing matches, which is why field(0) is read without an emptiness test. The temporary query
// lives until the integer has been taken.
int conta(const QString& sql, const Valores& valores) { return abre(QStringLiteral("SELECT COUNT(*) FROM (") + sql + QStringLiteral(") X"), valores)->field(0).asInteger(); }

// Gives the account's internal code, not its number. With no account loaded it gives null, and a
// comparison with null matches no row.
QVariant contaContabil(const db::Query& conta) {
    return conta.active() && !conta.isEmpty() ? conta.fieldByName(QStringLiteral("codigo_conta_contabil")).value() : QVariant();
}

}  // namespace

// The cost object and the history are optional, so they are left-joined and a line without them
// still appears; the item is required. CASE keeps the object's description null when there is no
// object, instead of building brackets around nothing. The description has the same shape as the
// one ObjetoPermitido returns, which lets the window compare the two.
QStringList Q_Custo_Titulo_Pagar() {
    return {QStringLiteral("SELECT /*PRG #4044*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.VALOR, C.CODIGO_EMPENHO,"),
            QStringLiteral("       C.CODIGO_OBJETO_CUSTO, C.ORIGEM, C.OBSERVACAO, C.ID_HISTORICO,"),
            QStringLiteral("       CASE WHEN C.CODIGO_OBJETO_CUSTO IS NOT NULL THEN concat('(', trim(CAST(C.CODIGO_OBJETO_CUSTO AS"
                           " varchar)), ') ', trim(O.DESCRICAO)) END DESCRICAO_OBJETO_CUSTO,"),
            QStringLiteral("       concat('(', trim(CAST(C.CODIGO_EMPENHO AS varchar)), ') ', trim(E.DESCRICAO)) DESCRICAO_EMPENHO,"),
            QStringLiteral("       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO"),
            QStringLiteral("  FROM ZORVE_FIN.CUSTO_TITULO_PAGAR C"),
            QStringLiteral("  JOIN ZORVE_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"),
            QStringLiteral("  LEFT JOIN ZORVE_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO"),
            QStringLiteral("  LEFT JOIN ZORVE_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO"),
            QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
            QStringLiteral(" ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR")};
}

// A title of 1000 with lines of 600 and 150 gives 750 distributed and 250 to distribute; lines
// above the title's value make the second figure negative. A title with no lines gives no row at
// all, not a zero. Grouping by the title's value is what allows it beside the SUM.
QStringList Q_Total_Custo() {
    return {QStringLiteral("SELECT /*PRG #4044*/ SUM(CUSTO_TITULO_PAGAR.VALOR) VALOR_DISTRIBUIDO,"),
            QStringLiteral("       TITULO_PAGAR.VALOR - (SUM(CUSTO_TITULO_PAGAR.VALOR)) A_DISTRIBUIR"),
            QStringLiteral("  FROM ZORVE_FIN.CUSTO_TITULO_PAGAR, ZORVE_FIN.TITULO_PAGAR"),
            QStringLiteral(" WHERE TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
            QStringLiteral("   AND CUSTO_TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR = TITULO_PAGAR.SEQUENCIAL_TITULO_PAGAR"),
            QStringLiteral(" GROUP BY TITULO_PAGAR.VALOR")};
}

// The lateral part counts the account's objects and takes the lowest code, which is passed on only
// when the count is 1. With object 40 alone the result is 1 and 40; with 40 and 52 it is 2 and
// null, though MIN found 40. The left join keeps accounts with no single object. Ordering by the
// company test puts the company's own account ahead of its parent's before LIMIT 1 cuts.
QStringList Q_ContaContabil() {
    return {QStringLiteral("SELECT /*PRG #4046*/ CAST(:codigo_empenho AS NUMERIC) codigo_empenho, cc.possui_centro_custo,"),
            QStringLiteral("       o.n possui_objeto_custo, CASE WHEN o.n = 1 THEN o.unico END codigo_objeto_custo,"),
            QStringLiteral("       cc.codigo_conta_contabil, cc.conta, oc.descricao"),
            QStringLiteral("  FROM zorve_fis.conta_contabil cc"),
            QStringLiteral(" CROSS JOIN LATERAL (SELECT COUNT(*) n, MIN(x.codigo_objeto_custo) unico"),
            QStringLiteral("                       FROM zorve_fis.conta_contabil_objeto_custo x"),
            QStringLiteral("                      WHERE x.codigo_conta_contabil = cc.codigo_conta_contabil) o"),
            QStringLiteral("  LEFT JOIN zorve_ger.objeto_custo oc ON o.n = 1 AND oc.codigo_objeto_custo = o.unico"),
            QStringLiteral(" WHERE cc.conta = :codigo_empenho"),
            QStringLiteral("   AND (cc.codigo_empresa = :codigo_empresa OR cc.codigo_empresa IN"),
            QStringLiteral("        (SELECT e.codigo_empresa FROM zorve_fis.filial e WHERE e.codigo_empresa_filial = :codigo_empresa))"),
            QStringLiteral(" ORDER BY (cc.codigo_empresa = :codigo_empresa) DESC LIMIT 1")};
}

// The line's id arrives as a parameter, so it has to be set before the insert runs. A null value
// is stored as 0. ORIGEM is not in the list, so the table decides what a new line gets there.
QStringList InsereCusto() {
    return {QStringLiteral("INSERT /*PRG #4044*/ INTO ZORVE_FIN.CUSTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO,"),
            QStringLiteral("       CODIGO_EMPENHO, VALOR, ID_CUSTO_TITULO_PAGAR, OBSERVACAO, ID_HISTORICO)"),
            QStringLiteral("VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, COALESCE(:VALOR, 0),"),
            QStringLiteral("        :ID_CUSTO_TITULO_PAGAR, :OBSERVACAO, :ID_HISTORICO)")};
}

// The row is found by the old id, and the id itself is not changed. ORIGEM is left out, so editing
// a line keeps its origin. As in the insert, a null value becomes 0.
QStringList AlteraCusto() {
    return {QStringLiteral("UPDATE /*PRG #4044*/ ZORVE_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"),
            QStringLiteral("       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,"),
            QStringLiteral("       VALOR = COALESCE(:VALOR, 0), OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO"),
            QStringLiteral(" WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR")};
}

// Deletes by the line's old id alone, without comparing the other columns.
QStringList ExcluiCusto() {
    return {QStringLiteral("DELETE /*PRG #4044*/ FROM ZORVE_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR")};
}

// The column name must be the alias used by the chosen list, quotes and accents included. A null
// item equals nothing, so it is refused.
bool EmpenhoPermitido(bool unificado, const QVariant& empenho, const QVariant& empresa) {
    const QString coluna = unificado ? QStringLiteral("\"Conta Contábil\"") : QStringLiteral("\"Código Empenho\"");
    const QString lista = unificado ? empenhosDoPlano() : empenhosDoUsuario();
    return conta(QStringLiteral("SELECT 1 FROM (%1) L WHERE L.%2 = :EMPENHO").arg(lista, coluna),
                 {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("EMPENHO"), empenho}}) > 0;
}

QVariant ObjetoPermitido(bool unificado, int possui_objeto_custo, const db::Query& conta, const QVariant& empenho,
                         const QVariant& empresa, const QVariant& objeto) {
    // Values for every shape of the list are passed together, and abre drops those the text does
    // not name. On the unified chart with one object, for instance, only :OBJETO is bound.
    auto q = abre(QStringLiteral("SELECT concat('(', trim(CAST(L.\"Código\" AS varchar)), ') ', trim(L.\"Descrição\")) FROM (%1) L"
                                 " WHERE L.\"Código\" = :OBJETO")
                      .arg(objetosDoUsuario(unificado, possui_objeto_custo)),
                  {{QStringLiteral("EMPRESA"), empresa},
                   {QStringLiteral("EMPENHO"), empenho},
                   {QStringLiteral("CONTA"), contaContabil(conta)},
                   {QStringLiteral("OBJETO"), objeto}});
    // No row means that the object is not permitted. A row brings text such as "(40) Oficina",
    // which the window shows as the description.
    return q->isEmpty() ? QVariant() : q->field(0).value();
}

// Both lists name :EMPRESA and no other parameter, so the same single value serves either chart.
QVariant PesquisaEmpenho(bool unificado, const QVariant& empresa) {
    return F_PesquisaGlobal5->Open(unificado ? empenhosDoPlano() : empenhosDoUsuario(), {{QStringLiteral("EMPRESA"), empresa}}, 2, 1,
                                   1, pgWordSearch);
}

QVariant PesquisaObjeto(bool unificado, int possui_objeto_custo, const db::Query& conta, const QVariant& empenho,
                        const QVariant& empresa) {
    // The values go to the search window and not through abre, so they are chosen to match the
    // names in the text. A unified account with no more than one object leaves the set empty.
    Valores valores;
    if (unificado && possui_objeto_custo > 1) valores = {{QStringLiteral("CONTA"), contaContabil(conta)}};
    else if (!unificado) valores = {{QStringLiteral("EMPENHO"), empenho}, {QStringLiteral("EMPRESA"), empresa}};
    return F_PesquisaGlobal5->Open(objetosDoUsuario(unificado, possui_objeto_custo), valores, 2, 1, 1, pgWordSearch);
}

int EmpenhoDoUsuario(bool unificado, const QVariant& empenho, const QVariant& empresa) {
    // Counts links and not distinct items: an item reached through two of the user's cost objects
    // gives 2. Neither the item nor the object has to be active here.
    if (!unificado)
        return conta(QStringLiteral("SELECT /*PRG #4044*/ 1 FROM ZORVE_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                                    "  JOIN ZORVE_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                                    "  JOIN ZORVE_GER.GRUPO_EMPENHO GE ON GE.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO"
                                    "  JOIN ZORVE_GER.EMPENHO_CONTA EC ON EC.ID_GRUPO_EMPENHO = GE.ID_GRUPO_EMPENHO"
                                    "  JOIN ZORVE_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"
                                    " WHERE EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_EMPENHO = :EMPENHO AND ") +
                         QLatin1String(kUsuario),
                     {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("EMPENHO"), empenho}});
    // The null object means no narrowing, so the count covers all of the user's active objects
    // that fit the item.
    return ObjetoDoUsuario(true, empenho, empresa, QVariant());
}

// Unified: the user's active objects, each with or without an account whose number is an
// item; an object given narrows them to it.
int ObjetoDoUsuario(bool unificado, const QVariant& empenho, const QVariant& empresa, const QVariant& objeto) {
    // The object count of 0 is only a filler, since the list ignores it on the budget chart. The
    // condition is added to the WHERE clause that the list leaves open.
    if (!unificado)
        return conta(objetosDoUsuario(false, 0) + QStringLiteral(" AND OC.CODIGO_OBJETO_CUSTO = :OBJETO"),
                     {{QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("EMPENHO"), empenho}, {QStringLiteral("OBJETO"), objeto}});
    // The bracketed joins are made first and then left-joined as a whole, so an object with no
    // account that is an item survives with a null EM, and NVL lets it pass. For item 3102, object
    // 40 linked to 3102 counts, object 52 linked only to item 4100 does not, and object 60 with no
    // link counts. Without the brackets the inner joins would drop object 60.
    QString sql = QStringLiteral("SELECT /*PRG #4044*/ 1 FROM ZORVE_GER.OBJETO_CUSTO OC"
                                 "  JOIN ZORVE_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
                                 "  JOIN ZORVE_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                                 "  LEFT JOIN (ZORVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO CCO"
                                 "             JOIN ZORVE_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CCO.CODIGO_CONTA_CONTABIL"
                                 "             JOIN ZORVE_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = CC.CONTA)"
                                 "    ON CCO.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
                                 " WHERE OC.ATIVO = 1 AND NVL(EM.CODIGO_EMPENHO, :EMPENHO) = :EMPENHO AND ") +
                  QLatin1String(kUsuario);
    // :OBJETO enters the text only with this condition; when the object is null, abre finds no
    // such parameter and passes over the value below.
    if (!objeto.isNull()) sql += QStringLiteral(" AND OC.CODIGO_OBJETO_CUSTO = :OBJETO");
    return conta(sql, {{QStringLiteral("EMPENHO"), empenho}, {QStringLiteral("OBJETO"), objeto}});
}

int EmpenhoDoObjeto(bool unificado, const QVariant& empenho, const QVariant& empresa, const QVariant& objeto) {
    // Asks whether the item and the object belong together, whoever the user is. On the unified
    // chart the link is the one between account and object, matched by account number.
    if (unificado)
        return conta(QStringLiteral("SELECT /*PRG #4044*/ 1 FROM ZORVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO CCO"
                                    "  JOIN ZORVE_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = CCO.CODIGO_CONTA_CONTABIL"
                                    " WHERE CCO.CODIGO_OBJETO_CUSTO = :OBJETO AND CC.CONTA = :EMPENHO"),
                     {{QStringLiteral("EMPENHO"), empenho}, {QStringLiteral("OBJETO"), objeto}});
    // On the budget chart the link goes through the item's group for the company, and the item
    // must also be active and financial.
    return conta(QStringLiteral("SELECT /*PRG #4044*/ 1 FROM ZORVE_GER.EMPENHO_CONTA EC"
                                "  JOIN ZORVE_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"
                                "  JOIN ZORVE_GER.GRUPO_EMPENHO GE ON GE.ID_GRUPO_EMPENHO = EC.ID_GRUPO_EMPENHO"
                                " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND EC.CODIGO_EMPENHO = :EMPENHO"
                                "   AND EC.CODIGO_EMPRESA = :EMPRESA AND GE.CODIGO_OBJETO_CUSTO = :OBJETO"),
                 {{QStringLiteral("EMPENHO"), empenho}, {QStringLiteral("EMPRESA"), empresa}, {QStringLiteral("OBJETO"), objeto}});
}

bool GrupoDespesa(const QVariant& empenho) {
    // True when the item's group is of type D or I, the same two types empenhosDoPlano accepts. An
    // unknown or null item matches no row and gives false.
    return conta(QStringLiteral("select /*PRG #4044*/ g.tipo from zorve_ger.empenho e, zorve_ger.grupo_empenho g"
                                " where g.id_grupo_empenho = e.codigo_grupo_empenho and e.codigo_empenho = :codigo_empenho"
                                " and g.tipo in ('D','I')"),
                 {{QStringLiteral("codigo_empenho"), empenho}}) > 0;
}

bool ObjetoDaConta(const QVariant& conta_contabil, const QVariant& objeto) {
    // Here :CONTA is the account's internal code, as contaContabil returns it, not the number that
    // serves as item code. The object must be active, but it need not be one of the user's.
    return conta(QStringLiteral("SELECT /*PRG #1754*/ 1 FROM ZORVE_GER.OBJETO_CUSTO OC"
                                "  JOIN ZORVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO CCO ON CCO.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
                                " WHERE OC.ATIVO = 1 AND CCO.CODIGO_CONTA_CONTABIL = :CONTA AND OC.CODIGO_OBJETO_CUSTO = :OBJETO"),
                 {{QStringLiteral("CONTA"), conta_contabil}, {QStringLiteral("OBJETO"), objeto}}) > 0;
}

// Asks the unified list whatever chart is in use, so the item must be an active financial one
// whose childless account the company sees.
bool ContaVisivel(const QVariant& empenho, const QVariant& empresa) { return EmpenhoPermitido(true, empenho, empresa); }

}  // namespace CustoSql
