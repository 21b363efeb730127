/*
 * Builds and drives the form that edits one item of an ICMS group: key codes and rate at the top,
 * the detailed tax parameters on tabs below. Edits and check boxes are bound to the item dataset
 * owned by F_Grupo_Icms_Detalhe, so values travel through the binding, while handlers look up
 * codes and enable, hide or clear what does not apply. The constructor needs a strict order:
 * header, tabs, events, lists. FormShow then sets the controls to suit the current row, and exit,
 * click and tab-change handlers react while the user edits.
 */
#include "parameters/U_Grupo_Icms_Item.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "parameters/U_GlobalParametros.h"
#include "parameters/U_GrupoIcmsItemProdutoPauta.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "parameters/U_Grupo_Icms_Item_Imposto.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

// Reset by the destructor only when it still points to the form being destroyed.
TF_Grupo_Icms_Item* F_Grupo_Icms_Item = nullptr;

namespace {

// Lays out labelled controls on a grid, two label-and-control pairs a row.
class Montador {
public:
    // Installs the grid on pai, which must not have a layout yet. Each logical column takes two
    // grid columns, label and control. With two logical columns, grid columns 0 to 3 hold the
    // pairs and column 4 takes the spare width, keeping the controls to the left.
    Montador(QWidget* pai, db::DataSource* fonte, int colunas = 2) : pai_(pai), fonte_(fonte), colunas_(colunas) {
        grade_ = new QGridLayout(pai);
        grade_->setColumnStretch(colunas * 2, 1);
    }
    QGridLayout* grade() const { return grade_; }

    // Places a bound edit in the next free pair. The label is created here as well, so a caller
    // that later hides or renames it passes label to receive the pointer.
    DBEdit* edit(const QString& rotulo, const char* campo, const char* nome, int largura = 90, QLabel** label = nullptr) {
        auto* e = new DBEdit(pai_);
        e->setObjectName(QLatin1String(nome));
        e->bind(fonte_, QLatin1String(campo));
        e->setFixedWidth(largura);
        QLabel* l = coloca(rotulo, e);
        if (label) *label = l;
        return e;
    }
    DBCheckBox* check(const QString& rotulo, const char* campo, const char* nome, bool linhaInteira = true) {
        auto* c = new DBCheckBox(pai_);
        c->setObjectName(QLatin1String(nome));
        c->setText(rotulo);
        c->bind(fonte_, QLatin1String(campo));
        if (linhaInteira) {
            // A row that is only partly filled is closed first; otherwise the wide check box would
            // be laid over the controls already in it.
            proximaLinha();
            grade_->addWidget(c, linha_++, 0, 1, colunas_ * 2);
        } else {
            // The empty label keeps the check box in the control column, aligned with the edits
            // around it.
            coloca(QString(), c);
        }
        return c;
    }
    // A code edit with its look-up button and a name beside it (a bound text or a label).
    DBEdit* codigo(const QString& rotulo, const char* campo, const char* nome, const char* botao, QPushButton** b,
                   const char* descricao, QLabel** rotuloDescricao = nullptr) {
        // Edit, button and name share one container so that together they occupy a single grid
        // cell. The edit is returned and the button is written through b, which therefore may not
        // be null.
        auto* linha = new QWidget(pai_);
        auto* h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto* e = new DBEdit(linha);
        e->setObjectName(QLatin1String(nome));
        e->bind(fonte_, QLatin1String(campo));
        e->setFixedWidth(80);
        *b = new QPushButton(QStringLiteral("..."), linha);
        (*b)->setObjectName(QLatin1String(botao));
        (*b)->setFixedSize(26, 24);
        (*b)->setFocusPolicy(Qt::NoFocus);
        e->setLookupButton(*b);
        h->addWidget(e);
        h->addWidget(*b);
        // descricao plays two parts. Without rotuloDescricao it is the column shown by a bound
        // text, and also that text's object name. With it, the name is a plain label starting as
        // "-", descricao is only its object name, and handlers have to fill it.
        QLabel* nomeCodigo = nullptr;
        if (rotuloDescricao) {
            nomeCodigo = new QLabel(QStringLiteral("-"), linha);
            *rotuloDescricao = nomeCodigo;
        } else {
            auto* t = new DBText(linha);
            t->bind(fonte_, QLatin1String(descricao));
            nomeCodigo = t;
        }
        nomeCodigo->setObjectName(QLatin1String(descricao));
        nomeCodigo->setFrameShape(QFrame::StyledPanel);
        nomeCodigo->setMinimumWidth(260);
        h->addWidget(nomeCodigo, 1);
        proximaLinha();
        grade_->addWidget(new QLabel(rotulo, pai_), linha_, 0);
        // Spans the remaining columns after the label: with three logical columns that is five,
        // grid columns 1 to 5.
        grade_->addWidget(linha, linha_++, 1, 1, colunas_ * 2 - 1);
        return e;
    }
    DBMemo* memo(const QString& rotulo, const char* campo, const char* nome) {
        auto* m = new DBMemo(pai_);
        m->setObjectName(QLatin1String(nome));
        m->bind(fonte_, QLatin1String(campo));
        m->setFixedHeight(52);
        // Closing the open row comes before linha_ is read, since it may advance linha_; reading
        // first would put the memo in the occupied row.
        proximaLinha();
        grade_->addWidget(new QLabel(rotulo, pai_), linha_, 0, Qt::AlignTop);
        grade_->addWidget(m, linha_++, 1, 1, colunas_ * 2 - 1);
        return m;
    }
    DBRadioGroup* radio(const QString& titulo, const char* campo, const char* nome, const QStringList& itens,
                        const QStringList& valores, int colunasRadio = 1) {
        auto* r = new DBRadioGroup(pai_);
        r->setObjectName(QLatin1String(nome));
        r->setTitle(titulo);
        // itens and valores run in parallel: the first is shown, the second is stored in the
        // column at the same position. They are set before bind so the field's value has an option
        // to match when it is first displayed.
        r->setItems(itens, valores, colunasRadio);
        r->bind(fonte_, QLatin1String(campo));
        proximaLinha();
        grade_->addWidget(r, linha_++, 0, 1, colunas_ * 2);
        return r;
    }
    void widget(QWidget* w) {
        proximaLinha();
        // One column wider than the other full rows, so that group boxes also cover the stretching
        // column and fill the page.
        grade_->addWidget(w, linha_++, 0, 1, colunas_ * 2 + 1);
    }
    // Call it last. The row after linha_ takes the spare height and pushes the controls up; linha_
    // itself may still be a half-filled row, hence the + 1.
    void fim() { grade_->setRowStretch(linha_ + 1, 1); }

private:
    QLabel* coloca(const QString& rotulo, QWidget* controle) {
        auto* l = new QLabel(rotulo, pai_);
        l->setBuddy(controle);
        // With colunas_ at 2, the first pair goes to grid columns 0 and 1, the second to 2 and 3,
        // and the third starts the next row.
        grade_->addWidget(l, linha_, coluna_ * 2);
        grade_->addWidget(controle, linha_, coluna_ * 2 + 1, Qt::AlignLeft);
        if (++coluna_ == colunas_) proximaLinha();
        return l;
    }
    void proximaLinha() {
        // An untouched row is reused, so calling this twice in succession does not leave a blank
        // line.
        if (coluna_ == 0) return;
        coluna_ = 0;
        ++linha_;
    }

    QWidget* pai_;
    db::DataSource* fonte_;
    QGridLayout* grade_;
    int colunas_;
    int linha_ = 0;
    int coluna_ = 0;
};

QWidget* pagina(QTabWidget* abas, const QString& titulo, const char* nome) {
    auto* p = new QWidget(abas);
    p->setObjectName(QLatin1String(nome));
    abas->addTab(p, titulo);
    return p;
}

// Swaps an edit in the grid for a small container holding the edit and a "%" label. It must follow
// the call that placed the edit, because the cell is found by searching the grid for it.
QLabel* porcento(QGridLayout* grade, DBEdit* edit, const char* nome) {
    const int indice = grade->indexOf(edit);
    int linha = 0, coluna = 0, r = 0, c = 0;
    // The position has to be read before removeWidget, which invalidates the index. The spans are
    // received because Qt asks for them, but the new container takes a single cell.
    grade->getItemPosition(indice, &linha, &coluna, &r, &c);
    // The parent is asked for while the edit still sits on the page; after setParent below it
    // would be the container itself.
    auto* l = new QLabel(QStringLiteral("%"), edit->parentWidget());
    l->setObjectName(QLatin1String(nome));
    auto* caixa = new QWidget(edit->parentWidget());
    auto* h = new QHBoxLayout(caixa);
    h->setContentsMargins(0, 0, 0, 0);
    grade->removeWidget(edit);
    edit->setParent(caixa);
    h->addWidget(edit);
    h->addWidget(l);
    grade->addWidget(caixa, linha, coluna, Qt::AlignLeft);
    return l;
}

}  // namespace

