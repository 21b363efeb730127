#pragma once
#include "platform/db/Field.h"
#include "platform/db/PgResult.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace db {

class Database;
class DatasetObserver;

// Rows with a current position and named fields, as every window works with them.
// A dataset holds its whole result, or, when read in pages (Query::setFetchInPages), the
// rows read so far: its first page after open(), the rest as they are needed. Whatever
// needs the whole result reads it (recordCount, last, locate of a missing row, append);
// moving by rows reads what it reaches; grids read more as the user scrolls (fetchMore).
//
// Edits are cached: post() writes the edited row into the dataset and its log of pending
// changes; applyUpdates() (on a query) writes the log to the server, commitUpdates()
// forgets it, cancelUpdates() undoes it.
class Dataset {
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
    using Handler = std::function<void(Dataset&)>;
    // Identifies a row for gotoBookmark; 0 is no row.
    using Bookmark = quint64;

    explicit Dataset(Database* database);
    virtual ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    Database* database() const { return database_; }
    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    // The name in messages: the dataset's name, or "Dataset".
    QString displayName() const { return name_.isEmpty() ? QStringLiteral("Dataset") : name_; }

    void open();
    void close();
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }
    // True once a field was set since edit() or insert().
    bool modified() const { return modified_; }

    // Navigation posts (or cancels, when nothing changed) a row being edited first.
    void first();
    void next();
    void prior();
    void last();
    void moveBy(int distance);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // 1-based number of the current row; 0 when there is none.
    int recNo() const { return isEmpty() ? 0 : current_ + 1; }
    void setRecNo(int recNo);
    // Reads the rest of a result read in pages.
    int recordCount() const;
    bool isEmpty() const { return rows_.empty(); }
    // The rows held now, without reading any more.
    int fetchedCount() const { return static_cast<int>(rows_.size()); }
    // Whether a result read in pages has rows still to read.
    bool canFetchMore() const { return rowsPending_; }
    // Reads up to `rows` more rows (all of them when negative); false when none came. A
    // read that fails (e.g. the connection fell) throws, and the dataset keeps the rows it
    // holds and reads no more until it is opened again.
    bool fetchMore(int rows = kPageRows);
    void fetchAll() { fetchMore(-1); }
    // Rows of a page: the first one, and each one grids read as the user scrolls.
    static constexpr int kPageRows = 100;

    // Finds the first row whose fields (names separated by ";") equal the values, and
    // makes it current. Text compares may ignore case and match a prefix.
    bool locate(const QString& fieldNames, const QVariantList& values, bool caseInsensitive = false,
                bool partialKey = false);
    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark b) const;
    void gotoBookmark(Bookmark b);

    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    // Deletes the current row (a cached delete, written by applyUpdates).
    void remove();
    // Posts the row being edited when a field changed, cancels it otherwise.
    void checkBrowseMode();

    // Changes posted and not yet committed; a row still being inserted is not one.
    bool updatesPending() const;
    // The log is written: the rows' current values become their old values, and what
    // the last write left becomes the version the next one checks.
    void commitUpdates();
    // Every pending change is undone: rows go back to their old values, inserted rows go,
    // deleted rows come back in their places.
    void cancelUpdates();
    UpdateStatus updateStatus() const;

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int index) const { return *fields_.at(static_cast<size_t>(index)); }
    // Field names ignore case; fieldByName throws when the dataset has no such field.
    Field* findField(const QString& name) const;
    Field& fieldByName(const QString& name) const;
    // Changes whenever the fields are made again (an opening), unique among all datasets: a
    // field found by name stays the same object while it does not change.
    quint64 fieldsGeneration() const { return fieldsGeneration_; }

    // Values of the current row (the edit buffer while editing); invalid when there is none.
    QVariant currentValue(int column) const;
    QVariant currentOldValue(int column) const;
    // Any row, for grids: the edit buffer for the row being edited.
    QVariant valueAt(int row, int column) const;
    int currentRow() const { return isEmpty() ? -1 : current_; }

    // Observers (data sources) are not told of changes while controls are disabled;
    // enabling them again tells them everything changed.
    void disableControls() { ++controlsDisabled_; }
    void enableControls();
    bool controlsDisabled() const { return controlsDisabled_ > 0; }
    void addObserver(DatasetObserver* observer);
    void removeObserver(DatasetObserver* observer);

    // Events; a before-handler refuses by throwing Abort, and nothing happens.
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeInsert, afterInsert, onNewRecord;
    Handler beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete, beforeScroll, afterScroll;

