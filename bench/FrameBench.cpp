// Start-up of pcorder as the host does it, with 50,000 orders in the database (committed and
// analysed, bench/sql/ordens_compra_50k.sql): a fresh process each time loads the module,
// hands the session over and shows the purchase order list window; the clock runs in this
// process from the child's start to the child's word that the window was first painted
// (with the list's first page; the planner reads the rest of the period once it is drawn).
// The raw side is a fresh process doing the least a program can to show the same rows:
// connect with plain libpq, run the list's query and read every value. Prints the medians,
// their ratio and the peak resident memory of a process with the window open and the whole
// period read.
//
// Runs against the local database (make bench sets PGHOST, PGUSER, PGPASSWORD ...).
#include "HostSession.h"
#include "ModuleLoader.h"
#include "platform/db/Database.h"
#include "purchase/U_OrdemCompraSql.h"

#include "ConsultaDaLista.h"
#include "Median.h"
#include "platform/core/LocalTimeZone.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <sys/resource.h>

namespace {

// Says, on standard output, when the first paint pass of any window of the process has ended.
class PrimeiraPintura : public QObject {
public:
    bool pintou = false;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !vista_ && alvo->isWidgetType()) {
            vista_ = true;
            // The rest of this pass is painted before the timer runs; the line goes out at
            // once, before whatever the window does next.
            QTimer::singleShot(0, this, [this] {
                pintou = true;
                std::printf("pintada\n");
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    bool vista_ = false;
};

// One cold start in this process: prints a line once the window is first painted, then,
// once the rest of the period was read and drawn, "<peak kB>".
int startUpOnce(int argc, char** argv) {
    QApplication app(argc, argv);
    PrimeiraPintura pintura;
    app.installEventFilter(&pintura);
    HostSession session(HostSession::Settings{});  // connects while the module loads, as the host does
    ModuleLoader module(QStringLiteral("pcorder"));
    session.writeHandOver();
    module.dbSync(session.handle());
    module.showForm(session.handle(), false);
    QElapsedTimer limite;
    limite.start();
    while (!pintura.pintou && limite.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!pintura.pintou) return 1;
    QElapsedTimer resto;
    resto.start();
    while (resto.elapsed() < 1000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    return 0;
}

// The raw side in this process: connect, run the list's query, read every value; prints "0".
int rawOnce() {
    PGconn* conn = db::Database::connect({}, {}, {});
    PGresult* r = ConsultaDaLista().executa(conn);
    long long caracteres = 0;
    for (int row = 0; row < PQntuples(r); ++row)
        for (int column = 0; column < PQnfields(r); ++column)
            caracteres += QString::fromUtf8(PQgetvalue(r, row, column), PQgetlength(r, row, column)).size();
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK && caracteres > 0;
    PQclear(r);
    std::printf("0\n");
    std::fflush(stdout);
    PQfinish(conn);
    return ok ? 0 : 1;
}

QString self;
long peakKb = 0;
std::vector<double> windowTimes, rawTimes;

// Runs this program with `modo` and times it from its start to its first line of output.
bool cronometra(const QString& modo, benchmark::State& state, std::vector<double>& tempos, long* picoKb) {
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(self, {modo});
    if (!child.waitForReadyRead(60000)) {
        child.waitForFinished(60000);
        state.SkipWithError(child.readAllStandardError().constData());
        return false;
    }
    const double segundos = clock.nsecsElapsed() / 1e9;
    child.waitForFinished(60000);
    state.SetIterationTime(segundos);
    tempos.push_back(segundos);
    if (picoKb) *picoKb = std::max(*picoKb, child.readAll().split('\n').value(1).trimmed().toLong());
    return true;
}

void BM_RawStartUp(benchmark::State& state) {
    for (auto _ : state)
        if (!cronometra(QStringLiteral("--raw"), state, rawTimes, nullptr)) return;
}
BENCHMARK(BM_RawStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_LoadSyncAndShow(benchmark::State& state) {
    for (auto _ : state)
        if (!cronometra(QStringLiteral("--once"), state, windowTimes, &peakKb)) return;
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
}
BENCHMARK(BM_LoadSyncAndShow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (argc > 1 && QByteArray(argv[1]) == "--once") return startUpOnce(1, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--raw") return rawOnce();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    self = QString::fromLocal8Bit(argv[0]);
    PGconn* conn = db::Database::connect({}, {}, {});
    const bool carregadas = carregaOrdensDaLista(conn);
    PQfinish(conn);
    if (!carregadas) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double janela = median(windowTimes) * 1e3, raw = median(rawTimes) * 1e3;
    std::printf("50,000 orders; medians from process start: pcorder loaded, session handed over and the list window"
                " first painted %.1f ms (target < 200 ms); raw (connect, list query, every value read) %.1f ms;"
                " ratio %.2f\n",
                janela, raw, raw > 0 ? janela / raw : 0.0);
    std::printf("peak resident memory with the window open: %.1f MB (target < 120 MB)\n", double(peakKb) / 1024.0);
    return 0;
}
