// The dataset layer against PostgreSQL: reading typed values, cached updates written
// through update statements, refusals and conflicts, transactions that survive a failed
// statement.
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "support/QtPrinters.h"
#include "support/RoundTrips.h"
#include "support/TestDatabase.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

#include <functional>

namespace {

using db::Dataset;

// Runs queries, cached edits and saves against a live PostgreSQL table and compares what the
// datasets hold with what is stored. Every test on this fixture starts from three freshly written
// rows read through one query. Edits stay in that query's log until applyUpdates sends them
// through the update statements; commitUpdates then forgets the log, while cancelUpdates takes the
// edits back. A derived fixture adds a second session, so that two users can work on the same row.
// The display text and in-memory table tests at the end use no database.
class DatasetTest : public ::testing::Test {
protected:
    // Runs again for TwoDesksTest, which inherits it, so both CREATEs must tolerate what the first
    // suite left behind. The check on peso and the primary key are there to be violated by tests.
    // The sequence is not reset between tests: the read-only test expects an exact last_value, so
    // no other test may draw from it.
    static void SetUpTestSuite() {
        TestDatabase::instance().adminExec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS zorve.teste_animal ("
            " id numeric(10) PRIMARY KEY, nome varchar(40) NOT NULL, peso numeric(15,2),"
            " nascimento timestamp(0), ativo numeric(1) DEFAULT 1, foto bytea,"
            " CONSTRAINT teste_animal_peso CHECK (peso >= 0));"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON zorve.teste_animal TO zorve_user;"
            "CREATE SEQUENCE IF NOT EXISTS zorve.teste_animal_seq;"
            "GRANT USAGE, SELECT, UPDATE ON SEQUENCE zorve.teste_animal_seq TO zorve_user"));
    }

    // Leaves exactly rows 1 to 3, whatever the previous test or case wrote. ativo is not named and
    // takes its default 1, and Garrote keeps a null weight and date for the null cases. Static and
    // separate from SetUp because a test that loops over cases calls it again before each one.
    static void resetRows() {
        TestDatabase::instance().adminExec(QStringLiteral(
            "DELETE FROM zorve.teste_animal;"
            "INSERT INTO zorve.teste_animal (id, nome, peso, nascimento) VALUES"
            " (1, 'Boi Bravo', 512.35, '2022-03-01 00:00:00'),"
            " (2, 'Novilha', 380.10, '2023-07-15 08:30:00'),"
            " (3, 'Garrote', NULL, NULL)"));
    }

    // The rows are written before the query opens, since it works on the copy it reads here. The
    // update object and the key are set before opening too; a test that wants other statements
    // replaces the object later.
    void SetUp() override {
        resetRows();
        conn = TestDatabase::instance().connect(TestDatabase::instance().userA());
        database.attach(conn);
        animals.setUpdateObject(&updates);
        animals.setKeyFields(QStringLiteral("id"));
        animals.open();
    }
    // The dataset closes first, then the database it reads through, then the raw handle.
    // database.close() does not end the session: the handle belongs to the fixture, which opened
    // it and must finish it.
    void TearDown() override {
        animals.close();
        database.close();
        PQfinish(conn);
    }

