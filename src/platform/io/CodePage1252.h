#pragma once
#include <QByteArray>
#include <QString>

// The stations' 8-bit code page, Windows-1252: Latin-1 with printable characters in
// 0x80-0x9F. A character the page lacks is written as '?'.
QByteArray toCodePage1252(const QString& text);
QString fromCodePage1252(const QByteArray& bytes);
