// The planner fed by a dataset: items from rows, rows followed, selection moving the
// dataset, and drags written through the dataset by the move check.
#include "platform/widgets/PlannerSource.h"

#include "platform/core/Abort.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Wires an in-memory table through a DataSource and a PlannerSource to a Planner and checks the
// link in both directions. Posts on the table must show in the items with no refresh call, and
// clicks or moves on the planner must reach the table. A move runs from moveItem to the check set
// on the source, which edits the current row and posts or cancels it; the item is then compared
// with that row. Columns count from this date, so column 2 is 5 December.
const QDate kInicio(2026, 12, 3);

class PlannerSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        tabela.addField(QStringLiteral("NUMERO"), db::FieldType::Integer);
        tabela.addField(QStringLiteral("Data Abate"), db::FieldType::DateTime);
        tabela.addField(QStringLiteral("SLOT"), db::FieldType::Integer);
        tabela.addField(QStringLiteral("TEXTO"), db::FieldType::String, 200);
        tabela.addField(QStringLiteral("SITUACAO"), db::FieldType::String, 2);
        tabela.open();
        linha(1, 0, 0, "PE");
        linha(2, 0, 1, "FE");
        linha(3, 2, 0, "AP");
        linha(4, -1, 0, "PE");  // no slaughter date: not on the planner
        planner.setPeriod(kInicio, kInicio.addDays(28));
        planner.resize(900, 400);
        // Installed before the source gets its dataset, so the items built from the rows already
        // present go through it too.
        fonte.setFieldsToItem([this](int row, PlannerItem& item) {
            const QString s = tabela.valueAt(row, tabela.fieldByName(QStringLiteral("SITUACAO")).index()).toString();
            item.fontColor = s == QLatin1String("FE") ? QColor(Qt::red) : QColor(Qt::black);
        });
        fonte.setDataSource(&ds);
    }

    void linha(int numero, int coluna, int slot, const char* situacao) {
        tabela.append();
        tabela.fieldByName(QStringLiteral("NUMERO")).setAsInteger(numero);
        // A negative column leaves the date null. Column 2 stores midnight of 5 December, since an
        // invalid QTime with a valid date means midnight.
        if (coluna >= 0)
            tabela.fieldByName(QStringLiteral("Data Abate")).setAsDateTime(QDateTime(kInicio.addDays(coluna), QTime()));
        tabela.fieldByName(QStringLiteral("SLOT")).setAsInteger(slot);
        tabela.fieldByName(QStringLiteral("TEXTO")).setAsString(QStringLiteral("O.C: Nº %1").arg(numero));
        tabela.fieldByName(QStringLiteral("SITUACAO")).setAsString(QLatin1String(situacao));
        tabela.post();
    }

    // The window's check: the row takes the day and the next slot, or the post is refused.
    bool gravaDia(const QDate& dia, bool recusa) {
        // Works on whichever row is current, so the table must be placed first. Slot 5 and the new
        // text differ from what SetUp wrote, which shows whether an item was read back from the
        // row. Cancelling drops the three assignments together and ends the edit.
        tabela.edit();
        tabela.fieldByName(QStringLiteral("Data Abate")).setAsDateTime(QDateTime(dia, QTime()));
        tabela.fieldByName(QStringLiteral("SLOT")).setAsInteger(5);
        tabela.fieldByName(QStringLiteral("TEXTO")).setAsString(QStringLiteral("movida"));
        if (recusa) {
            tabela.cancel();
            return false;
        }
        tabela.post();
        return true;
    }

    // Members are destroyed in reverse order, so the source goes before the planner and the
    // dataset it was given pointers to.
    db::MemTable tabela;
    db::DataSource ds{&tabela};
    Planner planner;
    // The names are matched by position: day, key, slot, text.
    PlannerSource fonte{&planner, {QStringLiteral("Data Abate"), QStringLiteral("NUMERO"), QStringLiteral("SLOT"),
                                   QStringLiteral("TEXTO")}};
};

