// A listing of 10,000 rows and 8 columns, as the list windows print their grids: laid out
// and written to a PDF file, and laid out and shown in the page viewer up to its first page
// (what the preview window does when it opens). Peak memory of the process is printed after
// the runs.
#include "platform/db/MemTable.h"
#include "platform/report/Report.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportViewer.h"
#include "platform/core/LocalTimeZone.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kRows = 10000;
// Sizes the width list and bounds the column loop in buildListing, so it must agree with the
// fields added in table().
constexpr int kColumns = 8;

// Built by the first call and never freed, so the pointers that reports keep to it stay valid
// until the process ends. Both benchmarks share this one table and its current row.
db::MemTable& table() {
    static db::MemTable* rows = [] {
        auto* t = new db::MemTable;
        t->addField(QStringLiteral("ID"), db::FieldType::Integer);
        t->addField(QStringLiteral("NOME"), db::FieldType::String, 40);
        t->addField(QStringLiteral("RACA"), db::FieldType::String, 20);
        t->addField(QStringLiteral("PESO"), db::FieldType::Decimal);
        t->addField(QStringLiteral("VALOR"), db::FieldType::Decimal);
        t->addField(QStringLiteral("ABATE"), db::FieldType::Date);
        t->addField(QStringLiteral("LOTE"), db::FieldType::Integer);
        t->addField(QStringLiteral("OBS"), db::FieldType::String, 60);
        t->open();
        for (int i = 1; i <= kRows; ++i) {
            t->append();
            t->field(0).setAsInteger(i);
            t->field(1).setAsString(QStringLiteral("Pecuarista %1").arg(i));
            // Every third row gets the second text: rows 3, 6, 9 and so on.
            t->field(2).setAsString(i % 3 ? QStringLiteral("NELORE") : QStringLiteral("ANGUS"));
            // Both decimals are given as text with a comma: row 123 gets "369,23" here and
            // "2091,50" in the next field.
            t->field(3).setAsString(QStringLiteral("%1,%2").arg(i * 3).arg(i % 100));
            t->field(4).setAsString(QStringLiteral("%1,50").arg(i * 17));
            // The dates repeat every 365 rows: row 1 has 2 January 2026, row 364 has 31 December
            // and row 365 is back at 1 January.
            t->field(5).setValue(QDate(2026, 1, 1).addDays(i % 365));
            // Integer division groups the rows by 40: rows 1 to 39 get 0, rows 40 to 79 get 1, and
            // row 10,000 gets 250.
            t->field(6).setAsInteger(i / 40);
            t->field(7).setAsString(QStringLiteral("observação do lote %1").arg(i));
            t->post();
        }
        // Appending leaves the table at its last row, so it is put back at the start for its
        // readers.
        t->first();
        return t;
    }();
    return *rows;
}

