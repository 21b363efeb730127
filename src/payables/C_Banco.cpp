/*
 * Builds the widgets of the bank windows and ties their edits to dataset fields, leaving nearly
 * all behaviour to the classes derived from them. Small helpers make the edits and buttons with
 * the object names and focus rules the windows share. Edits write through a data source: the
 * detail and layout row windows own theirs, whose dataset is set later, while the cheque and
 * procedure windows receive the caller's and so edit the same bank. Only the line-and-column
 * dialog acts by itself, writing each change into the dataset it was given.
 */
#include "payables/C_Banco.h"

#include "framework/C_NumEdit.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// The context is the fixed text TF_Banco for all the windows, whatever class calls it, so
// translations must be filed under that name.
QString TextoBanco(const char* texto) { return QCoreApplication::translate("TF_Banco", texto); }

namespace {

// The binding is to the data source and not to a dataset, so an edit can be made before any
// dataset is set. A width of 0 leaves the size to the layout.
DBEdit* edit(QWidget* pai, const char* nome, db::DataSource* ds, const char* campo, int largura = 0) {
    auto* e = new DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->bind(ds, QLatin1String(campo));
    if (largura > 0) e->setFixedWidth(largura);
    return e;
}

// Typing goes in upper case, as the register keeps names and captions.
void Maiusculas(QLineEdit* e) {
    // The signal textEdited comes from the user's typing and not from setText, so the call below
    // does not run this handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
        if (t == t.toUpper()) return;
        // setText moves the cursor to the end. Without putting it back, typing a letter in the
        // middle of "BANCO" would send the next one after the final O.
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
}

// The button takes no focus, so a click on it does not count as leaving the edit beside it.
// Handlers that need the typed value in the record must see to that themselves.
QPushButton* pesquisa(QWidget* pai, const char* nome, const QString& hint) {
    auto* b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(hint);
    // Inside a dialog an auto-default button can be pressed by Enter; here Enter in an edit must
    // not open a search.
    b->setAutoDefault(false);
    b->setFixedSize(26, 24);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& hint = {}) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

// Hands the two buttons back through the reference arguments and connects neither, so each window
// decides what they do. The caller must add the returned layout to its own.
QHBoxLayout* okCancela(QWidget* pai, QPushButton*& ok, QPushButton*& cancela) {
    auto* h = new QHBoxLayout;
    h->addStretch();
    ok = botao(pai, "B_Ok", TextoBanco("&Ok"));
    cancela = botao(pai, "B_Cancela", TextoBanco("&Cancela"));
    h->addWidget(ok);
    h->addWidget(cancela);
    return h;
}

}  // namespace

// The column names must match fields of the query that the derived class gives MainTable. The grid
// is read-only because banks are changed in the detail window.
TCF_Banco::TCF_Banco(QWidget* parent) : TF_EntryGrid5(parent) {
    setObjectName(QStringLiteral("F_Banco"));
    setWindowTitle(TextoBanco("Banco"));
    B_Filtro->hide();
    Grid = new DBGrid(ClientArea);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setDataSource(&DS_MainTable);
    Grid->setReadOnly(true);
    Grid->addColumn(QStringLiteral("CODIGO_BANCO"), TextoBanco("Código"), 70);
    Grid->addColumn(QStringLiteral("NOME"), TextoBanco("Nome"), 300);
    Grid->addColumn(QStringLiteral("HOME_PAGE"), TextoBanco("Home Page"), 220);
    (new QVBoxLayout(ClientArea))->addWidget(Grid);
    resize(680, 440);
}

