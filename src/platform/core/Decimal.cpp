#include "platform/core/Decimal.h"

#include <QLatin1StringView>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using Int128 = __int128;
using UInt128 = unsigned __int128;

constexpr Int128 MaxUnits = static_cast<Int128>((static_cast<UInt128>(1) << 127) - 1);
constexpr UInt128 MaxUnitsTenth = static_cast<UInt128>(MaxUnits) / 10;
constexpr unsigned MaxUnitsLastDigit = static_cast<unsigned>(static_cast<UInt128>(MaxUnits) % 10);

constexpr std::array<UInt128, Decimal::MaxScale + 1> PowersOf10 = [] {
    std::array<UInt128, Decimal::MaxScale + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

Int128 powerOf10(int n) { return static_cast<Int128>(PowersOf10[static_cast<std::size_t>(n)]); }

UInt128 magnitude(Int128 units) { return units < 0 ? -static_cast<UInt128>(units) : units; }

[[noreturn]] void throwOverflow(const std::string& operation) {
    throw std::overflow_error("Decimal overflow: " + operation
                              + " exceeds the 128-bit range (about 38 significant digits)");
}

// The most negative 128-bit value is excluded too, so negation and abs() never overflow.
Int128 checkedMultiply(Int128 a, Int128 b, const char* operation) {
    Int128 result;
    if (__builtin_mul_overflow(a, b, &result) || result < -MaxUnits) throwOverflow(operation);
    return result;
}

Int128 checkedAdd(Int128 a, Int128 b, const char* operation) {
    Int128 result;
    if (__builtin_add_overflow(a, b, &result) || result < -MaxUnits) throwOverflow(operation);
    return result;
}

void requireDecimals(int decimals) {
    if (decimals < 0 || decimals > Decimal::MaxScale)
        throw std::invalid_argument("Decimal: " + std::to_string(decimals)
                                    + " decimal places requested; the range is 0..38");
}

// Whether a quotient whose division left `remainder` (< divisor) moves one unit away from
// zero. Compares 2·remainder with the divisor as remainder with divisor − remainder, which
// cannot overflow.
bool roundsAway(UInt128 remainder, UInt128 divisor, bool quotientIsOdd, RoundingMode mode) {
    const UInt128 rest = divisor - remainder;
    switch (mode) {
    case RoundingMode::HalfEven: return remainder > rest || (remainder == rest && quotientIsOdd);
    case RoundingMode::HalfAwayFromZero: return remainder >= rest;
    case RoundingMode::TowardZero: return false;
    }
    return false;
}

// The next digit of a long division: (remainder·10) / divisor, leaving (remainder·10) mod
// divisor in remainder. Adds the remainder ten times, reducing at each step, so no
// intermediate exceeds the divisor whatever its size.
int nextQuotientDigit(UInt128& remainder, UInt128 divisor) {
    int digit = 0;
    UInt128 accumulated = 0;
    for (int i = 0; i < 10; ++i) {
        const UInt128 room = divisor - accumulated;
        if (remainder >= room) {
            accumulated = remainder - room;
            ++digit;
        } else {
            accumulated += remainder;
        }
    }
    remainder = accumulated;
    return digit;
}

std::string digitsOf(UInt128 value) {
    char buffer[40];
    char* end = buffer + sizeof buffer;
    char* begin = end;
    do {
        *--begin = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0);
    return std::string(begin, end);
}

// Writes units/10^scale with `point` and, when `group` is not 0, groups of three integer digits.
std::string numberText(Int128 units, int scale, char point, char group) {
    std::string digits = digitsOf(magnitude(units));
    const std::size_t fractionLength = static_cast<std::size_t>(scale);
    if (digits.size() <= fractionLength) digits.insert(0, fractionLength + 1 - digits.size(), '0');
    const std::size_t integerLength = digits.size() - fractionLength;

    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 2);
    if (units < 0) text += '-';
    for (std::size_t i = 0; i < integerLength; ++i) {
        text += digits[i];
        const std::size_t left = integerLength - 1 - i;
        if (group != 0 && left > 0 && left % 3 == 0) text += group;
    }
    if (scale > 0) {
        text += point;
        text.append(digits, integerLength);
    }
    return text;
}

// The text in double quotes, for messages. Built as a QString: prepending to a temporary
// std::string here trips GCC 12's -Wrestrict when inlined at -O2 and above.
std::string quoted(QAnyStringView text) { return QStringLiteral("\"%1\"").arg(text.toString()).toStdString(); }

char16_t codeUnit(QChar c) { return c.unicode(); }
char16_t codeUnit(QLatin1Char c) { return c.unicode(); }
char16_t codeUnit(char c) { return static_cast<unsigned char>(c); }

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

struct Syntax {
    char16_t point;
    char16_t group;  // 0 when the syntax has no grouping
};

