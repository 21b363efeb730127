// The error dialog: a failure is shown in the server's words with its technical text kept
// for the clipboard; an accounting posting failure lists this session's inconsistencies
// and clears them.
#include "framework/C_Erro.h"

#include "framework/C_DataModule_Library.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// The dialog is a member rather than a local of each test, so its technical text and visibility
// can still be checked after it has closed, and one test can show it several times.
class ErroTest : public DataModuleFixture {
protected:
    // Hands a failure to the dialog; returns what it showed, closing it as `close` says.
    QString shown(const std::exception_ptr& failure, const std::function<void(TF_Erro&)>& close) {
        // The callback fills this while Translate is still waiting on the open dialog, which is
        // why the driver has to be created before Translate is called. The text is read before
        // `close` runs.
        QString text;
        ModalDriver driver([&](QWidget*) {
            text = dialog.Memo1->toPlainText();
            close(dialog);
        });
        dialog.Translate(failure);
        // Without this check a dialog that never came up would look the same as one showing an
        // empty text.
        EXPECT_TRUE(driver.ran());
        return text;
    }

    // Runs a statement that must fail and hands back what it threw, with its original type, ready
    // for Translate. A statement that succeeds marks the test as failed and yields a null pointer.
    std::exception_ptr serverFailure(const QString& sql) {
        try {
            db::Query(DataModule_Library->Database1, {sql}).execSql();
        } catch (...) {
            return std::current_exception();
        }
        ADD_FAILURE() << "no failure from " << sql.toStdString();
        return {};
    }

    // Counts the rows this session can see, not the whole table: in the posting test it gives 0
    // while another session still counts 1.
    int inconsistencies() {
        db::Query q(DataModule_Library->Database1, {QStringLiteral("SELECT count(*) AS n FROM zorve_fis.inconsistencia_contabilizacao")});
        q.open();
        return static_cast<int>(q.fieldByName(QStringLiteral("n")).asInteger());
    }

    TF_Erro dialog;
};

// RAISE EXCEPTION without an ERRCODE gives SQLSTATE P0001. The user sees only the message itself;
// the detail and the state have to turn up in the technical text.
TEST_F(ErroTest, ShowsTheServersWordsAndCopiesBothTexts) {
    const auto failure = serverFailure(QStringLiteral(
        "DO $$ BEGIN RAISE EXCEPTION 'Empresa não permitida!' USING DETAIL = 'empresa 9', HINT = 'veja os parâmetros'; END $$"));
    const QString text = shown(failure, [](TF_Erro& d) {
        // The copy action has to come before the closing one, since the callback is the only
        // moment at which the dialog is open.
        d.Copiarinformaestcnicas1->trigger();
        d.Fechar1->trigger();
    });
    EXPECT_EQ(text, QStringLiteral("Empresa não permitida!"));
    const QString technical = dialog.mensagemTecnica();
    EXPECT_TRUE(technical.contains(QStringLiteral("DETAIL:  empresa 9"))) << technical.toStdString();
    EXPECT_TRUE(technical.contains(QStringLiteral("SQLSTATE: P0001")));
    // The expected clipboard is built from mensagemTecnica() itself, so this checks the two
    // headings, their order and the CRLF line ends, while the lines above check the technical
    // content.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\r\nEmpresa não permitida!\r\n\r\n"
                             "****** Mensagem Técnica ******\r\n") + technical);
}

