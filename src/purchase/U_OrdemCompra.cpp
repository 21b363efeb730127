#include "purchase/U_OrdemCompra.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_SEFAZ.h"
#include "platform/core/Abort.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Planner.h"
#include "platform/widgets/PlannerSource.h"
#include "purchase/U_OrdemCompraAlteraEscalaAbate.h"
#include "purchase/U_OrdemCompraSql.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>

#include <memory>

TF_OrdemCompra* F_OrdemCompra = nullptr;

namespace {

const QString kNumero = QStringLiteral("Número Ordem Compra");
const QString kSituacao = QStringLiteral("Situação");
const QString kDataAbate = QStringLiteral("Data Abate");
const QString kCodigoPecuarista = QStringLiteral("Código Pecuarista");

// The six states in the order of the legend, with their colours.
struct Estado {
    const char* codigo;
    const char* legenda;
    QColor cor;
};
const Estado kEstados[6] = {
    {"PE", QT_TRANSLATE_NOOP("TF_OrdemCompra", "Pendentes"), QColor(Qt::black)},
    {"FE", QT_TRANSLATE_NOOP("TF_OrdemCompra", "Fechadas"), QColor(Qt::red)},
    {"AP", QT_TRANSLATE_NOOP("TF_OrdemCompra", "Aprovadas"), QColor(Qt::blue)},
    {"RE", QT_TRANSLATE_NOOP("TF_OrdemCompra", "Recebidas"), QColor(0x00, 0x80, 0x00)},
    {"AC", QT_TRANSLATE_NOOP("TF_OrdemCompra", "Calculadas"), QColor(0x80, 0x00, 0x80)},
    {"CA", QT_TRANSLATE_NOOP("TF_OrdemCompra", "Canceladas"), QColor(Qt::magenta)},
};

QColor corDaSituacao(const QString& situacao) {
    for (const Estado& e : kEstados)
        if (situacao == QLatin1String(e.codigo)) return e.cor;
    return {};
}

std::unique_ptr<db::Query> consulta(const char* sql) {
    return std::make_unique<db::Query>(Data_Base(), QString::fromUtf8(sql).split(u'\n'));
}

// Null and 0 alike: the checks treat an unset id as none.
bool semValor(const db::Field& f) { return f.isNull() || f.asFloat() == 0; }

// The state's four button hints.
const char* const kFecha = QT_TRANSLATE_NOOP("TF_OrdemCompra", "Fecha Ordem Compra");
const char* const kCancela = QT_TRANSLATE_NOOP("TF_OrdemCompra", "Cancela Aprovação");
const char* const kCalcula = QT_TRANSLATE_NOOP("TF_OrdemCompra", "Calcula Ordem Compra");
const char* const kAprova = QT_TRANSLATE_NOOP("TF_OrdemCompra", "Aprova Ordem Compra");

}  // namespace

