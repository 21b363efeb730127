/*
 * Runs the detail window of one payable title, working on the row of whichever query MainTable
 * points to. The constructor builds the tabs and hooks the field rules; FormShow then works out
 * what is visible and editable from the row, the session settings and the open mode, in a sequence
 * where later steps override earlier ones. While the row is in edit, the exit rules of the fields
 * keep dependent amounts, dates and descriptions in step with what was typed. A save passes
 * through Grava, and OnCommit adds the work on linked tables. FormClose asks about unsaved changes
 * and can refuse to close.
 */
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NaoConstruidos.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/DisplayFormat.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>

namespace {

// A QVariant has no built-in conversion from Decimal to double, so a Decimal goes through its
// text. Null and non-numeric values give 0, so a caller that must tell missing from zero has to
// test isNull first, as TituloEmMoedaEstrangeira does.
double numero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toDouble();
    return v.toDouble();
}

// A setting that comes back null or non-numeric reads as 0, so a switch compared with 1 then
// counts as off. The cast drops a fraction instead of rounding it.
int configuracao(const char* coluna) { return static_cast<int>(numero(ConfiguracaoDaSessao(QLatin1String(coluna)))); }

// With NoFocus a click does not pull the keyboard focus out of the edit being typed in, and the
// button is skipped by the Tab key.
QPushButton* botaoLateral(const char* nome, const QString& texto, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

namespace {

// The titles of one side of a conversion: `lado` is the item's column naming them.
QStringList conversaoSql(const char* lado, bool valorDoItem) {
    // The quoted aliases are the field names that MontaConversao, DestacaTituloAtual and
    // AbreConversao look up, accents included, so renaming one here breaks them. The origin side
    // shows the amount of the conversion item, the destination side the full amount of the title.
    // A column added here must also join the numbered GROUP BY list below.
    const QString colunas = QStringLiteral(
        "SELECT A.SEQUENCIAL_TITULO_PAGAR \"Chave\", A.CODIGO_FORNECEDOR \"Fornecedor\", A.DATA_EMISSAO \"Emissão\","
        " A.DATA_VENCIMENTO \"Vencimento\", %1 \"Valor\", A.CODIGO_EMPRESA_LOCAL \"Local\", A.CODIGO_EMPRESA \"Empresa\","
        " A.NUMERO_TITULO \"Número Título\", C.SEQUENCIAL_CONVERSAO \"Conversão\", C.DATA \"Data\", E.CODIGO_ESPECIE \"Esp\"")
                                 .arg(valorDoItem ? QStringLiteral("B.VALOR") : QStringLiteral("A.VALOR"));
    // The column name is spliced into the text because an identifier cannot be a bind parameter;
    // both callers pass constants. On the destination side a title fed by three origin items comes
    // out of this join as three equal rows, which the grouping folds into one.
    QStringList sql = {colunas,
                       QStringLiteral("  FROM ZORVE_FIN.TITULO_PAGAR A"),
                       QStringLiteral("  JOIN ZORVE_FIN.ITEM_CONVERSAO_PAGAR B ON A.SEQUENCIAL_TITULO_PAGAR = B.%1").arg(QLatin1String(lado)),
                       QStringLiteral("  JOIN ZORVE_FIN.CONVERSAO_TITULO_PAGAR C ON B.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO"
                                      " AND A.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
                       QStringLiteral("  JOIN ZORVE_FIN.ESPECIE_TITULO E ON A.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"),
                       QStringLiteral(" WHERE C.SEQUENCIAL_CONVERSAO = CAST(:SEQUENCIAL_CONVERSAO AS NUMERIC)")};
    // A destination that received several origin items is listed once.
    if (!valorDoItem) sql << QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11");
    // Ordering by the title key also settles which destination row comes first, and AbreConversao
    // takes its header labels from that row.
    sql << QStringLiteral(" ORDER BY 1");
    return sql;
}

}  // namespace

// The conversion and quotation queries get their SQL here. The others are created with an empty
// statement, so theirs has to be set before they are opened.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista)
    : TF_DetailGrid2(lista),
      Lista(lista),
      Q_ConversaoOrigem(Data_Base(), conversaoSql("SEQUENCIAL_TITULO_ORIGEM", true), QStringLiteral("Q_ConversaoOrigem")),
      Q_ConversaoDestino(Data_Base(), conversaoSql("SEQUENCIAL_TITULO_DESTINO", false), QStringLiteral("Q_ConversaoDestino")),
      Q_Cotacao(Data_Base(),
                {QStringLiteral("SELECT DECODE(CAST(:ORIGEM AS VARCHAR), 'T', CAST(:VALOR AS NUMERIC),"
                                " ZORVE_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)) VALOR_CAMBIO,"),
                 QStringLiteral("       ZORVE_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) COTACAO_HOJE FROM DUAL")},
                QStringLiteral("Q_Cotacao")),
      DS_ConversaoOrigem(&Q_ConversaoOrigem),
      DS_ConversaoDestino(&Q_ConversaoDestino),
      Q_Custo_Titulo_Pagar(Data_Base(), {}, QStringLiteral("Q_Custo_Titulo_Pagar")),
      DS_Custo_Titulo_Pagar(&Q_Custo_Titulo_Pagar),
      Q_Total_Custo(Data_Base(), {}, QStringLiteral("Q_Total_Custo")),
      DS_Total_Custo(&Q_Total_Custo),
      Q_HistoricoOcorrencia(Data_Base(), {}, QStringLiteral("Q_HistoricoOcorrencia")),
      DS_HistoricoOcorrencia(&Q_HistoricoOcorrencia),
      Q_Baixa(Data_Base(), {}, QStringLiteral("Q_Baixa")),
      Q_ConfigZorve(Data_Base(), {}, QStringLiteral("Q_ConfigZorve")),
      Q_Resumo(Data_Base(), {}, QStringLiteral("Q_Resumo")),
      Q_TitulosAdiantamento(Data_Base(), {}, QStringLiteral("Q_TitulosAdiantamento")),
      Q_TipoBaixa(Data_Base(), {}, QStringLiteral("Q_TipoBaixa")),
      Q_HistoricoCancelamentoPagFor(Data_Base(), {}, QStringLiteral("Q_HistoricoCancelamentoPagFor")),
      Q_HistoricoCancelamento(Data_Base(), {}, QStringLiteral("Q_HistoricoCancelamento")),
      Q_HistoricoAprovacao(Data_Base(), {}, QStringLiteral("Q_HistoricoAprovacao")),
      Q_Parametros(Data_Base(), {}, QStringLiteral("Q_Parametros")),
      DS_Baixa(&Q_Baixa),
      DS_Resumo(&Q_Resumo),
      DS_TitulosAdiantamento(&Q_TitulosAdiantamento),
      DS_TipoBaixa(&Q_TipoBaixa),
      DS_HistoricoCancelamentoPagFor(&Q_HistoricoCancelamentoPagFor),
      DS_HistoricoCancelamento(&Q_HistoricoCancelamento),
      DS_HistoricoAprovacao(&Q_HistoricoAprovacao),
      Q_TituloPagarAnexos(Data_Base(), {}, QStringLiteral("Q_TituloPagarAnexos")),
      DS_TituloPagarAnexos(&Q_TituloPagarAnexos),
      Q_NotaEntrada(Data_Base(), {}, QStringLiteral("Q_NotaEntrada")),
      Q_Total(Data_Base(), {}, QStringLiteral("Q_Total")),
      DS_NotaEntrada(&Q_NotaEntrada),
      DS_Total(&Q_Total),
      Q_Titulo_Modalidade(Data_Base(), {}, QStringLiteral("Q_Titulo_Modalidade")),
      DS_Titulo_Modalidade(&Q_Titulo_Modalidade),
      Q_Total_Modalidade(Data_Base(), {}, QStringLiteral("Q_Total_Modalidade")),
      Q_BaixadoSemModalidade(Data_Base(), {}, QStringLiteral("Q_BaixadoSemModalidade")) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setWindowTitle(tr("Título Pagar Detalhe"));
    // The format is applied in the open hook because AbreConversao closes and reopens both queries
    // for the title being shown.
    for (db::Query* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino})
        q->afterOpen = [](db::Dataset& d) { d.fieldByName(QStringLiteral("Valor")).setDisplayFormat(QStringLiteral(",0.00;-,0.00")); };
    // The parameters are filled just before the query opens, so a caller such as DBEdit7Exit only
    // has to close and open it to get the rates for the current field values.
    Q_Cotacao.beforeOpen = [this](db::Dataset&) { Q_CotacaoBeforeOpen(); };
    Q_Cotacao.afterOpen = [](db::Dataset& d) {
        for (const char* campo : {"VALOR_CAMBIO", "COTACAO_HOJE"}) d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral(",0.00"));
    };
    // Extra work of a save; a deletion skips the three steps. Invoices are unlinked first, then
    // the cost is updated, and AoGravarTitulo comes last with the title's key. When custoAoGravar_
    // is set it replaces AtualizaCustoDaNota; it does not run in addition to it.
    OnCommit = [this](bool excluindo) {
        if (!excluindo && desvinculaNotas_) DesvinculaNotas();
        if (!excluindo) custoAoGravar_ ? custoAoGravar_() : AtualizaCustoDaNota();
        if (!excluindo && AoGravarTitulo) AoGravarTitulo(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    };
    // The window has to be built before the rules are hooked: LigaRegrasDosCampos writes to the
    // onExit of controls created here, among them DBEdit3, which comes from MontaFechamentoCambio.
    MontaJanela();
    LigaRegrasDosCampos();
    LigaPesquisas();
    LigaFocoDaOrigem();
    LigaCusto();
    LigaParcelas();
    LigaOcorrencias();
    LigaHistorico();
    LigaAnexos();
    LigaNotaEntrada();
    LigaModalidades();
    MarcaNaoConstruidos();
    resize(900, 640);
}

