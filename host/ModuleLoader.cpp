/*
 * Turns a module name into a loaded library whose exports are bound to typed function pointers.
 * The constructor does the binding and throws HostError(ModuleMissing) when the file or a needed
 * symbol is absent, so a constructed loader has a form and a LibExit to call. Whether DBSyncXE or
 * DBSync was bound decides how the session is handed over, and the wrapper of the unbound one
 * throws. The exports return nothing, so each wrapper makes its call and then reads the outcome
 * from the handle.
 */
#include "ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

// The form each module of the suite's frame shows.
const char* const kFormExports[] = {"Ex_F_OrdemCompra", "Ex_F_ParametrosCompraGado", "Ex_F_PontoControleRastreabilidade1"};

}  // namespace

QString ModuleLoader::modulePath(const QString& moduleNameOrPath) {
    // With the program in /opt/suite, "pcorder" becomes /opt/suite/pcorder.so. "pcorder.so" or
    // "mods/pcorder" counts as a path: it is taken from the current directory and gets no suffix
    // added.
    if (moduleNameOrPath.contains(u'/') || moduleNameOrPath.endsWith(QStringLiteral(".so")))
        return QFileInfo(moduleNameOrPath).absoluteFilePath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(moduleNameOrPath + QStringLiteral(".so"));
}

ModuleLoader::ModuleLoader(const QString& moduleNameOrPath) : path_(modulePath(moduleNameOrPath)) {
    if (!QFileInfo::exists(path_))
        throw HostError(HostError::ModuleMissing, QStringLiteral("Módulo não encontrado: %1").arg(path_));
    // RTLD_NOW makes an unresolved symbol fail here instead of at a later call; RTLD_LOCAL keeps
    // this module's symbols from resolving those of libraries loaded later. The module's start-up
    // code runs inside dlopen.
    library_ = dlopen(QFile::encodeName(path_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library_)
        throw HostError(HostError::ModuleMissing,
                        QStringLiteral("Não foi possível carregar %1: %2").arg(path_, QString::fromLocal8Bit(dlerror())));
    // Probed with plain dlsym because absence is an answer here, not an error. Once DBSyncXE is
    // found, SetEmpresa becomes mandatory and DBSync is not looked up.
    if (dlsym(library_, "DBSyncXE")) {
        dbSyncXE_ = reinterpret_cast<SuiteDBSyncXEProc>(resolve("DBSyncXE"));
        setEmpresa_ = reinterpret_cast<SuiteSetEmpresaProc>(resolve("SetEmpresa"));
    } else {
        dbSync_ = reinterpret_cast<SuiteDBSyncProc>(resolve("DBSync"));
    }
    libExit_ = reinterpret_cast<SuiteLibExitProc>(resolve("LibExit"));
    for (const char* name : kFormExports) {
        if (void* symbol = dlsym(library_, name)) {
            showForm_ = reinterpret_cast<SuiteShowFormProc>(symbol);
            formExportName_ = QString::fromLatin1(name);
            break;
        }
    }
    if (!showForm_)
        throw HostError(HostError::ModuleMissing, QStringLiteral("%1 não exporta nenhum formulário conhecido.").arg(path_));
}

void* ModuleLoader::resolve(const char* symbol) const {
    void* address = dlsym(library_, symbol);
    if (!address)
        throw HostError(HostError::ModuleMissing,
                        QStringLiteral("%1 não exporta %2.").arg(path_, QString::fromLatin1(symbol)));
    return address;
}

void ModuleLoader::checkFailure(const SuiteDbHandle* handle, const char* exportName) const {
    // An export resets failureKind when it starts, so a failure of an earlier call is not reported
    // again.
    if (handle->failureKind == SUITE_OK) return;
    throw HostError(HostError::ExportFailed, QStringLiteral("%1 falhou: %2")
                                                 .arg(QString::fromLatin1(exportName),
                                                      QString::fromUtf8(handle->failureMessage)));
}

void ModuleLoader::dbSync(SuiteDbHandle* handle) {
    if (!dbSync_) throw HostError(HostError::ModuleMissing, QStringLiteral("%1 não exporta DBSync.").arg(path_));
    dbSync_(QCoreApplication::instance(), handle, nullptr);
    checkFailure(handle, "DBSync");
}

QString ModuleLoader::connectionText(const QString& server, const QString& user, const QString& password, int company) {
    return QStringLiteral("SERVER NAME=%1\nUSER NAME=%2\nPASSWORD=%3\nDEFAULT COMPANY=%4").arg(server, user, password).arg(company);
}

void ModuleLoader::dbSyncXE(SuiteDbHandle* handle, const QString& connectionText) {
    if (!dbSyncXE_) throw HostError(HostError::ModuleMissing, QStringLiteral("%1 não exporta DBSyncXE.").arg(path_));
    QByteArray text = connectionText.toLocal8Bit();
    dbSyncXE_(QCoreApplication::instance(), handle, text.constData());
    text.fill('\0');  // the password goes no further
    checkFailure(handle, "DBSyncXE");
}

void ModuleLoader::setEmpresa(SuiteDbHandle* handle, double company) {
    if (!setEmpresa_) throw HostError(HostError::ModuleMissing, QStringLiteral("%1 não exporta SetEmpresa.").arg(path_));
    setEmpresa_(company);
    checkFailure(handle, "SetEmpresa");
}

void ModuleLoader::showForm(SuiteDbHandle* handle, bool modal) {
    // This export takes no handle and reports through the one its module kept, so pass the handle
    // given to dbSync or dbSyncXE.
    showForm_(QCoreApplication::instance(), modal ? 1 : 0);
    checkFailure(handle, formExportName_.toLatin1().constData());
}

void ModuleLoader::libExit(SuiteDbHandle* handle) {
    libExit_();
    checkFailure(handle, "LibExit");
}
