#pragma once
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <memory>

class QObject;
class QThread;

// A self-signed certificate for 127.0.0.1, made with the openssl command in a folder the
// test owns; a client trusts it only when given the certificate file.
struct TestCertificate {
    QString certFile;
    QString keyFile;
};
TestCertificate generateTestCertificate(const QString& folder);

// An HTTP/1.1 server on 127.0.0.1 running in a thread of its own, so a blocking client in
// the test's thread can talk to it. It records every request and answers with the replies
// the test queued, in order (200 with an empty body when none is left), one per connection.
class LocalHttpServer {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Request {
        QByteArray method;
        QByteArray target;  // path and query as sent
        Headers headers;
        QByteArray body;

        QByteArray header(const QByteArray& name) const;  // first match, any letter case
    };

    struct Reply {
        int status = 200;
        QByteArray reason = "OK";
        Headers headers;
        QByteArray body;
        int delayMs = 0;  // wait this long after the request before answering
    };

    LocalHttpServer();                                  // plain HTTP
    explicit LocalHttpServer(const TestCertificate& tls);  // HTTPS
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    QString baseUrl() const;  // "http://127.0.0.1:PORT" or "https://..."

    void enqueue(const Reply& reply);
    QList<Request> requests() const;

    // Called from the server's thread.
    void record(const Request& request);
    Reply nextReply();

private:
    void start(const TestCertificate* tls);

    std::unique_ptr<QThread> thread_;
    QObject* worker_ = nullptr;
    quint16 port_ = 0;
    bool tls_ = false;
    mutable QMutex mutex_;
    QList<Reply> replies_;
    QList<Request> requests_;
};
