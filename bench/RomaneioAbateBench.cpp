// The slaughter romaneio with destination of a lot of 2,000 carcass weighings (bench/sql/
// romaneio_pesagem_2000.sql, each carcass with a weight discount) composed on the dot-matrix
// page and written as text, beside its three statements (lot header, carcasses, summary)
// run raw through libpq in the same run.
//
// Prints the medians, their ratio and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "purchase/C_RomaneioAbate.h"

#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

// The same number stands as a literal in the UPDATE inside preparaLote, so a change here must be
// made there too, or the discounts would go to another lot than the one printed.
constexpr qint64 kLote = 6100101;
// One connection serves the whole run: main opens and finishes it, the romaneio borrows it through
// attach, and the raw benchmark sends its statements on it directly.
PGconn* conn = nullptr;
std::vector<double> romaneioTimes;
std::vector<double> rawTimes;

void BM_RomaneioAbateComDestino(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    QTemporaryDir pasta;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        report::DotMatrixPrinter impressora;
        C_RomaneioAbate(dataModule.Database1, impressora)
            .ImprimeRomaneioAbateComDestino(false, pasta.filePath(QStringLiteral("romaneio.txt")), kLote);
        // The time runs from building the printer to the written text file, in nanoseconds turned
        // into seconds: 85,000,000 ns is stored as 0.085.
        romaneioTimes.push_back(clock.nsecsElapsed() / 1e9);
        state.counters["pages"] = static_cast<double>(impressora.pages().size());
    }
    // Detached while the data module still exists, because the raw benchmark and the PQfinish in
    // main use conn after this function ends.
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_RomaneioAbateComDestino)->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_ConsultasCruas(benchmark::State& state) {
    std::vector<std::string> consultas;
    // The loop takes a copy of each statement, so replace can edit it. Every mention of the lot
    // becomes $1, so a single value serves a statement that names it several times. This happens
    // before the clock starts.
    for (QString sql : ConsultasRomaneioAbate()) consultas.push_back(sql.replace(QStringLiteral(":ID_LOTE_ABATE"), QStringLiteral("$1")).toStdString());
    const QByteArray lote = QByteArray::number(kLote);
    const char* parametros[] = {lote.constData()};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (const std::string& sql : consultas) {
            // The null type array leaves the server to infer the type of $1, and the last 0 asks
            // for the results as text.
            PGresult* r = PQexecParams(conn, sql.c_str(), 1, nullptr, parametros, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(conn));
            bench::convertPlainly(r);
            PQclear(r);
        }
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_ConsultasCruas)->Unit(benchmark::kMillisecond)->Iterations(21);

bool preparaLote() {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/romaneio_pesagem_2000.sql"));
    // The steps are chained with &&, so the discounts are set only after the rows have loaded. An
    // id ending in 3 or 8 leaves remainder 3 and gets a discount of 1.5; one ending in 0 or 5 gets
    // none.
    return script.open(QIODevice::ReadOnly) && bench::runScript(conn, script.readAll()) &&
           bench::runScript(conn, "UPDATE zorve_pec.carcaca_pesagem SET percentual_desconto_peso = (id_carcaca_pesagem % 5) * 0.5"
                                  " WHERE id_lote_abate = 6100101");
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    // Set before QApplication is built, since its constructor picks the platform plugin. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    if (!preparaLote()) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    bench::printComparison("slaughter romaneio with destination of 2,000 carcasses composed and written as text",
                           median(romaneioTimes), median(rawTimes), 2.0);
    std::printf("target: under 100 ms; peak memory %.0f MB\n", bench::peakRssKb() / 1024.0);
    return 0;
}
