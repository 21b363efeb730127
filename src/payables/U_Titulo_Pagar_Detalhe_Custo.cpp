/*
 * Edits one cost line of a payable title, writing straight into the current row of the title
 * window's cost-line query. Leaving a code field runs its exit handler, and the search buttons and
 * the save pass through the same handlers, so typed and picked codes meet the same checks. A
 * refused code throws Abort, which stops whatever called the handler. On the unified chart the
 * account in Q_ContaContabil decides whether the cost object is filled in, chosen or cleared, so
 * it is loaded before an object is checked or searched. FormShow sets the chart mode and resets
 * the controls for each showing, because the window is reused.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal2.h"
#include "framework/U_PesquisaGlobal5.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_CustoSql.h"
#include "platform/core/Abort.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The button takes no focus, so pressing it does not by itself move the focus out of the field
// being edited; the click handlers place the focus themselves. With autoDefault off, Enter in a
// dialog does not press it.
QPushButton* pesquisa(QWidget* pai, const char* nome) {
    auto* b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    b->setFixedSize(26, 24);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The text follows the field of the current row, so handlers update it by writing the field and
// never touch the control.
DBText* texto(QWidget* pai, const char* nome, db::DataSource* ds, const char* campo, int largura) {
    auto* t = new DBText(pai);
    t->setObjectName(QLatin1String(nome));
    t->bind(ds, QLatin1String(campo));
    t->setFrameShape(QFrame::StyledPanel);
    t->setMinimumWidth(largura);
    return t;
}

// The closing stretch takes the spare width and keeps the controls packed to the left. The layout
// has no parent until the caller adds it to another one.
QHBoxLayout* linha(std::initializer_list<QWidget*> controles) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : controles) h->addWidget(w);
    h->addStretch();
    return h;
}

// Blanks count as empty, but a zero does not: "0" is a filled code and goes on to be checked.
bool vazio(const db::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

}  // namespace

// Q_ContaContabil is only prepared here; it is opened when an account is first loaded. The title
// window is kept as a plain pointer and must outlive this one.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(TF_Titulo_Pagar_Detalhe* titulo)
    : TF_DetailGrid2(titulo), Q_ContaContabil(Data_Base(), CustoSql::Q_ContaContabil(), QStringLiteral("Q_ContaContabil")),
      titulo_(titulo) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
    setWindowTitle(tr("Distribuição Financeira"));
    // The control pointers have no value until this call, so it must come before the connections
    // and exit handlers below.
    MontaJanela();
    // These handlers can throw Abort, b_empenhoClick through DBEdit3Exit for one, and Qt does not
    // support an exception leaving a slot; hence the guard around each.
    connect(b_empenho, &QPushButton::clicked, this, guard([this] { b_empenhoClick(); }));
    connect(b_objeto, &QPushButton::clicked, this, guard([this] { b_objetoClick(); }));
    connect(btn_historico, &QPushButton::clicked, this, guard([this] { btn_historicoClick(); }));
    DBEdit2->onExit = [this] { DBEdit2Exit(); };
    DBEdit3->onExit = [this] { DBEdit3Exit(); };
    DBEdit4->onExit = [this] { DBEdit4Exit(); };
    // The numbers do not follow the screen: DBEdit3 is the budget item, DBEdit2 the cost object
    // and DBEdit4 the history code.
    DBEdit3->setLookupButton(b_empenho);
    DBEdit2->setLookupButton(b_objeto);
    DBEdit4->setLookupButton(btn_historico);
    resize(620, 380);
}

// Builds the controls in code and binds them to the title window's data sources, so they show
// whichever row is current there.
void TF_Titulo_Pagar_Detalhe_Custo::MontaJanela() {
    db::DataSource* ds = &titulo_->DS_Custo_Titulo_Pagar;
    auto* l = new QGridLayout(ClientArea);
    auto edit = [&](const char* nome, const char* campo, int largura) {
        auto* e = new DBEdit(ClientArea);
        e->setObjectName(QLatin1String(nome));
        e->bind(ds, QLatin1String(campo));
        e->setFixedWidth(largura);
        return e;
    };
    // Qt's default tab order is the order of creation, so the item is created before the cost
    // object that depends on it. Moving these lines changes the keyboard path.
    DBEdit1 = edit("DBEdit1", "VALOR", 120);
    DBEdit3 = edit("DBEdit3", "CODIGO_EMPENHO", 90);
    b_empenho = pesquisa(ClientArea, "b_empenho");
    DBTextEmpenho = texto(ClientArea, "DBTextEmpenho", ds, "DESCRICAO_EMPENHO", 320);
    DBEdit2 = edit("DBEdit2", "CODIGO_OBJETO_CUSTO", 90);
    b_objeto = pesquisa(ClientArea, "b_objeto");
    DBTextObjeto = texto(ClientArea, "DBTextObjeto", ds, "DESCRICAO_OBJETO_CUSTO", 320);
    L_Conta_Contabil = new QLabel(ClientArea);
    L_Conta_Contabil->setObjectName(QStringLiteral("L_Conta_Contabil"));
    DBMemo1 = new DBMemo(ClientArea);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->bind(ds, QStringLiteral("OBSERVACAO"));
    Panelhistorico = new QWidget(ClientArea);
    Panelhistorico->setObjectName(QStringLiteral("Panelhistorico"));
    auto* h = new QHBoxLayout(Panelhistorico);
    h->setContentsMargins(0, 0, 0, 0);
    // Built by hand because the edit helper parents to ClientArea; as a child of Panelhistorico it
    // disappears with the panel when FormShow hides it.
    DBEdit4 = new DBEdit(Panelhistorico);
    DBEdit4->setObjectName(QStringLiteral("DBEdit4"));
    DBEdit4->bind(ds, QStringLiteral("CODIGO_HISTORICO"));
    DBEdit4->setFixedWidth(90);
    btn_historico = pesquisa(Panelhistorico, "btn_historico");
    DBTextHistorico = texto(Panelhistorico, "DBTextHistorico", ds, "DESCRICAO_HISTORICO", 320);
    h->addWidget(new QLabel(tr("Histórico"), Panelhistorico));
    h->addWidget(DBEdit4);
    h->addWidget(btn_historico);
    h->addWidget(DBTextHistorico);
    h->addStretch();
    // Both totals come from the title's total query, not from the row being edited, so typing a
    // value does not move them.
    DBTextDistribuido = texto(ClientArea, "DBTextDistribuido", &titulo_->DS_Total_Custo, "VALOR_DISTRIBUIDO", 120);
    DBText12 = texto(ClientArea, "DBText12", &titulo_->DS_Total_Custo, "A_DISTRIBUIR", 120);

    Label3 = new QLabel(tr("Empenho"), ClientArea);
    Label3->setObjectName(QStringLiteral("Label3"));
    // n is the grid row: a label uses n and the last widget of the row uses n++. "Valor" takes row
    // 0 in both columns, the item row 1, the cost object row 2, and the account text sits alone in
    // row 3.
    int n = 0;
    l->addWidget(new QLabel(tr("Valor"), ClientArea), n, 0);
    l->addLayout(linha({DBEdit1}), n++, 1);
    l->addWidget(Label3, n, 0);
    l->addLayout(linha({DBEdit3, b_empenho, DBTextEmpenho}), n++, 1);
    l->addWidget(new QLabel(tr("Objeto Custo"), ClientArea), n, 0);
    l->addLayout(linha({DBEdit2, b_objeto, DBTextObjeto}), n++, 1);
    l->addWidget(L_Conta_Contabil, n++, 1);
    l->addWidget(new QLabel(tr("Observação"), ClientArea), n, 0, Qt::AlignTop);
    l->addWidget(DBMemo1, n++, 1);
    l->addWidget(Panelhistorico, n++, 0, 1, 2);
    l->addLayout(linha({new QLabel(tr("Distribuído"), ClientArea), DBTextDistribuido, new QLabel(tr("A Distribuir"), ClientArea),
                        DBText12}),
                 n++, 0, 1, 2);
}

// Returns the live field of the title's cost-line query, so setValue on it changes the row itself.
// It can be const because nothing in this object changes.
db::Field& TF_Titulo_Pagar_Detalhe_Custo::Campo(const char* nome) const {
    return titulo_->Q_Custo_Titulo_Pagar.fieldByName(QLatin1String(nome));
}

// Reads the title's own record, not the cost line; the MainTable used here is the title window's.
QVariant TF_Titulo_Pagar_Detalhe_Custo::Titulo(const char* nome) const {
    return titulo_->MainTable->fieldByName(QLatin1String(nome)).value();
}

// A 0 has two meanings: no account is loaded, or the loaded one has no cost object linked.
int TF_Titulo_Pagar_Detalhe_Custo::possui_objeto_custo() const {
    if (!Q_ContaContabil.active() || Q_ContaContabil.isEmpty()) return 0;
    return Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")).asInteger();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow() {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    B_Grava->setEnabled(true);
    Grava1->setEnabled(true);
    B_Novo->setEnabled(true);
    // The setting is accepted as the text "1" or as a number equal to one, such as "1.00". It must
    // be read before the first call to Unificado() below.
    plano_contas_unificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toString() == QStringLiteral("1") ||
                             ValorConfiguracao(QStringLiteral("plano_contas_unificado")).value<Decimal>() == Decimal::fromInt(1);
    // Drops the account left by the line shown before; until another is loaded,
    // possui_objeto_custo() answers 0.
    Q_ContaContabil.close();
    // A line of origin "A" keeps its item and cost object locked. Since the exit handlers test
    // isEnabled(), disabling the fields also turns off their checks.
    const bool travada = Campo("ORIGEM").asString() == QStringLiteral("A");
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit2, b_objeto, b_empenho}) w->setEnabled(!travada);
    // An earlier line may have left the field read-only through verifica_conta_contabil.
    DBEdit2->setReadOnly(false);
    // A new line has no codes to look up, so only the account text of the previous line is
    // cleared.
    if (MainTable->state() == db::Dataset::State::Insert) L_Conta_Contabil->clear();
    else DBEdit2Exit();
    // Applies the account's rules also when DBEdit2Exit skipped them because the cost object was
    // empty or locked.
    if (MainTable->state() == db::Dataset::State::Edit && Unificado()) verifica_conta_contabil(Campo("CODIGO_EMPENHO").value());
    Label3->setText(Unificado() ? tr("Conta Contábil") : tr("Empenho"));
    L_Conta_Contabil->setVisible(!Unificado());
    db::Query visualiza(Data_Base(), {QStringLiteral("SELECT /*PRG #6101*/ h.valor_n visualiza FROM zorve_fis.parametro_contabil h"
                                                     " WHERE h.nome ='p$_visualiza_historico_titulo_pagar'")});
    visualiza.open();
    // A missing parameter row hides the panel just as a value other than 1 does.
    Panelhistorico->setVisible(!visualiza.isEmpty() && visualiza.field(0).asInteger() == 1);
}

