/*
 * Builds the common dialog frame as a column without margins: tool bar strip, sunken line, then a
 * client area that takes the remaining height. Derived windows fill ClientArea and add their
 * buttons through addToolButton, which relies on the stretch placed in the tool bar by the
 * constructor.
 */
#include "framework/C_Global_Form5.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    setWindowTitle(tr("<Inserir um Título>"));

    Panel_ToolBar = new QFrame(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_ToolBar->setFixedHeight(37);
    // Without this a child frame does not paint its background, and the white set below would not
    // show.
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette white = Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(white);

    Panel_TopToolBar = new QFrame(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    // Takes 5 of the strip's 37 pixels, leaving 32 for the buttons, which are 26 high.
    Panel_TopToolBar->setFixedHeight(5);

    ToolBar1 = new QWidget(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    toolBarLayout_ = new QHBoxLayout(ToolBar1);
    toolBarLayout_->setContentsMargins(4, 0, 4, 0);
    toolBarLayout_->setSpacing(0);
    toolBarLayout_->addStretch();

    auto* toolBarColumn = new QVBoxLayout(Panel_ToolBar);
    toolBarColumn->setContentsMargins(0, 0, 0, 0);
    toolBarColumn->setSpacing(0);
    toolBarColumn->addWidget(Panel_TopToolBar);
    toolBarColumn->addWidget(ToolBar1);

    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel_ToolBar);
    column->addWidget(Bevel_Panel);
    column->addWidget(ClientArea, 1);
}

QPushButton* TF_Global_Form5::addToolButton(const QString& objectName, const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption, ToolBar1);
    button->setObjectName(objectName);
    button->setToolTip(hint);
    button->setFixedSize(70, 26);
    button->setFlat(true);
    // Push buttons in a QDialog are auto-default, so Enter in a field could otherwise press one.
    button->setAutoDefault(false);
    // The stretch stays last and keeps the buttons to the left: the first goes in at index 0, the
    // second at 1.
    toolBarLayout_->insertWidget(toolBarLayout_->count() - 1, button);
    return button;
}
