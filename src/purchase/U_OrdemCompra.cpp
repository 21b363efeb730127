/*
 * A calendar of cattle purchase orders around a base date, with the buttons that create, change,
 * delete and move them. The chosen production line sets the company; B_LocalizaClick reads that
 * company's parameters and approvers before the orders, because colours, buttons and checks depend
 * on them. MainTable is the shared state: the planner draws its rows, AtivaBotoes follows its
 * current row, and the detail window and a drag in the planner both work on it. A post runs the
 * checks of MainTableBeforePost, where a refusal warns and throws Abort.
 */
#include "purchase/U_OrdemCompra.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_SEFAZ.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Planner.h"
#include "platform/widgets/PlannerSource.h"
#include "purchase/U_OrdemCompraAlteraEscalaAbate.h"
#include "purchase/U_OrdemCompraDetalhe.h"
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

// These are field names looked up in MainTable, not screen text, so they stay outside translation.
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
// The order matters beyond the legend: entry i also feeds the query parameter SITUACAO(i + 1). The
// size 6 is repeated in the loops that build the legend, translate it and bind the parameters, so
// a further state means changing those too.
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
    // An unknown state gives a default QColor, which is invalid and stands for no colour.
    return {};
}

// Returns a new query, owned by the caller and not yet opened: bind the parameters first, then
// call open for rows or execSql for a statement. The text is decoded as UTF-8 and split, since the
// query takes its SQL as lines.
std::unique_ptr<db::Query> consulta(const char* sql) {
    return std::make_unique<db::Query>(Data_Base(), QString::fromUtf8(sql).split(u'\n'));
}

int inteiro(const QVariant& v) {
    // A Decimal is converted through its text, anything else through QVariant::toInt. It is meant
    // for whole numbers: QString::toInt gives 0 for a text such as 1.5.
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toInt();
    return v.toInt();
}

// Null and 0 alike: the checks treat an unset id as none.
bool semValor(const db::Field& f) { return f.isNull() || f.asFloat() == 0; }

// The state's four button hints.
const char* const kFecha = QT_TRANSLATE_NOOP("TF_OrdemCompra", "Fecha Ordem Compra");
const char* const kCancela = QT_TRANSLATE_NOOP("TF_OrdemCompra", "Cancela Aprovação");
const char* const kCalcula = QT_TRANSLATE_NOOP("TF_OrdemCompra", "Calcula Ordem Compra");
const char* const kAprova = QT_TRANSLATE_NOOP("TF_OrdemCompra", "Aprova Ordem Compra");

}  // namespace

// Two of the queries rely on their ordering. Q_VerificaSituacao returns just the newest history
// entry of a property, so earlier blocks no longer count. QPrecoOriginacao lists the active,
// unclosed price tables valid on the given date by ascending id, so its first row belongs to the
// table with the lowest id when several are in force.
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
                        QStringLiteral("       I.ID_ESPECIE_GADO, I.VALOR_BASE, I.VALOR_MARGEM_NEGOCIACAO"),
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
    // Some twenty joins: the planner keeps them in groups of four, near the order written
    // (a third of the time to plan, with the same plan for the rows), and plans for the
    // whole period, which the planner reads once the first page is drawn.
    MainTable.setPlannerSettings({{"join_collapse_limit", "4"}});
    UPD_MainTable = OrdemCompraSql::updateMainTable();
    // The order number identifies a row for the planner as well: its items carry this key and a
    // double click locates the row by it.
    MainTable.setKeyFields(kNumero);
    // These hooks run for whoever works on MainTable, so an order posted from the detail window
    // and one dragged in the planner meet the same checks.
    MainTable.afterInsert = [this](db::Dataset&) { MainTableAfterInsert(); };
    MainTable.beforePost = [this](db::Dataset&) { MainTableBeforePost(); };
    MainTable.beforeDelete = [this](db::Dataset&) { MainTableBeforeDelete(); };
    MainTable.afterScroll = [this](db::Dataset&) { MainTableAfterScroll(); };
    Q_Parametro_Compra.afterOpen = [this](db::Dataset&) { Q_Parametro_CompraAfterOpen(); };

    // The order counts: the bottom bar uses the icons loaded first and adds itself to the layout
    // that MontaJanela gives ClientArea. retranslate comes last because it writes the texts of
    // widgets built by both.
    MontaImagens();
    MontaJanela();
    MontaBarraInferior();
    LigaEstadoLista();
    LigaDialogosLista();
    resize(1180, 760);
    retranslate();
}

TF_OrdemCompra::~TF_OrdemCompra() {
    // Another window may have taken over the global pointer by now, so it is cleared only while it
    // still points to this one.
    if (F_OrdemCompra == this) F_OrdemCompra = nullptr;
}

void TF_OrdemCompra::MontaImagens() {
    QStyle* s = style();
    ImageFechar = s->standardIcon(QStyle::SP_DialogApplyButton);
    ImageCancelar = s->standardIcon(QStyle::SP_DialogCancelButton);
    ImageCalcular = s->standardIcon(QStyle::SP_FileDialogDetailedView);
    ImageAprovar = s->standardIcon(QStyle::SP_DialogYesButton);
    // Shown in place of a button's own icon when the button undoes its step instead of doing it.
    ImageRetorna = s->standardIcon(QStyle::SP_ArrowBack);
}

