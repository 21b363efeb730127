#pragma once
#include "platform/report/Report.h"

#include <QCoreApplication>

// The page layout every listing shares: the company logo and the report's title in the
// page header, the system's name, the issue date and time and the page number in the page
// footer; A4 portrait.
class TF_Relatorio_Default5 : public report::Report {
    Q_DECLARE_TR_FUNCTIONS(TF_Relatorio_Default5)
public:
    TF_Relatorio_Default5();

    report::Band* PageHeaderBand1;
    report::Band* PageFooterBand1;
    report::Label* QRLabel1;  // the report's title
    report::Image* QRImage1;  // the company logo
    report::Shape* QRShape1;
    report::Label* QRLabel4;
    report::Label* QRLabel5;
    report::SystemText* QRSysData1;
    report::Label* QRLabel6;
    report::SystemText* QRSysData2;

    // Shows the report in the preview window, modally.
    void Preview();

    // Turns the page to landscape: the title and lines take the new width, and the footer's
    // issue date and page number move 328 pixels to the right.
    void ViraPaisagem();

protected:
    // Loads the current company's logo into QRImage1 once per report; failures leave it empty.
    void CarregaLogotipo();

private:
    bool logoLoaded_ = false;  // QRImage1 was given the logo already
};
