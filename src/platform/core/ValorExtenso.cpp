/*
 * Rounds an amount to cents, splits it into reais and centavos, and spells each part. A whole
 * number is cut into groups of three digits, lowest first, then worded from the highest group
 * down, each non-zero group with its scale. Zero gives empty text in the inner steps, so the
 * outermost function decides which currency names and joining "e" appear. Negative amounts and
 * numbers of more than five groups throw.
 */
#include "platform/core/ValorExtenso.h"

#include <QStringList>

#include <array>
#include <stdexcept>

namespace {

// Indexed by the number itself; slot 0 is blank because callers test for zero first.
const std::array<const char*, 20> kUnidades = {"",       "um",     "dois",     "três",      "quatro",
                                               "cinco",  "seis",   "sete",     "oito",      "nove",
                                               "dez",    "onze",   "doze",     "treze",     "quatorze",
                                               "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// Indexed by the tens digit; 0 and 1 stay blank because remainders below 20 come whole from
// kUnidades.
const std::array<const char*, 10> kDezenas = {"", "", "vinte", "trinta", "quarenta",
                                              "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const std::array<const char*, 10> kCentenas = {"",           "cento",      "duzentos",  "trezentos",
                                               "quatrocentos", "quinhentos", "seiscentos", "setecentos",
                                               "oitocentos",  "novecentos"};

QString palavra(const char* texto) { return QString::fromUtf8(texto); }

// 1 to 999: "cem" alone, "cento e ...", "e" between hundreds, tens and units.
QString Centena(int n) {
    if (n == 100) return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100) partes << palavra(kCentenas[size_t(n / 100)]);
    const int resto = n % 100;
    // 342 gives "trezentos e quarenta e dois"; 115 takes the other branch, "cento e quinze".
    if (resto >= 20) {
        partes << palavra(kDezenas[size_t(resto / 10)]);
        if (resto % 10) partes << palavra(kUnidades[size_t(resto % 10)]);
    } else if (resto > 0) {
        partes << palavra(kUnidades[size_t(resto)]);
    }
    return partes.join(QStringLiteral(" e "));
}

// A group of three digits with its scale: "mil" without "um", "um milhão", "dois milhões".
QString Grupo(int n, int escala) {
    struct Nome {
        const char* singular;
        const char* plural;
    };
    // Indexed by the group's position, so its size must match the five-group limit in Inteiro.
    static const std::array<Nome, 5> nomes = {{{"", ""},
                                               {"mil", "mil"},
                                               {"milhão", "milhões"},
                                               {"bilhão", "bilhões"},
                                               {"trilhão", "trilhões"}}};
    if (escala == 0) return Centena(n);
    const Nome& nome = nomes[size_t(escala)];
    if (escala == 1 && n == 1) return palavra(nome.singular);
    return Centena(n) + u' ' + palavra(n == 1 ? nome.singular : nome.plural);
}

// The whole number in words; 0 gives an empty text.
QString Inteiro(qint64 n) {
    QList<int> grupos;  // the lowest first
    // 1234567 becomes 567, 234, 1.
    for (qint64 resto = n; resto > 0; resto /= 1000) grupos << int(resto % 1000);
    if (grupos.size() > 5) throw std::invalid_argument("valor grande demais para ser escrito por extenso");
    // With 1200 the lowest non-zero group is 200, giving "mil e duzentos"; 1234 ends in 234, so a
    // plain space follows "mil".
    int ultimo = -1;  // the lowest non-zero group
    for (int i = 0; i < grupos.size(); ++i)
        if (grupos[i]) {
            ultimo = i;
            break;
        }
    QString texto;
    for (int i = int(grupos.size()) - 1; i >= 0; --i) {
        if (!grupos[i]) continue;
        if (!texto.isEmpty()) {
            // "e" only before the last group, when it is below one hundred or a whole hundred.
            const bool e = i == ultimo && (grupos[i] < 100 || grupos[i] % 100 == 0);
            texto += e ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        texto += Grupo(grupos[i], i);
    }
    return texto;
}

}  // namespace

QString ValorPorExtenso(const Decimal& valor) {
    if (valor.sign() < 0) throw std::invalid_argument("valor negativo não se escreve por extenso");
    // Rounding comes before the split so a carry reaches the reais: 1.999 becomes 2.00, "dois
    // reais".
    const Decimal arredondado = valor.round(2);
    const qint64 reais = arredondado.toInt64();
    // Relies on both decimals being printed: "0.05" without its point reads as 5, "0.50" as 50.
    const qint64 centavos = (arredondado - Decimal::fromInt(reais)).round(2).toString().remove(u'.').toLongLong();

    QString texto;
    if (reais > 0) {
        texto = Inteiro(reais);
        // Whole millions and above: "um milhão de reais".
        const bool de = reais >= 1000000 && reais % 1000000 == 0;
        // 2000000 takes "de reais", 1500000 only "reais".
        texto += reais == 1 ? QStringLiteral(" real") : (de ? QStringLiteral(" de reais") : QStringLiteral(" reais"));
    }
    if (centavos > 0) {
        if (!texto.isEmpty()) texto += QStringLiteral(" e ");
        texto += Inteiro(centavos) + (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }
    // Also reached by amounts that round to zero, such as 0.004.
    if (texto.isEmpty()) texto = QStringLiteral("zero reais");
    return texto;
}
