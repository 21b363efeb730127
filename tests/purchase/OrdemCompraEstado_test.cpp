// The state operations of the purchase order detail window: close, cancel, calculate,
// approve and modify, each all or nothing, on a test order of the demo plant.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/U_LoginOrdemCompra.h"
#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Guard.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_JustificativaOrdemCompra.h"
#include "purchase/U_OrdemCompra.h"
#include "platform/secret/SecretStore.h"
#include "support/DataModuleFixture.h"
#include "support/LocalHttpServer.h"
#include "support/ModalDriver.h"
#include "support/PdfText.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

// Fixture setup and the checks on stored values go through this administrative connection, so
// gravada, historico and fechamento report what the database holds, independently of the row the
// window keeps in memory.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// SetUp creates this order and TearDown removes it, so a test may change its state, items and
// payment forms freely. Rows that tests attach to it use nearby numbers such as 970021 or 970031.
constexpr int kOrdem = 970001;

// Fixture that keeps one list and one detail window on the test order. The detail window works
// through a pointer to the list's MainTable, so the list must outlive it; abre and TearDown both
// destroy the window first. Assertions compare two views of the order: the row in memory, through
// ordem and campo, and the stored values, through valor and the helpers built on it.
class OrdemCompraEstadoTest : public DataModuleFixture {
protected:
    // The demo data is loaded once for the whole suite, not before each test. A parameter changed
    // by one test therefore stays changed for the next unless TearDown or a scope guard puts it
    // back.
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        // Selects company 1 for the fixture's connection, the same company whose parameter rows
        // the tests change. PQexec hands over a result that the caller must free, hence the
        // PQclear around it.
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        criaOrdemPendente(kOrdem);
        // The comparison uses upper(username) because usuario() returns the login in upper case,
        // whatever the case stored in the table.
        admin(QStringLiteral("UPDATE zorve_rh.funcionario SET cancelar_ordem_compra_gado = 1 WHERE upper(username) = '%1'")
                  .arg(usuario()));
        // Remembers three parameters as one comma-joined string, for example "1,0,0", which
        // TearDown splits by position. concat_ws leaves out nulls, so the positions hold as long
        // as all three columns have a value. A test that changes any other parameter must restore
        // it itself.
        parametros = adminValor(QStringLiteral(
            "SELECT concat_ws(',', p.aprovacao_ordem_compra, c.validar_cota_oc, c.aprovacao_preco_acima_wf) "
            "FROM zorve_pec.parametros p JOIN zorve_pec.parametro_ordem_compra_gado c USING (codigo_empresa) "
            "WHERE codigo_empresa = 1"));
        // Errors raised behind a button click arrive here instead of in the test body, so tests
        // that click end by checking that erros is empty. Operations called directly on the window
        // throw into the test and are checked with EXPECT_THROW.
        setExceptionHandler([this](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
    }
    void TearDown() override {
        if (detalhe) detalhe->hide();
        // An edit still open on the order's row is dropped before the windows go, so teardown does
        // not leave a half-made change on the table.
        if (lista && lista->MainTable.isEditing()) lista->MainTable.cancel();
        // The window goes before the list because its MainTable points into the list object.
        detalhe.reset();
        lista.reset();
        const QStringList p = parametros.split(u',');
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = %1 WHERE codigo_empresa = 1;"
                             "UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = %2, "
                             "aprovacao_preco_acima_wf = %3 WHERE codigo_empresa = 1")
                  .arg(p.value(0), p.value(1), p.value(2)));
        removeOrdemDeTeste(kOrdem);
        // The handler captures this fixture by pointer, so it has to be cleared before the object
        // is destroyed at the end of the test.
        setExceptionHandler({});
        DataModuleFixture::TearDown();
    }

    // Upper case is the form in which the history and the closing user are stored, so this value
    // can be compared with them directly.
    static QString usuario() { return TestDatabase::instance().userA().user.toUpper(); }

    // The window open on the test order in the state given, as the list's change opens it.
    void abre(const char* situacao = "PE") {
        // Tests call this several times in a row. The earlier window is taken down first, then the
        // list it points into, and both are built anew so that they load the state and parameters
        // set since.
        if (detalhe) detalhe->hide();
        detalhe.reset();
        lista.reset();
        // The state is written straight to the table, bypassing the window's operations. No
        // history row or closing date is produced by this step, so whatever a test finds there
        // afterwards comes from the operation under test or from earlier setup.
        admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = '%1' WHERE id_ordem_compra_gado = %2")
                  .arg(QLatin1String(situacao))
                  .arg(kOrdem));
        lista = std::make_unique<TF_OrdemCompra>();
        F_OrdemCompra = lista.get();
        lista->show();
        // The row must be current before the detail window is opened, since Altera takes no order
        // number. The ASSERT returns from this helper alone, which is also why the helper has to
        // return void.
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        // The window shares the list's table instead of receiving a copy. This is what lets
        // ordem() and campo() show the effects of the window's operations, and it must be set
        // before Altera is called.
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
    }

    db::Query& ordem() { return lista->MainTable; }
    // Field names such as "Situação" contain accents, so the literal is converted from UTF-8 and
    // not from Latin-1.
    QString campo(const char* nome) { return ordem().fieldByName(QString::fromUtf8(nome)).asString(); }
    // QString::arg replaces every occurrence of %1, so a query may name the order number more than
    // once and still needs one argument.
    static QString valor(const QString& sql) { return adminValor(sql.arg(kOrdem)); }
    static QString gravada() {
        return valor(QStringLiteral("SELECT situacao FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1"));
    }
    // Gives the approval history as "TYPE:USER" entries in order of id, for example "AP:" followed
    // by the user. string_agg over no rows is null, so coalesce turns an order without history
    // into an empty string.
    static QString historico() {
        return valor(QStringLiteral("SELECT coalesce(string_agg(tipo || ':' || usuario, ',' ORDER BY id_historico_aprovacao_compra), '') "
                                    "FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = %1"));
    }
    // Gives "t|USER" when the order was closed today by USER. concat_ws skips nulls, so an order
    // with neither date nor user gives an empty string, and a different date gives "f|USER".
    static QString fechamento() {
        return valor(QStringLiteral("SELECT concat_ws('|', data_fechamento = current_date, usuario_fechamento) "
                                    "FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1"));
    }
    // The cast is unchecked, so this may be used just for the approver login dialog. The password
    // is typed key by key and Return in that field submits the login, as a user would do it.
    static void entraComo(QWidget* w, const TestDatabase::Login& login) {
        auto* d = static_cast<TF_LoginOrdemCompra*>(w);
        d->Edit1->setText(login.user);
        QTest::keyClicks(d->Edit2, login.password);
        QTest::keyClick(d->Edit2, Qt::Key_Return);
    }

    // Declared before detalhe on purpose: members are destroyed in reverse order, so even without
    // the explicit resets the window would go before the list.
    std::unique_ptr<TF_OrdemCompra> lista;
    std::unique_ptr<TF_OrdemCompraDetalhe> detalhe;
    QStringList erros;
    QString parametros;
};

