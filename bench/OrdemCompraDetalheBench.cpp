// Opening the purchase order detail window on a large order (50 items, 20 slaughter lots
// with 2,000 lot price lines, payment forms, advances, discount tables and monitoring
// requests) as the list's change button does: the stored state re-read and saved, the
// parameters, the tabs' queries, the locking by state, and the window drawn. Then the same
// opening followed by a visit to the "Lotes Abate" page. The bench order is written by
// bench/sql/ordem_compra_detalhe_grande.sql (running it again replaces it).
// Prints the medians and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include "Median.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kOrdem = 6000001;
PGconn* conn = nullptr;
std::vector<double> openTimes, lotsTimes;

// The list window of line 1 around today, on the bench order.
struct Lista {
    Lista() {
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
        janela = std::make_unique<TF_OrdemCompra>();
        janela->show();
    }
    ~Lista() {
        janela.reset();
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
    bool naOrdem() { return janela->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}); }

    TDataModule_Library dataModule;
    std::unique_ptr<TF_OrdemCompra> janela;
};

// One opening as the change button runs it, without waiting for the user.
std::unique_ptr<TF_OrdemCompraDetalhe> abre(Lista& lista) {
    auto detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.janela.get());
    F_OrdemCompraDetalhe = detalhe.get();
    detalhe->MainTable = &lista.janela->MainTable;
    detalhe->Altera();
    detalhe->show();
    return detalhe;
}

void fecha(Lista& lista, std::unique_ptr<TF_OrdemCompraDetalhe> detalhe) {
    detalhe->hide();
    if (lista.janela->MainTable.isEditing()) lista.janela->MainTable.cancel();
}

void BM_AbreDetalhe(benchmark::State& state) {
    Lista lista;
    if (!lista.naOrdem()) {
        state.SkipWithError("the bench order is not in the list");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto detalhe = abre(lista);
        benchmark::DoNotOptimize(detalhe->grab());
        openTimes.push_back(clock.nsecsElapsed() / 1e9);
        state.counters["items"] = detalhe->Q_Item_Ordem_Compra_Gado.recordCount();
        state.counters["lots"] = detalhe->Q_LoteAbate.recordCount();
        fecha(lista, std::move(detalhe));
    }
}
BENCHMARK(BM_AbreDetalhe)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_AbreDetalheELotes(benchmark::State& state) {
    Lista lista;
    if (!lista.naOrdem()) {
        state.SkipWithError("the bench order is not in the list");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto detalhe = abre(lista);
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        benchmark::DoNotOptimize(detalhe->grab());
        lotsTimes.push_back(clock.nsecsElapsed() / 1e9);
        fecha(lista, std::move(detalhe));
    }
}
BENCHMARK(BM_AbreDetalheELotes)->Unit(benchmark::kMillisecond)->Iterations(9);

bool executa(const QByteArray& sql) {
    PGresult* r = PQexec(conn, sql.constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok) std::fprintf(stderr, "%s", PQresultErrorMessage(r));
    PQclear(r);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/ordem_compra_detalhe_grande.sql"));
    if (!script.open(QIODevice::ReadOnly) || !executa(script.readAll())) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("order with 50 items, 20 lots and 2,000 lot price lines, medians: detail window opened and drawn"
                " %.1f ms; opened and on \"Lotes Abate\" %.1f ms (target: under 500 ms); peak memory %.0f MB\n",
                median(openTimes) * 1e3, median(lotsTimes) * 1e3, uso.ru_maxrss / 1024.0);
    return 0;
}
