// The module frame in-process: start-up, the session hand-over, the show routine's clock
// rule and tear-down, on the test's own database.
#include "frame/ModuleFrame.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_Erro.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobal5Report.h"
#include "platform/widgets/Guard.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "purchase/U_OrdemCompra.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include "HostSession.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>
#include <QTime>

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kClockWarning = QStringLiteral("Data/hora do servidor é muito diferente do computador local.");

// One host session a test hands over to the frame, as the suite does.
class FrameTest : public ::testing::Test {
protected:
    // Runs once per test suite, not per test, so the shared dialogs and DataModule_Library outlive
    // each test. ClockTest inherits both functions, so the library is started, torn down and
    // started again within one process.
    static void SetUpTestSuite() { frame::IniciaBiblioteca(); }
    static void TearDownTestSuite() { frame::LibExit(); }

    void SetUp() override { host = openHost(TestDatabase::instance().userA()); }
    // DataModule_Library is shared by the whole suite, so the attached connection and the language
    // must not leak into the next test. The host member is destroyed only after this runs, so the
    // module lets go of the connection before its owner goes away. The parameter list is left as
    // it is; the next DBSync replaces it.
    void TearDown() override {
        DataModule_Library->Database1.close();
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
    }

    static std::unique_ptr<HostSession> openHost(const TestDatabase::Login& login, int language = 1, int company = 1) {
        HostSession::Settings s;
        s.server = TestDatabase::instance().server();
        s.user = login.user;
        s.password = login.password;
        s.language = language;
        s.company = company;
        return std::make_unique<HostSession>(s);
    }

    // Lists the session rows as "name=value" lines in n_value order. It reads through the host's
    // own connection, because another session does not see these rows. The where text goes into
    // the SQL unescaped, so pass only literal conditions.
    QStringList hostRows(const QString& where = QStringLiteral("true")) {
        db::Database database;
        database.attach(host->connection());
        // Without coalesce, a null c_value would make the whole concatenated line null and hide
        // the name too.
        db::Query q(database, {QStringLiteral("SELECT name || '=' || coalesce(c_value, '') AS line FROM zorve.zorve_session WHERE ") + where + QStringLiteral(" ORDER BY n_value")});
        q.open();
        QStringList lines;
        for (; !q.eof(); q.next()) lines << q.fieldByName(QStringLiteral("line")).asString();
        return lines;
    }

    // Runs a statement in the host's session, so the rows and settings it leaves are those the
    // module meets once DBSync has attached it to the same connection.
    void hostExec(const QString& sql) {
        db::Database database;
        database.attach(host->connection());
        db::Query(database, {sql}).execSql();
    }

    std::unique_ptr<HostSession> host;
};

TEST_F(FrameTest, StartUpCreatesTheSharedDialogsHiddenAndDBSyncMakesTheErrorDialogTheHandler) {
    for (const QWidget* dialog : std::initializer_list<const QWidget*>{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
                                                                       F_PesquisaGlobal5Report, F_Erro}) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->isVisible()) << dialog->objectName().toStdString();
    }
    // The error dialog becomes the exception handler only here, so this has to come before
    // handleException.
    frame::DBSync(host->handle());
    QString shown;
    // The driver is set up before the error is raised, because the modal dialog holds up
    // handleException until something closes it. The text is copied while the dialog is still
    // open.
    ModalDriver driver([&](QWidget* w) {
        shown = F_Erro->Memo1->toPlainText();
        w->close();
    });
    handleException(std::make_exception_ptr(std::runtime_error("Empresa não permitida!")));
    EXPECT_EQ(shown, QStringLiteral("Empresa não permitida!"));
}

