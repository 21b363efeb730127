#include "platform/core/DisplayFormat.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(DisplayFormat, FormatsDecimals) {
    struct Case { const char* pattern; const char* value; const char* expected; };
    const Case cases[] = {
        // Rounding and grouping checked against PostgreSQL 15's to_char, separators swapped.
        {"#,##0.00", "1234567.891", "1.234.567,89"},
        {"#,##0.00", "-1234567.895", "-1.234.567,90"},
        {"#,##0.00", "9.995", "10,00"},
        {"##,###,###,##0.00", "123456789012.345", "123.456.789.012,35"},
        {"0000.0", "12.25", "0012,3"},
        {"#0.00##", "1.23456", "1,2346"},
        {"#0.00", "-3.456", "-3,46"},
        {"0000", "7", "0007"},
        {"#,##0", "170141183460469231731687303715884105727", "170.141.183.460.469.231.731.687.303.715.884.105.727"},
        // A value that rounds to zero is zero: no sign, and the zero section when there is one.
        {"#,##0.00", "0.004", "0,00"},
        {"#,##0.00", "-0.004", "0,00"},
        {"0.00;-0.00;'-'", "0", "-"},
        {"0.00;-0.00;'-'", "-0.001", "-"},
        {"0.00;-0.00;'-'", "-2.5", "-2,50"},
        {"#0.00;;  -    ", "0", "  -    "},
        {"#0.00;;  -    ", "-3.456", "-3,46"},
        {",0.00;,0.00;,0.00", "-1500", "1.500,00"},
        {"#,0.00;(#,0.00)", "-1500", "(1.500,00)"},
        {"#,0.0;-#,0.0", "-0.04", "0,0"},
        // Placeholders: integer digits are never cut, optional decimals drop trailing zeros.
        {"0000", "12345", "12345"},
        {"00.00", "123.456", "123,46"},
        {"#0.00##", "1.5", "1,50"},
        {",0.00########", "0.1234567891234", "0,1234567891"},
        {"##,########,##0.00######", "1234.5", "1.234,50"},
        {"########0.00", "1234567.5", "1234567,50"},
        {"###,###0.00", "1234567.5", "1.234.567,50"},
        {"#.##", "0.5", ",5"},
        {"#.##", "0", ""},
        {"0.##", "2", "2"},
        // Literals: quoted, plain, and a grouping comma after a quoted prefix.
        {"\"R$ \",0.00", "1234.5", "R$ 1.234,50"},
        {"\"R$ \",0.00", "-1234.5", "-R$ 1.234,50"},
        {"\"USD \",#0.00##", "1234.5", "USD 1.234,50"},
        {"\"GS \",#0", "1234567.5", "GS 1.234.568"},
        {"0.00%", "12.5", "12,50%"},
        {"#,##0.00 'kg;@'", "1500", "1.500,00 kg;@"},
        // An empty format shows the plain number.
        {"", "-1234.50", "-1234,50"},
        {"", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " with " + c.value);
        EXPECT_EQ(DisplayFormat(QString::fromUtf8(c.pattern)).format(Decimal::parse(c.value)),
                  QString::fromUtf8(c.expected));
    }
}

TEST(DisplayFormat, FormatsDoublesAsTheyRead) {
    const DisplayFormat money(QStringLiteral("#,##0.00"));
    EXPECT_EQ(money.format(2.675), u"2,68");  // the double is 2.67499999...; it reads 2.675
    EXPECT_EQ(money.format(-1234567.125), u"-1.234.567,13");
    EXPECT_EQ(DisplayFormat().format(0.1 + 0.2), u"0,30000000000000004");
    EXPECT_THROW(money.format(std::nan("")), std::invalid_argument);
}

}  // namespace
