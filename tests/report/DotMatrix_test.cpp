// The dot-matrix page model: placing and cutting text, the text file, the Epson stream,
// which pages leave, and the job reaching a file and a raw socket byte for byte.
#include "platform/report/DotMatrix.h"
#include "platform/report/DotMatrixSetup.h"
#include "platform/report/ReportViewer.h"
#include "support/CupsScheduler.h"
#include "support/ModalDriver.h"
#include "support/PrinterSink.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using report::DotMatrixPrinter;
using Style = DotMatrixPrinter::Style;
using Selection = DotMatrixPrinter::Selection;

namespace {

// The size is set before open(), and open() already starts page 1, so the caller can print at
// once. Every newPage() adds a page to that one.
DotMatrixPrinter pequena(int linhas, int colunas) {
    DotMatrixPrinter p;
    p.setLines(linhas);
    p.setColumns(colunas);
    p.open();
    return p;
}

// Each entry becomes one line closed by CR LF, the last one too. An empty string stands for a
// blank line.
QByteArray crlf(std::initializer_list<const char*> linhas) {
    QByteArray out;
    for (const char* l : linhas) out += QByteArray(l) + "\r\n";
    return out;
}

}  // namespace

TEST(DotMatrix, TextIsPlacedByLineAndColumnCutAtTheLastColumnAndWrittenAsFullPages) {
    DotMatrixPrinter p = pequena(4, 10);
    p.print(1, 3, QStringLiteral("Ação"));
    // On a 10-column page, column 8 leaves three cells, so only "cor" is kept.
    p.print(2, 8, QStringLiteral("cortado"));
    // The tab takes a single cell as a space. Printing to the left of text already on the line
    // leaves that text alone, so calls need not run in column order.
    p.print(2, 1, QStringLiteral("ab\tc"));
    p.print(5, 1, QStringLiteral("fora"));   // past the last line
    p.print(3, 11, QStringLiteral("fora"));  // past the last column
    p.newPage();
    p.print(4, 1, QStringLiteral("fim"), Style::Bold);
    EXPECT_EQ(p.pages().size(), 2u);
    EXPECT_EQ(QString::fromUtf8(p.text()),
              QString::fromUtf8(crlf({"  Ação", "ab c   cor", "", "", "", "", "", "fim"})));
}

TEST(DotMatrix, EpsonStreamOfOnePageWithEveryStyle) {
    DotMatrixPrinter p = pequena(3, 20);
    p.print(1, 1, QStringLiteral("N"), Style::Bold);
    p.print(1, 2, QStringLiteral("I"), Style::Italic);
    // The trailing space is underlined, so it must reach the paper, whereas the plain spaces after
    // "Pão" are dropped from the end of their line.
    p.print(1, 3, QStringLiteral("S "), Style::Underline);
    p.print(2, 1, QStringLiteral("X"), Style::Expanded);
    p.print(2, 2, QStringLiteral("c"), Style::Condensed);
    p.print(2, 3, QStringLiteral("é"), Style::Bold | Style::Italic);
    p.print(3, 5, QStringLiteral("Pão   "));
    // Literals are split after an escape such as \x1b because a following hex digit, like the E of
    // "EN", would be read as part of the escape. The _qba suffix keeps the zero bytes that switch
    // underline and expanded off, where a plain C string would end. At a style change the codes
    // follow a fixed order, bold, italic, underline, expanded, condensed, whether they switch on
    // or off: going from "c" to "é" sends bold on, italic on, then condensed off.
    const QByteArray esperado = QByteArray("\x1b@\x1b" "2\x1b" "C\x03\x1bP") +  // reset, 6 lpi, 3 lines, 10 cpi
                                "\x1b" "EN\x1b" "F\x1b" "4I\x1b" "5\x1b-\x01S \x1b-\x00\r\n"_qba +
                                "\x1bW\x01X\x1bW\x00\x0f" "c\x1b" "E\x1b" "4\x12" "e\x1b" "F\x1b" "5\r\n"_qba +
                                "    Pao\r\n\x0c"_qba;
    EXPECT_EQ(p.epson().toHex(' '), esperado.toHex(' '));
}

