/*
 * Composes a printout in memory as a grid of styled characters and turns the finished pages into
 * text, printer codes or painted pages. open() starts the job with a blank page, print() writes to
 * the last page and newPage() adds the next. text() drops the styles, epson() translates them into
 * codes and painted() makes page items in millimetres from them. selectedPages() decides pages,
 * copies and order for both epson() and painted(), so the two routes agree. send() picks the route
 * from the model name.
 */
#include "platform/report/DotMatrix.h"

#include "platform/io/PrinterPort.h"
#include "platform/report/ReportOutput.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace report {

namespace {

using Style = DotMatrixPrinter::Style;
using Styles = DotMatrixPrinter::Styles;
using Pitch = DotMatrixPrinter::Pitch;

constexpr char ESC = 0x1b;
constexpr char SI = 0x0f;
constexpr char DC2 = 0x12;
constexpr char FF = 0x0c;

QByteArray esc(char code) { return QByteArray(1, ESC) + code; }
// The operand is appended as a char, not as text, so an operand of 0 stays in the stream as a zero
// byte.
QByteArray esc(char code, char n) { return esc(code) + n; }

// The styles a pitch prints everything in: 5 cpi is expanded 10, 17 and 20 are condensed.
Styles pitchStyles(Pitch pitch) {
    switch (pitch) {
    case Pitch::Cpi5: return Style::Expanded;
    case Pitch::Cpi17:
    case Pitch::Cpi20: return Style::Condensed;
    default: return {};
    }
}

// The base font of a pitch: pica (10), elite (12) or 15 cpi.
QByteArray pitchFont(Pitch pitch) {
    switch (pitch) {
    case Pitch::Cpi12:
    case Pitch::Cpi20: return esc('M');
    case Pitch::Cpi15: return esc('g');
    default: return esc('P');
    }
}

// Sizes the painted cells; the printer itself gets its pitch from pitchFont() and pitchStyles().
// At 10 cpi a cell is 25.4 / 10 = 2.54 mm wide.
double charactersPerInch(Pitch pitch) {
    switch (pitch) {
    case Pitch::Cpi5: return 5;
    case Pitch::Cpi10: return 10;
    case Pitch::Cpi12: return 12;
    case Pitch::Cpi15: return 15;
    case Pitch::Cpi17: return 17.14;
    case Pitch::Cpi20: return 20;
    }
    return 10;
}

// The codes that switch one style on or off.
QByteArray styleCode(Style style, bool on) {
    switch (style) {
    case Style::Bold: return esc(on ? 'E' : 'F');
    case Style::Italic: return esc(on ? '4' : '5');
    case Style::Underline: return esc('-', on ? 1 : 0);
    case Style::Expanded: return esc('W', on ? 1 : 0);
    case Style::Condensed: return QByteArray(1, on ? SI : DC2);
    }
    return {};
}

// Gives codes only for the styles that differ, so equal sets give no bytes: from bold to bold and
// underlined is just ESC - 1. `from` must be what the printer really has switched on, or a style
// stays on or is missing.
QByteArray switchStyles(Styles from, Styles to) {
    QByteArray codes;
    for (Style s : {Style::Bold, Style::Italic, Style::Underline, Style::Expanded, Style::Condensed})
        if (from.testFlag(s) != to.testFlag(s)) codes += styleCode(s, to.testFlag(s));
    return codes;
}

// Where a line's printed part ends: trailing blanks go, unless underlined.
int printedLength(const DotMatrixPrinter::Line& line) {
    // "AB" followed by two blanks gives 2; if the last blank is underlined, it gives 4.
    int n = static_cast<int>(line.text.size());
    while (n > 0 && line.text.at(n - 1) == u' ' && !line.styles[n - 1].testFlag(Style::Underline)) --n;
    return n;
}

}  // namespace

// Gives one byte for each UTF-16 unit, which keeps the columns aligned: the 4 characters of "ação"
// become the 4 bytes "acao". A character outside ASCII that does not decompose to an ASCII letter,
// such as "ß", becomes '?', and one stored as a surrogate pair becomes two of them.
QByteArray transliterated(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            out += char(c.unicode());
            continue;
        }
        // Form D splits "ç" into "c" and a combining cedilla; the first part is kept and the mark
        // dropped.
        const QString base = QString(c).normalized(QString::NormalizationForm_D);
        out += base.at(0).unicode() < 0x80 ? char(base.at(0).unicode()) : '?';
    }
    return out;
}

