#pragma once
#include <QString>
#include <QStringList>
#include <Qt>

class TF_Relatorio_Default5;

namespace db {
class Dataset;
}
namespace report {
class Band;
}

// Adds a grid's columns to a listing, one caption in the column header and one data field
// in the detail band, each to the right of the previous ones. The first column that passes
// the page's width turns the page to landscape; columns that still do not fit are left out.
class ColunasListagem {
public:
    ColunasListagem(TF_Relatorio_Default5& report, report::Band& header, report::Band& detail);

    // Whether a listing limited to `campos` (field names, case ignored; none: no limit)
    // prints the column of `fieldName`.
    static bool Inclui(const QStringList& campos, const QString& fieldName);

    // `widthPixels` is the grid column's width on the screen.
    void Adiciona(const QString& caption, int widthPixels, db::Dataset* dataset, const QString& fieldName,
                  const QString& displayFormat, Qt::Alignment captionAlignment, Qt::Alignment fieldAlignment);

private:
    TF_Relatorio_Default5& report_;
    report::Band& header_;
    report::Band& detail_;
};
