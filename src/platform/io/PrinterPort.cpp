/*
 * Sends raw bytes to a file or device, a TCP socket or a CUPS job behind one interface. The
 * constructor turns the port name into a kind and a target without touching the device; open()
 * then builds the matching channel, write() passes bytes to it and close() ends it. Failures
 * surface as PrinterPortError carrying the stage, so a caller should close explicitly to learn of
 * a late one. The same object can be opened again after closing.
 */
#include "platform/io/PrinterPort.h"

#include "platform/io/IniFile.h"
#include "platform/io/SerialPortNames.h"

#include <QFile>
#include <QTcpSocket>
#include <QUrl>

#include <cups/cups.h>

namespace {

constexpr int kConnectMs = 5000;
constexpr int kWriteMs = 10000;

// What the settings file maps the name to (names compared exactly, "tsprn" is not
// "TSPRN"); the name itself when it is not listed.
QString mappedTarget(const QString& portName, bool& listed) {
    // The lines are walked here because IniFile::value() ignores case in keys, while port names
    // must match exactly. The result of load() is not needed: an unreadable file leaves no
    // sections, so the name counts as unlisted.
    IniFile settings;
    settings.load(serialPortSettingsFile());
    for (const IniFile::Section& section : settings.sections()) {
        if (section.name.compare(QStringLiteral("Portas"), Qt::CaseInsensitive) != 0) continue;
        for (const auto& [name, target] : section.values)
            if (name == portName && !target.isEmpty()) {
                // The first line with a target wins; a line with an empty target is passed over as
                // if it were not there.
                listed = true;
                return target;
            }
    }
    listed = false;
    return portName;
}

}  // namespace

PrinterPortError::PrinterPortError(Stage stage, const QString& detail)
    : std::runtime_error(detail.toStdString()), stage_(stage) {}

// Constructing a channel opens its target, so holding one means being open. close() is separate
// from the destructor because it has to be able to throw.
class PrinterPort::Channel {
public:
    virtual ~Channel() = default;
    virtual void write(const QByteArray& bytes) = 0;
    virtual void close() = 0;
};

namespace {

using Stage = PrinterPortError::Stage;

class FileChannel : public PrinterPort::Channel {
public:
    explicit FileChannel(const QString& path) : file_(path) {
        // Unbuffered, so a device's refusal shows up in the write that caused it rather than at
        // closing.
        if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            throw PrinterPortError(Stage::Open, file_.errorString());
    }
    void write(const QByteArray& bytes) override {
        if (file_.write(bytes) != bytes.size()) throw PrinterPortError(Stage::Write, file_.errorString());
    }
    void close() override {
        // The flush result is kept, as the file must be closed whether or not flushing worked.
        const bool flushed = file_.flush();
        file_.close();
        if (!flushed || file_.error() != QFileDevice::NoError) throw PrinterPortError(Stage::Close, file_.errorString());
    }

private:
    QFile file_;
};

class TcpChannel : public PrinterPort::Channel {
public:
    TcpChannel(const QString& host, quint16 port) {
        socket_.connectToHost(host, port);
        if (!socket_.waitForConnected(kConnectMs)) throw PrinterPortError(Stage::Open, socket_.errorString());
    }
    void write(const QByteArray& bytes) override {
        if (socket_.write(bytes) != bytes.size()) throw PrinterPortError(Stage::Write, socket_.errorString());
        // write() on the socket only queues the bytes; this drains the queue before returning. The
        // time limit applies to each wait, so a long transfer that keeps moving may take longer
        // than kWriteMs in total.
        while (socket_.bytesToWrite() > 0)
            if (!socket_.waitForBytesWritten(kWriteMs)) throw PrinterPortError(Stage::Write, socket_.errorString());
    }
    void close() override {
        socket_.disconnectFromHost();
        // With nothing left to send the socket may already be unconnected, and waiting then would
        // report a failure.
        if (socket_.state() != QAbstractSocket::UnconnectedState && !socket_.waitForDisconnected(kWriteMs))
            throw PrinterPortError(Stage::Close, socket_.errorString());
    }

private:
    QTcpSocket socket_;
};

// One raw job on a CUPS destination (the default one when `queue` is empty): the bytes
// reach the printer unchanged.
class CupsChannel : public PrinterPort::Channel {
public:
    explicit CupsChannel(const QString& queue) {
        const QByteArray nome = queue.toUtf8();
        // A null name asks CUPS for the default destination.
        destino_ = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.isEmpty() ? nullptr : nome.constData(), nullptr);
        if (!destino_) throw PrinterPortError(Stage::Open, QString::fromUtf8(cupsLastErrorString()));
        job_ = cupsCreateJob(CUPS_HTTP_DEFAULT, destino_->name, "etiqueta", 0, nullptr);
        // Job number 0 means that the job was not created; otherwise the document is started at
        // once, ready for write().
        if (job_ == 0 ||
            cupsStartDocument(CUPS_HTTP_DEFAULT, destino_->name, job_, "etiqueta", CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
            // The message is copied before cancelling, which is another CUPS call and may replace
            // it. The destination is freed by hand because the destructor does not run when a
            // constructor throws.
            const QString erro = QString::fromUtf8(cupsLastErrorString());
            if (job_ != 0) cupsCancelJob2(CUPS_HTTP_DEFAULT, destino_->name, job_, 0);
            cupsFreeDests(1, destino_);
            throw PrinterPortError(Stage::Open, erro);
        }
    }
    ~CupsChannel() override {
        if (destino_) cupsFreeDests(1, destino_);
    }
    void write(const QByteArray& bytes) override {
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), static_cast<size_t>(bytes.size())) != HTTP_STATUS_CONTINUE)
            throw PrinterPortError(Stage::Write, QString::fromUtf8(cupsLastErrorString()));
    }
    void close() override {
        const ipp_status_t status = cupsFinishDocument(CUPS_HTTP_DEFAULT, destino_->name);
        cupsFreeDests(1, destino_);
        // Cleared so that the destructor does not free the destination a second time.
        destino_ = nullptr;
        // IPP statuses up to this one are forms of success; the larger ones are errors.
        if (status > IPP_STATUS_OK_EVENTS_COMPLETE) throw PrinterPortError(Stage::Close, QString::fromUtf8(cupsLastErrorString()));
    }

