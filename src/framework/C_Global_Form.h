#pragma once
#include "framework/C_Global_Form5.h"

// The older generation of the dialog look; the same strip, tool bar and line.
class TF_Global_Form : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* parent = nullptr);
};
