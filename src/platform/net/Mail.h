#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace net {

// How the connection to the mail server is protected.
enum class MailTls {
    IfOffered,  // STARTTLS whenever the server offers it; plain text with a server that does not
    Required,   // STARTTLS; a server that does not offer it is refused
    Implicit,   // TLS from the first byte (SMTPS, port 465)
};

struct MailServer {
    QString host;
    int port = 25;
    MailTls tls = MailTls::IfOffered;
    QString user;      // AUTH with user and password when not empty
    QString password;
};

struct MailAttachment {
    QString path;      // the file sent; the message names it by its base name
};

struct MailMessage {
    QString from;
    QStringList to;
    QString subject;
    QString body;                       // sent as UTF-8
    QByteArray bodyType = "text/plain";
    QList<MailAttachment> attachments;
};

struct MailOptions {
    int connectTimeoutMs = 10000;
    // The longest wait for each answer of the server, and for the transfer to move.
    int readTimeoutMs = 30000;
    QString caFile;    // certificates trusted besides the system's, in PEM
};

enum class MailErrorKind { ConnectionRefused, HostNotFound, Timeout, Tls, Authentication, Refused, Other };

// A message that was not handed over. The text names the server, never a credential.
class MailError : public std::runtime_error {
public:
    MailError(MailErrorKind kind, const QString& message, const QString& detail = {})
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message), detail_(detail) {}

    MailErrorKind kind() const { return kind_; }
    QString message() const { return message_; }  // for the user, in Portuguese
    QString detail() const { return detail_; }    // libcurl's own words, for the log

private:
    MailErrorKind kind_;
    QString message_;
    QString detail_;
};

// Hands one message to an SMTP server over libcurl (MIME: a UTF-8 text part and the
// attachments), blocking until the server accepted it for every recipient or refused it.
// TLS peers are always verified; the time-outs always apply. Throws MailError.
void sendMail(const MailServer& server, const MailMessage& message, const MailOptions& options = {});

}  // namespace net