// ---- layout -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::MontaJanela() {
    auto* divisor = new QFrame(ToolBar1);
    divisor->setFrameShape(QFrame::VLine);
    b_parcela = addToolButton(QStringLiteral("b_parcela"), tr("G&erar Parcelas"), tr("Gera as parcelas do Título"));
    b_parcela->setFixedWidth(130);
    b_parcela->setFocusPolicy(Qt::NoFocus);
    auto* barra = static_cast<QBoxLayout*>(ToolBar1->layout());
    // Inserting at the button's own index puts the divider in front of it and moves the button one
    // place on. The cast above relies on the toolbar having a box layout.
    barra->insertWidget(barra->indexOf(b_parcela), divisor);

    Panel1 = new QWidget(ClientArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* topo = new QHBoxLayout(Panel1);
    topo->setContentsMargins(6, 4, 6, 0);
    RG_Origem = new DBRadioGroup(Panel1);
    RG_Origem->setObjectName(QStringLiteral("RG_Origem"));
    RG_Origem->setTitle(tr("Origem"));
    RG_Origem->bind(&Lista->DS_TituloPagar, QStringLiteral("ORIGEM"));
    // Captions and stored codes are parallel lists, so a change to one needs the same change in
    // the other. Positions 0 to 4 (M, T, A, D, P) are the same under both settings, which is why
    // other methods address them by number.
    QStringList legendas = {tr("Notas de Entradas"), tr("Contratos"), tr("Adiantamento"), tr("Outras Despesas"),
                            tr("Previsões")};
    QStringList valores = {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
                           QStringLiteral("P")};
    // The academic option shifts what follows it: with it the group has eight buttons, with
    // conversion at 6 and payroll at 7; without it seven, with conversion at 5 and payroll at 6.
    if (configuracao("utiliza_academico") == 1) {
        legendas << tr("Acadêmico") << tr("Conversão") << tr("Folha Pagamento");
        valores << QStringLiteral("C") << QStringLiteral("O") << QStringLiteral("L");
    } else {
        legendas << tr("Conversão") << tr("Folha Pagamento");
        valores << QStringLiteral("O") << QStringLiteral("L");
    }
    RG_Origem->setItems(legendas, valores, 4);
    // Kept so that ItemOrigem can turn an origin code into its button whatever the academic
    // setting is.
    valoresOrigem_ = valores;
    RG_Origem->findChildren<QAbstractButton*>().at(2)->setEnabled(false);
    // RG_OrigemClick runs first because it may write ORIGEM or go back to the previous option;
    // RG_OrigemChange then sets the visibility of the dependent fields from the resulting value.
    connect(RG_Origem, &DBRadioGroup::changed, this, guard([this](int index) {
        RG_OrigemClick(index);
        RG_OrigemChange();
    }));
    topo->addWidget(RG_Origem);

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // QTabWidget emits currentChanged when its first page is added, so this handler also runs
    // during construction, and RG_Origem has to exist by then. Afterwards the cost and the payment
    // panels are brought up to date when their tab is entered.
    connect(PageControl1, &QTabWidget::currentChanged, this, guard([this] {
        if (PageControl1->currentWidget() == TabSheet2) GeraCustoTituloPagar();
        if (PageControl1->currentWidget() == TabSheet3) {
            MostraPaineisDoTitulo();
            ZeraCotacaoSemAberto();
        }
        if (PageControl1->currentWidget() == tabAnexos) tabAnexosShow();
        desabilita_origem_avulso();
    }));
    TabSheet1 = MontaDocumento();
    PageControl1->addTab(TabSheet1, tr("Documento"));
    TabSheet2 = MontaDistribuicao();
    b_adiciona->setText(tr("&Adiciona"));
    b_modifica->setText(tr("&Modifica"));
    b_exclui->setText(tr("&Exclui"));
    PageControl1->addTab(TabSheet2, tr("Distribuição Financeira"));
    tbFavorecido = MontaFavorecido();
    PageControl1->addTab(tbFavorecido, tr("Favorecido"));
    TabSheet4 = MontaModalidades();
    PageControl1->addTab(TabSheet4, tr("Modalidade Pagamento"));
    TabSheet3 = MontaHistorico();
    PageControl1->addTab(TabSheet3, tr("Histórico Pagamento"));
    TabSheet5 = MontaOcorrencias();
    PageControl1->addTab(TabSheet5, tr("Ocorrências"));
    tabAnexos = MontaAnexos();
    PageControl1->addTab(tabAnexos, tr("Anexos"));
    TabSheet6 = MontaNotaEntrada();
    PageControl1->addTab(TabSheet6, tr("Nota Entrada"));
    TabSheet7 = MontaAba(QStringLiteral("TabSheet7"), grdHistoricoCancelamentoPagFor, &DS_HistoricoCancelamentoPagFor,
                         {{"SEQUENCIAL_PAGAMENTO", tr("Chave")}, {"NUMERO_PAGAMENTO", tr("Número Pagamento")},
                          {"DATA_PAGAMENTO", tr("Data Pagamento")}, {"MODALIDADE_PAGAMENTO", tr("Modalidade")},
                          {"RETORNO", tr("Retorno")}, {"DATA_BAIXA", tr("Data Baixa")},
                          {"USUARIO_CANCELAMENTO", tr("Usuário")}, {"DATA_CANCELAMENTO", tr("Data")}});
    grdHistoricoCancelamentoPagFor->addBand(tr("Cancelamento"));
    PageControl1->addTab(TabSheet7, tr("Histórico Cancelamento PagFor"));
    tbs_Conversao = MontaConversao();
    PageControl1->addTab(tbs_Conversao, tr("Conversão"));
    tabTitulosAdiantamento = MontaAba(QStringLiteral("tabTitulosAdiantamento"), grdTitulosAdiantamento, &DS_TitulosAdiantamento,
                         {{"SEQUENCIAL_TITULO_PAGAR", tr("Chave")}, {"NUMERO_TITULO", tr("Número Título")}, {"VALOR", tr("Valor Título")},
                          {"DATA_BAIXA", tr("Data Baixa")}, {"RAZAO_SOCIAL", tr("Fornecedor")}, {"VALOR_PAGO", tr("Valor Pago")},
                          {"TOTAL_PAGO", tr("Total Pago")}});
    PageControl1->addTab(tabTitulosAdiantamento, tr("Títulos de Adiantamento"));
    tbHistoricoCancelamentoBaixa = MontaAba(QStringLiteral("tbHistoricoCancelamentoBaixa"), grdHistoricoCancelamento, &DS_HistoricoCancelamento,
                         {{"DATA_CRIACAO", tr("Cancelamento")}, {"USUARIO", tr("Usuário")}, {"DATA", tr("Baixa")}, {"VALOR", tr("Valor")}});
    PageControl1->addTab(tbHistoricoCancelamentoBaixa, tr("Hist. Cancelamento Baixa"));
    tbsHistoricoAprovacao = MontaAba(QStringLiteral("tbsHistoricoAprovacao"), grdHistoricoAprovacao, &DS_HistoricoAprovacao,
                         {{"TIPO_DESCRICAO", tr("Tipo")}, {"USUARIO", tr("Usuário")}, {"DATA", tr("Data")}});
    PageControl1->addTab(tbsHistoricoAprovacao, tr("Histórico Aprovação"));

    auto* corpo = new QVBoxLayout(ClientArea);
    corpo->setContentsMargins(0, 0, 0, 4);
    corpo->addWidget(Panel1);
    // The stretch factor hands the spare height of the window to the tabs, while the origin group
    // keeps its own height.
    corpo->addWidget(PageControl1, 1);
}

// Takes the addresses of the caller's button pointers and stores a new button in each, without
// name or caption, which the caller has to supply. The page has no parent yet; adding it to a tab
// widget hands over its ownership.
QWidget* TF_Titulo_Pagar_Detalhe::AbaVazia(const QString& nome, std::initializer_list<QPushButton**> botoes) {
    auto* aba = new QWidget;
    aba->setObjectName(nome);
    auto* coluna = new QVBoxLayout(aba);
    auto* linha = new QHBoxLayout;
    for (QPushButton** b : botoes) {
        *b = botaoLateral("", {}, aba);
        linha->addWidget(*b);
    }
    linha->addStretch();
    coluna->addLayout(linha);
    coluna->addStretch();
    return aba;
}

QWidget* TF_Titulo_Pagar_Detalhe::MontaDocumento() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("TabSheet1"));
    auto* grade = new QGridLayout(aba);
    db::DataSource* ds = &Lista->DS_TituloPagar;
    // The helpers below share these two variables by reference. A caption goes to row linha and
    // its control to the row beneath, so the sections advance by two: linha 2 and coluna 4 put the
    // caption Número in row 2 and its edit in row 3.
    int linha = 0, coluna = 0;
    auto rotulo = [&](const QString& texto) {
        auto* l = new QLabel(texto, aba);
        grade->addWidget(l, linha, coluna);
        return l;
    };
    // The width given is a maximum, and the minimum is capped at 110. An edit of 60 is therefore
    // fixed at 60, while one of 160 may shrink to 110 when the window is narrow.
    auto edit = [&](const char* nome, const char* campo, int largura = 110) {
        auto* e = new DBEdit(aba);
        e->setObjectName(QLatin1String(nome));
        e->bind(ds, QLatin1String(campo));
        e->setMaximumWidth(largura);
        e->setMinimumWidth(std::min(largura, 110));
        grade->addWidget(e, linha + 1, coluna);
        return e;
    };
    auto data = [&](const char* nome, const char* campo) {
        auto* e = new DBDateEdit(aba);
        e->setObjectName(QLatin1String(nome));
        e->setMinimumWidth(125);
        e->bind(ds, QLatin1String(campo));
        grade->addWidget(e, linha + 1, coluna);
        return e;
    };
    // Descriptions span two columns, so the next control in the same row has to start at least two
    // columns further on.
    auto texto = [&](const char* campo) {
        auto* t = new DBText(aba);
        t->bind(ds, QLatin1String(campo));
        grade->addWidget(t, linha + 1, coluna, 1, 2);
        return t;
    };
    auto botao = [&](const char* nome) {
        auto* b = botaoLateral(nome, QStringLiteral("..."), aba);
        b->setFixedWidth(26);
        grade->addWidget(b, linha + 1, coluna, Qt::AlignLeft);
        return b;
    };

    rotulo(tr("Empresa"));
    DBEdit20 = edit("DBEdit20", "CODIGO_EMPRESA", 60);
    coluna = 1;
    b_Empresa = botao("b_Empresa");
    coluna = 2;
    texto("RAZAO_SOCIAL_EMPRESA");
    coluna = 4;
    rotulo(tr("Local"));
    DBEdit13 = edit("DBEdit13", "CODIGO_EMPRESA_LOCAL", 60);
    coluna = 5;
    B_Local = botao("B_Local");
    coluna = 6;
    texto("RAZAO_SOCIAL_LOCAL");

    linha = 2, coluna = 0;
    rotulo(tr("Espécie"));
    DBEdit15 = edit("DBEdit15", "CODIGO_ESPECIE", 60);
    coluna = 1;
    B_Especie = botao("B_Especie");
    coluna = 2;
    texto("DESCRICAO_ESPECIE_TITULO");
    coluna = 4;
    rotulo(tr("Número"));
    DBEdit1 = edit("DBEdit1", "NUMERO_TITULO", 160);
    coluna = 6;
    Label40 = rotulo(tr("Contrato"));
    DBEdit18 = edit("DBEdit18", "ID_CONTRATO", 80);
    coluna = 7;
    B_Contrato = botao("B_Contrato");
    coluna = 6;
    // The contract group takes columns 6 and 7 and the document group 8 and 9. RG_OrigemChange
    // shows at most one of them: the contract for origin T, the document for origin C.
    lblDocumento = new QLabel(tr("Documento"), aba);
    grade->addWidget(lblDocumento, linha, 8);
    dbdtDocumento = new DBEdit(aba);
    dbdtDocumento->setObjectName(QStringLiteral("dbdtDocumento"));
    dbdtDocumento->bind(ds, QStringLiteral("DOCUMENTO"));
    grade->addWidget(dbdtDocumento, linha + 1, 8);
    b_Matricula = botaoLateral("b_Matricula", QStringLiteral("..."), aba);
    b_Matricula->setFixedWidth(26);
    grade->addWidget(b_Matricula, linha + 1, 9);

    linha = 4, coluna = 0;
    rotulo(tr("Fornecedor"));
    DBEdit2 = edit("DBEdit2", "CODIGO_FORNECEDOR", 60);
    coluna = 1;
    b_Fornecedor = botao("b_Fornecedor");
    coluna = 2;
    texto("RAZAO_SOCIAL_FORNECEDOR");
    coluna = 4;
    rotulo(tr("CNPJ"));
    texto("CGC_FORNECEDOR");

    linha = 6, coluna = 0;
    Label32 = rotulo(tr("Emissão"));
    // Two names for one label: FormShow changes its text through Label6, while MostraNotaEntrada
    // shows or hides it through Label32.
    Label6 = Label32;
    DBDateEdit1 = data("DBDateEdit1", "DATA_EMISSAO");
    coluna = 2;
    rotulo(tr("Vencimento Original"));
    DBDateEdit2 = data("DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL");
    coluna = 3;
    rotulo(tr("Vencimento"));
    DBDateEdit3 = data("DBDateEdit3", "DATA_VENCIMENTO");
    coluna = 4;
    rotulo(tr("Moeda"));
    DBEdit4 = edit("DBEdit4", "CODIGO_INDICE", 60);
    coluna = 5;
    b_indice = botao("b_indice");
    coluna = 6;
    texto("DESCRICAO_INDICE");
    coluna = 8;
    rotulo(tr("Valor"));
    DBEdit7 = edit("DBEdit7", "VALOR");

    linha = 8, coluna = 0;
    rotulo(tr("Multa %"));
    dbMultaPerc = edit("dbMultaPerc", "JUROS_MULTA", 60);
    coluna = 2;
    rotulo(tr("Multa"));
    DBEdit8 = edit("DBEdit8", "MULTA");
    coluna = 3;
    rotulo(tr("Mora Diária %"));
    dbMoraPerc = edit("dbMoraPerc", "JUROS_MORA", 60);
    coluna = 4;
    rotulo(tr("Mora Diária"));
    DBEdit9 = edit("DBEdit9", "MORA_DIARIA");
    coluna = 6;
    rotulo(tr("Valor Juros"));
    DBEdit12 = edit("DBEdit12", "VALOR_JUROS");
    coluna = 8;
    rotulo(tr("Despesas"));
    DBEdit14 = edit("DBEdit14", "DESPESAS");

    linha = 10, coluna = 0;
    rotulo(tr("Desconto"));
    AdrockDBCalcEdit4 = edit("AdrockDBCalcEdit4", "DESCONTO");
    coluna = 2;
    DBComboBox1 = new DBComboBox(aba);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    // ValorLiquidoCalculado compares the stored text with the percent sign and treats other
    // content, an empty field included, as an amount in money.
    DBComboBox1->setItems({QStringLiteral("%"), QStringLiteral("$")});
    DBComboBox1->bind(ds, QStringLiteral("DESC_TIPO_DESCONTO"));
    grade->addWidget(DBComboBox1, linha + 1, coluna);
    coluna = 3;
    rotulo(tr("Até"));
    DBDateEdit4 = data("DBDateEdit4", "DATA_DESCONTO");
    coluna = 4;
    rotulo(tr("Desconto Diário"));
    DBEdit16 = edit("DBEdit16", "DESCONTO_DIARIO");
    coluna = 6;
    rotulo(tr("Taxa de Boleto"));
    dbEdtTaxaBoleto = edit("dbEdtTaxaBoleto", "TAXA_BOLETO");
    coluna = 8;
    rotulo(tr("Abatimento"));
    texto("ABATIMENTO");

    linha = 12, coluna = 0;
    rotulo(tr("Nº Título Banco"));
    DBEdit11 = edit("DBEdit11", "NUMERO_TITULO_BANCO", 160);
    coluna = 2;
    rotulo(tr("Banco Portador"));
    DBEdit10 = edit("DBEdit10", "CODIGO_BANCO", 60);
    coluna = 3;
    b_Banco = botao("b_Banco");
    coluna = 4;
    texto("NOME_BANCO");
    coluna = 6;
    rotulo(tr("Valor Atualizado"));
    texto("VALOR_ATUALIZADO");
    coluna = 8;
    Label45 = rotulo(tr("Cotação Dia"));
    DBText28 = texto("COTACAO_DIA");
    // This call also creates DBEdit3 and the closing date edit, so it has to stay in the building
    // phase, ahead of LigaRegrasDosCampos.
    grade->addWidget(MontaFechamentoCambio(), 12, 9, 2, 1);

    linha = 14, coluna = 0;
    rotulo(tr("Criação"));
    texto("USUARIO_CRIACAO");
    coluna = 2;
    rotulo(tr("Visto"));
    texto("USUARIO_VISTO");
    coluna = 4;
    rotulo(tr("Aprovação"));
    texto("USUARIO_APROVACAO");
    coluna = 6;
    rotulo(tr("Redirecionamento"));
    texto("DATA_HORA_REDIRECIONAMENTO");
    coluna = 8;
    rotulo(tr("Situação"));
    texto("SITUACAO");

    pgcObservacao = new QTabWidget(aba);
    pgcObservacao->setObjectName(QStringLiteral("pgcObservacao"));
    edmObservacao = new DBMemo(pgcObservacao);
    edmObservacao->setObjectName(QStringLiteral("edmObservacao"));
    edmObservacao->bind(ds, QStringLiteral("OBSERVACAO"));
    edmObservacaoPagEletronico = new DBMemo(pgcObservacao);
    edmObservacaoPagEletronico->setObjectName(QStringLiteral("edmObservacaoPagEletronico"));
    edmObservacaoPagEletronico->bind(ds, QStringLiteral("OBSERVACAO_PAGFOR"));
    pgcObservacao->addTab(edmObservacao, tr("Observação"));
    pgcObservacao->addTab(edmObservacaoPagEletronico, tr("Observação Pagamento Eletrônico"));
    grade->addWidget(pgcObservacao, 16, 0, 1, 10);
    // The observation row absorbs the extra height, which keeps the rows of fields above it
    // compact.
    grade->setRowStretch(16, 1);
    return aba;
}

