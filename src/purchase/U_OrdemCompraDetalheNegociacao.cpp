// The negotiation around the order's items: prices per species against the price table,
// the live-weight negotiation per lot, the slaughter type and the basis of the purchase
// (carcass or live weight), the items page control and the commission value edit.
#include "framework/C_DataModule_Library.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/Transacao.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>

namespace {

std::unique_ptr<db::Query> consulta(const char* sql) {
    return std::make_unique<db::Query>(Data_Base(), QString::fromUtf8(sql).split(u'\n'));
}

Decimal decimal(const db::Dataset& d, const char* campo) { return d.fieldByName(QLatin1String(campo)).asDecimal(); }

// Writes the row a dataset has just posted, with what must follow it, in one transaction;
// on failure the row shows what is stored again.
void GravaLinha(db::Query& q, const std::function<void()>& depois = {}) {
    if (!q.updatesPending()) return;
    try {
        EmUmaTransacao([&] {
            q.applyUpdates();
            if (depois) depois();
        });
    } catch (...) {
        q.cancelUpdates();
        throw;
    }
    q.commitUpdates();
}

}  // namespace

void TF_OrdemCompraDetalhe::LigaNegociacao() {
    QNegociacaoEspecie.beforePost = [this](db::Dataset&) { QNegociacaoEspecieBeforePost(); };
    QNegociacaoEspecie.afterPost = [this](db::Dataset&) { GravaLinha(QNegociacaoEspecie); };
    cxGridDBTableView1->setCellStyle([this](int row, const GridColumn& coluna, CellStyle& style) {
        cxGridDBTableView1CustomDrawCell(row, coluna, style);
    });
    // The selected row: white on dark blue.
    QPalette selecao = cxGridDBTableView1->palette();
    selecao.setColor(QPalette::Highlight, QColor(10, 36, 106));
    selecao.setColor(QPalette::HighlightedText, Qt::white);
    cxGridDBTableView1->setPalette(selecao);
    connect(cxButtonAlteraPrecoNegociado, &QPushButton::clicked, this, guard([this] { cxButtonAlteraPrecoNegociadoClick(); }));
    connect(PageControlItens, &QTabWidget::currentChanged, this, guard([this](int) { pageControlItensChange(); }));
    connect(cxDBRadioGroupNegociacao, &DBRadioGroup::changed, this, guard([this](int) { cxDBRadioGroupNegociacaoClick(); }));
    connect(cxDBRadioGroup1, &DBRadioGroup::changed, this, guard([this](int) { cxDBRadioGroup1Click(); }));
    connect(bNegociacaoPesoVivoLote, &QPushButton::clicked, this, guard([this] { bNegociacaoPesoVivoLoteClick(); }));
    Q_LoteAbateNegociacao.beforePost = [this](db::Dataset&) { Q_LoteAbateNegociacaoBeforePost(); };
    Q_LoteAbateNegociacao.afterPost = [this](db::Dataset&) { Q_LoteAbateNegociacaoAfterPost(); };
    for (const char* campo : {"PESO_FAZENDA", "RENDIMENTO_NEGOCIADO"})
        if (GridColumn* c = GridPesoVivoLote->columnByField(QLatin1String(campo))) c->setReadOnly(false);
}

// ---- negotiated prices per species -------------------------------------------------------------

void TF_OrdemCompraDetalhe::QNegociacaoEspecieBeforePost() {
    auto itens = consulta("SELECT 1 FROM ZORVE_PEC.ITEM_ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID LIMIT 1");
    itens->paramByName(QStringLiteral("ID")).setAsFloat(NumeroOrdem());
    itens->open();
    if (itens->isEmpty()) return;
    Dialogs::warning(tr("Atenção! Não é possível alterar a negociação existem itens lançados!"));
    throw Abort();
}

void TF_OrdemCompraDetalhe::cxGridDBTableView1CustomDrawCell(int row, const GridColumn&, CellStyle& style) {
    DBGrid* g = cxGridDBTableView1;
    auto valor = [&](const char* campo) { return db::decimalOf(g->valueAt(row, QLatin1String(campo))); };
    style.text = valor("VALOR_NEGOCIADO") > valor("VALOR_TABELA") + valor("VALOR_MARGEM_NEGOCIACAO") ? Qt::red : Qt::black;
}

