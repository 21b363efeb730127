#pragma once
#include "platform/db/DataSource.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Binds one control to one field of a data source: it tells the control when to show the
// field's value again, when to hand over what the user typed (before a post) and whether
// the field can be edited now. Controls own one.
class FieldLink : public QObject {
    Q_OBJECT
public:
    // `control` is the control the link serves: its caption names the field in messages.
    explicit FieldLink(QWidget* control);

    void bind(db::DataSource* source, const QString& fieldName);
    db::DataSource* dataSource() const { return source_; }
    QString fieldName() const { return fieldName_; }
    // The bound field, or null while the dataset is closed or has no such field.
    db::Field* field() const;
    // The dataset is open, has a row (or is inserting one) and the field is not read-only.
    bool canEdit() const;
    // Puts the dataset into edit when the user starts typing; false when it refused.
    bool startEdit();
    // Writes a value into the field (see writeField); false when refused and reported.
    bool write(const QVariant& value);
    // What the user reads as the control's name: the text of the label whose buddy it is,
    // or the control's own text or title; empty when it has none.
    QString caption() const;

    std::function<void()> onRefresh;        // show the field's value
    std::function<bool()> onUpdateRecord;   // hand over pending text; false: refused
    std::function<void()> onStateChanged;   // the dataset's state changed

private:
    void refresh();

    QWidget* control_;
    QPointer<db::DataSource> source_;
    QString fieldName_;
};
