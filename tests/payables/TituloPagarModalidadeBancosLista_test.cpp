// The tabs of the paying banks whose entry forms come from the database (41, 422, 637, 756):
// page, clearing code and emptied columns by entry form, on a new row and on a stored one;
// and the PIX keys (what the key type lets be typed, the checks on leaving, bank 41's
// account lock and clearing house).
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_DataModule_Library.h"
#include "framework/U_PesquisaGlobal.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "support/DataModuleFixture.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "PesquisaRespondida.h"
#include "ModalidadeDemo.h"
#include "TitulosDemo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

const char* paginasDe(int banco) {
    switch (banco) {
    case 41: return "pgcBanrisulTipoDocumentos";
    case 422: return "pgcSafraTipoDocumentos";
    case 637: return "pgcSofisaTipoDocumentos";
    default: return "PgCSicoob";
    }
}

// The inner page shown, or "" when the page control is hidden.
QString paginaVisivel(TF_Titulo_Pagar_Detalhe_Modalidade& w, int banco) {
    auto* p = w.Controle<QTabWidget>(QLatin1String(paginasDe(banco)));
    if (p->isHidden()) return {};
    QStringList visiveis;
    for (int i = 0; i < p->count(); ++i)
        if (p->isTabVisible(i)) visiveis << p->widget(i)->objectName();
    EXPECT_EQ(visiveis.size(), 1);
    return p->currentWidget()->objectName();
}

// One entry form of one bank: the row's state before (a stored row in edit, or a new row,
// possibly after another code), the page shown, the clearing code and the clearing group.
struct Caso {
    int banco;
    bool inserir;
    const char* antes;   // a code configured first on the same new row ("" none)
    const char* codigo;
    const char* pagina;
    const char* compensacao;  // CODIGO_COMPENSACAO afterwards
    int camaraAtiva;          // 1 enabled, 0 disabled, -1 not checked
    bool codBarMantido;       // ID_TIPO_CODBAR kept
    bool boletoMantido;       // the slip's bar code kept
    const char* finalidade = nullptr;  // FINALIDADE_DOC afterwards, when checked
};


class ModalidadeBancosListaTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }

    void SetUp() override {
        DataModuleFixture::SetUp();
        ultimaChave = adminValor(QStringLiteral("SELECT max(sequencial_titulo_pagar) FROM zorve_fin.titulo_pagar"));
        admin(QStringLiteral("UPDATE zorve.config_zorve SET validar_cnpj_cpf = 0, aprovacao_pagamento = 1, utiliza_replicacao_dados = 0"));
        lista = std::make_unique<TF_Titulo_Pagar>();
        chave = copiaTitulo(91002, QStringLiteral("valor = 1000"));
    }
    void TearDown() override {
        lista.reset();
        admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar > %1").arg(ultimaChave));
        DataModuleFixture::TearDown();
    }

    TF_Titulo_Pagar_Detalhe& abre() { return abreModalidadesDoTitulo(*lista, chave); }
    // The window over a new row of the paying bank, or over a stored row of it in edit.
    TF_Titulo_Pagar_Detalhe_Modalidade& janela(TF_Titulo_Pagar_Detalhe& j, int banco, bool inserir, const QString& codigo = {}) {
        if (!inserir) {
            admin(QStringLiteral("DELETE FROM zorve_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = %1;"
                                 "INSERT INTO zorve_fin.titulo_pagar_modalidade (sequencial_titulo_pagar, valor, codigo_banco_modalidade,"
                                 " modalidade_pagamento, descricao_modalidade) VALUES (%1, 10, %2, '%3', 'x')")
                      .arg(chave)
                      .arg(banco)
                      .arg(codigo));
            j.AbreModalidades();
            j.Q_Titulo_Modalidade.last();
            j.Q_Titulo_Modalidade.edit();
        }
        TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
        w.MainTable = &j.Q_Titulo_Modalidade;
        if (!j.Q_Titulo_Modalidade.isEditing()) j.Q_Titulo_Modalidade.insert();
        campo(j, "CODIGO_BANCO_MODALIDADE").setAsInteger(banco);
        w.leiaute_pagfor.clear();
        w.MostraTabBanco();
        return w;
    }
    db::Field& campo(TF_Titulo_Pagar_Detalhe& j, const char* nome) { return j.Q_Titulo_Modalidade.fieldByName(QLatin1String(nome)); }

    void roda(const std::vector<Caso>& casos) {
        TF_Titulo_Pagar_Detalhe& j = abre();
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3->%4").arg(c.banco).arg(c.inserir ? "insere" : "edita",
                                                                          QLatin1String(c.antes), QLatin1String(c.codigo))
                             .toStdString());
            TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, c.banco, c.inserir, QLatin1String(c.codigo));
            campo(j, "CODIGO_COMPENSACAO").setAsString(QStringLiteral("700"));
            if (*c.antes) {
                campo(j, "MODALIDADE_PAGAMENTO").setAsString(QLatin1String(c.antes));
                w.ConfiguraTelaBanco();
                EXPECT_EQ(w.ModalidadeLimpa(), QLatin1String(c.antes));
            }
            campo(j, "ID_TIPO_CODBAR").setAsInteger(1);
            campo(j, "CODIGO_BARRA_BOLETO").setAsString(QStringLiteral("23790000000000"));
            campo(j, "CODIGO_COMPENSACAO").setAsString(QStringLiteral("700"));
            campo(j, "MODALIDADE_PAGAMENTO").setAsString(QLatin1String(c.codigo));
            w.ConfiguraTelaBanco();
            EXPECT_EQ(paginaVisivel(w, c.banco), QLatin1String(c.pagina));
            EXPECT_EQ(campo(j, "CODIGO_COMPENSACAO").asString(), QLatin1String(c.compensacao));
            if (c.camaraAtiva >= 0) {
                const char* camara = c.banco == 41    ? "rgpBanrisulCamaraCompensacao"
                                     : c.banco == 422 ? "rgpSafraCamaraCompensacao"
                                     : c.banco == 637 ? "rgpSofisaCamaraCompensacao"
                                                      : "cxDBRadioGroup28";
                EXPECT_EQ(w.Controle(QLatin1String(camara))->isEnabled(), c.camaraAtiva == 1);
            }
            EXPECT_EQ(!campo(j, "ID_TIPO_CODBAR").isNull(), c.codBarMantido);
            EXPECT_EQ(!campo(j, "CODIGO_BARRA_BOLETO").isNull(), c.boletoMantido);
            if (c.finalidade) {
                EXPECT_EQ(campo(j, "FINALIDADE_DOC").asString(), QLatin1String(c.finalidade));
            }
            // A new row's payee is a person, unless the tax page has no payee at all.
            if (c.inserir && !QLatin1String(c.pagina).contains(QLatin1String("Tribut"))) {
                EXPECT_EQ(campo(j, "TIPO_PESSOA_FAVORECIDO").asString(), QStringLiteral("F"));
            }
            j.Q_Titulo_Modalidade.cancel();
        }
    }
    QString ultimaChave;
    int chave = 0;
    std::unique_ptr<TF_Titulo_Pagar> lista;
};


// Bank 41: transfers set the clearing code (in the configure routine while editing, in the
// clear routine on insert), "20" is a slip code, "05" keeps its slip columns on insert.
TEST_F(ModalidadeBancosListaTest, Banrisul) {
    roda({
        {41, false, "", "03", "tabBanrisulContaCorrente", "700", 0, true, true},
        {41, false, "", "41", "tabBanrisulContaCorrente", "018", 0, true, true},
        {41, false, "", "10", "tabBanrisulContaCorrente", "700", 1, true, true},
        {41, true, "", "10", "tabBanrisulContaCorrente", "018", 0, true, false, "20"},
        {41, true, "", "05", "tabBanrisulContaCorrente", "700", 0, true, true},
        {41, true, "", "01", "tabBanrisulContaCorrente", "", 1, true, false, "20"},
        {41, false, "", "45", "tabBanrisulContaCorrente", "009", 0, true, true},
        {41, true, "", "20", "tabBanrisulTT", "", -1, true, false, "3"},
        {41, true, "", "16", "tabBanrisulTributo", "", -1, false, false, "3"},
        {41, true, "30", "01", "tabBanrisulContaCorrente", "", 1, false, false},
        {41, false, "", "99", "", "700", -1, true, true},
        {41, true, "", "", "", "", -1, true, true},
    });
}

