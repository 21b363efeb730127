// A title's payment history and attachments on copies of the demo titles: the five sources
// of the history and its totals, the currency captions, the amount paid without a modality,
// the printout, and storing, changing and opening attached files.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Abort.h"
#include "platform/report/Report.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "support/DataModuleFixture.h"
#include "support/PdfText.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "TitulosDemo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// Shared ground for the history and attachment tests. Each test makes its own title with
// novoTitulo, adds payments with pagamento where it needs them, and then calls abre, which loads
// the title into the list's query and opens the detail window on it. abre leaves the title in edit
// mode, so a test that used it ends by cancelling that edit.
class TituloPagarHistoricoTest : public DataModuleFixture {
protected:
    // The demo titles are loaded once per suite, not per test. A derived fixture inherits this, so
    // its suite loads them again. Tests work on copies under new keys and leave the demo rows as
    // the common source.
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        // The captions test rewrites this same configuration row, so every test starts by putting
        // it back: currency 2 as the first foreign currency, no second one, and no international
        // account.
        admin(QStringLiteral("UPDATE zorve.config_zorve SET moeda_estrangeira1 = 2, moeda_estrangeira2 = NULL, conta_moeda_internacional = 0"));
        lista = std::make_unique<TF_Titulo_Pagar>();
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down, the reverse of the order in SetUp.
        // References returned by abre are dead from here on.
        lista.reset();
        DataModuleFixture::TearDown();
    }

    // A copy of an open demo title under a new key, in the national currency unless told.
    int novoTitulo(const QString& ajustes = {}) {
        // Going through jsonb copies every column without naming them, so a new column in the
        // table needs no change here. The right-hand object of || wins, which replaces the key and
        // the number. nextval sits in its own subquery so that both get the same value: k = 500
        // gives key 500 and number TST500.
        const QString chave = adminValor(
            QStringLiteral("INSERT INTO zorve_fin.titulo_pagar SELECT (jsonb_populate_record(NULL::zorve_fin.titulo_pagar, to_jsonb(t)"
                           " || jsonb_build_object('sequencial_titulo_pagar', n.k, 'numero_titulo', 'TST' || n.k))).*"
                           " FROM zorve_fin.titulo_pagar t, (SELECT nextval('zorve_fin.sq_titulo_pagar') k) n"
                           " WHERE t.sequencial_titulo_pagar = 91002 RETURNING sequencial_titulo_pagar"));
        // A cleared data_baixa keeps the copy open, and the fixed 1000 makes amounts independent
        // of the demo row. The adjustments are pasted after a comma, so a caller passes bare
        // assignments such as "origem = 'A'", without SET or a leading comma.
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET valor = 1000, data_baixa = NULL, codigo_indice = 1 %1"
                             " WHERE sequencial_titulo_pagar = %2")
                  .arg(ajustes.isEmpty() ? QString() : QStringLiteral(", ") + ajustes, chave));
        return chave.toInt();
    }
    // A payment through a new bank movement of the demo account; returns the movement.
    QString pagamento(int titulo, const QString& bruto, const QString& extra = {}, const QString& moeda = QStringLiteral("1")) {
        // The movement is given situacao 'C'. The movements that the history test inserts by
        // itself leave that column out, which lets the test tell a row marked as reconciled from
        // one that is not.
        const QString movimento = adminValor(
            QStringLiteral("INSERT INTO zorve_fin.movimento_bancario (id_conta_corrente, especie, numero_documento, data, situacao)"
                           " VALUES (90001, 'CHQ', '555', current_date - 5, 'C') RETURNING id_movimento_bancario"));
        // The modality column and its value are added together or not at all, otherwise the column
        // list and the VALUES list would differ in length. The amount fills %4 three times, so
        // paid, gross and net are equal. The last arg call takes four strings at once, for %3 to
        // %6; that way a value is never searched for placeholders.
        admin(QStringLiteral("INSERT INTO zorve_fin.pagamento_titulo (sequencial_titulo_pagar, id_movimento_bancario, data_pagamento,"
                             " valor_pago, valor_bruto, valor_liquido, moeda_pagamento, usuario, data_criacao %1)"
                             " VALUES (%2, %3, current_date - 5, %4, %4, %4, %5, 'CAIXA', current_date - 5 %6)")
                  .arg(extra.isEmpty() ? QString() : QStringLiteral(", id_titulo_pagar_modalidade"))
                  .arg(titulo)
                  .arg(movimento, bruto, moeda, extra.isEmpty() ? QString() : QStringLiteral(", ") + extra));
        return movimento;
    }

    // Opens the detail window on one title and returns it by reference. The window belongs to
    // lista, so the result must not outlive the test. Calling it again reuses the same query and
    // window, which is why a loop has to cancel the edit before the next pass.
    TF_Titulo_Pagar_Detalhe& abre(int chave) {
        db::Query& q = lista->Q_TituloPagar;
        lista->AbreParaAdiantamento(chave);
        // A key that finds no title is reported here, but EXPECT does not stop the helper, so
        // later failures in the same test may just follow from this one.
        EXPECT_EQ(q.recordCount(), 1);
        TF_Titulo_Pagar_Detalhe& j = *lista->Detalhe;
        j.MainTable = &q;
        j.AtivaOuDesativa = true;
        // The title itself goes into edit mode, as when a user changes it. Nothing here posts it.
        q.edit();
        j.DefineLegendasMoeda();
        j.AbreHistorico();
        j.AbreAnexos();
        return j;
    }
    // The history's rows as "situacao/estorno/documento/liquido".
    static QStringList linhas(db::Query& q) {
        QStringList r;
        // The walk leaves the query at its end, so a caller must move to a row before reading
        // fields again.
        for (q.first(); !q.eof(); q.next())
            r << QStringLiteral("%1/%2/%3/%4")
                     .arg(q.fieldByName(QStringLiteral("SITUACAO")).asString(), q.fieldByName(QStringLiteral("ESTORNO")).asString(),
                          q.fieldByName(QStringLiteral("DOCUMENTO")).asString(),
                          q.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asDecimal().toString());
        return r;
    }

    // Owns the list window and, through it, the title query and the detail window that the tests
    // hold by reference.
    std::unique_ptr<TF_Titulo_Pagar> lista;
};