// Each operation from each state: the stored state, the row's state and description, the
// history; a transition the server refuses changes nothing and the row shows what is stored.
TEST_F(OrdemCompraEstadoTest, CadaOperacaoDeCadaSituacao) {
    enum Operacao { Fecha, Cancela, Calcula, Aprova };
    struct Caso {
        Operacao operacao;
        const char* de;
        const char* pergunta;
        const char* para;  // nullptr: refused by the server
        const char* descricao;
        // Prefix of the single history row expected, completed below with the approver's name; an
        // empty string means that the operation must leave no history.
        const char* historico;
    };
    const QString aprovador = usuario();
    // Each method works as a toggle that picks its question from the current state: Fechar asks to
    // close from PE but to undo the close from FE. A refused transition such as closing an AP
    // order still asks first, because the refusal comes from the server after the answer.
    const Caso casos[] = {
        {Fecha, "PE", "Deseja fechar a ordem selecionada?", "FE", "Fechada", ""},
        {Fecha, "FE", "Deseja desfazer o fechamento?", "PE", "Pendente", ""},
        {Fecha, "AP", "Deseja fechar a ordem selecionada?", nullptr, nullptr, ""},
        {Cancela, "CA", "Deseja desfazer o cancelamento?", "PE", "Pendente", ""},
        {Calcula, "AP", "Deseja calcular a ordem selecionada?", "AC", "Calculada", ""},
        {Calcula, "AC", "Deseja desfazer o calculo de acerto?", "AP", "Aprovada", ""},
        {Aprova, "FE", "Deseja aprovar a ordem selecionada?", "AP", "Aprovada", "AP:"},
        {Aprova, "AP", "Deseja desfazer aprovação?", "FE", "Fechada", "CA:"},
        {Aprova, "PE", "Deseja aprovar a ordem selecionada?", nullptr, nullptr, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.de) + " " + c.pergunta);
        // The order is shared by all cases, so a history row left by the approval case would
        // otherwise show up in the case that undoes an approval, which expects one "CA:" entry and
        // nothing else.
        admin(QStringLiteral("DELETE FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = %1").arg(kOrdem));
        abre(c.de);
        ScriptedDialogs caixas;
        // The answer is queued before the operation runs, because the question is put from inside
        // the call.
        caixas.expect(Kind::Confirmation, QString::fromUtf8(c.pergunta), Button::Yes);
        auto executa = [&] {
            switch (c.operacao) {
            case Fecha: return detalhe->Fechar(ordem());
            case Cancela: return detalhe->Cancelar(ordem());
            case Calcula: return detalhe->Calcular(ordem());
            case Aprova: return detalhe->Aprovar(ordem(), aprovador);
            }
            return false;
        };
        if (c.para) {
            // On success the stored state and the row in memory must agree, including the
            // description shown beside the code; checking one of them alone would miss a row that
            // was not read again.
            EXPECT_TRUE(executa());
            EXPECT_EQ(gravada(), QLatin1String(c.para));
            EXPECT_EQ(campo("Situação"), QLatin1String(c.para));
            EXPECT_EQ(campo("Descrição Situação"), QString::fromUtf8(c.descricao));
        } else {
            // Called directly and not through a button, the server's refusal reaches the test as
            // an exception. Both the table and the row must then still show the starting state.
            EXPECT_THROW(executa(), db::DatabaseError);
            EXPECT_EQ(gravada(), QLatin1String(c.de));
            EXPECT_EQ(campo("Situação"), QLatin1String(c.de));
        }
        // The first character tells whether a history entry is expected: "AP:" becomes "AP:" plus
        // the user, while "" gives an empty string and not a lone user name.
        const QString esperado = *c.historico ? QString::fromUtf8(c.historico) + aprovador : QString();
        EXPECT_EQ(historico(), esperado);
        // These hold after success and refusal alike: no change waits in the cache, the row is
        // still in edit mode so the user can go on typing, and the flag raised while the state is
        // updated has been lowered, even when the call threw.
        EXPECT_FALSE(ordem().updatesPending());
        EXPECT_EQ(ordem().state(), db::Dataset::State::Edit);
        EXPECT_FALSE(detalhe->v_atualizando_situacao);
    }
}

