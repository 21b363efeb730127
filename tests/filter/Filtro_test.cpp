// The filter dialogs over a small table of the test's database: criteria rows become bound
// parameters of the list query, a typed condition stays inside the list query and runs
// read-only, and the plain OK/Cancel bases.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Filter.h"
#include "framework/C_Filter5.h"
#include "framework/U_FiltroGlobal.h"
#include "framework/U_FiltroGlobal2.h"
#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

// Row 0 repeats a name but lies outside the list query's own parameter (id >= 1).
const char* const kTabela =
    "CREATE TABLE zorve.teste_filtro (id numeric(10) PRIMARY KEY, nome varchar(40), abate timestamp(0),"
    " peso numeric(15,2));"
    "INSERT INTO zorve.teste_filtro VALUES"
    " (0, 'Ana', '2024-01-10', 10), (1, 'Ana', '2024-01-10', 100.5), (2, 'O''Brien', '2024-02-15', 200),"
    " (3, '50% off', '2024-03-20', NULL), (4, '500 kg', NULL, 300), (5, 'Bruna', '2024-04-01', 50);"
    "GRANT SELECT, INSERT, UPDATE, DELETE ON zorve.teste_filtro TO zorve_user;"
    "CREATE SEQUENCE zorve.teste_filtro_seq;"
    "GRANT USAGE, SELECT, UPDATE ON zorve.teste_filtro_seq TO zorve_user;"
    "CREATE FUNCTION zorve.teste_filtro_grava() RETURNS boolean LANGUAGE plpgsql AS"
    " $$ BEGIN INSERT INTO zorve.teste_filtro VALUES (99, 'intruso', NULL, NULL); RETURN true; END $$;"
    "GRANT EXECUTE ON FUNCTION zorve.teste_filtro_grava() TO zorve_user;"
    // Numbers and dates as users type them: a whole number, an exact decimal, a floating
    // one, a date with a time and a plain date.
    "CREATE TABLE zorve.teste_filtro_br (id numeric(10) PRIMARY KEY, quantidade integer, valor numeric(15,2),"
    " fator double precision, abate timestamp(0), dia date);"
    "INSERT INTO zorve.teste_filtro_br VALUES"
    " (1, 10, 1234.56, 2.5, '2024-01-10 08:30', '2024-01-10'), (2, 125, 100.50, 0.125, '2024-10-01', '2024-10-01'),"
    " (3, -3, -3.50, -1, '2025-01-10', '2025-01-10'), (4, 1000, 12.50, 1000000, '2023-12-10', '2023-12-10');"
    "GRANT SELECT ON zorve.teste_filtro_br TO zorve_user";

class FiltroTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() {
        // The derived fixtures are separate suites, so this function runs once for each of them.
        // The static initialiser runs the script only the first time, as a second CREATE TABLE
        // would fail. The tables therefore outlive each test, and a test that changes a row has to
        // put it back.
        static const bool criada = (TestDatabase::instance().adminExec(QLatin1String(kTabela)), true);
        (void)criada;
    }

    static QString admin(const QString& sql) { return TestDatabase::instance().adminValue(sql); }
    // The count comes back as text, which is enough to compare it before and after an action.
    static QString linhasDaTabela() { return admin(QStringLiteral("SELECT count(*) FROM zorve.teste_filtro")); }

    // Collects the ids in the order the dataset delivers them, so a comparison also checks the
    // sorting. The dataset is left at its end.
    static std::vector<int> ids(db::Dataset& q) {
        std::vector<int> out;
        for (q.first(); !q.eof(); q.next()) out.push_back(static_cast<int>(q.fieldByName(QStringLiteral("id")).asInteger()));
        return out;
    }
};

// ---- TF_FiltroGlobal2 ---------------------------------------------------------------------

struct Criterio {
    // Filled by position in the test tables, in the order connector, field, operator, first and
    // second value; unused values are empty text.
    QString conector, campo, operador, valor1, valor2;
};