    // Asks the server through the admin helper and not through the dataset, so a row that is only
    // cached in the dataset cannot pass for a written one.
    QString stored(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

    PGconn* conn = nullptr;
    // Declared before the query, which is built with a reference to it and must be destroyed
    // first.
    db::Database database;
    db::Query animals{database, {QStringLiteral("SELECT id, nome, peso, nascimento, ativo, foto"),
                                 QStringLiteral("  FROM zorve.teste_animal"), QStringLiteral(" ORDER BY id")},
                      QStringLiteral("Animais")};
    // The order is change, insert, delete. A plain name binds the row's present value and OLD_ its
    // value before the edit, which is how a row whose id was edited is still found. ativo and foto
    // are read but written by none of these statements; the conflict tests depend on that.
    db::UpdateSql updates{
        {QStringLiteral("UPDATE zorve.teste_animal SET id = :id, nome = :nome, peso = :peso, nascimento = :nascimento"),
         QStringLiteral(" WHERE id = :OLD_id")},
        {QStringLiteral("INSERT INTO zorve.teste_animal (id, nome, peso, nascimento)"),
         QStringLiteral("VALUES (:id, :nome, :peso, :nascimento)")},
        {QStringLiteral("DELETE FROM zorve.teste_animal WHERE id = :OLD_id")}};
};

// Field names are found in any case. Scale 2 and size 40 come from the declarations numeric(15,2)
// and varchar(40), not from the values read. A null weight reads as the zero Decimal, so only
// isNull() tells it from a real zero, and an unknown name throws.
TEST_F(DatasetTest, ReadsTypedValuesExactly) {
    ASSERT_EQ(animals.recordCount(), 3);
    EXPECT_EQ(animals.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("Boi Bravo"));
    EXPECT_EQ(animals.fieldByName(QStringLiteral("peso")).asDecimal().toString(), QStringLiteral("512.35"));
    EXPECT_EQ(animals.fieldByName(QStringLiteral("peso")).scale(), 2);
    EXPECT_EQ(animals.fieldByName(QStringLiteral("nome")).size(), 40);
    EXPECT_EQ(animals.fieldByName(QStringLiteral("nascimento")).asDateTime(), QDateTime(QDate(2022, 3, 1), QTime(0, 0)));
    animals.last();
    EXPECT_TRUE(animals.fieldByName(QStringLiteral("peso")).isNull());
    EXPECT_EQ(animals.fieldByName(QStringLiteral("peso")).asDecimal(), Decimal());
    EXPECT_THROW(animals.fieldByName(QStringLiteral("nada")), db::DatabaseError);

    int visited = 0;
    for (animals.first(); !animals.eof(); animals.next()) ++visited;
    EXPECT_EQ(visited, 3);
}

// Names are found in any case; of two columns whose names differ only in case, the later
// one is found whichever way the name is spelt, as it always was.
TEST_F(DatasetTest, FindsFieldsInAnyCaseAndTheLaterOfTwoNamesDifferingInCase) {
    // Quoted aliases keep their case on the server, so the result really has both Peso (1) and
    // PESO (2). All four spellings must give 2, even the exact "Peso". findField returns null for
    // an unknown name where fieldByName throws.
    db::Query q(database, {QStringLiteral("SELECT 1 AS \"Peso\", 2 AS \"PESO\", 3 AS \"Nome\", 4 AS id")});
    q.open();
    for (const char* nome : {"Peso", "PESO", "peso", "pEsO"})
        EXPECT_EQ(q.fieldByName(QLatin1String(nome)).asInteger(), 2) << nome;
    for (const char* nome : {"Nome", "NOME", "nome"}) EXPECT_EQ(q.fieldByName(QLatin1String(nome)).asInteger(), 3) << nome;
    for (const char* nome : {"id", "ID", "Id"}) EXPECT_EQ(q.fieldByName(QLatin1String(nome)).asInteger(), 4) << nome;
    EXPECT_EQ(q.findField(QStringLiteral("Pesos")), nullptr);
}

// The server's texts of dates, times and numbers at their edges, read into their types.
TEST_F(DatasetTest, ReadsDatesTimesAndNumbersAtTheirEdges) {
    // A zone half an hour off the hour, so an offset's minutes count.
    PQclear(PQexec(conn, "SET TIME ZONE 'Asia/Kolkata'"));
    // With the session in that zone the server writes this instant as 17:30 with offset +05:30.
    // Dropping the offset's minutes would read it as 12:30 UTC, half an hour late.
    const QDateTime noonUtc(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    // The expected value carries its type as well: an empty text is a QString and an infinite date
    // an invalid QDate, while NULL is a QVariant of no type at all.
    const struct {
        const char* expression;
        QVariant expected;
    } cases[] = {
        {"timestamp '2024-03-01 13:45:10.123987'", QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10, 123))},
        {"timestamp '2024-03-01 13:45:10.5'", QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10, 500))},
        {"timestamp '0044-03-15 12:00:00 BC'", QDateTime(QDate(-44, 3, 15), QTime(12, 0))},
        {"timestamptz '2024-03-01 12:00:00+00'", noonUtc.toLocalTime()},
        {"timestamptz '2024-03-01 12:00:00.250+00'", noonUtc.addMSecs(250).toLocalTime()},
        {"date '0001-01-01 BC'", QDate(-1, 1, 1)},
        {"date '12345-06-07'", QDate(12345, 6, 7)},
        {"date 'infinity'", QDate()},
        {"time '13:45:10.25'", QTime(13, 45, 10, 250)},
        {"CAST(-0.05 AS numeric)", QVariant::fromValue(Decimal::parse("-0.05"))},
        {"CAST(-1234.5000 AS numeric(10,4))", QVariant::fromValue(Decimal::parse("-1234.5000"))},
        {"CAST('1234567890123456789.0123456789012345678' AS numeric)",
         QVariant::fromValue(Decimal::parse("1234567890123456789.0123456789012345678"))},
        {"CAST('' AS text)", QString()},
        {"CAST(NULL AS text)", QVariant()},
        {"CAST(NULL AS timestamp)", QVariant()},
        {"CAST(NULL AS timestamptz)", QVariant()},
        {"CAST(NULL AS date)", QVariant()},
        {"CAST(NULL AS numeric)", QVariant()},
        {"CAST(NULL AS bigint)", QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        db::Query q(database, {QStringLiteral("SELECT %1 AS v").arg(QLatin1String(c.expression))});
        q.open();
        const QVariant v = q.fieldByName(QStringLiteral("v")).value();
        // Compared apart from the value, so that NULL, an empty text and an invalid date cannot be
        // taken for one another.
        EXPECT_EQ(v.metaType(), c.expected.metaType());
        EXPECT_EQ(v, c.expected);
        // The texts are compared as well because numbers of equal value can differ in scale:
        // -1234.5000 must come back with its four decimals, not as -1234.5.
        if (c.expected.metaType() == QMetaType::fromType<Decimal>()) {
            EXPECT_EQ(v.value<Decimal>().toString(), c.expected.value<Decimal>().toString());  // the scale too
        }
    }
}

// Dates and times go to the server in its own text, before Christ and with milliseconds too.
TEST_F(DatasetTest, BindsDatesAndTimesAsTheServerReadsThem) {
    // Both values are cast to text and read as strings, so an error in binding cannot be hidden by
    // the opposite error in reading. Year -44 must show as 0044 with BC, and 250 milliseconds as
    // .25.
    db::Query q(database, {QStringLiteral("SELECT CAST(:stamp AS text) AS stamp, CAST(:day AS text) AS day")});
    q.paramByName(QStringLiteral("stamp")).setAsDateTime(QDateTime(QDate(-44, 3, 15), QTime(12, 0, 0, 250)));
    q.paramByName(QStringLiteral("day")).setAsDate(QDate(2024, 2, 29));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("stamp")).asString(), QStringLiteral("0044-03-15 12:00:00.25 BC"));
    EXPECT_EQ(q.fieldByName(QStringLiteral("day")).asString(), QStringLiteral("2024-02-29"));
}

// No animal has the odd name, so only id 2 matches and the count is 1. Had the text been spliced
// into the statement, its '1'='1' would hold for every row and the count would be 3.
TEST_F(DatasetTest, ParametersAreBoundNeverSpliced) {
    db::Query q(database, {QStringLiteral("SELECT count(*) AS n FROM zorve.teste_animal WHERE nome = :nome OR id = :id")});
    q.paramByName(QStringLiteral("nome")).setAsString(QStringLiteral("x' OR '1'='1"));
    q.paramByName(QStringLiteral("ID")).setAsString(QStringLiteral("2"));  // untyped text meets a numeric column
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("n")).asInteger(), 1);

    // An empty text is no value, as in the suite's database.
    db::Query empty(database, {QStringLiteral("SELECT CAST(:v AS text) IS NULL AS vazio")});
    // Binding and reading differ here: an empty string is sent as NULL, whereas an empty text
    // coming from the server is read as an empty string, as the edge cases above show.
    empty.paramByName(QStringLiteral("v")).setAsString(QString());
    empty.open();
    EXPECT_TRUE(empty.fieldByName(QStringLiteral("vazio")).asBoolean());
}


