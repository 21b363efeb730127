// The control point of station ABATE01 on a day of 2,000 heads in 40 lots, 1,999 recorded, with
// 30 days of history (ponto_controle_2000.sql; the server's clock is moved to that day):
// - the window opened until its first paint (parameters, lists, readers, the day's 1,999
//   sequences in the grid, the reset), beside its queries run raw in the same session;
// - the next-animal step in schedule mode (the schedule query, the sequence, the grid
//   reopened), beside the same three queries run raw.
// - an ear tag read: its bytes written on a socat pair until the window shows the animal
//   (document, sex, age, breed, colours, shortcut), beside the reading's statements run raw.
// Prints the medians against their targets (300 ms, 20 ms and 30 ms) and the ratios.
//
// Runs against the local database with the demo (make bench sets PGHOST, PGUSER, PGPASSWORD ...).
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/io/SerialPacket.h"
#include "platform/io/SerialPort.h"
#include "traceability/U_Global_Library.h"
#include "traceability/U_PontoControleRastreabilidade1.h"
#include "traceability/U_PontoControleRastreabilidade1Valores.h"

#include "Median.h"
#include "RawBaseline.h"
#include "support/SerialPair.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

PGconn* conn = nullptr;
std::vector<double> abreTimes, abreRawTimes, proximoTimes, proximoRawTimes, leituraTimes, leituraRawTimes;

double segundos(const QElapsedTimer& relogio) { return relogio.nsecsElapsed() / 1e9; }

// Counts the window's paints.
class Pintura : public QObject {
public:
    bool pintou = false;

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) pintou = true;
        return false;
    }
};

void consome(const std::string& sql) {
    PGresult* r = bench::execOrThrow(conn, sql);
    for (int i = 0; i < PQntuples(r); ++i)
        for (int c = 0; c < PQnfields(r); ++c) benchmark::DoNotOptimize(PQgetvalue(r, i, c));
    PQclear(r);
}

// The window's statements, with the bench day (read once) and company 1 written in.
std::string kDia;

std::string sql(const db::Query& q) {
    std::string texto = q.sql().text().toStdString();
    const auto troca = [&texto](const std::string& de, const std::string& para) {
        for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size())) texto.replace(p, de.size(), para);
    };
    troca(":DATA_ABATE", kDia);
    troca(":CODIGO_EMPRESA", "1");
    troca(":ID_LAYOUT_EXP", "3");
    return texto;
}

void BM_AbreJanela(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        auto janela = std::make_unique<TF_PontoControleRastreabilidade1>();
        Pintura pintura;
        janela->installEventFilter(&pintura);
        janela->show();
        while (!pintura.pintou) QApplication::processEvents(QEventLoop::AllEvents, 5);
        abreTimes.push_back(segundos(relogio));
        janela->removeEventFilter(&pintura);
        janela->close();
    }
}
BENCHMARK(BM_AbreJanela)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_AbreRaw(benchmark::State& state) {
    TF_PontoControleRastreabilidade1 modelo;
    const std::vector<std::string> consultas = {
        sql(modelo.Q_Integracao),
        "SELECT zorve.sysdate()",
        "SELECT zorve.pkg_zorve_get_empresa()",
        "SELECT BUSCAR_SEQ_RASTREABILIDADE FROM zorve.config_zorve",
        "SELECT TIPO_SEQUENCIA_ABATE FROM zorve.config_zorve",
        "SELECT P.*, L.ATIVO, LC.ATIVO FROM ZORVE_PEC.PARAMETROS P LEFT JOIN ZORVE_VEN.LAYOUT_EXP L ON "
        "P.ID_LAYOUT_ETQ_IDENTIFICA_ABATE = L.ID_LAYOUT_EXP LEFT JOIN ZORVE_VEN.LAYOUT_EXP LC ON "
        "P.ID_LAYOUT_ETIQUETA_COURO = LC.ID_LAYOUT_EXP WHERE P.CODIGO_EMPRESA = 1",
        "SELECT tipo_leitor FROM zorve_pcp.parametro_balanca WHERE estacao = 'ABATE01' AND codigo_empresa = 1",
        sql(modelo.Q_Raca),
        sql(modelo.Q_Motivos),
        "SELECT * FROM zorve_pcp.parametro_balanca WHERE codigo_empresa = 1 AND estacao = 'ABATE01'",
        "SELECT (I.CODIGO_IDADE || ' - ' || I.DESCRICAO) LEGENDA FROM ZORVE_PEC.IDADE I ORDER BY I.MESES_INICIO",
        sql(modelo.Q_SequenciasGeradas),
        sql(modelo.Q_Grf),
    };
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        for (const std::string& consulta : consultas) consome(consulta);
        abreRawTimes.push_back(segundos(relogio));
    }
}
BENCHMARK(BM_AbreRaw)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_ProximoAnimal(benchmark::State& state) {
    TF_PontoControleRastreabilidade1 janela;
    janela.show();
    janela.Parametros.utilizaSeqLoteAutomatica = 1;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        janela.operacaoTela.atalhoAcionado = 1;
        janela.ExecutaAtalho();
        janela.AtualizaSequenciasGeradas();
        proximoTimes.push_back(segundos(relogio));
        if (janela.RegistroAbate.idLoteAbate.toInt() != 6200140) state.SkipWithError("the schedule did not give the last lot");
    }
}
BENCHMARK(BM_ProximoAnimal)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_ProximoAnimalRaw(benchmark::State& state) {
    TF_PontoControleRastreabilidade1 modelo;
    std::string grade = sql(modelo.Q_SequenciasGeradas);
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        consome(std::string("SELECT L.ID_LOTE_ABATE, SUM(C.QUANTIDADE) FROM ZORVE_PEC.LOTE_ABATE L JOIN ZORVE_PEC.LOTE_ABATE_CURRAL C ")
                + "ON C.ID_LOTE_ABATE = L.ID_LOTE_ABATE JOIN ZORVE_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = "
                  "L.ID_ORDEM_COMPRA_GADO WHERE O.CODIGO_EMPRESA = 1 AND L.DATA = " + kDia +
                " GROUP BY L.ID_LOTE_ABATE, L.SEQUENCIA ORDER BY L.SEQUENCIA");
        consome(std::string("SELECT NVL(MAX(SEQUENCIA_ABATE), 0) + 1 FROM ZORVE_PEC.REGISTRO_ABATE WHERE DATA_ABATE = ") + kDia +
                " AND CODIGO_EMPRESA = 1");
        consome(grade);
        proximoRawTimes.push_back(segundos(relogio));
    }
}
BENCHMARK(BM_ProximoAnimalRaw)->Unit(benchmark::kMillisecond)->Iterations(100);

