// Saving, the next order, leaving and closing of the purchase order detail window, and the
// list's new and delete buttons through it, on the demo plant.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/U_LoginOrdemCompra.h"

#include "platform/core/Abort.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Planner.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_OrdemCompra.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;
using Button = Dialogs::Button;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

const QString kAlterados = QStringLiteral("Dados alterados. Deseja gravar o registro?");
const QString kDivergentes =
    QStringLiteral("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?");

// The test's order: line 1, slaughter today, producer 103 on property 1003, one payment
// form of 100 % and one lot with one price line whose net weight is right.
constexpr int kOrdem = 960001;

const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 960001);
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.acerto WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.modifica_oc_item WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.modifica_oc_prazo WHERE id_ordem_compra_gado = 960001;
UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = NULL WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.modifica_oc WHERE id_ordem_compra_gado = 960001;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 960001;
)SQL";

const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto)
VALUES (960001, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1);
INSERT INTO zorve_mat.forma_pagamento (codigo_forma_pagamento, descricao) VALUES (96001, 'TESTE A VISTA')
  ON CONFLICT DO NOTHING;
INSERT INTO zorve_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (96001, 'TV', 'TESTE')
  ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
       codigo_forma_pagamento, porcentagem, data, sequencial_especie_titulo, forma_pagamento)
VALUES (960011, 960001, 96001, 100, current_date, 96001, 'VI');
INSERT INTO zorve_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
       peso_inicial, peso_final)
VALUES (960201, 1, 1, 'TESTE', 0, 9999) ON CONFLICT DO NOTHING;
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data) VALUES (960101, 960001, current_date);
INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, id_classificacao_pesagem, quantidade,
       quantidade_acerto, peso, peso_liquido, desconto_peso, desconto, percentual_aproveitamento)
VALUES (9601011, 960101, 960201, 10, 9, 1000, 485, 10, 2, 50);
)SQL";

class OrdemCompraDetalheGravaTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        setExceptionHandler([this](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
        lista = std::make_unique<TF_OrdemCompra>();
        F_OrdemCompra = lista.get();
        lista->show();
        ASSERT_TRUE(vaiParaOrdem(kOrdem));
    }
    void TearDown() override {
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        lista.reset();
        setExceptionHandler({});
        admin(QString::fromUtf8(kLimpa));
        for (qint64 nova : novas)
            admin(QStringLiteral("DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1").arg(nova));
        DataModuleFixture::TearDown();
    }

    bool vaiParaOrdem(qint64 numero) {
        return lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {numero});
    }
    db::Field& campoLista(const char* nome) { return lista->MainTable.fieldByName(QString::fromUtf8(nome)); }

    // Clicks a button of the list ("&Novo", "&Altera") and runs `acao` in the detail window
    // that opens; the window is hidden afterwards when the action left it open, so a test
    // fails instead of hanging.
    void naJanela(QPushButton* botao, const std::function<void(TF_OrdemCompraDetalhe&)>& acao) {
        ModalDriver driver([&](QWidget* w) {
            auto& janela = *static_cast<TF_OrdemCompraDetalhe*>(w);
            const auto fim = qScopeGuard([w] {
                if (w->isVisible()) w->hide();
            });
            acao(janela);
        });
        botao->click();
        EXPECT_TRUE(driver.ran());
    }
    void altera(const std::function<void(TF_OrdemCompraDetalhe&)>& acao) { naJanela(lista->B_Altera, acao); }

    // The stored order and its payment forms, lots and lot price lines.
    static QString retrato() {
        return adminValor(QStringLiteral(
            "SELECT concat_ws('|', (SELECT row_to_json(o)::text FROM zorve_pec.ordem_compra_gado o WHERE id_ordem_compra_gado = %1), "
            "(SELECT string_agg(row_to_json(f)::text, ',' ORDER BY f.id_forma_pagamen_ordem_compra) FROM zorve_pec.forma_pagamento_ordem_compra f WHERE id_ordem_compra_gado = %1), "
            "(SELECT string_agg(row_to_json(l)::text, ',' ORDER BY l.id_lote_abate) FROM zorve_pec.lote_abate l WHERE id_ordem_compra_gado = %1), "
            "(SELECT string_agg(row_to_json(p)::text, ',' ORDER BY p.id_lote_abate_preco) FROM zorve_pec.lote_abate_preco p "
            "   JOIN zorve_pec.lote_abate l USING (id_lote_abate) WHERE l.id_ordem_compra_gado = %1))")
                              .arg(kOrdem));
    }
    static QString valor(const QString& sql) { return adminValor(sql.arg(kOrdem)); }

    std::unique_ptr<TF_OrdemCompra> lista;
    QStringList erros;
    std::vector<qint64> novas;
};


// Fills what a new order needs to pass the checks of a post.
void preencheOrdemNova(db::Query& q) {
    q.fieldByName(QStringLiteral("Código Pecuarista")).setValue(2003);
    q.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).setValue(103);
    q.fieldByName(QStringLiteral("ID_PECUARISTA")).setValue(103);
    q.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(1003);
    q.fieldByName(QStringLiteral("NUMERO_CAR")).setValue(QStringLiteral("MS-1"));
}

