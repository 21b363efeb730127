#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Two pseudo-terminals joined by socat, as a serial device and the cable's other end: what
// one end writes the other reads. Gone when the object goes.
class SerialPair {
public:
    SerialPair();
    ~SerialPair();
    SerialPair(const SerialPair&) = delete;
    SerialPair& operator=(const SerialPair&) = delete;

    // The device the program under test opens, and the peer's end.
    QString device() const { return dir_.filePath(QStringLiteral("device")); }
    QString peer() const { return dir_.filePath(QStringLiteral("peer")); }
    // Writes bytes into the peer's end, so they arrive at the device.
    void send(const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QProcess socat_;
};
