/*
 * Sends one message by SMTP through libcurl, blocking until the server has accepted it, and throws
 * MailError otherwise. sendMail starts libcurl, then turns the message into three things: the
 * envelope addresses the server acts on, the header lines the reader sees, and a MIME body with
 * the text first and the attachments after it. Helpers build these and set security and time-outs,
 * and failureOf translates a failed transfer. Nothing but libcurl's global start is kept between
 * calls, so each message makes its own connection.
 */
#include "platform/net/Mail.h"

#include "platform/net/Curl.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

#include <memory>

namespace net {

namespace {

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;
using Slist = std::unique_ptr<curl_slist, SlistDeleter>;
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;

// curl_slist_append hands back the head of the same list, so ownership is released first;
// otherwise reset would free the list it had just been given. A null list starts a new one.
void append(Slist& list, const QByteArray& line) { list.reset(curl_slist_append(list.release(), line.constData())); }

// Control characters count as not plain too, so a line break in a subject is encoded instead of
// starting a new header line.
bool isPlainAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

// A header text as RFC 2047 encoded words when it is not plain ASCII: UTF-8 cut on
// character boundaries into words of at most 75 characters, folded onto lines of their own.
QByteArray headerText(const QString& text) {
    if (isPlainAscii(text)) return text.toLatin1();
    const QByteArray utf8 = text.toUtf8();
    // With the 10 characters of "=?UTF-8?B?" and the 2 of "?=", a full word has 72.
    constexpr qsizetype kBytesPerWord = 45;  // 60 characters of base64
    QByteArray words;
    qsizetype start = 0;
    while (start < utf8.size()) {
        // The cut moves back while it would fall inside a character: 30 two-byte letters are 60
        // bytes, the cut at 45 becomes 44, and the words hold 44 and 16 bytes.
        qsizetype end = std::min(start + kBytesPerWord, utf8.size());
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
        if (!words.isEmpty()) words += "\r\n ";
        words += "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return words;
}

QString peerOf(const MailServer& server) { return server.host + u':' + QString::number(server.port); }

MailError failureOf(CURLcode code, CURL* handle, const MailServer& server, const char* errorBuffer) {
    const QString peer = peerOf(server);
    const QString detail = QString::fromUtf8(*errorBuffer ? errorBuffer : curl_easy_strerror(code));
    long answer = 0;
    // The server's last reply code, read while the handle is alive. Only the default case uses it:
    // once TLS failures are ruled out, 400 and above, such as 550 for an unknown mailbox, means
    // the server refused. Temporary 4xx answers count as well.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &answer);
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return MailError(MailErrorKind::ConnectionRefused,
                         QStringLiteral("Não foi possível conectar ao servidor de e-mail %1: conexão recusada.").arg(peer), detail);
    case CURLE_COULDNT_RESOLVE_HOST:
        return MailError(MailErrorKind::HostNotFound, QStringLiteral("Servidor de e-mail %1 não encontrado.").arg(peer), detail);
    case CURLE_OPERATION_TIMEDOUT:
        return MailError(MailErrorKind::Timeout, QStringLiteral("Tempo esgotado aguardando o servidor de e-mail %1.").arg(peer),
                         detail);
    case CURLE_LOGIN_DENIED:
        return MailError(MailErrorKind::Authentication,
                         QStringLiteral("O servidor de e-mail %1 recusou o usuário ou a senha.").arg(peer), detail);
    // Kept apart from the other TLS failures to tell the user that the server offers no TLS;
    // libcurl reports it when setSecurity has made encryption a requirement.
    case CURLE_USE_SSL_FAILED:
        return MailError(MailErrorKind::Tls,
                         QStringLiteral("O servidor de e-mail %1 não oferece conexão segura (TLS).").arg(peer), detail);
    default:
        if (isTlsFailure(code))
            return MailError(MailErrorKind::Tls,
                             QStringLiteral("Falha na conexão segura (TLS) com o servidor de e-mail %1: certificado não "
                                            "confiável ou negociação recusada.")
                                 .arg(peer),
                             detail);
        if (answer >= 400)
            return MailError(MailErrorKind::Refused,
                             QStringLiteral("O servidor de e-mail %1 recusou a mensagem (%2).").arg(peer).arg(answer), detail);
        return MailError(MailErrorKind::Other, QStringLiteral("Falha no envio do e-mail pelo servidor %1.").arg(peer), detail);
    }
}

void setSecurity(CURL* curl, const MailServer& server, const QByteArray& caFile) {
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // TRY goes on unencrypted when the server does not offer STARTTLS; ALL fails then.
    // Certificates are checked in both cases once TLS starts.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(server.tls == MailTls::IfOffered ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
}

// SMTP waits for an answer after every command; the transfer of the message must move.
void setTimeouts(CURL* curl, const MailOptions& options) {
    // Rounded up to whole seconds: 1500 ms becomes 2. At least 1, because 0 would select libcurl's
    // default for the answer limit and switch the low-speed one off.
    const long seconds = std::max(1L, long((options.readTimeoutMs + 999) / 1000));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    // Together with the next option: less than 1 byte per second over that time ends the transfer.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

Slist headersOf(const MailMessage& message) {
    Slist headers;
    append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1());
    append(headers, "From: <" + message.from.toUtf8() + '>');
    QByteArray to;
    for (const QString& address : message.to) to += (to.isEmpty() ? "<" : ", <") + address.toUtf8() + '>';
    append(headers, "To: " + to);
    append(headers, "Subject: " + headerText(message.subject));
    // "a@host" gives "host"; without '@' the result is empty and the identifier ends in localhost.
    const QString domain = message.from.section(u'@', 1);
    append(headers, "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
                        (domain.isEmpty() ? QByteArray("localhost") : domain.toUtf8()) + '>');
    return headers;
}

// The parts appear in the mail in the order they are added. Attachments are only named here and
// read during the transfer, so the files have to stay in place until sendMail returns.
Mime mimeOf(CURL* curl, const MailMessage& message, const MailServer& server) {
    Mime mime(curl_mime_init(curl));
    curl_mimepart* text = curl_mime_addpart(mime.get());
    const QByteArray body = message.body.toUtf8();
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, (message.bodyType + "; charset=UTF-8").constData());
    // Keeps the lines short and in 7-bit characters, which SMTP servers may require.
    curl_mime_encoder(text, "quoted-printable");
    const QMimeDatabase types;
    for (const MailAttachment& attachment : message.attachments) {
        const QFileInfo file(attachment.path);
        curl_mimepart* part = curl_mime_addpart(mime.get());
        if (curl_mime_filedata(part, QFile::encodeName(file.absoluteFilePath()).constData()) != CURLE_OK || !file.isReadable())
            throw MailError(MailErrorKind::Other,
                            QStringLiteral("Não foi possível ler o anexo %1 do e-mail para %2.").arg(file.fileName(), peerOf(server)));
        curl_mime_filename(part, file.fileName().toUtf8().constData());
        curl_mime_type(part, types.mimeTypeForFile(file, QMimeDatabase::MatchExtension).name().toLatin1().constData());
        curl_mime_encoder(part, "base64");
    }
    return mime;
}

}  // namespace