// The DIEF lists start with a null row so a choice can be undone. Q_ContaContabil gives a cost
// object only when the account has exactly one: an account with two is dropped by HAVING and the
// outer join yields null. Q_CalculaPresumido takes the rate, subtracts its rounded reduction and
// then the retention: 17 with reduction 10 and retention 3 gives 17 - 1.70 - 3 = 12.30; a null
// reduction counts as 0.
TF_Grupo_Icms_Item::TF_Grupo_Icms_Item(QWidget* owner)
    : TF_DetailGrid2(owner),
      Q_ConfigZorve(Data_Base(), {QStringLiteral("select codigo_pais_empresa from zorve.config_zorve")}, QStringLiteral("Q_ConfigZorve")),
      Q_SituacaoTributaria(Data_Base(),
                           {QStringLiteral("SELECT S.SUBSTITUICAO_TRIBUTARIA "), QStringLiteral("  FROM ZORVE_FIS.SITUACAO_TRIBUTARIA S"),
                            QStringLiteral(" WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA")},
                           QStringLiteral("Q_SituacaoTributaria")),
      Q_DiefCom(Data_Base(),
                {QStringLiteral("SELECT CAST(NULL AS numeric) CODIGO, CAST(NULL AS varchar) DESCRITIVO"),
                 QStringLiteral("UNION ALL"),
                 QStringLiteral("SELECT * FROM (SELECT V.CODIGO, V.CODIGO || ' - ' || V.DESCRICAO DESCRITIVO"),
                 QStringLiteral("  FROM ZORVE_FIS.V_OP_ST_DIEF_SAIDA V WHERE V.CODIGO IN (1) ORDER BY V.CODIGO) X")},
                QStringLiteral("Q_DiefCom")),
      Q_DiefSem(Data_Base(),
                {QStringLiteral("SELECT CAST(NULL AS numeric) CODIGO, CAST(NULL AS varchar) DESCRITIVO"),
                 QStringLiteral("UNION ALL"),
                 QStringLiteral("SELECT * FROM (SELECT V.CODIGO, V.CODIGO || ' - ' || V.DESCRICAO DESCRITIVO"),
                 QStringLiteral("  FROM ZORVE_FIS.V_OP_ST_DIEF_SAIDA V WHERE V.CODIGO IN (2, 3, 4) ORDER BY V.CODIGO) X")},
                QStringLiteral("Q_DiefSem")),
      DS_DiefCom(&Q_DiefCom),
      DS_DiefSem(&Q_DiefSem),
      Q_ContaContabil(
          Data_Base(),
          {QStringLiteral("SELECT /*PRG# 5998*/ CC.CONTA, CC.POSSUI_CENTRO_CUSTO,"),
           QStringLiteral("       (SELECT COUNT(*) FROM ZORVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
           QStringLiteral("         WHERE CO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,"),
           QStringLiteral("       UNICO.CODIGO_OBJETO_CUSTO, CC.CODIGO_CONTA_CONTABIL, OC.DESCRICAO"),
           QStringLiteral("  FROM ZORVE_FIS.CONTA_CONTABIL CC"),
           QStringLiteral("  LEFT JOIN (SELECT CO.CODIGO_CONTA_CONTABIL, MIN(CO.CODIGO_OBJETO_CUSTO) CODIGO_OBJETO_CUSTO"),
           QStringLiteral("               FROM ZORVE_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO GROUP BY CO.CODIGO_CONTA_CONTABIL"),
           QStringLiteral("             HAVING COUNT(*) = 1) UNICO ON UNICO.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL"),
           QStringLiteral("  LEFT JOIN ZORVE_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = UNICO.CODIGO_OBJETO_CUSTO"),
           QStringLiteral(" WHERE CC.CONTA = :conta"),
           QStringLiteral("   AND (CC.CODIGO_EMPRESA = :codigo_empresa OR CC.CODIGO_EMPRESA IN"),
           QStringLiteral("        (SELECT E.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = :codigo_empresa))")},
          QStringLiteral("Q_ContaContabil")),
      Q_CalculaPresumido(Data_Base(),
                         {QStringLiteral("SELECT (CAST(:aliquota_icms AS numeric) - round(CAST(:aliquota_icms AS numeric) * "
                                         "(nvl(CAST(:aliquota_reducao AS numeric),0)/100),2)) - CAST(:aliquota_retencao AS numeric) "
                                         "aliquota_presumido"),
                          QStringLiteral("  FROM DUAL")},
                         QStringLiteral("Q_CalculaPresumido")),
      Q_Imposto(Data_Base(), ListasItemGrupoIcms::impostoSql(), QStringLiteral("Q_Imposto")),
      DS_Imposto(&Q_Imposto),
      Upd_Imposto(ListasItemGrupoIcms::impostoUpd()),
      Q_ItemProdutosPauta(Data_Base(), ListasItemGrupoIcms::produtosPautaSql(), QStringLiteral("Q_ItemProdutosPauta")),
      DS_ItemProdutosPauta(&Q_ItemProdutosPauta),
      Upd_ItemProdutosPauta(ListasItemGrupoIcms::produtosPautaUpd()),
      Qr_BeneficioFiscal(Data_Base(), ListasItemGrupoIcms::beneficioFiscalSql(), QStringLiteral("Qr_BeneficioFiscal")),
      DS_BeneficioFiscal(&Qr_BeneficioFiscal),
      Upd_BeneficioFiscal(ListasItemGrupoIcms::beneficioFiscalUpd()) {
    setObjectName(QStringLiteral("F_Grupo_Icms_Item"));
    setWindowTitle(tr("Item Grupo Icms "));
    // The order matters: the header creates PageControl1, which MontaAbas fills, and LigaEventos
    // writes into controls that both of them created. Moving it earlier would dereference pointers
    // not yet set.
    MontaCabecalho(ClientArea);
    MontaAbas();
    LigaEventos();
    LigaListas();
    FirstTabField = DBEdit4;
    // Both detail windows receive this form as owner and are kept in global pointers, so they live
    // as long as the form does.
    F_Grupo_Icms_Item_Imposto = new TF_Grupo_Icms_Item_Imposto(this);
    F_GrupoIcmsItemProdutoPauta = new TF_GrupoIcmsItemProdutoPauta(this);
    resize(1120, 666);
}

TF_Grupo_Icms_Item::~TF_Grupo_Icms_Item() {
    // Deleted in the body because the form's queries and data sources still exist here. Left to
    // Qt, child windows would go in the base destructor, after those members had been destroyed.
    delete F_Grupo_Icms_Item_Imposto;
    delete F_GrupoIcmsItemProdutoPauta;
    if (F_Grupo_Icms_Item == this) F_Grupo_Icms_Item = nullptr;
}

// Returns the live field of the current row, not a copy, so writing to it changes the item.
// MainTable must be set.
db::Field& TF_Grupo_Icms_Item::campo(const char* nome) const { return MainTable->fieldByName(QLatin1String(nome)); }

// Can be asked before a table is assigned: a null MainTable counts as not editing.
bool TF_Grupo_Icms_Item::emEdicao() const { return MainTable && MainTable->isEditing(); }

// Builds the fixed upper part and the empty tab control. F_Grupo_Icms_Detalhe must exist, since
// the controls bind to its data source at once.
void TF_Grupo_Icms_Item::MontaCabecalho(QWidget* pai) {
    db::DataSource* ds = &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms;
    auto* layout = new QVBoxLayout(pai);
    layout->setContentsMargins(4, 4, 4, 4);

    auto* cabecalho = new QWidget(pai);
    cabecalho->setObjectName(QStringLiteral("PnlCabecalho"));
    Montador m(cabecalho, ds, 1);
    DBEdit4 = m.codigo(tr("Destino"), "DESTINO", "DBEdit4", "b_destino", &b_destino, "DESCRICAO_DESTINO");
    DBEdit1 = m.codigo(tr("Categoria Pedido"), "SEQUENCIAL_CATEGORIA_PEDIDO", "DBEdit1", "b_categoria", &b_categoria,
                       "DESCRICAO_CATEGORIA");
    DBEdit2 = m.codigo(tr("Natureza Operação"), "CODIGO_NATUREZA_OPERACAO", "DBEdit2", "B_Pesquisa", &B_Pesquisa, "NOME");
    DBEdit3 = m.codigo(tr("Situação Tributária"), "CODIGO_SITUACAO_TRIBUTARIA", "DBEdit3", "b_tributaria", &b_tributaria,
                       "DESCRICAO_SITUACAO_TRIBUTARIA");
    // The label is fetched by position: four codes were added with one pair per row, so the
    // situation is in row 3. Inserting or reordering a code above would pick another label. It is
    // kept because FormShow changes its wording by country.
    LabelSituacao = qobject_cast<QLabel*>(m.grade()->itemAtPosition(3, 0)->widget());
    LabelSituacao->setObjectName(QStringLiteral("LabelSituacao"));
    DBEdit4->setMaxLength(5);
    // Forces upper case while typing. setText does not emit textEdited, so there is no recursion,
    // and the cursor is put back because setText sends it to the end.
    connect(DBEdit4, &QLineEdit::textEdited, DBEdit4, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = DBEdit4->cursorPosition();
            DBEdit4->setText(t.toUpper());
            DBEdit4->setCursorPosition(pos);
        }
    });

    // The rate row is put together by hand because it also holds controls that appear only in some
    // cases. They share one horizontal box, so hidden ones leave no gap.
    auto* aliquota = new QWidget(cabecalho);
    auto* h = new QHBoxLayout(aliquota);
    h->setContentsMargins(0, 0, 0, 0);
    DBEdit5 = new DBEdit(aliquota);
    DBEdit5->setObjectName(QStringLiteral("DBEdit5"));
    DBEdit5->bind(ds, QStringLiteral("ALIQUOTA"));
    DBEdit5->setFixedWidth(100);
    SpB_TributacaoMonofasica = new QPushButton(QStringLiteral("..."), aliquota);
    SpB_TributacaoMonofasica->setObjectName(QStringLiteral("SpB_TributacaoMonofasica"));
    SpB_TributacaoMonofasica->setFixedSize(26, 24);
    SpB_TributacaoMonofasica->setFocusPolicy(Qt::NoFocus);
    SpB_TributacaoMonofasica->hide();
    Label8 = new QLabel(QStringLiteral("%"), aliquota);
    Label8->setObjectName(QStringLiteral("Label8"));
    LabelInciso = new QLabel(tr("Inciso"), aliquota);
    LabelInciso->setObjectName(QStringLiteral("LabelInciso"));
    DBEditInciso = new DBEdit(aliquota);
    DBEditInciso->setObjectName(QStringLiteral("DBEditInciso"));
    DBEditInciso->bind(ds, QStringLiteral("IVA_INCISO"));
    DBEditInciso->setFixedWidth(90);
    // Hidden until FormShow finds the configuration for which this pair applies.
    LabelInciso->hide();
    DBEditInciso->hide();
    for (QWidget* w : {static_cast<QWidget*>(DBEdit5), static_cast<QWidget*>(SpB_TributacaoMonofasica),
                       static_cast<QWidget*>(Label8), static_cast<QWidget*>(LabelInciso), static_cast<QWidget*>(DBEditInciso)})
        h->addWidget(w);
    h->addStretch();
    LabelAliquota = new QLabel(tr("Alíquota"), cabecalho);
    LabelAliquota->setObjectName(QStringLiteral("LabelAliquota"));
    // Row 4 follows the four codes in rows 0 to 3. It is added directly to the grid, so the
    // Montador's own counter does not know of it and no further control should be added through m.
    m.grade()->addWidget(LabelAliquota, 4, 0);
    m.grade()->addWidget(aliquota, 4, 1);
    layout->addWidget(cabecalho);

    PnlDesconto = new QWidget(pai);
    PnlDesconto->setObjectName(QStringLiteral("PnlDesconto"));
    Montador d(PnlDesconto, ds, 1);
    DBEditDescontoSuframa = d.edit(tr("Desconto Suframa"), "DESCONTO_SUFRAMA", "DBEditDescontoSuframa");
    layout->addWidget(PnlDesconto);

    auto* observacao = new QWidget(pai);
    observacao->setObjectName(QStringLiteral("PnlObservacao"));
    // The memo fills row 0 across the page; with three logical columns the three check boxes then
    // share row 1.
    Montador o(observacao, ds, 3);
    DBMemo1 = o.memo(tr("Observação"), "OBSERVACAO", "DBMemo1");
    DBCheckGeraComissao = o.check(tr("Gera Comissão"), "GERA_COMISSAO", "DBCheckGeraComissao", false);
    DBCheckGeraContasReceber = o.check(tr("Gera Contas a Receber"), "GERA_CONTAS_RECEBER", "DBCheckGeraContasReceber", false);
    DBCheckGeraSaidaEstoque = o.check(tr("Gera Saida do Estoque"), "GERA_SAIDA_ESTOQUE", "DBCheckGeraSaidaEstoque", false);
    layout->addWidget(observacao);

    PageControl1 = new QTabWidget(pai);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tab control alone has a stretch factor, so extra window height goes to it and the header
    // keeps its size.
    layout->addWidget(PageControl1, 1);
}

