#pragma once
#include "platform/core/DateFormat.h"
#include "platform/core/DisplayFormat.h"
#include "platform/db/DataSource.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DatasetModel;

// One column of a grid, bound to a field by name. Setters return the column, so a window
// declares a column in one statement:
//   grid->addColumn("PESO", tr("Peso Bruto"), 90).setDisplayFormat("#,##0.00").setReadOnly(true);
class GridColumn {
public:
    // A column lives in its model: windows hold it by reference.
    GridColumn(const GridColumn&) = delete;
    GridColumn& operator=(const GridColumn&) = delete;

    int index() const { return index_; }
    const QString& fieldName() const { return fieldName_; }
    // The bound field; null while the dataset is closed or has no such field.
    db::Field* field() const;

    // The title set with setTitle (an empty one included), else the field's display label.
    QString title() const;
    GridColumn& setTitle(const QString& title);
    // Pixels; 0 lets the grid size the column from its field.
    int width() const { return width_; }
    GridColumn& setWidth(int pixels);
    // Set here, or numbers right, check boxes centred and everything else left.
    Qt::Alignment alignment() const;
    GridColumn& setAlignment(Qt::Alignment alignment);
    // A number format (DisplayFormat) or a date format (DateFormat) by the field's type;
    // the one set here, or the field's own.
    QString displayFormat() const;
    GridColumn& setDisplayFormat(const QString& format);
    // Numbers of each row shown in the number format held in that row's field `fieldName`
    // (a currency's mask); a row whose field is empty uses the column's format.
    GridColumn& setRowDisplayFormatField(const QString& fieldName);
    const QString& rowDisplayFormatField() const { return rowFormatFieldName_; }
    bool readOnly() const { return readOnly_; }
    GridColumn& setReadOnly(bool on);
    // A column that is not focusable is passed over by clicks, arrows, Tab and Enter.
    bool focusable() const { return focusable_; }
    GridColumn& setFocusable(bool on);
    // The band (DBGrid::addBand) whose caption stands over the column; -1 for none.
    int band() const { return band_; }
    GridColumn& setBand(int band);
    // Runs once the column's field has taken a typed value; an exception refuses the value
    // as the field's own refusal does.
    GridColumn& setOnAccepted(std::function<void()> hook);
    const std::function<void()>& onAccepted() const { return onAccepted_; }
    bool visible() const { return visible_; }
    GridColumn& setVisible(bool on);

    // A check box that stores `checked` or `unchecked` in the field; any other value shows
    // unchecked.
    GridColumn& setCheck(const QVariant& checked = 1, const QVariant& unchecked = 0);
    bool isCheck() const { return check_; }
    const QVariant& checkedValue() const { return checked_; }
    const QVariant& uncheckedValue() const { return unchecked_; }

    // The field holds a key of `list`; the cell shows that row's `listField` and is edited
    // with a drop-down list of them.
    GridColumn& setLookup(db::DataSource* list, const QString& keyField, const QString& listField);
    bool isLookup() const { return !lookupKeyField_.isEmpty(); }
    db::Dataset* lookupDataset() const { return lookupSource_ ? lookupSource_->dataset() : nullptr; }
    const QString& lookupKeyField() const { return lookupKeyField_; }
    const QString& lookupListField() const { return lookupListField_; }

    // A button at the right of the cell, shown where the cell can be edited; the grid
    // signals its clicks.
    GridColumn& setButton(bool on = true);
    bool hasButton() const { return button_; }

private:
    friend class DatasetModel;
    GridColumn(DatasetModel& model, int index, QString fieldName);
    void changed();  // what the cells or the title show
    // `field` is the bound field, whose format is used when the column has none.
    QString formatNumber(const QVariant& value, const db::Field& field, const QString& rowFormat = {}) const;
    QString formatDate(const QVariant& value, const db::Field& field) const;
    QString lookupText(const QVariant& key) const;

