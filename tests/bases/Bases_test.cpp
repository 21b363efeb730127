// The list and record window bases, end to end on the bank fixture windows against the
// test's database: rights, buttons, sorting, filters, saving, deleting and closing.
#include "bases/BancoTeste.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_Erro.h"
#include "framework/U_FiltroGlobal.h"
#include "framework/U_FiltroGlobal2.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// Both generations ask in these same words.
const QString kPerguntaGravar = QStringLiteral("Dados alterados. Deseja gravar o registro?");
const QString kPerguntaExcluir = QStringLiteral("Deseja excluir registro?");

// Failures that reach the event loop go to the real error dialog; its message is kept.
class ErrosMostrados {
public:
    ErrosMostrados() {
        // The handler is global and keeps this, so the object has to stay alive as long as a
        // failure may be reported.
        setExceptionHandler([this](const std::exception_ptr& e) {
            // The driver has to be waiting before Translate opens the error dialog, which would
            // otherwise hold the test. It copies the message first and then closes the dialog.
            ModalDriver fecha([this](QWidget* w) {
                mensagens << erro.Memo1->toPlainText();
                w->close();
            });
            erro.Translate(e);
        });
    }
    // Takes the handler off while erro and mensagens still exist; a later failure would otherwise
    // reach a destroyed object.
    ~ErrosMostrados() { setExceptionHandler(nullptr); }
    TF_Erro erro;
    QStringList mensagens;
};

// Starts each test from the same three banks and no stored rights, and gives the tests short ways
// to read the server, walk a dataset, type into an edit and act inside a modal window.
class BasesTest : public DataModuleFixture {
protected:
    void SetUp() override {
        DataModuleFixture::SetUp();
        // Branches go before banks because of their foreign key. The names make the two orders
        // differ: by code the banks are 1, 33, 237 and by name 33, 237, 1. Only 237 has branches,
        // so only its delete is refused, and 33 has a null home page.
        admin(QStringLiteral(
            "DELETE FROM zorve_fin.agencia; DELETE FROM zorve_fin.banco; DELETE FROM zorve.direito_form;"
            "INSERT INTO zorve_fin.banco (codigo_banco, nome, home_page) VALUES"
            " (1, 'BANCO C', 'www.c'), (33, 'BANCO A', NULL), (237, 'BANCO B', 'www.b');"
            "INSERT INTO zorve_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome) VALUES"
            " (1, 237, '0001', 'CENTRO'), (2, 237, '0002', 'BAIRRO')"));
    }

    static void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
    static QString valor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }
    static QString nomeNoBanco(int codigo) {
        // max() returns one row even when no bank matches, so a missing bank reads as "-" and not
        // as an empty result.
        return valor(QStringLiteral("SELECT coalesce(max(nome), '-') FROM zorve_fin.banco WHERE codigo_banco = %1").arg(codigo));
    }
    static int bancos() { return valor(QStringLiteral("SELECT count(*) FROM zorve_fin.banco")).toInt(); }

    // Stores the rights of user A for one window, both names in upper case. A 1 denies the action;
    // the first test shows that 0 and 2 allow it.
    static void direitos(const QString& form, int noInsert, int noUpdate, int noDelete) {
        admin(QStringLiteral("INSERT INTO zorve.direito_form VALUES (upper('%1'), upper('%2'), %3, %4, %5)")
                  .arg(TestDatabase::instance().userA().user, form)
                  .arg(noInsert)
                  .arg(noUpdate)
                  .arg(noDelete));
    }

    static std::vector<int> codigos(db::Dataset& q) {
        std::vector<int> out;
        // The walk moves the current row, so it is remembered and restored; tests call this
        // between steps that depend on the row they chose.
        const db::Dataset::Bookmark atual = q.bookmark();
        for (q.first(); !q.eof(); q.next()) out.push_back(static_cast<int>(q.fieldByName(QStringLiteral("codigo_banco")).asInteger()));
        q.gotoBookmark(atual);
        return out;
    }

    template <class Janela>
    static void mostra(Janela& janela) {
        janela.show();
        // Focus and keys need an active window, and the pending events have to run before a test
        // looks at the buttons or types.
        QApplication::setActiveWindow(&janela);
        QApplication::processEvents();
    }

    static void digita(DBEdit* edit, const QString& texto) {
        edit->setFocus();
        // The old text is selected so that the first key replaces it. Typing key by key takes the
        // same way as a user's input, unlike setting the text.
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }

    // Runs `acao` on the record window once it is up; a window still open afterwards is
    // hidden, so a failed expectation never leaves the test waiting.
    template <class Detalhe>
    static ModalDriver naJanela(std::function<void(Detalhe&)> acao) {
        return ModalDriver([acao](QWidget* w) {
            // The cast is unchecked, so the type named by the test has to fit the window that
            // really opens.
            auto& janela = *static_cast<Detalhe*>(w);
            const auto fim = qScopeGuard([w] {
                if (w->isVisible()) w->hide();
            });
            acao(janela);
        });
    }

    static void localiza(db::Dataset& q, int codigo) {
        // A failed ASSERT leaves this helper only; the test itself goes on with whatever row is
        // current.
        ASSERT_TRUE(q.locate(QStringLiteral("codigo_banco"), {codigo}));
    }
};

// ---- list windows ----------------------------------------------------------------------------

