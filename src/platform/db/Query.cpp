/*
 * Runs parameterised SQL for a dataset and writes its changed rows back in batches. Changing the
 * text closes the dataset and marks the scan stale; the next use of the parameters scans again and
 * carries their values over by name. Opening goes through prepareSelect, which settles
 * rowVersion_, then runs the select and describes its columns. With row versions on, the select
 * has one more column at its end, kept out of the fields; applyUpdates, recordChangedSinceRead and
 * the refresh methods use it to tell whether a row was rewritten since it was read.
 */
#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/SqlText.h"
#include "platform/db/Values.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <functional>
#include <mutex>

namespace db {

namespace {
// The result points into the vector, so it holds only until that vector is replaced, as
// scanIfChanged does after a text change.
Param* findParamIn(std::vector<Param>& params, const QString& name) {
    for (Param& p : params)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

// The scans of the long texts queries were given lately. A list switches blocks of its text
// on and off before every opening and reads parameters between the switches, so the same few
// texts come back again and again; finding one here costs a hash of the text, scanning it
// again a walk over every character with its quotes and comments. Short texts are scanned
// as they come.
class ScanCache {
public:
    static constexpr qsizetype kShortest = 1024;
    static constexpr qsizetype kEntries = 64;

    // The lock is held for the lookup and the insertion but not for the scan, so a long scan does
    // not hold up other threads. Two threads missing the same text both scan it, and the later
    // insertion replaces an equal entry.
    ScannedSql scan(const QString& text) {
        if (text.size() < kShortest) return scanParameters(text);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            if (const auto it = entries_.constFind(text); it != entries_.cend()) return it.value();
        }
        ScannedSql scanned = scanParameters(text);
        const std::lock_guard<std::mutex> lock(mutex_);
        // The cache is emptied as a whole instead of tracking which entry is oldest: with 64 texts
        // held, the next new one leaves just itself.
        if (entries_.size() >= kEntries) entries_.clear();
        entries_.insert(text, scanned);
        return scanned;
    }

private:
    std::mutex mutex_;
    QHash<QString, ScannedSql> entries_;
};

// One cache serves all queries of the process, which is why it locks.
ScannedSql scannedText(const QString& text) {
    static ScanCache cache;
    return cache.scan(text);
}
}  // namespace

// Each edit of the lines ends here and so closes the owning query. Replacing several lines through
// setLines or setText notifies it once instead of once per line.
void SqlLines::changed() { owner_.sqlChanged(); }
void SqlLines::clear() { lines_.clear(); changed(); }
void SqlLines::add(const QString& line) { lines_.append(line); changed(); }
void SqlLines::insert(int index, const QString& line) { lines_.insert(index, line); changed(); }
void SqlLines::removeAt(int index) { lines_.removeAt(index); changed(); }
void SqlLines::set(int index, const QString& line) { lines_[index] = line; changed(); }
void SqlLines::setLines(const QStringList& lines) { lines_ = lines; changed(); }
void SqlLines::setText(const QString& text) { lines_ = text.split(u'\n'); changed(); }

Query::Query(Database& database, const QStringList& sql, const QString& name)
    : Dataset(&database), sql_(*this) {
    setName(name);
    if (!sql.isEmpty()) sql_.setLines(sql);
}

// The cursor's name belongs to this class, so a cursor with rows left is closed here, before the
// base destructor runs.
Query::~Query() {
    if (canFetchMore()) stopFetching();
}

// The scan is only marked stale, so a run of line edits costs one scan, at the next use.
void Query::sqlChanged() {
    close();
    scanned_ = false;
}

// Parameters still named in the new text keep their type and value: going from :a :b to :b :c, b
// is carried over, a is dropped and c starts untyped. The vector is replaced, so a Param pointer
// or reference obtained before a text change must not be used after the next scan.
void Query::scanIfChanged() {
    if (scanned_) return;
    const ScannedSql scanned = scannedText(sql_.text());
    std::vector<Param> params;
    for (const QString& name : scanned.names) {
        Param* kept = findParamIn(params_, name);
        params.push_back(kept ? *kept : Param(name));
    }
    params_ = std::move(params);
    positionalSql_ = scanned.positional;
    scanned_ = true;
}

Param* Query::findParam(const QString& name) {
    scanIfChanged();
    return findParamIn(params_, name);
}

// The reference is valid until the text changes and is scanned again.
Param& Query::paramByName(const QString& name) {
    if (Param* p = findParam(name)) return *p;
    throw DatabaseError(QStringLiteral("%1: Parâmetro '%2' não encontrado.")
                            .arg(displayName(), name));
}

int Query::paramCount() {
    scanIfChanged();
    return static_cast<int>(params_.size());
}

// A negative index turns into a huge size_t, so at() throws std::out_of_range for it just as for
// an index past the end.
Param& Query::param(int index) {
    scanIfChanged();
    return params_.at(static_cast<size_t>(index));
}

namespace {

// A null value still carries the type's oid, with its text left empty. Blobs are flagged as
// binary; the other types go as text.
BoundValue bind(FieldType type, const QVariant& value) {
    BoundValue b;
    b.oid = bindingOid(type);
    b.null = isNullValue(value);
    b.binary = type == FieldType::Blob;
    if (!b.null) b.text = bindingText(type, value);
    return b;
}

const char* const kApplySavepoint = "zorve_apply";
const Oid kDigestOid = 20;   // int8: what the server's row hash is
const Oid kRewriteOid = 28;  // xid: what a row's xmin is
const char* const kReadOnlySavepoint = "zorve_read_only";

// Runs `read` in a read-only transaction of its own, or behind a read-only savepoint of the
// caller's transaction, and undoes it afterwards, whether it failed or not.
PgResult runReadOnly(Database& db, const std::function<PgResult()>& read) {
    const bool ownTransaction = !db.inTransaction();
    if (ownTransaction) db.startTransaction();
    else db.savepoint(QLatin1String(kReadOnlySavepoint));
    // Going back to the savepoint also ends the read-only setting made after it, so the caller's
    // transaction can write again.
    auto undo = [&] {
        if (ownTransaction) db.rollback();
        else db.rollbackToSavepoint(QLatin1String(kReadOnlySavepoint));
    };
    PgResult result;
    try {
        // Sent straight on the connection: behind the statement savepoint the dataset layer
        // puts around each statement, the setting would end with that savepoint.
        const PgResult setting = adoptResult(PQexec(db.connection(), "SET TRANSACTION READ ONLY"));
        throwIfFailed(db.connection(), setting.get());
        result = read();
    } catch (...) {
        undo();
        throw;
    }
    // The rows are already in client memory, so the result outlives the rollback.
    undo();
    return result;
}

}  // namespace

// The values follow the order of the scanned names: the first one is $1 in positionalSql_.
// refreshRecord relies on this when it numbers its key values after them.
std::vector<BoundValue> Query::boundParams() const {
    std::vector<BoundValue> values;
    values.reserve(params_.size());
    for (const Param& p : params_) values.push_back(bind(p.dataType(), p.value()));
    return values;
}

PgResult Query::run() {
    if (!database()) throw DatabaseError(QStringLiteral("Query sem banco de dados."));
    scanIfChanged();
    return execute(positionalSql_, boundParams());
}

// Needs a database; the callers that can be reached without an open dataset check for it first.
PgResult Query::execute(const QString& sql, const std::vector<BoundValue>& values) {
    Database& db = *database();
    const auto runIt = [&] { return keptOnSession_ ? db.executeKept(sql, values) : db.execute(sql, values); };
    if (!readOnly_) return runIt();
    return runReadOnly(db, runIt);
}

QString Query::selectSql() const {
    return rowVersion_ ? rowVersion_->versionedSelect(positionalSql_) : positionalSql_;
}

// Must come before selectSql, whose text depends on rowVersion_. The prepared changes and the
// version query are dropped because they were built from the previous rowVersion_.
void Query::prepareSelect() {
    if (!database()) throw DatabaseError(QStringLiteral("Query sem banco de dados."));
    scanIfChanged();
    rowVersion_ = checkRowVersions_ && updateSql_ ? RowVersion::of(*updateSql_) : std::nullopt;
    preparedChanges_ = {};
    versionsOfRowsSql_.clear();
}

// Dereferences the database, so callers make sure there is one: fetch through prepareSelect,
// openTogether by the tests standing before this one.
bool Query::readsThroughReader() const { return fetchInPages_ && !database()->inTransaction(); }

PgResult Query::fetch(std::vector<Column>& columns) {
    prepareSelect();
    Database& db = *database();
    PgResult result;
    if (readsThroughReader()) {
        cursor_ = db.newCursorName();
        result = db.openCursor(cursor_, selectSql(), boundParams(), kPageRows, plannerSettings_);
        // Rows are pending only if the cursor is still open after the first page.
        setRowsPending(db.cursorOpen(cursor_));
    } else {
        result = execute(selectSql(), boundParams());
    }
    describe(result.get(), columns);
    return result;
}

void Query::describe(PGresult* r, std::vector<Column>& columns) {
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        throw DatabaseError(QStringLiteral("O comando não devolveu linhas: use execSql."));
    // The type modifier is -1 when the column declares no size, which leaves size and scale at 0.
    // NUMERIC(10,2) arrives as (10 << 16 | 2) + 4 = 655366: taking 4 away, the high half gives 10
    // and the low half 2. varchar(50) arrives as 54.
    for (int c = 0; c < PQnfields(r); ++c) {
        Column column{QString::fromUtf8(PQfname(r, c)), fieldTypeOfOid(PQftype(r, c))};
        const int mod = PQfmod(r, c);
        if (column.type == FieldType::Decimal && mod >= 4) {
            column.size = ((mod - 4) >> 16) & 0xffff;
            column.scale = (mod - 4) & 0xffff;
        } else if (column.type == FieldType::String && mod >= 4) {
            column.size = mod - 4;
        }
        columns.push_back(column);
    }
    // The version column was selected last, so once it is removed the number of columns left is
    // its index in the result: three fields put it at index 3.
    if (rowVersion_) columns.pop_back();
    setVersionColumn(rowVersion_ ? static_cast<int>(columns.size()) : -1);
}

void Query::openTogether(const std::vector<Query*>& queries) {
    if (queries.empty()) return;
    Database* db = queries.front()->database();
    std::vector<Query*> together;
    Statements statements;
    for (Query* q : queries) {
        // Queries already open, or listed a second time, are skipped.
        if (q->active() || std::find(together.begin(), together.end(), q) != together.end()) continue;
        // What must run in a transaction of its own or on the reader opens by itself.
        if (!db || q->database() != db || q->readOnly_ || q->readsThroughReader()) {
            q->open();
            continue;
        }
        // The handler runs before the text and values are taken, so what it changes in them still
        // reaches the statement.
        if (q->beforeOpen) q->beforeOpen(*q);
        q->prepareSelect();
        statements.push_back({q->selectSql(), q->boundParams()});
        together.push_back(q);
    }
    // Nothing in the group is opened until all its results are here. Without a database the group
    // is empty, and so are the results.
    std::vector<PgResult> results = db ? db->executeTogether(statements) : std::vector<PgResult>();
    for (size_t i = 0; i < together.size(); ++i) {
        Query* q = together[i];
        std::vector<Column> columns;
        // results[i] belongs to together[i], since statements and queries were added in step. A
        // statement without rows throws here, after the queries before it in the group have been
        // opened.
        q->describe(results[i].get(), columns);
        q->setRowsPending(false);
        q->openOn(std::move(results[i]), columns);
    }
}

// Takes the next page from the cursor opened by fetch, and ends the pending state once the
// database no longer has that cursor open.
PgResult Query::fetchNext(int rows) {
    Database* db = database();
    if (!db) throw DatabaseError(QStringLiteral("Query sem banco de dados."));
    PgResult result = db->fetchFromCursor(cursor_, rows);
    setRowsPending(db->cursorOpen(cursor_));
    return result;
}

void Query::stopFetching() {
    if (database()) database()->closeCursor(cursor_);
}

void Query::execSql() {
    const PgResult result = run();
    // PQcmdTuples gives an empty string for commands that count no rows, which becomes 0.
    rowsAffected_ = QByteArray(PQcmdTuples(result.get())).toInt();
}

QString Query::rowChangedMessage() {
    return QCoreApplication::translate("Query", "O registro foi alterado por outro usuário. Leia-o novamente antes de gravar.");
}

// Writes the pending rows in one batch, first with the fast form of each statement and, if row
// versions are in use and a row is refused, once more with the full form. It works in a
// transaction of its own or behind a savepoint of the caller's; when a write fails or a row stays
// refused, that work is undone before the exception leaves.
void Query::applyUpdates() {
    checkBrowseMode();
    if (!updatesPending()) return;
    if (!updateSql_) throw DatabaseError(QStringLiteral("%1: sem comandos de atualização.").arg(displayName()));
    const std::vector<Row*> changes = pendingChanges();
    struct Write {
        Row* row;
        const PreparedChange* statements;
    };
    std::vector<Write> writes;
    writes.reserve(changes.size());
    for (Row* row : changes) {
        // The address stored below is that of a slot in preparedChanges_, so rows of one kind
        // share one prepared statement.
        const PreparedChange& s = preparedChange(row->status);
        // A kind of change without statement text is passed over: its rows are not sent and cannot
        // be refused.
        if (!s.fast.sql.trimmed().isEmpty()) writes.push_back({row, &s});
    }

    // Every row a save writes gets the transaction of the save as its own: it is read back
    // from one of them, in the same batch, for the next save (a changed row, written by the
    // versioned table's own statement, rather than an inserted one).
    Row* anyWritten = nullptr;
    // For an inserted, a modified and another inserted row this ends on the modified one: it
    // displaces the first, and the last cannot displace it. Among several modified rows the last
    // is taken.
    for (const Write& w : writes)
        if (rowVersion_ && w.row->status != UpdateStatus::Deleted &&
            (!anyWritten || anyWritten->status != UpdateStatus::Modified || w.row->status == UpdateStatus::Modified))
            anyWritten = w.row;
    // The text is built once per opening; prepareSelect clears it.
    if (anyWritten && versionsOfRowsSql_.isEmpty()) versionsOfRowsSql_ = rowVersion_->versionsOfRows();
    const QString& versionsSql = versionsOfRowsSql_;

    Database& db = *database();
    const bool ownTransaction = !db.inTransaction();
    // Only a changed or deleted row can be refused after its batch ran (not found once, or
    // rewritten since it was read): then the batch is undone, so its savepoint must outlive
    // it. A batch that only inserts releases its savepoint in its own last round trip.
    const bool mayBeRefused = std::any_of(writes.begin(), writes.end(),
                                          [](const Write& w) { return w.row->status != UpdateStatus::Inserted; });
    // Own transaction: whether it is open. Inside the caller's: whether the apply's savepoint is set.
    bool begun = false;
    // The flag is cleared before rolling back, so if the rollback itself throws, the second call
    // from the outer catch does nothing.
    auto undo = [&] {
        if (!begun) return;
        begun = false;
        if (ownTransaction) db.rollback();
        else db.rollbackToSavepoint(QLatin1String(kApplySavepoint));
    };
    // A row's values are bound as its statement is sent, while the server runs the ones before.
    // Inside the caller's transaction the savepoint travels with the batch, which goes back to
    // it by itself when it fails.
    auto write = [&](bool full) {
        // On the full pass undo has already cleared the flag, so that pass starts a new
        // transaction.
        if (ownTransaction && !begun) {
            db.startTransaction();
            begun = true;
        }
        auto statement = [&](size_t i, Database::BatchStatement& st) {
            if (i < writes.size()) {
                const ChangeStatement& s = full ? writes[i].statements->full : writes[i].statements->fast;
                st.sql = &s.sql;
                boundChange(s, *writes[i].row, st.values);
            } else {
                // The index after the last write is the version query, so it runs in the same
                // batch once the rows are written.
                st.sql = &versionsSql;
                st.values = keyArrays({anyWritten});
            }
        };
        const size_t count = writes.size() + (anyWritten ? 1 : 0);
        if (ownTransaction) return db.executeBatch(count, statement);
        std::vector<Database::BatchResult> results =
            db.executeBatch(count, statement, QLatin1String(kApplySavepoint), !mayBeRefused);
        // When executeBatch throws, this line is not reached and the flag stays false, which is
        // right because the batch has already gone back to the savepoint. When it returns, the
        // savepoint still exists only if its release was not asked for.
        begun = mayBeRefused;
        return results;
    };
    auto refused = [&](const std::vector<Database::BatchResult>& done) {
        // A changed or deleted row must have hit exactly one stored row: 0 means it is gone or its
        // check did not match, 2 that its key is not unique. Inserted rows are not judged by their
        // count.
        for (size_t i = 0; i < writes.size(); ++i)
            if (writes[i].row->status != UpdateStatus::Inserted && done[i].rowsAffected != 1) return true;
        return false;
    };
    std::vector<Database::BatchResult> done;
    try {
        bool again = false;
        try {
            done = write(false);
            // Without row versions the fast and full texts are the same, so a second pass could
            // not end differently.
            again = rowVersion_ && refused(done);
        } catch (const DatabaseError& e) {
            // A row passed over as rewritten may have been what a later write needed (a key
            // deleted and inserted again): the full check decides.
            if (!rowVersion_ || e.connectionLost() || !e.sqlState().startsWith(QLatin1String("23"))) throw;
            // State class 23 covers integrity violations, for example 23505 for a duplicate key.
            // Other errors go straight to the outer catch.
            again = true;
        }
        // A row someone rewrote since it was read: the whole save again, with the full check.
        if (again) {
            undo();
            done = write(true);
        }
        // Still refused after the full check, or on the only pass when there are no row versions:
        // the outer catch undoes the batch.
        if (refused(done)) throw DatabaseError(rowChangedMessage(), kRowChangedState);
    } catch (...) {
        undo();
        throw;
    }
    if (ownTransaction) db.commit();
    else if (begun) db.releaseSavepoint(QLatin1String(kApplySavepoint));
    if (!anyWritten) return;
    PGresult* versions = done.back().rows.get();
    // If the row is not found once by its key, the save still stands and the rows keep the
    // versions they had.
    if (PQntuples(versions) != 1 || PQgetisnull(versions, 0, 0)) return;
    const QByteArray written = RowVersion::rewriteOf(QByteArray(PQgetvalue(versions, 0, 0), PQgetlength(versions, 0, 0)));
    // The version first read is kept and the new rewrite mark is stored beside it, so later checks
    // can recognise the row by either. An inserted row has no version read and gets an empty one.
    for (const Write& w : writes)
        if (w.row->status != UpdateStatus::Deleted) w.row->setVersions(w.row->versions ? w.row->versions->read : QByteArray(), written);
}

// For each key field, an array of its values in `rows`, in the server's array text form.
std::vector<BoundValue> Query::keyArrays(const std::vector<Row*>& rows) const {
    // Each array has one element per row, in the order of `rows`, so the elements at one position
    // together form the key of one row.
    std::vector<BoundValue> arrays;
    for (const QString& name : rowVersion_->keyFields()) {
        const Field& f = fieldByName(name);
        BoundValue a;
        a.oid = bindingArrayOid(f.dataType());
        a.null = false;
        a.text = "{";
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i) a.text += ',';
            const QVariant v = rowValue(*rows[i], f.index());
            if (isNullValue(v)) {
                a.text += "NULL";
                continue;
            }
            const QByteArray element = f.dataType() == FieldType::Blob ? "\\x" + v.toByteArray().toHex()
                                                                       : bindingText(f.dataType(), v);
            // Elements are quoted, so a text key spelling NULL differs from the bare NULL of a
            // missing value: 7 and a null give {"7",NULL}. Quotes and backslashes inside get a
            // backslash, so the key a"b becomes {"a\"b"}, and a blob's leading \x is sent as \\x.
            a.text += '"';
            for (const char c : element) {
                if (c == '"' || c == '\\') a.text += '\\';
                a.text += c;
            }
            a.text += '"';
        }
        a.text += '}';
        arrays.push_back(std::move(a));
    }
    return arrays;
}

