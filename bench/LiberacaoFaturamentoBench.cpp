// The release for invoicing of a lot with 2,000 lot price lines (bench/sql/
// liberacao_faturamento.sql), every check run (pens, closing, negotiated discounts, the
// lines, species and typification, commission, quota and price release with company 1
// checking lot prices against the day's quota), beside the checks' statements and the
// release run raw through libpq; and the insertion dialog's "&Confirma" copying 1,000 discount
// tables beside 1,000 raw inserts in one transaction. The release is undone, and the copies
// removed, outside the timing.
//
// Prints the medians, the ratios and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "framework/C_NumEdit.h"
#include "platform/db/Database.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"

#include "CaixasRespondidas.h"
#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The raw statements use this number both as the order's id and as the lot's id, so the loaded
// data has to give the two the same value.
constexpr int kOrdem = 6100001;
// The order that receives the discount tables. main() deletes and recreates it with the number
// written out in its SQL, so both places must change together. Its tables get ids 6100000 + g for
// g from 1 to 1000, that is 6100001 to 6101000, the same range the delete before it clears, which
// lets the bench run again on the same database. Their class is 90001 + g % 6: g = 6 gives 90001
// and g = 1000 gives 90005.
constexpr int kOrdemTabelas = 6100002;
PGconn* conn = nullptr;
// Seconds per iteration, one vector for each benchmark. They are kept apart from the library's own
// timing, and main() compares the medians in pairs, window against raw.
std::vector<double> liberaTimes, liberaRawTimes, confirmaTimes, confirmaRawTimes;

// For statements whose rows nobody reads: the result is freed at once.
void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }

void BM_Libera(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    // Takes the place of the dialogs' backend while the window is driven by clicks. The backend is
    // held by address, so this object has to live until setBackend(nullptr) below.
    CaixasRespondidas caixas(false);
    Dialogs::setBackend(&caixas);
    {
        // The inner block exists for its closing brace: both windows are destroyed there, while
        // the dialogs' backend and the connection are still in place.
        auto lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
        // Moves the list to the bench order. The detail window works on this same table through a
        // pointer, so the row found here is the one it opens.
        if (!lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem})) {
            state.SkipWithError("the bench order is not in the list");
            return;
        }
        auto detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        // The table belongs to the list. The detail window is declared after the list and so is
        // destroyed first, which keeps this pointer valid for its whole life. It has to be set
        // before Altera(), which works on that table.
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        // Shown beside the timing in the benchmark's report, so a run over the wrong number of
        // lines can be told from one over the expected 2,000.
        state.counters["price_lines"] = detalhe->Q_LoteAbatePreco.recordCount();
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            // click() returns once the directly connected slots have run, so the clock covers the
            // checks and the release together.
            detalhe->b_LiberaFaturamento->click();
            liberaTimes.push_back(clock.nsecsElapsed() / 1e9);
            state.PauseTiming();
            // Read before the second click, because that click changes the state again. A false
            // flag at this point counts as a lot that was released.
            const bool liberou = !detalhe->liberado_faturamento;
            // The same button undoes the release, so the next iteration starts from an unreleased
            // lot. The sample was already taken above and the library's timer is paused, so
            // neither counts it.
            detalhe->b_LiberaFaturamento->click();
            state.ResumeTiming();
            if (!liberou) {
                // SkipWithError only marks the run as failed and does not leave the loop, hence
                // the break. The check comes after ResumeTiming, so the pause is closed on this
                // path too.
                state.SkipWithError("the lot was not released");
                break;
            }
        }
        detalhe->hide();
        // Drops an edit still open on the order's row before the windows go, so the bench posts
        // nothing to it.
        if (lista->MainTable.isEditing()) lista->MainTable.cancel();
    }
    // The backend is cleared before caixas goes out of scope. Detaching leaves the session open,
    // and the benchmarks that follow go on using it.
    Dialogs::setBackend(nullptr);
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_Libera)->Unit(benchmark::kMillisecond)->Iterations(21);

