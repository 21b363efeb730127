// The "Nota Entrada" / "Compensação" tab of the title record window on copies of demo titles:
// the invoices a title pays, an advance's compensation totals, and the attachments of an
// invoice and of its titles.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBGrid.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "TitulosDemo.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

// Each test builds its rows by SQL first, then calls abre, which loads the detail window from the
// list's query, and last checks the window's queries, labels and buttons. The order matters
// because the tab is filled once, in AbreNotaEntrada. The title stays in edit state afterwards, so
// a test cancels the list's query before it opens another title.
class TituloPagarNotaEntradaTest : public DataModuleFixture {
protected:
    // Runs once for the whole suite, so the tests work on copies with new keys and leave the
    // loaded titles as they are.
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        lista = std::make_unique<TF_Titulo_Pagar>();
    }
    void TearDown() override {
        // The window goes before the base fixture is torn down, the reverse of the order in SetUp.
        lista.reset();
        DataModuleFixture::TearDown();
    }

    // A copy of an open demo title under a new key, worth 1,000 and with one cost line on a
    // budget item, with `ajustes` applied.
    int novoTitulo(const QString& ajustes = {}) {
        // The row travels through jsonb so that every column is copied without being named, and
        // only the key and the number are replaced. The sequence is read once in the subquery, so
        // both use the same value: key 123 gives the number NE123.
        const QString chave = adminValor(
            QStringLiteral("INSERT INTO zorve_fin.titulo_pagar SELECT (jsonb_populate_record(NULL::zorve_fin.titulo_pagar, to_jsonb(t)"
                           " || jsonb_build_object('sequencial_titulo_pagar', n.k, 'numero_titulo', 'NE' || n.k))).*"
                           " FROM zorve_fin.titulo_pagar t, (SELECT nextval('zorve_fin.sq_titulo_pagar') k) n"
                           " WHERE t.sequencial_titulo_pagar = 91002 RETURNING sequencial_titulo_pagar"));
        // PostgreSQL refuses two assignments to one column in a SET, so `ajustes` must not name
        // the four columns set here. That is why the tests link an invoice with an UPDATE of their
        // own. Both strings go into a single arg call, so a percent mark inside `ajustes` is not
        // taken for a placeholder.
        admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET valor = 1000, data_baixa = NULL, codigo_indice = 1,"
                             " sequencial_nota_entrada = NULL %1 WHERE sequencial_titulo_pagar = %2;"
                             "INSERT INTO zorve_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, valor)"
                             " VALUES (%2, (SELECT min(codigo_empenho) FROM zorve_ger.empenho), 1000)")
                  .arg(ajustes.isEmpty() ? QString() : QStringLiteral(", ") + ajustes, chave));
        return chave.toInt();
    }
    // A purchase invoice of company 1 worth `total`.
    int nota(const QString& total) {
        // Key and number grow with the count of invoices from 95000 up: the first is 95000 with
        // number 8000, the next 95001 with 8001. This holds only while none of them is deleted.
        return adminValor(QStringLiteral("INSERT INTO zorve_mat.nota_entrada (id_nota_entrada, codigo_empresa, numero_nota, tipo_nota,"
                                         " data_entrada, data_emissao, valor_total, especie, serie)"
                                         " SELECT 95000 + count(*), 1, 8000 + count(*), 'N', DATE '2026-12-01', DATE '2026-11-30', %1,"
                                         " 'NFE', '1' FROM zorve_mat.nota_entrada WHERE id_nota_entrada >= 95000"
                                         " RETURNING id_nota_entrada")
                              .arg(total))
            .toInt();
    }

    TF_Titulo_Pagar_Detalhe& abre(int chave) {
        db::Query& q = lista->Q_TituloPagar;
        lista->AbreParaAdiantamento(chave);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // method returns a reference.
        EXPECT_EQ(q.recordCount(), 1);
        TF_Titulo_Pagar_Detalhe& j = *lista->Detalhe;
        // The detail window works on the list's own query, so it needs that query positioned and
        // in edit state before AbreNotaEntrada loads the tab.
        j.MainTable = &q;
        j.AtivaOuDesativa = true;
        q.edit();
        j.AbreNotaEntrada();
        return j;
    }
    // Gives the decimal with the scale it came with, so 0 and 0.00 are different results here, and
    // a null is told apart from both.
    static QString valor(db::Query& q, const char* campo) {
        const db::Field& f = q.fieldByName(QLatin1String(campo));
        return f.isNull() ? QStringLiteral("null") : f.asDecimal().toString();
    }

    std::unique_ptr<TF_Titulo_Pagar> lista;
};

