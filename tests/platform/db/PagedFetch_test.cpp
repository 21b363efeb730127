// Results read in pages: the first page comes before the rest is read, through the
// database's reader connection, and every whole-result operation reads what it needs, so
// the dataset behaves as one that holds the whole result.
#include "platform/core/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "support/QtPrinters.h"
#include "support/RoundTrips.h"
#include "support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace {

using db::Dataset;

constexpr int kRows = 350;  // three full pages and a part

class PagedFetchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestDatabase::instance().adminExec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS zorve.teste_pagina (id numeric(10) PRIMARY KEY, nome varchar(40), peso numeric(15,2));"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON zorve.teste_pagina TO zorve_user"));
    }

    void SetUp() override {
        TestDatabase::instance().adminExec(QStringLiteral(
            "DELETE FROM zorve.teste_pagina;"
            "INSERT INTO zorve.teste_pagina SELECT n, 'Animal ' || n, n * 10 FROM generate_series(1, %1) n").arg(kRows));
        conn = TestDatabase::instance().connect(TestDatabase::instance().userA());
        database.attach(conn);
        rows.setUpdateObject(&updates);
        rows.setKeyFields(QStringLiteral("id"));
        rows.setFetchInPages(true);
    }
    void TearDown() override {
        database.close();
        PQfinish(conn);
    }

    static int id(const Dataset& d) { return static_cast<int>(d.fieldByName(QStringLiteral("id")).asInteger()); }
    QString stored(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

    PGconn* conn = nullptr;
    db::Database database;
    db::Query rows{database, {QStringLiteral("SELECT id, nome, peso FROM zorve.teste_pagina ORDER BY id")}, QStringLiteral("Pagina")};
    db::UpdateSql updates{
        {QStringLiteral("UPDATE zorve.teste_pagina SET nome = :nome, peso = :peso WHERE id = :OLD_id")},
        {QStringLiteral("INSERT INTO zorve.teste_pagina (id, nome, peso) VALUES (:id, :nome, :peso)")},
        {QStringLiteral("DELETE FROM zorve.teste_pagina WHERE id = :OLD_id")}};
};

TEST_F(PagedFetchTest, TheFirstPageComesBeforeTheRestAndWalkingReadsThePagesInOrder) {
    rows.open();
    EXPECT_EQ(rows.fetchedCount(), Dataset::kPageRows);
    EXPECT_TRUE(rows.canFetchMore());
    EXPECT_EQ(id(rows), 1);

    int walked = 0, expected = 1;
    for (rows.first(); !rows.eof(); rows.next()) {
        if (id(rows) != expected) break;
        ++walked;
        ++expected;
        EXPECT_LE(rows.fetchedCount(), (rows.recNo() / Dataset::kPageRows + 1) * Dataset::kPageRows);  // no page before it is reached
    }
    EXPECT_EQ(walked, kRows);
    EXPECT_FALSE(rows.canFetchMore());
    EXPECT_EQ(rows.fetchedCount(), kRows);
}