// Bank 422: the clearing group follows the code and is disabled; a cheque hides it.
TEST_F(ModalidadeBancosListaTest, Safra) {
    roda({
        {422, false, "", "TED", "tabSafraContaCorrente", "02", 0, true, true},
        {422, false, "", "DOC", "tabSafraContaCorrente", "01", 0, true, true},
        {422, true, "", "CC", "tabSafraContaCorrente", "03", 0, true, false},
        {422, true, "", "COB", "tabSafraTitulo", "", -1, false, false},
        {422, false, "", "01", "", "700", -1, true, true},
    });
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 422, false, QStringLiteral("CHQ"));
    w.ConfiguraTelaBanco();
    auto* p = w.Controle<QTabWidget>(QStringLiteral("pgcSafraTipoDocumentos"));
    EXPECT_EQ(p->tabText(p->currentIndex()), QStringLiteral("Cheque Administrativo"));
    EXPECT_TRUE(w.Controle(QStringLiteral("pnlSafraCamaraCompensacao"))->isHidden());
    EXPECT_EQ(campo(j, "TIPO_DOCUMENTO").asString(), QStringLiteral("OUT"));
    j.Q_Titulo_Modalidade.cancel();
}

// Bank 637: "20" is a tax code there; PIX has its own page; a move from a slip code to a
// transfer drops the bar-code type, a move between transfers keeps it.
TEST_F(ModalidadeBancosListaTest, Sofisa) {
    roda({
        {637, false, "", "03", "tabSofisaContaCorrente", "700", 0, true, true},
        {637, true, "", "03", "tabSofisaContaCorrente", "700", 0, true, false, "20"},
        {637, false, "", "01", "tabSofisaContaCorrente", "", 1, true, true},
        {637, true, "", "44", "tabSofisaContaCorrente", "018", 0, true, false},
        {637, true, "", "20", "tabSofisaTributo", "", -1, false, false, "3"},
        {637, true, "30", "01", "tabSofisaContaCorrente", "", 1, false, false},
        {637, true, "03", "01", "tabSofisaContaCorrente", "", 1, true, false},
        {637, false, "", "47", "tabSofisaPIX", "700", -1, true, true},
    });
}

TEST_F(ModalidadeBancosListaTest, Sicoob) {
    roda({
        {756, false, "", "03", "TbSCreditoCCSicoob", "700", 0, true, true},
        {756, true, "", "41", "TbSCreditoCCSicoob", "018", 0, true, false, "20"},
        {756, false, "", "01", "TbSCreditoCCSicoob", "", 1, true, true},
        {756, true, "", "31", "TbSDupBancariaSicoob", "", -1, true, false, "3"},
        {756, true, "31", "43", "TbSCreditoCCSicoob", "018", 0, false, false},
        {756, true, "", "20", "", "700", -1, true, true},
        {756, false, "", "44", "", "700", -1, true, true},
    });
}

// The tax page by code: "16" shows the payment-code controls and takes a day in the period,
// "17" hides them and takes month and year; the payee panel is hidden for both.
TEST_F(ModalidadeBancosListaTest, PaginaDeTributos) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    for (const auto& [codigo, mostra, legenda, tamanho] :
         {std::tuple{"16", true, "Exercício (DDMMAAAA)", 8}, {"17", false, "Exercício (MMAAAA)", 6}}) {
        SCOPED_TRACE(codigo);
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 756, false, QLatin1String(codigo));
        w.ConfiguraTelaBanco();
        EXPECT_EQ(paginaVisivel(w, 756), QStringLiteral("TbSTributoSicoob"));
        EXPECT_EQ(!w.Controle(QStringLiteral("Edt_CodigoPagamentoSicoob"))->isHidden(), mostra);
        EXPECT_TRUE(w.Controle(QStringLiteral("PnlFavorecidoCPF_CNPJSicoob"))->isHidden());
        EXPECT_EQ(w.Controle<QLabel>(QStringLiteral("LblExercicioSicoob"))->text(), QString::fromUtf8(legenda));
        EXPECT_EQ(w.Controle<QLineEdit>(QStringLiteral("DBEditExercicioSicoob"))->maxLength(), tamanho);
        j.Q_Titulo_Modalidade.cancel();
    }
}