// The database's own refusals, provoked on two small tables, reach the user in words a user
// understands; the technical text keeps the server's.
class RefusalTest : public ErroTest {
protected:
    // The tables are created once and may remain from an earlier run, hence IF NOT EXISTS. The
    // administrator owns them, so the grant is what lets the test logins write. The column limits
    // are chosen to be broken one at a time: brinco holds 3 characters, peso holds at most 99.9
    // and must be positive, and id_lote must name an existing lot.
    static void SetUpTestSuite() {
        TestDatabase::instance().adminExec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS zorve.teste_erro_lote (id numeric(10) PRIMARY KEY);"
            "CREATE TABLE IF NOT EXISTS zorve.teste_erro_animal ("
            " id numeric(10) PRIMARY KEY, id_lote numeric(10) REFERENCES zorve.teste_erro_lote,"
            " brinco varchar(3) NOT NULL, peso numeric(3,1) CHECK (peso > 0));"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON zorve.teste_erro_lote, zorve.teste_erro_animal TO zorve_user"));
    }
    // Puts the same rows back before each test: lots 1 and 2, and one animal on lot 1. Animals are
    // deleted first because they refer to the lots.
    void SetUp() override {
        ErroTest::SetUp();
        TestDatabase::instance().adminExec(QStringLiteral(
            "DELETE FROM zorve.teste_erro_animal; DELETE FROM zorve.teste_erro_lote;"
            "INSERT INTO zorve.teste_erro_lote VALUES (1), (2);"
            "INSERT INTO zorve.teste_erro_animal VALUES (1, 1, 'A1', 10)"));
        // A second session under another login plays the other desk. It is a plain libpq
        // connection that this class owns and closes in TearDown.
        other = TestDatabase::instance().connect(TestDatabase::instance().userB());
    }
    // Closing the connection also ends a transaction the other desk may have left open, so its
    // locks do not reach the next test.
    void TearDown() override {
        PQfinish(other);
        ErroTest::TearDown();
    }

    // Blocks until the statement ends, including any wait for a lock. The result is dropped, so a
    // statement that fails here goes unnoticed and shows only through the case that relied on it.
    void onOther(const char* sql) { PQclear(PQexec(other, sql)); }

    // Another desk holds lot 1 while this one, waiting no longer than a moment, changes it.
    std::exception_ptr lockTimeout() {
        // The row lock lasts until the ROLLBACK below, so it is still held while this desk tries
        // its update.
        onOther("BEGIN; SELECT * FROM zorve.teste_erro_lote WHERE id = 1 FOR UPDATE");
        // The setting belongs to the session, so it is reset right after the update; otherwise the
        // deadlock case, which has to wait much longer than 200 ms, would end as a lock timeout.
        PQclear(PQexec(conn, "SET lock_timeout = '200ms'"));
        // Writes the value the row already has, so the data would be unchanged even if the update
        // went through.
        const auto failure = serverFailure(QStringLiteral("UPDATE zorve.teste_erro_lote SET id = 1 WHERE id = 1"));
        PQclear(PQexec(conn, "RESET lock_timeout"));
        onOther("ROLLBACK");
        return failure;
    }

    // Each desk holds one lot and then waits for the other's; this desk, waiting longest,
    // is the one the server stops.
    std::exception_ptr deadlock() {
        // Without an explicit transaction the lock on lot 1 would be released as soon as the first
        // update finished, and no cycle could form.
        DataModule_Library->Database1.startTransaction();
        db::Query(DataModule_Library->Database1, {QStringLiteral("UPDATE zorve.teste_erro_lote SET id = 1 WHERE id = 1")}).execSql();
        // Taken before the thread starts, so both desks are sure to hold their first lot when the
        // crossing updates begin.
        onOther("BEGIN; UPDATE zorve.teste_erro_lote SET id = 2 WHERE id = 2");
        // From here until the join only this thread uses `other`, because a libpq connection must
        // not be used by two threads at once.
        std::thread otherDesk([this] {
            // PostgreSQL looks for a deadlock after a session has waited deadlock_timeout, one
            // second by default. This desk starts waiting at about 0 s and checks at 1.0 s, when
            // the cycle has existed since 0.3 s; the other desk would check only at 1.3 s. So this
            // desk is the one cancelled.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            onOther("UPDATE zorve.teste_erro_lote SET id = 1 WHERE id = 1");  // waits for this desk
        });
        auto failure = serverFailure(QStringLiteral("UPDATE zorve.teste_erro_lote SET id = 2 WHERE id = 2"));
        // The rollback comes before the join: it makes sure this desk no longer holds lot 1, so
        // the other desk's update can finish and the thread can end.
        DataModule_Library->Database1.rollback();
        otherDesk.join();
        // Undoes the other desk's two updates and frees its locks for the cases that follow.
        onOther("ROLLBACK");
        return failure;
    }

