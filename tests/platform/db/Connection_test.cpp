// A lost connection: the statement that meets it fails as a lost connection (SQLSTATE class
// 08), the next one resets the same connection and runs the after-connect steps again, and a
// transaction the connection took with it is never taken for committed.
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "support/QtPrinters.h"
#include "support/RoundTrips.h"
#include "support/TestDatabase.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ConnectionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestDatabase::instance().adminExec(QStringLiteral(
            "CREATE TABLE zorve.teste_conexao (id numeric(10) PRIMARY KEY, nome varchar(40));"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON zorve.teste_conexao TO zorve_user"));
    }

    void SetUp() override {
        TestDatabase::instance().adminExec(QStringLiteral(
            "DELETE FROM zorve.teste_conexao; INSERT INTO zorve.teste_conexao VALUES (1, 'UM'), (2, 'DOIS')"));
        conn = TestDatabase::instance().connect(TestDatabase::instance().userA());
        database.attach(conn);
        database.afterConnect = [this](db::Database& d) {
            ++connects;
            db::Query(d, {QStringLiteral("SET ROLE zorve_user")}).execSql();
            db::Query(d, {QStringLiteral("SELECT set_config('zorve.empresa_teste', '7', false)")}).execSql();
        };
        database.afterReconnect = [this](db::Database&) { ++reconnects; };
        rows.setUpdateObject(&updates);
        rows.open();
    }
    void TearDown() override {
        rows.close();
        database.close();
        PQfinish(conn);
    }

    void exec(const QString& sql) { db::Query(database, {sql}).execSql(); }

    // The failure `action` raises, which must be a lost connection.
    static db::DatabaseError lostBy(const std::function<void()>& action) {
        try {
            action();
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.connectionLost()) << e.sqlState().toStdString() << " " << e.message().toStdString();
            EXPECT_TRUE(e.sqlState().startsWith(QStringLiteral("08"))) << e.sqlState().toStdString();
            return e;
        }
        ADD_FAILURE() << "no failure";
        return db::DatabaseError(QString());
    }

    static QString stored(const QString& sql) { return TestDatabase::instance().adminValue(sql); }
    QString ids() const { return stored(QStringLiteral("SELECT string_agg(id::text, ',' ORDER BY id) FROM zorve.teste_conexao")); }

    PGconn* conn = nullptr;
    db::Database database;
    int connects = 0;
    int reconnects = 0;
    db::Query rows{database, {QStringLiteral("SELECT id, nome FROM zorve.teste_conexao ORDER BY id")}};
    db::UpdateSql updates{{QStringLiteral("UPDATE zorve.teste_conexao SET nome = :nome WHERE id = :OLD_id")},
                          {QStringLiteral("INSERT INTO zorve.teste_conexao (id, nome) VALUES (:id, :nome)")},
                          {QStringLiteral("DELETE FROM zorve.teste_conexao WHERE id = :OLD_id")}};
};

// A session the server ended while it was idle (a restart) has said so on the socket: the
// next statement reconnects first and runs, so the restart costs the user one message.
TEST_F(ConnectionTest, ASessionEndedWhileIdleIsReconnectedBeforeTheNextStatementWithItsSettings) {
    const int pid = PQbackendPID(conn);
    db::Query lockTimeout(database, {QStringLiteral("SELECT current_setting('lock_timeout') AS espera")});
    lockTimeout.open();
    const QString optionBefore = lockTimeout.fieldByName(QStringLiteral("espera")).asString();
    TestDatabase::instance().endSession(conn);

    db::Query session(database, {QStringLiteral("SELECT current_user AS papel, session_user AS usuario,"),
                                 QStringLiteral(" current_setting('zorve.empresa_teste') AS empresa,"),
                                 QStringLiteral(" current_setting('lock_timeout') AS espera, pg_backend_pid() AS pid")});
    session.open();
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(database.connection(), conn) << "the host's handle stays valid";
    EXPECT_NE(session.fieldByName(QStringLiteral("pid")).asInteger(), pid);
    EXPECT_EQ(session.fieldByName(QStringLiteral("papel")).asString(), QStringLiteral("zorve_user"));
    EXPECT_EQ(session.fieldByName(QStringLiteral("usuario")).asString(), TestDatabase::instance().userA().user);
    EXPECT_EQ(session.fieldByName(QStringLiteral("empresa")).asString(), QStringLiteral("7"));
    EXPECT_EQ(session.fieldByName(QStringLiteral("espera")).asString(), optionBefore) << "connection options are kept";

    // Rows read before the loss are still there; one reconnection is enough.
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_EQ(rows.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("UM"));
    exec(QStringLiteral("INSERT INTO zorve.teste_conexao VALUES (3, 'TRES')"));
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(ids(), QStringLiteral("1,2,3"));
}

