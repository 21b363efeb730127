// The purchase invoices a title pays ("Nota Entrada") or, for an advance, its compensation
// ("Compensação"): the invoices, the advance's compensated, reimbursed and remaining values,
// the titles it settled, and the files attached to an invoice and its titles.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_DataModule_Library.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "platform/core/DisplayFormat.h"
#include "platform/db/Field.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The columns every source of the invoice list gives, from the invoice N.
const QString kOrdemCompra = QStringLiteral(
    "substr(ZORVE_MAT.PKG_ORDEM_COMPRA_ENTREGUE_CONCATENA_ORDEM_COMPRA(NVL(N.ID_NOTA_ENTRADA, 0)), 1, 250)");

// Whether the title T is a payment form of a cattle settlement.
const QString kFormaDeAcerto = QStringLiteral(
    "EXISTS (SELECT 1 FROM ZORVE_PEC.ACERTO_FORMA_PAGAMENTO AFP WHERE AFP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)");

// Builds the invoice list from three sources joined by UNION ALL. An invoice with no due rows at
// all comes from the title's own link, one with due rows pointing at the title comes through them,
// and a title that is a payment form of a cattle settlement takes only the settlement's invoices.
// The conditions exclude each other, since UNION ALL would show an invoice found by two sources
// twice. Two due rows of one invoice on the same title still give two rows, each with its own
// VALOR_PAGO.
QStringList notaEntradaSql() {
    // The first SELECT of the union names the columns and the other two are matched by position,
    // so a new column has to be added at the same place in all three. The CASE around the category
    // keeps the cell empty when there is none, because concat skips nulls and would leave a lone "
    // - ". In the due row source, ADIANTAMENTO adds up what titles of origin 'A' paid on the whole
    // invoice, not just this title's part.
    return {
        QStringLiteral("WITH T AS (SELECT * FROM ZORVE_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("SELECT /*PRG #4044*/ N.ID_NOTA_ENTRADA SEQUENCIAL_NOTA_ENTRADA, N.NUMERO_NOTA NOTA_ENTRADA, N.ESPECIE, N.SERIE,"),
        QStringLiteral("       N.DATA_ENTRADA, N.DATA_EMISSAO, CASE WHEN C.SEQUENCIAL_CATEGORIA_ENTRADA IS NOT NULL"
                       " THEN concat(C.SEQUENCIAL_CATEGORIA_ENTRADA, ' - ', C.DESCRICAO) END DESC_CATEGORIA,"),
        QStringLiteral("       N.VALOR_TOTAL, X.VALOR_PAGO, X.ADIANTAMENTO, X.ORDEM_COMPRA"),
        QStringLiteral("  FROM ("),
        // The title's own invoice, when it has no due rows.
        QStringLiteral("SELECT N.ID_NOTA_ENTRADA, N.VALOR_TOTAL VALOR_PAGO,"),
        QStringLiteral("       CASE WHEN T.ORIGEM = 'A' THEN T.VALOR ELSE 0 END ADIANTAMENTO, ") + kOrdemCompra + QStringLiteral(" ORDEM_COMPRA"),
        QStringLiteral("  FROM T JOIN ZORVE_MAT.NOTA_ENTRADA N ON N.ID_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ZORVE_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.ID_NOTA_ENTRADA)"),
        QStringLiteral("   AND NOT ") + kFormaDeAcerto,
        QStringLiteral("UNION ALL"),
        // The invoices whose due rows point at the title.
        QStringLiteral("SELECT N.ID_NOTA_ENTRADA, V.VALOR_PAGO,"),
        QStringLiteral("       (SELECT COALESCE(SUM(V2.VALOR_PAGO), 0) FROM ZORVE_MAT.VENCIMENTOS_NOTA V2"
                       " JOIN ZORVE_FIN.TITULO_PAGAR T2 ON T2.SEQUENCIAL_TITULO_PAGAR = V2.SEQUENCIAL_TITULO_PAGAR"
                       " WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.ID_NOTA_ENTRADA AND T2.ORIGEM = 'A'), ") +
            kOrdemCompra,
        QStringLiteral("  FROM T JOIN ZORVE_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN ZORVE_MAT.NOTA_ENTRADA N ON N.ID_NOTA_ENTRADA = V.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral(" WHERE NOT ") + kFormaDeAcerto,
        QStringLiteral("UNION ALL"),
        // The invoices of the cattle settlements the title pays.
        QStringLiteral("SELECT N.ID_NOTA_ENTRADA, N.VALOR_TOTAL,"),
        QStringLiteral("       (SELECT COALESCE(SUM(A2.VALOR_ADIANTAMENTO), 0) FROM ZORVE_PEC.ACERTO_NOTA_FISCAL ANF2"
                       " JOIN ZORVE_PEC.ACERTO A2 ON A2.ID_ACERTO = ANF2.ID_ACERTO WHERE A2.ID_ACERTO = A.ID_ACERTO),"),
        QStringLiteral("       concat(A.ID_ORDEM_COMPRA_GADO, ' - ', to_char(A.DATA, 'DD/MM/YYYY'))"),
        QStringLiteral("  FROM T JOIN ZORVE_PEC.ACERTO_FORMA_PAGAMENTO AFP ON AFP.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  JOIN ZORVE_PEC.ACERTO A ON A.ID_ACERTO = AFP.ID_ACERTO"),
        QStringLiteral("  JOIN ZORVE_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_ACERTO = A.ID_ACERTO"),
        QStringLiteral("  JOIN ZORVE_MAT.NOTA_ENTRADA N ON N.ID_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("       ) X"),
        QStringLiteral("  JOIN ZORVE_MAT.NOTA_ENTRADA N ON N.ID_NOTA_ENTRADA = X.ID_NOTA_ENTRADA"),
        QStringLiteral("  LEFT JOIN ZORVE_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"),
        QStringLiteral(" ORDER BY N.DATA_ENTRADA, N.ID_NOTA_ENTRADA")};
}

// An advance's compensation: what invoices, occurrences and payments compensated and what
// receivables reimbursed, against the advance's value.
QStringList totalSql() {
    // OK holds the advance once it passes the existence checks, and R collects one row per
    // compensation or reimbursement. With an advance of 1000.00, due rows of 300.00 and 200.00 and
    // a receivable of 150.00 with 50.00 still open, COMPENSADO is 500.00, RESARCIDO 100.00 and
    // SALDO 400.00. If the title also has the company's advance occurrence, that source adds the
    // 500.00 the due rows left, making COMPENSADO the full 1000.00. LEAST stops an invoice of
    // 1200.00 from compensating more than the 1000.00 advanced.
    return {
        QStringLiteral("WITH T AS (SELECT T.* FROM ZORVE_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE"
                       " AND T.ORIGEM = 'A' AND COALESCE(T.SITUACAO_APROVACAO, ' ') <> 'R'),"),
        QStringLiteral("OK AS (SELECT T.* FROM T"),
        QStringLiteral("        WHERE EXISTS (SELECT 1 FROM ZORVE_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR)"),
        QStringLiteral("          AND EXISTS (SELECT 1 FROM ZORVE_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = T.CODIGO_EMPRESA)"),
        QStringLiteral("          AND EXISTS (SELECT 1 FROM ZORVE_FIN.CUSTO_TITULO_PAGAR CT JOIN ZORVE_GER.EMPENHO EM"
                       " ON EM.CODIGO_EMPENHO = CT.CODIGO_EMPENHO WHERE CT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("          AND NOT EXISTS (SELECT 1 FROM ZORVE_VEN.ADIANTAMENTO_VIAGEM AV"
                       " WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR)),"),
        QStringLiteral("RES AS (SELECT AF.VALOR VALOR_ADIANTAMENTO, TR.VALOR, TR.SEQUENCIAL_TITULO_RECEBER FROM OK"),
        QStringLiteral("         JOIN ZORVE_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.ID_ADIANTAMENTO_FORNECEDOR = OK.ID_ADIANTAMENTO_FORNECEDOR"),
        QStringLiteral("         JOIN ZORVE_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR"),
        QStringLiteral("         JOIN ZORVE_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER),"),
        QStringLiteral("R AS (SELECT RES.VALOR_ADIANTAMENTO, CAST(0 AS NUMERIC) COMPENSADO,"
                       " RES.VALOR - ZORVE_FIN.PKG_TITULO_RECEBER_VALOR_ABERTO(RES.SEQUENCIAL_TITULO_RECEBER, ZORVE.SYSDATE()) RESARCIDO"
                       " FROM RES"),
        QStringLiteral("      UNION ALL SELECT OK.VALOR, V.VALOR_PAGO, 0 FROM OK"
                       " JOIN ZORVE_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = OK.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("      UNION ALL SELECT OK.VALOR, OK.VALOR - COALESCE((SELECT SUM(V.VALOR_PAGO) FROM ZORVE_MAT.VENCIMENTOS_NOTA V"
                       " WHERE V.SEQUENCIAL_TITULO_PAGAR = OK.SEQUENCIAL_TITULO_PAGAR), 0), 0 FROM OK"),
        QStringLiteral("         WHERE EXISTS (SELECT 1 FROM ZORVE_FIN.HISTORICO_OCORRENCIA H JOIN ZORVE_FIN.PARAMETROS P"
                       " ON P.CODIGO_EMPRESA = OK.CODIGO_EMPRESA AND P.OCORRENCIA_ADIANTAMENTO = H.ID_OCORRENCIA_PAGAR"
                       " WHERE H.SEQUENCIAL_TITULO_PAGAR = OK.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("      UNION ALL SELECT OK.VALOR, LEAST(N.VALOR_TOTAL, OK.VALOR), 0 FROM OK"
                       " JOIN ZORVE_MAT.NOTA_ENTRADA N ON N.ID_NOTA_ENTRADA = OK.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("         WHERE NOT EXISTS (SELECT 1 FROM ZORVE_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.ID_NOTA_ENTRADA)"),
        QStringLiteral("      UNION ALL SELECT TA.VALOR, P.VALOR_PAGO, 0 FROM ZORVE_FIN.TITULO_PAGAR TA"
                       " JOIN ZORVE_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P ON P.SEQUENCIAL_TITULO_ADIANTAMENTO = TA.SEQUENCIAL_TITULO_PAGAR"
                       " WHERE TA.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        QStringLiteral("      UNION ALL SELECT OK.VALOR, NULL, NULL FROM OK WHERE OK.SEQUENCIAL_NOTA_ENTRADA IS NULL"),
        QStringLiteral("         AND NOT EXISTS (SELECT 1 FROM ZORVE_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = OK.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("         AND NOT EXISTS (SELECT 1 FROM RES))"),
        QStringLiteral("SELECT /*PRG #4044*/ R.VALOR_ADIANTAMENTO, COALESCE(SUM(R.COMPENSADO), 0) T_COMPENSADO,"),
        QStringLiteral("       COALESCE(SUM(R.RESARCIDO), 0) T_RESARCIDO,"),
        QStringLiteral("       R.VALOR_ADIANTAMENTO - (COALESCE(SUM(R.COMPENSADO), 0) + COALESCE(SUM(R.RESARCIDO), 0)) SALDO"),
        QStringLiteral("  FROM R GROUP BY R.VALOR_ADIANTAMENTO")};
}

}  // namespace

// Creates the page's widgets and keeps the ones other methods need in members. It has to run
// before LigaNotaEntrada, which connects the attachment button and both grids, and before
// LigaOcorrencias, which connects SpeedButton6.
QWidget* TF_Titulo_Pagar_Detalhe::MontaNotaEntrada() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("TabSheet6"));
    auto* coluna = new QVBoxLayout(aba);

    auto* grupo = new QGroupBox(tr("Nota Entrada"), aba);
    grupo->setObjectName(QStringLiteral("gbNotaEntrada"));
    // Kept in a member because MostraCompensacao limits this group's height when the title is an
    // advance.
    gbNotaEntrada = grupo;
    auto* dentro = new QVBoxLayout(grupo);
    auto* botoes = new QHBoxLayout;
    SpeedButton6 = new QPushButton(tr("&Vencimentos"), grupo);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    // Without a focus policy the button leaves the keyboard focus in the control the user was
    // working in.
    SpeedButton6->setFocusPolicy(Qt::NoFocus);
    B_AnexosNotaEntrada = new QPushButton(tr(" &Anexos"), grupo);
    B_AnexosNotaEntrada->setObjectName(QStringLiteral("B_AnexosNotaEntrada"));
    B_AnexosNotaEntrada->setFocusPolicy(Qt::NoFocus);
    // Starts disabled, as no invoice is loaded yet. The afterOpen and afterScroll handlers of
    // Q_NotaEntrada enable it once there is a row.
    B_AnexosNotaEntrada->setEnabled(false);
    botoes->addWidget(SpeedButton6);
    botoes->addWidget(B_AnexosNotaEntrada);
    botoes->addStretch();
    dentro->addLayout(botoes);
    grdNotaEntrada = new DBGrid(grupo);
    grdNotaEntrada->setObjectName(QStringLiteral("grdNotaEntrada"));
    grdNotaEntrada->setDataSource(&DS_NotaEntrada);
    // The names must match the column aliases in notaEntradaSql. SEQUENCIAL_NOTA_ENTRADA is
    // selected there but not shown here, since it only serves as the key for the attachments
    // window.
    const std::pair<const char*, QString> colunas[] = {
        {"NOTA_ENTRADA", tr("Nota Entrada")}, {"ESPECIE", tr("Espécie")},          {"SERIE", tr("Série")},
        {"DATA_ENTRADA", tr("Data Entrada")}, {"DATA_EMISSAO", tr("Data Emissão")}, {"DESC_CATEGORIA", tr("Categoria")},
        {"VALOR_TOTAL", tr("Valor Total")},   {"VALOR_PAGO", tr("Valor Pago")},     {"ADIANTAMENTO", tr("Valor Adiantamento")},
        {"ORDEM_COMPRA", tr("Ordem Compra")}};
    for (const auto& [campo, titulo] : colunas) grdNotaEntrada->addColumn(QLatin1String(campo), titulo, 100);
    grdNotaEntrada->setReadOnly(true);
    dentro->addWidget(grdNotaEntrada, 1);
    // This label is not bound to a field. Its text is the sum worked out each time Q_NotaEntrada
    // opens.
    lbTotalPagoNota = new QLabel(grupo);
    lbTotalPagoNota->setObjectName(QStringLiteral("lbTotalPagoNota"));
    lbTotalPagoNota->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dentro->addWidget(lbTotalPagoNota);
    coluna->addWidget(grupo, 1);

    auto* totais = new QGroupBox(aba);
    totais->setObjectName(QStringLiteral("p_Total"));
    p_Total = totais;
    auto* g = new QHBoxLayout(totais);
    // These are the four columns of the final SELECT in totalSql, so renaming an alias there means
    // changing it here and in the afterOpen handler of Q_Total.
    const std::pair<const char*, QString> valores[] = {{"VALOR_ADIANTAMENTO", tr("Valor Título")},
                                                       {"T_COMPENSADO", tr("Compensado")},
                                                       {"T_RESARCIDO", tr("Ressarcido")},
                                                       {"SALDO", tr("Saldo")}};
    for (const auto& [campo, legenda] : valores) {
        g->addWidget(new QLabel(legenda, totais));
        auto* t = new DBText(totais);
        // The object name is the prefix plus the field name, for example DBTextSALDO, which keeps
        // the four texts distinguishable by name.
        t->setObjectName(QStringLiteral("DBText") + QLatin1String(campo));
        t->bind(&DS_Total, QLatin1String(campo));
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setMinimumWidth(100);
        g->addWidget(t);
    }
    g->addStretch();
    coluna->addWidget(totais);

    // An advance lists the titles it settled.
    gbTipoBaixa = MontaAba(QStringLiteral("gbTipoBaixa"), grdTipoBaixa, &DS_TipoBaixa,
                           {{"SEQUENCIAL_TITULO_PAGAR", tr("Chave")}, {"NUMERO_TITULO", tr("Número")},
                            {"RAZAO_SOCIAL", tr("Fornecedor")}, {"DATA_BAIXA", tr("Data Baixa")}, {"VALOR_PAGO", tr("Valor Pago")}});
    // This group has the same stretch as the invoice group, but for an advance the invoice group
    // is capped in height, so the settled titles take the room left over.
    coluna->addWidget(gbTipoBaixa, 1);
    // The page has no parent yet, so the caller must place it in a container that takes ownership.
    return aba;
}

// One-time setup, done after the page is built and before AbreNotaEntrada first runs, because that
// method sets parameters named in the SQL given here.
void TF_Titulo_Pagar_Detalhe::LigaNotaEntrada() {
    Q_NotaEntrada.sql().setLines(notaEntradaSql());
    Q_Total.sql().setLines(totalSql());
    // Runs on every open, so formats, total and button state follow the title being shown.
    Q_NotaEntrada.afterOpen = [this](db::Dataset& d) {
        for (const char* campo : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral(",0.00"));
        // Sums by row number instead of moving through the dataset, which leaves the current
        // invoice where it is. Values that are not a Decimal, such as nulls, are skipped: 100.00,
        // null and 50.50 give 150.50. An empty list gives zero.
        Decimal pago = Decimal::fromInt(0);
        const int coluna = d.fieldByName(QStringLiteral("VALOR_PAGO")).index();
        for (int r = 0; r < d.recordCount(); ++r)
            if (const QVariant v = d.valueAt(r, coluna); v.metaType() == QMetaType::fromType<Decimal>()) pago = pago + v.value<Decimal>();
        lbTotalPagoNota->setText(DisplayFormat(QStringLiteral(",0.00;,0.00;,0.00")).format(pago));
        B_AnexosNotaEntrada->setEnabled(!d.isEmpty());
    };
    // Checks again when the current row changes, so the button is not left enabled on an empty
    // list.
    Q_NotaEntrada.afterScroll = [this](db::Dataset& d) { B_AnexosNotaEntrada->setEnabled(!d.isEmpty()); };
    Q_Total.afterOpen = [](db::Dataset& d) {
        for (const char* campo : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    // The file opener is a replaceable function that B_AnexosNotaEntradaClick hands to the
    // attachments window. By default it passes the URL to the desktop's own handler.
    AbreArquivoNotaEntrada = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    connect(B_AnexosNotaEntrada, &QPushButton::clicked, this, guard([this] { B_AnexosNotaEntradaClick(); }));
    // A double click on an invoice or on a settled title changes the current attachment.
    for (DBGrid* grade : {grdNotaEntrada, grdTipoBaixa})
        connect(grade, &QAbstractItemView::doubleClicked, this, guard([this] {
                    // The handler is called directly and not through the button's click(), so the
                    // enabled state has to be tested here. Otherwise a double click would bypass a
                    // disabled button.
                    if (B_ModificaAnexos->isEnabled()) B_ModificaAnexosClick();
                }));
}

// Reloads the totals and the invoices for the current title. It must be called again whenever
// another title becomes current, because the queries keep the key they were last given.
void TF_Titulo_Pagar_Detalhe::AbreNotaEntrada() {
    // Both queries use the same key. A null key compares equal to nothing in SQL, so both would
    // come back empty.
    const QVariant chave = Campo("SEQUENCIAL_TITULO_PAGAR").value();
    Q_Total.close();
    Q_Total.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    // Bound controls stay quiet while the query opens and refresh once afterwards. Each
    // disableControls needs its matching enableControls, or the texts would stop following the
    // data.
    Q_Total.disableControls();
    Q_Total.open();
    Q_Total.enableControls();
    Q_NotaEntrada.close();
    Q_NotaEntrada.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(chave);
    Q_NotaEntrada.disableControls();
    // Opening triggers the afterOpen handler, which refreshes the paid total and the attachment
    // button, so neither needs updating here.
    Q_NotaEntrada.open();
    Q_NotaEntrada.enableControls();
}

// Switches the page between its two layouts. The totals and the settled titles appear only for an
// advance, while the invoice list stays in both.
void TF_Titulo_Pagar_Detalhe::MostraCompensacao(bool adiantamento) {
    p_Total->setVisible(adiantamento);
    gbTipoBaixa->setVisible(adiantamento);
    // QWIDGETSIZE_MAX is Qt's value for no limit. Setting it in the other case removes the 132
    // pixel cap left by an advance shown earlier.
    gbNotaEntrada->setMaximumHeight(adiantamento ? 132 : QWIDGETSIZE_MAX);
}

// Sets today's exchange rate field to zero once the title has nothing left open, and otherwise
// leaves it as it is.
void TF_Titulo_Pagar_Detalhe::ZeraCotacaoSemAberto() {
    // A field can only be written while the record is being edited, so outside that state nothing
    // happens.
    if (!Editando()) return;
    const db::Field& aberto = Campo("VALOR_ABERTO");
    // A null open value means it is not known and must not count as zero, hence the separate test.
    // An open value of 0.00 clears the rate, while 0.01 keeps it.
    if (!aberto.isNull() && aberto.asDecimal() == Decimal::fromInt(0)) Campo("COTACAO_HOJE").setValue(0);
}

// Shows the attachments of the current invoice row in a modal window that lives only for this
// call.
void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick() {
    // The button state alone is not enough, because the method can be called directly. The key
    // read below needs an open query with a current row.
    if (!B_AnexosNotaEntrada->isEnabled() || !Q_NotaEntrada.active() || Q_NotaEntrada.isEmpty()) return;
    TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada janela(this);
    // The opener is set before the window loads or is shown, so it is in place by the time the
    // user can open a file.
    janela.AbreArquivo = AbreArquivoNotaEntrada;
    janela.Abre(Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    // Abre has already loaded the list, so an invoice without attachments ends in a message and
    // the empty window never appears.
    if (janela.Q_NotaEntradaAnexos.isEmpty()) {
        Dialogs::warning(tr("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
        return;
    }
    janela.exec();
}
