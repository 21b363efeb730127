// The traceability platform client against a platform on loopback (plain and TLS), on
// pctrace's own connection to the test's database.
#include "EcotraceFixture.h"
#include "traceability/FMXUtils.h"
#include "traceability/UFMXAutenticacao.h"
#include "traceability/UFMXRecursosAPI.h"

#include <QTemporaryDir>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Object comparison on ordered_json follows key order, so the bodies checked through this helper
// must match in field order as well as in values. A body that is not JSON makes the parse throw
// and fails the test.
Json corpoDe(const LocalHttpServer::Request& requisicao) { return Json::parse(requisicao.body.toStdString()); }

// Returns the text of the exception the call threw. The fixed text at the end makes a call that
// did not throw fail the comparison with a readable value; anything not derived from
// std::exception still escapes.
std::string mensagemDaFalha(const std::function<void()>& chamada) {
    try {
        chamada();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no failure)";
}

// --- configuration --------------------------------------------------------------------------

TEST(FMXUtilsTest, TextHelpers) {
    // The doubled backslash puts the six characters of the escape itself into the input, so this
    // checks decoding of escaped text rather than of an accented letter.
    EXPECT_EQ(TFMXUtils::ReplaceHexToString(QStringLiteral("Jos\\u00e9 da Concei\\u00e7\\u00e3o")),
              QStringLiteral("José da Conceição"));
    EXPECT_EQ(TFMXUtils::ReplaceHexToString(QStringLiteral("sem escape")), QStringLiteral("sem escape"));
    // A backslash followed by u starts an escape, and "sers" is not four hexadecimal digits, so
    // the text is refused instead of being passed through unchanged.
    EXPECT_THROW(TFMXUtils::ReplaceHexToString(QStringLiteral("C:\\users")), std::invalid_argument);
    EXPECT_EQ(TFMXUtils::StringToHex(QStringLiteral("AB")), QStringLiteral("4142"));
    // The four digits give the single character U+00E3; the leading zero pair leaves no character
    // of its own.
    EXPECT_EQ(TFMXUtils::HexToString(QStringLiteral("00E3")), QStringLiteral("ã"));
    EXPECT_EQ(TFMXUtils::ReplaceCommaText(QStringLiteral("\"a\",\"b\"")), QStringLiteral("a,b"));
    // Accented letters fall back to their base letter, while a character without one becomes a
    // single question mark, as the last two here do.
    EXPECT_EQ(TFMXUtils::RemoveAcento(QStringLiteral("Ação São Tomé ß €")), QStringLiteral("Acao Sao Tome ? ?"));
}

TEST(FMXAutenticacaoTest, UrlSplitsIntoHostAndPort) {
    // The port is handled as text and is empty when the URL has none. What follows the colon is
    // kept to ten characters, so 8080/api/v1/x yields 8080/api/v.
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"https://ecotrace.example.com:8443", "ecotrace.example.com", "8443"},
        {"https://ecotrace.example.com", "ecotrace.example.com", ""},
        {"http://10.0.0.5:8080/api/v1/x", "10.0.0.5", "8080/api/v"},
        {"xecotrace.example.com:81", "ecotrace.example.com", "81"},
    };
    for (const auto& [url, host, porta] : casos) {
        const auto [lidoHost, lidaPorta] = TFMXAutenticacao::SeparaHostPorta(QString::fromLatin1(url));
        EXPECT_EQ(lidoHost, QLatin1String(host)) << url;
        EXPECT_EQ(lidaPorta, QLatin1String(porta)) << url;
    }
}

class EcotraceConfiguracaoTest : public EcotraceFixture {};

TEST_F(EcotraceConfiguracaoTest, CredentialsComeFromTheRowFoundByItsUpperCasedName) {
    configura(QStringLiteral("https://ecotrace.example.com:8443"));
    // An id of zero selects the row by name. Further down, id 300 finds the same row although the
    // name passed with it is a different one.
    const TFMXAutenticacao porNome(library->DBXConnection, 1, QStringLiteral("ECOTRACE"), 0);
    EXPECT_EQ(porNome.CNPJ(), QStringLiteral("12345678000190"));
    EXPECT_EQ(porNome.EMAIL(), QStringLiteral("abate@planta.com.br"));
    EXPECT_EQ(porNome.HOST(), QStringLiteral("ecotrace.example.com"));
    EXPECT_EQ(porNome.PORTA(), QStringLiteral("8443"));
    EXPECT_EQ(porNome.BASEURL(), QStringLiteral("https://ecotrace.example.com:8443"));
    // The accessor returns the stored form, not the password. The login test below sees the plain
    // password in the request body, so the client opens it on the way out.
    EXPECT_NE(porNome.SENHA(), QLatin1String(kSenha));  // kept sealed
    const TFMXAutenticacao porId(library->DBXConnection, 1, QStringLiteral("OUTRA"), 300);
    EXPECT_EQ(porId.EMAIL(), QStringLiteral("abate@planta.com.br"));

    // With no URL in the row the constructor itself throws, so no configuration object exists with
    // an empty host.
    configura(QString());
    EXPECT_EQ(mensagemDaFalha([&] { TFMXAutenticacao(library->DBXConnection, 1, QStringLiteral("ECOTRACE"), 0); }),
              "Atenção! URL não informada na API ECOTRACE");
}

