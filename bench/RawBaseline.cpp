/*
 * Drives libpq directly on a connection the caller owns, blocking until the results are in. check
 * and fail turn a server or connection message into an exception, while runScript, adminConnection
 * and the BenchTable destructor do not throw. The pipelined functions enter pipeline mode, queue
 * statements, send a sync, read results up to it and leave the mode, since PQexec is refused in
 * between. Only firstRowsSeconds keeps its own clock; the other functions leave timing to the
 * caller.
 */
#include "RawBaseline.h"

#include "platform/core/Decimal.h"

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QString>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace bench {

namespace {

// For libpq calls that return a flag instead of a PGresult, so the message can only come from the
// connection.
[[noreturn]] void fail(PGconn* conn, const std::string& what) {
    throw std::runtime_error(what + ": " + PQerrorMessage(conn));
}

// Owns `r` only on failure: it copies the message, then clears `r` before throwing. A null `r`
// reads as PGRES_FATAL_ERROR and falls back on the connection's message.
void check(PGconn* conn, PGresult* r, const std::string& what) {
    const ExecStatusType s = PQresultStatus(r);
    if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_PIPELINE_SYNC) return;
    const std::string message = what + ": " + (r ? PQresultErrorMessage(r) : PQerrorMessage(conn));
    PQclear(r);
    throw std::runtime_error(message);
}

void run(PGconn* conn, const std::string& sql) { PQclear(execOrThrow(conn, sql)); }

// Reads the results of one pipeline sync; returns the rows they affected.
long long readUntilSync(PGconn* conn) {
    long long affected = 0;
    for (;;) {
        PGresult* r = PQgetResult(conn);
        if (!r) continue;  // the end of one statement's results
        const ExecStatusType s = PQresultStatus(r);
        if (s == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            return affected;
        }
        check(conn, r, "pipelined statement");
        // A statement without a row count, such as the prepare, has an empty text here and adds 0.
        affected += std::atoll(PQcmdTuples(r));
        PQclear(r);
    }
}

// Builds the number from left to right: "2024" goes 2, 20, 202, 2024. The characters must all be
// digits, as nothing is checked.
int digits(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) v = v * 10 + (p[i] - '0');
    return v;
}

// "2024-03-01" and "2024-03-01 13:45:10[.fff]": the server's ISO text of dates of four-digit years.
QDate plainDate(const char* s) { return QDate(digits(s, 4), digits(s + 5, 2), digits(s + 8, 2)); }

QDateTime plainTimestamp(const char* s, int length) {
    const int ms = length > 20 ? digits(s + 20, std::min(3, length - 20)) : 0;
    return QDateTime(plainDate(s), QTime(digits(s + 11, 2), digits(s + 14, 2), digits(s + 17, 2), ms));
}

}  // namespace

void printComparison(const std::string& what, double figureSeconds, double rawSeconds, double targetRatio) {
    std::printf("%s: figure %.2f ms, raw %.2f ms, ratio %.2f (target <= %.2f)\n", what.c_str(), figureSeconds * 1e3,
                rawSeconds * 1e3, rawSeconds > 0 ? figureSeconds / rawSeconds : 0.0, targetRatio);
    std::fflush(stdout);
}

PGresult* execOrThrow(PGconn* conn, const std::string& sql) {
    PGresult* r = PQexec(conn, sql.c_str());
    check(conn, r, sql);
    return r;
}

// ANALYZE comes after the fill, so the statistics describe the rows just inserted. The connection
// must outlive this object, because the destructor uses it again.
BenchTable::BenchTable(PGconn* conn, std::string name, const std::string& columns, const std::string& fillSelect)
    : conn_(conn), name_(std::move(name)) {
    run(conn_, "DROP TABLE IF EXISTS " + name_);
    run(conn_, "CREATE TEMP TABLE " + name_ + " (" + columns + ")");
    if (!fillSelect.empty()) run(conn_, "INSERT INTO " + name_ + " " + fillSelect);
    run(conn_, "ANALYZE " + name_);
}

