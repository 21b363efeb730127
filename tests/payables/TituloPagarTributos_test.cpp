// Utility bills and taxes with a collection bar code on the modality window: the entry kind,
// the four typed-line blocks and their refusals, and the bar code read into the record on
// the pages of banks 41, 637 and 756.
#include "ModalidadeDemo.h"

#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeCodBar.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "support/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

// Modulus 10 (value kind 6), its blocks; and a segment-6 code dated in positions 24-31.
const QString kMod10 = QStringLiteral("82630000001234500012027013100000000000000000");
const QStringList kBlocos10 = {QStringLiteral("826300000013"), QStringLiteral("234500012021"), QStringLiteral("701310000008"),
                               QStringLiteral("000000000000")};
const QString kMod11 = QStringLiteral("82860000001234500012027013100000000000000000");
const QString kSegmento6 = QStringLiteral("86710000009876512345678202712310000000000000");

class TituloPagarTributosTest : public ModalidadeDemoTest {
protected:
    QLineEdit* edit(const QString& nome) { return w->Controle<QLineEdit>(nome); }
    // Types a block into its field and leaves it.
    void digita(const QString& bloco, int i, const QString& texto) {
        campo(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i).toLatin1().constData()).setAsString(texto);
        w->BlocoLinhaDigitavelExit(w->Controle(bloco));
    }
    QStringList blocosDe(const QString& codigo) {
        const TCodBarFEBRABAN r = DecompoeCodBarFEBRABAN(codigo, QDate());
        return {r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3, r.linhaDigitavelBloco4};
    }
};

// The kind radio decides which form takes typing; the amount never does; the due date only
// when the code carries none. Switching clears neither form.
TEST_F(TituloPagarTributosTest, TheKindDecidesWhatTakesTyping) {
    banco(41, "11");
    const QString codigo = QStringLiteral("EdtCodBarraBanrisulCtaTriComCodigoBarra");
    const QString bloco1 = QStringLiteral("EdtLinDig1BanrisulCtaTriComCodigoBarra");
    w->CodBarTributosExit(kMod10);
    w->AlternaEntradaCodigoBarras(QStringLiteral("B"));
    EXPECT_FALSE(edit(codigo)->isReadOnly());
    EXPECT_TRUE(edit(bloco1)->isReadOnly());
    EXPECT_TRUE(edit(QStringLiteral("edtValorBanrisulCtaTriComCodigoBarra"))->isReadOnly());
    EXPECT_TRUE(w->Controle<DBDateEdit>(QStringLiteral("edtDataVencimentoBanrisulCtaTriComCodigoBarra"))->isReadOnly());
    escolhe("RdGTipoLayoutTributosBanrisul", 1);
    EXPECT_TRUE(edit(codigo)->isReadOnly());
    EXPECT_FALSE(edit(bloco1)->isReadOnly());
    EXPECT_TRUE(edit(QStringLiteral("edtValorBanrisulCtaTriComCodigoBarra"))->isReadOnly());
    EXPECT_EQ(edit(codigo)->text(), kMod10);
    EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO").asString(), kBlocos10.join(QString()));

    // A code without a date leaves the due date open.
    campo("CODIGO_BARRA_BOLETO").setAsString(QStringLiteral("82630000001234500012099999900000000000000000"));
    w->AlternaEntradaCodigoBarras(QStringLiteral("B"));
    EXPECT_FALSE(w->Controle<DBDateEdit>(QStringLiteral("edtDataVencimentoBanrisulCtaTriComCodigoBarra"))->isReadOnly());
}

