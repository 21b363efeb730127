#include "platform/widgets/FieldLink.h"

#include "platform/core/Abort.h"
#include "platform/widgets/FieldEditing.h"
#include "platform/widgets/Guard.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace {

// A label's text as read: without its mnemonic marks and closing colon.
QString readCaption(const QString& text) {
    QString read;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;  // "&N" reads "N", "&&" reads "&"
        read += text[i];
    }
    read = read.trimmed();
    if (read.endsWith(u':')) read.chop(1);
    return read.trimmed();
}

}  // namespace

FieldLink::FieldLink(QWidget* control) : control_(control) {}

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
    return f && writeField(*f, value, caption());
}

QString FieldLink::caption() const {
    if (!control_) return {};
    if (const auto* button = qobject_cast<const QAbstractButton*>(control_)) return readCaption(button->text());
    if (const auto* group = qobject_cast<const QGroupBox*>(control_)) return readCaption(group->title());
    for (const QLabel* label : control_->window()->findChildren<QLabel*>()) {
        const QWidget* buddy = label->buddy();
        if (buddy && (buddy == control_ || control_->isAncestorOf(buddy))) return readCaption(label->text());
    }
    return {};
}

void FieldLink::refresh() {
    if (onRefresh) onRefresh();
}
