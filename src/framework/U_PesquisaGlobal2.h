#pragma once
#include "framework/C_PesquisaBase.h"

#include <QVariant>

// The lookup dialog over any SELECT: the user narrows the rows by a column, an operator
// ("Contendo" first) and a typed value, and sorts them by clicking a title. Created once
// at load and reused; the search panel keeps its choices and text between uses, while
// every Open starts over from all the rows.
class TF_PesquisaGlobal2 : public TF_PesquisaOperador {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // Shows the rows of `SQL` and returns column `ResultField` (1-based, over all columns)
    // of the row accepted; Null when cancelled or when the accepted result is empty.
    // `DefaultField` and `DefaultOperator` (1-based) preselect the search column and the
    // operator. A failure of the SQL is thrown before anything is shown; a ResultField
    // outside the columns throws std::out_of_range.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    QPushButton* B_Pesquisa;

protected:
    void Pesquisa() override;
    void retranslate() override;
};

// The module-wide dialog, created at load and freed by LibExit.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
