// The ICMS group windows: the group list and record window with its item statements,
// defaults and checks, and the item window's opening, tax-situation rules and look-ups, on
// the test's own fiscal registers.
#include "ParametrosFixture.h"
#include "framework/C_Global.h"
#include "framework/C_NumEdit.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "framework/U_Preview.h"
#include "parameters/U_Grupo_Icms.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "parameters/U_Grupo_Icms_Detalhe_Copiar.h"
#include "parameters/U_Grupo_Icms_Item.h"
#include "parameters/U_Grupo_Icms_Item_BeneficioFiscal.h"
#include "parameters/U_Grupo_Icms_Item_Imposto.h"
#include "parameters/U_GrupoIcmsItemProdutoPauta.h"
#include "platform/report/Report.h"
#include "support/PdfText.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QTest>
#include <QTextCursor>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

using K = Dialogs::Kind;

// Registers the tests count on by value. Account 20 (key 120) allows cost objects 10 and 11,
// account 21 (key 121) only 11, and the company's four deduction flags are 1, 0, 1, 0. Inserts
// skip rows that exist, so running it again is harmless, but such rows keep the values they had.
void criaCadastrosFiscais() {
    TestDatabase::instance().adminExec(QStringLiteral(R"SQL(
INSERT INTO zorve_fis.pais (id_pais, codigo_pais, nome) VALUES (1, '55', 'BRASIL'), (2, '595', 'PARAGUAI')
ON CONFLICT DO NOTHING;
UPDATE zorve_fis.empresa SET id_pais = 1, deduz_icms_pis = 1, deduz_icms_cofins = 0, deduz_fecp_base_pis = 1,
       deduz_fecp_base_cofins = 0 WHERE codigo_empresa = 1;
INSERT INTO zorve_fis.regiao_uf (codigo_regiao_uf, descricao) VALUES ('DE', 'DENTRO DO ESTADO'), ('SP', 'SÃO PAULO')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento, tributacao_monofasica,
       codigo_tipo_reducao, codigo_tipo_tributacao, substituicao_tributaria)
VALUES ('000', 'TRIBUTADA', 0, 0, 0, 1, 0), ('020', 'REDUÇÃO', 0, 0, 1, 1, 0), ('040', 'ISENTA', 0, 0, 2, 2, 0),
       ('060', 'ST ANTERIOR', 0, 0, 0, 5, 0), ('010', 'COM ST', 0, 0, 0, 5, 1), ('015', 'MONOFÁSICA RETENÇÃO', 0, 1, 1, 1, 0),
       ('053', 'MONOFÁSICA DIFERIDA', 1, 1, 0, 1, 0), ('061', 'MONOFÁSICA ANTERIOR', 0, 1, 0, 1, 0)
ON CONFLICT DO NOTHING;
UPDATE zorve_mat.natureza_operacao SET operacao = 'S', tipo_natureza = 'DE' WHERE codigo_natureza_operacao = 5201;
INSERT INTO zorve_fis.op_st_dief (codigo, operacao, descricao) VALUES (1, 'S', 'COM ST'), (2, 'S', 'SEM ST')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.conta_contabil (codigo_conta_contabil, conta, codigo_empresa, descricao, possui_centro_custo)
VALUES (120, 20, 1, 'MATERIAL', 1), (121, 21, 1, 'SERVIÇOS', 1) ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
VALUES (120, 10), (120, 11), (121, 11) ON CONFLICT DO NOTHING;
)SQL"));
}

// Each test gets a new list window and works on the shared record window; the item window is
// opened on demand by abreItem and owned by the fixture until fechaItem. Edits are made through
// the dataset fields, and the exit and click handlers are then called by hand. GrupoIcmsListasTest
// builds on it.
class GrupoIcmsTest : public ParametrosFixture {
protected:
    static void SetUpTestSuite() {
        // This static method hides the one in the base class, so the base setup has to be called
        // explicitly, and first, since the registers below refer to the company it provides.
        ParametrosFixture::SetUpTestSuite();
        criaCadastrosFiscais();
    }
    // The other suites of the process read the tax situations as they left them.
    static void TearDownTestSuite() {
        // CST 000 is not in the list and stays; the codes removed are the other seven that
        // criaCadastrosFiscais adds.
        sql(QStringLiteral("DELETE FROM zorve_fis.situacao_tributaria WHERE codigo_situacao_tributaria IN "
                           "('020', '040', '060', '010', '015', '053', '061')"));
    }
    void SetUp() override {
        ParametrosFixture::SetUp();
        // Runs on the fixture's own connection rather than through sql(), which uses the
        // administrative one. PQexec hands its result to the caller, so it is freed at once.
        PQclear(PQexec(conn, "SELECT zorve.pkg_zorve_set_empresa(1)"));
        // The rows that refer to an item are deleted before the items. The configuration switches
        // and the company's country go back to their base values here because tests change them
        // and do not put them back.
        sql(QStringLiteral("DELETE FROM zorve_ven.item_grupo_icms_imposto; DELETE FROM zorve_ven.item_grupo_icms_produto_pauta;"
                           "DELETE FROM zorve_ven.grupo_icms_beneficio_fiscal; DELETE FROM zorve_ven.item_grupo_icms;"
                           "UPDATE zorve.config_zorve SET utiliza_fundersul = 0, utiliza_icms_st_antecipado = 0,"
                           " utiliza_credito_presumido = 0, plano_contas_unificado = 0, codigo_pais_empresa = NULL;"
                           "UPDATE zorve_fis.empresa SET id_pais = 1 WHERE codigo_empresa = 1;"));
        F_PesquisaGlobal = new TF_PesquisaGlobal();
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
        lista = std::make_unique<TF_Grupo_Icms>();
        F_Grupo_Icms = lista.get();
        // Borrowed, not owned: TearDown hides this window but does not delete it.
        detalhe = F_Grupo_Icms_Detalhe;
        lista->Q_Grupo_Icms.open();
    }
    void TearDown() override {
        // The order matters: the item window goes first, then the record window is hidden, and a
        // pending edit of the group is cancelled before the list that holds the query is
        // destroyed. The look-up windows go last, and their globals are cleared so that nothing
        // keeps a dangling pointer.
        fechaItem();
        detalhe->hide();
        if (lista->Q_Grupo_Icms.isEditing()) lista->Q_Grupo_Icms.cancel();
        lista.reset();
        delete F_PesquisaGlobal;
        delete F_PesquisaGlobal2;
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
        ParametrosFixture::TearDown();
    }

public:
    static void sql(const QString& comando) { TestDatabase::instance().adminExec(comando); }

    // The record window on group 100, shown as the list shows it.
    void abreGrupo() {
        // Group code 100 has key 1, the value the SQL in these tests uses. A failed ASSERT inside
        // a helper returns from the helper only, so the test would go on from here.
        ASSERT_TRUE(lista->Q_Grupo_Icms.locate(QStringLiteral("CODIGO_GRUPO_ICMS"), {100}));
        lista->Q_Grupo_Icms.edit();
        detalhe->MainTable = &lista->Q_Grupo_Icms;
        detalhe->show();
    }
    // The item window over a new item (or the current one), shown without waiting.
    void abreItem(bool novo, const std::function<void()>& antes = {}) {
        // The row is put into insert or edit state before the window is built, and antes can
        // change it in between, so the window opens on the values already in place. It is shown
        // with show(), not run as a dialog, and the test keeps control.
        db::Query& q = detalhe->Q_Item_Grupo_Icms;
        if (novo) q.insert();
        else q.edit();
        if (antes) antes();
        item = new TF_Grupo_Icms_Item(detalhe);
        F_Grupo_Icms_Item = item;
        item->MainTable = &q;
        item->show();
    }
    void fechaItem() {
        // Does nothing when no item window is open, so TearDown can call it after a test has
        // closed the window itself. Otherwise it cancels what is still being edited: values not
        // saved with Grava() are lost.
        if (!item) return;
        item->hide();
        if (detalhe->Q_Item_Grupo_Icms.isEditing()) detalhe->Q_Item_Grupo_Icms.cancel();
        delete item;
        item = nullptr;
        F_Grupo_Icms_Item = nullptr;
    }
    // A stored item of group 1, then the record window open on the group.
    void itemGravado(const QString& colunas, const QString& valores) {
        // The extra columns and values are spliced in after existing ones, so each text must be
        // empty or start with a comma, and both must list the same number of entries. The key is
        // 500, which the tests use when they add rows that refer to this item.
        sql(QStringLiteral("INSERT INTO zorve_ven.item_grupo_icms (sequencial_item_grupo_icms, destino, sequencial_grupo_icms, "
                           "codigo_natureza_operacao, sequencial_categoria_pedido, codigo_situacao_tributaria%1) "
                           "VALUES (500, 'SP', 1, 6201, 1, '000'%2)")
                .arg(colunas, valores));
        abreGrupo();
    }
    // A new item that passes every check: inside the state, category 1, CST 000 at 12 %.
    void preencheItemValido() {
        // Needs an open item window, since cst() runs one of its handlers. The refusal tests start
        // from this row and spoil one thing; the rate of 12 is what the DIFAL cases are measured
        // against.
        campo("DESTINO").setAsString(QStringLiteral("DE"));
        campo("SEQUENCIAL_CATEGORIA_PEDIDO").setAsInteger(1);
        campo("CODIGO_NATUREZA_OPERACAO").setAsInteger(5201);
        cst(QStringLiteral("000"));
        campo("ALIQUOTA").setAsDecimal(Decimal::fromInt(12));
    }
    // Setting the field does not leave the edit, so the exit handler is called by hand; it is what
    // applies the rules of the tax situation. This and campo() are public because test cases call
    // them through a GrupoIcmsTest reference, which protected access would not allow from a
    // derived class.
    void cst(const QString& codigo) {
        campo("CODIGO_SITUACAO_TRIBUTARIA").setAsString(codigo);
        item->DBEdit3Exit();
    }
    db::Field& campo(const char* nome) { return detalhe->Q_Item_Grupo_Icms.fieldByName(QLatin1String(nome)); }
    static QString valor(const QString& consulta) { return TestDatabase::instance().adminValue(consulta); }

protected:
    // The list window is owned here and rebuilt for each test. The two pointers below it are raw:
    // the record window is borrowed, the item window is deleted by fechaItem.
    std::unique_ptr<TF_Grupo_Icms> lista;
    TF_Grupo_Icms_Detalhe* detalhe = nullptr;
    TF_Grupo_Icms_Item* item = nullptr;
};

// ---- groups ----------------------------------------------------------------------------------