// Controls of the side tabs whose action is not built stay visibly off (none today).
void TF_Titulo_Pagar_Detalhe::MarcaNaoConstruidos() {}

// ---- small helpers ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Habilita(std::initializer_list<QWidget*> controles, bool ativo) {
    // In Qt a widget inside a disabled parent stays disabled whatever is set here. Enabling one
    // origin button therefore has no effect while RG_Origem itself is off.
    for (QWidget* c : controles) c->setEnabled(ativo);
}

// Gives an empty string while there is no open table, so callers can compare origins without
// checking for that first.
QString TF_Titulo_Pagar_Detalhe::Origem() const {
    return MainTable && MainTable->active() ? MainTable->fieldByName(QStringLiteral("ORIGEM")).asString() : QString();
}

// Unlike Origem, this needs MainTable to be set and its dataset open.
QString TF_Titulo_Pagar_Detalhe::Situacao() const {
    return MainTable->fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
}

// A title without a currency counts as national, which is why the null test comes before the
// numeric comparison: numero would turn null into 0, a value unlike the national code.
bool TF_Titulo_Pagar_Detalhe::TituloEmMoedaEstrangeira() const {
    const QVariant indice = Campo("CODIGO_INDICE").value();
    return !indice.isNull() && numero(indice) != configuracao("MOEDA_NACIONAL");
}

bool TF_Titulo_Pagar_Detalhe::Editando() const { return MainTable && MainTable->isEditing(); }

// Tells an opening over the visible title list from one made by another screen. FormShow locks the
// main fields of an edited title in the first case.
bool TF_Titulo_Pagar_Detalhe::ListaVisivel() const { return Lista && Lista->isVisible(); }

// With data replication the company is decided where the data comes from.
void TF_Titulo_Pagar_Detalhe::RegraReplicacao() {
    // FormShow and B_NovoClick lift this lock again for a new title, whose company still has to be
    // chosen.
    const bool livre = configuracao("utiliza_replicacao_dados") != 1;
    DBEdit20->setEnabled(livre);
    DBEdit20->setReadOnly(!livre);
    b_Empresa->setEnabled(livre);
}

// Origins M, T and A have the invoice tab; for the others both the tab and the caption of the
// issue date disappear.
void TF_Titulo_Pagar_Detalhe::MostraNotaEntrada(const QString& origem) {
    const bool mostra = origem == QStringLiteral("M") || origem == QStringLiteral("T") || origem == QStringLiteral("A");
    Label32->setVisible(mostra);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), mostra);
}

// Restores the fully enabled state. The locks applied by FormShow mostly switch controls off, so
// without this reset a control locked for one title would stay locked for the next. FormClose runs
// it too.
void TF_Titulo_Pagar_Detalhe::ReabilitaControles() {
    Habilita({DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc,
              DBEdit12, DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento, B_Local,
              b_Empresa, B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco, DBDateEdit1, DBDateEdit2,
              DBDateEdit3, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico, DBComboBox1, AdrockDBCalcEdit4,
              RG_Origem, Panel1, PageControl1, TabSheet5},
             true);
    DBEdit20->setReadOnly(false);
    DBEdit7->setReadOnly(false);
    edmObservacao->setReadOnly(false);
    edmObservacaoPagEletronico->setReadOnly(false);
    RG_Origem->setReadOnly(false);
    // A button disabled on its own stays disabled when its group is enabled, so the buttons are
    // switched on one by one.
    for (QAbstractButton* b : RG_Origem->findChildren<QAbstractButton*>()) b->setEnabled(true);
    HabilitaControles(Panel1, true);
    HabilitaControles(PageControl1, true);
}

// ---- opening ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::EditaTituloInserido(db::Query& query) {
    // Works on the row in the state the caller left it. showModal returns once the window is
    // closed, and a row that is still in edit at that point was not saved, so it is dropped.
    MainTable = &query;
    LeDireitosDaJanela();
    showModal(this);
    if (MainTable->isEditing()) MainTable->cancel();
}

// FormShow calls this after its other locks so that the result stands. A new advance keeps its
// supplier and amount fixed and shows the New button disabled; for an existing one the button is
// hidden altogether.
void TF_Titulo_Pagar_Detalhe::AplicaTravasAdiantamento() {
    RG_Origem->setReadOnly(true);
    Novo1->setEnabled(false);
    B_Novo->setEnabled(false);
    if (MainTable->state() == db::Dataset::State::Insert) {
        Habilita({RG_Origem, DBEdit2, b_Fornecedor}, false);
        DBEdit7->setReadOnly(true);
        return;
    }
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
}

void TF_Titulo_Pagar_Detalhe::ConsultaTitulo(db::Query& query) { ConsultaRegistro(query); }

