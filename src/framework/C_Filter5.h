#pragma once
#include "framework/C_Global_Form5.h"

class QPushButton;

// The base of the small windows that ask a few values before an action: "&OK" and
// "&Cancela" on the tool bar; descendants put their own controls in ClientArea and read
// them after exec() returns. Enter moves to the next control, from memos too (a data grid
// moves to its next column itself).
class TFilter5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QPushButton* B_OK;
    QPushButton* B_Cancela;

private:
    void LimpaControleAtivo();
    void B_OKClick();
    void B_CancelaClick();
};
