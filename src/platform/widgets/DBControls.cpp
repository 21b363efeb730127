/*
 * Connects Qt input widgets to one field of a dataset, each through its own link. A refresh from
 * the link runs the control's showField(), which copies the field into the widget. Text controls
 * mark typed text pending at the first change, ask the link to start an edit, and write the text
 * in commit(), when focus leaves or the link's onUpdateRecord hook calls for it. Choice controls
 * write as soon as the user picks and show the field again when the write is refused. Handlers
 * connect to signals that only user actions raise, or use a flag, so showing a field never writes
 * it back.
 */
#include "platform/widgets/DBControls.h"

#include "platform/core/Abort.h"
#include "platform/core/DateFormat.h"
#include "platform/core/Decimal.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/EditMask.h"
#include "platform/db/Dataset.h"
#include "platform/db/Values.h"
#include "platform/widgets/Guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace {

// These types are compared as decimals by the check box and radio group, so a stored value need
// not match its listed text character by character.
bool isNumber(db::FieldType t) {
    return t == db::FieldType::Decimal || t == db::FieldType::Float || t == db::FieldType::Integer;
}

bool isDate(db::FieldType t) { return t == db::FieldType::DateTime || t == db::FieldType::Date; }

// The characters a text field takes (its column's declared length); 0 when unlimited.
int textLimit(const db::Field* f) { return f && f->dataType() == db::FieldType::String ? f->size() : 0; }

// Runs a piece of a Qt virtual the way handlers run: nothing escapes to the event loop.
template <class F>
void guarded(F f) {
    // guard() returns a wrapped callable; the second pair of parentheses runs it at once.
    guard(std::move(f))();
}