// A slot is built on first use and again when its lines differ from those it was built from, so
// statement texts edited after opening take effect at the next save.
const Query::PreparedChange& Query::preparedChange(UpdateStatus kind) {
    const int slot = kind == UpdateStatus::Modified ? 0 : kind == UpdateStatus::Inserted ? 1 : 2;
    const QStringList& lines = slot == 0 ? updateSql_->modifySql : slot == 1 ? updateSql_->insertSql : updateSql_->deleteSql;
    PreparedChange& prepared = preparedChanges_[static_cast<size_t>(slot)];
    if (!prepared.ready || prepared.lines != lines) {
        const QString sql = lines.join(u'\n');
        const RowVersion::Checked checked = rowVersion_ ? rowVersion_->checked(sql) : RowVersion::Checked{sql, sql};
        prepared.fast = changeStatement(scanParameters(checked.fast));
        prepared.full = checked.full == checked.fast ? prepared.fast : changeStatement(scanParameters(checked.full));
        prepared.lines = lines;
        prepared.ready = true;
    }
    return prepared;
}

// The statement's parameters resolved once, for all the rows it writes.
Query::ChangeStatement Query::changeStatement(const ScannedSql& scanned) const {
    ChangeStatement statement{scanned.positional, {}};
    statement.parameters.reserve(static_cast<size_t>(scanned.names.size()));
    for (const QString& name : scanned.names) {
        const ParameterSource version = name == RowVersion::kReadRewrite      ? ParameterSource::ReadRewrite
                                        : name == RowVersion::kWrittenRewrite ? ParameterSource::WrittenRewrite
                                        : name == RowVersion::kReadParameter  ? ParameterSource::ReadDigest
                                                                              : ParameterSource::Value;
        if (version != ParameterSource::Value) {
            statement.parameters.push_back({version, -1, FieldType::Unknown, {}});
            continue;
        }
        // OLD_CODE reads the old value of field CODE, while CODE reads the current one. The
        // version parameters were taken out above, so their names are not looked up as fields.
        const bool old = name.startsWith(QStringLiteral("OLD_"), Qt::CaseInsensitive);
        const QString fieldName = old ? name.mid(4) : name;
        const Field* f = findField(fieldName);
        // An unknown field is recorded as column -1 and not refused yet; boundChange throws for it
        // when a row is bound.
        statement.parameters.push_back({old ? ParameterSource::OldValue : ParameterSource::Value, f ? f->index() : -1,
                                        f ? f->dataType() : FieldType::Unknown, fieldName});
    }
    return statement;
}

