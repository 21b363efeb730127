// The payable title list and record windows on the demo titles: the list's searches and
// colours, the record window's states by origin, approval and mode, and its closing and saving.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_Relatorio_Default.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/Guard.h"
#include "framework/C_Global.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"
#include "support/RoundTrips.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "TitulosDemo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// The tests write this name into SQL as a creator or as an employee's username. It is upper-cased
// because the queries compare it with `upper(username)` or with names stored in capitals.
QString usuario() { return TestDatabase::instance().userA().user.toUpper(); }

// The demo titles 91001 to 91060 as the admin sees them, by a condition.
QSet<QString> titulosDemo(const QString& condicao) {
    // The condition goes in between parentheses, so an OR inside it cannot escape the key range.
    // `data_vencimento >= x OR data_baixa IS NOT NULL` still selects from 91001 to 91060 only. The
    // table is aliased `t` so that a condition can hold a correlated subquery, as the electronic
    // payment test does. `string_agg` brings all the keys back as one value.
    const QString lista = adminValor(QStringLiteral("SELECT string_agg(CAST(sequencial_titulo_pagar AS varchar), ',') "
                                                    "FROM zorve_fin.titulo_pagar t WHERE sequencial_titulo_pagar "
                                                    "BETWEEN 91001 AND 91060 AND (%1)")
                                         .arg(condicao));
    // With no matching title there is no text to split, and skipping empty parts makes that an
    // empty set rather than a set holding one empty key.
    const QStringList chaves = lista.split(u',', Qt::SkipEmptyParts);
    return {chaves.begin(), chaves.end()};
}

// The list window is driven as a user would drive it, while a separate admin connection prepares
// rows and reads back what was stored. What the admin writes outlives a test, so tests that alter
// demo titles or settings usually put them back with a scope guard, which also runs when an ASSERT
// leaves the test early. Record window tests mostly go through `abreTitulo`, then `alteraTitulo`,
// then a check of the stored row.
class TituloPagarTest : public DataModuleFixture {
protected:
    // GoogleTest runs this once before the first test of a suite. The fixtures derived from this
    // one inherit it, so the demo is loaded again for each of their suites and not before each
    // test.
    static void SetUpTestSuite() { carregaDemo(); }

    // Settings are put to known values before the window exists, so that what it reads while being
    // created or shown cannot come from an earlier test.
    void SetUp() override {
        DataModuleFixture::SetUp();
        admin(QStringLiteral("UPDATE zorve.config_zorve SET aprovacao_pagamento = 1, utiliza_replicacao_dados = 0"));
        // A minimum term of zero lets the demo titles close without complaint. The closing test
        // raises it to 40 halfway through, and this line brings it back for the next test even if
        // that one stopped early.
        admin(QStringLiteral("UPDATE zorve_fin.parametros SET dias_minimo_vencimento = 0"));
        lista = std::make_unique<TF_Titulo_Pagar>();
        lista->show();
    }
    // The list goes first because its queries use the connection that the base fixture then takes
    // down.
    void TearDown() override {
        lista.reset();
        DataModuleFixture::TearDown();
    }

    // Reads the keys the list currently holds, for comparison with `titulosDemo`. Both sides are
    // sets, so row order does not matter.
    QSet<QString> chavesDaLista() {
        db::Query& q = lista->Q_TituloPagar;
        // The list may have read just its first page. Without this the walk would cover part of
        // the result, and a correct search could look incomplete.
        q.fetchAll();
        QSet<QString> chaves;
        for (q.first(); !q.eof(); q.next()) {
            const QString chave = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
            // Keys outside the demo range are dropped because other tests save titles of their own
            // in the same table. `titulosDemo` applies the same limits, so a title such as 91901
            // is left out on both sides.
            if (chave.toInt() >= 91001 && chave.toInt() <= 91060) chaves << chave;
        }
        return chaves;
    }

    // The list on one title, as "Gera Título" opens it.
    void abreTitulo(int chave) {
        // The query is closed before its key is set and then opened directly, without the search
        // button, so the check boxes and the typed filter play no part.
        db::Query& q = lista->Q_TituloPagar;
        q.close();
        q.paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
        q.open();
        // A failing ASSERT returns from this helper alone. The calling test goes on, so its later
        // failures may just follow from this one.
        ASSERT_EQ(q.recordCount(), 1);
    }

    // Opens the record window on the list's row for change (or locked), runs `verifica` on
    // it and leaves it with "&Sair".
    void alteraTitulo(const std::function<void(TF_Titulo_Pagar_Detalhe&)>& verifica) {
        // The reference stays good for the whole call because the record window belongs to the
        // list and is reused from one opening to the next.
        TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
        bool rodou = false;
        // The driver must exist before the click below. That click runs the window modally and
        // does not return until the window closes, so the checks have to run from inside it.
        ModalDriver motorista([&](QWidget*) {
            rodou = true;
            verifica(janela);
            // `verifica` may already have closed the window, for instance after answering a save
            // question. Otherwise it is closed here, since a window left open would keep the click
            // on "Altera" from returning.
            if (janela.isVisible()) janela.B_Sair->click();
        });
        lista->B_Altera->click();
        // If the window never opened, the checks inside `verifica` would be skipped in silence.
        // This turns that into a failure.
        EXPECT_TRUE(rodou);
    }

    // Owned through a pointer because some tests destroy the list and create another, for a second
    // user's session, another language or a list that is never shown.
    std::unique_ptr<TF_Titulo_Pagar> lista;
};

// ---- the list -------------------------------------------------------------------------------

TEST_F(TituloPagarTest, SituacoesEscolhemOsTitulosEUmaChaveSoElaMesma) {
    // Today is taken at midnight, so a title due today at 00:00 satisfies `>=` and counts as open,
    // not overdue.
    const QString hoje = QStringLiteral("CAST(current_date AS timestamp(0))");
    const QString aberto = QStringLiteral("data_baixa IS NULL");
    // The expected SQL for each combination of the three boxes. Open with settled gives an OR, so
    // a settled title shows even if its due date has passed. Settled with overdue is narrower than
    // a union: a title settled before a due date still to come is left out. With no box ticked the
    // result is the same as with all three.
    struct Caso {
        bool abertos, liquidados, vencidos;
        QString condicao;
    } casos[] = {
        {true, false, false, aberto + " AND data_vencimento >= " + hoje},
        {true, true, false, "data_vencimento >= " + hoje + " OR data_baixa IS NOT NULL"},
        {true, false, true, aberto},
        {false, true, false, QStringLiteral("data_baixa IS NOT NULL")},
        {false, true, true, "data_vencimento < " + hoje},
        {false, false, true, aberto + " AND data_vencimento < " + hoje},
        {true, true, true, QStringLiteral("true")},
        {false, false, false, QStringLiteral("true")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.condicao.toStdString());
        lista->CheckBox1->setChecked(c.abertos);
        lista->CheckBox2->setChecked(c.liquidados);
        lista->CheckBox3->setChecked(c.vencidos);
        lista->B_Pesquisa->click();
        const QSet<QString> esperado = titulosDemo(c.condicao);
        // Two empty sets would compare equal and prove nothing, so the demo must hold at least one
        // title for each combination.
        EXPECT_FALSE(esperado.isEmpty());
        EXPECT_TRUE(lista->Q_TituloPagar.fetchInPages());  // the shown list's searches read in pages
        EXPECT_EQ(chavesDaLista(), esperado);
    }
    // A caller's key shows that title whatever the boxes say, read directly.
    lista->CheckBox1->setChecked(true);
    // Leaves just the "open" box ticked, a filter that contradicts the settled title opened next.
    lista->CheckBox2->setChecked(false);
    lista->CheckBox3->setChecked(false);
    abreTitulo(91050);  // settled, which "Abertos" alone would hide
    // The same query object leaves paged reading when it is opened by key, so `fetchInPages` has
    // to go back to false after the searches above.
    EXPECT_FALSE(lista->Q_TituloPagar.fetchInPages());
    EXPECT_EQ(chavesDaLista(), QSet<QString>{QStringLiteral("91050")});
}

TEST_F(TituloPagarTest, PagForMarcaAbertosEVencidosELiquidadosDesmarcaPagFor) {
    // Ticked beforehand so that the check below sees it being cleared by the click, not merely
    // found clear.
    lista->CheckBox2->setChecked(true);
    // `click()` sends the clicked signal as a user's click does, while `setChecked()` sends just
    // the toggled one.
    lista->CheckBox4->click();
    EXPECT_TRUE(lista->CheckBox1->isChecked());
    EXPECT_TRUE(lista->CheckBox3->isChecked());
    EXPECT_FALSE(lista->CheckBox2->isChecked());
    lista->B_Pesquisa->click();
    // Expected are titles not yet settled that have an electronic payment item without a return.
    // The subquery relies on the alias `t` given by `titulosDemo`.
    EXPECT_EQ(chavesDaLista(), titulosDemo(QStringLiteral(
                                   "data_baixa IS NULL AND EXISTS (SELECT 1 FROM zorve_fin.item_pagamento_eletronico i "
                                   "WHERE i.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND i.retorno IS NULL)")));
    // The reverse direction: ticking "settled" takes the electronic payment box off, since that
    // box looks for open and overdue titles.
    lista->CheckBox2->click();
    EXPECT_FALSE(lista->CheckBox4->isChecked());
}

TEST_F(TituloPagarTest, SegundaPesquisaParteDoTextoBaseComOValorTipado) {
    // With all three boxes ticked the situation filter lets everything through, so the result
    // depends on the typed search alone.
    lista->CheckBox1->setChecked(true);
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->ComboBox1->setCurrentIndex(0);  // Numero_Titulo
    lista->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
    // Typed in lower case although the stored numbers are in capitals. The search must still find
    // `NF-46`.
    lista->Word_Search->setText(QStringLiteral("nf-46"));
    lista->B_Pesquisa->click();
    EXPECT_EQ(chavesDaLista(), titulosDemo(QStringLiteral("numero_titulo LIKE '%NF-46%'")));

    // The second search runs on the same query as the first. If it were built on the text the
    // first one left, both conditions would apply and the result would be too small.
    lista->ComboBox2->setCurrentText(QStringLiteral("<"));
    lista->Word_Search->setText(QStringLiteral("NF-4600"));
    lista->B_Pesquisa->click();
    EXPECT_EQ(chavesDaLista(), titulosDemo(QStringLiteral("numero_titulo < 'NF-4600'")));
    // The result alone might hide a leftover condition, so the SQL text is checked too for the
    // LIKE of the previous search, with its parameter marked by one colon or by two.
    EXPECT_FALSE(lista->Q_TituloPagar.sql().text().contains(QStringLiteral("LIKE ::NUMERO_TITULO")));
    EXPECT_FALSE(lista->Q_TituloPagar.sql().text().contains(QStringLiteral("LIKE :NUMERO_TITULO")));

    // Numbers and dates as Brazilian users type them, bound with their types.
    const QString digitado = adminValor(QStringLiteral("SELECT replace(CAST(valor AS varchar), '.', ',') "
                                                       "FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91007"));
    // The index chooses the field to search, and with it the type the typed text is converted to.
    // A stored 1234.56 is typed here as `1234,56`.
    lista->ComboBox1->setCurrentIndex(9);  // Valor
    lista->ComboBox2->setCurrentText(QStringLiteral("="));
    lista->Word_Search->setText(digitado);
    lista->B_Pesquisa->click();
    // Other titles may have the same value, so the check asks that 91007 be among the results
    // rather than alone.
    EXPECT_TRUE(chavesDaLista().contains(QStringLiteral("91007"))) << digitado.toStdString();

    lista->ComboBox1->setCurrentIndex(7);  // Data_Vencimento
    lista->ComboBox2->setCurrentText(QStringLiteral(">="));
    // The date is typed in the Brazilian day-first form, and the expectation is worked out by the
    // server as `current_date + 30`. The two agree as long as the client and the server are on the
    // same day.
    const QString data = QDate::currentDate().addDays(30).toString(QStringLiteral("dd/MM/yyyy"));
    lista->Word_Search->setText(data);
    lista->B_Pesquisa->click();
    EXPECT_EQ(chavesDaLista(), titulosDemo(QStringLiteral("data_vencimento >= current_date + 30")));
}

TEST_F(TituloPagarTest, ValorQueNaoEhNumeroNemDataEhRecusadoEAListaFica) {
    // A first search gives the list some content. Its row count is what each refused search below
    // must leave untouched.
    lista->B_Pesquisa->click();
    const int antes = lista->Q_TituloPagar.recordCount();
    // Three texts that nearly pass: a number with two commas, letters in a key field, and a date
    // in the right shape for a day that February does not have.
    struct Caso {
        int campo;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {9, "12,3,4", "O conteúdo \"12,3,4\" não é um número válido para o campo Valor."},
        {1, "abc", "O conteúdo \"abc\" não é um número válido para o campo Sequencial_Titulo_Pagar."},
        {6, "31/02/2024", "O conteúdo \"31/02/2024\" não é uma data válida (dd/mm/aaaa) para o campo Data_Emissao."},
    };
    for (const Caso& c : casos) {
        lista->ComboBox1->setCurrentIndex(c.campo);
        lista->Word_Search->setText(QString::fromUtf8(c.texto));
        // The dialog script lives for one turn of the loop, so the message expected for one case
        // cannot satisfy another.
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Warning, QString::fromUtf8(c.mensagem));
        // The search is started with F9 on the window, which covers the keyboard path instead of
        // the button.
        QTest::keyClick(lista.get(), Qt::Key_F9);
        // The text has to be refused before the query is closed. Otherwise the user would lose the
        // list he was looking at.
        EXPECT_TRUE(lista->Q_TituloPagar.active());
        EXPECT_EQ(lista->Q_TituloPagar.recordCount(), antes);
    }
}

TEST_F(TituloPagarTest, ProprioUsuarioEEspeciesConcedidas) {
    // Two titles are given to the session's user so that "sees only his own" has a result that is
    // neither empty nor everything.
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET usuario_criacao = '%1' WHERE sequencial_titulo_pagar IN (91002, 91005)")
              .arg(usuario()));
    // Without the grant on 90002 the session can see species 90001 alone. That restriction shows
    // in every expected condition below, with or without the view-all flag.
    admin(QStringLiteral("DELETE FROM zorve_fin.especie_titulo_usuario WHERE usuario = '%1' AND id_especie_titulo = 90002")
              .arg(usuario()));
    // The last statement finds the employee by `upper(username)`, which works because the end of
    // the test has by then given the row its plain username back.
    const auto restaura = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET usuario_criacao = 'FINANCEIRO' WHERE sequencial_titulo_pagar IN (91002, 91005)"));
        admin(QStringLiteral("INSERT INTO zorve_fin.especie_titulo_usuario VALUES ('%1', 90002) ON CONFLICT DO NOTHING").arg(usuario()));
        admin(QStringLiteral("UPDATE zorve_rh.funcionario SET visualizar_titulo_pagar = 1 WHERE upper(username) = '%1'").arg(usuario()));
    });
    lista->CheckBox1->setChecked(true);
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    // Two rules are combined. Species must be granted in all cases, and titles of other creators
    // need an employee row with the flag set. The third case stores the username in lower case
    // between spaces and must still match. The fourth removes the username, so no row matches and
    // the user falls back to his own titles.
    struct Caso {
        const char* funcionario;
        QString condicao;
    } casos[] = {
        {"UPDATE zorve_rh.funcionario SET visualizar_titulo_pagar = 1 WHERE upper(username) = '%1'",
         QStringLiteral("sequencial_especie_titulo = 90001")},
        {"UPDATE zorve_rh.funcionario SET visualizar_titulo_pagar = 0 WHERE upper(username) = '%1'",
         QStringLiteral("sequencial_especie_titulo = 90001 AND sequencial_titulo_pagar IN (91002, 91005)")},
        {"UPDATE zorve_rh.funcionario SET username = ' ' || lower(username) || ' ', visualizar_titulo_pagar = 1 "
         "WHERE upper(username) = '%1'",
         QStringLiteral("sequencial_especie_titulo = 90001")},
        {"UPDATE zorve_rh.funcionario SET username = NULL WHERE upper(trim(username)) = '%1'",
         QStringLiteral("sequencial_especie_titulo = 90001 AND sequencial_titulo_pagar IN (91002, 91005)")},
    };
    // Gives one employee row the exact username first, so the case statements comparing with
    // `upper(username)` find it even if it was stored with spaces.
    admin(QStringLiteral("UPDATE zorve_rh.funcionario SET username = '%1' WHERE codigo_funcionario = (SELECT min(codigo_funcionario) "
                         "FROM zorve_rh.funcionario WHERE upper(trim(username)) = '%1')")
              .arg(usuario()));
    // The employee's code is kept because the last case sets the username to null, after which the
    // row can no longer be found by name.
    const QString codigo = adminValor(
        QStringLiteral("SELECT min(codigo_funcionario) FROM zorve_rh.funcionario WHERE upper(username) = '%1'").arg(usuario()));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.funcionario);
        // The cases build on each other. The third leaves spaces around the username, and that is
        // why the fourth has to use `trim` to find the row. Changing their order would make an
        // update match nothing.
        admin(QString::fromUtf8(c.funcionario).arg(usuario()));
        lista->B_Pesquisa->click();
        EXPECT_EQ(chavesDaLista(), titulosDemo(c.condicao));
    }
    // Must run before the guard above is released, because the guard looks the employee up by the
    // username this line restores.
    admin(QStringLiteral("UPDATE zorve_rh.funcionario SET username = '%1' WHERE codigo_funcionario = %2").arg(usuario(), codigo));
}

