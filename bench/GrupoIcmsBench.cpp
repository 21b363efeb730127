// The ICMS group windows on a bench group of 1,000 items (demo registers):
//   - the group record window opened (its item query read whole with the view's names),
//     beside the same item query executed raw and every value converted;
//   - the item window opened on one item: the whole show sequence with its look-ups, median
//     against 300 ms; and on an item with 50 fiscal benefits, 20 aggregated taxes and 500
//     list-price exception products;
//   - the conference report of the group (0 to 3 aggregated taxes per item) written to PDF,
//     median against 3 s, beside its queries run raw (the items, then the taxes of each item).
// The peak memory is printed. The bench's group and items are removed at the end.
#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "parameters/U_Grupo_Icms.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "parameters/U_Grupo_Icms_Item.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/widgets/Dialogs.h"

#include "CaixasRespondidas.h"
#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include "platform/report/Report.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// The windows and the raw statements share this one session, so the role and company set in main
// apply to both sides of each comparison.
PGconn* conn = nullptr;
// Seconds per iteration, one vector per benchmark. main sets grupoTimes against rawTimes and
// relatorioTimes against rawRelatorioTimes; the two item vectors are held only against a fixed
// target.
std::vector<double> grupoTimes, rawTimes, itemTimes, itemListasTimes, relatorioTimes, rawRelatorioTimes;

void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }

// Rows go before the rows whose keys they carry: benefits, price exceptions and taxes before
// products and items, and the group last. The range 900001 to 901000 matches the ids kGrupo makes
// from 900000 + g, so a change to the number of items must be made in both scripts. main runs this
// before the inserts too, so rows left by an interrupted run do not collide with the new ones.
const std::string kRemove = R"SQL(
DELETE FROM zorve_ven.grupo_icms_beneficio_fiscal WHERE sequencial_item_grupo_icms BETWEEN 900001 AND 901000;
DELETE FROM zorve_ven.item_grupo_icms_produto_pauta WHERE sequencial_item_grupo_icms BETWEEN 900001 AND 901000;
DELETE FROM zorve_ven.item_grupo_icms_imposto WHERE sequencial_item_grupo_icms BETWEEN 900001 AND 901000;
DELETE FROM zorve_ven.produto WHERE sequencial_grupo_icms = 9001;
DELETE FROM zorve_ven.item_grupo_icms WHERE sequencial_grupo_icms = 9001;
DELETE FROM zorve_ven.grupo_icms WHERE sequencial_grupo_icms = 9001;
)SQL";
// Items alternate on g: an even g gives DE, operation 5201 and category 1, an odd g gives SP, 6201
// and category 2. The condition o <= g % 4 sets the number of taxes: item 3 gets three, item 4
// none, and items 1 to 999 share 1,500 rows. Item 901000 is left out of that rule and gets the 20
// taxes, 500 products and 50 benefits that BM_AbreItemComListas checks for. The closing ANALYZE
// statements give the planner statistics for the freshly filled list tables.
const std::string kGrupo = R"SQL(
INSERT INTO zorve_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (9001, 9001, 'BANCADA');
INSERT INTO zorve_ven.item_grupo_icms (sequencial_item_grupo_icms, destino, sequencial_grupo_icms, codigo_natureza_operacao,
       sequencial_categoria_pedido, codigo_situacao_tributaria, aliquota, reducao, observacao, gera_comissao,
       gera_contas_receber, gera_saida_estoque, margem_lucro, icms_interno, tipo_fundo_pobreza_difal,
       tipo_documento_icmsst_antec, forma_difal_nao_contribuinte, forma_difal_consumidor_final, motredadrem,
       aliquota_interna_dest_difal, empresa_local_retencao, especie_retencao, conta_contabil_retencao)
SELECT 900000 + g, CASE WHEN g % 2 = 0 THEN 'DE' ELSE 'SP' END, 9001, CASE WHEN g % 2 = 0 THEN 5201 ELSE 6201 END,
       1 + g % 2, CASE WHEN g % 3 = 0 THEN '020' ELSE '000' END, 12, 0, 'ITEM ' || g, 1, 1, 1, 0, 0, 'G', 'G', 'U', 'N', 9,
       18, 1, 90001, 120
  FROM generate_series(1, 1000) g;
