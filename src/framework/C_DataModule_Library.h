#pragma once
#include "platform/db/Database.h"
#include "platform/i18n/GridLocalizer.h"
#include "platform/i18n/LanguageDispatcher.h"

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

private:
    void DataModuleCreate();
    void Database1AfterConnect(db::Database& sender);
    void Database1AfterReconnect(db::Database& sender);

    std::optional<double> empresa_;
};

// The module-wide data module, created at load and freed by LibExit.
extern TDataModule_Library* DataModule_Library;

// The alias every query of the module runs on.
db::Database& Data_Base();
