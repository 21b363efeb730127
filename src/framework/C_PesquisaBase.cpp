/*
 * Provides search dialogs with a result grid fed by one query, and a variant with a panel where
 * the user picks a column, an operator, a text and a letter case. Those choices become a WHERE
 * condition whose value travels as a parameter. Marker lines in the statement show where the
 * condition and the ordering stand, so a new search or sort replaces the previous one and leaves
 * the inner select alone. The column list has to be filled before defaults are selected in it, and
 * the statement needs its WHERE marker before a condition can be added.
 */
#include "framework/C_PesquisaBase.h"

#include "framework/C_DataModule_Library.h"
#include "platform/db/SqlText.h"
#include "platform/db/TypedComparison.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

namespace {

// The parameter that carries the typed value of a search.
const QString kValorPesquisa = QStringLiteral("VALOR_PESQUISA");

// The LIKE-type operators and how each matches the typed text.
std::optional<db::TextMatch> comparacaoDeTexto(const QString& operador) {
    if (operador == QLatin1String("Contendo")) return db::TextMatch::Contains;
    if (operador == QLatin1String("Iniciado")) return db::TextMatch::StartsWith;
    if (operador == QLatin1String("Finalizado")) return db::TextMatch::EndsWith;
    // No match is not an error here: Predicado() goes on to check the operator against the plain
    // comparisons.
    return std::nullopt;
}

// Searches from the end, so a marker inside a wrapped select, which stands earlier, is not taken
// for the outer one. Returns -1 when no line has it.
int ultimaLinhaCom(const QStringList& linhas, const QString& marcador) {
    for (int i = static_cast<int>(linhas.size()) - 1; i >= 0; --i)
        if (linhas[i].contains(marcador)) return i;
    return -1;
}

}  // namespace

// Qt keeps override cursors on a stack. Each object pushes one and its destructor pops it, so
// nested waits, and blocks left by an exception, get the earlier cursor back.
CursorEspera::CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
CursorEspera::~CursorEspera() { QApplication::restoreOverrideCursor(); }

// ---- TF_PesquisaBase ----------------------------------------------------------------------

TF_PesquisaBase::TF_PesquisaBase(QWidget* parent, const QString& botaoPesquisa) : TF_Global_Form5(parent) {
    resize(640, 440);
    B_OK = addToolButton(QStringLiteral("B_OK"), QString(), QString());
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), QString(), QString());
    botaoPesquisa_ = addToolButton(botaoPesquisa, QString(), QString());
    B_Tabela = addToolButton(QStringLiteral("B_Tabela"), QString(), QString());
    B_Tabela->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    OK1 = new QAction(this);
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    OK1->setShortcutContext(Qt::WidgetWithChildrenShortcut);  // Enter accepts in the grid only
    Cancela1 = new QAction(this);
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(Qt::Key_Escape);
    Cancela1->setShortcutContext(Qt::WindowShortcut);
    Pesquisar1 = new QAction(this);
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(Qt::Key_F3);
    Pesquisar1->setShortcutContext(Qt::WindowShortcut);
    PopupMenu1->addActions({OK1, Cancela1, Pesquisar1});
    // OK1 is left out because criaGrade() adds it to the grid. Enter in a text field therefore
    // stays free for the search that ligaTextoPesquisa() starts.
    addActions({Cancela1, Pesquisar1});

    connect(B_OK, &QPushButton::clicked, this, guard([this] { accept(); }));
    connect(B_Cancela, &QPushButton::clicked, this, guard([this] { reject(); }));
    connect(botaoPesquisa_, &QPushButton::clicked, this, guard([this] { Pesquisa(); }));
    // The action clicks the button instead of calling accept(), so whatever else is connected to
    // the button runs too, and a disabled button also stops Enter.
    connect(OK1, &QAction::triggered, this, guard([this] { B_OK->click(); }));
    connect(Cancela1, &QAction::triggered, this, guard([this] { B_Cancela->click(); }));
    connect(Pesquisar1, &QAction::triggered, this, guard([this] { Pesquisa(); }));

    layoutCliente_ = new QVBoxLayout(ClientArea);
    layoutCliente_->setContentsMargins(6, 6, 6, 6);
    layoutCliente_->setSpacing(6);
    // criaGrade() adds OK1 to the grid, so the actions must exist before this call.
    DBGrid1 = criaGrade();
    layoutCliente_->addWidget(DBGrid1, 1);
}

