/*
 * Converts text to and from Windows-1252 one code unit at a time, using one table in both
 * directions for the range where the page differs from Latin-1.
 */
#include "platform/io/CodePage1252.h"

namespace {

// 0x80 to 0x9F; 0 where the page has no character.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The zero gaps in the table cannot match, since 0 has already returned as itself. U+2019 sits at
// index 18 and gives 0x92.
char byteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kFaixa80[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

QByteArray toCodePage1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) bytes.append(byteOf(c.unicode()));
    return bytes;
}

QString fromCodePage1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        const char16_t c = (u >= 0x80 && u < 0xA0) ? kFaixa80[u - 0x80] : char16_t(u);
        // A gap such as 0x81 becomes the replacement character.
        text.append(QChar(c ? c : char16_t(0xFFFD)));
    }
    return text;
}
