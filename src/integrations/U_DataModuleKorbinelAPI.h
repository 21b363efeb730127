#pragma once
#include "platform/db/Database.h"
#include "platform/db/Query.h"

// The integration log of the outside API clients: Q_InsereLog writes one row of
// zorve_mat.integracao_log on the client's database, inside whatever transaction the
// caller has open. Each client owns its own instance.
class TDMKorbinelAPI {
public:
    explicit TDMKorbinelAPI(db::Database& dataBase);

    db::Query Q_InsereLog;
};