void TF_OrdemCompra::MontaJanela() {
    // Created without texts; retranslate fills in captions and hints, so a change of language
    // needs no second construction.
    b_enviar = addToolButton(QStringLiteral("b_enviar"), {}, {});
    btnReprogramar = addToolButton(QStringLiteral("btnReprogramar"), {}, {});
    btnFecharPrevisao = addToolButton(QStringLiteral("btnFecharPrevisao"), {}, {});
    btnReprogramar->setFixedWidth(90);
    btnFecharPrevisao->setFixedWidth(150);
    // Without a focus policy a click on these buttons leaves the focus on the control the user was
    // in.
    for (QPushButton* b : {b_enviar, btnReprogramar, btnFecharPrevisao}) b->setFocusPolicy(Qt::NoFocus);
    // Hidden until the company's purchase parameters are read; Q_Parametro_CompraAfterOpen then
    // decides.
    btnFecharPrevisao->hide();
    // Leaving stays the last button of the bar.
    auto* barra = static_cast<QBoxLayout*>(ToolBar1->layout());
    barra->removeWidget(B_Sair);
    // Removed and put back so that it follows the three new buttons. The index count() - 1 is
    // taken after the removal: with 9 items left it is 8, which places the button just before the
    // item that closes the bar.
    barra->insertWidget(barra->count() - 1, B_Sair);
    B_Pesquisa_Principal->show();
    connect(B_Novo, &QPushButton::clicked, this, guard([this] { B_NovoClick(Acao::Novo); }));
    connect(b_enviar, &QPushButton::clicked, this, guard([this] { b_enviarClick(); }));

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
    // The activated signal comes from a choice by the user, so filling the list and setting its
    // index in CarregaLinhas does not start a search.
    connect(DBLookupComboBox1, &QComboBox::activated, this, guard([this](int i) { DBLookupComboBox1CloseUp(i); }));

    DBPlanner2 = new Planner(ClientArea);
    DBPlanner2->setObjectName(QStringLiteral("DBPlanner2"));
    DBPlanner2->setPositions(100);
    DBPlanner2->setPositionHeight(90);
    DBPlanner2->setColumnWidth(200);
    DBPlanner2->setItemColor(QColor(0xFF, 0xFF, 0xE1));
    QFont pequena = font();
    pequena.setPointSizeF(pequena.pointSizeF() - 1);
    DBPlanner2->setItemFont(pequena);
    DBPlanner2->setHintPause(2500);
    DBPlanner2->setFocusPolicy(Qt::NoFocus);
    coluna->addWidget(DBPlanner2, 1);

    // The fields give the day, the key, the position within the day and the text of an item, in
    // that order. CAMPO_RESOURCE is the position, which is why it is recomputed when an order
    // changes day.
    DBPeriodSource1 = new PlannerSource(DBPlanner2, {kDataAbate, kNumero, QStringLiteral("CAMPO_RESOURCE"),
                                                     QStringLiteral("NUMERO_DESCRICAO_OC")},
                                        this);
    DBPeriodSource1->setFieldsToItem([this](int row, PlannerItem& item) { DBPeriodSource1FieldsToItem(row, item); });
    // The callback does the whole move, including the write, and its result tells the source
    // whether the item may stay on the new day.
    DBPeriodSource1->setMoveCheck([this](const QDate& day) { return DBPlanner2ItemMove(day); });
    DBPeriodSource1->setDataSource(&DS_MainTable);
    connect(DBPlanner2, &Planner::itemDoubleClicked, this, guard([this](const QVariant& key) { DBPlanner2ItemDblClick(key); }));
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
        // The buttons start disabled, and AtivaBotoes enables them once there is a current order
        // whose state allows it.
        b->setEnabled(false);
        linha->addWidget(b);
        return b;
    };
    SpeedButton1 = botao("SpeedButton1", ImageFechar);
    SpeedButton2 = botao("SpeedButton2", ImageCancelar);
    SpeedButton3 = botao("SpeedButton3", ImageCalcular);
    SpeedButton4 = botao("SpeedButton4", ImageAprovar);
    linha->addSpacing(24);
    lblLegenda = new QLabel(barra);
    lblLegenda->setObjectName(QStringLiteral("lblLegenda"));
    linha->addWidget(lblLegenda);
    // One label per entry of kEstados, in that entry's colour, so the legend matches the font
    // colours corDaSituacao gives the items. The object name ends in the state code, as in
    // LegendaPE.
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
    // ClientArea already has the column layout from MontaJanela; added last, the bar stands below
    // the planner.
    ClientArea->layout()->addWidget(barra);
}

void TF_OrdemCompra::changeEvent(QEvent* event) {
    // Qt sends LanguageChange when a translator is installed or removed, and the texts are then
    // written again in the new language.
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
    // With an open list the hints and the forecast caption depend on the current order, so they
    // are worked out again rather than reset. Before the first search the buttons get the hints of
    // their normal action.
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
    // Gives 0 while no line is loaded, and IdLinhaProducao does the same, so callers need no test
    // of their own before binding the value to a query.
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
    // The sequence matters: the search binds the user name for the approver query, takes company
    // and line from the loaded combo and derives the period from the date. These three must be set
    // before B_LocalizaClick runs.
    usuario_banco = UsuarioBanco();
    CarregaLinhas();
    // The base date comes from the server, so the period shown does not depend on the
    // workstation's clock.
    cxDatePeriodo->setDate(DataServidor().date());
    B_LocalizaClick();
    AtivaBotoes(MainTable);
}

void TF_OrdemCompra::CarregaLinhas() {
    Q_Empresa.close();
    Q_Empresa.open();
    DBLookupComboBox1->clear();
    // The combo entries are added in the query's row order and nothing else ties the two together.
    // DBLookupComboBox1CloseUp counts on it to find the chosen line, so sorting or filtering the
    // combo would select the wrong company.
    for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
        DBLookupComboBox1->addItem(Q_Empresa.fieldByName(QStringLiteral("DESCRICAO")).asString());
    // The loop ends past the last row; going back to the first makes the current record match
    // index 0 of the combo.
    Q_Empresa.first();
    DBLookupComboBox1->setCurrentIndex(Q_Empresa.isEmpty() ? -1 : 0);
}

void TF_OrdemCompra::DBLookupComboBox1CloseUp(int index) {
    // Combo indexes start at 0 and record numbers at 1, so the third entry, index 2, is record 3.
    // CodigoEmpresa and IdLinhaProducao read that record from then on.
    Q_Empresa.setRecNo(index + 1);
    B_LocalizaClick();
}

// The chosen line's company's parameters and its approvers, read together.
void TF_OrdemCompra::AbreParametrosEPermissao() {
    // Closed before the new company is bound, so that the joint open below reads fresh rows
    // instead of keeping the previous company's.
    for (db::Query* q : {&Q_Parametros, &Q_Parametro_Compra}) {
        q->close();
        q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa());
    }
    Q_Permissao.close();
    Q_Permissao.paramByName(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa());
    Q_Permissao.paramByName(QStringLiteral("USUARIO")).setAsString(usuario_banco);
    // Opening Q_Parametro_Compra also fires its afterOpen, which shows or hides the forecast
    // button for the new company.
    db::Query::openTogether({&Q_Parametros, &Q_Parametro_Compra, &Q_Permissao});
}

void TF_OrdemCompra::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    // Read before the list: opening MainTable updates the state buttons and the planner items, and
    // both look up the company's parameters.
    AbreParametrosEPermissao();
    MainTable.close();
    MainTable.paramByName(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa());
    MainTable.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(IdLinhaProducao());
    for (const char* nome : {"ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO", "ID_ORDEM_COMPRA_GADO",
                             "ORDEM_COMPRA", "FECHAMENTO", "EMISSAO"})
        MainTable.paramByName(QLatin1String(nome)).setAsInteger(0);
    MainTable.paramByName(QStringLiteral("ABATE")).setAsInteger(1);
    // Binds the six codes of kEstados, from SITUACAO1 as PE to SITUACAO6 as CA.
    for (int i = 0; i < 6; ++i)
        MainTable.paramByName(QStringLiteral("SITUACAO%1").arg(i + 1)).setAsString(QLatin1String(kEstados[i].codigo));
    // The period must be set on the planner before the two dates below, because the query takes
    // its range from there.
    ReposicionarCalendario();
    MainTable.paramByName(QStringLiteral("DATA_INICIO")).setAsDate(DBPlanner2->periodStart());
    MainTable.paramByName(QStringLiteral("DATA_FIM")).setAsDate(DBPlanner2->periodEnd());
    MainTable.open();
    // Applied again once the rows are loaded, so the planner ends up showing the base date.
    ReposicionarCalendario();
}

void TF_OrdemCompra::ReposicionarCalendario() {
    const QDate periodo = cxDatePeriodo->date();
    // The period spans 29 days with the base date in the middle: for the 15th it runs from the 1st
    // to the 29th, and column 14, counted from 0, is the 15th.
    DBPlanner2->setPeriod(periodo.addDays(-14), periodo.addDays(14));
    DBPlanner2->scrollToColumn(14);
}

