/*
 * Holds a query result in memory as rows with a current position, cached edits and a log of
 * changes not yet written. Opening binds the fields and stores the fetched pages; a row read from
 * them starts as just an id and a number pointing into its page, and its text is decoded when a
 * value is asked for. A value is looked up in layers: the edit buffer, the posted values, the old
 * values, then the fetched text. Posts and deletes take numbers from one counter, which lets the
 * log be listed in order, committed or undone. Moving first settles an edit in progress, and
 * observers are told once the rows and state have changed.
 */
#include "platform/db/Dataset.h"

#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Values.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace db {

namespace {

// With partialKey, wanted is a prefix: "Sil" matches "Silva", while a full compare of the two
// fails.
bool textMatches(const QString& value, const QString& wanted, bool caseInsensitive, bool partialKey) {
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return partialKey ? value.startsWith(wanted, cs) : value.compare(wanted, cs) == 0;
}

bool valueMatches(const QVariant& value, const QVariant& wanted, FieldType type, bool caseInsensitive,
                  bool partialKey) {
    // A null matches another null and nothing else, so a null key finds rows where the field is
    // null, unlike SQL equality.
    if (isNullValue(value) || isNullValue(wanted)) return isNullValue(value) && isNullValue(wanted);
    switch (type) {
    case FieldType::Integer:
    case FieldType::Float:
    case FieldType::Decimal:
        // A number is compared by value, which makes partialKey irrelevant. A key given as a
        // string falls through to the text compare, where "12" with partialKey can match the
        // displayed text of 123.
        if (wanted.typeId() != QMetaType::QString)
            return decimalOf(value) == decimalOf(wanted);
        break;
    case FieldType::DateTime:
    case FieldType::Date:
        // Dates given as dates compare as moments; a date typed as text is compared with the
        // displayed form instead.
        if (wanted.typeId() == QMetaType::QDateTime || wanted.typeId() == QMetaType::QDate)
            return value.toDateTime() == wanted.toDateTime();
        break;
    default:
        break;
    }
    return textMatches(displayText(value), displayText(wanted), caseInsensitive, partialKey);
}

}  // namespace

// The database may be null; such a dataset is not registered anywhere.
Dataset::Dataset(Database* database) : database_(database) {
    if (database_) database_->registerDataset(this);
}

// Does not close: no close handlers run, and at this point a virtual stopFetching would no longer
// reach a derived class.
Dataset::~Dataset() {
    if (database_) database_->unregisterDataset(this);
}

// The state stays Inactive until openOn has the rows, so a throw from beforeOpen or fetch leaves
// the dataset closed.
void Dataset::open() {
    if (active()) return;
    if (beforeOpen) beforeOpen(*this);
    std::vector<Column> columns;
    // Cleared before fetch, because fetch itself sets it when the result comes in pages.
    rowsPending_ = false;
    PgResult result = fetch(columns);
    openOn(std::move(result), columns);
}

// Takes ownership of the result. Fields are bound before rows are added, and the state becomes
// Browse before observers and afterOpen run, so both can already read values.
void Dataset::openOn(PgResult result, const std::vector<Column>& columns) {
    bindFields(columns);
    pages_.clear();
    sourceRows_ = 0;
    rows_.clear();
    deleted_.clear();
    appendPage(std::move(result));
    current_ = 0;
    bof_ = true;
    eof_ = isEmpty();
    state_ = State::Browse;
    notifyLayoutAndState();
    if (afterOpen) afterOpen(*this);
}

void Dataset::close() {
    if (!active()) return;
    if (beforeClose) beforeClose(*this);
    // Must come while rowsPending_ still tells that a read is under way.
    if (rowsPending_) stopFetching();
    rowsPending_ = false;
    // Frees the fetched results. The Field objects stay, so pointers to them hold while closed and
    // the next opening can reuse them.
    pages_.clear();
    sourceRows_ = 0;
    rows_.clear();
    deleted_.clear();
    editBuffer_.clear();
    current_ = 0;
    bof_ = eof_ = true;
    state_ = State::Inactive;
    notifyLayoutAndState();
    if (afterClose) afterClose(*this);
}