TF_OrdemCompra::TF_OrdemCompra(QWidget* owner)
    : TF_EntryGrid5(owner),
      Q_Empresa(Data_Base(), OrdemCompraSql::empresa(), QStringLiteral("Q_Empresa")),
      DS_Linha(&Q_Empresa),
      Q_Parametro_Compra(Data_Base(), OrdemCompraSql::parametroCompra(), QStringLiteral("Q_Parametro_Compra")),
      Q_Parametros(Data_Base(), OrdemCompraSql::parametros(), QStringLiteral("Q_Parametros")),
      Q_Permissao(Data_Base(), OrdemCompraSql::permissao(), QStringLiteral("Q_Permissao")),
      Q_VerificaSituacao(Data_Base(),
                         {QStringLiteral("SELECT TIPO, SITUACAO_APROVACAO, MOTIVO"),
                          QStringLiteral("  FROM ZORVE_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE"),
                          QStringLiteral(" WHERE ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL"),
                          QStringLiteral(" ORDER BY DATA DESC"), QStringLiteral(" LIMIT 1")},
                         QStringLiteral("Q_VerificaSituacao")),
      QPrecoOriginacao(Data_Base(),
                       {QStringLiteral("SELECT P.ID_PRECO_ORIGINACAO, P.DESCRICAO, I.ID_PRECO_ORIGINACAO_ITEM,"),
                        QStringLiteral("       I.ID_ESPECIE_GADO, I.VALOR_ARROBA, I.MARGEM_NEGOCIACAO"),
                        QStringLiteral("  FROM ZORVE_PEC.PRECO_ORIGINACAO P"),
                        QStringLiteral("  JOIN ZORVE_PEC.PRECO_ORIGINACAO_ITEM I ON I.ID_PRECO_ORIGINACAO = P.ID_PRECO_ORIGINACAO"),
                        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                        QStringLiteral("   AND P.SITUACAO = 'A'"),
                        QStringLiteral("   AND COALESCE(P.ENCERRADA, 0) = 0"),
                        QStringLiteral("   AND CAST(:DATA AS TIMESTAMP) BETWEEN P.VIGENCIA_INICIAL AND P.VIGENCIA_FINAL"),
                        QStringLiteral(" ORDER BY P.ID_PRECO_ORIGINACAO, I.ID_PRECO_ORIGINACAO_ITEM")},
                       QStringLiteral("QPrecoOriginacao")) {
    setObjectName(QStringLiteral("F_OrdemCompra"));
    MainTable.sql().setLines(OrdemCompraSql::mainTable());
    UPD_MainTable = OrdemCompraSql::updateMainTable();
    MainTable.setKeyFields(kNumero);
    MainTable.afterInsert = [this](db::Dataset&) { MainTableAfterInsert(); };
    MainTable.beforePost = [this](db::Dataset&) { MainTableBeforePost(); };
    MainTable.beforeDelete = [this](db::Dataset&) { MainTableBeforeDelete(); };
    MainTable.afterScroll = [this](db::Dataset&) { MainTableAfterScroll(); };
    Q_Parametro_Compra.afterOpen = [this](db::Dataset&) { Q_Parametro_CompraAfterOpen(); };

    MontaImagens();
    MontaJanela();
    MontaBarraInferior();
    resize(1180, 760);
    retranslate();
}

TF_OrdemCompra::~TF_OrdemCompra() {
    if (F_OrdemCompra == this) F_OrdemCompra = nullptr;
}

void TF_OrdemCompra::MontaImagens() {
    QStyle* s = style();
    ImageFechar = s->standardIcon(QStyle::SP_DialogApplyButton);
    ImageCancelar = s->standardIcon(QStyle::SP_DialogCancelButton);
    ImageCalcular = s->standardIcon(QStyle::SP_FileDialogDetailedView);
    ImageAprovar = s->standardIcon(QStyle::SP_DialogYesButton);
    ImageRetorna = s->standardIcon(QStyle::SP_ArrowBack);
}

