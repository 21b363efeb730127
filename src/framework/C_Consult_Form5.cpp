/*
 * Gives consultation windows their shared tool bar buttons and reorders a grid's query when a
 * column title is clicked. The chosen order lives in the query's own SQL text behind a marker
 * comment, so the next click can find the old order, cut it off and append the new one before
 * opening the query again.
 */
#include "framework/C_Consult_Form5.h"

#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QApplication>
#include <QPushButton>

namespace {

const QString ClausulaWhere = QStringLiteral("/* Clausula WHERE */");
const QString ClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

}  // namespace

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Consult_Form5"));
    B_Localiza = addToolButton(QStringLiteral("B_Localiza"), tr("&Localizar"), tr("Localiza um registro"));
    b_detalhe = addToolButton(QStringLiteral("b_detalhe"), tr("&Detalhes"), tr("Exibir detalhes do item selecionado"));
    b_imprime = addToolButton(QStringLiteral("b_imprime"), tr("&Imprime"), tr("Imprimir os dados da consulta"));
    b_grafico = addToolButton(QStringLiteral("b_grafico"), tr("&Gráfico"), tr("Exibir o gráfico da consulta"));
    b_grafico->setVisible(false);
    connect(B_Localiza, &QPushButton::clicked, this, guard([this] { B_LocalizaClick(); }));
}

void TF_Consult_Form5::B_LocalizaClick() {
    if (QWidget* ativo = focusWidget()) ativo->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(const GridColumn& Column) {
    const db::Field* field = Column.field();
    auto* query = field ? dynamic_cast<db::Query*>(&field->dataset()) : nullptr;
    if (!query) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        db::SqlLines& sql = query->sql();
        QStringList lines = sql.lines();
        qsizetype marker = -1;
        for (qsizetype i = lines.size() - 1; i > 0; --i)
            if (lines[i].contains(ClausulaOrderBy)) {
                marker = i;
                break;
            }
        // With the marker at index 2 of 4 lines, 2 lines stay and the two added below make 4
        // again, so repeated clicks do not pile up orders.
        if (marker > 0)
            lines.resize(marker);
        else
            lines << ClausulaWhere;
        // The field's name as the server returned it: ordering by it always finds the column.
        lines << ClausulaOrderBy << QStringLiteral("ORDER BY ") + db::quotedIdentifier(field->fieldName());
        sql.setLines(lines);
        query->open();
    } catch (...) {
        // Qt stacks override cursors, so the failing path has to take this one off as well.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}
