// The dataset layer beside the plainest libpq doing the same work on committed, analysed
// tables of the local database: reading 100,000 rows of 11 columns (the whole read, and the
// conversion of an already fetched result alone), posting and applying 10,000 inserted rows
// against the same inserts pipelined by hand (each side in one committed transaction), and
// the memory of a read result and of pending rows.
#include "Median.h"
#include "RawBaseline.h"

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QDateTime>

#include <cstdio>
#include <malloc.h>
#include <map>
#include <memory>

namespace {

// kReadRows must equal the end of the generate_series in createTables; it is used for the printed
// text, not to limit the read. kWriteRows sets the number of rows on both sides of the write
// comparison.
constexpr int kReadRows = 100000;
constexpr int kWriteRows = 10000;

// The order of these columns is a contract: rowValues, insertTexts, the $1 to $11 of the raw
// insert and appendRows match values to columns by position.
const char* const kColumns =
    "id int, nome text, valor numeric(15,2), peso numeric(12,3), criado timestamp(0), nascimento date,"
    " codigo varchar(20), obs varchar(100), qtd int, preco numeric(15,4), pesado timestamp(3)";

// Opened at the first call, which createTables makes, and shared by both sides of every
// comparison, so they run in the same server session.
PGconn* connection() {
    static PGconn* conn = db::Database::connect({}, {}, {});
    return conn;
}

// Made once, before the first timing, and dropped when the bench ends.
std::unique_ptr<bench::BenchTable> readTable, writeTable;

void createTables() {
    // Values derive from g: row 4 has valor 5.00, peso 2.000, preco 1.3333 and pesado
    // 06:00:04.492. Together they exercise rounded numerics, fractional seconds and text outside
    // ASCII.
    readTable = std::make_unique<bench::BenchTable>(
        connection(), "bench_dataset_read", kColumns,
        "SELECT g, 'Animal ' || g, g * 1.25, g * 0.5, timestamp '2024-01-01' + g * interval '1 minute',"
        " date '1990-01-01' + g % 10000, 'C' || g, 'observação ' || g, g % 100, g / 3.0,"
        " timestamp '2024-01-01 06:00' + g * interval '1.123 second' FROM generate_series(1, 100000) g");
    writeTable = std::make_unique<bench::BenchTable>(connection(), "bench_dataset_write", kColumns);
}

const char* const kSelect =
    "SELECT id, nome, valor, peso, criado, nascimento, codigo, obs, qtd, preco, pesado FROM bench_dataset_read";

// Asking for each value makes the dataset hand over every cell, and DoNotOptimize keeps the
// compiler from dropping the unused reads. The walk starts with first(), so it does not depend on
// where the cursor stood.
void traverse(db::Query& q) {
    const int fields = q.fieldCount();
    for (q.first(); !q.eof(); q.next())
        for (int f = 0; f < fields; ++f) {
            QVariant v = q.field(f).value();
            benchmark::DoNotOptimize(v);
        }
}

// ---- reads ----------------------------------------------------------------------------

void BM_RawRead(benchmark::State& state) {
    // Query, conversion and release are all timed, to match BM_QueryRead, whose query object is
    // built and destroyed inside its loop.
    for (auto _ : state) {
        PGresult* r = bench::execOrThrow(connection(), kSelect);
        benchmark::DoNotOptimize(bench::convertPlainly(r));
        PQclear(r);
    }
}
// Five repetitions give RatioReporter five figures, each the average over however many iterations
// the library chose; the median is taken over those.
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_QueryRead(benchmark::State& state) {
    db::Database database;
    database.attach(connection());
    for (auto _ : state) {
        db::Query q(database, {QString::fromLatin1(kSelect)});
        q.open();
        traverse(q);
    }
}
BENCHMARK(BM_QueryRead)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The conversion alone: the result is fetched outside the timed part.
void BM_RawConvert(benchmark::State& state) {
    for (auto _ : state) {
        // The clock stops for the fetch and again for the release, leaving convertPlainly as the
        // timed work.
        state.PauseTiming();
        PGresult* r = bench::execOrThrow(connection(), kSelect);
        state.ResumeTiming();
        benchmark::DoNotOptimize(bench::convertPlainly(r));
        state.PauseTiming();
        PQclear(r);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RawConvert)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_QueryConvert(benchmark::State& state) {
    db::Database database;
    database.attach(connection());
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that reset() can destroy it while the clock is stopped; a local
        // object would be destroyed at the end of the loop body, with the clock running.
        auto q = std::make_unique<db::Query>(database, QStringList{QString::fromLatin1(kSelect)});
        q->open();
        state.ResumeTiming();
        traverse(*q);
        state.PauseTiming();
        q.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QueryConvert)->Unit(benchmark::kMillisecond)->Repetitions(5);

// ---- post and apply -------------------------------------------------------------------

const char* const kInsert = "INSERT INTO bench_dataset_write VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)";

// The values of inserted row i (from 1), in the types the dataset keeps: both sides write them.
// Values common to every row are made once: a local date and time made from its parts costs
// a look at the system's zone file each time, which is the generator's cost, not a write's.
std::vector<QVariant> rowValues(int i) {
    static const Decimal preco = Decimal::parse("10.5000");
    static const QDateTime criado(QDate(2024, 1, 1), QTime(10, 0));
    // In column order. Decimals come from integers, avoiding binary fractions: for i = 3, 375 /
    // 100 gives valor 3.75 and 15 / 10 gives peso 1.500, with nascimento 1990-01-04. The closing
    // null is pesado.
    return {qint64(i),
            QStringLiteral("Animal %1").arg(i),
            QVariant::fromValue(Decimal::fromInt(i * 125LL).divide(Decimal::fromInt(100), 2)),
            QVariant::fromValue(Decimal::fromInt(i * 5LL).divide(Decimal::fromInt(10), 3)),
            criado,
            QDate(1990, 1, 1).addDays(i % 10000),
            QStringLiteral("C%1").arg(i),
            QStringLiteral("obs %1").arg(i),
            qint64(i % 100),
            QVariant::fromValue(preco),
            QVariant()};
}

// The same values turned into parameter texts by hand.
void insertTexts(int row, bench::ParamTexts& texts) {
    // row counts from 0 and rowValues from 1, so row 0 writes id 1, the same first row as
    // appendRows.
    const std::vector<QVariant> v = rowValues(row + 1);
    const QDateTime criado = v[4].toDateTime();
    const QDate nascimento = v[5].toDate();
    char stamp[32], date[16];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", criado.date().year(), criado.date().month(),
                  criado.date().day(), criado.time().hour(), criado.time().minute(), criado.time().second());
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", nascimento.year(), nascimento.month(), nascimento.day());
    // Eleven texts in the order of $1 to $11. Numbers and dates are plain ASCII, so toLatin1 is
    // enough for them, while names and notes go through UTF-8. The last is a null QByteArray, the
    // counterpart of the null QVariant for pesado.
    texts = {QByteArray::number(v[0].toLongLong()),
             v[1].toString().toUtf8(),
             v[2].value<Decimal>().toString().toLatin1(),
             v[3].value<Decimal>().toString().toLatin1(),
             stamp,
             date,
             v[6].toString().toUtf8(),
             v[7].toString().toUtf8(),
             QByteArray::number(v[8].toLongLong()),
             v[9].value<Decimal>().toString().toLatin1(),
             QByteArray()};
}

// One transaction surrounds the 10,000 inserts, so a single commit is paid, as on the dataset
// side. insertTexts is handed over as a callback, so making the values and their texts is timed
// here too, just as appendRows makes its values inside the timing.
void BM_RawPipelinedInsert(benchmark::State& state) {
    PGconn* c = connection();
    for (auto _ : state) {
        PQclear(bench::execOrThrow(c, "BEGIN"));
        benchmark::DoNotOptimize(bench::runPipelined(c, kInsert, kWriteRows, insertTexts));
        PQclear(bench::execOrThrow(c, "COMMIT"));
        state.PauseTiming();
        // Emptied outside the timing, so the next iteration inserts into a table of the same size
        // instead of one that keeps growing.
        writeTable->truncate();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RawPipelinedInsert)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Fields are filled by index, which works because both callers open SELECT * on the write table
// and so get the columns in the order of rowValues. Posted rows stay pending in the dataset until
// applyUpdates; printPendingMemory relies on this and never applies them.
void appendRows(db::Query& q) {
    for (int i = 1; i <= kWriteRows; ++i) {
        q.append();
        const std::vector<QVariant> values = rowValues(i);
        for (int f = 0; f < q.fieldCount(); ++f) q.field(f).setValue(values[static_cast<size_t>(f)]);
        q.post();
    }
}

// One statement list is filled because the benches append rows and neither change nor delete any.
// Its parameters bear the column names. Queries are given its address, so it has to outlive them,
// which its namespace scope ensures.
const db::UpdateSql kUpdates{
    {},
    {QStringLiteral("INSERT INTO bench_dataset_write VALUES (:id, :nome, :valor, :peso, :criado, :nascimento,"
                    " :codigo, :obs, :qtd, :preco, :pesado)")},
    {}};

void BM_QueryPostAndApply(benchmark::State& state) {
    db::Database database;
    database.attach(connection());
    for (auto _ : state) {
        // WHERE false brings the columns without rows: the dataset knows its fields and starts
        // empty.
        db::Query q(database, {QStringLiteral("SELECT * FROM bench_dataset_write WHERE false")});
        q.setUpdateObject(&kUpdates);
        q.open();
        appendRows(q);
        q.applyUpdates();  // in a transaction of its own, committed, as a window saves
        state.PauseTiming();
        writeTable->truncate();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QueryPostAndApply)->Unit(benchmark::kMillisecond)->Repetitions(5);

// ---- memory ---------------------------------------------------------------------------

size_t heapInUse() { return mallinfo2().uordblks; }

// Compares growth of the heap in use. The PGresult is freed before the dataset is measured, so the
// two are not held together, and the second starting point is taken after attaching, leaving the
// Database object's own cost out.
void printReadMemory() {
    const size_t base = heapInUse();
    PGresult* raw = PQexec(connection(), kSelect);
    const size_t rawBytes = heapInUse() - base;
    PQclear(raw);

    db::Database database;
    database.attach(connection());
    const size_t before = heapInUse();
    auto q = std::make_unique<db::Query>(database, QStringList{QString::fromLatin1(kSelect)});
    q->open();
    // Taken while the query is still open, so the figure includes everything it keeps for the
    // rows.
    const size_t datasetBytes = heapInUse() - before;
    std::printf("memory of %d rows read: figure %.1f MB (dataset), raw %.1f MB (PGresult), ratio %.2f (target <= 2)\n",
                kReadRows, datasetBytes / 1048576.0, rawBytes / 1048576.0, double(datasetBytes) / double(rawBytes));
}

// Pending rows beside the same values held plainly, a vector of QVariant per row.
void printPendingMemory() {
    db::Database database;
    database.attach(connection());
    db::Query q(database, {QStringLiteral("SELECT * FROM bench_dataset_write WHERE false")});
    q.setUpdateObject(&kUpdates);
    q.open();
    // Taken after open(), so the cost of the query and its fields is left out and the growth is
    // that of the pending rows.
    const size_t before = heapInUse();
    appendRows(q);
    const size_t pendingBytes = heapInUse() - before;

    // A new starting point is needed because the pending rows are still alive in q.
    const size_t plainBefore = heapInUse();
    std::vector<std::vector<QVariant>> plain;
    // Reserving the exact count keeps spare capacity from vector growth out of the plain figure,
    // which would make the ratio look better than it is.
    plain.reserve(kWriteRows);
    for (int i = 1; i <= kWriteRows; ++i) plain.push_back(rowValues(i));
    const size_t plainBytes = heapInUse() - plainBefore;
    std::printf("memory of %d pending rows: figure %.2f MB (dataset), raw %.2f MB (their values), ratio %.2f (target <= 1.2)\n",
                kWriteRows, pendingBytes / 1048576.0, plainBytes / 1048576.0, double(pendingBytes) / double(plainBytes));
}

// Prints each comparison from the medians of the repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // With repetitions the library also reports aggregates such as mean and deviation; the
    // RT_Iteration test leaves them out of the medians. The key is the bare function name, without
    // the repetition suffix, so compare can find it. The time comes in the benchmark's unit,
    // milliseconds here, and is divided by 1e3 to give seconds.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration)
                seconds_[r.run_name.function_name].push_back(r.GetAdjustedRealTime() / 1e3);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        compare("read 100,000 rows x 11 columns (query and conversion)", "BM_QueryRead", "BM_RawRead", 1.5);
        compare("conversion of 100,000 rows x 11 columns", "BM_QueryConvert", "BM_RawConvert", 1.2);
        compare("post and apply 10,000 inserted rows, against pipelined inserts", "BM_QueryPostAndApply",
                "BM_RawPipelinedInsert", 1.3);
    }

private:
    // Prints nothing when a filter on the command line left out either side. count() is asked
    // first because operator[] would insert an empty vector, leaving median without samples.
    void compare(const char* what, const char* figure, const char* raw, double target) {
        if (seconds_.count(figure) && seconds_.count(raw))
            bench::printComparison(what, median(seconds_[figure]), median(seconds_[raw]), target);
    }
    std::map<std::string, std::vector<double>> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    benchmark::Initialize(&argc, argv);
    createTables();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The memory figures come after the timings, so their allocations do not disturb them; they
    // still need both tables.
    printReadMemory();
    printPendingMemory();
    // Dropped here, while the connection is certainly usable, rather than during the destruction
    // of globals after main.
    readTable.reset();
    writeTable.reset();
    return 0;
}
