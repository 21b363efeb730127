// The module's own connection, its after-connect steps, the company, the notification log
// and the control point's show.
#include "TraceabilityFixture.h"

#include "platform/db/DatabaseError.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "traceability/C_PesquisaGlobal7.h"
#include "traceability/C_PesquisaGlobal7Report.h"
#include "traceability/U_BibliotecaRastreabilidade.h"
#include "traceability/U_PontoControleRastreabilidade1.h"
#include "traceability/U_ZORVE7.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {

// Keys are compared without case and come back in capitals, while values keep their case. The
// result follows a fixed order of keys, not the order of the text, so the callers can rely on each
// line's position. CRLF and LF both end a line.
TEST(ParametrosConexao, KeysIgnoreCaseTheFirstLineWinsAndMissingKeysAreEmpty) {
    const QStringList linhas = TGlobal_Library::ParametrosConexao(
        QStringLiteral("Server Name=db1:5432/plant\r\nuser name=ana\nSERVER NAME=other\nIDIOMA=2\npassword=a=b"));
    // "SERVER NAME=other" loses to db1, and IDIOMA is dropped because it is not one of the wanted
    // keys. A line is cut at its first equals sign, so the password stays "a=b". The missing
    // company still gets a line, with nothing after the sign.
    EXPECT_EQ(linhas, QStringList({QStringLiteral("SERVER NAME=db1:5432/plant"), QStringLiteral("USER NAME=ana"),
                                   QStringLiteral("PASSWORD=a=b"), QStringLiteral("DEFAULT COMPANY=")}));
}

// The limit is inclusive on both sides. With local noon, a server at 15:00 (180 minutes) is
// accepted and one at 15:01 (181) is refused. Both times are passed in, so the result does not
// depend on when the test runs.
TEST(HorarioServidor, WithinThreeHoursEitherWayShows) {
    const QDateTime local(QDate(2024, 3, 5), QTime(12, 0));
    struct Caso {
        int minutos;  // server minus local
        bool aceito;
    };
    for (const Caso c : {Caso{179, true}, Caso{180, true}, Caso{181, false}, Caso{-180, true}, Caso{-181, false}})
        EXPECT_EQ(HorarioServidorAceitavel(local.addSecs(c.minutos * 60), local), c.aceito) << c.minutos;
}

TEST(BibliotecaRastreabilidade, LookupsComeAtFirstUseAndGoWithTheLibrary) {
    IniciaBibliotecaRastreabilidade();
    ASSERT_NE(Global_Library, nullptr);
    EXPECT_EQ(F_PesquisaGlobal7, nullptr);
    // The address is kept so that the second call can be shown to return the same object instead
    // of building another.
    TF_PesquisaGlobal7* pesquisa = &PesquisaGlobal7();
    EXPECT_EQ(&PesquisaGlobal7(), pesquisa);
    // Creates the report dialog as well, otherwise the null check on its pointer after the
    // shutdown would prove nothing.
    PesquisaGlobal7Report();
    FinalizaBibliotecaRastreabilidade();
    EXPECT_EQ(F_PesquisaGlobal7, nullptr);
    EXPECT_EQ(F_PesquisaGlobal7Report, nullptr);
    EXPECT_EQ(Global_Library, nullptr);
}

class GlobalLibrary : public TraceabilityFixture {};

TEST_F(GlobalLibrary, CompanyComesFromTheTextThenFromSetEmpresa) {
    struct Caso {
        QString linha;
        qlonglong empresa;
    };
    // The third case has a word where a number belongs and gives 0, the same as having no company
    // line.
    for (const Caso& c : {Caso{QStringLiteral("DEFAULT COMPANY=12"), 12}, Caso{QString(), 0},
                          Caso{QStringLiteral("default company=doze"), 0}}) {
        // The same library connects again in each pass, so a company left over from the previous
        // one would show: the second case has to go from 12 back to 0.
        library->Conecta(textoConexao(c.linha));
        EXPECT_EQ(U_ZORVE7::EmpresaAtual().toLongLong(), c.empresa) << c.linha.toStdString();
    }
    // The handle is taken before SetEmpresa and compared after it, to show that changing the
    // company keeps the open session.
    PGconn* sessao = library->DBXConnection.connection();
    library->SetEmpresa(15);
    EXPECT_EQ(U_ZORVE7::EmpresaAtual().toLongLong(), 15);
    EXPECT_EQ(library->DBXConnection.connection(), sessao);  // no reconnection
}

