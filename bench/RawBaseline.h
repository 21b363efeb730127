#pragma once
// The raw side of every bench: the plainest libpq way to do the same work on the same data,
// measured in the same run, and one format to print a figure beside it.
//
//   BenchTable rows(conn, "bench_rows", "id int, nome text", "SELECT g, 'x' || g FROM generate_series(1, 1000) g");
//   ... time the layer, then the raw way (runPipelined, copyIn, firstRowsSeconds, convertPlainly) ...
//   printComparison("read 1,000 rows", layerSeconds, rawSeconds, 1.2);
//
// Every function throws std::runtime_error with the server's message when a command fails.
#include <libpq-fe.h>

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

namespace bench {

// One line: "<what>: figure 12.30 ms, raw 10.10 ms, ratio 1.22 (target <= 1.20)".
void printComparison(const std::string& what, double figureSeconds, double rawSeconds, double targetRatio);

// Runs one command outside any timing and returns its result (the caller clears it).
PGresult* execOrThrow(PGconn* conn, const std::string& sql);

// A temporary table of the connection (the bench user creates no other), created, filled by
// `fillSelect` (empty: left empty), committed and analysed before any timing, so plans see
// real statistics; dropped by the destructor.
class BenchTable {
public:
    BenchTable(PGconn* conn, std::string name, const std::string& columns, const std::string& fillSelect = {});
    ~BenchTable();
    BenchTable(const BenchTable&) = delete;
    BenchTable& operator=(const BenchTable&) = delete;
    const std::string& name() const { return name_; }
    // Empties the table (outside the timed part, between runs that write into it).
    void truncate();

private:
    PGconn* conn_;
    std::string name_;
};

// The parameter texts of one statement; a null QByteArray is SQL NULL.
using ParamTexts = std::vector<QByteArray>;

// `sql` prepared once and run `count` times in pipeline mode, `fill(i, texts)` giving the
// parameters of run i, with a sync every 256 statements so neither side's buffer fills.
// Returns the rows the statements affected. Runs inside whatever transaction is open.
long long runPipelined(PGconn* conn, const std::string& sql, int count,
                       const std::function<void(int, ParamTexts&)>& fill);

// COPY ... FROM STDIN of `data` in the text format (tab-separated columns, a line per row).
// Returns the rows copied.
long long copyIn(PGconn* conn, const std::string& copySql, const QByteArray& data);

// The time to the first rows, in seconds: a read-only transaction, a cursor over `select`
// and the fetch of its first `count` rows sent in one round trip, every value touched; the
// cursor and its transaction end afterwards, untimed. `rowsRead` gets the rows that came.
double firstRowsSeconds(PGconn* conn, const std::string& select, int count, int* rowsRead = nullptr);

// Runs a script (one or more statements) outside any timing; false, with the server's
// message on standard error, when it fails.
bool runScript(PGconn* conn, const QByteArray& sql);

// A connection as the local cluster's administrator (PGLOCAL_SUPERUSER and its password, as
// `make bench` exports them), for tables the bench user may not create; the caller finishes it.
PGconn* adminConnection();

// The process's peak resident memory, in KiB.
long peakRssKb();

// A hand-written conversion of every value of `result` into the C++ type the dataset gives
// for its column (qint64, double, Decimal, bool, QDate, QDateTime of ISO timestamps without a
// zone, QString), each handed to benchmark::DoNotOptimize. Returns the values converted.
long long convertPlainly(const PGresult* result);

}  // namespace bench