// The staff row of the test's login (the demo makes every login a buyer).
QString compradorDoUsuario() {
    return adminValor(QStringLiteral("SELECT codigo_funcionario || '|' || nome FROM zorve_rh.funcionario "
                                     "WHERE upper(username) = upper('%1')")
                          .arg(TestDatabase::instance().userA().user));
}

// The demo orders of line 1 in the state, one with each freight option (the producer's
// freight has its own handler at the opening), and an order's row with what hangs on it as
// xmin values: any write, even of the same values, changes them.
std::vector<qint64> ordensDemo(const char* situacao) {
    const QStringList ordens = adminValor(QStringLiteral("SELECT string_agg(CAST(o AS text), ',') FROM ("
                                                         "SELECT max(id_ordem_compra_gado) AS o FROM zorve_pec.ordem_compra_gado "
                                                         "WHERE usuario = 'IMPLANTACAO' AND id_linha_producao = 1 AND situacao = '%1' "
                                                         "GROUP BY tipo_frete) d")
                                              .arg(QLatin1String(situacao)))
                                   .split(u',', Qt::SkipEmptyParts);
    std::vector<qint64> numeros;
    for (const QString& o : ordens) numeros.push_back(o.toLongLong());
    return numeros;
}
QString versoes(qint64 ordem) {
    return adminValor(QStringLiteral(
                          "SELECT concat_ws('|', (SELECT xmin::text FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1), "
                          "(SELECT string_agg(xmin::text, ',' ORDER BY id_item_ordem_compra_gado) FROM zorve_pec.item_ordem_compra_gado "
                          "  WHERE id_ordem_compra_gado = %1), "
                          "(SELECT string_agg(xmin::text, ',' ORDER BY id_forma_pagamen_ordem_compra) "
                          "  FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = %1), "
                          "(SELECT string_agg(xmin::text, ',' ORDER BY id_lote_abate) FROM zorve_pec.lote_abate "
                          "  WHERE id_ordem_compra_gado = %1))")
                          .arg(ordem));
}

TEST_F(OrdemCompraDetalheGravaTest, NovoGravaEInsereAProximaComNumeroEValoresEAOrdemApareceNoPlanejador) {
    const qint64 ultimo = adminValor(QStringLiteral("SELECT last_value FROM zorve_pec.sq_ordem_compra_gado")).toLongLong();
    qint64 primeira = 0, segunda = 0;
    naJanela(lista->B_Novo, [&](TF_OrdemCompraDetalhe& j) {
        db::Query& q = *j.MainTable;
        ASSERT_EQ(q.state(), db::Dataset::State::Insert);
        primeira = q.fieldByName(QStringLiteral("Número Ordem Compra")).asInteger();
        novas.push_back(primeira);
        EXPECT_GT(primeira, ultimo);
        EXPECT_EQ(q.fieldByName(QStringLiteral("Situação")).asString(), QStringLiteral("PE"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("Empresa")).asInteger(), 1);
        // The company names its buyer: a new order starts with the user's own.
        const QString comprador = q.fieldByName(QStringLiteral("Código Funcionário")).asString() + u'|' +
                                  q.fieldByName(QStringLiteral("Comprador Ordem Compra")).asString();
        EXPECT_EQ(comprador, compradorDoUsuario());
        EXPECT_EQ(j.DBEdtComprador->text(), q.fieldByName(QStringLiteral("Código Funcionário")).asString());
        preencheOrdemNova(q);
        j.B_Novo->click();
        ASSERT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        ASSERT_EQ(q.state(), db::Dataset::State::Insert);
        segunda = q.fieldByName(QStringLiteral("Número Ordem Compra")).asInteger();
        novas.push_back(segunda);
        EXPECT_GT(segunda, primeira);
        EXPECT_EQ(j.PageControl2->currentWidget(), j.TabSheet2);
        EXPECT_TRUE(j.DBEdtAssessor->isEnabled());
        EXPECT_TRUE(j.DBEdit2->isEnabled());
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kAlterados, Button::No);
        j.B_Sair->click();
        EXPECT_FALSE(j.isVisible());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT codigo_funcionario || '|' || f.nome FROM zorve_pec.ordem_compra_gado o "
                                        "JOIN zorve_rh.funcionario f USING (codigo_funcionario) WHERE id_ordem_compra_gado = %1")
                             .arg(primeira)),
              compradorDoUsuario());
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado IN (%1, %2)")
                             .arg(primeira)
                             .arg(segunda)),
              QStringLiteral("1"));
    // The list was read again: the saved order is on the planner, the abandoned one is not.
    EXPECT_FALSE(vaiParaOrdem(segunda));
    ASSERT_TRUE(vaiParaOrdem(primeira));
    EXPECT_GE(lista->DBPlanner2->indexOfKey(campoLista("Número Ordem Compra").value()), 0);
    EXPECT_EQ(lista->DBPlanner2->itemCount(), lista->MainTable.recordCount());
    EXPECT_FALSE(lista->MainTable.updatesPending());
}