// After any opening, a one-key opening ("Gera Título", "Modifica Título") is one round trip:
// the server's date and the view-all flag travel with the title, and the list is opened
// again when either changed since (another day, the flag taken away).
TEST_F(TituloPagarTest, UmaChaveLeDataEPermissaoNaMesmaIda) {
    // `%1` is the flag and `%2` the user, filled by two `arg` calls in that order.
    const QString permite = QStringLiteral("UPDATE zorve_rh.funcionario SET visualizar_titulo_pagar = %1 WHERE upper(username) = '%2'");
    admin(permite.arg(1).arg(usuario()));
    const auto restaura = qScopeGuard([&] {
        // The shifted clock is a setting of this database session, so it is reset on the same
        // connection that set it.
        PQclear(PQexec(conn, "RESET zorve.clock_shift"));
        admin(permite.arg(1).arg(usuario()));
    });
    db::Query& q = lista->Q_TituloPagar;
    // The list's row carries the date its query was run with, which shows whether an opening used
    // the server's present day.
    auto hojeDaLista = [&q] { return q.fieldByName(QStringLiteral("P_HOJE")).asDateTime().date(); };
    // The first opening may cost more than one trip, for it has to learn the date and the
    // permission. It is done before counting starts.
    lista->AbreParaAdiantamento(91002);
    ASSERT_EQ(q.recordCount(), 1);
    // Counting starts here, so the opening above is not included.
    RoundTrips idas(conn);
    lista->AbreParaAdiantamento(91002);
    EXPECT_EQ(idas.count(), 1) << idas.report().toStdString();
    EXPECT_EQ(q.recordCount(), 1);
    // One trip alone would not prove much if the date had gone stale, so the date in the row is
    // compared with the server's.
    EXPECT_EQ(hojeDaLista(), DataServidor().date());

    // Moves the server to tomorrow for this session. The date kept from the last opening is now
    // wrong, and the next opening has to notice it from what comes back with the title.
    PQclear(PQexec(conn, "SET zorve.clock_shift = '1 days'"));
    lista->AbreParaAdiantamento(91002);
    ASSERT_EQ(q.recordCount(), 1);
    // The client's clock was not moved, so the shifted server date is one day ahead of it.
    EXPECT_EQ(hojeDaLista(), QDate::currentDate().addDays(1));

    // Title 91002 is another user's: without the flag the list no longer shows it.
    admin(permite.arg(0).arg(usuario()));
    // The flag was taken away by another connection, with nothing telling the list. The empty
    // result shows that the permission is checked again at each of these openings and not just
    // remembered.
    lista->AbreParaAdiantamento(91002);
    EXPECT_TRUE(q.isEmpty());
}

// Two desks at once: user B, without an employee row, sees only what he created; user A,
// whose row lets him see every creator's titles, sees them all.
TEST_F(TituloPagarTest, DuasSessoesVeemSegundoSeuFuncionario) {
    const QString usuarioB = TestDatabase::instance().userB().user.toUpper();
    // One title is made user B's, and his employee row loses its username. With no row matching
    // him he gets no view-all right, which leaves him that single title.
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET usuario_criacao = '%1' WHERE sequencial_titulo_pagar = 91006;"
                         "UPDATE zorve_rh.funcionario SET username = NULL WHERE upper(trim(username)) = '%1'")
              .arg(usuarioB));
    // The username was set to null, so the row is found again through the employee's name.
    const auto restaura = qScopeGuard([&] {
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET usuario_criacao = 'COMPRADOR' WHERE sequencial_titulo_pagar = 91006;"
                             "UPDATE zorve_rh.funcionario SET username = '%1' WHERE nome = 'COMPRADOR %1'")
                  .arg(usuarioB));
    });
    // The "open" box is not touched. Expecting every demo title depends on it being ticked when
    // the list is created, since settled with overdue alone would leave out titles due later.
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->B_Pesquisa->click();
    EXPECT_EQ(chavesDaLista(), titulosDemo(QStringLiteral("true")));

    // The order matters: the window goes before the database object is closed, and that before the
    // connection under it is finished. Nothing then holds a connection that is already gone.
    lista.reset();
    DataModule_Library->Database1.close();
    PQfinish(conn);
    // The fixture's own `conn` is replaced, so later code and the teardown work with user B's
    // connection.
    conn = TestDatabase::instance().connect(TestDatabase::instance().userB());
    DataModule_Library->Database1.attach(conn);
    // Called before the new list is created, so that nothing remembered about user A's session
    // decides what user B sees.
    DataModule_Library->EsqueceSessao();
    lista = std::make_unique<TF_Titulo_Pagar>();
    lista->show();
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->B_Pesquisa->click();
    // The same boxes as for user A now give one title. The difference comes from the user and not
    // from the filter.
    EXPECT_EQ(chavesDaLista(), QSet<QString>{QStringLiteral("91006")});
}

TEST_F(TituloPagarTest, CoresDasLinhas) {
    lista->CheckBox1->setChecked(true);
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->B_Pesquisa->click();
    db::Query& q = lista->Q_TituloPagar;
    q.fetchAll();
    // An invalid `QColor()` stands for a row without a colour of its own. The other two titles
    // must come out blue and red.
    for (const auto& [chave, cor] : {std::pair{91005, QColor(Qt::blue)}, std::pair{91025, QColor(Qt::red)},
                                     std::pair{91045, QColor()}}) {
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), {chave}));
        // `recNo()` counts from 1 and `CorDaLinha` from 0, hence the minus one. The first record
        // is row 0.
        EXPECT_EQ(lista->CorDaLinha(q.recNo() - 1), cor) << chave;
    }
}

TEST_F(TituloPagarTest, AlteraEditavelOuSoVisualizacao) {
    // 91001 pending; 91004 approved in company 1 (no change of approved titles); 91037
    // approved in company 2, which lets approved titles change.
    struct Caso {
        int chave;
        bool editavel;
    } casos[] = {{91001, true}, {91004, false}, {91037, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        abreTitulo(c.chave);
        // Taken while the window is open, because closing it may change the dataset's state, and
        // compared after the window has gone.
        db::Dataset::State estado{};
        alteraTitulo([&](TF_Titulo_Pagar_Detalhe& janela) {
            estado = janela.MainTable->state();
            EXPECT_EQ(janela.AtivaOuDesativa, c.editavel);
            // The flag, the save button and an edit are checked together, since a window could be
            // marked as view-only and still leave a way to change the title.
            EXPECT_EQ(janela.B_Grava->isEnabled(), c.editavel);
            EXPECT_EQ(janela.DBEdit14->isEnabled(), c.editavel);
        });
        // A title that may not change is opened without entering edit. Leaving the window
        // therefore has nothing to save or cancel.
        EXPECT_EQ(estado, c.editavel ? db::Dataset::State::Edit : db::Dataset::State::Browse);
    }
}


TEST_F(TituloPagarTest, ListagemDosTitulosMostrados) {
    lista->CheckBox1->setChecked(false);
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(false);
    // The items of the combo hold the company code as a double, so the search for it uses `2.0`.
    lista->Combo_Empresa->setCurrentIndex(lista->Combo_Empresa->findData(2.0));
    // Setting the index from code does not send `activated`, which Qt keeps for a user's choice.
    // It is sent by hand so that the window reacts to the new company.
    lista->Combo_Empresa->activated(lista->Combo_Empresa->currentIndex());
    // The folder and the PDF in it are removed when this object is destroyed, after the text has
    // been read.
    QTemporaryDir pasta;
    TF_Relatorio_Default relatorio;
    lista->MontaRelatorio(relatorio);
    // Printing to a file lets the test read the report back as text and needs no printer or
    // preview window.
    relatorio.device = report::Report::Device::PdfFile;
    relatorio.outputFileName = pasta.filePath(QStringLiteral("listagem.pdf"));
    ASSERT_TRUE(relatorio.print());
    const QString texto = pdfText(relatorio.outputFileName);
    EXPECT_TRUE(texto.contains(QStringLiteral("Listagem de Títulos a Pagar")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ZORVE - SISTEMAS CORPORATIVOS")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Usuário: ") + usuario()));
    EXPECT_TRUE(texto.contains(QStringLiteral("Emissão: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_TRUE(texto.contains(QStringLiteral("(02) FRIGORÍFICO BOA VISTA LTDA - FILIAL ARAGUAÍNA")));
    // The settled titles of company 2 and the sum of their face values.
    const QString soma = adminValor(QStringLiteral(
        "SELECT replace(replace(replace(to_char(sum(valor), 'FM999G999G990D00'), ',', '#'), '.', ','), '#', '.') "
        "FROM zorve_fin.titulo_pagar WHERE codigo_empresa = 2 AND data_baixa IS NOT NULL"));
    // The sum is brought to the Brazilian form by swapping the separators through `#`. With
    // 1,234.56 the steps give 1#234.56, then 1#234,56, then 1.234,56. Without the middle mark the
    // second replacement would also change the separators made by the first.
    EXPECT_TRUE(texto.contains(soma)) << soma.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("91037")));
    // 91001 is not among the settled titles of company 2, so its key must not be printed. This
    // shows that the report follows the list's filters.
    EXPECT_FALSE(texto.contains(QStringLiteral("91001")));
}

// The updated value the list shows is the title's net value on the day, less what was paid.
TEST_F(TituloPagarTest, ValorAtualizadoEhOValorLiquidoDoDia) {
    // All titles have a face value of 1000. Five days late: 20 of fine, 5 days at 1, 3 of interest
    // and 2 of slip fee give 1030. Ten days early at 1.5 a day gives 985. A 10% discount gives
    // 900. A rebate of 100 with a discount of 50 gives 850, so the daily discount is not added on
    // top. A discount past its limit date is lost, and a settled title is worth zero.
    struct Caso {
        const char* colunas;
        const char* esperado;
    } casos[] = {
        {"data_vencimento_original = current_date - 5, multa = 20, mora_diaria = 1, valor_juros = 3, taxa_boleto = 2", "1030.00"},
        {"data_vencimento_original = current_date + 10, desconto_diario = 1.5", "985.00"},
        {"data_vencimento_original = current_date + 10, desconto = 10, tipo_desconto = 'P', data_desconto = current_date + 1",
         "900.00"},
        {"data_vencimento_original = current_date + 10, abatimento = 100, desconto = 50, tipo_desconto = 'V', "
         "data_desconto = current_date + 1, desconto_diario = 1", "850.00"},
        {"data_vencimento_original = current_date - 2, desconto = 50, tipo_desconto = 'V', data_desconto = current_date - 1",
         "1000.00"},
        {"data_vencimento_original = current_date + 1, data_baixa = current_date", "0.00"},
    };
    // Payments are deleted before the title they refer to.
    const auto limpa = qScopeGuard([] {
        admin(QStringLiteral("DELETE FROM zorve_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 99901;"
                             "DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 99901"));
    });
    // The title is deleted and inserted again for each case. Columns set by one case, such as the
    // discount or the settlement date, would otherwise change the amount of the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colunas);
        admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 99901;"
                             "INSERT INTO zorve_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
                             " valor, codigo_indice, sequencial_especie_titulo) VALUES (99901, 1, 1, 1000, 1, 90001);"
                             "UPDATE zorve_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = 99901")
                  .arg(QLatin1String(c.colunas)));
        // Rounded in SQL so that the text has two decimals whatever scale the function returns.
        EXPECT_EQ(adminValor(QStringLiteral("SELECT round(zorve_fin.pkg_titulo_pagar_valor_atualizado(99901, current_date), 2)")),
                  QLatin1String(c.esperado));
    }
    // Paid in part: what is left.
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET data_baixa = NULL, data_vencimento_original = current_date + 1 "
                         "WHERE sequencial_titulo_pagar = 99901;"
                         "INSERT INTO zorve_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, valor_pago) "
                         "VALUES (99901, current_date, 300)"));
    // The last case left the title settled, which would make both amounts zero, so the settlement
    // date was cleared first. The due date is tomorrow and no discount applies: 1000 less the 300
    // paid leaves 700. The updated and the open value must agree.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat(zorve_fin.pkg_titulo_pagar_valor_atualizado(99901, current_date), '/', "
                                        "zorve_fin.pkg_titulo_pagar_valor_aberto(99901, current_date))")),
              QStringLiteral("700.00/700.00"));
}

// ---- the record window ----------------------------------------------------------------------

// One row of the show table: the title as stored, how it is opened, and the controls that
// must then be on or off.
struct Estado {
    // The label that identifies the case in a failure message.
    const char* nome;
    const char* ajuste;  // applied to title 91001 before it is opened
    // Whether the list is on screen while the record window opens. The window treats a title
    // changed from a visible list differently from one handed to it by another window.
    bool listaVisivel;
    // Object names looked up in the window with `findChild`, so a renamed control shows up as a
    // failure when the test runs, not when it is compiled.
    std::vector<const char*> ligados;
    // Controls that must refuse the user, whether by being disabled or by being read-only.
    // `editavel` does not tell the two apart.
    std::vector<const char*> desligados;
};

// A control the user can change: enabled and, for an edit, not read-only.
bool editavel(QWidget* w) {
    // Qt reports a control as disabled when one of its parents is, so a control in a disabled
    // group is caught here as well.
    if (!w->isEnabled()) return false;
    // An edit can be enabled and still refuse typing, so each kind of edit is asked for its own
    // read-only flag. The three classes have no shared base offering it, hence one cast for each.
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return !m->isReadOnly();
    if (auto* d = qobject_cast<DBDateEdit*>(w)) return !d->isReadOnly();
    // Radio groups, buttons and tab pages get here. For them being enabled is enough.
    return true;
}

// Eight situations of the same title, told apart by origin, approval and the list being visible.
// Each names a few controls to be found open or closed, not the whole window.
TEST_F(TituloPagarTest, EstadosDaJanelaPorOrigemAprovacaoEModo) {
    // The cases go in pairs. The same pending expense has nearly everything open outside the list
    // and most of it locked when changed from the list. A title with approval state V locks its
    // origin and value when it is an expense, while a forecast in that state keeps them open.
    const Estado casos[] = {
        {"pendente fora da lista", "situacao_aprovacao = 'N', origem = 'D'", false, {"RG_Origem", "DBEdit15", "DBEdit1", "DBEdit7"}, {}},
        {"alterado da lista", "situacao_aprovacao = 'N', origem = 'D'", true, {"DBEdit8", "DBEdit9", "DBEdit10", "edmObservacao"},
         {"DBEdit20", "DBEdit15", "DBEdit1", "DBEdit2", "DBDateEdit2", "DBDateEdit3", "DBEdit4", "DBEdit7", "DBEdit11",
          "RG_Origem", "AdrockDBCalcEdit4", "DBDateEdit4"}},
        {"vistado", "situacao_aprovacao = 'V', origem = 'D'", false, {"DBEdit1", "DBEdit14", "DBEdit13", "DBEdit4"},
         {"RG_Origem", "DBEdit15", "DBDateEdit1", "DBDateEdit2", "DBEdit7", "DBEdit2"}},
        {"previsão vistada", "situacao_aprovacao = 'V', origem = 'P'", false, {"RG_Origem", "DBEdit15", "DBEdit7"}, {}},
        // Company 2, whose collecting company is fixed for the demo users.
        {"notas de entrada", "situacao_aprovacao = 'N', origem = 'M'", false, {"DBEdit1"},
         {"DBEdit20", "DBEdit2", "DBEdit13"}},
        {"adiantamento", "situacao_aprovacao = 'N', origem = 'A'", false, {"DBEdit7"}, {"RG_Origem", "DBEdit2"}},
        {"folha de pagamento", "situacao_aprovacao = 'N', origem = 'L'", false, {"edmObservacaoPagEletronico"},
         {"DBEdit1", "DBEdit7", "DBEdit8", "edmObservacao", "RG_Origem", "DBDateEdit3"}},
        {"tributação de entrada", "situacao_aprovacao = 'N', origem = 'D', sequencial_tributacao_entrada = 1", false,
         {"edmObservacao", "edmObservacaoPagEletronico", "TabSheet5"}, {"DBEdit1", "DBEdit7", "DBEdit8", "RG_Origem"}},
    };
    // All cases write to the single title 91001, which later tests expect to be pending and to
    // come from purchase invoices.
    const auto restaura = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET situacao_aprovacao = 'N', origem = 'M', "
                             "sequencial_tributacao_entrada = NULL WHERE sequencial_titulo_pagar = 91001"));
    });
    // Run twice in opposite orders on the same window: nothing carries over from an opening.
    for (int volta = 0; volta < 2; ++volta) {
        for (int i = 0; i < 8; ++i) {
            const Estado& c = casos[volta == 0 ? i : 7 - i];
            SCOPED_TRACE(c.nome);
            // The tax link is cleared in a statement of its own because one case sets it and the
            // others never mention it. In the second round that case comes first, and its link
            // would lock the window for all that follow.
            admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET sequencial_tributacao_entrada = NULL "
                                 "WHERE sequencial_titulo_pagar = 91001;"
                                 "UPDATE zorve_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = 91001")
                      .arg(QString::fromUtf8(c.ajuste)));
            abreTitulo(91001);
            // Set just before opening, because the window looks at the list's visibility when it
            // is shown.
            lista->setVisible(c.listaVisivel);
            alteraTitulo([&](TF_Titulo_Pagar_Detalhe& janela) {
                for (const char* nome : c.ligados) {
                    auto* w = janela.findChild<QWidget*>(QLatin1String(nome));
                    // This ASSERT leaves the lambda, not the test. The window is then closed as
                    // usual and the next case runs.
                    ASSERT_TRUE(w) << nome;
                    EXPECT_TRUE(editavel(w)) << nome;
                }
                for (const char* nome : c.desligados) EXPECT_FALSE(editavel(janela.findChild<QWidget*>(QLatin1String(nome)))) << nome;
            });
        }
    }
}

// A forecast changed from the list may still become an expense: only "Outras Despesas" of
// the origins, and its value and dates; an expense keeps only its own origin button.
TEST_F(TituloPagarTest, PrevisaoPodeVirarDespesa) {
    const auto restaura = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET origem = 'M', situacao_aprovacao = 'N' WHERE sequencial_titulo_pagar = 91001"));
    });
    // Both origins get approval state V, so the difference found in the window comes from the
    // origin alone.
    for (const char* origem : {"P", "D"}) {
        SCOPED_TRACE(origem);
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET origem = '%1', situacao_aprovacao = 'V' WHERE sequencial_titulo_pagar = 91001")
                  .arg(QLatin1String(origem)));
        abreTitulo(91001);
        alteraTitulo([&](TF_Titulo_Pagar_Detalhe& janela) {
            const QList<QAbstractButton*> botoes = janela.RG_Origem->findChildren<QAbstractButton*>();
            // `isEnabledTo` ignores whether the group itself is disabled. That is needed for the
            // expense, whose whole group is off: `isEnabled` would answer false for button 3 too
            // and hide which button was left available.
            for (int i = 0; i < 7; ++i) EXPECT_EQ(botoes.at(i)->isEnabledTo(janela.RG_Origem), i == 3) << i;
            const bool previsao = QLatin1String(origem) == QLatin1String("P");
            // For the expense the open button is of no use to the user, because the group around
            // it is closed. For the forecast the group is open, so that one choice can be made.
            EXPECT_EQ(janela.RG_Origem->isEnabled(), previsao);
            EXPECT_EQ(janela.DBEdit7->isEnabled(), previsao);
            EXPECT_EQ(janela.DBDateEdit3->isEnabled(), previsao);
        });
    }
}

