/*
 * Checks the text helpers: picking out digits, trimming, padding to a fixed width, and the check
 * digits of payment slip bar codes and typed lines. Most tests walk a table of inputs and expected
 * results, with a trace that names the failing row. The valid codes at the top are the samples,
 * and TrocaDigito and SomaUmNoDigito derive altered ones from them, so one sample can cover every
 * digit at a position. Refused inputs are compared by the full message that MensagemDeErro
 * catches. The tests share only constants and can run in any order.
 */
#include "framework/C_FuncoesTexto.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

// Shows QString values as text in failure messages.
static void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}

namespace {

// Bank 237, currency 9, due factor 9310, value 0000152050, free field 1234567890123456789012345.
// The 43 digits other than position 5, weighted 2..9 from the right, sum to 794; 794 % 11 = 2,
// so the general check digit at position 5 is 11 - 2 = 9.
const QString CodigoBarras = "23799931000001520501234567890123456789012345";

// Bar codes whose weighted sum leaves a remainder of 0, 1 and 10: their digit is always 1.
const QString CodigoBarrasResto0 = "34191910000000099993141592653589793238400013";
// Only the last two digits differ from the code above: 05 weighs 5 x 2 = 10 where 13 weighs 3 x 2
// + 1 x 3 = 9, so the sum rises from 902 to 903 and the remainder from 0 to 1. 11 - 1 = 10 does
// not fit in one digit, hence the 1.
const QString CodigoBarrasResto1 = "34191910000000099993141592653589793238400005";
// The final 4 weighs 8 instead of 10, so the sum is 901 and the remainder 10. Here the 1 is the
// plain result of 11 - 10.
const QString CodigoBarrasResto10 = "34191910000000099993141592653589793238400004";

// Valid bar code whose last four digits are zeros.
const QString CodigoBarrasFinalZeros = "00191987600000010000000001234567800000000000";

// Bar code 2379 1 9310 0000152050 with free field 1357924680864209753102468, as typed:
// field 1 = 2379 + 13579, field 2 = 2468086420, field 3 = 9753102468, each followed by its
// modulus-10 digit (7, 4, 1), then the general digit 1, due factor and value.
const QString LinhaDigitavel = "23791357972468086420497531024681193100000152050";

// Positions count from 1, as in the layout of the codes, and must lie within the text. The text is
// taken by value, so the shared constants stay as they are.
QString TrocaDigito(QString texto, qsizetype posicao, QChar digito) {
    texto[posicao - 1] = digito;
    return texto;
}

// Always yields a different digit, because 9 wraps round to 0.
QString SomaUmNoDigito(const QString& texto, qsizetype posicao) {
    const int valor = texto[posicao - 1].digitValue();
    return TrocaDigito(texto, posicao, QChar(u'0' + (valor + 1) % 10));
}

// The message of the std::invalid_argument thrown by `chamada`, empty when none is thrown.
std::string MensagemDeErro(const std::function<void()>& chamada) {
    try {
        chamada();
    } catch (const std::invalid_argument& erro) {
        // Another type of exception is not caught here and so fails the test that caused it.
        return erro.what();
    }
    // The expected messages are not empty, so a call that throws nothing also fails the
    // comparison.
    return {};
}

// Only the characters 0 to 9 count. A test by QChar::isDigit would also keep digits of other
// scripts, which the last row guards against.
TEST(FuncoesTexto, SomenteNumerosKeepsAsciiDigitsInOrder) {
    const struct {
        QString texto;
        QString esperado;
    } casos[] = {
        {"12.345.678/0001-90", "12345678000190"},
        {"abc", ""},
        {"", ""},
        {"a\u0661 2\uFF13", "2"}, // Arabic-Indic and full-width digits are not "0" to "9"
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        EXPECT_EQ(SomenteNumeros(caso.texto), caso.esperado);
    }
}

// A blank here is the space character alone. The tab and the no-break space stay, although
// QString::trimmed would remove both, and blanks inside the text are kept.
TEST(FuncoesTexto, TrimmingRemovesOnlyBlanks) {
    const struct {
        const char* rotina;
        // The three routines have the same signature, so one table can call them all; rotina only
        // names the routine in the trace.
        QString (*funcao)(const QString&);
        QString texto;
        QString esperado;
    } casos[] = {
        {"TiraEspacos", TiraEspacos, "    x  ", "x"},
        {"TiraEspacos", TiraEspacos, "  a b  ", "a b"},
        {"TiraEspacos", TiraEspacos, "   ", ""},
        {"TiraEspacos", TiraEspacos, "\tx\u00A0", "\tx\u00A0"},
        {"TiraEspacosEsquerda", TiraEspacosEsquerda, "  a b  ", "a b  "},
        {"TiraEspacosEsquerda", TiraEspacosEsquerda, "   ", ""},
        {"TiraEspacosDireita", TiraEspacosDireita, "  a b  ", "  a b"},
        {"TiraEspacosDireita", TiraEspacosDireita, "   ", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.rotina) + "(\"" + caso.texto.toStdString() + "\")");
        EXPECT_EQ(caso.funcao(caso.texto), caso.esperado);
    }
}

