#pragma once
#include "framework/C_DetailGrid5.h"

class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBText;
class QLabel;
class QPushButton;
namespace db {
class DataSource;
}

// The layout of one payment form of a settlement: form, title species, due date,
// percentage, value and commitment, bound to the settlement window's payment forms. It has
// no behaviour of its own.
class TCF_DetalheAcertoFormaPagamento : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TCF_DetalheAcertoFormaPagamento(db::DataSource* formas, QWidget* parent);

    DBEdit* DBEdit1;  // payment form
    QPushButton* SpeedButton12;
    DBText* DBTextFormaPagamento;
    DBLookupComboBox* DBLookupComboBox1;  // title species
    DBDateEdit* DBDateEdit1;              // due date
    DBEdit* DBEdit3;                      // percentage
    DBEdit* DBEdit4;                      // value
    QLabel* LabelEmpenho;
    DBEdit* DBEdit2;  // commitment
    QPushButton* SpeedButton1;
    DBText* DBTextEmpenho;
};