TEST_F(TituloPagarTest, ContratoSemNovoETituloNovoComecaEmOutrasDespesas) {
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET origem = 'T' WHERE sequencial_titulo_pagar = 91001"));
    abreTitulo(91001);
    // Hidden so that the title opens as it does from another window and not as a change made from
    // the list.
    lista->hide();
    alteraTitulo([](TF_Titulo_Pagar_Detalhe& janela) {
        EXPECT_FALSE(janela.B_Novo->isVisible());
        EXPECT_FALSE(janela.Novo1->isVisible());
        // Hiding a menu action would not be enough if its key still worked, so the shortcut must
        // be gone as well.
        EXPECT_TRUE(janela.Novo1->shortcut().isEmpty());
        EXPECT_TRUE(janela.DBEdit18->isVisible());
    });
    // Put back before the second half, which opens a new title and does not depend on 91001.
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET origem = 'M' WHERE sequencial_titulo_pagar = 91001"));

    bool rodou = false;
    ModalDriver motorista([&](QWidget*) {
        TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
        rodou = true;
        EXPECT_TRUE(janela.B_Novo->isVisible());
        // A new title starts as "Outras Despesas", code D, without the user choosing it.
        EXPECT_EQ(janela.MainTable->fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("D"));
        EXPECT_TRUE(janela.DBEdit20->isEnabled());
        // The group is open but the advance button in it is not. A manual title may take another
        // origin, though not that one, as advances come through their own path.
        EXPECT_TRUE(janela.RG_Origem->isEnabled());
        EXPECT_FALSE(janela.RG_Origem->findChildren<QAbstractButton*>().at(2)->isEnabled());  // Adiantamento
        ScriptedDialogs dialogos;
        // The defaults already count as changes, so leaving a new title that nobody has typed in
        // asks the question. Answering No throws the title away.
        dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        janela.B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(rodou);
}

TEST_F(TituloPagarTest, FecharComSimNaoCancelarEPrazoMinimo) {
    abreTitulo(91001);
    lista->hide();
    // Reads the stored note through the admin connection, so it shows what was committed and not
    // what the window holds. The `coalesce` makes a null note comparable as text.
    const auto observacao = [] {
        return adminValor(QStringLiteral("SELECT coalesce(observacao, '') FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91001"));
    };
    const QString antes = observacao();
    TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
    ModalDriver motorista([&](QWidget*) {
        ScriptedDialogs dialogos;
        janela.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("primeira"));
        // The answer is queued before the click, because the question runs inside it and would
        // otherwise find no script.
        dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::Cancel);
        janela.B_Sair->click();
        // Cancel means "stay": the window remains open with the text still pending, and so the
        // second click asks the same question again.
        EXPECT_TRUE(janela.isVisible());
        dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        janela.B_Sair->click();
        EXPECT_FALSE(janela.isVisible());
    });
    lista->B_Altera->click();
    // `nao_gravou` tells the caller that the window was left without saving. The stored note must
    // then be the one from before.
    EXPECT_TRUE(janela.nao_gravou);
    EXPECT_EQ(observacao(), antes);

    // A driver serves one opening. The second opening of the window needs its own, created before
    // the click.
    ModalDriver grava([&](QWidget*) {
        ScriptedDialogs dialogos;
        janela.MainTable->fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("gravada ao fechar"));
        // Yes saves and closes in the same step, with no further click.
        dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::Yes);
        janela.B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_EQ(observacao(), QStringLiteral("gravada ao fechar"));

    // A stored term of 30 days under a minimum of 40 keeps the window open.
    admin(QStringLiteral("UPDATE zorve_fin.parametros SET dias_minimo_vencimento = 40"));
    // Here nothing is typed, so no save question comes. The minimum term is checked on leaving
    // even if the title was not changed.
    ModalDriver prazo([&](QWidget*) {
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Information, QStringLiteral("O prazo de vencimento deve ser maior que 40 dias!"));
        janela.B_Sair->click();
        EXPECT_TRUE(janela.isVisible());
        // The window also goes to the page holding the due date, so that the user sees what has to
        // be corrected.
        EXPECT_EQ(janela.PageControl1->currentWidget(), janela.TabSheet1);
        // The minimum is lowered by another connection while the window is open. The next click
        // closes it, which shows that the setting is read at each attempt to leave.
        admin(QStringLiteral("UPDATE zorve_fin.parametros SET dias_minimo_vencimento = 0"));
        janela.B_Sair->click();
        EXPECT_FALSE(janela.isVisible());
    });
    lista->B_Altera->click();
    EXPECT_TRUE(prazo.ran());
}

TEST_F(TituloPagarTest, OrigemSemNotasSoDesvinculaAoGravar) {
    // The link to the invoice exists twice, as a number in the title and as a row in the invoice's
    // due dates. Saving has to undo both.
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET sequencial_nota_entrada = 777, origem = 'M' WHERE sequencial_titulo_pagar = 91001;"
                         "INSERT INTO zorve_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES (777, 91001)"));
    const auto limpa = qScopeGuard([] {
        admin(QStringLiteral("DELETE FROM zorve_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 91001;"
                             "UPDATE zorve_fin.titulo_pagar SET sequencial_nota_entrada = NULL, origem = 'M' "
                             "WHERE sequencial_titulo_pagar = 91001"));
    });
    // Shows both sides of the link as one text, number and row count. `777/1` is linked. `concat`
    // skips nulls, so an unlinked title gives `/0`.
    const auto vinculo = [] {
        return adminValor(QStringLiteral("SELECT concat(t.sequencial_nota_entrada, '/', (SELECT count(*) FROM zorve_mat.vencimentos_nota v "
                                         "WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)) "
                                         "FROM zorve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = 91001"));
    };
    const QString pergunta = QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?");
    abreTitulo(91001);
    lista->hide();
    TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
    // No comes first because it leaves the links in place for the second round. After Yes there
    // would be nothing left to ask about.
    for (Button salva : {Button::No, Button::Yes}) {
        ModalDriver motorista([&](QWidget*) {
            ScriptedDialogs dialogos;
            QAbstractButton* despesas = janela.RG_Origem->findChildren<QAbstractButton*>().at(3);
            // Refused first: the origin goes back.
            dialogos.expect(Kind::Confirmation, pergunta, Button::No);
            despesas->click();
            // A refused question must undo the change in the record too, not just the mark on the
            // button.
            EXPECT_EQ(janela.MainTable->fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("M"));
            dialogos.expect(Kind::Confirmation, pergunta, Button::Yes);
            despesas->click();
            EXPECT_EQ(janela.MainTable->fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("D"));
            // Agreeing changes the origin in the window, while the stored links stay. They go with
            // the save, so a user who then leaves without saving loses nothing.
            EXPECT_EQ(vinculo(), QStringLiteral("777/1"));
            dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), salva);
            janela.B_Sair->click();
        });
        lista->B_Altera->click();
        // This is the point of both rounds: the same confirmation with a different last answer
        // leaves `777/1` or `/0`.
        EXPECT_EQ(vinculo(), salva == Button::Yes ? QStringLiteral("/0") : QStringLiteral("777/1"));
        // Read again from the database, for the next round or for checking the stored origin.
        abreTitulo(91001);
        if (salva == Button::No) continue;
        EXPECT_EQ(lista->Q_TituloPagar.fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("D"));
    }
}

TEST_F(TituloPagarTest, ObservacaoLongaSobreviveAoGravarERecarregaNaoEscreve) {
    abreTitulo(91002);
    lista->hide();
    // "Início" has six characters and replaces six, so the text stays at 1000 characters. Its
    // accented letter takes two bytes in UTF-8, so a limit counted in bytes would show up here.
    const QString longa = QString(1000, u'x').replace(0, 6, QStringLiteral("Início"));
    db::Query& q = lista->Q_TituloPagar;
    TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
    q.edit();
    // The query is put in edit and saved by calling `Gravar` directly, without opening the window.
    q.fieldByName(QStringLiteral("OBSERVACAO")).setAsString(longa);
    janela.Gravar(q);
    // Saving puts the record back in edit, so the user can go on typing without another click.
    EXPECT_EQ(q.state(), db::Dataset::State::Edit);
    EXPECT_EQ(adminValor(QStringLiteral("SELECT length(observacao) FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91002")),
              QStringLiteral("1000"));
    // Leaves that edit before the query is opened again. The text compared afterwards thus comes
    // from the database.
    q.cancel();
    abreTitulo(91002);
    EXPECT_EQ(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), longa);

    // Another desk changes the stored title; reloading shows it, with nothing pending and
    // nothing written.
    q.edit();
    // Typed and not saved. The reload has to drop it, since it replaces the record by the stored
    // one.
    q.fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).setAsString(QStringLiteral("DIGITADO"));
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET valor_juros = 12.34 WHERE sequencial_titulo_pagar = 91002"));
    // The reload works on the window's `MainTable`, which is normally set when the window is
    // opened and has to be set by hand here.
    janela.MainTable = &q;
    janela.RecarregaTitulo();
    EXPECT_DOUBLE_EQ(q.fieldByName(QStringLiteral("VALOR_JUROS")).asFloat(), 12.34);
    EXPECT_NE(q.fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).asString(), QStringLiteral("DIGITADO"));
    // If the reload had left the differences marked as updates, the next save would write values
    // nobody typed.
    EXPECT_FALSE(q.updatesPending());
    EXPECT_FALSE(janela.DBEdit7->isEnabled());
    // The typed text never reached the database: the stored number is still the one it had.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT numero_titulo_banco FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91002")),
              QStringLiteral("."));
    q.cancel();
}

