/*
 * Exercises the report engine from layout to output: reports are built over in-memory tables,
 * produced, and then checked as extracted PDF text, page counts or item rectangles. A shared
 * listing wires band callbacks that keep a per-group count, and tests change one property or row
 * of it before producing it. Output goes either through print(), which writes a PDF or hands over
 * to the printer setup, or through prepare(), whose pages and items can be measured directly. The
 * printer setup is installed by a free function and not on a report, so the test that installs one
 * also clears it.
 */
#include "platform/db/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportViewer.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Cattle lots: a lot number, a breed to group on, a weight and a long remark.
void fillLots(db::MemTable& lots, int rows) {
    lots.addField(QStringLiteral("LOTE"), db::FieldType::Integer);
    lots.addField(QStringLiteral("RACA"), db::FieldType::String, 30);
    lots.addField(QStringLiteral("PESO"), db::FieldType::Decimal);
    // The loop below leaves this field unset; the memo tests fill it in for one row.
    lots.addField(QStringLiteral("OBS"), db::FieldType::String, 2000);
    lots.open();
    for (int i = 1; i <= rows; ++i) {
        lots.append();
        lots.fieldByName(QStringLiteral("LOTE")).setAsInteger(i);
        // Equal breeds must be adjacent, or the report would open a group more than once per
        // breed. The integer division gives the odd row to ANGUS: with 3 rows only lot 1 is
        // NELORE, with 120 rows lots 1 to 60 are.
        lots.fieldByName(QStringLiteral("RACA")).setAsString(i <= rows / 2 ? QStringLiteral("NELORE") : QStringLiteral("ANGUS"));
        // The text uses a decimal comma, so lot 7 gets "7000,5".
        lots.fieldByName(QStringLiteral("PESO")).setAsString(QString::number(i * 1000) + QStringLiteral(",5"));
        lots.post();
    }
    // Leaves the cursor on lot 1, which a caller relies on when it calls edit() straight after
    // filling.
    lots.first();
}

// A listing of the lots: page header with a title, column header, detail, footer with the
// page number, a group per breed with its count in the footer, and a summary.
struct LotListing {
    db::MemTable lots;
    Report report;
    Label* title;
    DBText* weight;
    // Detail rows printed so far in the current group: zeroed by the group header, raised by each
    // detail row and read by the group footer.
    int groupRows = 0;

