// The purchase order list window on the demo plant: loading the planner, the state buttons,
// the checks before an order is stored and moving an order to another day.
#include "purchase/U_OrdemCompra.h"

#include "platform/core/Abort.h"
#include "platform/widgets/Planner.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_OrdemCompraAlteraEscalaAbate.h"
#include "support/DataModuleFixture.h"
#include "support/RoundTrips.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

// Drives the real list window against the demo plant: loading the planner, button states, the
// checks made when an order is posted, dragging an order to another day, new orders and deletion.
// SetUp plants one order and then shows the window, which loads it; a test usually prepares rows
// as administrator, reloads with B_Localiza, moves to the order and acts on MainTable or the
// planner. Message boxes are answered by ScriptedDialogs, and a refused post throws Abort. Results
// are read back through the administrator's connection, so they show what was stored and not just
// what the window holds.
void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The test's own order: line 1, slaughter today, producer 103 (a person, two properties:
// 1003 and 1103) on property 1003, advisor 201, buyer 501.
constexpr int kOrdem = 950001;

// Removes what the tests attach to orders numbered 950000 and up, children before parents:
// signatures and weighings are found through their receipts and lots, so they must go while those
// still exist. The updates at the end put back the shared parameters and entity flags that some
// cases change, and the emptied cache keeps a registration answer from reaching the next case.
const char* const kLimpaOrdem = R"SQL(
DELETE FROM zorve_pec.acerto_lote WHERE id_acerto IN (SELECT id_acerto FROM zorve_pec.acerto WHERE id_ordem_compra_gado >= 950000);
DELETE FROM zorve_pec.acerto WHERE id_ordem_compra_gado >= 950000;
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate IN (SELECT id_lote_abate FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado >= 950000);
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado >= 950000;
DELETE FROM zorve_pec.recebimento_gado_assinatura WHERE id_recebimento_gado IN (SELECT id_recebimento_gado FROM zorve_pec.recebimento_gado WHERE id_ordem_compra_gado >= 950000);
DELETE FROM zorve_pec.recebimento_gado WHERE id_ordem_compra_gado >= 950000;
DELETE FROM zorve_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado >= 950000;
DELETE FROM zorve_pec.modifica_oc_item WHERE id_ordem_compra_gado >= 950000;
DELETE FROM zorve_pec.modifica_oc_prazo WHERE id_ordem_compra_gado >= 950000;
DELETE FROM zorve_pec.modifica_oc WHERE id_ordem_compra_gado >= 950000;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado >= 950000;
DELETE FROM zorve_pec.historico_bloqueio_propriedade WHERE motivo = 'TESTE';
UPDATE zorve_pec.parametros SET dias_limite_abate = 30, habilitado_ue = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.pecuarista SET tipo_entidade = 'F' WHERE id_pecuarista = 103;
UPDATE zorve_ven.entidade SET ativa = 1 WHERE id_entidade IN (103, 201);
DELETE FROM zorve.cache_cadastro;
)SQL";

// A pending order that passes the checks as it stands, so that in a test the one thing changed is
// what causes the refusal. The dates are the server's today, inside the period the window opens
// with.
const char* const kCriaOrdem = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete)
VALUES (950001, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C');
)SQL";

// Each test gets a new window over a newly planted order. The demo data is loaded once for the
// suite, so a change to it that kLimpaOrdem does not undo has to be undone by the test that made
// it.
class OrdemCompraTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        // Set before the window is built, because the window works for the company of the session.
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        admin(QString::fromUtf8(kLimpaOrdem));
        admin(QString::fromUtf8(kCriaOrdem));
        // Comes after the inserts: the list loads as the window is shown, and a later insert would
        // be missing until a reload.
        janela = std::make_unique<TF_OrdemCompra>();
        janela->show();
    }
    void TearDown() override {
        // The window goes first, while its order and the database connection are still there.
        janela.reset();
        admin(QString::fromUtf8(kLimpaOrdem));
        DataModuleFixture::TearDown();
    }

public:
    // Public because the case tables call it through an OrdemCompraTest reference. Code inside a
    // test belongs to a class derived from the fixture, and C++ denies it a protected member
    // reached through the base type.
    db::Field& campo(const char* nome) { return janela->MainTable.fieldByName(QString::fromUtf8(nome)); }
protected:
    // Moves the window's cursor as well as answering: on success campo() reads this order. False
    // means that the order is not among the loaded rows.
    bool vaiParaOrdem(int numero) {
        return janela->MainTable.locate(QStringLiteral("Número Ordem Compra"), {numero});
    }
    // The stored order and what hangs on it, to prove a refusal wrote nothing.
    QString retrato() const {
        // Joins the order, its receipts and its producer invoices as JSON text, so that comparing
        // two strings covers all their columns. Without receipts or invoices string_agg gives
        // NULL, which concat_ws leaves out.
        return adminValor(QStringLiteral(
            "SELECT concat_ws('|', (SELECT row_to_json(o)::text FROM zorve_pec.ordem_compra_gado o WHERE id_ordem_compra_gado = %1), "
            "(SELECT string_agg(row_to_json(r)::text, ',') FROM zorve_pec.recebimento_gado r WHERE id_ordem_compra_gado = %1), "
            "(SELECT string_agg(row_to_json(n)::text, ',') FROM zorve_pec.nota_fiscal_produtor n WHERE id_ordem_compra_gado = %1))")
                              .arg(kOrdem));
    }
    // The planner item of an order, which becomes the current row.
    int itemDaOrdem(int numero) {
        // Gives -1 when the order is not loaded. The key is taken from the row just reached, so it
        // has the same type as the keys the planner was filled with.
        if (!vaiParaOrdem(numero)) return -1;
        return janela->DBPlanner2->indexOfKey(campo("Número Ordem Compra").value());
    }

    std::unique_ptr<TF_OrdemCompra> janela;
};