// What surrounds the title decides controls at show: its payments lock the currency; with the
// billing system's calculation the due date, integration and approval decide the collecting
// company; a user's fixed collecting company locks it; a stored title's issue date stays.
TEST_F(TituloPagarTest, AberturaPorPagamentosFaturamentoECobranca) {
    struct Caso {
        const char* nome;
        // Written into the statement as it stands, so the texts bring their own SQL quotes and
        // `NULL` has none.
        const char* calculo;  // config_zorve.calculo_faturamento
        const char* ajuste;   // applied to title 91001
        // Adds a payment of 10, which is enough for the title to count as partly paid.
        bool pago;
        // As in the table of states: object names that must be open or closed. An empty list means
        // that side is not checked.
        std::vector<const char*> ligados, desligados;
    } casos[] = {
        {"sem pagamento", "NULL", "origem = 'D'", false, {"DBEdit4"}, {"DBDateEdit1"}},
        {"pago", "NULL", "origem = 'D'", true, {"DBEdit7"}, {"DBEdit4", "DBDateEdit1"}},
        {"vistado", "NULL", "origem = 'D', situacao_aprovacao = 'V', data_vencimento_original = current_date + 1", false,
         {"DBEdit13"}, {"DBEdit2"}},
        {"método C, vence em 30 dias", "'METODO_C'",
         "origem = 'D', situacao_aprovacao = 'V', data_vencimento_original = current_date + 30", false, {"DBEdit13"}, {"DBEdit2"}},
        {"método C, vence amanhã", "'METODO_C'",
         "origem = 'D', situacao_aprovacao = 'V', data_vencimento_original = current_date + 1", false, {}, {"DBEdit13"}},
        {"método C, vence amanhã, pendente", "'METODO_C'",
         "origem = 'D', situacao_aprovacao = 'N', data_vencimento_original = current_date + 1", false, {"DBEdit13"}, {}},
        {"método C, integrado", "'METODO_C'",
         "origem = 'D', situacao_aprovacao = 'V', data_vencimento_original = current_date, numero_recno_dataflex = 5", false,
         {"DBEdit13", "DBEdit2"}, {}},
        {"cobrança fixa do usuário na empresa 2", "NULL", "origem = 'M'", false, {}, {"DBEdit13"}},
        {"cobrança livre na empresa 1", "NULL", "origem = 'M', codigo_empresa = 1, codigo_empresa_local = 1", false, {"DBEdit13"}, {}},
    };
    // One text brings back everything the cases touch: the calculation method, the payments, the
    // company and the dates. It serves both between cases and at the end.
    const QString volta = QStringLiteral(
        "UPDATE zorve.config_zorve SET calculo_faturamento = NULL;"
        "DELETE FROM zorve_fin.pagamento_titulo WHERE sequencial_titulo_pagar = 91001;"
        "UPDATE zorve_fin.titulo_pagar SET origem = 'M', situacao_aprovacao = 'N', codigo_empresa = 2, codigo_empresa_local = 2,"
        " numero_recno_dataflex = NULL, data_vencimento_original = data_vencimento WHERE sequencial_titulo_pagar = 91001");
    const auto restaura = qScopeGuard([&] { admin(volta); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Run before each case and not just at the end, because each case names just the columns
        // it changes and counts on the rest having their usual values.
        admin(volta);
        admin(QStringLiteral("UPDATE zorve.config_zorve SET calculo_faturamento = %1;"
                             "UPDATE zorve_fin.titulo_pagar SET %2 WHERE sequencial_titulo_pagar = 91001")
                  .arg(QLatin1String(c.calculo), QString::fromUtf8(c.ajuste)));
        if (c.pago)
            admin(QStringLiteral("INSERT INTO zorve_fin.pagamento_titulo (sequencial_titulo_pagar, data_pagamento, valor_pago) "
                                 "VALUES (91001, current_date, 10)"));
        // The configuration was changed from outside, so what the session remembers of it is
        // dropped before the window asks for it.
        DataModule_Library->EsqueceSessao();
        abreTitulo(91001);
        lista->hide();
        alteraTitulo([&](TF_Titulo_Pagar_Detalhe& janela) {
            for (const char* nome : c.ligados) EXPECT_TRUE(editavel(janela.findChild<QWidget*>(QLatin1String(nome)))) << nome;
            for (const char* nome : c.desligados) EXPECT_FALSE(editavel(janela.findChild<QWidget*>(QLatin1String(nome)))) << nome;
        });
    }
}

// The side tabs shown only with rows stay hidden on a settled title without cancelled electronic
// payments or advances, and its payment history can be printed; a title in no conversion reads
// none. The
// distribution tab names its budget column, and shows the apportionment table, by the chart
// of accounts; a new manual title may take its issue date.
TEST_F(TituloPagarTest, AbasSemLinhasPlanoDeContasEDataDeEmissao) {
    const auto restaura = qScopeGuard([] { admin(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = 0")); });
    // Runs with the unified chart on and then off. The window is the same object, so the second
    // turn also shows that the panel and the column title go back.
    for (int unificado : {1, 0}) {
        SCOPED_TRACE(unificado);
        admin(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = %1").arg(unificado));
        DataModule_Library->EsqueceSessao();
        // A settled title with a payment and nothing else attached: its history can be printed,
        // while the side tabs have no rows to show.
        abreTitulo(91036);  // settled, with a payment
        lista->hide();
        alteraTitulo([&](TF_Titulo_Pagar_Detalhe& janela) {
            // The check goes through the tab bar, because a page that is not selected is not
            // visible either way.
            for (QWidget* aba : {janela.TabSheet7, janela.tabTitulosAdiantamento})
                EXPECT_FALSE(janela.PageControl1->isTabVisible(janela.PageControl1->indexOf(aba))) << aba->objectName().toStdString();
            EXPECT_TRUE(janela.b_imprimir->isEnabled());
            // In no conversion: the tab goes away and its grids are not read.
            EXPECT_FALSE(janela.PageControl1->isTabVisible(janela.PageControl1->indexOf(janela.tbs_Conversao)));
            // Hiding the tab is half of the rule. Its query must also stay closed, so opening an
            // ordinary title does not pay for a read nobody will see.
            EXPECT_FALSE(janela.Q_ConversaoDestino.active());
            // `isHidden` tells whether the panel was hidden on purpose. `isVisible` would be false
            // for any panel on a page that is not in front.
            EXPECT_EQ(!janela.Panel12->isHidden(), unificado == 1);
            EXPECT_EQ(janela.DBGrid2->column(2).title(), unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
        });
    }
    ModalDriver novo([&](QWidget*) {
        TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
        // The issue date is closed for stored titles and open for this new one.
        EXPECT_TRUE(janela.DBDateEdit1->isEnabled());
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        janela.B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_TRUE(novo.ran());
}

// A species that requires the value spread over cost lines keeps the window open, on closing
// and on "Novo", until the stored lines add up to the value.
TEST_F(TituloPagarTest, RateioObrigatorioSeguraAJanela) {
    // The requirement belongs to the species, so the species of 91001 is looked up instead of
    // being assumed.
    const QString especie = adminValor(QStringLiteral("SELECT sequencial_especie_titulo FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91001"));
    const auto restaura = qScopeGuard([&] {
        admin(QStringLiteral("UPDATE zorve_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 0;"
                             "DELETE FROM zorve_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 91001"));
    });
    // A single line of 100 is stored, which falls short of the title's value. Both attempts below
    // must therefore be refused.
    admin(QStringLiteral("UPDATE zorve_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE sequencial_especie_titulo = %1;"
                         "INSERT INTO zorve_fin.custo_titulo_pagar (sequencial_titulo_pagar, valor) VALUES (91001, 100)")
              .arg(especie));
    const QString valor = adminValor(QStringLiteral("SELECT to_char(valor, 'FM999G999G990D00') FROM zorve_fin.titulo_pagar "
                                                    "WHERE sequencial_titulo_pagar = 91001"))
                              .replace(u',', u'#').replace(u'.', u',').replace(u'#', u'.');
    // The message quotes both amounts. The title's value is rewritten with a comma for decimals,
    // by the same swap through `#` that the listing test does in SQL.
    const QString mensagem = QStringLiteral("O total do rateio custo ( 100,00 ) não confere com o \nvalor do título ( %1 ) !").arg(valor);
    abreTitulo(91001);
    lista->hide();
    TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
    ModalDriver motorista([&](QWidget*) {
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Error, mensagem);
        janela.B_Novo->click();
        // "Novo" would move to another record. Still being in edit shows that the check ran before
        // the current title was left.
        EXPECT_EQ(janela.MainTable->state(), db::Dataset::State::Edit);
        dialogos.expect(Kind::Error, mensagem);
        janela.B_Sair->click();
        EXPECT_TRUE(janela.isVisible());
        // The stored line is corrected by another connection while the window stays open. The
        // window then closes, so the total comes from the database at that moment and not from
        // what was loaded at opening.
        admin(QStringLiteral("UPDATE zorve_fin.custo_titulo_pagar SET valor = (SELECT valor FROM zorve_fin.titulo_pagar "
                             "WHERE sequencial_titulo_pagar = 91001) WHERE sequencial_titulo_pagar = 91001"));
        janela.B_Sair->click();
        EXPECT_FALSE(janela.isVisible());
    });
    lista->B_Altera->click();
    EXPECT_TRUE(motorista.ran());
}

// The origin a refused change goes back to is the one the group had when the focus entered
// it; leaving the group on a contract title goes on to the contract number.
TEST_F(TituloPagarTest, OrigemVoltaAoValorDaEntradaESaiParaOContrato) {
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET sequencial_nota_entrada = 777, origem = 'M' WHERE sequencial_titulo_pagar = 91001"));
    const auto limpa = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET sequencial_nota_entrada = NULL, origem = 'M' "
                             "WHERE sequencial_titulo_pagar = 91001"));
    });
    const QString pergunta = QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?");
    abreTitulo(91001);
    lista->hide();
    TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
    ModalDriver motorista([&](QWidget*) {
        ScriptedDialogs dialogos;
        // The buttons are used by position: 0 purchase invoices, 1 contracts, 3 other expenses.
        // The order of the group's children is therefore part of what this test relies on.
        const QList<QAbstractButton*> botoes = janela.RG_Origem->findChildren<QAbstractButton*>();
        // The focus is first put outside the group, so that going to a button is a real entry and
        // the group takes note of its value.
        janela.DBEdit1->setFocus();
        botoes.at(0)->setFocus();  // enters on "Notas de Entradas"
        dialogos.expect(Kind::Confirmation, pergunta, Button::Yes);
        // The first change is accepted, so the record no longer holds M. This is what separates
        // "the value on entry" from "the value before the last click".
        botoes.at(4)->click();
        dialogos.expect(Kind::Confirmation, pergunta, Button::No);
        botoes.at(3)->click();
        // Going back just one step would leave the origin of button 4. The expected M is the
        // origin the group had when the focus came in.
        EXPECT_EQ(janela.MainTable->fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("M"));

        botoes.at(1)->click();  // "Contratos"
        // `click()` does not move the focus. It has to be inside the group for the next line to
        // count as leaving it.
        botoes.at(1)->setFocus();
        janela.DBEdit1->setFocus();
        // The focus was sent to `DBEdit1` but ends in `DBEdit18`, because leaving the group on a
        // contract title redirects it to the contract number.
        EXPECT_EQ(QApplication::focusWidget(), janela.DBEdit18);
        dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        janela.B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(motorista.ran());
}

TEST_F(TituloPagarTest, GravaRecusaNumeroVazio) {
    abreTitulo(91001);
    lista->hide();
    TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
    ModalDriver motorista([&](QWidget*) {
        ScriptedDialogs dialogos;
        // Cleared through the field and not by typing, so the edit's exit rule does not run and
        // the refusal has to come from the save itself.
        janela.MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).clear();
        dialogos.expect(Kind::Error, QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"));
        janela.B_Grava->click();
        EXPECT_TRUE(janela.isVisible());
        // The refused save keeps the change pending, so leaving still asks. No drops the emptied
        // number.
        dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        janela.B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(motorista.ran());
    // The stored number must still be there, which shows that the refused save wrote nothing.
    EXPECT_FALSE(adminValor(QStringLiteral("SELECT numero_titulo FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91001")).isEmpty());
}

TEST_F(TituloPagarTest, PermissaoDaDistribuicao) {
    TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
    abreTitulo(91008);  // approved, origin M
    // The window is never shown in this test. The permission check reads the title from
    // `MainTable`, so it is pointed at the list's query by hand.
    janela.MainTable = &lista->Q_TituloPagar;
    // The filter ignores case and spaces around the username. It is added after `arg` has done its
    // work on it, so all the updates below hit the same employee.
    const QString onde = QStringLiteral(" WHERE upper(trim(username)) = '%1'").arg(usuario());
    const auto restaura = qScopeGuard([&] {
        admin(QStringLiteral("UPDATE zorve_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1") + onde);
    });
    admin(QStringLiteral("UPDATE zorve_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1") + onde);
    // With both permissions the check returns 1 and shows nothing.
    EXPECT_EQ(janela.VerificaPermissaoDistribuicao(0), 1);
    admin(QStringLiteral("UPDATE zorve_rh.funcionario SET alterar_distribuicao = 0") + onde);
    {
        // The block ends this script before the next one is created, so each message is matched
        // against its own expectation.
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Information, QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira "
                                                          "de Títulos Aprovados ou Vistados !"));
        // Argument 1 asks for a change and is refused here because the title is approved and the
        // employee lacks that right. The refusal is an `Abort`, which stops the caller without a
        // second message.
        EXPECT_THROW(janela.VerificaPermissaoDistribuicao(1), Abort);
    }
    admin(QStringLiteral("UPDATE zorve_rh.funcionario SET permite_excluir_distrib_fin = 0") + onde);
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Information, QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !"));
    // Argument 2 asks for a deletion, which has a permission and a message of its own.
    EXPECT_THROW(janela.VerificaPermissaoDistribuicao(2), Abort);
}

// The list face and every tab of the record window on demo titles, as pictures, when
// ZORVE_SCREENSHOTS names a folder (in the language ZORVE_SCREENSHOTS_LANGUAGE numbers);
// the list and the tabs are drawn either way.
TEST_F(TituloPagarTest, TelasDaListaEDasAbas) {
    const QString pasta = qEnvironmentVariable("ZORVE_SCREENSHOTS");
    // An unset variable reads as 0 and leaves the language alone.
    if (const int idioma = qEnvironmentVariableIntValue("ZORVE_SCREENSHOTS_LANGUAGE")) {
        // The list is destroyed before the language changes and created again after it, so that
        // its texts are built in the new language from the start.
        lista.reset();
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(idioma);
        lista = std::make_unique<TF_Titulo_Pagar>();
        lista->show();
    }
    lista->CheckBox2->setChecked(true);
    lista->CheckBox3->setChecked(true);
    lista->B_Pesquisa->click();
    const QPixmap tela = lista->grab();
    EXPECT_FALSE(tela.isNull());
    // Saving depends on the folder, but the drawing above does not. Errors while painting are
    // therefore found in ordinary runs as well.
    if (!pasta.isEmpty()) tela.save(pasta + QStringLiteral("/lista.png"));
    abreTitulo(91009);  // pending, from purchase invoices
    lista->hide();
    alteraTitulo([&](TF_Titulo_Pagar_Detalhe& janela) {
        for (int i = 0; i < janela.PageControl1->count(); ++i) {
            // Tabs hidden for this title are left out, as the user could not reach them.
            if (!janela.PageControl1->isTabVisible(i)) continue;
            janela.PageControl1->setCurrentIndex(i);
            const QPixmap aba = janela.grab();
            EXPECT_FALSE(aba.isNull());
            // The index is padded to two digits, so page 3 is saved as `detalhe_03.png` and the
            // files sort in tab order.
            if (!pasta.isEmpty()) aba.save(QStringLiteral("%1/detalhe_%2.png").arg(pasta).arg(i, 2, 10, QLatin1Char('0')));
        }
    });
}


// ---- defaults and checks of a title -----------------------------------------------------------

class TituloPagarRegrasTest : public TituloPagarTest {
protected:
    // Prepares the record window's rules to be called without showing the window: the session's
    // company is chosen, a usable supplier is found and the window is tied to the list's query.
    void SetUp() override {
        TituloPagarTest::SetUp();
        DataModule_Library->SetEmpresa(1);
        // The lowest supplier whose entity is active, so that a title built with it passes the
        // supplier checks.
        fornecedor = adminValor(QStringLiteral("SELECT min(f.codigo_fornecedor) FROM zorve_mat.fornecedor f "
                                               "JOIN zorve_ven.entidade e ON e.id_entidade = f.id_entidade WHERE e.ativa = 1"));
        // Hidden because the rules look at whether the list is on screen. These tests follow the
        // path of a title opened elsewhere.
        lista->hide();
        // Opening the window would normally do this. Here `Grava` and the exit rules are called
        // directly and need their record beforehand.
        lista->Detalhe->MainTable = &lista->Q_TituloPagar;
    }

    // A shortcut to a field of the title being edited. It reads the record in memory, which may
    // differ from the stored row until `Grava` has run.
    db::Field& campo(const char* nome) { return lista->Q_TituloPagar.fieldByName(QLatin1String(nome)); }

    // A new title as the record window starts it, filled so that it passes every check.
    void novoTitulo() {
        // Reopening by key gives a small result to insert into, and drops what an earlier title
        // left in the query. The insert then brings the defaults, such as the origin, the species
        // and the companies.
        db::Query& q = lista->Q_TituloPagar;
        q.close();
        q.paramByName(QStringLiteral("CHAVE")).setAsFloat(1);
        q.open();
        q.insert();
        campo("NUMERO_TITULO").setAsString(QStringLiteral("NF-1"));
        campo("CODIGO_FORNECEDOR").setAsString(fornecedor);
        // The name is set by hand because the supplier edit's exit rule, which would fill it, does
        // not run here. A title without the name is refused as having no valid supplier.
        campo("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("FORNECEDOR"));
        const QDateTime hoje = QDateTime(QDate::currentDate(), QTime(0, 0));
        // Ten days ahead on both due dates: not overdue, and within the terms the tests allow.
        campo("DATA_VENCIMENTO").setAsDateTime(hoje.addDays(10));
        campo("DATA_VENCIMENTO_ORIGINAL").setAsDateTime(hoje.addDays(10));
        campo("VALOR").setAsDecimal(Decimal::parse("150.00"));
    }

    // Counts stored rows by the key in the record. The key is already there before the save, so
    // the answer is 0 for a refused title and 1 for a stored one.
    QString gravados() {
        return adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                              .arg(campo("SEQUENCIAL_TITULO_PAGAR").asString()));
    }

    // Kept as text, since it goes both into SQL and into fields set as strings.
    QString fornecedor;
};

TEST_F(TituloPagarRegrasTest, TituloNovoTomaOsPadroesEOLocalDaEmpresaDaSessao) {
    const QString atual = EmpresaAtual().toString();
    const QString outra = adminValor(QStringLiteral("SELECT min(codigo_empresa) FROM zorve_fis.empresa WHERE codigo_empresa <> %1").arg(atual));
    const auto restaura = qScopeGuard([] { admin(QStringLiteral("UPDATE zorve_fin.parametros SET codigo_empresa_local_tit_pagar = NULL")); });
    // Each company's collecting company is the other one: the session's company decides.
    admin(QStringLiteral("UPDATE zorve_fin.parametros SET codigo_empresa_local_tit_pagar = %1 WHERE codigo_empresa = %2").arg(outra, atual));
    // The two settings are crossed on purpose. Take session company 1 and title company 2: company
    // 1 points to 2 and company 2 points to 1. Following the session gives collecting company 2,
    // while following the title would give 1.
    admin(QStringLiteral("UPDATE zorve_fin.parametros SET codigo_empresa_local_tit_pagar = %1 WHERE codigo_empresa = %2").arg(atual, outra));
    lista->show();
    // The company chosen in the list becomes the new title's company. The session's own company
    // stays as it was.
    lista->Combo_Empresa->setCurrentIndex(lista->Combo_Empresa->findData(outra.toDouble()));
    lista->hide();
    novoTitulo();
    EXPECT_EQ(campo("CODIGO_EMPRESA").asString(), outra);
    // Equal to the title's company here just because the session's setting names it. See the
    // crossed settings above.
    EXPECT_EQ(campo("CODIGO_EMPRESA_LOCAL").asString(), outra);
    EXPECT_FALSE(campo("RAZAO_SOCIAL_LOCAL").isNull());
    EXPECT_EQ(campo("ORIGEM").asString(), QStringLiteral("D"));
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").asString(), QStringLiteral("00"));
    EXPECT_EQ(campo("USUARIO_CRIACAO").asString(), usuario());
    EXPECT_EQ(campo("TIPO_DESCONTO").asString(), QStringLiteral("P"));
    EXPECT_EQ(campo("DESC_TIPO_DESCONTO").asString(), QStringLiteral("%"));
    EXPECT_EQ(campo("DESCONTO").asDecimal(), Decimal::fromInt(0));
    // The issue date is the server's day at midnight, without a time, so comparisons by day are
    // exact.
    EXPECT_EQ(campo("DATA_EMISSAO").asDateTime(), QDateTime(DataServidor().date(), QTime(0, 0)));
    // The user's "DUP", else "TIT", else the first species granted.
    EXPECT_EQ(campo("CODIGO_ESPECIE").asString(),
              adminValor(QStringLiteral("SELECT e.codigo_especie FROM zorve_fin.especie_titulo_usuario eu"
                                        "  JOIN zorve_fin.especie_titulo e ON e.sequencial_especie_titulo = eu.id_especie_titulo"
                                        " WHERE eu.usuario = '%1' ORDER BY CASE e.codigo_especie WHEN 'DUP' THEN 1"
                                        " WHEN 'TIT' THEN 2 ELSE 3 END, e.sequencial_especie_titulo LIMIT 1")
                             .arg(usuario())));
    // The currency follows the title's company and not the session's.
    EXPECT_EQ(campo("CODIGO_INDICE").asString(),
              adminValor(QStringLiteral("SELECT codigo_indice FROM zorve_fis.empresa WHERE codigo_empresa = %1").arg(outra)));
    // The defaults together with the few fields filled by `novoTitulo` must be enough for a save.
    lista->Detalhe->Grava();
    EXPECT_EQ(gravados(), QStringLiteral("1"));
}

// Each refused check shows its own message, keeps the title as typed and writes nothing.
TEST_F(TituloPagarRegrasTest, CadaVerificacaoRecusaComSuaMensagemENaoGrava) {
    const QString atual = EmpresaAtual().toString();
    const QString outra = adminValor(QStringLiteral("SELECT min(codigo_empresa) FROM zorve_fis.empresa WHERE codigo_empresa <> %1").arg(atual));
    const QString outroFornecedor = adminValor(QStringLiteral("SELECT max(codigo_fornecedor) FROM zorve_mat.fornecedor"));
    const QString entidade = adminValor(QStringLiteral("SELECT id_entidade FROM zorve_mat.fornecedor WHERE codigo_fornecedor = %1").arg(fornecedor));
    // Builds what the cases need to go wrong: enrolment 501 on a course of the other company,
    // contract 801 of another supplier, and contract 802 with no supplier but of a sales type. `ON
    // CONFLICT DO NOTHING` lets the test run again on the same database.
    admin(QStringLiteral("INSERT INTO zorve_acad.curso VALUES (1, 'AGRONOMIA', %1) ON CONFLICT DO NOTHING;"
                         "INSERT INTO zorve_acad.serie VALUES (1, 1, '1º ANO') ON CONFLICT DO NOTHING;"
                         "INSERT INTO zorve_acad.matricula VALUES (501, 1, NULL) ON CONFLICT DO NOTHING;"
                         "INSERT INTO zorve_fin.tipo_contrato VALUES (1, 'FO', 'FORNECIMENTO'), (9, 'VE', 'VENDA') ON CONFLICT DO NOTHING;"
                         "INSERT INTO zorve_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES "
                         "(801, 1, %2), (802, 9, NULL) ON CONFLICT DO NOTHING")
              .arg(outra, outroFornecedor));
    // The table and its filter in one text, so the two company cases can delete exactly the same
    // permission row.
    const QString usuarioEmpresa = QStringLiteral("zorve.usuario_empresa WHERE usuario = '%1' AND codigo_empresa = %2").arg(usuario(), outra);
    struct Caso {
        const char* nome;
        // Spoils one thing in a title that would otherwise pass, so the message can come from that
        // one check.
        std::function<void()> prepara;
        Kind kind;
        QString mensagem;
        // SQL that undoes what `prepara` changed in the database. It stays empty for cases that
        // touch just the record, which the cancel at the end discards.
        QString desfaz;
    } casos[] = {
        {"sem fornecedor", [&] { campo("RAZAO_SOCIAL_FORNECEDOR").clear(); }, Kind::Error, QStringLiteral("Fornecedor inexistente ou inativo!"), {}},
        {"espécie desconhecida", [&] { campo("CODIGO_ESPECIE").setAsString(QStringLiteral("XX")); }, Kind::Error,
         QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), {}},
        {"matrícula não numérica",
         [&] {
             // The enrolment has the letter O in place of a zero. It has to be refused with the
             // same message as an enrolment of another company, and not fail in the database as a
             // bad number.
             campo("ORIGEM").setAsString(QStringLiteral("C"));
             campo("DOCUMENTO").setAsString(QStringLiteral("5O1"));
         },
         Kind::Error, QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"), {}},
        {"matrícula de outra empresa",
         [&] {
             campo("ORIGEM").setAsString(QStringLiteral("C"));
             // This enrolment does exist, but its course belongs to the other company, so the
             // refusal comes from the company and not from a missing row.
             campo("DOCUMENTO").setAsString(QStringLiteral("501"));
         },
         Kind::Error, QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"), {}},
        {"fornecedor inativo",
         [&] { admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = %1").arg(fornecedor)); },
         Kind::Error, QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"),
         QStringLiteral("UPDATE zorve_mat.fornecedor SET situacao = 'A' WHERE codigo_fornecedor = %1").arg(fornecedor)},
        {"entidade inativa", [&] { admin(QStringLiteral("UPDATE zorve_ven.entidade SET ativa = 0 WHERE id_entidade = %1").arg(entidade)); },
         Kind::Error,
         QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
         QStringLiteral("UPDATE zorve_ven.entidade SET ativa = 1 WHERE id_entidade = %1").arg(entidade)},
        {"contrato ausente", [&] { campo("ORIGEM").setAsString(QStringLiteral("T")); }, Kind::Warning,
         QStringLiteral("É necessário informar o contrato !"), {}},
        {"contrato de outro fornecedor",
         [&] {
             campo("ORIGEM").setAsString(QStringLiteral("T"));
             // The contract is valid in itself. Its supplier is the one with the highest code,
             // while the title has the lowest active one.
             campo("ID_CONTRATO").setAsInteger(801);
         },
         Kind::Warning, QStringLiteral("Este contrato não pertence a este fornecedor !"), {}},
        {"contrato de tipo alheio",
         [&] {
             campo("ORIGEM").setAsString(QStringLiteral("T"));
             // Contract 802 has no supplier, which by itself would be accepted. It is refused
             // because of its type, under the same message.
             campo("ID_CONTRATO").setAsInteger(802);
         },
         Kind::Warning, QStringLiteral("Este contrato não pertence a este fornecedor !"), {}},
        {"empresa não permitida",
         [&] {
             admin(QStringLiteral("DELETE FROM ") + usuarioEmpresa);
             campo("CODIGO_EMPRESA").setAsString(outra);
         },
         Kind::Error, QStringLiteral("Empresa não permitida para este usuário! "),
         QStringLiteral("INSERT INTO zorve.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', %2)").arg(usuario(), outra)},
        {"local não permitido",
         [&] {
             admin(QStringLiteral("DELETE FROM ") + usuarioEmpresa);
             // The title's company stays a permitted one, so that the company check passes and the
             // collecting company is the one refused.
             campo("CODIGO_EMPRESA").setAsString(atual);
             campo("CODIGO_EMPRESA_LOCAL").setAsString(outra);
         },
         Kind::Error, QStringLiteral("Local de Cobrança não permitido para este usuário! "),
         QStringLiteral("INSERT INTO zorve.usuario_empresa (usuario, codigo_empresa) VALUES ('%1', %2)").arg(usuario(), outra)},
        {"desconto sem data", [&] { campo("DESCONTO").setAsDecimal(Decimal::parse("5")); }, Kind::Error,
         QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
                        "verifique!"),
         {}},
        {"espécie não concedida",
         [&] {
             // The species is filled in as valid before its grant is taken away. The check has to
             // look at the grants at the moment of saving, since the record shows nothing wrong.
             campo("SEQUENCIAL_ESPECIE_TITULO").setAsInteger(90001);
             campo("CODIGO_ESPECIE").setAsString(QStringLiteral("DP"));
             admin(QStringLiteral("DELETE FROM zorve_fin.especie_titulo_usuario WHERE usuario = '%1' AND id_especie_titulo = 90001").arg(usuario()));
         },
         Kind::Error, QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
         QStringLiteral("INSERT INTO zorve_fin.especie_titulo_usuario VALUES ('%1', 90001)").arg(usuario())},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh title comes first because `prepara` writes into it.
        novoTitulo();
        c.prepara();
        // Created after `prepara` and released at the end of the turn, so a permission or supplier
        // changed for one case is back before the next, even if an expectation fails.
        const auto desfaz = qScopeGuard([&] {
            if (!c.desfaz.isEmpty()) admin(c.desfaz);
        });
        const QString numero = campo("NUMERO_TITULO").asString();
        ScriptedDialogs dialogos;
        dialogos.expect(c.kind, c.mensagem);
        EXPECT_THROW(lista->Detalhe->Grava(), Abort);
        // The record must stay in insert: the user corrects the field and saves again without
        // typing the title anew.
        EXPECT_TRUE(lista->Q_TituloPagar.isEditing());
        EXPECT_EQ(campo("NUMERO_TITULO").asString(), numero);
        EXPECT_EQ(gravados(), QStringLiteral("0"));
        // Ends the insert before the next title closes and reopens the query.
        lista->Q_TituloPagar.cancel();
    }
}

// The checks' reads of a title go together: saving a new one is the transaction's start, the
// reads, the insert (its savepoint with it) and the commit.
TEST_F(TituloPagarRegrasTest, GravacaoDeTituloNovoEmQuatroIdas) {
    novoTitulo();
    // Counting starts after the title was filled, so the trips spent on defaults are left out and
    // those of the save alone are measured.
    RoundTrips idas(conn);
    lista->Detalhe->Grava();
    // The report lists the trips in the failure message, which shows the read that was added or no
    // longer travels with the others.
    EXPECT_EQ(idas.count(), 4) << idas.report().toStdString();
    EXPECT_EQ(gravados(), QStringLiteral("1"));
}

TEST_F(TituloPagarRegrasTest, JanelaDaDataDeEmissaoDeUmTituloAvulso) {
    const auto restaura = qScopeGuard([] { admin(QStringLiteral("DELETE FROM zorve_fis.parametro_contabil")); });
    const QDate hoje = DataServidor().date();
    struct Caso {
        // N, the number of days back that the issue date of a manual title may go. Zero or less
        // switches the limit off.
        int parametro;
        // Negative values lie ahead: -1 puts the issue date on tomorrow.
        int diasAtras;
        bool passa;
    } casos[] = {{5, 5, true}, {5, 0, true}, {5, 6, false}, {5, -1, false}, {0, 400, true}, {-3, 400, true}};
    // With N = 5 both ends pass, today and five days ago, while six days ago and tomorrow are
    // refused. With N at 0 or -3 even 400 days ago is accepted.
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("N=%1, %2 dias atrás").arg(c.parametro).arg(c.diasAtras).toStdString());
        // The first case inserts the parameter and the later ones update it. The conflict clause
        // covers both.
        admin(QStringLiteral("INSERT INTO zorve_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', %1) "
                             "ON CONFLICT (nome) DO UPDATE SET valor_n = EXCLUDED.valor_n").arg(c.parametro));
        novoTitulo();
        EXPECT_EQ(lista->habilitarDataEmissao(lista->Q_TituloPagar), c.parametro > 0);
        campo("DATA_EMISSAO").setAsDateTime(QDateTime(hoje.addDays(-c.diasAtras), QTime(0, 0)));
        // Opened by hand so that its state after the save is known to come from the save.
        lista->Detalhe->DBDateEdit1->setEnabled(true);
        if (c.passa) {
            lista->Detalhe->Grava();
            EXPECT_EQ(gravados(), QStringLiteral("1"));
            // After saving under a positive N the date is closed, as for a stored title. Without
            // the limit it stays as it was.
            EXPECT_EQ(lista->Detalhe->DBDateEdit1->isEnabled(), c.parametro <= 0);
            continue;
        }
        ScriptedDialogs dialogos;
        // The lower bound is written with 5 because both refused cases use N = 5.
        dialogos.expect(Kind::Warning, QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre %1 e %2")
                                           .arg(hoje.addDays(-5).toString(QStringLiteral("dd/MM/yyyy")),
                                                hoje.toString(QStringLiteral("dd/MM/yyyy"))));
        EXPECT_THROW(lista->Detalhe->Grava(), Abort);
        EXPECT_EQ(gravados(), QStringLiteral("0"));
        lista->Q_TituloPagar.cancel();
    }
}

TEST_F(TituloPagarRegrasTest, AbatimentoEhASomaDasOcorrenciasEPrazoSoComCusto) {
    novoTitulo();
    // Typed by hand, and expected not to survive: the rebate is worked out on saving from the
    // title's occurrences, and there are none yet, so 0.00 is stored.
    campo("ABATIMENTO").setAsDecimal(Decimal::parse("7.00"));
    lista->Detalhe->Grava();
    const QString chave = campo("SEQUENCIAL_TITULO_PAGAR").asString();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT abatimento FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave)),
              QStringLiteral("0.00"));
    // Both types add to the rebate, but 9002 does not update the title. The expected rebate is
    // therefore 10.5 + 2 = 12.50, and the 100 is left out. The amounts are stored as text, so
    // saving also has to convert them.
    admin(QStringLiteral("INSERT INTO zorve_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento,"
                         " campo_modificacao, tipo_modificacao, atualiza_titulo)"
                         " VALUES (9001, 'ABATIMENTO', 'N', 'A', 'A', 1), (9002, 'OUTRA', 'N', 'A', 'A', 0);"
                         "INSERT INTO zorve_fin.historico_ocorrencia (sequencial_titulo_pagar, id_ocorrencia_pagar, complemento) VALUES "
                         "(%1, 9001, '10.5'), (%1, 9001, '2'), (%1, 9002, '100')").arg(chave));
    const QString local = campo("CODIGO_EMPRESA_LOCAL").asString();
    const auto restaura = qScopeGuard([&] {
        admin(QStringLiteral("UPDATE zorve_fin.parametros SET dias_vencimento_futuro_pagar = 0"));
    });
    // The limit is set for the title's collecting company, which is where the check looks for it.
    admin(QStringLiteral("UPDATE zorve_fin.parametros SET dias_vencimento_futuro_pagar = 10 WHERE codigo_empresa = %1").arg(local));
    // Eleven days without cost lines pass; with one, ten pass and eleven do not.
    const QDateTime emissao = campo("DATA_EMISSAO").asDateTime();
    lista->Q_TituloPagar.edit();
    campo("DATA_VENCIMENTO").setAsDateTime(emissao.addDays(11));
    // Eleven days exceed the limit of 10, but with no cost line the limit does not apply. This
    // save is also the one that picks up the occurrences.
    lista->Detalhe->Grava();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT abatimento FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave)),
              QStringLiteral("12.50"));
    // One cost line is enough for the limit to start counting.
    admin(QStringLiteral("INSERT INTO zorve_fin.custo_titulo_pagar (sequencial_titulo_pagar, valor) VALUES (%1, 150)").arg(chave));
    lista->Q_TituloPagar.edit();
    campo("DATA_VENCIMENTO").setAsDateTime(emissao.addDays(10));
    // Exactly ten days are accepted, so the limit itself is inside the allowed term.
    lista->Detalhe->Grava();
    lista->Q_TituloPagar.edit();
    campo("DATA_VENCIMENTO").setAsDateTime(emissao.addDays(11));
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Information, QStringLiteral("Data vencimento maior que 10 dias!"));
    EXPECT_THROW(lista->Detalhe->Grava(), Abort);
    // The refused save left the earlier term of 10 days in the database.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT CAST(data_vencimento AS date) - CAST(data_emissao AS date) FROM zorve_fin.titulo_pagar "
                                        "WHERE sequencial_titulo_pagar = %1").arg(chave)),
              QStringLiteral("10"));
}

