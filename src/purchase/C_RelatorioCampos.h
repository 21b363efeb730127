#pragma once
// The texts of the romaneio reports: 8-point labels and fields of a row at a place in a band,
// numbers (those given a display format) aligned right.
#include "platform/report/Report.h"

namespace relatorio {

inline report::Label* rotulo(report::Band* banda, const QString& texto, double x, double y, double largura, bool negrito = false) {
    auto* l = banda->add<report::Label>(QStringLiteral("Label"), texto);
    l->geometry = QRectF(x, y, largura, 4.5);
    l->font.setPointSize(8);
    l->font.setBold(negrito);
    return l;
}

inline report::DBText* campo(report::Band* banda, db::Dataset* dados, const QString& nome, double x, double y, double largura,
                             const QString& formato = {}) {
    auto* t = banda->add<report::DBText>(nome, dados, nome);
    t->geometry = QRectF(x, y, largura, 4.5);
    t->font.setPointSize(8);
    t->displayFormat = formato;
    if (!formato.isEmpty()) t->alignment = Qt::AlignRight | Qt::AlignVCenter;
    return t;
}

}  // namespace relatorio
