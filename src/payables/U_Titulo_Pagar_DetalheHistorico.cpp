// What happened to the title after it was made: its payments in every currency with their
// totals and printout, the advance titles that paid it, the titles an advance paid, its
// cancelled electronic payments and settlements, and its approval history. Everything here
// is read at show and never edited.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_Preview.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/core/Abort.h"
#include "platform/report/Report.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

// The marker is an SQL comment, so a statement still holding it runs unfiltered.
const QString Filtro = QStringLiteral("/*FILTRO*/");
const QString SemModalidade = QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null");

// The amounts every source of the history gives, from the table aliased `a`.
QString valores(const char* a) {
    // Null parts count as zero: a surcharge of 5.00 with the second one null gives 5.00 and not
    // null. The alias replaces each %1, and the order of the columns matters, because the union
    // matches them by position.
    return QStringLiteral("%1.CODIGO_TIPO_BAIXA, COALESCE(%1.ACRESCIMO1, 0) + COALESCE(%1.ACRESCIMO2, 0) ACRESCIMOS,"
                          " COALESCE(%1.DESCONTO1, 0) + COALESCE(%1.DESCONTO2, 0) DESCONTOS, %1.VALOR_LIQUIDO, %1.VALOR_BRUTO")
        .arg(QLatin1String(a));
}

