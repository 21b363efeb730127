/*
 * Builds the modality window once, for reuse with each row. Constant in-memory tables are filled
 * first, then a top line with the paying bank and value, then a tab per paying bank: some
 * generated by looping over tables of pages and control families, the others built singly and
 * inserted among them. Record controls bind to the title window's own modality source, so the
 * window holds no copy of the row. Object names tie the parts together: MontaJanela collects them
 * into controles_ once all tabs exist, and Controle finds them there. Building, collecting and
 * wiring must therefore stay in that order.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/C_NaoConstruidos.h"
#include "payables/U_Banco.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeSql.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeTabelas.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

using namespace ModalidadeTabelas;

namespace {

// The table captions are plain C strings read by free functions, where tr() is not available. The
// context given here is the class name, the same one tr() uses inside the class, so both kinds of
// text are looked up together.
QString traduz(const char* texto) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", texto); }

// GPS payment codes by the identification their document type asks for.
const std::pair<const char*, const char*> kCodigosGps[] = {
    {"1", "1201 3204 4006 6440"},
    {"2", "6009 6106 6203 6300 8001 8109 8133 8141 8150 8168 8176 8206 8257"},
    {"3", "2003 2011 2020 2100 2119 2305 2402 2437 2445 2500 2607 2615 2631 2640 2909 2917 3000 4103 4316 5037 5045 "
          "5053 5061 5088 5096 5100 5118 5126 5134 6408"},
    {"6", "2208 2216 2321 2429 2658 2682 2704 2712 2801 2810 3107 6432"},
    {"7", "1007 1104 1120 1147 1406 1457 1503 1554 1600 1651 1708 6467"},
    {"8", "6459 9008 9016"},
    {"9", "4200 4308"},
};

// Indexed by the document type digit minus one: type "6" takes index 5, CEI. The two blank entries
// hold the places of types 4 and 5, which kCodigosGps does not use; removing them would shift the
// captions of types 6 to 9.
const char* const kDescricaoGps[] = {"DEBCAD", "Referência", "CNPJ", "", "", "CEI", "NIT/PIS/PASEP", "NB", "Número do Título"};

// The codes are text, not numbers: their leading zeros are part of the three-character key.
const std::pair<const char*, const char*> kFiliaisCitibank[] = {
    {"001", "SÃO PAULO"}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},      {"006", "RECIFE"},
    {"007", "SALVADOR"},  {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
    {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"}};

}  // namespace

// The initializer list gives each list query its statement and name but does not open it. Each
// data source takes the address of its query, so both must live in the same object, and the
// queries are declared first in the class.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe* titulo)
    : TF_DetailGrid2(titulo),
      Q_ModalidadePagFor(Data_Base(), ModalidadeSql::Q_ModalidadePagFor(), QStringLiteral("Q_ModalidadePagFor")),
      Q_FinalidadeDocPagto(Data_Base(), ModalidadeSql::Q_FinalidadeDocPagto(), QStringLiteral("Q_FinalidadeDocPagto")),
      Q_CompTipoServicoPagto(Data_Base(), ModalidadeSql::Q_CompTipoServicoPagto(), QStringLiteral("Q_CompTipoServicoPagto")),
      Q_FinalidadeTedPagto(Data_Base(), ModalidadeSql::Q_FinalidadeTedPagto(), QStringLiteral("Q_FinalidadeTedPagto")),
      DS_ModalidadePagFor(&Q_ModalidadePagFor),
      DS_FinalidadeDocPagto(&Q_FinalidadeDocPagto),
      DS_CompTipoServicoPagto(&Q_CompTipoServicoPagto),
      DS_FinalidadeTedPagto(&Q_FinalidadeTedPagto),
      Q_EmpresaLocal(Data_Base(), ModalidadeSql::Q_EmpresaLocal(), QStringLiteral("Q_EmpresaLocal")),
      titulo_(titulo) {
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
    setWindowTitle(tr("Modalidade de Pagamento"));
    // The tables need no controls and come first. MontaJanela then creates the tabs and fills the
    // name registry; a step that looks a control up by name gets null if it is moved ahead of it.
    MontaTabelas();
    MontaJanela();
    LigaFormas();
    LigaChavesPix();
    LigaCodigosPagamento();
    LigaLeiautesAntigos();
    MontaBancos();
    MontaFornecedor();
    LigaBancos();
    MontaLeitor();
    resize(900, 620);
    // Created once and hidden most of its life, while the title's modalities open at every
    // show and tab change: its several hundred bound controls show the row when it is shown.
    FieldLink::waitWhileHidden(this);
}

// Fills the constant tables row by row, each append closed by its own post. Field numbers follow
// the order of the addField calls, so a column added in the middle would renumber the ones after
// it.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaTabelas() {
    SQL_TipoDocUnb.addField(QStringLiteral("Código"), db::FieldType::String, 4);
    SQL_TipoDocUnb.addField(QStringLiteral("Descrição"), db::FieldType::String, 60);
    SQL_TipoDocUnb.addField(QStringLiteral("Tipo documento"), db::FieldType::String, 1);
    SQL_TipoDocUnb.open();
    // Each entry holds one type and all its codes parted by single spaces. A double space would
    // produce an empty code and a row for it. Rows come out grouped by type, not sorted by code.
    for (const auto& [tipo, codigos] : kCodigosGps)
        for (const QString& codigo : QString::fromLatin1(codigos).split(u' ')) {
            SQL_TipoDocUnb.append();
            SQL_TipoDocUnb.field(0).setAsString(codigo);
            // For code 2208 under type "6" this gives "GPS 2208 - CEI". The caption is read as
            // UTF-8 because some captions have accents, while codes and types are plain digits.
            SQL_TipoDocUnb.field(1).setAsString(QStringLiteral("GPS %1 - %2").arg(codigo, QString::fromUtf8(kDescricaoGps[tipo[0] - '1'])));
            SQL_TipoDocUnb.field(2).setAsString(QLatin1String(tipo));
            SQL_TipoDocUnb.post();
        }
    // Appending leaves the cursor on the last row, so the table is put back on its first one for
    // whoever reads it next.
    SQL_TipoDocUnb.first();
    SQL_FilialCitiBank.addField(QStringLiteral("Código"), db::FieldType::String, 3);
    SQL_FilialCitiBank.addField(QStringLiteral("Filial"), db::FieldType::String, 40);
    SQL_FilialCitiBank.open();
    for (const auto& [codigo, filial] : kFiliaisCitibank) {
        SQL_FilialCitiBank.append();
        SQL_FilialCitiBank.field(0).setAsString(QLatin1String(codigo));
        SQL_FilialCitiBank.field(1).setAsString(QString::fromUtf8(filial));
        SQL_FilialCitiBank.post();
    }
    SQL_FilialCitiBank.first();
    // All three columns have the same type and width. This table gets exactly one row, whose
    // values are the column names between comment marks, so no rewind is needed after the post.
    for (const char* campo : {"DESCRICAO_CAMPO", "VALOR_CAMPO", "NOME_CAMPO"})
        SQL_Boleto.addField(QLatin1String(campo), db::FieldType::String, 100);
    SQL_Boleto.open();
    SQL_Boleto.append();
    SQL_Boleto.field(0).setAsString(QStringLiteral("/*DESCRICAO_CAMPO*/"));
    SQL_Boleto.field(1).setAsString(QStringLiteral("/*VALOR_CAMPO*/"));
    SQL_Boleto.field(2).setAsString(QStringLiteral("/*NOME_CAMPO*/"));
    SQL_Boleto.post();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Registra(QWidget* controle) {
    // Controls without a name are left out, such as the caption labels made by rotulo. A second
    // control with the same name replaces the first in the hash, so names must be unique across
    // all tabs, not just within one.
    if (!controle->objectName().isEmpty()) controles_.insert(controle->objectName(), controle);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaJanela() {
    B_AtualizaCadForn = addToolButton(QStringLiteral("B_AtualizaCadForn"), tr("&Atualizar Fornecedor"),
                                      tr("Atualizar dados de conta corrente no cadastro do fornecedor"));
    B_AtualizaCadForn->setFixedWidth(150);
    B_Leitor = addToolButton(QStringLiteral("B_Leitor"), tr("&Leitor"),
                             tr("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));

    // The source belongs to the title window, so moving that window's query to another row changes
    // what every control bound here shows.
    db::DataSource* ds = &titulo_->DS_Titulo_Modalidade;
    auto* topo = new QWidget(ClientArea);
    topo->setObjectName(QStringLiteral("pnlTopo"));
    auto* linha = new QHBoxLayout(topo);
    linha->setContentsMargins(6, 4, 6, 0);
    DBEdit2 = new DBEdit(topo);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->bind(ds, QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    DBEdit2->setFixedWidth(70);
    auto* pesquisa = new QPushButton(QStringLiteral("..."), topo);
    pesquisa->setObjectName(QStringLiteral("SpeedButton6"));
    pesquisa->setToolTip(tr("Pesquisa Banco"));
    pesquisa->setFixedWidth(26);
    auto* cadastro = new QPushButton(QStringLiteral("+"), topo);
    // The button named SpeedButton7 runs SpeedButton5Click. Only this one of the two small buttons
    // gets its handler here; the search button beside it is merely created and named.
    cadastro->setObjectName(QStringLiteral("SpeedButton7"));
    cadastro->setToolTip(tr("Cadastrar Bancos"));
    cadastro->setFixedWidth(26);
    connect(cadastro, &QPushButton::clicked, this, guard([this] { SpeedButton5Click(); }));
    auto* nome = new DBText(topo);
    nome->setObjectName(QStringLiteral("dbtBancoModalidade"));
    nome->bind(ds, QStringLiteral("BANCO_MODALIDADE"));
    nome->setMinimumWidth(260);
    DBEdit1 = new DBEdit(topo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->bind(ds, QStringLiteral("VALOR"));
    DBEdit1->setFixedWidth(120);
    auto* rotuloBanco = new QLabel(tr("Banco Pagador"), topo);
    rotuloBanco->setBuddy(DBEdit2);
    auto* rotuloValor = new QLabel(tr("Valor"), topo);
    rotuloValor->setBuddy(DBEdit1);
    for (QWidget* w : std::initializer_list<QWidget*>{rotuloBanco, DBEdit2, pesquisa, cadastro, nome}) linha->addWidget(w);
    linha->addSpacing(16);
    linha->addWidget(rotuloValor);
    linha->addWidget(DBEdit1);
    linha->addStretch();
    DBEdit2->onExit = [this] { DBEdit2Exit(); };

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* corpo = new QVBoxLayout(ClientArea);
    corpo->setContentsMargins(0, 0, 0, 4);
    corpo->addWidget(topo);
    corpo->addWidget(PageControl1, 1);

    // The generated tabs must exist before MontaAbasSoAba, which inserts its tabs at fixed
    // positions among them. All four builders must run before the scan below.
    MontaAbasDosBancos();
    MontaAbasSoAba();
    MontaBoleto();
    MontaCodBarTributos();
    // Tab pages are created without a parent and become descendants of ClientArea only when added
    // to their tab control, so a scan made earlier would miss them. A control created later is not
    // found by Controle unless it is passed to Registra itself.
    for (QWidget* w : ClientArea->findChildren<QWidget*>()) Registra(w);
    // These tabs were named from the bank table, so their pointers come from the registry; a name
    // missing there would leave null. The tabs of MontaAbasSoAba set their pointers directly.
    TabBrasil = Controle(QStringLiteral("TabBrasil"));
    TabSantander = Controle(QStringLiteral("TabSantander"));
    TabBradescoCNAB240 = Controle(QStringLiteral("TabBradescoCNAB240"));
    TabItau = Controle(QStringLiteral("TabItau"));
    TabReal = Controle(QStringLiteral("TabReal"));
    TabUnibanco = Controle(QStringLiteral("TabUnibanco"));
    TabCitibank = Controle(QStringLiteral("TabCitibank"));
    // Connected only after the tabs are in: a tab control already signals a change when its first
    // tab is added, and that would configure a half-built window. Without an open MainTable there
    // is no row to configure from, so a tab change then does nothing.
    connect(PageControl1, &QTabWidget::currentChanged, this, guard([this] {
        if (MainTable && MainTable->active()) ConfiguraTelaBanco();
    }));
}

namespace {

// The label gets no object name, which keeps it out of the registry. A caller that needs to find
// it later must name it.
QLabel* rotulo(const QString& texto, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    return l;
}

// The width an edit of the field takes: codes and digits narrow, names wide.
int larguraDe(const QString& campo) {
    // The first match wins, and the tests mix prefixes with whole names. RAZAO_SOCIAL_FAVORECIDO
    // gives 380 and CNPJ_CPF_FAVORECIDO 160; a field that meets none of the tests gets 130.
    if (campo.startsWith(u"DIGITO")) return 36;
    if (campo.startsWith(u"RAZAO") || campo.startsWith(u"NOME")) return 380;
    if (campo == u"CODIGO_BANCO_FORNECEDOR" || campo == u"CODIGO_FILIAL" || campo == u"UNIDADE_FEDERATIVA") return 60;
    if (campo.startsWith(u"CODIGO_AGENCIA")) return 80;
    if (campo.startsWith(u"CNPJ")) return 160;
    return 130;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton5Click() { CadastrarBancos(this); }

// For each bank, first creates its inner pages, then walks kFamilias and puts each control the
// bank has on its page, either in a named panel or in a loose row. The order of kFamilias is
// therefore the order on screen. In these tables an empty name at the bank's index means that the
// bank lacks that page or control.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaAbasDosBancos() {
    db::DataSource* ds = &titulo_->DS_Titulo_Modalidade;
    auto* naoConstruidos = new TNaoConstruidos(this);
    for (int b = 0; b < kBancos; ++b) {
        auto* aba = new QWidget;
        aba->setObjectName(QLatin1String(kBanco[b].aba));
        auto* coluna = new QVBoxLayout(aba);
        auto* paginas = new QTabWidget(aba);
        paginas->setObjectName(QLatin1String(kBanco[b].paginas));
        // Both maps are rebuilt for each bank: the first leads from a page's family name to this
        // bank's page, the second to the loose row now being filled on that page.
        QHash<QString, QWidget*> paginaDaFamilia;
        QHash<QString, QBoxLayout*> linhaLivre;
        bool aposRotulo = false;
        for (const Pagina& p : kPaginas) {
            if (!*p.nome[b]) continue;
            auto* pagina = new QWidget;
            pagina->setObjectName(QLatin1String(p.nome[b]));
            auto* v = new QVBoxLayout(pagina);
            // The stretch must remain the last item of the page. New rows are inserted just before
            // it, which keeps them packed at the top.
            v->addStretch();
            paginas->addTab(pagina, traduz(p.legenda));
            paginaDaFamilia.insert(QLatin1String(p.familia), pagina);
        }
        // The entry form and the payee, above the inner pages.
        auto* cabeca = new QWidget(aba);
        // Drops the first 11 characters, the length of "PageControl", so a page control named
        // PageControl2 would give pnlCabecalho2. The rest of the name keeps the header panels of
        // different banks apart in the registry.
        cabeca->setObjectName(QStringLiteral("pnlCabecalho") + QLatin1String(kBanco[b].paginas).mid(11));
        (new QVBoxLayout(cabeca))->addStretch();
        cabeca->layout()->setContentsMargins(0, 0, 0, 0);
        coluna->addWidget(cabeca);
        // The header is entered under the empty key, so a family that names no page lands above
        // the inner pages.
        paginaDaFamilia.insert(QString(), cabeca);
        QHash<QString, QWidget*> paineis;
        // A row of the page (before its final stretch) for a named panel or for loose controls.
        auto novaLinha = [](QWidget* pagina) {
            auto* h = new QHBoxLayout;
            auto* v = static_cast<QBoxLayout*>(pagina->layout());
            v->insertLayout(v->count() - 1, h);
            return h;
        };
        for (const Familia& f : kFamilias) {
            if (!*f.nome[b]) continue;
            QWidget* pagina = paginaDaFamilia.value(QLatin1String(f.pagina));
            // A family whose page this bank does not have is skipped without a message, and
            // Controle returns null for its name.
            if (!pagina) continue;
            QWidget* pai = pagina;
            QBoxLayout* destino = nullptr;
            if (*f.painel[b]) {
                const QString nomePainel = QLatin1String(f.painel[b]);
                // A panel is created by the first family that names it, on that family's page.
                // Later families with the same panel name join it there, even if they name another
                // page.
                QWidget* painel = paineis.value(nomePainel);
                if (!painel) {
                    painel = new QWidget(pagina);
                    painel->setObjectName(nomePainel);
                    auto* h = new QHBoxLayout(painel);
                    h->setContentsMargins(0, 0, 0, 0);
                    h->addStretch();
                    novaLinha(pagina)->addWidget(painel);
                    paineis.insert(nomePainel, painel);
                }
                pai = painel;
                destino = static_cast<QBoxLayout*>(painel->layout());
            } else {
                // A reference into the hash: a page without a row yet gets a null entry, and
                // assigning livre below stores the new row for the families that follow.
                QBoxLayout*& livre = linhaLivre[QLatin1String(f.pagina)];
                // A caption stays on the row of its edit.
                if (!livre || (livre->count() >= 9 && !aposRotulo)) {
                    // The count includes the row's stretch and the captions. Four captioned edits
                    // make eight widgets plus the stretch, nine in all, so the next loose control
                    // starts a new row unless a loose caption came just before it.
                    livre = novaLinha(pagina);
                    livre->addStretch();
                }
                destino = livre;
            }
            // Inserts before the closing stretch, so controls line up from the left in table
            // order. Panels and loose rows both end in such a stretch, and this works for either.
            auto adiciona = [destino](QWidget* w) { destino->insertWidget(destino->count() - 1, w); };
            const QString nome = QLatin1String(f.nome[b]);
            const QString legenda = f.legenda ? traduz(f.legenda) : QString();
            QWidget* controle = nullptr;
            auto comRotulo = [&](QWidget* w) {
                if (!legenda.isEmpty()) {
                    auto* l = rotulo(legenda, pai);
                    l->setBuddy(w);
                    adiciona(l);
                }
                adiciona(w);
            };
            switch (f.tipo) {
            case Tipo::Edit: {
                auto* e = new DBEdit(pai);
                e->bind(ds, QLatin1String(f.campo));
                e->setFixedWidth(larguraDe(QLatin1String(f.campo)));
                controle = e;
                e->setObjectName(nome);
                comRotulo(e);
                break;
            }
            case Tipo::Texto: {
                auto* t = new DBText(pai);
                t->bind(ds, QLatin1String(f.campo));
                t->setFrameShape(QFrame::StyledPanel);
                t->setMinimumWidth(200);
                controle = t;
                t->setObjectName(nome);
                comRotulo(t);
                break;
            }
            case Tipo::Data: {
                auto* d = new DBDateEdit(pai);
                d->bind(ds, QLatin1String(f.campo));
                controle = d;
                d->setObjectName(nome);
                comRotulo(d);
                break;
            }
            case Tipo::Radio: {
                auto* g = new DBRadioGroup(pai);
                g->setObjectName(nome);
                g->setTitle(legenda);
                // Groups that share the same choices under different names point to a common list;
                // the others are looked up by their own name.
                const Escolhas e = EscolhasDe(f.lista ? QLatin1String(f.lista) : nome);
                // Two choices stand side by side, three to six in one column, and seven or more in
                // two columns.
                g->setItems(e.legendas, e.valores, e.valores.size() == 2 ? 2 : e.valores.size() > 6 ? 2 : 1);
                // Keeps the stored values on the widget itself, so code that has only the group
                // can read them in the order of its buttons.
                g->setProperty("valores", e.valores);
                g->bind(ds, QLatin1String(f.campo));
                controle = g;
                adiciona(g);
                break;
            }
            case Tipo::Combo: {
                auto* c = new DBComboBox(pai);
                c->setObjectName(nome);
                QStringList itens;
                // ItensDoBanco takes the bank's index in kBanco, not its bank code.
                for (const Item& i : ItensDoBanco(b)) itens << QString::fromUtf8(i.texto);
                c->setItems(itens);
                c->bind(ds, QLatin1String(f.campo));
                // With this policy the combo box is sized for 48 characters rather than for its
                // longest item, so a long description does not widen the whole window.
                c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                c->setMinimumContentsLength(48);
                controle = c;
                comRotulo(c);
                break;
            }
            case Tipo::Memo: {
                auto* m = new DBMemo(pai);
                m->setObjectName(nome);
                m->bind(ds, QLatin1String(f.campo));
                m->setMaximumHeight(60);
                m->setMinimumWidth(320);
                controle = m;
                comRotulo(m);
                break;
            }
            case Tipo::Check: {
                auto* c = new DBCheckBox(pai);
                c->setObjectName(nome);
                c->setText(legenda);
                c->bind(ds, QLatin1String(f.campo));
                controle = c;
                adiciona(c);
                break;
            }
            case Tipo::Botao: {
                auto* p = new QPushButton(QStringLiteral("..."), pai);
                p->setObjectName(nome);
                p->setToolTip(legenda);
                p->setFixedWidth(26);
                // The lookups of banks are not built yet.
                if (!PesquisaConstruida(nome)) naoConstruidos->adiciona({p});
                controle = p;
                adiciona(p);
                break;
            }
            case Tipo::Rotulo: {
                // Here the label is a control in its own right and gets a name, unlike the
                // captions added by comRotulo.
                auto* l = rotulo(legenda, pai);
                l->setObjectName(nome);
                controle = l;
                adiciona(l);
                break;
            }
            case Tipo::Layout: {
                auto* g = new QGroupBox(legenda, pai);
                g->setObjectName(nome);
                auto* h = new QHBoxLayout(g);
                auto* grupo = new QButtonGroup(g);
                // The order matters: it matches the layout kinds declared in the header, 0 for bar
                // code and 1 for typed line. The buttons have no names of their own and are
                // reached through the group box. Bar code starts out selected.
                for (const QString& t : {tr("Código de Barras"), tr("Linha Digitável")}) {
                    auto* r = new QRadioButton(t, g);
                    grupo->addButton(r);
                    h->addWidget(r);
                }
                grupo->buttons().first()->setChecked(true);
                controle = g;
                adiciona(g);
                break;
            }
            case Tipo::CodBar: {
                // A plain edit with no field behind it: what is typed or read here reaches the
                // record only through code that handles the entry.
                auto* e = new QLineEdit(pai);
                e->setObjectName(nome);
                e->setMinimumWidth(360);
                controle = e;
                comRotulo(e);
                break;
            }
            case Tipo::Pagina: break;
            }
            Q_UNUSED(controle);
            // Only a caption in a loose row counts, since panels never wrap. The edit it belongs
            // to must be the next family built, or the two may end up on different rows.
            aposRotulo = f.tipo == Tipo::Rotulo && !*f.painel[b];
        }
        // Bank 33 shows the title's note for the electronic payment.
        if (kBanco[b].codigo == 33) {
            auto* obs = new QWidget(aba);
            obs->setObjectName(QStringLiteral("pnlObservacao"));
            auto* h = new QHBoxLayout(obs);
            h->setContentsMargins(0, 0, 0, 0);
            auto* texto = new DBText(obs);
            texto->setObjectName(QStringLiteral("dbtObservacaoPagFor"));
            // The note belongs to the title, so this text binds to the title list's source and not
            // to the modality source used by the other controls.
            texto->bind(&titulo_->Lista->DS_TituloPagar, QStringLiteral("OBSERVACAO_PAGFOR"));
            texto->setFrameShape(QFrame::StyledPanel);
            h->addWidget(new QLabel(tr("Observação Pagamento Eletrônico"), obs));
            h->addWidget(texto, 1);
            // Added before the inner pages, so the note stands between the header and them.
            static_cast<QBoxLayout*>(aba->layout())->addWidget(obs);
        }
        coluna->addWidget(paginas, 1);
        PageControl1->addTab(aba, traduz(kBanco[b].legenda));
    }
}

// The tabs built apart from the fixed-list banks: the banks with a database list (their
// payee here, the rest in U_Titulo_Pagar_Detalhe_ModalidadeBancosLista.cpp) and the older
// layouts of banks 237 and 399 (U_Titulo_Pagar_Detalhe_ModalidadeLeiauteAntigo.cpp).
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaAbasSoAba() {
    // Each helper below appends to the layout of the widget it is given, so the order of the calls
    // is the order on screen.
    db::DataSource* ds = &titulo_->DS_Titulo_Modalidade;
    auto aba = [&](const char* nome, const QString& legenda, int posicao) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(nome));
        new QVBoxLayout(w);
        // The position is the tab's final index. That holds because the calls go in ascending
        // order: a tab placed at 3 does not move the one already at 2, whereas the reverse order
        // would push it along.
        PageControl1->insertTab(posicao, w, legenda);
        return w;
    };
    auto linha = [](QWidget* pai, const char* nome) {
        auto* p = new QWidget(pai);
        // Without a name the row still works but stays out of the registry, so it could not be
        // shown or hidden by name.
        if (nome) p->setObjectName(QLatin1String(nome));
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        static_cast<QBoxLayout*>(pai->layout())->addWidget(p);
        return p;
    };
    auto edit = [&](QWidget* pai, const QString& nome, const char* campo, const QString& legenda, int largura) {
        auto* e = new DBEdit(pai);
        e->setObjectName(nome);
        e->bind(ds, QLatin1String(campo));
        e->setFixedWidth(largura);
        auto* l = new QLabel(legenda, pai);
        l->setBuddy(e);
        pai->layout()->addWidget(l);
        pai->layout()->addWidget(e);
        return e;
    };
    auto radio = [&](QWidget* pai, const QString& nome, const char* campo, const QString& legenda, const QString& lista) {
        auto* g = new DBRadioGroup(pai);
        g->setObjectName(nome);
        g->setTitle(legenda);
        const Escolhas e = EscolhasDe(lista);
        // Not the same rule as for the generated tabs: four to six choices take two columns here
        // and one column there. Three choices take one column in both.
        g->setItems(e.legendas, e.valores, e.valores.size() == 2 || e.valores.size() > 3 ? 2 : 1);
        g->setProperty("valores", e.valores);
        g->bind(ds, QLatin1String(campo));
        pai->layout()->addWidget(g);
        return g;
    };
    // Builds the payee's name, person type and CNPJ/CPF. The suffix makes the names unique for
    // each tab, as in dbeFavorecidoBanrisul. Without a second panel name all three share one row.
    auto favorecido = [&](QWidget* w, const char* painelNome, const char* painelDados, const QString& sufixo) {
        QWidget* nome = linha(w, painelNome);
        edit(nome, QStringLiteral("dbeFavorecido") + sufixo, "RAZAO_SOCIAL_FAVORECIDO", tr("Favorecido"), 380);
        QWidget* dados = painelDados ? linha(w, painelDados) : nome;
        radio(dados, QStringLiteral("rgTipoPessoa") + sufixo, "TIPO_PESSOA_FAVORECIDO", tr("Tipo Pessoa"), QStringLiteral("pessoa"));
        edit(dados, QStringLiteral("dbeCnpjFavorecido") + sufixo, "CNPJ_CPF_FAVORECIDO", tr("CNPJ/CPF"), 160);
        // The stretch comes last because edit and radio append at the end. When both names stand
        // for the same row it is visited twice, and its two stretches act as one.
        for (QWidget* l : {nome, dados}) static_cast<QBoxLayout*>(l->layout())->addStretch();
    };
    // In the order of the paying banks.
    tabBanrisul = aba("tabBanrisul", tr("Banrisul"), 2);
    favorecido(tabBanrisul, "PnlBanrisulFavorecido", nullptr, QStringLiteral("Banrisul"));
    // Called after the payee, so the bank's own controls go below it. The number is the bank code
    // by which the shared builder tells these four banks apart.
    MontaAbaBancoLista(tabBanrisul, 41);

    // Bank 237 has two tabs: this one for its older layouts and TabBradescoCNAB240 from the bank
    // table. This tab and the one for bank 399 are handed over bare, without the shared payee row.
    TabBradesco = aba("TabBradesco", tr("Bradesco"), 3);
    MontaAbaBradescoPagFor(TabBradesco);

    TabHSBC = aba("TabHSBC", tr("HSBC"), 7);
    MontaAbaHSBC(TabHSBC);

    tabSafra = aba("tabSafra", tr("Safra"), 9);
    favorecido(tabSafra, "PnlSafraFavorecido", nullptr, QStringLiteral("Safra"));
    MontaAbaBancoLista(tabSafra, 422);

    tabSofisa = aba("tabSofisa", tr("Sofisa"), 10);
    favorecido(tabSofisa, "pnlSofisaFavorecido", nullptr, QStringLiteral("Sofisa"));
    MontaAbaBancoLista(tabSofisa, 637);

    TbSSicoob = aba("TbSSicoob", tr("Sicoob"), 12);
    // The only call with two panel names: the payee's name gets a row of its own, with person type
    // and CNPJ/CPF on the row below.
    favorecido(TbSSicoob, "PnlFavorecidoSicoob", "PnlFavorecidoCPF_CNPJSicoob", QStringLiteral("Sicoob"));
    MontaAbaBancoLista(TbSSicoob, 756);
}
