/*
 * Ties a control to one named field of a data source. The source's signals and field watch lead to
 * refresh, which runs the control's onRefresh hook at once or, in a hidden window registered with
 * waitWhileHidden, marks the link out of date until the window is shown or catchUp asks for it. In
 * the other direction, startEdit puts the dataset into edit and write hands a value to writeField
 * with the control's caption. Both directions find the field through the cached lookup in field().
 */
#include "platform/widgets/FieldLink.h"

#include "platform/core/Abort.h"
#include "platform/widgets/FieldEditing.h"
#include "platform/widgets/Guard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>

#include <vector>

namespace {

// The bound controls of a window that may wait while it is hidden (FieldLink::waitWhileHidden),
// left out of date meanwhile: shown when the window is shown (before its own show handler
// runs, since this filter sees the show event first), or one by one when asked for.
class OutOfDateLinks : public QObject {
public:
    static OutOfDateLinks* find(const QWidget* window) { return byWindow().value(window); }
    static void make(QWidget* window) {
        // At most one list is made per window; the window owns it as its QObject parent.
        if (!find(window)) byWindow().insert(window, new OutOfDateLinks(window));
    }
    bool hidden() const { return !window_->isVisible(); }
    void add(const QWidget* control, FieldLink* link) { links_.insert(control, link); }
    void catchUp(const QWidget* control) {
        // Taking the entry out first means a second call for the same control finds nothing to do.
        if (const QPointer<FieldLink> link = links_.take(control)) link->showIfOutOfDate();
    }
    ~OutOfDateLinks() override { byWindow().remove(window_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            // The list is emptied before any link is shown, so a link added by a refresh goes into
            // the new list and does not disturb this loop.
            const QHash<const QWidget*, QPointer<FieldLink>> links = std::exchange(links_, {});
            for (const QPointer<FieldLink>& link : links)
                if (link) guard([&link] { link->showIfOutOfDate(); })();
        }
        // The event is only observed; returning false lets the window still receive it.
        return false;
    }

private:
    explicit OutOfDateLinks(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }
    static QHash<const QWidget*, OutOfDateLinks*>& byWindow() {
        static QHash<const QWidget*, OutOfDateLinks*> lists;
        return lists;
    }
    QWidget* window_;
    QHash<const QWidget*, QPointer<FieldLink>> links_;  // by control
};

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

FieldLink::~FieldLink() {
    if (source_) source_->unwatchField(this);
}

void FieldLink::bind(db::DataSource* source, const QString& fieldName) {
    if (source_) {
        disconnect(source_, nullptr, this, nullptr);
        // The field watch is separate from the signal connections, so disconnect alone would leave
        // it in place.
        source_->unwatchField(this);
    }
    source_ = source;
    fieldName_ = fieldName;
    // Forgets the cached field: the dataset may be the same while the name is new.
    foundIn_ = nullptr;
    if (source_) {
        // An opening or a closing comes as the layout and then the state: shown once, for the state.
        connect(source_, &db::DataSource::layoutChanged, this, [this] {
            if (!source_->resetting()) refresh();
        });
        connect(source_, &db::DataSource::scrolled, this, [this] { refresh(); });
        source_->watchField(this, fieldName_);
        connect(source_, &db::DataSource::stateChanged, this, [this] {
            // The state hook runs before the refresh, so onRefresh already sees what it has set.
            if (onStateChanged) onStateChanged();
            refresh();
        });
        connect(source_, &db::DataSource::updateRecord, this, [this] {
            if (onUpdateRecord && !onUpdateRecord()) source_->refuseUpdate();
        });
    }
    // Binding shows the control once itself, without waiting for a signal; with a null source this
    // shows it without a field.
    if (onStateChanged) onStateChanged();
    refresh();
}

db::Field* FieldLink::field() const {
    const db::Dataset* dataset = source_ ? source_->dataset() : nullptr;
    if (!dataset || !dataset->active()) return nullptr;
    // The cached pointer holds only for the same dataset and the same fields generation; after
    // either changes, the name is looked up again. A name that was not found is cached as null in
    // the same way.
    if (dataset != foundIn_ || dataset->fieldsGeneration() != foundGeneration_) {
        found_ = dataset->findField(fieldName_);
        foundIn_ = dataset;
        foundGeneration_ = dataset->fieldsGeneration();
    }
    return found_;
}

// A null `changed` stands for any field, so it refreshes every link that has a field.
void FieldLink::watchedFieldChanged(const db::Field* changed) {
    const db::Field* mine = field();
    if (mine && (!changed || changed == mine)) refresh();
}

bool FieldLink::canEdit() const {
    const db::Field* f = field();
    return f && !f->readOnly();
}

bool FieldLink::startEdit() {
    db::Field* f = field();
    if (!f) return false;
    // A dataset already in edit is left alone, so repeated calls while typing cost nothing.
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
        // The buddy may be a child inside a composite control, so the control's descendants match
        // too.
        if (buddy && (buddy == control_ || control_->isAncestorOf(buddy))) return readCaption(label->text());
    }
    return {};
}

void FieldLink::refresh() {
    if (!onRefresh) return;
    if (control_) {
        OutOfDateLinks* links = OutOfDateLinks::find(control_->window());
        // A control holding typed text does not wait: its hook runs at once even while the window
        // is hidden.
        if (links && links->hidden() && !(holdsTypedText && holdsTypedText())) {
            links->add(control_, this);
            // However many changes arrive while hidden, the control has one entry and one flag, so
            // three scrolls lead to a single onRefresh when the window is shown.
            outOfDate_ = true;
            return;
        }
    }
    // The link may still be listed from an earlier wait; clearing the flag makes that later visit
    // do nothing.
    outOfDate_ = false;
    onRefresh();
}

void FieldLink::showIfOutOfDate() {
    if (!outOfDate_) return;
    // Cleared before the hook runs, so a nested call does not show the control twice, and a
    // refresh that has to wait again can set it anew.
    outOfDate_ = false;
    if (onRefresh) onRefresh();
}

void FieldLink::waitWhileHidden(QWidget* window) { OutOfDateLinks::make(window); }

// Brings one control up to date while its window stays hidden, for code about to read what it
// shows; the window's other links keep waiting.
void FieldLink::catchUp(const QWidget* control) {
    if (!control) return;
    if (OutOfDateLinks* links = OutOfDateLinks::find(control->window())) links->catchUp(control);
}
