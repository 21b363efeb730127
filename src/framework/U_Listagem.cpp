/*
 * Lays out a printed listing from a grid: the constructor makes the header and detail bands, and
 * CriaRelatorio then adds one report column per visible, requested grid column through
 * ColunasListagem.
 */
#include "framework/U_Listagem.h"

#include "framework/C_ColunasListagem.h"
#include "platform/db/Dataset.h"
#include "platform/widgets/DBGrid.h"

TF_Listagem::TF_Listagem() {
    ColumnHeaderBand1 = addBand(report::BandType::ColumnHeader, 6);
    ColumnHeaderBand1->background = QColor(0xC0, 0xC0, 0xC0);
    DetailBand1 = addBand(report::BandType::Detail, 5);
    DetailBand1->background = Qt::white;
}

void TF_Listagem::CriaRelatorio(DBGrid* Grid, const QStringList& campos) {
    dataset = Grid->dataset();
    // Without a dataset the bands stay without columns.
    if (!dataset) return;
    ColunasListagem columns(*this, *ColumnHeaderBand1, *DetailBand1);
    for (int i = 0; i < Grid->columnCount(); ++i) {
        const GridColumn& column = Grid->column(i);
        if (!column.visible() || !ColunasListagem::Inclui(campos, column.fieldName())) continue;
        const QVariant titleAlignment = Grid->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole);
        // A header with no alignment of its own counts as left; the mask drops the vertical part.
        const Qt::Alignment captionAlignment =
            titleAlignment.isValid() ? Qt::Alignment(titleAlignment.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
        // A column without a set width takes its on-screen width, but at least 64: 40 becomes 64,
        // 120 stays.
        const int width = column.width() > 0 ? column.width() : std::max(Grid->columnWidth(i), 64);
        columns.Adiciona(column.title(), width, dataset, column.fieldName(), column.displayFormat(), captionAlignment,
                         column.alignment() & Qt::AlignHorizontal_Mask);
    }
}
