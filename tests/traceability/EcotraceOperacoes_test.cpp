// The traceability platform's operations: the bodies their lists build from the caller's
// rows, their attempts and logs, the stored bar codes, and the correlation as the control
// point's confirmation calls it inside its transaction.
#include "EcotraceFixture.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using Json = nlohmann::ordered_json;

// Two ordered_json objects are equal only if their keys also come in the same order, so comparing
// whole bodies checks the order of the fields too. An empty or malformed body throws.
Json corpoDe(const LocalHttpServer::Request& requisicao) { return Json::parse(requisicao.body.toStdString()); }

// The requests other than logins.
QList<LocalHttpServer::Request> envios(const LocalHttpServer& servidor) {
    // Each operation logs in first, so a test that counts or indexes its own requests has to leave
    // the login target out.
    QList<LocalHttpServer::Request> lista;
    for (const auto& r : servidor.requests())
        if (r.target != "/Ecotrace/Autenticacao") lista << r;
    return lista;
}

// The casts fix the field types, which decide how a value is written: numerics without quotes,
// texts with them. The NULL date must come out as null. %1 takes the schedule's number.
const char* const kCorrelacao =
    "SELECT CAST(NULL AS timestamp(0)) data_abate, '12.345.678/0001-90' st_forn_cpf_cnpj, '28.123.456-7' st_forn_ie,"
    " 'NF 1203, NF 1204 (São José)' forn_nfs, '77-1' nr_lote_abate, CAST(12 AS numeric(10)) nr_sequencial,"
    " CAST(12 AS numeric(10)) nr_sequencial_final, CAST(%1 AS numeric(10)) id_escala_abate";

class EcotraceOperacoesTest : public EcotraceFixture {};

TEST_F(EcotraceOperacoesTest, CorrelationPostsTheCurrentRowAndLogsTheReply) {
    // Replies are served in the order queued, so the login's token comes before the reply to the
    // operation.
    servidor.enqueue(token());
    servidor.enqueue(resposta(R"({"success":true,"msg":"Animal correlacionado"})"));
    const auto linha = consulta(QString::fromUtf8(kCorrelacao).arg(900));
    EXPECT_TRUE(novoCliente().EnviaCorrelacionamentoAbateEcotraceMETODO(linha.get()));

    const auto enviado = envios(servidor);
    ASSERT_EQ(enviado.size(), 1);
    EXPECT_EQ(enviado[0].method, "POST");
    EXPECT_EQ(enviado[0].target, "/v1/correlacionamento");
    // The token from the first reply must travel in this header of the second request.
    EXPECT_EQ(enviado[0].header("x-access-token"), "tok-77");
    // Accented texts travel as UTF-8, not as \u escapes.
    EXPECT_TRUE(enviado[0].body.contains("São José"));
    // The row's columns appear under the platform's own names, for example nr_sequencial 12 as
    // v_nr_sequencial 12, and the 900 put into the query as v_nr_escala_abate.
    const Json esperado = Json::parse(
        R"J({"v_dt_abate":null,"v_forn_cpf_cnpj":"12.345.678/0001-90","v_forn_ie":"28.123.456-7",
            "v_forn_nfes":"NF 1203, NF 1204 (São José)","v_nr_lote_abate":"77-1","v_nr_sequencial":12,
            "v_nr_sequencial_final":12,"v_nr_escala_abate":900})J");
    EXPECT_EQ(corpoDe(enviado[0]), esperado);
    // The last field is the "msg" of the reply, and the second is the identifier set in
    // novoCliente().
    EXPECT_EQ(log(), QStringList({QStringLiteral("301|Lote 77-1 - Sequêncial 12|Executada|Animal correlacionado")}));
}

