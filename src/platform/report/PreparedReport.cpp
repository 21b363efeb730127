/*
 * Paints the pages of a report on any QPainter, converting places from millimetres to device dots.
 * paintPage() goes through the items in order and gathers measured single-line texts in a
 * GlyphBatch, which draws them as glyph runs; other items are drawn directly, after the waiting
 * run. The glyphs come from a GlyphCache that the report keeps from page to page. The cache is
 * filled during painting without a lock, although paintPage() is const, so one report must be
 * painted by one thread at a time.
 */
#include "platform/report/PreparedReport.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRawFont>

#include <unordered_map>

namespace report {

QPageLayout PreparedReport::pageLayout() const {
    // `pageSize` is the sheet as it is read, while QPageLayout takes the upright size and turns it
    // itself. A landscape page of 297 x 210 is passed as 210 x 297; without the swap it would come
    // out upright.
    const QSizeF portrait = orientation == QPageLayout::Landscape ? pageSize.transposed() : pageSize;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter), orientation, QMarginsF(), QPageLayout::Millimeter);
}

// `index` counts from 0 and the printed number from 1: with the text "Pág. ", index 2 of 10 pages
// gives "Pág. 3" or "Pág. 3 de 10".
QString PreparedReport::pageFieldText(const PageItem& item, int index) const {
    switch (item.pageField) {
    case PageItem::PageField::PageNumber:
        return item.text + QString::number(index + 1);
    case PageItem::PageField::PageOfPages:
        return item.text + QCoreApplication::translate("report::PreparedReport", "%1 de %2")
                               .arg(index + 1)
                               .arg(pageCount());
    case PageItem::PageField::None:
        break;
    }
    return item.text;
}

namespace {

// Where a measured single-line text starts, in device dots, by its alignment in its place.
QPointF baselineStart(const PageItem& item, double sx, double sy) {
    // The text's width, ascent and descent are in millimetres like the rectangle, and scaling
    // comes last. With top 10, height 5, ascent 3 and descent 1 the baseline lies at 13 for top,
    // 14 for bottom and 10 + (5 - 4) / 2 + 3 = 13.5 for centred; at 254 dpi, 10 dots per
    // millimetre, that last one is dot 135.
    const QRectF& r = item.rect;
    double x = r.left();
    if (item.flags & Qt::AlignRight) x = r.right() - item.textWidth;
    else if (item.flags & Qt::AlignHCenter) x = r.left() + (r.width() - item.textWidth) / 2;
    double y = r.top() + item.ascent;
    if (item.flags & Qt::AlignBottom) y = r.bottom() - item.descent;
    else if (item.flags & Qt::AlignVCenter) y = r.top() + (r.height() - item.ascent - item.descent) / 2 + item.ascent;
    return QPointF(x * sx, y * sy);
}

}  // namespace

// The glyphs of the characters of each font at each resolution, looked up once: shaping
// every cell of a long listing again is what painting it would spend its time on.
class GlyphCache {
public:
    struct Glyph {
        quint32 index;
        double advance;  // device dots
    };
    struct Font {
        QRawFont raw;
        std::unordered_map<char16_t, Glyph> glyphs;
    };

    // The font used last is compared first, which saves building the key for each text of a
    // listing. The resolution is part of the key because glyph advances are in device dots, so
    // screen and printer must not share an entry.
    Font& font(const QFont& font, double dpi) {
        if (last_ && lastDpi_ == dpi && lastFont_ == font) return *last_;
        Font& entry = fonts_[font.key() + QLatin1Char('@') + QString::number(dpi)];
        if (!entry.raw.isValid()) {
            entry.raw = QRawFont::fromFont(font);
            // Points to dots: 12 points at 300 dpi are 12 * 300 / 72 = 50.
            entry.raw.setPixelSize(font.pointSizeF() * dpi / 72.0);
        }
        lastFont_ = font;
        lastDpi_ = dpi;
        last_ = &entry;
        return entry;
    }

    // Null when the font has no glyph of its own for the character.
    static const Glyph* glyph(Font& font, QChar c) {
        auto found = font.glyphs.find(c.unicode());
        if (found != font.glyphs.end()) return &found->second;
        const QList<quint32> indexes = font.raw.glyphIndexesForString(QString(c));
        // Index 0 is the font's glyph for missing characters. A miss is not stored, so it is
        // looked up again next time.
        if (indexes.size() != 1 || indexes[0] == 0) return nullptr;
        const double advance = font.raw.advancesForGlyphIndexes(indexes).value(0).x();
        // The pointer stays valid while more glyphs are added, because the map does not move its
        // nodes; GlyphBatch::add() holds several at once.
        return &font.glyphs.emplace(c.unicode(), Glyph{indexes[0], advance}).first->second;
    }

private:
    std::unordered_map<QString, Font> fonts_;  // nodes stay where they are: `last_` holds one
    QFont lastFont_;
    double lastDpi_ = 0;
    Font* last_ = nullptr;
};

