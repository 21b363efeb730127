#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using net::HttpClient;
using net::HttpError;
using net::HttpErrorKind;
using net::HttpOptions;
using net::HttpRequest;

namespace {

HttpOptions shortTimeouts() {
    HttpOptions options;
    options.connectTimeoutMs = 2000;
    options.readTimeoutMs = 1000;
    return options;
}

HttpErrorKind failureKind(const HttpClient& client, const QString& url, QString* message = nullptr) {
    try {
        client.get(url);
    } catch (const HttpError& error) {
        if (message)
            *message = error.message();
        return error.kind();
    }
    ADD_FAILURE() << "no HttpError for " << url.toStdString();
    return HttpErrorKind::Other;
}

class HttpClientTest : public ::testing::Test {
protected:
    LocalHttpServer server;
    HttpClient client{shortTimeouts()};
};

TEST_F(HttpClientTest, GetSendsPercentEncodedQueryAndHeaders) {
    server.enqueue({200, "OK", {{"Content-Type", "text/xml"}}, "<retConsCad><cStat>111</cStat></retConsCad>"});

    const auto reply = client.get(server.baseUrl() + "/ManagerAPIWeb/nfe/conscad",
                                  {{"grupo", "a b&c"}, {"UF", "SP"}, {"nome", "São/José?=+"}},
                                  {{"encode", "true"}, {"cnpj", "12345678000195"}});

    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "<retConsCad><cStat>111</cStat></retConsCad>");
    EXPECT_EQ(reply.header("content-type"), "text/xml");
    ASSERT_EQ(server.requests().size(), 1);
    const auto seen = server.requests().first();
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.target, "/ManagerAPIWeb/nfe/conscad?grupo=a%20b%26c&UF=SP&nome=S%C3%A3o%2FJos%C3%A9%3F%3D%2B");
    EXPECT_EQ(seen.header("encode"), "true");
    EXPECT_EQ(seen.header("cnpj"), "12345678000195");
    EXPECT_EQ(seen.header("Authorization"), "");
}

TEST(HttpClientUrl, QueryIsAppendedToAnExistingOne) {
    HttpRequest request;
    request.url = "http://127.0.0.1/x?a=1";
    request.query = {{"b", "2 3"}};
    EXPECT_EQ(HttpClient::fullUrl(request), "http://127.0.0.1/x?a=1&b=2%203");
}

TEST_F(HttpClientTest, BodyMethodsSendTheirBodyAndHeaders) {
    const QByteArray json = R"({"lote":12,"peso":"481,5"})";
    const QList<QByteArray> methods{"POST", "PUT", "DELETE"};
    for (const QByteArray& method : methods) {
        const net::HttpHeaders headers{{"Content-Type", "application/json"}};
        const auto reply = method == "POST" ? client.post(server.baseUrl() + "/r", json, headers)
                         : method == "PUT"  ? client.put(server.baseUrl() + "/r", json, headers)
                                            : client.del(server.baseUrl() + "/r", json, headers);
        EXPECT_EQ(reply.status, 200);
        const auto seen = server.requests().last();
        EXPECT_EQ(seen.method, method);
        EXPECT_EQ(seen.body, json) << method.constData();
        EXPECT_EQ(seen.header("Content-Type"), "application/json") << method.constData();
        EXPECT_EQ(seen.header("Expect"), "") << method.constData();
    }
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(HttpClientTest, BasicAuthenticationGoesWithTheFirstRequest) {
    client.setBasicAuth("usuário", "s3nha:com:dois-pontos");
    client.get(server.baseUrl() + "/conscad");

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().header("Authorization"),
              "Basic " + QString("usuário:s3nha:com:dois-pontos").toUtf8().toBase64());
}