// An order opened and left as it is: the window's opening changes nothing, so leaving asks
// nothing (any box fails the test) and writes nothing, in every state.
TEST_F(OrdemCompraDetalheGravaTest, AbrirESairSemMexerNaoPerguntaNemGrava) {
    for (const char* situacao : {"PE", "FE", "AP", "RE", "AC", "CA"}) {
        const std::vector<qint64> ordens = ordensDemo(situacao);
        ASSERT_FALSE(ordens.empty()) << situacao;
        for (qint64 ordem : ordens) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(situacao)).arg(ordem).toStdString());
            ASSERT_TRUE(vaiParaOrdem(ordem));
            const QString antes = versoes(ordem);
            altera([&](TF_OrdemCompraDetalhe& j) {
                ScriptedDialogs caixas;
                j.B_Sair->click();
                EXPECT_TRUE(caixas.shown().isEmpty()) << caixas.shown().join(u'\n').toStdString();
                EXPECT_FALSE(j.isVisible());
            });
            EXPECT_EQ(versoes(ordem), antes);
        }
    }
}

// A user without the update right only looks: closing an order whose price lines have a
// divergent net weight asks nothing and writes nothing, not the weights, not the approval
// request of a modification, not the purchase authority.
TEST_F(OrdemCompraDetalheGravaTest, SemDireitoDeAlterarFecharNaoPerguntaNemGrava) {
    const QString usuario = TestDatabase::instance().userA().user.toUpper();
    admin(QStringLiteral(
              "UPDATE zorve_pec.lote_abate_preco SET peso_liquido = 400 WHERE id_lote_abate_preco = 9601011;"
              "INSERT INTO zorve_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, data) VALUES (960401, 960001, now());"
              "UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = 960401 WHERE id_ordem_compra_gado = 960001;"
              "UPDATE zorve_pec.parametros SET ativa_alcada_compra = 1 WHERE codigo_empresa = 1;"
              "INSERT INTO zorve.direito_form (usuario, form, no_insert, no_update, no_delete) "
              "VALUES ('%1', 'F_ORDEMCOMPRA', 0, 1, 0)")
              .arg(usuario));
    const auto volta = qScopeGuard([&] {
        admin(QStringLiteral("DELETE FROM zorve.direito_form WHERE usuario = '%1';"
                             "UPDATE zorve_pec.parametros SET ativa_alcada_compra = 0 WHERE codigo_empresa = 1")
                  .arg(usuario));
    });
    lista = std::make_unique<TF_OrdemCompra>();
    F_OrdemCompra = lista.get();
    lista->show();
    ASSERT_TRUE(vaiParaOrdem(kOrdem));
    const QString antes = retrato();
    const QString alcada = adminValor(QStringLiteral("SELECT count(*) || '/' || coalesce(max(xmin::text), '') "
                                                     "FROM zorve_pec.alcada_compra_diaria WHERE codigo_empresa = 1"));
    altera([&](TF_OrdemCompraDetalhe& j) {
        ASSERT_TRUE(j.NO_Update);
        j.v_modifica = true;
        j.v_id_modifica_oc = 0;  // as if the modification were new in this window
        ScriptedDialogs caixas;
        j.B_Sair->click();
        EXPECT_TRUE(caixas.shown().isEmpty()) << caixas.shown().join(u'\n').toStdString();
        EXPECT_FALSE(j.isVisible());
    });
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("0"));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) || '/' || coalesce(max(xmin::text), '') "
                                        "FROM zorve_pec.alcada_compra_diaria WHERE codigo_empresa = 1")),
              alcada);
}

// A pending order goes with its items; its monitoring request stays on the property.
TEST_F(OrdemCompraDetalheGravaTest, ExcluirPerguntaApagaEAtualizaOPlanejador) {
    admin(QStringLiteral("DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = 960101;"
                         "DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 960001;"
                         "DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 960001;"
                         "INSERT INTO zorve_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade)"
                         " VALUES (960001, 1, 30);"
                         "INSERT INTO zorve_pec.ordem_compra_monitoramento (id_ordem_compra_monitoramento,"
                         " id_ordem_compra_gado, id_propriedade_rural) VALUES (960401, 960001, 1003)"));
    const int itens = lista->DBPlanner2->itemCount();
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::No);
        lista->B_Exclui->click();
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("1"));
    EXPECT_EQ(lista->DBPlanner2->itemCount(), itens);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
        lista->B_Exclui->click();
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("0"));
    EXPECT_EQ(lista->DBPlanner2->itemCount(), itens - 1);
    EXPECT_FALSE(vaiParaOrdem(kOrdem));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("0"));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT count(*) FROM zorve_pec.ordem_compra_monitoramento"
                                        " WHERE id_ordem_compra_monitoramento = 960401 AND id_ordem_compra_gado IS NULL")),
              QStringLiteral("1"));
    admin(QStringLiteral("DELETE FROM zorve_pec.ordem_compra_monitoramento WHERE id_ordem_compra_monitoramento = 960401"));
}