    // This desk reads in a repeatable-read transaction; another desk changes the row before
    // this one writes it.
    std::exception_ptr serialization() {
        DataModule_Library->Database1.startTransaction();
        // PostgreSQL accepts a change of isolation level only before the first query of a
        // transaction, so this goes directly after the start.
        PQclear(PQexec(conn, "SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"));
        // In repeatable read the snapshot is taken by the first query, not by the start of the
        // transaction. Without this read the other desk's change would already be in the snapshot
        // and the update below would succeed.
        db::Query(DataModule_Library->Database1, {QStringLiteral("SELECT count(*) FROM zorve.teste_erro_animal")}).open();
        // Runs outside a transaction block, so it is committed at once. Peso stays at 11
        // afterwards, which SetUp undoes before the next test.
        onOther("UPDATE zorve.teste_erro_animal SET peso = 11 WHERE id = 1");
        auto failure = serverFailure(QStringLiteral("UPDATE zorve.teste_erro_animal SET peso = 12 WHERE id = 1"));
        DataModule_Library->Database1.rollback();
        return failure;
    }

    // The dialog's text for `failure`, and its SQLSTATE kept in the technical text.
    QString shownFor(const std::exception_ptr& failure, const char* state) {
        // Each case closes the dialog before the technical text is examined, so the next failure
        // can be shown in the same dialog.
        const QString text = shown(failure, [](TF_Erro& d) { d.Fechar1->trigger(); });
        EXPECT_TRUE(dialog.mensagemTecnica().contains(QStringLiteral("SQLSTATE: ") + QLatin1String(state)))
            << dialog.mensagemTecnica().toStdString();
        return text;
    }

    // Null until SetUp connects it; closed in TearDown.
    PGconn* other = nullptr;
};

// SQLSTATE alone does not decide the text. 23503 appears three times: deleting lot 1, which an
// animal still uses, gives one message, while inserting or updating an animal to the absent lot 9
// gives another.
TEST_F(RefusalTest, TheDatabasesRefusalsAreToldInTheUsersWords) {
    // The refused statements leave the rows as they were, so the cases can share one set of data.
    // The serialization case does commit a change from the other desk and therefore stands last.
    const struct {
        const char* state;
        // A function rather than a ready exception, so each failure is provoked only when its turn
        // comes and the locking cases do not overlap.
        std::function<std::exception_ptr()> provoke;
        QString text;
    } cases[] = {
        {"23503", [&] { return serverFailure(QStringLiteral("DELETE FROM zorve.teste_erro_lote WHERE id = 1")); },
         QStringLiteral("Este registro não pode ser excluído nem alterado porque há outros registros ligados a ele.")},
        {"23503", [&] { return serverFailure(QStringLiteral("INSERT INTO zorve.teste_erro_animal VALUES (2, 9, 'A2', 10)")); },
         QStringLiteral("O valor informado se refere a um registro que não existe.")},
        {"23503", [&] { return serverFailure(QStringLiteral("UPDATE zorve.teste_erro_animal SET id_lote = 9")); },
         QStringLiteral("O valor informado se refere a um registro que não existe.")},
        {"23505", [&] { return serverFailure(QStringLiteral("INSERT INTO zorve.teste_erro_lote VALUES (2)")); },
         QStringLiteral("Já existe um registro com este valor. Informe outro.")},
        {"23502", [&] { return serverFailure(QStringLiteral("INSERT INTO zorve.teste_erro_animal (id, id_lote) VALUES (2, 1)")); },
         QStringLiteral("O campo \"brinco\" é obrigatório e não foi informado.")},
        {"23514", [&] { return serverFailure(QStringLiteral("UPDATE zorve.teste_erro_animal SET peso = -1")); },
         QStringLiteral("Um valor informado não é permitido. Verifique os dados e tente novamente.")},
        {"22001", [&] { return serverFailure(QStringLiteral("UPDATE zorve.teste_erro_animal SET brinco = 'A123'")); },
         QStringLiteral("Um texto informado é maior do que o campo permite.")},
        {"22003", [&] { return serverFailure(QStringLiteral("UPDATE zorve.teste_erro_animal SET peso = 100")); },
         QStringLiteral("Um número informado é maior do que o campo permite.")},
        {"55P03", [&] { return lockTimeout(); },
         QStringLiteral("Outro usuário está alterando este registro. Tente novamente em instantes.")},
        {"40P01", [&] { return deadlock(); },
         QStringLiteral("Outro usuário alterava os mesmos registros ao mesmo tempo e a operação foi desfeita. Tente novamente.")},
        {"40001", [&] { return serialization(); },
         QStringLiteral("Outro usuário alterou estes registros durante a operação, que foi desfeita. Tente novamente.")},
    };
    for (const auto& c : cases) EXPECT_EQ(shownFor(c.provoke(), c.state), c.text) << c.state;
}

