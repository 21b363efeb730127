/*
 * Runs the payables list: it searches the titles, colours and prints them, issues receipts and
 * hands the current one to Detalhe for editing. A search puts its criteria into the parameters of
 * Q_TituloPagar, and the dataset's own before-open event then switches SQL blocks on to match
 * them. Detalhe works on that same dataset, so its inserts, edits, posts and deletes come back to
 * the event handlers here, where defaults are filled and a refused action ends in Abort. The
 * original SQL text is kept in sql_titulo_pagar because each search edits the text in place.
 * Advances enter by their own methods, which open one title by key, without the search boxes.
 */
#include "payables/U_Titulo_Pagar.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_Preview.h"
#include "framework/U_Relatorio_Default.h"
#include "payables/U_Titulo_PagarSql.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/DisplayFormat.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyledItemDelegate>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The search fields of ComboBox1, in order, with the parameter each binds and its kind.
enum class Tipo { Texto, Numero, Data };
struct CampoPesquisa {
    const char* caption;
    const char* parametro;
    // The kind decides three things: which operators ComboBox2 offers, how B_PesquisaClick checks
    // the typed text, and which setter AplicaPesquisa binds it with.
    Tipo tipo;
};
// A row's position is the index in ComboBox1 and also the number of its SQL block: the due date,
// at index 7, switches on CRITERIO-07. Rows cannot be moved or inserted without renumbering the
// blocks, and the key must stay at index 1, which AplicaPesquisa tests by number.
const CampoPesquisa kCampos[14] = {
    {"Numero_Titulo", "NUMERO_TITULO", Tipo::Texto},
    {"Sequencial_Titulo_Pagar", "CHAVE", Tipo::Numero},
    {"Codigo_Especie", "CODIGO_ESPECIE", Tipo::Texto},
    {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", Tipo::Texto},
    {"Favorecido", "FAVORECIDO", Tipo::Texto},
    {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", Tipo::Texto},
    {"Data_Emissao", "DATA_EMISSAO", Tipo::Data},
    {"Data_Vencimento", "DATA_VENCIMENTO", Tipo::Data},
    {"Data_Baixa", "DATA_BAIXA", Tipo::Data},
    {"Valor", "VALOR", Tipo::Numero},
    {"Código Fornecedor", "CODIGO_FORNECEDOR", Tipo::Texto},
    {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", Tipo::Texto},
    {"No. Referência Frigorifico", "NUMERO_REFERENCIA_FRIGORIFICO", Tipo::Texto},
    {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", Tipo::Texto},
};

// Trimmed and in capitals because the grant queries compare EU.USUARIO with this value directly,
// without UPPER or TRIM on the column.
QString usuarioDaEspecie() { return UsuarioBanco().trimmed().toUpper(); }

// The first three entries become LIKE with % around the text; the other six are those of
// kOperadoresValor, the list AplicaOperadorCriterio checks against. The first entry is the one
// preselected for text fields.
const QStringList kOperadoresTexto = {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                      QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                                      QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
const QStringList kOperadoresValor = {QStringLiteral("="),  QStringLiteral("<"),  QStringLiteral("<="),
                                      QStringLiteral(">"),  QStringLiteral(">="), QStringLiteral("<>")};

// Each situation combination (Abertos, Liquidados, Vencidos) and the blocks it switches on.
QStringList blocosDaSituacao(bool aberto, bool liquidado, bool vencido) {
    if (aberto && !liquidado && !vencido) return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
    if (aberto && liquidado && !vencido) return {QStringLiteral("CRITERIO-F")};
    if (aberto && !liquidado && vencido) return {QStringLiteral("CRITERIO-A")};
    if (!aberto && liquidado && !vencido) return {QStringLiteral("CRITERIO-D")};
    if (!aberto && liquidado && vencido) return {QStringLiteral("CRITERIO-C")};
    if (!aberto && !liquidado && vencido) return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
    // Two of the eight combinations reach this point: no box ticked and all three ticked. Neither
    // adds a situation block, so both leave the list unfiltered by situation.
    return {};
}

// Q_TituloPagarBeforeOpen compares these same letters with "S" to choose the situation blocks, so
// the two places must change together.
QString simNao(bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); }

// A Decimal goes through its text form, since QVariant has no built-in conversion from a custom
// type to double. Null gives 0, which lets callers test a missing flag, code or key with `!= 0`.
// Amounts of money stay in Decimal and do not pass through here.
double numero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toDouble();
    return v.toDouble();
}

// A query on `sql` with its named values bound, not yet opened.
std::unique_ptr<db::Query> consultaDe(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
    // Left closed so that valorDe can open it alone while LeDadosDaGravacao puts it with others in
    // a single openTogether call.
    auto q = std::make_unique<db::Query>(Data_Base(), sql);
    for (const auto& [nome, valor] : valores) q->paramByName(QLatin1String(nome)).setValue(valor);
    return q;
}

// The first column of the first row of an open query; Null without a row.
QVariant primeiroValor(const db::Query& q) { return q.isEmpty() ? QVariant() : q.field(0).value(); }

// The first column of the first row of `sql` with its named values bound; Null without a row.
QVariant valorDe(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
    // The result is Null both when no row came back and when the column itself is null. Callers
    // that ask whether something exists therefore select the constant 1, which makes Null mean "no
    // row".
    const std::unique_ptr<db::Query> q = consultaDe(sql, valores);
    q->open();
    return primeiroValor(*q);
}

// Shared by DiasEmissaoTituloAvulso, which reads it alone, and LeDadosDaGravacao, which reads it
// with the other checks, so both see the same parameter.
const QStringList kSqlDiasEmissaoTituloAvulso = {
    QStringLiteral("SELECT VALOR_N FROM ZORVE_FIS.PARAMETRO_CONTABIL WHERE NOME = :NOME")};
const char* const kParametroDiasEmissao = "p$dias_emissao_titulo_avulso";

// The accounting parameter's days as a normal integer; none or 0 or less: no check.
int diasEmissao(const QVariant& dias) { return dias.isNull() ? 0 : std::max(0, static_cast<int>(numero(dias))); }

// The "PagFor" column: the first icon for a title without a pending electronic payment,
// the second otherwise, 14 pixels from the cell's left and 2 from its top.
class PagForDelegate : public QStyledItemDelegate {
public:
    PagForDelegate(const QIcon& semRetorno, const QIcon& aguardando, QObject* parent)
        : QStyledItemDelegate(parent), semRetorno_(semRetorno), aguardando_(aguardando) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem fundo(option);
        initStyleOption(&fundo, index);
        // Blank text and "0" both count as nothing pending; any other text, such as "1", brings
        // the second icon.
        const bool pendente = fundo.text.trimmed() != QStringLiteral("0") && !fundo.text.trimmed().isEmpty();
        fundo.text.clear();
        // The text is cleared and the base class gets an invalid index, because its paint fills
        // the option again from the index it receives: with the real one, the number would be
        // drawn under the icon. What remains is the cell's background and selection.
        QStyledItemDelegate::paint(painter, fundo, QModelIndex());
        const QIcon& icone = pendente ? aguardando_ : semRetorno_;
        icone.paint(painter, QRect(option.rect.left() + 14, option.rect.top() + 2, 16, 16));
    }

private:
    QIcon semRetorno_, aguardando_;
};

}  // namespace

// Reads one column of the employee whose login is the database user, ignoring case and outer
// spaces. A column name cannot be bound as a parameter, so it is joined into the SQL and must be a
// fixed name from the code, not typed text. nullopt means that no employee has this login, which
// callers can tell apart from a flag of 0.
std::optional<int> FlagDoFuncionario(const char* coluna) {
    db::Query q(Data_Base(), {QStringLiteral("SELECT ") + QLatin1String(coluna) + QStringLiteral(" FROM ZORVE_RH.FUNCIONARIO"),
                              QStringLiteral(" WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(:USUARIO))")});
    q.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return static_cast<int>(q.field(0).asFloat());
}

TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* owner)
    : TF_EntryGrid2(owner),
      Q_TituloPagar(Data_Base(), TituloPagarSql::tituloPagar(), QStringLiteral("Q_TituloPagar")),
      DS_TituloPagar(&Q_TituloPagar),
      UpdateSQL1(TituloPagarSql::updateSql1()),
      Q_Empresa(Data_Base(), TituloPagarSql::empresa(), QStringLiteral("Q_Empresa")),
      Q_BloqueiaAlteracaoTitulo(Data_Base(), TituloPagarSql::bloqueiaAlteracaoTitulo(),
                                QStringLiteral("Q_BloqueiaAlteracaoTitulo")) {
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    setWindowTitle(tr("Título a Pagar"));
    Q_TituloPagar.setUpdateObject(&UpdateSQL1);
    Q_TituloPagar.setKeyFields(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    // These events run whoever moves the dataset. Detalhe shares it, so a post started in the
    // record window passes through the checks of Q_TituloPagarBeforePost as well.
    Q_TituloPagar.beforeOpen = [this](db::Dataset&) { Q_TituloPagarBeforeOpen(); };
    Q_TituloPagar.afterOpen = [this](db::Dataset&) { Q_TituloPagarAfterOpen(); };
    Q_TituloPagar.afterInsert = [this](db::Dataset&) { Q_TituloPagarAfterInsert(); };
    Q_TituloPagar.beforePost = [this](db::Dataset&) { Q_TituloPagarBeforePost(); };
    Q_TituloPagar.afterPost = [this](db::Dataset&) { Q_TituloPagarAfterPost(); };
    Q_TituloPagar.afterEdit = [this](db::Dataset&) { Q_TituloPagarAfterEdit(); };
    Q_TituloPagar.beforeDelete = [this](db::Dataset&) { Q_TituloPagarBeforeDelete(); };
    MainTable = &Q_TituloPagar;

    // The order matters: MontaJanela creates DBGrid1, which MontaGrade fills, and MontaGrade hands
    // Image1 and Image2 to the delegate, which keeps its own copies of them.
    MontaImagens();
    MontaJanela();
    MontaGrade();
    resize(1180, 700);

    Detalhe = new TF_Titulo_Pagar_Detalhe(this);
    F_Titulo_Pagar_DataPagamento = new TF_Titulo_Pagar_DataPagamento(this);
    Detalhe->MainTable = &Q_TituloPagar;
    // Opening the list switches blocks and replaces operators inside the SQL text itself. This
    // untouched copy is what DefineParametrosDaPesquisa and AbreParaAdiantamento put back before
    // they set new criteria.
    sql_titulo_pagar = Q_TituloPagar.sql().text();
    // Opened first for the session's company; AlteraTituloAprovado opens it again for the company
    // of the title at hand.
    Q_BloqueiaAlteracaoTitulo.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(numero(EmpresaAtual()));
    Q_BloqueiaAlteracaoTitulo.open();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() = default;

// Draws both icons in code: a 12-pixel disc on a 16-pixel pixmap, green for Image1 and amber for
// Image2. The pixmap is filled with transparency first because a new QPixmap starts with undefined
// content.
void TF_Titulo_Pagar::MontaImagens() {
    auto icone = [](const QColor& cor) {
        QPixmap p(16, 16);
        p.fill(Qt::transparent);
        QPainter pintor(&p);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setBrush(cor);
        pintor.setPen(cor.darker());
        pintor.drawEllipse(2, 2, 12, 12);
        return QIcon(p);
    };
    Image1 = icone(QColor(0x2e, 0x9d, 0x3a));
    Image2 = icone(QColor(0xe8, 0xa0, 0x10));
}

void TF_Titulo_Pagar::MontaJanela() {
    B_Recibo = addToolButton(QStringLiteral("B_Recibo"), tr("&Recibo"), tr("Imprime o recibo de pagamento"));
    B_Recibo->setFocusPolicy(Qt::NoFocus);
    // Stays hidden until FormShow has read the setting that allows receipts.
    B_Recibo->hide();
    connect(B_Recibo, &QPushButton::clicked, this, guard([this] { B_ReciboClick(); }));
    auto* barra = static_cast<QBoxLayout*>(ToolBar1->layout());
    barra->removeWidget(B_Sair);
    // The index is taken after the removal, so the button lands just before the last item of the
    // bar: with five items left it goes in at index 4.
    barra->insertWidget(barra->count() - 1, B_Sair);
    connect(B_Novo, &QPushButton::clicked, this, guard([this] { B_NovoClick(); }));
    Permisses1->setVisible(false);
    Permisses1->setEnabled(false);

    auto* painel = new QWidget(ClientArea);
    painel->setObjectName(QStringLiteral("Panel1"));
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(6, 6, 6, 2);

    auto* rotuloEmpresa = new QLabel(tr("E&mpresa"), painel);
    Combo_Empresa = new QComboBox(painel);
    Combo_Empresa->setObjectName(QStringLiteral("Combo_Empresa"));
    Combo_Empresa->setMinimumWidth(260);
    rotuloEmpresa->setBuddy(Combo_Empresa);
    // `activated` fires on the user's choice and not on setCurrentIndex, so AbreEmpresas, FormShow
    // and VoltaPesquisaPadrao can move the box without starting a search.
    connect(Combo_Empresa, QOverload<int>::of(&QComboBox::activated), this, guard([this] { Combo_EmpresaCloseUp(); }));

    auto* rotuloCampo = new QLabel(tr("&Campo"), painel);
    ComboBox1 = new QComboBox(painel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const CampoPesquisa& c : kCampos) ComboBox1->addItem(QString::fromUtf8(c.caption));
    rotuloCampo->setBuddy(ComboBox1);
    // Connected after the items are added: the first one moves the index from -1 to 0, and
    // ComboBox1Change would then use ComboBox2, which is not created yet. The signal also stays
    // silent when the index is set to its present value, so code that resets the field calls
    // ComboBox1Change itself.
    connect(ComboBox1, QOverload<int>::of(&QComboBox::currentIndexChanged), this, guard([this] { ComboBox1Change(); }));

    auto* rotuloOperador = new QLabel(tr("&Operador"), painel);
    ComboBox2 = new QComboBox(painel);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    rotuloOperador->setBuddy(ComboBox2);

    auto* rotuloConteudo = new QLabel(tr("Co&nteúdo"), painel);
    Word_Search = new QLineEdit(painel);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMinimumWidth(180);
    rotuloConteudo->setBuddy(Word_Search);
    B_Pesquisa = new QPushButton(tr("Pesquisa"), painel);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setToolTip(tr("Pesquisa (F9)"));
    connect(B_Pesquisa, &QPushButton::clicked, this, guard([this] { B_PesquisaClick(); }));

    auto* caixaCaso = new QGroupBox(painel);
    auto* casos = new QHBoxLayout(caixaCaso);
    casos->setContentsMargins(4, 0, 4, 0);
    RadioMaiuscula = new QRadioButton(tr("&Maiúsculas"), caixaCaso);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(tr("Mi&núsculas"), caixaCaso);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(tr("&Idêntico"), caixaCaso);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    // The three buttons exclude each other because they share a parent. "Idêntico" has no branch
    // of its own in AplicaPesquisa: it is the case where neither of the others is checked.
    RadioMaiuscula->setChecked(true);
    for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) casos->addWidget(r);

    auto* caixaSituacao = new QGroupBox(painel);
    auto* situacoes = new QHBoxLayout(caixaSituacao);
    situacoes->setContentsMargins(4, 0, 4, 0);
    CheckBox1 = new QCheckBox(tr("Abertos"), caixaSituacao);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(tr("Liquidados"), caixaSituacao);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(tr("Vencidos"), caixaSituacao);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    CheckBox4 = new QCheckBox(QStringLiteral("PagFor"), caixaSituacao);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) situacoes->addWidget(c);
    // Both handlers listen to `clicked`, which setChecked does not emit. With `toggled`, clearing
    // CheckBox2 in the next handler could fire this one and untick the PagFor box just ticked.
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox4->setChecked(false); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this](bool marcado) {
        // Ticking PagFor forces open and overdue titles and drops settled ones; unticking it
        // leaves the other boxes as they are.
        if (!marcado) return;
        CheckBox1->setChecked(true);
        CheckBox3->setChecked(true);
        CheckBox2->setChecked(false);
    });

    auto* grade = new QGridLayout;
    grade->addWidget(rotuloEmpresa, 0, 0);
    grade->addWidget(Combo_Empresa, 1, 0);
    grade->addWidget(rotuloCampo, 0, 1);
    grade->addWidget(ComboBox1, 1, 1);
    grade->addWidget(rotuloOperador, 0, 2);
    grade->addWidget(ComboBox2, 1, 2);
    grade->addWidget(rotuloConteudo, 0, 3);
    grade->addWidget(Word_Search, 1, 3);
    grade->addWidget(B_Pesquisa, 1, 4);
    grade->addWidget(caixaCaso, 2, 0, 1, 2);
    grade->addWidget(caixaSituacao, 2, 2, 1, 3);
    linha->addLayout(grade);
    linha->addStretch();

    DBGrid1 = new DBGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Grid = DBGrid1;

    auto* corpo = new QVBoxLayout(ClientArea);
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(painel);
    corpo->addWidget(DBGrid1, 1);
    // Fills ComboBox2 for the first time, since the field box received its items before its signal
    // was connected.
    ComboBox1Change();
}

