/*
 * Runs the pdftotext command and returns its output, from which the page count is taken; a failed
 * or timed out run gives empty text and so zero pages.
 */
#include "support/PdfText.h"

#include <QProcess>

QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPageCount(const QString& path) {
    const QString text = pdfText(path);
    if (text.isEmpty()) return 0;
    // pdftotext ends every page with a form feed.
    return static_cast<int>(text.count(QLatin1Char('\f')));
}