// Every control state comes from the row and the open mode: nothing is kept from the
// previous opening.
void TF_Titulo_Pagar_Detalhe::FormShow() {
    const bool insercao = MainTable->state() == db::Dataset::State::Insert;
    // A request to unlink invoices belongs to the opening in which it was confirmed; one left over
    // must not reach the next title.
    desvinculaNotas_ = false;
    ReabilitaControles();
    B_Novo->setVisible(true);
    B_Novo->setEnabled(!NO_Insert);
    Novo1->setVisible(true);
    Novo1->setEnabled(!NO_Insert);
    // The shortcut is set again because an opening with origin T removes it.
    Novo1->setShortcut(QKeySequence(Qt::Key_Insert));
    for (int i = 0; i < PageControl1->count(); ++i) PageControl1->setTabVisible(i, true);

    pgcObservacao->setCurrentIndex(0);
    // The default has to be written before the local copy below is taken, since the rules that
    // follow decide on that copy. A title that is merely viewed is not changed.
    if (Editando() && Origem().isEmpty()) MainTable->fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    const QString origem = Origem();
    PageControl1->setTabText(PageControl1->indexOf(TabSheet6),
                             origem == QStringLiteral("A") ? tr("Compensação") : tr("Nota Entrada"));
    MostraCompensacao(origem == QStringLiteral("A"));
    Label6->setText(ConfiguracaoDaSessao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QStringLiteral("METODO_C")
                        ? tr("Movimento")
                        : tr("Emissão"));
    plano_contas_unificado = configuracao("plano_contas_unificado");
    PageControl1->setCurrentWidget(TabSheet1);

    const QVariant indice = MainTable->fieldByName(QStringLiteral("CODIGO_INDICE")).value();
    // The rate of the day is shown for currencies other than the national one and the first
    // foreign one. DBEdit4Exit repeats this test when the currency changes, so the two must stay
    // the same.
    const bool cotacao = !indice.isNull() && numero(indice) != configuracao("MOEDA_NACIONAL") &&
                         numero(indice) != configuracao("MOEDA_ESTRANGEIRA1");
    Label45->setVisible(cotacao);
    DBText28->setVisible(cotacao);

    DefineLegendasMoeda();
    AbreHistorico();
    AbreAbasLaterais();
    AbreCusto();
    AbreOcorrencias();
    AbreAnexos();
    AbreNotaEntrada();
    AbreModalidades();

    if (!insercao) {
        // Asked just for stored titles, as an insertion has no row to look up.
        const QVariant pedido = PesquisaValor(QStringLiteral("ZORVE_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"),
                                              QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                                              MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
        if (numero(pedido) == 1) Dialogs::information(tr("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"));
    }

    // First round of locks, by open mode and approval. It is provisional: AtivaDesativaControle
    // and the origin rules further down can still reverse it.
    if (insercao) {
        Habilita({RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
                  DBEdit7, DBEdit2, b_Fornecedor},
                 true);
        MostraNotaEntrada(origem);
    } else if (configuracao("APROVACAO_PAGAMENTO") == 1) {
        // Situations A and V both count as approved. An approved title other than a forecast has
        // its main fields locked, keeping the number and the observations; an approved forecast
        // has them opened, without its supplier being touched.
        const bool aprovado = Situacao() == QStringLiteral("A") || Situacao() == QStringLiteral("V");
        if (!aprovado) {
            Habilita({RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
                      b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4},
                     true);
            MostraNotaEntrada(origem);
        } else if (origem != QStringLiteral("P")) {
            Habilita({DBEdit13, B_Local, RG_Origem, DBEdit15, B_Especie, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit4,
                      b_indice, DBEdit7, DBEdit2, b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4},
                     false);
            DBEdit1->setEnabled(true);
            PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), true);
            edmObservacao->setReadOnly(false);
            edmObservacaoPagEletronico->setReadOnly(false);
        } else {
            Habilita({RG_Origem, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7}, true);
            PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), false);
        }
        RegraReplicacao();
        if (aprovado) {
            // An employee without this flag leaves altera_distribuicao and the three buttons as
            // they are. The value has to be settled before AtivaDesativaControle, which uses it
            // for the same buttons.
            if (const std::optional<int> altera = FlagDoFuncionario("ALTERAR_DISTRIBUICAO")) {
                altera_distribuicao = *altera != 0;
                Habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
            }
        }
    }
    if (!MainTable->fieldByName(QStringLiteral("DATA_INTEGRACAO")).isNull() &&
        MainTable->fieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).asFloat() != 0)
        RG_Origem->setEnabled(true);

    // FormClose tests for the value 1 to decide whether the list must go back to its standard
    // search.
    gerou_parcela = 0;
    AtivaDesativaControle();
    AplicaMetodoC();
    TravaMoedaComPagamentos();
    // AtivaDesativaControle has just applied the replication rule, which may have locked the
    // company; a new title needs it open.
    if (insercao) {
        DBEdit20->setEnabled(true);
        DBEdit20->setReadOnly(false);
        b_Empresa->setEnabled(true);
    }
    // Restricted to an edit because this call can write the collecting company into the row.
    if (Editando()) AplicaLocalCobranca();
    MostraTabelaRateio();

    QList<QAbstractButton*> botoes = RG_Origem->findChildren<QAbstractButton*>();
    // Eight buttons mean that the academic option is present and conversion sits at 6; with seven
    // it sits at 5. A title that came from a conversion has the whole group locked, while others
    // just cannot choose that option.
    const int conversao = botoes.size() == 8 ? 6 : 5;
    if (origem == QStringLiteral("O")) RG_Origem->setEnabled(false);
    else botoes.at(conversao)->setEnabled(false);
    // The last button is payroll in both arrangements, so it can be addressed without knowing the
    // count.
    if (Editando()) botoes.last()->setEnabled(false);

    // A payroll title has its document fields locked, and the observation for electronic payment
    // is reopened as the one text left to change.
    if (origem == QStringLiteral("L")) {
        Habilita({DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc,
                  DBEdit12, DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento,
                  B_Local, b_Empresa, B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco, DBDateEdit1,
                  DBDateEdit2, DBDateEdit3, DBDateEdit4, edmObservacao, DBComboBox1, AdrockDBCalcEdit4, RG_Origem},
                 false);
        edmObservacaoPagEletronico->setEnabled(true);
        edmObservacaoPagEletronico->setReadOnly(false);
    }
    VerificaFechamentoCambio();
    // Repeated at each opening because ReabilitaControles has switched the advance button on
    // again.
    botoes.at(2)->setEnabled(false);
    if (origem == QStringLiteral("A")) Habilita({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);
    desabilita_origem_avulso();

    // Editing from the visible list leaves the identifying fields, the due dates and the amount
    // locked. This has to precede habilita_origem_previsao, which reopens some of them for a
    // forecast.
    if (MainTable->state() == db::Dataset::State::Edit && ListaVisivel())
        Habilita({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3,
                  DBEdit4, b_indice, DBEdit7, DBEdit11, RG_Origem, AdrockDBCalcEdit4, DBDateEdit4},
                 false);

    // The blanket lock comes first and the exceptions are reopened after it; in the opposite order
    // the lock would undo them.
    if (!MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).isNull()) {
        HabilitaControles(Panel1, false);
        HabilitaControles(PageControl1, false);
        Habilita({b_modifica, SpeedButton2, edmObservacao, edmObservacaoPagEletronico, SpeedButton3, TabSheet5,
                  b_add_ocorrencia, b_del_ocorrencia},
                 true);
        edmObservacao->setReadOnly(false);
        edmObservacaoPagEletronico->setReadOnly(false);
        Habilita({b_adiciona, b_parcela, b_exclui}, false);
    }
    // Placed after both locks above so that what it opens for a forecast stays open.
    habilita_origem_previsao();

    // The action is hidden, disabled and stripped of its Insert shortcut, so a contract title
    // offers neither the button nor the key for starting a new one.
    if (origem == QStringLiteral("T")) {
        B_Novo->setVisible(false);
        B_Novo->setEnabled(false);
        Novo1->setVisible(false);
        Novo1->setEnabled(false);
        Novo1->setShortcut({});
    }
    if (origem == QStringLiteral("M")) Habilita({DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}, false);
    HabilitaDataEmissao();

    RG_OrigemChange();
    // Remembered so that RG_OrigemClick can go back to it when the user declines to unlink the
    // invoices.
    oldOrigem = RG_Origem->itemIndex();
    if (TravaAdiantamento) AplicaTravasAdiantamento();
    // Picks the first enabled control of the group, the collecting company and the company, with
    // the kind of title as the fallback. It must follow the last lock, or the choice could fall on
    // a control that is disabled afterwards.
    FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget*>(RG_Origem)
                    : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                    : DBEdit20->isEnabled() ? static_cast<QWidget*>(DBEdit20)
                                            : static_cast<QWidget*>(DBEdit15);
    TF_DetailGrid2::FormShow();
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    RegraReplicacao();
    // False stands for a title that may not be changed. The part down to the early return sets up
    // the writable case; what follows decides what is still allowed in a view-only opening.
    const bool ativo = AtivaOuDesativa;
    Habilita({DBEdit13, B_Local}, ativo);
    RG_Origem->setReadOnly(!ativo);
    if (ativo) B_Novo->setVisible(true);
    else {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    b_parcela->setEnabled(true);
    // The distribution buttons can remain usable on a title that is otherwise closed, when the
    // employee's flag read in FormShow permits it. The menu actions below follow the open mode
    // alone.
    Habilita({b_adiciona, b_modifica, b_exclui}, ativo || altera_distribuicao);
    for (QAction* a : {Adiciona1, Modifica1, Exclui1}) a->setEnabled(ativo);
    Habilita({DBEdit4, b_indice, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, b_Banco, DBEdit11,
              DBEdit14, dbEdtTaxaBoleto},
             ativo);
    if (ativo) {
        Habilita({b_add_ocorrencia, b_del_ocorrencia, cxGridAnexos, DBEdit1, b_Matricula}, true);
        edmObservacao->setReadOnly(false);
        edmObservacaoPagEletronico->setReadOnly(false);
        return;
    }
    // Even in a view-only opening the list may grant the right to alter an approved title of this
    // company; kind, supplier, dates, amount and discount then open again. The observation for
    // electronic payment stays read-only either way.
    const bool alteraAprovado =
        Lista->AlteraTituloAprovado(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    Habilita({DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7, AdrockDBCalcEdit4,
              DBComboBox1, DBDateEdit4, DBEdit1, b_Matricula},
             alteraAprovado);
    // With the right granted the issue date is left as earlier steps set it, not switched on.
    if (!alteraAprovado) DBDateEdit1->setEnabled(false);
    edmObservacao->setReadOnly(!alteraAprovado);
    edmObservacaoPagEletronico->setReadOnly(true);
}

// ---- origin rules -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    // For an expense or a forecast opened over the list, the reachable origin is number 3,
    // expenses. The origin is read from the list's own query, not from MainTable. The fixed
    // positions exist in both arrangements, as the group has at least seven buttons.
    if (!ListaVisivel()) return;
    const QString origem = Lista->Q_TituloPagar.fieldByName(QStringLiteral("ORIGEM")).asString();
    if (origem != QStringLiteral("D") && origem != QStringLiteral("P")) return;
    const QList<QAbstractButton*> botoes = RG_Origem->findChildren<QAbstractButton*>();
    for (int i : {0, 1, 2, 4, 5, 6}) botoes.at(i)->setEnabled(false);
    botoes.at(3)->setEnabled(true);
}

// Finds the button by code, so callers need not know the arrangement: O gives button 6 with the
// academic option and 5 without it. A code that is not offered, such as C when that option is off,
// gives a null pointer, which callers must test. It relies on the buttons being found in the order
// of the codes.
QAbstractButton* TF_Titulo_Pagar_Detalhe::ItemOrigem(const QString& valor) const {
    const int i = valoresOrigem_.indexOf(valor);
    const QList<QAbstractButton*> botoes = RG_Origem->findChildren<QAbstractButton*>();
    return i >= 0 && i < botoes.size() ? botoes.at(i) : nullptr;
}

// Conversion and payroll cannot be chosen by hand, and a title that is already a conversion cannot
// leave that origin. The advance follows AdiantamentoFornecedorDetalhe. The list rule comes last
// because it may switch off what was just enabled.
void TF_Titulo_Pagar_Detalhe::AplicaItensOrigem() {
    if (Origem() == QStringLiteral("O")) {
        RG_Origem->setEnabled(false);
    } else {
        for (const char* valor : {"O", "L"})
            if (QAbstractButton* b = ItemOrigem(QLatin1String(valor))) b->setEnabled(false);
    }
    if (QAbstractButton* adiantamento = ItemOrigem(QStringLiteral("A"))) adiantamento->setEnabled(AdiantamentoFornecedorDetalhe);
    desabilita_origem_avulso();
}

// A forecast still checked or pending may become an expense.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    // Applies to an edited forecast in situation N or V. Of the origin buttons only number 3,
    // expenses, is left enabled, so the sole change of origin offered is from P to D.
    if (MainTable->state() != db::Dataset::State::Edit || Origem() != QStringLiteral("P")) return;
    if (Situacao() != QStringLiteral("N") && Situacao() != QStringLiteral("V")) return;
    Habilita({DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15, B_Especie, edmObservacao, edmObservacaoPagEletronico,
              b_adiciona, b_modifica, b_exclui, RG_Origem},
             true);
    edmObservacao->setReadOnly(false);
    edmObservacaoPagEletronico->setReadOnly(false);
    const QList<QAbstractButton*> botoes = RG_Origem->findChildren<QAbstractButton*>();
    for (int i = 0; i < botoes.size(); ++i) botoes.at(i)->setEnabled(i == 3);
}

// Sets the visibility of origin-dependent controls from the stored field, not from the clicked
// button, so FormShow can use it as well. The contract fields need origin T and a zero
// CONTRATO_CAMBIO.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange() {
    const QString origem = Origem();
    MostraNotaEntrada(origem);
    const bool contrato = origem == QStringLiteral("T") &&
                          MainTable->fieldByName(QStringLiteral("CONTRATO_CAMBIO")).asFloat() == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Label40, DBEdit18, B_Contrato}) w->setVisible(contrato);
    const bool academico = origem == QStringLiteral("C");
    for (QWidget* w : std::initializer_list<QWidget*>{lblDocumento, dbdtDocumento, b_Matricula}) w->setVisible(academico);
}

