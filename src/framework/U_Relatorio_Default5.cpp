/*
 * Builds the page header and footer that listings share and opens the result in the preview
 * window. Positions are in millimetres and worked out in the constructor from the printable width,
 * so a later change of orientation needs ViraPaisagem to correct them. The logo is fetched only
 * when printing starts, through hooks that call CarregaLogotipo.
 */
#include "framework/U_Relatorio_Default5.h"

#include "framework/C_Global.h"
#include "framework/U_Preview.h"

TF_Relatorio_Default5::TF_Relatorio_Default5() {
    title = tr("Visualização");
    printWhenEmpty = true;
    margins = QMarginsF(10, 10, 10, 10);
    // Depends on the margins set just above; the title, the lines and the page number are placed
    // from it.
    const double width = printableWidth();

    PageHeaderBand1 = addBand(report::BandType::PageHeader, 20);
    QRImage1 = PageHeaderBand1->add<report::Image>(QStringLiteral("QRImage1"));
    QRImage1->geometry = QRectF(0, 0, 40, 16);
    QRLabel1 = PageHeaderBand1->add<report::Label>(QStringLiteral("QRLabel1"), tr("Título do Relatório"));
    QRLabel1->geometry = QRectF(45, 4, width - 45, 10);
    QRLabel1->alignment = Qt::AlignRight | Qt::AlignVCenter;
    QRLabel1->font.setPointSize(14);
    QRLabel1->font.setBold(true);
    QRShape1 = PageHeaderBand1->add<report::Shape>(QStringLiteral("QRShape1"), report::Shape::Kind::Line);
    QRShape1->geometry = QRectF(0, 18, width, 0);
    QRShape1->penWidth = 0.4;
    // The report's own beforePrint calls the same loader; logoLoaded_ turns the second call into a
    // no-op.
    PageHeaderBand1->beforePrint = [this] { CarregaLogotipo(); };

    PageFooterBand1 = addBand(report::BandType::PageFooter, 8);
    auto* footerLine = PageFooterBand1->add<report::Shape>(QStringLiteral("QRShape2"), report::Shape::Kind::Line);
    footerLine->geometry = QRectF(0, 1, width, 0);
    QRLabel4 = PageFooterBand1->add<report::Label>(QStringLiteral("QRLabel4"), tr(" ZORVE - Sistemas Corporativos"));
    QRLabel4->geometry = QRectF(0, 2, 70, 5);
    QRLabel5 = PageFooterBand1->add<report::Label>(QStringLiteral("QRLabel5"), tr("Emissão:"));
    QRLabel5->geometry = QRectF(100, 2, 13, 5);
    QRSysData1 = PageFooterBand1->add<report::SystemText>(QStringLiteral("QRSysData1"), report::SystemValue::DateTime);
    QRSysData1->geometry = QRectF(113, 2, 30, 5);
    QRLabel6 = PageFooterBand1->add<report::Label>(QStringLiteral("QRLabel6"), tr("Página:"));
    QRLabel6->geometry = QRectF(width - 25, 2, 12, 5);
    QRSysData2 = PageFooterBand1->add<report::SystemText>(QStringLiteral("QRSysData2"), report::SystemValue::PageNumber);
    QRSysData2->geometry = QRectF(width - 13, 2, 13, 5);
    QRSysData2->alignment = Qt::AlignRight | Qt::AlignVCenter;
    for (report::Element* e : {static_cast<report::Element*>(QRLabel4), static_cast<report::Element*>(QRLabel5),
                               static_cast<report::Element*>(QRSysData1), static_cast<report::Element*>(QRLabel6),
                               static_cast<report::Element*>(QRSysData2)})
        e->font.setPointSize(7);

    beforePrint = [this] { CarregaLogotipo(); };
}

// A hidden logo returns before the flag is set, so it can still be loaded if it is made visible
// later. The flag is set before the fetch, so a failed fetch is not repeated for each page header.
void TF_Relatorio_Default5::CarregaLogotipo() {
    if (!QRImage1->visible || logoLoaded_) return;
    logoLoaded_ = true;
    QRImage1->picture = LogotipoEmpresa();
}

// The window lives on the stack and borrows this report, which works because Execute returns only
// after the window is closed.
void TF_Relatorio_Default5::Preview() {
    TF_Preview preview;
    preview.Execute(*this);
}

// Call it once, after the bands are in place: the footer elements are moved relative to where they
// stand, so a second call would move them again, and lines added later keep their own width. The
// shift is 328 * 25.4 / 96, about 86.8 mm, close to the 87 mm that A4 gains between 190 and 277 mm
// of printable width.
void TF_Relatorio_Default5::ViraPaisagem() {
    constexpr double footerShift = 328 * 25.4 / 96;  // 328 screen pixels, in millimetres
    orientation = QPageLayout::Landscape;
    const double width = printableWidth();
    QRLabel1->geometry.setWidth(width - QRLabel1->geometry.x());
    for (const auto& band : bands())
        for (const auto& e : band->elements())
            if (auto* line = dynamic_cast<report::Shape*>(e.get())) line->geometry.setWidth(width);
    for (report::Element* e : {static_cast<report::Element*>(QRLabel5), static_cast<report::Element*>(QRSysData1),
                               static_cast<report::Element*>(QRLabel6), static_cast<report::Element*>(QRSysData2)})
        e->geometry.translate(footerShift, 0);
}
