#include "platform/db/Database.h"

#include "platform/db/Dataset.h"
#include "platform/db/DatabaseError.h"

#include <QTimeZone>

#include <poll.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <utility>

namespace db {

namespace detail {
// How a statement of a pipeline is sent: as it is (no name), or run by the name it is kept
// prepared under, prepared first in the same pipeline when `prepare`.
struct KeptUse {
    QByteArray name;
    bool prepare = false;
    bool prepared = false;  // the prepare succeeded
};
}  // namespace detail

using detail::KeptUse;

namespace {

const char* const kStatementSavepoint = "zorve_statement";
const char* const kReaderSavepoint = "zorve_read";
const QString kConnectionFailure = QStringLiteral("08006");

DatabaseError lostReading() {
    return DatabaseError(QStringLiteral("A conexão caiu durante a leitura das linhas: as que faltavam não foram lidas."),
                         kConnectionFailure);
}

DatabaseError lostTransaction() {
    return DatabaseError(QStringLiteral("A conexão caiu com uma transação aberta: nada do que ela fez foi gravado."),
                         kConnectionFailure);
}

QByteArray escapeOption(const QString& value) {
    QByteArray out;
    for (const char c : value.toUtf8()) {
        if (c == ' ' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// Batch statements kept prepared per session: the windows' change statements, with room to spare.
constexpr qsizetype kMaxKeptStatements = 200;

// Unique in the process: several databases may be attached to one session.
QByteArray newStatementName() {
    static std::atomic<quint64> last{0};
    return "zorve_batch_" + QByteArray::number(++last);
}

// The results of a pipeline up to its sync (none when nothing was sent); fewer than were sent
// when the connection went.
std::vector<PgResult> resultsUpToSync(PGconn* conn, bool sent) {
    std::vector<PgResult> results;
    int nullsInARow = 0;  // two in a row only when the connection is gone
    while (sent && nullsInARow < 2) {
        PGresult* r = PQgetResult(conn);
        if (!r) { ++nullsInARow; continue; }
        nullsInARow = 0;
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) { PQclear(r); break; }
        results.push_back(adoptResult(r));
    }
    return results;
}

// Bound values as the arrays libpq takes; they point into the values, which must outlive them.
struct ParamArrays {
    ParamArrays() = default;
    explicit ParamArrays(const std::vector<BoundValue>& values) { assign(values); }
    // Reuses the arrays' memory, for the many statements of a batch.
    void assign(const std::vector<BoundValue>& values) {
        oids.clear();
        data.clear();
        lengths.clear();
        formats.clear();
        for (const BoundValue& v : values) {
            oids.push_back(v.oid);
            data.push_back(v.null ? nullptr : v.text.constData());
            lengths.push_back(static_cast<int>(v.text.size()));
            formats.push_back(v.binary ? 1 : 0);
        }
    }
    int count() const { return static_cast<int>(oids.size()); }
    std::vector<Oid> oids;
    std::vector<const char*> data;
    std::vector<int> lengths, formats;
};

PgResult run(PGconn* conn, const QString& sql, const std::vector<BoundValue>& values) {
    const QByteArray text = sql.toUtf8();
    const ParamArrays p(values);
    PGresult* r = PQexecParams(conn, text.constData(), p.count(), p.oids.data(), p.data.data(), p.lengths.data(),
                               p.formats.data(), 0);
    checkResult(conn, r);
    return adoptResult(r);
}

// Sends the statements in one round trip (pipeline mode) and returns their results in
// order, failed ones included; only a lost connection throws. `kept`, when given, says for
// each statement whether it runs kept (a prepare's own result is not among those returned).
std::vector<PgResult> sendPipelined(PGconn* conn, const Statements& statements, std::vector<KeptUse>* kept = nullptr) {
    if (!PQenterPipelineMode(conn)) checkResult(conn, nullptr);
    bool sent = true;
    size_t expected = 0;
    for (size_t i = 0; i < statements.size(); ++i) {
        const auto& [sql, values] = statements[i];
        const ParamArrays p(values);
        const KeptUse* use = kept ? &(*kept)[i] : nullptr;
        if (!use || use->name.isEmpty()) {
            const QByteArray text = sql.toUtf8();
            sent = sent && PQsendQueryParams(conn, text.constData(), p.count(), p.oids.data(), p.data.data(), p.lengths.data(),
                                             p.formats.data(), 0);
        } else {
            if (use->prepare) {
                sent = sent && PQsendPrepare(conn, use->name.constData(), sql.toUtf8().constData(), p.count(), p.oids.data());
                ++expected;
            }
            sent = sent && PQsendQueryPrepared(conn, use->name.constData(), p.count(), p.data.data(), p.lengths.data(),
                                               p.formats.data(), 0);
        }
        ++expected;
    }
    sent = sent && PQpipelineSync(conn);
    std::vector<PgResult> results = resultsUpToSync(conn, sent);
    PQexitPipelineMode(conn);
    if (!sent || results.size() != expected) checkResult(conn, nullptr);
    if (!kept || expected == statements.size()) return results;
    // Each prepare's result says whether the statement is now kept; the run's result follows it.
    std::vector<PgResult> runs;
    runs.reserve(statements.size());
    size_t at = 0;
    for (KeptUse& use : *kept) {
        if (!use.name.isEmpty() && use.prepare) {
            use.prepared = PQresultStatus(results[at].get()) == PGRES_COMMAND_OK;
            ++at;
        }
        runs.push_back(std::move(results[at++]));
    }
    return runs;
}

// The first failed result throws its error.
void throwFirstFailure(PGconn* conn, const std::vector<PgResult>& results) {
    for (const PgResult& r : results)
        if (PQresultStatus(r.get()) != PGRES_PIPELINE_ABORTED) throwIfFailed(conn, r.get());
}

// Sends the statements in one round trip and returns their results in order; the first
// that failed throws its error once every result has arrived.
std::vector<PgResult> runPipelined(PGconn* conn, const Statements& statements, std::vector<KeptUse>* kept = nullptr) {
    std::vector<PgResult> results = sendPipelined(conn, statements, kept);
    throwFirstFailure(conn, results);
    return results;
}

// A connection's keywords and values (user, password, session options ...), to open another
// one like it.
using ConnectionSettings = std::vector<std::pair<QByteArray, QByteArray>>;

ConnectionSettings settingsOf(PGconn* conn) {
    ConnectionSettings settings;
    PQconninfoOption* options = PQconninfo(conn);
    for (const PQconninfoOption* o = options; o && o->keyword; ++o)
        if (o->val && *o->val) settings.emplace_back(o->keyword, o->val);
    PQconninfoFree(options);
    return settings;
}

PGconn* connectWith(const ConnectionSettings& settings) {
    std::vector<const char*> keys, values;
    for (const auto& [key, value] : settings) {
        keys.push_back(key.constData());
        values.push_back(value.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    return PQconnectdbParams(keys.data(), values.data(), 0);
}

}  // namespace

void throwIfFailed(PGconn* conn, const PGresult* result) {
    const bool lost = PQstatus(conn) != CONNECTION_OK;
    if (!result) throw DatabaseError(QString::fromUtf8(PQerrorMessage(conn)).trimmed(), lost ? kConnectionFailure : QString());
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_PIPELINE_SYNC) return;
    auto field = [result](int code) { return QString::fromUtf8(PQresultErrorField(result, code)); };
    QString message = field(PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty()) message = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    if (message.isEmpty()) message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    // A session the server ended (57P01 and the like) is a lost connection to the module.
    QString sqlState = field(PG_DIAG_SQLSTATE);
    if (lost && !sqlState.startsWith(QLatin1String("08"))) sqlState = kConnectionFailure;
    throw DatabaseError(message, sqlState, field(PG_DIAG_MESSAGE_DETAIL), field(PG_DIAG_MESSAGE_HINT),
                        field(PG_DIAG_CONTEXT));
}

void checkResult(PGconn* conn, PGresult* result) {
    try {
        throwIfFailed(conn, result);
    } catch (...) {
        PQclear(result);
        throw;
    }
}

Database::Database(QString aliasName) : aliasName_(std::move(aliasName)) {}

Database::~Database() {
    for (Dataset* d : datasets_) d->database_ = nullptr;
    close();
}

QString Database::paramValue(const QString& name) const {
    for (const QString& line : params_) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0) return line.mid(eq + 1);
    }
    return {};
}

void Database::attach(PGconn* hostConnection) {
    close();
    conn_ = hostConnection;
    ownsConnection_ = false;
}

void Database::detach() {
    if (!attached()) return;
    closeReader();
    conn_ = nullptr;
    transactionOpen_ = false;
}

void Database::open() {
    if (connected()) return;
    conn_ = connect(paramValue(QStringLiteral("SERVER NAME")), paramValue(QStringLiteral("USER NAME")),
                    paramValue(QStringLiteral("PASSWORD")));
    ownsConnection_ = true;
    if (!afterConnect) return;
    try {
        afterConnect(*this);
    } catch (...) {
        close();
        throw;
    }
}

void Database::close() {
    closeDatasets();
    closeReader();
    if (conn_ && ownsConnection_) PQfinish(conn_);
    conn_ = nullptr;
    ownsConnection_ = false;
    transactionOpen_ = false;
}

void Database::closeDatasets() {
    for (Dataset* d : datasets_) d->close();
}

void Database::unregisterDataset(Dataset* d) {
    datasets_.erase(std::remove(datasets_.begin(), datasets_.end(), d), datasets_.end());
}

PGconn* Database::requireConnection() const {
    if (!conn_) throw DatabaseError(QStringLiteral("Banco de dados \"%1\" não está conectado.").arg(aliasName_));
    return conn_;
}

// A server that ended the session while it was idle (a restart, an administrator) has
// already said so on the socket: reading what is there lets libpq see it before a statement
// is sent in vain. It costs a poll of the socket, no round trip.
void Database::noticeEndedSession() {
    // The farewell is an error message and then the end of the stream: two readings.
    for (int reading = 0; reading < 4 && PQstatus(conn_) == CONNECTION_OK && !PQisBusy(conn_); ++reading) {
        pollfd socket{PQsocket(conn_), POLLIN, 0};
        if (socket.fd < 0 || poll(&socket, 1, 0) <= 0 || !PQconsumeInput(conn_)) return;
    }
}

PGconn* Database::readyConnection() {
    PGconn* conn = requireConnection();
    noticeEndedSession();
    if (!connectionGone()) {
        transactionOpen_ = inTransaction();
        return conn;
    }
    if (transactionOpen_) throw lostTransaction();
    reconnect();
    return conn_;
}

// Once per lost connection: a reset that fails leaves it lost for the next statement to try.
void Database::reconnect() {
    PQreset(conn_);
    if (connectionGone()) throw DatabaseError(QString::fromUtf8(PQerrorMessage(conn_)).trimmed(), kConnectionFailure);
    if (afterConnect) afterConnect(*this);
    if (afterReconnect) afterReconnect(*this);
}

// What the server holds after BEGIN, COMMIT and ROLLBACK is known without asking: a session
// lost just after them is judged by it.
void Database::startTransaction() {
    run(readyConnection(), QStringLiteral("BEGIN"), {});
    transactionOpen_ = true;
}

// A commit that meets the lost connection ends the transaction all the same.
void Database::commit() {
    if (connectionGone() && transactionOpen_) {
        transactionOpen_ = false;
        throw lostTransaction();
    }
    try {
        run(readyConnection(), QStringLiteral("COMMIT"), {});
    } catch (const DatabaseError& e) {
        if (e.connectionLost()) transactionOpen_ = false;
        throw;
    }
    transactionOpen_ = false;
}

void Database::runCommitted(const std::function<void()>& work) {
    if (inTransaction()) {
        work();
        return;
    }
    startTransaction();
    try {
        work();
        commit();
    } catch (...) {
        if (inTransaction()) rollback();
        throw;
    }
}

// Never reconnects: the server undid the transaction when the session ended.
void Database::rollback() {
    if (connectionGone()) {
        transactionOpen_ = false;
        return;
    }
    try {
        run(readyConnection(), QStringLiteral("ROLLBACK"), {});
    } catch (const DatabaseError& e) {
        if (!e.connectionLost()) throw;
    }
    transactionOpen_ = false;
}

void Database::savepoint(const QString& name) {
    run(readyConnection(), QStringLiteral("SAVEPOINT %1").arg(name), {});
}

// Nothing to undo on a lost connection: the whole transaction is gone, which its commit or
// rollback will meet.
void Database::rollbackToSavepoint(const QString& name) {
    if (connectionGone()) return;
    run(readyConnection(), QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(name), {});
    run(conn_, QStringLiteral("RELEASE SAVEPOINT %1").arg(name), {});
}

void Database::releaseSavepoint(const QString& name) {
    run(readyConnection(), QStringLiteral("RELEASE SAVEPOINT %1").arg(name), {});
}

bool Database::inTransaction() const {
    if (!conn_) return false;
    if (connectionGone()) return transactionOpen_;
    const PGTransactionStatusType s = PQtransactionStatus(conn_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

PgResult Database::execute(const QString& sql, const std::vector<BoundValue>& values) {
    PGconn* conn = readyConnection();
    if (inTransaction()) return std::move(executeInSavepoint({{sql, values}}).front());
    return run(conn, sql, values);
}

std::vector<PgResult> Database::executeTogether(const Statements& statements) { return executeTogether(statements, {}); }

std::vector<PgResult> Database::executeTogether(const Statements& statements, const std::vector<bool>& keep) {
    PGconn* conn = readyConnection();
    if (statements.empty()) return {};
    const bool keeps = std::find(keep.begin(), keep.end(), true) != keep.end();
    if (!keeps) return inTransaction() ? executeInSavepoint(statements) : runPipelined(conn, statements);
    followKeptSession(conn);
    for (int attempt = 0;; ++attempt) {
        std::vector<KeptUse> kept(statements.size());
        for (size_t i = 0; i < statements.size() && i < keep.size(); ++i) {
            if (!keep[i]) continue;
            std::vector<Oid> oids;
            for (const BoundValue& v : statements[i].second) oids.push_back(v.oid);
            if (const KeptStatement* known = keptStatement(statements[i].first, oids)) {
                kept[i].name = known->name;
            } else if (kept_.size() < kMaxKeptStatements) {
                kept[i].name = newStatementName();
                kept[i].prepare = true;
            }
        }
        // A prepared statement outlives the transaction it was prepared in, failed or not.
        const auto remember = [&] {
            for (size_t i = 0; i < kept.size(); ++i) {
                if (!kept[i].prepared) continue;
                std::vector<Oid> oids;
                for (const BoundValue& v : statements[i].second) oids.push_back(v.oid);
                kept_.insert(statements[i].first, {oids, kept[i].name});
            }
        };
        try {
            std::vector<PgResult> results = inTransaction() ? executeInSavepoint(statements, &kept) : runPipelined(conn, statements, &kept);
            remember();
            return results;
        } catch (const DatabaseError& e) {
            remember();
            if (attempt > 0 || e.connectionLost() || e.sqlState() != QLatin1String("0A000")) throw;
            // The tables changed under a kept statement (a column added under "SELECT *"):
            // those of this pipeline are prepared again and the pipeline runs once more.
            for (size_t i = 0; i < kept.size(); ++i) {
                if (kept[i].name.isEmpty() || !kept_.contains(statements[i].first)) continue;
                run(conn, QStringLiteral("DEALLOCATE %1").arg(QString::fromLatin1(kept_.value(statements[i].first).name)), {});
                kept_.remove(statements[i].first);
            }
        }
    }
}

// Savepoint, statements and release travel in one round trip (pipeline mode). Only when
// a statement fails does a second round trip roll back to the savepoint, so the
// transaction goes on as if the statements had never run.
std::vector<PgResult> Database::executeInSavepoint(const Statements& statements, std::vector<KeptUse>* kept) {
    PGconn* conn = conn_;
    Statements guarded;
    guarded.reserve(statements.size() + 2);
    guarded.push_back({QStringLiteral("SAVEPOINT %1").arg(QLatin1String(kStatementSavepoint)), {}});
    guarded.insert(guarded.end(), statements.begin(), statements.end());
    guarded.push_back({QStringLiteral("RELEASE SAVEPOINT %1").arg(QLatin1String(kStatementSavepoint)), {}});
    std::vector<KeptUse> keptGuarded;
    if (kept) {
        keptGuarded.reserve(guarded.size());
        keptGuarded.emplace_back();
        keptGuarded.insert(keptGuarded.end(), kept->begin(), kept->end());
        keptGuarded.emplace_back();
    }

    std::vector<PgResult> results = sendPipelined(conn, guarded, kept ? &keptGuarded : nullptr);
    if (kept) std::copy(keptGuarded.begin() + 1, keptGuarded.end() - 1, kept->begin());
    throwIfFailed(conn, results.front().get());
    try {
        throwFirstFailure(conn, results);
    } catch (const DatabaseError&) {
        run(conn, QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(QLatin1String(kStatementSavepoint)), {});
        run(conn, QStringLiteral("RELEASE SAVEPOINT %1").arg(QLatin1String(kStatementSavepoint)), {});
        throw;
    }
    results.pop_back();
    results.erase(results.begin());
    return results;
}

std::vector<Database::BatchResult> Database::executeBatch(size_t count,
                                                          const std::function<void(size_t, BatchStatement&)>& statement,
                                                          const QString& savepoint, bool release) {
    PGconn* conn = readyConnection();
    if (!inTransaction()) throw DatabaseError(QStringLiteral("executeBatch fora de uma transação."));
    // A bounded number of statements per round trip, so neither side's socket buffer fills
    // while the other waits.
    constexpr size_t kPerRoundTrip = 256;
    std::vector<BatchResult> done;
    done.reserve(count);
    followKeptSession(conn);
    // The statement last prepared stays prepared from one round trip to the next: nothing
    // else is sent on the connection in between.
    const QString* prepared = nullptr;
    QByteArray preparedName;  // empty: the unnamed statement
    BatchStatement st;
    ParamArrays p;
    // The savepoint travels with the statements: set before the first, released after the last.
    const QByteArray setSavepoint = savepoint.isEmpty() ? QByteArray() : "SAVEPOINT " + savepoint.toUtf8();
    const QByteArray releaseSavepoint = savepoint.isEmpty() || !release ? QByteArray() : "RELEASE SAVEPOINT " + savepoint.toUtf8();
    bool savepointSet = false;
    // A failure after the savepoint was set takes the transaction back to it.
    auto fail = [&](const std::exception_ptr& failure) {
        if (savepointSet && !connectionGone() && PQtransactionStatus(conn) != PQTRANS_ACTIVE) {
            const QByteArray undo = "ROLLBACK TO SAVEPOINT " + savepoint.toUtf8() + "; RELEASE SAVEPOINT " + savepoint.toUtf8();
            PQclear(PQexec(conn, undo.constData()));
        }
        std::rethrow_exception(failure);
    };
    enum class Answer : char { Prepare, Statement, Frame };
    for (size_t start = 0; start < count || (start == 0 && !setSavepoint.isEmpty()); start += kPerRoundTrip) {
        const size_t end = std::min(count, start + kPerRoundTrip);
        const bool lastTrip = end == count;
        if (!PQenterPipelineMode(conn)) throwIfFailed(conn, nullptr);
        std::vector<Answer> answers;  // what each result answers
        struct ToKeep {
            size_t answer;  // the index of its prepare's result
            QString sql;
            KeptStatement statement;
        };
        std::vector<ToKeep> toKeep;  // kept once the server has prepared them
        bool sent = true;
        auto sendFrame = [&](const QByteArray& sql) {
            sent = sent && PQsendQueryParams(conn, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
            answers.push_back(Answer::Frame);
        };
        if (start == 0 && !setSavepoint.isEmpty()) sendFrame(setSavepoint);
        std::exception_ptr unbound;  // what stopped a statement from being bound: sent ones are still read
        for (size_t i = start; i < end && sent && !unbound; ++i) {
            try {
                statement(i, st);
            } catch (...) {
                unbound = std::current_exception();
                break;
            }
            p.assign(st.values);
            if (prepared != st.sql && (!prepared || *prepared != *st.sql)) {
                prepared = st.sql;
                if (const KeptStatement* k = keptStatement(*st.sql, p.oids)) {
                    preparedName = k->name;
                } else {
                    preparedName = kept_.size() < kMaxKeptStatements ? newStatementName() : QByteArray();
                    sent = PQsendPrepare(conn, preparedName.constData(), st.sql->toUtf8().constData(), p.count(),
                                         p.oids.data());
                    if (!preparedName.isEmpty()) toKeep.push_back({answers.size(), *st.sql, {p.oids, preparedName}});
                    answers.push_back(Answer::Prepare);
                }
            }
            sent = sent && PQsendQueryPrepared(conn, preparedName.constData(), p.count(), p.data.data(), p.lengths.data(),
                                               p.formats.data(), 0);
            answers.push_back(Answer::Statement);
        }
        if (lastTrip && !unbound && !releaseSavepoint.isEmpty()) sendFrame(releaseSavepoint);
        sent = sent && PQpipelineSync(conn);

        std::optional<DatabaseError> failure;
        size_t answered = 0;
        int nullsInARow = 0;
        while (sent && nullsInARow < 2) {
            PGresult* r = PQgetResult(conn);
            if (!r) { ++nullsInARow; continue; }
            nullsInARow = 0;
            const ExecStatusType status = PQresultStatus(r);
            if (status == PGRES_PIPELINE_SYNC) { PQclear(r); break; }
            const Answer answer = answered < answers.size() ? answers[answered] : Answer::Statement;
            ++answered;
            if (status != PGRES_PIPELINE_ABORTED && !failure) {
                try {
                    throwIfFailed(conn, r);
                    if (answer == Answer::Frame) {
                        if (start == 0 && answered == 1 && !setSavepoint.isEmpty()) savepointSet = true;
                    } else if (answer == Answer::Prepare) {
                        for (ToKeep& k : toKeep)
                            if (k.answer == answered - 1) kept_.insert(k.sql, std::move(k.statement));
                    } else {
                        Database::BatchResult b{std::atoi(PQcmdTuples(r)), {}};
                        if (status == PGRES_TUPLES_OK) {
                            b.rows = adoptResult(r);
                            r = nullptr;
                        }
                        done.push_back(std::move(b));
                    }
                } catch (const DatabaseError& e) {
                    failure = e;
                }
            }
            PQclear(r);
        }
        PQexitPipelineMode(conn);
        if (!sent) {
            try {
                throwIfFailed(conn, nullptr);
            } catch (...) {
                fail(std::current_exception());
            }
        }
        if (failure) fail(std::make_exception_ptr(*failure));
        if (unbound) fail(unbound);
    }
    return done;
}

// A reset, here or by another database attached to the same connection, is a new session.
void Database::followKeptSession(PGconn* conn) {
    if (keptOn_ == conn && keptPid_ == PQbackendPID(conn)) return;
    kept_.clear();
    keptOn_ = conn;
    keptPid_ = PQbackendPID(conn);
}

PgResult Database::executeKept(const QString& sql, const std::vector<BoundValue>& values) {
    PGconn* conn = readyConnection();
    followKeptSession(conn);
    const ParamArrays p(values);
    const QByteArray savepoint = QByteArray("SAVEPOINT ") + kStatementSavepoint;
    const QByteArray release = QByteArray("RELEASE SAVEPOINT ") + kStatementSavepoint;
    for (int attempt = 0;; ++attempt) {
        const KeptStatement* known = keptStatement(sql, p.oids);
        if (!known && kept_.size() >= kMaxKeptStatements) return execute(sql, values);
        const bool prepares = known == nullptr;
        const QByteArray name = prepares ? newStatementName() : known->name;
        // Inside a transaction the statement runs behind the statement savepoint, as execute's do.
        const bool guarded = inTransaction();
        if (!PQenterPipelineMode(conn)) throwIfFailed(conn, nullptr);
        bool sent = !guarded || PQsendQueryParams(conn, savepoint.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
        if (prepares) sent = sent && PQsendPrepare(conn, name.constData(), sql.toUtf8().constData(), p.count(), p.oids.data());
        sent = sent && PQsendQueryPrepared(conn, name.constData(), p.count(), p.data.data(), p.lengths.data(), p.formats.data(), 0);
        if (guarded) sent = sent && PQsendQueryParams(conn, release.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0);
        sent = sent && PQpipelineSync(conn);
        std::vector<PgResult> results = resultsUpToSync(conn, sent);
        PQexitPipelineMode(conn);
        const size_t expected = (guarded ? 2 : 0) + (prepares ? 2 : 1);
        if (!sent || results.size() != expected) throwIfFailed(conn, nullptr);
        if (guarded) {
            throwIfFailed(conn, results.front().get());
            results.erase(results.begin());
        }
        // A prepared statement outlives the transaction it was prepared in, failed or not.
        if (prepares && PQresultStatus(results.front().get()) == PGRES_COMMAND_OK) kept_.insert(sql, {p.oids, name});
        PGresult* ran = results[prepares ? 1 : 0].get();
        const ExecStatusType status = PQresultStatus(ran);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return std::move(results[prepares ? 1 : 0]);
        const bool replan = attempt == 0 && kept_.contains(sql) &&
                            QByteArray(PQresultErrorField(ran, PG_DIAG_SQLSTATE)) == "0A000";
        if (guarded) {
            run(conn, QStringLiteral("ROLLBACK TO SAVEPOINT %1").arg(QLatin1String(kStatementSavepoint)), {});
            run(conn, QStringLiteral("RELEASE SAVEPOINT %1").arg(QLatin1String(kStatementSavepoint)), {});
        }
        if (!replan) {
            for (const PgResult& r : results)
                if (PQresultStatus(r.get()) != PGRES_PIPELINE_ABORTED) throwIfFailed(conn, r.get());
            throwIfFailed(conn, nullptr);
        }
        // The tables changed under the kept statement: it is prepared again.
        run(conn, QStringLiteral("DEALLOCATE %1").arg(QString::fromLatin1(kept_.value(sql).name)), {});
        kept_.remove(sql);
    }
}

const Database::KeptStatement* Database::keptStatement(const QString& sql, const std::vector<Oid>& oids) {
    const auto it = kept_.constFind(sql);
    return it != kept_.cend() && it->oids == oids ? &*it : nullptr;
}

// ---- the reader ---------------------------------------------------------------------------

QByteArray Database::newCursorName() { return "zorve_page_" + QByteArray::number(++lastCursor_); }

bool Database::cursorOpen(const QByteArray& name) const {
    return std::find(readerCursors_.begin(), readerCursors_.end(), name) != readerCursors_.end();
}

PGconn* Database::readyReader() {
    requireConnection();
    if (reader_ && PQstatus(reader_) != CONNECTION_OK) closeReader();
    if (!reader_) openReader();
    return reader_;
}

// The reader is opened from the main connection's own settings (user, password, session
// options).
void Database::openReaderAhead() {
    if (!conn_ || reader_ || readerAhead_.valid()) return;
    readerAhead_ = std::async(std::launch::async, [settings = settingsOf(conn_)] { return connectWith(settings); });
}

void Database::openReader() {
    PGconn* reader = readerAhead_.valid() ? readerAhead_.get() : connectWith(settingsOf(conn_));
    if (PQstatus(reader) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(reader)).trimmed();
        PQfinish(reader);
        throw DatabaseError(message, QStringLiteral("08001"));
    }
    reader_ = reader;
    if (!afterConnect) return;
    // The after-connect steps run on the database's connection: for a moment, the reader.
    PGconn* main = std::exchange(conn_, reader_);
    const bool transactionOpen = std::exchange(transactionOpen_, false);
    const auto restore = [&] {
        conn_ = main;
        transactionOpen_ = transactionOpen;
    };
    try {
        afterConnect(*this);
    } catch (...) {
        restore();
        closeReader();
        throw;
    }
    restore();
}

void Database::closeReader() {
    if (readerAhead_.valid()) PQfinish(readerAhead_.get());
    if (reader_) PQfinish(reader_);
    reader_ = nullptr;
    readerCursors_.clear();
}

// The statements travel in one round trip. A failed one must not take the other open
// cursors with it: while there are any they run behind a savepoint; otherwise a failure
// simply ends the reader's transaction.
PgResult Database::runOnReader(Statements statements) {
    PGconn* reader = reader_;
    const bool guarded = !readerCursors_.empty();
    const QString savepoint = QLatin1String(kReaderSavepoint);
    if (guarded) {
        statements.insert(statements.begin(), {QStringLiteral("SAVEPOINT %1").arg(savepoint), {}});
        statements.push_back({QStringLiteral("RELEASE SAVEPOINT %1").arg(savepoint), {}});
    }
    try {
        std::vector<PgResult> results = runPipelined(reader, statements);
        return std::move(results[results.size() - (guarded ? 2 : 1)]);
    } catch (const DatabaseError& e) {
        if (e.connectionLost() || PQstatus(reader) != CONNECTION_OK) {
            closeReader();
            throw;
        }
        if (PQtransactionStatus(reader) == PQTRANS_INERROR) {
            const QByteArray undo = guarded ? QStringLiteral("ROLLBACK TO SAVEPOINT %1; RELEASE SAVEPOINT %1").arg(savepoint).toUtf8()
                                            : QByteArray("ROLLBACK");
            PQclear(PQexec(reader, undo.constData()));
        }
        throw;
    }
}

// A cursor is planned when it is declared: the planner settings are set in the transaction
// just before, and put back to the session's own values just after.
PgResult Database::openCursor(const QByteArray& name, const QString& sql, const std::vector<BoundValue>& values, int rows,
                              const PlannerSettings& planner) {
    readyReader();
    Statements statements;
    if (readerCursors_.empty()) statements.push_back({QStringLiteral("BEGIN READ ONLY"), {}});
    for (const auto& [setting, value] : planner)
        statements.push_back({QStringLiteral("SELECT set_config($1, $2, true)"), {boundText(setting), boundText(value)}});
    statements.push_back({QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR\n%2").arg(QString::fromLatin1(name), sql), values});
    for (const auto& setting : planner)
        statements.push_back({QStringLiteral("SELECT set_config(name, reset_val, true) FROM pg_settings WHERE name = $1"),
                              {boundText(setting.first)}});
    statements.push_back({fetchSql(name, rows), {}});
    PgResult result = runOnReader(std::move(statements));
    readerCursors_.push_back(name);
    if (rows < 0 || PQntuples(result.get()) < rows) closeCursor(name);
    return result;
}

QString Database::fetchSql(const QByteArray& name, int rows) {
    return rows < 0 ? QStringLiteral("FETCH ALL FROM %1").arg(QString::fromLatin1(name))
                    : QStringLiteral("FETCH FORWARD %1 FROM %2").arg(rows).arg(QString::fromLatin1(name));
}

PgResult Database::fetchFromCursor(const QByteArray& name, int rows) {
    if (!cursorOpen(name)) throw lostReading();
    PgResult result;
    try {
        result = runOnReader({{fetchSql(name, rows), {}}});
    } catch (const DatabaseError& e) {
        closeCursor(name);  // a cursor whose read failed cannot be read again
        if (e.connectionLost()) throw lostReading();
        throw;
    }
    if (rows < 0 || PQntuples(result.get()) < rows) closeCursor(name);
    return result;
}

void Database::closeCursor(const QByteArray& name) {
    const auto it = std::find(readerCursors_.begin(), readerCursors_.end(), name);
    if (it == readerCursors_.end()) return;
    readerCursors_.erase(it);
    const QByteArray savepoint = kReaderSavepoint;
    const bool last = readerCursors_.empty();
    const QByteArray sql = last ? "CLOSE " + name + "; COMMIT"
                                : "SAVEPOINT " + savepoint + "; CLOSE " + name + "; RELEASE SAVEPOINT " + savepoint;
    PQclear(PQexec(reader_, sql.constData()));
    if (PQstatus(reader_) != CONNECTION_OK) {
        closeReader();
        return;
    }
    if (PQtransactionStatus(reader_) != PQTRANS_INERROR) return;
    const QByteArray undo = last ? QByteArray("ROLLBACK")
                                 : "ROLLBACK TO SAVEPOINT " + savepoint + "; RELEASE SAVEPOINT " + savepoint;
    PQclear(PQexec(reader_, undo.constData()));
}

void Database::sessionChanged() {
    try {
        for (Dataset* d : datasets_)
            if (d->canFetchMore()) d->fetchAll();
    } catch (...) {
        closeReader();
        throw;
    }
    closeReader();
}

QString Database::sessionOptions() {
    QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    if (zone.isEmpty()) zone = QStringLiteral("UTC");
    QString lockTimeout = qEnvironmentVariable("ZORVE_LOCK_TIMEOUT");
    if (lockTimeout.isEmpty()) lockTimeout = QStringLiteral("10s");
    // No JIT: a list whose estimated cost crosses its threshold would spend hundreds of
    // milliseconds compiling before its first row, more than the rows themselves take.
    return QStringLiteral("-c search_path=%1 -c TimeZone=%2 -c lock_timeout=%3 -c DateStyle=ISO,DMY -c jit=off")
        .arg(QString::fromLatin1(escapeOption(QStringLiteral("\"$user\",public,oracle"))),
             QString::fromUtf8(escapeOption(zone)), QString::fromUtf8(escapeOption(lockTimeout)));
}

std::vector<std::pair<QByteArray, QByteArray>> Database::connectionKeywords(
    const QString& server, const QString& user, const QString& password) {
    std::vector<std::pair<QByteArray, QByteArray>> kw;
    QString hostPort = server.trimmed();
    const qsizetype slash = hostPort.lastIndexOf(u'/');
    if (slash >= 0) {
        kw.emplace_back("dbname", hostPort.mid(slash + 1).toUtf8());
        hostPort.truncate(slash);
    }
    QString host = hostPort, port;
    const qsizetype colon = hostPort.lastIndexOf(u':');
    if (colon >= 0 && !hostPort.mid(colon).contains(u']')) {
        host = hostPort.left(colon);
        port = hostPort.mid(colon + 1);
    }
    if (host.startsWith(u'[') && host.endsWith(u']')) host = host.mid(1, host.size() - 2);
    if (!host.isEmpty()) kw.emplace_back("host", host.toUtf8());
    if (!port.isEmpty()) kw.emplace_back("port", port.toUtf8());
    if (!user.isEmpty()) kw.emplace_back("user", user.toUtf8());
    if (!password.isEmpty()) kw.emplace_back("password", password.toUtf8());
    kw.emplace_back("options", sessionOptions().toUtf8());
    kw.emplace_back("client_encoding", "UTF8");
    kw.emplace_back("application_name", "zorve");
    kw.emplace_back("connect_timeout", "10");
    return kw;
}

namespace {

PGconn* connectedOrThrow(PGconn* conn) {
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        throw DatabaseError(message, QStringLiteral("08001"));
    }
    return conn;
}

}  // namespace

PGconn* Database::connect(const QString& server, const QString& user, const QString& password) {
    return connectedOrThrow(connectWith(connectionKeywords(server, user, password)));
}

// The settings are read on the caller's thread; the thread only connects.
std::future<PGconn*> Database::connectAhead(const QString& server, const QString& user, const QString& password) {
    return std::async(std::launch::async,
                      [settings = connectionKeywords(server, user, password)] { return connectedOrThrow(connectWith(settings)); });
}

}  // namespace db