// The tests compare this local date with the server's current_date, so both clocks have to agree
// on the day.
QDate hoje() { return QDate::currentDate(); }

TEST_F(OrdemCompraTest, AbreComAsOrdensDaLinhaNosVinteENoveDiasEmVoltaDeHoje) {
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Ordens de Compra de Matéria Prima"));
    EXPECT_EQ(janela->DBLookupComboBox1->currentText(), QStringLiteral("ABATE BOVINOS - LINHA 1"));
    EXPECT_EQ(janela->cxDatePeriodo->date(), hoje());
    // Today is the middle of the period: with 14 days before it, its column has index 14 when
    // counting from 0, and that is the first one shown.
    EXPECT_EQ(janela->DBPlanner2->periodStart(), hoje().addDays(-14));
    EXPECT_EQ(janela->DBPlanner2->periodEnd(), hoje().addDays(14));
    EXPECT_EQ(janela->DBPlanner2->firstVisibleColumn(), 14);
    // The order report, sending and the dialogs of the tool bar are there.
    for (QPushButton* b : {janela->B_Print, janela->b_enviar, janela->btnReprogramar, janela->B_Pesquisa_Principal})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    // Written as "before day + 15" so that an order with a time on the last day would still be
    // counted.
    const int esperadas = adminValor(QStringLiteral(
        "SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE id_linha_producao = 1 "
        "AND data_abate >= current_date - 14 AND data_abate < current_date + 15")).toInt();
    // Keeps the equalities below from passing on a nearly empty list.
    ASSERT_GT(esperadas, 100);
    EXPECT_EQ(janela->MainTable.recordCount(), esperadas);
    // One planner item per row; a row without a place in the planner would make this smaller.
    EXPECT_EQ(janela->DBPlanner2->itemCount(), esperadas);

    // Font colour by state; the two days whose forecast is closed are drawn grey.
    const QMap<QString, QColor> cores{{"PE", Qt::black},          {"FE", Qt::red},
                                      {"AP", Qt::blue},           {"RE", QColor(0x00, 0x80, 0x00)},
                                      {"AC", QColor(0x80, 0x00, 0x80)}, {"CA", Qt::magenta}};
    QSet<QString> vistas;
    // Taken from the window's palette, since the grey depends on the style in use and cannot be
    // written as a fixed colour.
    const QColor cinza = janela->palette().color(QPalette::Button);
    for (janela->MainTable.first(); !janela->MainTable.eof(); janela->MainTable.next()) {
        // The item is found by the row's key, as the planner's order need not be that of the
        // table.
        const PlannerItem& item = janela->DBPlanner2->item(janela->DBPlanner2->indexOfKey(campo("Número Ordem Compra").value()));
        const QString situacao = campo("Situação").asString();
        vistas << situacao;
        EXPECT_EQ(item.fontColor, cores.value(situacao)) << situacao.toStdString();
        const bool fechado = campo("SITUACAO_ESCALA_OC").asString() == QLatin1String("F");
        // Checks both directions at once: a closed day must be grey and an open one must not be.
        EXPECT_EQ(item.color == cinza, fechado) << item.day.toString().toStdString();
        // The demo data closes the forecast for yesterday and the day before, so a grey item on
        // another day would come from a wrong join.
        if (fechado) {
            EXPECT_TRUE(item.day == hoje().addDays(-1) || item.day == hoje().addDays(-2));
        }
    }
    // Proves that the loop met all six states, so no entry of the colour table went unchecked.
    EXPECT_EQ(vistas.size(), 6);
}

TEST_F(OrdemCompraTest, OutraDataOuOutraLinhaRecarregamALista) {
    // Changing the date alone must not load anything; the period checked next is still the old
    // one.
    janela->cxDatePeriodo->setDate(hoje().addDays(20));
    // The typed date counts only once the list is reloaded.
    EXPECT_EQ(janela->DBPlanner2->periodStart(), hoje().addDays(-14));
    janela->B_Localiza->click();
    // The new date is again the middle: 20 - 14 = 6 and 20 + 14 = 34 days from today.
    EXPECT_EQ(janela->DBPlanner2->periodStart(), hoje().addDays(6));
    EXPECT_EQ(janela->DBPlanner2->periodEnd(), hoje().addDays(34));
    for (janela->MainTable.first(); !janela->MainTable.eof(); janela->MainTable.next())
        EXPECT_GE(campo("Data Abate").asDateTime().date(), hoje().addDays(6));
    // The loop above passes on an empty list too, so the list must be shown to have rows.
    EXPECT_GT(janela->MainTable.recordCount(), 0);

    janela->cxDatePeriodo->setDate(hoje());
    janela->DBLookupComboBox1->setCurrentIndex(1);
    // Sent by hand, because a combo box emits activated when the user picks an entry, not when
    // code sets the index.
    emit janela->DBLookupComboBox1->activated(1);
    EXPECT_EQ(janela->IdLinhaProducao(), 2);
    ASSERT_GT(janela->MainTable.recordCount(), 0);
    for (janela->MainTable.first(); !janela->MainTable.eof(); janela->MainTable.next())
        EXPECT_EQ(campo("ID_LINHA_PRODUCAO").asInteger(), 2);
    // The planner must be refilled with the new line's rows, with no item of the old line left in
    // it.
    EXPECT_EQ(janela->DBPlanner2->itemCount(), janela->MainTable.recordCount());
}