TEST(FuncoesTexto, ReplicaRepeatsCharacterNTimes) {
    EXPECT_EQ(Replica(u'-', 3), "---");
    EXPECT_EQ(Replica(u'-', 0), "");
    EXPECT_EQ(Replica(u'-', -2), "");
}

// The Alinha routines cut a text that is too long, keeping its start, while PreencheDireita,
// Centraliza and ZerosEsquerda return it whole. Outer blanks are trimmed before the width is
// measured. Centraliza pads only on the left, rounding down: "ab" in 7 gets (7 - 2) / 2 = 2
// blanks.
TEST(FuncoesTexto, LayoutInFixedWidth) {
    const struct {
        const char* rotina;
        QString (*funcao)(const QString&, qsizetype);
        QString texto;
        qsizetype n;
        QString esperado;
    } casos[] = {
        {"AlinhaDireita", AlinhaDireita, "  12", 5, "   12"},
        {"AlinhaDireita", AlinhaDireita, " ab ", 2, "ab"},
        {"AlinhaDireita", AlinhaDireita, "abcdef", 4, "abcd"},
        {"AlinhaDireita", AlinhaDireita, "ab", 0, ""},
        {"AlinhaEsquerda", AlinhaEsquerda, "  ab ", 4, "ab  "},
        {"AlinhaEsquerda", AlinhaEsquerda, "abcdef", 4, "abcd"},
        {"AlinhaEsquerda", AlinhaEsquerda, "ab", -1, ""},
        {"PreencheDireita", PreencheDireita, " ab", 4, "ab  "},
        {"PreencheDireita", PreencheDireita, "abcdef", 4, "abcdef"},
        {"Centraliza", Centraliza, "ab", 7, "  ab"},
        {"Centraliza", Centraliza, " ab ", 8, "   ab"},
        {"Centraliza", Centraliza, "abc", 2, "abc"},
        {"Centraliza", Centraliza, "abcdef", 4, "abcdef"},
        {"ZerosEsquerda", ZerosEsquerda, " 42 ", 5, "00042"},
        {"ZerosEsquerda", ZerosEsquerda, "", 3, "000"},
        {"ZerosEsquerda", ZerosEsquerda, "123456", 4, "123456"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.rotina) + "(\"" + caso.texto.toStdString() + "\", "
                     + std::to_string(caso.n) + ")");
        EXPECT_EQ(caso.funcao(caso.texto, caso.n), caso.esperado);
    }
}