// Calls PQexec instead of run, so a failed drop cannot throw out of the destructor.
BenchTable::~BenchTable() { PQclear(PQexec(conn_, ("DROP TABLE IF EXISTS " + name_).c_str())); }

void BenchTable::truncate() { run(conn_, "TRUNCATE " + name_); }

// With `count` 600 the syncs follow 256, 256 and 88 statements. If no transaction is open, each
// sync ends an implicit one, so earlier batches stay committed when a later one fails. `fill` must
// not run commands on this connection.
long long runPipelined(PGconn* conn, const std::string& sql, int count,
                       const std::function<void(int, ParamTexts&)>& fill) {
    constexpr int kPerSync = 256;
    if (!PQenterPipelineMode(conn)) fail(conn, "pipeline mode");
    ParamTexts texts;
    std::vector<const char*> values;
    long long affected = 0;
    bool prepared = false;
    for (int start = 0; start < count; start += kPerSync) {
        const int end = std::min(count, start + kPerSync);
        for (int i = start; i < end; ++i) {
            texts.clear();
            fill(i, texts);
            values.clear();
            // The pointers lead into `texts` and hold until the next clear; libpq copies the
            // values while sending. An empty but non-null text goes as an empty string, not as
            // NULL.
            for (const QByteArray& t : texts) values.push_back(t.isNull() ? nullptr : t.constData());
            const int n = static_cast<int>(values.size());
            // Prepared inside the loop because the parameter count is known only after the first
            // fill. The unnamed statement survives the syncs, so later batches reuse it.
            if (!prepared && !PQsendPrepare(conn, "", sql.c_str(), n, nullptr)) fail(conn, sql);
            prepared = true;
            if (!PQsendQueryPrepared(conn, "", n, values.data(), nullptr, nullptr, 0)) fail(conn, sql);
        }
        if (!PQpipelineSync(conn)) fail(conn, "pipeline sync");
        affected += readUntilSync(conn);
    }
    PQexitPipelineMode(conn);
    return affected;
}

long long copyIn(PGconn* conn, const std::string& copySql, const QByteArray& data) {
    PGresult* start = PQexec(conn, copySql.c_str());
    // PGRES_COPY_IN is the success status here, and check would reject it.
    if (PQresultStatus(start) != PGRES_COPY_IN) check(conn, start, copySql);
    PQclear(start);
    if (PQputCopyData(conn, data.constData(), static_cast<int>(data.size())) != 1 || PQputCopyEnd(conn, nullptr) != 1)
        fail(conn, copySql);
    // The COPY's own result, with its row count, arrives only after the end of the data. The loop
    // below then reads up to null, which leaves the connection ready for its next command.
    PGresult* end = PQgetResult(conn);
    check(conn, end, copySql);
    const long long copied = std::atoll(PQcmdTuples(end));
    PQclear(end);
    while (PGresult* more = PQgetResult(conn)) PQclear(more);
    return copied;
}