void Query::boundChange(const ChangeStatement& statement, const Row& row, std::vector<BoundValue>& values) const {
    values.clear();
    for (const ChangeParameter& p : statement.parameters) {
        switch (p.source) {
        case ParameterSource::ReadRewrite:
        case ParameterSource::WrittenRewrite:
        case ParameterSource::ReadDigest: {
            const QByteArray part = p.source == ParameterSource::ReadRewrite    ? RowVersion::rewriteOf(rowVersion(row))
                                    : p.source == ParameterSource::WrittenRewrite ? RowVersion::rewriteOf(row.writtenVersion())
                                                                                  : RowVersion::digestOf(rowVersion(row));
            // A part the row does not have is sent as a null that keeps its type.
            values.push_back({p.source == ParameterSource::ReadDigest ? kDigestOid : kRewriteOid, part, part.isEmpty(), false});
            break;
        }
        case ParameterSource::Value:
        case ParameterSource::OldValue:
            if (p.column < 0) fieldByName(p.fieldName);  // throws: the dataset has no such field
            // The type was fixed with the statement, so a null in one row is still bound with the
            // column's type.
            values.push_back(bind(p.type, p.source == ParameterSource::Value ? rowValue(row, p.column)
                                                                              : rowOldValue(row, p.column)));
            break;
        }
    }
}

