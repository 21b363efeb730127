/*
 * Creates the lookup dialog when PesquisaGlobal7() first finds the global pointer null, then
 * returns that same object. Callers should use the function, since F_PesquisaGlobal7 is null until
 * it has run.
 */
#include "traceability/C_PesquisaGlobal7.h"

#include "platform/widgets/Windows.h"
#include "traceability/U_Global_Library.h"

#include <QFrame>

TF_PesquisaGlobal7* F_PesquisaGlobal7 = nullptr;

TF_PesquisaGlobal7& PesquisaGlobal7() {
    if (!F_PesquisaGlobal7) {
        F_PesquisaGlobal7 = new TF_PesquisaGlobal7();
        ownByApplication(F_PesquisaGlobal7);
    }
    return *F_PesquisaGlobal7;
}

TF_PesquisaGlobal7::TF_PesquisaGlobal7(QWidget* parent) : TF_PesquisaGlobal5(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal7"));
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel1"));
    usaBaseDados(&DBXConnection);
}