// The lookup lists the bank's entry forms; picking one stores its code and description.
TEST_F(ModalidadeBancosListaTest, LookupDaFormaDeLancamento) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 41, true);
    auto* c = w.Controle<QComboBox>(QStringLiteral("cmbBanrisulModalidade"));
    const int i = c->findText(QStringLiteral("TED - Outra Titularidade"));
    ASSERT_GE(i, 0);
    c->setCurrentIndex(i);
    emit c->activated(i);
    EXPECT_EQ(campo(j, "MODALIDADE_PAGAMENTO").asString(), QStringLiteral("41"));
    EXPECT_EQ(campo(j, "DESCRICAO_MODALIDADE").asString(), QStringLiteral("TED - Outra Titularidade"));
    EXPECT_EQ(campo(j, "CODIGO_COMPENSACAO").asString(), QStringLiteral("018"));
    EXPECT_EQ(paginaVisivel(w, 41), QStringLiteral("tabBanrisulContaCorrente"));
    j.Q_Titulo_Modalidade.cancel();
}

// ---- PIX keys -------------------------------------------------------------------------------------

// What a key type lets be typed and what leaving the key accepts (public-format examples).
TEST_F(ModalidadeBancosListaTest, ChavesPixPorTipo) {
    struct ChaveCaso {
        const char* tipo;
        const char* digitado;
        const char* texto;     // the key after typing
        const char* mensagem;  // the refusal on leaving, or null when accepted (stored upper-cased)
    };
    const QString email77 = QString(65, u'a') + QStringLiteral("@exemplo.com");  // 77 characters
    const QByteArray email = (email77 + u'x').toUtf8();
    const QByteArray email77u = email77.toUtf8();
    const char* naoEmail = "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.";
    const char* cpf = "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.";
    const ChaveCaso casos[] = {
        {"01", "1a1+987654321999", "+5511987654321", nullptr},
        {"01", "7", "7", nullptr},
        {"02", "fulano@exemplo.com.br", "fulano@exemplo.com.br", nullptr},
        {"02", email.constData(), email77u.constData(), nullptr},
        {"02", "fulano.exemplo.com", "fulano.exemplo.com", naoEmail},
        {"03", "529.982.247-25", "52998224725", nullptr},
        {"03", "11444777000161", "11444777000161", nullptr},
        {"03", "114447770001", "114447770001", cpf},
        {"03", "abc11444777000161", "11444777000161", nullptr},
        {"04", "123e4567-e89b-12d3-a456-426614174000", "123e4567-e89b-12d3-a456-426614174000", nullptr},
        {"04", "0123456789abcdef0123456789abcdef01234567x", "0123456789abcdef0123456789abcdef01234567", nullptr},
    };
    using W = TF_Titulo_Pagar_Detalhe_Modalidade;
    struct Banco {
        int banco;
        const char* chave;
        void (W::*muda)();
        void (W::*sai)();
    };
    // The same routine serves the line edits of banks 41 and 637 and the memos of 237 and 341.
    const Banco bancos[] = {{41, "edt_Banrisul_chave_pix", &W::ckb_Barisul_tipo_chave_pixPropertiesChange, &W::edt_Banrisul_chave_pixExit},
                            {637, "edt_Sofisa_chave_pix", &W::ckb_Sofisa_tipo_chave_pixPropertiesChange, &W::edt_Sofisa_chave_pixExit},
                            {237, "DBM_chave_pix", &W::cxDBRG_tipo_chave_pixPropertiesChange, &W::DBM_chave_pixExit},
                            {341, "memoChave", &W::cxTipoChavePropertiesChange, &W::memoChaveExit}};
    TF_Titulo_Pagar_Detalhe& j = abre();
    for (const Banco& b : bancos)
        for (const ChaveCaso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(b.banco).arg(QString::fromUtf8(c.digitado)).toStdString());
            TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, b.banco, false, QStringLiteral("45"));
            w.ConfiguraTelaBanco();
            campo(j, "TIPO_CHAVE").setAsString(QLatin1String(c.tipo));
            campo(j, "CHAVE_PIX").clear();
            (w.*b.muda)();
            QWidget* e = w.Controle(QLatin1String(b.chave));
            auto* edit = qobject_cast<DBEdit*>(e);
            auto* memo = qobject_cast<DBMemo*>(e);
            ASSERT_TRUE(edit || memo);
            ASSERT_TRUE(e->isEnabled());
            ASSERT_FALSE(edit ? edit->isReadOnly() : memo->isReadOnly());
            QTest::keyClicks(e, QString::fromUtf8(c.digitado));
            EXPECT_EQ(edit ? edit->text() : memo->toPlainText(), QString::fromUtf8(c.texto));
            ASSERT_TRUE(edit ? edit->commit() : memo->commit());
            ScriptedDialogs dialogos;
            if (c.mensagem) {
                dialogos.expect(Kind::Error, QString::fromUtf8(c.mensagem));
                EXPECT_THROW((w.*b.sai)(), Abort);
                EXPECT_EQ(campo(j, "CHAVE_PIX").asString(), QString::fromUtf8(c.texto));
            } else {
                (w.*b.sai)();
                EXPECT_EQ(campo(j, "CHAVE_PIX").asString(), QString::fromUtf8(c.texto).toUpper());
            }
            j.Q_Titulo_Modalidade.cancel();
        }
}

