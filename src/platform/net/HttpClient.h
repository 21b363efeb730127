#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>
#include <stdexcept>

namespace net {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;
using QueryItems = QList<QPair<QString, QString>>;

// Why a request got no HTTP reply at all. A reply with an error status is not a failure
// here: it comes back as an HttpReply and the caller decides.
enum class HttpErrorKind { ConnectionRefused, Timeout, Tls, HostNotFound, Other };

class HttpError : public std::runtime_error {
public:
    HttpError(HttpErrorKind kind, const QString& message, const QString& detail = {})
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message), detail_(detail) {}

    HttpErrorKind kind() const { return kind_; }
    QString message() const { return message_; }   // for the user, in Portuguese
    QString detail() const { return detail_; }     // libcurl's own words, for the log

private:
    HttpErrorKind kind_;
    QString message_;
    QString detail_;
};

// A multipart/form-data body: the fields in their order, then the files, each sent under
// its base name with the MIME type its name implies.
struct FormField {
    QString name;
    QString value;
};
struct FormFile {
    QString name;
    QString path;
};
struct MultipartForm {
    QList<FormField> fields;
    QList<FormFile> files;

    bool isEmpty() const { return fields.isEmpty() && files.isEmpty(); }
};

struct HttpRequest {
    QByteArray method = "GET";
    QString url;            // scheme, host, port and path; may already carry a query
    QueryItems query;       // appended to the url, each name and value percent-encoded
    HttpHeaders headers;
    QByteArray body;
    // When not empty it is the body instead of `body`, and its Content-Type (with the
    // boundary) is the one sent: give none in `headers`. A file that cannot be read throws
    // HttpError naming it, before anything is sent.
    MultipartForm form;
    QString user;           // Basic authentication, sent with the first request, when not empty
    QString password;
};

struct HttpReply {
    int status = 0;
    QByteArray reason;
    HttpHeaders headers;    // of the last response when redirects were followed
    QByteArray body;

    QByteArray header(const QByteArray& name) const;  // first match, any letter case
};

struct HttpOptions {
    int connectTimeoutMs = 10000;
    // The longest wait for the next byte once the request is on its way. libcurl looks about
    // once a second, so a time-out is noticed up to a second late.
    int readTimeoutMs = 30000;
    bool followRedirects = false;
    QString caFile;         // certificates trusted besides the system's, in PEM
    // Cookies a reply sets are sent with the later requests of the same client (and its
    // copies) for as long as it lives.
    bool keepCookies = false;
    // HTTP/1.1 even where the peer would agree to HTTP/2.
    bool http11Only = false;
};

// Blocking HTTP(S) over libcurl: the calling thread waits for the reply, so no event is
// delivered in the middle of the caller's work. Peers are always verified.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});

    HttpReply send(const HttpRequest& request) const;

    HttpReply get(const QString& url, const QueryItems& query = {}, const HttpHeaders& headers = {}) const;
    HttpReply post(const QString& url, const QByteArray& body, const HttpHeaders& headers = {}) const;
    HttpReply put(const QString& url, const QByteArray& body, const HttpHeaders& headers = {}) const;
    HttpReply del(const QString& url, const QByteArray& body = {}, const HttpHeaders& headers = {}) const;

    // Credentials used by the short forms above.
    void setBasicAuth(const QString& user, const QString& password);

    // The address actually requested: url plus the encoded query.
    static QString fullUrl(const HttpRequest& request);
    // Texts for the callers' logs, with the Authorization header and passwords masked.
    static QString describe(const HttpRequest& request);
    static QString describe(const HttpReply& reply);

private:
    // A request with this client's credentials.
    HttpRequest request(const QByteArray& method, const QString& url, const QueryItems& query,
                        const HttpHeaders& headers, const QByteArray& body) const;

    HttpOptions options_;
    std::shared_ptr<void> cookies_;  // libcurl's share of cookie data, when kept
    QString user_;
    QString password_;
};

}  // namespace net