TEST_F(GrupoIcmsTest, GrupoNovoComCodigoExistenteERecusado) {
    lista->Q_Grupo_Icms.insert();
    lista->Q_Grupo_Icms.fieldByName(QStringLiteral("CODIGO_GRUPO_ICMS")).setAsInteger(200);
    lista->Q_Grupo_Icms.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("OUTRO"));
    ScriptedDialogs caixas;
    caixas.expect(K::Information, QStringLiteral("Atenção já existe Grupo de ICMS com o código 200 ! Por favor verifique"));
    // The refusal comes from the window's own check, before the database is asked, and the row
    // stays in insert state so the user can correct the code. The test has to cancel it before
    // moving to another row.
    EXPECT_THROW(lista->Q_Grupo_Icms.post(), Abort);
    EXPECT_TRUE(lista->Q_Grupo_Icms.isEditing());
    lista->Q_Grupo_Icms.cancel();
    // A changed code passes the window and is refused by the database, with nothing written.
    ASSERT_TRUE(lista->Q_Grupo_Icms.locate(QStringLiteral("CODIGO_GRUPO_ICMS"), {100}));
    lista->Q_Grupo_Icms.edit();
    detalhe->MainTable = &lista->Q_Grupo_Icms;
    lista->Q_Grupo_Icms.fieldByName(QStringLiteral("CODIGO_GRUPO_ICMS")).setAsInteger(200);
    EXPECT_THROW(detalhe->Grava(), db::DatabaseError);
    EXPECT_EQ(valor(QStringLiteral("SELECT codigo_grupo_icms FROM zorve_ven.grupo_icms WHERE sequencial_grupo_icms = 1")),
              QStringLiteral("100"));
}

// Adding an item to a group typed and never stored stores the group first; the item
// window opens on the stored group's key.
TEST_F(GrupoIcmsTest, GrupoNuncaGravadoEGravadoAntesDoPrimeiroItem) {
    lista->Q_Grupo_Icms.insert();
    lista->Q_Grupo_Icms.fieldByName(QStringLiteral("CODIGO_GRUPO_ICMS")).setAsInteger(300);
    lista->Q_Grupo_Icms.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("NOVO GRUPO"));
    detalhe->MainTable = &lista->Q_Grupo_Icms;
    detalhe->show();
    QString grupoDoItem;
    ScriptedDialogs caixas;
    // Closing the item window with a started row asks whether to save; the answer No drops the
    // item, so the test ends with the group stored and no item.
    caixas.expect(K::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Dialogs::Button::No);
    // The driver is armed before the click because the click does not return until the item window
    // has closed. The group key is read inside, while the new item row still exists.
    ModalDriver olha([&](QWidget* w) {
        grupoDoItem = campo("SEQUENCIAL_GRUPO_ICMS").asString();
        w->close();
    });
    detalhe->b_adiciona->click();
    ASSERT_TRUE(olha.ran());
    // The key is fetched from the table by code, so the comparison shows both that the group was
    // stored and that the item took the stored key rather than a provisional one.
    const QString chave = valor(QStringLiteral("SELECT sequencial_grupo_icms FROM zorve_ven.grupo_icms WHERE codigo_grupo_icms = 300"));
    EXPECT_FALSE(chave.isEmpty());
    EXPECT_EQ(grupoDoItem, chave);
    // After being stored the group is put back in edit state, so the record window can go on
    // changing it.
    EXPECT_EQ(lista->Q_Grupo_Icms.state(), db::Dataset::State::Edit);
    EXPECT_EQ(F_Grupo_Icms_Item, nullptr);
}

// The statements' own forms: a destination trimmed and upper-cased, empty margins stored as
// 0, and an empty ad rem reason updated to 9.
TEST_F(GrupoIcmsTest, FormasDasInstrucoesDoItem) {
    abreGrupo();
    abreItem(true);
    preencheItemValido();
    campo("DESTINO").setAsString(QStringLiteral(" de "));
    campo("MARGEM_LUCRO").clear();
    campo("ICMS_INTERNO").clear();
    item->Grava();
    // The last three values were not typed by the test: 9, G and U are what a new item gets.
    // concat() treats NULL as an empty text, so a missing value shows as a gap between bars
    // instead of blanking the whole result.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat(destino, '|', margem_lucro, '|', icms_interno, '|', motredadrem, '|', "
                                   "tipo_fundo_pobreza_difal, '|', forma_difal_nao_contribuinte) FROM zorve_ven.item_grupo_icms")),
              QStringLiteral("DE|0.00|0.00|9|G|U"));
    fechaItem();
    // The list is read again so that the second save runs on the stored row and goes through the
    // update instead of the insert.
    detalhe->Q_Item_Grupo_Icms.close();
    detalhe->Q_Item_Grupo_Icms.open();
    abreItem(false);
    campo("MOTREDADREM").clear();
    // Left empty on an update, this comes back as N, just as the ad rem reason comes back as 9.
    campo("FORMA_DIFAL_CONSUMIDOR_FINAL").clear();
    item->Grava();
    EXPECT_EQ(valor(QStringLiteral("SELECT concat(motredadrem, '|', forma_difal_consumidor_final) FROM zorve_ven.item_grupo_icms")),
              QStringLiteral("9|N"));
}

// ---- item checks -----------------------------------------------------------------------------

TEST_F(GrupoIcmsTest, ItemRecusadoMostraAMensagemENaoGrava) {
    // Switches on the checks for anticipated substitution, which two of the cases below need.
    sql(QStringLiteral("UPDATE zorve.config_zorve SET utiliza_icms_st_antecipado = 1"));
    abreGrupo();
    // One refusal: preenche spoils a valid item in one respect, and the save must show exactly
    // this kind of box with this text. The kind is part of the case because some checks answer
    // with an error and others with a notice.
    struct Caso {
        const char* nome;
        std::function<void(GrupoIcmsTest&)> preenche;
        K tipo;
        QString mensagem;
    };
    const std::vector<Caso> casos = {
        {"categoria inativa", [](GrupoIcmsTest& t) { t.campo("SEQUENCIAL_CATEGORIA_PEDIDO").setAsInteger(3); }, K::Error,
         QStringLiteral("Atenção! Esta categoria está desativada!")},
        {"sem situação", [](GrupoIcmsTest& t) { t.campo("DESCRICAO_SITUACAO_TRIBUTARIA").clear(); }, K::Error,
         QStringLiteral("É necessário informar a Situação Tributária do ICMS")},
        {"desconto isento sem alíquota",
         [](GrupoIcmsTest& t) {
             // The exempt CST comes first: with CST 000 the discount box is disabled and the save
             // resets the flag, so the missing rate would not be noticed.
             t.cst(QStringLiteral("040"));
             t.campo("DESCONTA_ICMS_ISENTO").setAsInteger(1);
         },
         K::Error, QStringLiteral("É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! ")},
        {"ST antecipado sem operação", [](GrupoIcmsTest& t) { t.campo("ICMS_INTERNO_DESTINO").setAsInteger(18); }, K::Error,
         QStringLiteral("Na aba Substituição Tributária Antecipada, se o campo \"ICMS Interno do Destino\" estiver preenchido, o "
                        "campo \"ICMS Sobre Operação\" também deverá conter valor ! ")},
        {"ST antecipado acima de 100",
         [](GrupoIcmsTest& t) {
             t.campo("ICMS_INTERNO_DESTINO").setAsInteger(18);
             // The destination rate of 18 is within 1 to 100, so it is the 101 on this side that
             // triggers the refusal.
             t.campo("ICMS_OPERACAO").setAsInteger(101);
         },
         K::Error,
         QStringLiteral("Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária Antecipada , devem "
                        "ser preenchidos com valor entre 1 e 100! ")},
        {"DIFAL menor que a alíquota",
         [](GrupoIcmsTest& t) {
             // DIFAL applies to a destination outside the state, so the item is moved from DE to
             // SP first. The rate of 11.99 is just below the item's 12; an equal rate is accepted,
             // as the next test shows.
             t.campo("DESTINO").setAsString(QStringLiteral("SP"));
             t.campo("ALIQUOTA_INTERNA_DEST_DIFAL").setAsDecimal(Decimal::parse("11.99"));
         },
         K::Information,
         QStringLiteral("O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!")},
        {"fundo de pobreza acima de 100",
         [](GrupoIcmsTest& t) {
             t.campo("DESTINO").setAsString(QStringLiteral("SP"));
             // 18 is above the item's rate of 12, so the comparison of rates passes and the check
             // on the poverty fund is reached.
             t.campo("ALIQUOTA_INTERNA_DEST_DIFAL").setAsInteger(18);
             t.campo("ALIQUOTA_FUNDO_POBREZA_DIFAL").setAsInteger(120);
         },
         K::Information, QStringLiteral("O valor do campo alíquota fundo pobreza deve ser entre 0 e 100!")},
        {"Simples Nacional sem alíquota", [](GrupoIcmsTest& t) { t.campo("POSSUI_EXCEC_SIMPLES_NACIONAL").setAsInteger(1); },
         K::Error, QStringLiteral("Informar o Alíquota referente a Aba Simples Nacional ! ")},
        {"DAE sem código", [](GrupoIcmsTest& t) { t.campo("TIPO_DOCUMENTO_ICMSST_ANTEC").setAsString(QStringLiteral("D")); },
         K::Error, QStringLiteral("Para o Tipo Documento DAE o Código do DAE deve ser Informado! ")},
        {"monofásica sem valor ad rem",
         [](GrupoIcmsTest& t) {
             t.cst(QStringLiteral("015"));
             // Under CST 015 the rate field holds the ad rem value, so a zero here counts as not
             // informed.
             t.campo("ALIQUOTA").setAsInteger(0);
         },
         K::Error, QStringLiteral("Atenção! O campo \"Valor ad rem ICMS\" deve ser informado.")},
        {"061 sem ad rem retido", [](GrupoIcmsTest& t) { t.cst(QStringLiteral("061")); }, K::Error,
         QStringLiteral("Atenção! O campo \"Alíquota ad rem ICMS Retido anteriormente\" deve ser informado.")},
        {"ST sem ICMS interno", [](GrupoIcmsTest& t) { t.cst(QStringLiteral("010")); }, K::Error,
         QStringLiteral("Atenção! O campo \"ICMS Interno do Destino\" do grupo \"Parâmetros Substituição Tributária\" da aba "
                        "\"Geral\" deve ser informado.")},
    };
    for (const Caso& caso : casos) {
        // Each case starts from a new row and a new window, so nothing typed for one case can
        // cause or hide the refusal of the next.
        abreItem(true);
        preencheItemValido();
        caso.preenche(*this);
        {
            ScriptedDialogs caixas;
            caixas.expect(caso.tipo, caso.mensagem);
            EXPECT_THROW(item->Grava(), Abort) << caso.nome;
        }
        EXPECT_TRUE(detalhe->Q_Item_Grupo_Icms.isEditing()) << caso.nome;
        // The count covers the whole table, which SetUp emptied, so a row written by an earlier
        // case would show here too.
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_ven.item_grupo_icms")), QStringLiteral("0")) << caso.nome;
        fechaItem();
    }
}

