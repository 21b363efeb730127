// The ICMS group item's aggregated taxes and the products the list price does not apply
// to: their grids on the item window, their buttons, and the rules of a new row.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "parameters/U_GrupoIcmsItemProdutoPauta.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "parameters/U_Grupo_Icms_Item.h"
#include "parameters/U_Grupo_Icms_Item_Imposto.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ListasItemGrupoIcms {

// Taxes of one item, in the order that Q_ImpostoAfterInsert numbers them. The inner join only adds
// the type's description, which the grid shows as its name column, and it leaves out a tax row
// whose type is not in tipo_imposto.
QStringList impostoSql() {
    return {QStringLiteral("select ip.*,"),
            QStringLiteral("       t.descricao descricao_tipo_imposto"),
            QStringLiteral("  from zorve_fis.tipo_imposto t,"),
            QStringLiteral("       zorve_ven.item_grupo_icms_imposto ip"),
            QStringLiteral(" where t.codigo_tipo_imposto         = ip.codigo_tipo_imposto"),
            QStringLiteral("   and ip.sequencial_item_grupo_icms = :sequencial_item_grupo_icms"),
            QStringLiteral("order by ip.ordem")};
}

// The three statements stand in the order update, insert, delete. Update and delete find the row
// by the old value of its key. The parent item is written by the insert only, so an edit cannot
// move a tax to another item, and the joined description is not written at all.
db::UpdateSql impostoUpd() {
    return {{QStringLiteral("update zorve_ven.item_grupo_icms_imposto"),
             QStringLiteral("   set CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, ALIQUOTA = :ALIQUOTA, ORDEM = :ORDEM,"),
             QStringLiteral("       FORMULA = :FORMULA, FORMULA_DEVOLUCAO = :FORMULA_DEVOLUCAO"),
             QStringLiteral(" where ID_ITEM_GRUPO_ICMS_IMPOSTO = :OLD_ID_ITEM_GRUPO_ICMS_IMPOSTO")},
            {QStringLiteral("insert into zorve_ven.item_grupo_icms_imposto"),
             QStringLiteral("  (ID_ITEM_GRUPO_ICMS_IMPOSTO, SEQUENCIAL_ITEM_GRUPO_ICMS, CODIGO_TIPO_IMPOSTO, ALIQUOTA, ORDEM, FORMULA,"),
             QStringLiteral("   FORMULA_DEVOLUCAO)"),
             QStringLiteral("values (:ID_ITEM_GRUPO_ICMS_IMPOSTO, :SEQUENCIAL_ITEM_GRUPO_ICMS, :CODIGO_TIPO_IMPOSTO, :ALIQUOTA, :ORDEM,"),
             QStringLiteral("   :FORMULA, :FORMULA_DEVOLUCAO)")},
            {QStringLiteral("delete from zorve_ven.item_grupo_icms_imposto"),
             QStringLiteral(" where ID_ITEM_GRUPO_ICMS_IMPOSTO = :OLD_ID_ITEM_GRUPO_ICMS_IMPOSTO")}};
}

// The exception table holds only sequencial_produto, so the code and description come from the
// joined product. No order is asked for, so the rows arrive in whatever order the database returns
// them.
QStringList produtosPautaSql() {
    return {QStringLiteral("select i.*,"),
            QStringLiteral("       p.codigo_produto,"),
            QStringLiteral("       p.descricao descricao_produto"),
            QStringLiteral("  from zorve_ven.produto p,"),
            QStringLiteral("       zorve_ven.item_grupo_icms_produto_pauta i"),
            QStringLiteral(" where i.sequencial_produto = p.sequencial_produto"),
            QStringLiteral("   and i.sequencial_item_grupo_icms = :sequencial_item_grupo_icms")};
}

