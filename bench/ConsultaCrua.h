#pragma once
// A statement of the layer run raw through libpq: its named parameters (":ID_LOTE_ABATE",
// in any case) numbered for PQexecParams, each given the text of its value; names without a
// value and "::" casts are left as they stand.
#include "RawBaseline.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

struct ConsultaCrua {
    std::string sql;
    std::vector<QByteArray> valores;
};

// `valores` by upper-case parameter name.
inline ConsultaCrua numera(const QStringList& linhas, const QMap<QString, QByteArray>& valores) {
    static const QRegularExpression nome(QStringLiteral("(?<!:):([A-Za-z_][A-Za-z0-9_]*)"));
    const QString texto = linhas.join(u'\n');
    QStringList ordem;
    QString saida;
    qsizetype desde = 0;
    for (auto it = nome.globalMatch(texto); it.hasNext();) {
        const auto m = it.next();
        const QString n = m.captured(1).toUpper();
        if (!valores.contains(n)) continue;
        if (!ordem.contains(n)) ordem << n;
        saida += QStringView(texto).mid(desde, m.capturedStart() - desde);
        saida += QStringLiteral("$%1").arg(ordem.indexOf(n) + 1);
        desde = m.capturedEnd();
    }
    saida += QStringView(texto).mid(desde);
    ConsultaCrua raw{saida.toStdString(), {}};
    for (const QString& n : ordem) raw.valores.push_back(valores.value(n));
    return raw;
}

// Runs it and converts every value as a plain client would; the caller clears the result.
inline PGresult* executa(PGconn* conn, const ConsultaCrua& raw) {
    std::vector<const char*> p;
    for (const QByteArray& v : raw.valores) p.push_back(v.constData());
    PGresult* r = PQexecParams(conn, raw.sql.c_str(), static_cast<int>(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const std::string erro = PQerrorMessage(conn);
        PQclear(r);
        throw std::runtime_error(erro);
    }
    convertPlainly(r);
    return r;
}

}  // namespace bench