// Position 5 takes no part in the weighted sum, so the right digit stays the same while all ten
// are tried there, and exactly one of them must pass.
TEST(FuncoesTexto, ValidaCodigoBarrasAcceptsOnlyTheRightGeneralDigit) {
    const struct {
        QString codigo;
        QChar digitoCerto;
    } casos[] = {
        {CodigoBarras, u'9'},
        {CodigoBarrasFinalZeros, u'1'},
        {CodigoBarrasResto0, u'1'},
        {CodigoBarrasResto1, u'1'},
        {CodigoBarrasResto10, u'1'},
    };
    for (const auto& caso : casos) {
        for (char16_t digito = u'0'; digito <= u'9'; ++digito) {
            const QString codigo = TrocaDigito(caso.codigo, 5, digito);
            SCOPED_TRACE(codigo.toStdString());
            EXPECT_EQ(ValidaCodigoBarras(codigo), digito == caso.digitoCerto);
        }
    }
}

TEST(FuncoesTexto, ValidaCodigoBarrasReadsMissingPositionsAsZero) {
    // The 4 digits cut off were zeros, so the shortened code stands for the same 44 digits.
    EXPECT_TRUE(ValidaCodigoBarras(CodigoBarrasFinalZeros.left(40)));
    // With zeros everywhere else the sum and the remainder are 0, which asks for the digit 1, and
    // that is what position 5 holds.
    EXPECT_TRUE(ValidaCodigoBarras("00001"));
    // Position 5 is missing and read as 0, but the digit required is again 1.
    EXPECT_FALSE(ValidaCodigoBarras("0000"));
    EXPECT_FALSE(ValidaCodigoBarras(""));
}

// Field 1 is 237913579. Weighted 2, 1, 2 and so on from the right, with two-figure products
// reduced to the sum of their figures, it gives 9 + 7 + 1 + 3 + 2 + 9 + 5 + 3 + 4 = 43, and 50 -
// 43 = 7 is its check digit.
TEST(FuncoesTexto, ValidaLinhaDigitavelChecksTheThreeFieldDigits) {
    EXPECT_TRUE(ValidaLinhaDigitavel(LinhaDigitavel));

    // These hold the check digits of the fields at positions 1 to 9, 11 to 20 and 22 to 31.
    for (qsizetype posicao : {10, 21, 32}) {
        for (char16_t digito = u'0'; digito <= u'9'; ++digito) {
            const QString linha = TrocaDigito(LinhaDigitavel, posicao, digito);
            SCOPED_TRACE(linha.toStdString());
            EXPECT_EQ(ValidaLinhaDigitavel(linha), digito == LinhaDigitavel[posicao - 1]);
        }
    }

    // A changed digit inside a field breaks its check; the general digit, due factor and value
    // (positions 33 to 47) are not checked.
    const struct {
        qsizetype posicao;
        bool valida;
    } alteracoes[] = {
        {1, false}, {9, false}, {11, false}, {20, false}, {22, false}, {31, false},
        {33, true}, {37, true}, {47, true},
    };
    for (const auto& alteracao : alteracoes) {
        SCOPED_TRACE("posição " + std::to_string(alteracao.posicao));
        // Raising a single digit always changes the modulus-10 sum, so a change inside a field
        // cannot go unnoticed.
        EXPECT_EQ(ValidaLinhaDigitavel(SomaUmNoDigito(LinhaDigitavel, alteracao.posicao)),
                  alteracao.valida);
    }
}

TEST(FuncoesTexto, ValidaLinhaDigitavelReadsMissingPositionsAsZero) {
    // The first 32 positions hold the three fields with their digits, which is all that is
    // checked.
    EXPECT_TRUE(ValidaLinhaDigitavel(LinhaDigitavel.left(32)));
    EXPECT_FALSE(ValidaLinhaDigitavel(LinhaDigitavel.left(31))); // field 3 digit 1 read as 0
    // An empty line reads as all zeros, and the check digit of zeros is 0, so true does not mean
    // that a line was given.
    EXPECT_TRUE(ValidaLinhaDigitavel(""));
}

