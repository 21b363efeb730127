/*
 * Lets the user pick one reclassification reason from a database list and refuses OK until one is
 * picked. Each show event reloads the combo box through FormShow and leaves it unselected. OK runs
 * SpeedButton2Click, which accepts the dialog only when Motivo returns a valid key. The caller
 * reads Motivo afterwards, as nothing is written to the database here.
 */
#include "purchase/U_OrdemCompraDetalheJustificativa.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Abort.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TF_OrdemCompraDetalheJustificativa::TF_OrdemCompraDetalheJustificativa(QWidget* parent)
    : TFilter5(parent),
      Q_MotivoReclassificacao(Data_Base(),
                              {QStringLiteral("SELECT /*PRG# 8018*/ * FROM ZORVE_PEC.MOTIVO_RECLASSIFICACAO"),
                               QStringLiteral(" ORDER BY DESCRICAO")},
                              QStringLiteral("Q_MotivoReclassificacao")) {
    setObjectName(QStringLiteral("F_OrdemCompraDetalheJustificativa"));
    setWindowTitle(tr("Justificativa"));
    Label1 = new QLabel(tr("Informe a justificativa por modificar o valor unitário"), ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    cbxMotivo = new QComboBox(ClientArea);
    cbxMotivo->setObjectName(QStringLiteral("cbxMotivo"));
    cbxMotivo->setMinimumWidth(360);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(Label1);
    layout->addWidget(cbxMotivo);
    layout->addStretch();
    // The OK of the base closes at once; here a reason must be chosen first.
    disconnect(B_OK, &QPushButton::clicked, this, nullptr);
    // The slot runs inside guard because SpeedButton2Click throws Abort, and Qt does not support
    // exceptions passing through its signal delivery.
    connect(B_OK, &QPushButton::clicked, this, guard([this] { SpeedButton2Click(); }));
}

QVariant TF_OrdemCompraDetalheJustificativa::Motivo() const {
    return cbxMotivo->currentIndex() < 0 ? QVariant() : cbxMotivo->currentData();
}

void TF_OrdemCompraDetalheJustificativa::showEvent(QShowEvent* event) {
    TFilter5::showEvent(event);
    guard([this] { FormShow(); })();
}

// The reasons are read anew at every show; none is chosen.
void TF_OrdemCompraDetalheJustificativa::FormShow() {
    Q_MotivoReclassificacao.close();
    Q_MotivoReclassificacao.open();
    cbxMotivo->clear();
    for (Q_MotivoReclassificacao.first(); !Q_MotivoReclassificacao.eof(); Q_MotivoReclassificacao.next())
        cbxMotivo->addItem(Q_MotivoReclassificacao.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                           Q_MotivoReclassificacao.fieldByName(QStringLiteral("ID_MOTIVO_RECLASSIFICACAO")).value());
    // QComboBox selects the first item added to an empty box by itself. Without this reset the
    // first reason by DESCRICAO would count as the user's choice.
    cbxMotivo->setCurrentIndex(-1);
}

void TF_OrdemCompraDetalheJustificativa::SpeedButton2Click() {
    if (!Motivo().isValid()) {
        Dialogs::error(tr("É necessário informar a Justificativa! "));
        // Leaves before accept, so the dialog stays open for another try.
        throw Abort();
    }
    accept();
}