// Text and styles are indexed with the same number when printing and when giving out the pages, so
// both must have one entry per column.
DotMatrixPrinter::Page DotMatrixPrinter::emptyPage() const {
    Page page;
    page.lines.assign(static_cast<size_t>(lines_), Line{QString(columns_, u' '), std::vector<Styles>(static_cast<size_t>(columns_))});
    return page;
}

void DotMatrixPrinter::open() {
    pages_.clear();
    pages_.push_back(emptyPage());
    open_ = true;
}

// Later text replaces the characters and the styles of the cells it covers, blanks included. With
// 90 columns, 10 characters placed at column 85 keep their first 6, in columns 85 to 90.
void DotMatrixPrinter::print(int line, int column, const QString& text, Styles styles) {
    if (pages_.empty() || line < 1 || line > lines_ || column < 1) return;
    Line& target = pages_.back().lines[static_cast<size_t>(line - 1)];
    for (int i = 0; i < text.size() && column - 1 + i < columns_; ++i) {
        const QChar c = text.at(i);
        const int at = column - 1 + i;
        // A line feed or ESC inside the text would act as a printer code in the raw stream and
        // break the lines of the text file, so it takes its cell as a blank.
        target.text[at] = c.unicode() < 0x20 ? QChar(u' ') : c;
        target.styles[static_cast<size_t>(at)] = styles;
    }
}

void DotMatrixPrinter::newPage() { pages_.push_back(emptyPage()); }

// A range that starts after its end, or after the last page, gives an empty list. A `toPage` past
// the last page is cut to it.
std::vector<int> DotMatrixPrinter::selectedPages(const Selection& selection) const {
    const int count = static_cast<int>(pages_.size());
    const int from = selection.fromPage > 0 ? selection.fromPage : 1;
    const int to = selection.toPage > 0 ? std::min(selection.toPage, count) : count;
    std::vector<int> set;
    for (int p = from; p <= to; ++p) {
        // Parity goes by the page number in the job, not by the place in the range: odd pages of 2
        // to 5 are 3 and 5.
        if (selection.parity == Selection::Parity::Odd && p % 2 == 0) continue;
        if (selection.parity == Selection::Parity::Even && p % 2 == 1) continue;
        set.push_back(p);
    }
    // Reversed before the copies are laid out: pages 1 to 3, reversed, in two copies leave as 3 2
    // 1 3 2 1 when collated and as 3 3 2 2 1 1 when not.
    if (selection.reverse) std::reverse(set.begin(), set.end());
    const int copies = std::max(1, selection.copies);
    std::vector<int> order;
    if (selection.collate) {
        for (int c = 0; c < copies; ++c) order.insert(order.end(), set.begin(), set.end());
    } else {
        for (int p : set) order.insert(order.end(), static_cast<size_t>(copies), p);
    }
    return order;
}

QByteArray DotMatrixPrinter::text() const {
    QString out;
    for (const Page& page : pages_)
        for (const Line& line : page.lines) {
            // Underlined blanks go too, unlike in printedLength(), because plain text cannot show
            // the underline.
            qsizetype n = line.text.size();
            while (n > 0 && line.text.at(n - 1) == u' ') --n;
            out += QStringView(line.text).left(n);
            out += QStringLiteral("\r\n");
        }
    return out.toUtf8();
}

QByteArray DotMatrixPrinter::epson() const { return epson(Selection()); }