private:
    cups_dest_t* destino_ = nullptr;
    int job_ = 0;
};

}  // namespace

PrinterPort::PrinterPort(const QString& portName) {
    if (portName.trimmed().isEmpty()) throw PrinterPortError(Stage::Assign, QStringLiteral("no port name"));
    bool listed = false;
    const QString target = mappedTarget(portName, listed);
    // The settings file comes first: a listed "TSPRN" goes to its target like any other name.
    if (!listed && portName == QStringLiteral("TSPRN")) {
        kind_ = Kind::DefaultPrinter;
        return;
    }
    if (target.startsWith(QStringLiteral("cups://"), Qt::CaseInsensitive)) {
        kind_ = Kind::Queue;
        target_ = target.mid(7);
        if (target_.isEmpty()) throw PrinterPortError(Stage::Assign, QStringLiteral("no queue name: ") + target);
        return;
    }
    if (target.startsWith(QStringLiteral("tcp://"), Qt::CaseInsensitive)) {
        const QUrl url(target);
        // QUrl gives port -1 when the text has none, so the port must be written out.
        if (!url.isValid() || url.host().isEmpty() || url.port() <= 0)
            throw PrinterPortError(Stage::Assign, QStringLiteral("not a host and port: ") + target);
        kind_ = Kind::Tcp;
        target_ = url.host() + u':' + QString::number(url.port());
        return;
    }
    kind_ = Kind::File;
    target_ = target;
}

// A listed name is returned as it is, for the constructor to map again; the prefix makes an
// unlisted one a queue instead of a file path.
QString PrinterPort::printerPortName(const QString& printerName) {
    bool listed = false;
    mappedTarget(printerName, listed);
    return listed ? printerName : QStringLiteral("cups://") + printerName;
}

// An exception leaving a destructor would end the program, so a failure to close is dropped here.
PrinterPort::~PrinterPort() {
    try {
        close();
    } catch (const PrinterPortError&) {
    }
}

void PrinterPort::open() {
    // Ends an earlier opening first; if that fails, its Close error leaves open() and nothing new
    // is opened. When a channel constructor throws, channel_ stays empty and the port counts as
    // closed.
    close();
    switch (kind_) {
    case Kind::DefaultPrinter: channel_ = std::make_unique<CupsChannel>(QString()); break;
    case Kind::Queue: channel_ = std::make_unique<CupsChannel>(target_); break;
    case Kind::File: channel_ = std::make_unique<FileChannel>(target_); break;
    case Kind::Tcp: {
        // Splits at the last colon, since an IPv6 host contains colons itself: "host:9100" gives
        // "host" and 9100.
        const int dois = static_cast<int>(target_.lastIndexOf(u':'));
        channel_ = std::make_unique<TcpChannel>(target_.left(dois), static_cast<quint16>(target_.mid(dois + 1).toUInt()));
        break;
    }
    }
}

void PrinterPort::write(const QByteArray& bytes) {
    if (!channel_) throw PrinterPortError(Stage::Write, QStringLiteral("port not open"));
    channel_->write(bytes);
}

void PrinterPort::close() {
    if (!channel_) return;
    // The channel is moved out before closing, so even if close() throws, the port is already
    // closed and the channel is destroyed on the way out.
    const std::unique_ptr<Channel> aberto = std::move(channel_);
    aberto->close();
}