// Undoing an approval sets the closing date and user again.
TEST_F(OrdemCompraEstadoTest, DesfazerAprovacaoGravaFechamentoDeNovo) {
    abre("AP");
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja desfazer aprovação?"), Button::Yes);
    // The approver is passed in here, so no login dialog opens; that step belongs to the button's
    // path.
    ASSERT_TRUE(detalhe->Aprovar(ordem(), usuario()));
    EXPECT_EQ(fechamento(), QStringLiteral("t|") + usuario());
}

// Answering No runs nothing.
TEST_F(OrdemCompraEstadoTest, RespostaNaoNaoMudaNada) {
    abre("PE");
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Button::No);
    // A No is reported by returning false, unlike a refused check, which throws Abort.
    EXPECT_FALSE(detalhe->Fechar(ordem()));
    EXPECT_EQ(gravada(), QStringLiteral("PE"));
}

// The payment forms' percentages decide the close: the list's check, then the window's.
TEST_F(OrdemCompraEstadoTest, FormasDePagamentoDecidemOFechamento) {
    struct Caso {
        const char* formas;  // percentages, or empty for none
        // True clicks the button, which runs a check on the percentages before the question; false
        // calls Fechar directly and so meets just the checks that follow the question.
        bool peloBotao;
        const char* mensagem;
        const char* situacao;
    };
    // The totals lie one hundredth on either side of the limit: 99.99 falls short, 50.01 + 50 =
    // 100.01 exceeds it, and 60 + 40 = 100 closes. Through the button the shortfall is caught
    // before the question, but the excess passes that first check and is refused after the answer.
    const Caso casos[] = {
        {"", false, "É necessário cadastrar as Formas de Pagamento! ", "PE"},
        {"99.99", false, "A soma dos Percentuais das Formas de Pagamento não atingiu 100%! ", "PE"},
        {"50.01,50", false, "A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! ", "PE"},
        {"99.99", true,
         "Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento seja igual a 100%! "
         "\rPercentual informado na Ordem de Compra: 99,99%!",
         "PE"},
        {"100.01", true, "A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! ", "PE"},
        {"60,40", true, nullptr, "FE"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.formas) + (c.peloBotao ? " botão" : " Fechar"));
        admin(QStringLiteral("DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = %1").arg(kOrdem));
        int id = 970020;
        // An empty string yields no parts and so no payment rows, which is the case of missing
        // forms. Commas separate the percentages and points mark decimals, so "50.01,50" becomes
        // two rows, numbered 970021 and 970022.
        for (const QString& p : QString::fromUtf8(c.formas).split(u',', Qt::SkipEmptyParts))
            admin(QStringLiteral("INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, "
                                 "id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data) "
                                 "VALUES (%1, %2, 96001, %3, current_date)")
                      .arg(++id)
                      .arg(kOrdem)
                      .arg(p));
        abre("PE");
        ScriptedDialogs caixas;
        // The message starting with "S" is the one given before the question, so no confirmation
        // may be queued for it. For 100.01 through the button the message starts with "A": the
        // question comes first and the error after it.
        const bool listaRecusa = c.peloBotao && QString::fromUtf8(c.mensagem ? c.mensagem : "").startsWith(u'S');
        if (!listaRecusa) caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Button::Yes);
        if (c.mensagem) caixas.expect(Kind::Error, QString::fromUtf8(c.mensagem));
        // A direct call lets Abort out to the test. Behind the button nothing is thrown here, and
        // the check on erros after the loop shows that the refusal did not reach the exception
        // handler as an error either.
        if (c.peloBotao) detalhe->SpeedButton25->click();
        else EXPECT_THROW(detalhe->Fechar(ordem()), Abort);
        EXPECT_EQ(gravada(), QLatin1String(c.situacao));
    }
    // Valid because the last case is the one that closes; the cases before it leave the order
    // pending.
    EXPECT_EQ(fechamento(), QStringLiteral("t|") + usuario());
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The TAC number is required when monitoring asks for it.
TEST_F(OrdemCompraEstadoTest, NumeroTacObrigatorioRecusaOFechamento) {
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 1, obrigat_numero_monitoramento = 1 "
                         "WHERE codigo_empresa = 1"));
    // TearDown does not restore these two parameters, so the guard does, also when an assertion
    // ends the test early.
    const auto restaura = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 0, "
                             "obrigat_numero_monitoramento = 0 WHERE codigo_empresa = 1"));
    });
    abre("PE");
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Button::Yes);
    caixas.expect(Kind::Warning, QStringLiteral("Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" "));
    EXPECT_THROW(detalhe->Fechar(ordem()), Abort);
    EXPECT_EQ(gravada(), QStringLiteral("PE"));
}

// A price above the margin asks a justification before the server's close: blank refuses
// and changes nothing, typed is stored with the close.
TEST_F(OrdemCompraEstadoTest, JustificativaDePrecoPerguntadaAntesDoFechamento) {
    // Ten head at an average weight of 15 and 300 per arroba give this price, which is above what
    // the demo's price table allows, so closing the order asks for a justification.
    admin(QStringLiteral("INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
                         "id_especie_gado, quantidade, peso_medio, valor_arroba, situacao) "
                         "VALUES (970031, %1, 1, 10, 15, 300, 'AM')")
              .arg(kOrdem));
    // The blank text comes first and the real one last, because the check after the loop reads the
    // justification left by the final round.
    for (const char* texto : {"   ", "Preço da região"}) {
        SCOPED_TRACE(texto);
        abre("PE");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Button::Yes);
        // Three spaces count as no justification: the warning appears and the order stays PE. Any
        // other text lets the close go on to FE.
        const bool branco = QString::fromUtf8(texto).trimmed().isEmpty();
        if (branco) caixas.expect(Kind::Warning, QStringLiteral("Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços"));
        ModalDriver digita([&](QWidget* w) {
            auto* d = qobject_cast<TF_OrdemCompraJustificativaPreco*>(w);
            ASSERT_NE(d, nullptr);
            d->MemoJustificativa->setPlainText(QString::fromUtf8(texto));
            // Despite its name this button does not abandon the close: it is pressed in both
            // rounds, and with a text typed in the order ends up closed.
            d->bCancelar->click();
        });
        detalhe->SpeedButton25->click();
        // Without this check the round with the blank text could pass on the state alone, even if
        // the dialog had never opened.
        EXPECT_TRUE(digita.ran());
        EXPECT_EQ(gravada(), branco ? QStringLiteral("PE") : QStringLiteral("FE"));
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT justificativa_acima_tabela FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("Preço da região"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Automatic approval within tolerance approves on close with its 'AP' row; without order
// approval it is refused before the server's close.
TEST_F(OrdemCompraEstadoTest, AprovacaoAutomaticaNoFechamento) {
    // TearDown puts both of these back, so no guard is needed. They are set before abre so that
    // the new window opens with them in force.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2, aprovacao_preco_acima_wf = 1 "
                         "WHERE codigo_empresa = 1"));
    {
        SCOPED_TRACE("sem aprovação de ordens");
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 0 WHERE codigo_empresa = 1"));
        abre("PE");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Button::Yes);
        caixas.expect(Kind::Warning, QStringLiteral("Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da "
                                                    "Tolerância. É ncessário habilitar \"Utiliza Aprovação de Ordens de Compra\" "
                                                    "nos Parâmetros de Compra de Matéria-Prima"));
        // The question is answered Yes and the warning follows it, yet the state must stay PE: the
        // configuration is checked before anything is sent to the server.
        detalhe->SpeedButton25->click();
        EXPECT_EQ(gravada(), QStringLiteral("PE"));
    }
    {
        SCOPED_TRACE("com aprovação de ordens");
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 1 WHERE codigo_empresa = 1"));
        abre("PE");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Button::Yes);
        // One click and one answer take the order from PE straight to AP. No approver login is
        // prepared, since the approval here is automatic and is recorded under the session's user.
        detalhe->SpeedButton25->click();
        EXPECT_EQ(gravada(), QStringLiteral("AP"));
        EXPECT_EQ(campo("Descrição Situação"), QStringLiteral("Aprovada"));
        EXPECT_EQ(historico(), QStringLiteral("AP:") + usuario());
        // An approved order cannot have its close undone directly; the way back offered to the
        // user is the Modify button.
        EXPECT_FALSE(detalhe->SpeedButton25->isEnabled());
        EXPECT_TRUE(detalhe->btnModificar->isEnabled());
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// A receipt or a producer invoice blocks the cancel; the cancellation text is stored with it.
TEST_F(OrdemCompraEstadoTest, CancelamentoGuardaAJustificativaERecebimentoOuNotaRecusam) {
    const QString aviso = QStringLiteral(
        "Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de Compra,antes de Cancelar "
        "a Ordem de Compra é necessário que o Recebimento e/ou Notas Fiscais sejam excluídos!");
    // Either document alone must be enough to refuse the cancel, so they are inserted one at a
    // time.
    for (const char* bloqueio : {"INSERT INTO zorve_pec.recebimento_gado (id_ordem_compra_gado) VALUES (%1)",
                                 "INSERT INTO zorve_pec.nota_fiscal_produtor (id_ordem_compra_gado) VALUES (%1)"}) {
        SCOPED_TRACE(bloqueio);
        admin(QString::fromUtf8(bloqueio).arg(kOrdem));
        abre("PE");
        ScriptedDialogs caixas;
        // No confirmation is queued: the obstacle is reported before the user is asked anything,
        // and no justification dialog is expected.
        caixas.expect(Kind::Information, aviso);
        detalhe->SpeedButton28->click();
        EXPECT_EQ(gravada(), QStringLiteral("PE"));
        // Clears both tables whichever one was filled, so the second round tests its own document
        // and the real cancel below is not blocked.
        admin(QStringLiteral("DELETE FROM zorve_pec.recebimento_gado WHERE id_ordem_compra_gado = %1;"
                             "DELETE FROM zorve_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = %1")
                  .arg(kOrdem));
    }
    abre("PE");
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja cancelar a ordem selecionada?"), Button::Yes);
    ModalDriver digita([](QWidget* w) {
        auto* d = qobject_cast<TF_JustificativaOrdemCompraGado*>(w);
        ASSERT_NE(d, nullptr);
        d->Memo->setPlainText(QStringLiteral("Produtor desistiu"));
        // This button ends the dialog with the text kept; the typed reason is what the cancel
        // stores below.
        d->B_Sair->click();
    });
    detalhe->SpeedButton28->click();
    EXPECT_TRUE(digita.ran());
    // State and reason are read as one string. In SQL a null operand makes the whole concatenation
    // null, so a cancel stored without its reason cannot match.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || '|' || justificativa_cancelamento FROM zorve_pec.ordem_compra_gado "
                                   "WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("CA|Produtor desistiu"));
    EXPECT_EQ(detalhe->SpeedButton28->toolTip(), QStringLiteral("Desfazer cancelamento"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The approval asks who approves: a wrong password and a user without permission change
// nothing; the approver the login proved is named in the history.
TEST_F(OrdemCompraEstadoTest, AprovacaoConfereQuemEntrou) {
    const auto a = TestDatabase::instance().userA();
    const auto b = TestDatabase::instance().userB();
    // User b keeps a valid login but loses the right to approve in company 1, so the second
    // scenario can fail on the permission alone and not on the password.
    admin(QStringLiteral("DELETE FROM zorve_pec.permissao_aprovacao WHERE codigo_empresa = 1 AND usuario = upper('%1')").arg(b.user));
    // The demo's permission row is shared by other tests and is inserted again at the end; ON
    // CONFLICT keeps that harmless if the row is already there.
    const auto restaura = qScopeGuard([&] {
        admin(QStringLiteral("INSERT INTO zorve_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (1, upper('%1')) "
                             "ON CONFLICT DO NOTHING")
                  .arg(b.user));
    });
    // The window is opened once for all three logins, which also shows that a refused login leaves
    // it fit for the next attempt.
    abre("FE");
    {
        SCOPED_TRACE("senha errada");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Error, QStringLiteral("Senha e usuário não combinam !"));
        caixas.expect(Kind::Warning, QStringLiteral("Usuário e Senha não conferem!"));
        ModalDriver errada([&](QWidget* w) {
            auto* d = static_cast<TF_LoginOrdemCompra*>(w);
            d->Edit1->setText(a.user);
            QTest::keyClicks(d->Edit2, QStringLiteral("errada"));
            QTest::keyClick(d->Edit2, Qt::Key_Return);
            // No correct login follows the wrong password, so the dialog has to be dismissed here
            // for the click on the button to return.
            d->reject();
        });
        detalhe->SpeedButton38->click();
    }
    {
        SCOPED_TRACE("sem permissão");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Usuário sem permissão para esta operação!"));
        // The password is right this time, so the dialog lets the user through and the refusal
        // comes afterwards. The question about approving is never reached, hence no confirmation
        // is queued.
        ModalDriver entra([&](QWidget* w) { entraComo(w, b); });
        detalhe->SpeedButton38->click();
        EXPECT_TRUE(entra.ran());
    }
    EXPECT_EQ(gravada(), QStringLiteral("FE"));
    EXPECT_EQ(historico(), QString());
    {
        SCOPED_TRACE("aprovador");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja aprovar a ordem selecionada?"), Button::Yes);
        ModalDriver entra([&](QWidget* w) { entraComo(w, a); });
        detalhe->SpeedButton38->click();
    }
    EXPECT_EQ(gravada(), QStringLiteral("AP"));
    EXPECT_EQ(historico(), QStringLiteral("AP:") + a.user.toUpper());
    EXPECT_EQ(detalhe->SpeedButton38->toolTip(), QStringLiteral("Desfazer aprovação"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Modify: a receipt refuses; a failing log routine leaves the approved order as it was with
// the window's message; otherwise the order is closed under modification with a 'CA' row.
TEST_F(OrdemCompraEstadoTest, ModificarOrdemAprovada) {
    admin(QStringLiteral("UPDATE zorve_rh.funcionario SET alterar_valor_negociado = 1 WHERE upper(username) = '%1'").arg(usuario()));
    const auto a = TestDatabase::instance().userA();
    {
        SCOPED_TRACE("recebimento");
        admin(QStringLiteral("INSERT INTO zorve_pec.recebimento_gado (id_ordem_compra_gado) VALUES (%1)").arg(kOrdem));
        abre("AP");
        ScriptedDialogs caixas;
        // No login driver is set in this block: an order with a receipt is refused before anyone
        // is asked to identify themselves.
        caixas.expect(Kind::Error, QStringLiteral("Operação não permitida. A ordem de compra já possui recebimento, exclua o "
                                                  "recebimento para modificar!"));
        detalhe->btnModificar->click();
        admin(QStringLiteral("DELETE FROM zorve_pec.recebimento_gado WHERE id_ordem_compra_gado = %1").arg(kOrdem));
    }
    {
        SCOPED_TRACE("rotina falha");
        abre("AP");
        // The constraint makes the log insert fail inside the database, since 970001 is not below
        // zero. NOT VALID skips the rows already stored, so adding it cannot fail on them, while
        // new rows are still checked.
        admin(QStringLiteral("ALTER TABLE zorve_pec.modifica_oc ADD CONSTRAINT falha_teste CHECK (id_ordem_compra_gado < 0) NOT VALID"));
        // Dropped at the end of this block, because the successful modification further down has
        // to insert into the same table.
        const auto tira = qScopeGuard([] { admin(QStringLiteral("ALTER TABLE zorve_pec.modifica_oc DROP CONSTRAINT falha_teste")); });
        QList<QString> mensagens;
        // Replaces the fixture's handler to take the error apart. One DatabaseError adds two
        // entries, its message and its detail, while any other exception adds one, so a size of 2
        // identifies the expected failure.
        setExceptionHandler([&](const std::exception_ptr& e) {
            try {
                std::rethrow_exception(e);
            } catch (const db::DatabaseError& d) {
                mensagens << d.message() << d.detail();
            } catch (...) {
                mensagens << QStringLiteral("outro erro");
            }
        });
        ModalDriver entra([&](QWidget* w) { entraComo(w, a); });
        detalhe->btnModificar->click();
        ASSERT_EQ(mensagens.size(), 2);
        EXPECT_EQ(mensagens[0], QStringLiteral("Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação."));
        // The window's own message comes first and the server's text is kept as detail; finding
        // the constraint's name there proves that the failure is the one provoked above.
        EXPECT_TRUE(mensagens[1].contains(QStringLiteral("falha_teste")));
        EXPECT_EQ(gravada(), QStringLiteral("AP"));
        EXPECT_EQ(campo("Situação"), QStringLiteral("AP"));
        EXPECT_EQ(historico(), QString());
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.modifica_oc WHERE id_ordem_compra_gado = %1")),
                  QStringLiteral("0"));
        // The replacement handler refers to mensagens, which ends with this block, so the
        // fixture's handler must be back before then.
        setExceptionHandler([this](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
    }
    abre("AP");
    ModalDriver entra([&](QWidget* w) { entraComo(w, a); });
    detalhe->btnModificar->click();
    EXPECT_TRUE(entra.ran());
    // The order must point to the newest log row. Joined with ||, a boolean becomes "true",
    // whereas concat_ws in fechamento writes it as "t"; hence the different expected texts.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || '|' || (id_modifica_oc = (SELECT max(id_modifica_oc) FROM zorve_pec.modifica_oc "
                                   "WHERE id_ordem_compra_gado = %1)) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("FE|true"));
    EXPECT_EQ(historico(), QStringLiteral("CA:") + usuario());
    // The link to the log row must also have reached the row in memory, not just the table.
    EXPECT_FALSE(ordem().fieldByName(QStringLiteral("ID_MODIFICA_OC")).isNull());
    // A closed order would normally offer to undo its close; while it is under modification that
    // button stays disabled.
    EXPECT_FALSE(detalhe->SpeedButton25->isEnabled());
    EXPECT_TRUE(detalhe->v_modifica);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Two desks close one order: the second is refused by the server with the state named,
// and shows the stored state.
TEST_F(OrdemCompraEstadoTest, DuasMesasFechamUmaOrdem) {
    // Order approval is switched on because a closed order locks its header fields just under that
    // setting, and those fields are checked at the end.
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 1 WHERE codigo_empresa = 1"));
    abre("PE");
    // Plays the other desk: the table moves to FE while this window still shows PE. The click
    // therefore asks to close, not to undo, and the conflict is found by the server.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = %1").arg(kOrdem));
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Button::Yes);
    detalhe->SpeedButton25->click();
    // Here an error is expected in the handler, so the usual check for an empty list is replaced
    // by one for a single entry.
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().contains(QStringLiteral("Fechada"))) << erros.front().toStdString();
    EXPECT_EQ(campo("Situação"), QStringLiteral("FE"));
    // The buttons and the header follow the state read back, as for an order opened closed.
    EXPECT_EQ(detalhe->SpeedButton25->toolTip(), QStringLiteral("Desfazer fechamento"));
    EXPECT_FALSE(detalhe->btnModificar->isEnabled());
    EXPECT_FALSE(detalhe->DBEdtAssessor->isEnabled());
    EXPECT_FALSE(detalhe->AdrockDBDateTimeEdit2->isEnabled());
}

// The approval and its undoing tell the web hook receiver inside their transaction: "OK"
// commits; any other answer leaves the state, the row and the history as they were.
TEST_F(OrdemCompraEstadoTest, AprovacaoAvisaOWebHookNaMesmaTransacao) {
    const TestDatabase& banco = TestDatabase::instance();
    DataModule_Library->Database1.setParams({QStringLiteral("SERVER NAME=") + banco.server(),
                                             QStringLiteral("USER NAME=") + banco.userA().user,
                                             QStringLiteral("DEFAULT COMPANY=1")});
    LocalHttpServer servidor;
    // The demo's receiver, given an address.
    admin(QStringLiteral("UPDATE zorve_mat.integracao_api SET url = '%1/', usuario = 'integrador', senha = '%2' "
                         "WHERE id_integracao_api = 1")
              .arg(servidor.baseUrl(), secret::SecretStore::configured().seal(QStringLiteral("s3nha"))));
    // The address belongs to a server that ends with this test, so it is cleared for the tests
    // that follow. The guard is declared after the server and therefore runs while the server
    // still exists.
    const auto tira = qScopeGuard([] {
        admin(QStringLiteral("DELETE FROM zorve_mat.integracao_log; UPDATE zorve_mat.integracao_api "
                             "SET url = NULL, usuario = NULL, senha = NULL WHERE id_integracao_api = 1"));
    });
    abre("FE");
    {
        SCOPED_TRACE("OK");
        // Both replies carry HTTP 200; what decides is the "status" inside the JSON body. "OK"
        // lets the transaction commit.
        servidor.enqueue({200, "OK", {}, R"({"status":"OK","message":"Recebido"})", 0});
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja aprovar a ordem selecionada?"), Button::Yes);
        EXPECT_TRUE(detalhe->Aprovar(ordem(), usuario()));
        ASSERT_EQ(servidor.requests().size(), 1);
        EXPECT_TRUE(servidor.requests().last().body.contains("\"operacao\":\"insert\"")) << servidor.requests().last().body.toStdString();
        EXPECT_EQ(gravada(), QStringLiteral("AP"));
    }
    {
        SCOPED_TRACE("recusa");
        // The transport succeeds again, but a status other than "OK" must undo the operation, and
        // the receiver's "mensagem" text becomes part of the error shown.
        servidor.enqueue({200, "OK", {}, R"({"status":"Erro","mensagem":"Pecuarista bloqueado"})", 0});
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja desfazer aprovação?"), Button::Yes);
        // The message text is compared, so the exception is caught by hand; ADD_FAILURE covers the
        // case where nothing is thrown.
        try {
            detalhe->Aprovar(ordem(), usuario());
            ADD_FAILURE() << "a recusa passou";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Erro ao comunicar com o WebHooks \rPecuarista bloqueado"));
        }
        // The second request proves that the receiver was asked and said no, as opposed to the
        // undo failing before the call.
        EXPECT_EQ(servidor.requests().size(), 2);
        EXPECT_EQ(gravada(), QStringLiteral("AP"));
        EXPECT_EQ(campo("Situação"), QStringLiteral("AP"));
        // The "CA:" row of the failed undo must be rolled back with the state, leaving just the
        // entry of the first approval.
        EXPECT_EQ(historico(), QStringLiteral("AP:") + usuario());
        EXPECT_FALSE(ordem().updatesPending());
    }
}

// Under order approval the close stores the order's approval report as its attachment, the
// earlier one replaced; a futures-market order also stores its order report.
TEST_F(OrdemCompraEstadoTest, FechamentoGuardaOAnexoEOPdfDoMercadoFuturo) {
    // Prepares what the close has to deal with: an older attachment under the same key, the
    // futures flag on both the parameter and the order, and an item worth 10 x 15 x 300 = 45,000,
    // which also triggers the price justification.
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 1 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 1 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.ordem_compra_gado SET negociacao_mercado_futuro = 1 WHERE id_ordem_compra_gado = %1;"
                         "DELETE FROM zorve_ger.workflow_anexo WHERE chave = '%1';"
                         "INSERT INTO zorve_ger.workflow_anexo VALUES (nextval('zorve_ger.sq_workflow_anexo'), 8, '%1', "
                         "now(), 'OUTRO', 'antigo', 'x');"
                         "INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
                         "id_especie_gado, quantidade, peso_medio, valor_arroba, situacao) VALUES (970031, %1, 1, 10, 15, 300, 'AM')")
              .arg(kOrdem));
    // Neither this parameter nor the attachments are covered by TearDown, and an attachment left
    // behind would upset the test that expects none for this order.
    const auto restaura = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 0 WHERE codigo_empresa = 1;"
                             "DELETE FROM zorve_ger.workflow_anexo WHERE chave = '%1'")
                  .arg(kOrdem));
    });
    abre("PE");
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Button::Yes);
    ModalDriver justifica([](QWidget* w) {
        auto* d = qobject_cast<TF_OrdemCompraJustificativaPreco*>(w);
        ASSERT_NE(d, nullptr);
        d->MemoJustificativa->setPlainText(QStringLiteral("Preço da região"));
        d->bCancelar->click();
    });
    detalhe->SpeedButton25->click();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(gravada(), QStringLiteral("FE"));
    // All attachments of the order are joined into one string, so an old row that survived beside
    // the new one would appear after a comma and break the comparison.
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(nome_anexo || '|' || usuario_criacao, ',') FROM zorve_ger.workflow_anexo "
                                   "WHERE id_tabela_base = 8 AND chave = '%1'")),
              QStringLiteral("OC_MATERIA_PRIMA%1|").arg(kOrdem) + usuario());
    QTemporaryDir pasta;
    // Writes one stored document to a file and returns its text. The first letter of the column
    // chooses the table: "anexo" is read from the attachments, the other from the order itself.
    // The %1 stays in the text for valor to fill in.
    auto texto = [&](const char* coluna) {
        const QString caminho = pasta.filePath(QLatin1String(coluna) + QStringLiteral(".pdf"));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        const QString tabela = coluna[0] == 'a' ? QStringLiteral("zorve_ger.workflow_anexo WHERE chave = '%1'")
                                                : QStringLiteral("zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1");
        // The bytes travel as base64 text. PostgreSQL breaks that text into lines, so the line
        // ends are removed before decoding.
        const QString base64 = valor(QStringLiteral("SELECT encode(") + QLatin1String(coluna) + QStringLiteral(", 'base64') FROM ") + tabela);
        f.write(QByteArray::fromBase64(QString(base64).remove(u'\n').toLatin1()));
        // Closed before reading, so that buffered bytes are on disk when pdfText opens the file.
        f.close();
        return pdfText(caminho);
    };
    for (const char* coluna : {"anexo", "pdf_aceite_negociacao_m_futuro"}) {
        SCOPED_TRACE(coluna);
        const QString pdf = texto(coluna);
        EXPECT_TRUE(pdf.contains(QString::number(kOrdem))) << pdf.toStdString();
        // The value of the item, 10 x 15 x 300, in Brazilian number format.
        EXPECT_TRUE(pdf.contains(QStringLiteral("45.000,00"))) << "the item's value";
        EXPECT_TRUE(pdf.contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
    }
    // The approval report: the justification written inside the close, the payment form.
    const QString anexo = texto("anexo");
    EXPECT_TRUE(anexo.contains(QStringLiteral("Preço da região"))) << anexo.toStdString();
    EXPECT_TRUE(anexo.contains(QStringLiteral("100,00 %")));
    // The order report must not list the payment forms, which tells the two documents apart and
    // shows that one was not stored in place of the other.
    EXPECT_FALSE(texto("pdf_aceite_negociacao_m_futuro").contains(QStringLiteral("Formas de Pagamento")));
    // The row was read again after the document was written beside it: it saves.
    EXPECT_NO_THROW(ordem().post());
    EXPECT_NO_THROW(ordem().applyUpdates());
}

