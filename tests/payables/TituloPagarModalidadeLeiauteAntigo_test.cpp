// The older remittance layouts of the modality window: bank 237 when its layout is not
// "CNAB 240" and bank 399. The page each entry form shows at show and when picked in the
// tab's combo box, what the pick writes and enables, the slip entry on bank 399's slip page
// saved through the tab, bank 399's payment code and the defaults the tabs' controls fill in.
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_DataModule_Library.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ModalidadeDemo.h"
#include "TitulosDemo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

class ModalidadeLeiauteAntigoTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        ultimaChave = adminValor(QStringLiteral("SELECT max(sequencial_titulo_pagar) FROM zorve_fin.titulo_pagar"));
        admin(QStringLiteral("UPDATE zorve.config_zorve SET validar_cnpj_cpf = 0, aprovacao_pagamento = 1, utiliza_replicacao_dados = 0;"
                             "UPDATE zorve_fin.parametros SET dias_minimo_vencimento = 0;"
                             "UPDATE zorve_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237"));
        lista = std::make_unique<TF_Titulo_Pagar>();
        chave = copiaTitulo(91002, QStringLiteral("valor = 1000, multa = 0, mora_diaria = 0, desconto = 0, abatimento = 0"));
        fornecedor = adminValor(QStringLiteral("SELECT codigo_fornecedor FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave));
        bancoDoFornecedor = adminValor(QStringLiteral("SELECT coalesce(codigo_banco::text, 'NULL') FROM zorve_mat.fornecedor"
                                                      " WHERE codigo_fornecedor = %1").arg(fornecedor));
    }
    void TearDown() override {
        lista.reset();
        admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar > %1;"
                             "UPDATE zorve_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237;"
                             "UPDATE zorve_mat.fornecedor SET codigo_banco = %2 WHERE codigo_fornecedor = %3")
                  .arg(ultimaChave, bancoDoFornecedor, fornecedor));
        DataModuleFixture::TearDown();
    }

    TF_Titulo_Pagar_Detalhe& abre() { return abreModalidadesDoTitulo(*lista, chave); }
    // The window shown over a stored row of the bank (in edit), as the title window opens it.
    TF_Titulo_Pagar_Detalhe_Modalidade& mostra(TF_Titulo_Pagar_Detalhe& j, int banco, const QString& forma,
                                               const QString& bancoFornecedor = {}) {
        admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1;"
                             "INSERT INTO zorve_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, valor, codigo_banco_modalidade,"
                             " modalidade_pagamento, descricao_modalidade, codigo_banco_fornecedor) VALUES (%1, 10, %2, '%3', 'x', %4)")
                  .arg(chave)
                  .arg(banco)
                  .arg(forma, bancoFornecedor.isEmpty() ? QStringLiteral("NULL") : bancoFornecedor));
        // The registry's bank would stand in for a row without one.
        admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET codigo_banco = NULL WHERE codigo_fornecedor = %1").arg(fornecedor));
        j.AbreModalidades();
        j.Q_Titulo_Modalidade.last();
        j.Q_Titulo_Modalidade.edit();
        TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
        w.show();
        return w;
    }
    // The window over a new row of the bank, its tab chosen as the paying bank's exit does.
    TF_Titulo_Pagar_Detalhe_Modalidade& nova(TF_Titulo_Pagar_Detalhe& j, int banco) {
        TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
        w.MainTable = &j.Q_Titulo_Modalidade;
        j.Q_Titulo_Modalidade.insert();
        campo(j, "CODIGO_BANCO_MODALIDADE").setAsInteger(banco);
        w.DBEdit2Exit();
        return w;
    }
    db::Field& campo(TF_Titulo_Pagar_Detalhe& j, const char* nome) { return j.Q_Titulo_Modalidade.fieldByName(QLatin1String(nome)); }
    static QString paginas(TF_Titulo_Pagar_Detalhe_Modalidade& w, const char* controle) {
        auto* p = w.Controle<QTabWidget>(QLatin1String(controle));
        if (p->isHidden()) return {};
        QStringList visiveis;
        for (int i = 0; i < p->count(); ++i)
            if (p->isTabVisible(i)) visiveis << p->widget(i)->objectName();
        return visiveis.join(u' ') + QStringLiteral(" > ") + p->currentWidget()->objectName() + QStringLiteral(" \"") +
               p->tabText(p->currentIndex()) + u'"';
    }
    static bool visivel(TF_Titulo_Pagar_Detalhe_Modalidade& w, const char* nome) { return !w.Controle(QLatin1String(nome))->isHidden(); }
    static bool soLeitura(TF_Titulo_Pagar_Detalhe_Modalidade& w, const char* nome) {
        if (auto* g = w.Controle<DBRadioGroup>(QLatin1String(nome))) return g->isReadOnly();
        return w.Controle<QLineEdit>(QLatin1String(nome))->isReadOnly();
    }
    // Picks an item of a combo box with the mouse.
    static void escolhe(TF_Titulo_Pagar_Detalhe_Modalidade& w, const char* combo, int item) {
        auto* c = w.Controle<DBComboBox>(QLatin1String(combo));
        c->setCurrentIndex(item);
        emit c->activated(item);
    }

    QString ultimaChave, fornecedor, bancoDoFornecedor;
    int chave = 0;
    std::unique_ptr<TF_Titulo_Pagar> lista;
};

