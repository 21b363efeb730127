/*
 * Builds the port dialog for a station with two label printers, from the list, panel and reset
 * helpers shared with the single-port dialog. The caller selects both current ports before running
 * it and reads both combo boxes after OK; nothing is stored here.
 */
#include "traceability/U_ImpressoraCouro.h"

#include "platform/widgets/Guard.h"
#include "traceability/U_Impressora.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TF_ImpressoraCouro::TF_ImpressoraCouro(QWidget* parent) : TCF_Single_Form7(parent) {
    setObjectName(QStringLiteral("F_ImpressoraCouro"));
    setWindowTitle(tr("Configurações de Impressão"));
    pnl = CriaPainelPortas(ClientArea);
    lblTopoBrinco = new QLabel(tr(" Etiqueta Identificação"), pnl);
    lblTopoBrinco->setObjectName(QStringLiteral("lblTopoBrinco"));
    lblTopoBrinco->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Both lists offer the same names and start with nothing selected; the two choices are
    // independent, so they may be equal.
    cbPortaImpressao = CriaListaPortas(QStringLiteral("cbPortaImpressao"), pnl);
    Label1 = new QLabel(tr("Etiqueta Couro"), pnl);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cbPortaImpressaoEtqCouro = CriaListaPortas(QStringLiteral("cbPortaImpressaoEtqCouro"), pnl);
    btnOk = new QPushButton(tr("&OK"), pnl);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    for (QLabel* rotulo : {lblTopoBrinco, Label1}) {
        QFont fonte = rotulo->font();
        fonte.setBold(true);
        rotulo->setFont(fonte);
    }
    auto* grade = new QGridLayout(pnl);
    grade->addWidget(lblTopoBrinco, 0, 0);
    grade->addWidget(cbPortaImpressao, 0, 1);
    grade->addWidget(Label1, 1, 0);
    grade->addWidget(cbPortaImpressaoEtqCouro, 1, 1);
    grade->addWidget(btnOk, 2, 1, Qt::AlignRight);
    // OK accepts without checking the lists, so the caller must expect an empty text.
    connect(btnOk, &QPushButton::clicked, this, guard([this] { accept(); }));
}

void TF_ImpressoraCouro::showEvent(QShowEvent* event) {
    TCF_Single_Form7::showEvent(event);
    // Runs on each show, after the base class has handled the event; the focus goes to the
    // identification label's list.
    PreparaDialogoPortas(*this, cbPortaImpressao);
}