// A long text switched back and forth (as a list switches its blocks) takes its parameters
// and its statement from the text of the moment, in two queries alike, and a parameter that
// left the text and came back starts without a value.
TEST_F(DatasetTest, ALongTextSwitchedBackAndForthReadsTheTextOfTheMoment) {
    // The filler makes the two statements equal for more than 1500 characters, so they can only be
    // told apart by their ends. The :fora inside the comment must not become a parameter.
    const QString comentario = QStringLiteral("/* ") + QString(1500, u'x') + QStringLiteral(" :fora */");
    const QString porId = QStringLiteral("SELECT nome FROM zorve.teste_animal %1 WHERE id = :chave").arg(comentario);
    const QString porNome = QStringLiteral("SELECT nome FROM zorve.teste_animal %1 WHERE nome = :texto").arg(comentario);
    db::Query q(database), outra(database);
    // The second round meets texts that both queries have already used, where anything kept from
    // the first round would show. By then chave has held 2, yet it must be null again after the
    // text was switched away and back.
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        q.sql().setText(porId);
        EXPECT_EQ(q.findParam(QStringLiteral("fora")), nullptr);
        EXPECT_TRUE(q.paramByName(QStringLiteral("chave")).isNull());
        q.paramByName(QStringLiteral("chave")).setAsInteger(2);
        q.open();
        EXPECT_EQ(q.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Novilha"));

        q.sql().setText(porNome);
        EXPECT_EQ(q.paramCount(), 1);
        EXPECT_EQ(q.findParam(QStringLiteral("chave")), nullptr);
        q.paramByName(QStringLiteral("texto")).setAsString(QStringLiteral("Garrote"));
        q.open();
        EXPECT_EQ(q.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Garrote"));

        // The same text in another query with another value: it must find row 1, not the row 2
        // that q asked for with its own chave.
        outra.sql().setText(porId);
        outra.paramByName(QStringLiteral("chave")).setAsInteger(1);
        outra.open();
        EXPECT_EQ(outra.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Boi Bravo"));
        outra.close();
    }
}
// One save carries a change, an insert and a delete together. Row 1 becomes 10, row 4 is added and
// row 2 goes, so 3, 4 and 10 remain.
TEST_F(DatasetTest, CachedUpdatesRoundTrip) {
    animals.first();
    animals.edit();
    animals.fieldByName(QStringLiteral("id")).setAsInteger(10);  // a changed key: the update finds the row by its old id
    // Text is read in Brazilian form, with the dot grouping thousands and the comma before the
    // decimals, so this is stored as 1234.56. The date typed below is day first in the same way.
    animals.fieldByName(QStringLiteral("peso")).setAsString(QStringLiteral("1.234,56"));
    animals.post();
    // Posting does not move the old value: it stays 1 until commitUpdates, because the update
    // still has to look for the row under that id.
    EXPECT_EQ(animals.fieldByName(QStringLiteral("id")).oldValue().value<Decimal>().toInt64(), 1);

    animals.append();
    animals.fieldByName(QStringLiteral("id")).setAsInteger(4);
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Vaca Mansa"));
    animals.fieldByName(QStringLiteral("nascimento")).setAsString(QStringLiteral("29/02/2024"));
    animals.post();

    // The last argument makes the search ignore case, without which "novilha" would not find
    // "Novilha". remove() acts on the current row, so going on after a failed search would delete
    // another one.
    ASSERT_TRUE(animals.locate(QStringLiteral("nome"), {QStringLiteral("novilha")}, true));
    animals.remove();
    EXPECT_TRUE(animals.updatesPending());
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM zorve.teste_animal")), QStringLiteral("3"));  // nothing written yet

    // No transaction is open, so the apply has to commit its own work. It does not empty the log:
    // that is left to commitUpdates, which a caller can hold back until it knows the work will
    // stay.
    animals.applyUpdates();
    animals.commitUpdates();
    EXPECT_FALSE(animals.updatesPending());
    EXPECT_EQ(stored(QStringLiteral("SELECT string_agg(id || ':' || nome || ':' || coalesce(CAST(peso AS text), '-') || ':' || "
                                    "coalesce(to_char(nascimento, 'DD/MM/YYYY'), '-'), ' | ' ORDER BY id) FROM zorve.teste_animal")),
              QStringLiteral("3:Garrote:-:- | 4:Vaca Mansa:-:29/02/2024 | 10:Boi Bravo:1234.56:01/03/2022"));

    // After commitUpdates the written values are the rows' old values.
    ASSERT_TRUE(animals.locate(QStringLiteral("id"), {10}));
    EXPECT_EQ(animals.fieldByName(QStringLiteral("id")).oldValue().value<Decimal>().toInt64(), 10);
}

// The statements are prepared once and kept between saves: a changed statement, another update
// object or a reopening with the fields in another order must each be followed at the next save.
TEST_F(DatasetTest, EachSaveFollowsTheStatementsAndFieldsAsTheyStandThen) {
    // Each save changes both the name and the weight, so the stored pair shows which statement
    // really ran: a column that the current statement leaves out keeps its former value.
    const auto saveFirst = [this](const QString& nome, const QString& peso) {
        animals.first();
        animals.edit();
        animals.fieldByName(QStringLiteral("nome")).setAsString(nome);
        animals.fieldByName(QStringLiteral("peso")).setAsString(peso);
        animals.post();
        animals.applyUpdates();
        animals.commitUpdates();
    };
    const QString first = QStringLiteral("SELECT nome || ':' || peso FROM zorve.teste_animal WHERE id = 1");
    saveFirst(QStringLiteral("Um"), QStringLiteral("1"));
    EXPECT_EQ(stored(first), QStringLiteral("Um:1.00"));

    // The statement changes inside the same UpdateSql object, so the object's address alone cannot
    // reveal it. Only the name is written now: Dois with the weight still 1.00.
    updates.modifySql = {QStringLiteral("UPDATE zorve.teste_animal SET nome = :nome WHERE id = :OLD_id")};
    saveFirst(QStringLiteral("Dois"), QStringLiteral("2"));
    EXPECT_EQ(stored(first), QStringLiteral("Dois:1.00"));

    // Here the object itself is replaced, by one whose insert and delete are empty. Only the
    // weight is written: 3.00, with the name still Dois.
    const db::UpdateSql weightOnly{{QStringLiteral("UPDATE zorve.teste_animal SET peso = :peso WHERE id = :OLD_id")}, {}, {}};
    animals.setUpdateObject(&weightOnly);
    saveFirst(QStringLiteral("Tres"), QStringLiteral("3"));
    EXPECT_EQ(stored(first), QStringLiteral("Dois:3.00"));

    // id moves from the first column to the last and the other fields move too, while the update
    // statement stays the same. Values taken from the former positions would send the wrong
    // columns, the key among them.
    animals.sql().setText(QStringLiteral("SELECT peso, foto, ativo, nascimento, nome, id FROM zorve.teste_animal ORDER BY id"));
    animals.open();
    saveFirst(QStringLiteral("Quatro"), QStringLiteral("4"));
    EXPECT_EQ(stored(first), QStringLiteral("Dois:4.00"));
}

TEST_F(DatasetTest, RefusedPostKeepsTheRowInEditAndWritesNothing) {
    // An exception from beforePost refuses the post before anything reaches the log. The last row,
    // whose weight is null, sets it off; the row stays in edit with the typed name so that the
    // user can correct it or cancel.
    animals.beforePost = [](Dataset& d) {
        if (d.fieldByName(QStringLiteral("peso")).isNull()) throw Abort();
    };
    animals.last();
    animals.edit();
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Garrote Zebu"));
    EXPECT_THROW(animals.post(), Abort);
    EXPECT_EQ(animals.state(), Dataset::State::Edit);
    EXPECT_EQ(animals.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Garrote Zebu"));
    EXPECT_FALSE(animals.updatesPending());
    animals.cancel();
    EXPECT_EQ(animals.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Garrote"));
}

TEST_F(DatasetTest, BadValuesAreRefusedWithAClearMessageAndChangeNothing) {
    animals.first();
    animals.edit();
    // The values are two words, a number with two commas, a word given as a key and a day that
    // does not exist. Each refusal has to quote the text that was typed.
    const struct { const char* field; const char* value; } cases[] = {
        {"peso", "abc"}, {"peso", "12,3,4"}, {"id", "dez"}, {"nascimento", "31/02/2024"}, {"nascimento", "ontem"}};
    for (const auto& c : cases) {
        db::Field& f = animals.fieldByName(QLatin1String(c.field));
        // Kept to show that a refused text leaves the field as it was, neither cleared nor half
        // converted.
        const QVariant before = f.value();
        try {
            f.setAsString(QLatin1String(c.value));
            ADD_FAILURE() << c.field << " accepted " << c.value;
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String(c.value))) << e.message().toStdString();
        }
        EXPECT_EQ(f.value(), before) << c.field;
    }
    // Refused values do not count as edits, so after five of them the row is still unmodified.
    EXPECT_FALSE(animals.modified());
    // A number with more decimals than the column keeps is stored as the server would store it.
    animals.fieldByName(QStringLiteral("peso")).setAsString(QStringLiteral("10,005"));
    // The column keeps two decimals and the server rounds halves away from zero, so 10.005 becomes
    // 10.01. Rounding to the even digit would show 10.00 until the row was read again.
    EXPECT_EQ(animals.fieldByName(QStringLiteral("peso")).asDecimal().toString(), QStringLiteral("10.01"));
    animals.fieldByName(QStringLiteral("id")).setReadOnly(true);
    EXPECT_THROW(animals.fieldByName(QStringLiteral("id")).setAsInteger(9), db::DatabaseError);
}

// Boi Bravo is edited and then removed, so taking the log back must undo both steps: the row
// returns with its first name and ahead of Novilha. The added row disappears.
TEST_F(DatasetTest, CancelUpdatesRestoresRowsValuesAndPlaces) {
    animals.first();
    animals.edit();
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Mudado"));
    animals.post();
    animals.next();
    animals.remove();  // Novilha
    animals.first();
    animals.remove();  // Boi Bravo
    animals.append();
    animals.fieldByName(QStringLiteral("id")).setAsInteger(7);
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Novo"));
    animals.post();

    animals.cancelUpdates();
    QStringList names;
    for (animals.first(); !animals.eof(); animals.next()) names << animals.fieldByName(QStringLiteral("nome")).asString();
    EXPECT_EQ(names, QStringList({QStringLiteral("Boi Bravo"), QStringLiteral("Novilha"), QStringLiteral("Garrote")}));
    EXPECT_FALSE(animals.updatesPending());
}

// The new key makes the update of id 1 find no row, which refuses the save. Row 2 is still there
// and its delete could succeed by itself, so its survival shows that the whole apply was undone.
// The log is kept, so nothing typed is lost.
TEST_F(DatasetTest, ChangeOfARowAnotherDeskChangedIsRefusedAndTheLogKept) {
    animals.first();
    animals.edit();
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Meu Boi"));
    animals.post();
    animals.next();
    animals.remove();
    // Another desk changes the first row's key and removes the second.
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_animal SET id = 100 WHERE id = 1"));

    EXPECT_THROW(animals.applyUpdates(), db::DatabaseError);
    EXPECT_TRUE(animals.updatesPending());
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM zorve.teste_animal WHERE id = 2")), QStringLiteral("1"))
        << "nothing of the failed apply stays written";
    EXPECT_FALSE(database.inTransaction());
}

// Another desk, on a session of its own, reading and saving through the same statements.
class TwoDesksTest : public DatasetTest {
protected:
    // The base runs first, so the three rows are in place before the second session reads them.
    // Both desks now hold copies of the same rows, read before either of them saves, and share one
    // set of update statements.
    void SetUp() override {
        DatasetTest::SetUp();
        otherConn = TestDatabase::instance().connect(TestDatabase::instance().userB());
        otherDatabase.attach(otherConn);
        other.setUpdateObject(&updates);
        other.open();
    }
    // The second desk is taken down before the base and finishes its own handle, which the base
    // knows nothing about.
    void TearDown() override {
        other.close();
        otherDatabase.close();
        PQfinish(otherConn);
        DatasetTest::TearDown();
    }

    // Changes the current row in the dataset only; nothing reaches the server before save().
    static void change(Dataset& d, const char* field, const QVariant& value) {
        d.edit();
        d.fieldByName(QString::fromLatin1(field)).setValue(value);
        d.post();
    }
    // Forgetting the log makes the written values the rows' old values, the base for the next
    // save.
    static void save(db::Query& q) {
        q.applyUpdates();
        q.commitUpdates();
    }
    // Expects a refusal for a changed row, told from other database errors by its state, and the
    // exact text shown to the user. The changes must still be pending afterwards, so that the
    // caller can read the row again and decide.
    void expectRefused(db::Query& q) {
        try {
            q.applyUpdates();
            ADD_FAILURE() << "the save should be refused";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.sqlState(), db::Query::kRowChangedState);
            EXPECT_EQ(e.message(), QStringLiteral("O registro foi alterado por outro usuário. Leia-o novamente antes de gravar."));
        }
        EXPECT_TRUE(q.updatesPending());
        EXPECT_FALSE(database.inTransaction());
    }
    // Shows row 1 as name:weight:flag, such as "Boi Bravo:512.35:1", with a dash for a null
    // weight. With no such row string_agg gives NULL, which becomes "none".
    QString row1() {
        return stored(QStringLiteral("SELECT coalesce(string_agg(nome || ':' || coalesce(CAST(peso AS text), '-') || ':' || ativo, ''), 'none')"
                                     " FROM zorve.teste_animal WHERE id = 1"));
    }

    PGconn* otherConn = nullptr;
    db::Database otherDatabase;
    // Takes its text from the first desk's query, a base class member that already exists when
    // this one is built, so both desks read the same columns in the same order.
    db::Query other{otherDatabase, animals.sql().lines(), QStringLiteral("Outra mesa")};
};

// Both desks read row 1; the other desk saves first, then this one saves what it typed.
TEST_F(TwoDesksTest, ASaveOverAnotherDesksChangeWritesNothingAndKeepsWhatWasTyped) {
    // Both steps only edit a dataset; the loop saves the other desk first. The last member is what
    // row1() must give at the end.
    struct Case {
        const char* name;
        std::function<void(db::Query&)> otherDesk, thisDesk;
        bool refused;
        const char* stored;
    };
    // In the first case the desks touch different columns and the save is still refused: the
    // update writes all its columns, so saving a new weight would also put the old name back over
    // "Outra". The last case passes because ativo is not among the written columns, and both
    // changes survive as Minha:512.35:0.
    const Case cases[] = {
        {"change over a change", [](db::Query& q) { change(q, "nome", QStringLiteral("Outra")); },
         [](db::Query& q) { change(q, "peso", 600); }, true, "Outra:512.35:1"},
        {"delete of a changed row", [](db::Query& q) { change(q, "peso", 1); }, [](db::Query& q) { q.remove(); }, true,
         "Boi Bravo:1.00:1"},
        {"change of a deleted row", [](db::Query& q) { q.remove(); }, [](db::Query& q) { change(q, "nome", QStringLiteral("Minha")); },
         true, "none"},
        {"a column this desk does not write", [](db::Query& q) { change(q, "ativo", 0); },
         [](db::Query& q) { change(q, "nome", QStringLiteral("Minha")); }, false, "Minha:512.35:0"},
    };
    // The other desk's statements also write the flag, which this desk's do not.
    const db::UpdateSql withFlag{{QStringLiteral("UPDATE zorve.teste_animal SET nome = :nome, peso = :peso, ativo = :ativo"),
                                  QStringLiteral(" WHERE id = :OLD_id")},
                                 {},
                                 updates.deleteSql};
    // With the shared statements the other desk's change of ativo would never reach the table, and
    // the last case would end in 1 instead of 0.
    other.setUpdateObject(&withFlag);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRows();
        // Both desks read again after the reset, or they would go into this case with copies from
        // the one before.
        for (db::Query* q : {&animals, &other}) {
            q->close();
            q->open();
        }
        c.otherDesk(other);
        save(other);
        c.thisDesk(animals);
        if (!c.refused) {
            save(animals);
        } else {
            // After a remove this is the row on which the cursor was left, so the later comparison
            // covers the delete case too: a refusal must not change the current row's values.
            const QVariant typed = animals.isEmpty() ? QVariant() : animals.fieldByName(QStringLiteral("nome")).value();
            expectRefused(animals);
            if (!animals.isEmpty()) {
                EXPECT_EQ(animals.fieldByName(QStringLiteral("nome")).value(), typed);
            }
        }
        EXPECT_EQ(row1(), QString::fromLatin1(c.stored));
    }
}