// Bank 237, older layout: the stored entry form's page when the window is shown, the value
// edit's lock and the page's optional controls; the DDA page's panel by the slip's bank.
// One window serves every case in turn, as it does for the user.
TEST_F(ModalidadeLeiauteAntigoTest, BradescoNaMostra) {
    struct Caso {
        const char* forma;
        const char* banco;
        const char* paginas;
        bool valorTravado;
        std::vector<std::pair<const char*, bool>> visiveis;
    } casos[] = {
        {"01", "", "TabSheet_cc > TabSheet_cc \"Crédito em Conta Corrente\"", false,
         {{"Label45", true}, {"AdrockRadioGroup5", true}, {"Label3", false}, {"AdrockDBDateTimeEdit1", false}}},
        {"05", "", "TabSheet_cc > TabSheet_cc \"Crédito em Conta Corrente Real Time\"", false,
         {{"Label45", false}, {"AdrockDBDateTimeEdit1", true}}},
        {"02", "", "TabSheet_ChequeOp > TabSheet_ChequeOp \"Cheque OP\"", true, {}},
        {"03", "", "TabSheet_doc > TabSheet_doc \"DOC - Documento de Ordem de Crédito\"", false,
         {{"Label2", false}, {"AdrockDBDateTimeEdit4", false}, {"AdrockRadioGroup3", true}}},
        {"07", "", "TabSheet_doc > TabSheet_doc \"TED CIP\"", true, {{"AdrockDBDateTimeEdit4", true}}},
        {"08", "", "TabSheet_doc > TabSheet_doc \"TED STR\"", false, {{"AdrockDBDateTimeEdit4", true}}},
        {"30", "1", "TabDDA > TabDDA \"Rastreamento de Titulos (DDA)\"", false, {{"Panel14", true}}},
        {"31", "1", "TabSheet_terceiro > TabSheet_terceiro \"Título de Terceiro\"", true, {}},
        {"30", "237", "TabDDA > TabDDA \"Rastreamento de Titulos (DDA)\"", true, {{"Panel14", false}}},
        {"30", "", "TabDDA > TabDDA \"Rastreamento de Titulos (DDA)\"", true, {{"Panel14", false}}},
    };
    TF_Titulo_Pagar_Detalhe& j = abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.forma) + "/" + c.banco);
        TF_Titulo_Pagar_Detalhe_Modalidade& w = mostra(j, 237, QLatin1String(c.forma), QLatin1String(c.banco));
        EXPECT_EQ(w.PageControl1->currentWidget(), w.TabBradesco);
        EXPECT_EQ(paginas(w, "PageControl2"), QString::fromUtf8(c.paginas));
        EXPECT_EQ(w.DBEdit1->isReadOnly(), c.valorTravado);
        for (const auto& [nome, mostrado] : c.visiveis) EXPECT_EQ(visivel(w, nome), mostrado) << nome;
        if (QLatin1String(c.forma) == QLatin1String("31")) {
            EXPECT_EQ(w.Controle<QLabel>(QStringLiteral("lbbanco"))->text(), QStringLiteral("BANCO DO BRASIL S.A."));
        }
        w.hide();
        j.Q_Titulo_Modalidade.cancel();
    }
}

