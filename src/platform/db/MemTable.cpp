/*
 * Hands the declared columns to the dataset with a null result, so opening gives fields without
 * rows and emptying is a reopening.
 */
#include "platform/db/MemTable.h"

#include "platform/db/DatabaseError.h"

namespace db {

void MemTable::addField(const QString& name, FieldType type, int size) {
    if (active()) throw DatabaseError(QStringLiteral("Feche a tabela antes de declarar campos."));
    definitions_.push_back({name, type, size, 0});
}

PgResult MemTable::fetch(std::vector<Column>& columns) {
    columns = definitions_;
    return {};
}

void MemTable::emptyTable() {
    close();
    open();
}

}  // namespace db
