// pcorder.so loaded for real, as suite-host loads it: its exports, its window and how its
// failures come back to the host.
#include "HostSession.h"
#include "ModuleLoader.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

ModuleLoader& pcorder() {
    static ModuleLoader loader(QStringLiteral("pcorder"));
    return loader;
}

std::unique_ptr<HostSession> openHost(int language = 1) {
    HostSession::Settings s;
    s.server = TestDatabase::instance().server();
    s.user = TestDatabase::instance().userA().user;
    s.password = TestDatabase::instance().userA().password;
    s.language = language;
    auto session = std::make_unique<HostSession>(s);
    session->writeHandOver();
    return session;
}

QWidget* topLevelWithTitle(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
}

TEST(Pcorder, ExportsExactlyItsThreeEntryPoints) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), pcorder().path()});
    ASSERT_TRUE(nm.waitForFinished());
    QStringList names;
    for (const QString& line : QString::fromLatin1(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        // A lower-case type other than "u" (unique global) is a local symbol the linker kept in the
        // dynamic table (the standard library's typeinfo), not an export.
        const QString type = line.section(u' ', 1, 1);
        if (type == QLatin1String("u") || type != type.toLower()) names << line.section(u' ', 2);
    }
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("DBSync"), QStringLiteral("Ex_F_OrdemCompra"), QStringLiteral("LibExit")}));
    EXPECT_EQ(pcorder().formExportName(), QStringLiteral("Ex_F_OrdemCompra"));
}

TEST(Pcorder, FailuresInsideExportsComeBackThroughTheHandle) {
    auto host = openHost();
    TestDatabase::instance().adminExec(QStringLiteral("ALTER TABLE zorve.zorve_session RENAME TO zorve_session_gone"));
    try {
        pcorder().dbSync(host->handle());
        ADD_FAILURE() << "DBSync should have failed";
    } catch (const HostError& e) {
        EXPECT_EQ(e.code(), HostError::ExportFailed);
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("zorve_session")), -1) << e.what();
    }
    EXPECT_EQ(host->handle()->failureKind, SUITE_DATABASE_FAILURE);
    TestDatabase::instance().adminExec(QStringLiteral("ALTER TABLE zorve.zorve_session_gone RENAME TO zorve_session"));

    pcorder().dbSync(host->handle());
    EXPECT_EQ(host->handle()->failureKind, SUITE_OK);

    // A failing server clock stops the modal show before anything is shown.
    TestDatabase::instance().adminExec(QStringLiteral("ALTER FUNCTION zorve.sysdate() RENAME TO sysdate_gone"));
    EXPECT_THROW(pcorder().showForm(host->handle(), true), HostError);
    TestDatabase::instance().adminExec(QStringLiteral("ALTER FUNCTION zorve.sysdate_gone() RENAME TO sysdate"));
    EXPECT_EQ(topLevelWithTitle(QStringLiteral("Ordens de Compra de Matéria Prima")), nullptr);
}

// Last: LibExit ends the module's life in this process.
TEST(Pcorder, HandOverShowAndExit) {
    auto host = openHost(2);
    pcorder().dbSync(host->handle());
    pcorder().showForm(host->handle(), false);

    QWidget* window = topLevelWithTitle(QStringLiteral("Órdenes de Compra de Materia Prima"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("F_OrdemCompra"));

    pcorder().libExit(host->handle());
    EXPECT_EQ(host->handle()->failureKind, SUITE_OK);
    // After LibExit the module refuses further calls instead of crashing.
    EXPECT_THROW(pcorder().dbSync(host->handle()), HostError);
}

}  // namespace
