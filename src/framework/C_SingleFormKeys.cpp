#include "framework/C_SingleFormKeys.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

void installSingleFormKeys(QWidget* window, QPushButton* sair, QMenu* menu, QAction* sair1, bool memoTakesEnter) {
    sair1->setShortcut(Qt::Key_Escape);
    sair1->setShortcutContext(Qt::WindowShortcut);
    menu->addAction(sair1);
    window->addAction(sair1);
    window->setContextMenuPolicy(Qt::DefaultContextMenu);
    QObject::connect(sair1, &QAction::triggered, sair, &QPushButton::click);
    QObject::connect(sair, &QPushButton::clicked, window, &QWidget::close);
    new EnterMovesOn(window, memoTakesEnter);
}

EnterMovesOn::EnterMovesOn(QWidget* window, bool memoTakesEnter)
    : QObject(window), window_(window), memoTakesEnter_(memoTakesEnter) {
    qApp->installEventFilter(this);
}

EnterMovesOn::~EnterMovesOn() { qApp->removeEventFilter(this); }

bool EnterMovesOn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* target = qobject_cast<QWidget*>(watched);
    if (!target || (target != window_ && !window_->isAncestorOf(target))) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;

    for (QWidget* w = target; w && w != window_; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView*>(w)) return false;  // the grid moves to its next column
    if (memoTakesEnter_ && (qobject_cast<QPlainTextEdit*>(target) || qobject_cast<QTextEdit*>(target))) return false;

    QWidget* next = target->nextInFocusChain();
    while (next && next != target && (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled() || !next->isVisible() ||
                                      !window_->isAncestorOf(next)))
        next = next->nextInFocusChain();
    if (next && next != target) next->setFocus(Qt::TabFocusReason);
    return true;
}