TEST_F(HttpClientTest, ErrorStatusIsReturnedWithItsBody) {
    const struct {
        int status;
        QByteArray reason;
        QByteArray body;
    } cases[] = {{404, "Not Found", "sem cadastro"}, {500, "Internal Server Error", "EspdManNFeException|falha"}};
    for (const auto& c : cases) {
        server.enqueue({c.status, c.reason, {}, c.body});
        const auto reply = client.get(server.baseUrl() + "/x");
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.reason, c.reason);
        EXPECT_EQ(reply.body, c.body);
    }
}

TEST_F(HttpClientTest, SlowReplyFailsAfterTheReadTimeout) {
    server.enqueue({200, "OK", {}, "tarde demais", 4000});
    QElapsedTimer clock;
    clock.start();
    QString message;

    EXPECT_EQ(failureKind(client, server.baseUrl() + "/lento", &message), HttpErrorKind::Timeout);
    EXPECT_LT(clock.elapsed(), 3500);
    EXPECT_TRUE(message.startsWith("Tempo esgotado aguardando a resposta de 127.0.0.1:")) << message.toStdString();
}

TEST_F(HttpClientTest, SilentPeerAfterARequestBodyFailsAfterTheReadTimeout) {
    server.enqueue({200, "OK", {}, "tarde demais", 5000});
    QElapsedTimer clock;
    clock.start();
    try {
        client.post(server.baseUrl() + "/lento", QByteArray(2000, 'x'));
        ADD_FAILURE() << "no time-out";
    } catch (const HttpError& error) {
        EXPECT_EQ(error.kind(), HttpErrorKind::Timeout);
        EXPECT_TRUE(error.message().startsWith("Tempo esgotado aguardando a resposta de 127.0.0.1:"));
    }
    EXPECT_LT(clock.elapsed(), 3500);
}

TEST(HttpClientFailure, ClosedPortIsRefused) {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QString message;

    EXPECT_EQ(failureKind(HttpClient(shortTimeouts()), QString("http://127.0.0.1:%1/").arg(port), &message),
              HttpErrorKind::ConnectionRefused);
    EXPECT_EQ(message, QString("Não foi possível conectar a 127.0.0.1:%1: conexão recusada.").arg(port));
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyWhenAsked) {
    const LocalHttpServer::Reply redirect{302, "Found", {{"Location", "/destino"}}, {}};
    server.enqueue(redirect);
    EXPECT_EQ(client.get(server.baseUrl() + "/origem").status, 302);
    EXPECT_EQ(server.requests().size(), 1);

    HttpOptions following = shortTimeouts();
    following.followRedirects = true;
    server.enqueue(redirect);
    server.enqueue({200, "OK", {}, "chegou"});
    const auto reply = HttpClient(following).get(server.baseUrl() + "/origem");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "chegou");
    EXPECT_EQ(server.requests().last().target, "/destino");
}

TEST(HttpClientTls, TrustedTestCertificateIsAcceptedAndRefusedWithoutIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const TestCertificate certificate = generateTestCertificate(folder.path());
    LocalHttpServer server(certificate);
    server.enqueue({200, "OK", {}, "seguro"});

    HttpOptions trusting = shortTimeouts();
    trusting.caFile = certificate.certFile;
    EXPECT_EQ(HttpClient(trusting).get(server.baseUrl() + "/s").body, "seguro");

    QString message;
    EXPECT_EQ(failureKind(HttpClient(shortTimeouts()), server.baseUrl() + "/s", &message), HttpErrorKind::Tls);
    EXPECT_TRUE(message.startsWith("Falha na conexão segura (TLS) com 127.0.0.1:")) << message.toStdString();
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(HttpClientLog, DescriptionsMaskCredentials) {
    HttpRequest request;
    request.method = "POST";
    request.url = "http://operador:segredo-url@127.0.0.1:8080/api";
    request.query = {{"grupo", "G1"}, {"senha", "segredo-query"}};
    request.headers = {{"Authorization", "Bearer segredo-token"}, {"cnpj", "123"}};
    request.body = "{}";
    request.user = "edoc";
    request.password = "segredo-basic";

    const QString text = HttpClient::describe(request);
    EXPECT_FALSE(text.contains("segredo")) << text.toStdString();
    EXPECT_TRUE(text.startsWith("POST http://operador:****@127.0.0.1:8080/api?grupo=G1&senha=****\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Authorization: Basic **** (usuário edoc)\n"));
    EXPECT_TRUE(text.contains("Authorization: ****\n"));
    EXPECT_TRUE(text.contains("cnpj: 123\n"));
    EXPECT_TRUE(text.endsWith("\n\n{}"));

    net::HttpReply reply;
    reply.status = 404;
    reply.reason = "Not Found";
    reply.headers = {{"Content-Type", "text/plain"}};
    reply.body = "nada";
    EXPECT_EQ(HttpClient::describe(reply), "404 Not Found\nContent-Type: text/plain\n\nnada");
}

}  // namespace

