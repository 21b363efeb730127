// The purchase order detail window opened on a test order of the demo plant: the stored
// state it starts from, consultation, the parameters that switch tabs and columns, the
// locking by the order's state, the producer check and the list's change button.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_Controles.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "purchase/DemoCompra.h"
#include "purchase/U_OrdemCompra.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/RoundTrips.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

void admin(const QString& sql) { TestDatabase::instance().adminExec(sql); }
QString adminValor(const QString& sql) { return TestDatabase::instance().adminValue(sql); }

// The test's order: company 1, line 1, slaughter today, producer 103 (code 2003) on its
// property 1003, advisor 201 (code 3001), buyer 501.
constexpr int kOrdem = 950101;

const char* const kLimpa = R"SQL(
DELETE FROM zorve_pec.acerto_lote WHERE id_acerto = 950101;
DELETE FROM zorve_pec.acerto WHERE id_acerto = 950101;
DELETE FROM zorve_pec.carcaca_pesagem WHERE id_lote_abate = 950101;
DELETE FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = 950101;
DELETE FROM zorve_pec.lote_abate WHERE id_ordem_compra_gado = 950101;
DELETE FROM zorve_pec.pecuarista_assinatura WHERE id_pecuarista = 103;
DELETE FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 950101;
DELETE FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950101;
INSERT INTO zorve_pec.parametros SELECT * FROM zorve_pec.parametros_teste ON CONFLICT DO NOTHING;
UPDATE zorve_pec.parametros SET aprovacao_ordem_compra = 1, bloq_negociacao_oc_aprovada = 0, imprime_inss = 0,
       digita_funrural_ordem_compra = 0, ativa_alcada_compra = 0, imprimir_etiqueta_couro_p1 = 0,
       imprime_despesas_acessorias_oc = 0, validar_especie_negociada_oc = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.parametro_ordem_compra_gado SET visualiza_negociacao_peso_vivo = 0, negociacao_peso_vivo_lote = 0,
       controle_desconto = 0, conta_bancaria_favorecido = 0, informar_guia_recolhimento = 0, informar_preco_tabela_oc = 0,
       programa_bonus = 0, utiliza_integracao_niceplanet = 0, aceite_negociacao_futura = 0, informar_comprador_oc = 1,
       visualiza_compra_transferencia = 0, validar_cota_oc = 0 WHERE codigo_empresa = 1;
UPDATE zorve_pec.pecuarista SET destaca_funrural = 0, incidencia_funrural = 'R', aliquota_funrural = NULL, tipo_entidade = 'F'
 WHERE id_pecuarista = 103;
UPDATE zorve_pec.ordem_compra_gado SET participa_programa_bonus = 0 WHERE id_ordem_compra_gado = 1;
UPDATE zorve.config_zorve SET gera_faturamento_ordem_compra = 0, utiliza_ordem_recebimento = 0;
UPDATE zorve_pcp.linha_producao SET utiliza_integ_api_korbinel = 0 WHERE id_linha_producao = 1;
)SQL";

const char* const kCria = R"SQL(
INSERT INTO zorve_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, situacao,
       data_compra, data_emissao, data_embarque, data_abate, id_entidade_acessor, id_entidade_proprietario,
       id_propriedade_rural, codigo_funcionario, usuario, cabeca, codigo_indice, tipo_abate, tipo_frete, peso_morto,
       funrural_livre)
VALUES (950101, 1, 1, 'PE', current_date, current_date, current_date, current_date, 201, 103, 1003, 501,
        'TESTE', 30, 1, 'P', 'C', 1, 0);
INSERT INTO zorve_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
       quantidade, peso_medio, valor_arroba, situacao)
VALUES (950101, 950101, 1, 20, 18, 300, 'O'), (950102, 950101, 2, 10, 14, 280, 'A');
INSERT INTO zorve_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
SELECT 103, id_tipo_entidade FROM zorve_ven.tipo_entidade WHERE codigo_tipo_entidade = 5
ON CONFLICT DO NOTHING;
)SQL";

class OrdemCompraDetalheTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() {
        carregaDemo();
        // Company 1's cattle parameters as the demo has them, for the tests that remove them.
        admin(QStringLiteral("CREATE TABLE IF NOT EXISTS zorve_pec.parametros_teste AS "
                             "SELECT * FROM zorve_pec.parametros WHERE codigo_empresa = 1"));
    }

    void SetUp() override {
        DataModuleFixture::SetUp();
        setExceptionHandler([](const std::exception_ptr& e) { ADD_FAILURE() << exceptionText(e); });
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        preparaOrdem();
        lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
    }
    void TearDown() override {
        if (detalhe) detalhe->hide();
        if (lista && lista->MainTable.isEditing()) lista->MainTable.cancel();
        detalhe.reset();
        lista.reset();
        admin(QString::fromUtf8(kLimpa));
        setExceptionHandler(nullptr);
        DataModuleFixture::TearDown();
    }

    // The test order, the user's own staff row (the demo's) with every right, and the
    // parameters as the demo has them.
    static void preparaOrdem() {
        admin(QString::fromUtf8(kLimpa));
        admin(QString::fromUtf8(kCria));
        admin(QStringLiteral("UPDATE zorve_rh.funcionario SET username = '%1', permissao_ordem_compra_gado = 1, "
                             "cancelar_ordem_compra_gado = 1, altera_tab_desconto_gado = 1 WHERE nome = 'COMPRADOR %1'")
                  .arg(usuario()));
    }
    static QString usuario() { return TestDatabase::instance().userA().user.toUpper(); }

    // Opens the window on the test order as a change, as the list's change button does,
    // without waiting for it to close.
    void abre() {
        if (detalhe) detalhe->hide();
        if (lista->MainTable.isEditing()) lista->MainTable.cancel();
        detalhe.reset();
        // A new list reads the lines and parameters as they are now; the mode stays.
        const QString modo = lista->form;
        lista = std::make_unique<TF_OrdemCompra>();
        lista->form = modo;
        lista->show();
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
    }

    // Opens the window on a demo order of line 1.
    void abreOrdem(int numero) {
        detalhe.reset();
        lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {numero}));
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
    }

    db::Field& campo(const char* nome) { return lista->MainTable.fieldByName(QString::fromUtf8(nome)); }
    static bool aba(QWidget* pagina) { return TCF_OrdemCompraDetalhe::AbaVisivel(pagina); }

    std::unique_ptr<TF_OrdemCompra> lista;
    std::unique_ptr<TF_OrdemCompraDetalhe> detalhe;
    // What the window handed to the desktop's opener, and what the opener answers.
    QList<QUrl> abertos;
    bool abreResponde = true;
};

TEST_F(OrdemCompraDetalheTest, AbreNaNegociacaoComOsItensDaOrdem) {
    abre();
    EXPECT_EQ(detalhe->windowTitle(), QStringLiteral("Detalhe das Ordens de Compra de Matéria Prima"));
    EXPECT_EQ(detalhe->PageControl2->currentWidget(), detalhe->TabSheet2);
    EXPECT_EQ(detalhe->PageControl1->currentWidget(), detalhe->TabGeral);
    EXPECT_EQ(detalhe->DBTextPecuarista->text(), campo("Pecuarista").asString());
    EXPECT_EQ(detalhe->Q_Item_Ordem_Compra_Gado.recordCount(), 2);
    EXPECT_EQ(detalhe->Q_LoteAbate.recordCount(), 0);
    // The buyer is asked, so the buyer edit takes the focus.
    EXPECT_FALSE(detalhe->Panel5->isHidden());
    EXPECT_EQ(detalhe->focusWidget(), detalhe->DBEdtComprador);
    // The lot-price generation of the session is on while the window is open.
    auto flag = AbreConsulta(QStringLiteral("SELECT zorve_pec.pkg_lote_abate_preco_get_g_gerar_registros() AS V"));
    EXPECT_EQ(flag->fieldByName(QStringLiteral("V")).asInteger(), 1);
    // A pending order may be closed or cancelled, not approved.
    EXPECT_TRUE(detalhe->SpeedButton25->isEnabled());
    EXPECT_TRUE(detalhe->SpeedButton28->isEnabled());
    EXPECT_FALSE(detalhe->SpeedButton38->isEnabled());
    EXPECT_EQ(detalhe->SpeedButton25->toolTip(), QStringLiteral("Fecha Ordem Compra"));
}

// The sale contracts of demo order 1 show their values in their currencies' masks; a new link
// takes its key from the sequence and the order's number.
TEST_F(OrdemCompraDetalheTest, ContratosDeVendaNaMascaraDaMoedaDeCadaUm) {
    abreOrdem(1);
    const int valor = detalhe->GridContratoVenda->columnByField(QStringLiteral("VALOR"))->index();
    auto texto = [&](int linha) { return detalhe->GridContratoVenda->datasetModel()->index(linha, valor).data().toString(); };
    ASSERT_EQ(detalhe->Q_ContratoVenda.recordCount(), 2);
    EXPECT_EQ(texto(0), QStringLiteral("1.850.000,00"));
    EXPECT_EQ(texto(1), QStringLiteral("US$ 920.000,00"));
    const QString proximo = adminValor(QStringLiteral("SELECT last_value + 1 FROM zorve_pec.sq_ordem_compra_gado_contrato"));
    detalhe->Q_ContratoVenda.append();
    EXPECT_EQ(detalhe->Q_ContratoVenda.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asInteger(), 1);
    EXPECT_EQ(detalhe->Q_ContratoVenda.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO_CONTRATO")).asString(), proximo);
    detalhe->Q_ContratoVenda.cancel();
}

// Another desk closed the order and changed it after the list read it: the window shows the
// stored row and state, and the row is already saved with them (nothing pending, no question
// when leaving, nothing of the other desk's change lost).
TEST_F(OrdemCompraDetalheTest, OrdemMudadaPorOutroAbreComALinhaEASituacaoGravadas) {
    lista->B_Localiza->click();
    ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
    // Another desk closes the order and writes a note after this list read it.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'FE', observacao = 'nota de outra mesa' "
                         "WHERE id_ordem_compra_gado = 950101"));
    detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
    F_OrdemCompraDetalhe = detalhe.get();
    detalhe->MainTable = &lista->MainTable;
    detalhe->Altera();
    detalhe->show();
    EXPECT_EQ(campo("Situação").asString(), QStringLiteral("FE"));
    // The stored row's own text of the state, as the list shows it.
    EXPECT_EQ(campo("Descrição Situação").asString(), QStringLiteral("Fechada"));
    EXPECT_FALSE(lista->MainTable.updatesPending());
    EXPECT_EQ(lista->MainTable.state(), db::Dataset::State::Edit);
    EXPECT_FALSE(detalhe->v_atualizando_situacao);
    EXPECT_EQ(adminValor(QStringLiteral("SELECT situacao FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950101")),
              QStringLiteral("FE"));
    // The opening's save wrote the row as stored, not the list's older copy of it.
    EXPECT_EQ(campo("Observação").asString(), QStringLiteral("nota de outra mesa"));
    EXPECT_EQ(adminValor(QStringLiteral("SELECT observacao FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950101")),
              QStringLiteral("nota de outra mesa"));
    EXPECT_EQ(detalhe->SpeedButton25->toolTip(), QStringLiteral("Desfazer fechamento"));
}

