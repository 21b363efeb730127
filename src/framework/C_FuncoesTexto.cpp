/*
 * Trims, pads and cuts text to a width, and computes or checks modulus 10 and 11 digits. The check
 * routines first turn text into digit values, then form a weighted sum from the right, and last
 * turn the sum's remainder into a digit. The bar code and the 7-digit code depart from this, the
 * one in its remainder rule and the other in its fixed weights. Tax numbers take a path of their
 * own, which allows letters and answers false where the boleto checks throw. The functions share
 * no state.
 */
#include "C_FuncoesTexto.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr QChar Branco = u' ';

constexpr qsizetype TamanhoCodigoBarras = 44;
constexpr qsizetype TamanhoLinhaDigitavel = 47;
constexpr qsizetype TamanhoCodigoPesos7 = 7;

// Accepts only 0 to 9, while QChar::isDigit would also take digits of other scripts, which
// ValorDigito could not turn into 0 to 9.
bool EhDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

int ValorDigito(QChar c) {
    if (!EhDigito(c))
        throw std::invalid_argument("'" + QString(c).toStdString() + "' não é um dígito válido");
    return c.unicode() - u'0';
}

// The digits of a boleto text by position, missing positions at 0. A longer text is refused:
// its extra digits have no place in the check.
std::vector<int> DigitosPorPosicao(const QString& texto, qsizetype tamanho, const char* excesso) {
    if (texto.size() > tamanho)
        throw std::invalid_argument(excesso);
    std::vector<int> digitos(tamanho, 0);
    for (qsizetype i = 0; i < texto.size(); ++i)
        digitos[i] = ValorDigito(texto[i]);
    return digitos;
}

// Weights 2, 1, 2, 1 ... from the rightmost digit; a product above 9 counts as the sum of its digits.
int SomaPesos2e1(std::span<const int> digitos) {
    int soma = 0;
    int peso = 2;
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
        const int produto = *it * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return soma;
}

// Weights 2, 3 ... 9 from the rightmost digit, then 2 again.
int SomaPesos2a9(std::span<const int> digitos) {
    int soma = 0;
    int peso = 2;
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
        soma += *it * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return soma;
}

// A sum of 15 gives 5; a sum of 20 gives 0, since 10 - 0 would not fit in one digit.
int DigitoDaSomaModulo10(int soma) {
    const int resto = soma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

// A sum of 16 leaves 5 and gives 6. Remainders 0 and 1 would give 11 and 10, which are no single
// digit, so both give 0.
int DigitoDaSomaModulo11(int soma) {
    const int resto = soma % 11;
    return resto <= 1 ? 0 : 11 - resto;
}

// Field of the typed line: its digits at positions inicio..fim (from 1), its check digit at fim + 1.
bool CampoDaLinhaConfere(const std::vector<int>& digitos, qsizetype inicio, qsizetype fim) {
    const std::span<const int> campo(digitos.data() + inicio - 1, fim - inicio + 1);
    return DigitoDaSomaModulo10(SomaPesos2e1(campo)) == digitos[fim];
}

} // namespace

QString SomenteNumeros(const QString& texto) {
    QString numeros;
    for (QChar c : texto)
        if (EhDigito(c))
            numeros += c;
    return numeros;
}

QString TiraEspacos(const QString& texto) {
    return TiraEspacosEsquerda(TiraEspacosDireita(texto));
}

QString TiraEspacosEsquerda(const QString& texto) {
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto[inicio] == Branco)
        ++inicio;
    return texto.mid(inicio);
}

QString TiraEspacosDireita(const QString& texto) {
    qsizetype fim = texto.size();
    while (fim > 0 && texto[fim - 1] == Branco)
        --fim;
    return texto.left(fim);
}

// The padding routines rely on the empty result when the text is already longer than n.
QString Replica(QChar caractere, qsizetype n) {
    if (n <= 0)
        return QString();
    return QString(n, caractere);
}

QString AlinhaDireita(const QString& texto, qsizetype n) {
    const QString aparado = TiraEspacos(texto);
    if (aparado.size() > n)
        return aparado.left(std::max<qsizetype>(n, 0));
    return Replica(Branco, n - aparado.size()) + aparado;
}

QString AlinhaEsquerda(const QString& texto, qsizetype n) {
    const QString aparado = TiraEspacos(texto);
    if (aparado.size() > n)
        return aparado.left(std::max<qsizetype>(n, 0));
    return aparado + Replica(Branco, n - aparado.size());
}

QString PreencheDireita(const QString& texto, qsizetype n) {
    const QString aparado = TiraEspacos(texto);
    return aparado + Replica(Branco, n - aparado.size());
}

// Pads on the left only: "abc" in 8 gets 5 / 2 = 2 blanks and comes back 5 characters long.
QString Centraliza(const QString& texto, qsizetype n) {
    const QString aparado = TiraEspacos(texto);
    return Replica(Branco, (n - aparado.size()) / 2) + aparado;
}

// "42" in 5 gives "00042"; a minus sign would end up behind the zeros.
QString ZerosEsquerda(const QString& texto, qsizetype n) {
    const QString aparado = TiraEspacos(texto);
    return Replica(u'0', n - aparado.size()) + aparado;
}