TEST_F(TituloPagarRegrasTest, FavorecidoDeTituloAprovadoNaoMudaNemSai) {
    novoTitulo();
    lista->Detalhe->Grava();
    const QString chave = campo("SEQUENCIAL_TITULO_PAGAR").asString();
    // The supplier with the highest code becomes the payee, so putting in `fornecedor`, the lowest
    // active one, is a real change.
    const QString favorecido = adminValor(QStringLiteral("SELECT max(codigo_fornecedor) FROM zorve_mat.fornecedor"));
    lista->Q_TituloPagar.edit();
    campo("CODIGO_FAVORECIDO").setAsString(favorecido);
    // While the title is not approved the payee may be set. This also gives the later attempts
    // something to protect.
    lista->Detalhe->Grava();
    // Approved by another connection, and the window's record is not read again afterwards. The
    // refusal must come although the loaded row was read before the approval.
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = %1").arg(chave));
    // Replacing the payee and emptying it are both changes, and both have to be refused. The null
    // variant covers the second.
    for (const QVariant& novo : {QVariant(fornecedor), QVariant()}) {
        SCOPED_TRACE(novo.toString().toStdString());
        lista->Q_TituloPagar.edit();
        campo("CODIGO_FAVORECIDO").setValue(novo);
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Error, QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso "
                                                    "necessário desfaça o processo de aprovação!"));
        EXPECT_THROW(lista->Detalhe->Grava(), Abort);
        EXPECT_EQ(adminValor(QStringLiteral("SELECT codigo_favorecido FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave)),
                  favorecido);
        lista->Q_TituloPagar.cancel();
    }
}

TEST_F(TituloPagarRegrasTest, ExclusaoPorOrigemEAprovacao) {
    // The approvals are entered under a made-up user, so they can be removed without touching
    // those of the demo.
    const auto restaura = qScopeGuard([] { admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar_aprovacao WHERE usuario = 'TESTE'")); });
    struct Caso {
        const char* origem;
        // One letter for each approval row to insert, in the order written. `AV` enters an
        // approval and then a V.
        const char* aprovacoes;
        // Tells whether the deletion comes from the list itself or from another window.
        bool listaMostrada;
        QString mensagem;
    } casos[] = {
        {"A", "A", true, QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                                        "Conversão por suas respectivas Telas!")},
        {"A", "", false, {}},
        {"D", "AV", true, QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!")},
        {"D", "VR", true, QStringLiteral("Atenção! Não é permitido excluir um título já vistado!")},
        {"D", "R", true, QStringLiteral("Atenção! Não é permitido excluir um título reprovado!")},
        {"D", "", true, {}},
    };
    // The cases also fix which message wins. Origin comes before approval, so an approved advance
    // is refused for its origin. With `AV` the approval is reported and not the V, and with `VR`
    // the V and not the rejection.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + "/" + c.aprovacoes);
        novoTitulo();
        lista->Detalhe->Grava();
        const QString chave = campo("SEQUENCIAL_TITULO_PAGAR").asString();
        // The origin is changed in the database after saving, because a manual title cannot be
        // given the advance origin in the window.
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET origem = '%1' WHERE sequencial_titulo_pagar = %2").arg(QLatin1String(c.origem), chave));
        for (const char* tipo = c.aprovacoes; *tipo; ++tipo)
            admin(QStringLiteral("INSERT INTO zorve_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) "
                                 "VALUES (%1, '%2', 'TESTE', current_timestamp)").arg(chave).arg(QLatin1Char(*tipo)));
        // Opened again so that the record in memory has the new origin before the deletion is
        // judged.
        abreTitulo(chave.toInt());
        // `v_origem` tells the deletion rule who is asking: `T` for the list, `O` for another
        // window. An advance's title may be deleted just through the second.
        lista->v_origem = c.listaMostrada ? QStringLiteral("T") : QStringLiteral("O");
        if (c.mensagem.isEmpty()) {
            admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar = %1").arg(chave));
            // Three steps: the row is removed in memory, sent to the database and then confirmed
            // as the new starting point. Stopping after the first would leave the stored title in
            // place.
            lista->Q_TituloPagar.remove();
            lista->Q_TituloPagar.applyUpdates();
            lista->Q_TituloPagar.commitUpdates();
            EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave)),
                      QStringLiteral("0"));
            continue;
        }
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Information, c.mensagem);
        // The refusal comes on removing in memory, before anything is sent to the database.
        EXPECT_THROW(lista->Q_TituloPagar.remove(), Abort);
    }
}

// ---- the advance hand-over ---------------------------------------------------------------------

// A stand-in for the order detail window's "Gera Título": a list created and never shown,
// the title prefilled from an advance and its links written by the save.
class TituloPagarAdiantamentoTest : public TituloPagarRegrasTest {
protected:
    void SetUp() override {
        TituloPagarRegrasTest::SetUp();
        // Replaces the list that the base fixture showed and hid by one that was never shown. The
        // new record window has no `MainTable` set, and opening the title has to provide it.
        lista = std::make_unique<TF_Titulo_Pagar>();
        // Inserts the advance or brings it back to unlinked with a value of 800, so a link written
        // by one test does not reach the next.
        admin(QStringLiteral("INSERT INTO zorve_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor) VALUES (95001, 800) "
                             "ON CONFLICT (id_adiantamento_fornecedor) DO UPDATE SET sequencial_titulo_pagar = NULL, valor = 800"));
        // Company and collecting company differ, so swapping them on the way into the title would
        // be noticed.
        adiantamento.codigo_empresa = 1;
        adiantamento.codigo_empresa_local = 2;
        adiantamento.codigo_fornecedor = fornecedor.toDouble();
        adiantamento.data_pagamento = QDateTime(QDate::currentDate().addDays(3), QTime(0, 0));
        adiantamento.valor = Decimal::parse("800.00");
        adiantamento.numero_ordem = QStringLiteral("4711");
        // The species of advances. The title must come out with the code AD that belongs to it.
        adiantamento.sequencial_especie_titulo = 90002;
        adiantamento.compra_gado_aprovada = false;
    }

    // The caller's links: the title's key in the advance, the advance's id in the title.
    std::function<void(const QVariant&)> vinculos(const char* valorDoAdiantamento = "800") {
        // The save calls this with the new title's key. The statements run on the application's
        // own database object, so they share the save's transaction and are undone with it. The
        // third rewrites the advance's value: 800 changes nothing, while a value too large for the
        // column makes the last step fail after both links were written.
        return [valorDoAdiantamento](const QVariant& chave) {
            for (const QString& sql : {QStringLiteral("UPDATE zorve_fin.adiantamento_fornecedor SET sequencial_titulo_pagar = :chave "
                                                      "WHERE id_adiantamento_fornecedor = 95001"),
                                       QStringLiteral("UPDATE zorve_fin.titulo_pagar SET id_adiantamento_fornecedor = 95001 "
                                                      "WHERE sequencial_titulo_pagar = :chave"),
                                       QStringLiteral("UPDATE zorve_fin.adiantamento_fornecedor SET valor = %1 "
                                                      "WHERE id_adiantamento_fornecedor = 95001").arg(QLatin1String(valorDoAdiantamento))}) {
                db::Query q(Data_Base(), {sql});
                // The third statement has no `:chave`, and setting a parameter that does not exist
                // is avoided.
                if (sql.contains(QStringLiteral(":chave"))) q.paramByName(QStringLiteral("chave")).setValue(chave);
                q.execSql();
            }
        };
    }

