/*
 * Switches the controls inside a container between editable and read-only, and puts the controls
 * of a tool bar in order. The small predicates sort widgets into kinds, and the two recursive
 * functions walk the direct children and use those kinds to decide whether to go deeper or to
 * switch the control itself. HabilitaEdicao leaves the single edits to HabilitaEdicaoCampo, which
 * matches exact classes.
 */
#include "framework/C_Controles.h"

#include "platform/widgets/DBControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

#include <typeinfo>
#include <vector>

namespace {

// The numeric edit is an edit of its own kind, not a line edit, although it is built on one.
bool isNumEdit(const QWidget* w) { return w->inherits("TNumEdit"); }

bool isLineEdit(const QWidget* w) { return qobject_cast<const QLineEdit*>(w) && !isNumEdit(w); }

bool isOtherEdit(const QWidget* w) {
    return isNumEdit(w) || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// findChildren searches at any depth, so a plain group box with one button somewhere inside
// already counts as a radio group and is switched as a whole.
bool isRadioGroup(const QWidget* w) {
    const auto* box = qobject_cast<const QGroupBox*>(w);
    return box && (qobject_cast<const DBRadioGroup*>(w) || !box->findChildren<QAbstractButton*>().isEmpty());
}

// Enabled or disabled by HabilitaControles.
bool isSwitchedByEnabling(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || isRadioGroup(w) || qobject_cast<const DBDateEdit*>(w) ||
           qobject_cast<const DBLookupComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// Controls handled as one piece, never as containers of their inner widgets.
bool isLeaf(const QWidget* w) {
    // DBComboBox is named here because isSwitchedByEnabling does not list it; without it the walk
    // could enter the combo's inner widgets.
    return isLineEdit(w) || isOtherEdit(w) || isSwitchedByEnabling(w) || qobject_cast<const DBComboBox*>(w);
}

std::vector<QWidget*> childControls(QWidget* container) {
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return {children.begin(), children.end()};
}

// typeid compares the object's real class, so a subclass of T does not match, as it would with
// qobject_cast.
template <class T>
bool isExactly(const QWidget* w) { return typeid(*w) == typeid(T); }

void setBackground(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
}

void setReadOnlyState(QWidget* w, bool readOnly) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(readOnly);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setReadOnly(readOnly);
    else if (auto* d = qobject_cast<DBDateEdit*>(w)) d->setReadOnly(readOnly);
    else if (auto* c = qobject_cast<DBComboBox*>(w)) c->setReadOnly(readOnly);
    else if (auto* l = qobject_cast<DBLookupComboBox*>(w)) l->setReadOnly(readOnly);
}

}  // namespace

void HabilitaControles(QWidget* container, int enable) {
    for (QWidget* child : childControls(container)) {
        if (!isLeaf(child) && !child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(child, enable);
        // A line edit is made read-only instead of disabled, so its text can still be selected and
        // copied.
        if (isLineEdit(child)) static_cast<QLineEdit*>(child)->setReadOnly(enable == 0);
        else if (isOtherEdit(child) || isSwitchedByEnabling(child)) child->setEnabled(enable != 0);
    }
}

void HabilitaEdicao(QWidget* container, int editable) {
    for (QWidget* child : childControls(container)) {
        // A container with a single direct child is not entered, so that child keeps its state.
        if (!isLeaf(child) && child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size() >= 2) {
            HabilitaEdicao(child, editable);
        } else if (isLineEdit(child) || isOtherEdit(child) || qobject_cast<DBDateEdit*>(child) ||
                   qobject_cast<DBLookupComboBox*>(child) || qobject_cast<DBComboBox*>(child)) {
            HabilitaEdicaoCampo(child, editable);
        } else if (auto* radios = qobject_cast<DBRadioGroup*>(child)) {
            radios->setReadOnly(editable == 0);
        } else if (qobject_cast<QAbstractButton*>(child) || isRadioGroup(child)) {
            // Buttons need exactly 1 to be enabled, while the edits above take any value but 0 as
            // editable.
            child->setEnabled(editable == 1);
        }
    }
}

void HabilitaEdicaoCampo(QWidget* control, int editable) {
    const bool memo = isExactly<QPlainTextEdit>(control) || isExactly<DBMemo>(control);
    const bool handled = memo || isExactly<QLineEdit>(control) || isExactly<DBEdit>(control) ||
                         isExactly<DBDateEdit>(control) || isExactly<DBLookupComboBox>(control) ||
                         isExactly<DBComboBox>(control);
    if (!handled) return;
    if (editable != 0) {
        control->setEnabled(true);
        control->setFocusPolicy(Qt::StrongFocus);
        setReadOnlyState(control, false);
        setBackground(control, Qt::white);
    } else {
        // The enabled state is left alone here; only the editable branch changes it.
        setReadOnlyState(control, true);
        if (!memo) control->setFocusPolicy(Qt::ClickFocus);
        setBackground(control, control->palette().color(QPalette::Window));
    }
}

void HabilitaCampo(QWidget* control, bool editable) { HabilitaEdicaoCampo(control, editable ? 1 : 0); }

void OrganizaBarraFerramentas(QWidget* toolBar) {
    const std::vector<QWidget*> controls = childControls(toolBar);
    std::vector<QWidget*> ordered;
    // Tags run from 0 to the number of controls less one: with 3 controls, one tagged 5 is never
    // picked and keeps its place.
    for (int tag = 0; tag < static_cast<int>(controls.size()); ++tag) {
        for (QWidget* c : controls) {
            // A missing property also reads as 0, so isValid keeps untagged controls from passing
            // as tag 0.
            if (c->property("tag").toInt() != tag || !c->property("tag").isValid()) continue;
            // isHidden tells whether the control itself was hidden, so this also works before the
            // window is shown. The break below follows even for a hidden control, so the first one
            // with a tag uses it up.
            if (!c->isHidden()) ordered.push_back(c);
            break;
        }
    }
    if (auto* row = qobject_cast<QBoxLayout*>(toolBar->layout())) {
        for (int i = 0; i < static_cast<int>(ordered.size()); ++i) {
            // Taking each control out and inserting it at its index pushes the controls that were
            // not picked behind the ordered ones.
            row->removeWidget(ordered[static_cast<size_t>(i)]);
            row->insertWidget(i, ordered[static_cast<size_t>(i)]);
        }
        return;
    }
    // Without a box layout the controls are moved by hand: widths of 60 and 80 give positions 0
    // and 60, and the next control starts at 140.
    int left = 0;
    for (QWidget* c : ordered) {
        c->move(left, c->y());
        left += c->width();
    }
}
