/*
 * Presents a dataset to a Qt table view: rows are the dataset's fetched records, columns are
 * GridColumn objects bound to fields by name. A read goes from data() through cellText() to the
 * column, which turns the raw value into text through its lookup list or a number or date format.
 * A write goes through setData(), which first moves the dataset to the row and then hands the
 * value to the field. The data source's signals drive everything the view is told, and rowCount_
 * and shownDataset_ hold what it was last told. They change inside the matching begin/end calls,
 * so a row counts as valid by rowCount_ and not by the dataset's own count. Columns come from the
 * visible fields until the first addColumn() call replaces them.
 */
#include "platform/widgets/DatasetModel.h"

#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/FieldEditing.h"
#include "platform/widgets/Guard.h"

#include <stdexcept>

namespace {

bool isNumberType(db::FieldType type) {
    return type == db::FieldType::Integer || type == db::FieldType::Float || type == db::FieldType::Decimal;
}

bool isDateType(db::FieldType type) {
    return type == db::FieldType::DateTime || type == db::FieldType::Date || type == db::FieldType::Time;
}

// Goes by the type of the value at hand, not of a field, because check values and lookup keys are
// supplied by callers and may be a plain int where the field holds a Decimal.
bool isNumberValue(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return true;
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// A value as it is compared with check values and lookup keys: numbers without their scale
// (a key 7 matches 7.00), everything else (a float that is no number too) by its plain text.
QString keyText(const QVariant& v) {
    if (!isNumberValue(v)) return db::displayText(v);
    QString text;
    try {
        text = db::decimalOf(v).toString();
    } catch (const std::exception&) {
        return db::displayText(v);
    }
    // Zeros are cut only after a decimal point: 7.00 becomes 7 and 0.50 becomes 0.5, while 100 has
    // no point and stays 100. Without this test 100 would shrink to 1 and match the wrong key.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
    }
    return text;
}

// The current-row marker of the row header: browsing, editing, inserting.
QString stateMarker(db::Dataset::State state) {
    switch (state) {
    case db::Dataset::State::Edit: return QStringLiteral("✎");
    case db::Dataset::State::Insert: return QStringLiteral("✱");
    default: return QStringLiteral("▶");
    }
}

}  // namespace

// ---- GridColumn --------------------------------------------------------------------------

GridColumn::GridColumn(DatasetModel& model, int index, QString fieldName)
    : model_(&model), index_(index), fieldName_(std::move(fieldName)) {}

// The remembered index is a shortcut and is trusted only while the field at that position still
// bears the column's name; after the dataset's fields were rebuilt or reordered the search by name
// takes over. Returns null without a dataset.
db::Field* GridColumn::field() const {
    const db::Dataset* ds = model_->dataset();
    if (!ds) return nullptr;
    if (fieldIndex_ >= 0 && fieldIndex_ < ds->fieldCount()) {
        db::Field& f = ds->field(fieldIndex_);
        if (f.fieldName().compare(fieldName_, Qt::CaseInsensitive) == 0) return &f;
    }
    return ds->findField(fieldName_);
}

// A title set with setTitle() wins even when it is empty. addColumn() leaves the title unset for
// an empty argument, so such a column follows the field's label, or shows the field name while no
// field is found.
QString GridColumn::title() const {
    if (title_) return *title_;
    const db::Field* f = field();
    return f ? f->displayLabel() : fieldName_;
}

GridColumn& GridColumn::setTitle(const QString& title) {
    title_ = title;
    changed();
    return *this;
}

GridColumn& GridColumn::setWidth(int pixels) {
    width_ = pixels;
    // Width, band and visibility change nothing in the cells' contents, so these setters skip
    // changed() and its repaint of the whole column.
    emit model_->columnSettingsChanged(index_);
    return *this;
}

Qt::Alignment GridColumn::alignment() const {
    if (alignment_) return *alignment_;
    if (check_) return Qt::AlignHCenter;
    const db::Field* f = field();
    // A lookup column over a numeric key shows the list's text, so it is aligned left like other
    // text.
    return f && isNumberType(f->dataType()) && !isLookup() ? Qt::AlignRight : Qt::AlignLeft;
}

GridColumn& GridColumn::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    changed();
    return *this;
}

QString GridColumn::displayFormat() const {
    if (!displayFormat_.isEmpty()) return displayFormat_;
    const db::Field* f = field();
    return f ? f->displayFormat() : QString();
}

GridColumn& GridColumn::setDisplayFormat(const QString& format) {
    displayFormat_ = format;
    changed();
    return *this;
}