// ---- payment history ------------------------------------------------------------------------

// Every source at once: a reconciled payment, a reversed one (shown twice, the reversal in
// red), an invoice payment made from a return, and one awaiting approval that counts for
// nothing. The amount paid without modality leaves out the payment made through one and
// subtracts the reversal, and leaves the grid as it was.
TEST_F(TituloPagarHistoricoTest, CincoFontesTotaisESemModalidade) {
    const int chave = novoTitulo();
    pagamento(chave, QStringLiteral("100.00"));
    // The id returned here is what ties the payment of 50 to a modality. The payment of 100 has no
    // such link, and that difference is what ValorBaixadoSemModalidade has to notice.
    const QString modalidade = adminValor(
        QStringLiteral("INSERT INTO zorve_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, descricao_modalidade, valor)"
                       " VALUES (%1, 'TED', 50) RETURNING id_titulo_pagar_modalidade")
            .arg(chave));
    pagamento(chave, QStringLiteral("50.00"), modalidade);
    // A reversal needs two movements: this one, which is reversed, and the next one, which the
    // reversal generates. Neither gets a row in pagamento_titulo, so both history lines of 30 come
    // from the reversal tables.
    const QString estornado = adminValor(
        QStringLiteral("INSERT INTO zorve_fin.movimento_bancario (id_conta_corrente, especie, numero_documento, data)"
                       " VALUES (90001, 'TED', '700', current_date - 4) RETURNING id_movimento_bancario"));
    const QString gerado = adminValor(
        QStringLiteral("INSERT INTO zorve_fin.movimento_bancario (id_conta_corrente, especie, numero_documento, data)"
                       " VALUES (90001, 'EST', '701', current_date - 3) RETURNING id_movimento_bancario"));
    // One call writes the three remaining sources. The key 90501 is reused across the tables to
    // link them: the invoice payment points to return note 90501, whose number 4321 appears in the
    // document caption. %3, the title, is filled last and occurs in three of the inserts.
    admin(QStringLiteral("INSERT INTO zorve_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, data,"
                         " usuario_criacao, data_criacao) VALUES (90501, %1, %2, current_date - 3, 'CAIXA', current_date - 3);"
                         "INSERT INTO zorve_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, moeda_pagamento,"
                         " valor_bruto, valor_liquido) VALUES (90501, %3, 1, 30, 30);"
                         "INSERT INTO zorve_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data_pagamento, valor_bruto,"
                         " valor_liquido) VALUES (90501, %3, current_date - 2, 20, 20);"
                         "INSERT INTO zorve_mat.nota_devolucao (id_nota_devolucao, numero_nota_saida) VALUES (90501, 4321)"
                         " ON CONFLICT DO NOTHING;"
                         "INSERT INTO zorve_mat.nota_devolucao_abatimento VALUES (90501, 90501);"
                         "INSERT INTO zorve_ger.pagamento_fatura_wf (sequencial_titulo_pagar, data_pagamento, valor_bruto, valor_liquido)"
                         " VALUES (%3, current_date - 1, 7, 7)")
              .arg(estornado, gerado)
              .arg(chave));

    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    // The payment awaiting approval has no bank movement, so its document is made of the title's
    // own kind and number. The kind is read from the database because it comes from the copied
    // demo title.
    const QString especie = adminValor(QStringLiteral("SELECT e.codigo_especie FROM zorve_fin.titulo_pagar t JOIN zorve_fin.especie_titulo e"
                                                      " ON e.sequencial_especie_titulo = t.sequencial_especie_titulo"
                                                      " WHERE t.sequencial_titulo_pagar = %1")
                                           .arg(chave));
    // Six rows are expected from five sources, since the reversal gives two: the payment with
    // estorno 0 and its reversal with estorno 1, both showing 30.00 without a sign.
    QStringList esperado = {QStringLiteral("Aprovado/0/(CHQ) 555/100.00"), QStringLiteral("Aprovado/0/(CHQ) 555/50.00"),
                            QStringLiteral("Aprovado/0/(TED) 700/30.00"), QStringLiteral("Aprovado/1/(EST) 701/30.00"),
                            QStringLiteral("Aprovado/0/(DEV-NF: 4321)/20.00"),
                            QStringLiteral("Aguardando Aprovação/0/(%1) TST%2/7.00").arg(especie).arg(chave)};
    QStringList obtido = linhas(j.Q_Baixa);
    // Both lists are sorted, so this comparison checks which rows there are and not their order.
    // The order matters just for the first and last rows, checked below.
    esperado.sort();
    obtido.sort();
    EXPECT_EQ(obtido, esperado);
    j.Q_Baixa.first();
    EXPECT_EQ(j.Q_Baixa.fieldByName(QStringLiteral("CONCILIADO")).asString(), QStringLiteral("*"));
    j.Q_Baixa.last();
    EXPECT_EQ(j.Q_Baixa.fieldByName(QStringLiteral("CONCILIADO")).asString(), QString());
    // 100 + 50 + 30 - 30 + 20; the payment awaiting approval is left out.
    EXPECT_EQ(j.Q_Baixa.fieldByName(QStringLiteral("VALOR_LIQUIDADO")).asDecimal().toString(), QStringLiteral("170.00"));
    // The summary query must agree with the total carried on the history rows, since the panels
    // and the grid show the same title.
    EXPECT_EQ(j.Q_Resumo.fieldByName(QStringLiteral("VALOR_LIQUIDADO_N")).asDecimal().toString(), QStringLiteral("170.00"));
    // The panels show the totals in their formats.
    EXPECT_EQ(j.DBTextLiquidadoN->text(), QStringLiteral("170,00"));
    EXPECT_TRUE(j.b_imprimir->isEnabled());

    // The cursor is placed on a known row, the sixth, before the calculation. The count and
    // position checked afterwards would change if the method left a filter on or the cursor
    // elsewhere.
    j.Q_Baixa.last();
    // 100 + 30 - 30 + 20 + 7: every source but the payment made through a modality.
    EXPECT_EQ(j.ValorBaixadoSemModalidade().toString(), QStringLiteral("127.00"));
    EXPECT_EQ(j.Q_Baixa.recordCount(), 6);
    EXPECT_EQ(j.Q_Baixa.recNo(), 6);
    lista->Q_TituloPagar.cancel();
}