TEST_F(PagedFetchTest, WholeResultOperationsOnAPartlyReadDatasetAnswerAsOnAWholeOne) {
    struct Case {
        const char* name;
        std::function<void(Dataset&)> action;
        int currentId;
    };
    const Case cases[] = {
        {"recordCount", [](Dataset& d) { EXPECT_EQ(d.recordCount(), kRows); }, 1},
        {"last", [](Dataset& d) { d.last(); EXPECT_TRUE(d.eof()); }, kRows},
        {"locate in a later page", [](Dataset& d) { EXPECT_TRUE(d.locate(QStringLiteral("id"), {275})); }, 275},
        {"locate of a missing row", [](Dataset& d) { EXPECT_FALSE(d.locate(QStringLiteral("id"), {9999})); EXPECT_EQ(d.fetchedCount(), kRows); }, 1},
        {"setRecNo", [](Dataset& d) { d.setRecNo(250); }, 250},
        {"setRecNo past the end", [](Dataset& d) { d.setRecNo(kRows + 1); }, 1},
        {"moveBy across pages", [](Dataset& d) { d.moveBy(180); EXPECT_FALSE(d.eof()); }, 181},
        {"moveBy onto the last row", [](Dataset& d) { d.moveBy(kRows - 1); EXPECT_TRUE(d.eof()); }, kRows},
        {"moveBy past the end", [](Dataset& d) { d.moveBy(10 * kRows); EXPECT_TRUE(d.eof()); }, kRows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rows.close();
        rows.open();
        ASSERT_TRUE(rows.canFetchMore());
        c.action(rows);
        EXPECT_EQ(id(rows), c.currentId);
        EXPECT_EQ(rows.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Animal %1").arg(c.currentId));
    }
}

TEST_F(PagedFetchTest, EditsBookmarksAndApplyOnAPartlyReadDataset) {
    rows.open();
    rows.setRecNo(50);
    const Dataset::Bookmark fiftieth = rows.bookmark();
    rows.edit();
    rows.fieldByName(QStringLiteral("peso")).setAsString(QStringLiteral("1,50"));
    rows.post();

    // Deleting the last row read reads the row that follows it, so a cancel would put it back in its place.
    rows.setRecNo(Dataset::kPageRows);
    rows.remove();
    EXPECT_EQ(id(rows), Dataset::kPageRows + 1);
    rows.moveBy(80);  // a row of the second page
    EXPECT_EQ(id(rows), Dataset::kPageRows + 81);
    rows.edit();
    rows.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Lido depois"));
    rows.post();
    EXPECT_LT(rows.fetchedCount(), kRows - 1);

    rows.append();  // after every row: the rest is read first
    EXPECT_FALSE(rows.canFetchMore());
    rows.fieldByName(QStringLiteral("id")).setAsInteger(1000);
    rows.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Novo"));
    rows.post();
    EXPECT_EQ(rows.recNo(), kRows);  // 350 read, one deleted, one appended

    ASSERT_TRUE(rows.bookmarkValid(fiftieth));
    rows.gotoBookmark(fiftieth);
    EXPECT_EQ(id(rows), 50);

    rows.applyUpdates();
    rows.commitUpdates();
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) || ' ' || min(peso) || ' ' || max(id) FROM zorve.teste_pagina")),
              QStringLiteral("350 1.50 1000"));
    EXPECT_EQ(stored(QStringLiteral("SELECT nome FROM zorve.teste_pagina WHERE id = 181")), QStringLiteral("Lido depois"));
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM zorve.teste_pagina WHERE id = 100")), QStringLiteral("0"));
}

TEST_F(PagedFetchTest, ACancelPutsADeletedRowBackInItsPlaceAmongRowsReadLater) {
    rows.open();
    rows.setRecNo(Dataset::kPageRows);
    rows.remove();
    rows.last();
    rows.cancelUpdates();
    ASSERT_TRUE(rows.locate(QStringLiteral("id"), {Dataset::kPageRows}));
    EXPECT_EQ(rows.recNo(), Dataset::kPageRows);
    EXPECT_EQ(rows.recordCount(), kRows);
}

// The rows are those of the opening's moment: a change another desk makes to a row not
// read yet is not seen, and the row version refuses a save over it.
TEST_F(PagedFetchTest, ARowChangedBeforeItsPageWasReadIsRefusedOnSave) {
    rows.open();
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_pagina SET nome = 'Outra mesa' WHERE id = 300"));
    ASSERT_TRUE(rows.locate(QStringLiteral("id"), {300}));
    EXPECT_EQ(rows.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Animal 300"));
    rows.edit();
    rows.fieldByName(QStringLiteral("peso")).setAsInteger(1);
    rows.post();
    try {
        rows.applyUpdates();
        ADD_FAILURE() << "the save went over another desk's change";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), db::Query::kRowChangedState);
    }
    EXPECT_TRUE(rows.updatesPending());
}

TEST_F(PagedFetchTest, DatasetsReadInPagesAtTheSameTimeKeepTheirOwnRows) {
    db::Query backwards(database, {QStringLiteral("SELECT id FROM zorve.teste_pagina ORDER BY id DESC")});
    backwards.setFetchInPages(true);
    db::Query failing(database, {QStringLiteral("SELECT id, 1 / (200 - id) AS q FROM zorve.teste_pagina ORDER BY id")});
    failing.setFetchInPages(true);
    rows.open();
    backwards.open();
    failing.open();
    EXPECT_EQ(failing.fetchedCount(), Dataset::kPageRows);
    EXPECT_THROW(failing.last(), db::DatabaseError);  // the division by zero of row 200
    EXPECT_FALSE(failing.canFetchMore());

    // The failure took neither other cursor with it.
    rows.setRecNo(150);
    backwards.setRecNo(150);
    EXPECT_EQ(id(rows), 150);
    EXPECT_EQ(id(backwards), kRows - 149);
    rows.close();  // one closing leaves the other reading
    EXPECT_EQ(backwards.recordCount(), kRows);
    backwards.last();
    EXPECT_EQ(id(backwards), 1);
}