// Consultation: everything off but leaving; with invoicing generated by the order the state
// tool bar is still set by the order's state afterwards.
TEST_F(OrdemCompraDetalheTest, ModoConsultaDesligaTudoMenosSair) {
    lista->form = QStringLiteral("C");
    abre();
    EXPECT_TRUE(detalhe->B_Sair->isEnabled());
    for (QPushButton* b : {detalhe->B_Grava, detalhe->B_Novo, detalhe->SpeedButton6, detalhe->SpeedButton11,
                           detalhe->SpeedButton15, detalhe->btnIncluirTabelaDesconto, detalhe->SpeedButton3})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(detalhe->DBEdtAssessor->isReadOnly());
    for (QAction* a : {detalhe->Adiciona1, detalhe->Modifica1, detalhe->Exclui1, detalhe->Adiciona2, detalhe->Exclui5,
                       detalhe->MenuItem12})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{detalhe->DBCheckBox2, detalhe->cxDBRadioGroupNegociacao, detalhe->DBCheckBox4})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // The plant's configuration is read once per session: a new session sees the change.
    admin(QStringLiteral("UPDATE zorve.config_zorve SET gera_faturamento_ordem_compra = 1"));
    DataModule_Library->EsqueceSessao();
    abre();
    EXPECT_EQ(detalhe->gera_faturamento_ordem_compra, 1);
    EXPECT_TRUE(detalhe->B_Sair->isEnabled());
    EXPECT_FALSE(detalhe->B_Grava->isEnabled());
    // A pending order: payment forms, items and discount tables open again.
    EXPECT_FALSE(detalhe->grd_FormaPagamento->isReadOnly());
    EXPECT_TRUE(detalhe->SpeedButton6->isEnabled());
    EXPECT_TRUE(detalhe->btnIncluirTabelaDesconto->isEnabled());
}

TEST_F(OrdemCompraDetalheTest, EmpresaSemParametrosDeGadoNaoDigitaFunrural) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET digita_funrural_ordem_compra = 1 WHERE codigo_empresa = 1"));
    abre();
    EXPECT_EQ(detalhe->digita_funrural_ordem_compra, 1);
    EXPECT_TRUE(detalhe->cxGrid1DBBandedTableView1->columnByField(QStringLiteral("VALOR_DESCONTO_FUNRURAL"))->visible());

    admin(QStringLiteral("DELETE FROM zorve_pec.parametros WHERE codigo_empresa = 1"));
    abre();
    EXPECT_EQ(detalhe->digita_funrural_ordem_compra, 0);
    EXPECT_FALSE(detalhe->cxGrid1DBBandedTableView1->columnByField(QStringLiteral("VALOR_DESCONTO_FUNRURAL"))->visible());
}

// Each tab that a parameter switches, off and on.
TEST_F(OrdemCompraDetalheTest, ParametrosLigamEDesligamAbas) {
    struct Caso {
        const char* sql;  // turns the tab on
        QWidget* TCF_OrdemCompraDetalhe::*pagina;
    };
    const Caso casos[] = {
        {"UPDATE zorve_pec.parametro_ordem_compra_gado SET controle_desconto = 1", &TCF_OrdemCompraDetalhe::tabTabelaDesconto},
        {"UPDATE zorve_pec.parametro_ordem_compra_gado SET conta_bancaria_favorecido = 1", &TCF_OrdemCompraDetalhe::tabContaBancaria},
        {"UPDATE zorve_pec.parametro_ordem_compra_gado SET informar_guia_recolhimento = 1",
         &TCF_OrdemCompraDetalhe::TbS_GuiaRecolhimentoICMS},
        {"UPDATE zorve_pec.parametro_ordem_compra_gado SET informar_preco_tabela_oc = 1",
         &TCF_OrdemCompraDetalhe::TabSheetPrecosNegociados},
        {"UPDATE zorve_pec.parametro_ordem_compra_gado SET visualiza_negociacao_peso_vivo = 1", &TCF_OrdemCompraDetalhe::TabPesoVivo},
        {"UPDATE zorve_pec.parametro_ordem_compra_gado SET visualiza_negociacao_peso_vivo = 1, negociacao_peso_vivo_lote = 1",
         &TCF_OrdemCompraDetalhe::TabPesoVivoLote},
        {"UPDATE zorve_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 1",
         &TCF_OrdemCompraDetalhe::tabMonitoramento},
        {"UPDATE zorve_pcp.linha_producao SET utiliza_integ_api_korbinel = 1 WHERE id_linha_producao = 1",
         &TCF_OrdemCompraDetalhe::tabApiIntegracao},
        {"UPDATE zorve_pec.ordem_compra_gado SET peso_morto = 0 WHERE id_ordem_compra_gado = 950101",
         &TCF_OrdemCompraDetalhe::TabSheetPesoVivo},
    };
    abre();
    for (const Caso& c : casos) EXPECT_FALSE(aba(detalhe.get()->*c.pagina)) << c.sql;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        admin(QString::fromUtf8(c.sql));
        abre();
        EXPECT_TRUE(aba(detalhe.get()->*c.pagina));
        detalhe->hide();
        lista->MainTable.cancel();
        preparaOrdem();
    }
}

// What each state of an order that needs approval leaves open: who and when were
// negotiated, the items and the payment forms; the close button and the state buttons'
// hints follow the state.
TEST_F(OrdemCompraDetalheTest, SituacaoDaOrdemTravaANegociacao) {
    struct Caso {
        const char* situacao;
        bool cabecalho;   // advisor, producer, property and the dates
        bool itens;       // the negotiated value of a species
        bool formas;      // payment-form grid editable
        bool futuro;      // futures-market check box
        const char *dicaFechar, *dicaCancelar, *dicaAprovar;
    };
    const Caso casos[] = {
        {"PE", true, true, true, true, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra"},
        {"FE", false, false, false, false, "Desfazer fechamento", "Cancela Aprovação", "Aprova Ordem Compra"},
        {"AP", false, false, false, false, "Fecha Ordem Compra", "Cancela Aprovação", "Desfazer aprovação"},
        {"RE", false, false, false, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra"},
        {"CA", false, false, false, false, "Fecha Ordem Compra", "Desfazer cancelamento", "Aprova Ordem Compra"},
        {"AC", true, true, true, false, "Fecha Ordem Compra", "Cancela Aprovação", "Aprova Ordem Compra"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = '%1' WHERE id_ordem_compra_gado = 950101")
                  .arg(QLatin1String(c.situacao)));
        abre();
        for (QWidget* w : std::initializer_list<QWidget*>{detalhe->DBEdtAssessor, detalhe->DBEdit2, detalhe->DBEdit3,
                                                          detalhe->AdrockDBDateTimeEdit1, detalhe->AdrockDBDateTimeEdit2})
            EXPECT_EQ(w->isEnabled(), c.cabecalho) << w->objectName().toStdString();
        EXPECT_EQ(!detalhe->cxGridDBTableView1->columnByField(QStringLiteral("VALOR_NEGOCIADO"))->readOnly(), c.itens);
        EXPECT_EQ(!detalhe->grd_FormaPagamento->isReadOnly(), c.formas);
        EXPECT_EQ(detalhe->DBCheckMercadoFuturo->isEnabled(), c.futuro);
        // Without the block of approved negotiations, slaughter type and currency stay open.
        EXPECT_TRUE(detalhe->cxDBRadioGroup1->isEnabled());
        EXPECT_TRUE(detalhe->DBEdtMoeda->isEnabled());
        // Only a pending or closed order may be closed or have its close undone.
        EXPECT_EQ(detalhe->SpeedButton25->isEnabled(), c.situacao == std::string("PE") || c.situacao == std::string("FE"));
        EXPECT_EQ(detalhe->SpeedButton25->toolTip(), QString::fromUtf8(c.dicaFechar));
        EXPECT_EQ(detalhe->SpeedButton28->toolTip(), QString::fromUtf8(c.dicaCancelar));
        EXPECT_EQ(detalhe->SpeedButton38->toolTip(), QString::fromUtf8(c.dicaAprovar));
    }
}

// With approved negotiations blocked only the shipping and slaughter dates stay open.
TEST_F(OrdemCompraDetalheTest, NegociacaoAprovadaBloqueadaDeixaSoAsDatas) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET bloq_negociacao_oc_aprovada = 1 WHERE codigo_empresa = 1"));
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 950101"));
    abre();
    EXPECT_TRUE(detalhe->AdrockDBDateTimeEdit1->isEnabled());
    EXPECT_TRUE(detalhe->AdrockDBDateTimeEdit2->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{detalhe->cxDBRadioGroup1, detalhe->DBCheckBox2,
                                                      detalhe->cxDBRadioGroupNegociacao, detalhe->DBEdtMoeda, detalhe->b_moeda,
                                                      detalhe->SpeedButton15, detalhe->SpeedButton16, detalhe->DBEdit2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(detalhe->grd_FormaPagamento->isReadOnly());
}

// A producer code that is not an owner entity: the message, the name cleared, and the rest
// of the opening still runs.
TEST_F(OrdemCompraDetalheTest, PecuaristaQueNaoEProdutorEAvisadoEOAberturaContinua) {
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET id_entidade_proprietario = 202 WHERE id_ordem_compra_gado = 950101"));
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET controle_desconto = 1 WHERE codigo_empresa = 1"));
    ScriptedDialogs caixas;
    caixas.expect(Kind::Information, QStringLiteral("O Código selecionado não é um pecuarista válido! "));
    abre();
    EXPECT_TRUE(campo("Pecuarista").isNull());
    EXPECT_EQ(detalhe->focusWidget(), detalhe->DBEdit2);
    // Later steps ran: the discount tables and the lots.
    EXPECT_TRUE(aba(detalhe->tabTabelaDesconto));
    EXPECT_TRUE(detalhe->Q_TabelaDesconto.active());
    EXPECT_TRUE(detalhe->Q_LoteAbate.active());
}

// Funrural shown with the company's rate unless the order is Funrural-free; bonus programme
// columns and totals only with the programme.
TEST_F(OrdemCompraDetalheTest, FunruralEProgramaBonusSeguemOsParametros) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET imprime_inss = 1, funrural_pessoa_fisica = 1.5, "
                         "descricao_funrural = 'FUNRURAL' WHERE codigo_empresa = 1"));
    abre();
    EXPECT_FALSE(detalhe->pnlFunrural->isHidden());
    EXPECT_EQ(detalhe->lblAliquotaFunrural->text(), QStringLiteral("1,5"));
    EXPECT_EQ(detalhe->lblFunrural->text(), QStringLiteral("FUNRURAL"));
    EXPECT_TRUE(detalhe->Panel3->isHidden());
    EXPECT_FALSE(detalhe->cxGrid2DBTableView1->columnByField(QStringLiteral("HABILITADO_UE"))->visible());
    EXPECT_EQ(detalhe->Label75->text(), QStringLiteral("Valor Total"));
    EXPECT_FALSE(detalhe->lblValorLiquido->isHidden());

    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET funrural_livre = 1 WHERE id_ordem_compra_gado = 950101"));
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET programa_bonus = 1 WHERE codigo_empresa = 1"));
    abre();
    EXPECT_TRUE(detalhe->pnlFunrural->isHidden());
    EXPECT_EQ(detalhe->lblAliquotaFunrural->text(), QStringLiteral("0"));
    EXPECT_FALSE(detalhe->Panel3->isHidden());
    EXPECT_TRUE(detalhe->cxGrid2DBTableView1->columnByField(QStringLiteral("HABILITADO_UE"))->visible());
    EXPECT_EQ(detalhe->cxGrid2DBTableView1->columnByField(QStringLiteral("ESPECIE"))->width(), 54);
    EXPECT_EQ(detalhe->Label75->text(), QStringLiteral("Valor Bruto"));
}

