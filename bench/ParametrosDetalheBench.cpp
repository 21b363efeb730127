// The purchase parameters detail window on demo company 1's row, whose every code is set,
// with lists of a working plant's size (200 operation natures, 30 TFSA rates, 15 Fundesa
// groups, 100 Fundeinfra exemptions, 27 states, 20 lines, 50 tares, 100 weighing users,
// 500 cupim products, 200 freight users):
//   - opening: from "&Altera" (the window created over the list's row, the row put in edit)
//     to the window shown with every opening step done (configuration reads, the lists,
//     edit lock, rules); the window is released outside the timing; median against 300 ms;
//   - "&Grava" with one pending row in each list it saves (a new operation nature, a new TFSA
//     rate, a GTA state and a production line changed), beside the same statements sent raw.
// The peak memory is printed. The bench's rows are removed at the end.
#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal5.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/widgets/Dialogs.h"

#include "parameters/U_ParametrosListasAbate.h"
#include "parameters/U_ParametrosListasFiscais.h"

#include "CaixasRespondidas.h"
#include "Median.h"
#include "ParametrosGravacaoCrua.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

PGconn* conn = nullptr;
std::vector<double> abreTimes, gravaTimes, rawGravaTimes;

void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }

// Ids from 9001 (registers) and 900001 (list rows) are the bench's.
const std::string kListas = R"SQL(
INSERT INTO zorve_pec.especie_gado (id_especie_gado, descricao) SELECT g, 'ESPÉCIE ' || g FROM generate_series(9001, 9060) g;
INSERT INTO zorve_pec.grupo_especie (id_grupo_especie, descricao) SELECT g, 'GRUPO ' || g FROM generate_series(9001, 9015) g;
INSERT INTO zorve_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, visibilidade, imprime_nota_devolucao)
SELECT g, 'CATEGORIA ' || g, 'F', 1 FROM generate_series(9001, 9300) g;
INSERT INTO zorve_pec.parametros_natureza_operacao (id_parametros_nat_operacao, codigo_empresa, sequencial_categoria_entrada,
       natureza_dentro_estado, natureza_fora_estado, gera_financeiro)
SELECT 891000 + g, 1, g, 1101, 2101, g % 2 FROM generate_series(9001, 9200) g;
INSERT INTO zorve_pec.parametros_tfsa (id_parametros_tfsa, codigo_empresa, id_especie_gado, aliquota, tipo)
SELECT 891000 + g, 1, g, 2.5, 'A' FROM generate_series(9001, 9030) g;
INSERT INTO zorve_pec.parametros_fundesa (id_parametros_fundesa, codigo_empresa, id_grupo_especie, valor_indice)
SELECT 891000 + g, 1, g, 1.5 FROM generate_series(9001, 9015) g;
INSERT INTO zorve_pec.parametros_fundeinfra (id_parametros_fundeinfra, codigo_empresa, categoria_entrada_isenta)
SELECT 891000 + g, 1, g FROM generate_series(9001, 9100) g;
INSERT INTO zorve_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao)
SELECT g, 1, 'LINHA ' || g FROM generate_series(9001, 9020) g;
INSERT INTO zorve_pec.tara_grupo_especie (id_tara_grupo_especie, id_grupo_especie, tara, codigo_empresa)
SELECT 891000 + g, 9001 + g % 15, 10.5, 1 FROM generate_series(1, 50) g;
INSERT INTO zorve_rh.funcionario (codigo_funcionario, nome, codigo_empresa, username, permite_valor_adicional_frete)
SELECT g, 'FUNCIONÁRIO ' || g, 1, 'BANCADA_' || g, CASE WHEN g <= 9200 THEN 1 ELSE 0 END FROM generate_series(9001, 9300) g;
INSERT INTO zorve_pec.parametros_permite_alt_pesagem (id_param_permite_alt_pesagem, codigo_empresa, usuario)
SELECT 891000 + g, 1, 'BANCADA_' || g FROM generate_series(9101, 9200) g;
INSERT INTO zorve_ven.produto (sequencial_produto, codigo_produto, descricao, produto_cupim)
SELECT g, 'B' || g, 'CUPIM ' || g, 1 FROM generate_series(900001, 900500) g;
)SQL";
const std::string kRemoveListas = R"SQL(
DELETE FROM zorve_ven.produto WHERE sequencial_produto BETWEEN 900001 AND 900500;
DELETE FROM zorve_pec.parametros_permite_alt_pesagem WHERE usuario LIKE 'BANCADA\_%';
DELETE FROM zorve_rh.funcionario WHERE codigo_funcionario BETWEEN 9001 AND 9300;
DELETE FROM zorve_pec.tara_grupo_especie WHERE id_grupo_especie BETWEEN 9001 AND 9015;
DELETE FROM zorve_pcp.linha_producao WHERE id_linha_producao BETWEEN 9001 AND 9020;
DELETE FROM zorve_pec.parametros_fundeinfra WHERE categoria_entrada_isenta BETWEEN 9001 AND 9300;
DELETE FROM zorve_pec.parametros_fundesa WHERE id_grupo_especie BETWEEN 9001 AND 9015;
DELETE FROM zorve_pec.parametros_tfsa WHERE id_especie_gado BETWEEN 9001 AND 9060;
DELETE FROM zorve_pec.parametros_natureza_operacao WHERE sequencial_categoria_entrada BETWEEN 9001 AND 9300;
DELETE FROM zorve_mat.categoria_nota_entrada WHERE sequencial_categoria_entrada BETWEEN 9001 AND 9300;
DELETE FROM zorve_pec.grupo_especie WHERE id_grupo_especie BETWEEN 9001 AND 9015;
DELETE FROM zorve_pec.especie_gado WHERE id_especie_gado BETWEEN 9001 AND 9060;
UPDATE zorve_mat.estado SET imprime_gta_nota = NULL WHERE uf = 'AC';
UPDATE zorve_pcp.linha_producao SET pesagem_item_recebimento = 0 WHERE id_linha_producao = 1;
)SQL";