// The reader's transaction ends with its last cursor, however the dataset went: it holds
// no snapshot longer than a result is being read.
TEST_F(PagedFetchTest, TheReadersTransactionEndsWhenNoResultIsBeingRead) {
    const auto readerIdle = [this] { return PQtransactionStatus(database.readerConnection()) == PQTRANS_IDLE; };
    rows.open();
    {
        db::Query other(database, {QStringLiteral("SELECT id FROM zorve.teste_pagina")});
        other.setFetchInPages(true);
        other.open();
        rows.close();
        EXPECT_FALSE(readerIdle());
    }  // destroyed partly read
    EXPECT_TRUE(readerIdle());
    rows.open();
    rows.last();  // read to the end
    EXPECT_TRUE(readerIdle());
}

// A query's planner settings hold while its cursor is declared (planned), in the same round
// trip; its rows, the reader's session and the cursors already open keep the session's own
// values. A setting the server refuses fails that opening only.
TEST_F(PagedFetchTest, PlannerSettingsHoldOnlyWhileTheCursorIsDeclared) {
    rows.open();
    const QString ownValue = stored(QStringLiteral("SELECT current_setting('join_collapse_limit')"));
    db::Query planned(database, {QStringLiteral("SELECT current_setting('join_collapse_limit') AS juncoes, n"),
                                 QStringLiteral("  FROM generate_series(1, 300) n")});
    planned.setFetchInPages(true);
    planned.setPlannerSettings({{"join_collapse_limit", "3"}});
    {
        RoundTrips trips(database.readerConnection());
        planned.open();
        EXPECT_EQ(trips.count(), 1) << trips.report().toStdString();
        const QStringList sent = trips.statements();
        const auto position = [&sent](const QString& start) {
            for (qsizetype i = 0; i < sent.size(); ++i)
                if (sent[i].startsWith(start)) return i;
            return qsizetype(-1);
        };
        const qsizetype set = position(QStringLiteral("SELECT set_config($1, $2, true)")),
                        declare = position(QStringLiteral("DECLARE")),
                        reset = position(QStringLiteral("SELECT set_config(name, reset_val, true)"));
        EXPECT_TRUE(set >= 0 && set < declare && declare < reset) << trips.report().toStdString();
    }
    EXPECT_EQ(planned.fieldByName(QStringLiteral("juncoes")).asString(), ownValue) << "rows are read with the session's value";
    planned.fetchAll();
    EXPECT_EQ(planned.fieldByName(QStringLiteral("juncoes")).asString(), ownValue);

    db::Query refused(database, {QStringLiteral("SELECT n FROM generate_series(1, 300) n")});
    refused.setFetchInPages(true);
    refused.setPlannerSettings({{"ajuste_que_nao_existe", "1"}});
    EXPECT_THROW(refused.open(), db::DatabaseError);
    rows.fetchAll();
    EXPECT_EQ(rows.fetchedCount(), kRows);
}

TEST_F(PagedFetchTest, ATransactionOfAnotherDatasetDoesNotDisturbAPartlyReadOne) {
    rows.open();
    db::Query writer(database, {QStringLiteral("INSERT INTO zorve.teste_pagina (id, nome) VALUES (5000, 'Na transacao')")});
    database.startTransaction();
    writer.execSql();
    // Inside the transaction a query reads its whole result on the main connection, and
    // sees the transaction's rows.
    db::Query inside(database, {QStringLiteral("SELECT id FROM zorve.teste_pagina ORDER BY id")});
    inside.setFetchInPages(true);
    inside.open();
    EXPECT_FALSE(inside.canFetchMore());
    EXPECT_EQ(inside.fetchedCount(), kRows + 1);
    database.commit();

    EXPECT_TRUE(rows.canFetchMore());
    rows.last();
    EXPECT_EQ(id(rows), kRows);  // the opening's rows
    EXPECT_EQ(rows.recordCount(), kRows);
    rows.close();
    rows.open();
    EXPECT_EQ(rows.recordCount(), kRows + 1);
}