// Typing the four blocks builds the bar code only when the fourth completes 48 characters;
// then the code, amount and due date come from it. Modulus 10 and 11 and segment 6.
TEST_F(TituloPagarTributosTest, FourBlocksBuildTheCode) {
    banco(756, "11");
    escolhe("RdGTipoLayoutTributosSicoob", 1);
    const struct {
        QString codigo;
        const char* valor;
        QDate vencimento;
    } casos[] = {{kMod10, "123.45", QDate(2027, 1, 31)},
                 {kMod11, "123.45", QDate(2027, 1, 31)},
                 {kSegmento6, "987.65", QDate(2027, 12, 31)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        for (const char* f : {"CODIGO_BARRA_BOLETO", "VALOR", "DATA_VENCIMENTO_BOLETO", "LINHA_DIGITAVEL_BOLETO",
                              "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4"})
            campo(f).clear();
        const QStringList blocos = blocosDe(c.codigo);
        for (int i = 0; i < 4; ++i) {
            digita(QStringLiteral("EdtLinDig%1SicoobCtaTriComCodigoBarra").arg(i + 1), i + 1, blocos[i]);
            if (i < 3) {
                EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").isNull()) << i;
            }
        }
        EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").asString(), c.codigo);
        EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO").asString(), blocos.join(QString()));
        EXPECT_EQ(campo("VALOR").asDecimal().toString(), QLatin1String(c.valor));
        EXPECT_EQ(campo("DATA_VENCIMENTO_BOLETO").value().toDateTime().date(), c.vencimento);
        EXPECT_EQ(edit(QStringLiteral("EdtCodBarraSicoobCtaTriComCodigoBarra"))->text(), c.codigo);
    }
    EXPECT_EQ(blocosDe(kMod10), kBlocos10);
}

// A short block, a block before block 1 and a wrong block digit are refused and build no
// code; banks 33 keeps the focus in the block (Abort), bank 41 sends it elsewhere.
TEST_F(TituloPagarTributosTest, RefusedBlocksBuildNothing) {
    const QString curto = QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    const QString antes = QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    const QString digito = QStringLiteral("Atenção! Dígito Verificardo não confere!");
    QString errado = kBlocos10[1];
    errado[11] = u'9';
    for (int banco : {33, 41}) {
        SCOPED_TRACE(banco);
        const QString sufixo = banco == 33 ? QStringLiteral("Santander") : QStringLiteral("Banrisul");
        this->banco(banco, "11");
        escolhe(banco == 33 ? "rgTipoLayoutSantanderCtaTriComCodigoBarra" : "RdGTipoLayoutTributosBanrisul", 1);
        const QString b1 = (banco == 33 ? QStringLiteral("edtLinDig1") : QStringLiteral("EdtLinDig1")) + sufixo +
                           QStringLiteral("CtaTriComCodigoBarra");
        const QString b2 = QStringLiteral("edtLinDig2") + sufixo + QStringLiteral("CtaTriComCodigoBarra");
        for (int i = 1; i <= 4; ++i) campo(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i).toLatin1().constData()).clear();
        {
            ScriptedDialogs d;
            d.expect(Kind::Warning, curto);
            EXPECT_THROW(digita(b1, 1, kBlocos10[0].left(11)), Abort);
        }
        campo("LINHA_DIGITAVEL_BLOCO1").clear();
        {
            ScriptedDialogs d;
            d.expect(Kind::Warning, antes);
            if (banco == 33) {
                EXPECT_THROW(digita(b2, 2, kBlocos10[1]), Abort);
            } else {
                EXPECT_NO_THROW(digita(b2, 2, kBlocos10[1]));
            }
        }
        digita(b1, 1, kBlocos10[0]);
        {
            ScriptedDialogs d;
            d.expect(Kind::Error, digito);
            if (banco == 33) {
                EXPECT_THROW(digita(b2, 2, errado), Abort);
            } else {
                EXPECT_NO_THROW(digita(b2, 2, errado));
            }
        }
        EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").isNull());
    }
    // With the bar-code kind the blocks are not checked.
    banco(637, "11");
    escolhe("RdGTipoLayoutTributosSofisa", 0);
    digita(QStringLiteral("EdtLinDig2SofisaCtaTriComCodigoBarra"), 2, QStringLiteral("1"));
}

