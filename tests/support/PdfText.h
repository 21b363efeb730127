#pragma once
#include <QString>

// The text of a PDF file as pdftotext reads it (layout kept; pages separated by form feeds).
// Empty when the file cannot be read.
QString pdfText(const QString& path);
// The number of pages pdftotext finds.
int pdfPageCount(const QString& path);
