#pragma once
#include "framework/C_PesquisaBase.h"

#include <QVariant>
#include <QVariantList>

class QLabel;

// The lookup dialog whose caller writes the query itself: the caller fills `Query()` with
// a SELECT that compares its name column with LIKE against the parameter :WordSearch (a
// query shown without the search panel may leave it out), binds any other parameter of
// its own on `Query()`, sets `ResultField` and `WordSearch`, and calls Open. Created once at load and reused; the
// typed text is cleared every time it is shown, so it opens with every row.
class TF_PesquisaGlobal : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    // The value of column ResultField (1-based) of the row accepted, Null when cancelled
    // or when the accepted result is empty. A failure of the caller's SQL is thrown.
    QVariant Open();
    // Column `index` (1-based) of the last accepted row; a cancel keeps the previous row.
    QVariant GetResults(int index) const;

    int ResultField = 1;
    // The search panel is shown.
    bool WordSearch = true;
    // A maintenance window for the hidden "&Tabela"; the dialog itself never uses it.
    QWidget* TableForm = nullptr;

    QPushButton* B_Pesquisa;
    QFrame* Panel_Pesquisa;
    QLineEdit* Word_Search;
    QLabel* Label1;
    QRadioButton* RadioButton1;  // "Conteúdo"
    QRadioButton* RadioButton2;  // "Iniciado por"
    QRadioButton* RadioButton3;  // "Finalizado por"

protected:
    void Pesquisa() override;
    void retranslate() override;

private:
    void FormShow();
    QVariantList Results;
};

// Sorts a grid's query by the clicked column: ascending, then descending on the next click
// of the same column, ascending again on the one after; a click on another column starts
// ascending. The query's text is cut at its first "where" and "order by" (whatever they
// belong to) and rebuilt as one line. When the new text fails, "Erro no filtro!" is shown
// and the previous text is opened again. Nothing happens for a grid whose dataset is not
// a query.
void OrdenaPorColuna(DBGrid* grid, const GridColumn& coluna);

// The module-wide dialog, created at load and freed by LibExit.
extern TF_PesquisaGlobal* F_PesquisaGlobal;
