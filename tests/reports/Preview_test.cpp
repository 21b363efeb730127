// The preview window: the report produced once per showing, the page field and its keys,
// the page buttons and the zoom list.
#include "framework/C_NumEdit.h"
#include "framework/U_Preview.h"
#include "platform/db/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A report of exactly three pages: 40 rows of 6 mm a page.
struct ThreePages {
    db::MemTable rows;
    report::Report report;
    // Counts layout runs, so a test can tell whether moving between pages or zooming produced the
    // report again.
    int layouts = 0;

    ThreePages() {
        rows.addField(QStringLiteral("N"), db::FieldType::Integer);
        rows.open();
        // At 40 rows a page, 120 rows fill three pages to the last millimetre; changing the row
        // height, the margins or this number changes the page count the test expects.
        for (int i = 1; i <= 120; ++i) {
            rows.append();
            rows.fieldByName(QStringLiteral("N")).setAsInteger(i);
            rows.post();
        }
        report.dataset = &rows;
        report.margins = QMarginsF(10, 8.5, 10, 8.5);  // 280 mm: 40 rows of 7 mm
        report.addBand(report::BandType::Detail, 7)->add<report::DBText>(QStringLiteral("n"), &rows, QStringLiteral("N"))->geometry =
            QRectF(0, 0, 30, 7);
        // Captures this, so an instance must stay where it was built while its report is in use.
        report.beforePrint = [this] { ++layouts; };
    }
};

void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }

TEST(Preview, ShowsTheReportOnceAndWalksItsPagesWithTheFieldsKeys) {
    ThreePages three;
    TF_Preview preview;
    bool checked = false;
    // Set up before Execute(), because the checks have to run while the window is showing.
    ModalDriver driver([&](QWidget*) {
        checked = true;
        TNumEdit* field = preview.NumEdit1;
        ReportViewer* viewer = preview.ppViewer1;
        QScrollBar* vertical = viewer->verticalScrollBar();
        ASSERT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(three.layouts, 1);
        EXPECT_EQ(viewer->pageCount(), 3);
        EXPECT_EQ(preview.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 1 de 3"));
        // Without room to scroll, the steps below would never tell scrolling within a page from
        // changing the page.
        ASSERT_GT(vertical->maximum(), 0) << "at page width the page is taller than the window";

        // Page Down walks through every page, each from its top.
        std::vector<int> pages{viewer->currentPage()};
        // The limit of 200 key presses ends the loop if Page Down ever stops making progress.
        for (int i = 0; i < 200 && viewer->currentPage() < 3; ++i) {
            const int before = viewer->currentPage();
            key(field, Qt::Key_PageDown);
            // Several presses may pass within one page; only a change of page is recorded, and the
            // new page must start at its top.
            if (viewer->currentPage() != before) {
                pages.push_back(viewer->currentPage());
                EXPECT_EQ(vertical->value(), 0);
            }
        }
        EXPECT_EQ(pages, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(field->value().toDouble(), 3);

        // Page Up at the top of page 2 shows the bottom of page 1.
        viewer->gotoPage(2);
        // From the top, Page Up has nothing left to scroll and must change the page.
        vertical->setValue(0);
        key(field, Qt::Key_PageUp);
        EXPECT_EQ(viewer->currentPage(), 1);
        EXPECT_EQ(vertical->value(), vertical->maximum());
        key(field, Qt::Key_Home);
        EXPECT_EQ(vertical->value(), 0);
        // With Ctrl, End and Home go to the last and first page; without it, Home only scrolls
        // within the page.
        key(field, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(viewer->currentPage(), 3);
        key(field, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(viewer->currentPage(), 1);

        // Typing a page number and Enter goes there; the field follows the page buttons.
        field->selectAll();
        // The selected number is replaced by the typed digit instead of being extended.
        QTest::keyClicks(field, QStringLiteral("2"));
        key(field, Qt::Key_Return);
        EXPECT_EQ(viewer->currentPage(), 2);
        EXPECT_TRUE(preview.isVisible()) << "Enter does not close the window";
        preview.B_UltimaPagina->click();
        EXPECT_EQ(field->value().toDouble(), 3);
        preview.B_PaginaAnterior->click();
        EXPECT_EQ(field->value().toDouble(), 2);
        EXPECT_EQ(preview.L_Status->text(), QStringLiteral("Página 2 de 3"));

        // A zoom choice applies and gives the focus back to the page field.
        preview.AdrockComboBox1->setFocus();
        preview.AdrockComboBox1->setCurrentIndex(5);
        // Setting the index from code does not send activated(), which Qt keeps for a user's
        // choice, so the test sends it. Entry 5 is "50%".
        emit preview.AdrockComboBox1->activated(5);
        EXPECT_DOUBLE_EQ(viewer->zoomPercent(), 50);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(three.layouts, 1) << "generated once per showing";

        // Closes the window, which lets Execute() return to the checks after it.
        key(field, Qt::Key_Escape);
    });
    preview.Execute(three.report);
    EXPECT_TRUE(driver.ran());
    EXPECT_TRUE(checked);
    EXPECT_FALSE(preview.isVisible());
}

TEST(Preview, ShortcutsAndZoomEntries) {
    TF_Preview preview;
    QStringList zooms;
    // The order matters as much as the texts, since a zoom is chosen by its position in the list.
    for (int i = 0; i < preview.AdrockComboBox1->count(); ++i) zooms << preview.AdrockComboBox1->itemText(i);
    EXPECT_EQ(zooms, (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%",
                                  "100%", "150%"}));
    EXPECT_EQ(preview.Imprime1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_EQ(preview.IrParaPagina1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(preview.Zoom1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(preview.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Visualização"));
}

}  // namespace
