// The printed purchase order: the order report and the approval report read back from
// their PDFs, and the list's preview of the current order.
#include "purchase/U_OrdemCompraRelatorio.h"

#include "framework/U_Preview.h"
#include "platform/report/ReportViewer.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_OrdemCompra.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Prints a purchase order through two report layouts and checks the text that comes out, then
// opens the list window and checks its preview. Administrator SQL plants two orders under fixed
// ids before each test and removes them afterwards, so a test may change their rows freely. The
// printing tests go through imprime(), which opens the report form for an order, prints the chosen
// layout to a PDF in a temporary directory, returns the text and leaves the page count in paginas.
// The expected strings are in Brazilian format and follow from the planted numbers.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }

constexpr int kOrdem = 970201;     // two items, an advance, negotiated prices
constexpr int kSemItens = 970202;  // no items, nothing else

// Rows that refer to an order go first and the order itself last, so no statement removes a parent
// that still has children. It runs before the insert as well as after the test, which lets a run
// start cleanly when an earlier one stopped halfway.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado IN (970201, 970202);
DELETE FROM zorve_pec.preco_originacao_item_oc WHERE id_ordem_compra_gado IN (970201, 970202);
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado IN (970201, 970202);
DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado IN (970201, 970202);
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (970201, 970202);
)SQL";

// The values are chosen to be told apart in print: the issue date 2031-02-03 must come out as
// 03/02/2031, so a swapped day and month would show. Payment form 96001 is not removed by kLimpa,
// hence its ON CONFLICT DO NOTHING on later runs.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       observacao, quantidade_caminhao, id_preco_originacao, dias_prazo_negociado)
VALUES (970201, 1, 1, 'PE', current_date, DATE '2031-02-03', current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1, 'ENTREGAR PELA MANHA', 2, 1, 30),
       (970202, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 0, 1, 'P', 'P', 0, NULL, NULL, NULL, NULL);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade, peso_medio,
       valor_pauta, valor_arroba)
VALUES (970201, 1, 20, 18.5, 300, 312.5), (970201, 2, 10, 14, 280, 290);
INSERT INTO zorve_pec.adiantamento_compra_gado (id_ordem_compra_gado, data_pagamento, valor, tipo, favorecido,
       codigo_banco, agencia, conta_corrente, deduz_acerto_final)
VALUES (970201, DATE '2031-01-10', 1500.5, 'TED', 'FAVORECIDO DO TESTE', 237, '1234', '98765-4', 1),
       (970201, DATE '2031-01-12', 2000, 'PIX', 'OUTRO FAVORECIDO', 1, '4321', '555-0', 0);
INSERT INTO zorve_pec.preco_originacao_item_oc (id_ordem_compra_gado, id_preco_originacao_item, valor_tabela,
       valor_negociado)
VALUES (970201, 1, 310, 312.5);
INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao) VALUES (96001, 'TESTE A VISTA')
  ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_ordem_compra_gado, codigo_forma_pagamento, porcentagem,
       data, forma_pagamento, valor_parcela)
VALUES (970201, 96001, 100, DATE '2031-03-04', 'VI', 104305);
)SQL";

class OrdemCompraRelatorioTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    // The base fixture goes first because conn is used right after it. The session is then put in
    // company 1, the company of both planted orders.
    void SetUp() override {
        DataModuleFixture::SetUp();
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
    }
    void TearDown() override {
        // The planted rows are removed before the base fixture is torn down, the reverse of the
        // order in SetUp.
        admin(QString::fromUtf8(kLimpa));
        DataModuleFixture::TearDown();
    }

    // The text of one of the order's reports printed to a PDF.
    QString imprime(int ordem, report::Report TRelatorioOrdemCompra::*qual) {
        // A new form for each call, so a second print in the same test reads the order again and
        // sees what the test changed in between.
        TRelatorioOrdemCompra relatorio;
        relatorio.Abre(ordem);
        // A reference to the member chosen by the caller, so that the settings below land on the
        // report that is printed and not on a copy.
        report::Report& r = relatorio.*qual;
        r.device = report::Report::Device::PdfFile;
        r.showPrintDialog = false;
        r.outputFileName = pasta.filePath(QStringLiteral("ordem.pdf"));
        // EXPECT and not ASSERT: the fatal macros return without a value, which does not compile
        // in a function that returns a QString.
        EXPECT_TRUE(r.print());
        // Second result of the call, left in the fixture; it describes the latest print, so a test
        // must look at it before printing again.
        paginas = pdfPageCount(r.outputFileName);
        return pdfText(r.outputFileName);
    }
    static int ocorrencias(const QString& texto, const QString& trecho) { return static_cast<int>(texto.count(trecho)); }

    // GoogleTest builds a new fixture object for each test, so each has its own directory, deleted
    // with its PDFs when the object is destroyed.
    QTemporaryDir pasta;
    int paginas = 0;
};

