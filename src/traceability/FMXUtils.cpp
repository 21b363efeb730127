/*
 * Stateless conversions between text, hexadecimal codes and plain letters. ReplaceHexToString
 * builds on HexToString, whose dropped first character turns an escape's two pairs into one
 * character.
 */
#include "traceability/FMXUtils.h"

#include <QCoreApplication>

#include <stdexcept>

QString TFMXUtils::StringToHex(const QString& S) {
    QString hexa;
    // Two is a minimum width: a code above FF gives three or four digits.
    for (const QChar c : S) hexa += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return hexa;
}

QString TFMXUtils::HexToString(const QString& H) {
    QString texto;
    for (qsizetype i = 0; i + 1 < H.size(); i += 2) {
        bool ok = false;
        const uint codigo = H.mid(i, 2).toUInt(&ok, 16);
        if (!ok)
            throw std::invalid_argument(QCoreApplication::translate("TFMXUtils", "'%1' não é um valor hexadecimal válido")
                                            .arg(H.mid(i, 2))
                                            .toStdString());
        texto += QChar(char16_t(codigo));
    }
    return texto.mid(1, 100);
}

QString TFMXUtils::ReplaceHexToString(const QString& H) {
    QString texto = H;
    // Each round replaces every copy of the escape it found, then searches again from the start
    // until none is left.
    for (qsizetype i = texto.indexOf(QLatin1String("\\u")); i >= 0; i = texto.indexOf(QLatin1String("\\u"))) {
        const QString escape = texto.mid(i, 6);
        texto.replace(escape, HexToString(escape.mid(2)));
    }
    return texto;
}

QString TFMXUtils::ReplaceCommaText(const QString& ALista) {
    QString texto = ALista;
    return texto.remove(u'"');
}

QString TFMXUtils::RemoveAcento(const QString& AInputString) {
    QString simples;
    // Form D splits "ã" into "a" and a combining tilde; the mark is skipped and "a" stays.
    for (const QChar c : AInputString.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing) continue;
        simples += c.unicode() < 128 ? c : QChar(u'?');
    }
    return simples;
}
