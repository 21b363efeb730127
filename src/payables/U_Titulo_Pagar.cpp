#include "payables/U_Titulo_Pagar.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NaoConstruidos.h"
#include "framework/U_Relatorio_Default.h"
#include "payables/U_Titulo_PagarSql.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/DisplayFormat.h"
#include "platform/widgets/DBGrid.h"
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

#include <stdexcept>

namespace {

// The search fields of ComboBox1, in order, with the parameter each binds and its kind.
enum class Tipo { Texto, Numero, Data };
struct CampoPesquisa {
    const char* caption;
    const char* parametro;
    Tipo tipo;
};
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
    return {};
}

QString simNao(bool marcado) { return marcado ? QStringLiteral("S") : QStringLiteral("N"); }

double numero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toDouble();
    return v.toDouble();
}

// The "PagFor" column: the first icon for a title without a pending electronic payment,
// the second otherwise, 14 pixels from the cell's left and 2 from its top.
class PagForDelegate : public QStyledItemDelegate {
public:
    PagForDelegate(const QIcon& semRetorno, const QIcon& aguardando, QObject* parent)
        : QStyledItemDelegate(parent), semRetorno_(semRetorno), aguardando_(aguardando) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem fundo(option);
        initStyleOption(&fundo, index);
        const bool pendente = fundo.text.trimmed() != QStringLiteral("0") && !fundo.text.trimmed().isEmpty();
        fundo.text.clear();
        QStyledItemDelegate::paint(painter, fundo, QModelIndex());
        const QIcon& icone = pendente ? aguardando_ : semRetorno_;
        icone.paint(painter, QRect(option.rect.left() + 14, option.rect.top() + 2, 16, 16));
    }

private:
    QIcon semRetorno_, aguardando_;
};

}  // namespace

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
    Q_TituloPagar.beforeOpen = [this](db::Dataset&) { Q_TituloPagarBeforeOpen(); };
    Q_TituloPagar.afterOpen = [this](db::Dataset&) { Q_TituloPagarAfterOpen(); };
    MainTable = &Q_TituloPagar;

    MontaImagens();
    MontaJanela();
    MontaGrade();
    MarcaNaoConstruidos();
    resize(1180, 700);

    Detalhe = new TF_Titulo_Pagar_Detalhe(this);
    Detalhe->MainTable = &Q_TituloPagar;
    sql_titulo_pagar = Q_TituloPagar.sql().text();
    Q_BloqueiaAlteracaoTitulo.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(numero(EmpresaAtual()));
    Q_BloqueiaAlteracaoTitulo.open();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar() = default;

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
    B_Recibo->hide();
    auto* barra = static_cast<QBoxLayout*>(ToolBar1->layout());
    barra->removeWidget(B_Sair);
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
    connect(Combo_Empresa, QOverload<int>::of(&QComboBox::activated), this, guard([this] { Combo_EmpresaCloseUp(); }));

    auto* rotuloCampo = new QLabel(tr("&Campo"), painel);
    ComboBox1 = new QComboBox(painel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const CampoPesquisa& c : kCampos) ComboBox1->addItem(QString::fromUtf8(c.caption));
    rotuloCampo->setBuddy(ComboBox1);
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
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox4->setChecked(false); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this](bool marcado) {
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
    for (const auto& [campo, titulo] : colunas) DBGrid1->addColumn(QLatin1String(campo), tr(titulo));
    DBGrid1->columnByField(QStringLiteral("RETORNO"))->setWidth(40).setAlignment(Qt::AlignCenter);
    DBGrid1->setItemDelegateForColumn(10, new PagForDelegate(Image1, Image2, DBGrid1));
    DBGrid1->setReadOnly(true);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setCellStyle([this](int row, const GridColumn& column, CellStyle& style) { ColoreLinha(row, column, style); });
    connect(DBGrid1, &DBGrid::titleClicked, this, guard([this](const GridColumn& c) { OnCliqueTitulo(c); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, guard([this] { B_AlteraClick(); }));
}

// Every control here whose action comes with a later piece of the payables stays visibly off.
void TF_Titulo_Pagar::MarcaNaoConstruidos() {
    auto* naoConstruidos = new TNaoConstruidos(this);
    naoConstruidos->adiciona({B_Recibo});
}

// A selected cell of the focused grid keeps the selection's white text.
void TF_Titulo_Pagar::ColoreLinha(int row, const GridColumn&, CellStyle& style) const {
    if (DBGrid1->hasFocus() && DBGrid1->isRowSelected(row)) style.text = Qt::white;
    else style.text = CorDaLinha(row);
}

QColor TF_Titulo_Pagar::CorDaLinha(int row) const {
    if (!DBGrid1->valueAt(row, QStringLiteral("DATA_BAIXA")).isNull()) return {};
    const QDate vencimento = DBGrid1->valueAt(row, QStringLiteral("DATA_VENCIMENTO")).toDateTime().date();
    return vencimento.isValid() && vencimento < QDate::currentDate() ? QColor(Qt::red) : QColor(Qt::blue);
}

void TF_Titulo_Pagar::FormShow() {
    AbreEmpresas();
    Combo_Empresa->setCurrentIndex(std::max(0, Combo_Empresa->findData(0.0)));
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    B_PesquisaClick();
    B_Recibo->setVisible(numero(ValorConfiguracao(QStringLiteral("Recibo_Titulo_Pagar"))) == 1);
    titulo = false;
    v_atualiza_modalidade = false;
    v_valor_titulo = 0;
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow();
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
    const bool porValor = campo >= 0 && kCampos[campo].tipo != Tipo::Texto;
    ComboBox2->clear();
    ComboBox2->addItems(porValor ? kOperadoresValor : kOperadoresTexto);
    ComboBox2->setCurrentIndex(0);
}

void TF_Titulo_Pagar::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F9) guard([this] { B_PesquisaClick(); })();
    else TF_EntryGrid2::keyPressEvent(event);
}