// The invoices linked to the title: its own and those of its invoice due rows.
int TF_Titulo_Pagar_Detalhe::OrigemComNotas() const {
    // Counts the title's own row, not its invoices, and EXISTS does not multiply it: a title with
    // five due rows still gives 1. A title not yet stored gives 0, so RG_OrigemClick does not ask
    // about invoices for it.
    db::Query q(Data_Base(), {QStringLiteral("SELECT COUNT(*) FROM ZORVE_FIN.TITULO_PAGAR T"),
                              QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
                              QStringLiteral("   AND (T.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL"),
                              QStringLiteral("        OR EXISTS (SELECT 1 FROM ZORVE_MAT.VENCIMENTOS_NOTA V"),
                              QStringLiteral("                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))")});
    q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    q.open();
    return static_cast<int>(q.field(0).asFloat());
}

// Options 0 to 2 keep the invoice tab and lock the company; the others may require the invoices to
// be unlinked. The user's consent is just recorded in desvinculaNotas_, so abandoning the edit
// leaves the links in the database.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(int index) {
    const bool nota = index == 0 || index == 1 || index == 2;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), nota);
    DBEdit20->setEnabled(!nota);
    if (index == 0 && Editando()) MainTable->fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    if (MainTable->state() == db::Dataset::State::Edit && configuracao("utiliza_replicacao_dados") == 1) RegraReplicacao();
    // The index is tested first, which spares the database count for the options that may keep
    // their invoices.
    if (index <= 2 || OrigemComNotas() == 0) return;
    if (Dialogs::confirm(tr("As notas relacionadas ao título serão excluidas!") + u'\r' + tr("Confirma a exclusão?"), {},
                         Dialogs::YesNo) == Dialogs::Button::Yes) {
        // The invoices are unlinked by the title's next save, inside its transaction.
        desvinculaNotas_ = true;
        return;
    }
    // Clicking the old button instead of merely marking it runs the same change handling for the
    // option returned to. The bounds test covers an opening in which no option was selected, where
    // oldOrigem is negative.
    const QList<QAbstractButton*> botoes = RG_Origem->findChildren<QAbstractButton*>();
    if (oldOrigem >= 0 && oldOrigem < botoes.size()) botoes.at(oldOrigem)->click();
    RG_Origem->setFocus();
}

// Removes the two kinds of link that OrigemComNotas looks for: the invoice key on the title itself
// and the due rows pointing to it. Called from OnCommit when the user has agreed to it.
void TF_Titulo_Pagar_Detalhe::DesvinculaNotas() {
    for (const char* sql : {"UPDATE ZORVE_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL "
                            "WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
                            "DELETE FROM ZORVE_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"}) {
        db::Query q(Data_Base(), {QString::fromUtf8(sql)});
        q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
        q.execSql();
    }
}

// ---- saving and closing -------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::B_GravaClick() {
    ExecutaOnExit();
    // Both checks show a message and throw Abort, so the save of the base class is not reached
    // with an incomplete title.
    if (MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).asString().isEmpty()) {
        Dialogs::error(tr("Numero do Titulo Precisa Ser Preenchido !"));
        throw Abort();
    }
    // DBEdit15Exit empties this field when the kind is not permitted to the user, which is why an
    // empty code is reported as a lack of permission.
    if (MainTable->fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString().isEmpty()) {
        Dialogs::error(tr("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
        throw Abort();
    }
    if (!Editando()) MainTable->edit();
    TF_DetailGrid2::B_GravaClick();
}

// The current title's cost and apportionment are settled first; Verifica_Rateio can throw Abort,
// and then no new title is started. Afterwards the controls that a new title needs are opened, the
// company included, whatever the replication rule said.
void TF_Titulo_Pagar_Detalhe::B_NovoClick() {
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!Editando()) MainTable->edit();
    TF_DetailGrid2::B_NovoClick();
    b_parcela->setEnabled(true);
    if (B_Novo->isEnabled()) RG_Origem->setFocus();
    DBEdit20->setEnabled(true);
    DBEdit20->setReadOnly(false);
    Habilita({b_Empresa, AdrockDBCalcEdit4, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico}, true);
}

// Saves through the same path as the window and puts the row back in edit, so the caller can go on
// changing it. MainTable stays pointed at the query passed in.
void TF_Titulo_Pagar_Detalhe::Gravar(db::Query& query) {
    MainTable = &query;
    Grava();
    MainTable->edit();
}

// Yes saves, No drops the edit together with a pending unlinking of invoices, and another answer
// keeps the window open. The question is skipped when updates are not allowed.
void TF_Titulo_Pagar_Detalhe::FormClose(QCloseEvent* event) {
    if (MainTable && MainTable->active() && !NO_Update && (MainTable->updatesPending() || RegistroAlterado(MainTable))) {
        switch (Dialogs::confirm(tr("Dados alterados. Deseja gravar o registro?"), {}, Dialogs::YesNoCancel)) {
        case Dialogs::Button::Yes: Grava(); break;
        case Dialogs::Button::No:
            if (MainTable->isEditing()) MainTable->cancel();
            Cancela();
            desvinculaNotas_ = false;
            nao_gravou = true;
            break;
        default: event->ignore(); return;
        }
    }
    // These checks apply to titles that may be changed. An Abort from the apportionment check is
    // turned into a refused close, so the window stays open for the user to correct it.
    if (AtivaOuDesativa) {
        try {
            Verifica_Rateio();
        } catch (const Abort&) {
            event->ignore();
            return;
        }
        if (gerou_parcela == 1) Lista->VoltaPesquisaPadrao();
        if (!PrazoVencimentoValido()) {
            event->ignore();
            return;
        }
    }
    // Reached once nothing can refuse the close any more, so a window that stays open keeps its
    // captions and locks. An edit still open here is discarded.
    RestauraLegendasMoeda();
    ReabilitaControles();
    if (MainTable && MainTable->isEditing()) MainTable->cancel();
}