// The named field supplies a number format for each row. Its index is resolved here for a dataset
// already present and again in bindColumnFields() when the layout changes; while it is -1 the
// column's own format applies.
GridColumn& GridColumn::setRowDisplayFormatField(const QString& fieldName) {
    rowFormatFieldName_ = fieldName;
    rowFormatFieldIndex_ = -1;
    if (const db::Dataset* ds = model_->dataset())
        if (const db::Field* f = ds->findField(fieldName)) rowFormatFieldIndex_ = f->index();
    changed();
    return *this;
}

GridColumn& GridColumn::setReadOnly(bool on) {
    readOnly_ = on;
    changed();
    return *this;
}

GridColumn& GridColumn::setFocusable(bool on) {
    focusable_ = on;
    return *this;
}

GridColumn& GridColumn::setBand(int band) {
    band_ = band;
    emit model_->columnSettingsChanged(index_);
    return *this;
}

GridColumn& GridColumn::setOnAccepted(std::function<void()> hook) {
    onAccepted_ = std::move(hook);
    return *this;
}

GridColumn& GridColumn::setVisible(bool on) {
    visible_ = on;
    emit model_->columnSettingsChanged(index_);
    return *this;
}

GridColumn& GridColumn::setCheck(const QVariant& checked, const QVariant& unchecked) {
    check_ = true;
    checked_ = checked;
    unchecked_ = unchecked;
    changed();
    return *this;
}

GridColumn& GridColumn::setLookup(db::DataSource* list, const QString& keyField, const QString& listField) {
    // The old list's connections go first, or a change in a list no longer used would still drop
    // this column's texts. A null list leaves the column with no connections.
    QObject::disconnect(lookupLayoutConnection_);
    QObject::disconnect(lookupDataConnection_);
    lookupSource_ = list;
    lookupKeyField_ = keyField;
    lookupListField_ = listField;
    lookupTexts_.reset();
    if (list) {
        lookupLayoutConnection_ = QObject::connect(list, &db::DataSource::layoutChanged, model_,
                                                   [this] { model_->lookupListChanged(*this); });
        lookupDataConnection_ = QObject::connect(list, &db::DataSource::dataChanged, model_,
                                                 [this] { model_->lookupListChanged(*this); });
    }
    changed();
    return *this;
}

GridColumn& GridColumn::setButton(bool on) {
    button_ = on;
    changed();
    return *this;
}

void GridColumn::changed() { model_->columnChanged(*this); }

QString GridColumn::formatNumber(const QVariant& value, const db::Field& field, const QString& rowFormat) const {
    // The row's format outranks the column's, which outranks the field's. Parsed row formats are
    // kept by their pattern, so rows that share a pattern share one parsed format, and rows that
    // alternate between two patterns do not parse them again at each paint.
    if (!rowFormat.isEmpty()) {
        auto it = rowFormats_.find(rowFormat);
        if (it == rowFormats_.end()) it = rowFormats_.insert(rowFormat, DisplayFormat(rowFormat));
        try {
            return it->format(db::decimalOf(value));
        } catch (const std::exception&) {
            return db::displayText(value);
        }
    }
    const QString& pattern = displayFormat_.isEmpty() ? field.displayFormat() : displayFormat_;
    if (pattern.isEmpty()) return db::displayText(value);
    // The pattern may come from the field and change without a call on this column, so the parsed
    // format is checked against it at each use and rebuilt when they differ.
    if (!numberFormat_ || numberFormat_->pattern() != pattern) numberFormat_.emplace(pattern);
    try {
        return numberFormat_->format(db::decimalOf(value));
    } catch (const std::exception&) {  // a float that is no number (NaN, infinity) shows as it is
        return db::displayText(value);
    }
}

QString GridColumn::formatDate(const QVariant& value, const db::Field& field) const {
    const QString& pattern = displayFormat_.isEmpty() ? field.displayFormat() : displayFormat_;
    if (pattern.isEmpty()) return db::displayText(value);
    if (!dateFormat_ || dateFormat_->pattern() != pattern) dateFormat_.emplace(pattern);
    // A time alone has no date part, so it is put on the format's zero date to pass through the
    // same date-and-time formatter.
    if (value.typeId() == QMetaType::QTime) return dateFormat_->format(QDateTime(DateFormat::zeroDate(), value.toTime()));
    return dateFormat_->format(value.toDateTime());
}

