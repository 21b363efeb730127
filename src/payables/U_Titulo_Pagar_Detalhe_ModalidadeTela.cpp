// The payment modality window's behaviour: its show, the paying bank's tab, the screen by
// bank and entry form (from the rule tables), the payee defaults, the entry-form combo boxes
// of the banks with a fixed list and the save.
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_ModalidadeTabelas.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

using namespace ModalidadeTabelas;

namespace {

// The context must be this window's class name for the tables' plain strings to find their
// translations; a text with no translation comes back as it was passed.
QString traduz(const char* texto) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", texto); }

// A null or non-numeric value becomes 0, so callers can compare bank codes and flags without
// testing for null first. A Decimal goes through its text because the variant's own conversion to
// double is not relied on for that type.
double numero(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString().toDouble();
    return v.toDouble();
}

// The tab widget a page belongs to, or null for any other widget.
QTabWidget* abasDe(const QWidget* w) {
    // Qt keeps the pages of a tab widget inside an inner stacked widget, so a page is recognised
    // by its parent being the stack and its grandparent the tab widget. A stacked widget standing
    // alone fails the second cast and also gives null.
    if (!w || !w->parentWidget()) return nullptr;
    auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget());
    return pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
}

// The fields a favoured party's own account fixes.
const char* const kCamposDoFavorecido[] = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                           "DIGITO_CONTA_FORNECEDOR", "RAZAO_SOCIAL_FAVORECIDO",  "CONTA_CORRENTE_FORNECEDOR",
                                           "CNPJ_CPF_FAVORECIDO"};

}  // namespace

// ---- small helpers ------------------------------------------------------------------------

db::Field& TF_Titulo_Pagar_Detalhe_Modalidade::Campo(const char* nome) const {
    // MainTable must already point at the modality rows, which FormShow arranges; the methods that
    // can run earlier test it before coming here.
    return MainTable->fieldByName(QLatin1String(nome));
}

// Reads from the title window's own table, not from the modality row. The two share column names
// such as TIPO_PESSOA_FAVORECIDO, so choosing between Titulo and Campo matters.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::Titulo(const char* nome) const {
    return titulo_->MainTable->fieldByName(QLatin1String(nome)).value();
}

// Null and the empty string count alike, so a default may fill a field that was cleared either
// way.
bool TF_Titulo_Pagar_Detalhe_Modalidade::Vazio(const char* nome) const {
    const db::Field& f = Campo(nome);
    return f.isNull() || f.asString().isEmpty();
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::Texto(const char* nome) const { return Campo(nome).asString(); }

// True for a new row but not for one opened for editing. Defaults that must not overwrite stored
// values hang on this test, while Editando covers both states.
bool TF_Titulo_Pagar_Detalhe_Modalidade::Inserindo() const {
    return MainTable && MainTable->state() == db::Dataset::State::Insert;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::Editando() const { return MainTable && MainTable->isEditing(); }

// Writes only into a row being inserted or edited.
void TF_Titulo_Pagar_Detalhe_Modalidade::Atribui(const char* nome, const QVariant& valor) {
    // Outside an edit the value is dropped without notice, which lets the show and the screen
    // steps run over a row that is merely being read.
    if (Editando()) Campo(nome).setValue(valor);
}

// An invalid variant stands for null. Going through Atribui means nothing is emptied unless the
// row is being inserted or edited.
void TF_Titulo_Pagar_Detalhe_Modalidade::Esvazia(std::initializer_list<const char*> nomes) {
    for (const char* n : nomes) Atribui(n, QVariant());
}

// The result indexes kBanco and the name columns, so -1 must be ruled out before use. Bank 237
// depends on leiaute_pagfor as well as on the row, so the layout has to be loaded before this is
// asked.
int TF_Titulo_Pagar_Detalhe_Modalidade::ChaveDoBanco() const {
    if (!MainTable || !MainTable->active()) return -1;
    return ModalidadeTabelas::ChaveDoBanco(static_cast<int>(numero(Campo("CODIGO_BANCO_MODALIDADE").value())), leiaute_pagfor);
}

// A missing combo box and one with nothing chosen both give -1, which codigoDoItem turns into no
// code.
int TF_Titulo_Pagar_Detalhe_Modalidade::ItemEscolhido(const char* combo) const {
    auto* c = Controle<DBComboBox>(QLatin1String(combo));
    return c ? c->currentIndex() : -1;
}

// A tab page is judged by its tab, since the stack hides the pages that are not current even when
// their tabs can be chosen. Other controls are judged by their own hidden flag, so a panel inside
// a hidden parent still counts as visible.
bool TF_Titulo_Pagar_Detalhe_Modalidade::Visivel(const QString& nome) const {
    QWidget* w = Controle(nome);
    if (!w) return false;
    if (QTabWidget* abas = abasDe(w)) return abas->isTabVisible(abas->indexOf(w));
    return !w->isHidden();
}

// Pages are switched through their tab because the stack manages the visibility of the page
// widgets itself. A name that finds no control is ignored, so the rule tables may hold empty names
// for a bank.
void TF_Titulo_Pagar_Detalhe_Modalidade::Mostra(const QString& nome, bool visivel) {
    QWidget* w = Controle(nome);
    if (!w) return;
    if (QTabWidget* abas = abasDe(w)) abas->setTabVisible(abas->indexOf(w), visivel);
    else w->setVisible(visivel);
}

// A name "group:value" is that choice of the radio group.
void TF_Titulo_Pagar_Detalhe_Modalidade::Ativa(const QString& nome, bool ativo) {
    // For "rgTipoServicoUnb:7" the part before the colon names the group and "7" is looked up in
    // the group's "valores" list. If that list were 5, 7, 8, the index would be 1 and the control
    // enabled or disabled would be "rgTipoServicoUnb_1".
    const qsizetype doisPontos = nome.indexOf(u':');
    if (doisPontos < 0) {
        if (QWidget* w = Controle(nome)) w->setEnabled(ativo);
        return;
    }
    QWidget* grupo = Controle(nome.left(doisPontos));
    if (!grupo) return;
    // The value is matched by its stored text, not by its position. An absent value gives index -1
    // and so the name of a button that the numbering from 0 does not produce.
    const qsizetype i = grupo->property("valores").toStringList().indexOf(nome.mid(doisPontos + 1));
    if (QWidget* escolha = Controle(QStringLiteral("%1_%2").arg(grupo->objectName()).arg(i))) escolha->setEnabled(ativo);
}

// Leaves one tab visible, the target's, and makes it current. If either name finds nothing the
// tabs stay as they were, which is what happens for a bank whose name for that page family is
// empty.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPagina(const QString& paginas, const QString& pagina) {
    auto* abas = Controle<QTabWidget>(paginas);
    QWidget* alvo = Controle(pagina);
    if (!abas || !alvo) return;
    for (int i = 0; i < abas->count(); ++i) abas->setTabVisible(i, abas->widget(i) == alvo);
    abas->setCurrentWidget(alvo);
}

// Choosing a choice of a data radio group stores its value, as a click would.
void TF_Titulo_Pagar_Detalhe_Modalidade::SelecionaEscolha(const QString& grupo, const QString& valor) {
    // The choice is made through the field the group is linked to, so it needs a row being
    // inserted or edited. The argument is the stored value, such as "20", and not the position of
    // the button.
    auto* g = Controle<DBRadioGroup>(grupo);
    if (!g || !Editando()) return;
    Campo(g->link().fieldName().toLatin1().constData()).setAsString(valor);
}

// The payment code and the id of its parameter record go together; emptying one alone would leave
// the row pointing at a parameter that no longer matches its code.
void TF_Titulo_Pagar_Detalhe_Modalidade::EsvaziaCodigoPagamento() {
    Esvazia({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"});
}

// ---- showing ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    // With the table closed the bank is taken as 0, which matches no entry below, so the bank tabs
    // are hidden and no list is opened.
    const bool aberta = MainTable && MainTable->active();
    const int banco = aberta ? static_cast<int>(numero(Campo("CODIGO_BANCO_MODALIDADE").value())) : 0;
    const bool cnab240 = leiaute_pagfor == QStringLiteral("CNAB 240");
    // Bank 237 has two tabs and the layout picks between them, so at most one entry is true for a
    // given row.
    const std::pair<QWidget*, bool> abas[] = {
        {TabBrasil, banco == 1},       {TabSantander, banco == 33},         {tabBanrisul, banco == 41},
        {TabBradesco, banco == 237 && !cnab240}, {TabBradescoCNAB240, banco == 237 && cnab240},
        {TabItau, banco == 341},       {TabReal, banco == 356},             {TabHSBC, banco == 399},
        {TabUnibanco, banco == 409},   {tabSafra, banco == 422},            {tabSofisa, banco == 637},
        {TabCitibank, banco == 745},   {TbSSicoob, banco == 756}};
    // Visibility is settled for the whole list before a tab is made current, because hiding the
    // current tab makes Qt move to another one by itself.
    for (const auto& [aba, visivel] : abas) PageControl1->setTabVisible(PageControl1->indexOf(aba), aberta && visivel);
    for (const auto& [aba, visivel] : abas)
        if (aberta && visivel) PageControl1->setCurrentWidget(aba);
    // The value edit serves every tab; only the older Bradesco layout locks it by entry form.
    if (!(banco == 237 && !cnab240)) HabilitaCampo(DBEdit1, true);
    V_ModalidadePagamento.clear();
    // These four banks take their choices from queries instead of the fixed tables. The lists are
    // opened before ConfiguraTelaBanco so that the screen is configured with the paying bank's
    // rows in place.
    if (banco == 41 || banco == 422 || banco == 637 || banco == 756) AbreListasBanco();
    if (aberta) ConfiguraTelaBanco();
}

// Closing each query before setting its parameter makes the open read the rows of the current bank
// instead of keeping those of the bank shown before. A query added to this list must have a
// codigo_banco parameter.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco() {
    for (db::Query* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto}) {
        q->close();
        q->paramByName(QStringLiteral("codigo_banco")).setValue(Campo("CODIGO_BANCO_MODALIDADE").value());
        q->open();
    }
}