// The five sources of a title's payment history: its payments (the filter marker keeps the
// place where a caller narrows them), its invoice payments stored and awaiting approval,
// and each reversal twice, the movement it reversed and the movement it made.
QStringList baixaSql() {
    // UNION ALL matches columns by position and takes their names from the first branch. All five
    // branches must list reversal flag, situation, date, user, creation date, reconciled mark,
    // bank columns, document, symbol, rate, observation and then the amounts of valores(). A
    // column added to one has to be added to the rest. This piece expects a bank movement already
    // joined as M, and its left joins keep a row whose movement has no account.
    const QString movimento = QStringLiteral(
        "  LEFT JOIN ZORVE_FIN.CONTA_CORRENTE CC ON CC.ID_CONTA_CORRENTE = M.ID_CONTA_CORRENTE"
        "  LEFT JOIN ZORVE_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA");
    // Without an account the bank, agency and account read 0. The document is null without a
    // movement; otherwise it joins the kind and the number, so kind CH and number 123 read (CH)
    // 123.
    const QString banco = QStringLiteral(
        "COALESCE(AG.CODIGO_BANCO, 0) CODIGO_BANCO, COALESCE(AG.NUMERO_AGENCIA, '0') CODIGO_AGENCIA,"
        " COALESCE(CC.NUMERO_CONTA, '0') NUMERO_CONTA,"
        " CASE WHEN M.ID_MOVIMENTO_BANCARIO IS NOT NULL THEN concat('(', M.ESPECIE, ') ', M.NUMERO_DOCUMENTO) END DOCUMENTO");
    // Takes the place of the bank columns for invoice payments, which show no account. It ends in
    // a comma so that valores() can follow directly. A payment tied to a return note shows that
    // note's number, as in (DEV-NF: 123); others show the title's kind and number. The branch
    // awaiting approval has no return notes, so it joins a DV whose number is null, and the same
    // text then works for both.
    const QString fatura = QStringLiteral(
        "CAST(NULL AS VARCHAR) CONCILIADO, 0 CODIGO_BANCO, CAST(NULL AS VARCHAR) CODIGO_AGENCIA, '0' NUMERO_CONTA,"
        " CASE WHEN DV.NUMERO_NOTA_SAIDA IS NOT NULL THEN concat('(DEV-NF: ', DV.NUMERO_NOTA_SAIDA, ')')"
        " ELSE concat('(', E.CODIGO_ESPECIE, ') ', TF.NUMERO_TITULO) END DOCUMENTO, IX.CIFRA, 0 VALOR_COTACAO, F.OBSERVACAO, ");
    // The symbol is that of the title's currency when this is the first foreign currency
    // configured, and the national one in the other cases, including a title in some third
    // currency.
    const QString faturaJoins = QStringLiteral(
        "  JOIN ZORVE_FIN.TITULO_PAGAR TF ON TF.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"
        "  LEFT JOIN ZORVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = TF.SEQUENCIAL_ESPECIE_TITULO"
        "  LEFT JOIN ZORVE.CONFIG_ZORVE CF ON TRUE"
        "  LEFT JOIN ZORVE_FIN.INDICE IX ON IX.CODIGO_INDICE = CASE WHEN TF.CODIGO_INDICE = CF.MOEDA_ESTRANGEIRA1"
        " THEN TF.CODIGO_INDICE ELSE CF.MOEDA_NACIONAL END");
    // The open value is the title's, worked out once and not for every row.
    return {
        QStringLiteral("WITH A AS MATERIALIZED (SELECT T.DESCONTO_DIARIO,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE <> C.MOEDA_NACIONAL"),
        QStringLiteral("            THEN (T.VALOR - ROUND(ZORVE_FIN.PKG_TITULO_PAGAR_VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR,"
                       " CAST(:HOJE AS TIMESTAMP(0)), T.CODIGO_INDICE), 2))"),
        QStringLiteral("                 * ZORVE_FIN.VALOR_INDICE(T.CODIGO_INDICE, CAST(:HOJE AS TIMESTAMP(0)))"),
        QStringLiteral("            ELSE ZORVE_FIN.PKG_TITULO_PAGAR_VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, CAST(:HOJE AS TIMESTAMP(0)))"
                       " END VALOR_ABERTO"),
        QStringLiteral("  FROM ZORVE_FIN.TITULO_PAGAR T LEFT JOIN ZORVE.CONFIG_ZORVE C ON TRUE"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial)"),
        QStringLiteral("SELECT /*PRG #4044*/ B.*, A.DESCONTO_DIARIO, A.VALOR_ABERTO,"),
        // A reversal takes back what the movement it reversed paid.
        QStringLiteral("       SUM(CASE WHEN B.SITUACAO = 'Aprovado' THEN CASE WHEN B.ESTORNO = 1 THEN -B.VALOR_LIQUIDO"
                       " ELSE B.VALOR_LIQUIDO END END) OVER () VALOR_LIQUIDADO"),
        QStringLiteral("  FROM ("),
        QStringLiteral("SELECT 0 ESTORNO, 'Aprovado' SITUACAO, PAGAMENTO_TITULO.DATA_PAGAMENTO DATA, PAGAMENTO_TITULO.USUARIO,"
                       " PAGAMENTO_TITULO.DATA_CRIACAO, CASE WHEN M.SITUACAO = 'C' THEN '*' END CONCILIADO, ") +
            banco +
            QStringLiteral(", I.CIFRA, PAGAMENTO_TITULO.VALOR_COTACAO, PAGAMENTO_TITULO.OBSERVACAO, ") + valores("PAGAMENTO_TITULO"),
        QStringLiteral("  FROM ZORVE_FIN.PAGAMENTO_TITULO PAGAMENTO_TITULO"),
        QStringLiteral("  LEFT JOIN ZORVE_FIN.MOVIMENTO_BANCARIO M ON M.ID_MOVIMENTO_BANCARIO = PAGAMENTO_TITULO.ID_MOVIMENTO_BANCARIO") +
            movimento,
        QStringLiteral("  LEFT JOIN ZORVE_FIN.INDICE I ON I.CODIGO_INDICE = PAGAMENTO_TITULO.MOEDA_PAGAMENTO"),
        QStringLiteral(" WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = :sequencial ") + Filtro,
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 0, 'Aprovado', F.DATA_PAGAMENTO, F.USUARIO, F.DATA_CRIACAO, ") + fatura + valores("F"),
        QStringLiteral("  FROM ZORVE_FIN.PAGAMENTO_FATURA F") + faturaJoins,
        QStringLiteral("  LEFT JOIN (SELECT NA.ID_PAGAMENTO_FATURA, MAX(ND.NUMERO_NOTA_SAIDA) NUMERO_NOTA_SAIDA"
                       " FROM ZORVE_MAT.NOTA_DEVOLUCAO_ABATIMENTO NA"
                       " JOIN ZORVE_MAT.NOTA_DEVOLUCAO ND ON ND.ID_NOTA_DEVOLUCAO = NA.ID_NOTA_DEVOLUCAO"
                       " GROUP BY NA.ID_PAGAMENTO_FATURA) DV ON DV.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA"),
        QStringLiteral(" WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 0, 'Aguardando Aprovação', F.DATA_PAGAMENTO, F.USUARIO, F.DATA_CRIACAO, ") + fatura + valores("F"),
        QStringLiteral("  FROM ZORVE_GER.PAGAMENTO_FATURA_WF F") + faturaJoins,
        QStringLiteral("  LEFT JOIN (SELECT CAST(NULL AS NUMERIC) NUMERO_NOTA_SAIDA) DV ON TRUE"),
        QStringLiteral(" WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial AND F.SITUACAO = 'P'"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 0, 'Aprovado', M.DATA, M.USUARIO_CRIACAO, M.DATA_CRIACAO, CAST(NULL AS VARCHAR), ") + banco +
            QStringLiteral(", I.CIFRA, EPT.VALOR_COTACAO, CAST(NULL AS VARCHAR), ") + valores("EPT"),
        QStringLiteral("  FROM ZORVE_FIN.ESTORNO_PAGAMENTO_TITULO EPT"),
        QStringLiteral("  JOIN ZORVE_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("  JOIN ZORVE_FIN.MOVIMENTO_BANCARIO M ON M.ID_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO") + movimento,
        QStringLiteral("  LEFT JOIN ZORVE_FIN.INDICE I ON I.CODIGO_INDICE = EPT.MOEDA_PAGAMENTO"),
        QStringLiteral(" WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 1, 'Aprovado', EP.DATA, EP.USUARIO_CRIACAO, EP.DATA_CRIACAO, CAST(NULL AS VARCHAR), ") + banco +
            QStringLiteral(", I.CIFRA, EPT.VALOR_COTACAO, CAST(NULL AS VARCHAR), ") + valores("EPT"),
        QStringLiteral("  FROM ZORVE_FIN.ESTORNO_PAGAMENTO_TITULO EPT"),
        QStringLiteral("  JOIN ZORVE_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = EPT.ID_ESTORNO_PAGAMENTO"),
        QStringLiteral("  JOIN ZORVE_FIN.MOVIMENTO_BANCARIO M ON M.ID_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO") + movimento,
        QStringLiteral("  LEFT JOIN ZORVE_FIN.INDICE I ON I.CODIGO_INDICE = EPT.MOEDA_PAGAMENTO"),
        QStringLiteral(" WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial"),
        QStringLiteral("       ) B"),
        QStringLiteral(" CROSS JOIN A"),
        QStringLiteral(" ORDER BY B.DATA, B.DATA_CRIACAO")};
}

// What ValorBaixadoSemModalidade adds up over the history (the history's rows with the filter
// of payments without a modality, a reversal counting negative), as one sum, with the
// server's clock beside it. A reversal is two rows of the history of one amount, the
// movement it reversed counting and the reversal taking it back, so the two cancel: the sum
// is that of the payments without a modality and of the invoice payments, stored and
// awaiting approval.
QStringList baixadoSemModalidadeSql() {
    // The outer SELECT has no FROM, so it gives one row even when the title has no payments. The
    // sum is then null, which ValorBaixadoSemModalidade turns into zero.
    return {QStringLiteral("SELECT /*PRG #4044*/ ZORVE.SYSDATE() HOJE, (SELECT SUM(P.VALOR_BRUTO) FROM ("),
            QStringLiteral("SELECT VALOR_BRUTO FROM ZORVE_FIN.PAGAMENTO_TITULO"),
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial AND ID_TITULO_PAGAR_MODALIDADE IS NULL"),
            QStringLiteral("UNION ALL"),
            QStringLiteral("SELECT VALOR_BRUTO FROM ZORVE_FIN.PAGAMENTO_FATURA WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial"),
            QStringLiteral("UNION ALL"),
            QStringLiteral("SELECT VALOR_BRUTO FROM ZORVE_GER.PAGAMENTO_FATURA_WF WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial AND SITUACAO = 'P'"),
            QStringLiteral("       ) P) VALOR_BAIXADO")};
}

// The foreign currencies the title was paid in, numbered by the bank movement that first
// paid in each: the columns MOEDA_INTERNACIONAL1 and 2 over the configuration row C.
QString moedasPagamento() {
    // Usable where a row with MOEDA_NACIONAL is aliased C and :sequencial_titulo_pagar is bound.
    // Both %1 take the same number, the rank sought and the end of the column name. If currency X
    // was paid at movements 10 and 15 and Y at 12, X ranks first and Y second. A rank nobody
    // reached gives null, and a third currency is left out.
    const QString moeda = QStringLiteral(
        "(SELECT R.MOEDA_PAGAMENTO FROM (SELECT P.MOEDA_PAGAMENTO,"
        " ROW_NUMBER() OVER (ORDER BY MIN(P.ID_MOVIMENTO_BANCARIO), MIN(P.ID_PAGAMENTO_TITULO)) N"
        " FROM ZORVE_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"
        " AND P.MOEDA_PAGAMENTO <> C.MOEDA_NACIONAL GROUP BY P.MOEDA_PAGAMENTO) R WHERE R.N = %1) MOEDA_INTERNACIONAL%1");
    return moeda.arg(1) + QStringLiteral(", ") + moeda.arg(2);
}

QStringList configZorveSql() {
    // AbreHistorico reads the two currencies as fields 1 and 2, so this order of columns must
    // hold.
    return {QStringLiteral("SELECT /*PRG #4044*/ C.CONTA_MOEDA_INTERNACIONAL, ") + moedasPagamento(),
            QStringLiteral("  FROM ZORVE.CONFIG_ZORVE C")};
}

// The liquidated totals: national, and the first and second foreign currency.
QStringList resumoSql() {
    // One set of five sums, used once for payments and once for invoice payments. %1 says what
    // counts as national, %2 is the amount and %3 the currency compared with the two configured
    // ones and the two the title was paid in. An unset currency is compared as 0, so a null
    // parameter does not turn the test into null.
    const QString somas = QStringLiteral(
        "SUM(CASE WHEN %1 THEN %2 ELSE 0 END) N, SUM(CASE WHEN %3 = COALESCE(C.MOEDA_ESTRANGEIRA1, 0) THEN %2 ELSE 0 END) E1,"
        " SUM(CASE WHEN %3 = COALESCE(C.MOEDA_ESTRANGEIRA2, 0) THEN %2 ELSE 0 END) E2,"
        " SUM(CASE WHEN %3 = COALESCE(CAST(:moeda_internacional1 AS NUMERIC), 0) THEN %2 ELSE 0 END) I1,"
        " SUM(CASE WHEN %3 = COALESCE(CAST(:moeda_internacional2 AS NUMERIC), 0) THEN %2 ELSE 0 END) I2");
    // C gives one row even if the configuration table is empty, and the outer sums turn null into
    // zero, so the totals row is there for a title without payments. For payments, national means
    // paid in the national currency. For invoice payments the title's currency decides, and
    // whatever is not the first foreign currency counts as national. In each foreign column the
    // configured currency's sum is shown if CONTA_MOEDA_INTERNACIONAL is 0 and that sum is not
    // zero. Otherwise the sum of the currency actually paid is used: E1 at 0 and I1 at 250 shows
    // 250.
    return {
        QStringLiteral("WITH C AS (SELECT CZ.* FROM (SELECT 1) D LEFT JOIN ZORVE.CONFIG_ZORVE CZ ON TRUE),"),
        QStringLiteral("     S AS (SELECT ") +
            somas.arg(QStringLiteral("P.MOEDA_PAGAMENTO = C.MOEDA_NACIONAL"), QStringLiteral("P.VALOR_LIQUIDO"),
                      QStringLiteral("P.MOEDA_PAGAMENTO")),
        QStringLiteral("             FROM ZORVE_FIN.PAGAMENTO_TITULO P CROSS JOIN C WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial"),
        QStringLiteral("           UNION ALL SELECT ") +
            somas.arg(QStringLiteral("T.CODIGO_INDICE IS DISTINCT FROM C.MOEDA_ESTRANGEIRA1"), QStringLiteral("F.VALOR_LIQUIDO"),
                      QStringLiteral("T.CODIGO_INDICE")),
        QStringLiteral("             FROM ZORVE_FIN.PAGAMENTO_FATURA F"
                       " JOIN ZORVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"
                       " CROSS JOIN C WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial),"),
        QStringLiteral("     X AS (SELECT COALESCE(SUM(N), 0) N, COALESCE(SUM(E1), 0) E1, COALESCE(SUM(E2), 0) E2,"
                       " COALESCE(SUM(I1), 0) I1, COALESCE(SUM(I2), 0) I2 FROM S)"),
        QStringLiteral("SELECT /*PRG #4044*/ X.N VALOR_LIQUIDADO_N,"),
        QStringLiteral("       CASE WHEN COALESCE(C.CONTA_MOEDA_INTERNACIONAL, 0) = 0 AND X.E1 <> 0 THEN X.E1 ELSE X.I1 END VALOR_LIQUIDADO1_E,"),
        QStringLiteral("       CASE WHEN COALESCE(C.CONTA_MOEDA_INTERNACIONAL, 0) = 0 AND X.E2 <> 0 THEN X.E2 ELSE X.I2 END VALOR_LIQUIDADO2_E"),
        QStringLiteral("  FROM X CROSS JOIN C")};
}

void formata(db::Dataset& d, std::initializer_list<const char*> campos, const QString& formato) {
    for (const char* campo : campos) d.fieldByName(QLatin1String(campo)).setDisplayFormat(formato);
}

}  // namespace

// ---- layout ---------------------------------------------------------------------------------

QWidget* TF_Titulo_Pagar_Detalhe::MontaAba(const QString& nome, DBGrid*& grade, db::DataSource* ds,
                                           std::initializer_list<std::pair<const char*, QString>> colunas) {
    // Builds a page with one read-only grid. The grid is handed back through the reference, so the
    // window's member is set, and its object name is grd followed by the page's name. The page has
    // no parent until the caller places it.
    auto* aba = new QWidget;
    aba->setObjectName(nome);
    auto* coluna = new QVBoxLayout(aba);
    grade = new DBGrid(aba);
    grade->setObjectName(QStringLiteral("grd") + nome);
    grade->setDataSource(ds);
    for (const auto& [campo, titulo] : colunas) grade->addColumn(QLatin1String(campo), titulo, 120);
    grade->setReadOnly(true);
    coluna->addWidget(grade, 1);
    return aba;
}

// Creates the history page: the payments grid, a row of value panels under it and the print
// button. LigaHistorico, AbreHistorico and DefineLegendasMoeda work on the members set here, so it
// must run before them. Most panel values are bound to one of three sources: the title itself, the
// payments in Q_Baixa and the totals in Q_Resumo.
QWidget* TF_Titulo_Pagar_Detalhe::MontaHistorico() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("TabSheet3"));
    auto* coluna = new QVBoxLayout(aba);
    DBGrid1 = new DBGrid(aba);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_Baixa);
    const std::pair<const char*, QString> colunas[] = {
        {"CONCILIADO", tr("Conc.")},      {"DATA", tr("Data")},         {"CODIGO_TIPO_BAIXA", tr("Tipo")},
        {"CIFRA", tr("Moeda")},           {"VALOR_BRUTO", tr("Bruto")}, {"ACRESCIMOS", tr("Acréscimos")},
        {"DESCONTOS", tr("Descontos")},   {"VALOR_LIQUIDO", tr("Líquido")}, {"VALOR_COTACAO", tr("Cotação")},
        {"CODIGO_BANCO", tr("Banco")},    {"CODIGO_AGENCIA", tr("Agência")}, {"NUMERO_CONTA", tr("Conta")},
        {"SITUACAO", tr("Situação")},     {"DOCUMENTO", tr("Documento")}, {"OBSERVACAO", tr("Observações")},
        {"USUARIO", tr("Usuário")},       {"DATA_CRIACAO", tr("Data Criação")}};
    for (const auto& [campo, titulo] : colunas) DBGrid1->addColumn(QLatin1String(campo), titulo, 90);
    DBGrid1->setReadOnly(true);
    // A reversal row in red, every other in black; the selected cell of the focused grid in white.
    DBGrid1->setCellStyle([this](int row, const GridColumn&, CellStyle& style) {
        // The test is by row, so all cells of the current row turn white while the grid has the
        // focus. When the focus leaves, a reversal becomes red again.
        if (DBGrid1->hasFocus() && DBGrid1->currentIndex().row() == row) style.text = Qt::white;
        else style.text = DBGrid1->valueAt(row, QStringLiteral("ESTORNO")).toInt() == 1 ? Qt::red : Qt::black;
    });
    coluna->addWidget(DBGrid1, 1);

    auto* paineis = new QHBoxLayout;
    // Panels stand from left to right in the order in which this is called.
    auto painel = [&](const char* nome, const QString& titulo) {
        auto* p = new QGroupBox(titulo, aba);
        p->setObjectName(QLatin1String(nome));
        paineis->addWidget(p);
        return p;
    };
    auto valor = [&](QWidget* pai, db::DataSource* ds, const char* campo) {
        auto* t = new DBText(pai);
        t->bind(ds, QLatin1String(campo));
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setMinimumWidth(100);
        return t;
    };
    pLegenda = painel("pLegenda", tr("Legenda"));
    auto* legenda = new QVBoxLayout(pLegenda);
    auto* liquidacao = new QLabel(tr("Liquidação"), pLegenda);
    auto* estorno = new QLabel(tr("Estorno"), pLegenda);
    estorno->setStyleSheet(QStringLiteral("color: red;"));
    legenda->addWidget(liquidacao);
    legenda->addWidget(estorno);
    pLegenda->setFixedWidth(180);

    auto* nacional = painel("pMoedaNacional", tr("Moeda Nacional"));
    pMoedaNacional = nacional;
    // This label stays hidden and serves as a store for the text; what the user sees is the group
    // box title, which is copied from it. Change both together, as RestauraLegendasMoeda and
    // DefineLegendasMoeda do.
    lbMoedaNacional = new QLabel(nacional);  // the caption the currency rules append to
    lbMoedaNacional->setObjectName(QStringLiteral("lbMoedaNacional"));
    lbMoedaNacional->hide();
    auto* g = new QGridLayout(nacional);
    db::DataSource* titulo = &Lista->DS_TituloPagar;
    // Each row holds a caption and a value. Hiding a row means hiding both widgets, or a lone
    // caption would be left.
    auto linha = [&](int n, QLabel* rotulo, QWidget* v) {
        g->addWidget(rotulo, n, 0);
        g->addWidget(v, n, 1);
    };
    linha(0, new QLabel(tr("Original"), nacional), valor(nacional, titulo, "VALOR_TITULO"));
    linha(1, new QLabel(tr("Atualizado"), nacional), valor(nacional, titulo, "VALOR_ATUALIZADO"));
    LbNacional = new QLabel(tr("Liquidado"), nacional);
    LbNacional->setObjectName(QStringLiteral("LbNacional"));
    DBTextLiquidadoN = valor(nacional, &DS_Resumo, "VALOR_LIQUIDADO_N");
    linha(2, LbNacional, DBTextLiquidadoN);
    LbEstrangeira1 = new QLabel(tr("Liquidado"), nacional);
    LbEstrangeira1->setObjectName(QStringLiteral("LbEstrangeira1"));
    DBTextLiquidado1E = valor(nacional, &DS_Resumo, "VALOR_LIQUIDADO1_E");
    linha(3, LbEstrangeira1, DBTextLiquidado1E);
    LbEstrangeira2 = new QLabel(tr("Liquidado"), nacional);
    LbEstrangeira2->setObjectName(QStringLiteral("LbEstrangeira2"));
    DBTextLiquidado2E = valor(nacional, &DS_Resumo, "VALOR_LIQUIDADO2_E");
    linha(4, LbEstrangeira2, DBTextLiquidado2E);
    // "Em Aberto" follows the visible lines: the grid closes up over hidden rows.
    lbEmAberto = new QLabel(tr("Em Aberto"), nacional);
    lbEmAberto->setObjectName(QStringLiteral("lbEmAberto"));
    // Two values share one grid cell and AbreHistorico shows one of them. The history's open value
    // exists only when the history has rows; for a title without payments the updated value of the
    // title takes its place.
    DBTextAbertoBaixa = valor(nacional, &DS_Baixa, "VALOR_ABERTO");
    DBTextAbertoBaixa->setObjectName(QStringLiteral("DBTextAbertoBaixa"));
    DBTextAbertoTitulo = valor(nacional, titulo, "VALOR_ATUALIZADO");
    DBTextAbertoTitulo->setObjectName(QStringLiteral("DBTextAbertoTitulo"));
    g->addWidget(lbEmAberto, 5, 0);
    g->addWidget(DBTextAbertoBaixa, 5, 1);
    g->addWidget(DBTextAbertoTitulo, 5, 1);

    // This panel and the foreign one after it are shown for titles in a foreign currency;
    // MostraPaineisMoeda switches them.
    pCotacao = painel("pCotacao", tr("Cotação"));
    auto* c = new QVBoxLayout(pCotacao);
    c->addWidget(valor(pCotacao, titulo, "VALOR_CAMBIO"));
    c->addWidget(valor(pCotacao, titulo, "COTACAO_HOJE"));
    pCotacao->setFixedWidth(120);

    auto* estrangeira = painel("pMoedaEstrangeira", QString());
    pMoedaEstrangeira = estrangeira;
    lbMoedaEstrangeira = new QLabel(estrangeira);
    lbMoedaEstrangeira->setObjectName(QStringLiteral("lbMoedaEstrangeira"));
    auto* e = new QVBoxLayout(estrangeira);
    e->addWidget(lbMoedaEstrangeira);
    e->addWidget(valor(estrangeira, titulo, "VALOR_TOTAL"));
    e->addWidget(valor(estrangeira, titulo, "VALOR_ATUALIZADO_DOLAR"));
    e->addWidget(valor(estrangeira, titulo, "VALOR_LIQUIDO_DOLAR"));
    paineis->addStretch();

    auto* botoes = new QVBoxLayout;
    b_imprimir = new QPushButton(tr("Im&prime"), aba);
    b_imprimir->setObjectName(QStringLiteral("b_imprimir"));
    b_imprimir->setToolTip(tr("Imprime Histórico Pagamento"));
    b_imprimir->setFocusPolicy(Qt::NoFocus);
    botoes->addWidget(b_imprimir);
    botoes->addStretch();
    paineis->addLayout(botoes);
    coluna->addLayout(paineis);

    auto* PopupMenu3 = new QMenu(DBGrid1);
    auto* MenuItem6 = PopupMenu3->addAction(tr("Imprime"));
    MenuItem6->setObjectName(QStringLiteral("MenuItem6"));
    MenuItem6->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Ctrl+P answers while the payments grid has the focus, and the action is added to the grid
    // for that reason.
    MenuItem6->setShortcutContext(Qt::WidgetShortcut);
    DBGrid1->addAction(MenuItem6);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, PopupMenu3,
            [this, PopupMenu3](const QPoint& p) { PopupMenu3->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    // Goes through the button, so the menu and the shortcut obey the same enabled state, which
    // AbreHistorico sets.
    connect(MenuItem6, &QAction::triggered, this, [this] {
        if (b_imprimir->isEnabled()) b_imprimir->click();
    });
    return aba;
}

