/*
 * Lets the user pick one value, or several by ticking rows, from a query described in
 * parametrosPesquisa. Open first reads only the query's columns, builds a grid and a search list
 * to match, and then has FormShow run the first real search, which may accept a row before the
 * dialog appears. Resultado turns the accepted state into text lines, and the parameters are reset
 * afterwards. The visibility of Panel_Situacao doubles as the sign that the query has an active
 * flag, so preparaCampoAtivo must run before any search.
 */
#include "framework/U_PesquisaGlobal5Report.h"

#include "platform/db/SqlText.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// The grid's data columns, besides the check column.
constexpr int kColunasDados = 9;
const QString kSel = QStringLiteral("SEL");

// Rows whose texts size the columns.
constexpr int kLinhasMedidas = 100;

// The selection colours of the grid: white on dark blue.
const QColor kFundoSelecao(0x0A, 0x24, 0x6A);

QPushButton* botaoSelecao(QWidget* painel, const QString& nome) {
    auto* botao = new QPushButton(painel);
    botao->setObjectName(nome);
    // Keeps Enter from pressing one of these buttons as the dialog's default.
    botao->setAutoDefault(false);
    return botao;
}

// The dataset's controls follow it again when this goes out of scope.
struct ControlesDesligados {
    explicit ControlesDesligados(db::Dataset& d) : dataset(d) { dataset.disableControls(); }
    // Being in a destructor, this also runs when an edit in the loop throws, so each disable is
    // matched by an enable.
    ~ControlesDesligados() { dataset.enableControls(); }
    db::Dataset& dataset;
};

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TF_PesquisaOperador(parent, QStringLiteral("B_Localiza"),
                          {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                           QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                           QStringLiteral(">="), QStringLiteral("<>")}) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    B_Localiza = botaoPesquisa_;
    habilitaBuscaPeloTexto();

    Panel_Selecao = new QFrame(ClientArea);
    Panel_Selecao->setObjectName(QStringLiteral("Panel_Selecao"));
    B_SelecionarTodos = botaoSelecao(Panel_Selecao, QStringLiteral("B_SelecionarTodos"));
    B_DesmarcarTodos = botaoSelecao(Panel_Selecao, QStringLiteral("B_DesmarcarTodos"));
    B_InverterSelecao = botaoSelecao(Panel_Selecao, QStringLiteral("B_InverterSelecao"));
    auto* selecao = new QHBoxLayout(Panel_Selecao);
    selecao->setContentsMargins(0, 0, 0, 0);
    selecao->addWidget(B_SelecionarTodos);
    selecao->addWidget(B_DesmarcarTodos);
    selecao->addWidget(B_InverterSelecao);

    Panel_Situacao = new QFrame(ClientArea);
    Panel_Situacao->setObjectName(QStringLiteral("Panel_Situacao"));
    CB_Ativos = new QCheckBox(Panel_Situacao);
    CB_Ativos->setObjectName(QStringLiteral("CB_Ativos"));
    CB_Inativos = new QCheckBox(Panel_Situacao);
    CB_Inativos->setObjectName(QStringLiteral("CB_Inativos"));
    auto* situacao = new QHBoxLayout(Panel_Situacao);
    situacao->setContentsMargins(0, 0, 0, 0);
    situacao->addWidget(CB_Ativos);
    situacao->addWidget(CB_Inativos);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(Panel_Selecao);
    rodape->addStretch();
    rodape->addWidget(Panel_Situacao);
    layoutCliente_->addLayout(rodape);
    Panel_Selecao->hide();
    Panel_Situacao->hide();

    // The lambdas capture nothing because marcaLinhas takes a plain function pointer. The
    // inverting one turns 0 into 1 and any other value into 0.
    connect(B_SelecionarTodos, &QPushButton::clicked, this, guard([this] { marcaLinhas([](qint64) -> int { return 1; }); }));
    connect(B_DesmarcarTodos, &QPushButton::clicked, this, guard([this] { marcaLinhas([](qint64) -> int { return 0; }); }));
    connect(B_InverterSelecao, &QPushButton::clicked, this,
            guard([this] { marcaLinhas([](qint64 atual) -> int { return atual != 0 ? 0 : 1; }); }));
    retranslate();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() {
    // The variable is cleared only when it points to this very object, so destroying another
    // instance leaves it alone.
    if (F_PesquisaGlobal5Report == this) F_PesquisaGlobal5Report = nullptr;
}

