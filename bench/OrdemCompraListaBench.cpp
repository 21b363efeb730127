// The purchase order list's load with 50,000 orders in the table (2,000 in the period of
// the load), committed and analysed as a plant's tables are (the script replaces them on the
// next run): the raw list query with every value read once, beside the list opened as a
// dataset and drawn on the planner.
// Then the list window itself, opened and shown with its planner drawn, as a buyer opens it.
// Then the search dialog's search on the slaughter date of the same period and every state,
// whose parameters are those of the raw query: the list read again and the planner redrawn.
// Prints the medians, their ratios and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/DataSource.h"
#include "platform/widgets/PlannerSource.h"
#include "platform/widgets/Planner.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraPesquisa.h"
#include "platform/widgets/DateEdit.h"
#include "purchase/U_OrdemCompraSql.h"

#include "ConsultaDaLista.h"
#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

PGconn* conn = nullptr;
std::vector<double> rawTimes, listTimes, windowTimes, searchTimes;

void BM_RawListQuery(benchmark::State& state) {
    const ConsultaDaLista consulta;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PGresult* r = consulta.executa(conn);
        long long bytes = 0;
        for (int row = 0; row < PQntuples(r); ++row)
            for (int column = 0; column < PQnfields(r); ++column) bytes += PQgetlength(r, row, column);
        benchmark::DoNotOptimize(bytes);
        PQclear(r);
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawListQuery)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the window does on a load: reopen the list, whose planner source makes one item per
// order with its state colour; the planner drawn.
void BM_ListOnPlanner(benchmark::State& state) {
    db::Database database;
    database.attach(conn);
    const QHash<QString, QString> valores = parametrosDaLista();
    const QHash<QString, QColor> cores{{"PE", Qt::black}, {"FE", Qt::red}, {"RE", QColor(0, 128, 0)},
                                       {"AP", Qt::blue},  {"AC", QColor(128, 0, 128)}, {"CA", QColor(255, 0, 255)}};
    Planner planner;
    planner.resize(1280, 760);
    db::Query lista(database, OrdemCompraSql::mainTable());
    db::DataSource fonteDados(&lista);
    PlannerSource fonte(&planner, {QStringLiteral("Data Abate"), QStringLiteral("Número Ordem Compra"),
                                   QStringLiteral("CAMPO_RESOURCE"), QStringLiteral("NUMERO_DESCRICAO_OC")});
    fonte.setFieldsToItem([&](int row, PlannerItem& item) {
        item.fontColor = cores.value(lista.valueAt(row, lista.fieldByName(QStringLiteral("Situação")).index()).toString());
    });
    fonte.setDataSource(&fonteDados);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        lista.close();
        planner.setPeriod(QDate::currentDate().addDays(-14), QDate::currentDate().addDays(14));
        for (auto it = valores.begin(); it != valores.end(); ++it) lista.paramByName(it.key()).setAsString(it.value());
        lista.open();
        planner.scrollToColumn(14);
        benchmark::DoNotOptimize(planner.grab());
        listTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    database.detach();
}
BENCHMARK(BM_ListOnPlanner)->Unit(benchmark::kMillisecond)->Iterations(10);

// Opening the list window: its show reads the lines, parameters and approvers, loads the
// list of line 1 around today and fills the planner; once the whole period is read the
// window is drawn.
void BM_ListWindow(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto* janela = new TF_OrdemCompra();
        janela->resize(1280, 800);
        janela->show();
        // The first page is shown at once; the rest of the period is read while idle.
        while (janela->MainTable.canFetchMore()) QApplication::processEvents();
        benchmark::DoNotOptimize(janela->grab());
        windowTimes.push_back(clock.nsecsElapsed() / 1e9);
        state.counters["orders"] = janela->DBPlanner2->itemCount();
        delete janela;
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_ListWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Pesquisa(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    {
        TF_OrdemCompra janela;
        janela.resize(1280, 800);
        janela.show();
        janela.B_Pesquisa_Principal->click();
        TF_OrdemCompraPesquisa& pesquisa = *janela.F_OrdemCompraPesquisa;
        pesquisa.CheckBox7->click();
        pesquisa.RadioGroup1Itens[1]->setChecked(true);
        pesquisa.AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(-14));
        pesquisa.AdrockDateTimeEdit2->setDate(QDate::currentDate().addDays(14));
        for (QCheckBox* c : {pesquisa.CheckBox1, pesquisa.CheckBox2, pesquisa.CheckBox3, pesquisa.CheckBox4, pesquisa.CheckBox5,
                             pesquisa.CheckBox6})
            c->setChecked(true);
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            pesquisa.SpeedButton1->click();
            while (janela.MainTable.canFetchMore()) QApplication::processEvents();
            benchmark::DoNotOptimize(janela.DBPlanner2->grab());
            searchTimes.push_back(clock.nsecsElapsed() / 1e9);
            state.counters["orders"] = janela.MainTable.recordCount();
        }
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_Pesquisa)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    if (!carregaOrdensDaLista(conn)) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const double raw = median(rawTimes);
    if (raw > 0)
        std::printf("50,000 orders, 2,000 in the load, medians: raw list query and read %.1f ms; list on the planner"
                    " %.1f ms, ratio %.2f (target: under 400 ms and <= 1.5); peak memory %.0f MB\n",
                    raw * 1e3, median(listTimes) * 1e3, median(listTimes) / raw, uso.ru_maxrss / 1024.0);
    if (raw > 0 && !windowTimes.empty())
        std::printf("list window opened and shown with its planner: median %.1f ms, ratio to the raw query %.2f"
                    " (target: under 400 ms and <= 1.5)\n",
                    median(windowTimes) * 1e3, median(windowTimes) / raw);
    if (raw > 0 && !searchTimes.empty())
        std::printf("search on the slaughter date of the period, every state: median %.1f ms, ratio to the raw query %.2f"
                    " (target: <= 1.3)\n",
                    median(searchTimes) * 1e3, median(searchTimes) / raw);
    return 0;
}
