// The three entry points of pcorder.so; everything else in the module is hidden.
#include "frame/HostHandle.h"
#include "frame/ModuleFrame.h"
#include "framework/WS_CEP.h"
#include "framework/WS_MDE.h"
#include "integrations/soap/ServicosSoap.h"
#include "mapping/UMapeamentoDadosParaJSON.h"
#include "purchase/U_OrdemCompra.h"
#include "platform/widgets/Windows.h"

#include <QApplication>

#include <cstdio>

#define SUITE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Library start-up: runs once when the host loads the module, after it created its
// application object.
__attribute__((constructor)) void loadModule() noexcept {
    if (!qApp) {
        std::fprintf(stderr, "pcorder: loaded without an application object; the module stays inactive\n");
        return;
    }
    try {
        frame::IniciaBiblioteca();
        CriaMapasBoleto();
        CriaListasMapeamento();
        RegistraServicosSoap();
        RegistraWS_CEP();
        RegistraWS_MDE();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pcorder: start-up failed: %s\n", e.what());
    }
}

}  // namespace

SUITE_EXPORT void DBSync(void* /*application*/, SuiteDbHandle* database, void* /*reserved*/) noexcept {
    frame::runExport(database, [database] { frame::DBSync(database); });
}

SUITE_EXPORT void Ex_F_OrdemCompra(void* /*application*/, unsigned char modal) noexcept {
    frame::runExport(frame::hostHandle(), [modal] {
        F_OrdemCompra = new TF_OrdemCompra();
        ownByApplication(F_OrdemCompra);
        frame::ExibeFormulario(F_OrdemCompra, modal != 0);
    });
}

SUITE_EXPORT void LibExit() noexcept {
    frame::runExport(frame::hostHandle(), [] {
        LiberaMapasBoleto();
        LiberaListasMapeamento();
        frame::LibExit();
    });
}
