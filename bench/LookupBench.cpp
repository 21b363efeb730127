// The lookup dialogs over 100,000 rows of a temporary table on the local database: from
// Open until the grid has painted its first page, beside the raw query's execution and a
// full read of its result. Prints the ratio of the medians (target <= 1.3).
#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_PesquisaGlobal5Report.h"
#include "platform/widgets/DBGrid.h"

#include "Median.h"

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

const char* const kSelect = "SELECT id, nome, cidade, valor, criado, ativo FROM bench_lookup";

PGconn* connection() {
    static PGconn* conn = [] {
        PGconn* c = db::Database::connect({}, {}, {});
        PQclear(PQexec(c, "CREATE TEMP TABLE bench_lookup (id int, nome varchar(60), cidade varchar(40), valor numeric(15,2),"
                          " criado timestamp(0), ativo numeric(1))"));
        PQclear(PQexec(c, "INSERT INTO bench_lookup SELECT g, 'Pecuarista ' || g, 'Cidade ' || (g % 500), g * 1.25,"
                          " timestamp '2024-01-01' + g * interval '1 minute', g % 2 FROM generate_series(1, 100000) g"));
        PQclear(PQexec(c, "ANALYZE bench_lookup"));
        return c;
    }();
    return conn;
}

std::vector<double> rawTimes, lookupTimes, reportTimes;

// The raw statement and every value of its result touched once.
void BM_RawQueryAndRead(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PGresult* r = PQexec(connection(), kSelect);
        long long bytes = 0;
        for (int row = 0; row < PQntuples(r); ++row)
            for (int column = 0; column < PQnfields(r); ++column) bytes += PQgetlength(r, row, column) + *PQgetvalue(r, row, column);
        benchmark::DoNotOptimize(bytes);
        PQclear(r);
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawQueryAndRead)->Unit(benchmark::kMillisecond)->Iterations(10);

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(connection());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double raw = median(rawTimes);
    if (raw > 0) {
        std::printf("100,000 rows, medians: raw query and read %.1f ms; TF_PesquisaGlobal5 first page %.1f ms, ratio %.2f;"
                    " TF_PesquisaGlobal5Report first page %.1f ms, ratio %.2f (target <= 1.3)\n",
                    raw * 1e3, median(lookupTimes) * 1e3, median(lookupTimes) / raw, median(reportTimes) * 1e3,
                    median(reportTimes) / raw);
    }
    DataModule_Library = nullptr;
    return 0;
}
