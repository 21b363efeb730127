// The current list window base over 100,000 rows of a temporary table on the local
// database: from show until the grid has painted its first page, beside the raw query's
// execution and a full read of its result; and a title click's re-sort until the grid has
// painted again, beside the raw ordered query. Each iteration times the window and its raw
// query one after the other, so both see the same load on a shared machine; prints the
// medians and the median of the per-iteration ratios (target <= 1.3 each).
#include "framework/C_DataModule_Library.h"
#include "framework/C_EntryGrid5.h"
#include "platform/widgets/DBGrid.h"

#include "Median.h"
#include "platform/core/LocalTimeZone.h"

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
    static PGconn* conn = [] {
        PGconn* c = db::Database::connect({}, {}, {});
        PQclear(PQexec(c, "CREATE TEMP TABLE bench_lista (id int, nome varchar(60), cidade varchar(40), valor numeric(15,2),"
                          " criado timestamp(0), ativo numeric(1))"));
        PQclear(PQexec(c, "INSERT INTO bench_lista SELECT g, 'Pecuarista ' || ((g * 7919) % 100000), 'Cidade ' || (g % 500),"
                          " g * 1.25, timestamp '2024-01-01' + g * interval '1 minute', g % 2 FROM generate_series(1, 100000) g"));
        PQclear(PQexec(c, "ANALYZE bench_lista"));
        return c;
    }();
    return conn;
}

std::vector<double> rawTimes, orderedTimes, firstPageTimes, resortTimes, firstPageRatios, resortRatios;

double rawQueryAndRead(const char* sql) {
    QElapsedTimer clock;
    clock.start();
    PGresult* r = PQexec(connection(), sql);
    long long bytes = 0;
    for (int row = 0; row < PQntuples(r); ++row)
        for (int column = 0; column < PQnfields(r); ++column) bytes += PQgetlength(r, row, column) + *PQgetvalue(r, row, column);
    benchmark::DoNotOptimize(bytes);
    PQclear(r);
    return clock.nsecsElapsed() / 1e9;
}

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
};

// Runs `act` and returns the seconds until the grid's viewport has finished its next paint.
double untilPainted(DBGrid*& grid, const std::function<void()>& act) {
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
    if (watcher.seconds == 0) watcher.loop.exec();
    return watcher.seconds;
}

void BM_ListFirstPage(benchmark::State& state) {
    for (auto _ : state) {
        DBGrid* grid = nullptr;
        std::unique_ptr<Lista> lista;
        const double seconds = untilPainted(grid, [&] {
            lista = std::make_unique<Lista>();
            grid = lista->Grid;
            lista->show();
        });
        firstPageTimes.push_back(seconds);
        state.SetIterationTime(seconds);
        rawTimes.push_back(rawQueryAndRead(kRaw));
        firstPageRatios.push_back(seconds / rawTimes.back());
    }
}
BENCHMARK(BM_ListFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_TitleClickResort(benchmark::State& state) {
    Lista lista;
    lista.show();
    QApplication::processEvents();
    DBGrid* grid = lista.Grid;
    for (auto _ : state) {
        const double seconds = untilPainted(grid, [&] { lista.CliqueTitulo(grid->column(1)); });
        resortTimes.push_back(seconds);
        state.SetIterationTime(seconds);
        orderedTimes.push_back(rawQueryAndRead(kRawOrdered));
        resortRatios.push_back(seconds / orderedTimes.back());
    }
}
BENCHMARK(BM_TitleClickResort)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(connection());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double raw = median(rawTimes), ordered = median(orderedTimes);
    if (raw > 0 && ordered > 0) {
        std::printf("100,000 rows, medians: raw query and read %.1f ms; list first page %.1f ms, ratio %.2f;"
                    " raw ordered query and read %.1f ms; title click re-sort %.1f ms, ratio %.2f (target <= 1.3)\n",
                    raw * 1e3, median(firstPageTimes) * 1e3, median(firstPageRatios), ordered * 1e3,
                    median(resortTimes) * 1e3, median(resortRatios));
    }
    DataModule_Library = nullptr;
    return 0;
}
