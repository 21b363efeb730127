// The ICMS group windows on a bench group of 1,000 items (demo registers):
//   - the group record window opened (its item query read whole with the view's names),
//     beside the same item query executed raw and every value converted;
//   - the item window opened on one item: the whole show sequence with its look-ups, median
//     against 300 ms.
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

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

PGconn* conn = nullptr;
std::vector<double> grupoTimes, rawTimes, itemTimes;

void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }

const std::string kRemove = R"SQL(
DELETE FROM zorve_ven.item_grupo_icms WHERE sequencial_grupo_icms = 9001;
DELETE FROM zorve_ven.grupo_icms WHERE sequencial_grupo_icms = 9001;
)SQL";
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
)SQL";
const std::string kItens =
    "select * from(Select /*PRG# 4433*/ * from Zorve_Ven.V_Item_Grupo_Icms where sequencial_grupo_icms = 9001 "
    "order by destino, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, NOME) X";

// Runs `corpo` with the group list positioned on the bench group.
void NoGrupo(benchmark::State& state, const std::function<void(TF_Grupo_Icms&)>& corpo) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    {
        TF_Grupo_Icms lista;
        F_Grupo_Icms = &lista;
        lista.show();
        if (!lista.Q_Grupo_Icms.locate(QStringLiteral("CODIGO_GRUPO_ICMS"), {9001})) state.SkipWithError("no bench group");
        else corpo(lista);
        F_Grupo_Icms = nullptr;
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}

void BM_AbreGrupo(benchmark::State& state) {
    NoGrupo(state, [&state](TF_Grupo_Icms& lista) {
        TF_Grupo_Icms_Detalhe* detalhe = F_Grupo_Icms_Detalhe;
        detalhe->MainTable = &lista.Q_Grupo_Icms;
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            lista.Q_Grupo_Icms.edit();
            detalhe->show();
            QApplication::processEvents();
            grupoTimes.push_back(clock.nsecsElapsed() / 1e9);
            state.PauseTiming();
            if (detalhe->Q_Item_Grupo_Icms.recordCount() != 1000) state.SkipWithError("the group does not show 1,000 items");
            detalhe->hide();
            lista.Q_Grupo_Icms.cancel();
            state.ResumeTiming();
        }
    });
}
BENCHMARK(BM_AbreGrupo)->Unit(benchmark::kMillisecond)->Iterations(15);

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
            F_Grupo_Icms_Item = nullptr;
            itens.next();
            state.ResumeTiming();
        }
        detalhe->hide();
        lista.Q_Grupo_Icms.cancel();
    });
}
BENCHMARK(BM_AbreItem)->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    executa("SET ROLE zorve_user");
    executa("SELECT zorve.pkg_zorve_set_empresa(1)");
    executa(kRemove);
    executa(kGrupo);
    F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    CaixasRespondidas caixas{true};
    Dialogs::setBackend(&caixas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    executa(kRemove);
    bench::printComparison("ICMS group record window opened on 1,000 items", median(grupoTimes), median(rawTimes), 1.5);
    std::printf("ICMS group item window opened (whole show sequence): median %.1f ms (target 300 ms)\n", median(itemTimes) * 1000);
    std::printf("peak memory: %ld KiB\n", bench::peakRssKb());
    delete F_PesquisaGlobal;
    delete F_PesquisaGlobal2;
    PQfinish(conn);
    return 0;
}