TEST_F(PlannerSourceTest, CadaLinhaComDiaViraUmItemQueSegueALinha) {
    ASSERT_EQ(planner.itemCount(), 3);
    const int segunda = planner.indexOfKey(2);
    EXPECT_EQ(planner.item(segunda).day, kInicio);
    EXPECT_EQ(planner.item(segunda).slot, 1);
    EXPECT_EQ(planner.item(segunda).text, QStringLiteral("O.C: Nº 2"));
    EXPECT_EQ(planner.item(segunda).fontColor, QColor(Qt::red));
    // Rows count from 0 here but records count from 1 in setRecNo: NUMERO 2 is row 1 and record 2.
    EXPECT_EQ(fonte.rowOfItem(segunda), 1);

    tabela.setRecNo(2);
    tabela.edit();
    // Nothing but the status changes, so a black font means the callback ran again for this row on
    // post.
    tabela.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("PE"));
    tabela.post();
    EXPECT_EQ(planner.item(planner.indexOfKey(2)).fontColor, QColor(Qt::black));

    tabela.setRecNo(4);  // the row without a day gets one
    tabela.edit();
    tabela.fieldByName(QStringLiteral("Data Abate")).setAsDateTime(QDateTime(kInicio.addDays(3), QTime()));
    tabela.post();
    EXPECT_EQ(planner.itemCount(), 4);

    tabela.emptyTable();
    EXPECT_EQ(planner.itemCount(), 0);
}

TEST_F(PlannerSourceTest, SelecionarUmItemTornaSuaLinhaACorrente) {
    planner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&planner));
    // Starts on NUMERO 1, so finding 3 afterwards proves that the click moved the dataset.
    tabela.first();
    QTest::mouseClick(planner.viewport(), Qt::LeftButton, {}, planner.itemRect(planner.indexOfKey(3)).center());
    EXPECT_EQ(tabela.fieldByName(QStringLiteral("NUMERO")).asInteger(), 3);
}

TEST_F(PlannerSourceTest, OArrasteGravaPelaLinhaOuDeixaTudoComoEstava) {
    const int item = planner.indexOfKey(1);
    bool recusa = true;
    QDate pedido;
    fonte.setMoveCheck([&](const QDate& dia) {
        pedido = dia;
        EXPECT_EQ(tabela.fieldByName(QStringLiteral("NUMERO")).asInteger(), 1);  // the moved row is current
        return gravaDia(dia, recusa);
    });

    // The check has written the new day, slot 5 and another text before it cancels, so the item
    // must show none of them.
    EXPECT_FALSE(planner.moveItem(item, kInicio.addDays(4)));
    EXPECT_EQ(pedido, kInicio.addDays(4));
    EXPECT_EQ(planner.item(item).day, kInicio);
    EXPECT_EQ(planner.item(item).text, QStringLiteral("O.C: Nº 1"));
    EXPECT_FALSE(tabela.isEditing());

    // A check that fails half-way leaves the row and the item as they were.
    fonte.setMoveCheck([&](const QDate&) -> bool {
        tabela.edit();
        tabela.fieldByName(QStringLiteral("SLOT")).setAsInteger(9);
        tabela.cancel();
        throw Abort();
    });
    // The exception has to reach the caller of moveItem instead of being turned into a plain
    // refusal.
    EXPECT_THROW(planner.moveItem(item, kInicio.addDays(4)), Abort);
    EXPECT_EQ(planner.item(item).slot, 0);

    recusa = false;
    fonte.setMoveCheck([&](const QDate& dia) { return gravaDia(dia, recusa); });
    // 7 December is empty, so the first free slot there would be 0; the row's 5 has to win.
    EXPECT_TRUE(planner.moveItem(item, kInicio.addDays(4)));
    EXPECT_EQ(planner.item(item).day, kInicio.addDays(4));
    EXPECT_EQ(planner.item(item).slot, 5);  // as the row has it, not the planner's first free slot
    EXPECT_EQ(planner.item(item).text, QStringLiteral("movida"));
    EXPECT_EQ(tabela.fieldByName(QStringLiteral("Data Abate")).asDateTime().date(), kInicio.addDays(4));
}

TEST_F(PlannerSourceTest, SemVerificacaoNadaSeMove) {
    // 13 December lies inside the period, so the refusal comes from the absent check and not from
    // the date.
    EXPECT_FALSE(planner.moveItem(planner.indexOfKey(3), kInicio.addDays(10)));
    EXPECT_EQ(planner.item(planner.indexOfKey(3)).day, kInicio.addDays(2));
}

TEST_F(PlannerSourceTest, UmaVerificacaoQueReabreOsDadosReconstroiOPlanejadorDepois) {
    fonte.setMoveCheck([&](const QDate& dia) {
        gravaDia(dia, false);
        tabela.close();
        tabela.open();  // the window reloads its list
        linha(7, 6, 0, "PE");
        return true;
    });
    // False although the check returned true: the item being moved belonged to rows that are gone
    // by then. The rebuild may come after moveItem returns, hence the wait with events running.
    // Reopening emptied the table, so key 7 is the single item left.
    EXPECT_FALSE(planner.moveItem(planner.indexOfKey(1), kInicio.addDays(4)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return planner.itemCount() == 1; }, 2000));
    EXPECT_EQ(planner.item(0).key.toInt(), 7);
}

}  // namespace
