#pragma once
#include "framework/C_DetailGrid5.h"

class DBEdit;
class DBMemo;
class DBRadioGroup;
class DBText;
class QLabel;
class QPushButton;
namespace db {
class DataSource;
}

// The layout of the items dialog: one item of a purchase order, its controls bound to the
// detail window's items data source.
class TCF_OrdemCompraItens : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TCF_OrdemCompraItens(db::DataSource* itens, QWidget* parent);

    DBEdit* DBEdit1;  // species code
    QPushButton* SpeedButton12;
    DBText* DBTextEspecie;
    DBEdit* DBEdit2;  // quantity
    DBEdit* DBEdit3;  // average weight
    DBEdit* DBEditValorUnitario;
    QLabel* Label7;  // the purchase unit
    DBEdit* DBEdit5;  // breed code
    QPushButton* b_raca;
    DBText* DBTextRaca;
    DBRadioGroup* rdgFormaPagamento;
    QLabel* LabelComissao;
    DBEdit* DBEdit6;  // commission rate
    QLabel* LabelJustificativa;
    DBMemo* mmJustificativa;
};
