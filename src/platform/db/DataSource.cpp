#include "platform/db/DataSource.h"

#include "platform/core/Abort.h"

namespace db {

DataSource::DataSource(Dataset* dataset, QObject* parent) : QObject(parent) { setDataset(dataset); }

DataSource::~DataSource() { setDataset(nullptr); }

void DataSource::setDataset(Dataset* dataset) {
    if (dataset_ == dataset) return;
    if (dataset_) dataset_->removeObserver(this);
    dataset_ = dataset;
    if (dataset_) dataset_->addObserver(this);
    emit layoutChanged();
    emit stateChanged();
}

void DataSource::datasetUpdateRecord() {
    updateRefused_ = false;
    emit updateRecord();
    if (updateRefused_) throw Abort();  // the control has reported why
}

}  // namespace db
