#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// The date and time patterns of fields, edits, reports and file names ("dd/mm/yyyy",
// "dd/mm/yyyy hh:nn:ss", "hh:nn", "mm/yyyy", "yyyy-mm-dd", "yymmdd" ...). Letters are read
// without regard to case:
//   d day, dd two-digit day; m month, mm two-digit month; yy two-digit year, yyyy (or yyy)
//   four-digit year; h hour, hh two-digit hour (0..23); n minute, nn two-digit minute;
//   s second, ss two-digit second; z millisecond, zzz three-digit millisecond.
//   "m"/"mm" right after an hour with no other letter between ("hh:mm") means minutes.
// Text in single or double quotes and every other character are literal. Names of days and
// months (ddd, mmm) are not supported: a longer run reads as its two-digit form.
class DateFormat {
public:
    explicit DateFormat(const QString& pattern);

    // The system's zero date, 30/12/1899: the date of a value that has only a time.
    static QDate zeroDate() { return QDate(1899, 12, 30); }

    const QString& pattern() const { return m_pattern; }

    // An invalid (null) value formats as an empty text.
    QString format(const QDateTime& value) const;
    QString format(const QDate& value) const;

    // Strict: every literal must match, two-digit fields take exactly two digits (one-letter
    // fields one or two), nothing may follow, and the date and time must exist (31/02/2024
    // and 24:00 fail). Any failure gives an empty optional. Fields the pattern lacks default
    // to day 1, month 1 and the current year; a pattern without any date field gives a time
    // on the zero date. Two-digit years fall within 50 years of the current year.
    std::optional<QDateTime> parseDateTime(const QString& text) const;
    std::optional<QDate> parseDate(const QString& text) const;

private:
    enum class Field { Literal, Day, Month, Year, Hour, Minute, Second, Millisecond };
    struct Token {
        Field field;
        int width;     // digits written: 1 means no zero padding
        QString text;  // a literal's text
    };

    static std::vector<Token> tokenize(const QString& pattern);

    QString m_pattern;
    std::vector<Token> m_tokens;
};
