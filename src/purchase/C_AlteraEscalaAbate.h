#pragma once
#include "framework/C_EntryGrid5.h"

class DBGrid;
class DBText;
class DateEdit;
class QComboBox;
class QPushButton;

// The layout of the slaughter schedule of a day: the date and production line above, the
// day's lots in slaughter order, the buttons that move the current lot, and the day's head
// totals below. It has no behaviour of its own.
class TCF_AlteraEscalaAbate : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TCF_AlteraEscalaAbate(QWidget* parent = nullptr);

    db::Query Q_Empresa;
    db::Query Q_Total;
    db::DataSource DS_Total;

    DateEdit* AdrockDateTimeEdit1;
    QComboBox* DBLookupComboBox1;
    DBGrid* cxGrid1DBTableView1;
    QPushButton* SpeedButton1;  // delay
    QPushButton* SpeedButton3;  // advance
    DBText* DBText_TotalBoi;
    DBText* DBText_TotalVaca;
    DBText* DBText_TotalGeral;
    DBText* DBText_TotalPrevisto;
};