void TF_PesquisaGlobal5Report::retranslate() {
    TF_PesquisaOperador::retranslate();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Pesquisar1->setText(tr("Localizar"));
    B_SelecionarTodos->setText(tr("Selecionar Todos"));
    B_DesmarcarTodos->setText(tr("Desmarcar Todos"));
    B_InverterSelecao->setText(tr("Inverter Seleção"));
    CB_Ativos->setText(tr("Ativos"));
    CB_Inativos->setText(tr("Inativos"));
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    std::optional<QStringList> resultado;
    try {
        db::Query& q = Query();
        const FechaConsulta fecha{q};
        Panel_Selecao->setVisible(parametrosPesquisa.utilizaMultiplasSelecao);
        // May fill in nomeCampoAtivo, which the lines below read, so it has to come first.
        preparaCampoAtivo();
        // Only the columns are read here: the search run before showing reads the rows.
        q.sql().setLines(MontaConsulta() << QStringLiteral("WHERE 1 = 0"));
        q.open();
        campoAtivo_ = parametrosPesquisa.nomeCampoAtivo.isEmpty()
                          ? QString()
                          : q.fieldByName(parametrosPesquisa.nomeCampoAtivo.trimmed()).fieldName();
        montaGrade();
        preencheCampos();
        // The flag and SEL leave the list before the defaults are chosen, so DefaultField counts
        // only what remains: with SEL, CODE, NAME and ATIVO, 2 is NAME. TF_PesquisaGlobal5 does it
        // in the opposite order.
        if (!campoAtivo_.isEmpty()) removeCampo(campoAtivo_);
        removeCampo(kSel);
        ajustaColunas(ComboBox1->count());
        selecionaPadroes(parametrosPesquisa.DefaultField, parametrosPesquisa.DefaultOperator);
        FormShow();
        // FormShow may already have accepted a single row, and then exec is skipped. Resultado is
        // called inside this block because it still needs the query's rows.
        if (result() == Accepted || exec() == Accepted) resultado = Resultado();
    } catch (const std::exception&) {
        // Swallowed: the caller only learns that nothing was chosen.
    }
    // Reached after acceptance, cancel and a caught exception alike, so one caller's settings do
    // not leak into the next use.
    LimpaParametros();
    return resultado;
}

void TF_PesquisaGlobal5Report::LimpaParametros() { parametrosPesquisa = TParametrosPesquisa(); }

QStringList TF_PesquisaGlobal5Report::MontaConsulta() const { return consultaEnvolvida(parametrosPesquisa.Sql); }

// Without a name given, a query that mentions ATIVO anywhere is taken to have that column.
void TF_PesquisaGlobal5Report::preparaCampoAtivo() {
    QString& nome = parametrosPesquisa.nomeCampoAtivo;
    if (nome.isEmpty() && parametrosPesquisa.Sql.toUpper().contains(QLatin1String("ATIVO"))) nome = QStringLiteral("ATIVO");
    Panel_Situacao->setVisible(!nome.isEmpty());
}

// The grid's columns follow the query's fields, so every Open builds a new grid: with
// multiple selection the first field is the check column, and the others are read-only
// data columns.
void TF_PesquisaGlobal5Report::montaGrade() {
    db::Query& q = Query();
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    const int primeiroDado = multipla ? 1 : 0;
    // The check column is not counted: up to 9 fields are allowed in single selection and 10, SEL
    // included, in multiple selection.
    if (q.fieldCount() - primeiroDado > kColunasDados)
        throw std::length_error("A consulta tem mais campos do que a grade tem colunas.");

    DBGrid* nova = criaGrade();
    // replaceWidget hands back the old layout item, which the caller must delete, and does not
    // delete the old grid; hence the two deletes. DBGrid1 is pointed at the new grid right after,
    // before anything uses it again.
    delete layoutCliente_->replaceWidget(DBGrid1, nova);
    delete DBGrid1;
    DBGrid1 = nova;

    QPalette cores = DBGrid1->palette();
    // Both groups are set so that the selected row keeps its colours when the window loses the
    // focus.
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        cores.setColor(grupo, QPalette::Highlight, kFundoSelecao);
        cores.setColor(grupo, QPalette::HighlightedText, Qt::white);
    }
    DBGrid1->setPalette(cores);
    // Multiple selection needs an editable grid for the ticks, so the data columns are made
    // read-only one by one below.
    DBGrid1->setReadOnly(!multipla);
    // 1 is ticked and 0 is not, the same values that marcaLinhas and DBGrid1DblClick write to
    // field 0.
    if (multipla) DBGrid1->addColumn(q.field(0).fieldName()).setTitle(QString()).setCheck(1, 0);
    for (int i = primeiroDado; i < q.fieldCount(); ++i) DBGrid1->addColumn(q.field(i).fieldName()).setReadOnly(true);
    DBGrid1->setCellStyle([this](int linha, const GridColumn&, CellStyle& estilo) {
        if (!Panel_Situacao->isHidden()) estilo.text = linhaAtiva(linha) ? QColor(Qt::black) : QColor(Qt::red);
    });
}

