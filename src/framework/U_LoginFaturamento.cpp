#include "framework/U_LoginFaturamento.h"

#include <QRegion>

TF_LoginFaturamento::TF_LoginFaturamento(QWidget* parent) : TCF_Login(parent) {
    setObjectName(QStringLiteral("F_LoginFaturamento"));
    setWindowTitle(tr("Login"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

// The visible region is the rectangle from (200, 182) to (399, 200), which lies below
// the 383 by 143 window: nothing of the dialog is drawn.
void TF_LoginFaturamento::showEvent(QShowEvent* event) {
    setMask(QRegion(200, 182, 199, 18));
    TCF_Login::showEvent(event);
}

void TF_LoginFaturamento::B_OkClick() {
    if (ConfereLogin()) accept();
    else reject();
}
