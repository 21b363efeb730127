// Listings of a grid: the columns the grid shows, the landscape switch and the dropped
// columns, empty datasets and the company logo.
#include "framework/C_DataModule_Library.h"
#include "support/DataModuleFixture.h"
#include "support/ListingWindow.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The expected values follow from the last row, g = 60: the weight is 60 * 1000.5 = 60030, and 60
// days after 1 March 2026 is 30 April 2026.
const QStringList LotesSql{
    QStringLiteral("SELECT g AS lote, 'NELORE ' || g AS raca, g * 1000.5 AS peso, DATE '2026-03-01' + g AS abate"),
    QStringLiteral("  FROM generate_series(1, 60) g")};

class ListagemTest : public DataModuleFixture {
protected:
    void SetUp() override {
        DataModuleFixture::SetUp();
        // Needs the connection that the base SetUp() prepares, so the base call comes first.
        window = std::make_unique<ListingWindow>(Data_Base(), LotesSql);
        window->query.open();
    }
    void TearDown() override {
        // The window holds an open query, so it goes before the base fixture is taken down.
        window.reset();
        DataModuleFixture::TearDown();
    }

    // Gives an empty string when print() returns false, so a search for expected text then fails.
    // The file name is the same on each call, so a second call in a test replaces the first PDF.
    QString pdfOf(report::Report& report) {
        const QString path = dir.filePath(QStringLiteral("listagem.pdf"));
        report.device = report::Report::Device::PdfFile;
        report.outputFileName = path;
        const bool ok = report.print();
        return ok ? pdfText(path) : QString();
    }

    // The captions of the column header, in order.
    static QStringList captions(const report::Band& header) {
        QStringList names;
        // The cast is unchecked: the band may hold nothing but labels.
        for (const auto& e : header.elements()) names << static_cast<report::Label&>(*e).text();
        return names;
    }

    std::unique_ptr<ListingWindow> window;
    QTemporaryDir dir;
};

