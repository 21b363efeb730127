// The older remittance layouts of the modality window: bank 237 when its layout is not
// "CNAB 240" (TabBradesco, inner pages PageControl2) and bank 399 (TabHSBC, PageControl3).
// Their controls, the pages chosen by entry form at show and by the screen configuration,
// the entry-form combo boxes (which choose, caption and enable the pages themselves and take
// no key), the supplier and slip banks of their pages, bank 399's payment code and the
// defaults their controls put into empty fields when left.
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_Controles.h"
#include "framework/C_Global.h"
#include "framework/C_NaoConstruidos.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeCodBar.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeTabelas.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Guard.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <iterator>

// Marks a text for the translation tools and leaves it unchanged; the translation happens later,
// in pares for choices and in traduzido for page captions, under the same context name.
#define TR(texto) QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", texto)

using ModalidadeTabelas::Escolhas;

namespace {

QString L(const char* nome) { return QLatin1String(nome); }

// A Decimal goes through its text, other values through QVariant, which gives 0 when there is no
// number. Callers use that 0 for an empty bank or code.
double numeroDe(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toDouble();
    return v.toDouble();
}

// Builds two parallel lists, so the value at a position belongs to the caption at that position.
// The value is stored as written and the caption is translated.
Escolhas pares(std::initializer_list<std::pair<const char*, const char*>> itens) {
    Escolhas e;
    for (const auto& [valor, legenda] : itens) {
        e.valores << QString::fromUtf8(valor);
        e.legendas << QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", legenda);
    }
    return e;
}

// The choices of the groups of these two tabs.
Escolhas escolhas(const char* lista) {
    const QLatin1String l(lista);
    if (l == "conta") return pares({{"1", TR("Conta Corrente")}, {"2", TR("Conta Poupança")}});
    if (l == "documento")
        return pares({{"01", TR("01- Nota Fiscal / Fatura")}, {"02", TR("02 - Fatura")}, {"03", TR("03 - Nota Fiscal")},
                      {"04", TR("04 - Duplicata")}, {"05", TR("05 - Outros")}});
    // The order counts: AdrockRadioGroup2Click takes index 1 to be D, the same holder.
    if (l == "docted") return pares({{"C", TR("C (Outra Titularidade)")}, {"D", TR("D (Mesma Titularidade)")}});
    if (l == "finalidade237")
        return pares({{"1", TR("Crédito em Conta Corrente")}, {"2", TR("Pagamento de Aluguel/Condomínios")},
                      {"3", TR("Pagamento de Duplicatas/Títulos")}, {"4", TR("Pagamento de Dividendos")},
                      {"5", TR("Pagamento de Mensalidades Escolares")}, {"6", TR("Pagamento de Salários")},
                      {"7", TR("Pagamento de Fornec/Honor.")}, {"8", TR("Operações de Câmbio/Fundos/Bolsa Valores")},
                      {"9", TR("Repasse Arrec./Pagto Tributos")}, {"10", TR("Transferência Internac. em Reais")},
                      {"11", TR("DOC/TED para Poupança")}, {"12", TR("DOC/TED para Depósito Judicial")},
                      {"13", TR("Pensão Alimentícia")}, {"14", TR("Restituição de Imposto de Renda")}, {"99", TR("Outros")}});
    if (l == "finalidadeTitulo") return pares({{"1", TR("Crédito em Conta Corrente")}, {"12", TR("DOC para Depósito Judicial")}});
    // These two-digit kinds share TIPO_CONTA with the one-digit kinds of "conta". A row can
    // therefore arrive on the DOC page with a 1 or 2 that is not in this list;
    // AdrockRadioGroup3Exit replaces it with 01.
    if (l == "contaDoc")
        return pares({{"01", TR("Conta Corrente Individual")}, {"02", TR("Conta Poupança Individual")},
                      {"03", TR("Cota Depósito judicial/Dep. consignação Individual")}, {"11", TR("Conta Corrente Conjunta")},
                      {"12", TR("Conta Poupança Conjunta")}, {"13", TR("Conta depósito judicial/Dep. consignação conjunta")}});
    if (l == "finalidade399")
        return pares({{"10", TR("Pagamento de Dividendos")}, {"20", TR("Pagamento de Fornecedores")},
                      {"22", TR("Paramento de Tributos de Impostos")}, {"34", TR("Pagamento de Empréstimos")},
                      {"36", TR("Pagamento de Comissões")}, {"40", TR("Pagamento de Lojistas ")},
                      {"60", TR("Pagamento Despesas Viajante em Trânsito")},
                      {"61", TR("Pag. Adiantamento/Acerto despesa de Viagens")}, {"62", TR("Reembolso de Despesas")},
                      {"70", TR("Reembolso Autorizado")},
                      {"90", TR("Pagamento de Benefícios (Complementação Aposentaria/Pensão)")},
                      {"91", TR("Pagamento Assistência Médica/Odontológica")}, {"92", TR("Pagamento PIS/PASEP")},
                      {"95", TR("Pagamento da Guia da Previdência Social")}, {"30", TR("Pagamento Salário")},
                      {"31", TR("Pagamento Adiantamento Salário")}, {"32", TR("Pagamento Décimo Terceiro")},
                      {"33", TR("Pagamento de Férias")}, {"39", TR("Pagamento Aposentadoria/Outras")}});
    // Names not listed above, such as "pessoa" and "rgCamaraCompensacaoBB", are looked up in the
    // tables shared with the rest of the window.
    return ModalidadeTabelas::EscolhasDe(l);
}

// The entry forms of the two combo boxes: the stored item texts and their codes.
struct Forma {
    const char* texto;
    // The code goes to MODALIDADE_PAGAMENTO; a null code marks a row that chooses nothing.
    const char* codigo;
};
// DBComboBox1Change switches on the row number, so the order is part of its logic: row 6 is form
// 31 and row 7 is form 30. A code added here also needs a row in kPaginaBradesco, which that
// handler uses without testing for null.
const Forma kFormasBradesco[] = {{"Crédito Conta Corrente", "01"},
                                 {"Cheque OP - Ordem Pagamento", "02"},
                                 {"DOC - Documento Ordem de Crédito", "03"},
                                 {"Crédito Conta Corrente Real Time", "05"},
                                 {"TED CIP", "07"},
                                 {"TED STR", "08"},
                                 {"Título de Terceiro (Boleto Bancário)", "31"},
                                 {"Rastreamento de Titulo (DDA)", "30"}};
// The first six rows must keep the order of kPaginaHSBCNaMostra, because DBComboBox2Change takes
// the page caption from that table by this row number. Rows 6 and 7 are the slip forms, and the
// blank last row is ignored.
const Forma kFormasHSBC[] = {{"Crédito Conta Corrente", "01"},
                             {"Crédito Administrativo", "02"},
                             {"DOC - Documento de Crédito", "03"},
                             {"Crédito em Conta Poupança", "05"},
                             {"Emissão de Cheque Salário", "07"},
                             {"Arrecadação de Tributos Federais", "34"},
                             {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
                             {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
                             {" ", nullptr}};

// The pages of PageControl2, in their order.
const char* const kPaginasBradesco[] = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp", "TabDDA"};

// How a page of bank 237's older layout is set up for an entry form.
struct PaginaBradesco {
    const char* codigo;
    int pagina;            // index in kPaginasBradesco
    const char* legenda;   // caption, or null to keep it
    // The value -1, on the DDA row, leaves the edit as it is. DBComboBox1Change tests for it, and
    // MostraPaginasBradescoPagFor returns for that page before reading it.
    int valor;             // DBEdit1: 1 editable, 0 read-only
};
const PaginaBradesco kPaginaBradesco[] = {
    {"01", 0, TR("Crédito em Conta Corrente"), 1},
    {"02", 3, nullptr, 0},
    {"03", 1, TR("DOC - Documento de Ordem de Crédito"), 1},
    {"05", 0, TR("Crédito em Conta Corrente Real Time"), 1},
    {"07", 1, TR("TED CIP"), 0},
    {"08", 1, TR("TED STR"), 1},
    {"31", 2, nullptr, 0},
    {"30", 4, TR("Rastreamento de Titulos (DDA)"), -1},
};

// Gives null for an empty or unknown code. The pointer is into a constant table, so it stays
// valid.
const PaginaBradesco* paginaBradesco(const QString& codigo) {
    for (const PaginaBradesco& p : kPaginaBradesco)
        if (codigo == QLatin1String(p.codigo)) return &p;
    return nullptr;
}

// Bank 399's transfer page by entry form: its caption, and which of purpose, branch,
// account and value are editable (1), read-only (0) or left (-1); the payment code shown.
struct PaginaHSBC {
    const char* codigo;
    const char* legenda;
    // agencia governs the branch and its digit (DBEdit7 and DBEdit9), conta the account and its
    // digit (DBEdit8 and DBEdit10).
    int finalidade, agencia, conta, valor;
    bool codigoPagamento;
};
const PaginaHSBC kPaginaHSBCNaMostra[] = {
    {"01", TR("Crédito em Conta Corrente"), 1, 1, 1, 1, false},
    {"02", TR("Crédito Administrativo"), 1, 1, 0, 1, false},
    {"03", TR("DOC - Documento de Ordem de Crédito"), 1, 1, 1, 1, false},
    {"05", TR("Crédito em Conta Poupança"), 1, 0, 1, 1, false},
    {"07", TR("Emissão de Cheque Salário"), 1, 0, 0, -1, false},
    {"34", TR("Arrecadação de Tributos Federeais"), 0, 0, 0, -1, true},
};

// Swallows every key the box itself would act on: the entry form is picked with the mouse.
// The keys the window acts on first (moving between controls, Esc) still reach it.
class SoMouse : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        // Only key presses are held back, so the mouse still opens the list and picks from it.
        if (e->type() != QEvent::KeyPress) return false;
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: return false;
        default: return true;
        }
    }
};

}  // namespace