// Read again, the row is saved over the other desk's change; the window's own saves, one
// after the other, never stand in each other's way.
TEST_F(TwoDesksTest, ARowReadAgainAndTheWindowsOwnSavesAreNoConflict) {
    change(other, "nome", QStringLiteral("Outra"));
    save(other);
    change(animals, "peso", 600);
    expectRefused(animals);
    // The pending change has to go first, because refreshRecord refuses a row that has one.
    animals.cancelUpdates();
    animals.refreshRecord();
    EXPECT_EQ(animals.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Outra"));
    change(animals, "peso", 600);
    save(animals);

    change(animals, "peso", 601);  // a second save after its own
    save(animals);
    change(animals, "peso", 602);  // written without forgetting the log (a page change), then saved
    // Without commitUpdates the row is still in the log, so the next save writes it once more.
    // What this desk wrote here must not look like another desk's change.
    animals.applyUpdates();
    change(animals, "nome", QStringLiteral("Minha"));
    save(animals);
    change(animals, "peso", 603);  // a save whose transaction was rolled back, then saved again
    database.startTransaction();
    animals.applyUpdates();
    // The log still holds 603 but the server has gone back to 602. The next save must compare with
    // the row as it was before this transaction, not with the write that was undone.
    database.rollback();
    save(animals);
    EXPECT_EQ(row1(), QStringLiteral("Minha:603.00:1"));

    // The row was never read from the server, only written by this desk, so its second save has to
    // rest on what the insert stored.
    animals.append();  // a row this desk added, changed in a second save
    animals.fieldByName(QStringLiteral("id")).setAsInteger(8);
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Bezerro"));
    animals.post();
    save(animals);
    change(animals, "peso", 90);
    save(animals);
    EXPECT_EQ(stored(QStringLiteral("SELECT nome || ':' || peso FROM zorve.teste_animal WHERE id = 8")), QStringLiteral("Bezerro:90.00"));

    // The other desk never read again: its copy of row 1 is stale.
    change(other, "nome", QStringLiteral("Velha"));
    expectRefused(other);
}

// After this desk's own save, another desk changes the row: a change to a column this desk
// does not write is no conflict for its next save (what it wrote is compared as stored: the
// weight rounded to the column's scale, the date to whole seconds), a change to one it writes
// is.
TEST_F(TwoDesksTest, AnotherDesksChangeAfterThisDesksSaveIsAConflictOnlyInTheColumnsItWrites) {
    // 600.555 is stored as 600.56 and 10:20:30.6 as 10:20:31, the nearest the columns can hold. If
    // the next save compared the stored row with the typed values, this desk's own rounding would
    // pass for a conflict.
    animals.edit();
    animals.fieldByName(QStringLiteral("peso")).setAsDecimal(Decimal::parse(QStringLiteral("600.555")));
    animals.fieldByName(QStringLiteral("nascimento")).setValue(QDateTime(QDate(2022, 3, 1), QTime(10, 20, 30, 600)));
    animals.post();
    save(animals);
    ASSERT_EQ(row1(), QStringLiteral("Boi Bravo:600.56:1"));

    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_animal SET ativo = 0 WHERE id = 1"));
    change(animals, "nome", QStringLiteral("Minha"));
    save(animals);
    EXPECT_EQ(row1(), QStringLiteral("Minha:600.56:0"));

    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_animal SET ativo = 1 WHERE id = 1"));
    change(animals, "peso", 601);  // saved twice after the other desk's change
    save(animals);
    // The next save changes only the name, but its statement writes the weight as well and would
    // put 601 over this 1, so it must be refused.
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_animal SET peso = 1 WHERE id = 1"));
    change(animals, "nome", QStringLiteral("De novo"));
    expectRefused(animals);
    EXPECT_EQ(row1(), QStringLiteral("Minha:1.00:1"));
}

// A key deleted and inserted again in one save, on a row another desk rewrote in a column
// this desk does not write: the save goes through.
TEST_F(TwoDesksTest, AKeyDeletedAndInsertedAgainOnARowAnotherDeskRewrote) {
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_animal SET ativo = 0 WHERE id = 2"));
    ASSERT_TRUE(animals.locate(QStringLiteral("id"), {2}));
    // The delete and the insert share key 2, so the delete must reach the server first or the
    // insert would break the primary key.
    animals.remove();
    animals.append();
    animals.fieldByName(QStringLiteral("id")).setAsInteger(2);
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Nova Novilha"));
    animals.post();
    save(animals);
    // The flag was 0 before the save. It is 1 now because the insert does not name ativo and the
    // new row took the column's default, so the row was really replaced and not just updated.
    EXPECT_EQ(stored(QStringLiteral("SELECT nome || ':' || ativo FROM zorve.teste_animal WHERE id = 2")),
              QStringLiteral("Nova Novilha:1"));
}

// Update statements as windows write them: aliases, quoted names, comments, a column list,
// a closing semicolon, conditions on more than the key.
TEST_F(DatasetTest, EveryShapeOfUpdateStatementIsChecked) {
    // A null field stands for a case that removes the row instead of changing it.
    struct Case {
        const char* name;
        QStringList select;
        db::UpdateSql updates;
        const char* field;
    };
    // The aliases hold capitals, a space and an accent, so the statement has to quote its
    // parameter names as well. Ordering by position keeps row 1 as the first and current one.
    const QStringList quoted{QStringLiteral("SELECT id AS \"Código Animal\", nome AS \"Nome\", peso FROM zorve.teste_animal ORDER BY 1")};
    const Case cases[] = {
        {"alias and comment", animals.sql().lines(),
         {{QStringLiteral("update /* desk */ zorve.teste_animal AS a set peso = :peso where a.id = :OLD_id;")}, {}, {}},
         "peso"},
        {"quoted names", quoted,
         {{QStringLiteral("UPDATE zorve.teste_animal SET nome = :\"Nome\" WHERE id = :\"OLD_Código Animal\"")}, {}, {}},
         "Nome"},
        {"column list", animals.sql().lines(),
         {{QStringLiteral("UPDATE zorve.teste_animal"), QStringLiteral("   SET (nome, peso) = (:nome, :peso)"),
           QStringLiteral(" WHERE id = :OLD_id AND nome IS NOT DISTINCT FROM CAST(:OLD_nome AS varchar)")},
          {},
          {}},
         "peso"},
        {"delete only", animals.sql().lines(), {{}, {}, {QStringLiteral("DELETE FROM ONLY zorve.teste_animal t WHERE t.id = :OLD_id")}},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts row 1 back after the previous case's successful save. An UPDATE cannot bring back a
        // deleted row, so the case that deletes has to stay last.
        TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_animal SET nome = 'Boi Bravo', peso = 512.35 WHERE id = 1"));
        db::Query q(database, c.select);
        q.setUpdateObject(&c.updates);
        q.open();
        // The key is the first column under whatever name the select gives it, here id or Código
        // Animal, so it can only be set once the query is open. refreshRecord needs it below.
        q.setKeyFields(q.field(0).fieldName());
        TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_animal SET nome = 'Outra', peso = 1 WHERE id = 1"));
        // Run twice on the same row: first on a copy gone stale, which must be refused, then on
        // the row read again, which must be saved.
        const auto act = [&] {
            if (c.field) {
                q.edit();
                q.fieldByName(QString::fromLatin1(c.field)).setAsString(QStringLiteral("7"));
                q.post();
            } else {
                q.remove();
            }
        };
        act();
        EXPECT_THROW(q.applyUpdates(), db::DatabaseError);
        EXPECT_EQ(stored(QStringLiteral("SELECT nome || ':' || peso FROM zorve.teste_animal WHERE id = 1")), QStringLiteral("Outra:1.00"));
        q.cancelUpdates();
        q.refreshRecord();  // read again, the same save goes through
        act();
        EXPECT_NO_THROW(q.applyUpdates());
    }
}

// PostgreSQL refuses all further statements of a transaction once one has failed, unless it goes
// back to a savepoint. So the update of row 2 that follows the refused one can only work if the
// failure was undone by itself, with "Primeiro" kept.
TEST_F(DatasetTest, FailedStatementInsideATransactionUndoesOnlyItself) {
    database.startTransaction();
    db::Query(database, {QStringLiteral("UPDATE zorve.teste_animal SET nome = 'Primeiro' WHERE id = 1")}).execSql();
    try {
        db::Query(database, {QStringLiteral("UPDATE zorve.teste_animal SET peso = -1 WHERE id = 2")}).execSql();
        ADD_FAILURE() << "the check constraint should refuse";
    } catch (const db::DatabaseError& e) {
        // The state for a violated check constraint; any other error would mean that the statement
        // failed for another reason.
        EXPECT_EQ(e.sqlState(), QStringLiteral("23514"));
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_TRUE(database.inTransaction());
    db::Query(database, {QStringLiteral("UPDATE zorve.teste_animal SET nome = 'Segundo' WHERE id = 2")}).execSql();
    database.commit();
    EXPECT_EQ(stored(QStringLiteral("SELECT string_agg(nome, ',' ORDER BY id) FROM zorve.teste_animal WHERE id IN (1, 2)")),
              QStringLiteral("Primeiro,Segundo"));
}

// The change of row 1 is valid and the insert repeats key 2. The caller then commits, yet row 1
// keeps its old name: the apply undid its own valid write as well, and left the transaction open
// and the log full.
TEST_F(DatasetTest, ApplyInsideTheCallersTransactionIsAllOrNothing) {
    database.startTransaction();
    animals.first();
    animals.edit();
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Vale"));
    animals.post();
    animals.append();
    animals.fieldByName(QStringLiteral("id")).setAsInteger(2);  // duplicate key
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Repetido"));
    animals.post();
    try {
        animals.applyUpdates();
        ADD_FAILURE() << "the duplicate key should refuse";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), QStringLiteral("23505"));
    }
    EXPECT_TRUE(database.inTransaction());
    database.commit();
    EXPECT_EQ(stored(QStringLiteral("SELECT nome FROM zorve.teste_animal WHERE id = 1")), QStringLiteral("Boi Bravo"));
    EXPECT_TRUE(animals.updatesPending());
}

// Inside the caller's transaction the apply's savepoint travels with its batch: an apply that
// only inserts is one round trip, one that changes rows two (the savepoint outlives the batch
// until the rows are known found). A refused change still undoes the apply's own writes and
// the transaction goes on with what it did before.
TEST_F(DatasetTest, ApplyInsideATransactionSendsItsSavepointWithTheBatch) {
    auto novo = [this](int id, const char* nome) {
        animals.append();
        animals.fieldByName(QStringLiteral("id")).setAsInteger(id);
        animals.fieldByName(QStringLiteral("nome")).setAsString(QString::fromLatin1(nome));
        animals.post();
    };
    // ASSERT_TRUE returns from this lambda only, so a missing row is not edited but the test goes
    // on.
    auto renomeia = [this](int id, const char* nome) {
        ASSERT_TRUE(animals.locate(QStringLiteral("id"), {id}));
        animals.edit();
        animals.fieldByName(QStringLiteral("nome")).setAsString(QString::fromLatin1(nome));
        animals.post();
    };
    database.startTransaction();
    // Work done by the transaction before any apply. It must outlive the refused one further down,
    // which shows as the weight 1.00 of row 3.
    db::Query(database, {QStringLiteral("UPDATE zorve.teste_animal SET peso = 1 WHERE id = 3")}).execSql();
    novo(4, "Bezerro");
    // Created after the transaction has begun and made its own update, so only the apply's round
    // trips are counted.
    RoundTrips idas(conn);
    animals.applyUpdates();
    EXPECT_EQ(idas.count(), 1) << idas.report().toStdString();
    animals.commitUpdates();

    renomeia(1, "Vale");
    idas.reset();
    animals.applyUpdates();
    EXPECT_EQ(idas.count(), 2) << idas.report().toStdString();
    animals.commitUpdates();

    // Another desk removes row 2 before this one saves its change with a new row.
    renomeia(2, "Sumiu");
    novo(5, "Desfeito");
    // Row 2 has been changed only in the dataset so far. Had the open transaction already written
    // it, this delete would wait for a lock that the test itself holds.
    TestDatabase::instance().adminExec(QStringLiteral("DELETE FROM zorve.teste_animal WHERE id = 2"));
    try {
        animals.applyUpdates();
        ADD_FAILURE() << "the change of a removed row should be refused";
    } catch (const db::DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), db::Query::kRowChangedState);
    }
    EXPECT_TRUE(animals.updatesPending());
    ASSERT_TRUE(database.inTransaction());
    database.commit();
    // Row 5 went away together with the refused change, while rows 1, 3 and 4, written before that
    // apply, were committed.
    EXPECT_EQ(stored(QStringLiteral("SELECT string_agg(id || ':' || nome || ':' || coalesce(CAST(peso AS text), '-'), ',' ORDER BY id)"
                                    " FROM zorve.teste_animal")),
              QStringLiteral("1:Vale:512.35,3:Garrote:1.00,4:Bezerro:-"));
}

