#pragma once
#include "platform/db/Dataset.h"

#include <QObject>

namespace db {

// What data-aware controls and grids bind to: it follows one dataset and tells its
// controls, through signals, of state changes, value changes, scrolling and new layouts.
class DataSource : public QObject, private DatasetObserver {
    Q_OBJECT
public:
    explicit DataSource(Dataset* dataset = nullptr, QObject* parent = nullptr);
    ~DataSource() override;

    Dataset* dataset() const { return dataset_; }
    void setDataset(Dataset* dataset);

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
    void datasetDataChanged(int row, const Field* field) override { emit dataChanged(row, field); }
    void datasetScrolled(int row) override { emit scrolled(row); }
    void datasetLayoutChanged() override { emit layoutChanged(); }
    void datasetRowsFetched(int first, int count) override { emit rowsFetched(first, count); }
    void datasetUpdateRecord() override;

    Dataset* dataset_ = nullptr;
    bool updateRefused_ = false;
};

}  // namespace db
