// Opening the purchase order detail window on a large live-weight order (200 items, 20
// slaughter lots, the first holding 2,000 lot price lines, payment forms, advances, discount
// tables and monitoring requests) as the list's change button does: the stored state re-read,
// the parameters, the tabs' queries, the locking by state, and the window drawn. Then the same
// opening followed by the "Lotes Abate" page with its price grid showing the 2,000 lines.
// The raw side reads what that page shows with the window's own statements (order
// parameters, items, payment forms, lots and the lot's price lines) pipelined in one round
// trip over plain libpq, every value read once. The bench order is written by
// bench/sql/ordem_compra_detalhe_grande.sql and ordem_compra_detalhe_peso_vivo.sql.
//
// BENCH_NETWORK_DELAY_MS=10 runs everything through a relay on 127.0.0.1 that holds each
// chunk 10 ms each way, as a plant's network to its server does, so that every round trip
// costs what it costs there.
//
// Prints the medians, the ratio to the raw side and the process's peak memory.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/SqlScanner.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include "Median.h"
#include "RawBaseline.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTabWidget>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr int kOrdem = 6000001;
constexpr int kPrimeiroLote = 6000001;
PGconn* conn = nullptr;
std::vector<double> openTimes, lotsTimes, rawTimes, pageTimes;

using Clock = std::chrono::steady_clock;

// ---- a plant's network: a delaying relay on 127.0.0.1 ------------------------------------

// Moves bytes one way, each chunk handed on `delay` after it arrived: a reader queues what
// it reads, a writer sends it when due. Ends when either side closes.
void bombeia(int de, int para, std::chrono::milliseconds delay) {
    struct Pedaco {
        Clock::time_point devido;
        std::vector<char> bytes;
    };
    std::deque<Pedaco> fila;
    std::mutex trava;
    std::condition_variable sinal;
    bool fim = false;
    std::thread escritor([&] {
        std::unique_lock lock(trava);
        for (;;) {
            sinal.wait(lock, [&] { return fim || !fila.empty(); });
            if (fila.empty()) return;
            Pedaco p = std::move(fila.front());
            fila.pop_front();
            lock.unlock();
            std::this_thread::sleep_until(p.devido);
            for (size_t enviado = 0; enviado < p.bytes.size();) {
                const ssize_t n = ::send(para, p.bytes.data() + enviado, p.bytes.size() - enviado, MSG_NOSIGNAL);
                if (n <= 0) break;
                enviado += static_cast<size_t>(n);
            }
            lock.lock();
        }
    });
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::recv(de, buffer.data(), buffer.size(), 0);
        if (n <= 0) break;
        std::lock_guard lock(trava);
        fila.push_back({Clock::now() + delay, std::vector<char>(buffer.begin(), buffer.begin() + n)});
        sinal.notify_one();
    }
    {
        std::lock_guard lock(trava);
        fim = true;
    }
    sinal.notify_one();
    escritor.join();
    ::shutdown(para, SHUT_WR);
}

// Listens on a free port of 127.0.0.1 and relays each connection to the server's port with
// `delay` each way. Stops when destroyed, and by itself after `vida` at the latest.
class Relay {
public:
    Relay(int portaServidor, std::chrono::milliseconds delay, std::chrono::minutes vida = std::chrono::minutes(20))
        : portaServidor_(portaServidor), delay_(delay), fimDaVida_(Clock::now() + vida) {
        escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco = loopback(0);
        if (::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 || ::listen(escuta_, 8) != 0)
            throw std::runtime_error("relay: cannot listen on 127.0.0.1");
        socklen_t tamanho = sizeof endereco;
        ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
        porta_ = ntohs(endereco.sin_port);
        aceitador_ = std::thread([this] { aceita(); });
    }
    ~Relay() {
        parar_ = true;
        aceitador_.join();
        ::close(escuta_);
        std::lock_guard lock(trava_);
        for (int s : sockets_) ::shutdown(s, SHUT_RDWR);
        for (std::thread& t : bombas_) t.join();
        for (int s : sockets_) ::close(s);
    }
    int porta() const { return porta_; }

private:
    static sockaddr_in loopback(int porta) {
        sockaddr_in e{};
        e.sin_family = AF_INET;
        e.sin_port = htons(static_cast<uint16_t>(porta));
        e.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return e;
    }
    void aceita() {
        while (!parar_ && Clock::now() < fimDaVida_) {
            pollfd p{escuta_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            const int cliente = ::accept(escuta_, nullptr, nullptr);
            if (cliente < 0) continue;
            const int servidor = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in destino = loopback(portaServidor_);
            if (::connect(servidor, reinterpret_cast<sockaddr*>(&destino), sizeof destino) != 0) {
                ::close(cliente);
                ::close(servidor);
                continue;
            }
            const int um = 1;
            for (int s : {cliente, servidor}) ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &um, sizeof um);
            std::lock_guard lock(trava_);
            sockets_.insert(sockets_.end(), {cliente, servidor});
            bombas_.emplace_back([=, this] { bombeia(cliente, servidor, delay_); });
            bombas_.emplace_back([=, this] { bombeia(servidor, cliente, delay_); });
        }
    }

