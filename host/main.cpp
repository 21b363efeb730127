// suite-host: stands in for the suite's executable. Opens the database session, writes the
// hand-over rows, loads one module and shows its window.
#include "HostSession.h"
#include "ModuleLoader.h"

#include "platform/db/DatabaseError.h"
#include "platform/core/LocalTimeZone.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// The password never comes from the command line: PGPASSWORD, or a prompt on a terminal.
QString password() {
    const QString fromEnvironment = qEnvironmentVariable("PGPASSWORD");
    // A password from the environment wins. Without a terminal on standard input the empty value
    // is returned instead of waiting for a prompt nobody can answer, which leaves the choice to
    // libpq's own sources.
    if (!fromEnvironment.isEmpty() || !isatty(STDIN_FILENO)) return fromEnvironment;
    std::fprintf(stderr, "Senha: ");
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    // Echo is switched off in a copy, so that the terminal gets back exactly the settings it had.
    // At end of input getline leaves the line empty and the restore still runs.
    termios silent = saved;
    silent.c_lflag &= ~tcflag_t(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    std::string line;
    std::getline(std::cin, line);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::fprintf(stderr, "\n");
    return QString::fromStdString(line);
}

int intOption(const QCommandLineParser& parser, const QString& name) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    // toInt refuses an empty value, "12x" and a number too large for int alike; each ends the host
    // with exit code 2.
    if (!ok) throw HostError(HostError::Usage, QStringLiteral("--%1 espera um número.").arg(name));
    return value;
}

int run(QApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Carrega um módulo do sistema e abre a sua janela."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("module"), QStringLiteral("pcorder, pcparams, pctrace ou o caminho de um módulo"));
    parser.addOption({QStringLiteral("server"), QStringLiteral("Servidor: host:porta/banco (padrão: a instância local)."), QStringLiteral("server")});
    parser.addOption({QStringLiteral("user"), QStringLiteral("Usuário do banco (padrão: PGUSER)."), QStringLiteral("user")});
    parser.addOption({QStringLiteral("company"), QStringLiteral("Empresa padrão."), QStringLiteral("code"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("Idioma: 1 português, 2 espanhol, 3 inglês."), QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("modeless"), QStringLiteral("Mostra a janela sem esperar por ela.")});
    // Ends the process itself on --help or an unknown option, so the code below sees a parsed
    // command line.
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        throw HostError(HostError::Usage, QStringLiteral("Informe um módulo (veja --help)."));

    HostSession::Settings settings;
    settings.server = parser.value(QStringLiteral("server"));
    settings.user = parser.value(QStringLiteral("user"));
    settings.company = intOption(parser, QStringLiteral("company"));
    settings.language = intOption(parser, QStringLiteral("language"));
    if (settings.language < 1 || settings.language > 3)
        throw HostError(HostError::Usage,
                        QStringLiteral("--language deve ser 1 (português), 2 (espanhol) ou 3 (inglês), não %1.").arg(settings.language));

    // Asked after the options are checked, so a mistyped option is refused before the user types a
    // password.
    settings.password = password();
    // The session connects while the module loads.
    HostSession session(settings);
    // Loading runs the module's start-up code, which stays inactive without an application object;
    // run() is therefore called with the QApplication already built.
    ModuleLoader module(parser.positionalArguments().first());
    try {
        // Opened explicitly, although later calls would open it too, so that a failed connection
        // is turned into an exit code here.
        session.open();
    } catch (const db::DatabaseError& e) {
        // SQLSTATE class 08 covers connection exceptions: 08006 ends with exit code 3, while 42501
        // ends with 1.
        if (e.sqlState().startsWith(QStringLiteral("08")))
            throw HostError(HostError::ServerUnreachable, QStringLiteral("Sem conexão com o banco de dados: %1").arg(e.message()));
        throw HostError(HostError::ExportFailed, QStringLiteral("Falha ao abrir a sessão: %1").arg(e.message()));
    }
    if (!session.companyExists())
        throw HostError(HostError::Usage, QStringLiteral("--company: a empresa %1 não existe.").arg(settings.company));
    if (module.opensOwnConnection()) {
        QString text = ModuleLoader::connectionText(settings.server, settings.user, settings.password, settings.company);
        module.dbSyncXE(session.handle(), text);
        text.fill(u'\0');
    } else {
        // Must come before dbSync: the module reads these rows during that call and deletes them
        // once read.
        session.writeHandOver();
        module.dbSync(session.handle());
    }
    const bool modal = !parser.isSet(QStringLiteral("modeless"));
    module.showForm(session.handle(), modal);
    // A modeless show does not wait for the window, so the event loop has to run here; otherwise
    // LibExit would follow at once and tear the module down under its open window.
    if (!modal) app.exec();
    // The session is a local of this function, so its connection outlives the module's tear-down.
    module.libExit(session.handle());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("suite-host"));
    try {
        return run(app);
    } catch (const HostError& e) {
        // HostError is itself a std::exception, so this handler must stay first; otherwise a usage
        // error would end with 1 instead of 2.
        std::fprintf(stderr, "suite-host: %s\n", e.what());
        return e.code();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "suite-host: %s\n", e.what());
        return HostError::ExportFailed;
    }
}
