// Saving, next order, leaving and closing of the purchase order detail window.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_LoginOrdemCompra.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalheSql.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace {

const QString kNumero = QStringLiteral("Número Ordem Compra");

// Runs a statement in a transaction committed here: the server routines never commit.
void executaEConfirma(db::Query& q) {
    Data_Base().runCommitted([&q] { q.execSql(); });
}

}  // namespace

// ---- saving -------------------------------------------------------------------------------

// The order is saved with its payment forms and live-weight lines: all of them or none. Lots
// and lot price lines are written as each row is posted.
std::vector<db::Query*> TF_OrdemCompraDetalhe::DetalhesGravados() {
    return {&Q_Forma_Pagamento, &Q_LoteAbateNegociacao};
}

bool TF_OrdemCompraDetalhe::HaAlteracoesPendentes() {
    if (MainTable->updatesPending() || RegistroAlterado(MainTable)) return true;
    for (db::Query* q : DetalhesGravados())
        if (q->active() && q->updatesPending()) return true;
    return false;
}

// What is being typed in the detail grids is posted, to be saved with the order or
// dropped with it. A payment form without its code is incomplete and is dropped.
void TF_OrdemCompraDetalhe::PostaDetalhesAoFechar() {
    if (Q_Forma_Pagamento.isEditing()) {
        if (Q_Forma_Pagamento.fieldByName(QStringLiteral("Código")).isNull()) Q_Forma_Pagamento.cancel();
        else PostaFormaPagamentoComOrdem();
    }
    for (db::Query* q : {&Q_LoteAbate, &Q_LoteAbatePreco, &Q_LoteAbateNegociacao})
        if (q->isEditing()) q->post();
}

// ---- next order ---------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::B_NovoClick() {
    TF_DetailGrid5::B_NovoClick();
    liberaDadosNegociacao(true);
    PageControl2->setCurrentWidget(TabSheet2);
    HabilitaControles(this, 1);
    AtivaBotoes(*MainTable);
    DBEdtComprador->setEnabled(true);
    DBEdtAssessor->setEnabled(true);
    if (DBEdtAssessor->isVisible()) DBEdtAssessor->setFocus();
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, DBEDT_ResponsavelAbate, DBEdit3}) w->setEnabled(true);
    if (AdrockDBRadioGroup1->isEnabled()) AdrockDBRadioGroup1Click();
    for (db::Query* q : {&Q_Tipo_Entidade, &Q_Forma_Pagamento, &Q_EspecieGado, &Q_EspecieGadoPauta, &Q_Parametros,
                         &Q_ContratoVenda})
        if (!q->active()) q->open();
    AtivaQuery();
    HabilitaEdicaoFormaPagamento(true);
}

// ---- leaving and closing ------------------------------------------------------------------

// On the lots page the cell being typed in either lot grid is written first, so the close
// question knows about it; a value the field refuses keeps the user in the cell.
void TF_OrdemCompraDetalhe::B_SairClick() {
    if (PageControl2->currentWidget() == TabSheet12) {
        for (DBGrid* grade : {cxGrid2DBTableView1, cxGrid1DBBandedTableView1})
            if (!grade->finishEditing()) throw Abort();
        cxGrid2DBTableView1->setFocus();
    }
    close();
}

// A user without the update right only looked at the order: closing drops whatever the
// window holds and writes nothing (no question, no weights, no approval request, no
// authority rebalance).
void TF_OrdemCompraDetalhe::FormClose(QCloseEvent* event) {
    if (!MainTable) return;
    if (DBEdtAssessor->isEnabled() && MainTable->isEditing() && DBEdtAssessor->isVisible()) DBEdtAssessor->setFocus();
    if (NO_Update) {
        CancelaAlteracoes();
        DesativaGeracaoPrecosLote();
        AtualizaLista();
        return;
    }
    if (MainTable->isEditing()) ExecutaOnExit();
    PostaDetalhesAoFechar();
    if (HaAlteracoesPendentes()) {
        switch (Dialogs::confirm(tr("Dados alterados. Deseja gravar o registro?"), {}, Dialogs::YesNoCancel)) {
        case Dialogs::Button::Yes:
            Grava();
            break;
        case Dialogs::Button::No:
            CancelaAlteracoes();
            break;
        default:
            event->ignore();
            return;
        }
    }
    DesativaGeracaoPrecosLote();
    AtualizaPesosDivergentes();
    SolicitaAprovacaoModificacao();
    ReprocessaSaldoAlcada();
    AtualizaLista();
}