TEST_F(BasesTest, RightsSwitchTheListButtonsAndOnlyOneDenies) {
    // An empty direito means that no row is stored at all, which is not the same as a row of zeros
    // but must give the same buttons.
    struct Caso {
        const char* nome;
        std::optional<std::array<int, 3>> direito;  // no_insert, no_update, no_delete
        bool novo, exclui;
        QString altera2;
    };
    // Each right is denied alone, so a button that follows the wrong column shows up. The last
    // case proves that the test is for 1 and not for any value other than zero.
    const std::vector<Caso> casos = {
        {"no row for the window", std::nullopt, true, true, QStringLiteral("&Altera")},
        {"insert denied", std::array{1, 0, 0}, false, true, QStringLiteral("&Altera")},
        {"delete denied", std::array{0, 0, 1}, true, false, QStringLiteral("&Altera")},
        {"update denied", std::array{0, 1, 0}, true, true, QStringLiteral("&Visualiza")},
        {"2 allows", std::array{2, 2, 2}, true, true, QStringLiteral("&Altera")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Rights of the case before would otherwise add up with those of this one.
        admin(QStringLiteral("DELETE FROM zorve.direito_form"));
        if (caso.direito) {
            const auto [i, u, d] = *caso.direito;
            direitos(QStringLiteral("F_BancoTeste"), i, u, d);
            direitos(QStringLiteral("F_BancoTeste2"), i, u, d);
        }
        // The windows are created and shown only after the rights are stored, so they open with
        // the rights of this case.
        TF_BancoTeste lista;
        mostra(lista);
        EXPECT_EQ(lista.B_Novo->isEnabled(), caso.novo);
        EXPECT_EQ(lista.Novo1->isEnabled(), caso.novo);
        EXPECT_EQ(lista.B_Exclui->isEnabled(), caso.exclui);
        EXPECT_EQ(lista.Exclui1->isEnabled(), caso.exclui);
        EXPECT_TRUE(lista.B_Altera->isEnabled()) << "the update right only changes the record window";
        EXPECT_EQ(lista.B_Altera->text(), QStringLiteral("&Altera"));

        TF_BancoTeste2 lista2;
        mostra(lista2);
        EXPECT_EQ(lista2.B_Novo->isEnabled(), caso.novo);
        EXPECT_EQ(lista2.B_Exclui->isEnabled(), caso.exclui);
        // The older list tells the user through the button's caption that the record can only be
        // looked at; the current list keeps its caption.
        EXPECT_EQ(lista2.B_Altera->text(), caso.altera2);
        // Showing the older list keeps its starting statement, lines joined by a line feed, before
        // any filter or title click changes it.
        EXPECT_EQ(lista2.SQL_INICIAL_Filtro, sqlBanco().join(u'\n'));
    }
}

TEST_F(BasesTest, TheListClosesThroughSairAndAltF4ButNotOnEsc) {
    TF_BancoTeste lista;
    mostra(lista);
    // The key goes to the grid, which has the list's rows, and must not travel on and close the
    // window.
    QTest::keyClick(lista.Grid, Qt::Key_Escape);
    EXPECT_TRUE(lista.isVisible());
    // The criteria dataset is open while the list is shown, so its later closing can be told apart
    // from never having been opened.
    EXPECT_TRUE(lista.Q_Criterio_Filtro2.active());
    QTest::keyClick(lista.Grid, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(lista.isVisible());
    EXPECT_FALSE(lista.Q_Criterio_Filtro2.active()) << "closing closes the kept criteria";

    TF_BancoTeste2 lista2;
    mostra(lista2);
    QTest::keyClick(lista2.Grid, Qt::Key_Escape);
    EXPECT_TRUE(lista2.isVisible());
    lista2.B_Sair->click();
    EXPECT_FALSE(lista2.isVisible());
}

TEST_F(BasesTest, AnEmptyListSwitchesOffWhatNeedsARowAndTheFirstSavedRowSwitchesItOn) {
    // Branches first again, or the foreign key would refuse to empty the bank table.
    admin(QStringLiteral("DELETE FROM zorve_fin.agencia; DELETE FROM zorve_fin.banco"));
    TF_BancoTeste lista;
    mostra(lista);
    // Changing, deleting and printing need a current row. The buttons and their menu actions are
    // checked apart because each has its own enabled state.
    for (QPushButton* b : {lista.B_Altera, lista.B_Exclui, lista.B_Print}) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QAction* a : {lista.Altera1, lista.Exclui1, lista.Imprime1}) EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_TRUE(lista.B_Novo->isEnabled());

    // The driver is made before the action that opens the window: a modal window holds the caller
    // until it closes, so nothing after trigger() could act inside it.
    auto novo = naJanela<TF_BancoTesteDetalhe>([](TF_BancoTesteDetalhe& d) {
        EXPECT_EQ(d.MainTable->state(), db::Dataset::State::Insert);
        EXPECT_TRUE(d.campos.DBEdit1->hasFocus()) << "FirstTabField takes the focus";
        digita(d.campos.DBEdit1, QStringLiteral("10"));
        digita(d.campos.DBEdit2, QStringLiteral("NOVO BANCO"));
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    lista.Novo1->trigger();
    // Without this check a window that never opened would pass, since the expectations inside the
    // driver would never have run.
    EXPECT_TRUE(novo.ran());
    EXPECT_EQ(nomeNoBanco(10), QStringLiteral("NOVO BANCO"));
    // The cheque edit was left empty, so the null went through COALESCE in the insert and became
    // 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT quantidade_cheques FROM zorve_fin.banco WHERE codigo_banco = 10")), QStringLiteral("1"));
    EXPECT_EQ(codigos(lista.MainTable), std::vector<int>{10});
    // The row is written and no change is left waiting in the dataset, so a later save does not
    // insert it twice.
    EXPECT_FALSE(lista.MainTable.updatesPending());
    for (QPushButton* b : {lista.B_Altera, lista.B_Exclui, lista.B_Print}) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    for (QAction* a : {lista.Altera1, lista.Exclui1, lista.Imprime1}) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

TEST_F(BasesTest, TitleClicksRewriteTheOrderPartOfTheQuery) {
    const QString select = QStringLiteral("SELECT codigo_banco, nome, home_page, quantidade_cheques FROM zorve_fin.banco");
    const QString where = QStringLiteral("/* Clausula WHERE */");
    const QString ordem = QStringLiteral("/* Clausula ORDER BY */");

    // Current list: always ascending; the WHERE marker is added once, before the order part.
    TF_BancoTeste lista;
    // The fixture's own text already has both markers; this bare statement shows the click adding
    // them.
    lista.MainTable.sql().setLines({select});
    mostra(lista);
    QHeaderView* titulos = lista.Grid->horizontalHeader();
    // A point five pixels inside the second title, so the real mouse path from header to handler
    // is tested. The later clicks call the handler directly.
    QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {}, QPoint(titulos->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(lista.MainTable.sql().lines(), (QStringList{select, where, ordem, QStringLiteral("ORDER BY \"nome\"")}));
    // BANCO A, BANCO B and BANCO C are banks 33, 237 and 1.
    EXPECT_EQ(codigos(lista.MainTable), (std::vector<int>{33, 237, 1}));
    lista.CliqueTitulo(lista.Grid->column(0));
    // The order line is replaced, not added to: the text still has four lines and one of each
    // marker.
    EXPECT_EQ(lista.MainTable.sql().lines(), (QStringList{select, where, ordem, QStringLiteral("ORDER BY \"codigo_banco\"")}));
    EXPECT_EQ(codigos(lista.MainTable), (std::vector<int>{1, 33, 237}));
    lista.CliqueTitulo(lista.Grid->column(0));
    EXPECT_EQ(codigos(lista.MainTable), (std::vector<int>{1, 33, 237})) << "a second click repeats the same order";
    // By the grid's current column, the other way round from the order its title shows.
    lista.Grid->setCurrentIndex(lista.Grid->model()->index(0, 1));
    // The order shown before was by code, so the first call on the name column sorts it ascending
    // and the second, on the same column, descending.
    lista.CliqueTituloCxGrid(lista.Grid);
    EXPECT_EQ(lista.MainTable.sql().lines().last(), QStringLiteral("ORDER BY \"nome\" ASC"));
    // Chosen again so that the second call does not depend on where the re-sorting left the grid's
    // current cell.
    lista.Grid->setCurrentIndex(lista.Grid->model()->index(0, 1));
    lista.CliqueTituloCxGrid(lista.Grid);
    EXPECT_EQ(lista.MainTable.sql().lines().last(), QStringLiteral("ORDER BY \"nome\" DESC"));
    EXPECT_EQ(codigos(lista.MainTable), (std::vector<int>{1, 237, 33}));

    // Older list: the first click wraps the text, the same title toggles the direction.
    TF_BancoTeste2 lista2;
    lista2.Q_Banco.sql().setLines({select});
    mostra(lista2);
    // The older list sorts from outside, around the whole statement, and keeps the direction in a
    // comment at the end of the order line.
    const QString embrulho = QStringLiteral("SELECT * FROM (") + select + QStringLiteral(") X");
    const struct {
        QString linha;
        std::vector<int> esperado;
    } cliques[] = {
        {QStringLiteral("ORDER BY \"nome\" ASC /* ORDER ASC */"), {33, 237, 1}},
        {QStringLiteral("ORDER BY \"nome\" DESC /* ORDER DESC */"), {1, 237, 33}},
        {QStringLiteral("ORDER BY \"nome\" ASC /* ORDER ASC */"), {33, 237, 1}},
    };
    // Three clicks on one title go ascending, descending, ascending. The expected text has a
    // single wrapper each time, so clicks after the first change the order line and do not wrap
    // again.
    for (const auto& clique : cliques) {
        lista2.OnCliqueTitulo(lista2.Grid->column(1));
        // Compared as std::string so that a failure prints readable text.
        EXPECT_EQ(lista2.Q_Banco.sql().text().toStdString(), (embrulho + u'\n' + ordem + u'\n' + clique.linha).toStdString());
        EXPECT_EQ(codigos(lista2.Q_Banco), clique.esperado);
    }
    // Only the quoted column is kept here, without its direction.
    EXPECT_EQ(lista2.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"nome\""));

    // Record window: the WHERE marker goes in whenever no order marker was found.
    TF_BancoTesteDetalhe& detalhe = *lista.F_BancoDetalhe;
    const QString agencias = QStringLiteral("SELECT numero_agencia, nome, codigo_banco FROM zorve_fin.agencia");
    // This text has no :codigo_banco, so it opens without the value FormShow would give and reads
    // all branches.
    detalhe.Q_Agencia.sql().setLines({agencias, where});
    detalhe.Q_Agencia.open();
    detalhe.CliqueTitulo(detalhe.campos.DBGrid1->column(1));
    // The first click finds no order marker and adds a second WHERE marker beside the one already
    // there.
    EXPECT_EQ(detalhe.Q_Agencia.sql().lines(), (QStringList{agencias, where, where, ordem, QStringLiteral("ORDER BY \"nome\"")}));
    detalhe.CliqueTitulo(detalhe.campos.DBGrid1->column(0));
    // Now the order marker exists, so the second click changes the last line and adds no further
    // marker.
    EXPECT_EQ(detalhe.Q_Agencia.sql().lines(), (QStringList{agencias, where, where, ordem, QStringLiteral("ORDER BY \"numero_agencia\"")}));
    // By number, 0001 comes first, which is CENTRO; by name BAIRRO would have been first.
    EXPECT_EQ(detalhe.Q_Agencia.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("CENTRO"));
}

TEST_F(BasesTest, TheCurrentListKeepsTheCriteriaOfTheLastAppliedFilter) {
    TF_BancoTeste lista;
    mostra(lista);
    // Fills in the filter dialog as a user would: one criterion, posted before B_OK so that it is
    // in the dataset when the dialog applies it.
    auto aplica = ModalDriver([](QWidget* w) {
        auto* filtro = static_cast<TF_FiltroGlobal2*>(w);
        // The first opening starts with no criteria.
        EXPECT_TRUE(filtro->Q_Criterio.isEmpty());
        filtro->Q_Criterio.append();
        filtro->Q_Criterio.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
        filtro->Q_Criterio.fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("nome"));
        filtro->Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("INICIADO"));
        filtro->Q_Criterio.fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("BANCO B"));
        filtro->Q_Criterio.post();
        filtro->B_OK->click();
    });
    lista.Filtro1->trigger();
    ASSERT_TRUE(aplica.ran());
    EXPECT_EQ(codigos(lista.MainTable), std::vector<int>{237});
    // The applied criterion outlives the dialog in the list's own dataset, which is what the next
    // opening starts from.
    ASSERT_EQ(lista.Q_Criterio_Filtro2.recordCount(), 1);

    // Changed in the dialog, then cancelled: the kept rows stay as they were.
    QString mostrado;
    auto cancela = ModalDriver([&mostrado](QWidget* w) {
        auto* filtro = static_cast<TF_FiltroGlobal2*>(w);
        filtro->Q_Criterio.first();
        // Read before the edit below, to show that the dialog came up with the criterion applied
        // earlier.
        mostrado = filtro->Q_Criterio.fieldByName(QStringLiteral("VALOR1")).asString();
        filtro->Q_Criterio.edit();
        filtro->Q_Criterio.fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("BANCO C"));
        filtro->Q_Criterio.post();
        // The changed row is already posted in the dialog's dataset, so the cancel has to leave
        // the list's copy alone and not merely drop an unfinished edit.
        filtro->B_Cancela->click();
    });
    lista.B_Filtro->click();
    ASSERT_TRUE(cancela.ran());
    EXPECT_EQ(mostrado, QStringLiteral("BANCO B"));
    // The kept criterion and the rows on show both still belong to the first filter.
    lista.Q_Criterio_Filtro2.first();
    EXPECT_EQ(lista.Q_Criterio_Filtro2.fieldByName(QStringLiteral("valor1")).asString(), QStringLiteral("BANCO B"));
    EXPECT_EQ(codigos(lista.MainTable), std::vector<int>{237});
}

