/*
 * Sets up the current dialog window: its button, menu and leave action are created first, then
 * passed together to installSingleFormKeys.
 */
#include "framework/C_Form5.h"

#include "framework/C_SingleFormKeys.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = new QAction(tr("&Sair"), this);
    Sair1->setObjectName(QStringLiteral("Sair1"));
    // True lets a memo keep Enter.
    installSingleFormKeys(this, B_Sair, PopupMenu3, Sair1, true);
}

// Reached when the control under the mouse does not handle the context menu itself.
void TF_Single_Form5::contextMenuEvent(QContextMenuEvent* event) { PopupMenu3->exec(event->globalPos()); }
