#pragma once
#include <QString>
#include <QStringList>

namespace db {

// A statement with its named parameters (":name", ":\"Quoted Name\"") replaced by the
// server's positional markers ($1, $2 ...). A name used twice is one parameter.
struct ScannedSql {
    QString positional;
    QStringList names;  // in order of first appearance; $n is names[n-1]
};

// Skips string literals, quoted identifiers, dollar-quoted bodies, comments, "::" casts
// and ":=" assignments, so only real parameter markers are taken.
ScannedSql scanParameters(const QString& sql);

}  // namespace db