-- 0 to 3 aggregated taxes per item; the last item gets the large lists instead.
INSERT INTO zorve_ven.item_grupo_icms_imposto (sequencial_item_grupo_icms, ordem, codigo_tipo_imposto, aliquota, formula)
SELECT 900000 + g, o, o, 1.5 * o, 'BASE * ALIQUOTA / 100'
  FROM generate_series(1, 999) g, generate_series(1, 3) o WHERE o <= g % 4;
INSERT INTO zorve_ven.item_grupo_icms_imposto (sequencial_item_grupo_icms, ordem, codigo_tipo_imposto, aliquota)
SELECT 901000, o, 1 + o % 4, o FROM generate_series(1, 20) o;
INSERT INTO zorve_ven.produto (codigo_produto, descricao, sequencial_grupo_icms)
SELECT 'BANCADA' || p, 'PRODUTO DE BANCADA ' || p, 9001 FROM generate_series(1, 500) p;
INSERT INTO zorve_ven.item_grupo_icms_produto_pauta (id_item_grupo_icms_prod_pauta, sequencial_item_grupo_icms, sequencial_produto)
SELECT nextval('zorve_ven.sq_item_grupo_icms_prod_pauta'), 901000, p.sequencial_produto
  FROM zorve_ven.produto p WHERE p.sequencial_grupo_icms = 9001;
INSERT INTO zorve_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, beneficio_fiscal,
       codigo_empresa, uf, aliquota_credito_presumido, aliquota_retencao, decreto, aliquota_custo_icms, codigo_ajuste,
       codigo_ajuste_apuracao, observacao, gerar_titulo_pagar_retencao, possui_resolucao_sefaz_33)
SELECT nextval('zorve_ven.sq_grupo_icms_beneficio_fiscal'), 901000, 'CP', 1 + b % 2, CASE WHEN b % 2 = 0 THEN 'MS' ELSE 'TO' END,
       3, 0, 'DECRETO ' || b, 0, 'MS1000000' || b, 'MS02000' || b, 'OBSERVAÇÃO ' || b, 0, 0
  FROM generate_series(1, 50) b;
ANALYZE zorve_ven.item_grupo_icms_imposto;
ANALYZE zorve_ven.item_grupo_icms_produto_pauta;
ANALYZE zorve_ven.grupo_icms_beneficio_fiscal;
)SQL";
// The report's two queries as the window sends them.
const std::string kRelatorio = R"SQL(SELECT G.SEQUENCIAL_GRUPO_ICMS, G.CODIGO_GRUPO_ICMS, G.DESCRICAO, IGI.DESTINO,
       TRIM(TO_CHAR(CP.SEQUENCIAL_CATEGORIA_PEDIDO,'99999999')) || ' - ' || CP.DESCRICAO DESC_CATEGORIA,
       IGI.SEQUENCIAL_CATEGORIA_PEDIDO, IGI.CODIGO_NATUREZA_OPERACAO,
       TRIM(TO_CHAR(CAST(IGI.CODIGO_SITUACAO_TRIBUTARIA AS NUMERIC),'99999000')) || ' - ' || ST.DESCRICAO DESC_SITUACAO_TRIBUTARIA,
       IGI.CODIGO_SITUACAO_TRIBUTARIA, IGI.ALIQUOTA, IGI.REDUCAO, IGI.GERA_COMISSAO,
       IGI.GERA_CONTAS_RECEBER, IGI.GERA_SAIDA_ESTOQUE, SUBSTR(IGI.OBSERVACAO, 1, 255) OBSERVACAO,
       IGI.SEQUENCIAL_ITEM_GRUPO_ICMS
  FROM ZORVE_VEN.GRUPO_ICMS G
  JOIN ZORVE_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS
  JOIN ZORVE_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = IGI.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN ZORVE_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = IGI.CODIGO_SITUACAO_TRIBUTARIA
 WHERE G.SEQUENCIAL_GRUPO_ICMS = 9001
 ORDER BY G.CODIGO_GRUPO_ICMS, IGI.DESTINO, IGI.SEQUENCIAL_CATEGORIA_PEDIDO, IGI.CODIGO_NATUREZA_OPERACAO)SQL";