constexpr Syntax CSyntax{u'.', 0};
constexpr Syntax PtBrSyntax{u',', u'.'};

// Reads sign, digits, grouping marks and point. Returns nothing when the text is not a
// number in `syntax`; throws std::overflow_error when it is one that does not fit.
template <typename View>
std::optional<std::pair<Int128, int>> scanNumber(View view, Syntax syntax, QAnyStringView original) {
    qsizetype begin = 0;
    qsizetype end = view.size();
    while (begin < end && isBlank(codeUnit(view[begin]))) ++begin;
    while (end > begin && isBlank(codeUnit(view[end - 1]))) --end;

    bool negative = false;
    if (begin < end && (codeUnit(view[begin]) == u'-' || codeUnit(view[begin]) == u'+')) {
        negative = codeUnit(view[begin]) == u'-';
        ++begin;
    }

    UInt128 units = 0;
    int digits = 0;
    int scale = 0;
    bool inFraction = false;
    bool grouped = false;
    int digitsSinceMark = 0;  // integer digits since the start or the last grouping mark
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = codeUnit(view[i]);
        if (c >= u'0' && c <= u'9') {
            const unsigned digit = c - u'0';
            // units * 10 + digit <= MaxUnits, without a 128-bit division per digit
            if (units > MaxUnitsTenth || (units == MaxUnitsTenth && digit > MaxUnitsLastDigit))
                throwOverflow(quoted(original));
            units = units * 10 + digit;
            ++digits;
            if (inFraction) ++scale;
            else ++digitsSinceMark;
        } else if (c == syntax.point && !inFraction) {
            if (grouped && digitsSinceMark != 3) return std::nullopt;
            inFraction = true;
        } else if (syntax.group != 0 && c == syntax.group && !inFraction) {
            const bool groupComplete = grouped ? digitsSinceMark == 3
                                               : digitsSinceMark >= 1 && digitsSinceMark <= 3;
            if (!groupComplete) return std::nullopt;
            grouped = true;
            digitsSinceMark = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    if (grouped && !inFraction && digitsSinceMark != 3) return std::nullopt;
    if (scale > Decimal::MaxScale)
        throw std::overflow_error("Decimal overflow: " + quoted(original) + " has more than 38 decimal places");
    const Int128 value = static_cast<Int128>(units);
    return std::pair{negative ? -value : value, scale};
}

std::optional<std::pair<Int128, int>> scan(QAnyStringView text, Syntax syntax) {
    return text.visit([&](auto view) { return scanNumber(view, syntax, text); });
}

// The server's usual NUMERIC text, "-1234.5600": an optional minus, at most 18 digits with
// at most one point among them and digits on both sides or before it, nothing else. Read in
// 64 bits; any other text (blanks, a plus, more digits, no digit) goes to scanNumber, which
// gives the same value for the texts read here.
std::optional<std::pair<Int128, int>> plainNumber(const char* p, qsizetype length) {
    const bool negative = length > 0 && p[0] == '-';
    qsizetype i = negative ? 1 : 0;
    if (length - i < 1 || length - i > 19) return std::nullopt;
    quint64 units = 0;
    int digits = 0;
    qsizetype point = -1;
    for (; i < length; ++i) {
        const unsigned digit = static_cast<unsigned char>(p[i]) - unsigned('0');
        if (digit <= 9) {
            units = units * 10 + digit;
            ++digits;
        } else if (p[i] == '.' && point < 0) {
            point = i;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || digits > 18) return std::nullopt;
    const int scale = point < 0 ? 0 : static_cast<int>(length - 1 - point);
    const Int128 value = static_cast<Int128>(units);
    return std::pair{negative ? -value : value, scale};
}

}  // namespace

Decimal Decimal::parse(QAnyStringView text) {
    // Latin-1 and UTF-8 agree on the ASCII bytes a plain number is made of.
    const auto plain = text.visit([](auto view) -> std::optional<std::pair<Int128, int>> {
        if constexpr (std::is_same_v<decltype(view), QStringView>) return std::nullopt;
        else return plainNumber(reinterpret_cast<const char*>(view.data()), view.size());
    });
    if (plain) return Decimal(plain->first, plain->second);
    const auto number = scan(text, CSyntax);
    if (!number)
        throw std::invalid_argument(quoted(text) + " is not a number (expected the form -1234.56)");
    return Decimal(number->first, number->second);
}

Decimal Decimal::parsePtBr(QAnyStringView text) {
    const auto number = scan(text, PtBrSyntax);
    if (!number)
        throw std::invalid_argument(quoted(text) + " is not a number (expected the form -1.234,56)");
    return Decimal(number->first, number->second);
}

Decimal Decimal::fromInt(qint64 value) { return Decimal(value, 0); }

Decimal Decimal::fromDouble(double value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("Decimal: " + std::to_string(value) + " is not a finite number");
    // Fixed notation without a precision is the shortest text that reads back as `value`.
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return parse(QLatin1StringView(buffer, result.ptr - buffer));
}

QString Decimal::toString() const {
    return QString::fromLatin1(numberText(m_units, m_scale, '.', 0));
}

QString Decimal::toPtBrString() const {
    return QString::fromLatin1(numberText(m_units, m_scale, ',', '.'));
}

double Decimal::toDouble() const {
    const std::string text = numberText(m_units, m_scale, '.', 0);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

qint64 Decimal::toInt64() const {
    const Int128 integer = m_units / powerOf10(m_scale);
    if (integer > std::numeric_limits<qint64>::max() || integer < std::numeric_limits<qint64>::min())
        throw std::overflow_error("Decimal overflow: " + numberText(m_units, m_scale, '.', 0)
                                  + " does not fit a 64-bit integer");
    return static_cast<qint64>(integer);
}

Decimal Decimal::withScale(int scale) const {
    return Decimal(checkedMultiply(m_units, powerOf10(scale - m_scale), "rescaling"), scale);
}

Decimal Decimal::round(int decimals, RoundingMode mode) const {
    requireDecimals(decimals);
    if (decimals >= m_scale) return withScale(decimals);
    const Int128 divisor = powerOf10(m_scale - decimals);
    const Int128 quotient = m_units / divisor;
    const UInt128 remainder = magnitude(m_units % divisor);
    const bool away = roundsAway(remainder, static_cast<UInt128>(divisor), (quotient & 1) != 0, mode);
    return Decimal(away ? quotient + sign() : quotient, decimals);
}

Decimal Decimal::divide(const Decimal& divisor, int decimals, RoundingMode mode) const {
    requireDecimals(decimals);
    if (divisor.isZero()) throw std::domain_error("Decimal: division by zero");

    // Quotient units = |this| · 10^shift / |divisor|, by long division.
    UInt128 numerator = magnitude(m_units);
    UInt128 denominator = magnitude(divisor.m_units);
    int shift = decimals + divisor.m_scale - m_scale;
    if (shift < 0) {
        const UInt128 factor = PowersOf10[static_cast<std::size_t>(-shift)];
        // A denominator past 2^128 is more than twice any numerator: the quotient rounds to 0.
        if (denominator > std::numeric_limits<UInt128>::max() / factor) return Decimal(0, decimals);
        denominator *= factor;
        shift = 0;
    }
    UInt128 quotient = numerator / denominator;
    UInt128 remainder = numerator % denominator;
    const UInt128 maxUnits = static_cast<UInt128>(MaxUnits);
    for (; shift > 0; --shift) {
        if (quotient > maxUnits / 10) throwOverflow("division");
        quotient = quotient * 10 + static_cast<unsigned>(nextQuotientDigit(remainder, denominator));
    }
    if (roundsAway(remainder, denominator, (quotient & 1) != 0, mode)) ++quotient;
    if (quotient > maxUnits) throwOverflow("division");

    const Int128 units = static_cast<Int128>(quotient);
    const bool negative = (m_units < 0) != (divisor.m_units < 0);
    return Decimal(negative ? -units : units, decimals);
}

Decimal Decimal::operator-() const { return Decimal(-m_units, m_scale); }

Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.m_scale, b.m_scale);
    return Decimal(checkedAdd(a.withScale(scale).m_units, b.withScale(scale).m_units, "addition"), scale);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }

