// The "Forma de Pagamento" tab of the purchase order detail window: the order's payment plan,
// one row per instalment, each written to the table as soon as it is stored or deleted; the
// instalments' values against the company's cash of their due dates; the cash window.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_DisponibilidadeCaixaDetalhe.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Runs the instalment grid of a purchase order from typed cell to stored row. LigaFormaPagamento
// hooks the dataset events, grid columns and buttons to the handlers below. A chosen payment form
// passes through AplicaFormaPagamento, which sets term and due date, and
// CalculaParcelaCaixaDisponivel then derives the value, the cash and the status. Posting runs the
// checks of Q_Forma_PagamentoBeforePost, each refusing with Abort; Q_Forma_PagamentoAfterPost then
// applies the row and reads the plan again. While formaPagamentoComOrdem_ is set, that last step
// is skipped and the row stays pending for the save of the whole order.
const QString kCodigo = QStringLiteral("Código");
const QString kPercentual = QStringLiteral("Percentual");
const QString kData = QStringLiteral("Data");
const QString kDias = QStringLiteral("DIAS");
const QString kEspecie = QStringLiteral("ESPECIE_TITULO");
const QString kSequencialEspecie = QStringLiteral("SEQUENCIAL_ESPECIE_TITULO");
const QString kChave = QStringLiteral("ID_FORMA_PAGAMEN_ORDEM_COMPRA");
const QString kValorParcela = QStringLiteral("VALOR_PARCELA");
const QString kCaixa = QStringLiteral("CAIXA_DISPONIVEL");
const QString kStatus = QStringLiteral("STATUS_CX");
// CalculaParcelaCaixaDisponivel writes this text into STATUS_CX and the cell style compares
// against it, so both must go on using the same constant.
const QString kExcedido = QStringLiteral("Excedido");

// Hands the statement over as a list of lines, split at each line break. The caller owns the query
// and must set its parameters before opening or executing it.
std::unique_ptr<db::Query> consulta(const char* sql) {
    return std::make_unique<db::Query>(Data_Base(), QString::fromUtf8(sql).split(u'\n'));
}

// The closed, non-cancelled settlements of a slaughter lot.
const char* const kConsultaAcerto = R"SQL(SELECT /*PRG# 3362*/ A.ENCERRADO
  FROM ZORVE_PEC.ACERTO A
  JOIN ZORVE_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO
 WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE
   AND A.ENCERRADO = 1
   AND COALESCE(A.CANCELADO, 0) = 0
 LIMIT 1)SQL";

const char* const kFormaPorCodigo = R"SQL(SELECT /*PRG# 3362*/ CODIGO_FORMA_PAGAMENTO, DESCRICAO, DATA, DIAS, TIPO
  FROM ZORVE_MAT.FORMA_PAGAMENTO
 WHERE CODIGO_FORMA_PAGAMENTO = :CODIGO)SQL";

const char* const kEspeciePorCodigo = R"SQL(SELECT /*PRG# 3362*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE
  FROM ZORVE_FIN.ESPECIE_TITULO
 WHERE CODIGO_ESPECIE = :CODIGO)SQL";

// The company's shortest term and the commitment's, in one statement.
const char* const kPrazosMinimos = R"SQL(SELECT /*PRG# 3362*/
       (SELECT P.DIAS_MINIMO_VENCIMENTO FROM ZORVE_FIN.PARAMETROS P
         WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA) AS DIAS_PADRAO,
       (SELECT E.DIAS_MINIMO_VENCIMENTO FROM ZORVE_FIN.PARAMETROS_EMPENHO E
          JOIN ZORVE_FIN.PARAMETROS P ON P.ID_PARAMETRO = E.ID_PARAMETRO
         WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO) AS DIAS_CONTA
  FROM DUAL)SQL";

// Value and cash of every instalment of the order; the cash of a day without authority is 0.
const char* const kAtualizaParcelas = R"SQL(UPDATE /*PRG# 3362*/ ZORVE_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA F
   SET VALOR_PARCELA = F.PORCENTAGEM * CAST(:VALOR_TOTAL AS NUMERIC) / 100,
       CAIXA_DISPONIVEL = COALESCE((SELECT A.CAIXA_DISPONIVEL
                                      FROM ZORVE_PEC.ALCADA_COMPRA_DIARIA A
                                     WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA
                                       AND A.DATA = DATE_TRUNC('day', F.DATA)), 0)
 WHERE F.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)SQL";

