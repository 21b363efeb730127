// One slaughter correlation of the traceability platform client, as the control point's
// confirmation makes it: the resource and configuration reads, the login POST, the
// correlation POST and its log row (on the client's own log connection), against a platform
// on loopback that answers at once, inside a transaction of the caller that is rolled back.
// Beside it, each iteration, the same three reads, the same two POSTs made raw with libcurl
// and the same log row inserted raw with libpq. Prints the medians: the correlation against
// 5 ms and against 1.5 times the raw work. The demo has no platform row: the bench adds one
// pointed at the local platform and removes it, with its log rows, at the end.
#include "mapping/UMapeamentoDadosParaJSON.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/LocalHttpServer.h"
#include "traceability/UMetodosECOTRACE.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// Two connections because log rows are written outside the caller's transaction: what goes through
// connLog is committed on its own and survives the rollback on conn, which is why remove() deletes
// the log rows.
PGconn* conn = nullptr;
PGconn* connLog = nullptr;
// Points at the server that lives in main, so it is valid for as long as the benchmarks run.
LocalHttpServer* plataforma = nullptr;
std::vector<double> correlacaoTimes, rawTimes;

// The replies to the login and to the correlation, in that order. The token must be the one that
// correlacaoRaw puts in its header.
const QByteArray kToken = R"({"token":"bench-token"})";
const QByteArray kAceito = R"({"success":true,"msg":"Animal correlacionado"})";
const char* const kApi = "990001";
// The body the raw side posts, carrying the same values as the row of kCorrelacao. It is ready
// made, so the cost of building the JSON falls on the client alone.
const char* const kCorpo =
    R"({"v_dt_abate":"2024-03-05","v_forn_cpf_cnpj":"12345678000190","v_forn_ie":"281234567","v_forn_nfes":"NF 1203",)"
    R"("v_nr_lote_abate":"77-1","v_nr_sequencial":12,"v_nr_sequencial_final":12,"v_nr_escala_abate":900})";
// A row of constants, so the client receives its input without any slaughter data having to exist.
const char* const kCorrelacao =
    "SELECT CAST('2024-03-05' AS timestamp(0)) data_abate, '12345678000190' st_forn_cpf_cnpj, '281234567' st_forn_ie,"
    " 'NF 1203' forn_nfs, '77-1' nr_lote_abate, 12 nr_sequencial, 12 nr_sequencial_final, 900 id_escala_abate";

double segundos(const QElapsedTimer& relogio) { return relogio.nsecsElapsed() / 1e9; }

// One correlation uses up two replies, so this runs once before each timed side; both calls come
// before the clock starts.
void enfileiraRespostas() {
    for (const QByteArray& corpo : {kToken, kAceito})
        plataforma->enqueue({200, "OK", {{"Content-Type", "application/json"}}, corpo, 0});
}

// libcurl may deliver a reply in pieces, hence the append. Returning anything other than the size
// received would make it abort the transfer.
size_t guarda(char* dados, size_t size, size_t count, void* corpo) {
    static_cast<std::string*>(corpo)->append(dados, size * count);
    return size * count;
}

// token is a whole header line, or null for the login. Each call has its own handle, so the two
// POSTs share no connection. libcurl does not copy the body set with CURLOPT_POSTFIELDS, so corpo
// must live until the transfer ends. Both the handle and the header list are freed before a
// transport error is thrown.
void postRaw(const std::string& url, const char* corpo, const char* token) {
    CURL* curl = curl_easy_init();
    curl_slist* cabecalhos = curl_slist_append(nullptr, "Content-Type: application/json");
    if (token) cabecalhos = curl_slist_append(cabecalhos, token);
    std::string resposta;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, guarda);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &resposta);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, corpo);
    const CURLcode resultado = curl_easy_perform(curl);
    curl_slist_free_all(cabecalhos);
    curl_easy_cleanup(curl);
    if (resultado != CURLE_OK) throw std::runtime_error(curl_easy_strerror(resultado));
}