TEST_F(EcotraceOperacoesTest, CorrelationOfAnUnreachablePlatformRaisesAfterThreeLogsThatOutliveTheRollback) {
    // The platform's row is pointed at a closed port, so even the login cannot connect.
    configura(portaFechada());
    db::Database& conexao = library->DBXConnection;
    // The caller's open transaction is the point of this test: the failure must reach the caller
    // as an exception so that it can undo its own work.
    conexao.startTransaction();
    // This change is a marker: it must vanish with the rollback, while the log rows written during
    // the same transaction remain.
    conexao.execute(QStringLiteral("UPDATE zorve_fis.empresa SET razao_social = 'desfeito' WHERE codigo_empresa = 1"));
    const auto linha = consulta(QString::fromUtf8(kCorrelacao).arg(900));
    try {
        novoCliente().EnviaCorrelacionamentoAbateEcotraceMETODO(linha.get());
        FAIL() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Autenticação falhou: Socket Error - Servidor não Localizado");
    }
    conexao.rollback();
    const QString falha = QStringLiteral("301|Lote 77-1 - Sequêncial 12|Falha na Execução|"
                                         "Autenticação falhou: Socket Error - Servidor não Localizado");
    // One row for each of the three attempts survives, so the log cannot have been written inside
    // the caller's transaction.
    EXPECT_EQ(log(), QStringList({falha, falha, falha}));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT razao_social FROM zorve_fis.empresa WHERE codigo_empresa = 1")),
              QStringLiteral("Frigorífico Teste"));
}

TEST_F(EcotraceOperacoesTest, CorrelationThatCannotBeBuiltIsLoggedAndSendsNothing) {
    // A text that is no number in a numeric field makes the body impossible to build, which gives
    // false and a log row instead of an exception.
    const auto invalida = consulta(QStringLiteral("SELECT 'doze' nr_sequencial"));
    EXPECT_FALSE(novoCliente().EnviaCorrelacionamentoAbateEcotraceMETODO(invalida.get()));
    // Without a path a resource counts as not registered. 301 serves the correlation, 306 the
    // weight cancellation checked at the end.
    admin(QStringLiteral("UPDATE zorve_mat.integracao_recurso SET stored_procedure = NULL"
                         " WHERE id_integracao_recurso IN (301, 306)"));
    const auto linha = consulta(QString::fromUtf8(kCorrelacao).arg(900));
    EXPECT_FALSE(novoCliente().EnviaCorrelacionamentoAbateEcotraceMETODO(linha.get()));
    EXPECT_EQ(log(), QStringList({QStringLiteral("301|Lote 77-1 - Sequêncial 12|Falha na Execução|'doze' não é um número válido"),
                                  QStringLiteral("301|Lote 77-1 - Sequêncial 12|Falha na Execução|"
                                                 "EnviaCorrelacionamentoAbate , Recurso não encontrado/não cadastrado")}));
    // Neither failure may reach the network, not even with a login.
    EXPECT_TRUE(servidor.requests().isEmpty());
    // The other operations raise a missing resource to their caller.
    EXPECT_THROW(cliente->CancelaPesoEcotraceMETODO(linha.get()), std::runtime_error);
}