// ---- building the two tabs ------------------------------------------------------------------

namespace {

// Builds the controls of both tabs with the same row, label and binding rules. The layouts it adds
// rows to must be box layouts that already end in a stretch, since new rows go in just before that
// last item. Callers close each row with fecha when its controls are in.
struct Montador {
    TF_Titulo_Pagar_Detalhe_Modalidade* janela;
    db::DataSource* ds;
    TNaoConstruidos* naoConstruidos;

    QWidget* linha(QWidget* pai, const char* nome = nullptr) const {
        auto* p = new QWidget(pai);
        if (nome) p->setObjectName(L(nome));
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        auto* v = static_cast<QBoxLayout*>(pai->layout());
        // With one row and the stretch in place, count is 2 and the new row goes in at index 1:
        // below the earlier rows and above the stretch.
        v->insertWidget(v->count() - 1, p);
        return p;
    }
    // Comes after the row's last control. Controls are appended to the layout, so one added later
    // would land to the right of the stretch.
    static void fecha(QWidget* l) { static_cast<QBoxLayout*>(l->layout())->addStretch(); }
    QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto) const {
        auto* l = new QLabel(texto, pai);
        if (nome) l->setObjectName(L(nome));
        pai->layout()->addWidget(l);
        return l;
    }
    DBEdit* edit(QWidget* pai, const char* nome, const char* campo, const QString& legenda, int largura,
                 const char* nomeRotulo = nullptr, db::DataSource* fonte = nullptr) const {
        auto* e = new DBEdit(pai);
        e->setObjectName(L(nome));
        e->bind(fonte ? fonte : ds, L(campo));
        e->setFixedWidth(largura);
        // The label is added before the edit, so it stands to its left. Edits named in a show or
        // hide list get a label name too, so that both can be switched together; a digit edit
        // passes an empty legend and gets no label.
        if (!legenda.isEmpty()) rotulo(pai, nomeRotulo, legenda)->setBuddy(e);
        pai->layout()->addWidget(e);
        return e;
    }
    DBText* texto(QWidget* pai, const char* nome, const char* campo) const {
        auto* t = new DBText(pai);
        if (nome) t->setObjectName(L(nome));
        t->bind(ds, L(campo));
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(220);
        pai->layout()->addWidget(t);
        return t;
    }
    // A lookup or registry button whose action another part of the window builds.
    QPushButton* botao(QWidget* pai, const char* nome, const QString& dica, const QString& texto = QStringLiteral("..."),
                       bool construido = false) const {
        auto* b = new QPushButton(texto, pai);
        b->setObjectName(L(nome));
        b->setToolTip(dica);
        // Short texts such as "..." and "+" get a narrow button; longer ones keep their natural
        // width.
        if (texto.size() <= 3) b->setFixedWidth(26);
        // A button counts as built when the caller says it connects the click itself, or when
        // PesquisaConstruida knows its name. The others are handed over to TNaoConstruidos.
        if (!construido && !TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaConstruida(L(nome))) naoConstruidos->adiciona({b});
        pai->layout()->addWidget(b);
        return b;
    }
    DBRadioGroup* radio(QWidget* pai, const char* nome, const char* campo, const QString& titulo, const char* lista,
                        int colunas = 0, db::DataSource* fonte = nullptr) const {
        auto* g = new DBRadioGroup(pai);
        g->setObjectName(L(nome));
        g->setTitle(titulo);
        const Escolhas e = escolhas(lista);
        // A column count given by the caller wins. Otherwise more than 6 choices take three
        // columns, 4 to 6 take two and fewer take one; the five document types would get two.
        g->setItems(e.legendas, e.valores, colunas ? colunas : e.valores.size() > 6 ? 3 : e.valores.size() > 3 ? 2 : 1);
        g->setProperty("valores", e.valores);
        g->bind(fonte ? fonte : ds, L(campo));
        pai->layout()->addWidget(g);
        return g;
    }
    // The items keep the order of the table, so the chosen position is also the row in it. The box
    // is bound to the description; the code is written by the change handlers.
    DBComboBox* combo(QWidget* pai, const char* nome, const Forma* formas, size_t n) const {
        auto* c = new DBComboBox(pai);
        c->setObjectName(L(nome));
        QStringList itens;
        for (size_t i = 0; i < n; ++i) itens << QString::fromUtf8(formas[i].texto);
        c->setItems(itens);
        c->bind(ds, QStringLiteral("DESCRICAO_MODALIDADE"));
        c->setMinimumContentsLength(40);
        // The filter is a child of the box and is deleted with it.
        c->installEventFilter(new SoMouse(c));
        rotulo(pai, nullptr, QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", "Forma de Lançamento"))->setBuddy(c);
        pai->layout()->addWidget(c);
        return c;
    }
    QWidget* pagina(QTabWidget* paginas, const char* nome, const QString& legenda) const {
        // Created without a parent because addTab below takes it over.
        auto* p = new QWidget;
        p->setObjectName(L(nome));
        (new QVBoxLayout(p))->addStretch();
        paginas->addTab(p, legenda);
        return p;
    }
    // The payee: name, kind and tax number.
    void favorecido(QWidget* aba, const char* nome, const char* documento, const char* tipo) const {
        QWidget* l = linha(aba);
        edit(l, nome, "RAZAO_SOCIAL_FAVORECIDO", janela->tr("Favorecido"), 380);
        radio(l, tipo, "TIPO_PESSOA_FAVORECIDO", janela->tr("Tipo Pessoa"), "pessoa", 2);
        edit(l, documento, "CNPJ_CPF_FAVORECIDO", janela->tr("CNPJ/CPF"), 160);
        fecha(l);
    }
    // The supplier's bank, branch and account on one row.
    DBEdit* conta(QWidget* pagina, const char* const nomes[5], const char* pesquisa) const {
        // The names come in the order bank, branch, branch digit, account, account digit, which is
        // not their numeric order: in DBEdit6, 7, 9, 8, 10 the account is DBEdit8. Swapping two of
        // them would bind an edit to the wrong field.
        QWidget* l = linha(pagina);
        DBEdit* banco = edit(l, nomes[0], "CODIGO_BANCO_FORNECEDOR", janela->tr("Banco"), 60);
        botao(l, pesquisa, janela->tr("Pesquisa Banco"));
        texto(l, nullptr, "BANCO_CREDITO");
        edit(l, nomes[1], "CODIGO_AGENCIA_FORNECEDOR", janela->tr("Agência"), 80);
        edit(l, nomes[2], "DIGITO_AGENCIA_FORNECEDOR", QString(), 36);
        edit(l, nomes[3], "CONTA_CORRENTE_FORNECEDOR", janela->tr("Conta Corrente"), 130);
        edit(l, nomes[4], "DIGITO_CONTA_FORNECEDOR", QString(), 36);
        fecha(l);
        // The bank's edit is returned so that the caller can attach its own exit; pages that need
        // none ignore it.
        return banco;
    }
    // The slip entry of a slip page (its type, grid and value are added by the slip entry).
    // The entry stays a child of the page itself, where the slip entry adds its rows.
    void boleto(QWidget* pagina, const char* entrada, const char* layout, const char* limpa) const {
        auto* h0 = new QHBoxLayout;
        auto* v = static_cast<QBoxLayout*>(pagina->layout());
        // The layout goes into the page directly and not through linha, whose row widget would
        // become the parent of the entry.
        v->insertLayout(v->count() - 1, h0);
        auto* g = new QGroupBox(janela->tr("Entrada"), pagina);
        g->setObjectName(L(layout));
        auto* h = new QHBoxLayout(g);
        auto* botoes = new QButtonGroup(g);
        for (const QString& t : {janela->tr("Código de Barras"), janela->tr("Linha Digitável")}) {
            auto* r = new QRadioButton(t, g);
            botoes->addButton(r);
            h->addWidget(r);
        }
        // Bar code is the starting choice because it is the first button made.
        botoes->buttons().first()->setChecked(true);
        h0->addWidget(g);
        auto* e = new QLineEdit(pagina);
        e->setObjectName(L(entrada));
        e->setMinimumWidth(360);
        auto* r = new QLabel(janela->tr("Código de Barras"), pagina);
        r->setBuddy(e);
        h0->addWidget(r);
        h0->addWidget(e);
        auto* b = new QPushButton(janela->tr("Limpar"), pagina);
        b->setObjectName(L(limpa));
        h0->addWidget(b);
        h0->addStretch();
    }
};

}  // namespace

