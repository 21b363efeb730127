#pragma once
#include "platform/core/Decimal.h"

#include <QLineEdit>
#include <QString>

#include <functional>

class QFocusEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QStyleOptionFrame;

// A single-line edit for decimal numbers. While it has the focus it holds the plain number
// ("1234567,50", all selected on entry) and takes only digits, one decimal separator and the
// sign key, never more than `decimals` decimal places; without the focus it shows the number
// formatted ("1.234.567,50") at its alignment, right by default. With a range set (minValue
// or maxValue not 0) it keeps the focus while its value is outside it.
//
// Numbers are written the Brazilian way, as everywhere in the system: "," is the decimal
// separator (the "." key types it too) and "." groups thousands.
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)
    Q_PROPERTY(Decimal maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(Decimal minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(bool showSeparator READ showSeparator WRITE setShowSeparator)
    Q_PROPERTY(Decimal value READ value WRITE setValue)

public:
    // Limits that keep every text the edit can hold, rounded to its decimals, within
    // Decimal's 38 digits: at most 30 characters, at most 8 decimals.
    static constexpr int MaxLength = 30;
    static constexpr int MaxDecimals = 8;

    explicit TNumEdit(QWidget* parent = nullptr);

    int decimals() const { return m_decimals; }
    // Rewrites the text at the new number of decimals. Throws std::out_of_range outside
    // 0..MaxDecimals.
    void setDecimals(int decimals);

    // The range the value must be in to leave the control; both 0 (the default) is no range.
    Decimal maxValue() const { return m_maxValue; }
    void setMaxValue(const Decimal& value) { m_maxValue = value; }
    Decimal minValue() const { return m_minValue; }
    void setMinValue(const Decimal& value) { m_minValue = value; }

    // Thousands separators in the display without the focus (default true).
    bool showSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);

    // The number in the text: its digits and its first decimal separator, everything else
    // skipped, negative when the text starts with "-"; a text without digits reads as 0.
    Decimal value() const;
    // Writes the value with `decimals` places, rounded half away from zero as the display
    // formats round, without thousands separators. Throws std::overflow_error when that text is longer than MaxLength.
    void setValue(const Decimal& value);

    // What the control shows without the focus: the value with `decimals` places and,
    // with showSeparator, thousands separators.
    QString formattedText() const;

    // Events, one handler each. Each runs through guard(): a handler that refuses (shows its
    // message and throws Abort) ends itself, and the control carries on.

    // The user entered the control (not when a menu, another window or a refused exit
    // gives the focus back).
    std::function<void()> onEnter;
    // The user left the control with its value in range.
    std::function<void()> onExit;
    // Every key pressed in the control, before the control handles it (F3 opens lookups).
    std::function<void(QKeyEvent*)> onKeyDown;
    // Leaving was refused because the value is out of range; when set, it replaces the beep.
    std::function<void()> onOutOfRange;

protected:
    // Refuses a key or an exit audibly.
    virtual void beep();

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A key as the filter sees it; keys it leaves alone (arrows, Home, Delete, Enter, Tab,
    // function keys) are NotFiltered.
    enum class Key { NotFiltered, Digit, Separator, Minus, Backspace, Copy, Cut, Paste, Other };
    static Key keyOf(const QKeyEvent* event);

    void filterKey(Key key, QKeyEvent* event);
    bool refuses(Key key) const;
    bool wholeTextSelected() const;
    bool caretAtStart() const;
    bool decimalsFull() const;
    void toggleSign();
    void typeSeparator();
    void dropLastDecimal();

    QString fixedText(const Decimal& value) const;
    bool inRange() const;
    void refuseExit();
    QRect textArea(const QStyleOptionFrame& panel) const;

    int m_decimals = 2;
    Decimal m_maxValue;
    Decimal m_minValue;
    bool m_showSeparator = true;

    bool m_editing = false;        // between entering and leaving: the plain text shows
    bool m_keepingFocus = false;   // while taking the focus back from a refused exit
    bool m_focusedByClick = false; // from a click that focused the control to its release
};
