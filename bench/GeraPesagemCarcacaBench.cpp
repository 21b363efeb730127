// Generating 1,000 heads of carcass weighings on an empty lot of the demo plant (lot 90105
// of order 22): the draws, the classes, 1,000 rows inserted and the lightest 300 marked, in
// one transaction. Beside it, the same 1,000 inserts and 300 updates sent raw through libpq
// one statement after the other in one transaction. The lot is emptied between runs,
// outside the timing.
//
// Prints both medians, their ratio and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "framework/C_NumEdit.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "purchase/U_GeraPesagemCarcaca.h"

#include "CaixasRespondidas.h"
#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The SQL in esvaziaLote and in the row count repeats this number as a literal, so changing it
// here alone would generate rows in one lot while emptying and counting another.
constexpr qint64 kLote = 90105;
constexpr int kCabecas = 1000;
// One connection serves both benchmarks: main opens it, the data module borrows it during the
// generation runs, and main closes it after the last run.
PGconn* conn = nullptr;
// Both vectors hold seconds, one entry per iteration; main multiplies the medians by 1e3 to print
// milliseconds.
std::vector<double> geracao;
std::vector<double> bruto;

void esvaziaLote() { PQclear(bench::execOrThrow(conn, "DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 90105")); }

// Drives the real window through its button. The global data module pointer and the dialog backend
// are pointed at locals of this function, so both are reset before it returns; otherwise they
// would dangle.
void BM_GeraMilCabecas(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    CaixasRespondidas sim{false};
    Dialogs::Backend* antes = Dialogs::currentBackend();
    Dialogs::setBackend(&sim);
    LoteParaPesagem lote;
    lote.idLoteAbate = kLote;
    lote.quantidadePrevista = kCabecas;
    lote.dataInicio = QDateTime::currentDateTime();
    for (auto _ : state) {
        state.PauseTiming();
        esvaziaLote();
        // A new window is built for each run while the timing is paused. It is destroyed at the
        // end of the loop body, after the timing has resumed, so the library's own figure includes
        // that teardown while the sample in geracao, already taken, does not.
        TF_GeraPesagemCarcaca janela(lote);
        janela.show();
        janela.NumEdit1->setValue(Decimal::fromInt(kCabecas));
        janela.NumEdit2->setValue(Decimal::fromInt(125));
        janela.NumEdit3->setValue(Decimal::fromInt(1));
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        // click() runs directly connected handlers before it returns, so the clock can be read on
        // the next line.
        janela.B_Sair->click();
        geracao.push_back(relogio.nsecsElapsed() / 1e9);
    }
    // Each run empties the lot first, so this counts the rows of the last run only, not the sum of
    // the 11.
    state.counters["rows"] = std::stod(std::string(PQgetvalue(
        bench::execOrThrow(conn, "SELECT count(*) FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 90105"), 0, 0)));
    esvaziaLote();
    Dialogs::setBackend(antes);
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
// The fixed count gives this side and the raw side 11 samples each, instead of letting the library
// choose.
BENCHMARK(BM_GeraMilCabecas)->Unit(benchmark::kMillisecond)->Iterations(11);

// The same statements, one round trip each, in one transaction.
void BM_MilInsercoesBrutas(benchmark::State& state) {
    // Only the lot, the two carcass numbers and the two weights are parameters. The returned id is
    // what the later UPDATE uses to find its row.
    const char* insere =
        "INSERT INTO zorve_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, carcaca1, carcaca2, peso1,"
        " peso2, id_classificacao_pesagem, id_qualidade_carcaca, id_tipificacao_gado, origem, modificado)"
        " VALUES (nextval('zorve_pec.sq_carcaca_pesagem'), $1, 1, $2, $3, $4, $5, 90001, 24, 54, 'M', 0)"
        " RETURNING id_carcaca_pesagem";
    const char* marca =
        "UPDATE zorve_pec.carcaca_pesagem SET id_qualidade_carcaca = 25, id_tipificacao_gado = 54 WHERE id_carcaca_pesagem = $1";
    for (auto _ : state) {
        state.PauseTiming();
        esvaziaLote();
        state.ResumeTiming();
        // Started before BEGIN and read after COMMIT, so the cost of committing counts as well.
        QElapsedTimer relogio;
        relogio.start();
        PQclear(bench::execOrThrow(conn, "BEGIN"));
        std::vector<std::string> ids;
        for (int i = 0; i < kCabecas; ++i) {
            // Carcass numbers run in pairs: i = 0 gives 1 and 2, i = 999 gives 1999 and 2000. The
            // strings must stay alive until the statement has run, because valores holds only
            // pointers into them.
            const std::string lote = std::to_string(kLote), c1 = std::to_string(2 * i + 1), c2 = std::to_string(2 * i + 2);
            const char* valores[] = {lote.c_str(), c1.c_str(), c2.c_str(), "120.5", "121"};
            PGresult* r = PQexecParams(conn, insere, 5, nullptr, valores, nullptr, nullptr, 0);
            // The id is copied into a string before PQclear frees the memory it points to.
            ids.emplace_back(PQgetvalue(r, 0, 0));
            PQclear(r);
        }
        // 1000 * 30 / 100 = 300 updates. Multiplying first keeps the integer division exact. The
        // raw rows share the same weights, so the first 300 ids are taken with no sorting.
        for (int i = 0; i < kCabecas * 30 / 100; ++i) {
            const char* valores[] = {ids[static_cast<size_t>(i)].c_str()};
            PQclear(PQexecParams(conn, marca, 1, nullptr, valores, nullptr, nullptr, 0));
        }
        PQclear(bench::execOrThrow(conn, "COMMIT"));
        bruto.push_back(relogio.nsecsElapsed() / 1e9);
    }
    esvaziaLote();
}
BENCHMARK(BM_MilInsercoesBrutas)->Unit(benchmark::kMillisecond)->Iterations(11);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    // Set before QApplication is built, which is when Qt reads it, and only if empty, so a
    // platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PQfinish(conn);
    std::printf("carcass weighing generation of 1,000 heads (draws, classes, 1,000 rows, 300 marked, one transaction): "
                "median %.2f ms (target: under 200 ms)\n",
                median(geracao) * 1e3);
    bench::printComparison("1,000 heads generated against the same 1,000 inserts and 300 updates raw", median(geracao),
                           median(bruto), 1.5);
    std::printf("peak memory %.0f MB\n", bench::peakRssKb() / 1024.0);
    return 0;
}