QByteArray DotMatrixPrinter::epson(const Selection& selection) const {
    const Styles base = pitchStyles(pitch_);
    // The reset comes first: it clears what an earlier job left switched on, so that
    // switchStyles() below can start from no styles.
    QByteArray out = esc('@');
    out += esc(spacing_ == LineSpacing::SixPerInch ? '2' : '0');
    // The form length is counted in lines of the current spacing, so the spacing code has to go
    // out before it.
    out += esc('C', char(lines_));
    out += pitchFont(pitch_) + switchStyles({}, base);
    for (int number : selectedPages(selection)) {
        for (const Line& line : pages_[static_cast<size_t>(number - 1)].lines) {
            const int n = printedLength(line);
            Styles current = base;
            for (int i = 0; i < n; ++i) {
                // The pitch's own styles are added to those of the cell; otherwise the first cell
                // without styles would switch condensed off at 17 cpi.
                const Styles wanted = line.styles[static_cast<size_t>(i)] | base;
                out += switchStyles(current, wanted);
                current = wanted;
                out += transliterated(line.text.at(i));
            }
            // The next line starts from `base` without sending anything, so the printer must be
            // back there when this line ends.
            out += switchStyles(current, base);
            out += "\r\n";
        }
        out += FF;
    }
    return out;
}

// Copies are part of the page list here: a page that leaves twice is in the result twice.
std::shared_ptr<PreparedReport> DotMatrixPrinter::painted(const Selection& selection) const {
    const std::shared_ptr<const PreparedReport> all = painted();
    auto chosen = std::make_shared<PreparedReport>();
    chosen->pageSize = all->pageSize;
    for (int number : selectedPages(selection)) chosen->pages.push_back(all->pages[static_cast<size_t>(number - 1)]);
    return chosen;
}

std::shared_ptr<PreparedReport> DotMatrixPrinter::painted() const {
    constexpr double kMargin = 10;
    auto prepared = std::make_shared<PreparedReport>();
    prepared->pageSize = QSizeF(210, 297);
    const double width = (25.4 / charactersPerInch(pitch_));
    const double height = 25.4 / (spacing_ == LineSpacing::SixPerInch ? 6 : 8);
    // The grid is shrunk to fit but never enlarged. With 90 columns at 10 cpi and 66 lines at 6
    // per inch it measures 228.6 by 279.4 mm; 190 / 228.6 = 0.831 is less than 277 / 279.4 =
    // 0.991, so the width decides.
    const double scale = std::min({1.0, (prepared->pageSize.width() - 2 * kMargin) / (columns_ * width),
                                   (prepared->pageSize.height() - 2 * kMargin) / (lines_ * height)});
    // One factor for both directions keeps the proportions of the cell: 2.54 by 4.23 mm becomes
    // 2.11 by 3.52 mm in that example, which makes the font about 10 points.
    const double cw = width * scale;
    const double lh = height * scale;
    // A Courier advance is 0.6 of its size.
    const double points = cw / 0.6 / 25.4 * 72;
    for (const Page& source : pages_) {
        report::Page page;
        for (int l = 0; l < static_cast<int>(source.lines.size()); ++l) {
            const Line& line = source.lines[static_cast<size_t>(l)];
            int i = 0;
            while (i < line.text.size()) {
                const Styles styles = line.styles[static_cast<size_t>(i)];
                // Neighbouring cells of equal style become one item; `end` is the first cell after
                // the run.
                int end = i + 1;
                while (end < line.text.size() && line.styles[static_cast<size_t>(end)] == styles) ++end;
                const QString run = line.text.mid(i, end - i);
                if (!run.trimmed().isEmpty() || styles.testFlag(Style::Underline)) {
                    PageItem item;
                    // The place comes from the column number, not from the width of earlier runs,
                    // so skipped blank runs leave their gap.
                    item.rect = QRectF(kMargin + i * cw, kMargin + l * lh, (end - i) * cw, lh);
                    item.text = run;
                    item.font = QFont(QStringLiteral("Nimbus Mono PS"));
                    item.font.setStyleHint(QFont::Courier);
                    item.font.setPointSizeF(points);
                    item.font.setBold(styles.testFlag(Style::Bold));
                    item.font.setItalic(styles.testFlag(Style::Italic));
                    item.font.setUnderline(styles.testFlag(Style::Underline));
                    // Expanded wins when a cell has both widths.
                    if (styles.testFlag(Style::Expanded)) item.font.setStretch(200);
                    else if (styles.testFlag(Style::Condensed)) item.font.setStretch(60);
                    item.flags = Qt::AlignLeft | Qt::AlignVCenter;
                    page.items.push_back(std::move(item));
                }
                i = end;
            }
        }
        prepared->pages.push_back(std::move(page));
    }
    return prepared;
}