    int portaServidor_;
    std::chrono::milliseconds delay_;
    Clock::time_point fimDaVida_;
    int escuta_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    std::thread aceitador_;
    std::mutex trava_;
    std::vector<int> sockets_;
    std::vector<std::thread> bombas_;
};

// ---- the raw side ----------------------------------------------------------------------

// The window's statements for what the lots page shows, with the bench order's values.
struct Consulta {
    QByteArray sql;
    std::vector<QByteArray> valores;
    std::vector<bool> nulos;
};

std::vector<Consulta> consultasDaPagina() {
    const QHash<QString, QString> valores{{"ID_ORDEM_COMPRA_GADO", QString::number(kOrdem)},
                                          {"ID_ORDEM_COMPRA", QString::number(kOrdem)},
                                          {"CODIGO_EMPRESA", "1"},
                                          {"ID_LOTE_ABATE", QString::number(kPrimeiroLote)},
                                          {"TIPO_PESO", "V"},
                                          {"ADIANTAMENTO", "0"}};
    std::vector<Consulta> consultas;
    for (const QStringList& texto : {OrdemCompraDetalheSql::Q_Parametros(), OrdemCompraDetalheSql::Q_Item_Ordem_Compra_Gado(),
                                     OrdemCompraDetalheSql::Q_Forma_Pagamento(), OrdemCompraDetalheSql::Q_LoteAbate(),
                                     OrdemCompraDetalheSql::Q_LoteAbatePreco()}) {
        const db::ScannedSql sql = db::scanParameters(texto.join(u'\n'));
        Consulta c{sql.positional.toUtf8(), {}, {}};
        for (const QString& nome : sql.names) {
            const auto v = valores.constFind(nome.toUpper());
            c.valores.push_back(v == valores.cend() ? QByteArray() : v->toUtf8());
            c.nulos.push_back(v == valores.cend());
        }
        consultas.push_back(std::move(c));
    }
    return consultas;
}

// Sends every statement in one pipeline and reads every value of every row; the rows read.
long long leConsultas(const std::vector<Consulta>& consultas) {
    PQenterPipelineMode(conn);
    for (const Consulta& c : consultas) {
        std::vector<const char*> p;
        for (size_t i = 0; i < c.valores.size(); ++i) p.push_back(c.nulos[i] ? nullptr : c.valores[i].constData());
        PQsendQueryParams(conn, c.sql.constData(), static_cast<int>(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    }
    PQpipelineSync(conn);
    long long linhas = 0, bytes = 0;
    for (size_t i = 0; i < consultas.size(); ++i) {
        while (PGresult* r = PQgetResult(conn)) {
            if (PQresultStatus(r) != PGRES_TUPLES_OK) std::fprintf(stderr, "%s", PQresultErrorMessage(r));
            for (int row = 0; row < PQntuples(r); ++row, ++linhas)
                for (int col = 0; col < PQnfields(r); ++col) bytes += QString::fromUtf8(PQgetvalue(r, row, col), PQgetlength(r, row, col)).size();
            PQclear(r);
        }
    }
    PQclear(PQgetResult(conn));  // the pipeline's sync
    PQexitPipelineMode(conn);
    benchmark::DoNotOptimize(bytes);
    return linhas;
}

void BM_RawPaginaDeLotes(benchmark::State& state) {
    const std::vector<Consulta> consultas = consultasDaPagina();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        state.counters["rows"] = static_cast<double>(leConsultas(consultas));
        rawTimes.push_back(clock.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_RawPaginaDeLotes)->Unit(benchmark::kMillisecond)->Iterations(9);

// ---- the window ------------------------------------------------------------------------

// The list window of line 1 around today, on the bench order.
struct Lista {
    Lista() {
        DataModule_Library = &dataModule;
        dataModule.Database1.attach(conn);
        janela = std::make_unique<TF_OrdemCompra>();
        janela->show();
    }
    ~Lista() {
        janela.reset();
        dataModule.Database1.detach();
        DataModule_Library = nullptr;
    }
    bool naOrdem() { return janela->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}); }

    TDataModule_Library dataModule;
    std::unique_ptr<TF_OrdemCompra> janela;
};

// One opening as the change button runs it, without waiting for the user.
std::unique_ptr<TF_OrdemCompraDetalhe> abre(Lista& lista) {
    auto detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.janela.get());
    F_OrdemCompraDetalhe = detalhe.get();
    detalhe->MainTable = &lista.janela->MainTable;
    detalhe->Altera();
    detalhe->show();
    return detalhe;
}

