#pragma once
#include "framework/C_Global_Form5.h"
#include "platform/db/Query.h"

#include <QString>
#include <QStringList>

class DBGrid;
class GridColumn;
class QAction;
class QMenu;
class QPushButton;
namespace report {
class Report;
}

// The older list window base: the descendant hands it its main query. It filters through
// the condition-text filter dialog and keeps the last condition, order and extra condition
// while it lives; a query holding the user's condition is only ever read read-only.
class TF_EntryGrid2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    // The order list of the filter dialog, as comma text (entries with blanks quoted).
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The query filtering and sorting rewrite; MainTable unless set.
    db::Query* MainTableFiltro = nullptr;
    // A descendant's own report, which "&Imprime" previews when no grid is set; the
    // descendant owns it.
    report::Report* Report = nullptr;
    DBGrid* Grid = nullptr;
    DBGrid* cxGridTV = nullptr;
    DBGrid* cxGridBandTV = nullptr;
    // The descendant's main query, assigned before the window is shown; the descendant
    // owns it, and it closes when the descendant goes.
    db::Query* MainTable = nullptr;
    // The fields whose grid columns the listing prints (case ignored); empty: every column
    // the listing takes.
    QStringList ReportFields;
    QString Log_Zorve;

    QPushButton* B_Novo;
    QPushButton* B_Altera;
    QPushButton* B_Exclui;
    QPushButton* B_Filtro;
    QPushButton* B_Print;
    QPushButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;
    QAction* Permisses1;

    // Applies the last condition and order again, with `Condicao` as the extra condition,
    // without showing the dialog.
    void AplicaFiltro(const QString& Condicao);
    // Sorts the column's query by it: ascending, and descending when it already was.
    void OnCliqueTitulo(const GridColumn& Column);
    // Reads the current row of MainTable again from the server; `pChaveUnica` names a
    // unique key column of the main query. The row must carry no pending change.
    void AtualizaValueFields(const QString& pChaveUnica);
    void SetMaintableFiltro(db::Query* query) { MainTableFiltro = query; }
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }

    // Comma text as the filter dialog's order list is kept: entries with a blank, a comma
    // or a double quote go between double quotes (inner ones doubled).
    static QString JuntaTextoVirgulas(const QStringList& itens);
    static QStringList SeparaTextoVirgulas(const QString& texto);

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Esc does not close a list window.
    void keyPressEvent(QKeyEvent* event) override;

    virtual void FormShow();
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    // Builds the older listing of `grade` (TF_Listagem::CriaRelatorio), titles it and
    // previews it.
    void ImprimeListagem(DBGrid& grade, const QString& titulo);
    // The same with the current listing (TF_Listagem5::CriaRelatorio).
    void ImprimeListagem5(DBGrid& grade, const QString& titulo);

private:
    void MontaBotoes();
    void MontaMenu();
    void Filtra(const QString& condicaoExtra, bool oculto);
};
