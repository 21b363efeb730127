// suite-host as a user runs it: every way it can stop ends with a clear message on
// standard error and its own exit code.
#include "ModuleLoader.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

// What is left of a finished run. Several failures share an exit code, so the tests read the error
// text as well to tell them apart.
struct HostRun {
    int exitCode;
    QString standardError;
};

// Starts the program that lies beside the test executable and blocks until it ends. The password
// travels in PGPASSWORD, which libpq reads, so it does not appear among the arguments.
HostRun suiteHost(const QStringList& arguments, const QString& password) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), password);
    // The offscreen platform lets Qt start on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    // A read from standard input meets end of file at once instead of holding the run until the
    // timeout.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/suite-host"), arguments);
    // Waits at most 60 seconds. It has to be EXPECT, because ASSERT returns without a value and
    // does not compile in a function that returns a HostRun.
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// The module name comes first and the options follow it, so a caller can append further options to
// the returned list.
QStringList loginArguments(const QString& module, const QString& server) {
    return {module, QStringLiteral("--server"), server, QStringLiteral("--user"), TestDatabase::instance().userA().user};
}

TEST(SuiteHost, StopsWithItsOwnCodeAndMessage) {
    TestDatabase& database = TestDatabase::instance();
    const QString password = database.userA().password;
    // ON CONFLICT DO NOTHING keeps the insert harmless when company 1 is already there.
    database.adminExec(QStringLiteral(
        "INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA 1') ON CONFLICT DO NOTHING"));

    const HostRun missingModule = suiteHost(loginArguments(QStringLiteral("nosuchmodule"), database.server()), password);
    EXPECT_EQ(missingModule.exitCode, HostError::ModuleMissing);
    EXPECT_TRUE(missingModule.standardError.contains(QStringLiteral("nosuchmodule.so"))) << missingModule.standardError.toStdString();

    // A port nobody listens on: take a free one and release it.
    QTcpServer probe;
    // Called without a port, listen() lets the system choose a free one. A failure must stop the
    // test here, since the address below would otherwise be built from port 0.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    // The port has to be read before close(), after which serverPort() returns 0.
    const QString closedServer = QStringLiteral("127.0.0.1:%1/%2").arg(probe.serverPort()).arg(database.name());
    probe.close();
    const HostRun unreachable = suiteHost(loginArguments(QStringLiteral("pcorder"), closedServer), password);
    EXPECT_EQ(unreachable.exitCode, HostError::ServerUnreachable);
    EXPECT_TRUE(unreachable.standardError.contains(QStringLiteral("Sem conexão"))) << unreachable.standardError.toStdString();

    const HostRun wrongPassword = suiteHost(loginArguments(QStringLiteral("pcorder"), database.server()), QStringLiteral("wrong"));
    EXPECT_EQ(wrongPassword.exitCode, HostError::ServerUnreachable);
    // The rejected password must not be echoed. The check holds only while the message does not
    // use the word "wrong" for another reason.
    EXPECT_FALSE(wrongPassword.standardError.contains(QStringLiteral("wrong")));

    // With the table renamed, the login still succeeds and the run gets as far as the hand-over
    // before it fails. The old name is restored before the results are checked, because the later
    // runs use the same database.
    database.adminExec(QStringLiteral("ALTER TABLE zorve.zorve_session RENAME TO zorve_session_gone"));
    const HostRun exportFails = suiteHost(loginArguments(QStringLiteral("pcorder"), database.server()), password);
    database.adminExec(QStringLiteral("ALTER TABLE zorve.zorve_session_gone RENAME TO zorve_session"));
    EXPECT_EQ(exportFails.exitCode, HostError::ExportFailed);
    EXPECT_TRUE(exportFails.standardError.contains(QStringLiteral("zorve_session"))) << exportFails.standardError.toStdString();

    // A refused login ends pctrace's start with the server's message, before any window.
    const HostRun pctraceRefused = suiteHost(loginArguments(QStringLiteral("pctrace"), database.server()), QStringLiteral("wrong"));
    EXPECT_EQ(pctraceRefused.exitCode, HostError::ServerUnreachable);
    EXPECT_TRUE(pctraceRefused.standardError.contains(QStringLiteral("password authentication failed")))
        << pctraceRefused.standardError.toStdString();

    // pctrace opens its own connection: a failing step after it connects fails DBSyncXE.
    database.adminExec(QStringLiteral("ALTER FUNCTION zorve.set_nls_parameters() RENAME TO set_nls_gone"));
    const HostRun ownConnectionFails = suiteHost(loginArguments(QStringLiteral("pctrace"), database.server()), password);
    database.adminExec(QStringLiteral("ALTER FUNCTION zorve.set_nls_gone() RENAME TO set_nls_parameters"));
    // This is the same code as for the failed hand-over above, so the message has to show that
    // DBSyncXE was the step that failed.
    EXPECT_EQ(ownConnectionFails.exitCode, HostError::ExportFailed);
    EXPECT_TRUE(ownConnectionFails.standardError.contains(QStringLiteral("DBSyncXE falhou")) &&
                ownConnectionFails.standardError.contains(QStringLiteral("set_nls_parameters")))
        << ownConnectionFails.standardError.toStdString();
    EXPECT_FALSE(ownConnectionFails.standardError.contains(password));

    // With no arguments at all there is no module to load, and the run ends as a usage error
    // although a valid password is set.
    const HostRun noModule = suiteHost({}, password);
    EXPECT_EQ(noModule.exitCode, HostError::Usage);
}

