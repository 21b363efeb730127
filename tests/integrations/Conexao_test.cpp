// The web hook connection against a receiver on loopback (plain and TLS), on the test's own
// database, inside a transaction of the caller as an approval holds it.
#include "integrations/webhooks/Webhooks.API.Conn.h"

#include "WebhookFixture.h"
#include "support/QtPrinters.h"
#include "platform/db/DatabaseError.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace {

// The full text expected when a reply fails the format check. It is compared both with the thrown
// message and with the last field of the log row, so a change of wording in the connection has to
// be repeated here.
const QString kErroFormato = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Korbinel ERP! Campos esperados: status e message, por favor verifique!");

// What RequestJson gave back: its result, or the text of what it threw.
struct Envio {
    // An empty result does not by itself mean a failure: the 302 case returns an empty body and
    // leaves falha empty too. A throw is recognised by falha.
    QString resultado;
    QString falha;
    // RequestJson fills this by reference. A value still at -1 after the call is how the tests see
    // that no HTTP status was ever received.
    int status = -1;
};

// Keeps one TConexao through a test, so that calls share what it remembers, such as cookies. It is
// built from opcoes on the first envia; a test that needs other options has to put its own
// connection in conexao.
class ConexaoTest : public WebhookFixture {
protected:
    // The defaults make a plain insert under key 960001. operacao chooses the HTTP method while
    // metodoLog chooses the operation written to the log, so the two can differ: "I" with "D" is
    // an insert request logged as EXCLUSÃO.
    Envio envia(const QString& operacao = QStringLiteral("I"), const QString& metodoLog = QStringLiteral("I"),
                const QString& jsonRetorno = QStringLiteral("N"), const QString& chave = QStringLiteral("960001"),
                const QString& nomeApi = QStringLiteral("KorbinelWebhooks")) {
        // Made only when absent, so conexao.reset() gives the next call a fresh connection and one
        // placed there by the test is kept.
        if (!conexao) conexao = std::make_unique<TConexao>(opcoes);
        Envio envio;
        try {
            envio.resultado = conexao->RequestJson(nomeApi, operacao, QString::fromLatin1(kServico), chave, mensagem,
                                                   envio.status, metodoLog, jsonRetorno);
        } catch (const std::exception& e) {
            // The messages carry accented letters, so the bytes have to be read as UTF-8 to match
            // the expected literals.
            envio.falha = QString::fromUtf8(e.what());
        }
        return envio;
    }
    // Queues a reply ahead of time, so it has to be called before the envia that will take it.
    // esperaMs holds the reply back, for the time-out case.
    void responde(int status, const QByteArray& corpo, int esperaMs = 0) {
        servidor.enqueue({status, "X", {}, corpo, esperaMs});
    }

    // The read time-out in these options has to stay well under the 4000 ms delay used by the
    // silent receiver case, or that test would see an answer in place of a failure.
    net::HttpOptions opcoes = opcoesCurtas();
    std::unique_ptr<TConexao> conexao;
    // The body sent and the logged json_envio are compared as text with this same literal, so the
    // order of the keys and the unescaped accents are part of what is tested.
    const Json mensagem = Json::parse(R"({"documento":"OrdemCompraAnimais","id_integracao":960001,"nome":"Conceição"})");
};

