// The four lookup dialogs on a small table of the test's own database, driven as a user
// drives them: searches by column, operator and case, typed values that reach the server
// only as values, sorting by title, single-match acceptance, the state a reused dialog
// keeps and what it resets, and the multi-selection result list.
#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobal5Report.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MemTable.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The one session the suite's dialogs and queries run on, opened as user A in SetUpTestSuite and
// closed in TearDownTestSuite. Tests share it and reach it through Data_Base(), while table set-up
// and the row count check go through the administrator.
PGconn* conexao = nullptr;

// Field numbers passed to Open() and GetResults() count from 1 over this list: 1 is codigo, 2 nome
// and 3 cidade. There is no ORDER BY, so tests that do not sort compare the codes through
// ordenados().
const QString kTabela = QStringLiteral("SELECT codigo, nome, cidade FROM zorve.teste_pesquisa");

// The codes of the rows a dataset holds, in its order.
QStringList codigos(const db::Dataset& q) {
    QStringList lista;
    const db::Field& codigo = q.fieldByName(QStringLiteral("codigo"));
    for (int linha = 0; linha < q.recordCount(); ++linha) lista << db::displayText(q.valueAt(linha, codigo.index()));
    return lista;
}

// Compares the codes as numbers, since as text "10" would come before "2". It is used where the
// server is free to return the rows in any order.
QStringList ordenados(QStringList lista) {
    std::sort(lista.begin(), lista.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return lista;
}

QStringList itens(const QComboBox* combo) {
    QStringList lista;
    for (int i = 0; i < combo->count(); ++i) lista << combo->itemText(i);
    return lista;
}

// Runs `acao` on the next modal dialog once it is up and active; a dialog the action leaves
// open is cancelled, so a failed expectation never leaves the test waiting.
class Conduz {
public:
    // The action is copied into the driver's callback, so a lambda passed as a temporary stays
    // valid until the dialog comes up. An object of this class must exist before the call that
    // opens the dialog, because that call blocks until the dialog is closed.
    explicit Conduz(std::function<void(QDialog&)> acao, int limiteMs = 10000)
        : driver_([acao](QWidget* janela) {
              auto& dialogo = static_cast<QDialog&>(*janela);
              // Focus checks and typed keys depend on the window being active, not merely visible,
              // so the action waits for that.
              EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogo));
              acao(dialogo);
              if (dialogo.isVisible()) dialogo.reject();
          }, limiteMs) {}
    // Tells whether the action ran at all. If no dialog came up, its expectations were never
    // evaluated.
    bool mostrou() const { return driver_.ran(); }

private:
    ModalDriver driver_;
};

// A dialog that must not come up: failing instead of waiting.
struct NaoMostra : Conduz {
    // Uses a 300 ms limit instead of ten seconds, as the expected outcome is that nothing appears.
    // A dialog that does appear is recorded as a failure and then rejected by Conduz, so the test
    // goes on.
    NaoMostra() : Conduz([](QDialog&) { ADD_FAILURE() << "the dialog came up"; }, 300) {}
};

// Puts a search text in and presses Enter in it.
void pesquisa(QLineEdit* texto, const QString& valor) {
    texto->setFocus();
    texto->setText(valor);
    QTest::keyClick(texto, Qt::Key_Return);
}

void clicaTitulo(DBGrid* grade, const QString& campo) {
    QHeaderView* titulos = grade->horizontalHeader();
    // The header is addressed by the column's position in the grid, looked up by field name, so
    // hidden or reordered fields do not shift the click.
    const int secao = grade->columnByField(campo)->index();
    // Clicks inside the viewport, 5 pixels from the section's left edge and at half the header's
    // height. The viewport position takes horizontal scrolling into account.
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                      QPoint(titulos->sectionViewportPosition(secao) + 5, titulos->height() / 2));
}

