/*
 * Checks that a DateFormat built from a pattern prints dates and reads them back. One fixed moment
 * goes through a table of patterns for printing. A second table parses text, compares the moment
 * and formats it again to recover the same text. The last table holds texts that must come back as
 * an empty optional, from parseDateTime and parseDate alike.
 */
#include "platform/core/DateFormat.h"

#include <gtest/gtest.h>

namespace {

// Day, month, hour, minute, second and millisecond all differ, so a mixed-up field shows in the
// output. Values below ten expose padding: "dd" gives 05 where "d" gives 5.
const QDateTime Sample(QDate(2024, 3, 5), QTime(14, 7, 9, 45));

TEST(DateFormat, Formats) {
    struct Case { const char* pattern; const char* expected; };
    const Case cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"dd/mm/yyyy hh:nn", "05/03/2024 14:07"},
        {"dd/mm/yyyy hh:nn:ss", "05/03/2024 14:07:09"},
        {"dd/mm/yyyy  hh:mm:ss", "05/03/2024  14:07:09"},  // "mm" after an hour is minutes
        {"HH:MM", "14:07"},
        {"hh:nn", "14:07"},
        {"hh:ss", "14:09"},
        {"mm/yyyy", "03/2024"},
        {"yyyy-mm-dd", "2024-03-05"},
        {"yyyy-mm-dd hh:nn:ss", "2024-03-05 14:07:09"},
        {"yymmdd", "240305"},
        {"hh:nn:ss.zzz", "14:07:09.045"},
        {"d/m/yy h:n", "5/3/24 14:7"},
        {"hh'h' dd/mm", "14h 05/03"},  // a quoted letter is a literal and does not make "mm" minutes
        {"\"Data:\" dd/mm", "Data: 05/03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(DateFormat(QString::fromUtf8(c.pattern)).format(Sample), QString::fromUtf8(c.expected));
    }
    // A date without a time prints as midnight, and an invalid date or date-time prints as empty
    // text.
    EXPECT_EQ(DateFormat("dd/mm/yyyy hh:nn").format(QDate(2024, 12, 31)), u"31/12/2024 00:00");
    EXPECT_EQ(DateFormat("dd/mm/yyyy").format(QDateTime()), QString());
    EXPECT_EQ(DateFormat("dd/mm/yyyy").format(QDate()), QString());
}

TEST(DateFormat, ParsesWhatItFormats) {
    struct Case { const char* pattern; const char* text; QDateTime expected; };
    // Parts the pattern lacks are filled in: "hh:nn" lands on zeroDate(), "mm/yyyy" on day 1, and
    // a date alone on midnight.
    const Case cases[] = {
        {"dd/mm/yyyy", "05/03/2024", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"dd/mm/yyyy", "29/02/2024", QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {"dd/mm/yyyy hh:nn", "31/12/2024 23:59", QDateTime(QDate(2024, 12, 31), QTime(23, 59))},
        {"dd/mm/yyyy hh:nn:ss", "05/03/2024 14:07:09", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
        {"hh:nn", "14:07", QDateTime(DateFormat::zeroDate(), QTime(14, 7))},
        {"mm/yyyy", "03/2024", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
        {"yyyy-mm-dd", "2024-03-05", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"yymmdd", "240305", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"hh:nn:ss.zzz", "14:07:09.045", QDateTime(DateFormat::zeroDate(), QTime(14, 7, 9, 45))},
        {"d/m/yyyy", "5/3/2024", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.text);
        const DateFormat format(QString::fromUtf8(c.pattern));
        const auto parsed = format.parseDateTime(QString::fromUtf8(c.text));
        // This must be an ASSERT: the next lines dereference the optional, which is undefined when
        // it is empty.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected);
        EXPECT_EQ(format.format(*parsed), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(DateFormat("dd/mm/yyyy").parseDate("05/03/2024"), QDate(2024, 3, 5));
    EXPECT_EQ(DateFormat::zeroDate(), QDate(1899, 12, 30));
}

TEST(DateFormat, RefusesImpossibleOrMalformedText) {
    struct Case { const char* pattern; const char* text; };
    // Matching is strict: "dd" wants two digits, a trailing space is refused, and a missing time
    // is not filled in when the pattern asks for one. The calendar counts too: 29/02 passes for
    // 2024 but not for 2023.
    const Case cases[] = {
        {"dd/mm/yyyy", "31/02/2024"},  {"dd/mm/yyyy", "29/02/2023"}, {"dd/mm/yyyy", "00/01/2024"},
        {"dd/mm/yyyy", "32/01/2024"},  {"dd/mm/yyyy", "05/13/2024"}, {"dd/mm/yyyy", "5/03/2024"},
        {"dd/mm/yyyy", "05-03-2024"},  {"dd/mm/yyyy", "05/03/2024 "}, {"dd/mm/yyyy", "05/03/24"},
        {"dd/mm/yyyy", ""},            {"dd/mm/yyyy", "ab/cd/efgh"}, {"dd/mm/yyyy", "05/03/202"},
        {"hh:nn", "24:00"},            {"hh:nn", "12:60"},           {"dd/mm/yyyy hh:nn", "05/03/2024"},
        {"mm/yyyy", "00/2024"},        {"d/m/yyyy", "123/3/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " '" + c.text + "'");
        const DateFormat format(QString::fromUtf8(c.pattern));
        EXPECT_FALSE(format.parseDateTime(QString::fromUtf8(c.text)).has_value());
        EXPECT_FALSE(format.parseDate(QString::fromUtf8(c.text)).has_value());
    }
}

}  // namespace
