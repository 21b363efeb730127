#pragma once
#include "platform/core/DateFormat.h"
#include "platform/core/DisplayFormat.h"
#include "platform/report/PreparedReport.h"
#include "platform/widgets/TextWidth.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Dataset;
class Field;
}

class QPrinter;

namespace report {

class Band;
class Report;
class Layouter;
class SubReport;

// Something printed in a band. Geometry is in millimetres from the band's top left corner.
class Element {
public:
    explicit Element(QString name) : name(std::move(name)) {}
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    QString name;
    QRectF geometry;
    QFont font;
    QColor color = Qt::black;
    QColor background;  // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool visible = true;

    double right() const { return geometry.x() + geometry.width(); }

private:
    friend class Layouter;
    // The sub-report this element is, if it is one.
    virtual SubReport* asSubReport() { return nullptr; }
    // How tall the element prints (a growing text may need more than its geometry).
    virtual double printHeight(const Report&) const { return geometry.height(); }
    // Adds its page items, the band being placed at `origin` (page millimetres).
    virtual void place(const Report& report, QPointF origin, Page& page) const = 0;
};

// A text element: a fixed text (a label), a field of the current row or a value of the
// printing (date, page number). A growing text (`stretch`) wraps at its width and makes
// its band as tall as the text needs.
class TextElement : public Element {
public:
    using Element::Element;
    bool wordWrap = false;
    bool stretch = false;
    double padding = 0;  // millimetres kept free at the left and right of the text

    // The text printed for the current row.
    virtual QString printText(const Report& report) const = 0;

private:
    friend class Layouter;
    double printHeight(const Report& report) const override;
    void place(const Report& report, QPointF origin, Page& page) const override;
    // A growing text's lines as it wraps at its width, and the height of one line.
    QStringList wrappedLines(const Report& report) const;
    double lineHeight() const;
    // Places `lines` of the text, `top` millimetres below the band's origin.
    void placeLines(QPointF origin, double top, const QStringList& lines, Page& page) const;
    virtual PageItem::PageField pageField() const { return PageItem::PageField::None; }
    // The font measured at the layout's resolution; kept while the font stays the same.
    const TextWidth& widths() const;
    const QFontMetricsF& metrics() const { return widths().metrics(); }

    mutable std::optional<TextWidth> widths_;
};

class Label : public TextElement {
public:
    explicit Label(QString name, QString text = {}) : TextElement(std::move(name)), text_(std::move(text)) {}
    QString text() const { return text_; }
    void setText(const QString& text) { text_ = text; }
    QString printText(const Report&) const override { return text_; }

private:
    QString text_;
};

// A field of the report's dataset (or of another dataset) in the current row, formatted
// with the display format given here or the field's own.
class DBText : public TextElement {
public:
    DBText(QString name, db::Dataset* dataset, QString fieldName)
        : TextElement(std::move(name)), dataset(dataset), fieldName(std::move(fieldName)) {}
    db::Dataset* dataset;
    QString fieldName;
    QString displayFormat;
    QString printText(const Report& report) const override;

private:
    const db::Field& boundField() const;
    QString formatNumber(const QVariant& value, const QString& pattern) const;
    QString formatDate(const QVariant& value, const QString& pattern) const;

