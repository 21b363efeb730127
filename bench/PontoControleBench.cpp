// The control point of station ABATE01 on a day of 2,000 heads in 40 lots, 1,999 recorded, with
// 30 days of history (ponto_controle_2000.sql; the server's clock is moved to that day):
// - the window opened until its first paint (parameters, lists, readers, the newest of the
//   day's 1,999 sequences in the grid, the reset), beside its queries run raw in the same
//   session, the grid's first page through a second connection as the window's reader reads it;
// - the next-animal step in schedule mode (the schedule query with the lot's acronyms, counts,
//   genera and motives, the sequence, the grid reopened), beside the same statements run raw;
// - an ear tag read: its bytes written on a socat pair until the window shows the animal
//   (document, sex, age, breed, colours, shortcut), beside the reading's statements run raw.
// The raw side prepares each statement the window keeps prepared once on its session.
// - a confirmation (F12 on the last head of the day's last lot, platform on loopback answering
//   at once, the identification label to a loopback listener) until the window waits for the
//   next animal, 2,000 times, the record removed after each; beside its statements, the two
//   POSTs and the label's socket write done raw. Printed also without the platform, and the
//   resident memory after 100 and after 2,000 confirmations.
// Prints the medians against their targets (300 ms, 20 ms, 30 ms and 50 ms) and the ratios.
//
// Runs against the local database with the demo (make bench sets PGHOST, PGUSER, PGPASSWORD ...).
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/io/SerialPacket.h"
#include "platform/io/SerialPort.h"
#include "mapping/UMapeamentoDadosParaJSON.h"
#include "traceability/UMetodosECOTRACE.h"
#include "traceability/U_Global_Library.h"
#include "traceability/U_PontoControleRastreabilidade1.h"
#include "traceability/U_PontoControleRastreabilidade1Valores.h"

#include "Median.h"
#include "RawBaseline.h"
#include "support/LocalHttpServer.h"
#include "support/PrinterSink.h"
#include "support/SerialPair.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

namespace {

// The raw side's session, also used for the fixture, the clean-up between iterations and the
// platform's rows. Its role, company and clock shift are set in main and belong to this session
// alone.
PGconn* conn = nullptr;
// Seconds, one sample for each iteration, filled by the benchmarks and read by main for the
// medians.
std::vector<double> abreTimes, abreRawTimes, proximoTimes, proximoRawTimes, leituraTimes, leituraRawTimes;
std::vector<double> confirmaTimes, confirmaRawTimes, confirmaSemPlataformaTimes, confirmaSemPlataformaRawTimes;
// Resident kilobytes, written only by the confirmation run that has the platform on.
long rssApos100Kb = 0, rssApos2000Kb = 0;
// These two point to objects on main's stack, set before the benchmarks run and valid until main
// returns.
LocalHttpServer* plataforma = nullptr;
PrinterSink* impressora = nullptr;

double segundos(const QElapsedTimer& relogio) { return relogio.nsecsElapsed() / 1e9; }

// Counts the window's paints.
class Pintura : public QObject {
public:
    // Goes to true at the first paint and is not reset, so each opened window needs a new Pintura.
    bool pintou = false;

protected:
    // Returning false lets the event go on to the window, which still has to paint itself.
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) pintou = true;
        return false;
    }
};

// Reads every field through DoNotOptimize, so the raw side pays for reaching its values and the
// compiler cannot drop the loop. A statement without rows simply skips the loops.
void consome(const std::string& sql) {
    PGresult* r = bench::execOrThrow(conn, sql);
    for (int i = 0; i < PQntuples(r); ++i)
        for (int c = 0; c < PQnfields(r); ++c) benchmark::DoNotOptimize(PQgetvalue(r, i, c));
    PQclear(r);
}

// A statement run as the window's kept ones are: prepared once on the session (its values
// written in), then executed, every value touched.
std::map<std::string, std::string> preparadas;
// The whole text, values included, is the key. A text that changes on each call would add another
// prepared statement every time, so this suits only statements whose values stay fixed through the
// run.
void consomePreparada(const std::string& sql) {
    auto it = preparadas.find(sql);
    if (it == preparadas.end()) {
        // Entries are not removed from the map, so its size plus one gives a name not yet used on
        // the session.
        const std::string nome = "bench_" + std::to_string(preparadas.size() + 1);
        PQclear(bench::execOrThrow(conn, "SELECT 1"));  // the connection is known good
        PGresult* r = PQprepare(conn, nome.c_str(), sql.c_str(), 0, nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) throw std::runtime_error(PQresultErrorMessage(r));
        PQclear(r);
        // Remembered only after the server accepted it; a statement that failed to prepare leaves
        // no entry behind.
        it = preparadas.emplace(sql, nome).first;
    }
    // No parameters are passed, because the values are already part of the prepared text.
    PGresult* r = PQexecPrepared(conn, it->second.c_str(), 0, nullptr, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) {
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(erro);
    }
    for (int i = 0; i < PQntuples(r); ++i)
        for (int c = 0; c < PQnfields(r); ++c) benchmark::DoNotOptimize(PQgetvalue(r, i, c));
    PQclear(r);
}