// An advance's compensation by each source: its own invoice larger than itself (all of it
// compensated, nothing left), an invoice's due row and a receivable that reimbursed part of
// it, nothing at all, and a refused advance that shows no totals.
TEST_F(TituloPagarNotaEntradaTest, CompensacaoDoAdiantamento) {
    struct Caso {
        const char* nome;
        // Runs between the creation of the title and its opening, so the window already finds
        // these rows when it loads.
        std::function<void(int chave)> prepara;
        const char* esperado;  // "valor/compensado/ressarcido/saldo", or "" for no row
    };
    const Caso casos[] = {
        {"nota maior que o adiantamento",
         [this](int chave) {
             // The invoice of 1,500 covers the advance of 1,000, and the compensation stops at the
             // advance: 1000.00 compensated and a balance of 0.00, not -500.
             admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET sequencial_nota_entrada = %1 WHERE sequencial_titulo_pagar = %2")
                       .arg(nota(QStringLiteral("1500")))
                       .arg(chave));
         },
         "1000.00/1000.00/0/0.00"},
        {"vencimento de nota e ressarcimento",
         [this](int chave) {
             const int n = nota(QStringLiteral("2000"));
             // The title's key also serves as key of the advance and of the receivable. What
             // counts is the due row's 300, not the invoice's 2,000, and the 200 received, not the
             // receivable's 250: 1000 - 300 - 200 leaves 500.
             admin(QStringLiteral("INSERT INTO zorve_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento,"
                                  " valor, valor_pago) VALUES (%1, %2, DATE '2026-12-10', 300, 300);"
                                  "INSERT INTO zorve_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar, valor)"
                                  " VALUES (%2, %2, 1000);"
                                  "UPDATE zorve_fin.titulo_pagar SET id_adiantamento_fornecedor = %2 WHERE sequencial_titulo_pagar = %2;"
                                  "INSERT INTO zorve_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, valor_pago)"
                                  " VALUES (%2, 1, 250, 200);"
                                  "INSERT INTO zorve_fin.adiantamento_resarcimento VALUES (%2, %2)")
                       .arg(n)
                       .arg(chave));
         },
         "1000.00/300.00/200.00/500.00"},
        {"sem nota nem ressarcimento", [](int) {}, "1000.00/0/0/1000.00"},
        {"recusado", [](int chave) {
             admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET situacao_aprovacao = 'R' WHERE sequencial_titulo_pagar = %1").arg(chave));
         },
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int chave = novoTitulo(QStringLiteral("origem = 'A', situacao_aprovacao = NULL"));
        c.prepara(chave);
        TF_Titulo_Pagar_Detalhe& j = abre(chave);
        if (QLatin1String(c.esperado).isEmpty()) {
            EXPECT_TRUE(j.Q_Total.isEmpty());
        } else {
            // Fatal, since the fields below can only be read from an existing row.
            ASSERT_EQ(j.Q_Total.recordCount(), 1);
            const QString obtido = QStringList{valor(j.Q_Total, "VALOR_ADIANTAMENTO"), valor(j.Q_Total, "T_COMPENSADO"),
                                               valor(j.Q_Total, "T_RESARCIDO"), valor(j.Q_Total, "SALDO")}
                                       .join(u'/');
            EXPECT_EQ(obtido.toStdString(), c.esperado);
        }
        // Leaves the edit state that abre set, so the next case can list another title.
        lista->Q_TituloPagar.cancel();
    }
    // The panel shows the totals in their format.
    const int chave = novoTitulo(QStringLiteral("origem = 'A'"));
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET sequencial_nota_entrada = %1 WHERE sequencial_titulo_pagar = %2")
              .arg(nota(QStringLiteral("1500")))
              .arg(chave));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    EXPECT_EQ(j.findChild<QLabel*>(QStringLiteral("DBTextT_COMPENSADO"))->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(j.findChild<QLabel*>(QStringLiteral("DBTextSALDO"))->text(), QStringLiteral("0,00"));
    j.MostraCompensacao(true);
    // isHidden reads the panel's own state, whereas isVisible would also depend on the window
    // being on screen.
    EXPECT_FALSE(j.p_Total->isHidden());
    j.MostraCompensacao(false);
    EXPECT_TRUE(j.p_Total->isHidden());
    EXPECT_TRUE(j.gbTipoBaixa->isHidden());
    lista->Q_TituloPagar.cancel();
}

