#pragma once
#include "framework/C_DetailGrid2.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QStringList>

#include <memory>

namespace report {
class Report;
}

class DBEdit;
class DBGrid;
class QAction;
class QPushButton;

// The statements that write an ICMS group item, built from one list of its columns.
namespace ItemGrupoIcmsSql {
QStringList insertSql();
QStringList modifySql();
QStringList deleteSql();
}  // namespace ItemGrupoIcmsSql

// "Grupo Icms Detalhe": one ICMS group with the grid of its items. It owns the item query
// that the item window edits, its statements, a new item's defaults and the checks an item
// passes before it is stored.
class TF_Grupo_Icms_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Detalhe(QWidget* owner);
    ~TF_Grupo_Icms_Detalhe() override;

    // Configuration flags read at every show (1 = on).
    int plano_contas_unificado = 0;
    int utiliza_credito_presumido = 0;
    int utiliza_ICMS_ST_antecipado = 0;

    db::Query Q_Item_Grupo_Icms;
    db::DataSource DS_Item_Grupo_Icms;
    db::UpdateSql Upd_Item_Grupo_Icms;

    DBEdit* DBEdit1;
    DBEdit* DBEdit2;
    DBGrid* DBGrid1;
    QPushButton* b_adiciona;
    QPushButton* b_modifica;
    QPushButton* b_exclui;
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton1;
    QAction* Imprime1;

    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    // "&Copiar": the copy dialog over the one selected item.
    void SpeedButton2Click();
    // "&Imprime": the conference report of the group, on screen.
    void SpeedButton1Click();

    // The conference report's queries: the group's items, and the aggregated taxes of one.
    db::Query Q_Relatorio;
    db::Query Q_R_ImpostosAgregados;
    // The conference report of the group in Q_Relatorio, its taxes reopened per item.
    std::unique_ptr<report::Report> CriaRelatorio();

protected:
    void FormShow() override;

private:
    db::Field& item(const char* nome) const;
    db::Field& grupo(const char* nome) const;
    // A group typed and never stored is stored first, and put back into edit.
    void GravaGrupoNovo();
    void Q_Item_Grupo_IcmsBeforeOpen();
    void Q_Item_Grupo_IcmsAfterInsert();
    void Q_Item_Grupo_IcmsAfterOpen();
    void Q_Item_Grupo_IcmsBeforePost();
    void VerificaContaCreditoPresumido();
    void VerificaStAntecipado();
    void VerificaDifal();
    void VerificaSimplesNacional();
    void VerificaSituacaoTributaria();
};

extern TF_Grupo_Icms_Detalhe* F_Grupo_Icms_Detalhe;