bool ValidaCodigoBarras(const QString& codigo) {
    std::vector<int> digitos = DigitosPorPosicao(codigo, TamanhoCodigoBarras,
                                                 "O código de barras tem mais de 44 dígitos");
    // Position 5 holds the general check digit; the other 43 digits make the sum.
    const int informado = digitos[4];
    // The check digit must leave the list before the sum, or it would take a weight and shift
    // those of the digits before it.
    digitos.erase(digitos.begin() + 4);
    const int resto = SomaPesos2a9(digitos) % 11;
    // Remainders 0 and 1 would give two-digit results, so they give 1, as 10 does; the calculated
    // digit is never 0.
    const int calculado = (resto == 0 || resto == 1 || resto == 10) ? 1 : 11 - resto;
    return calculado == informado;
}

// Places 33 to 47 are not compared here, but a character there that is not a digit still throws.
bool ValidaLinhaDigitavel(const QString& linha) {
    const std::vector<int> digitos = DigitosPorPosicao(linha, TamanhoLinhaDigitavel,
                                                       "A linha digitável tem mais de 47 dígitos");
    return CampoDaLinhaConfere(digitos, 1, 9)
        && CampoDaLinhaConfere(digitos, 11, 20)
        && CampoDaLinhaConfere(digitos, 22, 31);
}

// Zeros go in front so that the weights meet the right places: "42" becomes "0000042", 4*3 + 2*2 =
// 16 and the result is "6". Outer blanks are trimmed, inner ones throw.
QString DigitoModulo11Pesos7(const QString& texto) {
    const QString codigo = ZerosEsquerda(texto, TamanhoCodigoPesos7);
    if (codigo.size() > TamanhoCodigoPesos7)
        throw std::invalid_argument("O código tem mais de 7 dígitos");
    constexpr std::array<int, TamanhoCodigoPesos7> pesos{2, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (qsizetype i = 0; i < codigo.size(); ++i)
        soma += ValorDigito(codigo[i]) * pesos[i];
    return QString::number(DigitoDaSomaModulo11(soma));
}

// "1-8.7" gives 5 for modulus 10; for modulus 11 the sum is 7*2 + 8*3 + 1*4 = 42, which leaves 9
// and gives 2. A text without digits gives 0.
int DigitoModulo(const QString& texto, int modulo) {
    std::vector<int> digitos;
    for (QChar c : texto)
        if (EhDigito(c))
            digitos.push_back(ValorDigito(c));
    if (modulo == 10)
        return DigitoDaSomaModulo10(SomaPesos2e1(digitos));
    if (modulo == 11)
        return DigitoDaSomaModulo11(SomaPesos2a9(digitos));
    throw std::invalid_argument("Módulo " + std::to_string(modulo) + " inválido: use 10 ou 11");
}

namespace {

// The places of a tax number that count, or nothing when it holds a character it may not.
std::optional<QString> LugaresDoDocumento(const QString& documento, const QString& separadores, bool letras) {
    QString lugares;
    for (QChar c : documento) {
        if (c == Branco || separadores.contains(c)) continue;
        if (EhDigito(c) || (letras && c >= u'A' && c <= u'Z')) lugares.append(c);
        else return std::nullopt;
    }
    return lugares;
}

// Weights 2, 3 ... `maximo` from the rightmost place, then 2 again; modulus 11.
int DigitoDosLugares(const QString& lugares, int maximo) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = lugares.size() - 1; i >= 0; --i) {
        soma += (lugares[i].unicode() - u'0') * peso;
        peso = peso == maximo ? 2 : peso + 1;
    }
    return DigitoDaSomaModulo11(soma);
}

// Needs at least two places, so callers test the length first. The second digit is computed over
// the first one too: "12360" passes, as 123 sums to 16 and gives 6, and 1236 sums to 34 and gives
// 0.
bool DigitosConferem(const QString& lugares, int maximo) {
    const qsizetype n = lugares.size();
    if (!EhDigito(lugares[n - 1]) || !EhDigito(lugares[n - 2])) return false;
    const int primeiro = DigitoDosLugares(lugares.left(n - 2), maximo);
    const int segundo = DigitoDosLugares(lugares.left(n - 1), maximo);
    return primeiro == lugares[n - 2].unicode() - u'0' && segundo == lugares[n - 1].unicode() - u'0';
}

} // namespace

bool ValidaCPF(const QString& documento) {
    const std::optional<QString> lugares = LugaresDoDocumento(documento, QStringLiteral(".-"), false);
    // Separators alone are no document.
    if (!lugares || lugares->isEmpty()) return false;
    return lugares->size() == 11 && DigitosConferem(*lugares, 11);
}

bool ValidaCNPJ(const QString& documento) {
    // Upper case first, because LugaresDoDocumento takes only A to Z; small letters are thus
    // accepted.
    const std::optional<QString> lugares = LugaresDoDocumento(documento.toUpper(), QStringLiteral(".-/"), true);
    if (!lugares || lugares->isEmpty()) return false;
    return lugares->size() == 14 && DigitosConferem(*lugares, 9);
}
