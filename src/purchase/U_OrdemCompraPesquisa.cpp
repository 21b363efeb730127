/*
 * Builds a three-tab search window and turns its criteria into the parameters of the order list's
 * own query, which it then reopens. The first class lays out the widgets and their texts; the
 * second holds the queries and the behaviour. Each show reloads the entity type ids and the
 * species and resets the codes. Leaving a code edit, or picking from its lookup button, resolves
 * the code to an entity id kept in assessor or proprietario, which SpeedButton1Click passes on.
 * Both producer edits share proprietario, so only one of them may hold a code at a time.
 */
#include "purchase/U_OrdemCompraPesquisa.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NumEdit.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompra.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The codes are later read by converting the value's text with toLongLong, which gives 0 for a
// text such as 12.5, so these edits are set to whole numbers.
TNumEdit* codigo(QWidget* pai, const char* nome) {
    auto* e = new TNumEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDecimals(0);
    e->setShowSeparator(false);
    e->setFixedWidth(80);
    return e;
}

// With NoFocus a click leaves the focus where it is, and without auto-default Enter in a dialog
// doesn't press the button.
QPushButton* lupa(QWidget* pai, const char* nome) {
    auto* b = new QPushButton(pai->style()->standardIcon(QStyle::SP_FileDialogContentsView), {}, pai);
    b->setObjectName(QLatin1String(nome));
    b->setFixedSize(24, 22);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* nome(QWidget* pai, const char* objeto) {
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(objeto));
    l->setMinimumWidth(220);
    return l;
}

// The type codes of the advisor and the producer among the entity types.
constexpr int kCodigoTipoAssessor = 6;
constexpr int kCodigoTipoPecuarista = 5;

// The order ties four things together by index: these codes, CheckBox1 to CheckBox6, their
// captions in retranslate() and the parameters SITUACAO1 to SITUACAO6. Index 3, for instance, is
// AC, CheckBox4, "Calculadas" and SITUACAO4.
const char* const kSituacoes[6] = {"PE", "FE", "RE", "AC", "AP", "CA"};

}  // namespace

