// The payment plan of a purchase order: the checks before an instalment is stored, the
// rows written or dropped at once, the due dates and minimum terms of the payment forms,
// the instalments' values against the day's cash, and the cash window.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "purchase/JanelaDeDetalhe.h"
#include "purchase/U_DisponibilidadeCaixaDetalhe.h"
#include "purchase/U_OrdemCompra.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

// Changes made here bypass the window's datasets, so rows or settings altered this way reach an
// open window only once it reads them again. The shown calls pass several statements at once,
// separated by semicolons.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The test's order: company 1, pending, 10 heads of 20 @ at 500.00 (100,000.00).
constexpr int kOrdem = 950601;

// Rows that hang on the order go before the order itself. Authority days and holidays are removed
// only from 2033 on, so tests that need their own calendar or cash use dates in that year. The
// updates set the baseline the expectations count on: daily authority off, commitment 1 for cash,
// 2 for term and 3 for transfers. Payment forms added by the tests are not removed here, which is
// why their inserts carry ON CONFLICT DO NOTHING.
const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 950601;
DELETE FROM zorve_pec.acerto_lote WHERE id_acerto = 950601;
DELETE FROM zorve_pec.acerto WHERE id_acerto = 950601;
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 950601;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 950601;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950601;
DELETE FROM zorve_pec.alcada_compra_diaria WHERE codigo_empresa = 1 AND data >= DATE '2033-01-01';
DELETE FROM zorve.feriado WHERE data >= DATE '2033-01-01';
DELETE FROM zorve_fin.parametros_empenho;
DELETE FROM zorve_fin.parametros;
UPDATE zorve_pec.parametros SET ativa_alcada_compra = 0, aprovacao_ordem_compra = 0, empenho_transferencia = 3
 WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametro_ordem_compra_gado SET informar_preco_tabela_oc = 0, validar_cota_oc = 0, controle_desconto = 0
 WHERE codigo_empresa = 1;
UPDATE zorve.config_zorve SET empenho_a_vista = 1, empenho_a_prazo = 2, gera_faturamento_ordem_compra = 0,
       utiliza_ordem_recebimento = 0;
)SQL";

// The order's valor_total agrees with its single item: 10 x 20 x 500 = 100000. The expected
// instalment values are shares of that sum, so changing the quantity, weight or price here changes
// them too.
const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete,
       sequencial_transportadora, peso_morto, funrural_livre, valor_total)
VALUES (950601, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 10, 1, 'P', 'C', 1, 1, 0, 100000);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       quantidade, peso_medio, valor_arroba, valor_pauta, id_raca, forma_pagamento, situacao)
VALUES (950601, 950601, 1, 10, 20, 500, 4850, 1, 'VI', 'O');
)SQL";

// Tests type into the grid or set dataset fields, post, and then compare the dataset's state with
// what admin SQL finds in the tables. The two views are checked apart because a row can sit in the
// dataset without having been stored.
class OrdemCompraFormaPagamentoTest : public JanelaDeDetalhe {
protected:
    OrdemCompraFormaPagamentoTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // This is the window's own dataset, not a copy: moving its cursor or cancelling it changes
    // what the grid shows. The tests use it after abre() has opened the order.
    db::Query& formas() const { return detalhe->Q_Forma_Pagamento; }
    DBGrid* grade() const { return detalhe->grd_FormaPagamento; }

    // A stored instalment of the test's order.
    static void guarda(int id, int codigo, const char* percentual, const char* data = "current_date") {
        // The form's type is copied from its own table, so an unknown code selects nothing and
        // stores no row, without an error. The date is pasted in as an SQL expression, hence "DATE
        // '2033-05-09'" with its inner quotes. Value and cash start at 0, so any other figure read
        // later was written by the window.
        admin(QStringLiteral("INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, "
                             "id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data, sequencial_especie_titulo, "
                             "forma_pagamento, valor_parcela, caixa_disponivel) "
                             "SELECT %1, 950601, %2, %3, %4, 90001, f.tipo, 0, 0 FROM zorve_mat.forma_pagamento f "
                             "WHERE f.codigo_forma_pagamento = %2")
                  .arg(id)
                  .arg(codigo)
                  .arg(QLatin1String(percentual), QLatin1String(data)));
    }
    // The stored plan: "code:share" of each row, in key order.
    static QString plano() {
        // A null form code shows as "-", and a plan without rows gives an empty string instead of
        // null. Shares are cast to two decimals, so 60 reads "1:60.00" for form 1. A row whose
        // share is null turns the whole concatenation null, and string_agg skips it.
        return adminValor(QStringLiteral("SELECT coalesce(string_agg(coalesce(codigo_forma_pagamento::text, '-') || ':' || "
                                         "porcentagem::numeric(7,2), ' ' ORDER BY id_forma_pagamen_ordem_compra), '') "
                                         "FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 950601"));
    }

