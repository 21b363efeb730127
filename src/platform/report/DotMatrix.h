#pragma once
#include "platform/report/PreparedReport.h"

#include <QByteArray>
#include <QFlags>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace report {

// A dot-matrix printout: pages of lines of characters, each character with its styles. A
// job is composed whole in memory and only then leaves, as a text file, a raw printer
// stream of the Epson family or painted pages of a graphic printer.
class DotMatrixPrinter {
public:
    enum class Style : unsigned {
        Bold = 0x01,
        Italic = 0x02,
        Underline = 0x04,
        Expanded = 0x08,   // double width
        Condensed = 0x10,  // the condensed pitch
    };
    Q_DECLARE_FLAGS(Styles, Style)

    // Characters per inch of the printer's default font.
    enum class Pitch { Cpi5, Cpi10, Cpi12, Cpi15, Cpi17, Cpi20 };
    enum class LineSpacing { SixPerInch, EightPerInch };

    struct Line {
        QString text;              // exactly columns() characters
        std::vector<Styles> styles;  // one per character
    };
    struct Page {
        std::vector<Line> lines;  // exactly lines() lines
    };

    // Which composed pages leave, how often and in which order.
    struct Selection {
        enum class Parity { All, Odd, Even };
        int copies = 1;
        int fromPage = 0;  // 1-based; 0: from the first
        int toPage = 0;    // 1-based; 0: to the last
        Parity parity = Parity::All;
        bool reverse = false;
        bool collate = true;  // whole sets one after the other, else each page `copies` times
    };

    // Set-up; changes take effect at the next open().
    int lines() const { return lines_; }
    int columns() const { return columns_; }
    void setLines(int lines) { lines_ = lines; }
    void setColumns(int columns) { columns_ = columns; }
    Pitch pitch() const { return pitch_; }
    void setPitch(Pitch pitch) { pitch_ = pitch; }
    LineSpacing lineSpacing() const { return spacing_; }
    void setLineSpacing(LineSpacing spacing) { spacing_ = spacing; }
    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    // Starts a job of one empty page; what an earlier job composed is dropped.
    void open();
    bool isOpen() const { return open_; }
    // Places `text` at `line` and `column` (both 1-based) of the current page. What runs past
    // the last column is cut; a place outside the page prints nothing.
    void print(int line, int column, const QString& text, Styles styles = {});
    void newPage();
    // Ends the job: the pages stay readable until the next open().
    void close() { open_ = false; }

    const std::vector<Page>& pages() const { return pages_; }
    // The 1-based page numbers the selection sends, in the order they leave.
    std::vector<int> selectedPages(const Selection& selection) const;

    // UTF-8, lines ended CR LF, every page its full number of lines, trailing blanks removed,
    // no control codes.
    QByteArray text() const;
    // The raw stream of an Epson printer: set-up, styles, CR LF lines, a form feed per page,
    // accented letters transliterated to ASCII.
    QByteArray epson(const Selection& selection) const;
    QByteArray epson() const;  // every page once
    // The pages in a monospace face, scaled to fit an A4 sheet with margins of 10 mm: what a
    // graphic printer and the preview show.
    std::shared_ptr<PreparedReport> painted() const;

    // Only the selected pages, in the order they leave.
    std::shared_ptr<PreparedReport> painted(const Selection& selection) const;

    // Writes text() to `path`: the file appears whole or not at all.
    void writeText(const QString& path) const;

    // How a printer model prints: Epson codes, or pages painted by the graphic driver (also
    // the families that are not built: Rima, PCL and the 40-column rolls).
    enum class Driver { Epson, Graphic };
    // The models of the set-up's list, upper-case.
    static QStringList models();
    // Unknown models print as Epson ones.
    static Driver driverOf(const QString& model);

    // Where and how a job leaves.
    struct Output {
        QString printer;  // a CUPS queue, or a name the printer settings file lists
        QString model = QStringLiteral("EPSON");
        Selection selection{};
    };
    // Sends the selected pages: Epson models as one raw job to the printer's port, the others
    // painted on the system's printer. Everything is composed before the port opens. Throws
    // std::runtime_error naming the destination when it cannot be reached or written.
    void send(const Output& output) const;

private:
    Page emptyPage() const;

    int lines_ = 66;
    int columns_ = 90;
    Pitch pitch_ = Pitch::Cpi10;
    LineSpacing spacing_ = LineSpacing::SixPerInch;
    QString title_;
    bool open_ = false;
    std::vector<Page> pages_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DotMatrixPrinter::Styles)

// ASCII for a printer without accents: letters lose their marks, other characters outside
// ASCII become '?'.
QByteArray transliterated(const QString& text);

}  // namespace report