// Creates and places the widgets without visible texts; retranslate() supplies those, so a change
// of language needs no rebuilding.
TCF_OrdemCompraPesquisa::TCF_OrdemCompraPesquisa(QWidget* parent) : TF_Pesquisa5(parent) {
    setObjectName(QStringLiteral("F_OrdemCompraPesquisa"));
    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    auto* detalhes = new QWidget;
    auto* grade = new QGridLayout(detalhes);
    // All seven labels start on the first page; the last two are moved to the period page further
    // down. Their indexes follow the caption array in retranslate().
    for (QLabel*& r : rotulos_) r = new QLabel(detalhes);
    NumEdit6 = codigo(detalhes, "NumEdit6");
    NumEdit4 = codigo(detalhes, "NumEdit4");
    SpeedButton2 = lupa(detalhes, "SpeedButton2");
    Label6 = nome(detalhes, "Label6");
    DBLookupComboBox1 = new QComboBox(detalhes);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    NumEdit5 = codigo(detalhes, "NumEdit5");
    SpeedButton3 = lupa(detalhes, "SpeedButton3");
    Label7 = nome(detalhes, "Label7");
    NumEdit1 = codigo(detalhes, "NumEdit1");
    SpeedButton4 = lupa(detalhes, "SpeedButton4");
    Label8 = nome(detalhes, "Label8");
    grade->addWidget(rotulos_[0], 0, 0);
    grade->addWidget(NumEdit6, 0, 1);
    // Label 2 is left out because it belongs to the species combo box, which has no code edit or
    // lookup button and is placed inside the loop.
    const std::tuple<QLabel*, TNumEdit*, QPushButton*, QLabel*> entidades[] = {
        {rotulos_[1], NumEdit4, SpeedButton2, Label6}, {rotulos_[3], NumEdit5, SpeedButton3, Label7},
        {rotulos_[4], NumEdit1, SpeedButton4, Label8}};
    int linha = 1;
    for (const auto& [rotulo, edit, botao, descricao] : entidades) {
        // True once, on the second pass. The advisor takes row 1, the species row 2, and the two
        // producers rows 3 and 4; linha ends at 5, the empty row that takes the stretch.
        if (linha == 2) {
            grade->addWidget(rotulos_[2], linha, 0);
            grade->addWidget(DBLookupComboBox1, linha, 1, 1, 3);
            rotulos_[2]->setBuddy(DBLookupComboBox1);
            ++linha;
        }
        rotulo->setBuddy(edit);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(edit, linha, 1);
        grade->addWidget(botao, linha, 2);
        grade->addWidget(descricao, linha, 3);
        ++linha;
    }
    rotulos_[0]->setBuddy(NumEdit6);
    grade->setColumnStretch(3, 1);
    grade->setRowStretch(linha, 1);
    // The tab is added without a title. retranslate() sets titles by position, so the order of the
    // addTab calls must match it.
    PageControl1->addTab(detalhes, {});

    auto* periodo = new QWidget;
    auto* coluna = new QVBoxLayout(periodo);
    CheckBox7 = new QCheckBox(periodo);
    CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    RadioGroup1 = new QGroupBox(periodo);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* opcoes = new QGridLayout(RadioGroup1);
    for (int i = 0; i < 4; ++i) {
        RadioGroup1Itens[i] = new QRadioButton(RadioGroup1);
        RadioGroup1Itens[i]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        // Fills two rows of two: option 2 goes to row 1, column 0. The index also selects the
        // caption in retranslate() and the parameter in SpeedButton1Click.
        opcoes->addWidget(RadioGroup1Itens[i], i / 2, i % 2);
    }
    RadioGroup1Itens[1]->setChecked(true);
    // The group and the date edits start disabled to agree with CheckBox7, which starts unchecked;
    // CheckBox7Click switches them together.
    RadioGroup1->setEnabled(false);
    auto* datas = new QGridLayout;
    AdrockDateTimeEdit1 = new DateEdit(periodo);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit2 = new DateEdit(periodo);
    AdrockDateTimeEdit2->setObjectName(QStringLiteral("AdrockDateTimeEdit2"));
    // These labels were created on the first page and have to move to the page of the date edits
    // they describe.
    rotulos_[5]->setParent(periodo);
    rotulos_[6]->setParent(periodo);
    rotulos_[5]->setBuddy(AdrockDateTimeEdit1);
    rotulos_[6]->setBuddy(AdrockDateTimeEdit2);
    datas->addWidget(rotulos_[5], 0, 0);
    datas->addWidget(AdrockDateTimeEdit1, 0, 1);
    datas->addWidget(rotulos_[6], 1, 0);
    datas->addWidget(AdrockDateTimeEdit2, 1, 1);
    datas->setColumnStretch(2, 1);
    for (DateEdit* d : {AdrockDateTimeEdit1, AdrockDateTimeEdit2}) d->setEnabled(false);
    coluna->addWidget(CheckBox7);
    coluna->addWidget(RadioGroup1);
    coluna->addLayout(datas);
    coluna->addStretch();
    PageControl1->addTab(periodo, {});

    auto* situacao = new QWidget;
    auto* caixas = new QGridLayout(situacao);
    // Holds the addresses of the members so that the loop can create each box and store it in its
    // own member. The first three start checked: pending, closed and received.
    QCheckBox** estados[6] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6};
    for (int i = 0; i < 6; ++i) {
        *estados[i] = new QCheckBox(situacao);
        (*estados[i])->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        (*estados[i])->setChecked(i < 3);
        // Fills by column, three to each: box 5, at index 4, goes to row 1, column 1.
        caixas->addWidget(*estados[i], i % 3, i / 3);
    }
    caixas->setRowStretch(3, 1);
    PageControl1->addTab(situacao, {});

    SpeedButton1 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), {}, ClientArea);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(SpeedButton1);
    auto* cliente = new QVBoxLayout(ClientArea);
    cliente->addWidget(PageControl1);
    cliente->addLayout(rodape);
    // Must come last, since it writes to widgets from all three pages.
    retranslate();
}

void TCF_OrdemCompraPesquisa::changeEvent(QEvent* event) {
    // Qt sends LanguageChange when a translator is installed or removed; the texts are then set
    // again on the existing widgets.
    if (event->type() == QEvent::LanguageChange) retranslate();
    TF_Pesquisa5::changeEvent(event);
}

