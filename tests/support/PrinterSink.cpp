/*
 * Accepts connections on a background thread, one after the other, and stores the bytes of each
 * when it ends. The thread waits in polls of 50 ms so that it notices stop_ soon; connections_ is
 * shared with the caller under mutex_, and ended_ signals each addition.
 */
#include "support/PrinterSink.h"

#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

PrinterSink::PrinterSink() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tamanho = sizeof endereco;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
        ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
        throw std::runtime_error("printer sink: cannot listen on loopback");
    // The bind asked for port 0, so the real port is known only from getsockname.
    port_ = ntohs(endereco.sin_port);
    thread_ = std::thread([this] { run(); });
}

PrinterSink::~PrinterSink() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

QString PrinterSink::address() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(port_); }

// The thread must have ended before its socket is closed; -1 then keeps the destructor from
// closing it again.
void PrinterSink::refuse() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
    listener_ = -1;
}

QList<QByteArray> PrinterSink::connections(int count, int timeoutMs) {
    std::unique_lock lock(mutex_);
    // On a timeout the list returned may hold fewer than count entries.
    ended_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return connections_.size() >= count; });
    return connections_;
}

QByteArray PrinterSink::readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PrinterSink::run() {
    while (!stop_) {
        pollfd espera{listener_, POLLIN, 0};
        if (::poll(&espera, 1, 50) <= 0) continue;
        const int conexao = ::accept(listener_, nullptr, nullptr);
        if (conexao < 0) continue;
        QByteArray recebido;
        char bloco[4096];
        for (;;) {
            pollfd leitura{conexao, POLLIN, 0};
            if (::poll(&leitura, 1, 50) == 0) {
                // A client that stays connected but silent cannot hold up the join; what it sent
                // so far is still stored.
                if (stop_) break;
                continue;
            }
            const ssize_t lidos = ::read(conexao, bloco, sizeof bloco);
            if (lidos <= 0) break;
            recebido.append(bloco, lidos);
        }
        ::close(conexao);
        std::lock_guard lock(mutex_);
        connections_.append(recebido);
        ended_.notify_all();
    }
}
