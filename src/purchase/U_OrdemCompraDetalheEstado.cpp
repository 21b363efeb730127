// The state operations of the purchase order detail window: close, cancel, calculate,
// approve and modify, with the buttons of the state tool bar. Every operation asks and
// checks first, then writes all it changes in one transaction.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_LoginOrdemCompra.h"
#include "integrations/webhooks/Webhooks.API.OrdemCompraAnimais.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_JustificativaOrdemCompra.h"
#include "purchase/U_OrdemCompra.h"

#include <QPushButton>
#include <QScopeGuard>

#include <memory>
#include <stdexcept>

namespace {

// The state codes tested in this file are PE (Pendente), FE (Fechada), AP (Aprovada), CA for a
// cancelled order and AC for a calculated settlement. An operation that finds its own code already
// in the row asks to undo it instead.
const QString kSituacao = QStringLiteral("Situação");
const QString kDescricao = QStringLiteral("Descrição Situação");
const QString kNumero = QStringLiteral("Número Ordem Compra");

QString situacaoDe(const db::Query& query) { return query.fieldByName(kSituacao).asString(); }
double numeroDe(const db::Query& query) { return query.fieldByName(kNumero).asFloat(); }

// Only an explicit Yes goes ahead; any other answer counts as a refusal.
bool confirma(const QString& pergunta) { return Dialogs::confirm(pergunta) == Dialogs::Button::Yes; }

// One routine of the order's state package, with the order's number bound (and the company
// for the calculation).
void executaRotina(db::Query& query, const char* rotina, bool comEmpresa = false) {
    // With comEmpresa the text becomes, for example, SELECT
    // ZORVE_PEC.PKG_ORDEM_COMPRA_GADO_CALCULAR(:ID_ORDEM_COMPRA_GADO, :CODIGO_EMPRESA). The
    // routine name goes straight into the SQL, so it must be a fixed literal; values are bound.
    // Using the row's own database keeps the call inside the transaction EmTransacao opened there.
    db::Query q(*query.database(), {QStringLiteral("SELECT ZORVE_PEC.%1(:ID_ORDEM_COMPRA_GADO%2)")
                                        .arg(QLatin1String(rotina), comEmpresa ? QStringLiteral(", :CODIGO_EMPRESA") : QString())});
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(numeroDe(query));
    if (comEmpresa)
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(query.fieldByName(QStringLiteral("Empresa")).asFloat());
    // The select runs for its effect and its result is not read. The new state reaches the caller
    // through AtualizaSituacaoOrdem.
    q.execSql();
}

// A row that was read back writes the values the operation adds to the state.
void escreve(db::Query& query, const std::vector<std::pair<QString, QVariant>>& valores) {
    // AtualizaSituacaoOrdem leaves the row out of edit mode, so it is normally reopened here.
    if (!query.isEditing()) query.edit();
    for (const auto& [campo, valor] : valores) query.fieldByName(campo).setValue(valor);
    query.post();
    // The change is sent inside the transaction, but commitUpdates waits in EmTransacao until the
    // commit succeeded, so a later failure can still drop it with cancelUpdates.
    query.applyUpdates();
}

// The server's date at midnight: the workstation's clock is not used and the time of day is
// dropped.
QVariant hoje() { return DataServidor().date().startOfDay(); }

// Cancelling asks with ouNotaFiscal true, so a producer's invoice alone also counts; modifying
// asks with false and looks at receipts only.
bool temRecebimento(double id_ordem_compra, bool ouNotaFiscal) {
    QStringList sql{QStringLiteral("SELECT 1 FROM ZORVE_PEC.RECEBIMENTO_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID")};
    if (ouNotaFiscal)
        sql << QStringLiteral("UNION ALL SELECT 1 FROM ZORVE_PEC.NOTA_FISCAL_PRODUTOR WHERE ID_ORDEM_COMPRA_GADO = :ID");
    // The limit applies to the whole union, and one row is enough, since only existence matters.
    sql << QStringLiteral("LIMIT 1");
    db::Query q(Data_Base(), sql);
    q.paramByName(QStringLiteral("ID")).setAsFloat(id_ordem_compra);
    q.open();
    return !q.isEmpty();
}

}  // namespace

