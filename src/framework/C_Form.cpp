/*
 * Sets up a dialog window with a leave button and a context menu, and hands both to
 * installSingleFormKeys with the leave action.
 */
#include "framework/C_Form.h"

#include "framework/C_SingleFormKeys.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

TF_Single_Form::TF_Single_Form(QWidget* parent) : TF_Global_Form(parent) {
    setObjectName(QStringLiteral("F_Single_Form"));
    // Replaces the whole set of flags; the maximize button is left out.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Cerra la pantalla"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = new QAction(tr("&Salir"), this);
    Sair1->setObjectName(QStringLiteral("Sair1"));
    // False makes Enter leave memos too, unlike in TF_Single_Form5.
    installSingleFormKeys(this, B_Sair, PopupMenu3, Sair1, false);
}

void TF_Single_Form::contextMenuEvent(QContextMenuEvent* event) { PopupMenu3->exec(event->globalPos()); }