TEST_F(FrameTest, HandOverTurnsBdeRowsIntoParameterLinesAndDeletesOnlyThem) {
    // The n_value numbers deliberately disagree with the insertion order, so only sorting by
    // n_value gives USER NAME, DEFAULT COMPANY, LANGUAGE. The last two rows must survive: one has
    // no marker, the other has it but not at the start of the name.
    hostExec(QStringLiteral(
        "INSERT INTO zorve.zorve_session (name, c_value, n_value) VALUES "
        "('*BDE*LANGUAGE', '1', 3), ('*BDE*USER NAME', 'abc', 1), ('*BDE*DEFAULT COMPANY', '2', 2), "
        "('OTHER', 'kept', 4), ('X*BDE*', 'kept too', 5)"));

    frame::DBSync(host->handle());

    db::Database& database = DataModule_Library->Database1;
    // The *BDE* prefix is cut off and the rest is joined to the value, so '*BDE*USER NAME' with
    // 'abc' becomes "USER NAME=abc".
    EXPECT_EQ(database.params(), QStringList({QStringLiteral("USER NAME=abc"), QStringLiteral("DEFAULT COMPANY=2"),
                                              QStringLiteral("LANGUAGE=1")}));
    EXPECT_TRUE(database.attached());
    // Comparing pointers shows that the module shares the host's connection rather than opening a
    // second one to the same server.
    EXPECT_EQ(database.connection(), host->connection());
    EXPECT_EQ(hostRows(), QStringList({QStringLiteral("OTHER=kept"), QStringLiteral("X*BDE*=kept too")}));
}

TEST_F(FrameTest, WithoutHandOverRowsParametersAreEmptyAndAnOwnConnectionSetsCompanyOne) {
    frame::DBSync(host->handle());
    db::Database& database = DataModule_Library->Database1;
    EXPECT_TRUE(database.params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);

    // Attaching runs no after-connect set-up; a connection of the module's own does.
    TestDatabase::instance().exportEnvironment(TestDatabase::instance().userB());
    // Closing drops the attached host connection, so the following open has to make a connection
    // of its own, with user B's login from the environment.
    database.close();
    database.open();
    db::Query q(database, {QStringLiteral("SELECT zorve.pkg_zorve_get_empresa() AS empresa, current_user AS papel, session_user AS usuario")});
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("empresa")).asInteger(), 1);
    // The set-up switches the role but not the login: current_user becomes zorve_user while
    // session_user stays the user who connected.
    EXPECT_EQ(q.fieldByName(QStringLiteral("papel")).asString(), QStringLiteral("zorve_user"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("usuario")).asString(), TestDatabase::instance().userB().user);
}

TEST_F(FrameTest, OwnConnectionSetsTheHandedOverCompany) {
    host->writeHandOver();
    // Company 2 differs from the 1 used when no company is handed over, so the final check cannot
    // pass by default. The update must precede DBSync, which consumes the rows.
    hostExec(QStringLiteral("UPDATE zorve.zorve_session SET c_value = '2' WHERE name = '*BDE*DEFAULT COMPANY'"));
    frame::DBSync(host->handle());

    db::Database& database = DataModule_Library->Database1;
    TestDatabase::instance().exportEnvironment(TestDatabase::instance().userA());  // the password
    database.close();
    database.open();
    db::Query q(database, {QStringLiteral("SELECT zorve.pkg_zorve_get_empresa() AS empresa")});
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("empresa")).asInteger(), 2);
}

TEST_F(FrameTest, LanguageParameterChoosesTheWindowTexts) {
    struct Case { const char* value; const char* title; };
    // "x" follows "3" on purpose: an unreadable language has to fall back to the Portuguese title,
    // not keep the English one of the previous round.
    const Case cases[] = {
        {"2", "Órdenes de Compra de Materia Prima"},
        {"3", "Raw Material Purchase Orders"},
        {"x", "Ordens de Compra de Matéria Prima"},
        {"1", "Ordens de Compra de Matéria Prima"},
    };
    for (const Case& c : cases) {
        // DBSync deleted the rows of the previous round. Without writing them again, the update
        // below would match nothing and the language under test would never be handed over.
        host->writeHandOver();
        hostExec(QStringLiteral("UPDATE zorve.zorve_session SET c_value = '%1' WHERE name = '*BDE*LANGUAGE'").arg(QLatin1String(c.value)));
        frame::DBSync(host->handle());
        TF_OrdemCompra window;
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title)) << "LANGUAGE=" << c.value;
    }
}