    // Parsed once, not for every row.
    mutable std::optional<DisplayFormat> numberFormat_;
    mutable std::optional<DateFormat> dateFormat_;
    mutable int fieldIndex_ = -1;
};

enum class SystemValue { Date, Time, DateTime, PageNumber, PageOfPages, UserName };

// A value of the printing, after an optional fixed text.
class SystemText : public TextElement {
public:
    SystemText(QString name, SystemValue value, QString prefix = {})
        : TextElement(std::move(name)), value(value), prefix(std::move(prefix)) {}
    SystemValue value;
    QString prefix;
    QString printText(const Report& report) const override;

private:
    PageItem::PageField pageField() const override;
};

// A picture stretched to the geometry, taken from `picture` or, when a field is named,
// from the blob field of the current row. A null picture prints nothing.
class Image : public Element {
public:
    using Element::Element;
    QImage picture;
    db::Dataset* dataset = nullptr;
    QString fieldName;

private:
    void place(const Report& report, QPointF origin, Page& page) const override;
};

// A line from the geometry's top left to its bottom right corner (a horizontal line has
// height 0), or a box with an optional fill (`background`).
class Shape : public Element {
public:
    enum class Kind { Line, Box };
    Shape(QString name, Kind kind) : Element(std::move(name)), kind(kind) {}
    Kind kind;
    double penWidth = 0.2;

private:
    void place(const Report& report, QPointF origin, Page& page) const override;
};

// Another report over its own dataset printed inside a band: its title, column header,
// details, groups and summary flow from the element's position down (below the sub-report
// before it in the band, if that one ends lower), across pages when needed. Its bands may
// hold sub-reports in turn. Its page size, margins and page bands are not used.
class SubReport : public Element {
public:
    explicit SubReport(QString name);
    ~SubReport() override;
    Report& report() const { return *report_; }

private:
    void place(const Report&, QPointF, Page&) const override {}
    SubReport* asSubReport() override { return this; }
    std::unique_ptr<Report> report_;
};

enum class BandType { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

// A strip of the page printed as a whole. Its height grows with growing texts and
// sub-reports; a band that does not fit in what is left of the page goes to the next one.
// A band taller than a whole page is split: its growing texts go on, line by line, on the
// next pages, below their page and column headers.
class Band {
public:
    Band(BandType type, double height) : type(type), height(height) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandType type;
    double height;  // millimetres
    bool visible = true;
    // Starts on a new page unless nothing but the page bands printed yet on this one (a
    // group header that begins each group on a page of its own).
    bool newPageBefore = false;
    QColor background;
    // Runs before each printing of the band: set texts, show or hide elements or the band,
    // reopen a detail query.
    std::function<void()> beforePrint;

    // The band owns its elements; the returned pointer stays valid while the band lives.
    template <class E, class... Args>
    E* add(Args&&... args) {
        auto element = std::make_unique<E>(std::forward<Args>(args)...);
        E* raw = element.get();
        elements_.push_back(std::move(element));
        return raw;
    }
    // Removes and frees an element of this band.
    void remove(const Element* element);
    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }
    // The right edge of the rightmost element; 0 for an empty band.
    double contentRight() const;

private:
    std::vector<std::unique_ptr<Element>> elements_;
};

// A break on a field of the dataset: the header prints before the first row of each run of
// equal values, the footer after its last row (the dataset still on that row).
struct Group {
    QString fieldName;
    Band* header = nullptr;
    Band* footer = nullptr;
};

// A banded report over a dataset (none: the detail band prints once). Bands print in this
// order: the page header at the top of every page, the title once, the column header on
// every page, group headers, one detail per row, group footers, the summary once, and the
// page footer at the bottom of every page.
class Report {
public:
    enum class Device { Printer, PdfFile };

    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    db::Dataset* dataset = nullptr;
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10};  // millimetres: left, top, right, bottom
    // An empty dataset prints the page bands, title and summary when true, nothing when false.
    bool printWhenEmpty = true;
    // The page is cut into this many equal parts, each printing the whole report (receipts in
    // two copies); `currentCopy` tells the hooks which part is printing.
    int copiesOnPage = 1;
    QString userName;  // the database user printed by SystemValue::UserName
    QString title;     // the document's title in PDFs and printer queues
    // Runs once before the report is laid out.
    std::function<void()> beforePrint;

    // Where print() sends the report.
    Device device = Device::Printer;
    QString outputFileName;
    bool showPrintDialog = true;

    Band* addBand(BandType type, double height);
    // The first band of that type, or null.
    Band* band(BandType type) const;
    Group& addGroup(const QString& fieldName, double headerHeight, double footerHeight);
    const std::vector<Group>& groups() const { return groups_; }
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }

    // The printable width and height, in millimetres, for the page size and orientation.
    QSizeF pageSizeMm() const;
    double printableWidth() const;

    // Lays the report out. The dataset is walked with its controls disabled and put back
    // on the row it was on.
    PreparedReport prepare();

    // Sends the report to `device`: the printer (with the print dialog when asked) or a PDF
    // file at `outputFileName`. True when the output was written; false when the user
    // cancelled the dialog or there was nothing to print. Throws when the file or the
    // printer cannot be written.
    bool print();

    // While laying out: the part of the page printing (0-based).
    int currentCopy() const { return currentCopy_; }
    // The date and time the layout started.
    const QDateTime& printTime() const { return printTime_; }

private:
    friend class Layouter;
    std::vector<std::unique_ptr<Band>> bands_;
    std::vector<Group> groups_;
    int currentCopy_ = 0;
    QDateTime printTime_;
};

}  // namespace report