// $1 is the item's key, bound once per item by BM_RawRelatorio. An item whose g is a multiple of 4
// has no taxes and returns an empty result, which still costs a round trip.
const std::string kImpostosDoItem = R"SQL(SELECT IP.ORDEM, IP.CODIGO_TIPO_IMPOSTO, T.DESCRICAO, IP.ALIQUOTA
  FROM ZORVE_VEN.ITEM_GRUPO_ICMS_IMPOSTO IP
  JOIN ZORVE_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = IP.CODIGO_TIPO_IMPOSTO
 WHERE IP.SEQUENCIAL_ITEM_GRUPO_ICMS = $1
 ORDER BY IP.ORDEM)SQL";
// The filter on group 9001 keeps the read to the bench's own items, and the sort over five columns
// is part of the time BM_RawItens measures.
const std::string kItens =
    "select * from(Select /*PRG# 4433*/ * from Zorve_Ven.V_Item_Grupo_Icms where sequencial_grupo_icms = 9001 "
    "order by destino, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, NOME) X";

// Runs `corpo` with the group list positioned on the bench group.
void NoGrupo(benchmark::State& state, const std::function<void(TF_Grupo_Icms&)>& corpo) {
    // The globals are set before the body runs and cleared in reverse order afterwards, since they
    // point at locals of this function. Each benchmark that uses this helper therefore starts with
    // its own data module and list window, and the time to build them stays out of the samples.
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    {
        // The inner block destroys the list window while the connection is still attached and the
        // data module pointer still set.
        TF_Grupo_Icms lista;
        F_Grupo_Icms = &lista;
        lista.show();
        // If the group is not found, the body is not called at all, so no window is opened on some
        // other group and no sample is taken.
        if (!lista.Q_Grupo_Icms.locate(QStringLiteral("CODIGO_GRUPO_ICMS"), {9001})) state.SkipWithError("no bench group");
        else corpo(lista);
        F_Grupo_Icms = nullptr;
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}

// Reopens the same detail window in each round. Putting the group record in edit, showing the
// window and handling the pending events are timed; the check, the hide and the cancel are not.
void BM_AbreGrupo(benchmark::State& state) {
    NoGrupo(state, [&state](TF_Grupo_Icms& lista) {
        // NoGrupo does not create this window, so the global must already be set by the time the
        // body runs, after the list has been shown.
        TF_Grupo_Icms_Detalhe* detalhe = F_Grupo_Icms_Detalhe;
        detalhe->MainTable = &lista.Q_Grupo_Icms;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            lista.Q_Grupo_Icms.edit();
            detalhe->show();
            // Handles the events queued by show(), so painting and other posted work fall inside
            // the sample.
            QApplication::processEvents();
            grupoTimes.push_back(clock.nsecsElapsed() / 1e9);
            state.PauseTiming();
            // The raw side reads the full result, so the comparison holds only if the window has
            // read its 1,000 items as well.
            if (detalhe->Q_Item_Grupo_Icms.recordCount() != 1000) state.SkipWithError("the group does not show 1,000 items");
            detalhe->hide();
            // Ends the edit begun in the timed part without posting, so the next round can start
            // again from edit().
            lista.Q_Grupo_Icms.cancel();
            state.ResumeTiming();
        }
    });
}
BENCHMARK(BM_AbreGrupo)->Unit(benchmark::kMillisecond)->Iterations(15);

// Clearing the result comes before the clock is read, so freeing it counts too. DoNotOptimize
// stops the compiler from dropping the conversion, whose value is otherwise unused.
void BM_RawItens(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PGresult* r = bench::execOrThrow(conn, kItens);
        benchmark::DoNotOptimize(bench::convertPlainly(r));
        PQclear(r);
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawItens)->Unit(benchmark::kMillisecond)->Iterations(15);

