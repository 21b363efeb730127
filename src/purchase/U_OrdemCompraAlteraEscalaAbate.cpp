/*
 * Lists the slaughter lots of one day, company and production line, and adds, deletes or shifts
 * them. The current row of Q_Empresa and the date edit form the shared filter, which
 * parametrosDoDia binds to the schedule, the totals and the highest sequence alike. A search runs
 * the base class, then AbreEscala, then VerificaExportacao. An insert or delete is sent to the
 * database at once and followed by a new search, while a shift runs a database routine, commits
 * and rereads the rows. The free function at the end checks an order's slaughter destination
 * before it is posted.
 */
#include "purchase/U_OrdemCompraAlteraEscalaAbate.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

namespace {

// The lots of a day whose order is of the company and (0: any) of the production line.
const char* const kDoDia = R"SQL(
 WHERE TRUNC(LA.DATA) = TRUNC(CAST(:DATA_ABATE AS TIMESTAMP))
   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (CAST(:ID_LINHA_PRODUCAO AS NUMERIC) = 0 OR OC.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO))SQL";

QStringList linhas(const QString& texto) { return texto.split(u'\n'); }

// One row per lot. Both LATERAL subqueries aggregate without GROUP BY, so they yield a row even
// when nothing matches, and a lot without pens stays in the list with 0. QUANTIDADE_PREVISTA takes
// the head in the pens once there are some, else the head on the order: pens of 12 and 8 give 20,
// no pens on an order of 40 give 40. The OVER () sums repeat the day's totals on each row, and
// QUANTIDADE_TOTAL leaves the sheep out.
QStringList escala() {
    return linhas(QStringLiteral(R"SQL(SELECT /*PRG# 3359*/
       LA.DATA, LA.ID_ORDEM_COMPRA_GADO, LA.ID_LOTE_ABATE, LA.SEQUENCIA, LA.NUMERO_LOTE,
       LA.SITUACAO AS SITUACAO_LOTE, LA.DATA_INICIO, LA.DATA_FIM,
       SUBSTR(ZORVE_PEC.PKG_LOTE_ABATE_CURRAIS(LA.ID_LOTE_ABATE), 1, 40) AS CURRAL,
       COALESCE(ZORVE_PEC.PKG_LOTE_ABATE_PROPRIEDADE_RURAL_LOTE(LA.ID_LOTE_ABATE),
                ZORVE_PEC.PKG_LOTE_ABATE_PROPRIEDADE_RURAL(OC.ID_ORDEM_COMPRA_GADO), PR.DESCRICAO) AS PROCEDENCIA,
       COALESCE(ZORVE_PEC.PKG_LOTE_ABATE_NOME_PECUARISTA_LOTE(LA.ID_LOTE_ABATE),
                CASE WHEN OC.ID_ENTIDADE_PROPRIETARIO IS NULL THEN EA.NOME END,
                ZORVE_PEC.PKG_LOTE_ABATE_NOME_PECUARISTA(OC.ID_ORDEM_COMPRA_GADO), EP.NOME) AS PECUARISTA,
       ZORVE_PEC.PKG_ESPECIE_GADO_ESPECIE_GADO(OC.ID_ORDEM_COMPRA_GADO, NULL, LA.ID_LOTE_ABATE) AS ESPECIE,
       Q.QUANTIDADE,
       CASE WHEN Q.QUANTIDADE > 0 THEN Q.QUANTIDADE ELSE IT.QUANTIDADE END AS QUANTIDADE_PREVISTA,
       SUBSTR(LA.OBSERVACOES, 1, 200) AS OBSERVACOES,
       Q.QUANTIDADE_TOURO, Q.QUANTIDADE_OVINOS, Q.QUANTIDADE_BOI, Q.QUANTIDADE_VACA,
       COALESCE(SUBSTR(OC.OBSERVACAO_RECEBIMENTO, 1, 250),
                SUBSTR(ZORVE_PEC.PKG_LOTE_ABATE_OBSERVACAO_CURRAIS(LA.ID_LOTE_ABATE), 1, 70)) AS OBSERVACAO_RECEBIMENTO,
       OC.RASTREADO,
       SUM(Q.QUANTIDADE_BOI + Q.QUANTIDADE_VACA + Q.QUANTIDADE_TOURO) OVER () AS QUANTIDADE_TOTAL,
       SUM(Q.QUANTIDADE_TOURO) OVER () AS QUANTIDADE_TOURO_TOTAL,
       SUM(Q.QUANTIDADE_OVINOS) OVER () AS QUANTIDADE_OVINOS_TOTAL,
       SUM(Q.QUANTIDADE_BOI) OVER () AS QUANTIDADE_BOI_TOTAL,
       SUM(Q.QUANTIDADE_VACA) OVER () AS QUANTIDADE_VACA_TOTAL,
       SUM(CASE WHEN Q.QUANTIDADE > 0 THEN Q.QUANTIDADE ELSE IT.QUANTIDADE END) OVER () AS QUANTIDADE_PREVISTA_TOTAL
  FROM ZORVE_PEC.LOTE_ABATE LA
 INNER JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
  LEFT JOIN ZORVE_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL
  LEFT JOIN ZORVE_VEN.ENTIDADE EA ON EA.ID_ENTIDADE = OC.ID_ENTIDADE_ACESSOR
  LEFT JOIN ZORVE_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO
 CROSS JOIN LATERAL (
       SELECT COALESCE(SUM(C.QUANTIDADE), 0) AS QUANTIDADE,
              COALESCE(SUM(CASE WHEN E.DESCRICAO = 'TOURO' AND E.SEXO = 'M' THEN C.QUANTIDADE END), 0) AS QUANTIDADE_TOURO,
              COALESCE(SUM(CASE WHEN E.DESCRICAO = 'OVINOS' AND E.SEXO = 'M' THEN C.QUANTIDADE END), 0) AS QUANTIDADE_OVINOS,
              COALESCE(SUM(CASE WHEN E.DESCRICAO NOT IN ('TOURO', 'OVINOS') AND E.SEXO = 'M' THEN C.QUANTIDADE END), 0)
                AS QUANTIDADE_BOI,
              COALESCE(SUM(CASE WHEN E.SEXO = 'F' THEN C.QUANTIDADE END), 0) AS QUANTIDADE_VACA
         FROM ZORVE_PEC.LOTE_ABATE_CURRAL C
        INNER JOIN ZORVE_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
        INNER JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
        WHERE C.ID_LOTE_ABATE = LA.ID_LOTE_ABATE) Q
 CROSS JOIN LATERAL (
       SELECT COALESCE(SUM(I.QUANTIDADE), 0) AS QUANTIDADE
         FROM ZORVE_PEC.ITEM_ORDEM_COMPRA_GADO I
        WHERE I.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) IT)SQL") +
                  QString::fromUtf8(kDoDia) + QStringLiteral("\n ORDER BY LA.SEQUENCIA, LA.NUMERO_LOTE"));
}