// The listing's layout: title, column captions on a grey strip, 8 columns, issue date and
// page number in the footer.
void buildListing(report::Report& report) {
    db::MemTable& rows = table();
    report.dataset = &rows;
    auto* title = report.addBand(report::BandType::PageHeader, 14)->add<report::Label>(QStringLiteral("titulo"),
                                                                                        QStringLiteral("Listagem de Lotes"));
    title->geometry = QRectF(0, 0, 190, 10);
    title->alignment = Qt::AlignRight | Qt::AlignVCenter;
    report::Band* header = report.addBand(report::BandType::ColumnHeader, 6);
    header->background = QColor(0xC0, 0xC0, 0xC0);
    report::Band* detail = report.addBand(report::BandType::Detail, 5);
    // The widths add up to 190, the width of the title and the right edge of the footer (150 +
    // 40). Changing one column means balancing another or moving those too.
    const double widths[kColumns] = {14, 40, 20, 24, 26, 20, 14, 32};
    double left = 0;
    for (int c = 0; c < kColumns; ++c) {
        // Caption and field take their names from the same dataset field; the prefixes "h" and "d"
        // keep them apart, as in hPESO and dPESO.
        const QString name = rows.field(c).fieldName();
        auto* caption = header->add<report::Label>(QStringLiteral("h") + name, name);
        caption->geometry = QRectF(left, 0, widths[c], 6);
        caption->font.setBold(true);
        auto* field = detail->add<report::DBText>(QStringLiteral("d") + name, &rows, name);
        field->geometry = QRectF(left, 0, widths[c], 5);
        field->font.setPointSize(8);
        // Positions 3 and 4 are PESO and VALOR, the Decimal fields. The test goes by position, so
        // reordering the fields in table() would format the wrong columns.
        if (c == 3 || c == 4) {
            field->displayFormat = QStringLiteral("#,##0.00");
            field->alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        // The running sum is the next column's left edge: the fourth starts at 14 + 40 + 20 = 74.
        left += widths[c];
    }
    report::Band* footer = report.addBand(report::BandType::PageFooter, 6);
    footer->add<report::SystemText>(QStringLiteral("emissao"), report::SystemValue::DateTime, QStringLiteral("Emissão: "))
        ->geometry = QRectF(0, 0, 60, 6);
    footer->add<report::SystemText>(QStringLiteral("pagina"), report::SystemValue::PageOfPages, QStringLiteral("Página: "))
        ->geometry = QRectF(150, 0, 40, 6);
}

// The layout is built once, outside the timed loop; each iteration prepares the pages anew and
// overwrites the same file. The directory goes away with `dir`, and the page count reported is
// that of the last iteration.
void BM_ListingToPdf(benchmark::State& state) {
    report::Report listing;
    buildListing(listing);
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        const report::PreparedReport prepared = listing.prepare();
        report::writePdf(prepared, dir.filePath(QStringLiteral("listagem.pdf")));
        pages = prepared.pageCount();
    }
    state.counters["pages"] = pages;
}
// A fixed count replaces the library's own search for one, so the time reported is the mean of
// five iterations. The reporter prints it as milliseconds, so the unit here must stay.
BENCHMARK(BM_ListingToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PreviewFirstPage(benchmark::State& state) {
    report::Report listing;
    buildListing(listing);
    ReportViewer viewer;
    // A fixed window size, set before the loop, keeps the iterations comparable.
    viewer.resize(1280, 900);
    for (auto _ : state) {
        // Preparing the whole report is part of the measured time, not only showing its first
        // page.
        viewer.setReport(std::make_shared<report::PreparedReport>(listing.prepare()));
        benchmark::DoNotOptimize(viewer.pageImage());
    }
}
BENCHMARK(BM_PreviewFirstPage)->Unit(benchmark::kMillisecond)->Iterations(5);

// Keeps the two times as runs are reported and prints them beside their targets at the end. The
// targets are only text: missing one does not change the exit code.
class TargetReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Matches the start of the name, because the library appends the iteration count to
            // it. A benchmark left out by a filter keeps its 0 and is printed as 0 ms.
            if (r.benchmark_name().find("BM_ListingToPdf") == 0) pdfMs_ = r.GetAdjustedRealTime();
            if (r.benchmark_name().find("BM_PreviewFirstPage") == 0) previewMs_ = r.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        rusage usage{};
        // Covers the whole process, the table's rows included, and not one benchmark alone. The
        // division turns KiB into the printed unit: 153,600 gives 150.0.
        getrusage(RUSAGE_SELF, &usage);
        std::printf("listing of %d rows x %d columns to PDF: %.0f ms (target < 1000 ms)\n", kRows, kColumns, pdfMs_);
        std::printf("preview up to its first page: %.0f ms (target < 300 ms)\n", previewMs_);
        std::printf("peak memory of the process: %.1f MB (target < 200 MB)\n", usage.ru_maxrss / 1024.0);
    }

private:
    double pdfMs_ = 0;
    double previewMs_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    pinLocalTimeZone();
    // Must come before QApplication, which picks its platform plugin when constructed. Offscreen
    // lets the viewer work without a display, and a value already set is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Fills the shared table before the benchmarks start; otherwise the first buildListing would
    // do it.
    table();
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