// Each test opens a list query marked with comments for its WHERE and ORDER BY parts. The dialog
// rewrites the part between those marks, binds the typed values and reopens the query, and the
// tests then read its text, parameters and rows.
class FiltroGlobal2Test : public FiltroTest {
protected:
    // The list query's own parameter is named FILTRO_1 on purpose: the names the dialog
    // gives its criteria must not take it over.
    const QStringList cabeca = {
        QStringLiteral("SELECT *"),
        QStringLiteral("  FROM (SELECT id, nome, abate, peso AS \"Peso Líquido\" FROM zorve.teste_filtro WHERE id >= :FILTRO_1) t")};
    // Everything from this mark on must survive each rewriting of the WHERE part unchanged.
    const QStringList ordem = {QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY id")};

    void SetUp() override {
        FiltroTest::SetUp();
        // The SQL is given as separate lines because the marks stand on lines of their own and the
        // tests compare line by line.
        lista = std::make_unique<db::Query>(Data_Base(), cabeca + QStringList{QStringLiteral("/* Clausula WHERE */")} + ordem);
        lista->paramByName(QStringLiteral("FILTRO_1")).setAsInteger(1);
        lista->open();
    }
    void TearDown() override {
        // The query runs on the fixture's database, so it is released before the base class takes
        // its part down.
        lista.reset();
        FiltroTest::TearDown();
    }

    // Adds one posted row, as if the user had filled in a line of the criteria grid.
    static void poe(db::MemTable& criterios, const Criterio& c) {
        criterios.append();
        criterios.fieldByName(QStringLiteral("CONECTOR")).setAsString(c.conector);
        criterios.fieldByName(QStringLiteral("CAMPO")).setAsString(c.campo);
        criterios.fieldByName(QStringLiteral("OPERADOR")).setAsString(c.operador);
        criterios.fieldByName(QStringLiteral("VALOR1")).setAsString(c.valor1);
        criterios.fieldByName(QStringLiteral("VALOR2")).setAsString(c.valor2);
        criterios.post();
    }

    // Runs the dialog over the rows, pressing "&OK"; whether a filter was applied.
    bool filtra(const std::vector<Criterio>& criterios) {
        // Each call uses a new dialog, so no criterion is carried over from the previous one. What
        // does carry over is the list query, with whatever filter it had.
        TF_FiltroGlobal2 dialogo;
        for (const Criterio& c : criterios) poe(dialogo.Q_Criterio, c);
        ModalDriver ok([](QWidget* w) { static_cast<TF_FiltroGlobal2*>(w)->B_OK->click(); });
        // Only Abort is swallowed, because the message has been shown by then. A database error
        // passes through and fails the test.
        try {
            dialogo.Filtro(*lista);
        } catch (const Abort&) {
            // An invalid date ends the list window's action silently.
        }
        EXPECT_TRUE(ok.ran());
        return dialogo.OK;
    }

    std::unique_ptr<db::Query> lista;
};

TEST_F(FiltroGlobal2Test, EachOperatorSelectsItsRowsWithTheValuesBound) {
    // The blank and the accent make this a name that works in SQL only between quotes.
    const QString peso = QStringLiteral("Peso Líquido");
    struct Caso {
        const char* nome;
        std::vector<Criterio> criterios;
        std::vector<int> esperado;
    };
    // Row 0 would match "Ana" as well, so {1} proves the list's own id >= 1 is still in force.
    // "50%" finds only '50% off', while " 50 ", trimmed, as a beginning also finds '500 kg'. A
    // NULL weight meets neither MAIOR nor MENOR IGUAL, so row 3 appears in neither.
    const std::vector<Caso> casos = {
        {"apostrophe typed as a value", {{"E", "nome", "IGUAL", "O'Brien", ""}}, {2}},
        {"the list's own parameter still applies", {{"E", "nome", "IGUAL", "Ana", ""}}, {1}},
        {"percent sign is literal text", {{"E", "nome", "CONTENDO", "50%", ""}}, {3}},
        {"starts with", {{"E", "nome", "INICIADO", " 50 ", ""}}, {3, 4}},
        {"ends with", {{"E", "nome", "FINALIZADO", "na", ""}}, {1, 5}},
        {"different", {{"E", "nome", "DIFERENTE", "Ana", ""}}, {2, 3, 4, 5}},
        {"quoted field name, server converts the number", {{"E", peso, "MAIOR", "150", ""}}, {2, 4}},
        {"at most", {{"E", peso, "MENOR IGUAL", "100,5", ""}}, {1, 5}},
        {"between two dates", {{"E", "abate", "ENTRE", "01/02/2024", "20/03/2024"}}, {2, 3}},
        {"null", {{"E", peso, "NULO", "", ""}}, {3}},
        {"list split at commas", {{"E", "id", "DENTRO", "1, 4", ""}}, {1, 4}},
        {"and", {{"E", "nome", "CONTENDO", "a", ""}, {"E", peso, "MAIOR", "60", ""}}, {1}},
        {"a first OU starts with the field", {{"OU", "nome", "IGUAL", "Ana", ""}, {"OU", "nome", "IGUAL", "Bruna", ""}}, {1, 5}},
    };
    // The cases share one list query, so each one also checks that the criteria of the case before
    // it are gone.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_TRUE(filtra(caso.criterios));
        EXPECT_EQ(ids(*lista), caso.esperado);
    }
}

