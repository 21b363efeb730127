#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NaoConstruidos.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBControls.h"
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

double numero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toDouble();
    return v.toDouble();
}

int configuracao(const char* coluna) { return static_cast<int>(numero(ConfiguracaoDaSessao(QLatin1String(coluna)))); }

QPushButton* botaoLateral(const char* nome, const QString& texto, QWidget* pai) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista) : TF_DetailGrid2(lista), Lista(lista) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    setWindowTitle(tr("Título Pagar Detalhe"));
    OnCommit = [this](bool excluindo) {
        if (!excluindo && desvinculaNotas_) DesvinculaNotas();
        if (!excluindo && AoGravarTitulo) AoGravarTitulo(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    };
    MontaJanela();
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
    barra->insertWidget(barra->indexOf(b_parcela), divisor);

    Panel1 = new QWidget(ClientArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* topo = new QHBoxLayout(Panel1);
    topo->setContentsMargins(6, 4, 6, 0);
    RG_Origem = new DBRadioGroup(Panel1);
    RG_Origem->setObjectName(QStringLiteral("RG_Origem"));
    RG_Origem->setTitle(tr("Origem"));
    RG_Origem->bind(&Lista->DS_TituloPagar, QStringLiteral("ORIGEM"));
    QStringList legendas = {tr("Notas de Entradas"), tr("Contratos"), tr("Adiantamento"), tr("Outras Despesas"),
                            tr("Previsões")};
    QStringList valores = {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
                           QStringLiteral("P")};
    if (configuracao("utiliza_academico") == 1) {
        legendas << tr("Acadêmico") << tr("Conversão") << tr("Folha Pagamento");
        valores << QStringLiteral("C") << QStringLiteral("O") << QStringLiteral("L");
    } else {
        legendas << tr("Conversão") << tr("Folha Pagamento");
        valores << QStringLiteral("O") << QStringLiteral("L");
    }
    RG_Origem->setItems(legendas, valores, 4);
    valoresOrigem_ = valores;
    RG_Origem->findChildren<QAbstractButton*>().at(2)->setEnabled(false);
    connect(RG_Origem, &DBRadioGroup::changed, this, guard([this](int index) {
        RG_OrigemClick(index);
        RG_OrigemChange();
    }));
    topo->addWidget(RG_Origem);

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    connect(PageControl1, &QTabWidget::currentChanged, this, guard([this] { desabilita_origem_avulso(); }));
    TabSheet1 = MontaDocumento();
    PageControl1->addTab(TabSheet1, tr("Documento"));
    TabSheet2 = AbaVazia(QStringLiteral("TabSheet2"), {&b_adiciona, &b_modifica, &b_exclui});
    b_adiciona->setText(tr("&Adiciona"));
    b_modifica->setText(tr("&Modifica"));
    b_exclui->setText(tr("&Exclui"));
    PageControl1->addTab(TabSheet2, tr("Distribuição Financeira"));
    tbFavorecido = AbaVazia(QStringLiteral("tbFavorecido"), {});
    PageControl1->addTab(tbFavorecido, tr("Favorecido"));
    TabSheet4 = AbaVazia(QStringLiteral("TabSheet4"), {&SpeedButton1, &SpeedButton2, &SpeedButton3});
    SpeedButton1->setText(tr("Ad&iciona"));
    SpeedButton2->setText(tr("&Modifica"));
    SpeedButton3->setText(tr("Excl&ui"));
    PageControl1->addTab(TabSheet4, tr("Modalidade Pagamento"));
    TabSheet3 = AbaVazia(QStringLiteral("TabSheet3"), {&b_imprimir});
    b_imprimir->setText(tr("&Imprimir"));
    PageControl1->addTab(TabSheet3, tr("Histórico Pagamento"));
    TabSheet5 = AbaVazia(QStringLiteral("TabSheet5"), {&b_add_ocorrencia, &b_del_ocorrencia});
    b_add_ocorrencia->setText(tr("&Adiciona"));
    b_del_ocorrencia->setText(tr("&Exclui"));
    PageControl1->addTab(TabSheet5, tr("Ocorrências"));
    tabAnexos = AbaVazia(QStringLiteral("tabAnexos"), {});
    PageControl1->addTab(tabAnexos, tr("Anexos"));
    TabSheet6 = AbaVazia(QStringLiteral("TabSheet6"), {&SpeedButton6});
    SpeedButton6->setText(tr("&Vencimentos"));
    PageControl1->addTab(TabSheet6, tr("Nota Entrada"));
    TabSheet7 = AbaVazia(QStringLiteral("TabSheet7"), {});
    PageControl1->addTab(TabSheet7, tr("Histórico Cancelamento PagFor"));
    tbs_Conversao = AbaVazia(QStringLiteral("tbs_Conversao"), {});
    PageControl1->addTab(tbs_Conversao, tr("Conversão"));
    tabTitulosAdiantamento = AbaVazia(QStringLiteral("tabTitulosAdiantamento"), {});
    PageControl1->addTab(tabTitulosAdiantamento, tr("Títulos de Adiantamento"));
    tbHistoricoCancelamentoBaixa = AbaVazia(QStringLiteral("tbHistoricoCancelamentoBaixa"), {});
    PageControl1->addTab(tbHistoricoCancelamentoBaixa, tr("Hist. Cancelamento Baixa"));
    tbsHistoricoAprovacao = AbaVazia(QStringLiteral("tbsHistoricoAprovacao"), {});
    PageControl1->addTab(tbsHistoricoAprovacao, tr("Histórico Aprovação"));

    auto* corpo = new QVBoxLayout(ClientArea);
    corpo->setContentsMargins(0, 0, 0, 4);
    corpo->addWidget(Panel1);
    corpo->addWidget(PageControl1, 1);
}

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
    int linha = 0, coluna = 0;
    auto rotulo = [&](const QString& texto) {
        auto* l = new QLabel(texto, aba);
        grade->addWidget(l, linha, coluna);
        return l;
    };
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
    grade->setRowStretch(16, 1);
    return aba;
}