// Another desk closed the order while this one had it open: the save is refused with the
// list's message, the window stays with what the user typed, and nothing is written.
TEST_F(OrdemCompraDetalheGravaTest, OutraMesaMudouASituacaoEAGravacaoERecusada) {
    altera([&](TF_OrdemCompraDetalhe& j) {
        admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = 960001"));
        j.MainTable->fieldByName(QStringLiteral("CABECA")).setValue(31);
        {
            ScriptedDialogs caixas;
            caixas.expect(Kind::Warning, QStringLiteral("ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi "
                                                        "atualizada por Outro processo!"));
            j.B_Grava->click();
        }
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(j.MainTable->state(), db::Dataset::State::Edit);
        EXPECT_EQ(j.MainTable->fieldByName(QStringLiteral("CABECA")).asInteger(), 31);
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, kAlterados, Button::No);
        j.B_Sair->click();
        EXPECT_FALSE(j.isVisible());
    });
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || cabeca FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("FE30"));
    // The list was read again: it shows the stored state.
    ASSERT_TRUE(vaiParaOrdem(kOrdem));
    EXPECT_EQ(campoLista("Situação").asString(), QStringLiteral("FE"));
}

TEST_F(OrdemCompraDetalheGravaTest, AutorizarValorNegociadoConfereAcertoLoginEODireitoDeQuemEntrou) {
    const auto a = TestDatabase::instance().userA();
    const auto b = TestDatabase::instance().userB();
    // Every login is a buyer of the demo plant; here only the session's user keeps the right.
    const QString direitos = QStringLiteral("UPDATE zorve_rh.funcionario SET alterar_valor_negociado = %1 "
                                            "WHERE upper(username) = upper('%2')");
    admin(direitos.arg(1).arg(a.user) + u';' + direitos.arg(0).arg(b.user));
    const auto restaura = qScopeGuard([&] { admin(direitos.arg(1).arg(a.user) + u';' + direitos.arg(1).arg(b.user)); });
    TF_OrdemCompraDetalhe janela(lista.get());
    janela.MainTable = &lista->MainTable;
    auto entraComo = [](const TestDatabase::Login& login) {
        return [login](QWidget* w) {
            auto* d = static_cast<TF_LoginOrdemCompra*>(w);
            d->Edit1->setText(login.user);
            QTest::keyClicks(d->Edit2, login.password);
            QTest::keyClick(d->Edit2, Qt::Key_Return);
        };
    };
    const QString semDireito = QStringLiteral("Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as "
                                              "permissões no cadastro de funcionário.");
    {
        SCOPED_TRACE("acerto de pé: recusa sem pedir login");
        admin(QStringLiteral("INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, cancelado) VALUES (960301, 960001, 0)"));
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta "
                                                    "Ordem de Compra!"));
        EXPECT_THROW(janela.AutorizaAlteracaoValorNegociado(), Abort);
        admin(QStringLiteral("UPDATE zorve_pec.acerto SET cancelado = 1 WHERE id_acerto = 960301"));
    }
    {
        SCOPED_TRACE("login abandonado");
        ModalDriver cancela([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        EXPECT_THROW(janela.AutorizaAlteracaoValorNegociado(), Abort);
        EXPECT_TRUE(cancela.ran());
    }
    {
        SCOPED_TRACE("quem entrou não tem o direito, a sessão tem");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, semDireito);
        ModalDriver entra(entraComo(b));
        EXPECT_THROW(janela.AutorizaAlteracaoValorNegociado(), Abort);
        EXPECT_TRUE(entra.ran());
    }
    {
        SCOPED_TRACE("quem entrou tem o direito, a sessão não");
        admin(direitos.arg(0).arg(a.user) + u';' + direitos.arg(1).arg(b.user));
        ModalDriver entra(entraComo(b));
        EXPECT_TRUE(janela.AutorizaAlteracaoValorNegociado());
        EXPECT_TRUE(entra.ran());
    }
}

db::Field& campo(db::Dataset& q, const char* nome) { return q.fieldByName(QString::fromUtf8(nome)); }

// The order row and a payment form are saved together: the payment form's write fails, so
// the order, already written in that transaction, is not kept either. The window keeps
// everything the user typed, and saving again once the payment form is right writes all
// of it.
TEST_F(OrdemCompraDetalheGravaTest, UmaLinhaFilhaQueFalhaNaoDeixaNadaGravadoEOUsuarioNaoPerdeOQueDigitou) {
    altera([&](TF_OrdemCompraDetalhe& j) {
        const QString antes = retrato();  // as the opening left it
        campo(*j.MainTable, "CABECA").setValue(31);
        ASSERT_TRUE(j.Q_Forma_Pagamento.active() && !j.Q_Forma_Pagamento.isEmpty());
        j.Q_Forma_Pagamento.edit();
        campo(j.Q_Forma_Pagamento, "SEQUENCIAL_ESPECIE_TITULO").setValue(987654);  // no such title species

        j.B_Grava->click();
        ASSERT_EQ(erros.size(), 1);
        erros.clear();
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(retrato(), antes);
        EXPECT_EQ(j.MainTable->state(), db::Dataset::State::Edit);
        EXPECT_EQ(campo(*j.MainTable, "CABECA").asInteger(), 31);
        EXPECT_TRUE(j.Q_Forma_Pagamento.updatesPending());
        EXPECT_EQ(campo(j.Q_Forma_Pagamento, "SEQUENCIAL_ESPECIE_TITULO").asInteger(), 987654);

        j.Q_Forma_Pagamento.edit();
        campo(j.Q_Forma_Pagamento, "SEQUENCIAL_ESPECIE_TITULO").setValue(
            valor(QStringLiteral("SELECT min(sequencial_especie_titulo) FROM zorve_fin.especie_titulo")).toInt());
        campo(j.Q_Forma_Pagamento, "Percentual").setValue(50);
        j.B_Grava->click();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        EXPECT_FALSE(j.isVisible());
    });
    EXPECT_EQ(valor(QStringLiteral("SELECT o.cabeca || '|' || f.porcentagem::int "
                                   "FROM zorve_pec.ordem_compra_gado o "
                                   "JOIN zorve_pec.forma_pagamento_ordem_compra f USING (id_ordem_compra_gado) "
                                   "WHERE o.id_ordem_compra_gado = %1")),
              QStringLiteral("31|50"));
}

