// The dataset layer beside raw libpq doing the same work, on a temporary table of the
// local database: reading 100,000 rows of 10 columns, writing 10,000 rows in one
// transaction, and the memory a dataset of 100,000 rows takes beside its PGresult.
#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <benchmark/benchmark.h>

#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

constexpr int kReadRows = 100000;
constexpr int kWriteRows = 10000;

PGconn* connection() {
    static PGconn* conn = [] {
        PGconn* c = db::Database::connect({}, {}, {});
        PQclear(PQexec(c, "CREATE TEMP TABLE bench_rows (id int, nome text, valor numeric(15,2), peso numeric(12,3),"
                          " criado timestamp(0), ativo numeric(1), codigo varchar(20), obs varchar(100), qtd int, preco numeric(15,4))"));
        PQclear(PQexec(c, "INSERT INTO bench_rows SELECT g, 'Animal ' || g, g * 1.25, g * 0.5, timestamp '2024-01-01' + g * interval '1 minute',"
                          " g % 2, 'C' || g, 'observação ' || g, g % 100, g / 3.0 FROM generate_series(1, 100000) g"));
        PQclear(PQexec(c, "CREATE TEMP TABLE bench_write (id int, nome text, valor numeric(15,2), peso numeric(12,3),"
                          " criado timestamp(0), ativo numeric(1), codigo varchar(20), obs varchar(100), qtd int, preco numeric(15,4))"));
        PQclear(PQexec(c, "ANALYZE bench_rows"));
        return c;
    }();
    return conn;
}

const char* kSelect = "SELECT id, nome, valor, peso, criado, ativo, codigo, obs, qtd, preco FROM bench_rows";