// Numbers typed with a decimal comma and "." grouping, dates as dd/mm/yyyy, on every
// operator; LIKE-type operators look into the text the user reads ("1234,56", "10/01/2024").
TEST_F(FiltroGlobal2Test, BrazilianNumbersAndDatesWorkOnEveryOperator) {
    // Replaces the list opened by SetUp with one over the table of numbers and dates; this one has
    // no parameter of its own.
    lista = std::make_unique<db::Query>(
        Data_Base(), QStringList{QStringLiteral("SELECT * FROM zorve.teste_filtro_br"), QStringLiteral("/* Clausula WHERE */"),
                                 QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("ORDER BY id")});
    lista->open();
    struct Caso {
        Criterio criterio;
        std::vector<int> esperado;
    };
    // "12,5" is contained in 12,50 but not in 1234,56, so only row 4 matches. A list of decimals
    // is split at semicolons, since the comma belongs to the number, while whole numbers may use
    // commas. 01/10/2024 means 1 October, so it finds row 2 and not the January rows. An empty
    // value with IGUAL is accepted and finds nothing.
    const std::vector<Caso> casos = {
        {{"E", "valor", "IGUAL", "1.234,56", ""}, {1}},
        {{"E", "valor", "IGUAL", " 100,5 ", ""}, {2}},
        {{"E", "valor", "DIFERENTE", "1234,56", ""}, {2, 3, 4}},
        {{"E", "valor", "MENOR", "-3", ""}, {3}},
        {{"E", "valor", "MAIOR IGUAL", "12,5", ""}, {1, 2, 4}},
        {{"E", "valor", "ENTRE", "-3,5", "12,50"}, {3, 4}},
        {{"E", "valor", "DENTRO", "100,5; 12,5", ""}, {2, 4}},
        {{"E", "valor", "CONTENDO", "12,5", ""}, {4}},
        {{"E", "valor", "CONTENDO", "1.234", ""}, {1}},
        {{"E", "valor", "INICIADO", "-3", ""}, {3}},
        {{"E", "valor", "FINALIZADO", ",50", ""}, {2, 3, 4}},
        {{"E", "valor", "IGUAL", "", ""}, {}},
        {{"E", "quantidade", "IGUAL", "1.000", ""}, {4}},
        {{"E", "quantidade", "MENOR", "0", ""}, {3}},
        {{"E", "quantidade", "DENTRO", "10, 125", ""}, {1, 2}},
        {{"E", "quantidade", "FINALIZADO", "0", ""}, {1, 4}},
        {{"E", "fator", "IGUAL", "2,5", ""}, {1}},
        {{"E", "fator", "CONTENDO", ",125", ""}, {2}},
        {{"E", "abate", "CONTENDO", "10/01", ""}, {1, 3}},
        {{"E", "abate", "INICIADO", "01/10", ""}, {2}},
        {{"E", "abate", "FINALIZADO", "2024", ""}, {1, 2}},
        {{"E", "abate", "IGUAL", "01/10/2024", ""}, {2}},
        {{"E", "abate", "MENOR", "1/1/2024", ""}, {4}},
        {{"E", "abate", "ENTRE", "01/01/2024", "31/12/2024"}, {1, 2}},
        {{"E", "abate", "DENTRO", "10/01/2025, 10/12/2023", ""}, {3, 4}},
        {{"E", "dia", "IGUAL", "10/01/2024", ""}, {1}},
        {{"E", "dia", "CONTENDO", "/10/", ""}, {2}},
    };
    for (const Caso& caso : casos) {
        // All four texts go in through one arg call, so a percent sign in a typed value would not
        // disturb the message.
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3' '%4'")
                         .arg(caso.criterio.campo, caso.criterio.operador, caso.criterio.valor1, caso.criterio.valor2)
                         .toStdString());
        EXPECT_TRUE(filtra({caso.criterio}));
        EXPECT_EQ(ids(*lista), caso.esperado);
    }
}

TEST_F(FiltroGlobal2Test, TheWherePartIsRewrittenInPlaceAndAnEmptySetRemovesIt) {
    ASSERT_TRUE(filtra({{"OU", "nome", "IGUAL", "Ana", ""}, {"OU", "Peso Líquido", "NULO", "", ""}}));
    // The first criterion loses its connector, even an OR, because nothing stands before it; the
    // second keeps its own. A test for NULL binds nothing, so there is one parameter only. Its
    // name starts with an underscore, which keeps it apart from the list's FILTRO_1.
    const QStringList where = {QStringLiteral("/* Clausula WHERE */"), QStringLiteral("WHERE "),
                               QStringLiteral("\"nome\" = :_FILTRO_1"), QStringLiteral("OR  \"Peso Líquido\" IS NULL")};
    EXPECT_EQ(lista->sql().lines(), cabeca + where + ordem);
    EXPECT_EQ(ids(*lista), (std::vector<int>{1, 3}));

    ASSERT_TRUE(filtra({{"E", "nome", "IGUAL", "Bruna", ""}}));
    // The text equals the first three lines of the earlier one although another name was typed,
    // because the value is held in the parameter and not in the SQL.
    EXPECT_EQ(lista->sql().lines(), cabeca + where.mid(0, 3) + ordem) << "the earlier criteria are replaced";

    ASSERT_TRUE(filtra({}));
    // With no criteria the mark goes too, leaving the head followed directly by the order part.
    EXPECT_EQ(lista->sql().lines(), cabeca + ordem);
    EXPECT_EQ(ids(*lista), (std::vector<int>{1, 2, 3, 4, 5}));
    // The list's own value has to survive all three rewritings; losing it would change which rows
    // the list shows.
    EXPECT_EQ(lista->paramByName(QStringLiteral("FILTRO_1")).value().toInt(), 1);
}

TEST_F(FiltroGlobal2Test, ARefusedCriterionLeavesTheListAsItWas) {
    // Sets up the state to be preserved: ids above 2, that is rows 3, 4 and 5, with 2 bound to
    // _FILTRO_1.
    ASSERT_TRUE(filtra({{"E", "id", "MAIOR", "2", ""}}));
    const QStringList sql = lista->sql().lines();
    struct Caso {
        const char* nome;
        Criterio criterio;
        QString mensagem;
    };
    const QString dataInvalida = QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA");
    // In "100.5" the point can only be a grouping mark, and a group needs three digits, so the
    // text is refused rather than read as 1005. "2,5,0" has two decimal commas, 31/02 does not
    // exist, and 10/13/2024 has no month 13. The values of a range or list are checked one by one,
    // so a single bad one is enough.
    const std::vector<Caso> casos = {
        {"not a number", {"E", "Peso Líquido", "MAIOR", "abc", ""}, QStringLiteral("Erro no Critério de Seleção!")},
        {"a point is not the decimal separator", {"E", "Peso Líquido", "IGUAL", "100.5", ""}, QStringLiteral("Erro no Critério de Seleção!")},
        {"second value of a range", {"E", "id", "ENTRE", "1", "2,5,0"}, QStringLiteral("Erro no Critério de Seleção!")},
        {"impossible date", {"E", "abate", "ENTRE", "31/02/2024", "01/03/2024"}, dataInvalida},
        {"date in the server's form", {"E", "abate", "IGUAL", "2024-01-10", ""}, dataInvalida},
        {"date in a list", {"E", "abate", "DENTRO", "10/01/2024; 10/13/2024", ""}, dataInvalida},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ScriptedDialogs boxes;
        // The message must appear once for each refused criterion.
        boxes.expect(Kind::Error, caso.mensagem);
        EXPECT_FALSE(filtra({caso.criterio}));
        EXPECT_EQ(lista->sql().lines(), sql);
        // Checking the text alone would not do: the query must also be open, with the same rows
        // and the earlier value still bound, as if the dialog had never been used.
        EXPECT_TRUE(lista->active());
        EXPECT_EQ(ids(*lista), (std::vector<int>{3, 4, 5}));
        EXPECT_EQ(db::displayText(lista->paramByName(QStringLiteral("_FILTRO_1")).value()), QStringLiteral("2"));
        EXPECT_EQ(lista->paramByName(QStringLiteral("FILTRO_1")).value().toInt(), 1);
    }
}