// The term from issue to due date may not be below the collecting company's minimum (or
// that of the title's budget items, while the title has unsaved changes), unless the title
// is the destination of an exchange conversion.
bool TF_Titulo_Pagar_Detalhe::PrazoVencimentoValido() {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return true;
    // The database subtracts the dates after trunc has removed the time of day, so the term comes
    // out in whole days. The casts give the two parameters a date type, even when null is bound.
    db::Query prazo(Data_Base(), {QStringLiteral("select /*PRG #4044*/ dias_vencimento_futuro_pagar, dias_minimo_vencimento,"),
                                  QStringLiteral("       (trunc(CAST(:data_vencimento AS DATE)) - trunc(CAST(:data_emissao AS DATE))) dias"),
                                  QStringLiteral("  from zorve_fin.parametros where codigo_empresa = :empresa")});
    prazo.paramByName(QStringLiteral("data_vencimento")).setValue(MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO")).value());
    prazo.paramByName(QStringLiteral("data_emissao")).setValue(MainTable->fieldByName(QStringLiteral("DATA_EMISSAO")).value());
    prazo.paramByName(QStringLiteral("empresa")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value());
    prazo.open();
    // A company without a parameter row has no minimum, and with 0 the test further down lets the
    // title through.
    int minimo = prazo.isEmpty() ? 0 : static_cast<int>(prazo.fieldByName(QStringLiteral("dias_minimo_vencimento")).asFloat());
    const int dias = prazo.isEmpty() ? 0 : static_cast<int>(prazo.fieldByName(QStringLiteral("dias")).asFloat());
    const QVariant chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
    const bool alterado = MainTable->updatesPending() || RegistroAlterado(MainTable);
    if (alterado) {
        db::Query empenho(Data_Base(),
                          {QStringLiteral("select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento"),
                           QStringLiteral("  from zorve_fin.custo_titulo_pagar c, zorve_fin.parametros_empenho e,"),
                           QStringLiteral("       zorve_fin.parametros p, zorve_fin.titulo_pagar t"),
                           QStringLiteral(" where t.sequencial_titulo_pagar = :sequencial"),
                           QStringLiteral("   and t.sequencial_titulo_pagar = c.sequencial_titulo_pagar"),
                           QStringLiteral("   and p.codigo_empresa = t.codigo_empresa and p.id_parametro = e.id_parametro"),
                           QStringLiteral("   and c.codigo_empenho = e.codigo_empenho")});
        empenho.paramByName(QStringLiteral("sequencial")).setValue(chave);
        empenho.open();
        const int doEmpenho = static_cast<int>(empenho.field(0).asFloat());
        if (doEmpenho >= 0) minimo = doEmpenho;
    }
    // For a title without pending changes and a minimum of 10 days, a due date 10 days after issue
    // passes, while one 5 days after goes on to the conversion test and may be refused.
    if (minimo <= 0 || dias >= minimo || alterado) return true;
    const QVariant conversao = PesquisaValor(QStringLiteral("ZORVE_FIN.ITEM_CONVERSAO_PAGAR"),
                                             QStringLiteral("SEQUENCIAL_CONVERSAO"),
                                             QStringLiteral("SEQUENCIAL_TITULO_DESTINO"), chave);
    // The conversion is looked up last, so the extra query is made just for a title that would
    // otherwise be refused.
    if (!conversao.isNull()) return true;
    Dialogs::information(tr("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo));
    PageControl1->setCurrentWidget(TabSheet1);
    if (DBDateEdit2->isEnabled()) DBDateEdit2->setFocus();
    return false;
}

void TF_Titulo_Pagar_Detalhe::Grava() {
    // The portfolio a save stores is worked out from the payments as they stand now.
    Q_BaixadoSemModalidade.close();
    AtualizaValorCarteira();
    // Read before the save, so the decision to read the row again depends on the handler that was
    // set when the save began.
    const bool vinculado = static_cast<bool>(AoGravarTitulo);
    TF_DetailGrid2::Grava();
    // Cleared after the save has succeeded. If it throws, the request remains and the next attempt
    // still unlinks the invoices.
    desvinculaNotas_ = false;
    if (vinculado) ReleTituloVinculado();
}

// The hand-over's links write the stored title inside the save: the row is read again, by the
// key it was stored under, so a later save starts from the stored row (its links, its derived
// values and its version) instead of taking the links for another desk's change.
void TF_Titulo_Pagar_Detalhe::ReleTituloVinculado() {
    // A row with changes in progress is left alone, since reading it again would overwrite them.
    if (MainTable->isEditing() || MainTable->updatesPending()) return;
    MainTable->paramByName(QStringLiteral("CHAVE")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").value());
    MainTable->refreshRecord(db::Query::RowGone::Keep);
}

// ---- services of other pieces --------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    // The guard runs on leaving the method, an exception included, so the main fields end up
    // locked even when the reload fails. It reads the origin at that moment and thus follows the
    // reloaded row.
    const auto controles = qScopeGuard([this] {
        Habilita({RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
                  DBEdit7, DBEdit2, b_Fornecedor},
                 false);
        MostraNotaEntrada(Origem());
    });
    // Noted before the edit is cancelled, so it can be resumed on the fresh row. An insertion is
    // not resumed, as this is true for the Edit state alone.
    const bool editando = MainTable->state() == db::Dataset::State::Edit;
    if (MainTable->isEditing()) MainTable->cancel();
    MainTable->cancelUpdates();
    MainTable->refreshRecord();
    if (editando) MainTable->edit();
}

// Returns 1 when the change is allowed and otherwise shows a message and throws Abort, so callers
// need no failure branch. The type picks the verb of the message: 0 adds, 1 alters, other values
// exclude.
int TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int tipo) {
    const QString verbo = tipo == 0 ? tr("adicionar") : tipo == 1 ? tr("alterar") : tr("excluir");
    // An employee without this flag is refused, because the missing value counts as 0.
    if (FlagDoFuncionario("PERMITE_EXCLUIR_DISTRIB_FIN").value_or(0) == 0) {
        Dialogs::information(tr("Usuário não possui permissão para %1 a Distribuição Financeira !").arg(verbo));
        throw Abort();
    }
    if (configuracao("APROVACAO_PAGAMENTO") != 1) return 1;
    if (Situacao() != QStringLiteral("A") && Situacao() != QStringLiteral("V")) return 1;
    // Here a missing flag is not a refusal: an empty optional does not compare equal to 0, so the
    // right is denied just when the flag exists and is 0. Forecasts are exempt.
    if (Origem() != QStringLiteral("P") && FlagDoFuncionario("ALTERAR_DISTRIBUICAO") == 0) {
        Dialogs::information(
            tr("Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !").arg(verbo));
        throw Abort();
    }
    return 1;
}

// ---- field rules --------------------------------------------------------------------------------

namespace {

const Decimal kZero = Decimal::fromInt(0);

// A computed amount as the money column keeps it.
Decimal centavos(const Decimal& valor) { return valor.round(2, RoundingMode::HalfAwayFromZero); }

// The title number without the characters banks refuse.
QString NumeroLimpo(const QString& numero) {
    // Replaces one character by one, so the length is kept: NF~12É becomes NF.12E. No replacement
    // occurs in a search set, so a character is not translated twice. Characters outside the sets,
    // Ç for example, pass unchanged.
    static const std::pair<const char*, char> trocas[] = {
        {"$@^`~ª´º", '.'}, {"ÀÁÂÃÄ", 'A'}, {"ÈÉÊË", 'E'}, {"ÌÍÎÏ", 'I'}, {"ÒÓÔÕÖ", 'O'}, {"ÙÚÛÜ", 'U'},
        {"àáâãä", 'a'},     {"èéêë", 'e'},  {"ìíîï", 'i'}, {"òóôõö", 'o'}, {"ùúûü", 'u'}};
    QString limpo = numero;
    for (QChar& c : limpo)
        for (const auto& [de, para] : trocas)
            if (QString::fromUtf8(de).contains(c)) c = QLatin1Char(para);
    return limpo;
}

}  // namespace

db::Field& TF_Titulo_Pagar_Detalhe::Campo(const char* nome) const { return MainTable->fieldByName(QLatin1String(nome)); }

// Reads null as zero, so the rules can compare and add amounts without handling blanks. A rule for
// which blank differs from zero must ask the field itself.
Decimal TF_Titulo_Pagar_Detalhe::Valor(const char* nome) const {
    const db::Field& f = Campo(nome);
    return f.isNull() ? kZero : f.asDecimal();
}

// Binds the exit rules to controls that MontaJanela has already created. The exchange closing
// amount, DBEdit3, shares the rule of the title amount. The rules write to the row, so most of
// their work is skipped unless it is in edit.
void TF_Titulo_Pagar_Detalhe::LigaRegrasDosCampos() {
    auto liga = [this](auto* controle, void (TF_Titulo_Pagar_Detalhe::*regra)()) {
        controle->onExit = [this, regra] { (this->*regra)(); };
    };
    liga(DBEdit1, &TF_Titulo_Pagar_Detalhe::DBEdit1Exit);
    liga(DBEdit2, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit);
    liga(DBEdit15, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit);
    liga(DBEdit4, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit);
    liga(DBDateEdit2, &TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit);
    liga(DBDateEdit3, &TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit);
    liga(dbMultaPerc, &TF_Titulo_Pagar_Detalhe::dbMultaPercExit);
    liga(dbMoraPerc, &TF_Titulo_Pagar_Detalhe::dbMoraPercExit);
    liga(DBEdit12, &TF_Titulo_Pagar_Detalhe::DBEdit12Exit);
    liga(DBEdit16, &TF_Titulo_Pagar_Detalhe::DBEdit16Exit);
    liga(AdrockDBCalcEdit4, &TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit);
    liga(DBComboBox1, &TF_Titulo_Pagar_Detalhe::DBComboBox1Exit);
    liga(DBEdit18, &TF_Titulo_Pagar_Detalhe::DBEdit18Exit);
    liga(DBEdit7, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit);
    liga(DBEdit3, &TF_Titulo_Pagar_Detalhe::DBEdit7Exit);
    // The limit check goes first because it may clear the discount date, and the net amount
    // depends on that date.
    DBEdit8->onExit = [this] {
        VerificaDataLimiteDesconto();
        Calcula_Valor_Liquido();
    };
    // Copies the handler, so it has to come after the assignment above.
    DBDateEdit4->onExit = DBEdit8->onExit;
    DBEdit9->onExit = [this] { Calcula_Valor_Liquido(); };
    dbEdtTaxaBoleto->onExit = [this] {
        if (Editando() && Valor("TAXA_BOLETO") != kZero) Calcula_Valor_Liquido();
    };
    DBEdit20->onExit = [this] {
        if (!Editando()) return;
        // A company that is not permitted raises an exception here, before the collecting company
        // and the name are filled in from its code.
        VerificaEmpresaPermitida(Campo("CODIGO_EMPRESA").value(), DBEdit20);
        AplicaLocalCobranca();
        Campo("RAZAO_SOCIAL_EMPRESA").setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                                             QStringLiteral("Codigo_Empresa"), Campo("CODIGO_EMPRESA").value()));
    };
    DBEdit13->onExit = [this] {
        if (!Editando()) return;
        VerificaEmpresaPermitida(Campo("CODIGO_EMPRESA_LOCAL").value(), DBEdit13);
        Campo("RAZAO_SOCIAL_LOCAL").setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                                           QStringLiteral("Codigo_Empresa"), Campo("CODIGO_EMPRESA_LOCAL").value()));
    };
    DBEdit10->onExit = [this] {
        if (!Editando()) return;
        Campo("NOME_BANCO").setValue(PesquisaValor(QStringLiteral("ZORVE_FIN.BANCO"), QStringLiteral("Nome"),
                                                   QStringLiteral("Codigo_Banco"), Campo("CODIGO_BANCO").value()));
    };
}

// A paid title is answered before the server is asked for its date. Otherwise the net amount is
// calculated for the server's day, not that of the workstation.
Decimal TF_Titulo_Pagar_Detalhe::ValorLiquidoCalculado() {
    if (!Campo("DATA_BAIXA").isNull()) return kZero;
    return ValorLiquidoCalculado(DataServidor().date());
}

// Calculates the net amount from the fields as they stand on the given day, unsaved changes
// included. The result is not rounded; Calcula_Valor_Liquido does that when it stores it.
Decimal TF_Titulo_Pagar_Detalhe::ValorLiquidoCalculado(const QDate& hoje) {
    if (!Campo("DATA_BAIXA").isNull()) return kZero;
    const Decimal valor = Valor("VALOR");
    const Decimal abatimento = Valor("ABATIMENTO");
    const Decimal base = abatimento > kZero ? valor - abatimento : valor;

    const QDate original = Campo("DATA_VENCIMENTO_ORIGINAL").isNull() ? QDate(1899, 12, 30)
                                                                      : Campo("DATA_VENCIMENTO_ORIGINAL").asDateTime().date();
    // Seen on a Monday, a due date on the weekend before falls on that Monday.
    QDate vencimento = original;
    // For a title due on Saturday and seen on the Monday nine days later, the due date moves by
    // two days, so seven days of interest are charged instead of nine. Seen on another weekday it
    // does not move, and the weekend counts.
    if (hoje.dayOfWeek() == Qt::Monday && vencimento.dayOfWeek() == Qt::Saturday) vencimento = vencimento.addDays(2);
    else if (hoje.dayOfWeek() == Qt::Monday && vencimento.dayOfWeek() == Qt::Sunday) vencimento = vencimento.addDays(1);
    const bool vencido = hoje > vencimento;
    // The fine is charged once and the daily interest per day late, both just after the due date;
    // the fixed interest counts from the start. With 1000.00, a fine of 20.00 and 1.50 a day, two
    // days late gives 1023.00.
    const Decimal multa = vencido && Valor("MULTA") > kZero ? Valor("MULTA") : kZero;
    const Decimal mora = vencido && Valor("MORA_DIARIA") > kZero
                             ? Decimal::fromInt(vencimento.daysTo(hoje)) * Valor("MORA_DIARIA")
                             : kZero;
    const Decimal juros = Valor("VALOR_JUROS") > kZero ? Valor("VALOR_JUROS") : kZero;
    const Decimal bruto = base + multa + mora + juros;

    Decimal descontoFixo = kZero;
    // The discount is still valid on its limit day. A percentage applies to the title amount
    // before the abatement: 2.5% of 1000.00 is 25.00 even when 100.00 has been abated.
    if (!Campo("DATA_DESCONTO").isNull() && Campo("DATA_DESCONTO").asDateTime().date() >= hoje && Valor("DESCONTO") > kZero)
        descontoFixo = Campo("DESC_TIPO_DESCONTO").asString() == QStringLiteral("%")
                           ? (Valor("DESCONTO") * valor).divide(Decimal::fromInt(100), 6)
                           : Valor("DESCONTO");
    Decimal descontoDiario = kZero;
    // Counts the days still missing to the original due date, without the weekend shift: 0.80 a
    // day paid five days early gives 4.00. On the due date itself nothing is granted.
    if (!Campo("DATA_VENCIMENTO_ORIGINAL").isNull() && original > hoje && Valor("DESCONTO_DIARIO") > kZero)
        descontoDiario = Valor("DESCONTO_DIARIO") * Decimal::fromInt(hoje.daysTo(original));

    Decimal liquido;
    // Without an abatement both discounts are deducted; with one, a single discount applies and
    // the fixed one takes precedence. For 1000.00 with discounts of 25.00 and 4.00 the result is
    // 971.00; with an abatement of 100.00 it is 875.00.
    if (abatimento <= kZero) liquido = bruto - descontoFixo - descontoDiario;
    else liquido = descontoFixo > kZero ? bruto - descontoFixo : bruto - descontoDiario;
    // The bank slip fee is added last, so neither discounts nor interest are worked out on it.
    return liquido + Valor("TAXA_BOLETO");
}

// The two amounts have different sources. VALOR_ATUALIZADO is calculated in the database from the
// stored title and does not reflect edits still on screen, whereas VALOR_LIQUIDO comes from the
// current fields and is rounded to cents.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    if (!Editando()) return;
    const QVariant atualizado = PesquisaValor(
        QStringLiteral("ZORVE_FIN.TITULO_PAGAR T"),
        QStringLiteral("ZORVE_FIN.PKG_TITULO_PAGAR_VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(ZORVE.SYSDATE()))"),
        QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR"), Campo("SEQUENCIAL_TITULO_PAGAR").value());
    Campo("VALOR_ATUALIZADO").setValue(atualizado);
    Campo("VALOR_LIQUIDO").setAsDecimal(centavos(ValorLiquidoCalculado()));
}

// A currency without a rate for the server's day gives 1, so multiplying by the result leaves the
// amount as it is. The date is passed at midnight, without the time of day.
Decimal TF_Titulo_Pagar_Detalhe::ValorIndiceHoje(const QVariant& indice) {
    db::Query q(Data_Base(), {QStringLiteral("SELECT ZORVE_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL")});
    q.paramByName(QStringLiteral("INDICE")).setValue(indice);
    q.paramByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(DataServidor().date(), QTime(0, 0)));
    q.open();
    return q.isEmpty() || q.field(0).isNull() ? Decimal::fromInt(1) : q.field(0).asDecimal();
}