// Raw: the result, and every value turned into its C++ type (numbers parsed, texts copied).
void BM_RawRead(benchmark::State& state) {
    for (auto _ : state) {
        PGresult* r = PQexec(connection(), kSelect);
        long long sum = 0;
        for (int row = 0; row < PQntuples(r); ++row) {
            sum += std::atoll(PQgetvalue(r, row, 0));
            QString nome = QString::fromUtf8(PQgetvalue(r, row, 1), PQgetlength(r, row, 1));
            Decimal valor = Decimal::parse(QLatin1String(PQgetvalue(r, row, 2), PQgetlength(r, row, 2)));
            Decimal peso = Decimal::parse(QLatin1String(PQgetvalue(r, row, 3), PQgetlength(r, row, 3)));
            const QString stamp = QString::fromLatin1(PQgetvalue(r, row, 4));
            QDateTime criado(QDate::fromString(stamp.left(10), Qt::ISODate), QTime::fromString(stamp.mid(11), QStringLiteral("HH:mm:ss")));
            Decimal ativo = Decimal::parse(QLatin1String(PQgetvalue(r, row, 5), PQgetlength(r, row, 5)));
            QString codigo = QString::fromUtf8(PQgetvalue(r, row, 6), PQgetlength(r, row, 6));
            QString obs = QString::fromUtf8(PQgetvalue(r, row, 7), PQgetlength(r, row, 7));
            sum += std::atoll(PQgetvalue(r, row, 8));
            Decimal preco = Decimal::parse(QLatin1String(PQgetvalue(r, row, 9), PQgetlength(r, row, 9)));
            benchmark::DoNotOptimize(nome); benchmark::DoNotOptimize(valor); benchmark::DoNotOptimize(peso);
            benchmark::DoNotOptimize(criado); benchmark::DoNotOptimize(ativo); benchmark::DoNotOptimize(codigo);
            benchmark::DoNotOptimize(obs); benchmark::DoNotOptimize(preco);
        }
        benchmark::DoNotOptimize(sum);
        PQclear(r);
    }
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

void BM_QueryRead(benchmark::State& state) {
    db::Database database;
    database.attach(connection());
    for (auto _ : state) {
        db::Query q(database, {QString::fromLatin1(kSelect)});
        q.open();
        const int fields = q.fieldCount();
        for (q.first(); !q.eof(); q.next())
            for (int f = 0; f < fields; ++f) {
                QVariant v = q.field(f).value();
                benchmark::DoNotOptimize(v);
            }
    }
}
BENCHMARK(BM_QueryRead)->Unit(benchmark::kMillisecond);

// Raw: one prepared insert per row inside one transaction.
void BM_RawPreparedInsert(benchmark::State& state) {
    PGconn* c = connection();
    PQclear(PQprepare(c, "bench_insert",
                      "INSERT INTO bench_write VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10)", 0, nullptr));
    for (auto _ : state) {
        PQclear(PQexec(c, "BEGIN"));
        for (int i = 1; i <= kWriteRows; ++i) {
            const QByteArray id = QByteArray::number(i), nome = "Animal " + id, valor = QByteArray::number(i * 1.25, 'f', 2),
                             peso = QByteArray::number(i * 0.5, 'f', 3), criado = "2024-01-01 10:00:00", ativo = "1",
                             codigo = "C" + id, obs = "obs " + id, qtd = QByteArray::number(i % 100), preco = "10.5000";
            const char* values[] = {id, nome, valor, peso, criado, ativo, codigo, obs, qtd, preco};
            PQclear(PQexecPrepared(c, "bench_insert", 10, values, nullptr, nullptr, 0));
        }
        PQclear(PQexec(c, "ROLLBACK"));
    }
    PQclear(PQexec(c, "DEALLOCATE bench_insert"));
}
BENCHMARK(BM_RawPreparedInsert)->Unit(benchmark::kMillisecond);

void BM_QueryPostAndApply(benchmark::State& state) {
    db::Database database;
    database.attach(connection());
    const db::UpdateSql updates{{}, {QStringLiteral("INSERT INTO bench_write VALUES (:id, :nome, :valor, :peso, :criado, :ativo, :codigo, :obs, :qtd, :preco)")}, {}};
    for (auto _ : state) {
        db::Query q(database, {QStringLiteral("SELECT * FROM bench_write WHERE false")});
        q.setUpdateObject(&updates);
        q.open();
        for (int i = 1; i <= kWriteRows; ++i) {
            q.append();
            q.field(0).setAsInteger(i);
            q.field(1).setAsString(QStringLiteral("Animal %1").arg(i));
            q.field(2).setAsDecimal(Decimal::fromInt(i * 125).divide(Decimal::fromInt(100), 2));
            q.field(3).setAsDecimal(Decimal::fromInt(i * 5).divide(Decimal::fromInt(10), 3));
            q.field(4).setAsDateTime(QDateTime(QDate(2024, 1, 1), QTime(10, 0)));
            q.field(5).setAsInteger(1);
            q.field(6).setAsString(QStringLiteral("C%1").arg(i));
            q.field(7).setAsString(QStringLiteral("obs %1").arg(i));
            q.field(8).setAsInteger(i % 100);
            q.field(9).setAsString(QStringLiteral("10.5000"));
            q.post();
        }
        database.startTransaction();
        q.applyUpdates();
        database.rollback();
    }
}
BENCHMARK(BM_QueryPostAndApply)->Unit(benchmark::kMillisecond);

size_t heapInUse() { return mallinfo2().uordblks; }

void printMemoryRatio() {
    const size_t base = heapInUse();
    PGresult* raw = PQexec(connection(), kSelect);
    const size_t rawBytes = heapInUse() - base;
    PQclear(raw);

    db::Database database;
    database.attach(connection());
    const size_t before = heapInUse();
    auto q = std::make_unique<db::Query>(database, QStringList{QString::fromLatin1(kSelect)});
    q->open();
    const size_t datasetBytes = heapInUse() - before;
    std::printf("memory for %d rows of 10 columns: PGresult %.1f MB, dataset %.1f MB, ratio %.2f (target <= 2)\n", kReadRows,
                rawBytes / 1048576.0, datasetBytes / 1048576.0, double(datasetBytes) / double(rawBytes));
}

// Prints the two time ratios after the runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        printRatio("read 100,000 rows x 10 fields: dataset / raw", "BM_QueryRead", "BM_RawRead");
        printRatio("post and apply 10,000 rows: dataset / raw prepared inserts", "BM_QueryPostAndApply", "BM_RawPreparedInsert");
    }

private:
    void printRatio(const char* what, const char* ours, const char* raw) {
        if (times_.count(ours) && times_.count(raw))
            std::printf("%s = %.2f (target <= 1.5)\n", what, times_[ours] / times_[raw]);
    }
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printMemoryRatio();
    return 0;
}
