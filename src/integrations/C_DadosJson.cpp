/*
 * Turns the rows of a dataset into ordered JSON. RegistrosJson moves the cursor and hands each
 * position to RegistroJson, which builds one object by passing its fields through valorJson, where
 * the column type picks the JSON form. Decimals make a detour through their text in numeroExato.
 */
#include "integrations/C_DadosJson.h"

#include "platform/core/Decimal.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"

#include <stdexcept>

namespace {

// A NUMERIC value as a JSON number of the same value: an integer when it has no fraction,
// otherwise the shortest double that reads back as its digits.
Json numeroExato(const Decimal& valor) {
    // Zeros are cut only behind a decimal point: "12.50" becomes 12.5, "12.00" loses its zeros and
    // then the point to give the integer 12, and "100" stays whole.
    QString texto = valor.toString();
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0')) texto.chop(1);
        if (texto.endsWith(u'.')) texto.chop(1);
    }
    return Json::parse(texto.toStdString());
}

Json valorJson(const db::Field& campo) {
    using db::FieldType;
    const bool nulo = campo.isNull();
    switch (campo.dataType()) {
    case FieldType::String:
        return campo.asString().toStdString();
    case FieldType::Integer:
        return nulo ? 0 : campo.asInteger();
    case FieldType::Float:
        return nulo ? 0.0 : campo.asFloat();
    case FieldType::Decimal:
        return nulo ? Json(0) : numeroExato(campo.asDecimal());
    case FieldType::Boolean:
        return !nulo && campo.asBoolean();
    case FieldType::DateTime:
        return nulo ? Json() : Json(campo.asDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString());
    case FieldType::Date:
        return nulo ? Json() : Json(campo.asDateTime().toString(QStringLiteral("yyyy-MM-dd")).toStdString());
    case FieldType::Time:
        return nulo ? Json() : Json(campo.value().toTime().toString(QStringLiteral("hh:mm:ss")).toStdString());
    case FieldType::Blob: {
        Json bytes = Json::array();
        // The cast keeps bytes above 127 positive where char is signed: 0xFF goes out as 255, not
        // -1.
        for (const char b : campo.asBlob()) bytes.push_back(static_cast<unsigned char>(b));
        return bytes;
    }
    case FieldType::Unknown:
        break;
    }
    throw std::runtime_error(QStringLiteral("O campo %1 tem um tipo que não pode ser convertido em JSON.")
                                 .arg(campo.fieldName())
                                 .toStdString());
}

}  // namespace

Json RegistroJson(const db::Dataset& dados) {
    Json registro = Json::object();
    for (int i = 0; i < dados.fieldCount(); ++i) {
        const db::Field& campo = dados.field(i);
        // Columns whose names differ only in case share one key, and the later value replaces the
        // earlier.
        registro[campo.fieldName().toLower().toStdString()] = valorJson(campo);
    }
    return registro;
}

Json RegistrosJson(db::Dataset& dados) {
    Json registros = Json::array();
    // Rewinding first makes the result independent of where the cursor stood; an empty dataset
    // gives [].
    for (dados.first(); !dados.eof(); dados.next()) registros.push_back(RegistroJson(dados));
    return registros;
}