// A payment form still being typed when the window closes is asked about with the order.
TEST_F(OrdemCompraDetalheGravaTest, FecharComFormaDePagamentoPendentePerguntaEGravaSoNoSim) {
    struct Caso {
        const char* nome;
        Button resposta;
        const char* gravado;
    };
    const Caso casos[] = {{"sim", Button::Yes, "40"}, {"não", Button::No, "100"}, {"cancelar", Button::Cancel, "100"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(vaiParaOrdem(kOrdem));
        altera([&](TF_OrdemCompraDetalhe& j) {
            j.Q_Forma_Pagamento.edit();
            campo(j.Q_Forma_Pagamento, "Percentual").setValue(40);
            {
                ScriptedDialogs caixas;
                caixas.expect(Kind::Confirmation, kAlterados, c.resposta);
                j.B_Sair->click();
            }
            EXPECT_EQ(j.isVisible(), c.resposta == Button::Cancel);
            if (c.resposta != Button::Cancel) return;
            // Cancel keeps the window and the row as typed; leaving without saving drops it.
            EXPECT_TRUE(j.Q_Forma_Pagamento.updatesPending());
            EXPECT_EQ(campo(j.Q_Forma_Pagamento, "Percentual").asInteger(), 40);
            ScriptedDialogs caixas;
            caixas.expect(Kind::Confirmation, kAlterados, Button::No);
            j.B_Sair->click();
            EXPECT_FALSE(j.isVisible());
        });
        EXPECT_EQ(valor(QStringLiteral("SELECT porcentagem::int FROM zorve_pec.forma_pagamento_ordem_compra "
                                       "WHERE id_ordem_compra_gado = %1")),
                  QString::fromLatin1(c.gravado));
        admin(QStringLiteral("UPDATE zorve_pec.forma_pagamento_ordem_compra SET porcentagem = 100 WHERE id_ordem_compra_gado = 960001"));
    }
}

// Two more lots: one with a wrong line beside a right one, one whose only line is wrong.
// The check and the recomputation use the same net weight: (gross - weight discount -
// gross x discount %) x yield %.
TEST_F(OrdemCompraDetalheGravaTest, PesosDivergentesPerguntaUmaVezENoSimRecalculaTodosOsLotes) {
    admin(QStringLiteral(R"SQL(
INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data) VALUES (960102, 960001, current_date), (960103, 960001, current_date);
INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, id_classificacao_pesagem, quantidade,
       quantidade_acerto, peso, peso_liquido, desconto_peso, desconto, percentual_aproveitamento)
VALUES (9601021, 960102, 960201, 10, 8, 500, 450, 0, NULL, 100),
       (9601022, 960102, 960201, 4, 3, 300, 295, 5, NULL, 100),
       (9601031, 960103, 960201, 5, 3, 800, 800, 0, 10, 50);
)SQL"));
    const QString pesos = QStringLiteral(
        "SELECT string_agg(id_lote_abate_preco || ':' || peso_liquido::numeric(15,1) || '/' || quantidade_acerto::int, ' ' "
        "ORDER BY id_lote_abate_preco) FROM zorve_pec.lote_abate_preco WHERE id_lote_abate_preco BETWEEN 9601011 AND 9601031");
    const QString antes = adminValor(pesos);
    ASSERT_EQ(antes, QStringLiteral("9601011:485.0/9 9601021:450.0/8 9601022:295.0/3 9601031:800.0/3"));
    for (Button resposta : {Button::No, Button::Yes}) {
        ASSERT_TRUE(vaiParaOrdem(kOrdem));
        altera([&](TF_OrdemCompraDetalhe& j) {
            ScriptedDialogs caixas;
            caixas.expect(Kind::Confirmation, kDivergentes, resposta);
            j.B_Sair->click();
            EXPECT_FALSE(j.isVisible());
        });
        if (resposta == Button::No) {
            EXPECT_EQ(adminValor(pesos), antes);
        }
    }
    // The lot without divergence keeps its settled quantity.
    EXPECT_EQ(adminValor(pesos), QStringLiteral("9601011:485.0/9 9601021:500.0/10 9601022:295.0/4 9601031:360.0/5"));
    // Nothing diverges any more: the next close asks nothing.
    ASSERT_TRUE(vaiParaOrdem(kOrdem));
    altera([&](TF_OrdemCompraDetalhe& j) { j.B_Sair->click(); });
}