// The state buttons' hints, glyphs and enabling follow the order's state; the test user
// approves company 1's orders. Calcular never acts in the list.
TEST_F(OrdemCompraTest, OsBotoesDeSituacaoSeguemASituacaoDaOrdem) {
    // For one state, the hint of the four buttons and whether closing, cancelling and approving
    // are allowed. The calculate button has no flag because it is disabled in all the cases.
    struct Caso {
        const char* situacao;
        const char *dicaFechar, *dicaCancelar, *dicaCalcular, *dicaAprovar;
        bool fechar, cancelar, aprovar;
    };
    // In four of the states one hint turns into its undo form: FE on close, CA on cancel, AC on
    // calculate and AP on approve. PE and RE keep the plain hints, and RE allows none of the
    // actions.
    const Caso casos[] = {
        {"PE", "Fecha Ordem Compra", "Cancela Aprovação", "Calcula Ordem Compra", "Aprova Ordem Compra", true, true, false},
        {"FE", "Desfazer fechamento", "Cancela Aprovação", "Calcula Ordem Compra", "Aprova Ordem Compra", true, false, true},
        {"CA", "Fecha Ordem Compra", "Desfazer cancelamento", "Calcula Ordem Compra", "Aprova Ordem Compra", false, true, false},
        {"AC", "Fecha Ordem Compra", "Cancela Aprovação", "Desfazer calculo de acerto", "Aprova Ordem Compra", false, false, false},
        {"AP", "Fecha Ordem Compra", "Cancela Aprovação", "Calcula Ordem Compra", "Desfazer aprovação", false, false, true},
        {"RE", "Fecha Ordem Compra", "Cancela Aprovação", "Calcula Ordem Compra", "Aprova Ordem Compra", false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        // Moving the cursor is what updates the buttons; which order of that state is found does
        // not matter.
        ASSERT_TRUE(janela->MainTable.locate(QStringLiteral("Situação"), {QString::fromLatin1(c.situacao)}));
        EXPECT_EQ(janela->SpeedButton1->isEnabled(), c.fechar);
        EXPECT_EQ(janela->SpeedButton2->isEnabled(), c.cancelar);
        // Checked apart from the table: even for AC, where the hint offers to undo, the button
        // stays disabled.
        EXPECT_FALSE(janela->SpeedButton3->isEnabled());
        EXPECT_EQ(janela->SpeedButton4->isEnabled(), c.aprovar);
        EXPECT_TRUE(janela->B_Print->isEnabled());
        EXPECT_TRUE(janela->Imprime1->isEnabled());
        EXPECT_TRUE(janela->B_Altera->isEnabled());
        EXPECT_EQ(janela->SpeedButton1->toolTip(), QString::fromUtf8(c.dicaFechar));
        EXPECT_EQ(janela->SpeedButton2->toolTip(), QString::fromUtf8(c.dicaCancelar));
        EXPECT_EQ(janela->SpeedButton3->toolTip(), QString::fromUtf8(c.dicaCalcular));
        EXPECT_EQ(janela->SpeedButton4->toolTip(), QString::fromUtf8(c.dicaAprovar));
    }
}

TEST_F(OrdemCompraTest, OBotaoDePrevisaoSegueOParametroEOFechamentoDoDia) {
    // isHidden() tells whether the button itself was hidden, whatever the state of the windows
    // around it.
    EXPECT_FALSE(janela->btnFecharPrevisao->isHidden());
    // A row on a closed day must offer to reopen it; the test's own order, today, is on an open
    // day and must offer to close it.
    ASSERT_TRUE(janela->MainTable.locate(QStringLiteral("SITUACAO_ESCALA_OC"), {QStringLiteral("F")}));
    EXPECT_EQ(janela->btnFecharPrevisao->text(), QStringLiteral("&Reabrir Previsão Abate"));
    EXPECT_EQ(janela->btnFecharPrevisao->toolTip(), QStringLiteral("Reabrir previsão de Escala de Abate por linha"));
    ASSERT_TRUE(vaiParaOrdem(kOrdem));
    EXPECT_EQ(janela->btnFecharPrevisao->text(), QStringLiteral("&Fechar Previsão Abate"));
    EXPECT_EQ(janela->btnFecharPrevisao->toolTip(), QStringLiteral("Fechar previsão de Escala de Abate por linha"));

    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET utiliza_fechamento_previsao = 0 WHERE codigo_empresa = 1"));
    // The parameter is read again on reload, so no new window is needed for the change to count.
    janela->B_Localiza->click();
    EXPECT_TRUE(janela->btnFecharPrevisao->isHidden());
    // Without the forecast closing no day is grey.
    const QColor cinza = janela->palette().color(QPalette::Button);
    for (int i = 0; i < janela->DBPlanner2->itemCount(); ++i) EXPECT_NE(janela->DBPlanner2->item(i).color, cinza);
    // Put back here because kLimpaOrdem does not touch this parameter and the other tests count on
    // closed days being shown.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET utiliza_fechamento_previsao = 1 WHERE codigo_empresa = 1"));
}

// Each check refuses the post of the test's order with its own message, writes nothing and
// leaves the row being edited.
TEST_F(OrdemCompraTest, CadaVerificacaoRecusaComSuaMensagemSemGravarNada) {
    // One refusal: what the database holds before the list is reloaded, the change made to the row
    // while it is edited, and the dialog that must answer the post.
    struct Caso {
        const char* nome;
        const char* prepara;                      // administrator SQL before the list is reloaded
        std::function<void(OrdemCompraTest&)> altera;  // the change of the row
        Kind tipo;
        QString mensagem;
    };
    // Builds the usual change, setting one field. It returns a function because the row can take
    // the value only later, once the loop has put it in edit mode.
    auto poe = [](const char* nome, QVariant valor) {
        return [nome, valor](OrdemCompraTest& t) { t.campo(nome).setValue(valor); };
    };
    // The two ends of the allowed range for a limit of 3 days, in the format the message uses.
    const QString hojeMenos3 = hoje().addDays(-3).toString(QStringLiteral("dd/MM/yyyy"));
    const QString hojeMais3 = hoje().addDays(3).toString(QStringLiteral("dd/MM/yyyy"));
    // Each case breaks one rule. A producer of type 'J' without a cached registration gets the "no
    // answer" message, while a cached answer with cSit 0 gets the inactive one. With
    // dias_limite_abate = 3 the date tried is today + 4, the first one outside; a NULL limit is
    // refused as a missing setting and not read as unlimited.
    const Caso casos[] = {
        {"escala fechada",
         "INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, data_fechamento) "
         "VALUES (950101, 950001, current_date, current_date)",
         poe("ID_PROPRIEDADE_RURAL", 1103), Kind::Warning,
         "ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será possivel "
         "alterar Pecuarista e Propriedade Rural."},
        {"situação mudada por outro", "",
         [](OrdemCompraTest& t) {
             // Done while the row is already in edit, so the window still holds 'PE' when the
             // table says 'FE'. Earlier, the reload would have brought in the new state and there
             // would be no conflict to find.
             admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = 950001"));
             t.campo("CABECA").setValue(31);
         },
         Kind::Warning,
         "ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi atualizada por Outro processo!"},
        {"sem pecuarista", "", poe("Código Pecuarista", QVariant()), Kind::Warning, "ATENÇÃO! É necessário informar o Pecuarista!"},
        {"sem propriedade", "", poe("ID_PROPRIEDADE_RURAL", QVariant()), Kind::Warning,
         "ATENÇÃO! É necessário informar a Propriedade Rural!"},
        {"recebimento de outro fornecedor",
         "INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural, "
         "id_entidade_proprietario, pecuarista_principal) VALUES (950201, 950001, 1003, 103, 1)",
         poe("CABECA", 31), Kind::Warning,
         "Já existe Recebimento para essa Ordem de Compra !\r\nPara alterar o Pecuarista e/ou Propriedade da Ordem de "
         "Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!"},
        {"cadastro do CNPJ sem resposta", "UPDATE zorve_pec.pecuarista SET tipo_entidade = 'J' WHERE id_pecuarista = 103",
         poe("ID_PROPRIEDADE_RURAL", 1103), Kind::Warning,
         "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente "
         "novamente mais tarde."},
        {"CNPJ inativo no cadastro",
         "UPDATE zorve_pec.pecuarista SET tipo_entidade = 'J' WHERE id_pecuarista = 103;"
         "INSERT INTO zorve.cache_cadastro (cnpj, uf, xml) "
         "SELECT p.cpf_cnpj, COALESCE(ci.uf, p.uf), '<retConsCad><infCons><cStat>111</cStat><xMotivo>ok</xMotivo>"
         "<infCad><IE>1</IE><UF>GO</UF><cSit>0</cSit><xNome>X</xNome></infCad></infCons></retConsCad>' "
         "FROM zorve_pec.pecuarista p CROSS JOIN zorve_pec.propriedade_rural pr "
         "LEFT JOIN zorve_fin.cep ce ON ce.cep = pr.cep LEFT JOIN zorve_fin.cidade ci ON ci.codigo = ce.codigo_cidade "
         "WHERE p.id_pecuarista = 103 AND pr.id_propriedade_rural = 1103",
         poe("ID_PROPRIEDADE_RURAL", 1103), Kind::Warning,
         "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."},
        {"propriedade de outro produtor", "", poe("ID_PROPRIEDADE_RURAL", 1001), Kind::Warning,
         "ATENÇÃO! A proriedade rural informada não pertence a este produtor."},
        {"faturada",
         "INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, data_liberacao_fat) "
         "VALUES (950102, 950001, current_date, current_date);"
         "INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, cancelado) VALUES (950301, 950001, NULL);"
         "INSERT INTO zorve_pec.acerto_lote VALUES (950301, 950102)",
         poe("CABECA", 31), Kind::Warning, "Operação não Permitida!\r\nOrdem de Compra Faturada!"},
        {"propriedade bloqueada",
         "INSERT INTO zorve_pec.historico_bloqueio_propriedade (id_historico_bloqueio, id_propriedade_rural, data, tipo, motivo) "
         "VALUES (950601, 1003, now(), 'B', 'TESTE')",
         poe("CABECA", 31), Kind::Warning, "Atenção! Propriedade Rural Bloqueada!\rMotivo: TESTE"},
        {"data de abate fora do limite", "UPDATE zorve_pec.parametros SET dias_limite_abate = 3 WHERE codigo_empresa = 1",
         poe("Data Abate", hoje().addDays(4).startOfDay()), Kind::Warning,
         "A Data do Abate deve estar entre: " + hojeMenos3 + " A " + hojeMais3},
        {"sem limite de dias de abate", "UPDATE zorve_pec.parametros SET dias_limite_abate = NULL WHERE codigo_empresa = 1",
         poe("CABECA", 31), Kind::Warning, "Não existe parametros de Compra de Gado configurado para a empresa 1."},
        {"sem cadastro ambiental", "", poe("NUMERO_CAR", QVariant()), Kind::Warning,
         "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o Cadastro Ambiental."},
        {"sem comprador", "", poe("Código Funcionário", QVariant()), Kind::Warning,
         "Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o Comprador Informado."},
        {"abate para terceiro sem almoxarifado", "", poe("TIPO_ABATE", QStringLiteral("T")), Kind::Warning,
         "É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista 2003 - "
         "JOAQUIM FONSECA"},
        {"rastreado sem procedência", "", poe("RASTREADO", 1), Kind::Warning,
         "Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é obrigatório informar a "
         "procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!"},
        {"exportação europeia sem procedência", "UPDATE zorve_pec.parametros SET habilitado_ue = 1 WHERE codigo_empresa = 1",
         poe("CABECA", 31), Kind::Warning,
         "A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União Européia\" marcado.\rÉ "
         "obrigatório informar a PROCEDÊNCIA neste caso."},
        {"assessor inativo", "UPDATE zorve_ven.entidade SET ativa = 0 WHERE id_entidade = 201", poe("CABECA", 31), Kind::Error,
         "Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"pecuarista inativo", "UPDATE zorve_ven.entidade SET ativa = 0 WHERE id_entidade = 103", poe("CABECA", 31), Kind::Error,
         "Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"procedência com assinatura pendente",
         "INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural, "
         "id_entidade_proprietario) VALUES (950202, 950001, 1003, 103)",
         [](OrdemCompraTest& t) {
             // The destination and its code are set together, as the id takes part in the check
             // and the code appears in the message.
             t.campo("ID_DESTINO_ABATE").setValue(2);
             t.campo("SIGLA").setValue(QStringLiteral("UE"));
         },
         Kind::Warning,
         "Atenção! Não é permitido informar a Procedência UE pois a Ordem de Compra 950001 possui Recebimento sem "
         "Conferência de Assinatura ou com a Documentação Recusada."},
        {"recebimento na propriedade da negociação", "", poe("ID_PROPRIEDADE_RURAL_RECEB", 1003), Kind::Error,
         "Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // An empty text means there is nothing to prepare.
        if (*c.prepara) admin(QString::fromUtf8(c.prepara));
        // Brings the prepared rows and parameters into the window; without it the post would be
        // judged on the values of the previous case.
        janela->B_Localiza->click();
        ASSERT_TRUE(vaiParaOrdem(kOrdem));
        janela->MainTable.edit();
        c.altera(*this);
        // Taken after the change, because one case alters the stored order itself there; the
        // comparison must cover only what the post does.
        const QString antes = retrato();
        {
            // The scripted answer lives in its own block, so it applies to this post and not to
            // what comes after.
            ScriptedDialogs caixas;
            caixas.expect(c.tipo, c.mensagem);
            // Abort is how a refusal leaves post(): the message has been shown and the caller must
            // stop without a further error.
            EXPECT_THROW(janela->MainTable.post(), Abort);
        }
        // The row stays in edit with the user's values, so they can be corrected and posted again.
        EXPECT_EQ(janela->MainTable.state(), db::Dataset::State::Edit);
        EXPECT_FALSE(janela->MainTable.updatesPending());
        // Covers the receipts and invoices too, which some of the checks could have touched before
        // refusing.
        EXPECT_EQ(retrato(), antes);
        // Leaves edit mode before the next case reloads the list.
        janela->MainTable.cancel();
        // Both scripts run again so that the next case starts from a pending order and the usual
        // parameters, whatever this one prepared.
        admin(QString::fromUtf8(kLimpaOrdem));
        admin(QString::fromUtf8(kCriaOrdem));
    }
}

TEST_F(OrdemCompraTest, TrocarOPecuaristaLevaRecebimentosENotasQuandoOUsuarioConfirma) {
    // One receipt and one producer invoice for the same producer and property as the order, the
    // rows that have to follow a change.
    admin(QStringLiteral(
        "INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural, "
        "id_entidade_proprietario) VALUES (950203, 950001, 1003, 103);"
        "INSERT INTO zorve_pec.nota_fiscal_produtor (id_ordem_compra_gado, id_propriedade_rural, id_entidade) "
        "VALUES (950001, 1003, 103)"));
    janela->B_Localiza->click();
    ASSERT_TRUE(vaiParaOrdem(kOrdem));
    const QString pergunta = QStringLiteral(
        "Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas Fiscais desta Ordem "
        "de Compra. Deseja continuar?");
    janela->MainTable.edit();
    // 1103 also belongs to producer 103, so the ownership check passes and the question is
    // reached.
    campo("ID_PROPRIEDADE_RURAL").setValue(1103);
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, pergunta, Dialogs::Button::No);
        // Answering No refuses the post just as a failed check does.
        EXPECT_THROW(janela->MainTable.post(), Abort);
    }
    EXPECT_EQ(adminValor(QStringLiteral("SELECT id_propriedade_rural FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = 950203")),
              QStringLiteral("1003"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Confirmation, pergunta, Dialogs::Button::Yes);
        // Posts without a new edit(), because the refusal left the row in edit with property 1103
        // still set.
        janela->MainTable.post();
    }
    janela->MainTable.applyUpdates();
    janela->MainTable.commitUpdates();
    // The receipt must now have the order's new property, although the test changed nothing but
    // the order.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT id_propriedade_rural FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado = 950203")),
              QStringLiteral("1103"));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT id_propriedade_rural FROM zorve_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = 950001")),
              QStringLiteral("1103"));
}

