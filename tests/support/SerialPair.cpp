/*
 * Runs socat as a child process that links two pseudo-terminals under names in a private temporary
 * folder. The constructor returns only once both names exist, so a test can open the device at
 * once.
 */
#include "support/SerialPair.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

SerialPair::SerialPair() {
    socat_.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + device(),
                                           QStringLiteral("pty,raw,echo=0,link=") + peer()});
    if (!socat_.waitForStarted()) throw std::runtime_error("socat did not start");
    QElapsedTimer timer;
    timer.start();
    // A started process has not yet made its links, so both are polled every 10 ms, for about 5 s
    // at most.
    while (!(QFileInfo::exists(device()) && QFileInfo::exists(peer()))) {
        if (timer.elapsed() > 5000) throw std::runtime_error("socat made no pseudo-terminals");
        QThread::msleep(10);
    }
}

SerialPair::~SerialPair() {
    socat_.terminate();
    socat_.waitForFinished(3000);
}

void SerialPair::send(const QByteArray& bytes) const {
    // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
    const int fd = ::open(QFile::encodeName(peer()).constData(), O_WRONLY | O_NOCTTY);
    if (fd < 0) throw std::runtime_error("the peer's end cannot be opened");
    const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
    ::close(fd);
    if (written != bytes.size()) throw std::runtime_error("the peer's end took less than was sent");
}
