/*
 * Puts one product of the item's ICMS group on the item window's product list. Typing a code and
 * picking one from the search both end in edtProdutoChange, which looks up the description and
 * writes it into the same row. That row belongs to the item window's Q_ItemProdutosPauta, so the
 * item window has to outlive this one. The group comes from the current row of the global record
 * window's item query, so F_Grupo_Icms_Detalhe must exist whenever a look-up runs.
 */
#include "parameters/U_GrupoIcmsItemProdutoPauta.h"

#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "parameters/U_Grupo_Icms_Item.h"
#include "platform/db/SqlText.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The item's ICMS group: the key of a stored row, written into the look-up's text.
QString grupoDoItem() {
    // A null key becomes 0, so the SQL texts built from it still hold a complete condition.
    const db::Field& grupo = F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms.fieldByName(QStringLiteral("SEQUENCIAL_GRUPO_ICMS"));
    return db::quotedLiteral(QString::number(grupo.isNull() ? 0 : grupo.asInteger()));
}

}  // namespace

TF_GrupoIcmsItemProdutoPauta::TF_GrupoIcmsItemProdutoPauta(TF_Grupo_Icms_Item* item) : TF_DetailGrid5(item), item_(item) {
    setObjectName(QStringLiteral("F_GrupoIcmsItemProdutoPauta"));
    setWindowTitle(tr("Detalhes Produtos que não incide sobre a Pauta"));
    db::DataSource* ds = &item->DS_ItemProdutosPauta;
    auto* g = new QGridLayout(ClientArea);
    auto* linha = new QWidget(ClientArea);
    auto* h = new QHBoxLayout(linha);
    h->setContentsMargins(0, 0, 0, 0);
    edtProduto = new DBEdit(linha);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    edtProduto->bind(ds, QStringLiteral("CODIGO_PRODUTO"));
    edtProduto->setFixedWidth(100);
    btnProduto = new QPushButton(QStringLiteral("..."), linha);
    btnProduto->setObjectName(QStringLiteral("btnProduto"));
    btnProduto->setFixedSize(26, 24);
    btnProduto->setFocusPolicy(Qt::NoFocus);
    edtProduto->setLookupButton(btnProduto);
    DBText1 = new DBText(linha);
    DBText1->setObjectName(QStringLiteral("DESCRICAO_PRODUTO"));
    DBText1->bind(ds, QStringLiteral("DESCRICAO_PRODUTO"));
    DBText1->setFrameShape(QFrame::StyledPanel);
    DBText1->setMinimumWidth(300);
    h->addWidget(edtProduto);
    h->addWidget(btnProduto);
    h->addWidget(DBText1, 1);
    g->addWidget(new QLabel(tr("Produto"), ClientArea), 0, 0);
    g->addWidget(linha, 0, 1);
    g->setRowStretch(1, 1);
    connect(btnProduto, &QPushButton::clicked, this, guard([this] { btnProdutoClick(); }));
    // The description follows the code once it is written into the row (a description written
    // at every key would rewrite the edit under the user's typing).
    edtProduto->onExit = [this] { edtProdutoChange(); };
    resize(560, 160);
}

void TF_GrupoIcmsItemProdutoPauta::FormShow() {
    // Set ahead of the base FormShow, so the base already finds it when it runs.
    FirstTabField = edtProduto;
    TF_DetailGrid5::FormShow();
}

QString TF_GrupoIcmsItemProdutoPauta::SqlProdutos() const {
    return QStringLiteral("SELECT /*PRG# 8373*/ Descricao \"Descrição\", Codigo_Produto \"Código\"   FROM ZORVE_VEN.Produto P "
                          "WHERE SEQUENCIAL_GRUPO_ICMS = ") +
           grupoDoItem() + QStringLiteral(" ORDER BY P.DESCRICAO");
}

void TF_GrupoIcmsItemProdutoPauta::btnProdutoClick() {
    edtProduto->setFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(SqlProdutos(), 2, 1, 2, pgWordSearch);
    // Null means nothing was picked; the row is then not even put into edit mode.
    if (codigo.isNull()) return;
    db::Query& q = item_->Q_ItemProdutosPauta;
    // The row may only be browsed at this point, and edtProdutoChange does nothing unless it is
    // being edited.
    if (!q.isEditing()) q.edit();
    q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo);
    // The description is otherwise fetched when the user leaves the edit, so a picked code has to
    // ask for it here.
    edtProdutoChange();
}

void TF_GrupoIcmsItemProdutoPauta::edtProdutoChange() {
    db::Query& q = item_->Q_ItemProdutosPauta;
    const db::Field& codigo = q.fieldByName(QStringLiteral("CODIGO_PRODUTO"));
    // Without a code, or on a row that is only browsed, the description stays as it was.
    if (codigo.isNull() || !q.isEditing()) return;
    // The group condition matches the one in SqlProdutos, so a typed code is looked up among the
    // same products the search offers.
    q.fieldByName(QStringLiteral("DESCRICAO_PRODUTO"))
        .setValue(PesquisaValor(QStringLiteral("Zorve_ven.produto"), QStringLiteral("descricao"), QStringLiteral("codigo_produto"),
                                codigo.asString(), QStringLiteral("sequencial_grupo_icms = ") + grupoDoItem()));
}