void TF_OrdemCompraDetalhe::DesativaGeracaoPrecosLote() {
    db::Query q(Data_Base(), OrdemCompraDetalheSql::gerarRegistros());
    q.paramByName(QStringLiteral("VALOR")).setAsInteger(0);
    q.execSql();
}

// The divergence check and the recomputation use one net weight: the gross weight less the
// weight discount and the percentage discount (none counting as 0), times the yield, at the
// column's three decimals; every price line of every divergent lot is recomputed.
void TF_OrdemCompraDetalhe::AtualizaPesosDivergentes() {
    db::Query divergentes(Data_Base(), OrdemCompraDetalheSql::pesosDivergentes());
    divergentes.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    divergentes.open();
    if (divergentes.isEmpty()) return;
    if (Dialogs::confirm(tr("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?"), {},
                         Dialogs::YesNo) != Dialogs::Button::Yes)
        return;
    db::Query atualiza(Data_Base(), OrdemCompraDetalheSql::Q_Atualiza_Pesos());
    atualiza.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    executaEConfirma(atualiza);
}

// A modification of an approved order asks for its approval once per modification.
void TF_OrdemCompraDetalhe::SolicitaAprovacaoModificacao() {
    const double modificacao = MainTable->fieldByName(QStringLiteral("ID_MODIFICA_OC")).asFloat();
    if (modificacao <= 0 || modificacao == v_id_modifica_oc) return;
    db::Query q(Data_Base(), OrdemCompraDetalheSql::geraAprovModificacaoOc());
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    executaEConfirma(q);
    v_id_modifica_oc = modificacao;
}

void TF_OrdemCompraDetalhe::ReprocessaSaldoAlcada() {
    const db::Field& modificacao = MainTable->fieldByName(QStringLiteral("ID_MODIFICA_OC"));
    if (Parametro("ATIVA_ALCADA_COMPRA") != 1 || !v_modifica || modificacao.isNull() || modificacao.asFloat() <= 0) return;
    db::Query q(Data_Base(), OrdemCompraDetalheSql::reprocessaSaldoPelaOc());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(MainTable->fieldByName(QStringLiteral("Empresa")).asFloat());
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    executaEConfirma(q);
}

// The list is read again and comes back to the order it was on (by its number: the rows
// of a new reading are new rows).
// Whatever was typed has been saved or dropped by now.
void TF_OrdemCompraDetalhe::AtualizaLista() {
    if (MainTable->isEditing()) MainTable->cancel();
    const QVariant ordem = MainTable->isEmpty() ? QVariant() : MainTable->fieldByName(kNumero).value();
    MainTable->close();
    MainTable->open();
    if (ordem.isValid() && !MainTable->isEmpty()) MainTable->locate(kNumero, {ordem});
}

// ---- changing the negotiated value or term ------------------------------------------------

// The right is read for the user who has just proved the login, not for whoever the
// session belongs to: the login is asked precisely so that another user may authorise.
bool TF_OrdemCompraDetalhe::AutorizaAlteracaoValorNegociado() {
    db::Query acerto(Data_Base(), {QStringLiteral("SELECT 1 FROM ZORVE_PEC.ACERTO"),
                                   QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
                                   QStringLiteral("   AND COALESCE(CANCELADO, 0) = 0"), QStringLiteral(" LIMIT 1")});
    acerto.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    acerto.open();
    if (!acerto.isEmpty()) {
        Dialogs::warning(tr("Operação não permitida! Já existe(m) acerto(s) relacionado(s) a esta Ordem de Compra!"));
        throw Abort();
    }

    auto login = std::make_unique<TF_LoginOrdemCompra>(this);
    login->exec();
    if (login->conectou != 1) throw Abort();

    db::Query permissao(Data_Base(), OrdemCompraDetalheSql::permissaoAlterarValorNegociado());
    permissao.paramByName(QStringLiteral("USUARIO")).setAsString(login->current_user);
    permissao.open();
    if (permissao.fieldByName(QStringLiteral("EXISTE")).asInteger() != 1) {
        Dialogs::warning(tr("Usuário sem permissão para alterar o Valor e Prazo Negociado! Verifique as permissões no "
                            "cadastro de funcionário."));
        throw Abort();
    }
    return true;
}