TEST_F(FiltroGlobal2Test, CancelAppliesNothingAndAnUnknownFieldIsAnError) {
    const QStringList sql = lista->sql().lines();
    TF_FiltroGlobal2 dialogo;
    poe(dialogo.Q_Criterio, {"E", "nome", "IGUAL", "Ana", ""});
    // The criterion is valid, so only the button pressed can be the reason that nothing changes.
    ModalDriver cancela([](QWidget* w) { static_cast<TF_FiltroGlobal2*>(w)->B_Cancela->click(); });
    dialogo.Filtro(*lista);
    EXPECT_FALSE(dialogo.OK);
    EXPECT_EQ(lista->sql().lines(), sql);

    TF_FiltroGlobal2 outro;
    poe(outro.Q_Criterio, {"E", "sumiu", "IGUAL", "x", ""});
    ModalDriver ok([](QWidget* w) { static_cast<TF_FiltroGlobal2*>(w)->B_OK->click(); });
    // An unknown field is not a typing error to be explained in a message box: it leaves Filtro as
    // an exception, and the list's text must still be the old one.
    EXPECT_THROW(outro.Filtro(*lista), db::DatabaseError);
    EXPECT_EQ(lista->sql().lines(), sql);
}

// Through the window: the navigator, the new row's defaults, the value columns following
// the operator, and a value typed in the grid.
TEST_F(FiltroGlobal2Test, RowsFollowTheirOperatorAndATypedValueFilters) {
    TF_FiltroGlobal2 dialogo;
    ModalDriver driver([&](QWidget*) {
        db::MemTable& q = dialogo.Q_Criterio;
        // Reads the criteria row being edited, before it is posted, so the checks see each change
        // at once.
        auto campo = [&](const char* nome) { return q.fieldByName(QLatin1String(nome)).asString(); };
        auto somenteLeitura = [&](const char* nome) { return dialogo.DBCtrlGrid1->columnByField(QLatin1String(nome))->readOnly(); };

        dialogo.nbInsert->click();
        EXPECT_EQ(campo("CONECTOR"), QStringLiteral("E"));
        EXPECT_EQ(campo("OPERADOR"), QStringLiteral("IGUAL"));
        EXPECT_EQ(campo("CAMPO"), QStringLiteral("id")) << "the list query's first field";
        EXPECT_FALSE(somenteLeitura("VALOR1"));
        // IGUAL needs one value, so the second column is closed to typing until an operator asks
        // for a range.
        EXPECT_TRUE(somenteLeitura("VALOR2"));

        q.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("ENTRE"));
        q.fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("1"));
        q.fieldByName(QStringLiteral("VALOR2")).setAsString(QStringLiteral("3"));
        EXPECT_FALSE(somenteLeitura("VALOR2"));
        // Going from a range to a single-value operator drops the second value, which would
        // otherwise stay in a column the user can no longer edit. The first value is kept.
        q.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("MAIOR"));
        EXPECT_TRUE(campo("VALOR2").isEmpty());
        EXPECT_EQ(campo("VALOR1"), QStringLiteral("1"));
        // A test for NULL takes no value, so the first one is cleared and its column closed as
        // well.
        q.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("NULO"));
        EXPECT_TRUE(campo("VALOR1").isEmpty());
        EXPECT_TRUE(somenteLeitura("VALOR1"));
        q.post();

        dialogo.nbDelete->click();
        EXPECT_TRUE(q.isEmpty()) << "deleted without a question";

        dialogo.nbInsert->click();
        q.fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("nome"));
        // The grid's column is looked up by field name, so the test does not depend on the order
        // in which the columns are shown.
        const QModelIndex valor = dialogo.DBCtrlGrid1->datasetModel()->index(0, dialogo.DBCtrlGrid1->columnByField(QStringLiteral("VALOR1"))->index());
        dialogo.DBCtrlGrid1->setCurrentIndex(valor);
        // Opens the cell's editor as a user would. The typed text is in that editor alone until
        // something commits it.
        dialogo.DBCtrlGrid1->edit(valor);
        auto* editor = qobject_cast<QLineEdit*>(dialogo.DBCtrlGrid1->indexWidget(valor));
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("Bruna"));
        // OK is pressed with the editor still open, so the dialog itself must take over the
        // pending text. If it did not, the criterion would be an empty name and find no row.
        dialogo.B_OK->click();
    });
    dialogo.Filtro(*lista);
    ASSERT_TRUE(driver.ran());
    EXPECT_TRUE(dialogo.OK);
    EXPECT_EQ(ids(*lista), (std::vector<int>{5}));
}

// ---- TF_FiltroGlobal ----------------------------------------------------------------------

