// The state buttons of the order list: close, cancel and approve (and their undo) of the
// current order. Each borrows an order detail window, which is never shown, for its
// operation: the questions, checks and the server routine with everything that follows it
// are written in one transaction, so the list keeps nothing pending.
#include "purchase/U_OrdemCompra.h"

#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QPushButton>
#include <QScopeGuard>

void TF_OrdemCompra::LigaEstadoLista() {
    connect(SpeedButton1, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, guard([this] { SpeedButton2Click(); }));
    connect(SpeedButton4, &QPushButton::clicked, this, guard([this] { SpeedButton4Click(); }));
}

// The row is read again first when another desk changed it since the list read it (its
// stored version tells, in one short statement): what the operation writes back never puts
// the list's older copy over that change. When the order's state changed (or the order is
// gone), the button pressed was for a state the order no longer has: the planner and the
// buttons show the stored state and nothing runs.
void TF_OrdemCompra::OperacaoNoDetalhe(const std::function<void(TF_OrdemCompraDetalhe&)>& operacao) {
    if (!MainTable.active() || MainTable.isEmpty()) return;
    if (MainTable.isEditing()) MainTable.cancel();
    const QString situacao = MainTable.fieldByName(QStringLiteral("Situação")).asString();
    if (MainTable.recordChangedSinceRead() && (!MainTable.refreshRecord() || MainTable.isEmpty() ||
                                               MainTable.fieldByName(QStringLiteral("Situação")).asString() != situacao)) {
        AtivaBotoes(MainTable);
        return;
    }
    F_OrdemCompraDetalhe = new TF_OrdemCompraDetalhe(this);
    const auto libera = qScopeGuard([this] {
        delete F_OrdemCompraDetalhe;
        if (MainTable.isEditing()) MainTable.cancel();
        AtivaBotoes(MainTable);
    });
    F_OrdemCompraDetalhe->MainTable = &MainTable;
    operacao(*F_OrdemCompraDetalhe);
}

void TF_OrdemCompra::SpeedButton1Click() {
    OperacaoNoDetalhe([](TF_OrdemCompraDetalhe& detalhe) { return detalhe.FecharOrdemCompra(); });
}

// Cancelling and its undo both leave the order without a closing date and user.
void TF_OrdemCompra::SpeedButton2Click() {
    OperacaoNoDetalhe([this](TF_OrdemCompraDetalhe& detalhe) {
        return detalhe.Cancelar(MainTable, [this] {
            db::Field& data = MainTable.fieldByName(QStringLiteral("DATA_FECHAMENTO"));
            db::Field& usuario = MainTable.fieldByName(QStringLiteral("USUARIO_FECHAMENTO"));
            if (data.isNull() && usuario.isNull()) return;
            if (!MainTable.isEditing()) MainTable.edit();
            data.setValue(QVariant());
            usuario.setValue(QVariant());
            MainTable.post();
            MainTable.applyUpdates();
        });
    });
}

void TF_OrdemCompra::SpeedButton4Click() {
    OperacaoNoDetalhe([](TF_OrdemCompraDetalhe& detalhe) { return detalhe.AprovarComLogin(); });
}
