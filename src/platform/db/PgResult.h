#pragma once
#include <libpq-fe.h>
#include <memory>

namespace db {

struct PgResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
// A whole result fetched from the server; shared by a dataset and the fields reading it.
using PgResult = std::shared_ptr<PGresult>;

inline PgResult adoptResult(PGresult* r) { return PgResult(r, PgResultDeleter{}); }

}  // namespace db