// Takes ownership of the result and numbers its rows on from those fetched before: after a page of
// 100 rows, the next page has first 100 and its third row gets source 102. An empty or null result
// adds no page, which keeps the page starts strictly increasing for the search in sourceRow.
int Dataset::appendPage(PgResult result) {
    const int count = result ? PQntuples(result.get()) : 0;
    if (count == 0) return 0;
    const int first = sourceRows_;
    pages_.push_back({first, std::move(result)});
    sourceRows_ += count;
    rows_.reserve(rows_.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Row& row = rows_.emplace_back();
        row.id = newBookmark();
        row.source = first + i;
    }
    return count;
}

std::pair<PGresult*, int> Dataset::sourceRow(int source) const {
    if (pages_.size() == 1) return {pages_.front().result.get(), source};
    // Finds the first page starting after the row, then steps back one. With pages starting at 0,
    // 100 and 200, source 150 finds the page at 200, steps back to the one at 100 and gives row 50
    // in it.
    auto page = std::upper_bound(pages_.begin(), pages_.end(), source,
                                 [](int s, const Page& p) { return s < p.first; });
    if (page == pages_.begin()) return {nullptr, 0};
    --page;
    return {page->result.get(), source - page->first};
}

// The default for a dataset whose fetch returns everything: it clears the pending flag, so loops
// that read on come to an end.
PgResult Dataset::fetchNext(int) {
    setRowsPending(false);
    return {};
}

bool Dataset::fetchMore(int rows) {
    if (!rowsPending_) return false;
    PgResult result;
    try {
        result = fetchNext(rows);
    } catch (...) {
        // Stops later calls such as recordCount or next from trying the broken read again; the
        // rows already held remain usable.
        rowsPending_ = false;
        throw;
    }
    // Taken before the rows are added, and from the rows held rather than sourceRows_: the two
    // differ once rows were inserted or deleted here.
    const int first = fetchedCount();
    const int count = appendPage(std::move(result));
    if (count > 0) notifyRowsFetched(first, count);
    return count > 0;
}

// Reading the rest changes what the dataset holds, not what it is.
int Dataset::recordCount() const {
    if (rowsPending_) const_cast<Dataset*>(this)->fetchAll();
    return fetchedCount();
}

// Asks for at least a page, or for the whole gap when that is larger: with 100 rows held, row 100
// asks for 100 more and row 349 asks for 250. It repeats because a read may bring fewer than
// asked. Callers rule out negative rows, which would pass the final test.
bool Dataset::fetchUpTo(int row) {
    while (row >= fetchedCount() && fetchMore(std::max(kPageRows, row + 1 - fetchedCount()))) {}
    return row < fetchedCount();
}

// Keeps the Field objects of columns that are still there, so their display settings
// and the references windows hold survive a re-open.
void Dataset::bindFields(const std::vector<Column>& columns) {
    static std::atomic<quint64> lastGeneration{0};
    // The counter is shared by all datasets and atomic, so no two openings get the same number
    // even on different threads.
    fieldsGeneration_ = ++lastGeneration;
    std::vector<std::unique_ptr<Field>> previous = std::move(fields_);
    fields_.clear();
    fieldIndex_.clear();
    columnTypes_.clear();
    for (const Column& c : columns) {
        std::unique_ptr<Field> field;
        for (auto& old : previous) {
            // A reused field leaves a null behind in previous, hence the test of old; a second
            // column of the same name then gets a field of its own. Fields left in previous are
            // destroyed on return, so pointers to vanished columns must not be kept past a change
            // of generation.
            if (old && old->name_.compare(c.name, Qt::CaseInsensitive) == 0) { field = std::move(old); break; }
        }
        if (!field) field = std::make_unique<Field>(*this, c.name, c.type);
        // The type, size and position are refreshed on reused fields too, since the new result may
        // differ in all of them.
        field->type_ = c.type;
        field->index_ = static_cast<int>(fields_.size());
        field->size_ = c.size;
        field->scale_ = c.scale;
        // Inserting replaces an equal key, so of columns sharing a lower-case name the last one is
        // found by name; the others are reached by index.
        fieldIndex_.insert(c.name.toLower(), field->index_);
        columnTypes_.push_back(c.type);
        fields_.push_back(std::move(field));
    }
    // A name spelt as its column, or in capitals as the windows write them, is also found
    // without lowering it first (no lower-case key has a capital letter); where two columns
    // differ only in case, the one the lower-case key holds is the one found either way.
    for (const auto& f : fields_) {
        const QString lower = f->name_.toLower();
        if (fieldIndex_.value(lower) != f->index_) continue;
        if (lower != f->name_) fieldIndex_.insert(f->name_, f->index_);
        const QString upper = f->name_.toUpper();
        // A column "Nome" ends up under the keys "nome", "Nome" and "NOME"; a spelling such as
        // "nOME" takes the second lookup in findField.
        if (upper != lower) fieldIndex_.insert(upper, f->index_);
    }
}

