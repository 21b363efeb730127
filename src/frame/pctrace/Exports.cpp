// The four entry points of pctrace.so; everything else in the module is hidden.
#include "frame/HostHandle.h"
#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"
#include "traceability/U_BibliotecaRastreabilidade.h"
#include "traceability/U_Global_Library.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <functional>

#define SUITE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The handle of the last DBSyncXE, where the exports without a handle report (also after
// LibExit, so a late call is refused through it).
SuiteDbHandle* lastHandle = nullptr;

void report(SuiteDbHandle* handle, SuiteFailureKind kind, const QString& message) {
    if (!handle) {
        std::fprintf(stderr, "pctrace: %s\n", message.toLocal8Bit().constData());
        return;
    }
    handle->failureKind = kind;
    const QByteArray text = message.toUtf8();
    std::strncpy(handle->failureMessage, text.constData(), sizeof handle->failureMessage - 1);
    handle->failureMessage[sizeof handle->failureMessage - 1] = '\0';
}

// Runs an export's body; a failure is written into the handle, never thrown.
void runExport(SuiteDbHandle* handle, const std::function<void()>& body) noexcept {
    if (handle) {
        handle->failureKind = SUITE_OK;
        handle->failureMessage[0] = '\0';
    }
    try {
        body();
    } catch (const Abort&) {
    } catch (const db::DatabaseError& e) {
        QString text = e.message();
        if (!e.sqlState().isEmpty()) text += QStringLiteral(" [SQLSTATE %1]").arg(e.sqlState());
        report(handle, SUITE_DATABASE_FAILURE, text);
    } catch (const std::exception& e) {
        report(handle, SUITE_FAILURE, QString::fromUtf8(e.what()));
    } catch (...) {
        report(handle, SUITE_FAILURE, QStringLiteral("Erro desconhecido."));
    }
}

// Library start-up: runs once when the host loads the module, after it created its
// application object.
__attribute__((constructor)) void loadModule() noexcept {
    if (!qApp) {
        std::fprintf(stderr, "pctrace: loaded without an application object; the module stays inactive\n");
        return;
    }
    try {
        IniciaBibliotecaRastreabilidade();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pctrace: start-up failed: %s\n", e.what());
    }
}

}  // namespace

SUITE_EXPORT void DBSyncXE(void* /*application*/, SuiteDbHandle* database, const char* connectionText) noexcept {
    lastHandle = database;
    runExport(database, [connectionText] { ConectaRastreabilidade(QString::fromLocal8Bit(connectionText)); });
}

SUITE_EXPORT void SetEmpresa(double company) noexcept {
    runExport(lastHandle, [company] {
        if (!Global_Library) throw std::runtime_error("O módulo não foi iniciado.");
        Global_Library->SetEmpresa(company);
    });
}

SUITE_EXPORT void Ex_F_PontoControleRastreabilidade1(void* /*application*/, unsigned char modal) noexcept {
    runExport(lastHandle, [modal] { ExibePontoControle(modal != 0); });
}

SUITE_EXPORT void LibExit() noexcept {
    runExport(lastHandle, [] { FinalizaBibliotecaRastreabilidade(); });
}
