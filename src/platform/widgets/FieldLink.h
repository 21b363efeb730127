#pragma once
#include "platform/db/DataSource.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Binds one control to one field of a data source: it tells the control when to show the
// field's value again, when to hand over what the user typed (before a post) and whether
// the field can be edited now. Controls own one.
//
// The control shows its field again when the row moves, the dataset opens, closes or
// changes state, and when its own field (or the whole row) changes, not for other fields.
// In a window that lets its controls wait while it is hidden (waitWhileHidden), a control
// only notes meanwhile that its value is out of date, and shows it when the window is shown
// or when the window's code asks for the control (catchUp): such a window may hold hundreds
// of bound controls, and the dataset under them may open many times before anyone looks.
class FieldLink : public QObject, private db::FieldWatcher {
    Q_OBJECT
public:
    // `control` is the control the link serves: its caption names the field in messages.
    explicit FieldLink(QWidget* control);
    ~FieldLink() override;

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
    // The control holds text the user typed and has not written yet: it is shown at once
    // even in a hidden window, so that a cancel or a post drops that text there and then.
    std::function<bool()> holdsTypedText;

    // Shows the field now if the control was left out of date while its window was hidden.
    void showIfOutOfDate();
    bool outOfDate() const { return outOfDate_; }
    // The bound controls of `window` (a top-level window) wait while it is hidden.
    static void waitWhileHidden(QWidget* window);
    // Shows `control`'s field now if it was left out of date: for code that reads a control of
    // a hidden window.
    static void catchUp(const QWidget* control);

private:
    void watchedFieldChanged(const db::Field* field) override;
    void refresh();

    QWidget* control_;
    QPointer<db::DataSource> source_;
    QString fieldName_;
    // The field found last, valid while its dataset's fields stay the ones it was found among.
    mutable const db::Dataset* foundIn_ = nullptr;
    mutable quint64 foundGeneration_ = 0;
    mutable db::Field* found_ = nullptr;
    bool outOfDate_ = false;
};