// Call it with no transaction open: the COMMIT or ROLLBACK at the end would close the caller's.
double firstRowsSeconds(PGconn* conn, const std::string& select, int count, int* rowsRead) {
    const std::string statements[] = {"BEGIN READ ONLY", "DECLARE bench_first NO SCROLL CURSOR FOR " + select,
                                      "FETCH FORWARD " + std::to_string(count) + " FROM bench_first"};
    const auto start = std::chrono::steady_clock::now();
    if (!PQenterPipelineMode(conn)) fail(conn, "pipeline");
    for (const std::string& sql : statements)
        if (!PQsendQueryParams(conn, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0)) fail(conn, sql);
    if (!PQpipelineSync(conn)) fail(conn, "sync");
    PGresult* rows = nullptr;
    std::string failure;
    for (;;) {
        PGresult* r = PQgetResult(conn);
        if (!r) continue;  // the end of one statement's results
        const ExecStatusType s = PQresultStatus(r);
        if (s == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        // Only the FETCH returns tuples, so its result is kept for reading after the sync; the
        // others are cleared at once.
        if (s == PGRES_TUPLES_OK && !rows) rows = r;
        else {
            // Keeps the first message: once one statement fails, the server skips the rest up to
            // the sync, and those results do not tell the cause.
            if (s != PGRES_COMMAND_OK && failure.empty()) failure = PQresultErrorMessage(r);
            PQclear(r);
        }
    }
    PQexitPipelineMode(conn);
    long long bytes = 0;
    // Reads the length and first byte of each value. A NULL or empty value adds 0, since its text
    // is just the terminator.
    for (int row = 0; rows && row < PQntuples(rows); ++row)
        for (int column = 0; column < PQnfields(rows); ++column)
            bytes += PQgetlength(rows, row, column) + *PQgetvalue(rows, row, column);
    benchmark::DoNotOptimize(bytes);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (rowsRead) *rowsRead = rows ? PQntuples(rows) : 0;
    PQclear(rows);
    // A failed transaction accepts no CLOSE, so it is rolled back. This comes before the throw,
    // leaving the connection usable.
    run(conn, PQtransactionStatus(conn) == PQTRANS_INERROR ? "ROLLBACK" : "CLOSE bench_first; COMMIT");
    if (!failure.empty()) throw std::runtime_error("first rows: " + failure);
    return seconds;
}

bool runScript(PGconn* conn, const QByteArray& sql) {
    // PQexec stops at the first failing statement and returns the last result, so one status
    // covers the script. An empty script yields neither accepted status and returns false.
    PGresult* r = PQexec(conn, sql.constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok) std::fprintf(stderr, "%s", PQresultErrorMessage(r));
    PQclear(r);
    return ok;
}

PGconn* adminConnection() {
    // An unset variable becomes an empty text, for which libpq takes its default, as it does for
    // the host and database. A failed connection is returned too, so the caller has to look at
    // PQstatus.
    const QByteArray user = qgetenv("PGLOCAL_SUPERUSER"), password = qgetenv("PGLOCAL_SUPERUSER_PASSWORD");
    const char* keys[] = {"user", "password", nullptr};
    const char* values[] = {user.constData(), password.constData(), nullptr};
    return PQconnectdbParams(keys, values, 1);
}

long peakRssKb() {
    // A high-water mark for the whole life of the process: it never falls, and includes whatever
    // ran before.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Expects a result in text format. NULLs are skipped and not counted: 3 rows of 4 columns with 2
// NULLs return 10.
long long convertPlainly(const PGresult* result) {
    const int rows = PQntuples(result), columns = PQnfields(result);
    std::vector<Oid> types(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) types[static_cast<size_t>(c)] = PQftype(result, c);
    long long converted = 0;
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(result, row, c)) continue;
            const char* text = PQgetvalue(result, row, c);
            const int length = PQgetlength(result, row, c);
            // The labels are type OIDs from PQftype, read once per column. A type without a case
            // is still converted, as QString.
            switch (types[static_cast<size_t>(c)]) {
            case 20: case 21: case 23: {
                qint64 v = std::strtoll(text, nullptr, 10);
                benchmark::DoNotOptimize(v);
                break;
            }
            case 700: case 701: {
                double v = std::strtod(text, nullptr);
                benchmark::DoNotOptimize(v);
                break;
            }
            case 1700: {
                Decimal v = Decimal::parse(QLatin1StringView(text, length));
                benchmark::DoNotOptimize(v);
                break;
            }
            case 16: {
                bool v = text[0] == 't';
                benchmark::DoNotOptimize(v);
                break;
            }
            case 1082: {
                QDate v = plainDate(text);
                benchmark::DoNotOptimize(v);
                break;
            }
            case 1114: {
                QDateTime v = plainTimestamp(text, length);
                benchmark::DoNotOptimize(v);
                break;
            }
            default: {
                QString v = QString::fromUtf8(text, length);
                benchmark::DoNotOptimize(v);
                break;
            }
            }
            ++converted;
        }
    }
    return converted;
}

}  // namespace bench