// Creates all pages first and fills them afterwards, so the order of the calls to pagina is the
// order of the tabs and is independent of the order in which the contents are built.
void TF_Grupo_Icms_Item::MontaAbas() {
    TabGeral = pagina(PageControl1, tr("Geral"), "TabGeral");
    TabImpostoAgregado = pagina(PageControl1, tr("Impostos Agregados"), "TabImpostoAgregado");
    TabProdutoPauta = pagina(PageControl1, tr("Pauta"), "TabProdutoPauta");
    TabSheet1 = pagina(PageControl1, tr("Crédito Presumido (MS)"), "TabSheet1");
    TabS_BeneficioFiscal = pagina(PageControl1, tr("Benefício Fiscal"), "TabS_BeneficioFiscal");
    TabSheet2 = pagina(PageControl1, tr("Substituição Tributária Antecipada "), "TabSheet2");
    tbsDIFAL = pagina(PageControl1, tr("DIFAL"), "tbsDIFAL");
    tabSimplesNacional = pagina(PageControl1, tr("Simples Nacional"), "tabSimplesNacional");
    tabConsumidorFinal = pagina(PageControl1, tr("Consumidor Final"), "tabConsumidorFinal");
    TBS_Fundersul = pagina(PageControl1, tr("Fundersul"), "TBS_Fundersul");
    tabDief = pagina(PageControl1, tr("DIEF"), "tabDief");
    // The presumed-credit page starts hidden but is still built below, so its controls exist for
    // LigaEventos.
    MostraAba(TabSheet1, false);

    db::DataSource* ds = &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms;
    pnlPauta = new QWidget(TabProdutoPauta);
    pnlPauta->setObjectName(QStringLiteral("pnlPauta"));
    // A plain QWidget accepts no focus by default. PageControl1Change sends the focus here when
    // the page opens, which would otherwise have no effect.
    pnlPauta->setFocusPolicy(Qt::StrongFocus);
    Montador p(pnlPauta, ds, 1);
    p.check(tr("Não utilizar Pauta no cálculo do ICMS"), "NAO_UTILIZAR_PAUTA_ICMS", "DBCheckNaoUtilizarPautaIcms");
    p.check(tr("Não utilizar Pauta no cálculo do ICMS ST"), "NAO_UTILIZAR_PAUTA_ICMS_ST", "DBCheckNaoUtilizarPautaIcmsSt");
    auto* pauta = new QVBoxLayout(TabProdutoPauta);
    pauta->addWidget(pnlPauta);

    MontaListas();

    MontaGeral();
    MontaCreditoPresumido();
    MontaStAntecipado();
    MontaDifal();
    MontaSimplesNacional();
    MontaConsumidorFinal();
    MontaFundersul();
    MontaDief();
}