// Runs `corpo` over the parameters list positioned on demo company 1.
void NaEmpresa1(benchmark::State& state, const std::function<void(TF_ParametrosCompraGado&)>& corpo) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    {
        TF_ParametrosCompraGado lista;
        lista.show();
        if (!lista.MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), {1})) state.SkipWithError("demo company 1 has no parameters row");
        else corpo(lista);
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}

void BM_AbreDetalhe(benchmark::State& state) {
    NaEmpresa1(state, [&state](TF_ParametrosCompraGado& lista) {
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            auto detalhe = std::make_unique<TF_ParametrosCompraGadoDetalhe>(&lista.DS_MainTable, &lista);
            F_ParametrosCompraGadoDetalhe = detalhe.get();
            detalhe->MainTable = &lista.MainTable;
            lista.MainTable.edit();
            detalhe->show();
            QApplication::processEvents();
            abreTimes.push_back(clock.nsecsElapsed() / 1e9);
            state.PauseTiming();
            detalhe->hide();
            lista.MainTable.cancel();
            F_ParametrosCompraGadoDetalhe = nullptr;
            detalhe.reset();
            state.ResumeTiming();
        }
    });
}
BENCHMARK(BM_AbreDetalhe)->Unit(benchmark::kMillisecond)->Iterations(21);

// Run `volta` of the save bench: the new rows' category and species, and the state and line
// whose flag flips.
int categoriaDaVolta(int volta, bool crua) { return 9201 + volta + (crua ? 50 : 0); }
int especieDaVolta(int volta, bool crua) { return 9031 + volta + (crua ? 15 : 0); }
constexpr int kVoltas = 15;

// Each run saves its rows anew: a repetition first removes what the run before it saved.
void RemoveGravadas() {
    executa("DELETE FROM zorve_pec.parametros_natureza_operacao WHERE codigo_empresa = 1"
            " AND sequencial_categoria_entrada BETWEEN 9201 AND 9265;"
            " DELETE FROM zorve_pec.parametros_tfsa WHERE codigo_empresa = 1 AND id_especie_gado BETWEEN 9031 AND 9060");
}