// A new key type on bank 341 starts an empty key; banks 237 and 41 keep a key longer than the
// new maximum until it is edited.
TEST_F(ModalidadeBancosListaTest, MudancaDoTipoDeChave) {
    using W = TF_Titulo_Pagar_Detalhe_Modalidade;
    const std::tuple<int, void (W::*)(), bool> casos[] = {{341, &W::cxTipoChavePropertiesChange, true},
                                                          {237, &W::cxDBRG_tipo_chave_pixPropertiesChange, false},
                                                          {41, &W::ckb_Barisul_tipo_chave_pixPropertiesChange, false}};
    TF_Titulo_Pagar_Detalhe& j = abre();
    for (const auto& [banco, muda, esvazia] : casos) {
        SCOPED_TRACE(banco);
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, banco, false, QStringLiteral("45"));
        w.ConfiguraTelaBanco();
        campo(j, "TIPO_CHAVE").setAsString(QStringLiteral("02"));
        campo(j, "CHAVE_PIX").setAsString(QStringLiteral("FULANO.DE.TAL@EXEMPLO.COM.BR"));
        campo(j, "TIPO_CHAVE").setAsString(QStringLiteral("01"));
        (w.*muda)();
        EXPECT_EQ(campo(j, "CHAVE_PIX").isNull(), esvazia);
        j.Q_Titulo_Modalidade.cancel();
    }
}

// Bank 237's key checks also run at the save of a PIX transfer of banks 341 and 637.
TEST_F(ModalidadeBancosListaTest, ChavePixNaGravacao) {
    struct Caso {
        int banco;
        const char* tipo;
        const char* chave;
        QString mensagem;
    } casos[] = {
        {341, "02", "fulano.exemplo.com", QStringLiteral("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.")},
        {637, "03", "123456789012", QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        TF_Titulo_Pagar_Detalhe& j = abre();
        TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, c.banco, false, QStringLiteral("45"));
        w.ConfiguraTelaBanco();
        campo(j, "TIPO_CHAVE").setAsString(QLatin1String(c.tipo));
        campo(j, "CHAVE_PIX").setAsString(QLatin1String(c.chave));
        ScriptedDialogs dialogos;
        dialogos.expect(Kind::Error, c.mensagem);
        EXPECT_THROW(w.Grava(), Abort);
        EXPECT_TRUE(j.Q_Titulo_Modalidade.isEditing());
        j.Q_Titulo_Modalidade.cancel();
    }
}

// Bank 41: a key of types "01" to "04" locks the supplier account, "Dados Bancários" opens it.
TEST_F(ModalidadeBancosListaTest, ContaDoBanrisulPeloTipoDeChave) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 41, false, QStringLiteral("45"));
    w.ConfiguraTelaBanco();
    for (const auto& [tipo, editavel] : {std::pair{"01", false}, {"04", false}, {"05", true}, {"02", false}}) {
        SCOPED_TRACE(tipo);
        campo(j, "TIPO_CHAVE").setAsString(QLatin1String(tipo));
        w.ckb_Banrisul_tipo_chave_pixClick();
        for (const char* c : {"edtBanrisulBancoFornecedor", "edtBanrisulContaCorrenteFornecedor", "edtBanrisulAgenciaFornecedor"})
            EXPECT_EQ(!w.Controle<QLineEdit>(QLatin1String(c))->isReadOnly(), editavel) << c;
    }
    j.Q_Titulo_Modalidade.cancel();
}

