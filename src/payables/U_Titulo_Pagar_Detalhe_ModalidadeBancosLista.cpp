// The tabs of the paying banks whose entry forms come from the database (41, 422, 637, 756):
// their controls, the lookup of the entry form and, per bank, the configure routine (page,
// enabled controls, clearing code) and the clear routine of a row being inserted (defaults of
// the code, columns of the other codes emptied).
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_Controles.h"
#include "framework/C_Global.h"
#include "framework/C_NaoConstruidos.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeTabelas.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Guard.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using ModalidadeTabelas::Escolhas;

namespace {

// The choices of the groups found only on these tabs, else the window's shared ones.
Escolhas escolhas(const QString& lista) {
    // Builds the two parallel lists of a group: entry i of valores is what the column stores,
    // entry i of legendas is its caption. The caption is translated when the group is built, so
    // QT_TRANSLATE_NOOP below only marks the text and must name the same context.
    auto pares = [](std::initializer_list<std::pair<const char*, const char*>> itens) {
        Escolhas e;
        for (const auto& [valor, legenda] : itens) {
            e.valores << QString::fromUtf8(valor);
            e.legendas << QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", legenda);
        }
        return e;
    };
    // ConfiguraModalidadeSafra selects these by value, with DOC as 01, TED as 02 and any other
    // transfer form except the cheque as 03, so a changed value here must change there too.
    if (lista == u"rgpSafraCamaraCompensacao")
        return pares({{"01", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "DOC")},
                      {"02", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "TED")},
                      {"03", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "CC")}});
    // Serves both document type groups of bank 422, on the transfer page and on the slip page.
    // "OUT" must stay in the list, because the configure and clear routines use it as the default.
    if (lista == u"rgSafraTipoDocumento")
        return pares({{"NF", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Nota Fiscal")},
                      {"FAT", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Fatura")},
                      {"NFF", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Nota Fiscal / Fatura")},
                      {"DUP", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Duplicata")},
                      {"REC", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Recibo")},
                      {"OUT", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Outros")}});
    if (lista == u"rgSafraCodigoOcorrencia")
        return pares({{"01", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Inclusão")}});
    if (lista == u"ckb_sofisa_tipo_do_pagamento")
        return pares({{"01", QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", " Crédito em Conta")}});
    // A name not matched above goes to the shared tables, so a list added above hides a shared one
    // of the same name.
    return ModalidadeTabelas::EscolhasDe(lista);
}

// A code belongs to a list of codes only as a whole code; an empty code to none.
bool naLista(const QString& codigo, std::initializer_list<const char*> lista) {
    // Decides the empty code before the comparison, so a row without an entry form matches no
    // branch of the configure and clear routines and shows no page.
    if (codigo.isEmpty()) return false;
    for (const char* c : lista)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// A number as double, whether the column delivers a Decimal or a plain type. The Decimal goes
// through its text. A null value gives 0, which lets callers test "> 0" or "== 0" without a
// separate null check.
double numeroDe(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toDouble();
    return v.toDouble();
}

// The names of one bank's controls.
struct NomesBanco {
    // The key nomesDo searches by; each bank has one row in kNomes.
    int banco;
    const char* lookup;
    const char* paginas;
    // The page names from here to pix may be empty, which means the bank has no such tab. The
    // transfer and slip names must be filled in for each bank, because the builder uses those two
    // pages without a null check.
    const char* transferencia;
    const char* boleto;
    const char* barras;
    const char* tributo;
    const char* pix;
    const char* favorecido;
    const char* camara;
    const char* bancoForn;
    const char* btnBancoForn;
    const char* agencia;
    const char* digitoAgencia;
    const char* conta;
    const char* digitoConta;
    // The bank box of the slip page. It is bound to the same column as bancoForn on the transfer
    // page, so the two need different object names to be found apart.
    const char* bancoFornTT;
    // Empty where the bar-code page gets no entry group: bank 422 has no such page, and bank 756
    // has the page without the group.
    const char* layout;
    const char* codBarraTT;
    const char* lblBancoForn;
    const char* lblTipoCodBar;
    // The order matters: label and edit of the reference number, then label, edit, search button
    // and description of the payment code. The builder picks them by index, and
    // ConfiguraTributoDoBanco shows or hides all six together.
    const char* tributoCampos[6];
    const char* lblExercicio;
    const char* edtExercicio;
    // An empty first name drops the whole row of three lookups, as for bank 422.
    const char* listas[3];  // FINALIDADE_DOC, COMP_TIPO_SERVICO, FINALIDADE_TED
};

// clang-format off
const NomesBanco kNomes[] = {
    {41, "cmbBanrisulModalidade", "pgcBanrisulTipoDocumentos", "tabBanrisulContaCorrente", "tabBanrisulTT",
     "tabBanrisulContasTributosComCodigoBarras", "tabBanrisulTributo", "", "PnlBanrisulFavorecido",
     "rgpBanrisulCamaraCompensacao", "edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor",
     "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor", "edtBanrisulContaCorrenteFornecedor",
     "edtBanrisulDigitoContaCorrenteFornecedor", "edtBanrisulBancoFornecedorTT", "rgpBanrisulTipoLayout", "edtBanrisulCodBarraTT",
     "LblBancoFornBanrisul", "LblTipoCodigoBarraBanrisul",
     {"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia", "lblBanrisulTributoCodPagamento",
      "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"},
     "LblExercicioBanrisul", "edtExercicioBanrisul",
     {"cmbBanrisulFinalidadeDoc", "cmbBanrisulCompTipoServico", "cmbBanrisulFinalidadeTed"}},
    {422, "cmbSafraModalidade", "pgcSafraTipoDocumentos", "tabSafraContaCorrente", "tabSafraTitulo", "", "", "",
     "PnlSafraFavorecido", "rgpSafraCamaraCompensacao", "edtSafraBancoFornecedor", "btnSafraBancoFornecedor",
     "edtSafraAgenciaFornecedor", "edtSafraDigitoAgenciaFornecedor", "edtSafraContaCorrenteFornecedor",
     "edtSafraDigitoContaCorrenteFornecedor", "edtSafraBancoFornecedorTT", "", "edtSafraCodBarraTT",
     "LblBancoFornSafra", "LblTipoCodigoBarraSafra", {"", "", "", "", "", ""}, "", "", {"", "", ""}},
    {637, "cmbSofisaModalidade", "pgcSofisaTipoDocumentos", "tabSofisaContaCorrente", "tabSofisaTT",
     "tabSofisaContasTributosComCodigoBarras", "tabSofisaTributo", "tabSofisaPIX", "pnlSofisaFavorecido",
     "rgpSofisaCamaraCompensacao", "edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor",
     "edtSofisaAgenciaFornecedor", "edtSofisaDigitoAgenciaFornecedor", "edtSofisaContaCorrenteFornecedor",
     "edtSofisaDigitoContaCorrenteFornecedor", "edtSofisaBancoFornecedorTT", "rgpSofisaTipoLayout", "edtSofisaCodBarraTT",
     "LblBancoFornSofisa", "LblTipoCodigoBarraSofisa",
     {"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia", "lblSofisaTributoCodPagamento",
      "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"},
     "LblExercicioSofisa", "edtExercicioSofisa",
     {"cmbSofisaFinalidadeDoc", "cmbSofisaCompTipoServico", "cmbSofisaFinalidadeTed"}},
    {756, "DBLkC_ModalidadeSicoob", "PgCSicoob", "TbSCreditoCCSicoob", "TbSDupBancariaSicoob",
     "TbSContasTributosComCodigoBarrasSicoob", "TbSTributoSicoob", "", "PnlFavorecidoCPF_CNPJSicoob",
     "cxDBRadioGroup28", "DBEdit156", "SpeedButton29", "DBEdtAgenciaFornSicoob", "DBEdtDigitoAgenciaFornSicoob",
     "DBEdtContaFornSicoob", "DBEdtDigitoContaFornSicoob", "DBEdtCodBancoFornSicoob", "", "EdtCodBarraSicoob",
     "LblBancoFornSicoob", "LblTipoCodigoBarraSicoob",
     {"Label310", "DBEdit189", "Label320", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25"},
     "LblExercicioSicoob", "DBEditExercicioSicoob",
     {"DBLkC_FinalidadeDocSicoob", "DBLkC_CompTipoServicoSicoob", "DBLkC_FinalidadeTedSicoob"}},
};
// clang-format on

const NomesBanco* nomesDo(int banco) {
    for (const NomesBanco& n : kNomes)
        if (n.banco == banco) return &n;
    // An unknown bank gives null. Only BancoFornecedorExit tests for it; the other routines
    // dereference the result at once and must be called with 41, 422, 637 or 756.
    return nullptr;
}

QString L(const char* nome) { return QLatin1String(nome); }

}  // namespace

// ---- building the tabs ----------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaAbaBancoLista(QWidget* aba, int banco) {
    // The bank must have a row in kNomes, and the tab must already carry a box layout, since the
    // layout casts below are unchecked.
    const NomesBanco& n = *nomesDo(banco);
    // All data-bound controls of the tab share this one source. Several columns have a control on
    // more than one page, so a value entered on one page belongs to the same row column as on the
    // other.
    db::DataSource* ds = &titulo_->DS_Titulo_Modalidade;
    auto* naoConstruidos = new TNaoConstruidos(this);
    // Adds a horizontal row to the parent's box layout. A name is given only to rows that are
    // later shown, hidden or enabled as a unit.
    auto linha = [](QWidget* pai, const char* nome = nullptr) {
        auto* p = new QWidget(pai);
        if (nome && *nome) p->setObjectName(L(nome));
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        static_cast<QBoxLayout*>(pai->layout())->addWidget(p);
        return p;
    };
    // Ends a row with a stretch that keeps its controls to the left, so it has to come after the
    // last control is added.
    auto fecha = [](QWidget* l) { static_cast<QBoxLayout*>(l->layout())->addStretch(); };
    // Adds the label at once, so calling it before the control is added puts the caption to the
    // left of that control. An empty name leaves the label unnamed and therefore not reachable by
    // name.
    auto rotulo = [](QWidget* pai, const char* nome, const QString& texto) {
        auto* l = new QLabel(texto, pai);
        if (*nome) l->setObjectName(L(nome));
        pai->layout()->addWidget(l);
        return l;
    };
    // An edit box bound to one column. With an empty caption there is no label, as for the check
    // digits that follow the agency and the account. nomeRotulo is given when a configure routine
    // must find the label later to hide it or change its text.
    auto edit = [&](QWidget* pai, const char* nome, const char* campo, const QString& legenda, int largura,
                    const char* nomeRotulo = "") {
        auto* e = new DBEdit(pai);
        e->setObjectName(L(nome));
        e->bind(ds, L(campo));
        e->setFixedWidth(largura);
        if (!legenda.isEmpty()) rotulo(pai, nomeRotulo, legenda)->setBuddy(e);
        pai->layout()->addWidget(e);
        return e;
    };
    auto botao = [&](QWidget* pai, const char* nome, const QString& dica) {
        auto* b = new QPushButton(QStringLiteral("..."), pai);
        b->setObjectName(L(nome));
        b->setToolTip(dica);
        b->setFixedWidth(26);
        // The bank lookups are not built yet.
        if (!PesquisaConstruida(L(nome))) naoConstruidos->adiciona({b});
        pai->layout()->addWidget(b);
        return b;
    };
    // The stored values are kept on the widget as the "valores" property as well, beside the list
    // handed to setItems. More than three choices, such as the six document types, pass 2 instead
    // of 1 as the last argument.
    auto radio = [&](QWidget* pai, const char* nome, const char* campo, const QString& legenda, const Escolhas& e) {
        auto* g = new DBRadioGroup(pai);
        g->setObjectName(L(nome));
        g->setTitle(legenda);
        g->setItems(e.legendas, e.valores, e.valores.size() > 3 ? 2 : 1);
        g->setProperty("valores", e.valores);
        g->bind(ds, L(campo));
        pai->layout()->addWidget(g);
        return g;
    };
    // Two sources meet here: the chosen key goes to the column of the row being entered, while the
    // choices and their texts come from the list source.
    auto lookup = [&](QWidget* pai, const char* nome, const char* campo, db::DataSource* lista, const char* chave,
                      const char* mostrado, const QString& legenda) {
        auto* c = new DBLookupComboBox(pai);
        c->setObjectName(L(nome));
        c->bind(ds, L(campo));
        c->setList(lista, L(chave), L(mostrado));
        c->setMinimumWidth(300);
        rotulo(pai, "", legenda)->setBuddy(c);
        pai->layout()->addWidget(c);
        return c;
    };
    // The entry group of the bar-code pages of banks 41 and 637. Bank 756 builds a similar group
    // on its slip page further down, and that one is not registered as not built.
    auto layoutBarras = [&](QWidget* pai, const char* nome) {
        auto* g = new QGroupBox(tr("Entrada"), pai);
        g->setObjectName(L(nome));
        auto* h = new QHBoxLayout(g);
        auto* botoes = new QButtonGroup(g);
        for (const QString& t : {tr("Código de Barras"), tr("Linha Digitável")}) {
            auto* r = new QRadioButton(t, g);
            botoes->addButton(r);
            h->addWidget(r);
        }
        botoes->buttons().first()->setChecked(true);
        // Bar-code and typed-line entry are not built yet.
        naoConstruidos->adiciona({g});
        pai->layout()->addWidget(g);
        return g;
    };
    // This box is not bound to a column, so emptying the row's columns leaves its text on the
    // screen. EsvaziaBoletoDaTela clears it by name.
    auto codigoBarras = [&](QWidget* pai, const char* nome) {
        auto* e = new QLineEdit(pai);
        e->setObjectName(L(nome));
        e->setMinimumWidth(360);
        naoConstruidos->adiciona({e});
        rotulo(pai, "", tr("Código de Barras"))->setBuddy(e);
        pai->layout()->addWidget(e);
        return e;
    };
    // The supplier's account row, the same for the four banks. Leaving the bank box looks up the
    // name and writes BANCO_CREDITO, which the text beside the button displays.
    auto contaFornecedor = [&](QWidget* pagina) {
        QWidget* l = linha(pagina);
        DBEdit* b = edit(l, n.bancoForn, "CODIGO_BANCO_FORNECEDOR", tr("Banco"), 60);
        botao(l, n.btnBancoForn, tr("Pesquisa Banco"));
        auto* nome = new DBText(l);
        nome->bind(ds, QStringLiteral("BANCO_CREDITO"));
        nome->setMinimumWidth(200);
        l->layout()->addWidget(nome);
        edit(l, n.agencia, "CODIGO_AGENCIA_FORNECEDOR", tr("Agência"), 80);
        edit(l, n.digitoAgencia, "DIGITO_AGENCIA_FORNECEDOR", QString(), 36);
        edit(l, n.conta, "CONTA_CORRENTE_FORNECEDOR", tr("Conta Corrente"), 130);
        edit(l, n.digitoConta, "DIGITO_CONTA_FORNECEDOR", QString(), 36);
        fecha(l);
        // The bank number is captured by value because the handler outlives this method. The false
        // says that the transfer page was left, so the label of the slip page is not touched.
        b->onExit = [this, banco] { BancoFornecedorExit(banco, false); };
    };

    // The entry form, above the payee.
    auto* topo = new QWidget(aba);
    (new QHBoxLayout(topo))->setContentsMargins(0, 0, 0, 0);
    // Position 0 puts the entry form above whatever the tab already holds, while the page control
    // further down is appended below it.
    static_cast<QBoxLayout*>(aba->layout())->insertWidget(0, topo);
    auto* forma = lookup(topo, n.lookup, "MODALIDADE_PAGAMENTO", &DS_ModalidadePagFor, "MODALIDADE_PAGAMENTO",
                         "DESCRICAO_MODALIDADE", tr("Forma de Lançamento"));
    fecha(topo);
    // The activated signal comes only from a choice made by the user, not from a change made by
    // code, so moving to another row does not run the handler and overwrite the stored
    // description.
    connect(forma, &QComboBox::activated, this, guard([this, forma] { ModalidadeDoBancoChange(forma); }));

    auto* paginas = new QTabWidget(aba);
    paginas->setObjectName(L(n.paginas));
    static_cast<QBoxLayout*>(aba->layout())->addWidget(paginas, 1);
    // Adds a tab, or returns null for an empty name so that the caller can skip the page's
    // content. The page is created without a parent because addTab takes it over.
    auto pagina = [&](const char* nome, const QString& legenda) -> QWidget* {
        if (!*nome) return nullptr;
        auto* p = new QWidget;
        p->setObjectName(L(nome));
        new QVBoxLayout(p);
        paginas->addTab(p, legenda);
        return p;
    };

    // Transfers (and bank 41's PIX).
    QWidget* transf = pagina(n.transferencia, tr("DOC / TED / Crédito em Conta"));
    QWidget* camaraLinha = linha(transf);
    if (banco == 422) {
        // The clearing group of bank 422 sits in a panel of its own, so that the cheque form can
        // hide it while the document type and occurrence beside it stay visible.
        QWidget* painel = linha(camaraLinha, "pnlSafraCamaraCompensacao");
        radio(painel, n.camara, "CODIGO_COMPENSACAO", tr("Câmara de Compensação"), escolhas(QStringLiteral("rgpSafraCamaraCompensacao")));
        fecha(painel);
        radio(camaraLinha, "rgSafraTipoDocumento", "TIPO_DOCUMENTO", tr("Tipo Documento"), escolhas(QStringLiteral("rgSafraTipoDocumento")));
        radio(camaraLinha, "rgSafraCodigoOcorrencia", "INDICATIVO_FORMA_PAGAMENTO", tr("Ocorrência"),
              escolhas(QStringLiteral("rgSafraCodigoOcorrencia")));
    } else {
        // The object name and the name of the list of choices are separate things: banks 637 and
        // 756 have their own group names but take the same shared list.
        radio(camaraLinha, n.camara, "CODIGO_COMPENSACAO", tr("Câmara de Compensação"),
              escolhas(QLatin1String(banco == 41 ? "rgpBanrisulCamaraCompensacao" : "rgCamaraCompensacaoBB")));
    }
    fecha(camaraLinha);
    contaFornecedor(transf);
    if (banco == 41) {
        // Bank 41 has no PIX page. Its key controls stand on the transfer page, and
        // ConfiguraModalidadeBanrisul enables them only for code "45".
        QWidget* pix = linha(transf, "pnlBanrisulPix");
        radio(pix, "ckb_Banrisul_tipo_chave_pix", "TIPO_CHAVE", tr("Tipo PIX"), escolhas(QStringLiteral("chave41")));
        radio(pix, "ckb_Banrisul_tipo_conta_pix", "TIPO_CONTA", tr("Tipo Conta"), escolhas(QStringLiteral("contapix")));
        edit(pix, "edt_Banrisul_chave_pix", "CHAVE_PIX", tr("Chave PIX"), 300);
        fecha(pix);
    }
    if (*n.listas[0]) {
        QWidget* l = linha(transf);
        lookup(l, n.listas[0], "FINALIDADE_DOC", &DS_FinalidadeDocPagto, "finalidade_doc", "descricao_finalidade_doc",
               tr("Finalidade DOC"));
        lookup(l, n.listas[1], "COMP_TIPO_SERVICO", &DS_CompTipoServicoPagto, "comp_tipo_servico", "descricao_comp_tipo_servico",
               tr("Tipo de Serviço"));
        lookup(l, n.listas[2], "FINALIDADE_TED", &DS_FinalidadeTedPagto, "finalidade_ted", "descricao_finalidade_ted",
               tr("Finalidade TED"));
        fecha(l);
    }
    static_cast<QBoxLayout*>(transf->layout())->addStretch();

    // Bank slips.
    QWidget* boleto = pagina(n.boleto, tr("Títulos de Cobrança"));
    if (banco == 756) {
        // The slip entry (U_Titulo_Pagar_Detalhe_ModalidadeBoleto.cpp adds its type, field grid
        // and value): its controls stay children of the page, where the slip entry adds its rows.
        auto* h0 = new QHBoxLayout;
        // A plain layout instead of a row widget keeps the page itself as the parent of these
        // controls.
        static_cast<QBoxLayout*>(boleto->layout())->addLayout(h0);
        auto* g = new QGroupBox(tr("Entrada"), boleto);
        g->setObjectName(QStringLiteral("RdGTipoLayoutSicoob"));
        auto* h = new QHBoxLayout(g);
        auto* botoes = new QButtonGroup(g);
        for (const QString& t : {tr("Código de Barras"), tr("Linha Digitável")}) {
            auto* r = new QRadioButton(t, g);
            botoes->addButton(r);
            h->addWidget(r);
        }
        botoes->buttons().first()->setChecked(true);
        h0->addWidget(g);
        auto* e = new QLineEdit(boleto);
        // The same table entry as for the other banks, so that EsvaziaBoletoDaTela can clear the
        // typed code without knowing which bank built the box.
        e->setObjectName(L(n.codBarraTT));
        e->setMinimumWidth(360);
        auto* r = new QLabel(tr("Código de Barras"), boleto);
        r->setBuddy(e);
        h0->addWidget(r);
        h0->addWidget(e);
        h0->addStretch();
    } else {
        QWidget* b1 = linha(boleto);
        codigoBarras(b1, n.codBarraTT);
        // Created blank but named, because its text is set and cleared at run time by name.
        rotulo(b1, n.lblTipoCodBar, QString());
        fecha(b1);
    }
    QWidget* b2 = linha(boleto);
    // Bound to the same column as the bank box of the transfer page. Its exit handler passes true,
    // which also refreshes the bank name label next to it.
    DBEdit* bancoTT = edit(b2, n.bancoFornTT, "CODIGO_BANCO_FORNECEDOR", tr("Banco"), 60);
    bancoTT->onExit = [this, banco] { BancoFornecedorExit(banco, true); };
    rotulo(b2, n.lblBancoForn, QString());
    fecha(b2);
    if (banco == 422) {
        QWidget* b3 = linha(boleto);
        // The TT groups write the same two columns as the groups of the transfer page; only the
        // object names differ.
        radio(b3, "rgSafraTipoDocumentoTT", "TIPO_DOCUMENTO", tr("Tipo Documento"), escolhas(QStringLiteral("rgSafraTipoDocumento")));
        radio(b3, "rgSafraCodigoOcorrenciaTT", "INDICATIVO_FORMA_PAGAMENTO", tr("Ocorrência"),
              escolhas(QStringLiteral("rgSafraCodigoOcorrencia")));
        fecha(b3);
    }
    static_cast<QBoxLayout*>(boleto->layout())->addStretch();

    // Accounts and taxes with a bar code.
    if (QWidget* barras = pagina(n.barras, tr("Contas e Tributos com Código de Barras"))) {
        QWidget* l = linha(barras);
        // Bank 756 has this page but no group name, so its row stays without controls.
        if (*n.layout) layoutBarras(l, n.layout);
        fecha(l);
        static_cast<QBoxLayout*>(barras->layout())->addStretch();
    }

    // Taxes without a bar code.
    if (QWidget* tributo = pagina(n.tributo, tr("Tributos"))) {
        QWidget* l1 = linha(tributo);
        edit(l1, n.tributoCampos[1], "NUMERO_REFERENCIA_TRIBUTO", tr("Número de Referência"), 160, n.tributoCampos[0]);
        fecha(l1);
        QWidget* l2 = linha(tributo);
        edit(l2, n.tributoCampos[3], "CODIGO_PARAMETRO_PAG_INSS", tr("Código de Pagamento"), 80, n.tributoCampos[2]);
        botao(l2, n.tributoCampos[4], tr("Pesquisa Código de Pagamento"));
        auto* descricao = new DBText(l2);
        descricao->setObjectName(L(n.tributoCampos[5]));
        descricao->bind(ds, QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"));
        descricao->setMinimumWidth(300);
        l2->layout()->addWidget(descricao);
        fecha(l2);
        QWidget* l3 = linha(tributo);
        // The caption and the length set here are only the starting point; ConfiguraTributoDoBanco
        // changes both according to the tax code, which is why the label is named.
        edit(l3, n.edtExercicio, "EXERCICIO", tr("Exercício (MMAAAA)"), 90, n.lblExercicio);
        fecha(l3);
        static_cast<QBoxLayout*>(tributo->layout())->addStretch();
    }

    // Bank 637's PIX page.
    if (QWidget* pix = pagina(n.pix, tr("PIX"))) {
        QWidget* l1 = linha(pix);
        radio(l1, "ckb_Sofisa_tipo_chave_pix", "TIPO_CHAVE", tr("Tipo PIX"), escolhas(QStringLiteral("chave")));
        edit(l1, "edt_Sofisa_chave_pix", "CHAVE_PIX", tr("Chave PIX"), 300);
        // This group stores into FINALIDADE_DOC, the column that the purpose lookup of the
        // transfer page also uses. The meaning of its value therefore depends on the entry form of
        // the row.
        radio(l1, "ckb_sofisa_tipo_do_pagamento", "FINALIDADE_DOC", tr("Tipo do Pagamento"),
              escolhas(QStringLiteral("ckb_sofisa_tipo_do_pagamento")));
        fecha(l1);
        QWidget* l2 = linha(pix);
        auto* qr = new DBMemo(l2);
        qr->setObjectName(QStringLiteral("edt_sofisa_pix_qrcode"));
        qr->bind(ds, QStringLiteral("PIX_QRCODE"));
        qr->setMaximumHeight(60);
        rotulo(l2, "", tr("PIX QR Code"))->setBuddy(qr);
        l2->layout()->addWidget(qr);
        static_cast<QBoxLayout*>(pix->layout())->addStretch();
    }
    // Nothing is visible until a configure routine brings up the page that fits the code, so a row
    // without an entry form shows no pages.
    for (int i = 0; i < paginas->count(); ++i) paginas->setTabVisible(i, false);
    paginas->hide();
}

// ---- the lookup of the entry form -----------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::ModalidadeDoBancoChange(QComboBox* lookup) {
    // The row keeps the text of the form beside its code. The text is written only while the row
    // is being edited, but the screen is configured in either case.
    if (Editando()) Campo("DESCRICAO_MODALIDADE").setAsString(lookup->currentText());
    ConfiguraTelaBanco();
}

// This and the three handlers after it find the lookup of their bank by name and share the routine
// above.
void TF_Titulo_Pagar_Detalhe_Modalidade::cmbBanrisulModalidadeChange() {
    ModalidadeDoBancoChange(Controle<QComboBox>(QStringLiteral("cmbBanrisulModalidade")));
}
void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSafraModalidadeChange() {
    ModalidadeDoBancoChange(Controle<QComboBox>(QStringLiteral("cmbSafraModalidade")));
}
void TF_Titulo_Pagar_Detalhe_Modalidade::cmbSofisaModalidadeChange() {
    ModalidadeDoBancoChange(Controle<QComboBox>(QStringLiteral("cmbSofisaModalidade")));
}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBLkC_ModalidadeSicoobChange() {
    ModalidadeDoBancoChange(Controle<QComboBox>(QStringLiteral("DBLkC_ModalidadeSicoob")));
}

// The supplier bank's name: into the row and, on the slip page, its label.
void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorExit(int banco, bool boleto) {
    // A bank without a row in the table has no such controls, so leaving the field does nothing.
    const NomesBanco* n = nomesDo(banco);
    if (!n) return;
    // Stays without a value when the bank code is empty or the search throws. It is still written
    // below, so the name of an earlier bank does not remain beside a different code.
    QVariant nome;
    try {
        if (!Vazio("CODIGO_BANCO_FORNECEDOR"))
            nome = PesquisaValor(QStringLiteral("ZORVE_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                                 Campo("CODIGO_BANCO_FORNECEDOR").value());
    } catch (const std::exception&) {
    }
    if (Editando()) Campo("BANCO_CREDITO").setValue(nome);
    // Runs even when the row is not being edited, because the label is screen text and not part of
    // the row.
    if (boleto) BancoFornecedorBoletoExit(L(n->bancoFornTT));
}

// ---- configure and clear ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraBancoLista(int banco) {
    // Configure runs before clear, and clear acts only on a row being inserted, where it has the
    // last word. For bank 41 and code "10", configure leaves the clearing group enabled and writes
    // no code, then clear disables the group and writes "018".
    switch (banco) {
    case 41:
        ConfiguraModalidadeBanrisul();
        LimpaCamposModalidadeBanrisul();
        break;
    case 422:
        ConfiguraModalidadeSafra();
        LimpaCamposModalidadeSafra();
        break;
    case 637:
        ConfiguraModalidadeSofisa();
        LimpaCamposModalidadeSofisa();
        break;
    case 756:
        ConfiguraModalidadeSicoob();
        LimpaCamposModalidadeSicoob();
        break;
    // Other banks are left untouched here.
    default: break;
    }
}

// The page control hidden with all its tabs; the payee panel shown.
void TF_Titulo_Pagar_Detalhe_Modalidade::EscondePaginasDoBanco(int banco) {
    // The first step of the configure routines: it returns the tab to a neutral state, so the page
    // of the previous form does not stay visible beside the new one.
    const NomesBanco& n = *nomesDo(banco);
    if (auto* paginas = Controle<QTabWidget>(L(n.paginas))) {
        for (int i = 0; i < paginas->count(); ++i) paginas->setTabVisible(i, false);
        paginas->hide();
    }
    // Undoes the hiding done by ConfiguraTributoDoBanco when the user goes from a tax to another
    // form.
    Mostra(L(n.favorecido), true);
}

// Hides nothing itself, so EscondePaginasDoBanco must have run first. The page control has to be
// shown as well, since that routine hides it along with its tabs.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaDoBanco(int banco, const char* pagina) {
    const NomesBanco& n = *nomesDo(banco);
    if (auto* paginas = Controle<QTabWidget>(L(n.paginas))) paginas->show();
    MostraPagina(L(n.paginas), L(pagina));
}

// The tax page: the reference and payment-code controls only for "16", the period by code.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTributoDoBanco(int banco, const QString& codigo) {
    const NomesBanco& n = *nomesDo(banco);
    MostraPaginaDoBanco(banco, n.tributo);
    // All six controls follow one test: "16" shows them, while "17" and the other tax codes hide
    // them.
    for (const char* c : n.tributoCampos) Mostra(L(c), codigo == QStringLiteral("16"));
    // Must come after EscondePaginasDoBanco, which shows the panel again for each form.
    Mostra(L(n.favorecido), false);
    // "16" and "18" take a full date, eight digits such as 31012024; the other tax codes take
    // month and year, six digits such as 012024.
    const bool dia = naLista(codigo, {"16", "18"});
    if (auto* l = Controle<QLabel>(L(n.lblExercicio))) l->setText(dia ? tr("Exercício (DDMMAAAA)") : tr("Exercício (MMAAAA)"));
    // The limit follows the number of digits in the caption. Qt cuts text already in the box when
    // it is longer than the new limit, so a full date loses its last two digits on a change from
    // "16" to "17".
    if (auto* e = Controle<QLineEdit>(L(n.edtExercicio))) e->setMaxLength(dia ? 8 : 6);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeBanrisul() {
    const NomesBanco& n = *nomesDo(41);
    const QString codigo = Texto("MODALIDADE_PAGAMENTO");
    EscondePaginasDoBanco(41);
    // Done before the branches, so a new row does not carry over the clearing code or key type of
    // the form chosen before. The branches then write the code that belongs to the new form.
    if (Inserindo()) Esvazia({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    if (naLista(codigo, {"01", "03", "05", "10", "41", "43", "45"})) {
        MostraPaginaDoBanco(41, n.transferencia);
        Ativa(L(n.camara), true);
        // The PIX controls are switched off for all transfer forms first, and only "45" switches
        // them on again below. Without this step they would stay enabled after a change from "45"
        // to "01".
        for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"}) Ativa(L(c), false);
        HabilitaCampo(Controle(QStringLiteral("edt_Banrisul_chave_pix")), false);
        for (const char* c : {n.bancoForn, n.agencia, n.digitoAgencia, n.conta, n.digitoConta}) HabilitaCampo(Controle(L(c)), true);
        Ativa(L(n.btnBancoForn), true);
        // Refreshes the bank name only when a bank is given; a null code counts as 0 and is
        // skipped.
        if (numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) > 0) BancoFornecedorExit(41, false);
        // Of the codes that reach this point only "01" and "10" leave the clearing group open to
        // the user; for the others the form itself decides.
        Ativa(L(n.camara), !naLista(codigo, {"03", "05", "41", "43", "45"}));
        if (naLista(codigo, {"01", "03", "05", "41", "43"})) {
            // "03" and "05" give "700", "41" and "43" give "018". "01" enters this block too but
            // matches neither test, so nothing is written for it.
            if (naLista(codigo, {"03", "05"})) Atribui("CODIGO_COMPENSACAO", QStringLiteral("700"));
            else if (naLista(codigo, {"41", "43"})) Atribui("CODIGO_COMPENSACAO", QStringLiteral("018"));
        } else if (codigo == QStringLiteral("45")) {
            for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"}) Ativa(L(c), true);
            HabilitaCampo(Controle(QStringLiteral("edt_Banrisul_chave_pix")), true);
            Ativa(QStringLiteral("edt_Banrisul_chave_pix"), true);
            Ativa(L(n.camara), false);
            // The fixed clearing code of the PIX form, which is why the group is disabled just
            // above.
            Atribui("CODIGO_COMPENSACAO", QStringLiteral("009"));
        }
        // Comes last, when the PIX controls already have their enabled state, and is called for
        // all the transfer forms and not only for "45".
        ckb_Banrisul_tipo_chave_pixClick();
    } else if (naLista(codigo, {"20", "30", "31"})) {
        MostraPaginaDoBanco(41, n.boleto);
        // Looks at the box and not at the column, and ignores blanks. The control must exist, so
        // the tab has to be built before it is configured.
        if (!Controle<QLineEdit>(L(n.bancoFornTT))->text().trimmed().isEmpty()) BancoFornecedorExit(41, true);
    } else if (codigo == QStringLiteral("11")) {
        MostraPaginaDoBanco(41, n.barras);
    } else if (naLista(codigo, {"16", "17", "18"})) {
        ConfiguraTributoDoBanco(41, codigo);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeSafra() {
    const NomesBanco& n = *nomesDo(422);
    const QString codigo = Texto("MODALIDADE_PAGAMENTO");
    EscondePaginasDoBanco(422);
    if (Inserindo()) Esvazia({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
    // Used below without a null check, so the tab must have been built.
    auto* paginas = Controle<QTabWidget>(L(n.paginas));
    if (naLista(codigo, {"CC", "DOC", "TED", "CHQ"})) {
        MostraPaginaDoBanco(422, n.transferencia);
        const bool cheque = codigo == QStringLiteral("CHQ");
        Mostra(QStringLiteral("pnlSafraCamaraCompensacao"), !cheque);
        // The tab is found through its page widget, because its title changes with the form.
        const int i = paginas->indexOf(Controle(L(n.transferencia)));
        if (!cheque) {
            // The title has to be restored here, since the cheque form renames the same tab.
            paginas->setTabText(i, tr("DOC / TED / Crédito em Conta"));
            // The form determines the clearing choice: "DOC" selects 01, "TED" selects 02 and the
            // remaining "CC" selects 03. The group is then disabled so that the two cannot drift
            // apart.
            SelecionaEscolha(L(n.camara), codigo == QStringLiteral("DOC")   ? QStringLiteral("01")
                                          : codigo == QStringLiteral("TED") ? QStringLiteral("02")
                                                                            : QStringLiteral("03"));
            Ativa(L(n.camara), false);
        } else {
            paginas->setTabText(i, tr("Cheque Administrativo"));
        }
        for (const char* c : {n.bancoForn, n.agencia, n.digitoAgencia, n.conta, n.digitoConta}) HabilitaCampo(Controle(L(c)), true);
        Ativa(L(n.btnBancoForn), true);
        if (numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) > 0) BancoFornecedorExit(422, false);
        SelecionaEscolha(QStringLiteral("rgSafraTipoDocumento"), QStringLiteral("OUT"));
        SelecionaEscolha(QStringLiteral("rgSafraCodigoOcorrencia"), QStringLiteral("01"));
    } else if (naLista(codigo, {"CAB", "COB"})) {
        MostraPaginaDoBanco(422, n.boleto);
        paginas->setTabText(paginas->indexOf(Controle(L(n.boleto))), tr("Liquidação de cobrança"));
        if (!Controle<QLineEdit>(L(n.bancoFornTT))->text().trimmed().isEmpty()) BancoFornecedorExit(422, true);
        // An index below 0 means that nothing is selected, so a choice already stored in the row
        // is kept and only a gap is filled.
        if (Controle<DBRadioGroup>(QStringLiteral("rgSafraTipoDocumentoTT"))->itemIndex() < 0)
            SelecionaEscolha(QStringLiteral("rgSafraTipoDocumentoTT"), QStringLiteral("OUT"));
        if (Controle<DBRadioGroup>(QStringLiteral("rgSafraCodigoOcorrenciaTT"))->itemIndex() < 0)
            SelecionaEscolha(QStringLiteral("rgSafraCodigoOcorrenciaTT"), QStringLiteral("01"));
    }
}

// Banks 637 and 756 follow one shape over their own lists.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeCnab(int banco) {
    const NomesBanco& n = *nomesDo(banco);
    const bool sofisa = banco == 637;
    const QString codigo = Texto("MODALIDADE_PAGAMENTO");
    EscondePaginasDoBanco(banco);
    // The code lists of the transfers and taxes, and that of the fixed codes below, are written
    // out again in LimpaCamposModalidadeCnab. A new code must go into both routines, or the page
    // would be shown without the row being cleared for it.
    const bool transferencia = sofisa ? naLista(codigo, {"01", "03", "04", "05", "41", "43", "44", "50", "70"})
                                      : naLista(codigo, {"01", "03", "05", "41", "43"});
    // The transfer forms whose clearing code follows from the form. It has to remain a subset of
    // the transfer list, because it is tested only inside that branch.
    const bool fixa = sofisa ? naLista(codigo, {"03", "41", "43", "44"}) : naLista(codigo, {"03", "41", "43"});
    const bool tributo = sofisa ? naLista(codigo, {"16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"})
                                : naLista(codigo, {"16", "17", "18"});
    if (transferencia) {
        MostraPaginaDoBanco(banco, n.transferencia);
        // Enabled first, so that the group is usable again after a change from a fixed form such
        // as "03" to a free one such as "01".
        Ativa(L(n.camara), true);
        if (numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) > 0) BancoFornecedorExit(banco, false);
        if (fixa) {
            Ativa(L(n.camara), false);
            // Writes the code only on an existing row being edited. A row being inserted receives
            // the same value from LimpaCamposModalidadeCnab, which runs afterwards: "03" gives
            // "700", "41" gives "018".
            if (MainTable->state() == db::Dataset::State::Edit)
                Atribui("CODIGO_COMPENSACAO", codigo == QStringLiteral("03") ? QStringLiteral("700") : QStringLiteral("018"));
        } else {
            Esvazia({"CODIGO_COMPENSACAO"});
        }
    } else if (naLista(codigo, {"30", "31"})) {
        MostraPaginaDoBanco(banco, n.boleto);
        if (!Controle<QLineEdit>(L(n.bancoFornTT))->text().trimmed().isEmpty()) BancoFornecedorExit(banco, true);
    } else if (codigo == QStringLiteral("11")) {
        MostraPaginaDoBanco(banco, n.barras);
    } else if (tributo) {
        ConfiguraTributoDoBanco(banco, codigo);
    } else if (sofisa && naLista(codigo, {"45", "47"})) {
        MostraPaginaDoBanco(banco, n.pix);
        // The two forms exclude each other: "45" enables the key type and the key, "47" enables
        // the QR code text instead.
        const bool chave = codigo == QStringLiteral("45");
        Ativa(QStringLiteral("ckb_Sofisa_tipo_chave_pix"), chave);
        Ativa(QStringLiteral("edt_Sofisa_chave_pix"), chave);
        Ativa(QStringLiteral("edt_sofisa_pix_qrcode"), !chave);
        // The group has a single choice, so it is selected for the user.
        SelecionaEscolha(QStringLiteral("ckb_sofisa_tipo_do_pagamento"), QStringLiteral("01"));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeSofisa() { ConfiguraModalidadeCnab(637); }
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeSicoob() { ConfiguraModalidadeCnab(756); }

namespace {

// These sets are macros so that they can be joined with each other and with single columns inside
// one braced list. The surrounding namespace does not limit them; they are visible to the end of
// the file.
#define CONJ_BOLETO "CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"
// Contains TIPO_CONTRIBUINTE, which PadroesDaLimpeza fills. That default therefore lasts only in
// the branches that do not empty this set, such as the taxes.
#define CONJ_TRIBUTO                                                                                                           \
    "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", \
        "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "EXERCICIO", "VALOR_OUTRAS_ENTIDADES",                     \
        "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"
// FINALIDADE_DOC is left out on purpose of use: LimpaBoleto and LimpaTributo write their own value
// into it after emptying this set.
#define CONJ_TRANSFERENCIA "CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO"
// Holds the PIX key beside the bank account, so emptying the account also removes the key and its
// type.
#define CONJ_CONTA                                                                                                  \
    "CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",         \
        "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CHAVE", "CHAVE_PIX"
// A subset of CONJ_TRIBUTO, the columns behind the controls that only tax code "16" shows.
#define CONJ_CODIGO_PAGAMENTO \
    "NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_PARAMETRO_PAG_INSS"

}  // namespace

// The typed bar code and the two labels of the slip page.
void TF_Titulo_Pagar_Detalhe_Modalidade::EsvaziaBoletoDaTela(int banco, bool comCodigo, bool comRotulos) {
    // These controls are not bound to the row, so they need clearing of their own. The two flags
    // let a caller drop the typed code, the labels or both. A control that the bank's tab does not
    // have is skipped.
    const NomesBanco& n = *nomesDo(banco);
    if (comCodigo)
        if (auto* e = Controle<QLineEdit>(L(n.codBarraTT))) e->clear();
    if (comRotulos)
        for (const char* r : {n.lblBancoForn, n.lblTipoCodBar})
            if (auto* l = Controle<QLabel>(L(r))) l->clear();
}

// Step 1 of every clear routine.
void TF_Titulo_Pagar_Detalhe_Modalidade::PadroesDaLimpeza() {
    // Runs before the branches, so a branch can still overwrite or empty these defaults.
    Atribui("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    Atribui("TIPO_CONTRIBUINTE", QStringLiteral("2"));
    // A stored 0 becomes an empty column, so it is not taken for a bank. A null column also reads
    // as 0 and simply stays empty.
    if (numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) == 0) Esvazia({"CODIGO_BANCO_FORNECEDOR"});
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeBanrisul() {
    // Only a new row is cleared; opening or editing an existing one must not lose its columns.
    if (!Inserindo()) return;
    const NomesBanco& n = *nomesDo(41);
    const QString codigo = Texto("MODALIDADE_PAGAMENTO");
    PadroesDaLimpeza();
    if (naLista(codigo, {"01", "03", "10", "41", "43", "45"})) {
        Ativa(L(n.camara), true);
        // INDICATIVO_FORMA_PAGAMENTO is emptied here and receives "01" a few steps later, so the
        // order of the two matters.
        Esvazia({CONJ_BOLETO, CONJ_TRIBUTO, "INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"});
        EsvaziaBoletoDaTela(41, true, false);
        // V_ModalidadePagamento still holds the form of the previous clearing. Going from "30" to
        // "01" changes the group and drops the bar-code type and the labels; going from "01" to
        // "03", or a first choice with no previous form, leaves them.
        if (!V_ModalidadePagamento.isEmpty() && !naLista(V_ModalidadePagamento, {"01", "10", "03", "41", "43", "45"})) {
            Esvazia({"ID_TIPO_CODBAR"});
            EsvaziaBoletoDaTela(41, false, true);
        }
        // Fills only empty columns, so a purpose the user has already chosen survives a change
        // between transfer forms. Banks 637 and 756 overwrite these three instead.
        for (const auto& [campo, valor] : {std::pair{"FINALIDADE_TED", "5"}, {"FINALIDADE_DOC", "20"}, {"COMP_TIPO_SERVICO", "01"}})
            if (Vazio(campo)) Atribui(campo, QLatin1String(valor));
        Atribui("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        if (naLista(codigo, {"03", "41", "43", "10"})) {
            Ativa(L(n.camara), false);
            // "03" gives "700"; "10", "41" and "43" give "018".
            Atribui("CODIGO_COMPENSACAO", codigo == QStringLiteral("03") ? QStringLiteral("700") : QStringLiteral("018"));
        } else {
            // Reached by "01" and "45". The first leaves the choice to the user, the second gets
            // "009" just below.
            Esvazia({"CODIGO_COMPENSACAO"});
        }
        // Remembered for the group comparison at the next change of form, so it may be set only
        // after that comparison.
        V_ModalidadePagamento = codigo;
        if (codigo == QStringLiteral("45")) {
            Atribui("CODIGO_COMPENSACAO", QStringLiteral("009"));
            // An index below 4 covers the first four key types and also -1, no selection. In these
            // cases the account columns are emptied, together with the key and its type; from the
            // fifth choice on the account is kept.
            if (Controle<DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"))->itemIndex() < 4) Esvazia({CONJ_CONTA});
            Esvazia({"PIX_QRCODE", "LINHA_DIGITAVEL_BOLETO", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
            // Called after the emptying, because CONJ_CONTA includes the key columns.
            ChaveDoFornecedor();
            ckb_Banrisul_tipo_chave_pixClick();
        }
    } else if (naLista(codigo, {"20", "30", "31"})) {
        LimpaBoleto(codigo);
    } else if (naLista(codigo, {"16", "17", "18"})) {
        LimpaTributo(41, codigo);
    }
}

// The clearing of a slip, shared by banks 41, 637 and 756; bank 422 has a branch of its own. The
// bar-code columns are emptied too, so a slip starts without the code of an earlier one.
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaBoleto(const QString& codigo) {
    Esvazia({CONJ_TRANSFERENCIA, CONJ_TRIBUTO, CONJ_BOLETO});
    Atribui("FINALIDADE_DOC", QStringLiteral("3"));
    V_ModalidadePagamento = codigo;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaTributo(int banco, const QString& codigo) {
    // CONJ_TRIBUTO is not emptied as a whole, so columns such as EXERCICIO keep their values on a
    // change from one tax code to another.
    Esvazia({CONJ_TRANSFERENCIA, CONJ_BOLETO, "ID_TIPO_CODBAR", "VALOR_DOCUMENTO"});
    EsvaziaBoletoDaTela(banco, true, true);
    // The reference and the payment code can be entered only for "16"; for other codes their
    // controls are hidden, and values left behind would be stored unseen.
    if (codigo != QStringLiteral("16")) Esvazia({CONJ_CODIGO_PAGAMENTO});
    Atribui("FINALIDADE_DOC", QStringLiteral("3"));
    V_ModalidadePagamento = codigo;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeSafra() {
    if (!Inserindo()) return;
    const QString codigo = Texto("MODALIDADE_PAGAMENTO");
    PadroesDaLimpeza();
    // Both defaults are set before the branches, so neither branch may empty these two columns.
    Atribui("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    Atribui("TIPO_DOCUMENTO", QStringLiteral("OUT"));
    if (naLista(codigo, {"CC", "DOC", "TED", "CHQ"})) {
        // CODIGO_COMPENSACAO is absent from this list because ConfiguraModalidadeSafra, which runs
        // just before, has already emptied it and selected the choice of the new form.
        Esvazia({CONJ_BOLETO, CONJ_TRIBUTO, "VALOR_DOCUMENTO"});
        EsvaziaBoletoDaTela(422, true, false);
        Esvazia({"FINALIDADE_DOC"});
        V_ModalidadePagamento = codigo;
    } else if (naLista(codigo, {"CAB", "COB"})) {
        // The transfer columns are named one by one because CONJ_TRANSFERENCIA also holds
        // INDICATIVO_FORMA_PAGAMENTO, and emptying it would undo the "01" written above.
        Esvazia({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", CONJ_TRIBUTO, CONJ_BOLETO, "FINALIDADE_DOC",
                 "ID_TIPO_CODBAR"});
        EsvaziaBoletoDaTela(422, false, true);
        V_ModalidadePagamento = codigo;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeCnab(int banco) {
    if (!Inserindo()) return;
    const NomesBanco& n = *nomesDo(banco);
    const bool sofisa = banco == 637;
    const QString codigo = Texto("MODALIDADE_PAGAMENTO");
    PadroesDaLimpeza();
    // The same lists as in ConfiguraModalidadeCnab; the two must be kept in step.
    const bool transferencia = sofisa ? naLista(codigo, {"01", "03", "04", "05", "41", "43", "44", "50", "70"})
                                      : naLista(codigo, {"01", "03", "05", "41", "43"});
    const bool tributo = sofisa ? naLista(codigo, {"16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"})
                                : naLista(codigo, {"16", "17", "18"});
    if (transferencia) {
        Ativa(L(n.camara), true);
        Esvazia({CONJ_BOLETO, CONJ_TRIBUTO, "INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO"});
        EsvaziaBoletoDaTela(banco, true, false);
        const bool mesmoGrupo = sofisa ? naLista(V_ModalidadePagamento, {"01", "03", "05", "41", "43", "44"})
                                       : naLista(V_ModalidadePagamento, {"01", "03", "05", "41", "43"});
        // As for bank 41, the bar-code type and the labels are dropped only when the previous form
        // is known and lies outside the group, for example on a change from "30" to "01".
        if (!V_ModalidadePagamento.isEmpty() && !mesmoGrupo) {
            Esvazia({"ID_TIPO_CODBAR"});
            EsvaziaBoletoDaTela(banco, false, true);
        }
        // Written without looking at the present value, so these three return to their defaults on
        // each clearing of a transfer.
        Atribui("FINALIDADE_TED", QStringLiteral("5"));
        Atribui("FINALIDADE_DOC", QStringLiteral("20"));
        Atribui("COMP_TIPO_SERVICO", QStringLiteral("01"));
        Atribui("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
        const bool fixa = sofisa ? naLista(codigo, {"03", "41", "43", "44"}) : naLista(codigo, {"03", "41", "43"});
        if (fixa) {
            Ativa(L(n.camara), false);
            // The same rule as in the configure routine, here for a row being inserted: "03" gives
            // "700", the other fixed forms give "018".
            Atribui("CODIGO_COMPENSACAO", codigo == QStringLiteral("03") ? QStringLiteral("700") : QStringLiteral("018"));
        } else {
            Esvazia({"CODIGO_COMPENSACAO"});
        }
        V_ModalidadePagamento = codigo;
    } else if (naLista(codigo, {"30", "31"})) {
        LimpaBoleto(codigo);
    } else if (tributo) {
        LimpaTributo(banco, codigo);
    } else if (sofisa && naLista(codigo, {"45", "47"})) {
        // The PIX forms start without account, key and QR code. FINALIDADE_DOC is not listed,
        // because the payment type group, for which the configure routine has just selected "01",
        // is bound to it.
        Esvazia({CONJ_CONTA, "PIX_QRCODE", "LINHA_DIGITAVEL_BOLETO", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeSofisa() { LimpaCamposModalidadeCnab(637); }
void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCamposModalidadeSicoob() { LimpaCamposModalidadeCnab(756); }