void TF_Titulo_Pagar::DefineParametrosDaPesquisa(bool retornoPagFor) {
    Q_TituloPagar.close();
    Q_TituloPagar.sql().setText(sql_titulo_pagar);
    Q_TituloPagar.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Combo_Empresa->currentData().toDouble());
    Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    Q_TituloPagar.paramByName(QStringLiteral("ABERTO")).setAsString(simNao(CheckBox1->isChecked()));
    Q_TituloPagar.paramByName(QStringLiteral("LIQUIDADO")).setAsString(simNao(CheckBox2->isChecked()));
    Q_TituloPagar.paramByName(QStringLiteral("VENCIDO")).setAsString(simNao(CheckBox3->isChecked()));
    if (retornoPagFor) Q_TituloPagar.paramByName(QStringLiteral("RETORNO_PAGFOR")).setAsInteger(CheckBox4->isChecked() ? 1 : 0);
    else if (Q_TituloPagar.paramByName(QStringLiteral("RETORNO_PAGFOR")).isNull())
        Q_TituloPagar.paramByName(QStringLiteral("RETORNO_PAGFOR")).setAsInteger(0);
}

void TF_Titulo_Pagar::B_PesquisaClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // A search text that is no number or date for its field is refused before the list is
    // touched, so the list stays as it was.
    const int campo = ComboBox1->currentIndex();
    const QString texto = Word_Search->text().trimmed();
    if (!texto.isEmpty() && kCampos[campo].tipo == Tipo::Numero) {
        try {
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
    DefineParametrosDaPesquisa(true);
    Q_TituloPagar.open();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp() {
    DefineParametrosDaPesquisa(false);
    Q_TituloPagar.open();
}

void TF_Titulo_Pagar::VoltaPesquisaPadrao() {
    Q_TituloPagar.close();
    Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    Combo_Empresa->setCurrentIndex(std::max(0, Combo_Empresa->findData(0.0)));
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change();
    Word_Search->clear();
    B_PesquisaClick();
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen() {
    AtivaBlocoSql(Q_TituloPagar, TituloPagarSql::blocos(), false);
    const QString usuario = UsuarioBanco().trimmed();
    Q_TituloPagar.paramByName(QStringLiteral("HOJE")).setAsDateTime(QDateTime(DataServidor().date(), QTime(0, 0)));
    Q_TituloPagar.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);

    QStringList ligados = {QStringLiteral("CRITERIO-U2")};
    if (FlagDoFuncionario("VISUALIZAR_TITULO_PAGAR").value_or(0) == 0) ligados << QStringLiteral("CRITERIO-U");
    if (numero(Q_TituloPagar.paramByName(QStringLiteral("EMPRESA")).value()) != 0) ligados << QStringLiteral("CRITERIO-E");
    if (numero(Q_TituloPagar.paramByName(QStringLiteral("RETORNO_PAGFOR")).value()) == 1) ligados << QStringLiteral("CRITERIO-R");
    if (numero(Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).value()) != 0) {
        ligados << QStringLiteral("CRITERIO-01");
    } else {
        auto marcado = [this](const char* p) {
            return Q_TituloPagar.paramByName(QLatin1String(p)).value().toString() == QStringLiteral("S");
        };
        ligados << blocosDaSituacao(marcado("ABERTO"), marcado("LIQUIDADO"), marcado("VENCIDO"));
    }
    AtivaBlocoSql(Q_TituloPagar, ligados, true);
    AplicaPesquisa();
}

// The typed search: its field's block on with the chosen operator, the value cased, wrapped
// for the text operators and bound with the field's type.
void TF_Titulo_Pagar::AplicaPesquisa() {
    QString texto = Word_Search->text();
    if (texto.isEmpty() || (numero(Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).value()) != 0 &&
                            ComboBox1->currentIndex() != 1))
        return;
    const int campo = ComboBox1->currentIndex();
    const QString bloco = QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
    const QString operador = ComboBox2->currentText();
    AtivaBlocoSql(Q_TituloPagar, {bloco}, true);
    AplicaOperadorCriterio(bloco, operador);

    if (RadioMaiuscula->isChecked()) texto = texto.toUpper();
    else if (RadioMinuscula->isChecked()) texto = texto.toLower();
    texto = texto.trimmed();
    if (operador == QStringLiteral("Contendo")) texto = u'%' + texto + u'%';
    else if (operador == QStringLiteral("Iniciado")) texto += u'%';
    else if (operador == QStringLiteral("Finalizado")) texto = u'%' + texto;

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
    if (!texto && !kOperadoresValor.contains(operador)) throw std::invalid_argument("operador de pesquisa inválido");
    QStringList linhas = Q_TituloPagar.sql().lines();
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
    for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        Q_TituloPagar.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral(",0.0000"));
}