// Builds the search of payment forms, sorted by description. With prazoMinimo 30 the list holds
// only forms of 30 days or more; 0 or less lists them all.
QString pesquisaFormas(int prazoMinimo) {
    QString sql = QStringLiteral(
        "SELECT codigo_forma_pagamento AS \"Código\", descricao AS \"Descrição\", data AS \"Data\", dias AS \"Dias\",\n"
        "       tipo AS \"Tipo\"\n"
        "  FROM zorve_mat.forma_pagamento\n");
    // Under this filter a form whose days are null disappears from the list as well, since a
    // comparison with null is not true in SQL.
    if (prazoMinimo > 0) sql += QStringLiteral(" WHERE dias >= %1\n").arg(prazoMinimo);
    return sql + QStringLiteral(" ORDER BY 2");
}

const char* const kPesquisaEspecies = R"SQL(SELECT SEQUENCIAL_ESPECIE_TITULO AS "Sequência", CODIGO_ESPECIE AS "Código",
       DESCRICAO AS "Descrição"
  FROM ZORVE_FIN.ESPECIE_TITULO
 ORDER BY CODIGO_ESPECIE)SQL";

// F3 in the plan's grid presses the current cell's button.
class TeclaPesquisa : public QObject {
public:
    // The grid is the parent and deletes the filter, so the caller keeps no pointer to it.
    TeclaPesquisa(DBGrid* grade, std::function<void()> pesquisa) : QObject(grade), pesquisa_(std::move(pesquisa)) {
        grade->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        // Any event but F3 goes on to the grid. F3 itself is consumed by the true below, even when
        // the callback finds nothing to do.
        if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F3) return false;
        guard(pesquisa_)();
        return true;
    }

private:
    std::function<void()> pesquisa_;
};

// A menu entry enabled exactly while its button is.
class SegueBotao : public QObject {
public:
    // The entry triggers the button's click, so menu and button share one handler, and a disabled
    // button ignores the click. The state is copied once here because the filter only hears of
    // later changes.
    SegueBotao(QAction* entrada, QPushButton* botao) : QObject(botao), entrada_(entrada), botao_(botao) {
        QObject::connect(entrada, &QAction::triggered, botao, &QPushButton::click);
        entrada->setEnabled(botao->isEnabled());
        botao->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        // Qt sends this event after the state has changed, so isEnabled() already gives the new
        // value. It also arrives when a parent widget is enabled or disabled, which keeps the
        // entry right in that case too.
        if (evento->type() == QEvent::EnabledChange) entrada_->setEnabled(botao_->isEnabled());
        return false;
    }

private:
    // Neither pointer is owned. The button is the parent of this object, but the menu entry has to
    // live as long as the button does.
    QAction* entrada_;
    QPushButton* botao_;
};

}  // namespace