// Builds the tab from top to bottom: entry form, payee, then the five inner pages. Several pages
// hold their own edit for the same field, such as the supplier's branch, and they all write the
// one row. Clicks and exits not attached here are connected by LigaLeiautesAntigos.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaAbaBradescoPagFor(QWidget* aba) {
    const Montador m{this, &titulo_->DS_Titulo_Modalidade, new TNaoConstruidos(this)};
    // Must come first: the rows and the inner pages below are inserted before this stretch.
    static_cast<QBoxLayout*>(aba->layout())->addStretch();
    QWidget* topo = m.linha(aba);
    m.combo(topo, "DBComboBox1", kFormasBradesco, std::size(kFormasBradesco));
    Montador::fecha(topo);
    m.favorecido(aba, "DBEdit32", "DBEdit33", "AdrockDBRadioGroup2");

    auto* paginas = new QTabWidget(aba);
    paginas->setObjectName(QStringLiteral("PageControl2"));
    auto* v = static_cast<QBoxLayout*>(aba->layout());
    v->insertWidget(v->count() - 1, paginas, 1);

    // Credit in account.
    QWidget* cc = m.pagina(paginas, "TabSheet_cc", tr("Crédito em Conta Corrente"));
    static const char* const contaCC[] = {"DBEdit19", "DBEdit22", "DBEdit24", "DBEdit23", "DBEdit25"};
    m.conta(cc, contaCC, "SpeedButton2")->onExit = [this] { DBEdit19Exit(); };
    QWidget* cc2 = m.linha(cc);
    m.radio(cc2, "AdrockDBRadioGroup3", "TIPO_CONTA", tr("Tipo Conta"), "conta", 2);
    m.rotulo(cc2, "Label45", tr("Tipo de Documento"));
    m.radio(cc2, "AdrockRadioGroup5", "TIPO_DOCUMENTO", QString(), "documento", 2);
    Montador::fecha(cc2);
    QWidget* cc3 = m.linha(cc);
    // Five characters hold a time such as 14:30. The label gets a name because the field is shown
    // for the real-time credit and hidden for the plain one.
    m.edit(cc3, "AdrockDBDateTimeEdit1", "HORA_CONSULTA_SALDO", tr("Hora Consulta Saldo"), 60, "Label3")->setMaxLength(5);
    Montador::fecha(cc3);

    // DOC and TED.
    QWidget* doc = m.pagina(paginas, "TabSheet_doc", tr("DOC - Documento de Ordem de Crédito"));
    static const char* const contaDoc[] = {"DBEdit26", "DBEdit27", "DBEdit28", "DBEdit29", "DBEdit30"};
    m.conta(doc, contaDoc, "SpeedButton3");
    QWidget* d2 = m.linha(doc);
    m.radio(d2, "AdrockRadioGroup2", "CAMPO_LIVRE", tr("Tipo DOC/TED"), "docted", 1);
    m.radio(d2, "AdrockDBRadioGroup1", "TIPO_CONTA", tr("Tipo Conta"), "contaDoc", 2);
    m.edit(d2, "AdrockDBDateTimeEdit4", "HORA_CONSULTA_SALDO", tr("Hora Consulta Saldo"), 60, "Label2")->setMaxLength(5);
    Montador::fecha(d2);
    QWidget* d3 = m.linha(doc);
    m.radio(d3, "AdrockRadioGroup3", "FINALIDADE_DOC", tr("Finalidade"), "finalidade237", 3);
    // Unlike its neighbour, this group is bound to the title's own data source and not to the
    // modality row. The two stand side by side, and AdrockRadioGroup2Click leaves just one of them
    // visible.
    m.radio(d3, "AdrockRadioGroup4", "FINALIDADE_DOC", tr("Finalidade"), "finalidadeTitulo", 1, &titulo_->Lista->DS_TituloPagar);
    Montador::fecha(d3);

    // Another bank's slip.
    QWidget* terceiro = m.pagina(paginas, "TabSheet_terceiro", tr("Título de Terceiro"));
    QWidget* t1 = m.linha(terceiro);
    m.edit(t1, "edBanco", "CODIGO_BANCO_FORNECEDOR", tr("Banco"), 60)->onExit = [this] { edBancoExit(); };
    m.botao(t1, "B_Banco_Pagfor", tr("Pesquisa Banco"));
    // Marked as built because LigaLeiautesAntigos connects its click.
    m.botao(t1, "SpeedButton5", tr("Cadastrar Bancos"), QStringLiteral("+"), true);
    // Starts empty; edBancoExit writes the bank's name into it.
    m.rotulo(t1, "lbbanco", QString())->setMinimumWidth(220);
    Montador::fecha(t1);
    m.boleto(terceiro, "ed_Codigo_Barra", "rg_Linha_Barra", "SpeedButton1");

    // Payment order by cheque.
    QWidget* cheque = m.pagina(paginas, "TabSheet_ChequeOp", tr("Cheque OP"));
    QWidget* c1 = m.linha(cheque);
    m.edit(c1, "Edit1", "INSTRUCAO", tr("Instrução"), 380);
    Montador::fecha(c1);
    QWidget* c2 = m.linha(cheque);
    m.edit(c2, "DBEdit18", "CODIGO_AGENCIA_FORNECEDOR", tr("Agência"), 80);
    m.edit(c2, "DBEdit21", "DIGITO_AGENCIA_FORNECEDOR", QString(), 36);
    m.edit(c2, "cxDBTimeEdit1", "HORA_CONSULTA_SALDO", tr("Hora Consulta Saldo"), 60)->setMaxLength(5);
    Montador::fecha(c2);

    // DDA tracking.
    QWidget* dda = m.pagina(paginas, "TabDDA", tr("Rastreamento de Títulos (DDA)"));
    static const char* const contaDda[] = {"DBEdit115", "DBEdit116", "DBEdit117", "DBEdit118", "DBEdit119"};
    m.conta(dda, contaDda, "SpeedButton4");
    QWidget* a2 = m.linha(dda);
    m.radio(a2, "cxDBRadioGroup10", "TIPO_CONTA", tr("Tipo Conta"), "conta", 2);
    m.radio(a2, "cxDBRadioGroup18", "TIPO_DOCUMENTO", tr("Tipo de Documento"), "documento", 2);
    Montador::fecha(a2);
    QWidget* a3 = m.linha(dda);
    m.edit(a3, "DBEdit120", "CODIGO_RASTREAMENTO", tr("Código de Rastreamento"), 380);
    Montador::fecha(a3);
    // The panel is named so that it can be switched as a whole: it is shown when the supplier's
    // bank is filled and is not 237.
    QWidget* painel = m.linha(dda, "Panel14");
    m.edit(painel, "DBEdit121", "MOEDA", tr("Moeda"), 30);
    m.edit(painel, "DBEdit125", "CAMPO_LIVRE", tr("Campo Livre"), 230);
    m.edit(painel, "DBEdit135", "DIGITO_CODIGO_BARRA", tr("Dígito Cód. Barras"), 30);
    m.edit(painel, "DBEdit136", "RECONHECIMENTO_DIVIDA", tr("Reconhecimento Dívida"), 40);
    m.edit(painel, "DBEdit148", "CODIGO_MOTIVO_ALEGACAO", tr("Motivo Alegação"), 50);
    Montador::fecha(painel);
    // Hidden until an entry form decides which page to show.
    paginas->hide();
}

