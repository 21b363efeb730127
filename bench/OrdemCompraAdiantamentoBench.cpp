// The advances of demo order 1 in the detail window: one advance stored through the advance
// dialog's save (its checks, with the commitment checked against a unified chart of 20,000
// more accounts, the advance's write, the registry account's tax id and the commit), beside
// the same statements run one after the other over plain libpq in the same run; then "Gera
// Título" on the 500,000-title bench data (bench/sql/titulos_pagar_500k.sql), timed from the
// click to the title window shown. Prints the medians and the ratio to the raw side.
#include "framework/C_DataModule_Library.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Database.h"
#include "platform/widgets/Dialogs.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraAdiantamento.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kOrdem = 1;
constexpr int kAdiantamento = 90001;  // its account is the producer's registry account 90001
PGconn* conn = nullptr;
std::vector<double> saveTimes, rawTimes, titleTimes;

// Every box answered No (the title window is left without saving).
class RespondeNao : public Dialogs::Backend {
public:
    Dialogs::Button message(Dialogs::Kind, const QString&, const QString&, Dialogs::Buttons) override { return Dialogs::Button::No; }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

struct Janela {
    Janela() {
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
        lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
        if (!lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem})) throw std::runtime_error("no demo order 1");
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet5);
        if (!detalhe->Q_Adiantamento.locate(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), {kAdiantamento}))
            throw std::runtime_error("no demo advance");
    }
    ~Janela() {
        detalhe->hide();
        if (lista->MainTable.isEditing()) lista->MainTable.cancel();
        detalhe.reset();
        lista.reset();
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
    TDataModule_Library dataModule;
    std::unique_ptr<TF_OrdemCompra> lista;
    std::unique_ptr<TF_OrdemCompraDetalhe> detalhe;
};

// The statements of the save, each with its values: the inactive-account check, then the
// checks and writes in one transaction, committed. The values written are the ones the
// window's save has just written, so the window's row stays as it read it back.
double raw(const QByteArray& valor) {
    const char* const inativa = "SELECT 1 FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE WHERE ID_ENTIDADE = $1 AND CODIGO_BANCO = $2"
                                " AND AGENCIA = $3 AND CONTA = $4 AND COALESCE(ATIVA, 1) = 0";
    const char* const conta[] = {"108", "1", "1234", "45678"};
    const char* const comandos[][2] = {
        {"SELECT 1 FROM ZORVE_PEC.ACERTO WHERE ID_ORDEM_COMPRA_GADO = $1 AND VALOR_ADIANTAMENTO > 0 AND COALESCE(CANCELADO, 0) = 0",
         "1"},
        {"SELECT 1 FROM ZORVE_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = $1 AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND EXISTS "
         "(SELECT 1 FROM ZORVE_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = E.CODIGO_EMPENHO AND (CC.CODIGO_EMPRESA = 1 OR CC.CODIGO_EMPRESA "
         "IN (SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = 1)) AND "
         "ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)",
         "1"},
        {"SELECT NOME FROM ZORVE_FIN.BANCO WHERE CODIGO_BANCO = $1", "1"},
        {"SELECT ID_CONTA_CORRENTE_ENTIDADE FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE WHERE CODIGO_BANCO = 1 AND CONTA = '45678' AND "
         "AGENCIA = '1234' AND ID_ENTIDADE = $1 ORDER BY 1 LIMIT 1",
         "108"},
        {"UPDATE ZORVE_PEC.ADIANTAMENTO_COMPRA_GADO SET VALOR = $1 WHERE ID_ADIANTAMENTO_COMPRA_GADO = 90001", nullptr},
        {"UPDATE ZORVE_FIN.CONTA_CORRENTE_ENTIDADE SET CNPJ_CPF_FAVORECIDO = $1 WHERE ID_CONTA_CORRENTE_ENTIDADE = 90001",
         "10790123456"},
    };
    QElapsedTimer clock;
    clock.start();
    PQclear(PQexecParams(conn, inativa, 4, nullptr, conta, nullptr, nullptr, 0));
    PQclear(PQexec(conn, "BEGIN"));
    for (const auto& [sql, valorFixo] : comandos) {
        const char* valores[] = {valorFixo ? valorFixo : valor.constData()};
        PQclear(PQexecParams(conn, sql, 1, nullptr, valores, nullptr, nullptr, 0));
    }
    PQclear(PQexec(conn, "COMMIT"));
    return clock.nsecsElapsed() / 1e9;
}