void TF_OrdemCompra::Q_Parametro_CompraAfterOpen() {
    btnFecharPrevisao->setVisible(ValorParametroCompra("UTILIZA_FECHAMENTO_PREVISAO") == 1);
}

int TF_OrdemCompra::ValorParametroCompra(const char* coluna) {
    // A closed query or a company without a row gives 0, so switches tested for 1 or 2 count as
    // off. VerificaParametrosDaEmpresa is where a missing row is refused.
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
    // This list has accented column names, so they are decoded as UTF-8; the plain ASCII names of
    // the next list can go through QLatin1String. The formats change how the values are shown, not
    // the values.
    for (const char* campo : {"Distância Terra", "Distância Asfalto", "Distância Total", "Valor Total", "ALIQUOTA_ICMS",
                              "REDUCAO_ICMS", "VALOR_ICMS", "VALOR_FUNRURAL", "ALIQUOTA_FUNRURAL", "KM_FRETE",
                              "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA", "VALOR_COMISSAO", "RENDIMENTO_NEGOCIADO",
                              "RENDIMENTO_REAL", "PREJUIZO_LUCRO_LOTE", "AUMENTO_DIMINUICAO_CUSTO"})
        MainTable.fieldByName(QString::fromUtf8(campo)).setDisplayFormat(duas);
    for (const char* campo : {"PESO_ORIGEM", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
        MainTable.fieldByName(QLatin1String(campo)).setDisplayFormat(tres);
    // The first row is current without a scroll: the buttons follow it too.
    MainTableAfterScroll();
}

void TF_OrdemCompra::MainTableAfterScroll() {
    AtivaBotoes(MainTable);
    // Just the state P offers closing the forecast; any other value, and an empty list too, offers
    // reopening.
    const bool aberta = MainTable.active() && !MainTable.isEmpty() &&
                        MainTable.fieldByName(QStringLiteral("SITUACAO_ESCALA_OC")).asString() == QLatin1String("P");
    btnFecharPrevisao->setText(aberta ? tr("&Fechar Previsão Abate") : tr("&Reabrir Previsão Abate"));
    btnFecharPrevisao->setToolTip(aberta ? tr("Fechar previsão de Escala de Abate por linha")
                                         : tr("Reabrir previsão de Escala de Abate por linha"));
}

// ---------------------------------------------------------------------------------------
// State buttons

bool TF_OrdemCompra::Aprovador() {
    // Three conditions together: the company uses order approval, Q_Permissao found a row, and
    // that row names the connected user. The names are compared without regard to case.
    return ValorParametros("APROVACAO_ORDEM_COMPRA") == 1 && Q_Permissao.active() && !Q_Permissao.isEmpty() &&
           Q_Permissao.fieldByName(QStringLiteral("USUARIO")).asString().compare(usuario_banco, Qt::CaseInsensitive) == 0;
}

void TF_OrdemCompra::AtivaBotoes(db::Query& query) {
    // With no current order the buttons are left as they are.
    if (!query.active() || query.isEmpty()) return;
    const QString situacao = query.fieldByName(kSituacao).asString();
    struct Botao {
        QPushButton* botao;
        const QIcon* imagem;
        const char* hint;
    };
    // Sets state, icon and hint together. Each branch below calls it for the four buttons, so no
    // undo icon or hint is left over from the previously selected order. The hint arrives as
    // source text and is translated here.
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
        // A closed order turns the close button into its own undo, with the return icon; CA and AP
        // orders do the same with the cancel and approve buttons.
        aplica({SpeedButton1, &ImageRetorna, QT_TR_NOOP("Desfazer fechamento")}, true);
        aplica(cancela, false);
        aplica(calcula, false);
        // A closed order can be approved, and an approved one sent back, by an approver alone; for
        // others the button stays visible but disabled.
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
    DetalheExecuta(acao);
    // The deleted order must disappear from the planner too, so its items are built again from the
    // table.
    if (acao == Acao::Exclui) DBPeriodSource1->reload();
}

void TF_OrdemCompra::DetalheExecuta(Acao acao) {
    F_OrdemCompraDetalhe = new TF_OrdemCompraDetalhe(this);
    // The detail window lives for a single action, and the guard deletes it even when the action
    // throws. While it exists, the Detalhe functions below let the MainTable hooks ask about its
    // state.
    const auto libera = qScopeGuard([] { delete F_OrdemCompraDetalhe; });
    switch (acao) {
    case Acao::Novo:
        F_OrdemCompraDetalhe->NovoRegistro(MainTable);
        break;
    case Acao::Altera:
        F_OrdemCompraDetalhe->AlteraRegistro(MainTable);
        break;
    case Acao::Exclui:
        F_OrdemCompraDetalhe->ExcluiRegistro(MainTable, true, 0);
        break;
    }
}

bool TF_OrdemCompra::DetalheAtualizandoSituacao() const {
    // These queries answer false when there is no detail window, as on a drag in the planner. A
    // true answer here makes MainTableBeforePost skip its checks.
    return F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->v_atualizando_situacao;
}

bool TF_OrdemCompra::DetalheModifica() const { return F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->v_modifica; }

// VerificaValidade uses this to check the validity date just for orders saved from the open detail
// window.
bool TF_OrdemCompra::DetalheVisivel() const { return F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->isVisible(); }

bool TF_OrdemCompra::DetalheHabilitaBotaoInclui() const {
    // A true answer lets VerificaSituacao accept an approved order, and a received one where
    // receipts are checked.
    return F_OrdemCompraDetalhe && F_OrdemCompraDetalhe->habilitaBotaoInclui();
}

void TF_OrdemCompra::DetalheZeraModificacao() {
    // A new order starts without a modification, so an id remembered by the open detail window is
    // dropped.
    if (F_OrdemCompraDetalhe) F_OrdemCompraDetalhe->v_id_modifica_oc = 0;
}

void TF_OrdemCompra::DetalheFoca(const char* controle) {
    if (!F_OrdemCompraDetalhe) return;
    auto* w = F_OrdemCompraDetalhe->findChild<QWidget*>(QLatin1String(controle));
    // The checks also run without the detail window or with the field on a hidden page; then there
    // is nothing to focus and the message alone informs the user.
    if (w && w->isVisible() && w->isEnabled()) w->setFocus();
}

// ---------------------------------------------------------------------------------------
// The planner

// The hint repeats the item's text, which a narrow column may cut.
void TF_OrdemCompra::DBPeriodSource1FieldsToItem(int row, PlannerItem& item) {
    item.hint = item.text;
    const int situacao = MainTable.fieldByName(kSituacao).index();
    // The value is taken by row number and column index, since the item being drawn need not be
    // MainTable's current row.
    item.fontColor = corDaSituacao(MainTable.valueAt(row, situacao).toString());
    // Orders whose slaughter forecast is closed, state F, get the button colour as background,
    // provided the company uses forecast closing.
    if (ValorParametroCompra("UTILIZA_FECHAMENTO_PREVISAO") == 1 &&
        MainTable.valueAt(row, MainTable.fieldByName(QStringLiteral("SITUACAO_ESCALA_OC")).index()).toString() ==
            QLatin1String("F"))
        item.color = palette().color(QPalette::Button);
}

void TF_OrdemCompra::DBPlanner2ItemDblClick(const QVariant& key) {
    // The located row becomes current, and that is the row the detail window opens. Using click()
    // takes the same path as the button itself, and nothing happens if changing is disabled or the
    // order is no longer in the list.
    if (!B_Altera->isEnabled() || !MainTable.locate(kNumero, {key})) return;
    B_Altera->click();
}

// The order is posted with the new day through every check of a post and written at once.
// Only a user who may change orders moves one, and not once it is approved, cancelled or
// calculated. A refused or failed move leaves the row as it was, with nothing pending.
bool TF_OrdemCompra::DBPlanner2ItemMove(const QDate& day) {
    // VerificaSituacao reads the state of MainTable's current row, so the moved order must already
    // be current here. Passing false lets a received order be moved.
    if (NoUpdate() || !VerificaSituacao(false)) return false;
    // Two steps, because a failure can come at two stages: cancel drops an edit still open after a
    // refused post, and cancelUpdates drops a posted change that could not be written.
    const auto desfaz = [this] {
        if (MainTable.isEditing()) MainTable.cancel();
        MainTable.cancelUpdates();
    };
    MainTable.edit();
    try {
        MainTable.fieldByName(kDataAbate).setAsDateTime(day.startOfDay());
        MainTable.post();
        // Kept inside the try block so that an error from the database also puts the row back on
        // its old day.
        MainTable.applyUpdates();
    } catch (const Abort&) {
        // An Abort comes from a check that has already warned the user, so the move is merely
        // refused. Other exceptions also undo the change but travel on, so that the error is
        // reported.
        desfaz();
        return false;
    } catch (...) {
        desfaz();
        throw;
    }
    // Reached only after a successful write; it clears the pending change, which a later
    // cancelUpdates would otherwise still revert.
    MainTable.commitUpdates();
    return true;
}

// ---------------------------------------------------------------------------------------
// Defaults and checks of an order

namespace {

db::Field& campo(db::Query& q, const char* nome) { return q.fieldByName(QString::fromUtf8(nome)); }

// Compares with the value the row had when it was read, so a field changed and then set back
// counts as unchanged.
bool mudou(const db::Field& f) { return f.value() != f.oldValue(); }

// The three refusals differ in the dialog they show: a plain warning, a warning with a title, or
// an error. None of them returns, so code after a call can take the check as passed.
[[noreturn]] void recusa(const QString& texto) {
    Dialogs::warning(texto);
    throw Abort();
}

[[noreturn]] void recusaCaixa(const QString& texto) {
    Dialogs::warning(texto, TF_OrdemCompra::tr("Atenção"));
    throw Abort();
}

[[noreturn]] void recusaErro(const QString& texto) {
    Dialogs::error(texto);
    throw Abort();
}

// The orders of a slaughter day (any line, any company) other than `exceto`.
int OrdensNoDia(const QDate& dia, double exceto) {
    // The range runs from midnight up to, but not including, the next midnight, so an order at
    // 14:30 counts for its day. Leaving out `exceto` keeps an order from counting itself; with
    // three others on the day the result is 3, which becomes its position.
    auto q = consulta(R"SQL(SELECT /*PRG# 7184*/ COUNT(*) AS QTDE
  FROM ZORVE_PEC.ORDEM_COMPRA_GADO
 WHERE DATA_ABATE >= CAST(:DATA AS TIMESTAMP) AND DATA_ABATE < CAST(:DATA AS TIMESTAMP) + INTERVAL '1 day'
   AND ID_ORDEM_COMPRA_GADO <> :ID_ORDEM_COMPRA_GADO)SQL");
    q->paramByName(QStringLiteral("DATA")).setAsDate(dia);
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(exceto);
    q->open();
    return static_cast<int>(q->fieldByName(QStringLiteral("QTDE")).asInteger());
}

// The first 20 characters of the name of the entity with the code; empty for no code.
QString NomeCurto(const db::Field& codigo) {
    // Codes of 0 or below are treated like null, which saves a lookup for an order without an
    // adviser.
    if (codigo.isNull() || codigo.asFloat() <= 0) return {};
    return PesquisaValor(QStringLiteral("ZORVE_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("CODIGO_ENTIDADE"),
                         codigo.value())
        .toString()
        .left(20);
}

}  // namespace

void TF_OrdemCompra::MainTableAfterInsert() {
    // One sequence value serves as both the visible number and the id, which is why the queries
    // here can bind either field to ID_ORDEM_COMPRA_GADO.
    const double numero = ProximoSequencial(QStringLiteral("ZORVE_PEC.SQ_ORDEM_COMPRA_GADO"));
    const QDateTime hoje = QDate::currentDate().startOfDay();
    campo(MainTable, "Número Ordem Compra").setAsFloat(numero);
    campo(MainTable, "ID_ORDEM_COMPRA_GADO").setAsFloat(numero);
    // Company and line come from the line chosen in the combo, so the new order belongs to the
    // list being shown.
    campo(MainTable, "Empresa").setAsFloat(CodigoEmpresa());
    campo(MainTable, "ID_LINHA_PRODUCAO").setAsFloat(IdLinhaProducao());
    // A new order starts as pending, the state in which AtivaBotoes offers closing and cancelling.
    campo(MainTable, "Situação").setAsString(QStringLiteral("PE"));
    campo(MainTable, "Data").setAsDateTime(hoje);
    campo(MainTable, "Comprador").setAsString(UsuarioBanco());
    campo(MainTable, "Peso Morto").setAsInteger(1);
    campo(MainTable, "Funrural").setAsInteger(0);
    campo(MainTable, "Pesar Balança").setAsInteger(1);
    for (const char* zero : {"ALIQUOTA_FUNRURAL", "ALIQUOTA_ICMS", "REDUCAO_ICMS", "VALOR_FUNRURAL"})
        campo(MainTable, zero).setAsInteger(0);
    campo(MainTable, "VALOR_ICMS").setAsInteger(1);
    campo(MainTable, "Valor Total").setAsInteger(0);
    for (const char* data : {"DATA_EMISSAO", "Data Embarque", "Data Abate"}) campo(MainTable, data).setAsDateTime(hoje);
    for (const char* zero : {"KM_FRETE", "VALOR_TOTAL_FRETE", "TOTAL_PAUTA", "CABECA", "COMPRA_TRANSFERENCIA"})
        campo(MainTable, zero).setAsInteger(0);
    campo(MainTable, "Código Moeda").setAsInteger(1);
    campo(MainTable, "Tipo Frete").setAsString(QStringLiteral("C"));
    campo(MainTable, "TIPO_ABATE").setAsString(QStringLiteral("P"));
    for (const char* zero : {"PARTICIPA_PROGRAMA_BONUS", "DESCONSIDERA_DESPESA_ACESSORIA", "RASTREADO",
                             "PRIORIDADE_SOLICITACAO", "NEGOCIACAO_MERCADO_FUTURO", "IMPRIMIR_ETIQUETA_COURO"})
        campo(MainTable, zero).setAsInteger(0);
    DetalheZeraModificacao();
    // Needs the number and the day set above. It is provisional: the post counts again, since the
    // date may be changed and other orders may be added before the save.
    campo(MainTable, "CAMPO_RESOURCE").setAsInteger(OrdensNoDia(hoje.date(), numero));
}

void TF_OrdemCompra::MainTableBeforeDelete() {
    // Deletes the order's rows in the three modification tables before the order row itself goes,
    // so none of them is left pointing to a missing order. The statements run at once, one table
    // after the other.
    for (const char* tabela : {"ZORVE_PEC.MODIFICA_OC_ITEM", "ZORVE_PEC.MODIFICA_OC_PRAZO", "ZORVE_PEC.MODIFICA_OC"}) {
        db::Query apaga(Data_Base(), {QStringLiteral("DELETE FROM ") + QLatin1String(tabela) +
                                      QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO")});
        apaga.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(campo(MainTable, "Número Ordem Compra").asFloat());
        apaga.execSql();
    }
}

// The checks of an order before it is stored, in this order; the first that fails shows
// its message and refuses the post. A state operation posting the refreshed situation
// skips them.
void TF_OrdemCompra::MainTableBeforePost() {
    // State operations write back a situation they have already stored, and running the checks
    // again would refuse, for instance, an order whose state had just changed.
    if (DetalheAtualizandoSituacao()) return;
    VerificaEscalaFechada();
    VerificaSituacaoAlterada();
    VerificaPecuaristaEPropriedade();
    VerificaRecebimentoPrincipal();
    VerificaCadastroSefaz();
    AtualizaRecebimentosENotas();
    const db::Field& proprietario = campo(MainTable, "ID_ENTIDADE_PROPRIETARIO");
    const db::Field& propriedade = campo(MainTable, "ID_PROPRIEDADE_RURAL");
    // ValidaPropriedade has already shown its message, so a bare Abort ends the post without a
    // second one. The ownership test needs both ids and is skipped while either is null or 0.
    if (!semValor(proprietario) && !semValor(propriedade) && !ValidaPropriedade(proprietario.asFloat(), propriedade.asFloat()))
        throw Abort();
    VerificaOrdemFaturada();
    VerificaValidade();
    VerificaPropriedadeBloqueada(propriedade.value());
    // The receiving property is optional; when given, it must pass the same blocking test as the
    // negotiated one.
    if (!semValor(campo(MainTable, "ID_PROPRIEDADE_RURAL_RECEB")))
        VerificaPropriedadeBloqueada(campo(MainTable, "ID_PROPRIEDADE_RURAL_RECEB").value());
    VerificaDataAbate();
    // Position and text are filled in here, during the post, so that the planner shows the new
    // values without reading the list again.
    AtualizaPosicaoNoPlanejador();
    MontaTextoDoPlanejador();
    VerificaCadastroAmbientalEComprador();
    VerificaParametrosDaEmpresa();
    // validarOCTerceiro shows nothing itself, so the message and the focus are handled here.
    if (!validarOCTerceiro()) {
        DetalheFoca("DBEdit2");
        recusa(tr("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o Pecuarista %1 - %2")
                   .arg(campo(MainTable, "Código Pecuarista").asString(), campo(MainTable, "Pecuarista").asString()));
    }
    VerificaProcedencia();
    VerificaEntidadesAtivas();
    if (!ValidaProcedenciaAssinatura(MainTable)) throw Abort();
    VerificaTabelaDePreco();
    VerificaPropriedadeRecebimento();
    // Last on purpose: it runs a database function that changes balances, so the checks above get
    // their chance to refuse first.
    ReprocessaAlcadaCompra();
}

void TF_OrdemCompra::VerificaEscalaFechada() {
    // A closed lot blocks a change of producer or property alone; this check lets other fields of
    // the order through.
    if (VerificaExisteEscalaAbate() && (mudou(campo(MainTable, "Código Pecuarista")) || mudou(campo(MainTable, "ID_PROPRIEDADE_RURAL"))))
        recusa(tr("ATENÇÃO! Operação não Permitida!. Escala de Abate já fechada para essa Ordem de Compra, não será "
                  "possivel alterar Pecuarista e Propriedade Rural."));
}

void TF_OrdemCompra::VerificaSituacaoAlterada() {
    // A new order has no stored row to compare with.
    if (MainTable.state() != db::Dataset::State::Edit) return;
    auto q = consulta("SELECT SITUACAO FROM ZORVE_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO");
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(campo(MainTable, "ID_ORDEM_COMPRA_GADO").asFloat());
    q->open();
    // Guards against two users working on one order. If it was read as PE and someone else has
    // closed it since, the table says FE and the save is refused instead of overwriting that step.
    if (campo(MainTable, "Situação").oldValue().toString() != q->fieldByName(QStringLiteral("SITUACAO")).asString())
        recusa(tr("ATENÇÃO! Operação Cancelada, a situação desta Ordem de Compra foi atualizada por Outro processo!"));
}

void TF_OrdemCompra::VerificaPecuaristaEPropriedade() {
    // A null producer is caught here, and later checks rely on it when they read the code or put
    // it into a message.
    if (campo(MainTable, "Código Pecuarista").isNull()) {
        DetalheFoca("DBEdit2");
        recusa(tr("ATENÇÃO! É necessário informar o Pecuarista!"));
    }
    if (campo(MainTable, "ID_PROPRIEDADE_RURAL").isNull()) {
        DetalheFoca("DBEdit3");
        recusa(tr("ATENÇÃO! É necessário informar a Propriedade Rural!"));
    }
}

void TF_OrdemCompra::VerificaRecebimentoPrincipal() {
    if (MainTable.state() != db::Dataset::State::Edit) return;
    auto q = consulta(R"SQL(SELECT R.PECUARISTA_PRINCIPAL, E.CODIGO_ENTIDADE
  FROM ZORVE_PEC.RECEBIMENTO_GADO R
  JOIN ZORVE_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO
 WHERE R.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY R.ID_RECEBIMENTO_GADO)SQL");
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(campo(MainTable, "ID_ORDEM_COMPRA_GADO").asFloat());
    q->open();
    // Looks at the first receipt, the one with the lowest id. It refuses when that receipt has
    // PECUARISTA_PRINCIPAL set to 1 and its owner's code equals the producer code now in the
    // order; an order without receipts passes.
    if (!q->isEmpty() && q->fieldByName(QStringLiteral("PECUARISTA_PRINCIPAL")).asInteger() == 1 &&
        q->fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asFloat() == campo(MainTable, "Código Pecuarista").asFloat())
        recusaCaixa(tr("Já existe Recebimento para essa Ordem de Compra !\r\nPara alterar o Pecuarista e/ou Propriedade "
                       "da Ordem de Compra, desmarque primeiro o flag de Fornecedor diferente no Recebimento!"));
}

// The state taxpayer registry, for a legal-person producer of a new order or of a changed
// property. An inactive or unverifiable registration refuses; any other answer passes.
void TF_OrdemCompra::VerificaCadastroSefaz() {
    const db::Field& propriedade = campo(MainTable, "ID_PROPRIEDADE_RURAL");
    // An edit that keeps the property skips the registry, so ordinary saves do not depend on an
    // outside service.
    if (MainTable.state() != db::Dataset::State::Insert && !mudou(propriedade)) return;
    // The property's own document and state come first; the producer's are used where the property
    // has none. With the LEFT JOINs a producer still gives a row when the property, its postal
    // code or its city is not found.
    auto q = consulta(R"SQL(SELECT COALESCE(PR.CNPJ_PROPRIEDADE, P.CPF_CNPJ) AS DOCUMENTO,
       COALESCE(CI.UF, P.UF) AS UF, P.TIPO_ENTIDADE
  FROM ZORVE_VEN.ENTIDADE E
  JOIN ZORVE_PEC.PECUARISTA P ON P.ID_PECUARISTA = E.ID_ENTIDADE
  LEFT JOIN ZORVE_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL
  LEFT JOIN ZORVE_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN ZORVE_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
 WHERE E.ID_ENTIDADE = :ID_PECUARISTA)SQL");
    q->paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(propriedade.value());
    q->paramByName(QStringLiteral("ID_PECUARISTA")).setValue(campo(MainTable, "ID_PECUARISTA").value());
    q->open();
    if (q->isEmpty() || q->fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() != QLatin1String("J")) return;
    // The smart pointer removes the registry form on every way out, including the throws of the
    // refusals below.
    const auto sefaz = std::make_unique<TF_SEFAZ>(this);
    const int resultado = sefaz->ConsultaCNPJ(campo(MainTable, "Empresa").asFloat(),
                                              q->fieldByName(QStringLiteral("DOCUMENTO")).asString(),
                                              q->fieldByName(QStringLiteral("UF")).asString());
    if (resultado == 1) {
        DetalheFoca("DBEdit2");
        recusa(tr("ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."));
    }
    if (resultado == -1)
        recusa(tr("ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, "
                  "tente novamente mais tarde."));
}

// A changed producer or property moves the order's receipts and producer invoices with it,
// in the save's own transaction, once the user agrees.
void TF_OrdemCompra::AtualizaRecebimentosENotas() {
    if (MainTable.state() != db::Dataset::State::Edit) return;
    if (!mudou(campo(MainTable, "Código Pecuarista")) && !mudou(campo(MainTable, "ID_PROPRIEDADE_RURAL"))) return;
    // Returns true when the order has no settlement. With one, the method leaves receipts and
    // invoices as they are and the save goes on without a question.
    if (!ValidaSeExistenciaAcerto()) return;
    if (!ValidaNecessidadeAtualizaRecebimento() && !ValidaNecessidadeAtualizaNotaFiscal()) return;
    // Any answer but Yes abandons the whole save, so the order cannot change producer while its
    // receipts keep the old one.
    if (Dialogs::confirm(tr("Será necessário atualizar o Pecuarista e/ou Propriedade em todos os Recebimentos e Notas "
                            "Fiscais desta Ordem de Compra. Deseja continuar?")) != Dialogs::Button::Yes)
        throw Abort();
    // Both statements bind the new values and select by order, so they cover every receipt and
    // producer invoice of the order, including those that did not hold the old producer.
    for (const char* sql : {"UPDATE ZORVE_PEC.RECEBIMENTO_GADO SET ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, "
                            "ID_ENTIDADE_PROPRIETARIO = :ID_ENTIDADE WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO",
                            "UPDATE ZORVE_PEC.NOTA_FISCAL_PRODUTOR SET ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, "
                            "ID_ENTIDADE = :ID_ENTIDADE WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"}) {
        auto q = consulta(sql);
        q->paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(campo(MainTable, "ID_PROPRIEDADE_RURAL").value());
        q->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(campo(MainTable, "ID_ENTIDADE_PROPRIETARIO").value());
        q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(campo(MainTable, "ID_ORDEM_COMPRA_GADO").asFloat());
        q->execSql();
    }
}

// Every slaughter lot of the order in a settlement that stands, and released for invoicing.
void TF_OrdemCompra::VerificaOrdemFaturada() {
    auto q = consulta(R"SQL(SELECT /*PRG# 3362*/ FATURADO FROM (
SELECT CASE WHEN L.DATA_LIBERACAO_FAT IS NOT NULL
             AND EXISTS (SELECT 1
                           FROM ZORVE_PEC.ACERTO_LOTE AL
                           JOIN ZORVE_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
                          WHERE AL.ID_LOTE_ABATE = L.ID_LOTE_ABATE AND COALESCE(A.CANCELADO, 0) <> 1)
            THEN 1 ELSE 0 END AS FATURADO
  FROM ZORVE_PEC.LOTE_ABATE L
 WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO) X
 ORDER BY FATURADO)SQL");
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(campo(MainTable, "ID_ORDEM_COMPRA_GADO").asFloat());
    q->open();
    // Rows come sorted with 0 first, so a first row of 1 means that no lot is still open. Lots
    // giving 1, 0, 1 are read as 0, 1, 1 and pass; 1, 1 is refused. An order without lots has no
    // rows and passes too.
    if (!q->isEmpty() && q->fieldByName(QStringLiteral("FATURADO")).asInteger() == 1)
        recusa(tr("Operação não Permitida!\r\nOrdem de Compra Faturada!"));
}

// A missing validity date counts as already expired.
void TF_OrdemCompra::VerificaValidade() {
    // Applies to an existing order edited in the visible detail window, when the order's company
    // uses validity dates; otherwise the dates are not compared.
    if (campo(MainTable, "UTILIZA_VALIDADE_OC").asInteger() != 1 || MainTable.state() != db::Dataset::State::Edit ||
        !DetalheVisivel())
        return;
    const db::Field& validade = campo(MainTable, "DATA_VALIDADE");
    // A slaughter date equal to the validity date is still accepted.
    if (validade.isNull() || campo(MainTable, "Data Abate").asDateTime() > validade.asDateTime())
        recusa(tr("Operação não Permitida!\r\nA Data do Abate não poderá ser maior que a Data de Validade da Ordem de Compra!"));
}

void TF_OrdemCompra::VerificaPropriedadeBloqueada(const QVariant& id_propriedade) {
    Q_VerificaSituacao.close();
    Q_VerificaSituacao.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id_propriedade);
    Q_VerificaSituacao.open();
    // Blocked means that the newest history entry is of type B and its approval is not A. A
    // property with no history passes, and so does one whose newest entry has another type.
    if (!Q_VerificaSituacao.isEmpty() && Q_VerificaSituacao.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("B") &&
        Q_VerificaSituacao.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString() != QLatin1String("A"))
        recusaCaixa(tr("Atenção! Propriedade Rural Bloqueada!\rMotivo: ") +
                    Q_VerificaSituacao.fieldByName(QStringLiteral("MOTIVO")).asString());
}

// The slaughter date within the company's limit of days around the server's today. A
// company without that limit is reported as missing its cattle parameters.
void TF_OrdemCompra::VerificaDataAbate() {
    const db::Field& empresa = campo(MainTable, "Empresa");
    auto q = consulta(R"SQL(SELECT /*PRG# 3356*/
       CAST(DATE_TRUNC('day', ZORVE.SYSDATE()) - DIAS_LIMITE_ABATE * INTERVAL '1 day' AS DATE) AS INICIO,
       CAST(DATE_TRUNC('day', ZORVE.SYSDATE()) + DIAS_LIMITE_ABATE * INTERVAL '1 day' AS DATE) AS FIM
  FROM ZORVE_PEC.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND DIAS_LIMITE_ABATE IS NOT NULL)SQL");
    // The company of the order itself is used here, not the one of the line chosen in the window.
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa.asFloat());
    q->open();
    // The query filters out a null limit, so a company without a row and one without a limit both
    // end up here.
    if (q->isEmpty())
        recusa(tr("Não existe parametros de Compra de Gado configurado para a empresa %1.").arg(empresa.asString()));
    const QDate inicio = q->fieldByName(QStringLiteral("INICIO")).asDateTime().date();
    const QDate fim = q->fieldByName(QStringLiteral("FIM")).asDateTime().date();
    const QDate abate = campo(MainTable, "Data Abate").asDateTime().date();
    // Both ends are allowed. With a limit of 5 days and the server on the 10th, the 5th to the
    // 15th pass and the 16th is refused.
    if (abate > fim || abate < inicio) {
        DetalheFoca("AdrockDBDateTimeEdit2");
        recusa(tr("A Data do Abate deve estar entre: %1 A %2")
                   .arg(inicio.toString(QStringLiteral("dd/MM/yyyy")), fim.toString(QStringLiteral("dd/MM/yyyy"))));
    }
}

// A new order, or one moved to another day, goes below the orders already on that day.
void TF_OrdemCompra::AtualizaPosicaoNoPlanejador() {
    const db::Field& abate = campo(MainTable, "Data Abate");
    // An order that keeps its day also keeps its position, so saving other changes does not push
    // it below its neighbours.
    if (MainTable.state() != db::Dataset::State::Insert && !mudou(abate)) return;
    campo(MainTable, "CAMPO_RESOURCE")
        .setAsInteger(OrdensNoDia(abate.asDateTime().date(), campo(MainTable, "Número Ordem Compra").asFloat()));
}

// The plain text the planner shows until the list is read again.
void TF_OrdemCompra::MontaTextoDoPlanejador() {
    const QString crlf = QStringLiteral("\r\n");
    // The planner source takes this field as the item's text, and the item's hint repeats it.
    // Names are cut to 20 characters by NomeCurto, and a missing adviser leaves the name empty
    // after its label.
    campo(MainTable, "NUMERO_DESCRICAO_OC")
        .setAsString(QStringLiteral("O.C: Nº ") + campo(MainTable, "Número Ordem Compra").asString() + crlf +
                     QStringLiteral("Pec: ") + NomeCurto(campo(MainTable, "Código Pecuarista")) + crlf +
                     QStringLiteral("Ass: ") + NomeCurto(campo(MainTable, "Código Assessor")) + crlf +
                     QStringLiteral("Cabeças: ") + campo(MainTable, "CABECA").asString());
}

void TF_OrdemCompra::VerificaCadastroAmbientalEComprador() {
    // Both requirements are switches of the company: a missing CAR number or buyer is accepted
    // unless the matching parameter is 1.
    if (campo(MainTable, "NUMERO_CAR").isNull() && ValorParametroCompra("VALIDA_CADAST_AMBIENTAL_RURAL") == 1)
        recusa(tr("Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o Cadastro "
                  "Ambiental."));
    if (campo(MainTable, "Código Funcionário").isNull() && ValorParametroCompra("INFORMAR_COMPRADOR_OC") == 1)
        recusa(tr("Não é possivel efetuar a compra para este pecuarista! \r\nA propriedade rural não possui o Comprador "
                  "Informado."));
}

void TF_OrdemCompra::VerificaParametrosDaEmpresa() {
    // The queries were opened for the chosen line's company, so that is the code the message
    // names. Checks made earlier in the post see a missing parameter row as switches turned off;
    // this is where its absence is refused.
    const QString empresa = QString::number(CodigoEmpresa(), 'f', 0);
    if (!Q_Parametro_Compra.active() || Q_Parametro_Compra.isEmpty())
        recusa(tr("Não existe parametros de Ordem de Compra de Gado configurado para a empresa %1.").arg(empresa));
    if (!Q_Parametros.active() || Q_Parametros.isEmpty())
        recusa(tr("Não existe parametros de Compra de Gado configurado para a empresa %1.").arg(empresa));
}

void TF_OrdemCompra::VerificaProcedencia() {
    // Either the order is marked as traced or the system setting demands it for every purchase.
    // The setting is looked up only when the order's own mark is not set.
    const bool rastreabilidade = campo(MainTable, "RASTREADO").asInteger() == 1 ||
                                 inteiro(ValorConfiguracao(QStringLiteral("UTILIZA_RASTREABILIDADE"))) == 1;
    if (rastreabilidade && campo(MainTable, "SIGLA").isNull()) {
        DetalheFoca("DBEdt_Procedencia");
        recusa(tr("Atenção! O sistema está configurado para \"Utilizar Rastreabilidade\", portanto é obrigatório informar "
                  "a procedência para todas as compras efetuadas, mesmo não sendo animais Rastreados!"));
    }
    // A separate rule from the one above: it depends on the HABILITADO_UE value of the order's row
    // and looks at the slaughter destination instead of SIGLA.
    if (campo(MainTable, "HABILITADO_UE").asInteger() == 1 && campo(MainTable, "ID_DESTINO_ABATE").isNull()) {
        DetalheFoca("DBEdt_Procedencia");
        recusa(tr("A empresa da Ordem de Compra está com o parâmetro \"Habilitado Exportação para União Européia\" "
                  "marcado.\rÉ obrigatório informar a PROCEDÊNCIA neste caso."));
    }
}

void TF_OrdemCompra::VerificaEntidadesAtivas() {
    const db::Field& assessor = campo(MainTable, "ID_ENTIDADE_ACESSOR");
    // An order without an adviser skips the lookup. An answer of 0 means inactive; other answers
    // pass.
    if (!semValor(assessor) && EntidadeAtiva(assessor.asFloat()) == 0)
        recusaErro(tr("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    // The visible producer code decides whether there is someone to check, but the lookup itself
    // goes by the entity id.
    if (!semValor(campo(MainTable, "Código Pecuarista")) &&
        EntidadeAtiva(campo(MainTable, "ID_ENTIDADE_PROPRIETARIO").asFloat()) == 0)
        recusaErro(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

// With price tables in force, a new order takes the company's table of its reference date
// (there must be one); a stored order without a table takes it when there is one.
void TF_OrdemCompra::VerificaTabelaDePreco() {
    // The value 2 is the one that puts price tables in force; with others the order's table is
    // left alone.
    if (ValorParametroCompra("VALIDAR_COTA_OC") != 2) return;
    // The company decides which date picks the table: the order's own date when
    // COTA_ABATE_DATA_DIGITACAO is 1, else the slaughter date. An order entered on the 3rd for
    // slaughter on the 20th may therefore fall under different tables.
    const QDate referencia = campo(MainTable, ValorParametroCompra("COTA_ABATE_DATA_DIGITACAO") == 1 ? "Data" : "Data Abate")
                                 .asDateTime()
                                 .date();
    QPrecoOriginacao.close();
    QPrecoOriginacao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(campo(MainTable, "Empresa").asFloat());
    QPrecoOriginacao.paramByName(QStringLiteral("DATA")).setAsDate(referencia);
    QPrecoOriginacao.open();
    db::Field& tabela = campo(MainTable, "ID_PRECO_ORIGINACAO");
    if (MainTable.state() == db::Dataset::State::Insert) {
        if (QPrecoOriginacao.isEmpty())
            recusaErro(tr("Atenção! Não existe tabela de Preço vigente na data %1. Por favor verifique!")
                           .arg(referencia.toString(QStringLiteral("dd/MM/yyyy"))));
        // A new order takes the first table found, replacing whatever the field held.
        tabela.setValue(QPrecoOriginacao.fieldByName(QStringLiteral("ID_PRECO_ORIGINACAO")).value());
    } else if (tabela.isNull() && !QPrecoOriginacao.isEmpty()) {
        tabela.setValue(QPrecoOriginacao.fieldByName(QStringLiteral("ID_PRECO_ORIGINACAO")).value());
    }
}

void TF_OrdemCompra::VerificaPropriedadeRecebimento() {
    const db::Field& recebimento = campo(MainTable, "ID_PROPRIEDADE_RURAL_RECEB");
    // The receiving property may stay empty; it is filled in just when it differs from the
    // negotiated one.
    if (!recebimento.isNull() && recebimento.asFloat() == campo(MainTable, "ID_PROPRIEDADE_RURAL").asFloat())
        recusaErro(tr("Atenção! A Propriedade Rural do Recebimento não pode ser igual a da Negociação. Por favor verifique!"));
}

void TF_OrdemCompra::ReprocessaAlcadaCompra() {
    // Three conditions: the company uses purchase limits, the detail window is changing a stored
    // order, and the order carries a modification id. A drag in the planner has no detail window,
    // so it stops here.
    if (ValorParametros("ATIVA_ALCADA_COMPRA") != 1 || !DetalheModifica() || campo(MainTable, "ID_MODIFICA_OC").asFloat() <= 0)
        return;
    auto q = consulta("SELECT ZORVE_PEC.PKG_ALCADA_COMPRA_DIARIA_REPROCESSA_SALDO_PELA_OC(:EMPRESA, :ID_ORDEM_COMPRA_GADO)");
    q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(campo(MainTable, "Empresa").asFloat());
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(campo(MainTable, "Número Ordem Compra").asFloat());
    // The select is run for what the database function does; its result is not read.
    q->execSql();
}

bool TF_OrdemCompra::ValidaPropriedade(double id_proprietario, double id_propriedade) {
    auto q = consulta(R"SQL(SELECT 1 FROM ZORVE_PEC.PROPRIEDADE_RURAL
 WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)SQL");
    q->paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(id_proprietario);
    q->paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setAsFloat(id_propriedade);
    q->open();
    // The property must belong to the given owner: both ids are matched in one row, so an existing
    // property of another owner is refused as well.
    if (!q->isEmpty()) return true;
    Dialogs::warning(tr("ATENÇÃO! A proriedade rural informada não pertence a este produtor."));
    return false;
}

bool TF_OrdemCompra::validarOCTerceiro() {
    const db::Field& pecuarista = MainTable.fieldByName(kCodigoPecuarista);
    // The rule concerns slaughter type T alone, and there must be a producer to look for; other
    // orders pass without a query.
    if (MainTable.fieldByName(QStringLiteral("TIPO_ABATE")).asString() != QLatin1String("T") || semValor(pecuarista))
        return true;
    // Asks for a warehouse with TERCEIROS = 2 related to the producer's entity and having at least
    // one address. A warehouse without an address does not satisfy the check.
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
    // Counts the order's transport plans that have an end date; a single one is enough to refuse,
    // and plans still open do not matter.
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
    // True as soon as one weighing of one of the order's lots has LIBERADO_ENTRADA set to 1;
    // weighings without that mark do not count.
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
    // A lot counts as closed when it has a closing date, whether or not it has weighings, unlike
    // in VerificaExisteAbate.
    auto q = consulta(R"SQL(SELECT 1 FROM ZORVE_PEC.LOTE_ABATE
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO AND DATA_FECHAMENTO IS NOT NULL
 LIMIT 1)SQL");
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable.fieldByName(kNumero).asFloat());
    q->open();
    return !q->isEmpty();
}

bool TF_OrdemCompra::VerificaSituacao(bool validar_recebimento) {
    // The state is read from the table rather than from the loaded row, which may be outdated if
    // another user has approved or cancelled the order meanwhile.
    auto q = consulta(R"SQL(SELECT SITUACAO, COALESCE(ID_MODIFICA_OC, 0) AS ID_MODIFICA_OC
  FROM ZORVE_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO)SQL");
    q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable.fieldByName(kNumero).asFloat());
    q->open();
    // An order with a modification id passes in whatever state it is, so this test has to stand
    // before the state tests.
    if (q->fieldByName(QStringLiteral("ID_MODIFICA_OC")).asFloat() > 0) return true;
    const QString situacao = q->fieldByName(QStringLiteral("SITUACAO")).asString();
    const QString titulo = tr("Atenção");
    // Approved orders are let through when the detail window enables its insert button; cancelled
    // and calculated ones below have no such exception.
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
    // Received orders are refused only if the caller asks for it; the drag in the planner does
    // not.
    if (situacao == QLatin1String("RE") && validar_recebimento && !DetalheHabilitaBotaoInclui()) {
        Dialogs::warning(tr("ATENÇÃO! Operação não permitida! Esta Ordem de Compra não pode ser alterada pois já foi "
                            "recebida!"),
                         titulo);
        return false;
    }
    return true;
}

bool TF_OrdemCompra::validarParametrizacaoAprovacaoPrecoAcimaTabela() {
    // Automatic approval of prices within tolerance needs the approval feature itself. The
    // combination refused is automatic approval at 1 and price tables in force at 2 while order
    // approval is 0.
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
        // The row already holds the new producer and property, so the receipts are searched by the
        // old values, the ones they were stored with.
        q->paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(MainTable.fieldByName(kNumero).asFloat());
        q->paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
            .setValue(MainTable.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).oldValue());
        q->paramByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))
            .setValue(MainTable.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO")).oldValue());
        q->open();
        return !q->isEmpty();
    } catch (const std::exception&) {
        // A failed query answers false, just like finding nothing, so the caller sees no receipt
        // to update instead of an error.
        return false;
    }
}

bool TF_OrdemCompra::ValidaNecessidadeAtualizaNotaFiscal() {
    try {
        auto q = consulta(R"SQL(SELECT 1 FROM ZORVE_MAT.NOTA_ENTRADA
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO LIMIT 1)SQL");
        // The order number alone decides here: unlike the receipt search, the old producer and
        // property play no part.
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
        // The answer is true when the order has no settlement, which reads opposite to the name;
        // keep that in mind when adding a caller.
        return q->isEmpty();
    } catch (const std::exception&) {
        // A failed query counts as if a settlement existed, which keeps AtualizaRecebimentosENotas
        // from changing receipts on an unknown state.
        return false;
    }
}

void TF_OrdemCompra::AtualizaPrecosNegociacao() {
    // The database function does the work for the current order; execSql runs the select without
    // reading a result, so new values become visible in the window once the data are read again.
    auto q = consulta("SELECT ZORVE_PEC.PKG_PRECO_ORIGINACAO_CARREGAR_PRECOS_NEGOCIACAO(:P_ID_ORDEM_COMPRA_GADO)");
    q->paramByName(QStringLiteral("P_ID_ORDEM_COMPRA_GADO"))
        .setAsFloat(MainTable.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asFloat());
    q->execSql();
}