// A product row is only ever inserted or deleted.
db::UpdateSql produtosPautaUpd() {
    // The empty first list holds the place of the update statement; dropping it would shift the
    // insert into that place. The insert takes sequencial_produto and not the product code, so
    // Q_ItemProdutosPautaBeforePost has to fill that column first.
    return {{},
            {QStringLiteral("insert into zorve_ven.item_grupo_icms_produto_pauta"),
             QStringLiteral("  (id_item_grupo_icms_prod_pauta, sequencial_item_grupo_icms, sequencial_produto)"),
             QStringLiteral("values (:id_item_grupo_icms_prod_pauta, :sequencial_item_grupo_icms, :sequencial_produto)")},
            {QStringLiteral("delete from zorve_ven.item_grupo_icms_produto_pauta"),
             QStringLiteral(" where id_item_grupo_icms_prod_pauta = :OLD_id_item_grupo_icms_prod_pauta")}};
}

}  // namespace ListasItemGrupoIcms

namespace {

// The parent widget owns the button. With Qt::NoFocus a click leaves the keyboard focus where it
// was.
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {}) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setFocusPolicy(Qt::NoFocus);
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

// A grid with its buttons in a column at its right.
QHBoxLayout* gradeComBotoes(DBGrid* grade, std::initializer_list<QPushButton*> botoes) {
    // The layout has no parent here. Each caller passes it to addLayout, which takes ownership of
    // it and places the widgets.
    auto* h = new QHBoxLayout;
    // The stretch of 1 gives spare width to the grid, while the stretch at the end of the button
    // column keeps the buttons together at the top.
    h->addWidget(grade, 1);
    auto* v = new QVBoxLayout;
    for (QPushButton* b : botoes) v->addWidget(b);
    v->addStretch();
    h->addLayout(v);
    return h;
}

// Shows the menu at the point of a right click. The custom policy is needed, because without it Qt
// does not emit the signal connected here.
void menuDaGrade(DBGrid* grade, QMenu* menu) {
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the signal's point is in viewport coordinates, so it is mapped from the
    // viewport; mapping from the grid itself would shift the menu by the size of the headers. The
    // menu is the connection's context, so the connection ends if either object is destroyed.
    QObject::connect(grade, &QWidget::customContextMenuRequested, menu,
                     [grade, menu](const QPoint& p) { menu->popup(grade->viewport()->mapToGlobal(p)); });
}

}  // namespace

