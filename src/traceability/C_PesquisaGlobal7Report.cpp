/*
 * Creates the report lookup dialog on demand and shares it through one global pointer, which stays
 * null until PesquisaGlobal7Report() is called.
 */
#include "traceability/C_PesquisaGlobal7Report.h"

#include "platform/widgets/Windows.h"
#include "traceability/U_Global_Library.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

TF_PesquisaGlobal7Report* F_PesquisaGlobal7Report = nullptr;

TF_PesquisaGlobal7Report& PesquisaGlobal7Report() {
    if (!F_PesquisaGlobal7Report) {
        F_PesquisaGlobal7Report = new TF_PesquisaGlobal7Report();
        ownByApplication(F_PesquisaGlobal7Report);
    }
    return *F_PesquisaGlobal7Report;
}

TF_PesquisaGlobal7Report::TF_PesquisaGlobal7Report(QWidget* parent) : TF_PesquisaGlobal5Report(parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal7Report"));
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel1"));
    // The base constructor has already built these controls, so only their object names change.
    // Object names are case-sensitive: a search by name for B_SelecionarTodos won't find
    // b_SelecionarTodos.
    Panel_Situacao->setObjectName(QStringLiteral("pnlAtivo"));
    CB_Ativos->setObjectName(QStringLiteral("chkAtivos"));
    CB_Inativos->setObjectName(QStringLiteral("chkInativos"));
    Panel_Selecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    B_SelecionarTodos->setObjectName(QStringLiteral("b_SelecionarTodos"));
    B_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    B_InverterSelecao->setObjectName(QStringLiteral("b_InverterSelecao"));
    usaBaseDados(&DBXConnection);
}
