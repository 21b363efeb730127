/*
 * Collects a port's bytes in a buffer and emits each packet found between the start and stop
 * strings. A packet may arrive split over several calls, so the buffer and started_ carry the
 * state from one call to the next.
 */
#include "platform/io/SerialPacket.h"

#include "platform/io/SerialPort.h"

SerialPacket::SerialPacket(const QString& objectName, QObject* parent) : QObject(parent) { setObjectName(objectName); }

void SerialPacket::setPort(SerialPort* port) {
    disconnect(connection_);
    port_ = port;
    // Bytes half received from the former port must not run into the new one's.
    buffer_.clear();
    started_ = false;
    if (port_) connection_ = connect(port_, &SerialPort::dataReceived, this, &SerialPacket::receive);
}

void SerialPacket::receive(const QByteArray& data) {
    buffer_ += data;
    for (;;) {
        if (!started_) {
            if (!startString.isEmpty()) {
                const qsizetype start = buffer_.indexOf(startString);
                if (start < 0) {
                    // Keep what may be the beginning of a start string still arriving.
                    buffer_ = buffer_.right(startString.size() - 1);
                    return;
                }
                buffer_.remove(0, start + startString.size());
            }
            started_ = true;
        }
        if (stopString.isEmpty()) {
            if (!buffer_.isEmpty()) emit packet(QString::fromLatin1(buffer_));
            buffer_.clear();
            started_ = false;
            return;
        }
        const qsizetype stop = buffer_.indexOf(stopString);
        // The start string is already removed and started_ stays set, so the next call only looks
        // for the stop string.
        if (stop < 0) return;
        const QByteArray text = buffer_.left(stop);
        buffer_.remove(0, stop + stopString.size());
        // State is settled before emitting, so a slot that feeds more data finds a consistent
        // buffer.
        started_ = false;
        emit packet(QString::fromLatin1(text));
    }
}