TEST_F(ListagemTest, PrintsTheGridsColumnsUnderTheTitleWithIssueDateAndPageNumber) {
    DBGrid& grid = *window->Grid;
    grid.addColumn(QStringLiteral("LOTE"), QStringLiteral("Lote"), 60);
    grid.addColumn(QStringLiteral("RACA"), QStringLiteral("Raça"), 150);
    grid.addColumn(QStringLiteral("PESO"), QStringLiteral("Peso Bruto"), 100).setDisplayFormat(QStringLiteral("#,##0.00"));
    grid.addColumn(QStringLiteral("ABATE"), QStringLiteral("Abate"), 90).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    auto listing = window->listagem5();

    // The four widths add up to 400 pixels, about 105.8 mm at 96 pixels per inch, well within the
    // 190 mm of a portrait page.
    EXPECT_EQ(listing->orientation, QPageLayout::Portrait);
    EXPECT_EQ(captions(*listing->ColumnHeaderBand1), (QStringList{"Lote", "Raça", "Peso Bruto", "Abate"}));
    const auto& fields = listing->DetailBand1->elements();
    // The mask drops the vertical flags, leaving only the horizontal side to compare.
    EXPECT_EQ(fields[0]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight) << "integer";
    EXPECT_EQ(fields[1]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << "text";
    EXPECT_EQ(fields[2]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight) << "numeric";
    EXPECT_EQ(fields[3]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << "date";
    EXPECT_DOUBLE_EQ(fields[1]->geometry.x(), fields[0]->right()) << "each column to the right of the previous";

    const QString text = pdfOf(*listing);
    EXPECT_TRUE(text.contains(QStringLiteral("Listagem de Lotes de Abate")));
    EXPECT_TRUE(text.contains(QStringLiteral("60.030,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("30/04/2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("ZORVE - Sistemas Corporativos")));
    EXPECT_TRUE(text.contains(QStringLiteral("Emissão:")));
    // The word boundary keeps a page such as 20 from matching, so a real second page is required;
    // the number of spaces before it may vary.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Página: +2\\b"))));
    // Each page's text ends with a form feed, so counting them counts the pages.
    EXPECT_EQ(text.count(QStringLiteral("Peso Bruto")), text.count(QLatin1Char('\f'))) << "column captions on every page";
}

TEST_F(ListagemTest, AWideGridTurnsToLandscapeAndLeavesOutWhatStillDoesNotFit) {
    DBGrid& grid = *window->Grid;
    // 96 pixels a column are 25,4 mm: seven fit in portrait (190 mm), ten in landscape (277 mm).
    for (int i = 0; i < 12; ++i)
        grid.addColumn(i % 2 ? QStringLiteral("RACA") : QStringLiteral("LOTE"), QStringLiteral("C%1").arg(i + 1), 96);
    auto listing = window->listagem5();
    EXPECT_EQ(listing->orientation, QPageLayout::Landscape);
    // Ten columns take 254 mm; an eleventh would need 279.4 mm and pass the 277 mm available, so
    // C11 and C12 are dropped.
    EXPECT_EQ(captions(*listing->ColumnHeaderBand1),
              (QStringList{"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"}));
    EXPECT_EQ(listing->DetailBand1->elements().size(), 10u);
    // In millimetres the shift is 328 * 25.4 / 96, about 86.8, which takes the right edge from 190
    // to about 276.8.
    EXPECT_NEAR(listing->QRSysData2->geometry.right(), 190 + 328 * 25.4 / 96, 0.01) << "the footer moved 328 pixels";
    EXPECT_NEAR(listing->QRLabel4->geometry.x(), 0, 0.01) << "the system's name stays";

    const QString text = pdfOf(*listing);
    EXPECT_TRUE(text.contains(QStringLiteral("C10")));
    EXPECT_FALSE(text.contains(QStringLiteral("C11")));

    // A grid that fits stays portrait.
    ListingWindow narrow(Data_Base(), LotesSql);
    narrow.query.open();
    // Seven columns need 177.8 mm, the most that still fits in 190 mm at this width.
    for (int i = 0; i < 7; ++i) narrow.Grid->addColumn(QStringLiteral("LOTE"), QStringLiteral("C%1").arg(i + 1), 96);
    EXPECT_EQ(narrow.listagem5()->orientation, QPageLayout::Portrait);
}

TEST_F(ListagemTest, HiddenColumnsAndAlignmentByListing) {
    DBGrid& grid = *window->Grid;
    // Centred on purpose, an alignment the field's type would not give, so it shows which template
    // follows the grid and which the type.
    grid.addColumn(QStringLiteral("LOTE"), QStringLiteral("Lote"), 60).setAlignment(Qt::AlignCenter);
    grid.addColumn(QStringLiteral("RACA"), QStringLiteral("Raça oculta"), 150).setVisible(false);
    grid.addColumn(QStringLiteral("PESO"), QStringLiteral("Peso"), 100);

    auto current = window->listagem5();
    // Called for a plain grid, this template lists hidden columns too.
    EXPECT_EQ(captions(*current->ColumnHeaderBand1), (QStringList{"Lote", "Raça oculta", "Peso"}));
    EXPECT_EQ(current->DetailBand1->elements()[0]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight)
        << "by the field's type, whatever the grid shows";

    // A grid table view takes every column and right-aligns texts too; a banded one only
    // the shown columns.
    TF_Listagem5 tableView;
    tableView.CriaRelatorio(&grid, TF_Listagem5::Visao::TableView);
    EXPECT_EQ(captions(*tableView.ColumnHeaderBand1), (QStringList{"Lote", "Raça oculta", "Peso"}));
    EXPECT_EQ(tableView.DetailBand1->elements()[1]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    TF_Listagem5 banded;
    banded.CriaRelatorio(&grid, TF_Listagem5::Visao::BandedTableView);
    EXPECT_EQ(captions(*banded.ColumnHeaderBand1), (QStringList{"Lote", "Peso"}));

    auto older = window->listagem();
    // The older template leaves the hidden column out and takes its alignment from the column.
    EXPECT_EQ(captions(*older->ColumnHeaderBand1), (QStringList{"Lote", "Peso"}));
    EXPECT_EQ(older->DetailBand1->elements()[0]->alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
        << "as the column shows it";
    // The model hands the alignment over as a number in a variant, so it is converted back before
    // its horizontal part is compared.
    const auto title = Qt::Alignment(grid.model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    EXPECT_EQ(older->ColumnHeaderBand1->elements()[0]->alignment & Qt::AlignHorizontal_Mask,
              title & Qt::AlignHorizontal_Mask)
        << "as the column's title shows it";
}

TEST_F(ListagemTest, AGridWithoutDatasetBuildsNothing) {
    DBGrid grid;
    TF_Listagem5 listing;
    // Without a dataset there are no fields to build from, so the call returns with the report's
    // dataset null and the column header empty.
    listing.CriaRelatorio(&grid);
    EXPECT_EQ(listing.dataset, nullptr);
    EXPECT_TRUE(listing.ColumnHeaderBand1->elements().empty());
}

TEST_F(ListagemTest, AnEmptyDatasetPrintsHeaderAndFooterOnlyInTheCurrentTemplate) {
    // The condition removes the row but keeps the field, so the grid column still has something to
    // refer to.
    ListingWindow empty(Data_Base(), {QStringLiteral("SELECT 1 AS lote WHERE false")});
    empty.query.open();
    empty.Grid->addColumn(QStringLiteral("LOTE"), QStringLiteral("Lote"), 60);
    auto current = empty.listagem5();
    const QString text = pdfOf(*current);
    EXPECT_TRUE(text.contains(QStringLiteral("Listagem de Lotes de Abate")));
    EXPECT_TRUE(text.contains(QStringLiteral("Página:")));
    // The older template produces no page at all for the same empty query.
    EXPECT_EQ(empty.listagem()->prepare().pageCount(), 0);
}

// Builds the image in memory; its 40 by 20 pixels are what the logo test expects to find in the
// report.
QByteArray logoPng() {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

TEST_F(ListagemTest, TheCompanyLogoIsReadOnceAndACompanyWithoutOnePrintsNoImage) {
    // The image travels as hex text that the database decodes to bytes; hex digits need no quoting
    // inside the statement. Company 2 has a NULL logo.
    TestDatabase::instance().adminExec(
        QStringLiteral("INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES "
                       "(1, 'Frigorífico Boa Vista Ltda', decode('%1', 'hex')), (2, 'Filial Dois', NULL)")
            .arg(QString::fromLatin1(logoPng().toHex())));
    window->Grid->addColumn(QStringLiteral("LOTE"), QStringLiteral("Lote"), 60);
    // Looks at the first page only and needs the report to have at least one.
    auto imageCount = [](const report::PreparedReport& prepared) {
        return std::count_if(prepared.pages[0].items.begin(), prepared.pages[0].items.end(),
                             [](const report::PageItem& i) { return i.kind == report::PageItem::Kind::Image; });
    };

    DataModule_Library->SetEmpresa(1);
    auto listing = window->listagem5();
    EXPECT_EQ(imageCount(listing->prepare()), 1);
    // Checked after prepare(), by which time the logo has been loaded, and confirms that the
    // stored bytes came back as the same image.
    EXPECT_EQ(listing->QRImage1->picture.size(), QSize(40, 20));
    // Company 2 has no logo, so the image still counted next can only be the one this report
    // already read.
    DataModule_Library->SetEmpresa(2);
    EXPECT_EQ(imageCount(listing->prepare()), 1) << "read once per report";

    // A new report reads afresh and finds no logo for company 2.
    auto other = window->listagem5();
    EXPECT_EQ(imageCount(other->prepare()), 0);
    EXPECT_TRUE(pdfOf(*other).contains(QStringLiteral("Listagem de Lotes de Abate")));
}

}  // namespace
