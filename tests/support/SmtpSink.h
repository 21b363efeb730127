#pragma once
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// How the sink behaves.
struct SmtpSinkOptions {
    bool startTls = true;      // offers STARTTLS with a test certificate for 127.0.0.1
    bool implicitTls = false;  // speaks TLS from the first byte instead (SMTPS)
    QString user;              // AUTH with this user and password is required when set
    QString password;
    QStringList refused;       // recipients answered 550
};

// An SMTP server on a free loopback port (tests/support/smtp-sink, Python's aiosmtpd as a
// child process) that keeps what it accepts in a private folder, decoded for the test:
// subject, addresses, text body and attachments. Stopped when destroyed.
class SmtpSink {
public:
    struct Attachment {
        QString fileName;
        QString contentType;
        QString path;  // the decoded content
    };
    struct Message {
        QString mailFrom;
        QStringList recipients;  // the envelope's
        bool tls = false;        // the message came over TLS
        QString login;           // the user that authenticated, if any
        QString subject;         // decoded
        QString from;
        QString to;
        QString body;            // the text part, decoded
        QString bodyType;
        QList<Attachment> attachments;
    };

    explicit SmtpSink(const SmtpSinkOptions& options = {});
    ~SmtpSink();
    SmtpSink(const SmtpSink&) = delete;
    SmtpSink& operator=(const SmtpSink&) = delete;

    quint16 port() const { return port_; }
    // The certificate a client must trust to talk TLS to the sink.
    QString caFile() const { return caFile_; }
    // Every message accepted so far, in order.
    QList<Message> messages() const;

private:
    QTemporaryDir folder_;
    QString caFile_;
    QProcess process_;
    quint16 port_ = 0;
};
