#include "framework/C_NumEdit.h"

#include "platform/core/DisplayFormat.h"
#include "platform/widgets/Guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr QChar Separator = u',';

// Runs an event handler through guard(): a refusal in it (Abort) or a failure ends the
// handler, never the control's own work around it.
template <class Handler, class... Args>
void run(const Handler& handler, Args... args) {
    if (handler) guard([&] { handler(args...); })();
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// "0", "0.00", "#,##0.00": a display format pattern with `decimals` places.
QString numberPattern(int decimals, bool grouped) {
    QString pattern = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0) pattern += u'.' + QString(decimals, u'0');
    return pattern;
}

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxLength(MaxLength);
    setValue(Decimal());
}

void TNumEdit::setDecimals(int decimals) {
    if (decimals < 0 || decimals > MaxDecimals)
        throw std::out_of_range("TNumEdit: " + std::to_string(decimals) + " decimals (at most "
                                + std::to_string(MaxDecimals) + ")");
    const Decimal current = value();
    m_decimals = decimals;
    setValue(current);
}

void TNumEdit::setShowSeparator(bool show) {
    if (show == m_showSeparator) return;
    m_showSeparator = show;
    update();
}

Decimal TNumEdit::value() const {
    const QString text = this->text();
    // A control still showing its own name as text has never been given a value.
    if (text == objectName()) return Decimal();
    QString number = QStringLiteral("0");
    bool hasSeparator = false;
    for (const QChar c : text) {
        if (isDigit(c)) {
            number += c;
        } else if (c == Separator && !hasSeparator) {
            number += u'.';
            hasSeparator = true;
        }
    }
    const Decimal magnitude = Decimal::parse(number);
    return text.startsWith(u'-') ? -magnitude : magnitude;
}

void TNumEdit::setValue(const Decimal& value) {
    const QString text = fixedText(value);
    if (text.size() > MaxLength)
        throw std::overflow_error("TNumEdit: " + value.toString().toStdString() + " does not fit "
                                  + std::to_string(MaxLength) + " characters");
    setText(text);
    if (m_editing) selectAll();
}

QString TNumEdit::formattedText() const {
    return DisplayFormat(numberPattern(m_decimals, m_showSeparator)).format(value());
}

QString TNumEdit::fixedText(const Decimal& value) const {
    return DisplayFormat(numberPattern(m_decimals, false)).format(value);
}

void TNumEdit::beep() { QApplication::beep(); }

// ---- keys

TNumEdit::Key TNumEdit::keyOf(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) return Key::Copy;
    if (event->matches(QKeySequence::Cut)) return Key::Cut;
    if (event->matches(QKeySequence::Paste)) return Key::Paste;
    if (event->key() == Qt::Key_Backspace) return Key::Backspace;
    const Qt::KeyboardModifiers commands =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl with a letter types a control character: the edit's other shortcuts (select all,
    // undo) are refused like any other character.
    if (commands == Qt::ControlModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return Key::Other;
    const QString text = event->text();
    if (commands != Qt::NoModifier || text.size() != 1 || !text.front().isPrint())
        return Key::NotFiltered;
    const QChar c = text.front();
    if (isDigit(c)) return Key::Digit;
    if (c == u',' || c == u'.') return Key::Separator;
    if (c == u'-') return Key::Minus;
    return Key::Other;
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    run(onKeyDown, event);
    const Key key = keyOf(event);
    // A read-only control changes nothing, not even the sign; copying still works.
    if (isReadOnly() || key == Key::NotFiltered)
        QLineEdit::keyPressEvent(event);
    else
        filterKey(key, event);
}

void TNumEdit::filterKey(Key key, QKeyEvent* event) {
    event->accept();
    if (refuses(key)) {
        beep();
        return;
    }
    if (key == Key::Minus && !wholeTextSelected()) {
        toggleSign();
        return;
    }
    if (key == Key::Separator) {
        typeSeparator();
        return;
    }
    // With every decimal place taken, a digit typed among the decimals takes the place of the
    // last one; at the end it is refused. Backspace, copy and cut insert nothing, so they
    // never push a decimal out.
    if ((key == Key::Digit || key == Key::Paste) && decimalsFull()) {
        if (cursorPosition() == text().size()) {
            beep();
            return;
        }
        dropLastDecimal();
    }
    QLineEdit::keyPressEvent(event);
}

