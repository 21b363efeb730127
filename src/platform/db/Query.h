#pragma once
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/Param.h"
#include "platform/db/RowVersion.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/UpdateSql.h"

#include <QStringList>

#include <array>
#include <optional>

namespace db {

class Query;

// The SQL text of a query as editable lines; any change closes the query and has its
// parameters re-read from the new text (values of parameters that keep their name stay).
class SqlLines {
public:
    explicit SqlLines(Query& owner) : owner_(owner) {}
    void clear();
    void add(const QString& line);
    void insert(int index, const QString& line);
    void removeAt(int index);
    void set(int index, const QString& line);
    void setLines(const QStringList& lines);
    void setText(const QString& text);
    const QStringList& lines() const { return lines_; }
    QString text() const { return lines_.join(u'\n'); }
    int count() const { return static_cast<int>(lines_.size()); }
    QString operator[](int index) const { return lines_.at(index); }

private:
    void changed();
    Query& owner_;
    QStringList lines_;
};

// A dataset over one SQL statement with named parameters, on a database alias.
class Query : public Dataset {
public:
    explicit Query(Database& database, const QStringList& sql = {}, const QString& name = {});
    // A result still being read in pages is given up.
    ~Query() override;

    SqlLines& sql() { return sql_; }
    const SqlLines& sql() const { return sql_; }

    Param& paramByName(const QString& name);
    Param* findParam(const QString& name);
    int paramCount();
    Param& param(int index);

    // Runs a statement that returns no rows (or whose rows are not wanted).
    void execSql();
    // Rows touched by the last execSql.
    int rowsAffected() const { return rowsAffected_; }

    // The statements applyUpdates writes the cached changes with. Set before the query is
    // opened: the opening reads each row's version for them (see RowVersion).
    void setUpdateObject(const UpdateSql* updateSql) {
        updateSql_ = updateSql;
        preparedChanges_ = {};
        versionsOfRowsSql_.clear();
    }
    // On (the default), a change or delete writes only a row that nobody else changed
    // since this dataset read it; off, the statements alone decide and the last save wins.
    // Takes effect at the next opening.
    void setCheckRowVersions(bool on) { checkRowVersions_ = on; }
    // Fields (";"-separated) that identify a row, for refreshRecord.
    void setKeyFields(const QString& names) { keyFields_ = names; }

    // A read-only query runs its statement (open, refreshRecord, execSql) in a
    // read-only transaction of its own, or behind a savepoint of the caller's transaction
    // set read-only, undone once the rows are fetched: whatever its text calls can neither
    // write nor leave anything behind. For texts that hold a condition the user wrote. The
    // setting stays across changes of the text.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool readOnly() const { return readOnly_; }

    // On, an opening outside a transaction reads the first page of rows through the
    // database's reader (a cursor in its read-only transaction) and the rest as it is
    // needed (see Dataset). Inside a transaction the whole result is read as usual: the
    // reader would not see the transaction's rows. For queries that only read and may
    // return many rows: lookups, lists, grids. Takes effect at the next opening.
    void setFetchInPages(bool on) { fetchInPages_ = on; }
    bool fetchInPages() const { return fetchInPages_; }
    // On, the statement is kept prepared on the session (Database::executeKept): for a
    // statement a window runs again and again (every reading of a station, every animal),
    // parsed once per session and, once the server settles on a plan for any values, planned
    // once too. Not for a text built anew each time. Reads in pages go through the reader,
    // and queries opened together travel in their pipeline, unprepared as before.
    void setKeptOnSession(bool on) { keptOnSession_ = on; }
    bool keptOnSession() const { return keptOnSession_; }
    // Planner settings (name and value) the statement is planned with when it is read in
    // pages, for a query whose plan they make cheaper to find or better suited; the
    // reader's session keeps its own values for every other statement. Takes effect at the
    // next opening.
    void setPlannerSettings(PlannerSettings settings) { plannerSettings_ = std::move(settings); }

    // Opens the queries that are not open yet with one round trip: their statements travel
    // together (Database::executeTogether) and each query then opens on its own rows as
    // open() does, beforeOpen and afterOpen included; when one statement fails, none of them
    // opens. For the independent datasets a window reads at once. A read-only query, one
    // read in pages through the reader or one on another database opens by itself, as it
    // comes in the list.
    static void openTogether(const std::vector<Query*>& queries);

