#pragma once
#include "framework/C_Global_Form.h"

class QPushButton;

// The older base of the small windows that ask a few values: "&OK" and "&Cancela" both
// just close the window, and descendants read their own controls to know what to do.
// Enter moves to the next control; a memo keeps it for its line breaks, and a data grid
// moves to its next column itself.
class TFilter : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    QPushButton* B_OK;
    QPushButton* B_Cancela;
};
