/*
 * Wraps a QSerialPort whose line settings are fields that open() applies to the device, and keeps
 * those settings in an ini file. Incoming bytes are passed on through dataReceived as they arrive.
 * The settings live in a group named after the object, so the object name must be the same when
 * storing and loading, and several ports can share one file. Loading only changes the fields; the
 * line takes them at the next open().
 */
#include "platform/io/SerialPort.h"

#include "platform/io/SerialPortNames.h"

#include <QSettings>

#include <algorithm>
#include <iterator>

#include <stdexcept>

namespace {

// Rates stored as plain numbers; any other is stored as "Custom" with its value in a key of its
// own.
const qint32 kStandardRates[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000};

// The settings' text forms, in the order of their enumerations.
const char* const kStopBits[] = {"1", "1.5", "2"};
const char* const kParity[] = {"None", "Even", "Odd", "Mark", "Space"};
const char* const kFlowControl[] = {"None", "Hardware", "Software"};

// Sets `value` to the enumerator whose position matches the text, so the table order must follow
// the enumeration. A missing key reads as an empty text, which matches nothing, and an unknown
// text does the same: `value` then keeps what it had.
template <class E, size_t N>
void readChoice(const QSettings& ini, const QString& key, const char* const (&texts)[N], E& value) {
    const QString text = ini.value(key).toString();
    for (size_t i = 0; i < N; ++i)
        if (text.compare(QLatin1String(texts[i]), Qt::CaseInsensitive) == 0) value = static_cast<E>(i);
}

QSerialPort::StopBits qtStopBits(SerialPort::StopBits s) {
    switch (s) {
    case SerialPort::StopBits::One: return QSerialPort::OneStop;
    case SerialPort::StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case SerialPort::StopBits::Two: return QSerialPort::TwoStop;
    }
    // Reached only by a value outside the enumeration, such as one made by a cast.
    return QSerialPort::OneStop;
}

QSerialPort::Parity qtParity(SerialPort::Parity p) {
    switch (p) {
    case SerialPort::Parity::None: return QSerialPort::NoParity;
    case SerialPort::Parity::Even: return QSerialPort::EvenParity;
    case SerialPort::Parity::Odd: return QSerialPort::OddParity;
    case SerialPort::Parity::Mark: return QSerialPort::MarkParity;
    case SerialPort::Parity::Space: return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl qtFlowControl(SerialPort::FlowControl f) {
    switch (f) {
    case SerialPort::FlowControl::None: return QSerialPort::NoFlowControl;
    case SerialPort::FlowControl::Hardware: return QSerialPort::HardwareControl;
    case SerialPort::FlowControl::Software: return QSerialPort::SoftwareControl;
    }
    return QSerialPort::NoFlowControl;
}

}  // namespace

SerialPort::SerialPort(const QString& objectName, QObject* parent) : QObject(parent) {
    setObjectName(objectName);
    // readAll() empties the receive buffer, so each signal carries only bytes not delivered
    // before, in pieces of whatever size had arrived.
    connect(&port_, &QSerialPort::readyRead, this, [this] { emit dataReceived(port_.readAll()); });
}

SerialPort::~SerialPort() { close(); }

void SerialPort::open() {
    // Lets open() be called on an open port to apply changed settings.
    close();
    port_.setPortName(serialDevice(portName));
    // The reason is read before closing, because closing can replace the error text. The message
    // carries the name the user knows, not the device it stands for.
    const auto refuse = [this] {
        const QString reason = port_.errorString();
        port_.close();
        throw std::runtime_error(QStringLiteral("%1: %2").arg(portName, reason).toStdString());
    };
    if (!port_.open(QIODevice::ReadWrite)) refuse();
    // A POSIX line has one or two stop bits: one and a half cannot be set on it.
    if (stopBits == StopBits::OneAndHalf) {
        port_.close();
        throw std::runtime_error(QStringLiteral("%1: one and a half stop bits are not supported").arg(portName).toStdString());
    }
    // The chain stops at the first setting refused, so the error text belongs to that one. The
    // port is already open here, so refuse() must close it again. The data bits are cast directly
    // because Qt's enumerators have the values 5 to 8.
    if (!port_.setBaudRate(baudRate) || !port_.setDataBits(static_cast<QSerialPort::DataBits>(dataBits)) ||
        !port_.setStopBits(qtStopBits(stopBits)) || !port_.setParity(qtParity(parity)) ||
        !port_.setFlowControl(qtFlowControl(flowControl)))
        refuse();
}

void SerialPort::close() {
    // Closing a QSerialPort that is not open is an error in Qt, hence the check.
    if (port_.isOpen()) port_.close();
}

void SerialPort::clearBuffers() {
    if (port_.isOpen()) port_.clear();
}

bool SerialPort::storeSettings(const QString& iniFile) const {
    QSettings ini(iniFile, QSettings::IniFormat);
    ini.beginGroup(objectName());
    ini.setValue(QStringLiteral("Port"), portName);
    // A rate of 9600 is written as BaudRate=9600; 250000 is not in the table and becomes
    // BaudRate=Custom with CustomBaudRate=250000.
    const bool standard = std::find(std::begin(kStandardRates), std::end(kStandardRates), baudRate) != std::end(kStandardRates);
    ini.setValue(QStringLiteral("BaudRate"), standard ? QString::number(baudRate) : QStringLiteral("Custom"));
    if (standard)
        ini.remove(QStringLiteral("CustomBaudRate"));
    else
        ini.setValue(QStringLiteral("CustomBaudRate"), baudRate);
    // The enumerator is the index into the text table, the reverse of readChoice().
    ini.setValue(QStringLiteral("StopBits"), QLatin1String(kStopBits[int(stopBits)]));
    ini.setValue(QStringLiteral("DataBits"), dataBits);
    ini.setValue(QStringLiteral("Parity"), QLatin1String(kParity[int(parity)]));
    ini.setValue(QStringLiteral("FlowControl"), QLatin1String(kFlowControl[int(flowControl)]));
    ini.endGroup();
    // Writes the file now, so that the status returned covers the writing too.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

void SerialPort::loadSettings(const QString& iniFile) {
    const QSettings ini(iniFile, QSettings::IniFormat);
    const QString section = objectName() + u'/';
    // Keys absent from the file leave their fields alone, so a missing file changes nothing.
    const auto has = [&](const char* key) { return ini.contains(section + QLatin1String(key)); };
    if (has("Port")) portName = ini.value(section + QStringLiteral("Port")).toString();
    if (has("BaudRate")) {
        bool number = false;
        // "Custom" fails to convert, which leads to CustomBaudRate. A number is taken even if it
        // is not a standard rate.
        const qint32 rate = ini.value(section + QStringLiteral("BaudRate")).toInt(&number);
        if (number) baudRate = rate;
        else if (has("CustomBaudRate")) baudRate = ini.value(section + QStringLiteral("CustomBaudRate")).toInt();
    }
    if (has("DataBits")) {
        const int bits = ini.value(section + QStringLiteral("DataBits")).toInt();
        // Outside 5 to 8 the former value stays, as open() casts this number to Qt's enumeration.
        if (bits >= 5 && bits <= 8) dataBits = bits;
    }
    readChoice(ini, section + QStringLiteral("StopBits"), kStopBits, stopBits);
    readChoice(ini, section + QStringLiteral("Parity"), kParity, parity);
    readChoice(ini, section + QStringLiteral("FlowControl"), kFlowControl, flowControl);
}

// Finds out by really opening the device for a moment, so a port that exists but is in use
// elsewhere, or may not be accessed, also counts as unavailable.
bool SerialPort::available(const QString& portName) {
    QSerialPort probe(serialDevice(portName));
    if (!probe.open(QIODevice::ReadWrite)) return false;
    probe.close();
    return true;
}
