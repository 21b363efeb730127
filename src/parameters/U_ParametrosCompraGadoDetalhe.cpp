/*
 * Drives the record window for one company's parameters: opening, edit lock, saving and tab
 * changes. On show it loads the child lists, locks most areas if the row already exists or unlocks
 * them for a new one, and then runs rules that reopen or close single controls, so those rules
 * must come after the lock. Controls are found by name, and several share the name of their
 * column, which lets one loop serve both the field and its edit. During a save a flag holds back
 * the child lists' own writes, so they go in the row's transaction.
 */
#include "parameters/U_ParametrosCompraGadoDetalhe.h"

#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosListasAbate.h"
#include "parameters/U_ParametrosListasFiscais.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>

// Assigned by the list window right after it creates this one; the destructor below clears it.
TF_ParametrosCompraGadoDetalhe* F_ParametrosCompraGadoDetalhe = nullptr;

namespace {

// The areas the edit lock makes read-only when an existing company's row is changed.
constexpr const char* kAreasTravadas[] = {
    "pnlCabecalho", "tsGeral", "tsEscala", "tbRastreabilidade", "tsEstoque", "pnlAbateTopo", "tsAdiantamento",
    "tsObservacoes", "pnlFaturamentoRodape", "pnlFaturamentoOpcoes", "tsTituloPagar", "tsNatureza",
    "tsDespesasAcessorias", "tsBonificacao"};
// Disabled by the lock, enabled again for a new row.
constexpr const char* kDesligadosNaTrava[] = {"cmbPortaEtiquetaAbate", "edtQuantidadeCabecaHora", "edtHoraInicioAbate",
                                              "edtLimiteHorasInicioAbate", "cmbLayoutAcerto"};

}  // namespace

// Changes just the Base colour on a copy of the control's own palette, so its other colours stay.
// Three of the choices are read from the application palette at each call and follow the current
// theme; Branco is plain white in any theme.
void PintaControle(QWidget* controle, CorControle cor) {
    const QPalette sistema = QApplication::palette();
    QPalette p = controle->palette();
    switch (cor) {
    case CorControle::Janela: p.setColor(QPalette::Base, sistema.color(QPalette::Base)); break;
    case CorControle::Branco: p.setColor(QPalette::Base, Qt::white); break;
    case CorControle::FaceBotao: p.setColor(QPalette::Base, sistema.color(QPalette::Button)); break;
    case CorControle::Menu: p.setColor(QPalette::Base, sistema.color(QPalette::Window)); break;
    }
    controle->setPalette(p);
}

// The order matters: header and tabs create the controls, LigaRegras connects them, and the child
// lists then receive a window that is already built. The texts come last, when the entries in
// traducoes_ and the labels can be there.
TF_ParametrosCompraGadoDetalhe::TF_ParametrosCompraGadoDetalhe(db::DataSource* fonte, QWidget* owner)
    : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_ParametrosCompraGadoDetalhe"));
    MontaCabecalho(fonte);
    MontaAbas(fonte);
    LigaRegras();
    ListasFiscais = new TListasFiscais(this);
    ListasAbate = new TListasAbate(this);
    // Points into ListasFiscais and owns nothing, so it is valid only as long as that object
    // lives.
    Q_TFSA = &ListasFiscais->Q_TFSA;
    FirstTabField = DBEdit1;
    resize(1180, 860);
    retranslate();
}

TF_ParametrosCompraGadoDetalhe::~TF_ParametrosCompraGadoDetalhe() {
    // Leaves the pointer alone if a newer window has already taken it.
    if (F_ParametrosCompraGadoDetalhe == this) F_ParametrosCompraGadoDetalhe = nullptr;
}

// The QPointer turns null when its widget is destroyed, so a stale entry is searched again instead
// of being returned. A name that was not found also stays null and is looked up on each call.
QWidget* TF_ParametrosCompraGadoDetalhe::controleJaAchado(const QString& nome) const {
    QPointer<QWidget>& achado = controlesAchados_[nome];
    if (!achado) achado = findChild<QWidget*>(nome);
    return achado;
}

void TF_ParametrosCompraGadoDetalhe::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    TF_DetailGrid5::changeEvent(event);
}

void TF_ParametrosCompraGadoDetalhe::retranslate() {
    setWindowTitle(tr("Detalhe dos Parâmetros"));
    for (const auto& traduz : traducoes_) traduz();
    // Runs apart from the other translations because its wording depends on
    // plano_contas_unificado. In the constructor that is still 0, so the "Empenho" texts appear
    // until FormShow reads the setting.
    RotulosEmpenho();
}

