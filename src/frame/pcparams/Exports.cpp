// The three entry points of pcparams.so; everything else in the module is hidden.
#include "frame/HostHandle.h"
#include "frame/ModuleFrame.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/WS_TRVCad.h"
#include "platform/widgets/Windows.h"

#include <QApplication>

#include <cstdio>

#define SUITE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Library start-up: runs once when the host loads the module, after it created its
// application object.
__attribute__((constructor)) void loadModule() noexcept {
    if (!qApp) {
        std::fprintf(stderr, "pcparams: loaded without an application object; the module stays inactive\n");
        return;
    }
    try {
        frame::IniciaBiblioteca();
        RegistraWS_TRVCad();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pcparams: start-up failed: %s\n", e.what());
    }
}

}  // namespace

SUITE_EXPORT void DBSync(void* /*application*/, SuiteDbHandle* database, void* /*reserved*/) noexcept {
    frame::runExport(database, [database] { frame::DBSync(database); });
}

SUITE_EXPORT void Ex_F_ParametrosCompraGado(void* /*application*/, unsigned char modal) noexcept {
    frame::runExport(frame::hostHandle(), [modal] {
        F_ParametrosCompraGado = new TF_ParametrosCompraGado();
        ownByApplication(F_ParametrosCompraGado);
        frame::ExibeFormulario(F_ParametrosCompraGado, modal != 0);
    });
}

SUITE_EXPORT void LibExit() noexcept {
    frame::runExport(frame::hostHandle(), [] { frame::LibExit(); });
}
