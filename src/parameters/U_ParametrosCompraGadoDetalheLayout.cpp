// The layout of the parameters detail window: the header and five tabs of controls bound
// to the list's parameters row.
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "parameters/U_ParametrosCompraGadoDetalheMembros.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

#include <initializer_list>
#include <utility>

// Marks a caption for the translation extractor and yields the literal unchanged, so the call site
// still passes a plain const char*. The context name must stay equal to the one used in traduz: if
// the two differ, entries are extracted under one context and looked up under another, and the
// captions stay in the source language.
#define TXT(s) QT_TRANSLATE_NOOP("TF_ParametrosCompraGadoDetalhe", s)

namespace {

using Itens = std::initializer_list<std::pair<const char*, const char*>>;

// The label printers choose from nine ports, serial ones included. The names go to the combos as
// they are, without passing through traduz.
const QStringList kPortas{"PRN", "TSPRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3", "COM4"};
// The slaughter report printer gets the same list without COM1 to COM4, so a port added to kPortas
// has to be added here too if that printer may use it.
const QStringList kPortasRomaneio{"PRN", "TSPRN", "LPT1", "LPT2", "LPT3"};

// Looks the text up at the moment of the call, which is why the entries in traducoes_ keep the
// source literal and not a translated string. When no translation is loaded for a text, Qt returns
// the source text itself, so an unmarked caption such as "A" or "%" can pass through here too.
QString traduz(const char* texto) { return QCoreApplication::translate("TF_ParametrosCompraGadoDetalhe", texto); }

}  // namespace

// Builds controls into containers whose layout is a form (caption beside the control) or a
// box (controls one after the other), keeping every caption for retranslation.
class TMontadorParametros {
public:
    // Keeps two borrowed pointers: the window, whose traducoes_ and codigos_ lists the methods
    // fill, and the data source to which the bound controls are tied. The builder is a local
    // object in MontaCabecalho and MontaAbas, so the lambdas stored in traducoes_ must capture
    // widgets and literals but not `this`, which is gone by the time they run later.
    TMontadorParametros(TF_ParametrosCompraGadoDetalhe* janela, db::DataSource* fonte) : j_(janela), fonte_(fonte) {}

    // Creates an empty tab widget for pagina to fill. Inside a box layout adiciona gives it a
    // stretch factor of 1, so it takes the spare height; inside a form it becomes a row across
    // both columns.
    QTabWidget* abas(QWidget* pai, const char* nome) {
        auto* abas = new QTabWidget(pai);
        abas->setObjectName(QLatin1String(nome));
        adiciona(pai, nullptr, abas);
        return abas;
    }

    // A page of `abas`, laid out top to bottom; a page that scrolls keeps the page's name
    // on its scroll area.
    QWidget* pagina(QTabWidget* abas, const char* titulo, const char* nome, bool rola = false) {
        // Built without a parent because addTab, or setWidget followed by addTab, takes it over
        // below. Its vertical box is what lets adiciona and estica work on the returned page.
        auto* pagina = new QWidget;
        pagina->setObjectName(QLatin1String(nome));
        auto* coluna = new QVBoxLayout(pagina);
        coluna->setContentsMargins(6, 6, 6, 6);
        QWidget* aba = pagina;
        if (rola) {
            // For "tsGeral" the scroll area is named "tsGeral" and the inner page becomes
            // "tsGeralConteudo". Without the second name, a search by object name would have two
            // candidates. The method still returns the inner page, so callers add controls to the
            // scrolled content and not to the scroll area.
            auto* rolagem = new QScrollArea;
            rolagem->setObjectName(QLatin1String(nome));
            pagina->setObjectName(QLatin1String(nome) + QStringLiteral("Conteudo"));
            // Lets the content widget follow the size of the scroll area; otherwise it would keep
            // its own size hint and the stretches inside the page would have nothing to share out.
            rolagem->setWidgetResizable(true);
            rolagem->setFrameShape(QFrame::NoFrame);
            rolagem->setWidget(pagina);
            aba = rolagem;
        }
        // The tab starts with an empty caption, which is set when the entry in traducoes_ runs.
        // The entry remembers the tab by index, so pages may be appended later, but inserting,
        // moving or removing a tab before this one would send the caption to the wrong tab.
        const int indice = abas->addTab(aba, QString());
        j_->traducoes_.push_back([abas, indice, titulo] { abas->setTabText(indice, traduz(titulo)); });
        return pagina;
    }

    // A framed group with its title, its controls in a form.
    QFrame* grupo(QWidget* pai, const char* titulo, const char* nome) {
        // The frame gets a form layout, so whatever is added to it becomes a form row. A null
        // titulo leaves out the heading row, as grpTFSA does beneath its own check box. The
        // heading is a bold label inside the form, not part of the frame.
        auto* quadro = new QFrame(pai);
        quadro->setObjectName(QLatin1String(nome));
        quadro->setFrameShape(QFrame::StyledPanel);
        auto* form = formulario(quadro);
        form->setContentsMargins(8, 4, 8, 6);
        if (titulo) {
            auto* rotulo = new QLabel(quadro);
            QFont fonte = rotulo->font();
            fonte.setBold(true);
            rotulo->setFont(fonte);
            texto(rotulo, titulo);
            // A row with a single widget spans both columns, so a long heading does not widen the
            // caption column of the rows below it.
            form->addRow(rotulo);
        }
        adiciona(pai, nullptr, quadro);
        return quadro;
    }

    // A plain panel: a form without a frame, a row of controls or a column of them.
    enum Arranjo { Formulario, Linha, Coluna };
    // Chooses how later children are arranged: Formulario puts captions beside controls, Linha
    // runs left to right and Coluna top to bottom. The choice matters to callers beyond looks,
    // because estica works on the two box arrangements and does nothing on a form.
    QWidget* painel(QWidget* pai, const char* nome, Arranjo arranjo = Formulario) {
        auto* painel = new QWidget(pai);
        painel->setObjectName(QLatin1String(nome));
        // The casts give the conditional expression one common type, since a horizontal and a
        // vertical box layout do not convert to each other. Constructing a layout with the panel
        // as parent also installs it, so the panel is ready for adiciona as soon as this statement
        // ends.
        QLayout* l = arranjo == Linha    ? static_cast<QLayout*>(new QHBoxLayout(painel))
                     : arranjo == Coluna ? static_cast<QLayout*>(new QVBoxLayout(painel))
                                         : formulario(painel);
        l->setContentsMargins(0, 0, 0, 0);
        adiciona(pai, nullptr, painel);
        return painel;
    }

    // Passing w to the constructor installs the form on it, so w must not have a layout yet; Qt
    // refuses a second one. Captions are right-aligned and centred vertically against their
    // controls.
    static QFormLayout* formulario(QWidget* w) {
        auto* form = new QFormLayout(w);
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return form;
    }

    // The caption belongs to the check box itself, so adiciona gets no label text and the box
    // spans the row. A null coluna leaves the box unbound, and then nome has to be given, because
    // the object name would otherwise fall back to that same null column.
    DBCheckBox* check(QWidget* pai, const char* rotulo, const char* coluna, const char* nome = nullptr) {
        auto* c = new DBCheckBox(pai);
        c->setObjectName(QLatin1String(nome ? nome : coluna));
        if (coluna) c->bind(fonte_, QLatin1String(coluna));
        texto(c, rotulo);
        adiciona(pai, nullptr, c);
        return c;
    }

    // A limited width or a unit puts the edit in a small wrapper row; with neither, the edit goes
    // straight into the parent's layout. DIAS_LIMITE_ABATE, for example, has width 60 and no unit,
    // so its wrapper holds the edit and a stretch. OBS_OCORRENCIA_DEV_PFISICA passes 0 and is
    // placed bare, free to widen with the form.
    DBEdit* edit(QWidget* pai, const char* rotulo, const char* coluna, const char* nome = nullptr, int largura = 90,
                 const char* unidade = nullptr) {
        auto* e = new DBEdit(pai);
        e->setObjectName(QLatin1String(nome ? nome : coluna));
        e->bind(fonte_, QLatin1String(coluna));
        QWidget* controle = e;
        // Width 0 means no limit. Without this test it would be applied as a real maximum and the
        // edit would shrink to nothing.
        if (largura) e->setMaximumWidth(largura);
        if (unidade || largura) {
            controle = new QWidget(pai);
            auto* linha = new QHBoxLayout(controle);
            linha->setContentsMargins(0, 0, 0, 0);
            e->setParent(controle);
            linha->addWidget(e);
            if (unidade) {
                auto* rotuloUnidade = new QLabel(controle);
                texto(rotuloUnidade, unidade);
                linha->addWidget(rotuloUnidade);
            }
            // Takes up the rest of the row, so a narrow edit and its unit stay together at the
            // left instead of being spread across the form's field column.
            linha->addStretch(1);
        }
        // The wrapper is what gets placed, but the edit is passed as partner, so the label's buddy
        // and name come from the edit. For SERIE that gives "lbl_SERIE"; the wrapper itself has no
        // object name.
        adiciona(pai, rotulo, controle, e);
        return e;
    }

    // The height is kept between 50 and 110, so a memo can grow a little with the page without
    // pushing the controls after it far down.
    DBMemo* memo(QWidget* pai, const char* rotulo, const char* coluna, const char* nome = nullptr) {
        auto* m = new DBMemo(pai);
        m->setObjectName(QLatin1String(nome ? nome : coluna));
        m->bind(fonte_, QLatin1String(coluna));
        m->setMinimumHeight(50);
        m->setMaximumHeight(110);
        adiciona(pai, rotulo, m);
        return m;
    }