// Gives the focus back to a control whose value was refused, once the focus change that
// was leaving it has finished.
void keepFocus(QWidget* w) {
    // A zero timer fires only after control returns to the event loop. Passing w as the context
    // cancels the call if the widget is destroyed first.
    QTimer::singleShot(0, w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

// The exit step of a control left with a changed value; a refused value keeps the user in the
// control.
void runExit(QWidget* control, const std::function<void()>& onExit) {
    // Only Abort brings the focus back, and it is thrown on so that the caller's guard still sees
    // it. Any other exception passes through without touching the focus.
    if (!onExit) return;
    try {
        onExit();
    } catch (const Abort&) {
        keepFocus(control);
        throw;
    }
}

// Midnight counts as "no time": 5 March 2024 00:00 gives "05/03/2024", while 14:30 on that day
// gives "05/03/2024 14:30". An invalid date gives an empty text.
QString dateText(const QDateTime& dt) {
    if (!dt.isValid()) return {};
    return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy")) : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

}  // namespace

// The text for reading. A number uses the field's display format only when it has one; a date
// without a format falls back to dateText(). Null gives an empty text whatever the type.
QString fieldDisplayText(const db::Field& field) {
    if (field.isNull()) return {};
    const QString format = field.displayFormat();
    if (isNumber(field.dataType()) && !format.isEmpty()) return DisplayFormat(format).format(field.asDecimal());
    if (isDate(field.dataType())) return format.isEmpty() ? dateText(field.asDateTime()) : DateFormat(format).format(field.asDateTime());
    return field.asString();
}

// The text for typing. It ignores the display format, so the user edits the plain value and not
// its decorated form.
QString fieldEditText(const db::Field& field) {
    if (field.isNull()) return {};
    if (isDate(field.dataType())) return dateText(field.asDateTime());
    return field.asString();
}

// ---- DBEdit ---------------------------------------------------------------------------

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent) {
    // These three hooks are how the link reaches the control: to redraw it, to ask whether it
    // holds unwritten text, and to have that text written.
    link_.onRefresh = [this] { showField(); };
    link_.holdsTypedText = [this] { return pending_; };
    link_.onUpdateRecord = [this] { return commit(); };
    // textEdited is not raised by setText(), so showField() can fill the edit without marking it
    // pending.
    connect(this, &QLineEdit::textEdited, this, [this] { userEdited(); });
    connect(this, &QLineEdit::returnPressed, this, guard([this] { commit(); }));
}

void DBEdit::bind(db::DataSource* source, const QString& fieldName) { link_.bind(source, fieldName); }

// Pending text survives a refresh only while the dataset is editing. Once the edit has ended, or
// no field is bound, the flag is dropped and the field's value replaces what was typed.
void DBEdit::showField() {
    const db::Field* f = link_.field();
    if (pending_ && f && f->dataset().isEditing()) return;  // the user's text stays until it is written
    pending_ = false;
    const QString mask = f ? f->editMask() : QString();
    const QString inputMask = mask.isEmpty() ? QString() : EditMask(mask).inputMask();
    // Mask and length limit are set before the text, because setText() cuts to the maximum length
    // and fits the text to the mask in force at that moment.
    if (this->inputMask() != inputMask) setInputMask(inputMask);
    // A mask's literals are not saved, so the mask alone limits a masked text.
    constexpr int kQtDefaultMaxLength = 32767;
    const int size = textLimit(f);
    // A string field of size 10 without a mask allows 10 characters; with a mask, or with size 0,
    // the limit returns to 32767. Resetting it matters when the edit is bound to another field.
    const int limit = size > 0 && inputMask.isEmpty() ? size : kQtDefaultMaxLength;
    if (maxLength() != limit) setMaxLength(limit);
    if (f && isNumber(f->dataType())) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const bool focused = focusProxy() ? hasFocus() : QApplication::focusWidget() == this;
    // The edit form is used while the control has the focus, and also for any masked field, whose
    // mask would not fit a display format.
    const QString texto = !f ? QString() : focused || !inputMask.isEmpty() ? fieldEditText(*f) : fieldDisplayText(*f);
    // A refresh that brings the text the edit already shows, untouched by the user, leaves it
    // alone: a dataset's opening refreshes every bound edit for its layout and again for its
    // state, and a window may hold hundreds of them.
    if (!inputMask.isEmpty() || isModified() || text() != texto) setText(texto);
}

// The flag is set before startEdit() so that a refresh raised while the edit begins keeps the
// first typed character. If the edit is refused, the flag is cleared first, since showField() may
// otherwise leave the text alone.
void DBEdit::userEdited() {
    if (pending_) return;
    pending_ = true;
    if (!link_.startEdit()) {
        pending_ = false;
        showField();
    }
}

// Returns true when nothing is pending, so callers can call it freely. On a refused write the flag
// stays set and the typed text remains for correction.
bool DBEdit::commit() {
    if (!pending_) return true;
    const db::Field* f = link_.field();
    QString typed = text();
    // displayText() includes the mask's literals and blanks, which text() may strip; EditMask
    // needs the full form to work out what to save.
    if (f && !f->editMask().isEmpty()) typed = EditMask(f->editMask()).textToSave(displayText());
    if (!link_.write(typed)) return false;
    pending_ = false;
    return true;
}

void DBEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming back from another window or from a closed popup, such as the context menu, is not a
    // new entry, so onEnter does not run again.
    const bool entered = event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    guarded([this, entered] {
        // Swaps the display form for the edit form, unless there is typed text that this would
        // overwrite.
        if (!pending_ && link_.field()) setText(fieldEditText(*link_.field()));
        if (entered && onEnter) onEnter();
    });
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    guarded([this] {
        // Read before commit(), which clears the flag; onExit runs only when the user had changed
        // something.
        const bool hadPending = pending_;
        if (!commit()) {
            keepFocus(this);
            return;
        }
        // Returns the text to its display form after the edit form shown during typing.
        if (link_.field()) showField();
        if (hadPending) runExit(this, onExit);
    });
}

