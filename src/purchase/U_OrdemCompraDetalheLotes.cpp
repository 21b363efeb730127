// The "Lotes Abate" page of the purchase order detail window: the lots grid, the lot price
// grid on both weight pages, what follows a change of the current lot, and the window's
// rounding.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompraDetalhe.h"

#include <QLayout>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <memory>

namespace {

// Selected rows of the lot grids: white on dark blue.
const QColor kSelecao(10, 36, 106);

// Every control in the list gets the same state, so controls under different rules need separate
// calls. The pointers are used unchecked and must not be null.
void habilita(std::initializer_list<QWidget*> controles, bool ativo) {
    for (QWidget* w : controles) w->setEnabled(ativo);
}

// The palette is changed on a copy and set back, since palette() gives no writable access.
// setColor without a colour group covers active, inactive and disabled alike, so the selected row
// keeps its colours when the focus moves to another control.
void pintaSelecao(DBGrid* grade) {
    QPalette p = grade->palette();
    p.setColor(QPalette::Highlight, kSelecao);
    p.setColor(QPalette::HighlightedText, Qt::white);
    grade->setPalette(p);
}

// Shows or hides the price grid's columns of these fields.
void mostra(DBGrid* grade, std::initializer_list<const char*> campos, bool visivel) {
    // A field the grid has no column for is skipped, unlike in the setup code below, which
    // dereferences columnByField directly.
    for (const char* campo : campos)
        if (GridColumn* c = grade->columnByField(QString::fromUtf8(campo))) c->setVisible(visivel);
}

}  // namespace

// The species sources get their datasets before LigaGradePrecos hands them to its lookup columns.
// LigaGradePrecos also calls PageControlPrecosLoteChange once for the page first shown; the
// connection made last covers the later page changes.
void TF_OrdemCompraDetalhe::LigaLotes() {
    DS_EspecieGado.setDataset(&Q_EspecieGado);
    DS_EspecieGadoPauta.setDataset(&Q_EspecieGadoPauta);
    LigaGradeLotes();
    LigaGradePrecos();
    LigaPrecosLote();
    connect(PageControlPrecosLote, &QTabWidget::currentChanged, this, guard([this](int) { PageControlPrecosLoteChange(); }));
}

// Read-only but for the European Union flag, which is posted as soon as it is clicked; a
// lot cancelled for invoicing is drawn red.
void TF_OrdemCompraDetalhe::LigaGradeLotes() {
    DBGrid* g = cxGrid2DBTableView1;
    g->setDataSource(&DS_LoteAbate);
    // An empty title marks a column that is loaded but hidden. Both are needed:
    // cxGrid2DBTableView1CellClick reads ID_LOTE_ABATE from the selected row, and the cell style
    // below reads SITUACAO_LOTE_ABATE.
    const std::pair<const char*, const char*> colunas[] = {
        {"NUMERO_LOTE", QT_TR_NOOP("Lote")},           {"PECUARISTA", QT_TR_NOOP("Pecuarista")},
        {"PROCEDENCIA", QT_TR_NOOP("Procedência")},    {"ESPECIE", QT_TR_NOOP("Espécie(s)")},
        {"QUANTIDADE", QT_TR_NOOP("Qtde Recebida")},   {"QUANTIDADE_GRAXARIA", QT_TR_NOOP("Graxaria")},
        {"DATA", QT_TR_NOOP("Data Abate")},            {"SEQUENCIA", QT_TR_NOOP("Sequência")},
        {"SITUACAO_LOTE_GRID", QT_TR_NOOP("Situação")}, {"HABILITADO_UE", QT_TR_NOOP("Habilitado União Européia")},
        {"ID_LOTE_ABATE", ""},                         {"SITUACAO_LOTE_ABATE", ""},
        {"SITUACAO_LOTE_DESCRICAO", QT_TR_NOOP("Cancelado")}};
    for (const auto& [campo, titulo] : colunas) {
        GridColumn& c = g->addColumn(QString::fromUtf8(campo), *titulo ? tr(titulo) : QString());
        c.setReadOnly(true);
        if (!*titulo) c.setVisible(false);
    }
    // The loop has just locked every column, so the flag must be unlocked after it. The result is
    // dereferenced unchecked, which relies on HABILITADO_UE staying in the table above.
    // cxGrid2DBTableView1FocusedRecordChanged later locks or unlocks it again for each lot.
    GridColumn& ue = *g->columnByField(QStringLiteral("HABILITADO_UE"));
    ue.setCheck().setReadOnly(false);
    ue.setOnAccepted([this] { Q_LoteAbate.post(); });
    // Several lots can be selected at once, which is why cxGrid2DBTableView1CellClick tests for
    // exactly one row before it takes an id.
    g->setMultiSelect(true);
    // The column argument is ignored, so the whole row turns red. The status is read by row
    // number, not from the current record, because rows other than the current one are painted
    // too.
    g->setCellStyle([g](int row, const GridColumn&, CellStyle& style) {
        if (g->valueAt(row, QStringLiteral("SITUACAO_LOTE_ABATE")).toString() == QLatin1String("C")) style.text = Qt::red;
    });
    pintaSelecao(g);
    // Hooked to the selection rather than to the mouse, so a selection made with the keyboard or
    // by code also updates id_lote_abate.
    connect(g->selectionModel(), &QItemSelectionModel::selectionChanged, this, guard([this] { cxGrid2DBTableView1CellClick(); }));
}

