/*
 * Gives dialog windows their keyboard: Esc closes through the exit button, and Enter acts like
 * Tab. EnterMovesOn filters key presses for the whole application, drops those outside its window,
 * then lets exempted controls, grids and memos have their say before it moves the focus.
 */
#include "framework/C_SingleFormKeys.h"

#include "platform/widgets/DBGrid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

void nextColumnSameRow(DBGrid* grid) {
    // If the edit cannot be finished, the cell stays current.
    if (!grid->finishEditing()) return;
    const QModelIndex current = grid->currentIndex();
    const int columns = grid->columnCount();
    if (!current.isValid() || columns == 0) return;
    int next = current.column();
    // Skips hidden columns and wraps: with 4 columns, from column 2 with 3 hidden, it goes to 0.
    // Coming back to the starting column ends the loop when the others are hidden.
    do next = (next + 1) % columns;
    while (grid->isColumnHidden(next) && next != current.column());
    grid->setCurrentIndex(grid->model()->index(current.row(), next));
}

}  // namespace

void installSingleFormKeys(QWidget* window, QPushButton* sair, QMenu* menu, QAction* sair1, bool memoTakesEnter) {
    sair1->setShortcut(Qt::Key_Escape);
    sair1->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(sair1);
    // Added to the window too, so that Esc works while the menu is closed.
    window->addAction(sair1);
    window->setContextMenuPolicy(Qt::DefaultContextMenu);
    // click() does nothing on a disabled button, so disabling it also blocks Esc.
    QObject::connect(sair1, &QAction::triggered, sair, &QPushButton::click);
    QObject::connect(sair, &QPushButton::clicked, window, &QWidget::close);
    new EnterMovesOn(window, memoTakesEnter);
}

EnterMovesOn::EnterMovesOn(QWidget* window, bool memoTakesEnter, InGrid inGrid)
    : QObject(window), window_(window), memoTakesEnter_(memoTakesEnter), inGrid_(inGrid) {
    qApp->installEventFilter(this);
}

EnterMovesOn::~EnterMovesOn() { qApp->removeEventFilter(this); }

void EnterMovesOn::leaveTo(QWidget* control) { leftTo_.append(control); }

bool EnterMovesOn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    // isAncestorOf stops at window boundaries, so a dialog opened from this window keeps its own
    // Enter.
    if (!target || (target != window_ && !window_->isAncestorOf(target))) return false;
    // The keypad's Enter carries KeypadModifier and counts as plain; Shift, Ctrl or Alt leave the
    // key to the control.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    // A control deleted since leaveTo reads as null here and is skipped.
    for (const QPointer<QWidget>& control : leftTo_)
        if (control && (control == target || control->isAncestorOf(target))) return false;

    // Climbs the parents because the key may reach a cell editor inside the grid, not the grid
    // itself.
    for (QWidget* w = target; w && w != window_ && inGrid_ != InGrid::NextControl; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<DBGrid*>(w); grid && inGrid_ == InGrid::NextColumnSameRow) {
            nextColumnSameRow(grid);
            return true;
        }
        if (qobject_cast<QAbstractItemView*>(w)) return false;  // the grid moves to its next column
    }
    if (memoTakesEnter_ && (qobject_cast<QPlainTextEdit*>(target) || qobject_cast<QTextEdit*>(target))) return false;

    QWidget* next = target->nextInFocusChain();
    // The focus chain is circular, so arriving back at the target means no other control can take
    // the focus. The key is consumed even then.
    while (next && next != target && (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled() || !next->isVisible() ||
                                      !window_->isAncestorOf(next)))
        next = next->nextInFocusChain();
    if (next && next != target) next->setFocus(Qt::TabFocusReason);
    return true;
}
