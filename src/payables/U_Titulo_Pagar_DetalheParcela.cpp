// The title record window's installments button ("G&erar Parcelas").
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_Global.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/core/Abort.h"
#include "platform/core/DisplayFormat.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

void TF_Titulo_Pagar_Detalhe::LigaParcelas() {
    // One dialog serves each click of the button, so b_parcelaClick sets its fields again before
    // showing it.
    F_GerarParcelasContasPagar = new TF_GerarParcelasContasPagar(this);
    connect(b_parcela, &QPushButton::clicked, this, guard([this] { b_parcelaClick(); }));
}

void TF_Titulo_Pagar_Detalhe::b_parcelaClick() {
    if (Campo("VALOR").isNull()) {
        Dialogs::error(tr("Valor deve ser digitado !"));
        DBEdit4->setFocus();
        throw Abort();
    }
    // The title's cost is generated and pending changes are stored before the dialog opens. The
    // save is skipped for a paid title (DATA_BAIXA filled), when AtivaOuDesativa is off, or when
    // nothing is being edited.
    GeraCustoTituloPagar();
    if (AtivaOuDesativa && Campo("DATA_BAIXA").isNull() && Editando()) Grava();
    TF_GerarParcelasContasPagar& dialogo = *F_GerarParcelasContasPagar;
    dialogo.Edit1->setText(QStringLiteral("1"));
    dialogo.Label7->setText(DisplayFormat(QStringLiteral("##,###,##0.00")).format(Valor("VALOR")));
    dialogo.cxDateEdit1->setDate(Campo("DATA_VENCIMENTO_ORIGINAL").asDateTime().date());
    for (QLabel* rotulo : {dialogo.Label5, dialogo.Label8, dialogo.Label6, dialogo.DBText1}) rotulo->setVisible(false);
    dialogo.AdrockRadioGroup1->button(2)->setChecked(true);
    showModal(&dialogo);

    // A zero v_new_sequencial means the current title is reopened; with 812 there, title 812 is
    // opened instead, whatever the window showed before.
    const double chave = dialogo.v_new_sequencial != 0 ? dialogo.v_new_sequencial : Campo("SEQUENCIAL_TITULO_PAGAR").asFloat();
    Lista->AbreParaAdiantamento(chave);
    // MainTable must point at the list's query after it was reopened, and an empty result is not
    // put in edit.
    MainTable = &Lista->Q_TituloPagar;
    if (!MainTable->isEmpty()) MainTable->edit();
    AbreCusto();
    PageControl1->setCurrentWidget(TabSheet1);
    if (DBDateEdit2->isEnabled()) DBDateEdit2->setFocus();
    gerou_parcela = 1;
}
