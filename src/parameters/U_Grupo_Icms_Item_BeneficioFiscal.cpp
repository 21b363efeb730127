/*
 * Edits one tax benefit row of an ICMS group item and can copy an observation into it from another
 * row. The window works directly on the item window's Qr_BeneficioFiscal, through campo and the
 * bound controls, so the item window must outlive it. Leaving a code edit looks up the name that
 * goes with the code; a search button stores the chosen code and runs that same exit rule. Failed
 * checks end in Recusa, which throws Abort. FormShow must run first, as it loads the settings the
 * account rules read, and the benefit code decides which panels are visible.
 */
#include "parameters/U_Grupo_Icms_Item_BeneficioFiscal.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal5.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "parameters/U_Grupo_Icms_Item.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>

// Pointer to the registered window, reset by the destructor when that window goes, so null means
// there is none to use.
TF_Grupo_Icms_Item_BeneficioFiscal* F_Grupo_Icms_Item_BeneficioFiscal = nullptr;

namespace {

// Height of the full layout. Benefit ID shows fewer panels and uses the shorter height below;
// AjustaPaineisBeneficio switches between them.
constexpr int kAlturaJanela = 638;
constexpr int kAlturaJanelaId = 400;
constexpr int kAlturaResolucao = 95;

// A labelled row of a panel's grid: a bound edit, optionally with its look-up button and the
// name of the code beside it.
struct Linhas {
    // The first three members are filled by position where the struct is created, so their order
    // is part of its use. They are not owned here.
    QWidget* pai;
    db::DataSource* fonte;
    QGridLayout* grade;
    // Row the next edit goes to. It moves on by itself only after an edit with a name in column 0;
    // otherwise the caller must call proxima, or the next edit lands in the same cell.
    int linha = 0;

    // Builds the edit inside a small box so that the button and the name share one grid cell with
    // it. When botao is given it receives the new button, and nomeBotao must come with it. The
    // returned edit belongs to its Qt parent.
    DBEdit* edit(const QString& rotulo, const char* campo, const char* nome, int largura = 90, QPushButton** botao = nullptr,
                 const char* nomeBotao = nullptr, const char* descricao = nullptr, int coluna = 0) {
        auto* caixa = new QWidget(pai);
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        auto* e = new DBEdit(caixa);
        e->setObjectName(QLatin1String(nome));
        e->bind(fonte, QLatin1String(campo));
        e->setFixedWidth(largura);
        h->addWidget(e);
        if (botao) {
            *botao = new QPushButton(QStringLiteral("..."), caixa);
            (*botao)->setObjectName(QLatin1String(nomeBotao));
            (*botao)->setFixedSize(26, 24);
            (*botao)->setFocusPolicy(Qt::NoFocus);
            e->setLookupButton(*botao);
            h->addWidget(*botao);
        }
        if (descricao) {
            auto* t = new DBText(caixa);
            // One string serves as both object name and field name, which is how the constructor
            // can find the RAZAO_SOCIAL text again by its field.
            t->setObjectName(QLatin1String(descricao));
            t->bind(fonte, QLatin1String(descricao));
            t->setFrameShape(QFrame::StyledPanel);
            t->setMinimumWidth(240);
            h->addWidget(t, 1);
        } else {
            // Without a name to fill the width, the stretch keeps the edit at the left.
            h->addStretch();
        }
        // Each logical column takes two grid columns, one for the label and one for the box:
        // coluna 0 uses grid columns 0 and 1, coluna 1 uses 2 and 3.
        grade->addWidget(new QLabel(rotulo, pai), linha, coluna * 2);
        grade->addWidget(caixa, linha, coluna * 2 + 1);
        // A row with a name is taken as complete. Without one the row stays current, so that
        // something can still be placed beside the edit.
        if (coluna == 0 && descricao) ++linha;
        return e;
    }
    void proxima() { ++linha; }
};

QWidget* painel(QWidget* pai, const char* nome) {
    auto* p = new QWidget(pai);
    p->setObjectName(QLatin1String(nome));
    return p;
}

}  // namespace