void TF_Grupo_Icms_Item::MontaGeral() {
    db::DataSource* ds = &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms;
    // With three logical columns the first three edits fill row 0. The regime check takes row 1,
    // the next two edits sit in row 2, and the radio group closes that unfinished row and starts
    // at row 3.
    Montador m(TabGeral, ds, 3);
    DBEdit6 = m.edit(tr("Redução"), "REDUCAO", "DBEdit6", 90, &LabelReducao);
    LabelReducao->setObjectName(QStringLiteral("LabelReducao"));
    edtIcmsDiferido = m.edit(tr("ICMS Diferido"), "ICMS_DIFERIDO", "edtIcmsDiferido");
    edtFundeinfra = m.edit(tr("Fundeinfra"), "ALIQUOTA_FUNDEINFRA", "edtFundeinfra");
    DBCheckRegimeRicms = m.check(tr("Regime RCMS - Decreto 49113"), "REGIME_RICMS_DECRETO_49113", "DBCheckRegimeRicms");
    edtAdRemIcmsRetido = m.edit(tr("Alíquota ad rem ICMS Retido anteriormente"), "ADREMICMSRET", "edtAdRemIcmsRetido", 90,
                                &lblAdRemIcmsRetido);
    // Called right after the edit is placed. Edit and "%" then share a cell, yet both pointers are
    // kept, so hiding the edit must also hide this label.
    lblPercAdRemIcmsRetido = porcento(m.grade(), edtAdRemIcmsRetido, "lblPercAdRemIcmsRetido");
    edtPercentualDestino = m.edit(tr("Percentual Destino"), "ALIQUOTA_DESTINO", "edtPercentualDestino", 90, &lblPercentualDestino);
    lblPercPercentualDestino = porcento(m.grade(), edtPercentualDestino, "lblPercPercentualDestino");
    // The column receives 1 or 9, not the caption, so the captions may be translated without
    // touching stored data.
    rdgMotivoReducaoAdRem = m.radio(tr("Motivo Redução ad rem"), "MOTREDADREM", "rdgMotivoReducaoAdRem",
                                    {tr("Transporte Coletivo de Passageiros"), tr("Outros")},
                                    {QStringLiteral("1"), QStringLiteral("9")}, 2);
    lblMotivoReducaoAdRem = new QLabel(tr("Motivo Redução ad rem"), TabGeral);
    lblMotivoReducaoAdRem->setObjectName(QStringLiteral("lblMotivoReducaoAdRem"));
    lblMotivoReducaoAdRem->hide();

    // Kept as a member because FormShow enables or disables the whole group at once; a disabled
    // group box also disables the edits inside it.
    GroupBox1 = new QGroupBox(tr("Parâmetros Substituição Tributária"), TabGeral);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    Montador st(GroupBox1, ds, 4);
    edtMargemLucro = st.edit(tr("Margem Lucro"), "MARGEM_LUCRO", "edtMargemLucro", 70);
    edtReducaoSubstituicao = st.edit(tr("Redução"), "REDUCAO_SUBSTITUICAO", "edtReducaoSubstituicao", 70);
    edtAnulacaoProporcional = st.edit(tr("Anulação Proporcional"), "ANULACAO_PROPORCIONAL", "edtAnulacaoProporcional", 70);
    edtIcmsInterno = st.edit(tr("ICMS Interno do Destino"), "ICMS_INTERNO", "edtIcmsInterno", 70);
    m.widget(GroupBox1);

    auto* desconto = new QGroupBox(TabGeral);
    desconto->setObjectName(QStringLiteral("GroupBoxDescontoIcmsIsento"));
    Montador d(desconto, ds, 2);
    // The check does not claim a full row, so with two logical columns it stands beside the
    // discount rate it belongs to.
    dbcheckDescontaIcmsIsento = d.check(tr("Descontar Valor ICMS Isento "), "DESCONTA_ICMS_ISENTO", "dbcheckDescontaIcmsIsento", false);
    edtAliquotaDescontoIcmsIsento =
        d.edit(tr("Alíquota  de Desconto "), "ALIQUOTA_DESCONTO_ICMS_ISENTO", "edtAliquotaDescontoIcmsIsento");
    m.widget(desconto);
    DBCheckAgregarIpi = m.check(tr("Agregar IPI no ICMS Próprio"), "AGREGAR_IPI_ICMS", "DBCheckAgregarIpi");
    DBCheckCalculaRetidoAnt =
        m.check(tr("Calcula ICMS ST Retido Anteriormente"), "CALCULA_ICMSST_RETIDO_ANT", "DBCheckCalculaRetidoAnt");

    auto* pis = new QGroupBox(TabGeral);
    pis->setObjectName(QStringLiteral("GroupBoxPisCofins"));
    Montador pc(pis, ds, 2);
    // The master switch of this group: FormShow enables the four deductions only when its column
    // holds "1". It takes row 0, and the deductions fill rows 1 and 2 in pairs, PIS on the left
    // and Cofins on the right.
    DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS = pc.check(tr("Possui exceção para a Base de Cálculo PIS / COFINS"),
                                                   "POSSUI_EXCECAO_BASE_PIS_COFINS", "DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS");
    DBCB_DEDUZ_ICMS_BASE_PIS = pc.check(tr("Deduz ICMS da Base de Cálculo do PIS"), "DEDUZ_ICMS_BASE_PIS", "DBCB_DEDUZ_ICMS_BASE_PIS", false);
    DBCB_DEDUZ_ICMS_BASE_COFINS =
        pc.check(tr("Deduz ICMS da Base de Cálculo do Cofins"), "DEDUZ_ICMS_BASE_COFINS", "DBCB_DEDUZ_ICMS_BASE_COFINS", false);
    DBCB_DEDUZ_FECP_BASE_PIS = pc.check(tr("Deduz FECP da Base de Cálculo do PIS"), "DEDUZ_FECP_BASE_PIS", "DBCB_DEDUZ_FECP_BASE_PIS", false);
    DBCB_DEDUZ_FECP_BASE_COFINS =
        pc.check(tr("Deduz FECP da Base de Cálculo do Cofins"), "DEDUZ_FECP_BASE_COFINS", "DBCB_DEDUZ_FECP_BASE_COFINS", false);
    m.widget(pis);
    m.fim();
}

void TF_Grupo_Icms_Item::MontaCreditoPresumido() {
    db::DataSource* ds = &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms;
    Montador m(TabSheet1, ds, 2);
    // The names on this page are bound texts, so they come from columns of the item row and follow
    // it. Compare MontaFundersul, where the names are plain labels.
    DBEdit12 = m.codigo(tr("Empresa Local"), "EMPRESA_LOCAL_RETENCAO", "DBEdit12", "B_EmpresaLocal", &B_EmpresaLocal, "NOME_EMPRESA");
    DBEdit13 = m.codigo(tr("Espécie"), "CODIGO_ESPECIE", "DBEdit13", "B_Especie", &B_Especie, "NOME_ESPECIE");
    DBEdit14 = m.codigo(tr("Fornecedor"), "FORNECEDOR_RETENCAO", "DBEdit14", "B_Fornecedor", &B_Fornecedor, "NOME_FORNECEDOR");
    DBEdit15 = m.codigo(tr("Conta Contábil"), "CONTA", "DBEdit15", "B_ContaContabil", &B_ContaContabil, "NOME_CONTA_CONTABIL");
    DBEdit16 = m.codigo(tr("Objeto Custo"), "OBJETO_CUSTO_RETENCAO", "DBEdit16", "B_Objeto_Custo", &B_Objeto_Custo, "NOME_OBJ_CUSTO");
    DBCheckBox1 = m.check(tr("Gerar Título Pagar"), "GERAR_TITULO_PAGAR_RETENCAO", "DBCheckBox1");
    DBEditAliquotaRetencao = m.edit(tr("Alíquota"), "ALIQUOTA_RETENCAO", "DBEditAliquotaRetencao");
    DBEdit17 = m.edit(tr("Presumido"), "ALIQUOTA_CREDITO_PRESUMIDO", "DBEdit17");
    m.fim();
}

void TF_Grupo_Icms_Item::MontaStAntecipado() {
    db::DataSource* ds = &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms;
    Montador m(TabSheet2, ds, 2);
    DBEditIva = m.edit(tr("IVA"), "IVA", "DBEditIva");
    DBEdit20 = m.edit(tr("ICMS Interno do Destino"), "ICMS_INTERNO_DESTINO", "DBEdit20");
    DBEditIcmsOperacao = m.edit(tr("ICMS Sobre Operação"), "ICMS_OPERACAO", "DBEditIcmsOperacao");
    DBEditReducaoStAntecipado = m.edit(tr("Redução"), "REDUCAO_ST_ANTECIPADO", "DBEditReducaoStAntecipado");
    DBCheckGerarTituloIcmsStAnt = m.check(tr("Gerar Título Pagar"), "GERAR_TITULO_PAGAR_ICMSST_ANT", "DBCheckGerarTituloIcmsStAnt");
    // Stores G or D. FormShow calls HabilitaCodigoDae once the row is loaded, and a change of
    // option is reported through the changed signal connected in LigaEventos.
    cxDBRG_TipoDocumentoIcmsstAntec = m.radio(tr("Tipo Documento"), "TIPO_DOCUMENTO_ICMSST_ANTEC", "cxDBRG_TipoDocumentoIcmsstAntec",
                                              {tr("GNRE"), tr("DAE")}, {QStringLiteral("G"), QStringLiteral("D")}, 2);
    DBEdit_CODIGO_DAE = m.edit(tr("Código DAE"), "CODIGO_DAE", "DBEdit_CODIGO_DAE", 140);
    m.fim();
}

