/*
 * Shows a small form with two check boxes and an OK button. Each show made by the program first
 * clears the result, and OK then closes the form as accepted. The choice itself is left in the two
 * public boxes, whose ticks are set in the constructor only, so showing the same form again keeps
 * the last choice.
 */
#include "traceability/U_PontoControleRastreabilidade1SelecionarEtiqueta.h"

#include "platform/widgets/Guard.h"

#include <QCheckBox>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TF_PontoControleRastreabilidade1SelecionarEtiqueta::TF_PontoControleRastreabilidade1SelecionarEtiqueta(QWidget* parent)
    : TCF_Single_Form7(parent) {
    setObjectName(QStringLiteral("F_PontoControleRastreabilidade1SelecionarEtiqueta"));
    setWindowTitle(tr("Selecionar a Etiqueta para Reimpressão"));
    QFont fonte = font();
    fonte.setPointSize(14);
    fonte.setBold(true);
    chkEtiquetaIdentificacao = new QCheckBox(tr("Etiqueta Identificação"), ClientArea);
    chkEtiquetaIdentificacao->setObjectName(QStringLiteral("chkEtiquetaIdentificacao"));
    chkEtiquetaIdentificacao->setFont(fonte);
    chkEtiquetaIdentificacao->setChecked(true);
    chkEtiquetaCouro = new QCheckBox(tr("Etiqueta Couro"), ClientArea);
    chkEtiquetaCouro->setObjectName(QStringLiteral("chkEtiquetaCouro"));
    chkEtiquetaCouro->setFont(fonte);
    chkEtiquetaCouro->setChecked(false);
    btnOk = addToolButton(QStringLiteral("btnOk"), tr("&OK"), QString());
    auto* coluna = new QVBoxLayout(ClientArea);
    coluna->setContentsMargins(16, 16, 16, 16);
    coluna->addWidget(chkEtiquetaIdentificacao);
    coluna->addWidget(chkEtiquetaCouro);
    coluna->addStretch(1);
    connect(btnOk, &QPushButton::clicked, this, guard([this] { btnOkClick(); }));
}

void TF_PontoControleRastreabilidade1SelecionarEtiqueta::showEvent(QShowEvent* event) {
    TCF_Single_Form7::showEvent(event);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window, and must not reset the result.
    if (!event->spontaneous()) FormShow();
}

// 0 is the rejected code, so an earlier OK does not linger.
void TF_PontoControleRastreabilidade1SelecionarEtiqueta::FormShow() { setResult(0); }

void TF_PontoControleRastreabilidade1SelecionarEtiqueta::btnOkClick() { accept(); }
