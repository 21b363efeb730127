// Printer ports: names resolved through the station's port file to files, devices and raw
// sockets; each stage's failure; the stations' 8-bit code page.
#include "platform/io/CodePage1252.h"
#include "platform/io/PrinterPort.h"
#include "support/PrinterSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Stage = PrinterPortError::Stage;

// A working directory and a port file of the test's own, both undone afterwards.
class PrinterPortTest : public ::testing::Test {
protected:
    // The old directory is noted before the change so that TearDown can go back to it. The port
    // file named here does not exist until a test calls portas().
    void SetUp() override {
        anterior_ = QDir::currentPath();
        QDir::setCurrent(pasta.path());
        qputenv("ZORVE_PORTAS_SERIAIS", pasta.filePath(QStringLiteral("portas.ini")).toUtf8());
    }
    void TearDown() override {
        QDir::setCurrent(anterior_);
        qunsetenv("ZORVE_PORTAS_SERIAIS");
    }
    // Writes the file anew on each call. Call it before building a PrinterPort, since names are
    // resolved in the constructor.
    void portas(const QByteArray& linhas) {
        QFile f(pasta.filePath(QStringLiteral("portas.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Portas]\n" + linhas);
    }
    // Each call opens and closes a port of its own, so on a socket it makes one connection.
    static void envia(const QString& porta, const QByteArray& bytes) {
        PrinterPort p(porta);
        p.open();
        p.write(bytes);
        p.close();
    }
    // Returns the stage carried by the error. An action that throws nothing is recorded as a
    // failure, and the Assign returned then is only there to give a value.
    static Stage falhaEm(const std::function<void()>& acao) {
        try {
            acao();
        } catch (const PrinterPortError& e) {
            return e.stage();
        }
        ADD_FAILURE() << "no failure";
        return Stage::Assign;
    }

    QTemporaryDir pasta;

private:
    QString anterior_;
};

TEST_F(PrinterPortTest, NamesResolveThroughThePortFileElseToAFileOfTheWorkingDirectory) {
    PrinterSink impressora;
    portas("LPT1=" + pasta.filePath(QStringLiteral("lpt1.dev")).toUtf8() + "\nTSPRN=" +
           pasta.filePath(QStringLiteral("padrao.prn")).toUtf8() + "\nCOM2=" + impressora.address().toUtf8() + "\n");
    struct Caso {
        const char* porta;
        PrinterPort::Kind tipo;
        QString arquivo;
    };
    // The lookup heeds case: TSPRN has a line in the port file, while tsprn has none and becomes a
    // file of that name in the working directory, as LPT2 does.
    for (const Caso& c : {Caso{"LPT1", PrinterPort::Kind::File, pasta.filePath(QStringLiteral("lpt1.dev"))},
                          Caso{"TSPRN", PrinterPort::Kind::File, pasta.filePath(QStringLiteral("padrao.prn"))},
                          Caso{"tsprn", PrinterPort::Kind::File, pasta.filePath(QStringLiteral("tsprn"))},
                          Caso{"LPT2", PrinterPort::Kind::File, pasta.filePath(QStringLiteral("LPT2"))}}) {
        EXPECT_EQ(PrinterPort(QString::fromLatin1(c.porta)).kind(), c.tipo) << c.porta;
        // 22 bytes first, then 5: a tail of the longer text would show if the file were not
        // emptied on opening.
        envia(QString::fromLatin1(c.porta), "antes muito mais longo");
        envia(QString::fromLatin1(c.porta), "^XA\r\n");
        EXPECT_EQ(PrinterSink::readFile(c.arquivo), QByteArray("^XA\r\n")) << c.porta;  // truncated, not appended
    }
    EXPECT_EQ(PrinterPort(QStringLiteral("COM2")).kind(), PrinterPort::Kind::Tcp);
    envia(QStringLiteral("COM2"), "um");
    envia(QStringLiteral("COM2"), "dois\r\n");
    EXPECT_EQ(impressora.connections(2), (QList<QByteArray>{"um", "dois\r\n"}));
}

TEST_F(PrinterPortTest, EachStageFailsOnItsOwn) {
    PrinterSink recusa;
    recusa.refuse();
    portas("COM1=" + recusa.address().toUtf8() + "\nCOM3=tcp://sem-porta\n");
    // A blank name and a tcp address without a port are refused by the constructor, before any
    // open.
    EXPECT_EQ(falhaEm([] { PrinterPort(QStringLiteral("  ")); }), Stage::Assign);
    EXPECT_EQ(falhaEm([] { PrinterPort(QStringLiteral("COM3")); }), Stage::Assign);
    EXPECT_EQ(falhaEm([] { PrinterPort(QStringLiteral("COM1")).open(); }), Stage::Open);
    EXPECT_EQ(falhaEm([] { PrinterPort(QStringLiteral("sem/pasta/etiqueta.prn")).open(); }), Stage::Open);
    EXPECT_EQ(falhaEm([] {
                  // This Linux device opens normally and refuses every write for lack of space, so
                  // the error has to come out of write() itself, without waiting for close().
                  PrinterPort cheio(QStringLiteral("/dev/full"));
                  cheio.open();
                  cheio.write("^XA");
              }),
              Stage::Write);
}

TEST_F(PrinterPortTest, TheDefaultPrinterWithoutAPrintServerFailsToOpen) {
    qputenv("CUPS_SERVER", "127.0.0.1:1");
    // No port file was written in this test, so TSPRN has no line to resolve through and stands
    // for the default printer; the kind is known before opening.
    PrinterPort padrao(QStringLiteral("TSPRN"));
    EXPECT_EQ(padrao.kind(), PrinterPort::Kind::DefaultPrinter);
    EXPECT_EQ(falhaEm([&] { padrao.open(); }), Stage::Open);
    qunsetenv("CUPS_SERVER");
}

TEST(CodePage1252, WritesAndReadsTheStationsPage) {
    // The euro sign and Œ lie in the range where this page differs from Latin-1. A character
    // outside the page is written as a question mark, and the unassigned byte 0x81 is read as
    // U+FFFD.
    EXPECT_EQ(toCodePage1252(QStringLiteral("Aã€Œ\u4E00")), QByteArray("A\xE3\x80\x8C?"));
    EXPECT_EQ(fromCodePage1252(QByteArray("A\xE3\x80\x8C\x81")), QStringLiteral("Aã€Œ\uFFFD"));
}

}  // namespace