void TF_Titulo_Pagar::MontaGrade() {
    DBGrid1->setDataSource(&DS_TituloPagar);
    const std::pair<const char*, const char*> colunas[] = {
        {"CODIGO_EMPRESA", QT_TR_NOOP("Empresa")},
        {"SEQUENCIAL_TITULO_PAGAR", QT_TR_NOOP("Chave")},
        {"CODIGO_ESPECIE", QT_TR_NOOP("Espécie")},
        {"NUMERO_TITULO", QT_TR_NOOP("Número")},
        {"CODIGO_FORNECEDOR", QT_TR_NOOP("Fornecedor")},
        {"RAZAO_SOCIAL_FORNECEDOR", QT_TR_NOOP("Favorecido")},
        {"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento")},
        {"CIFRA", QT_TR_NOOP("Moeda")},
        {"VALOR", QT_TR_NOOP("Valor")},
        {"SITUACAO", QT_TR_NOOP("Situação")},
        {"RETORNO", "PagFor"},
        {"VALOR_ATUALIZADO", QT_TR_NOOP("Valor Atualizado")},
        {"VALOR_PAGO", QT_TR_NOOP("Valor Pago")},
        {"NUMERO_TITULO_BANCO", QT_TR_NOOP("Nº Título Banco")},
        {"DATA_VENCIMENTO_ORIGINAL", QT_TR_NOOP("Vencto Original")},
        {"DATA_BAIXA", QT_TR_NOOP("Liquidação")},
        {"CODIGO_TIPO_BAIXA", QT_TR_NOOP("Tipo Baixa")},
        {"DESCRICAO_MODALIDADE_PAGAMENTO", QT_TR_NOOP("Modalidade Pagamento")},
        {"CODIGO_BANCO_PAGAMENTO", QT_TR_NOOP("Banco Pagamento")},
        {"CODIGO_AGENCIA_PAGAMENTO", QT_TR_NOOP("Agência Pagamento")},
        {"NUMERO_CONTA_PAGAMENTO", QT_TR_NOOP("Conta Corrente Pagamento")},
        {"DOCUMENTO_PAGAMENTO", QT_TR_NOOP("Documento Pagamento")},
        {"NUMERO_ORDEM_VENDA", QT_TR_NOOP("No. Ordem Venda")},
        {"NUMERO_REFERENCIA_FRIGORIFICO", QT_TR_NOOP("No. Referência Frigorífico")},
        {"NUMERO_REFERENCIA_CLIENTE", QT_TR_NOOP("No. Frigorífico Cliente")},
    };
    // The captions are only marked for translation in the table; tr looks them up here, when the
    // column is created.
    for (const auto& [campo, titulo] : colunas) DBGrid1->addColumn(QLatin1String(campo), tr(titulo));
    DBGrid1->columnByField(QStringLiteral("RETORNO"))->setWidth(40).setAlignment(Qt::AlignCenter);
    // 10 is the position of RETORNO in the table above, counted from 0, so a column inserted
    // before it must move this number too. The grid is the delegate's parent because
    // setItemDelegateForColumn does not take ownership.
    DBGrid1->setItemDelegateForColumn(10, new PagForDelegate(Image1, Image2, DBGrid1));
    DBGrid1->setReadOnly(true);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setCellStyle([this](int row, const GridColumn& column, CellStyle& style) { ColoreLinha(row, column, style); });
    connect(DBGrid1, &DBGrid::titleClicked, this, guard([this](const GridColumn& c) { OnCliqueTitulo(c); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, guard([this] { B_AlteraClick(); }));
}

// A selected cell of the focused grid keeps the selection's white text.
void TF_Titulo_Pagar::ColoreLinha(int row, const GridColumn&, CellStyle& style) const {
    if (DBGrid1->hasFocus() && DBGrid1->isRowSelected(row)) style.text = Qt::white;
    else style.text = CorDaLinha(row);
}

// A settled title returns an invalid colour, meaning none of its own. An open one turns red from
// the day after it falls due: due on the 10th, it is blue on the 10th and red on the 11th. A
// missing due date gives blue. Today here is the workstation's date, while the search binds the
// server's.
QColor TF_Titulo_Pagar::CorDaLinha(int row) const {
    if (!DBGrid1->valueAt(row, QStringLiteral("DATA_BAIXA")).isNull()) return {};
    const QDate vencimento = DBGrid1->valueAt(row, QStringLiteral("DATA_VENCIMENTO")).toDateTime().date();
    return vencimento.isValid() && vencimento < QDate::currentDate() ? QColor(Qt::red) : QColor(Qt::blue);
}

void TF_Titulo_Pagar::FormShow() {
    AbreEmpresas();
    // Company code 0 stands for no company filter. Without such an entry findData gives -1, and
    // the first company is taken instead.
    Combo_Empresa->setCurrentIndex(std::max(0, Combo_Empresa->findData(0.0)));
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    B_PesquisaClick();
    B_Recibo->setVisible(numero(ValorConfiguracao(QStringLiteral("Recibo_Titulo_Pagar"))) == 1);
    titulo = false;
    v_atualiza_modalidade = false;
    v_valor_titulo = 0;
    // "T" is the value Q_TituloPagarBeforeOpen requires before it reads in pages. It is set after
    // the search above, so that search still runs under whatever value v_origem held before.
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow();
}

// The payment receipt of the titles selected in the grid, in the configured layout.
void TF_Titulo_Pagar::B_ReciboClick() {
    if (!Q_TituloPagar.active() || Q_TituloPagar.isEmpty()) return;
    const std::vector<int> selecionadas = DBGrid1->selectedRows();
    // recNo counts from 1 and grid rows from 0, hence the minus one. The current record must be
    // among the selected rows because the company, the last payment date and the number in the
    // messages are taken from it.
    if (selecionadas.empty() || !DBGrid1->isRowSelected(Q_TituloPagar.recNo() - 1)) {
        Dialogs::information(tr("ATENÇÃO: É necessário selecionar o(s) Título(s) !"));
        DBGrid1->setFocus();
        return;
    }
    // The keys of all selected rows go into list 0, cleared first so that the titles of an earlier
    // receipt are not carried over.
    LimpaClausulaIn(0);
    for (int linha : selecionadas) InsereClausulaIn(0, DBGrid1->valueAt(linha, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")));

    TF_Titulo_Pagar_DataPagamento& f = *F_Titulo_Pagar_DataPagamento;
    f.AbreEmpresa(Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    f.layout = ValorConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")).toString().trimmed();
    report::Report& relatorio = f.RelatorioDoLayout(f.layout);
    // RelatorioDoLayout returns one of the dialog's own reports, so comparing addresses tells
    // which one was configured. ppReport4 has its own opening method and skips the payment date
    // and the amount check below.
    if (&relatorio == &f.ppReport4) {
        f.AbreReciboLayoutA();
    } else {
        if (f.layout == QLatin1String("LAYOUT_C") || f.layout == QLatin1String("LAYOUT_D")) {
            // Layouts C and D are printed for one payment date. The dialog starts on the last
            // payment of the current title, and a null date means there is no payment to offer.
            const QDate ultimo = f.UltimoPagamento(Q_TituloPagar.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
            if (ultimo.isNull()) {
                Dialogs::warning(tr("Não existe Pagamento nesta data!"));
                return;
            }
            f.data_pagamento->setDate(ultimo);
            if (f.exec() != QDialog::Accepted) return;
        }
        // AbreRecibo opens the receipt data and returns an amount; zero or less means there is
        // nothing to print. The message takes the number from the receipt query when that has a
        // row, otherwise from the current title.
        if (f.AbreRecibo() <= Decimal::fromInt(0)) {
            const QString numero = f.Q_Recibo.isEmpty() ? Q_TituloPagar.fieldByName(QStringLiteral("NUMERO_TITULO")).asString()
                                                        : f.Q_Recibo.fieldByName(QStringLiteral("NUMERO_TITULO")).asString();
            Dialogs::warning(tr("Não existe pagamento para o título ") + numero + u'!');
            return;
        }
    }
    TF_Preview preview(this);
    preview.Execute(relatorio);
}

void TF_Titulo_Pagar::AbreEmpresas() {
    Q_Empresa.close();
    Q_Empresa.open();
    Combo_Empresa->clear();
    for (Q_Empresa.first(); !Q_Empresa.eof(); Q_Empresa.next())
        Combo_Empresa->addItem(Q_Empresa.fieldByName(QStringLiteral("NOME")).asString(),
                               Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

void TF_Titulo_Pagar::ComboBox1Change() {
    const int campo = ComboBox1->currentIndex();
    // An index of -1, with no field chosen, counts as text and so does not index kCampos.
    const bool porValor = campo >= 0 && kCampos[campo].tipo != Tipo::Texto;
    ComboBox2->clear();
    ComboBox2->addItems(porValor ? kOperadoresValor : kOperadoresTexto);
    // Refilling the list drops the operator chosen before: text fields go back to "Contendo",
    // numbers and dates to "=".
    ComboBox2->setCurrentIndex(0);
}

void TF_Titulo_Pagar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F9) guard([this] { B_PesquisaClick(); })();
    else TF_EntryGrid2::keyPressEvent(event);
}

// Puts back the original SQL and loads the criteria shared by the search button and the company
// box. The typed text is not handled here; AplicaPesquisa adds it while the dataset opens.
void TF_Titulo_Pagar::DefineParametrosDaPesquisa(bool retornoPagFor) {
    Q_TituloPagar.close();
    Q_TituloPagar.sql().setText(sql_titulo_pagar);
    Q_TituloPagar.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Combo_Empresa->currentData().toDouble());
    // Key 0 marks a list search; any other key makes Q_TituloPagarBeforeOpen treat the opening as
    // that of a single title.
    Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    Q_TituloPagar.paramByName(QStringLiteral("ABERTO")).setAsString(simNao(CheckBox1->isChecked()));
    Q_TituloPagar.paramByName(QStringLiteral("LIQUIDADO")).setAsString(simNao(CheckBox2->isChecked()));
    Q_TituloPagar.paramByName(QStringLiteral("VENCIDO")).setAsString(simNao(CheckBox3->isChecked()));
    // The search button applies the PagFor box as it stands. A change of company keeps the value
    // the parameter already holds, so a box ticked since the last search waits for the next one;
    // null becomes 0.
    if (retornoPagFor) Q_TituloPagar.paramByName(QStringLiteral("RETORNO_PAGFOR")).setAsInteger(CheckBox4->isChecked() ? 1 : 0);
    else if (Q_TituloPagar.paramByName(QStringLiteral("RETORNO_PAGFOR")).isNull())
        Q_TituloPagar.paramByName(QStringLiteral("RETORNO_PAGFOR")).setAsInteger(0);
}

void TF_Titulo_Pagar::B_PesquisaClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor is restored on every way out, including the Abort thrown for a refused text.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // A search text that is no number or date for its field is refused before the list is
    // touched, so the list stays as it was.
    const int campo = ComboBox1->currentIndex();
    const QString texto = Word_Search->text().trimmed();
    if (!texto.isEmpty() && kCampos[campo].tipo == Tipo::Numero) {
        try {
            // Parsed only to see whether it throws; the value is dropped, and AplicaPesquisa
            // parses the text again when it binds it.
            Decimal::parsePtBr(texto);
        } catch (const std::invalid_argument&) {
            Dialogs::warning(tr("O conteúdo \"%1\" não é um número válido para o campo %2.").arg(texto, ComboBox1->currentText()));
            throw Abort();
        }
    } else if (!texto.isEmpty() && kCampos[campo].tipo == Tipo::Data &&
               !QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")).isValid()) {
        Dialogs::warning(tr("O conteúdo \"%1\" não é uma data válida (dd/mm/aaaa) para o campo %2.")
                             .arg(texto, ComboBox1->currentText()));
        throw Abort();
    }
    // The grid and the record window's controls are shown the new rows once, not the
    // closed list first.
    Q_TituloPagar.disableControls();
    // Enables the controls again even when the opening fails, so the grid is not left frozen.
    const auto mostra = qScopeGuard([this] { Q_TituloPagar.enableControls(); });
    DefineParametrosDaPesquisa(true);
    Q_TituloPagar.open();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp() {
    Q_TituloPagar.disableControls();
    const auto mostra = qScopeGuard([this] { Q_TituloPagar.enableControls(); });
    // False leaves the PagFor filter as it was last applied; the other boxes are read as they
    // stand now.
    DefineParametrosDaPesquisa(false);
    Q_TituloPagar.open();
}

void TF_Titulo_Pagar::VoltaPesquisaPadrao() {
    Q_TituloPagar.disableControls();
    const auto mostra = qScopeGuard([this] { Q_TituloPagar.enableControls(); });
    Q_TituloPagar.close();
    Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    Combo_Empresa->setCurrentIndex(std::max(0, Combo_Empresa->findData(0.0)));
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
    ComboBox1->setCurrentIndex(0);
    // Called directly because ComboBox1 may already be at index 0, and then no signal would come
    // to reset the operator.
    ComboBox1Change();
    Word_Search->clear();
    B_PesquisaClick();
}

// The server's date and whether the user sees every creator's titles, in one statement.
std::unique_ptr<db::Query> TF_Titulo_Pagar::ConsultaSessao() {
    // The employee's flag is a subselect, so the statement gives its row even for a login without
    // an employee, with a null flag; LIMIT 1 keeps the subselect to one value. The order of the
    // two columns is what SessaoDe relies on.
    auto sessao = std::make_unique<db::Query>(
        Data_Base(), QStringList{QStringLiteral("SELECT zorve.sysdate() hoje,"),
                                 QStringLiteral("       (SELECT visualizar_titulo_pagar FROM zorve_rh.funcionario"),
                                 QStringLiteral("         WHERE UPPER(TRIM(username)) = UPPER(TRIM(:usuario)) LIMIT 1) visualiza"),
                                 QStringLiteral("  FROM dual")});
    sessao->paramByName(QStringLiteral("usuario")).setAsString(UsuarioBanco().trimmed());
    return sessao;
}

TF_Titulo_Pagar::Sessao TF_Titulo_Pagar::SessaoDe(const db::Query& consulta) {
    // The time of day is dropped, so two readings on the same day can be equal. A null flag counts
    // as 0: that user gets the CRITERIO-U filter.
    return {consulta.field(0).asDateTime().date(), numero(consulta.field(1).value()) != 0};
}

// A one-key opening ("Gera Título", "Modifica Título") goes out built on the date and flag the
// last opening read, in one round trip with their reading; should either have changed since
// (another day, another user, the flag changed), the list is opened again on the new ones.
void TF_Titulo_Pagar::AbreUmTitulo() {
    // Before any session has been read there is nothing to build on, so the title opens the plain
    // way and Q_TituloPagarBeforeOpen reads the session itself.
    if (!ultimaSessaoLida_) {
        Q_TituloPagar.open();
        return;
    }
    const std::unique_ptr<db::Query> sessao = ConsultaSessao();
    // While this is set, Q_TituloPagarBeforeOpen takes date and flag from it instead of querying.
    // It is cleared on every way out; otherwise later searches would keep using an old day.
    sessaoDaAbertura_ = ultimaSessaoLida_;
    const auto solta = qScopeGuard([this] { sessaoDaAbertura_.reset(); });
    // A one-key opening reads directly (see Q_TituloPagarBeforeOpen), never through the reader.
    Q_TituloPagar.setFetchInPages(false);
    db::Query::openTogether({sessao.get(), &Q_TituloPagar});
    const Sessao lida = SessaoDe(*sessao);
    // Example: the last reading was on the 9th and this opening runs on the 10th. The title came
    // back computed for the 9th, the dates differ, and it is opened again for the 10th.
    if (lida == *sessaoDaAbertura_) return;
    ultimaSessaoLida_ = lida;
    // Replaced before reopening so that the second pass through Q_TituloPagarBeforeOpen uses the
    // fresh values without another query.
    sessaoDaAbertura_ = lida;
    Q_TituloPagar.close();
    Q_TituloPagar.open();
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen() {
    // Switches everything off first. AbreUmTitulo can open twice without putting the original text
    // back, and blocks left on by the earlier opening would add to the new ones.
    AtivaBlocoSql(Q_TituloPagar, TituloPagarSql::blocos(), false);
    const QString usuario = UsuarioBanco().trimmed();
    Sessao sessao;
    if (sessaoDaAbertura_) {
        sessao = *sessaoDaAbertura_;
    } else {
        const std::unique_ptr<db::Query> consulta = ConsultaSessao();
        consulta->open();
        sessao = SessaoDe(*consulta);
        ultimaSessaoLida_ = sessao;
    }
    // Midnight of the server's date, so a wrong clock on the workstation does not change the
    // criteria bound here.
    Q_TituloPagar.paramByName(QStringLiteral("HOJE")).setAsDateTime(QDateTime(sessao.hoje, QTime(0, 0)));
    Q_TituloPagar.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);

    // One title is read directly; only the searches of a list that has been shown read in
    // pages for the grid.
    const bool umTitulo = numero(Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).value()) != 0;
    Q_TituloPagar.setFetchInPages(!umTitulo && v_origem == QStringLiteral("T"));

    // Example: a user without the flag, company 3, PagFor ticked and only "Abertos" ticked gives
    // CRITERIO-U2, U, E, R, A and B. Company 0 leaves out E, and a user who sees all titles leaves
    // out U.
    QStringList ligados = {QStringLiteral("CRITERIO-U2")};
    if (!sessao.visualizaTodos) ligados << QStringLiteral("CRITERIO-U");
    if (numero(Q_TituloPagar.paramByName(QStringLiteral("EMPRESA")).value()) != 0) ligados << QStringLiteral("CRITERIO-E");
    if (numero(Q_TituloPagar.paramByName(QStringLiteral("RETORNO_PAGFOR")).value()) == 1) ligados << QStringLiteral("CRITERIO-R");
    // A title opened by key skips the situation blocks, so it is found whether open, settled or
    // overdue. The user's filter still applies, which is how AlteraTituloAdiantamento can come
    // back empty.
    if (umTitulo) {
        ligados << QStringLiteral("CRITERIO-01");
    } else {
        // The parameters are read rather than the boxes, so the filter is the one set when the
        // opening was prepared, even if a box has changed since.
        auto marcado = [this](const char* p) {
            return Q_TituloPagar.paramByName(QLatin1String(p)).value().toString() == QStringLiteral("S");
        };
        ligados << blocosDaSituacao(marcado("ABERTO"), marcado("LIQUIDADO"), marcado("VENCIDO"));
    }
    AtivaBlocoSql(Q_TituloPagar, ligados, true);
    // Comes after the general blocks because it switches on one more and then rewrites the
    // operator on that block's lines.
    AplicaPesquisa();
}

// The typed search: its field's block on with the chosen operator, the value cased, wrapped
// for the text operators and bound with the field's type.
void TF_Titulo_Pagar::AplicaPesquisa() {
    QString texto = Word_Search->text();
    // A text left in the search box must not narrow the opening of a single title, so with a key
    // set it is ignored. The exception is field 1, the key itself, whose block is the one such an
    // opening already uses.
    if (texto.isEmpty() || (numero(Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).value()) != 0 &&
                            ComboBox1->currentIndex() != 1))
        return;
    const int campo = ComboBox1->currentIndex();
    // The index is padded to two digits: 7 gives CRITERIO-07 and 12 gives CRITERIO-12.
    const QString bloco = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
    const QString operador = ComboBox2->currentText();
    AtivaBlocoSql(Q_TituloPagar, {bloco}, true);
    AplicaOperadorCriterio(bloco, operador);

    if (RadioMaiuscula->isChecked()) texto = texto.toUpper();
    else if (RadioMinuscula->isChecked()) texto = texto.toLower();
    // Trimmed before the % signs are added, so that outer spaces do not become part of the
    // pattern: "abc " with "Contendo" and capitals is bound as "%ABC%".
    texto = texto.trimmed();
    if (operador == QStringLiteral("Contendo")) texto = u'%' + texto + u'%';
    else if (operador == QStringLiteral("Iniciado")) texto += u'%';
    else if (operador == QStringLiteral("Finalizado")) texto = u'%' + texto;

    // For the key field this is CHAVE itself. In a list search it was still 0 when
    // Q_TituloPagarBeforeOpen tested it, so the situation blocks stay on, and it receives the
    // typed number only here.
    db::Param& p = Q_TituloPagar.paramByName(QLatin1String(kCampos[campo].parametro));
    switch (kCampos[campo].tipo) {
    case Tipo::Texto: p.setAsString(texto); break;
    case Tipo::Numero: p.setAsDecimal(Decimal::parsePtBr(texto)); break;
    case Tipo::Data: p.setAsDateTime(QDateTime(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")), QTime(0, 0))); break;
    }
}

// The operator comes only from the fixed lists: the text operators become LIKE.
void TF_Titulo_Pagar::AplicaOperadorCriterio(const QString& bloco, const QString& operador) {
    const bool texto = operador == QStringLiteral("Contendo") || operador == QStringLiteral("Iniciado") ||
                       operador == QStringLiteral("Finalizado");
    // The operator is written into the SQL text and cannot be bound, so one outside the fixed
    // lists is refused before the text is touched.
    if (!texto && !kOperadoresValor.contains(operador)) throw std::invalid_argument("operador de pesquisa inválido");
    QStringList linhas = Q_TituloPagar.sql().lines();
    // Replaces " = " with its spaces on every line that carries the block's name: with "<", `X =
    // :P` becomes `X < :P`. The criterion must keep that spacing and have its marker on the same
    // line. Once replaced, the " = " is gone, which is why a new search starts from the original
    // text.
    for (QString& linha : linhas)
        if (linha.contains(bloco)) linha.replace(QStringLiteral(" = "), u' ' + (texto ? QStringLiteral("LIKE") : operador) + u' ');
    Q_TituloPagar.sql().setLines(linhas);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen() {
    for (const char* campo : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO",
                              "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                              "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO", "VALOR_TOTAL",
                              "VALOR_ATUALIZADO_DOLAR", "VALOR_LIQUIDO_DOLAR"})
        Q_TituloPagar.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral(",0.00"));
    // Exchange values show four decimals where the amounts above show two.
    for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        Q_TituloPagar.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral(",0.0000"));
}

// Asks again for the company of the title, which may differ from the session's. A company without
// a row does not let approved titles change.
bool TF_Titulo_Pagar::AlteraTituloAprovado(double codigo_empresa) {
    Q_BloqueiaAlteracaoTitulo.close();
    Q_BloqueiaAlteracaoTitulo.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigo_empresa);
    Q_BloqueiaAlteracaoTitulo.open();
    return !Q_BloqueiaAlteracaoTitulo.isEmpty() &&
           Q_BloqueiaAlteracaoTitulo.fieldByName(QStringLiteral("ALTERA_TITULO_PAGAR")).asFloat() != 0;
}

void TF_Titulo_Pagar::B_NovoClick() {
    Detalhe->AtivaOuDesativa = true;
    // Installments can be generated from a new title; B_AlteraClick turns this button off for one
    // that is already stored.
    Detalhe->b_parcela->setEnabled(true);
    Detalhe->NovoRegistro(Q_TituloPagar);
}

// A title with no approval and no check, or of a company that lets approved titles change,
// opens for change (or view only without the update right); any other opens locked.
void TF_Titulo_Pagar::B_AlteraClick() {
    if (!Q_TituloPagar.active() || Q_TituloPagar.isEmpty()) return;
    const bool semAprovacao = Q_TituloPagar.fieldByName(QStringLiteral("EXISTE_APROVACAO")).asFloat() == 0 &&
                              Q_TituloPagar.fieldByName(QStringLiteral("EXISTE_VISTO")).asFloat() == 0;
    // The company's setting is queried only when the title has an approval or a check, because the
    // first condition settles the other cases.
    if (semAprovacao || AlteraTituloAprovado(Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat())) {
        Detalhe->AtivaOuDesativa = true;
        Detalhe->b_parcela->setEnabled(false);
        Detalhe->AlteraRegistro(Q_TituloPagar);
    } else {
        Detalhe->AtivaOuDesativa = false;
        Detalhe->ConsultaTitulo(Q_TituloPagar);
    }
}

void TF_Titulo_Pagar::B_ExcluiClick() {
    if (!Q_TituloPagar.active() || Q_TituloPagar.isEmpty()) return;
    Detalhe->AtivaOuDesativa = true;
    Detalhe->ExcluiRegistro(Q_TituloPagar);
}

void TF_Titulo_Pagar::B_PrintClick() {
    TF_Relatorio_Default relatorio;
    MontaRelatorio(relatorio);
    // The report walks the same dataset the grid shows, so the grid is disabled while the preview
    // is open and enabled again even if it throws.
    DBGrid1->setEnabled(false);
    const auto reativa = qScopeGuard([this] { DBGrid1->setEnabled(true); });
    relatorio.Preview();
}

void TF_Titulo_Pagar::MontaRelatorio(TF_Relatorio_Default& relatorio) {
    using namespace report;
    relatorio.dataset = &Q_TituloPagar;
    relatorio.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    relatorio.userName = UsuarioBanco();
    relatorio.title = tr("Listagem de Títulos a Pagar");
    relatorio.QRLabel1->setText(relatorio.title);
    relatorio.QRLabel4->setText(tr("ZORVE - Sistemas Corporativos").toUpper());
    const double largura = relatorio.printableWidth();
    relatorio.QRLabel1->geometry.setWidth(largura - relatorio.QRLabel1->geometry.x());
    // Only the shapes of the header and footer are stretched to the printable width; labels and
    // other elements keep theirs.
    for (Band* faixa : {relatorio.PageHeaderBand1, relatorio.PageFooterBand1})
        for (const auto& e : faixa->elements())
            if (auto* linha = dynamic_cast<Shape*>(e.get())) linha->geometry.setWidth(largura);
    auto* usuario = relatorio.PageFooterBand1->add<SystemText>(QStringLiteral("QRSysData3"), SystemValue::UserName,
                                                               tr("Usuário: "));
    usuario->geometry = QRectF(118, 2, 50, 5);
    relatorio.QRLabel5->geometry.moveLeft(70);
    relatorio.QRSysData1->geometry.moveLeft(83);
    usuario->font.setPointSize(7);
    relatorio.QRLabel6->geometry.moveLeft(largura - 25);
    relatorio.QRSysData2->geometry.moveLeft(largura - 13);

    // The boxes and the company the list was searched with, under the title on every page.
    Band* titulo = relatorio.PageHeaderBand1;
    titulo->height = 27;
    // The four boxes advance 26 each and take 0 to 104, so the company caption starts at 104 and
    // its name at 119, running to the right edge. The last digit of each box's object name makes
    // the label names unique, such as ppCheckBox3.
    double x = 0;
    for (QCheckBox* caixa : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        auto* marca = titulo->add<Label>(QStringLiteral("ppCheckBox") + caixa->objectName().right(1),
                                         caixa->isChecked() ? QStringLiteral("[X]") : QStringLiteral("[ ]"));
        marca->geometry = QRectF(x, 20, 7, 5);
        auto* texto = titulo->add<Label>(QStringLiteral("ppLabel") + caixa->objectName().right(1), caixa->text());
        texto->geometry = QRectF(x + 7, 20, 20, 5);
        x += 26;
    }
    titulo->add<Label>(QStringLiteral("ppLabelEmpresa"), tr("Empresa:"))->geometry = QRectF(x, 20, 15, 5);
    auto* empresa = titulo->add<Label>(QStringLiteral("ppEmpresa"), Combo_Empresa->currentText());
    empresa->geometry = QRectF(x + 15, 20, largura - x - 15, 5);
    empresa->font.setPointSize(8);

    struct Coluna {
        const char* campo;
        const char* titulo;
        double largura;
        bool valor;
    };
    // The widths add up to 190, and with 0.5 after each of the 11 columns the total is 195.5,
    // which has to fit the printable width. A column marked `valor` is aligned right, formatted as
    // money and given a total label, so its field must also be in the list summed below.
    const Coluna colunas[] = {
        {"CODIGO_EMPRESA", QT_TR_NOOP("Emp."), 7, false},        {"SEQUENCIAL_TITULO_PAGAR", QT_TR_NOOP("Chave"), 11, false},
        {"CODIGO_ESPECIE", QT_TR_NOOP("Esp."), 7, false},        {"NUMERO_TITULO", QT_TR_NOOP("Número"), 20, false},
        {"RAZAO_SOCIAL_FORNECEDOR", QT_TR_NOOP("Favorecido"), 36, false},
        {"DATA_EMISSAO", QT_TR_NOOP("Emissão"), 16, false},      {"DATA_VENCIMENTO", QT_TR_NOOP("Vencimento"), 17, false},
        {"VALOR", QT_TR_NOOP("Vr. Original"), 19, true},         {"VALOR_ABERTO", QT_TR_NOOP("Vr. Aberto"), 19, true},
        {"VALOR_ATUALIZADO", QT_TR_NOOP("Vr. Atualizado"), 19, true}, {"VALOR_PAGO", QT_TR_NOOP("Vr.Pago"), 19, true},
    };
    Band* cabecalho = relatorio.addBand(BandType::ColumnHeader, 6);
    Band* detalhe = relatorio.addBand(BandType::Detail, 4.5);
    Band* resumo = relatorio.addBand(BandType::Summary, 7);
    resumo->add<Label>(QStringLiteral("ppLabelTotal"), tr("Total"))->geometry = QRectF(0, 1.5, 30, 5);
    x = 0;
    for (const Coluna& c : colunas) {
        const Qt::Alignment alinhamento = c.valor ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
        auto* rotulo = cabecalho->add<Label>(QStringLiteral("ppTitulo_") + QLatin1String(c.campo), tr(c.titulo));
        rotulo->geometry = QRectF(x, 0.5, c.largura, 5);
        rotulo->alignment = alinhamento;
        rotulo->font.setBold(true);
        auto* campo = detalhe->add<report::DBText>(QStringLiteral("ppDB_") + QLatin1String(c.campo), &Q_TituloPagar, QLatin1String(c.campo));
        campo->geometry = QRectF(x, 0, c.largura, 4.5);
        campo->alignment = alinhamento;
        if (c.valor) {
            campo->displayFormat = QStringLiteral("##,##0.00");
            auto* total = resumo->add<Label>(QStringLiteral("ppTotal_") + QLatin1String(c.campo));
            total->geometry = QRectF(x, 1.5, c.largura, 5);
            total->alignment = alinhamento;
            total->font.setPointSize(7);
        }
        for (Element* e : {static_cast<Element*>(rotulo), static_cast<Element*>(campo)}) e->font.setPointSize(7);
        x += c.largura + 0.5;
    }
    resumo->add<Shape>(QStringLiteral("ppLinhaTotal"), Shape::Kind::Line)->geometry = QRectF(0, 0.5, largura, 0);
    // The totals are computed when the summary band is about to print, after the detail rows.
    // Values are read by row and column without moving the dataset's cursor. Only Decimal values
    // enter the sum, so a null amount is left out.
    resumo->beforePrint = [this, resumo] {
        for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_PAGO"}) {
            Decimal soma = Decimal::fromInt(0);
            const int coluna = Q_TituloPagar.fieldByName(QLatin1String(campo)).index();
            for (int linha = 0; linha < Q_TituloPagar.fetchedCount(); ++linha) {
                const QVariant v = Q_TituloPagar.valueAt(linha, coluna);
                if (v.metaType() == QMetaType::fromType<Decimal>()) soma = soma + v.value<Decimal>();
            }
            // The label is found by the name given when the columns were laid out, such as
            // ppTotal_VALOR_PAGO, so both places must build it alike.
            for (const auto& e : resumo->elements())
                if (e->name == QStringLiteral("ppTotal_") + QLatin1String(campo))
                    static_cast<Label*>(e.get())->setText(DisplayFormat(QStringLiteral("##,##0.00")).format(soma));
        }
    };
}