// MainTable must be set before this is called; emEdicao below tests it for null, this does not.
db::Field& TF_ParametrosCompraGadoDetalhe::campo(const char* nome) const { return MainTable->fieldByName(QString::fromUtf8(nome)); }

// True for a stored row being changed. A row being inserted is in another state and gives false,
// which is how the lock tells the two apart.
bool TF_ParametrosCompraGadoDetalhe::emEdicao() const { return MainTable && MainTable->state() == db::Dataset::State::Edit; }

// Code 0 stands for "not informed" and is refused without a query. Each refusal shows its own
// warning, so callers need only act on the result.
bool TF_ParametrosCompraGadoDetalhe::ValidarOcorrenciaAcerto(double codigo_ocorrencia) {
    if (codigo_ocorrencia == 0) {
        Dialogs::warning(tr("Ocorrência Acerto não informada!"), tr("Atenção"));
        return false;
    }
    db::Query q(Data_Base(), {QStringLiteral("SELECT tipo FROM zorve_pec.ocorrencia WHERE codigo_ocorrencia = :codigo_ocorrencia")});
    q.paramByName(QStringLiteral("codigo_ocorrencia")).setAsFloat(codigo_ocorrencia);
    q.open();
    if (q.isEmpty()) {
        Dialogs::warning(tr("Ocorrência não cadastrada!"), tr("Atenção"));
        return false;
    }
    // The type must be exactly "D"; an empty type or another letter is refused.
    if (q.field(0).asString() != QLatin1String("D")) {
        Dialogs::warning(tr("Ocorrência não permitida! Informe apenas ocorrências do tipo Débito"), tr("Atenção"));
        return false;
    }
    return true;
}

// ---- opening -------------------------------------------------------------------------------

void TF_ParametrosCompraGadoDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    HabilitaToleranciaIdade();
    ListasFiscais->Abre();
    AtivaPaginasIniciais();
    ListasAbate->AbreEstadosELinhas();
    HabilitaOcorrenciaDevolucao(controle<DBCheckBox>("DBCheckBox33")->isChecked());
    // Reduced to 1 or 0: a setting of 2, for instance, counts as not unified. The labels are
    // redone next because they were first written before this was known.
    plano_contas_unificado = db::decimalOf(ValorConfiguracao(QStringLiteral("plano_contas_unificado"))).toInt64() == 1 ? 1 : 0;
    RotulosEmpenho();
    SelecionaIdentificacaoEmpresa();
    MostraHistoricoContabil();
    // Later steps undo or refine parts of this lock, and some read the enabled state it leaves, so
    // moving it down would override them.
    AplicaTravaEdicao();
    ListasFiscais->DS_Paramentros_Natureza_OperacaoStateChange();
    TravaExportacaoUE();
    HabilitaControlesReabertos();
    chkUtilizaDescontoLoteAbateClick();
    // The box is derived from the column: any stored item code ticks it, null clears it. The line
    // below then applies the matching state to the dependent controls.
    controle<DBCheckBox>("chkNomenclaturaPadrao")->setChecked(!campo("ITEM_PADRAO_NFE_COMPLEMENTO").isNull());
    HabilitaNomenclaturaComplemento(controle<DBCheckBox>("chkNomenclaturaPadrao")->isChecked());
    chkUtilizaValidadeOCClick();
    MostraPainelRecebimento();
    HabilitaTFSA();
    HabilitaMovimentosReclassificacao();
    HabilitaClassificacaoFinalEmEdicao();
    HabilitaLocalImpressaoRastreado();
    // The reservation check box is handled by the list window; with a parent of another class this
    // step is skipped.
    if (auto* lista = qobject_cast<TF_ParametrosCompraGado*>(parentWidget())) lista->HabilitaDesabilitaCheckLote();
    ListasAbate->AbreListasAbate();
    HabilitaCarcacaForaSequencia();
    HabilitaConfirmaGenero();
    HabilitaClassificacaoAutomatizada();
    DBCheckBoxFundesaCalcularClick();
    HabilitaTamanhoCracha();
    DBCheckBoxEtiquetaCouroClick();
    // Comes after the lock and the rule above, so the box ends up enabled whatever they did to it.
    controle("DBCheckBoxEtiquetaCouro")->setEnabled(true);
}

void TF_ParametrosCompraGadoDetalhe::HabilitaToleranciaIdade() {
    HabilitaControles(controle("pnlTolerancia"),
                      controle<DBCheckBox>("DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1")->isChecked() ? 1 : 0);
}

