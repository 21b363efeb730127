/*
 * Takes the module from load to unload: start-up creates the global library, connecting hands it
 * the host's text, and the control point is then shown. The library must exist first, and both
 * connecting and showing raise an error without it. A modal show is also subject to a clock check,
 * and its window is freed on return.
 */
#include "traceability/U_BibliotecaRastreabilidade.h"

#include "mapping/UMapeamentoDadosParaJSON.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Windows.h"
#include "traceability/C_PesquisaGlobal7.h"
#include "traceability/C_PesquisaGlobal7Report.h"
#include "traceability/U_Global_Library.h"
#include "traceability/UMetodosECOTRACE.h"
#include "traceability/U_PontoControleRastreabilidade1.h"
#include "traceability/U_ZORVE7.h"

#include <QCoreApplication>

#include <memory>
#include <stdexcept>

// Creating the library only installs its after-connect step; the main connection waits for
// ConectaRastreabilidade.
void IniciaBibliotecaRastreabilidade() {
    Global_Library = new TGlobal_Library();
    CriaListasMapeamento();
}

void ConectaRastreabilidade(const QString& textoConexao) {
    if (!Global_Library) throw std::runtime_error("O módulo não foi iniciado.");
    Global_Library->Conecta(textoConexao);
}

bool HorarioServidorAceitavel(const QDateTime& servidor, const QDateTime& local) {
    // The limit is 10,800,000 ms and is itself accepted: with the server at 12:00:00, a local
    // 15:00:00 passes and 15:00:01 does not.
    const qint64 limite = qint64(3) * 60 * 60 * 1000;  // 0.125 day
    const qint64 diferenca = local.msecsTo(servidor);
    return diferenca <= limite && diferenca >= -limite;
}

void ExibePontoControle(bool modal) {
    if (!Global_Library) throw std::runtime_error("O módulo não foi iniciado.");
    auto* janela = new TF_PontoControleRastreabilidade1();
    ownByApplication(janela);
    F_PontoControleRastreabilidade1 = janela;
    if (!modal) {
        janela->show();
        return;
    }
    // Freed on return, also when reading the clock fails.
    const auto libera = [](TF_PontoControleRastreabilidade1* j) {
        // Cleared only while it still points at this window, so another one registered in the
        // meantime is not lost.
        if (F_PontoControleRastreabilidade1 == j) F_PontoControleRastreabilidade1 = nullptr;
        delete j;
    };
    std::unique_ptr<TF_PontoControleRastreabilidade1, decltype(libera)> liberada(janela, libera);
    const QDateTime servidor = U_ZORVE7::DataServidor();
    // The server keeps whole seconds; the local clock is compared at the same precision.
    QDateTime local = QDateTime::currentDateTime();
    // With the server at 07:00:00 and the local clock at 10:00:00.900, the milliseconds alone
    // would push the difference past the limit.
    local.setTime(QTime(local.time().hour(), local.time().minute(), local.time().second()));
    if (HorarioServidorAceitavel(servidor, local))
        showModal(janela);
    else
        Dialogs::warning(QCoreApplication::translate("TF_PontoControleRastreabilidade1",
                                                     "Data/hora do servidor é muito diferente do computador local."));
}

namespace {

// Clears the module-wide variable before freeing what it held.
template <class T>
void libera(T*& variavel) {
    // A destructor that looks at the variable finds null, and a variable that is already null is
    // harmless to release.
    T* objeto = variavel;
    variavel = nullptr;
    delete objeto;
}

}  // namespace

void FinalizaBibliotecaRastreabilidade() {
    libera(F_PesquisaGlobal7);
    libera(F_PesquisaGlobal7Report);
    LiberaListasMapeamento();
    FechaConexaoLogEcotrace();
    // Released last, because DBXConnection() throws as soon as this variable is null.
    libera(Global_Library);
}
