// The state operations of the detail window on a large order (200 items, 20 lots, 2,000 lot
// price lines; bench/sql/ordem_compra_detalhe_grande.sql), the window open and the web hook
// unconfigured: the close with its closing step and approval attachment, and the approval,
// each in its transaction, the order put back to pending outside the timing. Beside each,
// the same statements run raw over libpq. Then the approval report of the order with 200
// items (150 added for the run and removed afterwards) printed to a PDF, beside its four
// queries run raw in one round trip. Then the same close and approval from the list's state
// buttons, the window never shown and the approver's login typed as soon as it comes up.
// Prints the medians and their targets.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Login.h"
#include "platform/widgets/Dialogs.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraRelatorio.h"

#include "CaixasRespondidas.h"
#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kOrdem = 6000001;
PGconn* conn = nullptr;
std::vector<double> closeTimes, approveTimes, rawCloseTimes, rawApproveTimes, pdfTimes, rawPdfTimes, listCloseTimes,
    listApproveTimes;
std::string rawRelatorio;  // the report's queries, their parameters written in

void executa(const std::string& sql) { PQclear(bench::execOrThrow(conn, sql)); }
void pendente() { executa("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'PE' WHERE id_ordem_compra_gado = 6000001"); }

struct Janela {
    Janela() {
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
        lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
    }
    ~Janela() {
        detalhe.reset();
        lista.reset();
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
    bool abre() {
        lista->MainTable.close();
        lista->MainTable.open();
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

void BM_FechaEAprova(benchmark::State& state) {
    CaixasRespondidas sim{false};
    Dialogs::Backend* antes = Dialogs::currentBackend();
    Dialogs::setBackend(&sim);
    pendente();
    Janela janela;
    if (!janela.abre()) {
        state.SkipWithError("the bench order is not in the list");
        return;
    }
    db::Query& ordem = janela.lista->MainTable;
    for (auto _ : state) {
        state.PauseTiming();
        pendente();
        ordem.cancel();
        ordem.refreshRecord(db::Query::RowGone::Keep);
        ordem.edit();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        janela.detalhe->Fechar(ordem, {}, [&] {
            janela.lista->fecharOrdemCompraGado(QString());
            janela.lista->gerarAnexoParaAprovacao(kOrdem);
        });
        closeTimes.push_back(clock.nsecsElapsed() / 1e9);
        clock.restart();
        janela.detalhe->Aprovar(ordem, QStringLiteral("BENCH"));
        approveTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    Dialogs::setBackend(antes);
    pendente();
}
BENCHMARK(BM_FechaEAprova)->Unit(benchmark::kMillisecond)->Iterations(9);

// The login of the approval typed at once: the bench's own user and password.
void entraAoAbrir() {
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        auto* login = qobject_cast<TCF_Login*>(QApplication::activeModalWidget());
        if (!login) return;
        timer->deleteLater();
        timer->stop();
        login->Edit1->setText(QString::fromUtf8(PQuser(conn)));
        login->Edit2->setText(qEnvironmentVariable("PGPASSWORD"));
        login->B_Ok->click();
    });
    timer->start();
}

void BM_ListaFechaEAprova(benchmark::State& state) {
    CaixasRespondidas sim{false};
    Dialogs::Backend* antes = Dialogs::currentBackend();
    Dialogs::setBackend(&sim);
    pendente();
    Janela janela;
    db::Query& ordem = janela.lista->MainTable;
    ordem.close();
    ordem.open();
    if (!ordem.locate(QStringLiteral("Número Ordem Compra"), {kOrdem})) {
        state.SkipWithError("the bench order is not in the list");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        pendente();
        ordem.refreshRecord();
        janela.lista->AtivaBotoes(ordem);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        janela.lista->SpeedButton1->click();
        listCloseTimes.push_back(clock.nsecsElapsed() / 1e9);
        entraAoAbrir();
        clock.restart();
        janela.lista->SpeedButton4->click();
        listApproveTimes.push_back(clock.nsecsElapsed() / 1e9);
        if (ordem.fieldByName(QStringLiteral("Situação")).asString() != QLatin1String("AP")) {
            state.SkipWithError("the order was not approved");
            break;
        }
    }
    Dialogs::setBackend(antes);
    pendente();
}
BENCHMARK(BM_ListaFechaEAprova)->Unit(benchmark::kMillisecond)->Iterations(9);


// The same writes as plain statements: the routine, the row read back and written, the
// attachment replaced (with a PDF-sized value), and the approval with its history row.
void BM_RawFechaEAprova(benchmark::State& state) {
    const std::string anexo = "'\\x" + std::string(8000, 'a') + "'";
    for (auto _ : state) {
        pendente();
        QElapsedTimer clock;
        clock.start();
        executa("BEGIN; SELECT zorve_pec.pkg_ordem_compra_gado_fechar(6000001);"
                "SELECT * FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 6000001;"
                "UPDATE zorve_pec.ordem_compra_gado SET situacao = 'FE', data_fechamento = current_date,"
                " usuario_fechamento = session_user WHERE id_ordem_compra_gado = 6000001;"
                "DELETE FROM zorve_ger.workflow_anexo WHERE id_tabela_base = 8 AND chave = '6000001';"
                "INSERT INTO zorve_ger.workflow_anexo VALUES (nextval('zorve_ger.sq_workflow_anexo'), 8, '6000001', now(),"
                " session_user, 'OC', " + anexo + "); COMMIT");
        rawCloseTimes.push_back(clock.nsecsElapsed() / 1e9);
        clock.restart();
        executa("BEGIN; SELECT zorve_pec.pkg_ordem_compra_gado_aprovar(6000001);"
                "SELECT * FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 6000001;"
                "INSERT INTO zorve_pec.historico_aprovacao_compra (id_historico_aprovacao_compra, id_ordem_compra_gado, tipo)"
                " VALUES (nextval('zorve_pec.sq_historico_aprovacao_compra'), 6000001, 'AP'); COMMIT");
        rawApproveTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    pendente();
}
BENCHMARK(BM_RawFechaEAprova)->Unit(benchmark::kMillisecond)->Iterations(9);

// The report's four statements as one text, the order's id and a word for each text parameter.
std::string consultasDoRelatorio() {
    TRelatorioOrdemCompra relatorio;
    std::string texto;
    for (db::Query* q : {&relatorio.Q_Relatorio, &relatorio.Q_RelatorioAdiantamento, &relatorio.QNegociacaoEspecie,
                         &relatorio.Q_Forma_Pagamento}) {
        QString sql = q->sql().text();
        sql.replace(QStringLiteral(":ID_ORDEM_COMPRA_GADO"), QString::number(kOrdem));
        sql.replace(QRegularExpression(QStringLiteral("(?<!:):[A-Z_]+")), QStringLiteral("'x'"));
        texto += sql.toStdString() + ";\n";
    }
    return texto;
}

void BM_RelatorioPdf(benchmark::State& state) {
    Janela janela;
    rawRelatorio = consultasDoRelatorio();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        executa("BEGIN");
        janela.lista->gerarAnexoParaAprovacao(kOrdem);
        executa("ROLLBACK");
        pdfTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RelatorioPdf)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_RawRelatorio(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        executa(rawRelatorio);
        rawPdfTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawRelatorio)->Unit(benchmark::kMillisecond)->Iterations(9);

void imprime(const char* what, const std::vector<double>& figure, const std::vector<double>& raw, double targetMs) {
    const double f = median(figure) * 1e3, r = median(raw) * 1e3;
    std::printf("%s: median %.1f ms (target under %.0f ms), raw %.1f ms, ratio %.2f\n", what, f, targetMs, r, r > 0 ? f / r : 0.0);
}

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
    // The approvals of an earlier run left history rows that hold the bench order.
    executa("DELETE FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = 6000001");
    if (!executaArquivo("ordem_compra_detalhe_grande.sql")) return 1;
    executa("UPDATE zorve_mat.integracao_api SET url = NULL WHERE nome = 'KorbinelWebhooks'");

    // The report's 200 items: the bench order's 50 and 150 more, removed at the end.
    executa("INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade,"
            " peso_medio, valor_arroba, observacao) SELECT 6000001, 1 + g % 4, 40, 18, 290, 'BENCH_ESTADO'"
            " FROM generate_series(1, 150) g");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    executa("DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 6000001 AND observacao = 'BENCH_ESTADO'");
    imprime("close with its attachment, window open", closeTimes, rawCloseTimes, 200);
    imprime("approve, web hook unconfigured", approveTimes, rawApproveTimes, 200);
    imprime("close from the list's button", listCloseTimes, rawCloseTimes, 200);
    imprime("approve from the list's button, login typed", listApproveTimes, rawApproveTimes, 200);
    imprime("approval report of 200 items to PDF", pdfTimes, rawPdfTimes, 300);
    PQfinish(conn);
    return 0;
}
