// Start-up of pcorder as the host does it, in a fresh process each time: load the module,
// hand the session over and show the purchase order window. Prints the median time and
// the peak resident memory of a process with the window open.
//
// Runs against the local database (make bench sets PGHOST, PGUSER, PGPASSWORD ...).
#include "HostSession.h"
#include "ModuleLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sys/resource.h>

namespace {

// One cold cycle in this process; prints "<milliseconds> <peak kB>".
int startUpOnce(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    HostSession session(HostSession::Settings{});
    session.writeHandOver();
    ModuleLoader module(QStringLiteral("pcorder"));
    module.dbSync(session.handle());
    module.showForm(session.handle(), false);
    QApplication::processEvents();
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%.3f %ld\n", elapsed, usage.ru_maxrss);
    return 0;
}

QString self;
long peakKb = 0;

void BM_LoadSyncAndShow(benchmark::State& state) {
    for (auto _ : state) {
        QProcess child;
        child.start(self, {QStringLiteral("--once")});
        child.waitForFinished(60000);
        const QStringList out = QString::fromLatin1(child.readAllStandardOutput()).split(u' ');
        if (child.exitCode() != 0 || out.size() != 2) {
            state.SkipWithError(child.readAllStandardError().constData());
            return;
        }
        state.SetIterationTime(out[0].toDouble() / 1000.0);
        peakKb = std::max(peakKb, out[1].trimmed().toLong());
    }
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
}
BENCHMARK(BM_LoadSyncAndShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--once") return startUpOnce(1, argv);
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    self = QString::fromLocal8Bit(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("pcorder start-up (load, DBSync, window shown): see the median above (target < 200 ms)\n");
    std::printf("peak resident memory with the window open: %.1f MB (target < 120 MB)\n", double(peakKb) / 1024.0);
    return 0;
}