QString TF_Titulo_Pagar_Detalhe::CifraMoeda(const QVariant& indice) {
    return PesquisaValor(QStringLiteral("ZORVE_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), indice).toString();
}

// Returns quietly when the code is in the list of permitted companies. Otherwise it puts the focus
// back on the edit, if that can take it, and throws with the message, so the caller's remaining
// steps do not run.
void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const QVariant& codigo, QWidget* sender) {
    if (!PesquisaValor(QStringLiteral("ZORVE.EMPRESAS_PERMITIDAS"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("CODIGO_EMPRESA"),
                       codigo)
             .isNull())
        return;
    if (sender && sender->isVisible() && sender->isEnabled()) sender->setFocus();
    throw std::runtime_error(tr("Empresa não permitida!").toStdString());
}

// For origin M, a user may have a fixed collecting company per company; the field and its lookup
// button are then locked, and without such a setting they are opened. It can write to the row, so
// callers check for an edit first.
void TF_Titulo_Pagar_Detalhe::AplicaLocalCobranca() {
    if (Origem() != QStringLiteral("M")) return;
    db::Query q(Data_Base(),
                {QStringLiteral("SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social"),
                 QStringLiteral("  FROM zorve_fin.parametro_local_cobranca p JOIN zorve_fis.empresa e ON p.codigo_empresa_local = e.codigo_empresa"),
                 QStringLiteral(" WHERE p.codigo_empresa = :codigo_empresa AND upper(p.usuario) = upper(:usuario)")});
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(Campo("CODIGO_EMPRESA").value());
    q.paramByName(QStringLiteral("usuario")).setAsString(UsuarioBanco());
    q.open();
    const bool fixo = !q.isEmpty();
    // An existing title keeps the collecting company it already has; the fixed one is filled in
    // for a new title or where the code is blank or zero.
    if (fixo && (MainTable->state() == db::Dataset::State::Insert || Valor("CODIGO_EMPRESA_LOCAL") == kZero)) {
        Campo("CODIGO_EMPRESA_LOCAL").setValue(q.field(0).value());
        Campo("RAZAO_SOCIAL_LOCAL").setValue(q.field(1).value());
    }
    Habilita({DBEdit13, B_Local}, !fixo);
}

// Shows the exchange closing for titles in a currency other than the national one, and empties its
// two fields when the panel is hidden. If the configuration cannot be read, the panel is hidden.
void TF_Titulo_Pagar_Detalhe::VerificaFechamentoCambio() {
    try {
        db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG #4044*/ moeda_nacional FROM zorve.config_zorve")});
        q.open();
        // Without the configuration row the panel keeps its state.
        if (!q.isEmpty()) pnlFechamentoCambio->setVisible(numero(Campo("CODIGO_INDICE").value()) != numero(q.field(0).value()));
    } catch (const std::exception&) {
        pnlFechamentoCambio->setVisible(false);
    }
    // isHidden reports the panel's own state. isVisible would also be false while the window or
    // the tab around it is not on screen, and the closing fields of a foreign title would then be
    // emptied.
    if (!pnlFechamentoCambio->isHidden()) return;
    // Only within an edit the user may save: a view-only title is never put in edit, and a
    // closing already empty is not written again.
    if (!AtivaOuDesativa || !Editando()) return;
    if (!Campo("DATA_FECHAMENTO_CAMBIO").isNull()) Campo("DATA_FECHAMENTO_CAMBIO").clear();
    if (Valor("VALOR_FECHAMENTO_CAMBIO") != kZero) Campo("VALOR_FECHAMENTO_CAMBIO").setAsDecimal(kZero);
}

// A limit equal to the due date is accepted, and so is a missing date on either side. A later
// limit is cleared after the message, so callers that show the net amount have to recalculate it
// afterwards.
void TF_Titulo_Pagar_Detalhe::VerificaDataLimiteDesconto() {
    if (Campo("DATA_DESCONTO").isNull() || Campo("DATA_VENCIMENTO").isNull() ||
        Campo("DATA_DESCONTO").asDateTime().date() <= Campo("DATA_VENCIMENTO").asDateTime().date())
        return;
    Dialogs::information(tr("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"));
    Campo("DATA_DESCONTO").clear();
    if (DBDateEdit4->isVisible() && DBDateEdit4->isEnabled()) DBDateEdit4->setFocus();
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit() {
    if (!Editando()) return;
    Campo("NUMERO_TITULO").setAsString(NumeroLimpo(Campo("NUMERO_TITULO").asString()));
}

// Copies the supplier's data into the title and then refuses inactive entities and blocked
// suppliers. The results are read by position, so the order of the selected columns and the field
// numbers must change together.
void TF_Titulo_Pagar_Detalhe::DBEdit2Exit() {
    if (!Editando() || Campo("CODIGO_FORNECEDOR").isNull()) return;
    db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG #4044*/ f.codigo_fornecedor, f.razao_social, f.cgc,"),
                              QStringLiteral("       ZORVE_MAT.SITUACAO_FORNECEDOR(f.codigo_fornecedor) situacao, e.tipo_pessoa, f.id_entidade"),
                              QStringLiteral("  FROM zorve_mat.fornecedor f LEFT JOIN zorve_ven.entidade e ON e.id_entidade = f.id_entidade"),
                              QStringLiteral(" WHERE f.codigo_fornecedor = :codigo_fornecedor AND f.situacao = 'A'")});
    q.paramByName(QStringLiteral("codigo_fornecedor")).setValue(Campo("CODIGO_FORNECEDOR").value());
    q.open();
    // The query finds suppliers in situation A alone. For another code the name is emptied and the
    // rule ends without a message, leaving the code as typed.
    if (q.isEmpty()) {
        Campo("RAZAO_SOCIAL_FORNECEDOR").clear();
        return;
    }
    Campo("RAZAO_SOCIAL_FORNECEDOR").setValue(q.field(1).value());
    Campo("CGC_FORNECEDOR").setValue(q.field(2).value());
    Campo("TIPO_PESSOA_FORNECEDOR").setValue(q.field(4).value());
    // A supplier without a linked entity skips this check. The refusal comes after the name has
    // been filled in, so the user can see which supplier is meant.
    if (!q.field(5).isNull() && EntidadeAtiva(q.field(5).asFloat()) == 0) {
        Dialogs::error(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        throw Abort();
    }
    if (q.field(3).asString() == QStringLiteral("B")) {
        Dialogs::warning(tr("Não é possível realizar esta operação com um fornecedor bloqueado"), tr("Fornecedor bloqueado"));
        if (DBEdit2->isVisible()) DBEdit2->setFocus();
        throw Abort();
    }
}

// A kind is accepted when it is linked to the user, whose name is compared trimmed and in
// capitals. Otherwise code and description are emptied before Abort, so a later save finds the
// field blank and is refused too. An empty code ends the same way.
void TF_Titulo_Pagar_Detalhe::DBEdit15Exit() {
    if (!Editando()) return;
    db::Query q(Data_Base(), {QStringLiteral("SELECT E.DESCRICAO FROM ZORVE_FIN.ESPECIE_TITULO E"),
                              QStringLiteral(" WHERE E.CODIGO_ESPECIE = :CODIGO_ESPECIE AND EXISTS (SELECT 1 FROM ZORVE_FIN.ESPECIE_TITULO_USUARIO EU"),
                              QStringLiteral("   WHERE EU.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = :USUARIO)")});
    q.paramByName(QStringLiteral("CODIGO_ESPECIE")).setValue(Campo("CODIGO_ESPECIE").value());
    q.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed().toUpper());
    q.open();
    if (q.isEmpty() || q.field(0).asString().isEmpty()) {
        Dialogs::information(tr("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        Campo("CODIGO_ESPECIE").clear();
        Campo("DESCRICAO_ESPECIE_TITULO").clear();
        throw Abort();
    }
    Campo("DESCRICAO_ESPECIE_TITULO").setValue(q.field(0).value());
}

// Brings description, number formats and rate in line with the currency. The part after the edit
// block also runs for a title being viewed, where it just sets what is visible.
void TF_Titulo_Pagar_Detalhe::DBEdit4Exit() {
    if (Editando()) {
        if (Campo("CODIGO_INDICE").isNull()) {
            Dialogs::warning(tr("Moeda Inválida"));
            DBEdit4->setFocus();
        } else {
            Campo("DESCRICAO_INDICE").setValue(PesquisaValor(QStringLiteral("ZORVE_FIN.INDICE"), QStringLiteral("Descricao"),
                                                             QStringLiteral("Codigo_indice"), Campo("CODIGO_INDICE").value()));
        }
        // The dependent amounts take over the format of the title amount, so they are shown in the
        // same way.
        for (const char* valor : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            Campo(valor).setDisplayFormat(Campo("VALOR").displayFormat());
    }
    const QVariant indice = Campo("CODIGO_INDICE").value();
    const bool cotacao = !indice.isNull() && numero(indice) != configuracao("MOEDA_NACIONAL") &&
                         numero(indice) != configuracao("MOEDA_ESTRANGEIRA1");
    if (cotacao && Editando()) {
        // The field holds text made of the server's date, a dash and the rate with three decimals
        // and a comma: a rate of 5.4321 is shown as 5,432.
        const Decimal taxa = ValorIndiceHoje(indice);
        Campo("COTACAO_DIA").setAsString(DataServidor().date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") +
                                         taxa.round(3, RoundingMode::HalfAwayFromZero).toString().replace(u'.', u','));
    }
    Label45->setVisible(cotacao);
    DBText28->setVisible(cotacao);
    VerificaFechamentoCambio();
}

// Offers the original due date as the current one while that is still empty. A due date already
// entered, such as a postponed one, is not overwritten.
void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit() {
    if (!Editando() || !DBDateEdit3->isEnabled() || !Campo("DATA_VENCIMENTO").isNull()) return;
    Campo("DATA_VENCIMENTO").setValue(Campo("DATA_VENCIMENTO_ORIGINAL").value());
}

// The due date is mandatory on leaving the field. Once it is known the discount limit is checked
// again, because bringing the due date forward can leave the limit behind it.
void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit() {
    if (!Editando()) return;
    if (Campo("DATA_VENCIMENTO").isNull()) {
        Dialogs::information(tr("Atenção! Informe a data de vencimento! "));
        DBDateEdit3->setFocus();
        throw Abort();
    }
    VerificaDataLimiteDesconto();
}

// A fine of 2% on 1500.00 gives 30.00. With a zero or blank percentage the amount typed by hand
// stays. DBEdit7Exit calls this too, since the result depends on the title amount.
void TF_Titulo_Pagar_Detalhe::dbMultaPercExit() {
    if (Editando() && Valor("JUROS_MULTA") > kZero)
        Campo("MULTA").setAsDecimal(centavos((Valor("JUROS_MULTA") * Valor("VALOR")).divide(Decimal::fromInt(100), 6)));
    Calcula_Valor_Liquido();
}

// The percentage is per day: 0.033% of 1000.00 is 0.33 a day. Daily and fixed interest exclude
// each other, and here the daily one wins, so a fixed amount is set to zero.
void TF_Titulo_Pagar_Detalhe::dbMoraPercExit() {
    if (!Editando()) return;
    if (Valor("JUROS_MORA") > kZero)
        Campo("MORA_DIARIA").setAsDecimal(centavos((Valor("JUROS_MORA") * Valor("VALOR")).divide(Decimal::fromInt(100), 6)));
    if (Valor("MORA_DIARIA") != kZero && Valor("VALOR_JUROS") != kZero) Campo("VALOR_JUROS").setAsDecimal(kZero);
    Calcula_Valor_Liquido();
}

// The counterpart of dbMoraPercExit: fixed interest wins here. The daily percentage is zeroed
// along with the amount, or the next change of the title amount would calculate the daily interest
// anew and wipe out the fixed one.
void TF_Titulo_Pagar_Detalhe::DBEdit12Exit() {
    if (!Editando()) return;
    if (Valor("VALOR_JUROS") != kZero && Valor("MORA_DIARIA") != kZero) {
        Campo("MORA_DIARIA").setAsDecimal(kZero);
        Campo("JUROS_MORA").setAsDecimal(kZero);
    }
    Calcula_Valor_Liquido();
}

// A daily discount replaces the fixed one, whose limit date goes with it because it has no meaning
// alone.
void TF_Titulo_Pagar_Detalhe::DBEdit16Exit() {
    if (!Editando()) return;
    if (Valor("DESCONTO_DIARIO") > kZero && Valor("DESCONTO") > kZero) {
        Campo("DESCONTO").setAsDecimal(kZero);
        Campo("DATA_DESCONTO").clear();
    }
    Calcula_Valor_Liquido();
}

// The opposite of DBEdit16Exit: a fixed discount clears the daily one and leads on to its type.
// Without a discount, type and limit date are locked, the date is emptied and the focus moves to
// the daily discount.
void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit() {
    if (!Editando()) return;
    const bool comDesconto = Valor("DESCONTO") != kZero;
    Habilita({DBDateEdit4, DBComboBox1}, comDesconto);
    if (comDesconto) {
        if (Valor("DESCONTO_DIARIO") != kZero) Campo("DESCONTO_DIARIO").setAsDecimal(kZero);
        if (DBComboBox1->isVisible()) DBComboBox1->setFocus();
    } else {
        Campo("DATA_DESCONTO").clear();
        if (DBEdit16->isVisible() && DBEdit16->isEnabled()) DBEdit16->setFocus();
    }
    Calcula_Valor_Liquido();
}

// Applies the same exclusion after the type was chosen and leads on to the limit date. That edit
// is enabled before it is given the focus, since a disabled widget cannot take it.
void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit() {
    if (!Editando()) return;
    if (Valor("DESCONTO") != kZero) {
        DBDateEdit4->setEnabled(true);
        if (DBDateEdit4->isVisible()) DBDateEdit4->lineEdit()->setFocus();
        if (Valor("DESCONTO_DIARIO") != kZero) Campo("DESCONTO_DIARIO").setAsDecimal(kZero);
    } else {
        Campo("DATA_DESCONTO").clear();
        DBDateEdit4->setEnabled(false);
        if (DBEdit16->isVisible() && DBEdit16->isEnabled()) DBEdit16->setFocus();
    }
    Calcula_Valor_Liquido();
}

// Checked for contract titles with a contract filled in. Abort follows the message and the return
// of the focus, so nothing after this rule runs with a contract of another supplier.
void TF_Titulo_Pagar_Detalhe::DBEdit18Exit() {
    if (!Editando() || Origem() != QStringLiteral("T") || Campo("ID_CONTRATO").isNull()) return;
    if (Lista->ContratoDoFornecedor()) return;
    Dialogs::warning(tr("Este contrato não pertence a este fornecedor !"));
    if (DBEdit18->isVisible()) DBEdit18->setFocus();
    throw Abort();
}

// Fine and daily interest are percentages of this amount, so they are recalculated first, and the
// net amount with them. The derived totals below are filled in just for a new title; an existing
// one keeps its own.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit() {
    dbMultaPercExit();
    dbMoraPercExit();
    if (MainTable->state() != db::Dataset::State::Insert) return;
    // Reopening makes the query read the current origin, currency and issue date through its
    // beforeOpen hook.
    Q_Cotacao.close();
    Q_Cotacao.open();
    // For 100.00 at a rate of 5.20 in a currency other than code 1, the total and the open amount
    // are 100.00 and the title and updated amounts 520.00. With code 1, total and title amount
    // change places.
    const Decimal taxa = ValorIndiceHoje(Campo("CODIGO_INDICE").value());
    const Decimal valor = Valor("VALOR");
    const Decimal convertido = centavos(valor * taxa);
    const bool real = Campo("CODIGO_INDICE").asFloat() == 1;
    Campo("VALOR_TOTAL").setAsDecimal(real ? convertido : valor);
    Campo("VALOR_TITULO").setAsDecimal(real ? valor : convertido);
    // Written after the recalculation above, which looks this amount up from the stored title and
    // has no row to read for a new one.
    Campo("VALOR_ATUALIZADO").setAsDecimal(convertido);
    Campo("VALOR_ABERTO").setAsDecimal(valor);
    Campo("VALOR_CAMBIO").setValue(Q_Cotacao.fieldByName(QStringLiteral("VALOR_CAMBIO")).value());
    Campo("COTACAO_HOJE").setValue(Q_Cotacao.fieldByName(QStringLiteral("COTACAO_HOJE")).value());
}

// ---- exchange closing ----------------------------------------------------------------------------

QWidget* TF_Titulo_Pagar_Detalhe::MontaFechamentoCambio() {
    // Created without a parent; the grid of the document tab adopts it when MontaDocumento places
    // it. VerificaFechamentoCambio shows and hides the panel as a whole.
    pnlFechamentoCambio = new QWidget;
    pnlFechamentoCambio->setObjectName(QStringLiteral("pnlFechamentoCambio"));
    auto* grade = new QGridLayout(pnlFechamentoCambio);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(new QLabel(tr("Fechamento Câmbio"), pnlFechamentoCambio), 0, 0, 1, 2);
    cxDBDateEdit1 = new DBDateEdit(pnlFechamentoCambio);
    cxDBDateEdit1->setObjectName(QStringLiteral("cxDBDateEdit1"));
    cxDBDateEdit1->setMinimumWidth(125);
    cxDBDateEdit1->bind(&Lista->DS_TituloPagar, QStringLiteral("DATA_FECHAMENTO_CAMBIO"));
    grade->addWidget(cxDBDateEdit1, 1, 0);
    DBEdit3 = new DBEdit(pnlFechamentoCambio);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    DBEdit3->setMaximumWidth(110);
    DBEdit3->bind(&Lista->DS_TituloPagar, QStringLiteral("VALOR_FECHAMENTO_CAMBIO"));
    grade->addWidget(DBEdit3, 1, 1);
    return pnlFechamentoCambio;
}

// ---- conversion ---------------------------------------------------------------------------------

QWidget* TF_Titulo_Pagar_Detalhe::MontaConversao() {
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("tbs_Conversao"));
    auto* coluna = new QVBoxLayout(aba);
    auto* cabecalho = new QHBoxLayout;
    // The three labels stay empty until AbreConversao finds a conversion for the title.
    lblConversao = new QLabel(aba);
    lblDataConversao = new QLabel(aba);
    lblValorConversao = new QLabel(aba);
    for (QLabel* l : {lblConversao, lblDataConversao, lblValorConversao}) {
        l->setMinimumWidth(200);
        cabecalho->addWidget(l);
    }
    cabecalho->addStretch();
    coluna->addLayout(cabecalho);
    // Builds one grid for each side. The names serve as field names and, translated, as headings,
    // so they must match the aliases in conversaoSql; fromUtf8 keeps their accents intact.
    auto grade = [&](const char* nome, const QString& titulo, db::DataSource* ds, db::Query* q) {
        coluna->addWidget(new QLabel(titulo, aba));
        auto* g = new DBGrid(aba);
        g->setObjectName(QLatin1String(nome));
        g->setDataSource(ds);
        for (const char* campo : {"Local", "Empresa", "Chave", "Esp", "Número Título", "Emissão", "Vencimento", "Valor"})
            g->addColumn(QString::fromUtf8(campo), tr(campo));
        g->setReadOnly(true);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The query pointer is captured by value because this function is called when cells are
        // painted, long after the variables of the lambda around it are gone.
        g->setCellStyle([this, q](int row, const GridColumn&, CellStyle& style) { DestacaTituloAtual(*q, row, style); });
        coluna->addWidget(g, 1);
        return g;
    };
    dbg_Origem = grade("dbg_Origem", tr("Origem"), &DS_ConversaoOrigem, &Q_ConversaoOrigem);
    dbg_Destino = grade("dbg_Destino", tr("Destino"), &DS_ConversaoDestino, &Q_ConversaoDestino);
    return aba;
}

// The current title's row stands out in bold navy in whichever grid lists it.
void TF_Titulo_Pagar_Detalhe::DestacaTituloAtual(const db::Query& conversao, int row, CellStyle& style) const {
    // Reads the key of the painted row directly, leaving the current record of the query where it
    // is. Keys are compared as numbers because the two queries may deliver them in different
    // types.
    const QVariant chave = conversao.valueAt(row, conversao.fieldByName(QStringLiteral("Chave")).index());
    const bool atual = MainTable && MainTable->active() &&
                       numero(chave) == numero(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    // Colour and weight are set in both cases, so a row that is not the current title does not
    // depend on what the style held before.
    style.text = atual ? QColor(0, 0, 128) : QColor(Qt::black);
    style.bold = atual;
}

void TF_Titulo_Pagar_Detalhe::AbreConversao() {
    const QVariant chave = Campo("SEQUENCIAL_TITULO_PAGAR").value();
    // MIN returns one row even when nothing matches, with null in it, so the field can be read
    // without testing for an empty result. A title that is in several conversions is shown with
    // the one of the lowest number.
    db::Query item(Data_Base(), {QStringLiteral("SELECT MIN(SEQUENCIAL_CONVERSAO) FROM ZORVE_FIN.ITEM_CONVERSAO_PAGAR"),
                                 QStringLiteral(" WHERE SEQUENCIAL_TITULO_ORIGEM = :CHAVE OR SEQUENCIAL_TITULO_DESTINO = :CHAVE")});
    item.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    item.open();
    const QVariant conversao = item.field(0).value();
    // Both queries are closed before the test, so the rows of a title shown earlier do not stay in
    // the grids.
    for (db::Query* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino}) {
        q->close();
        // A title in no conversion has nothing to list: the grids stay closed.
        if (conversao.isNull()) continue;
        // The key is passed as plain digits for the cast in the SQL. The fixed format with no
        // decimals avoids exponents: 1234567 goes out as 1234567, not as 1.23457e+06.
        q->paramByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).setAsString(QString::number(numero(conversao), 'f', 0));
        q->open();
    }
    // The destination side decides whether the tab appears. The labels are filled from its first
    // row, so the amount in the header is that of the destination title with the lowest key.
    const bool temConversao = Q_ConversaoDestino.active() && !Q_ConversaoDestino.isEmpty();
    PageControl1->setTabVisible(PageControl1->indexOf(tbs_Conversao), temConversao);
    if (!temConversao) return;
    Q_ConversaoDestino.first();
    lblConversao->setText(tr("Conversão: %1").arg(Q_ConversaoDestino.fieldByName(QStringLiteral("Conversão")).asString()));
    lblDataConversao->setText(
        tr("Data: %1").arg(Q_ConversaoDestino.fieldByName(QStringLiteral("Data")).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))));
    lblValorConversao->setText(tr("Valor: %1").arg(DisplayFormat(QStringLiteral(",0.00")).format(
        Q_ConversaoDestino.fieldByName(QStringLiteral("Valor")).asDecimal())));
}

// The HOJE parameter carries the title's issue date, so both rates are those of that day. For
// origin T the query hands the present VALOR_CAMBIO back unchanged instead of looking up a rate.
void TF_Titulo_Pagar_Detalhe::Q_CotacaoBeforeOpen() {
    Q_Cotacao.paramByName(QStringLiteral("ORIGEM")).setAsString(Origem());
    Q_Cotacao.paramByName(QStringLiteral("VALOR")).setValue(Campo("VALOR_CAMBIO").value());
    Q_Cotacao.paramByName(QStringLiteral("HOJE")).setValue(Campo("DATA_EMISSAO").value());
    Q_Cotacao.paramByName(QStringLiteral("CODIGO_INDICE")).setValue(Campo("CODIGO_INDICE").value());
}
