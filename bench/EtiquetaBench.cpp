// One identification label of the demo (layout 3, station ABATE01 at 203 dpi) built and sent
// to a label printer on loopback (the tests' printer sink), each iteration:
// - ImprimeLayoutZPL: the resolution, the layout, the label query, the text and the use stamp;
// - the raw side: the same four statements with plain libpq (the layout's parameters as $n)
//   and the same bytes written to a fresh socket of the same printer.
// Prints both medians: the label against 5 ms and against 1.5 times the raw side.
//
// Runs against the local database with the demo (make bench sets PGHOST, PGUSER, PGPASSWORD ...).
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "support/PrinterSink.h"
#include "traceability/U_EtiquetaZPLD7.h"
#include "traceability/U_Global_Library.h"

#include "Median.h"
#include "RawBaseline.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

constexpr double kLayout = 3;
PrinterSink* impressora = nullptr;
PGconn* conn = nullptr;
std::string sqlEtiqueta;  // the layout's query with $1 ... $4
std::vector<double> etiquetaTimes, rawTimes;

double segundos(const QElapsedTimer& relogio) { return relogio.nsecsElapsed() / 1e9; }

TParametrosEtiquetaList parametros() {
    TParametrosEtiquetaList lista;
    lista.Add({QStringLiteral("ID_REGISTRO_ABATE"), 123456.0, db::FieldType::Float});
    lista.Add({QStringLiteral("CRACHA"), QStringLiteral("0042"), db::FieldType::String});
    lista.Add({QStringLiteral("DATA_ABATE"), QDateTime(QDate(2026, 12, 18), QTime(0, 0)), db::FieldType::DateTime});
    lista.Add({QStringLiteral("EMPRESA"), 1.0, db::FieldType::Float});
    return lista;
}

PGresult* exec(const char* sql, const std::vector<const char*>& valores) {
    PGresult* r = PQexecParams(conn, sql, static_cast<int>(valores.size()), nullptr, valores.data(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throw std::runtime_error(PQerrorMessage(conn));
    return r;
}

void enviaRaw(const QByteArray& bytes) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    endereco.sin_port = htons(impressora->port());
    if (::connect(s, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 || ::write(s, bytes.constData(), bytes.size()) != bytes.size())
        throw std::runtime_error("raw printer write failed");
    ::close(s);
}

void BM_EtiquetaIdentificacao(benchmark::State& state) {
    const TParametrosEtiquetaList lista = parametros();
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        U_EtiquetaZPLD7::ImprimeLayoutZPL(lista, QStringLiteral("ZEBRA"), kLayout);
        etiquetaTimes.push_back(segundos(relogio));
    }
}
BENCHMARK(BM_EtiquetaIdentificacao)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_RawStatementsAndSocket(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        PQclear(exec("select B.RESOLUCAO_IMPRESSORA_ZEBRA from zorve_pcp.parametro_balanca b"
                      " where b.codigo_empresa = zorve.pkg_zorve_get_empresa() and b.estacao = $1",
                      {"ABATE01"}));
        PGresult* layout = exec("SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi"
                                " FROM ZORVE_VEN.LAYOUT_EXP L WHERE L.ID_LAYOUT_EXP = $1 AND L.NOVO_LAYOUT = 1",
                                {"3"});
        const QByteArray modelo(PQgetvalue(layout, 0, 1));
        PQclear(layout);
        PGresult* linha = exec(sqlEtiqueta.c_str(), {"123456", "0042", "2026-12-18 00:00:00", "1"});
        benchmark::DoNotOptimize(PQgetvalue(linha, 0, 0));
        PQclear(linha);
        PQclear(exec("SELECT zorve_ven.pkg_layout_exp_setar_data_utilizacao($1)", {"3"}));
        enviaRaw(modelo + "\r\n");
        rawTimes.push_back(segundos(relogio));
    }
}
BENCHMARK(BM_RawStatementsAndSocket)->Unit(benchmark::kMillisecond)->Iterations(300);

// The layout's query with its parameters in the order the raw side binds them.
std::string consultaRaw() {
    PGresult* r = exec("SELECT sql FROM zorve_ven.layout_exp WHERE id_layout_exp = 3", {});
    QString sql = QString::fromUtf8(PQgetvalue(r, 0, 0));
    PQclear(r);
    int n = 0;
    for (const char* nome : {"ID_REGISTRO_ABATE", "CRACHA", "DATA_ABATE", "EMPRESA"})
        sql.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(QString::fromLatin1(nome))), QStringLiteral("$%1").arg(++n));
    return sql.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    PrinterSink sink;
    impressora = &sink;
    QFile portas(pasta.filePath(QStringLiteral("portas.ini")));
    if (!portas.open(QIODevice::WriteOnly)) return 1;
    portas.write("[Portas]\nZEBRA=" + sink.address().toUtf8() + "\n");
    portas.close();
    qputenv("ZORVE_PORTAS_SERIAIS", portas.fileName().toUtf8());
    qputenv("ClientName", "ABATE01");

    TGlobal_Library library;
    Global_Library = &library;
    library.Conecta(QStringLiteral("DEFAULT COMPANY=1"));
    conn = db::Database::connect({}, {}, {});
    for (const char* sql : {"SET ROLE zorve_user", "SELECT zorve.set_nls_parameters()", "SELECT zorve.pkg_zorve_set_empresa(1)"})
        PQclear(bench::execOrThrow(conn, sql));
    sqlEtiqueta = consultaRaw();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double etiqueta = median(etiquetaTimes), raw = median(rawTimes);
    std::printf("median: one identification label built and sent to the loopback printer %.2f ms (target < 5 ms)\n", etiqueta * 1e3);
    bench::printComparison("identification label against its four statements raw + the raw socket write", etiqueta, raw, 1.5);
    std::printf("labels received by the printer: %lld\n", static_cast<long long>(sink.connections(0, 0).size()));
    PQfinish(conn);
    Global_Library = nullptr;
    return 0;
}