TEST_F(EcotraceOperacoesTest, ScheduleSendsEveryRowWithTheInvoicesAndBlankColumnsEmpty) {
    // A path stored as a whole address is requested as it is.
    admin(QStringLiteral("UPDATE zorve_mat.integracao_recurso SET stored_procedure = '%1/v1/escala'"
                         " WHERE id_integracao_recurso = 304").arg(servidor.baseUrl()));
    servidor.enqueue(token());
    servidor.enqueue(resposta(R"({"success":true,"msg":"Escala recebida"})"));
    // Only five columns are supplied, one of them NULL, so that most of the mapped fields have no
    // source and show their defaults.
    const auto escala = consulta(QStringLiteral(
        "SELECT 'OP-1' numero_ordem_producao, CAST('2024-03-05 00:00:00' AS timestamp(0)) data_abate,"
        " 'Fazenda São José' propriedade_rural, CAST(20 AS numeric(5)) quantidade,"
        " CAST(NULL AS timestamp(0)) data_nascimento_fornecedor"
        " UNION ALL SELECT 'OP-2', CAST('2024-03-06 00:00:00' AS timestamp(0)), 'Sítio Boa Vista', 15, NULL"));
    const auto notas = consulta(QStringLiteral("SELECT '3524' chave_acesso, '1203' numero_nota_fiscal_produtor, '1' serie"));
    EXPECT_TRUE(novoCliente().EscalaAbateEcotraceMETODO(escala.get(), notas.get()));

    const auto enviado = envios(servidor);
    ASSERT_EQ(enviado.size(), 1);
    EXPECT_EQ(enviado[0].target, "/v1/escala");
    EXPECT_TRUE(enviado[0].body.contains("Fazenda São José"));
    const Json corpo = corpoDe(enviado[0]);
    // Both rows travel in one request, as an array with one object for each.
    ASSERT_EQ(corpo.size(), 2u);
    const Json nota = Json::parse(R"([{"chave":"3524","numero":"1203","serie":"1"}])");
    EXPECT_EQ(corpo[0]["nr_op"], "OP-1");
    EXPECT_EQ(corpo[0]["dt_abate"], "2024-03-05");
    EXPECT_EQ(corpo[1]["dt_abate"], "2024-03-06");
    EXPECT_EQ(corpo[1]["qtde"], 15);
    EXPECT_EQ(corpo[0]["cnpj_emp_destino"], "");  // no such column
    EXPECT_EQ(corpo[0]["faz_num_sisbov"], "");     // fed by no column
    // A date without a value is sent as null, whether its column is absent or NULL, while a text
    // without one is sent as "".
    EXPECT_TRUE(corpo[0]["dt_alteracao_escala"].is_null());
    EXPECT_TRUE(corpo[0]["prod_dt_nascimento"].is_null());
    // The invoices are a separate dataset, and the same list is repeated in each row's object.
    EXPECT_EQ(corpo[0]["notas_fiscais"], nota);
    EXPECT_EQ(corpo[1]["notas_fiscais"], nota);
    // Fields without a source are sent rather than left out: five columns and the invoices still
    // give 37 keys.
    EXPECT_EQ(corpo[0].size(), 37u);
}

TEST_F(EcotraceOperacoesTest, EmptyScheduleLogsItsProblemWithoutARequest) {
    // The condition gives a dataset with the right column but no rows, so there is nothing to
    // build a body from.
    const auto vazia = consulta(QStringLiteral("SELECT 'OP-1' numero_ordem_producao WHERE false"));
    const auto notas = consulta(QStringLiteral("SELECT '3524' chave_acesso"));
    EXPECT_FALSE(novoCliente().EscalaAbateEcotraceMETODO(vazia.get(), notas.get()));
    EXPECT_EQ(log(), QStringList({QStringLiteral(
                         "304|Lote 77-1 - Sequêncial 12|Falha na Execução|"
                         "Não foi possível gerar o JSON em EscalaAbateEcotraceMETODO.")}));
    EXPECT_TRUE(servidor.requests().isEmpty());
}

TEST_F(EcotraceOperacoesTest, ClassificationSendsOneRequestPerRowFromTheCurrentOne) {
    const auto linhas = consulta(QStringLiteral(
        "SELECT n nr_sequencial, CAST(250.5 + n AS numeric(12,3)) peso, CAST(n AS numeric(10)) id_destino_mercado"
        " FROM generate_series(1, 4) n ORDER BY n"));
    // The operation starts at the cursor and does not rewind, so of the rows 1 to 4 only 2, 3 and
    // 4 may be sent.
    linhas->next();  // the first row was sent before
    // Each row logs in anew, so every request needs a token reply of its own before the actual
    // one.
    for (int i = 0; i < 3; ++i) {
        servidor.enqueue(token());
        servidor.enqueue(resposta(R"({"success":true,"msg":"ok"})"));
    }
    EXPECT_TRUE(novoCliente().EnviaClassificaoAbateEcotraceMETODO(linhas.get()));
    const auto enviado = envios(servidor);
    ASSERT_EQ(enviado.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Json corpo = corpoDe(enviado[i]);
        EXPECT_EQ(corpo["in_nr_sequencial"], i + 2);
        // The first row sent has n = 2 and weighs 250.5 + 2 = 252.5, and the last, n = 4, weighs
        // 254.5.
        EXPECT_DOUBLE_EQ(corpo["in_peso"].get<double>(), 252.5 + i);
        EXPECT_EQ(corpo["in_id_destino_mercado"], i + 2);
        EXPECT_EQ(corpo["in_st_chip"], "");
    }
    EXPECT_EQ(log().size(), 3);
}