// The grid's first page as the window's reader reads it: the cursor of the last reading
// closed with its transaction, then a read-only transaction, the cursor and its first 100
// rows in one round trip, every value touched.
PGconn* leitor = nullptr;
// True while leitor holds an open transaction with the cursor grade in it.
bool cursorAberto = false;
void consomePrimeiraPagina(const std::string& sql) {
    // The name grade is fixed and a second DECLARE with it in the same transaction would fail, so
    // the previous cursor and its transaction end first. On the first call there is nothing to
    // close. Closing here puts that cost inside the next sample.
    if (cursorAberto) PQclear(bench::execOrThrow(leitor, "CLOSE grade; COMMIT"));
    // The rows read below are those of the FETCH, the last statement of the string. NO SCROLL is
    // enough because the page is only read forward.
    PGresult* r = bench::execOrThrow(leitor, "BEGIN READ ONLY; DECLARE grade NO SCROLL CURSOR FOR " + sql + "; FETCH FORWARD 100 FROM grade");
    for (int i = 0; i < PQntuples(r); ++i)
        for (int c = 0; c < PQnfields(r); ++c) benchmark::DoNotOptimize(PQgetvalue(r, i, c));
    PQclear(r);
    cursorAberto = true;
}
// Called after a raw loop so that leitor is not left inside a transaction, and the next loop
// starts without a cursor to close.
void fechaPagina() {
    if (cursorAberto) PQclear(bench::execOrThrow(leitor, "CLOSE grade; COMMIT"));
    cursorAberto = false;
}

// The window's statements, with the bench day (read once) and company 1 written in.
std::string kDia;

// Takes the text from a query object of the window, so the raw side follows any change made to
// that query. kDia must already be set, or the day would be replaced by nothing.
std::string sql(const db::Query& q) {
    std::string texto = q.sql().text().toStdString();
    const auto troca = [&texto](const std::string& de, const std::string& para) {
        // The search resumes after the inserted text, so a value that contained the name it
        // replaces could not loop forever.
        for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size())) texto.replace(p, de.size(), para);
    };
    troca(":DATA_ABATE", kDia);
    troca(":CODIGO_EMPRESA", "1");
    troca(":ID_LAYOUT_EXP", "3");
    return texto;
}

// A statement's text with its values written in.
std::string comValores(const char* texto, const std::vector<std::pair<std::string, std::string>>& valores) {
    std::string sql = texto;
    // Pairs are applied in the order given, so a name that begins another must come after it. With
    // :EMPRESA ahead of :EMPRESA_SEQUENCIA, the longer one would turn into 1_SEQUENCIA and the
    // statement would break.
    for (const auto& [nome, valor] : valores)
        for (size_t p = sql.find(nome); p != std::string::npos; p = sql.find(nome, p + valor.size())) sql.replace(p, nome.size(), valor);
    return sql;
}

// Each iteration builds a window of its own, and the clock starts before the constructor so that
// what it loads is counted. Closing and destroying the window fall outside the sample kept for the
// median, though the benchmark library's own figure includes them.
void BM_AbreJanela(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        auto janela = std::make_unique<TF_PontoControleRastreabilidade1>();
        Pintura pintura;
        janela->installEventFilter(&pintura);
        // show only asks for the paint; it arrives through the event loop, which is why the loop
        // below keeps processing events until the filter has seen it.
        janela->show();
        while (!pintura.pintou) QApplication::processEvents(QEventLoop::AllEvents, 5);
        abreTimes.push_back(segundos(relogio));
        // The filter is a local declared after the window and is destroyed before it, so it is
        // taken off first.
        janela->removeEventFilter(&pintura);
        janela->close();
    }
}
BENCHMARK(BM_AbreJanela)->Unit(benchmark::kMillisecond)->Iterations(30);

// The window here is never shown; it only lends the texts of its queries. It is built, and the
// texts prepared, before the loop, so neither is timed.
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
        sql(modelo.Q_Grf),
    };
    // Kept apart from the list because it runs on leitor, by cursor, while the others run on conn.
    const std::string grade = sql(modelo.Q_SequenciasGeradas);
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        for (const std::string& consulta : consultas) consome(consulta);
        consomePrimeiraPagina(grade);
        abreRawTimes.push_back(segundos(relogio));
    }
    // The cursor of the last iteration is still open at this point.
    fechaPagina();
}
BENCHMARK(BM_AbreRaw)->Unit(benchmark::kMillisecond)->Iterations(30);

// One window serves all iterations, so only the step itself is timed and not the opening. Nothing
// is recorded between iterations, so the schedule has the same lot to give each time.
void BM_ProximoAnimal(benchmark::State& state) {
    TF_PontoControleRastreabilidade1 janela;
    janela.show();
    janela.Parametros.utilizaSeqLoteAutomatica = 1;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        // Set again on each pass, before the call that runs the shortcut.
        janela.operacaoTela.atalhoAcionado = 1;
        janela.ExecutaAtalho();
        janela.AtualizaSequenciasGeradas();
        proximoTimes.push_back(segundos(relogio));
        // Checked after the sample is taken, so the check costs no measured time. A different lot
        // would mean that the window and the raw statements, which have 6200140 written in, are
        // not doing the same work.
        if (janela.RegistroAbate.idLoteAbate.toInt() != 6200140) state.SkipWithError("the schedule did not give the last lot");
    }
}
BENCHMARK(BM_ProximoAnimal)->Unit(benchmark::kMillisecond)->Iterations(100);

