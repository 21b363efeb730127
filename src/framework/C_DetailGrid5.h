#pragma once
#include "framework/C_Global_Form5.h"
#include "platform/db/Query.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class GridColumn;
class QAction;
class QMenu;
class QPushButton;

// One control switched off by a read-only run, with the state it had.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
};

// The current record window base: it inserts, changes, shows or deletes the current row of
// a list's own query (cached updates) and saves it by posting, applying and committing in
// one transaction. Without the update right the window runs read-only: its tool bar
// buttons, menu entries and data grids are switched off until the next insert.
class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    // The list's query being edited (not a copy).
    db::Query* MainTable = nullptr;
    // Gets the focus when the window is shown.
    QWidget* FirstTabField = nullptr;
    // Runs inside the save transaction: false when saving, true when deleting.
    std::function<void(bool)> OnCommit;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    QPushButton* B_Novo;
    QPushButton* B_Grava;
    QPushButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    // For the detail grids of descendants; no actions in the base.
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;

    // Each shows the window modally over `query`'s current row; whatever is still
    // unposted when it closes is cancelled.
    void NovoRegistro(db::Query& query);
    void AlteraRegistro(db::Query& query);
    // Deletes the current row without showing the window, when the answer (asked when
    // `Pergunta`, else `Retorno`) is Yes (6).
    void ExcluiRegistro(db::Query& query, bool Pergunta, int Retorno);
    // Shows the row with "&Grava" and "&Novo" switched off.
    void ConsultaRegistro(db::Query& query);

    virtual void Novo();
    void Altera();
    // Posts, applies, runs OnCommit and commits, in the connection's transaction (started
    // when none is open, and committed even when the caller had opened it), together with
    // the window's detail datasets (DetalhesGravados). On failure the transaction is rolled
    // back, the row goes back into edit with what the user typed, the detail rows stay
    // pending, and the failure goes on.
    virtual void Grava();
    // Datasets of rows that belong to the record and are saved with it.
    virtual std::vector<db::Query*> DetalhesGravados() { return {}; }
    void Cancela();
    // Every pending change of the record and of its detail datasets is undone.
    void CancelaAlteracoes();
    // Hands the focused control's pending text to its field; a data edit's exit handler
    // runs exactly once.
    void ExecutaOnExit();
    // Sorts a data grid of the window by the column, ascending.
    void CliqueTitulo(const GridColumn& Column);

    // The controls a read-only run switched off.
    const std::vector<TSavedObject>& SavedObjects() const { return SavedObjects_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void reject() override;

    virtual void FormShow();
    void FormActivate();
    // May refuse the close by ignoring the event.
    virtual void FormClose(QCloseEvent* event);
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    // Closes the window; descendants may first finish what is being typed.
    virtual void B_SairClick();
    // Asks to save a pending change; false when the user chose to stay.
    bool SalvaAoFechar(const QString& pergunta);
    // Leaving without a connection: the pending changes are dropped, and the user is told.
    void DescartaSemConexao();

    // Reads the rights of the list window this window serves (JanelaDaLista).
    void LeDireitosDaJanela();
    // The name of the list window whose main query MainTable is; over any other query (the
    // rows of another record window's detail grid) that of the window owning this one.
    QString JanelaDaLista() const;
    void RestauraObjetos();
    void ExcluiRegistroConfirmado(db::Query& query);

    // Whether the window runs its show handler (a read-only run takes it off until the
    // next call restores it).
    bool FormShowAtivo = true;
    bool SaveObjectsNow = false;
    std::vector<TSavedObject> SavedObjects_;

private:
    void MontaBotoes();
    void MontaMenus();
    void SalvaObjetos();
};