// A message raised by a routine is shown as written, whether its state is the default P0001 or one
// of its own such as 20001. Division by zero has no user wording either, so the server's text
// comes through; the expected words rely on the server reporting in English.
TEST_F(RefusalTest, TheRoutinesOwnMessagesAndOtherFailuresKeepTheirText) {
    const struct {
        QString sql;
        const char* state;
        QString text;
    } cases[] = {
        {QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'Lote já abatido!'; END $$"), "P0001", QStringLiteral("Lote já abatido!")},
        {QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'Peso fora da faixa' USING ERRCODE = '20001'; END $$"), "20001",
         QStringLiteral("Peso fora da faixa")},
        {QStringLiteral("SELECT 1 / 0"), "22012", QStringLiteral("division by zero")},
    };
    for (const auto& c : cases) EXPECT_EQ(shownFor(serverFailure(c.sql), c.state), c.text) << c.state;
}

// The exception is not a database error, so its what() text is shown unchanged.
TEST_F(ErroTest, EnterAndOkCloseTheDialog) {
    const auto failure = std::make_exception_ptr(std::runtime_error("Sequence X não existe!"));
    // The key goes to the text box and not to the dialog, which proves that the box does not keep
    // Enter for itself.
    EXPECT_EQ(shown(failure, [](TF_Erro& d) { QTest::keyClick(d.Memo1, Qt::Key_Return); }), QStringLiteral("Sequence X não existe!"));
    EXPECT_FALSE(dialog.isVisible());
    // Shows the same dialog a second time, so this also covers reopening it after it was closed
    // with Enter.
    shown(failure, [](TF_Erro& d) { d.SpeedButton1->click(); });
    EXPECT_FALSE(dialog.isVisible());
}

// One line makes a small box; a long text makes it taller, up to a height that scrolls.
TEST_F(ErroTest, TheDialogIsAsTallAsItsText) {
    // Shows `text` and returns the dialog's height while it is open. If no window came up the
    // height would stay 0, and the tenLines comparison below would then fail.
    auto height = [this](const QString& text) {
        int h = 0;
        ModalDriver driver([&](QWidget*) {
            // Gives the event loop a moment to lay the dialog out before it is measured.
            QTest::qWait(20);
            h = dialog.height();
            dialog.SpeedButton1->click();
        });
        dialog.Translate(std::make_exception_ptr(std::runtime_error(text.toStdString())));
        return h;
    };
    const int oneLine = height(QStringLiteral("Sequence X não existe!"));
    // The user's text is the message's first line, wrapped at the dialog's width.
    const int tenLines = height(QStringList(60, QStringLiteral("mensagem")).join(u' '));
    // 600 words of 8 letters joined by blanks make 5399 characters, ten times as much as the text
    // before it, which has 539.
    const int hundredLines = height(QStringList(600, QStringLiteral("mensagem")).join(u' '));
    EXPECT_LT(oneLine, 130);
    // The bounds are counted in line heights of the box's own font, so they hold for other fonts.
    // The middle text must add more than 4 lines, while the one ten times as long must add fewer
    // than 16, which shows the cap on the height.
    EXPECT_GT(tenLines, oneLine + 4 * dialog.Memo1->fontMetrics().lineSpacing());
    EXPECT_LT(hundredLines, oneLine + 16 * dialog.Memo1->fontMetrics().lineSpacing());
}

TEST_F(ErroTest, WithoutTheServerTheRawMessageIsShown) {
    // With no connection there is no server to supply wording, so the message stored in the error
    // has to be enough.
    DataModule_Library->Database1.detach();
    const auto failure = std::make_exception_ptr(db::DatabaseError(QStringLiteral("relation \"zorve.x\" does not exist"), QStringLiteral("42P01")));
    EXPECT_EQ(shown(failure, [](TF_Erro& d) { d.Fechar1->trigger(); }), QStringLiteral("relation \"zorve.x\" does not exist"));
}

// The server cannot be asked for its words: asking would have reconnected (and said so)
// before the user learnt of the loss. The technical text keeps what libpq said.
TEST_F(ErroTest, ALostConnectionIsToldInTheModulesWordsWithoutAskingTheServer) {
    // Set up before connections are barred, so they are allowed again however the test ends;
    // otherwise the tests after it could not connect.
    const auto reopen = qScopeGuard([] { TestDatabase::instance().allowConnections(true); });
    TestDatabase::instance().endSession(conn);
    // While connections are barred the next statement has to fail, instead of going through on a
    // session that was silently restored.
    TestDatabase::instance().allowConnections(false);
    const auto failure = serverFailure(QStringLiteral("SELECT 1"));
    const QString text = shown(failure, [](TF_Erro& d) {
        d.Copiarinformaestcnicas1->trigger();
        d.SpeedButton1->click();
    });
    EXPECT_EQ(text, QStringLiteral("A conexão com o banco de dados foi perdida. A operação não foi concluída; "
                                   "a próxima ação tentará reconectar."));
    // Checked after the dialog has closed: a connection that is still bad shows that displaying
    // the error did not touch the server.
    EXPECT_EQ(PQstatus(conn), CONNECTION_BAD) << "no reconnection was tried";
    const QString technical = dialog.mensagemTecnica();
    EXPECT_TRUE(technical.contains(QStringLiteral("SQLSTATE: 08006"))) << technical.toStdString();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\r\n") + text +
                  QStringLiteral("\r\n\r\n****** Mensagem Técnica ******\r\n") + technical);
}

