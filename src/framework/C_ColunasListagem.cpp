/*
 * Lays out the columns of a listing from left to right. Adiciona places a caption in the header
 * band and a data field in the detail band with the same left edge and width, starting where the
 * header's content ends. A column that overruns a portrait page turns the report to landscape; one
 * that still does not fit is taken out of both bands.
 */
#include "framework/C_ColunasListagem.h"

#include "framework/U_Relatorio_Default5.h"

namespace {

// Converts at 96 pixels to the inch: 120 pixels give 31.75 mm.
constexpr double MmPerPixel = 25.4 / 96;
constexpr double Padding = 0.8;

}  // namespace

bool ColunasListagem::Inclui(const QStringList& campos, const QString& fieldName) {
    // An empty list means no selection was made, so the column is included.
    return campos.isEmpty() || campos.contains(fieldName, Qt::CaseInsensitive);
}

ColunasListagem::ColunasListagem(TF_Relatorio_Default5& report, report::Band& header, report::Band& detail)
    : report_(report), header_(header), detail_(detail) {}

void ColunasListagem::Adiciona(const QString& caption, int widthPixels, db::Dataset* dataset, const QString& fieldName,
                               const QString& displayFormat, Qt::Alignment captionAlignment, Qt::Alignment fieldAlignment) {
    const double left = header_.contentRight();
    const double width = widthPixels * MmPerPixel;

    auto* label = header_.add<report::Label>(QStringLiteral("QRLabel_") + fieldName, caption);
    label->geometry = QRectF(left, 0, width, header_.height);
    label->font.setBold(true);
    label->font.setPointSize(8);
    label->alignment = captionAlignment | Qt::AlignVCenter;
    label->padding = Padding;

    auto* field = detail_.add<report::DBText>(QStringLiteral("QRDBText_") + fieldName, dataset, fieldName);
    field->geometry = QRectF(left, 0, width, detail_.height);
    field->font.setPointSize(8);
    field->displayFormat = displayFormat;
    field->alignment = fieldAlignment | Qt::AlignVCenter;
    field->padding = Padding;

    if (field->right() > report_.printableWidth() && report_.orientation == QPageLayout::Portrait) report_.ViraPaisagem();
    // Measured again because the turn to landscape can change the printable width.
    if (field->right() > report_.printableWidth()) {
        header_.remove(label);
        detail_.remove(field);
    }
}