// The query is created on first use, so the constructor does not need baseDados_(). Later calls
// return the same object, which query_ owns, so callers must not delete it or keep it beyond the
// dialog.
db::Query& TF_PesquisaBase::Query() {
    if (!query_) {
        query_ = std::make_unique<db::Query>(baseDados_(), QStringList(), QStringLiteral("Query"));
        query_->setFetchInPages(true);  // the first rows show before a large result is read
        // Until this line runs, the grid is bound to a data source that has been given no dataset
        // here.
        DataSource1.setDataset(query_.get());
    }
    return *query_;
}

DBGrid* TF_PesquisaBase::criaGrade() {
    auto* grade = new DBGrid(ClientArea);
    grade->setObjectName(QStringLiteral("DBGrid1"));
    grade->setReadOnly(true);
    grade->setDataSource(&DataSource1);
    grade->addAction(OK1);
    connect(grade, &QAbstractItemView::doubleClicked, this, guard([this] { DBGrid1DblClick(); }));
    return grade;
}

void TF_PesquisaOperador::focaPesquisaSelecionada() {
    Word_Search->setFocus();
    Word_Search->selectAll();
    // Installed after setFocus(), so a focus-in delivered during that call goes by unseen and the
    // filter waits for the next one.
    Word_Search->installEventFilter(this);
}

bool TF_PesquisaOperador::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Word_Search && event->type() == QEvent::FocusIn) {
        // The filter serves one focus-in only; later visits to the field keep the caret and
        // selection that the user makes.
        Word_Search->removeEventFilter(this);
        // The zero timer runs after the field has handled this event, which could otherwise change
        // the selection again. With Word_Search as its context, the call is dropped if the field
        // is destroyed first.
        QTimer::singleShot(0, Word_Search, [texto = Word_Search] { texto->selectAll(); });
    }
    return TF_PesquisaBase::eventFilter(watched, event);
}

void TF_PesquisaBase::DBGrid1DblClick() { B_OK->click(); }

void TF_PesquisaBase::mostraPesquisa(QWidget* painel, bool mostra) {
    painel->setVisible(mostra);
    botaoPesquisa_->setVisible(mostra);
    // F3 calls Pesquisa() without going through the button, so hiding the button alone would leave
    // the shortcut working.
    Pesquisar1->setEnabled(mostra);
}

void TF_PesquisaBase::ligaTextoPesquisa(QLineEdit* texto) {
    connect(texto, &QLineEdit::returnPressed, this, guard([this] {
        Pesquisa();
        // In the grid the next Enter triggers OK1 and accepts the row, so Enter twice searches and
        // then chooses. A search that throws skips this line.
        DBGrid1->setFocus();
    }));
}

// Neither constructor in this file calls this, so the texts wait for a later call or a language
// change.
void TF_PesquisaBase::retranslate() {
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Tabela->setText(tr("&Tabela"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

void TF_PesquisaBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    TF_Global_Form5::changeEvent(event);
}

void TF_PesquisaBase::contextMenuEvent(QContextMenuEvent* event) { PopupMenu1->exec(event->globalPos()); }

// ---- TF_PesquisaOperador ------------------------------------------------------------------

TF_PesquisaOperador::TF_PesquisaOperador(QWidget* parent, const QString& botaoPesquisa, const QStringList& operadores)
    : TF_PesquisaBase(parent, botaoPesquisa) {
    Panel_Pesquisa = new QFrame(ClientArea);
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));
    ComboBox1 = new QComboBox(Panel_Pesquisa);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(170);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2 = new QComboBox(Panel_Pesquisa);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Each operator is stored as text and as data. The search reads the data, so translating the
    // visible text does not change which operator is used.
    for (const QString& operador : operadores) ComboBox2->addItem(operador, operador);
    Word_Search = new QLineEdit(Panel_Pesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioMaiuscula = new QRadioButton(Panel_Pesquisa);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    // The three radio buttons share a parent, so Qt keeps only one of them checked.
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel_Pesquisa);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel_Pesquisa);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));

    auto* casos = new QHBoxLayout;
    casos->addWidget(RadioMaiuscula);
    casos->addWidget(RadioMinuscula);
    casos->addWidget(RadioIdentico);
    casos->addStretch();
    auto* grade = new QGridLayout(Panel_Pesquisa);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(ComboBox1, 0, 0);
    grade->addWidget(ComboBox2, 0, 1);
    grade->addWidget(Word_Search, 0, 2);
    grade->setColumnStretch(2, 1);
    grade->addLayout(casos, 1, 0, 1, 3);
    // The base constructor has already placed the grid in this layout; index 0 puts the panel
    // above it.
    layoutCliente_->insertWidget(0, Panel_Pesquisa);

    ligaTextoPesquisa(Word_Search);
}

