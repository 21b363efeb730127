// The four entry points of pctrace.so; everything else in the module is hidden.
#include "frame/ExportBoundary.h"
#include "traceability/U_BibliotecaRastreabilidade.h"
#include "traceability/U_Global_Library.h"

#include <QApplication>

#include <cstdio>
#include <functional>

#define SUITE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The handle of the last DBSyncXE, where the exports without a handle report (also after
// LibExit, so a late call is refused through it).
SuiteDbHandle* lastHandle = nullptr;

// Runs an export's body; a failure is written into the handle, never thrown.
void runExport(SuiteDbHandle* handle, const std::function<void()>& body) noexcept {
    frame::runAtBoundary(handle, body, "pctrace: ");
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