// The last head of the day's last lot (6,200,140), not yet recorded.
const char* const kBrinco = "6200400000000500";

void BM_LeituraBrinco(benchmark::State& state) {
    SerialPair par;
    QTemporaryDir pasta;
    QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
    if (!portas.open(QIODevice::WriteOnly)) return state.SkipWithError("no port file");
    portas.write("[Portas]\nCOM7=" + QFile::encodeName(par.device()) + "\n");
    portas.close();
    qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));

    TF_PontoControleRastreabilidade1 janela;
    janela.show();
    janela.ComPort->portName = QStringLiteral("COM7");
    janela.ComDataPacket->stopString = "\r";
    janela.ComPort->open();
    janela.Parametros.utilizaSeqLoteAutomatica = 1;
    janela.operacaoTela.atalhoAcionado = 114;
    janela.ExecutaAtalho();
    if (janela.RegistroAbate.idLoteAbate.toInt() != 6200140) return state.SkipWithError("the schedule did not give the last lot");
    for (auto _ : state) {
        janela.operacaoTela.atalhoAcionado = 113;
        janela.lblMensagem->clear();
        QElapsedTimer relogio;
        relogio.start();
        par.send(QByteArray(kBrinco) + '\r');
        while (janela.lblMensagem->text().isEmpty()) QApplication::processEvents(QEventLoop::AllEvents, 1);
        leituraTimes.push_back(segundos(relogio));
        if (janela.RegistroAbate.DIA.idDIA.toLongLong() != 6200400050LL || !janela.operacaoTela.leuBrinco)
            state.SkipWithError("the ear tag was not read");
    }
    janela.close();
    qunsetenv("ZORVE_PORTAS_SERIAIS");
}
BENCHMARK(BM_LeituraBrinco)->Unit(benchmark::kMillisecond)->Iterations(100);

// The reading's statements, as the window sends them: document, band, the band's genders
// into the IN-list, genera, duplicate, anomalies, pen registration, slaughter line.
std::string comValores(const char* texto, const std::vector<std::pair<std::string, std::string>>& valores) {
    std::string sql = texto;
    for (const auto& [nome, valor] : valores)
        for (size_t p = sql.find(nome); p != std::string::npos; p = sql.find(nome, p + valor.size())) sql.replace(p, nome.size(), valor);
    return sql;
}