// Meant to run once per window: a second call would connect the signals again, and one click on
// SpeedButton15 would then append two rows.
void TF_OrdemCompraDetalhe::LigaFormaPagamento() {
    DBGrid* g = grd_FormaPagamento;
    // The company is set at every opening, which is why ReabreFormaPagamento passes only the
    // order's number.
    Q_Forma_Pagamento.beforeOpen = [this](db::Dataset&) {
        Q_Forma_Pagamento.paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setAsFloat(MainTable->fieldByName(QStringLiteral("Empresa")).asFloat());
    };
    Q_Forma_Pagamento.afterInsert = [this](db::Dataset&) { Q_Forma_PagamentoAfterInsert(); };
    Q_Forma_Pagamento.beforePost = [this](db::Dataset&) { Q_Forma_PagamentoBeforePost(); };
    Q_Forma_Pagamento.afterPost = [this](db::Dataset&) { Q_Forma_PagamentoAfterPost(); };

    g->columnByField(kPercentual)->setDisplayFormat(QStringLiteral("##,###,##0.00%"));
    for (const QString& campo : {kValorParcela, kCaixa}) g->columnByField(campo)->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    g->columnByField(kData)->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    // These columns are filled by code. The date starts locked as well, and AplicaFormaPagamento
    // unlocks it when the daily authority is off.
    for (const QString& campo : {QStringLiteral("Descrição"), kValorParcela, kCaixa, kStatus, kData})
        g->columnByField(campo)->setReadOnly(true);
    g->columnByField(kCodigo)->setButton().setOnAccepted([this] { view_FormaPagamentoCodigoPropertiesEditValueChanged(); });
    g->columnByField(kEspecie)->setButton().setOnAccepted([this] { view_FormaPagamentoEspeciePropertiesEditValueChanged(); });
    // The column is recognised by its field name and not by its position, so the columns can be
    // rearranged without touching this handler.
    connect(g, &DBGrid::buttonClicked, this, guard([this](int, const GridColumn& coluna) {
                if (coluna.fieldName() == kCodigo) view_FormaPagamentoCodigoPropertiesButtonClick();
                else if (coluna.fieldName() == kEspecie) view_FormaPagamentoEspeciePropertiesButtonClick();
            }));
    // F3 does not pass through the cell's button, so a read-only grid or a missing current cell
    // has to be ruled out here.
    new TeclaPesquisa(g, [this, g] {
        const QModelIndex atual = g->currentIndex();
        if (g->isReadOnly() || !atual.isValid()) return;
        const QString campo = g->column(atual.column()).fieldName();
        if (campo == kCodigo) view_FormaPagamentoCodigoPropertiesButtonClick();
        else if (campo == kEspecie) view_FormaPagamentoEspeciePropertiesButtonClick();
    });
    // The connection belongs to the present selection model. The grid must already have its model
    // at this point, and giving it another one later would lose the connection.
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this,
            guard([this](const QModelIndex& atual, const QModelIndex& anterior) {
                // Only a move between columns of one row counts: from column 1 to 2 in row 0 the
                // handler gets 1, from row 0 to row 1 it is not called.
                // Q_Forma_PagamentoBeforePost recomputes the instalment and checks the date for a
                // row left that way.
                if (anterior.isValid() && atual.row() == anterior.row() && atual.column() != anterior.column())
                    view_FormaPagamentoFocusedItemChanged(anterior.column());
            }));
    // Under the daily purchase authority an instalment beyond the day's cash is drawn red.
    g->setCellStyle([this, g](int row, const GridColumn&, CellStyle& style) {
        if (Parametro("ATIVA_ALCADA_COMPRA") != 1) return;
        style.text = g->valueAt(row, kStatus).toString() == kExcedido ? QColor(Qt::red) : QColor(Qt::black);
    });

    connect(SpeedButton15, &QPushButton::clicked, this, guard([this] { SpeedButton15Click(); }));
    connect(SpeedButton16, &QPushButton::clicked, this, guard([this] { SpeedButton16Click(); }));
    connect(btnDisponibilidadeCaixa, &QPushButton::clicked, this, guard([this] { btnDisponibilidadeCaixaClick(); }));
    new SegueBotao(Adiciona5, SpeedButton15);
    new SegueBotao(Exclui5, SpeedButton16);
}

// ---- include and delete ---------------------------------------------------------------------

void TF_OrdemCompraDetalhe::SpeedButton15Click() {
    HabilitaEdicaoFormaPagamento(true);
    if (!lista_->VerificaSituacao(false)) return;
    // The new row refers to a stored order.
    if (MainTable->state() == db::Dataset::State::Insert) {
        // NumeroOrdem() goes into the new instalment as its link to the order, so the order is
        // saved first. An Abort during the save ends the click before a row is appended.
        Grava();
        // The order goes back into edit after the save, so its other fields can still be changed.
        MainTable->edit();
    }
    // An inactive or empty plan may have been opened without this order's number, for instance
    // before the order was saved just above. It is opened again with the current one before the
    // row is added.
    if (!Q_Forma_Pagamento.active() || Q_Forma_Pagamento.isEmpty()) ReabreFormaPagamento();
    // Appending fires Q_Forma_PagamentoAfterInsert, which gives the row its key and its order.
    Q_Forma_Pagamento.append();
    DBGrid* g = grd_FormaPagamento;
    g->setFocus();
    g->setCurrentIndex(g->datasetModel()->index(Q_Forma_Pagamento.currentRow(), g->columnByField(kCodigo)->index()));
}

// Deleted at once, without a question.
void TF_OrdemCompraDetalhe::SpeedButton16Click() {
    if (!lista_->VerificaSituacao(false)) return;
    if (!Q_Forma_Pagamento.active() || Q_Forma_Pagamento.isEmpty()) return;
    // A row still being inserted exists only in memory, so cancelling it is the whole deletion and
    // the table is not touched.
    if (Q_Forma_Pagamento.state() == db::Dataset::State::Insert) {
        Q_Forma_Pagamento.cancel();
        return;
    }
    // Typed changes are thrown away before the delete, so a half-edited row does not have to pass
    // the checks of posting first.
    if (Q_Forma_Pagamento.isEditing()) Q_Forma_Pagamento.cancel();
    Q_Forma_Pagamento.remove();
    // When the table refuses the delete, cancelUpdates takes back the pending removal and the
    // error travels on to the caller. commitUpdates is reached only after a successful apply.
    try {
        Q_Forma_Pagamento.applyUpdates();
    } catch (...) {
        Q_Forma_Pagamento.cancelUpdates();
        throw;
    }
    Q_Forma_Pagamento.commitUpdates();
}

