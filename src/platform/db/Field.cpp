/*
 * Reads and writes one column of the dataset's current row. A field holds no data itself: the
 * getters ask the dataset by index_ and convert what comes back, so their results follow the
 * current row. Writes end in the two-argument setValue, which converts the value before handing it
 * to the dataset, so a refused value leaves the row as it was.
 */
#include "platform/db/Field.h"

#include "platform/core/Decimal.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Dataset.h"
#include "platform/db/Values.h"

namespace db {

Field::Field(Dataset& dataset, QString name, FieldType type)
    : dataset_(&dataset), name_(std::move(name)), type_(type) {}

QVariant Field::value() const { return dataset_->currentValue(index_); }

QVariant Field::oldValue() const { return dataset_->currentOldValue(index_); }

void Field::setValue(const QVariant& v) { setValue(v, QString()); }

void Field::setValue(const QVariant& v, const QString& caption) {
    const auto label = [&] { return caption.isEmpty() ? displayLabel() : caption; };
    if (readOnly_) throw DatabaseError(QStringLiteral("Campo '%1' não pode ser modificado.").arg(label()));
    QVariant converted;
    try {
        converted = valueForType(type_, v);
        // NUMERIC(p,s) columns keep s decimals, rounding half away from zero as the server does.
        if (type_ == FieldType::Decimal && size_ > 0 && converted.isValid()) {
            // With scale 2, 1.005 becomes 1.01 and -1.005 becomes -1.01. A field whose size_ is 0
            // skips this and keeps the decimals it was given.
            const Decimal d = converted.value<Decimal>();
            if (d.scale() != scale_) converted = QVariant::fromValue(d.round(scale_, RoundingMode::HalfAwayFromZero));
        }
    } catch (const std::exception& e) {
        // 22P02 is PostgreSQL's state for invalid text representation, so a value refused here
        // carries the same state as one refused by the server.
        throw DatabaseError(QStringLiteral("%1: %2.").arg(label(), QString::fromUtf8(e.what())), QStringLiteral("22P02"));
    }
    dataset_->setFieldValue(index_, converted);
}

void Field::setAsDecimal(const Decimal& v) { setValue(QVariant::fromValue(v)); }

bool Field::modified() const { return dataset_->fieldModified(index_); }

bool Field::isNull() const { return isNullValue(value()); }

QString Field::asString() const { return displayText(value()); }

qint64 Field::asInteger() const {
    const QVariant v = value();
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return v.toLongLong();
    return decimalOf(v).toInt64();
}

double Field::asFloat() const {
    const QVariant v = value();
    if (v.typeId() == QMetaType::Double) return v.toDouble();
    return decimalOf(v).toDouble();
}

Decimal Field::asDecimal() const { return decimalOf(value()); }

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (isNullValue(v)) return {};
    // A plain date reads as midnight of that day.
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

bool Field::asBoolean() const {
    const QVariant v = value();
    if (isNullValue(v)) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    // Other types count as true when their integer value is not zero.
    return asInteger() != 0;
}

QByteArray Field::asBlob() const {
    const QVariant v = value();
    if (v.typeId() == QMetaType::QString) return v.toString().toUtf8();
    return v.toByteArray();
}

}  // namespace db
