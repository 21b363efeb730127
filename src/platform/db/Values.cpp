#include "platform/db/Values.h"

#include "platform/core/DateFormat.h"
#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QLocale>

namespace db {

bool isNullValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    return v.typeId() == QMetaType::QString && v.toString().isEmpty();
}

FieldType fieldTypeOfVariant(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return FieldType::Decimal;
    switch (v.typeId()) {
    case QMetaType::Bool: return FieldType::Boolean;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        return FieldType::Integer;
    case QMetaType::Double: case QMetaType::Float: return FieldType::Float;
    case QMetaType::QDateTime: return FieldType::DateTime;
    case QMetaType::QDate: return FieldType::Date;
    case QMetaType::QTime: return FieldType::Time;
    case QMetaType::QByteArray: return FieldType::Blob;
    case QMetaType::QString: return FieldType::String;
    default: return FieldType::Unknown;
    }
}

namespace {

QDateTime parseTimestamp(QStringView s) {
    // ISO output of timestamp: "2024-03-01 13:45:10" with optional fraction and, for
    // timestamptz, an offset. Seconds fractions beyond milliseconds are dropped.
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (s.size() <= 10) return QDateTime(d, QTime(0, 0));
    QStringView rest = s.mid(11);
    qsizetype offsetAt = -1;
    for (qsizetype i = 8; i < rest.size(); ++i)
        if (rest[i] == u'+' || rest[i] == u'-') { offsetAt = i; break; }
    QStringView time = offsetAt < 0 ? rest : rest.left(offsetAt);
    if (time.size() > 12) time = time.left(12);
    const QTime t = QTime::fromString(time.toString(), time.size() > 8 ? QStringLiteral("HH:mm:ss.z")
                                                                        : QStringLiteral("HH:mm:ss"));
    if (offsetAt < 0) return QDateTime(d, t);
    const QStringView off = rest.mid(offsetAt);
    const int sign = off[0] == u'-' ? -1 : 1;
    const int hours = off.mid(1, 2).toInt();
    const int minutes = off.size() >= 6 ? off.mid(4, 2).toInt() : 0;
    return QDateTime(d, t, Qt::OffsetFromUTC, sign * (hours * 3600 + minutes * 60)).toLocalTime();
}

}  // namespace

QVariant valueFromText(FieldType type, const char* text, int length) {
    switch (type) {
    case FieldType::Integer: return QByteArray::fromRawData(text, length).toLongLong();
    case FieldType::Float: return QByteArray::fromRawData(text, length).toDouble();
    case FieldType::Decimal: return QVariant::fromValue(Decimal::parse(QLatin1String(text, length)));
    case FieldType::Boolean: return length > 0 && text[0] == 't';
    case FieldType::DateTime: return parseTimestamp(QString::fromLatin1(text, length));
    case FieldType::Date: return QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate);
    case FieldType::Time: return QTime::fromString(QString::fromLatin1(text, length).left(12), Qt::ISODateWithMs);
    case FieldType::Blob: {
        size_t n = 0;
        unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
        QByteArray bytes(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(n));
        PQfreemem(raw);
        return bytes;
    }
    case FieldType::String:
    case FieldType::Unknown: return QString::fromUtf8(text, length);
    }
    return {};
}

Oid bindingOid(FieldType type) {
    switch (type) {
    case FieldType::Integer: return 20;    // int8: compares with any integer column by index
    case FieldType::Float:                 // numbers are NUMERIC in the suite's tables
    case FieldType::Decimal: return 1700;
    case FieldType::Boolean: return 16;
    case FieldType::DateTime: return 1114;
    case FieldType::Date: return 1082;
    case FieldType::Time: return 1083;
    case FieldType::Blob: return 17;
    case FieldType::String:                // like a quoted literal: takes the type it meets
    case FieldType::Unknown: return 0;
    }
    return 0;
}

Oid bindingArrayOid(FieldType type) {
    switch (bindingOid(type)) {
    case 20: return 1016;
    case 1700: return 1231;
    case 16: return 1000;
    case 1114: return 1115;
    case 1082: return 1182;
    case 1083: return 1183;
    case 17: return 1001;
    default: return 1009;
    }
}

