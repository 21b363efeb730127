// The day planner on a shown window: period and scrolling, items dragged to another day
// with the move check deciding, double click and selection, hints, and item colours.
#include "platform/widgets/Planner.h"

#include "platform/widgets/Guard.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Drives a Planner directly, with no dataset behind it, by sending mouse events to its viewport
// and reading back items, rectangles and signals. Tests add items by column offset from this date
// and keep the index addItem returns, while signals report the item's key. A drag to another day
// asks the move check first; the answer decides whether the item changes day, and the check may
// also alter the item itself. The planner must be exposed before geometry and mouse positions are
// used, which SetUp waits for.
const QDate kInicio(2026, 12, 3);

class PlannerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // 760 pixels show a few of the 29 days, so the later columns have to be scrolled to.
        planner.resize(4 * 180 + 40, 400);
        planner.setPeriod(kInicio, kInicio.addDays(28));
        // A short pause lets the hint appear well within the two seconds its test waits.
        planner.setHintPause(50);
        planner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&planner));
    }

    // Returns the planner's index, not the key. Nothing limits the column to the period, which one
    // test uses to place an item outside it.
    int adiciona(int key, int coluna, int slot, const QString& texto = QStringLiteral("O.C: Nº 1")) {
        PlannerItem item;
        item.key = key;
        item.day = kInicio.addDays(coluna);
        item.slot = slot;
        item.text = texto;
        item.hint = QStringLiteral("Ordem %1").arg(key);
        return planner.addItem(item);
    }

    // Drags the item with the mouse to the column, as far down as its own slot.
    void arrasta(int index, int coluna) {
        QWidget* area = planner.viewport();
        const QPoint de = planner.itemRect(index).center();
        // Turns a column of the period into a viewport position: left edge, less the scroll
        // offset, plus half a column to land in the middle. With columns of 180 and no scrolling,
        // column 1 gives 180 - 0 + 90 = 270. The item itself must be in view, as the press goes to
        // its centre.
        const int x = coluna * planner.columnWidth() - planner.horizontalScrollBar()->value() + planner.columnWidth() / 2;
        const QPoint para(x, de.y());
        QTest::mousePress(area, Qt::LeftButton, {}, de);
        // A short step comes before the jump to the target, so the planner sees movement with the
        // button down before the release.
        QTest::mouseMove(area, de + QPoint(10, 0));
        QTest::mouseMove(area, para);
        QTest::mouseRelease(area, Qt::LeftButton, {}, para);
    }

    Planner planner;
};

TEST_F(PlannerTest, OPeriodoTemUmaColunaPorDiaEPodeComecarEmQualquerColuna) {
    // Both ends count: 3 to 31 December is 28 days apart and 29 columns.
    EXPECT_EQ(planner.dayCount(), 29);
    EXPECT_EQ(planner.periodEnd(), kInicio.addDays(28));
    EXPECT_EQ(planner.positions(), 100);
    planner.scrollToColumn(14);
    EXPECT_EQ(planner.firstVisibleColumn(), 14);
    // A point near the left edge gives 14 and not 0, because columnAt counts columns of the
    // period, scrolling included.
    EXPECT_EQ(planner.columnAt(5), 14);
    EXPECT_EQ(planner.dayOfColumn(planner.columnAt(5)), kInicio.addDays(14));

    // Items sit in their day's column, one slot high, in slot order.
    const int a = adiciona(1, 14, 0), b = adiciona(2, 14, 1), fora = adiciona(3, 40, 0);
    EXPECT_EQ(planner.itemRect(a).left(), planner.itemRect(b).left());
    EXPECT_EQ(planner.itemRect(b).top() - planner.itemRect(a).top(), planner.positionHeight());
    // Column 40 would be 12 January, past the last column, 28. The item is accepted but has no
    // place on screen.
    EXPECT_TRUE(planner.itemRect(fora).isEmpty());
    EXPECT_EQ(planner.itemAt(planner.itemRect(b).center()), b);
}

TEST_F(PlannerTest, ArrastarParaOutroDiaPerguntaAVerificacaoEOcupaOPrimeiroSlotLivre) {
    adiciona(10, 0, 0);
    adiciona(11, 1, 0);
    adiciona(12, 1, 2);
    // The target day holds slots 0 and 2, so the first free one is the gap at 1.
    const int movida = adiciona(13, 0, 1);
    QList<QPair<int, QDate>> perguntas;
    planner.setMoveCheck([&](PlannerItem& item, const QDate& dia) {
        perguntas.append({item.slot, dia});
        return true;
    });
    QSignalSpy movidas(&planner, &Planner::itemMoved);

    arrasta(movida, 1);

    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], qMakePair(1, kInicio.addDays(1)));
    EXPECT_EQ(planner.item(movida).day, kInicio.addDays(1));
    EXPECT_EQ(planner.item(movida).slot, 1);
    // One signal for the move, carrying the key, the old day and the new day.
    ASSERT_EQ(movidas.size(), 1);
    EXPECT_EQ(movidas[0][0].toInt(), 13);
    EXPECT_EQ(movidas[0][1].toDate(), kInicio);
    EXPECT_EQ(movidas[0][2].toDate(), kInicio.addDays(1));
}

