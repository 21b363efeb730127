#pragma once
// The boundary between the host and a module, shared by both sides. Plain C: the host
// and the modules are built apart and meet only through these declarations.
#include <libpq-fe.h>

extern "C" {

enum SuiteFailureKind {
    SUITE_OK = 0,
    SUITE_DATABASE_FAILURE = 1,  // the server refused or could not be reached
    SUITE_FAILURE = 2,           // anything else raised inside the module
};

// The host's database handle: its open session, and where an export reports a failure
// (an export never lets an exception out).
struct SuiteDbHandle {
    PGconn* connection;       // the host's open session; a module attached to it shares it
    const char* server;       // host:port/dbname as the host was given it
    const char* user;
    int failureKind;          // SuiteFailureKind of the last export that failed
    char failureMessage[4096];
};

// Exports of a module with the suite's frame (pcorder, pcparams).
typedef void (*SuiteDBSyncProc)(void* application, SuiteDbHandle* database, void* reserved);
typedef void (*SuiteShowFormProc)(void* application, unsigned char modal);
typedef void (*SuiteLibExitProc)(void);

// Exports of a module that opens a connection of its own from a connection text (pctrace):
// "KEY=value" lines naming the server, user, password and company. The handle is where the
// module reports failures; its session is not used.
typedef void (*SuiteDBSyncXEProc)(void* application, SuiteDbHandle* database, const char* connectionText);
typedef void (*SuiteSetEmpresaProc)(double company);
}