TEST_F(FrameTest, HandOverRowsOfOneSessionAreInvisibleToAnother) {
    host->writeHandOver();
    const auto other = openHost(TestDatabase::instance().userB(), 2);

    frame::DBSync(other->handle());

    EXPECT_TRUE(DataModule_Library->Database1.params().isEmpty());
    // All four hand-over rows are still there for their own session, so the other session's DBSync
    // neither read nor deleted them.
    EXPECT_EQ(hostRows(QStringLiteral("name LIKE '*BDE*%'")).size(), 4);
}

TEST_F(FrameTest, MissingSessionTableRaisesToTheHostAndKeepsTheParameters) {
    // A value no hand-over has supplied here, so the check at the end can tell kept parameters
    // from cleared ones.
    DataModule_Library->Database1.setParams({QStringLiteral("LANGUAGE=3")});
    TestDatabase::instance().adminExec(QStringLiteral("ALTER TABLE zorve.zorve_session RENAME TO zorve_session_gone"));
    // A non-fatal expectation, so the table gets its name back even when this fails; later tests
    // need it.
    EXPECT_THROW(frame::DBSync(host->handle()), db::DatabaseError);
    TestDatabase::instance().adminExec(QStringLiteral("ALTER TABLE zorve.zorve_session_gone RENAME TO zorve_session"));

    EXPECT_EQ(DataModule_Library->Database1.params(), QStringList{QStringLiteral("LANGUAGE=3")});
    // The connection is attached before the rows are read, so it stays attached although the read
    // failed.
    EXPECT_TRUE(DataModule_Library->Database1.attached());
}

// The module attached to the host's connection: when the host's session is ended and the
// server is out of reach, the module tells the user in the user's language; once the server
// is back, its next action resets that same connection,
// so the host has it back too, with the module's session set up again.
TEST_F(FrameTest, TheHostsLostConnectionIsToldAndTheModulesNextActionReconnectsItForBoth) {
    // Replaces the host from SetUp. Language 2 makes the expected messages Spanish, and company 2
    // can be told apart from the default 1 after the reconnect.
    host = openHost(TestDatabase::instance().userA(), 2, 2);
    host->writeHandOver();
    frame::DBSync(host->handle());
    PGconn* const hostConnection = host->connection();
    // The ASSERT below can leave the test early; the guard still lets connections in again for the
    // tests that follow.
    const auto reopen = qScopeGuard([] { TestDatabase::instance().allowConnections(true); });
    TestDatabase::instance().endSession(hostConnection);
    TestDatabase::instance().allowConnections(false);

    QString told;
    ModalDriver reader([&told](QWidget* w) {
        told = F_Erro->Memo1->toPlainText();
        w->close();
    });
    // guard returns a wrapped callable, which is invoked at once. The failing query's exception
    // ends in the error dialog instead of reaching the test.
    guard([] { db::Query(Data_Base(), {QStringLiteral("SELECT 1")}).execSql(); })();
    ASSERT_TRUE(reader.ran());
    EXPECT_EQ(told, QStringLiteral("Se perdió la conexión con la base de datos. La operación no se completó; "
                                   "la próxima acción intentará reconectar."));

    TestDatabase::instance().allowConnections(true);
    ScriptedDialogs boxes;
    // Registered before the query, because the reconnect and its message happen inside
    // session.open().
    boxes.expect(Dialogs::Kind::Information, QStringLiteral("Se restableció la conexión con la base de datos."));
    db::Query session(Data_Base(), {QStringLiteral("SELECT current_user AS papel, session_user AS usuario,"),
                                    QStringLiteral(" zorve.pkg_zorve_get_empresa() AS empresa")});
    session.open();
    EXPECT_EQ(session.fieldByName(QStringLiteral("papel")).asString(), QStringLiteral("zorve_user"));
    EXPECT_EQ(session.fieldByName(QStringLiteral("usuario")).asString(), TestDatabase::instance().userA().user);
    EXPECT_EQ(session.fieldByName(QStringLiteral("empresa")).asInteger(), 2) << "the company the host handed over";

    // The same pointer with status OK means the connection was reset in place. A newly made one
    // would leave the host holding the dead connection.
    EXPECT_EQ(host->connection(), hostConnection);
    EXPECT_EQ(DataModule_Library->Database1.connection(), hostConnection);
    EXPECT_EQ(PQstatus(hostConnection), CONNECTION_OK);
    EXPECT_NO_THROW(hostExec(QStringLiteral("SELECT 1")));
}