// The step's statements as the window sends them, prepared once: the schedule, the lot's
// acronyms, transit document counts, genera and destination motives, the sequence, and the
// grid's first page.
void BM_ProximoAnimalRaw(benchmark::State& state) {
    using namespace PontoControle;
    TF_PontoControleRastreabilidade1 modelo;
    // Built once outside the loop, like the list below, so replacing the names in the texts is not
    // timed.
    const std::string grade = sql(modelo.Q_SequenciasGeradas);
    const std::vector<std::string> consultas = {
        comValores(kSqlEscala, {{":EMPRESA_SEQUENCIA", "1"}, {":EMPRESA", "1"}, {":DATA_ABATE", kDia}}),
        "SELECT V.SIGLA, V.IDENTIFICACAO_SIGLA FROM ZORVE_PEC.V_SIGLA_IDENT_RASTREABILIDADE V JOIN ZORVE_PEC.LOTE_ABATE LO "
        "ON V.ID_DESTINO_PROCEDENCIA = LO.ID_DESTINO_ABATE WHERE LO.ID_LOTE_ABATE = 6200140",
        comValores(kSqlFaixasGta, {{":ID_LOTE_ABATE", "6200140"}}),
        comValores(modelo.Q_Generos.sql().text().toUtf8().constData(), {{":ID_LOTE_ABATE", "6200140"}, {":SEXO", "'X'"}}),
        "SELECT DM.MOTIVO_DESCLASSIFICACAO, DM.DESCLASSIFICA FROM ZORVE_PEC.DESTINO_ABATE_MOTIVO DM JOIN "
        "ZORVE_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = DM.ID_DESTINO_ABATE JOIN ZORVE_PEC.MOTIVO_DESCLASSIFICACAO M "
        "ON M.SIGLA = DM.MOTIVO_DESCLASSIFICACAO WHERE D.SIGLA = 'UE' AND NVL(M.ATIVO, 1) = 1",
        "SELECT NVL(MAX(RA.SEQUENCIA_ABATE), 0) SEQUENCIAL_ABATE FROM ZORVE_PEC.REGISTRO_ABATE RA WHERE DATA_ABATE = " + kDia +
            " AND CODIGO_EMPRESA = CASE WHEN 1 = 0 THEN CODIGO_EMPRESA ELSE 1 END",
    };
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        // The day and the lot are fixed, so each text is prepared on the first pass and only
        // executed on the other 99. The median hides that slower first pass.
        for (const std::string& consulta : consultas) consomePreparada(consulta);
        consomePrimeiraPagina(grade);
        proximoRawTimes.push_back(segundos(relogio));
    }
    fechaPagina();
}
BENCHMARK(BM_ProximoAnimalRaw)->Unit(benchmark::kMillisecond)->Iterations(100);

// The last head of the day's last lot (6,200,140), not yet recorded.
const char* const kBrinco = "6200400000000500";

// The schedule step runs first because the tag belongs to the lot it gives. Each iteration then
// writes the tag on one end of the pair and waits for the window's message, so the time covers the
// serial path, the packet, the statements and the update of the labels.
void BM_LeituraBrinco(benchmark::State& state) {
    SerialPair par;
    QTemporaryDir pasta;
    QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
    if (!portas.open(QIODevice::WriteOnly)) return state.SkipWithError("no port file");
    // Maps the name COM7 to the pair's device. The file is closed before its path is published, so
    // the whole line is on disk when it is read.
    portas.write("[Portas]\nCOM7=" + QFile::encodeName(par.device()) + "\n");
    portas.close();
    qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));

    TF_PontoControleRastreabilidade1 janela;
    janela.show();
    // The port's name and the packet's end are set before the port opens, so the first tag already
    // finds them in place.
    janela.ComPort->portName = QStringLiteral("COM7");
    janela.ComDataPacket->stopString = "\r";
    janela.ComPort->open();
    janela.Parametros.utilizaSeqLoteAutomatica = 1;
    janela.operacaoTela.atalhoAcionado = 114;
    janela.ExecutaAtalho();
    if (janela.RegistroAbate.idLoteAbate.toInt() != 6200140) return state.SkipWithError("the schedule did not give the last lot");
    for (auto _ : state) {
        janela.operacaoTela.atalhoAcionado = 113;
        // The wait below ends when this label has text. Without clearing it, the message of the
        // previous reading would end the wait at once and the sample would be almost zero.
        janela.lblMensagem->clear();
        QElapsedTimer relogio;
        relogio.start();
        // The carriage return is the stop string set on the packet above; without it the packet
        // would not be complete.
        par.send(QByteArray(kBrinco) + '\r');
        while (janela.lblMensagem->text().isEmpty()) QApplication::processEvents(QEventLoop::AllEvents, 1);
        leituraTimes.push_back(segundos(relogio));
        // Any message ends the wait, including one that reports a problem, so the animal's id and
        // the reading flag are checked before the iteration counts as a reading.
        if (janela.RegistroAbate.DIA.idDIA.toLongLong() != 6200400050LL || !janela.operacaoTela.leuBrinco)
            state.SkipWithError("the ear tag was not read");
    }
    janela.close();
    // The map file disappears with the temporary folder on return, so the variable must not go on
    // naming it.
    qunsetenv("ZORVE_PORTAS_SERIAIS");
}
BENCHMARK(BM_LeituraBrinco)->Unit(benchmark::kMillisecond)->Iterations(100);