// libcurl does not copy the recipient list, header list, MIME structure or error buffer, so they
// are locals here that live through curl_easy_perform.
void sendMail(const MailServer& server, const MailMessage& message, const MailOptions& options) {
    if (const CURLcode result = initialiseCurl(); result != CURLE_OK)
        throw MailError(MailErrorKind::Other, QStringLiteral("Não foi possível iniciar a biblioteca de comunicação."),
                        QString::fromUtf8(curl_easy_strerror(result)));
    CurlHandle handle(curl_easy_init());
    if (!handle) throw MailError(MailErrorKind::Other, QStringLiteral("Não foi possível preparar o envio do e-mail."));
    CURL* curl = handle.get();

    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(server.tls == MailTls::Implicit ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                    server.host)
                               .arg(server.port)
                               .toUtf8();
    const QByteArray caFile = QFile::encodeName(options.caFile);
    const QByteArray user = server.user.toUtf8();
    const QByteArray password = server.password.toUtf8();
    const QByteArray from = '<' + message.from.toUtf8() + '>';
    Slist recipients;
    // One envelope entry per recipient. By default libcurl gives up the whole message when the
    // server refuses one of them.
    for (const QString& address : message.to) append(recipients, '<' + address.toUtf8() + '>');
    const Slist headers = headersOf(message);
    const Mime mime = mimeOf(curl, message, server);
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    setSecurity(curl, server, caFile);
    setTimeouts(curl, options);
    if (!server.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime.get());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        throw failureOf(result, curl, server, errorBuffer);
}

}  // namespace net
