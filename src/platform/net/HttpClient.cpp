/*
 * Sends an HTTP request through libcurl on the calling thread and hands back the reply, or throws
 * HttpError when the transfer fails. The short forms build an HttpRequest carrying the client's
 * credentials and pass it to send, which sets up a fresh libcurl handle per request and runs it.
 * During the transfer, callbacks gather headers and body into the reply while a progress callback
 * watches for silence. Only the options, the credentials and the optional cookie share outlive a
 * request.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/Curl.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>
#include <curl/curl.h>
#include <chrono>
#include <memory>

namespace net {

namespace {

const QString kMask = QStringLiteral("****");

void initialiseCurlOnce() {
    if (const CURLcode result = initialiseCurl(); result != CURLE_OK)
        throw HttpError(HttpErrorKind::Other,
                        QStringLiteral("Não foi possível iniciar a biblioteca de comunicação HTTP."),
                        QString::fromUtf8(curl_easy_strerror(result)));
}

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
using Mime = std::unique_ptr<curl_mime, MimeDeleter>;
using HeaderList = std::unique_ptr<curl_slist, SlistDeleter>;

size_t appendBody(char* data, size_t size, size_t count, void* reply) {
    static_cast<HttpReply*>(reply)->body.append(data, qsizetype(size * count));
    // libcurl delivers the body in pieces. Returning a count other than the one given would make
    // it abort the transfer with a write error.
    return size * count;
}

// Called once per header line. A status line starts a new response (after a redirect or
// a 100 Continue), so whatever was gathered before belongs to an earlier one.
size_t collectHeader(char* data, size_t size, size_t count, void* target) {
    auto* reply = static_cast<HttpReply*>(target);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        reply->headers.clear();
        // The reason is what follows the second space: "HTTP/1.1 404 Not Found" gives "Not Found".
        // A line such as "HTTP/2 200" has no second space once trimmed, and the reason is then
        // empty.
        const qsizetype beforeStatus = line.indexOf(' ');
        const qsizetype beforeReason = line.indexOf(' ', beforeStatus + 1);
        reply->reason = beforeReason > 0 ? line.mid(beforeReason + 1) : QByteArray();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        // Split at the first colon only, so "X-Time: 10:30" keeps "10:30" as its value. The blank
        // line that ends the headers has no colon and is dropped.
        reply->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return size * count;
}

bool isSecretHeader(const QByteArray& name) {
    return name.compare("Authorization", Qt::CaseInsensitive) == 0
        || name.compare("Proxy-Authorization", Qt::CaseInsensitive) == 0;
}

bool isSecretQueryItem(const QString& name) {
    for (const char* word : {"password", "senha", "token", "secret"})
        if (name.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

// The host, with the port only when the address names one: QUrl gives -1 for a missing port, so no
// default such as 443 is shown. User, password and path stay out of the messages.
QString peerOf(const QString& url) {
    const QUrl parsed(url);
    return parsed.port() == -1 ? parsed.host() : parsed.host() + ':' + QString::number(parsed.port());
}

// Turns a failed transfer into the error send throws. `idle` is tested first because checkIdle
// stops a transfer through libcurl's abort-by-callback code, which would otherwise end up as
// Other. The handle must still be alive, since the time-out case queries it.
HttpError failureOf(CURLcode code, CURL* handle, const QString& url, const char* errorBuffer, bool idle) {
    const QString peer = peerOf(url);
    const QString detail = QString::fromUtf8(*errorBuffer ? errorBuffer : curl_easy_strerror(code));
    if (idle)
        return HttpError(HttpErrorKind::Timeout, QStringLiteral("Tempo esgotado aguardando a resposta de %1.").arg(peer),
                         detail);
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return HttpError(HttpErrorKind::ConnectionRefused,
                         QStringLiteral("Não foi possível conectar a %1: conexão recusada.").arg(peer), detail);
    case CURLE_COULDNT_RESOLVE_HOST:
        return HttpError(HttpErrorKind::HostNotFound,
                         QStringLiteral("Servidor %1 não encontrado.").arg(peer), detail);
    case CURLE_OPERATION_TIMEDOUT: {
        // A connect time of 0 means no connection was made. The connect limit also covers the TLS
        // handshake, so a peer that accepts the connection and then stalls there gets the second
        // text.
        curl_off_t connectedAfter = 0;
        curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME_T, &connectedAfter);
        const QString text = connectedAfter == 0
            ? QStringLiteral("Tempo esgotado ao conectar a %1.")
            : QStringLiteral("Tempo esgotado aguardando a resposta de %1.");
        return HttpError(HttpErrorKind::Timeout, text.arg(peer), detail);
    }
    default:
        if (isTlsFailure(code))
            return HttpError(HttpErrorKind::Tls,
                             QStringLiteral("Falha na conexão segura (TLS) com %1: certificado não confiável ou "
                                            "negociação recusada.").arg(peer), detail);
        return HttpError(HttpErrorKind::Other,
                         QStringLiteral("Falha na comunicação com %1.").arg(peer), detail);
    }
}

// Chooses the method along with the body. A GET that has a body goes the POSTFIELDS way under its
// own method name; HEAD drops the body. A PUT or DELETE with an empty body still takes that way,
// with a length of 0. Unless the request's headers name a Content-Type, libcurl sends
// application/x-www-form-urlencoded with POSTFIELDS.
void setBody(CURL* handle, const QByteArray& method, const QByteArray& body) {
    if (method == "GET" && body.isEmpty()) {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        return;
    }
    if (method == "HEAD") {
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
        return;
    }
    // The body stays owned by the request, which outlives the transfer.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    // libcurl keeps this pointer without copying. The size set before it lets the body contain
    // zero bytes, which would otherwise end it.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.constData());
    if (method != "POST")
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, method.constData());
}

void addMimeData(curl_mimepart* part, const QString& name, const QByteArray& data) {
    curl_mime_name(part, name.toUtf8().constData());
    curl_mime_data(part, data.constData(), size_t(data.size()));  // libcurl copies both
}

// The form as libcurl's MIME structure. Files are read here, so one that cannot be read
// stops the request before it starts.
Mime mimeOf(CURL* handle, const MultipartForm& form) {
    Mime mime(curl_mime_init(handle));
    for (const FormField& field : form.fields)
        addMimeData(curl_mime_addpart(mime.get()), field.name, field.value.toUtf8());
    static const QMimeDatabase types;
    for (const FormFile& file : form.files) {
        QFile source(file.path);
        if (!QFileInfo(file.path).isFile() || !source.open(QIODevice::ReadOnly))
            throw HttpError(HttpErrorKind::Other, QStringLiteral("Não foi possível ler o arquivo %1.").arg(file.path));
        curl_mimepart* part = curl_mime_addpart(mime.get());
        addMimeData(part, file.name, source.readAll());
        curl_mime_filename(part, QFileInfo(file.path).fileName().toUtf8().constData());
        curl_mime_type(part, types.mimeTypeForFile(file.path, QMimeDatabase::MatchExtension).name().toUtf8().constData());
    }
    return mime;
}

// curl_slist_append copies the text, so the temporary line may go at once. A header with an empty
// value is not sent: libcurl takes "Name:" with nothing after it as an order to leave that header
// out.
HeaderList headerList(const HttpHeaders& headers) {
    // An empty "Expect:" stops libcurl from waiting for a 100 Continue before large bodies.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers)
        list = curl_slist_append(list, (name + ": " + value).constData());
    return HeaderList(list);
}

// The read time-out: a transfer in which nothing moved (body bytes either way, reply
// headers) for that long is abandoned. libcurl's low-speed limit cannot say it: it averages
// over the last seconds, so a request body just sent keeps a silent peer "fast" for a while.
struct Idle {
    CURL* handle;
    const HttpReply* reply;
    std::chrono::milliseconds limit;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    // Below any possible sum, so the first check counts as movement and starts the clock.
    curl_off_t moved = -1;
    bool timedOut = false;
};

// libcurl calls this during the transfer; a result other than 0 aborts it. With a limit of 30000
// ms, a sum unchanged since second 5 still passes at second 35 and aborts at the first check after
// it.
int checkIdle(void* data, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t uploaded) {
    auto* idle = static_cast<Idle*>(data);
    const auto now = std::chrono::steady_clock::now();
    curl_off_t requestSent = 0;  // 0 while still connecting: the connect time-out rules then
    curl_easy_getinfo(idle->handle, CURLINFO_PRETRANSFER_TIME_T, &requestSent);
    // The header count falls back to 0 when a new status line clears the list, so the comparison
    // below takes a change in either direction as movement.
    const curl_off_t moved = downloaded + uploaded + curl_off_t(idle->reply->headers.size());
    if (requestSent == 0 || moved != idle->moved) {
        idle->moved = moved;
        idle->since = now;
        return 0;
    }
    idle->timedOut = now - idle->since > idle->limit;
    return idle->timedOut ? 1 : 0;
}

// Registers `idle` by address, so it has to stay in place until the transfer ends. A connect limit
// of 0 selects libcurl's default of 300 seconds.
void setTimeouts(CURL* handle, const HttpOptions& options, Idle& idle) {
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, checkIdle);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &idle);
    // Without this libcurl never calls the progress callback, and the read time-out would not
    // work.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
}

void setSecurity(CURL* handle, const HttpOptions& options, const QByteArray& caFile) {
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
    if (options.http11Only)
        curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
}

// Items follow '?' or, when the url already has a query, '&': "/a?x=1" with n = "b c" gives
// "/a?x=1&n=b%20c". With maskSecrets the value of a secret-looking item becomes the mask, so that
// form is for logs, never for sending.
QString withQuery(const QString& url, const QueryItems& items, bool maskSecrets) {
    if (items.isEmpty())
        return url;
    QByteArray query;
    for (const auto& [name, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += QUrl::toPercentEncoding(name) + '='
            + (maskSecrets && isSecretQueryItem(name) ? kMask.toLatin1() : QUrl::toPercentEncoding(value));
    }
    return url + (url.contains('?') ? '&' : '?') + QString::fromLatin1(query);
}

}  // namespace

QByteArray HttpReply::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// Without keepCookies nothing of libcurl is touched until the first send. With it, the cookie
// share is made here, and libcurl has to be started before that.
HttpClient::HttpClient(HttpOptions options) : options_(std::move(options)) {
    if (!options_.keepCookies) return;
    initialiseCurlOnce();
    CURLSH* share = curl_share_init();
    if (!share)
        throw HttpError(HttpErrorKind::Other, QStringLiteral("Não foi possível preparar a requisição HTTP."));
    // Only cookies are shared; connections are not. No lock callbacks are set, so while cookies
    // are kept a client and its copies must not send from two threads at once.
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    cookies_ = std::shared_ptr<void>(share, [](void* s) { curl_share_cleanup(static_cast<CURLSH*>(s)); });
}

void HttpClient::setBasicAuth(const QString& user, const QString& password) {
    user_ = user;
    password_ = password;
}

QString HttpClient::fullUrl(const HttpRequest& request) {
    return withQuery(request.url, request.query, false);
}

// Prepares, runs and reads one transfer. libcurl is given the addresses of locals (reply, error
// buffer, header list, form, idle state), so these have to live until curl_easy_perform returns.
HttpReply HttpClient::send(const HttpRequest& request) const {
    initialiseCurlOnce();
    CurlHandle handle(curl_easy_init());
    if (!handle)
        throw HttpError(HttpErrorKind::Other, QStringLiteral("Não foi possível preparar a requisição HTTP."));
    CURL* curl = handle.get();

    const QString address = fullUrl(request);
    const QByteArray url = address.toUtf8();
    const QByteArray caFile = options_.caFile.toLocal8Bit();
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();
    const HeaderList headers = headerList(request.headers);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    HttpReply reply;

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, collectHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reply);
    Mime form;
    if (request.form.isEmpty()) {
        setBody(curl, request.method, request.body);
    } else {
        form = mimeOf(curl, request.form);
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, form.get());
        if (request.method != "POST")
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.constData());
    }
    Idle idle{curl, &reply, std::chrono::milliseconds(options_.readTimeoutMs)};
    setTimeouts(curl, options_, idle);
    setSecurity(curl, options_, caFile);
    if (cookies_) {
        curl_easy_setopt(curl, CURLOPT_SHARE, cookies_.get());
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // the cookie engine on, no file read
    }
    if (!request.user.isEmpty()) {
        // Basic only: libcurl then sends the credentials with the first request instead of
        // waiting for a 401 challenge.
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }

    // Blocks until the reply is complete. A 404 or 500 is still CURLE_OK here; on a failure the
    // partly filled reply is discarded by the throw.
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        throw failureOf(result, curl, address, errorBuffer, idle.timedOut);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    return reply;
}

HttpReply HttpClient::get(const QString& url, const QueryItems& query, const HttpHeaders& headers) const {
    return send(request("GET", url, query, headers, {}));
}

HttpReply HttpClient::post(const QString& url, const QByteArray& body, const HttpHeaders& headers) const {
    return send(request("POST", url, {}, headers, body));
}

HttpReply HttpClient::put(const QString& url, const QByteArray& body, const HttpHeaders& headers) const {
    return send(request("PUT", url, {}, headers, body));
}

HttpReply HttpClient::del(const QString& url, const QByteArray& body, const HttpHeaders& headers) const {
    return send(request("DELETE", url, {}, headers, body));
}

// send looks only at the credentials in the request, so this copy is what makes setBasicAuth take
// effect for the short forms. A request built by the caller has to carry its own.
HttpRequest HttpClient::request(const QByteArray& method, const QString& url, const QueryItems& query,
                                const HttpHeaders& headers, const QByteArray& body) const {
    HttpRequest r;
    r.method = method;
    r.url = url;
    r.query = query;
    r.headers = headers;
    r.body = body;
    r.user = user_;
    r.password = password_;
    return r;
}

QString HttpClient::describe(const HttpRequest& request) {
    // The query items are masked before parsing; a password in the user part of the address is
    // masked after it.
    QUrl url(withQuery(request.url, request.query, true));
    if (!url.password().isEmpty())
        url.setPassword(kMask);

    QString text = QString::fromLatin1(request.method) + ' ' + url.toString(QUrl::FullyEncoded) + '\n';
    if (!request.user.isEmpty())
        text += QStringLiteral("Authorization: Basic %1 (usuário %2)\n").arg(kMask, request.user);
    for (const auto& [name, value] : request.headers)
        text += QString::fromLatin1(name) + ": " + (isSecretHeader(name) ? kMask : QString::fromUtf8(value)) + '\n';
    return text + '\n' + QString::fromUtf8(request.body);
}

QString HttpClient::describe(const HttpReply& reply) {
    QString text = QString::number(reply.status) + ' ' + QString::fromLatin1(reply.reason) + '\n';
    for (const auto& [name, value] : reply.headers)
        text += QString::fromLatin1(name) + ": " + QString::fromUtf8(value) + '\n';
    return text + '\n' + QString::fromUtf8(reply.body);
}

}  // namespace net
