// Leaving the property edit of the purchase order record window with another property of
// the producer, on a pending order of 200 items: the property checked against the producer
// and its blocks, its place copied, the items' official list values rewritten for the new
// state in one statement, the items read again and the distances read. Each round moves the
// order between producer 103's properties 1003 (MS) and 1103 (GO), so every round rewrites.
// The raw side runs the same statements with the same values one after another over plain
// libpq (the items with their row versions, as the window reads them), every value read. The bench order is written by bench/sql/ordem_compra_cabecalho.sql.
//
// Prints the medians, the ratio to the raw side (target: at most 1.5, under 100 ms) and the
// process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/db/RowVersion.h"
#include "platform/db/SqlScanner.h"
#include "platform/widgets/DBControls.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kOrdem = 6000101;
const char* const kPropriedades[] = {"1103", "1003"};
const char* const kUfs[] = {"GO", "MS"};
PGconn* conn = nullptr;
std::vector<double> layerTimes, rawTimes;

// ---- the raw side ----------------------------------------------------------------------

struct Consulta {
    QByteArray sql;
    QStringList nomes;
};

Consulta prepara(const QString& texto) {
    const db::ScannedSql sql = db::scanParameters(texto);
    return {sql.positional.toUtf8(), sql.names};
}

// Runs one statement with the named values and reads every value it returns.
void executa(const Consulta& c, const QHash<QString, QByteArray>& valores) {
    std::vector<QByteArray> textos;
    std::vector<const char*> p;
    for (const QString& nome : c.nomes) textos.push_back(valores.value(nome.toUpper()));
    for (const QByteArray& t : textos) p.push_back(t.isNull() ? nullptr : t.constData());
    PGresult* r = PQexecParams(conn, c.sql.constData(), static_cast<int>(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
        std::fprintf(stderr, "%s", PQresultErrorMessage(r));
    long long bytes = 0;
    for (int row = 0; row < PQntuples(r); ++row)
        for (int col = 0; col < PQnfields(r); ++col)
            bytes += QString::fromUtf8(PQgetvalue(r, row, col), PQgetlength(r, row, col)).size();
    benchmark::DoNotOptimize(bytes);
    PQclear(r);
}

// The items as the window reads them: with each row's version, for their cached updates.
Consulta itensComVersao() {
    Consulta c = prepara(OrdemCompraDetalheSql::Q_Item_Ordem_Compra_Gado().join(u'\n'));
    c.sql = db::RowVersion::of(OrdemCompraDetalheSql::Upd_Item_Ordem_Compra())->versionedSelect(QString::fromUtf8(c.sql)).toUtf8();
    return c;
}

void BM_RawTrocaPropriedade(benchmark::State& state, const QString& verificaSituacao) {
    namespace Sql = OrdemCompraDetalheSql;
    const Consulta consultas[] = {
        prepara(QStringLiteral("SELECT 1 FROM ZORVE_PEC.PROPRIEDADE_RURAL\n"
                               " WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL")),
        prepara(verificaSituacao),
        prepara(Sql::Q_PropriedadeRural().join(u'\n')),
        prepara(Sql::atualizaPautaItens().join(u'\n')),
        itensComVersao(),
        prepara(Sql::distanciasPropriedade().join(u'\n')),
    };
    int volta = 0;
    for (auto _ : state) {
        const QHash<QString, QByteArray> valores{{"ID_ENTIDADE", "103"},
                                                 {"ID_PROPRIEDADE_RURAL", kPropriedades[volta % 2]},
                                                 {"UF", kUfs[volta % 2]},
                                                 {"ID_ORDEM_COMPRA_GADO", QByteArray::number(kOrdem)},
                                                 {"CODIGO_EMPRESA", "1"}};
        ++volta;
        QElapsedTimer clock;
        clock.start();
        for (const Consulta& c : consultas) executa(c, valores);
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}

// ---- the window ------------------------------------------------------------------------

void BM_SaiDaPropriedade(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    {
        auto lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
        if (!lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem})) {
            state.SkipWithError("the bench order is not in the list");
        } else {
            auto detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
            F_OrdemCompraDetalhe = detalhe.get();
            detalhe->MainTable = &lista->MainTable;
            detalhe->Altera();
            detalhe->show();
            db::Field& propriedade = lista->MainTable.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
            int volta = 0;
            for (auto _ : state) {
                // What the edit does when the user enters it, types the other property and leaves.
                detalhe->DBEdit3->onEnter();
                propriedade.setAsString(QString::fromLatin1(kPropriedades[volta++ % 2]));
                QElapsedTimer clock;
                clock.start();
                detalhe->DBEdit3->onExit();
                layerTimes.push_back(clock.nsecsElapsed() / 1e9);
                state.counters["items"] = detalhe->Q_Item_Ordem_Compra_Gado.recordCount();
            }
            detalhe->hide();
            lista->MainTable.cancel();
            F_OrdemCompraDetalhe = nullptr;
        }
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_SaiDaPropriedade)->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/ordem_compra_cabecalho.sql"));
    if (!script.open(QIODevice::ReadOnly) || !bench::runScript(conn, script.readAll())) return 1;
    {
        // The list's own statement for the property's latest block.
        TDataModule_Library dataModule;
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
        const QString verificaSituacao = TF_OrdemCompra().Q_VerificaSituacao.sql().text();
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
        benchmark::RegisterBenchmark("BM_RawTrocaPropriedade", BM_RawTrocaPropriedade, verificaSituacao)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(21);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The bench's order leaves with it: it would show in the demo's planner.
    bench::runScript(conn, "DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 6000101;"
                           "DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 6000101 AND usuario = 'BENCH'");
    PQfinish(conn);
    bench::printComparison("leaving the property edit with another property, order of 200 items", median(layerTimes),
                           median(rawTimes), 1.5);
    std::printf("median %.1f ms (target: under 100 ms); peak memory %.0f MB\n", median(layerTimes) * 1e3,
                bench::peakRssKb() / 1024.0);
    return 0;
}
