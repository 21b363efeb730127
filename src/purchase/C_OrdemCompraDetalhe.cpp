/*
 * Builds the whole widget tree of the purchase order detail window and ties its order fields to
 * one data source. The constructor first creates the outer tab pages, then calls the Monta
 * methods, which fill those pages through small local factories that create, name, bind and lay
 * out controls. Controls that show a column of the order get `pedido` and a field name; the grids
 * are created here without any source. Order matters: a page must exist before its Monta method
 * runs, and the menus come last because they attach to finished grids. Three small methods then
 * show, test or select a tab page by its pointer. The only signals connected here open context
 * menus.
 */
#include "purchase/C_OrdemCompraDetalhe.h"

#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

namespace {

// Works for any widget type whose constructor accepts just a parent. The parent owns the result,
// so nothing in this code deletes widgets. The object name equals the member name wherever there
// is one, and for the few widgets without a member it is the only handle left for finding them
// later.
template <class T>
T* cria(QWidget* pai, const char* nome) {
    auto* w = new T(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

// A frameless container with a layout of its own. Controls placed in one can be shown, hidden or
// disabled as a unit, which is why several label, edit and button groups sit in a panel rather
// than straight in the page's grid.
QFrame* painel(QWidget* pai, const char* nome) {
    auto* p = cria<QFrame>(pai, nome);
    p->setFrameShape(QFrame::NoFrame);
    return p;
}

// Built without `cria` because the caption goes through the QPushButton constructor. Inside a
// dialog Qt makes push buttons auto-default, so Enter typed in an edit could press one of them;
// turning that off keeps Enter from triggering a button by accident.
QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& hint = {}) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

// A lookup button beside a code edit: small, never the default button.
QPushButton* pesquisa(QWidget* pai, const char* nome, const QString& hint) {
    auto* b = botao(pai, nome, QStringLiteral("..."), hint);
    b->setFixedSize(26, 24);
    // Tab skips the button and goes from code edit to code edit. A mouse click also leaves the
    // focus where it was, so the edit gets no focus-out event before the button's click is
    // handled.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Creates the edit and binds it to one column of `ds`. The field name must match the data set's
// column exactly, accents and spaces included, as in "Código Pecuarista"; a misspelt one still
// compiles.
DBEdit* edit(QWidget* pai, const char* nome, db::DataSource* ds, const QString& campo, int largura) {
    auto* e = cria<DBEdit>(pai, nome);
    e->bind(ds, campo);
    // Zero or a negative width leaves the sizing to the layout; a positive one fixes the width in
    // pixels, so the edits of a column line up whatever they contain.
    if (largura > 0) e->setFixedWidth(largura);
    return e;
}

// The label beside a control: a message about the control's field names it by this text.
QLabel* rotuloDe(const QString& texto, QWidget* campo, QWidget* pai) {
    // The control comes before the parent, and both are QWidget pointers, so swapped arguments
    // still compile. A null control is accepted and yields a label without a buddy, as the city
    // row of the header does.
    auto* l = new QLabel(texto, pai);
    l->setBuddy(campo);
    return l;
}

// A framed, display-only field. It starts at 60 pixels and expands sideways, so in a row of
// fixed-width edits it is the name text that absorbs the spare width. Several functions below have
// a parameter also called `texto`, which hides this one inside them.
DBText* texto(QWidget* pai, const char* nome, db::DataSource* ds, const QString& campo) {
    auto* t = cria<DBText>(pai, nome);
    t->bind(ds, campo);
    t->setFrameShape(QFrame::StyledPanel);
    t->setMinimumWidth(60);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return t;
}

// The caption belongs to the check box itself, so no separate label or buddy is needed, unlike
// with `edit`.
DBCheckBox* marca(QWidget* pai, const char* nome, db::DataSource* ds, const QString& campo, const QString& rotulo) {
    auto* c = cria<DBCheckBox>(pai, nome);
    c->setText(rotulo);
    c->bind(ds, campo);
    return c;
}

// Unlike `edit` and `texto`, this binds nothing: the grid leaves here without source or columns.
// The minimum height keeps a grid usable when two of them share a page and the window is made
// small.
DBGrid* grade(QWidget* pai, const char* nome) {
    auto* g = cria<DBGrid>(pai, nome);
    g->setMinimumHeight(120);
    return g;
}

// The order of the calls is the order of the tabs. `addTab` moves the page into the tab widget's
// internal stack, so afterwards the page's direct parent is no longer `abas`; `tabWidgetDe` exists
// to climb past that.
QWidget* pagina(QTabWidget* abas, const char* nome, const QString& titulo) {
    auto* p = cria<QWidget>(abas, nome);
    abas->addTab(p, titulo);
    return p;
}

// A row of buttons above or beside a grid.
QHBoxLayout* linhaDeBotoes(std::initializer_list<QWidget*> botoes) {
    // The list copies the pointers as they are at the call, so each button must have been created
    // before. The layout has no parent yet: the caller has to hand it to a page layout with
    // `addLayout`, which then owns it. Other widgets, such as a panel or a check box, fit in as
    // well.
    auto* linha = new QHBoxLayout;
    linha->setSpacing(4);
    for (QWidget* b : botoes) linha->addWidget(b);
    // The trailing stretch takes the spare width, so the buttons stay at the left in their natural
    // size.
    linha->addStretch();
    return linha;
}

// Installs the layout on `w` at once. A widget can hold one layout only, and Qt refuses a second
// with a warning, so call this once per page and keep the returned pointer for adding further
// rows.
QVBoxLayout* coluna(QWidget* w, int margem = 6) {
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(margem, margem, margem, margem);
    l->setSpacing(6);
    return l;
}

// The window owns the action, since adding an action to a menu does not transfer ownership. The
// returned pointer is kept in a member so that the entry can be connected, disabled or hidden
// without searching the menu.
QAction* entrada(QWidget* janela, QMenu* menu, const char* nome, const QString& texto) {
    auto* a = new QAction(texto, janela);
    a->setObjectName(QLatin1String(nome));
    menu->addAction(a);
    return a;
}

// Climbs from the page's parent and returns the nearest tab widget. With nested tabs that is the
// inner one: for `TabGeral` the answer is `PageControl1`, not the outer `PageControl2`. A null
// page, or one outside any tab widget, gives null.
QTabWidget* tabWidgetDe(QWidget* page) {
    for (QWidget* w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(w)) return abas;
    return nullptr;
}

}  // namespace

// Relies on the base constructor having set up `ClientArea`, on which the outer column is laid.
// The Monta methods may then run, each filling pages that already exist. `pedido` goes only to
// those that bind order fields; the others create grids and buttons alone.
TCF_OrdemCompraDetalhe::TCF_OrdemCompraDetalhe(db::DataSource* pedido, QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_OrdemCompraDetalhe"));
    setWindowTitle(tr("Detalhe das Ordens de Compra de Matéria Prima"));
    auto* l = coluna(ClientArea, 4);

    PageControl2 = cria<QTabWidget>(ClientArea, "PageControl2");
    // The stretch factor gives the tabs all spare height, so the tool bar added further down keeps
    // its own height at the bottom.
    l->addWidget(PageControl2, 1);
    // These calls fix the tab order from left to right. All pages are created before any is
    // filled, so reordering the tabs means moving lines here and leaves the Monta methods
    // untouched.
    TabSheet2 = pagina(PageControl2, "TabSheet2", tr("Negociação"));
    TabSheet5 = pagina(PageControl2, "TabSheet5", tr("Adiantamentos"));
    TabSheet12 = pagina(PageControl2, "TabSheet12", tr("Lotes Abate"));
    TabSheet9 = pagina(PageControl2, "TabSheet9", tr("Recebimento"));
    tabContaBancaria = pagina(PageControl2, "tabContaBancaria", tr("Contas Bancárias"));
    tabApiIntegracao = pagina(PageControl2, "tabApiIntegracao", tr("API Integração"));
    TabSheet3 = pagina(PageControl2, "TabSheet3", tr("Observação"));
    tabMonitoramento = pagina(PageControl2, "tabMonitoramento", tr("Monitoramento"));
    TbS_GuiaRecolhimentoICMS = pagina(PageControl2, "TbS_GuiaRecolhimentoICMS", tr("Guia Recolhimento ICMS"));

    MontaNegociacao(pedido);
    MontaAdiantamentos();
    MontaLotesAbate(pedido);
    MontaRecebimento();
    MontaContasBancarias();
    MontaOutrasAbas(pedido);
    MontaBarraInferior();
    // `MontaBarraInferior` creates the bar but does not place it; it enters the window's column
    // here, below the tabs.
    l->addWidget(ToolBar2);
    // Must follow the methods that create the grids, because it dereferences `DBGrid13`,
    // `DBGrid15`, `cxGrid2DBTableView1` and others.
    MontaMenus();
    // The adviser code is the first header edit that accepts the focus: the order number and date
    // before it are read-only and refuse it. The assignment has to come after `MontaNegociacao`,
    // which creates the edit.
    FirstTabField = DBEdtAssessor;
    resize(1100, 800);
}

// Hiding a tab keeps the page and its index, so the other pages do not shift and a later call can
// bring it back in the same place. Pass the page itself: for a control inside a page, `indexOf`
// finds nothing and returns -1. A page without a tab widget is ignored.
void TCF_OrdemCompraDetalhe::MostraAba(QWidget* page, bool visivel) {
    if (QTabWidget* abas = tabWidgetDe(page)) abas->setTabVisible(abas->indexOf(page), visivel);
}

// Tells whether the tab is offered, not whether its page is on screen. A page behind another tab
// still counts as visible, and so does an inner page whose outer tab is hidden, as only the
// nearest tab widget is asked. Null gives false.
bool TCF_OrdemCompraDetalhe::AbaVisivel(QWidget* page) {
    QTabWidget* abas = tabWidgetDe(page);
    return abas && abas->isTabVisible(abas->indexOf(page));
}

// Selects the page in its nearest tab widget only. To bring `tabItens` into view from another
// outer tab, `TabSheet2` must be selected with a second call, because nothing here climbs further
// up.
void TCF_OrdemCompraDetalhe::MostraPagina(QWidget* page) {
    if (QTabWidget* abas = tabWidgetDe(page)) abas->setCurrentWidget(page);
}

// ---- "Negociação": header pages above, item pages below ------------------------------------

void TCF_OrdemCompraDetalhe::MontaNegociacao(db::DataSource* pedido) {
    // Stacks two tab widgets on one page: `PageControl1` for the header and `PageControlItens` for
    // the details. The first is added without a stretch factor and the second with 1, so a taller
    // window gives its extra height to the detail grids.
    auto* l = coluna(TabSheet2, 4);
    PageControl1 = cria<QTabWidget>(TabSheet2, "PageControl1");
    TabGeral = pagina(PageControl1, "TabGeral", tr("Geral"));
    TabPesoVivo = pagina(PageControl1, "TabPesoVivo", tr("Peso Vivo"));
    tbPropriedadeRecebimento = pagina(PageControl1, "tbPropriedadeRecebimento", tr("Propriedade Recebimento"));
    // Carries the same caption as `TabPesoVivo` but holds a grid, where the other holds single
    // fields of the order. Tell the two apart by pointer or object name, never by tab text.
    TabPesoVivoLote = pagina(PageControl1, "TabPesoVivoLote", tr("Peso Vivo"));
    l->addWidget(PageControl1);
    MontaCabecalho(pedido);

    MontaPesoVivo(pedido);
    GridPesoVivoLote = grade(TabPesoVivoLote, "GridPesoVivoLote");
    bNegociacaoPesoVivoLote = botao(TabPesoVivoLote, "bNegociacaoPesoVivoLote", tr("Alterar Negociação Peso Vivo"));
    auto* pesoVivoLote = coluna(TabPesoVivoLote);
    pesoVivoLote->addLayout(linhaDeBotoes({bNegociacaoPesoVivoLote}));
    pesoVivoLote->addWidget(GridPesoVivoLote);

    // Grid columns: 0 label, 1 code edit, 2 lookup button, 3 name. `MontaCabecalho` uses the same
    // scheme, so a row added here should keep to it.
    auto* receb = new QGridLayout(tbPropriedadeRecebimento);
    DBEdtPecuaristaReceb = edit(tbPropriedadeRecebimento, "DBEdtPecuaristaReceb", pedido, QStringLiteral("CODIGO_ENTIDADE_RECEB"), 90);
    btnPecuaristaReceb = pesquisa(tbPropriedadeRecebimento, "btnPecuaristaReceb", tr("Pesquisa Proprietários"));
    DBEdtPropriedadeReceb = edit(tbPropriedadeRecebimento, "DBEdtPropriedadeReceb", pedido, QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB"), 90);
    btnPropriedadeReceb = pesquisa(tbPropriedadeRecebimento, "btnPropriedadeReceb", tr("Pesquisa Propriedades Rurais"));
    DBTextPropriedadeReceb = texto(tbPropriedadeRecebimento, "DBTextPropriedadeReceb", pedido, QStringLiteral("DESC_PROPRIEDADE_RECEBIMENTO"));
    btnSolicitacaoReceb = botao(tbPropriedadeRecebimento, "btnSolicitacaoReceb", tr("Solicitar Monitoramento"));
    DBEdtNumeroMonitTacReceb = edit(tbPropriedadeRecebimento, "DBEdtNumeroMonitTacReceb", pedido,
                                    QStringLiteral("NUMERO_MONIT_TAC_RECEB"), 160);
    receb->addWidget(rotuloDe(tr("Pecuarista"), DBEdtPecuaristaReceb, tbPropriedadeRecebimento), 0, 0);
    receb->addWidget(DBEdtPecuaristaReceb, 0, 1);
    receb->addWidget(btnPecuaristaReceb, 0, 2);
    // Created in place with no member to hold it; only its object name or its parent leads back to
    // this text.
    receb->addWidget(texto(tbPropriedadeRecebimento, "DBTextPecuaristaReceb", pedido, QStringLiteral("NOME_ENTIDADE_RECEB")), 0, 3);
    receb->addWidget(rotuloDe(tr("Propriedade Rural"), DBEdtPropriedadeReceb, tbPropriedadeRecebimento), 1, 0);
    receb->addWidget(DBEdtPropriedadeReceb, 1, 1);
    receb->addWidget(btnPropriedadeReceb, 1, 2);
    receb->addWidget(DBTextPropriedadeReceb, 1, 3);
    receb->addWidget(rotuloDe(tr("Número Monitoramento"), DBEdtNumeroMonitTacReceb, tbPropriedadeRecebimento), 2, 0);
    // At 160 pixels this edit is wider than the 90-pixel codes above, so it spans the lookup
    // column too instead of widening the code column alone and pushing the lookup buttons to the
    // right.
    receb->addWidget(DBEdtNumeroMonitTacReceb, 2, 1, 1, 2);
    // Left alignment keeps the button at its natural width; without it the button would fill the
    // whole stretching name column.
    receb->addWidget(btnSolicitacaoReceb, 2, 3, Qt::AlignLeft);
    receb->setColumnStretch(3, 1);
    // Row 3 holds nothing and takes all spare height, which keeps rows 0 to 2 together at the top
    // of the page.
    receb->setRowStretch(3, 1);

    PageControlItens = cria<QTabWidget>(TabSheet2, "PageControlItens");
    TabSheetPrecosNegociados = pagina(PageControlItens, "TabSheetPrecosNegociados", tr("Preços Negociados"));
    // The ampersand marks the Alt shortcut of the tab, here Alt+I. Translations have to carry one
    // as well for the shortcut to survive.
    tabItens = pagina(PageControlItens, "tabItens", tr("&Itens"));
    tabFormaPagamento = pagina(PageControlItens, "tabFormaPagamento", tr("Forma de Pagamento"));
    tabTransporte = pagina(PageControlItens, "tabTransporte", tr("Transporte"));
    tabTabelaDesconto = pagina(PageControlItens, "tabTabelaDesconto", tr("&Tabela de Descontos"));
    l->addWidget(PageControlItens, 1);

    cxGridDBTableView1 = grade(TabSheetPrecosNegociados, "cxGridDBTableView1");
    cxButtonAlteraPrecoNegociado = botao(TabSheetPrecosNegociados, "cxButtonAlteraPrecoNegociado", tr("Alterar Preço Negociado"));
    // The negotiated payment term, for price tables that price by term.
    pnlPrecoNegociadoDiasPrazo = painel(TabSheetPrecosNegociados, "pnlPrecoNegociadoDiasPrazo");
    // Fixed in both directions, the panel stays at the size of its label and edit, so the term
    // sits right beside the price button rather than spreading over the row.
    pnlPrecoNegociadoDiasPrazo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* prazo = new QHBoxLayout(pnlPrecoNegociadoDiasPrazo);
    prazo->setContentsMargins(12, 0, 0, 0);
    // The edit is created before its label because the label takes it as buddy. The layout still
    // puts the label first: position comes from the `addWidget` order, not from creation.
    DBEdit5 = edit(pnlPrecoNegociadoDiasPrazo, "DBEdit5", pedido, QStringLiteral("DIAS_PRAZO_NEGOCIADO"), 60);
    prazo->addWidget(rotuloDe(tr("Prazo Negociado (dias)"), DBEdit5, pnlPrecoNegociadoDiasPrazo));
    prazo->addWidget(DBEdit5);
    auto* precos = coluna(TabSheetPrecosNegociados);
    precos->addLayout(linhaDeBotoes({cxButtonAlteraPrecoNegociado, pnlPrecoNegociadoDiasPrazo}));
    precos->addWidget(cxGridDBTableView1);

    DBGrid13 = grade(tabItens, "DBGrid13");
    SpeedButton6 = botao(tabItens, "SpeedButton6", tr("Incluir"), tr("Inclui Item na Ordem de Compra"));
    SpeedButton11 = botao(tabItens, "SpeedButton11", tr("Alterar"), tr("Altera Item da Ordem de Compra"));
    SpeedButton13 = botao(tabItens, "SpeedButton13", tr("Excluir"), tr("Exclui Item da Ordem de Compra"));
    auto* itens = coluna(tabItens);
    itens->addLayout(linhaDeBotoes({SpeedButton6, SpeedButton11, SpeedButton13}));
    itens->addWidget(DBGrid13);
    // The order's head count and total value, below its items.
    DBTextCabeca = texto(tabItens, "DBTextCabeca", pedido, QStringLiteral("CABECA"));
    DBTextValorTotalItens = texto(tabItens, "DBTextValorTotalItens", pedido, QStringLiteral("Valor Total"));
    // The totals form a row of their own, added to the column after the grid, so they stay in view
    // while the items scroll.
    auto* totais = new QHBoxLayout;
    totais->addStretch();
    totais->addWidget(rotuloDe(tr("Cabeças"), DBTextCabeca, tabItens));
    totais->addWidget(DBTextCabeca);
    totais->addWidget(rotuloDe(tr("Valor Total"), DBTextValorTotalItens, tabItens));
    totais->addWidget(DBTextValorTotalItens);
    itens->addLayout(totais);

    grd_FormaPagamento = grade(tabFormaPagamento, "grd_FormaPagamento");
    SpeedButton15 = botao(tabFormaPagamento, "SpeedButton15", tr("Incluir"), tr("Inclui Forma de Pagamento"));
    SpeedButton16 = botao(tabFormaPagamento, "SpeedButton16", tr("Excluir"), tr("Exclui Forma de Pagamento"));
    btnDisponibilidadeCaixa = botao(tabFormaPagamento, "btnDisponibilidadeCaixa", tr("Disponibilidade de Caixa"));
    auto* formas = coluna(tabFormaPagamento);
    formas->addLayout(linhaDeBotoes({SpeedButton15, SpeedButton16, btnDisponibilidadeCaixa}));
    formas->addWidget(grd_FormaPagamento);

    auto* transp = new QGridLayout(tabTransporte);
    AdrockDBRadioGroup1 = cria<DBRadioGroup>(tabTransporte, "AdrockDBRadioGroup1");
    AdrockDBRadioGroup1->setTitle(tr("Frete por conta do"));
    // Captions and stored values run in parallel: choosing "Comprador" stands for "C" and
    // "Produtor" for "P". Captions are translated and values are not, so a further option needs an
    // entry at the same position in both lists.
    AdrockDBRadioGroup1->setItems({tr("Comprador"), tr("Produtor")}, {QStringLiteral("C"), QStringLiteral("P")}, 2);
    AdrockDBRadioGroup1->bind(pedido, QStringLiteral("Tipo Frete"));
    DBEdtTransportadora = edit(tabTransporte, "DBEdtTransportadora", pedido, QStringLiteral("Código Transportadora"), 90);
    b_transportadora = pesquisa(tabTransporte, "b_transportadora", tr("Pesquisa Transportadoras"));
    DBTextTransportadora = texto(tabTransporte, "DBTextTransportadora", pedido, QStringLiteral("Razão Social Transportadora"));
    cxDBRoteiro = cria<DBMemo>(tabTransporte, "cxDBRoteiro");
    cxDBRoteiro->bind(pedido, QStringLiteral("ROTEIRO"));
    AdrockDBRadioGroup1->setMaximumWidth(320);
    // The group spans all four columns but is left-aligned and capped at 320 pixels; otherwise it
    // would stretch over the full page width.
    transp->addWidget(AdrockDBRadioGroup1, 0, 0, 1, 4, Qt::AlignLeft);
    transp->addWidget(rotuloDe(tr("Transportadora"), DBEdtTransportadora, tabTransporte), 1, 0);
    transp->addWidget(DBEdtTransportadora, 1, 1);
    transp->addWidget(b_transportadora, 1, 2);
    transp->addWidget(DBTextTransportadora, 1, 3);
    // The memo beside it is several lines tall, so the label is aligned to the top to sit next to
    // the first line instead of the middle.
    transp->addWidget(rotuloDe(tr("Roteiro"), cxDBRoteiro, tabTransporte), 2, 0, Qt::AlignTop);
    transp->addWidget(cxDBRoteiro, 2, 1, 1, 3);
    transp->setColumnStretch(3, 1);

    GridTabelaDesconto = grade(tabTabelaDesconto, "GridTabelaDesconto");
    btnIncluirTabelaDesconto = botao(tabTabelaDesconto, "btnIncluirTabelaDesconto", tr("Incluir"), tr("Inclui Tabela de Desconto"));
    btnAlterarTabelaDesconto = botao(tabTabelaDesconto, "btnAlterarTabelaDesconto", tr("Alterar"), tr("Altera Tabela de Desconto"));
    auto* descontos = coluna(tabTabelaDesconto);
    descontos->addLayout(linhaDeBotoes({btnIncluirTabelaDesconto, btnAlterarTabelaDesconto}));
    descontos->addWidget(GridTabelaDesconto);
}

// The header: who sells, who buys, where from and when, in label / code / lookup / name rows.
void TCF_OrdemCompraDetalhe::MontaCabecalho(db::DataSource* pedido) {
    // Lays out the general page in three blocks from top to bottom: the code rows in `Panel25`, a
    // row of negotiation options, and a grid of flags. `Panel25` has a four-column grid in which
    // the running counter `linha` gives each row its place.
    auto* base = coluna(TabGeral, 4);
    Panel25 = painel(TabGeral, "Panel25");
    base->addWidget(Panel25);
    auto* g = new QGridLayout(Panel25);
    g->setContentsMargins(2, 2, 2, 2);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // Fixes the parent to `Panel25`, so it suits only controls lying directly in that panel. Rows
    // with a panel of their own call `rotuloDe` with that panel instead.
    auto rotulo = [&](const QString& t, QWidget* campo) { return rotuloDe(t, campo, Panel25); };

    // Row 0: number, state, dates.
    DBEdtNumero = edit(Panel25, "DBEdtNumero", pedido, QStringLiteral("Número Ordem Compra"), 90);
    // Number and date are shown in edits but cannot be typed into; refusing the focus as well
    // keeps them out of the Tab sequence.
    DBEdtNumero->setReadOnly(true);
    DBEdtNumero->setFocusPolicy(Qt::NoFocus);
    DBTextSituacao = texto(Panel25, "DBTextSituacao", pedido, QStringLiteral("Descrição Situação"));
    DBEdtData = edit(Panel25, "DBEdtData", pedido, QStringLiteral("Data"), 90);
    DBEdtData->setReadOnly(true);
    DBEdtData->setFocusPolicy(Qt::NoFocus);
    AdrockDBDateTimeEdit1 = cria<DBDateEdit>(Panel25, "AdrockDBDateTimeEdit1");
    AdrockDBDateTimeEdit1->bind(pedido, QStringLiteral("Data Embarque"));
    AdrockDBDateTimeEdit2 = cria<DBDateEdit>(Panel25, "AdrockDBDateTimeEdit2");
    AdrockDBDateTimeEdit2->bind(pedido, QStringLiteral("Data Abate"));
    // Made by hand rather than with `rotuloDe` so that it gets an object name and a member, and
    // can be shown or hidden together with its date edit. The buddy therefore has to be set
    // explicitly below.
    lblValidade = cria<QLabel>(Panel25, "lblValidade");
    lblValidade->setText(tr("Validade"));
    DBDateValidade = cria<DBDateEdit>(Panel25, "DBDateValidade");
    lblValidade->setBuddy(DBDateValidade);
    DBDateValidade->bind(pedido, QStringLiteral("DATA_VALIDADE"));
    auto* datas = new QHBoxLayout;
    datas->addWidget(DBTextSituacao, 1);
    // The first entry spells out its pair type and the compiler takes the type of the whole list
    // from it, which lets the others be bare braces. Keep a typed entry in the list when
    // reordering it.
    for (auto [r, w] : {std::pair<QString, QWidget*>{tr("Data"), DBEdtData}, {tr("Embarque"), AdrockDBDateTimeEdit1},
                        {tr("Abate"), AdrockDBDateTimeEdit2}}) {
        datas->addSpacing(8);
        datas->addWidget(rotulo(r, w));
        datas->addWidget(w);
    }
    datas->addSpacing(8);
    datas->addWidget(lblValidade);
    datas->addWidget(DBDateValidade);
    g->addWidget(rotulo(tr("Número"), DBEdtNumero), 0, 0);
    g->addWidget(DBEdtNumero, 0, 1);
    // Column 2 stays empty in this row, as there is no lookup button. The state and the dates
    // share column 3, the stretching one.
    g->addLayout(datas, 0, 3);

    // Code rows: label, code edit, lookup button, name.
    int linha = 1;
    // Captures `linha` by reference and advances it after placing the row. Rows that do not fit
    // this pattern must advance it themselves, or the next call would put its widgets into the
    // same cells.
    auto codigo = [&](const QString& r, DBEdit* e, QPushButton* b, DBText* nome) {
        g->addWidget(rotulo(r, e), linha, 0);
        g->addWidget(e, linha, 1);
        g->addWidget(b, linha, 2);
        g->addWidget(nome, linha, 3);
        ++linha;
    };
    DBEdtAssessor = edit(Panel25, "DBEdtAssessor", pedido, QStringLiteral("Código Assessor"), 90);
    SpeedButton12 = pesquisa(Panel25, "SpeedButton12", tr("Pesquisa Acessores"));
    DBTextAssessor = texto(Panel25, "DBTextAssessor", pedido, QStringLiteral("Assessor Pecuário"));
    codigo(tr("Assessor"), DBEdtAssessor, SpeedButton12, DBTextAssessor);
    DBEdit2 = edit(Panel25, "DBEdit2", pedido, QStringLiteral("Código Pecuarista"), 90);
    SpeedButton9 = pesquisa(Panel25, "SpeedButton9", tr("Pesquisa Proprietários"));
    DBTextPecuarista = texto(Panel25, "DBTextPecuarista", pedido, QStringLiteral("Pecuarista"));
    codigo(tr("Pecuarista"), DBEdit2, SpeedButton9, DBTextPecuarista);
    DBEdit3 = edit(Panel25, "DBEdit3", pedido, QStringLiteral("ID_PROPRIEDADE_RURAL"), 90);
    SpeedButton10 = pesquisa(Panel25, "SpeedButton10", tr("Pesquisa Propriedades Rurais"));
    DBTextPropriedade = texto(Panel25, "DBTextPropriedade", pedido, QStringLiteral("Propriedade Rural"));
    codigo(tr("Propriedade"), DBEdit3, SpeedButton10, DBTextPropriedade);

    // City, state and the rural environmental registry beside them.
    DBTextCidade = texto(Panel25, "DBTextCidade", pedido, QStringLiteral("Cidade"));
    lblCAR = cria<QLabel>(Panel25, "lblCAR");
    lblCAR->setText(tr("CAR"));
    DBTextCAR = texto(Panel25, "DBTextCAR", pedido, QStringLiteral("NUMERO_CAR"));
    auto* local = new QHBoxLayout;
    // City and registry number share the leftover width 2 to 3: of 500 pixels for the pair, the
    // city gets 200 and the registry 300. The state between them has no stretch factor and stays
    // small.
    local->addWidget(DBTextCidade, 2);
    local->addWidget(texto(Panel25, "DBTextUF", pedido, QStringLiteral("UF")));
    local->addSpacing(8);
    local->addWidget(lblCAR);
    local->addWidget(DBTextCAR, 3);
    // A null buddy, because the city is display-only and there is no edit for the label to point
    // to.
    g->addWidget(rotulo(tr("Cidade"), nullptr), linha, 0);
    g->addLayout(local, linha, 1, 1, 3);
    ++linha;

    // The buyer row is one panel across all grid columns, so it can be hidden whole and then takes
    // no room. The price is that the outer grid no longer aligns its parts, so the label width has
    // to be set by hand.
    Panel5 = painel(Panel25, "Panel5");
    auto* comprador = new QHBoxLayout(Panel5);
    comprador->setContentsMargins(0, 0, 0, 0);
    DBEdtComprador = edit(Panel5, "DBEdtComprador", pedido, QStringLiteral("Código Funcionário"), 90);
    SpeedButton14 = pesquisa(Panel5, "SpeedButton14", tr("Pesquisa Compradores"));
    DBTextComprador = texto(Panel5, "DBTextComprador", pedido, QStringLiteral("Comprador Ordem Compra"));
    auto* lblComprador = rotuloDe(tr("Comprador"), DBEdtComprador, Panel5);
    // The label column of the header grid, wide enough for the longest label in the chosen
    // language, so the buyer and slaughter-responsible rows line up with the rows above.
    int larguraRotulo = 0;
    // List here each caption used in column 0. If the widest one measures 70 pixels, the result is
    // 74, used as the column's minimum and as the fixed width of the two panel labels. A longer
    // caption left out would widen the grid column but not those labels, and the rows would no
    // longer line up.
    for (const QString& r : {tr("Número"), tr("Assessor"), tr("Pecuarista"), tr("Propriedade"), tr("Cidade"),
                             tr("Comprador"), tr("Procedência"), tr("Moeda"), tr("Resp. Abate")})
        larguraRotulo = std::max(larguraRotulo, fontMetrics().horizontalAdvance(r) + 4);
    g->setColumnMinimumWidth(0, larguraRotulo);
    lblComprador->setFixedWidth(larguraRotulo);
    comprador->addWidget(lblComprador);
    comprador->addWidget(DBEdtComprador);
    comprador->addWidget(SpeedButton14);
    comprador->addWidget(DBTextComprador, 1);
    // Spans all four columns and advances the counter in the same step, so the origin row that
    // follows gets a row of its own.
    g->addWidget(Panel5, linha++, 0, 1, 4);

    DBEdt_Procedencia = edit(Panel25, "DBEdt_Procedencia", pedido, QStringLiteral("SIGLA"), 90);
    b_destino_abate = pesquisa(Panel25, "b_destino_abate", tr("Pesquisa Procedência"));
    DBTextProcedencia = texto(Panel25, "DBTextProcedencia", pedido, QStringLiteral("DESCRICAO_DESTINO_ABATE"));
    codigo(tr("Procedência"), DBEdt_Procedencia, b_destino_abate, DBTextProcedencia);
    DBEdtMoeda = edit(Panel25, "DBEdtMoeda", pedido, QStringLiteral("Código Moeda"), 90);
    b_moeda = pesquisa(Panel25, "b_moeda", tr("Pesquisa Moedas"));
    DBTextMoeda = texto(Panel25, "DBTextMoeda", pedido, QStringLiteral("Descrição Moeda"));
    codigo(tr("Moeda"), DBEdtMoeda, b_moeda, DBTextMoeda);

    // Built like the buyer row: one panel that can vanish as a whole, zero margins, and the shared
    // label width to keep its edit under the others.
    pnlResponsavelAbate = painel(Panel25, "pnlResponsavelAbate");
    auto* resp = new QHBoxLayout(pnlResponsavelAbate);
    resp->setContentsMargins(0, 0, 0, 0);
    DBEDT_ResponsavelAbate = edit(pnlResponsavelAbate, "DBEDT_ResponsavelAbate", pedido, QStringLiteral("CODIGO_RESPONSAVEL_ABATE"), 90);
    BTN_ResponsavelAbate = pesquisa(pnlResponsavelAbate, "BTN_ResponsavelAbate", tr("Pesquisa Responsável pelo Abate"));
    DBTextResponsavelAbate = texto(pnlResponsavelAbate, "DBTextResponsavelAbate", pedido, QStringLiteral("RESPONSAVEL_ABATE"));
    auto* lblResp = rotuloDe(tr("Resp. Abate"), DBEDT_ResponsavelAbate, pnlResponsavelAbate);
    lblResp->setFixedWidth(larguraRotulo);
    resp->addWidget(lblResp);
    resp->addWidget(DBEDT_ResponsavelAbate);
    resp->addWidget(BTN_ResponsavelAbate);
    resp->addWidget(DBTextResponsavelAbate, 1);
    g->addWidget(pnlResponsavelAbate, linha++, 0, 1, 4);
    // Only the name column grows with the window; labels, codes and lookup buttons keep their
    // widths.
    g->setColumnStretch(3, 1);

    // Negotiation options: slaughter type, basis, term, receipt order, flags.
    auto* opcoes = new QHBoxLayout;
    pnlTipoAbate = painel(TabGeral, "pnlTipoAbate");
    auto* tipo = new QHBoxLayout(pnlTipoAbate);
    tipo->setContentsMargins(0, 0, 0, 0);
    cxDBRadioGroup1 = cria<DBRadioGroup>(pnlTipoAbate, "cxDBRadioGroup1");
    cxDBRadioGroup1->setTitle(tr("Tipo Abate"));
    cxDBRadioGroup1->setItems({tr("Próprio"), tr("Terceiros")}, {QStringLiteral("P"), QStringLiteral("T")}, 2);
    cxDBRadioGroup1->bind(pedido, QStringLiteral("TIPO_ABATE"));
    tipo->addWidget(cxDBRadioGroup1);
    opcoes->addWidget(pnlTipoAbate);
    cxDBRadioGroupNegociacao = cria<DBRadioGroup>(TabGeral, "cxDBRadioGroupNegociacao");
    cxDBRadioGroupNegociacao->setTitle(tr("Negociação"));
    // The bound field is "Peso Morto", so the group works as a yes/no choice on it: "1" is dead
    // weight and "0" is live weight. Swapping the captions without the values would invert the
    // meaning of stored orders.
    cxDBRadioGroupNegociacao->setItems({tr("Peso Morto"), tr("Peso Vivo")}, {QStringLiteral("1"), QStringLiteral("0")}, 2);
    cxDBRadioGroupNegociacao->bind(pedido, QStringLiteral("Peso Morto"));
    opcoes->addWidget(cxDBRadioGroupNegociacao);

    grpMercadoFuturo = cria<QGroupBox>(TabGeral, "grpMercadoFuturo");
    grpMercadoFuturo->setTitle(tr("Mercado Futuro"));
    auto* futuro = new QVBoxLayout(grpMercadoFuturo);
    DBCheckMercadoFuturo = marca(grpMercadoFuturo, "DBCheckMercadoFuturo", pedido, QStringLiteral("NEGOCIACAO_MERCADO_FUTURO"),
                                 tr("Negociação Mercado Futuro"));
    futuro->addWidget(DBCheckMercadoFuturo);
    DBTextSituacaoMercadoFuturo =
        texto(grpMercadoFuturo, "DBTextSituacaoMercadoFuturo", pedido, QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO"));
    futuro->addWidget(DBTextSituacaoMercadoFuturo);
    DBMemoJustificaRecusa = cria<DBMemo>(grpMercadoFuturo, "DBMemoJustificaRecusa");
    DBMemoJustificaRecusa->bind(pedido, QStringLiteral("JUSTIFICA_RECUSA_NEGOCIACAO"));
    // The refusal reason can be read here but not changed. The fixed height of 48 pixels keeps a
    // long text from pushing the option row taller; the rest has to be scrolled.
    DBMemoJustificaRecusa->setReadOnly(true);
    DBMemoJustificaRecusa->setFixedHeight(48);
    futuro->addWidget(DBMemoJustificaRecusa);
    opcoes->addWidget(grpMercadoFuturo);

    // Stacks the receipt-order panel and the signature-card panel in the last column of the
    // options row. The stretch after them keeps both at the top, and if the first is hidden the
    // second moves up.
    auto* prazos = new QVBoxLayout;
    pnlOrdemRecebimento = painel(TabGeral, "pnlOrdemRecebimento");
    auto* ordem = new QHBoxLayout(pnlOrdemRecebimento);
    ordem->setContentsMargins(0, 0, 0, 0);
    DBEditOrdemRecebimento = edit(pnlOrdemRecebimento, "DBEditOrdemRecebimento", pedido, QStringLiteral("ID_ORDEM_RECEBIMENTO"), 80);
    bPesquisaOrdemRecebimento = pesquisa(pnlOrdemRecebimento, "bPesquisaOrdemRecebimento", tr("Pesquisa Ordem de Recebimento"));
    ordem->addWidget(rotuloDe(tr("Ordem Recebimento"), DBEditOrdemRecebimento, pnlOrdemRecebimento));
    ordem->addWidget(DBEditOrdemRecebimento);
    ordem->addWidget(bPesquisaOrdemRecebimento);
    b_vincularOrdemRecebimento = botao(pnlOrdemRecebimento, "b_vincularOrdemRecebimento", tr("Vincular Recebimento"));
    ordem->addWidget(b_vincularOrdemRecebimento);
    prazos->addWidget(pnlOrdemRecebimento);
    pnlCartaoAssinatura = painel(TabGeral, "pnlCartaoAssinatura");
    auto* cartao = new QHBoxLayout(pnlCartaoAssinatura);
    cartao->setContentsMargins(10, 6, 10, 6);
    // A plain child frame does not paint a background of its own. With this on, a colour set in
    // the panel's palette shows up behind the label.
    pnlCartaoAssinatura->setAutoFillBackground(true);
    lblCartaoAssinatura = cria<QLabel>(pnlCartaoAssinatura, "lblCartaoAssinatura");
    lblCartaoAssinatura->setAlignment(Qt::AlignCenter);
    cartao->addWidget(lblCartaoAssinatura);
    prazos->addWidget(pnlCartaoAssinatura);
    prazos->addStretch();
    // The view button sits in the top tool bar, beside leaving, while a valid card is on file.
    bVisualizarCartaoAssinatura = addToolButton(QStringLiteral("bVisualizarCartaoAssinatura"), tr("&Cartão Assinatura"), {});
    bVisualizarCartaoAssinatura->setFixedWidth(130);
    bVisualizarCartaoAssinatura->setFocusPolicy(Qt::NoFocus);
    // Starts hidden and needs an explicit `show()` to appear.
    bVisualizarCartaoAssinatura->hide();
    opcoes->addLayout(prazos);
    opcoes->addStretch();
    base->addLayout(opcoes);

    auto* marcas = new QGridLayout;
    DBCheckBox1 = marca(TabGeral, "DBCheckBox1", pedido, QStringLiteral("COMPRA_TRANSFERENCIA"), tr("Compra Transferência"));
    DBCheckBox2 = marca(TabGeral, "DBCheckBox2", pedido, QStringLiteral("Pesar Balança"), tr("Pesar na Balança"));
    DBCheckBox4 = marca(TabGeral, "DBCheckBox4", pedido, QStringLiteral("Funrural"), tr("Funrural Livre"));
    DBCheckBox5 = marca(TabGeral, "DBCheckBox5", pedido, QStringLiteral("PARTICIPA_PROGRAMA_BONUS"), tr("Participa Programa Bônus"));
    DBCheckRastreado = marca(TabGeral, "DBCheckRastreado", pedido, QStringLiteral("RASTREADO"), tr("Rastreado"));
    DBCheckDesconsideraDespesa = marca(TabGeral, "DBCheckDesconsideraDespesa", pedido,
                                       QStringLiteral("DESCONSIDERA_DESPESA_ACESSORIA"), tr("Desconsidera Despesas Acessórias"));
    DBCheckEtiquetaCouro = marca(TabGeral, "DBCheckEtiquetaCouro", pedido, QStringLiteral("IMPRIMIR_ETIQUETA_COURO"),
                                 tr("Imprimir Etiqueta Couro"));
    int i = 0;
    // This list, not the creation order above, decides the cells: index i goes to row i / 4,
    // column i % 4. `DBCheckBox1` with index 3 lands in (0, 3), `DBCheckBox5` with 4 in (1, 0),
    // and the last, index 6, in (1, 2).
    for (DBCheckBox* c : {DBCheckBox2, DBCheckRastreado, DBCheckBox4, DBCheckBox1, DBCheckBox5, DBCheckDesconsideraDespesa,
                          DBCheckEtiquetaCouro}) {
        marcas->addWidget(c, i / 4, i % 4);
        ++i;
    }

    pnlFunrural = painel(TabGeral, "pnlFunrural");
    auto* funrural = new QHBoxLayout(pnlFunrural);
    funrural->setContentsMargins(0, 0, 0, 0);
    // This label and the next start without text. A literal percent sign follows the second one,
    // so its text should be the bare number.
    lblFunrural = cria<QLabel>(pnlFunrural, "lblFunrural");
    lblAliquotaFunrural = cria<QLabel>(pnlFunrural, "lblAliquotaFunrural");
    DBTextFunrural = texto(pnlFunrural, "DBTextFunrural", pedido, QStringLiteral("VALOR_FUNRURAL"));
    funrural->addWidget(lblFunrural);
    funrural->addWidget(lblAliquotaFunrural);
    funrural->addWidget(new QLabel(QStringLiteral("%"), pnlFunrural));
    funrural->addWidget(DBTextFunrural);
    // Takes (1, 3), the first cell the seven check boxes leave free. An eighth check box in the
    // list would get index 7 and fall on the same cell, so the panel would have to move.
    marcas->addWidget(pnlFunrural, 1, 3);
    // Column 4 is empty and absorbs the spare width, keeping the flags close together at the left.
    marcas->setColumnStretch(4, 1);
    base->addLayout(marcas);
    base->addStretch();
}

// ---- "Adiantamentos" ----------------------------------------------------------------------

void TCF_OrdemCompraDetalhe::MontaAdiantamentos() {
    // Needs no data source, since the page has only grids and buttons. The advances grid has
    // stretch 2 and the contracts grid 1, so of 300 spare pixels they take about 200 and 100.
    auto* l = coluna(TabSheet5);
    DBGrid15 = grade(TabSheet5, "DBGrid15");
    SpeedButton18 = botao(TabSheet5, "SpeedButton18", tr("Incluir"), tr("Inclui Adiantamento na Ordem de Compra"));
    SpeedButton19 = botao(TabSheet5, "SpeedButton19", tr("Alterar"), tr("Altera Adiantamento da Ordem de Compra"));
    SpeedButton20 = botao(TabSheet5, "SpeedButton20", tr("Excluir"), tr("Exclui Adiantamento da Ordem de Compra"));
    SpeedButton7 = botao(TabSheet5, "SpeedButton7", tr("Gera Título"), tr("Gera Título"));
    SpeedButton8 = botao(TabSheet5, "SpeedButton8", tr("Imprimir Recibo"), tr("Imprimir Recibo"));
    l->addLayout(linhaDeBotoes({SpeedButton18, SpeedButton19, SpeedButton20, SpeedButton7, SpeedButton8}));
    l->addWidget(DBGrid15, 2);
    l->addWidget(new QLabel(tr("Contratos de Venda"), TabSheet5));
    GridContratoVenda = grade(TabSheet5, "GridContratoVenda");
    // Contracts are for reading here: cells cannot be edited, and neither a button nor a context
    // menu is attached to this grid.
    GridContratoVenda->setReadOnly(true);
    l->addWidget(GridContratoVenda, 1);
}

// ---- "Peso Vivo": what the buyer types at the origin, what the plant's weighings give ------

void TCF_OrdemCompraDetalhe::MontaPesoVivo(db::DataSource* pedido) {
    // Puts two group boxes side by side: four editable fields at the left, six display values at
    // the right. The boxes are locals, as the window keeps members only for the controls inside
    // them.
    auto* l = coluna(TabPesoVivo);
    auto* origem = cria<QGroupBox>(TabPesoVivo, "grpPesoOrigem");
    origem->setTitle(tr("Origem"));
    auto* resultado = cria<QGroupBox>(TabPesoVivo, "grpResultadoPesoVivo");
    resultado->setTitle(tr("Resultado"));
    auto* go = new QGridLayout(origem);
    auto* gr = new QGridLayout(resultado);
    // Appends a caption and control below whatever the grid already holds. Qt counts one row even
    // in an empty grid, so the first pair goes to row 1 and row 0 stays empty; the next call then
    // finds a count of 2. Both boxes start the same way, so their rows remain level.
    auto linha = [](QGridLayout* g, QWidget* pai, const QString& rotulo, QWidget* campo) {
        const int n = g->rowCount();
        g->addWidget(rotuloDe(rotulo, campo, pai), n, 0);
        g->addWidget(campo, n, 1);
    };
    DBEdtPesoOrigem = edit(origem, "DBEdtPesoOrigem", pedido, QStringLiteral("PESO_ORIGEM"), 110);
    DBEdtRendimentoNegociado = edit(origem, "DBEdtRendimentoNegociado", pedido, QStringLiteral("RENDIMENTO_NEGOCIADO"), 110);
    DBEdtPrejuizoLucroLote = edit(origem, "DBEdtPrejuizoLucroLote", pedido, QStringLiteral("PREJUIZO_LUCRO_LOTE"), 110);
    DBEdtAumentoDiminuicaoCusto =
        edit(origem, "DBEdtAumentoDiminuicaoCusto", pedido, QStringLiteral("AUMENTO_DIMINUICAO_CUSTO"), 110);
    linha(go, origem, tr("Peso Origem (Kg)"), DBEdtPesoOrigem);
    linha(go, origem, tr("Rendimento Negociado (%)"), DBEdtRendimentoNegociado);
    linha(go, origem, tr("Prejuízo/Lucro do Lote"), DBEdtPrejuizoLucroLote);
    linha(go, origem, tr("Aumento/Diminuição do Custo"), DBEdtAumentoDiminuicaoCusto);

    // These two are made with `cria` rather than `texto` because they are not bound to the order
    // here; the loop below gives them only their look.
    DBTextPesoAbate = cria<DBText>(resultado, "DBTextPesoAbate");
    DBTextCabecasAbate = cria<DBText>(resultado, "DBTextCabecasAbate");
    for (DBText* t : {DBTextPesoAbate, DBTextCabecasAbate}) {
        t->setFrameShape(QFrame::StyledPanel);
        // Uses the size hint of an edit from the other box so that texts and edits have equal
        // height and width. `DBEdtPesoOrigem` must therefore be created before this loop.
        t->setFixedSize(110, DBEdtPesoOrigem->sizeHint().height());
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // From here on the results are columns of the order itself. They use edits bound to `pedido`,
    // which the next loop locks against typing.
    DBEdtRendimentoReal = edit(resultado, "DBEdtRendimentoReal", pedido, QStringLiteral("RENDIMENTO_REAL"), 110);
    DBEdtPesoLiquidoBalancao = edit(resultado, "DBEdtPesoLiquidoBalancao", pedido, QStringLiteral("PESO_LIQUIDO_BALANCAO"), 110);
    DBEdtQuebraPesoViagem = edit(resultado, "DBEdtQuebraPesoViagem", pedido, QStringLiteral("QUEBRA_PESO_VIAGEM_CB"), 110);
    DBEdtQuebraSobra = edit(resultado, "DBEdtQuebraSobra", pedido, QStringLiteral("QUEBRA_SOBRA_CB"), 110);
    for (DBEdit* e : {DBEdtRendimentoReal, DBEdtPesoLiquidoBalancao, DBEdtQuebraPesoViagem, DBEdtQuebraSobra}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        QPalette p = e->palette();
        // Edits paint their background with the Base colour; replacing it by the Button colour
        // makes the locked ones look different from those that can be filled in. `p` is a copy, so
        // nothing changes until it is set back on the edit.
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        e->setPalette(p);
    }
    linha(gr, resultado, tr("Peso Abate (Kg)"), DBTextPesoAbate);
    linha(gr, resultado, tr("Cabeças Abatidas"), DBTextCabecasAbate);
    linha(gr, resultado, tr("Rendimento Real (%)"), DBEdtRendimentoReal);
    linha(gr, resultado, tr("Peso Líquido Balanção (Kg)"), DBEdtPesoLiquidoBalancao);
    linha(gr, resultado, tr("Quebra Peso Viagem por Cabeça (Kg)"), DBEdtQuebraPesoViagem);
    linha(gr, resultado, tr("Quebra/Sobra por Cabeça (Kg)"), DBEdtQuebraSobra);

    auto* lado = new QHBoxLayout;
    // Top alignment lets each box keep its own height; otherwise the shorter box would be
    // stretched to match the one with six rows.
    lado->addWidget(origem, 0, Qt::AlignTop);
    lado->addWidget(resultado, 0, Qt::AlignTop);
    lado->addStretch();
    l->addLayout(lado);
    l->addStretch();
}

// ---- "Lotes Abate": the lots above, the carcasses or the price lines of the lot below ------

void TCF_OrdemCompraDetalhe::MontaLotesAbate(db::DataSource* pedido) {
    // Arranges the page from top to bottom as buttons, lots grid, price pages and totals. The lots
    // grid has stretch 2 and the pages 3, so 500 pixels split into roughly 200 and 300.
    auto* l = coluna(TabSheet12);
    SpeedButton1 = botao(TabSheet12, "SpeedButton1", tr("Preços"), tr("Altera Preços do Lote "));
    SpeedButton2 = botao(TabSheet12, "SpeedButton2", tr("Carcaças"), tr("Gera Pesagem das Carcaças"));
    SpeedButton2->hide();  // shown by "Visualizar Tudo"
    SpeedButton3 = botao(TabSheet12, "SpeedButton3", tr("Romaneio"), tr("Imprime Romaneio de Abate"));
    SpeedButton4 = botao(TabSheet12, "SpeedButton4", tr("Classificação"), tr("Alterar Classificação"));
    SpeedButton5 = botao(TabSheet12, "SpeedButton5", tr("Imprimir Acerto"), tr("Imprimir Acerto"));
    SpeedButton39 = botao(TabSheet12, "SpeedButton39", tr("Escala"), tr("Cadastrar Escala de Abate"));
    b_LiberaFaturamento = botao(TabSheet12, "b_LiberaFaturamento", tr("Liberar Faturamento"),
                                tr("Libera Ordem de Compra para o Faturamento."));
    btnCancelaLote = botao(TabSheet12, "btnCancelaLote", tr("Cancelar Lote"));
    btnRetornaLote = botao(TabSheet12, "btnRetornaLote", tr("Retornar Lote"));
    // Made without `marca` because it is not bound to an order field at this point. It travels in
    // the button row like any other widget.
    cbxReciboUnico = cria<DBCheckBox>(TabSheet12, "cbxReciboUnico");
    cbxReciboUnico->setText(tr("Recibo Único"));
    auto* botoes = linhaDeBotoes({SpeedButton39, SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, b_LiberaFaturamento,
                                  btnCancelaLote, btnRetornaLote, cbxReciboUnico});
    l->addLayout(botoes);

    cxGrid2DBTableView1 = grade(TabSheet12, "cxGrid2DBTableView1");
    l->addWidget(cxGrid2DBTableView1, 2);

    PageControlPrecosLote = cria<QTabWidget>(TabSheet12, "PageControlPrecosLote");
    TabSheetPesoMorto = pagina(PageControlPrecosLote, "TabSheetPesoMorto", tr("Carcaças Abatidas"));
    TabSheetPesoVivo = pagina(PageControlPrecosLote, "TabSheetPesoVivo", tr("Peso Vivo"));
    // The price grid moves to the page shown.
    cxGrid1DBBandedTableView1 = grade(TabSheetPesoMorto, "cxGrid1DBBandedTableView1");
    coluna(TabSheetPesoMorto, 2)->addWidget(cxGrid1DBBandedTableView1);
    // The live-weight page gets an empty layout on purpose. When the shared grid is added to it,
    // Qt takes the grid out of the other page's layout and gives it the new parent; without a
    // layout here the grid would have nothing to size it.
    coluna(TabSheetPesoVivo, 2);
    l->addWidget(PageControlPrecosLote, 3);

    // Totals of the lot: commission, bonus programme, gross and net values.
    auto* totais = new QHBoxLayout;
    // Alone among the values of this row it is bound to the order already here; the texts that
    // follow get no source in this method.
    DBE_Comissao = edit(TabSheet12, "DBE_Comissao", pedido, QStringLiteral("VALOR_COMISSAO"), 100);
    lblValorComissao = cria<QLabel>(TabSheet12, "lblValorComissao");
    lblValorComissao->setText(tr("Valor Comissão"));
    lblValorComissao->setBuddy(DBE_Comissao);
    totais->addWidget(lblValorComissao);
    totais->addWidget(DBE_Comissao);
    Panel3 = painel(TabSheet12, "Panel3");
    auto* bonus = new QHBoxLayout(Panel3);
    bonus->setContentsMargins(0, 0, 0, 0);
    DBText16 = cria<DBText>(Panel3, "DBText16");
    DBText17 = cria<DBText>(Panel3, "DBText17");
    DBText21 = cria<DBText>(Panel3, "DBText21");
    DBText22 = cria<DBText>(Panel3, "DBText22");
    // Ties each text to its caption, since the member names do not tell them apart. The array
    // copies the pointers, so it has to stand after the four texts have been created.
    const std::pair<DBText*, QString> rotulos[] = {
        {DBText16, tr("Bônus Fidelidade")}, {DBText17, tr("Bônus UE")}, {DBText21, tr("Bônus Qualidade")},
        {DBText22, tr("Funrural")}};
    for (const auto& [t, rotulo] : rotulos) {
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(80);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bonus->addWidget(new QLabel(rotulo, Panel3));
        bonus->addWidget(t);
    }
    totais->addSpacing(12);
    totais->addWidget(Panel3);
    totais->addStretch();
    Label75 = cria<QLabel>(TabSheet12, "Label75");
    Label75->setText(tr("Valor Total"));
    totais->addWidget(Label75);
    DBTextValorTotal = cria<DBText>(TabSheet12, "DBTextValorTotal");
    totais->addWidget(DBTextValorTotal);
    lblValorLiquido = cria<QLabel>(TabSheet12, "lblValorLiquido");
    lblValorLiquido->setText(tr("Valor Líquido"));
    DBTextValorLiquido = cria<DBText>(TabSheet12, "DBTextValorLiquido");
    // Both totals get the same frame, minimum width and right alignment, so the amounts end at the
    // same edge of their fields. Their places in the row come from the `addWidget` calls around
    // the loop.
    for (DBText* t : {DBTextValorTotal, DBTextValorLiquido}) {
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(90);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    totais->addWidget(lblValorLiquido);
    totais->addWidget(DBTextValorLiquido);
    l->addLayout(totais);
}

// Stacks two captioned grids, receipts above and received cattle below, with heights of 1 to 2.
// Both block editing in the cells, yet `MontaMenus` hangs `PopupMenu3`, with entries to add,
// modify and delete, on the lower one.
void TCF_OrdemCompraDetalhe::MontaRecebimento() {
    auto* l = coluna(TabSheet9);
    GridRecebimento = grade(TabSheet9, "GridRecebimento");
    GridRecebimento->setReadOnly(true);
    GridGadoRecebido = grade(TabSheet9, "GridGadoRecebido");
    GridGadoRecebido->setReadOnly(true);
    l->addWidget(new QLabel(tr("Recebimentos"), TabSheet9));
    l->addWidget(GridRecebimento, 1);
    l->addWidget(new QLabel(tr("Gado Recebido"), TabSheet9));
    l->addWidget(GridGadoRecebido, 2);
}

// The account grid gets no context menu in `MontaMenus`, so the two buttons are the only commands
// this class offers for it.
void TCF_OrdemCompraDetalhe::MontaContasBancarias() {
    auto* l = coluna(tabContaBancaria);
    GridContasBancarias = grade(tabContaBancaria, "GridContasBancarias");
    btn_NovoContaBancaria = botao(tabContaBancaria, "btn_NovoContaBancaria", tr("Incluir"), tr("Inclui Conta Bancária"));
    btn_ExcluiContaBancaria = botao(tabContaBancaria, "btn_ExcluiContaBancaria", tr("Excluir"), tr("Exclui Conta Bancária"));
    l->addLayout(linhaDeBotoes({btn_NovoContaBancaria, btn_ExcluiContaBancaria}));
    l->addWidget(GridContasBancarias);
}

// Fills the four smaller pages: API integration, remarks, monitoring and ICMS collection. They
// share no state; each block uses its own layout and can be changed without regard to the others.
void TCF_OrdemCompraDetalhe::MontaOutrasAbas(db::DataSource* pedido) {
    auto* api = new QGridLayout(tabApiIntegracao);
    edtIdOrdemCompraIntegracao = edit(tabApiIntegracao, "edtIdOrdemCompraIntegracao", pedido,
                                      QStringLiteral("ID_ORDEM_COMPRA_INTEGRACAO"), 160);
    api->addWidget(rotuloDe(tr("Ordem Compra Origem"), edtIdOrdemCompraIntegracao, tabApiIntegracao), 0, 0);
    api->addWidget(edtIdOrdemCompraIntegracao, 0, 1);
    // Column 2 and row 1 are empty and take the spare room, so the single field stays in the top
    // left corner.
    api->setColumnStretch(2, 1);
    api->setRowStretch(1, 1);

    auto* obs = coluna(TabSheet3);
    // Adds the caption and then the memo to the page's column, so the order of the calls is the
    // order on screen. All memos have stretch 1 and share the height equally.
    auto memo = [&](const char* nome, const QString& campo, const QString& titulo) {
        auto* m = cria<DBMemo>(TabSheet3, nome);
        m->bind(pedido, campo);
        obs->addWidget(rotuloDe(titulo, m, TabSheet3));
        obs->addWidget(m, 1);
        return m;
    };
    // Mind the names: `DBMemoRendimento` edits the field "Observação", while `DBMemoObservacao`
    // edits "Observação Recebimento". The caption follows the use, not the column.
    DBMemoRendimento = memo("DBMemoRendimento", QStringLiteral("Observação"), tr("Observação Rendimento"));
    DBMemoObservacao = memo("DBMemoObservacao", QStringLiteral("Observação Recebimento"), tr("Observação Recebimento"));
    DBMemoTransporte = memo("DBMemoTransporte", QStringLiteral("OBSERVACAO_TRANSPORTE"), tr("Observação Transporte"));

    auto* mon = coluna(tabMonitoramento);
    // Holds the monitoring number and its request button, so both can be hidden together while the
    // buttons and grids below stay.
    pnlNumeroMonitoramentoTac = painel(tabMonitoramento, "pnlNumeroMonitoramentoTac");
    auto* tac = new QHBoxLayout(pnlNumeroMonitoramentoTac);
    tac->setContentsMargins(0, 0, 0, 0);
    // Not the same column as the number on the receiving-property page, which edits
    // NUMERO_MONIT_TAC_RECEB under an identical caption.
    DBEdtNumeroMonitoramentoTac = edit(pnlNumeroMonitoramentoTac, "DBEdtNumeroMonitoramentoTac", pedido,
                                       QStringLiteral("NUMERO_MONITORAMENTO_TAC"), 160);
    tac->addWidget(rotuloDe(tr("Número Monitoramento"), DBEdtNumeroMonitoramentoTac, pnlNumeroMonitoramentoTac));
    tac->addWidget(DBEdtNumeroMonitoramentoTac);
    btnIntegracaoNicePlanet = botao(pnlNumeroMonitoramentoTac, "btnIntegracaoNicePlanet", tr("Solicitar Monitoramento"));
    tac->addWidget(btnIntegracaoNicePlanet);
    tac->addStretch();
    bNovaSolicitacao = botao(tabMonitoramento, "bNovaSolicitacao", tr("Nova Solicitação"),
                             tr("Inserir Solicitação de Monitoramento"));
    btnAtualizaSolicitacao = botao(tabMonitoramento, "btnAtualizaSolicitacao", tr("Atualizar"),
                                   tr("Consultar Solicitação de Monitoramento"));
    mon->addWidget(pnlNumeroMonitoramentoTac);
    mon->addLayout(linhaDeBotoes({bNovaSolicitacao, btnAtualizaSolicitacao}));
    // Requests above, results below, both read-only and with equal stretch. New requests and
    // updates go through the two buttons above the grids.
    GridMonitoramento = grade(tabMonitoramento, "GridMonitoramento");
    GridMonitoramento->setReadOnly(true);
    mon->addWidget(GridMonitoramento, 1);
    GridResultadoMonitoramento = grade(tabMonitoramento, "GridResultadoMonitoramento");
    GridResultadoMonitoramento->setReadOnly(true);
    mon->addWidget(GridResultadoMonitoramento, 1);

    GridGuiaRecolhimento = grade(TbS_GuiaRecolhimentoICMS, "GridGuiaRecolhimento");
    GridGuiaRecolhimento->setReadOnly(true);
    coluna(TbS_GuiaRecolhimentoICMS)->addWidget(GridGuiaRecolhimento);
}

// ---- bottom tool bar of the order's state ---------------------------------------------------

void TCF_OrdemCompraDetalhe::MontaBarraInferior() {
    // A plain panel, despite its name. It is created on `ClientArea` but not placed here; the
    // constructor adds it below the tabs.
    ToolBar2 = painel(ClientArea, "ToolBar2");
    auto* linha = new QHBoxLayout(ToolBar2);
    linha->setContentsMargins(0, 2, 0, 4);
    // Creates a button and appends it to the row at once, so the calls run from left to right.
    // Without focus, a click leaves the edit being typed in focused; code acting on the click
    // cannot count on a focus change having ended that input.
    auto estado = [&](const char* nome, const QString& texto) {
        QPushButton* b = botao(ToolBar2, nome, texto);
        b->setMinimumWidth(96);
        b->setFocusPolicy(Qt::NoFocus);
        linha->addWidget(b);
        return b;
    };
    SpeedButton25 = estado("SpeedButton25", tr("&Fechar"));
    SpeedButton28 = estado("SpeedButton28", tr("&Cancelar"));
    SpeedButton38 = estado("SpeedButton38", tr("A&provar"));
    btnModificar = estado("btnModificar", tr("&Modificar"));
    // Splits the bar: the four state buttons stay at the left and the settlement button goes to
    // the far right.
    linha->addStretch();
    btnAcerto = estado("btnAcerto", tr("Acerto"));
    btnAcerto->setToolTip(tr("Acerto"));
}

// Attaches a context menu to six grids and keeps each entry in a member. `PopupMenu2` is not
// created here and must already exist; the other five menus are made by the local `menuDe`.
void TCF_OrdemCompraDetalhe::MontaMenus() {
    Detalhe1 = entrada(this, PopupMenu2, "Detalhe1", tr("&Detalhe"));
    DBGrid13->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the grid, the requested position is given in viewport coordinates.
    // Mapping it through the grid itself would shift the menu by the width of the headers and
    // frame.
    connect(DBGrid13, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupMenu2->exec(DBGrid13->viewport()->mapToGlobal(p));
    });
    // Putting the actions on the grid as well lets their shortcuts work without the menu being
    // open. The list is taken at this moment, so entries added to `PopupMenu2` later are not
    // included.
    DBGrid13->addActions(PopupMenu2->actions());

    // The window owns the menu, and the handler keeps copies of the two pointers. They must be
    // captured by value, as `m` and `g` are gone once this lambda returns. Unlike for `DBGrid13`,
    // the entries are not added to the grid as actions.
    auto menuDe = [this](const char* nome, DBGrid* g) {
        auto* m = new QMenu(this);
        m->setObjectName(QLatin1String(nome));
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this, [m, g](const QPoint& p) { m->exec(g->viewport()->mapToGlobal(p)); });
        return m;
    };
    PopupMenuFormaPagamento = menuDe("PopupMenuFormaPagamento", grd_FormaPagamento);
    Adiciona5 = entrada(this, PopupMenuFormaPagamento, "Adiciona5", tr("&Adiciona"));
    Exclui5 = entrada(this, PopupMenuFormaPagamento, "Exclui5", tr("&Exclui"));

    PopupMenuAdiantamento = menuDe("PopupMenuAdiantamento", DBGrid15);
    Adiciona2 = entrada(this, PopupMenuAdiantamento, "Adiciona2", tr("&Adiciona"));
    Modifica2 = entrada(this, PopupMenuAdiantamento, "Modifica2", tr("&Modifica"));
    Exclui2 = entrada(this, PopupMenuAdiantamento, "Exclui2", tr("&Exclui"));
    Detalhe2 = entrada(this, PopupMenuAdiantamento, "Detalhe2", tr("&Detalhe"));

    PopupMenuTabelaDesconto = menuDe("PopupMenuTabelaDesconto", GridTabelaDesconto);
    Adiciona4 = entrada(this, PopupMenuTabelaDesconto, "Adiciona4", tr("&Adiciona"));
    Modifica4 = entrada(this, PopupMenuTabelaDesconto, "Modifica4", tr("&Modifica"));
    Exclui4 = entrada(this, PopupMenuTabelaDesconto, "Exclui4", tr("&Exclui"));
    Detalhes1 = entrada(this, PopupMenuTabelaDesconto, "Detalhes1", tr("&Detalhes"));

    // Belongs to the lots grid. Its second entry carries the same caption as the packing-list
    // button above that grid, so a change to one usually concerns the other.
    PopupMenuLotes = menuDe("PopupMenuLotes", cxGrid2DBTableView1);
    MenuItem7 = entrada(this, PopupMenuLotes, "MenuItem7", tr("&Detalhe do Lote"));
    MenuItem12 = entrada(this, PopupMenuLotes, "MenuItem12", tr("&Romaneio"));

    // The target grid is read-only in its cells, so these entries stand in for editing in place.
    PopupMenu3 = menuDe("PopupMenu3", GridGadoRecebido);
    Adiciona3 = entrada(this, PopupMenu3, "Adiciona3", tr("&Adiciona"));
    Modifica3 = entrada(this, PopupMenu3, "Modifica3", tr("&Modifica"));
    Exclui3 = entrada(this, PopupMenu3, "Exclui3", tr("&Exclui"));

    // Belongs to no menu, hence the direct construction instead of `entrada`. Adding it to the
    // window is what lets a shortcut assigned to it fire, and the window context makes that work
    // whichever control of the window has the focus.
    Visualizar1 = new QAction(tr("Visualizar Tudo"), this);
    Visualizar1->setObjectName(QStringLiteral("Visualizar1"));
    Visualizar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Visualizar1);
}