void TF_Grupo_Icms_Item::MontaDifal() {
    db::DataSource* ds = &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms;
    Montador m(tbsDIFAL, ds, 2);
    edtAliquotaInternaDestino = m.edit(tr("Alíquota Interna Destino"), "ALIQUOTA_INTERNA_DEST_DIFAL", "edtAliquotaInternaDestino");
    edtAliquotaInternaReducaoDestino =
        m.edit(tr("Alíquota Interna Redução Destino"), "ALIQ_INT_REDUCAO_DEST_DIFAL", "edtAliquotaInternaReducaoDestino");
    // Stores G or P. FormShow shows the rate below just for G, and for another value clears a rate
    // that is still stored.
    rdgAliqFundoPobreza = m.radio(tr("Alíquota Fundo Pobreza"), "TIPO_FUNDO_POBREZA_DIFAL", "rdgAliqFundoPobreza",
                                  {tr("Geral"), tr("por NCM")}, {QStringLiteral("G"), QStringLiteral("P")}, 2);
    edtAliquotaFundoPobreza = m.edit(tr("Alíquota Fundo Pobreza"), "ALIQUOTA_FUNDO_POBREZA_DIFAL", "edtAliquotaFundoPobreza");
    lblPercFundoPobreza = porcento(m.grade(), edtAliquotaFundoPobreza, "lblPercFundoPobreza");
    auto* forma = new QGroupBox(tr(" Forma de Cálculo "), tbsDIFAL);
    forma->setObjectName(QStringLiteral("grpFormaCalculo"));
    // A separate one-column grid for the nested box, so its two radio groups are stacked without
    // affecting the row count of the page.
    Montador f(forma, ds, 1);
    rdgFormaDifalConsumidorFinal = f.radio(tr("Consumidor Final Contribuinte do ICMS"), "FORMA_DIFAL_CONSUMIDOR_FINAL",
                                           "rdgFormaDifalConsumidorFinal",
                                           {tr("Não Calcular"), tr("Base Única (Por Fora)"), tr("Base Dupla (Por Dentro)")},
                                           {QStringLiteral("N"), QStringLiteral("U"), QStringLiteral("D")}, 3);
    // There is a single option, so choosing it can only store U; the row may still hold null until
    // then.
    rdgFormaDifalNaoContribuinte = f.radio(tr("Não Contribuinte do ICMS"), "FORMA_DIFAL_NAO_CONTRIBUINTE",
                                           "rdgFormaDifalNaoContribuinte", {tr("Base Única (Por Fora)")}, {QStringLiteral("U")});
    m.widget(forma);
    m.fim();
}

void TF_Grupo_Icms_Item::MontaSimplesNacional() {
    db::DataSource* ds = &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms;
    auto* v = new QVBoxLayout(tabSimplesNacional);
    // The check box has no text of its own; the group's title carries the wording. It is a sibling
    // of the group and not its child, so disabling the group would leave the switch itself usable.
    ckbPossuiExcecaoSimplesNacional = new DBCheckBox(tabSimplesNacional);
    ckbPossuiExcecaoSimplesNacional->setObjectName(QStringLiteral("ckbPossuiExcecaoSimplesNacional"));
    ckbPossuiExcecaoSimplesNacional->bind(ds, QStringLiteral("POSSUI_EXCEC_SIMPLES_NACIONAL"));
    v->addWidget(ckbPossuiExcecaoSimplesNacional);
    auto* grupo = new QGroupBox(tr("       Possui exceção de regra para Clientes Simples Nacional    "), tabSimplesNacional);
    grupo->setObjectName(QStringLiteral("grpSimplesNacional"));
    Montador m(grupo, ds, 3);
    edtCSTSimplesNacional = m.codigo(tr("Situação Tributária"), "CST_SIMPLES_NACIONAL", "edtCSTSimplesNacional",
                                     "btnCSTSimplesNacional", &btnCSTSimplesNacional, "DESCRICAO_CST_SIMPLES_NACIONAL");
    edtAliquotaSimplesNacional = m.edit(tr("Alíquota"), "ALIQUOTA_SIMPLES_NACIONAL", "edtAliquotaSimplesNacional");
    edtReducaoSimplesNacional = m.edit(tr("Redução"), "REDUCAO_SIMPLES_NACIONAL", "edtReducaoSimplesNacional");
    edtIcmsDiferidoSimplesNacional = m.edit(tr("ICMS Diferido"), "ICMS_DIFERIDO_SIMPLES_NACIONAL", "edtIcmsDiferidoSimplesNacional");
    memObsSimplesNacional = m.memo(tr("Observação"), "OBSERVACAO_SIMPLES_NACIONAL", "memObsSimplesNacional");
    auto* presumido = new QGroupBox(tr("Crédito Presumido "), grupo);
    presumido->setObjectName(QStringLiteral("grpPresumidoSimplesNacional"));
    Montador p(presumido, ds, 2);
    edtRetencaoSimplesNacional = p.edit(tr("Retenção"), "RETENCAO_SIMPLES_NACIONAL", "edtRetencaoSimplesNacional");
    edtPresumidoSimplesNacional = p.edit(tr("Presumido"), "PRESUMIDO_SIMPLES_NACIONAL", "edtPresumidoSimplesNacional");
    m.widget(presumido);
    // The addresses of the four members are handed over for MontaPainelSt to fill. Their order
    // must be margin, reduction, annulment, internal ICMS, or an edit would be stored under
    // another's name.
    pnlSTSimplesNacional = MontaPainelSt(grupo, "pnlSTSimplesNacional", "SSN",
                                         {&edtMargemLucroSSN, &edtReducaoSubstituicaoSSN, &edtAnulacaoProporcionalSSN, &edtIcmsInternoSSN},
                                         &chkCalculaRetidoSSN);
    m.widget(pnlSTSimplesNacional);
    v->addWidget(grupo);
    for (const QString& nota : {tr("* Ao marcar essa opção, para Simples Nacional, será usada a configuração dessa aba"),
                                tr("** Os Parâmetros de Substituição Tributária deverão ser configurados com base na"),
                                tr(" Situação Tributária informada nesta aba")})
        v->addWidget(new QLabel(nota, tabSimplesNacional));
    v->addStretch();
}

// The ST parameters of the Simples Nacional or final-consumer rule: the item's ST columns
// with the rule's suffix ("SSN", "SSC").
QGroupBox* TF_Grupo_Icms_Item::MontaPainelSt(QWidget* pai, const char* nome, const char* sufixo,
                                             std::array<DBEdit**, 4> edits, DBCheckBox** retido) {
    // The same four edits and one check serve both rules, differing only in the suffix. Pointers
    // are written back through edits and retido, which must all be valid.
    auto* painel = new QGroupBox(tr("Parâmetros Substituição Tributária"), pai);
    painel->setObjectName(QLatin1String(nome));
    Montador st(painel, &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms, 4);
    const QString s = QLatin1String(sufixo);
    // Entries pair by index with the edits array. Column prefixes end in an underscore and
    // object-name prefixes do not: with "SSN" the first gives MARGEM_LUCRO_SSN and
    // edtMargemLucroSSN.
    const struct {
        QString rotulo;
        const char* coluna;
        const char* edit;
    } campos[] = {{tr("Margem Lucro"), "MARGEM_LUCRO_", "edtMargemLucro"},
                  {tr("Redução"), "REDUCAO_SUBSTITUICAO_", "edtReducaoSubstituicao"},
                  {tr("Anulação Proporcional"), "ANULACAO_PROPORCIONAL_", "edtAnulacaoProporcional"},
                  {tr("ICMS Interno do Destino"), "ICMS_INTERNO_", "edtIcmsInterno"}};
    // The byte arrays built for the names are temporaries that live until the end of the
    // statement, long enough for st.edit. Keeping their constData in a variable before the call
    // would leave a dangling pointer.
    for (size_t i = 0; i < edits.size(); ++i)
        *edits[i] = st.edit(campos[i].rotulo, (QLatin1String(campos[i].coluna) + s).toLatin1().constData(),
                            (QLatin1String(campos[i].edit) + s).toLatin1().constData(), 70);
    *retido = st.check(tr("Calcula ICMS ST Retido Anteriormente"), ("CALCULA_ICMSST_RETIDO_" + s).toLatin1().constData(),
                       ("chkCalculaRetido" + s).toLatin1().constData());
    return painel;
}