Dataset::Column Dataset::columnOf(const Field& field) const {
    return {field.name_, field.type_, field.size_, field.scale_};
}

Field* Dataset::findField(const QString& name) const {
    auto it = fieldIndex_.constFind(name);
    if (it == fieldIndex_.cend()) it = fieldIndex_.constFind(name.toLower());
    return it == fieldIndex_.cend() ? nullptr : fields_[static_cast<size_t>(*it)].get();
}

Field& Dataset::fieldByName(const QString& name) const {
    if (Field* f = findField(name)) return *f;
    throw DatabaseError(QStringLiteral("%1: Campo '%2' não encontrado.").arg(displayName(), name));
}

// ---- values ---------------------------------------------------------------------------

QVariant Dataset::rowValue(const Row& row, int column) const {
    // An empty list means nothing was posted over the old values, so the lookup moves one layer
    // down.
    if (!row.values.isEmpty()) return row.values.value(column);
    return rowOldValue(row, column);
}

// An inserted row has no old values. Otherwise a copy left by a commit or a re-read takes
// precedence over the fetched text, which is by then out of date.
QVariant Dataset::rowOldValue(const Row& row, int column) const {
    if (row.status == UpdateStatus::Inserted) return {};
    if (row.old) return row.old->value(column);
    if (row.source < 0 || column < 0 || column >= static_cast<int>(columnTypes_.size())) return {};
    const auto [r, at] = sourceRow(row.source);
    if (!r || PQgetisnull(r, at, column)) return {};
    return valueFromText(columnTypes_[static_cast<size_t>(column)], PQgetvalue(r, at, column), PQgetlength(r, at, column));
}

void Dataset::Row::setVersions(const QByteArray& read, const QByteArray& written) {
    // Two empty versions drop the allocation, so a row without versions costs just a null pointer.
    if (read.isEmpty() && written.isEmpty()) versions.reset();
    else versions = std::make_unique<Versions>(Versions{read, written});
}

QVariant Dataset::currentValue(int column) const {
    // Comes before the row itself is read: while editing, the row still holds the values from
    // before the edit.
    if (isEditing()) return editBuffer_.value(column);
    if (isEmpty()) return {};
    const Row& row = rows_[static_cast<size_t>(current_)];
    // The common case, a row as read from a result of one page, without the calls between.
    if (row.values.isEmpty() && !row.old && row.status != UpdateStatus::Inserted && row.source >= 0 &&
        pages_.size() == 1 && column >= 0 && column < static_cast<int>(columnTypes_.size())) {
        PGresult* r = pages_.front().result.get();
        if (!r) return {};
        // A NULL has no text, so only an empty one needs asking which it is.
        const int length = PQgetlength(r, row.source, column);
        if (length == 0 && PQgetisnull(r, row.source, column)) return {};
        return valueFromText(columnTypes_[static_cast<size_t>(column)], PQgetvalue(r, row.source, column), length);
    }
    return rowValue(row, column);
}

QVariant Dataset::currentOldValue(int column) const {
    if (isEmpty() || state_ == State::Insert) return {};
    return rowOldValue(rows_[static_cast<size_t>(current_)], column);
}

QVariant Dataset::valueAt(int row, int column) const {
    // The edit buffer belongs to the current row alone; other rows are read as stored even during
    // an edit.
    if (row == current_ && isEditing()) return editBuffer_.value(column);
    if (row < 0 || row >= fetchedCount()) return {};
    return rowValue(rows_[static_cast<size_t>(row)], column);
}

// The column must be a valid index. Setting an equal value still counts as a change, so the row
// will be posted rather than cancelled.
void Dataset::setFieldValue(int column, const QVariant& value) {
    if (!isEditing())
        throw DatabaseError(QStringLiteral("%1: não está em modo de edição ou inserção.").arg(displayName()));
    editBuffer_[column] = value;
    editedFields_[static_cast<size_t>(column)] = true;
    modified_ = true;
    notifyData(current_, fields_[static_cast<size_t>(column)].get());
}

