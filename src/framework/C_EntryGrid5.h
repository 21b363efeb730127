#pragma once
#include "framework/C_Global_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QString>
#include <QStringList>

class DBGrid;
class EnterMovesOn;
class GridColumn;
class QAction;
class QMenu;
class QPushButton;
class TF_FiltroGlobal2;
namespace report {
class Report;
}

// What the user may not do in a window (true = denied), as the server answers for the
// window's name: a flag is denied exactly when it reads 1.
struct Direitos {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
Direitos LeDireitos(const QString& form);

// Where a title click puts the WHERE marker line when it writes the order part of a query.
enum class MarcaWhere {
    QuandoFalta,     // when the text has none anywhere (list windows)
    QuandoSemOrdem,  // whenever the text had no order marker line (record windows)
};
// Replaces the order part of the query (from its last "/* Clausula ORDER BY */" line, not
// the first line) by that marker and "ORDER BY <field> <direction>", and opens it again.
// The hourglass shows meanwhile; a query that fails to open keeps its new text.
void OrdenaPeloTitulo(db::Query& query, const QString& campo, MarcaWhere marca, const QString& direcao = {});
// Writes the order marker line and "ORDER BY <field> <direction>" after `linhas` (the
// query's text without an order part) and opens the query again, the hourglass showing.
void ReabreOrdenada(db::Query& query, QStringList linhas, const QString& campo, const QString& direcao = {});

// The current list window base: a grid over the main query, with a tool bar to create,
// change, delete, find, filter, print and leave. Its buttons follow the user's rights and
// whether the list has rows, after every open, post and delete of the main query. The
// filter criteria of the last filter stay with the window while it is shown.
class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    // Cached updates written through UPD_MainTable; SQL and statements come from the descendant.
    db::Query MainTable;
    db::UpdateSql UPD_MainTable;
    db::DataSource DS_MainTable;
    // CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2: the rows of the last applied filter.
    db::MemTable Q_Criterio_Filtro2;

    QPushButton* B_Novo;
    QPushButton* B_Altera;
    QPushButton* B_Exclui;
    QPushButton* B_Localiza;
    QPushButton* B_Pesquisa_Principal;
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

    // A descendant's own report, which "&Imprime" previews when no grid is set; the
    // descendant owns it.
    report::Report* Report = nullptr;
    // The grid "&Imprime" lists: the first of them that is set.
    DBGrid* Grid = nullptr;
    DBGrid* cxGridTV = nullptr;
    DBGrid* cxGridBandTV = nullptr;
    // The fields whose grid columns the listing prints (case ignored); empty: every column
    // the listing takes. Lets a descendant leave columns out of the printout only.
    QStringList ReportFields;
    // An audit description of the row a descendant deletes.
    QString Log_Zorve;

    void Ativa_Desativa_Botoes();
    // Sorts the grid's query by the column, always ascending; bound by descendants to a
    // grid's title click.
    void CliqueTitulo(const GridColumn& Column);
    // Sorts by the grid's current column, the other way round from the order its title
    // shows (ascending the first time).
    void CliqueTituloCxGrid(DBGrid* pGrid);
    // Enter moves on (in a grid, to the next column of the row); off in the base.
    void setKeyPreview(bool on);
    // The listing's title: the translated prefix followed by the window's caption.
    QString TituloListagem() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Esc does not close a list window.
    void keyPressEvent(QKeyEvent* event) override;

    virtual void FormShow();
    // Reads the list at show; a list whose rows depend on criteria the window sets first
    // (a period, a line) leaves it to its own load instead.
    virtual void AbreMainTable() { MainTable.open(); }
    virtual void FormClose();
    // Whether the user may not change this window's rows (read at show).
    bool NoUpdate() const { return NO_Update; }
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();
    // Builds the listing of `grade` (TF_Listagem5::CriaRelatorio), titles it and previews it.
    void ImprimeListagem5(DBGrid& grade, const QString& titulo);

private:
    void MontaBotoes();
    void MontaMenu();
    static void CopiaCriterios(db::Dataset& destino, db::Dataset& origem);

    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    EnterMovesOn* keyPreview_ = nullptr;
};
