/*
 * Relays one dataset's notifications to bound controls as signals, and to field watchers by direct
 * call. Two maps hold the same registrations from both sides, so watching and unwatching must
 * change both. The dataset is observed from setDataset until it is replaced or the source is
 * destroyed.
 */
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

void DataSource::watchField(FieldWatcher* watcher, const QString& fieldName) {
    // Keeps a watcher in one list only, even when it registers twice.
    unwatchField(watcher);
    const QString key = fieldName.toLower();
    watchers_[key].push_back(watcher);
    watched_.insert(watcher, key);
}

void DataSource::unwatchField(FieldWatcher* watcher) {
    const auto it = watched_.constFind(watcher);
    if (it == watched_.cend()) return;
    const auto list = watchers_.find(*it);
    if (list != watchers_.end()) {
        std::erase(*list, watcher);
        if (list->empty()) watchers_.erase(list);
    }
    // Erased last, since `it` supplies the key used above.
    watched_.erase(it);
}

void DataSource::datasetDataChanged(int row, const Field* field) {
    emit dataChanged(row, field);
    if (!dataset_ || row != dataset_->currentRow()) return;
    // A copy, because a watcher being told may register or unregister and alter the lists.
    std::vector<FieldWatcher*> told;
    if (!field) {
        told.reserve(static_cast<size_t>(watched_.size()));
        for (const std::vector<FieldWatcher*>& list : std::as_const(watchers_)) told.insert(told.end(), list.begin(), list.end());
    } else if (const auto it = watchers_.constFind(field->fieldName().toLower()); it != watchers_.cend()) {
        told = *it;
    }
    // A watcher that went away while others were told is not told.
    for (FieldWatcher* w : told)
        if (watched_.contains(w)) w->watchedFieldChanged(field);
}

void DataSource::datasetReset() {
    resetting_ = true;
    try {
        emit layoutChanged();
    } catch (...) {
        // Otherwise resetting() would stay true after a slot throws.
        resetting_ = false;
        throw;
    }
    resetting_ = false;
    emit stateChanged();
}

void DataSource::datasetUpdateRecord() {
    // Cleared first, so a refusal from an earlier post does not abort this one.
    updateRefused_ = false;
    emit updateRecord();
    if (updateRefused_) throw Abort();  // the control has reported why
}

}  // namespace db