    // Both tab levels are switched to the payment plan, because typing into cells and grabbing
    // their pixels need a grid that is shown and laid out. Pending events are processed so that
    // this has happened before the test goes on.
    void abre() {
        abreOrdem(kOrdem);
        detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet2);
        detalhe->PageControlItens->setCurrentWidget(detalhe->tabFormaPagamento);
        QApplication::processEvents();
    }

    // The row comes from the dataset's cursor and the column from the field name, so the result
    // follows the current row at the time of the call. Take the index before moving the cursor if
    // the earlier row is still wanted.
    QModelIndex celula(const QString& campo) const {
        return grade()->datasetModel()->index(formas().currentRow(), grade()->columnByField(campo)->index());
    }
    // Types into the current row's cell and leaves it with Enter.
    void digita(const QString& campo, const QString& texto) {
        // The cell is opened for editing first, since indexWidget() finds an editor only while one
        // is open. Selecting the old text makes the typed keys replace it instead of adding to it,
        // and Enter commits the value.
        const QModelIndex indice = celula(campo);
        grade()->setFocus();
        grade()->setCurrentIndex(indice);
        grade()->edit(indice);
        auto* editor = qobject_cast<QLineEdit*>(grade()->indexWidget(indice));
        // A fatal assertion leaves only this helper; the calling test carries on with its next
        // statement, so a failure here can bring further ones after it.
        ASSERT_NE(editor, nullptr) << campo.toStdString();
        editor->selectAll();
        QTest::keyClicks(editor, texto);
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // A new row through the include button, its payment form and species typed.
    void novaLinha(const char* codigo, const char* especie = "DP") {
        // The include button has to leave the dataset in Insert before anything is typed,
        // otherwise the keys would change an existing row. The form is typed before the species,
        // and the share is left to the caller.
        detalhe->SpeedButton15->click();
        ASSERT_EQ(formas().state(), db::Dataset::State::Insert);
        digita(QStringLiteral("Código"), QLatin1String(codigo));
        digita(QStringLiteral("ESPECIE_TITULO"), QLatin1String(especie));
    }
    // Posts the row as the grid does when it is left: a refusal stays in edit.
    void grava() { guard([this] { formas().post(); })(); }
    // Names are decoded as UTF-8 because some fields have accents, such as "Descrição"; Latin-1
    // decoding would garble them and the field would not be found.
    QString campo(const char* nome) const { return formas().fieldByName(QString::fromUtf8(nome)).asString(); }
};

}  // namespace

// Two rows of 60 and 40: a third of 1 is refused; a single row of 100 is stored at once; a
// row of 100.01 is refused before the stored shares are read.
TEST_F(OrdemCompraFormaPagamentoTest, SomaDosPercentuaisNaoPassaDeCem) {
    // 60 + 40 uses up exactly 100, so even one more point has to be refused.
    guarda(950601, 1, "60");
    guarda(950602, 2, "40");
    abre();
    const QString soma = QStringLiteral("Soma do Percentual não deve ultrapassar 100%");
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, soma);
        novaLinha("1");
        digita(QStringLiteral("Percentual"), QStringLiteral("1"));
        grava();
        // Still being in Insert shows that the refusal kept the typed row open for correction
        // instead of storing or discarding it.
        EXPECT_EQ(formas().state(), db::Dataset::State::Insert);
    }
    // The refused row has to be dropped by hand before a new one is begun; the stored plan is then
    // compared to show that the attempt left no trace.
    formas().cancel();
    EXPECT_EQ(plano(), QStringLiteral("1:60.00 2:40.00"));

    admin(QStringLiteral("DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 950601"));
    // The query is closed on purpose: if it is still inactive after the next refusal, a lone share
    // above 100 was turned down without reading the stored sum.
    detalhe->Q_Porcentagem.close();
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, soma);
        novaLinha("1");
        // The share is typed with a decimal comma, as a user of the Portuguese interface would.
        digita(QStringLiteral("Percentual"), QStringLiteral("100,01"));
        grava();
        EXPECT_EQ(formas().state(), db::Dataset::State::Insert);
        EXPECT_FALSE(detalhe->Q_Porcentagem.active());
    }
    // The same refused row is corrected in place. With no other row stored the sum is 0 + 100 =
    // 100, which is allowed because only a sum above 100 is refused.
    digita(QStringLiteral("Percentual"), QStringLiteral("100"));
    grava();
    EXPECT_EQ(formas().state(), db::Dataset::State::Browse);
    // No pending updates and a matching table together show that posting wrote the row at once.
    // The count of 1 also shows that the two rows deleted by admin SQL have left the dataset.
    EXPECT_FALSE(formas().updatesPending());
    EXPECT_EQ(plano(), QStringLiteral("1:100.00"));
    EXPECT_EQ(formas().recordCount(), 1);
}

