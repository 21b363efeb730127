#pragma once
#include "frame/HostHandle.h"

#include <QString>

#include <memory>

// The host's database session: it opens the connection a module attaches to, sets the
// session's company and writes the hand-over rows the module reads at DBSync.
class HostSession {
public:
    struct Settings {
        QString server;    // host:port/dbname; empty: libpq's environment (PGHOST, PGPORT, PGDATABASE)
        QString user;      // empty: PGUSER
        QString password;  // empty: PGPASSWORD or ~/.pgpass
        int company = 1;
        int language = 1;
    };

    // Throws db::DatabaseError when the server cannot be reached or refuses the login.
    explicit HostSession(const Settings& settings);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    SuiteDbHandle* handle() { return &handle_; }
    PGconn* connection() const { return handle_.connection; }

    // Whether the settings' company is one of the companies the modules read.
    bool companyExists();
    // Replaces this session's hand-over rows (rows of other sessions are never seen).
    void writeHandOver();

private:
    Settings settings_;
    QByteArray server_, user_;
    SuiteDbHandle handle_{};
};