// A title without payments: the updated value is what is open, and nothing can be printed.
TEST_F(TituloPagarHistoricoTest, SemPagamentosNadaAImprimir) {
    const int chave = novoTitulo();
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    EXPECT_TRUE(j.Q_Baixa.isEmpty());
    EXPECT_FALSE(j.b_imprimir->isEnabled());
    // isHidden tells whether a widget was hidden explicitly, so it works although the window is
    // never shown here; isVisible would be false for both labels. With no payment row to read
    // from, the open amount comes from the label bound to the title.
    EXPECT_TRUE(j.DBTextAbertoBaixa->isHidden());
    EXPECT_FALSE(j.DBTextAbertoTitulo->isHidden());
    // With no rows to add, the sum stays a plain zero and prints as "0", not "0.00".
    EXPECT_EQ(j.ValorBaixadoSemModalidade().toString(), QStringLiteral("0"));
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Information, QStringLiteral("Não há Dados para Imprimir! "));
    // The handler is called directly because a click on the disabled button would do nothing. That
    // reaches the method's own check for an empty history.
    j.b_imprimirClick();
    lista->Q_TituloPagar.cancel();
}

// The currency captions: which foreign "Liquidado" lines show, and with which symbols.
TEST_F(TituloPagarHistoricoTest, LegendasDasMoedas) {
    // One row of the table: the configuration and payment that go in, and the captions that must
    // come out. The expected captions end in a space, which is part of the text.
    struct Caso {
        const char* nome;
        const char* config;     // SET clause of the configuration
        const char* pagoEm;     // currency of a payment, or nullptr
        const char* nacional;   // caption of the national panel
        const char* linha1;     // caption of the first foreign line, nullptr when hidden
        const char* linha2;
    } casos[] = {
        {"sem moeda estrangeira", "moeda_estrangeira1 = NULL, conta_moeda_internacional = 0", nullptr, "Moeda Nacional (R$) ",
         nullptr, nullptr},
        {"moeda estrangeira configurada", "moeda_estrangeira1 = 2, conta_moeda_internacional = 0", nullptr,
         "Moeda Nacional (R$) ", "Liquidado (US$) ", nullptr},
        {"pago em outra moeda", "moeda_estrangeira1 = 2, conta_moeda_internacional = 0", "3", "Moeda Nacional (R$) ",
         "Liquidado (€) ", nullptr},
        {"conta internacional sem pagamentos", "moeda_estrangeira1 = 2, conta_moeda_internacional = 1", nullptr,
         "Moeda Nacional (R$) ", nullptr, nullptr},
    };
    // The symbols are kept as one string of the form "1=R$,2=US$", to be written back after the
    // loop. The comma separates entries, so this relies on no symbol containing one.
    const QString cifras = adminValor(QStringLiteral("SELECT string_agg(codigo_indice || '=' || cifra, ',' ORDER BY codigo_indice)"
                                                     " FROM zorve_fin.indice WHERE codigo_indice IN (1, 2, 3)"));
    admin(QStringLiteral("UPDATE zorve_fin.indice SET cifra = CASE codigo_indice WHEN 1 THEN 'R$' WHEN 2 THEN 'US$' ELSE '€' END"
                         " WHERE codigo_indice IN (1, 2, 3)"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        admin(QStringLiteral("UPDATE zorve.config_zorve SET %1").arg(QLatin1String(caso.config)));
        // A new title for each case keeps a payment made in one currency from reaching the next
        // case.
        const int chave = novoTitulo();
        // In the third case the payment is in currency 3 while currency 2 is configured. The line
        // must then show €, so the currency really paid takes precedence over the configured one.
        if (caso.pagoEm) pagamento(chave, QStringLiteral("10.00"), {}, QLatin1String(caso.pagoEm));
        TF_Titulo_Pagar_Detalhe& j = abre(chave);
        // fromUtf8 is needed for captions such as "Liquidado (€) ", where the euro sign takes
        // several bytes; reading them as Latin-1 would give other characters.
        EXPECT_EQ(j.lbMoedaNacional->text(), QString::fromUtf8(caso.nacional));
        EXPECT_EQ(j.LbEstrangeira1->isHidden(), caso.linha1 == nullptr);
        if (caso.linha1) {
            EXPECT_EQ(j.LbEstrangeira1->text(), QString::fromUtf8(caso.linha1));
        }
        EXPECT_EQ(j.LbEstrangeira2->isHidden(), caso.linha2 == nullptr);
        // Putting the captions back leaves nothing appended for the next opening.
        j.RestauraLegendasMoeda();
        // The symbol is added to the label's present text, so without this reset a second opening
        // would add to the first, as in "Liquidado (US$) (US$) ".
        EXPECT_EQ(j.LbEstrangeira1->text(), QStringLiteral("Liquidado"));
        EXPECT_EQ(j.lbMoedaNacional->text(), QStringLiteral("Moeda Nacional"));
        lista->Q_TituloPagar.cancel();
    }
    // Each pair is split at its first equals sign: "2=US$" gives code 2 and symbol US$. Taking
    // everything after that sign keeps a symbol that holds one itself.
    for (const QString& par : cifras.split(u','))
        admin(QStringLiteral("UPDATE zorve_fin.indice SET cifra = '%1' WHERE codigo_indice = %2").arg(par.section(u'=', 1), par.section(u'=', 0, 0)));
}

// The printout read back from its PDF: the title, a payment's document and the totals.
TEST_F(TituloPagarHistoricoTest, ImpressaoDoHistorico) {
    const int chave = novoTitulo();
    pagamento(chave, QStringLiteral("250.00"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    // The folder and the PDF in it are deleted when the test ends, so the text has to be read
    // before then.
    QTemporaryDir pasta;
    report::Report relatorio;
    j.MontaRelatorioHistorico(relatorio, false);
    relatorio.device = report::Report::Device::PdfFile;
    relatorio.outputFileName = pasta.filePath(QStringLiteral("historico.pdf"));
    // The rest reads the file, so a failed print stops the test here.
    ASSERT_TRUE(relatorio.print());
    const QString pdf = pdfText(relatorio.outputFileName);
    for (const QString& esperado : {QStringLiteral("Histórico Pagamento"), QStringLiteral("TST%1").arg(chave), QStringLiteral("(CHQ) 555"),
                                    QStringLiteral("250,00"), QStringLiteral("Em Aberto"), QStringLiteral("Emissão :")})
        EXPECT_TRUE(pdf.contains(esperado)) << esperado.toStdString() << "\n" << pdf.toStdString();
    lista->Q_TituloPagar.cancel();
}

// The cancelled electronic payments, the advance that paid the title and the approvals show
// their tabs only with something to show.
TEST_F(TituloPagarHistoricoTest, OutrosHistoricosMostramSuasAbas) {
    const int chave = novoTitulo();
    // The advance is itself a title, marked by origem 'A'. It is created before the window opens
    // but not yet linked to the paid title, so the first check still finds nothing.
    const int adiantamento = novoTitulo(QStringLiteral("origem = 'A'"));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    auto visivel = [&j](QWidget* aba) { return j.PageControl1->isTabVisible(j.PageControl1->indexOf(aba)); };
    // The first call covers the hidden tabs and the second, on the same window, covers showing
    // them again. One call could not tell a tab that follows the data from one that never changes.
    j.AbreOutrosHistoricos();
    EXPECT_FALSE(visivel(j.TabSheet7));
    EXPECT_FALSE(visivel(j.tabTitulosAdiantamento));
    EXPECT_FALSE(visivel(j.tbsHistoricoAprovacao));

    // The same advance pays the title twice, 400 and 100, so that TOTAL_PAGO has something to add:
    // 500.00. The return code 'R' is stored as such and must be shown as "Rejeitado". The approval
    // tab depends on a parameter, raised here to two approvals.
    admin(QStringLiteral("INSERT INTO zorve_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, retorno)"
                         " VALUES (90601, 'PF-1', 'R') ON CONFLICT DO NOTHING;"
                         "INSERT INTO zorve_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar, sequencial_pagamento,"
                         " usuario_cancelamento, data_cancelamento) VALUES (%1, 90601, 'CAIXA', current_date);"
                         "INSERT INTO zorve_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, sequencial_titulo_adiantamento,"
                         " valor_pago) VALUES (%1, %2, 400), (%1, %2, 100);"
                         "UPDATE zorve_fin.parametros SET qtde_aprovacao_financeira = 2")
              .arg(chave)
              .arg(adiantamento));
    // The parameter is shared by all titles, so the guard puts it back to 1 even when the test
    // leaves early through an exception.
    const auto restaura = qScopeGuard([] { admin(QStringLiteral("UPDATE zorve_fin.parametros SET qtde_aprovacao_financeira = 1")); });
    j.AbreOutrosHistoricos();
    EXPECT_TRUE(visivel(j.TabSheet7));
    EXPECT_EQ(j.Q_HistoricoCancelamentoPagFor.fieldByName(QStringLiteral("RETORNO")).asString(), QStringLiteral("Rejeitado"));
    EXPECT_TRUE(visivel(j.tabTitulosAdiantamento));
    EXPECT_EQ(j.Q_TitulosAdiantamento.fieldByName(QStringLiteral("TOTAL_PAGO")).asDecimal().toString(), QStringLiteral("500.00"));
    EXPECT_TRUE(visivel(j.tbsHistoricoAprovacao));
    // The test inserts no approval row; the entry expected here is the one for the title's
    // creation.
    EXPECT_EQ(j.Q_HistoricoAprovacao.fieldByName(QStringLiteral("TIPO_DESCRICAO")).asString(), QStringLiteral("Criação"));
    lista->Q_TituloPagar.cancel();
}

// ---- attachments --------------------------------------------------------------------------

// Stored names never leave the session's folder, whatever they hold.
TEST(AnexosNomeSeguro, FicaNaPastaDaSessao) {
    // Each pair is a stored name and the base name it must become. Both kinds of slash and a drive
    // prefix count as separators, and control characters are dropped. A name that is nothing but
    // ".." would mean the parent folder, so a fixed name replaces it.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("../../x"), QStringLiteral("x")},
        {QStringLiteral("/etc/passwd"), QStringLiteral("passwd")},
        {QStringLiteral("a\\b.txt"), QStringLiteral("b.txt")},
        {QStringLiteral("C:relatorio.pdf"), QStringLiteral("relatorio.pdf")},
        {QStringLiteral("linha\nquebrada.txt"), QStringLiteral("linhaquebrada.txt")},
        {QStringLiteral(".."), QStringLiteral("anexo")},
        {QStringLiteral("nota fiscal.pdf"), QStringLiteral("nota fiscal.pdf")},
    };
    QString pasta;
    for (const auto& [nome, base] : casos) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_EQ(Anexos::NomeSeguro(nome), base);
        const QString caminho = Anexos::GravaTemporario(nome, QByteArrayLiteral("conteudo"));
        const QFileInfo info(caminho);
        // The first case sets the folder and each later one must land in the same place, whatever
        // path its name tried to give.
        if (pasta.isEmpty()) pasta = info.absolutePath();
        EXPECT_EQ(info.absolutePath(), pasta);
        EXPECT_EQ(info.fileName(), base);
        // The mask keeps the bits that must be off: execution for anyone and reading by others.
        // Comparing with an empty set fails if even one of them is on.
        EXPECT_EQ(info.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ReadOther), QFile::Permissions());
    }
    EXPECT_EQ(QFileInfo(pasta).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
}

// Adds what attachments need: source files in a temporary folder, saving through the record
// window, and reading back what the database holds. It inherits the titles and the opening steps
// from the history fixture.
class TituloPagarAnexosTest : public TituloPagarHistoricoTest {
protected:
    // Adds an attachment through the record window as the user would: choose, describe, save.
    void anexa(TF_Titulo_Pagar_Detalhe& j, const QString& arquivo, const QString& descricao) {
        TF_Titulo_Pagar_Detalhe_Anexos& r = *j.F_Titulo_Pagar_Detalhe_Anexos;
        db::Query& q = j.Q_TituloPagarAnexos;
        r.MainTable = &q;
        q.insert();
        // The file chooser is replaced by a function that returns the path at once, so no real
        // dialog opens. An empty path skips the choice and an empty description leaves the field
        // unset; these are the two refused saves. Grava then throws and the inserted row stays
        // pending, for the caller to cancel.
        r.OpenDialogAnexo = [arquivo] { return arquivo; };
        if (!arquivo.isEmpty()) r.B_AnexoClick();
        if (!descricao.isEmpty()) q.fieldByName(QStringLiteral("DESCRICAO")).setAsString(descricao);
        r.Grava();
    }
    QString arquivo(const QString& nome, const QByteArray& conteudo) {
        const QString caminho = pasta.filePath(nome);
        // The file is closed when f goes out of scope at the return, so its content is on disk
        // before the caller uses the path.
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return caminho;
    }
    QString guardado(int chave) {
        // Each row reads "description:name:content", for example "Boleto:boleto.pdf:PDF-1", with
        // "-" for a row stored without content. No rows give NULL, which compares equal to an
        // empty string in the tests.
        return adminValor(QStringLiteral("SELECT string_agg(descricao || ':' || nome_arquivo || ':' || coalesce(convert_from(arquivo, 'UTF8'), '-'),"
                                         " ' ' ORDER BY id_titulo_pagar_anexos) FROM zorve_fin.titulo_pagar_anexos"
                                         " WHERE sequencial_titulo_pagar = %1")
                              .arg(chave));
    }
    QTemporaryDir pasta;
};

// Saving stores the row and the content together; changing only the description keeps the
// file; opening writes the stored content under its base name and hands it to the desktop.
TEST_F(TituloPagarAnexosTest, GravaAlteraEAbre) {
    const int chave = novoTitulo();
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    j.tabAnexosShow();
    // Without attachments there is nothing to change or delete, so both buttons are off until a
    // saved row is loaded again below.
    EXPECT_FALSE(j.B_ModificaAnexos->isEnabled());
    EXPECT_FALSE(j.B_ExcluiAnexos->isEnabled());
    anexa(j, arquivo(QStringLiteral("boleto.pdf"), QByteArrayLiteral("PDF-1")), QStringLiteral("Boleto"));
    EXPECT_EQ(guardado(chave), QStringLiteral("Boleto:boleto.pdf:PDF-1"));

    j.AbreAnexos();
    EXPECT_TRUE(j.B_ModificaAnexos->isEnabled());
    TF_Titulo_Pagar_Detalhe_Anexos& r = *j.F_Titulo_Pagar_Detalhe_Anexos;
    r.MainTable = &j.Q_TituloPagarAnexos;
    j.Q_TituloPagarAnexos.edit();
    j.Q_TituloPagarAnexos.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Boleto do banco"));
    // No file is chosen before this save, so the stored name and content must survive it.
    r.Grava();
    EXPECT_EQ(guardado(chave), QStringLiteral("Boleto do banco:boleto.pdf:PDF-1"));

    // The name is written straight to the table, past the record window, so it is the opening step
    // that has to reduce "../../x" to "x".
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar_anexos SET nome_arquivo = '../../x' WHERE sequencial_titulo_pagar = %1").arg(chave));
    j.AbreAnexos();
    QUrl aberto;
    // Stands in for the desktop: it records the address it is given and reports success, so the
    // file written can be examined without starting a program.
    j.AbreArquivo = [&aberto](const QUrl& url) {
        aberto = url;
        return true;
    };
    j.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
    QFile escrito(aberto.toLocalFile());
    EXPECT_EQ(QFileInfo(escrito).fileName(), QStringLiteral("x"));
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.readAll(), QByteArrayLiteral("PDF-1"));

    // A desktop that cannot open the file answers false, and the click must turn that into an
    // error instead of ending silently.
    j.AbreArquivo = [](const QUrl&) { return false; };
    EXPECT_THROW(j.cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(), std::runtime_error);
    j.Q_TituloPagarAnexos.cancelUpdates();
    lista->Q_TituloPagar.cancel();
}

