// The purchase parameters detail window opened on demo company 1's row, whose every code is
// set: from "&Altera" (the window created over the list's row, the row put in edit) to the
// window shown with every opening step done (configuration reads, edit lock, rules). The
// window is released outside the timing. The median of the runs against the 300 ms target
// and the peak memory are printed.
#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal5.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/widgets/Dialogs.h"

#include "CaixasRespondidas.h"
#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

PGconn* conn = nullptr;
std::vector<double> abreTimes;

void BM_AbreDetalhe(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    {
        TF_ParametrosCompraGado lista;
        lista.show();
        if (!lista.MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), {1})) {
            state.SkipWithError("demo company 1 has no parameters row");
        } else {
            for (auto _ : state) {
                QElapsedTimer clock;
                clock.start();
                auto detalhe = std::make_unique<TF_ParametrosCompraGadoDetalhe>(&lista.DS_MainTable, &lista);
                F_ParametrosCompraGadoDetalhe = detalhe.get();
                detalhe->MainTable = &lista.MainTable;
                lista.MainTable.edit();
                detalhe->show();
                QApplication::processEvents();
                abreTimes.push_back(clock.nsecsElapsed() / 1e9);
                state.PauseTiming();
                detalhe->hide();
                lista.MainTable.cancel();
                F_ParametrosCompraGadoDetalhe = nullptr;
                detalhe.reset();
                state.ResumeTiming();
            }
        }
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_AbreDetalhe)->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    PQclear(bench::execOrThrow(conn, "SET ROLE zorve_user"));
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    CaixasRespondidas caixas{true};
    Dialogs::setBackend(&caixas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("parameters detail window opened on a row with every code set: median %.1f ms (target 300 ms)\n",
                median(abreTimes) * 1000);
    std::printf("peak memory: %ld KiB\n", bench::peakRssKb());
    delete F_PesquisaGlobal5;
    PQfinish(conn);
    return 0;
}
