// The state buttons of the order list: close, cancel and approve (and their undo) of the
// current order, run through a borrowed detail window, on a test order of the demo plant.
#include "purchase/U_OrdemCompra.h"

#include "framework/U_LoginOrdemCompra.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Planner.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_JustificativaOrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

constexpr int kOrdem = 973001;

// Each scenario calls abre to put the order in a state and open a new list on it, then clicks a
// state button. The result is read twice: from the database through gravada and historico, and
// from the list's own row through campo.
class OrdemCompraEstadoListaTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        criaOrdemPendente(kOrdem);
        // Cancelling is allowed per employee, so the test user is given that right before a list
        // opens.
        admin(QStringLiteral("UPDATE zorve_rh.funcionario SET cancelar_ordem_compra_gado = 1 WHERE upper(username) = '%1'")
                  .arg(usuario()));
        // An exception that reaches the handler during a click is collected here, and TearDown
        // fails the test if there was one.
        setExceptionHandler([this](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
    }
    void TearDown() override {
        // The list closes while the handler is still set, so an error raised on closing is counted
        // too. The handler is then removed because it captures this fixture, which ends with the
        // test.
        lista.reset();
        removeOrdemDeTeste(kOrdem);
        setExceptionHandler({});
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        DataModuleFixture::TearDown();
    }

    // In upper case because the stored user names that the tests compare with are written that
    // way.
    static QString usuario() { return TestDatabase::instance().userA().user.toUpper(); }

    // The list on the test order in the state given, with a closing date and user set.
    void abre(const char* situacao) {
        // The old list must go first: a plain assignment would build the new window while the old
        // one still existed.
        lista.reset();
        // The old date and 'ANTIGO' act as markers. After an operation they show whether the
        // closing data was kept ("antes|ANTIGO"), written anew ("hoje" and the current user) or
        // cleared ("sem data").
        admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = '%1', data_fechamento = current_date - 3, "
                             "usuario_fechamento = 'ANTIGO' WHERE id_ordem_compra_gado = %2")
                  .arg(QLatin1String(situacao))
                  .arg(kOrdem));
        lista = std::make_unique<TF_OrdemCompra>();
        // The test builds the window itself, so the global pointer is set by hand.
        F_OrdemCompra = lista.get();
        lista->show();
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
    }

    // Reads the row as the list holds it, without going to the database, so a list that was not
    // refreshed shows up against gravada.
    QString campo(const char* nome) { return lista->MainTable.fieldByName(QString::fromUtf8(nome)).asString(); }
    // The SQL passed in must contain %1, which receives the order number.
    static QString valor(const QString& sql) { return adminValor(sql.arg(kOrdem)); }
    // The date is reduced to a word so that expected values do not depend on the day. concat_ws
    // skips NULL, so an order without closing user gives "PE|sem data" with no third part.
    static QString gravada() {
        return valor(QStringLiteral("SELECT concat_ws('|', situacao, CASE WHEN data_fechamento IS NULL THEN 'sem data' "
                                    "WHEN data_fechamento = current_date THEN 'hoje' ELSE 'antes' END, usuario_fechamento) "
                                    "FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1"));
    }
    // One "type:user" entry per history row, oldest id first and separated by commas; an order
    // without history gives empty text instead of NULL.
    static QString historico() {
        return valor(QStringLiteral("SELECT coalesce(string_agg(tipo || ':' || usuario, ',' ORDER BY id_historico_aprovacao_compra), '') "
                                    "FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = %1"));
    }
    // The cast is not checked, so this may be used only where the window that opens is the login.
    // The password is typed key by key and Return confirms it.
    static void entraComo(QWidget* w, const TestDatabase::Login& login) {
        auto* d = static_cast<TF_LoginOrdemCompra*>(w);
        d->Edit1->setText(login.user);
        QTest::keyClicks(d->Edit2, login.password);
        QTest::keyClick(d->Edit2, Qt::Key_Return);
    }

    std::unique_ptr<TF_OrdemCompra> lista;
    QStringList erros;
};