// ---- the title's defaults, checks and reactions ----------------------------------------------

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso() {
    return diasEmissao(valorDe(kSqlDiasEmissaoTituloAvulso, {{"NOME", QLatin1String(kParametroDiasEmissao)}}));
}

bool TF_Titulo_Pagar::habilitarDataEmissao(db::Dataset& dataSet) {
    // The parameter is read from the database only when the first two conditions hold: a title
    // being inserted, with an origin starting with "D".
    return dataSet.state() == db::Dataset::State::Insert &&
           dataSet.fieldByName(QStringLiteral("ORIGEM")).asString().startsWith(u'D') && DiasEmissaoTituloAvulso() > 0;
}

// Reads the days and the server's date itself; the save calls the other overload with values it
// has already read together with the rest.
void TF_Titulo_Pagar::ValidaDataEmissao() { ValidaDataEmissao(DiasEmissaoTituloAvulso(), DataServidor().date()); }

void TF_Titulo_Pagar::ValidaDataEmissao(int dias, const QDate& hoje) {
    const QDate inicio = hoje.addDays(-dias);
    const QDate emissao = Q_TituloPagar.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
    // Both ends are included: with 5 days and today the 20th, the 15th to the 20th pass, while the
    // 14th and the 21st are refused. A date that passes also locks the field in the record window.
    if (emissao >= inicio && emissao <= hoje) {
        Detalhe->DBDateEdit1->setEnabled(false);
        Detalhe->DBDateEdit1->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        return;
    }
    Dialogs::warning(tr("Data de Emissão não permitida!") + u'\r' +
                         tr(" Informe uma data entre %1 e %2")
                             .arg(inicio.toString(QStringLiteral("dd/MM/yyyy")), hoje.toString(QStringLiteral("dd/MM/yyyy"))),
                     tr("Atenção"));
    throw Abort();
}