TEST(DotMatrix, PitchAndSpacingSetThePrinterUpAndPitchStylesStayOnEveryLine) {
    struct Caso {
        DotMatrixPrinter::Pitch pitch;
        DotMatrixPrinter::LineSpacing espaco;
        QByteArray inicio;  // after ESC @
        QByteArray linha;   // the line "a"
    };
    using P = DotMatrixPrinter::Pitch;
    using E = DotMatrixPrinter::LineSpacing;
    // 17 and 20 cpi are 10 and 12 cpi with condensed added, and 5 cpi is 10 cpi with expanded
    // added. Those modes are switched on once in the set-up, so the line itself is the same bare
    // "a" in all six cases. The byte after ESC C is the page length in lines, here 1.
    const Caso casos[] = {
        {P::Cpi10, E::SixPerInch, "\x1b" "2\x1b" "C\x01\x1bP", "a\r\n"},
        {P::Cpi12, E::EightPerInch, "\x1b" "0\x1b" "C\x01\x1bM", "a\r\n"},
        {P::Cpi15, E::SixPerInch, "\x1b" "2\x1b" "C\x01\x1bg", "a\r\n"},
        {P::Cpi17, E::SixPerInch, "\x1b" "2\x1b" "C\x01\x1bP\x0f", "a\r\n"},
        {P::Cpi20, E::SixPerInch, "\x1b" "2\x1b" "C\x01\x1bM\x0f", "a\r\n"},
        {P::Cpi5, E::SixPerInch, "\x1b" "2\x1b" "C\x01\x1bP\x1bW\x01"_qba, "a\r\n"},
    };
    for (const Caso& c : casos) {
        DotMatrixPrinter p;
        p.setLines(1);
        p.setColumns(5);
        p.setPitch(c.pitch);
        p.setLineSpacing(c.espaco);
        p.open();
        p.print(1, 1, QStringLiteral("a"));
        EXPECT_EQ(p.epson().toHex(' '), ("\x1b@" + c.inicio + c.linha + "\x0c").toHex(' '))
            << static_cast<int>(c.pitch);
    }
}

TEST(DotMatrix, SelectionChoosesRangeParityOrderAndCopies) {
    DotMatrixPrinter p = pequena(1, 5);
    for (int i = 0; i < 4; ++i) p.newPage();  // five pages
    struct Caso {
        Selection escolha;
        std::vector<int> paginas;
    };
    using Par = Selection::Parity;
    // The values are copies, first page, last page, parity, reverse and collate. A first or last
    // page of 0 means no limit, and a last page of 9 is cut to the 5 that exist. With two copies
    // of pages 2 to 3, collating gives 2, 3, 2, 3; without it each page repeats before the next,
    // so reversed they come as 3, 3, 2, 2.
    const Caso casos[] = {
        {{}, {1, 2, 3, 4, 5}},
        {{1, 2, 4}, {2, 3, 4}},
        {{1, 0, 9}, {1, 2, 3, 4, 5}},
        {{1, 0, 0, Par::Odd}, {1, 3, 5}},
        {{1, 0, 0, Par::Even, true}, {4, 2}},
        {{2, 2, 3, Par::All, false, true}, {2, 3, 2, 3}},
        {{2, 2, 3, Par::All, true, false}, {3, 3, 2, 2}},
    };
    for (const Caso& c : casos) EXPECT_EQ(p.selectedPages(c.escolha), c.paginas);

    p.print(1, 1, QStringLiteral("x"));  // on page 5
    Selection copias;
    // The last page stays at its default, so the range runs from 5 to the end of the job, which is
    // page 5 alone.
    copias.fromPage = 5;
    copias.copies = 2;
    // The set-up takes 9 bytes (ESC @, ESC 2, ESC C with its length, ESC P) and is sent once, not
    // per copy. Each copy ends in its own form feed.
    EXPECT_EQ(p.epson(copias).mid(9), "x\r\n\x0cx\r\n\x0c"_qba);
    EXPECT_EQ(p.painted(copias)->pageCount(), 2);
}