// Equal effective DIFAL rates pass; a 015 item gets its destination percentage; an exempt
// discount whose box is off is reset.
TEST_F(GrupoIcmsTest, ItensAceitosComOsAjustesDoGravar) {
    abreGrupo();
    abreItem(true);
    preencheItemValido();
    campo("DESTINO").setAsString(QStringLiteral("SP"));
    // Equal to the item's rate of 12, the lowest value the comparison accepts.
    campo("ALIQUOTA_INTERNA_DEST_DIFAL").setAsInteger(12);
    campo("DESCONTA_ICMS_ISENTO").setAsInteger(1);
    campo("ALIQUOTA_DESCONTO_ICMS_ISENTO").setAsInteger(5);
    // CST 000 is not an exempt one, so the box is off. The flag and the 5 % were set straight on
    // the fields, which a user could not do, to show that the save itself brings them back to 0.
    ASSERT_FALSE(item->dbcheckDescontaIcmsIsento->isEnabled());
    item->Grava();
    fechaItem();
    EXPECT_EQ(valor(QStringLiteral("SELECT concat(aliquota_interna_dest_difal, '|', desconta_icms_isento, '|', "
                                   "aliquota_desconto_icms_isento) FROM zorve_ven.item_grupo_icms")),
              QStringLiteral("12.00|0|0.00"));

    abreItem(true);
    preencheItemValido();
    cst(QStringLiteral("015"));
    campo("ALIQUOTA").setAsDecimal(Decimal::parse("1.0635"));
    // Leaving the CST already turned a zero into 0.3333. It is set to zero again after that, so
    // the stored value can only come from the adjustment made by the save.
    campo("ALIQUOTA_DESTINO").setAsInteger(0);
    item->Grava();
    EXPECT_EQ(valor(QStringLiteral("SELECT aliquota_destino FROM zorve_ven.item_grupo_icms WHERE codigo_situacao_tributaria = '015'")),
              QStringLiteral("0.3333000000"));
}

// With the unified chart and the presumed credit, the retention account must be an active
// leaf of the company and its cost object one the account allows.
TEST_F(GrupoIcmsTest, ContaEObjetoDeCustoDoCreditoPresumido) {
    sql(QStringLiteral("UPDATE zorve.config_zorve SET plano_contas_unificado = 1, utiliza_credito_presumido = 1"));
    abreGrupo();
    // conta is the account number as typed, not its key: 20 stands for key 120. An empty variant
    // means that no cost object was informed.
    struct Caso {
        int conta;
        QVariant objeto;
        QString mensagem;
    };
    for (const Caso& caso : {Caso{20, QVariant(), QStringLiteral("É necessário informar o Objeto de Custo na Aba Crédito Presumido! ")},
                             Caso{20, 12, QStringLiteral("Objeto de Custo Crédito Presumido não permitido para esta Conta Contábil! "
                                                         "Verificar Tabela de Rateio! ")},
                             Caso{99, 10, QStringLiteral("Conta Contábil Crédito Presumido inválida, não pertencente á empresa ou não "
                                                         "visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
                                                         "Plano de Contas! ")}}) {
        abreItem(true);
        preencheItemValido();
        // The three cases fail at different points: account 20 with no object, account 20 with
        // object 12 when it allows 10 and 11, and account 99, which is not in the registers.
        campo("CONTA").setAsInteger(caso.conta);
        campo("OBJETO_CUSTO_RETENCAO").setValue(caso.objeto);
        {
            ScriptedDialogs caixas;
            caixas.expect(K::Error, caso.mensagem);
            EXPECT_THROW(item->Grava(), Abort) << caso.conta;
        }
        fechaItem();
    }
    abreItem(true);
    preencheItemValido();
    campo("CONTA").setAsInteger(20);
    campo("OBJETO_CUSTO_RETENCAO").setAsInteger(11);
    item->Grava();
    // The number typed was 20, yet the item stores the account's key, 120. Object 11 is one of the
    // two that account allows.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat(conta_contabil_retencao, '|', objeto_custo_retencao) FROM zorve_ven.item_grupo_icms")),
              QStringLiteral("120|11"));
}

// ---- the item window ---------------------------------------------------------------------------

TEST_F(GrupoIcmsTest, AberturaSegueOPaisEOLayout) {
    itemGravado(QString(), QString());
    // The layout is decided when the window opens, so the test closes and opens it again after
    // each change of country instead of expecting an open window to follow.
    abreItem(false);
    EXPECT_TRUE(item->PageControl1->isTabVisible(item->PageControl1->indexOf(item->TabGeral)));
    EXPECT_EQ(item->EstiloPageControl1, TF_Grupo_Icms_Item::EstiloAbas::Abas);
    EXPECT_TRUE(item->PageControl1->isTabVisible(item->PageControl1->indexOf(item->tbsDIFAL)));
    EXPECT_FALSE(item->PageControl1->isTabVisible(item->PageControl1->indexOf(item->TBS_Fundersul)));
    // An existing item keeps its four flags, and gets the poverty fund kind "G".
    for (QWidget* flag : {static_cast<QWidget*>(item->DBCheckGeraComissao), static_cast<QWidget*>(item->DBCheckRegimeRicms)})
        EXPECT_FALSE(flag->isEnabled());
    // The stored row gave no value for this field, so the G was put in by opening the window.
    EXPECT_EQ(campo("TIPO_FUNDO_POBREZA_DIFAL").asString(), QStringLiteral("G"));
    fechaItem();

    // The item stays the same and only the company's country changes, so the differences in tabs
    // and style below come from the country alone.
    sql(QStringLiteral("UPDATE zorve_fis.empresa SET id_pais = 2 WHERE codigo_empresa = 1"));
    abreItem(false);
    EXPECT_FALSE(item->PageControl1->isTabVisible(item->PageControl1->indexOf(item->TabGeral)));
    EXPECT_FALSE(item->PageControl1->isTabVisible(item->PageControl1->indexOf(item->TabImpostoAgregado)));
    EXPECT_EQ(item->EstiloPageControl1, TF_Grupo_Icms_Item::EstiloAbas::Botoes);
    fechaItem();

    sql(QStringLiteral("UPDATE zorve.config_zorve SET codigo_pais_empresa = '5860'"));
    // A new item this time, which is why the commission box is enabled here while it was locked
    // for the stored item above.
    abreItem(true);
    EXPECT_FALSE(item->PageControl1->isVisible());
    EXPECT_EQ(item->LabelSituacao->text(), QStringLiteral("Rubro"));
    EXPECT_TRUE(item->DBEditInciso->isVisible());
    EXPECT_TRUE(item->DBEditInciso->isEnabled());
    EXPECT_TRUE(item->DBCheckGeraComissao->isEnabled());
}

// Without the update right the item window opens read-only, like every record window.
TEST_F(GrupoIcmsTest, SemDireitoDeAlterarOItemAbreSoParaVer) {
    // The right is recorded with the user name in upper case and under the list window's name,
    // F_GRUPO_ICMS. The item window has no entry of its own and must follow that one.
    const QString usuario = TestDatabase::instance().userA().user.toUpper();
    sql(QStringLiteral("INSERT INTO zorve.direito_form (usuario, form, no_insert, no_update, no_delete) "
                       "VALUES ('%1', 'F_GRUPO_ICMS', 0, 1, 0)")
            .arg(usuario));
    // Removes the restriction however the test ends, even when a failed ASSERT returns early;
    // otherwise the same user would stay restricted in later tests.
    const auto volta = qScopeGuard([&] { sql(QStringLiteral("DELETE FROM zorve.direito_form WHERE usuario = '%1'").arg(usuario)); });
    itemGravado(QString(), QString());
    // Starts as true so that the test fails if the window that opens is not the item window and
    // the button is never looked at.
    bool gravaLigado = true;
    ModalDriver olha([&](QWidget* w) {
        if (auto* janela = qobject_cast<TF_Grupo_Icms_Item*>(w)) gravaLigado = janela->B_Grava->isEnabled();
        w->close();
    });
    detalhe->b_modifica->click();
    ASSERT_TRUE(olha.ran());
    EXPECT_FALSE(gravaLigado);
}

TEST_F(GrupoIcmsTest, RegrasDaSituacaoTributaria) {
    abreGrupo();
    abreItem(true);
    preencheItemValido();
    // 061: no rate, the retained ad rem value is typed instead.
    campo("ALIQUOTA").setAsInteger(7);
    // A rate of 7 was typed just before, so the zero checked below is the work of this call. The
    // steps share one item window, and each starts from the state the previous one left.
    cst(QStringLiteral("061"));
    EXPECT_TRUE(campo("ALIQUOTA").asDecimal().isZero());
    EXPECT_FALSE(item->DBEdit5->isEnabled());
    EXPECT_FALSE(item->DBEdit6->isEnabled());
    EXPECT_FALSE(item->edtPercentualDestino->isEnabled());
    EXPECT_TRUE(item->edtAdRemIcmsRetido->isEnabled());
    EXPECT_EQ(item->LabelAliquota->text(), QStringLiteral("Valor ad rem ICMS"));
    // 015: the destination percentage, 0 becomes 0.3333 and 2.5 stays.
    campo("ALIQUOTA_DESTINO").setAsInteger(0);
    cst(QStringLiteral("015"));
    EXPECT_EQ(campo("ALIQUOTA_DESTINO").asDecimal(), Decimal::parse("0.3333"));
    EXPECT_TRUE(item->DBEdit6->isEnabled());
    campo("ALIQUOTA_DESTINO").setAsDecimal(Decimal::parse("2.5"));
    cst(QStringLiteral("015"));
    EXPECT_EQ(campo("ALIQUOTA_DESTINO").asDecimal(), Decimal::parse("2.5"));
    // Reduction kind 0 forces no reduction; the edit still ends enabled (not single-phase).
    campo("REDUCAO").setAsInteger(10);
    // CST 000 has reduction kind 0 in the registers, so the 10 typed just before must be wiped.
    // The edit is checked as enabled all the same.
    cst(QStringLiteral("000"));
    EXPECT_TRUE(campo("REDUCAO").asDecimal().isZero());
    EXPECT_TRUE(item->DBEdit6->isEnabled());
    EXPECT_EQ(item->LabelAliquota->text(), QStringLiteral("Alíquota"));
    // The ad rem reason follows the reduction.
    campo("REDUCAO").setAsInteger(5);
    // Leaving the reduction is what updates the reason group: 5 enables it, and going back to 0
    // disables it again.
    item->DBEdit6Exit();
    EXPECT_TRUE(item->rdgMotivoReducaoAdRem->isEnabled());
    campo("REDUCAO").setAsInteger(0);
    item->DBEdit6Exit();
    EXPECT_FALSE(item->rdgMotivoReducaoAdRem->isEnabled());
    // 060 opens the ST group and the retained-ST box.
    cst(QStringLiteral("060"));
    EXPECT_TRUE(item->GroupBox1->isEnabled());
    EXPECT_TRUE(item->DBCheckCalculaRetidoAnt->isEnabled());
    // An unknown CST is refused in its field.
    campo("CODIGO_SITUACAO_TRIBUTARIA").setAsString(QStringLiteral("999"));
    ScriptedDialogs caixas;
    caixas.expect(K::Error, QStringLiteral("Situação Tributária do ICMS informada não encontrada!"));
    // 999 is not among the registered situations. Leaving the field raises Abort after the
    // message.
    EXPECT_THROW(item->DBEdit3Exit(), Abort);
}

