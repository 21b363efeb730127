// Dataset rows as JSON: each column type's value, and its null.
#include "integrations/C_DadosJson.h"

#include "WebhookFixture.h"
#include "platform/db/Query.h"

namespace {

using DadosJsonTest = WebhookFixture;

// Nulls follow the column type: text gives "", integers 0, booleans false, bytes an empty list,
// and a date a JSON null. Code reading this JSON cannot tell a null integer from a real 0.
TEST_F(DadosJsonTest, ValuesByColumnType) {
    db::Query q(Data_Base(), {QStringLiteral(
        "SELECT 'Conceição' AS texto, CAST(NULL AS varchar) AS texto_nulo, CAST(7 AS integer) AS inteiro,"
        " CAST(NULL AS bigint) AS inteiro_nulo, CAST(2.5 AS float8) AS real, CAST(1234567890123.45 AS numeric(15,2)) AS numero,"
        " CAST(-0.10 AS numeric(5,2)) AS fracao, CAST(60.0000 AS numeric(7,4)) AS inteira, true AS logico,"
        " CAST(NULL AS boolean) AS logico_nulo, CAST('2026-03-05 06:30:15' AS timestamp(0)) AS momento,"
        " CAST('2026-03-05' AS date) AS dia, CAST(NULL AS date) AS dia_nulo, CAST('06:30:15' AS time) AS hora,"
        " decode('00ff41', 'hex') AS bytes, CAST(NULL AS bytea) AS bytes_nulos")});
    q.open();
    // Keys come in column order. Numerics lose trailing zeros, so -0.10 is written -0.1 and
    // 60.0000 is written 60; bytes become a list of numbers, 00ff41 giving 0, 255 and 65.
    EXPECT_EQ(RegistroJson(q).dump(),
              R"({"texto":"Conceição","texto_nulo":"","inteiro":7,"inteiro_nulo":0,"real":2.5,"numero":1234567890123.45,)"
              R"("fracao":-0.1,"inteira":60,"logico":true,"logico_nulo":false,"momento":"2026-03-05 06:30:15",)"
              R"("dia":"2026-03-05","dia_nulo":null,"hora":"06:30:15","bytes":[0,255,65],"bytes_nulos":[]})");
}

TEST_F(DadosJsonTest, RowsFromTheFirstAndNoneForAnEmptyResult) {
    db::Query q(Data_Base(), {QStringLiteral("SELECT g AS n FROM generate_series(1, 3) g WHERE g <= :ate")});
    q.paramByName(QStringLiteral("ate")).setAsInteger(3);
    q.open();
    // Leaves the cursor on the last row, so RegistrosJson has to go back to the first by itself to
    // return three.
    q.last();
    EXPECT_EQ(RegistrosJson(q).dump(), R"([{"n":1},{"n":2},{"n":3}])");
    q.close();
    // With the limit at 0 no row qualifies, and the result must be an empty list, not null.
    q.paramByName(QStringLiteral("ate")).setAsInteger(0);
    q.open();
    EXPECT_EQ(RegistrosJson(q).dump(), "[]");
}

}  // namespace