QByteArray bindingText(FieldType type, const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toLatin1();
    switch (type) {
    case FieldType::Integer: return QByteArray::number(v.toLongLong());
    case FieldType::Float:
    case FieldType::Decimal: {
        if (v.typeId() == QMetaType::QString) return Decimal::parse(v.toString()).toString().toLatin1();
        return QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    case FieldType::Boolean: return v.toBool() ? "t" : "f";
    case FieldType::DateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    case FieldType::Date: return v.toDate().toString(Qt::ISODate).toLatin1();
    case FieldType::Time: return v.toTime().toString(Qt::ISODateWithMs).toLatin1();
    case FieldType::Blob: return v.toByteArray();
    case FieldType::String:
    case FieldType::Unknown:
        if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return displayText(v).toUtf8();
        return v.toString().toUtf8();
    }
    return {};
}

Decimal decimalOf(const QVariant& v) {
    if (isNullValue(v)) return Decimal();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: return Decimal::fromDouble(v.toDouble());
    case QMetaType::Bool: return Decimal::fromInt(v.toBool() ? 1 : 0);
    case QMetaType::QString: {
        const QString text = v.toString().trimmed();
        try {
            return Decimal::parsePtBr(text);
        } catch (const std::invalid_argument&) {
        }
        try {
            return Decimal::parse(text);
        } catch (const std::invalid_argument&) {
            throw std::invalid_argument(QStringLiteral("'%1' não é um número válido").arg(v.toString()).toStdString());
        }
    }
    default: return Decimal::fromInt(v.toLongLong());
    }
}

namespace {

QDateTime dateTimeOfText(const QString& text) {
    static const char* const formats[] = {"dd/mm/yyyy hh:nn:ss", "dd/mm/yyyy hh:nn", "dd/mm/yyyy",
                                           "yyyy-mm-dd hh:nn:ss", "yyyy-mm-dd"};
    for (const char* f : formats)
        if (const auto dt = DateFormat(QLatin1String(f)).parseDateTime(text.trimmed())) return *dt;
    throw std::invalid_argument(QStringLiteral("'%1' não é uma data válida").arg(text).toStdString());
}

QDateTime dateTimeOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QString: return dateTimeOfText(v.toString());
    default: throw std::invalid_argument(QStringLiteral("'%1' não é uma data válida").arg(v.toString()).toStdString());
    }
}

}  // namespace

QVariant valueForType(FieldType type, const QVariant& v) {
    if (isNullValue(v)) return {};
    switch (type) {
    case FieldType::Decimal: return QVariant::fromValue(decimalOf(v));
    case FieldType::Integer: {
        const Decimal d = decimalOf(v);
        if (d.round(0, RoundingMode::TowardZero) != d)
            throw std::invalid_argument(QStringLiteral("'%1' não é um número inteiro").arg(displayText(v)).toStdString());
        return d.toInt64();
    }
    case FieldType::Float: return decimalOf(v).toDouble();
    case FieldType::DateTime: return dateTimeOf(v);
    case FieldType::Date: return dateTimeOf(v).date();
    case FieldType::Time: {
        if (v.typeId() == QMetaType::QTime) return v;
        const auto t = DateFormat(QStringLiteral("hh:nn:ss")).parseDateTime(v.toString().trimmed());
        const auto t2 = t ? t : DateFormat(QStringLiteral("hh:nn")).parseDateTime(v.toString().trimmed());
        if (!t2) throw std::invalid_argument(QStringLiteral("'%1' não é uma hora válida").arg(v.toString()).toStdString());
        return t2->time();
    }
    case FieldType::Boolean:
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed().toLower();
            if (t == u"true" || t == u"t" || t == u"s" || t == u"1") return true;
            if (t == u"false" || t == u"f" || t == u"n" || t == u"0") return false;
            throw std::invalid_argument(QStringLiteral("'%1' não é um valor lógico").arg(v.toString()).toStdString());
        }
        return v.toBool();
    case FieldType::Blob: return v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
    case FieldType::String:
    case FieldType::Unknown: {
        const QString text = v.typeId() == QMetaType::QString ? v.toString() : displayText(v);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    }
    return v;
}

QString displayText(const QVariant& v) {
    if (isNullValue(v)) return {};
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().replace(u'.', u',');
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0)) return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

}  // namespace db