// Bank 237, older layout, picked in the combo box: the code, the page and its caption, the
// value edit, and on a new row the defaults ("TED CIP" takes the other holder, a credit the
// document type "Outros"); "TED STR" leaves the DOC/TED kind alone.
TEST_F(ModalidadeLeiauteAntigoTest, FormasDoBradesco) {
    struct Caso {
        int item;
        const char* codigo;
        const char* paginas;
        bool valorTravado;
        const char* campoLivre;
        const char* tipoDocumento;
    } casos[] = {
        {0, "01", "TabSheet_cc > TabSheet_cc \"Crédito em Conta Corrente\"", false, "", "05"},
        {1, "02", "TabSheet_ChequeOp > TabSheet_ChequeOp \"Cheque OP\"", true, "", ""},
        {2, "03", "TabSheet_doc > TabSheet_doc \"DOC - Documento de Ordem de Crédito\"", false, "", ""},
        {3, "05", "TabSheet_cc > TabSheet_cc \"Crédito em Conta Corrente Real Time\"", false, "", ""},
        {4, "07", "TabSheet_doc > TabSheet_doc \"TED CIP\"", true, "C", ""},
        {5, "08", "TabSheet_doc > TabSheet_doc \"TED STR\"", false, "", ""},
        {6, "31", "TabSheet_terceiro > TabSheet_terceiro \"Título de Terceiro\"", true, "", ""},
        {7, "30", "TabDDA > TabDDA \"Rastreamento de Titulos (DDA)\"", true, "", ""},
    };
    TF_Titulo_Pagar_Detalhe& j = abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        TF_Titulo_Pagar_Detalhe_Modalidade& w = nova(j, 237);
        ASSERT_EQ(w.leiaute_pagfor, QStringLiteral("PAGFOR"));
        campo(j, "CAMPO_LIVRE").clear();
        campo(j, "TIPO_DOCUMENTO").clear();
        escolhe(w, "DBComboBox1", c.item);
        EXPECT_EQ(campo(j, "MODALIDADE_PAGAMENTO").asString(), QLatin1String(c.codigo));
        EXPECT_EQ(paginas(w, "PageControl2"), QString::fromUtf8(c.paginas));
        EXPECT_EQ(w.DBEdit1->isReadOnly(), c.valorTravado);
        EXPECT_EQ(campo(j, "CAMPO_LIVRE").asString(), QLatin1String(c.campoLivre));
        EXPECT_EQ(campo(j, "TIPO_DOCUMENTO").asString(), QLatin1String(c.tipoDocumento));
        j.Q_Titulo_Modalidade.cancel();
    }
    // The DDA panel asks for the slip's data only for another bank's slip.
    TF_Titulo_Pagar_Detalhe_Modalidade& w = nova(j, 237);
    for (const auto& [banco, painel] : {std::pair{1, true}, {237, false}, {0, false}}) {
        SCOPED_TRACE(banco);
        if (banco) campo(j, "CODIGO_BANCO_FORNECEDOR").setAsInteger(banco);
        else campo(j, "CODIGO_BANCO_FORNECEDOR").clear();
        escolhe(w, "DBComboBox1", 7);
        EXPECT_EQ(visivel(w, "Panel14"), painel);
    }
    // Keys pick nothing: only the mouse chooses an entry form.
    auto* combo = w.Controle<DBComboBox>(QStringLiteral("DBComboBox1"));
    for (int k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_T, Qt::Key_End}) QTest::keyClick(combo, static_cast<Qt::Key>(k));
    EXPECT_EQ(campo(j, "MODALIDADE_PAGAMENTO").asString(), QStringLiteral("30"));
    EXPECT_EQ(combo->currentIndex(), 7);
    j.Q_Titulo_Modalidade.cancel();
    // The screen configuration gives a new row the same defaults.
    for (const auto& [forma, nome, valor] : {std::tuple{"07", "CAMPO_LIVRE", "C"}, {"01", "TIPO_DOCUMENTO", "05"}}) {
        SCOPED_TRACE(forma);
        nova(j, 237);
        campo(j, nome).clear();
        campo(j, "MODALIDADE_PAGAMENTO").setAsString(QLatin1String(forma));
        w.ConfiguraTelaBanco();
        EXPECT_EQ(campo(j, nome).asString(), QLatin1String(valor));
        j.Q_Titulo_Modalidade.cancel();
    }
    // Another bank's tab gets its value edit back.
    nova(j, 1);
    EXPECT_FALSE(w.DBEdit1->isReadOnly());
    j.Q_Titulo_Modalidade.cancel();
}