bool TF_Titulo_Pagar::AlteraTituloAprovado(double codigo_empresa) {
    Q_BloqueiaAlteracaoTitulo.close();
    Q_BloqueiaAlteracaoTitulo.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigo_empresa);
    Q_BloqueiaAlteracaoTitulo.open();
    return !Q_BloqueiaAlteracaoTitulo.isEmpty() &&
           Q_BloqueiaAlteracaoTitulo.fieldByName(QStringLiteral("ALTERA_TITULO_PAGAR")).asFloat() != 0;
}

void TF_Titulo_Pagar::B_NovoClick() {
    Detalhe->AtivaOuDesativa = true;
    Detalhe->b_parcela->setEnabled(true);
    Detalhe->NovoRegistro(Q_TituloPagar);
}

// A title with no approval and no check, or of a company that lets approved titles change,
// opens for change (or view only without the update right); any other opens locked.
void TF_Titulo_Pagar::B_AlteraClick() {
    if (!Q_TituloPagar.active() || Q_TituloPagar.isEmpty()) return;
    const bool semAprovacao = Q_TituloPagar.fieldByName(QStringLiteral("EXISTE_APROVACAO")).asFloat() == 0 &&
                              Q_TituloPagar.fieldByName(QStringLiteral("EXISTE_VISTO")).asFloat() == 0;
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
    resumo->beforePrint = [this, resumo] {
        for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_PAGO"}) {
            Decimal soma = Decimal::fromInt(0);
            const int coluna = Q_TituloPagar.fieldByName(QLatin1String(campo)).index();
            for (int linha = 0; linha < Q_TituloPagar.fetchedCount(); ++linha) {
                const QVariant v = Q_TituloPagar.valueAt(linha, coluna);
                if (v.metaType() == QMetaType::fromType<Decimal>()) soma = soma + v.value<Decimal>();
            }
            for (const auto& e : resumo->elements())
                if (e->name == QStringLiteral("ppTotal_") + QLatin1String(campo))
                    static_cast<Label*>(e.get())->setText(DisplayFormat(QStringLiteral("##,##0.00")).format(soma));
        }
    };
}