TEST_F(EcotraceConfiguracaoTest, ResourcesResolveTheirPathsAndRememberTheirIds) {
    // One object serves several lookups, and each lookup overwrites the remembered id. Read the id
    // right after the call it belongs to: here it goes from 305 to 301.
    TFMXRecursosAPI recursos(library->DBXConnection, QStringLiteral("ECOTRACE"), 0);
    EXPECT_EQ(recursos.ConsultaSequencialIA(), QStringLiteral("/ia/sequencial"));
    EXPECT_EQ(recursos.ULTIMOIDINTEGRACAO(), 305);
    EXPECT_EQ(recursos.EnviaCorrelacionamentoAbate(), QStringLiteral("/v1/correlacionamento"));
    EXPECT_EQ(recursos.ULTIMOIDINTEGRACAO(), 301);
    // Prepares two kinds of missing resource: row 306 stays but has a blank path, row 307 is gone.
    // Both give the same message, yet the remembered id tells them apart, 306 for the blank path
    // and 0 for the absent row.
    admin(QStringLiteral("UPDATE zorve_mat.integracao_recurso SET stored_procedure = ' ' WHERE id_integracao_recurso = 306;"
                         "DELETE FROM zorve_mat.integracao_recurso WHERE id_integracao_recurso = 307"));
    EXPECT_EQ(mensagemDaFalha([&] { recursos.CancelaPeso(); }), "CancelaPeso , Recurso não encontrado/não cadastrado");
    EXPECT_EQ(recursos.ULTIMOIDINTEGRACAO(), 306);
    EXPECT_EQ(mensagemDaFalha([&] { recursos.AtualizaPeso(); }), "AtualizaPeso , Recurso não encontrado/não cadastrado");
    EXPECT_EQ(recursos.ULTIMOIDINTEGRACAO(), 0);
    // By id, whatever the name; a name holding a quote is bound, not written into the statement.
    TFMXRecursosAPI porId(library->DBXConnection, QStringLiteral("ECO'TRACE"), 300);
    EXPECT_EQ(porId.EscalaAbate(), QStringLiteral("/v1/escala"));
    // With id zero the quoted name is really used in the search. It matches no row and ends in the
    // ordinary not-found message, not in an SQL syntax error.
    TFMXRecursosAPI outra(library->DBXConnection, QStringLiteral("ECO'TRACE"), 0);
    EXPECT_EQ(mensagemDaFalha([&] { outra.EscalaAbate(); }), "EscalaAbate , Recurso não encontrado/não cadastrado");
}

// --- authentication and sending -------------------------------------------------------------

class EcotraceClienteTest : public EcotraceFixture {};

