#pragma once
#include "frame/HostHandle.h"

#include <QString>

#include <exception>
#include <future>
#include <memory>

// The host's database session: it opens the connection a module attaches to, sets the
// session's company and writes the hand-over rows the module reads at DBSync. The
// connection is made on a thread from the session's creation on, so the host loads its
// module meanwhile; open() waits for it, and every call that needs the session opens it.
class HostSession {
public:
    struct Settings {
        QString server;    // host:port/dbname; empty: libpq's environment (PGHOST, PGPORT, PGDATABASE)
        QString user;      // empty: PGUSER
        QString password;  // empty: PGPASSWORD or ~/.pgpass
        int company = 1;
        int language = 1;
    };

    // Starts connecting.
    explicit HostSession(const Settings& settings);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Waits for the connection and sets the session's company; throws db::DatabaseError
    // when the server cannot be reached or refuses the login (again at every later call).
    void open();
    SuiteDbHandle* handle() {
        open();
        return &handle_;
    }
    PGconn* connection() {
        open();
        return handle_.connection;
    }

    // Whether the settings' company is one of the companies the modules read.
    bool companyExists();
    // Replaces this session's hand-over rows (rows of other sessions are never seen).
    void writeHandOver();

private:
    Settings settings_;
    QByteArray server_, user_;
    SuiteDbHandle handle_{};
    std::future<PGconn*> connecting_;  // until open()
    std::exception_ptr failure_;       // what open() met
};
