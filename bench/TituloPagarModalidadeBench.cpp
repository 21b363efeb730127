// The payment modalities of a title with 50 modality rows: the modality tab opened by the
// record window (rows, totals and portfolio) beside the rows' query run raw through libpq;
// the modality window shown on a row of each paying bank; the screen configuration alone,
// which runs on every entry-form change. Prints the medians, the ratio and their targets.
#include "framework/C_DataModule_Library.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeSql.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/db/SqlScanner.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures the modality tab, the modality window and its screen configuration on one title whose
// rows cover twelve banks. main inserts the title and its rows, runs the benchmarks, deletes the
// title and prints the medians. The window benchmarks share one path: a Sessao attaches the
// connection, abre loads the title into a list window, and AbreModalidades fills the rows they
// walk or edit. The two raw benchmarks send the tab's row query over the same connection, once
// parsed on each pass and once prepared.
PGconn* conn = nullptr;
std::string titulo;
std::vector<double> abaTimes, rawTimes, rawPreparedTimes, janelaTimes, telaTimes;
// The same twelve banks as the ARRAY in main's insert; the window benchmark looks for a row of
// each, so a bank added here needs rows there.
const int kBancos[] = {1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756};

void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }

std::string valor(const std::string& sql) {
    PGresult* r = bench::execOrThrow(conn, sql);
    const std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

// Holds the global data module and the attached connection for one benchmark. It is declared first
// in each function so that it is destroyed last, after the list window that works through it.
struct Sessao {
    TDataModule_Library dataModule;
    Sessao() {
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
    }
    ~Sessao() {
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
};

// Loads the bench title and ties the record window to the list's query. The reference points into
// lista, which must outlive it, and a Sessao must already be in place. The modalities are left
// closed: each caller opens them, inside or outside its clock.
TF_Titulo_Pagar_Detalhe& abre(TF_Titulo_Pagar& lista) {
    lista.AbreParaAdiantamento(QString::fromStdString(titulo).toInt());
    TF_Titulo_Pagar_Detalhe& j = *lista.Detalhe;
    j.MainTable = &lista.Q_TituloPagar;
    return j;
}

void BM_AbreModalidades(benchmark::State& state) {
    Sessao sessao;
    auto lista = std::make_unique<TF_Titulo_Pagar>();
    TF_Titulo_Pagar_Detalhe& j = abre(*lista);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        j.AbreModalidades();
        abaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    // Read after the loop, so it gives the row count of the last opening.
    state.counters["rows"] = j.Q_Titulo_Modalidade.recordCount();
}
BENCHMARK(BM_AbreModalidades)->Unit(benchmark::kMillisecond)->Iterations(30);

// The rows' query alone, with the title's key.
void BM_RawModalidades(benchmark::State& state) {
    // The SQL text comes from a plain function, so no window or Sessao is needed. The scan turns
    // the named parameter into $1, which is bound to the title's key.
    const QByteArray sql = db::scanParameters(ModalidadeSql::Q_Titulo_Modalidade().join(u'\n')).positional.toUtf8();
    const char* valores[] = {titulo.c_str()};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Sends the text on each pass, so the server parses and plans it every time; the null type
        // list leaves the parameter's type for the server to infer.
        PGresult* r = PQexecParams(conn, sql.constData(), 1, nullptr, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
        state.counters["rows"] = PQntuples(r);
        PQclear(r);
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawModalidades)->Unit(benchmark::kMillisecond)->Iterations(30);

// The same query prepared once, untimed, and run by its name: the tab keeps its query
// prepared on the session, so this is the plainest libpq form of what it sends.
void BM_RawModalidadesPreparada(benchmark::State& state) {
    const QByteArray sql = db::scanParameters(ModalidadeSql::Q_Titulo_Modalidade().join(u'\n')).positional.toUtf8();
    // Parsing is paid here, before the loop, so the samples hold only the bind, the run and the
    // transfer of the rows.
    PGresult* preparada = PQprepare(conn, "bench_modalidades", sql.constData(), 1, nullptr);
    if (PQresultStatus(preparada) != PGRES_COMMAND_OK) throw std::runtime_error(PQresultErrorMessage(preparada));
    PQclear(preparada);
    const char* valores[] = {titulo.c_str()};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PGresult* r = PQexecPrepared(conn, "bench_modalidades", 1, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
        state.counters["rows"] = PQntuples(r);
        PQclear(r);
        rawPreparedTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    // A prepared name lasts as long as the session, so it is freed here; preparing it again on
    // this connection would otherwise fail.
    PQclear(PQexec(conn, "DEALLOCATE bench_modalidades"));
}
BENCHMARK(BM_RawModalidadesPreparada)->Unit(benchmark::kMillisecond)->Iterations(30);

// The window shown (its show handler through the event loop) on the row of each bank, in edit.
void BM_MostraJanela(benchmark::State& state) {
    Sessao sessao;
    auto lista = std::make_unique<TF_Titulo_Pagar>();
    TF_Titulo_Pagar_Detalhe& j = abre(*lista);
    j.AbreModalidades();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
    w.MainTable = &j.Q_Titulo_Modalidade;
    for (auto _ : state) {
        for (int banco : kBancos) {
            db::Query& m = j.Q_Titulo_Modalidade;
            // The search for a bank starts from the top each time, since the cursor still stands
            // on the row of the bank before. It stops at the bank's first row.
            m.first();
            while (!m.eof() && m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asString().toInt() != banco) m.next();
            // Edit mode is entered off the clock, so a sample covers the show and the events it
            // raises. Five passes over twelve banks give 60 samples.
            m.edit();
            QElapsedTimer clock;
            clock.start();
            w.show();
            QApplication::processEvents();
            janelaTimes.push_back(clock.nsecsElapsed() / 1e9);
            // Showing a visible window does nothing, so it is hidden before the next bank. The
            // cancel then leaves edit mode without saving, so the cursor can move on.
            w.hide();
            m.cancel();
        }
    }
}
BENCHMARK(BM_MostraJanela)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ConfiguraTelaBanco(benchmark::State& state) {
    Sessao sessao;
    auto lista = std::make_unique<TF_Titulo_Pagar>();
    TF_Titulo_Pagar_Detalhe& j = abre(*lista);
    j.AbreModalidades();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
    w.MainTable = &j.Q_Titulo_Modalidade;
    w.leiaute_pagfor = QStringLiteral("CNAB 240");
    db::Query& m = j.Q_Titulo_Modalidade;
    m.first();
    // One row stays in edit for the whole loop and takes each bank and form in turn; the cancel
    // after the loop discards them.
    m.edit();
    const char* formas[] = {"01", "16", "22", "30", "45", "11"};
    int i = 0;
    for (auto _ : state) {
        // The fields are set before the clock starts, so only ConfiguraTelaBanco is timed. Pass 0
        // pairs bank 1 with form 01, pass 7 bank 409 with form 16. The pairs repeat after 12
        // passes, so 240 passes run each of them 20 times.
        m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setAsInteger(kBancos[i % 12]);
        m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).setAsString(QLatin1String(formas[i % 6]));
        ++i;
        QElapsedTimer clock;
        clock.start();
        w.ConfiguraTelaBanco();
        telaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    m.cancel();
}
BENCHMARK(BM_ConfiguraTelaBanco)->Unit(benchmark::kMillisecond)->Iterations(240);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    // Qt picks its platform plugin when QApplication is built, so this must come first. Offscreen
    // lets the windows be shown without a display, and a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    titulo = valor("INSERT INTO zorve_fin.titulo_pagar SELECT (jsonb_populate_record(NULL::zorve_fin.titulo_pagar, to_jsonb(t)"
                   " || jsonb_build_object('sequencial_titulo_pagar', n.k, 'numero_titulo', 'BENCHMOD', 'valor', 900000))).*"
                   " FROM zorve_fin.titulo_pagar t, (SELECT nextval('zorve_fin.sq_titulo_pagar') k) n"
                   " WHERE t.sequencial_titulo_pagar = 91002 RETURNING sequencial_titulo_pagar");
    // An empty key means the SELECT found no row 91002 to copy, so the run stops before any
    // modality is inserted.
    if (titulo.empty()) {
        std::fprintf(stderr, "the demo title 91002 is missing: run make db first\n");
        return 1;
    }
    // 50 rows over the twelve paying banks, a few rejected or paid by the bank.
    executa("INSERT INTO zorve_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
            " codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, finalidade_doc, tipo_conta, codigo_indice,"
            " pagamento_fgts) SELECT nextval('zorve_fin.sq_titulo_pagar_modalidade'), " + titulo +
            ", 100, (ARRAY[1, 33, 41, 237, 341, 356, 399, 409, 422, 637, 745, 756])[1 + g % 12], '01',"
            " 'Crédito em Conta Corrente', '20', '1', 1, '0' FROM generate_series(1, 50) g");
    // Takes the six lowest modality keys and marks even ones R and odd ones O; six consecutive
    // keys give three of each.
    executa("INSERT INTO zorve_fin.item_pagamento_eletronico (sequencial_titulo_pagar, retorno, id_titulo_pagar_modalidade)"
            " SELECT sequencial_titulo_pagar, CASE WHEN id_titulo_pagar_modalidade % 2 = 0 THEN 'R' ELSE 'O' END,"
            " id_titulo_pagar_modalidade FROM zorve_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = " + titulo +
            " ORDER BY id_titulo_pagar_modalidade LIMIT 6");
    // Refreshes the planner's statistics after the bulk insert, so that the timed queries are
    // planned with the new rows counted.
    executa("ANALYZE zorve_fin.titulo_pagar_modalidade");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    executa("DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + titulo);
    bench::printComparison("modality tab of a title with 50 modalities (target 1.3 times raw)", median(abaTimes),
                           median(rawTimes), 1.3);
    // A benchmark filter on the command line can leave either vector empty, and the ratio needs
    // samples on both sides.
    if (!rawPreparedTimes.empty() && !abaTimes.empty())
        std::printf("the same rows' query prepared once and run raw: median %.2f ms (the tab %.2f times it)\n",
                    median(rawPreparedTimes) * 1e3, median(abaTimes) / median(rawPreparedTimes));
    std::printf("modality window shown on a row of each bank: median %.2f ms (target under 150 ms)\n", median(janelaTimes) * 1e3);
    std::printf("screen configuration by bank and entry form: median %.3f ms (target under 5 ms)\n", median(telaTimes) * 1e3);
    PQfinish(conn);
    return 0;
}