// A missing file or description, and a file that cannot be read: the message or the error,
// and neither row nor content stored.
TEST_F(TituloPagarAnexosTest, SaveRecusadoNaoGuardaNada) {
    const int chave = novoTitulo();
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    {
        // Each refused save has its own block, so the expected message belongs to that attempt
        // alone.
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Error, QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
        EXPECT_THROW(anexa(j, QString(), QStringLiteral("Sem arquivo")), Abort);
        // The refusal leaves the new row in insert mode. It is dropped here so that the next
        // attempt starts from a clean query.
        j.Q_TituloPagarAnexos.cancel();
    }
    {
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Error,
                        QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
        EXPECT_THROW(anexa(j, arquivo(QStringLiteral("a.txt"), "a"), QString()), Abort);
        j.Q_TituloPagarAnexos.cancel();
    }
    // The steps of anexa are written out here because the file has to vanish between being chosen
    // and being saved.
    const QString sumido = arquivo(QStringLiteral("sumido.txt"), "b");
    TF_Titulo_Pagar_Detalhe_Anexos& r = *j.F_Titulo_Pagar_Detalhe_Anexos;
    r.MainTable = &j.Q_TituloPagarAnexos;
    j.Q_TituloPagarAnexos.insert();
    r.OpenDialogAnexo = [sumido] { return sumido; };
    r.B_AnexoClick();
    QFile::remove(sumido);
    j.Q_TituloPagarAnexos.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Some antes de gravar"));
    // This is a runtime_error and not an Abort: the failure comes from reading the file, not from
    // a rule that shows a message first.
    EXPECT_THROW(r.Grava(), std::runtime_error);
    // All three attempts used the same title, so this one check covers them together.
    EXPECT_EQ(guardado(chave), QString());
    j.Q_TituloPagarAnexos.cancelUpdates();
    lista->Q_TituloPagar.cancel();
}

}  // namespace
