/*
 * Builds the record window for an advance payment of a purchase order. The payment's own data
 * fills the outer grid, and the payee's bank data sits in a group box with a grid of its own. The
 * controls are bound to the caller's single data source, except the check box that asks to update
 * the supplier's account, which is tied to no field. Each part creates its controls first and then
 * places them with a running row number, n outside and m inside the group.
 */
#include "purchase/C_OrdemCompraAdiantamento.h"

#include "platform/widgets/DBControls.h"
#include "purchase/C_ControlesRegistro.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace registro;

TCF_OrdemCompraAdiantamento::TCF_OrdemCompraAdiantamento(db::DataSource* ds, QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("F_OrdemCompraAdiantamento"));
    setWindowTitle(tr("Adiantamentos"));
    B_Imprimir = addToolButton(QStringLiteral("B_Imprimir"), tr("&Imprimir"), tr("Imprimir o adiantamento"));
    // Clicking the print button leaves the focus in the field being edited, so a click alone does
    // not make that field lose focus.
    B_Imprimir->setFocusPolicy(Qt::NoFocus);
    QWidget* area = ClientArea;
    auto* l = new QGridLayout(area);

    AdrockDBDateTimeEdit1 = new DBDateEdit(area);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->bind(ds, QStringLiteral("Data Pagamento"));
    DBEdit1 = edit(area, "DBEdit1", ds, "Valor", 120);
    DBComboBox1 = new DBComboBox(area);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    // These items are plain literals, the same in every interface language, while the captions
    // around them go through tr(). They are set before bind(), so they are already there if
    // binding shows a value at once.
    DBComboBox1->setItems({QStringLiteral("COMPRA"), QStringLiteral("ICMS COMPRA"), QStringLiteral("FRETE"),
                           QStringLiteral("ICMS FRETE"), QStringLiteral("TAXA"), QStringLiteral("GTA"), QStringLiteral("OUTROS")});
    DBComboBox1->bind(ds, QStringLiteral("Tipo"));
    DBLookupComboBox1 = new DBLookupComboBox(area);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(260);
    DBLookupComboBox1->bind(ds, QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"));
    DBCheckBox1 = new DBCheckBox(area);
    DBCheckBox1->setObjectName(QStringLiteral("DBCheckBox1"));
    DBCheckBox1->setText(tr("Deduzir do Acerto Final"));
    // The field holds text, "1" or "0", for the two states of the box.
    DBCheckBox1->setValues(QStringLiteral("1"), QStringLiteral("0"));
    DBCheckBox1->bind(ds, QStringLiteral("DEDUZ_ACERTO_FINAL"));
    DBEdit6 = edit(area, "DBEdit6", ds, "CODIGO_EMPENHO", 90);
    SpeedButton1 = pesquisa(area, "SpeedButton1", tr("Pesquisa Empenho"));
    DBTextEmpenho = texto(area, "DBTextEmpenho", ds, "DESCRICAO_EMPENHO");
    LabelEmpenho = new QLabel(tr("Empenho"), area);
    LabelEmpenho->setObjectName(QStringLiteral("LabelEmpenho"));
    DBEdit7 = edit(area, "DBEdit7", ds, "CODIGO_EMPRESA_LOCAL", 90);
    SpeedButton2 = pesquisa(area, "SpeedButton2", tr("Pesquisa Empresa"));
    DBTextEmpresa = texto(area, "DBTextEmpresa", ds, "RAZAO_SOCIAL_EMPRESA");

    int n = 0;
    // Places a caption and its controls on row n, then advances n. The caption label is created
    // here and not kept, so a row whose label must stay reachable is written out by hand, as
    // LabelEmpenho's is below.
    auto campo = [&](const QString& titulo, QLayout* conteudo) {
        l->addWidget(new QLabel(titulo, area), n, 0);
        l->addLayout(conteudo, n++, 1);
    };
    campo(tr("Data Pagamento"), linha({AdrockDBDateTimeEdit1}));
    campo(tr("Valor"), linha({DBEdit1}));
    campo(tr("Tipo"), linha({DBComboBox1}));
    campo(tr("Espécie Título"), linha({DBLookupComboBox1}));
    // The box carries its own text, so it sits in column 1 with no caption beside it and still
    // uses up row 4.
    l->addWidget(DBCheckBox1, n++, 1);
    l->addWidget(LabelEmpenho, n, 0);
    l->addLayout(linha({DBEdit6, SpeedButton1, DBTextEmpenho}), n++, 1);
    campo(tr("Local"), linha({DBEdit7, SpeedButton2, DBTextEmpresa}));

    // The controls inside take grupo as parent, not area, so hiding or disabling the group acts on
    // all of them.
    auto* grupo = new QGroupBox(tr("Favorecido"), area);
    grupo->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(grupo);
    DBEdit2 = edit(grupo, "DBEdit2", ds, "Favorecido", 340);
    SpeedButton3 = pesquisa(grupo, "SpeedButton3", tr("Pesquisa Bancos"));
    DBEdit3 = edit(grupo, "DBEdit3", ds, "Banco", 70);
    SpeedButton12 = pesquisa(grupo, "SpeedButton12", tr("Pesquisa Bancos"));
    DBTextBanco = texto(grupo, "DBTextBanco", ds, "Nome Banco");
    // This field name has an accent. edit() reads names as UTF-8, so the source must stay in that
    // encoding for the name to match the data source's field.
    DBEdit4 = edit(grupo, "DBEdit4", ds, "Agência", 80);
    DBEdit8 = edit(grupo, "DBEdit8", ds, "DIGITO_AGENCIA", 30);
    DBEdit5 = edit(grupo, "DBEdit5", ds, "Conta Corrente", 120);
    DBEdit9 = edit(grupo, "DBEdit9", ds, "DIGITO_CONTA_CORRENTE", 30);
    DBRadioGroup1 = new DBRadioGroup(grupo);
    DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->setTitle(tr("Tipo"));
    // Captions and stored values pair up by position: "Conta Corrente" goes with "1" and "Conta
    // Poupança" with "2". Only the captions are translated, so the two lists must keep the same
    // order and length.
    DBRadioGroup1->setItems({tr("Conta Corrente"), tr("Conta Poupança")}, {QStringLiteral("1"), QStringLiteral("2")}, 2);
    DBRadioGroup1->bind(ds, QStringLiteral("TIPO_CONTA"));
    edtCnpjCpf = edit(grupo, "edtCnpjCpf", ds, "CNPJ_CPF_FAVORECIDO", 160);
    LabelCnpjCpf = new QLabel(tr("CNPJ"), grupo);
    LabelCnpjCpf->setObjectName(QStringLiteral("LabelCnpjCpf"));
    rdgTipoFavorecido = new DBRadioGroup(grupo);
    rdgTipoFavorecido->setObjectName(QStringLiteral("rdgTipoFavorecido"));
    rdgTipoFavorecido->setTitle(tr("Tipo Favorecido"));
    rdgTipoFavorecido->setItems({tr("Pessoa Jurídica"), tr("Pessoa Física")}, {QStringLiteral("J"), QStringLiteral("F")}, 2);
    rdgTipoFavorecido->bind(ds, QStringLiteral("TIPO_PESSOA_FAVORECIDO"));
    // A plain QCheckBox with no data source: its state is not part of the record, so code that
    // acts on it has to read it and reset it between records.
    ChkBxIncluirContaCorrenteEntidade = new QCheckBox(tr("Atualizar Conta no Cadastro do Fornecedor"), grupo);
    ChkBxIncluirContaCorrenteEntidade->setObjectName(QStringLiteral("ChkBxIncluirContaCorrenteEntidade"));
    int m = 0;
    auto dado = [&](const QString& titulo, QLayout* conteudo) {
        g->addWidget(new QLabel(titulo, grupo), m, 0);
        g->addLayout(conteudo, m++, 1);
    };
    dado(tr("Favorecido"), linha({DBEdit2, SpeedButton3}));
    dado(tr("Banco"), linha({DBEdit3, SpeedButton12, DBTextBanco}));
    dado(tr("Agência"), linha({DBEdit4, new QLabel(tr("Dígito"), grupo), DBEdit8}));
    dado(tr("Conta Corrente"), linha({DBEdit5, new QLabel(tr("Dígito"), grupo), DBEdit9}));
    g->addWidget(DBRadioGroup1, m++, 1);
    // Written out instead of using dado() because LabelCnpjCpf is a member, which lets other code
    // change its text.
    g->addWidget(LabelCnpjCpf, m, 0);
    g->addLayout(linha({edtCnpjCpf}), m++, 1);
    g->addWidget(rdgTipoFavorecido, m++, 1);
    g->addWidget(ChkBxIncluirContaCorrenteEntidade, m++, 1);
    // The group takes row 7 across both columns. Row 8 then stays empty and absorbs the spare
    // height.
    l->addWidget(grupo, n++, 0, 1, 2);
    l->setRowStretch(n, 1);

    // Ties three code fields to the buttons beside them. SpeedButton3, next to the payee's name,
    // is not tied to its field here.
    DBEdit6->setLookupButton(SpeedButton1);
    DBEdit7->setLookupButton(SpeedButton2);
    DBEdit3->setLookupButton(SpeedButton12);
    FirstTabField = AdrockDBDateTimeEdit1;
}