void TF_Titulo_Pagar::AtualizaTipoDesconto() {
    // Anything other than "%", blank included, is stored as "V".
    const bool percentual = Q_TituloPagar.fieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).asString() == QStringLiteral("%");
    Q_TituloPagar.fieldByName(QStringLiteral("TIPO_DESCONTO")).setAsString(percentual ? QStringLiteral("P") : QStringLiteral("V"));
}

// Fills a new title before the user sees it. Whoever inserts by code, as GeraTituloAdiantamento
// does, must set its own values after the insert, because these defaults overwrite what was there.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert() {
    db::Query& t = Q_TituloPagar;
    auto campo = [&t](const char* nome) -> db::Field& { return t.fieldByName(QLatin1String(nome)); };
    // The key is drawn at once, so it can be used before the title is posted. An insert that is
    // abandoned leaves a gap in the sequence.
    campo("SEQUENCIAL_TITULO_PAGAR").setValue(valorDe({QStringLiteral("SELECT /*PRG #4043*/ nextval('zorve_fin.sq_titulo_pagar') SEQUENCIAL")}, {}));

    // Company 0 in the box, or an empty box because the window was not shown, falls back to the
    // session's company.
    const double daCaixa = Combo_Empresa->count() > 0 ? Combo_Empresa->currentData().toDouble() : 0;
    const QVariant empresa = daCaixa != 0 ? QVariant(daCaixa) : EmpresaAtual();
    campo("CODIGO_EMPRESA").setValue(empresa);
    campo("RAZAO_SOCIAL_EMPRESA").setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                                         QStringLiteral("Codigo_Empresa"), empresa));
    // The collecting company follows the session's company, whatever the company box says.
    QVariant local = PesquisaValor(QStringLiteral("ZORVE_FIN.PARAMETROS"), QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                   QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual());
    // Without a collecting company set in the parameters, the session's own company collects.
    if (local.isNull()) local = EmpresaAtual();
    campo("CODIGO_EMPRESA_LOCAL").setValue(local);
    campo("RAZAO_SOCIAL_LOCAL").setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                                       QStringLiteral("Codigo_Empresa"), local));

    campo("CODIGO_USUARIO").setAsInteger(CodigoUsuarioBanco());
    campo("ORIGEM").setAsString(QStringLiteral("D"));
    campo("USUARIO_CRIACAO").setAsString(UsuarioBanco());
    campo("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("00"));
    for (const char* zero : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA",
                             "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
                             "VALOR_FECHAMENTO_CAMBIO"})
        campo(zero).setAsDecimal(Decimal::fromInt(0));
    campo("TIPO_DESCONTO").setAsString(QStringLiteral("P"));
    campo("DESC_TIPO_DESCONTO").setAsString(QStringLiteral("%"));

    // Takes the first species granted to the user: "DUP" if there is one, then "TIT", then the
    // lowest key. With none granted the key is 0 and the code blank, and the save refuses the
    // title until a permitted code is given.
    db::Query especie(Data_Base(),
                      {QStringLiteral("SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO"),
                       QStringLiteral("  FROM ZORVE_FIN.ESPECIE_TITULO_USUARIO EU"),
                       QStringLiteral("  JOIN ZORVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = EU.ID_ESPECIE_TITULO"),
                       QStringLiteral(" WHERE EU.USUARIO = :USUARIO"),
                       QStringLiteral(" ORDER BY CASE E.CODIGO_ESPECIE WHEN 'DUP' THEN 1 WHEN 'TIT' THEN 2 ELSE 3 END,"),
                       QStringLiteral("          E.SEQUENCIAL_ESPECIE_TITULO")});
    especie.paramByName(QStringLiteral("USUARIO")).setAsString(usuarioDaEspecie());
    especie.open();
    campo("SEQUENCIAL_ESPECIE_TITULO").setAsInteger(especie.isEmpty() ? 0 : especie.field(0).asInteger());
    campo("CODIGO_ESPECIE").setValue(especie.isEmpty() ? QVariant() : especie.field(1).value());
    campo("DESCRICAO_ESPECIE_TITULO").setValue(especie.isEmpty() ? QVariant() : especie.field(2).value());

    const QVariant indice = PesquisaValor(QStringLiteral("ZORVE_FIS.EMPRESA"), QStringLiteral("codigo_indice"),
                                          QStringLiteral("Codigo_Empresa"), empresa);
    campo("CODIGO_INDICE").setValue(indice);
    campo("DESCRICAO_INDICE").setValue(
        PesquisaValor(QStringLiteral("ZORVE_FIN.INDICE"), QStringLiteral("descricao"), QStringLiteral("codigo_indice"), indice));
    for (const char* valor : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        campo(valor).setDisplayFormat(campo("VALOR").displayFormat());
    campo("DATA_EMISSAO").setAsDateTime(QDateTime(DataServidor().date(), QTime(0, 0)));
}

