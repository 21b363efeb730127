/*
 * Two dialogs that collect a free-text justification: montaMemo lays out the text box and button
 * bar for both, and the constructors wire the buttons to QDialog's accept and reject. Neither
 * checks the text, so an empty memo closes the dialog just as a filled one does.
 */
#include "purchase/U_JustificativaOrdemCompra.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A memo filling the window over a bar of buttons.
QPlainTextEdit* montaMemo(QDialog* dialogo, const QList<QPushButton*>& botoes) {
    auto* memo = new QPlainTextEdit(dialogo);
    auto* barra = new QHBoxLayout;
    for (QPushButton* b : botoes) barra->addWidget(b);
    barra->addStretch();
    auto* layout = new QVBoxLayout(dialogo);
    // The bar goes into the vertical layout first, so the buttons stand above the text and the
    // memo takes the space left below.
    layout->addLayout(barra);
    layout->addWidget(memo);
    dialogo->resize(480, 260);
    return memo;
}

}  // namespace

TF_JustificativaOrdemCompraGado::TF_JustificativaOrdemCompraGado(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_JustificativaOrdemCompraGado"));
    setWindowTitle(tr("Justificativa Ordem de Compra Gado"));
    B_Sair = new QPushButton(tr("&Gravar"), this);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    Memo = montaMemo(this, {B_Sair});
    Memo->setObjectName(QStringLiteral("Memo"));
    connect(B_Sair, &QPushButton::clicked, this, &QDialog::accept);
}

// Reads the memo at the moment of the call, so the dialog must still exist; closing it with accept
// does not clear the text.
QString TF_JustificativaOrdemCompraGado::Justificativa() const { return Memo->toPlainText(); }

TF_OrdemCompraJustificativaPreco::TF_OrdemCompraJustificativaPreco(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_OrdemCompraJustificativaPreco"));
    setWindowTitle(tr("Justifique Negociação Acima da Tabela de Preços"));
    B_Sair = new QPushButton(tr("&Confirmar"), this);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    bCancelar = new QPushButton(tr("C&ancelar"), this);
    bCancelar->setObjectName(QStringLiteral("bCancelar"));
    bCancelar->setToolTip(tr("Fechar a tela"));
    MemoJustificativa = montaMemo(this, {B_Sair, bCancelar});
    MemoJustificativa->setObjectName(QStringLiteral("MemoJustificativa"));
    // The exec result tells the two buttons apart, while the typed text stays in the memo after
    // either one.
    connect(B_Sair, &QPushButton::clicked, this, &QDialog::accept);
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
}