// The bar code of bank 637's page fills the blocks and the typed line; the page's clear
// button empties them again; a code with a letter is refused with the record as it was.
TEST_F(TituloPagarTributosTest, TheBarCodeFillsTheBlocksAndTheButtonClearsThem) {
    banco(637, "11");
    {
        ScriptedDialogs d;
        d.expect(Kind::Error, QStringLiteral("Atenção! O Código de Barra deve conter apenas dígitos."));
        EXPECT_THROW(w->CodBarTributosExit(kMod10.left(43) + u'X'), Abort);
    }
    EXPECT_TRUE(campo("LINHA_DIGITAVEL_BLOCO1").isNull());
    edit(QStringLiteral("EdtCodBarraSofisaCtaTriComCodigoBarra"))->setText(kMod10);
    w->CodBarTributosExit(kMod10);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(campo(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1).toLatin1().constData()).asString(), kBlocos10[i]);
    EXPECT_TRUE(campo("VALOR_DOCUMENTO").isNull());  // bank 33 only
    w->Controle<QPushButton>(QStringLiteral("btnSofisaCodBrrasLimpaLinhaDigitavel"))->click();
    for (const char* f : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO4", "LINHA_DIGITAVEL_BOLETO"})
        EXPECT_TRUE(campo(f).isNull()) << f;
    EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").asString(), kMod10);
}

// The demo's Sicoob utility bill opens on its bar-code page with the code and its blocks.
TEST_F(TituloPagarTributosTest, TheDemoUtilityBillOpensOnItsPage) {
    const int chave = adminValor(QStringLiteral("SELECT sequencial_titulo_pagar FROM zorve_fin.titulo_pagar_modalidade"
                                                " WHERE codigo_banco_modalidade = 756 AND modalidade_pagamento = '11'"))
                          .toInt();
    ASSERT_GT(chave, 0);
    TF_Titulo_Pagar outra;
    outra.AbreParaAdiantamento(chave);
    TF_Titulo_Pagar_Detalhe& j = *outra.Detalhe;
    j.MainTable = &outra.Q_TituloPagar;
    j.AbreModalidades();
    TF_Titulo_Pagar_Detalhe_Modalidade& m = *j.F_Titulo_Pagar_Detalhe_Modalidade;
    m.MainTable = &j.Q_Titulo_Modalidade;
    m.leiaute_pagfor = QStringLiteral("CNAB 240");
    m.MostraTabBanco();
    auto* paginas = m.Controle<QTabWidget>(QStringLiteral("PgCSicoob"));
    EXPECT_EQ(paginas->currentWidget()->objectName(), QStringLiteral("TbSContasTributosComCodigoBarrasSicoob"));
    EXPECT_EQ(m.Controle<QLineEdit>(QStringLiteral("EdtCodBarraSicoobCtaTriComCodigoBarra"))->text(), kMod10);
    EXPECT_EQ(j.Q_Titulo_Modalidade.fieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO3")).asString(), kBlocos10[2]);
    EXPECT_EQ(j.Q_Titulo_Modalidade.fieldByName(QStringLiteral("VALOR")).asDecimal().toString(), QStringLiteral("123.45"));
    EXPECT_TRUE(m.Controle<DBDateEdit>(QStringLiteral("EdtDataVencimentoSicoobCtaTriComCodigoBarra"))->isReadOnly());
    m.MainTable = nullptr;
}

// The bar-code and slip pages as pictures, when ZORVE_SCREENSHOTS names a folder; drawn
// either way.
TEST_F(TituloPagarTributosTest, PagesAsPictures) {
    const QString pasta = qEnvironmentVariable("ZORVE_SCREENSHOTS");
    const std::pair<int, const char*> telas[] = {{33, "11"}, {41, "11"}, {237, "11"}, {637, "11"}, {756, "11"},
                                                 {41, "30"}, {422, "COB"}, {637, "31"}, {756, "30"}, {1, "31"}};
    for (const auto& [codigo, forma] : telas) {
        banco(codigo, forma);
        w->ConfiguraTelaBanco();
        w->show();
        const QPixmap tela = w->grab();
        EXPECT_FALSE(tela.isNull()) << codigo;
        if (!pasta.isEmpty()) tela.save(QStringLiteral("%1/codbar_%2_%3.png").arg(pasta).arg(codigo).arg(QLatin1String(forma)));
        w->hide();
    }
}

}  // namespace
