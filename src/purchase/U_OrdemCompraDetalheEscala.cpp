// The slaughter schedule change opened from the lots page: its button, the lots grid's
// double click and the lots menu's detail entry.
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompraAlteraEscalaAbate.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QAction>
#include <QPushButton>

#include <memory>

void TF_OrdemCompraDetalhe::LigaEscala() {
    connect(SpeedButton39, &QPushButton::clicked, this, guard([this] { SpeedButton39Click(); }));
    connect(MenuItem7, &QAction::triggered, this, guard([this] { SpeedButton39Click(); }));
    connect(cxGrid2DBTableView1, &QAbstractItemView::doubleClicked, this, guard([this] { SpeedButton39Click(); }));
}

// A pending change of the order is saved first; the lots and their price lines are read
// again however the dialog ends.
void TF_OrdemCompraDetalhe::SpeedButton39Click() {
    if (!SpeedButton39->isEnabled()) return;
    GravaAntesDaOperacao();
    auto reabre = [this] {
        AbrePelaOrdem(Q_LoteAbate, "ID_ORDEM_COMPRA");
        cxGrid2DBTableView1FocusedRecordChanged();
    };
    try {
        const auto dialogo = std::make_unique<TF_OrdemCompraAlteraEscalaAbate>(*this, *lista_);
        dialogo->exec();
    } catch (...) {
        reabre();
        throw;
    }
    reabre();
}
