#include "ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

// The form each module of the suite's frame shows.
const char* const kFormExports[] = {"Ex_F_OrdemCompra", "Ex_F_ParametrosCompraGado"};

}  // namespace

QString ModuleLoader::modulePath(const QString& moduleNameOrPath) {
    if (moduleNameOrPath.contains(u'/') || moduleNameOrPath.endsWith(QStringLiteral(".so")))
        return QFileInfo(moduleNameOrPath).absoluteFilePath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(moduleNameOrPath + QStringLiteral(".so"));
}

ModuleLoader::ModuleLoader(const QString& moduleNameOrPath) : path_(modulePath(moduleNameOrPath)) {
    if (!QFileInfo::exists(path_))
        throw HostError(HostError::ModuleMissing, QStringLiteral("Módulo não encontrado: %1").arg(path_));
    library_ = dlopen(QFile::encodeName(path_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library_)
        throw HostError(HostError::ModuleMissing,
                        QStringLiteral("Não foi possível carregar %1: %2").arg(path_, QString::fromLocal8Bit(dlerror())));
    dbSync_ = reinterpret_cast<SuiteDBSyncProc>(resolve("DBSync"));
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
    if (handle->failureKind == SUITE_OK) return;
    throw HostError(HostError::ExportFailed, QStringLiteral("%1 falhou: %2")
                                                 .arg(QString::fromLatin1(exportName),
                                                      QString::fromUtf8(handle->failureMessage)));
}

void ModuleLoader::dbSync(SuiteDbHandle* handle) {
    dbSync_(QCoreApplication::instance(), handle, nullptr);
    checkFailure(handle, "DBSync");
}

void ModuleLoader::showForm(SuiteDbHandle* handle, bool modal) {
    showForm_(QCoreApplication::instance(), modal ? 1 : 0);
    checkFailure(handle, formExportName_.toLatin1().constData());
}

void ModuleLoader::libExit(SuiteDbHandle* handle) {
    libExit_();
    checkFailure(handle, "LibExit");
}