// Takes back the locks AplicaTravas placed on single controls and enables the client area and the
// save actions again. FormShow runs it first, because locks from the title shown before would
// otherwise carry over to the next one.
void TF_Titulo_Pagar_Detalhe_Modalidade::LiberaTravas() {
    for (QWidget* w : std::as_const(travados_)) {
        // The unlocking has to mirror the kind of lock: radio groups were made read only, while
        // edits went through HabilitaCampo.
        if (auto* g = qobject_cast<DBRadioGroup*>(w)) g->setReadOnly(false);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setEnabled(true);
        else HabilitaCampo(w, true);
    }
    // The list must end empty, or a later call would unlock controls that something else has
    // locked in the meantime.
    travados_.clear();
    ClientArea->setEnabled(true);
    B_Grava->setEnabled(true);
    Grava1->setEnabled(true);
}

// A favoured party is paid into its own registered account: its payee and account are read
// only. A title of a closed entry invoice shows everything disabled.
void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaTravas() {
    // Runs at the end of FormShow, since the screen rules before it can enable controls again. A
    // null CODIGO_FAVORECIDO reads as 0 and locks nothing.
    if (numero(Titulo("CODIGO_FAVORECIDO")) > 0) {
        for (DBEdit* e : ClientArea->findChildren<DBEdit*>()) {
            // The edits are found by the field they are linked to, not by control name, so the
            // lock reaches the same field on every bank tab. Upper case makes the comparison
            // independent of how the link was written.
            const QString campo = e->link().fieldName().toUpper();
            for (const char* c : kCamposDoFavorecido)
                if (campo == QLatin1String(c) && !e->isReadOnly()) {
                    // Only edits that were still writable get here and are recorded, so
                    // LiberaTravas does not open one that was read only for another reason.
                    HabilitaCampo(e, false);
                    travados_ << e;
                }
        }
        for (DBRadioGroup* g : ClientArea->findChildren<DBRadioGroup*>())
            if (g->link().fieldName().toUpper() == QStringLiteral("TIPO_PESSOA_FAVORECIDO") && !g->isReadOnly()) {
                g->setReadOnly(true);
                travados_ << g;
            }
    }
    // Disabling the client area disables the controls in it without touching their own enabled
    // flags, so a single setEnabled(true) in LiberaTravas brings back the earlier state of each.
    if (!titulo_->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).isNull()) {
        ClientArea->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{B_Grava, B_Novo, B_AtualizaCadForn, B_Leitor}) w->setEnabled(false);
        Grava1->setEnabled(false);
        Novo1->setEnabled(false);
    }
}