void TF_Grupo_Icms_Item::MontaConsumidorFinal() {
    db::DataSource* ds = &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms;
    auto* v = new QVBoxLayout(tabConsumidorFinal);
    auto* grupo = new QWidget(tabConsumidorFinal);
    Montador m(grupo, ds, 3);
    // Unlike the Simples Nacional page, this one has no check box that turns the rule on; the
    // situation code is its first control.
    edt_CST_CONSUMIDOR_FINAL = m.codigo(tr("Situação Tributária"), "CST_CONSUMIDOR_FINAL", "edt_CST_CONSUMIDOR_FINAL",
                                        "btn_CST_CONSUMIDOR_FINAL", &btn_CST_CONSUMIDOR_FINAL, "DESCRICAO_CST_CONSUMIDOR_FINAL");
    edtAliquotaConsumidorFinal = m.edit(tr("Alíquota"), "ALIQUOTA_CONSUMIDOR_FINAL", "edtAliquotaConsumidorFinal");
    edtReducaoConsumidorFinal = m.edit(tr("Redução"), "REDUCAO_CONSUMIDOR_FINAL", "edtReducaoConsumidorFinal");
    edtIcmsDiferidoConsumidorFinal =
        m.edit(tr("ICMS Diferido"), "ICMS_DIFERIDO_CONSUMIDOR_FINAL", "edtIcmsDiferidoConsumidorFinal");
    memObsConsumidorFinal = m.memo(tr("Observação"), "OBSERVACAO_CONSUMIDOR_FINAL", "memObsConsumidorFinal");
    pnlSTConsumidorFinal = MontaPainelSt(grupo, "pnlSTConsumidorFinal", "SSC",
                                         {&edtMargemLucroSSC, &edtReducaoSubstituicaoSSC, &edtAnulacaoProporcionalSSC, &edtIcmsInternoSSC},
                                         &chkCalculaRetidoSSC);
    m.widget(pnlSTConsumidorFinal);
    v->addWidget(grupo);
    for (const QString& nota : {tr("** Os Parâmetros de Substituição Tributária deverão ser configurados com base na"),
                                tr(" Situação Tributária informada nesta aba")})
        v->addWidget(new QLabel(nota, tabConsumidorFinal));
    v->addStretch();
}

void TF_Grupo_Icms_Item::MontaFundersul() {
    db::DataSource* ds = &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms;
    Montador m(TBS_Fundersul, ds, 2);
    DBE_Aliquota = m.edit(tr("Aliquota"), "ALIQUOTA_FUNDERSUL", "DBE_Aliquota");
    // Only a number (or nothing) may be typed as the rate.
    auto* numeros = new QDoubleValidator(-999999, 999999, 4, DBE_Aliquota);
    // Standard notation refuses input such as 1e3, which a double validator accepts by default.
    numeros->setNotation(QDoubleValidator::StandardNotation);
    // Fixes the decimal comma regardless of the computer's language, so 1,5 is read as one and a
    // half.
    numeros->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    DBE_Aliquota->setValidator(numeros);
    DBCHK_GeraTituloPagar = m.check(tr("Gerar Titulo Pagar"), "GERAR_TITULO_PAGAR_FUNDERSUL", "DBCHK_GeraTituloPagar");
    // These names are plain labels, so moving to another row does not update them. The exit
    // handlers are tied to the codes in LigaEventos, which also clears a name when its code is
    // emptied.
    DBE_EmpresaLocal = m.codigo(tr("Empresa Local"), "EMPRESA_LOCAL_FUNDERSUL", "DBE_EmpresaLocal", "B_EmpresaLocalFundersul",
                                &B_EmpresaLocalFundersul, "LBL_DescEmpresa", &LBL_DescEmpresa);
    DBE_Especie = m.codigo(tr("Espécie"), "ESPECIE_FUNDERSUL", "DBE_Especie", "B_EspecieFundersul", &B_EspecieFundersul,
                           "LBL_DescEspecie", &LBL_DescEspecie);
    DBE_Fornecedor = m.codigo(tr("Fornecedor"), "FORNECEDOR_FUNDERSUL", "DBE_Fornecedor", "B_FornecedorFundersul",
                              &B_FornecedorFundersul, "LBL_DescFornecedor", &LBL_DescFornecedor);
    DBE_ContaContabil = m.codigo(tr("Conta Contábil"), "CONTA_CONTABIL_FUNDERSUL", "DBE_ContaContabil", "B_ContaContabilFundersul",
                                 &B_ContaContabilFundersul, "LBL_DescContaContabil", &LBL_DescContaContabil);
    DBE_ObjetoCusto = m.codigo(tr("Objeto Custo"), "OBJETO_CUSTO_FUNDERSUL", "DBE_ObjetoCusto", "B_ObjetoCustoFundersul",
                               &B_ObjetoCustoFundersul, "LBL_DescObjetoCusto", &LBL_DescObjetoCusto);
    m.fim();
}

void TF_Grupo_Icms_Item::MontaDief() {
    db::DataSource* ds = &F_Grupo_Icms_Detalhe->DS_Item_Grupo_Icms;
    auto* v = new QVBoxLayout(tabDief);
    auto* grupo = new QGroupBox(tr("Operação ICMS ST - Anexo II DIEF"), tabDief);
    grupo->setObjectName(QStringLiteral("grpDief"));
    auto* g = new QGridLayout(grupo);
    // Two lists for two columns: the first offers only code 1, the second codes 2 to 4, and each
    // also offers the null row. A code outside its list has no entry to show.
    cbDiefCom = new DBLookupComboBox(grupo);
    cbDiefCom->setObjectName(QStringLiteral("cbDiefCom"));
    cbDiefCom->bind(ds, QStringLiteral("OPERACAO_ST_DIEF"));
    cbDiefCom->setList(&DS_DiefCom, QStringLiteral("CODIGO"), QStringLiteral("DESCRITIVO"));
    cbDiefSem = new DBLookupComboBox(grupo);
    cbDiefSem->setObjectName(QStringLiteral("cbDiefSem"));
    cbDiefSem->bind(ds, QStringLiteral("OPERACAO_ST_DIEF_SEM"));
    cbDiefSem->setList(&DS_DiefSem, QStringLiteral("CODIGO"), QStringLiteral("DESCRITIVO"));
    for (QComboBox* c : {static_cast<QComboBox*>(cbDiefCom), static_cast<QComboBox*>(cbDiefSem)}) c->setMinimumWidth(420);
    g->addWidget(new QLabel(tr("Com ICMS ST Destacado na Nota Fiscal"), grupo), 0, 0);
    g->addWidget(cbDiefCom, 0, 1);
    g->addWidget(new QLabel(tr("Sem ICMS ST Destacado na Nota Fiscal"), grupo), 1, 0);
    g->addWidget(cbDiefSem, 1, 1);
    v->addWidget(grupo);
    v->addStretch();
}

