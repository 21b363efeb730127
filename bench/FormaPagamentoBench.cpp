// The payment plan of the large bench order (bench/sql/ordem_compra_detalhe_grande.sql) in
// the detail window: one instalment stored (its checks, its write and the plan read again),
// beside the same statements run raw over libpq. Then the cash window over ten years of
// daily authority for three companies, beside its query run raw. Prints the medians and
// their targets.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/widgets/Dialogs.h"
#include "purchase/U_DisponibilidadeCaixaDetalhe.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include "CaixasRespondidas.h"
#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The SQL texts of BM_RawGravaParcela and main write this number out themselves, so a change here
// has to be made there too.
constexpr int kOrdem = 6000001;
// Opened and finished by main. The windows borrow it through attach and give it back with detach,
// and the raw benches run on the same session.
PGconn* conn = nullptr;
// Seconds, one entry per iteration. Main turns the two store medians into milliseconds itself and
// hands the two cash window medians on in seconds.
std::vector<double> gravaTimes, rawGravaTimes, caixaTimes, rawCaixaTimes;

void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }

// Holds the list and detail windows on the shared connection for the length of one bench. The
// global data module is set and attached before the first window is built, and cleared only after
// the last one is gone.
struct Janela {
    Janela() {
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
        lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
    }
    // The detail goes first because it was built on the list and points at the list's MainTable.
    // Both are reset by hand since the members would otherwise be destroyed only after this body,
    // when the connection is already detached.
    ~Janela() {
        detalhe.reset();
        lista.reset();
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
    // Puts the list's cursor on the bench order and opens the detail over that same dataset, so
    // the detail works on the located row. If the order is not listed it returns false and detalhe
    // stays null, so callers must check before using it.
    bool abre() {
        if (!lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem})) return false;
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
        return true;
    }
    TDataModule_Library dataModule;
    std::unique_ptr<TF_OrdemCompra> lista;
    std::unique_ptr<TF_OrdemCompraDetalhe> detalhe;
};

