/*
 * Converts values between the server's text, typed variants and the text a user reads.
 * valueFromText takes a result's text in; bindingText, paired with bindingOid or bindingArrayOid
 * for the same field type, takes a parameter out. valueForType brings a variant of another type,
 * often typed text, to a field's type and throws when it cannot, while displayText gives the
 * readable form. Dates and times are first tried by fixed positions, and a slower cursor reader
 * handles the rest. No state is kept between calls.
 */
#include "platform/db/Values.h"

#include "platform/core/DateFormat.h"
#include "platform/core/Decimal.h"
#include "platform/core/LocalTimeZone.h"

#include <QDateTime>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace db {

bool isNullValue(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    // An empty string counts as no value, and it is examined in place, without a copy. The test is
    // for QString alone, so an empty byte array remains a value.
    return v.typeId() == QMetaType::QString && static_cast<const QString*>(v.constData())->isEmpty();
}

FieldType fieldTypeOfVariant(const QVariant& v) {
    // Decimal is a custom type whose id is assigned at run time, so it cannot be a case label and
    // is tested before the switch.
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

// Reads the server's ISO texts of dates and times (DateStyle ISO) straight from the
// result's bytes: these conversions run for every value of every row read.
struct TextCursor {
    // The readers move p past what they accept and may leave it partway when they fail. A caller
    // must therefore look at the value returned, and compare p with end if leftover text is to be
    // refused.
    const char* p;
    const char* end;

    bool at(char c) const { return p < end && *p == c; }
    bool atDigit() const { return p < end && *p >= '0' && *p <= '9'; }
    bool skip(char c) {
        if (!at(c)) return false;
        ++p;
        return true;
    }
    bool skip(QLatin1StringView text) {
        if (QLatin1StringView(p, end - p).startsWith(text)) {
            p += text.size();
            return true;
        }
        return false;
    }
    // An unsigned number of minDigits..maxDigits digits; -1 when there is none.
    int number(int minDigits, int maxDigits) {
        int value = 0, count = 0;
        for (; atDigit() && count < maxDigits; ++p, ++count) value = value * 10 + (*p - '0');
        return count >= minDigits ? value : -1;
    }
};

// "2024-03-01"; years of more than four digits too. The era (" BC") is read by the caller,
// after any time of day.
QDate readDate(TextCursor& c) {
    // Nine digits are the most an int holds whatever the digits are, so the sum in number() cannot
    // overflow.
    const int year = c.number(4, 9);
    if (year < 0 || !c.skip('-')) return {};
    const int month = c.number(2, 2);
    if (month < 0 || !c.skip('-')) return {};
    const int day = c.number(2, 2);
    // The digits are not checked against the calendar here: for 2024-02-30 QDate itself comes out
    // invalid, and timestampFromText tests for that.
    return day < 0 ? QDate() : QDate(year, month, day);
}

// "13:45:10" with an optional fraction of a second, of which milliseconds are kept.
QTime readTime(TextCursor& c) {
    const int hours = c.number(2, 2);
    if (hours < 0 || !c.skip(':')) return {};
    const int minutes = c.number(2, 2);
    if (minutes < 0 || !c.skip(':')) return {};
    const int seconds = c.number(2, 2);
    if (seconds < 0) return {};
    int ms = 0;
    if (c.skip('.')) {
        int digits = 0;
        for (; c.atDigit(); ++c.p, ++digits)
            if (digits < 3) ms = ms * 10 + (*c.p - '0');
        if (digits == 0) return {};
        // Scales a short fraction to milliseconds: ".5" gives 5 with one digit, and two rounds
        // make it 500. In ".123456" the digits after the third are passed over, so the result is
        // 123, cut off and not rounded.
        for (; digits < 3; ++digits) ms *= 10;
    }
    return QTime(hours, minutes, seconds, ms);
}

// "+05", "-03:30" or "+05:30:15": seconds ahead of UTC.
int readOffset(TextCursor& c) {
    int sign = 1;
    if (c.skip('-')) sign = -1;
    else c.skip('+');
    const int hours = c.number(2, 2);
    const int minutes = c.skip(':') ? c.number(2, 2) : 0;
    const int seconds = c.skip(':') ? c.number(2, 2) : 0;
    // The sign applies to the whole sum: "-03:30" is -(10800 + 1800) = -12600, not -10800 + 1800.
    return sign * (hours * 3600 + minutes * 60 + seconds);
}

QDate withEra(TextCursor& c, QDate date) {
    if (!c.skip(QLatin1StringView(" BC"))) return date;
    return QDate(-date.year(), date.month(), date.day());  // QDate's year -1 is 1 BC
}

// ---- the forms the server writes for years 1 to 9999 AD, read by position -------------

constexpr qint64 kJulianDayOfEpoch = 2440588;  // 1970-01-01

// n digits at p as a number, or -1.
int digitsAt(const char* p, int n) {
    int value = 0;
    for (int i = 0; i < n; ++i) {
        // A character below '0' wraps round to a large unsigned number, so the single test against
        // 9 refuses characters on both sides of the digits.
        const unsigned digit = static_cast<unsigned char>(p[i]) - unsigned('0');
        if (digit > 9) return -1;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

// The days from 1970-01-01 of the proleptic Gregorian date, as QDate counts them.
qint64 daysFromCivil(int year, int month, int day) {
    // Worked through for 2024-03-01: y is 2024, era 5, yearOfEra 24 and dayOfYear 0, so dayOfEra
    // is 8760 + 6 - 0 + 0 = 8766. The result is 5 * 146097 + 8766 - 719468 = 19783.
    const int y = year - (month <= 2 ? 1 : 0);  // years from March, so February comes last
    const int era = y / 400;                     // y >= 0 here
    const int yearOfEra = y - era * 400;
    // With months counted from March as 0, (153 * m + 2) / 5 is the number of days before the
    // month: 0, 31, 61, 92 and so on. The leap day falls at the end of such a year and needs no
    // case of its own.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // A Gregorian cycle of 400 years has 146097 days, and 719468 is the distance from 0000-03-01,
    // where this count starts, to 1970-01-01.
    return qint64(era) * 146097 + dayOfEra - 719468;
}

// "2024-03-01" at p (10 characters there): its day from 1970-01-01; false when it is not a
// valid date of that form.
bool isoDay(const char* p, qint64* day) {
    if (p[4] != '-' || p[7] != '-') return false;
    const int year = digitsAt(p, 4), month = digitsAt(p + 5, 2), dayOfMonth = digitsAt(p + 8, 2);
    // digitsAt's -1 for a character that is no digit fails these lower bounds as well, so bad
    // characters need no test of their own.
    if (year < 1 || month < 1 || month > 12 || dayOfMonth < 1) return false;
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // February has 29 days in 2024 and 2000, but 28 in 1900, which divides by 100 and not by 400.
    if (dayOfMonth > kLengths[month - 1] + (month == 2 && leap ? 1 : 0)) return false;
    *day = daysFromCivil(year, month, dayOfMonth);
    return true;
}

// "13:45:10" at p (8 characters there) with the fraction and zone after it, up to end:
// milliseconds of the day, and whether a zone follows ("+05", "-03:30", "+05:30:15") with
// its seconds ahead of UTC. False for any other text.
bool isoTime(const char* p, const char* end, int* msecs, bool* zoned, int* offset) {
    if (p[2] != ':' || p[5] != ':') return false;
    const int hours = digitsAt(p, 2), minutes = digitsAt(p + 3, 2), seconds = digitsAt(p + 6, 2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) return false;
    const char* c = p + 8;
    int ms = 0;
    if (c < end && *c == '.') {
        ++c;
        int digits = 0;
        for (; c < end && *c >= '0' && *c <= '9'; ++c, ++digits)
            if (digits < 3) ms = ms * 10 + (*c - '0');
        if (digits == 0) return false;
        for (; digits < 3; ++digits) ms *= 10;
    }
    *msecs = ((hours * 60 + minutes) * 60 + seconds) * 1000 + ms;
    *zoned = false;
    // Without a zone *offset is left as it was, so a caller may rely on it only when *zoned is
    // true or after setting it beforehand.
    if (c == end) return true;
    // A trailing " BC" is refused here too, which sends such a timestamp to the general reader.
    if (*c != '+' && *c != '-') return false;
    // The length alone tells the zone's form: 3 for "+05", 6 for "+05:30", 9 for "+05:30:15". With
    // another length, or a colon out of place, hoursAhead stays -1 and the text is refused below.
    const qsizetype rest = end - c;
    int hoursAhead = -1, minutesAhead = 0, secondsAhead = 0;
    if (rest == 3) {
        hoursAhead = digitsAt(c + 1, 2);
    } else if (rest == 6 && c[3] == ':') {
        hoursAhead = digitsAt(c + 1, 2);
        minutesAhead = digitsAt(c + 4, 2);
    } else if (rest == 9 && c[3] == ':' && c[6] == ':') {
        hoursAhead = digitsAt(c + 1, 2);
        minutesAhead = digitsAt(c + 4, 2);
        secondsAhead = digitsAt(c + 7, 2);
    }
    if (hoursAhead < 0 || minutesAhead < 0 || secondsAhead < 0) return false;
    *offset = (*c == '-' ? -1 : 1) * (hoursAhead * 3600 + minutesAhead * 60 + secondsAhead);
    *zoned = true;
    return true;
}

// A timestamp in the common form, or nothing (*done false) for the general reader.
QDateTime commonTimestamp(const char* text, int length, bool* done) {
    *done = false;
    qint64 day = 0;
    int msecs = 0, offset = 0;
    bool zoned = false;
    // 19 is the length of "2024-03-01 13:45:10". It is tested first because isoDay and isoTime
    // read fixed positions without checking the length themselves.
    if (length < 19 || text[10] != ' ' || !isoDay(text, &day) || !isoTime(text + 11, text + length, &msecs, &zoned, &offset))
        return {};
    *done = true;
    // A time without a zone is taken as local. With one, the offset is subtracted to reach UTC:
    // 12:00:00+05 is 43200000 - 18000000 = 25200000 ms into the day, which is 07:00 UTC.
    if (!zoned) return localDateTime(day, msecs);
    // The instant, in local time: what QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime() gives.
    return QDateTime::fromMSecsSinceEpoch(day * 86400000 + msecs - qint64(offset) * 1000, Qt::LocalTime);
}

// A timestamp, with or without a zone (then turned into local time). Infinities and any
// text not in the server's ISO form are no valid value.
QDateTime timestampFromText(const char* text, int length) {
    bool done = false;
    QDateTime common = commonTimestamp(text, length, &done);
    if (done) return common;
    TextCursor c{text, text + length};
    QDate date = readDate(c);
    // A date with no time after it is accepted and means midnight.
    const QTime time = c.skip(' ') ? readTime(c) : QTime(0, 0);
    const bool zoned = c.at('+') || c.at('-');
    const int offset = zoned ? readOffset(c) : 0;
    // The era comes after the zone in the server's text, so it can be read only once the time and
    // offset are consumed.
    date = withEra(c, date);
    // Leftover characters make the whole value invalid. "infinity" fails sooner: readDate finds no
    // digits and returns an invalid date.
    if (c.p != c.end || !date.isValid() || !time.isValid()) return {};
    if (!zoned) return QDateTime(date, time);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime();
}

QDate dateFromText(const char* text, int length) {
    // Exactly ten characters means a four-digit year and no era; longer years and BC dates go on
    // to the cursor. isoDay counts from 1970, so the constant shifts its result to the Julian day
    // QDate wants.
    if (qint64 day = 0; length == 10 && isoDay(text, &day)) return QDate::fromJulianDay(day + kJulianDayOfEpoch);
    TextCursor c{text, text + length};
    const QDate date = withEra(c, readDate(c));
    return c.p == c.end ? date : QDate();
}

// A time of day; the zone of a time with zone is dropped.
QTime timeFromText(const char* text, int length) {
    TextCursor c{text, text + length};
    // The cursor is not required to reach the end, which is how the zone goes: in "13:45:10+05"
    // reading stops before the "+".
    return readTime(c);
}

}  // namespace

QVariant valueFromText(FieldType type, const char* text, int length) {
    switch (type) {
    case FieldType::Integer: {
        // Up to 18 digits, as the server writes them, without QByteArray's general reader.
        const bool negative = length > 1 && text[0] == '-';
        const int digits = negative ? length - 1 : length;
        // Eighteen digits fit a qint64 whatever they are, since its largest value has nineteen, so
        // the loop needs no overflow test.
        if (digits >= 1 && digits <= 18) {
            qint64 value = 0;
            const char* p = text + (negative ? 1 : 0);
            int i = 0;
            for (; i < digits; ++i) {
                const unsigned digit = static_cast<unsigned char>(p[i]) - unsigned('0');
                if (digit > 9) break;
                value = value * 10 + digit;
            }
            if (i == digits) return negative ? -value : value;
        }
        // Reached with nineteen digits or more, with no digits, or after a character that is no
        // digit; toLongLong gives 0 for what it cannot read. fromRawData does not copy the text,
        // which is fine because the array lives just for this expression.
        return QByteArray::fromRawData(text, length).toLongLong();
    }
    case FieldType::Float: return QByteArray::fromRawData(text, length).toDouble();
    case FieldType::Decimal: return QVariant::fromValue(Decimal::parse(QLatin1StringView(text, length)));
    case FieldType::Boolean: return length > 0 && text[0] == 't';
    case FieldType::DateTime: return timestampFromText(text, length);
    case FieldType::Date: return dateFromText(text, length);
    case FieldType::Time: return timeFromText(text, length);
    case FieldType::Blob: {
        size_t n = 0;
        // PQunescapeBytea is given no length, so text must end in a zero byte, as libpq's result
        // values do. It allocates its result, which has to be copied into the QByteArray before
        // PQfreemem releases it.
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
    // Where bindingOid gives 0 and leaves the type to the server, an array is sent as text[].
    default: return 1009;
    }
}

namespace {

// The server's ISO text of a date, a time or both: "2024-03-01 13:45:10.250",
// "0044-03-15 BC" (QDate's year -44). Empty when there is no valid date or time.
QByteArray isoText(QDate date, std::optional<QTime> time) {
    // Room for the longest text: ten digits of year, 6 for month and day, 13 for the time and 3
    // for the era make 32, plus the closing zero. The size left that append passes to snprintf
    // therefore stays positive.
    char text[40];
    int n = 0;
    const auto append = [&](const char* format, auto... values) {
        n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), format, values...);
    };
    if (date.isNull() && (!time || !time->isValid())) return {};
    if (!date.isNull()) {
        if (!date.isValid()) return {};
        append("%04d-%02d-%02d", std::abs(date.year()), date.month(), date.day());
    }
    if (time) {
        if (!time->isValid()) return {};
        // n is above zero only when a date was written, and then a space must separate the two; a
        // time alone starts at once.
        append(n ? " %02d:%02d:%02d.%03d" : "%02d:%02d:%02d.%03d", time->hour(), time->minute(), time->second(),
               time->msec());
    }
    // A null date has year 0, so a time alone does not get the era.
    if (date.year() < 0) append(" BC");
    return QByteArray(text, n);
}

}  // namespace

QByteArray bindingText(FieldType type, const QVariant& v) {
    // A Decimal goes out as its own text whatever the field type, without passing through a
    // double, which could change its digits.
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toLatin1();
    switch (type) {
    case FieldType::Integer: return QByteArray::number(v.toLongLong());
    case FieldType::Float:
    case FieldType::Decimal: {
        // Text is read by Decimal::parse, the reader valueFromText uses for the server's numbers,
        // not by the Brazilian one. Typed text has to go through valueForType first.
        if (v.typeId() == QMetaType::QString) return Decimal::parse(v.toString()).toString().toLatin1();
        // Writes the fewest digits that read back as the same double, so 0.1 goes out as "0.1" and
        // not with a tail of rounding digits.
        return QByteArray::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    case FieldType::Boolean: return v.toBool() ? "t" : "f";
    case FieldType::DateTime: {
        const QDateTime dt = v.toDateTime();
        return isoText(dt.date(), dt.time());
    }
    case FieldType::Date: return isoText(v.toDate(), std::nullopt);
    case FieldType::Time: return isoText(QDate(), v.toTime());
    // These are the raw bytes, with no bytea escaping, although valueFromText reads the escaped
    // form.
    case FieldType::Blob: return v.toByteArray();
    case FieldType::String:
    case FieldType::Unknown:
        // A date bound to a text field is written as the user reads it, 01/03/2024, and not in the
        // ISO form QVariant would give.
        if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) return displayText(v).toUtf8();
        return v.toString().toUtf8();
    }
    return {};
}

Decimal decimalOf(const QVariant& v) {
    // No value counts as zero here. valueForType filters nulls out before it calls this, so a null
    // field does not turn into 0 there.
    if (isNullValue(v)) return Decimal();
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>();
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: return Decimal::fromDouble(v.toDouble());
    case QMetaType::Bool: return Decimal::fromInt(v.toBool() ? 1 : 0);
    case QMetaType::QString: {
        const QString text = v.toString().trimmed();
        // The Brazilian form goes first, so a text both readers accept takes that meaning. Its
        // failure is swallowed on purpose, to let the plain form have a turn, and the error is
        // thrown only when both refuse the text.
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
    // The first format that reads the text wins, so forms with a time come before the bare date of
    // the same order.
    for (const char* f : formats)
        if (const auto dt = DateFormat(QLatin1String(f)).parseDateTime(text.trimmed())) return *dt;
    throw std::invalid_argument(QStringLiteral("'%1' não é uma data válida").arg(text).toStdString());
}

QDateTime dateTimeOf(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::QDateTime: return v.toDateTime();
    // A date alone becomes midnight, which displayText later shows without a time.
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QString: return dateTimeOfText(v.toString());
    default: throw std::invalid_argument(QStringLiteral("'%1' não é uma data válida").arg(v.toString()).toStdString());
    }
}

}  // namespace

