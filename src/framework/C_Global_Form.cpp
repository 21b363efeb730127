/*
 * Takes the whole layout from TF_Global_Form5 and replaces only the object name.
 */
#include "framework/C_Global_Form.h"

TF_Global_Form::TF_Global_Form(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Global_Form"));
}
