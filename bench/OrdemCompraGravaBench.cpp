// The save of a large purchase order's detail rows through the detail window's own queries
// and write statements: 200 items and 2,000 lot price lines (20 lots of 100), every row
// changed, written in one transaction that is then rolled back (the changes stay pending,
// so each iteration writes the same). Each iteration times the save with the check that no
// other desk changed the rows since they were read, and the same save without it, one after
// the other (each first in turn), so both see the same load. The bench order is the one of
// bench/sql/ordem_compra_detalhe_grande.sql. Prints the medians and
// what the check adds (target <= 10 %).
#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

namespace S = OrdemCompraDetalheSql;

constexpr int kOrdem = 6000001;
PGconn* conn = nullptr;
std::vector<double> checkedTimes, uncheckedTimes;

// The order's items and lot price lines, read for a save and every row changed.
struct Detalhes {
    explicit Detalhes(bool verifica) {
        database.attach(conn);
        itens = std::make_unique<db::Query>(database, S::Q_Item_Ordem_Compra_Gado());
        itens->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(kOrdem);
        abre(*itens, itensUpd, verifica);
        for (itens->first(); !itens->eof(); itens->next()) muda(*itens, "Quantidade");
        for (int lote = 1; lote <= 20; ++lote) {
            auto& q = *linhas.emplace_back(std::make_unique<db::Query>(database, S::Q_LoteAbatePreco()));
            q.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(6000000 + lote);
            q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(kOrdem);
            q.paramByName(QStringLiteral("TIPO_PESO")).setAsString(QStringLiteral("M"));
            q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(1);
            q.paramByName(QStringLiteral("ADIANTAMENTO")).setValue(0);
            abre(q, linhasUpd, verifica);
            for (q.first(); !q.eof(); q.next()) muda(q, "QUANTIDADE_ACERTO");
        }
    }
    ~Detalhes() {
        linhas.clear();
        itens.reset();
        database.detach();
    }
    static void abre(db::Query& q, const db::UpdateSql& comandos, bool verifica) {
        q.setUpdateObject(&comandos);
        q.setCheckRowVersions(verifica);
        q.open();
    }
    static void muda(db::Query& q, const char* campo) {
        db::Field& f = q.fieldByName(QString::fromLatin1(campo));
        q.edit();
        f.setAsDecimal(f.asDecimal() + Decimal::fromInt(1));
        q.post();
    }
    int rows() const {
        int n = itens->recordCount();
        for (const auto& q : linhas) n += q->recordCount();
        return n;
    }
    // One save: all rows in one transaction, rolled back afterwards.
    double grava() {
        QElapsedTimer clock;
        clock.start();
        database.startTransaction();
        itens->applyUpdates();
        for (const auto& q : linhas) q->applyUpdates();
        const double seconds = clock.nsecsElapsed() / 1e9;
        database.rollback();
        return seconds;
    }

    db::Database database;
    const db::UpdateSql itensUpd = S::Upd_Item_Ordem_Compra();
    const db::UpdateSql linhasUpd = S::Upd_LoteAbatePreco();
    std::unique_ptr<db::Query> itens;
    std::vector<std::unique_ptr<db::Query>> linhas;
};

void BM_GravaItensELinhasDePreco(benchmark::State& state) {
    Detalhes comVerificacao(true), semVerificacao(false);
    if (comVerificacao.rows() != 2200) {
        state.SkipWithError("the bench order does not have 200 items and 2,000 lot price lines");
        return;
    }
    bool verificaPrimeiro = true;  // the first save after a rollback pays for it: each goes first in turn
    for (auto _ : state) {
        if (verificaPrimeiro) checkedTimes.push_back(comVerificacao.grava());
        uncheckedTimes.push_back(semVerificacao.grava());
        if (!verificaPrimeiro) checkedTimes.push_back(comVerificacao.grava());
        verificaPrimeiro = !verificaPrimeiro;
        state.SetIterationTime(checkedTimes.back());
    }
}
BENCHMARK(BM_GravaItensELinhasDePreco)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    conn = db::Database::connect({}, {}, {});
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/ordem_compra_detalhe_grande.sql"));
    if (!script.open(QIODevice::ReadOnly) || !bench::runScript(conn, script.readAll())) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    const double checked = median(checkedTimes), unchecked = median(uncheckedTimes);
    if (unchecked > 0) {
        std::printf("save of 200 items and 2,000 lot price lines, medians: with the check against other desks' changes"
                    " %.1f ms, without it %.1f ms; the check adds %.1f %% (target <= 10 %%)\n",
                    checked * 1e3, unchecked * 1e3, (checked / unchecked - 1) * 100);
    }
    return 0;
}
