// Sending mail through the SMTP sink: what arrives, how the connection is protected, and
// how a refusal or a silent server comes back.
#include "platform/net/Mail.h"
#include "support/SmtpSink.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using net::MailError;
using net::MailErrorKind;
using net::MailTls;

namespace {

// comAutenticacao gives this to the sink as the password it accepts, and the tests log in with it.
// The refusal test also searches the error text for it, so it has to stay a string that could not
// turn up in a message by chance.
const QString kSenha = QStringLiteral("s3nh@-Secreta");

// With confia false the sink's CA is left out of the options, so the client has nothing to check
// the sink's certificate against and the unknown-certificate cases must fail. The two-second
// limits keep a stuck exchange from hanging the suite.
net::MailOptions opcoes(const SmtpSink& sink, bool confia = true) {
    net::MailOptions o;
    o.connectTimeoutMs = 2000;
    o.readTimeoutMs = 2000;
    if (confia) o.caFile = sink.caFile();
    return o;
}

// The braces fill the server in the order host, port, TLS mode, user, password. The port comes
// from the running sink, so the sink must be built first; an empty user goes with the sinks that
// ask for no login.
net::MailServer servidor(const SmtpSink& sink, MailTls tls, const QString& usuario = {}, const QString& senha = {}) {
    return {QStringLiteral("127.0.0.1"), sink.port(), tls, usuario, senha};
}

net::MailMessage mensagem(const QString& para = QStringLiteral("pecuarista@example.com")) {
    net::MailMessage m;
    m.from = QStringLiteral("compras@example.com");
    m.to = {para};
    m.subject = QStringLiteral("Referente à Ordem de Compra 123");
    m.body = QStringLiteral("Olá");
    return m;
}

SmtpSinkOptions tlsDoSink(bool startTls, bool implicitTls = false) {
    SmtpSinkOptions o;
    o.startTls = startTls;
    o.implicitTls = implicitTls;
    return o;
}

// A sink that requires AUTH as the buyer, with kSenha.
SmtpSinkOptions comAutenticacao(const QStringList& recusados = {}) {
    SmtpSinkOptions o;
    o.user = QStringLiteral("compras@example.com");
    o.password = kSenha;
    // A recipient in this list is turned down by the sink even after a correct login, which is how
    // a test gets past authentication and still fails.
    o.refused = recusados;
    return o;
}

// The kind of the failure, or nothing when the message went.
std::optional<MailErrorKind> envia(const net::MailServer& s, const net::MailMessage& m, const net::MailOptions& o,
                                   QString* texto = nullptr) {
    // Turns the exception into a value, so a test can compare success and each kind of failure
    // with one EXPECT_EQ. Another exception type is not caught and fails the test.
    try {
        net::sendMail(s, m, o);
        return std::nullopt;
    } catch (const MailError& e) {
        // Message and detail are joined so that a search for a leaked password covers both. The
        // text is replaced, not appended, and stays as it was when the message goes through.
        if (texto) *texto = e.message() + u'\n' + e.detail();
        return e.kind();
    }
}

TEST(MailTest, AMensagemChegaComAssuntoCorpoEnderecosEAnexo) {
    SmtpSink sink(comAutenticacao());
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ORDEM_COMPRA.PDF"));
    QByteArray conteudo("%PDF-1.4\n");
    // Appends the byte values 0 to 255 after the nine-byte header, 265 bytes in all. NUL, CR, LF
    // and the bytes above 127 are among them, so an attachment not carried as binary would come
    // back different.
    for (int i = 0; i < 256; ++i) conteudo += char(i);
    {
        // The inner block closes the file, which flushes it to disk before sendMail reads it by
        // path.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    net::MailMessage m = mensagem();
    m.to << QStringLiteral("gerente@example.com");
    // Long enough to be folded into several encoded words, with accents on the cuts.
    m.subject = QStringLiteral("Referente à Ordem de Compra 123 — negociação açougue àéíóú ãõ ç ÀÉÍÓÚ fim");
    m.body = QStringLiteral("Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo anexado, ação nº 1.");
    m.attachments = {{caminho}};
    ASSERT_EQ(envia(servidor(sink, MailTls::IfOffered, QStringLiteral("compras@example.com"), kSenha), m, opcoes(sink)),
              std::nullopt);

    const auto recebidas = sink.messages();
    ASSERT_EQ(recebidas.size(), 1);
    const SmtpSink::Message& r = recebidas[0];
    EXPECT_EQ(r.mailFrom, QStringLiteral("compras@example.com"));
    EXPECT_EQ(r.recipients, (QStringList{QStringLiteral("pecuarista@example.com"), QStringLiteral("gerente@example.com")}));
    EXPECT_EQ(r.from, QStringLiteral("compras@example.com"));
    EXPECT_EQ(r.to, QStringLiteral("pecuarista@example.com, gerente@example.com"));
    EXPECT_TRUE(r.tls);
    EXPECT_EQ(r.login, QStringLiteral("compras@example.com"));
    EXPECT_EQ(r.subject.toStdString(), m.subject.toStdString());
    EXPECT_EQ(r.bodyType, QStringLiteral("text/plain"));
    // Only the ends are trimmed, so a line break added after the text does not matter, while the
    // space before the first line break inside the body still has to arrive.
    EXPECT_EQ(r.body.trimmed().toStdString(), m.body.trimmed().toStdString());
    ASSERT_EQ(r.attachments.size(), 1);
    EXPECT_EQ(r.attachments[0].fileName, QStringLiteral("ORDEM_COMPRA.PDF"));
    EXPECT_EQ(r.attachments[0].contentType, QStringLiteral("application/pdf"));
    QFile anexo(r.attachments[0].path);
    ASSERT_TRUE(anexo.open(QIODevice::ReadOnly));
    EXPECT_EQ(anexo.readAll(), conteudo);
}

// With TLS required the server must offer it; otherwise STARTTLS is used when offered.
// Certificates are always verified.
TEST(MailTest, AConexaoSeguraSegueOServidorEAExigencia) {
    struct Caso {
        const char* nome;
        SmtpSinkOptions sink;
        MailTls tls;
        bool confia;
        std::optional<MailErrorKind> falha;
    };
    const Caso casos[] = {
        {"sem TLS no servidor, quando oferecido", tlsDoSink(false), MailTls::IfOffered, true, std::nullopt},
        {"sem TLS no servidor, exigido", tlsDoSink(false), MailTls::Required, true, MailErrorKind::Tls},
        {"STARTTLS oferecido", tlsDoSink(true), MailTls::IfOffered, true, std::nullopt},
        {"STARTTLS oferecido, certificado desconhecido", tlsDoSink(true), MailTls::IfOffered, false, MailErrorKind::Tls},
        {"STARTTLS exigido", tlsDoSink(true), MailTls::Required, true, std::nullopt},
        {"SMTPS", tlsDoSink(true, true), MailTls::Implicit, true, std::nullopt},
        {"SMTPS, certificado desconhecido", tlsDoSink(true, true), MailTls::Implicit, false, MailErrorKind::Tls},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SmtpSink sink(c.sink);
        // Each case gets its own sink, so the message count that follows belongs to this case
        // alone.
        EXPECT_EQ(envia(servidor(sink, c.tls), mensagem(), opcoes(sink, c.confia)), c.falha);
        const auto recebidas = sink.messages();
        ASSERT_EQ(recebidas.size(), c.falha ? 0 : 1);
        if (!c.falha) {
            // A sink offering neither form of TLS must report a plain connection: for the first
            // case both flags are false and tls is expected false.
            EXPECT_EQ(recebidas[0].tls, c.sink.startTls || c.sink.implicitTls);
        }
    }
}

TEST(MailTest, RecusasDoServidorNaoEntreganNadaENaoMostramASenha) {
    SmtpSink sink(comAutenticacao({QStringLiteral("recusado@example.com")}));
    QString texto;
    // The wrong password stops the first attempt at the login; the second logs in correctly and is
    // stopped at the recipient. The same sink serves both, so the final empty check covers the two
    // attempts.
    EXPECT_EQ(envia(servidor(sink, MailTls::Required, QStringLiteral("compras@example.com"), QStringLiteral("errada!")),
                    mensagem(), opcoes(sink), &texto),
              MailErrorKind::Authentication);
    EXPECT_FALSE(texto.contains(QStringLiteral("errada!")));
    EXPECT_EQ(envia(servidor(sink, MailTls::Required, QStringLiteral("compras@example.com"), kSenha),
                    mensagem(QStringLiteral("recusado@example.com")), opcoes(sink), &texto),
              MailErrorKind::Refused);
    EXPECT_TRUE(texto.contains(QStringLiteral("550"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(kSenha));
    EXPECT_TRUE(sink.messages().isEmpty());
}

TEST(MailTest, ServidorForaDoArOuMudoFalhaNoTempo) {
    QTcpServer mudo;  // listens, never answers: the connection is made, no greeting comes
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    // The port is kept now because serverPort() gives 0 once the server has closed, and the second
    // half needs the same number.
    const quint16 porta = mudo.serverPort();
    net::MailOptions o;
    o.connectTimeoutMs = 2000;
    // The system completes the connection to a listening socket even if nobody accepts it, so the
    // connect limit is not what ends this attempt. The one-second read limit is, and the
    // five-second bound below leaves room for a slow machine.
    o.readTimeoutMs = 1000;
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(envia({QStringLiteral("127.0.0.1"), porta, MailTls::IfOffered, {}, {}}, mensagem(), o), MailErrorKind::Timeout);
    EXPECT_LT(relogio.elapsed(), 5000);
    // With the listener gone the same port rejects the connection at once, which must come back as
    // a different kind from the silence above.
    mudo.close();
    EXPECT_EQ(envia({QStringLiteral("127.0.0.1"), porta, MailTls::IfOffered, {}, {}}, mensagem(), o),
              MailErrorKind::ConnectionRefused);
}

}  // namespace