// Each button from each state it is enabled in: the stored state with its closing date and
// user, the history, the row and its planner item, nothing pending, the borrowed window gone.
TEST_F(OrdemCompraEstadoListaTest, CadaBotaoDeCadaSituacao) {
    enum Botao { Fechar, Cancelar, Aprovar };
    // In `gravada`, %1 stands for the current user. `de` and `gravada` hold the state codes, while
    // `historico` holds a history type: there "CA" records the undoing of an approval, not a
    // cancelled order.
    struct Caso {
        Botao botao;
        const char* de;
        const char* pergunta;
        const char* gravada;
        const char* descricao;
        const char* historico;  // type of the history row, or empty
    };
    const QString eu = usuario();
    // Approving leaves the old closing data alone, so FE|antes|ANTIGO becomes AP|antes|ANTIGO.
    // Undoing an approval closes the order again, with today's date and the current user.
    // Cancelling and both returns to PE clear the date and the user.
    const Caso casos[] = {
        {Fechar, "PE", "Deseja fechar a ordem selecionada?", "FE|hoje|%1", "Fechada", ""},
        {Fechar, "FE", "Deseja desfazer o fechamento?", "PE|sem data", "Pendente", ""},
        {Cancelar, "PE", "Deseja cancelar a ordem selecionada?", "CA|sem data", "Cancelada", ""},
        {Cancelar, "CA", "Deseja desfazer o cancelamento?", "PE|sem data", "Pendente", ""},
        {Aprovar, "FE", "Deseja aprovar a ordem selecionada?", "AP|antes|ANTIGO", "Aprovada", "AP"},
        {Aprovar, "AP", "Deseja desfazer aprovação?", "FE|hoje|%1", "Fechada", "CA"},
    };
    const QColor cores[] = {Qt::black, Qt::red, Qt::blue, Qt::magenta};
    // The last colour is for whatever is not PE, FE or AP; among the states in the table that is
    // only CA.
    auto cor = [&](const QString& s) {
        return s == QLatin1String("PE") ? cores[0] : s == QLatin1String("FE") ? cores[1] : s == QLatin1String("AP") ? cores[2] : cores[3];
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.de) + " " + c.pergunta);
        // All cases share one order, so the history is emptied each time; otherwise the last case
        // would also find the AP row written by the one before.
        admin(QStringLiteral("DELETE FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = %1").arg(kOrdem));
        abre(c.de);
        QPushButton* botao = c.botao == Fechar ? lista->SpeedButton1 : c.botao == Cancelar ? lista->SpeedButton2 : lista->SpeedButton4;
        ASSERT_TRUE(botao->isEnabled());
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QString::fromUtf8(c.pergunta), Button::Yes);
        // Declared outside the branches so that the driver is still alive at the click. Approving
        // and its undo ask for a login, cancelling a pending order asks for a reason, and the
        // other cases expect no window.
        std::unique_ptr<ModalDriver> janela;
        if (c.botao == Aprovar)
            janela = std::make_unique<ModalDriver>([](QWidget* w) { entraComo(w, TestDatabase::instance().userA()); });
        else if (c.botao == Cancelar && QLatin1String(c.de) == QLatin1String("PE"))
            janela = std::make_unique<ModalDriver>([](QWidget* w) {
                auto* d = qobject_cast<TF_JustificativaOrdemCompraGado*>(w);
                ASSERT_NE(d, nullptr);
                d->Memo->setPlainText(QStringLiteral("Produtor desistiu"));
                // Leaving through B_Sair does not give up the cancelling: the order still becomes
                // CA and the text is stored.
                d->B_Sair->click();
            });
        botao->click();
        if (janela) {
            EXPECT_TRUE(janela->ran());
        }
        // arg is called only when the marker is there, since Qt prints a warning for a missing
        // one.
        const QString esperada = QString::fromUtf8(c.gravada).contains(QLatin1String("%1")) ? QString::fromUtf8(c.gravada).arg(eu)
                                                                                                : QString::fromUtf8(c.gravada);
        EXPECT_EQ(gravada(), esperada);
        // The state code is the first two letters: "FE|hoje|X" gives "FE".
        const QString para = esperada.left(2);
        EXPECT_EQ(campo("Situação"), para);
        EXPECT_EQ(campo("Descrição Situação"), QString::fromUtf8(c.descricao));
        EXPECT_EQ(historico(), *c.historico ? QString::fromUtf8(c.historico) + u':' + eu : QString());
        EXPECT_FALSE(lista->MainTable.updatesPending());
        EXPECT_EQ(lista->MainTable.state(), db::Dataset::State::Browse);
        EXPECT_EQ(F_OrdemCompraDetalhe, nullptr);
        const PlannerItem& item =
            lista->DBPlanner2->item(lista->DBPlanner2->indexOfKey(lista->MainTable.fieldByName(QStringLiteral("Número Ordem Compra")).value()));
        EXPECT_EQ(item.fontColor, cor(para));
        // The buttons follow the new state.
        EXPECT_EQ(lista->SpeedButton1->isEnabled(), para == QLatin1String("PE") || para == QLatin1String("FE"));
        EXPECT_EQ(lista->SpeedButton2->isEnabled(), para == QLatin1String("PE") || para == QLatin1String("CA"));
        EXPECT_EQ(lista->SpeedButton4->isEnabled(), para == QLatin1String("FE") || para == QLatin1String("AP"));
        EXPECT_FALSE(lista->SpeedButton3->isEnabled());
    }
    // The reason was typed in the third case. It is still there after the undo of the cancelling
    // and the later cases, so none of them erases it.
    EXPECT_EQ(valor(QStringLiteral("SELECT justificativa_cancelamento FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("Produtor desistiu"));
}

// Refusals before anything is written: finished transport planning refuses the undo of a
// close, payment forms short of 100 % the close, a user without permission the approval.
TEST_F(OrdemCompraEstadoListaTest, RecusasNaoGravamNada) {
    {
        SCOPED_TRACE("planejamento de transporte");
        // A transport row with a closing date counts as finished planning. No question is scripted
        // below, as the refusal has to come before the user is asked.
        admin(QStringLiteral("INSERT INTO zorve_pec.transporte_animal (id_ordem_compra_gado, data_encerramento) "
                             "VALUES (%1, current_date)")
                  .arg(kOrdem));
        abre("FE");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento "
                                                    "de transporte finalizado para a mesma.\rPara realizar essa operação será "
                                                    "necessário desfazer a finalização do(s) planejamento(s) de transporte desta "
                                                    "ordem de compra!"));
        lista->SpeedButton1->click();
        EXPECT_EQ(gravada(), QStringLiteral("FE|antes|ANTIGO"));
    }
    {
        SCOPED_TRACE("formas de pagamento");
        // The UPDATE reaches every payment form of the order, so the total of 99,99% in the
        // message holds while the test order has just one. The message uses a decimal comma.
        admin(QStringLiteral("UPDATE zorve_pec.forma_pagamento_ordem_compra SET porcentagem = 99.99 WHERE id_ordem_compra_gado = %1")
                  .arg(kOrdem));
        abre("PE");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Error, QStringLiteral("Somente é permitido fazer o fechamento da ordem de compra caso o percentual de "
                                                  "pagamento seja igual a 100%! \rPercentual informado na Ordem de Compra: 99,99%!"));
        lista->SpeedButton1->click();
        EXPECT_EQ(gravada(), QStringLiteral("PE|antes|ANTIGO"));
    }
    {
        SCOPED_TRACE("sem permissão");
        const auto b = TestDatabase::instance().userB();
        // The list was opened by another user; what counts for the approval is the user who logs
        // in when the button is clicked. That is why user B loses the permission here.
        admin(QStringLiteral("DELETE FROM zorve_pec.permissao_aprovacao WHERE codigo_empresa = 1 AND usuario = upper('%1')").arg(b.user));
        abre("FE");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Usuário sem permissão para esta operação!"));
        ModalDriver entra([&](QWidget* w) { entraComo(w, b); });
        lista->SpeedButton4->click();
        EXPECT_TRUE(entra.ran());
        // The permission is given back before the last check. The EXPECT above does not leave the
        // function when it fails, so this line is still reached.
        admin(QStringLiteral("INSERT INTO zorve_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (1, upper('%1'))").arg(b.user));
        EXPECT_EQ(gravada(), QStringLiteral("FE|antes|ANTIGO"));
    }
    // Nothing cleared the history between the blocks, so this covers all three refusals.
    EXPECT_EQ(historico(), QString());
    EXPECT_FALSE(lista->MainTable.updatesPending());
    EXPECT_EQ(F_OrdemCompraDetalhe, nullptr);
}