// The list's texts are read once and kept until the list changes: a cell is painted far
// more often than the list changes.
QString GridColumn::lookupText(const QVariant& key) const {
    if (db::isNullValue(key)) return {};
    if (!lookupTexts_) {
        // The map is created before the list is read, so a missing list or field is remembered as
        // an empty map and not searched again for every cell. Setting the lookup again or a change
        // in the list clears it.
        lookupTexts_.emplace();
        const db::Dataset* list = lookupDataset();
        const db::Field* keyField = list ? list->findField(lookupKeyField_) : nullptr;
        const db::Field* listField = list ? list->findField(lookupListField_) : nullptr;
        // When two list rows have the same key, the later row's text replaces the earlier one.
        if (keyField && listField)
            for (int r = 0; r < list->recordCount(); ++r)
                lookupTexts_->insert(keyText(list->valueAt(r, keyField->index())),
                                     db::displayText(list->valueAt(r, listField->index())));
    }
    // A key that the list does not hold gives an empty text. Both sides pass through keyText(), so
    // a key 7 finds a list entry stored as 7.00.
    return lookupTexts_->value(keyText(key));
}

// ---- DatasetModel ------------------------------------------------------------------------

DatasetModel::DatasetModel(QObject* parent) : QAbstractTableModel(parent) {}

DatasetModel::~DatasetModel() = default;

// Ends with a full synchronisation, since a source that is already open need not send a signal
// after it is connected. Setting the same source again does nothing.
void DatasetModel::setDataSource(db::DataSource* source) {
    if (source_ == source) return;
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &db::DataSource::layoutChanged, this, &DatasetModel::datasetLayoutChanged);
        connect(source_, &db::DataSource::dataChanged, this, &DatasetModel::datasetDataChanged);
        connect(source_, &db::DataSource::rowsFetched, this, &DatasetModel::datasetRowsFetched);
        connect(source_, &QObject::destroyed, this, &DatasetModel::datasetLayoutChanged);
    }
    datasetLayoutChanged();
}

GridColumn& DatasetModel::addColumn(const QString& fieldName, const QString& title, int width) {
    // The first declared column removes those made from the fields, in a reset of its own, so that
    // the insertion below starts from zero columns. From then on layout changes no longer rebuild
    // the column list.
    if (automaticColumns_) {
        beginResetModel();
        columns_.clear();
        automaticColumns_ = false;
        endResetModel();
    }
    const int at = columnCount();
    beginInsertColumns({}, at, at);
    // Columns are held by pointer, so a reference returned from an earlier call stays valid when
    // the vector grows.
    columns_.push_back(std::unique_ptr<GridColumn>(new GridColumn(*this, at, fieldName)));
    GridColumn& c = *columns_.back();
    if (!title.isEmpty()) c.title_ = title;
    c.width_ = width;
    // Bound at once when a dataset is present; otherwise the index waits for the next layout
    // change. Title, width and field are set before endInsertColumns(), as views may query the new
    // column from there.
    if (const db::Dataset* ds = dataset())
        if (const db::Field* f = ds->findField(fieldName)) c.fieldIndex_ = f->index();
    endInsertColumns();
    emit columnSettingsChanged(at);
    return c;
}

