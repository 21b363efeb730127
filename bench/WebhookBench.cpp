// The purchase order web hook on a large order: 200 items and 3 payment forms (the order of
// bench/sql/ordem_compra_detalhe_grande.sql with 150 more items), inside a transaction of the
// caller as an approval holds it. Times, each iteration:
// - composing the message: the three queries and the JSON text (TOrdemCompraAnimais::MontaMensagem);
// - the same three queries run raw with libpq, pipelined, every value converted;
// - a whole Post_OrdemCompraAnimais (its own connection, the lookups, the message, the POST
//   and the log row) against a receiver on loopback that answers at once.
// Prints the medians: composing against 20 ms and against twice the raw queries.
// The demo's API row is pointed at the local receiver while the bench runs and put back.
#include "framework/C_DataModule_Library.h"
#include "integrations/webhooks/Webhooks.API.OrdemCompraAnimais.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "support/LocalHttpServer.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kOrdem = 6000001;
PGconn* conn = nullptr;
LocalHttpServer* receptor = nullptr;
std::vector<double> composeTimes, rawTimes, postTimes;

double segundos(const QElapsedTimer& relogio) { return relogio.nsecsElapsed() / 1e9; }

// The three queries as the message runs them, with the order as $1.
std::vector<std::string> consultasRaw(const TOrdemCompraAnimais& webhook) {
    std::vector<std::string> textos;
    for (const db::Query* q :
         {&webhook.TDadosOrdemCompraAnimais, &webhook.TFormaPagamentoOrdemCompraAnimais, &webhook.TItemOrdemCompraAnimal})
        textos.push_back(q->sql().text().replace(QStringLiteral(":id_ordem_compra_gado"), QStringLiteral("$1")).toStdString());
    return textos;
}

double consultaRaw(const std::vector<std::string>& textos) {
    const QByteArray id = QByteArray::number(kOrdem);
    const char* valores[] = {id.constData()};
    QElapsedTimer relogio;
    relogio.start();
    // The three selects pipelined behind one sync: one round trip, as the message reads them.
    PQenterPipelineMode(conn);
    for (const std::string& texto : textos)
        if (!PQsendQueryParams(conn, texto.c_str(), 1, nullptr, valores, nullptr, nullptr, 0))
            throw std::runtime_error(PQerrorMessage(conn));
    PQpipelineSync(conn);
    for (std::size_t i = 0; i < textos.size(); ++i) {
        PGresult* r = PQgetResult(conn);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
        bench::convertPlainly(r);
        PQclear(r);
        PQclear(PQgetResult(conn));  // the end of this statement's results
    }
    PQclear(PQgetResult(conn));  // the sync
    PQexitPipelineMode(conn);
    return segundos(relogio);
}

void BM_MensagemOrdemCompraAnimais(benchmark::State& state) {
    TOrdemCompraAnimais webhook;
    const std::vector<std::string> textos = consultasRaw(webhook);
    const QString id = QString::number(kOrdem);
    Data_Base().startTransaction();
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        const std::string texto = webhook.MontaMensagem(id, QStringLiteral("I")).dump();
        composeTimes.push_back(segundos(relogio));
        benchmark::DoNotOptimize(texto);
        if (webhook.TItemOrdemCompraAnimal.recordCount() != 200 || webhook.TFormaPagamentoOrdemCompraAnimais.recordCount() != 3) {
            state.SkipWithError("the bench order does not have 200 items and 3 payment forms");
            break;
        }
        rawTimes.push_back(consultaRaw(textos));

        receptor->enqueue({200, "OK", {}, R"({"status":"OK","message":"Recebido"})", 0});
        relogio.restart();
        const QString resultado = webhook.Post_OrdemCompraAnimais(id, QStringLiteral("I"), QStringLiteral("N"));
        postTimes.push_back(segundos(relogio));
        if (resultado != QStringLiteral("OK")) {
            state.SkipWithError(resultado.toStdString().c_str());
            break;
        }
        state.SetIterationTime(composeTimes.back());
    }
    Data_Base().rollback();
}
BENCHMARK(BM_MensagemOrdemCompraAnimais)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// The bench order with 200 items and 3 payment forms, committed.
bool preparaOrdem() {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/ordem_compra_detalhe_grande.sql"));
    return script.open(QIODevice::ReadOnly) && bench::runScript(conn, script.readAll()) &&
           bench::runScript(conn,
                            "INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade,"
                            " peso_medio, valor_arroba, valor_pauta, forma_pagamento, id_raca, situacao, aliquota_comissao)"
                            " SELECT 6000001, 1 + g % 4, 40, 18, 290, 4850, 'VI', 1, 'O', 1.5 FROM generate_series(1, 150) g;"
                            "DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 6000001;"
                            "INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado, codigo_forma_pagamento,"
                            " porcentagem, data) SELECT 6000001, NULL, p, current_date + g FROM (VALUES (1, 50), (2, 30), (3, 20)) v(g, p);"
                            "ANALYZE zorve_pec.item_ordem_compra_gado");
}

// Points the web hook API at the receiver; gives back the statement that puts it back.
QByteArray apontaApi(const QString& url) {
    PGresult* r = bench::execOrThrow(
        conn, "SELECT format('UPDATE zorve_mat.integracao_api SET url = %L, usuario = %L, senha = %L"
              " WHERE id_integracao_api = %s', url, usuario, senha, id_integracao_api)"
              " FROM zorve_mat.integracao_api WHERE upper(nome) = 'KORBINELWEBHOOKS' ORDER BY id_integracao_api LIMIT 1");
    const QByteArray restaura = PQntuples(r) ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
    PQclear(r);
    if (restaura.isEmpty()) throw std::runtime_error("the database has no KorbinelWebhooks API row (db/demo)");
    const std::string aponta = "UPDATE zorve_mat.integracao_api SET url = '" + url.toStdString() +
                               "', usuario = NULL, senha = NULL WHERE upper(nome) = 'KORBINELWEBHOOKS'";
    PQclear(bench::execOrThrow(conn, aponta));
    return restaura;
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    QCoreApplication aplicacao(argc, argv);  // the receiver's sockets need one
    conn = db::Database::connect({}, {}, {});
    if (!preparaOrdem()) return 1;
    LocalHttpServer servidor;
    receptor = &servidor;
    const QByteArray restaura = apontaApi(servidor.baseUrl());

    TDataModule_Library dados;
    DataModule_Library = &dados;
    dados.Database1.setParams({QStringLiteral("SERVER NAME=%1:%2/%3")
                                   .arg(QString::fromUtf8(PQhost(conn)), QString::fromUtf8(PQport(conn)),
                                        QString::fromUtf8(PQdb(conn))),
                               QStringLiteral("USER NAME=") + QString::fromUtf8(PQuser(conn))});
    dados.Database1.attach(conn);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    dados.Database1.detach();
    DataModule_Library = nullptr;
    bench::runScript(conn, restaura);
    bench::runScript(conn, "DELETE FROM zorve_mat.integracao_log WHERE chave = '6000001'");
    PQfinish(conn);
    if (composeTimes.empty()) return 1;
    const double compoe = median(composeTimes);
    bench::printComparison("purchase order message of 200 items and 3 payment forms (three queries and the JSON text)",
                           compoe, median(rawTimes), 2.0);
    std::printf("  median %.2f ms (target < 20 ms); a whole Post_OrdemCompraAnimais to a receiver on loopback: median %.2f ms\n",
                compoe * 1e3, median(postTimes) * 1e3);
    return 0;
}
