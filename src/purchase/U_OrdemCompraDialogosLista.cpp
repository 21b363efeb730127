// The dialogs the order list opens from its tool bar: the slaughter forecast of a day and
// the reschedule of an order, after either of which the list is loaded again whatever
// happened, and the search, which stays open beside the list.
#include "purchase/U_OrdemCompra.h"

#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompraFecharPrevisaoEscala.h"
#include "purchase/U_OrdemCompraPesquisa.h"
#include "purchase/U_OrdemCompraReprogramar.h"

#include <QPushButton>

#include <memory>

void TF_OrdemCompra::LigaDialogosLista() {
    F_OrdemCompraPesquisa = new TF_OrdemCompraPesquisa(this);
    connect(B_Pesquisa_Principal, &QPushButton::clicked, this, guard([this] { B_Pesquisa_PrincipalClick(); }));
    connect(btnFecharPrevisao, &QPushButton::clicked, this, guard([this] { btnFecharPrevisaoClick(); }));
    connect(btnReprogramar, &QPushButton::clicked, this, guard([this] { btnReprogramarClick(); }));
}

// The line is the selected one (the list shows no other); without an order the day is typed.
void TF_OrdemCompra::btnFecharPrevisaoClick() {
    auto dialogo = std::make_unique<TF_OrdemCompraFecharPrevisaoEscala>(this);
    if (MainTable.active() && !MainTable.isEmpty())
        dialogo->vDataAbate = MainTable.fieldByName(QStringLiteral("Data Abate")).asDateTime().date();
    dialogo->vIdLinhaProducao = IdLinhaProducao();
    dialogo->btnFechar->setText(btnFecharPrevisao->text());
    dialogo->btnFechar->setToolTip(btnFecharPrevisao->toolTip());
    dialogo->exec();
    dialogo.reset();
    B_LocalizaClick();
}

void TF_OrdemCompra::btnReprogramarClick() {
    if (!MainTable.active() || MainTable.isEmpty()) return;
    auto dialogo =
        std::make_unique<TF_OrdemCompraReprogramar>(this, MainTable.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asFloat());
    dialogo->exec();
    dialogo.reset();
    B_LocalizaClick();
}

void TF_OrdemCompra::B_Pesquisa_PrincipalClick() {
    F_OrdemCompraPesquisa->show();
    F_OrdemCompraPesquisa->raise();
    F_OrdemCompraPesquisa->activateWindow();
}