// The invoices of a title through their due rows, with what each paid and the footer total;
// the invoice's attachments with those of its titles, opened from the invoice window; an
// invoice with none gives the warning.
TEST_F(TituloPagarNotaEntradaTest, NotasDoTituloESeusAnexos) {
    const int chave = novoTitulo();
    const int n1 = nota(QStringLiteral("5000"));
    const int n2 = nota(QStringLiteral("700"));
    // The second row pays 400.50 on a due value of 400, so the footer's 600 + 400.50 = 1.000,50
    // shows that it adds what was paid; the due values would give 1.000,00.
    admin(QStringLiteral("INSERT INTO zorve_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, data_vencimento,"
                         " valor, valor_pago) VALUES (%1, %3, DATE '2026-12-10', 600, 600), (%2, %3, DATE '2026-12-11', 400, 400.50)")
              .arg(n1)
              .arg(n2)
              .arg(chave));
    TF_Titulo_Pagar_Detalhe& j = abre(chave);
    EXPECT_EQ(j.Q_NotaEntrada.recordCount(), 2);
    EXPECT_EQ(j.lbTotalPagoNota->text(), QStringLiteral("1.000,50"));
    EXPECT_TRUE(j.B_AnexosNotaEntrada->isEnabled());
    {
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Warning, QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
        j.B_AnexosNotaEntradaClick();
    }
    // The stored name carries a parent directory, and the file handed to the opener must be plain
    // danfe.pdf.
    admin(QStringLiteral("INSERT INTO zorve_mat.nota_entrada_anexos (sequencial_nota_entrada, descricao, nome_arquivo, arquivo)"
                         " VALUES (%1, 'DANFE', '../danfe.pdf', convert_to('PDF-NOTA', 'UTF8'));"
                         "INSERT INTO zorve_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao,"
                         " nome_arquivo, arquivo) VALUES (nextval('zorve_fin.sq_titulo_pagar_anexos'), %2, 'Boleto', 'boleto.pdf',"
                         " convert_to('PDF-TITULO', 'UTF8'))")
              .arg(n1)
              .arg(chave));
    j.Q_NotaEntrada.first();
    // Only the first invoice received an attachment, so the rest makes sense only with that row
    // current.
    ASSERT_EQ(j.Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asInteger(), n1);
    QStringList origens;
    QByteArray aberto;
    // Takes the place of the real opener and reads the file during the call, so the test does not
    // depend on how long the file is kept.
    j.AbreArquivoNotaEntrada = [&aberto](const QUrl& url) {
        QFile f(url.toLocalFile());
        EXPECT_EQ(url.fileName(), QStringLiteral("danfe.pdf"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        aberto = f.readAll();
        return true;
    };
    // Must be in place before the click below, which returns only once the modal window has
    // closed.
    ModalDriver janela([&origens](QWidget* w) {
        auto* anexos = qobject_cast<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada*>(w);
        ASSERT_NE(anexos, nullptr);
        db::Query& q = anexos->Q_NotaEntradaAnexos;
        for (q.first(); !q.eof(); q.next()) origens << q.fieldByName(QStringLiteral("ORIGEM")).asString();
        // The loop ends past the last row; going back to the first makes the next call open the
        // invoice's file and not the title's.
        q.first();
        anexos->cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
        anexos->B_Sair->click();
    });
    j.B_AnexosNotaEntradaClick();
    EXPECT_TRUE(janela.ran());
    // The invoice's own attachment comes first, then the title's, labelled with the number
    // novoTitulo gave it.
    EXPECT_EQ(origens, (QStringList{QStringLiteral("Nota Entrada"), QStringLiteral("Título - NE%1").arg(chave)}));
    EXPECT_EQ(aberto, QByteArrayLiteral("PDF-NOTA"));

    // A title with nothing open has no quote of the day on the history tab.
    lista->Q_TituloPagar.fieldByName(QStringLiteral("COTACAO_HOJE")).setValue(5);
    // The quote starts at 5, so the zero checked below can only come from ZeraCotacaoSemAberto.
    lista->Q_TituloPagar.fieldByName(QStringLiteral("VALOR_ABERTO")).setValue(0);
    j.ZeraCotacaoSemAberto();
    EXPECT_EQ(lista->Q_TituloPagar.fieldByName(QStringLiteral("COTACAO_HOJE")).asDecimal(), Decimal::fromInt(0));
    lista->Q_TituloPagar.cancel();
}

}  // namespace