void TF_OrdemCompra::MontaJanela() {
    b_enviar = addToolButton(QStringLiteral("b_enviar"), {}, {});
    btnReprogramar = addToolButton(QStringLiteral("btnReprogramar"), {}, {});
    btnFecharPrevisao = addToolButton(QStringLiteral("btnFecharPrevisao"), {}, {});
    btnReprogramar->setFixedWidth(90);
    btnFecharPrevisao->setFixedWidth(150);
    for (QPushButton* b : {b_enviar, btnReprogramar, btnFecharPrevisao}) b->setFocusPolicy(Qt::NoFocus);
    btnFecharPrevisao->hide();
    // Leaving stays the last button of the bar.
    auto* barra = static_cast<QBoxLayout*>(ToolBar1->layout());
    barra->removeWidget(B_Sair);
    barra->insertWidget(barra->count() - 1, B_Sair);
    B_Pesquisa_Principal->show();
    // Printing and the search, reschedule and forecast dialogs are not part of this window yet.
    for (QPushButton* b : {B_Print, b_enviar, btnReprogramar, btnFecharPrevisao, B_Pesquisa_Principal}) b->setEnabled(false);
    connect(B_Novo, &QPushButton::clicked, this, guard([this] { B_NovoClick(Acao::Novo); }));

    auto* coluna = new QVBoxLayout(ClientArea);
    coluna->setContentsMargins(6, 6, 6, 0);
    coluna->setSpacing(6);

    auto* topo = new QHBoxLayout;
    lblLinha = new QLabel(ClientArea);
    DBLookupComboBox1 = new QComboBox(ClientArea);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(260);
    lblLinha->setBuddy(DBLookupComboBox1);
    lblPeriodo = new QLabel(ClientArea);
    cxDatePeriodo = new QDateEdit(ClientArea);
    cxDatePeriodo->setObjectName(QStringLiteral("cxDatePeriodo"));
    cxDatePeriodo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cxDatePeriodo->setCalendarPopup(true);
    lblPeriodo->setBuddy(cxDatePeriodo);
    topo->addWidget(lblLinha);
    topo->addWidget(DBLookupComboBox1);
    topo->addSpacing(16);
    topo->addWidget(lblPeriodo);
    topo->addWidget(cxDatePeriodo);
    topo->addStretch();
    coluna->addLayout(topo);
    connect(DBLookupComboBox1, &QComboBox::activated, this, guard([this](int i) { DBLookupComboBox1CloseUp(i); }));

    DBPlanner2 = new Planner(ClientArea);
    DBPlanner2->setObjectName(QStringLiteral("DBPlanner2"));
    DBPlanner2->setPositions(100);
    DBPlanner2->setPositionHeight(90);
    DBPlanner2->setColumnWidth(170);
    DBPlanner2->setItemColor(QColor(0xFF, 0xFF, 0xE1));
    QFont pequena = font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.9);
    DBPlanner2->setItemFont(pequena);
    DBPlanner2->setHintPause(2500);
    DBPlanner2->setFocusPolicy(Qt::NoFocus);
    coluna->addWidget(DBPlanner2, 1);

    DBPeriodSource1 = new PlannerSource(DBPlanner2, {kDataAbate, kNumero, QStringLiteral("CAMPO_RESOURCE"),
                                                     QStringLiteral("NUMERO_DESCRICAO_OC")},
                                        this);
    DBPeriodSource1->setFieldsToItem([this](int row, PlannerItem& item) { DBPeriodSource1FieldsToItem(row, item); });
    DBPeriodSource1->setMoveCheck([this](const QDate& day) { return DBPlanner2ItemMove(day); });
    DBPeriodSource1->setDataSource(&DS_MainTable);
    connect(DBPlanner2, &Planner::itemDoubleClicked, this, guard([this] { DBPlanner2ItemDblClick(); }));
}

void TF_OrdemCompra::MontaBarraInferior() {
    auto* barra = new QFrame(ClientArea);
    barra->setObjectName(QStringLiteral("ToolBar2"));
    auto* linha = new QHBoxLayout(barra);
    linha->setContentsMargins(0, 4, 0, 6);
    auto botao = [&](const char* nome, const QIcon& imagem) {
        auto* b = new QPushButton(imagem, {}, barra);
        b->setObjectName(QLatin1String(nome));
        b->setMinimumWidth(96);
        b->setAutoDefault(false);
        b->setEnabled(false);
        linha->addWidget(b);
        return b;
    };
    // The state actions of these buttons come with the order's state operations.
    SpeedButton1 = botao("SpeedButton1", ImageFechar);
    SpeedButton2 = botao("SpeedButton2", ImageCancelar);
    SpeedButton3 = botao("SpeedButton3", ImageCalcular);
    SpeedButton4 = botao("SpeedButton4", ImageAprovar);
    linha->addSpacing(24);
    lblLegenda = new QLabel(barra);
    lblLegenda->setObjectName(QStringLiteral("lblLegenda"));
    linha->addWidget(lblLegenda);
    for (int i = 0; i < 6; ++i) {
        legenda[i] = new QLabel(barra);
        legenda[i]->setObjectName(QStringLiteral("Legenda") + QLatin1String(kEstados[i].codigo));
        QFont negrito = legenda[i]->font();
        negrito.setBold(true);
        legenda[i]->setFont(negrito);
        QPalette p = legenda[i]->palette();
        p.setColor(QPalette::WindowText, kEstados[i].cor);
        legenda[i]->setPalette(p);
        linha->addSpacing(10);
        linha->addWidget(legenda[i]);
    }
    linha->addStretch();
    ClientArea->layout()->addWidget(barra);
}