TEST_F(BasesTest, TheOlderListKeepsItsConditionOrderAndExtraConditionAndReadsThemReadOnly) {
    // The function returns true, so it can stand as a condition, and it writes while it is
    // evaluated. Execution is granted so that the failure below comes from the read-only run and
    // not from a missing right.
    admin(QStringLiteral("CREATE OR REPLACE FUNCTION zorve.teste_bases_grava() RETURNS boolean LANGUAGE plpgsql AS"
                         " $$ BEGIN UPDATE zorve_fin.banco SET nome = 'ESCRITO' WHERE codigo_banco = 1; RETURN true; END $$;"
                         "GRANT EXECUTE ON FUNCTION zorve.teste_bases_grava() TO zorve_user"));
    TF_BancoTeste2 lista;
    mostra(lista);
    auto aplica = ModalDriver([](QWidget* w) {
        auto* filtro = static_cast<TF_FiltroGlobal*>(w);
        filtro->MemoWhere->setPlainText(QStringLiteral("nome like 'BANCO%'"));
        // An exact match picks the column's own item even when other items contain its name.
        filtro->ListFieldOrder->setCurrentItem(filtro->ListFieldOrder->findItems(QStringLiteral("nome"), Qt::MatchExactly).value(0));
        filtro->ckDesc->setChecked(true);
        filtro->B_Adiciona->click();
        filtro->B_OK->click();
    });
    lista.B_Filtro->click();
    ASSERT_TRUE(aplica.ran());
    EXPECT_EQ(lista.ULTIMO_CRITERIO_Filtro, QStringLiteral("nome like 'BANCO%'"));
    // The dialog keeps the direction inside the quotes with the column, where a title click keeps
    // the column alone.
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, QStringLiteral("\"nome desc\""));
    // Descending by name: BANCO C, BANCO B, BANCO A.
    EXPECT_EQ(codigos(lista.Q_Banco), (std::vector<int>{1, 237, 33}));
    // The read-only run needs a transaction of its own; none may stay open once the rows are read.
    EXPECT_FALSE(Data_Base().inTransaction());

    // Kept to prove that opening the dialog and cancelling it leaves the statement exactly as it
    // was.
    const QString filtrada = lista.Q_Banco.sql().text();
    QString memo, ordem;
    auto cancela = ModalDriver([&](QWidget* w) {
        auto* filtro = static_cast<TF_FiltroGlobal*>(w);
        // The dialog comes back with the last condition and order, so the user can refine them.
        memo = filtro->MemoWhere->toPlainText();
        ordem = filtro->ListFieldOrderSelect->item(0)->text();
        filtro->B_Cancela->click();
    });
    lista.B_Filtro->click();
    ASSERT_TRUE(cancela.ran());
    EXPECT_EQ(memo, QStringLiteral("nome like 'BANCO%'"));
    EXPECT_EQ(ordem, QStringLiteral("nome desc"));
    EXPECT_EQ(lista.Q_Banco.sql().text(), filtrada);

    lista.AplicaFiltro(QStringLiteral("codigo_banco > 10"));
    EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, QStringLiteral("codigo_banco > 10"));
    // The extra condition is joined to the filter already there and keeps its order: bank 1 drops
    // out, and BANCO B still comes before BANCO A.
    EXPECT_EQ(codigos(lista.Q_Banco), (std::vector<int>{237, 33}));

    // A condition that would write runs read-only: it fails and writes nothing.
    EXPECT_THROW(lista.AplicaFiltro(QStringLiteral("zorve.teste_bases_grava()")), db::DatabaseError);
    // The function would have renamed bank 1, so the old name shows that its update did not stay.
    EXPECT_EQ(nomeNoBanco(1), QStringLiteral("BANCO C"));
    EXPECT_FALSE(Data_Base().inTransaction());
}