// The look-ups and field rules of the title, and the side tabs' actions, come with their
// own pieces; until then their controls stay visibly off.
void TF_Titulo_Pagar_Detalhe::MarcaNaoConstruidos() {
    auto* naoConstruidos = new TNaoConstruidos(this);
    naoConstruidos->adiciona({b_parcela, b_Empresa, B_Local, B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice,
                              b_Banco, b_adiciona, b_modifica, b_exclui, SpeedButton1, SpeedButton2, SpeedButton3,
                              SpeedButton6, b_add_ocorrencia, b_del_ocorrencia, b_imprimir});
    naoConstruidos->adiciona({Adiciona1, Modifica1, Exclui1});
}

// ---- small helpers ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Habilita(std::initializer_list<QWidget*> controles, bool ativo) {
    for (QWidget* c : controles) c->setEnabled(ativo);
}

QString TF_Titulo_Pagar_Detalhe::Origem() const {
    return MainTable && MainTable->active() ? MainTable->fieldByName(QStringLiteral("ORIGEM")).asString() : QString();
}

QString TF_Titulo_Pagar_Detalhe::Situacao() const {
    return MainTable->fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
}

bool TF_Titulo_Pagar_Detalhe::Editando() const { return MainTable && MainTable->isEditing(); }

bool TF_Titulo_Pagar_Detalhe::ListaVisivel() const { return Lista && Lista->isVisible(); }

// With data replication the company is decided where the data comes from.
void TF_Titulo_Pagar_Detalhe::RegraReplicacao() {
    const bool livre = configuracao("utiliza_replicacao_dados") != 1;
    DBEdit20->setEnabled(livre);
    DBEdit20->setReadOnly(!livre);
    b_Empresa->setEnabled(livre);
}

void TF_Titulo_Pagar_Detalhe::MostraNotaEntrada(const QString& origem) {
    const bool mostra = origem == QStringLiteral("M") || origem == QStringLiteral("T") || origem == QStringLiteral("A");
    Label32->setVisible(mostra);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), mostra);
}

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
    for (QAbstractButton* b : RG_Origem->findChildren<QAbstractButton*>()) b->setEnabled(true);
    HabilitaControles(Panel1, true);
    HabilitaControles(PageControl1, true);
}

// ---- opening ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::EditaTituloInserido(db::Query& query) {
    MainTable = &query;
    LeDireitosDaJanela();
    showModal(this);
    if (MainTable->isEditing()) MainTable->cancel();
}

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

void TF_Titulo_Pagar_Detalhe::ConsultaTitulo(db::Query& query) {
    MainTable = &query;
    showModal(this);
}