void TF_OrdemCompra::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    TF_EntryGrid5::changeEvent(event);
}

void TF_OrdemCompra::retranslate() {
    setWindowTitle(tr("Ordens de Compra de Matéria Prima"));
    b_enviar->setText(tr("&Enviar"));
    b_enviar->setToolTip(tr("Imprime relatório de conferência"));
    btnReprogramar->setText(tr("&Reprogramar"));
    btnReprogramar->setToolTip(tr("Reprogramar ordem de compra para outra data de abate"));
    btnFecharPrevisao->setText(tr("&Fechar Previsão Abate"));
    btnFecharPrevisao->setToolTip(tr("Fechar Previsão Escala Abate"));
    lblLinha->setText(tr("Linha Produção"));
    lblPeriodo->setText(tr("Data Base"));
    SpeedButton1->setText(tr("&Fechar"));
    SpeedButton2->setText(tr("&Cancelar"));
    SpeedButton3->setText(tr("C&alcular"));
    SpeedButton4->setText(tr("A&provar"));
    lblLegenda->setText(tr("Legenda:"));
    for (int i = 0; i < 6; ++i) legenda[i]->setText(tr(kEstados[i].legenda));
    if (MainTable.active()) {
        AtivaBotoes(MainTable);
        MainTableAfterScroll();
    } else {
        SpeedButton1->setToolTip(tr(kFecha));
        SpeedButton2->setToolTip(tr(kCancela));
        SpeedButton3->setToolTip(tr(kCalcula));
        SpeedButton4->setToolTip(tr(kAprova));
    }
}

double TF_OrdemCompra::CodigoEmpresa() const {
    return Q_Empresa.active() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
}

double TF_OrdemCompra::IdLinhaProducao() const {
    return Q_Empresa.active() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat()
                                                      : 0;
}

// ---------------------------------------------------------------------------------------
// Showing and loading

void TF_OrdemCompra::FormShow() {
    TF_EntryGrid5::FormShow();
    reposicionar_calendario = true;
    CarregaLinhas();
    cxDatePeriodo->setDate(DataServidor().date());
    B_LocalizaClick();
    AtivaBotoes(MainTable);
}

void TF_OrdemCompra::CarregaLinhas() {
    Q_Empresa.close();
    Q_Empresa.open();
    DBLookupComboBox1->clear();
    for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
        DBLookupComboBox1->addItem(Q_Empresa.fieldByName(QStringLiteral("DESCRICAO")).asString());
    Q_Empresa.first();
    DBLookupComboBox1->setCurrentIndex(Q_Empresa.isEmpty() ? -1 : 0);
}

void TF_OrdemCompra::DBLookupComboBox1CloseUp(int index) {
    Q_Empresa.setRecNo(index + 1);
    B_LocalizaClick();
}

void TF_OrdemCompra::AbreParametros() {
    for (db::Query* q : {&Q_Parametros, &Q_Parametro_Compra}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa());
        q->open();
    }
}

// The approvers of the chosen line's company.
void TF_OrdemCompra::AbrePermissao() {
    Q_Permissao.close();
    Q_Permissao.paramByName(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa());
    Q_Permissao.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    Q_Permissao.open();
}

void TF_OrdemCompra::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    AbreParametros();
    AbrePermissao();
    MainTable.close();
    MainTable.paramByName(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa());
    MainTable.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(IdLinhaProducao());
    for (const char* nome : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO", "ID_ORDEM_COMPRA_GADO",
                             "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
        MainTable.paramByName(QLatin1String(nome)).setAsInteger(0);
    MainTable.paramByName(QStringLiteral("ABATE")).setAsInteger(1);
    for (int i = 0; i < 6; ++i)
        MainTable.paramByName(QStringLiteral("SITUACAO%1").arg(i + 1)).setAsString(QLatin1String(kEstados[i].codigo));
    ReposicionarCalendario();
    MainTable.paramByName(QStringLiteral("DATA_INICIO")).setAsDate(DBPlanner2->periodStart());
    MainTable.paramByName(QStringLiteral("DATA_FIM")).setAsDate(DBPlanner2->periodEnd());
    MainTable.open();
    ReposicionarCalendario();
}