// The reads of the checks below, made from the title as the checks find it (no check before
// them changes what they read) and sent together in one round trip; the checks then run in
// their order on what came back. A read that a check makes only in some cases is sent only
// in those cases; those of contract and enrollment titles, rarer, are made by their checks.
struct TF_Titulo_Pagar::LeiturasDaGravacao {
    // A null pointer means that the read does not apply to this title, and the checks test for it.
    // This concerns diasEmissao, hoje, conta and situacao; the others are created for each save.
    std::unique_ptr<db::Query> especie, descricao, custo, prazo, fornecedor, ocorrencias, empresa, empresaLocal,
        especieDoUsuario, diasEmissao, hoje, conta, situacao;
};

TF_Titulo_Pagar::LeiturasDaGravacao TF_Titulo_Pagar::LeDadosDaGravacao() {
    db::Query& t = Q_TituloPagar;
    auto campo = [&t](const char* nome) -> db::Field& { return t.fieldByName(QLatin1String(nome)); };
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").value();
    LeiturasDaGravacao l;
    l.especie = ConsultaPesquisaValor(QStringLiteral("ZORVE_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                      QStringLiteral("Codigo_especie"), campo("CODIGO_ESPECIE").value());
    l.descricao = ConsultaPesquisaValor(QStringLiteral("ZORVE_FIN.DESCRICAO_TITULO"), QStringLiteral("DESCRICAO"),
                                        QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
    // Selects the constant 1, so a value says only that the title has cost lines.
    l.custo = ConsultaPesquisaValor(QStringLiteral("ZORVE_FIN.CUSTO_TITULO_PAGAR"), QStringLiteral("1"),
                                    QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
    l.prazo = ConsultaPesquisaValor(QStringLiteral("ZORVE_FIN.PARAMETROS"), QStringLiteral("dias_vencimento_futuro_pagar"),
                                    QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA_LOCAL").value());
    // The entity's active flag as EntidadeAtiva reads it (none is 0), beside the supplier.
    l.fornecedor = consultaDe({QStringLiteral("SELECT F.SITUACAO, F.ID_ENTIDADE,"),
                               QStringLiteral("       (SELECT E.ATIVA FROM ZORVE_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE) ATIVA"),
                               QStringLiteral("  FROM ZORVE_MAT.FORNECEDOR F"),
                               QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")},
                              {{"CODIGO_FORNECEDOR", campo("CODIGO_FORNECEDOR").value()}});
    // Adds up the numeric complements of the occurrences that raise the title's rebate. COALESCE
    // turns "no occurrences" into 0, and Q_TituloPagarBeforePost writes the sum into ABATIMENTO.
    l.ocorrencias =
        consultaDe({QStringLiteral("SELECT COALESCE(SUM(CAST(H.COMPLEMENTO AS NUMERIC)), 0) FROM ZORVE_FIN.HISTORICO_OCORRENCIA H"),
                    QStringLiteral("  JOIN ZORVE_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
                    QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND O.TIPO_COMPLEMENTO = 'N'"),
                    QStringLiteral("   AND O.CAMPO_MODIFICACAO = 'A' AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1")},
                   {{"SEQUENCIAL_TITULO_PAGAR", chave}});
    for (auto [consulta, coluna] : {std::pair{&l.empresa, "CODIGO_EMPRESA"}, std::pair{&l.empresaLocal, "CODIGO_EMPRESA_LOCAL"}})
        *consulta = ConsultaPesquisaValor(QStringLiteral("ZORVE.EMPRESAS_PERMITIDAS"), QStringLiteral("1"),
                                          QStringLiteral("CODIGO_EMPRESA"), campo(coluna).value());
    // The species the code names (codes are unique) granted to the user.
    l.especieDoUsuario =
        consultaDe({QStringLiteral("SELECT 1 FROM ZORVE_FIN.ESPECIE_TITULO_USUARIO EU"),
                    QStringLiteral("  JOIN ZORVE_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = EU.ID_ESPECIE_TITULO"),
                    QStringLiteral(" WHERE E.CODIGO_ESPECIE = :CODIGO_ESPECIE AND EU.USUARIO = :USUARIO")},
                   {{"CODIGO_ESPECIE", campo("CODIGO_ESPECIE").value()}, {"USUARIO", usuarioDaEspecie()}});
    // These two are created together, and the save relies on it: it tests diasEmissao and then
    // reads hoje without a test of its own.
    if (t.state() == db::Dataset::State::Insert && campo("ORIGEM").asString().startsWith(u'D')) {
        l.diasEmissao = consultaDe(kSqlDiasEmissaoTituloAvulso, {{"NOME", QLatin1String(kParametroDiasEmissao)}});
        l.hoje = consultaDe({QStringLiteral("SELECT zorve.sysdate() \"Data\" FROM dual")}, {});
    }
    const db::Field& favorecido = campo("CODIGO_FAVORECIDO");
    // A payee that is null or 0 means none. The query is then not created, and
    // AplicaContaDoFavorecido clears the account.
    if (!favorecido.isNull() && favorecido.asFloat() != 0)
        l.conta = consultaDe(
            {QStringLiteral("SELECT MIN(C.ID_CONTA_CORRENTE_ENTIDADE) FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE C"),
             QStringLiteral("  JOIN ZORVE_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE"),
             QStringLiteral("  JOIN ZORVE_MAT.FORNECEDOR FAV ON FAV.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO"),
             QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND FAV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO")},
            {{"CODIGO_FORNECEDOR", campo("CODIGO_FORNECEDOR").value()}, {"CODIGO_FAVORECIDO", favorecido.value()}});
    // The stored approval matters only when an edit changes the payee. Both sides go through
    // numero, so a change between null and 0 does not count as one.
    if (t.state() == db::Dataset::State::Edit && numero(favorecido.value()) != numero(favorecido.oldValue()))
        l.situacao = ConsultaPesquisaValor(QStringLiteral("ZORVE_FIN.TITULO_PAGAR"), QStringLiteral("SITUACAO_APROVACAO"),
                                           QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);

    std::vector<db::Query*> juntas;
    // A query added to the struct must be listed here too; otherwise it is created but stays
    // closed when its check reads it.
    for (const std::unique_ptr<db::Query>* q : {&l.especie, &l.descricao, &l.custo, &l.prazo, &l.fornecedor, &l.ocorrencias,
                                                &l.empresa, &l.empresaLocal, &l.especieDoUsuario, &l.diasEmissao, &l.hoje,
                                                &l.conta, &l.situacao})
        if (*q) juntas.push_back(q->get());
    db::Query::openTogether(juntas);
    return l;
}

// Completes and checks the title before it is written; a check that fails shows its message and
// throws Abort, so the post does not happen. The missing supplier is tested before
// LeDadosDaGravacao, which spares the round trip. Some fields are changed between the checks, so a
// refused title can keep those new values in the record window.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost() {
    db::Query& t = Q_TituloPagar;
    auto campo = [&t](const char* nome) -> db::Field& { return t.fieldByName(QLatin1String(nome)); };

    if (campo("MODALIDADE_PAGAMENTO").isNull()) campo("MODALIDADE_PAGAMENTO").setAsString(QStringLiteral("00"));
    if (campo("RAZAO_SOCIAL_FORNECEDOR").isNull()) {
        Dialogs::error(tr("Fornecedor inexistente ou inativo!"));
        throw Abort();
    }
    const LeiturasDaGravacao lidas = LeDadosDaGravacao();
    // An unknown species code is refused as a species the user may not use.
    const QVariant especie = ValorPesquisado(*lidas.especie);
    if (especie.isNull()) {
        Dialogs::error(tr("Espécie de título não permitida para o usuário! Por favor, verifique!"));
        if (Detalhe->DBEdit15->isVisible() && Detalhe->DBEdit15->isEnabled()) Detalhe->DBEdit15->setFocus();
        throw Abort();
    }
    // The key is derived again from the species code, so a code changed in the window wins over
    // the key set at insert.
    campo("SEQUENCIAL_ESPECIE_TITULO").setValue(especie);
    // The payee text comes from the title's stored description, cut to 40 characters; without a
    // description it becomes blank.
    campo("FAVORECIDO").setAsString(ValorPesquisado(*lidas.descricao).toString().left(40));

    if (campo("ORIGEM").asString() == QStringLiteral("C")) {
        bool numerica = false;
        const qint64 matricula = campo("DOCUMENTO").asString().trimmed().toLongLong(&numerica);
        const QVariant achou =
            numerica ? valorDe({QStringLiteral("SELECT 1 FROM ZORVE_ACAD.MATRICULA M"),
                                QStringLiteral("  JOIN ZORVE_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE"),
                                QStringLiteral("  JOIN ZORVE_ACAD.CURSO C ON C.ID_CURSO = S.ID_CURSO"),
                                QStringLiteral(" WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA AND M.ID_MATRICULA = :ID_MATRICULA")},
                               {{"CODIGO_EMPRESA", campo("CODIGO_EMPRESA").value()}, {"ID_MATRICULA", matricula}})
                     : QVariant();
        if (achou.isNull()) {
            Dialogs::error(tr("A matrícula informada não pertence a mesma empresa do título!"));
            throw Abort();
        }
    }

    // The due term limit applies to titles already distributed to cost lines.
    if (!ValorPesquisado(*lidas.custo).isNull()) {
        // Example: with a limit of 90, a title issued on 1 January of a common year may fall due
        // on 1 April, 90 days later, but not on 2 April. A limit of 0 or a missing parameter means
        // no limit.
        const int limite = static_cast<int>(numero(ValorPesquisado(*lidas.prazo)));
        const qint64 dias = campo("DATA_EMISSAO").asDateTime().date().daysTo(campo("DATA_VENCIMENTO").asDateTime().date());
        if (limite > 0 && dias > limite) {
            Dialogs::information(tr("Data vencimento maior que %1 dias!").arg(limite));
            throw Abort();
        }
    }

    VerificaFornecedor(lidas);
    VerificaContrato();

    const QVariant ocorrencias = primeiroValor(*lidas.ocorrencias);
    // The rebate is worked out again at each save from the occurrences, so a different amount
    // typed by hand is replaced. The field is written only when it differs, rounded to two
    // decimals.
    const Decimal abatimento = ocorrencias.isNull() ? Decimal::fromInt(0) : ocorrencias.value<Decimal>();
    if (campo("ABATIMENTO").isNull() || campo("ABATIMENTO").asDecimal() != abatimento)
        campo("ABATIMENTO").setAsDecimal(abatimento.round(2));

    VerificaEmpresasPermitidas(lidas);
    if (!campo("DESCONTO").isNull() && campo("DESCONTO").asDecimal() != Decimal::fromInt(0) && campo("DATA_DESCONTO").isNull()) {
        Dialogs::error(tr("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
                          "verifique!"));
        // Focus moves only to a control that is visible and enabled, since the save can also run
        // while the window shows it hidden or locked.
        if (Detalhe->DBDateEdit4->isVisible() && Detalhe->DBDateEdit4->isEnabled()) Detalhe->DBDateEdit4->setFocus();
        throw Abort();
    }
    VerificaEspecieDoUsuario(lidas);
    AtualizaTipoDesconto();
    // habilitarDataEmissao and ValidaDataEmissao on the days and date read with the others.
    if (lidas.diasEmissao) {
        // Zero days means the check is off. Otherwise the issue date must lie within that many
        // days before the server's date.
        const int dias = diasEmissao(primeiroValor(*lidas.diasEmissao));
        if (dias > 0) ValidaDataEmissao(dias, lidas.hoje->field(0).asDateTime().date());
    }
    AplicaContaDoFavorecido(lidas);
}

void TF_Titulo_Pagar::VerificaFornecedor(const LeiturasDaGravacao& lidas) {
    const db::Query& f = *lidas.fornecedor;
    // A code without a supplier row passes here; Q_TituloPagarBeforePost has already refused a
    // title whose supplier name is blank.
    if (f.isEmpty()) return;
    if (f.field(0).asString() == QStringLiteral("I")) {
        Dialogs::error(tr("ATENÇÃO: Este fornecedor está inativo !"));
        throw Abort();
    }
    // A supplier not linked to an entity skips this test. For a linked one, an entity that is
    // inactive refuses the title even if the supplier itself is active.
    if (!f.field(1).isNull() && f.field(2).asInteger() == 0) {
        Dialogs::error(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        throw Abort();
    }
}

void TF_Titulo_Pagar::VerificaContrato() {
    db::Query& t = Q_TituloPagar;
    auto zeroOuNulo = [&t](const char* nome) {
        const db::Field& f = t.fieldByName(QLatin1String(nome));
        return f.isNull() || f.asFloat() == 0;
    };
    // Applies to origin "T" titles that carry neither exchange contract field; those that carry
    // one need no ordinary contract.
    if (t.fieldByName(QStringLiteral("ORIGEM")).asString() != QStringLiteral("T") || !zeroOuNulo("CONTRATO_CAMBIO") ||
        !zeroOuNulo("ID_CONTRATO_CAMBIO"))
        return;
    if (zeroOuNulo("ID_CONTRATO")) {
        Dialogs::warning(tr("É necessário informar o contrato !"));
        throw Abort();
    }
    if (!ContratoDoFornecedor()) {
        Dialogs::warning(tr("Este contrato não pertence a este fornecedor !"));
        throw Abort();
    }
}

bool TF_Titulo_Pagar::ContratoDoFornecedor() {
    const db::Query& t = Q_TituloPagar;
    // A contract without a supplier fits any supplier. If the title's supplier is null the
    // comparison cannot be true in SQL, and then only such contracts match.
    return !valorDe({QStringLiteral("SELECT 1 FROM ZORVE_FIN.CONTRATO C"),
                     QStringLiteral("  JOIN ZORVE_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"),
                     QStringLiteral(" WHERE C.ID_CONTRATO = :ID_CONTRATO AND TC.SIGLA IN ('FO', 'DP', 'CG')"),
                     QStringLiteral("   AND (C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR OR C.CODIGO_FORNECEDOR IS NULL)")},
                    {{"ID_CONTRATO", t.fieldByName(QStringLiteral("ID_CONTRATO")).value()},
                     {"CODIGO_FORNECEDOR", t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()}})
                .isNull();
}

void TF_Titulo_Pagar::VerificaEmpresasPermitidas(const LeiturasDaGravacao& lidas) {
    // A missing row is the refusal: each query looks up one company code among those permitted.
    // The title's company is tested first, so with both forbidden only that message appears.
    if (ValorPesquisado(*lidas.empresa).isNull()) {
        Dialogs::error(tr("Empresa não permitida para este usuário! "));
        throw Abort();
    }
    if (ValorPesquisado(*lidas.empresaLocal).isNull()) {
        Dialogs::error(tr("Local de Cobrança não permitido para este usuário! "));
        throw Abort();
    }
}

void TF_Titulo_Pagar::VerificaEspecieDoUsuario(const LeiturasDaGravacao& lidas) {
    // An unknown code has been refused earlier in the save, so an empty result here means a known
    // species that was not granted to this user.
    if (!lidas.especieDoUsuario->isEmpty()) return;
    Dialogs::error(tr("Espécie de título não permitida para o usuário! Por favor, verifique!"));
    if (Detalhe->DBEdit15->isVisible() && Detalhe->DBEdit15->isEnabled()) Detalhe->DBEdit15->setFocus();
    throw Abort();
}

// The payee's account among the supplier entity's accounts; a payee of an approved title
// never changes, not even to none.
void TF_Titulo_Pagar::AplicaContaDoFavorecido(const LeiturasDaGravacao& lidas) {
    db::Query& t = Q_TituloPagar;
    db::Field& conta = t.fieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE"));
    // Without a payee the account is cleared. With one, the query takes the lowest account key
    // that links the two entities, and MIN gives null when there is none, which leaves the account
    // empty as well.
    if (!lidas.conta) conta.clear();
    else conta.setValue(primeiroValor(*lidas.conta));
    // The read is there only when an edit changed the payee, so an approved title can still be
    // saved with the same payee.
    if (!lidas.situacao) return;
    if (ValorPesquisado(*lidas.situacao).toString() == QStringLiteral("A")) {
        Dialogs::error(tr("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de "
                          "aprovação!"));
        throw Abort();
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost() {
    // With data replication in use, the company of a title that has been saved is locked in the
    // record window.
    if (numero(ConfiguracaoDaSessao(QStringLiteral("utiliza_replicacao_dados"))) == 1 && !Q_TituloPagar.fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull()) {
        Detalhe->DBEdit20->setReadOnly(true);
        Detalhe->DBEdit20->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        Detalhe->b_Empresa->setEnabled(false);
    }
    Detalhe->AplicaItensOrigem();
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit() {
    Q_TituloPagar.fieldByName(QStringLiteral("VALOR_LIQUIDO")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    Detalhe->AplicaItensOrigem();
    AplicaSituacaoArmazenada();
}

// The approval and due date as stored now: another desk may have approved or moved it.
void TF_Titulo_Pagar::AplicaSituacaoArmazenada() {
    db::Query q(Data_Base(),
                {QStringLiteral("SELECT T.SITUACAO_APROVACAO, CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN"),
                 QStringLiteral("       'Vistado' WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END SITUACAO, T.DATA_VENCIMENTO"),
                 QStringLiteral("  FROM ZORVE_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
    q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setValue(Q_TituloPagar.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    q.open();
    // If the title is no longer in the database, the record keeps the values it was opened with.
    if (q.isEmpty()) return;
    Q_TituloPagar.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).setValue(q.field(0).value());
    Q_TituloPagar.fieldByName(QStringLiteral("SITUACAO")).setValue(q.field(1).value());
    db::Field& vencimento = Q_TituloPagar.fieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // The due date is assigned only when the stored one differs, so an unchanged date is not
    // written over.
    if (vencimento.asDateTime() != q.field(2).asDateTime()) vencimento.setValue(q.field(2).value());
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete() {
    const QString origem = Q_TituloPagar.fieldByName(QStringLiteral("ORIGEM")).asString();
    // Titles of these four origins are deleted through their own windows; v_origem "O" lifts this
    // rule for the window that sets it.
    if (v_origem != QStringLiteral("O") && QStringList{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"),
                                                       QStringLiteral("O")}.contains(origem)) {
        Dialogs::information(tr("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                                "Conversão por suas respectivas Telas!"));
        throw Abort();
    }
    // Without the approval setting at 1, the records of approval are not consulted and the
    // deletion goes on.
    if (numero(ValorConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO"))) != 1) return;
    db::Query q(Data_Base(), {QStringLiteral("SELECT COUNT(*) FILTER (WHERE TIPO = 'A'), COUNT(*) FILTER (WHERE TIPO = 'V'),"),
                              QStringLiteral("       COUNT(*) FILTER (WHERE TIPO = 'R')"),
                              QStringLiteral("  FROM ZORVE_FIN.TITULO_PAGAR_APROVACAO"),
                              QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
    q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setValue(Q_TituloPagar.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    q.open();
    // The counts come from an aggregate without grouping, so there is a row even when the title
    // has no records. The first count above zero decides: a title both approved and checked is
    // reported as approved.
    const char* mensagem = q.field(0).asInteger() > 0   ? QT_TR_NOOP("Atenção! Não é permitido excluir um título já aprovado!")
                           : q.field(1).asInteger() > 0 ? QT_TR_NOOP("Atenção! Não é permitido excluir um título já vistado!")
                           : q.field(2).asInteger() > 0 ? QT_TR_NOOP("Atenção! Não é permitido excluir um título reprovado!")
                                                        : nullptr;
    if (!mensagem) return;
    Dialogs::information(tr(mensagem));
    throw Abort();
}

// ---- the advance hand-over ----------------------------------------------------------------------

void TF_Titulo_Pagar::AbreParaAdiantamento(double chave) {
    // The list window may not have been shown yet. Its company query is opened here, but the
    // company box is not filled, a case Q_TituloPagarAfterInsert allows for.
    if (!Q_Empresa.active()) Q_Empresa.open();
    // The bound controls are shown the title once, not the closed list first.
    Q_TituloPagar.disableControls();
    const auto mostra = qScopeGuard([this] { Q_TituloPagar.enableControls(); });
    Q_TituloPagar.close();
    Q_TituloPagar.sql().setText(sql_titulo_pagar);
    Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
    // Company 0 leaves out CRITERIO-E, so the title is found whatever its company.
    Q_TituloPagar.paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
    Q_TituloPagar.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco());
    // The three situations are bound as "S", but with a key set Q_TituloPagarBeforeOpen uses
    // CRITERIO-01 and does not read them.
    for (const char* situacao : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        Q_TituloPagar.paramByName(QLatin1String(situacao)).setAsString(QStringLiteral("S"));
    AbreUmTitulo();
}

QVariant TF_Titulo_Pagar::GeraTituloAdiantamento(const AdiantamentoDoTitulo& adiantamento,
                                                 const std::function<void(const QVariant& chave)>& vincula) {
    // Key 1 opens a practically empty list to insert into.
    AbreParaAdiantamento(1);
    titulo = true;
    // The insert runs Q_TituloPagarAfterInsert, so the assignments below replace its defaults; the
    // origin, for example, goes from "D" to "A".
    Q_TituloPagar.insert();
    auto campo = [this](const char* nome) -> db::Field& { return Q_TituloPagar.fieldByName(QLatin1String(nome)); };
    campo("CODIGO_EMPRESA").setAsFloat(adiantamento.codigo_empresa);
    campo("CODIGO_EMPRESA_LOCAL").setAsFloat(adiantamento.codigo_empresa_local);
    // A supplier code of 0 is left unset. The name looked up below then finds no supplier, and the
    // title cannot be saved until one is chosen.
    if (adiantamento.codigo_fornecedor != 0) campo("CODIGO_FORNECEDOR").setAsFloat(adiantamento.codigo_fornecedor);
    campo("DATA_EMISSAO").setAsDateTime(DataServidor());
    campo("DATA_VENCIMENTO_ORIGINAL").setAsDateTime(adiantamento.data_pagamento);
    campo("DATA_VENCIMENTO").setAsDateTime(adiantamento.data_pagamento);
    campo("CODIGO_INDICE").setAsInteger(1);
    campo("ORIGEM").setAsString(QStringLiteral("A"));
    campo("VALOR").setAsDecimal(adiantamento.valor);
    campo("NUMERO_TITULO").setAsString(adiantamento.numero_ordem);
    campo("NUMERO_TITULO_BANCO").setAsString(QStringLiteral("."));
    campo("CODIGO_EMPENHO").setValue(adiantamento.codigo_empenho);
    campo("SEQUENCIAL_ESPECIE_TITULO").setAsFloat(adiantamento.sequencial_especie_titulo);
    for (const char* especie : {"CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO"})
        campo(especie).setValue(PesquisaValor(QStringLiteral("ZORVE_FIN.ESPECIE_TITULO"),
                                              especie[0] == 'C' ? QStringLiteral("CODIGO_ESPECIE") : QStringLiteral("DESCRICAO"),
                                              QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), adiantamento.sequencial_especie_titulo));
    campo("COMPRA_GADO_APROVADA").setAsInteger(adiantamento.compra_gado_aprovada ? 1 : 0);
    campo("RAZAO_SOCIAL_FORNECEDOR").setValue(PesquisaValor(QStringLiteral("ZORVE_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                                            QStringLiteral("CODIGO_FORNECEDOR"), campo("CODIGO_FORNECEDOR").value()));
    // Kept before the record window opens, because afterwards the dataset may be on another record
    // or closed.
    const QVariant chave = campo("SEQUENCIAL_TITULO_PAGAR").value();

    Detalhe->AtivaOuDesativa = true;
    Detalhe->TravaAdiantamento = true;
    Detalhe->AoGravarTitulo = vincula;
    // Releases the lock and the callback on every way out; otherwise the next title saved in the
    // same window would be linked to this advance.
    const auto solta = qScopeGuard([this] {
        Detalhe->TravaAdiantamento = false;
        Detalhe->AoGravarTitulo = nullptr;
    });
    Detalhe->EditaTituloInserido(Q_TituloPagar);
    // The database is asked whether the key exists, since the window may have been left without
    // saving. Null tells the caller that no title was written.
    const QVariant gravado = PesquisaValor(QStringLiteral("ZORVE_FIN.TITULO_PAGAR"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                                           QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), chave);
    return gravado.isNull() ? QVariant() : QVariant(static_cast<qint64>(numero(gravado)));
}

bool TF_Titulo_Pagar::AlteraTituloAdiantamento(double chave) {
    AbreParaAdiantamento(chave);
    // Empty means that no title with this key passed the user's filter, so nothing is opened.
    if (Q_TituloPagar.isEmpty()) {
        Dialogs::information(tr("Usuário não possui direitos para alterar este vencimento !"));
        return false;
    }
    Detalhe->TravaAdiantamento = true;
    const auto solta = qScopeGuard([this] { Detalhe->TravaAdiantamento = false; });
    // Takes the same path as a change made from the list, so the approval rules apply here too.
    // The true returned afterwards says that the title was opened, not that it was changed.
    B_AlteraClick();
    return true;
}
