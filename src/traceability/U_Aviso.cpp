/*
 * Builds a dialog of one framed, centred text over three buttons and reports which button ended
 * it. Showing it runs FormShow, which starts the optional sound and then lets pending events paint
 * the window; pressing a button runs Responde, which stores the answer and closes the dialog with
 * the same value. MostraAviso runs that whole cycle for a notice with a single button, setting
 * text, font and sound flag before exec because FormShow reads the flag while the dialog is being
 * shown.
 */
#include "traceability/U_Aviso.h"

#include "platform/widgets/Guard.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setFixedSize(138, 28);
    QFont fonte(QStringLiteral("Times New Roman"));
    fonte.setPixelSize(19);
    b->setFont(fonte);
    return b;
}

}  // namespace

TF_Aviso::TF_Aviso(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Aviso"));
    setWindowTitle(QStringLiteral(" "));
    resize(605, 222);

    pnlAviso = new QFrame(this);
    pnlAviso->setObjectName(QStringLiteral("pnlAviso"));
    pnlAviso->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlAviso->setLineWidth(4);
    QFont fonte(QStringLiteral("Microsoft Sans Serif"));
    fonte.setPixelSize(27);
    fonte.setBold(true);
    pnlAviso->setFont(fonte);
    // The label is a child of this frame and inherits its palette and font, so setting WindowText
    // here is what turns the text red.
    QPalette vermelho = pnlAviso->palette();
    vermelho.setColor(QPalette::WindowText, QColor(191, 0, 0));
    pnlAviso->setPalette(vermelho);

    lblAviso = new QLabel(tr("Aviso"), pnlAviso);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setAlignment(Qt::AlignCenter);
    lblAviso->setWordWrap(true);
    auto* painel = new QVBoxLayout(pnlAviso);
    painel->addWidget(lblAviso);

    btnSim = botao(this, "btnSim", tr("&Sim"));
    btnOk = botao(this, "btnOk", tr("OK"));
    btnNao = botao(this, "btnNao", tr("&Não"));
    // The values of Yes and No differ from QDialog's 0 and 1, so the result of exec tells the
    // three buttons apart and also tells them from a dismissed dialog.
    connect(btnSim, &QPushButton::clicked, this, guard([this] { Responde(QMessageBox::Yes); }));
    connect(btnOk, &QPushButton::clicked, this, guard([this] { Responde(QDialog::Accepted); }));
    connect(btnNao, &QPushButton::clicked, this, guard([this] { Responde(QMessageBox::No); }));

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnSim);
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addStretch();
    botoes->addWidget(btnNao);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(pnlAviso, 1);
    coluna->addLayout(botoes);
}

QString TF_Aviso::ArquivoSomErro() { return qEnvironmentVariable("ZORVE_SOM_ERRO"); }

void TF_Aviso::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TF_Aviso::FormShow() {
    if (DisparaSomErro) TocaSomErro();
    QApplication::processEvents();  // painted at once
}

// Never fails: without the file, or without a player, the system beeps.
void TF_Aviso::TocaSomErro() {
    const QString arquivo = ArquivoSomErro();
    // Tested left to right, so the player is started only for a file that exists. startDetached
    // does not wait for the playback, so the notice is not held up by the sound.
    if (arquivo.isEmpty() || !QFile::exists(arquivo) ||
        !QProcess::startDetached(QStringLiteral("aplay"), {QStringLiteral("-q"), arquivo}))
        QApplication::beep();
}

void TF_Aviso::Responde(int botao) {
    // Stored before done ends exec, so the caller finds it filled. Closing with Esc does not pass
    // here and leaves the initial 0.
    resposta = botao;
    done(botao);
}

void MostraAviso(const QString& texto, int tamanhoFonte, bool disparaSomErro) {
    auto aviso = std::make_unique<TF_Aviso>();
    // Starting from the label's own font keeps the bold face inherited from the panel;
    // setPointSize then replaces its 27 pixel size.
    QFont fonte = aviso->lblAviso->font();
    fonte.setPointSize(tamanhoFonte);
    aviso->lblAviso->setFont(fonte);
    aviso->lblAviso->setText(texto.trimmed());
    aviso->DisparaSomErro = disparaSomErro;
    // Hidden explicitly before exec, so showing the dialog does not bring these two back.
    aviso->btnSim->hide();
    aviso->btnNao->hide();
    aviso->btnOk->show();
    aviso->exec();
}