// Values are bound as their statements are sent: a row whose values cannot be bound stops the
// apply after earlier round trips already ran, and still nothing stays written.
TEST_F(DatasetTest, ApplyThatCannotBindARowLateInTheBatchWritesNothing) {
    // Only the delete names a field that the query lacks, so the inserts can be bound and sent,
    // and the failure comes with the removed row.
    const db::UpdateSql missingField{updates.modifySql, updates.insertSql,
                                     {QStringLiteral("DELETE FROM zorve.teste_animal WHERE id = :OLD_codigo")}};
    animals.close();
    animals.setUpdateObject(&missingField);
    animals.open();
    // Ids 10 to 309 give 300 inserts, enough for some to have run on the server before the
    // delete's values are bound. The stored count must still be 3, so these have to be undone too.
    for (int id = 10; id < 310; ++id) {  // more statements than one round trip carries
        animals.append();
        animals.fieldByName(QStringLiteral("id")).setAsInteger(id);
        animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Lote %1").arg(id));
        animals.post();
    }
    animals.first();
    animals.remove();  // its statement names a field the query does not return
    try {
        animals.applyUpdates();
        ADD_FAILURE() << "the delete's missing field should refuse";
    } catch (const db::DatabaseError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("codigo"))) << e.message().toStdString();
    }
    EXPECT_TRUE(animals.updatesPending());
    EXPECT_FALSE(database.inTransaction());
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM zorve.teste_animal")), QStringLiteral("3"));
    db::Query count(database, {QStringLiteral("SELECT count(*) FROM zorve.teste_animal")});
    count.open();  // the connection left its pipeline and goes on working
    EXPECT_EQ(count.field(0).asInteger(), 3);
}

