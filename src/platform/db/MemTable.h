#pragma once
#include "platform/db/Dataset.h"

namespace db {

// A dataset with no SQL behind it (criteria rows, selections): its fields are declared,
// opening gives an empty table, rows are edited as in any dataset.
class MemTable : public Dataset {
public:
    MemTable() : Dataset(nullptr) {}

    // Declares a field; only while the table is closed.
    void addField(const QString& name, FieldType type, int size = 0);
    // Removes every row and every pending change; the table stays open.
    void emptyTable();

protected:
    PgResult fetch(std::vector<Column>& columns) override;

private:
    std::vector<Column> definitions_;
};

}  // namespace db
