// The monitoring client against a service on loopback (plain and TLS), on the test's own
// database, inside a transaction of the caller as the order window holds it.
#include "integrations/U_NicePlanetAPI.h"

#include "WebhookFixture.h"
#include "platform/secret/SecretStore.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Producers 401 (with the service's id) and 402 (without); properties 4001 and 4002 with the
// service's id, 4003 without; orders 970001 (producer 401, property 4001), 970002 (producer
// 402, property 4003) and 970003 (producer 402, property 4002).
const char* const kCadastros = R"SQL(
INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Teste') ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.indice (codigo_indice, descricao) VALUES (1, 'Real') ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.parametro_ordem_compra_gado (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj)
VALUES (401, 4001, 'JOSÉ MONITORADO', '123.456.789-09'), (402, 4002, 'ANA SEM VÍNCULO', '987.654.321-00');
INSERT INTO zorve_pec.pecuarista (id_pecuarista, cpf_cnpj, id_integracao)
VALUES (401, '12345678909', 'PEC-9'), (402, '98765432100', NULL);
INSERT INTO zorve_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, numero_car,
       codigo_fazenda_integracao, id_integracao_vinculo)
VALUES (4001, 401, 'FAZENDA BOA VISTA', 'MS-123', 'FAZ-5', 'V-1'),
       (4002, 402, 'FAZENDA ÁGUA CLARA', 'MS-456', 'FAZ-6', NULL),
       (4003, 402, 'SÍTIO SEM CÓDIGO', 'MS-789', NULL, NULL);
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_entidade_proprietario,
       id_propriedade_rural)
VALUES (970001, 1, 401, 4001), (970002, 1, 402, 4003), (970003, 1, 402, 4002);
)SQL";

// configuraSmgeo stores this sealed; the tests use the clear form to look for leaks in the log.
const char* const kSenhaApi = "Senha-Monitor-77";
// The same text is written out inside kAutenticado, so both have to change together.
const char* const kToken = "tok-Secreto-123";

// A status other than 200 gets the reason phrase "Erro", which the client shows when there is no
// body, as in "HTTP 500 Erro". atraso is a delay in milliseconds.
LocalHttpServer::Reply resposta(const QByteArray& corpo, int status = 200, int atraso = 0) {
    return {status, status == 200 ? "OK" : "Erro", {{"Content-Type", "application/json"}}, corpo, atraso};
}

// Has to be queued before the reply of the operation itself, because the client logs in first and
// takes the token from here.
const LocalHttpServer::Reply kAutenticado = resposta(R"({"X-Token":"tok-Secreto-123","message":"ok"})");

// The client works inside the open transaction of Database1, while admin() configures from another
// session. The log therefore has to be read through Database1: its rows are not committed, and the
// admin session sees none of them.
class NicePlanetTest : public WebhookFixture {
protected:
    // Runs once for the suite: the producers, properties and orders have fixed ids, and a second
    // insert of them would clash.
    static void SetUpTestSuite() { admin(QString::fromUtf8(kCadastros)); }

    void SetUp() override {
        WebhookFixture::SetUp();
        configuraSmgeo(servidor.baseUrl() + "/api");
        cliente = std::make_unique<tNicePlanetAPI>(DataModule_Library->Database1, opcoesCurtas());
    }
    void TearDown() override {
        // The client goes first, while the database it was built on is still in place.
        cliente.reset();
        WebhookFixture::TearDown();
        // The parameters name the API: a later test's configuration deletes it.
        admin("UPDATE zorve_pec.parametro_ordem_compra_gado SET niceplanet_id_api = NULL");
    }

