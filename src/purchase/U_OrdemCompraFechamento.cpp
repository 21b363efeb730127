// The list window's closing services, which the detail window's close runs inside its
// transaction: the payment-form check, the price justification, the closing step and the
// approval history.
#include "purchase/U_OrdemCompra.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/core/Abort.h"
#include "platform/core/DisplayFormat.h"
#include "platform/widgets/Dialogs.h"
#include "purchase/U_JustificativaOrdemCompra.h"

#include <QPlainTextEdit>

#include <memory>

namespace {

// The aggregate has no GROUP BY, so the query gives one row even for an order without payment
// rows, and COALESCE turns the null sum into 0. That is why TOTAL is read without an isEmpty test.
double somaPercentuais(double id_ordem_compra) {
    db::Query q(Data_Base(), {QStringLiteral("SELECT COALESCE(SUM(PORCENTAGEM), 0) AS TOTAL"),
                              QStringLiteral("  FROM ZORVE_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA"),
                              QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")});
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(id_ordem_compra);
    q.open();
    return q.fieldByName(QStringLiteral("TOTAL")).asFloat();
}

}  // namespace

// Returns normally when the order may go on closing and leaves by Abort otherwise, so the caller
// has no result to test. The percentages come first: an order refused there does not reach the
// cash check.
void TF_OrdemCompra::validaFormaPagamento(double id_ordem_compra) {
    const double total = somaPercentuais(id_ordem_compra);
    // Payment rows of 60 and 30 sum to 90 and are refused; an order with no payment rows sums to 0
    // and is refused the same way.
    if (total < 100) {
        Dialogs::error(tr("Somente é permitido fazer o fechamento da ordem de compra caso o percentual de pagamento "
                          "seja igual a 100%! \rPercentual informado na Ordem de Compra: %1%!")
                           .arg(DisplayFormat(QStringLiteral("0.##")).format(total)));
        // The user has already been told the reason, so Abort carries no text; it unwinds through
        // the caller, and the closing steps after this check do not run.
        throw Abort();
    }
    if (ValorParametros("ATIVA_ALCADA_COMPRA") == 1) VerificaCaixaDisponivel(id_ordem_compra);
}

// Under the daily purchase authority no instalment may exceed the cash it was given for its
// day; the message shows the day's cash of the selected line's company.
void TF_OrdemCompra::VerificaCaixaDisponivel(double id_ordem_compra) {
    // One offending instalment is enough to refuse the close, so LIMIT 1 takes the earliest, the
    // row id breaking ties within a date. The test compares the instalment with the cash stored on
    // its own row, a null counting as 0: a value of 500 with no cash recorded is refused. The
    // day's row of the company feeds just the message, and the LEFT JOIN keeps the instalment when
    // that row is missing, the message then showing a cash of 0.
    db::Query q(Data_Base(), {QStringLiteral("SELECT P.DATA, COALESCE(P.VALOR_PARCELA, 0) AS VALOR_PARCELA,"),
                              QStringLiteral("       COALESCE(A.CAIXA_DISPONIVEL, 0) AS CAIXA_DISPONIVEL"),
                              QStringLiteral("  FROM ZORVE_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P"),
                              QStringLiteral("  LEFT JOIN ZORVE_PEC.ALCADA_COMPRA_DIARIA A"),
                              QStringLiteral("    ON A.CODIGO_EMPRESA = :CODIGO_EMPRESA AND A.DATA = DATE_TRUNC('day', P.DATA)"),
                              QStringLiteral(" WHERE P.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
                              QStringLiteral("   AND COALESCE(P.VALOR_PARCELA, 0) > COALESCE(P.CAIXA_DISPONIVEL, 0)"),
                              QStringLiteral(" ORDER BY P.DATA, P.ID_FORMA_PAGAMEN_ORDEM_COMPRA"),
                              QStringLiteral(" LIMIT 1")});
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa());
    q.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(id_ordem_compra);
    q.open();
    if (q.isEmpty()) return;
    const DisplayFormat valor(QStringLiteral(",0.00"));
    Dialogs::warning(tr("Não foi possível fechar a Ordem de Compra, porque o \"Valor da Parcela\" com vencimento %1 excedeu o "
                        "\"Caixa Disponível\" para esta data na empresa %2!\rValor Parcela: %3, Caixa Disponível: %4")
                         .arg(q.fieldByName(QStringLiteral("DATA")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")))
                         .arg(static_cast<qint64>(CodigoEmpresa()))
                         .arg(valor.format(q.fieldByName(QStringLiteral("VALOR_PARCELA")).asDecimal()),
                              valor.format(q.fieldByName(QStringLiteral("CAIXA_DISPONIVEL")).asDecimal())));
    throw Abort();
}

// An item priced above the margin, or a negotiated price above its table value plus the
// item's negotiation margin, needs a justification.
QString TF_OrdemCompra::PedeJustificativaPreco(double id_ordem_compra) {
    // CASE over EXISTS gives exactly one row, 1 or 0, whatever the order holds. With a table value
    // of 300 and a margin of 5, a negotiated 305 passes and 305.01 needs a justification. A null
    // on either side makes the comparison unknown, so that negotiated price asks for nothing.
    db::Query q(Data_Base(), {QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM ZORVE_PEC.ITEM_ORDEM_COMPRA_GADO I"),
                              QStringLiteral("                          WHERE I.ID_ORDEM_COMPRA_GADO = :ID AND I.SITUACAO = 'AM')"),
                              QStringLiteral("              OR EXISTS (SELECT 1 FROM ZORVE_PEC.PRECO_ORIGINACAO_ITEM_OC N"),
                              QStringLiteral("                           JOIN ZORVE_PEC.PRECO_ORIGINACAO_ITEM P"),
                              QStringLiteral("                             ON P.ID_PRECO_ORIGINACAO_ITEM = N.ID_PRECO_ORIGINACAO_ITEM"),
                              QStringLiteral("                          WHERE N.ID_ORDEM_COMPRA_GADO = :ID"),
                              QStringLiteral("                            AND N.VALOR_NEGOCIADO > N.VALOR_TABELA + P.VALOR_MARGEM_NEGOCIACAO)"),
                              QStringLiteral("            THEN 1 ELSE 0 END AS JUSTIFICA")});
    q.paramByName(QStringLiteral("ID")).setAsFloat(id_ordem_compra);
    q.open();
    // An empty result means that no justification was needed. One that was needed cannot come back
    // empty, because the blank case below aborts, and fecharOrdemCompraGado relies on this
    // difference.
    if (q.fieldByName(QStringLiteral("JUSTIFICA")).asInteger() != 1) return {};
    auto dialogo = std::make_unique<TF_OrdemCompraJustificativaPreco>(this);
    dialogo->exec();
    // The memo is read while the dialog object still exists. Its text decides, not the result of
    // exec, and text made of spaces alone counts as none.
    const QString texto = dialogo->MemoJustificativa->toPlainText().trimmed();
    if (texto.isEmpty()) {
        Dialogs::warning(tr("Atenção Informe a Justificativa da Negociação Acima da Tabela de Preços"));
        throw Abort();
    }
    return texto;
}

// The order row has just been read back after the server's close and is in edit; what is
// written here is applied in the caller's transaction.
void TF_OrdemCompra::fecharOrdemCompraGado(const QString& justificativa) {
    // The order goes straight to approved when no justification was given and the two parameters
    // hold 2 and 1. Any other combination, or any justification, leaves it closed and waiting for
    // approval.
    const bool automatica = justificativa.isEmpty() && ValorParametroCompra("VALIDAR_COTA_OC") == 2 &&
                            ValorParametroCompra("APROVACAO_PRECO_ACIMA_WF") == 1;
    // The caller may already have the row in edit; calling edit just when it is not keeps both
    // cases working.
    if (!MainTable.isEditing()) MainTable.edit();
    if (automatica) {
        MainTable.fieldByName(QStringLiteral("Situação")).setValue(QStringLiteral("AP"));
        MainTable.fieldByName(QStringLiteral("Descrição Situação")).setValue(tr("Aprovada"));
    } else {
        // Without a new justification the field is left untouched, so a text already stored on the
        // order stays.
        if (!justificativa.isEmpty()) MainTable.fieldByName(QStringLiteral("JUSTIFICATIVA_ACIMA_TABELA")).setValue(justificativa);
        MainTable.fieldByName(QStringLiteral("Situação")).setValue(QStringLiteral("FE"));
        MainTable.fieldByName(QStringLiteral("Descrição Situação")).setValue(tr("Fechada"));
        // The closing date is stored at the start of the day, without the hour.
        MainTable.fieldByName(QStringLiteral("DATA_FECHAMENTO")).setValue(DataServidor().date().startOfDay());
        MainTable.fieldByName(QStringLiteral("USUARIO_FECHAMENTO")).setValue(UsuarioBanco());
    }
    // Post ends the edit of the row and applyUpdates sends it to the database; both branches above
    // depend on this pair.
    MainTable.post();
    MainTable.applyUpdates();
    // An automatic approval has no approver, so the history names the database user. The entry
    // follows the order's own update, so a failure there by exception leaves no history row
    // written.
    if (automatica)
        InsereLog(MainTable.fieldByName(QStringLiteral("Número Ordem Compra")).asFloat(), QStringLiteral("AP"), UsuarioBanco());
}

// The row's id comes from the sequence and the user is stored in upper case, whatever case the
// caller passes.
void TF_OrdemCompra::InsereLog(double ordem_compra, const QString& tipo, const QString& usuario) {
    db::Query q(Data_Base(), {QStringLiteral("INSERT INTO ZORVE_PEC.HISTORICO_APROVACAO_COMPRA"),
                              QStringLiteral("       (ID_HISTORICO_APROVACAO_COMPRA, ID_ORDEM_COMPRA_GADO, TIPO, USUARIO)"),
                              QStringLiteral("VALUES (NEXTVAL('ZORVE_PEC.SQ_HISTORICO_APROVACAO_COMPRA'), :ID, :TIPO, UPPER(:USUARIO))")});
    q.paramByName(QStringLiteral("ID")).setAsFloat(ordem_compra);
    q.paramByName(QStringLiteral("TIPO")).setAsString(tipo);
    q.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
    q.execSql();
}

// The permission is the mere existence of a row for the company and user. The stored name is
// trimmed and both sides are compared in upper case, so a stored ' comprador1 ' matches
// 'Comprador1'. The argument itself is not trimmed by the query.
bool TF_OrdemCompra::PermiteAprovar(double codigo_empresa, const QString& usuario) {
    db::Query q(Data_Base(), {QStringLiteral("SELECT 1 FROM ZORVE_PEC.PERMISSAO_APROVACAO"),
                              QStringLiteral(" WHERE CODIGO_EMPRESA = :EMPRESA"),
                              QStringLiteral("   AND UPPER(TRIM(USUARIO)) = UPPER(:USUARIO)")});
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(codigo_empresa);
    q.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
    q.open();
    return !q.isEmpty();
}
