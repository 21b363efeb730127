#pragma once
#include "purchase/C_RFaturamentoEntradaReciboRelatorio.h"

#include <QObject>

namespace db {
class Dataset;
}

// The receipt of an advance paid to the producer, in two copies: the company from the
// detail window's company query, the amount from its current advance and the producer
// from the list window's current order.
class TF_RAdiantamentoRecibo : public QObject, public TCF_RFaturamentoEntradaReciboRelatorio {
    Q_OBJECT
public:
    TF_RAdiantamentoRecibo(db::Dataset& empresa, db::Dataset& adiantamento, db::Dataset& ordem, QObject* owner = nullptr);

private:
    void QuickRepBeforePrint();
    void QRBand1BeforePrint();
    void QRBand2BeforePrint();
    void QRBand3BeforePrint();
    void LoadLogoTipo();

    db::Dataset& empresa_;
    db::Dataset& adiantamento_;
    db::Dataset& ordem_;
    bool logoCarregado_ = false;
};
