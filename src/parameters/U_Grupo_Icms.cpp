/*
 * Lists the ICMS groups and leaves the work on a single group to the record window, which is
 * handed this window's own query and so edits the very row the grid shows. The record window is
 * created at the end of the constructor and deleted in the destructor. When a new group is posted,
 * the query's beforePost hook first looks for another group with the same code and stops the post
 * if there is one.
 */
#include "parameters/U_Grupo_Icms.h"

#include "framework/C_DataModule_Library.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

TF_Grupo_Icms* F_Grupo_Icms = nullptr;

// Rows are read from the view V_Grupo_Icms but written to the table Grupo_Icms. The insert names
// no SEQUENCIAL_GRUPO_ICMS, which is why the record window has to read a new group back by its
// code before items can refer to it.
TF_Grupo_Icms::TF_Grupo_Icms(QWidget* owner)
    : TF_EntryGrid2(owner),
      Q_Grupo_Icms(Data_Base(),
                   {QStringLiteral("select * from ("), QStringLiteral("      Select * "),
                    QStringLiteral("        From Zorve_Ven.V_Grupo_Icms"), QStringLiteral("      order by codigo_grupo_icms"),
                    QStringLiteral("               ) X")},
                   QStringLiteral("Q_Grupo_Icms")),
      DS_Grupo_Icms(&Q_Grupo_Icms),
      Upd_Grupo_Icms{{QStringLiteral("update Zorve_Ven.Grupo_Icms set CODIGO_GRUPO_ICMS = :CODIGO_GRUPO_ICMS,"),
                      QStringLiteral("       DESCRICAO = :DESCRICAO"),
                      QStringLiteral("where SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS")},
                     {QStringLiteral("insert into Zorve_Ven.Grupo_Icms (CODIGO_GRUPO_ICMS, DESCRICAO)"),
                      QStringLiteral("values (:CODIGO_GRUPO_ICMS, :DESCRICAO)")},
                     {QStringLiteral("delete from Zorve_Ven.Grupo_Icms"),
                      QStringLiteral("where SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS")}} {
    setObjectName(QStringLiteral("F_Grupo_Icms"));
    setWindowTitle(tr("Grupo Icms"));
    Q_Grupo_Icms.setUpdateObject(&Upd_Grupo_Icms);
    Q_Grupo_Icms.setKeyFields(QStringLiteral("SEQUENCIAL_GRUPO_ICMS"));
    Q_Grupo_Icms.beforePost = [this](db::Dataset&) { Q_Grupo_IcmsBeforePost(); };
    MainTable = &Q_Grupo_Icms;
    Permisses1->setVisible(false);

    DBGrid1 = new DBGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_Grupo_Icms);
    DBGrid1->setReadOnly(true);
    DBGrid1->addColumn(QStringLiteral("CODIGO_GRUPO_ICMS"), tr("Grupo Icms"), 90);
    DBGrid1->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 420);
    Grid = DBGrid1;
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGrid1);
    connect(B_Novo, &QPushButton::clicked, this, guard([this] { B_NovoClick(); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, guard([this] { DBGrid1DblClick(); }));
    connect(DBGrid1, &DBGrid::titleClicked, this, guard([this](const GridColumn& coluna) { OnCliqueTitulo(coluna); }));
    resize(640, 480);

    // Comes after the query and its data source are set up, because the record window binds its
    // header edits to DS_Grupo_Icms in its own constructor.
    F_Grupo_Icms_Detalhe = new TF_Grupo_Icms_Detalhe(this);
}

TF_Grupo_Icms::~TF_Grupo_Icms() {
    // Deleted while Q_Grupo_Icms and DS_Grupo_Icms still exist, since the header edits are bound
    // to them; members are destroyed only after this body has run.
    delete F_Grupo_Icms_Detalhe;
    F_Grupo_Icms_Detalhe = nullptr;
    // Cleared only when it points to this list, so that a pointer to another list survives.
    if (F_Grupo_Icms == this) F_Grupo_Icms = nullptr;
}

void TF_Grupo_Icms::B_NovoClick() { F_Grupo_Icms_Detalhe->NovoRegistro(Q_Grupo_Icms); }

void TF_Grupo_Icms::B_AlteraClick() {
    // An empty list has no current row to hand over.
    if (Q_Grupo_Icms.isEmpty()) return;
    F_Grupo_Icms_Detalhe->AlteraRegistro(Q_Grupo_Icms);
}

void TF_Grupo_Icms::B_ExcluiClick() {
    if (Q_Grupo_Icms.isEmpty()) return;
    F_Grupo_Icms_Detalhe->ExcluiRegistro(Q_Grupo_Icms);
}

// Going through the button gives the double click the button's own handling, and Qt ignores
// click() on a disabled button.
void TF_Grupo_Icms::DBGrid1DblClick() { B_Altera->click(); }

void TF_Grupo_Icms::B_PrintClick() { ImprimeListagem(*DBGrid1, QStringLiteral("Listagem ") + windowTitle()); }

// Only a new group is checked here; a changed code that another group holds is refused by
// the database when the group is written.
void TF_Grupo_Icms::Q_Grupo_IcmsBeforePost() {
    if (Q_Grupo_Icms.state() != db::Dataset::State::Insert) return;
    const db::Field& codigo = Q_Grupo_Icms.fieldByName(QStringLiteral("CODIGO_GRUPO_ICMS"));
    db::Query existe(Data_Base(), {QStringLiteral(" select 1 existe"), QStringLiteral("   from zorve_ven.grupo_icms g "),
                                   QStringLiteral("  where g.codigo_grupo_icms = :codigo_grupo_icms ")});
    existe.paramByName(QStringLiteral("codigo_grupo_icms")).setAsInteger(codigo.asInteger());
    existe.open();
    if (existe.isEmpty()) return;
    Dialogs::information(tr("Atenção já existe Grupo de ICMS com o código %1 ! Por favor verifique").arg(codigo.asString()));
    // Thrown out of beforePost, so the row is not written and the user can correct the code.
    throw Abort();
}
