// The order's copies of the company's discount tables: kept in step with the species of the
// order's items, added through the insertion dialog and changed one at a time through the
// record window.
#include "framework/C_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "purchase/Transacao.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "purchase/U_TabelaDescontoDetalhe.h"

#include <QAction>
#include <QPushButton>

#include <memory>

namespace {

// Every company table of the species that the order does not carry yet, copied with its
// own percentage, in one statement.
const char* const kInsereCopias = R"SQL(INSERT INTO /*PRG# 3362*/ ZORVE_PEC.ORDEM_COMPRA_TABELA_DESCONTO
       (ID_OC_TABELA_DESCONTO, ID_TABELA_DESCONTO, ID_ORDEM_COMPRA_GADO, PERCENTUAL_DESCONTO, DATA_CRIACAO, USUARIO_CRIACAO)
SELECT NEXTVAL('ZORVE_PEC.SQ_ORDEM_COMPRA_TABELA_DESCONT'), TD.ID_TABELA_DESCONTO, :ID_ORDEM_COMPRA_GADO,
       TD.PERCENTUAL_DESCONTO, ZORVE.SYSDATE(), UPPER(SESSION_USER)
  FROM ZORVE_PEC.TABELA_DESCONTO TD
 INNER JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CP ON CP.ID_CLASSIFICACAO_PESAGEM = TD.ID_CLASSIFICACAO_PESAGEM
 WHERE TD.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CP.ID_ESPECIE_GADO = :ID_ESPECIE_GADO
   AND NOT EXISTS (SELECT 1 FROM ZORVE_PEC.ORDEM_COMPRA_TABELA_DESCONTO O
                    WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
                      AND O.ID_TABELA_DESCONTO = TD.ID_TABELA_DESCONTO)
 ORDER BY TD.ID_TABELA_DESCONTO)SQL";

const char* const kExcluiCopias = R"SQL(DELETE FROM /*PRG# 3362*/ ZORVE_PEC.ORDEM_COMPRA_TABELA_DESCONTO O
 WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND O.ID_TABELA_DESCONTO IN (SELECT TD.ID_TABELA_DESCONTO
                                  FROM ZORVE_PEC.TABELA_DESCONTO TD
                                 INNER JOIN ZORVE_PEC.CLASSIFICACAO_PESAGEM CP
                                         ON CP.ID_CLASSIFICACAO_PESAGEM = TD.ID_CLASSIFICACAO_PESAGEM
                                 WHERE TD.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                   AND CP.ID_ESPECIE_GADO = :ID_ESPECIE_GADO))SQL";

std::unique_ptr<db::Query> comando(const char* sql) {
    return std::make_unique<db::Query>(Data_Base(), QString::fromUtf8(sql).split(u'\n'));
}

}  // namespace

// The copies are written inside the caller's transaction when one is open (an item and its
// copies are stored together), else in a transaction of their own.
void TF_OrdemCompraDetalhe::InsereTabelaDescontoEspecie(const QVariant& id_ordem_compra, const QVariant& id_especie_gado,
                                                        const QVariant& codigo_empresa) {
    NaTransacaoDoChamador([&] {
        auto q = comando(kInsereCopias);
        q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(id_ordem_compra);
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigo_empresa);
        q->paramByName(QStringLiteral("ID_ESPECIE_GADO")).setValue(id_especie_gado);
        q->execSql();
    });
    ReabreTabelaDesconto();
}

// The species' copies go only when no other item of the order has the species.
void TF_OrdemCompraDetalhe::ExcluiTabelaDescontoEspecie(const QVariant& id_item, const QVariant& id_ordem_compra,
                                                        const QVariant& id_especie_gado, const QVariant& codigo_empresa) {
    db::Query& q = Q_ConsultaTabelaDesconto;
    q.close();
    q.paramByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("D"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigo_empresa);
    q.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setValue(id_especie_gado);
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(id_ordem_compra);
    q.paramByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO")).setValue(id_item.isNull() ? QVariant(0) : id_item);
    q.open();
    if (q.isEmpty()) {
        NaTransacaoDoChamador([&] {
            auto exclui = comando(kExcluiCopias);
            exclui->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(id_ordem_compra);
            exclui->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigo_empresa);
            exclui->paramByName(QStringLiteral("ID_ESPECIE_GADO")).setValue(id_especie_gado);
            exclui->execSql();
        });
    }
    q.close();
    ReabreTabelaDesconto();
}