TEST_F(ErroTest, PostingInconsistenciesAreListedAndClearedForThisSessionOnly) {
    // Another desk's inconsistencies stay where they are.
    PGconn* other = TestDatabase::instance().connect(TestDatabase::instance().userB());
    // Seeds one row that belongs to the other session. The routine takes the CTB_ONLINE mark
    // followed by a JSON array with one object per inconsistency.
    PQclear(PQexec(other, "SELECT zorve_fis.pkg_inconsistencia_contabil_grava_inconsistencia("
                          "'CTB_ONLINE [{\"codigo_empresa\": 2, \"chave\": \"B-1\", \"descricao_erro\": \"outra mesa\"}]')"));

    // Here the JSON list travels in the DETAIL while the message carries the mark and some words;
    // the later tests put the list in the message itself.
    const auto failure = serverFailure(QStringLiteral(
        "DO $$ BEGIN RAISE EXCEPTION 'CTB_ONLINE: lançamento sem conta' USING DETAIL = "
        "'[{\"codigo_empresa\": 1, \"data\": \"2026-12-01\", \"chave\": \"NF 123\", \"especie\": \"NFE\", "
        "\"documento\": \"123\", \"descricao_erro\": \"Conta contábil não informada\"}]'; END $$"));
    // Starts at -1 so that a window that never came up can be told from an empty list.
    int listed = -1;
    // The window that opens is the inconsistency list and not the error dialog, so shown() cannot
    // be used. The rows have to be read before closing it, because they are gone once Translate
    // returns.
    ModalDriver driver([&](QWidget* w) {
        listed = F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia.recordCount();
        EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia.fieldByName(QStringLiteral("descricao")).asString(),
                  QStringLiteral("Conta contábil não informada"));
        w->close();
    });
    dialog.Translate(failure);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(inconsistencies(), 0);

    // Asked through the other session, since this one does not see that row. The count of 1 shows
    // that the clearing left it alone.
    PGresult* r = PQexec(other, "SELECT count(*) FROM zorve_fis.inconsistencia_contabilizacao");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "1");
    PQclear(r);
    PQfinish(other);
}

// The mark alone, with no list after it, leaves nothing to record or show.
TEST_F(ErroTest, PostingFailureWithoutInconsistenciesShowsNothing) {
    // Closes a window that should not have appeared, so a mistake is reported as a failure instead
    // of leaving the test waiting.
    ModalDriver driver([](QWidget* w) {
        ADD_FAILURE() << "nothing should come up";
        w->close();
    }, 300);
    dialog.Translate(std::make_exception_ptr(std::runtime_error("CTB_ONLINE")));
    EXPECT_FALSE(driver.ran());
    EXPECT_EQ(inconsistencies(), 0);
}

