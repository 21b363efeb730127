#pragma once
#include <QObject>
#include <QSerialPort>
#include <QString>

// A serial port addressed by its station name ("COM1", resolved by serialDevice) with its
// line settings, which it keeps while closed and applies when it opens. Its settings are
// stored in and loaded from an ini file, in a section named after the object; a key the
// section lacks leaves the setting as it is. Received bytes come out as dataReceived.
class SerialPort : public QObject {
    Q_OBJECT
public:
    enum class StopBits { One, OneAndHalf, Two };
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class FlowControl { None, Hardware, Software };

    explicit SerialPort(const QString& objectName, QObject* parent = nullptr);
    ~SerialPort() override;

    QString portName = QStringLiteral("COM1");
    qint32 baudRate = 9600;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
    Parity parity = Parity::None;
    FlowControl flowControl = FlowControl::None;

    // Throws std::runtime_error with the system's reason when the port cannot be opened or
    // refuses a setting; a port another program holds is refused as busy. One and a half stop
    // bits are refused: a POSIX line cannot take them.
    void open();
    void close();
    bool isOpen() const { return port_.isOpen(); }
    void clearBuffers();

    // "Port", "BaudRate" (or "CustomBaudRate" for a rate outside the standard list),
    // "StopBits", "DataBits", "Parity", "FlowControl". Never throws; false when the file
    // cannot be written.
    bool storeSettings(const QString& iniFile) const;
    void loadSettings(const QString& iniFile);

    // Whether the device of `portName` can be opened for reading and writing now.
    static bool available(const QString& portName);

signals:
    void dataReceived(const QByteArray& data);

private:
    QSerialPort port_;
};
