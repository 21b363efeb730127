// The host's session connects on a thread from its creation on; open() and every call that
// needs the session wait for that connection.
#include "HostSession.h"
#include "platform/db/DatabaseError.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

HostSession::Settings loginOfUserA(const QString& password) {
    HostSession::Settings s;
    s.server = TestDatabase::instance().server();
    s.user = TestDatabase::instance().userA().user;
    s.password = password;
    return s;
}

TEST(HostSession, CallsWaitForTheConnectionMadeAhead) {
    HostSession session(loginOfUserA(TestDatabase::instance().userA().password));
    session.writeHandOver();  // before open(): waits for the connection, then writes
    PGresult* r = PQexec(session.connection(), "SELECT count(*) FROM zorve.zorve_session");
    EXPECT_EQ(QByteArray(PQgetvalue(r, 0, 0)), QByteArray("4"));
    PQclear(r);
}

TEST(HostSession, ARefusedLoginFailsAtOpenAndAtEveryLaterCall) {
    HostSession session(loginOfUserA(QStringLiteral("wrong")));
    for (int call = 0; call < 2; ++call) {
        try {
            session.open();
            ADD_FAILURE() << "the login should be refused";
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.sqlState().startsWith(QStringLiteral("08"))) << e.sqlState().toStdString();
        }
    }
    EXPECT_THROW(session.handle(), db::DatabaseError);
}

}  // namespace