// Borrowed by the list and never shown, the window leaves its dialogs to the list.
QWidget* TF_OrdemCompraDetalhe::DonoDosDialogos() {
    // The casts give both branches one common type, which the conditional operator needs.
    return isVisible() ? static_cast<QWidget*>(this) : static_cast<QWidget*>(lista_);
}

// All four handlers begin with GravaAntesDaOperacao, because the operations read the row back and
// would otherwise lose what was typed.
void TF_OrdemCompraDetalhe::LigaEstado() {
    connect(SpeedButton25, &QPushButton::clicked, this, guard([this] { SpeedButton25Click(); }));
    connect(SpeedButton28, &QPushButton::clicked, this, guard([this] { SpeedButton28Click(); }));
    connect(SpeedButton38, &QPushButton::clicked, this, guard([this] { SpeedButton38Click(); }));
    connect(btnModificar, &QPushButton::clicked, this, guard([this] { btnModificarClick(); }));
}

// ---- the transaction ------------------------------------------------------------------------

// On failure nothing of the operation stays: the row drops what it wrote and is read again,
// so the window shows what is stored, its buttons and header following the state read
// (another desk may have changed it). The list's checks before a post leave the window's
// own state writes alone.
void TF_OrdemCompraDetalhe::EmTransacao(db::Query& query, const std::function<void()>& passos) {
    db::Database& base = *query.database();
    // A transaction already open is joined, yet the commit or rollback below ends it, so a caller
    // cannot count on it staying open afterwards.
    if (!base.inTransaction()) base.startTransaction();
    v_atualizando_situacao = true;
    // The flag falls on every way out, and only when the function ends, so it still stands while
    // the failed row is being restored.
    const auto limpa = qScopeGuard([this] { v_atualizando_situacao = false; });
    try {
        // A step that returns early, as the one in btnModificarClick may, still reaches the
        // commit; only an exception undoes the work.
        passos();
        base.commit();
    } catch (...) {
        // The commit itself may be what failed and may have ended the transaction, hence the test.
        // The open edit is cancelled before the applied updates are dropped, and only then is the
        // stored row read.
        if (base.inTransaction()) base.rollback();
        if (query.isEditing()) query.cancel();
        query.cancelUpdates();
        bool relida = true;
        try {
            query.refreshRecord(db::Query::RowGone::Keep);
        } catch (const db::DatabaseError&) {
            relida = false;  // the operation's own failure is the one the user is told
        }
        // The row goes back to edit mode even when it could not be read again. Buttons and header
        // are then left alone, since the state in the row is not known to be the stored one.
        query.edit();
        if (relida) {
            AtivaBotoes(query);
            LiberaOrdemPendente();
        }
        // The inner catch is finished by now, so this rethrows the failure of the steps and not
        // that of the second reading.
        throw;
    }
    query.commitUpdates();
    if (!query.isEditing()) query.edit();
}

// The row is read back as the routine left it, inside the transaction.
void TF_OrdemCompraDetalhe::AtualizaSituacaoOrdem(db::Query& query) {
    // The edit is cancelled before reading, so anything unposted is lost: values to be stored must
    // be written with escreve after this call. From here on the row's state is the one the routine
    // set.
    if (query.isEditing()) query.cancel();
    query.refreshRecord(db::Query::RowGone::Keep);
}

// ---- the operations ---------------------------------------------------------------------------