TEST_F(OrdemCompraTest, ArrastarParaOutroDiaGravaADataAPosicaoEOTexto) {
    const int item = itemDaOrdem(kOrdem);
    ASSERT_GE(item, 0);
    const QDate destino = hoje().addDays(2);
    // Counted before the move and across all lines, not just the one shown; it is the expected
    // position of the moved order.
    const int jaNoDia = adminValor(QStringLiteral(
        "SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE data_abate = current_date + 2")).toInt();
    // With an empty target day the position would be 0, which an item that was given no position
    // at all could also show.
    ASSERT_GT(jaNoDia, 0);
    // moveItem() stands for the user's drag. Its true result means that the window accepted the
    // move, and the window also stores it: the test does not apply anything itself.
    EXPECT_TRUE(janela->DBPlanner2->moveItem(item, destino));

    EXPECT_EQ(adminValor(QStringLiteral("SELECT data_abate::date = current_date + 2 FROM zorve_pec.ordem_compra_gado "
                                        "WHERE id_ordem_compra_gado = 950001")),
              QStringLiteral("t"));
    EXPECT_FALSE(janela->MainTable.updatesPending());
    EXPECT_EQ(janela->MainTable.state(), db::Dataset::State::Browse);
    // The item is looked up again, as its index may have changed with the move.
    const PlannerItem& movido = janela->DBPlanner2->item(itemDaOrdem(kOrdem));
    EXPECT_EQ(movido.day, destino);
    // Positions start at 0, so an order added to a day with 8 orders takes position 8, after the
    // last one.
    EXPECT_EQ(movido.slot, jaNoDia);
    EXPECT_EQ(movido.text, QStringLiteral("O.C: Nº 950001\r\nPec: JOAQUIM FONSECA\r\nAss: CARLOS EDUARDO NUNES\r\nCabeças: 30"));
}

