// The login dialogs prove a user by opening a second connection with the typed name and
// password, and report the identity the server accepted; the mail password dialog only
// asks that a password be typed.
#include "framework/U_AutenticaSenha.h"
#include "framework/U_LoginFaturamento.h"
#include "framework/U_LoginOrdemCompra.h"

#include "platform/widgets/Guard.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

using Kind = Dialogs::Kind;

// The text expected after a refused TF_LoginOrdemCompra attempt. Bad credentials and an
// unreachable server share it, so the message alone cannot tell the user which of them happened.
const QString naoCombinam = QStringLiteral("Senha e usuário não combinam !");

// Forwards one connection from a port of its own to the test server and closes that port
// as soon as the connection is taken: a session whose server can no longer be reached at
// the address it was opened with.
class PortaQueFecha {
public:
    explicit PortaQueFecha(int portaServidor) : servidor_(portaServidor) {
        // The socket is bound to port 0, which lets the kernel pick a free port, so parallel runs
        // do not collide on a fixed number. getsockname() then reads the chosen port back in
        // network byte order, hence the ntohs.
        escuta_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = endereco(0);
        bind(escuta_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t n = sizeof a;
        getsockname(escuta_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        // Listening begins before the constructor returns, so a client that connects before the
        // thread has reached accept() waits in the queue instead of being refused.
        listen(escuta_, 1);
        // Started last because passa() reads servidor_ and escuta_ at once.
        passagem_ = std::thread([this] { passa(); });
    }
    // Blocks until passa() ends, which takes a client that has connected and then closed its
    // session. The session must therefore be finished before this object goes out of scope, or the
    // join waits forever.
    ~PortaQueFecha() { passagem_.join(); }
    int porta() const { return porta_; }

private:
    static sockaddr_in endereco(int porta) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(porta));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return a;
    }
    // Runs on the thread: takes one client, stops listening, opens the onward connection to the
    // real server and copies bytes both ways until one side ends.
    void passa() {
        const int cliente = accept(escuta_, nullptr, nullptr);
        // Closing the listening socket leaves the accepted connection working but makes the next
        // connect to porta_ fail. That is the state the login dialogs are tested in.
        close(escuta_);
        const int servidor = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in a = endereco(servidor_);
        connect(servidor, reinterpret_cast<const sockaddr*>(&a), sizeof a);
        pollfd fds[2] = {{cliente, POLLIN, 0}, {servidor, POLLIN, 0}};
        char buffer[16384];
        for (bool aberto = true; aberto && poll(fds, 2, -1) > 0;) {
            for (int i = 0; i < 2 && aberto; ++i) {
                // A hang-up or error also goes on to the read, which then returns 0 or -1 and ends
                // the loop. Skipped, it would make poll() return at once again and again.
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const ssize_t lidos = read(fds[i].fd, buffer, sizeof buffer);
                // With two entries, 1 - i is the opposite side: what is read from the client (0)
                // goes to the server (1) and the reverse. End of stream, an error or a short write
                // stops the relay.
                aberto = lidos > 0 && write(fds[1 - i].fd, buffer, static_cast<size_t>(lidos)) == lidos;
            }
        }
        close(cliente);
        close(servidor);
    }
    int servidor_, escuta_, porta_;
    std::thread passagem_;
};

class LoginTest : public DataModuleFixture {
protected:
    void SetUp() override {
        DataModuleFixture::SetUp();
        // An exception that reaches the module's handler while a dialog is up does not arrive in
        // the test body, so it is turned into a test failure here.
        setExceptionHandler([](const std::exception_ptr& e) { ADD_FAILURE() << exceptionText(e); });
    }
    void TearDown() override {
        setExceptionHandler({});
        DataModuleFixture::TearDown();
    }

    static TestDatabase& banco() { return TestDatabase::instance(); }
    // The role's oid, which is what the dialogs report in codigo_user. The comparison is
    // case-sensitive, so it needs the role's real name and not the upper-case form the dialogs
    // show.
    static qint64 idDe(const QString& usuario) {
        return banco().adminValue(QStringLiteral("SELECT oid FROM pg_roles WHERE rolname = '%1'").arg(usuario)).toLongLong();
    }

    // Types the user name (when given) and the password as a user does, and presses Enter.
    static void digita(TCF_Login& d, const QString& usuario, const QString& senha) {
        // A null name keeps the one the dialog suggests. The password is typed key by key and adds
        // to whatever Edit2 still holds unselected, so a second attempt also depends on the
        // refused password being cleared or selected.
        if (!usuario.isNull()) d.Edit1->setText(usuario);
        QTest::keyClicks(d.Edit2, senha);
        QTest::keyClick(d.Edit2, Qt::Key_Return);
    }

