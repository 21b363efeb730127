// Serial ports on socat pseudo-terminal pairs: names resolved through the station's port
// file, packets cut by start and stop strings, settings stored and read back, a busy port.
#include "platform/io/SerialPacket.h"
#include "platform/io/SerialPort.h"
#include "platform/io/SerialPortNames.h"
#include "support/SerialPair.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Feeds raw byte chunks to a SerialPacket and real pseudo-terminal traffic to a SerialPort, then
// checks which packets, errors and settings come out. The table test needs no device: this helper
// pushes the chunks in order through receive() and gathers what the packet signal carries. The
// fixture tests need the pair opened and the port file written before any port name is looked up,
// since COM7 exists only through that file. In the end-to-end test bytes go from the pair to the
// open port, on to the attached packet and out as text.
QStringList pacotes(const QByteArray& inicio, const QByteArray& fim, const QList<QByteArray>& pedacos) {
    SerialPacket pacote(QStringLiteral("ComDataPacket"));
    pacote.startString = inicio;
    pacote.stopString = fim;
    QStringList recebidos;
    QObject::connect(&pacote, &SerialPacket::packet, [&](const QString& texto) { recebidos << texto; });
    for (const QByteArray& pedaco : pedacos) pacote.receive(pedaco);
    return recebidos;
}

TEST(SerialPacket, CutsByStartAndStopStrings) {
    struct Caso {
        QByteArray inicio, fim;
        QList<QByteArray> pedacos;
        QStringList esperado;
    };
    // In the first row "lixo" comes before the start and is dropped, ABC is complete, and DE waits
    // for the F\x03 of the next arrival; "resto" has no start and yields nothing. In the second
    // the stop string itself is spread over three arrivals, the last of which also brings a whole
    // packet.
    const Caso casos[] = {
        {"\x02", "\x03", {"lixo\x02" "ABC\x03\x02" "DE", "F\x03" "resto"}, {"ABC", "DEF"}},
        {"<", ">\r\n", {"<98", "2000123>", "\r", "\n<1>\r\n"}, {"982000123", "1"}},
        {"", "\r", {"001\r002", "\r"}, {"001", "002"}},  // no start: a packet begins at once
        {"ST", "", {"xxST12", "34", "ST56"}, {"12", "56"}},  // no stop: the bytes at hand after a start
        {"", "", {"A1", "B2"}, {"A1", "B2"}},
        {"##", "\n", {"x#", "#7\n"}, {"7"}},  // a start string split across two arrivals
    };
    for (const Caso& c : casos) EXPECT_EQ(pacotes(c.inicio, c.fim, c.pedacos), c.esperado) << c.inicio.toStdString();
}

class SerialPortTest : public ::testing::Test {
protected:
    // The pair is a member, so its device name is already known here. A failed ASSERT in SetUp
    // keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
        ASSERT_TRUE(portas.open(QIODevice::WriteOnly));
        portas.write("[Portas]\nCOM7=" + QFile::encodeName(par.device()) + "\n");
        portas.close();
        qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));
    }
    // The variable belongs to the whole process, so left set it would point later tests at a
    // deleted folder.
    void TearDown() override { qunsetenv("ZORVE_PORTAS_SERIAIS"); }

    QTemporaryDir pasta;
    SerialPair par;
};

TEST_F(SerialPortTest, ANameFromThePortFileReadsPackets) {
    // A listed name gives its device; a name the file lacks, such as /dev/ttyS9, comes back
    // unchanged.
    EXPECT_EQ(serialDevice(QStringLiteral("COM7")), par.device());
    EXPECT_EQ(serialDevice(QStringLiteral("/dev/ttyS9")), QStringLiteral("/dev/ttyS9"));

    SerialPort porta(QStringLiteral("ComPort"));
    porta.portName = QStringLiteral("COM7");
    SerialPacket pacote(QStringLiteral("ComDataPacket"));
    pacote.setPort(&porta);
    pacote.startString = "\x02";
    pacote.stopString = "\x03";
    // The spy is attached before the port opens, so no packet can arrive unseen.
    QSignalSpy lidos(&pacote, &SerialPacket::packet);
    porta.open();
    // The literal is split because a hex escape takes in all the hex digits that follow it, here
    // the digits of the number.
    par.send("\x02" "982000123456789\x03");
    // wait() runs the event loop for up to three seconds. It must be an ASSERT, as takeFirst() on
    // an empty list is invalid.
    ASSERT_TRUE(lidos.wait(3000));
    EXPECT_EQ(lidos.takeFirst().at(0).toString(), QStringLiteral("982000123456789"));
    porta.close();
    EXPECT_FALSE(porta.isOpen());
}

TEST_F(SerialPortTest, APortAlreadyOpenIsBusy) {
    EXPECT_TRUE(SerialPort::available(QStringLiteral("COM7")));
    SerialPort dona(QStringLiteral("ComPort"));
    dona.portName = QStringLiteral("COM7");
    dona.open();
    // The answer changes from true to false only because dona holds the device, and dona stays
    // open to the end of the test.
    EXPECT_FALSE(SerialPort::available(QStringLiteral("COM7")));
    SerialPort outra(QStringLiteral("ComPortRFID"));
    outra.portName = QStringLiteral("COM7");
    EXPECT_THROW(outra.open(), std::runtime_error);
    EXPECT_FALSE(SerialPort::available(QStringLiteral("COM99")));  // no such device
}

TEST_F(SerialPortTest, SettingsGoToTheObjectsSectionAndComeBack) {
    const QString ini = pasta.filePath(QStringLiteral("PORT.INI"));
    // The name given to the constructor picks the section, so a second object called ComPortRFID
    // finds these values and one called ComPort does not.
    SerialPort gravada(QStringLiteral("ComPortRFID"));
    gravada.portName = QStringLiteral("COM3");
    gravada.baudRate = 250000;  // outside the standard list
    gravada.dataBits = 7;
    gravada.stopBits = SerialPort::StopBits::OneAndHalf;
    gravada.parity = SerialPort::Parity::Mark;
    gravada.flowControl = SerialPort::FlowControl::Software;
    ASSERT_TRUE(gravada.storeSettings(ini));

    SerialPort lida(QStringLiteral("ComPortRFID"));
    lida.loadSettings(ini);
    EXPECT_EQ(lida.portName, QStringLiteral("COM3"));
    EXPECT_EQ(lida.baudRate, 250000);
    EXPECT_EQ(lida.dataBits, 7);
    EXPECT_EQ(lida.stopBits, SerialPort::StopBits::OneAndHalf);
    EXPECT_EQ(lida.parity, SerialPort::Parity::Mark);
    EXPECT_EQ(lida.flowControl, SerialPort::FlowControl::Software);

    // Another section, or a file without it: the settings stay as they were.
    SerialPort outra(QStringLiteral("ComPort"));
    outra.loadSettings(ini);
    outra.loadSettings(pasta.filePath(QStringLiteral("nao-existe.ini")));
    // COM1, 9600 and one stop bit are what a new port starts with, so neither load changed them.
    EXPECT_EQ(outra.portName, QStringLiteral("COM1"));
    EXPECT_EQ(outra.baudRate, 9600);
    EXPECT_EQ(outra.stopBits, SerialPort::StopBits::One);
}

}  // namespace