    // Shows a column in a framed DBText rather than an edit. The minimum width keeps the frame
    // visible while the field has no text. This overload takes a column; the one with two
    // arguments sets a caption on an existing widget.
    DBText* texto(QWidget* pai, const char* rotulo, const char* coluna, const char* nome = nullptr) {
        auto* t = new DBText(pai);
        t->setObjectName(QLatin1String(nome ? nome : coluna));
        t->bind(fonte_, QLatin1String(coluna));
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(70);
        adiciona(pai, rotulo, t);
        return t;
    }

    // Each item is a caption followed by the value handed to the group for it; only the caption is
    // translated. A null titulo gives an untitled group, which suits groups placed inside a frame
    // that already has a heading. colunas is how many columns the options are spread over.
    DBRadioGroup* radio(QWidget* pai, const char* titulo, const char* coluna, Itens itens, const char* nome = nullptr,
                        int colunas = 1) {
        auto* r = new DBRadioGroup(pai);
        r->setObjectName(QLatin1String(nome ? nome : coluna));
        r->bind(fonte_, QLatin1String(coluna));
        // The entry runs after this call has returned, when the array behind the initializer_list
        // no longer exists, so the pairs are copied into a vector that the lambda holds by value.
        // The strings themselves are literals and outlive both.
        std::vector<std::pair<const char*, const char*>> lista(itens);
        // Captions and values are set together in the entry, so the group has no options until
        // traducoes_ is first run, and a later run replaces the options with captions in the new
        // language and the same values.
        j_->traducoes_.push_back([r, titulo, lista, colunas] {
            QStringList rotulos, valores;
            for (const auto& [rotulo, valor] : lista) {
                rotulos << traduz(rotulo);
                valores << QLatin1String(valor);
            }
            r->setTitle(titulo ? traduz(titulo) : QString());
            r->setItems(rotulos, valores, colunas);
        });
        adiciona(pai, nullptr, r);
        return r;
    }

    // Takes pairs of caption and value as radio does and copies them for the same reason. The
    // difference is that the field's own caption goes to a separate label made by adiciona.
    DBComboBox* combo(QWidget* pai, const char* rotulo, const char* coluna, Itens itens, const char* nome = nullptr) {
        auto* c = new DBComboBox(pai);
        c->setObjectName(QLatin1String(nome ? nome : coluna));
        c->bind(fonte_, QLatin1String(coluna));
        std::vector<std::pair<const char*, const char*>> lista(itens);
        j_->traducoes_.push_back([c, lista] {
            QStringList textos, valores;
            for (const auto& [texto, valor] : lista) {
                textos << traduz(texto);
                valores << QLatin1String(valor);
            }
            c->setItems(textos, valores);
        });
        adiciona(pai, rotulo, c);
        return c;
    }

    // Port names are the same in every language, so the items are set once here instead of through
    // traducoes_. Only the label in front of the combo is retranslated.
    DBComboBox* portas(QWidget* pai, const char* rotulo, const char* coluna, const QStringList& lista, const char* nome = nullptr) {
        auto* c = new DBComboBox(pai);
        c->setObjectName(QLatin1String(nome ? nome : coluna));
        c->bind(fonte_, QLatin1String(coluna));
        c->setItems(lista);
        adiciona(pai, rotulo, c);
        return c;
    }

    // A code edit, its lookup button and its description, as the member table says.
    void codigo(QWidget* pai, const char* coluna) {
        // The reference is kept beyond this call: its address goes into codigos_ below.
        // MembroCodigo therefore has to return an entry that lives at least as long as the window.
        const TMembroCodigo& m = MembroCodigo(coluna);
        auto* linha = new QWidget(pai);
        linha->setObjectName(QStringLiteral("pnl_") + QLatin1String(coluna));
        auto* l = new QHBoxLayout(linha);
        l->setContentsMargins(0, 0, 0, 0);
        auto* e = new DBEdit(linha);
        // The table may give the edit a name of its own; otherwise the column name is used. The
        // button is named from the column in both cases, so an edit called DBEdit1 can sit beside
        // a button called b_CODIGO_EMPRESA. MontaCabecalho relies on this rule.
        e->setObjectName(QLatin1String(m.edit ? m.edit : m.coluna));
        e->bind(fonte_, QLatin1String(m.coluna));
        e->setFixedWidth(80);
        auto* b = new QPushButton(QStringLiteral("..."), linha);
        b->setObjectName(QStringLiteral("b_") + QLatin1String(m.coluna));
        b->setFixedWidth(28);
        // Keeps the button out of the tab order and stops a click from taking the focus away from
        // the edit, so the user moves from one code to the next with the keyboard.
        b->setFocusPolicy(Qt::NoFocus);
        auto* t = new DBText(linha);
        // The description's column name doubles as its object name, so renaming the column in the
        // member table also changes what a search by name has to look for.
        t->setObjectName(QLatin1String(m.descricao));
        t->bind(fonte_, QLatin1String(m.descricao));
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(160);
        l->addWidget(e);
        l->addWidget(b);
        l->addWidget(t, 1);
        // The whole row is placed as one control, while the edit is the partner that gives the
        // label its buddy and its name.
        adiciona(pai, m.rotulo, linha, e);
        // Records the table entry, the edit and the button together, so the window can later work
        // on the codes as one list. The order follows the build order, which puts the company code
        // of the header first.
        j_->codigos_.push_back({&m, e, b});
    }

    // A child grid of the row; its columns and buttons come with its list.
    DBGrid* grade(QWidget* pai, const char* nome) {
        // Not bound to fonte_, unlike the field controls. The calls in the page builders drop the
        // returned pointer, so the object name is the handle by which a grid is found again, and
        // changing it breaks that lookup.
        auto* g = new DBGrid(pai);
        g->setObjectName(QLatin1String(nome));
        g->setMinimumHeight(90);
        g->setMaximumHeight(150);
        adiciona(pai, nullptr, g);
        return g;
    }

    // Registers a caption without setting it now. Buttons, check boxes and radio buttons are
    // covered by the QAbstractButton branch and labels by the other; a widget of another kind is
    // silently left alone. The entry holds a raw pointer, so w must stay alive for as long as
    // traducoes_ may be run.
    void texto(QWidget* w, const char* t) {
        j_->traducoes_.push_back([w, t] {
            if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(traduz(t));
            else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(traduz(t));
        });
    }

    // Registers a tooltip in the same list as the captions, so it follows a change of language
    // too. It does not depend on the widget's kind, since setToolTip belongs to QWidget.
    void dica(QWidget* w, const char* t) {
        j_->traducoes_.push_back([w, t] { w->setToolTip(traduz(t)); });
    }

    // Call it after the last control of a page or column: the stretch soaks up the free space
    // behind what was added so far, and a control added later would land beyond it. On a form, the
    // cast fails and nothing happens.
    void estica(QWidget* pai) {
        if (auto* box = qobject_cast<QBoxLayout*>(pai->layout())) box->addStretch(1);
    }

private:
    // The single place where a finished control enters its parent's layout. A form gets label and
    // control side by side, or one spanning row when there is no label; a box gets the label first
    // and the control after it. A parent with neither kind of layout leaves the control as an
    // unplaced child, so containers need their layout before the first call.
    void adiciona(QWidget* pai, const char* rotulo, QWidget* controle, QWidget* parceiro = nullptr) {
        QLabel* etiqueta = nullptr;
        if (rotulo) {
            etiqueta = new QLabel(pai);
            // The label's name is derived from the partner if there is one, otherwise from the
            // control. That is why the builder methods set the object name before they call
            // adiciona; a later rename does not reach the label.
            etiqueta->setObjectName(QStringLiteral("lbl_") + (parceiro ? parceiro : controle)->objectName());
            etiqueta->setBuddy(parceiro ? parceiro : controle);
            texto(etiqueta, rotulo);
        }
        if (auto* form = qobject_cast<QFormLayout*>(pai->layout())) {
            if (etiqueta) form->addRow(etiqueta, controle);
            else form->addRow(controle);
        } else if (auto* box = qobject_cast<QBoxLayout*>(pai->layout())) {
            if (etiqueta) box->addWidget(etiqueta);
            // Tab widgets take the spare space of a box, while other controls stay at their
            // preferred size. This keeps check boxes and panels compact above or below a set of
            // tabs.
            box->addWidget(controle, controle->inherits("QTabWidget") ? 1 : 0);
        }
    }

    TF_ParametrosCompraGadoDetalhe* j_;
    db::DataSource* fonte_;
};