// The server clock read by the show routine, moved by a session setting.
class ClockTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Attaches the module to the host's connection, so a clock shift set through hostExec also
        // applies when the show routine reads the server time.
        frame::DBSync(host->handle());
    }
    void shiftServerClock(const QString& interval) {
        // The false makes the setting last for the session instead of ending with the transaction.
        // Each test opens a new session, so no shift carries over.
        hostExec(QStringLiteral("SELECT set_config('zorve.clock_shift', '%1', false)").arg(interval));
    }
    // The server keeps whole seconds: start right after a second turns, so the two clock
    // readings fall in the same second.
    static void waitForFreshSecond() {
        while (QTime::currentTime().msec() > 200) QThread::msleep(5);
    }
    // Shows a new list window modally; returns whether it came up. It is freed either way.
    bool showModally(QPointer<QWidget>& window) {
        // Created on the heap because the show routine frees it when modal; the QPointer turns
        // null at that moment, which lets the caller check it.
        auto* created = new TF_OrdemCompra();
        window = created;
        ModalDriver closer([](QWidget* w) { w->close(); });
        waitForFreshSecond();
        frame::ExibeFormulario(created, true);
        return closer.ran();
    }
};

TEST_F(ClockTest, ModalWindowShowsWithinThreeHoursAndWarnsBeyond) {
    struct Case { const char* shift; bool shown; };
    // The limit itself still counts as within, in both directions, and one minute more does not.
    // In an interval each part has its own sign: "-3 hours 1 minute" would be 2 hours 59 minutes
    // back and inside the limit.
    const Case cases[] = {
        {"0 seconds", true},
        {"3 hours", true},
        {"-3 hours", true},
        {"3 hours 1 minute", false},
        {"-3 hours -1 minute", false},
    };
    for (const Case& c : cases) {
        shiftServerClock(QString::fromLatin1(c.shift));
        ScriptedDialogs dialogs;
        if (!c.shown) dialogs.expect(Dialogs::Kind::Warning, kClockWarning);
        QPointer<QWidget> window;
        EXPECT_EQ(showModally(window), c.shown) << c.shift;
        EXPECT_TRUE(window.isNull()) << "the modal window is freed after it closes";
    }
}

TEST_F(ClockTest, ModelessWindowIgnoresTheClockAndStaysAlive) {
    // One day is far beyond the three hours that stop a modal window, yet no warning is scripted
    // here and the window must show.
    shiftServerClock(QStringLiteral("1 day"));
    QPointer<QWidget> window = new TF_OrdemCompra();
    frame::ExibeFormulario(window, false);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    // The show routine leaves a modeless window alive, so the test has to free it.
    delete window.data();
}

TEST_F(ClockTest, FailingServerClockRaisesBeforeShowingAndFreesTheWindow) {
    TestDatabase::instance().adminExec(QStringLiteral("ALTER FUNCTION zorve.sysdate() RENAME TO sysdate_gone"));
    // Both modes must fail, so the modeless path reads the server clock too, even though it
    // ignores the difference.
    for (const bool modal : {true, false}) {
        QPointer<QWidget> window = new TF_OrdemCompra();
        EXPECT_THROW(frame::ExibeFormulario(window, modal), db::DatabaseError);
        EXPECT_TRUE(window.isNull()) << "modal " << modal;
    }
    TestDatabase::instance().adminExec(QStringLiteral("ALTER FUNCTION zorve.sysdate_gone() RENAME TO sysdate"));
}

}  // namespace