void TF_OrdemCompra::ReposicionarCalendario() {
    const QDate periodo = cxDatePeriodo->date();
    DBPlanner2->setPeriod(periodo.addDays(-14), periodo.addDays(14));
    DBPlanner2->scrollToColumn(14);
}

void TF_OrdemCompra::Q_Parametro_CompraAfterOpen() {
    btnFecharPrevisao->setVisible(ValorParametroCompra("UTILIZA_FECHAMENTO_PREVISAO") == 1);
}

int TF_OrdemCompra::ValorParametroCompra(const char* coluna) {
    if (!Q_Parametro_Compra.active() || Q_Parametro_Compra.isEmpty()) return 0;
    return static_cast<int>(Q_Parametro_Compra.fieldByName(QLatin1String(coluna)).asInteger());
}

int TF_OrdemCompra::ValorParametros(const char* coluna) {
    if (!Q_Parametros.active() || Q_Parametros.isEmpty()) return 0;
    return static_cast<int>(Q_Parametros.fieldByName(QLatin1String(coluna)).asInteger());
}

void TF_OrdemCompra::MainTableAfterOpen() {
    TF_EntryGrid5::MainTableAfterOpen();
    const QString duas = QStringLiteral("##,###,##0.00");
    const QString tres = QStringLiteral("##,###,##0.000");
    for (const char* campo : {"Distância Terra", "Distância Asfalto", "Distância Total", "Valor Total", "ALIQUOTA_ICMS",
                              "REDUCAO_ICMS", "VALOR_ICMS", "VALOR_FUNRURAL", "ALIQUOTA_FUNRURAL", "KM_FRETE",
                              "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA", "VALOR_COMISSAO", "RENDIMENTO_NEGOCIADO",
                              "RENDIMENTO_REAL", "PREJUIZO_LUCRO_LOTE", "AUMENTO_DIMINUICAO_CUSTO"})
        MainTable.fieldByName(QString::fromUtf8(campo)).setDisplayFormat(duas);
    for (const char* campo : {"PESO_ORIGEM", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
        MainTable.fieldByName(QLatin1String(campo)).setDisplayFormat(tres);
}

void TF_OrdemCompra::MainTableAfterScroll() {
    AtivaBotoes(MainTable);
    const bool aberta = MainTable.active() && !MainTable.isEmpty() &&
                        MainTable.fieldByName(QStringLiteral("SITUACAO_ESCALA_OC")).asString() == QLatin1String("P");
    btnFecharPrevisao->setText(aberta ? tr("&Fechar Previsão Abate") : tr("&Reabrir Previsão Abate"));
    btnFecharPrevisao->setToolTip(aberta ? tr("Fechar previsão de Escala de Abate por linha")
                                         : tr("Reabrir previsão de Escala de Abate por linha"));
}

// ---------------------------------------------------------------------------------------
// State buttons

bool TF_OrdemCompra::Aprovador() {
    return ValorParametros("APROVACAO_ORDEM_COMPRA") == 1 && Q_Permissao.active() && !Q_Permissao.isEmpty() &&
           Q_Permissao.fieldByName(QStringLiteral("USUARIO")).asString().compare(UsuarioBanco(), Qt::CaseInsensitive) == 0;
}

void TF_OrdemCompra::AtivaBotoes(db::Query& query) {
    if (!query.active() || query.isEmpty()) return;
    const QString situacao = query.fieldByName(kSituacao).asString();
    struct Botao {
        QPushButton* botao;
        const QIcon* imagem;
        const char* hint;
    };
    auto aplica = [](const Botao& b, bool ativo) {
        b.botao->setEnabled(ativo);
        b.botao->setIcon(*b.imagem);
        b.botao->setToolTip(tr(b.hint));
    };
    const Botao fecha{SpeedButton1, &ImageFechar, kFecha};
    const Botao cancela{SpeedButton2, &ImageCancelar, kCancela};
    const Botao calcula{SpeedButton3, &ImageCalcular, kCalcula};
    const Botao aprova{SpeedButton4, &ImageAprovar, kAprova};
    if (situacao == QLatin1String("PE")) {
        aplica(fecha, true);
        aplica(cancela, true);
        aplica(calcula, false);
        aplica(aprova, false);
    } else if (situacao == QLatin1String("FE")) {
        aplica({SpeedButton1, &ImageRetorna, QT_TR_NOOP("Desfazer fechamento")}, true);
        aplica(cancela, false);
        aplica(calcula, false);
        aplica(aprova, Aprovador());
    } else if (situacao == QLatin1String("CA")) {
        aplica(fecha, false);
        aplica({SpeedButton2, &ImageRetorna, QT_TR_NOOP("Desfazer cancelamento")}, true);
        aplica(calcula, false);
        aplica(aprova, false);
    } else if (situacao == QLatin1String("AC")) {
        aplica(fecha, false);
        aplica(cancela, false);
        aplica({SpeedButton3, &ImageRetorna, QT_TR_NOOP("Desfazer calculo de acerto")}, SpeedButton3->isEnabled());
        aplica(aprova, false);
    } else if (situacao == QLatin1String("AP")) {
        aplica(fecha, false);
        aplica(cancela, false);
        aplica(calcula, false);
        aplica({SpeedButton4, &ImageRetorna, QT_TR_NOOP("Desfazer aprovação")}, Aprovador());
    } else if (situacao == QLatin1String("RE")) {
        aplica(fecha, false);
        aplica(cancela, false);
        aplica(calcula, SpeedButton3->isEnabled());
        aplica(aprova, false);
    }
}

// ---------------------------------------------------------------------------------------
// The order detail window

void TF_OrdemCompra::B_AlteraClick() { B_NovoClick(Acao::Altera); }
void TF_OrdemCompra::B_ExcluiClick() { B_NovoClick(Acao::Exclui); }

void TF_OrdemCompra::B_NovoClick(Acao acao) {
    const auto depois = qScopeGuard([this] { reposicionar_calendario = true; });
    DetalheExecuta(acao);
    if (acao == Acao::Exclui) DBPeriodSource1->reload();
}

void TF_OrdemCompra::DetalheExecuta(Acao acao) {
    // The order detail window connects here: TF_OrdemCompraDetalhe created owned by the
    // application into its module variable, NovoRegistro(MainTable) for Acao::Novo,
    // AlteraRegistro(MainTable) for Acao::Altera, ExcluiRegistro(MainTable, question on,
    // 0) for Acao::Exclui, then released (also when the action failed).
    Q_UNUSED(acao);
}

bool TF_OrdemCompra::DetalheAtualizandoSituacao() const {
    return false;  // the detail window connects here: its v_atualizando_situacao
}

bool TF_OrdemCompra::DetalheModifica() const {
    return false;  // the detail window connects here: its v_modifica
}

bool TF_OrdemCompra::DetalheVisivel() const {
    return false;  // the detail window connects here: whether it is showing
}

bool TF_OrdemCompra::DetalheHabilitaBotaoInclui() const {
    return false;  // the detail window connects here: its habilitaBotaoInclui
}

void TF_OrdemCompra::DetalheZeraModificacao() {
    // The detail window connects here: its v_id_modifica_oc := 0.
}

void TF_OrdemCompra::DetalheFoca(const char* controle) {
    // The detail window connects here: focus its control `controle` (DBEdit2, DBEdit3,
    // AdrockDBDateTimeEdit2, DBEdt_Procedencia) when it can take the focus.
    Q_UNUSED(controle);
}

// ---------------------------------------------------------------------------------------
// The planner

void TF_OrdemCompra::DBPeriodSource1FieldsToItem(int row, PlannerItem& item) {
    const int situacao = MainTable.fieldByName(kSituacao).index();
    item.fontColor = corDaSituacao(MainTable.valueAt(row, situacao).toString());
    if (ValorParametroCompra("UTILIZA_FECHAMENTO_PREVISAO") == 1 &&
        MainTable.valueAt(row, MainTable.fieldByName(QStringLiteral("SITUACAO_ESCALA_OC")).index()).toString() ==
            QLatin1String("F"))
        item.color = palette().color(QPalette::Button);
}

void TF_OrdemCompra::DBPlanner2ItemDblClick() {
    if (B_Altera->isEnabled()) B_Altera->click();
}

bool TF_OrdemCompra::DBPlanner2ItemMove(const QDate& day) {
    Q_UNUSED(day);
    return false;
}

// ---------------------------------------------------------------------------------------
// Defaults and checks of an order

void TF_OrdemCompra::MainTableAfterInsert() {}
void TF_OrdemCompra::MainTableBeforePost() {}
void TF_OrdemCompra::MainTableBeforeDelete() {}

bool TF_OrdemCompra::ValidaPropriedade(double id_proprietario, double id_propriedade) {
    auto q = consulta(R"SQL(SELECT 1 FROM ZORVE_PEC.PROPRIEDADE_RURAL
 WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)SQL");
    q->paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(id_proprietario);
    q->paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setAsFloat(id_propriedade);
    q->open();
    if (!q->isEmpty()) return true;
    Dialogs::warning(tr("ATENÇÃO! A proriedade rural informada não pertence a este produtor."));
    return false;
}

bool TF_OrdemCompra::validarOCTerceiro() {
    const db::Field& pecuarista = MainTable.fieldByName(kCodigoPecuarista);
    if (MainTable.fieldByName(QStringLiteral("TIPO_ABATE")).asString() != QLatin1String("T") || semValor(pecuarista))
        return true;
    auto q = consulta(R"SQL(SELECT 1
  FROM ZORVE_MAT.V_ALMOXARIFADO AL
  JOIN ZORVE_VEN.ENTIDADE E ON E.ID_ENTIDADE = AL.ID_ENTIDADE_RELACIONADA
 WHERE AL.TERCEIROS = 2
   AND E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
   AND EXISTS (SELECT 1 FROM ZORVE_MAT.ENDERECO_ALMOXARIFADO EA WHERE EA.CODIGO_ALMOXARIFADO = AL.CODIGO_ALMOXARIFADO))SQL");
    q->paramByName(QStringLiteral("CODIGO_ENTIDADE")).setAsFloat(pecuarista.asFloat());
    q->open();
    return !q->isEmpty();
}

bool TF_OrdemCompra::ValidaPlanejamentos() {
    auto q = consulta(R"SQL(SELECT COUNT(*) AS QTDE FROM ZORVE_PEC.TRANSPORTE_ANIMAL
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND DATA_ENCERRAMENTO IS NOT NULL)SQL");
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable.fieldByName(kNumero).asFloat());
    q->open();
    if (q->fieldByName(QStringLiteral("QTDE")).asInteger() == 0) return true;
    Dialogs::warning(tr("ATENÇÃO: Não será possível reabrir esta ordem de compra, pois há planejamento de transporte "
                        "finalizado para a mesma.\rPara realizar essa operação será necessário desfazer a finalização "
                        "do(s) planejamento(s) de transporte desta ordem de compra!"));
    return false;
}

bool TF_OrdemCompra::VerificaExisteAbate() {
    auto q = consulta(R"SQL(SELECT 1
  FROM ZORVE_PEC.LOTE_ABATE L
  JOIN ZORVE_PEC.CARCACA_PESAGEM C ON C.ID_LOTE_ABATE = L.ID_LOTE_ABATE
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND C.LIBERADO_ENTRADA = 1
 LIMIT 1)SQL");
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable.fieldByName(kNumero).asFloat());
    q->open();
    return !q->isEmpty();
}

