#include "platform/db/Field.h"

#include "platform/core/Decimal.h"
#include "platform/db/Dataset.h"
#include "platform/db/Values.h"

namespace db {

Field::Field(Dataset& dataset, QString name, FieldType type)
    : dataset_(&dataset), name_(std::move(name)), type_(type) {}

QVariant Field::value() const { return dataset_->currentValue(index_); }

bool Field::isNull() const { return isNullValue(value()); }

QString Field::asString() const { return displayText(value()); }

qint64 Field::asInteger() const {
    const QVariant v = value();
    if (isNullValue(v)) return 0;
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toInt64();
    if (v.typeId() == QMetaType::QString) return Decimal::parse(v.toString()).toInt64();
    return v.toLongLong();
}

double Field::asFloat() const {
    const QVariant v = value();
    if (isNullValue(v)) return 0.0;
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toDouble();
    if (v.typeId() == QMetaType::QString) return Decimal::parse(v.toString()).toDouble();
    return v.toDouble();
}

Decimal Field::asDecimal() const {
    const QVariant v = value();
    if (isNullValue(v)) return Decimal();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: return Decimal::fromDouble(v.toDouble());
    case QMetaType::QString: return Decimal::parse(v.toString());
    default: return Decimal::fromInt(v.toLongLong());
    }
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (isNullValue(v)) return {};
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

bool Field::asBoolean() const {
    const QVariant v = value();
    if (isNullValue(v)) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    return asInteger() != 0;
}

QByteArray Field::asBlob() const {
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString) return v.toString().toUtf8();
    return v.toByteArray();
}

}  // namespace db