// Whether the loss comes before the transaction's last statement or at its commit, its work
// is not written, no later statement runs outside it, and only its end lets the next
// statement reconnect.
TEST_F(ConnectionTest, ATransactionTheConnectionTookWithItIsNeverCommitted) {
    struct Case {
        const char* name;
        bool lossMetBeforeTheEnd;
        bool endsByCommit;
    };
    const Case cases[] = {
        {"a statement meets the loss, then commit", true, true},
        {"a statement meets the loss, then rollback", true, false},
        {"the commit meets the loss", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reconnects = 0;
        database.startTransaction();
        exec(QStringLiteral("INSERT INTO zorve.teste_conexao VALUES (10, 'DEZ')"));
        TestDatabase::instance().endSession(conn);
        if (c.lossMetBeforeTheEnd) {
            lostBy([this] { exec(QStringLiteral("INSERT INTO zorve.teste_conexao VALUES (11, 'ONZE')")); });
            EXPECT_TRUE(database.inTransaction()) << "still to be ended by its owner";
            lostBy([this] { exec(QStringLiteral("INSERT INTO zorve.teste_conexao VALUES (12, 'DOZE')")); });
            lostBy([this] { database.savepoint(QStringLiteral("marca")); });
            EXPECT_NO_THROW(database.rollbackToSavepoint(QStringLiteral("marca")));
            EXPECT_EQ(reconnects, 0) << "nothing of the transaction runs on a new session";
        }
        if (c.endsByCommit) lostBy([this] { database.commit(); });
        else EXPECT_NO_THROW(database.rollback());
        EXPECT_FALSE(database.inTransaction());

        exec(QStringLiteral("INSERT INTO zorve.teste_conexao VALUES (13, 'TREZE')"));
        EXPECT_EQ(reconnects, 1);
        EXPECT_EQ(ids(), QStringLiteral("1,2,13"));
        exec(QStringLiteral("DELETE FROM zorve.teste_conexao WHERE id = 13"));
    }
}

// A loss right after BEGIN takes the transaction as surely as one after its first statement;
// a loss right after a commit or a rollback takes none: the next statement reconnects.
TEST_F(ConnectionTest, ALossJustAfterTheTransactionsStartOrEndIsJudgedByWhatTheServerHeld) {
    database.startTransaction();
    TestDatabase::instance().endSession(conn);
    lostBy([this] { exec(QStringLiteral("INSERT INTO zorve.teste_conexao VALUES (10, 'DEZ')")); });
    EXPECT_NO_THROW(database.rollback());
    EXPECT_EQ(reconnects, 0);
    EXPECT_EQ(ids(), QStringLiteral("1,2"));

    for (const bool commits : {true, false}) {
        SCOPED_TRACE(commits ? "after a commit" : "after a rollback");
        database.startTransaction();
        exec(QStringLiteral("UPDATE zorve.teste_conexao SET nome = nome WHERE id = 1"));
        if (commits) database.commit();
        else database.rollback();
        reconnects = 0;
        TestDatabase::instance().endSession(conn);
        exec(QStringLiteral("SELECT 1"));
        EXPECT_EQ(reconnects, 1);
    }
}

// The pending changes of a dataset outlive an apply that met the lost connection (the server
// out of reach): once reconnected they are written.
TEST_F(ConnectionTest, ChangesPendingWhenTheApplyMetTheLossAreWrittenByTheNextApply) {
    const auto reopen = qScopeGuard([] { TestDatabase::instance().allowConnections(true); });
    rows.edit();
    rows.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("PRIMEIRO"));
    rows.post();
    rows.append();
    rows.fieldByName(QStringLiteral("id")).setAsInteger(4);
    rows.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("QUATRO"));
    rows.post();
    TestDatabase::instance().endSession(conn);
    TestDatabase::instance().allowConnections(false);
    lostBy([this] { rows.applyUpdates(); });
    EXPECT_FALSE(database.inTransaction());
    EXPECT_TRUE(rows.updatesPending());
    EXPECT_EQ(ids(), QStringLiteral("1,2"));

    TestDatabase::instance().allowConnections(true);
    rows.applyUpdates();
    rows.commitUpdates();
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(stored(QStringLiteral("SELECT string_agg(id || ':' || nome, ',' ORDER BY id) FROM zorve.teste_conexao")),
              QStringLiteral("1:PRIMEIRO,2:DOIS,4:QUATRO"));
}

