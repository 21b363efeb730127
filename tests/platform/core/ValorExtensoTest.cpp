/*
 * Checks that ValorPorExtenso spells an amount in reais and centavos in Portuguese words. The
 * table covers singular and plural and the joining words between groups of thousands; the second
 * test covers rounding, zero and negative amounts.
 */
#include "platform/core/ValorExtenso.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ValorExtenso, EscreveOValorEmMaiusculasComAcentos) {
    struct Caso {
        const char* valor;
        const char* extenso;
    };
    // "E" comes before the last non-zero group when it is below 100 or a round hundred: 1.100 is
    // MIL E CEM, but 1.234 is MIL DUZENTOS E TRINTA E QUATRO. "DE" appears only when nothing
    // follows the millions or billions, so 1.230.000 has none.
    const Caso casos[] = {
        {"0,01", "UM CENTAVO"},
        {"0,50", "CINQUENTA CENTAVOS"},
        {"1,00", "UM REAL"},
        {"1,01", "UM REAL E UM CENTAVO"},
        {"2,00", "DOIS REAIS"},
        {"14", "QUATORZE REAIS"},
        {"21,35", "VINTE E UM REAIS E TRINTA E CINCO CENTAVOS"},
        {"100", "CEM REAIS"},
        {"101", "CENTO E UM REAIS"},
        {"115", "CENTO E QUINZE REAIS"},
        {"999,99", "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
        {"1.000,00", "MIL REAIS"},
        {"1.001", "MIL E UM REAIS"},
        {"1.100", "MIL E CEM REAIS"},
        {"1.234,50", "MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA CENTAVOS"},
        {"1.234,78", "MIL DUZENTOS E TRINTA E QUATRO REAIS E SETENTA E OITO CENTAVOS"},
        {"2.500", "DOIS MIL E QUINHENTOS REAIS"},
        {"3.003", "TRÊS MIL E TRÊS REAIS"},
        {"100.000", "CEM MIL REAIS"},
        {"1.000.000,00", "UM MILHÃO DE REAIS"},
        {"1.000.000,50", "UM MILHÃO DE REAIS E CINQUENTA CENTAVOS"},
        {"1.000.001", "UM MILHÃO E UM REAIS"},
        {"1.230.000", "UM MILHÃO DUZENTOS E TRINTA MIL REAIS"},
        {"1.500.000", "UM MILHÃO E QUINHENTOS MIL REAIS"},
        {"3.000.000", "TRÊS MILHÕES DE REAIS"},
        {"2.000.000,50", "DOIS MILHÕES DE REAIS E CINQUENTA CENTAVOS"},
        {"2.001.100", "DOIS MILHÕES MIL E CEM REAIS"},
        {"1.000.000.000", "UM BILHÃO DE REAIS"},
        {"2.000.000.000,02", "DOIS BILHÕES DE REAIS E DOIS CENTAVOS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(ValorPorExtenso(Decimal::parsePtBr(QString::fromUtf8(c.valor))).toUpper(), QString::fromUtf8(c.extenso));
    }
}

TEST(ValorExtenso, ArredondaAosCentavosERecusaNegativos) {
    EXPECT_EQ(ValorPorExtenso(Decimal::parse("1.005")), QStringLiteral("um real"));  // half to even
    // 99.9 centavos round to 100 and carry into one real, so rounding must come before the split
    // into reais and centavos.
    EXPECT_EQ(ValorPorExtenso(Decimal::parse("0.999")), QStringLiteral("um real"));
    EXPECT_EQ(ValorPorExtenso(Decimal()), QStringLiteral("zero reais"));
    EXPECT_THROW(ValorPorExtenso(Decimal::parse("-0.01")), std::invalid_argument);
}

}  // namespace