// Here the pens are joined with INNER JOIN, so lots without pens add nothing. TOTAL_BOI takes in
// all males, bulls and sheep too, unlike QUANTIDADE_BOI in the schedule. With no GROUP BY there is
// one row even for an empty day, and COALESCE turns its sums into 0.
QStringList totais() {
    return linhas(QStringLiteral(R"SQL(SELECT /*PRG# 3359*/
       COALESCE(SUM(CASE WHEN E.SEXO = 'M' THEN C.QUANTIDADE END), 0) AS TOTAL_BOI,
       COALESCE(SUM(CASE WHEN E.SEXO = 'F' THEN C.QUANTIDADE END), 0) AS TOTAL_VACA,
       COALESCE(SUM(C.QUANTIDADE), 0) AS TOTAL_GERAL
  FROM ZORVE_PEC.LOTE_ABATE LA
 INNER JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
 INNER JOIN ZORVE_PEC.LOTE_ABATE_CURRAL C ON C.ID_LOTE_ABATE = LA.ID_LOTE_ABATE
 INNER JOIN ZORVE_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO
 INNER JOIN ZORVE_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO)SQL") +
                  QString::fromUtf8(kDoDia));
}

// MAX without GROUP BY returns one row even for a day with no lots; the value in it is then null.
QStringList ultimaSequencia() {
    return linhas(QStringLiteral(R"SQL(SELECT /*PRG# 3359*/ MAX(LA.SEQUENCIA) AS SEQUENCIA
  FROM ZORVE_PEC.LOTE_ABATE LA
 INNER JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO)SQL") +
                  QString::fromUtf8(kDoDia));
}