// Follows the same plan as the other tab with two inner pages: one for the transfer forms, whose
// controls are enabled or hidden by form, and one for the slips.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaAbaHSBC(QWidget* aba) {
    const Montador m{this, &titulo_->DS_Titulo_Modalidade, new TNaoConstruidos(this)};
    static_cast<QBoxLayout*>(aba->layout())->addStretch();
    QWidget* topo = m.linha(aba);
    m.combo(topo, "DBComboBox2", kFormasHSBC, std::size(kFormasHSBC));
    Montador::fecha(topo);
    m.favorecido(aba, "DBEdit4", "DBEdit5", "AdrockDBRadioGroup4");

    auto* paginas = new QTabWidget(aba);
    paginas->setObjectName(QStringLiteral("PageControl3"));
    auto* v = static_cast<QBoxLayout*>(aba->layout());
    v->insertWidget(v->count() - 1, paginas, 1);

    QWidget* p1 = m.pagina(paginas, "TabSheet1", tr("Crédito em Conta Corrente"));
    static const char* const conta[] = {"DBEdit6", "DBEdit7", "DBEdit9", "DBEdit8", "DBEdit10"};
    m.conta(p1, conta, "SpeedButton8")->onExit = [this] { DBEdit6Exit(); };
    QWidget* l2 = m.linha(p1);
    m.radio(l2, "AdrockDBRadioGroup16", "CODIGO_COMPENSACAO", tr("Câmara de Compensação"), "rgCamaraCompensacaoBB", 2);
    m.radio(l2, "AdrockDBRadioGroup6", "TIPO_CONTA", tr("Tipo Conta"), "conta", 2);
    Montador::fecha(l2);
    QWidget* l3 = m.linha(p1);
    m.radio(l3, "AdrockDBRadioGroup12", "FINALIDADE_DOC", tr("Finalidade"), "finalidade399", 3);
    Montador::fecha(l3);
    QWidget* l4 = m.linha(p1);
    DBEdit* codigo = m.edit(l4, "DBEdit11", "CODIGO_PARAMETRO_PAG_INSS", tr("Código Pagamento INSS"), 80, "Label17");
    // Marked as built because its click is connected a few lines below.
    QPushButton* pesquisa = m.botao(l4, "SpeedButton9", tr("Pesquisa Código de Pagamento"), QStringLiteral("..."), true);
    // Filled by DBEdit11Exit, never typed; it shows which parameter the code names.
    m.texto(l4, "DBText4", "DESCRICAO_PARAMETRO_PAG_INSS")->setMinimumWidth(300);
    Montador::fecha(l4);
    codigo->onExit = [this] { DBEdit11Exit(); };
    codigo->setLookupButton(pesquisa);
    connect(pesquisa, &QPushButton::clicked, this, guard([this] { SpeedButton9Click(); }));

    QWidget* p2 = m.pagina(paginas, "TabSheet2", tr("Liquidação de Títulos em Carteira de Cobrança"));
    QWidget* b1 = m.linha(p2);
    m.edit(b1, "DBEdit13", "CODIGO_BANCO_FORNECEDOR", tr("Banco"), 60)->onExit = [this] { DBEdit13Exit(); };
    m.botao(b1, "SpeedButton10", tr("Pesquisa Banco"));
    m.botao(b1, "SpeedButton11", tr("Cadastrar Bancos"), QStringLiteral("+"), true);
    // Starts empty; DBEdit13Exit writes the slip bank's name into it.
    m.rotulo(b1, "Label21", QString())->setMinimumWidth(220);
    Montador::fecha(b1);
    m.boleto(p2, "edtCodBarHSBC", "rgTipoLayoutHSBC", "SpeedButton12");
    paginas->hide();
}