    // Shows the dialog modally and runs `acao` on it; returns exec()'s result. A dialog
    // the action should have closed but did not is rejected, so the test fails instead
    // of hanging.
    static int mostra(QDialog& d, const std::function<void()>& acao) {
        // Set up before exec(), which does not return until the dialog closes; the driver runs the
        // action from inside that modal loop.
        ModalDriver driver([&](QWidget*) {
            acao();
            if (d.isVisible()) d.reject();
        });
        const int resultado = d.exec();
        // Without this check a dialog that never came up would skip the action and all the
        // expectations inside it unnoticed.
        EXPECT_TRUE(driver.ran());
        return resultado;
    }
};

TEST_F(LoginTest, CorrectLoginAsAnotherUserProvesThatUsersIdentity) {
    const auto b = banco().userB();
    TF_LoginOrdemCompra d;
    QString sugerido;
    bool focoNaSenha = false;
    const int r = mostra(d, [&] {
        // Read before digita() overwrites the suggested name and moves on to the password.
        sugerido = d.Edit1->text();
        focoNaSenha = d.Edit2->hasFocus();
        digita(d, b.user.toUpper(), b.password);  // names are typed upper-case, roles are not
    });
    EXPECT_EQ(sugerido, banco().userA().user.toUpper());
    EXPECT_TRUE(focoNaSenha);
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(d.conectou, 1);
    EXPECT_EQ(d.current_user, b.user.toUpper());
    EXPECT_EQ(d.codigo_user, idDe(b.user));
    EXPECT_TRUE(d.Edit2->text().isEmpty());

    // Esc closes the order login without touching what an earlier OK proved.
    EXPECT_EQ(mostra(d, [&] { QTest::keyClick(d.Edit2, Qt::Key_Escape); }), QDialog::Rejected);
    EXPECT_EQ(d.conectou, 1);
    EXPECT_EQ(d.current_user, b.user.toUpper());
}