bool TF_OrdemCompra::VerificaExisteEscalaAbate() {
    auto q = consulta(R"SQL(SELECT 1 FROM ZORVE_PEC.LOTE_ABATE
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND DATA_FECHAMENTO IS NOT NULL
 LIMIT 1)SQL");
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable.fieldByName(kNumero).asFloat());
    q->open();
    return !q->isEmpty();
}

bool TF_OrdemCompra::VerificaSituacao(bool validar_recebimento) {
    auto q = consulta(R"SQL(SELECT SITUACAO, COALESCE(ID_MODIFICA_OC, 0) AS ID_MODIFICA_OC
  FROM ZORVE_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)SQL");
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable.fieldByName(kNumero).asFloat());
    q->open();
    if (q->fieldByName(QStringLiteral("ID_MODIFICA_OC")).asFloat() > 0) return true;
    const QString situacao = q->fieldByName(QStringLiteral("SITUACAO")).asString();
    const QString titulo = tr("Atenção");
    if (situacao == QLatin1String("AP") && !DetalheHabilitaBotaoInclui()) {
        Dialogs::warning(tr("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Aprovada!"), titulo);
        return false;
    }
    if (situacao == QLatin1String("CA")) {
        Dialogs::warning(tr("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Cancelada!"), titulo);
        return false;
    }
    if (situacao == QLatin1String("AC")) {
        Dialogs::warning(tr("ATENÇÃO! Operação não permitida! Esta Ordem de Compra está Calculada!"), titulo);
        return false;
    }
    if (situacao == QLatin1String("RE") && validar_recebimento && !DetalheHabilitaBotaoInclui()) {
        Dialogs::warning(tr("ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi "
                            "recebida!"),
                         titulo);
        return false;
    }
    return true;
}