TEST_F(GrupoIcmsTest, DestinoDifalDaeEPisCofins) {
    abreGrupo();
    abreItem(true);
    preencheItemValido();
    campo("DESTINO").setAsString(QStringLiteral("SP"));
    // Leaving the destination looks up its description and decides whether the DIFAL tab is shown:
    // SP is outside the state, DE inside it.
    item->DBEdit4Exit();
    EXPECT_EQ(campo("DESCRICAO_DESTINO").asString(), QStringLiteral("SÃO PAULO"));
    EXPECT_TRUE(item->PageControl1->isTabVisible(item->PageControl1->indexOf(item->tbsDIFAL)));
    campo("ALIQUOTA_INTERNA_DEST_DIFAL").setAsInteger(18);
    campo("DESTINO").setAsString(QStringLiteral("DE"));
    item->DBEdit4Exit();
    EXPECT_FALSE(item->PageControl1->isTabVisible(item->PageControl1->indexOf(item->tbsDIFAL)));
    // The 18 was typed while the tab was visible. It must not survive the move inside the state,
    // where the user could no longer see or correct it.
    EXPECT_TRUE(campo("ALIQUOTA_INTERNA_DEST_DIFAL").asDecimal().isZero());

    campo("TIPO_DOCUMENTO_ICMSST_ANTEC").setAsString(QStringLiteral("D"));
    item->HabilitaCodigoDae();
    EXPECT_TRUE(item->DBEdit_CODIGO_DAE->isEnabled());
    campo("CODIGO_DAE").setAsString(QStringLiteral("1234"));
    campo("TIPO_DOCUMENTO_ICMSST_ANTEC").setAsString(QStringLiteral("G"));
    item->HabilitaCodigoDae();
    EXPECT_FALSE(item->DBEdit_CODIGO_DAE->isEnabled());
    // Changing the document type disables the DAE code and also clears it, so a 1234 typed for
    // another type is not stored by accident.
    EXPECT_TRUE(campo("CODIGO_DAE").isNull());

    campo("POSSUI_EXCECAO_BASE_PIS_COFINS").setAsInteger(1);
    item->DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick();
    // The four values come from the company, set in criaCadastrosFiscais as 1, 0, 1, 0 in this
    // order: ICMS for PIS and COFINS, then FECP for PIS and COFINS. Turning the exception on
    // starts from those settings, and turning it off sets the values to 0 and locks the boxes.
    EXPECT_EQ(QStringLiteral("%1%2%3%4").arg(campo("DEDUZ_ICMS_BASE_PIS").asString(), campo("DEDUZ_ICMS_BASE_COFINS").asString(),
                                             campo("DEDUZ_FECP_BASE_PIS").asString(), campo("DEDUZ_FECP_BASE_COFINS").asString()),
              QStringLiteral("1010"));
    EXPECT_TRUE(item->DBCB_DEDUZ_ICMS_BASE_PIS->isEnabled());
    campo("POSSUI_EXCECAO_BASE_PIS_COFINS").setAsInteger(0);
    item->DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick();
    EXPECT_TRUE(campo("DEDUZ_ICMS_BASE_PIS").asDecimal().isZero());
    EXPECT_FALSE(item->DBCB_DEDUZ_ICMS_BASE_PIS->isEnabled());
}

// ---- look-ups ----------------------------------------------------------------------------------

TEST_F(GrupoIcmsTest, FundersulApagaAoDesmarcarERecusaCodigoDesconhecido) {
    sql(QStringLiteral("UPDATE zorve.config_zorve SET utiliza_fundersul = 1"));
    itemGravado(QStringLiteral(", gerar_titulo_pagar_fundersul, empresa_local_fundersul, especie_fundersul, objeto_custo_fundersul"),
                QStringLiteral(", 1, 1, 901, 10"));
    abreItem(false);
    // Opening a stored item also resolves the names beside the keys: company 1 and kind 901 show
    // their texts without any field being left.
    EXPECT_TRUE(item->PageControl1->isTabVisible(item->PageControl1->indexOf(item->TBS_Fundersul)));
    EXPECT_EQ(item->LBL_DescEmpresa->text(), QStringLiteral("FRIGORÍFICO TESTE"));
    EXPECT_EQ(item->LBL_DescEspecie->text(), QStringLiteral("TRF - TRANSFERÊNCIA"));

    campo("ESPECIE_FUNDERSUL").setAsInteger(999);
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Warning, QStringLiteral("Espécie não encontrada, por favor, verifique!"));
        EXPECT_THROW(item->DBE_EspecieExit(), Abort);
    }
    // The name of the previous kind is removed when the new code is refused, so it does not stand
    // beside a code it does not belong to.
    EXPECT_TRUE(item->LBL_DescEspecie->text().isEmpty());

    campo("GERAR_TITULO_PAGAR_FUNDERSUL").setAsInteger(0);
    // Unticking clears the company, kind and cost object and disables the entry. Ticking again
    // only enables it: the old values do not come back.
    item->DBCHK_GeraTituloPagarClick();
    for (const char* c : {"EMPRESA_LOCAL_FUNDERSUL", "ESPECIE_FUNDERSUL", "OBJETO_CUSTO_FUNDERSUL"}) EXPECT_TRUE(campo(c).isNull()) << c;
    EXPECT_TRUE(item->LBL_DescEmpresa->text().isEmpty());
    EXPECT_FALSE(item->DBE_EmpresaLocal->isEnabled());
    campo("GERAR_TITULO_PAGAR_FUNDERSUL").setAsInteger(1);
    item->DBCHK_GeraTituloPagarClick();
    EXPECT_TRUE(item->DBE_EmpresaLocal->isEnabled());
    // A negative rate is refused; an empty one passes.
    campo("ALIQUOTA_FUNDERSUL").clear();
    // An empty rate returns without a box or an exception; -1 below is the first value the test
    // expects to be refused.
    item->DBE_AliquotaExit();
    campo("ALIQUOTA_FUNDERSUL").setAsInteger(-1);
    ScriptedDialogs caixas;
    caixas.expect(K::Error, QStringLiteral("A Porcentagem da Aliquota não pode ser negativa. Verifique!"));
    EXPECT_THROW(item->DBE_AliquotaExit(), Abort);
}

// An account with one cost object fills it and locks it; an unknown account gives key 0.
TEST_F(GrupoIcmsTest, DerivacaoDaContaDeRetencao) {
    abreGrupo();
    abreItem(true);
    // Takes the account number and fills in its key. Account 21 allows a single cost object, 11,
    // so there is nothing to choose: the object is filled in and its edit locked.
    item->verifica_conta_contabil(21);
    EXPECT_EQ(campo("CONTA_CONTABIL_RETENCAO").asString(), QStringLiteral("121"));
    EXPECT_EQ(campo("OBJETO_CUSTO_RETENCAO").asString(), QStringLiteral("11"));
    EXPECT_EQ(campo("NOME_OBJ_CUSTO").asString(), QStringLiteral("ADIANTAMENTO"));
    EXPECT_FALSE(item->DBEdit16->isEnabled());
    // Account 20 allows objects 10 and 11, so the edit is opened for the user to choose.
    item->verifica_conta_contabil(20);
    EXPECT_TRUE(item->DBEdit16->isEnabled());
    // For an unknown account the object left by an earlier account must go too, or the item would
    // keep a cost object without a valid account.
    item->verifica_conta_contabil(777);
    EXPECT_EQ(campo("CONTA_CONTABIL_RETENCAO").asString(), QStringLiteral("0"));
    EXPECT_TRUE(campo("OBJETO_CUSTO_RETENCAO").isNull());
    EXPECT_FALSE(item->DBEdit16->isEnabled());
}

// ---- delete --------------------------------------------------------------------------------------

TEST_F(GrupoIcmsTest, ExclusaoDiretaERecusaDeItemReferenciado) {
    itemGravado(QString(), QString());
    // The tax row refers to item 500, so the database refuses to delete the item while it exists.
    sql(QStringLiteral("INSERT INTO zorve_ven.item_grupo_icms_imposto (sequencial_item_grupo_icms, ordem, codigo_tipo_imposto) "
                       "VALUES (500, 1, 1)"));
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Confirmation, QStringLiteral("Deseja excluir registro?"), Dialogs::Button::Yes);
        // The handler is called directly, not through a click, so the exception reaches
        // EXPECT_THROW without crossing Qt's signal delivery.
        EXPECT_THROW(detalhe->b_excluiClick(), db::DatabaseError);
    }
    // The refused row must still be in the list, in step with the table. Once the tax row is gone
    // the same deletion goes through.
    EXPECT_EQ(detalhe->Q_Item_Grupo_Icms.recordCount(), 1);
    sql(QStringLiteral("DELETE FROM zorve_ven.item_grupo_icms_imposto"));
    ScriptedDialogs caixas;
    caixas.expect(K::Confirmation, QStringLiteral("Deseja excluir registro?"), Dialogs::Button::Yes);
    detalhe->b_excluiClick();
    EXPECT_EQ(detalhe->Q_Item_Grupo_Icms.recordCount(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM zorve_ven.item_grupo_icms")), QStringLiteral("0"));
}

}  // namespace

// A stored item whose numbers the window has nothing to normalise, opened through "Modifica"
// and left untouched: nothing pending, nothing changed, so closing asks nothing.
TEST_F(GrupoIcmsTest, ItemIntocadoFechaSemPergunta) {
    itemGravado(QStringLiteral(", aliquota, reducao, reducao_consumidor_final, desconta_icms_isento, icms_diferido, "
                               "icms_diferido_simples_nacional, icms_diferido_consumidor_final, tipo_fundo_pobreza_difal"),
                QStringLiteral(", 12, 0, 0, 0, 0, 0, 0, 'G'"));
    // Both start as true, the failing value, so the test cannot pass if the callback never sees
    // the item window.
    bool pendente = true, alterado = true;
    ModalDriver olha([&](QWidget* w) {
        if (auto* janela = qobject_cast<TF_Grupo_Icms_Item*>(w)) {
            pendente = janela->MainTable->updatesPending();
            alterado = RegistroAlterado(janela->MainTable);
        }
        w->close();
    });
    detalhe->b_modifica->click();
    ASSERT_TRUE(olha.ran());
    EXPECT_FALSE(pendente);
    EXPECT_FALSE(alterado);
}

