#pragma once
#include "platform/db/PgResult.h"
#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <utility>
#include <vector>

namespace db {

class Dataset;
namespace detail {
struct KeptUse;
}

// One value bound to a positional parameter ($n).
struct BoundValue {
    Oid oid = 0;
    QByteArray text;
    bool null = true;
    bool binary = false;
};

// A text value the server types from where it is used.
inline BoundValue boundText(const QByteArray& text) { return BoundValue{0, text, false, false}; }

// Statements with their positional parameters ($n), to run together.
using Statements = std::vector<std::pair<QString, std::vector<BoundValue>>>;

// Planner settings, name and value, that one statement is planned with.
using PlannerSettings = std::vector<std::pair<QByteArray, QByteArray>>;

// A database alias ("Data_Base") with its parameter lines ("NAME=value"). It either uses a
// connection handed over by the host (attach: same session, same transaction) or opens one
// of its own from its parameters. Outside a transaction each statement commits on its own;
// inside one, a failed statement undoes only itself.
//
// A lost connection fails the statement that meets it with a DatabaseError of SQLSTATE
// class 08. The next statement resets the connection (the same PGconn*, so a host holding
// it is reconnected too) and runs the after-connect steps again. A transaction the
// connection took with it stays open here, failed, until commit() (which throws) or
// rollback() ends it: none of its statements runs outside it, and no commit claims its work.
class Database {
public:
    explicit Database(QString aliasName = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString aliasName() const { return aliasName_; }

    QStringList params() const { return params_; }
    void setParams(const QStringList& lines) { params_ = lines; }
    // The value of "NAME=value" in the parameter lines, empty when absent (name ignores case).
    QString paramValue(const QString& name) const;

    // Uses the host's open connection; never closes it.
    void attach(PGconn* hostConnection);
    void detach();
    // Opens a connection of its own from the parameters "SERVER NAME" (host:port/dbname),
    // "USER NAME" and "PASSWORD"; what is missing comes from libpq's environment. Runs afterConnect.
    void open();
    void close();
    bool connected() const { return conn_ != nullptr; }
    bool attached() const { return conn_ != nullptr && !ownsConnection_; }
    PGconn* connection() const { return conn_; }

    // Runs on every connection of its own and after every reconnection.
    std::function<void(Database&)> afterConnect;
    // Runs once a lost connection was re-established, after afterConnect.
    std::function<void(Database&)> afterReconnect;

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;
    // Runs `work` inside the transaction already open, or else in a transaction of its own,
    // committed when `work` returns and rolled back when it throws.
    void runCommitted(const std::function<void()>& work);
    // Named savepoints of a transaction, sent as they are (not behind a statement savepoint).
    void savepoint(const QString& name);
    void rollbackToSavepoint(const QString& name);
    void releaseSavepoint(const QString& name);

    // Runs one statement with positional parameters and returns its whole result.
    // Throws DatabaseError with the server's message, detail and SQLSTATE.
    PgResult execute(const QString& sql, const std::vector<BoundValue>& values = {});

    // Runs independent statements in one round trip (pipelined) and returns their results
    // in order. They take effect all or none: the first that failed throws its
    // DatabaseError, outside a transaction the others are undone with it, inside one they
    // ran behind a statement savepoint the transaction goes back to.
    std::vector<PgResult> executeTogether(const Statements& statements);
    // The same, each statement whose `keep` is true kept prepared on the session as
    // executeKept keeps it (prepared in the same round trip the first time).
    std::vector<PgResult> executeTogether(const Statements& statements, const std::vector<bool>& keep);

    // Runs one statement as execute does, kept prepared on the session under a name of its
    // own (see executeBatch), so a statement that runs again and again is parsed once per
    // session and, once the server settles on a plan for any values, planned once too.
    // Preparing travels with the first run, in the same round trip. A kept statement whose
    // result columns changed with the tables (a column added under "SELECT *") is prepared
    // again and run once more. Beyond the kept statements' limit it runs as execute does.
    PgResult executeKept(const QString& sql, const std::vector<BoundValue>& values = {});

    struct BatchStatement {
        const QString* sql = nullptr;  // positional SQL, kept by the caller for the whole batch;
                                       // consecutive statements often share one text
        std::vector<BoundValue> values;
    };
    struct BatchResult {
        int rowsAffected = 0;
        PgResult rows;  // the rows a statement returned; null for one that returns none
    };
    // Runs `count` statements with few round trips (pipelined, each text parsed once per
    // run of statements that share it) and returns what each one did. `statement(i, s)`
    // puts statement i into `s` (which still holds the one before, to reuse its memory)
    // just before it is sent, so the next values are bound while the server runs the
    // statements already sent. Only inside a transaction the caller rolls back on failure:
    // a failed statement stops the rest and throws its DatabaseError.
    //
    // With a `savepoint` name the statements run behind that savepoint, set in the batch's
    // first round trip: on failure the transaction goes back to it (as it was before the
    // batch) before the error is thrown; on success the savepoint is released in the last
    // round trip when `release` is true, otherwise it stays set for the caller to release or
    // go back to (e.g. after looking at what each statement did).
    std::vector<BatchResult> executeBatch(size_t count, const std::function<void(size_t, BatchStatement&)>& statement,
                                          const QString& savepoint = {}, bool release = true);

    void closeDatasets();

    // Results read in pages come through a second connection, the reader: the main one is
    // shared by every window, so no result can stay pending on it. The reader is opened at
    // its first use from the main connection's parameters (same user, same session
    // settings) and runs the after-connect steps too. Its cursors live in one read-only
    // transaction, committed when the last one closes; it sees only committed rows, so a
    // query inside the main connection's transaction must not be read through it.
    //
    // Opens a cursor over `sql` and returns its first `rows` rows; the cursor closes itself
    // once a read returns fewer rows than asked for. The cursor is planned with `planner`,
    // set for its declaration only, in the same round trip.
    PgResult openCursor(const QByteArray& name, const QString& sql, const std::vector<BoundValue>& values, int rows,
                        const PlannerSettings& planner = {});
    // The next `rows` rows of an open cursor; all of them when `rows` is negative. A
    // cursor the reader lost (its connection fell) fails as a lost connection.
    PgResult fetchFromCursor(const QByteArray& name, int rows);
    // Never throws: a cursor that cannot be closed went with its connection.
    void closeCursor(const QByteArray& name);
    bool cursorOpen(const QByteArray& name) const;
    // A name no other cursor of this database has.
    QByteArray newCursorName();
    // Starts opening the reader on another thread, so the connection is made while the
    // caller goes on (a module's start-up builds its window meanwhile); the reader's first use
    // waits for it and runs the after-connect steps. Does nothing without a connection or
    // with a reader open or on its way.
    void openReaderAhead();
    // The session changed on the main connection (e.g. the company): the reader starts
    // again with the after-connect steps at its next use; datasets it is reading are read
    // whole first, so their results stay as they began.
    void sessionChanged();
    PGconn* readerConnection() const { return reader_; }

    // The session settings every connection gets: search path, time zone, lock time-out.
    static QString sessionOptions();
    // libpq connection keywords and values for "host:port/dbname", a user and a password.
    static std::vector<std::pair<QByteArray, QByteArray>> connectionKeywords(
        const QString& server, const QString& user, const QString& password);
    // Opens a libpq connection with the session settings; throws DatabaseError on failure.
    static PGconn* connect(const QString& server, const QString& user, const QString& password);
    // connect on a thread of its own, so the caller does other work while the connection
    // (mostly the client's password key derivation) is made; the future gives what connect
    // would return or throw.
    static std::future<PGconn*> connectAhead(const QString& server, const QString& user, const QString& password);

private:
    friend class Dataset;
    void registerDataset(Dataset* d) { datasets_.push_back(d); }
    void unregisterDataset(Dataset* d);
    PGconn* requireConnection() const;
    // The connection a statement is about to run on, reset first when it was lost.
    PGconn* readyConnection();
    bool connectionGone() const { return conn_ && PQstatus(conn_) != CONNECTION_OK; }
    void reconnect();
    void noticeEndedSession();
    std::vector<PgResult> executeInSavepoint(const Statements& statements, std::vector<detail::KeptUse>* kept = nullptr);
    PGconn* readyReader();
    void openReader();
    void closeReader();
    PgResult runOnReader(Statements statements);
    static QString fetchSql(const QByteArray& name, int rows);
    // A batch statement kept prepared on the session under its own name, so the server parses
    // and plans a wide row's change once per session instead of at every save.
    struct KeptStatement {
        std::vector<Oid> oids;
        QByteArray name;
    };
    const KeptStatement* keptStatement(const QString& sql, const std::vector<Oid>& oids);
    // Forgets the kept statements when the connection is another session than theirs.
    void followKeptSession(PGconn* conn);

    QString aliasName_;
    QStringList params_;
    PGconn* conn_ = nullptr;
    bool ownsConnection_ = false;
    // Whether a transaction was open when the connection was last seen working.
    bool transactionOpen_ = false;
    std::vector<Dataset*> datasets_;
    PGconn* reader_ = nullptr;
    std::future<PGconn*> readerAhead_;  // the reader being opened by openReaderAhead
    std::vector<QByteArray> readerCursors_;  // open on the reader, in its one transaction
    quint64 lastCursor_ = 0;
    QHash<QString, KeptStatement> kept_;  // on the session of keptOn_ served by keptPid_
    PGconn* keptOn_ = nullptr;
    int keptPid_ = 0;
};

// Throws DatabaseError for a failed result (or a missing one, with the connection's message).
void throwIfFailed(PGconn* conn, const PGresult* result);
// The same, freeing the result when it throws.
void checkResult(PGconn* conn, PGresult* result);

}  // namespace db
