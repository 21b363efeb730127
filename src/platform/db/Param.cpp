/*
 * Keeps a parameter's type beside its value; setting from a variant replaces both, whatever type
 * was set before.
 */
#include "platform/db/Param.h"

#include "platform/core/Decimal.h"
#include "platform/db/Values.h"

namespace db {

bool Param::isNull() const { return isNullValue(value_); }

void Param::setValue(const QVariant& v) { set(fieldTypeOfVariant(v), v); }

void Param::setAsDecimal(const Decimal& v) { set(FieldType::Decimal, QVariant::fromValue(v)); }

QString Param::asString() const { return displayText(value_); }

}  // namespace db
