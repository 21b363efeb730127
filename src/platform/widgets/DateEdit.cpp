/*
 * Limits typing to date digits and converts between that text and a QDate, an invalid date and an
 * empty edit standing for each other.
 */
#include "platform/widgets/DateEdit.h"

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99/99/9999;_"));
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
}

QDate DateEdit::date() const { return QDate::fromString(text(), QStringLiteral("dd/MM/yyyy")); }

void DateEdit::setDate(const QDate& date) {
    setText(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}