// On a live-weight order the page shows what the plant weighed; leaving a typed origin value
// writes the results into the order, 0 for an order nothing was weighed for.
TEST_F(OrdemCompraDetalheTest, PesoVivoMostraOsResultadosDaOrdem) {
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET visualiza_negociacao_peso_vivo = 1 "
                         "WHERE codigo_empresa = 1"));
    abreOrdem(3);
    ASSERT_TRUE(aba(detalhe->TabPesoVivo));
    ASSERT_TRUE(detalhe->Q_TotaisNegociacaoPesoVivo.active());
    EXPECT_EQ(detalhe->DBTextCabecasAbate->text(), QStringLiteral("26"));
    EXPECT_EQ(detalhe->Q_TotaisNegociacaoPesoVivo.fieldByName(QStringLiteral("PESO_ABATE")).asDecimal(),
              Decimal::parse(adminValor(QStringLiteral("SELECT sum(c.peso1 + coalesce(c.peso2, 0)) FROM zorve_pec.carcaca_pesagem c "
                                                       "JOIN zorve_pec.lote_abate l USING (id_lote_abate) "
                                                       "WHERE l.id_ordem_compra_gado = 3"))));
    EXPECT_FALSE(detalhe->DBTextPesoAbate->text().isEmpty());
    EXPECT_TRUE(detalhe->DBEdtQuebraSobra->isReadOnly());

    campo("PESO_ORIGEM").setAsInteger(13000);
    detalhe->DBEdtPesoOrigem->onExit();
    // (13000 - 12150 at the plant scale) / 26 head
    EXPECT_EQ(campo("QUEBRA_PESO_VIAGEM_CB").asDecimal(), Decimal::parse("32.69"));
    EXPECT_EQ(campo("PESO_LIQUIDO_BALANCAO").asDecimal().toString().toDouble(), 12150.0);
    EXPECT_GT(campo("RENDIMENTO_REAL").asFloat(), 0.0);

    abre();
    ASSERT_TRUE(aba(detalhe->TabPesoVivo));
    EXPECT_TRUE(detalhe->Q_TotaisNegociacaoPesoVivo.isEmpty());
    campo("PESO_ORIGEM").setAsInteger(5000);
    campo("QUEBRA_SOBRA_CB").setAsInteger(7);
    detalhe->DBEdtRendimentoNegociado->onExit();
    for (const char* nome : {"RENDIMENTO_REAL", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
        EXPECT_EQ(campo(nome).asFloat(), 0.0) << nome;
}

// The lot summary is the current lot's, read again as the lot changes; its Funrural takes
// the order's rate and its bonuses follow the programme.
TEST_F(OrdemCompraDetalheTest, TotaisDoLoteSeguemOLoteAtual) {
    auto totalDoLote = [](int lote) {
        return Decimal::parse(adminValor(QStringLiteral("SELECT sum(t) FROM (SELECT round(sum(peso_liquido * valor_unitario "
                                                        "/ 15), 4) AS t FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = %1 "
                                                        "AND tipo_peso = 'V' GROUP BY id_especie_gado_nota) g")
                                             .arg(lote)));
    };
    abreOrdem(3);
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
    ASSERT_EQ(detalhe->Q_LoteAbate.recordCount(), 2);
    detalhe->Q_LoteAbate.first();
    const int primeiro = detalhe->Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asInteger();
    auto totalGeral = [this] { return detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("TOTAL_GERAL")).asDecimal(); };
    EXPECT_EQ(totalGeral(), totalDoLote(primeiro));
    const QString textoPrimeiro = detalhe->DBTextValorTotal->text();
    EXPECT_FALSE(textoPrimeiro.isEmpty());
    detalhe->Q_LoteAbate.next();
    const int segundo = detalhe->Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asInteger();
    ASSERT_NE(segundo, primeiro);
    EXPECT_EQ(totalGeral(), totalDoLote(segundo));
    EXPECT_NE(detalhe->DBTextValorTotal->text(), textoPrimeiro);

    // Order 1's producer withholds Funrural at the natural person's rate; its lot has bonuses.
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET imprime_inss = 1, funrural_pessoa_fisica = 1.5 WHERE codigo_empresa = 1"));
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET programa_bonus = 1 WHERE codigo_empresa = 1"));
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET participa_programa_bonus = 1, id_entidade_proprietario_receb = 102, "
                         "id_propriedade_rural_receb = 1002, negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'R', "
                         "resposta_negociacao_m_futuro = current_date, justifica_recusa_negociacao = 'Preço do contrato "
                         "abaixo da cotação do dia.' WHERE id_ordem_compra_gado = 1"));
    abreOrdem(1);
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
    EXPECT_EQ(detalhe->v_aliquota_funrural, 1.5);
    EXPECT_EQ(detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("VALOR_FUNRURAL")).asDecimal().toString(),
              adminValor(QStringLiteral("SELECT sum(round(peso_liquido * valor_unitario / 15 * 1.5 / 100, 2)) "
                                        "FROM zorve_pec.lote_abate_preco WHERE id_lote_abate = 90001")));
    EXPECT_FALSE(detalhe->DBText22->text().isEmpty());
    EXPECT_FALSE(detalhe->DBText16->text().isEmpty());
    EXPECT_GT(detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("BONUS_FIDELIDADE")).asFloat(), 0.0);
    EXPECT_EQ(detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asDecimal(),
              detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("TOTAL_GERAL")).asDecimal() -
                  detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("VALOR_FUNRURAL")).asDecimal() +
                  detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("BONUS_FIDELIDADE")).asDecimal() +
                  detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("BONUS_UE")).asDecimal() +
                  detalhe->Q_TotalLAPreco.fieldByName(QStringLiteral("BONUS_QUALIDADE")).asDecimal());
}

// A new advisor on an approved order under quota control writes each item's rate for its
// species; the same advisor, or a pending order, leaves the items alone.
TEST_F(OrdemCompraDetalheTest, AliquotasDeComissaoReescritasQuandoOAssessorMuda) {
    auto aliquotas = [] {
        return adminValor(QStringLiteral("SELECT string_agg(coalesce(aliquota_comissao, -1)::text, ' ' ORDER BY id_especie_gado) "
                                         "FROM zorve_pec.item_ordem_compra_gado WHERE id_ordem_compra_gado = 950101"));
    };
    auto trocaAssessor = [this](int codigo) {
        campo("Código Assessor").setAsInteger(codigo);
        campo("ID_ENTIDADE_ACESSOR").setAsInteger(codigo - 2800);
        detalhe->AtualizaAliquotaComissaoItens();
    };
    abre();
    // Advisor 3001 is paid a fixed value: no rate column.
    EXPECT_FALSE(detalhe->DBGrid13->columnByField(QStringLiteral("ALIQUOTA_COMISSAO"))->visible());
    trocaAssessor(3002);
    EXPECT_TRUE(detalhe->DBGrid13->columnByField(QStringLiteral("ALIQUOTA_COMISSAO"))->visible());
    EXPECT_EQ(aliquotas(), QStringLiteral("-1 -1"));  // a pending order

    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 950101"));
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET validar_cota_oc = 1 WHERE codigo_empresa = 1"));
    abre();
    detalhe->AtualizaAliquotaComissaoItens();
    EXPECT_EQ(aliquotas(), QStringLiteral("-1 -1"));  // the advisor did not change
    trocaAssessor(3002);
    EXPECT_EQ(aliquotas(), QStringLiteral("1.5000 1.2500"));
    EXPECT_FALSE(detalhe->Q_Item_Ordem_Compra_Gado.updatesPending());
    trocaAssessor(3001);
    EXPECT_EQ(aliquotas(), QStringLiteral("0.0000 0.0000"));

    // A species without a rate stops the rewrite with the commission type named, before any
    // item changes.
    admin(QStringLiteral("DELETE FROM zorve_pec.tipo_comissao_especie WHERE id_tipo_comissao = 1 AND id_especie_gado = 2"));
    const auto restaura = qScopeGuard([] {
        admin(QStringLiteral("INSERT INTO zorve_pec.tipo_comissao_especie VALUES (1, 2, 1.25) ON CONFLICT DO NOTHING"));
    });
    try {
        trocaAssessor(3002);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(QStringLiteral("[1]"))) << e.what();
    }
    EXPECT_EQ(aliquotas(), QStringLiteral("0.0000 0.0000"));
    EXPECT_FALSE(detalhe->Q_Item_Ordem_Compra_Gado.updatesPending());
}