// Binds the three parameters that kDoDia names, so it fits just the queries built with that
// clause. The query is closed first and left closed: the caller opens it, and the rows then belong
// to the new values. A linha of 0 lifts the filter on the production line.
void parametrosDoDia(db::Query& q, const QDate& data, double empresa, double linha) {
    q.close();
    q.paramByName(QStringLiteral("DATA_ABATE")).setAsDateTime(QDateTime(data, QTime(0, 0)));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(linha);
}

// The flag may arrive as a Decimal or as a plain number. A Decimal is read through its text,
// anything else through toInt, where an empty variant gives 0; a destination without the flag
// therefore demands no check.
bool exigeConferencia(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toInt() == 1;
    return v.toInt() == 1;
}

}  // namespace

TF_OrdemCompraAlteraEscalaAbate::TF_OrdemCompraAlteraEscalaAbate(TF_OrdemCompraDetalhe& detalhe, TF_OrdemCompra& lista)
    : TCF_AlteraEscalaAbate(&detalhe),
      Q_Sequencia(Data_Base(), ultimaSequencia(), QStringLiteral("Q_Sequencia")),
      Q_CarcacaPesagem(Data_Base(),
                       {QStringLiteral("SELECT /*PRG# 3359*/ COUNT(*) AS ABATIDOS"),
                        QStringLiteral("  FROM ZORVE_PEC.CARCACA_PESAGEM CP"),
                        QStringLiteral(" INNER JOIN ZORVE_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = CP.ID_LOTE_ABATE"),
                        QStringLiteral(" INNER JOIN ZORVE_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO"),
                        QStringLiteral(" WHERE TRUNC(LA.DATA) = TRUNC(CAST(:DATA_ABATE AS TIMESTAMP))"),
                        QStringLiteral("   AND OC.CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                       QStringLiteral("Q_CarcacaPesagem")),
      Q_Usuario(Data_Base(),
                {QStringLiteral("SELECT /*PRG# 3359*/ COUNT(*) AS EXISTE FROM ZORVE.ALL_USERS WHERE USERNAME = 'INAC'")},
                QStringLiteral("Q_Usuario")),
      Q_INAC(Data_Base(),
             {QStringLiteral("SELECT /*PRG# 3359*/ DATA_ABATE, CODIGO_EMPRESA FROM INAC.HISTORICO_EXPORTACAO_ESCALA"),
              QStringLiteral(" WHERE TRUNC(DATA_ABATE) = TRUNC(CAST(:DATA_ABATE AS TIMESTAMP))"),
              QStringLiteral("   AND CODIGO_EMPRESA = :CODIGO_EMPRESA")},
             QStringLiteral("Q_INAC")),
      Q_Parametros(Data_Base(),
                   {QStringLiteral("SELECT /*PRG# 3359*/ FECHAMENTO_ESCALA_ABATE FROM ZORVE_PEC.PARAMETROS"),
                    QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                   QStringLiteral("Q_Parametros")),
      detalhe_(detalhe),
      lista_(lista) {
    // The base class brings MainTable and Q_Total; their SQL has to be in place before the first
    // search opens them.
    MainTable.sql().setLines(escala());
    Q_Total.sql().setLines(totais());
    // Just the four columns that MainTableAfterInsert fills are written. The other columns of the
    // schedule are joined or computed and have no place in the insert.
    UPD_MainTable.insertSql = {
        QStringLiteral("INSERT INTO ZORVE_PEC.LOTE_ABATE (ID_LOTE_ABATE, SEQUENCIA, DATA, ID_ORDEM_COMPRA_GADO)"),
        QStringLiteral("VALUES (:ID_LOTE_ABATE, :SEQUENCIA, :DATA, :ID_ORDEM_COMPRA_GADO)")};
    // The row is found by the key it had when it was read, hence the OLD_ parameter.
    UPD_MainTable.deleteSql = {QStringLiteral("DELETE FROM ZORVE_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :OLD_ID_LOTE_ABATE")};
    // Fills the new row between insert() and post() in B_NovoClick; without it the insert would go
    // out with no key, order, day or sequence.
    MainTable.afterInsert = [this](db::Dataset&) { MainTableAfterInsert(); };

    DBGrid* g = cxGrid1DBTableView1;
    g->setDataSource(&DS_MainTable);
    // The array order is the column order of the grid. QT_TR_NOOP only marks the titles for
    // translation; the lookup itself is the tr() call in the loop.
    const std::pair<const char*, const char*> colunas[] = {
        {"SEQUENCIA", QT_TR_NOOP("Sequência")},   {"NUMERO_LOTE", QT_TR_NOOP("Lote")},
        {"CURRAL", QT_TR_NOOP("Curral")},         {"ID_ORDEM_COMPRA_GADO", QT_TR_NOOP("O. Compra")},
        {"PECUARISTA", QT_TR_NOOP("Pecuarista")}, {"OBSERVACOES", QT_TR_NOOP("Observação")},
        {"ESPECIE", QT_TR_NOOP("Espécie")},       {"QUANTIDADE_PREVISTA", QT_TR_NOOP("Qtd. Prevista")},
        {"QUANTIDADE", QT_TR_NOOP("Quantidade")}};
    // Read only, because lots change through the buttons and no update statement is set here.
    for (const auto& [campo, titulo] : colunas) g->addColumn(QLatin1String(campo), tr(titulo)).setReadOnly(true);
    g->columnByField(QStringLiteral("QUANTIDADE"))->setDisplayFormat(QStringLiteral("##,###,##0"));

    connect(B_Novo, &QPushButton::clicked, this, guard([this] { B_NovoClick(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, guard([this] { SpeedButton3Click(); }));
    // Qt sends activated only when the user picks an item, so LinhaDaOrdem can fill the list and
    // set its index without starting a search.
    connect(DBLookupComboBox1, &QComboBox::activated, this, guard([this](int) {
                // CodigoEmpresa and IdLinhaProducao read the current row of Q_Empresa, not the
                // combo box, so the row has to move before the search.
                Q_Empresa.locate(QStringLiteral("ID_LINHA_PRODUCAO"), {DBLookupComboBox1->currentData()});
                B_LocalizaClick();
            }));
    // QLineEdit sends editingFinished on Enter or when the focus leaves, so the search does not
    // run at each key typed.
    connect(AdrockDateTimeEdit1, &QLineEdit::editingFinished, this, guard([this] { B_LocalizaClick(); }));

    // Opened before Q_Parametros, which takes its company from the current row; with no rows the
    // company is 0.
    Q_Empresa.open();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(Q_Empresa.isEmpty() ? 0 : Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    Q_Parametros.open();
}

// The line and the day must be set before the search, which reads both. The two controls are then
// disabled, so the window stays on the line and day taken from the order.
void TF_OrdemCompraAlteraEscalaAbate::FormShow() {
    TCF_AlteraEscalaAbate::FormShow();
    LinhaDaOrdem();
    DefineDataAbate();
    DBLookupComboBox1->setEnabled(false);
    AdrockDateTimeEdit1->setEnabled(false);
    B_LocalizaClick();
}

// The line list read again, with the order's line chosen in it.
void TF_OrdemCompraAlteraEscalaAbate::LinhaDaOrdem() {
    Q_Empresa.close();
    Q_Empresa.open();
    DBLookupComboBox1->clear();
    // Items are added in row order, so that the position in the combo box equals the record number
    // less one.
    for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
        DBLookupComboBox1->addItem(Q_Empresa.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                                   Q_Empresa.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value());
    const QVariant linha = detalhe_.MainTable->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value();
    // An order without a line, or with one not in the list, falls back to the first row, so the
    // company and line still come from a real record.
    if (!Q_Empresa.locate(QStringLiteral("ID_LINHA_PRODUCAO"), {linha})) Q_Empresa.first();
    // Record numbers start at 1 and combo indexes at 0: a match on the third row selects index 2.
    // An empty list selects nothing, index -1.
    DBLookupComboBox1->setCurrentIndex(Q_Empresa.isEmpty() ? -1 : Q_Empresa.recNo() - 1);
}

// The day of the detail window's current lot, else the order's slaughter day.
void TF_OrdemCompraAlteraEscalaAbate::DefineDataAbate() {
    db::Query& lotes = detalhe_.Q_LoteAbate;
    // The tests stand in this order so that the field is read only from an open query with a row.
    // A lot without a date counts as no lot.
    const bool temLote = lotes.active() && !lotes.isEmpty() && !lotes.fieldByName(QStringLiteral("DATA")).isNull();
    AdrockDateTimeEdit1->setDate(temLote ? lotes.fieldByName(QStringLiteral("DATA")).asDateTime().date()
                                         : detalhe_.MainTable->fieldByName(QStringLiteral("Data Abate")).asDateTime().date());
}

// Gives 0 when there is no current row, so callers can bind it without testing the query first.
double TF_OrdemCompraAlteraEscalaAbate::CodigoEmpresa() const {
    return Q_Empresa.active() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
}

// The fallback 0 has a meaning in kDoDia: the schedule then shows the lots of all production lines
// of the company.
double TF_OrdemCompraAlteraEscalaAbate::IdLinhaProducao() const {
    return Q_Empresa.active() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat()
                                                      : 0;
}

// Read from the detail window's table at each call, so it follows the order shown there.
double TF_OrdemCompraAlteraEscalaAbate::NumeroOrdem() const {
    return detalhe_.MainTable->fieldByName(QStringLiteral("Número Ordem Compra")).asFloat();
}

// The export check has to come last. Opening the schedule lets AtivaBotoes turn the move buttons
// on again, and VerificaExportacao must be able to turn them off after that.
void TF_OrdemCompraAlteraEscalaAbate::B_LocalizaClick() {
    TCF_AlteraEscalaAbate::B_LocalizaClick();
    AbreEscala();
    VerificaExportacao();
}

void TF_OrdemCompraAlteraEscalaAbate::AbreEscala() {
    // Both queries get the same day, company and line, so the totals belong to the rows shown.
    for (db::Query* q : {&MainTable, &Q_Total})
        parametrosDoDia(*q, AdrockDateTimeEdit1->date(), CodigoEmpresa(), IdLinhaProducao());
    db::Query::openTogether({&MainTable, &Q_Total});
}

// A day whose schedule the outside system took stays as it was exported. The check never
// stands in the way: when it fails the buttons stay as they are.
void TF_OrdemCompraAlteraEscalaAbate::VerificaExportacao() {
    try {
        Q_Usuario.close();
        Q_Usuario.open();
        // The export table lives in the INAC schema. Where the database has no such user the
        // function leaves before naming the table, since a query on it would fail.
        if (Q_Usuario.fieldByName(QStringLiteral("EXISTE")).asInteger() == 0) return;
        Q_INAC.close();
        Q_INAC.paramByName(QStringLiteral("DATA_ABATE")).setAsDateTime(QDateTime(AdrockDateTimeEdit1->date(), QTime(0, 0)));
        Q_INAC.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa());
        Q_INAC.open();
        // No export recorded for this day and company: the buttons keep the state they have.
        if (Q_INAC.isEmpty()) return;
        // This function only switches off, never on. The menu actions in the next loop are handled
        // as well, or the same commands would stay open through the menu.
        for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, B_Exclui, SpeedButton1, SpeedButton3}) w->setEnabled(false);
        for (QAction* a : {Novo1, Altera1, Exclui1}) a->setEnabled(false);
    } catch (const std::exception&) {
    }
}

// Only the value 1 closes the schedule. A company without a parameter row, or with another value,
// keeps it open after the first weighing.
bool TF_OrdemCompraAlteraEscalaAbate::FechaEscalaNoAbate() const {
    return Q_Parametros.active() && !Q_Parametros.isEmpty() &&
           Q_Parametros.fieldByName(QStringLiteral("FECHAMENTO_ESCALA_ABATE")).asInteger() == 1;
}

// Counts for the whole company on the shown day, without the line filter: a carcass weighed on one
// line counts for the others too. COUNT returns a row even when nothing was weighed, so the field
// can be read without testing for an empty result.
int TF_OrdemCompraAlteraEscalaAbate::Abatidos() {
    Q_CarcacaPesagem.close();
    Q_CarcacaPesagem.paramByName(QStringLiteral("DATA_ABATE"))
        .setAsDateTime(QDateTime(AdrockDateTimeEdit1->date(), QTime(0, 0)));
    Q_CarcacaPesagem.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa());
    Q_CarcacaPesagem.open();
    return Q_CarcacaPesagem.fieldByName(QStringLiteral("ABATIDOS")).asInteger();
}

void TF_OrdemCompraAlteraEscalaAbate::AtivaBotoes() {
    // The order of the tests saves a query: Abatidos is asked only when there are lots and the
    // company closes the schedule. With the parameter at 1, three weighed carcasses turn the
    // buttons off; with it at 0 they stay on and nothing is counted.
    const bool move = MainTable.active() && !MainTable.isEmpty() && (!FechaEscalaNoAbate() || Abatidos() == 0);
    SpeedButton1->setEnabled(move);
    SpeedButton3->setEnabled(move);
}

// The buttons are set after the base class has done its part, so their state here is decided by
// AtivaBotoes.
void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterOpen() {
    TCF_AlteraEscalaAbate::MainTableAfterOpen();
    AtivaBotoes();
}

// The two handlers differ only in the database routine they hand to Move.
void TF_OrdemCompraAlteraEscalaAbate::SpeedButton1Click() { Move("ZORVE_PEC.PKG_LOTE_ABATE_RETARDA_ABATE"); }
void TF_OrdemCompraAlteraEscalaAbate::SpeedButton3Click() { Move("ZORVE_PEC.PKG_LOTE_ABATE_ADIANTA_ABATE"); }

// The lot moves in the day's order of the company and of the line chosen in the list.
void TF_OrdemCompraAlteraEscalaAbate::Move(const char* rotina) {
    // A function name cannot be a bound parameter, so it is put into the text; the callers pass
    // fixed literals, and the values are all bound.
    db::Query move(Data_Base(), {QStringLiteral("SELECT %1(:ID_LOTE_ABATE, CAST(:DATA AS TIMESTAMP), :CODIGO_EMPRESA, "
                                                ":ID_LINHA_PRODUCAO)")
                                     .arg(QLatin1String(rotina))});
    move.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(MainTable.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    move.paramByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(AdrockDateTimeEdit1->date(), QTime(0, 0)));
    move.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa());
    move.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(lista_.IdLinhaProducao());
    db::Database& banco = Data_Base();
    // A transaction that is already open is used as it stands, which means that the commit or
    // rollback below ends it too.
    if (!banco.inTransaction()) banco.startTransaction();
    try {
        // The SELECT is run for what the routine does to the lots; its result is not read.
        move.execSql();
        banco.commit();
    } catch (...) {
        // Ends the transaction before the error goes on to the caller. The reread below is
        // skipped, and the grid keeps the rows it had.
        banco.rollback();
        throw;
    }
    Reposiciona_Registro();
}

void TF_OrdemCompraAlteraEscalaAbate::Reposiciona_Registro() {
    // The key is taken before AbreEscala closes the table. A record number would not do, because
    // the lot has just changed its place in the order.
    const QVariant lote = MainTable.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
    AbreEscala();
    MainTable.locate(QStringLiteral("ID_LOTE_ABATE"), {lote});
}

// The highest sequence of the day, company and line; a failing read reaches the error
// dialog rather than numbering the lot 1 beside an existing first lot.
int TF_OrdemCompraAlteraEscalaAbate::UltimaSequenciaAbate() {
    parametrosDoDia(Q_Sequencia, AdrockDateTimeEdit1->date(), CodigoEmpresa(), IdLinhaProducao());
    // The aggregate always brings a row, so the field can be read even on a day without lots.
    Q_Sequencia.open();
    return Q_Sequencia.fieldByName(QStringLiteral("SEQUENCIA")).asInteger();
}

void TF_OrdemCompraAlteraEscalaAbate::B_NovoClick() {
    // The detail window decides first whether the order may get a lot; a refusal leaves the
    // schedule untouched.
    if (!detalhe_.LancarLoteAbatePreco(NumeroOrdem())) return;
    // No input is asked for between insert and post: MainTableAfterInsert supplies the values, and
    // MainTableAfterPost then writes the row and searches again.
    MainTable.insert();
    MainTable.post();
}

void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterInsert() {
    MainTable.fieldByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_PEC.SQ_LOTE_ABATE")));
    MainTable.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    // Midnight of the day shown, so the new lot falls under the same day filter as the rest and
    // appears in the next search.
    MainTable.fieldByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(AdrockDateTimeEdit1->date(), QTime(0, 0)));
    // The new lot goes to the end of the day: with a highest sequence of 7 it gets 8.
    MainTable.fieldByName(QStringLiteral("SEQUENCIA")).setAsInteger(UltimaSequenciaAbate() + 1);
}

// The cached insert or delete is written at once; a failing statement puts the grid back.
void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterPost() {
    // Written first, because an error thrown here must stop the steps below. The closing search
    // brings the joined columns, such as the producer and the pens, which the new row does not
    // have yet.
    AplicaNaHora();
    TCF_AlteraEscalaAbate::MainTableAfterPost();
    AtivaBotoes();
    B_LocalizaClick();
}

void TF_OrdemCompraAlteraEscalaAbate::MainTableAfterDelete() {
    // The same order as after a post: the delete reaches the database before the schedule is read
    // again.
    AplicaNaHora();
    TCF_AlteraEscalaAbate::MainTableAfterDelete();
    AtivaBotoes();
    B_LocalizaClick();
}

void TF_OrdemCompraAlteraEscalaAbate::AplicaNaHora() {
    try {
        MainTable.applyUpdates();
    } catch (...) {
        // Drops the refused change, so that it is not still pending when the next insert or delete
        // is applied.
        MainTable.cancelUpdates();
        throw;
    }
    // Reached only when applyUpdates did not throw; the cached change is settled here and not sent
    // a second time.
    MainTable.commitUpdates();
}

void TF_OrdemCompraAlteraEscalaAbate::B_ExcluiClick() {
    // One row is enough to know that a pen is allotted, hence LIMIT 1. The database is asked again
    // at the click, since the quantities in the grid date from the last search.
    db::Query currais(Data_Base(), {QStringLiteral("SELECT 1 FROM ZORVE_PEC.LOTE_ABATE_CURRAL WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE LIMIT 1")});
    currais.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(MainTable.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    currais.open();
    if (!currais.isEmpty()) {
        Dialogs::warning(tr("O Lote não pode ser excluído.\nVerifique na Escala do Abate a Alocação de Currais"), tr("Atenção"));
        return;
    }
    // MainTableAfterDelete sends the delete and searches again, so the lot is gone from the
    // database before the detail window rereads its lots below.
    MainTable.remove();
    detalhe_.Q_LoteAbate.close();
    detalhe_.Q_LoteAbate.open();
    // DefineDataAbate reads the lot now current in the detail window. If the deleted lot was on
    // the 10th and the current one is on the 12th, the window moves to the 12th and searches; with
    // the same day the search after the delete is enough. With no lot left, the order's own day
    // applies.
    const QDate antes = AdrockDateTimeEdit1->date();
    DefineDataAbate();
    if (AdrockDateTimeEdit1->date() != antes) B_LocalizaClick();
}

bool ValidaProcedenciaAssinatura(db::Dataset& dataset) {
    const db::Field& destino = dataset.fieldByName(QStringLiteral("ID_DESTINO_ABATE"));
    const QVariant exige = PesquisaValor(QStringLiteral("ZORVE_PEC.DESTINO_ABATE"), QStringLiteral("EXIGE_CONFERENCIA_ASSINATURA"),
                                         QStringLiteral("ID_DESTINO_ABATE"), destino.value());
    // A destination that does not demand the check ends here, before the receipts are read.
    if (!exigeConferencia(exige)) return true;
    // On an edit the new destination is compared with the stored one, so an order that already has
    // this destination can still be posted for other changes.
    const bool mudou = dataset.state() == db::Dataset::State::Insert ||
                       (dataset.state() == db::Dataset::State::Edit && destino.value() != destino.oldValue());
    if (!mudou) return true;

    // The LEFT JOIN keeps receipts without a signature record and counts them as not accepted. MAX
    // makes one accepted receipt sufficient: values 0 and 1 give RECEBIMENTOS 2 and ACEITA 1,
    // which passes, while 0 and 0 are refused.
    db::Query aceita(Data_Base(), {QStringLiteral("SELECT COUNT(*) AS RECEBIMENTOS, MAX(COALESCE(A.DOCUMENTACAO_ACEITA, 0)) AS ACEITA"),
                                   QStringLiteral("  FROM ZORVE_PEC.RECEBIMENTO_GADO R"),
                                   QStringLiteral("  LEFT JOIN ZORVE_PEC.RECEBIMENTO_GADO_ASSINATURA A ON A.ID_RECEBIMENTO_GADO = R.ID_RECEBIMENTO_GADO"),
                                   QStringLiteral(" WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")});
    const db::Field& ordem = dataset.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO"));
    aceita.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(ordem.asFloat());
    aceita.open();
    // The count is tested first, because without receipts the MAX is null and says nothing; such
    // an order passes.
    if (aceita.fieldByName(QStringLiteral("RECEBIMENTOS")).asInteger() == 0 ||
        aceita.fieldByName(QStringLiteral("ACEITA")).asInteger() != 0)
        return true;
    Dialogs::warning(QCoreApplication::translate("ValidaProcedenciaAssinatura",
                                                 "Atenção! Não é permitido informar a Procedência %1 pois a Ordem de "
                                                 "Compra %2 possui Recebimento sem Conferência de Assinatura ou com a "
                                                 "Documentação Recusada.")
                         .arg(dataset.fieldByName(QStringLiteral("SIGLA")).asString(), ordem.asString()));
    // The function only warns and answers; stopping the post is left to the caller.
    return false;
}