TEST_F(DatasetTest, RowLockedByAnotherDeskEndsInAnErrorNotAHang) {
    // The limit is taken from the environment while connecting. Clearing it right after the
    // connection keeps it on this session alone, and later tests connect without it.
    qputenv("ZORVE_LOCK_TIMEOUT", "300ms");
    PGconn* waiting = TestDatabase::instance().connect(TestDatabase::instance().userA());
    qunsetenv("ZORVE_LOCK_TIMEOUT");
    database.startTransaction();
    // The row lock belongs to the transaction and not to this temporary query, so it is held until
    // the rollback below.
    db::Query(database, {QStringLiteral("SELECT id FROM zorve.teste_animal WHERE id = 1 FOR UPDATE")}).open();

    db::Database other;
    other.attach(waiting);
    try {
        db::Query(other, {QStringLiteral("UPDATE zorve.teste_animal SET nome = 'x' WHERE id = 1")}).execSql();
        ADD_FAILURE() << "should time out";
    } catch (const db::DatabaseError& e) {
        // The state for a lock that could not be had in time, here after 300 milliseconds.
        EXPECT_EQ(e.sqlState(), QStringLiteral("55P03"));
    }
    database.rollback();
    other.close();
    PQfinish(waiting);
}

// A row renamed elsewhere is read again in place. One deleted elsewhere leaves the dataset, and
// the next row, id 2, becomes the current one. A row with a pending change is refused, since
// reading it again would overwrite what was typed.
TEST_F(DatasetTest, RefreshRecordRereadsTheCurrentRow) {
    animals.first();
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_animal SET nome = 'Renomeado' WHERE id = 1"));
    animals.refreshRecord();
    EXPECT_EQ(animals.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Renomeado"));
    EXPECT_EQ(animals.recNo(), 1);

    TestDatabase::instance().adminExec(QStringLiteral("DELETE FROM zorve.teste_animal WHERE id = 1"));
    animals.refreshRecord();
    EXPECT_EQ(animals.recordCount(), 2);
    EXPECT_EQ(animals.fieldByName(QStringLiteral("id")).asInteger(), 2);

    animals.edit();
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("pendente"));
    animals.post();
    EXPECT_THROW(animals.refreshRecord(), db::DatabaseError);
}

