#pragma once
#include "framework/C_Form5.h"
#include "platform/db/Query.h"

class DateEdit;
class QLabel;

// Moves one order to a new slaughter date and boarding date, neither before today, unless
// its slaughter has started or the producer accepted its futures-market negotiation.
class TF_OrdemCompraReprogramar : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_OrdemCompraReprogramar(QWidget* owner, double AID);

    double FIDOrdemCompraGado;

    // The order's company, its futures negotiation and whether its slaughter started.
    db::Query Q_OrdemCompra;
    // The order's company and its daily purchase authority flag.
    db::Query Q_Parametro;

    QPushButton* btnReprogramar;
    QLabel* Label1;
    QLabel* Label2;
    DateEdit* edtDataAbate;
    DateEdit* edtDataEmbarque;

    // The checks before the move, each refusal with its message; true when all pass.
    bool ValidaReprogramacao();

private:
    void btnReprogramarClick();
};
