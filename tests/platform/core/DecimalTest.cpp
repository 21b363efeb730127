/*
 * Exercises Decimal, an exact signed number kept as whole units with a scale of at most 38 places.
 * Values enter as server text, pt-BR text, doubles or 64-bit integers, pass through rounding,
 * arithmetic or comparison, and are mostly judged by their printed text, which also reveals the
 * scale. Failures are sorted by exception type: invalid_argument for unreadable text or a bad
 * number of decimals, overflow_error for results that do not fit, domain_error for division by
 * zero.
 */
#include "platform/core/Decimal.h"

#include <QVariant>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using ::testing::HasSubstr;

namespace {

// Throws when the text is refused, so a mistyped number in a table fails its test instead of
// turning into zero.
Decimal D(const char* text) { return Decimal::parse(text); }

constexpr const char* Max = "170141183460469231731687303715884105727";  // 2^127 - 1
// The lower limit mirrors Max and is not -2^127, so negating a value within the limits cannot
// overflow.
constexpr const char* Min = "-170141183460469231731687303715884105727";

// Runs the action and returns the message of the expected exception. An exception of another type
// is not caught here and fails the test through the framework.
template <typename Exception, typename Action>
std::string messageOf(Action action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.what();
    }
    // ADD_FAILURE records the failure and carries on. FAIL() would not compile here, because it
    // returns void from a function that returns a string.
    ADD_FAILURE() << "no exception";
    return {};
}