protected:
    struct Column {
        QString name;
        FieldType type;
        int size = 0;
        int scale = 0;
    };
    // A row holds its values only once they differ from the fetched result's, and is kept
    // small: a result's rows are many, and every pending row is one.
    struct Row {
        struct Versions {
            QByteArray read;     // the stored row's version once read again or saved;
                                 // empty: the fetched result's
            QByteArray written;  // what this dataset's last write left, until committed
        };
        Bookmark id = 0;
        quint64 changeOrder = 0;                // when the row first joined the log
        Bookmark deletedBefore = 0;             // a deleted row: the row that followed it
        QVariantList values;                    // current values, once they differ from `old`; empty till then
        std::unique_ptr<QVariantList> old;      // old values, once they differ from the result
        std::unique_ptr<Versions> versions;     // null: no version beyond the fetched result's
        int source = -1;                        // row of the fetched result; -1: inserted here
        UpdateStatus status = UpdateStatus::Unmodified;

        QByteArray writtenVersion() const { return versions ? versions->written : QByteArray(); }
        void setVersions(const QByteArray& read, const QByteArray& written);
    };

    // Fetches the rows of an opening: the result holding them (may be null) and its columns.
    // A result read in pages says so with setRowsPending.
    virtual PgResult fetch(std::vector<Column>& columns) = 0;
    // The rest of an opening, once its rows were fetched: fields, rows, observers, afterOpen.
    void openOn(PgResult result, const std::vector<Column>& columns);
    // The next `rows` rows (all when negative) of a result read in pages, saying with
    // setRowsPending whether any are left.
    virtual PgResult fetchNext(int rows);
    // The rest of a result read in pages is no longer wanted.
    virtual void stopFetching() {}
    void setRowsPending(bool pending) { rowsPending_ = pending; }

    // The pending changes in the order they were made, deleted rows included.
    std::vector<Row*> pendingChanges();
    QVariant rowValue(const Row& row, int column) const;
    QVariant rowOldValue(const Row& row, int column) const;
    // The version of the stored row as this dataset last read or committed it.
    QByteArray rowVersion(const Row& row) const;
    // The fetched result's column holding each row's version (-1: none).
    void setVersionColumn(int column) { versionColumn_ = column; }
    void replaceCurrentRow(const QVariantList& values, const QByteArray& version);
    Row& currentRecord() { return rows_.at(static_cast<size_t>(current_)); }
    void removeCurrentRowWithoutLog();
    Column columnOf(const Field& field) const;

private:
    friend class Field;
    friend class Database;
    void bindFields(const std::vector<Column>& columns);
    // Adds the rows of a result; the number added.
    int appendPage(PgResult result);
    // The fetched result holding fetched row `source`, and the row's number in it.
    std::pair<PGresult*, int> sourceRow(int source) const;
    // Whether row `row` exists, reading pages up to it when needed.
    bool fetchUpTo(int row);
    void moveTo(int row);
    void setState(State state);
    void startInsert(int at);
    void setFieldValue(int column, const QVariant& value);
    bool fieldModified(int column) const;
    // Asks bound controls to write what the user typed (they throw Abort when refused).
    void requestPendingEdits();
    void notifyState();
    void notifyData(int row, const Field* field);
    void notifyLayout();
    void notifyLayoutAndState();
    void notifyRowsFetched(int first, int count);
    Bookmark newBookmark() { return ++lastBookmark_; }

    Database* database_;
    QString name_;
    State state_ = State::Inactive;
    std::vector<std::unique_ptr<Field>> fields_;
    QHash<QString, int> fieldIndex_;  // name in lower case, as spelt and in capitals -> position
    std::vector<FieldType> columnTypes_;
    struct Page {
        int first;  // the fetched row its first row is
        PgResult result;
    };
    std::vector<Page> pages_;
    int sourceRows_ = 0;  // rows fetched from the server
    bool rowsPending_ = false;
    int versionColumn_ = -1;
    std::vector<Row> rows_;
    std::vector<Row> deleted_;
    int current_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    QVariantList editBuffer_;
    std::vector<bool> editedFields_;
    bool modified_ = false;
    State stateBeforeEdit_ = State::Browse;
    Bookmark lastBookmark_ = 0;
    quint64 lastChange_ = 0;
    int controlsDisabled_ = 0;
    quint64 fieldsGeneration_ = 0;
    std::vector<DatasetObserver*> observers_;
};

// What a data source hears of its dataset.
class DatasetObserver {
public:
    virtual ~DatasetObserver() = default;
    virtual void datasetStateChanged() = 0;
    // A row's values changed (`field` null: the whole row).
    virtual void datasetDataChanged(int row, const Field* field) = 0;
    virtual void datasetScrolled(int row) = 0;
    // Rows came or went, the dataset opened or closed: everything may have changed.
    virtual void datasetLayoutChanged() = 0;
    // The layout and the state changed together (an opening, a closing, an insert, a delete,
    // controls enabled again).
    virtual void datasetReset() {
        datasetLayoutChanged();
        datasetStateChanged();
    }
    // Rows of a result read in pages were added at `first`, after every row held before.
    virtual void datasetRowsFetched(int first, int count) {
        Q_UNUSED(first);
        Q_UNUSED(count);
        datasetLayoutChanged();
    }
    // A post is about to write the edit buffer: controls hand over what the user typed.
    // Throwing (Abort) refuses the post.
    virtual void datasetUpdateRecord() {}
};

}  // namespace db