// An edited row counts its own stored share out of the total, also once its cell is left:
// 40 becomes 30 (90 in all), then 50 is refused (110 in all).
TEST_F(OrdemCompraFormaPagamentoTest, EdicaoContaOPercentualGravadoDaLinha) {
    guarda(950601, 1, "60");
    guarda(950602, 2, "40");
    abre();
    // The row is found by its key, so the test does not depend on where opening the order leaves
    // the cursor. If its own stored 40 were not taken out, 60 + 40 + 30 = 130 would be refused.
    ASSERT_TRUE(formas().locate(QStringLiteral("ID_FORMA_PAGAMEN_ORDEM_COMPRA"), {950602}));
    digita(QStringLiteral("Percentual"), QStringLiteral("30"));
    grava();
    EXPECT_EQ(plano(), QStringLiteral("1:60.00 2:30.00"));

    // The row is located again so as not to rely on where the post left the cursor. The stored
    // share to take out is now 30, not the original 40: 90 - 30 + 50 = 110.
    ASSERT_TRUE(formas().locate(QStringLiteral("ID_FORMA_PAGAMEN_ORDEM_COMPRA"), {950602}));
    ScriptedDialogs caixas;
    caixas.expect(Kind::Warning, QStringLiteral("Soma do Percentual não deve ultrapassar 100%"));
    digita(QStringLiteral("Percentual"), QStringLiteral("50"));
    grava();
    EXPECT_EQ(formas().state(), db::Dataset::State::Edit);
    formas().cancel();
    EXPECT_EQ(plano(), QStringLiteral("1:60.00 2:30.00"));
}

// Without a payment form no share is checked; a row with neither form nor share is dropped
// after it is stored, and nothing is written.
TEST_F(OrdemCompraFormaPagamentoTest, SemFormaNaoConfereOPercentualESemNadaEDescartada) {
    guarda(950601, 1, "100");
    abre();
    // The button is pressed directly because novaLinha() would type a payment form, and this row
    // must have none.
    detalhe->SpeedButton15->click();
    // Lower case is typed to show that the species is turned into upper case on entry.
    digita(QStringLiteral("ESPECIE_TITULO"), QStringLiteral("dp"));
    EXPECT_EQ(campo("ESPECIE_TITULO"), QStringLiteral("DP"));
    grava();
    EXPECT_FALSE(formas().updatesPending());
    EXPECT_EQ(plano(), QStringLiteral("1:100.00"));
    EXPECT_EQ(formas().recordCount(), 1);

    detalhe->SpeedButton15->click();
    digita(QStringLiteral("ESPECIE_TITULO"), QStringLiteral("DP"));
    // 150 would fail the sum check on its own, and the plan is already at 100, so its being stored
    // shows that the check is skipped when the form is empty. The "-" in the expected plan is that
    // empty form.
    digita(QStringLiteral("Percentual"), QStringLiteral("150"));
    grava();
    EXPECT_EQ(plano(), QStringLiteral("1:100.00 -:150.00"));
}