// Builds the three grids and their buttons. It has to run before LigaListas, which connects
// signals of these widgets and would find null pointers otherwise.
void TF_Grupo_Icms_Item::MontaListas() {
    DBGrid1 = new DBGrid(TabImpostoAgregado);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_Imposto);
    // The grid only shows rows. Taxes are added, changed and deleted through the form behind the
    // buttons at its side.
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->addColumn(QStringLiteral("ORDEM"), tr("Ordem"), 60);
    DBGrid1->addColumn(QStringLiteral("CODIGO_TIPO_IMPOSTO"), tr("Tipo Imposto"), 90);
    DBGrid1->addColumn(QStringLiteral("DESCRICAO_TIPO_IMPOSTO"), tr("Nome"), 320);
    DBGrid1->addColumn(QStringLiteral("ALIQUOTA"), tr("Alíquota (%)"), 100);
    b_adiciona = botao(TabImpostoAgregado, "b_adiciona", tr("Adiciona"));
    b_modifica = botao(TabImpostoAgregado, "b_modifica", tr("Modifica"));
    b_exclui = botao(TabImpostoAgregado, "b_exclui", tr("Exclui"));
    // Creating the layout on the tab installs it there, which works only if the tab has none yet.
    auto* impostos = new QVBoxLayout(TabImpostoAgregado);
    impostos->addLayout(gradeComBotoes(DBGrid1, {b_adiciona, b_modifica, b_exclui}), 1);

    DBGrid2 = new DBGrid(TabProdutoPauta);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(&DS_ItemProdutosPauta);
    DBGrid2->setReadOnly(true);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->addColumn(QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), 100);
    DBGrid2->addColumn(QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), 360);
    b_AdicionaProduto = botao(TabProdutoPauta, "b_AdicionaProduto", tr("Adiciona"));
    b_ExcluiProduto = botao(TabProdutoPauta, "b_ExcluiProduto", tr("Exclui"));
    // Unlike the taxes tab, this one must already have a QVBoxLayout when the method runs: the
    // label and the grid are added below whatever that layout holds.
    auto* pauta = qobject_cast<QVBoxLayout*>(TabProdutoPauta->layout());
    pauta->addWidget(new QLabel(tr("Produtos que não incide sobre a Pauta"), TabProdutoPauta));
    pauta->addLayout(gradeComBotoes(DBGrid2, {b_AdicionaProduto, b_ExcluiProduto}), 1);

    // Band headers hidden, the three bands read as one row of columns.
    View_BeneficioFiscal = new DBGrid(TabS_BeneficioFiscal);
    View_BeneficioFiscal->setObjectName(QStringLiteral("View_BeneficioFiscal"));
    View_BeneficioFiscal->setDataSource(&DS_BeneficioFiscal);
    View_BeneficioFiscal->setReadOnly(true);
    View_BeneficioFiscal->setSelectionBehavior(QAbstractItemView::SelectRows);
    View_BeneficioFiscal->addColumn(QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 70);
    View_BeneficioFiscal->addColumn(QStringLiteral("DESCRICAO_BENEFICIO_FISCAL"), tr("Benefício"), 180);
    View_BeneficioFiscal->addColumn(QStringLiteral("UF"), tr("UF"), 40);
    View_BeneficioFiscal->addColumn(QStringLiteral("ALIQUOTA_CREDITO_BENEFICIO"), tr("Alíquota"), 80);
    View_BeneficioFiscal->addColumn(QStringLiteral("ALIQUOTA_RETENCAO_BENEFICIO"), tr("Alíquota Retenção"), 110);
    View_BeneficioFiscal->addColumn(QStringLiteral("ALIQUOTA_CUSTO_ICMS"), tr("Alíquota Custo ICMS"), 120);
    View_BeneficioFiscal->addColumn(QStringLiteral("CODIGO_AJUSTE"), tr("Código Ajuste Doc. Fiscal"), 150);
    View_BeneficioFiscal->addColumn(QStringLiteral("DECRETO"), tr("Decreto"), 200);
    // The last column, DECRETO, takes the width left over, so its 200 does not fix its size.
    View_BeneficioFiscal->horizontalHeader()->setStretchLastSection(true);
    Spb_AdicionarBeneficioFiscal = botao(TabS_BeneficioFiscal, "Spb_AdicionarBeneficioFiscal", tr("Inclui"), tr("Inclui Benefício Fiscal"));
    Spb_AtualizaBeneficioFiscal = botao(TabS_BeneficioFiscal, "Spb_AtualizaBeneficioFiscal", tr("Altera"), tr("Altera Item"));
    Spb_ExcluirBeneficioFiscal = botao(TabS_BeneficioFiscal, "Spb_ExcluirBeneficioFiscal", tr("Exclui"), tr("Exclui Benefício Fiscal"));
    // Change and delete start disabled, while the button that adds a row stays enabled, as it
    // needs no current row.
    Spb_AtualizaBeneficioFiscal->setEnabled(false);
    Spb_ExcluirBeneficioFiscal->setEnabled(false);
    auto* beneficios = new QVBoxLayout(TabS_BeneficioFiscal);
    beneficios->addLayout(gradeComBotoes(View_BeneficioFiscal,
                                         {Spb_AdicionarBeneficioFiscal, Spb_AtualizaBeneficioFiscal, Spb_ExcluirBeneficioFiscal}),
                          1);
}

