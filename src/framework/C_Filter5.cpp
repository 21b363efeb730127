/*
 * Builds a small input window whose two buttons end it as accepted or rejected, after the focused
 * control has given up the focus.
 */
#include "framework/C_Filter5.h"

#include "framework/C_SingleFormKeys.h"
#include "platform/widgets/Guard.h"

#include <QPushButton>

TFilter5::TFilter5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("Filter5"));
    setWindowTitle(tr("Filter5"));
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"), QString());
    connect(B_OK, &QPushButton::clicked, this, guard([this] { B_OKClick(); }));
    connect(B_Cancela, &QPushButton::clicked, this, guard([this] { B_CancelaClick(); }));
    new EnterMovesOn(this, false);
}

// Taking the focus off the active control makes a pending edit run its exit checks.
void TFilter5::LimpaControleAtivo() {
    // Nothing happens when no control has the focus.
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
}

void TFilter5::B_OKClick() {
    // Must come before accept(), so that the exit checks run before the caller reads the values.
    LimpaControleAtivo();
    accept();
}

void TFilter5::B_CancelaClick() {
    LimpaControleAtivo();
    reject();
}