TEST_F(EcotraceClienteTest, LoginPostsCnpjEmailAndPasswordAndReadsTheToken) {
    // The reply is queued before the client is called, because the login blocks until the server
    // answers.
    servidor.enqueue(token());
    EXPECT_EQ(novoCliente().AutenticacaoExceptionEcoTraceMETODO(), QStringLiteral("tok-77"));
    const auto pedido = servidor.requests().at(0);
    EXPECT_EQ(pedido.method, "POST");
    EXPECT_EQ(pedido.target, "/Ecotrace/Autenticacao");
    EXPECT_EQ(pedido.header("Cache-Control"), "no-cache");
    EXPECT_EQ(corpoDe(pedido),
              Json::parse(R"({"cnpj":"12345678000190","email":"abate@planta.com.br","password":"Senha-Ecotrace-9"})"));
    // A successful login by itself leaves no row in the integration log.
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(EcotraceClienteTest, LoginFailuresSayWhy) {
    // An "error" or a "message" field in a JSON reply becomes the whole failure text. A body that
    // is not JSON is quoted after the general prefix instead.
    const std::tuple<LocalHttpServer::Reply, const char*> casos[] = {
        {resposta(R"({"error":"Credenciais inválidas"})", 401), "Credenciais inválidas"},
        {resposta(R"({"message":"Usuário bloqueado"})", 403), "Usuário bloqueado"},
        {{401, "Unauthorized", {{"Content-Type", "text/plain"}}, "acesso negado", 0}, "Autenticação falhou: acesso negado"},
    };
    for (const auto& [falha, mensagem] : casos) {
        servidor.enqueue(falha);
        EXPECT_EQ(mensagemDaFalha([&] { novoCliente().AutenticacaoExceptionEcoTraceMETODO(); }), mensagem);
    }
    // Status 200 is not enough: a reply without the token field is a failure too. The search for
    // "token" leaves the rest of the wording free.
    servidor.enqueue(resposta(R"({"access":"x"})"));
    EXPECT_NE(mensagemDaFalha([&] { novoCliente().AutenticacaoExceptionEcoTraceMETODO(); }).find("token"),
              std::string::npos);

    // Points the configuration at a port nobody listens on, so the connection itself fails and no
    // reply needs to be queued.
    configura(portaFechada());
    EXPECT_EQ(mensagemDaFalha([&] { novoCliente().AutenticacaoExceptionEcoTraceMETODO(); }),
              "Autenticação falhou: Socket Error - Servidor não Localizado");
}

TEST_F(EcotraceClienteTest, ASilentPlatformIsATransportFailure) {
    LocalHttpServer::Reply lenta = token();
    lenta.delayMs = 4000;  // well past the client's second of silence
    servidor.enqueue(lenta);
    const std::string falha = mensagemDaFalha([&] { novoCliente().AutenticacaoExceptionEcoTraceMETODO(); });
    // rfind with position 0 tests for a prefix, so the details after it may vary.
    EXPECT_EQ(falha.rfind("Autenticação falhou: Tempo esgotado", 0), 0u) << falha;
}

TEST_F(EcotraceClienteTest, RetryingLoginLogsEachOfItsThreeAttemptsAndNeverTheCredentials) {
    configura(portaFechada());
    TFMXEcoTrace& ecotrace = novoCliente();
    // Unlike the variant used above, this login does not throw: after its last attempt it returns
    // an empty token and leaves the reasons in the log.
    EXPECT_TRUE(ecotrace.AutenticacaoEcoTraceMETODO().isEmpty());
    // The leading dash stands where other entries show a resource id, since a login resolves no
    // resource.
    const QString falha = QStringLiteral("-|Lote 77-1 - Sequêncial 12|Falha na Execução|"
                                         "Autenticação falhou: Socket Error - Servidor não Localizado");
    EXPECT_EQ(log(), QStringList({falha, falha, falha}));
    // Joins the sent JSON, the received JSON and the message of every row into one text. concat_ws
    // skips nulls, so a row with an empty column still contributes its other columns.
    const QString todoOLog = adminValor(QStringLiteral(
        "SELECT string_agg(concat_ws('|', json_envio, json_retorno, mensagem_retorno), '') FROM zorve_mat.integracao_log"));
    EXPECT_FALSE(todoOLog.contains(QLatin1String(kSenha)));
    // Proves that the joined text really came from filled rows; without it the password check
    // above would also pass on an empty log.
    EXPECT_TRUE(todoOLog.contains(QStringLiteral("Não foi possível autenticar o serviço.")));
}

TEST_F(EcotraceClienteTest, RestSenderAcceptsOnly200) {
    TFMXEcoTrace& ecotrace = novoCliente();
    TFMXRecursosAPI recursos(library->DBXConnection, QStringLiteral("ECOTRACE"), 0);
    // This login uses its own path and a body without the CNPJ, but reads the token from the same
    // field.
    servidor.enqueue(resposta(R"({"token":"tok-ia"})"));
    EXPECT_EQ(ecotrace.AutenticacaoExceptionEcoTraceMETODO_IA(), QStringLiteral("tok-ia"));
    EXPECT_EQ(servidor.requests().at(0).target, "/auth/get-token");
    EXPECT_EQ(corpoDe(servidor.requests().at(0)),
              Json::parse(R"({"email":"abate@planta.com.br","password":"Senha-Ecotrace-9"})"));

    servidor.enqueue(resposta(R"({"message":"senha expirada"})", 401));
    EXPECT_EQ(mensagemDaFalha([&] { ecotrace.AutenticacaoExceptionEcoTraceMETODO_IA(); }),
              "Autenticação falhou. Código: 401 Mensagem: senha expirada");
    // With an empty body there is no message to quote, so a fixed text takes its place after the
    // status code.
    servidor.enqueue(resposta("", 500));
    EXPECT_EQ(mensagemDaFalha([&] { ecotrace.AutenticacaoExceptionEcoTraceMETODO_IA(); }),
              "Autenticação falhou. Código: 500 Mensagem:  Erro desconhecido");

    // Each of the three attempts logs in again before sending, so replies are queued in pairs: a
    // token, then the 201. Queued in another order, the login would receive the 201 reply.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        servidor.enqueue(resposta(R"({"token":"tok-ia"})"));
        servidor.enqueue(resposta(R"({"message":"criado"})", 201));
    }
    // Starts with a value so that the check below proves the output is cleared on failure and not
    // merely left untouched.
    QString retorno = QStringLiteral("anterior");
    EXPECT_FALSE(ecotrace.ConsultaSequencialMETODO_IA(QDate(2024, 3, 5), QStringLiteral("12"), 2, retorno));
    EXPECT_TRUE(retorno.isEmpty());
    // 305 is the id of the sequence resource that was called. Status 201 counts as a failure here
    // even though it belongs to the 2xx range.
    const QString falha = QStringLiteral("305|Lote 77-1 - Sequêncial 12|Falha na Execução|"
                                         "O Serviço (/ia/sequencial) falhou. Código: 201 Mensagem: criado");
    EXPECT_EQ(log(), QStringList({falha, falha, falha}));
}