void TF_ParametrosCompraGadoDetalhe::AtivaPaginasIniciais() {
    PageControl1->setCurrentIndex(0);
    controle<QTabWidget>("PageControl3")->setCurrentIndex(0);
    controle<QTabWidget>("PageControlNatureza")->setCurrentIndex(0);
}

// With the value 1 the label of EMPENHO_FUNRURAL reads "C. Contábil FUNRURAL", otherwise "Empenho
// FUNRURAL". QT_TR_NOOP only marks the texts for translation; tr() translates the chosen one when
// it is set. A label that is not found is skipped.
void TF_ParametrosCompraGadoDetalhe::RotulosEmpenho() {
    const bool contas = plano_contas_unificado == 1;
    struct Rotulo {
        const char* edit;
        const char* conta;
        const char* empenho;
    };
    const Rotulo rotulos[] = {
        {"EMPENHO_FUNRURAL", QT_TR_NOOP("C. Contábil FUNRURAL"), QT_TR_NOOP("Empenho FUNRURAL")},
        {"EMPENHO_TRANSFERENCIA", QT_TR_NOOP("Conta Contábil"), QT_TR_NOOP("Empenho")},
        {"EMPENHO_ADIANTAMENTO", QT_TR_NOOP("Conta Contábil Compra"), QT_TR_NOOP("Empenho Compra ")},
        {"EMPENHO_ADIANTAMENTO_ICMS", QT_TR_NOOP("C. Contábil Adiantamento ICMS"), QT_TR_NOOP("Empenho Adiantamento ICMS")},
    };
    for (const Rotulo& r : rotulos)
        if (auto* rotulo = findChild<QLabel*>(QStringLiteral("lbl_") + QLatin1String(r.edit)))
            rotulo->setText(tr(contas ? r.conta : r.empenho));
}

// A null column means the company is identified by its registered name. setChecked() does not emit
// clicked(), so the click rule is called directly to bring the dependent controls into line.
void TF_ParametrosCompraGadoDetalhe::SelecionaIdentificacaoEmpresa() {
    if (campo("IDENTIFICACAO_EMPRESA_ESCALA").isNull()) {
        controle<QRadioButton>("rb_razao_social")->setChecked(true);
        rb_razao_socialClick();
    } else {
        controle<QRadioButton>("rb_outra")->setChecked(true);
        rb_outraClick();
    }
}

void TF_ParametrosCompraGadoDetalhe::TravaExportacaoUE() {
    auto* ue = controle<DBCheckBox>("chkHabilitadoUE");
    // Once ticked, the option cannot be cleared here. An unticked box keeps the state the earlier
    // steps gave it.
    if (ue->isChecked()) ue->setEnabled(false);
}

void TF_ParametrosCompraGadoDetalhe::MostraHistoricoContabil() {
    db::Query q(Data_Base(), {QStringLiteral("SELECT /*PRG #6101*/ h.valor_n visualiza"),
                              QStringLiteral("  FROM zorve_fis.parametro_contabil h"),
                              QStringLiteral(" WHERE h.nome ='p$_visualiza_historico_titulo_pagar'")});
    q.open();
    // A missing parameter row hides the panel, as does any value other than 1.
    controle("pnlHistoricoContabil")->setVisible(!q.isEmpty() && q.field(0).asInteger() == 1);
}

namespace {
// HabilitaControles, with the fixed pick lists it leaves alone.
void habilitaArea(QWidget* area, bool on) {
    HabilitaControles(area, on ? 1 : 0);
    // findChildren searches at every depth, so pick lists inside nested panels follow the area
    // too.
    for (DBComboBox* lista : area->findChildren<DBComboBox*>()) lista->setEnabled(on);
}
}  // namespace

// Any state other than Edit, inserting included, takes the unlocked path.
void TF_ParametrosCompraGadoDetalhe::AplicaTravaEdicao() {
    if (emEdicao()) TravaRegistroExistente();
    else DestravaRegistroNovo();
}

void TF_ParametrosCompraGadoDetalhe::TravaRegistroExistente() {
    for (const char* area : kAreasTravadas) habilitaArea(controle(area), false);
    auto* mortos = controle<DBCheckBox>("DBChk_AnimaisMortos");
    mortos->setEnabled(false);
    // The rule runs on the locked controls first; the test below then decides the final state of
    // the group.
    DBChk_AnimaisMortosClick();
    // A stored 1 keeps the box and its group locked, so the option cannot be withdrawn. Any other
    // value reopens both, so it can still be switched on.
    if (campo("INFORMAR_ANIMAIS_MORTOS").asInteger() != 1) {
        HabilitaControles(controle("grpAnimaisMortos"), 1);
        mortos->setEnabled(true);
    } else {
        HabilitaControles(controle("grpAnimaisMortos"), 0);
    }
    for (const char* nome : kDesligadosNaTrava) controle(nome)->setEnabled(false);
    controle("grpDadosGTA")->setEnabled(true);
    // A carcass yield not yet stored may be filled in once; after it is saved, the next opening
    // finds a value and leaves the edit locked. Both flags are reset because an enabled edit that
    // is read-only would still refuse typing.
    if (campo("RENDIMENTO_PADRAO_CARCACA").isNull()) {
        auto* rendimento = controle<DBEdit>("edtRendimentoPadraoCarcaca");
        rendimento->setEnabled(true);
        rendimento->setReadOnly(false);
    }
}