// A language or company the host cannot open is refused as a usage error, before any
// hand-over row is written. Accepted values go on to the hand-over, which fails here on
// purpose so that no window opens.
TEST(SuiteHost, RefusesALanguageOrACompanyItCannotOpen) {
    TestDatabase& database = TestDatabase::instance();
    database.adminExec(QStringLiteral(
        "INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA 1'), (7, 'EMPRESA 7') "
        "ON CONFLICT DO NOTHING"));
    // The table stays renamed for the whole loop, so ExportFailed is the sign that an option was
    // accepted, while Usage means it was refused earlier.
    database.adminExec(QStringLiteral("ALTER TABLE zorve.zorve_session RENAME TO zorve_session_gone"));
    // One run: the options added to the normal login, the expected exit code and a piece of the
    // expected error text.
    struct Case {
        QStringList options;
        int exitCode;
        QString message;
    };
    // Languages 0 and 4 lie just outside the accepted values and 3 is the highest one tried that
    // passes. Company 7 was inserted above and goes through, while 999 and 0 are expected to have
    // no row.
    const std::vector<Case> cases = {
        {{QStringLiteral("--language"), QStringLiteral("0")}, HostError::Usage, QStringLiteral("--language deve ser 1")},
        {{QStringLiteral("--language"), QStringLiteral("4")}, HostError::Usage, QStringLiteral("--language deve ser 1")},
        {{QStringLiteral("--language"), QStringLiteral("3")}, HostError::ExportFailed, QStringLiteral("zorve_session")},
        {{QStringLiteral("--company"), QStringLiteral("999")}, HostError::Usage, QStringLiteral("a empresa 999 não existe")},
        {{QStringLiteral("--company"), QStringLiteral("0")}, HostError::Usage, QStringLiteral("a empresa 0 não existe")},
        {{QStringLiteral("--company"), QStringLiteral("7")}, HostError::ExportFailed, QStringLiteral("zorve_session")},
    };
    for (const Case& c : cases) {
        // Adds the options to a failure report, for example "--company 999", since the cases share
        // the same expectation lines.
        SCOPED_TRACE(c.options.join(u' ').toStdString());
        const HostRun run =
            suiteHost(loginArguments(QStringLiteral("pcorder"), database.server()) + c.options, database.userA().password);
        // EXPECT lets the loop go on after a mismatch, so the remaining cases still run and the
        // table gets its name back; ASSERT would leave the test before the rename.
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.standardError.contains(c.message)) << run.standardError.toStdString();
    }
    database.adminExec(QStringLiteral("ALTER TABLE zorve.zorve_session_gone RENAME TO zorve_session"));
}

}  // namespace
