#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QXmlStreamReader>

// A document as its infoset: elements with their namespace URIs, attributes (namespace
// declarations left out, sorted) and text, in document order; prefixes do not count.
inline QStringList infoset(const QByteArray& xml) {
    QStringList items;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            QStringList attributes;
            for (const QXmlStreamAttribute& a : r.attributes())
                attributes << QStringLiteral("{%1}%2=%3").arg(a.namespaceUri(), a.name(), a.value());
            attributes.sort();
            items << QStringLiteral("<{%1}%2 %3>").arg(r.namespaceUri(), r.name(), attributes.join(u' '));
            break;
        }
        case QXmlStreamReader::Characters:
            if (!r.isWhitespace()) items << r.text().toString();
            break;
        case QXmlStreamReader::EndElement: items << QStringLiteral("</>"); break;
        default: break;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return items;
}