void TF_ParametrosCompraGadoDetalhe::DestravaRegistroNovo() {
    for (const char* area : kAreasTravadas) habilitaArea(controle(area), true);
    // The Funrural page is not among the locked areas: the lock leaves it as it is, so it is
    // enabled separately here.
    habilitaArea(controle("tsFunrural"), true);
    for (const char* nome : kDesligadosNaTrava) controle(nome)->setEnabled(true);
    controle("DBChk_AnimaisMortos")->setEnabled(true);
    controle("grpDadosGTA")->setEnabled(true);
}

// These controls stay available even for a locked row. The print-moment list is the opposite: it
// is disabled after the simultaneous-labels rule has run, so that rule cannot leave it enabled.
void TF_ParametrosCompraGadoDetalhe::HabilitaControlesReabertos() {
    auto* simultaneas = controle<DBCheckBox>("chkEtqSimultaneas");
    simultaneas->setEnabled(true);
    chkEtqSimultaneasClick();
    controle("grpResumosAbate")->setEnabled(true);
    controle("cmbFormaEscalaAbate")->setEnabled(true);
    controle("grpEtiquetaSemRastreabilidade")->setEnabled(true);
    auto* quando = controle<DBComboBox>("cmbQuandoImprimir");
    PintaControle(quando, CorControle::FaceBotao);
    quando->setEnabled(false);
}

void TF_ParametrosCompraGadoDetalhe::MostraPainelRecebimento() {
    controle("pnlOrdemRecebimento")
        ->setVisible(db::decimalOf(ValorConfiguracao(QStringLiteral("UTILIZA_ORDEM_RECEBIMENTO"))).toInt64() == 1);
}

void TF_ParametrosCompraGadoDetalhe::HabilitaTFSA() {
    // Null and 0 both mean not used; any other number enables the group and its buttons and gives
    // the edits their normal colour.
    const bool on = !campo("TFSA_UTILIZA").isNull() && campo("TFSA_UTILIZA").asInteger() != 0;
    controle("grpTFSA")->setEnabled(on);
    for (const char* edit : {"edtTFSAOcorrencia", "edtTFSAMoeda"})
        PintaControle(controle(edit), on ? CorControle::Janela : CorControle::FaceBotao);
    for (const char* botao : {"bAdicionaTFSA", "bExcluiTFSA"}) controle(botao)->setEnabled(on);
}

void TF_ParametrosCompraGadoDetalhe::HabilitaMovimentosReclassificacao() {
    for (const char* coluna : {"TIPO_MOVIMENTACAO_CLASS_ENT", "TIPO_MOVIMENTACAO_CLASS_SAI"}) {
        const db::Field& f = campo(coluna);
        // Null or 0 means no movement type chosen yet, so the edit and its button are opened. A
        // stored 15 skips the loop body and keeps the state the lock left.
        if (!f.isNull() && f.asDecimal() != Decimal()) continue;
        controle<DBEdit>(coluna)->setReadOnly(false);
        controle(QStringLiteral("b_") + QLatin1String(coluna))->setEnabled(true);
    }
}

void TF_ParametrosCompraGadoDetalhe::HabilitaClassificacaoFinalEmEdicao() {
    // For a new row the unlocking has already decided these controls. In an existing row each box
    // stays open until its column has a value, and a stored 0 counts as a value, so it closes the
    // box too.
    if (!emEdicao()) return;
    controle("chkSolicitaSenhaClassFinal")->setEnabled(campo("SOLICITA_SENHA_CLASS_FINAL").isNull());
    controle("chkManterFocoClassFinal")->setEnabled(campo("MANTER_FOCO_CLASS_FINAL").isNull());
    controle("mmProcedimentoChecagemPH")->setEnabled(true);
}