void BM_GravaAdiantamento(benchmark::State& state) {
    Janela j;
    TF_OrdemCompraAdiantamento& dialogo = *j.detalhe->F_OrdemCompraAdiantamento;
    dialogo.MainTable = &j.detalhe->Q_Adiantamento;
    dialogo.plano_contas_unificado = 1;
    int centavos = 2000000;
    for (auto _ : state) {
        db::Query& q = j.detalhe->Q_Adiantamento;
        q.edit();
        q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setAsInteger(1);
        const QByteArray valor = QByteArray::number(++centavos / 100.0, 'f', 2);
        q.fieldByName(QStringLiteral("Valor")).setAsString(QString::fromLatin1(valor));
        QElapsedTimer clock;
        clock.start();
        try {
            dialogo.Grava();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        saveTimes.push_back(clock.nsecsElapsed() / 1e9);
        rawTimes.push_back(raw(valor));
    }
}
BENCHMARK(BM_GravaAdiantamento)->Unit(benchmark::kMillisecond)->Iterations(15);

// Each iteration clicks "Gera Título" on the advance without a title and leaves the title
// window as soon as it is shown.
void BM_GeraTitulo(benchmark::State& state) {
    Janela j;
    if (!j.detalhe->Q_Adiantamento.locate(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), {90002})) {
        state.SkipWithError("no demo advance without a title");
        return;
    }
    RespondeNao nao;
    Dialogs::setBackend(&nao);
    for (auto _ : state) {
        QElapsedTimer clock;
        bool mostrou = false;
        QTimer dirige;
        QObject::connect(&dirige, &QTimer::timeout, [&] {
            auto* titulo = qobject_cast<TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
            if (!titulo || !titulo->isVisible()) return;
            dirige.stop();
            titleTimes.push_back(clock.nsecsElapsed() / 1e9);
            mostrou = true;
            titulo->B_Sair->click();
        });
        dirige.start(0);
        clock.start();
        j.detalhe->SpeedButton7->click();
        if (!mostrou) {
            state.SkipWithError("the title window was not shown");
            break;
        }
    }
    Dialogs::setBackend(nullptr);
}
BENCHMARK(BM_GeraTitulo)->Unit(benchmark::kMillisecond)->Iterations(15);

bool carregaDados() {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/titulos_pagar_500k.sql"));
    PGconn* admin = bench::adminConnection();
    const bool ok = script.open(QIODevice::ReadOnly) && bench::runScript(admin, script.readAll()) &&
                    bench::runScript(admin, "INSERT INTO zorve_fis.conta_contabil (codigo_conta_contabil, conta, codigo_empresa)"
                                            " SELECT 7000000 + g, 7000000 + g, 1 + g % 3 FROM generate_series(1, 20000) g"
                                            " ON CONFLICT DO NOTHING;"
                                            "ANALYZE zorve_fin.titulo_pagar, zorve_fis.conta_contabil");
    PQfinish(admin);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!carregaDados()) return 1;
    conn = db::Database::connect({}, {}, {});

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    const double grava = median(saveTimes), bruto = median(rawTimes);
    std::printf("one advance stored through the dialog's save (unified chart of 20,000 more accounts, registry account"
                " refreshed): median %.1f ms (target under 100 ms); its statements raw %.1f ms, ratio %.2f (target <= 2)\n",
                grava * 1e3, bruto * 1e3, bruto > 0 ? grava / bruto : 0.0);
    std::printf("\"Gera Título\" on 500,000 titles, click to title window shown: median %.1f ms (target under 400 ms)\n",
                median(titleTimes) * 1e3);
    return 0;
}