// Follows one accepted insert through the traces it leaves: the value returned, the request on the
// wire, the log row and the last message of the resource.
TEST_F(ConexaoTest, RequestGoesAsUtf8JsonWithBasicOfTheTrimmedCredentials) {
    responde(200, R"({"status":"OK","message":"recebido"})");

    const Envio envio = envia();

    EXPECT_EQ(envio.resultado, "OK");
    EXPECT_EQ(envio.status, 200);
    // Fatal on purpose: first() on an empty list, two lines on, would bring the test program down.
    ASSERT_EQ(servidor.requests().size(), 1);
    const LocalHttpServer::Request pedido = servidor.requests().first();
    EXPECT_EQ(pedido.method, "POST");
    EXPECT_EQ(pedido.target, QByteArray("/") + kServico);
    EXPECT_EQ(pedido.body, QString::fromUtf8(R"({"documento":"OrdemCompraAnimais","id_integracao":960001,"nome":"Conceição"})").toUtf8());
    // In Basic authentication the receiver splits the decoded text at the first colon, so a
    // password may itself contain one, as this one does.
    EXPECT_EQ(pedido.header("Authorization"), "Basic " + QByteArray("integrador:s3nha-do-Teste:42").toBase64());
    EXPECT_EQ(pedido.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(pedido.header("Content-Encoding"), "");
    EXPECT_EQ(pedido.header("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(pedido.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    // The fields of a log line are the outcome, a flag that is 1 for a failure still open, a
    // number that stays "-" until a later success settles the row, the operation, the key, the
    // reply and the message. On success the reply stands in both of the last two.
    EXPECT_EQ(linhasDoLog(), QStringList{QStringLiteral(
                                 "Integração Concluida|0|-|INCLUSÃO|960001|{\"status\":\"OK\",\"message\":\"recebido\"}|"
                                 "{\"status\":\"OK\",\"message\":\"recebido\"}")});
    // Read apart because linhasDoLog does not show the body that was sent.
    EXPECT_EQ(adminValor("SELECT json_envio FROM zorve_mat.integracao_log"),
              QString::fromUtf8(R"({"documento":"OrdemCompraAnimais","id_integracao":960001,"nome":"Conceição"})"));
    EXPECT_EQ(adminValor("SELECT ultima_mensagem FROM zorve_mat.integracao_recurso"), "Integração OK");
}

// The three writing letters reach the receiver with their own HTTP method; the two others are
// stopped before anything is sent and end in the format error.
TEST_F(ConexaoTest, OperationLetterChoosesTheMethod) {
    const struct {
        const char* letra;
        QByteArray metodo;
    } casos[] = {{"I", "POST"}, {"U", "PUT"}, {"D", "DELETE"}};
    for (const auto& caso : casos) {
        responde(200, R"({"status":"OK","message":""})");
        // metodoLog keeps its default "I" in the three calls, which shows that the method on the
        // wire follows the operation letter alone.
        EXPECT_EQ(envia(QString::fromLatin1(caso.letra)).resultado, "OK") << caso.letra;
        EXPECT_EQ(servidor.requests().last().method, caso.metodo);
        // DELETE has to carry the JSON as well, since the document and its key travel nowhere but
        // in the body.
        EXPECT_EQ(servidor.requests().last().body, QByteArray::fromStdString(mensagem.dump())) << "with its body";
    }

    // A query or patch sends nothing: the empty reply fails the format check, one log row.
    for (const char* letra : {"G", "P"}) {
        // Emptied so that the comparison with a one-element list below sees the row of this letter
        // and no earlier one.
        admin("DELETE FROM zorve_mat.integracao_log");
        const Envio envio = envia(QString::fromLatin1(letra), QString::fromLatin1(letra));
        EXPECT_EQ(envio.falha, kErroFormato) << letra;
        EXPECT_EQ(envio.status, -1) << "no status without a request";
        const QString erro = QString::fromStdString(TConexao::RetornaJsonErro(kErroFormato).dump());
        // G is logged as CONSULTA and P as PATCH. With no reply to record, the error JSON built
        // from the message fills both the reply and the message field, hence %2 twice.
        EXPECT_EQ(linhasDoLog(), QStringList{QStringLiteral("Integração Pendente (Cliente)|1|-|%1|960001|%2|%2")
                                                 .arg(letra[0] == 'G' ? "CONSULTA" : "PATCH", erro)});
    }
    // The three requests are those of I, U and D; G and P added none.
    EXPECT_EQ(servidor.requests().size(), 3);
}

// An error status is not thrown. RequestJson hands the body back as its result and tells the
// outcome through the status and the log row.
TEST_F(ConexaoTest, ErrorStatusesReturnTheBodyAndLogTheirOutcome) {
    // The cases sit at the edges of the classification. A 403 whose body is only blanks is
    // replaced by a built error JSON, with errorCode 404 although the status is 403. 450 and 512
    // belong to no known status and become ERRO DESCONHECIDO, while 511 still counts as the
    // server's failure and 414 as the client's.
    const struct {
        int status;
        QByteArray corpo;
        QString resultado;
        QString situacao;
    } casos[] = {
        {404, "rota inexistente", "rota inexistente", "Integração Pendente (Cliente)"},
        {403, "  ", R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
         "Integração Pendente (Cliente)"},
        {450, "bloqueado", "bloqueado", "ERRO DESCONHECIDO"},
        {512, "x", "x", "ERRO DESCONHECIDO"},
        {511, "autenticar na rede", "autenticar na rede", "Integração Pendente (Servidor)"},
        {414, "longa demais", "longa demais", "Integração Pendente (Cliente)"},
        {302, "", "", "Integração Pendente (Cliente)"},  // a redirect is not followed
    };
    for (const auto& caso : casos) {
        admin("DELETE FROM zorve_mat.integracao_log");
        // Location goes out with each status, but only the 302 gives a client reason to follow it
        // to another path.
        servidor.enqueue({caso.status, "X", {{"Location", "/outro"}}, caso.corpo, 0});
        const Envio envio = envia();
        EXPECT_EQ(envio.falha, "") << caso.status;
        EXPECT_EQ(envio.resultado, caso.resultado) << caso.status;
        EXPECT_EQ(envio.status, caso.status);
        // The last two fields are empty: the body given back to the caller is not kept in the log
        // for these statuses.
        EXPECT_EQ(linhasDoLog(), QStringList{caso.situacao + QStringLiteral("|1|-|INCLUSÃO|960001||")}) << caso.status;
    }
    // Seven cases make seven requests; following the redirect would have added an eighth.
    EXPECT_EQ(servidor.requests().size(), 7) << "the 302 was not followed";
}

// A reply with status 200 is judged in two steps, which the number of log rows shows. A text
// containing the words status and message is logged as concluded first; only then is its content
// read, so a refusal adds a pending row after the concluded one. {"ok":true} lacks both words and
// leaves the pending row alone.
TEST_F(ConexaoTest, RepliesAreCheckedForStatusAndMessage) {
    // Two cases pass the word check without the pair it hints at. "statusCode" contains the word
    // status but is no "status" key, so the reply comes back whole. In the last case "message"
    // appears just as the value of "detail", so the refusal has no text to throw and the format
    // error takes its place.
    const struct {
        const char* caso;
        QByteArray resposta;
        // "N" returns the status word and throws a refusal's message; "S" returns the whole JSON,
        // even for a refusal, and throws nothing.
        const char* jsonRetorno;
        QString resultado;
        QString falha;
        // In order of writing, so a refused reply has its concluded row before its pending one.
        QStringList log;
    } casos[] = {
        {"\"mensagem\" is read as \"message\", only the first", R"({"status":"OK","mensagem":"a","x":{"mensagem":"b"}})",
         "N", "OK", "",
         {R"(Integração Concluida|0|-|INCLUSÃO|960001|{"status":"OK","message":"a","x":{"mensagem":"b"}}|{"status":"OK","message":"a","x":{"mensagem":"b"}})"}},
        {"a refusal", R"({"status":"Recusado","message":"Fornecedor não cadastrado"})", "N", "",
         "Fornecedor não cadastrado",
         {R"(Integração Concluida|0|-|INCLUSÃO|960001|{"status":"Recusado","message":"Fornecedor não cadastrado"}|{"status":"Recusado","message":"Fornecedor não cadastrado"})",
          R"(Integração Pendente (Cliente)|1|-|INCLUSÃO|960001|{"errorCode":"404","status":"Erro","message":"Fornecedor não cadastrado"}|{"errorCode":"404","status":"Erro","message":"Fornecedor não cadastrado"})"}},
        {"a refusal returned whole", R"({"status":"Recusado","message":"x"})", "S", R"({"status":"Recusado","message":"x"})",
         "", {R"(Integração Concluida|0|-|INCLUSÃO|960001|{"status":"Recusado","message":"x"}|{"status":"Recusado","message":"x"})"}},
        {"no \"status\" pair", R"({"statusCode":1,"message":"x"})", "N", R"({"statusCode":1,"message":"x"})", "",
         {R"(Integração Concluida|0|-|INCLUSÃO|960001|{"statusCode":1,"message":"x"}|{"statusCode":1,"message":"x"})"}},
        {"neither word", R"({"ok":true})", "N", "", kErroFormato,
         {QStringLiteral("Integração Pendente (Cliente)|1|-|INCLUSÃO|960001|{\"ok\":true}|") + kErroFormato}},
        {"the words, not an object", "status: OK; message: ok", "N", "", kErroFormato,
         {"Integração Concluida|0|-|INCLUSÃO|960001|status: OK; message: ok|status: OK; message: ok",
          QStringLiteral("Integração Pendente (Cliente)|1|-|INCLUSÃO|960001|status: OK; message: ok|") + kErroFormato}},
        {"a refusal without \"message\"", R"({"status":"Erro","detail":"message"})", "N", "", kErroFormato,
         {R"(Integração Concluida|0|-|INCLUSÃO|960001|{"status":"Erro","detail":"message"}|{"status":"Erro","detail":"message"})",
          QStringLiteral("Integração Pendente (Cliente)|1|-|INCLUSÃO|960001|{\"status\":\"Erro\",\"detail\":\"message\"}|") +
              kErroFormato}},
    };
    for (const auto& caso : casos) {
        admin("DELETE FROM zorve_mat.integracao_log");
        responde(200, caso.resposta);
        const Envio envio = envia(QStringLiteral("I"), QStringLiteral("I"), QString::fromLatin1(caso.jsonRetorno));
        EXPECT_EQ(envio.resultado, caso.resultado) << caso.caso;
        EXPECT_EQ(envio.falha, caso.falha) << caso.caso;
        EXPECT_EQ(linhasDoLog(), caso.log) << caso.caso;
    }
}

// Three refused inserts of one key stay open until an insert of that key succeeds. The row logged
// as an undoing and the row of the other key do not match and must remain open.
TEST_F(ConexaoTest, FailedExchangesAreSettledByTheNextOfTheSameOperationAndKey) {
    const QString aberta = portaFechada();
    configuraApi(aberta);
    // mid(7) takes the scheme and its slashes off the URL, as the message names host and port
    // only.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(envia().falha, QStringLiteral("Não foi possível conectar a %1: conexão recusada.").arg(aberta.mid(7)));
    const QString ponteiro = adminValor("SELECT ponteiro_integracao FROM zorve_mat.integracao_recurso");
    EXPECT_EQ(adminValor("SELECT ultima_mensagem FROM zorve_mat.integracao_recurso"), "Não Houve Integração");
    EXPECT_FALSE(ponteiro.isEmpty());
    envia(QStringLiteral("I"), QStringLiteral("D"));  // the undoing is logged apart
    envia(QStringLiteral("I"), QStringLiteral("I"), QStringLiteral("N"), QStringLiteral("960002"));  // another order
    // Cleared so that the last check can tell whether the settling success wrote to the resource:
    // the "-" appears there only if the column is still null.
    admin("UPDATE zorve_mat.integracao_recurso SET ponteiro_integracao = NULL, ultima_mensagem = NULL");

    // The connection object stays the same, so this also requires the URL to be read again for the
    // new request and not kept from the failed ones.
    configuraApi(servidor.baseUrl());
    responde(200, R"({"status":"OK","message":""})");
    EXPECT_EQ(envia().resultado, "OK");

    const QString recusada = QStringLiteral("Conexão Recusada (Servidor não está online)|");
    const QStringList log = linhasDoLog();
    // The three refused inserts, the undoing, the other order and the final success, in that
    // order.
    ASSERT_EQ(log.size(), 6);
    // Settling turns the flag of a row from 1 to 0 and puts a number where the dash was: 1, 1 and,
    // on the latest of the three failures, 3.
    EXPECT_TRUE(log[0].startsWith(recusada + "0|1|INCLUSÃO|960001|")) << log[0].toStdString();
    EXPECT_TRUE(log[1].startsWith(recusada + "0|1|INCLUSÃO|960001|")) << log[1].toStdString();
    EXPECT_TRUE(log[2].startsWith(recusada + "0|3|INCLUSÃO|960001|")) << log[2].toStdString();
    EXPECT_TRUE(log[3].startsWith(recusada + "1|-|EXCLUSÃO|960001|")) << log[3].toStdString();
    EXPECT_TRUE(log[4].startsWith(recusada + "1|-|INCLUSÃO|960002|")) << log[4].toStdString();
    EXPECT_TRUE(log[5].startsWith("Integração Concluida|0|-|INCLUSÃO|960001|")) << log[5].toStdString();
    EXPECT_EQ(adminValor("SELECT coalesce(ultima_mensagem, '-') FROM zorve_mat.integracao_recurso"), "-")
        << "a row that settled others leaves the resource as it was";
}

// The caller's rollback takes back the caller's own work, but both rows of the refusal remain
// because TConexao writes them through a database connection of its own.
TEST_F(ConexaoTest, LogStaysWhenTheCallerRollsBack) {
    responde(200, R"({"status":"Recusado","message":"Preço acima da tabela"})");
    EXPECT_EQ(envia().falha, "Preço acima da tabela");
    Data_Base().rollback();
    EXPECT_EQ(linhasDoLog().size(), 2);
    // True only if the newest row holds the last number drawn from the sequence, so nothing may
    // draw another between the exchange and this query.
    EXPECT_EQ(adminValor("SELECT max(id_integracao_log) = (SELECT last_value FROM zorve_mat.sq_integracao_log)"
                         " FROM zorve_mat.integracao_log"),
              "t")
        << "ids come from the sequence";
}

// Failures without any HTTP reply are thrown, leave the status at -1 and still write one open row,
// whose reply field holds a built error JSON.
TEST_F(ConexaoTest, UnreachableOrSilentReceiversFailWithTheirReason) {
    // The directory is deleted with its contents when the test ends, so it has to outlive the use
    // of certFile near the bottom.
    QTemporaryDir pasta;
    const TestCertificate certificado = generateTestCertificate(pasta.path());
    LocalHttpServer seguro(certificado);
    const struct {
        const char* caso;
        QString url;
        QString inicioDaFalha;
        QString situacao;
    } casos[] = {
        {"silent past the read time-out", servidor.baseUrl(), "Tempo esgotado aguardando a resposta de 127.0.0.1:",
         "Integração Pendente (Cliente)"},
        {"untrusted certificate", seguro.baseUrl(), "Falha na conexão segura (TLS) com 127.0.0.1:",
         "Integração Pendente (Cliente)"},
    };
    // The reply is held for 4000 ms and the loop allows less than 3500, so the test passes only if
    // the client gives up by its own time-out.
    responde(200, R"({"status":"OK","message":""})", 4000);
    for (const auto& caso : casos) {
        admin("DELETE FROM zorve_mat.integracao_log");
        configuraApi(caso.url);
        QElapsedTimer relogio;
        relogio.start();
        const Envio envio = envia();
        EXPECT_LT(relogio.elapsed(), 3500) << caso.caso;
        EXPECT_TRUE(envio.falha.startsWith(caso.inicioDaFalha)) << caso.caso << ": " << envio.falha.toStdString();
        EXPECT_EQ(envio.status, -1) << caso.caso;
        const QStringList log = linhasDoLog();
        ASSERT_EQ(log.size(), 1) << caso.caso;
        EXPECT_TRUE(log[0].startsWith(caso.situacao + "|1|-|INCLUSÃO|960001|{\"errorCode\":\"404\"")) << caso.caso;
    }

    // The same receiver, trusted.
    conexao = std::make_unique<TConexao>(opcoesCurtas(certificado.certFile));
    configuraApi(seguro.baseUrl());
    seguro.enqueue({200, "OK", {}, R"({"status":"OK","message":""})", 0});
    EXPECT_EQ(envia().resultado, "OK");
}

// The cookie set by the first reply comes back with the second request. After conexao.reset() the
// next envia builds a new TConexao, which starts without cookies.
TEST_F(ConexaoTest, CookiesOfTheReceiverLastAsLongAsTheConnection) {
    servidor.enqueue({200, "OK", {{"Set-Cookie", "sessao=7a; Path=/"}}, R"({"status":"OK","message":""})", 0});
    responde(200, R"({"status":"OK","message":""})");
    envia();
    envia();
    EXPECT_EQ(servidor.requests().last().header("Cookie"), "sessao=7a");
    conexao.reset();
    responde(200, R"({"status":"OK","message":""})");
    envia();
    EXPECT_EQ(servidor.requests().last().header("Cookie"), "");
}

// Two look-ups with different strictness: RecursoHabilitado and RetornaNomeServico accept an API
// whose name contains the one asked for, while RequestJson needs the names to be equal.
TEST_F(ConexaoTest, ApiAndResourceAreFoundByTheirNames) {
    configuraApi(servidor.baseUrl() + "/", QStringLiteral("Integração KorbinelWebhooks v2"));
    TConexao c(opcoes);
    EXPECT_TRUE(c.RecursoHabilitado("korbinelwebhooks", "ORDEMCOMPRAANIMAIS")) << "a name contained, case ignored";
    EXPECT_FALSE(c.RecursoHabilitado("Korbinel%", "OrdemCompraAnimais")) << "% is a plain character";
    EXPECT_FALSE(c.RecursoHabilitado("Korbinel_Webhooks", "OrdemCompraAnimais")) << "_ is a plain character";
    EXPECT_EQ(c.RetornaNomeServico("KorbinelWebhooks", "OrdemCompraAnimais"), kServico);
    // A resource without a row is no error here; the name asked for comes back as the service.
    EXPECT_EQ(c.RetornaNomeServico("KorbinelWebhooks", "Outro"), "Outro");

    // RequestJson asks for the exact name: "URL API não informado.", nothing sent or logged.
    const Envio envio = envia();
    // A missing URL is returned as a result, not thrown, so a caller that only catches exceptions
    // would not notice it.
    EXPECT_EQ(envio.resultado, R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    EXPECT_EQ(envio.status, -1);
    EXPECT_TRUE(servidor.requests().isEmpty());
    EXPECT_TRUE(linhasDoLog().isEmpty());

    // This goes back to the default API name, so what is missing now is the URL and no longer the
    // name.
    configuraApi(QString());
    EXPECT_FALSE(c.RecursoHabilitado("KorbinelWebhooks", "OrdemCompraAnimais")) << "no url: not configured";
    EXPECT_EQ(envia().resultado, R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
}

TEST_F(ConexaoTest, TrailingSlashOfTheUrlIsDroppedOnce) {
    for (const char* fim : {"/", "//"}) {
        configuraApi(servidor.baseUrl() + "/api" + fim);
        responde(200, R"({"status":"OK","message":""})");
        envia();
        // One slash is taken off and one put before the service. "/" gives /api/ and the service;
        // "//" keeps one of its two, giving /api// and the service. fim[1] is the terminating zero
        // for the single slash, which selects the empty string.
        EXPECT_EQ(servidor.requests().last().target, QByteArray("/api") + (fim[1] ? "/" : "") + "/" + kServico);
    }
}

// The service text is used as the path as it stands. A log row belongs to a resource row, so
// without one the exchange succeeds and leaves no trace.
TEST_F(ConexaoTest, ServiceWithoutResourceRowIsSentButNotLogged) {
    responde(200, R"({"status":"OK","message":""})");
    TConexao c(opcoes);
    int status = 0;
    EXPECT_EQ(c.RequestJson("KorbinelWebhooks", "I", "outro/caminho", "1", mensagem, status, "I", "N"), "OK");
    EXPECT_EQ(servidor.requests().last().target, "/outro/caminho");
    EXPECT_TRUE(linhasDoLog().isEmpty());
}

// The check constraint makes the database reject the log row of this one key. The receiver has
// already accepted the message by then, so the result must still be OK.
TEST_F(ConexaoTest, RefusedLogWriteLeavesTheOutcome) {
    admin("ALTER TABLE zorve_mat.integracao_log ADD CONSTRAINT recusa_teste CHECK (chave <> 'recusa')");
    responde(200, R"({"status":"OK","message":""})");
    EXPECT_EQ(envia("I", "I", "N", "recusa").resultado, "OK");
    // The checks before this do not stop the test, so the constraint is removed even when one of
    // them fails.
    admin("ALTER TABLE zorve_mat.integracao_log DROP CONSTRAINT recusa_teste");
    EXPECT_TRUE(linhasDoLog().isEmpty());
    EXPECT_EQ(adminValor("SELECT coalesce(ultima_mensagem, '-') FROM zorve_mat.integracao_recurso"), "-")
        << "the resource is written with its log row or not at all";
}

// Unlike a rejected row, a missing sequence is reported to the caller as an exception, although
// the receiver had a reply ready.
TEST_F(ConexaoTest, MissingLogSequenceFailsTheExchange) {
    // Renamed and not dropped, so that the sequence returns with its current number and rights. It
    // is put back before the checks.
    admin("ALTER SEQUENCE zorve_mat.sq_integracao_log RENAME TO sq_integracao_log_fora");
    responde(200, R"({"status":"OK","message":""})");
    const Envio envio = envia();
    admin("ALTER SEQUENCE zorve_mat.sq_integracao_log_fora RENAME TO sq_integracao_log");
    EXPECT_EQ(envio.falha, "Sequence zorve_mat.sq_integracao_log não existe!");
    EXPECT_TRUE(linhasDoLog().isEmpty());
    EXPECT_TRUE(Data_Base().inTransaction()) << "the caller's transaction goes on";
}

TEST_F(ConexaoTest, OwnConnectionIsTheHostUsersWithTheApplicationRole) {
    TConexao c(opcoes);
    // Different backend process ids mean two separate server sessions, which is what lets log rows
    // outlive the caller's rollback.
    EXPECT_NE(PQbackendPID(c.Conexao.connection()), PQbackendPID(conn));
    // session_user is the login that opened the session; current_user is the role in force after
    // it was switched.
    const db::PgResult quem = c.Conexao.execute("SELECT session_user, current_user");
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(quem.get(), 0, 0)), TestDatabase::instance().userA().user);
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(quem.get(), 0, 1)), "zorve_user");

    // Another user in the hand-over lines: the host's password does not open it.
    Data_Base().setParams({QStringLiteral("SERVER NAME=") + TestDatabase::instance().server(),
                           QStringLiteral("USER NAME=") + TestDatabase::instance().userB().user});
    try {
        TConexao outra(opcoes);
        ADD_FAILURE() << "opened with another user's name";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains("password authentication failed")) << e.message().toStdString();
        // The message may end up before a user, so it must not carry the password that was tried.
        EXPECT_FALSE(e.message().contains(TestDatabase::instance().userA().password));
    }
}