// A date followed by a time, as in "03/02/2031 14:05". The time is what separates the footer from
// the order's own dates, which the planted data prints without one; "2031-02-03 14:05" would not
// match.
const QRegularExpression kRodape(QStringLiteral("\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}"));

// The order report: the company, the order's header, one line per item with its value, the
// totals, the advances with their total, the acceptance terms and the footer's date as
// Brazilian users read it.
TEST_F(OrdemCompraRelatorioTest, RelatorioDaOrdemComItensEAdiantamentos) {
    // A text found nowhere else in the data, so finding it in the PDF proves that the terms come
    // from the company's parameters.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET termo_de_aceite = 'TERMO DE ACEITE DO TESTE' "
                         "WHERE codigo_empresa = 1"));
    const QString texto = imprime(kOrdem, &TRelatorioOrdemCompra::ppReport1);
    EXPECT_EQ(paginas, 1);
    // Read from the table instead of being written here, so the check holds whatever name the demo
    // data gives company 1.
    const QString empresa = TestDatabase::instance().adminValue(QStringLiteral("SELECT razao_social FROM zorve_fis.empresa WHERE codigo_empresa = 1"));
    // Ids print padded to eight digits (103 as 00000103), freight 'C' prints as words and the bank
    // code as the bank's name. 30,00 is the head count 20 + 10, and 3.500,50 is the sum of the
    // advances 1500.5 + 2000. The loop checks presence, not position on the page.
    for (const QString& trecho :
         {QStringLiteral("Ordem de Compra 970201"), empresa, QStringLiteral("03/02/2031"), QStringLiteral("00000103"),
          QStringLiteral("00001003"), QStringLiteral("ENTREGAR PELA MANHA"), QStringLiteral("A Cargo do Comprador"),
          QStringLiteral("Espécie do Gado"), QStringLiteral("Valor Pauta"),
          // 20 × 18,5 × 312,50 and 10 × 14 × 290,00; their sum and the head count
          QStringLiteral("115.625,00"), QStringLiteral("40.600,00"), QStringLiteral("156.225,00"), QStringLiteral("30,00"),
          QStringLiteral("Adiantamentos"), QStringLiteral("FAVORECIDO DO TESTE"), QStringLiteral("BANCO BRADESCO S.A."),
          QStringLiteral("10/01/2031"), QStringLiteral("Total Adiantamento"), QStringLiteral("3.500,50"),
          QStringLiteral("TERMO DE ACEITE DO TESTE")})
        EXPECT_TRUE(texto.contains(trecho)) << trecho.toStdString() << "\n" << texto.toStdString();
    // An ellipsis stands for a text shortened to fit its column, so one found anywhere on the page
    // means that some column is too narrow for its content.
    EXPECT_FALSE(texto.contains(QStringLiteral("…"))) << "a cut text";
    // One totals line for the whole order, although it has two items; a total repeated per item
    // would give 2.
    EXPECT_EQ(ocorrencias(texto, QStringLiteral("Totais")), 1);
    EXPECT_TRUE(kRodape.match(texto).hasMatch()) << texto.toStdString();
    // The approval report's blocks are not in the order report.
    EXPECT_FALSE(texto.contains(QStringLiteral("Formas de Pagamento")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Preços Negociados")));
}

// The approval report: table value and tolerance per item, the negotiated prices titled
// with the negotiated term, the payment forms; the justification only when there is one.
TEST_F(OrdemCompraRelatorioTest, RelatorioDeAprovacaoComNegociacaoEFormas) {
    QString texto = imprime(kOrdem, &TRelatorioOrdemCompra::ppReportAnexo);
    // 310,00 is the table price planted for the first item, and the 30 days in the title come from
    // dias_prazo_negociado. The instalment 104305 dated 2031-03-04 must appear as 104.305,00 and
    // 04/03/2031.
    for (const QString& trecho :
         {QStringLiteral("Ordem de Compra Nº 970201"), QStringLiteral("Valor Unitário"), QStringLiteral("Valor Tabela"),
          QStringLiteral("Tolerância"), QStringLiteral("310,00"), QStringLiteral("Preços Negociados com Prazo Mínimo de 30 dias"),
          QStringLiteral("312,50"), QStringLiteral("Formas de Pagamento"), QStringLiteral("TESTE A VISTA"),
          QStringLiteral("04/03/2031"), QStringLiteral("104.305,00"), QStringLiteral("100,00 %"), QStringLiteral("Adiantamentos"),
          // every column's caption whole
          QStringLiteral("Quantidade"), QStringLiteral("Média de Peso"), QStringLiteral("Agência"), QStringLiteral("Conta Corrente"),
          QStringLiteral("Vencimento Prev."), QStringLiteral("Valor Parcela"), QStringLiteral("Percentual")})
        EXPECT_TRUE(texto.contains(trecho)) << trecho.toStdString() << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("…"))) << "a cut text";
    // kCria gives the order no justification, so its block has to be left out at first; the second
    // print below covers the opposite case.
    EXPECT_FALSE(texto.contains(QStringLiteral("Justificativa Negociação")));
    // The order report shows this column and the approval report does not, which tells the two
    // item layouts apart.
    EXPECT_FALSE(texto.contains(QStringLiteral("Valor Pauta")));

    // Three conditions change together: a justification appears, the negotiated term drops to 0
    // and the advances go. One arg() call fills both places of %1.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET justificativa_acima_tabela = 'BOI DE QUALIDADE SUPERIOR', "
                         "dias_prazo_negociado = 0 WHERE id_ordem_compra_gado = %1;"
                         "DELETE FROM zorve_pec.adiantamento_compra_gado WHERE id_ordem_compra_gado = %1")
              .arg(kOrdem));
    texto = imprime(kOrdem, &TRelatorioOrdemCompra::ppReportAnexo);
    EXPECT_TRUE(texto.contains(QStringLiteral("Justificativa Negociação Acima da Tolerância da Tabela de Preços")));
    EXPECT_TRUE(texto.contains(QStringLiteral("BOI DE QUALIDADE SUPERIOR")));
    // With a term of 0 the title loses its "com Prazo Mínimo de ... dias" part, while the block of
    // negotiated prices itself stays, as the next check shows.
    EXPECT_FALSE(texto.contains(QStringLiteral("Prazo Mínimo")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Preços Negociados")));
    // Always there in the approval report, also without advances; gone from the order report.
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Adiantamento")));
    EXPECT_FALSE(imprime(kOrdem, &TRelatorioOrdemCompra::ppReport1).contains(QStringLiteral("Adiantamentos")));
}

// An order without items prints its page, title and footer, but no order block.
TEST_F(OrdemCompraRelatorioTest, OrdemSemItensImprimeRelatorioVazio) {
    // Both layouts must cope with an order that has no rows to list, so the same checks run
    // through each member pointer.
    for (auto qual : {&TRelatorioOrdemCompra::ppReport1, &TRelatorioOrdemCompra::ppReportAnexo}) {
        const QString texto = imprime(kSemItens, qual);
        EXPECT_EQ(paginas, 1);
        EXPECT_TRUE(texto.contains(QStringLiteral("970202"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("Totais")));
        EXPECT_FALSE(texto.contains(QStringLiteral("Espécie do Gado")));
        EXPECT_TRUE(kRodape.match(texto).hasMatch());
    }
}

// The list previews its current order's report; the order's queries are closed afterwards.
TEST_F(OrdemCompraRelatorioTest, ListaMostraORelatorioDaOrdemAtual) {
    TF_OrdemCompra lista;
    // The window is also reached through this global pointer; it is cleared at the end because
    // lista is a local object and the pointer would otherwise outlive it.
    F_OrdemCompra = &lista;
    lista.show();
    // Makes the order the current row, the one the print button acts on; without it the title
    // checked below would belong to another order.
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
    EXPECT_TRUE(lista.B_Print->isEnabled());
    EXPECT_TRUE(lista.Imprime1->isEnabled());
    int paginasVistas = 0;
    QString titulo;
    // Set up before the click, because click() does not return until the preview is closed. The
    // ASSERT inside leaves the callback, not the test.
    ModalDriver driver([&](QWidget* w) {
        auto* preview = qobject_cast<TF_Preview*>(w);
        ASSERT_NE(preview, nullptr);
        preview->ppViewer1->firstPage();
        paginasVistas = preview->ppViewer1->pageCount();
        // The title is searched for among the text items of the first page by its prefix, since
        // its position in the list is not fixed here.
        for (const auto& item : preview->ppViewer1->report()->pages.front().items)
            if (item.text.startsWith(QStringLiteral("Ordem de Compra"))) titulo = item.text;
        // Closes the preview, which lets the click on B_Print below return.
        preview->B_Sair->click();
    });
    lista.B_Print->click();
    // Without this check a preview that did not open would show only as 0 pages and an empty
    // title.
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(paginasVistas, 1);
    EXPECT_EQ(titulo, QStringLiteral("Ordem de Compra 970201"));
    F_OrdemCompra = nullptr;
}

}  // namespace