void BM_LeituraBrincoRaw(benchmark::State& state) {
    using namespace PontoControle;
    TF_PontoControleRastreabilidade1 modelo;
    const std::string brinco = std::string("'") + kBrinco + "'";
    const std::vector<std::string> consultas = {
        comValores(kSqlDocumento, {{":LOTE", "6200140"}, {":DIA", brinco}}),
        comValores(kSqlIdade, {{":MES", "1"}, {":IDADE_MESES", "30"}, {":CODIGO_IDADE", "''"}}),
        "DELETE FROM zorve.clausula_in WHERE chave = 10",
        "SELECT DISTINCT GI.ID_GENERO FROM ZORVE_PEC.GENERO_IDADE GI WHERE GI.ID_IDADE = 2 UNION SELECT G.ID_GENERO FROM "
        "ZORVE_PEC.GENERO G WHERE NOT EXISTS (SELECT 1 FROM ZORVE_PEC.GENERO_IDADE GI WHERE GI.ID_GENERO = G.ID_GENERO)",
        "INSERT INTO zorve.clausula_in (chave, numero) VALUES (10, 1), (10, 2), (10, 3)",
        comValores(modelo.Q_Generos.sql().text().toUtf8().constData(), {{":ID_LOTE_ABATE", "6200140"}, {":SEXO", "'X'"}}),
        comValores(kSqlDuplicado, {{":TIPO", "'DIA'"}, {":DATA_ABATE", kDia}, {":NUMERO_BRINCO", brinco},
                                   {":ID_LOTE_ABATE", "6200140"}, {":ID_DIA", "6200400050"}}),
        comValores(kSqlAnomalias, {{":ID_LOTE_ABATE", "6200140"}, {":DIA", "6200400050"}, {":SIGLA_DESTINO", "'UE'"}}),
        comValores(kSqlRegistroCurral, {{":LOTE", "6200140"}, {":DIA", brinco}}),
        "SELECT R.ID_LINHA_ABATE FROM ZORVE_PEC.RACA R JOIN ZORVE_PEC.LINHA_ABATE L ON L.ID_LINHA_ABATE = R.ID_LINHA_ABATE "
        "WHERE R.ID_RACA = 1 UNION ALL SELECT L.ID_LINHA_ABATE FROM ZORVE_PEC.LINHA_ABATE L WHERE L.PADRAO = 1",
    };
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        for (const std::string& consulta : consultas) consome(consulta);
        leituraRawTimes.push_back(segundos(relogio));
    }
}
BENCHMARK(BM_LeituraBrincoRaw)->Unit(benchmark::kMillisecond)->Iterations(100);

bool executaArquivo(const char* nome) {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/") + QLatin1String(nome));
    return script.open(QIODevice::ReadOnly) && bench::runScript(conn, script.readAll());
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qputenv("ClientName", "ABATE01");
    conn = db::Database::connect({}, {}, {});
    if (!executaArquivo("ponto_controle_2000.sql")) return 1;
    for (const char* comando : {"SET ROLE zorve_user", "SELECT zorve.set_nls_parameters()", "SELECT zorve.pkg_zorve_set_empresa(1)",
                                "SELECT set_config('zorve.clock_shift', '400 days', false)"})
        PQclear(bench::execOrThrow(conn, comando));
    PGresult* dia = bench::execOrThrow(conn, "SELECT to_char(zorve.sysdate(), 'YYYY-MM-DD')");
    kDia = std::string("DATE '") + PQgetvalue(dia, 0, 0) + "'";
    PQclear(dia);

    TGlobal_Library library;
    Global_Library = &library;
    library.Conecta(QStringLiteral("DEFAULT COMPANY=1"));
    library.DBXConnection.execute(QStringLiteral("SELECT set_config('zorve.clock_shift', '400 days', false)"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double abre = median(abreTimes), abreRaw = median(abreRawTimes);
    const double proximo = median(proximoTimes), proximoRaw = median(proximoRawTimes);
    std::printf("median: control point opened until its first paint %.1f ms (target < 300 ms)\n", abre * 1e3);
    bench::printComparison("control point opened against its queries raw", abre, abreRaw, 2.0);
    std::printf("median: next animal (schedule, sequence, grid of 1,999) %.2f ms (target < 20 ms)\n", proximo * 1e3);
    bench::printComparison("next animal against its three queries raw", proximo, proximoRaw, 2.0);
    const double leitura = median(leituraTimes), leituraRaw = median(leituraRawTimes);
    std::printf("median: ear tag read from the serial pair to the animal on screen %.2f ms (target < 30 ms)\n", leitura * 1e3);
    bench::printComparison("ear tag read against its statements raw", leitura, leituraRaw, 2.0);
    PQfinish(conn);
    Global_Library = nullptr;
    return 0;
}
