// The payment receipt in layout F for 200 selected open titles of 20 suppliers, each title with
// two payments: the receipt's queries reopened and the report laid out (each supplier's 20
// payment lines in its sub-reports, both copies going on over a second page) and written to a PDF file, beside the same
// queries run raw through libpq (the payees, then each payee's amount paid and payment lines).
//
// Prints the medians, their ratio and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "payables/U_Titulo_Pagar_DataPagamentoSql.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/db/SqlScanner.h"
#include "platform/report/ReportOutput.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Suppliers and entities take the keys base + 1 to base + 20, and limpa deletes by that range, so
// nothing else may keep rows there.
constexpr int kFornecedorBase = 9600000;
PGconn* conn = nullptr;
// Seconds, one entry per iteration; main takes the medians after both benchmarks have run.
std::vector<double> layerTimes, rawTimes;
int paginas = 0;

void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }

// Lends the already open connection to the data module for the length of the run. The inner block
// destroys the form before the connection is detached and the global pointer cleared.
void BM_ReciboLayoutF(benchmark::State& state) {
    TDataModule_Library dataModule;
    DataModule_Library = &dataModule;
    dataModule.Database1.attach(conn);
    QTemporaryDir pasta;
    {
        TF_Titulo_Pagar_DataPagamento f;
        f.layout = QStringLiteral("LAYOUT_F");
        f.AbreEmpresa(1);
        for (auto _ : state) {
            QElapsedTimer clock;
            // The clock covers the reopened queries, the layout and the PDF; building the form and
            // opening company 1, the one prepara gives its titles, stay outside it.
            clock.start();
            f.AbreRecibo();
            const report::PreparedReport pronto = f.ppRLayout_F.prepare();
            report::writePdf(pronto, pasta.filePath(QStringLiteral("recibo.pdf")), QStringLiteral("Recibo"));
            layerTimes.push_back(clock.nsecsElapsed() / 1e9);
            paginas = pronto.pageCount();
        }
    }
    dataModule.Database1.detach();
    DataModule_Library = nullptr;
}
// A fixed odd count leaves one middle sample for the median, the sixth of 11 in order.
BENCHMARK(BM_ReciboLayoutF)->Unit(benchmark::kMillisecond)->Iterations(11);