bool TF_OrdemCompraDetalhe::Fechar(db::Query& query, const std::function<void()>& prepara,
                                   const std::function<void()>& completa) {
    // The direction is fixed before the routine runs, because the state changes once the row is
    // read back. Undoing skips the payment, TAC and prepara checks, while completa runs in both
    // directions. False means the user declined; a failed check throws Abort.
    const bool desfaz = situacaoDe(query) == QLatin1String("FE");
    if (desfaz) {
        if (!confirma(tr("Deseja desfazer o fechamento?"))) return false;
    } else {
        if (!confirma(tr("Deseja fechar a ordem selecionada?"))) return false;
        // The server compares the total with 100 and returns its sign: 60 + 30 gives -1, 60 + 40
        // gives 0 and 60 + 50 gives 1. With no lines the sum counts as 0 and the sign is -1.
        db::Query formas(*query.database(), {QStringLiteral("SELECT COUNT(*) AS QUANTIDADE, SIGN(COALESCE(SUM(PORCENTAGEM), 0) - 100) AS DIFERENCA"),
                                             QStringLiteral("  FROM ZORVE_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
                                             QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID")});
        formas.paramByName(QStringLiteral("ID")).setAsFloat(numeroDe(query));
        formas.open();
        const double diferenca = formas.fieldByName(QStringLiteral("DIFERENCA")).asFloat();
        // The count is tested first, or an order without payment lines would be told that its
        // percentages fall short of 100%.
        if (formas.fieldByName(QStringLiteral("QUANTIDADE")).asInteger() == 0) {
            Dialogs::error(tr("É necessário cadastrar as Formas de Pagamento! "));
            throw Abort();
        }
        if (diferenca < 0) {
            Dialogs::error(tr("A soma dos Percentuais das Formas de Pagamento não atingiu 100%! "));
            throw Abort();
        }
        if (diferenca > 0) {
            Dialogs::error(tr("A soma dos Percentuais das Formas de Pagamento ultrapassou 100%! "));
            throw Abort();
        }
        if (!ValidaNumeroMonitoramentoTAC()) {
            if (DBEdtNumeroMonitoramentoTac->isEnabled()) DBEdtNumeroMonitoramentoTac->setFocus();
            throw Abort();
        }
        // The caller's own checks come last and outside the transaction, so an Abort thrown there
        // has nothing to undo.
        if (prepara) prepara();
    }
    EmTransacao(query, [&] {
        executaRotina(query, desfaz ? "PKG_ORDEM_COMPRA_GADO_DESFAZER_FECHAR" : "PKG_ORDEM_COMPRA_GADO_FECHAR");
        AtualizaSituacaoOrdem(query);
        if (completa) completa();
    });
    return true;
}

// An order in CA goes the undo way, which asks no receipt or invoice check and leaves the stored
// justification untouched by this method.
bool TF_OrdemCompraDetalhe::Cancelar(db::Query& query, const std::function<void()>& completa) {
    if (situacaoDe(query) == QLatin1String("CA")) {
        if (!confirma(tr("Deseja desfazer o cancelamento?"))) return false;
        EmTransacao(query, [&] {
            executaRotina(query, "PKG_ORDEM_COMPRA_GADO_DESFAZER_CANCELAR");
            AtualizaSituacaoOrdem(query);
            if (completa) completa();
        });
        return true;
    }
    if (temRecebimento(numeroDe(query), true)) {
        Dialogs::information(tr("Atenção! Existe Recebimento Gado e/ou Nota Fiscal do Produtor lançados para esta Ordem de "
                                "Compra,antes de Cancelar a Ordem de Compra é necessário que o Recebimento e/ou Notas "
                                "Fiscais sejam excluídos!"));
        throw Abort();
    }
    if (!confirma(tr("Deseja cancelar a ordem selecionada?"))) return false;
    // The justification is collected before the transaction opens, so none is held while the user
    // types. The dialog starts from the text already stored in the row.
    auto dialogo = std::make_unique<TF_JustificativaOrdemCompraGado>(DonoDosDialogos());
    dialogo->Memo->setPlainText(query.fieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).asString());
    dialogo->exec();
    const QString justificativa = dialogo->Justificativa();
    EmTransacao(query, [&] {
        executaRotina(query, "PKG_ORDEM_COMPRA_GADO_CANCELAR");
        AtualizaSituacaoOrdem(query);
        // Written after the reading, since the row now holds the routine's result and the text is
        // added to it.
        escreve(query, {{QStringLiteral("JUSTIFICATIVA_CANCELAMENTO"), justificativa}});
        if (completa) completa();
    });
    return true;
}

// An order in AC has its calculation undone; any other state is calculated. Only the calculating
// routine takes the company's code.
bool TF_OrdemCompraDetalhe::Calcular(db::Query& query) {
    const bool desfaz = situacaoDe(query) == QLatin1String("AC");
    if (!confirma(desfaz ? tr("Deseja desfazer o calculo de acerto?") : tr("Deseja calcular a ordem selecionada?")))
        return false;
    EmTransacao(query, [&] {
        if (desfaz) executaRotina(query, "PKG_ORDEM_COMPRA_GADO_DESFAZER_CALCULAR");
        else executaRotina(query, "PKG_ORDEM_COMPRA_GADO_CALCULAR", true);
        AtualizaSituacaoOrdem(query);
    });
    return true;
}

bool TF_OrdemCompraDetalhe::Aprovar(db::Query& query, const QString& aprovador) {
    const bool desfaz = situacaoDe(query) == QLatin1String("AP");
    if (!confirma(desfaz ? tr("Deseja desfazer aprovação?") : tr("Deseja aprovar a ordem selecionada?"))) return false;
    EmTransacao(query, [&] {
        executaRotina(query, desfaz ? "PKG_ORDEM_COMPRA_GADO_DESFAZER_APROVAR" : "PKG_ORDEM_COMPRA_GADO_APROVAR");
        AtualizaSituacaoOrdem(query);
        // The state read back picks the values, not the direction asked for: FE gets today's date
        // and the current database user as its closing data, anything else is written as AP.
        if (situacaoDe(query) == QLatin1String("FE"))
            escreve(query, {{kSituacao, QStringLiteral("FE")},
                            {kDescricao, tr("Fechada")},
                            {QStringLiteral("DATA_FECHAMENTO"), hoje()},
                            {QStringLiteral("USUARIO_FECHAMENTO"), UsuarioBanco()}});
        else
            escreve(query, {{kSituacao, QStringLiteral("AP")}, {kDescricao, tr("Aprovada")}});
        // Here CA is a log code for an undone approval, not the cancelled state. The name logged
        // is the approver who was passed in.
        lista_->InsereLog(numeroDe(query), desfaz ? QStringLiteral("CA") : QStringLiteral("AP"), aprovador);
        // The notice is the last step inside the transaction, so its exception rolls the approval
        // back. The cast keeps the number whole: 1234567 is sent as "1234567", where a double
        // would be formatted as "1.23457e+06".
        NotificaWebHookOrdemCompra(QString::number(static_cast<qint64>(numeroDe(query))),
                                   desfaz ? QStringLiteral("D") : QStringLiteral("I"));
    });
    return true;
}

// An unconfigured receiver is sent nothing; any failure undoes the approval with the
// reason under the module's words.
void TF_OrdemCompraDetalhe::NotificaWebHookOrdemCompra(const QString& id_ordem_compra, const QString& operacao) {
    if (!RecursoApiConfigurado(QStringLiteral("KorbinelWebhooks"), QStringLiteral("OrdemCompraAnimais"))) return;
    QString motivo;
    try {
        TOrdemCompraAnimais webhook;
        const QString resultado = webhook.Post_OrdemCompraAnimais(id_ordem_compra, operacao, QStringLiteral("N"));
        // Only the exact text OK is a success; any other answer, even an empty one, becomes the
        // reason in the error.
        if (resultado == QLatin1String("OK")) return;
        motivo = resultado;
    } catch (const std::exception& e) {
        motivo = QString::fromUtf8(e.what());
    }
    // The message is encoded as UTF-8, which is how btnModificarClick and the catch above decode
    // what().
    throw std::runtime_error((tr("Erro ao comunicar com o WebHooks ") + u'\r' + motivo).toStdString());
}

// Under order approval, the advisor, producer, property and slaughter-responsible are fixed
// once the order is closed.
void TF_OrdemCompraDetalhe::HabilitaDadosCabecalho(bool habilita) {
    // Without order approval the header is left as it is, whichever value is passed.
    if (Parametro("APROVACAO_ORDEM_COMPRA") != 1) return;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdtAssessor, DBEdit2, DBEdit3, SpeedButton12, SpeedButton9,
                                                      SpeedButton10, DBEDT_ResponsavelAbate, BTN_ResponsavelAbate})
        w->setEnabled(habilita);
}