// DS_Banco has no dataset yet when the edits are bound to it; the derived window sets it each time
// it is shown. DBGrid1 likewise gets its columns here and its data source later.
TCF_BancoDetalhe::TCF_BancoDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_BancoDetalhe"));
    setWindowTitle(TextoBanco("Banco Detalhe"));
    QWidget* area = ClientArea;
    auto* l = new QVBoxLayout(area);
    auto* f = new QGridLayout;
    DBEdit1 = edit(area, "DBEdit1", &DS_Banco, "CODIGO_BANCO", 80);
    DBEdit2 = edit(area, "DBEdit2", &DS_Banco, "NOME");
    Maiusculas(DBEdit2);
    DBEdit3 = edit(area, "DBEdit3", &DS_Banco, "HOME_PAGE");
    DBEdit4 = edit(area, "DBEdit4", &DS_Banco, "NUMERO_CONTA", 120);
    b_conta = pesquisa(area, "b_conta", TextoBanco("Pesquisa Número das Contas"));
    DBEdit4->setLookupButton(b_conta);
    // The account's name is shown and not typed. It follows NUMERO_CONTA, which the derived window
    // looks up when DBEdit4 is left.
    DBText1 = new DBText(area);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->bind(&DS_Banco, QStringLiteral("NOME_CONTA_CORRENTE"));
    DBText1->setFrameShape(QFrame::StyledPanel);
    DBText1->setMinimumWidth(240);
    // Puts the label in column 0 of the given row; the caller places the edit in column 1 of the
    // same row.
    auto rotulo = [&](const char* texto, QWidget* buddy, int linha) {
        auto* r = new QLabel(TextoBanco(texto), area);
        r->setBuddy(buddy);
        f->addWidget(r, linha, 0);
    };
    rotulo("Banco", DBEdit1, 0);
    f->addWidget(DBEdit1, 0, 1, Qt::AlignLeft);
    rotulo("Nome", DBEdit2, 1);
    f->addWidget(DBEdit2, 1, 1);
    rotulo("Página Web", DBEdit3, 2);
    f->addWidget(DBEdit3, 2, 1);
    rotulo("Conta Corrente Default", DBEdit4, 3);
    auto* conta = new QHBoxLayout;
    conta->addWidget(DBEdit4);
    conta->addWidget(b_conta);
    conta->addWidget(DBText1, 1);
    f->addLayout(conta, 3, 1);
    l->addLayout(f);

    PageControl1 = new QTabWidget(area);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* t1 = new QHBoxLayout(TabSheet1);
    DBGrid1 = new DBGrid(TabSheet1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    DBGrid1->addColumn(QStringLiteral("ORDEM"), TextoBanco("Ordem"), 60);
    DBGrid1->addColumn(QStringLiteral("DESCRICAO"), TextoBanco("Descrição"), 180);
    DBGrid1->addColumn(QStringLiteral("NOME_CAMPO"), TextoBanco("Campo"), 150);
    DBGrid1->addColumn(QStringLiteral("POSICAO"), TextoBanco("Posição"), 60);
    DBGrid1->addColumn(QStringLiteral("TAMANHO"), TextoBanco("Tamanho"), 60);
    DBGrid1->addColumn(QStringLiteral("TIPO"), TextoBanco("Tipo"), 40);
    t1->addWidget(DBGrid1, 1);
    auto* lado = new QVBoxLayout;
    B_AdicionaPagamento = botao(TabSheet1, "B_AdicionaPagamento", TextoBanco("Adiciona"), TextoBanco("Adiciona Pagamento Eletrônico"));
    B_ModificaPagamento = botao(TabSheet1, "B_ModificaPagamento", TextoBanco("Modifica"), TextoBanco("Modifica Pagamento Eletrônico"));
    B_ExcluiPagamento = botao(TabSheet1, "B_ExcluiPagamento", TextoBanco("Exclui"), TextoBanco("Exclui Pagamento Eletrônico"));
    B_Copia = botao(TabSheet1, "B_Copia", TextoBanco("Cópia"));
    // Clicking these leaves the focus in the edit being typed in, so their handlers have to bring
    // pending input into the record before they use it.
    for (QPushButton* b : {B_AdicionaPagamento, B_ModificaPagamento, B_ExcluiPagamento, B_Copia}) {
        b->setFocusPolicy(Qt::NoFocus);
        lado->addWidget(b);
    }
    lado->addStretch();
    t1->addLayout(lado);
    PageControl1->addTab(TabSheet1, TextoBanco("Pagamento Eletrônico"));
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* t2 = new QHBoxLayout(TabSheet2);
    B_Cheque = botao(TabSheet2, "B_Cheque", TextoBanco("C&heque"));
    B_Boleto = botao(TabSheet2, "B_Boleto", TextoBanco("&Boleto"));
    t2->addWidget(B_Cheque, 0, Qt::AlignTop);
    t2->addWidget(B_Boleto, 0, Qt::AlignTop);
    t2->addStretch();
    PageControl1->addTab(TabSheet2, TextoBanco("Modelos"));
    l->addWidget(PageControl1, 1);

    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view the point comes in viewport coordinates. Mapping it from the grid
    // itself would shift the menu by the height of the column titles.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->exec(DBGrid1->viewport()->mapToGlobal(p)); });
    // With the menu's actions on the grid too, their shortcuts work while the grid has the focus.
    // The list is read once here, so an action put in the menu later would not be added.
    DBGrid1->addActions(PopupMenu2->actions());
    FirstTabField = DBEdit1;
    resize(800, 500);
}

