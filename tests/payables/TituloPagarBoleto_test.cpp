// The bank-slip entry of the modality window on a copy of a demo title: a slip of the demo
// layouts pasted and cut, its typed line, the value in cents, an entry shorter than the
// layout, the entry tests, and grid values written back into the record.
#include "ModalidadeDemo.h"

#include "framework/U_PesquisaGlobal.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "support/ModalDriver.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

// Bank 1 demo slip: value 123,45, factor 9999, portfolio 01; and its typed line.
const QString kCodigo = QStringLiteral("00191999900000123450000000000000000000000001");
const QString kLinha = QStringLiteral("00190000090000000000000000000018199990000012345");

class TituloPagarBoletoTest : public ModalidadeDemoTest {
protected:
    void SetUp() override {
        ModalidadeDemoTest::SetUp();
        campo("CODIGO_BANCO_MODALIDADE").setAsInteger(1);
        campo("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("30"));
        w->MostraTabBanco();
        campo("CODIGO_BANCO_FORNECEDOR").setAsInteger(1);
        campo("ID_TIPO_CODBAR").setAsInteger(90001);
    }
    QLineEdit* entrada() { return w->Controle<QLineEdit>(QStringLiteral("edtCodBarBB")); }
    void linhaDigitavel() {
        auto* g = w->Controle(QStringLiteral("rgTipoLayoutBB"))->findChild<QButtonGroup*>();
        g->buttons().at(1)->click();
    }
    // The grid as "NOME_CAMPO=VALOR_CAMPO" in its order.
    QString grade() {
        QStringList linhas;
        db::MemTable& g = w->Q_Grid;
        if (!g.active()) return QStringLiteral("(fechada)");
        for (g.first(); !g.eof(); g.next())
            linhas << g.fieldByName(QStringLiteral("NOME_CAMPO")).asString() + u'=' +
                          g.fieldByName(QStringLiteral("VALOR_CAMPO")).asString();
        linhas.sort();
        return linhas.join(u' ');
    }
};

// The bar code and its typed line give the same fields; the typed line's free field is
// joined from its three pieces; the value is read in cents.
TEST_F(TituloPagarBoletoTest, CodigoELinhaDigitavelCortadosPeloLeiaute) {
    EXPECT_TRUE(entrada()->isEnabled());
    entrada()->setText(kCodigo);
    w->SetarCodBarraBoleto();
    EXPECT_EQ(campo("CODIGO_BANCO").asString(), QStringLiteral("1"));
    EXPECT_EQ(campo("MOEDA").asString(), QStringLiteral("9"));
    EXPECT_EQ(campo("FATOR_VENCIMENTO").asString(), QStringLiteral("9999"));
    EXPECT_EQ(campo("VALOR_DOCUMENTO").asDecimal().toString(), QStringLiteral("123.45"));
    EXPECT_EQ(campo("CAMPO_LIVRE").asString(), kCodigo.mid(19));
    EXPECT_EQ(campo("CARTEIRA").asString(), QStringLiteral("01"));
    const QString doCodigo = grade();
    EXPECT_TRUE(doCodigo.contains(QStringLiteral("VALOR_DOCUMENTO=123.45"))) << doCodigo.toStdString();

    linhaDigitavel();
    EXPECT_EQ(w->Controle<QLabel>(QStringLiteral("lblCodBarBB"))->text(),
              w->Controle(QStringLiteral("rgTipoLayoutBB"))->findChild<QButtonGroup*>()->buttons().at(1)->text());
    entrada()->setText(kLinha);
    campo("CAMPO_LIVRE").setAsString(QStringLiteral("X"));
    w->SetarCodBarraBoleto();
    EXPECT_EQ(campo("CAMPO_LIVRE").asString(), kCodigo.mid(19));
    EXPECT_EQ(campo("VALOR_DOCUMENTO").asDecimal().toString(), QStringLiteral("123.45"));
    EXPECT_EQ(campo("FATOR_VENCIMENTO").asString(), QStringLiteral("9999"));
}

// "150" in the value positions gives 1,50; an entry shorter than the layout is refused with
// the last position the layout reaches, and nothing is written.
TEST_F(TituloPagarBoletoTest, ValorEmCentavosEEntradaCurta) {
    entrada()->setText(QStringLiteral("00191999900000001500000000000000000000000001"));
    w->SetarCodBarraBoleto();
    EXPECT_EQ(campo("VALOR_DOCUMENTO").asDecimal().toString(), QStringLiteral("1.50"));

    entrada()->setText(kCodigo.left(40));
    {
        ScriptedDialogs d;
        d.expect(Kind::Error, QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                                             "parametrização desse banco!\nExistem campos parametrizados que vão até a "
                                             "posição 44 e o código de barras informado possui apenas 40 posições."));
        w->SetarCodBarraBoleto();
    }
    EXPECT_EQ(campo("VALOR_DOCUMENTO").asDecimal().toString(), QStringLiteral("1.50"));
    // "!" is never cut.
    entrada()->setText(QStringLiteral("!"));
    w->SetarCodBarraBoleto();
    EXPECT_EQ(campo("VALOR_DOCUMENTO").asDecimal().toString(), QStringLiteral("1.50"));
}