// The order's Funrural rate comes from the producer's profile; a Funrural-free order has
// none. A line's Funrural value is computed only where the company types it.
TEST_F(OrdemCompraDetalheTest, FunruralSegueOPerfilDoPecuarista) {
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET imprime_inss = 1, funrural_pessoa_fisica = 1.5, "
                         "funrural_pessoa_juridica = 2.05 WHERE codigo_empresa = 1"));
    struct Caso {
        const char* perfil;
        double aliquota;
        const char* rotulo;
    } casos[] = {
        {"destaca_funrural = 0", 0, "1,5"},
        {"destaca_funrural = 1, incidencia_funrural = NULL", 1.5, "1,5"},
        {"destaca_funrural = 1, tipo_entidade = 'J'", 2.05, "2,05"},
        {"destaca_funrural = 1, incidencia_funrural = 'F', aliquota_funrural = 1.2", 1.2, "1,2"},
    };
    for (const Caso& c : casos) {
        admin(QStringLiteral("UPDATE zorve_pec.pecuarista SET destaca_funrural = 0, incidencia_funrural = 'R', "
                             "aliquota_funrural = NULL, tipo_entidade = 'F' WHERE id_pecuarista = 103"));
        admin(QStringLiteral("UPDATE zorve_pec.pecuarista SET %1 WHERE id_pecuarista = 103").arg(QLatin1String(c.perfil)));
        abre();
        EXPECT_EQ(detalhe->v_aliquota_funrural, c.aliquota) << c.perfil;
        EXPECT_EQ(detalhe->lblAliquotaFunrural->text(), QLatin1String(c.rotulo)) << c.perfil;
    }
    // Funrural-free: nothing withheld, whatever the producer.
    campo("Funrural").setAsInteger(1);
    detalhe->atualizaAliquotaFunrural();
    EXPECT_EQ(detalhe->v_aliquota_funrural, 0.0);
    EXPECT_TRUE(detalhe->lblAliquotaFunrural->text().isEmpty());

    // A lot price line of the live-weight order: without a rate of the order's own, 2.3 %.
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET imprime_inss = 0, digita_funrural_ordem_compra = 1 WHERE codigo_empresa = 1"));
    abreOrdem(3);
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
    ASSERT_FALSE(detalhe->Q_LoteAbatePreco.isEmpty());
    const Decimal total = detalhe->Q_LoteAbatePreco.fieldByName(QStringLiteral("TOTAL")).asDecimal();
    EXPECT_EQ(detalhe->CalculaValorFunrural(), total * Decimal::parse("0.023"));
    detalhe->v_aliquota_funrural = 2;
    EXPECT_EQ(detalhe->CalculaValorFunrural(), total * Decimal::parse("0.02"));
    const Decimal digitado = detalhe->Q_LoteAbatePreco.fieldByName(QStringLiteral("VALOR_DESCONTO_FUNRURAL")).asDecimal();
    campo("Funrural").setAsInteger(1);
    EXPECT_EQ(detalhe->CalculaValorFunrural(), digitado);
    // The company's parameters are the ones the window read when it opened.
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET digita_funrural_ordem_compra = 0 WHERE codigo_empresa = 1"));
    abreOrdem(3);
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
    EXPECT_EQ(detalhe->CalculaValorFunrural(), digitado);
}

// Released lots close the negotiation fields, the others open them; the producer and the
// property stay closed once a lot's schedule is closed. "Produtor" freight has no carrier.
TEST_F(OrdemCompraDetalheTest, LiberaDadosNegociacaoEFrete) {
    abre();
    const std::initializer_list<QWidget*> negociacao = {detalhe->DBEdtAssessor, detalhe->DBEdtMoeda, detalhe->AdrockDBDateTimeEdit2,
                                                        detalhe->cxDBRadioGroupNegociacao, detalhe->DBCheckBox4,
                                                        detalhe->DBEdtPesoOrigem};
    detalhe->liberaDadosNegociacao(false);
    for (QWidget* w : negociacao) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(detalhe->DBEdit2->isEnabled());
    EXPECT_NE(detalhe->DBEdtPesoOrigem->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    detalhe->liberaDadosNegociacao(true);
    for (QWidget* w : negociacao) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(detalhe->DBEdtPesoOrigem->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    admin(QStringLiteral("INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, data_fechamento) "
                         "VALUES (950101, 950101, current_date, 1, current_date)"));
    abre();
    detalhe->liberaDadosNegociacao(true);
    for (QWidget* w : std::initializer_list<QWidget*>{detalhe->DBEdit2, detalhe->DBEdit3, detalhe->DBEDT_ResponsavelAbate})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(detalhe->DBEdtAssessor->isEnabled());

    campo("Código Transportadora").setAsInteger(77);
    detalhe->findChild<QAbstractButton*>(QStringLiteral("AdrockDBRadioGroup1_1"))->click();
    EXPECT_TRUE(campo("Código Transportadora").isNull());
    EXPECT_TRUE(detalhe->DBEdtTransportadora->isReadOnly());
    detalhe->findChild<QAbstractButton*>(QStringLiteral("AdrockDBRadioGroup1_0"))->click();
    EXPECT_FALSE(detalhe->DBEdtTransportadora->isReadOnly());
}

// The lots tab follows the user's staff permission; a user without a staff row keeps it.
TEST_F(OrdemCompraDetalheTest, LotesAbateSegueAPermissaoDoFuncionario) {
    abre();
    EXPECT_TRUE(aba(detalhe->TabSheet12));
    admin(QStringLiteral("UPDATE zorve_rh.funcionario SET permissao_ordem_compra_gado = 0 WHERE username = '%1'").arg(usuario()));
    abre();
    EXPECT_FALSE(aba(detalhe->TabSheet12));
    admin(QStringLiteral("UPDATE zorve_rh.funcionario SET username = NULL WHERE username = '%1'").arg(usuario()));
    abre();
    EXPECT_TRUE(aba(detalhe->TabSheet12));
}

// Items waiting for a price release are drawn in red.
TEST_F(OrdemCompraDetalheTest, ItemAguardandoLiberacaoEmVermelho) {
    abre();
    const GridColumn& coluna = detalhe->DBGrid13->column(0);
    for (int linha = 0; linha < detalhe->Q_Item_Ordem_Compra_Gado.recordCount(); ++linha) {
        CellStyle estilo;
        detalhe->DBGrid13DrawColumnCell(linha, coluna, estilo);
        const bool aguardando = detalhe->DBGrid13->valueAt(linha, QStringLiteral("SITUACAO")).toString() == QLatin1String("A");
        EXPECT_EQ(estilo.text == QColor(Qt::red), aguardando) << linha;
    }
}

// The signature card of a producer whose origin requires the check: red without a card or
// with an expired one, green with a card on file, whose view button then shows.
TEST_F(OrdemCompraDetalheTest, CartaoDeAssinaturaDaProcedenciaQueExige) {
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET id_destino_abate = 2 WHERE id_ordem_compra_gado = 950101"));
    abre();
    EXPECT_FALSE(detalhe->pnlCartaoAssinatura->isHidden());
    EXPECT_EQ(detalhe->lblCartaoAssinatura->text(), QStringLiteral("Cartão de Assinatura não Anexado no Cadastro de Pecuarista"));
    EXPECT_EQ(detalhe->pnlCartaoAssinatura->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_TRUE(detalhe->bVisualizarCartaoAssinatura->isHidden());

    admin(QStringLiteral("INSERT INTO zorve_pec.pecuarista_assinatura (id_pecuarista, data_inclusao, data_vigencia) "
                         "VALUES (103, current_date - 10, DATE '2026-01-31')"));
    abre();
    EXPECT_EQ(detalhe->lblCartaoAssinatura->text(), QStringLiteral("Cartão de Assinatura Expirado em 31/01/2026"));

    admin(QStringLiteral("INSERT INTO zorve_pec.pecuarista_assinatura (id_pecuarista, data_inclusao, cartao_assinatura_nome) "
                         "VALUES (103, current_date, 'cartao.pdf')"));
    abre();
    EXPECT_EQ(detalhe->lblCartaoAssinatura->text(), QStringLiteral("Cartão de Assinatura Anexado"));
    EXPECT_EQ(detalhe->pnlCartaoAssinatura->palette().color(QPalette::Window), QColor(0, 185, 0));
    EXPECT_FALSE(detalhe->bVisualizarCartaoAssinatura->isHidden());

    // An origin without the check hides the panel.
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET id_destino_abate = 1 WHERE id_ordem_compra_gado = 950101"));
    abre();
    EXPECT_TRUE(detalhe->pnlCartaoAssinatura->isHidden());
}

// ---- receiving property, signature card file, futures market --------------------------------

// The shared lookup dialog while a test lives, answering the next lookup that opens with the
// row whose `coluna` holds `valor` (a null value cancels it).
class PesquisaRespondida {
public:
    PesquisaRespondida() { F_PesquisaGlobal5 = &dialogo_; }
    ~PesquisaRespondida() { F_PesquisaGlobal5 = nullptr; }
    void responde(const QString& coluna, const QVariant& valor) {
        driver_ = std::make_unique<ModalDriver>([this, coluna, valor](QWidget*) {
            linhas_.clear();
            db::Query& q = dialogo_.Query();
            for (q.first(); !q.eof(); q.next()) linhas_ << q.fieldByName(coluna).asString();
            if (valor.isNull() || !q.locate(coluna, {valor})) dialogo_.B_Cancela->click();
            else dialogo_.B_OK->click();
        });
    }
    bool abriu() const { return driver_ && driver_->ran(); }
    // The values of `coluna` over the rows the lookup offered.
    const QStringList& linhas() const { return linhas_; }

private:
    TF_PesquisaGlobal5 dialogo_;
    std::unique_ptr<ModalDriver> driver_;
    QStringList linhas_;
};

// The receiving property page is shown with the monitoring integration; producer 106 (code
// 2006) owns properties 1006 and 1106, and 1106 is blocked.
class PropriedadeRecebimentoTest : public OrdemCompraDetalheTest {
protected:
    void SetUp() override {
        OrdemCompraDetalheTest::SetUp();
        admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET utiliza_integracao_niceplanet = 1 "
                             "WHERE codigo_empresa = 1;"
                             "INSERT INTO zorve_pec.historico_bloqueio_propriedade (id_propriedade_rural, data, tipo, motivo) "
                             "VALUES (1106, current_date, 'B', 'Embargo de teste')"));
    }
    void TearDown() override {
        OrdemCompraDetalheTest::TearDown();
        admin(QStringLiteral("DELETE FROM zorve_pec.historico_bloqueio_propriedade WHERE id_propriedade_rural = 1106;"
                             "UPDATE zorve_ven.entidade SET ativa = 1 WHERE id_entidade = 107"));
    }
    QString nomeDe(int entidade) {
        return adminValor(QStringLiteral("SELECT nome FROM zorve_ven.entidade WHERE id_entidade = %1").arg(entidade));
    }
    QString descricaoDe(int propriedade) {
        return adminValor(
            QStringLiteral("SELECT descricao FROM zorve_pec.propriedade_rural WHERE id_propriedade_rural = %1").arg(propriedade));
    }
};

// Owner and property are picked through their lookups: the property lookup asks for the owner
// first and offers only the owner's properties that are not blocked; a cancelled lookup
// changes nothing; the save stores both.
TEST_F(PropriedadeRecebimentoTest, PesquisasEscolhemProprietarioEPropriedadeEAGravacaoGuarda) {
    PesquisaRespondida pesquisa;
    abre();
    ASSERT_TRUE(aba(detalhe->tbPropriedadeRecebimento));
    EXPECT_TRUE(detalhe->btnPecuaristaReceb->isEnabled());
    EXPECT_TRUE(detalhe->btnPropriedadeReceb->isEnabled());
    {
        ScriptedDialogs caixas;
        caixas.expect(Kind::Warning, QStringLiteral("Informe o pecuarista!!"));
        pesquisa.responde(QStringLiteral("Propriedade Rural"), 1006);
        detalhe->btnPropriedadeReceb->click();
        QApplication::processEvents();
        EXPECT_FALSE(pesquisa.abriu());
    }
    pesquisa.responde(QStringLiteral("Entidade"), QVariant());
    detalhe->btnPecuaristaReceb->click();
    EXPECT_TRUE(pesquisa.abriu());
    EXPECT_FALSE(lista->MainTable.modified());

    pesquisa.responde(QStringLiteral("Entidade"), 2006);
    detalhe->btnPecuaristaReceb->click();
    EXPECT_TRUE(pesquisa.linhas().contains(QStringLiteral("2006")));
    EXPECT_FALSE(pesquisa.linhas().contains(QStringLiteral("3001"))) << "an advisor is no owner";
    EXPECT_EQ(campo("CODIGO_ENTIDADE_RECEB").asInteger(), 2006);
    EXPECT_EQ(campo("ID_ENTIDADE_PROPRIETARIO_RECEB").asInteger(), 106);
    EXPECT_EQ(campo("NOME_ENTIDADE_RECEB").asString(), nomeDe(106));

    // F3 in the property edit opens its lookup as the button does.
    pesquisa.responde(QStringLiteral("Propriedade Rural"), 1006);
    QTest::keyClick(detalhe->DBEdtPropriedadeReceb, Qt::Key_F3);
    EXPECT_EQ(pesquisa.linhas(), QStringList{QStringLiteral("1006")});
    EXPECT_EQ(campo("ID_PROPRIEDADE_RURAL_RECEB").asInteger(), 1006);
    EXPECT_EQ(campo("DESC_PROPRIEDADE_RECEBIMENTO").asString(), descricaoDe(1006));
    EXPECT_EQ(detalhe->DBTextPropriedadeReceb->text(), descricaoDe(1006));

    detalhe->Grava();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat_ws('|', id_entidade_proprietario_receb, id_propriedade_rural_receb) "
                                        "FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950101")),
              QStringLiteral("106|1006"));
}

