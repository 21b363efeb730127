/*
 * Measures and shortens one-line texts from a table of character advances that fills as characters
 * are first asked for. The const methods share that table and turn to the font metrics when the
 * table cannot measure a text or the result is too close to call.
 */
#include "platform/widgets/TextWidth.h"

namespace {

constexpr char16_t kEllipsis = 0x2026;

}  // namespace

TextWidth::TextWidth(const QFont& font, const QPaintDevice* device)
    : font_(font), metrics_(font, device) {
    advances_.fill(-1);
}

double TextWidth::advance(QChar c) const {
    const char16_t slot = c.unicode() == kEllipsis ? 0 : c.unicode();  // NUL never shows: the ellipsis takes its slot
    if (slot > 255) return -1;
    double& advance = advances_[slot];
    if (advance < 0) advance = metrics_.horizontalAdvance(c);
    return advance;
}

double TextWidth::quick(const QString& text) const {
    double width = 0;
    for (const QChar c : text) {
        const double a = advance(c);
        if (a < 0) return -1;
        width += a;
    }
    return width;
}

double TextWidth::width(const QString& text) const {
    const double quick = this->quick(text);
    return quick >= 0 ? quick : metrics_.horizontalAdvance(text);
}

// Most texts are far from the edge, and adding up their advances tells; near the edge the
// whole text is shaped.
QString TextWidth::fitted(const QString& text, double width) const {
    const double quick = this->quick(text);
    // For a width of 100, a sum up to 95 returns the text whole and one above 105 is cut to 95;
    // sums between them are shaped.
    if (quick >= 0 && quick <= width * 0.95) return text;
    if (quick > width * 1.05) return quickElided(text, width * 0.95);
    return metrics_.horizontalAdvance(text) <= width ? text : metrics_.elidedText(text, Qt::ElideRight, width);
}

// Needs a text quick() could measure, since a -1 advance would shrink the sum. With limit 95,
// ellipsis 10 and characters of 20, four are kept (90).
QString TextWidth::quickElided(const QString& text, double width) const {
    double used = advance(QChar(kEllipsis));
    qsizetype keep = 0;
    while (keep < text.size() && used + advance(text[keep]) <= width) used += advance(text[keep++]);
    return text.left(keep) + QChar(kEllipsis);
}