// Connects the controls to their handlers. It must run once, after every page is built: running it
// again would connect the click handlers a second time and execute each of them twice.
void TF_Grupo_Icms_Item::LigaEventos() {
    // onExit is assigned, not connected, so an edit has one exit handler here and a later
    // assignment replaces it. The method pointer is captured by value because the lambda outlives
    // this call.
    auto saida = [this](DBEdit* e, void (TF_Grupo_Icms_Item::*h)()) { e->onExit = [this, h] { (this->*h)(); }; };
    auto clique = [this](QAbstractButton* b, void (TF_Grupo_Icms_Item::*h)()) {
        // An exception must not pass through Qt's signal delivery, so the call is wrapped in
        // guard, unlike the exit callbacks above.
        connect(b, &QAbstractButton::clicked, this, guard([this, h] { (this->*h)(); }));
    };
    saida(DBEdit3, &TF_Grupo_Icms_Item::DBEdit3Exit);
    saida(DBEdit6, &TF_Grupo_Icms_Item::DBEdit6Exit);
    saida(DBEdit2, &TF_Grupo_Icms_Item::DBEdit2Exit);
    saida(DBEdit4, &TF_Grupo_Icms_Item::DBEdit4Exit);
    saida(DBEdit1, &TF_Grupo_Icms_Item::DBEdit1Exit);
    saida(edtCSTSimplesNacional, &TF_Grupo_Icms_Item::edtCSTSimplesNacionalExit);
    saida(edtRetencaoSimplesNacional, &TF_Grupo_Icms_Item::edtRetencaoSimplesNacionalExit);
    saida(edt_CST_CONSUMIDOR_FINAL, &TF_Grupo_Icms_Item::edt_CST_CONSUMIDOR_FINALExit);
    saida(DBEdit20, &TF_Grupo_Icms_Item::DBEdit20Exit);
    saida(DBE_EmpresaLocal, &TF_Grupo_Icms_Item::DBE_EmpresaLocalExit);
    saida(DBE_Especie, &TF_Grupo_Icms_Item::DBE_EspecieExit);
    saida(DBE_Fornecedor, &TF_Grupo_Icms_Item::DBE_FornecedorExit);
    saida(DBE_ContaContabil, &TF_Grupo_Icms_Item::DBE_ContaContabilExit);
    saida(DBE_ObjetoCusto, &TF_Grupo_Icms_Item::DBE_ObjetoCustoExit);
    saida(DBE_Aliquota, &TF_Grupo_Icms_Item::DBE_AliquotaExit);
    saida(DBEdit12, &TF_Grupo_Icms_Item::DBEdit12Exit);
    saida(DBEdit13, &TF_Grupo_Icms_Item::DBEdit13Exit);
    saida(DBEdit14, &TF_Grupo_Icms_Item::DBEdit14Exit);
    saida(DBEdit15, &TF_Grupo_Icms_Item::DBEdit15Exit);
    saida(DBEdit16, &TF_Grupo_Icms_Item::DBEdit16Exit);
    saida(DBEdit17, &TF_Grupo_Icms_Item::DBEdit17Exit);

    clique(B_Pesquisa, &TF_Grupo_Icms_Item::B_PesquisaClick);
    clique(b_destino, &TF_Grupo_Icms_Item::b_destinoClick);
    clique(b_categoria, &TF_Grupo_Icms_Item::b_categoriaClick);
    clique(b_tributaria, &TF_Grupo_Icms_Item::b_tributariaClick);
    clique(btnCSTSimplesNacional, &TF_Grupo_Icms_Item::btnCSTSimplesNacionalClick);
    clique(btn_CST_CONSUMIDOR_FINAL, &TF_Grupo_Icms_Item::btn_CST_CONSUMIDOR_FINALClick);
    clique(SpB_TributacaoMonofasica, &TF_Grupo_Icms_Item::SpB_TributacaoMonofasicaClick);
    clique(B_EmpresaLocalFundersul, &TF_Grupo_Icms_Item::B_EmpresaLocalFundersulClick);
    clique(B_EspecieFundersul, &TF_Grupo_Icms_Item::B_EspecieFundersulClick);
    clique(B_FornecedorFundersul, &TF_Grupo_Icms_Item::B_FornecedorFundersulClick);
    clique(B_ContaContabilFundersul, &TF_Grupo_Icms_Item::B_ContaContabilFundersulClick);
    clique(B_ObjetoCustoFundersul, &TF_Grupo_Icms_Item::B_ObjetoCustoFundersulClick);
    clique(B_EmpresaLocal, &TF_Grupo_Icms_Item::B_EmpresaLocalClick);
    clique(B_Especie, &TF_Grupo_Icms_Item::B_EspecieClick);
    clique(B_Fornecedor, &TF_Grupo_Icms_Item::B_FornecedorClick);
    clique(B_ContaContabil, &TF_Grupo_Icms_Item::B_ContaContabilClick);
    clique(B_Objeto_Custo, &TF_Grupo_Icms_Item::B_Objeto_CustoClick);
    // Check boxes go through the same helper as buttons. clicked answers to the user and not to
    // setChecked, so showing another row's value does not start the handler.
    clique(ckbPossuiExcecaoSimplesNacional, &TF_Grupo_Icms_Item::ckbPossuiExcecaoSimplesNacionalClick);
    clique(DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS, &TF_Grupo_Icms_Item::DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick);
    clique(dbcheckDescontaIcmsIsento, &TF_Grupo_Icms_Item::dbcheckDescontaIcmsIsentoClick);
    clique(DBCHK_GeraTituloPagar, &TF_Grupo_Icms_Item::DBCHK_GeraTituloPagarClick);
    clique(DBCheckBox1, &TF_Grupo_Icms_Item::DBCheckBox1Click);
    // A radio group is not a button, so the clique helper does not fit and its changed signal is
    // used.
    connect(rdgAliqFundoPobreza, &DBRadioGroup::changed, this, guard([this] { rdgAliqFundoPobrezaClick(); }));
    connect(cxDBRG_TipoDocumentoIcmsstAntec, &DBRadioGroup::changed, this,
            guard([this] { cxDBRG_TipoDocumentoIcmsstAntecClick(); }));
    for (DBEdit* e : {DBE_EmpresaLocal, DBE_Especie, DBE_Fornecedor, DBE_ContaContabil, DBE_ObjetoCusto}) {
        // The code edit is matched to its name label here; the last branch takes what remains, so
        // an edit added to the list needs a branch of its own.
        QLabel* rotulo = e == DBE_EmpresaLocal ? LBL_DescEmpresa
                         : e == DBE_Especie    ? LBL_DescEspecie
                         : e == DBE_Fornecedor ? LBL_DescFornecedor
                         : e == DBE_ContaContabil ? LBL_DescContaContabil
                                                  : LBL_DescObjetoCusto;
        // textChanged also fires when the binding loads another row, which textEdited would not.
        // Without this, an item with no code would go on showing the previous item's name. Blanks
        // alone count as empty.
        connect(e, &QLineEdit::textChanged, rotulo, [rotulo](const QString& t) {
            if (t.trimmed().isEmpty()) rotulo->clear();
        });
    }
    // Connected after the pages exist, because adding the first tab already emits currentChanged
    // and the handler would meet a form only half built.
    connect(PageControl1, &QTabWidget::currentChanged, this, guard([this](int i) { PageControl1Change(i); }));
}

// The page stays in the control while hidden, so indexes do not shift. Hiding the current page
// makes Qt select another one, which in turn runs PageControl1Change.
void TF_Grupo_Icms_Item::MostraAba(QWidget* aba, bool visivel) { PageControl1->setTabVisible(PageControl1->indexOf(aba), visivel); }

bool TF_Grupo_Icms_Item::PodeFocar(QWidget* controle) const {
    // isVisible and isEnabled take the parents into account, so a control on a page not in front,
    // or inside a disabled group, is refused. The policy test also leaves out the look-up buttons,
    // which accept no focus.
    return controle && controle->isVisible() && controle->isEnabled() && (controle->focusPolicy() & Qt::TabFocus);
}

void TF_Grupo_Icms_Item::Foca(QWidget* controle) {
    // A control that cannot take the focus is ignored silently, so callers may ask without testing
    // first.
    if (PodeFocar(controle)) controle->setFocus();
}

QVariant TF_Grupo_Icms_Item::st(const QString& cst, const char* coluna) const {
    // An empty code answers null without a query. Through inteiro that becomes 0, so a missing
    // situation behaves as one whose column holds 0.
    if (cst.isEmpty()) return {};
    return PesquisaValor(QStringLiteral("Zorve_fis.Situacao_Tributaria"), QLatin1String(coluna),
                         QStringLiteral("codigo_situacao_tributaria"), cst);
}

bool TF_Grupo_Icms_Item::vazioOuZero(const char* nome) const {
    const db::Field& f = campo(nome);
    // The null test comes first, so asDecimal is asked only of a field that has a value.
    return f.isNull() || f.asDecimal().isZero();
}

void TF_Grupo_Icms_Item::zera(const char* nome) {
    db::Field& f = campo(nome);
    // Null and non-zero values become 0, while a value already 0 is left alone: calling it twice
    // writes once and does not touch a row that needs no change.
    if (f.isNull() || !f.asDecimal().isZero()) f.setAsInteger(0);
}

// ---- opening -------------------------------------------------------------------------------

namespace {
// A number read from the database as an integer; Null is 0.
int inteiro(const QVariant& v) { return static_cast<int>(db::decimalOf(v).toInt64()); }
}  // namespace

