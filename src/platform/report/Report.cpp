/*
 * Turns a report's bands and its dataset's rows into pages of positioned items, then sends those
 * pages to a PDF file or a printer. Report::prepare notes the time, saves the dataset's row and
 * runs one Layouter for each copy on the page; the Layouter walks rows, groups and sub-reports,
 * and each element adds its own items to the current page. Layouter methods share a page index, a
 * vertical position and a page-top flag, so the order in which bands print decides where they
 * land. A band's hook has to run before its visibility and height are read, because it may change
 * both. Lengths are millimetres, converted to dots only for measuring text.
 */
#include "platform/report/Report.h"

#include "platform/db/Dataset.h"
#include "platform/db/Values.h"
#include "platform/report/ReportOutput.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <algorithm>
#include <stdexcept>

namespace report {

namespace {

// Texts are measured at the resolution PDFs are written with, in millimetres.
constexpr double MeasureDpi = 1200.0;

// Qt takes the resolution of font metrics from a paint device, so a one-pixel image is enough.
// 1200 / 0.0254 is about 47244.09, set as 47244 dots per metre. It is built on first use and then
// shared by every measurement.
const QPaintDevice& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(MeasureDpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// One inch is 25.4 mm, so 25.4 mm gives 1200 dots and 12.7 mm gives 600.
double toDots(double mm) { return mm * MeasureDpi / 25.4; }
double toMm(double dots) { return dots * 25.4 / MeasureDpi; }

bool isNumber(db::FieldType type) {
    return type == db::FieldType::Integer || type == db::FieldType::Float || type == db::FieldType::Decimal;
}

bool isDate(db::FieldType type) {
    return type == db::FieldType::DateTime || type == db::FieldType::Date || type == db::FieldType::Time;
}

}  // namespace

// ---- elements ----

const TextWidth& TextElement::widths() const {
    // Rebuilds the measurements only when the font has changed since the last call. The rebuild
    // replaces the object in place, so a reference obtained earlier must not be used after the
    // font is changed.
    if (!widths_ || !(widths_->font() == font)) widths_.emplace(font, &measureDevice());
    return *widths_;
}

// Only a stretching text can grow; one with just wordWrap keeps its geometry height. The result is
// never below the geometry height, so a short text doesn't shrink its band.
double TextElement::printHeight(const Report& report) const {
    if (!stretch) return geometry.height();
    const QFontMetricsF& metrics = this->metrics();
    // The padding comes off both sides: a width of 50 with padding 2 wraps at 46 mm. The huge
    // height leaves the width as the only limit.
    const QRectF bounds(0, 0, toDots(geometry.width() - 2 * padding), 1e9);
    const double needed = toMm(metrics.boundingRect(bounds, Qt::TextWordWrap | int(alignment), printText(report)).height());
    return std::max(geometry.height(), needed);
}

void TextElement::place(const Report& report, QPointF origin, Page& page) const {
    PageItem item;
    item.rect = QRectF(origin + geometry.topLeft() + QPointF(padding, 0),
                       QSizeF(geometry.width() - 2 * padding, printHeight(report)));
    item.font = font;
    item.color = color;
    item.background = background;
    item.pageField = pageField();
    const bool wraps = wordWrap || stretch;
    item.flags = int(alignment) | (wraps ? int(Qt::TextWordWrap) : 0);
    const QString text = printText(report);
    // A wrapping text is broken into lines when drawn, and a page field still lacks its number, so
    // neither can be measured here. Both keep the ascent of -1 that marks them as unmeasured.
    if (wraps || item.pageField != PageItem::PageField::None) {
        item.text = text;
    } else {
        // A text longer than its place is cut, so that columns never run into each other.
        const TextWidth& widths = this->widths();
        // The cut comes first, so that the stored width is that of the text really drawn.
        item.text = widths.fitted(text, toDots(item.rect.width()));
        item.textWidth = toMm(widths.width(item.text));
        item.ascent = toMm(widths.metrics().ascent());
        item.descent = toMm(widths.metrics().descent());
    }
    // An empty text adds no item, with two exceptions: a page field, which gets its number later
    // even with an empty prefix, and a text with a background, which still has to be filled.
    if (item.text.isEmpty() && item.pageField == PageItem::PageField::None && !item.background.isValid()) return;
    page.items.push_back(std::move(item));
}

QStringList TextElement::wrappedLines(const Report& report) const {
    const double width = toDots(geometry.width() - 2 * padding);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    QStringList lines;
    for (const QString& paragraph : printText(report).split(u'\n')) {
        if (paragraph.isEmpty()) {
            // An empty paragraph becomes an empty line, so blank lines in the text keep their
            // height.
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font, &measureDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Setting the width is what breaks the line, so the start and length below can be read
            // only afterwards.
            line.setLineWidth(width);
            // Spaces at the break belong to the line's text. They are dropped because they would
            // shift right-aligned or centred lines.
            QString text = paragraph.mid(line.textStart(), line.textLength());
            while (text.endsWith(u' ')) text.chop(1);
            lines << text;
        }
        layout.endLayout();
    }
    return lines;
}

double TextElement::lineHeight() const { return toMm(metrics().lineSpacing()); }

// Adds one item for a run of lines already wrapped. Its height is exactly the number of lines
// times lineHeight(), the same measure placeSplit uses to decide how many fit.
void TextElement::placeLines(QPointF origin, double top, const QStringList& lines, Page& page) const {
    PageItem item;
    item.rect = QRectF(origin + QPointF(geometry.x() + padding, top),
                       QSizeF(geometry.width() - 2 * padding, static_cast<double>(lines.size()) * lineHeight()));
    item.font = font;
    item.color = color;
    item.background = background;
    item.flags = int(alignment);  // already broken into lines: wrapping again could add one
    item.text = lines.join(u'\n');
    page.items.push_back(std::move(item));
}

// Prints nothing without an open dataset that has a row, or when the value is null. The element's
// own format wins over the field's, and a pattern is applied only to number and date fields; other
// types print as plain text.
QString DBText::printText(const Report&) const {
    if (!dataset || !dataset->active() || dataset->isEmpty()) return {};
    const db::Field& field = boundField();
    const QVariant value = field.value();
    if (db::isNullValue(value)) return {};
    const QString pattern = displayFormat.isEmpty() ? field.displayFormat() : displayFormat;
    if (pattern.isEmpty()) return db::displayText(value);
    if (isNumber(field.dataType())) return formatNumber(value, pattern);
    if (isDate(field.dataType())) return formatDate(value, pattern);
    return db::displayText(value);
}

// The field found by name once; found again when the dataset's fields changed (a reopen).
const db::Field& DBText::boundField() const {
    // The remembered index is trusted only if it is in range and still names the same field, since
    // reopening with other columns can shift it.
    if (fieldIndex_ >= 0 && fieldIndex_ < dataset->fieldCount()) {
        const db::Field& field = dataset->field(fieldIndex_);
        if (field.fieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return field;
    }
    const db::Field& field = dataset->fieldByName(fieldName);
    fieldIndex_ = field.index();
    return field;
}

// The parsed pattern is kept between rows and parsed again only when the pattern differs, as when
// a hook changes displayFormat.
QString DBText::formatNumber(const QVariant& value, const QString& pattern) const {
    if (!numberFormat_ || numberFormat_->pattern() != pattern) numberFormat_.emplace(pattern);
    try {
        return numberFormat_->format(db::decimalOf(value));
    } catch (const std::exception&) {  // a float that is no number (NaN, infinity) prints as it is
        return db::displayText(value);
    }
}

QString DBText::formatDate(const QVariant& value, const QString& pattern) const {
    if (!dateFormat_ || dateFormat_->pattern() != pattern) dateFormat_.emplace(pattern);
    // The formatter takes a date with a time, so a bare time is joined to a fixed date first.
    if (value.typeId() == QMetaType::QTime) return dateFormat_->format(QDateTime(DateFormat::zeroDate(), value.toTime()));
    return dateFormat_->format(value.toDateTime());
}

// Dates and times come from the moment stored when the layout started, so all pages of a long
// report show the same one.
QString SystemText::printText(const Report& report) const {
    switch (value) {
    case SystemValue::Date:
        return prefix + report.printTime().toString(QStringLiteral("dd/MM/yyyy"));
    case SystemValue::Time:
        return prefix + report.printTime().toString(QStringLiteral("HH:mm:ss"));
    case SystemValue::DateTime:
        return prefix + report.printTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case SystemValue::UserName:
        return prefix + report.userName;
    case SystemValue::PageNumber:
    case SystemValue::PageOfPages:
        break;
    }
    return prefix;  // the page fields are completed once every page is known
}

PageItem::PageField SystemText::pageField() const {
    if (value == SystemValue::PageNumber) return PageItem::PageField::PageNumber;
    if (value == SystemValue::PageOfPages) return PageItem::PageField::PageOfPages;
    return PageItem::PageField::None;
}

void Image::place(const Report&, QPointF origin, Page& page) const {
    QImage image = picture;
    // A named field replaces `picture` as soon as its dataset has a row. If the blob holds no
    // readable image the result is null and nothing prints; `picture` is not used as a fallback.
    if (!fieldName.isEmpty() && dataset && dataset->active() && !dataset->isEmpty())
        image = QImage::fromData(dataset->fieldByName(fieldName).asBlob());
    if (image.isNull()) return;
    PageItem item;
    item.kind = PageItem::Kind::Image;
    item.rect = QRectF(origin + geometry.topLeft(), geometry.size());
    item.image = image;
    page.items.push_back(std::move(item));
}

void Shape::place(const Report&, QPointF origin, Page& page) const {
    PageItem item;
    item.kind = kind == Kind::Line ? PageItem::Kind::Line : PageItem::Kind::Box;
    item.rect = QRectF(origin + geometry.topLeft(), geometry.size());
    item.color = color;
    item.background = background;
    item.penWidth = penWidth;
    page.items.push_back(std::move(item));
}

SubReport::SubReport(QString name) : Element(std::move(name)), report_(std::make_unique<Report>()) {}
// Defined here because destroying the owned Report needs its complete type, which the header
// declares only after SubReport.
SubReport::~SubReport() = default;

// ---- bands ----

void Band::remove(const Element* element) {
    // Erasing the owner frees the element, so a pointer kept from add() dangles afterwards. A
    // pointer this band doesn't own matches nothing.
    std::erase_if(elements_, [element](const std::unique_ptr<Element>& e) { return e.get() == element; });
}

// Hidden elements count too, as visibility isn't looked at.
double Band::contentRight() const {
    double right = 0;
    for (const auto& e : elements_) right = std::max(right, e->right());
    return right;
}

// ---- layout ----

// Lays one copy of a report out into the pages of a prepared report, between `top` and
// `bottom` of each page (millimetres).
class Layouter {
public:
    Layouter(Report& report, PreparedReport& out, double top, double bottom)
        : report_(report), out_(out), top_(top), bottom_(bottom) {}

    void run() {
        db::Dataset* ds = report_.dataset;
        const bool empty = ds && (!ds->active() || ds->isEmpty());
        // A report without a dataset doesn't count as empty and still prints. Returning here adds
        // no page, which is how print() comes to find nothing to print.
        if (empty && !report_.printWhenEmpty) return;
        newPage();
        printBand(report_.band(BandType::Title), report_, report_.margins.left());
        printRows(report_, report_.margins.left());
        printBand(report_.band(BandType::Summary), report_, report_.margins.left());
        finishPage();
    }

private:
    // The footer's set height is kept free even when the footer is hidden, so the room for rows is
    // the same on each page as long as that height isn't changed.
    double footerTop() const {
        const Band* footer = report_.band(BandType::PageFooter);
        return footer ? bottom_ - footer->height : bottom_;
    }

    void newPage() {
        ++page_;
        // Each Layouter starts again at page 0, so a second copy first fills the pages the first
        // one made. If the first copy took three pages, only a fourth page of the second copy is
        // added.
        if (static_cast<int>(out_.pages.size()) <= page_) {
            const size_t previous = page_ > 0 ? out_.pages[static_cast<size_t>(page_) - 1].items.size() : 0;
            out_.pages.resize(static_cast<size_t>(page_) + 1);
            out_.pages.back().items.reserve(previous);  // pages of a listing hold about as many items
        }
        y_ = top_;
        pageTop_ = true;
        printBand(report_.band(BandType::PageHeader), report_, report_.margins.left());
        printBand(report_.band(BandType::ColumnHeader), report_, report_.margins.left());
        // Printing the header bands cleared the flag. Without setting it again, a first band with
        // newPageBefore would leave a page holding nothing but headers.
        pageTop_ = true;
    }

    // The footer is placed directly instead of through printBand, which could start another page
    // while this one is being closed. It moves y_ to the bottom, so newPage() has to follow before
    // more rows are printed.
    void finishPage() {
        Band* footer = report_.band(BandType::PageFooter);
        if (!footer) return;
        runHook(*footer);
        if (!footer->visible) return;
        y_ = footerTop();
        placeElements(*footer, report_, report_.margins.left(), footer->height);
    }

    static void runHook(Band& band) {
        if (band.beforePrint) band.beforePrint();
    }

    // The rows of a report (the main one or a sub-report), with its groups.
    void printRows(Report& report, double left) {
        Band* detail = report.band(BandType::Detail);
        db::Dataset* ds = report.dataset;
        if (!ds) {
            printBand(detail, report, left);
            return;
        }
        if (!ds->active() || ds->isEmpty()) return;
        const auto& groups = report.groups();
        const int rows = ds->recordCount();
        for (int row = 0; row < rows; ++row) {
            // Record numbers start at 1, while `row` and the rows given to firstBreak start at 0.
            ds->setRecNo(row + 1);
            // The first row opens every group. After that, headers print from the outermost
            // changed group inwards: with groups region and city, a new city gives 1 and prints
            // only the city header, while a new region gives 0 and prints both.
            const int firstNewGroup = row == 0 ? 0 : firstBreak(*ds, groups, row - 1, row);
            for (size_t g = static_cast<size_t>(firstNewGroup); g < groups.size(); ++g)
                printBand(groups[g].header, report, left);
            printBand(detail, report, left);
            // Looks one row ahead while the dataset stays on the current row, so footers and their
            // hooks still read the last row of the ending group. The last row closes every group,
            // innermost first.
            const int firstEndingGroup = row + 1 == rows ? 0 : firstBreak(*ds, groups, row, row + 1);
            for (size_t g = groups.size(); g > static_cast<size_t>(firstEndingGroup); --g)
                printBand(groups[g - 1].footer, report, left);
        }
    }

    // The outermost group whose field differs between two rows; the number of groups when none.
    static int firstBreak(const db::Dataset& ds, const std::vector<Group>& groups, int a, int b) {
        // Searching from the outside in makes an outer change end the inner groups as well: going
        // from region A, city 1 to region B, city 1 returns 0 although the city is the same.
        for (size_t g = 0; g < groups.size(); ++g) {
            const int column = ds.fieldByName(groups[g].fieldName).index();
            if (ds.valueAt(a, column) != ds.valueAt(b, column)) return static_cast<int>(g);
        }
        return static_cast<int>(groups.size());
    }

    // Accepts null, so callers can pass the result of band() for a band the report doesn't have.
    // The hook runs even for a hidden band, which lets it show the band again.
    void printBand(Band* band, Report& report, double left) {
        if (!band) return;
        runHook(*band);
        if (!band->visible) return;
        if (band->newPageBefore && !pageTop_) {
            finishPage();
            newPage();
        }
        placeBand(*band, report, left);
    }

    // Places a band whose hook already ran: on this page when it fits, else on the next;
    // split over pages when even a page of its own is too short.
    void placeBand(Band& band, Report& report, double left) {
        const double height = bandHeight(band, report);
        // On A4 with 10 mm margins and a 10 mm footer, footerTop() is 277: a band of 40 at 250
        // would end at 290 and moves to the next page. The pageTop_ test stops a band taller than
        // a page from starting new pages without end.
        if (!pageTop_ && y_ + height > footerTop()) {
            finishPage();
            newPage();
        }
        // Still too tall at this point means that even a fresh page is too short. A band that
        // can't be split is placed whole all the same.
        if (y_ + height > footerTop() && splits(band)) {
            placeSplit(band, report, left);
            return;
        }
        placeElements(band, report, left, height);
        // placeElements leaves y_ alone, so it is still the band's top. The page is remembered
        // too, because bandTop means nothing once a sub-report has moved on to another page.
        const double bandTop = y_;
        const int bandPage = page_;
        pageTop_ = false;
        for (const auto& e : band.elements())
            if (SubReport* sub = e->asSubReport(); sub && sub->visible) {
                // A sub-report starts where it is placed in the band, or below the sub-report
                // before it, and pushes down what follows.
                if (page_ == bandPage) y_ = std::max(y_, bandTop + sub->geometry.y());
                printSubReport(*sub, left);
            }
        // The next band starts below whichever ends lower: a band at 100 with height 20 whose
        // sub-report ends at 150 leaves y_ at 150. After a page change y_ is already right for the
        // new page.
        if (page_ == bandPage) y_ = std::max(y_, bandTop + height);
    }

    // The lowest bottom edge of the visible elements can raise the set height: a band of 6 with a
    // text at 1 that needs 12 becomes 13. Sub-reports are left out, since their length is known
    // only once they have printed.
    double bandHeight(const Band& band, const Report& report) const {
        double height = band.height;
        for (const auto& e : band.elements())
            if (e->visible && !e->asSubReport()) height = std::max(height, e->geometry.y() + e->printHeight(report));
        return height;
    }

    void placeElements(const Band& band, const Report& report, double left, double height) {
        Page& page = out_.pages[static_cast<size_t>(page_)];
        fillBand(band, left, height, page, page.items.size());
        for (const auto& e : band.elements())
            if (e->visible) e->place(report, QPointF(left, y_), page);
    }

    // The band's background under the items placed from `firstItem` on.
    void fillBand(const Band& band, double left, double height, Page& page, size_t firstItem) const {
        if (!band.background.isValid()) return;
        PageItem fill;
        fill.kind = PageItem::Kind::Box;
        // Reaches from `left` to the main report's right margin. With 190 mm printable and a
        // sub-report 30 mm in, the fill is 160 wide.
        fill.rect = QRectF(left, y_, report_.printableWidth() - (left - report_.margins.left()), height);
        fill.background = band.background;
        fill.penWidth = 0;
        // Items are drawn in order, so the fill goes before this band's own items but after those
        // of earlier bands.
        page.items.insert(page.items.begin() + static_cast<std::ptrdiff_t>(firstItem), std::move(fill));
    }

    static const TextElement* growingText(const Element& element) {
        const auto* text = dynamic_cast<const TextElement*>(&element);
        return text && text->stretch ? text : nullptr;
    }

    // Whether a band can go on over pages: it has a growing text and no sub-report (which
    // flows over pages by itself).
    static bool splits(Band& band) {
        bool growing = false;
        for (const auto& e : band.elements()) {
            if (!e->visible) continue;
            if (e->asSubReport()) return false;
            growing = growing || growingText(*e);
        }
        return growing;
    }

    // A band taller than a page: its other elements and the first lines of its growing texts
    // on this page, the remaining lines on the next pages, below their page and column
    // headers (at least one line a page, so that it always ends).
    void placeSplit(const Band& band, const Report& report, double left) {
        struct Rest {
            const TextElement* text;
            QStringList lines;
        };
        // All growing texts are wrapped once up front, and each page then takes lines off the
        // front of what remains.
        std::vector<Rest> rests;
        for (const auto& e : band.elements())
            if (const TextElement* text = e->visible ? growingText(*e) : nullptr) rests.push_back({text, text->wrappedLines(report)});

        for (bool first = true;; first = false) {
            // Fetched again on each round, because newPage() may resize the page vector and
            // invalidate the earlier reference.
            Page& page = out_.pages[static_cast<size_t>(page_)];
            const size_t firstItem = page.items.size();
            const double room = footerTop() - y_;
            // The first part takes at least the band's set height, as far as there is room; later
            // parts take only what their lines need.
            double used = first ? std::min(room, band.height) : 0;
            if (first)
                for (const auto& e : band.elements())
                    if (e->visible && !growingText(*e)) e->place(report, QPointF(left, y_), page);
            bool more = false;
            for (Rest& rest : rests) {
                if (rest.lines.isEmpty()) continue;
                const double top = first ? rest.text->geometry.y() : 0;
                const double lineHeight = rest.text->lineHeight();
                // With 50 mm of room, a top of 2 and lines of 4 mm, 12 lines fit. The small
                // addition keeps a line that fits exactly from being lost to rounding. The first
                // page may take no line at all, if the text starts too low on it.
                qsizetype fit = std::max<qsizetype>(static_cast<qsizetype>((room - top) / lineHeight + 1e-6), first ? 0 : 1);
                fit = std::min(fit, rest.lines.size());
                if (fit > 0) {
                    rest.text->placeLines(QPointF(left, y_), top, rest.lines.first(fit), page);
                    used = std::max(used, top + static_cast<double>(fit) * lineHeight);
                    rest.lines.remove(0, fit);
                }
                more = more || !rest.lines.isEmpty();
            }
            // While lines remain, the background runs down to the footer; on the last page it ends
            // with the content.
            fillBand(band, left, more ? room : used, page, firstItem);
            pageTop_ = false;
            if (!more) {
                y_ += used;
                return;
            }
            finishPage();
            newPage();
        }
    }

    void printSubReport(SubReport& sub, double left) {
        Report& child = sub.report();
        db::Dataset* ds = child.dataset;
        // A sub-report skipped for being empty doesn't run its own beforePrint hook either.
        if (ds && (!ds->active() || ds->isEmpty()) && !child.printWhenEmpty) return;
        if (child.beforePrint) child.beforePrint();
        const double subLeft = left + sub.geometry.x();
        printBand(child.band(BandType::Title), child, subLeft);
        // Printed once, at the start. When the sub-report runs on to another page, newPage()
        // repeats the main report's headers, not this one.
        printBand(child.band(BandType::ColumnHeader), child, subLeft);
        printRows(child, subLeft);
        printBand(child.band(BandType::Summary), child, subLeft);
    }

    // Stays the main report while sub-reports print, so page bands, margins and the fill width
    // always come from it.
    Report& report_;
    PreparedReport& out_;
    double top_, bottom_;
    int page_ = -1;
    double y_ = 0;
    bool pageTop_ = true;  // nothing but the page bands printed yet on this page
};

// ---- report ----

namespace {

// The dataset is walked without telling its controls, and put back on its row afterwards.
class DatasetWalk {
public:
    // A null or closed dataset is stored as null, which turns both the constructor and the
    // destructor into no-ops.
    explicit DatasetWalk(db::Dataset* dataset) : dataset_(dataset && dataset->active() ? dataset : nullptr) {
        if (!dataset_) return;
        position_ = dataset_->bookmark();
        dataset_->disableControls();
    }
    ~DatasetWalk() {
        if (!dataset_) return;
        try {
            // The saved row may be gone by now, for instance if a hook reopened the dataset, so
            // the bookmark is checked first. Nothing may escape this block: an exception leaving a
            // destructor ends the program.
            if (dataset_->bookmarkValid(position_)) dataset_->gotoBookmark(position_);
        } catch (...) {  // a scroll handler refused: the dataset stays on the report's last row
        }
        // Outside the try block, so that controls are enabled again even when going back to the
        // row failed.
        dataset_->enableControls();
    }
    DatasetWalk(const DatasetWalk&) = delete;
    DatasetWalk& operator=(const DatasetWalk&) = delete;

private:
    db::Dataset* dataset_;
    db::Dataset::Bookmark position_ = 0;
};

}  // namespace

Report::Report() = default;
Report::~Report() = default;

Band* Report::addBand(BandType type, double height) {
    // Each band is allocated on its own, so the pointers handed out here and kept in groups stay
    // valid as the vector grows.
    bands_.push_back(std::make_unique<Band>(type, height));
    return bands_.back().get();
}

Band* Report::band(BandType type) const {
    for (const auto& b : bands_)
        if (b->type == type) return b.get();
    return nullptr;
}

// The order of calls sets the nesting: the first group added is the outermost. The returned
// reference points into a vector, so another addGroup() can invalidate it.
Group& Report::addGroup(const QString& fieldName, double headerHeight, double footerHeight) {
    Group group;
    group.fieldName = fieldName;
    group.header = addBand(BandType::GroupHeader, headerHeight);
    group.footer = addBand(BandType::GroupFooter, footerHeight);
    groups_.push_back(group);
    return groups_.back();
}

QSizeF Report::pageSizeMm() const {
    const QSizeF portrait = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

// A4 with the default margins gives 190 mm in portrait and 277 mm in landscape.
double Report::printableWidth() const { return pageSizeMm().width() - margins.left() - margins.right(); }

PreparedReport Report::prepare() {
    PreparedReport out;
    out.pageSize = pageSizeMm();
    out.orientation = orientation;
    printTime_ = QDateTime::currentDateTime();

    // Created before the hook runs, so the row saved is the one the caller was on. Its destructor
    // restores that row when prepare() ends, even by an exception.
    const DatasetWalk walk(dataset);
    if (beforePrint) beforePrint();
    // Zero or a negative number counts as one copy, which also keeps the division below valid.
    const int copies = std::max(1, copiesOnPage);
    const double height = (out.pageSize.height() - margins.top() - margins.bottom()) / copies;
    for (int copy = 0; copy < copies; ++copy) {
        currentCopy_ = copy;
        // Two copies on A4 with 10 mm margins get 138.5 mm each: the first from 10 to 148.5, the
        // second from 148.5 to 287.
        const double top = margins.top() + copy * height;
        Layouter(*this, out, top, top + height).run();
    }
    return out;
}

bool Report::print() {
    const PreparedReport prepared = prepare();
    // Stops before any output is opened, so an empty report creates no file and shows no dialog.
    if (prepared.pageCount() == 0) return false;
    if (device == Device::PdfFile) {
        writePdf(prepared, outputFileName, title);
        return true;
    }
    return printPages(prepared, title, showPrintDialog);
}

}  // namespace report