// Builds and binds the controls, then connects the rules. No query is opened here; FormShow does
// that. The item pointer is used at once and kept, so it must not be null.
TF_Grupo_Icms_Item_BeneficioFiscal::TF_Grupo_Icms_Item_BeneficioFiscal(TF_Grupo_Icms_Item* item)
    : TF_DetailGrid2(item),
      Qr_V_BeneficioFiscal(Data_Base(),
                           {QStringLiteral("select codigo_beneficio_fiscal, descricao_beneficio_fiscal from zorve_ven.v_beneficio_fiscal"),
                            QStringLiteral(" order by codigo_beneficio_fiscal")},
                           QStringLiteral("Qr_V_BeneficioFiscal")),
      DS_V_BeneficioFiscal(&Qr_V_BeneficioFiscal),
      item_(item) {
    setObjectName(QStringLiteral("F_Grupo_Icms_Item_BeneficioFiscal"));
    setWindowTitle(tr("Detalhes Benefício Fiscal"));
    db::DataSource* ds = &item->DS_BeneficioFiscal;
    // The panels scroll when the window is shorter than they are.
    auto* rolagem = new QScrollArea(ClientArea);
    rolagem->setObjectName(QStringLiteral("rolagem"));
    // The content follows the width of the view. This is needed because the horizontal bar is
    // switched off, and anything wider would be out of reach.
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* conteudo = new QWidget(rolagem);
    rolagem->setWidget(conteudo);
    auto* externo = new QVBoxLayout(ClientArea);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(rolagem);
    auto* v = new QVBoxLayout(conteudo);
    v->setContentsMargins(4, 4, 4, 4);

    pnlBeneficio = painel(conteudo, "pnlBeneficio");
    auto* gb = new QGridLayout(pnlBeneficio);
    cbBeneficioFiscal = new DBLookupComboBox(pnlBeneficio);
    cbBeneficioFiscal->setObjectName(QStringLiteral("cbBeneficioFiscal"));
    cbBeneficioFiscal->bind(ds, QStringLiteral("BENEFICIO_FISCAL"));
    // The list shows the description while the row stores the code, so cbBeneficioFiscalChange has
    // to copy the description separately.
    cbBeneficioFiscal->setList(&DS_V_BeneficioFiscal, QStringLiteral("codigo_beneficio_fiscal"),
                               QStringLiteral("descricao_beneficio_fiscal"));
    cbBeneficioFiscal->setMinimumWidth(320);
    gb->addWidget(new QLabel(tr("Benefício Fiscal"), pnlBeneficio), 0, 0);
    gb->addWidget(cbBeneficioFiscal, 0, 1, Qt::AlignLeft);
    gb->setColumnStretch(1, 1);
    v->addWidget(pnlBeneficio);

    pnlEmpresa = painel(conteudo, "pnlEmpresa");
    Linhas empresa{pnlEmpresa, ds, new QGridLayout(pnlEmpresa)};
    Edit_CodigoEmpresa = empresa.edit(tr("Empresa"), "CODIGO_EMPRESA", "Edit_CodigoEmpresa", 80, &SpB_Empresa, "SpB_Empresa", "RAZAO_SOCIAL");
    // This text was created inside Linhas::edit, which returns only the edit, so it is fetched by
    // its object name.
    txtRazaoSocial = pnlEmpresa->findChild<DBText*>(QStringLiteral("RAZAO_SOCIAL"));
    txtUF = new DBText(pnlEmpresa);
    txtUF->setObjectName(QStringLiteral("UF"));
    txtUF->bind(ds, QStringLiteral("UF"));
    txtUF->setFrameShape(QFrame::StyledPanel);
    txtUF->setFixedWidth(40);
    // Row 0 is written out because the edit above had a name and has already moved linha to 1. The
    // state goes in grid columns 2 and 3 beside the company.
    empresa.grade->addWidget(new QLabel(tr("UF"), pnlEmpresa), 0, 2);
    empresa.grade->addWidget(txtUF, 0, 3);
    empresa.grade->setColumnStretch(1, 1);
    v->addWidget(pnlEmpresa);

    pnlAliquota = painel(conteudo, "pnlAliquota");
    Linhas aliquota{pnlAliquota, ds, new QGridLayout(pnlAliquota)};
    edtAliquota = aliquota.edit(tr("Alíquota"), "ALIQUOTA_CREDITO_PRESUMIDO", "edtAliquota");
    aliquota.grade->setColumnStretch(1, 1);
    v->addWidget(pnlAliquota);

    pnlDecreto = painel(conteudo, "pnlDecreto");
    Linhas decreto{pnlDecreto, ds, new QGridLayout(pnlDecreto)};
    edtDecreto = decreto.edit(tr("Decreto"), "DECRETO", "edtDecreto", 360);
    decreto.proxima();
    edtAliquotaCustoIcms = decreto.edit(tr("Alíquota Custo ICMS"), "ALIQUOTA_CUSTO_ICMS", "edtAliquotaCustoIcms");
    // Reaches into the box that Linhas::edit built. The label goes in at index 1, between the edit
    // and the stretch. If edit stopped using a horizontal layout the cast would give null and the
    // insert would fail.
    auto* linhaCusto = qobject_cast<QHBoxLayout*>(edtAliquotaCustoIcms->parentWidget()->layout());
    linhaCusto->insertWidget(1, new QLabel(tr("%   (Utilizado para cálculo do Valor do Custo ICMS para o DRV)"), pnlDecreto));
    decreto.proxima();
    memFormula = new DBMemo(pnlDecreto);
    memFormula->setObjectName(QStringLiteral("memFormula"));
    memFormula->bind(ds, QStringLiteral("FORMULA"));
    // The formula is not typed: Edit_CodigoEmpresaExit fills it from the database, so the memo
    // takes neither input nor focus.
    memFormula->setReadOnly(true);
    memFormula->setFocusPolicy(Qt::NoFocus);
    memFormula->setFixedHeight(46);
    PintaControle(memFormula, CorControle::Menu);
    decreto.grade->addWidget(new QLabel(tr("Fórmula para Cálculo"), pnlDecreto), decreto.linha, 0, Qt::AlignTop);
    decreto.grade->addWidget(memFormula, decreto.linha, 1);
    decreto.grade->setColumnStretch(1, 1);
    v->addWidget(pnlDecreto);

    pnlResolucao = painel(conteudo, "pnlResolucao");
    Linhas resolucao{pnlResolucao, ds, new QGridLayout(pnlResolucao)};
    chkPossuiResolucaoSefaz33 = new DBCheckBox(pnlResolucao);
    chkPossuiResolucaoSefaz33->setObjectName(QStringLiteral("chkPossuiResolucaoSefaz33"));
    chkPossuiResolucaoSefaz33->setText(tr("Possui Resolução SEFAZ nº 33"));
    chkPossuiResolucaoSefaz33->bind(ds, QStringLiteral("POSSUI_RESOLUCAO_SEFAZ_33"));
    resolucao.grade->addWidget(chkPossuiResolucaoSefaz33, 0, 0, 1, 2);
    resolucao.proxima();
    edtReducaoBeneficio = resolucao.edit(tr("Redução"), "REDUCAO_BENEFICIO_FISCAL", "edtReducaoBeneficio");
    resolucao.proxima();
    edtAliquotaBeneficio = resolucao.edit(tr("Alíquota"), "ALIQUOTA_BENEFICIO_FISCAL", "edtAliquotaBeneficio");
    // The reduction is copied from the group item by chkPossuiResolucaoSefaz33Click, so the edit
    // starts closed to typing.
    edtReducaoBeneficio->setEnabled(false);
    resolucao.grade->setColumnStretch(1, 1);
    v->addWidget(pnlResolucao);

    pnlRetencao = painel(conteudo, "pnlRetencao");
    auto* grupoRetencao = new QGroupBox(pnlRetencao);
    (new QVBoxLayout(pnlRetencao))->addWidget(grupoRetencao);
    Linhas retencao{grupoRetencao, ds, new QGridLayout(grupoRetencao)};
    chkGeraTituloPagarRetencao = new DBCheckBox(grupoRetencao);
    chkGeraTituloPagarRetencao->setObjectName(QStringLiteral("chkGeraTituloPagarRetencao"));
    chkGeraTituloPagarRetencao->setText(tr("Gera Título Pagar Retenção"));
    chkGeraTituloPagarRetencao->bind(ds, QStringLiteral("GERAR_TITULO_PAGAR_RETENCAO"));
    retencao.grade->addWidget(chkGeraTituloPagarRetencao, 0, 0, 1, 2);
    retencao.proxima();
    DBEdit17 = retencao.edit(tr("Alíquota Retenção"), "ALIQUOTA_RETENCAO", "DBEdit17");
    retencao.proxima();
    // No proxima is needed between this edit and those that follow, because each has a name beside
    // it and moves the row on by itself.
    DBEdit12 = retencao.edit(tr("Empresa Local"), "EMPRESA_LOCAL_RETENCAO", "DBEdit12", 80, &B_EmpresaLocal, "B_EmpresaLocal", "NOME_EMPRESA");
    DBEdit13 = retencao.edit(tr("Espécie"), "CODIGO_ESPECIE", "DBEdit13", 80, &B_Especie, "B_Especie", "NOME_ESPECIE");
    DBEdit13->setMaxLength(10);
    // Turns typed letters into capitals. textEdited fires for typing and not for setText, so the
    // handler does not call itself. setText moves the cursor to the end, hence the saved position:
    // typing x between A and B gives AXB with the cursor still after the X.
    connect(DBEdit13, &QLineEdit::textEdited, DBEdit13, [this](const QString& t) {
        if (t == t.toUpper()) return;
        const int pos = DBEdit13->cursorPosition();
        DBEdit13->setText(t.toUpper());
        DBEdit13->setCursorPosition(pos);
    });
    DBEdit14 = retencao.edit(tr("Fornecedor"), "FORNECEDOR_RETENCAO", "DBEdit14", 80, &B_Fornecedor, "B_Fornecedor", "NOME_FORNECEDOR");
    DBEdit15 = retencao.edit(tr("Conta Contábil"), "CONTA", "DBEdit15", 80, &B_ContaContabil, "B_ContaContabil", "NOME_CONTA_CONTABIL");
    DBEdit16 = retencao.edit(tr("Objeto Custo"), "OBJETO_CUSTO_RETENCAO", "DBEdit16", 80, &B_Objeto_Custo, "B_Objeto_Custo", "NOME_OBJ_CUSTO");
    retencao.grade->setColumnStretch(1, 1);
    v->addWidget(pnlRetencao);

    auto* efd = new QGroupBox(tr("Apuração e EFD"), conteudo);
    efd->setObjectName(QStringLiteral("grpApuracaoEfd"));
    grpApuracaoEfd = efd;
    Linhas apuracao{efd, ds, new QGridLayout(efd)};
    edtCodigoAjuste = apuracao.edit(tr("Código Ajuste Doc. Fiscal"), "CODIGO_AJUSTE", "edtCodigoAjuste", 140);
    apuracao.proxima();
    edtCodigoAjusteApuracao = apuracao.edit(tr("Código Ajuste Apuração ICMS"), "CODIGO_AJUSTE_APURACAO", "edtCodigoAjusteApuracao", 140);
    apuracao.proxima();
    DBEdit2 = apuracao.edit(tr("Histórico"), "ID_HISTORICO_ICMS", "DBEdit2", 80, &B_HistoricoEFD, "B_HistoricoEFD", "HISTORICO_ICMS");
    auto* observacao = new QWidget(efd);
    auto* ho = new QHBoxLayout(observacao);
    ho->setContentsMargins(0, 0, 0, 0);
    memObservacao = new DBMemo(observacao);
    memObservacao->setObjectName(QStringLiteral("memObservacao"));
    memObservacao->bind(ds, QStringLiteral("OBSERVACAO"));
    memObservacao->setFixedHeight(70);
    auto* botoes = new QVBoxLayout;
    B_AdicionaVariavelDados = new QPushButton(QStringLiteral("{ }"), observacao);
    B_AdicionaVariavelDados->setObjectName(QStringLiteral("B_AdicionaVariavelDados"));
    B_AdicionaVariavelDados->setToolTip(tr("Campos de Substituição (F3)"));
    B_SubstituirVariavelDados = new QPushButton(QStringLiteral("..."), observacao);
    B_SubstituirVariavelDados->setObjectName(QStringLiteral("B_SubstituirVariavelDados"));
    B_SubstituirVariavelDados->setToolTip(tr("Incluir Observações Anteriores"));
    for (QPushButton* b : {B_AdicionaVariavelDados, B_SubstituirVariavelDados}) {
        b->setFixedSize(34, 26);
        // The buttons take no focus, so clicking one does not pull the user out of the
        // observation.
        b->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    ho->addWidget(memObservacao, 1);
    ho->addLayout(botoes);
    apuracao.grade->addWidget(new QLabel(tr("Observação"), efd), apuracao.linha, 0, Qt::AlignTop);
    apuracao.grade->addWidget(observacao, apuracao.linha, 1);
    apuracao.grade->setColumnStretch(1, 1);
    v->addWidget(efd);
    v->addStretch();
    // Lets eventFilter see the memo's keys before the memo does.
    memObservacao->installEventFilter(this);

    // Click rules can throw Abort, and an exception must not travel through Qt's signal delivery,
    // so each call goes through guard.
    auto clique = [this](QAbstractButton* b, void (TF_Grupo_Icms_Item_BeneficioFiscal::*h)()) {
        connect(b, &QAbstractButton::clicked, this, guard([this, h] { (this->*h)(); }));
    };
    // Exit rules are attached to the edit's own onExit callback and not to a Qt signal. The
    // look-up buttons call the same methods directly.
    auto saida = [this](DBEdit* e, void (TF_Grupo_Icms_Item_BeneficioFiscal::*h)()) { e->onExit = [this, h] { (this->*h)(); }; };
    clique(SpB_Empresa, &TF_Grupo_Icms_Item_BeneficioFiscal::SpB_EmpresaClick);
    clique(B_EmpresaLocal, &TF_Grupo_Icms_Item_BeneficioFiscal::B_EmpresaLocalClick);
    clique(B_Especie, &TF_Grupo_Icms_Item_BeneficioFiscal::B_EspecieClick);
    clique(B_Fornecedor, &TF_Grupo_Icms_Item_BeneficioFiscal::B_FornecedorClick);
    clique(B_ContaContabil, &TF_Grupo_Icms_Item_BeneficioFiscal::B_ContaContabilClick);
    clique(B_Objeto_Custo, &TF_Grupo_Icms_Item_BeneficioFiscal::B_Objeto_CustoClick);
    clique(B_HistoricoEFD, &TF_Grupo_Icms_Item_BeneficioFiscal::B_HistoricoEFDClick);
    clique(B_AdicionaVariavelDados, &TF_Grupo_Icms_Item_BeneficioFiscal::B_AdicionaVariavelDadosClick);
    clique(B_SubstituirVariavelDados, &TF_Grupo_Icms_Item_BeneficioFiscal::B_SubstituirVariavelDadosClick);
    clique(chkGeraTituloPagarRetencao, &TF_Grupo_Icms_Item_BeneficioFiscal::chkGeraTituloPagarRetencaoClick);
    clique(chkPossuiResolucaoSefaz33, &TF_Grupo_Icms_Item_BeneficioFiscal::chkPossuiResolucaoSefaz33Click);
    // activated fires for a choice made by the user and not when the index is set by code. Loading
    // a row therefore does not reach the handler, which would put the query in edit mode.
    connect(cbBeneficioFiscal, &QComboBox::activated, this, guard([this] { cbBeneficioFiscalChange(); }));
    saida(Edit_CodigoEmpresa, &TF_Grupo_Icms_Item_BeneficioFiscal::Edit_CodigoEmpresaExit);
    saida(DBEdit12, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit12Exit);
    saida(DBEdit13, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit13Exit);
    saida(DBEdit14, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit14Exit);
    saida(DBEdit15, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit15Exit);
    saida(DBEdit16, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit16Exit);
    saida(DBEdit2, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit2Exit);
    saida(DBEdit17, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit17Exit);
    resize(860, kAlturaJanela);
}

// The test keeps a closing window from wiping the pointer of another one registered after it.
TF_Grupo_Icms_Item_BeneficioFiscal::~TF_Grupo_Icms_Item_BeneficioFiscal() {
    if (F_Grupo_Icms_Item_BeneficioFiscal == this) F_Grupo_Icms_Item_BeneficioFiscal = nullptr;
}

// A single door to the row being edited. The method is const because the window itself does not
// change, yet the field it returns belongs to the item window and can be written.
db::Field& TF_Grupo_Icms_Item_BeneficioFiscal::campo(const char* nome) const {
    return item_->Qr_BeneficioFiscal.fieldByName(QLatin1String(nome));
}

bool TF_Grupo_Icms_Item_BeneficioFiscal::emEdicao() const { return item_->Qr_BeneficioFiscal.isEditing(); }

// Hidden and disabled controls are skipped, as the panels and the retention edits come and go;
// null is accepted.
void TF_Grupo_Icms_Item_BeneficioFiscal::Foca(QWidget* controle) {
    if (controle && controle->isVisible() && controle->isEnabled()) controle->setFocus();
}

// Common end of a failed check. It does not return, so callers need no else after it. The code
// typed stays for correction, and only the fields derived from it are cleared. Clearing writes to
// the row, so the query must already be in editing when this is called.
void TF_Grupo_Icms_Item_BeneficioFiscal::Recusa(const QString& aviso, std::initializer_list<const char*> limpa, QWidget* foco) {
    Dialogs::warning(aviso);
    for (const char* c : limpa)
        if (!campo(c).isNull()) campo(c).clear();
    Foca(foco);
    throw Abort();
}

// F3 in the observation inserts a substitution variable.
bool TF_Grupo_Icms_Item_BeneficioFiscal::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == memObservacao && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        B_AdicionaVariavelDados->click();
        // Returning true consumes the key, so the memo does not handle F3 as well.
        return true;
    }
    return TF_DetailGrid2::eventFilter(objeto, evento);
}

