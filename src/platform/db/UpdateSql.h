#pragma once
#include <QStringList>

namespace db {

// The statements that write a dataset's cached changes: one for a changed row, one for an
// inserted row, one for a deleted row. ":FIELD" is the field's new value, ":OLD_FIELD" its
// value before the change. A changed or deleted row must be found exactly once.
struct UpdateSql {
    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;
};

}  // namespace db