TEST_F(EcotraceClienteTest, LogRowsTellTheOutcomeOfEachReply) {
    TFMXEcoTrace& ecotrace = novoCliente();
    // Six replies give five log entries, the blank one having none. A missing "success" counts as
    // failure, the string "true" counts as success, and without "msg" the whole reply becomes the
    // message.
    for (const char* retorno : {R"({"success":true,"msg":"Correlacionado"})", R"({"success":false,"msg":"Lote fechado"})",
                                R"({"msg":"sem situação"})", R"({"success":"true"})", "texto puro", "  "})
        ecotrace.RegistraLogEcotrace(QStringLiteral("{}"), QString::fromUtf8(retorno));
    EXPECT_EQ(log(), QStringList({QStringLiteral("-|Lote 77-1 - Sequêncial 12|Executada|Correlacionado"),
                                  QStringLiteral("-|Lote 77-1 - Sequêncial 12|Falha na Execução|Lote fechado"),
                                  QStringLiteral("-|Lote 77-1 - Sequêncial 12|Falha na Execução|sem situação"),
                                  QStringLiteral("-|Lote 77-1 - Sequêncial 12|Executada|{\"success\":\"true\"}"),
                                  QStringLiteral("-|Lote 77-1 - Sequêncial 12|Falha na Execução|texto puro")}));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_mat.integracao_log WHERE json_retorno IS NULL")),
              QStringLiteral("1"));
}

TEST_F(EcotraceClienteTest, ErrorRepliesStayValidJsonWhateverTheMessage) {
    // Quotes and a backslash would break a reply built by plain concatenation: the parse below
    // would throw. Parsing and comparing shows the text survives the round trip.
    const QString mensagem = QStringLiteral("campo \"lote\" inválido \\ fim");
    const Json erro = Json::parse(TFMXEcoTrace::MontaRetornoErro(mensagem).toStdString());
    EXPECT_EQ(QString::fromStdString(erro["msg"].get<std::string>()), mensagem);
    EXPECT_EQ(erro["success"], false);
}

TEST_F(EcotraceClienteTest, TlsPeerIsVerifiedAgainstTheTrustedCertificate) {
    QTemporaryDir pasta;
    const TestCertificate certificado = generateTestCertificate(pasta.path());
    LocalHttpServer seguro(certificado);
    configura(seguro.baseUrl());
    seguro.enqueue(token());
    // Starts from the client's default options so that the trusted certificate file is the sole
    // difference between the two clients.
    net::HttpOptions confia = TFMXEcoTrace::OpcoesHttp();
    confia.caFile = certificado.certFile;
    EXPECT_EQ(novoCliente(confia).AutenticacaoExceptionEcoTraceMETODO(), QStringLiteral("tok-77"));
    // The default client does not know this certificate and must throw. No second reply is queued,
    // because the connection has to end before any request.
    EXPECT_THROW(novoCliente().AutenticacaoExceptionEcoTraceMETODO(), std::runtime_error);
    // The count stays at the one accepted login, which shows that the refused connection never
    // delivered the credentials.
    EXPECT_EQ(seguro.requests().size(), 1);
}

}  // namespace
