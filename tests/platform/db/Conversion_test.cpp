// The server's texts of timestamps, dates and numbers turned into values: read by position
// and, for local times, from a kept offset per day, they must give exactly what building
// the value from its parts gives (QDateTime(QDate, QTime) in local time, QDate(y, m, d)),
// whatever the zone: daylight-saving changes of Brazil's history, a skipped day, dates
// before 1970, a zone changed while the process runs.
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

namespace {

// Everything a caller can see of a date and time.
QString state(const QDateTime& t) {
    return QStringLiteral("%1 time kind %2 offset %3 dst %4 instant %5 valid %6")
        .arg(t.toString(Qt::ISODateWithMs))
        .arg(int(t.timeSpec()))
        .arg(t.offsetFromUtc())
        .arg(t.isDaylightTime())
        .arg(t.toMSecsSinceEpoch())
        .arg(t.isValid());
}

// Equal in every respect: the same stored form, or failing that the same state.
bool same(const QDateTime& a, const QDateTime& b) {
    static_assert(sizeof(QDateTime) == sizeof(quintptr));
    quintptr x = 0, y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y || state(a) == state(b);
}

QDateTime converted(const QByteArray& text) {
    return db::valueFromText(db::FieldType::DateTime, text.constData(), int(text.size())).toDateTime();
}

// The server's text of a local date and time, and the value built from its parts.
struct Stamp {
    QByteArray text;
    QDateTime expected;
};

Stamp stampAt(QDate date, int msecsOfDay) {
    const QTime time = QTime::fromMSecsSinceStartOfDay(msecsOfDay);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", date.year(), date.month(), date.day(),
                  time.hour(), time.minute(), time.second(), time.msec());
    return {QByteArray(text), QDateTime(date, time)};
}

class InZone : public ::testing::Test {
protected:
    void SetUp() override {
        wasSet_ = qEnvironmentVariableIsSet("TZ");
        before_ = qgetenv("TZ");
    }
    void TearDown() override {
        if (wasSet_) qputenv("TZ", before_);
        else qunsetenv("TZ");
        tzset();
    }
    static void useZone(const char* zone) {
        qputenv("TZ", zone);
        tzset();
    }
    // Every `stepMinutes` from `from` to `to` (local times), each compared.
    static int sweep(QDate from, QDate to, int stepMinutes, int msecsPart = 0) {
        int differences = 0;
        const qint64 step = qint64(stepMinutes) * 60000;
        for (qint64 at = 0, last = from.daysTo(to) * 86400000; at <= last; at += step) {
            const Stamp s = stampAt(from.addDays(at / 86400000), int(at % 86400000) + msecsPart);
            const QDateTime got = converted(s.text);
            if (!same(got, s.expected) && ++differences <= 5)
                ADD_FAILURE() << s.text.constData() << ": " << qPrintable(state(got)) << " instead of "
                              << qPrintable(state(s.expected));
        }
        return differences;
    }

private:
    bool wasSet_ = false;
    QByteArray before_;
};

TEST_F(InZone, LocalTimesAroundBrazilsDaylightSavingChangesAreThoseBuiltFromTheirParts) {
    useZone("America/Sao_Paulo");
    // Starts (the hour after midnight skipped) and ends (the hour before midnight twice),
    // every 7 minutes through the day before and after; then history since 1900 and dates
    // far from today, coarsely.
    for (const QDate change : {QDate(2017, 10, 15), QDate(2018, 2, 18), QDate(2018, 11, 4), QDate(2019, 2, 17),
                               QDate(1965, 1, 31), QDate(1932, 4, 1), QDate(1914, 1, 1)}) {
        SCOPED_TRACE(qPrintable(change.toString(Qt::ISODate)));
        EXPECT_EQ(sweep(change.addDays(-2), change.addDays(2), 7, 250), 0);
    }
    EXPECT_EQ(sweep(QDate(1900, 1, 1), QDate(2045, 1, 1), 11 * 60 + 13), 0);
    EXPECT_EQ(sweep(QDate(1, 1, 1), QDate(1, 1, 3), 97), 0);
    EXPECT_EQ(sweep(QDate(9999, 12, 29), QDate(9999, 12, 31), 97, 999), 0);
}

TEST_F(InZone, ZonesWithASkippedDayARepeatedDayOrHalfHourChangesToo) {
    const struct {
        const char* zone;
        QDate change;
    } cases[] = {
        {"Pacific/Apia", QDate(2011, 12, 30)},        // the whole day skipped
        {"America/Sitka", QDate(1867, 10, 18)},       // the clocks set back about a day
        {"Australia/Lord_Howe", QDate(2024, 4, 7)},   // half an hour back
        {"Australia/Lord_Howe", QDate(2024, 10, 6)},  // half an hour forward
        {"UTC", QDate(1970, 1, 1)},
        {"", QDate(1969, 12, 31)},                    // an empty TZ: UTC
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        useZone(c.zone);
        EXPECT_EQ(sweep(c.change.addDays(-2), c.change.addDays(2), 13, 1), 0);
    }
}