GridColumn* DatasetModel::columnByField(const QString& fieldName) const {
    for (const auto& c : columns_)
        if (c->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

bool DatasetModel::isEditable(const QModelIndex& index) const {
    if (readOnly_ || !index.isValid()) return false;
    const GridColumn& c = column(index.column());
    const db::Field* f = c.field();
    if (c.readOnly() || !f || f->readOnly()) return false;
    if (!rowReadOnly_) return true;
    // Starts as read-only, so a hook that throws leaves the row locked instead of open to edits.
    bool rowReadOnly = true;
    guard([&] { rowReadOnly = rowReadOnly_(index.row()); })();
    return !rowReadOnly;
}

// Gives an empty value for a column whose field was not found and for a row outside those
// announced to the views, so callers can treat both like a null.
QVariant DatasetModel::valueAt(int row, const GridColumn& column) const {
    const db::Dataset* ds = dataset();
    if (!ds || column.fieldIndex_ < 0 || row < 0 || row >= rowCount_) return {};
    return ds->valueAt(row, column.fieldIndex_);
}

QString DatasetModel::cellText(int row, const GridColumn& column) const {
    if (column.isCheck()) return {};
    const QVariant v = valueAt(row, column);
    // Lookup comes before the tests on the field's type: the value is a key, and a numeric key
    // must not be formatted as a number. lookupText() handles a null key itself.
    if (column.isLookup()) return column.lookupText(v);
    if (db::isNullValue(v)) return {};
    const db::Field& f = dataset()->field(column.fieldIndex_);  // valueAt found it
    const db::FieldType type = f.dataType();
    if (isNumberType(type)) {
        QString formatoDaLinha;
        if (column.rowFormatFieldIndex_ >= 0) {
            const QVariant m = dataset()->valueAt(row, column.rowFormatFieldIndex_);
            // A null format in the row leaves this text empty, and formatNumber() then falls back
            // to the column's or field's format.
            if (!db::isNullValue(m)) formatoDaLinha = m.toString();
        }
        return column.formatNumber(v, f, formatoDaLinha);
    }
    if (isDateType(type)) return column.formatDate(v, f);
    if (type == db::FieldType::Blob) return {};
    return db::displayText(v);
}

bool DatasetModel::isChecked(int row, const GridColumn& column) const {
    const QVariant v = valueAt(row, column);
    // Null is ruled out before the comparison, so an empty cell is unchecked whatever the checked
    // value is. A checked value of 1 matches a stored 1.00.
    return !db::isNullValue(v) && sameValue(v, column.checkedValue());
}

bool DatasetModel::sameValue(const QVariant& a, const QVariant& b) { return keyText(a) == keyText(b); }

bool DatasetModel::moveTo(int row) {
    db::Dataset* ds = dataset();
    if (!ds || row < 0 || row >= rowCount_) return false;
    // Rows count from 0 and record numbers from 1, so row 4 is record 5. The move can fail, so the
    // answer comes from where the dataset stands afterwards, not from the call having been made.
    if (ds->currentRow() != row) guard([&] { ds->setRecNo(row + 1); })();
    return ds->currentRow() == row;
}

bool DatasetModel::beginEdit(int row) {
    if (!moveTo(row)) return false;
    bool editing = false;
    guard([&] {
        dataset()->edit();
        // Reached only when edit() did not throw, so a refused edit returns false.
        editing = true;
    })();
    return editing;
}

bool DatasetModel::canFetchMore(const QModelIndex& parent) const {
    const db::Dataset* ds = dataset();
    // While the dataset differs from the one last shown, fetching waits: the row count still
    // describes the old one, and new rows could not be appended to it.
    return !parent.isValid() && ds && ds == shownDataset_ && ds->canFetchMore();
}

// A read that fails is reported; the rows already shown stay.
void DatasetModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    guard([this] { dataset()->fetchMore(); })();
}

int DatasetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const GridColumn& c = column(index.column());
    QVariant result;
    // An exception while reading a value leaves the result empty instead of escaping into the
    // view's painting code.
    guard([&] {
        switch (role) {
        case Qt::DisplayRole:
            result = cellText(index.row(), c);
            break;
        case Qt::EditRole: {
            const QVariant v = valueAt(index.row(), c);
            // An editor gets the raw key for a lookup and otherwise the plain text without the
            // display format, so that formatting characters do not end up in the text being
            // edited.
            result = c.isLookup() ? v : QVariant(db::displayText(v));
            break;
        }
        case Qt::TextAlignmentRole:
            result = static_cast<int>(c.alignment() | Qt::AlignVCenter);
            break;
        case Qt::CheckStateRole:
            // Other columns return an invalid value here, which makes the view draw no check box.
            if (c.isCheck()) result = static_cast<int>(isChecked(index.row(), c) ? Qt::Checked : Qt::Unchecked);
            break;
        default:
            break;
        }
    })();
    return result;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) return indicator(section);
        if (role == Qt::TextAlignmentRole) return static_cast<int>(Qt::AlignCenter);
        return {};
    }
    if (section < 0 || section >= columnCount()) return {};
    if (role == Qt::DisplayRole) return column(section).title();
    if (role == Qt::TextAlignmentRole) return static_cast<int>(column(section).alignment() | Qt::AlignVCenter);
    return {};
}

QString DatasetModel::indicator(int row) const {
    const db::Dataset* ds = dataset();
    // Only the dataset's current row carries a marker, so a move changes the header text of two
    // rows: the one left and the one entered.
    return ds && row == ds->currentRow() ? stateMarker(ds->state()) : QString();
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // An editable check column is offered as checkable and not as editable, so the view toggles it
    // and opens no text editor.
    if (isEditable(index)) f |= column(index.column()).isCheck() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return f;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!isEditable(index)) return false;
    const GridColumn& c = column(index.column());
    QVariant v = value;
    // Turns the box's state into the value the field stores. A check state sent to a column
    // without check boxes falls to the branch below and is refused.
    if (role == Qt::CheckStateRole && c.isCheck())
        v = value.toInt() == Qt::Checked ? c.checkedValue() : c.uncheckedValue();
    else if (role != Qt::EditRole)
        return false;
    // The field is written in the dataset's current record, so the move must succeed first;
    // otherwise the value would land in another row.
    if (!moveTo(index.row())) return false;
    db::Field* f = c.field();
    if (!f || !writeField(*f, v, c.title())) return false;
    // The accepted hook runs after the value is in the field. False can therefore also mean that
    // the value was written but the hook failed.
    return !c.onAccepted() || runAccepted(c.onAccepted());
}

