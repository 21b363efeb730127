// Whether the stored row is still the one a dataset read, asked by its version alone.
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "support/RoundTrips.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

class ChangedSinceReadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        TestDatabase::instance().adminExec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS zorve.teste_lido (id numeric(10) PRIMARY KEY, nome varchar(40), nota varchar(40));"
            "GRANT SELECT, INSERT, UPDATE, DELETE ON zorve.teste_lido TO zorve_user"));
    }

    void SetUp() override {
        TestDatabase::instance().adminExec(QStringLiteral(
            "DELETE FROM zorve.teste_lido; INSERT INTO zorve.teste_lido VALUES (1, 'um', 'a'), (2, 'dois', 'b')"));
        conn = TestDatabase::instance().connect(TestDatabase::instance().userA());
        database.attach(conn);
        linhas.setUpdateObject(&escrita);
        linhas.setKeyFields(QStringLiteral("id"));
        linhas.open();
        linhas.next();  // the second row
    }
    void TearDown() override {
        linhas.close();
        database.close();
        PQfinish(conn);
    }

    PGconn* conn = nullptr;
    db::Database database;
    db::Query linhas{database, {QStringLiteral("SELECT id, nome, nota FROM zorve.teste_lido ORDER BY id")}};
    // The notes are not written by this dataset.
    db::UpdateSql escrita{{QStringLiteral("UPDATE zorve.teste_lido SET nome = :nome WHERE id = :OLD_id")}, {}, {}};
};

TEST_F(ChangedSinceReadTest, SaysWhetherAnotherDeskChangedTheRowInOneRoundTrip) {
    RoundTrips idas(conn);
    EXPECT_FALSE(linhas.recordChangedSinceRead());
    EXPECT_EQ(idas.count(), 1);

    struct Caso {
        const char* nome;
        const char* outraMesa;
        bool mudou;
    } const casos[] = {
        {"a column the dataset does not write", "UPDATE zorve.teste_lido SET nota = 'c' WHERE id = 2", false},
        {"another row", "UPDATE zorve.teste_lido SET nome = 'outro' WHERE id = 1", false},
        {"a column the dataset writes", "UPDATE zorve.teste_lido SET nome = 'mudou' WHERE id = 2", true},
        {"the row removed", "DELETE FROM zorve.teste_lido WHERE id = 2", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TestDatabase::instance().adminExec(QString::fromUtf8(c.outraMesa));
        EXPECT_EQ(linhas.recordChangedSinceRead(), c.mudou);
    }
}

TEST_F(ChangedSinceReadTest, TheDatasetsOwnSaveAndARefreshAreNoChange) {
    linhas.edit();
    linhas.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("meu"));
    EXPECT_THROW(linhas.recordChangedSinceRead(), db::DatabaseError);  // a pending change
    linhas.post();
    linhas.applyUpdates();
    linhas.commitUpdates();
    EXPECT_FALSE(linhas.recordChangedSinceRead());

    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_lido SET nome = 'outro' WHERE id = 2"));
    EXPECT_TRUE(linhas.recordChangedSinceRead());
    linhas.refreshRecord();
    EXPECT_FALSE(linhas.recordChangedSinceRead());

    // Without change statements there is no version to compare.
    db::Query semVersao{database, {QStringLiteral("SELECT id, nome FROM zorve.teste_lido")}};
    semVersao.open();
    EXPECT_TRUE(semVersao.recordChangedSinceRead());
}

// Reading a few columns of the row again: those come fresh with the row's version, the rest
// stay as read, and the version still guards what the dataset writes.
TEST_F(ChangedSinceReadTest, RefreshFieldsReadsItsColumnsWithTheVersion) {
    const QStringList leitura = {QStringLiteral("SELECT id, nome, upper(nota) AS nota FROM zorve.teste_lido WHERE id = :id")};
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_lido SET nota = 'c' WHERE id = 2"));
    {
        RoundTrips idas(conn);
        EXPECT_TRUE(linhas.refreshFields(leitura));
        EXPECT_EQ(idas.count(), 1);
    }
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("nota")).asString(), QStringLiteral("C"));
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("dois"));
    EXPECT_EQ(linhas.recNo(), 2);
    EXPECT_FALSE(linhas.recordChangedSinceRead());

    // Another desk's change after the read is still caught by the save.
    TestDatabase::instance().adminExec(QStringLiteral("UPDATE zorve.teste_lido SET nome = 'outro' WHERE id = 2"));
    linhas.edit();
    linhas.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("meu"));
    linhas.post();
    EXPECT_THROW(linhas.applyUpdates(), db::DatabaseError);
    linhas.cancelUpdates();

    // A read without a field the dataset writes would leave the version ahead of the row.
    EXPECT_THROW(linhas.refreshFields({QStringLiteral("SELECT id, nota FROM zorve.teste_lido WHERE id = :id")}), db::DatabaseError);
    EXPECT_FALSE(linhas.refreshFields({QStringLiteral("SELECT id, nome, nota FROM zorve.teste_lido WHERE id = 0 AND id = :id")}));
    EXPECT_EQ(linhas.fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("dois"));
}

}  // namespace