void TF_OrdemCompraDetalhe::ReabreTabelaDesconto() {
    if (ParametroCompra("CONTROLE_DESCONTO") == 1) AbrePelaOrdem(Q_TabelaDesconto, "ID_ORDEM_COMPRA_GADO");
}

// Run inside the item's transaction, after the item was written: a new item brings its
// species' tables, a changed species swaps them, a deleted item takes its species' tables
// with it when no other item has that species.
void TF_OrdemCompraDetalhe::TabelasDescontoDoItem(bool excluindo) {
    if (ParametroCompra("CONTROLE_DESCONTO") != 1) return;
    const QVariant ordem = MainTable->fieldByName(QStringLiteral("Número Ordem Compra")).value();
    const QVariant empresa = MainTable->fieldByName(QStringLiteral("Empresa")).value();
    if (excluindo) {
        ExcluiTabelaDescontoEspecie(itemAntes_, ordem, especieItemAntes_, empresa);
        return;
    }
    db::Query& item = Q_Item_Ordem_Compra_Gado;
    const QVariant especie = item.fieldByName(QStringLiteral("Código")).value();
    const bool novo = especieItemAntes_.isNull();
    if (!novo && db::decimalOf(especieItemAntes_) == db::decimalOf(especie)) return;
    if (!novo)
        ExcluiTabelaDescontoEspecie(item.fieldByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO")).value(), ordem,
                                    especieItemAntes_, empresa);
    InsereTabelaDescontoEspecie(ordem, especie, empresa);
}

// The item an action starts on: none for a new item.
void TF_OrdemCompraDetalhe::GuardaItemAntes(bool novo) {
    db::Query& item = Q_Item_Ordem_Compra_Gado;
    const bool ha = !novo && item.active() && !item.isEmpty();
    itemAntes_ = ha ? item.fieldByName(QStringLiteral("ID_ITEM_ORDEM_COMPRA_GADO")).value() : QVariant();
    especieItemAntes_ = ha ? item.fieldByName(QStringLiteral("Código")).value() : QVariant();
}

// ---- the tab's buttons --------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::LigaTabelaDesconto() {
    connect(btnIncluirTabelaDesconto, &QPushButton::clicked, this, guard([this] { btnIncluirTabelaDescontoClick(); }));
    connect(btnAlterarTabelaDesconto, &QPushButton::clicked, this, guard([this] { btnAlterarTabelaDescontoClick(); }));
    connect(GridTabelaDesconto, &QAbstractItemView::doubleClicked, this, guard([this] { tbvTabelaDescontoDblClick(); }));
    Q_TabelaDesconto.afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("PERCENTUAL_DESCONTO")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
        for (const char* campo : {"PESO_INICIAL", "PESO_FINAL"})
            d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral("##,###,##0.000"));
    };
    btnIncluirTabelaDesconto->setToolTip(tr("Incluir Itens Tabela Desconto"));
    btnAlterarTabelaDesconto->setToolTip(tr("Altera Itens Tabela Desconto"));
}

void TF_OrdemCompraDetalhe::btnIncluirTabelaDescontoClick() {
    if (!btnIncluirTabelaDesconto->isEnabled()) return;
    {
        TF_OrdemCompraDetalheInsereTabelaDesconto dialogo(this, MainTable->fieldByName(QStringLiteral("Número Ordem Compra")).value(),
                                                         MainTable->fieldByName(QStringLiteral("Empresa")).value());
        dialogo.exec();
    }
    ReabreTabelaDesconto();
}

void TF_OrdemCompraDetalhe::btnAlterarTabelaDescontoClick() {
    if (!btnAlterarTabelaDesconto->isEnabled() || !Q_TabelaDesconto.active() || Q_TabelaDesconto.isEmpty()) return;
    {
        TF_TabelaDescontoDetalhe detalhe(this);
        detalhe.Grava1->setVisible(false);
        detalhe.B_Novo->hide();
        detalhe.AlteraRegistro(Q_TabelaDesconto);
    }
    ReabreTabelaDesconto();
}

void TF_OrdemCompraDetalhe::tbvTabelaDescontoDblClick() { btnAlterarTabelaDescontoClick(); }
