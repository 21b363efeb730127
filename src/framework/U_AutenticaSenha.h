#pragma once
#include "framework/C_Form5.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// Asks for the sender's mail password before an e-mail goes out. The caller puts the
// address in edtEmail, shows the dialog modally and reads Autenticou, edtSenha and
// cbGravaSenha; the dialog checks only that a password was typed.
class TF_AutenticaSenha : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_AutenticaSenha(QWidget* parent = nullptr);

    bool Autenticou = false;

    QLabel* lblEmail;
    QLineEdit* edtEmail;  // disabled, filled by the caller
    QLabel* Label2;
    QLineEdit* edtSenha;  // masked
    QCheckBox* cbGravaSenha;
    QPushButton* B_Confirma;

private:
    void B_ConfirmaClick();
    void B_SairClick();
};