void TCF_OrdemCompraPesquisa::retranslate() {
    setWindowTitle(tr("Pesquisa Ordem de Compra"));
    PageControl1->setTabText(0, tr("Detalhes"));
    PageControl1->setTabText(1, tr("Período"));
    PageControl1->setTabText(2, tr("Situação"));
    // QT_TR_NOOP only marks the texts for extraction; the translation happens in the tr() call
    // below, at each run. The position in the array is the label's index in rotulos_.
    const char* const rotulos[7] = {QT_TR_NOOP("Número OC"),      QT_TR_NOOP("Assessor"),        QT_TR_NOOP("Espécie"),
                                    QT_TR_NOOP("Pecuarista OC"),  QT_TR_NOOP("Pecuarista Nota"), QT_TR_NOOP("Data Inicial"),
                                    QT_TR_NOOP("Data Final")};
    for (int i = 0; i < 7; ++i) rotulos_[i]->setText(tr(rotulos[i]));
    SpeedButton2->setToolTip(tr("Pesquisa assessores"));
    SpeedButton3->setToolTip(tr("Pesquisa pecuaristas"));
    SpeedButton4->setToolTip(tr("Pesquisa pecuaristas"));
    CheckBox7->setText(tr("Selecionar Data"));
    const char* const datas[4] = {QT_TR_NOOP("Ordem de Compra"), QT_TR_NOOP("Abate"), QT_TR_NOOP("Fechamento"),
                                  QT_TR_NOOP("Emissão")};
    for (int i = 0; i < 4; ++i) RadioGroup1Itens[i]->setText(tr(datas[i]));
    const char* const estados[6] = {QT_TR_NOOP("Pendentes"),  QT_TR_NOOP("Fechadas"),  QT_TR_NOOP("Recebidas"),
                                    QT_TR_NOOP("Calculadas"), QT_TR_NOOP("Aprovadas"), QT_TR_NOOP("Canceladas")};
    QCheckBox* caixas[6] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
    for (int i = 0; i < 6; ++i) caixas[i]->setText(tr(estados[i]));
    SpeedButton1->setText(tr("Localizar"));
    SpeedButton1->setToolTip(tr("Localizar informações - Use F9"));
}

// ---- the search -------------------------------------------------------------------------------

TF_OrdemCompraPesquisa::TF_OrdemCompraPesquisa(TF_OrdemCompra* lista)
    : TCF_OrdemCompraPesquisa(lista),
      Q_Entidade(Data_Base(),
                 {QStringLiteral("SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME,"),
                  QStringLiteral("       CASE WHEN EXISTS (SELECT 1 FROM ZORVE_VEN.RELACIONAMENTO_ENTIDADE R"),
                  QStringLiteral("                          WHERE R.ID_ENTIDADE = E.ID_ENTIDADE"),
                  QStringLiteral("                            AND R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE)"),
                  QStringLiteral("            THEN 1 ELSE 0 END AS DO_TIPO"),
                  QStringLiteral("  FROM ZORVE_VEN.ENTIDADE E"), QStringLiteral(" WHERE E.CODIGO_ENTIDADE = :CODIGO_ENTIDADE")},
                 QStringLiteral("Q_Entidade")),
      Q_EspecieGado(Data_Base(),
                    {QStringLiteral("SELECT 0 AS ID_ESPECIE_GADO, '<Todas>' AS DESCRICAO"), QStringLiteral("UNION ALL"),
                     QStringLiteral("SELECT ID_ESPECIE_GADO, DESCRICAO FROM ZORVE_PEC.ESPECIE_GADO"),
                     QStringLiteral(" ORDER BY 1")},
                    QStringLiteral("Q_EspecieGado")),
      Q_Tipo_Entidade(Data_Base(),
                      {QStringLiteral("SELECT (SELECT ID_TIPO_ENTIDADE FROM ZORVE_VEN.TIPO_ENTIDADE"),
                       QStringLiteral("         WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR) AS ASSESSOR,"),
                       QStringLiteral("       (SELECT ID_TIPO_ENTIDADE FROM ZORVE_VEN.TIPO_ENTIDADE"),
                       QStringLiteral("         WHERE CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_PECUARISTA) AS PECUARISTA")},
                      QStringLiteral("Q_Tipo_Entidade")),
      lista_(lista) {
    // The constants are type codes, while entities are related to types by id; this query converts
    // both in one row, with null for a code that doesn't exist. The codes never change, so they
    // are bound once here and FormShow only reopens the query.
    Q_Tipo_Entidade.paramByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).setAsInteger(kCodigoTipoAssessor);
    Q_Tipo_Entidade.paramByName(QStringLiteral("CODIGO_TIPO_PECUARISTA")).setAsInteger(kCodigoTipoPecuarista);
    NumEdit4->onExit = [this] { NumEdit4Exit(); };
    NumEdit5->onExit = [this] { NumEdit5Exit(); };
    NumEdit1->onExit = [this] { NumEdit1Exit(); };
    const std::pair<TNumEdit*, QPushButton*> atalhos[] = {{NumEdit4, SpeedButton2}, {NumEdit5, SpeedButton3}, {NumEdit1, SpeedButton4}};
    // F3 in a code edit presses the lookup button beside it. The pointer is copied into the lambda
    // because the array and its bindings are gone by the time a key is pressed.
    for (const auto& [edit, botao] : atalhos)
        edit->onKeyDown = [b = botao](QKeyEvent* e) {
            if (e->key() == Qt::Key_F3) b->click();
        };
    connect(CheckBox7, &QCheckBox::clicked, this, guard([this] { CheckBox7Click(); }));
    connect(SpeedButton2, &QPushButton::clicked, this, guard([this] { SpeedButton2Click(); }));
    connect(SpeedButton3, &QPushButton::clicked, this, guard([this] { SpeedButton3Click(); }));
    connect(SpeedButton4, &QPushButton::clicked, this, guard([this] { SpeedButton4Click(); }));
    connect(SpeedButton1, &QPushButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    connect(Localizar1, &QAction::triggered, this, guard([this] { SpeedButton1Click(); }));
}