// Needs both tabs built beforehand: the controls are found by name and used without a null test.
// It holds the connections that the tab builders leave open.
void TF_Titulo_Pagar_Detalhe_Modalidade::LigaLeiautesAntigos() {
    // The activated signal comes when the user picks an item, not when the program sets one, so
    // loading a row does not run the handlers and overwrite its fields.
    connect(Controle<DBComboBox>(QStringLiteral("DBComboBox1")), &QComboBox::activated, this, guard([this] { DBComboBox1Change(); }));
    connect(Controle<DBComboBox>(QStringLiteral("DBComboBox2")), &QComboBox::activated, this, guard([this] { DBComboBox2Change(); }));
    for (const char* cadastro : {"SpeedButton5", "SpeedButton11"})
        connect(Controle<QPushButton>(L(cadastro)), &QPushButton::clicked, this, guard([this] { SpeedButton5Click(); }));
    connect(Controle<QPushButton>(QStringLiteral("SpeedButton1")), &QPushButton::clicked, this, guard([this] { SpeedButton1Click(); }));
    connect(Controle<QPushButton>(QStringLiteral("SpeedButton12")), &QPushButton::clicked, this, guard([this] { SpeedButton12Click(); }));
    connect(Controle<DBRadioGroup>(QStringLiteral("AdrockRadioGroup2")), &DBRadioGroup::changed, this,
            guard([this] { AdrockRadioGroup2Click(); }));
    const std::pair<const char*, void (TF_Titulo_Pagar_Detalhe_Modalidade::*)()> saidas[] = {
        {"AdrockDBDateTimeEdit4", &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit},
        {"DBEdit32", &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit32Exit},
        {"DBEdit4", &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit4Exit},
        {"DBEdit5", &TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit}};
    // The handler is copied under a new name because a lambda could not capture a structured
    // binding directly before C++20.
    for (const auto& [nome, handler] : saidas) Controle<DBEdit>(L(nome))->onExit = [this, h = handler] { (this->*h)(); };
    // Leaving a radio group: the focus moves from one of its choices to a control outside it.
    const std::pair<const char*, void (TF_Titulo_Pagar_Detalhe_Modalidade::*)()> grupos[] = {
        {"AdrockRadioGroup2", &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit},
        {"AdrockRadioGroup3", &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit},
        {"AdrockDBRadioGroup6", &TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBRadioGroup6Exit},
        {"cxDBRadioGroup10", &TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit}};
    for (const auto& [nome, handler] : grupos) {
        QWidget* grupo = Controle(L(nome));
        // The group is the receiver, so the connection ends with it. A focus that goes nowhere or
        // into another window, as when a message box opens, does not count as leaving; otherwise
        // the defaults would be written while the user is still on the group.
        connect(qApp, &QApplication::focusChanged, grupo, guard([this, grupo, h = handler](QWidget* antes, QWidget* agora) {
                    if (antes && grupo->isAncestorOf(antes) && (!agora || !grupo->isAncestorOf(agora)) && agora &&
                        window()->isAncestorOf(agora))
                        (this->*h)();
                }));
    }
}

// ---- pages ------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraSoPagina(const char* paginas, const char* pagina, const QString& legenda) {
    // A missing tab widget or page makes the call do nothing. An empty legend keeps the tab's
    // present caption, which is what a null caption in the page tables comes to.
    auto* abas = Controle<QTabWidget>(L(paginas));
    QWidget* alvo = Controle(L(pagina));
    if (!abas || !alvo) return;
    abas->show();
    MostraPagina(L(paginas), L(pagina));
    if (!legenda.isEmpty()) abas->setTabText(abas->indexOf(alvo), legenda);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ValorEditavel(bool editavel) { HabilitaCampo(DBEdit1, editavel); }

namespace {

// Null becomes an empty text, read by MostraSoPagina as "keep the caption".
QString traduzido(const char* texto) {
    return texto ? QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", texto) : QString();
}

}  // namespace

