#pragma once
#include <QDateTime>
#include <QString>

#include <memory>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace report {

// An .xlsx workbook written with libxlsxwriter. Cells are written into the current sheet;
// save() writes the file whole: until then, and when anything fails, the file at the path
// is left as it was. Every failure throws std::runtime_error.
class Spreadsheet {
public:
    explicit Spreadsheet(QString path);
    ~Spreadsheet();
    Spreadsheet(const Spreadsheet&) = delete;
    Spreadsheet& operator=(const Spreadsheet&) = delete;

    // Adds a sheet (an empty name takes the default "SheetN") and makes it current when it
    // is the first one.
    void addSheet(const QString& name = {});

    void writeText(int row, int column, const QString& text);
    void writeNumber(int row, int column, double value);
    // A date cell ("dd/mm/yyyy") or a date and time cell ("dd/mm/yyyy hh:mm:ss").
    void writeDate(int row, int column, const QDate& date);
    void writeDateTime(int row, int column, const QDateTime& value);
    // Width in characters, as the spreadsheet measures it.
    void setColumnWidth(int column, double width);

    void save();

private:
    lxw_worksheet* sheet() const;

    QString path_;
    QString temporaryPath_;
    lxw_workbook* workbook_ = nullptr;
    lxw_worksheet* first_ = nullptr;
    lxw_format* dateFormat_ = nullptr;
    lxw_format* dateTimeFormat_ = nullptr;
};

}  // namespace report