void TF_OrdemCompraDetalhe::ReabreFormaPagamento() {
    // The query is closed so that the new parameter takes effect at the opening. The current
    // position is lost, and a caller that needs it must locate the row again by its key, as
    // Q_Forma_PagamentoAfterPost does.
    Q_Forma_Pagamento.close();
    Q_Forma_Pagamento.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    Q_Forma_Pagamento.open();
}

// ---- the dataset's events ---------------------------------------------------------------------

void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterInsert() {
    db::Query& q = Q_Forma_Pagamento;
    // The key is drawn when the row is created and not when it is written, so it is already known
    // when the plan is read again after the post and the row has to be found.
    q.fieldByName(kChave).setAsFloat(ProximoSequencial(QStringLiteral("ZORVE_PEC.SQ_FORMA_PAGAMENTO_COMPRA")));
    q.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    // Value and cash start at zero instead of null. The status stays unset until
    // CalculaParcelaCaixaDisponivel runs for the first time.
    q.fieldByName(kValorParcela).setAsDecimal(Decimal());
    q.fieldByName(kCaixa).setAsDecimal(Decimal());
}

// Each refusal shows its message before anything is written and leaves the row in edit; a
// closed settlement of the current lot drops the row's change.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoBeforePost() {
    // While this flag is set, a post skips all the checks and also the recalculation at the end,
    // so the row's value, cash and status stay as they are.
    if (v_atualizando_situacao) return;
    db::Query& q = Q_Forma_Pagamento;
    auto acerto = consulta(kConsultaAcerto);
    acerto->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(id_lote_abate);
    acerto->open();
    if (!acerto->isEmpty()) {
        Dialogs::warning(tr("Operação não Permitida!") + u'\n' + tr("Ordem de Compra Faturada!"));
        q.cancel();
        throw Abort();
    }
    // The share is checked only for a row that has a payment form. A row with neither of them is
    // dropped later by Q_Forma_PagamentoAfterPost.
    if (!q.fieldByName(kCodigo).isNull()) VerificaPercentual();
    const QString descricao = q.fieldByName(QStringLiteral("DESCRICAO_FORMA_PAGAMENTO")).asString();
    // The form's kind follows the description shown in the row; any other text leaves it
    // unchanged. This has to come before VerificaPrazoMinimo, which picks the commitment by the
    // same field.
    if (descricao == QLatin1String("A Vista")) q.fieldByName(QStringLiteral("FORMA_PAGAMENTO")).setAsString(QStringLiteral("VI"));
    else if (descricao == QLatin1String("A Prazo")) q.fieldByName(QStringLiteral("FORMA_PAGAMENTO")).setAsString(QStringLiteral("PR"));
    VerificaDataPagamento();
    if (q.fieldByName(kEspecie).isNull()) {
        Dialogs::warning(tr("Informe a espécie corretamente !"));
        throw Abort();
    }
    VerificaPrazoMinimo();
    const int negociado = static_cast<int>(MainTable->fieldByName(QStringLiteral("DIAS_PRAZO_NEGOCIADO")).asInteger());
    const int dias = static_cast<int>(q.fieldByName(kDias).asInteger());
    // With both parameters set and 30 days negotiated, a form of 28 days is refused and one of 30
    // passes. A negotiated term of 0 switches the check off.
    if (ParametroCompra("VALIDAR_COTA_OC") == 2 && ParametroCompra("informar_preco_tabela_oc") == 1 && negociado > 0 &&
        negociado > dias) {
        Dialogs::warning(tr("Atenção! Forma de Pagamento não permitida. Esta forma de pagamento possui %1 dias de prazo e o "
                            "Prazo Mínimo negociado é de %2 dias")
                             .arg(dias)
                             .arg(negociado));
        throw Abort();
    }
    // Computed last, while the row is still in edit, so that a share, form or date changed without
    // leaving its column still reaches the stored value, cash and status.
    CalculaParcelaCaixaDisponivel();
}

