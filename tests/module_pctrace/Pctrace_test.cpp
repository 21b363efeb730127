// pctrace.so loaded for real, as suite-host loads it: its exports, its own connection and
// how its failures come back to the host.
#include "HostSession.h"
#include "ModuleLoader.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

ModuleLoader& pctrace() {
    static ModuleLoader loader(QStringLiteral("pctrace"));
    return loader;
}

std::unique_ptr<HostSession> openHost() {
    HostSession::Settings s;
    s.server = TestDatabase::instance().server();
    s.user = TestDatabase::instance().userA().user;
    s.password = TestDatabase::instance().userA().password;
    auto host = std::make_unique<HostSession>(s);
    host->open();  // the host's own session is there before anything counts sessions
    return host;
}

QString connectionText(int company) {
    const TestDatabase::Login a = TestDatabase::instance().userA();
    return ModuleLoader::connectionText(TestDatabase::instance().server(), a.user, a.password, company);
}

QString sessionsOfUserA() {
    return TestDatabase::instance().adminValue(
        QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1' AND datname = current_database()")
            .arg(TestDatabase::instance().userA().user));
}

QWidget* topLevelWithTitle(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
}

TEST(Pctrace, ExportsExactlyItsFourEntryPoints) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), pctrace().path()});
    ASSERT_TRUE(nm.waitForFinished());
    QStringList names;
    for (const QString& line : QString::fromLatin1(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        names << line.section(u' ', 2);
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("DBSyncXE"), QStringLiteral("Ex_F_PontoControleRastreabilidade1"),
                                  QStringLiteral("LibExit"), QStringLiteral("SetEmpresa")}));
    EXPECT_TRUE(pctrace().opensOwnConnection());
    EXPECT_EQ(pctrace().formExportName(), QStringLiteral("Ex_F_PontoControleRastreabilidade1"));
}

TEST(Pctrace, AFailingAfterConnectStepFailsDBSyncXEThroughTheHandle) {
    auto host = openHost();
    TestDatabase::instance().adminExec(QStringLiteral("ALTER FUNCTION zorve.set_nls_parameters() RENAME TO set_nls_gone"));
    try {
        pctrace().dbSyncXE(host->handle(), connectionText(1));
        ADD_FAILURE() << "DBSyncXE should have failed";
    } catch (const HostError& e) {
        EXPECT_EQ(e.code(), HostError::ExportFailed);
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("set_nls_parameters")), -1) << e.what();
        EXPECT_EQ(QString::fromUtf8(e.what()).indexOf(TestDatabase::instance().userA().password), -1);
    }
    TestDatabase::instance().adminExec(QStringLiteral("ALTER FUNCTION zorve.set_nls_gone() RENAME TO set_nls_parameters"));
    EXPECT_EQ(host->handle()->failureKind, SUITE_DATABASE_FAILURE);
}

// Last: LibExit ends the module's life in this process.
TEST(Pctrace, OwnConnectionShowAndExit) {
    auto host = openHost();
    const int before = sessionsOfUserA().toInt();
    pctrace().dbSyncXE(host->handle(), connectionText(12));
    // Its own session beside the host's, and its reader, which may still be connecting.
    const int after = sessionsOfUserA().toInt();
    EXPECT_GE(after, before + 1);
    EXPECT_LE(after, before + 2);
    pctrace().setEmpresa(host->handle(), 15);
    EXPECT_EQ(host->handle()->failureKind, SUITE_OK);

    pctrace().showForm(host->handle(), false);
    QWidget* window = topLevelWithTitle(QStringLiteral("Ponto de Controle da Rastreabilidade #1"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("F_PontoControleRastreabilidade1"));

    pctrace().libExit(host->handle());
    EXPECT_EQ(host->handle()->failureKind, SUITE_OK);
    // After LibExit the module refuses further calls instead of crashing.
    EXPECT_THROW(pctrace().setEmpresa(host->handle(), 1), HostError);
}

}  // namespace
