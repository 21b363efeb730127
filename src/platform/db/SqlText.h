#pragma once
#include <QString>

// Texts put into SQL where a bound value cannot go: identifiers, and the literals of a
// condition the user writes.
namespace db {

// "name" with inner double quotes doubled: a column name as the query's field list gives it.
QString quotedIdentifier(const QString& name);
// 'text' with inner quotes doubled.
QString quotedLiteral(const QString& text);
// The text with LIKE's own %, _ and the escape character escaped, so it matches itself.
QString likeLiteral(const QString& text);

}  // namespace db