// The benefit list is read again on each show, before the inherited FormShow runs, so the combo
// works with current data.
void TF_Grupo_Icms_Item_BeneficioFiscal::FormShow() {
    Qr_V_BeneficioFiscal.close();
    Qr_V_BeneficioFiscal.open();
    FirstTabField = cbBeneficioFiscal;
    TF_DetailGrid2::FormShow();
    // Holds the result of the last account derivation. It goes back to 0 so that a value from an
    // earlier row cannot steer the cost object search.
    V_PossuiObjetoCusto = 0;
    // Read once per show; the account and cost object rules derive the account only when this is
    // 1.
    V_PlanoContasUnificado = static_cast<int>(db::decimalOf(ValorConfiguracao(QStringLiteral("plano_contas_unificado"))).toInt64());
    // The retention edits follow the saved flag: Null and any value other than 1 leave them
    // closed.
    HabilitaRetencao(!campo("GERAR_TITULO_PAGAR_RETENCAO").isNull() && campo("GERAR_TITULO_PAGAR_RETENCAO").asInteger() == 1);
    // Benefit and company can be chosen only while the row is new; once it exists they are fixed.
    const bool existente = MainTable->state() == db::Dataset::State::Edit;
    for (QWidget* w : {static_cast<QWidget*>(cbBeneficioFiscal), static_cast<QWidget*>(Edit_CodigoEmpresa),
                       static_cast<QWidget*>(SpB_Empresa)})
        w->setEnabled(!existente);
    // A saved account is derived again on opening, so V_PossuiObjetoCusto matches it before the
    // user searches for a cost object. This comes after HabilitaRetencao, which sets the same cost
    // object controls and would otherwise undo what the derivation did to them.
    if (existente && F_Grupo_Icms_Detalhe->plano_contas_unificado == 1 && !campo("CONTA_CONTABIL_RETENCAO").isNull() &&
        campo("CONTA_CONTABIL_RETENCAO").asDecimal() > Decimal())
        VerificaContaContabilRetencao(campo("CONTA").value());
    AjustaPaineisBeneficio(campo("BENEFICIO_FISCAL").asString());
    PintaControle(edtReducaoBeneficio, edtReducaoBeneficio->isEnabled() ? CorControle::Janela : CorControle::FaceBotao);
}

