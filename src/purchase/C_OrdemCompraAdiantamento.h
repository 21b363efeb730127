#pragma once
#include "framework/C_DetailGrid5.h"

class DBCheckBox;
class DBComboBox;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
class DBRadioGroup;
class DBText;
class QCheckBox;
class QLabel;
class QPushButton;
namespace db {
class DataSource;
}

// The layout of the advance dialog: one advance of a purchase order, its controls bound to
// the detail window's advances data source.
class TCF_OrdemCompraAdiantamento : public TF_DetailGrid5 {
    Q_OBJECT
public:
    TCF_OrdemCompraAdiantamento(db::DataSource* adiantamentos, QWidget* parent);

    DBDateEdit* AdrockDBDateTimeEdit1;  // payment date
    DBEdit* DBEdit1;                    // value
    DBComboBox* DBComboBox1;            // type
    DBLookupComboBox* DBLookupComboBox1;  // title species
    DBCheckBox* DBCheckBox1;            // deducted in the final settlement
    QLabel* LabelEmpenho;
    DBEdit* DBEdit6;  // commitment
    QPushButton* SpeedButton1;
    DBText* DBTextEmpenho;
    DBEdit* DBEdit7;  // local company
    QPushButton* SpeedButton2;
    DBText* DBTextEmpresa;
    DBEdit* DBEdit2;  // payee name
    DBEdit* DBEdit3;  // bank
    QPushButton* SpeedButton12;
    DBText* DBTextBanco;
    DBEdit* DBEdit4;  // branch
    DBEdit* DBEdit8;  // branch digit
    DBEdit* DBEdit5;  // account
    DBEdit* DBEdit9;  // account digit
    DBRadioGroup* DBRadioGroup1;  // account type
    QLabel* LabelCnpjCpf;
    DBEdit* edtCnpjCpf;
    DBRadioGroup* rdgTipoFavorecido;
    QPushButton* SpeedButton3;  // the producer's accounts
    QCheckBox* ChkBxIncluirContaCorrenteEntidade;
    QPushButton* B_Imprimir;
};
