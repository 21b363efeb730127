#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace report {

// One thing drawn on a page, placed in millimetres from the page's top left corner.
struct PageItem {
    enum class Kind { Text, Line, Box, Image };
    // Texts that are known only once every page is laid out.
    enum class PageField { None, PageNumber, PageOfPages };

    Kind kind = Kind::Text;
    QRectF rect;
    QString text;  // a page field's text is its prefix
    PageField pageField = PageField::None;
    QFont font;
    QColor color = Qt::black;
    QColor background;  // invalid: transparent
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    // A single-line text measured when laid out (millimetres; ascent < 0: not measured). It
    // is drawn at its baseline without a text layout, which is what makes long reports fast.
    double textWidth = 0;
    double ascent = -1;
    double descent = 0;
    double penWidth = 0.2;  // lines and box borders, millimetres
    QImage image;
};

struct Page {
    std::vector<PageItem> items;
};

// A laid-out report: its pages and their size, ready for any output.
class PreparedReport {
public:
    QSizeF pageSize;  // millimetres, as the page is oriented
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    // The page layout of every output: the report's size and orientation, no printer margins
    // (the report places everything itself).
    QPageLayout pageLayout() const;
    // Paints page `index` (0-based) onto a painter whose device is one page: millimetres are
    // turned into the device's dots, fonts keep their point sizes.
    void paintPage(QPainter& painter, int index) const;
    // The text of a page field on page `index`.
    QString pageFieldText(const PageItem& item, int index) const;

private:
    // Glyphs looked up while painting, kept for the next pages; copies share it.
    mutable std::shared_ptr<class GlyphCache> glyphCache_;
};

}  // namespace report
