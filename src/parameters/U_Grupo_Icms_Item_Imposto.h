#pragma once
#include "framework/C_DetailGrid2.h"

class DBEdit;
class DBMemo;
class DBText;
class QPushButton;
class TF_Grupo_Icms_Item;

// "Detalhes Impostos Agregados": one aggregated tax of an ICMS group item, on the item
// window's tax list. Only members of the administrators' role may change its formulas.
class TF_Grupo_Icms_Item_Imposto : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Grupo_Icms_Item_Imposto(TF_Grupo_Icms_Item* item);

    DBEdit* DBEdit1;  // "Tipo Imposto"
    QPushButton* b_tipo_imposto;
    DBText* DBText1;
    DBEdit* DBEdit2;  // "Alíquota"
    DBEdit* DBEdit3;  // "Ordem"
    DBMemo* DBMemo1;  // "Fórmula Venda"
    DBMemo* DBMemo2;  // "Fórmula Devolução"

    void DBEdit1Exit();
    void b_tipo_impostoClick();

protected:
    void FormShow() override;

private:
    TF_Grupo_Icms_Item* item_;
};
