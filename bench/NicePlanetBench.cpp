// A monitoring reading of the monitoring client (obterMonitoramento with a request id): the
// authentication, the request's state and its verdict (a POST and two GETs) against a
// service on loopback that answers at once, with the resource lookups and the three log rows,
// inside a transaction of the caller that is rolled back. Beside it, each iteration, the
// same resource query, the same three requests made raw with libcurl and the same three log
// rows inserted raw with libpq. Prints the medians: the reading against 10 ms and against 1.5 times the raw work.
// The demo's "SMGEO" API row is pointed at the local service while the bench runs and put back.
#include "integrations/U_NicePlanetAPI.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "support/LocalHttpServer.h"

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

PGconn* conn = nullptr;
LocalHttpServer* servico = nullptr;
std::vector<double> leituraTimes, rawTimes;

const QByteArray kAutenticado = R"({"X-Token":"bench-token","message":"ok"})";
const QByteArray kEstado = R"([{"status":"ok","status_solicitacao":"2","parecer":"ok","data_conclusao":"2024-03-15 10:20:30"}])";
const QByteArray kVerdito = R"([{"id":881,"biomas":"Cerrado","situacao":"1","PDF":"https:\/\/x\/881.pdf"}])";

double segundos(const QElapsedTimer& relogio) { return relogio.nsecsElapsed() / 1e9; }

void enfileiraRespostas() {
    for (const QByteArray& corpo : {kAutenticado, kEstado, kVerdito})
        servico->enqueue({200, "OK", {{"Content-Type", "application/json"}}, corpo, 0});
}

size_t descarta(char*, size_t size, size_t count, void* corpo) {
    static_cast<std::string*>(corpo)->append(size * count, ' ');
    return size * count;
}

// One request as plainly as libcurl makes it: a handle of its own, the JSON type on a body,
// the token header on the GETs.
void pedidoRaw(const std::string& url, const char* corpo) {
    CURL* curl = curl_easy_init();
    curl_slist* cabecalhos = curl_slist_append(nullptr, corpo ? "Content-Type: application/json" : "X-Token: bench-token");
    std::string resposta;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, descarta);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &resposta);
    if (corpo) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, corpo);
    const CURLcode resultado = curl_easy_perform(curl);
    curl_slist_free_all(cabecalhos);
    curl_easy_cleanup(curl);
    if (resultado != CURLE_OK) throw std::runtime_error(curl_easy_strerror(resultado));
}

void logRaw(int vezes) {
    const char* valores[] = {"20", "Ordem Compra Gado - 1", "idSolicitacao: 57", "Executada", "idSolicitacao: 57",
                             kEstado.constData(), "Operação realizada com sucesso!", "0", "0"};
    for (int i = 0; i < vezes; ++i) {
        PGresult* r = PQexecParams(conn,
                                   "SELECT zorve_mat.pkg_integracao_log_inserir_log($1, $2, $3, $4, $5, $6, $7, $8, $9)",
                                   9, nullptr, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
        PQclear(r);
    }
}

// Where to send: the monitoring API's resources with their API rows, as any program talking to
// the service reads them before its first request.
void recursosRaw() {
    PGresult* r = PQexec(conn,
                         "SELECT R.ID_INTEGRACAO_RECURSO, R.NOME_RECURSO, R.STORED_PROCEDURE, A.URL HOST,"
                         "       SUBSTR(A.URL, INSTR(A.URL, ':', 1, 2) + 1, LENGTH(A.URL)) PORTA,"
                         "       A.USUARIO, A.SENHA, A.DOMINIO"
                         "  FROM ZORVE_MAT.INTEGRACAO_RECURSO R"
                         "  JOIN ZORVE_MAT.INTEGRACAO_API A ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API"
                         "  JOIN (SELECT MIN(P.NICEPLANET_ID_API) NICEPLANET_ID_API"
                         "          FROM ZORVE_PEC.PARAMETRO_ORDEM_COMPRA_GADO P) P"
                         "    ON NVL(A.ID_INTEGRACAO_API_PRINCIPAL, A.ID_INTEGRACAO_API) = P.NICEPLANET_ID_API"
                         " ORDER BY R.ID_INTEGRACAO_RECURSO");
    if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) == 0) throw std::runtime_error(PQresultErrorMessage(r));
    PQclear(r);
}

double leituraRaw() {
    const std::string base = servico->baseUrl().toStdString();
    enfileiraRespostas();
    QElapsedTimer relogio;
    relogio.start();
    recursosRaw();
    pedidoRaw(base + "/autenticacao", R"({"email":"","senha":"","dominio":"demo"})");
    pedidoRaw(base + "/solicitacao/57", nullptr);
    pedidoRaw(base + "/monitoramento/57", nullptr);
    logRaw(3);
    return segundos(relogio);
}

void BM_LeituraMonitoramento(benchmark::State& state) {
    db::Database base;
    base.attach(conn);
    base.startTransaction();
    for (auto _ : state) {
        enfileiraRespostas();
        QElapsedTimer relogio;
        relogio.start();
        tNicePlanetAPI cliente(base);
        const TMonitoramento m = cliente.obterMonitoramento(QStringLiteral("MS-1"), QStringLiteral("UN"),
                                                            QStringLiteral("1"), QStringLiteral("57"), false, {},
                                                            QStringLiteral(" "), QStringLiteral("0"));
        leituraTimes.push_back(segundos(relogio));
        if (m.monitoramento != QStringLiteral("881")) {
            state.SkipWithError(("the reading failed: " + m.smessage).toStdString().c_str());
            break;
        }
        rawTimes.push_back(leituraRaw());
        state.SetIterationTime(leituraTimes.back());
    }
    base.rollback();
    base.detach();
}
BENCHMARK(BM_LeituraMonitoramento)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

// Points the SMGEO API at the service; gives back the statement that puts it back.
QByteArray apontaApi(const QString& url) {
    PGresult* r = bench::execOrThrow(
        conn, "SELECT format('UPDATE zorve_mat.integracao_api SET url = %L WHERE id_integracao_api = %s', url,"
              " id_integracao_api) FROM zorve_mat.integracao_api WHERE nome = 'SMGEO' ORDER BY id_integracao_api LIMIT 1");
    const QByteArray restaura = PQntuples(r) ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
    PQclear(r);
    if (restaura.isEmpty()) throw std::runtime_error("the database has no SMGEO API row (db/demo)");
    PQclear(bench::execOrThrow(conn, "UPDATE zorve_mat.integracao_api SET url = '" + url.toStdString() +
                                         "' WHERE nome = 'SMGEO'"));
    return restaura;
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    QCoreApplication aplicacao(argc, argv);  // the service's sockets need one
    curl_global_init(CURL_GLOBAL_DEFAULT);
    conn = db::Database::connect({}, {}, {});
    LocalHttpServer servidor;
    servico = &servidor;
    const QByteArray restaura = apontaApi(servidor.baseUrl());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    bench::runScript(conn, restaura);
    PQfinish(conn);
    if (leituraTimes.empty()) return 1;
    const double leitura = median(leituraTimes);
    bench::printComparison("monitoring reading (authentication, two GETs, three log rows)", leitura,
                           median(rawTimes), 1.5);
    std::printf("  median %.2f ms (target < 10 ms)\n", leitura * 1e3);
    return 0;
}
