/*
 * Drives a numeric edit with real key, mouse and focus events in a shown window, then checks the
 * text, caret, selection, value and beeps that result. The fixture starts with the focus on a
 * plain line edit, so moving it in and out of the edit under test is a true focus change, on which
 * reformatting, whole selection and the range check depend. Table-driven tests reuse one edit for
 * their rows, so each row sets its own state and must give the focus back before the next.
 */
#include "framework/C_NumEdit.h"

#include "platform/core/Abort.h"
#include "platform/widgets/Dialogs.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

// GoogleTest finds PrintTo through the argument's own namespace, so these overloads stand outside
// the anonymous one; without them a failed comparison would not show readable values.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
static void PrintTo(const Decimal& value, std::ostream* out) { *out << value.toString().toStdString(); }

namespace {

// Replaces the audible beep with a counter, which tests set back to zero once their setup is done
// so that only the step under test counts.
class CountingNumEdit : public TNumEdit {
public:
    using TNumEdit::TNumEdit;
    int beeps = 0;

protected:
    void beep() override { ++beeps; }
};

// Takes a point as the decimal separator, while the edit's text uses a comma: dec("1234.56")
// equals the value of "1.234,56".
Decimal dec(const char* text) { return Decimal::parse(text); }

// A shown, active window with the edit under test and a plain edit to move the focus to.
class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        edit = new CountingNumEdit(&window);
        // The name matters: the value test sets the text to exactly this string and expects 0,
        // although its last character is a digit.
        edit->setObjectName("NumEdit1");
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // Qt delivers focus events only within an active window. A failure here is fatal, so the
        // test body is then skipped.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus(Qt::TabFocusReason);
    }

    // Works only while the focus is elsewhere, since focusing a widget that already has it sends
    // no focus-in event.
    void enter() { edit->setFocus(Qt::TabFocusReason); }
    void leave() { other->setFocus(Qt::TabFocusReason); }

    // Owns both edits as its children and destroys them with itself, so the raw pointers below
    // need no delete.
    QWidget window;
    CountingNumEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(NumEditTest, KeyFilter) {
    // The paste cases insert this single digit: in "12,34" with the caret before the 4 it takes
    // the 4's place and gives "12,39".
    QGuiApplication::clipboard()->setText("9");
    const int WholeText = -1;  // the case starts with the whole text selected
    const struct {
        const char* name;
        int decimals;
        QString text;
        int caret;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString expectedText;
        int expectedCaret;
        // Unchanged text does not by itself mean a beep: minus on zero leaves "0" silently, and a
        // comma typed where one already exists just moves the caret behind it.
        int beeps;
    } cases[] = {
        {"digit at the end of full decimals", 2, "12,34", 5, Qt::Key_5, {}, "12,34", 5, 1},
        {"digit among full decimals takes the last one's place", 2, "12,34", 4, Qt::Key_5, {}, "12,35", 5, 0},
        {"digit in the integer part", 2, "12,34", 2, Qt::Key_5, {}, "125,34", 3, 0},
        {"digit after a separator with room", 2, "12,3", 4, Qt::Key_5, {}, "12,35", 5, 0},
        {"digit over the whole text", 2, "12,34", WholeText, Qt::Key_7, {}, "7", 1, 0},
        {"comma with a separator moves behind it", 2, "12,34", 0, Qt::Key_Comma, {}, "12,34", 3, 0},
        {"point types the comma", 2, "12", 2, Qt::Key_Period, {}, "12,", 3, 0},
        {"comma without decimals", 0, "12", 2, Qt::Key_Comma, {}, "12", 2, 1},
        {"point without decimals", 0, "12", 2, Qt::Key_Period, {}, "12", 2, 1},
        {"comma keeps only the decimals after it", 2, "12345", 1, Qt::Key_Comma, {}, "1,23", 2, 0},
        {"comma over the whole text", 2, "12,34", WholeText, Qt::Key_Comma, {}, ",", 1, 0},
        {"minus on a positive value", 0, "150", 1, Qt::Key_Minus, {}, "-150", 2, 0},
        {"minus on a negative value", 0, "-150", 2, Qt::Key_Minus, {}, "150", 1, 0},
        {"minus on zero", 0, "0", 1, Qt::Key_Minus, {}, "0", 1, 0},
        {"minus over the whole text", 0, "150", WholeText, Qt::Key_Minus, {}, "-", 1, 0},
        {"digit before a minus sign", 0, "-150", 0, Qt::Key_5, {}, "-150", 0, 1},
        {"backspace before a minus sign", 0, "-150", 0, Qt::Key_Backspace, {}, "-150", 0, 1},
        {"letter", 2, "12", 2, Qt::Key_A, {}, "12", 2, 1},
        {"blank", 2, "12", 2, Qt::Key_Space, {}, "12", 2, 1},
        {"ctrl+a", 2, "12", 2, Qt::Key_A, Qt::ControlModifier, "12", 2, 1},
        {"backspace at the end of full decimals", 2, "12,34", 5, Qt::Key_Backspace, {}, "12,3", 4, 0},
        {"backspace among full decimals removes one", 2, "12,34", 4, Qt::Key_Backspace, {}, "12,4", 3, 0},
        {"paste at the end of full decimals", 2, "12,34", 5, Qt::Key_V, Qt::ControlModifier, "12,34", 5, 1},
        {"paste among full decimals", 2, "12,34", 4, Qt::Key_V, Qt::ControlModifier, "12,39", 5, 0},
        {"arrow keys pass", 2, "12,34", 5, Qt::Key_Left, {}, "12,34", 4, 0},
        // Last: no later case could set two decimals on this value.
        {"minus on a full-length value", 0, "123456789012345678901234567890", 30, Qt::Key_Minus, {},
         "123456789012345678901234567890", 30, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Acts on the text left by the previous case, which is why the order of the rows matters.
        edit->setDecimals(c.decimals);
        // Entering comes before setting the text because entry rewrites it at the current
        // decimals: "12,3" would become "12,30" and the case would start from the wrong text.
        enter();
        edit->setText(c.text);
        if (c.caret == WholeText)
            edit->selectAll();
        else
            edit->setCursorPosition(c.caret);
        edit->beeps = 0;

        QTest::keyClick(edit, c.key, c.modifiers);

        EXPECT_EQ(edit->text(), c.expectedText);
        EXPECT_EQ(edit->cursorPosition(), c.expectedCaret);
        EXPECT_EQ(edit->beeps, c.beeps);
        leave();
    }
}

// Entry selects the old text, so the minus replaces it. The point is turned into a comma, 5 and 6
// fill the two decimals, and the next two digits are refused.
TEST_F(NumEditTest, TypingAnAmountFromEntry) {
    enter();
    QTest::keyClicks(edit, "-1234.5678");
    EXPECT_EQ(edit->text(), "-1234,56");
    EXPECT_EQ(edit->value(), dec("-1234.56"));
    EXPECT_EQ(edit->beeps, 2);  // the 7 and the 8: both decimals taken, the caret at the end
}

TEST_F(NumEditTest, ReadOnlyAndKeyDown) {
    QList<int> keysDown;
    // The handler must see keys even when the edit is read-only; there the minus neither flips the
    // sign nor beeps.
    edit->onKeyDown = [&](QKeyEvent* event) { keysDown << event->key(); };
    edit->setValue(dec("150"));
    edit->setReadOnly(true);
    enter();
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Minus);
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(edit->text(), "150,00");
    EXPECT_EQ(edit->beeps, 0);
    EXPECT_EQ(keysDown, (QList<int>{Qt::Key_Minus, Qt::Key_F3}));
}

