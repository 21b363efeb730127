// The slaughter forecast dialog (close and reopen a line's day) and the reschedule dialog of
// the order list, on test orders of line 2 of the demo plant, forty days ahead.
#include "purchase/U_OrdemCompra.h"

#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Guard.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_OrdemCompraFecharPrevisaoEscala.h"
#include "purchase/U_OrdemCompraReprogramar.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// Both helpers go through the test database's admin access rather than the fixture's `conn`. A
// single string may hold several statements separated by semicolons, which the cleanup script and
// some of the case preparations rely on.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate
 WHERE id_ordem_compra_gado BETWEEN 974000 AND 974099);
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado BETWEEN 974000 AND 974099;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 974000 AND 974099;
DELETE FROM zorve_pec.escala_ordem_compra_previsao WHERE id_linha_producao = 2 AND data_abate >= current_date + 30;
UPDATE zorve_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 0 WHERE codigo_empresa = 1;
)SQL";

// Day 0 is forty days ahead.
QDate dia(int n = 0) { return QDate::currentDate().addDays(40 + n); }

// An order of line 2 in `situacao` on the day `n` (forty days ahead).
void criaOrdem(int id, const char* situacao, int n = 0) {
    // `%3` appears twice and one `arg` fills both, so boarding and slaughter fall on the same day:
    // with `n` = 2 both become current_date + 42. The server's date is used here and the client's
    // in `dia()`, so the two must agree on today.
    admin(QStringLiteral("INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, "
                         "situacao, data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, "
                         "id_entidade_proprietario, id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, "
                         "tipo_abate, tipo_frete) VALUES (%1, 1, 2, '%2', current_date, current_date, current_date + %3, "
                         "current_date + %3, 201, 103, 1003, 501, 'TESTE', 30, 1, 'P', 'C')")
              .arg(id)
              .arg(QLatin1String(situacao))
              .arg(40 + n));
}

QString previsao(int n = 0) {
    return adminValor(QStringLiteral("SELECT zorve_pec.pkg_escala_ordem_compra_situacao_previsao_empresa(2, current_date + %1)")
                          .arg(40 + n));
}

class OrdemCompraPrevisaoTest : public DataModuleFixture {
protected:
    // Runs once for the whole suite, so whatever a test changes has to be undone by the cleanup
    // script or by the test itself.
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        // Needs the connection opened by the base SetUp. Company 1 is also the one `criaOrdem`
        // writes into its orders.
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        // Cleaning before as well as after means rows left by an interrupted run cannot collide
        // with the fixed ids.
        admin(QString::fromUtf8(kLimpa));
        // Exceptions reported to the handler are collected instead of ending the test at once;
        // TearDown turns them into a failure.
        setExceptionHandler([this](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
    }
    void TearDown() override {
        admin(QString::fromUtf8(kLimpa));
        // The handler captures `this`, so it has to be removed before the fixture object is
        // destroyed.
        setExceptionHandler({});
        // A test whose own checks all passed still fails here if an exception was reported along
        // the way.
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        DataModuleFixture::TearDown();
    }

    // The forecast dialog on line 2 and day 0, closing or reopening.
    std::unique_ptr<TF_OrdemCompraFecharPrevisaoEscala> previsaoDialogo(bool fechar) {
        // Shown with `show()`, not run modally, so the test keeps control and can click the button
        // and inspect the dialog directly. Line and day are handed over before it is shown.
        auto d = std::make_unique<TF_OrdemCompraFecharPrevisaoEscala>(nullptr);
        d->vIdLinhaProducao = 2;
        d->vDataAbate = dia();
        // The caption is the only thing that differs between the two modes here, so it is what
        // makes the button close or reopen. A change of wording has to be carried through to this
        // helper.
        d->btnFechar->setText(fechar ? QStringLiteral("&Fechar Previsão Abate") : QStringLiteral("&Reabrir Previsão Abate"));
        d->show();
        return d;
    }

    // Texts of the exceptions caught during one test; must be empty at the end.
    QStringList erros;
};

// Closing a day: only when every order of the line's day is closed, approved, received or
// cancelled; the forecast then reads closed and the dialog closes.
TEST_F(OrdemCompraPrevisaoTest, FecharPrevisaoSoComTodasAsOrdensFechadas) {
    struct Caso {
        const char* situacoes;
        const char* mensagem;  // nullptr: closes
    };
    // The closing case has to stay last: the loop never reopens the day, so a later refusal would
    // find "F" where it expects "P". In the two middle cases a single order, PE or AC, is enough
    // to block the day although the other one is acceptable.
    const Caso casos[] = {
        {"", "Não possui ordem de compra para esta data informada!"},
        {"FE,PE", "É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! "},
        {"AP,AC", "É Necessário que todas as Ordens de Compra estejam fechadas, aprovadas ou recebidas! "},
        {"FE,AP,RE,CA", nullptr},
    };
    // An order of another day and of the other line do not count.
    criaOrdem(974090, "PE", 1);
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET id_linha_producao = 1 WHERE id_ordem_compra_gado = 974090"));
    criaOrdem(974091, "PE", 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacoes);
        // Stops at 974089, so the orders 974090 and 974091 created above survive every round.
        admin(QStringLiteral("DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado BETWEEN 974000 AND 974089"));
        int id = 974000;
        // Skipping empty parts makes an empty list create no order at all, where a plain split
        // would yield one blank status. Ids start at 974001, so "FE,AP,RE,CA" gives 974001 to
        // 974004.
        for (const QString& s : QString::fromUtf8(c.situacoes).split(u',', Qt::SkipEmptyParts)) criaOrdem(++id, s.toLatin1().constData());
        auto d = previsaoDialogo(true);
        ScriptedDialogs caixas;
        // The answers are queued before the click, because the click runs the whole exchange
        // before it returns. The question comes first even when the closing is then refused.
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Fechar a Previsão da Escala de Abate?"), Button::Yes);
        if (c.mensagem) caixas.expect(Kind::Warning, QString::fromUtf8(c.mensagem));
        d->btnFechar->click();
        EXPECT_EQ(previsao(), c.mensagem ? QStringLiteral("P") : QStringLiteral("F"));
        EXPECT_EQ(d->isVisible(), c.mensagem != nullptr);
    }
    // Closing day 0 must leave the following day of the same line open.
    EXPECT_EQ(previsao(1), QStringLiteral("P"));
}