// The row's share, and the order's shares with it, stay within 100 %. An edited row counts
// its stored share out of the stored total.
void TF_OrdemCompraDetalhe::VerificaPercentual() {
    db::Query& q = Q_Forma_Pagamento;
    const db::Field& percentual = q.fieldByName(kPercentual);
    const Decimal cem = Decimal::fromInt(100);
    // A missing, zero or negative share gets the same message: an instalment with a payment form
    // has to carry a part of the order.
    if (percentual.isNull() || percentual.asDecimal() <= Decimal()) {
        Dialogs::warning(tr("Atenção, Percentual é um campo necessário"));
        throw Abort();
    }
    const QString soma = tr("Soma do Percentual não deve ultrapassar 100%");
    // A single share above 100 is refused here without reading the stored total.
    if (percentual.asDecimal() > cem) {
        Dialogs::warning(soma);
        throw Abort();
    }
    Q_Porcentagem.close();
    Q_Porcentagem.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    Q_Porcentagem.open();
    Decimal total = Q_Porcentagem.fieldByName(QStringLiteral("TOTAL")).asDecimal();
    // With 40 and 60 stored, changing the 40 to 30 gives 100 - 40 + 30 = 90 and passes; without
    // the subtraction it would be 130 and be refused. An inserted row has nothing stored yet, so
    // nothing is taken off. A sum of exactly 100 is allowed.
    if (q.state() == db::Dataset::State::Edit) total -= db::decimalOf(percentual.oldValue());
    if (total + percentual.asDecimal() > cem) {
        Dialogs::warning(soma);
        throw Abort();
    }
}

void TF_OrdemCompraDetalhe::VerificaDataPagamento() {
    const db::Field& data = Q_Forma_Pagamento.fieldByName(kData);
    // Only the calendar days are compared, so payment on the day of slaughter passes whatever the
    // time. A row without a date passes too.
    if (data.isNull() || data.asDateTime().date() >= MainTable->fieldByName(QStringLiteral("Data Abate")).asDateTime().date())
        return;
    Dialogs::warning(tr("A Data do Pagamento não pode ser menor do que a Data do Abate !"));
    throw Abort();
}

// The shortest term of the instalment's commitment, or else of the company, against the
// payment form's days (not the typed date). A transfer purchase takes the transfer
// commitment, whatever the form.
void TF_OrdemCompraDetalhe::VerificaPrazoMinimo() {
    db::Query& q = Q_Forma_Pagamento;
    QVariant empenho;
    // Without a row in Q_Parametros a transfer purchase takes commitment 0. That is not null, so
    // the check goes on, and the company's term applies if commitment 0 has none of its own.
    if (MainTable->fieldByName(QStringLiteral("COMPRA_TRANSFERENCIA")).asInteger() == 1)
        empenho = Q_Parametros.active() && !Q_Parametros.isEmpty()
                      ? Q_Parametros.fieldByName(QStringLiteral("EMPENHO_TRANSFERENCIA")).asInteger()
                      : 0;
    else
        empenho = ConfiguracaoDaSessao(q.fieldByName(QStringLiteral("FORMA_PAGAMENTO")).asString() == QLatin1String("VI")
                                        ? QStringLiteral("EMPENHO_A_VISTA")
                                        : QStringLiteral("EMPENHO_A_PRAZO"));
    // With no commitment configured for the kind of payment, neither minimum is checked, not even
    // the company's.
    if (empenho.isNull()) return;
    // The setting is brought to a whole number by way of its decimal text. Text that is not a
    // whole number gives 0, as toLongLong does on input it cannot read.
    const qint64 codigo = db::decimalOf(empenho).toString().toLongLong();
    auto prazos = consulta(kPrazosMinimos);
    prazos->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(MainTable->fieldByName(QStringLiteral("Empresa")).asFloat());
    prazos->paramByName(QStringLiteral("CODIGO_EMPENHO")).setAsInteger(codigo);
    prazos->open();
    const db::Field& conta = prazos->fieldByName(QStringLiteral("DIAS_CONTA"));
    const db::Field& padrao = prazos->fieldByName(QStringLiteral("DIAS_PADRAO"));
    const qint64 dias = q.fieldByName(kDias).asInteger();
    QString motivo;
    // The commitment's term wins whenever it is set, even when it is the smaller: with 0 for the
    // commitment and 30 for the company, a form of 10 days passes. Only a null there brings in the
    // company's 30, which refuses it. A term equal to the minimum is accepted.
    if (!conta.isNull() && conta.asInteger() > dias)
        motivo = tr("Para a conta contabil %1 a data informada deverá ser maior que %2 dias! Por favor, verifique a configuração "
                    "nos Parametros Financeiros, Guia Vencimentos!")
                     .arg(codigo)
                     .arg(conta.asInteger());
    else if (conta.isNull() && !padrao.isNull() && padrao.asInteger() > dias)
        motivo = tr("A data informada deverá ser maior que %1 dias! Por favor, verifique a configuração nos Parametros "
                    "Financeiros, Guia Vencimentos! ")
                     .arg(padrao.asInteger());
    if (motivo.isEmpty()) return;
    Dialogs::error(tr("A forma de pagamento nao será gravada!") + u'\n' + motivo, windowTitle());
    throw Abort();
}