TEST_F(OrdemCompraTest, UmArrasteRecusadoDeixaAOrdemOndeEstavaSemNadaPendente) {
    // Taken while the order is pending and unmoved; every later comparison is made against this
    // picture.
    const QString antes = retrato();
    // What must hold after any refused drag: the item is back on today, the row is neither edited
    // nor pending, and the stored order equals the first picture.
    auto confereQueFicou = [&] {
        const PlannerItem& item = janela->DBPlanner2->item(itemDaOrdem(kOrdem));
        EXPECT_EQ(item.day, hoje());
        EXPECT_EQ(janela->MainTable.state(), db::Dataset::State::Browse);
        EXPECT_FALSE(janela->MainTable.updatesPending());
        // The cursor is placed again before the field is read, so that the value belongs to this
        // order.
        ASSERT_TRUE(vaiParaOrdem(kOrdem));
        EXPECT_EQ(campo("Data Abate").asDateTime().date(), hoje());
        EXPECT_EQ(retrato(), antes);
    };
    {
        SCOPED_TRACE("fora dos dias permitidos");
        // Changed without reloading the list, so the refusal also shows that the limit is read
        // when the order is moved and not kept from the load.
        admin(QStringLiteral("UPDATE zorve_pec.parametros SET dias_limite_abate = 3 WHERE codigo_empresa = 1"));
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, "A Data do Abate deve estar entre: " +
                                         hoje().addDays(-3).toString(QStringLiteral("dd/MM/yyyy")) + " A " +
                                         hoje().addDays(3).toString(QStringLiteral("dd/MM/yyyy")));
        // Ten days ahead against a limit of 3. The false result tells the planner to leave the
        // item where it was.
        EXPECT_FALSE(janela->DBPlanner2->moveItem(itemDaOrdem(kOrdem), hoje().addDays(10)));
        confereQueFicou();
    }
    // The state is changed in the database only, so the window still shows a pending order; the
    // drag has to be judged by the stored state.
    for (const char* situacao : {"AP", "CA", "AC"}) {
        SCOPED_TRACE(situacao);
        admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = '%1' WHERE id_ordem_compra_gado = 950001")
                  .arg(QLatin1String(situacao)));
        const QString nome = QString::fromUtf8(std::string(situacao) == "AP"   ? "Aprovada"
                                               : std::string(situacao) == "CA" ? "Cancelada"
                                                                               : "Calculada");
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, "ATENÇÃO! Operação não permitida! Esta Ordem de Compra está " + nome + "!");
        // One day ahead is within the limit of 3 set above, so the state is the only reason left
        // for the refusal.
        EXPECT_FALSE(janela->DBPlanner2->moveItem(itemDaOrdem(kOrdem), hoje().addDays(1)));
        // Back to 'PE' before the comparison, as the first picture was taken in that state.
        admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'PE' WHERE id_ordem_compra_gado = 950001"));
        confereQueFicou();
    }
}