// Bank 237, older layout, at show: the entry form's page among the first four (the DDA page
// is left to the screen configuration), the value edit and the page's controls.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginasBradescoPagFor() {
    auto* abas = Controle<QTabWidget>(QStringLiteral("PageControl2"));
    abas->show();
    const QString forma = Texto("MODALIDADE_PAGAMENTO");
    const PaginaBradesco* p = paginaBradesco(forma);
    // Without a known entry form the pages stay as they are, and the DDA page waits for
    // ConfiguraTelaBradescoPagFor.
    if (!p || p->pagina == 4) return;
    QWidget* alvo = Controle(L(kPaginasBradesco[p->pagina]));
    for (int i = 0; i < 4; ++i) {
        QWidget* w = Controle(L(kPaginasBradesco[i]));
        // The tab index is asked from the widget each time and not taken from the loop counter.
        abas->setTabVisible(abas->indexOf(w), w == alvo);
    }
    abas->setCurrentWidget(alvo);
    if (p->legenda) abas->setTabText(abas->indexOf(alvo), traduzido(p->legenda));
    // Just forms 01, 03, 05 and 08 open the value for typing; 02, 07 and 31 lock it.
    ValorEditavel(p->valor == 1);
    // The plain credit shows the document type and hides the balance time; form 05 below does the
    // reverse on the same page, so both must switch both pairs. The default 05, others, is set
    // only for a new row, so a stored choice survives.
    if (forma == QStringLiteral("01")) {
        Esvazia({"INSTRUCAO"});
        for (const char* c : {"Label45", "AdrockRadioGroup5"}) Mostra(L(c), true);
        for (const char* c : {"Label3", "AdrockDBDateTimeEdit1"}) Mostra(L(c), false);
        if (Inserindo()) Atribui("TIPO_DOCUMENTO", QStringLiteral("05"));
    } else if (forma == QStringLiteral("05")) {
        for (const char* c : {"Label45", "AdrockRadioGroup5"}) Mostra(L(c), false);
        for (const char* c : {"Label3", "AdrockDBDateTimeEdit1"}) Mostra(L(c), true);
    } else if (p->pagina == 1) {
        // Page 1 serves forms 03, 07 and 08. The click handler is called directly so that the
        // purpose group matching the holder is visible from the start; the balance time is shown
        // for the two TED forms and hidden for DOC.
        Ativa(QStringLiteral("AdrockRadioGroup2"), true);
        AdrockRadioGroup2Click();
        for (const char* c : {"AdrockRadioGroup3", "AdrockRadioGroup4"}) Ativa(L(c), true);
        for (const char* c : {"Label2", "AdrockDBDateTimeEdit4"}) Mostra(L(c), forma != QStringLiteral("03"));
    } else if (forma == QStringLiteral("31")) {
        // Without a bank there is no name or bar-code type to look up yet.
        if (numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) > 0) edBancoExit();
    }
}

// Bank 237, older layout, at every screen configuration: exactly the entry form's page.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaBradescoPagFor() {
    // Runs again at each configuration, so what it writes is limited to new rows: document type 05
    // for form 01 and other holder, C, for form 07.
    const QString forma = Texto("MODALIDADE_PAGAMENTO");
    const PaginaBradesco* p = paginaBradesco(forma);
    if (!p) return;
    MostraSoPagina("PageControl2", kPaginasBradesco[p->pagina], traduzido(p->legenda));
    if (forma == QStringLiteral("01") && Inserindo()) Atribui("TIPO_DOCUMENTO", QStringLiteral("05"));
    if (forma == QStringLiteral("07") && Inserindo()) Atribui("CAMPO_LIVRE", QStringLiteral("C"));
    if (forma == QStringLiteral("30")) {
        // Bank 341 shows the extra DDA fields; 237 or an empty bank hides them. The empty test
        // comes first because an empty bank would read as 0 and count as another bank.
        const bool outroBanco = !Vazio("CODIGO_BANCO_FORNECEDOR") && numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) != 237;
        Mostra(QStringLiteral("Panel14"), outroBanco);
    }
}

// Bank 399 at show: the transfer page or the slip page of the entry form.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginasHSBC() {
    Controle(QStringLiteral("PageControl3"))->show();
    const QString forma = Texto("MODALIDADE_PAGAMENTO");
    // Transfer forms are found in the table and end the method; the slip forms 30 and 31 have no
    // row there and are handled after the loop.
    for (const PaginaHSBC& p : kPaginaHSBCNaMostra) {
        if (forma != QLatin1String(p.codigo)) continue;
        MostraSoPagina("PageControl3", "TabSheet1", traduzido(p.legenda));
        // Form 34 alone locks the purpose; choosing that form in the combo box sets it to 95.
        Controle<DBRadioGroup>(QStringLiteral("AdrockDBRadioGroup12"))->setReadOnly(p.finalidade == 0);
        for (const char* c : {"DBEdit7", "DBEdit9"}) HabilitaCampo(Controle(L(c)), p.agencia == 1);
        for (const char* c : {"DBEdit8", "DBEdit10"}) HabilitaCampo(Controle(L(c)), p.conta == 1);
        // Forms 07 and 34 carry -1 and leave the value edit as it was.
        if (p.valor >= 0) ValorEditavel(p.valor == 1);
        for (const char* c : {"Label17", "DBEdit11", "DBText4", "SpeedButton9"}) Mostra(L(c), p.codigoPagamento);
        return;
    }
    if (forma == QStringLiteral("30") || forma == QStringLiteral("31")) {
        MostraSoPagina("PageControl3", "TabSheet2",
                       forma == QStringLiteral("30") ? tr("Liquidação de Títulos em Carteira de Cobrança no HSBC")
                                                     : tr("Liquidação de Títulos em Carteira em outros Bancos"));
        // A stored bank gets its name, and its bar-code type if the row has none, without waiting
        // for the user to leave the edit.
        if (numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) > 0) DBEdit13Exit();
    }
}

