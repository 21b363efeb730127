#pragma once
#include "frame/HostHandle.h"

#include <QString>

#include <stdexcept>

// Why the host stops, with the exit code it stops with.
class HostError : public std::runtime_error {
public:
    enum Code { ExportFailed = 1, Usage = 2, ServerUnreachable = 3, ModuleMissing = 4 };
    HostError(Code code, const QString& message) : std::runtime_error(message.toStdString()), code_(code) {}
    Code code() const { return code_; }

private:
    Code code_;
};

// Loads a module (a name such as "pcorder", looked up beside the running program, or a
// path) with dlopen, never unloads it, and calls its exports. A failure an export reports
// through the handle comes back as HostError(ExportFailed). A module exporting DBSyncXE
// opens its own connection from a connection text instead of taking the host's session.
class ModuleLoader {
public:
    explicit ModuleLoader(const QString& moduleNameOrPath);

    QString path() const { return path_; }
    QString formExportName() const { return formExportName_; }

    bool opensOwnConnection() const { return dbSyncXE_ != nullptr; }

    void dbSync(SuiteDbHandle* handle);
    // The connection text's lines: "SERVER NAME=host:port/dbname", "USER NAME=", "PASSWORD=",
    // "DEFAULT COMPANY=".
    static QString connectionText(const QString& server, const QString& user, const QString& password, int company);
    void dbSyncXE(SuiteDbHandle* handle, const QString& connectionText);
    void setEmpresa(SuiteDbHandle* handle, double company);
    void showForm(SuiteDbHandle* handle, bool modal);
    void libExit(SuiteDbHandle* handle);

    // The module file a name stands for: "<folder of the running program>/<name>.so".
    static QString modulePath(const QString& moduleNameOrPath);

private:
    void* resolve(const char* symbol) const;
    void checkFailure(const SuiteDbHandle* handle, const char* exportName) const;

    QString path_;
    void* library_ = nullptr;
    SuiteDBSyncProc dbSync_ = nullptr;
    SuiteDBSyncXEProc dbSyncXE_ = nullptr;
    SuiteSetEmpresaProc setEmpresa_ = nullptr;
    SuiteShowFormProc showForm_ = nullptr;
    SuiteLibExitProc libExit_ = nullptr;
    QString formExportName_;
};
