#pragma once
#include "platform/report/PreparedReport.h"

#include <QString>

#include <functional>

class QPrinter;

namespace report {

// Writes every page into a PDF file at `path`, without any dialog. The file is written
// whole or not at all: an existing file is replaced only once the new one is complete.
// Throws std::runtime_error when the file cannot be written.
void writePdf(const PreparedReport& prepared, const QString& path, const QString& title = {});

// Prints the pages on the printer, after the print dialog when asked (its page range is
// honoured). False when the user cancelled the dialog. Throws std::runtime_error when the
// printer cannot be written.
bool printPages(const PreparedReport& prepared, const QString& title, bool withDialog);

// What the printer is: by default the system's default printer and the system's print
// dialog. A replacement sets the printer up (a test writes it to a PDF file) and answers
// whether to go on; `withDialog` tells whether the user was to be asked.
using PrinterSetup = std::function<bool(QPrinter& printer, bool withDialog)>;
// An empty setup restores the default.
void setPrinterSetup(PrinterSetup setup);

}  // namespace report
