// pctrace's start in the host: a fresh process each time loads the module and runs
// DBSyncXE (its own connection and the three after-connect statements); the child times
// itself from before the load to DBSyncXE's return. The raw side is a fresh process that
// connects with plain libpq and runs the same three statements. Prints both medians and
// their ratio.
//
// Runs against the local database (make bench sets PGHOST, PGUSER, PGPASSWORD ...).
#include "ModuleLoader.h"
#include "platform/db/Database.h"

#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The module's side in this process: prints the seconds from before the load to DBSyncXE's return.
int moduleOnce(int argc, char** argv) {
    QApplication app(argc, argv);
    SuiteDbHandle handle{};
    QElapsedTimer clock;
    clock.start();
    ModuleLoader module(QStringLiteral("pctrace"));
    module.dbSyncXE(&handle, ModuleLoader::connectionText({}, {}, {}, 1));
    std::printf("%.9f\n", clock.nsecsElapsed() / 1e9);
    module.libExit(&handle);
    return 0;
}

// The raw side: connect, then the role, the national settings and the company, one
// statement at a time.
int rawOnce() {
    QElapsedTimer clock;
    clock.start();
    PGconn* conn = db::Database::connect({}, {}, {});
    for (const char* sql : {"SET ROLE zorve_user", "SELECT zorve.set_nls_parameters()", "SELECT zorve.pkg_zorve_set_empresa(1)"})
        PQclear(bench::execOrThrow(conn, sql));
    std::printf("%.9f\n", clock.nsecsElapsed() / 1e9);
    PQfinish(conn);
    return 0;
}

QString self;
std::vector<double> moduleTimes, rawTimes;

bool cronometra(const QString& modo, benchmark::State& state, std::vector<double>& tempos) {
    QProcess child;
    child.start(self, {modo});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        state.SkipWithError(child.readAllStandardError().constData());
        return false;
    }
    const double segundos = child.readAllStandardOutput().trimmed().toDouble();
    state.SetIterationTime(segundos);
    tempos.push_back(segundos);
    return true;
}

void BM_RawConnect(benchmark::State& state) {
    for (auto _ : state)
        if (!cronometra(QStringLiteral("--raw"), state, rawTimes)) return;
}
BENCHMARK(BM_RawConnect)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_LoadAndDBSyncXE(benchmark::State& state) {
    for (auto _ : state)
        if (!cronometra(QStringLiteral("--once"), state, moduleTimes)) return;
}
BENCHMARK(BM_LoadAndDBSyncXE)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (argc > 1 && QByteArray(argv[1]) == "--once") return moduleOnce(1, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--raw") return rawOnce();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    self = QString::fromLocal8Bit(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double modulo = median(moduleTimes), raw = median(rawTimes);
    std::printf("median: pctrace loaded and DBSyncXE connected %.1f ms (target < 100 ms)\n", modulo * 1e3);
    bench::printComparison("pctrace load + DBSyncXE against raw libpq connect + the same three statements", modulo, raw, 1.5);
    return 0;
}