// Reopening: refused while a slaughter lot of the day is closed or the day has no orders;
// otherwise the forecast reads open again. A "No" runs nothing.
TEST_F(OrdemCompraPrevisaoTest, ReabrirPrevisaoRecusaLotesFechados) {
    criaOrdem(974001, "AP");
    // The day is closed by calling the routine directly, so this test does not depend on the
    // dialog's closing path. The lot gets a `data_fechamento`, and that is what makes the
    // reopening refuse.
    admin(QStringLiteral("SELECT zorve_pec.pkg_escala_ordem_compra_fechar_previsao_escala(2, current_date + 40);"
                         "INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, data_fechamento) "
                         "VALUES (974001, 974001, current_date + 40, current_date)"));
    {
        auto d = previsaoDialogo(false);
        ScriptedDialogs caixas;
        // After "No" nothing else is queued: the refusal for the closed lot must not appear, since
        // the routine is not reached.
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Reabrir a Previsão da Escala de Abate?"), Button::No);
        d->btnFechar->click();
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Reabrir a Previsão da Escala de Abate?"), Button::Yes);
        caixas.expect(Kind::Warning, QStringLiteral("Não é permitido reabrir a previsão de abate, pois a escala já está fechada! "));
        d->btnFechar->click();
        // The day typed counts, not the one handed over.
        d->edtDataAbate->setDate(dia(1));
        // Day 1 has no orders, so this different warning proves the typed date was used; day 0
        // would have repeated the closed-lot message.
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Reabrir a Previsão da Escala de Abate?"), Button::Yes);
        caixas.expect(Kind::Warning, QStringLiteral("Não possui ordem de compra para esta data informada!"));
        d->btnFechar->click();
        d->edtDataAbate->clear();
        // No confirmation is queued here, as the missing date is refused before the question is
        // asked.
        caixas.expect(Kind::Warning, QStringLiteral("É Necessário informar a Data do Abate!"));
        d->btnFechar->click();
        EXPECT_TRUE(d->isVisible());
    }
    EXPECT_EQ(previsao(), QStringLiteral("F"));
    // The lot stays and only its closing date goes, which shows that an open lot does not prevent
    // reopening.
    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET data_fechamento = NULL WHERE id_lote_abate = 974001"));
    auto d = previsaoDialogo(false);
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Reabrir a Previsão da Escala de Abate?"), Button::Yes);
    d->btnFechar->click();
    EXPECT_EQ(previsao(), QStringLiteral("P"));
    EXPECT_FALSE(d->isVisible());
}