// A row with neither a payment form nor a share is dropped; any other is written at once.
// The plan is read again either way, with the live cash and the status of every row.
void TF_OrdemCompraDetalhe::Q_Forma_PagamentoAfterPost() {
    // During a save of the whole order the row must stay pending. Applying it here would write it
    // ahead of the order, and reading the plan again would lose it.
    if (formaPagamentoComOrdem_) return;
    db::Query& q = Q_Forma_Pagamento;
    // Taken before the plan is read again, because the current row is gone once the query closes.
    const QVariant chave = q.fieldByName(kChave).value();
    // A new row without form and share vanishes here. For a stored row that had both cleared only
    // the edit is dropped, so the reading below brings it back as the table has it.
    if (q.fieldByName(kCodigo).isNull() && q.fieldByName(kPercentual).isNull()) {
        q.cancelUpdates();
    } else {
        // If the apply fails, its error leaves the handler here, and the plan is neither committed
        // nor read again.
        q.applyUpdates();
        q.commitUpdates();
    }
    ReabreFormaPagamento();
    q.locate(kChave, {chave});
}

void TF_OrdemCompraDetalhe::PostaFormaPagamentoComOrdem() {
    db::Query& q = Q_Forma_Pagamento;
    if (!q.isEditing()) return;
    // An empty row is cancelled instead of posted: Q_Forma_PagamentoBeforePost would demand a
    // title species for it and so block the save of the order.
    if (q.fieldByName(kCodigo).isNull() && q.fieldByName(kPercentual).isNull()) {
        q.cancel();
        return;
    }
    // The flag returns to its old value even when a check throws Abort. If it stayed set, later
    // posts from the grid would no longer be written at once.
    const QScopedValueRollback<bool> comOrdem(formaPagamentoComOrdem_, true);
    q.post();
}

// The window's save writes a payment form still being typed together with the order.
void TF_OrdemCompraDetalhe::Grava() {
    // The post comes first so that the row is among the pending changes when the base class saves.
    // A refused row throws Abort, and the order is then not saved either.
    PostaFormaPagamentoComOrdem();
    TCF_OrdemCompraDetalhe::Grava();
}

// ---- the payment form and the title species of a row ------------------------------------------

