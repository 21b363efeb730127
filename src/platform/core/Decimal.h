#pragma once
#include <QAnyStringView>
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <compare>

enum class RoundingMode {
    HalfEven,          // halves go to the even neighbour: client-side rounding of money and weights
    HalfAwayFromZero,  // halves go away from zero: the database's round(numeric, n)
    TowardZero,        // drops the extra digits: the database's trunc(numeric, n)
};

// An exact decimal number: a signed 128-bit integer of units and a scale (the number of
// digits after the point), value = units / 10^scale. Money, weights and rates travel as
// Decimal, read exactly from the server's NUMERIC text and bound back as text.
//
// Held in 24 bytes aligned as a double, so a QVariant keeps it inline instead of on the heap:
// a result's numbers are wrapped one by one as they are read.
//
// Limits: the scale is 0..MaxScale and the units stay within ±(2^127 − 1), about 38
// significant digits (170141183460469231731687303715884105727 at scale 0). Any result
// outside them, parsed or computed, throws std::overflow_error; nothing wraps or is
// silently rounded. Arithmetic keeps the scale rules of the database's numeric: a sum
// has the larger scale of its operands, a product the sum of their scales.
class Decimal {
public:
    static constexpr int MaxScale = 38;

    Decimal() = default;  // 0 at scale 0

    // The server's NUMERIC text in the C locale: optional sign, digits, optional point and
    // digits ("-1234.5600", "0", ".5"), surrounding blanks ignored; the scale is the number
    // of digits written after the point. Exponents ("1e3"), "NaN" and "Infinity" are not
    // numbers here. Throws std::invalid_argument for text that is not a number.
    static Decimal parse(QAnyStringView text);
    // A number as a user types it in pt-BR: "," decimal, "." grouping in groups of three
    // ("-1.234,56", "1234,5", "1.000"). A "." elsewhere ("1.5") is refused rather than
    // guessed. Throws std::invalid_argument for text that is not a number.
    static Decimal parsePtBr(QAnyStringView text);

    static Decimal fromInt(qint64 value);
    // The shortest decimal text that reads back as the same double (0.1 -> 0.1, not
    // 0.1000000000000000055...). Throws std::invalid_argument for NaN and infinities.
    static Decimal fromDouble(double value);

    // C-locale text with every digit of the scale: "-1234.50". What is bound to the server.
    QString toString() const;
    // pt-BR text with every digit of the scale: "-1.234,50".
    QString toPtBrString() const;
    // The nearest double.
    double toDouble() const;
    // The integer part (the fraction is dropped toward zero); throws std::overflow_error when
    // it does not fit 64 bits.
    qint64 toInt64() const;

    bool isZero() const { return m_units == 0; }
    int sign() const { return m_units < 0 ? -1 : (m_units > 0 ? 1 : 0); }
    int scale() const { return m_scale; }
    Decimal abs() const { return m_units < 0 ? -*this : *this; }

    // The value at `decimals` digits after the point. Fewer digits round by `mode`; more
    // digits append zeros, as the database's round(1.5, 3) gives 1.500. Here and in divide(),
    // `decimals` outside 0..MaxScale throws std::invalid_argument.
    Decimal round(int decimals, RoundingMode mode = RoundingMode::HalfEven) const;
    Decimal trunc(int decimals) const { return round(decimals, RoundingMode::TowardZero); }
    // this / divisor at `decimals` digits after the point, rounded by `mode` from the exact
    // quotient. Throws std::domain_error when the divisor is zero.
    Decimal divide(const Decimal& divisor, int decimals,
                   RoundingMode mode = RoundingMode::HalfEven) const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    // Numeric comparison: 1.5 == 1.50 (the scale is not compared).
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    using Int128 = __int128;
    // The same 128-bit integer stored on an 8-byte boundary (16 is its natural alignment).
    using Units = __int128 __attribute__((aligned(8)));
    Decimal(Int128 units, int scale) : m_units(units), m_scale(scale) {}

    Decimal withScale(int scale) const;

    Units m_units = 0;
    int m_scale = 0;
};

Q_DECLARE_METATYPE(Decimal)
