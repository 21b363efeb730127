#pragma once
#include "framework/C_EntryGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

class DBGrid;
class TF_Grupo_Icms_Detalhe;

// "Grupo Icms": the ICMS groups, each a named set of ICMS rules. Its query is the group
// record that the record window edits in place; the record window lives as long as the list.
class TF_Grupo_Icms : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms(QWidget* owner = nullptr);
    ~TF_Grupo_Icms() override;

    db::Query Q_Grupo_Icms;
    db::DataSource DS_Grupo_Icms;
    db::UpdateSql Upd_Grupo_Icms;
    DBGrid* DBGrid1;

    void B_NovoClick();
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void DBGrid1DblClick();

protected:
    void B_PrintClick() override;

private:
    void Q_Grupo_IcmsBeforePost();
};

// The list the module has open; the record window reads the current group from it.
extern TF_Grupo_Icms* F_Grupo_Icms;
