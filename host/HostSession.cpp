/*
 * Keeps the host's database session, whose connection starts in the constructor and is waited for
 * only in open(). open() also sets the company on the session and fills the handle, and
 * writeHandOver records the session's details in a table. A failed open is remembered and repeated
 * to later callers.
 */
#include "HostSession.h"

#include "platform/db/Database.h"

#include <utility>

namespace {

// Runs one statement on the host's session with text parameters; returns its row count.
int exec(PGconn* conn, const char* sql, const std::vector<QByteArray>& values = {}) {
    std::vector<const char*> data;
    for (const QByteArray& v : values) data.push_back(v.constData());
    PGresult* result = PQexecParams(conn, sql, static_cast<int>(data.size()), nullptr, data.data(), nullptr, nullptr, 0);
    // Checked before the result is read. Statements that return no rows, such as INSERT or DELETE,
    // give 0 here, not the number of rows affected.
    db::checkResult(conn, result);
    const int rows = PQntuples(result);
    PQclear(result);
    return rows;
}

}  // namespace

HostSession::HostSession(const Settings& settings)
    : settings_(settings), connecting_(db::Database::connectAhead(settings.server, settings.user, settings.password)) {}

HostSession::~HostSession() {
    // A connection nobody took is waited for, so that it can be closed.
    if (connecting_.valid()) {
        try {
            PQfinish(connecting_.get());
        } catch (...) {
            // never connected: nothing to close
        }
    }
    PQfinish(handle_.connection);
}

void HostSession::open() {
    if (failure_) std::rethrow_exception(failure_);
    // The future is no longer valid once taken, so a call after a successful open returns at once.
    if (!connecting_.valid()) return;
    try {
        handle_.connection = connecting_.get();
        // With no server configured, the name is built from the live connection, such as
        // "dbhost:5432/base".
        server_ = settings_.server.isEmpty()
                      ? QByteArray(PQhost(handle_.connection)) + ':' + PQport(handle_.connection) + '/' + PQdb(handle_.connection)
                      : settings_.server.toUtf8();
        user_ = QByteArray(PQuser(handle_.connection));
        // The handle borrows these buffers, so server_ and user_ must not change while it is in
        // use.
        handle_.server = server_.constData();
        handle_.user = user_.constData();
        exec(handle_.connection, "SELECT zorve.pkg_zorve_set_empresa($1)", {QByteArray::number(settings_.company)});
    } catch (...) {
        // Nulling the handle keeps the destructor from closing the connection twice.
        PQfinish(std::exchange(handle_.connection, nullptr));
        failure_ = std::current_exception();
        throw;
    }
}

bool HostSession::companyExists() {
    return exec(connection(), "SELECT 1 FROM zorve_fis.empresa WHERE codigo_empresa = $1",
                {QByteArray::number(settings_.company)}) > 0;
}

void HostSession::writeHandOver() {
    exec(connection(), "DELETE FROM zorve.zorve_session");
    exec(handle_.connection,
         "INSERT INTO zorve.zorve_session (name, c_value, n_value) VALUES "
         "('*BDE*SERVER NAME', $1, 1), ('*BDE*USER NAME', $2, 2), "
         "('*BDE*LANGUAGE', $3, 3), ('*BDE*DEFAULT COMPANY', $4, 4)",
         {server_, user_, QByteArray::number(settings_.language), QByteArray::number(settings_.company)});
}