void TF_ParametrosCompraGadoDetalhe::HabilitaConfirmaGenero() {
    auto* genero = controle<DBCheckBox>("DBChckInformaGeneroPonto1");
    // isEnabled() is also false when a parent is disabled, so locking the gender box's area locks
    // this one as well. It must therefore run after the edit lock.
    controle("chkConfirmarGeneroClassFinal")->setEnabled(genero->isChecked() && genero->isEnabled());
}

void TF_ParametrosCompraGadoDetalhe::HabilitaClassificacaoAutomatizada() {
    controle("cxDBRadioGroup5")->setEnabled(true);
    // Compared as text: only the value "2" opens the two code edits and their buttons; null, "1"
    // or anything else closes them.
    const bool versao2 = campo("UTILIZA_CLASS_AUTO_CARCACA").asString() == QLatin1String("2");
    for (const char* coluna : {"ID_API_CLASS_AUTO_CARCACA", "ID_QUALIDADE_CARCACA_IA"}) {
        auto* edit = controle<DBEdit>(coluna);
        edit->setEnabled(versao2);
        edit->setReadOnly(!versao2);
        controle(QStringLiteral("b_") + QLatin1String(coluna))->setEnabled(versao2);
    }
}

// ---- saving and closing ---------------------------------------------------------------------

void TF_ParametrosCompraGadoDetalhe::Grava() {
    // Restored on leaving the function, also by an exception; otherwise one failed save would make
    // GravaListaJa skip every later write.
    const QScopedValueRollback<bool> gravando(gravandoRegistro_, true);
    TF_DetailGrid5::Grava();
}

// Returns pointers to queries owned by the child lists; the caller must not delete them or keep
// them beyond the window's life.
std::vector<db::Query*> TF_ParametrosCompraGadoDetalhe::DetalhesGravados() {
    return {&ListasAbate->Q_Imprime_GTA, &ListasFiscais->Q_Paramentros_Natureza_Operacao, &ListasAbate->Q_LinhaProducao,
            &ListasFiscais->Q_TFSA};
}

void TF_ParametrosCompraGadoDetalhe::GravaListaJa(db::Query& lista) {
    if (gravandoRegistro_) return;
    // If applyUpdates() throws, commitUpdates() is not reached, so the rows remain pending for
    // another attempt.
    lista.applyUpdates();
    lista.commitUpdates();
}

void TF_ParametrosCompraGadoDetalhe::GravaParametrosAntes() {
    // A row that is not being typed needs no save. Otherwise, once saved, edit() puts it back in
    // the Edit state, so a company that was just inserted is treated as existing from here on.
    if (!MainTable->isEditing()) return;
    Grava();
    MainTable->edit();
}

void TF_ParametrosCompraGadoDetalhe::FormClose(QCloseEvent* event) {
    TF_DetailGrid5::FormClose(event);
    // Operation natures are handled after the base close, whether or not that accepted the event;
    // an exception from the base skips this step.
    ListasFiscais->GravaNaturezaOperacao();
}

// ---- next row -------------------------------------------------------------------

void TF_ParametrosCompraGadoDetalhe::B_NovoClick() {
    // The new row's values reach the controls without any click, so the rules that depend on them
    // are run again by hand.
    TF_DetailGrid5::B_NovoClick();
    DBCheckBox27Click();
    chkUtilizaDescontoLoteAbateClick();
    chkUtilizaValidadeOCClick();
}

// ---- tab navigation ----------------------------------------------------------------------------

void TF_ParametrosCompraGadoDetalhe::PageControl1Change(int indice) {
    // Pages are compared by widget instead of by number, so reordering the tabs does not break the
    // test. Entering this page returns its inner tabs to the first one.
    if (PageControl1->widget(indice) != controle("tsFaturamento")) return;
    controle<QTabWidget>("PageControl3")->setCurrentIndex(0);
    controle<QTabWidget>("PgCFunrural")->setCurrentIndex(0);
}

void TF_ParametrosCompraGadoDetalhe::PageControl3Change(int indice) {
    QWidget* pagina = controle<QTabWidget>("PageControl3")->widget(indice);
    // The accessory expenses rule is applied each time its page is shown, so the page reflects the
    // check box as it is then.
    if (pagina == controle("tsDespesasAcessorias")) DBCheckBox30Click();
    if (pagina == controle("tsFunrural")) controle<QTabWidget>("PgCFunrural")->setCurrentIndex(0);
}

void TF_ParametrosCompraGadoDetalhe::PgCFunruralChange(int indice) {
    // Only the page with the additional invoice data has inner tabs to reset; other pages are left
    // as they were.
    if (controle<QTabWidget>("PgCFunrural")->widget(indice) == controle("tsDadosAdicionaisDanfe"))
        controle<QTabWidget>("PageControlDanfe")->setCurrentIndex(0);
}