bool Dataset::fieldModified(int column) const {
    // Editing is tested first because the flags of the last edit stay behind after a post or
    // cancel.
    return isEditing() && editedFields_[static_cast<size_t>(column)];
}

QByteArray Dataset::rowVersion(const Row& row) const {
    // A version recorded after the fetch wins over the one in the result. A version in `written`
    // is not used here until commitUpdates turns it into `read`.
    if (row.versions && !row.versions->read.isEmpty()) return row.versions->read;
    if (row.source < 0 || versionColumn_ < 0) return {};
    const auto [r, at] = sourceRow(row.source);
    if (!r) return {};
    return QByteArray(PQgetvalue(r, at, versionColumn_), PQgetlength(r, at, versionColumn_));
}

// Makes the given values the new starting point of the row: posted values and the written version
// are dropped, and with status Unmodified the row leaves the log.
void Dataset::replaceCurrentRow(const QVariantList& values, const QByteArray& version) {
    Row& row = rows_[static_cast<size_t>(current_)];
    row.values.clear();
    row.old = std::make_unique<QVariantList>(values);
    row.status = UpdateStatus::Unmodified;
    row.setVersions(version, {});
    notifyData(current_, nullptr);
}

void Dataset::removeCurrentRowWithoutLog() {
    fetchUpTo(current_ + 1);  // the row that takes its place
    rows_.erase(rows_.begin() + current_);
    // The next row slides into the same position; after removing the last of 5 rows, position 4
    // becomes 3. With no rows left the result is 0, not -1.
    current_ = std::max(0, std::min(current_, fetchedCount() - 1));
    eof_ = bof_ = isEmpty();
    notifyLayout();
}

// ---- navigation -----------------------------------------------------------------------

void Dataset::moveTo(int row) {
    checkBrowseMode();
    // Staying on the same row raises no scroll events. A beforeScroll that throws leaves the
    // position as it was.
    if (row == current_) return;
    if (beforeScroll) beforeScroll(*this);
    current_ = row;
    if (!controlsDisabled())
        for (DatasetObserver* o : observers_) o->datasetScrolled(current_);
    if (afterScroll) afterScroll(*this);
}

void Dataset::first() {
    checkBrowseMode();
    if (!isEmpty()) moveTo(0);
    // Set after the move, so first() marks the beginning even when it was already on row 0.
    bof_ = true;
    eof_ = isEmpty();
}

void Dataset::last() {
    checkBrowseMode();
    // recordCount reads all the pages still pending, which can be slow on a large result.
    if (!isEmpty()) moveTo(recordCount() - 1);
    eof_ = true;
    bof_ = isEmpty();
}

void Dataset::next() {
    // Settled before the target is worked out, because cancelling an insert removes a row and
    // shifts the positions.
    checkBrowseMode();
    if (fetchUpTo(current_ + 1)) {
        moveTo(current_ + 1);
        bof_ = eof_ = false;
    } else {
        // The position stays on the last row and eof is raised by the attempt to pass it. With 3
        // rows, the third next() from the first row sets it, so a loop until eof visits each row
        // once.
        eof_ = true;
    }
}