    // The API "SMGEO" (id 200) and a second API row (201) whose main API it is, with the
    // monitoring resources split between them.
    static void configuraSmgeo(const QString& url) {
        // Deletes run from the referring rows to the referred ones: the parameter, the log, the
        // resources, API 201, then its main API 200; the inserts go the other way. A null url is
        // written as SQL NULL, without quotes. Row 201 has no login of its own, so its resources
        // work only through the credentials of 200. The blanks around the path of resource 211 are
        // deliberate: the request must still go to the trimmed path.
        admin(QStringLiteral(
                  "UPDATE zorve_pec.parametro_ordem_compra_gado SET niceplanet_id_api = NULL;"
                  "DELETE FROM zorve_mat.integracao_log; DELETE FROM zorve_mat.integracao_recurso"
                  " WHERE id_integracao_api IN (200, 201); DELETE FROM zorve_mat.integracao_api"
                  " WHERE id_integracao_api IN (201, 200);"
                  "INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)"
                  " VALUES (200, 'SMGEO', %1, 'compras@planta.com.br', '%2', 'planta');"
                  "INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, url, id_integracao_api_principal)"
                  " VALUES (201, 'SMGEO Cadastros', %1, 200);"
                  "INSERT INTO zorve_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                  " stored_procedure) VALUES (210, 200, 'autenticacao', '/autenticacao'),"
                  " (211, 200, 'solicitacao', ' /solicitacao '), (212, 200, 'solicitacao_consulta', '/solicitacao'),"
                  " (213, 200, 'monitoramento', '/monitoramento'), (214, 201, 'pecuarista', '/pecuarista/consulta'),"
                  " (215, 201, 'propriedade', '/propriedade/consulta'), (216, 201, 'vinculos', '/vinculos'),"
                  " (220, 201, 'pecuarista_novo', '/pecuarista'), (221, 201, 'propriedade_nova', '/propriedade'),"
                  " (222, 201, 'vinculo_novo', '/vinculo'), (223, 201, 'pecuarista_files_novo', '/pecuarista/files'),"
                  " (224, 201, 'propriedade_files_novo', '/propriedade/files'), (225, 201, 'gta_nova', '/gta'),"
                  " (226, 201, 'nfe_nova', '/nfe'), (227, 201, 'pecuarista_editar', '/pecuarista'),"
                  " (228, 201, 'propriedade_editar', '/propriedade'), (229, 201, 'vinculo_editar', '/vinculo'),"
                  " (230, 201, 'pecuarista_files_editar', '/pecuarista/files'),"
                  " (231, 201, 'propriedade_files_editar', '/propriedade/files'), (232, 201, 'nfe_editar', '/nfe');"
                  "UPDATE zorve_pec.parametro_ordem_compra_gado SET niceplanet_id_api = 200")
                  .arg(url.isNull() ? QStringLiteral("NULL") : u'\'' + url + u'\'',
                       secret::SecretStore::configured().seal(QLatin1String(kSenhaApi))));
    }

    // The log rows are written in the caller's transaction: a new one starts with none, and
    // lets the configuration change without waiting on the rows' locks.
    void novaTransacao() {
        db::Database& base = DataModule_Library->Database1;
        // Drops what the client wrote in this transaction; what admin() configured was committed
        // in another session and stays.
        base.rollback();
        base.startTransaction();
    }

    // The log rows the caller's transaction sees, oldest first:
    // "recurso|chave|identificador|situacao|mensagem_retorno".
    QStringList log() {
        // concat_ws skips null arguments together with their separator. Without the coalesce a
        // missing resource or message would shift the fields and the comparisons would fail on the
        // wrong one.
        db::Query q(DataModule_Library->Database1,
                    {QStringLiteral("SELECT concat_ws('|', coalesce(CAST(id_integracao_recurso AS text), '-'), chave,"
                                    " identificador, situacao, coalesce(mensagem_retorno, '')) linha"),
                     QStringLiteral("  FROM zorve_mat.integracao_log ORDER BY id_integracao_log")});
        q.open();
        QStringList linhas;
        for (q.first(); !q.eof(); q.next()) linhas << q.fieldByName(QStringLiteral("linha")).asString();
        return linhas;
    }

    // Every text of the log rows, to look for secrets in.
    QString todoOLog() {
        // With no rows string_agg gives null, in which no secret would be found either. A test
        // that looks for an absent text should therefore also look for one that must be present.
        db::Query q(DataModule_Library->Database1,
                    {QStringLiteral("SELECT string_agg(concat_ws('|', chave, identificador, json_envio, json_retorno,"
                                    " mensagem_retorno), E'\\n') todo FROM zorve_mat.integracao_log")});
        q.open();
        return q.fieldByName(QStringLiteral("todo")).asString();
    }

    // Holds the requests since the start of the test in order of arrival, so it checks the
    // sequence of calls as well as their addresses.
    QByteArrayList alvos() const {
        QByteArrayList lista;
        for (const auto& pedido : servidor.requests()) lista << pedido.method + ' ' + pedido.target;
        return lista;
    }

    TMonitoramento novaSolicitacao(const QString& car = QStringLiteral("MS-123"),
                                   const QString& ordem = QStringLiteral("970001"),
                                   const QString& propriedade = QStringLiteral("4001")) {
        return cliente->obterMonitoramento(car, QStringLiteral("UN-7"), ordem, {}, false, QStringLiteral("2"),
                                           QStringLiteral("Compra \"urgente\""), propriedade);
    }

    std::unique_ptr<tNicePlanetAPI> cliente;
};

// The conversion puts the day first, keeps the T between date and time and drops the final Z. In
// the next test a date with a T ends up null in the record, while one with a blank is read.
TEST(NicePlanetRotinas, DatesSlicesAndErrorTexts) {
    EXPECT_EQ(ConverteDataHoraIso("2024-03-15 10:20:30"), "15/03/2024 10:20:30");
    EXPECT_EQ(ConverteDataHoraIso("2024-03-15T10:20:30Z"), "15/03/2024T10:20:30");
    EXPECT_EQ(ConverteDataHoraIso("   "), "");
    // Cuts after the last closing brace, so text that the service adds behind its JSON does no
    // harm. Without a brace nothing is left.
    EXPECT_EQ(CortaAposUltimaChave(R"({"a":{"b":1}} trailing)"), R"({"a":{"b":1}})");
    EXPECT_EQ(CortaAposUltimaChave("sem chave"), "");
    EXPECT_EQ(JsonErro(R"(aspas "dentro" e \ barra)"), R"({"Erro":"aspas \"dentro\" e \\ barra"})");
}