void TF_OrdemCompraPesquisa::showEvent(QShowEvent* event) {
    TCF_OrdemCompraPesquisa::showEvent(event);
    // FormShow reads the database, so it is wrapped in guard like the click handlers; the trailing
    // parentheses run it at once.
    guard([this] { FormShow(); })();
}

// The type ids and the species are read together at each show.
void TF_OrdemCompraPesquisa::FormShow() {
    // Closed first so that a later show reads the tables again. The date option, CheckBox7 and the
    // status boxes are not reset below and keep their state from an earlier show.
    Q_Tipo_Entidade.close();
    Q_EspecieGado.close();
    db::Query::openTogether({&Q_Tipo_Entidade, &Q_EspecieGado});
    DBLookupComboBox1->clear();
    for (Q_EspecieGado.first(); !Q_EspecieGado.eof(); Q_EspecieGado.next())
        DBLookupComboBox1->addItem(Q_EspecieGado.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                                   Q_EspecieGado.fieldByName(QStringLiteral("ID_ESPECIE_GADO")).asInteger());
    // The query orders by id and its added row has id 0, so with species ids above 0 that row is
    // item 0. Only its text is replaced by the translated one; its data stays 0, which the search
    // sends for all species.
    DBLookupComboBox1->setItemText(0, tr("<Todas>"));
    DBLookupComboBox1->setCurrentIndex(0);
    AdrockDateTimeEdit1->setDate(QDate::currentDate());
    AdrockDateTimeEdit2->setDate(QDate::currentDate());
    for (TNumEdit* e : {NumEdit6, NumEdit4, NumEdit5, NumEdit1}) e->setValue(Decimal());
    for (QLabel* l : {Label6, Label7, Label8}) l->clear();
    // The ids go back to 0 along with the edits they were resolved from, and both producer edits
    // are enabled again because neither holds a code.
    assessor = 0;
    proprietario = 0;
    AlternaProdutor(NumEdit1, SpeedButton4, true);
    AlternaProdutor(NumEdit5, SpeedButton3, true);
}

// Unchecking empties both dates, which makes the search fall back to the server's date. Checking
// starts both at today.
void TF_OrdemCompraPesquisa::CheckBox7Click() {
    const bool marcado = CheckBox7->isChecked();
    RadioGroup1->setEnabled(marcado);
    for (DateEdit* d : {AdrockDateTimeEdit1, AdrockDateTimeEdit2}) {
        d->setEnabled(marcado);
        d->setDate(marcado ? QDate::currentDate() : QDate());
    }
}

double TF_OrdemCompraPesquisa::IdTipo(const char* coluna) const {
    // Gives 0 until FormShow has opened the query.
    if (!Q_Tipo_Entidade.active()) return 0;
    return Q_Tipo_Entidade.fieldByName(QLatin1String(coluna)).asFloat();
}

