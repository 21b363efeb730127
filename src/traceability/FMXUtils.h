#pragma once
#include <QString>

// Text helpers of the traceability platform client.
class TFMXUtils {
public:
    // Each character's code in upper-case hexadecimal, at least two digits ("AB" → "4142").
    static QString StringToHex(const QString& S);
    // Each pair of hexadecimal digits becomes the character of that code (an odd last digit
    // is ignored); the first character of the result is dropped and at most 100 follow, so
    // the four digits of an escape such as 00E3 give "ã". A pair that is not hexadecimal
    // throws std::invalid_argument.
    static QString HexToString(const QString& H);
    // Every escape \uXXYY becomes the character of code YY: right for Latin-1 characters
    // ("Jos\u00e9" → "José").
    static QString ReplaceHexToString(const QString& H);
    // The text without double quotes.
    static QString ReplaceCommaText(const QString& ALista);
    // Accented letters as their plain letters; characters without a plain form become "?".
    static QString RemoveAcento(const QString& AInputString);
};