// An empty request id makes obterMonitoramento open a new one: log in, find the service's ids of
// the property and its producer, then post them. Property 4001 gives FAZ-5 and, through producer
// 401, PEC-9.
TEST_F(NicePlanetTest, NewRequestAuthenticatesSendsTheOrdersPropertyAndLogsBothExchanges) {
    servidor.enqueue(kAutenticado);
    servidor.enqueue(resposta(R"({"insert_id": 57, "status_solicitacao": "0", "status": "ok",)"
                              R"( "data_solicitacao": "2024-03-15T10:20:30Z", "data_conclusao": "2024-03-15 10:20:30"})"));
    // The true argument below asks for a message box, so the script that answers it has to exist
    // before the call.
    ScriptedDialogs caixas;
    caixas.expect(Dialogs::Kind::Information, "Operação realizada com sucesso!");

    const TMonitoramento m = cliente->obterMonitoramento("MS-123", "UN-7", "970001", {}, true, "2",
                                                         "Compra \"urgente\"", "4001");

    EXPECT_EQ(m.idSolicitacao, "57");
    EXPECT_EQ(m.status_solicitacao, "0");
    EXPECT_EQ(m.status_solicitacao_descricao, "Em Aberto");
    EXPECT_EQ(m.status_servico, "ok");
    EXPECT_EQ(m.status_monitoramento_descricao, "");
    EXPECT_TRUE(m.data_solicitacao.isNull());
    EXPECT_EQ(m.data_conclusao, QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    // porta() is compared with what follows the second colon of the URL, so the path belongs to
    // it: the port, then /api.
    EXPECT_EQ(cliente->porta(), servidor.baseUrl().section(':', 2) + "/api");

    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(alvos(), QByteArrayList({"POST /api/autenticacao", "POST /api/solicitacao"}));
    // The password leaves in clear in this body only; the log keeps the same JSON without that
    // key, as checked further down.
    EXPECT_EQ(pedidos[0].body, R"({"email":"compras@planta.com.br","senha":"Senha-Monitor-77","dominio":"planta"})");
    EXPECT_EQ(pedidos[0].header("X-Token"), "");
    EXPECT_EQ(pedidos[1].body, R"({"pecuarista":"PEC-9","propriedade":"FAZ-5","unidade_origem":"UN-7",)"
                               R"("prioridade":"2","observacoes":"Compra \"urgente\""})");
    EXPECT_EQ(pedidos[1].header("X-Token"), kToken);
    // Header names ignore case, so the count does too. It has to be 1: a type set by the client
    // beside a default one would send the header twice.
    int tipos = 0;
    for (const auto& [nome, valor] : pedidos[1].headers)
        if (nome.compare("Content-Type", Qt::CaseInsensitive) == 0) {
            ++tipos;
            EXPECT_EQ(valor, "application/json");
        }
    EXPECT_EQ(tipos, 1);
    // The second key ends after "idSolicitacao: " because the request had no id yet when the call
    // began; the new id 57 is not filled in afterwards.
    EXPECT_EQ(log(), QStringList({"210|OC 970001|OC - 970001|Executada|",
                                  "211|idSolicitacao: |Ordem Compra Gado - 970001|Executada|Operação realizada com sucesso!"}));
    const QString todo = todoOLog();
    EXPECT_FALSE(todo.contains(kSenhaApi));
    EXPECT_FALSE(todo.contains(kToken));
    EXPECT_TRUE(todo.contains(R"({"email":"compras@planta.com.br","dominio":"planta"})"));
    // The rows belong to the caller's transaction: nobody else sees them before it commits.
    EXPECT_EQ(adminValor("SELECT count(*) FROM zorve_mat.integracao_log"), "0");
}

