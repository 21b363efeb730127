// The current list window base over 100,000 committed and analysed rows on the local
// database, its main query read in pages. Each run times the raw side twice, keeping the
// faster, and then the window, so both see the same load on a shared machine; the medians
// and the medians of the runs' ratios are printed:
//   - the window's first page: from show until its grid has painted it, beside the raw time
//     to the first rows of its query (a plain cursor begun, declared and fetched in one
//     round trip, every value touched). It includes what the raw side does not do: creating
//     and laying out the window, reading the user's rights, painting;
//   - the first page of its query opened again on the shown window: until open() returned
//     (the page held, the grid's model told, its columns sized), target <= 2x, and until the
//     grid has painted it;
//   - a title click's re-sort until the grid has painted again, beside the raw first rows of
//     the ordered query, target <= 2x.
// The table is built before the timed runs and dropped after them.
#include "framework/C_DataModule_Library.h"
#include "framework/C_EntryGrid5.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/widgets/DBGrid.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const char* const kRaw = "SELECT id, nome, cidade, valor, criado, ativo FROM bench_lista ORDER BY id";
const char* const kRawOrdered = "SELECT id, nome, cidade, valor, criado, ativo FROM bench_lista ORDER BY \"nome\"";

PGconn* connection() {
    static PGconn* conn = db::Database::connect({}, {}, {});
    return conn;
}

// A table keyed by id, as the lists are, committed and analysed before the timed runs, so
// the window's reader sees it.
void createRows() {
    PGconn* admin = bench::adminConnection();
    bench::runScript(admin, "DROP TABLE IF EXISTS public.bench_lista");
    bench::runScript(admin, "CREATE TABLE public.bench_lista (id int PRIMARY KEY, nome varchar(60), cidade varchar(40), valor numeric(15,2),"
                            " criado timestamp(0), ativo numeric(1))");
    bench::runScript(admin, "INSERT INTO public.bench_lista SELECT g, 'Pecuarista ' || ((g * 7919) % 100000), 'Cidade ' || (g % 500),"
                            " g * 1.25, timestamp '2024-01-01' + g * interval '1 minute', g % 2 FROM generate_series(1, 100000) g");
    bench::runScript(admin, "GRANT SELECT ON public.bench_lista TO PUBLIC");
    bench::runScript(admin, "ANALYZE public.bench_lista");
    PQfinish(admin);
}

void dropRows() {
    PGconn* admin = bench::adminConnection();
    bench::runScript(admin, "DROP TABLE IF EXISTS public.bench_lista");
    PQfinish(admin);
}

// The raw time to the first page of `sql`: the faster of two runs.
double rawFirstRows(const char* sql) {
    const auto once = [sql] { return bench::firstRowsSeconds(connection(), sql, db::Dataset::kPageRows); };
    return std::min(once(), once());
}

struct Figures {
    std::vector<double> raw, layer, ratios;
    void add(double rawSeconds, double layerSeconds) {
        raw.push_back(rawSeconds);
        layer.push_back(layerSeconds);
        ratios.push_back(layerSeconds / rawSeconds);
    }
    void print(const char* what, const char* rawWhat, const char* target) const {
        std::printf("  %s %.2f ms beside the raw %s %.2f ms: ratio %.2f%s\n", what, median(layer) * 1e3, rawWhat,
                    median(raw) * 1e3, median(ratios), target);
    }
};

Figures windowFirstPage, reopened, reopenedPainted, resort;

// A list window as the business lists are: a grid over the main query with markers.
class Lista : public TF_EntryGrid5 {
public:
    Lista() {
        setObjectName(QStringLiteral("F_BenchLista"));
        MainTable.sql().setLines({QStringLiteral("SELECT id, nome, cidade, valor, criado, ativo FROM bench_lista"),
                                  QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                  QStringLiteral("ORDER BY id")});
        Grid = new DBGrid(ClientArea);
        Grid->setDataSource(&DS_MainTable);
        Grid->setReadOnly(true);
        (new QVBoxLayout(ClientArea))->addWidget(Grid);
        resize(800, 600);
    }
    using TF_EntryGrid5::AbreMainTable;
};

// Runs `act` and returns the seconds until the grid's viewport has finished its next paint;
// `acted` gets the seconds `act` itself took.
double untilPainted(DBGrid*& grid, const std::function<void()>& act, double* acted = nullptr) {
    struct Watcher : QObject {
        DBGrid*& grid;
        QElapsedTimer clock;
        double seconds = 0;
        QEventLoop loop;
        explicit Watcher(DBGrid*& g) : grid(g) { qApp->installEventFilter(this); }
        ~Watcher() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && seconds == 0 && grid && watched == grid->viewport()) {
                QTimer::singleShot(0, this, [this] {
                    seconds = clock.nsecsElapsed() / 1e9;
                    loop.quit();
                });
            }
            return false;
        }
    } watcher(grid);
    watcher.clock.start();
    act();
    if (acted) *acted = watcher.clock.nsecsElapsed() / 1e9;
    if (watcher.seconds == 0) watcher.loop.exec();
    return watcher.seconds;
}

void BM_ListFirstPage(benchmark::State& state) {
    for (auto _ : state) {
        const double raw = rawFirstRows(kRaw);
        DBGrid* grid = nullptr;
        std::unique_ptr<Lista> lista;
        const double seconds = untilPainted(grid, [&] {
            lista = std::make_unique<Lista>();
            grid = lista->Grid;
            lista->show();
        });
        windowFirstPage.add(raw, seconds);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ListFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_ListQueryReopened(benchmark::State& state) {
    Lista lista;
    lista.show();
    QApplication::processEvents();
    DBGrid* grid = lista.Grid;
    for (auto _ : state) {
        lista.MainTable.close();
        lista.AbreMainTable();  // untimed: the reader's server process is awake, as the raw side's is for its second run
        lista.MainTable.close();
        QApplication::processEvents();
        const double raw = rawFirstRows(kRaw);
        double opened = 0;
        const double painted = untilPainted(grid, [&] { lista.AbreMainTable(); }, &opened);
        reopened.add(raw, opened);
        reopenedPainted.add(raw, painted);
        state.SetIterationTime(opened);
    }
}
BENCHMARK(BM_ListQueryReopened)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_TitleClickResort(benchmark::State& state) {
    Lista lista;
    lista.show();
    QApplication::processEvents();
    DBGrid* grid = lista.Grid;
    for (auto _ : state) {
        const double raw = rawFirstRows(kRawOrdered);
        const double seconds = untilPainted(grid, [&] { lista.CliqueTitulo(grid->column(1)); });
        resort.add(raw, seconds);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_TitleClickResort)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    createRows();
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    // The module's after-connect steps (role, company) are not the bench's: the reader
    // copies the bench's session as it is.
    dataModule.Database1.afterConnect = nullptr;
    dataModule.Database1.attach(connection());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::printf("100,000 rows read in pages, medians:\n");
    if (!windowFirstPage.raw.empty())
        windowFirstPage.print("window from show until its first page is painted (window, rights and paint included)",
                              "first rows", "");
    if (!reopened.raw.empty()) {
        reopened.print("its query opened again, first page held, model told, columns sized", "first rows", " (target <= 2)");
        reopenedPainted.print("the same until painted", "first rows", " (the raw side paints nothing)");
    }
    if (!resort.raw.empty()) resort.print("title click re-sort until painted", "ordered first rows", " (target <= 2)");
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
    dropRows();
    return 0;
}