// The weights run 2 to 7 from the right and then start again at 2, so the leading 1 of "1234567"
// weighs 2 and the sum is 106; 11 - 7 = 4. Remainders 0 and 1 give 0 here, unlike the 1 of the bar
// code.
TEST(FuncoesTexto, DigitoModulo11Pesos7) {
    const struct {
        QString texto;
        QString esperado;
    } casos[] = {
        {"1234567", "4"}, // 106 % 11 = 7
        {"123", "6"},     // zero-filled to 0000123: 16 % 11 = 5
        {" 123 ", "6"},
        {"0000014", "0"}, // remainder 0
        {"0000006", "0"}, // remainder 1
        {"5", "1"},       // remainder 10
        {"", "0"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        EXPECT_EQ(DigitoModulo11Pesos7(caso.texto), caso.esperado);
    }
}

// Modulus 10 weighs 2 and 1 in turn, modulus 11 weighs 2 to 9, both from the right. Characters
// other than digits are skipped: "79" and "7.9" both give 9 + 7 = 16 and 20 - 16 = 4.
TEST(FuncoesTexto, DigitoModulo) {
    const struct {
        QString texto;
        int modulo;
        int esperado;
    } casos[] = {
        {"0000", 10, 0},
        {"", 10, 0},
        {"1", 10, 8},
        {"79", 10, 4},          // 9 x 2 = 18 counts as 1 + 8
        {"7.9", 10, 4},         // the dot does not advance the weight
        {"23791.3579", 10, 7},  // field 1 of the typed line as printed
        {"0000", 11, 0},
        {"6", 11, 0},           // remainder 1
        {"5", 11, 1},           // remainder 10
        {"100000000", 11, 9},   // ninth digit from the right is weighted 2 again
        {"1 0000-0000", 11, 9},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString() + " módulo " + std::to_string(caso.modulo));
        EXPECT_EQ(DigitoModulo(caso.texto, caso.modulo), caso.esperado);
    }
}

// The blank replaces the 44th digit, so the code keeps an allowed length and is refused for the
// character itself. Position 40 of the typed line takes part in no check digit but must still be a
// digit. DigitoModulo skips such characters, so only its modulus can be refused.
TEST(FuncoesTexto, RejectsNonDigitsAndOverlongTexts) {
    const struct {
        const char* descricao;
        std::function<void()> chamada;
        std::string mensagem;
    } casos[] = {
        {"letter in bar code", [] { ValidaCodigoBarras(TrocaDigito(CodigoBarras, 20, u'x')); },
         "'x' não é um dígito válido"},
        {"blank ending a bar code", [] { ValidaCodigoBarras(CodigoBarras.left(43) + " "); },
         "' ' não é um dígito válido"},
        {"45-digit bar code", [] { ValidaCodigoBarras(CodigoBarras + "0"); },
         "O código de barras tem mais de 44 dígitos"},
        {"dot in typed line", [] { ValidaLinhaDigitavel(TrocaDigito(LinhaDigitavel, 6, u'.')); },
         "'.' não é um dígito válido"},
        {"letter in unchecked part of typed line",
         [] { ValidaLinhaDigitavel(TrocaDigito(LinhaDigitavel, 40, u'é')); },
         "'é' não é um dígito válido"},
        {"48-digit typed line", [] { ValidaLinhaDigitavel(LinhaDigitavel + "0"); },
         "A linha digitável tem mais de 47 dígitos"},
        {"letter in 7-digit code", [] { DigitoModulo11Pesos7("12a4"); },
         "'a' não é um dígito válido"},
        {"inner blank in 7-digit code", [] { DigitoModulo11Pesos7("12 34"); },
         "' ' não é um dígito válido"},
        {"8-digit code", [] { DigitoModulo11Pesos7("12345678"); }, "O código tem mais de 7 dígitos"},
        {"modulus 9", [] { DigitoModulo("123", 9); }, "Módulo 9 inválido: use 10 ou 11"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        EXPECT_EQ(MensagemDeErro(caso.chamada), caso.mensagem);
    }
}

} // namespace
