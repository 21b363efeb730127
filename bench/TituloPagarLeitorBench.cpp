// The bar-code entry of the modality window: a reading written to a socat pseudo-terminal
// until it stands in the slip entry, beside the same bytes read by a bare QSerialPort; and a
// slip cut by a 20-row layout with its field grid rebuilt, beside the layout query alone run
// raw through libpq. Prints the medians, the ratios and their targets.
#include "framework/C_DataModule_Library.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/io/SerialPort.h"
#include "support/SerialPair.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSerialPort>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures two paths of the slip entry, a scanner reading that travels from a serial port to the
// edit field and the cutting of a bar code into its layout fields, each beside a bare counterpart.
// main creates a title on the ordinary connection, and a bank, code type, layout and reader
// settings on the admin one. The window benchmarks then stand on a Sessao, and on it a Janela with
// an unsaved slip row. Samples in seconds gather in the vectors here and are printed after the
// fixture is removed.
PGconn* conn = nullptr;
std::string titulo, tipo;
std::vector<double> leituraTimes, leituraCruaTimes, corteTimes, corteCruoTimes;
// 44 digits, matching the layout main inserts: positions 1 to 3 give bank 998, 10 to 19 the value
// 0000012345, 20 to 21 the portfolio 01.
const QString kCodigo = QStringLiteral("99891999900000123450112345678901234567890123");
// Used twice, as the ClientName variable and as the estacao of the reader row; the two must agree
// for the reader's settings to be found.
const char* const kEstacao = "BENCH-LEITOR";

void executa(PGconn* c, const std::string& sql) { PQclear(bench::execOrThrow(c, sql)); }

// The default argument is evaluated at each call, so it takes the connection main has opened by
// then and not the initial null.
std::string valor(const std::string& sql, PGconn* c = conn) {
    PGresult* r = bench::execOrThrow(c, sql);
    const std::string v = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    PQclear(r);
    return v;
}

// Points the global data module at its own member and attaches the connection for as long as it
// lives. Declare it before any window: locals are destroyed in reverse order, so the windows go
// while the session is still attached.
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

