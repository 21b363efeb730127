// The print, consult and export bases: the button guard, the spreadsheet and PDF exports,
// the export window and the title-click ordering.
#include "framework/C_Consult_Form5.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_Print_Form5.h"
#include "framework/U_RelatorioExportar.h"
#include "platform/core/Abort.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/widgets/DBGrid.h"
#include "support/DataModuleFixture.h"
#include "support/PdfText.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

const QString CRLF = QStringLiteral("\r\n");
// These texts repeat the forms' messages character by character, the space before the line break
// included, so a change of wording in a form has to be made here too.
const QString Sobrescrever = QStringLiteral("O Arquivo informado já existe. ") + CRLF +
                             QStringLiteral("Deseja sobrescrever o arquivo existente?");
const QString Concluida = QStringLiteral("Exportação concluída! ") + CRLF + QStringLiteral("Deseja visualizar a planilha?");
const QString ErroArquivo =
    QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.");

// One member of an .xlsx file (a zip), as text.
QString xlsxPart(const QString& path, const QString& member) {
    // Python's zipfile does the unpacking, so python3 has to be on the search path. The file and
    // member names travel as separate arguments and need no quoting. If the process can't start or
    // the member is absent, standard output stays empty and so does the result.
    QProcess unzip;
    unzip.start(QStringLiteral("python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))"),
                 path, member});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The cells of the first sheet as "A1=t:value" ("t" is the cell type: n number, s shared
// text, blank for a number or a date), texts resolved.
QStringList cells(const QString& path) {
    // The shared texts are kept in file order, because a cell of type s holds an index into this
    // list instead of its text: a value of 7 means the eighth entry.
    QStringList shared;
    static const QRegularExpression si(QStringLiteral("<si><t[^>]*>([^<]*)</t></si>"));
    for (const auto& m : si.globalMatch(xlsxPart(path, QStringLiteral("xl/sharedStrings.xml")))) shared << m.captured(1);
    QStringList out;
    // Matches cells that have a value, with style and type both optional. A cell without a value
    // doesn't appear in the result, so a NULL field shows as a missing G2, not as an empty entry.
    static const QRegularExpression c(QStringLiteral("<c r=\"([A-Z]+[0-9]+)\"(?: s=\"\\d+\")?(?: t=\"(\\w+)\")?><v>([^<]*)</v></c>"));
    for (const auto& m : c.globalMatch(xlsxPart(path, QStringLiteral("xl/worksheets/sheet1.xml")))) {
        // A missing type is reported as n, so numbers and dates look alike here: 7 gives C2=n:7
        // and the date 2026-03-04 gives E2=n:46085, its day serial.
        const QString value = m.captured(2) == QStringLiteral("s") ? shared.value(m.captured(3).toInt()) : m.captured(3);
        out << m.captured(1) + QStringLiteral("=") + (m.captured(2).isEmpty() ? QStringLiteral("n") : m.captured(2)) +
                   QStringLiteral(":") + value;
    }
    return out;
}

// Yields an empty array if the file can't be opened, so comparing with earlier bytes also notices
// a file that has gone.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stands for the desktop's handler of files.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it must remain a
    // slot that takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

// A report-parameter window whose "&Visualiza" handler counts its runs and may click
// again while it runs, or fail.
class CountingPrintForm : public TF_Print_Form5 {
public:
    int runs = 0;
    bool clickAgain = false;
    bool fail = false;

protected:
    void B_VisualizaClick(QObject* Sender) override {
        // The count goes up before the second click, so a click that got past the guard would show
        // as a run of its own. The throw comes last, which leaves a failed run counted as well.
        ++runs;
        EXPECT_EQ(Sender, B_Visualiza);
        if (clickAgain) B_Visualiza->click();
        if (fail) throw Abort();
    }
};

class PrintFormTest : public DataModuleFixture {
protected:
    void SetUp() override {
        DataModuleFixture::SetUp();
        // One row with a column for each kind of value the exports are tested on: a text with
        // leading zeros, a text that looks like a date, an integer, a numeric, a real date, a
        // plain text and a NULL. The column order fixes the cell letters, from codigo in A to
        // vazio in G.
        query = std::make_unique<db::Query>(
            Data_Base(), QStringList{QStringLiteral("SELECT '00123'::text AS codigo, '01/02/2026'::text AS texto_data,"),
                                     QStringLiteral("       7 AS cabecas, 1234.5::numeric AS peso, DATE '2026-03-04' AS abate,"),
                                     QStringLiteral("       'Boi gordo'::text AS nome, NULL::text AS vazio")});
        query->open();
    }
    void TearDown() override {
        // The query is released before the base tear-down. Left to the fixture's destructor, it
        // would go only afterwards, outliving what the base set up for it.
        query.reset();
        DataModuleFixture::TearDown();
    }

    std::unique_ptr<db::Query> query;
    QTemporaryDir dir;
    TF_Print_Form5 form;
};

// Runs add up over the three outer clicks: 1 after the click that clicks again, 2 after the one
// that aborts, 3 after the last. A guard left set by the exception would swallow the last click
// and leave the count at 2.
TEST_F(PrintFormTest, ASecondClickWhileTheHandlerRunsDoesNothing) {
    CountingPrintForm counting;
    counting.clickAgain = true;
    counting.B_Visualiza->click();
    EXPECT_EQ(counting.runs, 1);

    counting.clickAgain = false;
    counting.fail = true;
    counting.B_Visualiza->click();
    counting.fail = false;
    counting.B_Visualiza->click();
    EXPECT_EQ(counting.runs, 3) << "a failed handler frees the button";
    EXPECT_FALSE(counting.B_Exportar->isVisible());
    EXPECT_EQ(counting.windowTitle(), QStringLiteral("Relatorio"));
}

// The set-up button's print dialog works on the window's printer: pages chosen by number and
// copies stay with the printer when the user confirms, and nothing changes on Cancel.
TEST_F(PrintFormTest, ThePrintDialogSetsUpTheWindowsPrinter) {
    // An output name ending in .pdf makes the QPrinter write a PDF, so the dialog works on a
    // printer that needs no device.
    form.Printer.setOutputFileName(dir.filePath(QStringLiteral("impressora.pdf")));
    // B_ConfiguraClick blocks while the dialog is open, so the driver is made beforehand and its
    // callback fills in the dialog during that call. Without a dialog the checks in the callback
    // would not run at all, hence the check of ran() afterwards.
    const auto choose = [&](int from, int to, int copies, bool confirm) {
        ModalDriver driver([&](QWidget* w) {
            ASSERT_EQ(w, static_cast<QWidget*>(form.PrintDialog1));
            auto* range = w->findChild<QRadioButton*>(QStringLiteral("printRange"));
            ASSERT_TRUE(range && range->isEnabled()) << "pages may be chosen by number";
            range->setChecked(true);
            // The upper page goes in first so that the range doesn't run backwards on the way:
            // from 2-3 it passes through 2-5 to 4-5, where setting the lower page first would give
            // 4-3.
            w->findChild<QSpinBox*>(QStringLiteral("to"))->setValue(to);
            w->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(from);
            w->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(copies);
            if (confirm) form.PrintDialog1->accept();
            else form.PrintDialog1->reject();
        });
        form.B_ConfiguraClick();
        EXPECT_TRUE(driver.ran());
    };

    choose(2, 3, 2, true);
    EXPECT_EQ(form.Printer.printRange(), QPrinter::PageRange);
    EXPECT_EQ(form.Printer.fromPage(), 2);
    EXPECT_EQ(form.Printer.toPage(), 3);
    EXPECT_EQ(form.Printer.copyCount(), 2);

    // The values differ from the first round, so a Cancel that let one through would show: the
    // printer must still hold pages 2 to 3 and 2 copies, not 4, 5 and 7.
    choose(4, 5, 7, false);
    EXPECT_EQ(form.Printer.fromPage(), 2);
    EXPECT_EQ(form.Printer.toPage(), 3);
    EXPECT_EQ(form.Printer.copyCount(), 2);

    // Shown first, because a window that was never shown is invisible anyway and the last check
    // would prove nothing.
    form.show();
    form.ToolButton6Click();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(PrintFormTest, ExportarExcel2WritesTypedCellsIntoTheSheetRelatorioAndOffersToOpenIt) {
    const QString path = dir.filePath(QStringLiteral("lotes.xlsx"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect(Kind::Confirmation, Concluida, Button::No);
        form.exportar_excel2(*query, path);
    }
    // exportar_excel2 goes by the field's type, not by how a text looks: 00123 keeps its zeros and
    // 01/02/2026 stays a text, while the DATE field becomes a serial. The NULL in vazio has its
    // header in G1 but no G2.
    EXPECT_EQ(cells(path), (QStringList{"A1=s:codigo", "B1=s:texto_data", "C1=s:cabecas", "D1=s:peso", "E1=s:abate",
                                        "F1=s:nome", "G1=s:vazio", "A2=s:00123", "B2=s:01/02/2026", "C2=n:7",
                                        "D2=n:1234.5", "E2=n:46085", "F2=s:Boi gordo"}));
    const QString workbook = xlsxPart(path, QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(workbook.contains(QStringLiteral("<sheet name=\"Relatório\" sheetId=\"1\"")));
    EXPECT_TRUE(workbook.contains(QStringLiteral("sheetId=\"2\"")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1) << "no temporary file left";

    // Yes opens the file with the desktop's handler; a second export replaces it without asking.
    UrlSink sink;
    // The handler is process-wide and refers to a local object, so it is taken off as soon as the
    // export returns, before sink is destroyed.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
    {
        ScriptedDialogs dialogs;
        dialogs.expect(Kind::Confirmation, Concluida, Button::Yes);
        form.exportar_excel2(*query, path);
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(sink.urls.size(), 1);
    EXPECT_EQ(sink.urls[0], QUrl::fromLocalFile(path));
}

TEST_F(PrintFormTest, AnExportToAPathThatCannotBeWrittenShowsTheMessageAndLeavesNoFile) {
    // The folder sem-pasta doesn't exist, which makes the write fail. The listing below includes
    // folders, so it also shows that the export didn't create one.
    const QString path = dir.filePath(QStringLiteral("sem-pasta/lotes.xlsx"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect(Kind::Information, ErroArquivo);
        form.exportar_excel2(*query, path);
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_THROW(form.exportar_excel(*query, path, 0), std::runtime_error) << "exportar_excel leaves it to the error dialog";
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PrintFormTest, ExportarExcelReadsNumbersAndDatesInTextsAndKeepsAFileOnNo) {
    const QString path = dir.filePath(QStringLiteral("lotes.xlsx"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect(Kind::Information, QStringLiteral("Relatório exportado com sucesso"));
        form.exportar_excel(*query, path, 3);
    }
    // Unlike exportar_excel2, this export converts texts: 00123 becomes the number 123, and
    // 01/02/2026 is read day first, as 1 February, serial 46054. The 3 passed above limits the
    // sheet to the first three columns.
    EXPECT_EQ(cells(path), (QStringList{"A1=s:codigo", "B1=s:texto_data", "C1=s:cabecas", "A2=n:123", "B2=n:46054",
                                        "C2=n:7"}));
    const QString sheet = xlsxPart(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    // Only "texto_data" is longer than the default width: the name's length + 3.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<cols><col min=\"2\" max=\"2\" width=\"13.7109375\" customWidth=\"1\"/></cols>")))
        << sheet.toStdString();

    const QByteArray before = contents(path);
    {
        ScriptedDialogs dialogs;
        // No ends the export, so no success message is scripted and the bytes must equal those
        // read before.
        dialogs.expect(Kind::Warning, Sobrescrever, Button::No);
        form.exportar_excel(*query, path, 0);
    }
    EXPECT_EQ(contents(path), before);

    // An empty query saves a workbook without cells: the header goes with the first row.
    db::Query empty(Data_Base(), {QStringLiteral("SELECT 1 AS um WHERE false")});
    empty.open();
    {
        ScriptedDialogs dialogs;
        dialogs.expect(Kind::Warning, Sobrescrever, Button::Yes);
        dialogs.expect(Kind::Information, QStringLiteral("Relatório exportado com sucesso"));
        form.exportar_excel(empty, path, 0);
    }
    EXPECT_TRUE(cells(path).isEmpty());
    // Differing bytes show that Yes really replaced the earlier workbook.
    EXPECT_NE(contents(path), before);
}

TEST_F(PrintFormTest, ExportarPdfWritesTheReportAndKeepsItsOutputSettings) {
    report::Report relatorio;
    // The report and its text field read the fixture's query through plain pointers, so the query
    // has to outlive them.
    relatorio.dataset = query.get();
    relatorio.addBand(report::BandType::Detail, 6)
        ->add<report::DBText>(QStringLiteral("nome"), query.get(), QStringLiteral("nome"))
        ->geometry = QRectF(0, 0, 60, 6);
    const QString path = dir.filePath(QStringLiteral("r.pdf"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect(Kind::Information, QStringLiteral("Relatório exportado com sucesso"));
        form.exportar_pdf(relatorio, path);
    }
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("Boi gordo")));
    // exportar_pdf sets these on the caller's report and doesn't put them back, so they still hold
    // when the same report is used again.
    EXPECT_EQ(relatorio.device, report::Report::Device::PdfFile);
    EXPECT_EQ(relatorio.outputFileName, path);
    EXPECT_FALSE(relatorio.showPrintDialog);
    {
        ScriptedDialogs dialogs;
        dialogs.expect(Kind::Warning, Sobrescrever, Button::No);
        form.exportar_pdf(relatorio, path);
    }
}

TEST_F(PrintFormTest, TheExportWindowWritesTheTypedPathAsItIs) {
    report::Report relatorio;
    TF_RelatorioExportar window;
    window.Q_Registro = query.get();
    window.ppRelatorio = &relatorio;
    window.show();
    EXPECT_EQ(window.cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
    // Checked after show(), since a child of a window that hasn't been shown is never visible.
    EXPECT_FALSE(window.b_imprime->isVisible());
    EXPECT_EQ(window.B_Localiza->text(), QStringLiteral("&Salvar"));
    {
        ScriptedDialogs dialogs;
        dialogs.expect(Kind::Information,
                       QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        window.B_Localiza->click();
    }
    // No extension is typed and none is added: the file must exist as sem_extensao. The closing
    // question is the one exportar_excel2 asks.
    const QString path = dir.filePath(QStringLiteral("sem_extensao"));
    window.caminho->setText(path);
    {
        ScriptedDialogs dialogs;
        dialogs.expect(Kind::Confirmation, Concluida, Button::No);
        window.B_Localiza->click();
    }
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(window.isVisible()) << "the window stays open";
}

TEST_F(PrintFormTest, ATitleClickOrdersTheQueryByTheColumnsField) {
    // The rows are lote 1, 2, 3 with Peso 9, 8, 7, so the two orders begin with different rows.
    // The quoted alias keeps its capital letter, which PostgreSQL finds again only if ORDER BY
    // quotes it too.
    db::Query lots(Data_Base(), {QStringLiteral("SELECT g AS lote, 10 - g AS \"Peso\" FROM generate_series(1, 3) g")});
    lots.open();
    db::DataSource source(&lots);
    DBGrid grid;
    grid.setDataSource(&source);
    grid.addColumn(QStringLiteral("PESO"), QStringLiteral("Peso"));
    grid.addColumn(QStringLiteral("LOTE"), QStringLiteral("Lote"));
    TF_Consult_Form5 consult;

    consult.CliqueTitulo(grid.column(0));
    EXPECT_EQ(lots.sql().lines(),
              (QStringList{"SELECT g AS lote, 10 - g AS \"Peso\" FROM generate_series(1, 3) g", "/* Clausula WHERE */",
                           "/* Clausula ORDER BY */", "ORDER BY \"Peso\""}));
    // Ascending Peso starts at 7, which belongs to lote 3.
    EXPECT_EQ(lots.fieldByName(QStringLiteral("lote")).asInteger(), 3);
    consult.CliqueTitulo(grid.column(1));
    // The second click replaces the ORDER BY line instead of adding another. The name comes out as
    // the query's own lote, although the column was given as LOTE and Lote; quoted in either of
    // those spellings, PostgreSQL would not find it.
    EXPECT_EQ(lots.sql().lines().mid(1),
              (QStringList{"/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"lote\""}));
    EXPECT_EQ(lots.fieldByName(QStringLiteral("lote")).asInteger(), 1);
}

}  // namespace

#include "PrintForm_test.moc"