// Benefit ID shows the resolution panel at height 95 in a window 400 high and hides the retention,
// decree, rate and company panels. Any other code, including an empty one on a new row, does the
// reverse with height 0 and a window of 638. Only visibility changes; values in hidden panels stay
// in the row.
void TF_Grupo_Icms_Item_BeneficioFiscal::AjustaPaineisBeneficio(const QString& beneficio) {
    const bool id = beneficio == QLatin1String("ID");
    pnlResolucao->setVisible(id);
    pnlResolucao->setFixedHeight(id ? kAlturaResolucao : 0);
    for (QWidget* p : {pnlRetencao, pnlDecreto, pnlAliquota, pnlEmpresa}) p->setVisible(!id);
    grpApuracaoEfd->setVisible(true);
    resize(width(), id ? kAlturaJanelaId : kAlturaJanela);
}

// Changes only the controls, never the row, so FormShow can call it for a row that is merely on
// display. Clearing the values is left to the check box handler.
void TF_Grupo_Icms_Item_BeneficioFiscal::HabilitaRetencao(bool on) {
    DBEdit17->setEnabled(on);
    for (DBEdit* e : {DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16}) e->setEnabled(on);
    for (QPushButton* b : {B_EmpresaLocal, B_Especie, B_Fornecedor, B_ContaContabil, B_Objeto_Custo}) b->setEnabled(on);
    for (DBEdit* e : {DBEdit17, DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16})
        PintaControle(e, on ? CorControle::Janela : CorControle::FaceBotao);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::cbBeneficioFiscalChange() {
    // Choosing from the list must be able to start an edit, since the description is written to
    // the row next.
    if (!emEdicao()) item_->Qr_BeneficioFiscal.edit();
    campo("DESCRICAO_BENEFICIO_FISCAL").setAsString(cbBeneficioFiscal->currentText());
    // The code is read back from the row and not from the combo, so the combo must have stored the
    // choice before this runs.
    AjustaPaineisBeneficio(campo("BENEFICIO_FISCAL").asString());
}

void TF_Grupo_Icms_Item_BeneficioFiscal::chkGeraTituloPagarRetencaoClick() {
    const bool marcado = chkGeraTituloPagarRetencao->isChecked();
    HabilitaRetencao(marcado);
    // Marking the box only opens the edits. Values are dropped on unmarking, and only while
    // editing.
    if (marcado || !emEdicao()) return;
    // The rate becomes 0 while the codes, their names and the internal keys become Null, so no
    // account, supplier or cost object is left behind on a row without retention.
    campo("ALIQUOTA_RETENCAO").setAsInteger(0);
    for (const char* c : {"EMPRESA_LOCAL_RETENCAO", "NOME_EMPRESA", "ESPECIE_RETENCAO", "CODIGO_ESPECIE", "NOME_ESPECIE",
                          "FORNECEDOR_RETENCAO", "NOME_FORNECEDOR", "CONTA", "NOME_CONTA_CONTABIL", "OBJETO_CUSTO_RETENCAO",
                          "NOME_OBJ_CUSTO", "CONTA_CONTABIL_RETENCAO"})
        if (!campo(c).isNull()) campo(c).clear();
}

// Takes its starting values from the group item's current row. A benefit rate already present is
// kept, so 7 stays 7 and only Null becomes the item's ALIQUOTA, but the reduction is overwritten
// on each marking. Unmarking sets the reduction to 0 and leaves the rate.
void TF_Grupo_Icms_Item_BeneficioFiscal::chkPossuiResolucaoSefaz33Click() {
    if (!emEdicao()) return;
    db::Query& itemGrupo = F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
    if (chkPossuiResolucaoSefaz33->isChecked()) {
        if (campo("ALIQUOTA_BENEFICIO_FISCAL").isNull())
            campo("ALIQUOTA_BENEFICIO_FISCAL").setValue(itemGrupo.fieldByName(QStringLiteral("ALIQUOTA")).value());
        campo("REDUCAO_BENEFICIO_FISCAL").setValue(itemGrupo.fieldByName(QStringLiteral("REDUCAO")).value());
    } else {
        campo("REDUCAO_BENEFICIO_FISCAL").setAsInteger(0);
    }
}

// The formula text comes from a database function that depends on benefit and state, so UF must be
// in the row before this is called. The casts give both parameters a definite type for the
// function call.
QString TF_Grupo_Icms_Item_BeneficioFiscal::FormulaBeneficio() const {
    db::Query f(Data_Base(), {QStringLiteral("select zorve_ven.pkg_grupo_icms_beneficiofiscal_formula_beneficio("
                                             "CAST(:beneficio_fiscal AS varchar), CAST(:uf AS varchar))formula "),
                              QStringLiteral("  from zorve.dual")});
    f.paramByName(QStringLiteral("beneficio_fiscal")).setAsString(campo("BENEFICIO_FISCAL").asString());
    f.paramByName(QStringLiteral("uf")).setAsString(campo("UF").asString());
    f.open();
    return f.field(0).asString().trimmed();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::Edit_CodigoEmpresaExit() {
    if (!emEdicao()) return;
    // An empty company is allowed here; what was derived from the previous one must go with it,
    // including the formula, which depends on its state.
    if (campo("CODIGO_EMPRESA").isNull()) {
        for (const char* c : {"RAZAO_SOCIAL", "UF", "FORMULA"})
            if (!campo(c).isNull()) campo(c).clear();
        return;
    }
    db::Query empresa(Data_Base(), {QStringLiteral("select codigo_empresa, razao_social, uf from zorve_fis.empresa"),
                                    QStringLiteral(" where codigo_empresa = :codigo_empresa")});
    empresa.paramByName(QStringLiteral("codigo_empresa")).setValue(campo("CODIGO_EMPRESA").value());
    empresa.open();
    // Recusa throws, so the lines below can rely on the query having a row.
    if (empresa.isEmpty()) Recusa(tr("Empresa não cadastrada."), {"RAZAO_SOCIAL", "UF", "FORMULA"}, Edit_CodigoEmpresa);
    campo("RAZAO_SOCIAL").setValue(empresa.fieldByName(QStringLiteral("razao_social")).value());
    campo("UF").setValue(empresa.fieldByName(QStringLiteral("uf")).value());
    // Must follow the UF assignment above, because FormulaBeneficio reads the state from the row.
    campo("FORMULA").setAsString(FormulaBeneficio());
    // A benefit that already exists for this combination only brings a warning; the values stay
    // and the user may go on.
    if (item_->Fn_VerificaBeneficioFiscal(campo("SEQUENCIAL_ITEM_GRUPO_ICMS").value(), campo("ID_GRUPO_ICMS_BENEFICIO_FISCAL").value(),
                                          campo("CODIGO_EMPRESA").value(), campo("BENEFICIO_FISCAL").asString(), campo("UF").value()))
        Dialogs::warning(tr("Atenção! Para o Grupo Icms \"%1\", já existe Benefício Fiscal do \"%2\" cadastado para Empresa \"%3\" e UF \"%4\".")
                             .arg(F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms.fieldByName(QStringLiteral("NOME")).asString(),
                                  cbBeneficioFiscal->currentText(), campo("RAZAO_SOCIAL").asString(), campo("UF").asString()));
}

// Keeps the branch company's name in step with its code. An empty code clears the name and passes.
// A company found without a razao_social also gives Null, and is refused like one that does not
// exist.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit12Exit() {
    if (!emEdicao()) return;
    if (campo("EMPRESA_LOCAL_RETENCAO").isNull()) {
        if (!campo("NOME_EMPRESA").isNull()) campo("NOME_EMPRESA").clear();
        return;
    }
    const QVariant nome = PesquisaValor(QStringLiteral("zorve_fis.empresa"), QStringLiteral("razao_social"),
                                        QStringLiteral("codigo_empresa"), campo("EMPRESA_LOCAL_RETENCAO").value());
    if (nome.isNull()) Recusa(tr("Empresa Local não cadastrada."), {"NOME_EMPRESA"}, DBEdit12);
    campo("NOME_EMPRESA").setValue(nome);
}

// The user types codigo_especie, but the row also needs the internal key. Both the name and
// ESPECIE_RETENCAO are set and cleared together, so the key cannot remain from another code.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit13Exit() {
    if (!emEdicao()) return;
    if (campo("CODIGO_ESPECIE").isNull()) {
        for (const char* c : {"NOME_ESPECIE", "ESPECIE_RETENCAO"})
            if (!campo(c).isNull()) campo(c).clear();
        return;
    }
    db::Query especie(Data_Base(), {QStringLiteral("select descricao, sequencial_especie_titulo from zorve_fin.especie_titulo"),
                                    QStringLiteral(" where codigo_especie = :codigo_especie")});
    especie.paramByName(QStringLiteral("codigo_especie")).setAsString(campo("CODIGO_ESPECIE").asString());
    especie.open();
    if (especie.isEmpty()) Recusa(tr("Espécie não cadastrada."), {"NOME_ESPECIE", "ESPECIE_RETENCAO"}, DBEdit13);
    // Columns are read by position and follow the select list: 0 is the description, 1 the
    // sequential key.
    campo("NOME_ESPECIE").setValue(especie.field(0).value());
    campo("ESPECIE_RETENCAO").setValue(especie.field(1).value());
}