// A failing routine shows the dialog's message with the server's reason and leaves it open.
TEST_F(OrdemCompraPrevisaoTest, FalhaDaRotinaDeixaODialogoAberto) {
    // A closed order passes the check on statuses, so the failure can only come from writing the
    // forecast.
    criaOrdem(974001, "FE");
    admin(QStringLiteral("ALTER TABLE zorve_pec.escala_ordem_compra_previsao ADD CONSTRAINT falha_teste "
                         "CHECK (id_linha_producao < 0) NOT VALID"));
    // The guard drops the constraint on every way out of the test. Left behind, it would make
    // later closings fail too.
    const auto tira = qScopeGuard(
        [] { admin(QStringLiteral("ALTER TABLE zorve_pec.escala_ordem_compra_previsao DROP CONSTRAINT falha_teste")); });
    auto d = previsaoDialogo(true);
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Fechar a Previsão da Escala de Abate?"), Button::Yes);
    // The text after the prefix is the server's own message, so this expectation needs a server
    // that reports in English.
    caixas.expect(Kind::Error, QStringLiteral("Erro ao Fechar Escala: new row for relation \"escala_ordem_compra_previsao\" "
                                              "violates check constraint \"falha_teste\""));
    d->btnFechar->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(previsao(), QStringLiteral("P"));
}

// The reschedule's checks in their order, then the move; nothing checks the boarding date
// against the slaughter date.
TEST_F(OrdemCompraPrevisaoTest, ReprogramarConfereDatasAbateEMercadoFuturo) {
    criaOrdem(974001, "AP");
    const QDate hoje = QDate::currentDate();
    const QDate ontem = hoje.addDays(-1);
    // A null date stands for an emptied field. `preparo` is SQL run before the dialog of that case
    // is created.
    struct Caso {
        QDate abate, embarque;
        const char* preparo;
        const char* mensagem;  // nullptr: moved
    };
    // The cases share one order and their preparations add up, so their order matters. Today
    // passes both date checks, since only earlier days are refused. The sixth case deletes the
    // slaughter record but keeps the lot, so a lot alone does not count as started. The last
    // changes only the negotiation from 'A' to 'R', and boards three days after the slaughter.
    const Caso casos[] = {
        {{}, hoje, "", "É obrigatório informar a Nova Data de Abate!"},
        {ontem, hoje, "", "A Nova Data de Abate não pode ser menor que HOJE!"},
        {hoje, {}, "", "É obrigatório informar a Data Embarque!"},
        {hoje, ontem, "", "A Data Embarque não pode ser menor que HOJE!"},
        {hoje, hoje,
         "INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data) VALUES (974001, 974001, current_date);"
         "INSERT INTO zorve_pec.registro_abate (id_lote_abate, data_abate) VALUES (974001, current_date)",
         "Operação não permitida! O Abate da Ordem de Compra já foi iniciado!"},
        {hoje, hoje,
         "DELETE FROM zorve_pec.registro_abate WHERE id_lote_abate = 974001;"
         "UPDATE zorve_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 1 WHERE codigo_empresa = 1;"
         "UPDATE zorve_pec.ordem_compra_gado SET negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'A' "
         "WHERE id_ordem_compra_gado = 974001",
         "Operação não permitida! A Negociação Mercado Futuro já foi aceita pelo produtor!"},
        {hoje, hoje.addDays(3),
         "UPDATE zorve_pec.ordem_compra_gado SET situacao_negociacao_m_futuro = 'R' WHERE id_ordem_compra_gado = 974001",
         nullptr},
    };
    // Both halves are the same day because `criaOrdem` gives the order equal slaughter and
    // boarding dates.
    const QString antes = QStringLiteral("%1|%1").arg(dia().toString(Qt::ISODate));
    auto datas = [] {
        // Casting to date first drops any time part, so the text can be compared with Qt's ISO
        // format.
        return adminValor(QStringLiteral("SELECT CAST(CAST(data_abate AS date) AS text) || '|' || CAST(CAST(data_embarque AS date) AS text) "
                                         "FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 974001"));
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem ? c.mensagem : "passa");
        if (*c.preparo) admin(QString::fromUtf8(c.preparo));
        TF_OrdemCompraReprogramar d(nullptr, 974001);
        d.show();
        d.edtDataAbate->setDate(c.abate);
        d.edtDataEmbarque->setDate(c.embarque);
        ScriptedDialogs caixas;
        if (c.mensagem) {
            // Only the error is queued: a refused reschedule never gets as far as the
            // confirmation.
            caixas.expect(Kind::Error, QString::fromUtf8(c.mensagem));
            d.btnReprogramar->click();
            EXPECT_EQ(datas(), antes);
            EXPECT_TRUE(d.isVisible());
            continue;
        }
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja mover a ordem de compra para nova data informada?"), Button::No);
        d.btnReprogramar->click();
        EXPECT_EQ(datas(), antes);
        // The same dialog is clicked again, so a "No" must leave it open with the typed dates
        // intact.
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja mover a ordem de compra para nova data informada?"), Button::Yes);
        d.btnReprogramar->click();
        EXPECT_EQ(datas(), hoje.toString(Qt::ISODate) + u'|' + hoje.addDays(3).toString(Qt::ISODate));
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
}