// Attaches the update statements, the event handlers and the clicks to the objects that
// MontaListas created. The events should be in place before a query is opened, or its first
// afterOpen and beforeOpen would pass without running the handlers.
void TF_Grupo_Icms_Item::LigaListas() {
    // The select joins two tables, so the changes are written through the explicit statements of
    // the update object, with the key field identifying the row.
    Q_Imposto.setUpdateObject(&Upd_Imposto);
    Q_Imposto.setKeyFields(QStringLiteral("ID_ITEM_GRUPO_ICMS_IMPOSTO"));
    Q_Imposto.afterOpen = [this](db::Dataset&) { Q_ImpostoAfterOpen(); };
    Q_Imposto.afterInsert = [this](db::Dataset&) { Q_ImpostoAfterInsert(); };
    Q_ItemProdutosPauta.setUpdateObject(&Upd_ItemProdutosPauta);
    Q_ItemProdutosPauta.setKeyFields(QStringLiteral("id_item_grupo_icms_prod_pauta"));
    Q_ItemProdutosPauta.afterInsert = [this](db::Dataset&) { Q_ItemProdutosPautaAfterInsert(); };
    // The check belongs in beforePost because it also fills sequencial_produto, which the insert
    // statement needs, and an Abort thrown from it keeps a row without a valid product from being
    // posted.
    Q_ItemProdutosPauta.beforePost = [this](db::Dataset&) { Q_ItemProdutosPautaBeforePost(); };
    Qr_BeneficioFiscal.setUpdateObject(&Upd_BeneficioFiscal);
    Qr_BeneficioFiscal.setKeyFields(QStringLiteral("ID_GRUPO_ICMS_BENEFICIO_FISCAL"));
    Qr_BeneficioFiscal.beforeOpen = [this](db::Dataset&) { Qr_BeneficioFiscalBeforeOpen(); };
    Qr_BeneficioFiscal.afterOpen = [this](db::Dataset&) { Qr_BeneficioFiscalAfterOpen(); };
    Qr_BeneficioFiscal.afterInsert = [this](db::Dataset&) { Qr_BeneficioFiscalAfterInsert(); };
    Qr_BeneficioFiscal.beforePost = [this](db::Dataset&) { Qr_BeneficioFiscalBeforePost(); };

    // Connects a button to a member function. The handler runs inside guard because code below it
    // can throw Abort, and Qt does not support exceptions that travel out of a slot.
    auto clique = [this](QPushButton* b, void (TF_Grupo_Icms_Item::*h)()) {
        connect(b, &QPushButton::clicked, this, guard([this, h] { (this->*h)(); }));
    };
    clique(b_adiciona, &TF_Grupo_Icms_Item::b_adicionaClick);
    clique(b_modifica, &TF_Grupo_Icms_Item::b_modificaClick);
    clique(b_exclui, &TF_Grupo_Icms_Item::b_excluiClick);
    clique(b_AdicionaProduto, &TF_Grupo_Icms_Item::b_AdicionaProdutoClick);
    clique(b_ExcluiProduto, &TF_Grupo_Icms_Item::b_ExcluiProdutoClick);
    clique(Spb_AdicionarBeneficioFiscal, &TF_Grupo_Icms_Item::Spb_AdicionarBeneficioFiscalClick);
    clique(Spb_AtualizaBeneficioFiscal, &TF_Grupo_Icms_Item::Spb_AtualizaBeneficioFiscalClick);
    clique(Spb_ExcluirBeneficioFiscal, &TF_Grupo_Icms_Item::Spb_ExcluirBeneficioFiscalClick);
    // The double click goes through the button, so it obeys the button's enabled state and runs
    // the same guarded handler.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, guard([this] {
                if (b_modifica->isEnabled()) b_modifica->click();
            }));
    connect(View_BeneficioFiscal, &QAbstractItemView::doubleClicked, this, guard([this] { View_BeneficioFiscalDblClick(); }));

    // The tax grid's menu is the base's second pop-up menu; the product grid has its own.
    // Its entries act while the taxes are the page shown.
    for (auto [acao, b] : {std::pair{Adiciona1, b_adiciona}, std::pair{Modifica1, b_modifica}, std::pair{Exclui1, b_exclui}})
        connect(acao, &QAction::triggered, b, [this, b] {
            // The three actions belong to a menu of the base and can fire while another page is in
            // front. With the products page shown, for example, Adiciona1 adds no tax.
            if (PageControl1->currentWidget() == TabImpostoAgregado && b->isEnabled()) b->click();
        });
    menuDaGrade(DBGrid1, PopupMenu2);
    auto* menuPauta = new QMenu(this);
    menuPauta->setObjectName(QStringLiteral("PopupMenuPauta"));
    QAction* adiciona = menuPauta->addAction(tr("&Adiciona"));
    adiciona->setShortcut(QKeySequence(Qt::Key_Insert));
    QAction* exclui = menuPauta->addAction(tr("&Exclui"));
    exclui->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // Together with adding the actions to DBGrid2 below, this context limits Insert and
    // Ctrl+Delete to the time when the product grid or a child of it has the focus. A window-wide
    // context would let the keys change products from other pages.
    for (QAction* a : {adiciona, exclui}) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    DBGrid2->addAction(adiciona);
    DBGrid2->addAction(exclui);
    // The menu entries click the buttons rather than call the handlers, so they do nothing while a
    // button is disabled and they pass through the same guard.
    connect(adiciona, &QAction::triggered, b_AdicionaProduto, &QPushButton::click);
    connect(exclui, &QAction::triggered, b_ExcluiProduto, &QPushButton::click);
    menuDaGrade(DBGrid2, menuPauta);
}