// The second instalment's share (30 days, the order's negotiated term) goes from 25 to 20 and
// back, one store a run.
void BM_GravaParcela(benchmark::State& state) {
    Janela janela;
    if (!janela.abre()) {
        state.SkipWithError("the bench order is not in the list");
        return;
    }
    db::Query& formas = janela.detalhe->Q_Forma_Pagamento;
    int volta = 0;
    for (auto _ : state) {
        // Moving to the row and editing it stay out of both figures: the benchmark's timer is
        // paused, and the separate clock starts just before post().
        state.PauseTiming();
        // The cursor is placed afresh in every run, because the store before it has read the plan
        // again.
        formas.first();
        formas.next();
        formas.edit();
        // The counter rises before the test, so run 1 writes 20, run 2 writes 25 and run 21 writes
        // 20. Alternating gives each store a value different from the one before.
        formas.fieldByName(QStringLiteral("Percentual")).setAsInteger(++volta % 2 ? 20 : 25);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        formas.post();
        gravaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
// An odd count makes the median one measured run, the 11th of 21 in order of time, and not the
// mean of two.
BENCHMARK(BM_GravaParcela)->Unit(benchmark::kMillisecond)->Iterations(21);

// The same statements: the settlement, the shares, the shortest terms, the day's cash, the
// write and the plan read again.
void BM_RawGravaParcela(benchmark::State& state) {
    int volta = 0;
    for (auto _ : state) {
        const std::string percentual = ++volta % 2 ? "20" : "25";
        QElapsedTimer clock;
        clock.start();
        // The list of texts is built after the clock starts, so that small cost is counted as
        // well. Only the UPDATE differs between runs, and the plan is read after it so that the
        // result carries the new share.
        for (const std::string& sql :
             {std::string("SELECT a.encerrado FROM zorve_pec.acerto a JOIN zorve_pec.acerto_lote al ON al.id_acerto = a.id_acerto"
                          " WHERE al.id_lote_abate = 0 AND a.encerrado = 1 AND COALESCE(a.cancelado, 0) = 0 LIMIT 1"),
              std::string("SELECT SUM(porcentagem) FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 6000001"),
              std::string("SELECT (SELECT p.dias_minimo_vencimento FROM zorve_fin.parametros p WHERE p.codigo_empresa = 1),"
                          " (SELECT e.dias_minimo_vencimento FROM zorve_fin.parametros_empenho e JOIN zorve_fin.parametros p"
                          " ON p.id_parametro = e.id_parametro WHERE p.codigo_empresa = 1 AND e.codigo_empenho = 2)"),
              std::string("SELECT COALESCE(MAX(caixa_disponivel), 0) FROM zorve_pec.alcada_compra_diaria WHERE codigo_empresa = 1"
                          " AND data = DATE_TRUNC('day', now())"),
              "UPDATE zorve_pec.forma_pagamento_ordem_compra SET porcentagem = " + percentual +
                  ", valor_parcela = valor_parcela WHERE id_forma_pagamen_ordem_compra = (SELECT min(id_forma_pagamen_ordem_compra)"
                  " FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 6000001)",
              std::string("SELECT f.*, fp.descricao, et.codigo_especie FROM zorve_pec.forma_pagamento_ordem_compra f"
                          " LEFT JOIN zorve_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = f.codigo_forma_pagamento"
                          " LEFT JOIN zorve_fin.especie_titulo et ON et.sequencial_especie_titulo = f.sequencial_especie_titulo"
                          " WHERE f.id_ordem_compra_gado = 6000001 ORDER BY f.data")})
            executa(sql);
        rawGravaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawGravaParcela)->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_JanelaCaixa(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    {
        // Built once outside the loop, so the times cover the search click alone. The inner block
        // destroys the window before the connection is detached.
        TF_DisponibilidadeCaixaDetalhe janela;
        janela.vCodigoEmpresa = 1;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            janela.B_LocalizaClick();
            caixaTimes.push_back(clock.nsecsElapsed() / 1e9);
        }
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_JanelaCaixa)->Unit(benchmark::kMillisecond)->Iterations(21);

// The window's own statement, its parameters bound by libpq.
void BM_RawJanelaCaixa(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    QString sql;
    {
        // The window is needed only for its statement. The text is copied out, then window and
        // module are gone before the timed loop begins.
        TF_DisponibilidadeCaixaDetalhe janela;
        sql = janela.Q_AlcadaCompraDiaria.sql().lines().join(u'\n');
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
    // A parameter named several times becomes the same $n each time, so two values are enough. The
    // casts state the types, as the call below passes none. Note that replace() changes sql
    // itself.
    const std::string texto = sql.replace(QStringLiteral(":codigo_empresa"), QStringLiteral("CAST($1 AS NUMERIC)"))
                                  .replace(QStringLiteral(":data_base"), QStringLiteral("CAST($2 AS TIMESTAMP)"))
                                  .toStdString();
    // ISO text such as 2026-12-18, which the cast turns into midnight of that day. The string must
    // outlive the loop because valores keeps only its pointer.
    const std::string hoje = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const char* valores[] = {"1", hoje.c_str()};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Returns once the whole result has arrived, so the time includes transferring every row,
        // though no value is read.
        PGresult* r = PQexecParams(conn, texto.c_str(), 2, nullptr, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) state.SkipWithError(PQresultErrorMessage(r));
        PQclear(r);
        rawCaixaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawJanelaCaixa)->Unit(benchmark::kMillisecond)->Iterations(21);

// False when the script cannot be opened or when running it reports failure; an unopened file
// never reaches the database.
bool executaArquivo(const char* nome) {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/") + QLatin1String(nome));
    return script.open(QIODevice::ReadOnly) && bench::runScript(conn, script.readAll());
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    // Must come before QApplication, whose constructor loads the platform plugin. A platform
    // already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    if (!executaArquivo("ordem_compra_detalhe_grande.sql")) return 1;
    // The bench order's instalments are complete; ten years of authority for three companies
    // (the bench's rows are told by their authority of 777 and removed at the end).
    executa("UPDATE zorve_pec.forma_pagamento_ordem_compra SET sequencial_especie_titulo = 90001"
            " WHERE id_ordem_compra_gado = 6000001");
    // Company 3 completes the range 1 to 3 used by the next insert; a row already there is left as
    // it is.
    executa("INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, nome_fantasia) VALUES (3, 'BENCH', 'BENCH')"
            " ON CONFLICT DO NOTHING");
    // Every company is paired with every day, about 3,650 days each and so near 11,000 rows. The
    // available cash agrees with the other columns: 100000 - 1000 - 500 = 98500. Days that already
    // have a row keep it, without the 777 mark.
    executa("INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, valor_alcada, caixa_previsto, valor_comprado,"
            " valor_faturado, caixa_disponivel) SELECT e, d, 777, 100000, 1000, 500, 98500"
            " FROM generate_series(1, 3) e, generate_series(date_trunc('day', now()) - interval '5 years',"
            " date_trunc('day', now()) + interval '5 years', interval '1 day') d ON CONFLICT DO NOTHING");
    // Gives the planner fresh statistics after the bulk insert and before anything is timed. This
    // is a second session, so it sees only rows the first has committed.
    PGconn* administrador = bench::adminConnection();
    PQclear(bench::execOrThrow(administrador, "ANALYZE zorve_pec.alcada_compra_diaria"));
    PQfinish(administrador);

    // Installed before any window exists, and declared in main because setBackend receives its
    // address and the benches run until near main's end.
    CaixasRespondidas caixas{true};
    Dialogs::setBackend(&caixas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Finds the rows by the 777 written in the insert above, so both must change together. It has
    // to follow the last bench, which still reads them.
    executa("DELETE FROM zorve_pec.alcada_compra_diaria WHERE valor_alcada = 777");
    const double grava = median(gravaTimes) * 1e3, rawGrava = median(rawGravaTimes) * 1e3;
    // The ratio divides the medians: 30 ms against 20 ms prints 1.50. A raw median of zero prints
    // 0.00 instead of dividing by it.
    std::printf("payment form stored (checks, write, plan read again): median %.1f ms (target under 50 ms), raw %.1f ms, "
                "ratio %.2f (target at most 2)\n",
                grava, rawGrava, rawGrava > 0 ? grava / rawGrava : 0.0);
    bench::printComparison("cash window, ten years of authority for three companies", median(caixaTimes),
                           median(rawCaixaTimes), 1.3);
    PQfinish(conn);
    return 0;
}