// What is being typed in a lot grid is written before the window closes; a text the field
// refuses stops the leaving.
TEST_F(OrdemCompraDetalheGravaTest, SairNaPaginaDeLotesTerminaAEdicaoDaGradeAntesDeFechar) {
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET peso_morto = 0 WHERE id_ordem_compra_gado = 960001;"
                         "UPDATE zorve_pec.lote_abate_preco SET tipo_peso = 'V' WHERE id_lote_abate_preco = 9601011"));
    lista->B_Localiza->click();
    ASSERT_TRUE(vaiParaOrdem(kOrdem));
    altera([&](TF_OrdemCompraDetalhe& j) {
        j.PageControl2->setCurrentWidget(j.TabSheet12);
        j.PageControlPrecosLote->setCurrentWidget(j.TabSheetPesoVivo);
        DBGrid* grade = j.cxGrid1DBBandedTableView1;
        ASSERT_FALSE(j.Q_LoteAbatePreco.isEmpty());
        GridColumn* coluna = grade->columnByField(QStringLiteral("QUANTIDADE_ACERTO"));
        ASSERT_NE(coluna, nullptr);
        // The settled heads, as the price editing mode opens them.
        coluna->setReadOnly(false).setFocusable(true);
        const QModelIndex celula = grade->datasetModel()->index(0, coluna->index());
        grade->setFocus();
        grade->setCurrentIndex(celula);
        grade->edit(celula);
        auto* editor = qobject_cast<QLineEdit*>(grade->indexWidget(celula));
        ASSERT_NE(editor, nullptr);
        // A text the field refuses keeps the window open with the cell being typed.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("sete"));
        j.B_Sair->click();
        EXPECT_EQ(erros.size(), 1);
        erros.clear();
        EXPECT_TRUE(j.isVisible());
        ASSERT_EQ(grade->indexWidget(celula), editor);
        EXPECT_EQ(editor->text(), QStringLiteral("sete"));

        // The line is written as it is posted: nothing is left to ask about.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("7"));
        ScriptedDialogs caixas;
        j.B_Sair->click();
        EXPECT_FALSE(j.isVisible());
    });
    EXPECT_EQ(adminValor(QStringLiteral("SELECT quantidade_acerto::int FROM zorve_pec.lote_abate_preco WHERE id_lote_abate_preco = 9601011")),
              QStringLiteral("7"));
}

// Closing after a modification of the order was started asks for its approval once, and
// the lot price generation of the session is off again.
TEST_F(OrdemCompraDetalheGravaTest, FecharPedeAprovacaoDaModificacaoUmaVezEDesligaAGeracaoDePrecos) {
    admin(QStringLiteral("INSERT INTO zorve_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, data) "
                         "VALUES (960401, 960001, now())"));
    const QString pedidos = QStringLiteral(
        "SELECT count(*) FROM zorve_pec.historico_aprovacao_compra WHERE id_ordem_compra_gado = %1 AND tipo = 'SM'");
    auto geracao = [this] {
        PGresult* r = PQexec(conn, "SELECT zorve_pec.pkg_lote_abate_preco_get_g_gerar_registros()");
        const QString v = QString::fromUtf8(PQgetvalue(r, 0, 0));
        PQclear(r);
        return v;
    };
    altera([&](TF_OrdemCompraDetalhe& j) {
        EXPECT_EQ(geracao(), QStringLiteral("1"));
        // What the modify operation leaves: the order stored and read with its modification.
        admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = 960401 WHERE id_ordem_compra_gado = 960001"));
        campo(*j.MainTable, "ID_MODIFICA_OC").setValue(960401);
        j.B_Grava->click();
        EXPECT_FALSE(j.isVisible());
        EXPECT_EQ(j.v_id_modifica_oc, 960401);
    });
    EXPECT_EQ(geracao(), QStringLiteral("0"));
    EXPECT_EQ(valor(pedidos), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao_aprovacao FROM zorve_pec.modifica_oc WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("P"));
    // Opened again on the same modification: no second request.
    ASSERT_TRUE(vaiParaOrdem(kOrdem));
    altera([&](TF_OrdemCompraDetalhe& j) { j.B_Sair->click(); });
    EXPECT_EQ(valor(pedidos), QStringLiteral("1"));
}