// The kept offsets belong to the zone they were read in: a new TZ is followed at once.
TEST_F(InZone, AZoneChangedWhileRunningIsFollowed) {
    const QByteArray text = "2019-01-15 12:00:00";
    const qint64 noonUtc = QDateTime(QDate(2019, 1, 15), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
    useZone("America/Sao_Paulo");
    const QDateTime summer = converted(text);
    EXPECT_EQ(summer.offsetFromUtc(), -2 * 3600);
    EXPECT_EQ(summer.toMSecsSinceEpoch(), noonUtc + 2 * 3600 * 1000);
    useZone("UTC");
    const QDateTime utc = converted(text);
    EXPECT_EQ(utc.offsetFromUtc(), 0);
    EXPECT_EQ(utc.toMSecsSinceEpoch(), noonUtc);
    EXPECT_TRUE(same(utc, QDateTime(QDate(2019, 1, 15), QTime(12, 0))));
    useZone("America/Sao_Paulo");
    EXPECT_TRUE(same(converted(text), summer));
}

// Timestamps with a zone become local time, as QDateTime's conversion makes them; texts in
// other forms than the usual one keep their former reading.
TEST_F(InZone, ZonedAndUnusualTimestampsReadAsBefore) {
    useZone("America/Sao_Paulo");
    const auto offsetTime = [](QDate d, QTime t, int offset) {
        return QDateTime(d, t, Qt::OffsetFromUTC, offset).toLocalTime();
    };
    const struct {
        const char* text;
        QDateTime expected;
    } cases[] = {
        {"2018-11-04 02:30:00+00", offsetTime(QDate(2018, 11, 4), QTime(2, 30), 0)},
        {"2019-02-17 01:30:00.5-03", offsetTime(QDate(2019, 2, 17), QTime(1, 30, 0, 500), -3 * 3600)},
        {"1969-12-31 23:59:59.999+05:30", offsetTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999), 19800)},
        {"1900-01-01 00:00:00-03:06:28", offsetTime(QDate(1900, 1, 1), QTime(0, 0), -(3 * 3600 + 6 * 60 + 28))},
        {"2024-03-01 13:45:10.123987", QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10, 123))},
        {"0044-03-15 12:00:00 BC", QDateTime(QDate(-44, 3, 15), QTime(12, 0))},
        {"12345-06-07 08:00:00", QDateTime(QDate(12345, 6, 7), QTime(8, 0))},
        {"2024-02-30 10:00:00", QDateTime()},
        {"2024-03-01 24:00:00", QDateTime()},
        {"2024-03-01 13:45:10.", QDateTime()},
        {"infinity", QDateTime()},
        {"2024-03-01", QDateTime(QDate(2024, 3, 1), QTime(0, 0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QDateTime got = converted(c.text);
        EXPECT_TRUE(same(got, c.expected)) << qPrintable(state(got)) << " instead of " << qPrintable(state(c.expected));
    }
}

TEST(Conversion, DatesIntegersAndNumbersAsTheirPartsGive) {
    const auto date = [](const char* text) {
        return db::valueFromText(db::FieldType::Date, text, int(std::strlen(text)));
    };
    EXPECT_EQ(date("2000-02-29"), QVariant(QDate(2000, 2, 29)));
    EXPECT_EQ(date("1900-02-28"), QVariant(QDate(1900, 2, 28)));
    EXPECT_EQ(date("1900-02-29"), QVariant(QDate()));
    EXPECT_EQ(date("1969-12-31"), QVariant(QDate(1969, 12, 31)));
    EXPECT_EQ(date("0001-01-01"), QVariant(QDate(1, 1, 1)));
    EXPECT_EQ(date("9999-12-31"), QVariant(QDate(9999, 12, 31)));
    EXPECT_EQ(date("0001-01-01 BC"), QVariant(QDate(-1, 1, 1)));
    EXPECT_EQ(date("2024-13-01"), QVariant(QDate()));
    for (QDate d(1582, 10, 1); d < QDate(1583, 3, 1); d = d.addDays(1)) {
        const QByteArray text = d.toString(Qt::ISODate).toLatin1();
        ASSERT_EQ(date(text.constData()), QVariant(d)) << text.constData();
    }

    const auto integer = [](const char* text) {
        return db::valueFromText(db::FieldType::Integer, text, int(std::strlen(text)));
    };
    EXPECT_EQ(integer("0"), QVariant(qint64(0)));
    EXPECT_EQ(integer("-42"), QVariant(qint64(-42)));
    EXPECT_EQ(integer("123456789012345678"), QVariant(qint64(123456789012345678)));
    EXPECT_EQ(integer("9223372036854775807"), QVariant(std::numeric_limits<qint64>::max()));
    EXPECT_EQ(integer("-9223372036854775808"), QVariant(std::numeric_limits<qint64>::min()));
    EXPECT_EQ(integer("-"), QVariant(qint64(0)));

    const auto number = [](const char* text) {
        return db::valueFromText(db::FieldType::Decimal, text, int(std::strlen(text))).value<Decimal>();
    };
    EXPECT_EQ(number("-1234.5600").toString(), u"-1234.5600");
    EXPECT_EQ(number("-99999999999999999999999999.999999999999").toString(),
              u"-99999999999999999999999999.999999999999");
}

}  // namespace