// Change statements stay prepared on the session between saves: one first prepared in a
// transaction that was rolled back, and every one after the session was lost, must still run.
TEST_F(ConnectionTest, SavesRunAfterARolledBackFirstSaveAndAfterTheSessionWasLost) {
    const auto rename = [this](const QString& nome) {
        rows.first();
        rows.edit();
        rows.fieldByName(QStringLiteral("nome")).setAsString(nome);
        rows.post();
    };
    database.startTransaction();
    rename(QStringLiteral("DESFEITO"));
    rows.applyUpdates();
    database.rollback();
    EXPECT_EQ(stored(QStringLiteral("SELECT nome FROM zorve.teste_conexao WHERE id = 1")), QStringLiteral("UM"));

    rows.applyUpdates();
    rows.commitUpdates();
    rename(QStringLiteral("SEGUNDO"));
    rows.applyUpdates();
    rows.commitUpdates();
    EXPECT_EQ(stored(QStringLiteral("SELECT nome FROM zorve.teste_conexao WHERE id = 1")), QStringLiteral("SEGUNDO"));

    TestDatabase::instance().endSession(conn);
    rename(QStringLiteral("TERCEIRO"));
    rows.applyUpdates();
    rows.commitUpdates();
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(stored(QStringLiteral("SELECT nome FROM zorve.teste_conexao WHERE id = 1")), QStringLiteral("TERCEIRO"));
}

// A query kept on the session is prepared once for any values; a column added to its table
// reaches its "SELECT *", a failure inside a transaction undoes only itself, and a session
// lost takes the kept statement with it, prepared again on the new one.
TEST_F(ConnectionTest, AKeptQueryIsPreparedOnceAndFollowsItsTableAndItsSession) {
    db::Query q(database, {QStringLiteral("SELECT * FROM zorve.teste_conexao WHERE id = :ID")});
    q.setKeptOnSession(true);
    const auto name = [&q](int id) {
        q.close();
        q.paramByName(QStringLiteral("ID")).setAsInteger(id);
        q.open();
        return q.isEmpty() ? QStringLiteral("-") : q.fieldByName(QStringLiteral("nome")).asString();
    };
    const auto kept = [this] {
        db::Query count(database, {QStringLiteral("SELECT count(*) AS n FROM pg_prepared_statements"),
                                   QStringLiteral(" WHERE statement LIKE '%teste_conexao WHERE id = $1%'")});
        count.open();
        return count.fieldByName(QStringLiteral("n")).asInteger();
    };
    EXPECT_EQ(name(1), QStringLiteral("UM"));
    EXPECT_EQ(name(2), QStringLiteral("DOIS"));
    EXPECT_EQ(name(3), QStringLiteral("-"));
    EXPECT_EQ(kept(), 1);

    TestDatabase::instance().adminExec(QStringLiteral("ALTER TABLE zorve.teste_conexao ADD COLUMN extra varchar(5) DEFAULT 'X'"));
    const auto dropColumn = qScopeGuard(
        [] { TestDatabase::instance().adminExec(QStringLiteral("ALTER TABLE zorve.teste_conexao DROP COLUMN IF EXISTS extra")); });
    EXPECT_EQ(name(1), QStringLiteral("UM"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("extra")).asString(), QStringLiteral("X"));
    EXPECT_EQ(kept(), 1);

    database.startTransaction();
    exec(QStringLiteral("INSERT INTO zorve.teste_conexao (id, nome) VALUES (3, 'TRES')"));
    q.close();
    q.paramByName(QStringLiteral("ID")).setAsString(QStringLiteral("não é número"));
    EXPECT_THROW(q.open(), db::DatabaseError);
    EXPECT_EQ(name(3), QStringLiteral("TRES"));
    database.commit();
    EXPECT_EQ(ids(), QStringLiteral("1,2,3"));

    TestDatabase::instance().endSession(conn);
    exec(QStringLiteral("SELECT 1"));  // the lost session is met and reconnected
    EXPECT_EQ(kept(), 0);
    EXPECT_EQ(name(2), QStringLiteral("DOIS"));
    EXPECT_EQ(kept(), 1);
}