// A payment form of 30 days on an order slaughtered on 10 March 2033 falls due on 9 April
// (a Saturday); under the daily authority, on the next business day of the company's
// calendar (Monday 11 April is a holiday: Tuesday 12). Another form of the same days keeps
// the date already there.
TEST_F(OrdemCompraFormaPagamentoTest, VencimentoPelosDiasDaFormaEPeloDiaUtil) {
    admin(QStringLiteral("INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) "
                         "VALUES (950601, 'TRINTA DIAS', 30, 'PR') ON CONFLICT DO NOTHING;"
                         "INSERT INTO zorve.feriado (codigo_empresa, data) VALUES (1, DATE '2033-04-11')"));
    // Both passes use the same order, slaughter date and form, so the difference in due date and
    // in the column's lock comes from the daily authority alone.
    for (const int alcada : {0, 1}) {
        SCOPED_TRACE(alcada);
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET ativa_alcada_compra = %1 WHERE codigo_empresa = 1").arg(alcada));
        abre();
        // The slaughter date is changed only in the open order and dropped by the cancel at the
        // end of the pass; it is never stored.
        lista->MainTable.fieldByName(QStringLiteral("Data Abate")).setAsDateTime(QDateTime(QDate(2033, 3, 10), QTime()));
        novaLinha("2");
        // 10 March plus 30 days is 9 April. With the authority on, Saturday 9 and Sunday 10 are
        // skipped, then the holiday on Monday 11, which gives Tuesday 12.
        const QDate esperada = alcada ? QDate(2033, 4, 12) : QDate(2033, 4, 9);
        EXPECT_EQ(formas().fieldByName(QStringLiteral("Data")).asDateTime().date(), esperada);
        EXPECT_EQ(grade()->columnByField(QStringLiteral("Data"))->readOnly(), alcada == 1);
        // The date goes in through the field because the grid column is read-only in the second
        // pass. The 20th differs from both calculated dates, so a recalculation could not go
        // unnoticed.
        formas().fieldByName(QStringLiteral("Data")).setAsDateTime(QDateTime(QDate(2033, 4, 20), QTime()));
        digita(QStringLiteral("Código"), QStringLiteral("950601"));
        // The description proves that the new form was taken up; without this check, an unchanged
        // date could simply mean that the typed code had been ignored.
        EXPECT_EQ(campo("Descrição"), QStringLiteral("TRINTA DIAS"));
        EXPECT_EQ(formas().fieldByName(QStringLiteral("Data")).asDateTime().date(), QDate(2033, 4, 20));
        formas().cancel();
        lista->MainTable.cancel();
    }
}

// The shortest terms, compared with the payment form's days: the negotiated term (which
// also filters the lookup), the commitment's and the company's; a transfer purchase takes
// the transfer commitment even when paid cash.
TEST_F(OrdemCompraFormaPagamentoTest, PrazosMinimos) {
    admin(QStringLiteral("INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) "
                         "VALUES (4, '21 DIAS', 21, 'PR'), (5, '28 DIAS', 28, 'PR') ON CONFLICT DO NOTHING"));
    const QString titulo = QStringLiteral("A forma de pagamento nao será gravada!\n");
    // One refusal: the SQL that sets up the rule, the payment form to type, and the kind and text
    // of the dialog expected when the row is posted.
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* codigo;
        Kind tipo;
        QString mensagem;
    };
    // Each case breaks one minimum: 21 days against 28 negotiated; 28 against 30 for commitment 2,
    // while the company's 10 is met; 21 against the company's 25 with no commitment stored; and a
    // cash form against the 28 of commitment 3. The last would fall under commitment 1 if the
    // order were not a transfer, so the number in the message shows which commitment was chosen.
    const Caso casos[] = {
        {"negociado", "UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2, informar_preco_tabela_oc = 1 "
                      "WHERE codigo_empresa = 1; UPDATE zorve_pec.ordem_compra_gado SET dias_prazo_negociado = 28 "
                      "WHERE id_ordem_compra_gado = 950601",
         "4", Kind::Warning,
         QStringLiteral("Atenção! Forma de Pagamento não permitida. Esta forma de pagamento possui 21 dias de prazo e o "
                        "Prazo Mínimo negociado é de 28 dias")},
        {"empenho", "INSERT INTO zorve_fin.parametros VALUES (950601, 1, 10);"
                    "INSERT INTO zorve_fin.parametros_empenho VALUES (950601, 2, 30)",
         "5", Kind::Error,
         titulo + QStringLiteral("Para a conta contabil 2 a data informada deverá ser maior que 30 dias! Por favor, verifique "
                                 "a configuração nos Parametros Financeiros, Guia Vencimentos!")},
        {"empresa", "INSERT INTO zorve_fin.parametros VALUES (950601, 1, 25)", "4", Kind::Error,
         titulo + QStringLiteral("A data informada deverá ser maior que 25 dias! Por favor, verifique a configuração nos "
                                 "Parametros Financeiros, Guia Vencimentos! ")},
        {"transferência", "INSERT INTO zorve_fin.parametros VALUES (950601, 1, NULL);"
                          "INSERT INTO zorve_fin.parametros_empenho VALUES (950601, 3, 28);"
                          "UPDATE zorve_pec.ordem_compra_gado SET compra_transferencia = 1 WHERE id_ordem_compra_gado = 950601",
         "1", Kind::Error,
         titulo + QStringLiteral("Para a conta contabil 3 a data informada deverá ser maior que 28 dias! Por favor, verifique "
                                 "a configuração nos Parametros Financeiros, Guia Vencimentos!")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Data is wiped and built anew for each case, in this order, so that a minimum set by an
        // earlier case cannot cause the refusal expected here. The case's own SQL comes last
        // because it updates the fresh rows.
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        admin(QString::fromUtf8(caso.preparo));
        abre();
        {
            ScriptedDialogs caixas;
            caixas.expect(caso.tipo, caso.mensagem);
            novaLinha(caso.codigo);
            // With no other row stored, a share of 50 cannot break the sum rule, so the refusal
            // has to come from the term.
            digita(QStringLiteral("Percentual"), QStringLiteral("50"));
            grava();
            EXPECT_EQ(formas().state(), db::Dataset::State::Insert);
        }
        EXPECT_EQ(plano(), QString());
        formas().cancel();
        lista->MainTable.cancel();
    }
    // The lookup offers only the forms of the negotiated term or longer.
    admin(QString::fromUtf8(kLimpa));
    admin(QString::fromUtf8(kCria));
    admin(QString::fromUtf8(casos[0].preparo));
    abre();
    detalhe->SpeedButton15->click();
    QStringList oferecidas;
    {
        // The driver is set up before the key is pressed because F3 does not return while the
        // modal lookup is open. It reads the days of all offered rows, then picks form 5 and
        // confirms.
        ModalDriver motorista([&](QWidget* janela) {
            auto* d = qobject_cast<TF_PesquisaGlobal5*>(janela);
            ASSERT_NE(d, nullptr);
            for (d->Query().first(); !d->Query().eof(); d->Query().next())
                oferecidas << d->Query().fieldByName(QStringLiteral("Dias")).asString();
            ASSERT_TRUE(d->Query().locate(QStringLiteral("Código"), {5}));
            d->B_OK->click();
        });
        // The form column has to be the current one, since F3 acts on the cell that has the focus.
        grade()->setCurrentIndex(celula(QStringLiteral("Código")));
        QTest::keyClick(grade(), Qt::Key_F3);
        EXPECT_TRUE(motorista.ran());
    }
    for (const QString& dias : oferecidas) EXPECT_GE(dias.toInt(), 28) << dias.toStdString();
    // The comparison above would also pass on an empty list. Finding 28 shows that rows were
    // offered and that a term equal to the minimum is included.
    EXPECT_TRUE(oferecidas.contains(QStringLiteral("28")));
    EXPECT_EQ(campo("Código"), QStringLiteral("5"));
    formas().cancel();
}