// The tables, data module and connection are made once for the suite because the tests only read
// the tables. The exception handler is set for each test, as it writes to that test's own erros.
class PesquisaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Tables left by an interrupted run are dropped first. The rows are chosen in pairs that a
        // wrong escape would mix up: '50% PAGO' with '5000 PAGO' for the percent sign, 'VACA_1'
        // with 'VACA11' for the underscore. Row 6 has a null nome, which a LIKE on that column
        // never matches.
        TestDatabase::instance().adminExec(QStringLiteral(
            "DROP TABLE IF EXISTS zorve.teste_pesquisa;"
            "CREATE TABLE zorve.teste_pesquisa (codigo numeric(6) PRIMARY KEY, nome varchar(40), cidade varchar(40),"
            " ativo numeric(1));"
            "GRANT SELECT ON zorve.teste_pesquisa TO zorve_user;"
            "INSERT INTO zorve.teste_pesquisa VALUES"
            " (1, 'Boi Gordo', 'Goiânia', 1), (2, 'boi magro', 'Anápolis', 1), (3, 'D''ÁVILA & FILHOS', 'Rio Verde', 0),"
            " (4, '50% PAGO', 'Jataí', 1), (5, '5000 PAGO', 'Jataí', 1), (6, NULL, 'Mineiros', 0),"
            " (7, 'VACA_1', 'Goiânia', 1), (8, 'VACA11', 'Goiânia', 0);"
            "DROP TABLE IF EXISTS zorve.teste_pesquisa_br;"
            "CREATE TABLE zorve.teste_pesquisa_br (codigo numeric(6) PRIMARY KEY, valor numeric(12,2), quantidade integer,"
            " abate timestamp(0));"
            "GRANT SELECT ON zorve.teste_pesquisa_br TO zorve_user;"
            "INSERT INTO zorve.teste_pesquisa_br VALUES"
            " (1, 1234.56, 10, '2024-01-10 08:30'), (2, 100.50, 125, '2024-10-01'), (3, -3.50, -3, '2025-01-10'),"
            " (4, 12.50, 1000, '2023-12-10')"));
        DataModule_Library = new TDataModule_Library();
        conexao = TestDatabase::instance().connect(TestDatabase::instance().userA());
        Data_Base().attach(conexao);
    }
    static void TearDownTestSuite() {
        // The data module goes before the connection it was attached to, so nothing in it refers
        // to a freed session.
        delete DataModule_Library;
        DataModule_Library = nullptr;
        PQfinish(conexao);
    }

    void SetUp() override {
        // Errors are collected rather than failed on the spot, because some tests provoke them on
        // purpose and check their text or number. Tests that expect none check that the list is
        // empty.
        setExceptionHandler([this](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
    }
    // The handler captures this fixture and must not outlive it.
    void TearDown() override { setExceptionHandler(nullptr); }

    QStringList erros;  // what reached the module's exception handler
};

// ---- searching ----------------------------------------------------------------------------

TEST_F(PesquisaTest, ColumnOperatorAndCaseNarrowTheRowsWithTypedTextTakenLiterally) {
    struct Caso {
        const char* campo;
        const char* operador;
        // A pointer to member names the radio button before any dialog exists; dialogo.*c.caso
        // later picks that button on the actual dialog.
        QRadioButton* TF_PesquisaOperador::*caso;
        QString texto;
        QStringList esperados;
    };
    const auto M = &TF_PesquisaOperador::RadioMaiuscula;
    const auto m = &TF_PesquisaOperador::RadioMinuscula;
    const auto I = &TF_PesquisaOperador::RadioIdentico;
    // With "Contendo" on nome, "BOI" under RadioMinuscula finds both 'Boi Gordo' and 'boi magro',
    // while "boi" under RadioIdentico finds just the second. Surrounding blanks do not count: "
    // boi " gives the same two rows. "<>" with "goiânia" under RadioMaiuscula drops rows 1, 7 and
    // 8, whose city is 'Goiânia'.
    const std::vector<Caso> casos{
        {"nome", "Contendo", M, QStringLiteral(" boi "), {"1", "2"}},
        {"nome", "Contendo", m, QStringLiteral("BOI"), {"1", "2"}},
        {"nome", "Contendo", I, QStringLiteral("boi"), {"2"}},
        {"nome", "Iniciado", I, QStringLiteral("Boi"), {"1"}},
        {"nome", "Finalizado", M, QStringLiteral("pago"), {"4", "5"}},
        {"codigo", "=", I, QStringLiteral("3"), {"3"}},
        {"codigo", ">=", I, QStringLiteral("7"), {"7", "8"}},
        {"codigo", "Iniciado", M, QStringLiteral("5"), {"5"}},
        {"cidade", "<", I, QStringLiteral("B"), {"2"}},
        {"cidade", "<>", M, QStringLiteral("goiânia"), {"2", "3", "4", "5", "6"}},
        // An empty text: "%%" keeps every row whose column is not null; "=" compares with null.
        {"nome", "Contendo", M, QString(), {"1", "2", "3", "4", "5", "7", "8"}},
        {"nome", "=", M, QString(), {}},
        // Quotes, wildcards and the escape character are plain text.
        {"nome", "Contendo", M, QStringLiteral("d'ávila"), {"3"}},
        {"nome", "Contendo", M, QStringLiteral("50%"), {"4"}},
        {"nome", "Iniciado", I, QStringLiteral("VACA_"), {"7"}},
        {"nome", "=", I, QStringLiteral("x' OR '1'='1"), {}},
        {"nome", "Contendo", I, QStringLiteral("\\"), {}},
    };

    TF_PesquisaGlobal2 dialogo;
    // The table of cases runs inside one showing of the dialog, so each search also has to replace
    // the criteria of the one before it.
    Conduz conduz([&](QDialog&) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2 '%3'").arg(QLatin1String(c.campo), QLatin1String(c.operador), c.texto).toStdString());
            dialogo.ComboBox1->setCurrentText(QLatin1String(c.campo));
            // The operator is stored as the item's data, so it is selected by that and not by the
            // caption the user sees.
            dialogo.ComboBox2->setCurrentIndex(dialogo.ComboBox2->findData(QLatin1String(c.operador)));
            (dialogo.*c.caso)->setChecked(true);
            dialogo.Word_Search->setText(c.texto);
            dialogo.B_Pesquisa->click();
            EXPECT_EQ(ordenados(codigos(dialogo.Query())), c.esperados);
            // The typed text must not appear in the SQL, which shows it travels as a parameter.
            // Texts of one character are left out because "3" or "B" could occur in the statement
            // by chance, and an empty text is contained in any string.
            EXPECT_FALSE(c.texto.trimmed().size() > 1 && dialogo.Query().sql().text().contains(c.texto.trimmed()));
        }
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    });
    // No case closes the dialog, so Conduz rejects it at the end and Open() returns an invalid
    // value.
    EXPECT_FALSE(dialogo.Open(kTabela, 1, 2, 1, pgWordSearch).isValid());
    EXPECT_TRUE(conduz.mostrou());
    // Counted over the administrator's access: after texts with quotes and OR conditions the table
    // still has its eight rows.
    EXPECT_EQ(TestDatabase::instance().adminValue(QStringLiteral("SELECT count(*) FROM zorve.teste_pesquisa")), QStringLiteral("8"));
}

