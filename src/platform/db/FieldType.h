#pragma once
#include <libpq-fe.h>

namespace db {

// What a column or a parameter holds; a column's type comes from the server's type OID.
enum class FieldType {
    Unknown,   // a parameter not yet typed: the server infers it from where it is used
    String,
    Integer,
    Float,
    Decimal,   // NUMERIC: exact, read as text into Decimal
    Boolean,
    DateTime,  // timestamp(0) stands for the suite's DATE columns
    Date,
    Time,
    Blob,
};

FieldType fieldTypeOfOid(Oid oid);

}  // namespace db