// Leaving the entry tests it for the bank's slip modalities only; a typed line is then cut.
TEST_F(TituloPagarBoletoTest, TestesAoSairDaEntrada) {
    QString errado = kCodigo;
    errado[4] = u'7';
    entrada()->setText(errado);
    {
        ScriptedDialogs d;
        d.expect(Kind::Error,
                 QStringLiteral("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!"));
        EXPECT_THROW(w->EntradaBoletoExit(), Abort);
    }
    entrada()->setText(kCodigo + u'0');
    {
        ScriptedDialogs d;
        d.expect(Kind::Error, QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
        EXPECT_THROW(w->EntradaBoletoExit(), Abort);
    }
    // A bar code passes the test but waits for Enter.
    entrada()->setText(kCodigo);
    w->EntradaBoletoExit();
    EXPECT_TRUE(campo("VALOR_DOCUMENTO").isNull());

    linhaDigitavel();
    QString linhaErrada = kLinha;
    linhaErrada[9] = u'1';
    entrada()->setText(linhaErrada);
    {
        ScriptedDialogs d;
        d.expect(Kind::Error, QStringLiteral("Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!"));
        EXPECT_THROW(w->EntradaBoletoExit(), Abort);
    }
    EXPECT_TRUE(campo("VALOR_DOCUMENTO").isNull());
    // Outside the bank's list the entry is not tested, yet the typed line is cut.
    campo("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("03"));
    entrada()->setText(kLinha);
    w->EntradaBoletoExit();
    EXPECT_EQ(campo("VALOR_DOCUMENTO").asDecimal().toString(), QStringLiteral("123.45"));
}

// A value changed in the grid goes back into its record field: when its edit is left, when
// the grid moves on, and every row before the row is posted.
TEST_F(TituloPagarBoletoTest, ValoresDaGradeVoltamAoRegistro) {
    entrada()->setText(kCodigo);
    w->SetarCodBarraBoleto();
    db::MemTable& g = w->Q_Grid;
    ASSERT_TRUE(g.active());
    const auto vaiPara = [&g](const char* nome) {
        for (g.first(); !g.eof(); g.next())
            if (g.fieldByName(QStringLiteral("NOME_CAMPO")).asString() == QLatin1String(nome)) return;
    };
    const auto muda = [&g](const char* valor) {
        g.edit();
        g.fieldByName(QStringLiteral("VALOR_CAMPO")).setAsString(QLatin1String(valor));
        g.post();
    };
    vaiPara("CARTEIRA");
    muda("17");
    w->SetaValorCampoBoleto(false);
    EXPECT_EQ(campo("CARTEIRA").asString(), QStringLiteral("17"));
    // Moving on writes the row left.
    vaiPara("NOSSO_NUMERO");
    muda("555");
    EXPECT_NE(campo("NOSSO_NUMERO").asString(), QStringLiteral("555"));
    g.first();
    EXPECT_EQ(campo("NOSSO_NUMERO").asString(), QStringLiteral("555"));
    // The last row, never left, reaches the record with all the others.
    g.last();
    const QString ultimo = g.fieldByName(QStringLiteral("NOME_CAMPO")).asString();
    muda("9");
    w->SetaValorCampoBoleto(true);
    EXPECT_EQ(w->MainTable->fieldByName(ultimo).asString(), QStringLiteral("9"));
    EXPECT_EQ(campo("NOSSO_NUMERO").asString(), QStringLiteral("555"));

    // The type's exit names it and regrids; an empty type leaves the grid as it was.
    w->TipoCodBarExit();
    EXPECT_EQ(w->Controle<QLabel>(QStringLiteral("lblTipoCodBarBB"))->text(), QStringLiteral("BOLETO BANCO DO BRASIL"));
    campo("ID_TIPO_CODBAR").clear();
    const QString antes = grade();
    w->MontaGridCamposBoleto();
    EXPECT_EQ(grade(), antes);
}

// A utility bill's collection code on bank 33: its blocks, amount and due date into the
// record; a code with a non-digit, one that is not a collection code or with a wrong general
// digit is refused and the record is left as it was.
TEST_F(TituloPagarBoletoTest, CodigoDeArrecadacaoDoSantander) {
    campo("CODIGO_BANCO_MODALIDADE").setAsInteger(33);
    w->MostraTabBanco();
    campo("VALOR").setAsDecimal(Decimal::parse("10"));
    const struct {
        const char* codigo;
        const char* mensagem;
    } recusados[] = {
        {"8263000000123450001202701310000000000000000A", "Atenção! O Código de Barra deve conter apenas dígitos."},
        {"00191999900000123450000000000000000000000001",
         "Atenção! O código informado não é um código de arrecadação (o primeiro dígito deve ser 8)."},
        {"82640000001234500012027013100000000000000000", "Atenção! Dígito Verificador não confere!"},
    };
    for (const auto& r : recusados) {
        SCOPED_TRACE(r.codigo);
        ScriptedDialogs d;
        d.expect(Kind::Error, QString::fromUtf8(r.mensagem));
        EXPECT_THROW(w->CodBarTributosExit(QLatin1String(r.codigo)), Abort);
        EXPECT_EQ(campo("VALOR").asDecimal().toString(), QStringLiteral("10.00"));
        EXPECT_TRUE(campo("CODIGO_BARRA_BOLETO").isNull());
    }
    w->CodBarTributosExit(QStringLiteral("82630000001234500012027013100000000000000000"));
    EXPECT_EQ(campo("CODIGO_BARRA_BOLETO").asString(), QStringLiteral("82630000001234500012027013100000000000000000"));
    EXPECT_EQ(campo("LINHA_DIGITAVEL_BOLETO").asString(), QStringLiteral("826300000013234500012021701310000008000000000000"));
    EXPECT_EQ(campo("VALOR").asDecimal().toString(), QStringLiteral("123.45"));
    EXPECT_EQ(campo("VALOR_DOCUMENTO").asDecimal().toString(), QStringLiteral("123.45"));
    EXPECT_EQ(campo("DATA_VENCIMENTO_BOLETO").value().toDateTime().date(), QDate(2027, 1, 31));
}

// The database-list tabs have the same entry: bank 756's slip needs the slip's bank first,
// then its bar code is cut by the Sicoob layout; its clear button empties the entry.
TEST_F(TituloPagarBoletoTest, EntradaNasAbasDosBancosComLista) {
    const QString sicoob = QStringLiteral("75694100000000150001432100012345670000000001");
    campo("CODIGO_BANCO_MODALIDADE").setAsInteger(756);
    campo("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("30"));
    campo("CODIGO_BANCO_FORNECEDOR").clear();
    w->MostraTabBanco();
    auto* e = w->Controle<QLineEdit>(QStringLiteral("EdtCodBarraSicoob"));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isEnabled());
    e->setText(sicoob);
    {
        ScriptedDialogs d;
        d.expect(Kind::Warning, QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"));
        EXPECT_THROW(w->EntradaBoletoExit(), Abort);
        EXPECT_TRUE(d.shown().first().contains(QStringLiteral(".:: Advertência ::."))) << d.shown().first().toStdString();
    }
    campo("CODIGO_BANCO_FORNECEDOR").setAsInteger(756);
    campo("ID_TIPO_CODBAR").setAsInteger(90005);
    w->EntradaBoletoExit();
    w->EntradaBoletoEnter();
    EXPECT_EQ(campo("CODIGO_BANCO").asString(), QStringLiteral("756"));
    EXPECT_EQ(campo("VALOR_DOCUMENTO").asDecimal().toString(), QStringLiteral("150.00"));
    EXPECT_EQ(campo("NOSSO_NUMERO").asString(), QStringLiteral("70000000"));
    EXPECT_TRUE(grade().contains(QStringLiteral("CARTEIRA=1"))) << grade().toStdString();
    // The kind box of this tab regrids with the typed-line rows.
    w->Controle(QStringLiteral("RdGTipoLayoutSicoob"))->findChild<QButtonGroup*>()->buttons().at(1)->click();
    EXPECT_EQ(w->Controle<QLabel>(QStringLiteral("Label296"))->text(), QStringLiteral("Linha Digitável"));
    EXPECT_TRUE(grade().contains(QStringLiteral("NOSSO_NUMERO="))) << grade().toStdString();
    w->Controle<QPushButton>(QStringLiteral("SpBCodigoBarraSicoob"))->click();
    EXPECT_TRUE(e->text().isEmpty());
}

// The type lookup offers the types of the slip's bank; the one chosen goes into the row and
// names itself. On bank 1 without a slip's bank nothing opens.
TEST_F(TituloPagarBoletoTest, PesquisaDoTipoDeCodigoDeBarras) {
    TF_PesquisaGlobal global;
    TF_PesquisaGlobal* anterior = F_PesquisaGlobal;
    F_PesquisaGlobal = &global;
    QStringList oferecidos;
    {
        ModalDriver driver([&oferecidos](QWidget* janela) {
            auto* d = dynamic_cast<TF_PesquisaBase*>(janela);
            ASSERT_NE(d, nullptr);
            db::Query& q = d->Query();
            for (q.first(); !q.eof(); q.next()) oferecidos << q.field(1).asString();
            ASSERT_TRUE(q.locate(QStringLiteral("Código"), {90002}));
            d->B_OK->click();
        });
        auto* tipo = w->Controle<DBEdit>(QStringLiteral("dbtTipoCodBarBB"));
        ASSERT_EQ(tipo->lookupButton(), w->Controle(QStringLiteral("psqTipoCodBarBB")));
        w->Controle<QPushButton>(QStringLiteral("psqTipoCodBarBB"))->click();
        EXPECT_TRUE(driver.ran());
    }
    oferecidos.sort();
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("90001"), QStringLiteral("90002")}));
    EXPECT_EQ(campo("ID_TIPO_CODBAR").asInteger(), 90002);
    EXPECT_EQ(w->Controle<QLabel>(QStringLiteral("lblTipoCodBarBB"))->text(),
              QStringLiteral("BOLETO BANCO DO BRASIL - CONVENIO 7 POSICOES"));

    campo("CODIGO_BANCO_FORNECEDOR").clear();
    {
        ModalDriver nada([](QWidget* janela) { janela->close(); }, 300);
        w->PesquisaTipoCodBar();
        EXPECT_FALSE(nada.ran());
    }
    EXPECT_EQ(campo("ID_TIPO_CODBAR").asInteger(), 90002);
    F_PesquisaGlobal = anterior;
}

}  // namespace

