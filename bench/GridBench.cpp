// The data grid over a memory table of 100,000 rows: walking the dataset from the first row
// to the last with the grid following and painting, and the memory the grid takes beside
// the dataset's. A full repaint of the grid costs a few milliseconds here, so the walk lets
// the view paint every so many rows, as the event loop would between frames; painting every
// row would measure the painter, not the grid.
#include "platform/db/MemTable.h"
#include "platform/widgets/DBGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>

#include <cstdio>
#include <malloc.h>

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    WalkReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printMemory();
    return 0;
}
