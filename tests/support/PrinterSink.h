#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A label printer on loopback: listens on a free port of 127.0.0.1 and keeps the bytes of
// each connection, in the order the connections ended. Runs on a thread of its own, so the
// blocking writes of the code under test need no event loop.
class PrinterSink {
public:
    PrinterSink();
    ~PrinterSink();
    PrinterSink(const PrinterSink&) = delete;
    PrinterSink& operator=(const PrinterSink&) = delete;

    quint16 port() const { return port_; }
    // "tcp://127.0.0.1:<port>", what a port name maps to.
    QString address() const;
    // Waits until `count` connections have ended (at most `timeoutMs`), then returns all.
    QList<QByteArray> connections(int count, int timeoutMs = 5000);
    // Stops accepting: connections are refused from then on.
    void refuse();

    // A printer file's whole content; empty when there is none.
    static QByteArray readFile(const QString& path);

private:
    void run();

    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable ended_;
    QList<QByteArray> connections_;
    std::thread thread_;
};