// Bank 399 at show: the transfer page captioned by entry form with purpose, branch and
// account locked as the form asks and the payment code only for federal taxes; the slip
// forms show the slip page and look the slip's bank up.
TEST_F(ModalidadeLeiauteAntigoTest, HSBCNaMostra) {
    struct Caso {
        const char* forma;
        const char* banco;
        const char* paginas;
        bool finalidade, agencia, conta;  // read-only
        bool codigoPagamento;
    } casos[] = {
        {"01", "399", "TabSheet1 > TabSheet1 \"Crédito em Conta Corrente\"", false, false, false, false},
        {"02", "399", "TabSheet1 > TabSheet1 \"Crédito Administrativo\"", false, false, true, false},
        {"03", "1", "TabSheet1 > TabSheet1 \"DOC - Documento de Ordem de Crédito\"", false, false, false, false},
        {"05", "399", "TabSheet1 > TabSheet1 \"Crédito em Conta Poupança\"", false, true, false, false},
        {"07", "399", "TabSheet1 > TabSheet1 \"Emissão de Cheque Salário\"", false, true, true, false},
        {"34", "399", "TabSheet1 > TabSheet1 \"Arrecadação de Tributos Federeais\"", true, true, true, true},
        {"30", "399", "TabSheet2 > TabSheet2 \"Liquidação de Títulos em Carteira de Cobrança no HSBC\"", true, true, true, true},
        {"31", "237", "TabSheet2 > TabSheet2 \"Liquidação de Títulos em Carteira em outros Bancos\"", true, true, true, true},
    };
    TF_Titulo_Pagar_Detalhe& j = abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma);
        TF_Titulo_Pagar_Detalhe_Modalidade& w = mostra(j, 399, QLatin1String(c.forma), QLatin1String(c.banco));
        EXPECT_EQ(w.PageControl1->currentWidget(), w.TabHSBC);
        EXPECT_EQ(paginas(w, "PageControl3"), QString::fromUtf8(c.paginas));
        if (QLatin1String(c.paginas).startsWith(QLatin1String("TabSheet1"))) {
            EXPECT_EQ(soLeitura(w, "AdrockDBRadioGroup12"), c.finalidade);
            EXPECT_EQ(soLeitura(w, "DBEdit7"), c.agencia);
            EXPECT_EQ(soLeitura(w, "DBEdit9"), c.agencia);
            EXPECT_EQ(soLeitura(w, "DBEdit8"), c.conta);
            EXPECT_EQ(soLeitura(w, "DBEdit10"), c.conta);
            for (const char* n : {"Label17", "DBEdit11", "DBText4", "SpeedButton9"}) EXPECT_EQ(visivel(w, n), c.codigoPagamento) << n;
        } else {
            const char* nome = QLatin1String(c.banco) == QLatin1String("237") ? "BANCO BRADESCO S.A." : "HSBC BANK BRASIL S.A.";
            EXPECT_EQ(w.Controle<QLabel>(QStringLiteral("Label21"))->text(), QLatin1String(nome));
            // The slip's bank brings its default bar-code type.
            if (QLatin1String(c.banco) == QLatin1String("237")) {
                EXPECT_EQ(campo(j, "ID_TIPO_CODBAR").asString(), QStringLiteral("90003"));
            }
        }
        w.hide();
        j.Q_Titulo_Modalidade.cancel();
    }
}

