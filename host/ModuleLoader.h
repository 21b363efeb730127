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
// through the handle comes back as HostError(ExportFailed).
class ModuleLoader {
public:
    explicit ModuleLoader(const QString& moduleNameOrPath);

    QString path() const { return path_; }
    QString formExportName() const { return formExportName_; }

    void dbSync(SuiteDbHandle* handle);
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
    SuiteShowFormProc showForm_ = nullptr;
    SuiteLibExitProc libExit_ = nullptr;
    QString formExportName_;
};