// The edits are bound to this window's own DS_ConfigBoleto, which the derived class points at the
// layout query of the bank window.
TCF_BancoConfigBoleto::TCF_BancoConfigBoleto(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_BancoConfigBoleto"));
    setWindowTitle(TextoBanco("Detalhes Pagamento Eletrônico"));
    QWidget* area = ClientArea;
    auto* f = new QFormLayout(area);
    DBEdit1 = edit(area, "DBEdit1", &DS_ConfigBoleto, "ORDEM", 80);
    DBEdit2 = edit(area, "DBEdit2", &DS_ConfigBoleto, "NOME_CAMPO", 220);
    B_Campo = pesquisa(area, "B_Campo", TextoBanco("Pesquisa Campo"));
    DBEdit2->setLookupButton(B_Campo);
    DBEdit3 = edit(area, "DBEdit3", &DS_ConfigBoleto, "DESCRICAO");
    Maiusculas(DBEdit3);
    DBEdit4 = edit(area, "DBEdit4", &DS_ConfigBoleto, "POSICAO", 80);
    DBEdit5 = edit(area, "DBEdit5", &DS_ConfigBoleto, "TAMANHO", 80);
    DBRadioGroup1 = new DBRadioGroup(area);
    DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->setTitle(TextoBanco(" Tipo "));
    // The labels are for the user and the second list is what TIPO stores: "Código Barra" is 0 and
    // "Linha Digitável" is 1. The layout copy uses the same two numbers, so they must change
    // together.
    DBRadioGroup1->setItems({TextoBanco("Código Barra"), TextoBanco("Linha Digitável")}, {QStringLiteral("0"), QStringLiteral("1")}, 2);
    DBRadioGroup1->bind(&DS_ConfigBoleto, QStringLiteral("TIPO"));
    auto* campo = new QHBoxLayout;
    campo->addWidget(DBEdit2);
    campo->addWidget(B_Campo);
    campo->addStretch();
    // A row is either the edit alone or a layout that already holds it with its search button. The
    // label belongs to the edit in both cases, which is why the buddy is passed separately.
    auto linha = [&](const char* texto, QWidget* buddy, QLayout* conteudo) {
        auto* r = new QLabel(TextoBanco(texto), area);
        r->setBuddy(buddy);
        if (conteudo) f->addRow(r, conteudo);
        else f->addRow(r, buddy);
    };
    linha("Ordem", DBEdit1, nullptr);
    linha("Campo", DBEdit2, campo);
    linha("Descrição", DBEdit3, nullptr);
    linha("Posição", DBEdit4, nullptr);
    linha("Tamanho", DBEdit5, nullptr);
    f->addRow(DBRadioGroup1);
    FirstTabField = DBEdit1;
    resize(460, 280);
}

