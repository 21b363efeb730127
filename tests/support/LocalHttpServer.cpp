/*
 * Answers HTTP or HTTPS requests with canned replies from a second thread. A Worker living in that
 * thread owns the listening server and the sockets; for each complete request it calls record and
 * then nextReply on the LocalHttpServer, whose two lists are shared with the test's thread under
 * one mutex. Creating the server and deleting the worker are both sent to that thread and waited
 * for, because Qt sockets must be used in the thread they belong to.
 */
#include "support/LocalHttpServer.h"

#include <QFile>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <stdexcept>

namespace {

QByteArray readAllOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

QTcpServer* makeTlsServer(const TestCertificate& tls, QObject* parent) {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(readAllOf(tls.certFile), QSsl::Pem));
    config.setPrivateKey(QSslKey(readAllOf(tls.keyFile), QSsl::Rsa, QSsl::Pem));
    // Clients are not asked for a certificate.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto* server = new QSslServer(parent);
    server->setSslConfiguration(config);
    return server;
}

// The length is taken from the body, so a queued reply need not carry it. The reason is sent as
// given: status 404 with the default reason goes out as "404 OK".
QByteArray serialise(const LocalHttpServer::Reply& reply) {
    QByteArray text = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reply.reason + "\r\n";
    for (const auto& [name, value] : reply.headers)
        text += name + ": " + value + "\r\n";
    text += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    return text + reply.body;
}

// Lives in the server's thread: accepts connections, gathers each request, answers it.
class Worker : public QObject {
public:
    explicit Worker(LocalHttpServer& owner) : owner_(owner) {}

    // Must run in the worker's thread, as the server and its sockets are created there. Returns
    // the port the system chose, or 0 on failure, which start turns into an exception.
    quint16 listen(const TestCertificate* tls) {
        server_ = tls ? makeTlsServer(*tls, this) : new QTcpServer(this);
        connect(server_, &QTcpServer::pendingConnectionAvailable, this, &Worker::acceptPending);
        if (!server_->listen(QHostAddress::LocalHost))
            return 0;
        return server_->serverPort();
    }

private:
    void acceptPending() {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                buffers_.remove(socket);
                socket->deleteLater();
            });
            // Bytes that came in before readyRead was connected raise no new signal, so they are
            // read here.
            readFrom(socket);
        }
    }

    void readFrom(QTcpSocket* socket) {
        // A request may arrive in several pieces; they collect here, per socket, until the request
        // is whole.
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return;
        LocalHttpServer::Request request = parseHead(buffer.left(headEnd));
        const qsizetype bodyLength = request.header("Content-Length").toLongLong();
        // Without a Content-Length the body length is 0 and the blank line ends the request. With
        // a head of 100 bytes and a length of 5, the request is whole at 109 bytes.
        if (buffer.size() < headEnd + 4 + bodyLength)
            return;
        request.body = buffer.mid(headEnd + 4, bodyLength);
        buffers_.remove(socket);
        // Recorded before the answer goes out, so a client that has its reply finds its request in
        // requests().
        owner_.record(request);
        answer(socket, owner_.nextReply());
    }

    static LocalHttpServer::Request parseHead(const QByteArray& head) {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        LocalHttpServer::Request request;
        request.method = requestLine.value(0);
        request.target = requestLine.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
        }
        return request;
    }

    void answer(QTcpSocket* socket, const LocalHttpServer::Reply& reply) {
        // The client may give up while the reply is held back; the pointer then turns null.
        QPointer<QTcpSocket> target(socket);
        auto send = [target, reply] {
            if (!target)
                return;
            target->write(serialise(reply));
            // Closes only after the pending bytes have been written.
            target->disconnectFromHost();
        };
        if (reply.delayMs > 0)
            QTimer::singleShot(reply.delayMs, this, send);
        else
            send();
    }

    LocalHttpServer& owner_;
    QTcpServer* server_ = nullptr;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace

TestCertificate generateTestCertificate(const QString& folder) {
    const TestCertificate files{folder + "/cert.pem", folder + "/key.pem"};
    QProcess openssl;
    // The key has no passphrase, so it can be loaded unattended, and the address is in
    // subjectAltName because clients check an IP address there. The certificate lasts one day.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                              "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                              "-keyout", files.keyFile, "-out", files.certFile});
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
        throw std::runtime_error("openssl failed: " + openssl.readAllStandardError().toStdString());
    return files;
}

QByteArray LocalHttpServer::Request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

LocalHttpServer::LocalHttpServer() { start(nullptr); }

LocalHttpServer::LocalHttpServer(const TestCertificate& tls) : tls_(true) { start(&tls); }

void LocalHttpServer::start(const TestCertificate* tls) {
    thread_ = std::make_unique<QThread>();
    auto* worker = new Worker(*this);
    worker->moveToThread(thread_.get());
    worker_ = worker;
    thread_->start();
    // The thread must already be running, or this blocking call would never return. Blocking also
    // keeps the caller's certificate alive while it is read and has port_ set before the
    // constructor ends.
    QMetaObject::invokeMethod(worker, [this, worker, tls] { port_ = worker->listen(tls); },
                              Qt::BlockingQueuedConnection);
    if (port_ == 0)
        throw std::runtime_error("the local HTTP server could not listen");
}

LocalHttpServer::~LocalHttpServer() {
    QObject* worker = worker_;
    // Deletes the worker in its own thread, with its server, while the event loop still runs; only
    // then is the loop told to quit. The mutex and the lists outlive both.
    QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
}

QString LocalHttpServer::baseUrl() const {
    return QString(tls_ ? "https" : "http") + "://127.0.0.1:" + QString::number(port_);
}

void LocalHttpServer::enqueue(const Reply& reply) {
    QMutexLocker lock(&mutex_);
    replies_.append(reply);
}

// Returns a copy made under the lock, so the caller can go through it while more requests are
// recorded.
QList<LocalHttpServer::Request> LocalHttpServer::requests() const {
    QMutexLocker lock(&mutex_);
    return requests_;
}

void LocalHttpServer::record(const Request& request) {
    QMutexLocker lock(&mutex_);
    requests_.append(request);
}

LocalHttpServer::Reply LocalHttpServer::nextReply() {
    QMutexLocker lock(&mutex_);
    return replies_.isEmpty() ? Reply{} : replies_.takeFirst();
}