// Many columns are sized to their contents (judged on the first rows: a long list would
// otherwise be read whole on every search); up to three share the grid's width.
void TF_PesquisaGlobal5Report::ajustaColunas(int colunasListadas) {
    const int primeiroDado = parametrosPesquisa.utilizaMultiplasSelecao ? 1 : 0;
    // The count is of the searchable columns, without SEL and the flag: CODE, NAME, CITY and ATIVO
    // count as three and are stretched, though the loop below sets the mode of the ATIVO column as
    // well.
    const auto modo = colunasListadas > 3 ? QHeaderView::ResizeToContents : QHeaderView::Stretch;
    QHeaderView* titulos = DBGrid1->horizontalHeader();
    titulos->setResizeContentsPrecision(kLinhasMedidas);
    for (int c = primeiroDado; c < DBGrid1->columnCount(); ++c) titulos->setSectionResizeMode(c, modo);
}

// Runs before the dialog comes up: a remembered text that finds exactly one row accepts it
// without showing anything.
void TF_PesquisaGlobal5Report::FormShow() {
    // The dialog is reused, so an Accepted left from the last use would make Open take a result
    // without showing anything.
    setResult(Rejected);
    CB_Inativos->setChecked(false);
    CB_Ativos->setChecked(true);
    Pesquisa();
    if (parametrosPesquisa.Style == pgWordSearch) {
        focaPesquisaSelecionada();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5Report::Pesquisa() {
    // Asks isHidden and not isVisible, because the first search runs before the dialog is shown,
    // when isVisible is false even for a panel that is due to appear.
    const bool filtraSituacao = !Panel_Situacao->isHidden();
    if (filtraSituacao && !CB_Ativos->isChecked() && !CB_Inativos->isChecked()) {
        Dialogs::information(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        // Leaves before the query is touched, so the rows of the last search stay in the grid.
        return;
    }
    const CursorEspera espera;
    // Built again from the caller's SQL each time, so the status condition of an earlier search
    // does not pile up.
    QStringList linhas = MontaConsulta();
    if (filtraSituacao) {
        const QString campo = db::quotedIdentifier(campoAtivo_);
        // Only CB_Ativos ticked asks for 1 and only CB_Inativos for 0; with both ticked no
        // condition is added.
        if (!CB_Inativos->isChecked()) linhas << QStringLiteral(" AND %1 = 1 ").arg(campo);
        else if (!CB_Ativos->isChecked()) linhas << QStringLiteral(" AND %1 = 0 ").arg(campo);
    }
    abreComCondicao(linhas);
    aceitaRegistroUnico();
}

bool TF_PesquisaGlobal5Report::linhaAtiva(int linha) {
    const db::Field* ativo = Query().findField(campoAtivo_);
    // A missing flag field counts as not active.
    return ativo && DatasetModel::sameValue(Query().valueAt(linha, ativo->index()), 1);
}

void TF_PesquisaGlobal5Report::marcaLinhas(int (*marca)(qint64 atual)) {
    db::Query& q = Query();
    if (q.isEmpty()) return;
    const db::Dataset::Bookmark atual = q.bookmark();
    // Destroyed when the method ends, after gotoBookmark, so the controls follow the dataset again
    // only once it is back on the starting row.
    const ControlesDesligados desligados(q);
    for (q.first(); !q.eof(); q.next()) {
        q.edit();
        q.field(0).setValue(marca(q.field(0).asInteger()));
        q.post();
    }
    q.gotoBookmark(atual);
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick() {
    db::Query& q = Query();
    if (parametrosPesquisa.utilizaMultiplasSelecao && !q.isEmpty()) {
        // Ticks the current row before accepting, so that it is part of the result; rows ticked
        // earlier are returned with it.
        q.edit();
        q.field(0).setValue(1);
        q.post();
    }
    B_OK->click();
}

QStringList TF_PesquisaGlobal5Report::Resultado() {
    const db::Query& q = Query();
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    // The extra 1 steps over SEL: ResultField 1 is field 0 in single selection and field 1 in
    // multiple selection.
    const db::Field& campo = q.field(parametrosPesquisa.ResultField - 1 + (multipla ? 1 : 0));
    if (!multipla || q.recordCount() == 1) return {campo.asString()};
    // The rows are read by index, without moving the current one. Accepting several rows with none
    // ticked gives an empty list, which differs from the missing value Open returns on a cancel.
    QStringList marcados;
    for (int linha = 0; linha < q.recordCount(); ++linha)
        if (DBGrid1->datasetModel()->isChecked(linha, DBGrid1->column(0)))
            marcados << db::displayText(q.valueAt(linha, campo.index()));
    return marcados;
}
