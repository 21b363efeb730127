/*
 * Names and sizes the window, then installs the Enter key handling on it.
 */
#include "traceability/C_Global_Form7.h"

#include "framework/C_SingleFormKeys.h"

TCF_Global_Form7::TCF_Global_Form7(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("CF_Global_Form7"));
    resize(615, 335);
    new EnterMovesOn(this, false, EnterMovesOn::InGrid::NextColumnSameRow);
}
