#pragma once
#include <QString>
#include <QStringList>

#include <libpq-fe.h>

#include <cstdio>

// Counts the round trips a connection makes while it lives: libpq traces every message of
// the connection into memory, and each turn from sending to receiving is one wait for the
// server. Statements sent together in one pipeline are one round trip; a statement with its
// savepoint is one. `statements()` lists the texts sent, to show what a window asked.
class RoundTrips {
public:
    explicit RoundTrips(PGconn* conn);
    ~RoundTrips();
    RoundTrips(const RoundTrips&) = delete;
    RoundTrips& operator=(const RoundTrips&) = delete;

    int count();
    // The SQL texts sent (simple queries and parsed statements), in order.
    QStringList statements();
    // The statements that write: anything but SELECT and the transaction and savepoint
    // control around them.
    QStringList writes();
    // Forgets what was counted so far.
    void reset();
    // The statements, one a line, for a failed assertion's message.
    QString report();

private:
    QByteArray trace();
    QStringList messages();

    PGconn* conn_;
    char* buffer_ = nullptr;
    size_t size_ = 0;
    FILE* stream_ = nullptr;
};