// Stores an item that is still being inserted before it gets detail rows, since those rows refer
// to it by sequencial_item_grupo_icms. An item in any other state is left as it is.
void TF_Grupo_Icms_Item::GravaItemNovo() {
    if (MainTable->state() != db::Dataset::State::Insert) return;
    Grava();
    // Returns the item to edit state after saving, so the user can go on changing it. If Grava
    // throws, neither this line nor the caller's NovoRegistro is reached.
    MainTable->edit();
}

// ---- aggregated taxes --------------------------------------------------------------------------

void TF_Grupo_Icms_Item::b_adicionaClick() {
    // The item is saved first, because the insert that follows copies its key into the new tax
    // row.
    GravaItemNovo();
    F_Grupo_Icms_Item_Imposto->NovoRegistro(Q_Imposto);
}

void TF_Grupo_Icms_Item::b_modificaClick() {
    // With no tax there is no current row to change, so the form is not opened.
    if (Q_Imposto.isEmpty()) return;
    F_Grupo_Icms_Item_Imposto->AlteraRegistro(Q_Imposto);
}

void TF_Grupo_Icms_Item::b_excluiClick() {
    if (Q_Imposto.isEmpty()) return;
    // This is the tax form's own MainTable, not the item's. It is set by hand so that the form
    // points at the tax query before its delete routine is called.
    F_Grupo_Icms_Item_Imposto->MainTable = &Q_Imposto;
    F_Grupo_Icms_Item_Imposto->ExcluiRegistro(Q_Imposto);
}

// Runs at each open and affects display only: the stored rate keeps its value.
void TF_Grupo_Icms_Item::Q_ImpostoAfterOpen() { Q_Imposto.fieldByName(QStringLiteral("aliquota")).setDisplayFormat(QStringLiteral(",0.00")); }

// Fills in a new tax row: its own key from the sequence, the key of the item shown, a rate of zero
// and the next order number.
void TF_Grupo_Icms_Item::Q_ImpostoAfterInsert() {
    Q_Imposto.fieldByName(QStringLiteral("ID_ITEM_GRUPO_ICMS_IMPOSTO"))
        .setValue(static_cast<qint64>(ProximoSequencial(QStringLiteral("zorve_ven.sq_item_grupo_icms_imposto"))));
    Q_Imposto.fieldByName(QStringLiteral("sequencial_item_grupo_icms")).setValue(campo("sequencial_item_grupo_icms").value());
    Q_Imposto.fieldByName(QStringLiteral("aliquota")).setAsInteger(0);
    // The next order is the highest one stored plus one. The first tax of an item gets 1, and an
    // item holding 1, 2 and 5 gets 6, so gaps are not filled. The query reads the table and not
    // the rows held in Q_Imposto.
    db::Query ordem(Data_Base(), {QStringLiteral("select (nvl(max(i.ordem),0) + 1)  ordem from zorve_ven.item_grupo_icms_imposto i"),
                                  QStringLiteral(" where i.sequencial_item_grupo_icms = :sequencial_item_grupo_icms ")});
    ordem.paramByName(QStringLiteral("sequencial_item_grupo_icms")).setValue(campo("sequencial_item_grupo_icms").value());
    ordem.open();
    // An aggregate without group by returns exactly one row, even for an item with no taxes, so no
    // test for an empty result is needed.
    Q_Imposto.fieldByName(QStringLiteral("ordem")).setValue(ordem.field(0).value());
}

