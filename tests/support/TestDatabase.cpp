/*
 * Gives the test process a database of its own on a cluster that is already running. The cluster's
 * address, logins and template come from a file in the folder an environment variable names. The
 * first call of instance() reads it and clones the template, and static destruction drops the
 * clone. Administrator work opens a connection for each call and closes it again, while
 * connections from connect() belong to the caller.
 */
#include "support/TestDatabase.h"

#include "platform/db/Database.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

QHash<QString, QString> readEnvironmentFile() {
    const QString folder = qEnvironmentVariable("ZORVE_TEST_CLUSTER");
    QFile file(folder + QStringLiteral("/test.env"));
    if (folder.isEmpty() || !file.open(QIODevice::ReadOnly))
        throw std::runtime_error("No test cluster: run the tests through ctest (the database fixture starts it)");
    QHash<QString, QString> values;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype eq = line.indexOf(u'=');
        // Only the first equals sign splits, so "a=b=c" gives the key "a" and the value "b=c".
        // Lines without one, or starting with one, are skipped.
        if (eq > 0) values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

// The caller owns the result and must pass it to PQclear.
PGresult* execChecked(PGconn* conn, const QString& sql) {
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    db::checkResult(conn, r);
    return r;
}

}  // namespace

// The static is built at the first call. If its constructor throws, the next call tries again.
TestDatabase& TestDatabase::instance() {
    static TestDatabase database;
    return database;
}

TestDatabase::TestDatabase() {
    const QHash<QString, QString> env = readEnvironmentFile();
    host_ = env.value(QStringLiteral("host"));
    port_ = env.value(QStringLiteral("port"));
    adminUser_ = env.value(QStringLiteral("admin_user"));
    adminPassword_ = env.value(QStringLiteral("admin_password"));
    template_ = env.value(QStringLiteral("template"));
    userA_ = {env.value(QStringLiteral("user_a")), env.value(QStringLiteral("password_a"))};
    userB_ = {env.value(QStringLiteral("user_b")), env.value(QStringLiteral("password_b"))};
    qputenv("ZORVE_SECRET_KEY_FILE", env.value(QStringLiteral("secret_key_file")).toLocal8Bit());
    // Process id and start second keep parallel test processes apart: process 4321 at second
    // 1700000000 gets "zt_4321_s44we8".
    name_ = QStringLiteral("zt_%1_%2").arg(getpid()).arg(QString::number(qint64(time(nullptr)), 36));

    const std::unique_ptr<PGconn, decltype(&PQfinish)> admin(adminConnection(QStringLiteral("postgres")), PQfinish);
    // PostgreSQL refuses to clone a template while other sessions are connected to it, so nothing
    // may stay logged in there.
    PQclear(execChecked(admin.get(), QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE \"%2\"").arg(name_, template_)));
}

TestDatabase::~TestDatabase() { drop(); }

void TestDatabase::drop() {
    // A session cannot drop the database it is connected to, hence "postgres". FORCE ends
    // connections that tests left open.
    PGconn* admin = adminConnection(QStringLiteral("postgres"));
    PQclear(PQexec(admin, QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(name_).toUtf8().constData()));
    PQfinish(admin);
}

QString TestDatabase::server() const { return QStringLiteral("%1:%2/%3").arg(host_, port_, name_); }

PGconn* TestDatabase::adminConnection(const QString& database) const {
    return db::Database::connect(QStringLiteral("%1:%2/%3").arg(host_, port_, database), adminUser_, adminPassword_);
}

PGconn* TestDatabase::connect(const Login& login) const {
    return db::Database::connect(server(), login.user, login.password);
}

void TestDatabase::adminExec(const QString& sql) const {
    const std::unique_ptr<PGconn, decltype(&PQfinish)> admin(adminConnection(name_), PQfinish);
    PQclear(execChecked(admin.get(), sql));
}

QString TestDatabase::adminValue(const QString& sql) const {
    const std::unique_ptr<PGconn, decltype(&PQfinish)> admin(adminConnection(name_), PQfinish);
    PGresult* r = execChecked(admin.get(), sql);
    // No row gives a null QString, while an SQL NULL gives an empty one, because PQgetvalue
    // returns "" for it.
    const QString value = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    return value;
}

void TestDatabase::endSession(PGconn* conn) const {
    // The second argument makes the server wait up to 10000 ms for the session to end, and "t"
    // comes back only if it did.
    const QString ended = adminValue(QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(PQbackendPID(conn)));
    if (ended != QStringLiteral("t")) throw std::runtime_error("The session did not end");
}

// The CONNECT right is checked only at login, so sessions already open go on working.
void TestDatabase::allowConnections(bool allowed) const {
    const char* sql = allowed ? "GRANT CONNECT ON DATABASE \"%1\" TO PUBLIC" : "REVOKE CONNECT ON DATABASE \"%1\" FROM PUBLIC";
    adminExec(QString::fromLatin1(sql).arg(name_));
}

// This changes the whole test process and stays in force for later connections, unlike
// adminEnvironment(), which fills in a copy for a child process.
void TestDatabase::exportEnvironment(const Login& login) const {
    qputenv("PGHOST", host_.toUtf8());
    qputenv("PGPORT", port_.toUtf8());
    qputenv("PGDATABASE", name_.toUtf8());
    qputenv("PGUSER", login.user.toUtf8());
    qputenv("PGPASSWORD", login.password.toUtf8());
}

QProcessEnvironment TestDatabase::adminEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), host_);
    env.insert(QStringLiteral("PGPORT"), port_);
    env.insert(QStringLiteral("PGDATABASE"), name_);
    env.insert(QStringLiteral("PGUSER"), adminUser_);
    env.insert(QStringLiteral("PGPASSWORD"), adminPassword_);
    return env;
}
