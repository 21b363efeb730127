#pragma once
#include "framework/C_EntryGrid5.h"
#include "platform/db/Query.h"

#include <memory>

class DBGrid;
class TF_AcertoDetalhe;

// The closed settlements of one purchase order. New and Delete are hidden: settlements are
// made elsewhere; Change (or a double click) opens one to review it and keep its payment
// forms and ICMS statement.
class TF_Acerto : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Acerto(QWidget* parent = nullptr);
    ~TF_Acerto() override;

    // The order whose settlements are listed; set before the window is shown.
    double FIdOrdemCompraGado = 0;
    // The purchase parameters of the company of the listed order.
    db::Query Q_Parametros;
    DBGrid* DBGrid1;

    TF_AcertoDetalhe& Detalhe() const { return *detalhe_; }

protected:
    void FormShow() override;
    void B_AlteraClick() override;
    void MainTableAfterOpen() override;

private:
    void MainTableBeforeOpen();

    std::unique_ptr<TF_AcertoDetalhe> detalhe_;
};
