#pragma once
#include <QChar>
#include <QString>

// Fixed-width text layout for printouts and check digits of bank documents (boletos).
// Only the blank (code 32) counts as a space. N is a character count.

QString SomenteNumeros(const QString& texto);
QString TiraEspacos(const QString& texto);
QString TiraEspacosEsquerda(const QString& texto);
QString TiraEspacosDireita(const QString& texto);

// N copies of the character; empty for N of 0 or less.
QString Replica(QChar caractere, qsizetype n);

// The aligning and filling routines trim the text first. AlinhaDireita and AlinhaEsquerda
// cut a longer text to N characters; PreencheDireita, Centraliza and ZerosEsquerda return it whole.
QString AlinhaDireita(const QString& texto, qsizetype n);
QString AlinhaEsquerda(const QString& texto, qsizetype n);
QString PreencheDireita(const QString& texto, qsizetype n);
QString Centraliza(const QString& texto, qsizetype n);
QString ZerosEsquerda(const QString& texto, qsizetype n);

// The validations and DigitoModulo11Pesos7 throw std::invalid_argument on a character that is
// not a digit and on a text longer than 44, 47 or 7 characters. A shorter text counts as if
// zeros followed it.

// Boleto bar code (44 digits): the general check digit at position 5 is right.
bool ValidaCodigoBarras(const QString& codigo);
// Boleto typed line (47 digits): the check digits at positions 10, 21 and 32 are right.
bool ValidaLinhaDigitavel(const QString& linha);
// Modulus-11 check digit of a code of up to 7 digits, weights 2, 7, 6, 5, 4, 3, 2 from the left.
QString DigitoModulo11Pesos7(const QString& texto);
// Modulus-10 or -11 check digit of the digits of the text; other characters are skipped.
int DigitoModulo(const QString& texto, int modulo);

// A payee's tax number: only digits, blanks and the separators "." and "-" ("/" too for a
// CNPJ), and exactly 11 (CPF) or 14 (CNPJ) characters besides them whose last two are the
// modulus-11 check digits; separators alone are refused. The first twelve places of a CNPJ may also be letters A-Z
// (the alphanumeric CNPJ): each counts as its character code less 48, under the same weights.
bool ValidaCPF(const QString& documento);
bool ValidaCNPJ(const QString& documento);