// The chain stops at the first step that fails, and errorString() then describes that step.
// QSaveFile writes to a temporary file that commit() renames, so a failure before that leaves an
// existing file at `path` as it was.
void DotMatrixPrinter::writeText(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text()) < 0 || !file.commit())
        throw std::runtime_error(QCoreApplication::translate("report", "Não foi possível gravar o arquivo %1: %2")
                                     .arg(path, file.errorString())
                                     .toStdString());
}

namespace {

// Names must be upper-case, since driverOf() compares them with an upper-cased name. The order of
// the table is the order of the list models() gives.
struct Model {
    const char* name;
    DotMatrixPrinter::Driver driver;
};

// Rima, PCL and the rolls are not built: they print as graphic printers.
constexpr Model kModels[] = {
    {"EPSON", DotMatrixPrinter::Driver::Epson},     {"GENERICO", DotMatrixPrinter::Driver::Epson},
    {"LX-300", DotMatrixPrinter::Driver::Epson},    {"LX-810", DotMatrixPrinter::Driver::Epson},
    {"FX-2170", DotMatrixPrinter::Driver::Epson},   {"FX-1170", DotMatrixPrinter::Driver::Epson},
    {"LQ-1170", DotMatrixPrinter::Driver::Epson},   {"LQ-2170", DotMatrixPrinter::Driver::Epson},
    {"OKIDATA", DotMatrixPrinter::Driver::Epson},   {"GRAFICO", DotMatrixPrinter::Driver::Graphic},
    {"HP", DotMatrixPrinter::Driver::Graphic},      {"DESKJET", DotMatrixPrinter::Driver::Graphic},
    {"LASERJET", DotMatrixPrinter::Driver::Graphic}, {"INKJET", DotMatrixPrinter::Driver::Graphic},
    {"STYLUS", DotMatrixPrinter::Driver::Graphic},  {"EPL", DotMatrixPrinter::Driver::Graphic},
    {"USB", DotMatrixPrinter::Driver::Graphic},     {"RIMA", DotMatrixPrinter::Driver::Graphic},
    {"EMILIA", DotMatrixPrinter::Driver::Graphic},  {"PCL", DotMatrixPrinter::Driver::Graphic},
    {"DARUMA", DotMatrixPrinter::Driver::Graphic},  {"SIGTRON", DotMatrixPrinter::Driver::Graphic},
    {"SWEDA", DotMatrixPrinter::Driver::Graphic},   {"BEMATECH", DotMatrixPrinter::Driver::Graphic},
};

std::runtime_error printError(const QString& destination, const QString& detail) {
    // Both values go in with one arg() call, so a "%2" inside the printer's name is not taken for
    // a place to fill.
    return std::runtime_error(QCoreApplication::translate("report", "Não foi possível imprimir em %1: %2")
                                  .arg(destination, detail)
                                  .toStdString());
}

}  // namespace

QStringList DotMatrixPrinter::models() {
    QStringList names;
    for (const Model& m : kModels) names << QString::fromLatin1(m.name);
    return names;
}

DotMatrixPrinter::Driver DotMatrixPrinter::driverOf(const QString& model) {
    // Blanks around the name and its case do not count: " lx-300 " finds LX-300.
    const QString name = model.trimmed().toUpper();
    for (const Model& m : kModels)
        if (name == QLatin1String(m.name)) return m.driver;
    return Driver::Epson;
}

void DotMatrixPrinter::send(const Output& output) const {
    if (driverOf(output.model) == Driver::Graphic) {
        // This route does not use output.printer.
        printPages(*painted(output.selection), title_, false);
        return;
    }
    const QByteArray bytes = epson(output.selection);
    try {
        PrinterPort port(PrinterPort::printerPortName(output.printer));
        port.open();
        port.write(bytes);
        port.close();
    } catch (const PrinterPortError& e) {
        // Port errors are reworded to name the destination; other exceptions pass on unchanged.
        throw printError(output.printer, QString::fromUtf8(e.what()));
    }
}

}  // namespace report