TEST(DotMatrix, ModelsMapToTheirDrivers) {
    using D = DotMatrixPrinter::Driver;
    // Model names match in lower case too, and an unknown one falls back to Epson instead of
    // failing.
    EXPECT_EQ(DotMatrixPrinter::driverOf(QStringLiteral("lx-300")), D::Epson);
    EXPECT_EQ(DotMatrixPrinter::driverOf(QStringLiteral("OKIDATA")), D::Epson);
    EXPECT_EQ(DotMatrixPrinter::driverOf(QStringLiteral("desconhecida")), D::Epson);
    for (const char* grafica : {"GRAFICO", "LASERJET", "RIMA", "PCL", "BEMATECH"})
        EXPECT_EQ(DotMatrixPrinter::driverOf(QString::fromLatin1(grafica)), D::Graphic) << grafica;
    EXPECT_TRUE(DotMatrixPrinter::models().contains(QStringLiteral("FX-2170")));
}

// A printer settings file of the test's own, undone afterwards.
class DotMatrixOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The variable belongs to the whole process, so TearDown has to unset it or later tests
        // would look for their printers in a deleted folder.
        qputenv("ZORVE_PORTAS_SERIAIS", pasta.filePath(QStringLiteral("portas.ini")).toUtf8());
        job.setLines(3);
        job.setColumns(20);
        job.open();
        job.print(1, 1, QStringLiteral("Romaneio"), Style::Bold);
        job.newPage();
        job.print(2, 4, QStringLiteral("página 2"));
    }
    void TearDown() override { qunsetenv("ZORVE_PORTAS_SERIAIS"); }
    // Opening for writing empties the file, so each call replaces the whole printer list. The data
    // is on disk by the time the function returns, because QFile closes when it goes out of scope.
    void impressoras(const QByteArray& linhas) {
        QFile f(pasta.filePath(QStringLiteral("portas.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Portas]\n" + linhas);
    }
    // An empty result means that send() did not throw.
    QString erroDe(const QString& impressora) {
        try {
            job.send({impressora});
        } catch (const std::runtime_error& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    QTemporaryDir pasta;
    DotMatrixPrinter job;
};

TEST_F(DotMatrixOutputTest, TheSameJobReachesAFileARawSocketAndACupsQueueByteForByte) {
    if (!CupsScheduler::available()) GTEST_SKIP() << "cupsd is not installed (scripts/install-deps)";
    PrinterSink rede;
    CupsScheduler cups;
    const QString arquivo = pasta.filePath(QStringLiteral("matricial.prn"));
    impressoras("ARQUIVO=" + arquivo.toUtf8() + "\nREDE=" + rede.address().toUtf8() + "\n");
    job.send({QStringLiteral("ARQUIVO")});
    job.send({QStringLiteral("REDE")});
    // The queue is not listed in the settings file, so its name goes to CUPS as it is.
    job.send({CupsScheduler::queue()});
    EXPECT_EQ(PrinterSink::readFile(arquivo), job.epson());
    EXPECT_EQ(rede.connections(1).value(0), job.epson());
    EXPECT_EQ(cups.lastJob(), job.epson());
    // Also shows that the three comparisons above were not between empty streams.
    EXPECT_TRUE(job.epson().contains("pagina 2"));
}

TEST_F(DotMatrixOutputTest, AnUnreachableDestinationIsNamedInTheError) {
    PrinterSink recusa;
    recusa.refuse();
    impressoras("RECUSA=" + recusa.address().toUtf8() + "\nSEMPASTA=" +
                pasta.filePath(QStringLiteral("nao/existe.prn")).toUtf8() + "\n");
    // FILA_INEXISTENTE is not in the settings file and is looked up in CUPS. Pointing the client
    // at local port 1 keeps a scheduler running on the machine out of the test.
    qputenv("CUPS_SERVER", "127.0.0.1:1");
    for (const char* nome : {"RECUSA", "SEMPASTA", "FILA_INEXISTENTE"}) {
        const QString erro = erroDe(QString::fromLatin1(nome));
        EXPECT_TRUE(erro.contains(QString::fromLatin1(nome))) << nome << ": " << erro.toStdString();
    }
    qunsetenv("CUPS_SERVER");
}

TEST_F(DotMatrixOutputTest, TheTextFileAppearsWholeOrNotAtAll) {
    const QString arquivo = pasta.filePath(QStringLiteral("romaneio.txt"));
    job.writeText(arquivo);
    // Two pages of 3 lines give six lines. The text file keeps the accent in UTF-8, while the
    // Epson stream sends a plain "a".
    EXPECT_EQ(PrinterSink::readFile(arquivo), crlf({"Romaneio", "", "", "", "   página 2", ""}));
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("ocupado.txt")));  // a folder where the file goes
    EXPECT_THROW(job.writeText(pasta.filePath(QStringLiteral("ocupado.txt"))), std::runtime_error);
    EXPECT_THROW(job.writeText(pasta.filePath(QStringLiteral("nao/existe.txt"))), std::runtime_error);
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("nao/existe.txt"))));
}