// Bank 399 picked in the combo box: the code and page, the supplier bank's default (the
// paying bank itself), account type and purpose, and the payment code kept only for taxes.
TEST_F(ModalidadeLeiauteAntigoTest, FormasDoHSBC) {
    struct Caso {
        const char* antes;   // "" none
        int item;
        const char* bancoAntes;  // CODIGO_BANCO_FORNECEDOR before ("" empty)
        const char* codigo;
        const char* pagina;
        const char* banco;      // afterwards
        const char* tipoConta;  // afterwards ("-" not checked)
        const char* finalidade;
        bool codigoPagamento;   // controls shown and code kept
    } casos[] = {
        {"", 0, "", "01", "TabSheet1", "399", "1", "", false},
        {"", 0, "237", "01", "TabSheet1", "237", "1", "", false},
        {"", 1, "", "02", "TabSheet1", "399", "", "", false},
        {"", 2, "", "03", "TabSheet1", "", "", "", false},
        {"", 3, "", "05", "TabSheet1", "399", "2", "", false},
        {"", 5, "", "34", "TabSheet1", "399", "", "95", true},
        {"34", 4, "", "07", "TabSheet1", "399", "", "95", false},
        {"", 6, "", "30", "TabSheet2", "399", "1", "1", false},
        {"30", 7, "", "31", "TabSheet2", "", "1", "1", false},
        {"", 7, "237", "31", "TabSheet2", "237", "1", "1", false},
        {"", 8, "", "", "", "", "", "", false},
    };
    TF_Titulo_Pagar_Detalhe& j = abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + "->" + std::to_string(c.item));
        TF_Titulo_Pagar_Detalhe_Modalidade& w = nova(j, 399);
        for (const char* f : {"CODIGO_BANCO_FORNECEDOR", "TIPO_CONTA", "FINALIDADE_DOC", "MODALIDADE_PAGAMENTO"}) campo(j, f).clear();
        if (*c.bancoAntes) campo(j, "CODIGO_BANCO_FORNECEDOR").setAsString(QLatin1String(c.bancoAntes));
        if (*c.antes) escolhe(w, "DBComboBox2", QLatin1String(c.antes) == QLatin1String("34") ? 5 : 6);
        campo(j, "CODIGO_PARAMETRO_PAG_INSS").setAsInteger(2100);
        campo(j, "ID_PARAMETRO_PAGAMENTO_INSS").setAsInteger(90001);
        escolhe(w, "DBComboBox2", c.item);
        EXPECT_EQ(campo(j, "MODALIDADE_PAGAMENTO").asString(), QLatin1String(c.codigo));
        if (*c.pagina) {
            EXPECT_EQ(w.Controle<QTabWidget>(QStringLiteral("PageControl3"))->currentWidget()->objectName(), QLatin1String(c.pagina));
        }
        EXPECT_EQ(campo(j, "CODIGO_BANCO_FORNECEDOR").asString(), QLatin1String(c.banco));
        if (QLatin1String(c.banco) == QLatin1String("399") && QLatin1String(c.pagina) == QLatin1String("TabSheet1")) {
            EXPECT_EQ(campo(j, "BANCO_CREDITO").asString(), QStringLiteral("HSBC BANK BRASIL S.A."));
        }
        EXPECT_EQ(campo(j, "TIPO_CONTA").asString(), QLatin1String(c.tipoConta));
        EXPECT_EQ(campo(j, "FINALIDADE_DOC").asString(), QLatin1String(c.finalidade));
        if (QLatin1String(c.pagina) == QLatin1String("TabSheet1")) {
            EXPECT_EQ(visivel(w, "DBEdit11"), c.codigoPagamento);
            EXPECT_EQ(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS").isNull(), !c.codigoPagamento);
            EXPECT_EQ(soLeitura(w, "AdrockDBRadioGroup12"), c.item == 5);
        }
        j.Q_Titulo_Modalidade.cancel();
    }
    // A pick on the HSBC tab leaves the older Bradesco tab as it was.
    TF_Titulo_Pagar_Detalhe_Modalidade& w = nova(j, 237);
    escolhe(w, "DBComboBox1", 1);
    j.Q_Titulo_Modalidade.cancel();
    const QString bradesco = paginas(w, "PageControl2");
    nova(j, 399);
    escolhe(w, "DBComboBox2", 2);
    EXPECT_EQ(paginas(w, "PageControl2"), bradesco);
    j.Q_Titulo_Modalidade.cancel();
}