// The order matters: the table is attached and old locks released, then the layout is read, the
// tab and screen are set, a new row is filled from the supplier, PIX rows lose their account, and
// the locks come last.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow() {
    FirstTabField = DBEdit2;
    MainTable = &titulo_->Q_Titulo_Modalidade;
    LiberaTravas();
    B_Novo->setEnabled(true);
    // Must precede MostraTabBanco, because the layout decides which tab and which rules bank 237
    // gets. For a row not in edit state the layout already held by the window is kept.
    if (MainTable->state() == db::Dataset::State::Edit) leiaute_pagfor = Texto("LEIAUTE_PAGFOR");
    Mostra(QStringLiteral("pnlPagadorItau"), false);
    MostraTabBanco();
    TF_DetailGrid2::FormShow();
    Q_Grid.close();
    const QString forma = Texto("MODALIDADE_PAGAMENTO");
    // Refreshes the name of the payee's bank from its code. Forms 45 and 47 are left out because
    // PIX payments keep no payee bank; their account fields are emptied further down.
    if (forma != QStringLiteral("45") && forma != QStringLiteral("47") && !Vazio("CODIGO_BANCO_FORNECEDOR")) DBEdit19Exit();
    // The bar code boxes are emptied here and the layout groups below go back to their first
    // choice, so nothing typed for a title shown earlier remains.
    for (const char* codigo : {"ed_Codigo_Barra", "edtCodBarHSBC", "edtCodBarBB", "edtCodBarReal", "edtCodBarUnb", "edtCodBarCtb",
                               "edtCodBarItau", "edtCodBarSantander", "edtCodBarBradesco"})
        if (auto* e = Controle<QLineEdit>(QLatin1String(codigo))) e->clear();
    // findChild returns the first button met among the group's children, which is the first choice
    // as long as the buttons were created in order.
    for (const char* grupo : {"rg_Linha_Barra", "rgTipoLayoutHSBC", "rgTipoLayoutBB", "rgTipoLayoutReal", "rgTipoLayoutUnb",
                              "rgTipoLayoutCtb", "rgTipoLayoutItau", "rgTipoLayoutSantander", "rgTipoLayoutBradesco",
                              "RdGTipoLayoutSicoob", "RdGTipoLayoutTributosSicoob", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                              "rgTipoLayoutBradescoCtaTriComCodigoBarra"})
        if (QWidget* g = Controle(QLatin1String(grupo)))
            if (auto* primeiro = g->findChild<QAbstractButton*>()) primeiro->setChecked(true);
    // Goes by the tab MostraTabBanco has just made visible, so it cannot be moved above that call.
    if (Visivel(QStringLiteral("TabBradesco"))) MostraPaginasBradescoPagFor();
    else if (Visivel(QStringLiteral("TabHSBC"))) MostraPaginasHSBC();
    Mostra(QStringLiteral("TabPix"), false);
    // Does nothing unless the paying bank is 1. For that bank it can change the entry form and
    // other fields of a row under edit, so the screen is configured again right after it.
    AplicaFormaLancamentoBB();
    ConfiguraTelaBanco();
    // A new row takes the payee account from the supplier's record. ConfiguraTelaBanco has already
    // run, so values copied from a favoured party or set by the entry form are in place and are
    // kept; just the fields still empty are looked up.
    if (Inserindo()) {
        const QVariant fornecedor = Titulo("CODIGO_FORNECEDOR");
        const std::pair<const char*, const char*> conta[] = {{"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
                                                             {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente_fornecedor"},
                                                             {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
                                                             {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
                                                             {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"}};
        for (const auto& [campo, coluna] : conta) {
            if (!Vazio(campo)) continue;
            // Each is read on its own: a failure leaves that field empty.
            try {
                const QVariant v = PesquisaValor(QStringLiteral("ZORVE_MAT.Fornecedor"), QLatin1String(coluna),
                                                 QStringLiteral("Codigo_Fornecedor"), fornecedor);
                if (!v.isNull()) Campo(campo).setValue(v);
            } catch (const std::exception&) {
            }
        }
    }
    // The form is read again because the steps above may have changed it, so the value in forma
    // can be out of date.
    const QString agora = Texto("MODALIDADE_PAGAMENTO");
    if (agora == QStringLiteral("45") || (agora == QStringLiteral("47") && MainTable->state() == db::Dataset::State::Edit)) {
        // Has to follow the supplier lookup, which would otherwise put an account back on a form
        // 45 row. Form 45 pays by key and so drops the QR code; form 47 pays by QR code and drops
        // the key and its type. A new row with form 47 is not touched here.
        Esvazia({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                 "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        if (agora == QStringLiteral("45")) Esvazia({"PIX_QRCODE"});
        else Esvazia({"TIPO_CHAVE", "CHAVE_PIX"});
    }
    MostraBancos();
    B_Leitor->setEnabled(true);
    ConectaLeitorCodBar();
    // Placed after the configuration steps on purpose: they enable and disable controls by bank
    // and form, and would undo locks set earlier.
    AplicaTravas();
    // Taken after the lookups and the emptying, so it holds the payee bank the window opens with,
    // or 0 when there is none.
    NovoCodBanco = numero(Campo("CODIGO_BANCO_FORNECEDOR").value());
}

// Keeps BANCO_CREDITO in step with the payee's bank code: no code empties the name, and a lookup
// that throws leaves the name that was there.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit19Exit() {
    if (!Editando()) return;
    try {
        const QVariant nome = Vazio("CODIGO_BANCO_FORNECEDOR")
                                  ? QVariant()
                                  : PesquisaValor(QStringLiteral("ZORVE_FIN.BANCO"), QStringLiteral("NOME"),
                                                  QStringLiteral("CODIGO_BANCO"), Campo("CODIGO_BANCO_FORNECEDOR").value());
        Campo("BANCO_CREDITO").setValue(nome);
    } catch (const std::exception&) {
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton1Click() {
    if (auto* e = Controle<QLineEdit>(QStringLiteral("ed_Codigo_Barra"))) {
        e->clear();
        // Focus moves only if the box is enabled, since a disabled widget cannot take keyboard
        // input.
        if (e->isEnabled()) e->setFocus();
    }
}

// ---- the screen by bank and entry form ---------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaRegrasDoBanco(int chave) {
    // Applies the rule tables for one bank in two passes, first the page rules of the row's entry
    // form and then the bank's state rules. The index must not be negative because kBanco is read
    // with it directly.
    const QString forma = Texto("MODALIDADE_PAGAMENTO");
    // Drops the 11 letters of "pgFormaLanc" to get the bank's suffix: "pgFormaLancItau" gives
    // "Itau", and the panels below become "pnlFavorecidoItau" and "pnlDadosFavorecidoItau". A page
    // control named differently would break those names.
    const QString sufixo = QLatin1String(kBanco[chave].paginas).mid(11);
    for (const RegraPagina& r : kRegrasPagina) {
        // There is no stop at the first match, so a later rule for the same form overrides an
        // earlier one where both touch a control.
        if (r.chave != chave || !r.formas.contains(forma)) continue;
        // The page family is translated into this bank's own page name through kPaginas.
        if (*r.pagina)
            for (const Pagina& p : kPaginas)
                if (QLatin1String(p.familia) == QLatin1String(r.pagina))
                    MostraPagina(QLatin1String(kBanco[chave].paginas), QLatin1String(p.nome[chave]));
        if (r.favorecido >= 0) Mostra(QStringLiteral("pnlFavorecido") + sufixo, r.favorecido == 1);
        if (r.dados >= 0) Mostra(QStringLiteral("pnlDadosFavorecido") + sufixo, r.dados == 1);
        // Actions run in table order, so of two that touch the same control the later one decides.
        for (const Acao& a : r.acoes) {
            const QString nome = QLatin1String(a.nome);
            switch (a.tipo) {
            case '+': Mostra(nome, true); break;
            case '-': Mostra(nome, false); break;
            case 'a': Ativa(nome, true); break;
            case 'd': Ativa(nome, false); break;
            case '=':
                // Captions are set on labels only; for any other kind of control the cast gives
                // null and the action is skipped.
                if (auto* l = Controle<QLabel>(nome)) l->setText(traduz(a.texto));
                break;
            }
        }
    }
    // These run after the page rules and so have the last word on a control named in both. Unlike
    // those, they set the state both ways, so a control turned off for one form comes back for the
    // next.
    for (const RegraEstado& r : kRegrasEstado) {
        if (r.chave != chave) continue;
        const bool dentro = r.formas.contains(forma);
        // With the list holding "01" and `fora` set, form "03" is outside the list and turns the
        // control on, while "01" turns it off. An empty form counts as outside unless the list
        // holds an empty text.
        const bool ligado = r.fora ? !dentro : dentro;
        if (r.visivel) Mostra(QLatin1String(r.nome), ligado);
        else Ativa(QLatin1String(r.nome), ligado);
    }
}

// Runs after AplicaRegrasDoBanco because it puts the caption on whatever page the rules have just
// made current.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraSantander() {
    PageControl1->setCurrentWidget(TabSantander);
    auto* combo = Controle<DBComboBox>(QStringLiteral("dbFormaLancamentoSantander"));
    // The combo box text is preferred as the page caption; the stored description serves when
    // nothing is chosen in it.
    const QString legenda = combo && !combo->currentText().isEmpty() ? combo->currentText() : Texto("DESCRICAO_MODALIDADE");
    auto* paginas = Controle<QTabWidget>(QStringLiteral("pgFormaLancSantander"));
    const QString forma = Texto("MODALIDADE_PAGAMENTO");
    QWidget* atual = paginas->currentWidget();
    // The count is used as a yes or no: at least one rule of this bank names a page for the form.
    // Without one, the current page is not the form's own and its caption is left alone.
    const bool soAtual = std::count_if(kRegrasPagina.begin(), kRegrasPagina.end(), [&](const RegraPagina& r) {
        return r.chave == 1 && *r.pagina && r.formas.contains(forma);
    });
    if (soAtual && atual) {
        const bool tributo = atual->objectName() == QStringLiteral("TabTributoSantander") ||
                             atual->objectName() == QStringLiteral("TabIpvaSantander");
        paginas->setTabText(paginas->indexOf(atual), tributo ? tr("Tributos e Impostos SEM código de barras - ") + legenda : legenda);
    }
    // The entry forms that show the note panel. The combo handler answers the matching question by
    // item position (0, 1, 2, 3 and 8), so a change to which forms take a note concerns both
    // places.
    static const QStringList comNota = {QStringLiteral("01"), QStringLiteral("03"), QStringLiteral("05"), QStringLiteral("10"),
                                        QStringLiteral("20")};
    Mostra(QStringLiteral("pnlObservacao"), comNota.contains(forma));
    // The payee's bank can be changed for forms other than 01, and just when the title has no
    // favoured party, whose account is fixed. A null CODIGO_FAVORECIDO counts as none.
    const bool livre = forma != QStringLiteral("01") && numero(Titulo("CODIGO_FAVORECIDO")) == 0;
    Ativa(QStringLiteral("dbeCodBancoFornSantander"), livre);
    Ativa(QStringLiteral("psqBancoSantander1"), livre);
}

// Brings the whole screen in line with the row's bank and entry form. The table rules come first,
// then the exceptions by bank, then the steps for other banks, and last the payee defaults. It can
// also write fields when the row is under edit, so it is more than a repaint.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraTelaBanco() {
    if (!MainTable || !MainTable->active()) return;
    // The PIX page and the note panel start hidden each time; the rules and bank steps that follow
    // show them again where the form needs them. Hiding them later would undo that.
    Mostra(QStringLiteral("TabPix"), false);
    Mostra(QStringLiteral("pnlObservacao"), false);
    const int banco = static_cast<int>(numero(Campo("CODIGO_BANCO_MODALIDADE").value()));
    const int chave = ChaveDoBanco();
    const QString forma = Texto("MODALIDADE_PAGAMENTO");
    const bool fgts = numero(Campo("PAGAMENTO_FGTS").value()) == 1;
    if (chave >= 0) {
        AplicaRegrasDoBanco(chave);
        // The rules go by form alone, while form 11 here also depends on the FGTS flag: the tax
        // page and its panel show with the flag on, and without it the purpose becomes "98".
        // Ticking the box comes back through here, so it must work in both directions.
        if (banco == 1 && forma == QStringLiteral("11")) {
            Mostra(QStringLiteral("TabTributoBB"), fgts);
            Mostra(QStringLiteral("pnlFGTSBB"), fgts);
            if (!fgts) Atribui("FINALIDADE_DOC", QStringLiteral("98"));
        }
        // The same FGTS treatment as for bank 1, with this bank's own page and panel.
        if (banco == 356 && forma == QStringLiteral("11")) {
            Mostra(QStringLiteral("TabTributoReal"), fgts);
            Mostra(QStringLiteral("pnlFGTSReal"), fgts);
            if (!fgts) Atribui("FINALIDADE_DOC", QStringLiteral("98"));
        }
        if (banco == 33) {
            if (forma == QStringLiteral("11")) Atribui("FINALIDADE_DOC", QStringLiteral("98"));
            ConfiguraSantander();
        }
        // A key of 0 or more for bank 237 means the "CNAB 240" layout. The key boxes and the QR
        // code box exclude each other: form 45 opens the key and its type, form 47 opens the QR
        // code.
        if (banco == 237 && (forma == QStringLiteral("45") || forma == QStringLiteral("47"))) {
            const bool chavePix = forma == QStringLiteral("45");
            Ativa(QStringLiteral("cxDBRG_tipo_chave_pix"), chavePix);
            Ativa(QStringLiteral("DBM_chave_pix"), chavePix);
            Ativa(QStringLiteral("DBM_pix_qrcode"), !chavePix);
            SelecionaEscolha(QStringLiteral("cxDBRG_tipo_do_pagamento"), QStringLiteral("01"));
        }
        // Same split between key and QR code as above, with this bank's controls and the stored
        // value "20" for its PIX group.
        if (banco == 341 && (forma == QStringLiteral("45") || forma == QStringLiteral("47"))) {
            const bool chavePix = forma == QStringLiteral("45");
            Ativa(QStringLiteral("cxTipoChave"), chavePix);
            Ativa(QStringLiteral("memoChave"), chavePix);
            Ativa(QStringLiteral("memoQRCode"), !chavePix);
            SelecionaEscolha(QStringLiteral("cxDBRG_itau_pix"), QStringLiteral("20"));
        }
        if (banco == 409) {
            // Choices 7 and 8 of the service type can be picked with form 04, and also while no
            // form has been chosen yet.
            const bool ordem = forma == QStringLiteral("04") || forma.isEmpty();
            Ativa(QStringLiteral("rgTipoServicoUnb:7"), ordem);
            Ativa(QStringLiteral("rgTipoServicoUnb:8"), ordem);
        }
    }
    // Bank 237 without a key is the older layout, which has no column in the rule tables and is
    // configured by its own method.
    if (banco == 237 && chave < 0) ConfiguraTelaBradescoPagFor();
    ConfiguraBancoLista(banco);
    GradeDoBoletoNaConfiguracao();
    EntradaTributosNaConfiguracao();
    // Must stay last: it decides what to fill and what to empty by which panels are visible, and
    // the steps above settle that.
    PadroesDoFavorecido();
}

// The payee of a new row comes from the title where the row has none; what the entry form
// does not ask for is emptied.
void TF_Titulo_Pagar_Detalhe_Modalidade::PadroesDoFavorecido() {
    const bool insercao = Inserindo();
    // True when at least one of the named panels or tabs is visible by Visivel's measure. A panel
    // on another bank's hidden tab can count too, which is why the end of this method checks the
    // paying bank's own panel.
    auto algum = [this](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            if (Visivel(QLatin1String(n))) return true;
        return false;
    };
    if (insercao && Vazio("RAZAO_SOCIAL_FAVORECIDO") &&
        algum({"pnlFavorecidoBradesco", "pnlFavorecidoBB", "pnlFavorecidoReal", "pnlFavorecidoSantander", "pnlFavorecidoUnb",
               "pnlFavorecidoCtb", "PnlFavorecidoSicoob", "TabBradesco", "TabBradescoCNAB240", "TabHSBC"}))
        Atribui("RAZAO_SOCIAL_FAVORECIDO", Titulo("RAZAO_SOCIAL_FORNECEDOR"));
    const bool itau = Visivel(QStringLiteral("pnlFavorecidoItau"));
    // Not limited to new rows: an edited row also gets its missing payer and drawer data.
    if (itau && Editando()) {
        Q_EmpresaLocal.close();
        Q_EmpresaLocal.paramByName(QStringLiteral("codigo_empresa")).setValue(Titulo("CODIGO_EMPRESA_LOCAL"));
        Q_EmpresaLocal.open();
        if (Vazio("RAZAO_SOCIAL_SACADOR")) Atribui("RAZAO_SOCIAL_SACADOR", Campo("RAZAO_SOCIAL_FAVORECIDO").value());
        // Name, person type and document of the payer are written together and just when the name
        // is empty, so the company's document does not end up beside another payer's name.
        if (!Q_EmpresaLocal.isEmpty() && Vazio("RAZAO_SOCIAL_PAGADOR")) {
            Atribui("RAZAO_SOCIAL_PAGADOR", Q_EmpresaLocal.fieldByName(QStringLiteral("razao_social")).value());
            Atribui("TIPO_PESSOA_PAGADOR", Q_EmpresaLocal.fieldByName(QStringLiteral("tipo_pessoa")).value());
            Atribui("CNPJ_CPF_PAGADOR", Q_EmpresaLocal.fieldByName(QStringLiteral("cgc")).value());
        }
    }
    // Person type and document come from the same title in one go; the test is on the document,
    // and a type already set by an entry-form handler is replaced.
    if (insercao && Vazio("CNPJ_CPF_FAVORECIDO") &&
        algum({"TabHSBC", "TabBradesco", "pnlDadosFavorecidoBB", "pnlDadosFavorecidoReal", "pnlDadosFavorecidoUnb",
               "pnlDadosFavorecidoCtb", "pnlFavorecidoSantander", "pnlFavorecidoBradesco", "PnlFavorecidoSicoob"})) {
        Atribui("TIPO_PESSOA_FAVORECIDO", Titulo("TIPO_PESSOA_FORNECEDOR"));
        Atribui("CNPJ_CPF_FAVORECIDO", Titulo("CGC_FORNECEDOR"));
    }
    // Comes after the payee's document has been filled above, so that a new row can pass it on to
    // the drawer.
    if (itau && Vazio("CNPJ_CPF_SACADOR")) {
        Atribui("TIPO_PESSOA_SACADOR", Campo("TIPO_PESSOA_FAVORECIDO").value());
        Atribui("CNPJ_CPF_SACADOR", Campo("CNPJ_CPF_FAVORECIDO").value());
    }
    // Here the title wins over what the row holds: there is no test for empty fields, and a null
    // in the title empties the field. This repeats at each screen configuration of a new row,
    // matching the read-only state AplicaTravas gives these fields.
    if (insercao && numero(Titulo("CODIGO_FAVORECIDO")) != 0) {
        const std::pair<const char*, const char*> doFavorecido[] = {
            {"TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO_CCE"}, {"CNPJ_CPF_FAVORECIDO", "CGC_FAVORECIDO"},
            {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO_FAVORECIDO_CCE"}, {"CODIGO_AGENCIA_FORNECEDOR", "AGENCIA_FAVORECIDO_CCE"},
            {"CONTA_CORRENTE_FORNECEDOR", "CONTA_FAVORECIDO_CCE"},     {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_CCE"},
            {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_FAVORECIDO_CCE"}, {"RAZAO_SOCIAL_FAVORECIDO", "RAZAO_FAVORECIDO"}};
        for (const auto& [campo, doTitulo] : doFavorecido) Atribui(campo, Titulo(doTitulo));
    }
    // From here on values are removed, so a stored row being edited leaves first and keeps its
    // payee even when the panel is hidden.
    if (!insercao) return;
    const int banco = static_cast<int>(numero(Campo("CODIGO_BANCO_MODALIDADE").value()));
    const bool cnab240 = leiaute_pagfor == QStringLiteral("CNAB 240");
    // For each bank, the control that shows the payee's name and the one that shows the document;
    // the same name appears twice where a single panel or tab stands for both.
    struct Paineis {
        int banco;
        const char* nome;
        const char* dados;
    };
    static const Paineis paineis[] = {
        {341, "pnlFavorecidoItau", "pnlDadosFavorecidoItau"}, {1, "pnlFavorecidoBB", "pnlDadosFavorecidoBB"},
        {33, "pnlFavorecidoSantander", "pnlDadosFavorecidoSantander"}, {41, "PnlBanrisulFavorecido", "PnlBanrisulFavorecido"},
        {422, "PnlSafraFavorecido", "PnlSafraFavorecido"}, {356, "pnlFavorecidoReal", "pnlDadosFavorecidoReal"},
        {409, "pnlFavorecidoUnb", "pnlDadosFavorecidoUnb"}, {745, "pnlFavorecidoCtb", "pnlDadosFavorecidoCtb"},
        {399, "TabHSBC", "TabHSBC"}, {637, "pnlSofisaFavorecido", "pnlSofisaFavorecido"},
        {756, "PnlFavorecidoCPF_CNPJSicoob", "PnlFavorecidoCPF_CNPJSicoob"}};
    QString nome, dados;
    // Bank 237 is handled apart from the table because its panel depends on the layout as well as
    // on the code.
    if (banco == 237) {
        nome = dados = cnab240 ? QStringLiteral("pnlDadosFavorecidoBradesco") : QStringLiteral("TabBradesco");
    } else {
        for (const Paineis& p : paineis)
            if (p.banco == banco) {
                nome = QLatin1String(p.nome);
                dados = QLatin1String(p.dados);
            }
    }
    // A bank not in the table has no panel to judge by, so the payee's data stays.
    if (nome.isEmpty()) return;
    // A new row should not carry a payee the user cannot see. For bank 1 with pnlFavorecidoBB
    // hidden by the chosen form, the name goes; if a later form shows the panel, the block at the
    // top fills it again from the title.
    if (!Campo("RAZAO_SOCIAL_FAVORECIDO").isNull() && !Visivel(nome)) Esvazia({"RAZAO_SOCIAL_FAVORECIDO"});
    if (!Campo("CNPJ_CPF_FAVORECIDO").isNull() && !Visivel(dados)) Esvazia({"TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO"});
}

// ---- saving -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    // Checks and normalises before the inherited save. A refusal throws Abort after its message,
    // so nothing below it runs and TF_DetailGrid2::Grava is not reached.
    if (numero(Campo("CODIGO_BANCO_MODALIDADE").value()) == 41) {
        auto recusa = [](const QString& texto) {
            Dialogs::information(texto, tr(".:: Opção Não Disponível ::."));
            throw Abort();
        };
        // These three controls are used without a null test, so the window must have them whenever
        // the paying bank is 41.
        auto* camara = Controle<DBRadioGroup>(QStringLiteral("rgpBanrisulCamaraCompensacao"));
        auto* tipoChave = Controle<DBRadioGroup>(QStringLiteral("ckb_Banrisul_tipo_chave_pix"));
        auto* chave = Controle<DBEdit>(QStringLiteral("edt_Banrisul_chave_pix"));
        const bool pix = Texto("MODALIDADE_PAGAMENTO") == QStringLiteral("45");
        // The third choice of the clearing house group (index 2) goes only with form 45.
        if (camara->itemIndex() == 2 && !pix)
            recusa(tr("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
        // Index -1 means no key type is chosen. This refusal must come before the next test, where
        // -1 would also pass as lower than 4.
        if (pix && tipoChave->itemIndex() < 0)
            recusa(tr("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" "
                      "prenchido! Por favor verifique"));
        // The first four key types (0 to 3) need a key, and one made of blanks counts as missing.
        // From index 4 on the key may be left empty.
        if (pix && tipoChave->itemIndex() < 4 && chave->text().trimmed().isEmpty())
            recusa(tr("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" "
                      "prenchido! Por favor verifique"));
    }
    // The key as its type asks, in upper case (whatever tab shows it).
    if (numero(Campo("CODIGO_BANCO_MODALIDADE").value()) == 41 || numero(Campo("CODIGO_BANCO_MODALIDADE").value()) == 637) {
        // Banks 41 and 637 each have a key type group of their own, and the check runs for them
        // whatever the entry form is.
        const char* grupo = numero(Campo("CODIGO_BANCO_MODALIDADE").value()) == 41 ? "ckb_Banrisul_tipo_chave_pix"
                                                                                   : "ckb_Sofisa_tipo_chave_pix";
        ChecaChavePix(Controle<DBRadioGroup>(QLatin1String(grupo))->itemIndex());
    } else if (Texto("MODALIDADE_PAGAMENTO") == QStringLiteral("45")) {
        // Reuses the handler of the key box for the remaining banks, so a key gets the same
        // treatment on saving as on leaving the box.
        DBM_chave_pixExit();
    }
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick() { TF_DetailGrid2::B_GravaClick(); }

// ---- entry forms of the banks with a fixed list --------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::LigaFormas() {
    // Ties each fixed-list combo box to its handler. These handlers work by item position, so the
    // combo items must follow the order of the bank's entries in ItensDoBanco.
    const std::pair<const char*, void (TF_Titulo_Pagar_Detalhe_Modalidade::*)()> combos[] = {
        {"dbFormaLancamento", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange},
        {"dbFormaLancamentoSantander", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange},
        {"DBCBFormaLancamentoBradesco", &TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange},
        {"dbFormaLancamentoItau", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange},
        {"dbFormaLancamentoReal", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange},
        {"dbFormaLancamentoUnb", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange},
        {"dbFormaLancamentoCtb", &TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange}};
    for (const auto& [nome, handler] : combos) {
        auto* c = Controle<DBComboBox>(QLatin1String(nome));
        // The activated signal comes from a choice by the user and not from the program setting
        // the index, so moving to another row does not run a handler that would rewrite its
        // fields. The handler is copied into a new name because structured bindings could not be
        // captured by lambdas before C++20.
        connect(c, &QComboBox::activated, this, guard([this, h = handler] { (this->*h)(); }));
    }
    // The FGTS boxes change no entry form, so a new screen configuration is enough; it reads
    // PAGAMENTO_FGTS and adjusts form 11.
    for (const char* fgts : {"ckPagFGTSBB", "ckPagFGTSReal"})
        connect(Controle<DBCheckBox>(QLatin1String(fgts)), &QCheckBox::clicked, this, guard([this] { ConfiguraTelaBanco(); }));
}

// The supplier's PIX key and key type where the row has none.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChaveDoFornecedor() {
    // Key and type are tested separately, so a row with a key but no type keeps the key and
    // receives the supplier's type.
    const QVariant fornecedor = Titulo("CODIGO_FORNECEDOR");
    auto doFornecedor = [&](const char* coluna) {
        const QVariant v = PesquisaValor(QStringLiteral("ZORVE_MAT.Fornecedor"), QLatin1String(coluna),
                                         QStringLiteral("Codigo_Fornecedor"), fornecedor);
        return v.isNull() ? QVariant() : QVariant(v.toString());
    };
    if (Vazio("CHAVE_PIX")) Atribui("CHAVE_PIX", doFornecedor("chave_pix"));
    if (Vazio("TIPO_CHAVE")) Atribui("TIPO_CHAVE", doFornecedor("tipo_chave"));
}

namespace {

// Gives null for -1 and for a position past the end of the list; the callers then leave the row's
// entry form as it is. The handlers' switches use the same positions, so inserting an item in the
// middle of a bank's list shifts their cases.
const char* codigoDoItem(int chave, int item) {
    const std::vector<Item>& itens = ItensDoBanco(chave);
    return item >= 0 && item < static_cast<int>(itens.size()) ? itens[static_cast<size_t>(item)].codigo : nullptr;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB() {
    // FormShow calls this for whatever bank is paying, so the bank test here is what keeps the
    // rows of other banks untouched.
    if (!MainTable || !MainTable->active() || numero(Campo("CODIGO_BANCO_MODALIDADE").value()) != 1) return;
    EsvaziaCodigoPagamento();
    const bool insercao = Inserindo();
    // General defaults of a new row go in first so that the cases below can replace them:
    // FINALIDADE_DOC starts as "20", becomes "30" for item 3 and "98" for the items from 6 on.
    if (insercao) {
        Atribui("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Atribui("FINALIDADE_DOC", QStringLiteral("20"));
    }
    const int item = ItemEscolhido("dbFormaLancamento");
    const char* codigo = codigoDoItem(0, item);
    // With no item chosen the form stays as it was, but the payment code has already been emptied
    // and a new row has its defaults.
    if (!codigo) return;
    Atribui("MODALIDADE_PAGAMENTO", QLatin1String(codigo));
    auto contribuinte = [this] { Esvazia({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
    switch (item) {
    case 0:
        // This item pays within bank 1 itself, so the payee's bank is fixed to it, on edited rows
        // too.
        Atribui("CODIGO_BANCO_FORNECEDOR", 1);
        contribuinte();
        break;
    case 1:
        Esvazia({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        contribuinte();
        break;
    case 2: contribuinte(); break;
    case 3:
        Atribui("FINALIDADE_DOC", QStringLiteral("30"));
        contribuinte();
        break;
    case 4:
        if (insercao) Atribui("FINALIDADE_DOC", QStringLiteral("20"));
        break;
    case 5:
        // Item 5 uses no payee account at all, so bank, branch and account go together with the
        // bank's name.
        Esvazia({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                 "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        break;
    default:
        if (insercao) Atribui("FINALIDADE_DOC", QStringLiteral("98"));
        if (insercao && item == 11) {
            Atribui("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
            Atribui("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
        }
        break;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoChange() {
    // The fields go first because ConfiguraTelaBanco picks the page from the entry form stored in
    // the row.
    AplicaFormaLancamentoBB();
    ConfiguraTelaBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoRealChange() {
    EsvaziaCodigoPagamento();
    const bool insercao = Inserindo();
    if (insercao) {
        Atribui("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Atribui("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        Atribui("FINALIDADE_DOC", QStringLiteral("20"));
    }
    const int item = ItemEscolhido("dbFormaLancamentoReal");
    // Unlike the handler of bank 1, this one carries on without an item; the switch then falls to
    // its default and the screen is still configured.
    if (const char* codigo = codigoDoItem(4, item)) Atribui("MODALIDADE_PAGAMENTO", QLatin1String(codigo));
    auto contribuinte = [this] { Esvazia({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
    switch (item) {
    case 0:
        Atribui("CODIGO_BANCO_FORNECEDOR", 356);
        contribuinte();
        break;
    case 1:
        Esvazia({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        contribuinte();
        break;
    case 2: contribuinte(); break;
    case 3:
        Atribui("CODIGO_BANCO_FORNECEDOR", 356);
        Esvazia({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
        contribuinte();
        break;
    case 4:
        // A new row gets "22" when PAGAMENTO_FGTS is set and "98" when it is not. For form 11
        // without the flag, ConfiguraTelaBanco writes the same "98", on edited rows as well.
        if (insercao) Atribui("FINALIDADE_DOC", numero(Campo("PAGAMENTO_FGTS").value()) != 0 ? QStringLiteral("22") : QStringLiteral("98"));
        break;
    case 5: case 6: case 9: case 10: case 11: case 12:
        if (insercao) Atribui("FINALIDADE_DOC", QStringLiteral("22"));
        break;
    case 7:
        if (insercao) {
            Atribui("FINALIDADE_DOC", QStringLiteral("22"));
            Atribui("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
            Atribui("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
        }
        break;
    // From this item to 16 the purpose is written on edited rows too, whereas the tax items above
    // set it just on new ones.
    case 13: Atribui("FINALIDADE_DOC", QStringLiteral("22")); break;
    case 14:
        Atribui("FINALIDADE_DOC", QStringLiteral("22"));
        Atribui("NUMERO_PARCELA_NOTIFICACAO", QStringLiteral("5"));
        break;
    case 15: Atribui("FINALIDADE_DOC", QStringLiteral("98")); break;
    case 16:
        Atribui("FINALIDADE_DOC", QStringLiteral("98"));
        contribuinte();
        break;
    case 17: case 18: contribuinte(); break;
    default: break;
    }
    // Items 5 to 14 drop the payee's name and person type, including on an edited row. On a new
    // row the screen configuration may fill them again from the title if a payee panel is visible.
    if (item >= 5 && item <= 14) Esvazia({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
    ConfiguraTelaBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoUnbChange() {
    EsvaziaCodigoPagamento();
    const bool insercao = Inserindo();
    if (insercao) {
        Atribui("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Atribui("CODIGO_COMPENSACAO", QStringLiteral("5"));
    }
    const int item = ItemEscolhido("dbFormaLancamentoUnb");
    // The 5 is this bank's position in kBanco, not a bank code; the other handlers pass theirs in
    // the same way.
    if (const char* codigo = codigoDoItem(5, item)) Atribui("MODALIDADE_PAGAMENTO", QLatin1String(codigo));
    auto contribuinte = [this] { Esvazia({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
    switch (item) {
    case 0:
        contribuinte();
        if (insercao) Atribui("FINALIDADE_DOC", QStringLiteral("2"));
        break;
    case 1:
        contribuinte();
        if (insercao) {
            Atribui("FINALIDADE_DOC", QStringLiteral("2"));
            Atribui("CODIGO_COMPENSACAO", QStringLiteral("5"));
        }
        Atribui("CODIGO_BANCO_FORNECEDOR", 409);
        break;
    case 2:
        contribuinte();
        // This item carries no purpose, so one left by an item chosen before is removed instead of
        // being replaced.
        Esvazia({"FINALIDADE_DOC"});
        Atribui("CODIGO_BANCO_FORNECEDOR", 409);
        break;
    case 3:
        contribuinte();
        Atribui("CODIGO_BANCO_FORNECEDOR", 409);
        if (insercao) Atribui("FINALIDADE_DOC", QStringLiteral("7"));
        break;
    case 4: contribuinte(); break;
    case 5:
        contribuinte();
        Atribui("FINALIDADE_DOC", QStringLiteral("9"));
        break;
    case 6: case 7: case 8:
        // Contributor type and purpose are set on edited rows as well; the revenue code is a
        // starting value for new rows with item 6.
        Atribui("TIPO_CONTRIBUINTE", QStringLiteral("1"));
        Atribui("FINALIDADE_DOC", QStringLiteral("6"));
        if (item == 6 && insercao) Atribui("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
        break;
    default: break;
    }
    ConfiguraTelaBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoCtbChange() {
    EsvaziaCodigoPagamento();
    // Purpose and clearing code are emptied at each change, on edited rows too, because this
    // handler gives them no new value and those of the earlier form would stay.
    Esvazia({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
    if (Inserindo()) Atribui("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    const int item = ItemEscolhido("dbFormaLancamentoCtb");
    if (const char* codigo = codigoDoItem(6, item)) Atribui("MODALIDADE_PAGAMENTO", QLatin1String(codigo));
    // The cashier's cheque is collected at a branch of the list; no other form keeps one.
    if (item >= 0 && item != 2) Esvazia({"CODIGO_FILIAL"});
    ConfiguraTelaBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoItauChange() {
    if (Inserindo()) {
        Atribui("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Atribui("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        Atribui("FINALIDADE_DOC", QStringLiteral("20"));
    }
    const int item = ItemEscolhido("dbFormaLancamentoItau");
    if (const char* codigo = codigoDoItem(3, item)) Atribui("MODALIDADE_PAGAMENTO", QLatin1String(codigo));
    // The brace list becomes an initializer_list whose elements live as long as this variable, so
    // it can be passed to Esvazia several times within the method.
    const auto conta = {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                        "DIGITO_CONTA_FORNECEDOR"};
    auto* paginas = Controle<QTabWidget>(QStringLiteral("pgFormaLancItau"));
    switch (item) {
    case 1: case 6: Esvazia(conta); break;
    // PIX by key: the supplier's key is offered where the row has none, and the account and the QR
    // code go, since the key alone identifies the payee.
    case 21:
        ChaveDoFornecedor();
        paginas->setCurrentWidget(Controle(QStringLiteral("tbPIX")));
        Esvazia({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
        Esvazia(conta);
        Esvazia({"PIX_QRCODE"});
        SelecionaEscolha(QStringLiteral("cxDBRG_itau_pix"), QStringLiteral("20"));
        break;
    // PIX by QR code, the reverse of the item above: the key and its type are emptied and the QR
    // code is kept.
    case 22:
        paginas->setCurrentWidget(Controle(QStringLiteral("tbPIX")));
        Esvazia({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
        Esvazia(conta);
        Esvazia({"TIPO_CHAVE", "CHAVE_PIX"});
        SelecionaEscolha(QStringLiteral("cxDBRG_itau_pix"), QStringLiteral("20"));
        break;
    default: break;
    }
    // Tested on the stored form and not on the item, so that with nothing chosen the row's
    // existing form decides. Form 16 is the one that keeps its payment code.
    if (Texto("MODALIDADE_PAGAMENTO") != QStringLiteral("16")) EsvaziaCodigoPagamento();
    // Hidden before the screen is configured, so that a rule for the new form can still show the
    // page.
    Mostra(QStringLiteral("TabCreditoCCItau"), false);
    ConfiguraTelaBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbFormaLancamentoSantanderChange() {
    EsvaziaCodigoPagamento();
    const int item = ItemEscolhido("dbFormaLancamentoSantander");
    // Item 0 is left out because it requires bank 33 and sets it below. The Editando test also
    // covers the direct setValue calls in this block, which bypass Atribui.
    if (Editando() && numero(Campo("CODIGO_BANCO_MODALIDADE").value()) == 33 && item != 0) {
        // The supplier bank of the stored row, else of the supplier registry, else of its
        // entity's first active account.
        db::Query q(Data_Base(),
                    {QStringLiteral("SELECT COALESCE((SELECT M.CODIGO_BANCO_FORNECEDOR FROM ZORVE_FIN.TITULO_PAGAR_MODALIDADE M"),
                     QStringLiteral("                   WHERE M.ID_TITULO_PAGAR_MODALIDADE = CAST(:titulo_modalidade AS NUMERIC) LIMIT 1),"),
                     QStringLiteral("                 F.CODIGO_BANCO, CCE.CODIGO_BANCO) CODIGO_BANCO_FORNECEDOR"),
                     QStringLiteral("  FROM ZORVE_FIN.TITULO_PAGAR PAG"),
                     QStringLiteral("  JOIN ZORVE_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = PAG.CODIGO_FORNECEDOR"),
                     QStringLiteral("  LEFT JOIN LATERAL (SELECT CC.CODIGO_BANCO FROM ZORVE_FIN.CONTA_CORRENTE_ENTIDADE CC"),
                     QStringLiteral("                      WHERE CC.ID_ENTIDADE = F.ID_ENTIDADE AND CC.ATIVA = 1"),
                     QStringLiteral("                      ORDER BY CC.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1) CCE ON TRUE"),
                     QStringLiteral(" WHERE PAG.SEQUENCIAL_TITULO_PAGAR = CAST(:titulo AS NUMERIC)")});
        // Both ids are passed as text and cast to NUMERIC inside the statement.
        q.paramByName(QStringLiteral("titulo")).setValue(Campo("SEQUENCIAL_TITULO_PAGAR").asString());
        q.paramByName(QStringLiteral("titulo_modalidade")).setValue(Campo("ID_TITULO_PAGAR_MODALIDADE").asString());
        q.open();
        if (!q.isEmpty()) {
            // When neither the stored row, the supplier nor an active account has a bank, 0 is
            // stored instead of null, and the name lookup is made with that 0.
            const QVariant banco = q.field(0).isNull() ? QVariant(0) : q.field(0).value();
            Campo("CODIGO_BANCO_FORNECEDOR").setValue(banco);
            Campo("BANCO_CREDITO").setValue(
                PesquisaValor(QStringLiteral("ZORVE_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), banco));
        }
    }
    if (Inserindo()) Atribui("FINALIDADE_DOC", QStringLiteral("20"));
    // Must come before the tests on MODALIDADE_PAGAMENTO and the screen configuration below, which
    // read the new form from the row.
    if (const char* codigo = codigoDoItem(1, item)) Atribui("MODALIDADE_PAGAMENTO", QLatin1String(codigo));
    const bool levaNota = item == 0 || item == 1 || item == 2 || item == 3 || item == 8;
    if (item == 0) {
        Atribui("CODIGO_COMPENSACAO", QStringLiteral("000"));
        // An empty bank reads as 0 and so gives the message too. The message does not stop the
        // choice: the payee's bank is then set to 33.
        if (numero(Campo("CODIGO_BANCO_FORNECEDOR").value()) != 33) {
            Dialogs::information(tr("Atenção !") + QStringLiteral("\n\n") +
                                     tr("É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!"),
                                 tr(".:: Somente Transferência Bancária ::."));
            Atribui("CODIGO_BANCO_FORNECEDOR", 33);
        }
    } else if (item == 1) {
        Atribui("CODIGO_COMPENSACAO", QStringLiteral("700"));
    } else if (item == 3) {
        Esvazia({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
    }
    if (Texto("MODALIDADE_PAGAMENTO") != QStringLiteral("16")) EsvaziaCodigoPagamento();
    // Only a warning: the form stays chosen and the title keeps its note, which these items do not
    // carry.
    if (!levaNota && !titulo_->MainTable->fieldByName(QStringLiteral("OBSERVACAO_PAGFOR")).asString().isEmpty())
        Dialogs::warning(tr("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.") +
                         u'\n' + tr("Por Favor verificar."));
    ConfiguraTelaBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBCBFormaLancamentoBradescoChange() {
    if (Inserindo()) {
        Atribui("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        Atribui("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        Atribui("FINALIDADE_DOC", QStringLiteral("01"));
    }
    // Serves bank 237 in the "CNAB 240" layout, the one that has a fixed list (position 2 in
    // kBanco).
    const int item = ItemEscolhido("DBCBFormaLancamentoBradesco");
    if (const char* codigo = codigoDoItem(2, item)) Atribui("MODALIDADE_PAGAMENTO", QLatin1String(codigo));
    const auto conta = {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                        "DIGITO_CONTA_FORNECEDOR"};
    auto* paginas = Controle<QTabWidget>(QStringLiteral("pgFormaLancBradesco"));
    switch (item) {
    case 2: Esvazia(conta); break;
    // PIX by QR code: account, key and key type are emptied. The PIX page is made visible before
    // it is selected because FormShow and each screen configuration hide it.
    case 17:
        Mostra(QStringLiteral("TabPix"), true);
        paginas->setCurrentWidget(Controle(QStringLiteral("TabPix")));
        Esvazia({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
        Esvazia(conta);
        Esvazia({"TIPO_CHAVE", "CHAVE_PIX"});
        break;
    // PIX by key, the counterpart of item 17. The order differs from bank 341's list, where the
    // key item comes before the QR code item, so the cases cannot be copied across.
    case 18:
        ChaveDoFornecedor();
        Mostra(QStringLiteral("TabPix"), true);
        paginas->setCurrentWidget(Controle(QStringLiteral("TabPix")));
        Esvazia({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO"});
        Esvazia(conta);
        Esvazia({"PIX_QRCODE"});
        break;
    default: break;
    }
    // As with bank 341, just form 16 keeps the payment code and its parameter id; for other forms
    // they would be left over from an earlier choice.
    if (Texto("MODALIDADE_PAGAMENTO") != QStringLiteral("16")) EsvaziaCodigoPagamento();
    ConfiguraTelaBanco();
}