    // The report keeps a pointer to lots and the callbacks capture this, so an instance has to
    // stay where it was constructed.
    explicit LotListing(int rows) {
        fillLots(lots, rows);
        report.dataset = &lots;
        Band* header = report.addBand(BandType::PageHeader, 12);
        title = header->add<Label>(QStringLiteral("titulo"), QStringLiteral("Relação de Lotes"));
        title->geometry = QRectF(0, 0, 190, 8);
        Band* columns = report.addBand(BandType::ColumnHeader, 6);
        columns->add<Label>(QStringLiteral("h1"), QStringLiteral("Lote"))->geometry = QRectF(0, 0, 30, 5);
        columns->add<Label>(QStringLiteral("h2"), QStringLiteral("Peso"))->geometry = QRectF(40, 0, 40, 5);
        Band* detail = report.addBand(BandType::Detail, 5);
        detail->add<DBText>(QStringLiteral("lote"), &lots, QStringLiteral("LOTE"))->geometry = QRectF(0, 0, 30, 5);
        weight = detail->add<DBText>(QStringLiteral("peso"), &lots, QStringLiteral("PESO"));
        weight->geometry = QRectF(40, 0, 40, 5);
        // Turns the stored 120000,5 into 120.000,50, the form the tests search for.
        weight->displayFormat = QStringLiteral("#,##0.00");
        weight->alignment = Qt::AlignRight | Qt::AlignVCenter;
        detail->beforePrint = [this] { ++groupRows; };
        Group& breed = report.addGroup(QStringLiteral("RACA"), 6, 6);
        auto* breedName = breed.header->add<DBText>(QStringLiteral("raca"), &lots, QStringLiteral("RACA"));
        breedName->geometry = QRectF(0, 0, 60, 6);
        auto* count = breed.footer->add<Label>(QStringLiteral("contagem"));
        count->geometry = QRectF(0, 0, 80, 6);
        // Runs before the group's first detail row; without it the second footer would show the
        // running total, 120 instead of 60.
        breed.header->beforePrint = [this] { groupRows = 0; };
        // The breed is read from the dataset when the footer prints, so the dataset has to stand
        // on a row of the finished group at that moment and not on the first row of the next one.
        breed.footer->beforePrint = [this, count] {
            count->setText(QStringLiteral("Lotes %1: %2").arg(lots.fieldByName(QStringLiteral("RACA")).asString()).arg(groupRows));
        };
        report.addBand(BandType::Summary, 6)->add<Label>(QStringLiteral("fim"), QStringLiteral("Fim da relação"))->geometry =
            QRectF(0, 0, 60, 6);
        // The text includes the total number of pages, which is known only once the whole report
        // has been laid out.
        auto* page = report.addBand(BandType::PageFooter, 6)->add<SystemText>(QStringLiteral("pagina"), SystemValue::PageOfPages,
                                                                             QStringLiteral("Página: "));
        page->geometry = QRectF(120, 0, 70, 6);
        page->alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

// The device and file name stay set on the report, so a later print() goes to a PDF as well unless
// they are changed. The result of print() is not passed on: callers look at the file, and
// exceptions reach them unchanged.
QString writeToPdf(Report& report, const QTemporaryDir& dir, const QString& name = QStringLiteral("r.pdf")) {
    const QString path = dir.filePath(name);
    report.device = Report::Device::PdfFile;
    report.outputFileName = path;
    report.print();
    return path;
}

TEST(Report, PrintsBandsGroupsAndPageNumbersIntoAPdf) {
    LotListing listing(120);
    // Moves off the first row so that the last check means something: all 120 lots must print
    // although the cursor starts on row 7, and the cursor must come back there.
    listing.lots.setRecNo(7);
    QTemporaryDir dir;
    const QString path = writeToPdf(listing.report, dir);
    const QString text = pdfText(path);
    const int pages = pdfPageCount(path);
    // The 120 detail rows of 5 mm need 600 mm, more than two pages of 297 mm offer, so the
    // per-page counts below cover real page breaks.
    ASSERT_GE(pages, 3);
    EXPECT_EQ(text.count(QStringLiteral("Relação de Lotes")), pages) << "the page header prints on every page";
    // The word occurs only in the column header, so its count equals the number of times that band
    // printed.
    EXPECT_EQ(text.count(QStringLiteral("Peso")), pages) << "and the column header";
    EXPECT_TRUE(text.contains(QStringLiteral("Página: 1 de %1").arg(pages)));
    // The single arg() fills both places, giving the last page's footer, for example "3 de 3".
    EXPECT_TRUE(text.contains(QStringLiteral("Página: %1 de %1").arg(pages)));
    EXPECT_TRUE(text.contains(QStringLiteral("120.000,50")));
    EXPECT_TRUE(text.contains(QStringLiteral("Lotes NELORE: 60")));
    EXPECT_TRUE(text.contains(QStringLiteral("Lotes ANGUS: 60")));
    // The first "ANGUS" in the text is the second group's header, so this places the NELORE footer
    // before the next group opens.
    EXPECT_LT(text.indexOf(QStringLiteral("Lotes NELORE: 60")), text.indexOf(QStringLiteral("ANGUS")));
    EXPECT_GT(text.indexOf(QStringLiteral("Fim da relação")), text.indexOf(QStringLiteral("Lotes ANGUS: 60")));
    EXPECT_EQ(listing.lots.recNo(), 7) << "the dataset goes back to its row";
}

// A group header that starts a new page does so for every group but the first, which
// begins under the page bands.
TEST(Report, AGroupHeaderCanStartEachGroupOnANewPage) {
    LotListing listing(10);
    listing.report.groups().front().header->newPageBefore = true;
    QTemporaryDir dir;
    const QString path = writeToPdf(listing.report, dir);
    // Ten lots would fit on one page, so the second page can only come from newPageBefore.
    // Stopping here on another count also protects the indexed access below.
    ASSERT_EQ(pdfPageCount(path), 2);
    // The extracted text ends each page with a form feed, so piece 0 is page 1 and an empty piece
    // follows the last page.
    const QStringList pages = pdfText(path).split(u'\f');
    EXPECT_TRUE(pages.at(0).contains(QStringLiteral("NELORE")));
    EXPECT_FALSE(pages.at(0).contains(QStringLiteral("ANGUS")));
    EXPECT_TRUE(pages.at(1).contains(QStringLiteral("Lotes ANGUS: 5")));
}

TEST(Report, AnEmptyDatasetPrintsWhatPrintWhenEmptySays) {
    // With no rows the table is open and has its fields, but the detail and group bands have
    // nothing to print.
    LotListing listing(0);
    QTemporaryDir dir;
    const QString path = writeToPdf(listing.report, dir);
    const QString text = pdfText(path);
    EXPECT_EQ(pdfPageCount(path), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Relação de Lotes")));
    EXPECT_TRUE(text.contains(QStringLiteral("Página: 1 de 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fim da relação")));
    EXPECT_FALSE(text.contains(QStringLiteral("NELORE")));

    // Switched off, an empty report has no pages at all: print() returns false instead of
    // throwing, and no file is created.
    listing.report.printWhenEmpty = false;
    // The first half already wrote r.pdf, so the missing file has to be checked under a new name.
    listing.report.outputFileName = dir.filePath(QStringLiteral("nada.pdf"));
    EXPECT_EQ(listing.report.prepare().pageCount(), 0);
    EXPECT_FALSE(listing.report.print());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nada.pdf"))));
}

TEST(Report, APdfThatCannotBeWrittenThrowsAndLeavesNoFile) {
    LotListing listing(10);
    QTemporaryDir dir;
    // The folder is never created, so the file cannot be opened for writing.
    const QString path = dir.filePath(QStringLiteral("sem-pasta/r.pdf"));
    listing.report.device = Report::Device::PdfFile;
    listing.report.outputFileName = path;
    // A write failure is reported by an exception; the false result stands for nothing printed, as
    // with an empty or cancelled report.
    EXPECT_THROW(listing.report.print(), std::runtime_error);
    EXPECT_FALSE(QFile::exists(path));

    // A failed rewrite keeps the old file as it was.
    const QString old = writeToPdf(listing.report, dir, QStringLiteral("velho.pdf"));
    // The lambda closes the file on return, so no handle of the test is open during the rewrite.
    const QByteArray before = [&] { QFile f(old); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // Fails the run from inside a callback, which also shows that exceptions thrown there pass out
    // through print().
    listing.report.beforePrint = [] { throw std::runtime_error("falhou"); };
    EXPECT_THROW(writeToPdf(listing.report, dir, QStringLiteral("velho.pdf")), std::runtime_error);
    QFile after(old);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), before);
}

TEST(Report, AGrowingMemoMakesItsBandTallerAndPushesTheNextRowDown) {
    db::MemTable lots;
    fillLots(lots, 2);
    lots.edit();
    // Twelve times 35 characters make 420, far more than one line of a 60 mm wide memo holds.
    lots.fieldByName(QStringLiteral("OBS")).setAsString(QString(QStringLiteral("animal pesado com observação longa ")).repeated(12));
    lots.post();
    lots.first();
    Report report;
    report.dataset = &lots;
    Band* detail = report.addBand(BandType::Detail, 5);
    auto* memo = detail->add<DBText>(QStringLiteral("obs"), &lots, QStringLiteral("OBS"));
    memo->geometry = QRectF(20, 0, 60, 5);
    // Lets the element grow past its 5 mm, and its band with it.
    memo->stretch = true;
    // Added after the memo, so the memo is the first item on the page and items[0] below refers to
    // it.
    detail->add<DBText>(QStringLiteral("lote"), &lots, QStringLiteral("LOTE"))->geometry = QRectF(0, 0, 15, 5);

    const PreparedReport prepared = report.prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    const auto& items = prepared.pages[0].items;
    // Finds the second row by its lot number; no other item has exactly this text.
    const auto second = std::find_if(items.begin(), items.end(), [](const PageItem& i) { return i.text == QStringLiteral("2"); });
    ASSERT_NE(second, items.end());
    EXPECT_GT(items[0].rect.height(), 15) << "the memo wraps over several lines";
    // The small allowance absorbs floating-point rounding where the two rows touch.
    EXPECT_GE(second->rect.top(), items[0].rect.bottom() - 0.01) << "the next row starts below the memo";
}

TEST(Report, AMemoTallerThanAPageGoesOnOverThePagesBelowTheirHeaders) {
    LotListing listing(3);
    QStringList words;
    // Numbers are padded to three digits, o001 to o350, so no word is the start of another and a
    // search cannot hit the wrong one. Joined with spaces they take 1749 characters, within the
    // field's 2000.
    for (int i = 1; i <= 350; ++i) words << QStringLiteral("o%1").arg(i, 3, 10, QLatin1Char('0'));
    listing.lots.first();
    listing.lots.edit();
    listing.lots.fieldByName(QStringLiteral("OBS")).setAsString(words.join(u' '));
    listing.lots.post();
    auto* memo = listing.report.band(BandType::Detail)->add<DBText>(QStringLiteral("obs"), &listing.lots, QStringLiteral("OBS"));
    // Starts right of the weight column, which ends at 80 mm, and is only 15 mm wide, which forces
    // enough lines to pass several page ends.
    memo->geometry = QRectF(90, 0, 15, 5);
    memo->stretch = true;

    QTemporaryDir dir;
    const QString path = writeToPdf(listing.report, dir);
    const QString text = pdfText(path);
    const int pages = pdfPageCount(path);
    ASSERT_GE(pages, 3);
    qsizetype at = 0;
    for (const QString& word : words) {
        const qsizetype found = text.indexOf(word, at);
        ASSERT_GE(found, 0) << word.toStdString() << " is missing or out of order";
        // Each search starts behind the previous word, so a word lost, or printed out of sequence
        // at a page break, fails the test.
        at = found + word.size();
    }
    EXPECT_GT(text.indexOf(QStringLiteral("2.000,50")), at) << "the next row follows the memo's end";

    const QStringList pageTexts = text.split(u'\f');
    // Index 0 is skipped because the memo begins there; the loop checks the pages it continues on.
    for (int p = 1; p < pages; ++p) {
        SCOPED_TRACE(p + 1);
        const QString& page = pageTexts[p];
        EXPECT_TRUE(page.contains(QStringLiteral("Página: %1 de %2").arg(p + 1).arg(pages)));
        const qsizetype headers = page.indexOf(QStringLiteral("Peso"));
        ASSERT_GE(headers, 0) << "the column header repeats";
        EXPECT_LT(page.indexOf(QStringLiteral("Relação de Lotes")), headers);
        // Were a page to hold no memo word, indexOf would return -1 and the comparison would fail,
        // so every continued page must carry a part of the memo.
        EXPECT_LT(headers, page.indexOf(QRegularExpression(QStringLiteral("o\\d{3}")))) << "the memo goes on below the headers";
    }
}

TEST(Report, CopiesOnAPageAndSubReportsPrintInTheirPlaces) {
    db::MemTable heads;
    fillLots(heads, 3);
    Report receipt;  // no dataset: the detail prints once per copy
    receipt.copiesOnPage = 2;
    Band* body = receipt.addBand(BandType::Detail, 40);
    auto* via = body->add<Label>(QStringLiteral("via"));
    via->geometry = QRectF(0, 0, 40, 6);
    // Runs once per copy, with copies counted from 0. It captures locals by reference, which holds
    // because prepare() is called while they are in scope.
    body->beforePrint = [&] { via->setText(receipt.currentCopy() == 0 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via")); };
    auto* sub = body->add<SubReport>(QStringLiteral("cabecas"));
    // The height is that of a single row, yet all three rows print: the sub-report takes the room
    // its data needs.
    sub->geometry = QRectF(10, 10, 100, 5);
    sub->report().dataset = &heads;
    sub->report().addBand(BandType::Detail, 5)->add<DBText>(QStringLiteral("l"), &heads, QStringLiteral("PESO"))->geometry =
        QRectF(0, 0, 40, 5);

    const PreparedReport prepared = receipt.prepare();
    ASSERT_EQ(prepared.pageCount(), 1);
    QStringList texts;
    std::vector<double> tops;
    for (const PageItem& item : prepared.pages[0].items) {
        texts << item.text;
        tops.push_back(item.rect.top());
    }
    // Items come in print order, four per copy, so index 4 is the second copy's label. The weights
    // have no display format here and keep their single decimal.
    EXPECT_EQ(texts, (QStringList{"1ª Via", "1000,5", "2000,5", "3000,5", "2ª Via", "1000,5", "2000,5", "3000,5"}));
    // Margins are taken off before the page is divided, so both copies get the same height.
    const double half = (prepared.pageSize.height() - receipt.margins.top() - receipt.margins.bottom()) / 2;
    EXPECT_DOUBLE_EQ(tops[4] - tops[0], half) << "the second copy starts in the page's second half";
    EXPECT_DOUBLE_EQ(tops[1], tops[0] + 10) << "the sub-report starts where it is placed";
    EXPECT_DOUBLE_EQ(tops[2], tops[1] + 5);
}

TEST(Report, PrinterOutputGoesThroughThePrinterSetupWithOrWithoutTheDialog) {
    LotListing listing(10);
    QTemporaryDir dir;
    std::vector<bool> asked;
    bool accept = false;
    // Stands in for the printer dialog: it sends the output to a PDF file, and its return value
    // decides whether printing goes on. It reads accept by reference, so the test can change the
    // answer between two prints.
    setPrinterSetup([&](QPrinter& printer, bool withDialog) {
        asked.push_back(withDialog);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("impressora.pdf")));
        return accept;
    });
    EXPECT_FALSE(listing.report.print()) << "the dialog was cancelled";
    // The callback had already set the file name, so the missing file shows that a refusal stops
    // the job before anything is written.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("impressora.pdf"))));
    accept = true;
    listing.report.showPrintDialog = false;
    EXPECT_TRUE(listing.report.print());
    // The callback refers to locals of this test and must not outlive them.
    setPrinterSetup({});
    // The first print ran with the default, which asks for the dialog; the second ran with
    // showPrintDialog off.
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
    EXPECT_TRUE(pdfText(dir.filePath(QStringLiteral("impressora.pdf"))).contains(QStringLiteral("Lotes NELORE: 5")));
}

TEST(ReportViewer, WalksThePagesAndTellsWhereItIs) {
    LotListing listing(120);
    auto prepared = std::make_shared<PreparedReport>(listing.report.prepare());
    ReportViewer viewer;
    viewer.resize(800, 600);
    // Connected before setReport(), whose own signal for page 1 is the first of the four counted
    // below.
    QSignalSpy pages(&viewer, &ReportViewer::pageChanged);
    viewer.setReport(prepared);
    const int last = prepared->pageCount();
    EXPECT_EQ(viewer.currentPage(), 1);
    viewer.nextPage();
    viewer.lastPage();
    viewer.nextPage();  // past the end: stays
    // A number below the first page goes to page 1.
    viewer.gotoPage(0);
    EXPECT_EQ(viewer.currentPage(), 1);
    // The signals are page 1 from setReport(), page 2, the last page and page 1 again; the
    // nextPage() at the end sends none.
    ASSERT_EQ(pages.count(), 4);
    EXPECT_EQ(pages[1][0].toInt(), 2);
    EXPECT_EQ(pages[2][0].toInt(), last);
    EXPECT_EQ(viewer.statusText(), QStringLiteral("Página 1 de %1").arg(last));

    viewer.setZoomPercent(100);
    const QImage full = viewer.pageImage();
    viewer.setZoomPercent(50);
    // Allows one pixel for rounding to whole pixels.
    EXPECT_NEAR(viewer.pageImage().width(), full.width() / 2, 1);
    viewer.setZoomMode(ReportViewer::ZoomMode::PageWidth);
    // The page fills the viewport less the dead space on its left and right.
    EXPECT_NEAR(viewer.pageImage().width(), viewer.viewport()->width() - 2 * viewer.deadSpace(), 1);
}

}  // namespace