TEST_F(PagedFetchTest, AReaderLostWhilePartlyReadFailsTheReadAndTheNextOpeningReadsAgain) {
    rows.open();
    ASSERT_NE(database.readerConnection(), nullptr);
    TestDatabase::instance().endSession(database.readerConnection());
    try {
        rows.fetchMore();
        ADD_FAILURE() << "a read on a lost connection succeeded";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.connectionLost()) << e.sqlState().toStdString();
    }
    EXPECT_FALSE(rows.canFetchMore());
    EXPECT_EQ(rows.recordCount(), Dataset::kPageRows);  // the rows read stay
    EXPECT_EQ(id(rows), 1);

    db::Query main(database, {QStringLiteral("SELECT count(*) AS n FROM zorve.teste_pagina")});
    main.open();  // the main connection was never touched
    EXPECT_EQ(main.fieldByName(QStringLiteral("n")).asInteger(), kRows);

    rows.close();
    rows.open();
    EXPECT_EQ(rows.recordCount(), kRows);
}

TEST_F(PagedFetchTest, TheReaderIsTheSameUserAndSessionAndStartsAgainWhenTheSessionChanges) {
    int marks = 0;
    database.afterConnect = [&marks](db::Database& d) {
        db::Query mark(d, {QStringLiteral("SELECT set_config('zorve.marca', :m, false)")});
        mark.paramByName(QStringLiteral("m")).setAsString(QString::number(++marks));
        mark.execSql();
    };
    const QString sql = QStringLiteral(
        "SELECT session_user AS usuario, current_setting('DateStyle') AS datas, current_setting('zorve.marca', true) AS marca,"
        " current_setting('jit') AS jit, pg_backend_pid() AS pid, n FROM generate_series(1, 300) n");
    db::Query session(database, {sql});
    session.setFetchInPages(true);
    session.open();
    EXPECT_TRUE(session.canFetchMore());
    EXPECT_EQ(session.fieldByName(QStringLiteral("usuario")).asString(), TestDatabase::instance().userA().user);
    EXPECT_EQ(session.fieldByName(QStringLiteral("datas")).asString(), QStringLiteral("ISO, DMY"));
    EXPECT_EQ(session.fieldByName(QStringLiteral("jit")).asString(), QStringLiteral("off"));
    EXPECT_EQ(session.fieldByName(QStringLiteral("marca")).asString(), QStringLiteral("1"));
    EXPECT_NE(session.fieldByName(QStringLiteral("pid")).asInteger(), PQbackendPID(conn));

    database.sessionChanged();
    EXPECT_FALSE(session.canFetchMore());  // read whole before its session went
    EXPECT_EQ(session.fetchedCount(), 300);
    session.close();
    session.open();
    EXPECT_EQ(session.fieldByName(QStringLiteral("marca")).asString(), QStringLiteral("2"));
}

// A module's start-up opens the reader while it builds its window: the first read takes that
// connection and runs the after-connect steps on it; leaving first closes it.
TEST_F(PagedFetchTest, AReaderOpenedAheadServesTheFirstReadAndGoesWithTheDatabase) {
    int marks = 0;
    database.afterConnect = [&marks](db::Database& d) {
        db::Query mark(d, {QStringLiteral("SELECT set_config('zorve.marca', :m, false)")});
        mark.paramByName(QStringLiteral("m")).setAsString(QString::number(++marks));
        mark.execSql();
    };
    const auto sessions = [] {
        return TestDatabase::instance()
            .adminValue(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND usename = '%1'")
                            .arg(TestDatabase::instance().userA().user))
            .toInt();
    };
    database.openReaderAhead();
    db::Query session(database, {QStringLiteral("SELECT current_setting('zorve.marca', true) AS marca, pg_backend_pid() AS pid,"
                                                " n FROM generate_series(1, 300) n")});
    session.setFetchInPages(true);
    session.open();
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(session.fieldByName(QStringLiteral("marca")).asString(), QStringLiteral("1"));
    ASSERT_NE(database.readerConnection(), nullptr);
    EXPECT_EQ(session.fieldByName(QStringLiteral("pid")).asInteger(), PQbackendPID(database.readerConnection()));
    database.openReaderAhead();  // a reader is open: nothing more
    session.fetchAll();
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(sessions(), 2);

    session.close();
    database.detach();
    database.attach(conn);
    database.openReaderAhead();
    database.detach();
    const QDeadlineTimer limite(5000);  // a backend ends a moment after its client left
    while (sessions() > 1 && !limite.hasExpired()) QThread::msleep(20);
    EXPECT_EQ(sessions(), 1);
    EXPECT_EQ(marks, 1);
}

}  // namespace