// Back to pending (the close or the cancellation undone), an order under approval is free
// again of what the lock of a closed order fixed: the header and the dates. A closed
// schedule or settlement still holds what it holds.
void TF_OrdemCompraDetalhe::LiberaOrdemPendente() {
    if (Parametro("APROVACAO_ORDEM_COMPRA") != 1 || Situacao() != QLatin1String("PE")) return;
    HabilitaDadosCabecalho(true);
    for (QWidget* w : std::initializer_list<QWidget*>{AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2}) w->setEnabled(true);
    // This must follow the enabling above: run earlier, its locks would be lifted again by those
    // lines.
    BloqueiaPorEscalaOuAcerto();
}

// The number is demanded only when both company parameters are 1. It is read from the edit box,
// and blanks alone count as empty.
bool TF_OrdemCompraDetalhe::ValidaNumeroMonitoramentoTAC() {
    if (ParametroCompra("UTILIZA_INTEGRACAO_NICEPLANET") != 1 || ParametroCompra("OBRIGAT_NUMERO_MONITORAMENTO") != 1 ||
        !DBEdtNumeroMonitoramentoTac->text().trimmed().isEmpty())
        return true;
    Dialogs::warning(tr("Atenção! É necessário informar o campo \"Nº. Monitoramento TAC\" "));
    return false;
}