TEST_F(OrdemCompraTest, SemDireitoDeAlterarNenhumaOrdemSeMove) {
    const QString usuario = TestDatabase::instance().userA().user.toUpper();
    // Only the update is denied; inserting and deleting stay allowed, so the refusal comes from
    // this flag alone.
    admin(QStringLiteral("INSERT INTO zorve.direito_form (usuario, form, no_insert, no_update, no_delete) "
                         "VALUES ('%1', 'F_ORDEMCOMPRA', 0, 1, 0)")
              .arg(usuario));
    // A new window, opened after the right was taken away; the one from SetUp was opened with it.
    janela = std::make_unique<TF_OrdemCompra>();
    janela->show();
    // No dialog is scripted here: the drag is refused without a message.
    EXPECT_FALSE(janela->DBPlanner2->moveItem(itemDaOrdem(kOrdem), hoje().addDays(1)));
    EXPECT_EQ(janela->DBPlanner2->item(itemDaOrdem(kOrdem)).day, hoje());
    EXPECT_FALSE(janela->MainTable.updatesPending());
    // kLimpaOrdem does not cover this table, and a denial left behind would stop the drags of the
    // other tests.
    admin(QStringLiteral("DELETE FROM zorve.direito_form WHERE usuario = '%1'").arg(usuario));
}

