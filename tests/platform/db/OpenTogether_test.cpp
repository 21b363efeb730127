// Several independent queries opened in one round trip: each opens on its own rows with
// its handlers, all or none open, and a transaction survives a failed batch.
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "support/RoundTrips.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// The rows are written once for the whole suite, so a test that changes them must undo it: the
// others count on ids 1 to 3 alone.
class OpenTogetherTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A table kept from an earlier run is emptied first; otherwise the inserts would break its
        // primary key.
        TestDatabase::instance().adminExec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS zorve.teste_juntos (id numeric(10) PRIMARY KEY, nome varchar(40));"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON zorve.teste_juntos TO zorve_user;"
            "DELETE FROM zorve.teste_juntos;"
            "INSERT INTO zorve.teste_juntos VALUES (1, 'um'), (2, 'dois'), (3, 'três')"));
    }

    void SetUp() override {
        conn = TestDatabase::instance().connect(TestDatabase::instance().userA());
        database.attach(conn);
        // Each test finds porId ready to open on id 2, the row 'dois'.
        porId.paramByName(QStringLiteral("id")).setAsInteger(2);
    }
    void TearDown() override {
        database.close();
        // The fixture made this connection itself, so it also ends it, once the database has
        // closed.
        PQfinish(conn);
    }

    PGconn* conn = nullptr;
    db::Database database;
    // The queries are built on database and so declared after it: members are destroyed in reverse
    // order, and it outlives them.
    db::Query todos{database, {QStringLiteral("SELECT id, nome FROM zorve.teste_juntos ORDER BY id")}};
    db::Query porId{database, {QStringLiteral("SELECT nome FROM zorve.teste_juntos WHERE id = :id")}};
    db::Query contagem{database, {QStringLiteral("SELECT count(*) AS n FROM zorve.teste_juntos")}};
};

TEST_F(OpenTogetherTest, OpensEachQueryOnItsOwnRowsInOneRoundTrip) {
    QStringList eventos;
    for (db::Query* q : {&todos, &porId, &contagem}) {
        q->beforeOpen = [&eventos](db::Dataset&) { eventos << QStringLiteral("antes"); };
        q->afterOpen = [&eventos](db::Dataset& d) { eventos << QStringLiteral("depois %1").arg(d.fieldCount()); };
    }
    RoundTrips idas(conn);
    db::Query::openTogether({&todos, &porId, &contagem});
    EXPECT_EQ(idas.count(), 1) << idas.report().toStdString();

    EXPECT_EQ(todos.recordCount(), 3);
    EXPECT_EQ(todos.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("um"));
    EXPECT_EQ(porId.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("dois"));
    EXPECT_EQ(contagem.fieldByName(QStringLiteral("n")).asInteger(), 3);
    EXPECT_EQ(eventos, QStringList({"antes", "antes", "antes", "depois 2", "depois 1", "depois 1"}));

    // Open queries stay as they are: nothing is sent for them.
    idas.reset();
    db::Query::openTogether({&todos, &porId});
    EXPECT_EQ(idas.count(), 0);
}

TEST_F(OpenTogetherTest, AFailedStatementOpensNoneAndTheTransactionGoesOn) {
    db::Query falha{database, {QStringLiteral("SELECT 1 / 0 AS nada")}};
    // PostgreSQL refuses further statements in a transaction after an error, so the second pass,
    // with an uncommitted row of its own, shows that the failed batch is undone by itself.
    for (const bool transacao : {false, true}) {
        SCOPED_TRACE(transacao);
        if (transacao) {
            database.startTransaction();
            db::Query(database, {QStringLiteral("INSERT INTO zorve.teste_juntos VALUES (4, 'quatro')")}).execSql();
        }
        try {
            // The failing query stands between two good ones, so both the one before it and the
            // one after it must stay closed.
            db::Query::openTogether({&todos, &falha, &contagem});
            ADD_FAILURE() << "the division by zero was not reported";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.sqlState(), QStringLiteral("22012"));
        }
        EXPECT_FALSE(todos.active());
        EXPECT_FALSE(falha.active());
        EXPECT_FALSE(contagem.active());
        if (!transacao) continue;
        // The transaction's own row is still there, and the batch sees it.
        db::Query::openTogether({&todos, &contagem});
        // The three rows of the suite plus the uncommitted id 4.
        EXPECT_EQ(contagem.fieldByName(QStringLiteral("n")).asInteger(), 4);
        // Takes id 4 out again, as the table is shared with the other tests.
        database.rollback();
    }
}

// A query read in pages through the reader and a read-only one open by themselves, as open() does.
TEST_F(OpenTogetherTest, QueriesThatNeedTheirOwnRoadOpenByThemselves) {
    todos.setFetchInPages(true);
    contagem.setReadOnly(true);
    db::Query::openTogether({&todos, &porId, &contagem});
    EXPECT_NE(database.readerConnection(), nullptr);
    EXPECT_EQ(todos.recordCount(), 3);
    EXPECT_EQ(porId.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("dois"));
    EXPECT_EQ(contagem.fieldByName(QStringLiteral("n")).asInteger(), 3);
}

}  // namespace
