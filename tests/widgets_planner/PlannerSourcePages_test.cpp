// A planner over a result read in pages: the first page is on the planner as soon as the
// dataset opens, and the rest is read once the planner has been drawn with it.
#include "platform/widgets/PlannerSource.h"

#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

namespace {

constexpr int kOrdens = 250;  // two full pages and a part

TEST(PlannerSourcePages, TheFirstPageIsShownAtOnceAndTheRestOnceItWasDrawn) {
    PGconn* conn = TestDatabase::instance().connect(TestDatabase::instance().userA());
    db::Database database;
    database.attach(conn);
    {
        db::Query ordens(database, {QStringLiteral("SELECT g AS numero, CAST(DATE '2026-12-03' + g % 29 AS timestamp(0)) AS dia,"),
                                    QStringLiteral("       g / 29 AS slot, 'O.C: Nº ' || g AS texto"),
                                    QStringLiteral("  FROM generate_series(1, %1) g ORDER BY g").arg(kOrdens)});
        ordens.setFetchInPages(true);
        db::DataSource ds(&ordens);
        Planner planner;
        planner.setPeriod(QDate(2026, 12, 3), QDate(2026, 12, 31));
        PlannerSource fonte(&planner, {QStringLiteral("dia"), QStringLiteral("numero"), QStringLiteral("slot"),
                                       QStringLiteral("texto")});
        fonte.setDataSource(&ds);

        ordens.open();
        QCoreApplication::processEvents();
        EXPECT_EQ(ordens.fetchedCount(), db::Dataset::kPageRows);
        EXPECT_EQ(planner.itemCount(), db::Dataset::kPageRows);

        planner.show();
        const QDeadlineTimer limite(10000);
        while (ordens.canFetchMore() && !limite.hasExpired()) QCoreApplication::processEvents();
        ASSERT_EQ(planner.itemCount(), kOrdens);
        for (int i = 0; i < kOrdens; ++i) {
            EXPECT_EQ(fonte.rowOfItem(i), i);
            EXPECT_EQ(planner.item(i).key.toInt(), i + 1);
            EXPECT_EQ(planner.item(i).day, QDate(2026, 12, 3).addDays((i + 1) % 29));
        }
    }
    database.detach();
    PQfinish(conn);
}

}  // namespace