// For statements that return rows: any other status throws. Null parameter types leave the server
// to infer them from the text values.
void consultaRaw(const char* sql, int n, const char* const* valores) {
    PGresult* r = PQexecParams(conn, sql, n, nullptr, valores, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
    PQclear(r);
}

// The address and the replies are made ready before the clock starts, so the sample holds three
// reads, two POSTs and one log row.
double correlacaoRaw() {
    const std::string base = plataforma->baseUrl().toStdString();
    enfileiraRespostas();
    QElapsedTimer relogio;
    relogio.start();
    // The platform's name is in upper case because the queries compare it with Upper(NOME);
    // configura stores it as Ecotrace.
    const char* recurso[] = {"ECOTRACE", "EnviaCorrelacionamentoAbate"};
    consultaRaw("SELECT R.ID_INTEGRACAO_RECURSO, R.STORED_PROCEDURE FROM ZORVE_MAT.INTEGRACAO_RECURSO R"
                " JOIN ZORVE_MAT.INTEGRACAO_API A ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API"
                " WHERE Upper(A.NOME) = $1 AND R.NOME_RECURSO = $2",
                2, recurso);
    // The same company that the client is given with setCodigoEmpresaAutenticacao(1).
    const char* empresa[] = {"1"};
    consultaRaw("SELECT CNPJ FROM ZORVE_FIS.EMPRESA WHERE CODIGO_EMPRESA = $1", 1, empresa);
    const char* api[] = {"ECOTRACE"};
    consultaRaw("SELECT USUARIO, SENHA, URL FROM ZORVE_MAT.INTEGRACAO_API WHERE Upper(NOME) = $1", 1, api);
    postRaw(base + "/Ecotrace/Autenticacao", R"({"cnpj":"12345678000190","email":"abate@demo","password":""})", nullptr);
    postRaw(base + "/v1/correlacionamento", kCorpo, "x-access-token: bench-token");
    // Parameters $1 to $8 by position. 990002 is the resource id that configura inserts and by
    // which remove() finds the log rows.
    const char* log[] = {"990002", "05/03/2024  10:00:00", "Lote 77-1 - Sequêncial 12", "990002", "Executada",
                         kCorpo, kAceito.constData(), "Animal correlacionado"};
    PGresult* r = PQexecParams(connLog,
                               "SELECT zorve_mat.pkg_integracao_log_inserir_log_ecotrace($1, $2, $3, $4, $5, $6, $7, $8)",
                               8, nullptr, log, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
    PQclear(r);
    return segundos(relogio);
}

void BM_Correlacionamento(benchmark::State& state) {
    db::Database base;
    base.attach(conn);
    // Stands for the caller's open transaction. The raw reads also use conn and so run inside it,
    // which puts both sides under the same conditions.
    base.startTransaction();
    db::Query linha(base, {QString::fromLatin1(kCorrelacao)});
    linha.open();
    for (auto _ : state) {
        enfileiraRespostas();
        QElapsedTimer relogio;
        relogio.start();
        // A new client each time, built inside the timing, so no state of the object carries over
        // from one correlation to the next.
        TFMXEcoTrace cliente(QString(), 0);
        cliente.setCodigoEmpresaAutenticacao(1);
        cliente.setSQLConexao(&base);
        cliente.setIdentificador(QStringLiteral("Lote 77-1 - Sequêncial 12"));
        const bool aceito = cliente.EnviaCorrelacionamentoAbateEcotraceMETODO(&linha);
        correlacaoTimes.push_back(segundos(relogio));
        if (!aceito) {
            // SkipWithError does not leave the loop by itself, hence the break; the rollback and
            // detach below still run.
            state.SkipWithError("the correlation failed");
            break;
        }
        rawTimes.push_back(correlacaoRaw());
        // The raw work shares the iteration, so the time is set by hand and the benchmark's own
        // report shows the client's correlation alone.
        state.SetIterationTime(correlacaoTimes.back());
    }
    base.rollback();
    base.detach();
}
BENCHMARK(BM_Correlacionamento)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

void configura(const QString& url) {
    // Both values are passed in one arg() call, so a percent sign in the address would not be
    // taken for a placeholder. %1 appears twice: the resource row must point at the platform row
    // inserted just before it.
    bench::runScript(conn, QStringLiteral(
        "INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES (%1, 'Ecotrace', '%2',"
        " 'abate@demo'); INSERT INTO zorve_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
        " nome_recurso, stored_procedure) VALUES (990002, %1, 'EnviaCorrelacionamentoAbate', '/v1/correlacionamento')")
        .arg(QLatin1String(kApi), url).toUtf8());
}

// Goes from the rows that refer to the ones referred to: log, resource, platform. main also calls
// it before configura, so rows left by an interrupted run do not clash with the fixed ids.
void remove() {
    bench::runScript(conn, QStringLiteral(
        "DELETE FROM zorve_mat.integracao_log WHERE id_integracao_recurso = 990002;"
        " DELETE FROM zorve_mat.integracao_recurso WHERE id_integracao_api = %1;"
        " DELETE FROM zorve_mat.integracao_api WHERE id_integracao_api = %1").arg(QLatin1String(kApi)).toUtf8());
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    QCoreApplication aplicacao(argc, argv);  // the platform's sockets need one
    // Done once, before the first easy handle is made.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    conn = db::Database::connect({}, {}, {});
    connLog = db::Database::connect({}, {}, {});
    LocalHttpServer servidor;
    plataforma = &servidor;
    remove();
    configura(servidor.baseUrl());
    CriaListasMapeamento();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    LiberaListasMapeamento();
    // Closes the client's own log connection before the log rows are deleted and the bench's
    // connections are closed.
    FechaConexaoLogEcotrace();
    remove();
    PQfinish(connLog);
    PQfinish(conn);
    // No samples means a filter left the benchmark out; leaving here keeps median from an empty
    // vector, after the clean-up has been done.
    if (correlacaoTimes.empty()) return 1;
    const double correlacao = median(correlacaoTimes);
    bench::printComparison("slaughter correlation (login, body, POST, log row)", correlacao, median(rawTimes), 1.5);
    std::printf("  median %.2f ms (target < 5 ms)\n", correlacao * 1e3);
    return 0;
}