// The checks' statements and the release, as plain as libpq runs them.
void BM_LiberaRaw(benchmark::State& state) {
    const std::string ordem = std::to_string(kOrdem);
    // Built once, outside the loop, so joining the strings is not timed. The rows returned are not
    // examined: only the cost of the statements matters here. The fourth one counts four kinds of
    // bad line in a single scan. It rounds the price and truncates the weight first, so a price of
    // 0.004 becomes 0.00 and a weight of 0.9 becomes 0, and both are counted, as a NULL in either
    // column is.
    const std::string checks[] = {
        "SELECT lac.numero_curral FROM zorve_pec.lote_abate_curral lac JOIN zorve_pec.item_recebimento_gado irg "
        "ON irg.id_item_recebimento_gado = lac.id_item_recebimento_gado JOIN zorve_pec.recebimento_gado rg "
        "ON rg.id_recebimento_gado = irg.id_recebimento_gado JOIN zorve_pec.ordem_compra_gado oc "
        "ON oc.id_ordem_compra_gado = rg.id_ordem_compra_gado WHERE oc.id_ordem_compra_gado = " + ordem +
            " AND oc.codigo_empresa = 1 AND lac.id_lote_abate IS NULL",
        "SELECT 1 FROM zorve_pec.lote_abate WHERE id_lote_abate = " + ordem +
            " AND data_encerramento IS NOT NULL AND usuario_encerramento IS NOT NULL",
        "SELECT 1 FROM zorve_pec.lote_abate_preco lap JOIN zorve_pec.lote_abate la ON la.id_lote_abate = lap.id_lote_abate "
        "WHERE la.id_ordem_compra_gado = " + ordem + " AND NOT EXISTS (SELECT 1 FROM zorve_pec.ordem_compra_tabela_desconto o "
        "JOIN zorve_pec.tabela_desconto td ON td.id_tabela_desconto = o.id_tabela_desconto WHERE o.id_ordem_compra_gado = "
        "la.id_ordem_compra_gado AND td.id_classificacao_pesagem = lap.id_classificacao_pesagem AND td.id_tipificacao_gado = "
        "lap.id_tipificacao_gado AND td.id_qualidade_carcaca = lap.id_qualidade_carcaca)",
        "SELECT count(*) FILTER (WHERE coalesce(round(valor_unitario, 2), 0) <= 0), count(*) FILTER (WHERE especie_pauta IS NULL),"
        " count(*) FILTER (WHERE desconto IS NULL), count(*) FILTER (WHERE coalesce(trunc(peso_liquido), 0) <= 0) "
        "FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = " + ordem + " AND tipo_peso = 'M' AND quantidade > 0",
        "SELECT count(DISTINCT forma_pagamento) FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = " + ordem,
        // The day's quota looked up once per species and joined to the lines, as the window
        // asks it: looked up once per line, its plan (and so this baseline) swung between
        // about 10 and 120 ms with the statistics of the moment.
        "WITH linhas AS MATERIALIZED (SELECT lap.id_lote_abate_preco, cp.id_especie_gado FROM zorve_pec.lote_abate_preco lap "
        "JOIN zorve_pec.classificacao_pesagem cp ON cp.id_classificacao_pesagem = lap.id_classificacao_pesagem "
        "WHERE lap.id_lote_abate = " + ordem + " AND lap.tipo_peso = 'M'), "
        "cotas AS MATERIALIZED (SELECT e.id_especie_gado, q.preco_avista, q.preco_aprazo "
        "FROM (SELECT DISTINCT id_especie_gado FROM linhas WHERE id_especie_gado IS NOT NULL) e "
        "LEFT JOIN LATERAL (SELECT i.preco_avista, i.preco_aprazo FROM zorve_pec.item_cota_compra_gado i JOIN "
        "zorve_pec.cota_compra_gado c ON c.id_cota_compra_gado = i.id_cota_compra_gado WHERE c.data = current_date "
        "AND c.codigo_empresa = 1 AND i.id_especie_gado = e.id_especie_gado ORDER BY c.id_cota_compra_gado DESC LIMIT 1) q ON TRUE) "
        "SELECT li.id_lote_abate_preco, q.preco_avista, q.preco_aprazo FROM linhas li "
        "LEFT JOIN cotas q ON q.id_especie_gado = li.id_especie_gado",
    };
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (const std::string& sql : checks) executa(sql);
        // One transaction for the item update and the release function, so they take effect
        // together and the sample pays for a single commit.
        executa("BEGIN");
        executa("UPDATE zorve_pec.item_ordem_compra_gado SET situacao = 'L' WHERE id_ordem_compra_gado = " + ordem);
        executa("SELECT zorve_pec.pkg_lote_abate_liberar_faturamento(" + ordem + ")");
        executa("COMMIT");
        liberaRawTimes.push_back(clock.nsecsElapsed() / 1e9);
        state.PauseTiming();
        // Undone after the sample is taken, so that each pass releases a lot that is not yet
        // released.
        executa("SELECT zorve_pec.pkg_lote_abate_desfazer_liberacao_faturamento(" + ordem + ")");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LiberaRaw)->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_Confirma(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    CaixasRespondidas caixas(false);
    Dialogs::setBackend(&caixas);
    for (auto _ : state) {
        // Each iteration gets a fresh dialog, and the pause keeps its construction out of the
        // library's time. Its destruction at the end of the pass falls after the last
        // ResumeTiming, so the library's figure includes it, while the sample in confirmaTimes
        // does not.
        state.PauseTiming();
        // The 2 is the company under which main() creates the order and its discount tables.
        TF_OrdemCompraDetalheInsereTabelaDesconto dialogo(nullptr, kOrdemTabelas, 2);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        dialogo.btnConfirma->click();
        confirmaTimes.push_back(clock.nsecsElapsed() / 1e9);
        state.PauseTiming();
        // Removes the copies so that the next pass, and the raw benchmark after this one, start
        // again from an order that carries no tables.
        executa("DELETE FROM zorve_pec.ordem_compra_tabela_desconto WHERE id_ordem_compra_gado = " + std::to_string(kOrdemTabelas));
        state.ResumeTiming();
    }
    Dialogs::setBackend(nullptr);
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_Confirma)->Unit(benchmark::kMillisecond)->Iterations(21);

