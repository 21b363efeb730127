#pragma once
#include "traceability/C_Single_Form.h"

class QComboBox;
class QFrame;
class QLabel;

// The port dialog of a station that prints identification and hide labels: the caller
// selects both current ports and, on OK, takes both lists' texts.
class TF_ImpressoraCouro : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_ImpressoraCouro(QWidget* parent = nullptr);

    QFrame* pnl;
    QLabel* lblTopoBrinco;
    QComboBox* cbPortaImpressao;
    QLabel* Label1;
    QComboBox* cbPortaImpressaoEtqCouro;
    QPushButton* btnOk;

protected:
    void showEvent(QShowEvent* event) override;
};
