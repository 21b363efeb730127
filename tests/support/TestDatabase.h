#pragma once
#include <QProcessEnvironment>
#include <QString>

#include <libpq-fe.h>

// The test process's own database, cloned from the run's template on first use and
// dropped when the process ends. Tests log in as the run's ordinary users, never as an
// owner or superuser; the administrator's connection only prepares and inspects. The
// run's key of the secret store is named in the process's ZORVE_SECRET_KEY_FILE, as a
// desk's setting names the plant's key.
class TestDatabase {
public:
    struct Login {
        QString user;
        QString password;
    };

    static TestDatabase& instance();
    // Drops the database when the process ends.
    ~TestDatabase();

    QString name() const { return name_; }
    // "127.0.0.1:port/dbname", as suite-host and the hand-over rows name a server.
    QString server() const;
    Login userA() const { return userA_; }
    Login userB() const { return userB_; }

    // A new connection to this database as `login`, with the modules' session settings.
    PGconn* connect(const Login& login) const;
    // Runs SQL as the administrator on this database (schema changes, inspection).
    void adminExec(const QString& sql) const;
    // The first column of the first row, as the administrator.
    QString adminValue(const QString& sql) const;
    // Ends the server session of `conn` as an administrator or a server restart would, and
    // returns once it is gone; the client finds out at its next statement.
    void endSession(PGconn* conn) const;
    // Refuses new connections of the run's users to this database (a server that cannot be
    // reached), or lets them in again.
    void allowConnections(bool allowed) const;
    // Points libpq's environment (PGHOST, PGPORT, PGDATABASE, PGUSER, PGPASSWORD) at this
    // database as `login`, for code that opens connections of its own.
    void exportEnvironment(const Login& login) const;
    // libpq's environment for a program run as the administrator on this database (the
    // database scripts).
    QProcessEnvironment adminEnvironment() const;

private:
    TestDatabase();
    PGconn* adminConnection(const QString& database) const;
    void drop();

    QString host_, port_, adminUser_, adminPassword_, template_, name_;
    Login userA_, userB_;
};
