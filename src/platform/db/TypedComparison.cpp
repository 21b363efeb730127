/*
 * Turns what a user typed into a bound parameter or a LIKE pattern, choosing by the column's field
 * type between number, date and text. For a LIKE search, readableText and likePattern must be
 * given the same type, because one shapes the column's text and the other the fragment matched
 * against it. setTypedValue serves direct comparisons and needs neither.
 */
#include "platform/db/TypedComparison.h"

#include "platform/core/Decimal.h"
#include "platform/db/SqlText.h"

#include <QDate>

namespace db {

InvalidTypedValue::InvalidTypedValue(Kind kind, const QString& text)
    : std::invalid_argument((kind == Kind::Date ? QStringLiteral("Data inválida: %1") : QStringLiteral("Número inválido: %1"))
                                .arg(text)
                                .toStdString()),
      kind_(kind) {}

bool comparesAsNumber(FieldType type) {
    return type == FieldType::Integer || type == FieldType::Float || type == FieldType::Decimal;
}

bool comparesAsDate(FieldType type) { return type == FieldType::Date || type == FieldType::DateTime; }

QString readableText(const QString& column, FieldType type) {
    if (type == FieldType::String) return column;
    if (comparesAsDate(type)) return QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(column);
    if (comparesAsNumber(type)) return QStringLiteral("replace(CAST(%1 AS text), '.', ',')").arg(column);
    return QStringLiteral("CAST(%1 AS text)").arg(column);
}

QString likePattern(const QString& typed, FieldType type, TextMatch match) {
    QString text = typed.trimmed();
    if (comparesAsNumber(type)) text.remove(u'.');
    // Escaping comes before the wildcards are added, so a typed % is matched literally and just
    // the ones added below act as wildcards.
    text = likeLiteral(text);
    switch (match) {
    case TextMatch::StartsWith: return text + u'%';
    case TextMatch::EndsWith: return u'%' + text;
    case TextMatch::Contains: break;
    }
    return u'%' + text + u'%';
}

void setTypedValue(Param& param, const QString& typed, FieldType type) {
    const QString text = typed.trimmed();
    if (comparesAsDate(type)) {
        const QDate date = QDate::fromString(text, QStringLiteral("d/M/yyyy"));
        if (!date.isValid()) throw InvalidTypedValue(InvalidTypedValue::Kind::Date, text);
        param.setAsDate(date);
    } else if (comparesAsNumber(type)) {
        // An empty number becomes a null that still carries the Decimal type, whereas an empty
        // date has already failed the validity check above and thrown.
        if (text.isEmpty()) {
            param.setDataType(FieldType::Decimal);
            param.clear();
            return;
        }
        try {
            param.setAsDecimal(Decimal::parsePtBr(text));
        } catch (const std::exception&) {
            throw InvalidTypedValue(InvalidTypedValue::Kind::Number, text);
        }
    } else {
        param.setAsString(type == FieldType::String ? typed : text);
    }
}

}  // namespace db