// Same pattern as DBEdit12Exit, here against the supplier table.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit14Exit() {
    if (!emEdicao()) return;
    if (campo("FORNECEDOR_RETENCAO").isNull()) {
        if (!campo("NOME_FORNECEDOR").isNull()) campo("NOME_FORNECEDOR").clear();
        return;
    }
    const QVariant nome = PesquisaValor(QStringLiteral("zorve_mat.fornecedor"), QStringLiteral("razao_social"),
                                        QStringLiteral("codigo_fornecedor"), campo("FORNECEDOR_RETENCAO").value());
    if (nome.isNull()) Recusa(tr("Fornecedor não cadastrado."), {"NOME_FORNECEDOR"}, DBEdit14);
    campo("NOME_FORNECEDOR").setValue(nome);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit15Exit() {
    if (campo("CONTA").isNull()) return;
    // Under the unified plan the account is derived before the checks below, so
    // V_PossuiObjetoCusto already belongs to the new account.
    if (V_PlanoContasUnificado == 1) VerificaContaContabilRetencao(campo("CONTA").value());
    db::Query conta(Data_Base(), {QStringLiteral("select descricao, ativa, visivel_financeiro from zorve_fis.conta_contabil"),
                                  QStringLiteral(" where conta = :conta")});
    conta.paramByName(QStringLiteral("conta")).setValue(campo("CONTA").value());
    conta.open();
    // Editing starts before the checks because both the name assignment and Recusa write to the
    // row.
    if (!emEdicao()) item_->Qr_BeneficioFiscal.edit();
    campo("NOME_CONTA_CONTABIL").setValue(conta.isEmpty() ? QVariant() : conta.field(0).value());
    // A missing account and an inactive one get the same message. The empty test comes first, so
    // the active flag is read only when there is a row. The name written just above is cleared
    // again by Recusa.
    if (conta.isEmpty() || conta.field(1).asDecimal().isZero()) Recusa(tr("Conta Desativada!!"), {"NOME_CONTA_CONTABIL"}, DBEdit15);
    if (conta.field(2).asDecimal().isZero()) Recusa(tr("Conta não permitida para Financeiro!!"), {"NOME_CONTA_CONTABIL"}, DBEdit15);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit16Exit() {
    if (campo("OBJETO_CUSTO_RETENCAO").isNull()) return;
    db::Query objeto(Data_Base(), {QStringLiteral("select Ativo, Descricao from Zorve_Ger.Objeto_Custo"),
                                   QStringLiteral(" where codigo_objeto_custo = :codigo_objeto_custo")});
    objeto.paramByName(QStringLiteral("codigo_objeto_custo")).setValue(campo("OBJETO_CUSTO_RETENCAO").value());
    objeto.open();
    if (!emEdicao()) item_->Qr_BeneficioFiscal.edit();
    // The query is already in editing at this point, which Recusa needs to clear the name. The
    // name is stored only after both checks pass, so an inactive object never shows one.
    if (objeto.isEmpty()) Recusa(tr("Objeto de Custo não cadastrado!"), {"NOME_OBJ_CUSTO"}, DBEdit16);
    if (objeto.field(0).asDecimal().isZero()) Recusa(tr("Objeto de Custo não está Ativo!"), {"NOME_OBJ_CUSTO"}, DBEdit16);
    campo("NOME_OBJ_CUSTO").setValue(objeto.field(1).value());
}

// Looks up the history text in the same way as the company and supplier names; an empty code is
// valid and clears the text.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit2Exit() {
    if (!emEdicao()) return;
    if (campo("ID_HISTORICO_ICMS").isNull()) {
        if (!campo("HISTORICO_ICMS").isNull()) campo("HISTORICO_ICMS").clear();
        return;
    }
    const QVariant descricao = PesquisaValor(QStringLiteral("zorve_fis.historico_icms"), QStringLiteral("descricao"),
                                             QStringLiteral("id_historico_icms"), campo("ID_HISTORICO_ICMS").value());
    if (descricao.isNull()) Recusa(tr("Histórico não cadastrado."), {"HISTORICO_ICMS"}, DBEdit2);
    campo("HISTORICO_ICMS").setValue(descricao);
}