// The source bank is shown in labels and cannot be changed here. The derived class reads its code
// back from L_BancoOrigem, so that label must hold the bare number.
TCF_BancoCopiaConfigBoleto::TCF_BancoCopiaConfigBoleto(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_BancoCopiaConfigBoleto"));
    setWindowTitle(TextoBanco("Copiar Configuração do Boleto de um Banco para Outro"));
    auto* l = new QVBoxLayout(this);
    auto* origem = new QGroupBox(TextoBanco("Banco Origem"), this);
    auto* o = new QHBoxLayout(origem);
    L_BancoOrigem = new QLabel(origem);
    L_BancoOrigem->setObjectName(QStringLiteral("L_BancoOrigem"));
    L_NomeBancoOrigem = new QLabel(origem);
    L_NomeBancoOrigem->setObjectName(QStringLiteral("L_NomeBancoOrigem"));
    o->addWidget(L_BancoOrigem);
    o->addWidget(L_NomeBancoOrigem, 1);
    l->addWidget(origem);
    auto* tipo = new QGroupBox(TextoBanco("Tipo Origem"), this);
    auto* t = new QHBoxLayout(tipo);
    CheckBox1 = new QCheckBox(TextoBanco("Código de Barras"), tipo);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = new QCheckBox(TextoBanco("Linha Digitável"), tipo);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    // Both types start ticked, so pressing Ok with just a destination copies the whole layout.
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);
    t->addWidget(CheckBox1);
    t->addWidget(CheckBox2);
    t->addStretch();
    l->addWidget(tipo);
    auto* destino = new QGroupBox(TextoBanco("Banco Destino"), this);
    auto* d = new QHBoxLayout(destino);
    NumEdit1 = new TNumEdit(destino);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    // A bank code is a whole number, shown without decimals or thousands separator: 1234 and not
    // 1.234.
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(false);
    NumEdit1->setFixedWidth(80);
    b_banco = pesquisa(destino, "b_banco", TextoBanco("Pesquisa Banco"));
    L_NomeBancoDestino = new QLabel(destino);
    L_NomeBancoDestino->setObjectName(QStringLiteral("L_NomeBancoDestino"));
    d->addWidget(NumEdit1);
    d->addWidget(b_banco);
    d->addWidget(L_NomeBancoDestino, 1);
    l->addWidget(destino);
    l->addLayout(okCancela(this, B_Ok, B_Cancela));
    resize(460, 240);
}

// The data source belongs to the caller, so the name typed here goes into the bank already being
// edited in the detail window and no record is loaded.
TCF_BancoNomeProcedureBoleto::TCF_BancoNomeProcedureBoleto(db::DataSource* banco, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_BancoNomeProcedureBoleto"));
    setWindowTitle(TextoBanco("Impressão de Boletos"));
    auto* l = new QVBoxLayout(this);
    auto* r = new QLabel(TextoBanco("Nome do procedimento que imprimirá os Boletos"), this);
    DBEdit1 = edit(this, "DBEdit1", banco, "PROCEDURE_IMPRIME_BOLETO");
    r->setBuddy(DBEdit1);
    l->addWidget(r);
    l->addWidget(DBEdit1);
    l->addLayout(okCancela(this, B_Ok, B_Cancela));
    resize(420, 120);
}

