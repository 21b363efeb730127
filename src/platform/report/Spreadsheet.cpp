/*
 * Builds a workbook under a temporary name and renames it over the target when saved. The
 * constructor reserves that name and creates the two date formats; a sheet must then be added
 * before cells or column widths are set. Failures from the library, which reports them as codes or
 * null pointers, are turned into exceptions that name the target path. Saving ends the object's
 * use, and destroying it unsaved removes the temporary file.
 */
#include "platform/report/Spreadsheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace report {

namespace {

std::runtime_error failure(const QString& path, const QString& reason) {
    return std::runtime_error(
        QCoreApplication::translate("report", "Não foi possível gravar o arquivo %1: %2").arg(path, reason).toStdString());
}

void check(lxw_error error, const QString& path) {
    if (error != LXW_NO_ERROR) throw failure(path, QString::fromUtf8(lxw_strerror(error)));
}

// Milliseconds become a fraction of the seconds: 5 s and 250 ms give 5.25.
lxw_datetime toLxw(const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    return lxw_datetime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

}  // namespace

Spreadsheet::Spreadsheet(QString path) : path_(std::move(path)) {
    // The workbook is written beside the file and takes its place only once complete.
    QTemporaryFile place(QFileInfo(path_).absoluteDir().filePath(QStringLiteral(".planilha-XXXXXX.xlsx")));
    if (!place.open()) throw failure(path_, place.errorString());
    temporaryPath_ = place.fileName();
    // Without this the QTemporaryFile would delete the file at the end of the constructor, while
    // the name is still needed.
    place.setAutoRemove(false);
    place.close();
    workbook_ = workbook_new(QFile::encodeName(temporaryPath_).constData());
    if (!workbook_) {
        // The destructor does not run when a constructor throws, so the temporary file is removed
        // here.
        QFile::remove(temporaryPath_);
        throw failure(path_, QStringLiteral("libxlsxwriter"));
    }
    // The workbook owns both formats, and every date cell shares them.
    dateFormat_ = workbook_add_format(workbook_);
    format_set_num_format(dateFormat_, "dd/mm/yyyy");
    dateTimeFormat_ = workbook_add_format(workbook_);
    format_set_num_format(dateTimeFormat_, "dd/mm/yyyy hh:mm:ss");
}

Spreadsheet::~Spreadsheet() {
    // save() clears workbook_ before it closes the workbook, so after a save, even a failed one,
    // there is nothing to do here.
    if (!workbook_) return;
    // Not saved: nothing is left behind. Closing writes the temporary file, then it goes.
    workbook_close(workbook_);
    QFile::remove(temporaryPath_);
}

void Spreadsheet::addSheet(const QString& name) {
    lxw_worksheet* added = workbook_add_worksheet(workbook_, name.isEmpty() ? nullptr : name.toUtf8().constData());
    if (!added) throw failure(path_, QCoreApplication::translate("report", "nome de planilha inválido: %1").arg(name));
    // Later sheets are added to the workbook, but writing stays on the first.
    if (!first_) first_ = added;
}

lxw_worksheet* Spreadsheet::sheet() const {
    // Every cell and column call comes through here, so writing before addSheet() throws instead
    // of passing a null sheet to the library.
    if (!first_) throw failure(path_, QStringLiteral("no sheet"));
    return first_;
}

void Spreadsheet::writeText(int row, int column, const QString& text) {
    check(worksheet_write_string(sheet(), static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                 text.toUtf8().constData(), nullptr),
          path_);
}

void Spreadsheet::writeNumber(int row, int column, double value) {
    check(worksheet_write_number(sheet(), static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), value, nullptr),
          path_);
}

void Spreadsheet::writeDate(int row, int column, const QDate& date) {
    // Midnight adds no fraction of a day, so the cell holds a whole date.
    lxw_datetime value = toLxw(QDateTime(date, QTime(0, 0)));
    check(worksheet_write_datetime(sheet(), static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), &value,
                                   dateFormat_),
          path_);
}

void Spreadsheet::writeDateTime(int row, int column, const QDateTime& dateTime) {
    lxw_datetime value = toLxw(dateTime);
    check(worksheet_write_datetime(sheet(), static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column), &value,
                                   dateTimeFormat_),
          path_);
}

void Spreadsheet::setColumnWidth(int column, double width) {
    check(worksheet_set_column(sheet(), static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width, nullptr),
          path_);
}

void Spreadsheet::save() {
    lxw_workbook* workbook = workbook_;
    // workbook_close frees the workbook with its sheets and formats, even on failure. Clearing the
    // member first keeps the destructor from closing it again, and no cell may be written
    // afterwards.
    workbook_ = nullptr;
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR) {
        QFile::remove(temporaryPath_);
        check(closed, path_);
    }
    // The temporary file is in the target's directory, so this is a rename within one directory
    // that replaces an existing file in one step.
    if (std::rename(QFile::encodeName(temporaryPath_).constData(), QFile::encodeName(path_).constData()) != 0) {
        // The reason is read before QFile::remove, which could change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporaryPath_);
        throw failure(path_, reason);
    }
    // QTemporaryFile creates its file for the owner alone, and the rename keeps that mode; this
    // lets group and others read the result.
    QFile(path_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                QFileDevice::ReadOther);
}

}  // namespace report
