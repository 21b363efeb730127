#pragma once
// How the control point reads its values: SQL texts kept as lines, parameters compared as
// the suite compares variants (Null equals nothing), and columns as the window keeps them.
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "traceability/U_PontoControleRastreabilidade1.h"

#include <QStringList>
#include <QVariant>

namespace PontoControle {

inline QStringList linhas(const char* sql) { return QString::fromUtf8(sql).split(u'\n'); }

// A statement of the station's steps, which run at every reading and every animal all day:
// kept prepared on the session, so the server parses and plans it once.
class Consulta : public db::Query {
public:
    Consulta(db::Database& database, const QStringList& sql) : db::Query(database, sql) { setKeptOnSession(true); }
};

inline bool igual(const QVariant& valor, int esperado) { return !valor.isNull() && valor.toInt() == esperado; }
inline bool igual(const QVariant& valor, const char* esperado) {
    return !valor.isNull() && valor.toString() == QLatin1String(esperado);
}

inline QVariant valorDe(const db::Field& campo) {
    return campo.isNull() ? QVariant() : TF_PontoControleRastreabilidade1::ValorSimples(campo.value());
}
inline QVariant inteiroDe(const db::Field& campo) { return campo.isNull() ? QVariant() : QVariant(campo.asInteger()); }
inline QVariant textoDe(const db::Field& campo) { return campo.isNull() ? QVariant() : QVariant(campo.asString()); }

// The statements of an ear tag's reading (the bench runs them raw).
extern const char* const kSqlDocumento;
extern const char* const kSqlIdade;
extern const char* const kSqlDuplicado;
extern const char* const kSqlAnomalias;
extern const char* const kSqlRegistroCurral;
// The lot of the schedule and its transit documents' counts (the bench runs them raw).
extern const char* const kSqlEscala;
extern const char* const kSqlFaixasGta;
// The statements of a confirmation (the bench runs them raw).
extern const char* const kSqlRegistroAbate;
extern const char* const kSqlHistoricoAnomalia;
extern const char* const kSqlTravaNumeracao;
extern const char* const kSqlCorrelacionamento;

}  // namespace PontoControle