void TF_OrdemCompraDetalhe::view_FormaPagamentoCodigoPropertiesButtonClick() {
    // A cell whose typed value is refused keeps the editor open, and the search does not start.
    if (!grd_FormaPagamento->finishEditing()) return;
    const int negociado = static_cast<int>(MainTable->fieldByName(QStringLiteral("DIAS_PRAZO_NEGOCIADO")).asInteger());
    // The same two parameters decide here and in Q_Forma_PagamentoBeforePost, so the search does
    // not offer a form that would be refused there for the negotiated term.
    const bool filtra = ParametroCompra("VALIDAR_COTA_OC") == 2 && ParametroCompra("informar_preco_tabela_oc") == 1;
    const QVariant codigo = F_PesquisaGlobal5->Open(pesquisaFormas(filtra ? negociado : 0), 1, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    auto forma = consulta(kFormaPorCodigo);
    forma->paramByName(QStringLiteral("CODIGO")).setValue(codigo);
    forma->open();
    if (forma->isEmpty()) return;
    // A row being inserted or edited keeps its state; one that is only being looked at is put into
    // edit before the fields are written.
    if (!Q_Forma_Pagamento.isEditing()) Q_Forma_Pagamento.edit();
    AplicaFormaPagamento(*forma);
    // Has to follow AplicaFormaPagamento, because the cash is looked up by the due date set there.
    CalculaParcelaCaixaDisponivel();
}

// The instalment is computed when the column is left and before the row is stored.
void TF_OrdemCompraDetalhe::view_FormaPagamentoCodigoPropertiesEditValueChanged() {
    db::Query& q = Q_Forma_Pagamento;
    const db::Field& codigo = q.fieldByName(kCodigo);
    if (codigo.isNull()) return;
    auto forma = consulta(kFormaPorCodigo);
    forma->paramByName(QStringLiteral("CODIGO")).setValue(codigo.value());
    forma->open();
    if (!forma->isEmpty()) {
        AplicaFormaPagamento(*forma);
        return;
    }
    // An unknown code turns into 0 and not null, so the row still counts as having a payment form
    // in the null tests made at posting.
    q.fieldByName(kCodigo).setAsInteger(0);
    q.fieldByName(kDias).setAsInteger(0);
    for (const char* campo : {"Descrição", "FORMA_PAGAMENTO"}) q.fieldByName(QString::fromUtf8(campo)).clear();
}

void TF_OrdemCompraDetalhe::AplicaFormaPagamento(db::Query& forma) {
    db::Query& q = Q_Forma_Pagamento;
    // The old term is read before it is overwritten below; the decision to keep or replace the due
    // date depends on it.
    const bool tinhaDias = !q.fieldByName(kDias).isNull();
    const qint64 diasAnteriores = q.fieldByName(kDias).asInteger();
    const QString tipo = forma.fieldByName(QStringLiteral("TIPO")).asString();
    const qint64 dias = forma.fieldByName(QStringLiteral("DIAS")).asInteger();
    q.fieldByName(kCodigo).setValue(forma.fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).value());
    q.fieldByName(QStringLiteral("Descrição")).setValue(forma.fieldByName(QStringLiteral("DESCRICAO")).value());
    q.fieldByName(QStringLiteral("FORMA_PAGAMENTO")).setAsString(tipo);
    q.fieldByName(kDias).setAsInteger(dias);
    db::Field& descricao = q.fieldByName(QStringLiteral("DESCRICAO_FORMA_PAGAMENTO"));
    // The two texts are the ones Q_Forma_PagamentoBeforePost turns back into VI and PR, so a
    // change of wording has to be made in both places.
    if (tipo == QLatin1String("VI")) descricao.setAsString(QStringLiteral("A Vista"));
    else if (tipo == QLatin1String("PR")) descricao.setAsString(QStringLiteral("A Prazo"));
    const bool alcada = Parametro("ATIVA_ALCADA_COMPRA") == 1;
    // With the daily authority active the due date comes from Q_DiaUtil alone and cannot be typed.
    // The setting holds for the whole column, not just for this row.
    grd_FormaPagamento->columnByField(kData)->setReadOnly(alcada);

    db::Field& data = q.fieldByName(kData);
    // A date already there survives when the term stays the same, so choosing another form of 30
    // days keeps a typed date, while going from 30 to 45 days computes it anew.
    if (!data.isNull() && tinhaDias && diasAnteriores == dias) return;
    // The term counts from the day of slaughter: 10 March plus 30 days gives 9 April.
    const QDateTime base = MainTable->fieldByName(QStringLiteral("Data Abate")).asDateTime().addDays(dias);
    if (!alcada) {
        data.setAsDateTime(base);
        return;
    }
    // Under the authority the computed day is only the input: the due date is what Q_DiaUtil
    // returns for it and for the list's company, the one also used for the cash lookup.
    Q_DiaUtil.close();
    Q_DiaUtil.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(lista_->CodigoEmpresa());
    Q_DiaUtil.paramByName(QStringLiteral("data")).setAsDateTime(base);
    Q_DiaUtil.open();
    data.setValue(Q_DiaUtil.fieldByName(QStringLiteral("DATA")).value());
}

void TF_OrdemCompraDetalhe::view_FormaPagamentoEspeciePropertiesButtonClick() {
    if (!grd_FormaPagamento->finishEditing()) return;
    const QVariant codigo = F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaEspecies), 2, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    if (!Q_Forma_Pagamento.isEditing()) Q_Forma_Pagamento.edit();
    AplicaEspecieTitulo(codigo.toString());
}

void TF_OrdemCompraDetalhe::view_FormaPagamentoEspeciePropertiesEditValueChanged() {
    // The typed code is looked up in capitals, so "dp" searches for "DP". An empty cell is left
    // alone here and refused when the row is posted.
    const QString codigo = Q_Forma_Pagamento.fieldByName(kEspecie).asString().toUpper();
    if (!codigo.isEmpty()) AplicaEspecieTitulo(codigo);
}

void TF_OrdemCompraDetalhe::AplicaEspecieTitulo(const QString& codigo) {
    db::Query& q = Q_Forma_Pagamento;
    auto especie = consulta(kEspeciePorCodigo);
    especie->paramByName(QStringLiteral("CODIGO")).setAsString(codigo);
    especie->open();
    // The fields are reset before the message, so an unknown code does not stay in the row. With
    // the species null, a later post is refused too.
    if (especie->isEmpty()) {
        q.fieldByName(kSequencialEspecie).setAsInteger(0);
        q.fieldByName(kEspecie).clear();
        Dialogs::warning(tr("Atenção, Espécie é um campo necessário"));
        throw Abort();
    }
    // The sequence number and the code come from the same record, so the two fields always name
    // one species.
    q.fieldByName(kSequencialEspecie).setValue(especie->fieldByName(kSequencialEspecie).value());
    q.fieldByName(kEspecie).setValue(especie->fieldByName(QStringLiteral("CODIGO_ESPECIE")).value());
}

