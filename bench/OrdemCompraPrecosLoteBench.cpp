// Editing a lot price line on the bench order of the detail window's bench (a live-weight
// order with 20 lots, the first holding 2,000 lot price lines; bench/sql/
// ordem_compra_detalhe_grande.sql and ordem_compra_detalhe_peso_vivo.sql): the settled head
// count of the first line typed into its cell (net weight, total and Funrural follow) and
// the line posted (the release check, the lot's totals, the head-count check, the write in
// its own transaction, the lot's totals and summary read again). The cell is opened as the
// editing mode opens it, without the login.
//
// Prints the median and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/widgets/DBGrid.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kOrdem = 6000001;
PGconn* conn = nullptr;
std::vector<double> editTimes;

void BM_EditaEGravaLinha(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    {
        auto lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
        if (!lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem})) {
            state.SkipWithError("the bench order is not in the list");
            return;
        }
        auto detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        detalhe->PageControlPrecosLote->setCurrentWidget(detalhe->TabSheetPesoVivo);
        DBGrid* grade = detalhe->cxGrid1DBBandedTableView1;
        GridColumn* acerto = grade->columnByField(QStringLiteral("QUANTIDADE_ACERTO"));
        acerto->setReadOnly(false).setFocusable(true);
        db::Query& linhas = detalhe->Q_LoteAbatePreco;
        state.counters["price_lines"] = linhas.recordCount();
        const QModelIndex celula = grade->datasetModel()->index(0, acerto->index());
        int vez = 0;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            if (!grade->datasetModel()->setData(celula, QString::number(vez++ % 2), Qt::EditRole)) {
                state.SkipWithError("the cell refused the value");
                break;
            }
            linhas.post();
            editTimes.push_back(clock.nsecsElapsed() / 1e9);
        }
        detalhe->hide();
        if (lista->MainTable.isEditing()) lista->MainTable.cancel();
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_EditaEGravaLinha)->Unit(benchmark::kMillisecond)->Iterations(21);

bool executaArquivo(const char* nome) {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/") + QLatin1String(nome));
    return script.open(QIODevice::ReadOnly) && bench::runScript(conn, script.readAll());
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    if (!executaArquivo("ordem_compra_detalhe_grande.sql") || !executaArquivo("ordem_compra_detalhe_peso_vivo.sql")) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("lot price line of a lot with 2,000 lines: settled heads typed and the line posted (net weight, total,"
                " checks, write, totals and summary read again), median %.2f ms (target: under 20 ms); peak memory %.0f MB\n",
                median(editTimes) * 1e3, uso.ru_maxrss / 1024.0);
    return 0;
}
