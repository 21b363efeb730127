// pcparams.so loaded for real, as suite-host loads it, beside pcorder.so in one process.
#include "HostSession.h"
#include "ModuleLoader.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTime>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

ModuleLoader& pcparams() {
    static ModuleLoader loader(QStringLiteral("pcparams"));
    return loader;
}

ModuleLoader& pcorder() {
    static ModuleLoader loader(QStringLiteral("pcorder"));
    return loader;
}

std::unique_ptr<HostSession> openHost() {
    HostSession::Settings s;
    s.server = TestDatabase::instance().server();
    s.user = TestDatabase::instance().userA().user;
    s.password = TestDatabase::instance().userA().password;
    s.language = 1;
    auto session = std::make_unique<HostSession>(s);
    session->writeHandOver();
    return session;
}

QWidget* visibleWithTitle(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title) return w;
    return nullptr;
}

void hostExec(HostSession& host, const QString& sql) {
    PGresult* r = PQexec(host.connection(), sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    PQclear(r);
    ASSERT_TRUE(status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK) << sql.toStdString();
}

TEST(Pcparams, ExportsExactlyItsThreeEntryPoints) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), pcparams().path()});
    ASSERT_TRUE(nm.waitForFinished());
    QStringList names;
    for (const QString& line : QString::fromLatin1(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        names << line.section(u' ', 2);
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("DBSync"), QStringLiteral("Ex_F_ParametrosCompraGado"), QStringLiteral("LibExit")}));
}

// Modal: the window opens while the server clock is at most 3 hours off the local one, and
// the warning comes instead beyond that; either way nothing is left behind.
TEST(Pcparams, ModalShowFollowsTheClockRule) {
    auto host = openHost();
    pcparams().dbSync(host->handle());
    struct Case {
        const char* shift;
        bool window;
    };
    const Case cases[] = {{"3 hours", true}, {"-3 hours", true}, {"3 hours 1 second", false}, {"-3 hours -1 second", false}};
    for (const Case& c : cases) {
        hostExec(*host, QStringLiteral("SELECT set_config('zorve.clock_shift', '%1', false)").arg(QLatin1String(c.shift)));
        QString seen;
        ModalDriver closer([&seen](QWidget* w) {
            seen = qobject_cast<QMessageBox*>(w) ? QStringLiteral("warning: ") + static_cast<QMessageBox*>(w)->text()
                                                 : w->windowTitle();
            w->close();
        });
        // The server keeps whole seconds: both clocks are read in the same second.
        while (QTime::currentTime().msec() > 200) QThread::msleep(5);
        pcparams().showForm(host->handle(), true);
        EXPECT_EQ(seen, c.window ? QStringLiteral("Parâmetros")
                                 : QStringLiteral("warning: Data/hora do servidor é muito diferente do computador local."))
            << c.shift;
        EXPECT_EQ(visibleWithTitle(QStringLiteral("Parâmetros")), nullptr) << c.shift;
    }
    hostExec(*host, QStringLiteral("SELECT set_config('zorve.clock_shift', '0 seconds', false)"));
}

// Both modules in one process, each with its own frame: each shows its own window.
TEST(Pcparams, BesidePcorderEachShowsItsOwnWindow) {
    auto host = openHost();
    pcorder().dbSync(host->handle());
    pcparams().dbSync(host->handle());
    pcorder().showForm(host->handle(), false);
    pcparams().showForm(host->handle(), false);
    QWidget* parametros = visibleWithTitle(QStringLiteral("Parâmetros"));
    QWidget* ordens = visibleWithTitle(QStringLiteral("Ordens de Compra de Matéria Prima"));
    ASSERT_NE(parametros, nullptr);
    ASSERT_NE(ordens, nullptr);
    EXPECT_EQ(parametros->objectName(), QStringLiteral("F_ParametrosCompraGado"));
    EXPECT_EQ(ordens->objectName(), QStringLiteral("F_OrdemCompra"));
    pcparams().libExit(host->handle());
    pcorder().libExit(host->handle());
    EXPECT_EQ(host->handle()->failureKind, SUITE_OK);
}

}  // namespace