// Each exit of the page on a valid, inactive, wrong-type, unknown and empty value: its
// message, the fields it leaves, whether it stops, and where the focus goes.
TEST_F(PropriedadeRecebimentoTest, SaidasConferemOProprietarioEAPropriedade) {
    abre();
    admin(QStringLiteral("UPDATE zorve_ven.entidade SET ativa = 0 WHERE id_entidade = 107"));
    const QString inativo = QStringLiteral("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const QString invalido = QStringLiteral("O Código selecionado não é um pecuarista válido! ");
    const QString outroDono = QStringLiteral("ATENÇÃO! A proriedade rural informada não pertence a este produtor.");
    const QString bloqueada = QStringLiteral("Atenção! Propriedade Rural Bloqueada!\rMotivo: Embargo de teste");
    struct Caso {
        const char* nome;
        DBEdit* edit;
        const char* campoCodigo;
        QVariant valor;
        std::optional<std::pair<Kind, QString>> caixa;
        bool para;        // the exit aborts
        bool focoVolta;   // the focus goes back to the edit
        const char* campoResultado;
        QString resultado;  // the dependent field afterwards
    };
    DBEdit* dono = detalhe->DBEdtPecuaristaReceb;
    DBEdit* propriedade = detalhe->DBEdtPropriedadeReceb;
    const Caso casos[] = {
        {"dono válido", dono, "CODIGO_ENTIDADE_RECEB", 2006, std::nullopt, false, false, "NOME_ENTIDADE_RECEB", nomeDe(106)},
        {"dono inativo", dono, "CODIGO_ENTIDADE_RECEB", 2007, std::pair{Kind::Error, inativo}, true, false,
         "NOME_ENTIDADE_RECEB", nomeDe(106)},
        {"assessor não é dono", dono, "CODIGO_ENTIDADE_RECEB", 3001, std::pair{Kind::Information, invalido}, false, true,
         "NOME_ENTIDADE_RECEB", QString()},
        {"código desconhecido", dono, "CODIGO_ENTIDADE_RECEB", 9999, std::pair{Kind::Information, invalido}, false, true,
         "ID_ENTIDADE_PROPRIETARIO_RECEB", QString()},
        {"dono vazio", dono, "CODIGO_ENTIDADE_RECEB", QVariant(), std::nullopt, false, false, "NOME_ENTIDADE_RECEB", QString()},
        {"dono de novo", dono, "CODIGO_ENTIDADE_RECEB", 2006, std::nullopt, false, false, "ID_ENTIDADE_PROPRIETARIO_RECEB",
         QStringLiteral("106")},
        {"propriedade válida", propriedade, "ID_PROPRIEDADE_RURAL_RECEB", 1006, std::nullopt, false, false,
         "DESC_PROPRIEDADE_RECEBIMENTO", descricaoDe(1006)},
        {"propriedade de outro dono", propriedade, "ID_PROPRIEDADE_RURAL_RECEB", 1003, std::pair{Kind::Warning, outroDono},
         false, true, "DESC_PROPRIEDADE_RECEBIMENTO", descricaoDe(1006)},
        {"propriedade bloqueada", propriedade, "ID_PROPRIEDADE_RURAL_RECEB", 1106, std::pair{Kind::Warning, bloqueada}, true,
         true, "DESC_PROPRIEDADE_RECEBIMENTO", descricaoDe(1006)},
        {"propriedade vazia", propriedade, "ID_PROPRIEDADE_RURAL_RECEB", QVariant(), std::nullopt, false, false,
         "DESC_PROPRIEDADE_RECEBIMENTO", QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs caixas;
        if (c.caixa) caixas.expect(c.caixa->first, c.caixa->second);
        detalhe->DBEdtAssessor->setFocus();
        campo(c.campoCodigo).setValue(c.valor);
        bool parou = false;
        try {
            c.edit->onExit();
        } catch (const Abort&) {
            parou = true;
        }
        EXPECT_EQ(parou, c.para);
        EXPECT_EQ(detalhe->focusWidget() == c.edit, c.focoVolta);
        EXPECT_EQ(campo(c.campoResultado).asString(), c.resultado);
        // The typed code stays.
        EXPECT_EQ(campo(c.campoCodigo).asString(), c.valor.isNull() ? QString() : c.valor.toString());
        if (c.caixa && c.caixa->first == Kind::Warning && c.para) {
            EXPECT_TRUE(caixas.shown().value(0).contains(QStringLiteral(": Atenção: "))) << caixas.shown().value(0).toStdString();
        }
    }

    // A block approved by the plant is accepted.
    admin(QStringLiteral("UPDATE zorve_pec.historico_bloqueio_propriedade SET situacao_aprovacao = 'A' WHERE id_propriedade_rural = 1106"));
    campo("ID_PROPRIEDADE_RURAL_RECEB").setValue(1106);
    detalhe->DBEdtPropriedadeReceb->onExit();
    EXPECT_EQ(campo("DESC_PROPRIEDADE_RECEBIMENTO").asString(), descricaoDe(1106));

    // Letters in a code: the field's own message; the typed text stays in the edit.
    setExceptionHandler([](const std::exception_ptr& e) { Dialogs::error(QString::fromUtf8(exceptionText(e))); });
    ScriptedDialogs caixas;
    caixas.expect(Kind::Error, QStringLiteral("Pecuarista: 'abc' não é um número válido."));
    detalhe->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(detalhe.get()));
    TCF_OrdemCompraDetalhe::MostraPagina(detalhe->tbPropriedadeRecebimento);
    detalhe->DBEdtPecuaristaReceb->setFocus();
    detalhe->DBEdtPecuaristaReceb->selectAll();
    QTest::keyClicks(detalhe->DBEdtPecuaristaReceb, QStringLiteral("abc"));
    detalhe->DBEdtAssessor->setFocus();
    EXPECT_EQ(campo("CODIGO_ENTIDADE_RECEB").asInteger(), 2006);
}

// Without the update right the page's lookups are off and leaving an edit with a typed code
// runs nothing: the order keeps its stored values.
TEST_F(PropriedadeRecebimentoTest, SemDireitoDeAlterarSairDosCodigosNaoEscreveNada) {
    admin(QStringLiteral("INSERT INTO zorve.direito_form (usuario, form, no_insert, no_update, no_delete) "
                         "VALUES ('%1', 'F_ORDEMCOMPRA', 0, 1, 0)")
              .arg(usuario()));
    const auto direito = qScopeGuard([] { admin(QStringLiteral("DELETE FROM zorve.direito_form WHERE form = 'F_ORDEMCOMPRA'")); });
    lista = std::make_unique<TF_OrdemCompra>();
    lista->show();
    ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
    ScriptedDialogs caixas;  // no box at all
    ModalDriver motorista([&](QWidget* janela) {
        auto* d = qobject_cast<TF_OrdemCompraDetalhe*>(janela);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->btnPecuaristaReceb->isEnabled());
        EXPECT_FALSE(d->btnPropriedadeReceb->isEnabled());
        const std::pair<DBEdit*, const char*> edits[] = {{d->DBEdtPecuaristaReceb, "2006"}, {d->DBEdtPropriedadeReceb, "1006"}};
        for (const auto& [edit, codigo] : edits) {
            TCF_OrdemCompraDetalhe::MostraPagina(d->tbPropriedadeRecebimento);
            edit->setFocus();
            QTest::keyClicks(edit, QLatin1String(codigo));
            d->DBEdtAssessor->setFocus();
        }
        // The codes reached the row; their exits changed nothing else.
        EXPECT_EQ(lista->MainTable.fieldByName(QStringLiteral("CODIGO_ENTIDADE_RECEB")).asString(), QStringLiteral("2006"));
        EXPECT_EQ(lista->MainTable.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB")).asString(), QStringLiteral("1006"));
        EXPECT_TRUE(lista->MainTable.fieldByName(QStringLiteral("NOME_ENTIDADE_RECEB")).isNull());
        EXPECT_TRUE(lista->MainTable.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RECEBIMENTO")).isNull());
        d->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(motorista.ran());
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat_ws('|', id_entidade_proprietario_receb, id_propriedade_rural_receb) "
                                        "FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950101")),
              QString());
}

// The card on file is written into the user's own folder "KORBINEL" under the temporary
// folder, by its base name, readable by the user alone, and handed to the desktop's opener;
// every failure reaches the error dialog with its reason and writes nothing outside the folder.
TEST_F(OrdemCompraDetalheTest, CartaoDeAssinaturaGravadoNaPastaDoUsuarioEAberto) {
    QTemporaryDir temporaria;
    ASSERT_TRUE(temporaria.isValid());
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporaria.path()));
    const auto volta = qScopeGuard([&] { qputenv("TMPDIR", tmpAntes); });
    const QString pasta = temporaria.filePath(QStringLiteral("KORBINEL"));
    QStringList erros;
    setExceptionHandler([&](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET id_destino_abate = 2 WHERE id_ordem_compra_gado = 950101"));
    auto cartao = [&](const QString& nome) {
        admin(QStringLiteral("DELETE FROM zorve_pec.pecuarista_assinatura WHERE id_pecuarista = 103;"
                             "INSERT INTO zorve_pec.pecuarista_assinatura (id_pecuarista, data_inclusao, cartao_assinatura_nome, "
                             "cartao_assinatura_arquivo) VALUES (103, current_date, %1, convert_to('cartão 103', 'UTF8'))")
                  .arg(nome.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(nome)));
        abre();
        detalhe->AbreArquivo = [this](const QUrl& url) {
            abertos << url;
            return abreResponde;
        };
    };
    const QFile::Permissions alheias = QFile::ExeOwner | QFile::ExeUser | QFile::ReadGroup | QFile::WriteGroup |
                                       QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The base name, whatever folders the stored name carries.
    for (const char* nome : {"cartao.pdf", "../../cartao.pdf", "C:\\Cartoes\\..\\cartao.pdf"}) {
        SCOPED_TRACE(nome);
        QFile::remove(QDir(pasta).filePath(QStringLiteral("cartao.pdf")));
        cartao(QString::fromUtf8(nome).replace(u'\\', QStringLiteral("\\\\")));
        ASSERT_FALSE(detalhe->bVisualizarCartaoAssinatura->isHidden());
        abertos.clear();
        detalhe->bVisualizarCartaoAssinatura->click();
        EXPECT_EQ(erros, QStringList());
        const QString arquivo = QDir(pasta).filePath(QStringLiteral("cartao.pdf"));
        EXPECT_EQ(abertos, QList<QUrl>{QUrl::fromLocalFile(arquivo)});
        QFile lido(arquivo);
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(lido.readAll()), QStringLiteral("cartão 103"));
        EXPECT_EQ(QFileInfo(arquivo).permissions() & alheias, QFile::Permissions());
        EXPECT_EQ(QFileInfo(pasta).permissions() & (alheias & ~(QFile::ExeOwner | QFile::ExeUser)), QFile::Permissions());
        EXPECT_EQ(QDir(temporaria.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("KORBINEL")});
    }

    // A name that is no file writes nothing; the opener that fails and the folder that cannot
    // be used are reported.
    const QString erro = QStringLiteral("Erro ao Carregar o Cartão de Assinatura!\n");
    cartao(QStringLiteral(".."));
    detalhe->bVisualizarCartaoAssinatura->click();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(erro + QStringLiteral("Nome de arquivo inválido: .."))) << erros[0].toStdString();

    cartao(QStringLiteral("cartao.pdf"));
    abreResponde = false;
    detalhe->bVisualizarCartaoAssinatura->click();
    ASSERT_EQ(erros.size(), 2);
    EXPECT_TRUE(erros[1].startsWith(erro + QStringLiteral("Nenhum programa abriu o arquivo"))) << erros[1].toStdString();
    abreResponde = true;

    ASSERT_TRUE(QDir(pasta).removeRecursively());
    QFile ocupa(pasta);
    ASSERT_TRUE(ocupa.open(QIODevice::WriteOnly));
    ocupa.close();
    abertos.clear();
    detalhe->bVisualizarCartaoAssinatura->click();
    ASSERT_EQ(erros.size(), 3);
    EXPECT_TRUE(erros[2].startsWith(erro + QStringLiteral("A pasta %1 não pode ser usada.").arg(pasta))) << erros[2].toStdString();
    EXPECT_TRUE(abertos.isEmpty());

    // A folder made open to all is made the user's own again.
    ASSERT_TRUE(QFile::remove(pasta));
    ASSERT_TRUE(QDir().mkdir(pasta));
    QFile::setPermissions(pasta, QFile::Permissions(0x7777));
    detalhe->bVisualizarCartaoAssinatura->click();
    EXPECT_EQ(erros.size(), 3);
    EXPECT_EQ(QFileInfo(pasta).permissions() & (alheias & ~(QFile::ExeOwner | QFile::ExeUser)), QFile::Permissions());

    // A card without its file name.
    cartao(QString());
    ScriptedDialogs caixas;
    caixas.expect(Kind::Information, QStringLiteral("Cartão de Assinatura não Anexado! Verifique."));
    detalhe->bVisualizarCartaoAssinatura->click();
    EXPECT_EQ(erros.size(), 3);
}