bool TNumEdit::refuses(Key key) const {
    if (key == Key::Other) return true;
    // Nothing may stand before the minus sign of a negative number.
    if (key != Key::Minus && caretAtStart() && value().sign() < 0) return true;
    return key == Key::Separator && m_decimals == 0;
}

// An empty text counts as wholly selected: whatever is typed replaces it.
bool TNumEdit::wholeTextSelected() const { return selectionLength() == text().size(); }

bool TNumEdit::caretAtStart() const { return cursorPosition() == 0 && !hasSelectedText(); }

bool TNumEdit::decimalsFull() const {
    const qsizetype separator = text().indexOf(Separator);
    return separator >= 0 && !hasSelectedText() && cursorPosition() > separator
           && text().size() - separator - 1 >= m_decimals;
}

// The caret keeps its place among the digits.
void TNumEdit::toggleSign() {
    const int sign = value().sign();
    const int caret = cursorPosition();
    if (sign > 0) {
        if (text().size() >= maxLength()) {
            beep();
            return;
        }
        setText(u'-' + text());
        setCursorPosition(caret + 1);
    } else if (sign < 0) {
        setText(text().mid(1));
        setCursorPosition(std::max(caret - 1, 0));
    }
}

// A second separator only moves the caret behind the first. A new one replaces the selection
// and keeps at most `decimals` characters after it. With the whole text selected it starts
// a new number (",").
void TNumEdit::typeSeparator() {
    const qsizetype existing = text().indexOf(Separator);
    if (existing >= 0 && !wholeTextSelected()) {
        setCursorPosition(static_cast<int>(existing) + 1);
        return;
    }
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    setText(text().left(start) + Separator + text().mid(end, m_decimals));
    setCursorPosition(start + 1);
}

void TNumEdit::dropLastDecimal() {
    const int caret = cursorPosition();
    setText(text().chopped(1));
    setCursorPosition(caret);
}

// ---- focus and mouse

void TNumEdit::focusInEvent(QFocusEvent* event) {
    // Back from a menu, another window or a refused exit: the user never left.
    if (m_editing) {
        QLineEdit::focusInEvent(event);
        return;
    }
    m_editing = true;
    m_focusedByClick = event->reason() == Qt::MouseFocusReason;
    setText(fixedText(value()));
    QLineEdit::focusInEvent(event);
    run(onEnter);
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    // Not entered: another control took the focus back before this one got it.
    if (!m_editing || m_keepingFocus) return;
    // A menu or another window borrows the focus; it comes back here.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    if (!inRange()) {
        refuseExit();
        return;
    }
    m_editing = false;
    update();
    QLineEdit::focusOutEvent(event);
    run(onExit);
}

bool TNumEdit::inRange() const {
    if (m_minValue.isZero() && m_maxValue.isZero()) return true;
    const Decimal current = value();
    return current >= m_minValue && current <= m_maxValue;
}

void TNumEdit::refuseExit() {
    if (onOutOfRange)
        run(onOutOfRange);
    else
        beep();
    selectAll();
    m_keepingFocus = true;
    setFocus(Qt::OtherFocusReason);
    m_keepingFocus = false;
    // Another control out of its own range may have kept the focus in turn.
    if (!hasFocus()) {
        m_editing = false;
        update();
    }
}

// The click that focuses the control leaves the whole text selected; later clicks place
// the caret.
void TNumEdit::mousePressEvent(QMouseEvent* event) {
    if (m_focusedByClick && event->button() == Qt::LeftButton) return;
    m_focusedByClick = false;
    QLineEdit::mousePressEvent(event);
}

void TNumEdit::mouseMoveEvent(QMouseEvent* event) {
    if (m_focusedByClick) return;
    QLineEdit::mouseMoveEvent(event);
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    m_focusedByClick = false;
    QLineEdit::mouseReleaseEvent(event);
}

// ---- painting

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (m_editing) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = textArea(panel);
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, QStyle::visualAlignment(layoutDirection(), alignment()), formattedText());
}

// Where QLineEdit itself puts its text, with the room it keeps for the caret after it, so
// the number does not move on entering.
QRect TNumEdit::textArea(const QStyleOptionFrame& panel) const {
    constexpr int HorizontalMargin = 2;
    constexpr int VerticalMargin = 1;
    const int caretRoom = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this) + 1;
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
        .marginsRemoved(textMargins())
        .adjusted(HorizontalMargin, VerticalMargin, -HorizontalMargin - caretRoom, -VerticalMargin);
}
