#pragma once
#include "framework/C_PesquisaBase.h"

#include <QStringList>

#include <optional>

class QCheckBox;

// What the caller of TF_PesquisaGlobal5Report fills before each Open.
struct TParametrosPesquisa {
    QString Sql;
    // The result column, 1-based; with multiple selection counted after the selection column.
    int ResultField = 1;
    // 1-based position of the preselected search column among the searchable columns.
    int DefaultField = 2;
    // 1-based position of the preselected operator.
    int DefaultOperator = 3;
    // The column holding the active flag (1 active, 0 inactive); empty for none.
    QString nomeCampoAtivo;
    // Not consulted: the search panel is always shown.
    pgStyle Style = pgWordSearch;
    // The first column of Sql is then "SEL" (1 ticked), shown as the check column.
    bool utilizaMultiplasSelecao = false;
};

// The lookup dialog for report filters: one value, or with multiple selection the values
// of every ticked row. Rows may be limited to active or inactive ones when the query has an
// active flag (inactive rows are drawn in red). Ticking edits only the dialog's copy of the
// rows; nothing is written back. Created once at load and reused; `parametrosPesquisa` goes
// back to its defaults after every use, so each caller fills it before each Open.
class TF_PesquisaGlobal5Report : public TF_PesquisaOperador {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    // It goes with the application object, after LibExit: its variable is cleared here.
    ~TF_PesquisaGlobal5Report() override;

    // Shows the dialog as `parametrosPesquisa` says. Single selection: one line, the text of
    // column ResultField of the accepted row. Multiple selection: one line per ticked row,
    // or the row's value when the result has exactly one row, ticked or not. Nothing when
    // cancelled, and nothing (with no message) when the query cannot be built, shown or read.
    std::optional<QStringList> Open();

    TParametrosPesquisa parametrosPesquisa;

    QPushButton* B_Localiza;
    QFrame* Panel_Selecao;
    QPushButton* B_SelecionarTodos;
    QPushButton* B_DesmarcarTodos;
    QPushButton* B_InverterSelecao;
    QFrame* Panel_Situacao;
    QCheckBox* CB_Ativos;
    QCheckBox* CB_Inativos;

protected:
    void Pesquisa() override;
    void DBGrid1DblClick() override;
    void retranslate() override;

private:
    void LimpaParametros();
    QStringList MontaConsulta() const;
    void preparaCampoAtivo();
    void montaGrade();
    void ajustaColunas(int colunasListadas);
    void FormShow();
    QStringList Resultado();
    // Sets the selection column of every row (in the grid's order) to what `marca` gives
    // for its current value, and comes back to the current row.
    void marcaLinhas(int (*marca)(qint64 atual));
    bool linhaAtiva(int linha);

    // The active flag's field name as the query gives it; empty for none.
    QString campoAtivo_;
};

// The module-wide dialog, created at load; it goes with the application object.
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
