// 120 installments of a title with 5 cost lines (120 titles and 600 lines in one
// transaction) written by the installment generation, beside the same inserts run raw over
// libpq in one transaction. Prints the medians, the ratio and their targets.
#include "framework/C_DataModule_Library.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Both benchmarks loop on this count, so each side writes the same rows: 120 titles and 120 × 5 =
// 600 cost lines.
constexpr int kParcelas = 120;
// One session serves both sides: the layer benchmark attaches it to its data module and the raw
// one uses it directly. main opens it and closes it.
PGconn* conn = nullptr;
std::string titulo;  // the bench's source title
// Seconds, one sample for each iteration. main takes the medians from these and not from the
// benchmark library's own figures.
std::vector<double> layerTimes, rawTimes;

void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }

// Gives the first column of the first row, or an empty string when no row comes back. main relies
// on the empty string to notice that the demo title is absent.
std::string valor(const std::string& sql) {
    PGresult* r = bench::execOrThrow(conn, sql);
    // Copied into a string before PQclear, because PQgetvalue points into the result's own memory.
    const std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

// The installments of the previous run go, untimed.
void removeParcelas() {
    // The source is itself numbered BENCHPARC-1 and matches the pattern, so its key is excluded;
    // without that the next iteration would have nothing to copy.
    executa("DELETE FROM zorve_fin.titulo_pagar WHERE numero_titulo LIKE 'BENCHPARC-%' AND sequencial_titulo_pagar <> " + titulo);
}

// The data module lives on this function's stack while a global pointer names it, so the pointer
// is cleared before returning. The connection is detached first, since main still needs it for the
// raw side and the cleanup.
void BM_GeraParcelas(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    ParcelasTitulo parcelas;
    parcelas.chave = QString::fromStdString(titulo);
    parcelas.quantidade = kParcelas;
    parcelas.inicio = QDate::currentDate();
    // Equals the sum of the source's five lines of 200, so the installments' lines need no
    // adjustment.
    parcelas.valor = Decimal::parse("1000");
    for (auto _ : state) {
        state.PauseTiming();
        removeParcelas();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        // The numbering is inside the timed part, together with the generation that uses it.
        const QStringList numeros = ParcelasTitulo::Numeros(QStringLiteral("BENCHPARC-1"), kParcelas);
        parcelas.Gera(numeros);
        layerTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
BENCHMARK(BM_GeraParcelas)->Unit(benchmark::kMillisecond)->Iterations(15);

// The values are taken by copy so that the pointers gathered in p stay valid during the call. They
// travel as text with no declared types, which is why the statements cast their parameters. The
// caller clears the returned result.
PGresult* exec(const char* sql, std::vector<std::string> valores) {
    std::vector<const char*> p;
    for (const std::string& v : valores) p.push_back(v.c_str());
    PGresult* r = PQexecParams(conn, sql, static_cast<int>(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    const ExecStatusType s = PQresultStatus(r);
    if (s != PGRES_TUPLES_OK && s != PGRES_COMMAND_OK) throw std::runtime_error(PQresultErrorMessage(r));
    return r;
}

// The same work by hand: the source's lines read once, then for each installment the copy of
// the title and the copy of its lines, all in one transaction.
void BM_RawGeraParcelas(benchmark::State& state) {
    // $2 fills both due dates and $3 the value; the remaining business columns come from the
    // source title. The returned key is what the copied lines are attached to.
    const char* copiaTitulo =
        "INSERT INTO zorve_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento_original, data_vencimento,"
        " valor, origem, usuario_criacao, data_emissao, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo,"
        " codigo_empresa, codigo_indice, numero_titulo_banco, codigo_banco, observacao, modalidade_pagamento)"
        " SELECT nextval('zorve_fin.sq_titulo_pagar'), $1, CAST($2 AS timestamp), CAST($2 AS timestamp), CAST($3 AS numeric),"
        " t.origem, upper(session_user), t.data_emissao, t.codigo_empresa_local, t.codigo_fornecedor,"
        " t.sequencial_especie_titulo, t.codigo_empresa, t.codigo_indice, t.numero_titulo_banco, t.codigo_banco, t.observacao,"
        " t.modalidade_pagamento FROM zorve_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = CAST($4 AS numeric)"
        " RETURNING sequencial_titulo_pagar";
    // The last line by id absorbs the difference between the title's value and the sum of the
    // lines. With five lines of 200 and a value of 1000 it stays 200 + (1000 - 1000) = 200; with
    // 1000.01 it would become 200.01.
    const char* copiaLinhas =
        "INSERT INTO zorve_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_objeto_custo,"
        " codigo_empenho, origem, id_historico, valor)"
        " SELECT nextval('zorve_fin.sq_custo_titulo_pagar'), CAST($1 AS numeric), x.codigo_objeto_custo, x.codigo_empenho,"
        " x.origem, x.id_historico, CASE WHEN x.n = x.quantos THEN x.valor + (CAST($2 AS numeric) - x.total) ELSE x.valor END"
        " FROM (SELECT c.*, row_number() OVER (ORDER BY c.id_custo_titulo_pagar) n, COUNT(*) OVER () quantos,"
        " SUM(c.valor) OVER () total FROM zorve_fin.custo_titulo_pagar c WHERE c.sequencial_titulo_pagar = CAST($3 AS numeric)) x";
    for (auto _ : state) {
        state.PauseTiming();
        removeParcelas();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        PQclear(exec("SELECT COALESCE(SUM(valor), 0) FROM zorve_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = CAST($1 AS numeric)",
                     {titulo}));
        // A single commit covers all 720 rows; committing each installment would add the cost of
        // 120 commits to the raw time.
        executa("BEGIN");
        const QDate inicio = QDate::currentDate();
        // The number is i + 1 because the source holds 1: the copies run from BENCHPARC-2, due in
        // 30 days, to BENCHPARC-121, due in 3,600 days.
        for (int i = 1; i <= kParcelas; ++i) {
            PGresult* r = exec(copiaTitulo, {"BENCHPARC-" + std::to_string(i + 1),
                                             inicio.addDays(30 * i).toString(Qt::ISODate).toStdString(), "1000", titulo});
            const std::string novo = PQgetvalue(r, 0, 0);
            PQclear(r);
            PQclear(exec(copiaLinhas, {novo, "1000", titulo}));
        }
        executa("COMMIT");
        // Read after COMMIT, so the cost of making the rows durable is part of the sample.
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawGeraParcelas)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    // Set before QApplication is built, as its constructor chooses the platform plugin. A value
    // already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    // The source: a copy of a demo title with five cost lines of 200.
    titulo = valor("INSERT INTO zorve_fin.titulo_pagar SELECT (jsonb_populate_record(NULL::zorve_fin.titulo_pagar, to_jsonb(t)"
                   " || jsonb_build_object('sequencial_titulo_pagar', n.k, 'numero_titulo', 'BENCHPARC-1', 'valor', 1000))).*"
                   " FROM zorve_fin.titulo_pagar t, (SELECT nextval('zorve_fin.sq_titulo_pagar') k) n"
                   " WHERE t.sequencial_titulo_pagar = 91002 RETURNING sequencial_titulo_pagar");
    // With no title 91002 the INSERT ... SELECT adds no row and RETURNING gives none, so the key
    // is empty.
    if (titulo.empty()) {
        std::fprintf(stderr, "the demo title 91002 is missing: run make db first\n");
        return 1;
    }
    // generate_series repeats the same line five times, 5 × 200 = 1000, the value given to the
    // source title.
    executa("INSERT INTO zorve_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,"
            " codigo_objeto_custo, valor) SELECT nextval('zorve_fin.sq_custo_titulo_pagar'), " + titulo +
            ", 20, 12, 200 FROM generate_series(1, 5)");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The source goes too this time, since its key is no longer excluded.
    executa("DELETE FROM zorve_fin.titulo_pagar WHERE numero_titulo LIKE 'BENCHPARC-%'");
    const double layer = median(layerTimes) * 1e3, raw = median(rawTimes) * 1e3;
    // The ratio prints as 0 when there is no raw time, which avoids a division by zero.
    std::printf("120 installments with 5 cost lines each: median %.1f ms (target under 100 ms), raw %.1f ms, ratio %.2f "
                "(target at most 1.5)\n",
                layer, raw, raw > 0 ? layer / raw : 0.0);
    PQfinish(conn);
    return 0;
}