void BM_ConfirmaRaw(benchmark::State& state) {
    std::vector<QByteArray> tabelas;
    PGresult* r = bench::execOrThrow(conn, "SELECT id_tabela_desconto, percentual_desconto FROM zorve_pec.tabela_desconto "
                                           "WHERE codigo_empresa = 2 ORDER BY id_tabela_desconto");
    // Copies each id out of the result before it is freed. The list is read once, outside the
    // timing, and its size sets how many inserts are sent: any other table of company 2 in the
    // database is included as well.
    for (int i = 0; i < PQntuples(r); ++i) tabelas.emplace_back(PQgetvalue(r, i, 0));
    PQclear(r);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        executa("BEGIN");
        // The table's id is the only bound parameter. The order and the percentage are literals in
        // the statement, and 1.5 is the percentage main() gives the tables it creates. The lambda
        // fills in the parameter for insert number i.
        bench::runPipelined(conn,
                            "INSERT INTO zorve_pec.ordem_compra_tabela_desconto (id_tabela_desconto, id_ordem_compra_gado, "
                            "percentual_desconto, data_criacao, usuario_criacao) VALUES ($1, " + std::to_string(kOrdemTabelas) +
                                ", 1.5, zorve.sysdate(), upper(session_user))",
                            static_cast<int>(tabelas.size()), [&](int i, bench::ParamTexts& p) { p = {tabelas[static_cast<size_t>(i)]}; });
        executa("COMMIT");
        confirmaRawTimes.push_back(clock.nsecsElapsed() / 1e9);
        state.PauseTiming();
        executa("DELETE FROM zorve_pec.ordem_compra_tabela_desconto WHERE id_ordem_compra_gado = " + std::to_string(kOrdemTabelas));
        state.ResumeTiming();
    }
}
// Benchmarks run in the order they are registered, on one shared session, so each has to leave the
// data as the next one expects it.
BENCHMARK(BM_ConfirmaRaw)->Unit(benchmark::kMillisecond)->Iterations(21);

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
    // Leaves before the company's setting is touched, so a failed load has nothing to put back.
    if (!executaArquivo("liberacao_faturamento.sql")) return 1;
    // Company 1 checks lot prices against the day's quota for the bench; its setting is put back.
    PGresult* antes = bench::execOrThrow(conn, "SELECT coalesce(validar_cota_oc, 0), coalesce(validar_cota_metodo, '') "
                                               "FROM zorve_pec.parametro_ordem_compra_gado WHERE codigo_empresa = 1");
    // Both values are copied into strings because they are needed again after the benchmarks, long
    // after the result is freed. Row 0 must exist, so company 1 needs its row in this table.
    const std::string cota = PQgetvalue(antes, 0, 0);
    const std::string metodo = PQgetvalue(antes, 0, 1);
    PQclear(antes);
    // Stays in force for the whole run, so every click in BM_Libera meets the same setting.
    executa("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1, validar_cota_metodo = 'F' WHERE codigo_empresa = 1");
    // 1,000 discount tables of company 2 and an order of it that carries none.
    executa("DELETE FROM zorve_pec.ordem_compra_tabela_desconto WHERE id_ordem_compra_gado = 6100002;"
            "DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 6100002 AND usuario = 'BENCH';"
            "DELETE FROM zorve_pec.tabela_desconto WHERE codigo_empresa = 2 AND id_tabela_desconto BETWEEN 6100001 AND 6101000;"
            "INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao, data_compra,"
            " data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario, id_propriedade_rural,"
            " codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto, funrural_livre, valor_total)"
            " VALUES (6100002, 2, 3, 'PE', current_date, current_date, current_date, current_date, 202, 108, 1008, 501, 'BENCH',"
            " 10, 1, 'P', 'C', 1, 0, 0);"
            "INSERT INTO zorve_pec.tabela_desconto (id_tabela_desconto, codigo_empresa, id_classificacao_pesagem,"
            " id_tipificacao_gado, id_qualidade_carcaca, percentual_desconto)"
            " SELECT 6100000 + g, 2, 90001 + g % 6, 54, 24, 1.5 FROM generate_series(1, 1000) g");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Has to run before PQfinish, on the same connection. The query above turned a NULL method
    // into an empty string, so an empty one goes back as NULL and any other in quotes: F is
    // written as 'F'.
    executa("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = " + cota + ", validar_cota_metodo = " +
            (metodo.empty() ? std::string("NULL") : "'" + metodo + "'") + " WHERE codigo_empresa = 1");
    PQfinish(conn);
    // The release is printed twice: here in milliseconds against its time target (0.12 s prints as
    // 120.00 ms), and on the next line against the raw run.
    std::printf("release for invoicing of a lot with 2,000 price lines, every check run: median %.2f ms (target: under 150 ms)\n",
                median(liberaTimes) * 1e3);
    bench::printComparison("release for invoicing, 2,000 lines", median(liberaTimes), median(liberaRawTimes), 1.5);
    bench::printComparison("\"&Confirma\" with 1,000 discount tables", median(confirmaTimes), median(confirmaRawTimes), 1.5);
    std::printf("peak memory %.0f MB\n", bench::peakRssKb() / 1024.0);
    return 0;
}