// The order is saved and the server loads its negotiation rows from its price table in the
// same transaction; the row that had the focus keeps it.
void TF_OrdemCompraDetalhe::cxButtonAlteraPrecoNegociadoClick() {
    if (!MainTable->isEditing()) return;
    const auto anterior = OnCommit;
    OnCommit = [this, anterior](bool excluindo) {
        if (anterior) anterior(excluindo);
        auto q = consulta("SELECT ZORVE_PEC.PKG_PRECO_ORIGINACAO_CARREGAR_PRECOS_NEGOCIACAO(:P_ID_ORDEM_COMPRA_GADO)");
        q->paramByName(QStringLiteral("P_ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
        q->execSql();
    };
    {
        const auto restaura = qScopeGuard([&] { OnCommit = anterior; });
        Grava();
    }
    MainTable->edit();
    const QVariant focado = QNegociacaoEspecie.active() && !QNegociacaoEspecie.isEmpty()
                                ? QNegociacaoEspecie.fieldByName(QStringLiteral("ID_PRECO_ORIGINACAO_ITEM_OC")).value()
                                : QVariant();
    AbrePelaOrdem(QNegociacaoEspecie, "id_ordem_compra_gado");
    if (!focado.isNull() && db::decimalOf(focado) > Decimal())
        QNegociacaoEspecie.locate(QStringLiteral("ID_PRECO_ORIGINACAO_ITEM_OC"), {focado});
    if (!QNegociacaoEspecie.isEmpty()) QNegociacaoEspecie.edit();
}

// ---- the items page control and the basis of the purchase ------------------------------------

void TF_OrdemCompraDetalhe::pageControlItensChange() {
    const bool alcada = Parametro("ATIVA_ALCADA_COMPRA") == 1;
    for (const char* campo : {"VALOR_PARCELA", "CAIXA_DISPONIVEL", "STATUS_CX"})
        if (GridColumn* c = grd_FormaPagamento->columnByField(QLatin1String(campo))) c->setVisible(alcada);
    btnDisponibilidadeCaixa->setVisible(alcada);
    HabilitaEdicaoAlcadaCompra();
    if (PageControlItens->currentWidget() == TabSheetPrecosNegociados) AbrePrecoOriginacao();
}

void TF_OrdemCompraDetalhe::cxDBRadioGroupNegociacaoClick() {
    MostraAba(TabSheetPesoVivo, cxDBRadioGroupNegociacao->itemIndex() == 1);
}

// The slaughter for others needs the producer's warehouse for others' stock.
void TF_OrdemCompraDetalhe::cxDBRadioGroup1Click() {
    if (!MainTable->isEditing()) return;
    const QString tipo = cxDBRadioGroup1->itemIndex() == 1 ? QStringLiteral("T") : QStringLiteral("P");
    db::Field& campo = MainTable->fieldByName(QStringLiteral("TIPO_ABATE"));
    if (campo.asString() != tipo) campo.setAsString(tipo);
    if (MainTable->state() == db::Dataset::State::Insert) ConfiguraTipoAbate(tipo);
    pnlResponsavelAbate->setVisible(tipo == QLatin1String("T"));
    if (lista_->validarOCTerceiro()) return;
    Dialogs::warning(tr("É Necessário Cadastrar um Almoxarifado do Tipo ") + QStringLiteral("\"%1\"").arg(tr("Estoque de Terceiro")) +
                     tr(" para o Pecuarista ") + MainTable->fieldByName(QStringLiteral("Código Pecuarista")).asString() +
                     QStringLiteral(" - ") + MainTable->fieldByName(QStringLiteral("Pecuarista")).asString());
    throw Abort();
}

void TF_OrdemCompraDetalhe::HabilitaValorComissao(bool habilita) {
    if (!DBE_Comissao->isVisible()) return;
    DBE_Comissao->setEnabled(habilita);
    QPalette p = DBE_Comissao->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(habilita ? QPalette::Base : QPalette::Button));
    DBE_Comissao->setPalette(p);
}

// ---- live-weight negotiation per lot ------------------------------------------------------------

void TF_OrdemCompraDetalhe::bNegociacaoPesoVivoLoteClick() {
    if (Q_LoteAbateNegociacao.active() && !Q_LoteAbateNegociacao.isEmpty()) Q_LoteAbateNegociacao.edit();
}

// A lot whose farm weight and yield are both as stored is not written; a lot released for
// invoicing is not renegotiated. The net farm weight and the real yield follow the farm weight.
void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoBeforePost() {
    db::Query& q = Q_LoteAbateNegociacao;
    auto igual = [&q](const char* campo) {
        const db::Field& f = q.fieldByName(QLatin1String(campo));
        return f.isNull() == f.oldValue().isNull() && (f.isNull() || f.asDecimal() == db::decimalOf(f.oldValue()));
    };
    if (q.state() == db::Dataset::State::Edit && igual("PESO_FAZENDA") && igual("RENDIMENTO_NEGOCIADO")) {
        q.cancel();
        throw Abort();
    }
    auto liberado = consulta("SELECT DATA_LIBERACAO_FAT FROM ZORVE_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE");
    liberado->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(q.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    liberado->open();
    if (!liberado->isEmpty() && !liberado->fieldByName(QStringLiteral("DATA_LIBERACAO_FAT")).isNull()) {
        Dialogs::warning(tr("Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o Lote Liberado "
                            "para Faturamento!"));
        throw Abort();
    }
    const Decimal fazenda = decimal(q, "PESO_FAZENDA");
    const Decimal liquido = fazenda <= Decimal() ? Decimal() : fazenda - decimal(q, "DESCONTO_QUILOS");
    q.fieldByName(QStringLiteral("PESO_FAZENDA_LIQUIDO")).setAsDecimal(liquido);
    const Decimal abate = decimal(q, "PESO_ABATE");
    // A discount as large as the farm weight leaves nothing to divide by: no yield.
    const bool rende = fazenda > Decimal() && abate > Decimal() && liquido > Decimal();
    q.fieldByName(QStringLiteral("RENDIMENTO"))
        .setAsDecimal(rende ? (abate * Decimal::fromInt(100)).divide(liquido, 2, RoundingMode::HalfEven) : Decimal());
}

// The lot's row and its price lines regenerated by the server are written together.
void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoAfterPost() {
    const QVariant lote = Q_LoteAbateNegociacao.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
    GravaLinha(Q_LoteAbateNegociacao, [&] {
        auto q = consulta("SELECT ZORVE_PEC.PKG_ORDEM_COMPRA_GADO_GERAR_LOTE_ABATE_PRECO_LOTE(:ID_LOTE_ABATE)");
        q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
        q->execSql();
    });
}