// Builds the right-hand side of the condition and the parameter for it. For example, ">=" gives
// ">= :VALOR_PESQUISA", while "Contendo" gives "LIKE :VALOR_PESQUISA" with a pattern as the value.
// The typed text itself never enters the SQL.
TF_PesquisaOperador::TPredicado TF_PesquisaOperador::Predicado(const QString& operador, const QString& valor,
                                                                db::FieldType tipo) {
    const QString parametro = u':' + kValorPesquisa;
    TPredicado predicado{QString(), db::Param(kValorPesquisa)};
    if (const std::optional<db::TextMatch> like = comparacaoDeTexto(operador)) {
        predicado.texto = QStringLiteral("LIKE ") + parametro;
        predicado.valor.setAsString(db::likePattern(valor, tipo, *like));
        return predicado;
    }
    static const QStringList comparacoes{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                         QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    // The operator becomes part of the SQL text, so only the six listed ones pass. An empty one,
    // from a list with nothing selected, throws as well.
    if (!comparacoes.contains(operador))
        throw std::invalid_argument("Operador de pesquisa desconhecido: " + operador.toStdString());
    predicado.texto = operador + u' ' + parametro;
    // Blanks around the value are dropped for a comparison, whereas the LIKE branch passes the
    // text on with its blanks.
    db::setTypedValue(predicado.valor, valor.trimmed(), tipo);
    return predicado;
}

// Wrapping the select as T lets the outer WHERE and ORDER BY name its result columns, computed
// ones included. The two markers start side by side, with no condition between them.
QStringList TF_PesquisaOperador::consultaEnvolvida(const QString& select) {
    return {QStringLiteral("SELECT * FROM ("), select, QStringLiteral(") T"), kClausulaWhere, kClausulaOrderBy};
}

// The names come from the query, so its fields must be known by now. Clearing first keeps a
// repeated call from listing columns twice, but also brings back those taken out by removeCampo().
void TF_PesquisaOperador::preencheCampos() {
    ComboBox1->clear();
    db::Query& q = Query();
    for (int i = 0; i < q.fieldCount(); ++i) ComboBox1->addItem(q.field(i).fieldName());
}

void TF_PesquisaOperador::removeCampo(const QString& nome) {
    const int i = ComboBox1->findText(nome, Qt::MatchFixedString);  // ignores case
    if (i >= 0) ComboBox1->removeItem(i);
}

// Positions count from 1: 1 selects the first item, and 0 becomes index -1, which leaves nothing
// selected.
void TF_PesquisaOperador::selecionaPadroes(int campoPadrao, int operadorPadrao) {
    ComboBox1->setCurrentIndex(campoPadrao - 1);
    ComboBox2->setCurrentIndex(operadorPadrao - 1);
}

void TF_PesquisaOperador::abreComCondicao(QStringList linhas) {
    const int w = ultimaLinhaCom(linhas, kClausulaWhere);
    const int o = ultimaLinhaCom(linhas, kClausulaOrderBy);
    if (o > w) linhas.remove(w, o - w);

    db::Query& q = Query();
    q.close();  // a search that fails leaves the grid empty
    const db::Field* campo = q.findField(ComboBox1->currentText());
    // A column name that the query does not know is treated as type Unknown instead of stopping
    // the search.
    const db::FieldType tipo = campo ? campo->dataType() : db::FieldType::Unknown;
    const QString operador = ComboBox2->currentData().toString();
    // A value that cannot be read throws here, before the SQL is replaced, so the query keeps its
    // previous statement.
    const TPredicado predicado = PredicadoDigitado(operador, textoNoCaso(Word_Search->text()), tipo);
    linhas.insert(w, kClausulaWhere);
    // Column, operator and case meet here: "ana" with "Contendo" and upper case compares upper()
    // of the column's text with a pattern made from "ANA".
    linhas.insert(w + 1, QStringLiteral("WHERE ") + expressaoColuna(tipo, comparacaoDeTexto(operador).has_value()) + u' ' +
                             predicado.texto);

    q.sql().setLines(linhas);
    q.paramByName(kValorPesquisa) = predicado.valor;
    q.open();
}

// Predicado, with a number or date the user typed wrongly told in the user's words.
TF_PesquisaOperador::TPredicado TF_PesquisaOperador::PredicadoDigitado(const QString& operador, const QString& valor,
                                                                       db::FieldType tipo) const {
    try {
        return Predicado(operador, valor, tipo);
    } catch (const db::InvalidTypedValue& e) {
        const QString mensagem = e.kind() == db::InvalidTypedValue::Kind::Date
                                     ? tr("Data Inválida!\nFormato válido : DD/MM/AAAA")
                                     : tr("Número Inválido!\nFormato válido : 1.234,56");
        // Only an unreadable value is reworded; other exceptions, such as the one for an unknown
        // operator, pass through unchanged.
        throw std::runtime_error(mensagem.toStdString());
    }
}

// A number or a date is compared with the value read from the typed text, or searched in
// the text the user reads; case does not apply to either. Other columns are compared as
// text, under the case function chosen.
QString TF_PesquisaOperador::expressaoColuna(db::FieldType tipo, bool comparaTexto) const {
    const QString coluna = db::quotedIdentifier(ComboBox1->currentText());
    if (db::comparesAsNumber(tipo) || db::comparesAsDate(tipo)) return comparaTexto ? db::readableText(coluna, tipo) : coluna;
    const QString comoTexto = db::readableText(coluna, tipo);
    // Must agree with textoNoCaso(), which changes the typed text the same way. If only one side
    // changed case, rows that should match would be missed.
    if (RadioMaiuscula->isChecked()) return QStringLiteral("upper(%1)").arg(comoTexto);
    if (RadioMinuscula->isChecked()) return QStringLiteral("lower(%1)").arg(comoTexto);
    // With RadioIdentico a plain comparison uses the column itself; only a LIKE needs it as
    // readable text.
    return comparaTexto ? comoTexto : coluna;
}

QString TF_PesquisaOperador::textoNoCaso(const QString& texto) const {
    if (RadioMaiuscula->isChecked()) return texto.toUpper();
    if (RadioMinuscula->isChecked()) return texto.toLower();
    return texto;
}

// Sorts by the clicked column, in ascending order since no direction is given. The WHERE part
// stands before the ordering marker and is kept, so the current search still applies.
void TF_PesquisaOperador::ordenaPorTitulo(const GridColumn& coluna) {
    QStringList linhas = Query().sql().lines();
    const int o = ultimaLinhaCom(linhas, kClausulaOrderBy);
    // Cuts from the marker to the end, which drops the previous ordering. Without a marker nothing
    // is cut and the new ordering is simply appended.
    if (o >= 0) linhas.erase(linhas.begin() + o, linhas.end());
    linhas << kClausulaOrderBy << QStringLiteral("ORDER BY ") + db::quotedIdentifier(coluna.fieldName());
    Query().sql().setLines(linhas);
    Query().open();
}

// Accepts the dialog at once when the search found exactly one row. With several rows it moves to
// the first for the user to choose, and with none it leaves the dialog open.
void TF_PesquisaOperador::aceitaRegistroUnico() {
    db::Query& q = Query();
    if (q.isEmpty()) return;
    // Counted among the rows read so far: a large result is not read whole to learn it has more than one.
    if (q.fetchedCount() == 1 && !q.canFetchMore()) B_OK->click();
    else q.first();
}

void TF_PesquisaOperador::habilitaBuscaPeloTexto() {
    // textChanged reports only later edits, so the state for the text already in the field is set
    // here. Blanks count as text.
    botaoPesquisa_->setEnabled(!Word_Search->text().isEmpty());
    connect(Word_Search, &QLineEdit::textChanged, this,
            guard([this](const QString& texto) { botaoPesquisa_->setEnabled(!texto.isEmpty()); }));
}

void TF_PesquisaOperador::retranslate() {
    TF_PesquisaBase::retranslate();
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    // The stored data identifies the operator whatever language is showing. Symbols such as "<="
    // match none of the three words and keep their text.
    for (int i = 0; i < ComboBox2->count(); ++i) {
        const QString operador = ComboBox2->itemData(i).toString();
        if (operador == QLatin1String("Contendo")) ComboBox2->setItemText(i, tr("Contendo"));
        else if (operador == QLatin1String("Iniciado")) ComboBox2->setItemText(i, tr("Iniciado"));
        else if (operador == QLatin1String("Finalizado")) ComboBox2->setItemText(i, tr("Finalizado"));
    }
}