void DBEdit::keyPressEvent(QKeyEvent* event) {
    // With a lookup button present, F3 is consumed even when the button is disabled, so it never
    // reaches the line edit.
    if (event->key() == Qt::Key_F3 && lookupButton_) {
        event->accept();
        if (!lookupButton_->isEnabled()) return;
        // What was typed gives way to the lookup: it is neither checked nor kept.
        guarded([this] {
            // The flag must fall first: with it set, showField() returns early while the dataset
            // is editing and the typed text would stay.
            pending_ = false;
            showField();
        });
        lookupButton_->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && pending_) {
        guarded([this] { showField(); });  // Esc gives back the field's value
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// ---- DBMemo ---------------------------------------------------------------------------

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent) {
    link_.onRefresh = [this] { showField(); };
    link_.holdsTypedText = [this] { return pending_; };
    link_.onUpdateRecord = [this] { return commit(); };
    // Unlike textEdited, textChanged is also raised by setPlainText(). The showing_ flag keeps a
    // refresh from being taken for typing.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (showing_ || pending_) return;
        pending_ = true;
        if (!link_.startEdit()) {
            pending_ = false;
            showField();
        }
    });
}

void DBMemo::bind(db::DataSource* source, const QString& fieldName) { link_.bind(source, fieldName); }

void DBMemo::showField() {
    const db::Field* f = link_.field();
    if (pending_ && f && f->dataset().isEditing()) return;
    showing_ = true;
    pending_ = false;
    // Laying a long text out again is the costly part of a refresh; an unchanged one stays.
    const QString text = f ? f->asString() : QString();
    // Skipping the call also keeps the cursor position and undo history, which setPlainText()
    // resets.
    if (text != toPlainText()) setPlainText(text);
    showing_ = false;
}

// The characters that can still come in, in place of the selection, before the text
// fills the field's size.
qsizetype DBMemo::room() const {
    // The tighter of the field's size and maxLength_ applies, and zero or less means no limit from
    // that side. With a size of 100, maxLength_ 50, 48 characters present and 5 selected, the room
    // is 50 - 48 + 5 = 7.
    int limit = textLimit(link_.field());
    if (maxLength_ > 0 && (limit <= 0 || maxLength_ < limit)) limit = maxLength_;
    if (limit <= 0) return std::numeric_limits<qsizetype>::max();
    const int length = document()->characterCount() - 1;  // the count ends with a paragraph mark
    return std::max<qsizetype>(0, limit - length + textCursor().selectedText().size());
}

