#pragma once
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

// pctrace's global library: the module's one working connection, opened by DBSyncXE from
// the host's connection text (never the host's own session), and the notification log.
// Every query of the module runs on DBXConnection, so a transaction on it is module-wide.
class TGlobal_Library {
public:
    TGlobal_Library();

    db::Database DBXConnection{QStringLiteral("OracleConnection")};

    // Configures DBXConnection from the connection text ("KEY=value" lines; keys ignore
    // case, the first line of a key wins) and opens it.
    void Conecta(const QString& textoConexao);
    // Makes the company the session's current one.
    void SetEmpresa(double codigo_empresa);
    // Appends one entry to the day's notification log file; nothing when the folder
    // cannot be made.
    void SaveLog(const QString& msg, const QString& Nome) const;

    // The connection's parameter lines from a connection text: server, user, password and
    // company, each empty when the text lacks it.
    static QStringList ParametrosConexao(const QString& textoConexao);
    // The notification log's folder: "LogPDV" beside the host program.
    static QString PastaLog();

private:
    void DBXConnectionAfterConnect(db::Database& sender);
};

// The module-wide instance, created at load and freed by LibExit.
extern TGlobal_Library* Global_Library;

// The connection every query of the module runs on.
db::Database& DBXConnection();