// Every control state comes from the row and the open mode: nothing is kept from the
// previous opening.
void TF_Titulo_Pagar_Detalhe::FormShow() {
    const bool insercao = MainTable->state() == db::Dataset::State::Insert;
    desvinculaNotas_ = false;
    ReabilitaControles();
    B_Novo->setVisible(true);
    B_Novo->setEnabled(!NO_Insert);
    Novo1->setVisible(true);
    Novo1->setEnabled(!NO_Insert);
    Novo1->setShortcut(QKeySequence(Qt::Key_Insert));
    for (int i = 0; i < PageControl1->count(); ++i) PageControl1->setTabVisible(i, true);

    pgcObservacao->setCurrentIndex(0);
    if (Editando() && Origem().isEmpty()) MainTable->fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    const QString origem = Origem();
    PageControl1->setTabText(PageControl1->indexOf(TabSheet6),
                             origem == QStringLiteral("A") ? tr("Compensação") : tr("Nota Entrada"));
    Label6->setText(ConfiguracaoDaSessao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QStringLiteral("METODO_C")
                        ? tr("Movimento")
                        : tr("Emissão"));
    plano_contas_unificado = configuracao("plano_contas_unificado");
    PageControl1->setCurrentWidget(TabSheet1);

    const QVariant indice = MainTable->fieldByName(QStringLiteral("CODIGO_INDICE")).value();
    const bool cotacao = !indice.isNull() && numero(indice) != configuracao("MOEDA_NACIONAL") &&
                         numero(indice) != configuracao("MOEDA_ESTRANGEIRA1");
    Label45->setVisible(cotacao);
    DBText28->setVisible(cotacao);

    // The payment, occurrence, conversion and history tabs have no rows yet.
    for (QWidget* aba : {TabSheet7, tbs_Conversao, tabTitulosAdiantamento})
        PageControl1->setTabVisible(PageControl1->indexOf(aba), false);
    const QVariant aprovacoes = PesquisaValor(QStringLiteral("ZORVE_FIN.PARAMETROS"), QStringLiteral("QTDE_APROVACAO_FINANCEIRA"),
                                              QStringLiteral("CODIGO_EMPRESA"),
                                              MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    PageControl1->setTabVisible(PageControl1->indexOf(tbsHistoricoAprovacao), numero(aprovacoes) > 1);

    if (!insercao) {
        const QVariant pedido = PesquisaValor(QStringLiteral("ZORVE_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"),
                                              QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                                              MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
        if (numero(pedido) == 1) Dialogs::information(tr("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"));
    }

    if (insercao) {
        Habilita({RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
                  DBEdit7, DBEdit2, b_Fornecedor},
                 true);
        MostraNotaEntrada(origem);
    } else if (configuracao("APROVACAO_PAGAMENTO") == 1) {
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
            if (const std::optional<int> altera = FlagDoFuncionario("ALTERAR_DISTRIBUICAO")) {
                altera_distribuicao = *altera != 0;
                Habilita({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
            }
        }
    }
    if (!MainTable->fieldByName(QStringLiteral("DATA_INTEGRACAO")).isNull() &&
        MainTable->fieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX")).asFloat() != 0)
        RG_Origem->setEnabled(true);

    gerou_parcela = 0;
    AtivaDesativaControle();
    if (insercao) {
        DBEdit20->setEnabled(true);
        DBEdit20->setReadOnly(false);
        b_Empresa->setEnabled(true);
    }

    QList<QAbstractButton*> botoes = RG_Origem->findChildren<QAbstractButton*>();
    const int conversao = botoes.size() == 8 ? 6 : 5;
    if (origem == QStringLiteral("O")) RG_Origem->setEnabled(false);
    else botoes.at(conversao)->setEnabled(false);
    if (Editando()) botoes.last()->setEnabled(false);

    if (origem == QStringLiteral("L")) {
        Habilita({DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc,
                  DBEdit12, DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento,
                  B_Local, b_Empresa, B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco, DBDateEdit1,
                  DBDateEdit2, DBDateEdit3, DBDateEdit4, edmObservacao, DBComboBox1, AdrockDBCalcEdit4, RG_Origem},
                 false);
        edmObservacaoPagEletronico->setEnabled(true);
        edmObservacaoPagEletronico->setReadOnly(false);
    }
    botoes.at(2)->setEnabled(false);
    if (origem == QStringLiteral("A")) Habilita({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);
    desabilita_origem_avulso();

    if (MainTable->state() == db::Dataset::State::Edit && ListaVisivel())
        Habilita({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3,
                  DBEdit4, b_indice, DBEdit7, DBEdit11, RG_Origem, AdrockDBCalcEdit4, DBDateEdit4},
                 false);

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
    habilita_origem_previsao();

    if (origem == QStringLiteral("T")) {
        B_Novo->setVisible(false);
        B_Novo->setEnabled(false);
        Novo1->setVisible(false);
        Novo1->setEnabled(false);
        Novo1->setShortcut({});
    }
    if (origem == QStringLiteral("M")) Habilita({DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}, false);

    RG_OrigemChange();
    if (TravaAdiantamento) AplicaTravasAdiantamento();
    FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget*>(RG_Origem)
                    : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                    : DBEdit20->isEnabled() ? static_cast<QWidget*>(DBEdit20)
                                            : static_cast<QWidget*>(DBEdit15);
    TF_DetailGrid2::FormShow();
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    RegraReplicacao();
    const bool ativo = AtivaOuDesativa;
    Habilita({DBEdit13, B_Local}, ativo);
    RG_Origem->setReadOnly(!ativo);
    if (ativo) B_Novo->setVisible(true);
    else {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    b_parcela->setEnabled(true);
    Habilita({b_adiciona, b_modifica, b_exclui}, ativo || altera_distribuicao);
    for (QAction* a : {Adiciona1, Modifica1, Exclui1}) a->setEnabled(ativo);
    Habilita({DBEdit4, b_indice, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, b_Banco, DBEdit11,
              DBEdit14, dbEdtTaxaBoleto},
             ativo);
    if (ativo) {
        Habilita({b_add_ocorrencia, b_del_ocorrencia, DBEdit1, b_Matricula}, true);
        edmObservacao->setReadOnly(false);
        edmObservacaoPagEletronico->setReadOnly(false);
        return;
    }
    const bool alteraAprovado =
        Lista->AlteraTituloAprovado(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    Habilita({DBEdit15, DBEdit2, B_Especie, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7, AdrockDBCalcEdit4,
              DBComboBox1, DBDateEdit4, DBEdit1, b_Matricula},
             alteraAprovado);
    if (!alteraAprovado) DBDateEdit1->setEnabled(false);
    edmObservacao->setReadOnly(!alteraAprovado);
    edmObservacaoPagEletronico->setReadOnly(true);
}

// ---- origin rules -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    if (!ListaVisivel()) return;
    const QString origem = Lista->Q_TituloPagar.fieldByName(QStringLiteral("ORIGEM")).asString();
    if (origem != QStringLiteral("D") && origem != QStringLiteral("P")) return;
    const QList<QAbstractButton*> botoes = RG_Origem->findChildren<QAbstractButton*>();
    for (int i : {0, 1, 2, 4, 5, 6}) botoes.at(i)->setEnabled(false);
    botoes.at(3)->setEnabled(true);
}

QAbstractButton* TF_Titulo_Pagar_Detalhe::ItemOrigem(const QString& valor) const {
    const int i = valoresOrigem_.indexOf(valor);
    const QList<QAbstractButton*> botoes = RG_Origem->findChildren<QAbstractButton*>();
    return i >= 0 && i < botoes.size() ? botoes.at(i) : nullptr;
}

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

void TF_Titulo_Pagar_Detalhe::RG_OrigemChange() {
    const QString origem = Origem();
    MostraNotaEntrada(origem);
    const bool contrato = origem == QStringLiteral("T") &&
                          MainTable->fieldByName(QStringLiteral("CONTRATO_CAMBIO")).asFloat() == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Label40, DBEdit18, B_Contrato}) w->setVisible(contrato);
    const bool academico = origem == QStringLiteral("C");
    for (QWidget* w : std::initializer_list<QWidget*>{lblDocumento, dbdtDocumento, b_Matricula}) w->setVisible(academico);
    oldOrigem = RG_Origem->itemIndex();
}

// The invoices linked to the title: its own and those of its invoice due rows.
int TF_Titulo_Pagar_Detalhe::OrigemComNotas() const {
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

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(int index) {
    const bool nota = index == 0 || index == 1 || index == 2;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), nota);
    DBEdit20->setEnabled(!nota);
    if (index == 0 && Editando()) MainTable->fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
    if (MainTable->state() == db::Dataset::State::Edit && configuracao("utiliza_replicacao_dados") == 1) RegraReplicacao();
    if (index <= 2 || OrigemComNotas() == 0) return;
    if (Dialogs::confirm(tr("As notas relacionadas ao título serão excluidas!") + u'\r' + tr("Confirma a exclusão?"), {},
                         Dialogs::YesNo) == Dialogs::Button::Yes) {
        // The invoices are unlinked by the title's next save, inside its transaction.
        desvinculaNotas_ = true;
        return;
    }
    const QList<QAbstractButton*> botoes = RG_Origem->findChildren<QAbstractButton*>();
    if (oldOrigem >= 0 && oldOrigem < botoes.size()) botoes.at(oldOrigem)->click();
    RG_Origem->setFocus();
}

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
    if (MainTable->fieldByName(QStringLiteral("NUMERO_TITULO")).asString().isEmpty()) {
        Dialogs::error(tr("Numero do Titulo Precisa Ser Preenchido !"));
        throw Abort();
    }
    if (MainTable->fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString().isEmpty()) {
        Dialogs::error(tr("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
        throw Abort();
    }
    if (!Editando()) MainTable->edit();
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick() {
    if (!Editando()) MainTable->edit();
    TF_DetailGrid2::B_NovoClick();
    b_parcela->setEnabled(true);
    if (B_Novo->isEnabled()) RG_Origem->setFocus();
    DBEdit20->setEnabled(true);
    DBEdit20->setReadOnly(false);
    Habilita({b_Empresa, AdrockDBCalcEdit4, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico}, true);
}

void TF_Titulo_Pagar_Detalhe::Gravar(db::Query& query) {
    MainTable = &query;
    Grava();
    MainTable->edit();
}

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
    if (AtivaOuDesativa) {
        if (gerou_parcela == 1) Lista->VoltaPesquisaPadrao();
        if (!PrazoVencimentoValido()) {
            event->ignore();
            return;
        }
    }
    ReabilitaControles();
    if (MainTable && MainTable->isEditing()) MainTable->cancel();
}

// The term from issue to due date may not be below the collecting company's minimum (or
// that of the title's budget items, while the title has unsaved changes), unless the title
// is the destination of an exchange conversion.
bool TF_Titulo_Pagar_Detalhe::PrazoVencimentoValido() {
    if (!MainTable || !MainTable->active() || MainTable->isEmpty()) return true;
    db::Query prazo(Data_Base(), {QStringLiteral("select /*PRG #4044*/ dias_vencimento_futuro_pagar, dias_minimo_vencimento,"),
                                  QStringLiteral("       (trunc(CAST(:data_vencimento AS DATE)) - trunc(CAST(:data_emissao AS DATE))) dias"),
                                  QStringLiteral("  from zorve_fin.parametros where codigo_empresa = :empresa")});
    prazo.paramByName(QStringLiteral("data_vencimento")).setValue(MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO")).value());
    prazo.paramByName(QStringLiteral("data_emissao")).setValue(MainTable->fieldByName(QStringLiteral("DATA_EMISSAO")).value());
    prazo.paramByName(QStringLiteral("empresa")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value());
    prazo.open();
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
    if (minimo <= 0 || dias >= minimo || alterado) return true;
    const QVariant conversao = PesquisaValor(QStringLiteral("ZORVE_FIN.ITEM_CONVERSAO_PAGAR"),
                                             QStringLiteral("SEQUENCIAL_CONVERSAO"),
                                             QStringLiteral("SEQUENCIAL_TITULO_DESTINO"), chave);
    if (!conversao.isNull()) return true;
    Dialogs::information(tr("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo));
    PageControl1->setCurrentWidget(TabSheet1);
    if (DBDateEdit2->isEnabled()) DBDateEdit2->setFocus();
    return false;
}

void TF_Titulo_Pagar_Detalhe::Grava() {
    TF_DetailGrid2::Grava();
    desvinculaNotas_ = false;
}

// ---- services of other pieces --------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo() {
    const auto controles = qScopeGuard([this] {
        Habilita({RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice,
                  DBEdit7, DBEdit2, b_Fornecedor},
                 false);
        MostraNotaEntrada(Origem());
    });
    const bool editando = MainTable->state() == db::Dataset::State::Edit;
    if (MainTable->isEditing()) MainTable->cancel();
    MainTable->cancelUpdates();
    MainTable->refreshRecord();
    if (editando) MainTable->edit();
}

int TF_Titulo_Pagar_Detalhe::VerificaPermissaoDistribuicao(int tipo) {
    const QString verbo = tipo == 0 ? tr("adicionar") : tipo == 1 ? tr("alterar") : tr("excluir");
    if (FlagDoFuncionario("PERMITE_EXCLUIR_DISTRIB_FIN").value_or(0) == 0) {
        Dialogs::information(tr("Usuário não possui permissão para %1 a Distribuição Financeira !").arg(verbo));
        throw Abort();
    }
    if (configuracao("APROVACAO_PAGAMENTO") != 1) return 1;
    if (Situacao() != QStringLiteral("A") && Situacao() != QStringLiteral("V")) return 1;
    if (Origem() != QStringLiteral("P") && FlagDoFuncionario("ALTERAR_DISTRIBUICAO") == 0) {
        Dialogs::information(
            tr("Usuário não possui permissão para %1 a Distribuição Financeira de Títulos Aprovados ou Vistados !").arg(verbo));
        throw Abort();
    }
    return 1;
}