// Numbers typed with a decimal comma and "." grouping and dates as dd/mm/yyyy, under every
// case option; LIKE-type operators look into the text the user reads ("1234,56",
// "10/01/2024"). A value that is not a number or a date reaches the error dialog.
TEST_F(PesquisaTest, BrazilianNumbersAndDatesNarrowTheRows) {
    struct Caso {
        const char* campo;
        const char* operador;
        QRadioButton* TF_PesquisaOperador::*caso;
        QString texto;
        QStringList esperados;
    };
    const auto M = &TF_PesquisaOperador::RadioMaiuscula;
    const auto m = &TF_PesquisaOperador::RadioMinuscula;
    const auto I = &TF_PesquisaOperador::RadioIdentico;
    // Comparison operators work on the value and LIKE-type ones on the text shown. So "> 12,5"
    // keeps 1234.56 and 100.50, while "Contendo 12,5" finds "12,50" but not "1234,56". "Contendo
    // 1.234" still finds "1234,56", because the grouping point is dropped. For dates the day comes
    // first: "Iniciado 01/10" is 1 October, row 2, and not 10 January.
    const std::vector<Caso> casos{
        {"valor", "=", M, QStringLiteral("1.234,56"), {"1"}},
        {"valor", "=", I, QStringLiteral(" 12,50 "), {"4"}},
        {"valor", ">", m, QStringLiteral("12,5"), {"1", "2"}},
        {"valor", "<=", I, QStringLiteral("-3,5"), {"3"}},
        {"valor", "<>", M, QStringLiteral("100,5"), {"1", "3", "4"}},
        {"valor", "=", M, QString(), {}},
        {"valor", "Contendo", M, QStringLiteral("12,5"), {"4"}},
        {"valor", "Contendo", I, QStringLiteral("1.234"), {"1"}},
        {"valor", "Iniciado", M, QStringLiteral("-3"), {"3"}},
        {"valor", "Finalizado", m, QStringLiteral(",50"), {"2", "3", "4"}},
        {"quantidade", "=", I, QStringLiteral("1.000"), {"4"}},
        {"quantidade", "Finalizado", M, QStringLiteral("0"), {"1", "4"}},
        {"abate", "Contendo", M, QStringLiteral("10/01"), {"1", "3"}},
        {"abate", "Iniciado", I, QStringLiteral("01/10"), {"2"}},
        {"abate", "Finalizado", m, QStringLiteral("2024"), {"1", "2"}},
        {"abate", "=", I, QStringLiteral("01/10/2024"), {"2"}},
        {"abate", "<", M, QStringLiteral("1/1/2024"), {"4"}},
        {"abate", ">=", I, QStringLiteral("10/01/2025"), {"3"}},
    };
    // Takes the radio button itself, so the table's cases and the two invalid values below go
    // through the same steps.
    auto busca = [](TF_PesquisaGlobal2& dialogo, const char* campo, const char* operador, QRadioButton* caso, const QString& texto) {
        dialogo.ComboBox1->setCurrentText(QLatin1String(campo));
        dialogo.ComboBox2->setCurrentIndex(dialogo.ComboBox2->findData(QLatin1String(operador)));
        caso->setChecked(true);
        dialogo.Word_Search->setText(texto);
        dialogo.B_Pesquisa->click();
    };

    TF_PesquisaGlobal2 dialogo;
    Conduz conduz([&](QDialog& d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2 '%3'").arg(QLatin1String(c.campo), QLatin1String(c.operador), c.texto).toStdString());
            busca(dialogo, c.campo, c.operador, dialogo.*c.caso, c.texto);
            EXPECT_EQ(ordenados(codigos(dialogo.Query())), c.esperados);
        }
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();

        // "100.5" is no number here, since a point must group three digits, and the ISO date is
        // not dd/mm/yyyy. No earlier case left an error, so the list must hold exactly these two
        // messages, in this order.
        busca(dialogo, "valor", "=", dialogo.RadioIdentico, QStringLiteral("100.5"));
        busca(dialogo, "abate", "<", dialogo.RadioIdentico, QStringLiteral("2024-01-10"));
        EXPECT_EQ(erros, (QStringList{QStringLiteral("Número Inválido!\nFormato válido : 1.234,56"),
                                      QStringLiteral("Data Inválida!\nFormato válido : DD/MM/AAAA")}));
        EXPECT_TRUE(d.isVisible());
        // A refused value leaves the grid empty rather than showing the rows of the previous
        // search as if they matched.
        EXPECT_EQ(dialogo.DBGrid1->model()->rowCount(), 0);
    });
    EXPECT_FALSE(dialogo.Open(QStringLiteral("SELECT codigo, valor, quantidade, abate FROM zorve.teste_pesquisa_br"), 1, 2, 1,
                              pgWordSearch)
                     .isValid());
    EXPECT_TRUE(conduz.mostrou());

    // The single-match dialog accepts the one row a typed decimal finds.
    TF_PesquisaGlobal5 unico;
    // 1234.56 occurs once, so Enter in the search field is enough to accept the row and close the
    // dialog; no OK is pressed.
    Conduz aceita([&](QDialog&) { pesquisa(unico.Word_Search, QStringLiteral("1.234,56")); });
    EXPECT_EQ(db::displayText(unico.Open(QStringLiteral("SELECT codigo, valor FROM zorve.teste_pesquisa_br"), 1, 2, 4, pgWordSearch)),
              QStringLiteral("1"));
}