// The group window is opened once and stays open, with its record in edit, for the whole loop.
// Each round builds a new item window over the current item and then moves on, so the 21 rounds
// open consecutive items rather than the same one.
void BM_AbreItem(benchmark::State& state) {
    NoGrupo(state, [&state](TF_Grupo_Icms& lista) {
        TF_Grupo_Icms_Detalhe* detalhe = F_Grupo_Icms_Detalhe;
        detalhe->MainTable = &lista.Q_Grupo_Icms;
        lista.Q_Grupo_Icms.edit();
        detalhe->show();
        db::Query& itens = detalhe->Q_Item_Grupo_Icms;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            // Construction is inside the timed span, so a sample covers building the window as
            // well as showing it.
            F_Grupo_Icms_Item = new TF_Grupo_Icms_Item(detalhe);
            F_Grupo_Icms_Item->MainTable = &itens;
            itens.edit();
            F_Grupo_Icms_Item->show();
            QApplication::processEvents();
            itemTimes.push_back(clock.nsecsElapsed() / 1e9);
            state.PauseTiming();
            F_Grupo_Icms_Item->hide();
            itens.cancel();
            delete F_Grupo_Icms_Item;
            // Cleared right after the delete so the global does not point at a destroyed window
            // until the next round assigns it.
            F_Grupo_Icms_Item = nullptr;
            // Moves only after cancel(), when the item is no longer in edit.
            itens.next();
            state.ResumeTiming();
        }
        detalhe->hide();
        lista.Q_Grupo_Icms.cancel();
    });
}
BENCHMARK(BM_AbreItem)->Unit(benchmark::kMillisecond)->Iterations(21);

// The item with the large lists: every show reopens its taxes, products and benefits.
void BM_AbreItemComListas(benchmark::State& state) {
    NoGrupo(state, [&state](TF_Grupo_Icms& lista) {
        TF_Grupo_Icms_Detalhe* detalhe = F_Grupo_Icms_Detalhe;
        detalhe->MainTable = &lista.Q_Grupo_Icms;
        lista.Q_Grupo_Icms.edit();
        detalhe->show();
        db::Query& itens = detalhe->Q_Item_Grupo_Icms;
        // Positioned once, before the loop. The rounds never move the dataset, so they all open
        // item 901000. If it is missing, the error set here keeps the loop from running.
        if (!itens.locate(QStringLiteral("SEQUENCIAL_ITEM_GRUPO_ICMS"), {901000})) state.SkipWithError("no large item");
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            F_Grupo_Icms_Item = new TF_Grupo_Icms_Item(detalhe);
            F_Grupo_Icms_Item->MainTable = &itens;
            itens.edit();
            F_Grupo_Icms_Item->show();
            QApplication::processEvents();
            itemListasTimes.push_back(clock.nsecsElapsed() / 1e9);
            state.PauseTiming();
            // These counts repeat the sizes inserted by kGrupo. A mismatch would mean the time was
            // taken over shorter lists, so the run is marked as failed instead.
            if (F_Grupo_Icms_Item->Qr_BeneficioFiscal.recordCount() != 50 || F_Grupo_Icms_Item->Q_Imposto.recordCount() != 20 ||
                F_Grupo_Icms_Item->Q_ItemProdutosPauta.recordCount() != 500)
                state.SkipWithError("the item's lists are not all there");
            F_Grupo_Icms_Item->hide();
            itens.cancel();
            delete F_Grupo_Icms_Item;
            F_Grupo_Icms_Item = nullptr;
            state.ResumeTiming();
        }
        detalhe->hide();
        lista.Q_Grupo_Icms.cancel();
    });
}
BENCHMARK(BM_AbreItemComListas)->Unit(benchmark::kMillisecond)->Iterations(15);