// With the daily purchase authority on, closing a modified order rebalances its day.
TEST_F(OrdemCompraDetalheGravaTest, FecharUmaOrdemEmModificacaoReprocessaASaldoDaAlcadaDoDia) {
    admin(QStringLiteral(
        "INSERT INTO zorve_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, data) VALUES (960401, 960001, now());"
        "UPDATE zorve_pec.ordem_compra_gado SET id_modifica_oc = 960401 WHERE id_ordem_compra_gado = 960001;"
        "UPDATE zorve_pec.parametros SET ativa_alcada_compra = 1 WHERE codigo_empresa = 1;"
        "INSERT INTO zorve_pec.alcada_compra_diaria (codigo_empresa, data, valor_alcada, valor_utilizado, valor_saldo) "
        "VALUES (1, current_date, 900000, -1, -1) "
        "ON CONFLICT (codigo_empresa, data) DO UPDATE SET valor_alcada = 900000, valor_utilizado = -1, valor_saldo = -1"));
    const auto volta = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET ativa_alcada_compra = 0 WHERE codigo_empresa = 1"));
    });
    lista->B_Localiza->click();
    const QString saldo = QStringLiteral(
        "SELECT valor_utilizado::numeric(15,2) || '/' || valor_saldo::numeric(15,2) FROM zorve_pec.alcada_compra_diaria "
        "WHERE codigo_empresa = 1 AND data = current_date");
    for (bool modifica : {false, true}) {
        SCOPED_TRACE(modifica ? "em modificação" : "sem modificação");
        ASSERT_TRUE(vaiParaOrdem(kOrdem));
        altera([&](TF_OrdemCompraDetalhe& j) {
            j.v_modifica = modifica;  // what the modify operation sets
            j.B_Sair->click();
            EXPECT_FALSE(j.isVisible());
        });
        if (!modifica) {
            EXPECT_EQ(adminValor(saldo), QStringLiteral("-1.00/-1.00"));
        }
    }
    const QString usado = adminValor(QStringLiteral(
        "SELECT coalesce(sum(valor_total), 0)::numeric(15,2) FROM zorve_pec.ordem_compra_gado WHERE codigo_empresa = 1 "
        "AND situacao IN ('AP', 'RE', 'AC') AND data_compra >= current_date AND data_compra < current_date + 1"));
    EXPECT_EQ(adminValor(saldo), usado + u'/' + QString::number(900000 - usado.toDouble(), 'f', 2));
}

// ---- a lost connection ----------------------------------------------------------------------

const QString kDescartadas =
    QStringLiteral("A conexão com o banco de dados foi perdida. As alterações não gravadas foram descartadas.");
const QString kReconectado = QStringLiteral("A conexão com o banco de dados foi restabelecida.");

// The session ends while the order and a lot are being changed, and the server stays
// out of reach. Leaving never traps the user: the save chosen on the way out, the closing
// steps after "No", or Esc meet the lost connection; one message says the changes were
// dropped, the window closes, nothing is written, and once the server is back the list's
// next action reconnects.
TEST_F(OrdemCompraDetalheGravaTest, SemConexaoSairSempreFechaDescartandoOQueFoiDigitadoSemGravarNada) {
    const auto reabre = qScopeGuard([] { TestDatabase::instance().allowConnections(true); });
    struct Caso {
        const char* nome;
        Button resposta;
        bool esc;
    };
    const Caso casos[] = {
        {"sim: a gravação encontra a conexão perdida", Button::Yes, false},
        {"não: os passos do fechamento encontram a conexão perdida", Button::No, false},
        {"Esc", Button::Yes, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(vaiParaOrdem(kOrdem));
        QString antes;
        altera([&](TF_OrdemCompraDetalhe& j) {
            antes = retrato();
            campo(*j.MainTable, "CABECA").setValue(31);
            TestDatabase::instance().endSession(conn);
            TestDatabase::instance().allowConnections(false);
            ScriptedDialogs caixas;
            caixas.expect(Kind::Confirmation, kAlterados, c.resposta).expect(Kind::Warning, kDescartadas);
            if (c.esc) QTest::keyClick(&j, Qt::Key_Escape);
            else j.B_Sair->click();
            EXPECT_FALSE(j.isVisible());
        });
        EXPECT_EQ(retrato(), antes);
        EXPECT_EQ(lista->MainTable.state(), db::Dataset::State::Browse);
        EXPECT_FALSE(lista->MainTable.updatesPending());
        EXPECT_EQ(campoLista("CABECA").asInteger(), 30);

        TestDatabase::instance().allowConnections(true);
        ScriptedDialogs caixas;
        caixas.expect(Kind::Information, kReconectado);
        lista->B_Localiza->click();
    }
    // The list window closes too while the connection is lost.
    TestDatabase::instance().endSession(conn);
    lista->B_Sair->click();
    EXPECT_FALSE(lista->isVisible());
}

// The connection goes inside the save's transaction, after the order and its payment form
// were written in it: nothing is kept, the window keeps what was typed, and the next save
// reconnects and writes all of it.
TEST_F(OrdemCompraDetalheGravaTest, UmaGravacaoCortadaPelaConexaoPerdidaNaoDeixaNadaEANovaGravacaoReconectaEGravaTudo) {
    int perdidas = 0;
    setExceptionHandler([&](const std::exception_ptr& e) {
        if (db::connectionLost(e)) ++perdidas;
        else erros << QString::fromUtf8(exceptionText(e));
    });
    altera([&](TF_OrdemCompraDetalhe& j) {
        const QString antes = retrato();
        campo(*j.MainTable, "CABECA").setValue(31);
        j.Q_Forma_Pagamento.edit();
        campo(j.Q_Forma_Pagamento, "Percentual").setValue(50);
        j.OnCommit = [this](bool) { TestDatabase::instance().endSession(conn); };
        j.B_Grava->click();
        EXPECT_EQ(perdidas, 1);
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(retrato(), antes);
        EXPECT_FALSE(Data_Base().inTransaction());
        EXPECT_EQ(j.MainTable->state(), db::Dataset::State::Edit);
        EXPECT_EQ(campo(*j.MainTable, "CABECA").asInteger(), 31);
        EXPECT_TRUE(j.Q_Forma_Pagamento.updatesPending());

        j.OnCommit = [](bool) {};
        ScriptedDialogs caixas;
        caixas.expect(Kind::Information, kReconectado);
        j.B_Grava->click();
        EXPECT_FALSE(j.isVisible());
    });
    EXPECT_EQ(perdidas, 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT o.cabeca || '|' || f.porcentagem::int FROM zorve_pec.ordem_compra_gado o "
                                   "JOIN zorve_pec.forma_pagamento_ordem_compra f USING (id_ordem_compra_gado) "
                                   "WHERE o.id_ordem_compra_gado = %1")),
              QStringLiteral("31|50"));
}