// ---- the entry-form combo boxes ---------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox1Change() {
    const int item = ItemEscolhido("DBComboBox1");
    // Nothing chosen, or a position outside the table, changes neither the row nor the pages.
    if (item < 0 || item >= static_cast<int>(std::size(kFormasBradesco))) return;
    const QString forma = QLatin1String(kFormasBradesco[item].codigo);
    Atribui("MODALIDADE_PAGAMENTO", forma);
    // The pointer needs no test because every code of kFormasBradesco has a row in
    // kPaginaBradesco.
    const PaginaBradesco& p = *paginaBradesco(forma);
    MostraSoPagina("PageControl2", kPaginasBradesco[p.pagina], traduzido(p.legenda));
    if (p.valor >= 0) ValorEditavel(p.valor == 1);
    // The cases are rows of kFormasBradesco: 0 is form 01, 2, 4 and 5 are 03, 07 and 08, 3 is 05,
    // 6 is 31 and 7 is 30. Row 1, the cheque, needs no more than its page. The steps repeat those
    // made at show, so that a form picked by hand and one loaded with the row look alike.
    switch (item) {
    case 0:
        Esvazia({"INSTRUCAO"});
        for (const char* c : {"Label45", "AdrockRadioGroup5"}) Mostra(L(c), true);
        for (const char* c : {"Label3", "AdrockDBDateTimeEdit1"}) Mostra(L(c), false);
        if (Inserindo()) Atribui("TIPO_DOCUMENTO", QStringLiteral("05"));
        break;
    case 2: case 4: case 5:
        Ativa(QStringLiteral("AdrockRadioGroup2"), true);
        AdrockRadioGroup2Click();
        for (const char* c : {"AdrockRadioGroup3", "AdrockRadioGroup4"}) Ativa(L(c), true);
        // Row 2 is DOC, which has no balance time; the two TED rows show it.
        for (const char* c : {"Label2", "AdrockDBDateTimeEdit4"}) Mostra(L(c), item != 2);
        if (item == 4 && Inserindo()) Atribui("CAMPO_LIVRE", QStringLiteral("C"));
        break;
    case 3:
        for (const char* c : {"Label45", "AdrockRadioGroup5"}) Mostra(L(c), false);
        for (const char* c : {"Label3", "AdrockDBDateTimeEdit1"}) Mostra(L(c), true);
        break;
    case 6:
        if (numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) > 0) edBancoExit();
        break;
    case 7: {
        const bool outroBanco = !Vazio("CODIGO_BANCO_FORNECEDOR") && numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) != 237;
        Mostra(QStringLiteral("Panel14"), outroBanco);
        break;
    }
    default: break;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBComboBox2Change() {
    const int item = ItemEscolhido("DBComboBox2");
    // The blank ninth item has no code and returns here, before anything is written, so the stored
    // entry form stays.
    if (item < 0 || item >= static_cast<int>(std::size(kFormasHSBC)) || !kFormasHSBC[item].codigo) return;
    const QString forma = QLatin1String(kFormasHSBC[item].codigo);
    Atribui("MODALIDADE_PAGAMENTO", forma);
    // Bank 399 is proposed only for an empty field, so a bank already typed is kept. The exit is
    // then called to bring the bank's name up to date in either case.
    auto bancoPadrao = [this] {
        if (Vazio("CODIGO_BANCO_FORNECEDOR")) Atribui("CODIGO_BANCO_FORNECEDOR", 399);
        DBEdit6Exit();
    };
    // Hiding the code also empties it; otherwise a code chosen under form 34 would stay in the
    // row, unseen, after a change to another form.
    auto codigoPagamento = [this](bool ligado) {
        if (!ligado) EsvaziaCodigoPagamento();
        for (const char* c : {"Label17", "DBEdit11", "DBText4", "SpeedButton9"}) Mostra(L(c), ligado);
    };
    auto agencia = [this](bool e) {
        for (const char* c : {"DBEdit7", "DBEdit9"}) HabilitaCampo(Controle(L(c)), e);
    };
    auto conta = [this](bool e) {
        for (const char* c : {"DBEdit8", "DBEdit10"}) HabilitaCampo(Controle(L(c)), e);
    };
    auto* finalidade = Controle<DBRadioGroup>(QStringLiteral("AdrockDBRadioGroup12"));
    // Items 0 to 5 share the transfer page, and the same number picks the caption from
    // kPaginaHSBCNaMostra. The purpose is locked for item 5 and must be unlocked again for the
    // others, so it is set on each change.
    if (item <= 5) {
        MostraSoPagina("PageControl3", "TabSheet1", traduzido(kPaginaHSBCNaMostra[item].legenda));
        finalidade->setReadOnly(item == 5);
    } else {
        MostraSoPagina("PageControl3", "TabSheet2",
                       item == 6 ? tr("Liquidação de Títulos em Carteira de Cobrança no HSBC")
                                 : tr("Liquidação de Títulos em Carteira de Cobrança em outros Bancos"));
    }
    switch (item) {
    // The account kind is proposed just for a new row here, while savings (item 3) and the slip
    // forms write theirs in any case.
    case 0:
        if (Inserindo()) Atribui("TIPO_CONTA", QStringLiteral("1"));
        bancoPadrao();
        agencia(true);
        conta(true);
        ValorEditavel(true);
        codigoPagamento(false);
        break;
    case 1:
        bancoPadrao();
        agencia(true);
        conta(false);
        codigoPagamento(false);
        break;
    // A DOC gets no proposed bank: the field is left as it is, empty included.
    case 2:
        agencia(true);
        conta(true);
        ValorEditavel(true);
        codigoPagamento(false);
        break;
    case 3:
        // The savings form fixes the account kind at 2 even on an existing row, and it locks the
        // branch while the account stays open.
        Atribui("TIPO_CONTA", QStringLiteral("2"));
        bancoPadrao();
        agencia(false);
        conta(true);
        ValorEditavel(true);
        codigoPagamento(false);
        break;
    case 4:
        bancoPadrao();
        agencia(false);
        conta(false);
        codigoPagamento(false);
        break;
    case 5:
        // 95 is the purpose for the social security guide in the "finalidade399" list. The group
        // is read-only for this form, so the value has to come from here.
        Atribui("FINALIDADE_DOC", QStringLiteral("95"));
        bancoPadrao();
        agencia(false);
        conta(false);
        codigoPagamento(true);
        break;
    case 6:
        Atribui("TIPO_CONTA", QStringLiteral("1"));
        Atribui("FINALIDADE_DOC", QStringLiteral("1"));
        if (Vazio("CODIGO_BANCO_FORNECEDOR")) Atribui("CODIGO_BANCO_FORNECEDOR", 399);
        // Called after the bank is filled, since it reads that field to find the name and the
        // default bar-code type.
        DBEdit13Exit();
        break;
    case 7:
        // This form is for slips of other banks, so a 399 left by an earlier choice is removed;
        // any other bank is kept.
        if (numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) == 399) Esvazia({"CODIGO_BANCO_FORNECEDOR"});
        Atribui("TIPO_CONTA", QStringLiteral("1"));
        Atribui("FINALIDADE_DOC", QStringLiteral("1"));
        break;
    default: break;
    }
}

// ---- supplier and slip banks --------------------------------------------------------------------

