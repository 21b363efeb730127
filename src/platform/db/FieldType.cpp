#include "platform/db/FieldType.h"

namespace db {

// Type OIDs of pg_type (stable across PostgreSQL versions).
FieldType fieldTypeOfOid(Oid oid) {
    switch (oid) {
    case 16: return FieldType::Boolean;                               // bool
    case 20: case 21: case 23: case 26: return FieldType::Integer;    // int8 int2 int4 oid
    case 700: case 701: return FieldType::Float;                      // float4 float8
    case 1700: return FieldType::Decimal;                             // numeric
    case 1082: return FieldType::Date;                                // date
    case 1083: return FieldType::Time;                                // time
    case 1114: case 1184: return FieldType::DateTime;                 // timestamp timestamptz
    case 17: return FieldType::Blob;                                  // bytea
    default: return FieldType::String;
    }
}

}  // namespace db