TEST_F(PesquisaTest, CallersOwnQuerySearchesByModeAndAcceptsFromTheGrid) {
    TF_PesquisaGlobal dialogo;
    // The caller supplies the whole statement, and the dialog fills the :WordSearch parameter. As
    // the column is wrapped in upper(), the typed text has to be raised to capitals too, which is
    // why "vaca_" and "d'á" below find their rows.
    dialogo.Query().sql().setLines({kTabela, QStringLiteral("WHERE upper(nome) LIKE :WordSearch")});
    // Makes Open() return the second field, nome, instead of the code.
    dialogo.ResultField = 2;

    Conduz primeiro([&](QDialog&) {
        // Seven of the eight rows: the statement filters with LIKE even before anything is typed,
        // and the null nome of row 6 never matches.
        EXPECT_EQ(dialogo.Query().recordCount(), 7);
        EXPECT_EQ(QApplication::focusWidget(), dialogo.Word_Search);
        dialogo.Word_Search->setText(QStringLiteral("50%"));
        dialogo.B_Pesquisa->click();
        // The percent sign is taken literally; as a wildcard "50%" would also have let in row 5,
        // '5000 PAGO'.
        EXPECT_EQ(codigos(dialogo.Query()), QStringList{"4"});
        dialogo.RadioButton2->setChecked(true);
        pesquisa(dialogo.Word_Search, QStringLiteral("vaca_"));
        EXPECT_EQ(codigos(dialogo.Query()), QStringList{"7"});
        dialogo.RadioButton3->setChecked(true);
        pesquisa(dialogo.Word_Search, QStringLiteral(" pago"));
        EXPECT_EQ(ordenados(codigos(dialogo.Query())), (QStringList{"4", "5"}));
        dialogo.RadioButton1->setChecked(true);
        pesquisa(dialogo.Word_Search, QStringLiteral("d'á"));
        // A search that finds rows moves the focus to the grid, so a second Enter accepts the
        // current row.
        EXPECT_EQ(QApplication::focusWidget(), dialogo.DBGrid1);
        QTest::keyClick(dialogo.DBGrid1, Qt::Key_Return);
        EXPECT_FALSE(dialogo.isVisible());
    });
    EXPECT_EQ(dialogo.Open().toString(), QStringLiteral("D'ÁVILA & FILHOS"));
    // GetResults() reaches any field of the accepted row, whatever ResultField says. It goes on
    // working after the query is closed, so the values are held apart from the dataset.
    EXPECT_EQ(db::displayText(dialogo.GetResults(1)), QStringLiteral("3"));
    EXPECT_EQ(dialogo.GetResults(3).toString(), QStringLiteral("Rio Verde"));
    EXPECT_FALSE(dialogo.Query().active());

    // The typed text is cleared on every show: all rows again. A cancel keeps the last row.
    Conduz segundo([&](QDialog&) {
        EXPECT_TRUE(dialogo.Word_Search->text().isEmpty());
        EXPECT_EQ(dialogo.Query().recordCount(), 7);
        QTest::keyClick(dialogo.DBGrid1, Qt::Key_Escape);
        EXPECT_FALSE(dialogo.isVisible());
    });
    EXPECT_FALSE(dialogo.Open().isValid());
    // The cancelled second showing returned nothing, yet the row accepted in the first one is
    // still there.
    EXPECT_EQ(dialogo.GetResults(2).toString(), QStringLiteral("D'ÁVILA & FILHOS"));
    // The row has three fields and the count starts at 1, so 4 is the first number past the end.
    EXPECT_THROW(dialogo.GetResults(4), std::out_of_range);
}

