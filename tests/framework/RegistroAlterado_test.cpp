/*
 * Takes one in-memory row through insert, post and edit and checks at each stage whether
 * RegistroAlterado reports a change. The stages share one table, so an expectation depends on what
 * the earlier calls left behind: the posted obs value "manso" is the old value that the later edit
 * is compared with.
 */
#include "framework/C_Global.h"
#include "platform/db/MemTable.h"

#include <gtest/gtest.h>

namespace {

TEST(RegistroAlterado, JudgesTheCurrentRowByItsStateAndItsOldValues) {
    EXPECT_FALSE(RegistroAlterado(nullptr));
    db::MemTable table;
    table.addField(QStringLiteral("nome"), db::FieldType::String);
    table.addField(QStringLiteral("obs"), db::FieldType::String);
    table.addField(QStringLiteral("foto"), db::FieldType::Blob);
    EXPECT_FALSE(RegistroAlterado(&table)) << "closed";
    table.open();
    EXPECT_FALSE(RegistroAlterado(&table)) << "no current row";

    table.append();
    EXPECT_FALSE(RegistroAlterado(&table)) << "an inserted row with nothing in it";
    table.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("Boi"));
    EXPECT_TRUE(RegistroAlterado(&table));
    table.fieldByName(QStringLiteral("obs")).setAsString(QStringLiteral("manso"));
    table.post();
    table.commitUpdates();
    EXPECT_FALSE(RegistroAlterado(&table)) << "browsing";

    table.edit();
    table.fieldByName(QStringLiteral("obs")).setAsString(QStringLiteral("bravo"));
    EXPECT_TRUE(RegistroAlterado(&table));
    table.fieldByName(QStringLiteral("obs")).setAsString(QStringLiteral("manso"));
    EXPECT_FALSE(RegistroAlterado(&table)) << "a memo edited back to its old text";

    // Both text fields equal their old values again here, so the true result can come from foto
    // alone, even though the assigned blob is empty.
    table.fieldByName(QStringLiteral("foto")).setAsBlob(QByteArray());
    EXPECT_TRUE(RegistroAlterado(&table)) << "a blob counts once it was modified, whatever its value";
}

}  // namespace