// The reading's statements, as the window sends them: document, band, the band's genders
// into the IN-list, genera, duplicate, anomalies, pen registration, slaughter line; the
// reads prepared once, as the window keeps them.
void BM_LeituraBrincoRaw(benchmark::State& state) {
    using namespace PontoControle;
    TF_PontoControleRastreabilidade1 modelo;
    // Quoted here because it is written into the statements as an SQL literal.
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
        for (const std::string& consulta : consultas) {
            // Only a text that begins exactly with SELECT in capitals is prepared. The DELETE and
            // INSERT on the IN-list go out as plain statements, in list order: key 10 is emptied
            // before its three rows return, so they do not pile up over the iterations.
            if (consulta.rfind("SELECT", 0) == 0) consomePreparada(consulta);
            else consome(consulta);
        }
        leituraRawTimes.push_back(segundos(relogio));
    }
}
BENCHMARK(BM_LeituraBrincoRaw)->Unit(benchmark::kMillisecond)->Iterations(100);

// ---- the confirmation

const char* const kApi = "990101";
// Body of the first answer; the raw side sends the same token in the header of its second POST.
const QByteArray kToken = R"({"token":"bench-token"})";
const QByteArray kAceito = R"({"success":true,"msg":"Animal correlacionado"})";

// The second field of statm is the resident size in pages. With pages of 4,096 bytes each counts 4
// KB, so 25,600 pages give 102,400 KB, or 100 MB. Gives 0 when the file cannot be read.
long rssKb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> partes = statm.readAll().split(' ');
    return partes.size() > 1 ? partes[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// One confirmation makes two requests, the login and then the correlation, so the token must be
// queued ahead of the acceptance. Called once before each confirmation, outside the timed part.
void enfileiraRespostas() {
    for (const QByteArray& corpo : {kToken, kAceito}) plataforma->enqueue({200, "OK", {{"Content-Type", "application/json"}}, corpo, 0});
}

// Switches the platform by renaming its row, so a search for the name ECOTRACE no longer finds it
// while the row, its id and its resource stay for the next switch.
void plataformaAtiva(bool ativa) {
    bench::runScript(conn, QStringLiteral("UPDATE zorve_mat.integracao_api SET nome = '%1' WHERE id_integracao_api = %2")
                               .arg(ativa ? QStringLiteral("ECOTRACE") : QStringLiteral("ECOTRACE-OFF"), QLatin1String(kApi))
                               .toUtf8());
}

// The window on the last head of the day's last lot, read once; each confirmation starts
// from that animal again.
struct Confirmacao {
    TF_PontoControleRastreabilidade1 janela;
    // The state taken right after the tag was read: animal, tela and brinco are what volta puts
    // back before each confirmation.
    TRegistroAbate animal;
    TOperacao tela;
    QString brinco;

    // Brings the window to the point where only the confirmation remains. False when the schedule
    // gives another lot or the tag is not accepted, and then the three copies are not filled.
    bool prepara() {
        janela.show();
        janela.Parametros.utilizaSeqLoteAutomatica = 1;
        janela.Parametros.informa_genero_primeiro_ponto = 0;
        janela.Parametros.informar_veiculo_ponto1 = 0;
        janela.operacaoTela.atalhoAcionado = 114;
        janela.ExecutaAtalho();
        if (janela.RegistroAbate.idLoteAbate.toInt() != 6200140) return false;
        janela.operacaoTela.atalhoAcionado = 113;
        janela.edtBrinco->setText(QString::fromLatin1(kBrinco));
        // The tag is handed straight to the window's processing, so this benchmark needs no serial
        // pair.
        janela.ProcessaBrinco(QString::fromLatin1(kBrinco));
        if (!janela.operacaoTela.leuBrinco) return false;
        animal = janela.RegistroAbate;
        tela = janela.operacaoTela;
        brinco = janela.edtBrinco->text();
        return true;
    }
    // A confirmation leaves the window waiting for another animal, so the saved reading is
    // restored to confirm the same head again.
    void volta() {
        janela.edtBrinco->setText(brinco);  // typing in the field clears the reading: first
        janela.RegistroAbate = animal;
        janela.operacaoTela = tela;
    }
    // Confirms; false unless the record was written.
    bool confirma() {
        janela.btnConfirmaClick();
        // Success is judged by the exact message on screen; any other text counts as a failure and
        // is reported by the caller.
        return janela.lblMensagem->text() == QLatin1String("CONFIRMADO!");
    }
};

// Frees the last head of the lot again, so the next pass finds 1,999 recorded and can use sequence
// 2000 once more. Both the window's passes and the raw ones depend on it.
void removeRegistros() {
    bench::runScript(conn, "DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 6200140 AND sequencia_abate = 2000");
}

// Shared by the runs with and without the platform, which differ in the queued answers, the memory
// figures and the vector that receives the times.
void confirmacoes(benchmark::State& state, bool comPlataforma, std::vector<double>& tempos) {
    // Done before the window is built, so the window never sees the setting of the previous run.
    plataformaAtiva(comPlataforma);
    // The identification label printer: the loopback listener.
    QTemporaryDir pasta;
    QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
    if (!portas.open(QIODevice::WriteOnly)) return state.SkipWithError("no port file");
    // Maps the printer's name TSPRN to the loopback listener, which receives the label in place of
    // a device.
    portas.write(QStringLiteral("[Portas]\nTSPRN=%1\n").arg(impressora->address()).toUtf8());
    portas.close();
    qputenv("ZORVE_PORTAS_SERIAIS", QFile::encodeName(portas.fileName()));
    // Built only after the variable names the port file, since its window is created together with
    // it.
    Confirmacao c;
    if (!c.prepara()) return state.SkipWithError("the bench animal was not read");
    int feitas = 0;
    for (auto _ : state) {
        c.volta();
        // Restoring the window and queueing the answers come before the clock starts. As the
        // benchmark uses manual time, only the interval passed to SetIterationTime counts, and no
        // pause is needed around them.
        if (comPlataforma) enfileiraRespostas();
        QElapsedTimer relogio;
        relogio.start();
        const bool ok = c.confirma();
        tempos.push_back(segundos(relogio));
        state.SetIterationTime(tempos.back());
        // Runs before the result is checked, so a failed pass leaves no record for the runs that
        // follow.
        removeRegistros();
        if (!ok) {
            // SkipWithError only marks the run as failed; the break below is what leaves the loop.
            // Both message labels go into the text so that the cause can be seen.
            state.SkipWithError(("not confirmed: " + c.janela.lblMensagem->text().toStdString() + " " +
                                 c.janela.lblMensagemTecnica->text().toStdString())
                                    .c_str());
            break;
        }
        ++feitas;
        // The first reading waits for 100 confirmations so that caches and pools filled at the
        // start do not count as growth.
        if (comPlataforma && feitas == 100) rssApos100Kb = rssKb();
    }
    // The benchmark with the platform is registered with 2,000 iterations, so after a complete run
    // this is the second point of the memory comparison.
    if (comPlataforma) rssApos2000Kb = rssKb();
    c.janela.close();
    qunsetenv("ZORVE_PORTAS_SERIAIS");
}

void BM_Confirmacao(benchmark::State& state) { confirmacoes(state, true, confirmaTimes); }
// The high count serves the memory measurement; the other confirmation benchmarks make do with
// 200.
BENCHMARK(BM_Confirmacao)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2000);