// Resolves a code to an entity id and shows its name. The result has three cases: 0 for no code,
// meaning all; the id for an entity of the wanted type; nullopt when the code was refused and the
// edit cleared. Callers must tell 0 from nullopt, since only the second is a failure.
std::optional<double> TF_OrdemCompraPesquisa::EntidadeDoTipo(TNumEdit* edit, QLabel* nome, const char* tipo,
                                                             const QString& recusa) {
    const qint64 codigo = edit->value().toString().toLongLong();
    if (codigo == 0) {
        nome->setText(tr("<Todos>"));
        return 0.0;
    }
    // The query may still be open from an earlier lookup, so it is closed before its parameters
    // change.
    Q_Entidade.close();
    Q_Entidade.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setAsInteger(codigo);
    Q_Entidade.paramByName(QStringLiteral("ID_TIPO_ENTIDADE")).setAsFloat(IdTipo(tipo));
    Q_Entidade.open();
    // The name is set before the type is checked, so an entity of the wrong type is still named on
    // the form while the refusal is shown.
    nome->setText(Q_Entidade.isEmpty() ? QString() : Q_Entidade.fieldByName(QStringLiteral("NOME")).asString());
    // The query finds an entity by code whatever its type and reports the type in DO_TIPO, so an
    // unknown code and one of another type end in the same refusal.
    if (!Q_Entidade.isEmpty() && Q_Entidade.fieldByName(QStringLiteral("DO_TIPO")).asInteger() == 1)
        return Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
    Dialogs::information(recusa);
    edit->clear();
    nome->clear();
    edit->setFocus();
    return std::nullopt;
}

void TF_OrdemCompraPesquisa::NumEdit4Exit() {
    // A refused code gives 0, so the id of an advisor entered earlier isn't kept.
    assessor = EntidadeDoTipo(NumEdit4, Label6, "ASSESSOR", tr("O Código selecionado não é um assessor válido! ")).value_or(0);
}

void TF_OrdemCompraPesquisa::AlternaProdutor(TNumEdit* outro, QPushButton* botao, bool habilita) {
    outro->setEnabled(habilita);
    botao->setEnabled(habilita);
}

// A code in one producer edit turns the other off; an invalid code is cleared and leaves
// the other as it was until the edit is left again.
void TF_OrdemCompraPesquisa::NumEdit5Exit() {
    // With 40 typed here, NumEdit1 and its button are disabled before the lookup. Emptying the
    // edit later makes the lookup return 0, which is stored in proprietario, and enables them
    // again.
    const bool informado = NumEdit5->value() != Decimal();
    if (informado) AlternaProdutor(NumEdit1, SpeedButton4, false);
    const auto id = EntidadeDoTipo(NumEdit5, Label7, "PECUARISTA", tr("O Código selecionado não é um pecuarista válido! "));
    if (!id) return;
    proprietario = *id;
    if (!informado) AlternaProdutor(NumEdit1, SpeedButton4, true);
}

// Mirrors NumEdit5Exit with the roles swapped and stores into the same proprietario; the search
// tells the two apart by which edit holds a code.
void TF_OrdemCompraPesquisa::NumEdit1Exit() {
    const bool informado = NumEdit1->value() != Decimal();
    if (informado) AlternaProdutor(NumEdit5, SpeedButton3, false);
    const auto id = EntidadeDoTipo(NumEdit1, Label8, "PECUARISTA", tr("O Código selecionado não é um pecuarista válido! "));
    if (!id) return;
    proprietario = *id;
    if (!informado) AlternaProdutor(NumEdit5, SpeedButton3, true);
}

// Shared by the three lookup buttons: lists the entities of one type and puts the chosen code into
// the edit. saida is that edit's exit handler, called at the end so that a picked code is resolved
// to an id just as a typed one is.
void TF_OrdemCompraPesquisa::PesquisaEntidade(TNumEdit* edit, const char* tipo, void (TF_OrdemCompraPesquisa::*saida)()) {
    // The lookup buttons don't take the focus, so it is moved here to the edit that will receive
    // the code.
    edit->setFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT DISTINCT E.CODIGO_ENTIDADE AS \"Entidade\", E.NOME AS \"Nome\", E.CPF_CNPJ"
                       "  FROM ZORVE_VEN.ENTIDADE E"
                       "  JOIN ZORVE_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE"
                       " WHERE R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"),
        {{QStringLiteral("ID_TIPO_ENTIDADE"), static_cast<qint64>(IdTipo(tipo))}}, 1, 2, 1, pgWordSearch);
    // Null means nothing was picked; the edit and the id resolved earlier stay as they were.
    if (codigo.isNull()) return;
    // The code may arrive as a Decimal or as another numeric type; a Decimal is used as it is and
    // the rest go through a 64-bit integer.
    edit->setValue(codigo.metaType() == QMetaType::fromType<Decimal>() ? codigo.value<Decimal>()
                                                                       : Decimal::fromInt(codigo.toLongLong()));
    (this->*saida)();
}

