// A new payable title on the 500,000-title bench data (bench/sql/titulos_pagar_500k.sql):
//  - saved through the record window's save with every check before it is stored, beside the
//    same statements (read from the save's own trace) run one after the other over libpq;
//  - handed over from an advance: the list created and never shown, the insert with its
//    defaults, the advance's values, the record window shown and saved with the advance's
//    links, and the key read back.
// Prints the medians and the ratio to the raw side.
#include "framework/C_DataModule_Library.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Decimal.h"
#include "platform/core/LocalTimeZone.h"
#include "framework/C_Global.h"
#include "payables/U_Titulo_PagarSql.h"
#include "platform/db/Database.h"
#include "platform/db/SqlScanner.h"
#include "platform/widgets/Dialogs.h"

#include "CaixasRespondidas.h"
#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// Opened in main after the data is loaded. Modulo lends it to the data module for the length of
// one benchmark, and the raw side sends its statements on the same connection.
PGconn* conn = nullptr;
std::vector<double> saveTimes, rawTimes, handOverTimes;
// Text as libpq returned it, looked up once in main. The titles of both benchmarks use the same
// supplier, and entidade is the entity that supplier points to.
QByteArray fornecedor, entidade;

QByteArray valorDe(const char* sql) {
    PGresult* r = bench::execOrThrow(conn, sql);
    // QByteArray makes its own copy of the value, which has to happen before PQclear frees the
    // result. With no row the answer is a null QByteArray.
    const QByteArray valor = PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
    PQclear(r);
    return valor;
}

