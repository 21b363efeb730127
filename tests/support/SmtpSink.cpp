/*
 * Starts a mail server script as a child process and reads back what it stored. The options become
 * command-line arguments, and the child answers on standard output with one line naming its port,
 * which the constructor waits for. From then on the two share only the temporary folder: the child
 * leaves one JSON file per message there, and messages() reads them anew at each call.
 */
#include "support/SmtpSink.h"

#include "support/LocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

SmtpSink::SmtpSink(const SmtpSinkOptions& options) {
    if (!folder_.isValid()) throw std::runtime_error("SmtpSink: no temporary folder");
    QStringList arguments{QStringLiteral("--folder"), folder_.filePath(QStringLiteral("mail"))};
    // Both TLS modes need a certificate, and the same file serves as the CA a client trusts.
    // Without TLS caFile_ stays empty.
    if (options.startTls || options.implicitTls) {
        const TestCertificate certificate = generateTestCertificate(folder_.path());
        caFile_ = certificate.certFile;
        arguments << QStringLiteral("--cert") << certificate.certFile << QStringLiteral("--key") << certificate.keyFile;
        if (options.implicitTls) arguments << QStringLiteral("--implicit-tls");
    }
    if (!options.user.isEmpty())
        arguments << QStringLiteral("--user") << options.user << QStringLiteral("--password") << options.password;
    for (const QString& address : options.refused) arguments << QStringLiteral("--refuse") << address;

    // Standard error goes straight to the test's own output, so only the child's standard output
    // is searched for the port line.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(ZORVE_SMTP_SINK), arguments);
    // The line may arrive in pieces, so reading goes on until a newline comes. The 15 s limit
    // holds for each wait, not for the sum.
    QByteArray said;
    while (!said.contains('\n') && process_.waitForReadyRead(15000)) said += process_.readAllStandardOutput();
    // A throwing constructor runs no destructor body, so the child is ended here first.
    if (!said.startsWith("PORT ")) {
        process_.kill();
        process_.waitForFinished();
        throw std::runtime_error("SmtpSink did not start: " + said.toStdString());
    }
    // "PORT 40123\n" loses its first five characters and the newline, which leaves 40123.
    port_ = quint16(said.mid(5).trimmed().toUInt());
}

SmtpSink::~SmtpSink() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

QList<SmtpSink::Message> SmtpSink::messages() const {
    QList<Message> list;
    const QDir mail(folder_.filePath(QStringLiteral("mail")));
    // Sorting by file name gives the order of the list, so the names must sort in the order of
    // arrival.
    for (const QString& name : mail.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(mail.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        // A key that is absent reads as an empty string, false or an empty array, never as an
        // error.
        const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
        Message m;
        m.mailFrom = o.value(QLatin1String("mail_from")).toString();
        for (const QJsonValue& r : o.value(QLatin1String("rcpt_tos")).toArray()) m.recipients << r.toString();
        m.tls = o.value(QLatin1String("tls")).toBool();
        m.login = o.value(QLatin1String("login")).toString();
        m.subject = o.value(QLatin1String("subject")).toString();
        m.from = o.value(QLatin1String("from")).toString();
        m.to = o.value(QLatin1String("to")).toString();
        m.body = o.value(QLatin1String("body")).toString();
        m.bodyType = o.value(QLatin1String("body_content_type")).toString();
        for (const QJsonValue& a : o.value(QLatin1String("attachments")).toArray()) {
            const QJsonObject ao = a.toObject();
            m.attachments.append({ao.value(QLatin1String("filename")).toString(), ao.value(QLatin1String("content_type")).toString(),
                                  ao.value(QLatin1String("file")).toString()});
        }
        list.append(m);
    }
    return list;
}