void TF_OrdemCompraPesquisa::SpeedButton2Click() { PesquisaEntidade(NumEdit4, "ASSESSOR", &TF_OrdemCompraPesquisa::NumEdit4Exit); }
void TF_OrdemCompraPesquisa::SpeedButton3Click() { PesquisaEntidade(NumEdit5, "PECUARISTA", &TF_OrdemCompraPesquisa::NumEdit5Exit); }
void TF_OrdemCompraPesquisa::SpeedButton4Click() { PesquisaEntidade(NumEdit1, "PECUARISTA", &TF_OrdemCompraPesquisa::NumEdit1Exit); }

// The list's parameters from the criteria, then the list is read again; the planner shows
// what falls in its period.
void TF_OrdemCompraPesquisa::SpeedButton1Click() {
    // This is the list's own query, so reopening it refreshes the list directly and no result has
    // to be handed back.
    db::Query& q = lista_->MainTable;
    const auto valor = [&q](const char* nome) -> db::Param& { return q.paramByName(QLatin1String(nome)); };
    // Closed before the parameters are set, so that the open at the end runs with the new values.
    q.close();
    valor("EMPRESA").setAsFloat(lista_->CodigoEmpresa());
    valor("ID_LINHA_PRODUCAO").setAsFloat(lista_->IdLinhaProducao());
    // The stored id counts only while the edit holds a code, so an emptied edit drops the
    // criterion even before its exit handler has run.
    valor("ASSESSOR").setAsFloat(NumEdit4->value() != Decimal() ? assessor : 0);
    const bool pecuaristaOrdem = NumEdit5->value() != Decimal();
    const bool pecuaristaNota = NumEdit1->value() != Decimal();
    // PROPRIETARIO carries the id from either edit and PROPRIETARIO_NOTA says which one it was: a
    // code in NumEdit5 sends its id with 0, one in NumEdit1 sends its id with 1.
    valor("PROPRIETARIO").setAsFloat(pecuaristaOrdem || pecuaristaNota ? proprietario : 0);
    valor("PROPRIETARIO_NOTA").setAsInteger(pecuaristaNota ? 1 : 0);
    // An empty combo box counts as all species and sends 0, the same value the "<Todas>" item
    // carries.
    valor("ID_ESPECIE_GADO").setAsInteger(DBLookupComboBox1->currentText().isEmpty() ? 0 : DBLookupComboBox1->currentData().toLongLong());
    valor("ID_ORDEM_COMPRA_GADO").setAsInteger(NumEdit6->value().toString().toLongLong());
    const QDate inicio = AdrockDateTimeEdit1->date();
    const QDate fim = AdrockDateTimeEdit2->date();
    // The period is used only when both dates are valid. With a start of 1 March and no end, both
    // parameters become the server's current date and the start is dropped.
    const bool datas = inicio.isValid() && fim.isValid();
    const QDate hoje = DataServidor().date();
    valor("DATA_INICIO").setAsDate(datas ? inicio : hoje);
    valor("DATA_FIM").setAsDate(datas ? fim : hoje);
    const char* const tipos[4] = {"ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"};
    // At most one of the four is 1, because radio buttons of one group exclude each other; with
    // CheckBox7 unchecked all four are 0.
    for (int i = 0; i < 4; ++i) valor(tipos[i]).setAsInteger(CheckBox7->isChecked() && RadioGroup1Itens[i]->isChecked() ? 1 : 0);
    const QCheckBox* caixas[6] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
    // With only boxes 1 and 5 checked, SITUACAO1 gets PE, SITUACAO5 gets AP and the other four an
    // empty text. The name's temporary bytes live until the end of the whole statement, so the
    // pointer stays valid during the lookup.
    for (int i = 0; i < 6; ++i)
        valor(QStringLiteral("SITUACAO%1").arg(i + 1).toLatin1().constData())
            .setAsString(caixas[i]->isChecked() ? QLatin1String(kSituacoes[i]) : QString());
    q.open();
}