// With an id given nothing is created. The client reads the request for its state and then the
// monitoring for its verdict, both from the first element of an array. The slash in the id must be
// encoded, or it would split into two path segments.
TEST_F(NicePlanetTest, ReadingTakesTheStateAndTheVerdictOfTheRequest) {
    servidor.enqueue(kAutenticado);
    servidor.enqueue(resposta(R"([{"status":"ok","status_solicitacao":"2","parecer":"do pedido",)"
                              R"("data_conclusao":"2024-03-15 10:20:30"}])"));
    // Shows how the values are converted: the id 881 becomes text, the latitude takes a decimal
    // comma, the boolean becomes "false", and the backslashes left in the PDF address are removed.
    // A date without a time ends up null.
    servidor.enqueue(resposta(R"([{"id":881,"biomas":"Cerrado","latitude":-20.25,"situacao":"3",)"
                              R"("data_monitoramento":"16/03/2024 08:05:00","data_cadastro_partida":"2024-03-16",)"
                              R"("analista":"Rita","nao_teve_comercializacao":false,)"
                              R"("PDF":"https:\\/\\/laudos.exemplo\\/881.pdf","parecer":"da análise"}])"));

    // Property "0" and blank remarks are accepted because they matter only when a request is
    // created.
    const TMonitoramento m =
        cliente->obterMonitoramento("MS-123", "UN-7", "970001", "77/1", false, {}, " ", "0");

    EXPECT_EQ(alvos(), QByteArrayList({"POST /api/autenticacao", "GET /api/solicitacao/77%2F1",
                                       "GET /api/monitoramento/77%2F1"}));
    EXPECT_EQ(m.idSolicitacao, "77/1");
    EXPECT_EQ(m.status_solicitacao_descricao, "Respondida");
    EXPECT_EQ(m.data_conclusao, QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    EXPECT_EQ(m.monitoramento, "881");
    EXPECT_EQ(m.bioma, "Cerrado");
    EXPECT_EQ(m.latitude, "-20,25");
    EXPECT_EQ(m.nao_teve_comercializacao, "false");
    EXPECT_EQ(m.status_monitoramento, "3");
    EXPECT_EQ(m.status_monitoramento_descricao, "Bloqueado");
    EXPECT_EQ(m.data_monitoramento, QDateTime(QDate(2024, 3, 16), QTime(8, 5)));
    EXPECT_TRUE(m.data_cadastro_partida.isNull());
    EXPECT_EQ(m.pdf, "https://laudos.exemplo/881.pdf");
    // Both replies carry a "parecer"; the one read last, from the monitoring, replaces that of the
    // request.
    EXPECT_EQ(m.parecer, "da análise");
    EXPECT_EQ(m.smessage, "");
    EXPECT_EQ(log(), QStringList({"210|OC 970001|OC - 970001|Executada|",
                                  "212|idSolicitacao: 77/1|Ordem Compra Gado - 970001|Executada|Operação realizada com sucesso!",
                                  "213|idSolicitacao: 77/1|Ordem Compra Gado - 970001|Executada|Operação realizada com sucesso!"}));
}

// Each failure leaves its message in the record and a "Falha" row in the log; no box is shown.
TEST_F(NicePlanetTest, FailuresOfTheMonitoringEndInTheRecordAndTheLog) {
    // The cases stop at successive points, and the resource id in the last log row tells how far
    // the call came: 210 while ids are still being looked up after the login, 211 when creating,
    // 213 when reading the verdict. An empty array there means no verdict; the message is then a
    // standard text or, if the request has status 3, the "parecer" of the request.
    const struct {
        const char* caso;
        QList<QByteArray> respostas;  // after the authentication, unless it is the first one
        // False where no successful login is to be queued: without a CAR nothing is sent, and in
        // the refused login the refusal is itself the first reply. A reply left in the queue would
        // be taken by the next case.
        bool autentica;
        // An empty id creates a request, "57" reads an existing one.
        QString car, ordem, propriedade, id;
        QString mensagem;
        // When the request was read but the verdict is missing, its own status survives, 1 in the
        // first such case. The failures before that point give "3".
        QString situacaoSolicitacao;
        QString ultimaLinha;  // "" when no operation row is written
    } casos[] = {
        {"no CAR", {}, false, "", "970001", "4001", "", "Monitoramento Propriedade Rural - CAR não Informado", "3", ""},
        {"login refused", {R"({"message":"Usuário ou senha inválidos"})"}, false, "MS-123", "970001", "4001", "",
         "Usuário ou senha inválidos", "3", "210|OC 970001|Ordem Compra Gado - 970001|Falha|Usuário ou senha inválidos"},
        {"property without the service's id", {}, true, "MS-789", "970002", "4003", "",
         "Propriedade Rural não encontrado para este domínio!", "3",
         "210|OC 970002|Ordem Compra Gado - 970002|Falha|Propriedade Rural não encontrado para este domínio!"},
        {"producer without the service's id", {}, true, "MS-456", "970003", "4002", "",
         "Vínculo não localizado para a propriedade CAR MS-456", "3",
         "210|OC 970003|Ordem Compra Gado - 970003|Falha|Vínculo não localizado para a propriedade CAR MS-456"},
        {"property id not a number", {}, true, "MS-123", "970001", "x", "", "\"x\" não é um número válido.", "3",
         "210|OC 970001|Ordem Compra Gado - 970001|Falha|\"x\" não é um número válido."},
        {"service error", {R"({"error":true,"message":"Unidade desconhecida"})"}, true, "MS-123", "970001", "4001", "",
         "Unidade desconhecida", "3", "211|OC 970001|Ordem Compra Gado - 970001|Falha|Unidade desconhecida"},
        {"answer of the wrong shape", {R"([{"insert_id":57}])"}, true, "MS-123", "970001", "4001", "",
         "Resposta do SMGEO fora do formato esperado.", "3",
         "211|OC 970001|Ordem Compra Gado - 970001|Falha|Resposta do SMGEO fora do formato esperado."},
        {"insert_id as text", {R"({"insert_id":"57","status_solicitacao":"0"})"}, true, "MS-123", "970001", "4001", "",
         "Resposta do SMGEO fora do formato esperado.", "3",
         "211|OC 970001|Ordem Compra Gado - 970001|Falha|Resposta do SMGEO fora do formato esperado."},
        {"error status without a body", {""}, true, "MS-123", "970001", "4001", "", "HTTP 500 Erro", "3",
         "211|OC 970001|Ordem Compra Gado - 970001|Falha|HTTP 500 Erro"},
        {"no verdict yet", {R"([{"status":"ok","status_solicitacao":"1"}])", "[]"}, true, "MS-123", "970001", "0", "57",
         "Monitoramento não localizado!", "1",
         "213|idSolicitacao: 57|Ordem Compra Gado - 970001|Falha|Monitoramento não localizado!"},
        {"insufficient data", {R"([{"status":"ok","status_solicitacao":"3","parecer":"CAR cancelado"}])", "[]"}, true,
         "MS-123", "970001", "0", "57", "CAR cancelado", "3",
         "213|idSolicitacao: 57|Ordem Compra Gado - 970001|Falha|CAR cancelado"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        novaTransacao();
        if (caso.autentica) servidor.enqueue(kAutenticado);
        // An empty body stands for an error status: it goes out with 500, which leaves the client
        // just the status line to make its message from.
        for (const QByteArray& corpo : caso.respostas) servidor.enqueue(resposta(corpo, corpo.isEmpty() ? 500 : 200));
        // A new client for each case, so that no token or result of the previous one can influence
        // it.
        tNicePlanetAPI novo(DataModule_Library->Database1, opcoesCurtas());

        const TMonitoramento m =
            novo.obterMonitoramento(caso.car, "UN-7", caso.ordem, caso.id, false, "1", "obs", caso.propriedade);

        EXPECT_EQ(m.status_servico, caso.mensagem);
        EXPECT_EQ(m.smessage, caso.mensagem);
        EXPECT_EQ(m.status_monitoramento, "0");
        EXPECT_EQ(m.status_solicitacao, caso.situacaoSolicitacao);
        const QStringList linhas = log();
        // The row of a successful login may come before it, so only the last one is compared.
        // last() must not be called on an empty list, which the case without a CAR produces.
        EXPECT_EQ(linhas.isEmpty() ? QString() : linhas.last(), caso.ultimaLinha);
    }
}

TEST_F(NicePlanetTest, FailureIsShownAsAWarningWhenAsked) {
    // The missing CAR is found before anything is sent, so no reply is queued here. The other
    // failure tests pass false and need no script.
    ScriptedDialogs caixas;
    caixas.expect(Dialogs::Kind::Warning, "Monitoramento Propriedade Rural - CAR não Informado");
    cliente->obterMonitoramento({}, "UN-7", "970001", {}, true, "1", "obs", "4001");
}

// Nothing is sent to an address that is not the resource's own.
TEST_F(NicePlanetTest, UnresolvedResourceOrApiWithoutUrlSendsNothing) {
    const struct {
        const char* caso;
        // Run after configuraSmgeo has rebuilt the whole configuration, so the damage done by one
        // case does not reach the next.
        QString preparo;
        QString mensagem;
        // 1 when the login worked and the operation's own resource was missing; 0 when the login
        // itself had no address.
        int pedidos;
        QString linhaAutenticacao;  // logged also without a resource ("-")
    } casos[] = {
        {"missing resource", "DELETE FROM zorve_mat.integracao_recurso WHERE nome_recurso = 'solicitacao'",
         "Recurso solicitacao não parametrizado na KorbinelAPI! Por farvor verifique", 1,
         "210|OC 970001|OC - 970001|Executada|"},
        {"parameters name no API", "UPDATE zorve_pec.parametro_ordem_compra_gado SET niceplanet_id_api = NULL",
         "Autenticação SMGEO - Recurso autenticacao não parametrizado na KorbinelAPI! Por farvor verifique", 0,
         "-|OC 970001|OC - 970001|Falha na Execução|Autenticação SMGEO - Recurso autenticacao não parametrizado na "
         "KorbinelAPI! Por farvor verifique"},
        {"API without url", "UPDATE zorve_mat.integracao_api SET url = NULL",
         "Autenticação SMGEO - URL API não informado.", 0,
         "-|OC 970001|OC - 970001|Falha na Execução|Autenticação SMGEO - URL API não informado."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Has to come before configuraSmgeo. Its deletes run in another session and would wait for
        // locks held by the open transaction, which this same thread could then never release.
        novaTransacao();
        configuraSmgeo(servidor.baseUrl() + "/api");
        admin(caso.preparo);
        // The server keeps its requests through the loop, so a case is measured by the difference.
        const int antes = int(servidor.requests().size());
        // The two cases that send nothing leave this reply in the queue. That does no harm, as the
        // next case would queue the same one.
        servidor.enqueue(kAutenticado);
        tNicePlanetAPI novo(DataModule_Library->Database1, opcoesCurtas());

        EXPECT_EQ(novo.obterMonitoramento("MS-123", "UN-7", "970001", {}, false, "1", "", "4001").smessage,
                  caso.mensagem);
        EXPECT_EQ(int(servidor.requests().size()) - antes, caso.pedidos);
        const QStringList linhas = log();
        ASSERT_FALSE(linhas.isEmpty());
        EXPECT_EQ(linhas.first(), caso.linhaAutenticacao);
    }
}

// A refused port, a service that would answer only after the 1 s read time-out and a
// certificate nobody trusts fail the authentication; its row and the operation's say why.
TEST_F(NicePlanetTest, UnreachableSilentOrUntrustedServiceFailsAfterItsTimeOut) {
    QTemporaryDir pasta;
    const TestCertificate certificado = generateTestCertificate(pasta.path());
    LocalHttpServer seguro(certificado);
    // A server of its own, so that the delayed reply is met by the silent case alone.
    LocalHttpServer calado;
    // The content is a valid login, so the delay of 3000 ms is the one thing that makes this
    // exchange fail.
    calado.enqueue(resposta(kAutenticado.body, 200, 3000));
    const struct {
        const char* caso;
        QString url;
        QString inicio;
    } casos[] = {
        {"refused port", portaFechada(), "Autenticação SMGEO - Não foi possível conectar a 127.0.0.1:"},
        {"silent past the read time-out", calado.baseUrl(), "Autenticação SMGEO - Tempo esgotado aguardando a resposta"},
        {"untrusted certificate", seguro.baseUrl(), "Autenticação SMGEO - Falha na conexão segura (TLS)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        novaTransacao();
        configuraSmgeo(caso.url);
        // The options are given no certificate file, which is why the TLS case has to be refused.
        tNicePlanetAPI novo(DataModule_Library->Database1, opcoesCurtas());
        const TMonitoramento m = novo.obterMonitoramento("MS-123", "UN-7", "970001", {}, false, "1", "", "4001");

        EXPECT_TRUE(m.smessage.startsWith(caso.inicio)) << m.smessage.toStdString();
        EXPECT_EQ(m.status_solicitacao, "3");
        const QStringList linhas = log();
        // A failed login writes its own row, marked "Falha na Execução", and the operation adds a
        // second marked "Falha". Both name resource 210 and begin with the same reason.
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_TRUE(linhas[0].startsWith("210|OC 970001|OC - 970001|Falha na Execução|" + caso.inicio));
        EXPECT_TRUE(linhas[1].startsWith("210|OC 970001|Ordem Compra Gado - 970001|Falha|" + caso.inicio));
    }
}

// Guards against log state shared between clients. The second client is used and destroyed before
// the first makes its call; if the two shared one log object, the first would then lose its row.
TEST_F(NicePlanetTest, TwoClientsAliveAtOnceEachKeepTheirLog) {
    auto segundo = std::make_unique<tNicePlanetAPI>(DataModule_Library->Database1, opcoesCurtas());
    servidor.enqueue(kAutenticado);
    servidor.enqueue(kAutenticado);

    EXPECT_EQ(segundo->autenticacao("1", "PEC").token, kToken);
    segundo.reset();
    EXPECT_EQ(cliente->autenticacao("2", "PEC").token, kToken);

    // The key joins prefix and number with a blank, the identifier with a dash: "1" and "PEC" give
    // "PEC 1" and "PEC - 1".
    EXPECT_EQ(log(), QStringList({"210|PEC 1|PEC - 1|Executada|", "210|PEC 2|PEC - 2|Executada|"}));
}

// --- registrations ---------------------------------------------------------------------------

using Chamada = std::function<QPair<QString, QString>(tNicePlanetAPI&, const QString&, const QString&, QString&)>;

// Brings registration methods with different result types to one signature, so that a single table
// can hold them. R is taken from the method, and id points to the member of R that holds its
// identifier; the callable returns that member and the status as a pair.
template <typename R, typename Id>
Chamada chamada(R (tNicePlanetAPI::*operacao)(const QString&, const QString&, QString&), Id id) {
    // Both pointers are captured by value because the callable is used long after chamada has
    // returned.
    return [operacao, id](tNicePlanetAPI& c, const QString& chave, const QString& json, QString& retorno) {
        const R r = (c.*operacao)(chave, json, retorno);
        return qMakePair(r.*id, r.status);
    };
}

TEST_F(NicePlanetTest, EachRegistrationSendsToItsResourceAndLogsUnderItsKey) {
    QTemporaryDir pasta;
    // The file has to exist on disk: the two cases that insert an attachment read it and send it
    // as a form.
    const QString arquivo = pasta.filePath("car.pdf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF");
    f.close();
    const QString multipart = QStringLiteral(R"({"descricao":"CAR","file":"%1"})").arg(arquivo);
    // An insert takes its id from insert_id, at the top or inside "dados", or from the id of the
    // first element of "dados". A change has no new id and returns the key it was given, 12,
    // unless the reply has error true. With an error the id is empty and the status holds the
    // message, as in the duplicated link.
    const struct {
        const char* caso;
        Chamada chamar;
        QString json;
        QByteArray resposta;
        QByteArray pedido;
        QString id, status;
        // Only the start of the row, as the message behind it varies from one operation to
        // another.
        QString linha;
    } casos[] = {
        {"inserirPecuarista", chamada(&tNicePlanetAPI::inserirPecuarista, &TPecuarista::idPecuarista), "{}",
         R"({"insert_id":31})", "POST /api/pecuarista", "31", "", "220|PEC 12|Pecuarista - 12|Executada"},
        {"inserirPropriedade", chamada(&tNicePlanetAPI::inserirPropriedade, &TPropriedade::idPropriedade), "{}",
         R"({"dados":[{"id":"P4","status":"Ativa"}]})", "POST /api/propriedade", "P4", "Ativa",
         "221|PRO 12|Propriedade - 12|Executada"},
        {"inserirVinculo", chamada(&tNicePlanetAPI::inserirVinculo, &TVinculo::idVinculo), "{}",
         R"({"error":true,"message":"Vínculo duplicado"})", "POST /api/vinculo", "", "Vínculo duplicado",
         "222|VCL 12|Vinculo - 12|Falha"},
        {"inserirArquivoPecuarista", chamada(&tNicePlanetAPI::inserirArquivoPecuarista, &TArquivo::idArquivo),
         multipart, R"({"insert_id":5,"url":"https:\\/\\/f\\/5"})", "POST /api/pecuarista/files", "5", "",
         "223|APC 12|Arquivo Pecuarista - 12|Executada"},
        {"inserirArquivoPropriedade", chamada(&tNicePlanetAPI::inserirArquivoPropriedade, &TArquivo::idArquivo),
         multipart, R"({"dados":{"insert_id":6,"url":"u"}})", "POST /api/propriedade/files", "6", "",
         "224|APR 12|Arquivo Propriedade - 12|Executada"},
        {"inserirGTA", chamada(&tNicePlanetAPI::inserirGTA, &TGTA::idGTA), "{}", R"({"insert_id":8} <br>aviso)",
         "POST /api/gta", "8", "", "225|GTA 12|GTA - 12|Executada"},
        {"inserirNFe", chamada(&tNicePlanetAPI::inserirNFe, &TNFe::idNFe), "{}", R"({"insert_id":9})", "POST /api/nfe",
         "9", "", "226|NFe 12|NFe - 12|Executada"},
        {"alterarPecuarista", chamada(&tNicePlanetAPI::alterarPecuarista, &TPecuarista::idPecuarista), "{}",
         R"({"error":false})", "PUT /api/pecuarista", "12", "", "227|PEC 12|Pecuarista - 12|Executada"},
        {"alterarPropriedade", chamada(&tNicePlanetAPI::alterarPropriedade, &TPropriedade::idPropriedade), "{}",
         R"({"error":true,"message":"Inexistente"})", "PUT /api/propriedade", "", "Inexistente",
         "228|PRO 12|Propriedade - 12|Falha"},
        {"alterarVinculo", chamada(&tNicePlanetAPI::alterarVinculo, &TVinculo::idVinculo), "{}", "{}", "PUT /api/vinculo",
         "12", "", "229|VCL 12|Vinculo - 12|Executada"},
        {"alterarArquivoPecuarista", chamada(&tNicePlanetAPI::alterarArquivoPecuarista, &TArquivo::idArquivo), "{}",
         "{}", "PUT /api/pecuarista/files", "12", "", "230|APC 12|Arquivo Pecuarista - 12|Executada"},
        {"alterarArquivoPropriedade", chamada(&tNicePlanetAPI::alterarArquivoPropriedade, &TArquivo::idArquivo), "{}",
         "{}", "PUT /api/propriedade/files", "12", "", "231|APR 12|Arquivo Proprietario - 12|Executada"},
        {"alterarNFe", chamada(&tNicePlanetAPI::alterarNFe, &TNFe::idNFe), "{}", R"({"error":false}  fim)",
         "PUT /api/nfe", "12", "", "232|NFe 12|NFe - 12|Executada"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        novaTransacao();
        const int antes = int(servidor.requests().size());
        // One client serves the whole table and still logs in for each call, hence two replies
        // queued and two requests expected per case.
        servidor.enqueue(kAutenticado);
        servidor.enqueue(resposta(caso.resposta));
        QString retorno;

        const auto [id, status] = caso.chamar(*cliente, "12", caso.json, retorno);

        EXPECT_EQ(id, caso.id);
        EXPECT_EQ(status, caso.status);
        // The raw reply comes back untouched, including text behind the JSON: the GTA case returns
        // its trailing markup although only the part up to the last brace is parsed.
        EXPECT_EQ(retorno, QString::fromUtf8(caso.resposta));
        const auto pedidos = servidor.requests().mid(antes);
        ASSERT_EQ(pedidos.size(), 2);
        EXPECT_EQ(pedidos[1].method + ' ' + pedidos[1].target, caso.pedido);
        EXPECT_EQ(pedidos[1].header("X-Token"), kToken);
        const QStringList linhas = log();
        // The login's row comes first, so the row of the registration is the second.
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_TRUE(linhas[1].startsWith(caso.linha)) << linhas[1].toStdString();
    }
}

// Uses inserts to show what the table above leaves out: an error that still identifies the record,
// the makeup of the form, an empty key, and failures before the registration is sent.
TEST_F(NicePlanetTest, RegistrationAnswersAndFormsFollowTheirRules) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("mapa.png");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PNG");
    f.close();
    QString retorno;

    // An error with "dados" still gives the id and status of its first element.
    servidor.enqueue(kAutenticado);
    servidor.enqueue(resposta(R"({"error":true,"message":"já existe","dados":[{"id":91,"status":"Ativo"}]})"));
    const TPecuarista existente = cliente->inserirPecuarista("12", R"({"cpf":"1"})", retorno);
    EXPECT_EQ(existente.idPecuarista, "91");
    EXPECT_EQ(existente.status, "Ativo");

    // "File" is neither a field nor the file; "file" is the file part.
    servidor.enqueue(kAutenticado);
    servidor.enqueue(resposta(R"({"insert_id":3,"url":"x"})"));
    const TArquivo anexo = cliente->inserirArquivoPecuarista(
        "12", QStringLiteral(R"({"nome":"Mapa","File":"ignorado","file":"%1"})").arg(arquivo), retorno);
    EXPECT_EQ(anexo.idArquivo, "3");
    const auto form = servidor.requests().last();
    EXPECT_TRUE(form.header("Content-Type").startsWith("multipart/form-data; boundary="));
    // The two parts are "nome" and "file"; a third would mean that the key "File" had been sent,
    // so the names are matched with their case.
    EXPECT_EQ(form.body.count("Content-Disposition: form-data"), 2);
    EXPECT_TRUE(form.body.contains("name=\"nome\"\r\n\r\nMapa\r\n"));
    // The part names the file without its directory and takes its type from the extension.
    EXPECT_TRUE(form.body.contains("name=\"file\"; filename=\"mapa.png\"\r\nContent-Type: image/png\r\n\r\nPNG\r\n"));
    EXPECT_FALSE(form.body.contains("ignorado"));

    // An empty id authenticates and sends nothing else.
    const int antes = int(servidor.requests().size());
    servidor.enqueue(kAutenticado);
    const TGTA semId = cliente->inserirGTA("", "{}", retorno);
    EXPECT_EQ(semId.status, "");
    // Before this call retorno still held the reply to the attachment, so an empty text shows that
    // the call clears it.
    EXPECT_EQ(retorno, "");
    EXPECT_EQ(servidor.requests().size(), antes + 1);

    const struct {
        const char* caso;
        QString json;
        QString mensagem;
        // The text given back has two forms: an unreadable file gives an object with status and
        // message, the other two failures the single "Erro" key made by JsonErro.
        QString retorno;
    } falhas[] = {
        {"empty JSON", "", "JSON de Envio está vazio.", JsonErro("JSON de Envio está vazio.")},
        {"unreadable file", R"({"file":"/nao/existe/car.pdf"})", "Não foi possível ler o arquivo /nao/existe/car.pdf.",
         R"({"status":"error","message":"Não foi possível ler o arquivo /nao/existe/car.pdf."})"},
        {"not an object", "[1]", "Resposta do SMGEO fora do formato esperado.",
         JsonErro("Resposta do SMGEO fora do formato esperado.")},
    };
    for (const auto& falha : falhas) {
        SCOPED_TRACE(falha.caso);
        novaTransacao();
        servidor.enqueue(kAutenticado);
        const TArquivo r = cliente->inserirArquivoPropriedade("7", falha.json, retorno);
        EXPECT_EQ(r.idArquivo, "");
        EXPECT_EQ(r.status, falha.mensagem);
        EXPECT_EQ(retorno, falha.retorno);
        const QStringList linhas = log();
        ASSERT_FALSE(linhas.isEmpty());
        // section drops the first field, the resource id, and compares the rest of the row.
        EXPECT_EQ(linhas.last().section('|', 1), "APR 7|Arquivo Propriedade - 7|Falha|" + falha.mensagem);
    }
}

// The service answers this look-up in three shapes. A bare false means unknown and leaves id and
// status empty, with the explanation in the log alone. An object with a message puts it in the
// status, together with the CPF, and leaves the message of the log row empty.
TEST_F(NicePlanetTest, ProducerLookUpReadsFalseAnArrayOrAMessage) {
    const struct {
        const char* caso;
        QByteArray resposta;
        QString id, status, linha;
    } casos[] = {
        {"unknown", "false", "", "", "214|OC 970001|Ordem Compra Gado - 970001|Falha na Execução|Pecuarista não localizado!"},
        {"found", R"([{"id":44,"status":"Ativo"}])", "44", "Ativo", "214|OC 970001|Ordem Compra Gado - 970001|Executada|"},
        {"message", R"({"message":"CPF inválido"})", "", "Listar Pecuarista - CPF inválido - CPF: 123",
         "214|OC 970001|Ordem Compra Gado - 970001|Falha na Execução|"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        novaTransacao();
        servidor.enqueue(kAutenticado);
        servidor.enqueue(resposta(caso.resposta));
        const TPecuarista p = cliente->listarPecuarista("123", "970001");
        EXPECT_EQ(p.idPecuarista, caso.id);
        EXPECT_EQ(p.status, caso.status);
        EXPECT_EQ(servidor.requests().last().body, R"({"cpf":"123"})");
        EXPECT_EQ(log().last(), caso.linha);
    }
    // No reply is queued for this call: an empty CPF is answered with a status text of the
    // client's own.
    EXPECT_EQ(cliente->listarPecuarista("", "970001").status, "CPF não Informado");
}

TEST_F(NicePlanetTest, PropertyLookUpFindsTheProducerThroughTheLinks) {
    // The replies are queued in the order of the calls. The property look-up uses the token passed
    // in and so does not log in, whereas the producer look-up that follows logs in by itself.
    servidor.enqueue(resposta(R"([{"id":"FAZ/6","status":"Ativa"}])"));
    servidor.enqueue(kAutenticado);
    // In capitals on purpose: it has to be read like the lower-case false.
    servidor.enqueue(resposta("FALSE"));
    // The first link belongs to another property and must be passed over; the second matches FAZ/6
    // and gives P7.
    servidor.enqueue(resposta(R"([{"propriedade":"X","pecuarista":"P0"},{"propriedade":"FAZ/6","pecuarista":"P7"}])"));

    const TPropriedade p = cliente->listarPropriedade("MS-456", "970003", kToken);

    EXPECT_EQ(p.idPropriedade, "FAZ/6");
    EXPECT_EQ(p.status, "Ativa");
    EXPECT_EQ(p.pecuarista.idPecuarista, "P7");
    EXPECT_EQ(alvos(), QByteArrayList({"POST /api/propriedade/consulta", "POST /api/autenticacao",
                                       "POST /api/pecuarista/consulta", "GET /api/vinculos/FAZ%2F6"}));
    // The CPF is that of the order's owner, producer 402, with the punctuation of the entidade
    // row; the pecuarista row holds the digits alone.
    EXPECT_EQ(servidor.requests()[2].body, R"({"cpf":"987.654.321-00"})");
    // The failed producer look-up is logged but does not end the call, which goes on to the links.
    EXPECT_EQ(log(), QStringList({"215|OC 970003|Ordem Compra Gado - 970003|Executada|",
                                  "210|OC 970003|OC - 970003|Executada|",
                                  "214|OC 970003|Ordem Compra Gado - 970003|Falha na Execução|Pecuarista não localizado!",
                                  "216|OC 970003|Ordem Compra Gado - 970003|Executada|"}));

    // An unknown property is thrown to the caller, where an unknown producer merely leaves its
    // fields empty. One reply is enough because the exception comes before any producer look-up.
    servidor.enqueue(resposta("false"));
    try {
        cliente->listarPropriedade("MS-000", "970003", kToken);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Propriedade não encontrada para o car MS-000! Por forvor verifique");
    }
}

}  // namespace
