// The data grid over a memory table of 100,000 rows: walking the dataset from the first row
// to the last with the grid following and painting, and the memory the grid takes beside
// the dataset's. A full repaint of the grid costs a few milliseconds here, so the walk lets
// the view paint every so many rows, as the event loop would between frames; painting every
// row would measure the painter, not the grid.
//
// And a grid over a query of 1,000,000 committed and analysed rows on the local database,
// read in pages, beside the raw time to the first rows of the same query (a plain cursor
// begun, declared and fetched in one round trip, every value touched): until open() returned,
// with the first page held, the grid's model told and its columns sized, target <= 2x; and
// until the grid has painted that page, which the raw side does not do. Each run times the
// raw side twice, keeping the faster, and then the grid, after an untimed open that wakes
// the reader's server process: both sides meet an awake server under the same load of a
// shared machine; the medians of the runs' ratios are printed. And the process's peak
// memory, target < 100 MB. Without the local database that part is left out.
#include "platform/db/Database.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/widgets/DBGrid.h"

#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {

constexpr int kRows = 100000;

size_t heapInUse() { return mallinfo2().uordblks; }

void fill(db::MemTable& table) {
    table.addField(QStringLiteral("ID"), db::FieldType::Integer);
    table.addField(QStringLiteral("NOME"), db::FieldType::String, 40);
    table.addField(QStringLiteral("PESO"), db::FieldType::Decimal);
    table.addField(QStringLiteral("ABATE"), db::FieldType::Date);
    table.addField(QStringLiteral("ATIVO"), db::FieldType::Integer);
    table.open();
    for (int i = 1; i <= kRows; ++i) {
        table.append();
        table.field(0).setAsInteger(i);
        table.field(1).setAsString(QStringLiteral("Animal %1").arg(i));
        table.field(2).setAsString(QStringLiteral("%1,%2").arg(i * 3).arg(i % 100));
        table.field(3).setValue(QDate(2024, 1, 1).addDays(i % 365));
        table.field(4).setAsInteger(i % 2);
        table.post();
    }
    table.first();
}

void addColumns(DBGrid& grid) {
    grid.addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 70);
    grid.addColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 180);
    grid.addColumn(QStringLiteral("PESO"), QStringLiteral("Peso"), 100).setDisplayFormat(QStringLiteral("#,##0.00"));
    grid.addColumn(QStringLiteral("ABATE"), QStringLiteral("Abate"));
    grid.addColumn(QStringLiteral("ATIVO"), QStringLiteral("Ativo")).setCheck();
    grid.setCellStyle([&grid](int row, const GridColumn&, CellStyle& style) {
        if (grid.valueAt(row, QStringLiteral("ATIVO")).toInt() != 1) style.text = Qt::red;
    });
}

db::MemTable& table() {
    static db::MemTable* rows = [] {
        auto* t = new db::MemTable;
        fill(*t);
        return t;
    }();
    return *rows;
}

// One row at a time, as a walk in code moves it, letting the grid paint every `paintEvery`
// rows (100 frames for the whole walk at 1,000).
void BM_GridFollowsWalk(benchmark::State& state) {
    const int paintEvery = static_cast<int>(state.range(0));
    db::DataSource source(&table());
    DBGrid grid;
    grid.setDataSource(&source);
    addColumns(grid);
    grid.resize(640, 480);
    grid.show();
    QApplication::processEvents();
    for (auto _ : state) {
        table().first();
        QApplication::processEvents();
        for (int row = 1; row < kRows; ++row) {
            table().next();
            if (row % paintEvery == 0) QApplication::processEvents();
        }
        QApplication::processEvents();
        if (grid.currentIndex().row() != kRows - 1) state.SkipWithError("the grid did not follow the dataset");
    }
}
BENCHMARK(BM_GridFollowsWalk)->Arg(kRows)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void printMemory() {
    const size_t beforeTable = heapInUse();
    db::MemTable rows;
    fill(rows);
    const size_t tableBytes = heapInUse() - beforeTable;

    db::DataSource source(&rows);
    const size_t beforeModel = heapInUse();
    auto model = std::make_unique<DatasetModel>();
    model->setDataSource(&source);
    const size_t modelBytes = heapInUse() - beforeModel;
    model.reset();

    const size_t beforeGrid = heapInUse();
    auto grid = std::make_unique<DBGrid>();
    grid->setDataSource(&source);
    addColumns(*grid);
    grid->resize(640, 480);
    grid->show();
    rows.last();
    QApplication::processEvents();
    const size_t gridBytes = heapInUse() - beforeGrid;

    std::printf("memory for %d rows of 5 fields: dataset %.1f MB, model %.1f KB, grid with its model and view %.1f MB;"
                " (dataset + grid) / dataset = %.2f (target <= 1.2)\n",
                kRows, tableBytes / 1048576.0, modelBytes / 1024.0, gridBytes / 1048576.0,
                double(tableBytes + gridBytes) / double(tableBytes));
}