namespace {

// The bank's name, empty for an empty code, a bank not registered or a failed lookup.
QString nomeDoBanco(const db::Field& banco) {
    if (banco.isNull() || banco.asString().trimmed().isEmpty()) return {};
    try {
        return PesquisaValor(QStringLiteral("ZORVE_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), banco.value())
            .toString();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit6Exit() {
    // An empty or zero bank returns early and leaves BANCO_CREDITO with its former text, while a
    // bank that is not registered writes an empty name.
    if (Vazio("CODIGO_BANCO_FORNECEDOR") || numeroDe(Campo("CODIGO_BANCO_FORNECEDOR").value()) == 0) return;
    const QString nome = nomeDoBanco(Campo("CODIGO_BANCO_FORNECEDOR"));
    Atribui("BANCO_CREDITO", nome);
}

namespace {

// Names the bank edit and the name label of one slip page, so that both pages can share
// bancoDoBoleto.
struct BancoBoleto {
    const char* edit;
    const char* rotulo;
};

}  // namespace

// The slip's bank: its name in the page's label; a changed bank (or a row without a bar-code
// type) takes the bank's default type; then the type's description and the field grid.
static void bancoDoBoleto(TF_Titulo_Pagar_Detalhe_Modalidade* w, const BancoBoleto& b, db::Field& banco, db::Field& tipo,
                          double& novoCodBanco, bool editando) {
    // Set before any test, so an emptied or unknown bank also clears the name shown.
    if (auto* l = w->Controle<QLabel>(L(b.rotulo))) l->setText(nomeDoBanco(banco));
    auto* e = w->Controle<QLineEdit>(L(b.edit));
    const double codigo = banco.isNull() ? 0 : numeroDe(banco.value());
    // novoCodBanco holds the last bank looked up. Leaving the edit again with 341 still in it
    // keeps a type the user picked by hand, whereas going from 341 to 237 fetches the default of
    // 237. A row without a type is looked up even if the bank is the same.
    if ((e && !e->text().trimmed().isEmpty() && codigo != novoCodBanco) || tipo.isNull()) {
        const int t = TipoCodBarPadrao(static_cast<int>(codigo));
        novoCodBanco = codigo;
        // A bank without a default gives 0 and the present type stays; a row not being edited is
        // not written.
        if (t > 0 && editando) tipo.setAsInteger(t);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::edBancoExit() {
    // NovoCodBanco is passed by reference and is the same member for the slip pages of both tabs,
    // so each sees the bank the other looked up last.
    bancoDoBoleto(this, {"edBanco", "lbbanco"}, Campo("CODIGO_BANCO_FORNECEDOR"), Campo("ID_TIPO_CODBAR"), NovoCodBanco, Editando());
    // Comes after the type is settled, since it works from the type now in the row.
    TipoCodBarExit();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit13Exit() {
    bancoDoBoleto(this, {"DBEdit13", "Label21"}, Campo("CODIGO_BANCO_FORNECEDOR"), Campo("ID_TIPO_CODBAR"), NovoCodBanco, Editando());
    // Same order as in edBancoExit: the type first, then what depends on it.
    TipoCodBarExit();
}

// ---- bank 399's payment code ------------------------------------------------------------------------

// The description of the typed code and its key. A code no parameter has leaves both empty:
// the row must not keep the key of the code typed before.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit11Exit() {
    db::Field& codigo = Campo("CODIGO_PARAMETRO_PAG_INSS");
    // Nothing typed, or zero, leaves the present key and description alone.
    if (codigo.isNull() || codigo.asString().trimmed().isEmpty() || numeroDe(codigo.value()) == 0) return;
    // A fraction is dropped, as in CodigoPagamentoExit. Unlike that exit, this one shows no
    // message for an unknown code.
    const QVariant valor = static_cast<qlonglong>(numeroDe(codigo.value()));
    try {
        const QVariant descricao = PesquisaValor(QStringLiteral("ZORVE_RH.PARAMETRO_PAGAMENTO_INSS"), QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("CODIGO"), valor);
        // Both searches finish before either field is written, so a database failure in the second
        // leaves the row as it was and not with a new description beside an old key.
        const QVariant id = PesquisaValor(QStringLiteral("ZORVE_RH.PARAMETRO_PAGAMENTO_INSS"),
                                          QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS"), QStringLiteral("CODIGO"), valor);
        // A missing parameter is written as an empty text here and as a null key on the next line.
        Atribui("DESCRICAO_PARAMETRO_PAG_INSS", descricao.isNull() ? QVariant(QString()) : descricao);
        Atribui("ID_PARAMETRO_PAGAMENTO_INSS", id);
    } catch (const std::exception&) {
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton9Click() {
    PesquisaCodigoPagamento(Controle(QStringLiteral("DBEdit11")));
}

// ---- defaults of the older layouts' controls -----------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Click() {
    // Index 1 is D in the "docted" list. C, or no choice at all, shows the longer purpose list of
    // this row; D shows the short one bound to the title.
    const bool mesmaTitularidade = Controle<DBRadioGroup>(QStringLiteral("AdrockRadioGroup2"))->itemIndex() == 1;
    Mostra(QStringLiteral("AdrockRadioGroup3"), !mesmaTitularidade);
    Mostra(QStringLiteral("AdrockRadioGroup4"), mesmaTitularidade);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup2Exit() {
    // A purpose already in the row keeps its value, and the focus goes where the user sent it.
    if (!Vazio("FINALIDADE_DOC")) return;
    Atribui("FINALIDADE_DOC", QStringLiteral("1"));
    // Goes to the purpose group that AdrockRadioGroup2Click left visible. The first button takes
    // the focus, as the group itself is just a frame around its choices.
    QWidget* proximo = Controle(QLatin1String(Visivel(QStringLiteral("AdrockRadioGroup3")) ? "AdrockRadioGroup3" : "AdrockRadioGroup4"));
    if (auto* b = proximo->findChild<QAbstractButton*>()) b->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockRadioGroup3Exit() {
    const QString conta = Texto("TIPO_CONTA");
    // An empty kind, or the 1 or 2 of the other pages' list, becomes 01, the individual current
    // account. A kind of this page, such as 11 for a joint account, is kept and the focus is not
    // moved.
    if (!(Vazio("TIPO_CONTA") || conta == QStringLiteral("1") || conta == QStringLiteral("2"))) return;
    Atribui("TIPO_CONTA", QStringLiteral("01"));
    if (auto* b = Controle(QStringLiteral("AdrockDBRadioGroup1"))->findChild<QAbstractButton*>()) b->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBDateTimeEdit4Exit() {
    const QString tipo = Texto("CAMPO_LIVRE");
    // C, the other holder, is the default; a D already chosen stays. The focus returns to this
    // group in both cases, so that the holder can be confirmed.
    if (tipo != QStringLiteral("C") && tipo != QStringLiteral("D")) Atribui("CAMPO_LIVRE", QStringLiteral("C"));
    if (auto* b = Controle(QStringLiteral("AdrockRadioGroup2"))->findChild<QAbstractButton*>()) b->setFocus();
}

// A payee name left filled is taken for an individual; the kind is chosen after the name.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit4Exit() { DBEdit32Exit(); }

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit5Exit() {
    // 20 is payment to suppliers in bank 399's purpose list; a purpose already chosen is not
    // replaced.
    if (Vazio("FINALIDADE_DOC")) Atribui("FINALIDADE_DOC", QStringLiteral("20"));
}

// Leaving the account kind proposes the same purpose as leaving the payee's tax number, whichever
// comes first.
void TF_Titulo_Pagar_Detalhe_Modalidade::AdrockDBRadioGroup6Exit() { DBEdit5Exit(); }

void TF_Titulo_Pagar_Detalhe_Modalidade::cxDBRadioGroup10Exit() {
    // Without the document type on screen there is nothing to propose or to move to.
    if (!Visivel(QStringLiteral("cxDBRadioGroup18"))) return;
    // 01 is the invoice choice of the "documento" list. It is written before the focus moves to
    // that group, so the user arrives on a choice already made.
    if (Vazio("TIPO_DOCUMENTO")) Atribui("TIPO_DOCUMENTO", QStringLiteral("01"));
    if (auto* b = Controle(QStringLiteral("cxDBRadioGroup18"))->findChild<QAbstractButton*>()) b->setFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton12Click() {
    if (auto* e = Controle<QLineEdit>(QStringLiteral("edtCodBarHSBC"))) {
        e->clear();
        // The focus is tried only on an enabled entry. This handler empties the typed text and
        // writes no field of the row itself.
        if (e->isEnabled()) e->setFocus();
    }
}
