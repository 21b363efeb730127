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

// The net weight a lot price line should hold: the gross weight less the weight discount
// and the percentage discount (none counting as 0), times the yield, at the column's
// three decimals. The divergence check and the recomputation both use it.
const char* const kPesoLiquidoCalculado =
    "ROUND((P.PESO - P.DESCONTO_PESO - P.PESO * COALESCE(P.DESCONTO, 0) / 100) * P.PERCENTUAL_APROVEITAMENTO / 100, 3)";

QString lotesDivergentes() {
    return QStringLiteral(R"SQL(SELECT /*PRG# 3356*/ DISTINCT P.ID_LOTE_ABATE
  FROM ZORVE_PEC.LOTE_ABATE_PRECO P
  JOIN ZORVE_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND %1 <> P.PESO_LIQUIDO)SQL")
        .arg(QLatin1String(kPesoLiquidoCalculado));
}

// Every price line of every divergent lot gets the computed net weight, and its settled
// quantity goes back to the weighed quantity.
QString atualizaPesos() {
    return QStringLiteral(R"SQL(UPDATE ZORVE_PEC.LOTE_ABATE_PRECO P
   SET PESO_LIQUIDO = %1,
       QUANTIDADE_ACERTO = P.QUANTIDADE
 WHERE P.ID_LOTE_ABATE IN (%2))SQL")
        .arg(QLatin1String(kPesoLiquidoCalculado), lotesDivergentes());
}

std::unique_ptr<db::Query> consulta(const QString& sql) {
    return std::make_unique<db::Query>(Data_Base(), sql.split(u'\n'));
}

// Runs a statement of the database's packages in a transaction committed here.
void executaEConfirma(db::Query& q) {
    db::Database& base = Data_Base();
    const bool propria = !base.inTransaction();
    if (propria) base.startTransaction();
    try {
        q.execSql();
        if (propria) base.commit();
    } catch (...) {
        if (propria && base.inTransaction()) base.rollback();
        throw;
    }
}

}  // namespace

// ---- saving -------------------------------------------------------------------------------

std::vector<db::Query*> TF_OrdemCompraDetalhe::DetalhesGravados() {
    return {&Q_Forma_Pagamento, &Q_LoteAbate, &Q_LoteAbatePreco, &Q_LoteAbateNegociacao};
}

// The order row and the rows of its payment forms, lots, lot price lines and live-weight
// lines are written in one transaction: all of them or none. On failure everything stays
// as the user left it (the order row back in edit, the other rows posted and pending).
void TF_OrdemCompraDetalhe::Grava() {
    for (db::Query* q : DetalhesGravados())
        if (q->isEditing()) q->post();
    db::Database& base = *MainTable->database();
    if (!base.inTransaction()) base.startTransaction();
    try {
        MainTable->post();
        MainTable->applyUpdates();
        for (db::Query* q : DetalhesGravados())
            if (q->active() && q->updatesPending()) q->applyUpdates();
        OnCommit(false);
        if (base.inTransaction()) base.commit();
    } catch (...) {
        if (base.inTransaction()) base.rollback();
        Altera();
        throw;
    }
    MainTable->commitUpdates();
    for (db::Query* q : DetalhesGravados())
        if (q->active()) q->commitUpdates();
}

bool TF_OrdemCompraDetalhe::HaAlteracoesPendentes() {
    if (MainTable->updatesPending() || RegistroAlterado(MainTable)) return true;
    for (db::Query* q : DetalhesGravados())
        if (q->active() && q->updatesPending()) return true;
    return false;
}

void TF_OrdemCompraDetalhe::CancelaAlteracoes() {
    Cancela();
    for (db::Query* q : DetalhesGravados())
        if (q->active()) q->cancelUpdates();
}

// What is being typed in the detail grids is posted, to be saved with the order or
// dropped with it. A payment form without its code is incomplete and is dropped.
void TF_OrdemCompraDetalhe::PostaDetalhesAoFechar() {
    if (Q_Forma_Pagamento.isEditing()) {
        if (Q_Forma_Pagamento.fieldByName(QStringLiteral("Código")).isNull()) Q_Forma_Pagamento.cancel();
        else Q_Forma_Pagamento.post();
    }
    for (db::Query* q : {&Q_LoteAbate, &Q_LoteAbatePreco, &Q_LoteAbateNegociacao})
        if (q->isEditing()) q->post();
}

// ---- next order ---------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::B_NovoClick() {
    TF_DetailGrid5::B_NovoClick();
    PageControl2->setCurrentWidget(TabSheet2);
    HabilitaControles(this, 1);
    AtivaBotoes(*MainTable);
    DBEdtComprador->setEnabled(true);
    DBEdtAssessor->setEnabled(true);
    if (DBEdtAssessor->isVisible()) DBEdtAssessor->setFocus();
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, DBEDT_ResponsavelAbate, DBEdit3}) w->setEnabled(true);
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

void TF_OrdemCompraDetalhe::FormClose(QCloseEvent* event) {
    if (!MainTable) return;
    if (DBEdtAssessor->isEnabled() && MainTable->isEditing() && DBEdtAssessor->isVisible()) DBEdtAssessor->setFocus();
    if (NO_Update) {
        CancelaAlteracoes();
    } else {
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

void TF_OrdemCompraDetalhe::AtualizaPesosDivergentes() {
    auto divergentes = consulta(lotesDivergentes());
    divergentes->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    divergentes->open();
    if (divergentes->isEmpty()) return;
    if (Dialogs::confirm(tr("Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?"), {},
                         Dialogs::YesNo) != Dialogs::Button::Yes)
        return;
    auto atualiza = consulta(atualizaPesos());
    atualiza->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    executaEConfirma(*atualiza);
}

// A modification of an approved order asks for its approval once per modification.
void TF_OrdemCompraDetalhe::SolicitaAprovacaoModificacao() {
    const double modificacao = MainTable->fieldByName(QStringLiteral("ID_MODIFICA_OC")).asFloat();
    if (modificacao <= 0 || modificacao == v_id_modifica_oc) return;
    auto q = consulta(QStringLiteral("SELECT ZORVE_PEC.PKG_ORDEM_COMPRA_GADO_GERA_APROV_MODIFICACAO_OC(:ID_ORDEM_COMPRA_GADO)"));
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    executaEConfirma(*q);
    v_id_modifica_oc = modificacao;
}

void TF_OrdemCompraDetalhe::ReprocessaSaldoAlcada() {
    const db::Field& modificacao = MainTable->fieldByName(QStringLiteral("ID_MODIFICA_OC"));
    if (Parametro("ATIVA_ALCADA_COMPRA") != 1 || !v_modifica || modificacao.isNull() || modificacao.asFloat() <= 0) return;
    auto q = consulta(QStringLiteral(
        "SELECT ZORVE_PEC.PKG_ALCADA_COMPRA_DIARIA_REPROCESSA_SALDO_PELA_OC(:CODIGO_EMPRESA, :ID_ORDEM_COMPRA_GADO)"));
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(MainTable->fieldByName(QStringLiteral("Empresa")).asFloat());
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    executaEConfirma(*q);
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
    auto acerto = consulta(QStringLiteral(R"SQL(SELECT 1 FROM ZORVE_PEC.ACERTO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND COALESCE(CANCELADO, 0) = 0
 LIMIT 1)SQL"));
    acerto->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    acerto->open();
    if (!acerto->isEmpty()) {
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