TEST_F(HttpClientTest, CookiesAreKeptOnlyWhenAskedAndForTheClientsLife) {
    HttpOptions keeping = shortTimeouts();
    keeping.keepCookies = true;
    const HttpClient cookieClient(keeping);
    server.enqueue({200, "OK", {{"Set-Cookie", "sessao=abc123; Path=/"}}, {}});
    cookieClient.get(server.baseUrl() + "/login");
    cookieClient.post(server.baseUrl() + "/dados", "{}");
    EXPECT_EQ(server.requests().last().header("Cookie"), "sessao=abc123");

    HttpClient(keeping).get(server.baseUrl() + "/outro");
    EXPECT_EQ(server.requests().last().header("Cookie"), "") << "a new client starts without cookies";

    server.enqueue({200, "OK", {{"Set-Cookie", "sessao=xyz; Path=/"}}, {}});
    client.get(server.baseUrl() + "/login");
    client.get(server.baseUrl() + "/dados");
    EXPECT_EQ(server.requests().last().header("Cookie"), "") << "cookies are off by default";
}

TEST_F(HttpClientTest, MultipartFormSendsFieldsInOrderThenTheFileWithItsType) {
    QTemporaryDir folder;
    const QString path = folder.filePath("laudo técnico.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4 conteúdo");
    file.close();
    HttpRequest request;
    request.method = "POST";
    request.url = server.baseUrl() + "/files";
    request.form.fields = {{"zeta", "último"}, {"alfa", "1"}};
    request.form.files = {{"file", path}};

    client.send(request);

    ASSERT_EQ(server.requests().size(), 1);
    const auto seen = server.requests().first();
    const QByteArray type = seen.header("Content-Type");
    ASSERT_TRUE(type.startsWith("multipart/form-data; boundary=")) << type.constData();
    const QByteArray boundary = "--" + type.mid(type.indexOf('=') + 1);
    const QByteArray body = seen.body;
    const qsizetype zeta = body.indexOf("name=\"zeta\"\r\n\r\núltimo\r\n" + boundary);
    const qsizetype alfa = body.indexOf("name=\"alfa\"\r\n\r\n1\r\n" + boundary);
    const qsizetype arquivo = body.indexOf("name=\"file\"; filename=\"laudo técnico.pdf\"\r\n"
                                           "Content-Type: application/pdf\r\n\r\n%PDF-1.4 conteúdo\r\n" + boundary + "--");
    EXPECT_GE(zeta, 0);
    EXPECT_GT(alfa, zeta);
    EXPECT_GT(arquivo, alfa);
    EXPECT_EQ(body.count("Content-Disposition: form-data"), 3);
}

TEST_F(HttpClientTest, MultipartFileThatCannotBeReadFailsBeforeSending) {
    HttpRequest request;
    request.method = "POST";
    request.url = server.baseUrl() + "/files";
    request.form.files = {{"file", "/nao/existe/laudo.pdf"}};
    try {
        client.send(request);
        ADD_FAILURE() << "no HttpError";
    } catch (const HttpError& error) {
        EXPECT_TRUE(error.message().contains("/nao/existe/laudo.pdf")) << error.message().toStdString();
    }
    EXPECT_TRUE(server.requests().isEmpty());
}