// 25 % of 100,000.00 is 25,000.00; with 20,000.00 in cash that day the instalment is
// "Excedido", drawn red while the daily authority is on.
TEST_F(OrdemCompraFormaPagamentoTest, ParcelaContraOCaixaDoDia) {
    admin(QStringLiteral("INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, caixa_disponivel) "
                         "VALUES (1, DATE '2033-05-02', 20000)"));
    for (const int alcada : {0, 1}) {
        SCOPED_TRACE(alcada);
        // The rows of the previous pass go first: the fixed key 950609 would otherwise clash on
        // its second insert, and the earlier shares would add to the sum.
        admin(QStringLiteral("DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 950601;"
                             "UPDATE zorve_pec.parametros SET ativa_alcada_compra = %1 WHERE codigo_empresa = 1")
                  .arg(alcada));
        // This second instalment is there to take the selection later on. Its share keeps the sum
        // at 10 + 25 = 35, well within the limit.
        guarda(950609, 1, "10", "DATE '2033-05-09'");
        abre();
        novaLinha("1");
        // The date is set before the share, so the day's cash is known when leaving the share's
        // column triggers the valuation.
        formas().fieldByName(QStringLiteral("Data")).setAsDateTime(QDateTime(QDate(2033, 5, 2), QTime()));
        digita(QStringLiteral("Percentual"), QStringLiteral("25"));
        grade()->setCurrentIndex(celula(QStringLiteral("Código")));  // the share's column is left
        EXPECT_EQ(formas().fieldByName(QStringLiteral("VALOR_PARCELA")).asDecimal(), Decimal::parse("25000"));
        EXPECT_EQ(campo("STATUS_CX"), QStringLiteral("Excedido"));
        grava();
        // The new row's key is not known to the test, so it is picked out by its share, which no
        // other row of the plan has.
        EXPECT_EQ(adminValor(QStringLiteral("SELECT valor_parcela || ' ' || caixa_disponivel FROM "
                                            "zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 950601 "
                                            "AND porcentagem = 25"))
                      .toStdString(),
                  "25000.00 20000.00");
        EXPECT_EQ(campo("STATUS_CX"), QStringLiteral("Excedido"));
        // Drawn off the selected row: the other instalment is made current.
        const QModelIndex status = celula(QStringLiteral("STATUS_CX"));
        // The status index was taken while the 25 % row was current, so it still points to that
        // row after the cursor moves. Events are processed to let the grid repaint before it is
        // grabbed.
        ASSERT_TRUE(formas().locate(QStringLiteral("ID_FORMA_PAGAMEN_ORDEM_COMPRA"), {950609}));
        QApplication::processEvents();
        const QImage celulaDesenhada = grade()->viewport()->grab(grade()->visualRect(status)).toImage();
        bool vermelho = false;
        for (int x = 0; x < celulaDesenhada.width(); ++x)
            for (int y = 0; y < celulaDesenhada.height(); ++y) {
                // One clearly red pixel is enough. The limits allow for the softened edges of
                // drawn text yet leave out black, white and grey, whose three channels are about
                // equal.
                const QColor c = celulaDesenhada.pixelColor(x, y);
                vermelho = vermelho || (c.red() > 180 && c.green() < 90 && c.blue() < 90);
            }
        // The status reads "Excedido" in both passes; only its colour depends on the daily
        // authority.
        EXPECT_EQ(vermelho, alcada == 1);
        lista->MainTable.cancel();
    }
}

