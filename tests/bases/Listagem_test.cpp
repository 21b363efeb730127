// "&Imprime" of both list generations previews the listing of the window's grid, titled
// after the window.
#include "bases/BancoTeste.h"
#include "framework/C_DataModule_Library.h"
#include "framework/U_Preview.h"
#include "platform/report/Report.h"
#include "platform/report/ReportViewer.h"
#include "platform/widgets/DBGrid.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each test starts with the same three banks, whose codes, names and home pages differ, so a text
// found in the preview can be traced to one row and column.
class ListagemListaTest : public DataModuleFixture {
protected:
    void SetUp() override {
        DataModuleFixture::SetUp();
        // The name order (33, 237, 1) differs from the code order, and bank 33 has a NULL home
        // page, so the listing also has to cope with an empty cell.
        TestDatabase::instance().adminExec(QStringLiteral(
            "DELETE FROM zorve_fin.agencia; DELETE FROM zorve_fin.banco; DELETE FROM zorve.direito_form;"
            "INSERT INTO zorve_fin.banco (codigo_banco, nome, home_page) VALUES"
            " (1, 'BANCO C', 'www.c'), (33, 'BANCO A', NULL), (237, 'BANCO B', 'www.b')"));
    }

    // Clicks "&Imprime" and returns the texts of the first page the preview shows.
    static QStringList imprime(QWidget& lista, QPushButton* botao) {
        lista.show();
        QApplication::setActiveWindow(&lista);
        QApplication::processEvents();
        QStringList textos;
        // The driver is set up before the click because its callback has to act on the preview
        // while click() is still running. The ASSERT inside leaves only the lambda, not imprime.
        ModalDriver driver([&](QWidget* w) {
            auto* preview = qobject_cast<TF_Preview*>(w);
            ASSERT_NE(preview, nullptr);
            // Without a prepared report the list stays empty; with one, at(0) needs at least one
            // page. The texts are collected before the window is closed.
            if (const report::PreparedReport* pages = preview->ppViewer1->report())
                for (const report::PageItem& item : pages->pages.at(0).items) textos << item.text;
            w->close();
        });
        botao->click();
        // An empty list would satisfy every EXPECT_FALSE(contains) in the callers, so a click that
        // opens no window has to fail here.
        EXPECT_TRUE(driver.ran());
        return textos;
    }
};

TEST_F(ListagemListaTest, BothListGenerationsPreviewTheirGridsListing) {
    TF_BancoTeste lista;
    const QStringList atual = imprime(lista, lista.B_Print);
    // contains() compares whole items, so the title must be a text item of its own; on failure the
    // items are printed joined by "|".
    EXPECT_TRUE(atual.contains(QStringLiteral("Listagem Banco"))) << atual.join(u'|').toStdString();
    EXPECT_TRUE(atual.contains(QStringLiteral("Home Page")));
    EXPECT_TRUE(atual.contains(QStringLiteral("BANCO A")));

    TF_BancoTeste2 lista2;
    const QStringList antiga = imprime(lista2, lista2.B_Print);
    EXPECT_TRUE(antiga.contains(QStringLiteral("Listagem Banco"))) << antiga.join(u'|').toStdString();
    EXPECT_TRUE(antiga.contains(QStringLiteral("237")));
}

// ReportFields leaves columns out of the printout only (the grid keeps them); an empty list
// prints every column.
TEST_F(ListagemListaTest, ReportFieldsLimitTheListingsColumns) {
    TF_BancoTeste lista;
    lista.ReportFields = {QStringLiteral("NOME"), QStringLiteral("codigo_banco")};
    const QStringList atual = imprime(lista, lista.B_Print);
    EXPECT_TRUE(atual.contains(QStringLiteral("BANCO B"))) << atual.join(u'|').toStdString();
    EXPECT_TRUE(atual.contains(QStringLiteral("237")));
    EXPECT_FALSE(atual.contains(QStringLiteral("Home Page")));
    EXPECT_FALSE(atual.contains(QStringLiteral("www.b")));
    EXPECT_EQ(lista.Grid->columnCount(), 3);

    TF_BancoTeste2 lista2;
    lista2.ReportFields = {QStringLiteral("Nome")};
    const QStringList antiga = imprime(lista2, lista2.B_Print);
    // "BANCO B" and 237 share a row, so finding the name shows that the row was printed and only
    // its code was dropped.
    EXPECT_TRUE(antiga.contains(QStringLiteral("BANCO B"))) << antiga.join(u'|').toStdString();
    EXPECT_FALSE(antiga.contains(QStringLiteral("Código")));
    EXPECT_FALSE(antiga.contains(QStringLiteral("237")));
}

// A descendant's own Report is what "&Imprime" previews when it sets no grid; a grid's
// listing comes first.
TEST_F(ListagemListaTest, WithoutAGridTheDescendantsOwnReportIsPreviewed) {
    // Declared before the windows, which hold only its address, so it is destroyed after them.
    report::Report proprio;
    proprio.addBand(report::BandType::Title, 10)
        ->add<report::Label>(QStringLiteral("titulo"), QStringLiteral("Bancos por praça"))
        ->geometry = QRectF(0, 0, 100, 8);

    TF_BancoTeste lista;
    lista.Report = &proprio;
    EXPECT_FALSE(imprime(lista, lista.B_Print).contains(QStringLiteral("Bancos por praça")));
    // The same window is clicked again, so the choice between grid and Report has to be made at
    // each click, not once at construction.
    lista.Grid = nullptr;
    EXPECT_TRUE(imprime(lista, lista.B_Print).contains(QStringLiteral("Bancos por praça")));

    TF_BancoTeste2 lista2;
    lista2.Report = &proprio;
    lista2.Grid = nullptr;
    EXPECT_TRUE(imprime(lista2, lista2.B_Print).contains(QStringLiteral("Bancos por praça")));
}

}  // namespace