// A key that would type beyond the field's size types nothing; a paste brings in what fits.
void DBMemo::keyPressEvent(QKeyEvent* event) {
    // Return, Enter and Tab carry control characters that isPrint() rejects, yet they insert text,
    // so they are named separately. Backspace, arrows and similar keys pass even when the memo is
    // full.
    const bool typesText = !event->text().isEmpty() && (event->text().at(0).isPrint() || event->key() == Qt::Key_Return ||
                                                       event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab);
    if (typesText && room() < event->text().size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DBMemo::insertFromMimeData(const QMimeData* source) {
    const QString text = source->text();
    // With room for 7, a paste of 10 characters inserts the first 7. insertPlainText() replaces
    // the selection, which room() has already counted as free.
    if (source->hasText() && text.size() > room()) insertPlainText(text.left(room()));
    else QPlainTextEdit::insertFromMimeData(source);
}

bool DBMemo::commit() {
    if (!pending_) return true;
    if (!link_.write(toPlainText())) return false;
    pending_ = false;
    return true;
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    guarded([this] {
        // Saved before commit() clears it. No redraw follows, because a memo shows the same text
        // with or without the focus.
        const bool hadPending = pending_;
        if (!commit()) {
            keepFocus(this);
            return;
        }
        if (hadPending) runExit(this, onExit);
    });
}

// ---- DBCheckBox -----------------------------------------------------------------------

DBCheckBox::DBCheckBox(QWidget* parent) : QCheckBox(parent) {
    link_.onRefresh = [this] { showField(); };
    // clicked, unlike toggled, is not raised by setChecked(), so a refresh does not write to the
    // field.
    connect(this, &QCheckBox::clicked, this, guard([this](bool checked) { userClicked(checked); }));
}

void DBCheckBox::bind(db::DataSource* source, const QString& fieldName) { link_.bind(source, fieldName); }

// The two texts stand for the states of a field that is not Boolean. The box is redrawn at once
// because its state may depend on them.
void DBCheckBox::setValues(const QString& checked, const QString& unchecked) {
    valueChecked_ = checked;
    valueUnchecked_ = unchecked;
    showField();
}

void DBCheckBox::showField() {
    const db::Field* f = link_.field();
    bool on = false;
    if (f && f->dataType() == db::FieldType::Boolean) on = f->asBoolean();
    else if (f && isNumber(f->dataType()) && !f->isNull()) on = f->asDecimal() == db::decimalOf(valueChecked_);
    else if (f) on = f->asString() == valueChecked_;
    setChecked(on);
}

void DBCheckBox::userClicked(bool checked) {
    const db::Field* f = link_.field();
    const QVariant value = f && f->dataType() == db::FieldType::Boolean ? QVariant(checked)
                                                                        : QVariant(checked ? valueChecked_ : valueUnchecked_);
    // The click has already flipped the box, so a refused write needs a redraw to put it back.
    if (!link_.write(value)) showField();
}

// ---- DBRadioGroup ---------------------------------------------------------------------

DBRadioGroup::DBRadioGroup(QWidget* parent) : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
    link_.onRefresh = [this] { showField(); };
    // Created once here; setItems() relies on the layout being a grid when it casts it.
    new QGridLayout(this);
    connect(buttons_, &QButtonGroup::idClicked, this, guard([this](int id) { userSelected(id); }));
}

void DBRadioGroup::bind(db::DataSource* source, const QString& fieldName) { link_.bind(source, fieldName); }

void DBRadioGroup::setItems(const QStringList& captions, const QStringList& values, int columns) {
    // Deleting a button also takes it out of the group and the grid. The loop runs over the list
    // returned by buttons(), not the group's own storage.
    for (QAbstractButton* b : buttons_->buttons()) delete b;
    auto* grid = static_cast<QGridLayout*>(layout());
    // Rounds up so that every caption fits. Five captions in two columns give (5 + 2 - 1) / 2 = 3
    // per column, filled downwards: item 2 is at row 2, column 0, and item 3 at row 0, column 1.
    const int perColumn = (static_cast<int>(captions.size()) + columns - 1) / std::max(1, columns);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], this);
        button->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        // The id is the item's index, which lets valueOf(), itemIndex() and showField() treat ids
        // and positions in values_ alike.
        buttons_->addButton(button, i);
        grid->addWidget(button, i % std::max(1, perColumn), i / std::max(1, perColumn));
    }
    values_ = values.isEmpty() ? captions : values;
    showField();
}

QString DBRadioGroup::valueOf(int index) const { return values_.value(index); }

// Gives -1 when no button is checked.
int DBRadioGroup::itemIndex() const { return buttons_->checkedId(); }

// The attribute blocks only the mouse, and leaves the buttons looking enabled. A choice made with
// the keyboard is turned back in userSelected().
void DBRadioGroup::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    for (QAbstractButton* b : buttons_->buttons()) b->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
}

void DBRadioGroup::showField() {
    const db::Field* f = link_.field();
    int index = -1;
    if (f && !f->isNull()) {
        for (int i = 0; i < values_.size(); ++i) {
            const bool same = isNumber(f->dataType()) ? f->asDecimal() == db::decimalOf(values_[i]) : f->asString() == values_[i];
            // With duplicate values the first one is selected. No match leaves -1, which unchecks
            // every button.
            if (same) { index = i; break; }
        }
    }
    if (buttons_->checkedId() == index) return;  // already shown: the same refresh again changes nothing
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted to
    // make an empty selection possible.
    buttons_->setExclusive(false);
    for (QAbstractButton* b : buttons_->buttons()) b->setChecked(buttons_->id(b) == index);
    buttons_->setExclusive(true);
}

void DBRadioGroup::userSelected(int index) {
    if (readOnly_ || !link_.write(valueOf(index))) {
        showField();
        return;
    }
    // Raised only after the value was written, so a listener does not hear of a refused choice.
    emit changed(index);
}