// ---- copy of items, the item's lists and the conference report ---------------------------------

namespace {

// Adds what the item's lists need: products, tax types and benefit registers, and one more look-up
// window. Benefit tests mostly save through gravaBeneficio with cpCompleto as the starting row.
class GrupoIcmsListasTest : public GrupoIcmsTest {
protected:
    static void SetUpTestSuite() {
        // Repeats the base suite's setup, which is needed even in the same process: that suite
        // deletes its tax situations when it ends. BOI01 belongs to group 1 and COU01 to group 2,
        // which gives the product tests one valid and one foreign product.
        GrupoIcmsTest::SetUpTestSuite();
        sql(QStringLiteral(R"SQL(
UPDATE zorve_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1;
UPDATE zorve_fis.empresa SET uf = 'SP', id_pais = 1 WHERE codigo_empresa = 2;
UPDATE zorve_fis.tipo_imposto SET saida = 1 WHERE codigo_tipo_imposto IN (1, 20);
INSERT INTO zorve_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 1), (1, 20) ON CONFLICT DO NOTHING;
INSERT INTO zorve_fis.historico_icms (id_historico_icms, descricao, tipo) VALUES (1, 'CRÉDITO PRESUMIDO', 'E')
ON CONFLICT DO NOTHING;
INSERT INTO zorve_ven.produto (codigo_produto, descricao, sequencial_grupo_icms)
VALUES ('BOI01', 'BOI GORDO', 1), ('COU01', 'COURO SALGADO', 2) ON CONFLICT DO NOTHING;
)SQL"));
    }

    void SetUp() override {
        GrupoIcmsTest::SetUp();
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    }
    void TearDown() override {
        // The base teardown runs first because it closes the item window; the look-up window is
        // freed after that.
        GrupoIcmsTest::TearDown();
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
    }

    // Other suites of the process read the products as they found them.
    static void TearDownTestSuite() {
        // The exception rows refer to products, so they are deleted before them. The base suite's
        // cleanup follows.
        sql(QStringLiteral("DELETE FROM zorve_ven.item_grupo_icms_produto_pauta; "
                           "DELETE FROM zorve_ven.produto WHERE codigo_produto IN ('BOI01', 'COU01')"));
        GrupoIcmsTest::TearDownTestSuite();
    }

    // The benefit window over the list's current row, not shown: its save runs the checks.
    void gravaBeneficio(const std::function<void(db::Query&)>& preenche, bool novo = true) {
        // Fills the row, builds the window over it and saves. A refusal leaves as an exception,
        // and the guard then frees the window, clears its global and drops the unsaved row, so the
        // next call starts with a clean list whether the save passed or not.
        db::Query& q = item->Qr_BeneficioFiscal;
        if (novo) q.insert();
        else q.edit();
        preenche(q);
        F_Grupo_Icms_Item_BeneficioFiscal = new TF_Grupo_Icms_Item_BeneficioFiscal(item);
        const auto libera = qScopeGuard([&q] {
            delete F_Grupo_Icms_Item_BeneficioFiscal;
            F_Grupo_Icms_Item_BeneficioFiscal = nullptr;
            if (q.isEditing()) q.cancel();
            q.cancelUpdates();
        });
        F_Grupo_Icms_Item_BeneficioFiscal->MainTable = &q;
        F_Grupo_Icms_Item_BeneficioFiscal->Grava();
    }
    // A "CP" benefit of company 1 with every field its checks ask for.
    static void cpCompleto(db::Query& q) {
        // The benefit code is not set here: a new row is already CP, and a test that wants another
        // kind has to set BENEFICIO_FISCAL itself.
        auto f = [&q](const char* c) -> db::Field& { return q.fieldByName(QLatin1String(c)); };
        f("CODIGO_EMPRESA").setAsInteger(1);
        f("UF").setAsString(QStringLiteral("MS"));
        f("ALIQUOTA_CREDITO_PRESUMIDO").setAsInteger(3);
        f("DECRETO").setAsString(QStringLiteral("DECRETO 11.803/2005"));
        f("CODIGO_AJUSTE").setAsString(QStringLiteral("MS10000001"));
        f("CODIGO_AJUSTE_APURACAO").setAsString(QStringLiteral("MS020001"));
        f("ID_HISTORICO_ICMS").setAsInteger(1);
        f("OBSERVACAO").setAsString(QStringLiteral("CRÉDITO PRESUMIDO [VALOR_CREDITO_PRESUMIDO]"));
    }
    static QString contagem(const QString& tabela) { return valor(QStringLiteral("SELECT count(*) FROM %1").arg(tabela)); }
};

// Destination and category decide whether the item exists; nature and CST play no part.
TEST_F(GrupoIcmsListasTest, CopiaRecusaDestinoECategoriaExistentesECopiaOsValoresBasicos) {
    // The margin is stored as NULL and the internal rate as 4, so the copy can be checked both for
    // turning an empty margin into 0 and for keeping a value.
    itemGravado(QStringLiteral(", aliquota, reducao, observacao, gera_comissao, margem_lucro, icms_interno"),
                QStringLiteral(", 12, 10, 'GADO EM PÉ', 1, NULL, 4"));
    auto* copia = new TF_Grupo_Icms_Detalhe_Copiar(detalhe);
    F_Grupo_Icms_Detalhe_Copiar = copia;
    const auto libera = qScopeGuard([copia] { delete copia; });
    copia->show();
    EXPECT_EQ(copia->Edit1->text(), QStringLiteral("SP"));
    EXPECT_EQ(copia->Label14->text(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(copia->nEdit5->value(), Decimal::fromInt(12));
    // Nature and CST now differ from the source while destination SP and the category are the
    // same, so the copy still counts as a duplicate.
    copia->nEdit3->setText(QStringLiteral("5201"));
    copia->Edit2->setText(QStringLiteral("020"));
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Information, QStringLiteral("Item Grupo ICMS já existe! Por favor, verifique!"));
        copia->SpeedButton5Click();
    }
    EXPECT_TRUE(copia->isVisible());
    EXPECT_EQ(contagem(QStringLiteral("zorve_ven.item_grupo_icms")), QStringLiteral("1"));

    // A point typed in the nature is a comma, which the column refuses: nothing is written.
    copia->Edit1->setText(QStringLiteral("DE"));
    copia->nEdit3->clear();
    copia->nEdit3->setFocus();
    // The keys are typed one by one because the point is turned into a comma as it is entered. The
    // field is cleared and focused first so that the typing gives the whole text.
    QTest::keyClicks(copia->nEdit3, QStringLiteral("52.01"));
    EXPECT_EQ(copia->nEdit3->text(), QStringLiteral("52,01"));
    EXPECT_THROW(copia->SpeedButton5Click(), db::DatabaseError);
    EXPECT_TRUE(copia->isVisible());
    EXPECT_EQ(contagem(QStringLiteral("zorve_ven.item_grupo_icms")), QStringLiteral("1"));

    copia->nEdit3->setText(QStringLiteral("5201"));
    // Changes the rate from the source's 12, so the stored 7.5 shows that the copy takes what is
    // on the window rather than reading the source again.
    copia->nEdit5->setValue(Decimal::parse("7.5"));
    copia->SpeedButton5Click();
    EXPECT_FALSE(copia->isVisible());
    EXPECT_EQ(detalhe->Q_Item_Grupo_Icms.recordCount(), 2);
    // The first four values come from the copy window; reduction, observation, commission and the
    // 4.00 come from the source item, and the empty margin is stored as 0.00.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat(destino, '|', codigo_natureza_operacao, '|', codigo_situacao_tributaria, '|', "
                                   "aliquota, '|', reducao, '|', observacao, '|', gera_comissao, '|', margem_lucro, '|', icms_interno) "
                                   "FROM zorve_ven.item_grupo_icms WHERE destino = 'DE'")),
              QStringLiteral("DE|5201|020|7.5000000000|10.0000|GADO EM PÉ|1|0.00|4.00"));
}

TEST_F(GrupoIcmsListasTest, CopiarPedeUmaLinhaSelecionada) {
    itemGravado(QString(), QString());
    sql(QStringLiteral("INSERT INTO zorve_ven.item_grupo_icms (sequencial_item_grupo_icms, destino, sequencial_grupo_icms, "
                       "sequencial_categoria_pedido, codigo_situacao_tributaria) VALUES (501, 'DE', 1, 1, '000')"));
    // The second item was inserted straight into the table, so the list has to be read again
    // before two rows can be selected.
    detalhe->Q_Item_Grupo_Icms.close();
    detalhe->Q_Item_Grupo_Icms.open();
    ASSERT_TRUE(detalhe->SpeedButton2->isEnabled());
    ASSERT_TRUE(detalhe->SpeedButton1->isEnabled());
    QItemSelectionModel* selecao = detalhe->DBGrid1->selectionModel();
    // Both rows are added to the selection through the selection model, since selectRow() in its
    // place would replace the first with the second.
    for (int linha : {0, 1})
        selecao->select(detalhe->DBGrid1->model()->index(linha, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Information, QStringLiteral("Selecione um registro!!!"));
        detalhe->SpeedButton2->click();
    }
    selecao->clearSelection();
    detalhe->DBGrid1->selectRow(1);
    QString origem;
    ModalDriver olha([&](QWidget* w) {
        if (auto* copia = qobject_cast<TF_Grupo_Icms_Detalhe_Copiar*>(w)) origem = copia->Edit1->text();
        w->close();
    });
    detalhe->SpeedButton2->click();
    ASSERT_TRUE(olha.ran());
    // Compared with the current row rather than a fixed destination, so the test does not depend
    // on how the list is sorted.
    EXPECT_EQ(origem, campo("DESTINO").asString());
    EXPECT_EQ(F_Grupo_Icms_Detalhe_Copiar, nullptr);
}