// Under the daily purchase authority an instalment above its stored cash refuses the close,
// telling the day's cash of the company.
TEST_F(OrdemCompraEstadoTest, AlcadaDeCompraRecusaParcelaAcimaDoCaixa) {
    // The instalment of 1,500.50 is above the 1,500 stored on the payment form itself but far
    // below the day's 1,234,567.80. The refusal therefore has to come from the form's own figure,
    // while the message quotes the day's.
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET ativa_alcada_compra = 1 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.forma_pagamento_ordem_compra SET data = DATE '2031-03-04', valor_parcela = 1500.5,"
                         " caixa_disponivel = 1500 WHERE id_ordem_compra_gado = %1;"
                         "INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, caixa_disponivel)"
                         " VALUES (1, DATE '2031-03-04', 1234567.8) ON CONFLICT DO NOTHING")
              .arg(kOrdem));
    const auto restaura = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET ativa_alcada_compra = 0 WHERE codigo_empresa = 1;"
                             "DELETE FROM zorve_pec.alcada_compra_diaria WHERE data = DATE '2031-03-04'"));
    });
    abre("PE");
    ScriptedDialogs caixas;
    // This check comes before the question, so a warning is the sole dialog expected.
    caixas.expect(Kind::Warning, QStringLiteral("Não foi possível fechar a Ordem de Compra, porque o \"Valor da Parcela\" com "
                                                "vencimento 04/03/2031 excedeu o \"Caixa Disponível\" para esta data na empresa "
                                                "1!\rValor Parcela: 1.500,50, Caixa Disponível: 1.234.567,80"));
    detalhe->SpeedButton25->click();
    EXPECT_EQ(gravada(), QStringLiteral("PE"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

}  // namespace

namespace {

// Under order approval the close fixes the advisor, producer, property, slaughter
// responsible and dates; the order back to pending, by undoing the close or the
// cancellation, frees them again. Without order approval the close leaves them.
TEST_F(OrdemCompraEstadoTest, FechamentoFixaOsDadosDoCabecalhoSobAprovacao) {
    for (const int aprovacao : {1, 0}) {
        SCOPED_TRACE(aprovacao);
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = %1 WHERE codigo_empresa = 1").arg(aprovacao));
        abre("PE");
        // The pointers belong to the window just opened by abre, so the list is rebuilt in each
        // round and must not be kept across a reopening.
        const std::initializer_list<QWidget*> cabecalho{
            detalhe->DBEdtAssessor, detalhe->DBEdit2,      detalhe->DBEdit3,  detalhe->SpeedButton12,
            detalhe->SpeedButton9,  detalhe->SpeedButton10, detalhe->DBEDT_ResponsavelAbate, detalhe->BTN_ResponsavelAbate,
            detalhe->AdrockDBDateTimeEdit1, detalhe->AdrockDBDateTimeEdit2};
        auto habilitados = [&] { return std::count_if(cabecalho.begin(), cabecalho.end(), [](QWidget* w) { return w->isEnabled(); }); };
        // Cast to a signed type because count_if returns a signed count, and the two are compared
        // below.
        const long todos = static_cast<long>(cabecalho.size());
        EXPECT_EQ(habilitados(), todos);
        ScriptedDialogs caixas;
        auto operacao = [&](QPushButton* botao, const char* pergunta, const char* situacao) {
            caixas.expect(Kind::Confirmation, QString::fromUtf8(pergunta), Button::Yes);
            botao->click();
            ASSERT_EQ(gravada(), QLatin1String(situacao));
        };
        operacao(detalhe->SpeedButton25, "Deseja fechar a ordem selecionada?", "FE");
        // With order approval all ten controls are locked by the close; without it the same close
        // leaves all ten enabled.
        EXPECT_EQ(habilitados(), aprovacao == 1 ? 0 : todos);
        operacao(detalhe->SpeedButton25, "Deseja desfazer o fechamento?", "PE");
        EXPECT_EQ(habilitados(), todos);
        // Closed once more so that the cancel starts from a locked header. Undoing it leads to PE
        // and not back to FE, and the controls must be free again after that.
        operacao(detalhe->SpeedButton25, "Deseja fechar a ordem selecionada?", "FE");
        ModalDriver justifica([](QWidget* w) {
            auto* d = qobject_cast<TF_JustificativaOrdemCompraGado*>(w);
            ASSERT_NE(d, nullptr);
            d->Memo->setPlainText(QStringLiteral("Produtor desistiu"));
            d->B_Sair->click();
        });
        operacao(detalhe->SpeedButton28, "Deseja cancelar a ordem selecionada?", "CA");
        operacao(detalhe->SpeedButton28, "Deseja desfazer o cancelamento?", "PE");
        EXPECT_EQ(habilitados(), todos);
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// Without a temporary folder the close fails with its message and writes nothing: no state,
// no attachment, and no file in the current directory.
TEST_F(OrdemCompraEstadoTest, SemPastaTemporariaOFechamentoNaoGravaNada) {
    // The report is produced by the close just under order approval, so without this setting the
    // temporary folder would not be needed.
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 1 WHERE codigo_empresa = 1"));
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // On Unix, Qt takes its temporary path from TMPDIR, so a folder that does not exist makes
    // creating the temporary directory fail.
    qputenv("TMPDIR", "/nonexistent/zorve-tmp");
    // An unset variable and an empty one both read as empty, so in that case the variable is
    // removed and not set to an empty value.
    const auto restaura = qScopeGuard([&] {
        if (tmpdir.isEmpty()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", tmpdir);
    });
    // entryList returns names in sorted order, so the lists before and after can be compared
    // directly; an additional file would mean that the report had fallen back to the current
    // directory.
    const QStringList antes = QDir::current().entryList(QDir::Files);
    abre("PE");
    ScriptedDialogs caixas;
    caixas.expect(Kind::Confirmation, QStringLiteral("Deseja fechar a ordem selecionada?"), Button::Yes);
    caixas.expect(Kind::Error, QStringLiteral("Não foi possível criar a pasta temporária para o PDF da Ordem de Compra."));
    detalhe->SpeedButton25->click();
    EXPECT_EQ(gravada(), QStringLiteral("PE"));
    EXPECT_EQ(campo("Situação"), QStringLiteral("PE"));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_ger.workflow_anexo WHERE chave = '%1'")), QStringLiteral("0"));
    EXPECT_EQ(QDir::current().entryList(QDir::Files), antes);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

// The stored state cannot be empty; an order no longer stored (another desk deleted it)
// reads as pending.
TEST_F(OrdemCompraEstadoTest, SituacaoVaziaLidaComoPendente) {
    // The database itself rejects an empty state, so the code reading it has to cope with a
    // missing row but not with a blank value.
    EXPECT_THROW(admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = '' WHERE id_ordem_compra_gado = %1").arg(kOrdem)),
                 std::exception);
    abre("FE");
    EXPECT_EQ(detalhe->situacao_ordem_compra(kOrdem), QStringLiteral("FE"));
    // No order has this number; the lookup finds no row and falls back to pending instead of
    // returning an empty string.
    EXPECT_EQ(detalhe->situacao_ordem_compra(979999), QStringLiteral("PE"));
}

}  // namespace
