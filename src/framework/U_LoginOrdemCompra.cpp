/*
 * Accepts the dialog only when ConfereLogin succeeds; a failure shows an error, moves the focus to
 * Edit2 and leaves it open.
 */
#include "framework/U_LoginOrdemCompra.h"

#include "platform/widgets/Dialogs.h"

#include <QLineEdit>

TF_LoginOrdemCompra::TF_LoginOrdemCompra(QWidget* parent) : TCF_Login(parent) {
    setObjectName(QStringLiteral("F_LoginOrdemCompra"));
    setWindowTitle(tr("Login"));
}

void TF_LoginOrdemCompra::B_OkClick() {
    if (!ConfereLogin()) {
        Dialogs::error(tr("Senha e usuário não combinam !"));
        Edit2->setFocus();
        return;
    }
    accept();
}
