/*
 * Sets up a small tool window that stays on top, without the inherited tool bar, and gives it two
 * actions reachable by shortcut and by right-click menu. The constructor creates the actions
 * before retranslate() writes their texts, and a language change writes them again.
 */
#include "framework/C_Pesquisa5.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QMenu>

TF_Pesquisa5::TF_Pesquisa5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Pesquisa5"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    Panel_ToolBar->hide();
    Bevel_Panel->hide();
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Sair1 = new QAction(this);
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(Qt::Key_Escape);
    Localizar1 = new QAction(this);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(Qt::Key_F9);
    for (QAction* a : {Sair1, Localizar1}) {
        a->setShortcutContext(Qt::WindowShortcut);
        // Adding the action to the window itself lets its shortcut work while the pop-up menu is
        // closed.
        addAction(a);
        PopupMenu1->addAction(a);
    }
    retranslate();
}

void TF_Pesquisa5::retranslate() {
    Sair1->setText(tr("&Sair"));
    Localizar1->setText(tr("&Localizar"));
}

void TF_Pesquisa5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    TF_Global_Form5::changeEvent(event);
}

void TF_Pesquisa5::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->exec(event->globalPos()); }

// Centred on its owner the first time; afterwards it comes back where the user left it.
void TF_Pesquisa5::showEvent(QShowEvent* event) {
    TF_Global_Form5::showEvent(event);
    if (centrada_ || !parentWidget()) return;
    centrada_ = true;
    // An owner centred at (500, 400) and a window of 200 by 100, whose own centre is (99, 49),
    // give a top left corner at (401, 351).
    move(parentWidget()->window()->geometry().center() - rect().center());
}