// A read-only query runs its text read-only on every path that runs it, alone or inside
// the caller's transaction, and leaves nothing behind; the caller's transaction goes on.
TEST_F(DatasetTest, AReadOnlyQueryNeverWrites) {
    // A SELECT that writes: nextval moves the sequence on, which PostgreSQL refuses in a read-only
    // transaction. Looking at the statement's first word would not catch it.
    const QStringList texto = {QStringLiteral("SELECT id, nome FROM zorve.teste_animal"),
                               QStringLiteral(" WHERE id = 1 AND nextval('zorve.teste_animal_seq') > 0")};
    db::Query sorteio(database, texto);
    sorteio.setKeyFields(QStringLiteral("id"));
    // refreshRecord needs a current row, so the query is first opened with writing allowed, which
    // draws one number. From then on it is read-only.
    auto abreGravando = [&] {
        sorteio.setReadOnly(false);
        sorteio.open();
        sorteio.setReadOnly(true);
    };
    // Each path sends the text in its own way, and each must be refused with state 25006, the one
    // for a write in a read-only transaction.
    const struct {
        const char* nome;
        std::function<void()> passo;
    } caminhos[] = {
        {"row read again", [&] { sorteio.refreshRecord(); }},
        {"statement run", [&] { sorteio.execSql(); }},
        {"text set again and reopened", [&] { sorteio.sql().setLines(texto); sorteio.open(); }},
    };
    for (const bool naTransacao : {false, true}) {
        SCOPED_TRACE(naTransacao ? "inside the caller's transaction" : "alone");
        abreGravando();
        if (naTransacao) {
            database.startTransaction();
            db::Query(database, {QStringLiteral("UPDATE zorve.teste_animal SET nome = 'Antes' WHERE id = 2")}).execSql();
        }
        for (const auto& caminho : caminhos) {
            SCOPED_TRACE(caminho.nome);
            try {
                caminho.passo();
                ADD_FAILURE() << "the query wrote";
            } catch (const db::DatabaseError& e) {
                EXPECT_EQ(e.sqlState(), QStringLiteral("25006"));
            }
            // A path run alone must not leave open a transaction of its own, and one run inside
            // the caller's must not end it.
            EXPECT_EQ(database.inTransaction(), naTransacao);
        }
        if (naTransacao) database.commit();
    }
    // PostgreSQL never takes back a drawn number, not even on rollback, so any write that got
    // through would show here. One writable opening in each of the two rounds makes 2.
    EXPECT_EQ(stored(QStringLiteral("SELECT last_value FROM zorve.teste_animal_seq")), QStringLiteral("2")) << "the two writable openings";
    EXPECT_EQ(stored(QStringLiteral("SELECT nome FROM zorve.teste_animal WHERE id = 2")), QStringLiteral("Antes"));

    // A query that only reads must work in this mode too, and leave no transaction open behind it.
    db::Query leitura(database, {QStringLiteral("SELECT id FROM zorve.teste_animal")});
    leitura.setReadOnly(true);
    leitura.open();
    EXPECT_EQ(leitura.recordCount(), 3);
    EXPECT_FALSE(database.inTransaction());
}