// A kept query opened together with others travels in their one round trip, prepared with its
// first run; a column added to its table reaches it, its rows' versions still guard its save,
// and inside a transaction a failed opening opens neither and undoes only itself.
TEST_F(ConnectionTest, AKeptQueryOpenedWithOthersIsPreparedOnceInTheirRoundTrip) {
    db::Query kept(database, {QStringLiteral("SELECT * FROM zorve.teste_conexao WHERE id = :ID")});
    kept.setKeptOnSession(true);
    kept.setUpdateObject(&updates);
    db::Query count(database, {QStringLiteral("SELECT count(*) AS n FROM zorve.teste_conexao")});
    const auto open = [&](const std::function<void(db::Param&)>& id) {
        kept.close();
        count.close();
        id(kept.paramByName(QStringLiteral("ID")));
        db::Query::openTogether({&kept, &count});
        return kept.isEmpty() ? QStringLiteral("-") : kept.fieldByName(QStringLiteral("nome")).asString();
    };
    const auto id = [](int n) { return [n](db::Param& p) { p.setAsInteger(n); }; };
    const auto prepared = [this] {
        db::Query q(database, {QStringLiteral("SELECT count(*) AS n FROM pg_prepared_statements"),
                               QStringLiteral(" WHERE statement LIKE '%teste_conexao WHERE id = $1%'")});
        q.open();
        return q.fieldByName(QStringLiteral("n")).asInteger();
    };
    for (int n : {1, 2}) {
        RoundTrips idas(conn);
        EXPECT_EQ(open(id(n)), n == 1 ? QStringLiteral("UM") : QStringLiteral("DOIS"));
        EXPECT_EQ(idas.count(), 1);
    }
    EXPECT_EQ(count.fieldByName(QStringLiteral("n")).asInteger(), 2);
    EXPECT_EQ(prepared(), 1);

    TestDatabase::instance().adminExec(QStringLiteral("ALTER TABLE zorve.teste_conexao ADD COLUMN extra varchar(5) DEFAULT 'X'"));
    const auto dropColumn = qScopeGuard(
        [] { TestDatabase::instance().adminExec(QStringLiteral("ALTER TABLE zorve.teste_conexao DROP COLUMN IF EXISTS extra")); });
    EXPECT_EQ(open(id(1)), QStringLiteral("UM"));
    EXPECT_EQ(kept.fieldByName(QStringLiteral("extra")).asString(), QStringLiteral("X"));
    EXPECT_EQ(prepared(), 1);

    kept.edit();
    kept.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("MEU"));
    kept.post();
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_conexao SET nome = 'OUTRA MESA' WHERE id = 1"));
    try {
        kept.applyUpdates();
        ADD_FAILURE() << "another desk's change was overwritten";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), db::Query::kRowChangedState);
    }
    kept.cancelUpdates();
    EXPECT_EQ(stored(QStringLiteral("SELECT nome FROM zorve.teste_conexao WHERE id = 1")), QStringLiteral("OUTRA MESA"));

    database.startTransaction();
    exec(QStringLiteral("INSERT INTO zorve.teste_conexao (id, nome) VALUES (3, 'TRES')"));
    count.sql().setLines({QStringLiteral("SELECT 1 / (count(*) - 3) AS n FROM zorve.teste_conexao")});
    EXPECT_THROW(open(id(3)), db::DatabaseError);
    EXPECT_FALSE(kept.active());
    count.sql().setLines({QStringLiteral("SELECT count(*) AS n FROM zorve.teste_conexao")});
    EXPECT_EQ(open(id(3)), QStringLiteral("TRES"));
    database.commit();
    EXPECT_EQ(ids(), QStringLiteral("1,2,3"));
    EXPECT_EQ(prepared(), 1);
}

TEST_F(ConnectionTest, AResetThatFailsIsTheLostConnectionAgainAndTheNextStatementTriesAgain) {
    const auto reopen = qScopeGuard([] { TestDatabase::instance().allowConnections(true); });
    TestDatabase::instance().endSession(conn);
    TestDatabase::instance().allowConnections(false);
    lostBy([this] { exec(QStringLiteral("SELECT 1")); });
    const db::DatabaseError refused = lostBy([this] { exec(QStringLiteral("SELECT 1")); });
    EXPECT_TRUE(refused.message().contains(QStringLiteral("permission denied"))) << refused.message().toStdString();
    EXPECT_EQ(reconnects, 0);
    EXPECT_EQ(connects, 0);

    TestDatabase::instance().allowConnections(true);
    exec(QStringLiteral("SELECT 1"));
    EXPECT_EQ(reconnects, 1);
    EXPECT_EQ(connects, 1);
}

}  // namespace