// Every refused attempt says the same, never shows the password, and leaves the dialog
// open; the correct second attempt then logs in.
TEST_F(LoginTest, RefusedAttemptsSayTheSameAndASecondAttemptLogsIn) {
    const auto a = banco().userA();
    // An empty password must not fall back on libpq's environment.
    banco().exportEnvironment(a);
    struct Caso {
        const char* nome;
        QString usuario, senha;
    };
    // The unknown user comes with a valid password and a random name, so the name alone causes the
    // refusal.
    const Caso casos[] = {
        {"wrong password", a.user, a.password + QStringLiteral("x")},
        {"unknown user", QStringLiteral("ninguem_") + QUuid::createUuid().toString(QUuid::Id128), a.password},
        {"empty password", a.user, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs boxes;
        // One message is scripted for two attempts: the refusal shows it and the correct login
        // that follows shows none.
        boxes.expect(Kind::Error, naoCombinam);
        TF_LoginOrdemCompra d;
        bool abertoAposErro = false, focoNaSenha = false;
        const int r = mostra(d, [&] {
            digita(d, c.usuario, c.senha);
            abertoAposErro = d.isVisible();
            focoNaSenha = d.Edit2->hasFocus();
            EXPECT_EQ(d.conectou, 0);
            EXPECT_TRUE(d.current_user.isEmpty());
            digita(d, a.user, a.password);
        });
        EXPECT_TRUE(abertoAposErro);
        EXPECT_TRUE(focoNaSenha);
        EXPECT_EQ(r, QDialog::Accepted);
        EXPECT_EQ(d.conectou, 1);
        EXPECT_EQ(d.current_user, a.user.toUpper());
        for (const QString& texto : boxes.shown()) {
            EXPECT_FALSE(texto.contains(a.password)) << texto.toStdString();
            // Every string contains the empty string, so the empty password case has to be left
            // out of this check.
            if (!c.senha.isEmpty()) {
                EXPECT_FALSE(texto.contains(c.senha)) << texto.toStdString();
            }
        }
    }
    // The exported password belongs to the whole process and would otherwise reach later tests'
    // connections.
    qunsetenv("PGPASSWORD");
}

TEST_F(LoginTest, PasswordWithCapitalsIsSentExactlyAsTyped) {
    const QString usuario = QStringLiteral("zt_login_") + QUuid::createUuid().toString(QUuid::Id128);
    const QString senha = QStringLiteral("Senha-Com-MAIUSCULAS-") + QUuid::createUuid().toString(QUuid::Id128);
    // The unquoted role name is folded to lower case by the server. The prefix and the hex digits
    // of the UUID are lower case already, so idDe() finds the role under the same text.
    banco().adminExec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE zorve_user").arg(usuario, senha));

    struct Caso {
        QString digitada;
        int conectou;
    };
    // The lower-cased password goes first and must fail, which shows that capitals count; the
    // exact one must then succeed. Rejected does not tell who closed the dialog, as mostra() also
    // rejects one left open.
    for (const Caso& c : {Caso{senha.toLower(), 0}, Caso{senha, 1}}) {
        TF_LoginFaturamento d;
        const int r = mostra(d, [&] { digita(d, usuario, c.digitada); });
        EXPECT_EQ(r, c.conectou ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(d.conectou, c.conectou);
        EXPECT_EQ(d.codigo_user, c.conectou ? idDe(usuario) : 0);
    }
    banco().adminExec(QStringLiteral("DROP ROLE %1").arg(usuario));
}

TEST_F(LoginTest, BlindLoginShowsNothingAndEscLeavesItUnconnected) {
    TF_LoginFaturamento d;
    bool visivel = true, noTopo = false;
    const int r = mostra(d, [&] {
        // The window counts as shown, but a mask that does not touch its rectangle leaves no pixel
        // of it on screen.
        visivel = d.mask().intersects(d.rect());
        noTopo = d.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        QTest::keyClicks(d.Edit2, QStringLiteral("qualquer"));
        QTest::keyClick(d.Edit2, Qt::Key_Escape);
    });
    EXPECT_FALSE(visivel);
    EXPECT_TRUE(noTopo);
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(d.conectou, 0);
    EXPECT_TRUE(d.current_user.isEmpty());
}

TEST_F(LoginTest, UnreachableServerRefusesTheLogin) {
    const auto a = banco().userA();
    const QString servidor = banco().server();
    // Takes the port out of "host:port/name": "localhost:5432/base" gives "5432/base" after the
    // colon and 5432 before the slash.
    PortaQueFecha porta(servidor.section(u':', 1).section(u'/', 0, 0).toInt());
    // This session uses up the one connection the port accepts. It keeps working through the
    // relay, while a new connection to the same address is refused.
    PGconn* sessao = db::Database::connect(QStringLiteral("127.0.0.1:%1/%2").arg(porta.porta()).arg(banco().name()),
                                           a.user, a.password);
    DataModule_Library->Database1.attach(sessao);
    {
        ScriptedDialogs boxes;
        boxes.expect(Kind::Error, naoCombinam);
        TF_LoginOrdemCompra ordem;
        mostra(ordem, [&] {
            digita(ordem, a.user, a.password);
            EXPECT_TRUE(ordem.isVisible());
            // The order login stays open after a refusal, so the test leaves it through its own
            // Cancel button.
            ordem.B_Cancel->click();
        });
        EXPECT_EQ(ordem.conectou, 0);

        TF_LoginFaturamento faturamento;
        EXPECT_EQ(mostra(faturamento, [&] { digita(faturamento, a.user, a.password); }), QDialog::Rejected);
        EXPECT_EQ(faturamento.conectou, 0);
    }
    // The fixture's connection goes back in before the temporary one is freed, so the data module
    // does not keep a dead pointer. PQfinish then closes the relay's client side, which lets the
    // destructor of porta join its thread.
    DataModule_Library->Database1.attach(conn);
    PQfinish(sessao);
}

TEST(AutenticaSenhaTest, BlankPasswordIsRefusedAndCancelLeavesItUnconfirmed) {
    ScriptedDialogs boxes;
    boxes.expect(Kind::Information, QStringLiteral("Informe a senha e confirme!"));
    TF_AutenticaSenha d;
    d.edtEmail->setText(QStringLiteral("compras@example.com"));
    bool abertoAposErro = false, focoNaSenha = false;
    ModalDriver driver([&](QWidget*) {
        // Three blanks must count as no password at all.
        QTest::keyClicks(d.edtSenha, QStringLiteral("   "));
        d.B_Confirma->click();
        abertoAposErro = d.isVisible();
        focoNaSenha = d.edtSenha->hasFocus();
        d.B_Sair->click();
    });
    d.exec();
    EXPECT_TRUE(abertoAposErro);
    EXPECT_TRUE(focoNaSenha);
    EXPECT_FALSE(d.Autenticou);
    EXPECT_FALSE(d.edtEmail->isEnabled());
    EXPECT_EQ(d.B_Sair->text(), QStringLiteral("C&ancelar"));
    EXPECT_GT(d.B_Sair->x(), d.B_Confirma->x());
}

TEST(AutenticaSenhaTest, TypedPasswordIsConfirmedAndEscCancels) {
    TF_AutenticaSenha d;
    ModalDriver confirma([&](QWidget*) {
        QTest::keyClicks(d.edtSenha, QStringLiteral("Segredo 1"));
        d.cbGravaSenha->setChecked(true);
        d.B_Confirma->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(d.Autenticou);
    EXPECT_EQ(d.edtSenha->text(), QStringLiteral("Segredo 1"));
    EXPECT_TRUE(d.cbGravaSenha->isChecked());

    // The same dialog is run again after a confirmed use, so Autenticou starts out true here and
    // has to be reset for the cancel to be seen.
    ModalDriver esc([&](QWidget*) { QTest::keyClick(d.edtSenha, Qt::Key_Escape); });
    d.exec();
    EXPECT_FALSE(d.Autenticou);
}

}  // namespace