// ---- DBComboBox -----------------------------------------------------------------------

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent) {
    link_.onRefresh = [this] { showField(); };
    // activated comes from user choices only; setCurrentIndex() in showField() does not raise it.
    connect(this, &QComboBox::activated, this, guard([this](int index) { userSelected(index); }));
}

void DBComboBox::bind(db::DataSource* source, const QString& fieldName) { link_.bind(source, fieldName); }

void DBComboBox::setItems(const QStringList& texts, const QStringList& values) {
    clear();
    addItems(texts);
    values_ = values.isEmpty() ? texts : values;
    showField();
}

void DBComboBox::showField() {
    const db::Field* f = link_.field();
    // A value missing from the list gives -1 from indexOf(), which shows no selection, just as
    // null does.
    setCurrentIndex(f && !f->isNull() ? static_cast<int>(values_.indexOf(f->asString())) : -1);
}

void DBComboBox::showPopup() {
    if (!readOnly_) QComboBox::showPopup();
}

// The combo box has already moved to the new item, so a read-only control or a refused write has
// to redraw the field's item. This also covers changes made by key or wheel without the popup.
void DBComboBox::userSelected(int index) {
    if (readOnly_ || !link_.write(values_.value(index))) showField();
    else picked_ = true;
}

void DBComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the drop-down list takes the focus too, but the user has not left the control.
    // picked_ is then kept for the real exit.
    if (event->reason() == Qt::PopupFocusReason || !picked_) return;
    // Cleared before onExit runs, so a further focus loss during that call does not run it again.
    picked_ = false;
    if (onExit) guarded([this] { onExit(); });
}

// ---- DBLookupComboBox -----------------------------------------------------------------

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent) {
    link_.onRefresh = [this] { showField(); };
    connect(this, &QComboBox::activated, this, guard([this](int index) { userSelected(index); }));
}

void DBLookupComboBox::bind(db::DataSource* source, const QString& fieldName) { link_.bind(source, fieldName); }

void DBLookupComboBox::setList(db::DataSource* listSource, const QString& keyField, const QString& listField) {
    // Drops the connections to the former list source; without this it would go on reloading the
    // list, and setting the same source twice would load it twice per signal.
    if (listSource_) disconnect(listSource_, nullptr, this, nullptr);
    listSource_ = listSource;
    keyField_ = keyField;
    listField_ = listField;
    connect(listSource_, &db::DataSource::layoutChanged, this, guard([this] { loadList(); }));
    connect(listSource_, &db::DataSource::dataChanged, this, guard([this] { loadList(); }));
    loadList();
}

// Reads the list through its rows without moving the list dataset's current row.
void DBLookupComboBox::loadList() {
    clear();
    // Items and keys_ are cleared and filled together, because a row's position in the combo box
    // is its index in keys_.
    keys_.clear();
    db::Dataset* list = listSource_ ? listSource_->dataset() : nullptr;
    if (list && list->active()) {
        const int key = list->fieldByName(keyField_).index();
        const int shown = list->fieldByName(listField_).index();
        for (int r = 0; r < list->recordCount(); ++r) {
            keys_.append(list->valueAt(r, key));
            addItem(db::displayText(list->valueAt(r, shown)));
        }
    }
    // Clearing the items lost the selection, so it is found again from the field. An inactive list
    // dataset leaves the box empty.
    showField();
}

void DBLookupComboBox::showField() {
    const db::Field* f = link_.field();
    int index = -1;
    if (f && !f->isNull()) {
        // Key and field are compared as text, which lets their types differ. The first match wins.
        for (int i = 0; i < keys_.size(); ++i)
            if (db::displayText(keys_[i]) == f->asString()) { index = i; break; }
    }
    setCurrentIndex(index);
}

void DBLookupComboBox::showPopup() {
    if (!readOnly_) QComboBox::showPopup();
}

void DBLookupComboBox::userSelected(int index) {
    // Writes the key of the chosen row, not the text shown for it.
    if (readOnly_ || !link_.write(keys_.value(index))) showField();
}

// ---- DBDateEdit -----------------------------------------------------------------------