// ---- following the data source -----------------------------------------------------------

// Rows that came or went reset the model; the same number of rows (a re-open, controls
// enabled again after a walk) only repaints, so the view keeps its selection.
void DatasetModel::datasetLayoutChanged() {
    db::Dataset* ds = dataset();
    // Counts the fetched rows, not all records; later ones arrive through datasetRowsFetched(). A
    // closed or absent dataset counts as 0 rows.
    const int rows = ds && ds->active() ? ds->fetchedCount() : 0;
    QStringList automaticFields;
    if (automaticColumns_ && ds)
        for (int i = 0; i < ds->fieldCount(); ++i)
            if (ds->field(i).visible()) automaticFields << ds->field(i).fieldName();
    QStringList shownFields;
    for (const auto& c : columns_) shownFields << c->fieldName();
    // The lists are compared in order, so moving a field rebuilds automatic columns just as adding
    // or hiding one does. Declared columns are kept whatever the fields are.
    const bool columnsChange = automaticColumns_ && automaticFields != shownFields;

    if (ds == shownDataset_ && rows == rowCount_ && !columnsChange) {
        // Even with the same shape the fields may have been recreated at other positions, so the
        // indexes are renewed before the repaint reads through them.
        bindColumnFields();
        if (rows > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    shownDataset_ = ds;
    rowCount_ = rows;
    if (columnsChange) {
        columns_.clear();
        for (const QString& name : automaticFields)
            columns_.push_back(std::unique_ptr<GridColumn>(new GridColumn(*this, columnCount(), name)));
    }
    // Must come before endResetModel(), after which views read cells through the new indexes.
    bindColumnFields();
    endResetModel();
}

void DatasetModel::datasetRowsFetched(int first, int count) {
    // Rows can be appended only where the shown ones end. With 100 rows shown, first = 100 and
    // count = 50 insert rows 100 to 149; any other start, or another dataset, goes through the
    // full comparison instead.
    if (dataset() != shownDataset_ || first != rowCount_) {
        datasetLayoutChanged();
        return;
    }
    beginInsertRows({}, first, first + count - 1);
    rowCount_ += count;
    endInsertRows();
}

void DatasetModel::bindColumnFields() {
    const db::Dataset* ds = dataset();
    for (const auto& c : columns_) {
        const db::Field* f = ds ? ds->findField(c->fieldName()) : nullptr;
        // An unknown field gives -1, which valueAt() turns into empty cells; the column itself
        // stays and is bound again when a later layout has the field.
        c->fieldIndex_ = f ? f->index() : -1;
        const db::Field* formato = ds && !c->rowFormatFieldName_.isEmpty() ? ds->findField(c->rowFormatFieldName_) : nullptr;
        c->rowFormatFieldIndex_ = formato ? formato->index() : -1;
    }
}

void DatasetModel::datasetDataChanged(int row, const db::Field* field) {
    if (row < 0 || row >= rowCount_ || columnCount() == 0) return;
    // A null field means the whole row changed. Otherwise just the cells bound to that field are
    // repainted, and there may be several, as two columns can show the same field.
    if (!field) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    for (const auto& c : columns_)
        if (c->fieldIndex_ == field->index()) emit dataChanged(index(row, c->index()), index(row, c->index()));
}

void DatasetModel::columnChanged(const GridColumn& column) {
    const int c = column.index();
    emit headerDataChanged(Qt::Horizontal, c, c);
    if (rowCount_ > 0) emit dataChanged(index(0, c), index(rowCount_ - 1, c));
    emit columnSettingsChanged(c);  // a column's kind changes its default width
}

void DatasetModel::lookupListChanged(GridColumn& column) {
    // Only drops the texts; the next cell that needs one reads the list again, so several changes
    // in a row without a paint between them cost a single read.
    column.lookupTexts_.reset();
    if (rowCount_ > 0) emit dataChanged(index(0, column.index()), index(rowCount_ - 1, column.index()));
}