// A failure while recording, listing or clearing the inconsistencies reaches the user in
// the error dialog, after the clearing has been tried.
TEST_F(ErroTest, InconsistencyFailuresAreShownAfterTheClearing) {
    const QString valid = QStringLiteral(
        "CTB_ONLINE [{\"codigo_empresa\": 1, \"data\": \"2026-12-01\", \"chave\": \"NF 9\", \"descricao_erro\": \"sem conta\"}]");
    // "ontem" cannot be read as a date, so the recording itself fails and no row is stored.
    const QString badDate = QStringLiteral("CTB_ONLINE [{\"codigo_empresa\": 1, \"data\": \"ontem\"}]");
    const QString listing = QStringLiteral("F_ProcessarContabilizacaoInconsistencia");
    // Only fragments of the server's messages are expected; they are looked up with contains()
    // below.
    const QString recordFailure = QStringLiteral("\"ontem\"");
    const QString clearingFailure = QStringLiteral("zera_inconsistencia() does not exist");
    struct Case {
        const char* name;
        QString failure;
        bool clearingBroken;
        bool disconnected;
        QStringList shown;  // what each window that came up showed, in order
    };
    // When the recording fails no list is shown, but the clearing is still tried, so "both fail"
    // shows two errors. Without a connection both steps fail with the same text, which is expected
    // only once.
    const std::vector<Case> cases{
        {"recording fails", badDate, false, false, {recordFailure}},
        {"clearing fails", valid, true, false, {listing, clearingFailure}},
        {"both fail", badDate, true, false, {recordFailure, clearingFailure}},
        {"the same failure twice is shown once", valid, false, true, {QStringLiteral("não está conectado")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This variable shares its name with the namespace db. A name followed by :: is looked up
        // without regard to variables, so db::Query further down still means the namespace.
        auto& db = TestDatabase::instance();
        const QString zera = QStringLiteral("zorve_fis.pkg_inconsistencia_contabil_zera_inconsistencia");
        // Renaming the routine makes the clearing fail while the recording keeps working.
        if (c.clearingBroken) db.adminExec(QStringLiteral("ALTER FUNCTION %1() RENAME TO pkg_inconsistencia_contabil_fora").arg(zera));
        // Runs at the end of each pass, also when the ASSERT below leaves the test early, so the
        // routine gets its name back. RENAME TO takes a name without a schema, hence section(u'.',
        // 1), which drops the "zorve_fis." part.
        const auto restore = qScopeGuard([&] {
            if (c.clearingBroken)
                db.adminExec(QStringLiteral("ALTER FUNCTION zorve_fis.pkg_inconsistencia_contabil_fora() RENAME TO %1")
                                 .arg(zera.section(u'.', 1)));
        });

        // Notes and closes every modal window that comes up.
        QStringList seen;
        // Handlers add drivers while an earlier driver is still running. Holding them by pointer
        // keeps each driver at its address when the vector grows.
        std::vector<std::unique_ptr<ModalDriver>> drivers;
        // A std::function and not an auto lambda, because the handler passes itself on to the next
        // driver.
        std::function<void(QWidget*)> note = [&](QWidget* w) {
            // The error dialog is noted by its text, other windows by object name, which is how
            // the inconsistency list matches `listing`.
            seen << (w == &dialog ? dialog.Memo1->toPlainText() : w->objectName());
            w->close();
            drivers.push_back(std::make_unique<ModalDriver>(note, 500));
        };
        drivers.push_back(std::make_unique<ModalDriver>(note, 2000));
        // The connection is taken away only around Translate and attached again at once, because
        // the row count and the cleanup below need it.
        if (c.disconnected) DataModule_Library->Database1.detach();
        dialog.Translate(std::make_exception_ptr(std::runtime_error(c.failure.toStdString())));
        if (c.disconnected) DataModule_Library->Database1.attach(conn);

        // Has to stop the test: with different sizes the loop below could read past the end of the
        // expected list.
        ASSERT_EQ(seen.size(), c.shown.size()) << seen.join(u'|').toStdString();
        for (qsizetype i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i].contains(c.shown[i])) << seen[i].toStdString();
        // A row is left only in the "clearing fails" case, where the recording worked and the
        // clearing did not. In the other cases it was either never stored or cleared.
        EXPECT_EQ(inconsistencies(), c.clearingBroken && c.failure == valid ? 1 : 0);
        // Removes that leftover row so the next case starts from none.
        db::Query(DataModule_Library->Database1, {QStringLiteral("DELETE FROM zorve_fis.inconsistencia_contabilizacao")}).execSql();
    }
}

}  // namespace
