#pragma once
#include "platform/db/Dataset.h"

#include <QHash>
#include <QObject>

#include <vector>

namespace db {

// A control bound to one field of a data source's current row, told only of changes to that
// field (or to the whole row): a window may bind hundreds of controls to one row, and a
// value written into one field concerns the few that show it.
class FieldWatcher {
public:
    virtual ~FieldWatcher() = default;
    // `field`, or the whole current row when null, changed.
    virtual void watchedFieldChanged(const Field* field) = 0;
};

// What data-aware controls and grids bind to: it follows one dataset and tells its
// controls, through signals, of state changes, value changes, scrolling and new layouts.
class DataSource : public QObject, private DatasetObserver {
    Q_OBJECT
public:
    explicit DataSource(Dataset* dataset = nullptr, QObject* parent = nullptr);
    ~DataSource() override;

    Dataset* dataset() const { return dataset_; }
    void setDataset(Dataset* dataset);

    // Watchers of a field by its name (case ignored); a watcher watches one field at a time.
    void watchField(FieldWatcher* watcher, const QString& fieldName);
    void unwatchField(FieldWatcher* watcher);
    // True while layoutChanged is emitted as the first half of a change of layout and state
    // together (an opening, a closing, controls enabled again): stateChanged follows at once,
    // so a control that shows its field again for both may wait for the second.
    bool resetting() const { return resetting_; }

signals:
    void stateChanged();
    // `field` null: the whole row.
    void dataChanged(int row, const db::Field* field);
    void scrolled(int row);
    void layoutChanged();
    // Rows of a result read in pages were added at `first`, after every row held before;
    // nothing else changed.
    void rowsFetched(int first, int count);
    // Before a post: bound controls write what the user typed into their fields and call
    // refuseUpdate() when the field does not take it.
    void updateRecord();

public:
    void refuseUpdate() { updateRefused_ = true; }

private:
    void datasetStateChanged() override { emit stateChanged(); }
    void datasetDataChanged(int row, const Field* field) override;
    void datasetScrolled(int row) override { emit scrolled(row); }
    void datasetLayoutChanged() override { emit layoutChanged(); }
    void datasetReset() override;
    void datasetRowsFetched(int first, int count) override { emit rowsFetched(first, count); }
    void datasetUpdateRecord() override;

    Dataset* dataset_ = nullptr;
    bool updateRefused_ = false;
    bool resetting_ = false;
    QHash<QString, std::vector<FieldWatcher*>> watchers_;  // by the field's name in lower case
    QHash<FieldWatcher*, QString> watched_;                // what each watcher watches
};

}  // namespace db
