#include "framework/U_AutenticaSenha.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TF_AutenticaSenha::TF_AutenticaSenha(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_AutenticaSenha"));
    setWindowTitle(tr("Autenticação da Senha de Email"));

    B_Confirma = addToolButton(QStringLiteral("B_Confirma"), tr("&Confirmar"), tr("Confirmar a Senha"));
    B_Sair->setText(tr("C&ancelar"));
    B_Sair->setToolTip(tr("Fechar a tela cancelando o processo"));
    // "C&ancelar" stands to the right of "&Confirmar".
    auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
    barra->removeWidget(B_Sair);
    barra->insertWidget(barra->indexOf(B_Confirma) + 1, B_Sair);

    lblEmail = new QLabel(tr("Email"), ClientArea);
    lblEmail->setObjectName(QStringLiteral("lblEmail"));
    edtEmail = new QLineEdit(ClientArea);
    edtEmail->setObjectName(QStringLiteral("edtEmail"));
    edtEmail->setEnabled(false);
    Label2 = new QLabel(tr("Senha"), ClientArea);
    Label2->setObjectName(QStringLiteral("Label2"));
    edtSenha = new QLineEdit(ClientArea);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    cbGravaSenha = new QCheckBox(tr("Lembrar Senha"), ClientArea);
    cbGravaSenha->setObjectName(QStringLiteral("cbGravaSenha"));

    auto* grade = new QGridLayout(ClientArea);
    grade->addWidget(lblEmail, 0, 0);
    grade->addWidget(edtEmail, 0, 1);
    grade->addWidget(Label2, 1, 0);
    grade->addWidget(edtSenha, 1, 1);
    grade->addWidget(cbGravaSenha, 2, 1);

    connect(B_Confirma, &QPushButton::clicked, this, guard([this] { B_ConfirmaClick(); }));
    connect(B_Sair, &QPushButton::clicked, this, guard([this] { B_SairClick(); }));
}

void TF_AutenticaSenha::B_ConfirmaClick() {
    if (edtSenha->text().trimmed().isEmpty()) {
        Dialogs::information(tr("Informe a senha e confirme!"));
        edtSenha->setFocus();
        return;
    }
    Autenticou = true;
    accept();
}

void TF_AutenticaSenha::B_SairClick() {
    Autenticou = false;
    close();
}
