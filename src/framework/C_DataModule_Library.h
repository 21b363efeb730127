#pragma once
#include "platform/db/Database.h"
#include "platform/i18n/GridLocalizer.h"
#include "platform/i18n/LanguageDispatcher.h"

#include <QHash>
#include <QVariant>

#include <functional>
#include <optional>

// The module's shared data module: its one database alias "Data_Base" (attached to the
// host's session after the hand-over) and its interface language. The after-connect steps
// (application role, national formats, company) run on a connection of its own and again whenever a lost connection, its own or the
// host's, is re-established.
class TDataModule_Library {
public:
    TDataModule_Library();

    db::Database Database1{QStringLiteral("Data_Base")};
    LanguageDispatcher siLangDispatcher_Main;
    GridLocalizer& cxLocalizer;

    // Makes the company the session's current one on the server, on this session and on
    // every later one.
    void SetEmpresa(double codigo_empresa);

    // What the session knows and does not change while it lasts (its user, the configuration
    // row, reference rows): `le` runs the first time `chave` is asked in a session, later
    // asks get the kept value. A new session (another connection attached, or a lost one
    // re-established) starts with nothing kept.
    QVariant LidoNaSessao(const QString& chave, const std::function<QVariant()>& le);
    void EsqueceSessao();

private:
    void DataModuleCreate();
    void Database1AfterConnect(db::Database& sender);
    void Database1AfterReconnect(db::Database& sender);

    std::optional<double> empresa_;
    // The session the kept values belong to: its connection and server process.
    PGconn* conexaoLida_ = nullptr;
    int processoLido_ = 0;
    QHash<QString, QVariant> lidoNaSessao_;
};

// The module-wide data module, created at load and freed by LibExit.
extern TDataModule_Library* DataModule_Library;

// The alias every query of the module runs on.
db::Database& Data_Base();
