#pragma once
#include "framework/C_Form5.h"

class GridColumn;
class QPushButton;

// The base of consultation windows: a search button, a detail button, a print button and
// ordering of a grid by a click on a column's title.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QPushButton* B_Localiza;
    QPushButton* b_detalhe;
    QPushButton* b_imprime;
    QPushButton* b_grafico;

    // Orders the query behind the column's grid by the column's field, ascending, and
    // opens it again.
    void CliqueTitulo(const GridColumn& Column);

protected:
    // Descendants run it first: the edit being left runs its exit checks.
    virtual void B_LocalizaClick();
};