// Bank 399's payment code: a known code gives its key and description; an unknown one
// empties both without a message (the row never keeps the key of an earlier code); zero or
// nothing changes nothing.
TEST_F(ModalidadeLeiauteAntigoTest, CodigoDePagamentoDoHSBC) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = nova(j, 399);
    escolhe(w, "DBComboBox2", 5);
    struct {
        QVariant codigo;
        const char* id;
        const char* descricao;
    } casos[] = {
        {2208, "90002", "Empresas em Geral - CEI"},
        {0, "90002", "Empresas em Geral - CEI"},
        {QVariant(), "90002", "Empresas em Geral - CEI"},
        {9999, "", ""},
        {1007, "90003", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
    };
    ScriptedDialogs nenhumaMensagem;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo.toString().toStdString());
        campo(j, "CODIGO_PARAMETRO_PAG_INSS").setValue(c.codigo);
        w.DBEdit11Exit();
        EXPECT_EQ(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS").asString(), QLatin1String(c.id));
        EXPECT_EQ(campo(j, "DESCRICAO_PARAMETRO_PAG_INSS").asString(), QString::fromUtf8(c.descricao));
    }
    EXPECT_TRUE(nenhumaMensagem.shown().isEmpty());
    j.Q_Titulo_Modalidade.cancel();
}

// A slip of another bank paid through HSBC, entered on its tab and saved with the window's
// button: the slip's bank brings its bar-code type, Enter cuts the code into the row, and
// the row reaches the database with its pieces.
TEST_F(ModalidadeLeiauteAntigoTest, BoletoDeOutroBancoGravadoPelaAba) {
    // The slip pays the whole title.
    admin(QStringLiteral("UPDATE zorve_fin.titulo_pagar SET valor = 1500 WHERE sequencial_titulo_pagar = %1").arg(chave));
    TF_Titulo_Pagar_Detalhe& j = abre();
    ModalDriver motorista([&](QWidget*) {
        TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
        campo(j, "CODIGO_BANCO_MODALIDADE").setAsInteger(399);
        w.DBEdit2Exit();
        EXPECT_EQ(w.PageControl1->currentWidget(), w.TabHSBC);
        escolhe(w, "DBComboBox2", 7);
        campo(j, "CODIGO_BANCO_FORNECEDOR").setAsInteger(237);
        w.DBEdit13Exit();
        EXPECT_EQ(w.Controle<QLabel>(QStringLiteral("Label21"))->text(), QStringLiteral("BANCO BRADESCO S.A."));
        EXPECT_EQ(w.Controle<QLabel>(QStringLiteral("lblTipoCodBarHSBC"))->text(), QStringLiteral("BOLETO BRADESCO"));
        auto* entrada = w.Controle<QLineEdit>(QStringLiteral("edtCodBarHSBC"));
        entrada->setText(QStringLiteral("23792167700001500001234567890123456789012345"));
        w.EntradaBoletoEnter();
        EXPECT_EQ(campo(j, "FATOR_VENCIMENTO").asString(), QStringLiteral("1677"));
        EXPECT_EQ(campo(j, "VALOR_DOCUMENTO").asDecimal().toString(), QStringLiteral("1500.00"));
        campo(j, "VALOR").setAsDecimal(Decimal::parse("1500"));
        w.B_Grava->click();
    });
    j.SpeedButton1Click();
    ASSERT_TRUE(motorista.ran());
    EXPECT_EQ(adminValor(QStringLiteral("SELECT concat_ws('|', codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade,"
                                        " codigo_banco_fornecedor, id_tipo_codbar, fator_vencimento, valor_documento, tipo_conta,"
                                        " finalidade_doc) FROM zorve_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1")
                             .arg(chave)),
              QStringLiteral("399|31|Liquidação de Títulos em Carteira em outros Bancos|237|90003|1677|1500.00|1|1"));
}

