#pragma once
// Bar codes and typed lines of the documents a payment modality settles: bank slips
// (44-digit bar code, 47-digit typed line) and collection guides of utility bills and taxes
// (44-digit bar code whose first digit is 8, typed as four blocks of 12). These routines
// only read what was typed; the modality window writes the record from their results.
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>

// A collection bar code read into its typed-line blocks, amount and due date.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    // Digits 1-11, 12-22, 23-33 and 34-44 of the bar code, each followed by its check digit.
    QString linhaDigitavelBloco1;
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    // Read from the free field; invalid when the code carries none.
    QDate DataVencimento;
    // Digits 5-15 in cents; 0 when they are not all digits.
    Decimal Valor;
};

// The bar code of a bank slip's typed line: its characters 1-3, 4, 33, 34-47, 5-9, 11-20
// and 22-31, in this order (the three field check digits are dropped). Checks nothing: the
// callers test length and check digits first.
QString LinhaDigitavelParaCodigoBarras(const QString& linha);

// Reads a collection bar code. A code of more than 44 characters, or whose general check
// digit (position 4: modulus 10 when the value kind at position 3 is 6 or 7, else 11) is
// wrong, is refused with its error box and Abort. A shorter code is read as far as it
// goes. The due date is taken only when it falls on or after `dataEmissao` (the title's
// issue date; an invalid date sets no limit).
TCodBarFEBRABAN DecompoeCodBarFEBRABAN(const QString& codigo, const QDate& dataEmissao);

// Whether a collection bar code of exactly 44 characters carries a due date, read as
// DecompoeCodBarFEBRABAN reads it.
bool CodBarPossuiVencimento(const QString& codigo, const QDate& dataEmissao);

// The due date in a collection code's free field (positions 20-44, or 24-44 for segment 6)
// written as year, month and day; invalid when those characters are not a date or the date
// falls before `dataEmissao`.
QDate VencimentoCodBarFEBRABAN(const QString& codigo, const QDate& dataEmissao);

// The default bar-code type of a bank (ZORVE_FIN.TIPO_CODBAR with CODIGO_BARRA_PADRAO = 1);
// 0 when the bank has none.
int TipoCodBarPadrao(int codigo_banco);