TEST_F(GlobalLibrary, OwnSessionInTheApplicationRole) {
    // In PostgreSQL session_user stays the login that connected, while current_user follows SET
    // ROLE. Reading both shows that the role was switched after the login.
    const db::PgResult r = library->DBXConnection.execute(QStringLiteral("SELECT session_user, current_user"));
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(r.get(), 0, 0)), TestDatabase::instance().userA().user);
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(r.get(), 0, 1)), QStringLiteral("zorve_user"));
}

TEST_F(GlobalLibrary, AFailingAfterConnectStepFailsTheOpening) {
    // The rename changes the database itself and not just one session, so it must be undone or
    // later connections would fail in the same way.
    TestDatabase::instance().adminExec(QStringLiteral("ALTER FUNCTION zorve.set_nls_parameters() RENAME TO set_nls_gone"));
    try {
        library->Conecta(textoConexao(QStringLiteral("DEFAULT COMPANY=1")));
        ADD_FAILURE() << "the opening should have failed";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("set_nls_parameters"))) << e.message().toStdString();
    }
    TestDatabase::instance().adminExec(QStringLiteral("ALTER FUNCTION zorve.set_nls_gone() RENAME TO set_nls_parameters"));
    // The login itself was good, so this shows that a session whose setup failed is closed and not
    // left half configured.
    EXPECT_FALSE(library->DBXConnection.connected());
}

TEST_F(GlobalLibrary, RefusedLoginKeepsTheServersMessage) {
    const TestDatabase::Login a = TestDatabase::instance().userA();
    try {
        // Server and user are valid and just the password is wrong, so the refusal can come from
        // nothing but the login check. The server must ask for a password and report in English
        // for the text to match.
        library->Conecta(QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=wrong").arg(TestDatabase::instance().server(), a.user));
        ADD_FAILURE() << "the login should have been refused";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("password authentication failed"))) << e.message().toStdString();
    }
}

TEST_F(GlobalLibrary, SaveLogWritesDayFilesByPrefix) {
    const QString pasta = TGlobal_Library::PastaLog();
    const QString dia = QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    const QString notificacoes = pasta + QStringLiteral("Notificacoes_") + dia + QStringLiteral(".txt");
    const QString balanca = pasta + QStringLiteral("Balanca_") + dia + QStringLiteral(".txt");
    // Both files must be gone first, because SaveLog adds to an existing day file and the test
    // compares whole contents.
    QFile::remove(notificacoes);
    QFile::remove(balanca);

    // An empty prefix selects the Notificacoes_ file, whose lines carry no time stamp. A text that
    // merely contains FIM gets one line end, whereas the bare word FIM gets a second one, which
    // leaves a blank line after it.
    library->SaveLog(QStringLiteral("-- INICIO DO DIA (FIM) --"), {});
    library->SaveLog(QStringLiteral("FIM"), {});
    library->SaveLog(QStringLiteral("peso 450"), QStringLiteral("Balanca_"));
    library->SaveLog(QStringLiteral("fim em minúsculas"), QStringLiteral("Balanca_"));

    QFile a(notificacoes), b(balanca);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(a.readAll()), QStringLiteral("-- INICIO DO DIA (FIM) --\nFIM\n\n"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(b.readAll()).split(u'\n');
    // Two lines that each end in a line feed split into three pieces, the last one empty. A blank
    // line after the lower-case "fim" text would make four.
    ASSERT_EQ(linhas.size(), 3);
    const QRegularExpression carimbo(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d - "));
    EXPECT_TRUE(carimbo.match(linhas[0]).hasMatch() && linhas[0].endsWith(QStringLiteral(" - peso 450"))) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].endsWith(QStringLiteral(" - fim em minúsculas"))) << linhas[1].toStdString();
    QFile::remove(notificacoes);
    QFile::remove(balanca);
}

