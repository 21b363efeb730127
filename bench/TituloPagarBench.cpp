// The payable title list with 500,000 titles of three companies over six years, 15,000 open
// and not yet due (bench/sql/titulos_pagar_500k.sql, committed and analysed first):
//  - the list on its default search ("Abertos", every company) with the grid's first page
//    drawn, beside the same query and parameters through libpq, to the same first page (in
//    turns, the raw query ran a fifth slower than in a block of its own: they are kept apart);
//  - the one-key open "Gera Título" makes, beside the same statement through libpq, on a list
//    never shown and on one that has been shown, the three taking turns;
//  - the record window shown on a title.
// Prints the medians, their ratios and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Decimal.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/db/SqlScanner.h"
#include "platform/widgets/DBGrid.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <vector>

namespace {

PGconn* conn = nullptr;
TF_Titulo_Pagar* lista = nullptr;
// The list as "Gera Título" has it: created, never shown.
TF_Titulo_Pagar* gera = nullptr;
std::vector<double> rawListTimes, listTimes, rawKeyTimes, keyTimes, shownKeyTimes, windowTimes;
constexpr int kChave = 20012345;

// The list query as it was last opened, with $n markers and its parameter values as text.
struct Consulta {
    QByteArray sql;
    std::vector<QByteArray> textos;
    std::vector<const char*> ponteiros;
};

Consulta consultaAtual(db::Query& q) {
    const db::ScannedSql scanned = db::scanParameters(q.sql().text());
    Consulta c;
    c.sql = scanned.positional.toUtf8();
    for (const QString& nome : scanned.names) {
        const QVariant v = q.paramByName(nome).value();
        if (v.isNull()) c.textos.emplace_back();
        else if (v.metaType() == QMetaType::fromType<QDateTime>()) c.textos.push_back(v.toDateTime().toString(Qt::ISODate).toUtf8());
        else if (v.metaType() == QMetaType::fromType<double>()) c.textos.push_back(QByteArray::number(v.toDouble(), 'f', 0));
        else c.textos.push_back(v.toString().toUtf8());
    }
    for (const QByteArray& t : c.textos) c.ponteiros.push_back(t.isNull() ? nullptr : t.constData());
    return c;
}

void BM_DefaultSearchRaw(benchmark::State& state) {
    lista->VoltaPesquisaPadrao();
    const Consulta c = consultaAtual(lista->Q_TituloPagar);
    // The same statement with its values spliced as literals for a cursor of the raw side.
    QString sql = QString::fromUtf8(c.sql);
    for (int i = static_cast<int>(c.textos.size()); i >= 1; --i)
        sql.replace(QStringLiteral("$%1").arg(i), c.textos[i - 1].isNull() ? QStringLiteral("NULL")
                                                                          : u'\'' + QString::fromUtf8(c.textos[i - 1]) + u'\'');
    for (auto _ : state) {
        int linhas = 0;
        rawListTimes.push_back(bench::firstRowsSeconds(conn, sql.toStdString(), db::Dataset::kPageRows, &linhas));
        state.counters["rows"] = linhas;
    }
}
BENCHMARK(BM_DefaultSearchRaw)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_DefaultSearchList(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        lista->VoltaPesquisaPadrao();
        benchmark::DoNotOptimize(lista->DBGrid1->grab());
        listTimes.push_back(relogio.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_DefaultSearchList)->Unit(benchmark::kMillisecond)->Iterations(10);

// As "Gera Título" and "Modifica Título" open it.
void abreChave(TF_Titulo_Pagar* janela) { janela->AbreParaAdiantamento(kChave); }

double abreEmSegundos(TF_Titulo_Pagar* janela) {
    QElapsedTimer relogio;
    relogio.start();
    abreChave(janela);
    benchmark::DoNotOptimize(janela->Q_TituloPagar.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).value());
    return relogio.nsecsElapsed() / 1e9;
}

// The same statement through libpq, the open on a list never shown and the open on the list
// that has been shown (whose searches read in pages), in turns.
void BM_OneKey(benchmark::State& state) {
    abreChave(gera);
    const Consulta c = consultaAtual(gera->Q_TituloPagar);
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        PGresult* r = PQexecParams(conn, c.sql.constData(), static_cast<int>(c.ponteiros.size()), nullptr,
                                   c.ponteiros.data(), nullptr, nullptr, 0);
        benchmark::DoNotOptimize(bench::convertPlainly(r));
        PQclear(r);
        rawKeyTimes.push_back(relogio.nsecsElapsed() / 1e9);

        keyTimes.push_back(abreEmSegundos(gera));
        shownKeyTimes.push_back(abreEmSegundos(lista));
    }
}
BENCHMARK(BM_OneKey)->Unit(benchmark::kMillisecond)->Iterations(30);

// The record window shown on the title in edit, drawn, and left without a change.
void BM_RecordWindow(benchmark::State& state) {
    abreChave(lista);
    lista->hide();
    TF_Titulo_Pagar_Detalhe& janela = *lista->Detalhe;
    janela.MainTable = &lista->Q_TituloPagar;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        lista->Q_TituloPagar.edit();
        janela.show();
        benchmark::DoNotOptimize(janela.grab());
        windowTimes.push_back(relogio.nsecsElapsed() / 1e9);
        janela.hide();
        lista->Q_TituloPagar.cancel();
    }
}
BENCHMARK(BM_RecordWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

bool carregaTitulos() {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/titulos_pagar_500k.sql"));
    PGconn* admin = bench::adminConnection();
    const bool ok = script.open(QIODevice::ReadOnly) && bench::runScript(admin, script.readAll()) &&
                    bench::runScript(admin, "ANALYZE zorve_fin.titulo_pagar, zorve_fin.titulo_pagar_aprovacao,"
                                            " zorve_fin.titulo_pagar_modalidade, zorve.usuario_empresa");
    PQfinish(admin);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!carregaTitulos()) return 1;
    conn = db::Database::connect({}, {}, {});
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    lista = new TF_Titulo_Pagar();
    lista->resize(1280, 800);
    lista->show();
    gera = new TF_Titulo_Pagar();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    delete gera;
    delete lista;
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
    PQfinish(conn);
    const double raw = median(rawListTimes), rawChave = median(rawKeyTimes);
    std::printf("500,000 titles, 15,000 open and not yet due, medians: default search raw to the first page %.1f ms;"
                " list with the grid's first page drawn %.1f ms, ratio %.2f (target <= 1.3)\n",
                raw * 1e3, median(listTimes) * 1e3, raw > 0 ? median(listTimes) / raw : 0);
    std::printf("one-key open: raw %.1f ms, list %.1f ms, ratio %.2f; on the shown list %.1f ms, ratio %.2f"
                " (target <= 1.3 and under 50 ms)\n",
                rawChave * 1e3, median(keyTimes) * 1e3, rawChave > 0 ? median(keyTimes) / rawChave : 0,
                median(shownKeyTimes) * 1e3, rawChave > 0 ? median(shownKeyTimes) / rawChave : 0);
    std::printf("record window shown on a title: median %.1f ms (target under 300 ms); peak memory %.0f MB (target under 300 MB)\n",
                median(windowTimes) * 1e3, bench::peakRssKb() / 1024.0);
    return 0;
}