// A statement with its named parameters taken from `valores` by name.
struct Cru {
    std::string sql;
    QStringList nomes;
    // The scan turns the named parameters into positional ones once, and nomes keeps the names in
    // the order in which roda supplies the values.
    explicit Cru(const QStringList& linhas) {
        const db::ScannedSql s = db::scanParameters(linhas.join(u'\n'));
        sql = s.positional.toStdString();
        nomes = s.names;
    }
    // Asks `valor` for each parameter under its upper-cased name, the form the callback compares
    // with. The caller owns the returned result and must clear it.
    PGresult* roda(const std::function<QByteArray(const QString&)>& valor) const {
        std::vector<QByteArray> textos;
        std::vector<const char*> ponteiros;
        for (const QString& nome : nomes) textos.push_back(valor(nome.toUpper()));
        // A null QByteArray becomes a null pointer, which libpq sends as SQL NULL, while an empty
        // one would go as an empty string. The pointers borrow from `textos`, which has to outlive
        // the call.
        for (const QByteArray& t : textos) ponteiros.push_back(t.isNull() ? nullptr : t.constData());
        PGresult* r = PQexecParams(conn, sql.c_str(), static_cast<int>(ponteiros.size()), nullptr, ponteiros.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
        return r;
    }
};

void BM_ConsultasCruas(benchmark::State& state) {
    // Scanned before the loop so that the timing holds only execution and conversion. The payees
    // are read first, then two statements run for each of them: 20 payee rows make 1 + 20 × 2 = 41
    // round trips.
    const Cru recibo(ReciboSql::recibo()), pagamento(ReciboSql::pagamento()), formas(ReciboSql::formaPagamento());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Every parameter of the payee query goes as NULL here.
        PGresult* favorecidos = recibo.roda([](const QString&) { return QByteArray(); });
        bench::convertPlainly(favorecidos);
        const int tipo = PQfnumber(favorecidos, "tipo_favorecido"), codigo = PQfnumber(favorecidos, "codigo_favorecido"),
                  liquidada = PQfnumber(favorecidos, "baixa_liquidada"), data = PQfnumber(favorecidos, "data_recibo");
        for (int i = 0; i < PQntuples(favorecidos); ++i) {
            auto valor = [&](const QString& nome) -> QByteArray {
                // Feeds the payee's own columns back as parameters of the two inner queries. Any
                // name but the first three falls through to data_recibo, so a query that gains a
                // parameter needs a branch here.
                const int coluna = nome == QLatin1String("TIPO_FAVORECIDO") ? tipo
                                   : nome == QLatin1String("CODIGO_FAVORECIDO") ? codigo
                                   : nome == QLatin1String("BAIXA_LIQUIDADA") ? liquidada
                                                                              : data;
                return QByteArray(PQgetvalue(favorecidos, i, coluna));
            };
            for (const Cru* c : {&pagamento, &formas}) {
                PGresult* r = c->roda(valor);
                bench::convertPlainly(r);
                PQclear(r);
            }
        }
        PQclear(favorecidos);
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_ConsultasCruas)->Unit(benchmark::kMillisecond)->Iterations(11);

void limpa();

// Clears earlier rows, then writes entities, suppliers, titles, bank movements and payments in
// that order, since each step refers to keys written before it. A failure before COMMIT leaves
// none of the new rows, because main exits and the server drops the open transaction.
void prepara() {
    const std::string base = std::to_string(kFornecedorBase);
    limpa();
    executa("BEGIN");
    executa("INSERT INTO zorve_ven.entidade (id_entidade, codigo_entidade, nome, razao_social, tipo_pessoa, cpf_cnpj, cidade, uf,"
            " endereco, numero) SELECT " + base + " + g, " + base + " + g, 'FORNECEDOR ' || g, 'FORNECEDOR RECIBO ' || g, 'F',"
            " lpad(CAST(g AS varchar), 11, '0'), 'Campo Grande', 'MS', 'Rua ' || g, CAST(g AS varchar) FROM generate_series(1, 20) g");
    executa("INSERT INTO zorve_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc) SELECT " + base + " + g, " + base +
            " + g, 'FORNECEDOR RECIBO ' || g, lpad(CAST(g AS varchar), 11, '0') FROM generate_series(1, 20) g");
    // Fixes one sequence value k for each g, so that titles, payments and the selection agree on
    // the keys. The table lives as long as this connection.
    executa("CREATE TEMPORARY TABLE bench_titulo AS SELECT nextval('zorve_fin.sq_titulo_pagar') k, g FROM generate_series(1, 200) g");
    // Clones title 91002 as JSON: the right side of || wins, so the listed fields are replaced and
    // the others keep the template's values. Suppliers rotate by g % 20: g = 1 goes to 9600002 and
    // g = 20 to 9600001, which gives each supplier ten titles.
    executa("INSERT INTO zorve_fin.titulo_pagar SELECT (jsonb_populate_record(NULL::zorve_fin.titulo_pagar, to_jsonb(t)"
            " || jsonb_build_object('sequencial_titulo_pagar', b.k, 'numero_titulo', 'REC-' || b.g, 'valor', 1000 + b.g,"
            " 'codigo_fornecedor', " + base + " + 1 + b.g % 20, 'codigo_empresa', 1, 'codigo_cliente', NULL,"
            " 'data_baixa', NULL))).*"
            " FROM zorve_fin.titulo_pagar t, bench_titulo b WHERE t.sequencial_titulo_pagar = 91002");
    // The factor 2 leaves room for p = 0 and p = 1 without collisions: g = 1 takes 8000002 and
    // 8000003, g = 200 takes 8000400 and 8000401, all inside the range limpa deletes.
    executa("INSERT INTO zorve_fin.movimento_bancario (id_movimento_bancario, id_conta_corrente, especie, numero_documento, data)"
            " SELECT 8000000 + b.g * 2 + p, 90001, 'TED', 'R' || b.g || '-' || p, current_date - p FROM bench_titulo b, generate_series(0, 1) p");
    // Repeats the movement's id formula to pair each payment with its movement. Ten titles with
    // two payments of 500 come to 20 lines and 10000 per supplier.
    executa("INSERT INTO zorve_fin.pagamento_titulo (sequencial_titulo_pagar, id_movimento_bancario, data_pagamento, valor_pago,"
            " valor_bruto, valor_liquido, moeda_pagamento, codigo_tipo_baixa)"
            " SELECT b.k, 8000000 + b.g * 2 + p, current_date - p, 500, 500, 500, 1, 1 FROM bench_titulo b, generate_series(0, 1) p");
    executa("COMMIT");
    // The selection is kept as rows under key 0; older ones go first so that just the 200 bench
    // titles remain.
    executa("DELETE FROM zorve.clausula_in WHERE chave = 0");
    executa("INSERT INTO zorve.clausula_in (chave, numero) SELECT 0, k FROM bench_titulo");
}

// What this bench wrote, also what an interrupted run left.
void limpa() {
    const std::string base = std::to_string(kFornecedorBase);
    executa("DELETE FROM zorve.clausula_in WHERE chave = 0");
    // Titles are found through their supplier, because their keys came from a sequence and those
    // of an interrupted run are not known. Payments must therefore go while the titles still
    // exist, and titles before their suppliers.
    const std::string titulos = "SELECT sequencial_titulo_pagar FROM zorve_fin.titulo_pagar WHERE codigo_fornecedor BETWEEN " + base +
                                " AND " + base + " + 20";
    executa("DELETE FROM zorve_fin.pagamento_titulo WHERE sequencial_titulo_pagar IN (" + titulos + ")");
    executa("DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (" + titulos + ")");
    executa("DELETE FROM zorve_fin.movimento_bancario WHERE id_movimento_bancario BETWEEN 8000000 AND 8000999");
    executa("DELETE FROM zorve_mat.fornecedor WHERE codigo_fornecedor BETWEEN " + base + " AND " + base + " + 20");
    executa("DELETE FROM zorve_ven.entidade WHERE id_entidade BETWEEN " + base + " AND " + base + " + 20");
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    // Lets the bench run without a display unless the caller chose a platform; it has to be set
    // before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    try {
        prepara();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s (the demo title 91002 and bank account 90001 are needed: run make db first)\n", e.what());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    limpa();
    PQfinish(conn);
    std::printf("pages: %d\n", paginas);
    bench::printComparison("layout F receipt of 200 titles of 20 suppliers, laid out and written to PDF (target under 2 s)",
                           median(layerTimes), median(rawTimes), 4.0);
    std::printf("peak memory %.0f MB\n", bench::peakRssKb() / 1024.0);
    return 0;
}
