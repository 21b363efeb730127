// The lookup dialogs over 1,000,000 committed and analysed rows of the local database. The
// dialogs read their rows in pages, so what the user waits for is the first page:
//   - the dataset's first page (Query::open reading in pages) beside the raw time to the
//     first rows of the same query (BEGIN, DECLARE, FETCH of a page on a plain connection,
//     every value touched), target <= 2x;
//   - each dialog from Open until its grid has painted the first page, target < 100 ms;
//   - the process's peak memory (RSS) once all of it ran, target < 100 MB.
// The table is built before the timed runs and dropped after them.
#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobal5Report.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"

#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kRows = 1000000;
const char* const kSelect = "SELECT id, nome, cidade, valor, criado, ativo FROM bench_lookup";

PGconn* connection() {
    static PGconn* conn = db::Database::connect({}, {}, {});
    return conn;
}

// A table committed and analysed before the timed runs.
void createRows() {
    PGconn* admin = bench::adminConnection();
    bench::runScript(admin, "DROP TABLE IF EXISTS public.bench_lookup");
    bench::runScript(admin, "CREATE TABLE public.bench_lookup (id int, nome varchar(60), cidade varchar(40), valor numeric(15,2),"
                " criado timestamp(0), ativo numeric(1))");
    const QByteArray insert = QStringLiteral("INSERT INTO public.bench_lookup SELECT g, 'Pecuarista ' || g, 'Cidade ' || (g % 500),"
                                             " g * 1.25, timestamp '2024-01-01' + g * interval '1 minute', g % 2"
                                             " FROM generate_series(1, %1) g").arg(kRows).toUtf8();
    bench::runScript(admin, insert);
    bench::runScript(admin, "GRANT SELECT ON public.bench_lookup TO PUBLIC");
    bench::runScript(admin, "ANALYZE public.bench_lookup");
    PQfinish(admin);
}

void dropRows() {
    PGconn* admin = bench::adminConnection();
    bench::runScript(admin, "DROP TABLE IF EXISTS public.bench_lookup");
    PQfinish(admin);
}

std::vector<double> rawTimes, datasetTimes, lookupTimes, reportTimes;

// The raw time to the first rows: a plain cursor over the same query, begun, declared and
// its first page fetched in one round trip, every value touched; closing it is not timed.
void BM_RawFirstRows(benchmark::State& state) {
    PGconn* conn = connection();
    for (auto _ : state) {
        int rows = 0;
        const double seconds = bench::firstRowsSeconds(conn, kSelect, db::Dataset::kPageRows, &rows);
        if (rows != db::Dataset::kPageRows) state.SkipWithError("the cursor gave no page");
        rawTimes.push_back(seconds);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_RawFirstRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The dialogs' dataset alone: open() of a query read in pages, until its first page is
// held. Reading the values is their conversion, timed by the dataset bench; it is printed
// beside, for the page.
std::vector<double> convertTimes;
void BM_DatasetFirstPage(benchmark::State& state) {
    db::Query q(DataModule_Library->Database1, {QString::fromLatin1(kSelect)});
    q.setFetchInPages(true);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        q.open();
        const double seconds = clock.nsecsElapsed() / 1e9;
        long long chars = 0;
        for (int row = 0; row < q.fetchedCount(); ++row)
            for (int column = 0; column < q.fieldCount(); ++column) chars += q.valueAt(row, column).toString().size();
        benchmark::DoNotOptimize(chars);
        convertTimes.push_back(clock.nsecsElapsed() / 1e9 - seconds);
        q.close();
        datasetTimes.push_back(seconds);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_DatasetFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// Calls `done` once the dialog's grid has finished painting for the first time. The report
// lookup builds a new grid in Open, so the grid is looked up when a paint comes.
template <class Dialog>
class FirstPage : public QObject {
public:
    FirstPage(Dialog& dialog, std::function<void()> done) : dialog_(dialog), done_(std::move(done)) {
        qApp->installEventFilter(this);
    }
    ~FirstPage() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched == dialog_.DBGrid1->viewport()) {
            seen_ = true;
            QTimer::singleShot(0, this, done_);  // runs once this paint is over
        }
        return false;
    }

private:
    Dialog& dialog_;
    std::function<void()> done_;
    bool seen_ = false;
};

// Times one use of a dialog: from Open until its first page is on screen; then cancels it.
template <class Dialog, class OpenIt>
double firstPage(Dialog& dialog, OpenIt open) {
    QElapsedTimer clock;
    double seconds = 0;
    FirstPage<Dialog> watcher(dialog, [&] {
        seconds = clock.nsecsElapsed() / 1e9;
        dialog.reject();
    });
    clock.start();
    open();
    return seconds;
}

void BM_LookupFirstPage(benchmark::State& state) {
    TF_PesquisaGlobal5 dialog;
    const QString sql = QString::fromLatin1(kSelect);
    for (auto _ : state) {
        const double seconds = firstPage(dialog, [&] { dialog.Open(sql, 1, 2, 3, pgWordSearch); });
        lookupTimes.push_back(seconds);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_LookupFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The report lookup shows its rows through the search it runs when shown.
void BM_ReportLookupFirstPage(benchmark::State& state) {
    TF_PesquisaGlobal5Report dialog;
    for (auto _ : state) {
        const double seconds = firstPage(dialog, [&] {
            dialog.parametrosPesquisa.Sql = QString::fromLatin1(kSelect);
            dialog.Open();
        });
        reportTimes.push_back(seconds);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ReportLookupFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    createRows();
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    // The bench's connection is the host's, as the suite hands one over; the module's
    // after-connect steps (role, company) are not the bench's, so the reader copies the
    // bench's session as it is.
    dataModule.Database1.afterConnect = nullptr;
    dataModule.Database1.attach(connection());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double raw = median(rawTimes);
    if (raw > 0) {
        std::printf("1,000,000 rows, medians: raw time to the first %d rows %.2f ms; dataset first page %.2f ms, ratio %.2f"
                    " (target <= 2), its values read %.2f ms more; TF_PesquisaGlobal5 first page painted %.1f ms, TF_PesquisaGlobal5Report %.1f ms"
                    " (target < 100 ms); peak RSS %.1f MB (target < 100 MB)\n",
                    db::Dataset::kPageRows, raw * 1e3, median(datasetTimes) * 1e3, median(datasetTimes) / raw, median(convertTimes) * 1e3,
                    median(lookupTimes) * 1e3, median(reportTimes) * 1e3, bench::peakRssKb() / 1024.0);
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
    dropRows();
    return 0;
}