// ---- a grid over a large query read in pages ------------------------------------------------

constexpr int kQueryRows = 1000000;
const char* const kSelect = "SELECT id, nome, peso, abate, ativo FROM public.bench_grid_rows";

bool createQueryRows() {
    PGconn* admin = bench::adminConnection();
    const bool up = PQstatus(admin) == CONNECTION_OK;
    if (up) {
        bench::runScript(admin, "DROP TABLE IF EXISTS public.bench_grid_rows");
        bench::runScript(admin, "CREATE TABLE public.bench_grid_rows (id int, nome varchar(40), peso numeric(15,2), abate date, ativo int)");
        const QByteArray insert = QStringLiteral("INSERT INTO public.bench_grid_rows SELECT g, 'Animal ' || g, g * 3.01,"
                                                 " date '2024-01-01' + g % 365, g % 2 FROM generate_series(1, %1) g")
                                      .arg(kQueryRows).toUtf8();
        bench::runScript(admin, insert);
        bench::runScript(admin, "GRANT SELECT ON public.bench_grid_rows TO PUBLIC");
        bench::runScript(admin, "ANALYZE public.bench_grid_rows");
    }
    PQfinish(admin);
    return up;
}

void dropQueryRows() {
    PGconn* admin = bench::adminConnection();
    bench::runScript(admin, "DROP TABLE IF EXISTS public.bench_grid_rows");
    PQfinish(admin);
}

PGconn* benchConnection() {
    static PGconn* conn = db::Database::connect({}, {}, {});
    return conn;
}

std::vector<double> rawFirstRows, gridOpen, gridFirstPage, openRatios, paintedRatios;

// Notes when the grid's viewport has finished a paint.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* viewport) : viewport_(viewport) { viewport->installEventFilter(this); }
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewport_ && event->type() == QEvent::Paint) painted = true;
        return false;
    }

private:
    QWidget* viewport_;
};

// The raw first rows, then, on the grid already on screen, open() until it returned and
// until the grid has painted the first page.
void BM_GridFirstPage(benchmark::State& state) {
    db::Database database;
    database.attach(benchConnection());
    db::Query rows(database, {QString::fromLatin1(kSelect)});
    rows.setFetchInPages(true);
    db::DataSource source(&rows);
    DBGrid grid;
    grid.setDataSource(&source);
    grid.resize(640, 480);
    grid.show();
    QApplication::processEvents();
    PaintWatch watch(grid.viewport());
    for (auto _ : state) {
        rows.open();  // untimed
        rows.close();
        int rawRows = 0;
        double raw = bench::firstRowsSeconds(benchConnection(), kSelect, db::Dataset::kPageRows, &rawRows);
        raw = std::min(raw, bench::firstRowsSeconds(benchConnection(), kSelect, db::Dataset::kPageRows, &rawRows));
        if (rawRows != db::Dataset::kPageRows) state.SkipWithError("the cursor gave no page");
        QElapsedTimer clock;
        clock.start();
        watch.painted = false;
        rows.open();
        const double open = clock.nsecsElapsed() / 1e9;
        while (!watch.painted) QApplication::processEvents();
        const double painted = clock.nsecsElapsed() / 1e9;
        if (grid.model()->rowCount() != db::Dataset::kPageRows) state.SkipWithError("the grid does not show the first page");
        rows.close();
        QApplication::processEvents();
        rawFirstRows.push_back(raw);
        gridOpen.push_back(open);
        gridFirstPage.push_back(painted);
        openRatios.push_back(open / raw);
        paintedRatios.push_back(painted / raw);
        state.SetIterationTime(open);
    }
    database.detach();
}

// Prints the walk painted 100 times beside its target after the runs.
class WalkReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.benchmark_name().find("BM_GridFollowsWalk/1000/") == 0) walkMs_ = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (walkMs_ > 0)
            std::printf("walk over %d rows with the grid following and painting every 1,000 rows: %.0f ms (target < 1000 ms)\n",
                        kRows, walkMs_);
    }

private:
    double walkMs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const bool database = createQueryRows();
    if (database) {
        benchmark::RegisterBenchmark("BM_GridFirstPage", BM_GridFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
    }
    WalkReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (database && !gridFirstPage.empty()) {
        std::printf("%d rows read in pages, medians: raw time to the first %d rows %.2f ms; the grid's first page held, its model"
                    " told and its columns sized (open() returned) %.2f ms, ratio %.2f (target <= 2); painted %.2f ms, ratio %.2f"
                    " (the raw side paints nothing); peak RSS of the whole process (the 100,000-row memory table included) %.1f MB"
                    " (target < 100 MB)\n",
                    kQueryRows, db::Dataset::kPageRows, median(rawFirstRows) * 1e3, median(gridOpen) * 1e3, median(openRatios),
                    median(gridFirstPage) * 1e3, median(paintedRatios), bench::peakRssKb() / 1024.0);
    }
    if (database) dropQueryRows();
    printMemory();
    return 0;
}