// ---- list-price exception products -----------------------------------------------------------

void TF_Grupo_Icms_Item::b_AdicionaProdutoClick() {
    // As with the taxes, the item has to exist before a product row can carry its key.
    GravaItemNovo();
    F_GrupoIcmsItemProdutoPauta->NovoRegistro(Q_ItemProdutosPauta);
}

void TF_Grupo_Icms_Item::b_ExcluiProdutoClick() {
    if (Q_ItemProdutosPauta.isEmpty()) return;
    // The product form is pointed at this query before it deletes, in the same way as the tax form
    // above.
    F_GrupoIcmsItemProdutoPauta->MainTable = &Q_ItemProdutosPauta;
    F_GrupoIcmsItemProdutoPauta->ExcluiRegistro(Q_ItemProdutosPauta, true, 0);
}

// Sets only the row's key and its item. The product key stays empty until
// Q_ItemProdutosPautaBeforePost resolves it from the code.
void TF_Grupo_Icms_Item::Q_ItemProdutosPautaAfterInsert() {
    Q_ItemProdutosPauta.fieldByName(QStringLiteral("id_item_grupo_icms_prod_pauta"))
        .setValue(static_cast<qint64>(ProximoSequencial(QStringLiteral("zorve_ven.sq_item_grupo_icms_prod_pauta"))));
    Q_ItemProdutosPauta.fieldByName(QStringLiteral("sequencial_item_grupo_icms")).setValue(campo("sequencial_item_grupo_icms").value());
}

// Accepts a product row only if its code names a product of the item's own ICMS group, and turns
// that code into the key the table stores. Both refusals show a message and then throw Abort, so
// the post does not go on.
void TF_Grupo_Icms_Item::Q_ItemProdutosPautaBeforePost() {
    const QString titulo = QStringLiteral(".:: Advertência ::.");
    const db::Field& codigo = Q_ItemProdutosPauta.fieldByName(QStringLiteral("CODIGO_PRODUTO"));
    if (codigo.isNull() || codigo.asString().isEmpty()) {
        Dialogs::error(tr("Por favor informe um produto!"), titulo);
        throw Abort();
    }
    // The search is by group and code together. A code that exists in the product table but under
    // another group returns no row and is refused like an unknown one.
    db::Query produto(Data_Base(), {QStringLiteral("select p.sequencial_produto from zorve_ven.produto p"),
                                    QStringLiteral(" where p.sequencial_grupo_icms = :sequencial_grupo_icms "),
                                    QStringLiteral("   and p.codigo_produto = :codigo_produto ")});
    produto.paramByName(QStringLiteral("sequencial_grupo_icms")).setValue(campo("sequencial_grupo_icms").value());
    produto.paramByName(QStringLiteral("codigo_produto")).setAsString(codigo.asString());
    produto.open();
    if (produto.isEmpty()) {
        Dialogs::error(tr("O produto informado não pertence a este Grupo de Icms!"), titulo);
        throw Abort();
    }
    // If code 150 of this group has sequencial_produto 9001, the row stores 9001; the code itself
    // is not part of the insert.
    Q_ItemProdutosPauta.fieldByName(QStringLiteral("sequencial_produto")).setValue(produto.field(0).value());
}