// Has to run before MontaAbas, because it creates PageControl1, to which the pages are added. It
// also installs the layout of ClientArea, which must have none at that point.
void TF_ParametrosCompraGadoDetalhe::MontaCabecalho(db::DataSource* fonte) {
    auto* coluna = new QVBoxLayout(ClientArea);
    coluna->setContentsMargins(6, 6, 6, 6);
    auto* cabecalho = new QWidget(ClientArea);
    cabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    // Installs itself on the header through its parent argument, so no pointer is kept. It has to
    // exist before m.codigo is called; without it adiciona would find no layout and the company
    // row would not be placed.
    new QFormLayout(cabecalho);
    cabecalho->layout()->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(cabecalho);
    TMontadorParametros m(this, fonte);
    m.codigo(cabecalho, "CODIGO_EMPRESA");
    // From here on the controls made by codigo are found by their generated names and then given
    // fixed ones. This needs the table entry for CODIGO_EMPRESA to name its edit DBEdit1 and its
    // description RAZAO_SOCIAL, since the pointers are used right after the search.
    DBEdit1 = controle<DBEdit>("DBEdit1");
    b_empresa = findChild<QPushButton*>(QStringLiteral("b_CODIGO_EMPRESA"));
    b_empresa->setObjectName(QStringLiteral("b_empresa"));
    DBText1 = findChild<DBText*>(QStringLiteral("RAZAO_SOCIAL"));
    DBText1->setObjectName(QStringLiteral("DBText1"));
    // The label took its name from the edit and not from the column or the row panel, hence
    // "lbl_DBEdit1" and not "lbl_CODIGO_EMPRESA".
    lblEmpresa = findChild<QLabel*>(QStringLiteral("lbl_DBEdit1"));
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // With stretch 1 against 0 for the header, the tabs receive the extra height when the window
    // grows. They are still empty here.
    coluna->addWidget(PageControl1, 1);
}