TEST_F(OrdemCompraTest, UmaOrdemNovaRecebeNumeroEValoresIniciais) {
    // Read before the insert. The check below asks for a greater number, not for the next one,
    // because a sequence may skip values.
    const qint64 ultimo = adminValor(QStringLiteral("SELECT last_value FROM zorve_pec.sq_ordem_compra_gado")).toLongLong();
    // Inserting is enough to fill the defaults; none of the values below is set by the test.
    janela->MainTable.insert();
    EXPECT_GT(campo("Número Ordem Compra").asInteger(), ultimo);
    // The number is present under two field names, and both must agree from the start.
    EXPECT_EQ(campo("ID_ORDEM_COMPRA_GADO").asInteger(), campo("Número Ordem Compra").asInteger());
    EXPECT_EQ(campo("Empresa").asInteger(), 1);
    EXPECT_EQ(campo("ID_LINHA_PRODUCAO").asInteger(), 1);
    EXPECT_EQ(campo("Situação").asString(), QStringLiteral("PE"));
    // Compared in upper case, so the case in which either side writes the login does not matter.
    EXPECT_EQ(campo("Comprador").asString().toUpper(), TestDatabase::instance().userA().user.toUpper());
    for (const char* data : {"Data", "DATA_EMISSAO", "Data Embarque", "Data Abate"})
        EXPECT_EQ(campo(data).asDateTime(), hoje().startOfDay()) << data;
    for (const char* um : {"Peso Morto", "Pesar Balança", "VALOR_ICMS", "Código Moeda"}) EXPECT_EQ(campo(um).asInteger(), 1) << um;
    for (const char* zero : {"Funrural", "ALIQUOTA_ICMS", "CABECA", "RASTREADO", "NEGOCIACAO_MERCADO_FUTURO"})
        EXPECT_EQ(campo(zero).asInteger(), 0) << zero;
    EXPECT_EQ(campo("Tipo Frete").asString(), QStringLiteral("C"));
    EXPECT_EQ(campo("TIPO_ABATE").asString(), QStringLiteral("P"));
    const int hojeNoBanco = adminValor(QStringLiteral(
        "SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE data_abate = current_date")).toInt();
    // Positions in a day count from 0, so the number of orders already stored for today is the
    // next free one.
    EXPECT_EQ(campo("CAMPO_RESOURCE").asInteger(), hojeNoBanco);
    // The new row is dropped without being posted, so no order remains in the table.
    janela->MainTable.cancel();
}

TEST_F(OrdemCompraTest, ComTabelaDePrecoUmaOrdemNovaPrecisaDaTabelaVigente) {
    // Only the test's table, which comes later, is in force.
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 2 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.preco_originacao SET encerrada = 1 WHERE id_preco_originacao = 1"));
    // Restores the shared price settings when the test ends, also when an ASSERT leaves it early.
    // kLimpaOrdem does not cover these tables, and items go before the table they belong to.
    const auto volta = qScopeGuard([] {
        admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 0 WHERE codigo_empresa = 1;"
                             "UPDATE zorve_pec.preco_originacao SET encerrada = 0 WHERE id_preco_originacao = 1;"
                             "DELETE FROM zorve_pec.preco_originacao_item WHERE id_preco_originacao = 950401;"
                             "DELETE FROM zorve_pec.preco_originacao WHERE id_preco_originacao = 950401"));
    });
    // Makes the window read the parameter that demands a price table.
    janela->B_Localiza->click();
    // Fills what the other checks ask for, namely producer, property, environmental registration
    // and buyer, so that the price table is the one thing missing. It is called twice because the
    // refused order is cancelled in between.
    auto novaOrdem = [&] {
        janela->MainTable.insert();
        campo("Código Pecuarista").setValue(2003);
        campo("ID_ENTIDADE_PROPRIETARIO").setValue(103);
        campo("ID_PECUARISTA").setValue(103);
        campo("ID_PROPRIEDADE_RURAL").setValue(1003);
        campo("NUMERO_CAR").setValue(QStringLiteral("MS-1"));
        campo("Código Funcionário").setValue(501);
    };
    novaOrdem();
    const QString dia = hoje().toString(QStringLiteral("dd/MM/yyyy"));
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Error, "Atenção! Não existe tabela de Preço vigente na data " + dia + ". Por favor verifique!");
        EXPECT_THROW(janela->MainTable.post(), Abort);
    }
    janela->MainTable.cancel();

    // A table in force from five days ago until five days ahead, with one item; its existence is
    // the only difference from the refused attempt.
    admin(QStringLiteral("INSERT INTO zorve_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao, vigencia_inicial, vigencia_final) "
                         "VALUES (950401, 1, 'TABELA TESTE', current_date - 5, current_date + 5);"
                         "INSERT INTO zorve_pec.preco_originacao_item (id_preco_originacao_item, id_preco_originacao, id_especie_gado, valor_base) "
                         "VALUES (950402, 950401, 1, 300)"));
    novaOrdem();
    // Kept because the number is drawn when the order is inserted, and it is needed below to read
    // and delete the stored row.
    const qint64 numero = campo("Número Ordem Compra").asInteger();
    janela->MainTable.post();
    // Checked right after the post: the order gets the table's id there, before anything is sent
    // to the server.
    EXPECT_EQ(campo("ID_PRECO_ORIGINACAO").asInteger(), 950401);
    janela->MainTable.applyUpdates();
    janela->MainTable.commitUpdates();
    // 'C' from tipo_registro followed by the price table's id, so one string proves both columns.
    EXPECT_EQ(adminValor(QStringLiteral("SELECT tipo_registro || id_preco_originacao FROM zorve_pec.ordem_compra_gado "
                                        "WHERE id_ordem_compra_gado = %1").arg(numero)),
              QStringLiteral("C950401"));
    // Deleted by its own number, which may lie below the range that kLimpaOrdem clears. It has to
    // happen before the guard deletes the price table this order refers to.
    admin(QStringLiteral("DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1").arg(numero));
}

TEST_F(OrdemCompraTest, ApagarUmaOrdemApagaAntesSeusPedidosDeModificacao) {
    // One modification request with an item and a term, all tied to the order. They are planted
    // under it so that deleting the order alone would leave them behind.
    admin(QStringLiteral(
        "INSERT INTO zorve_pec.modifica_oc (id_modifica_oc, id_ordem_compra_gado, data) VALUES (950501, 950001, now());"
        "INSERT INTO zorve_pec.modifica_oc_item (id_modifica_oc, id_ordem_compra_gado) VALUES (950501, 950001);"
        "INSERT INTO zorve_pec.modifica_oc_prazo (id_modifica_oc, id_ordem_compra_gado) VALUES (950501, 950001)"));
    janela->B_Localiza->click();
    ASSERT_TRUE(vaiParaOrdem(kOrdem));
    janela->MainTable.remove();
    // The test removes only the order; the requests have to be deleted along the way, before the
    // order they refer to.
    janela->MainTable.applyUpdates();
    janela->MainTable.commitUpdates();
    // Counts cannot be negative, so a sum of 0 means that all four tables are empty for this
    // order.
    EXPECT_EQ(adminValor(QStringLiteral(
                  "SELECT (SELECT count(*) FROM zorve_pec.modifica_oc WHERE id_ordem_compra_gado = 950001) + "
                  "(SELECT count(*) FROM zorve_pec.modifica_oc_item WHERE id_ordem_compra_gado = 950001) + "
                  "(SELECT count(*) FROM zorve_pec.modifica_oc_prazo WHERE id_ordem_compra_gado = 950001) + "
                  "(SELECT count(*) FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950001)")),
              QStringLiteral("0"));
}