// Leaving "Vencimento Previsto" checks the date; leaving the share or the payment form
// computes the instalment.
void TF_OrdemCompraDetalhe::view_FormaPagamentoFocusedItemChanged(int anterior) {
    const QString campo = grd_FormaPagamento->column(anterior).fieldName();
    // Outside edit the date is not checked, so moving through a stored row raises no message.
    if (campo == kData && Q_Forma_Pagamento.isEditing()) VerificaDataPagamento();
    if (campo == kPercentual || campo == kCodigo) CalculaParcelaCaixaDisponivel();
}

// ---- instalments and cash ---------------------------------------------------------------------

// The instalment's share of the order total, exact, against the cash of the production line's
// company on the due date (0 without authority that day).
void TF_OrdemCompraDetalhe::CalculaParcelaCaixaDisponivel() {
    db::Query& q = Q_Forma_Pagamento;
    // The results are written into the row, so on a row that is only being viewed the call does
    // nothing. Callers need not test for it.
    if (!q.isEditing()) return;
    Q_CaixaDisponivel.close();
    Q_CaixaDisponivel.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(lista_->CodigoEmpresa());
    Q_CaixaDisponivel.paramByName(QStringLiteral("DATA")).setValue(q.fieldByName(kData).value());
    Q_CaixaDisponivel.open();
    const Decimal caixa = Q_CaixaDisponivel.fieldByName(kCaixa).asDecimal();
    // Shares are held as 25 for 25 %, hence the factor: 25 × 10000.00 × 0.01 = 2500.00.
    // kAtualizaParcelas applies the same formula in the table, and both have to change together.
    const Decimal parcela =
        q.fieldByName(kPercentual).asDecimal() * MainTable->fieldByName(QStringLiteral("Valor Total")).asDecimal() * Decimal::parse("0.01");
    q.fieldByName(kCaixa).setAsDecimal(caixa);
    q.fieldByName(kValorParcela).setAsDecimal(parcela);
    // Cash equal to the instalment is enough: 2500.00 against 2500.00 gives OK, 2499.99 gives the
    // exceeded status.
    q.fieldByName(kStatus).setAsString(caixa >= parcela ? QStringLiteral("OK") : kExcedido);
}

void TF_OrdemCompraDetalhe::AtualizaParcelasFormaPagamento(bool ConsultaCaixa) {
    Q_Forma_Pagamento.disableControls();
    // The controls come back on at every way out, also when the statement or the new reading
    // throws.
    const auto liga = qScopeGuard([this] { Q_Forma_Pagamento.enableControls(); });
    // One statement recalculates the rows in the table, not the ones in memory, and the reading
    // afterwards brings the new figures into the grid. An instalment still being typed is not
    // covered by it.
    auto atualiza = consulta(kAtualizaParcelas);
    atualiza->paramByName(QStringLiteral("VALOR_TOTAL")).setAsDecimal(MainTable->fieldByName(QStringLiteral("Valor Total")).asDecimal());
    // ConsultaCaixa selects whose cash is stored: the company of the order list when true, the
    // company of the order itself when false.
    atualiza->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(ConsultaCaixa ? lista_->CodigoEmpresa() : MainTable->fieldByName(QStringLiteral("Empresa")).asFloat());
    atualiza->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    atualiza->execSql();
    ReabreFormaPagamento();
}

// The cash of the days after the current instalment's due date, for the order's company.
void TF_OrdemCompraDetalhe::btnDisponibilidadeCaixaClick() {
    auto janela = std::make_unique<TF_DisponibilidadeCaixaDetalhe>(this);
    janela->vCodigoEmpresa = MainTable->fieldByName(QStringLiteral("Empresa")).asFloat();
    // Without an open plan, a current row or a due date, the window keeps the base date it starts
    // with.
    const bool comData = Q_Forma_Pagamento.active() && !Q_Forma_Pagamento.isEmpty() && !Q_Forma_Pagamento.fieldByName(kData).isNull();
    if (comData) janela->setDataBase(Q_Forma_Pagamento.fieldByName(kData).asDateTime().date());
    // The search runs after company and date are set and before the modal exec, since nothing here
    // runs again until the window is closed.
    janela->B_LocalizaClick();
    janela->exec();
}