TEST_F(PlannerTest, AVerificacaoPodeRecusarOuAjustarOItem) {
    const int item = adiciona(20, 0, 3, QStringLiteral("<P>texto formatado</P>"));
    struct Caso {
        const char* nome;
        std::function<bool(PlannerItem&, const QDate&)> verificacao;
        QDate dia;
        int slot;
        QString texto;
    };
    const QString original = planner.item(item).text;
    // The cases share one item, so their order matters: refusal and failure must leave it in
    // column 0 for the next drag to start from, and the one that moves it comes last. There the
    // check's slot 7 must stand, although column 2 is empty and slot 0 is free.
    const Caso casos[] = {
        {"recusa", [](PlannerItem&, const QDate&) { return false; }, kInicio, 3, original},
        {"falha", [](PlannerItem&, const QDate&) -> bool { throw std::runtime_error("sem conexão"); }, kInicio, 3,
         original},
        {"ajusta",
         [](PlannerItem& i, const QDate&) {
             i.slot = 7;
             i.text = QStringLiteral("O.C: Nº 20\r\nPec: ");
             return true;
         },
         kInicio.addDays(2), 7, QStringLiteral("O.C: Nº 20\r\nPec: ")},
    };
    QStringList falhas;
    // The check throws inside a mouse event, where the exception must not pass through Qt's event
    // loop; the planner is expected to hand it to this handler instead.
    setExceptionHandler([&](const std::exception_ptr& e) { falhas << QString::fromUtf8(exceptionText(e)); });
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        planner.setMoveCheck(caso.verificacao);
        arrasta(item, 2);
        EXPECT_EQ(planner.item(item).day, caso.dia);
        EXPECT_EQ(planner.item(item).slot, caso.slot);
        EXPECT_EQ(planner.item(item).text, caso.texto);
    }
    // The handler refers to the local list, so it must be removed before the test returns.
    setExceptionHandler({});
    EXPECT_EQ(falhas, QStringList{QStringLiteral("sem conexão")});
}

TEST_F(PlannerTest, SoltarNoMesmoDiaOuForaDasColunasNaoMoveNada) {
    planner.resize(40 * 180, 400);  // wider than the period: space right of the last day
    const int item = adiciona(30, 28, 0);
    int perguntas = 0;
    // Counts the questions and approves each, so an item that stays put was held back by the
    // planner itself.
    planner.setMoveCheck([&](PlannerItem&, const QDate&) { return ++perguntas > 0; });
    arrasta(item, 28);
    // The period ends at column 28, so column 35 falls in the empty space to its right.
    arrasta(item, 35);
    EXPECT_EQ(perguntas, 0);
    EXPECT_EQ(planner.item(item).day, kInicio.addDays(28));
    EXPECT_FALSE(planner.moveItem(item, kInicio.addDays(-1)));  // outside the period
}

TEST_F(PlannerTest, CliqueSelecionaEDuploCliqueAvisaComAChave) {
    const int item = adiciona(40, 1, 2);
    QSignalSpy selecionadas(&planner, &Planner::itemSelected);
    QSignalSpy abertas(&planner, &Planner::itemDoubleClicked);
    QTest::mouseClick(planner.viewport(), Qt::LeftButton, {}, planner.itemRect(item).center());
    EXPECT_EQ(planner.selectedIndex(), item);
    QTest::mouseDClick(planner.viewport(), Qt::LeftButton, {}, planner.itemRect(item).center());
    // Lands in column 0 below the item, which sits in column 1, so it must add no second
    // itemDoubleClicked.
    QTest::mouseDClick(planner.viewport(), Qt::LeftButton, {}, QPoint(5, planner.itemRect(item).bottom() + 40));
    // At least one, since the double clicks may report a selection as well.
    ASSERT_GE(selecionadas.size(), 1);
    EXPECT_EQ(selecionadas[0][0].toInt(), 40);
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(abertas[0][0].toInt(), 40);
}

TEST_F(PlannerTest, ODicaApareceQuandoOMouseParaSobreOItem) {
    const int item = adiciona(50, 0, 0);
    QTest::mouseMove(planner.viewport(), planner.itemRect(item).center());
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Ordem 50"));
    // The tooltip is shared by the whole application and would otherwise stay up for the next
    // test.
    QToolTip::hideText();
}

TEST_F(PlannerTest, OTextoFormatadoUsaAsCoresNomeadasEOFundoDoParagrafo) {
    PlannerItem item;
    item.key = 60;
    item.day = kInicio;
    item.text = QStringLiteral("<P align=\"center\" bgcolor=\"clSilver\"><B><FONT color=\"clRed\">"
                               "Bloqueado Bloqueado</FONT></B></P>\r\n<P align=\"left\">O.C: Nº 60</P>");
    // With a white item, silver pixels can come only from the paragraph's bgcolor.
    item.color = QColor(Qt::white);
    const QRect rect = planner.itemRect(planner.addItem(item));
    const QImage imagem = planner.viewport()->grab(rect).toImage();
    bool prata = false, vermelho = false;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) {
            const QColor c = imagem.pixelColor(x, y);
            // The background is a flat fill and can be compared exactly. Smoothed letter edges mix
            // with it, so red is accepted within a range. One matching pixel is enough for either
            // flag.
            prata |= c == QColor(0xC0, 0xC0, 0xC0);
            vermelho |= c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_TRUE(prata);
    EXPECT_TRUE(vermelho);
}

}  // namespace
