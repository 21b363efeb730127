/*
 * Builds the window that edits one aggregated tax of an ICMS group item: its type, rate, order and
 * two formulas. The controls are bound to the item window's DS_Imposto, so the window holds no row
 * of its own, and the handlers write to that item's Q_Imposto. The type is stored as a code, and
 * its description is looked up again when the type or order field is left and after a pick from
 * the type list. Showing the window decides whether the formulas can be edited.
 */
#include "parameters/U_Grupo_Icms_Item_Imposto.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal.h"
#include "parameters/U_GlobalParametros.h"
#include "parameters/U_Grupo_Icms_Item.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TF_Grupo_Icms_Item_Imposto::TF_Grupo_Icms_Item_Imposto(TF_Grupo_Icms_Item* item) : TF_DetailGrid2(item), item_(item) {
    setObjectName(QStringLiteral("F_Grupo_Icms_Item_Imposto"));
    setWindowTitle(tr("Detalhes Impostos Agregados"));
    // The data source belongs to the item window, so that window must outlive this one.
    db::DataSource* ds = &item->DS_Imposto;
    auto* g = new QGridLayout(ClientArea);

    auto* tipo = new QWidget(ClientArea);
    auto* h = new QHBoxLayout(tipo);
    h->setContentsMargins(0, 0, 0, 0);
    DBEdit1 = new DBEdit(tipo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->bind(ds, QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    DBEdit1->setFixedWidth(80);
    b_tipo_imposto = new QPushButton(QStringLiteral("..."), tipo);
    b_tipo_imposto->setObjectName(QStringLiteral("b_tipo_imposto"));
    b_tipo_imposto->setFixedSize(26, 24);
    // Without a focus policy a click leaves the focus where it was; b_tipo_impostoClick then moves
    // it to the type field itself.
    b_tipo_imposto->setFocusPolicy(Qt::NoFocus);
    DBText1 = new DBText(tipo);
    DBText1->setObjectName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO"));
    DBText1->bind(ds, QStringLiteral("DESCRICAO_TIPO_IMPOSTO"));
    DBText1->setFrameShape(QFrame::StyledPanel);
    DBText1->setMinimumWidth(260);
    h->addWidget(DBEdit1);
    h->addWidget(b_tipo_imposto);
    h->addWidget(DBText1, 1);
    g->addWidget(new QLabel(tr("Tipo Imposto"), ClientArea), 0, 0);
    g->addWidget(tipo, 0, 1);

    auto* aliquota = new QWidget(ClientArea);
    auto* ha = new QHBoxLayout(aliquota);
    ha->setContentsMargins(0, 0, 0, 0);
    DBEdit2 = new DBEdit(aliquota);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->bind(ds, QStringLiteral("ALIQUOTA"));
    DBEdit2->setFixedWidth(80);
    ha->addWidget(DBEdit2);
    ha->addWidget(new QLabel(QStringLiteral("%"), aliquota));
    ha->addStretch();
    g->addWidget(new QLabel(tr("Alíquota"), ClientArea), 1, 0);
    g->addWidget(aliquota, 1, 1);

    DBEdit3 = new DBEdit(ClientArea);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    DBEdit3->bind(ds, QStringLiteral("ORDEM"));
    DBEdit3->setFixedWidth(80);
    g->addWidget(new QLabel(tr("Ordem"), ClientArea), 2, 0);
    g->addWidget(DBEdit3, 2, 1, Qt::AlignLeft);

    DBMemo1 = new DBMemo(ClientArea);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->bind(ds, QStringLiteral("FORMULA"));
    DBMemo2 = new DBMemo(ClientArea);
    DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
    DBMemo2->bind(ds, QStringLiteral("FORMULA_DEVOLUCAO"));
    g->addWidget(new QLabel(tr("Fórmula Venda"), ClientArea), 3, 0, Qt::AlignTop);
    g->addWidget(DBMemo1, 3, 1);
    g->addWidget(new QLabel(tr("Fórmula Devolução"), ClientArea), 4, 0, Qt::AlignTop);
    g->addWidget(DBMemo2, 4, 1);
    g->setColumnStretch(1, 1);

    // Leaving either the type or the order reloads the description, so it is refreshed even when
    // the user only passes through the order field.
    DBEdit1->onExit = [this] { DBEdit1Exit(); };
    DBEdit3->onExit = [this] { DBEdit1Exit(); };
    // F3 in the type or the order opens the type list.
    DBEdit1->setLookupButton(b_tipo_imposto);
    DBEdit3->setLookupButton(b_tipo_imposto);
    connect(b_tipo_imposto, &QPushButton::clicked, this, guard([this] { b_tipo_impostoClick(); }));
    resize(620, 400);
}

// Sets the order as first field before the base class runs its own show step, then applies the
// role. Without ZORVE_ADMIN both formulas are read-only and take the menu colour; the other fields
// are not touched here.
void TF_Grupo_Icms_Item_Imposto::FormShow() {
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow();
    const bool administrador = UsuarioPossuiRole(QStringLiteral("ZORVE_ADMIN"));
    DBMemo1->setReadOnly(!administrador);
    PintaControle(DBMemo1, administrador ? CorControle::Janela : CorControle::Menu);
    DBMemo2->setReadOnly(DBMemo1->isReadOnly());
    PintaControle(DBMemo2, administrador ? CorControle::Janela : CorControle::Menu);
}

// Looks the description up by the row's current code and overwrites the field with the result. The
// lookup is given only the code, not the country and outgoing conditions of the type list, so a
// typed code is not held to that list.
void TF_Grupo_Icms_Item_Imposto::DBEdit1Exit() {
    db::Query& q = item_->Q_Imposto;
    q.fieldByName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO"))
        .setValue(PesquisaValor(QStringLiteral("zorve_fis.tipo_imposto"), QStringLiteral("descricao"),
                                QStringLiteral("codigo_tipo_imposto"), q.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).value()));
}

void TF_Grupo_Icms_Item_Imposto::b_tipo_impostoClick() {
    DBEdit1->setFocus();
    db::Query& lista = F_PesquisaGlobal->Query();
    // The search window and its query are reached through a global, so the query is closed before
    // its SQL is replaced.
    lista.close();
    // Offers only types with saida = 1 that are linked to the country of the current company.
    lista.sql().setLines({QStringLiteral("SELECT t.descricao \"Nome\", t.codigo_tipo_imposto \"Código\""),
                          QStringLiteral("  FROM zorve_fis.tipo_imposto t, zorve_fis.pais_tipo_imposto pi, zorve_fis.empresa e"),
                          QStringLiteral(" WHERE pi.id_pais = e.id_pais "),
                          QStringLiteral("   AND t.codigo_tipo_imposto = pi.codigo_tipo_imposto "),
                          QStringLiteral("   AND t.saida               = 1 "),
                          QStringLiteral("   AND e.codigo_empresa      = :codigo_empresa ")});
    lista.paramByName(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual());
    // Result column 2 is the code: the SELECT puts the description first and codigo_tipo_imposto
    // second.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    // A null result leaves the row as it was, without even entering edit state.
    if (codigo.isNull()) return;
    db::Query& q = item_->Q_Imposto;
    if (!q.isEditing()) q.edit();
    q.fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setValue(codigo);
    // The code was set by program while the focus may still be in the type field, so the
    // description is refreshed here rather than waiting for the exit.
    DBEdit1Exit();
}
