// The printed list of accounting inconsistencies: straight to the printer, company and
// period in the header, the whole error text in each row.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Query.h"
#include "platform/report/ReportOutput.h"
#include "support/DataModuleFixture.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Adds nothing to the database fixture; it gives these tests a suite name of their own.
class InconsistenciaTest : public DataModuleFixture {};

TEST_F(InconsistenciaTest, PrintsStraightToThePrinterWithCompanyPeriodAndTheWholeErrorText) {
    // The name is stored in mixed case, while the header is expected to print it in capitals.
    TestDatabase::instance().adminExec(
        QStringLiteral("INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social) VALUES (5, 'Frigorífico Boa Vista Ltda')"));
    DataModule_Library->SetEmpresa(5);
    // Ten times 35 characters plus the 11 of the marker make 361, so the marker is found only if
    // the text is not cut at 250.
    const QString longo = QString(QStringLiteral("conta contábil sem centro de custo ")).repeated(10) + QStringLiteral("FIM-DO-ERRO");
    // The later date is inserted first, so finding document 000076 before 000077 shows sorting and
    // not insertion order.
    db::Query insert(Data_Base(), {QStringLiteral("INSERT INTO zorve_fis.inconsistencia_contabilizacao"),
                                   QStringLiteral(" (codigo_empresa, data, chave, especie, documento, descricao_erro)"),
                                   QStringLiteral(" VALUES (5, DATE '2026-05-02', 'NF-77', 'ENTRADA', '000077', :erro),"),
                                   QStringLiteral("        (5, DATE '2026-05-01', 'NF-76', 'ENTRADA', '000076', 'sem histórico')")});
    insert.paramByName(QStringLiteral("erro")).setValue(longo);
    insert.execSql();

    TF_ProcessarContabilizacaoInconsistencia window;
    window.Q_Inconsistencia.open();
    EXPECT_TRUE(window.B_Imprime->isVisibleTo(&window));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("impressora.pdf"));
    std::vector<bool> dialogAsked;
    // Answers as if the user had accepted and sends the output to a PDF. The recorded flag later
    // shows that the button asked for no dialog.
    report::setPrinterSetup([&](QPrinter& printer, bool withDialog) {
        dialogAsked.push_back(withDialog);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    window.B_Imprime->click();
    // Clears the callback before the locals it captures go out of scope.
    report::setPrinterSetup({});

    EXPECT_EQ(dialogAsked, std::vector<bool>{false});
    // Joins wrapped lines and runs of spaces into single spaces, so phrases match wherever the
    // layout broke them.
    const QString text = pdfText(path).simplified();
    // Taken from the server and not from the local clock. The test sets no period, and the header
    // should show this day as both start and end.
    const QString hoje = DataServidor().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(text.contains(QStringLiteral("Relação Inconsistências Contabilização")));
    EXPECT_TRUE(text.contains(QStringLiteral("Empresa: FRIGORÍFICO BOA VISTA LTDA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Período: %1 a %1").arg(hoje)));
    EXPECT_TRUE(text.contains(QStringLiteral("FIM-DO-ERRO"))) << "the whole text, past 250 characters";
    EXPECT_LT(text.indexOf(QStringLiteral("000076")), text.indexOf(QStringLiteral("000077"))) << "by date";
    EXPECT_TRUE(text.contains(QStringLiteral("Zorve - Sistemas Corporativos - RB")));
    EXPECT_TRUE(text.contains(QStringLiteral("Pag.: 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Emissão:")));
}

}  // namespace