DBDateEdit::DBDateEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), calendar_(new QToolButton(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(edit_);
    row->addWidget(calendar_);
    edit_->setInputMask(QStringLiteral("99/99/9999;_"));
    calendar_->setText(QStringLiteral("▾"));
    // Clicking the button leaves the focus in the edit, so opening the calendar does not by itself
    // count as leaving the control.
    calendar_->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(edit_);
    // Focus events go to the inner edit and not to this widget, so the exit step is run from
    // eventFilter().
    edit_->installEventFilter(this);
    link_.onRefresh = [this] { showField(); };
    link_.holdsTypedText = [this] { return pending_; };
    link_.onUpdateRecord = [this] { return commit(); };
    connect(edit_, &QLineEdit::textEdited, this, [this] {
        if (pending_) return;
        pending_ = true;
        if (!link_.startEdit()) {
            pending_ = false;
            showField();
        }
    });
    connect(edit_, &QLineEdit::returnPressed, this, guard([this] { commit(); }));
    connect(calendar_, &QToolButton::clicked, this, guard([this] { pickFromCalendar(); }));
}

void DBDateEdit::bind(db::DataSource* source, const QString& fieldName) { link_.bind(source, fieldName); }

void DBDateEdit::setReadOnly(bool readOnly) {
    edit_->setReadOnly(readOnly);
    calendar_->setEnabled(!readOnly);
}

// The mask's slashes stay in text(), so an edit with nothing typed is not an empty string. The
// search for a digit tells the two apart.
bool DBDateEdit::typedEmpty() const {
    return !edit_->text().contains(QRegularExpression(QStringLiteral("\\d")));
}

void DBDateEdit::showField() {
    const db::Field* f = link_.field();
    if (pending_ && f && f->dataset().isEditing()) return;
    pending_ = false;
    edit_->setText(f && !f->isNull() ? f->asDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

bool DBDateEdit::commit() {
    if (!pending_) return true;
    // Without a digit an invalid QVariant is written in place of the mask's bare slashes;
    // otherwise the typed text goes to the link as it is.
    if (!link_.write(typedEmpty() ? QVariant() : QVariant(edit_->text()))) return false;
    pending_ = false;
    return true;
}

bool DBDateEdit::eventFilter(QObject* watched, QEvent* event) {
    // While the calendar button is held down, a focus loss belongs to opening the calendar and
    // triggers neither the write nor the exit step.
    if (watched == edit_ && event->type() == QEvent::FocusOut && !calendar_->isDown()) {
        guarded([this] {
            const bool hadPending = pending_;
            if (!commit()) {
                keepFocus(edit_);
                return;
            }
            if (hadPending && onExit) onExit();
        });
    }
    // The event is passed on after the commit, so the inner edit still does its own focus
    // handling.
    return QWidget::eventFilter(watched, event);
}

void DBDateEdit::pickFromCalendar() {
    // The edit is started before the calendar opens; if the dataset refuses it, no calendar
    // appears.
    if (edit_->isReadOnly() || !link_.startEdit()) return;
    auto* popup = new QCalendarWidget();
    // The calendar has no parent, so closing it is what frees it.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setWindowFlags(Qt::Popup);
    if (const db::Field* f = link_.field(); f && !f->isNull()) popup->setSelectedDate(f->asDateTime().date());
    connect(popup, &QCalendarWidget::clicked, this, guard([this, popup](QDate date) {
        popup->close();
        // Midnight marks a date without a time, which dateText() then shows as the date alone.
        link_.write(QDateTime(date, QTime(0, 0)));
    }));
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
}

// ---- DBText ---------------------------------------------------------------------------

DBText::DBText(QWidget* parent) : QLabel(parent) {
    // The label only follows refreshes and uses the reading form of the value; it has no path back
    // to the field.
    link_.onRefresh = [this] {
        const db::Field* f = link_.field();
        setText(f ? fieldDisplayText(*f) : QString());
    };
}

void DBText::bind(db::DataSource* source, const QString& fieldName) { link_.bind(source, fieldName); }