// A closed settlement of the current lot cancels the row's edit; a delete is written at
// once; rewriting every instalment either rewrites all of them or, failing on one, none.
TEST_F(OrdemCompraFormaPagamentoTest, AcertoExclusaoERegravacaoDasParcelas) {
    guarda(950601, 1, "60", "DATE '2033-05-03'");
    guarda(950602, 2, "40", "DATE '2033-05-02'");
    admin(QStringLiteral("INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, caixa_disponivel) "
                         "VALUES (1, DATE '2033-05-02', 70000)"));
    abre();
    // Both rows were stored with zeros. 60 % of 100000 is 60000, on 3 May, which has no authority
    // row and so shows 0 cash; 40 % is 40000, on 2 May, with 70000.
    detalhe->AtualizaParcelasFormaPagamento(false);
    const auto parcelas = [] {
        return adminValor(QStringLiteral("SELECT string_agg(valor_parcela || '/' || caixa_disponivel, ' ' ORDER BY "
                                         "id_forma_pagamen_ordem_compra) FROM zorve_pec.forma_pagamento_ordem_compra "
                                         "WHERE id_ordem_compra_gado = 950601"));
    };
    EXPECT_EQ(parcelas().toStdString(), "60000.00/0.00 40000.00/70000.00");

    // Ones are stored as markers that match neither the calculated figures nor the zeros, so a
    // rewritten row can be told from an untouched one. This has to come before the trigger below,
    // which would reject the update.
    admin(QStringLiteral("UPDATE zorve_pec.forma_pagamento_ordem_compra SET valor_parcela = 1, caixa_disponivel = 1 "
                         "WHERE id_ordem_compra_gado = 950601"));
    // The trigger fails only on row 950602, so row 950601 can be rewritten before the error
    // occurs. Finding both markers intact afterwards shows that the first write was undone too.
    admin(QStringLiteral("CREATE OR REPLACE FUNCTION public.falha_na_segunda() RETURNS trigger LANGUAGE plpgsql AS "
                         "$$BEGIN IF NEW.id_forma_pagamen_ordem_compra = 950602 THEN RAISE EXCEPTION 'falhou'; END IF; "
                         "RETURN NEW; END$$;"
                         "CREATE TRIGGER falha_na_segunda BEFORE UPDATE ON zorve_pec.forma_pagamento_ordem_compra "
                         "FOR EACH ROW EXECUTE FUNCTION public.falha_na_segunda()"));
    EXPECT_ANY_THROW(detalhe->AtualizaParcelasFormaPagamento(true));
    EXPECT_EQ(parcelas().toStdString(), "1.00/1.00 1.00/1.00");
    // The trigger depends on the function and has to be dropped first. The checks since its
    // creation are EXPECTs, so a failed one does not skip this removal and leave the trigger
    // behind for later tests.
    admin(QStringLiteral("DROP TRIGGER falha_na_segunda ON zorve_pec.forma_pagamento_ordem_compra;"
                         "DROP FUNCTION public.falha_na_segunda()"));
    detalhe->AtualizaParcelasFormaPagamento(true);
    EXPECT_EQ(parcelas().toStdString(), "60000.00/0.00 40000.00/70000.00");

    ASSERT_TRUE(formas().locate(QStringLiteral("ID_FORMA_PAGAMEN_ORDEM_COMPRA"), {950601}));
    detalhe->Exclui5->trigger();
    EXPECT_EQ(plano(), QStringLiteral("2:40.00"));
    EXPECT_FALSE(formas().updatesPending());

    // The settlement is closed, not cancelled, and tied to the order's lot through acerto_lote. It
    // is added only now, so the valuations and the delete above ran without it.
    admin(QStringLiteral("INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, data) "
                         "VALUES (950601, 950601, 1, current_date);"
                         "INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado) "
                         "VALUES (950601, 950601, 1, 0);"
                         "INSERT INTO zorve_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (950601, 950601)"));
    // The current lot is set by hand, because the settlement is looked up for the lot the window
    // holds.
    detalhe->id_lote_abate = 950601;
    ScriptedDialogs caixas;
    caixas.expect(Kind::Warning, QStringLiteral("Operação não Permitida!\nOrdem de Compra Faturada!"));
    formas().edit();
    formas().fieldByName(QStringLiteral("Percentual")).setAsInteger(10);
    grava();
    // Unlike a share that is too high, which leaves the row open, this refusal ends the edit: the
    // dataset is back in Browse and the field shows the stored 40 again, not the typed 10.
    EXPECT_EQ(formas().state(), db::Dataset::State::Browse);
    EXPECT_EQ(formas().fieldByName(QStringLiteral("Percentual")).asDecimal(), Decimal::fromInt(40));
    EXPECT_EQ(plano(), QStringLiteral("2:40.00"));
}

