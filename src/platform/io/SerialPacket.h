#pragma once
#include <QByteArray>
#include <QObject>

class SerialPort;

// Cuts a port's incoming bytes into packets: a packet begins after the start string and
// ends before the stop string (bytes before a start string are dropped). Without a stop
// string a packet ends with the bytes at hand; without a start string it begins at once.
class SerialPacket : public QObject {
    Q_OBJECT
public:
    explicit SerialPacket(const QString& objectName, QObject* parent = nullptr);

    // Detaches from the port before; nullptr detaches only.
    void setPort(SerialPort* port);
    SerialPort* port() const { return port_; }
    QByteArray startString;
    QByteArray stopString;

    // What the port received (also for feeding it directly).
    void receive(const QByteArray& data);

signals:
    void packet(const QString& text);

private:
    SerialPort* port_ = nullptr;
    QMetaObject::Connection connection_;
    QByteArray buffer_;
    bool started_ = false;
};
