#include "traceability/U_PontoControleRastreabilidade1.h"

#include <QAction>
#include <QPushButton>

TF_PontoControleRastreabilidade1* F_PontoControleRastreabilidade1 = nullptr;

TF_PontoControleRastreabilidade1::TF_PontoControleRastreabilidade1(QWidget* parent) : TCF_Single_Form7(parent) {
    setObjectName(QStringLiteral("F_PontoControleRastreabilidade1"));
    setWindowTitle(tr("Ponto de Controle da Rastreabilidade #1"));
    // Only minimize and maximize: no system menu, so no close box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    B_Sair->setText(tr("Sair"));
    // The menu keeps its entries; their keys belong to the control point's steps.
    for (QAction* entrada : {Localizar, LimparFiltro, Sair1}) entrada->setShortcut({});
}
