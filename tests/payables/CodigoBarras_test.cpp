// Bank slips and collection guides: the typed line turned into the bar code, collection bar
// codes read into blocks, amount and due date, and the default bar-code type of a bank. The
// slip vectors include due-date factors on both sides of the restart at 1000 (21 and
// 22/02/2025).
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeCodBar.h"

#include "framework/C_FuncoesTexto.h"
#include "platform/core/Abort.h"
#include "support/DataModuleFixture.h"
#include "support/ScriptedDialogs.h"
#include "TitulosDemo.h"

#include <gtest/gtest.h>

namespace {

using Kind = Dialogs::Kind;

struct Boleto {
    const char* codigo;
    const char* linha;
    const char* fator;
};
const Boleto kBoletos[] = {
    {"00191999900000123450000000000000000000000001", "00190000090000000000000000000018199990000012345", "9999"},
    {"34198100000000000999876543210987654321098765", "34199876504321098765743210987657810000000000099", "1000"},
    {"23792167700001500001234567890123456789012345", "23791234546789012345767890123457216770000150000", "1677"},
};

TEST(CodigoBarras, LinhaDigitavelDaOsCaracteresDoCodigoNaOrdemEDescartaOsTresDigitos) {
    for (const Boleto& b : kBoletos) {
        const QString linha = QString::fromLatin1(b.linha);
        const QString codigo = LinhaDigitavelParaCodigoBarras(linha);
        EXPECT_EQ(codigo, QString::fromLatin1(b.codigo)) << b.linha;
        EXPECT_TRUE(ValidaLinhaDigitavel(linha)) << b.linha;
        EXPECT_TRUE(ValidaCodigoBarras(codigo)) << b.linha;
        // The due-date factor is a piece of text: positions 6-9 of the code, 34-37 of the line.
        EXPECT_EQ(codigo.mid(5, 4), QLatin1String(b.fator));
        EXPECT_EQ(linha.mid(33, 4), QLatin1String(b.fator));
    }
    // Each character of the line named by its position: 10, 21 and 32 go nowhere.
    QString numerada;
    for (int i = 0; i < 47; ++i) numerada += QChar(u'A' + i);
    const QString codigo = LinhaDigitavelParaCodigoBarras(numerada);
    auto p = [&](int de, int ate) { return numerada.mid(de - 1, ate - de + 1); };
    EXPECT_EQ(codigo, p(1, 3) + p(4, 4) + p(33, 33) + p(34, 47) + p(5, 9) + p(11, 20) + p(22, 31));
    for (int fora : {10, 21, 32}) EXPECT_FALSE(codigo.contains(numerada.at(fora - 1))) << fora;
}

// Every field check digit and the general one, changed, is caught; too long is refused.
TEST(CodigoBarras, DigitosTrocadosEComprimentosErrados) {
    for (const Boleto& b : kBoletos) {
        const QString linha = QString::fromLatin1(b.linha);
        for (int posicao : {10, 21, 32}) {
            QString errada = linha;
            errada[posicao - 1] = QChar(u'0' + (linha[posicao - 1].digitValue() + 1) % 10);
            EXPECT_FALSE(ValidaLinhaDigitavel(errada)) << b.linha << " " << posicao;
        }
        QString codigo = QString::fromLatin1(b.codigo);
        codigo[4] = QChar(u'0' + (codigo[4].digitValue() + 1) % 10);
        EXPECT_FALSE(ValidaCodigoBarras(codigo)) << b.codigo;
        EXPECT_THROW(ValidaCodigoBarras(QString::fromLatin1(b.codigo) + u'0'), std::invalid_argument);
        EXPECT_THROW(ValidaLinhaDigitavel(linha + u'0'), std::invalid_argument);
    }
}

class ArrecadacaoTest : public ::testing::Test {};

TEST_F(ArrecadacaoTest, BlocosValorEVencimentoPeloModuloDoTipoDeValor) {
    struct Caso {
        const char* codigo;
        const char* blocos[4];
        const char* valor;
        QDate vencimento;
    } casos[] = {
        // value kind 6: modulus 10
        {"82630000001234500012027013100000000000000000", {"826300000013", "234500012021", "701310000008", "000000000000"}, "123.45",
         QDate(2027, 1, 31)},
        // value kind 8: modulus 11
        {"82860000001234500012027013100000000000000000", {"828600000010", "234500012021", "701310000001", "000000000000"}, "123.45",
         QDate(2027, 1, 31)},
        // segment 6: the date from position 24 (positions 20-27 are no date)
        {"86710000009876512345678202712310000000000000", {"867100000092", "876512345672", "820271231004", "000000000000"}, "987.65",
         QDate(2027, 12, 31)},
    };
    for (const Caso& c : casos) {
        const TCodBarFEBRABAN r = DecompoeCodBarFEBRABAN(QString::fromLatin1(c.codigo), QDate(2026, 12, 1));
        EXPECT_EQ(r.codigoBarra, QLatin1String(c.codigo));
        EXPECT_EQ(QStringList({r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3, r.linhaDigitavelBloco4}),
                  QStringList({QLatin1String(c.blocos[0]), QLatin1String(c.blocos[1]), QLatin1String(c.blocos[2]), QLatin1String(c.blocos[3])}))
            << c.codigo;
        EXPECT_EQ(r.Valor, Decimal::parse(c.valor)) << c.codigo;
        EXPECT_EQ(r.DataVencimento, c.vencimento) << c.codigo;
        EXPECT_TRUE(CodBarPossuiVencimento(QString::fromLatin1(c.codigo), QDate(2026, 12, 1)));
        // The four blocks, each without its digit, are the code again.
        EXPECT_EQ(r.linhaDigitavelBloco1.left(11) + r.linhaDigitavelBloco2.left(11) + r.linhaDigitavelBloco3.left(11) +
                      r.linhaDigitavelBloco4.left(11),
                  QLatin1String(c.codigo));
    }
}

// A date before the issue date, or no date at all, is no due date; an unknown issue date
// sets no limit.
TEST_F(ArrecadacaoTest, VencimentoAntesDaEmissaoOuSemDataNaoConta) {
    const QString codigo = QStringLiteral("82630000001234500012027013100000000000000000");
    EXPECT_FALSE(DecompoeCodBarFEBRABAN(codigo, QDate(2027, 2, 1)).DataVencimento.isValid());
    EXPECT_FALSE(CodBarPossuiVencimento(codigo, QDate(2027, 2, 1)));
    EXPECT_EQ(DecompoeCodBarFEBRABAN(codigo, QDate(2027, 1, 31)).DataVencimento, QDate(2027, 1, 31));
    EXPECT_EQ(DecompoeCodBarFEBRABAN(codigo, QDate()).DataVencimento, QDate(2027, 1, 31));
    // The segment-6 code with another segment reads its free field from position 20: "56782027".
    EXPECT_FALSE(VencimentoCodBarFEBRABAN(QStringLiteral("81710000009876512345678202712310000000000000"), QDate()).isValid());
    EXPECT_FALSE(CodBarPossuiVencimento(codigo.left(43), QDate()));
    EXPECT_FALSE(CodBarPossuiVencimento(codigo + u'0', QDate()));
}

TEST_F(ArrecadacaoTest, CodigoLongoOuDigitoGeralErradoSaoRecusados) {
    ScriptedDialogs dialogos;
    dialogos.expect(Kind::Error, QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!"));
    EXPECT_THROW(DecompoeCodBarFEBRABAN(QStringLiteral("826300000012345000120270131000000000000000000"), QDate()), Abort);
    // The general digit changed, in either modulus; a code cut short fails its digit.
    for (const char* codigo : {"82640000001234500012027013100000000000000000", "82850000001234500012027013100000000000000000",
                               "8263000000123450001202701310000000000000000"}) {
        dialogos.expect(Kind::Error, QStringLiteral("Atenção! Dígito Verificador não confere!"));
        EXPECT_THROW(DecompoeCodBarFEBRABAN(QString::fromLatin1(codigo), QDate()), Abort) << codigo;
    }
}

class TipoCodBarTest : public DataModuleFixture {
protected:
    static void SetUpTestSuite() { carregaDemo(); }
};

TEST_F(TipoCodBarTest, PadraoDoBancoOuZero) {
    EXPECT_EQ(TipoCodBarPadrao(1), 90001);
    EXPECT_EQ(TipoCodBarPadrao(341), 90004);
    EXPECT_EQ(TipoCodBarPadrao(33), 0);
}

}  // namespace
