// The port dialogs: the GRF port file's exact bytes, the label port lists and their
// selection, OK with nothing chosen.
#include "support/ModalDriver.h"
#include "support/PrinterSink.h"
#include "support/ScriptedDialogs.h"
#include "traceability/U_Impressora.h"
#include "traceability/U_ImpressoraCouro.h"
#include "traceability/U_PortaImpressao7.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the printer-port dialogs through their combo boxes and through the bytes of PORT.INI.
// Tests built on this fixture run with the current directory moved into a temporary folder, so the
// port file the code reads or writes is the one that escreve prepares and conteudo reads back. The
// plain tests further down use no file: they preselect with SelecionaPorta, run the dialog through
// exec while a ModalDriver presses OK, and then look at what the boxes hold.
class PortaImpressao : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = QDir::currentPath();
        QDir::setCurrent(pasta.path());
    }
    // The current directory belongs to the whole process, and pasta is deleted with the fixture
    // just after this, so the old directory has to be back first.
    void TearDown() override { QDir::setCurrent(anterior_); }
    void escreve(const QByteArray& bytes) {
        QFile f(pasta.filePath(QStringLiteral("PORT.INI")));
        // A failed ASSERT leaves only this helper, not the calling test. The QFile destructor
        // closes and flushes the file, so the bytes are on disk when the helper returns.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray conteudo() const { return PrinterSink::readFile(pasta.filePath(QStringLiteral("PORT.INI"))); }

    QTemporaryDir pasta;

private:
    QString anterior_;
};

TEST_F(PortaImpressao, TheFileIsReadFromItsEighthCharacterOn) {
    // With no file there is no value at all, whereas a file whose port is blank gives a value
    // holding an empty text, as the third case below shows.
    EXPECT_FALSE(LePortaImpressao().has_value());
    struct Caso {
        QByteArray linha;
        QString porta;
    };
    // "[PORTA]" takes seven characters, so reading starts at the eighth, whether that is a blank
    // or already the L of LPT1. Blanks around the name are dropped, the name ends at the line
    // break, and the single byte E7 is read as ç.
    for (const Caso& c : {Caso{"[PORTA] LPT1", QStringLiteral("LPT1")}, Caso{"[PORTA]LPT1\r\nresto", QStringLiteral("LPT1")},
                          Caso{"[PORTA] ", QString()}, Caso{"[PORTA] \\\\servidor\\zebra ", QStringLiteral("\\\\servidor\\zebra")},
                          Caso{"[PORTA] impressora-\xE7", QStringLiteral("impressora-ç")}}) {
        escreve(c.linha);
        EXPECT_EQ(LePortaImpressao(), std::optional<QString>(c.porta)) << c.linha.toStdString();
    }
}

TEST_F(PortaImpressao, OkWritesExactlyThePortLineAndANameTypedByHandComesBack) {
    // The second line is there to show that OK replaces the whole file rather than just its first
    // line.
    escreve("[PORTA] COM3\r\nlinhas antigas que somem\r\n");
    TF_PortaImpressao7 janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Porta Impressão"));
    EXPECT_EQ(janela.ComboBox1->count(), 10);
    janela.show();
    EXPECT_EQ(janela.ComboBox1->currentText(), QStringLiteral("COM3"));

    janela.ComboBox1->setEditText(QStringLiteral("\\\\servidor\\zebra-ç"));
    janela.B_OK->click();
    EXPECT_FALSE(janela.isVisible());
    // The comparison is byte for byte: no line break at the end, and ç is one byte, not the two of
    // UTF-8.
    EXPECT_EQ(conteudo(), QByteArray("[PORTA] \\\\servidor\\zebra-\xE7"));

    TF_PortaImpressao7 outra;
    outra.show();
    EXPECT_EQ(outra.ComboBox1->currentText(), QStringLiteral("\\\\servidor\\zebra-ç"));
}

TEST_F(PortaImpressao, AnEmptyChoiceIsRefusedAndAMissingFileLeavesTheListEmpty) {
    TF_PortaImpressao7 janela;
    janela.show();
    EXPECT_EQ(janela.ComboBox1->currentText(), QString());
    {
        ScriptedDialogs caixas;
        // Registered before the click, because click() runs the handler, and with it the error
        // dialog, before returning.
        caixas.expect(Dialogs::Kind::Error, QStringLiteral("A porta de impressão não foi selecionada!"));
        janela.B_OK->click();
    }
    EXPECT_TRUE(janela.isVisible());
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("PORT.INI"))));
}

TEST(Impressora, AnUnlistedPortShowsNoSelectionAndOkGivesAnEmptyPort) {
    TF_Impressora janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Configurações de Impressão"));
    QStringList itens;
    for (int i = 0; i < janela.cbPortaImpressao->count(); ++i) itens << janela.cbPortaImpressao->itemText(i);
    EXPECT_EQ(itens, PortasEtiqueta());
    EXPECT_FALSE(janela.cbPortaImpressao->isEditable());

    // A listed port is chosen first, so the -1 below shows that an unlisted one clears an existing
    // selection.
    SelecionaPorta(janela.cbPortaImpressao, QStringLiteral("LPT2"));
    EXPECT_EQ(janela.cbPortaImpressao->currentText(), QStringLiteral("LPT2"));
    for (const QString& fora : {QStringLiteral("tsprn"), QStringLiteral("\\\\servidor\\zebra")}) {
        SelecionaPorta(janela.cbPortaImpressao, fora);
        EXPECT_EQ(janela.cbPortaImpressao->currentIndex(), -1);
        // exec() blocks until the dialog closes, so the driver that presses OK must be set up
        // before it.
        ModalDriver ok([&](QWidget*) {
            EXPECT_TRUE(janela.cbPortaImpressao->hasFocus());
            janela.btnOk->click();
        });
        EXPECT_EQ(janela.exec(), QDialog::Accepted);
        EXPECT_EQ(janela.cbPortaImpressao->currentText(), QString());
    }
}

TEST(ImpressoraCouro, BothListsTakeTheirPorts) {
    TF_ImpressoraCouro janela;
    EXPECT_EQ(janela.lblTopoBrinco->text(), QStringLiteral(" Etiqueta Identificação"));
    SelecionaPorta(janela.cbPortaImpressao, QStringLiteral("TSPRN"));
    SelecionaPorta(janela.cbPortaImpressaoEtqCouro, QStringLiteral("COM2"));
    ModalDriver ok([&](QWidget*) {
        // Only the second list is changed, from COM2 to LPT3; the first must still hold its
        // preselected port after OK.
        janela.cbPortaImpressaoEtqCouro->setCurrentIndex(janela.cbPortaImpressaoEtqCouro->findText(QStringLiteral("LPT3")));
        janela.btnOk->click();
    });
    EXPECT_EQ(janela.exec(), QDialog::Accepted);
    EXPECT_EQ(janela.cbPortaImpressao->currentText(), QStringLiteral("TSPRN"));
    EXPECT_EQ(janela.cbPortaImpressaoEtqCouro->currentText(), QStringLiteral("LPT3"));
}

}  // namespace
