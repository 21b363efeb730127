/*
 * Parses a display pattern once, at construction, into sections of tokens and then writes numbers
 * through them. parseSections cuts the pattern at its unquoted semicolons and gives each section
 * its tokens and digit limits. format chooses a section by the value's sign, rounds, and chooses
 * again if the result is zero. render then walks the tokens; it neither rounds nor adds a sign, so
 * it must receive a non-negative number whose scale is that section's maxDecimals.
 */
#include "platform/core/DisplayFormat.h"

#include <QStringList>

namespace {

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

// Splits at the ";" that are not inside quotes.
QStringList splitSections(const QString& pattern) {
    // Starts with one empty section so that sections.last() is valid from the first character.
    QStringList sections(QString{});
    QChar quote;
    for (const QChar c : pattern) {
        if (quote.isNull() && c == u';') {
            sections.append(QString{});
            continue;
        }
        // Only the same character closes a quote, so an apostrophe inside double quotes is plain
        // text. The quotes stay in the section because parseSections still has to see them.
        if (quote.isNull() && isQuote(c)) quote = c;
        else if (c == quote) quote = QChar();
        sections.last() += c;
    }
    return sections;
}

}  // namespace

DisplayFormat::DisplayFormat(const QString& pattern)
    : m_pattern(pattern), m_sections(parseSections(pattern)) {}

std::vector<DisplayFormat::Section> DisplayFormat::parseSections(const QString& pattern) {
    std::vector<Section> sections;
    if (pattern.isEmpty()) return sections;
    for (const QString& text : splitSections(pattern)) {
        Section section;
        QString literal;
        // Neighbouring literal characters gather into one token, which has to be pushed before a
        // digit or point token to keep the pattern's order.
        auto flushLiteral = [&] {
            if (literal.isEmpty()) return;
            section.tokens.push_back({Token::Kind::Literal, literal, 0});
            literal.clear();
        };
        bool afterPoint = false;
        int firstRequiredInteger = -1;
        int lastRequiredFraction = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (isQuote(c)) {
                qsizetype close = text.indexOf(c, i + 1);
                // An unclosed quote runs to the end of the section.
                if (close < 0) close = text.size();
                literal += text.mid(i + 1, close - i - 1);
                i = close;
            } else if (c == u'0' || c == u'#') {
                flushLiteral();
                if (afterPoint) {
                    if (c == u'0') lastRequiredFraction = section.maxDecimals;
                    section.tokens.push_back({Token::Kind::FractionDigit, {}, section.maxDecimals++});
                } else {
                    if (c == u'0' && firstRequiredInteger < 0) firstRequiredInteger = section.integerPlaceholders;
                    section.tokens.push_back({Token::Kind::IntegerDigit, {}, section.integerPlaceholders++});
                }
            } else if (c == u'.' && !afterPoint) {
                flushLiteral();
                section.tokens.push_back({Token::Kind::DecimalPoint, {}, 0});
                // From here on placeholders count as decimals, and a second point is copied as a
                // literal.
                afterPoint = true;
            } else if (c == u',') {
                if (!afterPoint) section.grouped = true;
            } else {
                literal += c;
            }
        }
        flushLiteral();
        // "#,##0" has 4 placeholders with the first "0" at index 3, so at least 1 integer digit is
        // shown.
        if (firstRequiredInteger >= 0) section.minIntegerDigits = section.integerPlaceholders - firstRequiredInteger;
        section.minDecimals = lastRequiredFraction + 1;
        sections.push_back(std::move(section));
    }
    return sections;
}

QString DisplayFormat::format(double value) const { return format(Decimal::fromDouble(value)); }

QString DisplayFormat::format(const Decimal& value) const {
    if (m_sections.empty()) return value.toString().replace(u'.', u',');

    const Section& positive = m_sections[0];
    const Section* section = &positive;
    bool addSign = false;
    if (value.sign() < 0) {
        if (m_sections.size() > 1 && !m_sections[1].isEmpty()) section = &m_sections[1];
        else addSign = true;
    }
    // Rounding comes before the zero test, so -0.004 at two decimals shows no minus sign.
    const Decimal rounded = value.abs().round(section->maxDecimals, RoundingMode::HalfAwayFromZero);
    if (rounded.isZero()) {
        const bool hasZeroSection = m_sections.size() > 2 && !m_sections[2].isEmpty();
        const Section& zero = hasZeroSection ? m_sections[2] : positive;
        // The zero section may have other decimals than the section used for rounding, so zero is
        // built anew at its scale.
        return render(zero, Decimal().round(zero.maxDecimals));
    }
    const QString text = render(*section, rounded);
    // The sign goes before any leading literal: -5 in "R$ 0.00" gives "-R$ 5,00".
    return addSign ? u'-' + text : text;
}

// Writes a non-negative value already rounded to the section's decimals.
QString DisplayFormat::render(const Section& section, const Decimal& rounded) {
    const QString digits = rounded.toString();
    const qsizetype point = digits.indexOf(u'.');
    QString integer = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point + 1);
    // A lone zero counts as no digits; the padding below restores it where the section requires
    // one.
    if (integer == u"0") integer.clear();
    if (integer.size() < section.minIntegerDigits)
        integer.prepend(QString(section.minIntegerDigits - integer.size(), u'0'));
    // Trims optional trailing zeros: 1.5 in "#0.00##" arrives as "5000" and stops at "50".
    qsizetype shownDecimals = fraction.size();
    while (shownDecimals > section.minDecimals && fraction[shownDecimals - 1] == u'0') --shownDecimals;

    QString text;
    // `place` counts integer digits from the right: 0 is the units digit.
    auto putIntegerDigit = [&](qsizetype place) {
        text += integer[integer.size() - 1 - place];
        // The separator follows the digit at place 3, 6 and so on, so it never ends the integer
        // part.
        if (section.grouped && place > 0 && place % 3 == 0) text += u'.';
    };
    auto putIntegerDigitsFrom = [&](qsizetype place) {
        for (qsizetype p = integer.size() - 1; p >= place; --p) putIntegerDigit(p);
    };
    for (const Token& token : section.tokens) {
        switch (token.kind) {
        case Token::Kind::Literal: text += token.text; break;
        case Token::Kind::IntegerDigit: {
            // The leftmost placeholder also takes every digit the format has no place for.
            const qsizetype place = section.integerPlaceholders - 1 - token.index;
            // 1234567 in "#,##0" writes "1.234." here, from place 6 down to 3, and the other
            // placeholders add "567".
            if (token.index == 0) putIntegerDigitsFrom(place);
            else if (place < integer.size()) putIntegerDigit(place);
            break;
        }
        case Token::Kind::DecimalPoint:
            // With no integer placeholder, as in ".00", the whole integer part is written before
            // the point, so 12.5 gives "12,50".
            if (section.integerPlaceholders == 0) putIntegerDigitsFrom(0);
            // "0.##" shows 3 as "3", without a dangling comma.
            if (shownDecimals > 0) text += u',';
            break;
        case Token::Kind::FractionDigit:
            if (token.index < shownDecimals) text += fraction[token.index];
            break;
        }
    }
    return text;
}