// True also stands for "cannot tell": an empty dataset, no version checking, or a row without a
// version all count as changed. Nothing is modified here.
bool Query::recordChangedSinceRead() {
    if (isEditing() || updateStatus() != UpdateStatus::Unmodified)
        throw DatabaseError(QStringLiteral("%1: o registro tem alterações pendentes.").arg(displayName()));
    if (isEmpty() || !rowVersion_) return true;
    Row& row = currentRecord();
    const QByteArray read = rowVersion(row);
    if (read.isEmpty()) return true;
    const PgResult result = execute(rowVersion_->versionsOfRows(), keyArrays({&row}));
    PGresult* r = result.get();
    // The row was deleted, or its key no longer finds exactly one row.
    if (PQntuples(r) != 1 || PQgetisnull(r, 0, 0)) return true;
    // Rewritten since by nobody, or only in columns this dataset does not write.
    const QByteArray stored(PQgetvalue(r, 0, 0), PQgetlength(r, 0, 0));
    const QByteArray rewrite = RowVersion::rewriteOf(stored);
    if (rewrite == RowVersion::rewriteOf(read) || rewrite == RowVersion::rewriteOf(row.writtenVersion())) return false;
    // The row was rewritten, so its contents decide: equal digests mean the compared columns hold
    // what was read, and the row counts as unchanged. Without a digest for the version read there
    // is nothing to compare, and it counts as changed.
    return RowVersion::digestOf(read).isEmpty() || RowVersion::digestOf(stored) != RowVersion::digestOf(read);
}