bool TF_OrdemCompra::validarParametrizacaoAprovacaoPrecoAcimaTabela() {
    if (ValorParametroCompra("APROVACAO_PRECO_ACIMA_WF") == 1 && ValorParametroCompra("VALIDAR_COTA_OC") == 2 &&
        ValorParametros("APROVACAO_ORDEM_COMPRA") == 0) {
        Dialogs::warning(tr("Atenção! Está configurada Aprovar Automaticamente O.C. com Preços dentro da Tolerância. É "
                            "ncessário habilitar \"Utiliza Aprovação de Ordens de Compra\" nos Parâmetros de Compra de "
                            "Matéria-Prima"));
        return false;
    }
    return true;
}

bool TF_OrdemCompra::ValidaNecessidadeAtualizaRecebimento() {
    try {
        auto q = consulta(R"SQL(SELECT 1 FROM ZORVE_PEC.RECEBIMENTO_GADO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
   AND ID_ENTIDADE_PROPRIETARIO = :ID_ENTIDADE_PROPRIETARIO
 LIMIT 1)SQL");
        q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable.fieldByName(kNumero).asFloat());
        q->paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
            .setValue(MainTable.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).oldValue());
        q->paramByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))
            .setValue(MainTable.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).oldValue());
        q->open();
        return !q->isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool TF_OrdemCompra::ValidaNecessidadeAtualizaNotaFiscal() {
    try {
        auto q = consulta(R"SQL(SELECT 1 FROM ZORVE_MAT.NOTA_ENTRADA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO LIMIT 1)SQL");
        q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable.fieldByName(kNumero).asFloat());
        q->open();
        return !q->isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool TF_OrdemCompra::ValidaSeExistenciaAcerto() {
    try {
        auto q = consulta(R"SQL(SELECT 1 FROM ZORVE_PEC.ACERTO
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO LIMIT 1)SQL");
        q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable.fieldByName(kNumero).asFloat());
        q->open();
        return q->isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

void TF_OrdemCompra::AtualizaPrecosNegociacao() {
    auto q = consulta("SELECT ZORVE_PEC.PKG_PRECO_ORIGINACAO_CARREGAR_PRECOS_NEGOCIACAO(:P_ID_ORDEM_COMPRA_GADO)");
    q->paramByName(QStringLiteral("P_ID_ORDEM_COMPRA_GADO"))
        .setAsFloat(MainTable.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asFloat());
    q->execSql();
}