Decimal operator*(const Decimal& a, const Decimal& b) {
    const int scale = a.m_scale + b.m_scale;
    if (scale > Decimal::MaxScale)
        throw std::overflow_error("Decimal overflow: a product with " + std::to_string(scale)
                                  + " decimal places exceeds 38; round an operand first");
    return Decimal(checkedMultiply(a.m_units, b.m_units, "multiplication"), scale);
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // Integer parts first, then the fractions brought to the larger scale: neither step
    // can overflow, whatever the two scales.
    const Int128 integerA = a.m_units / powerOf10(a.m_scale);
    const Int128 integerB = b.m_units / powerOf10(b.m_scale);
    if (integerA != integerB) return integerA < integerB ? std::weak_ordering::less : std::weak_ordering::greater;
    const int scale = std::max(a.m_scale, b.m_scale);
    const Int128 fractionA = (a.m_units % powerOf10(a.m_scale)) * powerOf10(scale - a.m_scale);
    const Int128 fractionB = (b.m_units % powerOf10(b.m_scale)) * powerOf10(scale - b.m_scale);
    if (fractionA == fractionB) return std::weak_ordering::equivalent;
    return fractionA < fractionB ? std::weak_ordering::less : std::weak_ordering::greater;
}

static_assert(sizeof(Decimal) == 24 && alignof(Decimal) <= alignof(double),
              "a Decimal must fit a QVariant's own storage");