// Choosing PIX as the clearing house of another entry form than "45" empties the key and says why.
TEST_F(ModalidadeBancosListaTest, CamaraPixSoParaTransferenciaPix) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 41, false, QStringLiteral("01"));
    w.ConfiguraTelaBanco();
    ASSERT_TRUE(w.Controle(QStringLiteral("rgpBanrisulCamaraCompensacao"))->isEnabled());
    campo(j, "TIPO_CHAVE").setAsString(QStringLiteral("02"));
    campo(j, "CHAVE_PIX").setAsString(QStringLiteral("A@B.COM"));
    campo(j, "CODIGO_COMPENSACAO").setAsString(QStringLiteral("009"));
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Information,
                    QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
    EXPECT_THROW(w.rgpBanrisulCamaraCompensacaoClick(), Abort);
    EXPECT_TRUE(campo(j, "CHAVE_PIX").isNull());
    EXPECT_TRUE(campo(j, "TIPO_CHAVE").isNull());
    EXPECT_TRUE(w.Controle(QStringLiteral("pnlBanrisulPix"))->isEnabled());
    j.Q_Titulo_Modalidade.cancel();
}

// A new bank-41 PIX row takes the supplier's registered key and key type.
TEST_F(ModalidadeBancosListaTest, PixNovoTomaAChaveDoFornecedor) {
    const QString fornecedor = adminValor(QStringLiteral("SELECT codigo_fornecedor FROM zorve_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(chave));
    admin(QStringLiteral("UPDATE zorve_mat.fornecedor SET chave_pix = '11444777000161', tipo_chave = '03' WHERE codigo_fornecedor = %1")
              .arg(fornecedor));
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 41, true);
    campo(j, "CONTA_CORRENTE_FORNECEDOR").setAsString(QStringLiteral("12345"));
    campo(j, "MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("45"));
    w.ConfiguraTelaBanco();
    EXPECT_EQ(campo(j, "CODIGO_COMPENSACAO").asString(), QStringLiteral("009"));
    EXPECT_EQ(campo(j, "CHAVE_PIX").asString(), QStringLiteral("11444777000161"));
    EXPECT_EQ(campo(j, "TIPO_CHAVE").asString(), QStringLiteral("03"));
    EXPECT_TRUE(campo(j, "CONTA_CORRENTE_FORNECEDOR").isNull());
    EXPECT_TRUE(w.Controle<QLineEdit>(QStringLiteral("edtBanrisulContaCorrenteFornecedor"))->isReadOnly());
    j.Q_Titulo_Modalidade.cancel();
}

// ---- payment codes ----------------------------------------------------------------------------

// The exit resolves a known code into its key and description; an unknown one says so and
// empties both; zero or nothing changes nothing.
TEST_F(ModalidadeBancosListaTest, CodigoDePagamentoNaSaida) {
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 41, false, QStringLiteral("16"));
    w.ConfiguraTelaBanco();
    struct CodigoCaso {
        QVariant codigo;
        const char* mensagem;
        const char* id;  // ID_PARAMETRO_PAGAMENTO_INSS afterwards ("" empty)
        const char* descricao;
    } casos[] = {
        {2208, nullptr, "90002", "Empresas em Geral - CEI"},
        {2100, nullptr, "90001", "Empresas em Geral - CNPJ"},
        {0, nullptr, "90001", "Empresas em Geral - CNPJ"},
        {QVariant(), nullptr, "90001", "Empresas em Geral - CNPJ"},
        {9999, "Atenção! \nCódigo de Pagamento não localizado!", "", ""},
    };
    for (const CodigoCaso& c : casos) {
        SCOPED_TRACE(c.codigo.toString().toStdString());
        campo(j, "CODIGO_PARAMETRO_PAG_INSS").setValue(c.codigo);
        ScriptedDialogs dialogos;
        if (c.mensagem) dialogos.expect(Kind::Error, QString::fromUtf8(c.mensagem));
        w.edtBanrisulTributoCodPagamentoExit();
        EXPECT_EQ(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS").asString(), QLatin1String(c.id));
        EXPECT_EQ(campo(j, "DESCRICAO_PARAMETRO_PAG_INSS").asString(), QString::fromUtf8(c.descricao));
    }
    j.Q_Titulo_Modalidade.cancel();
}

// Picking a code in the lookup fills the key and the description at once; a cancel changes
// nothing; F3 opens it only while its button is enabled.
TEST_F(ModalidadeBancosListaTest, PesquisaDoCodigoDePagamento) {
    PesquisaRespondida pesquisa;
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 756, false, QStringLiteral("16"));
    w.ConfiguraTelaBanco();
    pesquisa.responde(QStringLiteral("Código"), 1007);
    w.SpBCodigoPagamentoSicoobClick();
    EXPECT_TRUE(pesquisa.abriu());
    EXPECT_EQ(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS").asString(), QStringLiteral("90003"));
    EXPECT_EQ(campo(j, "DESCRICAO_PARAMETRO_PAG_INSS").asString(), QStringLiteral("Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"));
    pesquisa.responde(QStringLiteral("Código"), QVariant());
    w.SpBCodigoPagamentoSicoobClick();
    EXPECT_EQ(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS").asString(), QStringLiteral("90003"));
    auto* edit = w.Controle<DBEdit>(QStringLiteral("Edt_CodigoPagamentoSicoob"));
    w.Controle<QPushButton>(QStringLiteral("SpBCodigoPagamentoSicoob"))->setEnabled(false);
    pesquisa.responde(QStringLiteral("Código"), 2100);
    QTest::keyClick(edit, Qt::Key_F3);
    EXPECT_EQ(campo(j, "ID_PARAMETRO_PAGAMENTO_INSS").asString(), QStringLiteral("90003"));
    j.Q_Titulo_Modalidade.cancel();
}

// Bank 409: the GPS code button sets only the code, the type button only the type.
TEST_F(ModalidadeBancosListaTest, ListaGpsDoBanco409) {
    PesquisaRespondida pesquisa;
    TF_Titulo_Pagar_Detalhe& j = abre();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = janela(j, 409, true);
    campo(j, "TIPO_DOCUMENTO").setAsString(QStringLiteral("9"));
    pesquisa.responde(QStringLiteral("Código"), QStringLiteral("2208"));
    w.psqCodPagGPSUnbClick();
    EXPECT_TRUE(pesquisa.abriu());
    EXPECT_EQ(campo(j, "CODIGO_RECEITA_TRIBUTO").asString(), QStringLiteral("2208"));
    EXPECT_EQ(campo(j, "TIPO_DOCUMENTO").asString(), QStringLiteral("9"));
    pesquisa.responde(QStringLiteral("Código"), QStringLiteral("1007"));
    w.psqTipoDocUnbClick();
    EXPECT_EQ(campo(j, "TIPO_DOCUMENTO").asString(), QStringLiteral("7"));
    EXPECT_EQ(campo(j, "CODIGO_RECEITA_TRIBUTO").asString(), QStringLiteral("2208"));
    j.Q_Titulo_Modalidade.cancel();
}

// The demo titles paid through the four banks open on their page with the stored clearing code.
TEST_F(ModalidadeBancosListaTest, ModalidadesDeDemonstracao) {
    const QString linhas = adminValor(QStringLiteral(
        "SELECT string_agg(codigo_banco_modalidade || ':' || modalidade_pagamento || ':' || coalesce(codigo_compensacao, '-'), ' '"
        " ORDER BY codigo_banco_modalidade, modalidade_pagamento) FROM zorve_fin.titulo_pagar_modalidade"
        " WHERE codigo_banco_modalidade IN (41, 422, 637, 756) AND sequencial_titulo_pagar BETWEEN 91016 AND 91099"));
    EXPECT_EQ(linhas, QStringLiteral("41:01:700 422:TED:02 637:45:- 756:11:- 756:41:018"));
    const int sofisa = adminValor(QStringLiteral("SELECT sequencial_titulo_pagar FROM zorve_fin.titulo_pagar_modalidade"
                                                 " WHERE codigo_banco_modalidade = 637 AND sequencial_titulo_pagar BETWEEN 91016 AND 91099"))
                           .toInt();
    lista->AbreParaAdiantamento(sofisa);
    TF_Titulo_Pagar_Detalhe& j = *lista->Detalhe;
    j.MainTable = &lista->Q_TituloPagar;
    j.AbreModalidades();
    TF_Titulo_Pagar_Detalhe_Modalidade& w = *j.F_Titulo_Pagar_Detalhe_Modalidade;
    w.MainTable = &j.Q_Titulo_Modalidade;
    w.MostraTabBanco();
    EXPECT_EQ(paginaVisivel(w, 637), QStringLiteral("tabSofisaPIX"));
    EXPECT_EQ(w.Controle<QComboBox>(QStringLiteral("cmbSofisaModalidade"))->currentText(), QStringLiteral("Transferências via PIX"));
    EXPECT_EQ(w.Controle<QLineEdit>(QStringLiteral("edt_Sofisa_chave_pix"))->text(), QStringLiteral("11444777000161"));
}

}  // namespace