// Runs the three outcomes in one showing: "inexistente" finds no row and "boi" finds two, and both
// leave the dialog open; "gordo" finds one, which closes it and gives code 1.
TEST_F(PesquisaTest, SearchWithOneMatchAcceptsItTwoKeepTheFirstNoneKeepsTheDialog) {
    TF_PesquisaGlobal5 dialogo;
    Conduz conduz([&](QDialog& d) {
        pesquisa(dialogo.Word_Search, QStringLiteral("inexistente"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(dialogo.Query().isEmpty());
        pesquisa(dialogo.Word_Search, QStringLiteral("boi"));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dialogo.Query().recordCount(), 2);
        EXPECT_EQ(dialogo.Query().recNo(), 1);
        pesquisa(dialogo.Word_Search, QStringLiteral("gordo"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(db::displayText(dialogo.Open(kTabela, 1, 2, 3, pgWordSearch)), QStringLiteral("1"));
    EXPECT_TRUE(conduz.mostrou());
}

// A large result shows its first page without being read whole, and a search that leaves
// one row still accepts it, wherever it was in the result.
TEST_F(PesquisaTest, ALargeResultShowsItsFirstPageAndOneMatchStillAccepts) {
    const QString grande = QStringLiteral("SELECT n AS codigo, 'Animal ' || n AS nome, 'Cidade' AS cidade FROM generate_series(1, 1000) n");
    TF_PesquisaGlobal5 dialogo;
    Conduz conduz([&](QDialog& d) {
        const db::Query& q = dialogo.Query();
        // Having just the first page in memory shows that neither opening the query nor filling
        // the grid has fetched all 1000 rows.
        EXPECT_EQ(q.fetchedCount(), db::Dataset::kPageRows);
        EXPECT_TRUE(q.canFetchMore());
        EXPECT_EQ(dialogo.DBGrid1->model()->rowCount(), db::Dataset::kPageRows);
        // The matches add up to 1 + 10 + 100 + 1 = 112 rows. The decision that there is more than
        // one match has to be made without fetching them all.
        pesquisa(dialogo.Word_Search, QStringLiteral("Animal 1"));  // 1, 10-19, 100-199 and 1000: more than a page
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(q.fetchedCount(), db::Dataset::kPageRows);
        // Among 1 to 1000 the text "Animal 777" fits a single row, which lies far beyond the first
        // page of the unfiltered result.
        pesquisa(dialogo.Word_Search, QStringLiteral("Animal 777"));
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(db::displayText(dialogo.Open(grande, 1, 2, 3, pgWordSearch)), QStringLiteral("777"));
    EXPECT_TRUE(conduz.mostrou());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// ---- state kept between uses, keyboard, columns ------------------------------------------------

TEST_F(PesquisaTest, ReusedDialogKeepsItsSearchChoicesButOpensWithEveryRow) {
    // The row identifier comes first, so in the call below field 2 is codigo, the one returned,
    // and field 3 is nome, the one searched by default.
    const QString comRowid = QStringLiteral("SELECT CAST(ctid AS text) AS rowid, codigo, nome FROM zorve.teste_pesquisa");
    TF_PesquisaGlobal5 dialogo;
    Conduz primeiro([&](QDialog&) {
        // DefaultField counts ROWID, which is neither offered nor shown.
        EXPECT_EQ(itens(dialogo.ComboBox1), (QStringList{"codigo", "nome"}));
        EXPECT_EQ(dialogo.ComboBox1->currentText(), QStringLiteral("nome"));
        EXPECT_EQ(dialogo.ComboBox2->currentData().toString(), QStringLiteral("Contendo"));
        EXPECT_TRUE(dialogo.DBGrid1->isColumnHidden(dialogo.DBGrid1->columnByField(QStringLiteral("rowid"))->index()));
        // The search button follows the text: disabled while the field is empty and enabled as
        // soon as it holds something.
        EXPECT_FALSE(dialogo.B_Localiza->isEnabled());
        dialogo.RadioIdentico->setChecked(true);
        dialogo.Word_Search->setText(QStringLiteral("magro"));
        EXPECT_TRUE(dialogo.B_Localiza->isEnabled());
        // "magro" in its exact case fits one row, so this click also accepts it and closes the
        // dialog.
        dialogo.B_Localiza->click();
    });
    EXPECT_EQ(db::displayText(dialogo.Open(comRowid, 2, 3, 3, pgWordSearch)), QStringLiteral("2"));

    Conduz segundo([&](QDialog&) {
        // The remembered text is offered again but not applied: all eight rows are there although
        // "magro" fits just one.
        EXPECT_EQ(dialogo.Query().recordCount(), 8);
        EXPECT_EQ(dialogo.Word_Search->text(), QStringLiteral("magro"));
        // The old text comes up selected, so typing replaces it without deleting it first.
        EXPECT_EQ(dialogo.Word_Search->selectedText(), QStringLiteral("magro"));
        EXPECT_TRUE(dialogo.RadioIdentico->isChecked());
        // The operator is not remembered but set by the call: the fourth argument was 3 for the
        // first showing, which gave "Contendo", and is 1 here. The case option does survive from
        // the first showing.
        EXPECT_EQ(dialogo.ComboBox2->currentData().toString(), QStringLiteral("Iniciado"));
        EXPECT_TRUE(dialogo.DBGrid1->isColumnHidden(dialogo.DBGrid1->columnByField(QStringLiteral("rowid"))->index()));
    });
    EXPECT_FALSE(dialogo.Open(comRowid, 2, 3, 1, pgWordSearch).isValid());
}

TEST_F(PesquisaTest, SingleStyleHidesTheSearchAndADoubleClickAccepts) {
    TF_PesquisaGlobal2 dialogo;
    Conduz conduz([&](QDialog&) {
        EXPECT_TRUE(dialogo.Panel_Pesquisa->isHidden());
        EXPECT_TRUE(dialogo.B_Pesquisa->isHidden());
        EXPECT_FALSE(dialogo.Pesquisar1->isEnabled());
        EXPECT_TRUE(dialogo.B_Tabela->isHidden());
        DBGrid* grade = dialogo.DBGrid1;
        // Model indexes count from 0, so (2, 1) is the third row and the second column: code 3 and
        // its nome.
        const QRect celula = grade->visualRect(grade->model()->index(2, 1));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    });
    // The ORDER BY makes the third row predictable, which the click by position relies on.
    const QVariant escolhido = dialogo.Open(kTabela + QStringLiteral(" ORDER BY codigo"), 2, 2, 1, pgSingle);
    EXPECT_EQ(escolhido.toString(), QStringLiteral("D'ÁVILA & FILHOS"));

    // F3 searches again once the panel is back; accepting an empty result gives Null.
    Conduz f3([&](QDialog&) {
        // The same dialog was last used in the single style, so this shows that opening it with
        // pgWordSearch turns the search action on again.
        EXPECT_TRUE(dialogo.Pesquisar1->isEnabled());
        dialogo.Word_Search->setText(QStringLiteral("vaca"));
        QTest::keyClick(dialogo.Word_Search, Qt::Key_F3);
        EXPECT_EQ(ordenados(codigos(dialogo.Query())), (QStringList{"7", "8"}));
        dialogo.Word_Search->setText(QStringLiteral("inexistente"));
        QTest::keyClick(dialogo.Word_Search, Qt::Key_F3);
        dialogo.B_OK->click();
    });
    EXPECT_FALSE(dialogo.Open(kTabela, 1, 2, 1, pgWordSearch).isValid());
}

TEST_F(PesquisaTest, TitleClickOrdersByTheColumnAscendingAndKeepsTheSearch) {
    TF_PesquisaGlobal2 dialogo;
    Conduz conduz([&](QDialog&) {
        // The letter "o" occurs in the names of rows 1 to 5. These five must still be the result
        // after each sort, which shows that the click keeps the search parameter.
        pesquisa(dialogo.Word_Search, QStringLiteral("o"));
        clicaTitulo(dialogo.DBGrid1, QStringLiteral("nome"));
        // The expected order goes by character code: '%' comes before '0', so 4 precedes 5, and
        // capitals come before small letters, so 'boi magro' is last.
        EXPECT_EQ(codigos(dialogo.Query()), (QStringList{"4", "5", "1", "3", "2"}));
        // A second click on the same title leaves the order ascending; this dialog does not
        // toggle, unlike OrdenaPorColuna in the next test.
        clicaTitulo(dialogo.DBGrid1, QStringLiteral("nome"));
        EXPECT_EQ(codigos(dialogo.Query()), (QStringList{"4", "5", "1", "3", "2"}));
        clicaTitulo(dialogo.DBGrid1, QStringLiteral("cidade"));
        EXPECT_EQ(codigos(dialogo.Query()).first(), QStringLiteral("2"));
        EXPECT_EQ(dialogo.Query().sql().lines().last(), QStringLiteral("ORDER BY \"cidade\""));
        // Sorting by another column replaces the earlier clause. Stacked clauses would give a
        // count of 3 and a statement the server rejects.
        EXPECT_EQ(dialogo.Query().sql().text().count(QStringLiteral("ORDER BY \"")), 1);
    });
    dialogo.Open(kTabela, 1, 2, 1, pgWordSearch);
    EXPECT_TRUE(conduz.mostrou());
}

TEST_F(PesquisaTest, OrdenaPorColunaTogglesTheDirectionAndRestoresATextThatFails) {
    // Declared first and so destroyed last: the data source is pointed at this table at the end of
    // the test and must not outlive it.
    db::MemTable memoria;
    db::Query query(Data_Base());
    db::DataSource fonte(&query);
    DBGrid grade;
    grade.setDataSource(&fonte);
    // Sorts as a title click would and returns the resulting order. The column is looked up by
    // field on each call, so no reference is kept across a reopening of the query.
    const auto ordena = [&](const QString& campo) {
        OrdenaPorColuna(&grade, *grade.columnByField(campo));
        return codigos(query);
    };

    // The text already has an ORDER BY, which the sort must replace, and a parameter, whose value
    // must survive the reopening.
    query.sql().setLines({kTabela, QStringLiteral("WHERE upper(nome) LIKE :WordSearch"), QStringLiteral("ORDER BY codigo")});
    query.paramByName(QStringLiteral("WordSearch")).setAsString(QStringLiteral("%O%"));
    query.open();
    EXPECT_EQ(ordena(QStringLiteral("nome")), (QStringList{"4", "5", "1", "3", "2"}));
    // Sorting by a column other than the last one starts ascending; repeating it on the same
    // column gives descending and then ascending again.
    EXPECT_EQ(ordena(QStringLiteral("codigo")), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(ordena(QStringLiteral("codigo")), (QStringList{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(ordena(QStringLiteral("codigo")), (QStringList{"1", "2", "3", "4", "5"}));
    // The direction is also written into the SQL as a trailing comment, so the text of the query
    // shows which way it was last sorted.
    EXPECT_TRUE(query.sql().text().endsWith(QStringLiteral("order by \"codigo\" ASC /* ORDER ASC */")));

    // The first "where" may belong to a sub-select: the text is cut there and still works.
    query.sql().setLines({QStringLiteral("SELECT codigo, (SELECT count(*) FROM zorve.teste_pesquisa x WHERE x.cidade = t.cidade) AS n"),
                          QStringLiteral("FROM zorve.teste_pesquisa t")});
    query.open();
    // The number of rows per city is 3 for Goiânia, 2 for Jataí and 1 for the others, so rows 2, 3
    // and 6 come first. Their order among themselves is open, hence the sort of the first three
    // codes.
    EXPECT_EQ(ordenados(ordena(QStringLiteral("n")).mid(0, 3)), (QStringList{"2", "3", "6"}));

    // Inside a column name the cut breaks the text: the message, and the previous text again.
    const QStringList quebra{QStringLiteral("SELECT codigo, nome AS nowhere_nome FROM zorve.teste_pesquisa")};
    // The letters "where" inside nowhere_nome are taken for the keyword, so the statement is cut
    // in the middle of a name and the server refuses it.
    query.sql().setLines(quebra);
    query.open();
    {
        ScriptedDialogs caixas;
        caixas.expect(Dialogs::Kind::Error, QStringLiteral("Erro no filtro!"));
        ordena(QStringLiteral("codigo"));
    }
    // After the message the query holds its former lines and is open again with all rows, so the
    // user does not lose the list.
    EXPECT_EQ(query.sql().lines(), quebra);
    EXPECT_EQ(query.recordCount(), 8);

    // A grid over anything but a query is left alone.
    memoria.addField(QStringLiteral("codigo"), db::FieldType::Integer);
    memoria.open();
    fonte.setDataset(&memoria);
    OrdenaPorColuna(&grade, *grade.columnByField(QStringLiteral("codigo")));
    EXPECT_TRUE(memoria.active());
}

// ---- failures ---------------------------------------------------------------------------------

TEST_F(PesquisaTest, CallersSqlFailsBeforeShowingALaterSearchFailsIntoTheErrorDialog) {
    // Two kinds of failure are told apart: a statement of the caller that fails on opening throws
    // out of Open(), while a value typed later fails inside the running dialog and goes to the
    // exception handler.
    TF_PesquisaGlobal2 dialogo;
    {
        // Kept in its own block so this watcher is gone before the next dialog, which is meant to
        // appear.
        NaoMostra nada;
        EXPECT_THROW(dialogo.Open(QStringLiteral("SELECT nada FROM zorve.teste_pesquisa"), 1, 1, 1, pgWordSearch), db::DatabaseError);
    }

    Conduz conduz([&](QDialog& d) {
        dialogo.ComboBox1->setCurrentText(QStringLiteral("codigo"));
        dialogo.ComboBox2->setCurrentIndex(dialogo.ComboBox2->findData(QStringLiteral("=")));
        dialogo.RadioIdentico->setChecked(true);
        // "abc" cannot be compared with the numeric codigo. The error arrives in erros, and the
        // dialog stays up with an empty grid, ready for the valid search that follows.
        pesquisa(dialogo.Word_Search, QStringLiteral("abc"));
        EXPECT_EQ(erros.size(), 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(dialogo.DBGrid1->model()->rowCount(), 0);
        pesquisa(dialogo.Word_Search, QStringLiteral("4"));
        EXPECT_EQ(codigos(dialogo.Query()), QStringList{"4"});
        dialogo.B_OK->click();
    });
    // The statement has three fields and the call asks for field 4. The wrong number does not stop
    // the dialog from being shown and used; the exception comes out of Open() once a row is
    // accepted.
    EXPECT_THROW(dialogo.Open(kTabela, 4, 1, 1, pgWordSearch), std::out_of_range);
    // The query is closed even when Open() ends with an exception.
    EXPECT_FALSE(dialogo.Query().active());
}

// ---- the report lookup ------------------------------------------------------------------------

TParametrosPesquisa multipla() {
    // Builds fresh parameters for each use, because Open() empties those of the dialog when it
    // finishes. The leading sel field holds the tick and starts at 0, not ticked; nomeCampoAtivo
    // stays at its default, under which the ativo column is still filtered on.
    TParametrosPesquisa p;
    p.Sql = QStringLiteral("SELECT 0 AS sel, codigo, nome, ativo FROM zorve.teste_pesquisa");
    p.utilizaMultiplasSelecao = true;
    return p;
}

TEST_F(PesquisaTest, ReportLookupReturnsTheTickedRowsAndResetsItsParameters) {
    TF_PesquisaGlobal5Report dialogo;
    dialogo.parametrosPesquisa = multipla();
    QStringList esperados;
    Conduz primeiro([&](QDialog&) {
        // Shown with active rows only and the typed (empty) text; SEL and the flag are not searchable.
        EXPECT_EQ(ordenados(codigos(dialogo.Query())), (QStringList{"1", "2", "4", "5", "7"}));
        EXPECT_FALSE(dialogo.Panel_Selecao->isHidden());
        EXPECT_FALSE(dialogo.Panel_Situacao->isHidden());
        EXPECT_EQ(itens(dialogo.ComboBox1), (QStringList{"codigo", "nome"}));
        EXPECT_EQ(dialogo.ComboBox1->currentText(), QStringLiteral("nome"));
        EXPECT_TRUE(dialogo.DBGrid1->column(0).isCheck());
        EXPECT_TRUE(dialogo.DBGrid1->column(0).title().isEmpty());

        // Ticking all rows has to walk through the dataset, so the cursor is put on row 3 first to
        // check that it comes back there.
        dialogo.Query().setRecNo(3);
        dialogo.B_SelecionarTodos->click();
        EXPECT_EQ(dialogo.Query().recNo(), 3);
        // Inverting twice restores the all-ticked state, and clearing then removes every tick. The
        // final answer therefore holds just the rows marked from here on.
        dialogo.B_InverterSelecao->click();
        dialogo.B_InverterSelecao->click();
        dialogo.B_DesmarcarTodos->click();
        dialogo.Query().first();
        // Ticks the first row through the dataset itself, with the edit and post a change in the
        // grid's check column would need.
        dialogo.Query().edit();
        dialogo.Query().field(0).setValue(1);
        dialogo.Query().post();
        // Records the codes at positions 0 and 3 as the grid shows them now, since the query does
        // not promise an order.
        esperados = QStringList{codigos(dialogo.Query()).value(0), codigos(dialogo.Query()).value(3)};
        DBGrid* grade = dialogo.DBGrid1;
        const QRect celula = grade->visualRect(grade->model()->index(3, 2));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        // The double click on the fourth row both adds it to the answer and accepts. Had the
        // dialog stayed open, Conduz would have rejected it and Open() would have returned no
        // list.
        QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
    });
    const std::optional<QStringList> marcados = dialogo.Open();
    ASSERT_TRUE(marcados);
    EXPECT_EQ(ordenados(*marcados), ordenados(esperados));
    EXPECT_TRUE(dialogo.parametrosPesquisa.Sql.isEmpty());
    EXPECT_FALSE(dialogo.parametrosPesquisa.utilizaMultiplasSelecao);

    // Several rows and none ticked: an empty list. Each show starts from the active rows.
    // A cancel gives nothing and resets the parameters too.
    dialogo.parametrosPesquisa = multipla();
    // The boxes are set the wrong way round before opening, to show that each showing puts them
    // back to active rows only.
    dialogo.CB_Ativos->setChecked(false);
    dialogo.CB_Inativos->setChecked(true);
    Conduz nenhum([&](QDialog&) {
        EXPECT_TRUE(dialogo.CB_Ativos->isChecked());
        EXPECT_FALSE(dialogo.CB_Inativos->isChecked());
        dialogo.B_OK->click();
    });
    const std::optional<QStringList> nenhumMarcado = dialogo.Open();
    ASSERT_TRUE(nenhumMarcado);
    EXPECT_TRUE(nenhumMarcado->isEmpty());
    dialogo.parametrosPesquisa = multipla();
    Conduz cancela([&](QDialog&) { QTest::keyClick(dialogo.Word_Search, Qt::Key_Escape); });
    // A cancel gives no list at all, which the caller can tell from the empty list returned when
    // OK is pressed with nothing ticked.
    EXPECT_FALSE(dialogo.Open());
    EXPECT_TRUE(dialogo.parametrosPesquisa.Sql.isEmpty());
}

TEST_F(PesquisaTest, ReportLookupFiltersActiveAndInactiveRows) {
    struct Caso {
        bool ativos, inativos;
        QStringList esperados;
    };
    // Row 6 is inactive but missing from the second and third lists: its nome is null, and the
    // empty search text still requires that column to have a value.
    const std::vector<Caso> casos{{true, false, {"1", "2", "4", "5", "7"}},
                                  {false, true, {"3", "8"}},
                                  {true, true, {"1", "2", "3", "4", "5", "7", "8"}}};
    TF_PesquisaGlobal5Report dialogo;
    // The flag is renamed in an inner select because PostgreSQL does not let a WHERE clause use an
    // alias of its own SELECT list. Wrapped like this, situacao_cadastro is a real column to the
    // filter.
    dialogo.parametrosPesquisa.Sql = QStringLiteral("SELECT codigo, nome, cidade, situacao_cadastro FROM"
                                                    " (SELECT codigo, nome, cidade, ativo AS situacao_cadastro FROM zorve.teste_pesquisa) s");
    // Given in capitals although the query returns the name in small letters, so case must not
    // matter when the column is looked up.
    dialogo.parametrosPesquisa.nomeCampoAtivo = QStringLiteral("SITUACAO_CADASTRO");
    Conduz conduz([&](QDialog&) {
        for (const Caso& c : casos) {
            dialogo.CB_Ativos->setChecked(c.ativos);
            dialogo.CB_Inativos->setChecked(c.inativos);
            QTest::keyClick(dialogo.Word_Search, Qt::Key_F3);
            EXPECT_EQ(ordenados(codigos(dialogo.Query())), c.esperados) << c.ativos << c.inativos;
        }
        dialogo.CB_Ativos->setChecked(false);
        dialogo.CB_Inativos->setChecked(false);
        ScriptedDialogs caixas;
        caixas.expect(Dialogs::Kind::Information, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        QTest::keyClick(dialogo.Word_Search, Qt::Key_F3);
        // With both boxes cleared the search is refused before it runs: the seven rows of the last
        // case are still in the grid.
        EXPECT_EQ(dialogo.Query().recordCount(), 7);
    });
    EXPECT_FALSE(dialogo.Open());
    EXPECT_TRUE(conduz.mostrou());
}

TEST_F(PesquisaTest, ReportLookupAcceptsASingleMatchWithoutShowing) {
    TF_PesquisaGlobal5Report dialogo;
    dialogo.parametrosPesquisa.Sql = kTabela;
    // The search finds one row, so the dialog closes by itself and the list holds its first field,
    // the code.
    Conduz procura([&](QDialog&) { pesquisa(dialogo.Word_Search, QStringLiteral("gordo")); });
    EXPECT_EQ(dialogo.Open(), QStringList{"1"});

    // The remembered text finds one row when the dialog is opened again.
    dialogo.parametrosPesquisa.Sql = kTabela;
    {
        // Here the remembered "gordo" is applied before anything is shown, and its single match is
        // returned at once. TF_PesquisaGlobal5, by contrast, reopens with all rows.
        NaoMostra nada;
        EXPECT_EQ(dialogo.Open(), QStringList{"1"});
    }

    // Multiple selection over one row gives it, ticked or not.
    dialogo.Word_Search->clear();
    dialogo.parametrosPesquisa = multipla();
    // Row 2 is active and so passes the default filter. It is the only row left and is returned
    // although its sel value is 0.
    dialogo.parametrosPesquisa.Sql += QStringLiteral(" WHERE codigo = 2");
    {
        NaoMostra nada;
        EXPECT_EQ(dialogo.Open(), QStringList{"2"});
    }
}

TEST_F(PesquisaTest, ReportLookupFailuresGiveNothingAndNoMessage) {
    // Ten fields, which is more than the dialog's grid has columns for.
    const QString dezCampos = QStringLiteral("SELECT codigo, nome, cidade, 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g FROM zorve.teste_pesquisa");
    struct Caso {
        const char* nome;
        QString sql;
        QString campoAtivo;
    };
    const std::vector<Caso> casos{{"bad SQL", QStringLiteral("SELECT nada FROM zorve.teste_pesquisa"), {}},
                                  {"more fields than columns", dezCampos, {}},
                                  {"no such active column", kTabela, QStringLiteral("inativo")}};
    // One dialog serves all the cases, so a failure must not leave behind anything that affects
    // the next call.
    TF_PesquisaGlobal5Report dialogo;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogo.parametrosPesquisa.Sql = c.sql;
        dialogo.parametrosPesquisa.nomeCampoAtivo = c.campoAtivo;
        // Made anew for each case, so the watch covers that case's own call to Open().
        NaoMostra nada;
        EXPECT_FALSE(dialogo.Open());
        // The parameters are emptied after a failure just as after a success, so a caller must
        // fill them in again before retrying.
        EXPECT_TRUE(dialogo.parametrosPesquisa.Sql.isEmpty());
    }
}

}  // namespace