// Sets up the application's global data module for one benchmark and takes it down again. It has
// to be the first local of the benchmark: locals are destroyed in reverse order, so windows
// declared after it go while the database is still attached.
struct Modulo {
    Modulo() {
        // The member is declared below but is already constructed when this body runs, so its
        // address can be published here.
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
        dataModule.SetEmpresa(1);
    }
    ~Modulo() {
        // The destructor's body runs before its members are destroyed, so the connection is given
        // back while the module still exists, and main can go on using it.
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
    TDataModule_Library dataModule;
};

// A new title as the record window starts it, filled so that it passes every check.
void preencheNovo(db::Query& q, int n) {
    // Closed first because the query is still open on the title saved in the previous iteration,
    // and the parameter is meant for a fresh open.
    q.close();
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(1);
    q.open();
    q.insert();
    // Shortens the field lookups below. It returns a reference, so the set calls change the field
    // of the row being inserted and not a copy.
    auto campo = [&q](const char* nome) -> db::Field& { return q.fieldByName(QLatin1String(nome)); };
    // The prefix tells the rows of this bench apart: BG for the window's save, BR for the raw
    // insert, BA for the advance. carregaDados removes them by the pattern B_-%, so a new prefix
    // has to fit it.
    campo("NUMERO_TITULO").setAsString(QStringLiteral("BG-%1").arg(n));
    campo("CODIGO_FORNECEDOR").setAsString(QString::fromLatin1(fornecedor));
    campo("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("FORNECEDOR"));
    // Counted from today, so the due date stays in the future whenever the bench runs. The current
    // and the original due date get the same value.
    const QDateTime vencimento(QDate::currentDate().addDays(20), QTime(0, 0));
    campo("DATA_VENCIMENTO").setAsDateTime(vencimento);
    campo("DATA_VENCIMENTO_ORIGINAL").setAsDateTime(vencimento);
    campo("VALOR").setAsDecimal(Decimal::parse("1500.00"));
}

// A value of the saved row as libpq text; a null QByteArray is SQL NULL.
QByteArray texto(const db::Field& f) {
    // The null QByteArray is turned into a null pointer by executa in raw, which is how libpq
    // takes an SQL NULL.
    if (f.isNull()) return {};
    const QVariant v = f.value();
    // The ISO form, such as 2030-05-10T00:00:00, reads the same whatever date order the server is
    // set to.
    if (v.metaType() == QMetaType::fromType<QDateTime>()) return v.toDateTime().toString(Qt::ISODate).toUtf8();
    // Goes through the decimal's own text, so an amount does not pass through a binary double on
    // its way.
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toUtf8();
    return f.asString().toUtf8();
}

// The raw side of one save: the reads the save's checks send (taken from the server's
// statement log of a save), then the title's insert with the values the window has just
// stored under a key and number of its own, in one transaction, committed.
double raw(db::Query& salvo, int n) {
    // The raw row's key is 20600000 plus the iteration, 20600001 for the first. That is above the
    // 20500000 from which carregaDados deletes, so a later run can use the same keys again.
    const QByteArray chave = QByteArray::number(20600000 + n), empresa = texto(salvo.fieldByName(QStringLiteral("CODIGO_EMPRESA")));
    const QByteArray usuario = UsuarioBanco().toUtf8(), fornecedorDoTitulo = texto(salvo.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")));
    const QByteArray especie = texto(salvo.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")));
    // Built before the clock starts, with its values read from the row the window has just saved.
    // Repeated entries are separate round trips; merging them would make the raw side cheaper and
    // push the ratio up.
    const std::vector<std::pair<const char*, bench::ParamTexts>> leituras = {
        {"SELECT zorve.sysdate() \"Data\" FROM dual", {}},
        {"SELECT SEQUENCIAL_ESPECIE_TITULO FROM ZORVE_FIN.ESPECIE_TITULO WHERE Codigo_especie = $1",
         {texto(salvo.fieldByName(QStringLiteral("CODIGO_ESPECIE")))}},
        {"SELECT DESCRICAO FROM ZORVE_FIN.DESCRICAO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = $1", {chave}},
        {"SELECT 1 FROM ZORVE_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = $1", {chave}},
        {"SELECT F.SITUACAO, F.ID_ENTIDADE FROM ZORVE_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = $1", {fornecedorDoTitulo}},
        {"SELECT ativa FROM zorve_ven.entidade WHERE id_entidade = $1", {entidade}},
        {"SELECT COALESCE(SUM(CAST(H.COMPLEMENTO AS NUMERIC)), 0) FROM ZORVE_FIN.HISTORICO_OCORRENCIA H"
         " JOIN ZORVE_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"
         " WHERE H.SEQUENCIAL_TITULO_PAGAR = $1 AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A'"
         " AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1",
         {chave}},
        {"SELECT 1 FROM ZORVE.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = $1", {empresa}},
        {"SELECT 1 FROM ZORVE.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = $1", {empresa}},
        {"SELECT 1 FROM ZORVE_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.ID_ESPECIE_TITULO = $1 AND EU.USUARIO = $2", {especie, usuario}},
        {"SELECT VALOR_N FROM ZORVE_FIS.PARAMETRO_CONTABIL WHERE NOME = $1", {"p$dias_emissao_titulo_avulso"}},
        {"SELECT VALOR_N FROM ZORVE_FIS.PARAMETRO_CONTABIL WHERE NOME = $1", {"p$dias_emissao_titulo_avulso"}},
        {"SELECT zorve.sysdate() \"Data\" FROM dual", {}},
    };
    // Takes the insert text from the application's own SQL, so a column added there reaches the
    // raw side as well. The scan replaces the named parameters with $n and lists the names in that
    // order.
    const db::ScannedSql insert = db::scanParameters(TituloPagarSql::updateSql1().insertSql.join(u'\n'));
    // Dates and amounts go typed, as the layer sends them (TRUNC and COALESCE take more than one type).
    bench::ParamTexts valores;
    // Filled in step with valores: entry 0 of both belongs to $1, entry 1 to $2, and so on. A name
    // that added to one list and not the other would shift the types that follow.
    std::vector<Oid> tipos;
    for (const QString& nome : insert.names) {
        const QMetaType tipo = salvo.fieldByName(nome).value().metaType();
        // A date is recognised by its name, so it is typed even when its value is null. Type 0
        // leaves the choice to the server.
        tipos.push_back(nome.startsWith(QStringLiteral("DATA_"), Qt::CaseInsensitive) ? 1114        // timestamp
                        : tipo == QMetaType::fromType<Decimal>()                      ? Oid(1700)  // numeric
                                                                                      : Oid(0));
        // Key and number are replaced so that the raw insert does not repeat those of the title
        // just saved. The other columns keep the values the window stored.
        if (nome.compare(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Qt::CaseInsensitive) == 0) valores.push_back(chave);
        else if (nome.compare(QStringLiteral("NUMERO_TITULO"), Qt::CaseInsensitive) == 0) valores.push_back("BR-" + QByteArray::number(n));
        else valores.push_back(texto(salvo.fieldByName(nome)));
    }
    // Held in a variable because executa receives a bare pointer into it, which has to stay valid
    // until the insert has run.
    const QByteArray insertSql = insert.positional.toUtf8();

    auto executa = [](const char* sql, const bench::ParamTexts& textos, const Oid* oids = nullptr) {
        std::vector<const char*> ponteiros;
        // The pointers borrow the bytes of textos, which the caller keeps alive through the call.
        for (const QByteArray& t : textos) ponteiros.push_back(t.isNull() ? nullptr : t.constData());
        PGresult* r = PQexecParams(conn, sql, static_cast<int>(ponteiros.size()), oids, ponteiros.data(), nullptr, nullptr, 0);
        // The reads answer with PGRES_TUPLES_OK; BEGIN, the insert and COMMIT answer with
        // PGRES_COMMAND_OK.
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
        // The message belongs to the result, so it is copied before PQclear.
        const std::string erro = ok ? std::string() : PQresultErrorMessage(r);
        PQclear(r);
        if (!ok) {
            // A failed statement leaves the transaction aborted, and the server would refuse what
            // follows on this shared connection until it is rolled back.
            PQclear(PQexec(conn, "ROLLBACK"));
            throw std::runtime_error(erro);
        }
    };
    QElapsedTimer relogio;
    relogio.start();
    // From here the clock sees 16 round trips: BEGIN, the 13 reads, the insert and COMMIT. The
    // texts and types were prepared above and are not counted.
    executa("BEGIN", {});
    for (const auto& [sql, textos] : leituras) executa(sql, textos);
    executa(insertSql.constData(), valores, tipos.data());
    executa("COMMIT", {});
    return relogio.nsecsElapsed() / 1e9;
}

void BM_GravaTituloNovo(benchmark::State& state) {
    Modulo m;
    // No box is expected: one that shows is printed, and a refused save ends the bench.
    CaixasRespondidas caixas(true);
    Dialogs::setBackend(&caixas);
    // Declared after the module and the box backend, so the list is destroyed before both.
    TF_Titulo_Pagar lista;
    TF_Titulo_Pagar_Detalhe& janela = *lista.Detalhe;
    janela.MainTable = &lista.Q_TituloPagar;
    int n = 0;
    for (auto _ : state) {
        // Filling the new row is left out of the time; the clock starts just before the save. n
        // starts at 1, which makes the first title BG-1.
        preencheNovo(lista.Q_TituloPagar, ++n);
        QElapsedTimer relogio;
        relogio.start();
        try {
            janela.Grava();
        } catch (const std::exception& e) {
            // SkipWithError marks the run as failed but does not leave the loop, hence the break.
            state.SkipWithError(e.what());
            break;
        }
        saveTimes.push_back(relogio.nsecsElapsed() / 1e9);
        try {
            // Runs right after the save it copies, while the query is still on that row. The two
            // sides take turns, so both work on a table that grows at the same pace.
            rawTimes.push_back(raw(lista.Q_TituloPagar, n));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    // The backend is withdrawn while caixas still exists; it is a local and would otherwise leave
    // Dialogs with a dangling pointer.
    Dialogs::setBackend(nullptr);
}
BENCHMARK(BM_GravaTituloNovo)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_EntregaAdiantamento(benchmark::State& state) {
    Modulo m;
    // No box is expected: one that shows is printed.
    CaixasRespondidas caixas(true);
    Dialogs::setBackend(&caixas);
    AdiantamentoDoTitulo adiantamento;
    adiantamento.codigo_empresa = 1;
    adiantamento.codigo_empresa_local = 1;
    adiantamento.codigo_fornecedor = fornecedor.toDouble();
    adiantamento.data_pagamento = QDateTime(QDate::currentDate().addDays(5), QTime(0, 0));
    adiantamento.valor = Decimal::parse("800.00");
    adiantamento.sequencial_especie_titulo = 90002;
    int n = 0;
    for (auto _ : state) {
        adiantamento.numero_ordem = QStringLiteral("BA-%1").arg(++n);
        bool gravou = false;
        QTimer dirige;
        // The hand-over shows the record window modally and does not return until it closes, so
        // the saving click has to come from the event loop running inside it. With an interval of
        // 0 the timer fires as soon as that loop is idle, adding next to no waiting.
        QObject::connect(&dirige, &QTimer::timeout, [&] {
            auto* janela = qobject_cast<TF_Titulo_Pagar_Detalhe*>(QApplication::activeModalWidget());
            // The timer can fire before the window is up; it then does nothing and fires again.
            if (!janela || !janela->isVisible()) return;
            // Stopped before the click, so that an event loop run during the save does not enter
            // this handler a second time.
            dirige.stop();
            janela->B_Grava->click();
            // A window that has closed after the click counts as saved. One still visible has
            // refused, and is left through B_Sair, because the hand-over would otherwise wait for
            // ever.
            gravou = !janela->isVisible();
            if (!gravou) janela->B_Sair->click();
        });
        QElapsedTimer relogio;
        relogio.start();
        dirige.start(0);
        // Declared outside the block so that the key outlives the list.
        QVariant chave;
        {
            // The block ends before the time is taken, so both creating and destroying the list
            // are measured.
            TF_Titulo_Pagar lista;
            // The advance's two links, as the order's advances write them.
            chave = lista.GeraTituloAdiantamento(adiantamento, [](const QVariant& titulo) {
                // The two rows point at each other: the advance gets the title's key and the title
                // gets the advance's id. The same advance serves each iteration, so its link moves
                // to the newest title.
                for (const char* sql : {"UPDATE zorve_fin.adiantamento_fornecedor SET sequencial_titulo_pagar = :chave"
                                        " WHERE id_adiantamento_fornecedor = 95901",
                                        "UPDATE zorve_fin.titulo_pagar SET id_adiantamento_fornecedor = 95901"
                                        " WHERE sequencial_titulo_pagar = :chave"}) {
                    db::Query q(Data_Base(), {QString::fromLatin1(sql)});
                    q.paramByName(QStringLiteral("chave")).setValue(titulo);
                    q.execSql();
                }
            });
        }
        handOverTimes.push_back(relogio.nsecsElapsed() / 1e9);
        // Both signs are needed: the window closed after the save click, and the hand-over
        // returned a key.
        if (!gravou || chave.isNull()) {
            state.SkipWithError("the hand-over stored no title");
            break;
        }
    }
    Dialogs::setBackend(nullptr);
}
BENCHMARK(BM_EntregaAdiantamento)->Unit(benchmark::kMillisecond)->Iterations(15);

bool carregaDados() {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/titulos_pagar_500k.sql"));
    PGconn* admin = bench::adminConnection();
    // Clears what an earlier run left. The advance is created the first time and has its link
    // emptied afterwards, before the titles matching B_-% go; the underscore stands for one
    // character, so BG-7, BR-7 and BA-7 all match. ANALYZE comes last so the planner's statistics
    // describe the final rows.
    const bool ok = script.open(QIODevice::ReadOnly) && bench::runScript(admin, script.readAll()) &&
                    bench::runScript(admin, "DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar > 20500000;"
                                            "INSERT INTO zorve_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, valor)"
                                            " VALUES (95901, 800) ON CONFLICT (id_adiantamento_fornecedor)"
                                            " DO UPDATE SET sequencial_titulo_pagar = NULL;"
                                            "DELETE FROM zorve_fin.titulo_pagar WHERE numero_titulo LIKE 'B_-%' AND usuario_criacao <> 'BENCH';"
                                            "ANALYZE zorve_fin.titulo_pagar");
    // Closed on failure too, because the outcome was stored in ok first.
    PQfinish(admin);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Runs on a connection of its own before conn is opened. If the script cannot be read or a
    // statement fails, the process ends with 1 and measures nothing.
    if (!carregaDados()) return 1;
    conn = db::Database::connect({}, {}, {});
    // An active supplier with an active entity, the two states that the save's reads look up.
    // Taking the lowest code picks the same supplier on each run over the same data.
    fornecedor = valorDe("SELECT min(f.codigo_fornecedor) FROM zorve_mat.fornecedor f JOIN zorve_ven.entidade e"
                         " ON e.id_entidade = f.id_entidade WHERE e.ativa = 1 AND f.situacao = 'A'");
    // Needs fornecedor from the line above. The joined text is a temporary that lives until the
    // call has returned, so the pointer passed to valorDe stays valid.
    entidade = valorDe(("SELECT id_entidade FROM zorve_mat.fornecedor WHERE codigo_fornecedor = " + fornecedor).constData());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    // Medians in seconds, multiplied by 1e3 for printing. A save of 0.090 against a raw 0.060
    // prints 90.0 ms, 60.0 ms and ratio 1.50; a raw median of zero prints ratio 0.00 instead of
    // dividing by it.
    const double grava = median(saveTimes), bruto = median(rawTimes);
    std::printf("a new title saved through the record window with every check, on 500,000 titles: median %.1f ms"
                " (target under 150 ms); its statements raw %.1f ms, ratio %.2f (target <= 2)\n",
                grava * 1e3, bruto * 1e3, bruto > 0 ? grava / bruto : 0.0);
    std::printf("advance hand-over (list created, insert, prefill, record window saved with the links, key read back):"
                " median %.1f ms (target under 400 ms)\n",
                median(handOverTimes) * 1e3);
    return 0;
}
