#pragma once
#include "framework/C_Form5.h"

class DateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class TNumEdit;

// The layout of the carcass weighing generation: the order, its slaughter date and the lot
// above, the number of heads, the species, the average half-carcass weight and the slaughter
// start below. "&Executa" takes the place of the base's "&Sair", which moves to the end of
// the tool bar after "&Desfazer". It has no behaviour of its own.
class TCF_GeraPesagemCarcaca : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_GeraPesagemCarcaca(QWidget* parent = nullptr);

    QLineEdit* EditOrdemCompra;
    QLineEdit* EditDataAbate;
    QLineEdit* EditLoteAbate;
    TNumEdit* NumEdit1;  // heads
    TNumEdit* NumEdit3;  // species
    QLabel* Label9;      // species description
    QPushButton* SpeedButton12;
    TNumEdit* NumEdit2;  // average weight of a half carcass
    DateEdit* AdrockDateTimeEdit1;
    QTimeEdit* HoraInicio;
    QPushButton* SpeedButton2;  // undo
    QPushButton* SpeedButton1;  // leave
};
