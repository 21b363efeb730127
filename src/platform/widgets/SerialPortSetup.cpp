/*
 * Edits the line settings of a caller's SerialPort through a modal dialog. The constructor copies
 * the port's current values into combo boxes, and nothing goes back until OK runs Aplica(), which
 * writes through port_. That member is a reference, so the port has to outlive the dialog.
 * Configura() wraps the sequence: build, run, and report whether OK closed it.
 */
#include "platform/widgets/SerialPortSetup.h"

#include "platform/io/IniFile.h"
#include "platform/io/SerialPort.h"
#include "platform/io/SerialPortNames.h"
#include "platform/widgets/Guard.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The first item, if there is one, starts out selected. With editavel false, a later
// setCurrentText() moves the selection only when its text equals an item.
QComboBox* lista(QWidget* pai, const char* nome, const QStringList& itens, bool editavel = false) {
    auto* combo = new QComboBox(pai);
    combo->setObjectName(QString::fromLatin1(nome));
    combo->addItems(itens);
    combo->setEditable(editavel);
    return combo;
}

// The station's port names from the port file.
QStringList nomesDePorta() {
    IniFile arquivo;
    arquivo.load(serialPortSettingsFile());
    QStringList nomes;
    // Each section called Portas, in any letter case, adds its keys; the device values are left
    // out. Without such a section the list is empty and the name has to be typed.
    for (const IniFile::Section& secao : arquivo.sections())
        if (secao.name.compare(QStringLiteral("Portas"), Qt::CaseInsensitive) == 0)
            for (const auto& [nome, dispositivo] : secao.values) nomes << nome;
    return nomes;
}

}  // namespace

SerialPortSetup::SerialPortSetup(SerialPort& port, QWidget* parent) : QDialog(parent), port_(port) {
    setObjectName(QStringLiteral("SerialPortSetup"));
    setWindowTitle(tr("Configuração da porta serial"));

    Porta = lista(this, "Porta", nomesDePorta(), true);
    Porta->setCurrentText(port.portName);
    Velocidade = lista(this, "Velocidade",
                       {QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"), QStringLiteral("9600"),
                        QStringLiteral("14400"), QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600"),
                        QStringLiteral("115200")},
                       true);
    Velocidade->setCurrentText(QString::number(port.baudRate));
    BitsDados = lista(this, "BitsDados", {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    BitsDados->setCurrentText(QString::number(port.dataBits));
    BitsParada = lista(this, "BitsParada", {QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2")});
    // The index is the enum's number, here and for parity and flow control, and Aplica() casts it
    // back. The order of these lists must therefore follow the enums: "1,5" at index 1 stands for
    // StopBits value 1.
    BitsParada->setCurrentIndex(int(port.stopBits));
    Paridade = lista(this, "Paridade", {tr("Nenhuma"), tr("Par"), tr("Ímpar"), tr("Marca"), tr("Espaço")});
    Paridade->setCurrentIndex(int(port.parity));
    ControleFluxo = lista(this, "ControleFluxo", {tr("Nenhum"), tr("Hardware"), tr("Software (XON/XOFF)")});
    ControleFluxo->setCurrentIndex(int(port.flowControl));

    auto* campos = new QFormLayout;
    campos->addRow(tr("Porta:"), Porta);
    campos->addRow(tr("Velocidade:"), Velocidade);
    campos->addRow(tr("Bits de dados:"), BitsDados);
    campos->addRow(tr("Bits de parada:"), BitsParada);
    campos->addRow(tr("Paridade:"), Paridade);
    campos->addRow(tr("Controle de fluxo:"), ControleFluxo);

    B_OK = new QPushButton(tr("&OK"), this);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setDefault(true);
    B_Cancela = new QPushButton(tr("&Cancela"), this);
    B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
    // Aplica() runs before accept(), so the port already holds the new values when exec() returns
    // Accepted.
    connect(B_OK, &QPushButton::clicked, this, guard([this] {
                Aplica();
                accept();
            }));
    connect(B_Cancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(B_OK);
    botoes->addWidget(B_Cancela);

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(campos);
    coluna->addLayout(botoes);
}

// A rate that is not a number leaves the port's rate.
void SerialPortSetup::Aplica() {
    port_.portName = Porta->currentText().trimmed();
    bool numero = false;
    // A number too large for an int also clears numero, and 0 or a negative rate fails the second
    // test, so "0" keeps a port at 9600 on 9600.
    const qint32 taxa = Velocidade->currentText().trimmed().toInt(&numero);
    if (numero && taxa > 0) port_.baudRate = taxa;
    port_.dataBits = BitsDados->currentText().toInt();
    port_.stopBits = static_cast<SerialPort::StopBits>(BitsParada->currentIndex());
    port_.parity = static_cast<SerialPort::Parity>(Paridade->currentIndex());
    port_.flowControl = static_cast<SerialPort::FlowControl>(ControleFluxo->currentIndex());
}

bool SerialPortSetup::Configura(SerialPort& port, QWidget* parent) {
    SerialPortSetup dialogo(port, parent);
    return dialogo.exec() == QDialog::Accepted;
}
