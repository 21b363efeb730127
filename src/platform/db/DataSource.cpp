#include "platform/db/DataSource.h"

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

}  // namespace db