void BM_ConfirmacaoSemPlataforma(benchmark::State& state) { confirmacoes(state, false, confirmaSemPlataformaTimes); }
BENCHMARK(BM_ConfirmacaoSemPlataforma)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

// libcurl's write callback. It must return the number of bytes it received, since any other number
// makes the transfer fail with a write error.
size_t guarda(char* dados, size_t size, size_t count, void* corpo) {
    static_cast<std::string*>(corpo)->append(dados, size * count);
    return size * count;
}

// token is a complete header line and not only the value; the login passes nullptr because it has
// none yet. Throws when the transfer itself fails, while the HTTP status is not looked at.
void postRaw(CURL* curl, const std::string& url, const char* corpo, const char* token) {
    curl_slist* cabecalhos = curl_slist_append(nullptr, "Content-Type: application/json");
    if (token) cabecalhos = curl_slist_append(cabecalhos, token);
    std::string resposta;
    // The handle keeps its options from one call to the next, so address, headers, target string
    // and body are all set each time. Sharing the handle also lets libcurl reuse an open
    // connection.
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, cabecalhos);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, guarda);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &resposta);
    // libcurl does not copy this body, so it must stay valid until the transfer ends. Setting it
    // also turns the request into a POST.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, corpo);
    const CURLcode resultado = curl_easy_perform(curl);
    // Freed only after the transfer, which reads the list, and before the check, so an exception
    // does not leak it.
    curl_slist_free_all(cabecalhos);
    if (resultado != CURLE_OK) throw std::runtime_error(curl_easy_strerror(resultado));
}