const QString kOutroUsuario = QStringLiteral("O registro foi alterado por outro usuário. Leia-o novamente antes de gravar.");

// Runs `sql` on a session of its own, as another desk saving.
void outraMesaGrava(const char* sql) {
    PGconn* outra = TestDatabase::instance().connect(TestDatabase::instance().userB());
    PGresult* r = PQexec(outra, sql);
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(outra);
}

// Another desk saves the order or its payment form while this desk has it open. This desk's
// save of the order with its payment form is refused whole: nothing of it is written, the
// other desk's change stands, and the window keeps all the user typed.
TEST_F(OrdemCompraDetalheGravaTest, OutraMesaGravouAOrdemOuUmaLinhaDelaEAGravacaoDestaNaoEscreveNada) {
    const char* const casos[] = {
        "UPDATE zorve_pec.ordem_compra_gado SET observacao = 'OUTRA MESA' WHERE id_ordem_compra_gado = 960001",
        "UPDATE zorve_pec.forma_pagamento_ordem_compra SET porcentagem = 90 WHERE id_forma_pagamen_ordem_compra = 960011",
    };
    for (const char* outraMesa : casos) {
        SCOPED_TRACE(outraMesa);
        admin(QString::fromUtf8(kLimpa) + QString::fromUtf8(kCria) +
              QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET peso_morto = 0 WHERE id_ordem_compra_gado = 960001;"
                             "UPDATE zorve_pec.lote_abate_preco SET tipo_peso = 'V' WHERE id_lote_abate_preco = 9601011"));
        lista->B_Localiza->click();
        ASSERT_TRUE(vaiParaOrdem(kOrdem));
        altera([&](TF_OrdemCompraDetalhe& j) {
            j.PageControl2->setCurrentWidget(j.TabSheet12);
            j.PageControlPrecosLote->setCurrentWidget(j.TabSheetPesoVivo);
            ASSERT_FALSE(j.Q_LoteAbatePreco.isEmpty());
            outraMesaGrava(outraMesa);
            const QString antes = retrato();

            campo(*j.MainTable, "CABECA").setValue(31);
            j.Q_Forma_Pagamento.edit();
            campo(j.Q_Forma_Pagamento, "Percentual").setValue(50);
            j.B_Grava->click();
            EXPECT_EQ(erros, QStringList{kOutroUsuario});
            erros.clear();

            EXPECT_TRUE(j.isVisible());
            EXPECT_EQ(retrato(), antes);
            EXPECT_EQ(j.MainTable->state(), db::Dataset::State::Edit);
            EXPECT_EQ(campo(*j.MainTable, "CABECA").asInteger(), 31);
            EXPECT_TRUE(j.Q_Forma_Pagamento.updatesPending());
            EXPECT_EQ(campo(j.Q_Forma_Pagamento, "Percentual").asInteger(), 50);
            ScriptedDialogs caixas;
            caixas.expect(Kind::Confirmation, kAlterados, Button::No);
            j.B_Sair->click();
            EXPECT_FALSE(j.isVisible());
        });
    }
}

// The list deletes an order another desk changed since the list read it: the delete is
// refused, and the order stays with the other desk's change and in the list.
TEST_F(OrdemCompraDetalheGravaTest, ExcluirUmaOrdemQueOutraMesaAlterouERecusado) {
    admin(QStringLiteral("DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = 960101;"
                         "DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 960001;"
                         "DELETE FROM zorve_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 960001"));
    lista->B_Localiza->click();
    ASSERT_TRUE(vaiParaOrdem(kOrdem));
    outraMesaGrava("UPDATE zorve_pec.ordem_compra_gado SET cabeca = 40 WHERE id_ordem_compra_gado = 960001");
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, QStringLiteral("Deseja excluir registro?"), Button::Yes);
        lista->B_Exclui->click();
    }
    EXPECT_EQ(erros, QStringList{kOutroUsuario});
    erros.clear();
    EXPECT_EQ(valor(QStringLiteral("SELECT cabeca FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")),
              QStringLiteral("40"));
    EXPECT_TRUE(vaiParaOrdem(kOrdem));
    EXPECT_FALSE(lista->MainTable.updatesPending());
}

}  // namespace
