// The payment history of a title with 1,000 history rows (800 payments and 100 reversals,
// each shown twice): the history tab opened by the record window (the history, its
// currencies and totals), beside the history's union run raw through libpq with the same
// values. Prints the medians, the ratio and their targets.
#include "framework/C_DataModule_Library.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/db/SqlScanner.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times the opening of a title's payment history through the window classes against the same SQL
// sent straight to the server. main builds the title with its movements, payments and reversals,
// then both benchmark functions work on the connection and title key kept here. Each pass adds one
// sample in seconds to a shared vector, and main takes the medians after the run. Cleanup uses the
// same connection, because the temporary table that lists the movements belongs to that session.
PGconn* conn = nullptr;
std::string titulo;
std::vector<double> layerTimes, rawTimes;
int linhasDaCamada = 0;

void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }

// The value is copied into a string before PQclear frees the memory it points into. No row and a
// NULL both come back as an empty string; main uses this to notice a missing demo title.
std::string valor(const std::string& sql) {
    PGresult* r = bench::execOrThrow(conn, sql);
    const std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

// Title and window are prepared off the clock, so a sample covers AbreHistorico alone. The inner
// block destroys the window before the connection is detached and the global pointer is cleared.
void BM_AbreHistorico(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    {
        auto lista = std::make_unique<TF_Titulo_Pagar>();
        lista->AbreParaAdiantamento(QString::fromStdString(titulo).toInt());
        TF_Titulo_Pagar_Detalhe& j = *lista->Detalhe;
        j.MainTable = &lista->Q_TituloPagar;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            j.AbreHistorico();
            layerTimes.push_back(clock.nsecsElapsed() / 1e9);
        }
        linhasDaCamada = j.Q_Baixa.recordCount();
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
// With a fixed count the library does not search for one; that search would call the function
// several times and add its trial passes to layerTimes.
BENCHMARK(BM_AbreHistorico)->Unit(benchmark::kMillisecond)->Iterations(30);

// The history's union alone, with the title's key and today's date.
void BM_RawHistorico(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    QByteArray sql;
    {
        // The window is built only to take its SQL text, and is gone before the detach below.
        TF_Titulo_Pagar lista;
        const db::ScannedSql scanned = db::scanParameters(lista.Detalhe->sql_baixa.join(u'\n'));
        sql = scanned.positional.toUtf8();
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
    // Kept in a named string because valores holds bare pointers that must stay valid through the
    // loop.
    const std::string hoje = QDate::currentDate().toString(Qt::ISODate).toStdString();
    // $1 is the first parameter met: the date in the open value, then the key.
    const char* valores[] = {hoje.c_str(), titulo.c_str()};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PGresult* r = PQexecParams(conn, sql.constData(), 2, nullptr, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
        state.counters["rows"] = PQntuples(r);
        PQclear(r);
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawHistorico)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    // Copies row 91002 through jsonb, replacing only the listed columns. nextval stands in a FROM
    // subquery so that one key is drawn for the row: the .* expands into one call per column.
    // Without row 91002 nothing is inserted or returned.
    titulo = valor("INSERT INTO zorve_fin.titulo_pagar SELECT (jsonb_populate_record(NULL::zorve_fin.titulo_pagar, to_jsonb(t)"
                   " || jsonb_build_object('sequencial_titulo_pagar', n.k, 'numero_titulo', 'BENCHHIST', 'valor', 900000))).*"
                   " FROM zorve_fin.titulo_pagar t, (SELECT nextval('zorve_fin.sq_titulo_pagar') k) n"
                   " WHERE t.sequencial_titulo_pagar = 91002 RETURNING sequencial_titulo_pagar");
    if (titulo.empty()) {
        std::fprintf(stderr, "the demo title 91002 is missing: run make db first\n");
        return 1;
    }
    executa("BEGIN");
    executa("CREATE TEMPORARY TABLE bench_mov AS SELECT 5000000 + g id, g"
            " FROM generate_series(1, 1000) g");
    executa("INSERT INTO zorve_fin.movimento_bancario (id_movimento_bancario, id_conta_corrente, especie, numero_documento, data,"
            " situacao) SELECT id, 90001, 'TED', 'B' || g, current_date - (g % 300), 'C' FROM bench_mov");
    // 800 payments of 100 make 80,000, well below the title's 900,000.
    executa("INSERT INTO zorve_fin.pagamento_titulo (sequencial_titulo_pagar, id_movimento_bancario, data_pagamento, valor_pago,"
            " valor_bruto, valor_liquido, moeda_pagamento, usuario, data_criacao) SELECT " + titulo +
            ", id, current_date - (g % 300), 100, 100, 100, 1, 'BENCH', current_date FROM bench_mov WHERE g <= 800");
    // Movements 801 to 900 are the reversed ones, each paired with the one 100 higher: 801 with
    // 901, 900 with 1000. The reversal keys run from 990801 to 990900, the range deleted at the
    // end.
    executa("INSERT INTO zorve_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, data)"
            " SELECT 990000 + e.g, e.id, r.id, current_date FROM bench_mov e JOIN bench_mov r ON r.g = e.g + 100"
            " WHERE e.g BETWEEN 801 AND 900");
    executa("INSERT INTO zorve_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, moeda_pagamento,"
            " valor_bruto, valor_liquido) SELECT 990000 + g, " + titulo + ", 1, 50, 50 FROM generate_series(801, 900) g");
    executa("COMMIT");
    executa("ANALYZE zorve_fin.pagamento_titulo");
    executa("ANALYZE zorve_fin.movimento_bancario");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    executa("DELETE FROM zorve_fin.estorno_pagamento WHERE id_estorno_pagamento BETWEEN 990801 AND 990900");
    executa("DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + titulo);
    executa("DELETE FROM zorve_fin.movimento_bancario WHERE id_movimento_bancario IN (SELECT id FROM bench_mov)");
    std::printf("history rows: %d\n", linhasDaCamada);
    bench::printComparison("history tab of a title with 1,000 history rows (target under 200 ms)", median(layerTimes),
                           median(rawTimes), 1.5);
    PQfinish(conn);
    return 0;
}
