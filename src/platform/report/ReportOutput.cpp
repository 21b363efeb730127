/*
 * Sends a prepared report to a PDF file or a printer through one shared page loop. Both routes set
 * the report's page layout on the device before painting starts, because the loop relies on it.
 * The printer route first runs a setup step, held in process-wide state, that can cancel the job
 * or narrow the page range.
 */
#include "platform/report/ReportOutput.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include <stdexcept>

namespace report {

namespace {

PrinterSetup& printerSetup() {
    static PrinterSetup setup;
    return setup;
}

bool defaultPrinterSetup(QPrinter& printer, bool withDialog) {
    if (!withDialog) return true;
    QPrintDialog dialog(&printer);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // printPages has already stored the page count as the printer's last page, so it becomes the
    // highest page the dialog accepts.
    dialog.setMinMax(1, printer.toPage() > 0 ? printer.toPage() : 1);
    return dialog.exec() == QDialog::Accepted;
}

std::runtime_error writeError(const QString& text) { return std::runtime_error(text.toStdString()); }

// Paints pages `from`..`to` (0-based) on a device that already has the report's page layout.
void paintPages(const PreparedReport& prepared, QPaintDevice& device, QPagedPaintDevice& paged, int from, int to) {
    QPainter painter;
    if (!painter.begin(&device)) throw writeError(QCoreApplication::translate("report", "Não foi possível iniciar a impressão."));
    for (int i = from; i <= to; ++i) {
        // A paged device starts on its first page, so newPage goes between pages only: indexes 2
        // to 4 call it twice.
        if (i > from) paged.newPage();
        prepared.paintPage(painter, i);
    }
    painter.end();
}

}  // namespace

void writePdf(const PreparedReport& prepared, const QString& path, const QString& title) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw writeError(QCoreApplication::translate("report", "Não foi possível gravar o arquivo %1: %2")
                             .arg(path, file.errorString()));
    {
        // The inner block destroys the writer before commit(), so the PDF is finished when the
        // file is put in place. If painting throws, the uncommitted QSaveFile discards what was
        // written.
        QPdfWriter writer(&file);
        writer.setResolution(600);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("ZORVE"));
        writer.setPageLayout(prepared.pageLayout());
        paintPages(prepared, writer, writer, 0, std::max(0, prepared.pageCount() - 1));
    }
    if (!file.commit())
        throw writeError(QCoreApplication::translate("report", "Não foi possível gravar o arquivo %1: %2")
                             .arg(path, file.errorString()));
}

bool printPages(const PreparedReport& prepared, const QString& title, bool withDialog) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setFullPage(true);
    printer.setPageLayout(prepared.pageLayout());
    printer.setFromTo(1, prepared.pageCount());
    const PrinterSetup& setup = printerSetup();
    if (!(setup ? setup(printer, withDialog) : defaultPrinterSetup(printer, withDialog))) return false;
    int from = 0;
    int to = prepared.pageCount() - 1;
    // The printer counts pages from 1, paintPages from 0. In a 10-page report, 3 to 99 gives from
    // = 2 and to = 98, clamped to 9.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::clamp(printer.fromPage() - 1, 0, to);
        to = std::clamp(printer.toPage() - 1, from, to);
    }
    paintPages(prepared, printer, printer, from, to);
    return true;
}

void setPrinterSetup(PrinterSetup setup) { printerSetup() = std::move(setup); }

}  // namespace report
