// zorve-envia-notificacoes: sends the e-mails the modules queued (ZORVE.NOTIFICACAO) once and
// ends, a stand-in of the server-side sender. The database is the one libpq's environment
// names (PGHOST, PGPORT, PGDATABASE, PGUSER, PGPASSWORD or ~/.pgpass).
//
//   zorve-envia-notificacoes [--ca-file CERTIFICADOS.pem]
//
// A company whose mail server asks for a login uses its sealed password (the secret store's
// key in ZORVE_SECRET_KEY_FILE) or, without one, asks it on the terminal. Exit status 1 when
// a message was not sent.
#include "EnviaNotificacoes.h"

#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <termios.h>
#include <unistd.h>

namespace {

// Read from the terminal without echo; nothing when there is no terminal.
QString PerguntaSenha(const QString& usuario) {
    FILE* tty = std::fopen("/dev/tty", "r+");
    if (!tty) return {};
    std::fprintf(tty, "Senha do e-mail %s: ", qPrintable(usuario));
    std::fflush(tty);
    termios antes {};
    const int fd = fileno(tty);
    const bool terminal = tcgetattr(fd, &antes) == 0;
    if (terminal) {
        termios sem_eco = antes;
        sem_eco.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(fd, TCSAFLUSH, &sem_eco);
    }
    char linha[512] = {};
    const bool leu = std::fgets(linha, sizeof linha, tty) != nullptr;
    if (terminal) tcsetattr(fd, TCSAFLUSH, &antes);
    std::fprintf(tty, "\n");
    std::fclose(tty);
    QString senha = leu ? QString::fromUtf8(linha) : QString();
    while (senha.endsWith(u'\n') || senha.endsWith(u'\r')) senha.chop(1);
    return senha;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    notificacao::Opcoes opcoes;
    opcoes.perguntaSenha = PerguntaSenha;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--ca-file") && i + 1 < args.size()) {
            opcoes.correio.caFile = args[++i];
        } else {
            std::fprintf(stderr, "uso: zorve-envia-notificacoes [--ca-file CERTIFICADOS.pem]\n");
            return 2;
        }
    }
    try {
        db::Database database;
        database.open();
        // The application role carries the rights, as in the modules.
        database.execute(QStringLiteral("SET ROLE zorve_user"));
        const notificacao::Resultado r = notificacao::EnviaPendentes(database, opcoes);
        std::printf("zorve-envia-notificacoes: %d enviada(s), %d falha(s)\n", r.enviadas, r.falhas);
        return r.falhas ? 1 : 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorve-envia-notificacoes: %s\n", e.what());
        return 1;
    }
}
