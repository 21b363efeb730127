// Switching a window's controls between editable and read-only, by class, and laying out
// a tool bar by tags.
#include "framework/C_Controles.h"
#include "framework/C_NumEdit.h"
#include "platform/widgets/DBControls.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Locks and releases small widget trees and checks, class by class, whether a control becomes
// disabled, becomes read-only or loses its tab stop. Window supplies a mix of control classes plus
// a panel with children of its own, so the handling of nested controls is covered as well. The
// final test is separate and checks the positions that OrganizaBarraFerramentas gives to buttons.
struct Window {
    // Must stay the first member: the controls take it as parent in their initialisers, and it
    // deletes them when the struct goes.
    QWidget root;
    QLineEdit* edit = new QLineEdit(&root);
    DBEdit* dbEdit = new DBEdit(&root);
    QPlainTextEdit* memo = new QPlainTextEdit(&root);
    QPushButton* button = new QPushButton(&root);
    QCheckBox* check = new QCheckBox(&root);
    DBDateEdit* date = new DBDateEdit(&root);
    QFrame* panel = new QFrame(&root);
    QLineEdit* nestedEdit = new QLineEdit(panel);
    QPushButton* nestedButton = new QPushButton(panel);
};

TEST(Controles, HabilitaControlesMakesEditsReadOnlyAndDisablesTheRest) {
    Window w;
    // 0 locks and 1 releases. Line edits stay enabled when locked, so their text can still be
    // selected and copied.
    HabilitaControles(&w.root, 0);
    EXPECT_TRUE(w.edit->isReadOnly());
    EXPECT_TRUE(w.edit->isEnabled());
    EXPECT_TRUE(w.dbEdit->isReadOnly());
    EXPECT_FALSE(w.memo->isEnabled()) << "a memo is disabled, not made read-only";
    EXPECT_FALSE(w.button->isEnabled());
    EXPECT_FALSE(w.check->isEnabled());
    EXPECT_FALSE(w.date->isEnabled());
    EXPECT_TRUE(w.nestedEdit->isReadOnly()) << "containers are handled depth first";
    EXPECT_FALSE(w.nestedButton->isEnabled());

    HabilitaControles(&w.root, 1);
    EXPECT_FALSE(w.edit->isReadOnly());
    EXPECT_TRUE(w.memo->isEnabled());
    EXPECT_TRUE(w.nestedButton->isEnabled());
}

TEST(Controles, HabilitaEdicaoKeepsControlsEnabledButReadOnly) {
    Window w;
    // Unlike HabilitaControles, this leaves the memo and the date enabled and makes them
    // read-only; the button is disabled by both.
    HabilitaEdicao(&w.root, 0);
    EXPECT_TRUE(w.edit->isReadOnly());
    EXPECT_TRUE(w.edit->isEnabled());
    // With ClickFocus the mouse still reaches the edit, but Tab skips it.
    EXPECT_EQ(w.edit->focusPolicy(), Qt::ClickFocus) << "no tab stop";
    EXPECT_TRUE(w.memo->isReadOnly());
    EXPECT_EQ(w.memo->focusPolicy(), Qt::StrongFocus) << "a memo keeps its tab stop";
    EXPECT_TRUE(w.date->isReadOnly());
    EXPECT_FALSE(w.button->isEnabled());
    EXPECT_TRUE(w.nestedEdit->isReadOnly()) << "a container with two children is handled as a whole";

    // Releasing must undo more than the read-only flag: the edit returns to the tab order and its
    // base colour is white.
    HabilitaEdicao(&w.root, 1);
    EXPECT_FALSE(w.edit->isReadOnly());
    EXPECT_EQ(w.edit->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(w.edit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(w.button->isEnabled());
}

TEST(Controles, NumericEditIsDisabledNotMadeReadOnly) {
    QWidget root;
    auto* amount = new TNumEdit(&root);
    HabilitaControles(&root, 0);
    EXPECT_FALSE(amount->isEnabled());
    EXPECT_FALSE(amount->isReadOnly());
}

TEST(Controles, HabilitaEdicaoCampoActsOnlyOnItsExactClasses) {
    // Without Q_OBJECT the meta-object still reports QLineEdit, so className() or inherits() could
    // not tell this class apart. The expectation holds only if the C++ type itself is compared.
    class OwnEdit : public QLineEdit {};
    OwnEdit own;
    HabilitaCampo(&own, false);
    EXPECT_FALSE(own.isReadOnly());
    QLineEdit plain;
    HabilitaCampo(&plain, false);
    EXPECT_TRUE(plain.isReadOnly());
}

TEST(Controles, OrganizaBarraFerramentasPlacesVisibleControlsByTag) {
    QWidget toolBar;
    const struct { int tag; int width; bool visible; } buttons[] = {{2, 70, true}, {0, 65, true}, {1, 80, true}, {3, 50, false}};
    std::vector<QPushButton*> made;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(&toolBar);
        button->setProperty("tag", b.tag);
        button->setFixedWidth(b.width);
        // The tool bar is never shown, so isVisible() is false for all four buttons; only the
        // explicit hidden flag sets the last one apart.
        button->setHidden(!b.visible);
        button->move(500, 0);
        made.push_back(button);
    }
    OrganizaBarraFerramentas(&toolBar);
    // Buttons are laid out from the left in tag order, not creation order: tag 0 at 0, tag 1 after
    // its 65 pixels, tag 2 at 65 + 80 = 145.
    EXPECT_EQ(made[0]->x(), 145);
    EXPECT_EQ(made[1]->x(), 0);
    EXPECT_EQ(made[2]->x(), 65);
    EXPECT_EQ(made[3]->x(), 500) << "an invisible control is not moved";
}

}  // namespace