// A minus counts only as the very first character, so "150-" and " -5" are positive. Points are
// skipped and the first comma separates the decimals; in "1,2,3" the second comma is dropped,
// giving 1.23.
TEST_F(NumEditTest, ValueReadsTheDigitsAndTheFirstSeparator) {
    const struct {
        QString text;
        Decimal expected;
    } cases[] = {
        {"1.234,56", dec("1234.56")},
        {"-1.234,56", dec("-1234.56")},
        {"abc", dec("0")},
        {"", dec("0")},
        {"-", dec("0")},
        {"150-", dec("150")},
        {" -5", dec("5")},
        {"1,2,3", dec("1.23")},
        {",5", dec("0.5")},
        {"NumEdit1", dec("0")},  // the control's own name
    };
    for (const auto& c : cases) {
        edit->setText(c.text);
        EXPECT_EQ(edit->value(), c.expected) << c.text.toStdString();
    }
}

// Rounding is decimal with halves away from zero, so 2.675 gives 2,68, and a value that rounds to
// zero loses its minus, as -0.001 does.
TEST_F(NumEditTest, FormattedWithoutFocusPlainWithFocus) {
    const struct {
        Decimal value;
        int decimals;
        bool showSeparator;
        QString unfocused;
        QString focused;
    } cases[] = {
        {dec("1234567.5"), 2, true, "1.234.567,50", "1234567,50"},
        {dec("1234567.5"), 2, false, "1234567,50", "1234567,50"},
        {dec("-1234.5"), 2, true, "-1.234,50", "-1234,50"},
        {dec("1234567"), 0, true, "1.234.567", "1234567"},
        {dec("2.675"), 2, true, "2,68", "2,68"},
        {dec("-0.001"), 2, true, "0,00", "0,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unfocused.toStdString());
        edit->setDecimals(c.decimals);
        edit->setShowSeparator(c.showSeparator);
        // Set after the decimals, so that it is written at this case's count; 2.675 at the
        // previous row's 0 decimals would round to 3.
        edit->setValue(c.value);
        EXPECT_EQ(edit->formattedText(), c.unfocused);
        enter();
        EXPECT_EQ(edit->text(), c.focused);
        EXPECT_EQ(edit->selectedText(), c.focused);
        leave();
    }
}

TEST_F(NumEditTest, EnteringRewritesTheTextAtTheDecimals) {
    // Text set without the focus stays as given until entry rewrites it.
    edit->setText("7");
    enter();
    EXPECT_EQ(edit->text(), "7,00");
    EXPECT_EQ(edit->selectedText(), "7,00");

    edit->setValue(dec("12.345"));
    EXPECT_EQ(edit->text(), "12,35");  // halves away from zero
    EXPECT_EQ(edit->selectedText(), "12,35");
    edit->setDecimals(0);
    EXPECT_EQ(edit->text(), "12");
    EXPECT_THROW(edit->setDecimals(TNumEdit::MaxDecimals + 1), std::out_of_range);
    EXPECT_THROW(edit->setValue(Decimal::parse("1000000000000000000000000000000")), std::overflow_error);
}

// Both bounds are inclusive, and only 0 and 0 together mean no range: 0 to 10 still refuses -1,
// and -5 to 0 refuses -6.
TEST_F(NumEditTest, RangeCheckOnLeaving) {
    const struct {
        const char* min;
        const char* max;
        QString text;
        bool leaves;
    } cases[] = {
        {"1", "10", "11", false},
        {"1", "10", "0,5", false},
        {"1", "10", "1", true},
        {"1", "10", "10", true},
        {"0", "0", "-999", true},  // no range
        {"0", "10", "-1", false},
        {"-5", "0", "-6", false},
        {"-5", "0", "-5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + c.min + ".." + c.max);
        edit->setMinValue(dec(c.min));
        edit->setMaxValue(dec(c.max));
        enter();
        edit->setText(c.text);
        // Clears the selection made on entry, so a whole selection found afterwards must come from
        // the refused exit.
        edit->setCursorPosition(0);
        edit->beeps = 0;
        int enters = 0;
        int exits = 0;
        edit->onEnter = [&] { ++enters; };
        edit->onExit = [&] { ++exits; };

        leave();

        EXPECT_EQ(edit->hasFocus(), !c.leaves);
        EXPECT_EQ(edit->beeps, c.leaves ? 0 : 1);
        EXPECT_EQ(exits, c.leaves ? 1 : 0);
        if (!c.leaves) {
            // Kept, not entered again: the text stays as typed, wholly selected.
            EXPECT_EQ(enters, 0);
            EXPECT_EQ(edit->text(), c.text);
            EXPECT_EQ(edit->selectedText(), c.text);
            // The lower bound is itself in range, so this exit succeeds and the next case starts
            // with the focus outside.
            edit->setText(c.min);
            leave();
            EXPECT_TRUE(other->hasFocus());
        }
    }
}

TEST_F(NumEditTest, AnotherWindowOnlyBorrowsTheFocus) {
    edit->setMinValue(dec("1"));
    edit->setMaxValue(dec("10"));
    enter();
    // Out of range on purpose: a range check on losing window activation would beep, and a fresh
    // entry would rewrite this as "11,00" and select it.
    edit->setText("11");
    edit->setCursorPosition(1);
    int enters = 0;
    int exits = 0;
    edit->onEnter = [&] { ++enters; };
    edit->onExit = [&] { ++exits; };

    QWidget box;
    box.show();
    box.activateWindow();
    // Waits until the other window is really active, so that the edit has lost the focus before
    // the box closes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.close();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), "11");
    EXPECT_EQ(edit->cursorPosition(), 1);
    EXPECT_EQ(edit->beeps, 0);
    EXPECT_EQ(enters, 0);
    EXPECT_EQ(exits, 0);
}

TEST_F(NumEditTest, OutOfRangeHandlerReplacesTheBeep) {
    ScriptedDialogs dialogs;
    dialogs.expect(Dialogs::Kind::Warning, "Valor fora da faixa");
    edit->onOutOfRange = [] {
        Dialogs::warning("Valor fora da faixa");
        // Nothing around leave() catches this, so the edit itself must absorb the Abort and still
        // keep the focus.
        throw Abort();
    };
    edit->setMinValue(dec("1"));
    edit->setMaxValue(dec("10"));
    enter();
    edit->setText("11");
    leave();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->beeps, 0);
}

TEST_F(NumEditTest, TwoEditsOutOfRangeDoNotFightOverTheFocus) {
    auto* second = new CountingNumEdit(&window);
    window.layout()->addWidget(second);
    // A child added to a window already shown starts hidden, and a hidden widget cannot take the
    // focus at once.
    second->show();
    for (TNumEdit* e : {static_cast<TNumEdit*>(edit), static_cast<TNumEdit*>(second)}) {
        e->setMinValue(dec("1"));
        e->setMaxValue(dec("10"));
        // Accepted although 50 lies outside 1 to 10, because the range is checked on leaving, not
        // on setting.
        e->setValue(dec("50"));
    }
    int secondEnters = 0;
    second->onEnter = [&] { ++secondEnters; };
    enter();
    // The first edit refuses to let go and takes the focus back. The second, also out of range,
    // must not treat losing it as an exit of its own, or the two would pull it back and forth.
    second->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->beeps, 1);
    EXPECT_EQ(second->beeps, 0);
    EXPECT_EQ(secondEnters, 0);
}

TEST_F(NumEditTest, ExitHandlerMayTakeTheFocusBack) {
    int enters = 0;
    edit->onEnter = [&] { ++enters; };
    // Unlike a refused exit, this one completes, so coming back is a full entry: "5" becomes
    // "5,00", is selected, and onEnter runs a second time.
    edit->onExit = [this] { edit->setFocus(); };
    enter();
    edit->setText("5");
    leave();
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), "5,00");
    EXPECT_EQ(edit->selectedText(), "5,00");
    EXPECT_EQ(enters, 2);
}

TEST_F(NumEditTest, FirstClickSelectsAllLaterClicksPlaceTheCaret) {
    edit->setValue(dec("1234.5"));
    // A point near the left edge at half height; both clicks use it, so only the focus state
    // differs between them.
    const QPoint left(6, edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, {}, left);
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), "1234,50");
    QTest::mouseClick(edit, Qt::LeftButton, {}, left);
    EXPECT_FALSE(edit->hasSelectedText());
}

}  // namespace
