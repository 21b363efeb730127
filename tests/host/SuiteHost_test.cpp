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

struct HostRun {
    int exitCode;
    QString standardError;
};

HostRun suiteHost(const QStringList& arguments, const QString& password) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), password);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/suite-host"), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QStringList loginArguments(const QString& module, const QString& server) {
    return {module, QStringLiteral("--server"), server, QStringLiteral("--user"), TestDatabase::instance().userA().user};
}

TEST(SuiteHost, StopsWithItsOwnCodeAndMessage) {
    TestDatabase& database = TestDatabase::instance();
    const QString password = database.userA().password;

    const HostRun missingModule = suiteHost(loginArguments(QStringLiteral("nosuchmodule"), database.server()), password);
    EXPECT_EQ(missingModule.exitCode, HostError::ModuleMissing);
    EXPECT_TRUE(missingModule.standardError.contains(QStringLiteral("nosuchmodule.so"))) << missingModule.standardError.toStdString();

    // A port nobody listens on: take a free one and release it.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString closedServer = QStringLiteral("127.0.0.1:%1/%2").arg(probe.serverPort()).arg(database.name());
    probe.close();
    const HostRun unreachable = suiteHost(loginArguments(QStringLiteral("pcorder"), closedServer), password);
    EXPECT_EQ(unreachable.exitCode, HostError::ServerUnreachable);
    EXPECT_TRUE(unreachable.standardError.contains(QStringLiteral("Sem conexão"))) << unreachable.standardError.toStdString();

    const HostRun wrongPassword = suiteHost(loginArguments(QStringLiteral("pcorder"), database.server()), QStringLiteral("wrong"));
    EXPECT_EQ(wrongPassword.exitCode, HostError::ServerUnreachable);
    EXPECT_FALSE(wrongPassword.standardError.contains(QStringLiteral("wrong")));

    database.adminExec(QStringLiteral("ALTER TABLE zorve.zorve_session RENAME TO zorve_session_gone"));
    const HostRun exportFails = suiteHost(loginArguments(QStringLiteral("pcorder"), database.server()), password);
    database.adminExec(QStringLiteral("ALTER TABLE zorve.zorve_session_gone RENAME TO zorve_session"));
    EXPECT_EQ(exportFails.exitCode, HostError::ExportFailed);
    EXPECT_TRUE(exportFails.standardError.contains(QStringLiteral("zorve_session"))) << exportFails.standardError.toStdString();

    const HostRun noModule = suiteHost({}, password);
    EXPECT_EQ(noModule.exitCode, HostError::Usage);
}

}  // namespace