// Stores the shift as a setting of the library's own session. The last argument of set_config is
// false, so the value outlives the statement's transaction and a later call replaces it.
void desviaRelogio(TGlobal_Library& library, const QString& desvio) {
    library.DBXConnection.execute(QStringLiteral("SELECT set_config('zorve.clock_shift', $1, false)"),
                                  {db::boundText(desvio.toUtf8())});
}

TEST_F(GlobalLibrary, ModalShowChecksTheServerClock) {
    // This is 179 minutes, one inside the limit, so the moment that passes between reading the two
    // clocks cannot tip the result.
    desviaRelogio(*library, QStringLiteral("2 hours 59 minutes"));
    QString titulo;
    // The driver has to exist before the show, because ExibePontoControle(true) does not return
    // until the window is closed.
    ModalDriver fecha([&](QWidget* janela) {
        titulo = janela->windowTitle();
        janela->close();
    });
    ExibePontoControle(true);
    EXPECT_TRUE(fecha.ran());
    EXPECT_EQ(titulo, QStringLiteral("Ponto de Controle da Rastreabilidade #1"));
    EXPECT_EQ(F_PontoControleRastreabilidade1, nullptr);  // freed on return

    // Replaces the first shift with minus 181 minutes, just past the limit. The warning is then
    // the one dialog scripted, and no window may remain.
    desviaRelogio(*library, QStringLiteral("-3 hours -1 minute"));
    ScriptedDialogs dialogs;
    dialogs.expect(Dialogs::Kind::Warning, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    ExibePontoControle(true);
    EXPECT_EQ(F_PontoControleRastreabilidade1, nullptr);
}

TEST_F(GlobalLibrary, NonModalShowNeverReadsTheServerClock) {
    // With the function renamed, a read of the server clock would end in a database error, so a
    // window that opens shows that none took place.
    TestDatabase::instance().adminExec(QStringLiteral("ALTER FUNCTION zorve.sysdate() RENAME TO sysdate_gone"));
    ExibePontoControle(false);
    // Restored before the ASSERT, which leaves the test at once when it fails and would otherwise
    // skip this line.
    TestDatabase::instance().adminExec(QStringLiteral("ALTER FUNCTION zorve.sysdate_gone() RENAME TO sysdate"));
    ASSERT_NE(F_PontoControleRastreabilidade1, nullptr);
    EXPECT_TRUE(F_PontoControleRastreabilidade1->isVisible());
    // A window shown without blocking outlives the call, so the test frees it and clears the
    // pointer for the tests that follow.
    delete F_PontoControleRastreabilidade1;
    F_PontoControleRastreabilidade1 = nullptr;
}

TEST_F(GlobalLibrary, FreeingTheLibraryClosesItsSession) {
    // The server process number identifies the session from outside, and it must be read while the
    // connection is still open.
    const int pid = PQbackendPID(library->DBXConnection.connection());
    // The global pointer is cleared first so that it does not point at a freed library.
    Global_Library = nullptr;
    library.reset();
    const QString sql = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid);
    // The server ends its process shortly after the client leaves, not at the same instant, so the
    // count is polled up to 50 times, 20 ms apart, for about one second.
    for (int i = 0; i < 50 && TestDatabase::instance().adminValue(sql) != QStringLiteral("0"); ++i) QThread::msleep(20);
    EXPECT_EQ(TestDatabase::instance().adminValue(sql), QStringLiteral("0"));
}

}  // namespace
