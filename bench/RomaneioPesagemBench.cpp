// The standard weighing packing list of a lot of 2,000 carcass weighings (bench/sql/
// romaneio_pesagem_2000.sql) composed on the dot-matrix page and written as text, beside
// its statements run raw through libpq in the same run: the header and lines once, then the
// species and for each species its totals, classes, typifications and qualities, and the
// summary's totals.
//
// Prints the medians, their ratio and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "purchase/C_RomaneioPesagem.h"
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

// Both sides work on this lot. The first and last head numbers in BM_ConsultasCruas belong with it
// and have to change together with it.
constexpr qint64 kLote = 6100101;
// Opened in main, attached to the data module for the composed list and used directly by the raw
// statements. Both benchmarks have to be done with it before main finishes it.
PGconn* conn = nullptr;
std::vector<double> romaneioTimes;
std::vector<double> rawTimes;

void BM_RomaneioPadrao(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    QTemporaryDir pasta;
    {
        db::Database& base = dataModule.Database1;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            // The queries are built anew in each iteration and after the clock starts, so setting
            // them up counts in the measured time.
            db::Query cabecalho(base, Sql::Q_PesagemCarcaca()), principal(base, Sql::Q_Principal()),
                especies(base, Sql::Q_TotalEspecie()), totais(base, Sql::Q_Totalizacao()), classes(base, Sql::Q_CalcTotalClassif()),
                tipos(base, Sql::Q_TotalTipificacao()), qualidades(base, Sql::Q_TotalQualidade()), layoutD(base, Sql::Q_TotalLayout_D());
            // These two get the lot here because they are opened here, before the romaneio exists;
            // openTogether needs their parameters already set.
            for (db::Query* q : {&cabecalho, &principal}) q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(kLote);
            db::Query::openTogether({&principal, &cabecalho});
            report::DotMatrixPrinter impressora;
            // The queries are handed over by position, so their order in the braces matters. The
            // first two are already open and the other six are passed on unopened.
            C_RomaneioPesagem romaneio(impressora, {cabecalho, principal, especies, totais, classes, tipos, qualidades, layoutD});
            romaneio.id_lote_abate = kLote;
            romaneio.data_abate = QDate::currentDate();
            impressora.open();
            romaneio.ImprimeRomaneioPesagemLayout();
            impressora.close();
            // Writing the text is part of the measured work, so the clock is read after it. The
            // file keeps one name in the temporary folder from one iteration to the next.
            impressora.writeText(pasta.filePath(QStringLiteral("romaneio.txt")));
            romaneioTimes.push_back(clock.nsecsElapsed() / 1e9);
            state.counters["pages"] = static_cast<double>(impressora.pages().size());
        }
    }
    // By now the queries of the last iteration are gone, as they live inside the loop body, so
    // nothing built there still holds the module's database when the connection is taken away.
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_RomaneioPadrao)->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_ConsultasCruas(benchmark::State& state) {
    // Parameter values by name, shared by the statements below. The head numbers span 6102000 -
    // 6100001 + 1 = 2,000 weighings. The species is the one entry that changes during an
    // iteration.
    QMap<QString, QByteArray> v{{QStringLiteral("ID_LOTE_ABATE"), QByteArray::number(kLote)},
                                {QStringLiteral("LOTE_ABATE"), QByteArray::number(kLote)},
                                {QStringLiteral("PRIMEIRA_CABECA"), "6100001"},
                                {QStringLiteral("ULTIMA_CABECA"), "6102000"},
                                {QStringLiteral("ID_ESPECIE_GADO"), "0"}};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PQclear(bench::executa(conn, bench::numera(Sql::Q_Principal(), v)));
        PQclear(bench::executa(conn, bench::numera(Sql::Q_PesagemCarcaca(), v)));
        PGresult* especies = bench::executa(conn, bench::numera(Sql::Q_TotalEspecie(), v));
        // Four statements run for each species row. With two species an iteration sends 3 + 2 * 4
        // + 1 = 12 statements, so the raw time grows with the species found in the lot.
        for (int i = 0; i < PQntuples(especies); ++i) {
            // Assigning the char pointer copies the bytes into the map, so the value stays valid
            // after especies is cleared. The species key is read from the first column.
            v[QStringLiteral("ID_ESPECIE_GADO")] = PQgetvalue(especies, i, 0);
            for (const QStringList& sql : {Sql::Q_Totalizacao(), Sql::Q_CalcTotalClassif(), Sql::Q_TotalTipificacao(),
                                           Sql::Q_TotalQualidade()})
                PQclear(bench::executa(conn, bench::numera(sql, v)));
        }
        PQclear(especies);
        // Back to 0 for the summary's totals, which are not tied to one species of the loop. It
        // also lets the next iteration start from the same values as the first.
        v[QStringLiteral("ID_ESPECIE_GADO")] = "0";
        PQclear(bench::executa(conn, bench::numera(Sql::Q_Totalizacao(), v)));
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_ConsultasCruas)->Unit(benchmark::kMillisecond)->Iterations(21);

// Returns false when the file cannot be opened, without sending anything to the server.
// ZORVE_SOURCE_DIR has to be a string literal, because it is joined to the path at compile time.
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
    // Without the lot's rows there is nothing to measure, so the process ends with 1 before a
    // benchmark starts.
    if (!executaArquivo("romaneio_pesagem_2000.sql")) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The samples are already in the two vectors, so the connection can be closed before the
    // medians are printed.
    PQfinish(conn);
    bench::printComparison("standard packing list of 2,000 weighings composed and written as text", median(romaneioTimes),
                           median(rawTimes), 2.0);
    std::printf("target: under 100 ms; peak memory %.0f MB\n", bench::peakRssKb() / 1024.0);
    return 0;
}