    // Saves the title; a refused save leaves the window open, which is then left, so the
    // failure is told and the test goes on.
    void gravaOuDeixa(TF_Titulo_Pagar_Detalhe& janela) {
        janela.B_Grava->click();
        // A successful save closes the window here. This differs from saving in an ordinary title,
        // where the user stays.
        EXPECT_FALSE(janela.isVisible());
        if (!janela.isVisible()) return;
        // The pending title is cancelled before closing, so that leaving finds nothing to save and
        // asks no question the test has no answer for.
        lista->Q_TituloPagar.cancel();
        janela.close();
    }

    QString vinculoDoAdiantamento() {
        return adminValor(QStringLiteral("SELECT sequencial_titulo_pagar FROM zorve_fin.adiantamento_fornecedor WHERE id_adiantamento_fornecedor = 95001"));
    }

    // What the caller hands over, with values a test may change before opening the title. The two
    // later tests give it an order number of their own to tell their titles apart.
    AdiantamentoDoTitulo adiantamento;
};

TEST_F(TituloPagarAdiantamentoTest, TituloNovoPreenchidoTravadoEVinculadoAoGravar) {
    ModalDriver motorista([&](QWidget*) {
        TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
        db::Query& q = lista->Q_TituloPagar;
        // The title is filled but not stored while the window is open. It gets into the database
        // just by the save.
        EXPECT_EQ(q.state(), db::Dataset::State::Insert);
        auto valor = [&q](const char* nome) { return q.fieldByName(QLatin1String(nome)).asString(); };
        EXPECT_EQ(valor("CODIGO_EMPRESA"), QStringLiteral("1"));
        EXPECT_EQ(valor("CODIGO_EMPRESA_LOCAL"), QStringLiteral("2"));
        EXPECT_EQ(valor("CODIGO_FORNECEDOR"), fornecedor);
        EXPECT_FALSE(q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).isNull());
        // Both due dates take the advance's payment date.
        EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime(), adiantamento.data_pagamento);
        EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).asDateTime(), adiantamento.data_pagamento);
        EXPECT_EQ(q.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date(), DataServidor().date());
        EXPECT_EQ(valor("CODIGO_INDICE"), QStringLiteral("1"));
        EXPECT_EQ(valor("ORIGEM"), QStringLiteral("A"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("VALOR")).asDecimal(), Decimal::parse("800"));
        EXPECT_EQ(valor("NUMERO_TITULO"), QStringLiteral("4711"));
        EXPECT_EQ(valor("NUMERO_TITULO_BANCO"), QStringLiteral("."));
        EXPECT_EQ(valor("CODIGO_ESPECIE"), QStringLiteral("AD"));
        EXPECT_EQ(valor("DESCRICAO_ESPECIE_TITULO"), QStringLiteral("ADIANTAMENTO A FORNECEDOR"));
        EXPECT_EQ(valor("COMPRA_GADO_APROVADA"), QStringLiteral("0"));
        // Marks on the list and the window that the title came from an advance. Other rules depend
        // on it, among them the one for the collecting company.
        EXPECT_TRUE(lista->titulo);
        EXPECT_TRUE(janela.AtivaOuDesativa);
        // The origin is made read-only as well as disabled, so enabling the group by another rule
        // would still not let it be changed.
        EXPECT_TRUE(janela.RG_Origem->isReadOnly());
        // The list names its element type because the controls are of different classes and no
        // common type could be deduced.
        for (QWidget* travado : std::initializer_list<QWidget*>{janela.RG_Origem, janela.DBEdit2, janela.b_Fornecedor, janela.B_Novo})
            EXPECT_FALSE(travado->isEnabled()) << travado->objectName().toStdString();
        EXPECT_FALSE(janela.Novo1->isEnabled());
        // The value came from the advance and cannot be typed over. It can still be selected,
        // since the edit is just read-only.
        EXPECT_TRUE(janela.DBEdit7->isReadOnly());
        gravaOuDeixa(janela);
    });
    // Returns once the window is closed: the stored title's key, or null if it was left without
    // saving.
    const QVariant chave = lista->GeraTituloAdiantamento(adiantamento, vinculos());
    EXPECT_TRUE(motorista.ran());
    ASSERT_FALSE(chave.isNull());
    // Both directions of the link are checked, first the key in the advance and then the advance's
    // id in the title.
    EXPECT_EQ(vinculoDoAdiantamento(), chave.toString());
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat(origem, ' ', id_adiantamento_fornecedor, ' ', valor, ' ', compra_gado_aprovada) "
                                        "FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave.toString())),
              QStringLiteral("A 95001 800.00 0"));
    // The lock is for one opening. If it stayed on, the next ordinary title in this window would
    // be locked too.
    EXPECT_FALSE(lista->Detalhe->TravaAdiantamento);
}

// The title is not stored yet when its modalities are first looked at: "Adiciona" stores it,
// and the row is proposed and checked against the stored title's value, not the zero of a
// title being filled in. The advance's title, whose links the save writes, is saved again
// afterwards without taking them for another desk's change.
TEST_F(TituloPagarAdiantamentoTest, ModalidadeNoTituloAindaNaoGravado) {
    TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
    // Filled inside the modality window and read after it closes, since the proposal has to be
    // caught before the save.
    QString proposto;
    // Used twice: once within the advance's open window and once on a window that is never shown.
    const auto adicionaNoBanco1 = [&] {
        janela.PageControl1->setCurrentWidget(janela.TabSheet4);
        ASSERT_TRUE(janela.SpeedButton1->isEnabled());
        // A second driver for the window that opens on top of the record window. It has to be in
        // place before "Adiciona" is clicked.
        ModalDriver modalidade([&](QWidget*) {
            TF_Titulo_Pagar_Detalhe_Modalidade& w = *janela.F_Titulo_Pagar_Detalhe_Modalidade;
            janela.Q_Titulo_Modalidade.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setAsInteger(1);
            // The bank was set through the field, so the edit's exit rule is called by hand. That
            // rule proposes the amount.
            w.DBEdit2Exit();
            proposto = janela.Q_Titulo_Modalidade.fieldByName(QStringLiteral("VALOR")).asDecimal().toString();
            w.B_Grava->click();
            EXPECT_FALSE(w.isVisible());
            // A modality that was refused is given up here. The test can then fail and end instead
            // of waiting on an open window.
            if (w.isVisible()) {
                janela.Q_Titulo_Modalidade.cancel();
                w.close();
            }
        });
        janela.SpeedButton1->click();
        EXPECT_TRUE(modalidade.ran());
    };
    // Gives the modalities as bank:value, followed by the value left in the portfolio. `1:800.00
    // 0.00` means the whole title went to bank 1 and nothing remained.
    const auto modalidadesEPortfolio = [](const QString& chave) {
        return adminValor(QStringLiteral("SELECT concat(string_agg(m.codigo_banco_modalidade || ':' || m.valor, ' '), ' ', max(t.valor_carteira))"
                                         " FROM zorve_fin.titulo_pagar t JOIN zorve_fin.titulo_pagar_modalidade m USING (sequencial_titulo_pagar)"
                                         " WHERE t.sequencial_titulo_pagar = %1")
                              .arg(chave));
    };

    adiantamento.numero_ordem = QStringLiteral("4713");
    ModalDriver motorista([&](QWidget*) {
        // With no modality yet, all of the value is still in the portfolio. After bank 1 takes 800
        // the display falls to zero while the title's window is still open.
        EXPECT_EQ(janela.txtValorCarteira->text(), QStringLiteral("800,00"));
        adicionaNoBanco1();
        EXPECT_EQ(janela.txtValorCarteira->text(), QStringLiteral("0,00"));
        // The title was already stored by "Adiciona". This is therefore a second save of a row
        // whose links were changed by the first, and it must go through.
        gravaOuDeixa(janela);
    });
    const QVariant chave = lista->GeraTituloAdiantamento(adiantamento, vinculos());
    EXPECT_TRUE(motorista.ran());
    ASSERT_FALSE(chave.isNull());
    // A proposal of zero would mean that the modality was measured against a title not yet stored.
    EXPECT_EQ(proposto, QStringLiteral("800.00"));
    EXPECT_EQ(modalidadesEPortfolio(chave.toString()), QStringLiteral("1:800.00 0.00"));
    EXPECT_EQ(vinculoDoAdiantamento(), chave.toString());

    // A title typed in the record window.
    proposto.clear();
    novoTitulo();
    // Opening the window would set this flag. It is set by hand because the buttons are used
    // without opening it.
    janela.AtivaOuDesativa = true;
    adicionaNoBanco1();
    EXPECT_EQ(proposto, QStringLiteral("150.00"));
    EXPECT_EQ(modalidadesEPortfolio(campo("SEQUENCIAL_TITULO_PAGAR").asString()), QStringLiteral("1:150.00 0.00"));
    lista->Q_TituloPagar.cancel();
}