// ---- the buttons --------------------------------------------------------------------------------

// What was typed is saved before the operation: it stays whatever the operation's outcome.
void TF_OrdemCompraDetalhe::GravaAntesDaOperacao() {
    // Payment lines are posted even when the order has no other change, because Fechar sums them
    // by SQL and would miss one still being edited.
    if (Q_Forma_Pagamento.isEditing()) Q_Forma_Pagamento.post();
    if (!HaAlteracoesPendentes()) return;
    Grava();
    MainTable->edit();
}

// The company accepts futures-market negotiations and the order is one.
bool TF_OrdemCompraDetalhe::OrdemMercadoFuturo() {
    return ParametroCompra("ACEITE_NEGOCIACAO_FUTURA") == 1 &&
           MainTable->fieldByName(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO")).asInteger() == 1;
}

void TF_OrdemCompraDetalhe::SpeedButton25Click() {
    GravaAntesDaOperacao();
    if (!FecharOrdemCompra()) {
        HabilitaEdicaoAlcadaCompra();
        return;
    }
    AtivaBotoes(*MainTable);
    // PE after a successful run means the close was undone, so the header is freed; any other
    // state locks it.
    if (Situacao() == QLatin1String("PE")) LiberaOrdemPendente();
    else HabilitaDadosCabecalho(false);
    HabilitaEdicaoAlcadaCompra();
}

bool TF_OrdemCompraDetalhe::FecharOrdemCompra() {
    // The planning check applies only when a closed order is about to be reopened; the payment
    // check after it runs in both directions.
    if (Situacao() == QLatin1String("FE") && !lista_->ValidaPlanejamentos()) return false;
    lista_->validaFormaPagamento(NumeroOrdem());
    // The refusals of the closing step come before the server's close.
    QString justificativa;
    // Fechar calls this only when closing. It fills justificativa before the transaction, and the
    // completing step below uses it inside.
    const auto prepara = [&] {
        if (!lista_->validarParametrizacaoAprovacaoPrecoAcimaTabela()) throw Abort();
        justificativa = lista_->PedeJustificativaPreco(NumeroOrdem());
    };
    const bool feito = Fechar(*MainTable, prepara, [&] {
        // The row was already read back, so PE here tells that the close was undone. The closing
        // date and user are then cleared, and a futures order also loses its answer and returns to
        // P.
        if (Situacao() == QLatin1String("PE")) {
            std::vector<std::pair<QString, QVariant>> valores{{kSituacao, QStringLiteral("PE")},
                                                              {kDescricao, tr("Pendente")},
                                                              {QStringLiteral("DATA_FECHAMENTO"), QVariant()},
                                                              {QStringLiteral("USUARIO_FECHAMENTO"), QVariant()}};
            if (OrdemMercadoFuturo()) {
                valores.push_back({QStringLiteral("SITUACAO_NEGOCIACAO_M_FUTURO"), QStringLiteral("P")});
                valores.push_back({QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO"), tr("Pendente")});
                valores.push_back({QStringLiteral("RESPOSTA_NEGOCIACAO_M_FUTURO"), QVariant()});
                valores.push_back({QStringLiteral("JUSTIFICA_RECUSA_NEGOCIACAO"), QVariant()});
            }
            escreve(*MainTable, valores);
            // This leaves only the completing step; the transaction still commits.
            return;
        }
        lista_->fecharOrdemCompraGado(justificativa);
        lista_->gerarAnexoParaAprovacao(NumeroOrdem());
        if (OrdemMercadoFuturo()) lista_->gravaPDFOrdemCompra(NumeroOrdem());
    });
    if (!feito) return false;
    // The acceptance document was written beside the row: the row takes its stored version.
    if (Situacao() != QLatin1String("PE") && OrdemMercadoFuturo()) {
        // EmTransacao left the row in edit mode with its old content, so the edit is dropped
        // before the reading and opened again after it.
        MainTable->cancel();
        MainTable->refreshRecord(db::Query::RowGone::Keep);
        MainTable->edit();
    }
    return true;
}

void TF_OrdemCompraDetalhe::SpeedButton28Click() {
    GravaAntesDaOperacao();
    // It runs on every way out: after success, when the user declines and when Cancelar throws.
    const auto alcada = qScopeGuard([this] { HabilitaEdicaoAlcadaCompra(); });
    if (!Cancelar(*MainTable)) return;
    AtivaBotoes(*MainTable);
    // It acts only on a PE order, so it can follow both a cancellation and its undoing.
    LiberaOrdemPendente();
}

void TF_OrdemCompraDetalhe::SpeedButton38Click() {
    GravaAntesDaOperacao();
    if (AprovarComLogin()) AtivaBotoes(*MainTable);
}

bool TF_OrdemCompraDetalhe::AprovarComLogin() {
    auto login = std::make_unique<TF_LoginOrdemCompra>(DonoDosDialogos());
    login->exec();
    if (login->conectou != 1) {
        Dialogs::warning(tr("Usuário e Senha não conferem!"));
        return false;
    }
    // The permission is that of the user who just logged in, for the order's company, and not that
    // of the database user. The same name goes on to the approval log.
    if (!lista_->PermiteAprovar(MainTable->fieldByName(QStringLiteral("Empresa")).asFloat(), login->current_user)) {
        Dialogs::warning(tr("Usuário sem permissão para esta operação!"));
        return false;
    }
    return Aprovar(*MainTable, login->current_user);
}

void TF_OrdemCompraDetalhe::btnModificarClick() {
    GravaAntesDaOperacao();
    if (temRecebimento(NumeroOrdem(), false)) {
        Dialogs::error(tr("Operação não permitida. A ordem de compra já possui recebimento, exclua o recebimento para "
                          "modificar!"),
                       windowTitle());
        return;
    }
    // Called outside the try, so an exception from it keeps its own message instead of the general
    // one below.
    AutorizaAlteracaoValorNegociado();
    try {
        EmTransacao(*MainTable, [&] {
            executaRotina(*MainTable, "PKG_ORDEM_COMPRA_GADO_GERA_LOG_MODIFICAO_OC");
            AtualizaSituacaoOrdem(*MainTable);
            // Only an order still approved after the routine goes back to closed, with a CA entry
            // in the log. In any other state the routine's work is committed alone.
            if (Situacao() != QLatin1String("AP")) return;
            escreve(*MainTable, {{kSituacao, QStringLiteral("FE")},
                                 {kDescricao, tr("Fechada")},
                                 {QStringLiteral("DATA_FECHAMENTO"), hoje()},
                                 {QStringLiteral("USUARIO_FECHAMENTO"), UsuarioBanco()}});
            lista_->InsereLog(NumeroOrdem(), QStringLiteral("CA"), UsuarioBanco());
        });
    } catch (const std::exception& e) {
        // EmTransacao has already rolled back and restored the row. The user gets the general
        // message, and the original text travels along as detail.
        throw db::DatabaseError(tr("Operação Cancelada! Falha ao habilitar Ordem de Compra para modificação."), {},
                                QString::fromUtf8(e.what()));
    }
    // Set only after the commit, so a failed attempt leaves the flag as it was.
    v_modifica = true;
    AtivaBotoes(*MainTable);
}
