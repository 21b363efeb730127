#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <array>

class QPaintDevice;

// Widths of one-line texts in one font on one device, measured fast: the advance of every
// Latin-1 character (and of the ellipsis) is read once and kept, so most texts are measured
// by adding their characters' advances instead of being shaped. Kerning and ligatures make
// that sum differ a little from the shaped width, so near an edge the text is shaped.
class TextWidth {
public:
    TextWidth(const QFont& font, const QPaintDevice* device);

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }

    // The sum of the characters' advances; negative for a text with other characters.
    double quick(const QString& text) const;
    // The quick width when it measures the text, else the shaped width.
    double width(const QString& text) const;
    // The text as it fits in `width`: whole, or cut with an ellipsis after it.
    QString fitted(const QString& text, double width) const;

private:
    // One character's advance; negative outside Latin-1 and the ellipsis.
    double advance(QChar c) const;
    // The longest start of a text quick() measured that fits in `width` with an ellipsis.
    QString quickElided(const QString& text, double width) const;

    QFont font_;
    QFontMetricsF metrics_;
    mutable std::array<double, 256> advances_;  // per Latin-1 character (the ellipsis in 0); negative: not read yet
};
