// The serial port set-up: OK writes the operator's choices into the port, Cancel leaves it.
#include "platform/io/SerialPort.h"
#include "platform/widgets/SerialPortSetup.h"
#include "support/ModalDriver.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The port list comes from an INI file named by an environment variable, not from the machine, so
// the names the dialog offers are known: COM1 and COM4, the keys of the section.
TEST(SerialPortSetup, OKWritesTheChoicesCancelLeavesThePort) {
    QTemporaryDir pasta;
    QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
    ASSERT_TRUE(portas.open(QIODevice::WriteOnly));
    portas.write("[Portas]\nCOM1=/dev/ttyS0\nCOM4=/dev/ttyUSB0\n");
    // Closing flushes the text to the disk before the dialog is opened.
    portas.close();
    qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));

    SerialPort porta(QStringLiteral("ComPort"));
    QStringList nomes;
    ModalDriver escolhe([&](QWidget* janela) {
        // An unchecked cast: it holds because Configura opens a SerialPortSetup while this driver
        // waits.
        auto& d = static_cast<SerialPortSetup&>(*janela);
        for (int i = 0; i < d.Porta->count(); ++i) nomes << d.Porta->itemText(i);
        d.Porta->setCurrentText(QStringLiteral("COM4"));
        d.Velocidade->setCurrentText(QStringLiteral("250000"));  // typed: outside the list
        d.BitsDados->setCurrentText(QStringLiteral("7"));
        // Chosen by position, so the order of the lists counts: 2 has to be Two, and 1 has to be
        // Even and Hardware.
        d.BitsParada->setCurrentIndex(2);
        d.Paridade->setCurrentIndex(1);
        d.ControleFluxo->setCurrentIndex(1);
        d.B_OK->click();
    });
    EXPECT_TRUE(SerialPortSetup::Configura(porta));
    EXPECT_EQ(nomes, QStringList({QStringLiteral("COM1"), QStringLiteral("COM4")}));
    EXPECT_EQ(porta.portName, QStringLiteral("COM4"));
    EXPECT_EQ(porta.baudRate, 250000);
    EXPECT_EQ(porta.dataBits, 7);
    EXPECT_EQ(porta.stopBits, SerialPort::StopBits::Two);
    EXPECT_EQ(porta.parity, SerialPort::Parity::Even);
    EXPECT_EQ(porta.flowControl, SerialPort::FlowControl::Hardware);

    // The port still holds COM4 from the first run, so a choice written before Cancel would show
    // as COM1.
    ModalDriver cancela([](QWidget* janela) {
        auto& d = static_cast<SerialPortSetup&>(*janela);
        d.Porta->setCurrentText(QStringLiteral("COM1"));
        d.B_Cancela->click();
    });
    EXPECT_FALSE(SerialPortSetup::Configura(porta));
    EXPECT_EQ(porta.portName, QStringLiteral("COM4"));
    qunsetenv("ZORVE_PORTAS_SERIAIS");
}

}  // namespace