void Dataset::prior() {
    checkBrowseMode();
    if (current_ > 0) {
        moveTo(current_ - 1);
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
}

void Dataset::moveBy(int distance) {
    checkBrowseMode();
    if (isEmpty()) return;
    if (distance > 0) fetchUpTo(current_ + distance);
    // The target is kept within the rows: from position 2, a distance of -5 gives 0 and sets bof.
    const int target = std::clamp(current_ + distance, 0, fetchedCount() - 1);
    moveTo(target);
    bof_ = distance < 0 && target == 0;
    // Unlike next(), landing on the last row is enough to set eof. Finding that out may read
    // another page.
    eof_ = distance > 0 && !fetchUpTo(target + 1);
}

void Dataset::setRecNo(int recNo) {
    // A number below 1 or past the last row is ignored and the position stays.
    if (recNo < 1 || !fetchUpTo(recNo - 1)) return;
    moveTo(recNo - 1);
    bof_ = eof_ = false;
}

bool Dataset::locate(const QString& fieldNames, const QVariantList& values, bool caseInsensitive, bool partialKey) {
    checkBrowseMode();
    std::vector<const Field*> keys;
    for (const QString& name : fieldNames.split(u';', Qt::SkipEmptyParts)) keys.push_back(&fieldByName(name.trimmed()));
    // Names and values pair up by position, so "A;B" needs exactly two values.
    if (keys.size() != static_cast<size_t>(values.size()))
        throw DatabaseError(QStringLiteral("locate: %1 campos e %2 valores.").arg(keys.size()).arg(values.size()));
    // Searches from the first row and reads pages as it goes, stopping at the first match. Without
    // a match everything has been read and the position is unchanged.
    for (int r = 0; fetchUpTo(r); ++r) {
        bool all = true;
        for (size_t k = 0; k < keys.size() && all; ++k)
            all = valueMatches(rowValue(rows_[static_cast<size_t>(r)], keys[k]->index()), values[static_cast<qsizetype>(k)],
                               keys[k]->dataType(), caseInsensitive, partialKey);
        if (all) {
            moveTo(r);
            bof_ = eof_ = false;
            return true;
        }
    }
    return false;
}

// The id stays with the row when inserts and deletes shift positions.
Dataset::Bookmark Dataset::bookmark() const {
    return isEmpty() ? 0 : rows_[static_cast<size_t>(current_)].id;
}

bool Dataset::bookmarkValid(Bookmark b) const {
    return b != 0 && std::any_of(rows_.begin(), rows_.end(), [b](const Row& r) { return r.id == b; });
}

// Searches the rows held now and reads no further pages. Ids go on counting across openings, so a
// bookmark from an earlier opening throws here instead of landing on another row.
void Dataset::gotoBookmark(Bookmark b) {
    const auto it = std::find_if(rows_.begin(), rows_.end(), [b](const Row& r) { return r.id == b; });
    if (b == 0 || it == rows_.end()) throw DatabaseError(QStringLiteral("Registro não encontrado."));
    moveTo(static_cast<int>(it - rows_.begin()));
    bof_ = eof_ = false;
}

// ---- editing --------------------------------------------------------------------------

void Dataset::setState(State state) {
    state_ = state;
    notifyState();
}

void Dataset::checkBrowseMode() {
    if (!isEditing()) return;
    requestPendingEdits();  // text still in a control may be what makes the row worth posting
    if (modified_) post();
    else cancel();
}

void Dataset::edit() {
    if (isEditing()) return;
    if (!active()) throw DatabaseError(QStringLiteral("%1: não está aberto.").arg(displayName()));
    // There is no row to edit in an empty dataset, so a new one is started.
    if (isEmpty()) {
        insert();
        return;
    }
    if (beforeEdit) beforeEdit(*this);
    const Row& row = rows_[static_cast<size_t>(current_)];
    editBuffer_.clear();
    editBuffer_.reserve(fieldCount());
    // The edit works on a copy, which lets cancel restore the row by just dropping the buffer. It
    // must be filled before setState, as observers read through it.
    for (int c = 0; c < fieldCount(); ++c) editBuffer_.append(rowValue(row, c));
    editedFields_.assign(static_cast<size_t>(fieldCount()), false);
    modified_ = false;
    setState(State::Edit);
    if (afterEdit) afterEdit(*this);
}

// The new row goes before the current one.
void Dataset::insert() { startInsert(isEmpty() ? 0 : current_); }
// Reads the whole result first, so that the new row really comes after the last one.
void Dataset::append() { startInsert(recordCount()); }

void Dataset::startInsert(int at) {
    if (!active()) throw DatabaseError(QStringLiteral("%1: não está aberto.").arg(displayName()));
    checkBrowseMode();
    if (beforeInsert) beforeInsert(*this);
    // Settling the previous edit may have removed a row: appending with an untouched new row as
    // the last of 5 gives at 5, but 4 rows remain and the position becomes 4.
    at = std::min(at, fetchedCount());
    Row row;
    row.id = newBookmark();
    row.status = UpdateStatus::Inserted;
    rows_.insert(rows_.begin() + at, std::move(row));
    current_ = at;
    bof_ = eof_ = false;
    // One invalid value for each field, so unset fields read as null.
    editBuffer_ = QVariantList(fieldCount());
    editedFields_.assign(static_cast<size_t>(fieldCount()), false);
    state_ = State::Insert;
    notifyLayoutAndState();
    try {
        if (onNewRecord) onNewRecord(*this);
    } catch (...) {
        // Takes the half-made row out again before the error goes on to the caller.
        cancel();
        throw;
    }
    modified_ = false;  // defaults alone do not make the new row worth posting
    if (afterInsert) afterInsert(*this);
}

void Dataset::requestPendingEdits() {
    // Goes through a copy of the list, so an observer may add or remove observers during the call
    // without upsetting the loop.
    for (DatasetObserver* o : std::vector<DatasetObserver*>(observers_)) o->datasetUpdateRecord();
}

void Dataset::post() {
    if (!isEditing()) return;
    // Comes before beforePost, so that the handler sees what was typed. A throw from either leaves
    // the row in editing with its buffer intact.
    requestPendingEdits();
    if (beforePost) beforePost(*this);
    Row& row = rows_[static_cast<size_t>(current_)];
    if (state_ == State::Insert) {
        row.values = std::move(editBuffer_);
        // The number is given at the post rather than at the insert, so the log follows the order
        // in which rows were completed.
        row.changeOrder = ++lastChange_;
    } else if (modified_) {
        row.values = std::move(editBuffer_);
        // A row already in the log keeps its status and number: an inserted row edited again is
        // still a single insert, and a row modified twice is a single update.
        if (row.status == UpdateStatus::Unmodified) {
            row.status = UpdateStatus::Modified;
            row.changeOrder = ++lastChange_;
        }
    }
    editBuffer_.clear();
    modified_ = false;
    setState(State::Browse);
    notifyData(current_, nullptr);
    if (afterPost) afterPost(*this);
}

void Dataset::cancel() {
    if (!isEditing()) return;
    if (beforeCancel) beforeCancel(*this);
    const bool inserting = state_ == State::Insert;
    editBuffer_.clear();
    modified_ = false;
    // Set before the row is removed, since the edit buffer is gone and observers must read the
    // rows themselves.
    state_ = State::Browse;
    if (inserting) removeCurrentRowWithoutLog();
    else notifyData(current_, nullptr);
    notifyState();
    if (afterCancel) afterCancel(*this);
}

void Dataset::remove() {
    // A row still being inserted was never posted, so deleting it is the same as cancelling it.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (!active() || isEmpty()) throw DatabaseError(QStringLiteral("Não há registro para excluir."));
    if (beforeDelete) beforeDelete(*this);
    fetchUpTo(current_ + 1);  // the row that takes its place, and that a cancel puts it back before
    editBuffer_.clear();
    modified_ = false;
    state_ = State::Browse;
    Row row = std::move(rows_[static_cast<size_t>(current_)]);
    rows_.erase(rows_.begin() + current_);
    // A row inserted here leaves no trace, as there is no stored row to delete. Any other moves to
    // the log with a new number, even if it had one as a modified row.
    if (row.status != UpdateStatus::Inserted) {
        row.status = UpdateStatus::Deleted;
        row.changeOrder = ++lastChange_;
        // Kept as an id because positions shift; 0 means the row was the last one.
        row.deletedBefore = current_ < fetchedCount() ? rows_[static_cast<size_t>(current_)].id : 0;
        deleted_.push_back(std::move(row));
    }
    current_ = std::max(0, std::min(current_, fetchedCount() - 1));
    eof_ = bof_ = isEmpty();
    notifyLayoutAndState();
    if (afterDelete) afterDelete(*this);
}

Dataset::UpdateStatus Dataset::updateStatus() const {
    return isEmpty() ? UpdateStatus::Unmodified : rows_[static_cast<size_t>(current_)].status;
}

// A row being inserted joins the log only when it is posted.
bool Dataset::updatesPending() const {
    const Row* inserindo = state_ == State::Insert ? &rows_[static_cast<size_t>(current_)] : nullptr;
    return !deleted_.empty() || std::any_of(rows_.begin(), rows_.end(), [inserindo](const Row& r) {
               return &r != inserindo && r.status != UpdateStatus::Unmodified;
           });
}

// The pointers lead into rows_ and deleted_, so they hold until either list gains or loses a row.
std::vector<Dataset::Row*> Dataset::pendingChanges() {
    std::vector<Row*> changes;
    for (Row& r : deleted_) changes.push_back(&r);
    for (Row& r : rows_)
        if (r.status != UpdateStatus::Unmodified) changes.push_back(&r);
    std::sort(changes.begin(), changes.end(), [](const Row* a, const Row* b) { return a->changeOrder < b->changeOrder; });
    return changes;
}

void Dataset::commitUpdates() {
    for (Row& r : rows_) {
        if (r.status == UpdateStatus::Unmodified) continue;
        // The posted values become the old ones and the posted list is left empty, so reads find
        // the same values one layer down. Nothing visible changes, and observers are not told.
        if (!r.values.isEmpty()) r.old = std::make_unique<QVariantList>(std::exchange(r.values, {}));
        // Makes the version left by the last write the one rowVersion returns from now on; a row
        // without one keeps what it had.
        if (r.versions && !r.versions->written.isEmpty()) r.setVersions(r.versions->written, {});
        r.status = UpdateStatus::Unmodified;
    }
    deleted_.clear();
}

void Dataset::cancelUpdates() {
    cancel();
    // Deleted rows go back before the row that followed them, latest deletion first: at
    // that moment the rest is exactly as it was when the row was deleted.
    std::sort(deleted_.begin(), deleted_.end(), [](const Row& a, const Row& b) { return a.changeOrder > b.changeOrder; });
    for (Row& r : deleted_) {
        // Of rows A, B, C, deleting B and then C stores C for B and 0 for C. Undoing puts C at the
        // end first, then B before it. No row has id 0, so that search gives the end of the list.
        // It is repeated for each row because inserting invalidates the iterators.
        const auto before = std::find_if(rows_.begin(), rows_.end(), [&r](const Row& x) { return x.id == r.deletedBefore; });
        r.values.clear();
        r.status = UpdateStatus::Unmodified;
        rows_.insert(before, std::move(r));
    }
    deleted_.clear();
    // Inserted rows go after the deleted ones are back, since a deleted row may have one of them
    // as its place marker.
    std::erase_if(rows_, [](const Row& r) { return r.status == UpdateStatus::Inserted; });
    for (Row& r : rows_) {
        // Dropping the posted values uncovers the old ones or the fetched text.
        r.values.clear();
        r.status = UpdateStatus::Unmodified;
    }
    // The position is kept by number, limited to the rows left, so another row may now be current.
    current_ = std::max(0, std::min(current_, fetchedCount() - 1));
    eof_ = bof_ = isEmpty();
    notifyLayout();
}

// ---- observers ------------------------------------------------------------------------

void Dataset::addObserver(DatasetObserver* observer) { observers_.push_back(observer); }

// Observers are held as plain pointers and not owned, so one must be removed before it is
// destroyed.
void Dataset::removeObserver(DatasetObserver* observer) { std::erase(observers_, observer); }

void Dataset::enableControls() {
    // Calls nest: after two disables, the first enable stays silent and the second sends the
    // reset. An enable without a disable does nothing.
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) {
        notifyLayoutAndState();
    }
}

void Dataset::notifyState() {
    if (controlsDisabled()) return;
    for (DatasetObserver* o : std::vector<DatasetObserver*>(observers_)) o->datasetStateChanged();
}

void Dataset::notifyData(int row, const Field* field) {
    if (controlsDisabled()) return;
    for (DatasetObserver* o : std::vector<DatasetObserver*>(observers_)) o->datasetDataChanged(row, field);
}

// Sends one combined call, so an observer can refresh once instead of separately for layout and
// state.
void Dataset::notifyLayoutAndState() {
    if (controlsDisabled()) return;
    for (DatasetObserver* o : std::vector<DatasetObserver*>(observers_)) o->datasetReset();
}

// Here first is a position among the rows held, not a row number of the fetched result.
void Dataset::notifyRowsFetched(int first, int count) {
    if (controlsDisabled()) return;
    for (DatasetObserver* o : std::vector<DatasetObserver*>(observers_)) o->datasetRowsFetched(first, count);
}

void Dataset::notifyLayout() {
    if (controlsDisabled()) return;
    for (DatasetObserver* o : std::vector<DatasetObserver*>(observers_)) o->datasetLayoutChanged();
}

}  // namespace db