void BM_GravaListas(benchmark::State& state) {
    RemoveGravadas();
    NaEmpresa1(state, [&state](TF_ParametrosCompraGado& lista) {
        TF_ParametrosCompraGadoDetalhe detalhe(&lista.DS_MainTable, &lista);
        F_ParametrosCompraGadoDetalhe = &detalhe;
        detalhe.MainTable = &lista.MainTable;
        detalhe.OnCommit = [&lista](bool exclusao) {
            if (!exclusao) lista.GravaTextosFunrural();
        };
        lista.MainTable.edit();
        detalhe.show();
        TListasFiscais& fiscais = *detalhe.ListasFiscais;
        TListasAbate& abate = *detalhe.ListasAbate;
        int volta = 0;
        for (auto _ : state) {
            state.PauseTiming();
            db::Query& naturezas = fiscais.Q_Paramentros_Natureza_Operacao;
            naturezas.append();
            naturezas.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setAsInteger(categoriaDaVolta(volta, false));
            naturezas.fieldByName(QStringLiteral("NATUREZA_DENTRO_ESTADO")).setAsInteger(1101);
            naturezas.fieldByName(QStringLiteral("NATUREZA_FORA_ESTADO")).setAsInteger(2101);
            fiscais.Q_TFSA.append();
            fiscais.Q_TFSA.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).setAsInteger(especieDaVolta(volta, false));
            fiscais.Q_TFSA.fieldByName(QStringLiteral("ALIQUOTA")).setAsInteger(2);
            for (db::Query* q : {&abate.Q_Imprime_GTA, &abate.Q_LinhaProducao}) {
                q->first();
                q->edit();
                db::Field& marca = q->field(2);
                marca.setAsInteger(marca.asInteger() == 1 ? 0 : 1);
            }
            ++volta;
            state.ResumeTiming();
            QElapsedTimer clock;
            clock.start();
            detalhe.Grava();
            gravaTimes.push_back(clock.nsecsElapsed() / 1e9);
            state.PauseTiming();
            lista.MainTable.edit();
            state.ResumeTiming();
        }
        detalhe.hide();
        lista.MainTable.cancel();
        F_ParametrosCompraGadoDetalhe = nullptr;
    });
}
BENCHMARK(BM_GravaListas)->Unit(benchmark::kMillisecond)->Iterations(kVoltas);

// The same save sent raw: the rows' checks (category already used, the two CFOPs, the TFSA
// species), the four list statements, the row's save, the commit.
void BM_RawGravaListas(benchmark::State& state) {
    RemoveGravadas();
    GravacaoCruaDoRegistro gravacao(conn, 1);
    int volta = 0;
    for (auto _ : state) {
        const std::string categoria = std::to_string(categoriaDaVolta(volta, true));
        const std::string especie = std::to_string(especieDaVolta(volta, true));
        const std::string chave = std::to_string(895000 + volta);
        const std::string marca = volta % 2 ? "0" : "1";
        ++volta;
        QElapsedTimer clock;
        clock.start();
        const std::string erro = gravacao.salva({
            "SELECT 1 FROM zorve_pec.parametros_natureza_operacao WHERE codigo_empresa = 1 AND sequencial_categoria_entrada = " + categoria,
            "SELECT 1 FROM zorve_mat.natureza_operacao WHERE codigo_natureza_operacao = 1101",
            "SELECT 1 FROM zorve_mat.natureza_operacao WHERE codigo_natureza_operacao = 2101",
            "SELECT 1 FROM zorve_pec.parametros_tfsa WHERE codigo_empresa = 1 AND id_especie_gado = " + especie +
                " AND id_parametros_tfsa <> " + chave,
            "UPDATE zorve_mat.estado SET imprime_gta_nota = " + marca + " WHERE uf = 'AC'",
            "INSERT INTO zorve_pec.parametros_natureza_operacao (id_parametros_nat_operacao, codigo_empresa, "
            "sequencial_categoria_entrada, natureza_dentro_estado, natureza_fora_estado, gera_financeiro) VALUES (" +
                chave + ", 1, " + categoria + ", 1101, 2101, 0)",
            "UPDATE zorve_pcp.linha_producao SET pesagem_item_recebimento = " + marca + " WHERE id_linha_producao = 1",
            "INSERT INTO zorve_pec.parametros_tfsa (id_parametros_tfsa, codigo_empresa, id_especie_gado, aliquota, tipo) "
            "VALUES (" + chave + ", 1, " + especie + ", 2, 'A')"});
        if (!erro.empty()) {
            state.SkipWithError(erro.c_str());
            break;
        }
        rawGravaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawGravaListas)->Unit(benchmark::kMillisecond)->Iterations(kVoltas);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    executa("SET ROLE zorve_user");
    executa(kRemoveListas);
    executa(kListas);
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    CaixasRespondidas caixas{true};
    Dialogs::setBackend(&caixas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    executa(kRemoveListas);
    std::printf("parameters detail window opened on a row with every code set and working-size lists: median %.1f ms "
                "(target 300 ms)\n",
                median(abreTimes) * 1000);
    bench::printComparison("\"&Grava\" with one pending row in each list it saves", median(gravaTimes), median(rawGravaTimes),
                           1.5);
    std::printf("peak memory: %ld KiB\n", bench::peakRssKb());
    delete F_PesquisaGlobal5;
    PQfinish(conn);
    return 0;
}
