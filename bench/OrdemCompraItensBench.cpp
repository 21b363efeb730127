// The items of a large purchase order (the bench order of
// bench/sql/ordem_compra_detalhe_grande.sql: 200 items) in the detail window:
// the items tab opened again with the order's totals recomputed (its data beside the raw
// items and totals statements over plain libpq in the same run, then its grid drawn); then one item stored through the
// items dialog's save (its checks, the item's write, the audit row, the order's totals and
// the commit). Prints the medians, the ratio to the raw side and the peak memory.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/SqlScanner.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheSql.h"
#include "purchase/U_OrdemCompraItens.h"
#include "platform/widgets/DBGrid.h"

#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kOrdem = 6000001;
PGconn* conn = nullptr;
std::vector<double> tabTimes, drawTimes, rawTimes, saveTimes;

struct Janela {
    Janela() {
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
        lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
        if (!lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem})) throw std::runtime_error("no bench order");
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet2);
        TCF_OrdemCompraDetalhe::MostraPagina(detalhe->tabItens);
    }
    ~Janela() {
        detalhe->hide();
        if (lista->MainTable.isEditing()) lista->MainTable.cancel();
        detalhe.reset();
        lista.reset();
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
    TDataModule_Library dataModule;
    std::unique_ptr<TF_OrdemCompra> lista;
    std::unique_ptr<TF_OrdemCompraDetalhe> detalhe;
};

// The items and totals statements with the order's number, one after the other, every
// value read once.
double raw() {
    QElapsedTimer clock;
    clock.start();
    const QByteArray ordem = QByteArray::number(kOrdem);
    for (const QStringList& texto : {OrdemCompraDetalheSql::Q_Item_Ordem_Compra_Gado(), OrdemCompraDetalheSql::Q_Totais()}) {
        const QByteArray sql = db::scanParameters(texto.join(u'\n')).positional.toUtf8();
        const char* valores[] = {ordem.constData()};
        PGresult* r = PQexecParams(conn, sql.constData(), 1, nullptr, valores, nullptr, nullptr, 0);
        long long tamanho = 0;
        for (int i = 0; i < PQntuples(r); ++i)
            for (int c = 0; c < PQnfields(r); ++c) tamanho += PQgetlength(r, i, c);
        benchmark::DoNotOptimize(tamanho);
        PQclear(r);
    }
    return clock.nsecsElapsed() / 1e9;
}

void BM_AbaItensETotais(benchmark::State& state) {
    Janela j;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        j.detalhe->AtivaQuery();
        j.detalhe->CalculaTotais();
        tabTimes.push_back(clock.nsecsElapsed() / 1e9);
        clock.restart();
        benchmark::DoNotOptimize(j.detalhe->DBGrid13->grab());
        drawTimes.push_back(clock.nsecsElapsed() / 1e9);
        rawTimes.push_back(raw());
        state.counters["items"] = j.detalhe->Q_Item_Ordem_Compra_Gado.recordCount();
        j.lista->MainTable.cancel();
        j.lista->MainTable.edit();
    }
}
BENCHMARK(BM_AbaItensETotais)->Unit(benchmark::kMillisecond)->Iterations(15);

// Each iteration changes the first item's quantity through the change button's dialog and
// times its save.
void BM_GravaItemPelaJanela(benchmark::State& state) {
    Janela j;
    int quantidade = 40;
    for (auto _ : state) {
        j.detalhe->Q_Item_Ordem_Compra_Gado.first();
        bool gravou = false;
        QTimer dirige;
        QObject::connect(&dirige, &QTimer::timeout, [&] {
            auto* dialogo = qobject_cast<TF_OrdemCompraItens*>(QApplication::activeModalWidget());
            if (!dialogo || !dialogo->isVisible()) return;
            dirige.stop();
            dialogo->MainTable->fieldByName(QStringLiteral("Quantidade")).setAsInteger(++quantidade);
            QElapsedTimer clock;
            clock.start();
            dialogo->B_Grava->click();
            saveTimes.push_back(clock.nsecsElapsed() / 1e9);
            gravou = !dialogo->isVisible();
            if (dialogo->isVisible()) dialogo->B_Sair->click();
        });
        dirige.start(0);
        j.detalhe->SpeedButton11->click();
        if (!gravou) {
            state.SkipWithError("the item was not stored");
            return;
        }
    }
}
BENCHMARK(BM_GravaItemPelaJanela)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/ordem_compra_detalhe_grande.sql"));
    // A pending order of a company without price checks, so items change through the dialog.
    if (!script.open(QIODevice::ReadOnly) || !bench::runScript(conn, script.readAll()) ||
        !bench::runScript(conn, "UPDATE zorve_pec.ordem_compra_gado SET situacao = 'PE' WHERE id_ordem_compra_gado = 6000001"))
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const double aba = median(tabTimes), desenho = median(drawTimes), bruto = median(rawTimes), grava = median(saveTimes);
    std::printf("order with 200 items; medians: items reopened with the totals recomputed %.1f ms, raw items and totals"
                " statements %.1f ms, ratio %.2f (target <= 1.5); the grid drawn %.1f ms more, the tab %.1f ms in all (target"
                " under 300 ms); one item stored through the dialog's save %.1f ms (target under 60 ms); peak memory %.0f MB\n",
                aba * 1e3, bruto * 1e3, bruto > 0 ? aba / bruto : 0.0, desenho * 1e3, (aba + desenho) * 1e3, grava * 1e3,
                uso.ru_maxrss / 1024.0);
    return 0;
}
