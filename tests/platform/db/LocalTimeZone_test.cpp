// The process names the system's zone in TZ once at start (pinLocalTimeZone, called by the
// test main as by suite-host): timestamps read from the server and local times must convert
// exactly as with TZ unset, and the session still gets the system zone's name.
#include "platform/core/LocalTimeZone.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QStringList>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Every conversion of local time the dataset and the windows make, as text: server
// timestamps with and without a zone read into fields, local times to instants and back,
// at the edges of daylight saving in Brazil and of the epoch.
QStringList conversions(db::Database& database) {
    db::Query q(database, {QStringLiteral("SELECT timestamptz '2018-11-04 02:30:00+00' AS a, timestamptz '2019-02-17 01:30:00+00' AS b,"),
                           QStringLiteral("       timestamptz '1969-12-31 23:59:59.5+00' AS c, timestamp '2024-03-01 13:45:10' AS d")});
    q.open();
    QStringList out;
    for (const char* name : {"a", "b", "c", "d"}) {
        const QDateTime read = q.fieldByName(QLatin1String(name)).asDateTime();
        out << read.toString(Qt::ISODateWithMs) + u' ' + QString::number(read.offsetFromUtc()) + u' ' +
                   QString::number(read.toMSecsSinceEpoch());
    }
    for (const QDateTime& local : {QDateTime(QDate(2018, 11, 4), QTime(0, 30)), QDateTime(QDate(2019, 2, 16), QTime(23, 30)),
                                   QDateTime(QDate(2024, 7, 1), QTime(12, 0))}) {
        const qint64 instant = local.toMSecsSinceEpoch();
        out << QString::number(instant) + u' ' + QDateTime::fromMSecsSinceEpoch(instant).toString(Qt::ISODateWithMs);
    }
    return out;
}

QString sessionZone(db::Database& database) {
    db::Query q(database, {QStringLiteral("SELECT current_setting('TimeZone') AS zona")});
    q.open();
    return q.fieldByName(QStringLiteral("zona")).asString();
}

// Run with TZ unset (the system's zone as the C library finds it), then pinned.
TEST(LocalTimeZone, PinnedZoneConvertsAsTheSystemZoneAndTheSessionKeepsItsName) {
    const bool wasSet = qEnvironmentVariableIsSet("TZ");
    const QByteArray before = qgetenv("TZ");
    const auto restore = qScopeGuard([&] {
        if (wasSet) qputenv("TZ", before);
        else qunsetenv("TZ");
        tzset();
    });
    const auto readings = [](QStringList* converted, QString* zone) {
        PGconn* conn = TestDatabase::instance().connect(TestDatabase::instance().userA());
        db::Database database;
        database.attach(conn);
        *converted = conversions(database);
        *zone = sessionZone(database);
        database.detach();
        PQfinish(conn);
    };
    qunsetenv("TZ");
    tzset();
    QStringList system, pinned;
    QString systemZone, pinnedZone;
    readings(&system, &systemZone);
    pinLocalTimeZone();
    ASSERT_TRUE(qEnvironmentVariableIsSet("TZ"));
    readings(&pinned, &pinnedZone);
    EXPECT_EQ(pinned, system);
    EXPECT_EQ(pinnedZone, systemZone);
    EXPECT_EQ(pinnedZone, QString::fromUtf8(QTimeZone::systemTimeZoneId()));
}

// A zone the user chose is left alone.
TEST(LocalTimeZone, AZoneAlreadySetIsKept) {
    const QByteArray pinned = qgetenv("TZ");
    const auto restore = qScopeGuard([&] {
        qputenv("TZ", pinned);
        tzset();
    });
    for (const QByteArray& chosen : {QByteArray("America/Sao_Paulo"), QByteArray()}) {
        qputenv("TZ", chosen);
        pinLocalTimeZone();
        EXPECT_EQ(qgetenv("TZ"), chosen);
    }
}

}  // namespace
