// The purchase parameters list over 1,000 companies with full rows (copies of demo company
// 1's row), on the local database:
//   - opening the list window: its two opens (the base's show and the search click) and the
//     whole list read, beside two runs of its read query executed and read whole, raw;
//   - saving one changed row through the record window's save: the check chain, the update,
//     the Funrural texts and the commit, beside the same statements sent raw.
// Medians of the runs and the peak memory are printed. The bench's rows are removed at the end.
#include "framework/C_DataModule_Library.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "parameters/U_ParametrosCompraGadoSql.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/widgets/Dialogs.h"

#include "CaixasRespondidas.h"
#include "Median.h"
#include "ParametrosGravacaoCrua.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kPrimeira = 100001, kUltima = 101000, kGravada = 100500;
PGconn* conn = nullptr;
std::vector<double> abreTimes, rawAbreTimes, gravaTimes, rawGravaTimes;

void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }

struct Modulo {
    Modulo() {
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
    }
    ~Modulo() {
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
    TDataModule_Library dataModule;
};

QString textoDaLeitura() { return ParametrosCompraGadoSql::mainTable().join(u'\n'); }

void BM_AbreLista(benchmark::State& state) {
    Modulo modulo;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        TF_ParametrosCompraGado lista;
        lista.show();
        lista.MainTable.last();
        abreTimes.push_back(clock.nsecsElapsed() / 1e9);
        if (lista.MainTable.recordCount() < kUltima - kPrimeira + 1) state.SkipWithError("the bench rows are missing");
    }
}
BENCHMARK(BM_AbreLista)->Unit(benchmark::kMillisecond)->Iterations(11);

void BM_RawAbreLista(benchmark::State& state) {
    const std::string texto = textoDaLeitura().toStdString();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (int vez = 0; vez < 2; ++vez) {
            PGresult* r = bench::execOrThrow(conn, texto);
            bench::convertPlainly(r);
            PQclear(r);
        }
        rawAbreTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawAbreLista)->Unit(benchmark::kMillisecond)->Iterations(11);

// The limit of slaughter days goes from 30 to 31 and back, one save a run.
void BM_GravaLinha(benchmark::State& state) {
    Modulo modulo;
    TF_ParametrosCompraGado lista;
    lista.show();
    if (!lista.MainTable.locate(QStringLiteral("CODIGO_EMPRESA"), {kGravada})) {
        state.SkipWithError("the bench company is not in the list");
        return;
    }
    TF_ParametrosCompraGadoDetalhe detalhe(&lista.DS_MainTable, &lista);
    F_ParametrosCompraGadoDetalhe = &detalhe;
    detalhe.MainTable = &lista.MainTable;
    detalhe.OnCommit = [&lista](bool exclusao) {
        if (!exclusao) lista.GravaTextosFunrural();
    };
    int volta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        lista.MainTable.edit();
        lista.MainTable.fieldByName(QStringLiteral("DIAS_LIMITE_ABATE")).setAsInteger(++volta % 2 ? 31 : 30);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        detalhe.Grava();
        gravaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    F_ParametrosCompraGadoDetalhe = nullptr;
}
BENCHMARK(BM_GravaLinha)->Unit(benchmark::kMillisecond)->Iterations(21);

// The chain's reads, the update of every column the save writes, the texts and the commit,
// in one transaction, each statement on its own as a plain client would send it.
void BM_RawGravaLinha(benchmark::State& state) {
    GravacaoCruaDoRegistro gravacao(conn, kGravada);
    int volta = 0;
    for (auto _ : state) {
        gravacao.poe("dias_limite_abate", ++volta % 2 ? "31" : "30");
        QElapsedTimer clock;
        clock.start();
        if (const std::string erro = gravacao.salva(); !erro.empty()) {
            state.SkipWithError(erro.c_str());
            break;
        }
        rawGravaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawGravaLinha)->Unit(benchmark::kMillisecond)->Iterations(21);

const std::string kRemove = "DELETE FROM zorve_pec.parametros WHERE codigo_empresa BETWEEN 100001 AND 101000;"
                            " DELETE FROM zorve_fis.empresa WHERE codigo_empresa BETWEEN 100001 AND 101000";

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    executa("SET ROLE zorve_user");
    executa(kRemove);
    executa("INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, nome_fantasia)"
            " SELECT g, 'EMPRESA DE BANCADA ' || g, 'BANCADA' FROM generate_series(100001, 101000) g");
    executa("INSERT INTO zorve_pec.parametros"
            " SELECT (jsonb_populate_record(p, jsonb_build_object('codigo_empresa', g))).*"
            "   FROM zorve_pec.parametros p, generate_series(100001, 101000) g WHERE p.codigo_empresa = 1");
    PGconn* administrador = bench::adminConnection();
    PQclear(bench::execOrThrow(administrador, "ANALYZE zorve_pec.parametros; ANALYZE zorve_fis.empresa"));
    PQfinish(administrador);

    CaixasRespondidas caixas{true};
    Dialogs::setBackend(&caixas);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    executa(kRemove);
    bench::printComparison("parameters list opened (both opens) and read whole, 1,000 companies", median(abreTimes),
                           median(rawAbreTimes), 1.5);
    bench::printComparison("one changed parameters row saved (checks, update, texts, commit)", median(gravaTimes),
                           median(rawGravaTimes), 1.5);
    std::printf("peak memory: %ld KiB\n", bench::peakRssKb());
    PQfinish(conn);
    return 0;
}