// Suggests the presumed credit from the group item's rate and the retention just typed, through
// the item window's CalculaPresumido. With an item rate of 17, an empty, zero or negative credit
// is calculated, while a credit of 5 is kept whatever the retention.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit17Exit() {
    if (!emEdicao()) return;
    db::Query& itemGrupo = F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
    const db::Field& aliquota = itemGrupo.fieldByName(QStringLiteral("ALIQUOTA"));
    // Held by reference, so the last test of the method sees the value just calculated and turns a
    // negative result into 0.
    db::Field& presumido = campo("ALIQUOTA_CREDITO_PRESUMIDO");
    const bool semPresumido = presumido.isNull() || presumido.asDecimal() <= Decimal();
    if (semPresumido && !aliquota.isNull() && aliquota.asDecimal() > Decimal())
        presumido.setValue(item_->CalculaPresumido(aliquota.value(), itemGrupo.fieldByName(QStringLiteral("REDUCAO")).value(),
                                                   campo("ALIQUOTA_RETENCAO").value()));
    if (!presumido.isNull() && presumido.asDecimal() < Decimal()) presumido.setAsInteger(0);
}

// The benefit row's account: the item window's derivation over this row and its controls.
void TF_Grupo_Icms_Item_BeneficioFiscal::VerificaContaContabilRetencao(const QVariant& conta) {
    // The result is kept because B_Objeto_CustoClick uses it to choose between the account's own
    // cost objects and the full list.
    V_PossuiObjetoCusto = item_->DerivaContaRetencao(item_->Qr_BeneficioFiscal, conta, B_Objeto_Custo, DBEdit16, false);
}