// The detail window is never shown here; only its report query and its report builder are used. A
// sample covers running the query, building the report and writing the PDF.
void BM_RelatorioConferencia(benchmark::State& state) {
    NoGrupo(state, [&state](TF_Grupo_Icms& lista) {
        TF_Grupo_Icms_Detalhe* detalhe = F_Grupo_Icms_Detalhe;
        // Every round writes to the same path, and the file is removed after the loop, outside the
        // samples.
        const QString pdf = QDir(QDir::tempPath()).filePath(QStringLiteral("bench_conferencia_grupo_icms.pdf"));
        (void)lista;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            // Closed first so that each round runs the query again with the parameter, inside the
            // timed span.
            detalhe->Q_Relatorio.close();
            detalhe->Q_Relatorio.paramByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS")).setAsInteger(9001);
            detalhe->Q_Relatorio.open();
            const std::unique_ptr<report::Report> relatorio = detalhe->CriaRelatorio();
            // Sends the output to the file named on the next line, so no printer or preview is
            // involved in the time.
            relatorio->device = report::Report::Device::PdfFile;
            relatorio->outputFileName = pdf;
            if (!relatorio->print()) state.SkipWithError("nothing printed");
            relatorioTimes.push_back(clock.nsecsElapsed() / 1e9);
        }
        QFile::remove(pdf);
    });
}
BENCHMARK(BM_RelatorioConferencia)->Unit(benchmark::kMillisecond)->Iterations(7);

// The raw side: the items read and converted, then each item's taxes one statement at a time
// (as the report reopens them per item).
void BM_RawRelatorio(benchmark::State& state) {
    // Prepared once, outside the clock, so parsing is not charged to the samples. The name lives
    // as long as the session, hence the DEALLOCATE at the end: without it, a repeated run of this
    // benchmark on the same connection could not prepare the name again.
    PQclear(PQprepare(conn, "impostos_do_item", kImpostosDoItem.c_str(), 1, nullptr));
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PGresult* itens = bench::execOrThrow(conn, kRelatorio);
        benchmark::DoNotOptimize(bench::convertPlainly(itens));
        // The lower-case name matches because the server folds the unquoted upper-case column
        // names of the query to lower case.
        const int coluna = PQfnumber(itens, "sequencial_item_grupo_icms");
        for (int i = 0; i < PQntuples(itens); ++i) {
            // Points into the memory of itens, which is why that result is cleared only after the
            // loop. With 1,000 items, a round sends 1,001 statements: one for the items and one
            // for each item's taxes.
            const char* chave = PQgetvalue(itens, i, coluna);
            PGresult* impostos = PQexecPrepared(conn, "impostos_do_item", 1, &chave, nullptr, nullptr, 0);
            benchmark::DoNotOptimize(bench::convertPlainly(impostos));
            PQclear(impostos);
        }
        PQclear(itens);
        rawRelatorioTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    PQclear(PQexec(conn, "DEALLOCATE impostos_do_item"));
}
BENCHMARK(BM_RawRelatorio)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    // Role and company are settings of the session, so they are made once here, before the inserts
    // and before any window queries through the same connection.
    executa("SET ROLE zorve_user");
    executa("SELECT zorve.pkg_zorve_set_empresa(1)");
    executa(kRemove);
    executa(kGrupo);
    // Built after QApplication, which widgets need, and deleted below before the connection is
    // closed and the application object goes away.
    F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // Installed once for the whole run. It is a local of main, so it outlives the windows that the
    // benchmarks open.
    CaixasRespondidas caixas{true};
    Dialogs::setBackend(&caixas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The rows can go before the printing, since the figures below come only from the vectors
    // filled during the runs.
    executa(kRemove);
    bench::printComparison("ICMS group record window opened on 1,000 items", median(grupoTimes), median(rawTimes), 1.5);
    std::printf("ICMS group item window opened (whole show sequence): median %.1f ms (target 300 ms)\n", median(itemTimes) * 1000);
    std::printf("ICMS group item window opened with 50 benefits, 20 taxes, 500 pauta products: median %.1f ms (target 300 ms)\n",
                median(itemListasTimes) * 1000);
    std::printf("ICMS group conference report of 1,000 items to PDF: median %.1f ms (target 3000 ms); its queries raw %.1f ms\n",
                median(relatorioTimes) * 1000, median(rawRelatorioTimes) * 1000);
    // The peak belongs to the whole process, so it covers the raw results held in memory as well
    // as the windows and the report.
    std::printf("peak memory: %ld KiB\n", bench::peakRssKb());
    delete F_PesquisaGlobal;
    delete F_PesquisaGlobal2;
    PQfinish(conn);
    return 0;
}