// The futures-market check box: unchecked while editing, the order drops its answer and
// hides it; checked again it starts at "Pendente"; a refused answer shows its justification.
TEST_F(OrdemCompraDetalheTest, NegociacaoMercadoFuturoLigaEDesliga) {
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET aceite_negociacao_futura = 1 WHERE codigo_empresa = 1"));
    // An order that is no futures-market negotiation opens hiding the answer, unchanged.
    abre();
    EXPECT_TRUE(detalhe->DBTextSituacaoMercadoFuturo->isHidden());
    EXPECT_TRUE(detalhe->DBMemoJustificaRecusa->isHidden());
    EXPECT_FALSE(lista->MainTable.modified());

    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'R', "
                         "resposta_negociacao_m_futuro = TIMESTAMP '2026-03-02 14:30:00', "
                         "justifica_recusa_negociacao = 'Preço abaixo da cotação' WHERE id_ordem_compra_gado = 950101"));
    abre();
    DBText* situacao = detalhe->DBTextSituacaoMercadoFuturo;
    DBMemo* justificativa = detalhe->DBMemoJustificaRecusa;
    ASSERT_FALSE(detalhe->grpMercadoFuturo->isHidden());
    EXPECT_FALSE(situacao->isHidden());
    EXPECT_EQ(situacao->text(), QStringLiteral("Recusada - 02/03/2026 14:30"));
    EXPECT_EQ(situacao->palette().color(QPalette::Window), QColor(189, 113, 118));
    EXPECT_FALSE(justificativa->isHidden());
    EXPECT_TRUE(justificativa->isReadOnly());
    EXPECT_EQ(justificativa->toPlainText(), QStringLiteral("Preço abaixo da cotação"));
    EXPECT_FALSE(lista->MainTable.modified());

    detalhe->DBCheckMercadoFuturo->click();
    EXPECT_TRUE(situacao->isHidden());
    EXPECT_TRUE(justificativa->isHidden());
    EXPECT_EQ(campo("NEGOCIACAO_MERCADO_FUTURO").asInteger(), 0);
    for (const char* nome : {"SITUACAO_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO", "DESCR_SIT_NEGOCIACAO_M_FUTURO",
                             "JUSTIFICA_RECUSA_NEGOCIACAO"})
        EXPECT_TRUE(campo(nome).isNull()) << nome;

    detalhe->DBCheckMercadoFuturo->click();
    EXPECT_FALSE(situacao->isHidden());
    EXPECT_FALSE(justificativa->isHidden());
    EXPECT_EQ(situacao->text(), QStringLiteral("Pendente"));
    EXPECT_EQ(situacao->palette().color(QPalette::Window), QColor(255, 244, 147));
    EXPECT_EQ(justificativa->toPlainText(), QString());
    detalhe->Grava();
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat_ws('|', negociacao_mercado_futuro, situacao_negociacao_m_futuro, "
                                        "resposta_negociacao_m_futuro, justifica_recusa_negociacao) "
                                        "FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 950101")),
              QStringLiteral("1|P"));
}

// The receipt-order link: shown by the configuration, off once a lot is released for invoicing.
TEST_F(OrdemCompraDetalheTest, VinculoDeRecebimentoAteALiberacaoParaFaturamento) {
    abre();
    EXPECT_TRUE(detalhe->pnlOrdemRecebimento->isHidden());
    // A new session reads the changed configuration.
    admin(QStringLiteral("UPDATE zorve.config_zorve SET utiliza_ordem_recebimento = 1"));
    DataModule_Library->EsqueceSessao();
    abre();
    EXPECT_FALSE(detalhe->pnlOrdemRecebimento->isHidden());
    EXPECT_TRUE(detalhe->DBEditOrdemRecebimento->isEnabled());
    EXPECT_EQ(detalhe->b_vincularOrdemRecebimento->text(), QStringLiteral("Vincular Recebimento"));
    admin(QStringLiteral("INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, data_liberacao_fat) "
                         "VALUES (950101, 950101, current_date, 1, current_date)"));
    abre();
    EXPECT_FALSE(detalhe->DBEditOrdemRecebimento->isEnabled());
    // Released: no discount table is added or changed any more.
    EXPECT_FALSE(detalhe->btnIncluirTabelaDesconto->isEnabled());
    EXPECT_FALSE(detalhe->btnAlterarTabelaDesconto->isEnabled());
}

// The lots page saves a change of the order first and, on a live-weight order, reads the
// current lot's price lines with their values locked; the receipts page switches its
// pop-up entries off when the receipt has no cattle.
TEST_F(OrdemCompraDetalheTest, PaginasLeemOQueMostram) {
    abreOrdem(3);
    campo("Observação").setAsString(QStringLiteral("Observação de teste"));
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet12);
    EXPECT_FALSE(lista->MainTable.updatesPending());
    EXPECT_EQ(lista->MainTable.state(), db::Dataset::State::Edit);
    EXPECT_EQ(adminValor(QStringLiteral("SELECT observacao FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 3")),
              QStringLiteral("Observação de teste"));
    ASSERT_GT(detalhe->Q_LoteAbate.recordCount(), 0);
    EXPECT_TRUE(detalhe->Q_LoteAbatePreco.active());
    EXPECT_GT(detalhe->Q_LoteAbatePreco.recordCount(), 0);
    for (const char* coluna : {"VALOR_UNITARIO", "PESO", "CLASSIFICACAO", "QUANTIDADE"})
        EXPECT_TRUE(detalhe->cxGrid1DBBandedTableView1->columnByField(QLatin1String(coluna))->readOnly()) << coluna;

    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet9);
    EXPECT_GT(detalhe->Q_GadoRecebido.recordCount(), 0);

    abre();
    detalhe->PageControl2->setCurrentWidget(detalhe->TabSheet9);
    EXPECT_TRUE(detalhe->Q_Recebimento.isEmpty());
    for (QAction* a : {detalhe->Adiciona3, detalhe->Modifica3, detalhe->Exclui3}) EXPECT_FALSE(a->isEnabled());
}