// The row is read again before the operation: another desk's change stays, and a state
// another desk changed runs nothing (the buttons then follow the stored state).
TEST_F(OrdemCompraEstadoListaTest, ALinhaELidaDeNovoAntesDaOperacao) {
    abre("PE");
    // The list has already loaded the row and knows nothing of this note. If the close wrote back
    // the row as first read, the note would be lost.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET observacao = 'outra mesa' WHERE id_ordem_compra_gado = %1").arg(kOrdem));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Button::Yes);
        lista->SpeedButton1->click();
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || '|' || observacao FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("FE|outra mesa"));
    // The list still shows FE, so its first button is enabled and offers to undo the close,
    // although the stored order is now cancelled.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'CA' WHERE id_ordem_compra_gado = %1").arg(kOrdem));
    {
        ScriptedDialogs caixas;  // no question: the undo of a close no longer applies
        lista->SpeedButton1->click();
    }
    // Only the state is compared, because the UPDATE above left the date and user of the close in
    // the row.
    EXPECT_EQ(gravada().left(2), QStringLiteral("CA"));
    EXPECT_EQ(campo("Situação"), QStringLiteral("CA"));
    EXPECT_FALSE(lista->SpeedButton1->isEnabled());
    EXPECT_TRUE(lista->SpeedButton2->isEnabled());
}

}  // namespace