// Produces a refusal, an error status and a refused connection, then searches the log for the
// password, looks at the one place where it is in clear, the built request, and ends with a row
// whose password was never sealed.
TEST_F(ConexaoTest, PasswordIsOpenedOnlyForTheRequest) {
    responde(200, R"({"status":"Recusado","message":"falhou"})");
    const Envio envio = envia();
    servidor.enqueue({500, "X", {}, "erro", 0});
    envia();
    configuraApi(portaFechada());
    envia();

    const QString senha = QString::fromLatin1(kSenha);
    // arg() replaces just the %1 inside '%%1%', which leaves a percent sign on each side and makes
    // it a search within the text. concat() treats null columns as empty, where || would turn the
    // whole row to null and hide a match.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_mat.integracao_log WHERE concat(json_envio, json_retorno,"
                                        " mensagem_retorno, chave, situacao) LIKE '%%1%'")
                             .arg(senha)),
              "0");
    EXPECT_FALSE(envio.falha.contains(senha));
    TConexao c(opcoes);
    // Built directly from the stored value, which is still sealed, so MontaRequisicao is the step
    // that opens it.
    const net::HttpRequest pedido =
        c.MontaRequisicao({servidor.baseUrl(), kUsuario, adminValor("SELECT senha FROM zorve_mat.integracao_api")},
                          TTipoMetodo::tmInsert, kServico, "{}");
    EXPECT_EQ(pedido.password, senha);
    EXPECT_FALSE(net::HttpClient::describe(pedido).contains(senha));

    // What an ordinary login reads is the sealed form.
    const db::PgResult lida = Data_Base().execute("SELECT senha FROM zorve_mat.integracao_api");
    const QString armazenada = QString::fromUtf8(PQgetvalue(lida.get(), 0, 0));
    EXPECT_TRUE(secret::SecretStore::isSealed(armazenada));
    EXPECT_FALSE(armazenada.contains(senha));

    // A password typed in clear into the row is refused, named by its column only.
    admin(QStringLiteral("UPDATE zorve_mat.integracao_api SET senha = '%1', url = '%2'").arg(senha, servidor.baseUrl()));
    const Envio clara = envia();
    EXPECT_TRUE(clara.falha.contains("zorve_mat.integracao_api.senha")) << clara.falha.toStdString();
    EXPECT_FALSE(clara.falha.contains(senha));
    // The refusal and the 500 were the two requests; the closed port and the clear password added
    // none.
    EXPECT_EQ(servidor.requests().size(), 2) << "nothing sent with a clear password";
}

TEST(ConexaoHeadJson, IdIsWrittenAsAJsonInteger) {
    EXPECT_EQ(TConexao::RetornaHeadJson("OrdemCompraAnimais", "insert", "960001").dump(),
              R"({"documento":"OrdemCompraAnimais","operacao":"insert","id_integracao":960001})");
    // Blanks around the id are dropped and so are its leading zeros, which JSON does not allow in
    // a number: " 0012 " becomes 12.
    EXPECT_EQ(TConexao::RetornaHeadJson("d", "delete", " 0012 ").dump(), R"({"documento":"d","operacao":"delete","id_integracao":12})");
    // The whole text has to be an integer. "12 3" and "12.5" begin with digits and are still
    // rejected, so reading just the leading number would fail here.
    for (const char* invalido : {"", "12.5", "1e3", "abc", "12,0", "12 3"})
        EXPECT_THROW(TConexao::RetornaHeadJson("d", "insert", invalido), std::invalid_argument) << invalido;
    EXPECT_EQ(TConexao::RetornaOperacao("D"), "delete");
    EXPECT_EQ(TConexao::RetornaOperacao("I"), "insert");
    EXPECT_EQ(TConexao::RetornaOperacao("i"), "update") << "letters are upper case only";
}

}  // namespace