TEST_F(DotMatrixOutputTest, TheSetUpSendsTheChosenPagesAndACancelSendsNothing) {
    const QString arquivo = pasta.filePath(QStringLiteral("matricial.prn"));
    impressoras("MATRICIAL=" + arquivo.toUtf8() + "\n");
    {
        // The driver is set up before the call because the dialog holds the call until it is
        // answered. The block ends this driver before the next one is created.
        ModalDriver cancela([](QWidget* w) { qobject_cast<report::DotMatrixSetup*>(w)->reject(); });
        EXPECT_FALSE(report::finishDotMatrixJob(job, QStringLiteral("MATRICIAL"), nullptr));
        EXPECT_TRUE(cancela.ran());
    }
    EXPECT_FALSE(QFile::exists(arquivo));

    ModalDriver segunda([](QWidget* w) {
        auto* setup = qobject_cast<report::DotMatrixSetup*>(w);
        setup->rbIntervalo->setChecked(true);
        // Only the first page is set; the expected selection likewise leaves the last page at its
        // default, so page 2 is sent twice.
        setup->spDe->setValue(2);
        setup->spCopias->setValue(2);
        setup->accept();
    });
    EXPECT_TRUE(report::finishDotMatrixJob(job, QStringLiteral("MATRICIAL"), nullptr));
    Selection esperada;
    esperada.fromPage = 2;
    esperada.copies = 2;
    EXPECT_EQ(PrinterSink::readFile(arquivo), job.epson(esperada));
}

TEST_F(DotMatrixOutputTest, ThePreviewShowsThePagesAndPrintsThroughTheSetUp) {
    const QString arquivo = pasta.filePath(QStringLiteral("matricial.prn"));
    impressoras("MATRICIAL=" + arquivo.toUtf8() + "\n");
    int paginas = 0;
    // Held outside the callbacks so that each driver outlives the callback that creates it and is
    // still there when its dialog appears.
    std::unique_ptr<ModalDriver> naPrevia, naImpressao;
    ModalDriver visualiza([&](QWidget* w) {
        auto* setup = qobject_cast<report::DotMatrixSetup*>(w);
        setup->chkVisualizar->setChecked(true);
        // The preview comes up once the set-up is gone; it prints its current page.
        naPrevia = std::make_unique<ModalDriver>([&](QWidget* p) {
            auto* preview = qobject_cast<report::DotMatrixPreview*>(p);
            ASSERT_NE(preview, nullptr);
            paginas = preview->viewer->pageCount();
            // Moves to page 2, so that choosing the current page in the set-up gives a result
            // different from printing page 1 or the whole job.
            preview->viewer->lastPage();
            // Must exist before the click below, which opens a second set-up.
            naImpressao = std::make_unique<ModalDriver>([](QWidget* s) {
                auto* setup = qobject_cast<report::DotMatrixSetup*>(s);
                // A set-up opened from the preview cannot ask for another preview.
                EXPECT_FALSE(setup->chkVisualizar->isEnabled());
                setup->rbAtual->setChecked(true);
                setup->accept();
            });
            preview->btnImprimir->click();
            preview->close();
        });
        setup->accept();
    });
    EXPECT_TRUE(report::finishDotMatrixJob(job, QStringLiteral("MATRICIAL"), nullptr));
    EXPECT_EQ(paginas, 2);
    Selection segunda;
    segunda.fromPage = segunda.toPage = 2;
    EXPECT_EQ(PrinterSink::readFile(arquivo), job.epson(segunda));
}