// From the list: the dialogs get the current order's day, line and button caption, and the
// list is loaded again afterwards: the day's forecast closes and the button then reopens;
// a rescheduled order shows on its new day.
TEST_F(OrdemCompraPrevisaoTest, AListaAbreOsDialogosERecarrega) {
    criaOrdem(974001, "FE");
    criaOrdem(974002, "AP", 2);
    TF_OrdemCompra lista;
    lista.show();
    lista.DBLookupComboBox1->setCurrentIndex(1);
    // Qt emits `activated` only for a choice made by the user, not for `setCurrentIndex`, so the
    // test emits it to make the list react.
    emit lista.DBLookupComboBox1->activated(1);
    lista.cxDatePeriodo->setDate(dia());
    lista.B_Localiza->click();
    // Locating makes the order the current record, and the buttons' state and captions follow that
    // record.
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("Número Ordem Compra"), {974001}));
    ASSERT_TRUE(lista.btnFecharPrevisao->isEnabled());
    EXPECT_EQ(lista.btnFecharPrevisao->text(), QStringLiteral("&Fechar Previsão Abate"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja Fechar a Previsão da Escala de Abate?"), Button::Yes);
        // Must be set up before the click, which does not return until the modal dialog has
        // closed. An ASSERT inside the lambda leaves only the lambda, not the test.
        ModalDriver fecha([](QWidget* w) {
            auto* d = qobject_cast<TF_OrdemCompraFecharPrevisaoEscala*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->edtDataAbate->date(), dia());
            EXPECT_EQ(d->vIdLinhaProducao, 2);
            EXPECT_EQ(d->btnFechar->toolTip(), QStringLiteral("Fechar previsão de Escala de Abate por linha"));
            d->btnFechar->click();
        });
        lista.btnFecharPrevisao->click();
        // Without this check, a dialog that never opened would leave the lambda's expectations
        // silently unrun.
        EXPECT_TRUE(fecha.ran());
    }
    EXPECT_EQ(previsao(), QStringLiteral("F"));
    // The list was reloaded, so the order is located again instead of trusting the cursor's
    // position.
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("Número Ordem Compra"), {974001}));
    EXPECT_EQ(lista.btnFecharPrevisao->text(), QStringLiteral("&Reabrir Previsão Abate"));

    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("Número Ordem Compra"), {974002}));
    ASSERT_TRUE(lista.btnReprogramar->isEnabled());
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja mover a ordem de compra para nova data informada?"), Button::Yes);
        ModalDriver move([](QWidget* w) {
            auto* d = qobject_cast<TF_OrdemCompraReprogramar*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->FIDOrdemCompraGado, 974002);
            // Two different days, neither equal to the old one, so swapped or unchanged fields
            // would be noticed below.
            d->edtDataAbate->setDate(dia(5));
            d->edtDataEmbarque->setDate(dia(4));
            d->btnReprogramar->click();
        });
        lista.btnReprogramar->click();
        EXPECT_TRUE(move.ran());
    }
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("Número Ordem Compra"), {974002}));
    // Read from the list's own dataset rather than the database, so it proves the reload as well
    // as the move from day 2 to day 5.
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("Data Abate")).asDateTime().date(), dia(5));
    EXPECT_EQ(lista.MainTable.fieldByName(QStringLiteral("Data Embarque")).asDateTime().date(), dia(4));
}

}  // namespace
