// The order's settlements: the "Acerto" button of the state tool bar.
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"
#include "purchase/U_Acerto.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QPushButton>

#include <memory>

// Wires the settlement button: a click runs PostaLoteEPreco first, then opens a modal dialog for
// the current order.
void TF_OrdemCompraDetalhe::LigaAcerto() {
    connect(btnAcerto, &QPushButton::clicked, this, guard([this] { btnAcertoClick(); }));
}

void TF_OrdemCompraDetalhe::btnAcertoClick() {
    if (!btnAcerto->isEnabled()) return;
    PostaLoteEPreco();
    // Owned here so each dialog is destroyed on return instead of piling up under its parent form.
    const auto acerto = std::make_unique<TF_Acerto>(this);
    acerto->FIdOrdemCompraGado = NumeroOrdem();
    showModal(acerto.get());
}