TEST_F(TituloPagarAdiantamentoTest, JanelaCanceladaOuVinculoRecusadoNaoDeixaTituloNemVinculo) {
    // A number no other title of these tests has, so counting by it shows whether anything was
    // left behind.
    adiantamento.numero_ordem = QStringLiteral("4712");
    const QString titulos = QStringLiteral("SELECT count(*) FROM zorve_fin.titulo_pagar WHERE numero_titulo = '4712'");
    {
        ModalDriver motorista([&](QWidget*) {
            ScriptedDialogs dialogos;
            dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
            lista->Detalhe->B_Sair->click();
        });
        // Leaving with No gives a null key, which is how the caller knows there is no title.
        EXPECT_TRUE(lista->GeraTituloAdiantamento(adiantamento, vinculos()).isNull());
        EXPECT_TRUE(motorista.ran());
    }
    EXPECT_EQ(adminValor(titulos), QStringLiteral("0"));
    EXPECT_TRUE(vinculoDoAdiantamento().isEmpty());

    // The second link fails after the first was written: the save rolls everything back and
    // the title stays in the window to be saved again or left.
    QStringList erros;
    // An exception thrown inside a button's click does not come back to the test. The
    // application's handler receives it, so it is replaced by one that collects the messages.
    setExceptionHandler([&erros](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
    // The collecting handler refers to a local list, so it is taken away before that list goes out
    // of scope.
    const auto restaura = qScopeGuard([] { setExceptionHandler(nullptr); });
    ModalDriver motorista([&](QWidget*) {
        TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
        janela.B_Grava->click();
        // After the failure the window stays open with the title as typed. The count inside shows
        // that the insert was undone together with the links.
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(erros.size(), 1);
        EXPECT_EQ(adminValor(titulos), QStringLiteral("0"));
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
        janela.B_Sair->click();
    });
    // `1e20` is too large for the advance's value. It is the last of the three statements, so both
    // links have been written when it fails.
    EXPECT_TRUE(lista->GeraTituloAdiantamento(adiantamento, vinculos("1e20")).isNull());
    EXPECT_TRUE(motorista.ran());
    EXPECT_EQ(adminValor(titulos), QStringLiteral("0"));
    EXPECT_TRUE(vinculoDoAdiantamento().isEmpty());
    // The advance keeps its old value and has no link, as if the save had never started.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT valor FROM zorve_fin.adiantamento_fornecedor WHERE id_adiantamento_fornecedor = 95001")),
              QStringLiteral("800.00"));
}

TEST_F(TituloPagarAdiantamentoTest, TituloExistenteEditavelSoVisualizacaoOuInvisivel) {
    // 91001 is pending; 91008 approved in a company that forbids changing approved titles.
    struct Caso {
        int chave;
        bool editavel;
    } casos[] = {{91001, true}, {91008, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        ModalDriver motorista([&](QWidget*) {
            TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
            // Whether the title may change is decided on opening: a pending one comes in edit, an
            // approved one is just shown.
            EXPECT_EQ(lista->Q_TituloPagar.isEditing(), c.editavel);
            EXPECT_EQ(janela.AtivaOuDesativa, c.editavel);
            EXPECT_EQ(janela.B_Grava->isEnabled(), c.editavel);
            EXPECT_FALSE(janela.B_Novo->isVisible());
            EXPECT_FALSE(janela.Novo1->isVisible());
            EXPECT_FALSE(janela.Novo1->isEnabled());
            EXPECT_TRUE(janela.RG_Origem->isReadOnly());
            // The script has no expectations. Any question on leaving would be unplanned, which
            // shows that opening and looking changed nothing in the title.
            ScriptedDialogs dialogos;
            janela.B_Sair->click();
        });
        EXPECT_TRUE(lista->AlteraTituloAdiantamento(c.chave));
        EXPECT_TRUE(motorista.ran());
    }
    // Takes away the grant for the species of 91002. The title exists but this user can no longer
    // see it.
    admin(QStringLiteral("DELETE FROM zorve_fin.especie_titulo_usuario WHERE usuario = '%1' AND id_especie_titulo = "
                         "(SELECT sequencial_especie_titulo FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91002)")
              .arg(usuario()));
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Information, QStringLiteral("Usuário não possui direitos para alterar este vencimento !"));
    // The call answers false after the message, and no driver is needed because the window does
    // not open.
    EXPECT_FALSE(lista->AlteraTituloAdiantamento(91002));
}

// The server restarts while an advance's title is open for change: the save reconnects, says
// so once, and writes what was typed.
TEST_F(TituloPagarAdiantamentoTest, ServidorReiniciadoComOTituloAbertoAGravacaoReconectaEGrava) {
    // The expected date is worked out by the server before the change: the stored due date plus
    // three days.
    const QString antes = adminValor(QStringLiteral("SELECT data_vencimento::date + 3 FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91001"));
    QStringList erros;
    setExceptionHandler([&erros](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
    const auto restaura = qScopeGuard([] { setExceptionHandler(nullptr); });
    ModalDriver motorista([&](QWidget*) {
        TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
        campo("DATA_VENCIMENTO").setAsDateTime(QDateTime(campo("DATA_VENCIMENTO").asDateTime().date().addDays(3), QTime(0, 0)));
        // Ends the session from the server's side while the window has unsaved typing. The client
        // learns of it when the save next uses the connection.
        TestDatabase::instance().endSession(conn);
        // If the application has a second connection for reading, it is ended too, as a restart of
        // the server would do. The message must still come once.
        if (Data_Base().readerConnection()) TestDatabase::instance().endSession(Data_Base().readerConnection());
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Information, QStringLiteral("A conexão com o banco de dados foi restabelecida."));
        gravaOuDeixa(janela);
    });
    EXPECT_TRUE(lista->AlteraTituloAdiantamento(91001));
    EXPECT_TRUE(motorista.ran());
    // The lost connection is dealt with inside the save. Nothing may reach the exception handler,
    // where the user would see an error.
    EXPECT_EQ(erros, QStringList());
    // What was typed before the connection fell is what was stored, so reconnecting did not read
    // the title again over it.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT data_vencimento::date FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91001")), antes);
}

// ---- field rules -----------------------------------------------------------------------------

class TituloPagarCamposTest : public TituloPagarRegrasTest {
protected:
    // Each test starts with an unsaved title worth 1000.00, a value on which percentages are easy
    // to follow.
    void SetUp() override {
        TituloPagarRegrasTest::SetUp();
        novoTitulo();
        campo("VALOR").setAsDecimal(Decimal::parse("1000.00"));
    }
    void TearDown() override {
        // Done while the connection is still there, before the base fixture takes it down.
        PQclear(PQexec(conn, "RESET zorve.clock_shift"));
        TituloPagarRegrasTest::TearDown();
    }
    // Moves the server's clock to `dia`.
    void hojeEh(const QDate& dia) {
        // The shift is the distance in days from the client's today to the wanted day. It is valid
        // for this session alone, so other connections keep the true date.
        const QByteArray sql = QStringLiteral("SET zorve.clock_shift = '%1 days'").arg(QDate::currentDate().daysTo(dia)).toUtf8();
        PQclear(PQexec(conn, sql.constData()));
        // The rules ask the server for the date. This check makes sure that the shift has reached
        // them before an amount is compared.
        ASSERT_EQ(DataServidor().date(), dia);
    }
    // Dates are stored at midnight, so that the differences in days come out whole.
    void data(const char* nome, const QDate& dia) { campo(nome).setAsDateTime(QDateTime(dia, QTime(0, 0))); }
    TF_Titulo_Pagar_Detalhe& janela() { return *lista->Detalhe; }
};

TEST_F(TituloPagarCamposTest, ValorLiquidoNoRelogioDoServidor) {
    // The search starts tomorrow, so the Monday found is in the future even when the test runs on
    // a Monday. All other days are counted from it.
    QDate segunda = QDate::currentDate().addDays(1);
    while (segunda.dayOfWeek() != Qt::Monday) segunda = segunda.addDays(1);
    const QDate sabado = segunda.addDays(-2), domingo = segunda.addDays(-1), terca = segunda.addDays(1);
    // Value 1000, fine 30, late interest 2 a day. A due date on Saturday or Sunday is still on
    // time on Monday. Seen on Tuesday, Saturday's title owes 30 plus 3 days at 2, so 1036: the
    // days count from the due date, not from Monday. Five days late gives 1040. The discount has
    // no such tolerance, as one that ended on Sunday is lost on Monday. A daily 1.5 for 4 days
    // gives 994.
    struct Caso {
        const char* nome;
        QDate hoje;
        // Changes the title from the neutral state set up in the loop. It runs after the clock was
        // moved.
        std::function<void()> prepara;
        const char* liquido;
    } casos[] = {
        {"liquidado", segunda, [&] { data("DATA_BAIXA", segunda); }, "0"},
        {"abatimento", segunda, [&] { campo("ABATIMENTO").setAsDecimal(Decimal::parse("100")); }, "900.00"},
        {"sábado visto na segunda", segunda, [&] { data("DATA_VENCIMENTO_ORIGINAL", sabado); }, "1000.00"},
        {"domingo visto na segunda", segunda, [&] { data("DATA_VENCIMENTO_ORIGINAL", domingo); }, "1000.00"},
        {"sábado visto na terça", terca, [&] { data("DATA_VENCIMENTO_ORIGINAL", sabado); }, "1036.00"},
        {"multa e mora", segunda, [&] { data("DATA_VENCIMENTO_ORIGINAL", segunda.addDays(-5)); }, "1040.00"},
        {"desconto em %", segunda,
         [&] {
             campo("DESCONTO").setAsDecimal(Decimal::parse("10"));
             data("DATA_DESCONTO", segunda);
         },
         "900.00"},
        {"desconto em $", segunda,
         [&] {
             campo("DESCONTO").setAsDecimal(Decimal::parse("10"));
             campo("DESC_TIPO_DESCONTO").setAsString(QStringLiteral("$"));
             data("DATA_DESCONTO", segunda);
         },
         "990.00"},
        {"desconto vencido", segunda,
         [&] {
             campo("DESCONTO").setAsDecimal(Decimal::parse("10"));
             data("DATA_DESCONTO", domingo);
         },
         "1000.00"},
        {"desconto diário", segunda,
         [&] {
             campo("DESCONTO_DIARIO").setAsDecimal(Decimal::parse("1.5"));
             data("DATA_VENCIMENTO_ORIGINAL", segunda.addDays(4));
         },
         "994.00"},
        {"abatimento com os dois descontos", segunda,
         [&] {
             campo("ABATIMENTO").setAsDecimal(Decimal::parse("100"));
             campo("DESCONTO").setAsDecimal(Decimal::parse("10"));
             campo("DESC_TIPO_DESCONTO").setAsString(QStringLiteral("$"));
             data("DATA_DESCONTO", segunda.addDays(1));
             campo("DESCONTO_DIARIO").setAsDecimal(Decimal::parse("1.5"));
             data("DATA_VENCIMENTO_ORIGINAL", segunda.addDays(4));
         },
         "890.00"},
        {"taxa de boleto", segunda, [&] { campo("TAXA_BOLETO").setAsDecimal(Decimal::parse("3.50")); }, "1003.50"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        hojeEh(c.hoje);
        // The same unsaved title serves all the cases, so everything a case may have set is put
        // back first.
        for (const char* zero : {"ABATIMENTO", "DESCONTO", "DESCONTO_DIARIO", "TAXA_BOLETO"}) campo(zero).setAsDecimal(Decimal::fromInt(0));
        campo("MULTA").setAsDecimal(Decimal::parse("30"));
        campo("MORA_DIARIA").setAsDecimal(Decimal::parse("2"));
        campo("DESC_TIPO_DESCONTO").setAsString(QStringLiteral("%"));
        for (const char* vazio : {"DATA_BAIXA", "DATA_DESCONTO"}) campo(vazio).clear();
        // Due ten days after the case's own today. The fine and the interest given above then stay
        // without effect unless a case moves the due date.
        data("DATA_VENCIMENTO_ORIGINAL", c.hoje.addDays(10));
        c.prepara();
        janela().Calcula_Valor_Liquido();
        // Compared as decimals and not as text, so "0" and "0.00" count as the same amount.
        EXPECT_EQ(campo("VALOR_LIQUIDO").asDecimal(), Decimal::parse(c.liquido)) << campo("VALOR_LIQUIDO").asString().toStdString();
    }
}

// Fine and late interest from their percentages, and the pairs where the one typed last wins.
TEST_F(TituloPagarCamposTest, PercentuaisEParesExclusivos) {
    // Amounts left by the defaults would hide whether an exit rule wrote a zero or merely found
    // one.
    auto zera = [&] {
        for (const char* zero : {"JUROS_MULTA", "MULTA", "JUROS_MORA", "MORA_DIARIA", "VALOR_JUROS", "DESCONTO", "DESCONTO_DIARIO"})
            campo(zero).setAsDecimal(Decimal::fromInt(0));
    };
    zera();
    campo("VALOR").setAsDecimal(Decimal::parse("1500.00"));
    campo("JUROS_MULTA").setAsDecimal(Decimal::parse("2"));
    // The exit rule is called directly. It reads the record, so no window or focus is needed. 2%
    // of 1500.00 gives 30.00.
    janela().dbMultaPerc->onExit();
    EXPECT_EQ(campo("MULTA").asDecimal(), Decimal::parse("30.00"));

    // A single amount of interest is put in first, to see it cleared by the daily one typed after
    // it.
    campo("VALOR_JUROS").setAsDecimal(Decimal::parse("12"));
    campo("JUROS_MORA").setAsDecimal(Decimal::parse("0.333"));
    janela().dbMoraPerc->onExit();
    EXPECT_EQ(campo("MORA_DIARIA").asDecimal(), Decimal::parse("5.00"));  // 4.995 to centavos
    EXPECT_EQ(campo("VALOR_JUROS").asDecimal(), Decimal::fromInt(0));

    campo("VALOR_JUROS").setAsDecimal(Decimal::parse("12"));
    // The opposite direction: leaving the single amount clears both the daily interest and its
    // percentage, so that interest is not charged twice.
    janela().DBEdit12->onExit();
    EXPECT_EQ(campo("MORA_DIARIA").asDecimal(), Decimal::fromInt(0));
    EXPECT_EQ(campo("JUROS_MORA").asDecimal(), Decimal::fromInt(0));

    campo("DESCONTO").setAsDecimal(Decimal::parse("10"));
    data("DATA_DESCONTO", QDate::currentDate());
    campo("DESCONTO_DIARIO").setAsDecimal(Decimal::parse("1"));
    // Leaving the daily discount removes the other one together with its limit date, which has no
    // meaning without it.
    janela().DBEdit16->onExit();
    EXPECT_EQ(campo("DESCONTO").asDecimal(), Decimal::fromInt(0));
    EXPECT_TRUE(campo("DATA_DESCONTO").isNull());

    campo("DESCONTO").setAsDecimal(Decimal::parse("10"));
    // The discount typed last wins over the daily one still in the record, and its limit date
    // opens for typing.
    janela().AdrockDBCalcEdit4->onExit();
    EXPECT_EQ(campo("DESCONTO_DIARIO").asDecimal(), Decimal::fromInt(0));
    EXPECT_TRUE(janela().DBDateEdit4->isEnabled());
    campo("DESCONTO").setAsDecimal(Decimal::fromInt(0));
    data("DATA_DESCONTO", QDate::currentDate());
    // A discount of zero counts as none: the date is emptied and closed.
    janela().AdrockDBCalcEdit4->onExit();
    EXPECT_TRUE(campo("DATA_DESCONTO").isNull());
    EXPECT_FALSE(janela().DBDateEdit4->isEnabled());
}

TEST_F(TituloPagarCamposTest, NumeroSemCaracteresRecusados) {
    // The result has as many characters as the text. Accented vowels lose the accent, while `ç`
    // stays in either case. The ordinal signs and `$@^` with the loose accents each become a dot.
    // The hyphen, the slash and the space are left as they are.
    const std::pair<const char*, const char*> casos[] = {
        {"NF-Ação 12", "NF-Açao 12"}, {"ª1º", ".1."}, {"ÀÉÎÕÜ-àéîõü/$@^`~´", "AEIOU-aeiou/......"}, {"ÇçX-9", "ÇçX-9"}};
    for (const auto& [digitado, gravado] : casos) {
        campo("NUMERO_TITULO").setAsString(QString::fromUtf8(digitado));
        janela().DBEdit1->onExit();
        EXPECT_EQ(campo("NUMERO_TITULO").asString(), QString::fromUtf8(gravado));
    }
}

TEST_F(TituloPagarCamposTest, FornecedorEspecieEmpresaEMoedaAoSair) {
    const QString entidade = adminValor(QStringLiteral("SELECT id_entidade FROM zorve_mat.fornecedor WHERE codigo_fornecedor = %1").arg(fornecedor));
    // Three flags on two rows are changed below, and the guard brings back all of them, wherever
    // the test stops.
    const auto restaura = qScopeGuard([&] {
        admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET bloqueado = 0, situacao = 'A' WHERE codigo_fornecedor = %1").arg(fornecedor));
        admin(QStringLiteral("UPDATE zorve_ven.entidade SET ativa = 1 WHERE id_entidade = %1").arg(entidade));
    });
    campo("RAZAO_SOCIAL_FORNECEDOR").clear();
    // Leaving the supplier edit looks the supplier up by its code and fills the name again.
    janela().DBEdit2->onExit();
    EXPECT_FALSE(campo("RAZAO_SOCIAL_FORNECEDOR").isNull());
    {
        admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET bloqueado = 1 WHERE codigo_fornecedor = %1").arg(fornecedor));
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Warning, QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"));
        EXPECT_THROW(janela().DBEdit2->onExit(), Abort);
        // Two texts are involved: the warning expected above and the mention of the block itself,
        // looked for in all that was shown.
        EXPECT_TRUE(dialogos.shown().join(u'\n').contains(QStringLiteral("Fornecedor bloqueado")));
    }
    {
        // The supplier is still blocked from the step before, yet the message is about the entity.
        // The entity is therefore checked first.
        admin(QStringLiteral("UPDATE zorve_ven.entidade SET ativa = 0 WHERE id_entidade = %1").arg(entidade));
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Error, QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        EXPECT_THROW(janela().DBEdit2->onExit(), Abort);
    }
    admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET situacao = 'I' WHERE codigo_fornecedor = %1").arg(fornecedor));
    // An inactive supplier is treated as not found: the name is emptied without a message,
    // although its entity is inactive and it is blocked as well. The save later refuses a title
    // without the name.
    janela().DBEdit2->onExit();
    EXPECT_TRUE(campo("RAZAO_SOCIAL_FORNECEDOR").isNull());

    // An unknown code and an existing one that is not granted get the same answer, so the user is
    // not told which of the two it was.
    for (const char* especie : {"XX", "BL"}) {
        SCOPED_TRACE(especie);
        admin(QStringLiteral("DELETE FROM zorve_fin.especie_titulo_usuario WHERE usuario = '%1' AND id_especie_titulo = 90003").arg(usuario()));
        campo("CODIGO_ESPECIE").setAsString(QLatin1String(especie));
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Information, QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        EXPECT_THROW(janela().DBEdit15->onExit(), Abort);
        // Both the code and the description are emptied, and the title does not keep a species it
        // may not have.
        EXPECT_TRUE(campo("CODIGO_ESPECIE").isNull());
        EXPECT_TRUE(campo("DESCRICAO_ESPECIE_TITULO").isNull());
    }
    admin(QStringLiteral("INSERT INTO zorve_fin.especie_titulo_usuario VALUES ('%1', 90003)").arg(usuario()));
    // The same code as in the refused case passes once its grant is back.
    campo("CODIGO_ESPECIE").setAsString(QStringLiteral("BL"));
    janela().DBEdit15->onExit();
    EXPECT_EQ(campo("DESCRICAO_ESPECIE_TITULO").asString(), QStringLiteral("BOLETO BANCÁRIO"));

    campo("CODIGO_EMPRESA").setAsInteger(999);
    // This refusal is raised as an error with a text, not as a message followed by `Abort` like
    // the others in this test. It is therefore caught here and its text compared.
    try {
        janela().DBEdit20->onExit();
        ADD_FAILURE() << "a company not permitted passed";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Empresa não permitida!");
    }

    // A national-currency title keeps no exchange closing; a foreign one keeps it.
    const QString nacional = adminValor(QStringLiteral("SELECT moeda_nacional FROM zorve.config_zorve"));
    const QString estrangeira = adminValor(QStringLiteral("SELECT moeda_estrangeira1 FROM zorve.config_zorve"));
    for (const QString& indice : {estrangeira, nacional}) {
        SCOPED_TRACE(indice.toStdString());
        campo("CODIGO_INDICE").setAsString(indice);
        data("DATA_FECHAMENTO_CAMBIO", QDate::currentDate());
        campo("VALOR_FECHAMENTO_CAMBIO").setAsDecimal(Decimal::parse("5.1"));
        // The national currency needs no exchange closing, so leaving the currency edit empties
        // the date and sets the value to zero. The foreign currency comes first and must keep
        // both.
        janela().DBEdit4->onExit();
        EXPECT_FALSE(campo("DESCRICAO_INDICE").isNull());
        EXPECT_EQ(campo("DATA_FECHAMENTO_CAMBIO").isNull(), indice == nacional);
        EXPECT_EQ(campo("VALOR_FECHAMENTO_CAMBIO").asDecimal(), indice == nacional ? Decimal::fromInt(0) : Decimal::parse("5.1"));
    }
    EXPECT_EQ(janela().CifraMoeda(estrangeira), adminValor(QStringLiteral("SELECT cifra FROM zorve_fin.indice WHERE codigo_indice = %1").arg(estrangeira)));
    // An index that does not exist gives a rate of 1, so a value multiplied by it stays as it is.
    EXPECT_EQ(janela().ValorIndiceHoje(QVariant(999999)), Decimal::fromInt(1));
}

// The shared lookup dialogs while a test lives: the next one that opens keeps the values of
// `coluna` over the rows it offers and picks the row whose `coluna` holds `valor` (Null cancels).
class PesquisasRespondidas {
public:
    // The windows ask for the shared dialogs through these global pointers, so pointing them at
    // the members is enough for a lookup to find them.
    PesquisasRespondidas() {
        F_PesquisaGlobal = &global_;
        F_PesquisaGlobal5 = &global5_;
    }
    // The pointers are cleared before the members they refer to are destroyed, so nothing is left
    // pointing at a dialog that no longer exists.
    ~PesquisasRespondidas() {
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal5 = nullptr;
    }
    // Has to be called before each lookup is opened, since it prepares the answer for one opening.
    // It also forgets the rows of the previous one.
    void responde(const QString& coluna, const QVariant& valor) {
        linhas_.clear();
        // The column and the value are copied into the function because it runs later, when the
        // dialog opens and the arguments are gone.
        driver_ = std::make_unique<ModalDriver>([this, coluna, valor](QWidget* janela) {
            auto* d = dynamic_cast<TF_PesquisaBase*>(janela);
            ASSERT_NE(d, nullptr);
            db::Query& q = d->Query();
            // All offered rows are noted before one is chosen, so a test can check what was listed
            // and not just what was picked.
            for (q.first(); !q.eof(); q.next()) linhas_ << q.fieldByName(coluna).asString();
            // `locate` also moves to the row it finds, and OK takes the row the dialog is on. A
            // value that was not offered leads to a cancel, so the dialog closes in any case.
            if (valor.isNull() || !q.locate(coluna, {valor})) d->B_Cancela->click();
            else d->B_OK->click();
        });
    }
    // False both before any call of `responde` and when the prepared answer was never used, so a
    // lookup that must not open can be checked too.
    bool abriu() const { return driver_ && driver_->ran(); }
    const QStringList& linhas() const { return linhas_; }

private:
    TF_PesquisaGlobal global_;
    TF_PesquisaGlobal5 global5_;
    // Declared after the dialogs and therefore destroyed before them. It never outlives the
    // windows it answers for.
    std::unique_ptr<ModalDriver> driver_;
    QStringList linhas_;
};

// Each lookup lists only what its bound values allow, writes the row chosen and runs the
// field's exit rule; a cancelled lookup changes nothing; F3 in the edit opens it.
TEST_F(TituloPagarCamposTest, PesquisasComValoresLigados) {
    PesquisasRespondidas pesquisas;
    TF_Titulo_Pagar_Detalhe& j = janela();
    // Ordered by description, because the list is compared as one text and the order of the dialog
    // is part of the expectation.
    const QString especies = adminValor(QStringLiteral(
        "SELECT string_agg(e.codigo_especie, ',' ORDER BY e.descricao) FROM zorve_fin.especie_titulo e JOIN zorve_fin.especie_titulo_usuario eu "
        "ON eu.id_especie_titulo = e.sequencial_especie_titulo WHERE eu.usuario = '%1'").arg(usuario()));
    // A supplier other than the owner of contract 90001. With it that contract must not be
    // offered, while 90002, which belongs to nobody, still is.
    const QString outroFornecedor = adminValor(QStringLiteral(
        "SELECT min(codigo_fornecedor) FROM zorve_mat.fornecedor WHERE codigo_fornecedor <> "
        "(SELECT codigo_fornecedor FROM zorve_fin.contrato WHERE id_contrato = 90001)"));
    const QString doContrato = adminValor(QStringLiteral("SELECT codigo_fornecedor FROM zorve_fin.contrato WHERE id_contrato = 90001"));
    struct Caso {
        const char* nome;
        QAbstractButton* botao;
        std::function<void()> prepara;
        // The dialog's column, by its caption, in which the choice is looked for and from which
        // the offered rows are noted.
        const char* coluna;
        QVariant escolha;
        // The title's field that receives the choice. It is cleared beforehand, so its value can
        // come from the lookup alone.
        const char* campo;
        QString oferecidas;  // the values of `coluna` listed (null: not checked; empty: none, nothing chosen)
        const char* depois;  // a field the exit rule fills, and its value
        QString valorDepois;
    } casos[] = {
        {"empresa", j.b_Empresa, [] {}, "Código Empresa", 2, "CODIGO_EMPRESA", {}, "RAZAO_SOCIAL_EMPRESA",
         adminValor(QStringLiteral("SELECT razao_social FROM zorve_fis.empresa WHERE codigo_empresa = 2"))},
        {"espécie do usuário", j.B_Especie, [] {}, "Código", QStringLiteral("BL"), "CODIGO_ESPECIE", especies, "DESCRICAO_ESPECIE_TITULO",
         QStringLiteral("BOLETO BANCÁRIO")},
        {"moeda", j.b_indice, [] {}, "Código", 2, "CODIGO_INDICE", {}, "DESCRICAO_INDICE",
         adminValor(QStringLiteral("SELECT descricao FROM zorve_fin.indice WHERE codigo_indice = 2"))},
        {"banco", j.b_Banco, [] {}, "Código", 1, "CODIGO_BANCO", {}, "NOME_BANCO",
         adminValor(QStringLiteral("SELECT nome FROM zorve_fin.banco WHERE codigo_banco = 1"))},
        {"fornecedor", j.b_Fornecedor, [] {}, "Código", fornecedor.toInt(), "CODIGO_FORNECEDOR", {}, "CGC_FORNECEDOR",
         adminValor(QStringLiteral("SELECT cgc FROM zorve_mat.fornecedor WHERE codigo_fornecedor = %1").arg(fornecedor))},
        {"contratos do fornecedor e sem fornecedor", j.B_Contrato, [&] { campo("CODIGO_FORNECEDOR").setAsString(doContrato); }, "Contrato",
         90001, "ID_CONTRATO", QStringLiteral("90001,90002"), nullptr, {}},
        {"contratos de outro fornecedor", j.B_Contrato, [&] { campo("CODIGO_FORNECEDOR").setAsString(outroFornecedor); }, "Contrato",
         90002, "ID_CONTRATO", QStringLiteral("90002"), nullptr, {}},
        {"matrículas da empresa", j.b_Matricula, [&] { campo("CODIGO_EMPRESA").setAsInteger(1); }, "Matricula", 90001, "DOCUMENTO",
         QStringLiteral("90001"), nullptr, {}},
        {"nenhuma matrícula em outra empresa", j.b_Matricula, [&] { campo("CODIGO_EMPRESA").setAsInteger(2); }, "Matricula", 90001,
         "DOCUMENTO", QStringLiteral(""), nullptr, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Runs before the click, because the lookup takes its limits from the record when it
        // opens: the supplier for contracts, the company for enrolments.
        c.prepara();
        campo(c.campo).clear();
        // Cleared as well, so that finding it filled proves that the exit rule ran after the
        // choice.
        if (c.depois) campo(c.depois).clear();
        pesquisas.responde(QString::fromUtf8(c.coluna), c.escolha);
        c.botao->click();
        // Without this the checks below could pass on values that no lookup wrote.
        ASSERT_TRUE(pesquisas.abriu());
        if (!c.oferecidas.isNull()) {
            EXPECT_EQ(pesquisas.linhas().join(u','), c.oferecidas);
        }
        if (!c.oferecidas.isNull() && c.oferecidas.isEmpty()) {
            EXPECT_TRUE(campo(c.campo).isNull());
            continue;
        }
        EXPECT_EQ(campo(c.campo).asString(), c.escolha.toString());
        if (c.depois) {
            EXPECT_EQ(campo(c.depois).asString(), c.valorDepois);
        }
    }

    // Cancelled: nothing changes. F3 in the edit opens the lookup only while its button is enabled.
    campo("CODIGO_ESPECIE").setAsString(QStringLiteral("BL"));
    pesquisas.responde(QStringLiteral("Código"), QVariant());
    // F3 is sent to the edit itself and goes through the same button as the mouse, so it also
    // obeys the button's state.
    QTest::keyClick(j.DBEdit15, Qt::Key_F3);
    EXPECT_TRUE(pesquisas.abriu());
    EXPECT_EQ(campo("CODIGO_ESPECIE").asString(), QStringLiteral("BL"));
    j.B_Especie->setEnabled(false);
    pesquisas.responde(QStringLiteral("Código"), QVariant());
    QTest::keyClick(j.DBEdit15, Qt::Key_F3);
    // Gives a dialog that might still be waiting to open the chance to do so. Otherwise "did not
    // open" could just mean "not yet".
    QApplication::processEvents();
    EXPECT_FALSE(pesquisas.abriu());
    j.B_Especie->setEnabled(true);
}

// A contract title's contract must be one of its supplier's or of none.
TEST_F(TituloPagarCamposTest, ContratoDeOutroFornecedorEhRecusado) {
    const QString doContrato = adminValor(QStringLiteral("SELECT codigo_fornecedor FROM zorve_fin.contrato WHERE id_contrato = 90001"));
    const QString outro = adminValor(QStringLiteral("SELECT min(codigo_fornecedor) FROM zorve_mat.fornecedor WHERE codigo_fornecedor <> %1").arg(doContrato));
    campo("ORIGEM").setAsString(QStringLiteral("T"));
    // Contract 90001 belongs to one supplier and 90002 to none. The second is accepted for a title
    // of any other supplier tried here, and the first is refused for it.
    const std::tuple<QString, int, bool> casos[] = {{doContrato, 90001, true}, {outro, 90002, true}, {outro, 90001, false}};
    for (const auto& [fornecedorDoTitulo, contrato, aceito] : casos) {
        SCOPED_TRACE(contrato);
        campo("CODIGO_FORNECEDOR").setAsString(fornecedorDoTitulo);
        campo("ID_CONTRATO").setAsInteger(contrato);
        // For accepted pairs the script stays without expectations, so a warning there would have
        // no answer prepared.
        ScriptedDialogs dialogos;
        if (aceito) {
            janela().DBEdit18->onExit();
            continue;
        }
        dialogos.expect(Kind::Warning, QStringLiteral("Este contrato não pertence a este fornecedor !"));
        EXPECT_THROW(janela().DBEdit18->onExit(), Abort);
    }
    // Another origin does not check it.
    campo("ORIGEM").setAsString(QStringLiteral("D"));
    // The record still holds the pair that was just refused. It passes now because the origin is
    // no longer a contract.
    janela().DBEdit18->onExit();
}

// The value's exit: fine and late interest from their percentages; a new title's values in
// both currencies at today's rate and its quote.
TEST_F(TituloPagarCamposTest, ValorDoTituloNovoNasDuasMoedas) {
    campo("JUROS_MULTA").setAsDecimal(Decimal::parse("2"));
    campo("JUROS_MORA").setAsDecimal(Decimal::parse("0.1"));
    // With a rate of 1 the converted and the typed amounts would be equal, and the test could not
    // tell which field got which.
    ASSERT_NE(janela().ValorIndiceHoje(2), Decimal::fromInt(1));  // the demo dollar's rate
    // The same amount in the foreign and then in the national currency. The percentages stay set,
    // so the fine and the interest are expected in both turns.
    for (const int indice : {2, 1}) {
        SCOPED_TRACE(indice);
        campo("CODIGO_INDICE").setAsInteger(indice);
        campo("VALOR").setAsDecimal(Decimal::parse("1000.00"));
        janela().DBEdit7->onExit();
        const Decimal taxa = janela().ValorIndiceHoje(indice);
        // Rounded to centavos with halves away from zero. At an assumed rate of 5.4321 the 1000.00
        // becomes 5432.10.
        const Decimal convertido = (Decimal::parse("1000.00") * taxa).round(2, RoundingMode::HalfAwayFromZero);
        // 2% of 1000.00 is 20.00 and 0.1% is 1.00. Both are taken from the typed value and not
        // from the converted one.
        EXPECT_EQ(campo("MULTA").asDecimal(), Decimal::parse("20.00"));
        EXPECT_EQ(campo("MORA_DIARIA").asDecimal(), Decimal::parse("1.00"));
        // The two fields trade places with the currency: for index 2 `VALOR_TOTAL` keeps the typed
        // amount and `VALOR_TITULO` gets the converted one, and for index 1 it is the other way
        // round.
        EXPECT_EQ(campo("VALOR_TOTAL").asDecimal(), indice == 1 ? convertido : Decimal::parse("1000.00"));
        EXPECT_EQ(campo("VALOR_TITULO").asDecimal(), indice == 1 ? Decimal::parse("1000.00") : convertido);
        EXPECT_EQ(campo("VALOR_ATUALIZADO").asDecimal(), convertido);
        // The open value stays in the title's own currency, unlike the updated value above, which
        // is converted.
        EXPECT_EQ(campo("VALOR_ABERTO").asDecimal(), Decimal::parse("1000.00"));
        EXPECT_EQ(campo("COTACAO_HOJE").asDecimal(), janela().Q_Cotacao.fieldByName(QStringLiteral("COTACAO_HOJE")).asDecimal());
        EXPECT_FALSE(campo("COTACAO_HOJE").isNull());
    }
}

// The discount type: with a discount the limit date opens and the daily discount goes; without
// one the limit date is emptied and closed.
TEST_F(TituloPagarCamposTest, TipoDoDescontoAbreOuFechaADataLimite) {
    TF_Titulo_Pagar_Detalhe& j = janela();
    campo("DESCONTO").setAsDecimal(Decimal::parse("10"));
    campo("DESCONTO_DIARIO").setAsDecimal(Decimal::parse("1"));
    // Closed by hand, so that finding it open afterwards is due to the exit rule of the discount
    // type.
    j.DBDateEdit4->setEnabled(false);
    j.DBComboBox1->onExit();
    EXPECT_TRUE(j.DBDateEdit4->isEnabled());
    EXPECT_EQ(campo("DESCONTO_DIARIO").asDecimal(), Decimal::fromInt(0));
    campo("DESCONTO").setAsDecimal(Decimal::fromInt(0));
    data("DATA_DESCONTO", QDate::currentDate());
    // The same rule with no discount. The date set a line earlier must be emptied, not merely
    // closed with its content.
    j.DBComboBox1->onExit();
    EXPECT_FALSE(j.DBDateEdit4->isEnabled());
    EXPECT_TRUE(campo("DATA_DESCONTO").isNull());
}

// The exchange closing panel shows only for a foreign-currency title; a national one being
// changed loses its closing, one opened only to be seen keeps it and is not put in edit.
TEST_F(TituloPagarTest, FechamentoCambioSoEmMoedaEstrangeira) {
    const auto restaura = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET data_fechamento_cambio = NULL, valor_fechamento_cambio = 0 "
                             "WHERE sequencial_titulo_pagar IN (91001, 91008, 91010)"));
    });
    // All three titles are given an exchange closing, whatever their currency, so that the window
    // has something to keep or to remove.
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET data_fechamento_cambio = current_date, valor_fechamento_cambio = 5.1 "
                         "WHERE sequencial_titulo_pagar IN (91001, 91008, 91010)"));
    // 91010 is the foreign-currency title and shows the panel. 91001 is national and open for
    // change, so its closing is removed in the record. 91008 is national but just shown: the panel
    // is hidden and the values stay.
    struct Caso {
        int chave;
        bool painel, editando, limpo;
    } casos[] = {{91010, true, false, false}, {91001, false, true, true}, {91008, false, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        abreTitulo(c.chave);
        lista->hide();
        alteraTitulo([&](TF_Titulo_Pagar_Detalhe& janela) {
            EXPECT_EQ(!janela.pnlFechamentoCambio->isHidden(), c.painel);
            EXPECT_EQ(janela.MainTable->isEditing(), c.editando);
            EXPECT_EQ(janela.MainTable->fieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO")).isNull(), c.limpo);
            ScriptedDialogs dialogos;
            // Removing the closing is a change, so leaving that title asks the question. The other
            // two leave without one.
            if (c.limpo) dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
            janela.B_Sair->click();
        });
    }
    // The closing of 91001 was removed in the window and the answer was No, so all three are still
    // stored.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_fin.titulo_pagar WHERE data_fechamento_cambio IS NOT NULL "
                                        "AND sequencial_titulo_pagar IN (91001, 91008, 91010)")),
              QStringLiteral("3"));
}