TEST_F(EcotraceOperacoesTest, BarCodesGoOnAfterARowThatFailsThreeTimesAndAreStored) {
    const auto pesagens = consulta(QStringLiteral(
        "SELECT CAST(5001 AS numeric(10)) id_carcaca_pesagem, CAST('2024-03-05' AS timestamp(0)) dt_abate,"
        " 7 nr_sequencial, '77-1' nr_lote_abate, 1 nr_lado"
        " UNION ALL SELECT 5002, CAST('2024-03-05' AS timestamp(0)), 8, '77 & 1', 2"));
    // All three attempts at the first row fail with 404, each after its own login, before the
    // second row gets its turn.
    for (int i = 0; i < 3; ++i) {
        servidor.enqueue(token());
        servidor.enqueue(resposta(R"({"error":"Sequencial sem pesagem"})", 404));
    }
    servidor.enqueue(token());
    // The "msg" here is a string that itself holds JSON, hence the escaped quotes, so the bar code
    // is only reached by parsing a second time.
    servidor.enqueue(resposta(
        R"({"success":true,"msg":"{\"dt_abate\":\"2024-03-05T00:00:00\",\"cod_barra\":\"7891234\",\"nr_sequencial\":8,)"
        R"(\"nr_lote_abate\":\"77 & 1\",\"tipo_selo\":\"SIF\",\"pesoVivo\":480.5,\"pesoPagadoria\":255.25,\"nr_lado\":2}"})"));
    // The result is true although the first row failed for good. Its failure is to be found only
    // in the log.
    EXPECT_TRUE(novoCliente().SolicitaCodigoBarrasEcotraceMETODO(pesagens.get()));

    const auto enviado = envios(servidor);
    ASSERT_EQ(enviado.size(), 4);
    EXPECT_EQ(enviado[0].method, "GET");
    EXPECT_EQ(enviado[0].target, "/v1/codigo-barras?in_dt_abate=2024-03-05&in_nr_sequencial=7&in_nr_lote_abate=77-1&in_nr_lado=1");
    // The lot "77 & 1" must be percent-encoded, to 77%20%26%201, because a bare ampersand would
    // end the parameter.
    EXPECT_EQ(enviado[3].target,
              "/v1/codigo-barras?in_dt_abate=2024-03-05&in_nr_sequencial=8&in_nr_lote_abate=77%20%26%201&in_nr_lado=2");
    // The identifier in these log rows is made from the row's sequence, side and lot, and replaces
    // the one given to the client.
    const QString falha = QStringLiteral("303|Sequência: 7 Banda: 1 Lote: 77-1|Falha na Execução|Sequencial sem pesagem");
    EXPECT_EQ(log(), QStringList({falha, falha, falha,
                                  QStringLiteral("303|Sequência: 8 Banda: 2 Lote: 77 & 1|Executada|"
                                                 "Código Solicitado com Sucesso")}));
    // Weights are stored with three decimals, so 480.5 reads 480.500. The reply has no carcass
    // weight, which is stored as 0.000. Row 5002 is the one whose request succeeded.
    EXPECT_EQ(adminValor(QStringLiteral(
                  "SELECT concat_ws('|', id_carcaca_pesagem, codigo_barra, to_char(data_abate, 'DD/MM/YYYY'), sequencial,"
                  " numero_lote_abate, tipo_selo, peso_vivo, peso_carcaca, peso_pagadoria, numero_lado)"
                  " FROM zorve_pec.carcaca_pesagem_ecotrace")),
              QStringLiteral("5002|7891234|05/03/2024|8|77 & 1|SIF|480.500|0.000|255.250|2"));
}

TEST_F(EcotraceOperacoesTest, WeightOperationsPostTheirRowToTheirPath) {
    // The rows differ in sequence and side, so the body shows which of them an operation sent.
    const auto pesos = consulta(QStringLiteral(
        "SELECT CAST('2024-03-05' AS timestamp(0)) data_abate, 12 sequencia, 1 carcaca, CAST(250.5 AS numeric(12,3)) peso,"
        " '77-1' id_lote_ecotrace UNION ALL SELECT CAST('2024-03-05' AS timestamp(0)), 13, 2, 248.25, '77-1'"));
    struct Caso {
        std::function<bool(TFMXEcoTrace&)> operacao;
        const char* caminho;
        const char* corpo;
    };
    // Both updates expect sequence 12, the row under the cursor. The cancellation expects 13, the
    // last row, although the cursor is put on the first one before it too.
    const Caso casos[] = {
        {[&](TFMXEcoTrace& c) { return c.AtualizaPesoEcotraceMETODO(pesos.get()); }, "/v1/peso",
         R"({"in_dt_abate":"2024-03-05","in_nr_sequencial":12,"in_nr_banda":1,"in_peso":250.5})"},
        {[&](TFMXEcoTrace& c) { return c.AtualizaPesoResgateEcotraceMETODO(pesos.get()); }, "/v1/peso/resgate",
         R"({"in_dt_abate":"2024-03-05","in_nr_sequencial":12,"in_nr_banda":1,"in_peso":250.5,"in_nr_lote_abate":"77-1"})"},
        {[&](TFMXEcoTrace& c) { return c.CancelaPesoEcotraceMETODO(pesos.get()); }, "/v1/peso/cancela",
         R"({"in_dt_abate":"2024-03-05","in_nr_sequencial":13,"in_nr_banda":2,"in_nr_lote_abate":"77-1"})"},
    };
    for (const Caso& caso : casos) {
        // The cases share one dataset and an operation may leave its cursor elsewhere, so it is
        // set back each time.
        pesos->first();
        servidor.enqueue(token());
        servidor.enqueue(resposta(R"({"success":true,"msg":"ok"})"));
        EXPECT_TRUE(caso.operacao(novoCliente())) << caso.caminho;
        const auto enviado = envios(servidor).last();
        EXPECT_EQ(enviado.method, "POST");
        EXPECT_EQ(enviado.target, caso.caminho);
        EXPECT_EQ(corpoDe(enviado), Json::parse(caso.corpo)) << caso.caminho;
    }
    // One log row per operation: a success at the first attempt is logged once.
    EXPECT_EQ(log().size(), 3);

    // The dead-animal cancellation posts an empty body and logs nothing but a missing token.
    servidor.enqueue(token());
    EXPECT_TRUE(novoCliente().CancelaPesoMortoEcotraceMETODO());
    EXPECT_EQ(envios(servidor).last().target, "/v1/peso-morto/cancela");
    EXPECT_TRUE(envios(servidor).last().body.isEmpty());
    // This also empties the log, so the three rows counted below are new and are not the ones from
    // the weight operations.
    configura(portaFechada());
    EXPECT_FALSE(novoCliente().CancelaPesoMortoEcotraceMETODO());
    EXPECT_EQ(log().size(), 3);  // three failed logins, the empty reply logs no fourth row
}

// This operation hands the reply's raw body back to the caller, while its log row holds only the
// "msg" inside it.
TEST_F(EcotraceOperacoesTest, SequentialQueryAsksWithABearerToken) {
    servidor.enqueue(resposta(R"({"token":"tok-ia"})"));
    servidor.enqueue(resposta(R"({"success":true,"msg":"livre"})"));
    QString retorno;
    EXPECT_TRUE(novoCliente().ConsultaSequencialMETODO_IA(QDate(2024, 3, 5), QStringLiteral("12"), 2, retorno));
    EXPECT_EQ(retorno, QStringLiteral(R"({"success":true,"msg":"livre"})"));
    // Request 0 is the login, so the query itself is at index 1.
    const auto consultaFeita = servidor.requests().at(1);
    EXPECT_EQ(consultaFeita.method, "GET");
    EXPECT_EQ(consultaFeita.target, "/ia/sequencial?sequenceNr=12&sideNr=2&slaughterDt=2024-03-05");
    // The token goes into the standard Authorization header here, not into x-access-token as for
    // the correlation.
    EXPECT_EQ(consultaFeita.header("Authorization"), "Bearer tok-ia");
    EXPECT_EQ(log(), QStringList({QStringLiteral("305|Lote 77-1 - Sequêncial 12|Executada|livre")}));
}

}  // namespace