// Enter in the payment-form grid is the grid's: from the last column it goes on to the next
// row, where elsewhere in the window it would stay on the row.
TEST_F(OrdemCompraDetalheTest, EnterNaGradeDeFormasDePagamentoFicaComAGrade) {
    abreOrdem(151);
    DBGrid* grade = detalhe->grd_FormaPagamento;
    ASSERT_FALSE(grade->isReadOnly());
    ASSERT_GE(detalhe->Q_Forma_Pagamento.recordCount(), 2);
    TCF_OrdemCompraDetalhe::MostraPagina(detalhe->tabFormaPagamento);
    detalhe->activateWindow();
    grade->setFocus();
    grade->setCurrentIndex(grade->model()->index(0, grade->columnCount() - 1));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(grade, &enter);
    EXPECT_EQ(grade->currentIndex().row(), 1);
}

// A value the field does not take is named as the window shows it: by the label beside the
// edit and by the column's title, not by the column of the table.
TEST_F(OrdemCompraDetalheTest, ValorRecusadoNomeiaOCampoComoAJanelaMostra) {
    setExceptionHandler([](const std::exception_ptr& e) { Dialogs::error(QString::fromUtf8(exceptionText(e))); });
    ScriptedDialogs dialogs;
    abreOrdem(151);
    detalhe->activateWindow();

    dialogs.expect(Kind::Error, QStringLiteral("Prazo Negociado (dias): 'abc' não é um número válido."));
    detalhe->DBEdit5->selectAll();
    QTest::keyClicks(detalhe->DBEdit5, QStringLiteral("abc"));
    EXPECT_THROW(lista->MainTable.post(), Abort);
    lista->MainTable.cancel();

    DBGrid* grade = detalhe->grd_FormaPagamento;
    TCF_OrdemCompraDetalhe::MostraPagina(detalhe->tabFormaPagamento);
    const QModelIndex vencimento = grade->model()->index(0, grade->columnByField(QStringLiteral("Data"))->index());
    // The due date opens once a payment form is chosen without the daily purchase authority.
    grade->columnByField(QStringLiteral("Data"))->setReadOnly(false);
    grade->setFocus();
    grade->setCurrentIndex(vencimento);
    grade->edit(vencimento);
    auto* editor = qobject_cast<QLineEdit*>(grade->indexWidget(vencimento));
    ASSERT_TRUE(editor);
    dialogs.expect(Kind::Error, QStringLiteral("Vencimento Previsto: '31/02/2027' não é uma data válida."));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("31/02/2027"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(dialogs.shown().size(), 2);
}

// A closed slaughter schedule locks who sells and from where; a released weighing locks the
// slaughter type; a closed settlement of the lot locks the whole window but leaving.
TEST_F(OrdemCompraDetalheTest, EscalaFechadaEAcertoTravamAJanela) {
    admin(QStringLiteral("INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, data_fechamento) "
                         "VALUES (950101, 950101, current_date, 1, current_date)"));
    abre();
    for (QWidget* w : std::initializer_list<QWidget*>{detalhe->DBEdit2, detalhe->DBEdit3, detalhe->DBEDT_ResponsavelAbate,
                                                      detalhe->SpeedButton9, detalhe->SpeedButton10})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(detalhe->DBEdtAssessor->isEnabled());
    EXPECT_TRUE(detalhe->pnlTipoAbate->isEnabled());
    EXPECT_TRUE(detalhe->B_Grava->isEnabled());

    admin(QStringLiteral("INSERT INTO zorve_pec.carcaca_pesagem (id_lote_abate, sequencia, liberado_entrada) VALUES (950101, 1, 1)"));
    admin(QStringLiteral("INSERT INTO zorve_pec.acerto (id_acerto, id_ordem_compra_gado, data, cancelado, encerrado) "
                         "VALUES (950101, 950101, current_date, 0, 1)"));
    admin(QStringLiteral("INSERT INTO zorve_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (950101, 950101)"));
    abre();
    EXPECT_FALSE(detalhe->pnlTipoAbate->isEnabled());
    EXPECT_FALSE(detalhe->B_Grava->isEnabled());
    EXPECT_FALSE(detalhe->SpeedButton6->isEnabled());
    EXPECT_TRUE(detalhe->DBEdtAssessor->isReadOnly());
    EXPECT_TRUE(detalhe->grd_FormaPagamento->isReadOnly());
    EXPECT_TRUE(detalhe->B_Sair->isEnabled());
}

// Under the daily purchase authority items and payment forms are edited only while the
// order is pending, and a lot without heads or prices may be cancelled (active) or returned
// (cancelled).
TEST_F(OrdemCompraDetalheTest, AlcadaDeCompraSoNaOrdemPendente) {
    admin(QStringLiteral("INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia, situacao) "
                         "VALUES (950101, 950101, current_date, 1, 'A')"));
    abre();
    EXPECT_TRUE(detalhe->btnCancelaLote->isHidden());
    EXPECT_TRUE(detalhe->btnRetornaLote->isHidden());

    admin(QStringLiteral("UPDATE zorve_pec.parametros SET ativa_alcada_compra = 1, aprovacao_ordem_compra = 0 WHERE codigo_empresa = 1"));
    abre();
    EXPECT_FALSE(detalhe->DBGrid13->isReadOnly());
    EXPECT_FALSE(detalhe->grd_FormaPagamento->isReadOnly());
    EXPECT_FALSE(detalhe->btnCancelaLote->isHidden());
    EXPECT_TRUE(detalhe->btnRetornaLote->isHidden());

    admin(QStringLiteral("UPDATE zorve_pec.lote_abate SET situacao = 'C' WHERE id_lote_abate = 950101"));
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = 950101"));
    abre();
    EXPECT_TRUE(detalhe->DBGrid13->isReadOnly());
    EXPECT_TRUE(detalhe->grd_FormaPagamento->isReadOnly());
    for (QPushButton* b : {detalhe->SpeedButton6, detalhe->SpeedButton11, detalhe->SpeedButton15, detalhe->cxButtonAlteraPrecoNegociado})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(detalhe->btnCancelaLote->isHidden());
    EXPECT_FALSE(detalhe->btnRetornaLote->isHidden());
}

// The buttons and menu entries whose action is not built stay off in every state of an
// order, after everything the opening switches on, and when the window switches all of
// its controls on.
TEST_F(OrdemCompraDetalheTest, ControlesSemAcaoFicamDesligadosEmTodaSituacao) {
    const char* const entradas[] = {"Detalhe1",
                                    "Detalhe2", "Adiciona3", "Modifica3", "Exclui3", "Adiciona4", "Modifica4", "Exclui4",
                                    "Detalhes1"};
    auto confere = [&] {
        for (const char* nome : entradas) {
            auto* a = detalhe->findChild<QAction*>(QLatin1String(nome));
            ASSERT_NE(a, nullptr) << nome;
            EXPECT_FALSE(a->isEnabled()) << nome;
        }
        // What is built stays usable.
        for (QPushButton* b : {detalhe->B_Grava, detalhe->B_Novo, detalhe->B_Sair}) EXPECT_TRUE(b->isEnabled());
    };
    // Invoicing by order and the purchase authority make the opening switch the most.
    admin(QStringLiteral("UPDATE zorve.config_zorve SET gera_faturamento_ordem_compra = 1, utiliza_ordem_recebimento = 1;"
                         "UPDATE zorve_pec.parametros SET ativa_alcada_compra = 1 WHERE codigo_empresa = 1;"
                         "UPDATE zorve_pec.parametro_ordem_compra_gado SET controle_desconto = 1, conta_bancaria_favorecido = 1,"
                         " utiliza_integracao_niceplanet = 1 WHERE codigo_empresa = 1"));
    for (const char* situacao : {"PE", "FE", "AP", "RE", "AC", "CA"}) {
        SCOPED_TRACE(situacao);
        abreOrdem(adminValor(QStringLiteral("SELECT max(id_ordem_compra_gado) FROM zorve_pec.ordem_compra_gado "
                                            "WHERE usuario = 'IMPLANTACAO' AND id_linha_producao = 1 AND situacao = '%1'")
                                 .arg(QLatin1String(situacao)))
                      .toInt());
        confere();
        HabilitaControles(detalhe.get(), 1);
        confere();
        detalhe->hide();
        lista->MainTable.cancel();
    }
}

// With invoicing generated by the order, an approved order whose lot price lines are
// complete reads its settlements' invoices and opens whole: the approval locks it.
// When a step of the opening fails, the window does not stay open half locked: the error
// reaches the error dialog and the window closes without a question.
TEST_F(OrdemCompraDetalheTest, AberturaComFaturamentoPelaOrdemRodaInteiraOuNaoAbre) {
    admin(QStringLiteral(
        "UPDATE zorve.config_zorve SET gera_faturamento_ordem_compra = 1;"
        "UPDATE zorve_pec.ordem_compra_gado SET situacao = 'AP' WHERE id_ordem_compra_gado = 950101;"
        "INSERT INTO zorve_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia) "
        "VALUES (950101, 950101, current_date, 1);"
        "INSERT INTO zorve_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, id_classificacao_pesagem, quantidade, "
        "       peso, peso_liquido, desconto, valor_unitario, id_especie_gado_nota, especie_pauta) "
        "VALUES (950101, 950101, 90002, 20, 5400, 5400, 0, 305, 1, 1)"));
    abre();
    for (QWidget* w : std::initializer_list<QWidget*>{detalhe->DBEdtAssessor, detalhe->DBEdit2, detalhe->DBEdit3,
                                                      detalhe->AdrockDBDateTimeEdit1, detalhe->AdrockDBDateTimeEdit2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(detalhe->grd_FormaPagamento->isReadOnly());
    detalhe->hide();
    lista->MainTable.cancel();
    detalhe.reset();

    admin(QStringLiteral("ALTER TABLE zorve_pec.acerto_nota_fiscal RENAME TO acerto_nota_fiscal_fora"));
    const auto volta = qScopeGuard(
        [] { admin(QStringLiteral("ALTER TABLE zorve_pec.acerto_nota_fiscal_fora RENAME TO acerto_nota_fiscal")); });
    QStringList erros;
    setExceptionHandler([&](const std::exception_ptr& e) { erros << QString::fromUtf8(exceptionText(e)); });
    lista->B_Localiza->click();
    ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
    bool ficouAberta = false;
    ModalDriver seguranca(
        [&](QWidget* janela) {
            ficouAberta = janela->isVisible();
            janela->hide();
        },
        3000);
    {
        ScriptedDialogs caixas;  // no question on the way out
        lista->B_Altera->click();
    }
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("acerto_nota_fiscal"))) << erros.first().toStdString();
    EXPECT_FALSE(ficouAberta);
    EXPECT_EQ(F_OrdemCompraDetalhe, nullptr);
    EXPECT_FALSE(lista->MainTable.isEditing());
    EXPECT_FALSE(lista->MainTable.updatesPending());
    // The session's lot price generation is off again.
    PGresult* r = PQexec(conn, "SELECT zorve_pec.pkg_lote_abate_preco_get_g_gerar_registros()");
    EXPECT_EQ(QString::fromUtf8(PQgetvalue(r, 0, 0)), QStringLiteral("0"));
    PQclear(r);
}

// The list's change button opens the window modally on the current order and releases it.
TEST_F(OrdemCompraDetalheTest, AlteraDaListaAbreAJanelaELibera) {
    lista->B_Localiza->click();
    ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
    QString vista;
    ModalDriver motorista([&](QWidget* janela) {
        auto* d = qobject_cast<TF_OrdemCompraDetalhe*>(janela);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(F_OrdemCompraDetalhe, d);
        vista = d->DBEdtNumero->text();
        d->B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_TRUE(motorista.ran());
    EXPECT_EQ(vista, QString::number(kOrdem));
    EXPECT_EQ(F_OrdemCompraDetalhe, nullptr);
}

}  // namespace

namespace {

// Pictures of every tab of the window on the demo's busiest orders, for a look at the
// layout; taken only when DETALHE_CAPTURAS names a folder.
class OrdemCompraDetalheCapturas : public OrdemCompraDetalheTest {
protected:
    void captura(const QString& nome) {
        QApplication::processEvents();
        detalhe->grab().save(pasta + QStringLiteral("/detalhe_") + nome + QStringLiteral(".png"));
    }
    QString pasta = qEnvironmentVariable("DETALHE_CAPTURAS");
};

TEST_F(OrdemCompraDetalheCapturas, CadaAbaDaJanela) {
    if (pasta.isEmpty()) GTEST_SKIP() << "DETALHE_CAPTURAS names no folder";
    admin(QStringLiteral("UPDATE zorve_pec.parametro_ordem_compra_gado SET visualiza_negociacao_peso_vivo = 1, "
                         "controle_desconto = 1, conta_bancaria_favorecido = 1, informar_guia_recolhimento = 1, "
                         "informar_preco_tabela_oc = 1, utiliza_integracao_niceplanet = 1, aceite_negociacao_futura = 1, "
                         "programa_bonus = 1 WHERE codigo_empresa = 1"));
    admin(QStringLiteral("UPDATE zorve_pec.parametros SET imprime_inss = 1, funrural_pessoa_fisica = 1.5, "
                         "descricao_funrural = 'FUNRURAL', digita_funrural_ordem_compra = 1 WHERE codigo_empresa = 1"));
    admin(QStringLiteral("UPDATE zorve_pcp.linha_producao SET utiliza_integ_api_korbinel = 1 WHERE id_linha_producao = 1"));
    admin(QStringLiteral("UPDATE zorve.config_zorve SET utiliza_ordem_recebimento = 1"));
    admin(QStringLiteral("UPDATE zorve_pec.ordem_compra_gado SET participa_programa_bonus = 1, id_entidade_proprietario_receb = 102, "
                         "id_propriedade_rural_receb = 1002, negociacao_mercado_futuro = 1, situacao_negociacao_m_futuro = 'R', "
                         "resposta_negociacao_m_futuro = current_date, justifica_recusa_negociacao = 'Preço do contrato "
                         "abaixo da cotação do dia.' WHERE id_ordem_compra_gado = 1"));
    abreOrdem(1);
    detalhe->resize(1100, 800);
    for (QWidget* pagina : {detalhe->TabSheetPrecosNegociados, detalhe->tabItens, detalhe->tabFormaPagamento,
                            detalhe->tabTransporte, detalhe->tabTabelaDesconto}) {
        TCF_OrdemCompraDetalhe::MostraPagina(pagina);
        captura(pagina->objectName());
    }
    for (QWidget* pagina : {detalhe->TabPesoVivo, detalhe->tbPropriedadeRecebimento}) {
        TCF_OrdemCompraDetalhe::MostraPagina(pagina);
        captura(pagina->objectName());
    }
    TCF_OrdemCompraDetalhe::MostraPagina(detalhe->TabGeral);
    for (int i = 0; i < detalhe->PageControl2->count(); ++i) {
        if (!detalhe->PageControl2->isTabVisible(i)) continue;
        detalhe->PageControl2->setCurrentIndex(i);
        captura(detalhe->PageControl2->widget(i)->objectName());
    }
    // A live-weight order: its results and its lot price lines.
    abreOrdem(3);
    detalhe->resize(1100, 800);
    TCF_OrdemCompraDetalhe::MostraPagina(detalhe->TabPesoVivo);
    captura(QStringLiteral("TabPesoVivo_ordem3"));
    TCF_OrdemCompraDetalhe::MostraPagina(detalhe->TabSheet12);
    TCF_OrdemCompraDetalhe::MostraPagina(detalhe->TabSheetPesoVivo);
    captura(QStringLiteral("TabSheetPesoVivo"));
    detalhe->hide();
}

}  // namespace

namespace {

// Without the update right the list still opens the order, read-only: nothing is saved.
TEST_F(OrdemCompraDetalheTest, SemDireitoDeAlterarAbreSomenteParaVer) {
    admin(QStringLiteral("INSERT INTO zorve.direito_form (usuario, form, no_insert, no_update, no_delete) "
                         "VALUES ('%1', 'F_ORDEMCOMPRA', 0, 1, 0)")
              .arg(usuario()));
    lista = std::make_unique<TF_OrdemCompra>();
    lista->show();
    ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {kOrdem}));
    bool somenteLeitura = false;
    ModalDriver motorista([&](QWidget* janela) {
        auto* d = qobject_cast<TF_OrdemCompraDetalhe*>(janela);
        ASSERT_NE(d, nullptr);
        somenteLeitura = !d->B_Grava->isEnabled() && !d->SpeedButton6->isEnabled() && d->DBGrid13->isReadOnly() &&
                         d->B_Sair->isEnabled();
        d->B_Sair->click();
    });
    lista->B_Altera->click();
    admin(QStringLiteral("DELETE FROM zorve.direito_form WHERE usuario = '%1'").arg(usuario()));
    EXPECT_TRUE(motorista.ran());
    EXPECT_TRUE(somenteLeitura);
    EXPECT_FALSE(lista->MainTable.updatesPending());
}

}  // namespace