// Applies the rules for the current row each time the form is shown. The form is reused, so styles
// and visibility left by the previous item have to be reset first. The steps depend on one
// another: tab visibility is settled before the current page, and the page before the focus.
// Opening an item can also write to it, since several rules zero, default or clear fields.
void TF_Grupo_Icms_Item::FormShow() {
    TF_Grupo_Icms_Detalhe* detalhe = F_Grupo_Icms_Detalhe;
    // Read at the start, so the later tests agree on whether an existing item is being changed;
    // inserting a new one gives false.
    const bool alterando = MainTable->state() == db::Dataset::State::Edit;
    utiliza_fundersul = inteiro(ValorConfiguracao(QStringLiteral("utiliza_fundersul")));
    TF_DetailGrid2::FormShow();
    if (alterando && detalhe->plano_contas_unificado == 1 && !vazioOuZero("CONTA_CONTABIL_RETENCAO") &&
        campo("CONTA_CONTABIL_RETENCAO").asDecimal() > Decimal())
        verifica_conta_contabil(campo("conta").value());
    validaReducao();
    // Read once after the base class has prepared the form; the rules below share this code
    // instead of reading the field again.
    const QString cst = campo("CODIGO_SITUACAO_TRIBUTARIA").asString();
    // The situation decides whether a reduction is possible. Type 0, or no situation at all,
    // disables the edit and zeroes both reductions: an item stored with 10 shows 0 after opening.
    if (inteiro(st(cst, "codigo_tipo_reducao")) != 0) {
        DBEdit6->setEnabled(true);
        PintaControle(DBEdit6, CorControle::Janela);
    } else {
        DBEdit6->setEnabled(false);
        PintaControle(DBEdit6, CorControle::FaceBotao);
        zera("reducao");
        zera("reducao_consumidor_final");
    }
    // Situation 060 enables both the group and the retained-ICMS check. Taxation type 5 with
    // another situation enables the group alone. controleSubstituicaoTributaria runs later and has
    // the last word.
    GroupBox1->setEnabled(inteiro(campo("codigo_tipo_tributacao").value()) == 5 || cst == QLatin1String("060"));
    DBCheckCalculaRetidoAnt->setEnabled(cst == QLatin1String("060"));

    // Back to the normal tab style before the country test, since an earlier show may have
    // switched to buttons.
    EstiloPageControl1 = EstiloAbas::Abas;
    PageControl1->setDocumentMode(false);
    PageControl1->setCurrentWidget(TabGeral);
    // The three pages start hidden, and each is shown again only if its condition below holds, so
    // none remains from the previous show.
    for (QWidget* aba : {TabGeral, TabImpostoAgregado, TabProdutoPauta}) MostraAba(aba, false);
    db::Query pais(Data_Base(), {QStringLiteral("select p.codigo_pais from zorve_fis.empresa e, zorve_fis.pais p"),
                                 QStringLiteral(" where e.codigo_empresa = :codigo_empresa and p.id_pais = e.id_pais")});
    pais.paramByName(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual());
    pais.open();
    // The code is compared as text. A company without a country row is treated like one from
    // another country: button style, and the general page is not shown again here.
    if (pais.isEmpty() || pais.field(0).asString() != QLatin1String("55")) {
        EstiloPageControl1 = EstiloAbas::Botoes;
        PageControl1->setDocumentMode(true);
        PageControl1->setCurrentWidget(TabImpostoAgregado);
    } else {
        MostraAba(TabGeral, true);
        MostraAba(TabImpostoAgregado, true);
        PageControl1->setCurrentWidget(TabGeral);
    }
    // Independent of the country test: the price-list page depends only on the company's line of
    // business.
    if (RamoAtividadeEmpresa(EmpresaAtual().toDouble()) == QLatin1String("FRIG")) MostraAba(TabProdutoPauta, true);
    for (db::Query* lista : {&Q_Imposto, &Q_ItemProdutosPauta}) {
        // The lists belong to one item, so they are closed, given the current key and opened
        // again. Changing the parameter alone would leave the previous item's rows on display.
        lista->close();
        lista->paramByName(QStringLiteral("sequencial_item_grupo_icms")).setValue(campo("sequencial_item_grupo_icms").value());
        lista->open();
    }

    // These four flags can be chosen while an item is being inserted; once it exists they are
    // shown but locked.
    for (DBCheckBox* flag : {DBCheckGeraComissao, DBCheckGeraContasReceber, DBCheckGeraSaidaEstoque, DBCheckRegimeRicms})
        flag->setEnabled(!alterando);
    MostraAba(TabSheet2, detalhe->utiliza_ICMS_ST_antecipado == 1);
    // The tests run from left to right, so the account is compared and verified only if it is
    // present; a null or 0 account skips the check.
    if (alterando && detalhe->plano_contas_unificado == 1 && !vazioOuZero("conta") && campo("conta").asDecimal() > Decimal())
        verifica_conta_contabil(campo("conta").value());

    // Reopened on each show so that a changed configuration takes effect without restarting.
    Q_ConfigZorve.close();
    Q_ConfigZorve.open();
    // A missing configuration row counts as not matching, so the full form with tabs is the
    // default.
    const bool paraguai = !Q_ConfigZorve.isEmpty() && Q_ConfigZorve.field(0).asString() == QLatin1String("5860");
    LabelSituacao->setText(paraguai ? tr("Rubro") : tr("Situação Tributária"));
    // One flag switches the whole layout: the matching country sees the inciso beside the rate and
    // neither discount nor tabs; the others see the reverse.
    PnlDesconto->setVisible(!paraguai);
    PageControl1->setVisible(!paraguai);
    LabelInciso->setVisible(paraguai);
    DBEditInciso->setVisible(paraguai);
    DBEditInciso->setEnabled(paraguai);
    // Without the tabs the window shrinks by their height: tabs 380 high leave 666 - 380 = 286. A
    // hidden widget keeps its size, so the height can still be read after setVisible.
    resize(width(), paraguai ? 666 - PageControl1->height() : 666);

    // An existing item with neither type nor rate receives G, so one option is selected and its
    // rate edit is visible.
    if (alterando && campo("TIPO_FUNDO_POBREZA_DIFAL").isNull() && campo("ALIQUOTA_FUNDO_POBREZA_DIFAL").isNull())
        campo("TIPO_FUNDO_POBREZA_DIFAL").setAsString(QStringLiteral("G"));
    const bool geral = campo("TIPO_FUNDO_POBREZA_DIFAL").asString() == QLatin1String("G");
    // Edit and "%" are separate widgets within one cell, so both have to be switched.
    edtAliquotaFundoPobreza->setVisible(geral);
    lblPercFundoPobreza->setVisible(geral);
    // The rate has meaning only with type G. With P its edit is hidden, so a leftover value is
    // cleared instead of staying stored out of sight.
    if (!geral && !campo("ALIQUOTA_FUNDO_POBREZA_DIFAL").isNull()) campo("ALIQUOTA_FUNDO_POBREZA_DIFAL").clear();
    usaDifal();
    // With no situation in the edit the type is 0 and no query is sent.
    const int tipoSt = DBEdit3->text().isEmpty() ? 0 : inteiro(st(cst, "Substituicao_Tributaria"));
    controleSubstituicaoTributaria(tipoSt, cst);
    // The page is shown, and its exit handling forced, only when the configuration read at the
    // start of this method is 1.
    MostraAba(TBS_Fundersul, utiliza_fundersul == 1);
    if (utiliza_fundersul == 1) ForcaOnExit();
    // Each deferral edit follows the situation of its own rule: the item's, the Simples Nacional
    // one and the final consumer's. They may differ, so one can be enabled while another is not.
    HabilitaCampoDiferimento(cst, edtIcmsDiferido, -1);
    HabilitaCampoDiferimento(campo("CST_SIMPLES_NACIONAL").asString(), edtIcmsDiferidoSimplesNacional, -1);
    HabilitaCampoDiferimento(campo("CST_CONSUMIDOR_FINAL").asString(), edtIcmsDiferidoConsumidorFinal, -1);
    HabilitaCodigoDae();
    // The four deductions are exceptions to the base, so they can be edited only while the
    // exception itself is marked; a null counts as not marked.
    const bool excecaoPis = campo("POSSUI_EXCECAO_BASE_PIS_COFINS").asString() == QLatin1String("1");
    for (DBCheckBox* c : {DBCB_DEDUZ_ICMS_BASE_PIS, DBCB_DEDUZ_ICMS_BASE_COFINS, DBCB_DEDUZ_FECP_BASE_PIS, DBCB_DEDUZ_FECP_BASE_COFINS})
        c->setEnabled(excecaoPis);
    // Depends on the nature of operation, so it is decided anew for each item.
    MostraAba(tabDief, usaDief(campo("CODIGO_NATUREZA_OPERACAO").value()));
    // Showing and hiding pages can change the current one; the general page is brought back before
    // focus is decided, because controls on a page behind cannot take it.
    PageControl1->setCurrentWidget(TabGeral);
    // The reduction edit when it can take the focus now, else the destination edit of step 2;
    // given again after the last rule, whose switching may have moved the focus on.
    QWidget* foco = TabGeral->isVisible() && PodeFocar(DBEdit6) ? DBEdit6 : DBEdit4;
    Foca(foco);
    // Closed and opened again so that the list reflects what is stored now and not what the
    // previous show left.
    Qr_BeneficioFiscal.close();
    Qr_BeneficioFiscal.open();
    controleTributacaoMonofasica(cst);
    Foca(foco);
}

void TF_Grupo_Icms_Item::B_NovoClick() {
    // The base class starts the new item first; the focus comes after, so it is not moved again by
    // that step and typing begins at the destination.
    TF_DetailGrid2::B_NovoClick();
    Foca(DBEdit4);
}

// Runs on a user's choice of tab and also when code changes or hides the current page, as FormShow
// does. It must therefore tolerate calls made while the form is still being set up.
void TF_Grupo_Icms_Item::PageControl1Change(int indice) {
    QWidget* aba = PageControl1->widget(indice);
    // The rules below read the current item, so nothing is done until a table is assigned and
    // open.
    if (!MainTable || !MainTable->active()) return;
    // Rules are applied again on entering a page, because values they depend on may have been
    // changed on another page. The price-list and benefit pages only need the focus, which for the
    // first relies on the focus policy given to pnlPauta.
    if (aba == tabSimplesNacional) HabilitaSimplesNacional(ckbPossuiExcecaoSimplesNacional->isChecked());
    else if (aba == tabConsumidorFinal) RegraAbaConsumidorFinal();
    else if (aba == TabProdutoPauta) pnlPauta->setFocus();
    else if (aba == TabS_BeneficioFiscal) View_BeneficioFiscal->setFocus();
    else if (aba == TBS_Fundersul) TBS_FundersulShow();
}