// The cash window: seven business days from the base date, a business day without
// authority at zero, the stored days numbered in date order (a stored day after the
// seventh business day is listed too); a past base date brings the warning and today back.
class DisponibilidadeCaixaTest : public JanelaDeDetalhe {
protected:
    DisponibilidadeCaixaTest() : JanelaDeDetalhe(kLimpa, kCria) {}

    // Each line is a day and its available cash. Stored amounts keep their two decimals ("85.00")
    // while a day filled in by the window reads "0", so the text also tells the two apart. The
    // loop leaves the cursor past the last row, so call first() before reading fields.
    static QStringList dias(TF_DisponibilidadeCaixaDetalhe& janela) {
        QStringList linhas;
        db::Query& q = janela.Q_AlcadaCompraDiaria;
        for (q.first(); !q.eof(); q.next())
            linhas << q.fieldByName(QStringLiteral("data")).asDateTime().toString(QStringLiteral("dd/MM")) + u' ' +
                          q.fieldByName(QStringLiteral("caixa_disponivel")).asDecimal().toString();
        return linhas;
    }
};

TEST_F(DisponibilidadeCaixaTest, SeteDiasUteisDaDataBase) {
    // Saturday 2 April 2033; Monday 11 April is a holiday.
    admin(QStringLiteral("INSERT INTO zorve.feriado (codigo_empresa, data) VALUES (1, DATE '2033-04-11');"
                         "INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, caixa_previsto, valor_comprado, "
                         "valor_faturado, realizado, caixa_disponivel) VALUES "
                         "(1, DATE '2033-04-02', 9, 0, 0, NULL, 9),"
                         "(1, DATE '2033-04-04', 100, 10, 5, NULL, 85),"
                         "(1, DATE '2033-04-06', 200, 0, 0, 7, 200),"
                         "(1, DATE '2033-04-20', 300, 0, 0, NULL, 300)"));
    // The window is built without an order or a button click, so the company and the base date
    // have to be set before the search is called.
    TF_DisponibilidadeCaixaDetalhe janela;
    janela.vCodigoEmpresa = 1;
    janela.setDataBase(QDate(2033, 4, 2));
    janela.B_LocalizaClick();
    // Saturday 2 April is left out although it has a stored amount. The seven business days are 4
    // to 8, 12 and 13 April, passing over the weekend of 9 and 10 and the holiday on the 11th; the
    // stored 20 April follows as an eighth line.
    EXPECT_EQ(dias(janela), QStringList({"04/04 85.00", "05/04 0", "06/04 200.00", "07/04 0", "08/04 0", "12/04 0",
                                         "13/04 0", "20/04 300.00"}));
    db::Query& q = janela.Q_AlcadaCompraDiaria;
    q.first();
    // The total on 4 April is purchased plus invoiced: 10 + 5 = 15.
    EXPECT_EQ(q.fieldByName(QStringLiteral("valor_total")).asDecimal(), Decimal::parse("15"));
    q.next();
    // 5 April has no authority row, so all its amounts have to read as zero.
    for (const char* campo : {"caixa_previsto", "valor_comprado", "valor_faturado", "valor_total", "Realizado"})
        EXPECT_EQ(q.fieldByName(QLatin1String(campo)).asDecimal(), Decimal()) << campo;
    q.next();
    EXPECT_EQ(q.fieldByName(QStringLiteral("Realizado")).asDecimal(), Decimal::parse("7"));
    EXPECT_EQ(janela.view_CompraDiaria->bandCaption(1), QStringLiteral("Valor a Pagar"));
}