// ---- look-ups ----------------------------------------------------------------------------------

namespace {

// resultado is the position, counted from 1, of the column to return: 1 where the code is listed
// first, 2 where the description comes before it. Reordering a select list means changing this
// number too. Callers take Null as nothing chosen and leave the row alone.
QVariant Pesquisa(const QString& sql, int resultado, const std::vector<std::pair<QString, QVariant>>& valores = {}) {
    return F_PesquisaGlobal5->Open(sql, valores, resultado, 2, 2, pgWordSearch);
}

// Shared by both company searches. The code must stay in the first column, since both ask for
// column 1.
const char* const kEmpresasPermitidas =
    "SELECT codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" FROM zorve_fis.empresa"
    " WHERE codigo_empresa IN (SELECT ep.codigo_empresa FROM zorve.empresas_permitidas ep) ORDER BY razao_social";

}  // namespace

void TF_Grupo_Icms_Item_BeneficioFiscal::SpB_EmpresaClick() {
    const QVariant v = Pesquisa(QString::fromUtf8(kEmpresasPermitidas), 1);
    if (v.isNull()) return;
    if (!emEdicao()) item_->Qr_BeneficioFiscal.edit();
    // Storing the value from code does not count as leaving the edit, so the exit rule is called
    // by hand to fill the name, state and formula. The other search buttons follow the same
    // pattern.
    campo("CODIGO_EMPRESA").setValue(v);
    Edit_CodigoEmpresaExit();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_EmpresaLocalClick() {
    const QVariant v = Pesquisa(QString::fromUtf8(kEmpresasPermitidas), 1);
    if (v.isNull()) return;
    if (!emEdicao()) item_->Qr_BeneficioFiscal.edit();
    // This is the company of the retention title and does not touch CODIGO_EMPRESA, so neither
    // state nor formula changes.
    campo("EMPRESA_LOCAL_RETENCAO").setValue(v);
    DBEdit12Exit();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_EspecieClick() {
    const QVariant v = Pesquisa(QStringLiteral("SELECT codigo_especie \"Código Espécie\", descricao \"Descrição\" FROM "
                                               "zorve_fin.especie_titulo ORDER BY descricao"),
                                1);
    if (v.isNull()) return;
    if (!emEdicao()) item_->Qr_BeneficioFiscal.edit();
    // Only the visible code is stored here; DBEdit13Exit finds the internal key and the name.
    campo("CODIGO_ESPECIE").setValue(v);
    DBEdit13Exit();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_FornecedorClick() {
    const QVariant v = Pesquisa(QStringLiteral("SELECT codigo_fornecedor \"Código\", razao_social \"Nome do Fornecedor\" FROM "
                                               "zorve_mat.fornecedor ORDER BY razao_social"),
                                1);
    if (v.isNull()) return;
    if (!emEdicao()) item_->Qr_BeneficioFiscal.edit();
    campo("FORNECEDOR_RETENCAO").setValue(v);
    DBEdit14Exit();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_ContaContabilClick() {
    // Offers only accounts that DBEdit15Exit would accept, active and visible to finance, and
    // further only those without child accounts. An account qualifies if it belongs to the current
    // company or to one that has the current company as a branch. The company parameter appears
    // twice in the text and is supplied once.
    const QVariant v = Pesquisa(
        QStringLiteral("SELECT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\" FROM ZORVE_FIS.CONTA_CONTABIL CC"
                       " WHERE CC.ATIVA = 1 AND CC.VISIVEL_FINANCEIRO = 1"
                       " AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN"
                       " (SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"
                       " AND ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 ORDER BY CC.CONTA"),
        2, {{QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual()}});
    if (v.isNull()) return;
    if (!emEdicao()) item_->Qr_BeneficioFiscal.edit();
    campo("CONTA").setValue(v);
    DBEdit15Exit();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_Objeto_CustoClick() {
    const bool unificado = V_PlanoContasUnificado == 1;
    // Derived again on each click so that the choice below rests on the account now in the row and
    // not on an earlier one.
    if (unificado) VerificaContaContabilRetencao(campo("CONTA").value());
    QVariant v;
    // Only a result above 1 narrows the search to cost objects linked to the account: 3 gives the
    // linked ones, 0 or 1 the full active list. Both selects put the code second, so the position
    // is 2 in either case.
    if (unificado && V_PossuiObjetoCusto > 1)
        v = Pesquisa(QStringLiteral("SELECT T.descricao \"Descrição\", T.codigo_objeto_custo \"Código\" FROM ZORVE_GER.OBJETO_CUSTO T"
                                    " WHERE T.ATIVO = 1 AND EXISTS (SELECT 1 FROM zorve_fis.conta_contabil_objeto_custo co"
                                    " WHERE co.codigo_objeto_custo = T.codigo_objeto_custo"
                                    " AND co.codigo_conta_contabil = :CODIGO_CONTA_CONTABIL) ORDER BY T.descricao"),
                     2, {{QStringLiteral("CODIGO_CONTA_CONTABIL"), campo("CONTA_CONTABIL_RETENCAO").value()}});
    else
        v = Pesquisa(QStringLiteral("SELECT descricao \"Descrição\", codigo_objeto_custo \"Código\" FROM ZORVE_GER.OBJETO_CUSTO"
                                    " WHERE ATIVO = 1 ORDER BY descricao"),
                     2);
    if (v.isNull()) return;
    if (!emEdicao()) item_->Qr_BeneficioFiscal.edit();
    campo("OBJETO_CUSTO_RETENCAO").setValue(v);
    DBEdit16Exit();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_HistoricoEFDClick() {
    // The type and reversal columns are worded for display only. Any type other than E and D, Null
    // included, is shown as Crédito. The value returned is the history id.
    const QVariant v = Pesquisa(
        QStringLiteral("SELECT id_historico_icms \"Código Histórico\", descricao \"Descrição\","
                       " CASE tipo WHEN 'E' THEN 'Dedução' WHEN 'D' THEN 'Débito' ELSE 'Crédito' END \"Tipo\","
                       " CASE WHEN estorno = 1 THEN 'Sim' ELSE 'Não' END \"Estorno\", codigo_subitem \"Código SubItem\","
                       " descricao_fundamentacao_legal \"Fundamentação Legal\" FROM zorve_fis.historico_icms ORDER BY descricao"),
        1);
    if (v.isNull()) return;
    if (!emEdicao()) item_->Qr_BeneficioFiscal.edit();
    campo("ID_HISTORICO_ICMS").setValue(v);
    DBEdit2Exit();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_AdicionaVariavelDadosClick() {
    const QVariant v =
        Pesquisa(QStringLiteral("SELECT V.CAMPO \"Campo\", V.SIGNIFICADO \"Significado\" FROM "
                                "ZORVE_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL_PPL_VARIAVEIS_DADOS_INF_EFD() V"
                                " WHERE V.BENEFICIO_FISCAL = :BENEFICIO_FISCAL"),
                 1, {{QStringLiteral("BENEFICIO_FISCAL"), campo("BENEFICIO_FISCAL").asString()}});
    if (v.isNull()) return;
    memObservacao->setFocus();
    // The text goes in at the cursor and replaces a selection if there is one. It was not typed,
    // so commit is called at once instead of waiting for the memo to be left.
    memObservacao->insertPlainText(v.toString());
    memObservacao->commit();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_SubstituirVariavelDadosClick() {
    auto* dialogo = new TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(this, item_->Qr_BeneficioFiscal);
    // The dialog has this window as parent and would otherwise live as long as it does, one more
    // for each click. The guard deletes it on every way out, including an exception while the
    // query opens.
    const auto libera = qScopeGuard([dialogo] { delete dialogo; });
    dialogo->Qr_Formulas.close();
    dialogo->Qr_Formulas.paramByName(QStringLiteral("beneficio_fiscal")).setAsString(campo("BENEFICIO_FISCAL").asString());
    // The row's own id is passed so that its present observation does not appear as a row of its
    // own in the list.
    dialogo->Qr_Formulas.paramByName(QStringLiteral("id_grupo_icms_beneficio_fiscal"))
        .setValue(campo("ID_GRUPO_ICMS_BENEFICIO_FISCAL").value());
    dialogo->Qr_Formulas.open();
    // The result is not examined because the dialog writes the chosen text into the row itself.
    dialogo->exec();
}

// ---- previous observations ----------------------------------------------------------------------

TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais(
    TF_Grupo_Icms_Item_BeneficioFiscal* beneficio, db::Query& linha)
    : TF_Single_Form(beneficio),
      Qr_Formulas(Data_Base(),
                  {QStringLiteral("select observacao"), QStringLiteral("  from zorve_ven.grupo_icms_beneficio_fiscal"),
                   QStringLiteral(" where observacao is not null"), QStringLiteral("   and beneficio_fiscal = :beneficio_fiscal"),
                   QStringLiteral("   and id_grupo_icms_beneficio_fiscal <> :id_grupo_icms_beneficio_fiscal"),
                   QStringLiteral(" group by observacao"), QStringLiteral(" order by observacao")},
                  QStringLiteral("Qr_Formulas")),
      DS_Formulas(&Qr_Formulas),
      linha_(linha) {
    // The list is not loaded here: the caller must set both parameters and open Qr_Formulas before
    // exec. Its grouping shows a text once even when three rows share it. linha_ is a reference to
    // the caller's query, so the dialog must not outlive that query.
    setObjectName(QStringLiteral("F_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais"));
    setWindowTitle(tr("Detalhes Benefício Fiscal Observações Anteriores"));
    B_Retornar = addToolButton(QStringLiteral("B_Retornar"), tr("&Retornar Observação para o Valor Selecionado"), tr("Gravar e fechar a tela"));
    B_Retornar->setMinimumWidth(280);
    DBGrid1 = new DBGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_Formulas);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->addColumn(QStringLiteral("OBSERVACAO"), tr("Observação EFD"), 660);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    (new QVBoxLayout(ClientArea))->addWidget(DBGrid1);
    connect(B_Retornar, &QPushButton::clicked, this, guard([this] { B_RetornarClick(); }));
    resize(720, 400);
}

void TF_Grupo_Icms_Item_BeneficioFiscal_DadosAdicionais::B_RetornarClick() {
    // With nothing to return, the button does nothing and the dialog stays open.
    if (!Qr_Formulas.active() || Qr_Formulas.isEmpty()) return;
    if (!linha_.isEditing()) linha_.edit();
    // The selected text replaces the whole observation; it is not added to what was there.
    linha_.fieldByName(QStringLiteral("OBSERVACAO")).setValue(Qr_Formulas.fieldByName(QStringLiteral("OBSERVACAO")).value());
    accept();
}