namespace {

// Single-line texts of one font and colour gathered into one glyph run, so that a page of
// a listing is a few runs rather than a few hundred texts.
class GlyphBatch {
public:
    GlyphBatch(QPainter& painter, GlyphCache& cache) : painter_(painter), cache_(cache) {
        dpi_ = painter.device()->logicalDpiY();
    }
    ~GlyphBatch() { flush(); }
    GlyphBatch(const GlyphBatch&) = delete;
    GlyphBatch& operator=(const GlyphBatch&) = delete;

    // False when a character has no glyph of its own: the text is to be drawn as any text.
    bool add(const PageItem& item, QPointF start) {
        // A font sized in pixels has a point size of -1, and the cache works out its size from
        // points.
        if (item.font.pointSizeF() <= 0) return false;
        GlyphCache::Font& font = cache_.font(item.font, dpi_);
        if (!font.raw.isValid()) return false;
        // All glyphs are found before the run is touched, so a false result leaves the batch as it
        // was and no text is half added.
        glyphs_.clear();
        for (const QChar c : item.text) {
            const GlyphCache::Glyph* glyph = c.isSurrogate() || c.unicode() < 32 ? nullptr : GlyphCache::glyph(font, c);
            if (!glyph) return false;
            glyphs_.push_back(glyph);
        }
        if (&font != font_ || item.color != color_) {
            // flush() draws with `font_` and `color_`, so it must run before they change.
            flush();
            font_ = &font;
            color_ = item.color;
        }
        double x = start.x();
        // Each glyph starts where the one before ends: from x = 100 with advances of 12, at 100,
        // 112 and 124.
        for (const GlyphCache::Glyph* glyph : glyphs_) {
            indexes_ << glyph->index;
            positions_ << QPointF(x, start.y());
            x += glyph->advance;
        }
        return true;
    }

    void flush() {
        // Also covers the time before the first text, when `font_` is still null.
        if (indexes_.isEmpty()) return;
        QGlyphRun run;
        run.setRawFont(font_->raw);
        run.setGlyphIndexes(indexes_);
        run.setPositions(positions_);
        painter_.setPen(color_);
        painter_.drawGlyphRun(QPointF(0, 0), run);
        indexes_.clear();
        positions_.clear();
    }

private:
    QPainter& painter_;
    GlyphCache& cache_;
    double dpi_;
    GlyphCache::Font* font_ = nullptr;
    QColor color_;
    QList<quint32> indexes_;
    QList<QPointF> positions_;
    std::vector<const GlyphCache::Glyph*> glyphs_;
};

}  // namespace

void PreparedReport::paintPage(QPainter& painter, int index) const {
    // Dots per millimetre, for each direction on its own, as a device may differ in the two.
    const double sx = painter.device()->logicalDpiX() / 25.4;
    const double sy = painter.device()->logicalDpiY() / 25.4;
    auto toDevice = [sx, sy](const QRectF& r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };

    if (!glyphCache_) glyphCache_ = std::make_shared<GlyphCache>();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    GlyphBatch batch(painter, *glyphCache_);
    for (const PageItem& item : pages.at(static_cast<size_t>(index)).items) {
        const QRectF r = toDevice(item.rect);
        // A text with a background is not batched: its fill has to be painted right before it,
        // while batched glyphs are drawn later.
        if (item.kind == PageItem::Kind::Text && item.ascent >= 0 && !item.background.isValid() &&
            batch.add(item, baselineStart(item, sx, sy)))
            continue;
        // The waiting texts come earlier in the page, so they are drawn first; otherwise they
        // would end up on top of this item.
        batch.flush();
        switch (item.kind) {
        case PageItem::Kind::Text:
            if (item.background.isValid()) painter.fillRect(r, item.background);
            painter.setFont(item.font);
            painter.setPen(item.color);
            // A measured text is drawn from item.text as it stands. Page fields are filled in only
            // for unmeasured items, so an item with a page field needs a negative ascent.
            if (item.ascent >= 0)
                painter.drawText(baselineStart(item, sx, sy), item.text);
            else
                painter.drawText(r, item.flags, pageFieldText(item, index));
            break;
        case PageItem::Kind::Line:
            // At least one dot wide: 0.1 mm at 96 dpi would be 0.38 dots.
            painter.setPen(QPen(item.color, std::max(1.0, item.penWidth * sx)));
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case PageItem::Kind::Box:
            if (item.background.isValid()) painter.fillRect(r, item.background);
            // A box without pen width has no frame, unlike a line, which is drawn at one dot even
            // then.
            if (item.penWidth > 0) {
                painter.setPen(QPen(item.color, std::max(1.0, item.penWidth * sx)));
                // The painter may arrive with a brush set, and drawRect() would fill the box with
                // it, over the background.
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
            break;
        case PageItem::Kind::Image:
            painter.drawImage(r, item.image);
            break;
        }
    }
    // Must come before restore(): left to the destructor, the last run would be drawn without the
    // render hints set above.
    batch.flush();
    painter.restore();
}

}  // namespace report

