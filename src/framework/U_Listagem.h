#pragma once
#include "framework/U_Relatorio_Default.h"

class DBGrid;

// The older list windows' listing: the grid's shown columns, aligned as the grid shows them.
class TF_Listagem : public TF_Relatorio_Default {
    Q_DECLARE_TR_FUNCTIONS(TF_Listagem)
public:
    TF_Listagem();

    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;

    // `campos`, when not empty, limits the listing to the columns of the fields it names.
    void CriaRelatorio(DBGrid* Grid, const QStringList& campos = {});
};