    // Writes the pending changes (a row being edited is posted first), in the order they
    // were made, all or nothing: inside the caller's transaction behind a savepoint, or in
    // a transaction of its own. On failure the log is kept and DatabaseError is thrown. A
    // changed or deleted row that is not found once, or that another desk changed since it
    // was read, writes nothing: DatabaseError with rowChangedMessage() and kRowChangedState.
    void applyUpdates();
    // What the user is told when a save meets a row another desk changed or removed.
    static QString rowChangedMessage();
    // The SQLSTATE of that refusal: the layer's own, so the server's wording of its own
    // serialization failures (40001, "try again") is never put in its place.
    static inline const QString kRowChangedState = QStringLiteral("ZV001");
    // Reads the current row again from the server; it must have no pending change.
    // A row the server no longer returns leaves the dataset, unless it is to be kept as it
    // was; the result says whether the server returned it.
    enum class RowGone { Remove, Keep };
    bool refreshRecord(RowGone gone = RowGone::Remove);
    // Reads again only the columns `select` returns for the current row, by their names as
    // the query's fields: for a costly query after a change that touched a few stored
    // columns of its row, which would otherwise be planned and run whole again. The select's
    // parameters are named after the row's fields (they take its values), it returns at most
    // one row and, when the query checks row versions, the key columns of its change statement
    // and every field its SET list reads, so the row's version is read with it and agrees with
    // the row (DatabaseError otherwise, as for a change statement whose SET list is not one
    // plain expression per column). The row must have no pending change; the result says
    // whether the select returned it (the row stays as it was otherwise).
    bool refreshFields(const QStringList& select);
    // Whether the stored current row is no longer the one this dataset read or last wrote,
    // asked with one statement that reads its version by its key (see RowVersion): cheaper
    // than refreshRecord when the query is costly, e.g. a list. A row nobody rewrote since is
    // unchanged; one rewritten since it was read counts as changed only in the columns the
    // change statement writes, one rewritten since this dataset saved it counts as changed;
    // so does a row of a query without row versions, or a row that is gone. The row must
    // have no pending change.
    bool recordChangedSinceRead();

protected:
    PgResult fetch(std::vector<Column>& columns) override;
    PgResult fetchNext(int rows) override;
    void stopFetching() override;

private:
    friend class SqlLines;
    void sqlChanged();
    void scanIfChanged();
    std::vector<BoundValue> boundParams() const;
    PgResult run();
    // Scans the text and settles how the rows' versions are read, before the statement is built.
    void prepareSelect();
    bool readsThroughReader() const;
    // The fields of the result; throws when the statement returned no rows.
    void describe(PGresult* result, std::vector<Column>& columns);
    PgResult execute(const QString& sql, const std::vector<BoundValue>& values);
    // The query's SQL, with each row's version as a last column when it has one.
    QString selectSql() const;
    // Where each parameter of a change statement takes its value from.
    enum class ParameterSource { Value, OldValue, ReadRewrite, WrittenRewrite, ReadDigest };
    struct ChangeParameter {
        ParameterSource source;
        int column;  // the field's index, for values; -1: the dataset has no such field
        FieldType type;
        QString fieldName;
    };
    struct ChangeStatement {
        QString sql;  // positional
        std::vector<ChangeParameter> parameters;
    };
    ChangeStatement changeStatement(const ScannedSql& scanned) const;
    // One of the update object's statements made positional, kept until the lines, the update
    // object or the open rows' fields change: scanning a wide row's statement costs more than sending it.
    struct PreparedChange {
        QStringList lines;
        ChangeStatement fast, full;  // see RowVersion::Checked
        bool ready = false;
    };
    const PreparedChange& preparedChange(UpdateStatus kind);
    // The values of `statement` for `row`, into `values` (whose memory is reused).
    void boundChange(const ChangeStatement& statement, const Row& row, std::vector<BoundValue>& values) const;
    std::vector<BoundValue> keyArrays(const std::vector<Row*>& rows) const;

    SqlLines sql_;
    QString positionalSql_;
    std::vector<Param> params_;
    bool scanned_ = false;
    int rowsAffected_ = 0;
    const UpdateSql* updateSql_ = nullptr;
    bool checkRowVersions_ = true;
    std::optional<RowVersion> rowVersion_;  // how the open rows' versions were read
    std::array<PreparedChange, 3> preparedChanges_;  // modify, insert, delete
    QString versionsOfRowsSql_;  // kept with them, for the same reason
    QString keyFields_;
    bool readOnly_ = false;
    bool fetchInPages_ = false;
    bool keptOnSession_ = false;
    PlannerSettings plannerSettings_;
    QByteArray cursor_;  // the reader's cursor while rows are pending
};

}  // namespace db