void TF_Titulo_Pagar_Detalhe::LigaHistorico() {
    // The text is kept in a member so that AbreHistorico can put the whole statement back before
    // each opening.
    sql_baixa = baixaSql();
    Q_BaixadoSemModalidade.sql().setLines(baixadoSemModalidadeSql());
    Q_BaixadoSemModalidade.setKeptOnSession(true);  // read with the modalities at every opening
    // Each row carries two figures of the whole title. VALOR_LIQUIDADO adds the approved rows, a
    // reversal counting negative: a reversed payment of 100 gives +100 and -100, and a later one
    // of 80 brings the total to 80. Rows awaiting approval add nothing. VALOR_ABERTO for a title
    // in foreign currency is what is left times today's index: 1000 less 400 at an index of 5
    // gives 3000. In the national currency it comes straight from the database function.
    Q_Baixa.sql().setLines(sql_baixa);
    Q_Baixa.afterOpen = [](db::Dataset& d) {
        formata(d, {"ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_BRUTO", "DESCONTO_DIARIO", "VALOR_ABERTO", "VALOR_COTACAO",
                    "VALOR_LIQUIDADO"},
                QStringLiteral("##,###,##0.00"));
    };
    Q_ConfigZorve.sql().setLines(configZorveSql());
    Q_Resumo.sql().setLines(resumoSql());
    Q_Resumo.afterOpen = [](db::Dataset& d) {
        formata(d, {"VALOR_LIQUIDADO_N", "VALOR_LIQUIDADO1_E", "VALOR_LIQUIDADO2_E"}, QStringLiteral(",0.00"));
    };
    // Reads the link table from the paid title's side: the title shown is the one paid, and the
    // rows are the advances that paid it. TOTAL_PAGO repeats the sum of the payments on each row.
    // The left join keeps an advance whose supplier is not found.
    Q_TitulosAdiantamento.sql().setLines(
        {QStringLiteral("SELECT /*PRG #4044*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.VALOR, T.DATA_BAIXA, F.RAZAO_SOCIAL,"),
         QStringLiteral("       P.VALOR_PAGO, SUM(P.VALOR_PAGO) OVER () TOTAL_PAGO"),
         QStringLiteral("  FROM ZORVE_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P"),
         QStringLiteral("  JOIN ZORVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO"),
         QStringLiteral("  LEFT JOIN ZORVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
         QStringLiteral(" WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
         QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR")});
    Q_TitulosAdiantamento.afterOpen = [](db::Dataset& d) {
        formata(d, {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"}, QStringLiteral(",0.00;-,0.00"));
    };
    // The same link table from the other side: the title shown is the advance, and the rows are
    // the titles it paid. Exchanging the two key columns between join and filter is the whole
    // difference in direction.
    Q_TipoBaixa.sql().setLines(
        {QStringLiteral("SELECT /*PRG #4044*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, F.RAZAO_SOCIAL, T.DATA_BAIXA, P.VALOR_PAGO"),
         QStringLiteral("  FROM ZORVE_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P"),
         QStringLiteral("  JOIN ZORVE_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("  LEFT JOIN ZORVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
         QStringLiteral(" WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE"),
         QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR")});
    Q_TipoBaixa.afterOpen = [](db::Dataset& d) { formata(d, {"VALOR_PAGO"}, QStringLiteral(",0.00")); };
    // A return code outside the four listed shows as null. The inner join means that a
    // cancellation appears only if its electronic payment is still stored. The latest cancellation
    // comes first.
    Q_HistoricoCancelamentoPagFor.sql().setLines(
        {QStringLiteral("SELECT /*PRG #4044*/ H.SEQUENCIAL_PAGAMENTO, P.NUMERO_PAGAMENTO, P.DATA_PAGAMENTO, H.MODALIDADE_PAGAMENTO,"),
         QStringLiteral("       CASE P.RETORNO WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado'"
                        " WHEN 'F' THEN 'Finalizado' END RETORNO,"),
         QStringLiteral("       P.DATA_BAIXA, H.USUARIO_CANCELAMENTO, H.DATA_CANCELAMENTO"),
         QStringLiteral("  FROM zorve_fin.historico_cancelamento_pagfor H"),
         QStringLiteral("  JOIN zorve_fin.pagamento_eletronico P ON P.sequencial_pagamento = H.sequencial_pagamento"),
         QStringLiteral(" WHERE H.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
         QStringLiteral(" ORDER BY H.data_cancelamento DESC")});
    // id_documento is filtered together with type P, so an equal number under another type is not
    // taken for this title.
    Q_HistoricoCancelamento.sql().setLines(
        {QStringLiteral("SELECT /*PRG #4044*/ H.DATA_CRIACAO, H.USUARIO, H.DATA, H.VALOR"),
         QStringLiteral("  FROM zorve_fin.historico_cancelamento_liquida H"),
         QStringLiteral(" WHERE H.tipo = 'P' AND H.id_documento = :sequencial_titulo"),
         QStringLiteral(" ORDER BY H.data_criacao DESC")});
    Q_HistoricoCancelamento.afterOpen = [](db::Dataset& d) { formata(d, {"VALOR"}, QStringLiteral(",0.00")); };
    // The first branch makes a creation row out of the title itself, so a stored title has at
    // least one line here. The order is by position: ORDEM puts creation before the approvals,
    // then the approval key and the date follow. A missing or unlisted type reads Pendente. Moving
    // a column in the select changes what the positions mean.
    Q_HistoricoAprovacao.sql().setLines(
        {QStringLiteral("SELECT /*PRG #4044*/ 'C' TIPO, 'Criação' TIPO_DESCRICAO, T.USUARIO_CRIACAO USUARIO, T.DATA_CRIACAO DATA,"),
         QStringLiteral("       1 ORDEM, CAST(0 AS NUMERIC) ID_TITULO_PAGAR_APROVACAO"),
         QStringLiteral("  FROM ZORVE_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
         QStringLiteral("UNION ALL"),
         QStringLiteral("SELECT A.TIPO, CASE A.TIPO WHEN 'V' THEN 'Visto' WHEN 'A' THEN 'Aprovação' WHEN 'R' THEN 'Redirecionada'"),
         QStringLiteral("       WHEN 'N' THEN 'Não Aprovado' ELSE 'Pendente' END, A.USUARIO, A.DATA, 2, A.ID_TITULO_PAGAR_APROVACAO"),
         QStringLiteral("  FROM ZORVE_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar"),
         QStringLiteral(" ORDER BY 5, 6, 4")});
    // An unset number of approvals counts as 1. A company that is null or 0 makes the filter
    // compare the column with itself, so all companies with a code count: with 1 and 3 among them,
    // the result is 3. The maximum over no rows is null.
    Q_Parametros.sql().setLines(
        {QStringLiteral("select max(nvl(p.qtde_aprovacao_financeira,1)) qtde_aprovacao_financeira from zorve_fin.parametros p"),
         QStringLiteral(" where p.codigo_empresa = decode(nvl(CAST(:codigo_empresa AS NUMERIC),0),CAST(0 AS NUMERIC),"
                        "p.codigo_empresa,CAST(:codigo_empresa AS NUMERIC))")});
    connect(b_imprimir, &QPushButton::clicked, this, guard([this] { b_imprimirClick(); }));
}

// ---- show ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::MostraPaineisMoeda(bool estrangeira) {
    // The legend and the national panel are shown in both cases; the rate and foreign panels
    // follow the argument.
    pLegenda->setVisible(true);
    pMoedaNacional->setVisible(true);
    pCotacao->setVisible(estrangeira);
    pMoedaEstrangeira->setVisible(estrangeira);
    // The national panel gives up width when the rate and foreign panels stand beside it.
    pMoedaNacional->setFixedWidth(estrangeira ? 409 : 608);
}

void TF_Titulo_Pagar_Detalhe::MostraPaineisDoTitulo() {
    // The caption of the foreign panel is set just when the title is in a foreign currency; in the
    // other case the panel is hidden and its text is left as it was.
    const bool estrangeira = TituloEmMoedaEstrangeira();
    MostraPaineisMoeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->setText(CifraMoeda(Campo("CODIGO_INDICE").value()));
}

void TF_Titulo_Pagar_Detalhe::RestauraLegendasMoeda() {
    // DefineLegendasMoeda appends symbols to the text it finds. Without this return to the plain
    // captions, showing a second title would add a second symbol after the first.
    for (QLabel* l : {LbNacional, LbEstrangeira1, LbEstrangeira2}) l->setText(tr("Liquidado"));
    lbMoedaNacional->setText(tr("Moeda Nacional"));
    static_cast<QGroupBox*>(pMoedaNacional)->setTitle(lbMoedaNacional->text());
}

// The currency captions: the national symbol, the title's currency on the foreign panel, and
// one "Liquidado" line per currency the title was or may be paid in.
void TF_Titulo_Pagar_Detalhe::DefineLegendasMoeda() {
    // The captions go back to plain and all lines are made visible first, because the cases below
    // depend on the title and the former title may have hidden some of them.
    RestauraLegendasMoeda();
    MostraPaineisMoeda(false);
    for (QWidget* w : std::initializer_list<QWidget*>{LbEstrangeira1, DBTextLiquidado1E, LbEstrangeira2, DBTextLiquidado2E})
        w->setVisible(true);
    // A single query brings the symbols: national, first foreign, and those of up to two
    // currencies the title was paid in. They are read by position below, so the order of the
    // columns must be kept.
    db::Query q(Data_Base(),
                {QStringLiteral("SELECT /*PRG #4044*/ N.CIFRA CIFRA_NACIONAL, E.CIFRA CIFRA_ESTRANGEIRA1, C.CONTA_MOEDA_INTERNACIONAL,"),
                 QStringLiteral("       I1.CIFRA CIFRA_INTERNACIONAL1, I2.CIFRA CIFRA_INTERNACIONAL2"),
                 QStringLiteral("  FROM (SELECT C.*, ") + moedasPagamento() + QStringLiteral(" FROM ZORVE.CONFIG_ZORVE C) C"),
                 QStringLiteral("  LEFT JOIN ZORVE_FIN.INDICE N ON N.CODIGO_INDICE = C.MOEDA_NACIONAL"),
                 QStringLiteral("  LEFT JOIN ZORVE_FIN.INDICE E ON E.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1"),
                 QStringLiteral("  LEFT JOIN ZORVE_FIN.INDICE I1 ON I1.CODIGO_INDICE = C.MOEDA_INTERNACIONAL1"),
                 QStringLiteral("  LEFT JOIN ZORVE_FIN.INDICE I2 ON I2.CODIGO_INDICE = C.MOEDA_INTERNACIONAL2")});
    q.paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    q.open();
    auto mostra = [](std::initializer_list<QWidget*> ws, bool v) {
        for (QWidget* w : ws) w->setVisible(v);
    };
    if (q.isEmpty()) {
        mostra({LbEstrangeira1, DBTextLiquidado1E}, false);
        return;
    }
    // Puts the symbol in brackets with a space on either side, so that it can be added straight to
    // a caption.
    auto entre = [](const QString& cifra) { return QStringLiteral(" (") + cifra + QStringLiteral(") "); };
    auto* nacional = static_cast<QGroupBox*>(pMoedaNacional);
    lbMoedaNacional->setText(lbMoedaNacional->text() + entre(q.field(0).asString()));
    nacional->setTitle(lbMoedaNacional->text());
    lbMoedaEstrangeira->setText(Campo("CIFRA").asString());
    // Comes after the caption was filled from the title's own symbol, and replaces it for a title
    // in a foreign currency.
    MostraPaineisDoTitulo();
    const QString cifra1 = q.field(1).asString();
    const int conta = static_cast<int>(q.field(2).asInteger());
    const QString internacional1 = q.field(3).asString();
    const QString internacional2 = q.field(4).asString();
    // Three cases. With no foreign symbol at all and the account switch at 0, both foreign lines
    // are hidden. With the switch other than 1 and no foreign payment, one line is shown with the
    // configured symbol, so US$ configured reads Liquidado (US$). In the remaining case the lines
    // follow the currencies actually paid in.
    if (cifra1.isEmpty() && conta == 0 && internacional1.isEmpty() && internacional2.isEmpty()) {
        mostra({LbEstrangeira1, DBTextLiquidado1E, LbEstrangeira2, DBTextLiquidado2E}, false);
    } else if (conta != 1 && internacional1.isEmpty() && internacional2.isEmpty()) {
        mostra({LbEstrangeira1, DBTextLiquidado1E}, true);
        LbEstrangeira1->setText(LbEstrangeira1->text() + entre(cifra1));
        mostra({LbEstrangeira2, DBTextLiquidado2E}, false);
    } else {
        lbMoedaEstrangeira->setText(lbMoedaEstrangeira->text() + entre(internacional1));
        const std::pair<QLabel*, DBText*> linhas[] = {{LbEstrangeira1, DBTextLiquidado1E}, {LbEstrangeira2, DBTextLiquidado2E}};
        const QString cifras[] = {internacional1, internacional2};
        for (int i = 0; i < 2; ++i) {
            // Each line depends on its own symbol: a title paid in one foreign currency shows the
            // first line and hides the second. The position matches the columns VALOR_LIQUIDADO1_E
            // and VALOR_LIQUIDADO2_E, whose paid currencies are ranked by the same rule.
            mostra({linhas[i].first, linhas[i].second}, !cifras[i].isEmpty());
            if (!cifras[i].isEmpty()) linhas[i].first->setText(linhas[i].first->text() + entre(cifras[i]));
        }
    }
}

// The value panels show what the open put in: their formats come with the fields, so the
// controls hear of the open only once the formats are set.
static void AbreFormatado(db::Query& q) {
    q.disableControls();
    // The controls are released on every way out. If the opening failed without this, they would
    // stay disabled.
    const auto reativa = qScopeGuard([&q] { q.enableControls(); });
    q.open();
}

// Opens the payments, then the currencies, then the totals. The last two cannot change places,
// since the currencies found are parameters of the totals.
void TF_Titulo_Pagar_Detalhe::AbreHistorico() {
    const QVariant chave = Campo("SEQUENCIAL_TITULO_PAGAR").value();
    Q_Baixa.close();
    // The full statement is put back each time, so a filter placed in it by an earlier use does
    // not carry over to this title.
    Q_Baixa.sql().setLines(sql_baixa);
    Q_Baixa.paramByName(QStringLiteral("sequencial")).setValue(chave);
    // Today is taken from the server at midnight, so the open value does not depend on the
    // workstation's clock or on the hour.
    Q_Baixa.paramByName(QStringLiteral("HOJE")).setValue(QDateTime(DataServidor().date(), QTime(0, 0)));
    AbreFormatado(Q_Baixa);
    // The open value travels on the payment rows, so without rows there is none to show. The
    // title's updated value then takes its place, and there is nothing to print.
    const bool comPagamentos = !Q_Baixa.isEmpty();
    DBTextAbertoBaixa->setVisible(comPagamentos);
    DBTextAbertoTitulo->setVisible(!comPagamentos);
    b_imprimir->setEnabled(comPagamentos);

    Q_ConfigZorve.close();
    Q_ConfigZorve.paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(chave);
    Q_ConfigZorve.open();
    Q_Resumo.close();
    Q_Resumo.paramByName(QStringLiteral("sequencial")).setValue(chave);
    // Without a configuration row, or with fewer than two foreign currencies, the parameter is
    // null. The totals then compare with 0.
    Q_Resumo.paramByName(QStringLiteral("moeda_internacional1")).setValue(Q_ConfigZorve.isEmpty() ? QVariant() : Q_ConfigZorve.field(1).value());
    Q_Resumo.paramByName(QStringLiteral("moeda_internacional2")).setValue(Q_ConfigZorve.isEmpty() ? QVariant() : Q_ConfigZorve.field(2).value());
    AbreFormatado(Q_Resumo);
}

// The cancelled electronic payments, the advance titles that paid this one, the titles this
// advance paid, the cancelled settlements and the approvals; a tab with nothing to show stays
// hidden where the window says so.
void TF_Titulo_Pagar_Detalhe::AbreOutrosHistoricos() {
    const QVariant chave = Campo("SEQUENCIAL_TITULO_PAGAR").value();
    // All these queries take the title's key but under different parameter names, so the name is
    // passed along.
    auto abre = [&](db::Query& q, const char* parametro) {
        q.close();
        q.paramByName(QLatin1String(parametro)).setValue(chave);
        q.open();
    };
    abre(Q_HistoricoCancelamentoPagFor, "sequencial_titulo_pagar");
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet7), !Q_HistoricoCancelamentoPagFor.isEmpty());
    Q_Parametros.close();
    // The company decides how many approvals are needed. One without a code falls back to the
    // highest number among all companies.
    Q_Parametros.paramByName(QStringLiteral("codigo_empresa")).setValue(Campo("CODIGO_EMPRESA").value());
    Q_Parametros.open();
    abre(Q_HistoricoAprovacao, "sequencial_titulo_pagar");
    PageControl1->setTabVisible(PageControl1->indexOf(tbsHistoricoAprovacao),
                                !Q_Parametros.isEmpty() && Q_Parametros.field(0).asFloat() > 1);
    // This query sets no tab's visibility here, and neither does the last one, unlike those of the
    // cancelled electronic payments and the advances.
    abre(Q_TipoBaixa, "CHAVE");
    abre(Q_TitulosAdiantamento, "sequencial_titulo_pagar");
    PageControl1->setTabVisible(PageControl1->indexOf(tabTitulosAdiantamento), !Q_TitulosAdiantamento.isEmpty());
    abre(Q_HistoricoCancelamento, "sequencial_titulo");
}

// ---- the modality tab's service -------------------------------------------------------------

Decimal TF_Titulo_Pagar_Detalhe::ValorBaixadoSemModalidade() {
    // Asks the database again at each call, so payments stored since the last call are counted.
    // The sum is of gross values and includes invoice payments still awaiting approval. A title
    // without payments gives zero, not null, so the caller can calculate with the result directly.
    Q_BaixadoSemModalidade.close();
    Q_BaixadoSemModalidade.paramByName(QStringLiteral("sequencial")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    Q_BaixadoSemModalidade.open();
    const db::Field& baixado = Q_BaixadoSemModalidade.fieldByName(QStringLiteral("VALOR_BAIXADO"));
    return baixado.isNull() ? Decimal::fromInt(0) : baixado.asDecimal();
}

// ---- printing ---------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::b_imprimirClick() {
    // Tested here as well as through the button's state, because the report takes its rows from
    // this open query.
    if (!Q_Baixa.active() || Q_Baixa.isEmpty()) {
        Dialogs::information(tr("Não há Dados para Imprimir! "));
        return;
    }
    report::Report relatorio;
    // isHidden tells whether the line itself was hidden. isVisible would also be false if the page
    // around it were not showing, and the printout would then lose the foreign line.
    MontaRelatorioHistorico(relatorio, LbEstrangeira1->isHidden() && DBTextLiquidado1E->isHidden());
    // The preview is declared after the report and so is destroyed before it, which keeps the
    // report alive as long as the preview uses it.
    TF_Preview preview(this);
    preview.Execute(relatorio);
}

void TF_Titulo_Pagar_Detalhe::MontaRelatorioHistorico(report::Report& relatorio, bool semEstrangeira) {
    // Fills the report with its bands and shows nothing itself. It reads from Q_Baixa, Q_Resumo
    // and the title's table, which must be open and on this title. The positions are in
    // millimetres.
    relatorio.title = tr("Histórico Pagamento");
    relatorio.userName = UsuarioBanco();
    relatorio.dataset = &Q_Baixa;
    relatorio.orientation = QPageLayout::Landscape;
    const QString dinheiro = QStringLiteral("#,0.00;-#,0.00");
    QFont negrito;
    negrito.setBold(true);

    // The header holds the title's data and, at its foot, the column captions: they start at 33
    // and are 5 high, so they end at 38 within the 40 of the band. Another line of data needs both
    // figures moved.
    report::Band* cabecalho = relatorio.addBand(report::BandType::PageHeader, 40);
    auto texto = [](report::Band* banda, const QString& t, double x, double y, double largura) {
        auto* l = banda->add<report::Label>(QStringLiteral("Label"), t);
        l->geometry = QRectF(x, y, largura, 5);
        return l;
    };
    auto campo = [](report::Band* banda, db::Dataset* d, const char* nome, double x, double y, double largura) {
        auto* t = banda->add<report::DBText>(QStringLiteral("DBText"), d, QLatin1String(nome));
        t->geometry = QRectF(x, y, largura, 5);
        return t;
    };
    auto* ppImage1 = cabecalho->add<report::Image>(QStringLiteral("ppImage1"));
    ppImage1->geometry = QRectF(0, 0, 30, 14);
    // The logo is fetched when printing begins, not while the layout is built.
    relatorio.beforePrint = [ppImage1] {
        try {
            ppImage1->picture = LogotipoEmpresa();
        } catch (const std::exception&) {
            ppImage1->picture = QImage();  // the report prints without the logo
        }
    };
    auto* titulo = texto(cabecalho, tr("Histórico Pagamento"), 35, 0, 120);
    titulo->font.setPointSize(14);
    titulo->font.setBold(true);
    db::Dataset* t = MainTable;
    texto(cabecalho, tr("Empresa:"), 35, 9, 25)->font = negrito;
    campo(cabecalho, t, "RAZAO_SOCIAL_EMPRESA", 60, 9, 130);
    texto(cabecalho, tr("N° Título:"), 35, 14, 25)->font = negrito;
    campo(cabecalho, t, "NUMERO_TITULO", 60, 14, 40);
    texto(cabecalho, tr("Vencimento:"), 105, 14, 25)->font = negrito;
    campo(cabecalho, t, "DATA_VENCIMENTO", 130, 14, 25);
    texto(cabecalho, tr("Fornecedor:"), 35, 19, 25)->font = negrito;
    campo(cabecalho, t, "RAZAO_SOCIAL_FORNECEDOR", 60, 19, 90);
    texto(cabecalho, tr("Valor:"), 155, 19, 15)->font = negrito;
    campo(cabecalho, t, "VALOR", 170, 19, 25)->displayFormat = dinheiro;

    // Describes one column of the listing. valor marks those set to the right, caption included.
    struct Coluna {
        QString titulo;
        const char* campo;
        double largura;
        bool valor;
    };
    // Landscape, so every column reads whole: the widths add up to the printable 277 mm.
    const Coluna colunas[] = {{tr("Conc."), "CONCILIADO", 10, false},   {tr("Data"), "DATA", 22, false},
                              {tr("Tipo"), "CODIGO_TIPO_BAIXA", 10, false}, {tr("Moeda"), "CIFRA", 12, false},
                              {tr("Bruto"), "VALOR_BRUTO", 25, true}, {tr("Acréscimos"), "ACRESCIMOS", 25, true},
                              {tr("Descontos"), "DESCONTOS", 25, true}, {tr("Líquido"), "VALOR_LIQUIDO", 25, true},
                              {tr("Banco"), "CODIGO_BANCO", 16, true}, {tr("Agência"), "CODIGO_AGENCIA", 18, false},
                              {tr("Conta"), "NUMERO_CONTA", 22, false}, {tr("Documento"), "DOCUMENTO", 40, false},
                              {tr("Usuário"), "USUARIO", 27, false}};
    report::Band* detalhe = relatorio.addBand(report::BandType::Detail, 5);
    double x = 0;
    // Caption and value are made in the same pass with the same x, so they cannot drift apart. x
    // grows by the full width: the first four columns take 10, 22, 10 and 12, so Bruto starts at
    // 54 and Acréscimos at 79.
    for (const Coluna& c : colunas) {
        auto* cab = texto(cabecalho, c.titulo, x, 33, c.largura);
        cab->font = negrito;
        auto* v = campo(detalhe, &Q_Baixa, c.campo, x, 0, c.largura);
        if (c.valor) {
            // The bank code is a number and is set to the right, but it is not an amount and keeps
            // its plain form. The names are wrapped for the comparison, as comparing bare pointers
            // would not compare the text.
            if (QLatin1String(c.campo) != QLatin1String("CODIGO_BANCO")) v->displayFormat = dinheiro;
            v->alignment = cab->alignment = Qt::AlignRight | Qt::AlignVCenter;
            // Just the drawn width shrinks: Bruto runs from 54 to 77 and the next column still
            // starts at 79. Without the gap, its digits would touch a column set to the left.
            v->geometry.setWidth(c.largura - 2);  // a little room before the next column
            cab->geometry.setWidth(c.largura - 2);
        }
        if (QLatin1String(c.campo) == QLatin1String("DATA")) v->displayFormat = QStringLiteral("dd/mm/yyyy");
        x += c.largura;
    }

    // The band fits five lines: they start at 2 and each takes 5, so the last ends at 27 of the
    // 32.
    report::Band* resumo = relatorio.addBand(report::BandType::Summary, 32);
    double y = 2;
    // Adds one total and moves y down for the next, so the order of the calls is the order on
    // paper and a line left out leaves no hole. The values end at 275, the right edge of the page
    // number in the footer.
    auto linha = [&](const QString& rotulo, db::Dataset* d, const char* nome) {
        texto(resumo, rotulo, 200, y, 30)->font = negrito;
        auto* v = campo(resumo, d, nome, 230, y, 45);
        v->displayFormat = dinheiro;
        v->alignment = Qt::AlignRight | Qt::AlignVCenter;
        y += 5;
    };
    linha(tr("Original"), t, "VALOR");
    linha(tr("Atualizado"), t, "VALOR_LIQUIDO");
    // Without a foreign line the caption is taken from the screen, where it may carry a currency
    // symbol. With one, both lines read plainly Liquidado, the national total first.
    linha(semEstrangeira ? LbNacional->text() : tr("Liquidado"), &Q_Resumo, "VALOR_LIQUIDADO_N");
    if (!semEstrangeira) linha(tr("Liquidado"), &Q_Resumo, "VALOR_LIQUIDADO1_E");
    // Each payment row holds the same open value, so it does not matter on which row the query
    // stands when the summary is printed.
    linha(tr("Em Aberto"), &Q_Baixa, "VALOR_ABERTO");

    report::Band* rodape = relatorio.addBand(report::BandType::PageFooter, 8);
    auto* sistema = texto(rodape, QStringLiteral("ZORVE - Sistemas Corporativos"), 0, 1, 70);
    sistema->font.setPointSize(7);
    auto* emissao = rodape->add<report::SystemText>(QStringLiteral("Emissao"), report::SystemValue::DateTime, tr("Emissão :") + QLatin1Char(' '));
    emissao->geometry = QRectF(110, 1, 60, 5);
    auto* pagina = rodape->add<report::SystemText>(QStringLiteral("Pagina"), report::SystemValue::PageNumber);
    pagina->geometry = QRectF(235, 1, 40, 5);
    pagina->alignment = Qt::AlignRight | Qt::AlignVCenter;
}