// A cancelled look-up changes nothing; a chosen row fills the field and its description. The
// product look-up offers only the products of the item's group.
TEST_F(GrupoIcmsListasTest, PesquisasDaCopiaEDoProduto) {
    itemGravado(QString(), QString());
    auto* copia = new TF_Grupo_Icms_Detalhe_Copiar(detalhe);
    F_Grupo_Icms_Detalhe_Copiar = copia;
    const auto libera = qScopeGuard([copia] { delete copia; });
    copia->show();
    // The empty variant stands for cancelling the look-up and DE for choosing that row. The cancel
    // comes first, while the window still shows the source's SP.
    for (const QVariant& escolha : {QVariant(), QVariant(QStringLiteral("DE"))}) {
        ModalDriver motorista([&](QWidget* w) {
            auto* d = qobject_cast<TF_PesquisaGlobal*>(w);
            ASSERT_NE(d, nullptr);
            db::Query& q = d->Query();
            // If DE is not offered the driver cancels, so the dialog closes and the text checks
            // below fail instead of the test hanging in an open window.
            if (escolha.isNull() || !q.locate(q.field(1).fieldName(), {escolha})) d->B_Cancela->click();
            else d->B_OK->click();
        });
        copia->B_Destino->click();
        ASSERT_TRUE(motorista.ran());
        EXPECT_EQ(copia->Edit1->text(), escolha.isNull() ? QStringLiteral("SP") : QStringLiteral("DE"));
        EXPECT_EQ(copia->Label14->text(), escolha.isNull() ? QStringLiteral("SÃO PAULO") : QStringLiteral("DENTRO DO ESTADO"));
    }

    abreItem(false);
    // The product window works on a row of this list, so a new row is started before the button is
    // pressed; the look-up writes the chosen product into it.
    item->Q_ItemProdutosPauta.insert();
    item->F_GrupoIcmsItemProdutoPauta->MainTable = &item->Q_ItemProdutosPauta;
    QStringList oferecidos;
    ModalDriver motorista([&](QWidget* w) {
        auto* d = qobject_cast<TF_PesquisaGlobal5*>(w);
        ASSERT_NE(d, nullptr);
        db::Query& q = d->Query();
        for (q.first(); !q.eof(); q.next()) oferecidos << q.field(1).asString();
        // Reading the names leaves the query past its end. It goes back to the first row because
        // the OK button takes the current one.
        q.first();
        d->B_OK->click();
    });
    item->F_GrupoIcmsItemProdutoPauta->btnProduto->click();
    ASSERT_TRUE(motorista.ran());
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("BOI01")});
    EXPECT_EQ(item->Q_ItemProdutosPauta.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).asString(), QStringLiteral("BOI GORDO"));
    item->Q_ItemProdutosPauta.cancel();
}

// ---- aggregated taxes ----------------------------------------------------------------------------

TEST_F(GrupoIcmsListasTest, OrdemDoImpostoSegueAMaiorGravada) {
    itemGravado(QString(), QString());
    abreItem(false);
    db::Query& impostos = item->Q_Imposto;
    impostos.insert();
    // With no taxes stored for the item the order starts at 1.
    EXPECT_EQ(impostos.fieldByName(QStringLiteral("ORDEM")).asInteger(), 1);
    impostos.cancel();
    // Written straight to the table, without the open list knowing it. The next order must
    // therefore come from a query on the table and not from the rows in the list.
    sql(QStringLiteral("INSERT INTO zorve_ven.item_grupo_icms_imposto (sequencial_item_grupo_icms, ordem, codigo_tipo_imposto) "
                       "VALUES (500, 3, 1)"));
    impostos.insert();
    impostos.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setAsInteger(20);
    impostos.post();  // held in the list, not saved
    impostos.insert();
    // The highest stored order is 3, so the new one is 4. The tax posted just before is only held
    // in the list and does not count.
    EXPECT_EQ(impostos.fieldByName(QStringLiteral("ORDEM")).asInteger(), 4);
    impostos.cancel();
    // Drops the tax that was posted but not saved, so nothing is pending when the item window is
    // closed.
    impostos.cancelUpdates();
}

// A tax added to an item never stored stores the item first; the item stays in edit and the
// tax refers to it.
TEST_F(GrupoIcmsListasTest, ImpostoEmItemNovoGravaOItemAntes) {
    abreGrupo();
    abreItem(true);
    preencheItemValido();
    // The item already has its key while it is still being inserted, which lets the test check
    // later that the tax refers to this very item.
    const QString chave = campo("SEQUENCIAL_ITEM_GRUPO_ICMS").asString();
    QString itensGravados, estado;
    ModalDriver olha([&](QWidget* w) {
        auto* janela = qobject_cast<TF_Grupo_Icms_Item_Imposto*>(w);
        ASSERT_NE(janela, nullptr);
        // Counted while the tax window is open: a 1 here shows that the item was stored before
        // that window appeared and not by its save.
        itensGravados = contagem(QStringLiteral("zorve_ven.item_grupo_icms"));
        estado = detalhe->Q_Item_Grupo_Icms.state() == db::Dataset::State::Edit ? QStringLiteral("edit") : QStringLiteral("outro");
        item->Q_Imposto.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setAsInteger(20);
        item->Q_Imposto.fieldByName(QStringLiteral("ALIQUOTA")).setAsDecimal(Decimal::parse("1.5"));
        janela->Grava();
        w->close();
    });
    item->b_adiciona->click();
    ASSERT_TRUE(olha.ran());
    EXPECT_EQ(itensGravados, QStringLiteral("1"));
    EXPECT_EQ(estado, QStringLiteral("edit"));
    // The order is 1 because this is the item's first tax, and the rate of 1.5 comes back with the
    // four decimals of the column.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat(sequencial_item_grupo_icms, '|', ordem, '|', aliquota) FROM "
                                   "zorve_ven.item_grupo_icms_imposto")),
              chave + QStringLiteral("|1|1.5000"));
    EXPECT_EQ(item->Q_Imposto.recordCount(), 1);
    EXPECT_EQ(item->Q_Imposto.fieldByName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO")).asString(), QStringLiteral("SAÍDA"));
    // "Exclui" asks and deletes it at once.
    ScriptedDialogs caixas;
    caixas.expect(K::Confirmation, QStringLiteral("Deseja excluir registro?"), Dialogs::Button::Yes);
    // The row disappears from the table as well as from the list, without the item being saved
    // afterwards.
    item->b_exclui->click();
    EXPECT_EQ(contagem(QStringLiteral("zorve_ven.item_grupo_icms_imposto")), QStringLiteral("0"));
    EXPECT_EQ(item->Q_Imposto.recordCount(), 0);
}

// Only members of the administrators' role may change the formulas; type, rate and order
// stay editable for everyone.
TEST_F(GrupoIcmsListasTest, FormulasSoParaQuemTemOPapelDeAdministrador) {
    itemGravado(QString(), QString());
    sql(QStringLiteral("INSERT INTO zorve_ven.item_grupo_icms_imposto (sequencial_item_grupo_icms, ordem, codigo_tipo_imposto, "
                       "formula) VALUES (500, 1, 20, 'BASE * ALIQUOTA')"));
    abreItem(false);
    const QString usuario = TestDatabase::instance().userA().user;
    // Takes the role away again even if the test stops halfway. The name is quoted because
    // PostgreSQL would otherwise fold it to lower case.
    const auto revoga = qScopeGuard([&] { sql(QStringLiteral("REVOKE zorve_admin FROM \"%1\"").arg(usuario)); });
    // The user without the role comes first, then it is granted and the window opened again; the
    // right must be read at each opening for the second round to differ.
    for (bool administrador : {false, true}) {
        if (administrador) sql(QStringLiteral("GRANT zorve_admin TO \"%1\"").arg(usuario));
        // Each flag starts at the opposite of what is expected, so a window that was never
        // examined cannot pass.
        bool memo1 = !administrador, memo2 = !administrador, tipo = false;
        ModalDriver olha([&](QWidget* w) {
            auto* janela = qobject_cast<TF_Grupo_Icms_Item_Imposto*>(w);
            memo1 = janela->DBMemo1->isReadOnly();
            memo2 = janela->DBMemo2->isReadOnly();
            tipo = janela->DBEdit1->isEnabled() && janela->DBEdit2->isEnabled() && janela->DBEdit3->isEnabled();
            w->close();
        });
        item->b_modifica->click();
        ASSERT_TRUE(olha.ran());
        EXPECT_EQ(memo1, !administrador);
        EXPECT_EQ(memo2, !administrador);
        EXPECT_TRUE(tipo);
    }
}

// ---- list-price exception products ------------------------------------------------------------

TEST_F(GrupoIcmsListasTest, ProdutoDaPautaDeveSerDoGrupo) {
    itemGravado(QString(), QString());
    abreItem(false);
    db::Query& produtos = item->Q_ItemProdutosPauta;
    // The two refusals: a row without a product, and COU01, which exists but belongs to group 2
    // while the item is in group 1.
    for (const auto& [codigo, mensagem] :
         {std::pair{QString(), QStringLiteral("Por favor informe um produto!")},
          std::pair{QStringLiteral("COU01"), QStringLiteral("O produto informado não pertence a este Grupo de Icms!")}}) {
        produtos.insert();
        if (!codigo.isEmpty()) produtos.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo);
        ScriptedDialogs caixas;
        caixas.expect(K::Error, mensagem);
        EXPECT_THROW(produtos.post(), Abort) << mensagem.toStdString();
        // A refused row stays in insert state, so it has to be cancelled before the next case can
        // insert.
        EXPECT_TRUE(produtos.isEditing());
        produtos.cancel();
    }
    produtos.insert();
    produtos.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(QStringLiteral("BOI01"));
    item->F_GrupoIcmsItemProdutoPauta->MainTable = &produtos;
    item->F_GrupoIcmsItemProdutoPauta->Grava();
    // The table keeps the product's numeric key, not its code, so the check joins back to the
    // products to read BOI01.
    EXPECT_EQ(valor(QStringLiteral("SELECT p.codigo_produto FROM zorve_ven.item_grupo_icms_produto_pauta i "
                                   "JOIN zorve_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
                                   "WHERE i.sequencial_item_grupo_icms = 500")),
              QStringLiteral("BOI01"));
    // The look-up's SQL is limited to group key 1, so the user is not offered products that the
    // check above would refuse.
    EXPECT_TRUE(item->F_GrupoIcmsItemProdutoPauta->SqlProdutos().contains(QStringLiteral("SEQUENCIAL_GRUPO_ICMS = '1'")));
}

// ---- fiscal benefits ------------------------------------------------------------------------------

