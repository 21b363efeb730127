/*
 * Builds the port dialog of a single label printer and the pieces it shares with other port
 * dialogs: the list of port names, the combo box, the panel and the reset on show. A caller
 * creates the dialog, selects the current port with SelecionaPorta, runs it and reads the combo's
 * text after OK; nothing is stored here.
 */
#include "traceability/U_Impressora.h"

#include "platform/widgets/Guard.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QStringList PortasEtiqueta() {
    return {QStringLiteral("PRN"),  QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
            QStringLiteral("LPT3"), QStringLiteral("COM1"),  QStringLiteral("COM2"), QStringLiteral("COM3")};
}

QComboBox* CriaListaPortas(const QString& objectName, QWidget* parent) {
    auto* lista = new QComboBox(parent);
    lista->setObjectName(objectName);
    lista->addItems(PortasEtiqueta());
    // Adding items to an empty combo box selects the first one; without this line PRN would look
    // like the current port. The caller selects the real one through SelecionaPorta.
    lista->setCurrentIndex(-1);
    QFont fonte = lista->font();
    fonte.setPixelSize(27);
    lista->setFont(fonte);
    return lista;
}

// findText gives -1 for a name not in the list, which clears the selection. Case counts: "lpt1"
// does not find LPT1.
void SelecionaPorta(QComboBox* lista, const QString& porta) { lista->setCurrentIndex(lista->findText(porta, Qt::MatchExactly | Qt::MatchCaseSensitive)); }

QFrame* CriaPainelPortas(QWidget* parent) {
    auto* painel = new QFrame(parent);
    painel->setObjectName(QStringLiteral("pnl"));
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Sunken);
    // A child widget paints its Window colour only with auto-fill on, so the palette change below
    // would not show without it.
    painel->setAutoFillBackground(true);
    QPalette menu = painel->palette();
    menu.setColor(QPalette::Window, menu.color(QPalette::Button));
    painel->setPalette(menu);
    // The layout is installed on the parent, which must not have one already.
    auto* margem = new QVBoxLayout(parent);
    margem->setContentsMargins(4, 4, 4, 4);
    margem->addWidget(painel);
    return painel;
}

void PreparaDialogoPortas(QDialog& dialogo, QComboBox* primeira) {
    // 0 is QDialog::Rejected, so a dialog shown again does not keep an earlier OK.
    dialogo.setResult(0);
    primeira->setFocus();
}

namespace {

QLabel* rotuloNegrito(const QString& objectName, const QString& texto, QWidget* parent) {
    auto* rotulo = new QLabel(texto, parent);
    rotulo->setObjectName(objectName);
    QFont fonte = rotulo->font();
    fonte.setPixelSize(24);
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

}  // namespace

TF_Impressora::TF_Impressora(QWidget* parent) : TCF_Single_Form7(parent) {
    setObjectName(QStringLiteral("F_Impressora"));
    setWindowTitle(tr("Configurações de Impressão"));
    pnl = CriaPainelPortas(ClientArea);
    lblTopoBrinco = rotuloNegrito(QStringLiteral("lblTopoBrinco"), tr("Porta"), pnl);
    cbPortaImpressao = CriaListaPortas(QStringLiteral("cbPortaImpressao"), pnl);
    btnOk = new QPushButton(tr("&OK"), pnl);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    auto* linha = new QHBoxLayout(pnl);
    linha->addWidget(lblTopoBrinco);
    linha->addWidget(cbPortaImpressao, 1);
    linha->addWidget(btnOk);
    connect(btnOk, &QPushButton::clicked, this, guard([this] { accept(); }));
}

void TF_Impressora::showEvent(QShowEvent* event) {
    TCF_Single_Form7::showEvent(event);
    PreparaDialogoPortas(*this, cbPortaImpressao);
}