TEST_F(OrdemCompraTest, ProcedenciaComAssinaturaSoPassaComDocumentacaoAceita) {
    // A set of receipts for the order and whether a destination that needs a checked signature may
    // then be chosen.
    struct Caso {
        const char* nome;
        const char* recebimentos;  // administrator SQL
        bool aceita;
    };
    // An order without receipts passes, as there is nothing to check yet. Among several, one
    // accepted is enough: receipt 950204 has no signature record, but 950205 is accepted, so the
    // last case passes.
    const Caso casos[] = {
        {"sem recebimento", "", true},
        {"recebimento sem conferência",
         "INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (950204, 950001)", false},
        {"documentação recusada",
         "INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (950204, 950001);"
         "INSERT INTO zorve_pec.recebimento_gado_assinatura (id_recebimento_gado, documentacao_aceita) VALUES (950204, 0)",
         false},
        {"uma aceita",
         "INSERT INTO zorve_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (950204, 950001), (950205, 950001);"
         "INSERT INTO zorve_pec.recebimento_gado_assinatura (id_recebimento_gado, documentacao_aceita) VALUES (950205, 1)",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.recebimentos) admin(QString::fromUtf8(c.recebimentos));
        // No reload is needed after the insert: the check looks for the receipts in the database,
        // not in the loaded row.
        ASSERT_TRUE(vaiParaOrdem(kOrdem));
        janela->MainTable.edit();
        campo("ID_DESTINO_ABATE").setValue(2);
        campo("SIGLA").setValue(QStringLiteral("UE"));
        {
            ScriptedDialogs caixas;
            // Only a refusal is announced; in an accepted case no dialog is scripted, because none
            // should appear.
            if (!c.aceita)
                caixas.expect(Kind::Warning, QStringLiteral("Atenção! Não é permitido informar a Procedência UE pois a Ordem "
                                                            "de Compra 950001 possui Recebimento sem Conferência de "
                                                            "Assinatura ou com a Documentação Recusada."));
            // The function is called directly, without a post, so that its answer is seen apart
            // from the other checks.
            EXPECT_EQ(ValidaProcedenciaAssinatura(janela->MainTable), c.aceita);
        }
        // A destination without the demand, or one left unchanged, always passes.
        campo("ID_DESTINO_ABATE").setValue(1);
        // The receipts are still there, refused or unchecked in two of the cases, so the result
        // depends on the destination alone.
        EXPECT_TRUE(ValidaProcedenciaAssinatura(janela->MainTable));
        janela->MainTable.cancel();
        // Signatures first, as they refer to the receipts. The order itself stays for the next
        // case.
        admin(QStringLiteral("DELETE FROM zorve_pec.recebimento_gado_assinatura WHERE id_recebimento_gado IN (950204, 950205);"
                             "DELETE FROM zorve_pec.recebimento_gado WHERE id_recebimento_gado IN (950204, 950205)"));
    }
}

}  // namespace

namespace {

// The list opens in at most 6 round trips, on a session that has read nothing yet and on one
// that has.
TEST_F(OrdemCompraTest, AbrirAListaTemPoucasIdasAoServidor) {
    // First with the session's stored readings dropped, then with those the first opening left;
    // the same limit applies to both.
    for (const bool sessaoNova : {true, false}) {
        SCOPED_TRACE(sessaoNova);
        // Destroys the window from SetUp or from the previous pass before counting starts, so that
        // its closing is not counted.
        janela.reset();
        if (sessaoNova) DataModule_Library->EsqueceSessao();
        RoundTrips idas(conn);
        janela = std::make_unique<TF_OrdemCompra>();
        janela->show();
        // Lets work that the window has put off until the event loop run now, so that it is part
        // of the count.
        QApplication::processEvents();
        // An upper limit and not an exact number, as a session that has already read its data may
        // need fewer trips. The report lists the statements when the limit is exceeded.
        EXPECT_LE(idas.count(), 6) << idas.report().toStdString();
        EXPECT_TRUE(vaiParaOrdem(kOrdem));
    }
    // The list's rows come through the reader: its planner settings go with the cursor's
    // declaration, in the same round trip.
    janela->MainTable.close();
    // The reader is a connection of its own, so the counter above on conn would not see these
    // statements. The list was closed first so that open() has to fetch again.
    RoundTrips leitor(Data_Base().readerConnection());
    janela->MainTable.open();
    EXPECT_EQ(leitor.count(), 1) << leitor.report().toStdString();
    const QStringList enviados = leitor.statements();
    // The cursor's declaration is the landmark: the settings must be the statement sent just
    // before it.
    const auto declaracao = std::find_if(enviados.begin(), enviados.end(),
                                         [](const QString& s) { return s.startsWith(QStringLiteral("DECLARE")); });
    // Fatal, because std::prev below may not step back from the first element.
    ASSERT_NE(declaracao, enviados.begin());
    // With true as its third argument set_config holds until the end of the transaction, so it has
    // to be sent in the cursor's own transaction, ahead of the declaration.
    EXPECT_TRUE(std::prev(declaracao)->startsWith(QStringLiteral("SELECT set_config($1, $2, true)")))
        << leitor.report().toStdString();
}

}  // namespace
