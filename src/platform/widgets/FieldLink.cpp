#include "platform/widgets/FieldLink.h"

#include "platform/core/Abort.h"
#include "platform/widgets/FieldEditing.h"
#include "platform/widgets/Guard.h"

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

void FieldLink::bind(db::DataSource* source, const QString& fieldName) {
    if (source_) disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    fieldName_ = fieldName;
    if (source_) {
        connect(source_, &db::DataSource::layoutChanged, this, [this] { refresh(); });
        connect(source_, &db::DataSource::scrolled, this, [this] { refresh(); });
        connect(source_, &db::DataSource::dataChanged, this, [this](int row, const db::Field* f) {
            const db::Field* mine = field();
            if (mine && (!f || f == mine) && row == mine->dataset().currentRow()) refresh();
        });
        connect(source_, &db::DataSource::stateChanged, this, [this] {
            if (onStateChanged) onStateChanged();
            refresh();
        });
        connect(source_, &db::DataSource::updateRecord, this, [this] {
            if (onUpdateRecord && !onUpdateRecord()) source_->refuseUpdate();
        });
    }
    if (onStateChanged) onStateChanged();
    refresh();
}

db::Field* FieldLink::field() const {
    if (!source_ || !source_->dataset() || !source_->dataset()->active()) return nullptr;
    return source_->dataset()->findField(fieldName_);
}

bool FieldLink::canEdit() const {
    const db::Field* f = field();
    return f && !f->readOnly();
}

bool FieldLink::startEdit() {
    db::Field* f = field();
    if (!f) return false;
    if (f->dataset().isEditing()) return true;
    try {
        f->dataset().edit();
        return true;
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

bool FieldLink::write(const QVariant& value) {
    db::Field* f = field();
    return f && writeField(*f, value);
}

void FieldLink::refresh() {
    if (onRefresh) onRefresh();
}