TEST_F(DatasetTest, BookmarksAndNavigationAutoPost) {
    // Record numbers start at 1, so this is Novilha. The bookmark is taken before the edit and
    // must still lead to the row once moving on has posted it.
    animals.setRecNo(2);
    const Dataset::Bookmark novilha = animals.bookmark();
    animals.edit();
    animals.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Novilha Nelore"));
    animals.next();  // posts the edited row
    EXPECT_EQ(animals.recNo(), 3);
    animals.gotoBookmark(novilha);
    EXPECT_EQ(animals.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Novilha Nelore"));
    EXPECT_EQ(animals.updateStatus(), Dataset::UpdateStatus::Modified);

    // An inserted row nobody typed into goes away when the user moves on.
    animals.insert();
    animals.first();
    EXPECT_EQ(animals.recordCount(), 3);
}

// Dates show as dd/mm/yyyy, written digit by digit for the years of four digits; a time
// other than midnight follows. Whole numbers show all their digits.
TEST(DisplayText, DatesAndWholeNumbers) {
    // A step of 367 days moves the day and the month along with the year, so about ten thousand
    // dates cover all years up to 9999. Qt's own formatting is the reference.
    for (QDate day(1, 1, 1); day.year() <= 9999; day = day.addDays(367))
        ASSERT_EQ(db::displayText(day), day.toString(QStringLiteral("dd/MM/yyyy")));
    // Years outside four digits keep all their digits or their sign, and midnight shows no time.
    // The smallest int is written as a subtraction because 2147483648 does not fit an int. The
    // last number is one beyond 2^53, so passing through a double would change its final digit.
    const struct {
        QVariant value;
        const char* shown;
    } cases[] = {
        {QDate(12345, 6, 7), "07/06/12345"},
        {QDate(-44, 3, 15), "15/03/-0044"},
        {QDate(), ""},
        {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), "01/03/2024"},
        {QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10)), "01/03/2024 13:45:10"},
        {0, "0"},
        {-2147483647 - 1, "-2147483648"},
        {Q_INT64_C(-9007199254740993), "-9007199254740993"},
    };
    for (const auto& c : cases) EXPECT_EQ(db::displayText(c.value), QString::fromUtf8(c.shown)) << c.shown;
}

// The fields must be defined before the table opens, as there is no query to supply them. Signals
// are compared with minimums because how many a single edit sends is not fixed here.
TEST(MemTable, HoldsRowsWithoutADatabaseAndTellsItsDataSource) {
    db::MemTable criteria;
    criteria.addField(QStringLiteral("campo"), db::FieldType::String, 60);
    criteria.addField(QStringLiteral("valor"), db::FieldType::Decimal);
    criteria.open();
    db::DataSource source(&criteria);
    QSignalSpy layout(&source, &db::DataSource::layoutChanged);
    QSignalSpy data(&source, &db::DataSource::dataChanged);

    criteria.append();
    criteria.fieldByName(QStringLiteral("campo")).setAsString(QStringLiteral("Peso"));
    criteria.fieldByName(QStringLiteral("valor")).setAsString(QStringLiteral("10,5"));
    criteria.post();
    EXPECT_EQ(criteria.recordCount(), 1);
    EXPECT_EQ(criteria.fieldByName(QStringLiteral("valor")).asDecimal().toString(), QStringLiteral("10.5"));
    EXPECT_GE(layout.count(), 1);
    EXPECT_GE(data.count(), 2);

    // While controls are disabled the edit and the post must send no data signal. Enabling them
    // again sends a layout signal, so that views catch up with what they missed.
    criteria.disableControls();
    const int before = data.count();
    criteria.edit();
    criteria.fieldByName(QStringLiteral("valor")).clear();
    criteria.post();
    EXPECT_EQ(data.count(), before);
    criteria.enableControls();
    EXPECT_GE(layout.count(), 2);

    criteria.emptyTable();
    EXPECT_TRUE(criteria.isEmpty());
}

}  // namespace