QVariant valueForType(FieldType type, const QVariant& v) {
    // Empty text also becomes an invalid variant, whatever the field type, so clearing a number or
    // a date is not a conversion error.
    if (isNullValue(v)) return {};
    switch (type) {
    case FieldType::Decimal:
        return v.metaType() == QMetaType::fromType<Decimal>() ? v : QVariant::fromValue(decimalOf(v));
    case FieldType::Integer: {
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return v.toLongLong();
        const Decimal d = decimalOf(v);
        // A fraction shows up by cutting it off and comparing: 12,5 becomes 12, differs and
        // throws, so a value is refused rather than silently rounded.
        if (d.round(0, RoundingMode::TowardZero) != d)
            throw std::invalid_argument(QStringLiteral("'%1' não é um número inteiro").arg(displayText(v)).toStdString());
        return d.toInt64();
    }
    case FieldType::Float: return decimalOf(v).toDouble();
    case FieldType::DateTime: return dateTimeOf(v);
    // A date with a time loses the time here.
    case FieldType::Date: return v.typeId() == QMetaType::QDate ? v : QVariant(dateTimeOf(v).date());
    case FieldType::Time: {
        if (v.typeId() == QMetaType::QTime) return v;
        const auto t = DateFormat(QStringLiteral("hh:nn:ss")).parseDateTime(v.toString().trimmed());
        // The form without seconds is tried only when the first one failed, so "13:45" is accepted
        // as well as "13:45:10".
        const auto t2 = t ? t : DateFormat(QStringLiteral("hh:nn")).parseDateTime(v.toString().trimmed());
        if (!t2) throw std::invalid_argument(QStringLiteral("'%1' não é uma hora válida").arg(v.toString()).toStdString());
        return t2->time();
    }
    case FieldType::Boolean:
        if (v.typeId() == QMetaType::QString) {
            // Case and outer spaces do not matter, so " S " is true. Text outside the two lists
            // throws instead of quietly counting as false.
            const QString t = v.toString().trimmed().toLower();
            if (t == u"true" || t == u"t" || t == u"s" || t == u"1") return true;
            if (t == u"false" || t == u"f" || t == u"n" || t == u"0") return false;
            throw std::invalid_argument(QStringLiteral("'%1' não é um valor lógico").arg(v.toString()).toStdString());
        }
        return v.toBool();
    case FieldType::Blob: return v.typeId() == QMetaType::QString ? v.toString().toUtf8() : v.toByteArray();
    case FieldType::String:
    case FieldType::Unknown: {
        if (v.typeId() == QMetaType::QString) return v;  // not empty: that is no value
        // A value of another type is stored in its readable form: the number 1.5 goes into a text
        // field as "1,5".
        const QString text = displayText(v);
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    }
    return v;
}

namespace {

// dd/MM/yyyy written digit by digit: QDate::toString reads its pattern and asks the calendar
// for every value, and a grid shows many dates.
QString dayMonthYear(const QDate& date) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    // The digit arithmetic below holds for four-digit years. An invalid date, which getDate
    // reports as year 0, also leaves here and gives empty text.
    if (year < 1 || year > 9999) return date.toString(QStringLiteral("dd/MM/yyyy"));
    const auto digit = [](int n) { return QChar(u'0' + n); };
    // Each digit is cut out by division: for 2024, 2024 / 1000 is 2, 20 % 10 is 0, 202 % 10 is 2
    // and 2024 % 10 is 4.
    const QChar text[] = {digit(day / 10),    digit(day % 10),         u'/',
                          digit(month / 10),  digit(month % 10),       u'/',
                          digit(year / 1000), digit(year / 100 % 10), digit(year / 10 % 10), digit(year % 10)};
    return QString(text, std::size(text));
}

}  // namespace

QString displayText(const QVariant& v) {
    if (isNullValue(v)) return {};
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().replace(u'.', u',');
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Midnight is taken to mean that there is no time of day, so a moment recorded at exactly
        // 00:00:00 shows as its date alone.
        if (dt.time() == QTime(0, 0)) return dayMonthYear(dt.date());
        return dayMonthYear(dt.date()) + dt.time().toString(QStringLiteral(" HH:mm:ss"));
    }
    case QMetaType::QDate: return dayMonthYear(v.toDate());
    case QMetaType::Int:
    case QMetaType::LongLong: return QString::number(v.toLongLong());  // without QVariant's conversion lookup
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return v.toString();
    }
}

}  // namespace db