// With the billing system's calculation, a title being changed keeps its collecting company
// open while due in more than a day, or while it comes from an advance's hand-over or still
// waits for approval.
TEST_F(TituloPagarTest, LocalDeCobrancaNoMetodoC) {
    const auto restaura = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve.config_zorve SET calculo_faturamento = NULL"));
        // The session is made to forget the method too, or it would go on applying it after the
        // setting was cleared.
        DataModule_Library->EsqueceSessao();
    });
    admin(QStringLiteral("UPDATE zorve.config_zorve SET calculo_faturamento = 'METODO_C'"));
    DataModule_Library->EsqueceSessao();
    // The values are read already quoted for SQL, for instance `'N','M',NULL`. They can be put
    // back as they are, including a null that must not become a text.
    const QString antes = adminValor(QStringLiteral("SELECT concat_ws(',', quote_literal(situacao_aprovacao), quote_literal(origem), "
                                                    "quote_nullable(numero_recno_dataflex)) FROM zorve_fin.titulo_pagar "
                                                    "WHERE sequencial_titulo_pagar = 91001"));
    const auto volta = qScopeGuard([&] {
        // The three parts come back in the order they were joined and go into the update without
        // quotes of their own.
        const QStringList v = antes.split(u',');
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET situacao_aprovacao = %1, origem = %2, numero_recno_dataflex = %3 "
                             "WHERE sequencial_titulo_pagar = 91001").arg(v.value(0), v.value(1), v.value(2)));
    });
    // Due in two days is open and due tomorrow is closed, so "more than a day" leaves tomorrow
    // out. The last two cases are also due tomorrow and are open for another reason: the advance
    // in one, the pending approval in the other.
    struct Caso {
        const char* nome;
        int diasAteVencer;
        const char* situacao;
        bool titulo, aberto;
    } casos[] = {{"vence em dois dias", 2, "P", false, true},
                 {"vence amanhã", 1, "P", false, false},
                 {"vence amanhã, entregue pelo adiantamento", 1, "P", true, true},
                 {"vence amanhã, aguarda aprovação", 1, "N", false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET situacao_aprovacao = '%1', origem = 'D', numero_recno_dataflex = NULL "
                             "WHERE sequencial_titulo_pagar = 91001").arg(QLatin1String(c.situacao)));
        abreTitulo(91001);
        lista->hide();
        // The due date is changed in memory and never saved. The rule has to work from the record
        // on screen.
        lista->Q_TituloPagar.edit();
        lista->Q_TituloPagar.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))
            .setAsDateTime(QDateTime(DataServidor().date().addDays(c.diasAteVencer), QTime(0, 0)));
        // Stands for what the advance's hand-over would have marked on the list. It is set before
        // the window opens, because the rule runs when it is shown.
        lista->titulo = c.titulo;
        TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
        ModalDriver motorista([&](QWidget*) {
            EXPECT_EQ(janela.DBEdit13->isEnabled(), c.aberto);
            // The edit and its lookup button go together. An open button would let the company be
            // changed through the dialog.
            EXPECT_EQ(janela.B_Local->isEnabled(), c.aberto);
            ScriptedDialogs dialogos;
            dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
            janela.B_Sair->click();
        });
        // Opens the window on the record already in edit, where "Altera" would have started from
        // the stored title.
        janela.EditaTituloInserido(lista->Q_TituloPagar);
        EXPECT_TRUE(motorista.ran());
        // The flag belongs to the list and would otherwise still be set in the next case.
        lista->titulo = false;
    }
}

// The demo dollar title 91010 converted into 91901 and 91902: each side of the conversion,
// the current title in bold navy, and the quote by origin.
TEST_F(TituloPagarTest, ConversaoEOrigemEDestinoECotacaoPorOrigem) {
    // The conversion is looked at from both ends, first from a title it produced and then from the
    // one it started from. Both must see the same rows.
    for (const int chave : {91901, 91010}) {
        SCOPED_TRACE(chave);
        abreTitulo(chave);
        lista->hide();
        alteraTitulo([&](TF_Titulo_Pagar_Detalhe& janela) {
            EXPECT_TRUE(janela.PageControl1->isTabVisible(janela.PageControl1->indexOf(janela.tbs_Conversao)));
            db::Query& origem = janela.Q_ConversaoOrigem;
            db::Query& destino = janela.Q_ConversaoDestino;
            // There is one origin title but two rows, since the origin side repeats the title for
            // each item it was split into.
            ASSERT_EQ(origem.recordCount(), 2);  // one row per item
            ASSERT_EQ(destino.recordCount(), 2);
            EXPECT_EQ(origem.fieldByName(QStringLiteral("Chave")).asString(), QStringLiteral("91010"));
            // The items must add up to the value of the origin title, which shows that each row
            // carries its own part and not the whole.
            Decimal itens;
            for (origem.first(); !origem.eof(); origem.next()) itens = itens + origem.fieldByName(QStringLiteral("Valor")).asDecimal();
            EXPECT_EQ(itens.toString(), adminValor(QStringLiteral("SELECT valor FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91010")));
            EXPECT_TRUE(janela.lblConversao->text().endsWith(QStringLiteral("90001")));
            for (db::Query* q : {&origem, &destino})
                for (int linha = 0; linha < q->recordCount(); ++linha) {
                    // The style is a fresh object for each row, so bold or a colour set for one
                    // row is not taken for the next one's.
                    CellStyle estilo;
                    janela.DestacaTituloAtual(*q, linha, estilo);
                    // Both sides are compared as decimals, the type in which the query gives the
                    // key. The row counts as current when its key is the title open in the window,
                    // so the highlight changes sides between the two turns.
                    const bool atual = q->valueAt(linha, q->fieldByName(QStringLiteral("Chave")).index()).value<Decimal>() == Decimal::fromInt(chave);
                    EXPECT_EQ(estilo.bold, atual);
                    EXPECT_EQ(estilo.text, atual ? QColor(0, 0, 128) : QColor(Qt::black));
                }
            // A contract title keeps its own exchange value; any other gets the index's value on the issue date.
            const QString cotacao = adminValor(QStringLiteral(
                "SELECT zorve_fin.valor_indice(codigo_indice, data_emissao) FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = 91010"));
            janela.MainTable->fieldByName(QStringLiteral("CODIGO_INDICE")).setAsInteger(2);
            janela.MainTable->fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(
                lista->Q_TituloPagar.fieldByName(QStringLiteral("DATA_EMISSAO")).value());
            // A value set by hand, so that it can be told apart from the quote on the issue date.
            janela.MainTable->fieldByName(QStringLiteral("VALOR_CAMBIO")).setAsDecimal(Decimal::parse("4.75"));
            for (const char* origemDoTitulo : {"T", "M"}) {
                janela.MainTable->fieldByName(QStringLiteral("ORIGEM")).setAsString(QLatin1String(origemDoTitulo));
                // The query takes the title's origin and currency when it is opened, so it is
                // closed and opened again after each change.
                janela.Q_Cotacao.close();
                janela.Q_Cotacao.open();
                EXPECT_EQ(janela.Q_Cotacao.fieldByName(QStringLiteral("COTACAO_HOJE")).asDecimal().toString(), cotacao);
                // Today's quote is the same for both origins. The exchange value differs: 4.75 for
                // the contract title, which keeps its own, and the issue date's quote for the one
                // from invoices.
                EXPECT_EQ(janela.Q_Cotacao.fieldByName(QStringLiteral("VALOR_CAMBIO")).asDecimal().toString(),
                          *origemDoTitulo == 'T' ? QStringLiteral("4.75") : cotacao);
            }
            ScriptedDialogs dialogos;
            // The fields were changed just to drive the quote, so the answer is No and the demo
            // title stays as it was.
            dialogos.expect(Kind::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Button::No);
            janela.B_Sair->click();
        });
    }
}

}  // namespace