namespace {

// Builds two columns side by side inside a horizontal panel, with p standing first for the left
// one and later for the right one. Each column ends with its own stretch, so the shorter one stays
// packed at the top instead of spreading its groups over the height of the longer.
void montaGeral(TMontadorParametros& m, QWidget* pagina) {
    QWidget* colunas = m.painel(pagina, "pnlGeralColunas", TMontadorParametros::Linha);
    QWidget* p = m.painel(colunas, "pnlGeralEsquerda", TMontadorParametros::Coluna);
    QFrame* transferencia = m.grupo(p, TXT(" Transferência "), "grpTransferencia");
    m.codigo(transferencia, "EMPENHO_TRANSFERENCIA");
    m.codigo(transferencia, "CODIGO_ESPECIE_TRANSF");
    m.codigo(transferencia, "NATUREZA_TRANSF_FORA_UF");
    QFrame* recebimento = m.grupo(p, TXT(" Recebimento "), "grpRecebimento");
    QWidget* ordem = m.painel(recebimento, "pnlOrdemRecebimento");
    m.codigo(ordem, "PECUARISTA_ORDEM_RECEBIMENTO");
    m.codigo(ordem, "PROPRIEDADE_ORDEM_RECEBIMENTO");
    QFrame* pesagem = m.grupo(recebimento, TXT("Efetuar Pesagem de Animais"), "grpPesagemAnimais");
    m.grade(pesagem, "grdLinhasProducao");
    m.check(recebimento, TXT("Inserir Automaticamente Ítens Comprados"), "ITENS_COMPRA_AUTOMATICO");
    m.check(recebimento, TXT("Utiliza Folder Pesagem Gado no Recebimento"), "PESAGEM_RECEBIMENTO");
    m.check(recebimento, TXT("Obrigatório Fechamento Recebimento Gado"), "OBRIGATORIO_FECHAR_REC_GADO");
    m.check(recebimento, TXT("Ativar Controle de Currais (Não permitir mais de uma OC dentro do mesmo curral)"),
            "VALIDA_OC_MESMO_CURRAL");
    QWidget* gerais = m.painel(p, "pnlGeralOpcoes");
    m.check(gerais, TXT("Imprime valor do ICMS nos livros fiscais"), "IMPRIME_IMPOSTO_LIVROS");
    m.check(gerais, TXT("Utiliza aprovação de Ordens de Compra"), "APROVACAO_ORDEM_COMPRA");
    m.check(gerais, TXT("Ativa Alçada para Compra"), "ATIVA_ALCADA_COMPRA");
    m.edit(gerais, TXT("Dias Limite de Abate"), "DIAS_LIMITE_ABATE", nullptr, 60);
    m.edit(gerais, TXT("Função"), "FUNCAO", nullptr, 200);
    // Must come before p is reassigned on the next line; afterwards it would add the stretch to
    // the right column, ahead of its first group.
    m.estica(p);
    p = m.painel(colunas, "pnlGeralDireita", TMontadorParametros::Coluna);
    QFrame* acerto = m.grupo(p, TXT("Acerto"), "grpAcerto");
    m.check(acerto, TXT("Imprime frete, comissão e despesas com GTA"), "IMPR_FRETE_COMISS_DESPESA_GTA");
    m.combo(acerto, TXT("Layout Relatório Acerto"), "LAYOUT_ACERTO", {{"A", "A"}, {"B", "B"}}, "cmbLayoutAcerto");
    QFrame* npr = m.grupo(p, TXT(" Impressão NPR "), "grpImpressaoNPR");
    m.radio(npr, nullptr, "MODELO_NPR", {{TXT("Modelo sem Contrato"), "0"}, {TXT("Modelo com Contrato"), "1"}}, nullptr, 2);
    m.memo(npr, TXT("Observações da NPR"), "OBSERVACAO_NPR");
    QFrame* sif = m.grupo(p, TXT(" Impressão SIF "), "grpImpressaoSIF");
    m.radio(sif, nullptr, "TIPO_FORMULARIO_RELATORIO_SIF",
            {{TXT("Formulário Pré-Impresso"), "P"}, {TXT("Formulário em Branco"), "B"}}, nullptr, 2);
    QFrame* balancao = m.grupo(p, TXT("Pesagem Balanção"), "grpPesagemBalancao");
    m.check(balancao, TXT("Obrigatório informar a Entrada do Veículo no Balanção"), "OBRIGATORIO_ENTRADA_VEICULO");
    m.estica(p);
    m.estica(pagina);
}

// Fills the page with three inner tabs: general settings, texts for the invoice's additional data,
// and the make-up of the rate. Forms sit in panels of their own, while wide radio groups go
// straight on the page, so long option texts do not share a form with short captions.
void montaFunrural(TMontadorParametros& m, QWidget* p) {
    QTabWidget* paginas = m.abas(p, "PgCFunrural");
    QWidget* geral = m.pagina(paginas, TXT("Geral"), "tsFunruralGeral");
    QWidget* g = m.painel(geral, "pnlFunruralGeral");
    m.codigo(g, "TIPO_IMPOSTO_FUNRURAL");
    m.codigo(g, "EMPENHO_FUNRURAL");
    // The values 0, 1 and 2 go with the options as pairs, so reordering the captions is harmless
    // as long as each keeps its number. Giving a number to another caption would change the
    // meaning of stored rows.
    m.radio(geral, nullptr, "DESTACA_FUNRURAL_NOTA",
            {{TXT("Desconta Funrural no Total dos Produtos e no Valor da Nota"), "0"},
             {TXT("Desconta Funrural no Valor da Nota (Destaca Funrural)"), "1"},
             {TXT("Destaca Funrural, sem desconto no Valor da Nota e no Total dos Produtos"), "2"}});
    QWidget* valores = m.painel(geral, "pnlFunruralValores");
    m.check(valores, TXT("Digita Valor Livre Funrural"), "DIGITA_FUNRURAL_ORDEM_COMPRA");
    m.edit(valores, TXT("Descrição do campo"), "DESCRICAO_FUNRURAL", nullptr, 200);
    m.edit(valores, TXT("Pessoa Física"), "FUNRURAL_PESSOA_FISICA", nullptr, 70, "%");
    m.edit(valores, TXT("Pessoa Jurídica"), "FUNRURAL_PESSOA_JURIDICA", nullptr, 70, "%");
    m.check(valores, TXT("Alíquota Fixa"), "UTILIZA_ALIQUOTA_DESCONTO");
    m.estica(geral);

    QWidget* danfe = m.pagina(paginas, TXT("Dados Adicionais Danfe"), "tsDadosAdicionaisDanfe");
    m.radio(danfe, TXT("Modo Exibição Nota Produtor"), "modo_nota_produtor_obs",
            {{TXT("Resumido"), "R"}, {TXT("Detalhado"), "D"}}, "rdgModoNotaProdutor", 2);
    QTabWidget* textos = m.abas(danfe, "PageControlDanfe");
    struct Texto {
        const char* titulo;
        const char* pagina;
        const char* coluna;
        const char* memo;
        const char* botao;
    };
    // The two text pages differ only in their strings, so they are described as data. The titles
    // are wrapped in TXT here, at the literal, because the extractor cannot see through t.titulo
    // in the loop body.
    for (const Texto& t : {Texto{TXT("Contribuição incidente pela Folha Pagamento"), "tsDadosFolha", "OBSERVACAO_FUNRURAL_FOLHA",
                                 "mmDadosFolha", "bAdicionaVariavelFolha"},
                           Texto{TXT("Contribuição incidente pela Receita Comercialização"), "tsDadosReceita",
                                 "OBSERVACAO_FUNRURAL_RECEITA", "mmDadosReceita", "bAdicionaVariavelReceita"}}) {
        QWidget* pagina = m.pagina(textos, t.titulo, t.pagina);
        // The caption is a key name and is set directly, without translation; the tooltip does go
        // through the list. The button is added to the page's layout before the memo, which places
        // it above the text.
        auto* botao = new QPushButton(QStringLiteral("F3"), pagina);
        botao->setObjectName(QLatin1String(t.botao));
        botao->setFixedWidth(40);
        m.dica(botao, TXT("Campos de Substituição   F3 "));
        pagina->layout()->addWidget(botao);
        m.memo(pagina, nullptr, t.coluna, t.memo);
    }

    QWidget* composicao = m.pagina(paginas, TXT("Composição Alíquota"), "tsComposicaoAliquota");
    QWidget* linhas = m.painel(composicao, "pnlComposicao", TMontadorParametros::Linha);
    // The second letter picks the person type: 'F' gives the FUNRURAL_PF_ columns and 'J' the
    // FUNRURAL_PJ_ ones. Names and captions are written out in full on both sides of each choice,
    // because the builder takes plain literals and the extractor needs to see the whole caption.
    for (const char* pessoa : {"PF", "PJ"}) {
        const bool fisica = pessoa[1] == 'F';
        QFrame* grupo = m.grupo(linhas, fisica ? TXT("Pessoa Física") : TXT("Pessoa Juridica"),
                                fisica ? "grpComposicaoPF" : "grpComposicaoPJ");
        m.edit(grupo, TXT("Contribuição Previdênciaria"), fisica ? "FUNRURAL_PF_CONTRIBUICAO" : "FUNRURAL_PJ_CONTRIBUICAO",
               fisica ? "edtFUNRURAL_PF_CONTRIBUICAO" : "edtFUNRURAL_PJ_CONTRIBUICAO", 70, "%");
        m.edit(grupo, TXT("GILRAT"), fisica ? "FUNRURAL_PF_GILRAL" : "FUNRURAL_PJ_GILRAL", nullptr, 70, "%");
        m.edit(grupo, TXT("SENAR"), fisica ? "FUNRURAL_PF_SENAR" : "FUNRURAL_PJ_SENAR", nullptr, 70, "%");
        // The total is shown in a DBText, whereas the three parts above it are edits: the user
        // enters the parts and reads the sum column beside them.
        m.texto(grupo, TXT("FUNRURAL"), fisica ? "FUNRURAL_PF_TOTAL" : "FUNRURAL_PJ_TOTAL");
    }
    QFrame* tipos = m.grupo(composicao, TXT("Tipo Imposto"), "grpTiposImposto");
    m.texto(tipos, TXT("FUNRURAL"), "DESCRICAO_IMPOSTO_FUNRURAL", "txtTipoImpostoFunrural");
    m.codigo(tipos, "TIPO_IMPOSTO_SENAR");
    m.codigo(tipos, "TIPO_IMPOSTO_GILRAT");
    m.codigo(tipos, "TIPO_IMPOSTO_CONTRIBUICAO_PREV");
    m.estica(composicao);
}

// The page has two parts: PageControl3 with the topics, which takes the spare height, and below it
// a panel with settings that stay visible whichever topic is open. The order of the pagina calls
// is the order of the tabs.
void montaFaturamento(TMontadorParametros& m, QWidget* p) {
    QTabWidget* sub = m.abas(p, "PageControl3");
    montaFunrural(m, m.pagina(sub, TXT("Funrural"), "tsFunrural"));

    QWidget* fundepec = m.pagina(sub, TXT("Fundepec"), "tsFundepec");
    QWidget* fp = m.painel(fundepec, "pnlFundepec");
    m.check(fp, TXT("Descontar Fundepec do Total do Acerto (Valor Pauta)"), "DESCONTAR_FUNDEPEC", "chkDescontarFundepec");
    m.edit(fp, TXT("Descrição do campo"), "DESCRICAO_CAMPO_FUNDEPEC", "edtDescricaoCampo", 200);
    m.edit(fp, TXT("Alíquota"), "ALIQUOTA_FUNDEPEC", "edtAliquotaFundepec", 70, "%");
    m.codigo(fp, "TIPO_IMPOSTO_FUNDEPEC");
    m.estica(fundepec);

    QWidget* fundeinfra = m.pagina(sub, TXT("Fundeinfra"), "tsFundeinfra");
    QWidget* fi = m.painel(fundeinfra, "pnlFundeinfra");
    m.check(fi, TXT("Descontar Fundeinfra"), "DESCONTAR_FUNDEINFRA", "ckbDescontarFundeinfra");
    m.edit(fi, TXT("Descrição do campo"), "DESCRICAO_CAMPO_FUNDEINFRA", "edtDescricaoCampoFundeinfra", 200);
    m.edit(fi, TXT("Alíquota"), "ALIQUOTA_FUNDEINFRA", "edtAliquotaFundeinfra", 70, "%");
    m.codigo(fi, "TIPO_IMPOSTO_FUNDEINFRA");
    QFrame* isencoes = m.grupo(fundeinfra, TXT(" Isenções Fundeinfra "), "grpIsencoesFundeinfra");
    QTabWidget* isencao = m.abas(isencoes, "PageControlIsencoes");
    // The page is built as the argument and handed straight to grade, so a page that holds nothing
    // but a grid needs no variable. The same form is used for groups around a grid further down.
    m.grade(m.pagina(isencao, TXT(" Categoria Entrada "), "tsIsencaoCategoria"), "grdFundeinfraCategoria");
    m.grade(m.pagina(isencao, TXT(" Fornecedor "), "tsIsencaoFornecedor"), "grdFundeinfraFornecedor");

    QWidget* titulo = m.pagina(sub, TXT("Título a Pagar"), "tsTituloPagar");
    QFrame* vencimento = m.grupo(titulo, TXT("Forma de Cálculo do Vencimento"), "grpFormaCalculoVencimento");
    // Mind the letters: "Data Acerto" is F, while A stands for "Data Abate". Choosing a letter
    // from the caption's initial would pick the wrong date.
    m.radio(vencimento, nullptr, "FORMA_CALCULO_VENCIMENTO",
            {{TXT("Data Acerto"), "F"}, {TXT("Data Abate"), "A"}, {TXT("Data Embarque"), "E"}}, nullptr, 3);
    QFrame* devolucao = m.grupo(titulo, TXT("Devolução Pessoa Física"), "grpDevolucaoPessoaFisica");
    m.check(devolucao, TXT("Somar no valor do Acerto o valor da Devolução"), "SOMA_DEVOLUCAO_NOTA_ENTRADA", "DBCheckBox33");
    m.codigo(devolucao, "CODIGO_OCORRENCIA_DEV_PFISICA");
    m.edit(devolucao, TXT("Observação Ocorrência"), "OBS_OCORRENCIA_DEV_PFISICA", nullptr, 0);
    QWidget* cobranca = m.painel(titulo, "pnlCobranca");
    m.codigo(cobranca, "EMPRESA_COBRANCA");
    m.check(cobranca, TXT("Agrupar Títulos por Data de Vencimento em Acerto com NF de Terceiros"), "AGRUPAR_TIT_PESSOA_JURIDICA");
    m.check(cobranca, TXT("Permite Alterar Vencimentos no Faturamento"), "PERMITE_ALTERAR_TITULOS_FAT");
    m.estica(titulo);

    QWidget* natureza = m.pagina(sub, TXT("Natureza da Operação / Categoria"), "tsNatureza");
    QTabWidget* np = m.abas(natureza, "PageControlNatureza");
    QWidget* entrada = m.pagina(np, TXT("Faturamento Entrada"), "tsFaturamentoEntrada");
    QTabWidget* ep = m.abas(entrada, "PageControlFaturamentoEntrada");
    QWidget* categoria = m.painel(m.pagina(ep, TXT("Categoria"), "tsCategoria"), "pnlCategoria");
    m.codigo(categoria, "CATEGORIA_A_PRAZO");
    m.codigo(categoria, "CATEGORIA_A_VISTA");
    QWidget* nat = m.painel(m.pagina(ep, TXT("Natureza Operação"), "tsNaturezaOperacao"), "pnlNaturezaOperacao");
    m.codigo(nat, "NATUREZA_DENTRO_ESTADO");
    m.codigo(nat, "NATUREZA_FORA_ESTADO");
    QWidget* complemento = m.pagina(ep, TXT("Complemento"), "tsComplemento");
    QWidget* cp = m.painel(complemento, "pnlComplemento");
    m.codigo(cp, "CATEGORIA_COMPLEMENTO");
    // The values are codes and not positions: this group offers 1 and 3, and the one for returned
    // values offers 3 and 4. "Ajuste" is 3 in both, so the two lists have to be kept in step.
    m.radio(complemento, TXT("Finalidade Emissão"), "FINALIDADE_EMISSAO", {{TXT("Normal"), "1"}, {TXT("Ajuste"), "3"}},
            nullptr, 2);
    QWidget* item = m.painel(complemento, "pnlItemComplemento");
    m.check(item, TXT("Nomenclatura Padrão"), "ITEM_PADRAO_NFE_COMPLEMENTO", "chkNomenclaturaPadrao");
    m.edit(item, TXT("Codigo"), "CODIGO_ITEM_NFE_COMPLEMENTO", "edtCodigoItemComplemento", 120);
    m.edit(item, TXT("Descrição"), "DESCRICAO_ITEM_NFE_COMPLEMENTO", "edtDescricaoItemComplemento", 0);
    m.estica(complemento);
    QWidget* dev = m.pagina(np, TXT("Devolução"), "tsDevolucao");
    QFrame* devNat = m.grupo(dev, TXT("Natureza Operação  "), "grpNaturezaDevolucao");
    m.codigo(devNat, "NATUREZA_DEV_DENTRO_ESTADO");
    m.codigo(devNat, "NATUREZA_DEV_FORA_ESTADO");
    QFrame* devCat = m.grupo(dev, TXT("Categoria "), "grpCategoriaDevolucao");
    m.codigo(devCat, "CATEGORIA_DEVOLUCAO_ENTRADA");
    m.codigo(devCat, "CATEGORIA_DEVOLUCAO_SAIDA");
    QFrame* dest = m.grupo(dev, TXT("Destinatário Nota Fiscal Pessoa Jurídica"), "grpDestinatarioDevolucao");
    // Both captions start with P, so the rural property is stored as R.
    m.radio(dest, nullptr, "DESTINATARIO_NF_DEVOLUCAO_PJ", {{TXT("Pecuarista"), "P"}, {TXT("Propriedade Rural"), "R"}}, nullptr, 2);
    QFrame* fin = m.grupo(dev, TXT("Finalidade Emissão Devolução Valor"), "grpFinalidadeDevolucao");
    m.radio(fin, nullptr, "FINALIDADE_EMISSAO_DEV_VALOR", {{TXT("Ajuste"), "3"}, {TXT("Devolução"), "4"}}, nullptr, 2);
    m.estica(dev);
    m.grade(m.pagina(np, TXT("Outras Operações"), "tsOutrasOperacoes"), "grdNaturezaOperacao");

    QWidget* tfsa = m.pagina(sub, TXT("TFSA"), "tsTFSA");
    m.check(tfsa, TXT("TFSA"), "TFSA_UTILIZA", "DBCheckBoxUtilizaTFSA");
    // No title, since the check box just above already says what the frame is about. The box stays
    // outside the frame, so the frame holds just the fields that belong to it.
    QFrame* gt = m.grupo(tfsa, nullptr, "grpTFSA");
    m.codigo(gt, "TFSA_CODIGO_OCORRENCIA");
    m.codigo(gt, "TFSA_CODIGO_INDICE");
    m.grade(gt, "grdTFSA");

    QWidget* despesas = m.pagina(sub, TXT("Despesas Acessórias (ICMS Origem)"), "tsDespesasAcessorias");
    m.check(despesas, TXT("Imprimir no Acerto o valor de ICMS Origem"), "IMPRIME_DESPESAS_ACESSORIAS", "DBCheckBox30");
    QFrame* gd = m.grupo(despesas, nullptr, "grpDespesasAcessorias");
    m.check(gd, TXT("Ratear o valor do ICMS nos itens da Nota"), "RATEAR_ICMS_ITENS");
    m.check(gd, TXT("Negociável na Ordem de Compra"), "IMPRIME_DESPESAS_ACESSORIAS_OC");
    m.estica(despesas);

    QWidget* mortos = m.pagina(sub, TXT("Animais Mortos"), "tsAnimaisMortos");
    m.check(mortos, TXT("Informar Animais Mortos no Acerto"), "INFORMAR_ANIMAIS_MORTOS", "DBChk_AnimaisMortos");
    // In spite of its grp prefix this is a plain horizontal panel without a frame. It sets the two
    // framed groups, deaths in transit and in sequestro, side by side.
    QWidget* gm = m.painel(mortos, "grpAnimaisMortos", TMontadorParametros::Linha);
    QFrame* viagem = m.grupo(gm, TXT("Mortos em Viagem"), "grpMortosViagem");
    m.codigo(viagem, "TIPIFICACAO_MORTOS");
    m.codigo(viagem, "QUALIDADE_MORTOS");
    QFrame* sequestro = m.grupo(gm, TXT("Mortos em Sequestro"), "grpMortosSequestro");
    m.codigo(sequestro, "TIPIFICACAO_SEQUESTRO");
    m.codigo(sequestro, "QUALIDADE_SEQUESTRO");
    m.estica(mortos);

    QWidget* bonificacao = m.pagina(sub, TXT("Bonificação"), "tsBonificacao");
    QWidget* bp = m.painel(bonificacao, "pnlBonificacao");
    m.check(bp, TXT("Utiliza Bonificação por RCM (Rendimento de Carne Magra)"), "UTILIZA_BONIFICACAO_RCM", "DBCkB_Bonificacao");
    m.edit(bp, TXT("RCM Mínimo"), "RCM_MINIMO", "edtRCMMinimo", 80, "KG");
    m.edit(bp, TXT("RCM Máximo"), "RCM_MAXIMO", "edtRCMMaximo", 80, "KG");
    m.edit(bp, TXT("Índice Mínimo"), "INDICE_BONIFICACAO_MIN", "edtIndiceMinimo", 80, "%");
    m.edit(bp, TXT("Índice Máximo"), "INDICE_BONIFICACAO_MAX", "edtIndiceMaximo", 80, "%");
    m.estica(bonificacao);

    QWidget* frete = m.pagina(sub, TXT("Fechamento Frete"), "tsFechamentoFrete");
    // The one check box here with no column: it is not bound to the parameters row, and its state
    // has to be set and read through its object name.
    m.check(frete, TXT("Utiliza Permissão para Informar Valor Adicional no Frete"), nullptr, "chkPermissaoValorAdicionalFrete");
    m.grade(frete, "grdUsuariosFrete");

    QWidget* fundesa = m.pagina(sub, TXT("Fundesa"), "tsFundesa");
    m.check(fundesa, TXT("Calcular Fundesa"), "FUNDESA_CALCULAR", "DBCheckBoxFundesaCalcular");
    QFrame* gf = m.grupo(fundesa, nullptr, "grpFundesa");
    m.codigo(gf, "FUNDESA_CODIGO_INDICE");
    m.codigo(gf, "FUNDESA_CODIGO_TIPO_IMPOSTO");
    m.grade(gf, "grdFundesa");

    // Created after PageControl3 so that it lands beneath it; a box layout keeps the order in
    // which children are added.
    QWidget* baixo = m.painel(p, "pnlFaturamentoBaixo", TMontadorParametros::Coluna);
    QWidget* rodape = m.painel(baixo, "pnlFaturamentoRodape");
    m.codigo(rodape, "OBJETO_CUSTO_FATURAMENTO");
    m.codigo(rodape, "CODIGO_GRUPO_ICMS");
    auto* grupos = new QPushButton(rodape);
    grupos->setObjectName(QStringLiteral("bGrupoIcms"));
    m.texto(grupos, TXT("Grupo Icms"));
    // The empty label keeps the caption column, so the button lines up with the code edits above
    // it; adding it through adiciona would make it span the row. The cast holds because rodape was
    // made with the default form arrangement. With Linha or Coluna it would be wrong, with no
    // check to catch it.
    static_cast<QFormLayout*>(rodape->layout())->addRow(QString(), grupos);
    m.codigo(rodape, "UNIDADE_MEDIDA_NOTA_ENTRADA");
    m.edit(rodape, TXT("Série"), "SERIE", nullptr, 60);
    // Two forms next to each other split the long list of options. As each is a separate form, the
    // percentage and day edits in the second do not affect the alignment of the first.
    QWidget* checks = m.painel(baixo, "pnlFaturamentoOpcoes", TMontadorParametros::Linha);
    QWidget* c1 = m.painel(checks, "pnlFaturamentoOpcoes1");
    QWidget* c2 = m.painel(checks, "pnlFaturamentoOpcoes2");
    m.check(c1, TXT("Imprime Valores de Pauta na Nota Fiscal"), "IMPRIME_PAUTA_NOTA");
    m.check(c1, TXT("Imprime Data de Entrada na Nota Fiscal"), "IMPRIME_DATA_ENTRADA_NOTA");
    m.check(c1, TXT("Inserir Automaticamente Ítens Recebidos"), "ITENS_RECEBIDO_AUTOMATICO");
    m.check(c1, TXT("Imprimir a Data de Entrada com um dia antes da Data de Emissão"), "DATA_ENTRADA_INFERIOR_SAIDA");
    m.check(c1, TXT("Utiliza Justificativa para Reclassificação dos Preços do Lote"), "UTILIZA_MOTIVO_RECLASSIFICACAO");
    m.check(c1, TXT("Obrigatório Descontar o Adiantamento no mesmo Acerto"), "OBRIGATORIO_DESC_ADIANTAMENTO");
    m.check(c1, TXT("Imprime INSS no Acerto"), "IMPRIME_INSS");
    m.check(c2, TXT("Gerar ICMS Tributado igual Nota Fiscal Produtor"), "GERA_ICMS_NFP");
    m.check(c2, TXT("Imprime valor Funrural no grupo Fatura/Duplicata da Nota"), "IMPRIME_VALOR_FUNRURAL_NOTA");
    m.check(c2, TXT("Imprime valor de Adiantamento no grupo Fatura/Duplicata da Nota"), "IMPRIME_ADIANTAMENTO_GRUPO_FAT");
    m.check(c2, TXT("Agrupar itens por Valor Unitário"), "AGRUPAR_ITENS_VALOR_UNITARIO", "chkAgruparItensValorUnitario");
    m.check(c2, TXT("Utiliza Desconto de peso no Acerto"), "UTILIZA_DESCONTO_DEFAULT_PRECO", "chkUtilizaDescontoLoteAbate");
    // Here "%" is the caption in front of the edit, not the unit behind it as in the rate fields.
    // The row belongs to the discount check box above and is kept directly under it, as the days
    // edit is under its own.
    m.edit(c2, TXT("%"), "PERC_DESCONTO_ACERTO_PRECO", "edtPercentualDescontoAbate", 70);
    m.check(c2, TXT("Utiliza dias de validade da OC"), "UTILIZA_VALIDADE_OC", "chkUtilizaValidadeOC");
    m.edit(c2, TXT("dias"), "DIAS_VALIDADE_OC", "edtDiasValidadeOC", 70);
    m.check(c2, TXT("Bloqueia Negociação Ordem de Compra Aprovada"), "BLOQ_NEGOCIACAO_OC_APROVADA", "chkBloqueiaNegociacaoOC");
}

// Stacks a row of summary options, two forms side by side and a set of tabs. No closing stretch is
// added to the page, because the tab widget already takes the free height.
void montaAbateGeral(TMontadorParametros& m, QWidget* p) {
    QFrame* resumos = m.grupo(p, TXT("Modo de Exibir Resumos da Pesagem Abate"), "grpResumosAbate");
    QWidget* rl = m.painel(resumos, "pnlResumosAbate", TMontadorParametros::Linha);
    m.check(rl, TXT("Destino"), "exibir_resumo_abate_destino");
    m.check(rl, TXT("Sexo"), "exibir_resumo_abate_sexo");
    m.check(rl, TXT("Faixa Peso"), "exibir_resumo_abate_peso");
    m.check(rl, TXT("Espécie"), "exibir_resumo_abate_especie");
    m.check(rl, TXT("Classificação"), "exibir_resumo_abate_classif");
    QWidget* topo = m.painel(p, "pnlAbateTopo", TMontadorParametros::Linha);
    QWidget* t1 = m.painel(topo, "pnlAbateTopo1");
    QWidget* t2 = m.painel(topo, "pnlAbateTopo2");
    m.edit(t1, TXT("Balança"), "BALANCA", nullptr, 60);
    m.check(t1, TXT("Exibir Médias na Pesagem Carcaça"), "EXIBIR_MEDIA_PESAGEM_CARCACA");
    m.check(t1, TXT("Grava Dados na Porta Serial"), "GRAVA_DADOS_PORTA");
    m.check(t1, TXT("Imprime o Romaneio Somente no Final do Lote"), "IMPRIME_ROMANEIO_FINAL");
    m.check(t1, TXT("Aguarda Estabilização"), "AGUARDA_ESTABILIZACAO");
    m.check(t1, TXT("Imprime Etiqueta Carcaça sem \"Controle de Rastreabilidade\""), "ETQ_ABATE_SEM_RASTREABILIDADE",
            "DBCheckBox27");
    // An untitled frame directly below the check box for labels without traceability. It gathers
    // when, where and with which layout they are printed. The frame is itself a spanning row of
    // the form t1.
    QFrame* etiqueta = m.grupo(t1, nullptr, "grpEtiquetaSemRastreabilidade");
    m.combo(etiqueta, TXT("Quando Imprimir"), "QUANDO_IMP_ETQ_CARCACA_ABATE",
            {{TXT("Primeira Carcaça"), "C"}, {TXT("Segunda Carcaça"), "S"}}, "cmbQuandoImprimir");
    m.portas(etiqueta, TXT("Porta"), "PORTA_IMPRESSAO_ETQ_ABATE", kPortas, "cmbPortaEtiquetaAbate");
    m.codigo(etiqueta, "ID_LAYOUT_ETQ_ABATE");
    m.portas(t2, TXT("Porta Impressora Romaneio Abate"), "PORTA_IMPRESSAO_ROMANEIO_ABATE", kPortasRomaneio);
    m.check(t2, TXT("Utiliza Pistola Serial para Tipificação de Carcaças"), "UTILIZA_PISTOLA_CLASSIFICADORA");
    m.check(t2, TXT("Leitura Etiqueta Pesagem Animais"), "LEITURA_ETIQUETA_PESAGEM_ABATE");
    // The returned pointer is kept because the tooltip needs the widget; the other check boxes
    // here have none.
    DBCheckBox* valida = m.check(t2, TXT("Validar Espécies Negociadas no Encerramento"), "VALIDAR_ESPECIE_NEGOCIADA_OC");
    m.dica(valida, TXT("Não permitirá encerrar o lote que tenha pesagens em espécies diferentes das negociadas na Ordem de "
                       "Compra"));
    m.check(t2, TXT("Permitir Recebimento/Abate de \"Generos\" não negociados na Ordem de Compra"), "ABATE_GENERO_NAO_NEGOCIADO");
    QTabWidget* paginas = m.abas(p, "PageControlAbateGeral");
    QWidget* tara = m.pagina(paginas, TXT("Tara Pesagem"), "tsTaraPesagem");
    QWidget* tp = m.painel(tara, "pnlTaraPesagem");
    m.edit(tp, TXT("Tara Pesagem Carcaça"), "TARA_PESAGEM_CARCACA", nullptr, 80);
    m.edit(tp, TXT("Tara Pesagem Feto"), "TARA_PESAGEM_FETO", nullptr, 80);
    m.grade(m.grupo(tara, TXT("Variação por Grupo Espécie"), "grpTaraGrupoEspecie"), "grdTaraGrupoEspecie");
    QWidget* permissao = m.pagina(paginas, TXT("Permissão Alteração Pesagem"), "tsPermissaoPesagem");
    m.grade(m.grupo(permissao, TXT("Usuários com Permissões para Alterações nas Pesagens do Abate"), "grpUsuariosPesagem"),
            "grdUsuariosPesagem");
    QWidget* cupim = m.pagina(paginas, TXT("Remoção Cupim"), "tsRemocaoCupim");
    // Both options would begin with A in Portuguese, so the stored letters are A for removal
    // before the scale and P for removal after it.
    m.radio(cupim, nullptr, "REMOCAO_CUPIM",
            {{TXT("Remoção Cupim antes da Balança Abate"), "A"}, {TXT("Remoção Cupim após Balança Abate"), "P"}});
    m.grade(m.grupo(cupim, TXT("Produtos Cupim"), "grpProdutosCupim"), "grdProdutosCupim");
}

// Puts the general schedule settings in a form at the top and splits the rest into a printing tab
// and a slaughter lot tab.
void montaEscala(TMontadorParametros& m, QWidget* p) {
    QWidget* e = m.painel(p, "pnlEscala");
    m.check(e, TXT("Utiliza Fechamento"), "FECHAMENTO_ESCALA_ABATE");
    m.edit(e, TXT("Quantidade Cabeças Abatidas por Hs"), "QUANTIDADE_CABECA_ABATE_HORA", "edtQuantidadeCabecaHora", 70);
    m.edit(e, TXT("Hora Início Abate no Dia"), "HORA_INICIO_ABATE", "edtHoraInicioAbate", 70);
    m.edit(e, TXT("Limite Horas para Início do Abate"), "LIMITE_HORAS_INICIO_ABATE", "edtLimiteHorasInicioAbate", 70);
    m.check(e, TXT("Incluir Animais Rastreados e Não Rastreados no mesmo Lote"), "INCLUIR_RASTREADO_MESMO_LOTE");
    m.edit(e, TXT("Local Recebimento de Animais"), "LOCAL_RECEBIMENTO_ANIMAIS", "dbeLocalRecebimentoAnimais", 260);
    QTabWidget* paginas = m.abas(p, "PageControlEscala");
    QWidget* impressao = m.pagina(paginas, TXT("Impressão"), "tsEscalaImpressao");
    QWidget* ip = m.painel(impressao, "pnlEscalaImpressao");
    m.check(ip, TXT("Imprimir somente lotes com Recebimento Integral"), "IMPRIME_SOMENTE_LOTE_INTEGRAL");
    m.check(ip, TXT("Imprimir Procedência"), "IMPRIME_PROCEDENCIA");
    QFrame* identificacao = m.grupo(impressao, TXT("Identificação Empresa"), "grpIdentificacaoEmpresa");
    QWidget* escolha = m.painel(identificacao, "pnlIdentificacaoEmpresa", TMontadorParametros::Linha);
    // Plain radio buttons with no bound column, so their state does not come from the row by
    // itself. Sharing the parent escolha makes them exclude each other, which is Qt's default for
    // sibling radio buttons; placing them in different panels would break that.
    for (const char* nome : {"rb_razao_social", "rb_outra"}) {
        auto* rb = new QRadioButton(escolha);
        rb->setObjectName(QLatin1String(nome));
        // Index 3 is the first letter after "rb_": 'r' for rb_razao_social and 'o' for rb_outra. A
        // third name starting with another letter would also be captioned "Outra".
        m.texto(rb, nome[3] == 'r' ? TXT("Razão Social") : TXT("Outra"));
        escolha->layout()->addWidget(rb);
    }
    // Without a caption the edit fills a row of its own under the two choices. It holds the free
    // text that goes with the second one.
    m.edit(identificacao, nullptr, "IDENTIFICACAO_EMPRESA_ESCALA", "edtIdentificacaoEmpresa", 300);
    m.estica(impressao);
    QWidget* lote = m.pagina(paginas, TXT("Lote Abate"), "tsLoteAbate");
    QWidget* lp = m.painel(lote, "pnlLoteAbate");
    m.combo(lp, TXT("Tipo Lote"), "TIPO_LOTE_ABATE", {{TXT("Automático"), "A"}, {TXT("Manual"), "M"}}, "cmbTipoLote");
    m.combo(lp, TXT("Forma Escala de Abate"), "FORMA_ESCALA_ABATE",
            {{TXT("Por Empresa"), "E"}, {TXT("Por Linha de Produção"), "L"}}, "cmbFormaEscalaAbate");
    m.check(lp, TXT("Lotes de Abate reservados por Pecuarista"), "LOTE_ABATE_RESERVA_PECUARISTA", "dbcbLoteAbateReservaPecuarista");
    m.estica(lote);
}

// Alternates radio groups placed on the page with form panels, so the groups use the full width
// and the labelled fields line up among themselves.
void montaPontoControle1(TMontadorParametros& m, QWidget* p) {
    m.radio(p, TXT("Método de Identificação do animal na Rastreabilidade"), "METODO_IDENTIFICA_ANIMAL_ABATE",
            {{TXT("Crachá"), "C"}, {TXT("Etiqueta"), "E"}}, "DBRadioGroup1", 2);
    QWidget* f = m.painel(p, "pnlPontoControle1");
    m.codigo(f, "ID_LAYOUT_ETQ_IDENTIFICA_ABATE");
    m.codigo(f, "MOTIVO_DESCLASSIFICA_CANALETA");
    // Three-letter values stand for the points, for example "FIN" for "Classificação Final". They
    // are independent of the translated captions, so a change of language leaves the stored value
    // alone.
    m.combo(f, TXT("Ponto Desclassificação Cronologia"), "PONTO_DESCLASS_CRONOLOGIA",
            {{TXT("Calibração"), "CAL"}, {TXT("Cronologia"), "CRO"}, {TXT("Classificação Final"), "FIN"}},
            "cmbPontoDesclassCronologia");
    m.edit(f, TXT("Tamanho Crachá"), "TAMANHO_CRACHA_IDENTIFICACAO", "edtTamanhoCracha", 60);
    m.portas(f, TXT("Porta Impressão"), "PORTA_IMPRESSAO_PONTO1", kPortas);
    m.radio(p, TXT("Modo de Desclassificação no 1º Ponto"), "MODO_DESCLASSIFICACAO_RASTREAB",
            {{TXT("Apenas assinalar"), "1"}, {TXT("Verificar consistência de Dados"), "2"}}, nullptr, 2);
    QWidget* c = m.painel(p, "pnlPontoControle1Opcoes");
    m.check(c, TXT("Obedecer Sequência da Escala Abate no processo"), "UTILIZA_SEQ_ESCALA_ABATE");
    m.check(c, TXT("Utiliza Classificação na Canaleta"), "UTILIZA_CLASSIFICACAO_CANALETA");
    m.check(c, TXT("Utiliza Tolerância para Idade Diferente de D.I.A"), "UTILIZA_TOLERANCIA_DESCL_IDADE",
            "DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1");
    // A form nested as one row of the outer form. It keeps the tolerance directly below its check
    // box, and its caption does not widen the label column of the options.
    QWidget* tolerancia = m.painel(c, "pnlTolerancia");
    // The unit is a word, so it is marked with TXT like a caption; "%" and "KG" elsewhere are
    // passed unmarked.
    m.edit(tolerancia, TXT("Tolerância (+-)"), "TOLERANCIA_MES", "edtToleranciaMes", 60, TXT("Meses"));
    m.check(c, TXT("Informar Gênero da Carcaça  no 1º.Ponto "), "INFORMA_GENERO_PRIMEIRO_PONTO", "DBChckInformaGeneroPonto1");
    m.check(c, TXT("Confirmar Gênero da Carcaça  na Classificação Final"), "CONFIRMAR_GENERO_CLAS_FINAL",
            "chkConfirmarGeneroClassFinal");
    m.check(c, TXT("Limpar dados do último Brinco lido no 1º.Ponto "), "LIMPA_BRINCO_PRIMEIRO_PONTO");
    m.check(c, TXT("Obrigatório a Identificação da Raça no 1º.Ponto "), "OBRIGA_RACA_PRIMEIRO_PONTO");
    m.check(c, TXT("Exibir quadro com as sequências geradas no 1º Ponto"), "EXIBIR_QUADRO_PONTO1");
    m.check(c, TXT("Informar Veículo Responsável pelo Transporte dos Animais para Abate"), "INFORMAR_VEICULO_PONTO1");
    m.check(c, TXT("Imprimir Etiqueta de  Rastreabilidade do Couro"), "IMPRIMIR_ETIQUETA_COURO_P1", "DBCheckBoxEtiquetaCouro");
    QFrame* couro = m.grupo(c, nullptr, "grpEtiquetaCouro");
    m.codigo(couro, "ID_LAYOUT_ETIQUETA_COURO");
    m.portas(couro, TXT("Porta"), "PORTA_IMPRESSAO_PONTO1_COURO", kPortas);
    m.estica(p);
}

// The order of the calls is the order on the page: when to classify, the label layout, where to
// print the label, the options, and last the group for automated classification.
void montaClassificacaoFinal(TMontadorParametros& m, QWidget* p) {
    m.radio(p, TXT("Modo de Classificação Final"), "MODO_CLASSIFICACAO_FINAL",
            {{TXT("Antes da Pesagem do Abate"), "0"}, {TXT("Na Pesagem do Abate"), "1"}, {TXT("Após a Pesagem do Abate"), "2"}},
            "rdgModoClassificacaoFinal", 3);
    QWidget* f = m.painel(p, "pnlClassificacaoFinal");
    m.codigo(f, "LAYOUT_ETIQUETA_CLASSIFICACAO");
    m.radio(p, TXT("Local Impressão Etiqueta Rastreabilidade"), "LOCAL_IMP_ETQ_RASTREABILIDADE",
            {{TXT("Classificação Final"), "0"}, {TXT("Pesagem Abate"), "1"}}, "rdgLocalImpressaoRastreado", 2);
    QWidget* c = m.painel(p, "pnlClassificacaoFinalOpcoes");
    m.check(c, TXT("Solicita Senha Leitura Manual"), "SOLICITA_SENHA_CLASS_FINAL", "chkSolicitaSenhaClassFinal");
    m.check(c, TXT("Manter tela sempre em Primeiro Plano"), "MANTER_FOCO_CLASS_FINAL", "chkManterFocoClassFinal");
    m.check(c, TXT("Informar Cronologia"), "INFORMAR_IDADE_CLASSIF_FINAL");
    m.check(c, TXT("Utiliza Endereçamento na Classificação Final"), "UTILIZA_END_CLASS_FINAL");
    m.check(c, TXT("Utiliza Impressão de Etiquetas Simultâneas"), "UTILIZA_ETIQUETAS_SIMULTANEAS", "chkEtqSimultaneas");
    QWidget* impressoras = m.painel(c, "pnlImpressorasSimultaneas", TMontadorParametros::Linha);
    // One frame per printer. The character tested is the printer number itself: "1" selects the
    // IMPRIMIR_P1_ columns and "2" the IMPRIMIR_P2_ ones, so the three cuts are ticked separately
    // for each printer.
    for (const char* n : {"1", "2"}) {
        QFrame* g = m.grupo(impressoras, n[0] == '1' ? TXT("Imprimir na Impressora #1:") : TXT("Imprimir na Impressora #2:"),
                            n[0] == '1' ? "grpImpressora1" : "grpImpressora2");
        const bool um = n[0] == '1';
        m.check(g, TXT("Traseiro"), um ? "IMPRIMIR_P1_TRASEIRO" : "IMPRIMIR_P2_TRASEIRO");
        m.check(g, TXT("Dianteiro"), um ? "IMPRIMIR_P1_DIANTEIRO" : "IMPRIMIR_P2_DIANTEIRO");
        m.check(g, TXT("Ponta de Agulha"), um ? "IMPRIMIR_P1_PONTA_AGULHA" : "IMPRIMIR_P2_PONTA_AGULHA");
    }
    m.check(c, TXT("Utiliza Apontamento Ocorrência Qualidade"), "UTILIZA_APONTAMENTO_OCORRENCIA", "chkApontamentoOcorrencia");
    m.check(c, TXT("Validar Destinos Permitidos na Câmara"), "VALIDA_DESTINO_CAMARA");
    m.check(c, TXT("Utiliza Controle de Liberação de Câmara"), "UTILIZA_LIBERACAO_CAMARA");
    // The two adjacent literals are joined into one string by the compiler, and that joined text
    // is the translation key. Altering the wording, even by a space at the seam, loses the
    // existing translation.
    m.check(c, TXT("Exibir mensagem e solicitar confirmação na Pesagem do Abate caso a carcaça esteja classificada fora de "
                   "sequência"),
            "EXIBIR_CARCACA_FORA_SEQUENCIA", "chkCarcacaForaSequencia");
    m.check(c, TXT("Garantir a Classificação do Animal como um Todo (quando utilizar processo por banda)"),
            "VALIDA_CLASSIF_FINAL_BANDA");
    m.check(c, TXT("Não permitir alterar dados de classificação feitos em pontos anteriores"), "NAO_ALTERA_CLASSIF_PONTO_ANT");
    // The trailing underscore is needed because auto is a C++ keyword.
    QFrame* auto_ = m.grupo(p, TXT("Classificação Automatizada de Carcaças (Integração com sistema de terceiro)"),
                            "grpClassificacaoAutomatizada");
    m.radio(auto_, nullptr, "UTILIZA_CLASS_AUTO_CARCACA",
            {{TXT("Desativado"), "0"}, {TXT("Versão 1.0"), "1"}, {TXT("Versão 2.0"), "2"}}, "cxDBRadioGroup5", 3);
    m.codigo(auto_, "ID_API_CLASS_AUTO_CARCACA");
    m.codigo(auto_, "ID_QUALIDADE_CARCACA_IA");
    m.estica(p);
}

// Nests a second set of tabs inside the control point page and hands its two pages to the builders
// above. The radio group added before those tabs applies to both and so stays visible over them.
void montaRastreabilidade(TMontadorParametros& m, QWidget* p) {
    QTabWidget* paginas = m.abas(p, "PageControlRastreabilidade");
    QWidget* dados = m.pagina(paginas, TXT("Dados Gerais"), "tsDadosGerais");
    QWidget* d = m.painel(dados, "pnlDadosGerais");
    m.check(d, TXT("Utiliza Rastreabilidade na Pesagem de Carcaça"), "PESAGEM_RASTREABILIDADE");
    m.check(d, TXT("Permite Manutenção no DIA após início da Rastreabilidade "), "PERMITE_ALTERAR_DIA");
    m.check(d, TXT("Imprimi Data de Emissão nos Relatórios de  Rastreabilidade"), "DATA_EMISSAO_RELATORIO");
    m.check(d, TXT("Classificar Carcaça por PH"), "CLASSIFICA_CARCACA_PH");
    m.check(d, TXT("Obrigatório informar Data do Abate na produção Tendal"), "OBRIGATORIO_DATA_ABATE_TENDAL");
    m.check(d, TXT("Utilizar Controle de Rebaixamento Automático da Procedência"), "REBAIXAMENTO_PROCEDENCIA");
    m.check(d, TXT("Utilizar Controle Desclassificação por Banda"), "UTILIZA_DESCLASSIFICACAO_BANDA");
    m.check(d, TXT("Cadastrar Guia Trânsito Animal por Lote Abate"), "CADASTRAR_GTA_LOTE_ABATE");
    m.check(d, TXT("Digitação de PH por Coletor"), "DIGITA_PH_COLETOR");
    m.memo(d, TXT("Procedimento Checagem PH"), "OBSERVACAO_CHECAGEM_PH", "mmProcedimentoChecagemPH");
    // The caption is short and the explanation sits in the tooltip, so the pointer is kept for
    // dica.
    DBEdit* rebaixamento = m.edit(d, TXT("% Rebaixamento do Lote"), "PERCENT_REBAIXAMENTO_LOTE", nullptr, 70);
    m.dica(rebaixamento, TXT("Percentual de ocorrências de Motivos de Desclassificação que rebaixam o lote (R01 e R02)"));
    m.estica(dados);
    QWidget* ponto = m.pagina(paginas, TXT("Ponto de Controle"), "tsPontoControle");
    m.radio(ponto, TXT("Gerar Crachá\\Etiqueta da Rastreabilidade"), "PONTO_LEITURA_CRACHA_RASTREAB",
            {{TXT("No 1º Ponto"), "1"}, {TXT("No 2º Ponto"), "2"}}, nullptr, 2);
    QTabWidget* pontos = m.abas(ponto, "PageControlPontoControle");
    montaPontoControle1(m, m.pagina(pontos, TXT("Ponto Controle #1"), "tsPontoControle1"));
    montaClassificacaoFinal(m, m.pagina(pontos, TXT("Classificação Final"), "tsClassificacaoFinal"));
    QWidget* habilitacao = m.pagina(paginas, TXT("Habilitação"), "tsHabilitacao");
    m.check(habilitacao, TXT("Empresa Habilitada para Exportação União Europeia"), "HABILITADO_UE", "chkHabilitadoUE");
    m.estica(habilitacao);
}

void montaEstoque(TMontadorParametros& m, QWidget* p) {
    QFrame* tipos = m.grupo(p, TXT("Tipos de Movimentação"), "grpTiposMovimentacao");
    m.codigo(tipos, "CODIGO_TIPO_MOVIMENTACAO");
    m.codigo(tipos, "TIPO_MOVIMENTACAO_SAIDA");
    m.codigo(tipos, "TIPO_MOV_DEVOLUCAO");
    m.codigo(tipos, "TIPO_MOVIMENTACAO_ENTRADA");
    // A frame inside the form of another frame. It spans both columns, so its two codes align with
    // each other and not with the four movement types above.
    QFrame* reclass = m.grupo(tipos, TXT("Reclassificação Matéria Prima do Abate"), "grpReclassificacao");
    m.codigo(reclass, "TIPO_MOVIMENTACAO_CLASS_ENT");
    m.codigo(reclass, "TIPO_MOVIMENTACAO_CLASS_SAI");
    QWidget* r = m.painel(p, "pnlRendimento");
    m.edit(r, TXT("Rendimento Padrão Carcaça"), "RENDIMENTO_PADRAO_CARCACA", "edtRendimentoPadraoCarcaca", 80);
    m.estica(p);
}

// Assigns one builder to each larger sub-tab and fills the short last one in place. The names
// passed here are exact lookup keys; "tbRastreabilidade" has a different prefix from its
// neighbours.
void montaAbate(TMontadorParametros& m, QWidget* p) {
    QTabWidget* sub = m.abas(p, "PageControlAbate");
    montaAbateGeral(m, m.pagina(sub, TXT("Geral"), "tsAbateGeral"));
    montaEscala(m, m.pagina(sub, TXT("Escala"), "tsEscala"));
    montaRastreabilidade(m, m.pagina(sub, TXT("Rastreabilidade"), "tbRastreabilidade"));
    montaEstoque(m, m.pagina(sub, TXT("Estoque"), "tsEstoque"));
    QWidget* boletim = m.pagina(sub, TXT("Boletim de Abate"), "tsBoletimAbate");
    // The quotes are part of the captions, which read "A" and "B" with quotation marks. They are
    // not marked for extraction, so traduz normally hands them back as they are. The stored values
    // are 0 and 1, not the letters.
    m.radio(boletim, TXT("Modelo"), "PORTARIA_BOLETIM_ABATE", {{"\"A\"", "0"}, {"\"B\"", "1"}}, nullptr, 2);
    QWidget* b = m.painel(boletim, "pnlPortariaCAT");
    m.edit(b, TXT("Portaria CAT"), "BOLETIM_ABATE_PORTARIA_CAT", nullptr, 80);
    m.edit(b, TXT("Ano"), "BOLETIM_ABATE_PORTARIA_CAT_ANO", nullptr, 60);
    m.estica(boletim);
}

// Two separate forms, so the accounting history code aligns on its own, apart from the three codes
// for advances.
void montaAdiantamento(TMontadorParametros& m, QWidget* p) {
    QWidget* a = m.painel(p, "pnlAdiantamento");
    m.codigo(a, "EMPENHO_ADIANTAMENTO");
    m.codigo(a, "OBJETO_CUSTO_ADIANTAMENTO");
    m.codigo(a, "EMPENHO_ADIANTAMENTO_ICMS");
    QWidget* historico = m.painel(p, "pnlHistoricoContabil");
    m.codigo(historico, "CODIGO_HISTORICO");
    m.estica(p);
}

void montaObservacoes(TMontadorParametros& m, QWidget* p) {
    QFrame* danfe = m.grupo(p, TXT("Dados Adicionais DANFE"), "grpDadosAdicionaisDANFE");
    // No caption, as the frame's heading already describes the text. The memo therefore spans the
    // full width of the group.
    m.memo(danfe, nullptr, "OBSERVACAO_ADICIONAL");
    m.edit(danfe, TXT("Descrição Valor a Pagar "), "DESCRICAO_VALOR_PAGAR_NFE", nullptr, 300);
    m.check(danfe, TXT("Imprime Total dos Tributos nas Informações Complementares da Nota"), "IMPRIME_TOT_TRIBUTO_INF_NOTA");
    m.check(danfe, TXT("Imprime Valor das NFP´s no DANFE"), "IMPRIME_VALOR_NFP_NFE");
    m.grade(m.grupo(p, TXT("Dados GTA"), "grpDadosGTA"), "grdEstadosGTA");
}

}  // namespace

// Adds the five main pages to PageControl1, which MontaCabecalho must have created. The order of
// the calls fixes both the tab order and the indices remembered for the captions. The new builder
// appends to the same window lists as the header's, so the captions and codes of both stages end
// up together.
void TF_ParametrosCompraGadoDetalhe::MontaAbas(db::DataSource* fonte) {
    TMontadorParametros m(this, fonte);
    // The last argument makes the page scroll, so the window can be smaller than its content. As a
    // result "tsGeral" names the scroll area, while montaGeral receives the inner page; the same
    // goes for the four calls below.
    montaGeral(m, m.pagina(PageControl1, TXT("Geral"), "tsGeral", true));
    montaFaturamento(m, m.pagina(PageControl1, TXT("Faturamento"), "tsFaturamento", true));
    montaAbate(m, m.pagina(PageControl1, TXT("Abate"), "tsAbate", true));
    montaAdiantamento(m, m.pagina(PageControl1, TXT("Adiantamento"), "tsAdiantamento", true));
    montaObservacoes(m, m.pagina(PageControl1, TXT("Observações Nota Entrada"), "tsObservacoes", true));
}