// The query is closed before its parameters change, so the account is read again for the new item
// and the title's company. It may end up open but empty.
void TF_Titulo_Pagar_Detalhe_Custo::CarregaConta(const QVariant& codigo_empenho) {
    Q_ContaContabil.close();
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho")).setValue(codigo_empenho);
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa")).setValue(Titulo("CODIGO_EMPRESA"));
    Q_ContaContabil.open();
}

// There are three outcomes. An account with a cost centre and exactly one object, say 40, writes
// 40 into the line and locks it; with a cost centre and none or several objects, the user chooses;
// with no cost centre, or no account found, the object is cleared and locked.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant& codigo_empenho) {
    CarregaConta(codigo_empenho);
    db::Query& linha = titulo_->Q_Custo_Titulo_Pagar;
    // The branches below write fields, so the row has to be in an editing state first.
    if (!linha.isEditing()) linha.edit();
    const int centro = Q_ContaContabil.isEmpty() ? 0 : Q_ContaContabil.fieldByName(QStringLiteral("possui_centro_custo")).asInteger();
    if (centro == 1 && possui_objeto_custo() == 1) {
        Campo("CODIGO_OBJETO_CUSTO").setValue(Q_ContaContabil.fieldByName(QStringLiteral("codigo_objeto_custo")).value());
        Campo("DESCRICAO_OBJETO_CUSTO").setValue(Q_ContaContabil.fieldByName(QStringLiteral("descricao")).value());
        b_objeto->setEnabled(false);
        // Read-only rather than disabled: DBEdit2Exit still sees an enabled field and checks the
        // object filled in here.
        DBEdit2->setReadOnly(true);
    } else if (centro != 0) {
        // Lines of origin "A" stay as FormShow locked them, even when the account would allow a
        // choice.
        if (Campo("ORIGEM").asString() != QStringLiteral("A")) {
            b_objeto->setEnabled(true);
            DBEdit2->setReadOnly(false);
        }
    } else {
        Campo("CODIGO_OBJETO_CUSTO").clear();
        Campo("DESCRICAO_OBJETO_CUSTO").clear();
        b_objeto->setEnabled(false);
        DBEdit2->setReadOnly(true);
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit() {
    // An empty item passes here so that the user can move about the form; B_GravaClick is what
    // refuses it.
    if (!DBEdit3->isEnabled() || vazio(Campo("CODIGO_EMPENHO"))) return;
    const QVariant empenho = Campo("CODIGO_EMPENHO").value();
    // The account rules are applied before the permission test, so the cost object may already
    // have changed when the item is refused.
    if (Unificado()) verifica_conta_contabil(empenho);
    if (!CustoSql::EmpenhoPermitido(Unificado(), empenho, Titulo("CODIGO_EMPRESA"))) {
        Dialogs::warning(Unificado() ? tr("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada "
                                          "como visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                                     : tr("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não "
                                          "estar ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"));
        // The focus returns to the field, and Abort keeps a calling b_empenhoClick from going on
        // as if the code were accepted.
        DBEdit3->setFocus();
        throw Abort();
    }
    // Item 210 named "Energia" becomes "(210) Energia", the same shape the cost-line query gives
    // when the row is loaded.
    Campo("DESCRICAO_EMPENHO").setValue(PesquisaValor(QStringLiteral("ZORVE_GER.EMPENHO"),
                                                      QStringLiteral("concat('(', trim(CAST(codigo_empenho AS varchar)), ') ', "
                                                                     "trim(descricao))"),
                                                      QStringLiteral("CODIGO_EMPENHO"), empenho));
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit() {
    if (DBEdit2->isEnabled() && !vazio(Campo("CODIGO_OBJETO_CUSTO"))) {
        // Must precede the check, whose arguments read the account's object count and code. On the
        // budget chart the account is not needed.
        if (Unificado()) verifica_conta_contabil(Campo("CODIGO_EMPENHO").value());
        const QVariant descricao = CustoSql::ObjetoPermitido(Unificado(), possui_objeto_custo(), Q_ContaContabil,
                                                             Campo("CODIGO_EMPENHO").value(), Titulo("CODIGO_EMPRESA"),
                                                             Campo("CODIGO_OBJETO_CUSTO").value());
        if (descricao.isNull()) {
            Dialogs::warning(Unificado() ? tr("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                                              "pode não estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro "
                                              "de Conta Contábil!")
                                         : tr("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, "
                                              "pode não estar ativo ou não pertencer a este empenho! Verifique no cadastro de "
                                              "empenho!"));
            DBEdit2->setFocus();
            throw Abort();
        }
        // Skips the write when the text already matches, as for a row just loaded. When
        // verifica_conta_contabil has put in the bare description, this replaces it with the form
        // that carries the code.
        if (Campo("DESCRICAO_OBJETO_CUSTO").asString() != descricao.toString()) Campo("DESCRICAO_OBJETO_CUSTO").setValue(descricao);
    }
    // Runs also when the cost object is empty or locked, so the account text follows the line in
    // those cases too.
    PreencheContaContabil();
}

// The ledger account the line is booked to: that of its item, company and cost object.
void TF_Titulo_Pagar_Detalhe_Custo::PreencheContaContabil() {
    // PROCURA_CONTA_EMPENHO gives the account number, and the company filter then accepts an
    // account of the title's company or of one it is a branch of. No match empties the label.
    db::Query q(Data_Base(), {QStringLiteral("SELECT concat(CAST(CC.Conta AS varchar), ' - ', CC.Descricao)"),
                              QStringLiteral("  FROM ZORVE_FIS.CONTA_CONTABIL CC"),
                              QStringLiteral(" WHERE CC.Conta = ZORVE_FIN.PROCURA_CONTA_EMPENHO(:codigo_empenho, :codigo_empresa,"
                                             " :objeto_custo)"),
                              QStringLiteral("   AND (CC.CODIGO_EMPRESA = :codigo_empresa OR CC.CODIGO_EMPRESA IN"
                                             " (SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL ="
                                             " :codigo_empresa))"),
                              QStringLiteral(" LIMIT 1")});
    q.paramByName(QStringLiteral("codigo_empenho")).setValue(Campo("CODIGO_EMPENHO").value());
    q.paramByName(QStringLiteral("codigo_empresa")).setValue(Titulo("CODIGO_EMPRESA"));
    q.paramByName(QStringLiteral("objeto_custo")).setValue(Campo("CODIGO_OBJETO_CUSTO").value());
    q.open();
    L_Conta_Contabil->setText(q.isEmpty() ? QString() : q.field(0).asString());
}

// Unlike the other two exit handlers, this one refuses nothing; it only looks up the description
// for the code.
void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit() {
    Campo("DESCRICAO_HISTORICO").setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                                        QStringLiteral("CODIGO_HISTORICO"), Campo("CODIGO_HISTORICO").value()));
}

