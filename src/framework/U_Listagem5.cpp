/*
 * Lays out a grid's columns as a printed listing, choosing alignment from each field's type and
 * the given Visao instead of asking the grid. CriaRelatorio fills the two bands made by the
 * constructor.
 */
#include "framework/U_Listagem5.h"

#include "framework/C_ColunasListagem.h"
#include "platform/db/Dataset.h"
#include "platform/widgets/DBGrid.h"

namespace {

bool isNumberField(const db::Field* field) {
    if (!field) return false;
    const db::FieldType type = field->dataType();
    return type == db::FieldType::Integer || type == db::FieldType::Float || type == db::FieldType::Decimal;
}

// Under Grade only numbers go right. Under any other Visao text and DateTime fields do too, while
// a column without a field stays left in both cases.
bool rightAligned(const db::Field* field, TF_Listagem5::Visao visao) {
    if (visao == TF_Listagem5::Visao::Grade || !field) return isNumberField(field);
    const db::FieldType type = field->dataType();
    return isNumberField(field) || type == db::FieldType::String || type == db::FieldType::DateTime;
}

}  // namespace

TF_Listagem5::TF_Listagem5() {
    ColumnHeaderBand1 = addBand(report::BandType::ColumnHeader, 6);
    ColumnHeaderBand1->background = QColor(0xC0, 0xC0, 0xC0);
    DetailBand1 = addBand(report::BandType::Detail, 5);
    DetailBand1->background = Qt::white;
}

void TF_Listagem5::CriaRelatorio(DBGrid* Grid, Visao visao, const QStringList& campos) {
    dataset = Grid->dataset();
    if (!dataset) return;
    ColunasListagem columns(*this, *ColumnHeaderBand1, *DetailBand1);
    for (int i = 0; i < Grid->columnCount(); ++i) {
        const GridColumn& column = Grid->column(i);
        // Hidden columns are skipped only for BandedTableView; under Grade they are listed too,
        // unless `campos` leaves them out.
        if (visao == Visao::BandedTableView && !column.visible()) continue;
        if (!ColunasListagem::Inclui(campos, column.fieldName())) continue;
        // One alignment serves both title and values, so they line up.
        const Qt::Alignment alignment = rightAligned(column.field(), visao) ? Qt::AlignRight : Qt::AlignLeft;
        const int width = column.width() > 0 ? column.width() : std::max(Grid->columnWidth(i), 64);
        columns.Adiciona(column.title(), width, dataset, column.fieldName(), column.displayFormat(), alignment, alignment);
    }
}
