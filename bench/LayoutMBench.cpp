// The slaughter romaneio in layout M of a lot of 2,000 carcass weighings (bench/sql/
// romaneio_pesagem_2000.sql): its queries opened as the romaneio button opens them (the
// weighings, the lot's class totals, value per species and condemned carcasses, the species
// totals, and per species its classes, typifications and qualities), then the report laid out
// and written to PDF; beside the same statements run raw through libpq in the same run.
//
// Prints the medians, the queries' ratio to raw and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include "ConsultaCrua.h"
#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <vector>

namespace {

namespace Sql = OrdemCompraDetalheSql;

constexpr qint64 kLote = 6100101;
// Opened once in main() and closed there after the benchmarks. Janela only lends it to its data
// module, and BM_ConsultasCruas sends its statements on the same session.
PGconn* conn = nullptr;
std::vector<double> consultaTimes;
std::vector<double> pdfTimes;
std::vector<double> rawTimes;

// Closes before binding, so every call runs the statement afresh with the new values and no
// iteration reads a result left open by the one before.
void reabre(db::Query& q, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    q.close();
    for (const auto& [nome, valor] : parametros) q.paramByName(QString::fromUtf8(nome)).setValue(valor);
    q.open();
}

// The queries of the printout, as the button and the species headers open them.
void abreConsultas(TF_OrdemCompraDetalhe& d) {
    // This one has to be opened first: its current row supplies the head range that Q_TotalGeral
    // takes as parameters below.
    reabre(d.Q_LayoutM, {{"ID_LOTE_ABATE", kLote}});
    for (db::Query* q : {&d.Q_TotalGeral_Classi, &d.Q_Animais_Detalhe, &d.Q_Condenados}) reabre(*q, {{"id_lote_abate", kLote}});
    const QVariant primeira = d.Q_LayoutM.fieldByName(QStringLiteral("PRIMEIRA_CABECA")).value();
    const QVariant ultima = d.Q_LayoutM.fieldByName(QStringLiteral("ULTIMA_CABECA")).value();
    reabre(d.Q_TotalGeral, {{"lote_abate", kLote}, {"primeira_cabeca", primeira}, {"ultima_cabeca", ultima}});
}

// Needs abreConsultas() to have run, since it reads the head range from Q_LayoutM and walks the
// rows of Q_TotalGeral. Each species row costs three opens: with two species an iteration runs 5 +
// 2 * 3 = 11 queries. With no species rows it opens nothing.
void especies(TF_OrdemCompraDetalhe& d) {
    const QVariant primeira = d.Q_LayoutM.fieldByName(QStringLiteral("PRIMEIRA_CABECA")).value();
    const QVariant ultima = d.Q_LayoutM.fieldByName(QStringLiteral("ULTIMA_CABECA")).value();
    for (d.Q_TotalGeral.first(); !d.Q_TotalGeral.eof(); d.Q_TotalGeral.next()) {
        const QVariant especie = d.Q_TotalGeral.fieldByName(QStringLiteral("id_especie_gado")).value();
        reabre(d.Q_Classificacao, {{"id_lote_abate", kLote}, {"id_especie_gado", especie}});
        for (db::Query* q : {&d.Q_Tipificacao, &d.Q_Qualidade})
            reabre(*q, {{"id_lote_abate", kLote}, {"id_especie_gado", especie}, {"primeira_cabeca", primeira}, {"ultima_cabeca", ultima}});
    }
}

// The order detail window that owns the layout's queries and report, over the list window
// (neither is shown: only the queries and the report are used).
struct Janela {
    // The global module and the connection are in place before either window is built. The detail
    // window is given a raw pointer to the list, so the list has to outlive it.
    Janela() {
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
        lista = std::make_unique<TF_OrdemCompra>();
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
    }
    // A destructor's body runs before the members are destroyed, so the windows are reset by hand
    // here. Otherwise they would still be alive when the connection is detached and the global is
    // cleared. The connection itself stays open for the next benchmark.
    ~Janela() {
        detalhe.reset();
        lista.reset();
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
    TDataModule_Library dataModule;
    std::unique_ptr<TF_OrdemCompra> lista;
    std::unique_ptr<TF_OrdemCompraDetalhe> detalhe;
};

void BM_LayoutMConsultas(benchmark::State& state) {
    Janela janela;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        abreConsultas(*janela.detalhe);
        especies(*janela.detalhe);
        consultaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
// The fixed count gives exactly 21 samples, with no calibration runs mixed into the vector.
// median() then takes index 21 / 2 = 10 of the sorted times, which has ten samples on either side.
BENCHMARK(BM_LayoutMConsultas)->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_LayoutMPdf(benchmark::State& state) {
    Janela janela;
    QTemporaryDir pasta;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        abreConsultas(*janela.detalhe);
        // A new report for each iteration, so no layout carries over from the last one. The sample
        // covers the opening of the queries, the building and preparing of the report and the
        // writing of the file, which goes to the same path each time.
        report::Report ppLayout_M;
        janela.detalhe->MontaLayoutM(ppLayout_M);
        report::writePdf(ppLayout_M.prepare(), pasta.filePath(QStringLiteral("layout_m.pdf")));
        pdfTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_LayoutMPdf)->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_ConsultasCruas(benchmark::State& state) {
    // Parameter values as text, keyed by upper-case name. The lot appears under two names because
    // the statements do not agree on one. The species \"0\" only fills the slot until the loop
    // below sets a real one.
    QMap<QString, QByteArray> v{{QStringLiteral("ID_LOTE_ABATE"), QByteArray::number(kLote)},
                                {QStringLiteral("LOTE_ABATE"), QByteArray::number(kLote)},
                                {QStringLiteral("ID_ESPECIE_GADO"), "0"}};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PGresult* pesagens = bench::executa(conn, bench::numera(Sql::Q_LayoutM(), v));
        const int primeira = PQfnumber(pesagens, "primeira_cabeca"), ultima = PQfnumber(pesagens, "ultima_cabeca");
        // PQgetvalue points into the result, so both values are copied into the map before PQclear
        // frees it. Row 0 is read without a count check: the lot must have at least one weighing.
        v[QStringLiteral("PRIMEIRA_CABECA")] = PQgetvalue(pesagens, 0, primeira);
        v[QStringLiteral("ULTIMA_CABECA")] = PQgetvalue(pesagens, 0, ultima);
        PQclear(pesagens);
        for (const QStringList& sql : {Sql::Q_TotalGeral_Classi(), Sql::Q_Animais_Detalhe(), Sql::Q_Condenados()})
            PQclear(bench::executa(conn, bench::numera(sql, v)));
        PGresult* totais = bench::executa(conn, bench::numera(Sql::Q_TotalGeral(), v));
        const int especie = PQfnumber(totais, "id_especie_gado");
        for (int i = 0; i < PQntuples(totais); ++i) {
            // Replaces the species of the previous row, so the three statements below run for this
            // one. The totals result stays allocated until the loop ends because its rows are
            // still being read.
            v[QStringLiteral("ID_ESPECIE_GADO")] = PQgetvalue(totais, i, especie);
            for (const QStringList& sql : {Sql::Q_Classificacao(), Sql::Q_Tipificacao(), Sql::Q_Qualidade()})
                PQclear(bench::executa(conn, bench::numera(sql, v)));
        }
        PQclear(totais);
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_ConsultasCruas)->Unit(benchmark::kMillisecond)->Iterations(21);

bool executaArquivo(const char* nome) {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/") + QLatin1String(nome));
    return script.open(QIODevice::ReadOnly) && bench::runScript(conn, script.readAll());
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    // QApplication picks its platform plugin when it is constructed, so the default has to be set
    // before it. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    if (!executaArquivo("romaneio_pesagem_2000.sql")) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    bench::printComparison("layout M queries of 2,000 weighings", median(consultaTimes), median(rawTimes), 1.5);
    // The samples are in seconds and the memory in kilobytes: 0.35 prints as 350.0 ms and 204800
    // as 200 MB. A benchmark left out by a command-line filter has no samples and prints a median
    // of 0.
    std::printf("layout M of 2,000 weighings prepared and written to PDF: median %.1f ms (target: under 500 ms); "
                "peak memory %.0f MB\n",
                median(pdfTimes) * 1000, bench::peakRssKb() / 1024.0);
    return 0;
}