// Calling DBEdit3Exit at the end checks and describes the picked item at once, without waiting for
// the field to lose focus. A null choice leaves the line as it was.
void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick() {
    DBEdit3->setFocus();
    const QVariant codigo = CustoSql::PesquisaEmpenho(Unificado(), Titulo("CODIGO_EMPRESA"));
    if (codigo.isNull()) return;
    Campo("CODIGO_EMPENHO").setValue(codigo);
    DBEdit3Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick() {
    DBEdit2->setFocus();
    // The account is loaded first because its object count decides how the search list is
    // narrowed.
    if (Unificado()) verifica_conta_contabil(Campo("CODIGO_EMPENHO").value());
    const QVariant codigo = CustoSql::PesquisaObjeto(Unificado(), possui_objeto_custo(), Q_ContaContabil,
                                                     Campo("CODIGO_EMPENHO").value(), Titulo("CODIGO_EMPRESA"));
    if (codigo.isNull()) return;
    Campo("CODIGO_OBJETO_CUSTO").setValue(codigo);
    DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick() {
    DBEdit4->setFocus();
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT codigo_historico \"Código\", descricao \"Descrição\" FROM zorve_fis.historico ORDER BY descricao"), 1,
        2, 3, pgWordSearch);
    if (codigo.isNull()) return;
    Campo("CODIGO_HISTORICO").setValue(codigo);
    // The table stores ID_HISTORICO, while the code and description are joined in for display, so
    // the picked code is turned into its id here.
    Campo("ID_HISTORICO").setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                                 QStringLiteral("CODIGO_HISTORICO"), codigo));
    DBEdit4Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick() {
    ExecutaOnExit();
    // DBEdit3Exit lets an empty item through, so the save tests it once more before the base class
    // stores the line.
    if (vazio(Campo("CODIGO_EMPENHO"))) {
        Dialogs::information(tr("Cadastre um empenho válido!"));
        DBEdit3->setFocus();
        throw Abort();
    }
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(QCloseEvent* event) {
    TF_DetailGrid2::FormClose(event);
    // The totals are read again only once the base class has let the window close; a refused close
    // leaves them alone.
    if (event->isAccepted()) titulo_->AbreTotalCusto();
}