// The filtered list keeps its condition read-only on every path that reads it again: the
// row read again, the title-click re-sort and a plain reopening. Once the condition is
// removed the list is an ordinary query again.
TEST_F(BasesTest, EveryReadingOfTheFilteredListIsReadOnly) {
    // The function writes only when the table's switch is on. With it off the list can be filtered
    // normally; turned on later, it makes any reading that is not read-only visible by its write.
    admin(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS zorve.teste_bases_armado (armado boolean);"
        "DELETE FROM zorve.teste_bases_armado; INSERT INTO zorve.teste_bases_armado VALUES (false);"
        "GRANT SELECT ON zorve.teste_bases_armado TO zorve_user;"
        "CREATE OR REPLACE FUNCTION zorve.teste_bases_grava_se_armado() RETURNS boolean LANGUAGE plpgsql AS $$ BEGIN"
        " IF (SELECT armado FROM zorve.teste_bases_armado) THEN"
        "  UPDATE zorve_fin.banco SET nome = 'ESCRITO' WHERE codigo_banco = 1; END IF; RETURN true; END $$;"
        "GRANT EXECUTE ON FUNCTION zorve.teste_bases_grava_se_armado() TO zorve_user"));
    TF_BancoTeste2 lista;
    // Without markers of its own, so that the title click re-sorts the filtered text.
    lista.Q_Banco.sql().setLines({QStringLiteral("SELECT codigo_banco, nome, home_page, quantidade_cheques FROM zorve_fin.banco")});
    mostra(lista);
    lista.AplicaFiltro(QStringLiteral("zorve.teste_bases_grava_se_armado()"));
    EXPECT_TRUE(lista.Q_Banco.readOnly());
    // Reading one row again needs a current row.
    localiza(lista.Q_Banco, 237);

    // From here on each evaluation of the condition tries to write.
    admin(QStringLiteral("UPDATE zorve.teste_bases_armado SET armado = true"));
    const struct {
        const char* nome;
        std::function<void()> passo;
    } caminhos[] = {
        {"row read again", [&] { lista.AtualizaValueFields(QStringLiteral("codigo_banco")); }},
        {"title click", [&] { lista.OnCliqueTitulo(lista.Grid->column(1)); }},
        {"reopening", [&] { lista.Q_Banco.open(); }},
    };
    for (const auto& caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        try {
            caminho.passo();
            // Reached only when the step did not throw, which means that the condition ran in a
            // session that allowed it to write.
            ADD_FAILURE() << "the condition wrote";
        } catch (const db::DatabaseError& e) {
            // 25006 is PostgreSQL's code for a write in a read-only transaction. Checking it keeps
            // another failure, such as a mistake in the SQL, from passing as the refusal.
            EXPECT_EQ(e.sqlState(), QStringLiteral("25006")) << e.what();
        }
        // Each path has to end its transaction after the failure too, or the next one would start
        // inside it.
        EXPECT_FALSE(Data_Base().inTransaction());
    }
    EXPECT_EQ(nomeNoBanco(1), QStringLiteral("BANCO C"));

    // Switched off first, so the steps below test the return to an ordinary query and not another
    // refusal.
    admin(QStringLiteral("UPDATE zorve.teste_bases_armado SET armado = false"));
    lista.AplicaFiltro(QString());
    EXPECT_FALSE(lista.Q_Banco.readOnly());
    // All three banks are back.
    EXPECT_EQ(lista.Q_Banco.recordCount(), 3);
}

TEST_F(BasesTest, AtualizaValueFieldsShowsTheServersRowWithNoPendingChange) {
    TF_BancoTeste2 lista;
    mostra(lista);
    // The list is filtered, so the row is read again from a read-only query.
    lista.AplicaFiltro(QStringLiteral("codigo_banco > 10"));
    localiza(lista.Q_Banco, 237);
    // Changed behind the list's back, one column to a new text and one to null, since a null has
    // to replace the old value as well.
    admin(QStringLiteral("UPDATE zorve_fin.banco SET nome = 'OUTRO NOME', home_page = NULL WHERE codigo_banco = 237"));
    lista.AtualizaValueFields(QStringLiteral("codigo_banco"));
    EXPECT_EQ(lista.Q_Banco.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("OUTRO NOME"));
    EXPECT_TRUE(lista.Q_Banco.fieldByName(QStringLiteral("home_page")).isNull());
    // The values are put in as read from the server; counted as an edit, they would be written
    // back by the next save.
    EXPECT_FALSE(lista.Q_Banco.updatesPending());
    // The row is refreshed in its place: same rows, same order.
    EXPECT_EQ(codigos(lista.Q_Banco), (std::vector<int>{33, 237}));
    EXPECT_FALSE(Data_Base().inTransaction());
}

TEST_F(BasesTest, EnterInTheListGridTakesTheNextColumnOfTheRowWrappingToTheFirst) {
    TF_BancoTeste lista;
    // Lets the window see the key before the grid does. The older list below needs no such call.
    lista.setKeyPreview(true);
    mostra(lista);
    lista.Grid->setFocus();
    // Second row, second column. The first Enter goes to column 2, the last one, and the next goes
    // back to column 0 of the same row.
    lista.Grid->setCurrentIndex(lista.Grid->model()->index(1, 1));
    QTest::keyClick(lista.Grid, Qt::Key_Return);
    EXPECT_EQ(lista.Grid->currentIndex().column(), 2);
    QTest::keyClick(lista.Grid, Qt::Key_Return);
    EXPECT_EQ(lista.Grid->currentIndex().column(), 0);
    EXPECT_EQ(lista.Grid->currentIndex().row(), 1);

    // The older list takes every Enter to the next control, from its grid too.
    TF_BancoTeste2 lista2;
    mostra(lista2);
    // A control created after the grid follows it in the tab order, so there is a known place for
    // the focus to go.
    auto* depois = new QLineEdit(lista2.ClientArea);
    lista2.ClientArea->layout()->addWidget(depois);
    depois->show();
    lista2.Grid->setFocus();
    QTest::keyClick(lista2.Grid, Qt::Key_Return);
    EXPECT_TRUE(depois->hasFocus());
}

TEST_F(BasesTest, TheListingTitleIsTheTranslatedPrefixAndTheCaption) {
    TF_BancoTeste lista;
    lista.setWindowTitle(QStringLiteral("Ordens de Compra de Matéria Prima"));
    // The texts are compared whole, including the spacing between prefix and caption.
    const struct {
        int idioma;
        QString titulo;
    } casos[] = {
        {1, QStringLiteral("Listagem Ordens de Compra de Matéria Prima")},
        {2, QStringLiteral("ListadoOrdens de Compra de Matéria Prima")},
        {3, QStringLiteral("ReportOrdens de Compra de Matéria Prima")},
    };
    for (const auto& caso : casos) {
        // The title is asked for after the change of language, on a window that already exists, so
        // the prefix is looked up at the call.
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(caso.idioma);
        EXPECT_EQ(lista.TituloListagem(), caso.titulo);
    }
    // The language belongs to the shared data module and not to the window, so it is set back.
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
}

// The older list and record bases name their tool buttons in the module's language.
TEST_F(BasesTest, TheOlderBasesButtonsSpeakTheChosenLanguage) {
    const struct {
        int idioma;
        QStringList lista, registro;
    } casos[] = {
        {1, {QStringLiteral("&Novo"), QStringLiteral("&Altera"), QStringLiteral("&Sair")}, {QStringLiteral("&Grava"), QStringLiteral("&Sair")}},
        {2, {QStringLiteral("&Nuevo"), QStringLiteral("&Modifica"), QStringLiteral("&Salir")}, {QStringLiteral("&Graba"), QStringLiteral("&Salir")}},
        {3, {QStringLiteral("&New"), QStringLiteral("&Change"), QStringLiteral("E&xit")}, {QStringLiteral("&Save"), QStringLiteral("E&xit")}},
    };
    for (const auto& caso : casos) {
        // Chosen before the two windows are created, so they are built in that language.
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(caso.idioma);
        // The plain bases are used here, because the captions come from them and not from the bank
        // fixtures.
        TF_EntryGrid2 lista;
        TF_DetailGrid2 registro;
        EXPECT_EQ((QStringList{lista.B_Novo->text(), lista.B_Altera->text(), lista.B_Sair->text()}), caso.lista) << caso.idioma;
        EXPECT_EQ((QStringList{registro.B_Grava->text(), registro.B_Sair->text()}), caso.registro) << caso.idioma;
    }
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
}

// ---- record windows: saving -------------------------------------------------------------------

