#pragma once
#include <QString>
#include <QStringList>

#include <vector>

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

// One token of a statement, for reading its shape: comments and white space are skipped;
// string literals, dollar-quoted bodies and numbers are Other; ":name" and ":\"Name\"" are
// Parameter, under the same rules as scanParameters.
struct SqlToken {
    enum class Kind { Word, QuotedName, Parameter, Symbol, Other };
    Kind kind;
    qsizetype begin;
    qsizetype end;
    int depth;  // parentheses around the token (a parenthesis itself counts as outside)
};
std::vector<SqlToken> tokenizeSql(const QString& sql);

}  // namespace db
