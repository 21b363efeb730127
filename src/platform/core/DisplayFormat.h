#pragma once
#include "platform/core/Decimal.h"

#include <QString>
#include <vector>

// The number display formats of fields, grid columns and report texts, written with pt-BR
// separators ("." grouping, "," decimal):
//   - up to three sections "positive;negative;zero". A negative value uses the negative
//     section as written (no sign is added, so ",0.00;,0.00" shows none); when that section
//     is missing or empty the positive one is used with a leading "-". A value that rounds to
//     zero at the section's decimals uses the zero section when it is present and not empty,
//     and otherwise shows as zero without a sign.
//   - "0" a required digit, "#" an optional one; the first "0" before the point fixes the
//     least number of integer digits ("0000" zero-fills, "#.##" shows 0.5 as ",5"), the last
//     "0" after it the least number of decimals, and every placeholder after it the most
//     ("#0.00##" shows 1.5 as "1,50" and 1.23456 as "1,2346").
//   - "," anywhere before the point turns thousands grouping on; "." is the decimal point.
//   - text in single or double quotes is copied as it is; any other character ("%", "R$",
//     "-", "E") is copied too, with no scaling or exponent meaning.
// The value is rounded to the section's decimals half away from zero. An empty format
// shows the plain number with "," as the decimal point and no grouping.
class DisplayFormat {
public:
    explicit DisplayFormat(const QString& pattern = {});

    const QString& pattern() const { return m_pattern; }

    QString format(const Decimal& value) const;
    // Through Decimal::fromDouble: 2.675 shows as 2,68 at two decimals, as it reads.
    QString format(double value) const;

private:
    struct Token {
        enum class Kind { Literal, IntegerDigit, DecimalPoint, FractionDigit };
        Kind kind;
        QString text;  // a literal's text
        int index;     // a digit's place among the integer or fraction placeholders
    };
    struct Section {
        std::vector<Token> tokens;
        int integerPlaceholders = 0;
        int minIntegerDigits = 0;
        int minDecimals = 0;
        int maxDecimals = 0;
        bool grouped = false;
        bool isEmpty() const { return tokens.empty(); }
    };

    static std::vector<Section> parseSections(const QString& pattern);
    static QString render(const Section& section, const Decimal& rounded);

    QString m_pattern;
    std::vector<Section> m_sections;
};