class FiltroGlobalTest : public FiltroTest {
protected:
    // The date appears twice, as DATA and as a name with a blank, so that the quoting of both
    // kinds can be checked. The parameter sits inside the query and has to be carried over into
    // the command the dialog builds.
    const QString sqlLista = QStringLiteral(
        "SELECT id, nome, abate AS \"DATA\", abate AS \"Data Abate\", peso\n"
        "  FROM (SELECT * FROM zorve.teste_filtro WHERE id >= :ID_MINIMO) t");

    void SetUp() override {
        FiltroTest::SetUp();
        lista = std::make_unique<db::Query>(Data_Base(), QStringList{sqlLista});
        lista->paramByName(QStringLiteral("ID_MINIMO")).setAsInteger(1);
        lista->open();
        // Only the dialog is kept for the whole test: its fields are set directly, and Filtro is
        // called again for each case.
        filtro = std::make_unique<TF_FiltroGlobal>();
        filtro->SQL_MAINTABLE = sqlLista;
    }
    void TearDown() override {
        // Released in the reverse order of SetUp: the dialog, then the list, then the base
        // fixture.
        filtro.reset();
        lista.reset();
        FiltroTest::TearDown();
    }

    // Writes the chosen order straight into the list box. An entry is a field name, with " desc"
    // after it for descending order.
    void ordem(const QStringList& entradas) {
        filtro->ListFieldOrderSelect->clear();
        filtro->ListFieldOrderSelect->addItems(entradas);
    }
    void seleciona(const QString& campo) {
        // An unknown name gives a null item, which leaves no field selected instead of failing
        // here.
        filtro->ListFieldWhere->setCurrentItem(filtro->ListFieldWhere->findItems(campo, Qt::MatchExactly).value(0));
    }
    // Opens a copy of the list with the dialog's command, as the list window does.
    std::vector<int> aplica(const QString& comando) {
        // AplicaComando gives the new query both the text and the parameters kept by the last call
        // to Filtro. The text is checked before opening, so a wrong command is told apart from
        // wrong rows.
        db::Query q(Data_Base());
        filtro->AplicaComando(q);
        EXPECT_EQ(q.sql().text(), comando);
        q.open();
        return ids(q);
    }
    // The SQLSTATE the opening failed with; empty when it opened.
    QString falhaAoAplicar(const QString& comando) {
        // The expected failure comes from open(), once the command is in place. Any exception
        // other than a database error passes through.
        try {
            aplica(comando);
        } catch (const db::DatabaseError& e) {
            return e.sqlState();
        }
        return {};
    }
    // The heading is the same for each refusal; only the last part tells a condition refused by
    // the dialog from an error returned by the server.
    static QString erroNoFiltro(const QString& motivo) {
        return QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") + motivo;
    }

    std::unique_ptr<db::Query> lista;
    std::unique_ptr<TF_FiltroGlobal> filtro;
};