// Reads the current row again by running the dataset's own select, narrowed to the key. False
// means there was no row to read or it no longer comes back, which also happens when it stopped
// meeting the select's own conditions.
bool Query::refreshRecord(RowGone gone) {
    if (isEditing() || updateStatus() != UpdateStatus::Unmodified)
        throw DatabaseError(QStringLiteral("%1: o registro tem alterações pendentes.").arg(displayName()));
    if (isEmpty()) return false;
    const QStringList keys = keyFields_.split(u';', Qt::SkipEmptyParts);
    if (keys.isEmpty()) throw DatabaseError(QStringLiteral("%1: sem campos chave.").arg(displayName()));
    scanIfChanged();
    std::vector<BoundValue> values = boundParams();
    // The line breaks around the inner select keep a trailing -- comment in it from swallowing the
    // closing parenthesis.
    QString sql = QStringLiteral("SELECT * FROM (\n%1\n) refreshed_row WHERE ").arg(selectSql());
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const Field& f = fieldByName(keys[k].trimmed());
        // Key values are numbered after the select's own parameters: with two of those, the first
        // key is compared with $3. A null key matches no row, because = with a null is not true.
        values.push_back(bind(f.dataType(), f.value()));
        sql += QStringLiteral("%1%2 = $%3").arg(k ? QStringLiteral(" AND ") : QString(), quotedIdentifier(f.fieldName())).arg(values.size());
    }
    const PgResult result = execute(sql, values);
    PGresult* r = result.get();
    if (PQntuples(r) == 0) {
        if (gone == RowGone::Remove) removeCurrentRowWithoutLog();
        return false;
    }
    QVariantList row;
    for (int c = 0; c < fieldCount() && c < PQnfields(r); ++c)
        row.append(PQgetisnull(r, 0, c) ? QVariant() : valueFromText(field(c).dataType(), PQgetvalue(r, 0, c), PQgetlength(r, 0, c)));
    // The version column, when selected, comes right after the fields, so its index equals their
    // count.
    const int versionColumn = fieldCount();
    replaceCurrentRow(row, rowVersion_ && versionColumn < PQnfields(r)
                               ? QByteArray(PQgetvalue(r, 0, versionColumn), PQgetlength(r, 0, versionColumn))
                               : QByteArray());
    return true;
}

