#pragma once
#include "framework/U_Relatorio_Default5.h"

class DBGrid;

// The listing the list windows print: one column per column of their grid, over the grid's
// dataset.
class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_DECLARE_TR_FUNCTIONS(TF_Listagem5)
public:
    TF_Listagem5();

    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;

    // What the list window's grid stands for: a plain data grid (every column, shown or
    // hidden; numbers right-aligned), a grid table view (every column; texts, numbers and
    // date-times right-aligned) or a banded table view (the shown columns, aligned as a
    // table view).
    enum class Visao { Grade, TableView, BandedTableView };

    // `campos`, when not empty, limits the listing to the columns of the fields it names.
    void CriaRelatorio(DBGrid* Grid, Visao visao = Visao::Grade, const QStringList& campos = {});
};