    DatasetModel* model_;
    int index_;
    QString fieldName_;
    std::optional<QString> title_;
    int width_ = 0;
    std::optional<Qt::Alignment> alignment_;
    QString displayFormat_;
    QString rowFormatFieldName_;
    bool readOnly_ = false;
    bool focusable_ = true;
    int band_ = -1;
    std::function<void()> onAccepted_;
    bool visible_ = true;
    bool check_ = false;
    QVariant checked_, unchecked_;
    bool button_ = false;
    QPointer<db::DataSource> lookupSource_;
    QString lookupKeyField_, lookupListField_;
    QMetaObject::Connection lookupLayoutConnection_, lookupDataConnection_;

    // Small per-column state: where the field is, parsed formats, the lookup list's texts.
    int fieldIndex_ = -1;
    int rowFormatFieldIndex_ = -1;
    mutable std::optional<DisplayFormat> numberFormat_;
    mutable QHash<QString, DisplayFormat> rowFormats_;
    mutable std::optional<DateFormat> dateFormat_;
    mutable std::optional<QHash<QString, QString>> lookupTexts_;
};

// A table model over a data source's dataset. It keeps no copy of the rows: every cell is
// read through Dataset::valueAt, and an edited cell is written with writeField after the
// dataset moved to its row. Its rows are the ones the dataset holds: a dataset read in
// pages shows its first page, and the view reads more as the user scrolls (fetchMore).
// Columns are the ones declared with addColumn, or, while none
// is declared, one per visible field of the dataset.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(QObject* parent = nullptr);
    ~DatasetModel() override;

    void setDataSource(db::DataSource* source);
    db::DataSource* dataSource() const { return source_; }
    // Null without a data source or dataset.
    db::Dataset* dataset() const { return source_ ? source_->dataset() : nullptr; }

    // An empty title leaves the field's display label as the column's title.
    GridColumn& addColumn(const QString& fieldName, const QString& title = {}, int width = 0);
    GridColumn& column(int index) const { return *columns_.at(static_cast<size_t>(index)); }
    // The first column bound to the field, or null.
    GridColumn* columnByField(const QString& fieldName) const;

    // A read-only model edits nothing; otherwise a cell can be edited when its column and
    // field are not read-only and the row hook (when set) does not refuse the row.
    void setReadOnly(bool on) { readOnly_ = on; }
    bool isReadOnly() const { return readOnly_; }
    void setRowReadOnly(std::function<bool(int row)> hook) { rowReadOnly_ = std::move(hook); }
    bool isEditable(const QModelIndex& index) const;

    // The text a cell shows, as the column formats it.
    QString cellText(int row, const GridColumn& column) const;
    // Check columns: whether the row's value is the checked one.
    bool isChecked(int row, const GridColumn& column) const;
    // How check values and lookup keys compare: numbers by value (7 matches 7,00),
    // anything else by its text.
    static bool sameValue(const QVariant& a, const QVariant& b);
    // Moves the dataset to `row` and puts it into edit; false when refused (and reported).
    bool beginEdit(int row);
    // Moves the dataset to `row`; false when it stayed elsewhere (the refusal was reported).
    bool moveTo(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // EditRole takes the text typed (or a lookup's key); CheckStateRole a Qt::CheckState.
    // False when the cell cannot be edited, or when the dataset or the field refused the
    // value (that refusal has been reported).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // A column was added or changed: the view applies its width and visibility.
    void columnSettingsChanged(int column);

private:
    friend class GridColumn;
    void datasetLayoutChanged();
    void datasetDataChanged(int row, const db::Field* field);
    void datasetRowsFetched(int first, int count);
    void bindColumnFields();
    void columnChanged(const GridColumn& column);
    void lookupListChanged(GridColumn& column);
    QVariant valueAt(int row, const GridColumn& column) const;
    QString indicator(int row) const;

    QPointer<db::DataSource> source_;
    std::vector<std::unique_ptr<GridColumn>> columns_;
    bool automaticColumns_ = true;
    bool readOnly_ = false;
    std::function<bool(int row)> rowReadOnly_;
    // What the views were last told: the dataset and its number of rows.
    db::Dataset* shownDataset_ = nullptr;
    int rowCount_ = 0;
};
