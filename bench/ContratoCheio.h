#pragma once
// A contract with every field assigned, nested contracts holding their first three fields and
// lists of two: what the SOAP benches write and send.
#include "platform/core/Decimal.h"
#include "platform/soap/SoapTypes.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include <algorithm>
#include <memory>
#include <vector>

inline soap::Value exemplo(const soap::TypeRef& tipo, int nivel);

// Nested contracts carry their first three fields, or fewer when they have fewer.
inline std::unique_ptr<soap::Remotable> preenchido(const soap::ClassInfo& info, int nivel) {
    auto obj = soap::Remotable::create(info);
    const size_t campos = nivel == 0 ? info.props.size() : std::min<size_t>(3, info.props.size());
    for (size_t i = 0; i < campos; ++i) obj->setAt(static_cast<int>(i), exemplo(info.props[i].type, nivel + 1));
    return obj;
}

inline soap::Value exemplo(const soap::TypeRef& tipo, int nivel) {
    switch (tipo.kind) {
    case soap::XsKind::String: return QStringLiteral("Texto de exemplo");
    case soap::XsKind::Int: return 123456;
    case soap::XsKind::Long: return qint64(3000000000);
    case soap::XsKind::Boolean: return true;
    case soap::XsKind::Double: return 12.5;
    case soap::XsKind::Decimal: return QVariant::fromValue(Decimal::parse("1234.56"));
    case soap::XsKind::DateTime: return QVariant(QDateTime(QDate(2026, 3, 1), QTime(10, 30), QTimeZone(-3 * 3600)));
    case soap::XsKind::AnyType: return 7;
    case soap::XsKind::Enum: return 1;
    case soap::XsKind::Class: return soap::Value(nivel > 1 ? soap::Remotable::create(soap::classOf(tipo))
                                                           : preenchido(soap::classOf(tipo), nivel));
    case soap::XsKind::Array: {
        std::vector<soap::Value> itens;
        itens.push_back(exemplo(soap::arrayOf(tipo).item, nivel));
        itens.push_back(exemplo(soap::arrayOf(tipo).item, nivel));
        return soap::Value::array(std::move(itens));
    }
    default: return {};
    }
}