namespace {

// Opening a demo order from the list asks the server only what the session does not already
// know, in at most 15 round trips even on a session that has read nothing (the opening reads
// the order's datasets together), and an order opened as it is stays as it is: no statement
// writes, no stored row changes.
TEST_F(OrdemCompraDetalheTest, AbrirUmaOrdemDaDemoTemPoucasIdasAoServidorENadaGrava) {
    for (const auto& [numero, sessaoNova] : {std::pair{1, true}, {1, false}, {3, true}, {3, false}}) {
        SCOPED_TRACE(QStringLiteral("ordem %1, sessão %2").arg(numero).arg(sessaoNova ? "nova" : "lida").toStdString());
        detalhe.reset();
        lista = std::make_unique<TF_OrdemCompra>();
        lista->show();
        ASSERT_TRUE(lista->MainTable.locate(QStringLiteral("Número Ordem Compra"), {numero}));
        const QString retrato = QStringLiteral(
            "SELECT concat_ws('|', (SELECT xmin FROM zorve_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1), "
            "(SELECT string_agg(CAST(xmin AS text), ',' ORDER BY id_item_ordem_compra_gado) FROM zorve_pec.item_ordem_compra_gado "
            "WHERE id_ordem_compra_gado = %1), "
            "(SELECT string_agg(CAST(xmin AS text), ',' ORDER BY id_lote_abate) FROM zorve_pec.lote_abate "
            "WHERE id_ordem_compra_gado = %1))")
                                    .arg(numero);
        const QString antes = adminValor(retrato);

        if (sessaoNova) DataModule_Library->EsqueceSessao();
        RoundTrips idas(conn);
        detalhe = std::make_unique<TF_OrdemCompraDetalhe>(lista.get());
        F_OrdemCompraDetalhe = detalhe.get();
        detalhe->MainTable = &lista->MainTable;
        detalhe->Altera();
        detalhe->show();
        QApplication::processEvents();

        EXPECT_LE(idas.count(), 15) << idas.report().toStdString();
        EXPECT_EQ(idas.writes(), QStringList());
        EXPECT_EQ(adminValor(retrato), antes);
        EXPECT_FALSE(lista->MainTable.updatesPending());
    }
}

}  // namespace

namespace {

// Walking the lots with their controls disabled reads no lot summary; enabling them reads
// the summary of the lot the walk stopped on, once.
TEST_F(OrdemCompraDetalheTest, PercorrerOsLotesComControlesDesligadosNaoLeOResumo) {
    abreOrdem(1);
    db::Query& lotes = detalhe->Q_LoteAbate;
    ASSERT_EQ(lotes.recordCount(), 2);
    auto loteDoResumo = [this] { return detalhe->Q_TotalLAPreco.paramByName(QStringLiteral("id_lote_abate")).asString(); };
    RoundTrips idas(conn);
    lotes.disableControls();
    for (int volta = 0; volta < 3; ++volta)
        for (lotes.first(); !lotes.eof(); lotes.next()) {
        }
    lotes.last();
    EXPECT_EQ(idas.count(), 0) << idas.report().toStdString();
    lotes.enableControls();
    EXPECT_EQ(idas.count(), 1) << idas.report().toStdString();
    EXPECT_EQ(loteDoResumo(), lotes.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asString());

    // With the controls on, each move reads the new lot's summary.
    lotes.first();
    EXPECT_EQ(idas.count(), 2);
    EXPECT_EQ(loteDoResumo(), lotes.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asString());
}

}  // namespace