TEST_F(GrupoIcmsListasTest, BeneficioNovoEAsRegrasDasAliquotas) {
    itemGravado(QString(), QString());
    abreItem(false);
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Information, QStringLiteral("O campo Empresa deve ser informado!"));
        // An untouched row lacks everything, and the company is what it is told about, so that
        // check comes first.
        EXPECT_THROW(gravaBeneficio([](db::Query&) {}), Abort);
    }
    struct Caso {
        const char* nome;
        std::function<void(db::Query&)> preenche;
        QString mensagem;  // empty: accepted
    };
    // Makes a case that differs from a complete benefit in one column. The name and value are
    // captured by copy because the inner function is called after this one has returned.
    auto com = [](const char* coluna, const QVariant& v) {
        return [coluna, v](db::Query& q) {
            cpCompleto(q);
            q.fieldByName(QLatin1String(coluna)).setValue(v);
        };
    };
    const std::vector<Caso> casos = {
        {"sem alíquota nem retenção", com("ALIQUOTA_CREDITO_PRESUMIDO", 0), QStringLiteral("O valor do campo Alíquota deve ser maior que 0(zero)!")},
        {"alíquota acima de 100", com("ALIQUOTA_CREDITO_PRESUMIDO", 101), QStringLiteral("O valor do campo Alíquota não por ser maior que 100%!")},
        {"custo negativo", com("ALIQUOTA_CUSTO_ICMS", -1),
         QStringLiteral("O valor do campo Alíquota Custo ICMS deve ser maior que 0 (zero)!")},
        {"sem decreto", com("DECRETO", QVariant()), QStringLiteral("O campo Decreto deve ser informado!")},
        {"sem histórico", com("ID_HISTORICO_ICMS", QVariant()), QStringLiteral("O campo Histórico da Apuração e EFD deve ser informado!")},
        {"retenção sem alíquota passa",
         [](db::Query& q) {
             cpCompleto(q);
             // A zero rate is refused in the first case but accepted here because there is a
             // retention of 5. The cost rate is cleared to show that an empty one passes too.
             q.fieldByName(QStringLiteral("ALIQUOTA_CREDITO_PRESUMIDO")).setAsInteger(0);
             q.fieldByName(QStringLiteral("ALIQUOTA_RETENCAO")).setAsInteger(5);
             q.fieldByName(QStringLiteral("ALIQUOTA_CUSTO_ICMS")).clear();
         },
         QString()},
    };
    for (const Caso& caso : casos) {
        ScriptedDialogs caixas;
        if (caso.mensagem.isEmpty()) {
            gravaBeneficio(caso.preenche);
        } else {
            caixas.expect(K::Information, caso.mensagem);
            EXPECT_THROW(gravaBeneficio(caso.preenche), Abort) << caso.nome;
        }
    }
    // The refused cases wrote nothing, so the table holds the single accepted row. The cleared
    // cost rate is stored as 0.0000.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat(beneficio_fiscal, '|', aliquota_credito_presumido, '|', aliquota_retencao, '|', "
                                   "aliquota_custo_icms) FROM zorve_ven.grupo_icms_beneficio_fiscal")),
              QStringLiteral("CP|0.0000|5.0000|0.0000"));
}

// "CP" once per company and UF; any other benefit once per item.
TEST_F(GrupoIcmsListasTest, BeneficioDuplicadoERecusado) {
    itemGravado(QString(), QString());
    abreItem(false);
    gravaBeneficio(cpCompleto);
    // The saved benefit is read back from the table, so the attempts below meet it as a stored
    // row.
    item->Qr_BeneficioFiscal.close();
    item->Qr_BeneficioFiscal.open();
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Warning, QStringLiteral("Atenção! Para o Grupo Icms \"DEVOLUÇÃO FORA\", já existe Benefício Fiscal do "
                                                 "\"CRÉDITO PRESUMIDO\" cadastado para Empresa \"FRIGORÍFICO TESTE\" e UF \"MS\"."));
        EXPECT_THROW(gravaBeneficio([](db::Query& q) {
                         cpCompleto(q);
                         // The message names the company. Its name is normally filled when the
                         // company edit is left, which does not happen here, so the test sets it.
                         q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setAsString(QStringLiteral("FRIGORÍFICO TESTE"));
                     }),
                     Abort);
    }
    gravaBeneficio([](db::Query& q) {
        cpCompleto(q);
        // Another company and UF make the key different, so a second CP is accepted for the same
        // item.
        q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(2);
        q.fieldByName(QStringLiteral("UF")).setAsString(QStringLiteral("SP"));
    });
    // Sets the code and nothing else, and the save is expected to pass: the fields that CP demands
    // are not asked of ID.
    auto id = [](db::Query& q) { q.fieldByName(QStringLiteral("BENEFICIO_FISCAL")).setAsString(QStringLiteral("ID")); };
    gravaBeneficio(id);
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Warning, QStringLiteral("Atenção! Para o Grupo Icms \"DEVOLUÇÃO FORA\", já existe Benefício Fiscal do "
                                                 "\"ISENÇÃO COM DESONERAÇÃO\" cadastado."));
        EXPECT_THROW(gravaBeneficio(id), Abort);
    }
    // The accepted ones are CP for company 1, CP for company 2 and the single ID; the two
    // duplicates added nothing.
    EXPECT_EQ(contagem(QStringLiteral("zorve_ven.grupo_icms_beneficio_fiscal")), QStringLiteral("3"));
}

// "ID" shows only the resolution and EFD parts; a saved benefit keeps its code and company.
TEST_F(GrupoIcmsListasTest, JanelaDoBeneficioSegueOCodigoETravaOGravado) {
    itemGravado(QString(), QString());
    abreItem(false);
    gravaBeneficio(cpCompleto);
    item->Qr_BeneficioFiscal.close();
    item->Qr_BeneficioFiscal.open();
    ASSERT_TRUE(item->Spb_AtualizaBeneficioFiscal->isEnabled());
    // No formula is registered for this company's UF and benefit, so the field shows this notice
    // instead of staying empty.
    EXPECT_EQ(item->Qr_BeneficioFiscal.fieldByName(QStringLiteral("FORMULA")).asString(),
              QStringLiteral("Fórmula para Cálculo ainda não definida! Realize a parametrização no Cadastro de Fórmulas Benefício Fiscal"));
    // The initial values are the opposite of the expected ones, so a field that the callback fails
    // to read makes the test fail.
    struct Visto {
        bool combo = true, empresa = true, resolucaoCp = true, resolucaoId = false, empresaId = true;
        int alturaCp = 0, alturaId = 0;
    } visto;
    ModalDriver olha([&](QWidget* w) {
        auto* janela = qobject_cast<TF_Grupo_Icms_Item_BeneficioFiscal*>(w);
        visto.combo = janela->cbBeneficioFiscal->isEnabled();
        visto.empresa = janela->Edit_CodigoEmpresa->isEnabled() || janela->SpB_Empresa->isEnabled();
        visto.resolucaoCp = janela->pnlResolucao->isVisible();
        visto.alturaCp = janela->height();
        // The combo is locked for a saved benefit, so the code cannot be changed through it; the
        // method is called directly to see the ID arrangement in the same window.
        janela->AjustaPaineisBeneficio(QStringLiteral("ID"));
        visto.resolucaoId = janela->pnlResolucao->isVisible();
        visto.empresaId = janela->pnlEmpresa->isVisible();
        visto.alturaId = janela->height();
        w->close();
    });
    item->Spb_AtualizaBeneficioFiscal->click();
    ASSERT_TRUE(olha.ran());
    EXPECT_FALSE(visto.combo);
    EXPECT_FALSE(visto.empresa);
    EXPECT_FALSE(visto.resolucaoCp);
    EXPECT_EQ(visto.alturaCp, 638);
    EXPECT_TRUE(visto.resolucaoId);
    EXPECT_FALSE(visto.empresaId);
    // The window shrinks from 638 to 400 with the panels that ID does not use.
    EXPECT_EQ(visto.alturaId, 400);
}

// Leaving the company fills its UF and the benefit's formula; an unknown company is refused
// and its names cleared. The SEFAZ resolution takes the item's rate and reduction; clearing
// the title generation clears the retention.
TEST_F(GrupoIcmsListasTest, RegrasDaJanelaDoBeneficio) {
    // The formula is stored with spaces on both sides; the window is expected to show it trimmed.
    sql(QStringLiteral("INSERT INTO zorve_ven.formula_beneficio_fiscal (beneficio_fiscal, uf, tipo, formula) "
                       "VALUES ('CP', 'MS', 'N', '  BASE * ALIQUOTA  ') ON CONFLICT DO NOTHING"));
    const auto apaga = qScopeGuard([] { sql(QStringLiteral("DELETE FROM zorve_ven.formula_beneficio_fiscal")); });
    itemGravado(QStringLiteral(", aliquota"), QStringLiteral(", 12"));
    abreItem(false);
    db::Query& q = item->Qr_BeneficioFiscal;
    q.insert();
    auto* janela = new TF_Grupo_Icms_Item_BeneficioFiscal(item);
    F_Grupo_Icms_Item_BeneficioFiscal = janela;
    // Frees the window and clears its global before the row is cancelled, also when an assertion
    // ends the test early.
    const auto libera = qScopeGuard([&q] {
        delete F_Grupo_Icms_Item_BeneficioFiscal;
        F_Grupo_Icms_Item_BeneficioFiscal = nullptr;
        if (q.isEditing()) q.cancel();
    });
    janela->MainTable = &q;
    auto f = [&q](const char* c) -> db::Field& { return q.fieldByName(QLatin1String(c)); };
    f("CODIGO_EMPRESA").setAsInteger(1);
    // Company 1 was set to UF MS by the suite, and the formula is found by that UF together with
    // the benefit code, so one exit fills the three fields checked below.
    janela->Edit_CodigoEmpresaExit();
    EXPECT_EQ(f("UF").asString(), QStringLiteral("MS"));
    EXPECT_EQ(f("RAZAO_SOCIAL").asString(), QStringLiteral("FRIGORÍFICO TESTE"));
    EXPECT_EQ(f("FORMULA").asString(), QStringLiteral("BASE * ALIQUOTA"));
    f("CODIGO_EMPRESA").setAsInteger(99);
    {
        ScriptedDialogs caixas;
        caixas.expect(K::Warning, QStringLiteral("Empresa não cadastrada."));
        // 99 is not a registered company. The values filled for company 1 must go, or the benefit
        // would keep another company's UF and formula.
        EXPECT_THROW(janela->Edit_CodigoEmpresaExit(), Abort);
    }
    for (const char* c : {"UF", "RAZAO_SOCIAL", "FORMULA"}) EXPECT_TRUE(f(c).isNull()) << c;

    campo("REDUCAO").setAsInteger(10);  // CST 000 opened with none
    f("POSSUI_RESOLUCAO_SEFAZ_33").setAsInteger(1);
    // Field and box are both set before the handler runs, since setting the box from code does not
    // go through the user's click.
    janela->chkPossuiResolucaoSefaz33->setChecked(true);
    janela->chkPossuiResolucaoSefaz33Click();
    // The rate is the item's 12 and the reduction its 10, both copied at the moment the box is
    // ticked; unticking takes the reduction back to 0.
    EXPECT_EQ(f("ALIQUOTA_BENEFICIO_FISCAL").asDecimal(), Decimal::fromInt(12));
    EXPECT_EQ(f("REDUCAO_BENEFICIO_FISCAL").asDecimal(), Decimal::fromInt(10));
    janela->chkPossuiResolucaoSefaz33->setChecked(false);
    janela->chkPossuiResolucaoSefaz33Click();
    EXPECT_TRUE(f("REDUCAO_BENEFICIO_FISCAL").asDecimal().isZero());

    f("GERAR_TITULO_PAGAR_RETENCAO").setAsInteger(1);
    f("ALIQUOTA_RETENCAO").setAsInteger(4);
    f("EMPRESA_LOCAL_RETENCAO").setAsInteger(1);
    f("CODIGO_ESPECIE").setAsString(QStringLiteral("TRF"));
    // The user types the code TRF; leaving the edit finds its key, 901, which is what the benefit
    // stores.
    janela->DBEdit13Exit();
    EXPECT_EQ(f("ESPECIE_RETENCAO").asString(), QStringLiteral("901"));
    janela->chkGeraTituloPagarRetencao->setChecked(false);
    // Unticking sets the rate to 0 and clears the company and both forms of the kind, so no
    // half-filled retention is left.
    janela->chkGeraTituloPagarRetencaoClick();
    EXPECT_TRUE(f("ALIQUOTA_RETENCAO").asDecimal().isZero());
    for (const char* c : {"EMPRESA_LOCAL_RETENCAO", "CODIGO_ESPECIE", "ESPECIE_RETENCAO"}) EXPECT_TRUE(f(c).isNull()) << c;
    EXPECT_FALSE(janela->DBEdit12->isEnabled());
}