// Bank 756's slip tab cuts its slip with the same entry once the slip's bank is given; the
// bank comes first, whatever the entry form; its grid value edit writes its row back.
TEST_F(TituloPagarBoletoTest, BoletoDoSicoob) {
    campo("CODIGO_BANCO_MODALIDADE").setAsInteger(756);
    campo("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("31"));
    w->MostraTabBanco();
    campo("CODIGO_BANCO_FORNECEDOR").clear();
    auto* e = w->Controle<QLineEdit>(QStringLiteral("EdtCodBarraSicoob"));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isEnabled());
    EXPECT_TRUE(w->Controle(QStringLiteral("RdGTipoLayoutSicoob"))->isEnabled());
    e->setText(kCodigo);
    for (const char* forma : {"31", "01"}) {
        SCOPED_TRACE(forma);
        campo("MODALIDADE_PAGAMENTO").setAsString(QLatin1String(forma));
        ScriptedDialogs d;
        d.expect(Kind::Warning, QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"));
        EXPECT_THROW(w->EntradaBoletoExit(), Abort);
    }
    campo("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("31"));
    EXPECT_TRUE(campo("VALOR_DOCUMENTO").isNull());

    campo("CODIGO_BANCO_FORNECEDOR").setAsInteger(1);
    campo("ID_TIPO_CODBAR").setAsInteger(90001);
    QString errado = kCodigo;
    errado[4] = u'7';
    e->setText(errado);
    {
        ScriptedDialogs d;
        d.expect(Kind::Error,
                 QStringLiteral("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!"));
        EXPECT_THROW(w->EntradaBoletoExit(), Abort);
    }
    e->setText(kCodigo);
    w->EntradaBoletoExit();
    w->EntradaBoletoEnter();
    EXPECT_EQ(campo("VALOR_DOCUMENTO").asDecimal().toString(), QStringLiteral("123.45"));
    EXPECT_EQ(campo("CARTEIRA").asString(), QStringLiteral("01"));
    w->TipoCodBarExit();
    EXPECT_EQ(w->Controle<QLabel>(QStringLiteral("LblTipoCodigoBarraSicoob"))->text(), QStringLiteral("BOLETO BANCO DO BRASIL"));

    db::MemTable& g = w->Q_Grid;
    ASSERT_TRUE(g.locate(QStringLiteral("NOME_CAMPO"), {QStringLiteral("CARTEIRA")}));
    auto* valor = w->Controle<DBEdit>(QStringLiteral("DBEdit184"));
    ASSERT_NE(valor, nullptr);
    g.edit();
    g.fieldByName(QStringLiteral("VALOR_CAMPO")).setAsString(QStringLiteral("17"));
    valor->onExit();
    EXPECT_EQ(campo("CARTEIRA").asString(), QStringLiteral("17"));
}