void fecha(Lista& lista, std::unique_ptr<TF_OrdemCompraDetalhe> detalhe) {
    detalhe->hide();
    if (lista.janela->MainTable.isEditing()) lista.janela->MainTable.cancel();
}

void BM_AbreDetalhe(benchmark::State& state) {
    Lista lista;
    if (!lista.naOrdem()) {
        state.SkipWithError("the bench order is not in the list");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto detalhe = abre(lista);
        benchmark::DoNotOptimize(detalhe->grab());
        openTimes.push_back(clock.nsecsElapsed() / 1e9);
        state.counters["items"] = detalhe->Q_Item_Ordem_Compra_Gado.recordCount();
        state.counters["lots"] = detalhe->Q_LoteAbate.recordCount();
        fecha(lista, std::move(detalhe));
    }
}
BENCHMARK(BM_AbreDetalhe)->Unit(benchmark::kMillisecond)->Iterations(9);

void BM_AbreDetalheELotes(benchmark::State& state) {
    Lista lista;
    if (!lista.naOrdem()) {
        state.SkipWithError("the bench order is not in the list");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto detalhe = abre(lista);
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        TCF_OrdemCompraDetalhe::MostraPagina(detalhe->TabSheetPesoVivo);
        benchmark::DoNotOptimize(detalhe->grab());
        lotsTimes.push_back(clock.nsecsElapsed() / 1e9);
        state.counters["price_lines"] = detalhe->Q_LoteAbatePreco.recordCount();
        fecha(lista, std::move(detalhe));
    }
}
BENCHMARK(BM_AbreDetalheELotes)->Unit(benchmark::kMillisecond)->Iterations(9);

// The lots page alone on an open window: the lots, the first lot's price lines, its totals,
// summary and buttons, drawn.
void BM_PaginaDeLotes(benchmark::State& state) {
    Lista lista;
    if (!lista.naOrdem()) {
        state.SkipWithError("the bench order is not in the list");
        return;
    }
    for (auto _ : state) {
        auto detalhe = abre(lista);
        QElapsedTimer clock;
        clock.start();
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
        benchmark::DoNotOptimize(detalhe->grab());
        pageTimes.push_back(clock.nsecsElapsed() / 1e9);
        fecha(lista, std::move(detalhe));
    }
}
BENCHMARK(BM_PaginaDeLotes)->Unit(benchmark::kMillisecond)->Iterations(9);

bool executaArquivo(const char* nome) {
    QFile script(QStringLiteral(ZORVE_SOURCE_DIR "/bench/sql/") + QLatin1String(nome));
    return script.open(QIODevice::ReadOnly) && bench::runScript(conn, script.readAll());
}

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int atraso = qEnvironmentVariableIntValue("BENCH_NETWORK_DELAY_MS");
    std::unique_ptr<Relay> relay;
    if (atraso > 0) {
        relay = std::make_unique<Relay>(qEnvironmentVariableIntValue("PGPORT"), std::chrono::milliseconds(atraso));
        conn = db::Database::connect(QStringLiteral("127.0.0.1:%1").arg(relay->porta()), {}, {});
    } else {
        conn = db::Database::connect({}, {}, {});
    }
    if (!executaArquivo("ordem_compra_detalhe_grande.sql") || !executaArquivo("ordem_compra_detalhe_peso_vivo.sql")) return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    PQfinish(conn);
    relay.reset();
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const double aberta = median(openTimes) * 1e3, lotes = median(lotsTimes) * 1e3, raw = median(rawTimes) * 1e3;
    std::printf("order with 200 items, 20 lots and 2,000 lot price lines in the first lot's grid, network delay %d ms each way;"
                " medians: detail window opened and drawn %.1f ms (target through the 10 ms relay: under 500 ms); opened and on"
                " \"Lotes Abate\" with its price grid %.1f ms; raw (the page's statements pipelined over libpq) %.1f ms; ratio %.2f;"
                " peak memory %.0f MB\n",
                atraso, aberta, lotes, raw, raw > 0 ? lotes / raw : 0.0, uso.ru_maxrss / 1024.0);
    const double pagina = median(pageTimes) * 1e3;
    std::printf("\"Lotes Abate\" entered on the open window (lots, first lot's lines, totals, summary, buttons) %.1f ms"
                " (target: under 300 ms and at most 1.5 times raw); ratio to raw %.2f\n",
                pagina, raw > 0 ? pagina / raw : 0.0);
    return 0;
}
