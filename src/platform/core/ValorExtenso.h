#pragma once
#include "platform/core/Decimal.h"

#include <QString>

// An amount of money in Portuguese words, as receipts and cheques write it, in lower case:
// "mil duzentos e trinta e quatro reais e cinquenta centavos". The amount is taken at two
// decimals (halves to the even neighbour); "de reais" follows whole millions and billions;
// an amount below one real is written in cents alone. Upper case keeps the accents
// (QString::toUpper: "três milhões" -> "TRÊS MILHÕES"). A negative amount throws
// std::invalid_argument.
QString ValorPorExtenso(const Decimal& valor);
