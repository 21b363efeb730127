#pragma once
#include "platform/db/FieldType.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

class Decimal;

namespace db {

// A named statement parameter. Its type comes from the setter used (AsString, AsFloat ...)
// or, when never typed, from where the server meets it in the statement.
class Param {
public:
    explicit Param(QString name) : name_(std::move(name)) {}

    QString name() const { return name_; }
    FieldType dataType() const { return type_; }
    void setDataType(FieldType t) { type_ = t; }

    QVariant value() const { return value_; }
    bool isNull() const;
    void clear() { value_ = QVariant(); }

    // Takes the type from the variant (QString, integers, double, Decimal, QDateTime ...).
    void setValue(const QVariant& v);
    void setAsString(const QString& v) { set(FieldType::String, v); }
    void setAsInteger(qint64 v) { set(FieldType::Integer, v); }
    void setAsFloat(double v) { set(FieldType::Float, v); }
    void setAsDecimal(const Decimal& v);
    void setAsDateTime(const QDateTime& v) { set(FieldType::DateTime, v); }
    void setAsDate(const QDate& v) { set(FieldType::Date, v); }
    void setAsBoolean(bool v) { set(FieldType::Boolean, v); }
    void setAsBlob(const QByteArray& v) { set(FieldType::Blob, v); }

    QString asString() const;

private:
    void set(FieldType t, const QVariant& v) { type_ = t; value_ = v; }

    QString name_;
    FieldType type_ = FieldType::Unknown;
    QVariant value_;
};

}  // namespace db