// The substitution variables offered are the benefit's; the chosen one goes in at the caret.
// A previous observation of the same benefit replaces the text.
TEST_F(GrupoIcmsListasTest, VariaveisEObservacoesAnterioresDoBeneficio) {
    itemGravado(QString(), QString());
    abreItem(false);
    gravaBeneficio(cpCompleto);
    item->Qr_BeneficioFiscal.close();
    item->Qr_BeneficioFiscal.open();
    QStringList oferecidos, observacoes;
    ModalDriver olha([&](QWidget* w) {
        auto* janela = qobject_cast<TF_Grupo_Icms_Item_BeneficioFiscal*>(w);
        ASSERT_NE(janela, nullptr);
        db::Query& q = item->Qr_BeneficioFiscal;
        // The text ends in a space and the caret is moved to its end, so an insertion at the caret
        // gives VALOR [DECRETO]. An insertion at the start or a replacement would give something
        // else.
        q.fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("VALOR "));
        janela->memObservacao->setFocus();
        janela->memObservacao->moveCursor(QTextCursor::End);
        // A second driver inside the first: the outer one is handling the benefit window, and the
        // look-up that the button opens blocks in its turn until this one closes it.
        ModalDriver variaveis([&](QWidget* d) {
            auto* pesquisa = qobject_cast<TF_PesquisaGlobal5*>(d);
            ASSERT_NE(pesquisa, nullptr);
            db::Query& lista = pesquisa->Query();
            for (lista.first(); !lista.eof(); lista.next()) oferecidos << lista.field(0).asString();
            // Moves to the row to insert, since the loop above ran to the end of the list and OK
            // takes the current row.
            lista.locate(lista.field(0).fieldName(), {QStringLiteral("[DECRETO]")});
            pesquisa->B_OK->click();
        });
        janela->B_AdicionaVariavelDados->click();
        EXPECT_TRUE(variaveis.ran());
        EXPECT_EQ(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), QStringLiteral("VALOR [DECRETO]"));
        ModalDriver anteriores([&](QWidget* d) {
            auto* dialogo = qobject_cast<TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais*>(d);
            ASSERT_NE(dialogo, nullptr);
            for (dialogo->Qr_Formulas.first(); !dialogo->Qr_Formulas.eof(); dialogo->Qr_Formulas.next())
                observacoes << dialogo->Qr_Formulas.field(0).asString();
            dialogo->Qr_Formulas.first();
            dialogo->B_Retornar->click();
        });
        janela->B_SubstituirVariavelDados->click();
        EXPECT_TRUE(anteriores.ran());
        // The whole text is replaced by the earlier observation; VALOR [DECRETO] is gone.
        EXPECT_EQ(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), QStringLiteral("CRÉDITO PRESUMIDO [VALOR_CREDITO_PRESUMIDO]"));
        // The row is cancelled and the window hidden, not closed, so the question about saving
        // changes is not asked.
        q.cancel();
        w->hide();
    });
    item->Spb_AdicionarBeneficioFiscal->click();
    ASSERT_TRUE(olha.ran());
    // Sorted so that the comparison depends on which variables are offered and not on their order.
    oferecidos.sort();
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("[ALIQUOTA_CREDITO_PRESUMIDO]"), QStringLiteral("[DECRETO]"),
                                       QStringLiteral("[VALOR_CREDITO_PRESUMIDO]")}));
    EXPECT_EQ(observacoes, QStringList{QStringLiteral("CRÉDITO PRESUMIDO [VALOR_CREDITO_PRESUMIDO]")});
}

// A refused benefit keeps its window open with what was typed, and nothing is written.
TEST_F(GrupoIcmsListasTest, BeneficioRecusadoFicaNaJanela) {
    itemGravado(QString(), QString());
    abreItem(false);
    bool aberta = false;
    QString decreto;
    ModalDriver olha([&](QWidget* w) {
        auto* janela = qobject_cast<TF_Grupo_Icms_Item_BeneficioFiscal*>(w);
        ASSERT_NE(janela, nullptr);
        cpCompleto(item->Qr_BeneficioFiscal);
        // The row is complete except for this field, so the message must be about it and no other
        // check can fail first.
        item->Qr_BeneficioFiscal.fieldByName(QStringLiteral("CODIGO_AJUSTE")).clear();
        {
            ScriptedDialogs caixas;
            caixas.expect(K::Information, QStringLiteral("O campo Código Ajuste Doc. Fiscal da Apuração e EFD deve ser informado!"));
            // The refusal is handled inside the click: the message is shown and control returns
            // here with the window still open.
            janela->B_Grava->click();
        }
        aberta = janela->isVisible();
        decreto = item->Qr_BeneficioFiscal.fieldByName(QStringLiteral("DECRETO")).asString();
        // The typed values are still there, so closing asks whether to save them; No discards the
        // row. The earlier set of expected boxes has ended with its block.
        ScriptedDialogs caixas;
        caixas.expect(K::Confirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), Dialogs::Button::No);
        w->close();
    });
    item->Spb_AdicionarBeneficioFiscal->click();
    ASSERT_TRUE(olha.ran());
    EXPECT_TRUE(aberta);
    EXPECT_EQ(decreto, QStringLiteral("DECRETO 11.803/2005"));
    EXPECT_EQ(contagem(QStringLiteral("zorve_ven.grupo_icms_beneficio_fiscal")), QStringLiteral("0"));
    EXPECT_EQ(F_Grupo_Icms_Item_BeneficioFiscal, nullptr);
    // The discarded row must leave the list as well as stay out of the table.
    EXPECT_EQ(item->Qr_BeneficioFiscal.recordCount(), 0);
}

// ---- conference report -------------------------------------------------------------------------------

TEST_F(GrupoIcmsListasTest, RelatorioDeConferenciaMostraOsImpostosSoDeQuemTem) {
    // The items are made to differ: 500 goes to SP and has two taxes, 501 stays in the state and
    // has none. SP is inserted first, so finding DE first in the report shows that the report does
    // the sorting.
    sql(QStringLiteral(R"SQL(
INSERT INTO zorve_ven.item_grupo_icms (sequencial_item_grupo_icms, destino, sequencial_grupo_icms, codigo_natureza_operacao,
       sequencial_categoria_pedido, codigo_situacao_tributaria, aliquota, reducao, gera_comissao, gera_contas_receber,
       gera_saida_estoque, observacao)
VALUES (500, 'SP', 1, 6201, 1, '000', 12, 0, 1, 0, 1, 'INTERESTADUAL'),
       (501, 'DE', 1, 5201, 1, '020', 17, 33.33, 0, 1, 0, 'DENTRO DO ESTADO');
INSERT INTO zorve_ven.item_grupo_icms_imposto (sequencial_item_grupo_icms, ordem, codigo_tipo_imposto, aliquota)
VALUES (500, 1, 20, 2.5), (500, 2, 1, 1);
)SQL"));
    abreGrupo();
    detalhe->Q_Relatorio.close();
    // The parameter is the group's key, 1, while the report prints its code, 100.
    detalhe->Q_Relatorio.paramByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS")).setAsInteger(1);
    detalhe->Q_Relatorio.open();
    const std::unique_ptr<report::Report> relatorio = detalhe->CriaRelatorio();
    // The process number is part of the file name, so test processes running side by side do not
    // overwrite each other's report.
    const QString pdf = QDir(QDir::tempPath()).filePath(QStringLiteral("conferencia_grupo_icms_%1.pdf").arg(QCoreApplication::applicationPid()));
    const auto apaga = qScopeGuard([&pdf] { QFile::remove(pdf); });
    relatorio->device = report::Report::Device::PdfFile;
    relatorio->outputFileName = pdf;
    ASSERT_TRUE(relatorio->print());
    // Runs of spaces and line breaks become single spaces, so the expected texts can span columns
    // or lines of the page.
    const QString texto = pdfText(pdf).simplified();
    for (const char* esperado : {"Grupo ICMS: 100 GADO", "Destino: DE", "Destino: SP", "DENTRO DO ESTADO", "INTERESTADUAL",
                                 "1 - DEVOLUÇÃO DE COMPRA", "020 - REDUÇÃO", "33,33", "Ordem Tipo Imposto Nome Aliquota",
                                 "1 20 SAÍDA 2,50", "2 1 ICMS 1,00", "Zorve - Sistemas Corporativos", "Usuário:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The tax heading is printed for item 500 and must be left out for item 501, which has no
    // taxes.
    EXPECT_EQ(texto.count(QStringLiteral("Impostos Agregados")), 1) << texto.toStdString();
    // The destination groups in order: DE before SP.
    EXPECT_LT(texto.indexOf(QStringLiteral("Destino: DE")), texto.indexOf(QStringLiteral("Destino: SP")));

    // "&Imprime" and Ctrl+P preview it.
    {
        ModalDriver fecha([](QWidget* w) { w->close(); });
        detalhe->SpeedButton1->click();
        EXPECT_TRUE(fecha.ran());
    }
    detalhe->activateWindow();
    // A shortcut is delivered only to the active window, so the record window is made active
    // before the key is sent.
    QApplication::setActiveWindow(detalhe);
    ModalDriver fecha([](QWidget* w) {
        EXPECT_NE(qobject_cast<TF_Preview*>(w), nullptr);
        w->close();
    });
    // The key press returns after the preview has been closed, so the driver above has to be
    // waiting already. It also checks that the window opened is the preview.
    QTest::keyClick(detalhe, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(fecha.ran());
}

}  // namespace
