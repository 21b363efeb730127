/*
 * Runs SQL texts through db::scanParameters and compares both results: the text with its named
 * markers turned into $1, $2 and so on, and the list of names in the order of those numbers.
 * Markers inside strings, quoted identifiers, comments and dollar-quoted bodies must come through
 * untouched, as must casts and assignments.
 */
#include "platform/db/SqlScanner.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* sql;
    const char* positional;
    QStringList names;
};

TEST(SqlScanner, TakesOnlyRealParameterMarkers) {
    // A repeated name shares its number whatever its case, and the first spelling is kept: :x and
    // :X both become $1, listed once as x.
    const Case cases[] = {
        {"SELECT * FROM t WHERE a = :a AND b = :B", "SELECT * FROM t WHERE a = $1 AND b = $2", {"a", "B"}},
        {"WHERE a = :x OR b = :X", "WHERE a = $1 OR b = $1", {"x"}},
        {"SELECT ':no', \"col:no\" FROM t WHERE c = :yes", "SELECT ':no', \"col:no\" FROM t WHERE c = $1", {"yes"}},
        {"SELECT 'it''s :no' || :p", "SELECT 'it''s :no' || $1", {"p"}},
        {"SELECT CAST(x AS int), y::numeric FROM t -- :comment\nWHERE z = :z", "SELECT CAST(x AS int), y::numeric FROM t -- :comment\nWHERE z = $1", {"z"}},
        {"/* :a /* nested :b */ :c */ SELECT :d", "/* :a /* nested :b */ :c */ SELECT $1", {"d"}},
        {"DO $$ BEGIN x := :y; END $$", "DO $$ BEGIN x := :y; END $$", {}},
        {"SELECT $tag$ :no $tag$, :yes", "SELECT $tag$ :no $tag$, $1", {"yes"}},
        {"WHERE k = :\"OLD_Número Ordem Compra\"", "WHERE k = $1", {"OLD_Número Ordem Compra"}},
        {"WHERE k = :1 AND v = :CODIGO_EMPRESA", "WHERE k = $1 AND v = $2", {"1", "CODIGO_EMPRESA"}},
        {"BEGIN x := 1; END", "BEGIN x := 1; END", {}},
        {"SELECT :ação", "SELECT $1", {"ação"}},
    };
    for (const Case& c : cases) {
        const db::ScannedSql s = db::scanParameters(QString::fromUtf8(c.sql));
        EXPECT_EQ(s.positional, QString::fromUtf8(c.positional)) << c.sql;
        EXPECT_EQ(s.names, c.names) << c.sql;
    }
}

}  // namespace