// Runs a smaller select for the current row and replaces just the fields it returns. Its
// parameters are field names, bound from the row's present values, and only the first row returned
// is used.
bool Query::refreshFields(const QStringList& select) {
    if (isEditing() || updateStatus() != UpdateStatus::Unmodified)
        throw DatabaseError(QStringLiteral("%1: o registro tem alterações pendentes.").arg(displayName()));
    if (isEmpty()) return false;
    if (!database()) throw DatabaseError(QStringLiteral("Query sem banco de dados."));
    const ScannedSql scanned = scanParameters(select.join(u'\n'));
    std::vector<BoundValue> values;
    for (const QString& name : scanned.names) {
        const Field& f = fieldByName(name);
        values.push_back(bind(f.dataType(), f.value()));
    }
    const PgResult result = execute(rowVersion_ ? rowVersion_->versionedSelect(scanned.positional) : scanned.positional, values);
    PGresult* r = result.get();
    if (PQresultStatus(r) != PGRES_TUPLES_OK) throw DatabaseError(QStringLiteral("O comando não devolveu linhas: use execSql."));
    if (rowVersion_) {
        // The version read describes the stored columns the change statement writes: the row
        // must take, with it, the fields those columns are written from, or a later save would
        // take another desk's change of them for its own.
        const std::optional<QStringList>& gravados = rowVersion_->writtenFields();
        if (!gravados) throw DatabaseError(QStringLiteral("%1: a versão do registro não se lê por partes.").arg(displayName()));
        // Each written field must be among the returned columns: if the change statement writes A
        // and B, a select giving only A is refused before the row is touched. The last result
        // column is the version and is left out of the search.
        for (const QString& campo : *gravados) {
            bool lido = false;
            for (int c = 0; c < PQnfields(r) - 1 && !lido; ++c)
                lido = QString::fromUtf8(PQfname(r, c)).compare(campo, Qt::CaseInsensitive) == 0;
            if (!lido) throw DatabaseError(QStringLiteral("%1: a leitura parcial não traz o campo gravado %2.").arg(displayName(), campo));
        }
    }
    if (PQntuples(r) == 0) return false;
    const Row& current = currentRecord();
    QVariantList row;
    // Starts from the row's present values, so fields the select does not return keep theirs.
    for (int c = 0; c < fieldCount(); ++c) row.append(rowValue(current, c));
    const int columns = rowVersion_ ? PQnfields(r) - 1 : PQnfields(r);
    for (int c = 0; c < columns; ++c) {
        // A returned column that is no field of the dataset throws here, while only the local copy
        // has been changed.
        const Field& f = fieldByName(QString::fromUtf8(PQfname(r, c)));
        row[f.index()] = PQgetisnull(r, 0, c) ? QVariant() : valueFromText(f.dataType(), PQgetvalue(r, 0, c), PQgetlength(r, 0, c));
    }
    // With row versions on, `columns` is also the index of the version column, so the new version
    // is stored together with the values it describes.
    replaceCurrentRow(row, rowVersion_ ? QByteArray(PQgetvalue(r, 0, columns), PQgetlength(r, 0, columns)) : QByteArray());
    return true;
}

}  // namespace db