TEST(Decimal, ParsesServerTextExactlyAndKeepsTheScale) {
    struct Case { const char* text; const char* printed; int scale; };
    // The written scale survives, so "-0.00" keeps two places but loses its sign, and "5." has
    // scale 0. Leading zeros and surrounding blanks are dropped.
    const Case cases[] = {
        {"-1234.5600", "-1234.5600", 4},
        {"0", "0", 0},
        {"-0.00", "0.00", 2},
        {".5", "0.5", 1},
        {"5.", "5", 0},
        {"+7.25", "7.25", 2},
        {" 12.5\t", "12.5", 1},
        {"000123.40", "123.40", 2},
        {Max, Max, 0},
        {Min, Min, 0},
        {"0.00000000000000000000000000000000000001", "0.00000000000000000000000000000000000001", 38},
        {"1.7014118346046923173168730371588410572", "1.7014118346046923173168730371588410572", 37},
        // the usual server texts, read in 64 bits up to 18 digits, and just past that
        {"999999999999999999", "999999999999999999", 0},
        {"-123456789012345678", "-123456789012345678", 0},
        {"-12345678901234567.8", "-12345678901234567.8", 1},
        {"-.5", "-0.5", 1},
        {"-5.", "-5", 0},
        {"1234567890123456789", "1234567890123456789", 0},
        {"-9223372036854775808.5", "-9223372036854775808.5", 1},
        {"18446744073709551616", "18446744073709551616", 0},
        {"0.000000000000000001", "0.000000000000000001", 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Decimal value = D(c.text);
        // Text and scale are compared because == ignores the scale: 1.5 and 1.50 are equal, and a
        // lost zero would pass unnoticed.
        EXPECT_EQ(value.toString(), QString::fromLatin1(c.printed));
        EXPECT_EQ(value.scale(), c.scale);
    }
    EXPECT_EQ(Decimal::parse(QLatin1String("42.10")).toString(), u"42.10");
    EXPECT_EQ(Decimal::parse(QStringLiteral("-3.5")).toString(), u"-3.5");
}

TEST(Decimal, RefusesTextThatIsNotANumber) {
    // Exponents, commas and inner blanks are refused. The message quotes the text as it was given,
    // so the lone blank appears between the quotes.
    for (const char* text : {"", " ", "-", ".", "abc", "1.2.3", "12a", "1e3", "NaN", "Infinity", "1,5",
                             "1 000", "--1", "1-"}) {
        SCOPED_TRACE(text);
        const std::string message = messageOf<std::invalid_argument>([&] { D(text); });
        EXPECT_THAT(message, HasSubstr(std::string("\"") + text + "\" is not a number"));
    }
}

TEST(Decimal, RefusesNumbersBeyondItsLimits) {
    // The first two are 2^127 and its negative, one unit past Max and Min. The last is tiny but
    // needs more than 38 decimal places, so the scale alone makes it overflow.
    for (const char* text : {"170141183460469231731687303715884105728",
                             "-170141183460469231731687303715884105728",
                             "1000000000000000000000000000000000000000",
                             "0.000000000000000000000000000000000000001"}) {
        SCOPED_TRACE(text);
        EXPECT_THAT(messageOf<std::overflow_error>([&] { D(text); }), HasSubstr("Decimal overflow"));
    }
}

TEST(Decimal, ParsesPtBrUserText) {
    struct Case { const char* text; const char* value; };
    // Here the point only groups thousands and the comma starts the decimals, so "1.000" is one
    // thousand. Grouping is optional ("1234,5"), but once used it must be complete, which is why
    // "1234.567" is refused below.
    const Case cases[] = {
        {"1.234,56", "1234.56"}, {"-1.234.567,8", "-1234567.8"}, {"1234,5", "1234.5"},
        {"1.000", "1000"},       {",5", "0.5"},                  {"0", "0"},
        {" 12,00 ", "12.00"},    {"999.999,999", "999999.999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Decimal::parsePtBr(c.text).toString(), QString::fromLatin1(c.value));
    }
    // A point that is not a thousands mark is refused, never read as a decimal point.
    for (const char* text : {"1.5", "1.23,4", "12.3456", "1234.567", "1,2,3", "1.234.56", ".123", "1..234",
                             "1.234.", "1.234,5.6", "abc", ""}) {
        SCOPED_TRACE(text);
        EXPECT_THAT(messageOf<std::invalid_argument>([&] { Decimal::parsePtBr(text); }),
                    HasSubstr("is not a number (expected the form -1.234,56)"));
    }
}

TEST(Decimal, PrintsPtBrWithGrouping) {
    struct Case { const char* value; const char* text; };
    // The sign does not count as a digit when grouping: -1000 becomes -1.000, while 999 gets no
    // point. Decimals are printed at the value's own scale and never grouped.
    const Case cases[] = {
        {"1234567.891", "1.234.567,891"}, {"-1000", "-1.000"}, {"999", "999"},
        {"-0.5", "-0,5"},                 {"123456", "123.456"}, {"0.00", "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(D(c.value).toPtBrString(), QString::fromUtf8(c.text));
    }
}

TEST(Decimal, Rounds) {
    using enum RoundingMode;
    struct Case { const char* value; int decimals; RoundingMode mode; const char* expected; };
    // Halves are exact here, unlike in binary doubles. 0.125 at 2 places is 12.5 hundredths: away
    // from zero gives 0.13, half-even gives 0.12. Asking for more places than the value has pads
    // it, so 1.5 at 3 is 1.500, and a negative that rounds to zero loses its sign.
    const Case cases[] = {
        // Expected values from PostgreSQL 15's round(numeric, n) and trunc(numeric, n).
        {"2.5", 0, HalfAwayFromZero, "3"},
        {"-2.5", 0, HalfAwayFromZero, "-3"},
        {"0.125", 2, HalfAwayFromZero, "0.13"},
        {"-0.125", 2, HalfAwayFromZero, "-0.13"},
        {"9.995", 2, HalfAwayFromZero, "10.00"},
        {"-9.995", 2, HalfAwayFromZero, "-10.00"},
        {"1.5", 3, HalfAwayFromZero, "1.500"},
        {"-0.4", 0, HalfAwayFromZero, "0"},
        {"1234.5678", 2, HalfAwayFromZero, "1234.57"},
        {"99999.99995", 4, HalfAwayFromZero, "100000.0000"},
        {"2.345", 2, HalfAwayFromZero, "2.35"},
        {"-1.005", 2, HalfAwayFromZero, "-1.01"},
        {"-1.239", 2, TowardZero, "-1.23"},
        {"1.239", 2, TowardZero, "1.23"},
        {"9.999", 0, TowardZero, "9"},
        {"-0.5", 0, TowardZero, "0"},
        {"1.5", 3, TowardZero, "1.500"},
        {"-99.995", 2, TowardZero, "-99.99"},
        {"-17014118346046923173168730371588410572.7", 0, TowardZero, "-17014118346046923173168730371588410572"},
        {"-17014118346046923173168730371588410572.7", 0, HalfAwayFromZero, "-17014118346046923173168730371588410573"},
        // Half-even, worked by hand: a half goes to the even neighbour, anything above it up.
        {"2.5", 0, HalfEven, "2"},
        {"3.5", 0, HalfEven, "4"},
        {"-2.5", 0, HalfEven, "-2"},
        {"-3.5", 0, HalfEven, "-4"},
        {"0.125", 2, HalfEven, "0.12"},
        {"0.135", 2, HalfEven, "0.14"},
        {"2.345", 2, HalfEven, "2.34"},
        {"2.34500001", 2, HalfEven, "2.35"},
        {"9.995", 2, HalfEven, "10.00"},
        {"-1.005", 2, HalfEven, "-1.00"},
        {"0.00000000000000000000000000000000000005", 37, HalfEven, "0.0000000000000000000000000000000000000"},
        {"0.00000000000000000000000000000000000015", 37, HalfEven, "0.0000000000000000000000000000000000002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " at " + std::to_string(c.decimals));
        EXPECT_EQ(D(c.value).round(c.decimals, c.mode).toString(), QString::fromLatin1(c.expected));
    }
    // trunc(n) must agree with rounding in TowardZero mode.
    EXPECT_EQ(D("-1.239").trunc(2).toString(), u"-1.23");
    EXPECT_EQ(D("2.5").round(0).toString(), u"2");  // half-even by default
}

TEST(Decimal, RoundingRefusesBadDecimalsAndOverflow) {
    // A number of decimals outside the range is a caller's mistake, hence invalid_argument even
    // though 1.5 itself would fit.
    EXPECT_THROW(D("1.5").round(-1), std::invalid_argument);
    EXPECT_THROW(D("1.5").round(39), std::invalid_argument);
    EXPECT_THROW(D(Max).round(1), std::overflow_error);  // Max at scale 1 needs ten times the units
    // The half rounds ...105.5 to the even ...106, and three more places then need ...106000
    // units, above Max, which ends in 105727. Had it rounded down, ...105000 would still fit, so
    // the throw also proves the direction of the first rounding.
    EXPECT_THROW(D("170141183460469231731687303715884105.5").round(0, RoundingMode::HalfEven).round(3),
                 std::overflow_error);
}

TEST(Decimal, AddsSubtractsAndMultipliesExactly) {
    struct Case { const char* a; char op; const char* b; const char* expected; };
    // A sum or difference takes the larger scale of its operands; a product adds them, so -12.5
    // (one place) times 0.04 (two places) prints -0.500 with its trailing zeros. The long product
    // ends at Max - 1, the largest even result that fits.
    const Case cases[] = {
        // Results and their scales as PostgreSQL's numeric gives them.
        {"0.1", '*', "0.2", "0.02"},
        {"-12.5", '*', "0.04", "-0.500"},
        {"1.005", '+', "2.1", "3.105"},
        {"1.5", '-', "2.25", "-0.75"},
        {"85070591730234615865843651857942052863", '*', "2", "170141183460469231731687303715884105726"},
        {Max, '-', "1", "170141183460469231731687303715884105726"},
        {"0.1", '+', "0.2", "0.3"},
        {Min, '+', Max, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + c.op + c.b);
        const Decimal a = D(c.a), b = D(c.b);
        // A row whose operator is neither '+' nor '-' is multiplied.
        const Decimal result = c.op == '+' ? a + b : c.op == '-' ? a - b : a * b;
        EXPECT_EQ(result.toString(), QString::fromLatin1(c.expected));
    }
    // The default value is zero at scale 0, so the sum takes its scale from the first 0.1. Ten
    // additions give exactly 1.0, where doubles would end just below 1.
    Decimal sum;
    for (int i = 0; i < 10; ++i) sum += D("0.1");
    EXPECT_EQ(sum.toString(), u"1.0");
    sum -= D("0.25");
    EXPECT_EQ(sum.toString(), u"0.75");
}

TEST(Decimal, ArithmeticOverflowThrows) {
    EXPECT_THROW(D(Max) + D("1"), std::overflow_error);
    EXPECT_THROW(D(Min) - D("1"), std::overflow_error);
    EXPECT_THROW(D(Max) + D("0.1"), std::overflow_error);  // Max does not fit at scale 1
    // One more than the factor that fits in the table above: doubled, it is exactly 2^127, the
    // first value past Max.
    EXPECT_THROW(D("85070591730234615865843651857942052864") * D("2"), std::overflow_error);
    EXPECT_THROW(D(Max) * D("-10"), std::overflow_error);
    // The product would be a single unit, so it is the scale that fails: 20 + 20 places make 40.
    EXPECT_THAT(messageOf<std::overflow_error>([] { D("0.00000000000000000001") * D("0.00000000000000000001"); }),
                HasSubstr("40 decimal places exceeds 38"));
    EXPECT_EQ((-D(Min)).toString(), QString::fromLatin1(Max));
}

TEST(Decimal, DividesAtTheRequestedScale) {
    using enum RoundingMode;
    struct Case { const char* a; const char* b; int decimals; RoundingMode mode; const char* expected; };
    // The result always has the requested scale, whatever the scales of the operands, and is
    // rounded from the exact quotient. 12.345 / 2 is 6.1725, so one place gives 6.2. 1 / Max is
    // about 0.59 of the last unit at 38 places and rounds up to one unit, while 0.5 / Max at 0
    // places rounds to zero.
    const Case cases[] = {
        // Expected values from PostgreSQL 15's round(a / b, n).
        {"2", "3", 4, HalfAwayFromZero, "0.6667"},
        {"-2", "3", 4, HalfAwayFromZero, "-0.6667"},
        {"1", "8", 2, HalfAwayFromZero, "0.13"},
        {"-1", "8", 2, HalfAwayFromZero, "-0.13"},
        {"100", "3", 2, HalfAwayFromZero, "33.33"},
        {"1", "7", 20, HalfAwayFromZero, "0.14285714285714285714"},
        {"12.345", "2", 1, HalfAwayFromZero, "6.2"},
        {"-7.5", "2.5", 0, HalfAwayFromZero, "-3"},
        {"1", Max, 38, HalfAwayFromZero, "0.00000000000000000000000000000000000001"},
        {"0.5", Max, 0, HalfAwayFromZero, "0"},
        // By hand: half-even and truncation of the same exact quotients.
        {"1", "8", 2, HalfEven, "0.12"},
        {"3", "8", 2, HalfEven, "0.38"},
        {"-1", "8", 2, TowardZero, "-0.12"},
        {"2", "3", 4, TowardZero, "0.6666"},
        {"2", "-3", 4, HalfEven, "-0.6667"},
        {Max, Max, 2, HalfEven, "1.00"},
        {Max, "-1", 0, HalfEven, Min},
        {"0", "7", 3, HalfEven, "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(D(c.a).divide(D(c.b), c.decimals, c.mode).toString(), QString::fromLatin1(c.expected));
    }
    // A divisor is zero by value, so writing it as 0.00 changes nothing.
    EXPECT_THROW(D("1").divide(D("0.00"), 2), std::domain_error);
    // Dividing by 0.1 multiplies by ten, which takes Max out of range even though both operands
    // are valid.
    EXPECT_THROW(D(Max).divide(D("0.1"), 0), std::overflow_error);
    EXPECT_THROW(D("1").divide(D("3"), 39), std::invalid_argument);
}

TEST(Decimal, ComparesByValueWhateverTheScale) {
    struct Case { const char* a; const char* b; int expected; };
    // Max cannot be brought to scale 1, and adding 0.1 to it throws, yet comparing it with 0.5
    // must still give an answer. The last row differs only in the 38th place.
    const Case cases[] = {
        {"1.5", "1.50", 0},  {"-0.5", "0.3", -1}, {"2", "1.999", 1},  {"-1.5", "-1.25", -1},
        {Max, "0.5", 1},     {Min, "0.00000000000000000000000000000000000001", -1},
        {"0", "-0.000", 0},  {"1.00000000000000000000000000000000000001", "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const Decimal a = D(c.a), b = D(c.b);
        // The three operators must agree on each pair, and the swapped check catches an order that
        // depends on which side holds the larger scale.
        EXPECT_EQ(a == b, c.expected == 0);
        EXPECT_EQ(a < b, c.expected < 0);
        EXPECT_EQ(a > b, c.expected > 0);
        EXPECT_EQ(b < a, c.expected > 0);
    }
}

TEST(Decimal, ConvertsFromAndToDouble) {
    struct Case { double value; const char* text; };
    // A double becomes the shortest decimal that reads back as the same double, not its full
    // binary expansion: 0.1 stays 0.1, but 0.1 + 0.2 shows its error. Small and large values print
    // without an exponent.
    const Case cases[] = {
        {0.1, "0.1"},     {2.675, "2.675"},         {-1e-7, "-0.0000001"}, {1e20, "100000000000000000000"},
        {123456.789, "123456.789"}, {-0.0, "0"},    {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Decimal value = Decimal::fromDouble(c.value);
        EXPECT_EQ(value.toString(), QString::fromLatin1(c.text));
        // The way back must return the identical double. The -0.0 row passes although the sign is
        // gone, because 0.0 == -0.0.
        EXPECT_EQ(value.toDouble(), c.value);
    }
    EXPECT_EQ(D("123456789.123456789").toDouble(), 123456789.123456789);
    // NaN and infinity are not numbers to Decimal, hence invalid_argument; 1e300 is a number but
    // too large, hence overflow_error.
    EXPECT_THROW(Decimal::fromDouble(std::nan("")), std::invalid_argument);
    EXPECT_THROW(Decimal::fromDouble(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_THROW(Decimal::fromDouble(1e300), std::overflow_error);
}

TEST(Decimal, ConvertsToInt64ByTruncation) {
    // The fraction is cut toward zero, so -123.99 gives -123 and not -124.
    EXPECT_EQ(D("123.99").toInt64(), 123);
    EXPECT_EQ(D("-123.99").toInt64(), -123);
    // The fraction goes before the range is checked, so a value above the 64-bit maximum by less
    // than one still converts.
    EXPECT_EQ(D("9223372036854775807.9").toInt64(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(D("-9223372036854775808").toInt64(), std::numeric_limits<qint64>::min());
    EXPECT_THROW(D("9223372036854775808").toInt64(), std::overflow_error);
    EXPECT_THROW(D("-9223372036854775809").toInt64(), std::overflow_error);
    // The smallest 64-bit integer has no positive counterpart in 64 bits, so taking its absolute
    // value in that type would overflow.
    EXPECT_EQ(Decimal::fromInt(std::numeric_limits<qint64>::min()).toString(), u"-9223372036854775808");
}

TEST(Decimal, SignAbsAndNegation) {
    EXPECT_TRUE(Decimal().isZero());
    // Zero has no sign at any scale, so "-0.000" is plain zero.
    EXPECT_TRUE(D("-0.000").isZero());
    EXPECT_EQ(D("-0.001").sign(), -1);
    EXPECT_EQ(D("0.00").sign(), 0);
    EXPECT_EQ(D("3").sign(), 1);
    EXPECT_EQ(D("-2.50").abs().toString(), u"2.50");
    EXPECT_EQ((-D("2.50")).toString(), u"-2.50");
    EXPECT_EQ((-D(Max)).toString(), QString::fromLatin1(Min));
}

TEST(Decimal, TravelsInAQVariant) {
    const QVariant variant = QVariant::fromValue(D("-1234.50"));
    EXPECT_EQ(variant.metaType(), QMetaType::fromType<Decimal>());
    EXPECT_EQ(variant.value<Decimal>().toString(), u"-1234.50");
    // Variants compare through Decimal's own ==, so -1234.50 equals -1234.5 although the stored
    // value still prints both decimals.
    EXPECT_EQ(variant, QVariant::fromValue(D("-1234.5")));
    EXPECT_NE(variant, QVariant::fromValue(D("1234.5")));
}

}  // namespace
