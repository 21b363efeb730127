#pragma once
#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

class Decimal;

// Conversions between the server's text form, QVariant values and the texts users see.
namespace db {

// NULL, an invalid variant and an empty text are all "no value", as in the suite's database.
bool isNullValue(const QVariant& v);

FieldType fieldTypeOfVariant(const QVariant& v);

// A value as the server sent it in text format.
QVariant valueFromText(FieldType type, const char* text, int length);

// What a parameter sends: its type OID (0 lets the server infer it) and its text.
Oid bindingOid(FieldType type);
// The same for an array of such values (text[] where the server infers a single value).
Oid bindingArrayOid(FieldType type);
QByteArray bindingText(FieldType type, const QVariant& v);

// A value as a number (0 for no value); text is read as a number typed in pt-BR or as
// the server writes it. Throws std::invalid_argument for text that is not a number.
Decimal decimalOf(const QVariant& v);

// A value given to a field of `type`, in the form the dataset keeps for that type:
// Decimal for NUMERIC, qint64, double, QDateTime, QDate, QTime, bool, QByteArray or QString;
// an empty text is no value. Text is read as a user types it (pt-BR numbers, dates
// "dd/mm/yyyy [hh:nn[:ss]]"). Throws std::invalid_argument when it is not such a value.
QVariant valueForType(FieldType type, const QVariant& v);

// The plain text of a value: dates "dd/mm/yyyy" (with the time when it is not midnight),
// numbers with the decimal comma and no grouping.
QString displayText(const QVariant& v);

}  // namespace db
