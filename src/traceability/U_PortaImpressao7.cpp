/*
 * Keeps the name of the printer port in a one-line text file and offers a dialog to change it.
 * Showing the dialog loads the stored name into an editable list; OK writes the list's text back
 * and closes. Input and output failures are thrown as exceptions, and the dialog's handlers run
 * inside guard().
 */
#include "traceability/U_PortaImpressao7.h"

#include "platform/io/CodePage1252.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Takes the reason from the file object, so it must be called while that object still holds the
// error.
[[noreturn]] void erroEntradaSaida(const QFile& arquivo) {
    throw std::runtime_error(QCoreApplication::translate("U_PortaImpressao7", "Erro de entrada/saída em %1: %2")
                                 .arg(arquivo.fileName(), arquivo.errorString())
                                 .toStdString());
}

}  // namespace

// Resolved at each call, so reader and writer meet in the same file only while the working
// directory stays the same.
QString ArquivoPortaImpressao() { return QDir::current().filePath(QStringLiteral("PORT.INI")); }

std::optional<QString> LePortaImpressao() {
    QFile arquivo(ArquivoPortaImpressao());
    if (!arquivo.exists()) return std::nullopt;
    if (!arquivo.open(QIODevice::ReadOnly)) erroEntradaSaida(arquivo);
    QByteArray linha = arquivo.readLine();
    while (linha.endsWith('\n') || linha.endsWith('\r')) linha.chop(1);
    // The tag \"[PORTA]\" has seven characters: \"[PORTA] LPT1\" leaves \" LPT1\", and trimming
    // gives \"LPT1\". A shorter line gives an empty name, which is not the same as no file.
    return fromCodePage1252(linha).mid(7).trimmed();
}

void GravaPortaImpressao(const QString& porta) {
    QFile arquivo(ArquivoPortaImpressao());
    if (arquivo.exists() && !arquivo.remove()) erroEntradaSaida(arquivo);
    if (!arquivo.open(QIODevice::WriteOnly)) erroEntradaSaida(arquivo);
    const QByteArray linha = toCodePage1252(QStringLiteral("[PORTA] ") + porta);
    // write() may only fill a buffer, so success needs both the full byte count and a flush.
    const bool gravou = arquivo.write(linha) == linha.size() && arquivo.flush();
    arquivo.close();
    if (!gravou) erroEntradaSaida(arquivo);
}

TF_PortaImpressao7::TF_PortaImpressao7(QWidget* parent) : TCF_Single_Form7(parent) {
    setObjectName(QStringLiteral("F_PortaImpressao7"));
    setWindowTitle(tr("Porta Impressão"));
    ToolButton1 = new QFrame(ToolBar1);
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    ToolButton1->setFrameShape(QFrame::VLine);
    ToolButton1->setFrameShadow(QFrame::Sunken);
    auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
    barra->insertWidget(barra->count() - 1, ToolButton1);
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_OK->setFont(B_Sair->font());
    B_OK->setPalette(B_Sair->palette());

    GroupBox1 = new QGroupBox(tr("Porta"), ClientArea);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                         QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3"), QStringLiteral("COM4")});
    // Filling an empty combo box selects its first item; without this PRN would look chosen when
    // no port is stored.
    ComboBox1->setCurrentIndex(-1);
    (new QVBoxLayout(GroupBox1))->addWidget(ComboBox1);
    auto* area = new QVBoxLayout(ClientArea);
    area->addWidget(GroupBox1);
    area->addStretch();

    connect(B_OK, &QPushButton::clicked, this, guard([this] { B_OKClick(); }));
}

void TF_PortaImpressao7::showEvent(QShowEvent* event) {
    TCF_Single_Form7::showEvent(event);
    // Guarded like the click, because reading the file can throw.
    guard([this] { FormShow(); })();
}

void TF_PortaImpressao7::FormShow() {
    // With no file the box keeps its present text.
    if (const auto porta = LePortaImpressao()) ComboBox1->setEditText(*porta);
}

void TF_PortaImpressao7::B_OKClick() {
    if (ComboBox1->currentText().isEmpty()) {
        Dialogs::error(tr("A porta de impressão não foi selecionada!"));
        return;
    }
    // If this throws, close() is not reached and the dialog stays open with the text.
    GravaPortaImpressao(ComboBox1->currentText());
    close();
}
