/*
 * Turns a pattern into a list of tokens once, at construction, and then walks that same list both
 * to write a date and to read one. Formatting appends the text of each token; parsing consumes the
 * input token by token and stops at the first mismatch. The QDate versions go through the
 * QDateTime ones, so the rules live in one place. Nothing changes after construction.
 */
#include "platform/core/DateFormat.h"

#include <QTime>

namespace {

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

// Counts equal letters from start without regard to case, so "Dd" is one run of 2. start must lie
// inside the pattern.
qsizetype runLength(const QString& pattern, qsizetype start) {
    const QChar letter = pattern[start].toLower();
    qsizetype end = start;
    while (end < pattern.size() && pattern[end].toLower() == letter) ++end;
    return end - start;
}

// Width is a minimum: 7 at width 2 gives "07", while 123 at width 2 stays "123".
QString padded(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

// The year nearest to `currentYear` whose last two digits are `twoDigits`.
int expandTwoDigitYear(int twoDigits, int currentYear) {
    // Starts in the current century and shifts at most once, giving a year from currentYear - 49
    // to currentYear + 50. In 2024, 74 stays 2074 and 75 becomes 1975; in 2060, 05 becomes 2105.
    int year = currentYear - currentYear % 100 + twoDigits;
    if (year > currentYear + 50) year -= 100;
    else if (year <= currentYear - 50) year += 100;
    return year;
}

}  // namespace

DateFormat::DateFormat(const QString& pattern) : m_pattern(pattern), m_tokens(tokenize(pattern)) {}

std::vector<DateFormat::Token> DateFormat::tokenize(const QString& pattern) {
    std::vector<Token> tokens;
    QString literal;
    // Gathers neighbouring literal pieces into one token, and must run before a field is added so
    // that the order of the pattern is kept.
    auto flushLiteral = [&] {
        if (literal.isEmpty()) return;
        tokens.push_back({Field::Literal, 0, literal});
        literal.clear();
    };
    bool afterHour = false;  // "m" means minutes while no other letter came since an hour
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (isQuote(c)) {
            qsizetype close = pattern.indexOf(c, i + 1);
            // A quote left open takes the rest of the pattern as literal text.
            if (close < 0) close = pattern.size();
            literal += pattern.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (!c.isLetter()) {
            literal += c;
            ++i;
            continue;
        }
        const qsizetype run = runLength(pattern, i);
        const int pair = run >= 2 ? 2 : 1;
        Token token{Field::Literal, 0, {}};
        switch (c.toLower().unicode()) {
        case u'd': token = {Field::Day, pair, {}}; break;
        case u'm': token = {afterHour ? Field::Minute : Field::Month, pair, {}}; break;
        // "y" and "yy" both mean two digits; three or more letters mean four.
        case u'y': token = {Field::Year, run >= 3 ? 4 : 2, {}}; break;
        case u'h': token = {Field::Hour, pair, {}}; break;
        case u'n': token = {Field::Minute, pair, {}}; break;
        case u's': token = {Field::Second, pair, {}}; break;
        case u'z': token = {Field::Millisecond, run >= 2 ? 3 : 1, {}}; break;
        default: break;
        }
        // Separators and quoted text never reach this line, so in "hh:mm" the colon keeps the hour
        // in force. Any other letter run ends it: in "hh:nn mm" the last field is the month.
        afterHour = token.field == Field::Hour;
        if (token.field == Field::Literal) {
            // Letters that name no field stand for themselves, such as the T in
            // "yyyy-mm-ddThh:nn".
            literal += pattern.mid(i, run);
        } else {
            flushLiteral();
            tokens.push_back(token);
        }
        i += run;
    }
    flushLiteral();
    return tokens;
}

QString DateFormat::format(const QDate& value) const {
    return value.isValid() ? format(QDateTime(value, QTime(0, 0))) : QString();
}

QString DateFormat::format(const QDateTime& value) const {
    if (!value.isValid()) return {};
    const QDate date = value.date();
    const QTime time = value.time();
    QString text;
    for (const Token& token : m_tokens) {
        switch (token.field) {
        case Field::Literal: text += token.text; break;
        case Field::Day: text += padded(date.day(), token.width); break;
        case Field::Month: text += padded(date.month(), token.width); break;
        // Two-digit years drop the century before padding: 2005 gives 5, then "05".
        case Field::Year: text += padded(token.width == 2 ? date.year() % 100 : date.year(), token.width); break;
        case Field::Hour: text += padded(time.hour(), token.width); break;
        case Field::Minute: text += padded(time.minute(), token.width); break;
        case Field::Second: text += padded(time.second(), token.width); break;
        case Field::Millisecond: text += padded(time.msec(), token.width); break;
        }
    }
    return text;
}

std::optional<QDateTime> DateFormat::parseDateTime(const QString& text) const {
    // Read once, so the default year and the two-digit expansion use the same year even if it
    // changes during the call.
    const int currentYear = QDate::currentDate().year();
    int day = 1, month = 1, year = currentYear;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    bool hasDate = false;
    qsizetype pos = 0;
    for (const Token& token : m_tokens) {
        if (token.field == Field::Literal) {
            if (!QStringView(text).mid(pos).startsWith(token.text)) return std::nullopt;
            pos += token.text.size();
            continue;
        }
        // A one-letter field takes one or two digits (one to three for milliseconds).
        const int minDigits = token.width == 1 ? 1 : token.width;
        // Fixed widths let patterns without separators work: "yymmdd" splits "240315" into 24, 03
        // and 15. One-letter fields take as many digits as they can, so "dm" reads "123" as day
        // 12, month 3.
        const int maxDigits = token.width == 1 ? (token.field == Field::Millisecond ? 3 : 2) : token.width;
        int value = 0;
        int digits = 0;
        // Accepts ASCII digits only; the limit on digits also keeps value far from overflow.
        while (digits < maxDigits && pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
            value = value * 10 + (text[pos].unicode() - u'0');
            ++digits;
            ++pos;
        }
        if (digits < minDigits) return std::nullopt;
        switch (token.field) {
        case Field::Day: day = value; hasDate = true; break;
        case Field::Month: month = value; hasDate = true; break;
        case Field::Year:
            year = token.width == 2 ? expandTwoDigitYear(value, currentYear) : value;
            hasDate = true;
            break;
        case Field::Hour: hour = value; break;
        case Field::Minute: minute = value; break;
        case Field::Second: second = value; break;
        case Field::Millisecond: millisecond = value; break;
        case Field::Literal: break;
        }
    }
    if (pos != text.size()) return std::nullopt;
    // One date field is enough to leave the zero date: "mm/yyyy" with "02/2024" gives 01/02/2024,
    // while "hh:nn" falls on 30/12/1899.
    const QDate date = hasDate ? QDate(year, month, day) : zeroDate();
    if (!date.isValid() || !QTime::isValid(hour, minute, second, millisecond)) return std::nullopt;
    return QDateTime(date, QTime(hour, minute, second, millisecond));
}

// Time fields in the pattern must still be present and valid, though their values are dropped.
std::optional<QDate> DateFormat::parseDate(const QString& text) const {
    const auto value = parseDateTime(text);
    if (!value) return std::nullopt;
    return value->date();
}
