// The settlement statement of an order with 2,000 lot price lines (bench/sql/acerto_2000.sql):
// layout A (order 6,200,001 of company 1) and layout B (order 6,200,002 of company 2) prepared
// as the statement window prepares them (parameters, the statement's data, due dates) and
// then laid out and written to PDF; beside the same statements run raw through libpq in the
// same run.
//
// Prints the medians, the queries' ratio to raw and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "purchase/U_OrdemCompraDetalheRelAdiantamento.h"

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

#include <memory>
#include <vector>

namespace {

// Both orders are whole numbers that a double holds exactly, so the == test in cruas and the cast
// to qint64 there lose nothing: 6200001 is sent as the text 6200001.
constexpr double kOrdemA = 6200001;
constexpr double kOrdemB = 6200002;
// Opened in main, lent to the data module of whichever Janela is alive and used directly by cruas;
// main closes it after the benchmarks have run.
PGconn* conn = nullptr;

// Seconds, one sample per iteration. The benchmark functions append and main takes the medians, so
// repetitions asked for on the command line join the same vectors.
struct Medidas {
    std::vector<double> consultas, pdf, cruas;
};
Medidas medidasA, medidasB;

// The statement window over an order (never shown: only its queries and reports are used).
struct Janela {
    // The global data module and its connection are in place before the window is built, so its
    // constructor already finds them. As the global is a single pointer, two Janela objects must
    // not be alive at once.
    explicit Janela(double ordem) {
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
        relatorio = std::make_unique<TF_OrdemCompraDetalheRelAdiantamento>();
        relatorio->vORDEM_COMPRA = ordem;
        relatorio->vALIQUOTA_FUNRURAL = Decimal::parse("2.3");
    }
    // The window is destroyed by hand because members outlive the destructor's body: left to
    // itself it would go after the connection was detached and the global cleared.
    ~Janela() {
        relatorio.reset();
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
    void prepara() {
        relatorio->PreparaRelatorio(0, 0, 0, 0, Decimal(), relatorio->vORDEM_COMPRA);
    }
    TDataModule_Library dataModule;
    std::unique_ptr<TF_OrdemCompraDetalheRelAdiantamento> relatorio;
};

// Each iteration prepares the same window again, so the first sample alone includes whatever a
// first preparation costs; the median keeps it from weighing on the figure.
void consultas(benchmark::State& state, double ordem, Medidas& m) {
    Janela janela(ordem);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        janela.prepara();
        m.consultas.push_back(clock.nsecsElapsed() / 1e9);
    }
}

// The sample covers the preparation as well as the layout and the writing, so it is the whole wait
// for a statement and not an addition to the query time. Iterations overwrite one file, in a
// directory removed when the function returns.
void pdf(benchmark::State& state, double ordem, Medidas& m) {
    Janela janela(ordem);
    QTemporaryDir pasta;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        janela.prepara();
        report::writePdf(janela.relatorio->RelatorioDoLayout().prepare(), pasta.filePath(QStringLiteral("acerto.pdf")));
        m.pdf.push_back(clock.nsecsElapsed() / 1e9);
    }
}

// The same statements the preparation opens, raw.
void cruas(benchmark::State& state, double ordem, Medidas& m) {
    // The window is built just for the SQL texts it holds; prepara is not called here, so none of
    // its statements run in the raw figure.
    Janela janela(ordem);
    const bool a = ordem == kOrdemA;
    std::vector<QStringList> textos{janela.relatorio->Q_Parametros.sql().lines(),
                                    janela.relatorio->Q_Parametro_Compra.sql().lines(),
                                    a ? janela.relatorio->Q_RelatorioA.sql().lines() : janela.relatorio->Q_RelatorioB.sql().lines()};
    // Layout A has the payment statement as a fourth query; layout B is measured with three.
    if (a) textos.push_back(janela.relatorio->Q_AcertoFormaPagamento.sql().lines());
    // Keys are in upper case because numera looks names up that way. One map serves every
    // statement: a name that a text lacks gets no number and is not sent. The values repeat those
    // of Janela and prepara, such as the rate 2.3.
    const QMap<QString, QByteArray> v{{QStringLiteral("ID_ORDEM_COMPRA_GADO"), QByteArray::number(qint64(ordem))},
                                      {QStringLiteral("FILTRA_LOTE_ABATE"), "0"},
                                      {QStringLiteral("INFORMA_ADTO"), "0"},
                                      {QStringLiteral("ADIANTAMENTO"), "0"},
                                      {QStringLiteral("ALIQUOTA_FUNRURAL"), "2.3"},
                                      {QStringLiteral("GRAXARIA"), "0"},
                                      {QStringLiteral("IMPRIME_RECIBO_UNICO"), "0"}};
    std::vector<bench::ConsultaCrua> cruas;
    // Numbering is done before the loop, so the raw samples hold no text parsing.
    for (const QStringList& t : textos) cruas.push_back(bench::numera(t, v));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // executa also converts the values before the result is cleared, so the sample includes
        // reading the rows as a client would. A failing statement throws out of the benchmark.
        for (const bench::ConsultaCrua& c : cruas) PQclear(bench::executa(conn, c));
        m.cruas.push_back(clock.nsecsElapsed() / 1e9);
    }
}

void BM_AcertoAConsultas(benchmark::State& s) { consultas(s, kOrdemA, medidasA); }
void BM_AcertoAPdf(benchmark::State& s) { pdf(s, kOrdemA, medidasA); }
void BM_AcertoAConsultasCruas(benchmark::State& s) { cruas(s, kOrdemA, medidasA); }
void BM_AcertoBConsultas(benchmark::State& s) { consultas(s, kOrdemB, medidasB); }
void BM_AcertoBPdf(benchmark::State& s) { pdf(s, kOrdemB, medidasB); }
void BM_AcertoBConsultasCruas(benchmark::State& s) { cruas(s, kOrdemB, medidasB); }
// A fixed, odd count makes the median an actual sample, the eleventh of 21 in order.
BENCHMARK(BM_AcertoAConsultas)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(BM_AcertoAPdf)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(BM_AcertoAConsultasCruas)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(BM_AcertoBConsultas)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(BM_AcertoBPdf)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(BM_AcertoBConsultasCruas)->Unit(benchmark::kMillisecond)->Iterations(21);

// The path starts at the source directory fixed at build time, so the bench can be started from
// any directory. False when the file can't be opened or the script fails.
bool executaArquivo(const char* nome) {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/") + QLatin1String(nome));
    return script.open(QIODevice::ReadOnly) && bench::runScript(conn, script.readAll());
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    // Set before QApplication, which reads it on construction: the bench then runs without a
    // display, while a platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    if (!executaArquivo("acerto_2000.sql")) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    // The pairs hold pointers, so the sample vectors are not copied. The targets are printed for
    // comparison and do not change the exit status.
    for (const auto& [layout, m] : {std::pair{"A", &medidasA}, std::pair{"B", &medidasB}}) {
        bench::printComparison(std::string("settlement statement layout ") + layout + " queries of 2,000 lines",
                               median(m->consultas), median(m->cruas), 1.5);
        std::printf("settlement statement layout %s of 2,000 lines prepared and written to PDF: median %.1f ms "
                    "(target: under 500 ms)\n",
                    layout, median(m->pdf) * 1000);
    }
    std::printf("peak memory %.0f MB\n", bench::peakRssKb() / 1024.0);
    return 0;
}