TEST_F(FiltroGlobalTest, TheCommandWrapsTheListWithConditionAndOrder) {
    // The list becomes a subquery, so the condition and the order work on its output names,
    // aliases included.
    const QString base = QStringLiteral("SELECT * FROM ( ") + sqlLista + QStringLiteral(") X");
    struct Caso {
        const char* nome;
        QString memo, extra;
        QStringList ordem;
        QString esperado;
    };
    // The typed condition and the extra one are trimmed and get parentheses of their own, so an OR
    // in the first cannot loosen the second. Names with a blank and the name DATA are quoted, with
    // desc left outside the quotes; NOME stays bare, and a name already quoted is not quoted
    // again.
    const std::vector<Caso> casos = {
        {"nothing", {}, {}, {}, base},
        {"memo and extra", QStringLiteral(" nome = 'Ana' \n"), QStringLiteral("id > 0"), {},
         base + QStringLiteral(" where (nome = 'Ana') AND (id > 0)")},
        {"extra only", {}, QStringLiteral(" id > 0 "), {}, base + QStringLiteral(" where (id > 0)")},
        {"plain and descending", {}, {}, {QStringLiteral("NOME"), QStringLiteral("DATA desc")},
         base + QStringLiteral("/* Clausula ORDER BY */ order by NOME,\"DATA\" desc")},
        {"names with a blank", {}, {}, {QStringLiteral("Data Abate desc"), QStringLiteral("Data Abate")},
         base + QStringLiteral("/* Clausula ORDER BY */ order by \"Data Abate\" desc,\"Data Abate\"")},
        {"a name kept quoted", {}, {}, {QStringLiteral("\"nome\"")},
         base + QStringLiteral("/* Clausula ORDER BY */ order by \"nome\"")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        filtro->MemoWhere->setPlainText(caso.memo);
        filtro->CONDICAO_EXTRA = caso.extra;
        ordem(caso.ordem);
        // With true the command is built without opening the window, so no driver is needed; the
        // tests of the window itself pass false.
        EXPECT_EQ(filtro->Filtro(*lista, true), caso.esperado);
    }
    // Still one parameter after six calls, so they replace the stored list and do not add to it.
    EXPECT_EQ(filtro->ParametersCount, 1);
    EXPECT_EQ(filtro->ParametersValues.value(0).nome, QStringLiteral("ID_MINIMO"));
    EXPECT_EQ(filtro->ParametersValues.value(0).valor.toInt(), 1);
    EXPECT_EQ(filtro->ListFieldWhere->count(), 5);

    ordem({QStringLiteral("Data Abate desc"), QStringLiteral("id")});
    filtro->Filtro(*lista, true);
    // Five fields less the two in the order leave three. "Data Abate desc" must be recognised as
    // the field "Data Abate" for this to hold.
    EXPECT_EQ(filtro->ListFieldOrder->count(), 3) << "fields already in the order are not offered again";
    EXPECT_TRUE(filtro->ListFieldOrder->findItems(QStringLiteral("Data Abate"), Qt::MatchExactly).isEmpty());
}

TEST_F(FiltroGlobalTest, HelperButtonsWriteLiteralsThatFindTheTypedText) {
    // This first call fills the list of fields; before it there is nothing to select.
    filtro->Filtro(*lista, true);
    {
        ScriptedDialogs boxes;
        // The answers are used in the order given: the first by the equals button, the second by
        // the contains button.
        boxes.expectInput(QString(), QStringLiteral("O'Brien")).expectInput(QString(), QStringLiteral("50%"));
        seleciona(QStringLiteral("nome"));
        filtro->B_Igual->click();
        filtro->B_OU->click();
        filtro->B_Contendo->click();
    }
    // The apostrophe is doubled for the SQL literal, and the typed percent sign gets a backslash,
    // so only the outer two act as wildcards. Without the backslash, '500 kg' would match as well.
    EXPECT_EQ(filtro->MemoWhere->toPlainText(), QStringLiteral(" \"nome\" = 'O''Brien' OR  \"nome\" like '%50\\%%'"));
    EXPECT_EQ(aplica(filtro->Filtro(*lista, true)), (std::vector<int>{2, 3}));

    filtro->B_Limpar->click();
    {
        ScriptedDialogs boxes;
        boxes.expectInput(QString(), QStringLiteral("01/02/2024")).expectInput(QString(), QStringLiteral("20/03/2024"));
        seleciona(QStringLiteral("DATA"));
        filtro->B_Periodo->click();
    }
    EXPECT_EQ(filtro->MemoWhere->toPlainText(),
              QStringLiteral(" \"DATA\" BETWEEN TO_DATE('01/02/2024', 'DD/MM/YYYY') AND TO_DATE('20/03/2024', 'DD/MM/YYYY')"));
    // Both ends count: row 2 falls on 15 February, and row 3 exactly on the last day at midnight.
    EXPECT_EQ(aplica(filtro->Filtro(*lista, true)), (std::vector<int>{2, 3}));
}

TEST_F(FiltroGlobalTest, HelperButtonsRefuseAMissingFieldOrAnImpossibleDate) {
    filtro->Filtro(*lista, true);
    // Every attempt below has to leave the memo exactly like this.
    const QString antes = filtro->MemoWhere->toPlainText();
    {
        ScriptedDialogs boxes;
        // The comparison button asks for the value first and only then finds that no field is
        // selected, so an input comes before the error. The period button, expected next,
        // complains before asking anything.
        boxes.expectInput(QString(), QStringLiteral("1")).expect(Kind::Error, QStringLiteral("Selecione um campo disponível!"));
        filtro->B_Maior->click();
        boxes.expect(Kind::Error, QStringLiteral("Selecione um campo disponível!"));
        filtro->B_Periodo->click();
        try {
            // Called directly, the function reports the lack of a field with an exception, not
            // with a message box.
            filtro->ExpressaoLike(1);
            ADD_FAILURE() << "no error without a field";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Nenhum campo foi selecionado !");
        }

        seleciona(QStringLiteral("Data Abate"));
        // The field is now selected, so this refusal can only come from the date. The wording
        // differs slightly from that of the other dialog.
        boxes.expectInput(QString(), QStringLiteral("31/02/2024"))
            .expect(Kind::Error, QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"));
        filtro->B_Maior->click();
    }
    EXPECT_EQ(filtro->MemoWhere->toPlainText(), antes);
}

// A condition that could leave "WHERE (...)" is refused before anything reaches the server.
TEST_F(FiltroGlobalTest, AConditionThatCouldEscapeItsParenthesesIsRefused) {
    const QString linhas = linhasDaTabela();
    const QString motivo = QStringLiteral("O critério não pode ter ponto e vírgula, comentários, '$' nem parênteses sem par.");
    // In "id = 1) UNION ... (1 = 1" opening and closing parentheses are equal in number, so
    // counting them is not enough: the depth falls below zero at the first one. In the E'...' case
    // the backslash escapes a quote, so the text ends before ") OR (", while a plain reading would
    // take that part as quoted.
    const QStringList condicoes = {
        QStringLiteral("id = 1; DELETE FROM zorve.teste_filtro"),
        QStringLiteral("id = 1 -- e o resto"),
        QStringLiteral("id = 1 /* e o resto */"),
        QStringLiteral("id = 1) UNION SELECT 99, 'x', NULL, NULL, NULL FROM dual WHERE (1 = 1"),
        QStringLiteral("nome = $$'$$) UNION SELECT 99, 'x', NULL, NULL, NULL FROM dual WHERE ('"),
        QStringLiteral("nome = E'\\'') OR (nome = '"),  // read as plain quotes it would pass
        QStringLiteral("nome = 'sem fim"),
        QStringLiteral("(id = 1"),
    };
    for (const QString& condicao : condicoes) {
        SCOPED_TRACE(condicao.toStdString());
        ScriptedDialogs boxes;
        boxes.expect(Kind::Error, erroNoFiltro(motivo));
        filtro->MemoWhere->setPlainText(condicao);
        EXPECT_THROW(filtro->Filtro(*lista, true), Abort);
    }
    // The first condition holds a DELETE, so an unchanged count shows that it was not carried out.
    EXPECT_EQ(linhasDaTabela(), linhas);

    // Quoted text and names may hold any of those characters.
    filtro->MemoWhere->setPlainText(QStringLiteral("nome <> 'a;b -- c /* ) $' AND \"nome\" IS NOT NULL AND nome <> E'\\')'"));
    // Each forbidden character stands inside a quoted text, and the last text is an E-string
    // holding a quote and a parenthesis. No row has such a name, so all five pass the conditions
    // and come back.
    EXPECT_EQ(aplica(filtro->Filtro(*lista, true)), (std::vector<int>{1, 2, 3, 4, 5}));
}

// Whatever the trial lets through, the rows are read in a read-only transaction: a routine
// that writes fails there and leaves no trace, and the session writes again afterwards.
TEST_F(FiltroGlobalTest, AWritingRoutineFailsWithoutEffect) {
    const QString linhas = linhasDaTabela();
    // Two kinds of write: one hidden in a built-in function that advances a sequence, the other in
    // a routine that inserts a row.
    for (const QString& condicao : {QStringLiteral("nextval('zorve.teste_filtro_seq') > 0"),
                                    QStringLiteral("zorve.teste_filtro_grava()")}) {
        SCOPED_TRACE(condicao.toStdString());
        filtro->MemoWhere->setPlainText(condicao);
        const QString comando = filtro->Filtro(*lista, true);  // "and 1 = 0" keeps the routine from running
        EXPECT_EQ(falhaAoAplicar(comando), QStringLiteral("25006")) << "read-only transaction";
    }
    EXPECT_EQ(linhasDaTabela(), linhas);
    // PostgreSQL does not roll back nextval, so a rollback alone would leave this true. A value of
    // f proves the sequence was never advanced.
    EXPECT_EQ(admin(QStringLiteral("SELECT is_called FROM zorve.teste_filtro_seq")), QStringLiteral("f"));
    // Writes a value over itself: the data stays the same, but the statement would fail if the
    // session had been left read-only.
    db::Query grava(Data_Base(), {QStringLiteral("UPDATE zorve.teste_filtro SET peso = peso WHERE id = 1")});
    EXPECT_NO_THROW(grava.execSql());
}

TEST_F(FiltroGlobalTest, InsideTheCallersTransactionOnlyTheFilterIsReadOnly) {
    db::Database& base = Data_Base();
    // Opened by the caller, so the dialog's query may neither commit nor end it, and must confine
    // its read-only mode to its own reading.
    base.startTransaction();
    db::Query grava(base, {QStringLiteral("UPDATE zorve.teste_filtro SET nome = :NOME WHERE id = 5")});
    grava.paramByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Bruna Maria"));
    grava.execSql();

    filtro->MemoWhere->setPlainText(QStringLiteral("nome LIKE 'Bruna%'"));
    EXPECT_EQ(aplica(filtro->Filtro(*lista, true)), (std::vector<int>{5})) << "sees the caller's own change";
    filtro->MemoWhere->setPlainText(QStringLiteral("zorve.teste_filtro_grava()"));
    // In PostgreSQL an error makes the whole transaction unusable unless it is undone to a
    // savepoint. The update further down must still work, so this failure has to be contained.
    EXPECT_EQ(falhaAoAplicar(filtro->Filtro(*lista, true)), QStringLiteral("25006"));

    EXPECT_TRUE(base.inTransaction());
    grava.paramByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Bruna Rosa"));
    EXPECT_NO_THROW(grava.execSql());
    base.commit();
    // Both of the caller's changes were committed: the name is the one written after the failed
    // filter, not the "Bruna Maria" written before it.
    EXPECT_EQ(admin(QStringLiteral("SELECT nome FROM zorve.teste_filtro WHERE id = 5")), QStringLiteral("Bruna Rosa"));
    EXPECT_EQ(admin(QStringLiteral("SELECT count(*) FROM zorve.teste_filtro WHERE id = 99")), QStringLiteral("0"));
    // The table is shared by the tests, and others look for 'Bruna' in row 5, so the name is put
    // back.
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_filtro SET nome = 'Bruna' WHERE id = 5"));
}

TEST_F(FiltroGlobalTest, AServerErrorKeepsTheDialogOpenAndCancelReturnsTheCurrentText) {
    // The text present when the window opens is what the restore button must bring back later.
    filtro->MemoWhere->setPlainText(QStringLiteral("id > 0"));
    ModalDriver driver([&](QWidget*) {
        filtro->MemoWhere->setPlainText(QStringLiteral("semcoluna = 1"));
        {
            ScriptedDialogs boxes;
            // The server's own message is shown after the heading, so the user learns which name
            // was wrong.
            boxes.expect(Kind::Error, erroNoFiltro(QStringLiteral("column \"semcoluna\" does not exist")));
            filtro->B_OK->click();
        }
        // A failed trial must not close the window, or the typed condition would be lost.
        EXPECT_TRUE(filtro->isVisible());
        filtro->B_Limpar->click();
        EXPECT_TRUE(filtro->MemoWhere->toPlainText().isEmpty());
        filtro->B_Restaurar->click();
        // Restoring goes back to the text from the opening, past both the wrong condition and the
        // clearing.
        EXPECT_EQ(filtro->MemoWhere->toPlainText(), QStringLiteral("id > 0"));
        filtro->B_Cancela->click();
    });
    // Cancelling returns the list's present SQL, without the outer SELECT that an accepted filter
    // would add.
    EXPECT_EQ(filtro->Filtro(*lista, false), lista->sql().text());
    EXPECT_TRUE(driver.ran());
}

TEST_F(FiltroGlobalTest, TheOrderPageMovesFieldsBothWays) {
    filtro->Filtro(*lista, true);
    filtro->ListFieldOrder->setCurrentItem(filtro->ListFieldOrder->findItems(QStringLiteral("nome"), Qt::MatchExactly).value(0));
    // The box is read when the field is moved, and its effect is the " desc" added to the entry.
    filtro->ckDesc->setChecked(true);
    filtro->B_Adiciona->click();
    ASSERT_EQ(filtro->ListFieldOrderSelect->count(), 1);
    EXPECT_EQ(filtro->ListFieldOrderSelect->item(0)->text(), QStringLiteral("nome desc"));
    EXPECT_TRUE(filtro->ListFieldOrder->findItems(QStringLiteral("nome"), Qt::MatchExactly).isEmpty());
    // Names from last to first: O'Brien, Bruna, Ana, 500 kg, 50% off, which are rows 2, 5, 1, 4
    // and 3.
    EXPECT_EQ(aplica(filtro->Filtro(*lista, true)), (std::vector<int>{2, 5, 1, 4, 3}));

    filtro->ListFieldOrderSelect->setCurrentRow(0);
    filtro->B_Remove->click();
    EXPECT_EQ(filtro->ListFieldOrderSelect->count(), 0);
    // The field returns under its bare name, without " desc", and only once.
    EXPECT_EQ(filtro->ListFieldOrder->findItems(QStringLiteral("nome"), Qt::MatchExactly).size(), 1);
}

// ---- TFilter5 and TFilter ------------------------------------------------------------------

template <class Form>
struct Janela {
    // Declared first because the edits below are created inside its client area, and members are
    // initialised in this order. As children of that area they are deleted along with the form.
    Form form;
    QLineEdit* primeiro = new QLineEdit(form.ClientArea);
    QPlainTextEdit* memo = new QPlainTextEdit(form.ClientArea);
    QLineEdit* ultimo = new QLineEdit(form.ClientArea);

    Janela() {
        auto* layout = new QVBoxLayout(form.ClientArea);
        layout->addWidget(primeiro);
        layout->addWidget(memo);
        layout->addWidget(ultimo);
        form.show();
        // hasFocus is true only inside the active window, so the form is made active before the
        // focus is set, and the events are processed so that both take effect.
        QApplication::setActiveWindow(&form);
        primeiro->setFocus();
        QApplication::processEvents();
    }
};

TEST(Filter, OkTakesThePendingEditAndClosesAccepted) {
    db::MemTable tabela;
    tabela.addField(QStringLiteral("MOTIVO"), db::FieldType::String, 40);
    tabela.open();
    // The row is appended but not posted, which leaves it open for the bound edit to write to.
    tabela.append();
    db::DataSource fonte(&tabela);

    Janela<TFilter5> janela;
    auto* motivo = new DBEdit(janela.form.ClientArea);
    janela.form.ClientArea->layout()->addWidget(motivo);
    motivo->bind(&fonte, QStringLiteral("MOTIVO"));
    motivo->setFocus();
    QApplication::processEvents();
    // The typed text is still in the edit only: the focus has not moved, and it is leaving the
    // field that would normally store it.
    QTest::keyClicks(motivo, QStringLiteral("atraso"));
    // click() does not move the focus, unlike a real mouse press, so the button's own handler must
    // bring the pending text into the table.
    janela.form.B_OK->click();
    EXPECT_EQ(janela.form.result(), QDialog::Accepted);
    EXPECT_FALSE(janela.form.isVisible());
    EXPECT_EQ(tabela.fieldByName(QStringLiteral("MOTIVO")).asString(), QStringLiteral("atraso"));

    Janela<TFilter5> outra;
    outra.form.B_Cancela->click();
    EXPECT_EQ(outra.form.result(), QDialog::Rejected);
    EXPECT_FALSE(outra.form.isVisible());

    // Pointers to members let one loop press either button, each time on a new form, since a click
    // closes it.
    for (auto botao : {&TFilter::B_OK, &TFilter::B_Cancela}) {
        Janela<TFilter> antiga;
        (antiga.form.*botao)->click();
        EXPECT_FALSE(antiga.form.isVisible());
        EXPECT_EQ(antiga.form.result(), QDialog::Rejected) << "both just close";
    }
}

TEST(Filter, EnterMovesOnAndOnlyTheOlderBaseLeavesItToMemos) {
    Janela<TFilter5> atual;
    // Enter acts like Tab here and follows the order in which the controls were created.
    QTest::keyClick(atual.primeiro, Qt::Key_Return);
    EXPECT_TRUE(atual.memo->hasFocus());
    // In this base the memo gets no line break from Enter: the key moves on to the last edit, and
    // the text stays empty.
    QTest::keyClick(atual.memo, Qt::Key_Return);
    EXPECT_TRUE(atual.ultimo->hasFocus());
    EXPECT_TRUE(atual.memo->toPlainText().isEmpty());
    EXPECT_TRUE(atual.form.isVisible()) << "Enter never presses a button";

    Janela<TFilter> antiga;
    QTest::keyClick(antiga.primeiro, Qt::Key_Return);
    EXPECT_TRUE(antiga.memo->hasFocus());
    // A letter is typed first so that the result "a\n" shows the break was added at the cursor and
    // the earlier text kept.
    QTest::keyClicks(antiga.memo, QStringLiteral("a"));
    QTest::keyClick(antiga.memo, Qt::Key_Return);
    EXPECT_EQ(antiga.memo->toPlainText(), QStringLiteral("a\n"));
    EXPECT_TRUE(antiga.memo->hasFocus());
}

}  // namespace