// The buttons are a picture of a cheque, one for each printed item. Where they sit on screen says
// nothing of where the item prints; that comes from the bank's line and column fields.
TCF_BancoDetalheCheque::TCF_BancoDetalheCheque(db::DataSource* banco, QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_BancoDetalheCheque"));
    setWindowTitle(TextoBanco("Cheque"));
    auto* l = new QVBoxLayout(ClientArea);
    Cheque = new QFrame(ClientArea);
    Cheque->setObjectName(QStringLiteral("Cheque"));
    // The items are placed by pixel coordinates, outside any layout, so the frame must keep this
    // size to hold them.
    Cheque->setFixedSize(640, 280);
    // The first rule finds the frame by its object name, so renaming the frame would lose its
    // background and border.
    Cheque->setStyleSheet(QStringLiteral("#Cheque { background-color: #e8f0e0; border: 1px solid #7a8f6a; }"
                                         " QPushButton { text-align: left; background: transparent; border: 1px dotted #7a8f6a; padding: 2px; }"));
    // Parents each button to Cheque, which must therefore exist before the first call.
    auto item = [this](const char* nome, const QString& texto, int x, int y, int largura) {
        auto* b = new QPushButton(texto, Cheque);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        b->setGeometry(x, y, largura, 24);
        return b;
    };
    B_Valor = item("B_Valor", TextoBanco("&R$ 1.234,78"), 470, 20, 150);
    B_Extenso1 = item("B_Extenso1", TextoBanco("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "), 60, 70, 560);
    // The filling asterisks are joined after translation, so they stay out of the translated text.
    B_Extenso2 = item("B_Extenso2", TextoBanco("&Oito Centavos)") + QStringLiteral(" ****************************************"), 20, 110, 600);
    B_Nominal = item("B_Nominal", TextoBanco("Nome da Empresa"), 40, 150, 400);
    B_Data = item("B_Data", TextoBanco("Cidade, Dia de Mês "), 300, 200, 230);
    B_Ano = item("B_Ano", TextoBanco("Ano"), 540, 200, 80);
    l->addWidget(Cheque);
    auto* f = new QHBoxLayout;
    DBEdit1 = edit(ClientArea, "DBEdit1", banco, "QUANTIDADE_LINHAS", 70);
    DBEdit2 = edit(ClientArea, "DBEdit2", banco, "LARGURA", 70);
    auto* r1 = new QLabel(TextoBanco("Quantidade Linhas"), ClientArea);
    r1->setBuddy(DBEdit1);
    auto* r2 = new QLabel(TextoBanco("Largura"), ClientArea);
    r2->setBuddy(DBEdit2);
    f->addWidget(r1);
    f->addWidget(DBEdit1);
    f->addSpacing(20);
    f->addWidget(r2);
    f->addWidget(DBEdit2);
    f->addStretch();
    l->addLayout(f);
}

// One dialog serves all the cheque items: the caller names the two fields, and the spin boxes read
// and write only those.
TCF_BancoDetalheChequeValores::TCF_BancoDetalheChequeValores(db::Dataset& banco, const QString& campoLinha,
                                                             const QString& campoColuna, const QString& titulo, QWidget* parent)
    : QDialog(parent), banco_(banco) {
    setWindowTitle(titulo);
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    auto spin = [&](const char* nome, const QString& campo) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QLatin1String(nome));
        // Must come before setValue: a spin box starts with a maximum of 99, so a stored column of
        // 120 would be shown as 99.
        s->setRange(0, 999);
        const db::Field& fld = banco.fieldByName(campo);
        // A null position shows as 0. As the signal is connected on the next line, after the value
        // is set, loading neither writes that 0 nor puts the bank in edit mode.
        s->setValue(fld.isNull() ? 0 : static_cast<int>(fld.asInteger()));
        // The field name is captured by copy because the handler outlives the constructor's
        // arguments.
        connect(s, &QSpinBox::valueChanged, this, guard([this, campo](int v) { Escreve(campo, v); }));
        return s;
    };
    SpinEdit1 = spin("SpinEdit1", campoLinha);
    SpinEdit2 = spin("SpinEdit2", campoColuna);
    f->addRow(TextoBanco("Linha"), SpinEdit1);
    f->addRow(TextoBanco("Coluna"), SpinEdit2);
    l->addLayout(f);
    l->addLayout(okCancela(this, B_Ok, B_Cancela));
    // By now each change is already in the record, so the buttons only end the dialog with their
    // result.
    connect(B_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(B_Cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void TCF_BancoDetalheChequeValores::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    SpinEdit1->setFocus();
}

// Runs for each step of a spin box, so going from 10 to 12 with the arrows writes 11 and then 12.
// Nothing is posted here; that is left to the window that owns the bank's record.
void TCF_BancoDetalheChequeValores::Escreve(const QString& campo, int valor) {
    // A field can be set only while the dataset is editing, and a bank that was just being browsed
    // is not.
    if (!banco_.isEditing()) banco_.edit();
    banco_.fieldByName(campo).setAsInteger(valor);
}