TEST_F(BasesTest, ASaveTheServerRefusesRollsBackShowsTheErrorAndKeepsWhatWasTyped) {
    struct Caso {
        const char* nome;
        QString codigo, cheques, mensagem;
    };
    // Code 33 is already taken. Code 50 is free, but the table's check constraint refuses 5
    // cheques. The two cases reach the user with different messages.
    const std::vector<Caso> casos = {
        {"unique key", QStringLiteral("33"), QStringLiteral("1"),
         QStringLiteral("Já existe um registro com este valor. Informe outro.")},
        {"check constraint", QStringLiteral("50"), QStringLiteral("5"),
         QStringLiteral("Um valor informado não é permitido. Verifique os dados e tente novamente.")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TF_BancoTeste lista;
        mostra(lista);
        ErrosMostrados erros;
        // The caller's own open transaction is rolled back with the failed save.
        Data_Base().startTransaction();
        // This branch is written but not committed, so it serves as a trace: if the failed save
        // rolled back only its own work, branch 9 would still be there.
        db::Query(Data_Base(), {QStringLiteral("INSERT INTO zorve_fin.agencia (sequencial_agencia, codigo_banco) VALUES (9, 33)")}).execSql();

        auto novo = naJanela<TF_BancoTesteDetalhe>([&](TF_BancoTesteDetalhe& d) {
            digita(d.campos.DBEdit1, caso.codigo);
            digita(d.campos.DBEdit2, QStringLiteral("DIGITADO"));
            digita(d.campos.DBEdit4, caso.cheques);
            d.B_Grava->click();
            // After the refusal the window stays open with the row in edit, and both the dataset
            // and the edit hold what was typed, so the user can correct it.
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(d.MainTable->isEditing());
            EXPECT_EQ(d.MainTable->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("DIGITADO"));
            EXPECT_EQ(d.campos.DBEdit4->text(), caso.cheques);
            EXPECT_FALSE(Data_Base().inTransaction());

            // "&Novo" on the failing row leaves it in edit and inserts nothing.
            const int linhas = d.MainTable->recordCount();
            // B_Novo saves the current row before it starts another. That save fails for the same
            // reason and stops the insert.
            d.B_Novo->click();
            EXPECT_TRUE(d.MainTable->isEditing());
            EXPECT_EQ(d.MainTable->recordCount(), linhas);
            EXPECT_EQ(d.MainTable->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("DIGITADO"));

            ScriptedDialogs boxes;
            // The row still differs from what is stored, so leaving asks; No gives up the typing.
            boxes.expect(Kind::Confirmation, kPerguntaGravar, Button::No);
            d.B_Sair->click();
            EXPECT_FALSE(d.isVisible());
        });
        lista.B_Novo->click();
        EXPECT_TRUE(novo.ran());
        // One message from B_Grava and one from B_Novo. The ASSERT stops the test before the list
        // is read beyond its end.
        ASSERT_EQ(erros.mensagens.size(), 2);
        EXPECT_EQ(erros.mensagens[0], caso.mensagem);
        EXPECT_EQ(erros.mensagens[1], caso.mensagem);
        EXPECT_EQ(bancos(), 3);
        // Only the two branches of the fixture are left; the caller's uncommitted one is gone.
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_fin.agencia")), QStringLiteral("2"));
        // The refused bank does not stay behind as a row of the list.
        EXPECT_EQ(codigos(lista.MainTable), (std::vector<int>{1, 33, 237}));
        EXPECT_FALSE(lista.MainTable.updatesPending());
    }
}

TEST_F(BasesTest, ARowCorrectedAfterAFailedSaveIsSavedOnce) {
    TF_BancoTeste lista;
    mostra(lista);
    ErrosMostrados erros;
    auto novo = naJanela<TF_BancoTesteDetalhe>([](TF_BancoTesteDetalhe& d) {
        digita(d.campos.DBEdit1, QStringLiteral("50"));
        digita(d.campos.DBEdit2, QStringLiteral("CORRIGIDO"));
        // Five is refused by the check constraint and the two typed below is accepted, with no
        // other field touched in between.
        digita(d.campos.DBEdit4, QStringLiteral("5"));
        d.B_Grava->click();
        // Leaves only this function when it fails; naJanela then hides the window, so the test can
        // end.
        ASSERT_TRUE(d.isVisible());
        digita(d.campos.DBEdit4, QStringLiteral("2"));
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    lista.B_Novo->click();
    EXPECT_TRUE(novo.ran());
    EXPECT_EQ(erros.mensagens.size(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT nome || '/' || quantidade_cheques FROM zorve_fin.banco WHERE codigo_banco = 50")),
              QStringLiteral("CORRIGIDO/2"));
    // Three banks and the new one. A second copy left over from the failed attempt would make
    // five.
    EXPECT_EQ(lista.MainTable.recordCount(), 4);
    EXPECT_FALSE(lista.MainTable.updatesPending());
}

TEST_F(BasesTest, ASaveCommitsTheCallersOpenTransactionWithIt) {
    TF_BancoTeste lista;
    mostra(lista);
    localiza(lista.MainTable, 33);
    // Opened by the caller and not by the window; the save joins it and ends it.
    Data_Base().startTransaction();
    db::Query(Data_Base(), {QStringLiteral("INSERT INTO zorve_fin.agencia (sequencial_agencia, codigo_banco) VALUES (9, 33)")}).execSql();
    bool chamado = false;
    // The hook runs after the row is written and before the commit, so the transaction is still
    // open. Its argument is false for a save and true for a delete.
    lista.F_BancoDetalhe->OnCommit = [&chamado](bool excluindo) {
        EXPECT_FALSE(excluindo);
        EXPECT_TRUE(Data_Base().inTransaction());
        chamado = true;
    };
    auto altera = naJanela<TF_BancoTesteDetalhe>([](TF_BancoTesteDetalhe& d) {
        digita(d.campos.DBEdit3, QStringLiteral("www.a"));
        d.Grava1->trigger();
    });
    lista.B_Altera->click();
    EXPECT_TRUE(altera.ran());
    // The expectations inside the hook prove nothing unless it was called.
    EXPECT_TRUE(chamado);
    EXPECT_FALSE(Data_Base().inTransaction());
    EXPECT_EQ(valor(QStringLiteral("SELECT home_page FROM zorve_fin.banco WHERE codigo_banco = 33")), QStringLiteral("www.a"));
    // Two branches and the caller's one, committed together with the bank.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_fin.agencia")), QStringLiteral("3"));
}

TEST_F(BasesTest, TwoDesksEditingOneRowTheSecondSaveFailsAndKeepsItsTyping) {
    TF_BancoTeste lista;
    mostra(lista);
    localiza(lista.MainTable, 33);
    ErrosMostrados erros;
    auto altera = naJanela<TF_BancoTesteDetalhe>([](TF_BancoTesteDetalhe& d) {
        // The other desk saves the same bank meanwhile.
        PGconn* outra = TestDatabase::instance().connect(TestDatabase::instance().userB());
        // User B works through the same role as the application, on a connection of its own.
        PQclear(PQexec(outra, "SET ROLE zorve_user"));
        // Outside a transaction the update is committed at once, so the save below meets a row
        // that has really changed.
        PGresult* r = PQexec(outra, "UPDATE zorve_fin.banco SET nome = 'OUTRA MESA' WHERE codigo_banco = 33");
        EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
        PQfinish(outra);

        digita(d.campos.DBEdit2, QStringLiteral("ESTA MESA"));
        // The update asks for nome = 'BANCO A', the value read when the list was opened. The row
        // now holds 'OUTRA MESA', so no row matches and the save is refused.
        d.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        // The row stays in edit, so the typing is neither lost nor taken for saved.
        EXPECT_EQ(d.MainTable->state(), db::Dataset::State::Edit);
        EXPECT_EQ(d.campos.DBEdit2->text(), QStringLiteral("ESTA MESA"));
        ScriptedDialogs boxes;
        boxes.expect(Kind::Confirmation, kPerguntaGravar, Button::No);
        d.close();
    });
    lista.B_Altera->click();
    EXPECT_TRUE(altera.ran());
    EXPECT_EQ(erros.mensagens, QStringList{QStringLiteral("O registro foi alterado por outro usuário. Leia-o novamente antes de gravar.")});
    EXPECT_EQ(nomeNoBanco(33), QStringLiteral("OUTRA MESA"));
    // Giving up restores the row as the list had read it; the other desk's name appears only when
    // it is read again.
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("BANCO A"));
}

TEST_F(BasesTest, ClosingWithAChangeAsksAndEachAnswerDoesItsPart) {
    struct Caso {
        const char* nome;
        Button resposta;
        QString noBanco, naLista;
    };
    // Cancel keeps the window open, and the second close below is answered No, so that case also
    // ends with the old name.
    const std::vector<Caso> casos = {
        {"yes saves", Button::Yes, QStringLiteral("MUDADO"), QStringLiteral("MUDADO")},
        {"no discards", Button::No, QStringLiteral("BANCO A"), QStringLiteral("BANCO A")},
        {"cancel stays", Button::Cancel, QStringLiteral("BANCO A"), QStringLiteral("BANCO A")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The first case really saves, so the name is put back before each one.
        admin(QStringLiteral("UPDATE zorve_fin.banco SET nome = 'BANCO A' WHERE codigo_banco = 33"));
        TF_BancoTeste lista;
        mostra(lista);
        localiza(lista.MainTable, 33);
        auto altera = naJanela<TF_BancoTesteDetalhe>([&](TF_BancoTesteDetalhe& d) {
            digita(d.campos.DBEdit2, QStringLiteral("MUDADO"));
            {
                // The inner block ends this script before another is set up for the second close.
                ScriptedDialogs boxes;
                boxes.expect(Kind::Confirmation, kPerguntaGravar, caso.resposta);
                d.Sair1->trigger();
            }
            // Only Cancel leaves the window open.
            EXPECT_EQ(d.isVisible(), caso.resposta == Button::Cancel);
            if (d.isVisible()) {
                ScriptedDialogs boxes;
                boxes.expect(Kind::Confirmation, kPerguntaGravar, Button::No);
                d.close();
            }
        });
        lista.B_Altera->click();
        EXPECT_TRUE(altera.ran());
        EXPECT_EQ(nomeNoBanco(33), caso.noBanco);
        EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("nome")).asString(), caso.naLista);
        EXPECT_FALSE(lista.MainTable.updatesPending());
        EXPECT_EQ(lista.MainTable.state(), db::Dataset::State::Browse);
    }

    // The old value typed back is no change: closing asks nothing.
    TF_BancoTeste lista;
    mostra(lista);
    localiza(lista.MainTable, 33);
    auto volta = naJanela<TF_BancoTesteDetalhe>([](TF_BancoTesteDetalhe& d) {
        digita(d.campos.DBEdit2, QStringLiteral("BANCO X"));
        digita(d.campos.DBEdit2, QStringLiteral("BANCO A"));
        // Moving the focus takes the typed text through the edit's exit, so the close below
        // compares the finished value and not one still being typed.
        d.campos.DBEdit1->setFocus();
        d.B_Sair->click();
        EXPECT_FALSE(d.isVisible());
    });
    lista.B_Altera->click();
    EXPECT_TRUE(volta.ran());
}

TEST_F(BasesTest, TheExitHandlerOfTheFocusedEditRunsOnceOnSave) {
    TF_BancoTeste lista;
    mostra(lista);
    localiza(lista.MainTable, 33);
    auto atual = naJanela<TF_BancoTesteDetalhe>([](TF_BancoTesteDetalhe& d) {
        // The exit handler depends on focus changes, and those need this window to be the active
        // one.
        QApplication::setActiveWindow(&d);
        digita(d.campos.DBEdit2, QStringLiteral("SAIDA 5"));
        d.B_Grava->click();
        // The edit still has the focus when the button is clicked, so the save itself has to run
        // its exit. Running it again as the focus moves on would count two.
        EXPECT_EQ(d.campos.saidasNome, 1);
    });
    lista.B_Altera->click();
    EXPECT_TRUE(atual.ran());
    EXPECT_EQ(nomeNoBanco(33), QStringLiteral("SAIDA 5"));

    TF_BancoTeste2 lista2;
    mostra(lista2);
    localiza(lista2.Q_Banco, 237);
    auto antiga = naJanela<TF_BancoTesteDetalhe2>([](TF_BancoTesteDetalhe2& d) {
        QApplication::setActiveWindow(&d);
        digita(d.campos.DBEdit2, QStringLiteral("SAIDA 2"));
        d.B_Novo->click();  // saves, then a new row
        // Counted after the save and the move to a new row, which both take the focus away from
        // the edit.
        EXPECT_EQ(d.campos.saidasNome, 1);
        EXPECT_EQ(d.MainTable->state(), db::Dataset::State::Insert);
        EXPECT_TRUE(d.campos.DBEdit1->hasFocus()) << "the show handler ran again";
        // Nothing was typed in the new row, so it is dropped without a question.
        d.B_Sair->click();
    });
    lista2.B_Altera->click();
    EXPECT_TRUE(antiga.ran());
    EXPECT_EQ(nomeNoBanco(237), QStringLiteral("SAIDA 2"));
    // No empty row is left from the insert that was given up.
    EXPECT_EQ(codigos(lista2.Q_Banco), (std::vector<int>{1, 33, 237}));
}

TEST_F(BasesTest, WithoutTheUpdateRightTheRecordRunsReadOnlyUntilTheNextInsert) {
    // Only changing is denied, so the insert at the end of the test is still allowed.
    direitos(QStringLiteral("F_BancoTeste"), 0, 1, 0);
    TF_BancoTeste lista;
    mostra(lista);
    localiza(lista.MainTable, 237);
    auto consulta = naJanela<TF_BancoTesteDetalhe>([](TF_BancoTesteDetalhe& d) {
        // B_Agencia belongs to the fixture and not to the base, which shows that the read-only run
        // reaches the window's own buttons too.
        for (QPushButton* b : {d.B_Novo, d.B_Grava, d.campos.B_Agencia}) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        for (QAction* a : {d.Novo1, d.Grava1, d.Adiciona1, d.Modifica1, d.Exclui1})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_TRUE(d.B_Sair->isEnabled());
        EXPECT_TRUE(d.Sair1->isEnabled());
        EXPECT_TRUE(d.campos.DBGrid1->isReadOnly());
        // Bank 237's two branches are still read and shown.
        EXPECT_EQ(d.campos.DBGrid1->datasetModel()->rowCount(), 2);
        EXPECT_FALSE(d.campos.DBEdit2->isReadOnly()) << "edits stay editable";
        // The edits accept keys, so the text is typed but has to be dropped when the window
        // closes.
        digita(d.campos.DBEdit2, QStringLiteral("NAO GRAVA"));
        d.B_Sair->click();  // asks nothing: the update right is missing
        EXPECT_FALSE(d.isVisible());
    });
    lista.B_Altera->click();
    ASSERT_TRUE(consulta.ran());
    // B_Novo, B_Grava, B_Agencia; Novo1, Grava1, Adiciona1, Modifica1, Exclui1; DBGrid1
    EXPECT_EQ(lista.F_BancoDetalhe->SavedObjects().size(), 9u);
    // The typed name is gone from the list as well as from the server.
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("BANCO B"));
    EXPECT_FALSE(lista.MainTable.updatesPending());
    EXPECT_EQ(nomeNoBanco(237), QStringLiteral("BANCO B"));

    auto novo = naJanela<TF_BancoTesteDetalhe>([](TF_BancoTesteDetalhe& d) {
        // The same window object is used again, so everything the read-only run switched off has
        // to be put back first.
        for (QPushButton* b : {d.B_Novo, d.B_Grava, d.campos.B_Agencia}) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(d.Grava1->isEnabled());
        EXPECT_FALSE(d.campos.DBGrid1->isReadOnly());
        EXPECT_TRUE(d.campos.DBEdit1->hasFocus()) << "the show handler is back";
        d.B_Sair->click();
    });
    lista.B_Novo->click();
    EXPECT_TRUE(novo.ran());
    // The list of remembered states is emptied once they are restored, so a later run does not
    // restore them again.
    EXPECT_TRUE(lista.F_BancoDetalhe->SavedObjects().empty());
    EXPECT_EQ(codigos(lista.MainTable), (std::vector<int>{1, 33, 237}));
}

// Rights belong to the list window the record window serves, whichever list was shown last.
TEST_F(BasesTest, EachRecordWindowHasTheRightsOfItsOwnListWhateverListWasShownLast) {
    struct Caso {
        const char* nome;
        const char* semAlterar;  // the one window whose user may not change rows
        bool aPorUltimo;         // list A is shown after list B
    };
    // The denied window and the window shown last vary separately. If the rights came from the
    // last list shown, the cases where the two differ would fail.
    const std::vector<Caso> casos = {
        {"A denied, B shown last", "F_BancoTeste", false},
        {"A denied, A shown last", "F_BancoTeste", true},
        {"B denied, B shown last", "F_BancoTesteB", false},
        {"B denied, A shown last", "F_BancoTesteB", true},
        {"older list denied, A shown last", "F_BancoTeste2", true},
    };
    // Opens the list's current row and tells whether it could be saved.
    const auto gravavel = [](QPushButton* altera) {
        // Starts at false and is read while the record window is open, since the button's state
        // may change after it closes.
        bool habilitado = false;
        auto abre = naJanela<TF_DetailGrid5>([&](TF_DetailGrid5& d) {
            habilitado = d.B_Grava->isEnabled();
            d.B_Sair->click();
        });
        altera->click();
        EXPECT_TRUE(abre.ran());
        return habilitado;
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        admin(QStringLiteral("DELETE FROM zorve.direito_form"));
        // One denial in each case; the windows without a row keep their rights.
        direitos(QLatin1String(caso.semAlterar), 0, 1, 0);
        TF_BancoTeste a;
        TF_BancoTeste b;
        // Rights are looked up by object name, so the new name makes the second list a window of
        // its own.
        b.setObjectName(QStringLiteral("F_BancoTesteB"));
        TF_BancoTeste2 antiga;
        mostra(antiga);
        // Shown in the order of the array, so its last element is the list shown last. The older
        // list is always shown before both.
        for (TF_BancoTeste* lista : caso.aPorUltimo ? std::array{&b, &a} : std::array{&a, &b}) mostra(*lista);
        // The expected answer comes from the list's own name alone, whatever the order.
        const auto podeAlterar = [&](const QWidget& lista) { return lista.objectName() != QLatin1String(caso.semAlterar); };
        EXPECT_EQ(gravavel(a.B_Altera), podeAlterar(a));
        EXPECT_EQ(gravavel(b.B_Altera), podeAlterar(b));
        EXPECT_EQ(gravavel(antiga.B_Altera), podeAlterar(antiga));
        // Asked a second time, to show that opening the other lists' records did not leave their
        // rights behind.
        EXPECT_EQ(gravavel(a.B_Altera), podeAlterar(a)) << "after the other lists' records";
        EXPECT_EQ(nomeNoBanco(237), QStringLiteral("BANCO B"));
    }
}

// A record window over a query no list window owns (a detail grid's rows) takes the rights
// of the list it belongs to.
TEST_F(BasesTest, ARecordWindowOverAnotherQueryHasTheRightsOfItsOwner) {
    direitos(QStringLiteral("F_BancoTeste"), 0, 1, 0);
    TF_BancoTeste lista;
    TF_BancoTeste outra;
    // This second list has no row of rights and is shown last, so taking its rights by mistake
    // would enable the save.
    outra.setObjectName(QStringLiteral("F_BancoTesteB"));
    mostra(lista);
    mostra(outra);
    db::Query linhas(Data_Base(), sqlBanco(), QStringLiteral("linhas"));
    // The query is given this object's address, so both have to live until the record window is
    // done.
    db::UpdateSql comandos = comandosBanco();
    linhas.setUpdateObject(&comandos);
    linhas.open();
    // The parent is the first list's record window, and through it the rights lead back to
    // F_BancoTeste.
    TF_BancoTesteDetalhe interna(lista.F_BancoDetalhe.get());
    // Starts at true, so the false expected below must have been read from the window.
    bool gravavel = true;
    auto abre = naJanela<TF_BancoTesteDetalhe>([&](TF_BancoTesteDetalhe& d) {
        gravavel = d.B_Grava->isEnabled();
        d.B_Sair->click();
    });
    interna.AlteraRegistro(linhas);
    EXPECT_TRUE(abre.ran());
    EXPECT_FALSE(gravavel);
}

TEST_F(BasesTest, ConsultaShowsTheRowWithSaveAndNewSwitchedOff) {
    TF_BancoTeste lista;
    mostra(lista);
    localiza(lista.MainTable, 1);
    TF_BancoTesteDetalhe& detalhe = *lista.F_BancoDetalhe;
    detalhe.Novo1->setEnabled(false);  // a state the window had: it comes back afterwards
    auto olha = naJanela<TF_BancoTesteDetalhe>([](TF_BancoTesteDetalhe& d) {
        for (QPushButton* b : {d.B_Novo, d.B_Grava}) EXPECT_FALSE(b->isEnabled());
        for (QAction* a : {d.Novo1, d.Grava1}) EXPECT_FALSE(a->isEnabled());
        // Looking at a row does not start an edit.
        EXPECT_EQ(d.MainTable->state(), db::Dataset::State::Browse);
        EXPECT_EQ(d.campos.DBEdit2->text(), QStringLiteral("BANCO C"));
        d.B_Sair->click();
    });
    detalhe.ConsultaRegistro(lista.MainTable);
    EXPECT_TRUE(olha.ran());
    EXPECT_TRUE(detalhe.B_Grava->isEnabled());
    // Novo1 was off before the call and stays off, with B_Novo beside it, while B_Grava comes back
    // on. The window returns to the state it had and does not simply switch everything on.
    EXPECT_FALSE(detalhe.B_Novo->isEnabled());
    EXPECT_FALSE(detalhe.Novo1->isEnabled());

    TF_BancoTeste2 lista2;
    mostra(lista2);
    // Switched off in the same way, to show the difference between the generations after the
    // window closes.
    lista2.F_BancoDetalhe->Novo1->setEnabled(false);
    auto olha2 = naJanela<TF_BancoTesteDetalhe2>([](TF_BancoTesteDetalhe2& d) { d.B_Sair->click(); });
    lista2.F_BancoDetalhe->ConsultaRegistro(lista2.Q_Banco);
    EXPECT_TRUE(olha2.ran());
    EXPECT_TRUE(lista2.F_BancoDetalhe->Novo1->isEnabled()) << "the older window switches both on";
    EXPECT_TRUE(lista2.F_BancoDetalhe->B_Novo->isEnabled());
}

// ---- record windows: deleting -----------------------------------------------------------------

TEST_F(BasesTest, DeletingAsksOrTakesTheAnswerAndARefusedDeleteBringsTheRowBack) {
    TF_BancoTeste lista;
    mostra(lista);
    TF_BancoTesteDetalhe& detalhe = *lista.F_BancoDetalhe;
    ErrosMostrados erros;

    // A bank with branches: the foreign key refuses.
    localiza(lista.MainTable, 237);
    {
        // The scripted answer lives only for this delete.
        ScriptedDialogs boxes;
        boxes.expect(Kind::Confirmation, kPerguntaExcluir, Button::Yes);
        lista.Exclui1->trigger();
    }
    ASSERT_EQ(erros.mensagens.size(), 1);
    EXPECT_EQ(erros.mensagens[0],
              QStringLiteral("Este registro não pode ser excluído nem alterado porque há outros registros ligados a ele."));
    // The user gets plain words, while the dialog keeps the server's text with the name of the
    // constraint.
    EXPECT_TRUE(erros.erro.mensagemTecnica().contains(QStringLiteral("agencia_banco_fk")));
    // The row taken out for the delete is back in its old place, with no delete left waiting.
    EXPECT_EQ(codigos(lista.MainTable), (std::vector<int>{1, 33, 237}));
    EXPECT_FALSE(lista.MainTable.updatesPending());
    EXPECT_EQ(bancos(), 3);
    EXPECT_FALSE(Data_Base().inTransaction());

    {
        ScriptedDialogs boxes;
        // After No nothing is sent to the server.
        boxes.expect(Kind::Confirmation, kPerguntaExcluir, Button::No);
        localiza(lista.MainTable, 1);
        lista.B_Exclui->click();
    }
    EXPECT_EQ(bancos(), 3);

    localiza(lista.MainTable, 1);
    // With false nothing is asked and the number is the answer. They are the Windows dialog
    // results: 7 is No, so the bank stays, and the 6 below is Yes.
    detalhe.ExcluiRegistro(lista.MainTable, false, 7);
    EXPECT_EQ(bancos(), 3);
    bool excluindo = false;
    // The same hook as in a save, now called with true.
    detalhe.OnCommit = [&excluindo](bool e) { excluindo = e; };
    detalhe.ExcluiRegistro(lista.MainTable, false, 6);
    EXPECT_TRUE(excluindo);
    EXPECT_EQ(nomeNoBanco(1), QStringLiteral("-"));
    EXPECT_EQ(codigos(lista.MainTable), (std::vector<int>{33, 237}));
    EXPECT_FALSE(lista.MainTable.updatesPending());

    // The older window always asks, with the same words.
    TF_BancoTeste2 lista2;
    mostra(lista2);
    // Bank 33 has no branches, so the foreign key has nothing to refuse.
    localiza(lista2.Q_Banco, 33);
    {
        ScriptedDialogs boxes;
        boxes.expect(Kind::Confirmation, kPerguntaExcluir, Button::Yes);
        lista2.B_Exclui->click();
    }
    EXPECT_EQ(nomeNoBanco(33), QStringLiteral("-"));
    // Bank 1 was deleted above through the other list, so 237 is the only one left.
    EXPECT_EQ(codigos(lista2.Q_Banco), std::vector<int>{237});
}

// ---- a lost connection ----------------------------------------------------------------------

const QString kConexaoPerdida = QStringLiteral(
    "A conexão com o banco de dados foi perdida. A operação não foi concluída; a próxima ação tentará reconectar.");
// An information, not an error: the action that found the connection gone was carried out after
// all.
const QString kReconectado = QStringLiteral("A conexão com o banco de dados foi restabelecida.");
const QString kDescartadas =
    QStringLiteral("A conexão com o banco de dados foi perdida. As alterações não gravadas foram descartadas.");

// The server restarts while a record is being typed: the save reconnects first, says so once,
// and writes what was typed, on a session as the after-connect steps leave it.
TEST_F(BasesTest, AServerRestartCostsOneMessageAndTheSaveWritesWhatWasTyped) {
    TF_BancoTeste lista;
    mostra(lista);
    localiza(lista.MainTable, 33);
    ErrosMostrados erros;
    // The server process of the present session, kept to prove later that another one took its
    // place.
    const int sessao = PQbackendPID(conn);
    auto altera = naJanela<TF_BancoTesteDetalhe>([&](TF_BancoTesteDetalhe& d) {
        digita(d.campos.DBEdit2, QStringLiteral("RECONECTADO"));
        // Ended after the typing and before the save, so the save is the first to notice. No
        // transaction is open at this point, so nothing written is lost and the work can go on in
        // a new session.
        TestDatabase::instance().endSession(conn);
        ScriptedDialogs boxes;
        boxes.expect(Kind::Information, kReconectado);
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    lista.B_Altera->click();
    ASSERT_TRUE(altera.ran());
    // The loss is told by the one information above and does not reach the error dialog.
    EXPECT_TRUE(erros.mensagens.isEmpty());
    EXPECT_EQ(nomeNoBanco(33), QStringLiteral("RECONECTADO"));
    EXPECT_FALSE(lista.MainTable.updatesPending());

    // Role, company and search path belong to the session, so a new one would lack them if the
    // after-connect steps were not run again.
    db::Query sessaoNova(Data_Base(), {QStringLiteral("SELECT current_user AS papel, zorve.pkg_zorve_get_empresa() AS empresa,"),
                                       QStringLiteral(" current_setting('search_path') AS caminho, pg_backend_pid() AS pid")});
    sessaoNova.open();
    EXPECT_EQ(sessaoNova.fieldByName(QStringLiteral("papel")).asString(), QStringLiteral("zorve_user"));
    EXPECT_EQ(sessaoNova.fieldByName(QStringLiteral("empresa")).asInteger(), 1);
    EXPECT_EQ(sessaoNova.fieldByName(QStringLiteral("caminho")).asString(), QStringLiteral("\"$user\",public,oracle"));
    // A different process number shows that this really is a new session.
    EXPECT_NE(sessaoNova.fieldByName(QStringLiteral("pid")).asInteger(), sessao);
}

// The rights of the reconnected session are still the window's, so a user without the update
// right gets the read-only run.
TEST_F(BasesTest, AfterReconnectingTheRecordWindowStillReadsTheRightsOfItsWindow) {
    direitos(QStringLiteral("F_BancoTeste"), 0, 1, 0);
    TF_BancoTeste lista;
    mostra(lista);
    localiza(lista.MainTable, 33);
    ErrosMostrados erros;
    // Ended before the record window opens, so it is the opening that has to reconnect.
    TestDatabase::instance().endSession(conn);
    ScriptedDialogs boxes;
    boxes.expect(Kind::Information, kReconectado);
    auto altera = naJanela<TF_BancoTesteDetalhe>([](TF_BancoTesteDetalhe& d) {
        // Had the rights been lost with the session, the window would open with the save switched
        // on.
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.B_Novo->isEnabled());
        d.B_Sair->click();
    });
    lista.B_Altera->click();
    EXPECT_TRUE(altera.ran());
    EXPECT_TRUE(lista.F_BancoDetalhe->NO_Update);
    EXPECT_TRUE(erros.mensagens.isEmpty());
}

// The connection goes while the save's transaction is open: nothing of it is written. With
// the server out of reach, leaving drops the typing with one message, the list closes too,
// and once the server is back the next action works.
TEST_F(BasesTest, ASaveCutByTheLossWritesNothingAndWithoutTheServerTheWindowsAreStillLeft) {
    // Runs even when an ASSERT leaves the test early; otherwise the tests that follow could not
    // connect.
    const auto reabre = qScopeGuard([] { TestDatabase::instance().allowConnections(true); });
    TF_BancoTeste lista;
    mostra(lista);
    localiza(lista.MainTable, 33);
    ErrosMostrados erros;
    // The hook is the one point between the write and the commit. The lock held on the bank table
    // by this session proves that the update has been sent, and then the session is ended.
    lista.F_BancoDetalhe->OnCommit = [this](bool) {
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM pg_locks WHERE pid = %1"
                                       " AND relation = 'zorve_fin.banco'::regclass AND mode = 'RowExclusiveLock'")
                            .arg(PQbackendPID(conn))),
                  QStringLiteral("1"))
            << "the row is written inside the open transaction";
        TestDatabase::instance().endSession(conn);
    };
    auto altera = naJanela<TF_BancoTesteDetalhe>([&](TF_BancoTesteDetalhe& d) {
        digita(d.campos.DBEdit2, QStringLiteral("PERDIDO"));
        d.B_Grava->click();
        // Unlike a loss found before the save, this one is not repeated by itself: the open
        // transaction is gone with all it held, so the user is told and has to act again.
        EXPECT_EQ(erros.mensagens, QStringList{kConexaoPerdida});
        EXPECT_TRUE(d.isVisible());
        // The server undid the uncommitted update when the session ended.
        EXPECT_EQ(nomeNoBanco(33), QStringLiteral("BANCO A"));
        EXPECT_FALSE(Data_Base().inTransaction());

        // From here reconnecting fails as well.
        TestDatabase::instance().allowConnections(false);
        ScriptedDialogs boxes;
        // Yes tries to save, which cannot work without a server. The window then gives up the
        // typing, says so in a warning and closes, so the user is not held in it.
        boxes.expect(Kind::Confirmation, kPerguntaGravar, Button::Yes).expect(Kind::Warning, kDescartadas);
        d.B_Sair->click();
        EXPECT_FALSE(d.isVisible());
    });
    lista.B_Altera->click();
    ASSERT_TRUE(altera.ran());
    // Still the one message from the first save; the failure on leaving was told by the warning.
    EXPECT_EQ(erros.mensagens.size(), 1);
    EXPECT_EQ(lista.MainTable.state(), db::Dataset::State::Browse);
    EXPECT_FALSE(lista.MainTable.updatesPending());
    // The list goes back to the value it had read, without asking the server.
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("BANCO A"));

    // Closing the list must work without a connection too.
    lista.B_Sair->click();
    EXPECT_FALSE(lista.isVisible());
    EXPECT_EQ(erros.mensagens.size(), 1);

    // An action while the server is still out of reach: the same words again, nothing else.
    guard([] { db::Query(Data_Base(), {QStringLiteral("SELECT 1")}).execSql(); })();
    EXPECT_EQ(erros.mensagens, (QStringList{kConexaoPerdida, kConexaoPerdida}));

    TestDatabase::instance().allowConnections(true);
    ScriptedDialogs boxes;
    boxes.expect(Kind::Information, kReconectado);
    // A query outside any window reconnects in the same way, shows the same information and then
    // runs.
    db::Query(Data_Base(), {QStringLiteral("UPDATE zorve_fin.banco SET nome = 'DE VOLTA' WHERE codigo_banco = 33")}).execSql();
    EXPECT_EQ(nomeNoBanco(33), QStringLiteral("DE VOLTA"));
}

}  // namespace