// The confirmation's work done raw: the age read again, then its statements in one
// transaction (number, lock, highest sequence, record, label layout and query, the platform's
// configuration and the correlation row), the label's socket write, the two POSTs and the log
// row, the commit, then the next animal's lot from the schedule with its acronyms, transit
// document counts and destination motives, the sequence and the grid.
void confirmacoesRaw(benchmark::State& state, bool comPlataforma, std::vector<double>& tempos) {
    using namespace PontoControle;
    TF_PontoControleRastreabilidade1 modelo;
    const std::string grade = sql(modelo.Q_SequenciasGeradas);
    const std::string base = plataforma->baseUrl().toStdString();
    // The log row goes through its own session, so it is committed independently of the
    // transaction still open on conn.
    PGconn* connLog = db::Database::connect({}, {}, {});
    CURL* curl = curl_easy_init();
    // One socket object for all passes, connected and closed again in each, so every label pays
    // for its own connection.
    QTcpSocket etiqueta;
    for (auto _ : state) {
        if (comPlataforma) enfileiraRespostas();
        QElapsedTimer relogio;
        relogio.start();
        // The age read again: its band, the band's genders into the IN-list.
        consome(comValores(kSqlIdade, {{":MES", "0"}, {":IDADE_MESES", "0"}, {":CODIGO_IDADE", "'2'"}}));
        consome("DELETE FROM zorve.clausula_in WHERE chave = 10");
        consome("SELECT DISTINCT GI.ID_GENERO FROM ZORVE_PEC.GENERO_IDADE GI WHERE GI.ID_IDADE = 2 UNION SELECT G.ID_GENERO FROM "
                "ZORVE_PEC.GENERO G WHERE NOT EXISTS (SELECT 1 FROM ZORVE_PEC.GENERO_IDADE GI WHERE GI.ID_GENERO = G.ID_GENERO)");
        consome("INSERT INTO zorve.clausula_in (chave, numero) VALUES (10, 1), (10, 2), (10, 3)");
        // Everything up to the COMMIT below is one transaction, including the label and the two
        // POSTs, so their waiting time is spent with the transaction open.
        consome("BEGIN");
        PGresult* id = bench::execOrThrow(conn, "SELECT nextval('zorve_pec.sq_registro_abate')");
        // The new key is kept because the record, the label's query and the correlation row all
        // need it.
        const std::string idRegistro = PQgetvalue(id, 0, 0);
        PQclear(id);
        // kDia has the form DATE '2031-05-07': skipping the six characters of DATE, the space and
        // the quote, the next ten are the bare date, which is quoted again here. The lock comes
        // before the highest sequence is read, so two sessions cannot work out the same number.
        consome(comValores(kSqlTravaNumeracao, {{":DATA_ABATE", "'" + kDia.substr(6, 10) + "'"}, {":ESCOPO", "'1'"}}));
        consome("SELECT NVL(MAX(RA.SEQUENCIA_ABATE), 0) FROM ZORVE_PEC.REGISTRO_ABATE RA WHERE DATA_ABATE = " + kDia +
                " AND CODIGO_EMPRESA = 1");
        // Records the animal with sequence 2000, the one removeRegistros deletes at the end of the
        // pass.
        consome(comValores(kSqlRegistroAbate,
                           {{":ID_REGISTRO_ABATE", idRegistro}, {":DATA_ABATE", kDia}, {":CODIGO_EMPRESA", "1"}, {":CRACHA", "'2000'"},
                            {":NUMERO_BRINCO", std::string("'") + kBrinco + "'"}, {":ID_DIA", "6200400050"},
                            {":ID_LOTE_ABATE", "6200140"}, {":SEQUENCIA_ABATE", "2000"}, {":SEXO", "'M'"}, {":ID_IDADE", "2"},
                            {":IDADE_MESES", "30"}, {":ID_RACA", "1"}, {":RESULTADO_CLASSIFICACAO", "'EX'"}, {":MANUAL", "0"},
                            {":ID_LINHA_ABATE", "1"}, {":ID_ESPECIE", "NULL"}, {":ID_RECEBIMENTO_GADO", "NULL"},
                            {":TAG_RFID", "NULL"}, {":ID_TIPIFICACAO", "NULL"}, {":ID_QUALIDADE", "NULL"}}));
        consome("SELECT SQL FROM ZORVE_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = 3 AND (ATIVO = 1)");
        consome("SELECT B.RESOLUCAO_IMPRESSORA_ZEBRA FROM zorve_pcp.parametro_balanca b WHERE b.codigo_empresa = 1 AND b.estacao = 'ABATE01'");
        PGresult* layout = bench::execOrThrow(conn, "SELECT L.SQL, L.LAYOUT_ETIQUETA FROM ZORVE_VEN.LAYOUT_EXP L WHERE L.ID_LAYOUT_EXP = 3");
        // Both texts are copied before the result is cleared: the first is the label's own query,
        // the second the content sent to the printer.
        const std::string sqlEtiqueta = PQgetvalue(layout, 0, 0), modelo203 = PQgetvalue(layout, 0, 1);
        PQclear(layout);
        // The label's query is itself data from the layout table, so its names are replaced here
        // just like those of the fixed statements.
        consome(comValores(sqlEtiqueta.c_str(), {{":ID_REGISTRO_ABATE", idRegistro}, {":CRACHA", "'2000'"},
                                                 {":DATA_ABATE", kDia}, {":EMPRESA", "1"}}));
        // No event loop runs in this function, so the connection and the write advance only inside
        // the two wait calls, each limited to one second.
        etiqueta.connectToHost(QHostAddress::LocalHost, impressora->port());
        etiqueta.waitForConnected(1000);
        etiqueta.write(QByteArray::fromStdString(modelo203) + "\r\n");
        etiqueta.waitForBytesWritten(1000);
        etiqueta.disconnectFromHost();
        consome("SELECT zorve_ven.pkg_layout_exp_setar_data_utilizacao(3)");
        // Without the platform the pass goes straight from the label to the commit.
        if (comPlataforma) {
            consome("SELECT CNPJ FROM ZORVE_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
            consome("SELECT USUARIO, SENHA, URL FROM ZORVE_MAT.INTEGRACAO_API WHERE Upper(NOME) = 'ECOTRACE'");
            consome(comValores(kSqlCorrelacionamento,
                               {{":ID_LOTE_ABATE_1", "6200140"}, {":ID_LOTE_ABATE_2", "6200140"}, {":ID_REGISTRO_ABATE", idRegistro}}));
            consome("SELECT R.ID_INTEGRACAO_RECURSO, R.STORED_PROCEDURE FROM ZORVE_MAT.INTEGRACAO_RECURSO R JOIN "
                    "ZORVE_MAT.INTEGRACAO_API A ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API WHERE Upper(A.NOME) = 'ECOTRACE' "
                    "AND R.NOME_RECURSO = 'EnviaCorrelacionamentoAbate'");
            consome("SELECT USUARIO, SENHA, URL FROM ZORVE_MAT.INTEGRACAO_API WHERE Upper(NOME) = 'ECOTRACE'");
            postRaw(curl, base + "/Ecotrace/Autenticacao", R"({"cnpj":"12345678000190","email":"abate@demo","password":""})",
                    nullptr);
            postRaw(curl, base + "/v1/correlacionamento", R"({"v_nr_lote_abate":"6200040-40","v_nr_sequencial":2000})",
                    "x-access-token: bench-token");
            PGresult* r = PQexec(connLog, "SELECT zorve_mat.pkg_integracao_log_inserir_log_ecotrace(990102, '05/03/2024  10:00:00', "
                                          "'Lote 6200040-40 - Sequêncial 2000', '990102', 'Executada', '{}', '{}', 'ok')");
            PQclear(r);
        }
        // Comes after the answers, so the record becomes visible to other sessions only once the
        // platform has replied.
        consome("COMMIT");
        // From here on the pass prepares the next animal, and it runs after the commit so that the
        // schedule counts the head just recorded.
        consome(comValores(kSqlEscala, {{":EMPRESA_SEQUENCIA", "1"}, {":EMPRESA", "1"}, {":DATA_ABATE", kDia}}));
        consome("SELECT V.SIGLA, V.IDENTIFICACAO_SIGLA FROM ZORVE_PEC.V_SIGLA_IDENT_RASTREABILIDADE V JOIN ZORVE_PEC.LOTE_ABATE LO "
                "ON V.ID_DESTINO_PROCEDENCIA = LO.ID_DESTINO_ABATE WHERE LO.ID_LOTE_ABATE = 6200140");
        consome(comValores(kSqlFaixasGta, {{":ID_LOTE_ABATE", "6200140"}}));
        consome("SELECT DM.MOTIVO_DESCLASSIFICACAO, DM.DESCLASSIFICA FROM ZORVE_PEC.DESTINO_ABATE_MOTIVO DM JOIN "
                "ZORVE_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = DM.ID_DESTINO_ABATE JOIN ZORVE_PEC.MOTIVO_DESCLASSIFICACAO M "
                "ON M.SIGLA = DM.MOTIVO_DESCLASSIFICACAO WHERE D.SIGLA = 'UE' AND NVL(M.ATIVO, 1) = 1");
        consome("SELECT NVL(MAX(SEQUENCIA_ABATE), 0) + 1 FROM ZORVE_PEC.REGISTRO_ABATE WHERE DATA_ABATE = " + kDia +
                " AND CODIGO_EMPRESA = 1");
        // The grid is read whole on conn here, not by cursor through leitor as in the opening and
        // next-animal runs.
        consome(grade);
        tempos.push_back(segundos(relogio));
        state.SetIterationTime(tempos.back());
        // Outside the sample, which has already been handed over as manual time.
        removeRegistros();
    }
    curl_easy_cleanup(curl);
    PQfinish(connLog);
}

void BM_ConfirmacaoRaw(benchmark::State& state) { confirmacoesRaw(state, true, confirmaRawTimes); }
BENCHMARK(BM_ConfirmacaoRaw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

void BM_ConfirmacaoSemPlataformaRaw(benchmark::State& state) { confirmacoesRaw(state, false, confirmaSemPlataformaRawTimes); }
BENCHMARK(BM_ConfirmacaoSemPlataformaRaw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

// Clears what an interrupted run may have left under these ids, then inserts them anew, so it can
// be repeated. The log and the resource go before the API they belong to, and the API is inserted
// before its resource.
void configuraPlataforma(const QString& url) {
    // Both values go in one arg call, which replaces all markers in a single pass; a percent sign
    // in the address is therefore not taken for another marker.
    bench::runScript(conn, QStringLiteral(
        "DELETE FROM zorve_mat.integracao_log WHERE id_integracao_recurso = 990102;"
        " DELETE FROM zorve_mat.integracao_recurso WHERE id_integracao_api = %1;"
        " DELETE FROM zorve_mat.integracao_api WHERE id_integracao_api = %1;"
        " INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES (%1, 'ECOTRACE', '%2', 'abate@demo');"
        " INSERT INTO zorve_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)"
        " VALUES (990102, %1, 'EnviaCorrelacionamentoAbate', '/v1/correlacionamento')")
        .arg(QLatin1String(kApi), url).toUtf8());
}

// Deletes the same ids in the same order, log and resource ahead of the API.
void removePlataforma() {
    bench::runScript(conn, QStringLiteral(
        "DELETE FROM zorve_mat.integracao_log WHERE id_integracao_recurso = 990102;"
        " DELETE FROM zorve_mat.integracao_recurso WHERE id_integracao_api = %1;"
        " DELETE FROM zorve_mat.integracao_api WHERE id_integracao_api = %1").arg(QLatin1String(kApi)).toUtf8());
}

// False when the script cannot be opened or does not run. The path starts at the source tree given
// at build time, so the working directory does not matter.
bool executaArquivo(const char* nome) {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/") + QLatin1String(nome));
    return script.open(QIODevice::ReadOnly) && bench::runScript(conn, script.readAll());
}

}  // namespace

// The order matters: the fixture, then the sessions and the bench day, then the local servers and
// the platform's address, then the library the windows use, and only then the benchmarks.
int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The station name must be in the environment before a window is built; it is the same ABATE01
    // written into the raw queries.
    qputenv("ClientName", "ABATE01");
    conn = db::Database::connect({}, {}, {});
    // Runs before SET ROLE, under the connecting user. Without the fixture no measurement makes
    // sense, so a failure ends the program.
    if (!executaArquivo("ponto_controle_2000.sql")) return 1;
    // These settings hold for the session. The false in set_config keeps the clock shift beyond
    // the current transaction, so it lasts for every later statement on conn.
    for (const char* comando : {"SET ROLE zorve_user", "SELECT zorve.set_nls_parameters()", "SELECT zorve.pkg_zorve_set_empresa(1)",
                                "SELECT set_config('zorve.clock_shift', '400 days', false)"})
        PQclear(bench::execOrThrow(conn, comando));
    // The grid's reader gets the same role and company but no clock shift; the day reaches its
    // query as a literal written in by sql.
    leitor = db::Database::connect({}, {}, {});
    for (const char* comando : {"SET ROLE zorve_user", "SELECT zorve.set_nls_parameters()", "SELECT zorve.pkg_zorve_set_empresa(1)"})
        PQclear(bench::execOrThrow(leitor, comando));
    // Asked after the shift was set on this session, so it gives the moved day and not today's.
    PGresult* dia = bench::execOrThrow(conn, "SELECT to_char(zorve.sysdate(), 'YYYY-MM-DD')");
    kDia = std::string("DATE '") + PQgetvalue(dia, 0, 0) + "'";
    PQclear(dia);

    // Must come before the first curl handle is created.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    LocalHttpServer servidor;
    plataforma = &servidor;
    PrinterSink sink;
    impressora = &sink;
    // The server is already listening at this point, so the address stored for the platform
    // carries its real port.
    configuraPlataforma(servidor.baseUrl());
    CriaListasMapeamento();

    TGlobal_Library library;
    // The library is on main's stack; the pointer is set before any window is built and cleared at
    // the end.
    Global_Library = &library;
    library.Conecta(QStringLiteral("DEFAULT COMPANY=1"));
    // The library has a session of its own and the shift belongs to a session, so it is set again
    // here. Otherwise the window would work on another day than the raw side.
    library.DBXConnection.execute(QStringLiteral("SELECT set_config('zorve.clock_shift', '400 days', false)"));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The times are in seconds: the direct prints multiply by 1,000, while printComparison
    // receives them unscaled.
    const double abre = median(abreTimes), abreRaw = median(abreRawTimes);
    const double proximo = median(proximoTimes), proximoRaw = median(proximoRawTimes);
    std::printf("median: control point opened until its first paint %.1f ms (target < 300 ms)\n", abre * 1e3);
    bench::printComparison("control point opened against its queries raw", abre, abreRaw, 2.0);
    std::printf("median: next animal (schedule, sequence, grid of 1,999) %.2f ms (target < 20 ms)\n", proximo * 1e3);
    bench::printComparison("next animal against its statements raw", proximo, proximoRaw, 2.0);
    const double leitura = median(leituraTimes), leituraRaw = median(leituraRawTimes);
    std::printf("median: ear tag read from the serial pair to the animal on screen %.2f ms (target < 30 ms)\n", leitura * 1e3);
    bench::printComparison("ear tag read against its statements raw", leitura, leituraRaw, 2.0);
    const double confirma = median(confirmaTimes), confirmaRaw = median(confirmaRawTimes);
    const double semPlataforma = median(confirmaSemPlataformaTimes), semPlataformaRaw = median(confirmaSemPlataformaRawTimes);
    std::printf("median: confirmation from F12 until the next animal %.2f ms (target < 50 ms)\n", confirma * 1e3);
    bench::printComparison("confirmation against its statements, POSTs and label write raw", confirma, confirmaRaw, 2.0);
    std::printf("median: confirmation without the platform %.2f ms\n", semPlataforma * 1e3);
    bench::printComparison("confirmation without the platform against its statements and label write raw", semPlataforma,
                           semPlataformaRaw, 2.0);
    // Kilobytes divided by 1,024: from 143,360 KB to 153,600 KB the growth is 10,240 KB, printed
    // as 10.0 MB.
    std::printf("memory: resident %.1f MB after 100 confirmations, %.1f MB after 2,000 (growth %.1f MB, target <= 20 MB)\n",
                rssApos100Kb / 1024.0, rssApos2000Kb / 1024.0, (rssApos2000Kb - rssApos100Kb) / 1024.0);
    // The log connection and the mapping lists are released while the library still exists.
    FechaConexaoLogEcotrace();
    LiberaListasMapeamento();
    // Needs conn, so it comes before the sessions are closed.
    removePlataforma();
    PQfinish(leitor);
    PQfinish(conn);
    Global_Library = nullptr;
    return 0;
}