TEST_F(DisponibilidadeCaixaTest, DataBasePassadaVoltaParaHoje) {
    TF_DisponibilidadeCaixaDetalhe janela;
    // Today is taken from the window itself, as the base date it starts with, so the test also
    // relies on that default.
    const QDate hoje = janela.dataBase();
    ScriptedDialogs caixas;
    caixas.expect(Kind::Warning, QStringLiteral("A Data Base não pode ser menor que a data de hoje!"));
    janela.cxDatalInicioVigencia->setDate(hoje.addDays(-1));
    EXPECT_EQ(janela.dataBase(), hoje);
}

// From the plan: the window opens on the current instalment's due date, on today when the
// date has passed (after the warning) or when the plan has no row.
TEST_F(DisponibilidadeCaixaTest, AbertaPeloPlanoNaDataDaParcela) {
    abreOrdem(kOrdem);
    // The button does not return until the window closes, so the driver is armed first and does
    // the checks from inside. An active query shows that the search has already run on opening,
    // and ran() catches the case where no window appeared.
    const auto abreCaixa = [&](const QDate& esperada) {
        ModalDriver motorista([&](QWidget* janela) {
            auto* caixa = qobject_cast<TF_DisponibilidadeCaixaDetalhe*>(janela);
            ASSERT_NE(caixa, nullptr);
            EXPECT_EQ(caixa->dataBase(), esperada);
            EXPECT_TRUE(caixa->Q_AlcadaCompraDiaria.active());
            caixa->close();
        });
        detalhe->btnDisponibilidadeCaixa->click();
        EXPECT_TRUE(motorista.ran());
    };
    // Today comes from the database because the instalments below are dated with its current_date;
    // both sides then count from the same day.
    const QDate hoje = QDate::fromString(adminValor(QStringLiteral("SELECT current_date")), Qt::ISODate);
    abreCaixa(hoje);
    admin(QStringLiteral("INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, "
                         "id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data, sequencial_especie_titulo) "
                         "VALUES (950601, 950601, 1, 100, current_date + 9, 90001)"));
    // The order is closed and opened again so that the plan is read with the row just inserted
    // behind the window's back.
    lista->MainTable.cancel();
    abreOrdem(kOrdem);
    abreCaixa(hoje.addDays(9));
    // Three days ago is a past date, so the window has to warn and fall back to today instead of
    // opening on the instalment's date.
    admin(QStringLiteral("UPDATE zorve_pec.forma_pagamento_ordem_compra SET data = current_date - 3 "
                         "WHERE id_ordem_compra_gado = 950601"));
    lista->MainTable.cancel();
    abreOrdem(kOrdem);
    ScriptedDialogs caixas;
    caixas.expect(Kind::Warning, QStringLiteral("A Data Base não pode ser menor que a data de hoje!"));
    abreCaixa(hoje);
}

// New item totals value every instalment again, with the cash the plan shows.
TEST_F(OrdemCompraFormaPagamentoTest, TotaisDosItensRevaloramAsParcelas) {
    guarda(950601, 1, "25", "DATE '2033-05-02'");
    // Doubling the quantity makes the items worth 20 x 20 x 500 = 200000, so 25 % becomes 50000,
    // above the 30000 in cash. The order's old total of 100000 would give 25000, which is within
    // it, so both the value and the status show which total was used.
    admin(QStringLiteral("INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, caixa_disponivel) "
                         "VALUES (1, DATE '2033-05-02', 30000);"
                         "UPDATE zorve_pec.item_ordem_compra_gado SET quantidade = 20 WHERE id_ordem_compra_gado = 950601"));
    abre();
    detalhe->CalculaTotais();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT valor_parcela || ' ' || caixa_disponivel FROM "
                                        "zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 950601"))
                  .toStdString(),
              "50000.00 30000.00");
    EXPECT_EQ(formas().fieldByName(QStringLiteral("STATUS_CX")).asString(), QStringLiteral("Excedido"));
    lista->MainTable.cancel();
}
