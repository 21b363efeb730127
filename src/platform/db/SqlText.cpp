/*
 * Makes text fit for direct use in SQL by doubling quotes or putting a backslash before LIKE's
 * special characters, leaving the caller's string unchanged.
 */
#include "platform/db/SqlText.h"

namespace db {

QString quotedIdentifier(const QString& name) {
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString quotedLiteral(const QString& text) {
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString likeLiteral(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_') out += u'\\';
        out += c;
    }
    return out;
}

}  // namespace db