// One grid serves both pages of the lot prices; every column starts locked, and only the
// bonus, the unit prices and the list-value species take the focus.
void TF_OrdemCompraDetalhe::LigaGradePrecos() {
    DBGrid* g = cxGrid1DBBandedTableView1;
    g->setDataSource(&DS_LoteAbatePreco);
    // The sort below compares these two band numbers, so the weighing band has to be created first
    // to come out first.
    const int pesagem = g->addBand(tr("Pesagem"));
    const int nota = g->addBand(tr("Nota Fiscal de Entrada"));
    // One row of the table below: the field, its title (empty for a column shown without one), the
    // number returned by addBand, and the width.
    struct Coluna {
        const char* campo;
        const char* titulo;
        int banda;
        int largura;
    };
    Coluna colunas[] = {
        {"ESPECIE PESAGEM", QT_TR_NOOP("Espécie"), pesagem, 90},
        {"CLASSIFICACAO", QT_TR_NOOP("Clas."), pesagem, 70},
        {"DESCONTO_CLASSIFICACAO", QT_TR_NOOP("Desc"), pesagem, 50},
        {"UNIDADE_DESCONTO", "", pesagem, 30},
        {"TIPIFICACAO", QT_TR_NOOP("Tipif."), pesagem, 50},
        {"DESCONTO", QT_TR_NOOP("Desc(%)"), pesagem, 55},
        {"DESCRICAO", QT_TR_NOOP("Qualid"), pesagem, 70},
        {"DESC_IDADE", QT_TR_NOOP("Idade"), pesagem, 70},
        {"QUANTIDADE", QT_TR_NOOP("Qtde"), pesagem, 50},
        {"PESO", QT_TR_NOOP("Peso Bruto"), pesagem, 85},
        {"RASTREADO", QT_TR_NOOP("Ras."), pesagem, 35},
        {"ESPECIE_PAUTA", QT_TR_NOOP("Espécie Pauta"), nota, 100},
        {"ID_ESPECIE_GADO_NOTA", QT_TR_NOOP("Espécie Nota"), nota, 100},
        {"QUANTIDADE_ACERTO", QT_TR_NOOP("Qtde"), nota, 50},
        {"DESCONTO EFETUADO", QT_TR_NOOP("Desc(%)"), pesagem, 55},
        {"VALOR_BONUS", QT_TR_NOOP("Bônus"), pesagem, 55},
        {"UNIDADE_BONUS", "", pesagem, 30},
        {"PESO_LIQUIDO", QT_TR_NOOP("Peso Líq.(Kg)"), pesagem, 85},
        {"VALOR_UNITARIO_ORIGINAL", QT_TR_NOOP("Unit. Negociado"), nota, 90},
        {"UNITARIO_CALCULADO", QT_TR_NOOP("Unit. Calculado"), nota, 90},
        {"VALOR_UNITARIO", QT_TR_NOOP("Unit. Ajustado"), nota, 90},
        {"TOTAL", QT_TR_NOOP("Total"), nota, 100},
        {"VALOR_DESCONTO_FUNRURAL", QT_TR_NOOP("Vlr.Funrural"), nota, 80},
        {"PERCENTUAL_ESPECIE", QT_TR_NOOP("% Esp."), nota, 55},
        {"PERCENTUAL_TOTAL", QT_TR_NOOP("% Total"), nota, 55},
        {"SITUACAO_APROVACAO", "", pesagem, 30},
        {"DESCONTO_PESO", QT_TR_NOOP("Desc(Kg)"), pesagem, 65},
    };
    const QSet<QString> focaveis{QStringLiteral("VALOR_BONUS"), QStringLiteral("UNIDADE_BONUS"),
                                 QStringLiteral("VALOR_UNITARIO_ORIGINAL"), QStringLiteral("UNITARIO_CALCULADO"),
                                 QStringLiteral("ESPECIE_PAUTA")};
    // Each band shows its columns together, the weighing's first.
    std::stable_sort(std::begin(colunas), std::end(colunas), [](const Coluna& a, const Coluna& b) { return a.banda < b.banda; });
    // The stable sort keeps the table's order inside each band. RASTREADO is thus followed
    // directly by DESCONTO EFETUADO, although ESPECIE_PAUTA, ID_ESPECIE_GADO_NOTA and
    // QUANTIDADE_ACERTO stand between them in the table; those three move behind DESCONTO_PESO,
    // the last weighing column.
    for (const Coluna& c : colunas) {
        const QString campo = QString::fromUtf8(c.campo);
        GridColumn& coluna = g->addColumn(campo, {}, c.largura);
        coluna.setTitle(*c.titulo ? tr(c.titulo) : QStringLiteral(""));  // a unit column has no title
        coluna.setBand(c.banda).setReadOnly(true).setFocusable(focaveis.contains(campo));
    }
    // Hidden but kept in the grid, because the cell style below reads the approval status from it.
    g->columnByField(QStringLiteral("SITUACAO_APROVACAO"))->setVisible(false);
    for (const char* campo : {"CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO"})
        g->columnByField(QLatin1String(campo))->setButton();
    // Both species columns hold an ID_ESPECIE_GADO and show the DESCRICAO found for it, but each
    // searches its own dataset: the list-value species here, the invoice species in the next
    // lookup.
    g->columnByField(QStringLiteral("ESPECIE_PAUTA"))
        ->setLookup(&DS_EspecieGadoPauta, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    g->columnByField(QStringLiteral("ID_ESPECIE_GADO_NOTA"))
        ->setLookup(&DS_EspecieGado, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    const std::pair<const char*, const char*> formatos[] = {
        {"QUANTIDADE", "##,###,##0.0"}, {"VALOR_UNITARIO", "##,########,##0.00######"}, {"TOTAL", "##,###,##0.0000"}};
    // Formats are matched by exact field name and the column is dereferenced unchecked. A field
    // renamed in the column table must be renamed in these lists too, including the space in
    // "DESCONTO EFETUADO".
    for (const auto& [campo, formato] : formatos)
        g->columnByField(QLatin1String(campo))->setDisplayFormat(QLatin1String(formato));
    for (const char* campo : {"PESO", "DESCONTO", "DESCONTO_CLASSIFICACAO", "PESO_LIQUIDO", "DESCONTO EFETUADO",
                              "VALOR_DESCONTO_FUNRURAL", "VALOR_BONUS", "VALOR_UNITARIO_ORIGINAL", "UNITARIO_CALCULADO",
                              "DESCONTO_PESO", "QUANTIDADE_ACERTO", "PERCENTUAL_ESPECIE", "PERCENTUAL_TOTAL"})
        g->columnByField(QString::fromUtf8(campo))->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // A line whose price was refused is drawn red.
    g->setCellStyle([g](int row, const GridColumn&, CellStyle& style) {
        if (g->valueAt(row, QStringLiteral("SITUACAO_APROVACAO")).toString() == QLatin1String("R")) style.text = Qt::red;
    });
    pintaSelecao(g);
    // Runs last because it places the grid on the current page and shows or hides columns that
    // must already exist.
    PageControlPrecosLoteChange();
}

// ---- the current lot ------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::cxGrid2DBTableView1CellClick() {
    // With no row or several rows selected, id_lote_abate keeps its previous value.
    const std::vector<int> selecionados = cxGrid2DBTableView1->selectedRows();
    if (selecionados.size() == 1)
        id_lote_abate =
            db::decimalOf(cxGrid2DBTableView1->valueAt(selecionados.front(), QStringLiteral("ID_LOTE_ABATE"))).toDouble();
}

// What follows a change of the current lot: its price lines, its totals and summary, and the
// buttons and fields its settlement and release allow.
void TF_OrdemCompraDetalhe::cxGrid2DBTableView1FocusedRecordChanged() {
    // Cleared at the start because this method rebuilds the summary itself, through
    // AbreTotaisDoLote.
    resumoLoteAtrasado_ = false;
    const bool lote = Q_LoteAbate.active() && !Q_LoteAbate.isEmpty();
    // Gives a null value when there is no current lot, so the query parameter is cleared instead
    // of keeping the previous lot's id.
    auto doLote = [&](const char* campo) { return lote ? Q_LoteAbate.fieldByName(QLatin1String(campo)).value() : QVariant(); };

    // Must be reopened before AbrePrecosDoLote, which passes this query's ADIANTAMENTO on to the
    // price query.
    Q_AdiantamentoAcerto.close();
    Q_AdiantamentoAcerto.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(doLote("ID_LOTE_ABATE"));
    Q_AdiantamentoAcerto.open();
    AbrePrecosDoLote();
    AbreTotaisDoLote();
    // Only a positive total replaces quantidade_inicial; with no price lines or a zero total it
    // keeps the value it had.
    if (Q_LoteAbatePreco.active() && !Q_LoteAbatePreco.isEmpty() &&
        Q_LoteAbatePreco.fieldByName(QStringLiteral("QUANTIDADE_TOTAL")).asFloat() > 0)
        quantidade_inicial = Q_LoteAbatePreco.fieldByName(QStringLiteral("QUANTIDADE_TOTAL")).asFloat();

    auto inteiro = [&](const char* campo) { return lote ? Q_LoteAbate.fieldByName(QLatin1String(campo)).asInteger() : 0; };
    const bool escreve = !ModoConsulta() && !NO_Update;
    BotoesDoLote();
    SpeedButton39->setEnabled(escreve);
    MenuItem7->setEnabled(escreve);
    // The flag can be edited only if the user may write and the lot's PROPRIEDADE_HABILITADO_UE is
    // not 0. Without a lot, inteiro returns 0, so the column is locked then as well.
    if (GridColumn* ue = cxGrid2DBTableView1->columnByField(QStringLiteral("HABILITADO_UE")))
        ue->setReadOnly(!escreve || inteiro("PROPRIEDADE_HABILITADO_UE") == 0);
    HabilitaBotoesCancelaRetornaLote();
}

// A closed settlement freezes the lot; without a lot there is nothing to change.
void TF_OrdemCompraDetalhe::BotoesDoLote() {
    const bool lote = Q_LoteAbate.active() && !Q_LoteAbate.isEmpty();
    const bool escreve = !ModoConsulta() && !NO_Update;
    // The missing lot is tested first, so EXISTE_ACERTO is read only when there is a record.
    if (!lote || Q_LoteAbate.fieldByName(QStringLiteral("EXISTE_ACERTO")).asInteger() == 1) {
        habilita({SpeedButton1, SpeedButton2, SpeedButton4, b_LiberaFaturamento, DBE_Comissao}, false);
    } else {
        // RegraLiberacao decides SpeedButton1, b_LiberaFaturamento and DBE_Comissao, and reads the
        // current lot unchecked, so it may be called only in this branch. The other two buttons
        // depend on write permission alone.
        RegraLiberacao();
        habilita({SpeedButton2, SpeedButton4}, escreve);
    }
    // These two need only a lot: they stay enabled after settlement and in consultation mode.
    habilita({SpeedButton5, cbxReciboUnico}, lote);
    habilita({SpeedButton3}, lote && !ModoConsulta());
    // Copies the state just given to SpeedButton3, so it has to follow that line. isEnabled() is
    // also false while a parent of the button is disabled.
    MenuItem12->setEnabled(SpeedButton3->isEnabled());
}

// The full reload of prices, totals and buttons runs only while TabSheet12 is shown; on any other
// page only AbreResumoLote is called.
void TF_OrdemCompraDetalhe::SegueLote() {
    if (PageControl2->currentWidget() == TabSheet12) cxGrid2DBTableView1FocusedRecordChanged();
    else AbreResumoLote();
}

// A lot closed at slaughter, or any lot of a live-weight order, may have its prices changed
// and be released until it is released; a released lot may have its release undone while
// no settlement stands. A user who may not change the order changes none of it.
void TF_OrdemCompraDetalhe::RegraLiberacao() {
    const bool escreve = !ModoConsulta() && !NO_Update;
    const bool fechado = !Q_LoteAbate.fieldByName(QStringLiteral("DATA_ENCERRAMENTO")).isNull();
    // Any value other than 1 counts as live weight. With "Peso Morto" = 1 and no
    // DATA_ENCERRAMENTO, the method locks the three controls and returns; with 0, the same open
    // lot goes on to the release test.
    const bool pesoVivo = MainTable->fieldByName(QStringLiteral("Peso Morto")).asInteger() != 1;
    if (!fechado && !pesoVivo) {
        habilita({SpeedButton1, b_LiberaFaturamento, DBE_Comissao}, false);
        return;
    }
    if (Q_LoteAbate.fieldByName(QStringLiteral("DATA_LIBERACAO_FAT")).isNull()) {
        habilita({SpeedButton1, b_LiberaFaturamento, DBE_Comissao}, escreve);
        b_LiberaFaturamento->setIcon(ImageAvanca);
        b_LiberaFaturamento->setToolTip(tr("Libera Ordem de Compra para o Faturamento."));
        // True while the button offers to release and false, further down, while it offers to
        // undo: the flag follows the action on offer, not the lot's present state.
        liberado_faturamento = true;
        if (escreve) liberaDadosNegociacao(true);
        return;
    }
    SpeedButton1->setEnabled(false);
    // Asks the settlement tables directly instead of relying on EXISTE_ACERTO from the loaded lot.
    // A null CANCELADO counts as 0, so such a settlement still stands and blocks the undo. One row
    // is enough, hence the LIMIT.
    auto acerto = std::make_unique<db::Query>(
        Data_Base(), QStringList{QStringLiteral("SELECT 1 FROM ZORVE_PEC.ACERTO_LOTE AL"),
                                 QStringLiteral(" INNER JOIN ZORVE_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
                                 QStringLiteral(" WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE AND COALESCE(A.CANCELADO, 0) = 0"),
                                 QStringLiteral(" LIMIT 1")});
    acerto->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
    acerto->open();
    if (!acerto->isEmpty()) {
        b_LiberaFaturamento->setEnabled(false);
    } else {
        b_LiberaFaturamento->setEnabled(escreve);
        b_LiberaFaturamento->setIcon(ImageRetorna);
        b_LiberaFaturamento->setToolTip(tr("Desfaz Liberação da Ordem de Compra para o Faturamento."));
        liberado_faturamento = false;
        if (escreve) liberaDadosNegociacao(false);
    }
    // Applies to both outcomes above: once a lot is released its commission is locked, whether or
    // not the release can be undone.
    DBE_Comissao->setEnabled(false);
}

// The price lines of the current lot for the weight of the page shown, with the advances of
// the lot's settlements.
void TF_OrdemCompraDetalhe::AbrePrecosDoLote() {
    // Closed before the check below, so the previous lot's lines do not stay on screen when the
    // lots dataset is not open.
    Q_LoteAbatePreco.close();
    if (!Q_LoteAbate.active()) return;
    const bool lote = !Q_LoteAbate.isEmpty();
    const bool carcacas = PageControlPrecosLote->currentWidget() == TabSheetPesoMorto;
    Q_LoteAbatePreco.paramByName(QStringLiteral("ID_LOTE_ABATE"))
        .setValue(lote ? Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value() : QVariant());
    Q_LoteAbatePreco.paramByName(QStringLiteral("TIPO_PESO")).setAsString(carcacas ? QStringLiteral("M") : QStringLiteral("V"));
    Q_LoteAbatePreco.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    Q_LoteAbatePreco.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(MainTable->fieldByName(QStringLiteral("Empresa")).asFloat());
    // Zero stands in when the lot has no advance row. The value comes from Q_AdiantamentoAcerto as
    // last opened; a page change keeps the same lot and so reuses it.
    Q_LoteAbatePreco.paramByName(QStringLiteral("ADIANTAMENTO"))
        .setValue(Q_AdiantamentoAcerto.active() && !Q_AdiantamentoAcerto.isEmpty()
                      ? Q_AdiantamentoAcerto.fieldByName(QStringLiteral("ADIANTAMENTO")).value()
                      : QVariant(0));
    Q_LoteAbatePreco.open();
    RegrasDaLinha(false);
}

// The lot's settled heads and weights and its summary, read together.
void TF_OrdemCompraDetalhe::AbreTotaisDoLote() {
    const bool lote = Q_LoteAbate.active() && !Q_LoteAbate.isEmpty();
    Q_TotalLoteAbatePreco.close();
    Q_TotalLoteAbatePreco.paramByName(QStringLiteral("ID_LOTE_ABATE"))
        .setValue(lote ? Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value() : QVariant());
    Q_TotalLoteAbatePreco.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(NumeroOrdem());
    // Must come before openTogether, which also opens Q_TotalLAPreco, a query this method gives no
    // parameters itself.
    PreparaResumoLote();
    db::Query::openTogether({&Q_TotalLoteAbatePreco, &Q_TotalLAPreco});
}

// The page shown decides the weight of the lines and the columns: the weighing's classes on
// "Carcaças Abatidas", the weight discount on "Peso Vivo".
void TF_OrdemCompraDetalhe::PageControlPrecosLoteChange() {
    QWidget* pagina = PageControlPrecosLote->currentWidget();
    // addWidget reparents the grid, taking it off the other page. Each page therefore needs a
    // layout, and nothing is moved when the grid is already in place.
    if (pagina && cxGrid1DBBandedTableView1->parentWidget() != pagina) pagina->layout()->addWidget(cxGrid1DBBandedTableView1);
    const bool carcacas = pagina == TabSheetPesoMorto;
    mostra(cxGrid1DBBandedTableView1,
           {"CLASSIFICACAO", "DESCONTO_CLASSIFICACAO", "UNIDADE_DESCONTO", "DESCRICAO", "RASTREADO", "VALOR_BONUS",
            "UNIDADE_BONUS"},
           carcacas);
    // The age column needs both conditions: on the carcass page with porIdade_ false it stays
    // hidden.
    mostra(cxGrid1DBBandedTableView1, {"DESC_IDADE"}, carcacas && porIdade_);
    mostra(cxGrid1DBBandedTableView1, {"DESCONTO_PESO"}, !carcacas);
    // Only the price lines are read again, because TIPO_PESO depends on the page; the totals query
    // takes just the lot and the order. The test skips the reload while the lots are not open, as
    // may be the case during setup.
    if (Q_LoteAbate.active()) AbrePrecosDoLote();
}

// ---- rounding and the schedule change -----------------------------------------------------

Decimal TF_OrdemCompraDetalhe::Arredonda(int digitos, const Decimal& valor) {
    // Exact ties go to the even neighbour: with two digits 2.345 gives 2.34 and 2.355 gives 2.36,
    // while 2.3451 is no tie and gives 2.35.
    return valor.round(digitos, RoundingMode::HalfEven);
}

// Tells whether a lot may be entered for the order, and warns the user when it may not. It only
// queries and writes nothing itself.
bool TF_OrdemCompraDetalhe::LancarLoteAbatePreco(double v_idOrdemCompraGado) {
    db::Query q(Data_Base(),
                {QStringLiteral("SELECT CAST(EXISTS (SELECT 1 FROM ZORVE_PEC.ITEM_RECEBIMENTO_GADO I"),
                 QStringLiteral("  INNER JOIN ZORVE_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"),
                 QStringLiteral("  WHERE R.ID_ORDEM_COMPRA_GADO = :ID) AS INTEGER) AS RECEBIDA,"),
                 QStringLiteral(" CAST(EXISTS (SELECT 1 FROM ZORVE_PEC.LOTE_ABATE L"),
                 QStringLiteral("  WHERE L.ID_ORDEM_COMPRA_GADO = :ID) AS INTEGER) AS COM_LOTE")});
    q.paramByName(QStringLiteral("ID")).setAsFloat(v_idOrdemCompraGado);
    // The SELECT has no outer FROM, so it returns exactly one row, with 0 or 1 in each column; an
    // unknown order gives 0 and 0, and the method returns true. No empty check is needed.
    q.open();
    const QString programa = QStringLiteral("\"%1\"").arg(tr("Altera Escala do Abate"));
    // Receipt is tested first, so an order that is both received and has a lot shows only this
    // message, which sends the user straight to the other program.
    if (q.fieldByName(QStringLiteral("RECEBIDA")).asInteger() == 1) {
        Dialogs::warning(tr("Esta Ordem de Compra já foi recebida.") + u'\n' +
                             tr("Caso deseje incluir um novo lote, faça através do programa ") + programa,
                         tr("Atenção"));
        return false;
    }
    if (q.fieldByName(QStringLiteral("COM_LOTE")).asInteger() == 1) {
        Dialogs::warning(tr("Já existe um Lote Abate lançado para esta Ordem de Compra") + u'\n' +
                             tr("Caso deseje incluir um novo lote, somente será possível após o Recebimento do Gado, "
                                "através do programa ") +
                             programa,
                         tr("Atenção"));
        return false;
    }
    return true;
}