// The modality window on a new bank-1 slip row of the bench title, of the bench's type.
struct Janela {
    // Owns the list window; j and w are plain pointers reached through it and are not deleted
    // here.
    std::unique_ptr<TF_Titulo_Pagar> lista = std::make_unique<TF_Titulo_Pagar>();
    TF_Titulo_Pagar_Detalhe* j = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade* w = nullptr;
    Janela() {
        lista->AbreParaAdiantamento(QString::fromStdString(titulo).toInt());
        j = lista->Detalhe;
        j->MainTable = &lista->Q_TituloPagar;
        j->AtivaOuDesativa = true;
        // The title is put in edit before its modalities are opened and a row is inserted under
        // it; the destructor cancels both.
        lista->Q_TituloPagar.edit();
        j->AbreModalidades();
        w = j->F_Titulo_Pagar_Detalhe_Modalidade;
        // Must come before the first campo call, which looks its fields up through w->MainTable.
        w->MainTable = &j->Q_Titulo_Modalidade;
        j->Q_Titulo_Modalidade.insert();
        campo("CODIGO_BANCO_MODALIDADE").setAsInteger(1);
        campo("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("31"));
        // Called once the bank and the modality are in the row, and before the supplier's bank and
        // code type are filled in.
        w->MostraTabBanco();
        campo("CODIGO_BANCO_FORNECEDOR").setAsInteger(998);
        campo("ID_TIPO_CODBAR").setAsInteger(QString::fromStdString(tipo).toInt());
    }
    // Drops the unsaved modality row first and then the title's edit, so neither is posted. This
    // body runs before lista is released, while j is still valid.
    ~Janela() {
        j->Q_Titulo_Modalidade.cancel();
        lista->Q_TituloPagar.cancel();
    }
    db::Field& campo(const char* nome) { return w->MainTable->fieldByName(QLatin1String(nome)); }
};

// Spins the event loop until the condition holds or 3 seconds pass. The loop has to run because
// serial data is announced through its events; the 1 is a limit in milliseconds on each round of
// events, not a sleep. The last call to pronto decides the result, so a condition met in the final
// round still counts.
bool espera(const std::function<bool()>& pronto) {
    QElapsedTimer t;
    t.start();
    while (!pronto() && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return pronto();
}

// From the write into the cable's other end until the entry shows the code.
void BM_LeituraAteAEntrada(benchmark::State& state) {
    Sessao sessao;
    SerialPair par;
    QTemporaryDir pasta;
    QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
    if (!portas.open(QIODevice::WriteOnly)) throw std::runtime_error("the port file cannot be written");
    portas.write("[Portas]\nCOM7=" + QFile::encodeName(par.device()) + "\n");
    // Closing writes out the buffered text, so the mapping from COM7 to the pseudo-terminal is on
    // disk before the reader connects.
    portas.close();
    qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));
    // Both variables are set before the window exists. The station leads to the reader row in the
    // database, that row names COM7, and the port file turns COM7 into the device of the pair.
    qputenv("ClientName", kEstacao);
    Janela janela;
    janela.w->ConectaLeitorCodBar();
    if (!janela.w->ComPortLeitor->isOpen()) throw std::runtime_error("the reader's port did not open");
    auto* entrada = janela.w->Controle<QLineEdit>(QStringLiteral("edtCodBarBB"));
    const QByteArray bytes = kCodigo.toLatin1() + "\r\n";
    for (auto _ : state) {
        // Every pass sends the same code, so without this the wait would end at once on the text
        // of the pass before.
        entrada->clear();
        QElapsedTimer clock;
        clock.start();
        par.send(bytes);
        // The entry must equal the code exactly, so the CR and LF that were sent may not show up
        // in it.
        if (!espera([entrada] { return entrada->text() == kCodigo; })) throw std::runtime_error("the reading did not arrive");
        leituraTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    janela.w->ComPortLeitor->close();
}
BENCHMARK(BM_LeituraAteAEntrada)->Unit(benchmark::kMillisecond)->Iterations(200);

// The same bytes read by a bare QSerialPort until the line end came.
void BM_LeituraCrua(benchmark::State& state) {
    SerialPair par;
    QSerialPort porta(par.device());
    if (!porta.open(QIODevice::ReadWrite)) throw std::runtime_error("the raw port did not open");
    const QByteArray bytes = kCodigo.toLatin1() + "\r\n";
    QByteArray lido;
    // Bytes may arrive in several pieces, so they are gathered until the line end is seen. The
    // buffer is emptied before each pass, or the old line end would satisfy the wait.
    QObject::connect(&porta, &QSerialPort::readyRead, [&] { lido += porta.readAll(); });
    for (auto _ : state) {
        lido.clear();
        QElapsedTimer clock;
        clock.start();
        par.send(bytes);
        if (!espera([&] { return lido.endsWith("\r\n"); })) throw std::runtime_error("the raw reading did not arrive");
        leituraCruaTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_LeituraCrua)->Unit(benchmark::kMillisecond)->Iterations(200);

// The slip cut by the 20-row layout and the grid rebuilt.
void BM_CorteDoBoleto(benchmark::State& state) {
    Sessao sessao;
    Janela janela;
    auto* entrada = janela.w->Controle<QLineEdit>(QStringLiteral("edtCodBarBB"));
    // Set once, off the clock: each pass cuts the same text again.
    entrada->setText(kCodigo);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        janela.w->SetarCodBarraBoleto();
        corteTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
    state.counters["grid rows"] = janela.w->Q_Grid.recordCount();
}
BENCHMARK(BM_CorteDoBoleto)->Unit(benchmark::kMillisecond)->Iterations(200);

// The layout query alone, with its two values.
void BM_CorteCru(benchmark::State& state) {
    const char* sql = "Select /*PRG #6018 */ C.* , MAX(C.posicao + C.tamanho - 1) over() posicao_maxima "
                      "  From zorve_fin.V_Config_Boleto C  Where C.Id_Tipo_CodBar = $1 "
                      "   and Tipo             = $2  Order By Ordem";
    // The bench's code type, and the tipo 0 that main gives all its layout rows. For these,
    // posicao_maxima is 44: the last piece starts at 44 with length 1, and 44 + 1 - 1 = 44.
    const char* valores[] = {tipo.c_str(), "0"};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        PGresult* r = PQexecParams(conn, sql, 2, nullptr, valores, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) throw std::runtime_error(PQresultErrorMessage(r));
        state.counters["rows"] = PQntuples(r);
        // Inside the timed span, so the raw side bears this work as well as the query.
        bench::convertPlainly(r);
        PQclear(r);
        corteCruoTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_CorteCru)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    conn = db::Database::connect({}, {}, {});
    PGconn* admin = bench::adminConnection();
    titulo = valor("INSERT INTO zorve_fin.titulo_pagar SELECT (jsonb_populate_record(NULL::zorve_fin.titulo_pagar, to_jsonb(t)"
                   " || jsonb_build_object('sequencial_titulo_pagar', n.k, 'numero_titulo', 'BENCHCOD'))).*"
                   " FROM zorve_fin.titulo_pagar t, (SELECT nextval('zorve_fin.sq_titulo_pagar') k) n"
                   " WHERE t.sequencial_titulo_pagar = 91002 RETURNING sequencial_titulo_pagar");
    if (titulo.empty()) {
        std::fprintf(stderr, "the demo title 91002 is missing: run make db first\n");
        return 1;
    }
    // A bank of the bench with one bar-code type and a 20-row layout: the fixed parts, the
    // portfolio, and our number and the free field in seven pieces each.
    const auto limpa = [admin] {
        executa(admin, std::string("DELETE FROM zorve_pcp.parametro_balanca WHERE estacao = '") + kEstacao + "'");
        executa(admin, "DELETE FROM zorve_fin.config_boleto WHERE codigo_banco = 998");
        executa(admin, "DELETE FROM zorve_fin.tipo_codbar WHERE codigo_banco = 998");
        executa(admin, "DELETE FROM zorve_fin.banco WHERE codigo_banco = 998");
    };
    limpa();  // what an interrupted run left
    executa(admin, "INSERT INTO zorve_fin.banco (codigo_banco, nome) VALUES (998, 'BANCO DO BENCH') ON CONFLICT DO NOTHING");
    // The generated key is kept as text: Janela writes it to the slip row and the raw query binds
    // it as $1. There is no open transaction on this connection, so the row is committed and
    // visible to the other session.
    tipo = valor("INSERT INTO zorve_fin.tipo_codbar (descricao, codigo_banco, codigo_barra_padrao)"
                 " VALUES ('BOLETO DO BENCH', 998, 1) RETURNING id_tipo_codbar",
                 admin);
    // Orders 1001 to 1020. The seven NOSSO_NUMERO pieces start at 22, 24 and so on to 34, two
    // digits each, and give 12, 34, 56, 78, 90, 12, 34 for the bench code. The CAMPO_LIVRE pieces
    // start at 20, 24 and so on to 44: six of four digits and one of a single digit, 25 in all.
    // The two groups overlap on purpose of the positions, as both read from the same stretch of
    // the code.
    executa(admin, "INSERT INTO zorve_fin.config_boleto (ordem, codigo_banco, nome_campo, posicao, tamanho, descricao, tipo)"
                   " SELECT 1000 + o, 998, c, p, t, c, 0 FROM (VALUES (1, 'CODIGO_BANCO', 1, 3), (2, 'MOEDA', 4, 1),"
                   " (3, 'DIGITO_CODIGO_BARRA', 5, 1), (4, 'FATOR_VENCIMENTO', 6, 4), (5, 'VALOR_DOCUMENTO', 10, 10),"
                   " (6, 'CARTEIRA', 20, 2)) v(o, c, p, t)"
                   " UNION ALL SELECT 1006 + g, 998, 'NOSSO_NUMERO', 22 + 2 * (g - 1), 2, 'NOSSO NÚMERO', 0"
                   " FROM generate_series(1, 7) g"
                   " UNION ALL SELECT 1013 + g, 998, 'CAMPO_LIVRE', 20 + 4 * (g - 1), CASE WHEN g < 7 THEN 4 ELSE 1 END,"
                   " 'CAMPO LIVRE', 0 FROM generate_series(1, 7) g");
    // The reader of the bench's station, in the session's company.
    const std::string empresa = valor("SELECT COALESCE(zorve.pkg_zorve_get_empresa(), 0)");
    executa(admin, "INSERT INTO zorve_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, bits_segundos_leitor,"
                   " bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (" + empresa +
                       ", '" + kEstacao + "', 'COM7', 9600, 8, 1, 'Nenhum', 'Nenhum') ON CONFLICT DO NOTHING");
    executa(admin, "ANALYZE zorve_fin.config_boleto");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    limpa();
    executa(conn, "DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + titulo);
    bench::printComparison("a reading written to the pseudo-terminal until it stands in the entry (target 50 ms; ratio to a bare"
                           " QSerialPort read)",
                           median(leituraTimes), median(leituraCruaTimes), 3.0);
    // Samples are in seconds, so 1e3 turns the median into milliseconds.
    std::printf("reading until the entry: median %.2f ms (target under 50 ms)\n", median(leituraTimes) * 1e3);
    bench::printComparison("a slip cut by a 20-row layout and its grid rebuilt (target 2 times the layout query)",
                           median(corteTimes), median(corteCruoTimes), 2.0);
    std::printf("cut and grid: median %.3f ms (target under 10 ms)\n", median(corteTimes) * 1e3);
    PQfinish(admin);
    PQfinish(conn);
    return 0;
}