// What the tabs' controls put into empty fields when left.
TEST_F(ModalidadeLeiauteAntigoTest, PadroesAoSairDosControles) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = nova(j, 237);
    escolhe(w, "DBComboBox1", 2);
    struct Caso {
        void (TF_Titulo_Pagar_Detalhe_Modalidade::*saida)();
        const char* campo;
        const char* antes;  // "" empty
        const char* depois;
    } casos[] = {
        {&TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit, "CAMPO_LIVRE", "D", "D"},
        {&TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit, "CAMPO_LIVRE", "", "C"},
        {&TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit, "CAMPO_LIVRE", "X", "C"},
        {&TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit, "TIPO_CONTA", "1", "01"},
        {&TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit, "TIPO_CONTA", "11", "11"},
        {&TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit, "FINALIDADE_DOC", "", "1"},
        {&TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit, "FINALIDADE_DOC", "7", "7"},
        {&TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit, "FINALIDADE_DOC", "", "20"},
        {&TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBRadioGroup6Exit, "FINALIDADE_DOC", "10", "10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.campo) + "=" + c.antes);
        if (*c.antes) campo(j, c.campo).setAsString(QLatin1String(c.antes));
        else campo(j, c.campo).clear();
        (w.*c.saida)();
        EXPECT_EQ(campo(j, c.campo).asString(), QLatin1String(c.depois));
    }
    // A payee name left filled is an individual's.
    campo(j, "TIPO_PESSOA_FAVORECIDO").setAsString(QStringLiteral("J"));
    campo(j, "RAZAO_SOCIAL_FAVORECIDO").setAsString(QStringLiteral("FAZENDA BOA VISTA"));
    w.DBEdit32Exit();
    EXPECT_EQ(campo(j, "TIPO_PESSOA_FAVORECIDO").asString(), QStringLiteral("F"));
    // The DOC/TED kind shows the row's purpose for another holder, the title's for the same.
    for (const auto& [tipo, daLinha] : {std::pair{"C", true}, {"D", false}}) {
        campo(j, "CAMPO_LIVRE").setAsString(QLatin1String(tipo));
        w.AdrockRadioGroup2Click();
        EXPECT_EQ(visivel(w, "AdrockRadioGroup3"), daLinha);
        EXPECT_EQ(visivel(w, "AdrockRadioGroup4"), !daLinha);
    }
    j.Q_Titulo_Modalidade.cancel();
}

// The demo's HSBC modality opens on its transfer page with its entry form.
TEST_F(ModalidadeLeiauteAntigoTest, ModalidadeDeDemonstracao) {
    const int titulo = adminValor(QStringLiteral("SELECT sequencial_titulo_pagar FROM zorve_fin.titulo_pagar_modalidade"
                                                 " WHERE codigo_banco_modalidade = 399 AND sequencial_titulo_pagar BETWEEN 91016 AND 91099"))
                           .toInt();
    ASSERT_GT(titulo, 0);
    chave = titulo;
    TF_Titulo_Pagar_Detalhe& j = abre();
    ASSERT_FALSE(j.Q_Titulo_Modalidade.isEmpty());
    j.Q_Titulo_Modalidade.edit();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
    w.show();
    EXPECT_EQ(paginas(w, "PageControl3"), QStringLiteral("TabSheet1 > TabSheet1 \"DOC - Documento de Ordem de Crédito\""));
    EXPECT_EQ(w.Controle<DBComboBox>(QStringLiteral("DBComboBox2"))->currentText(), QStringLiteral("DOC - Documento de Crédito"));
    EXPECT_EQ(campo(j, "BANCO_CREDITO").asString(), QStringLiteral("BANCO DO BRASIL S.A."));
    w.hide();
    j.Q_Titulo_Modalidade.cancel();
    lista->Q_TituloPagar.cancel();
}

// The two tabs on each of their pages as pictures, when ZORVE_SCREENSHOTS names a folder;
// drawn either way.
TEST_F(ModalidadeLeiauteAntigoTest, TelasDosLeiautesAntigos) {
    const QString pasta = qEnvironmentVariable("ZORVE_SCREENSHOTS");
    TF_Titulo_Pagar_Detalhe& j = abre();
    const std::tuple<int, const char*, int> telas[] = {{237, "DBComboBox1", 0}, {237, "DBComboBox1", 2}, {237, "DBComboBox1", 6},
                                                      {237, "DBComboBox1", 1}, {237, "DBComboBox1", 7}, {399, "DBComboBox2", 5},
                                                      {399, "DBComboBox2", 7}};
    for (const auto& [banco, combo, item] : telas) {
        TF_Titulo_Pagar_Detalhe_Modalidade& w = nova(j, banco);
        if (banco == 237) campo(j, "CODIGO_BANCO_FORNECEDOR").setAsInteger(1);
        escolhe(w, combo, item);
        w.resize(1000, 700);
        w.show();
        const QPixmap tela = w.grab();
        EXPECT_FALSE(tela.isNull());
        if (!pasta.isEmpty()) tela.save(QStringLiteral("%1/modalidade_%2_%3.png").arg(pasta).arg(banco).arg(item));
        w.hide();
        j.Q_Titulo_Modalidade.cancel();
    }
}

}  // namespace
