// The dependent controls of the parameters detail window: each governing check box or
// radio group enables (and sometimes clears) what depends on it.
#include "framework/C_Controles.h"
#include "framework/U_PesquisaGlobal5.h"
#include "parameters/U_ParametrosCompraGado.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "parameters/U_Grupo_Icms.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "platform/widgets/Windows.h"

#include <QEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// Runs its handler when the control loses the focus, whatever was typed.
class TAoSair : public QObject {
public:
    // The watched control is also the parent, so Qt deletes this filter together with it. That is
    // why the callers use a bare new and keep no pointer.
    TAoSair(QObject* controle, std::function<void()> aoSair) : QObject(controle), aoSair_(std::move(aoSair)) {
        controle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        // The handler runs before the control itself processes the event, and returning false lets
        // that processing go on. Qt also sends FocusOut when the window loses activation or a
        // popup opens, so a handler must tolerate being run repeatedly.
        if (evento->type() == QEvent::FocusOut) aoSair_();
        return false;
    }

private:
    std::function<void()> aoSair_;
};

// Each name is a code edit, and with the prefix "b_" it is also the name of the button beside it.
// Renaming one control means renaming its partner.
constexpr const char* kEditsMortos[] = {"TIPIFICACAO_MORTOS", "QUALIDADE_MORTOS", "TIPIFICACAO_SEQUESTRO", "QUALIDADE_SEQUESTRO"};
// Field names rather than controls: each of the four codes above is followed by its description,
// so that clearing the codes leaves no orphaned text behind.
constexpr const char* kColunasMortos[] = {"TIPIFICACAO_MORTOS",    "DESCRICAO_DESTINO_MORTOS",  "QUALIDADE_MORTOS",
                                          "DESCRICAO_QUALIDADE_MORTOS", "TIPIFICACAO_SEQUESTRO", "DESCRICAO_DESTINO_SEQUEST",
                                          "QUALIDADE_SEQUESTRO",   "DESCRICAO_QUALIDADE_SEQUEST"};
// Each name serves both as a field of the record and as the name of the control that shows it, so
// the two must stay identical.
constexpr const char* kImpressorasSimultaneas[] = {"IMPRIMIR_P1_TRASEIRO", "IMPRIMIR_P1_DIANTEIRO", "IMPRIMIR_P1_PONTA_AGULHA",
                                                   "IMPRIMIR_P2_TRASEIRO", "IMPRIMIR_P2_DIANTEIRO", "IMPRIMIR_P2_PONTA_AGULHA"};
constexpr const char* kEditsBonificacao[] = {"edtRCMMinimo", "edtRCMMaximo", "edtIndiceMinimo", "edtIndiceMaximo"};

// Enabled state and colour change together. The caller may choose the colour for the enabled
// state, but a disabled control gets FaceBotao.
void habilitaPintando(QWidget* controle, bool on, CorControle ligado = CorControle::Janela) {
    controle->setEnabled(on);
    PintaControle(controle, on ? ligado : CorControle::FaceBotao);
}

}  // namespace

// Connects the controls to their rules by name, so the controls must already exist when this is
// called.
void TF_ParametrosCompraGadoDetalhe::LigaRegras() {
    for (const TCodigo& codigo : codigos_) LigaCodigo(codigo);

    // Qt emits clicked for user actions and click(), but not for setChecked(). A state set from
    // code therefore does not run the rule through these connections.
    auto aoClicar = [this](const char* nome, void (TF_ParametrosCompraGadoDetalhe::*regra)()) {
        connect(controle<QAbstractButton>(nome), &QAbstractButton::clicked, this, guard([this, regra] { (this->*regra)(); }));
    };
    using J = TF_ParametrosCompraGadoDetalhe;
    aoClicar("DBCheckBox33", &J::DBCheckBox33Click);
    aoClicar("DBCheckBoxEtiquetaCouro", &J::DBCheckBoxEtiquetaCouroClick);
    aoClicar("DBCheckBoxFundesaCalcular", &J::DBCheckBoxFundesaCalcularClick);
    aoClicar("DBChckInformaGeneroPonto1", &J::DBChckInformaGeneroPonto1Click);
    aoClicar("DBCheckBox27", &J::DBCheckBox27Click);
    aoClicar("chkUtilizaDescontoLoteAbate", &J::chkUtilizaDescontoLoteAbateClick);
    aoClicar("chkUtilizaValidadeOC", &J::chkUtilizaValidadeOCClick);
    // Shares the handler of the line above, which reads chkUtilizaValidadeOC whichever of the two
    // boxes was clicked. A click here just applies that box's state again.
    aoClicar("chkBloqueiaNegociacaoOC", &J::chkUtilizaValidadeOCClick);
    aoClicar("ckbDescontarFundeinfra", &J::ckbDescontarFundeinfraClick);
    aoClicar("chkDescontarFundepec", &J::chkDescontarFundepecClick);
    aoClicar("DBCheckBoxUtilizaTFSA", &J::DBCheckBoxUtilizaTFSAClick);
    aoClicar("chkNomenclaturaPadrao", &J::chkNomenclaturaPadraoClick);
    aoClicar("DBCheckBox30", &J::DBCheckBox30Click);
    aoClicar("DBCkB_Bonificacao", &J::DBCkB_BonificacaoClick);
    aoClicar("DBChk_AnimaisMortos", &J::DBChk_AnimaisMortosClick);
    aoClicar("chkEtqSimultaneas", &J::chkEtqSimultaneasClick);
    // As with the OC pair, the shared handler looks only at chkEtqSimultaneas.
    aoClicar("chkApontamentoOcorrencia", &J::chkEtqSimultaneasClick);
    aoClicar("DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1",
             &J::DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1Click);
    aoClicar("rb_razao_social", &J::rb_razao_socialClick);
    aoClicar("rb_outra", &J::rb_outraClick);
    aoClicar("bGrupoIcms", &J::bGrupoIcmsClick);
    aoClicar("bAdicionaVariavelFolha", &J::bAdicionaVariavelFolhaClick);
    aoClicar("bAdicionaVariavelReceita", &J::bAdicionaVariavelReceitaClick);

    auto aoMudar = [this](const char* nome, void (TF_ParametrosCompraGadoDetalhe::*regra)()) {
        connect(controle<DBRadioGroup>(nome), &DBRadioGroup::changed, this, guard([this, regra] { (this->*regra)(); }));
    };
    aoMudar("DBRadioGroup1", &J::DBRadioGroup1Click);
    aoMudar("rdgModoClassificacaoFinal", &J::rdgModoClassificacaoFinalChange);
    aoMudar("cxDBRadioGroup5", &J::cxDBRadioGroup5Click);
    // activated is emitted when the user picks an item, even the one already selected, and not
    // when code changes the index.
    connect(controle<DBComboBox>("cmbTipoLote"), &QComboBox::activated, this, guard([this] { cmbTipoLoteClick(); }));

    // These two boxes already have a click rule. Running it again on leaving the box brings the
    // dependent edits in line if the state was changed without a click, and the repetition is
    // harmless because the rule only derives enabled state and colour from the tick.
    new TAoSair(controle("chkNomenclaturaPadrao"), guard([this] { chkNomenclaturaPadraoClick(); }));
    new TAoSair(controle("DBCkB_Bonificacao"), guard([this] { DBCkB_BonificacaoClick(); }));
    new TAoSair(controle("dbeLocalRecebimentoAnimais"), guard([this] { dbeLocalRecebimentoAnimaisExit(); }));
    // The three PF parts share one total, recomputed both on entering and on leaving an edit; the
    // PJ parts below do it only on leaving.
    for (const char* pf : {"edtFUNRURAL_PF_CONTRIBUICAO", "FUNRURAL_PF_GILRAL", "FUNRURAL_PF_SENAR"}) {
        controle<DBEdit>(pf)->onExit = [this] { edtFUNRURAL_PF_CONTRIBUICAOExit(); };
        controle<DBEdit>(pf)->onEnter = [this] { edtFUNRURAL_PF_CONTRIBUICAOExit(); };
    }
    for (const char* pj : {"edtFUNRURAL_PJ_CONTRIBUICAO", "FUNRURAL_PJ_GILRAL", "FUNRURAL_PJ_SENAR"})
        controle<DBEdit>(pj)->onExit = [this] { edtFUNRURAL_PJ_CONTRIBUICAOExit(); };

    connect(PageControl1, &QTabWidget::currentChanged, this, guard([this](int i) { PageControl1Change(i); }));
    connect(controle<QTabWidget>("PageControl3"), &QTabWidget::currentChanged, this,
            guard([this](int i) { PageControl3Change(i); }));
    connect(controle<QTabWidget>("PgCFunrural"), &QTabWidget::currentChanged, this,
            guard([this](int i) { PgCFunruralChange(i); }));
    // Showing a page of "Abate" starts it on its first inner page.
    auto* abate = controle<QTabWidget>("PageControlAbate");
    connect(abate, &QTabWidget::currentChanged, this, [this, abate](int i) {
        // Pages are recognised by widget and not by index, so reordering the tabs does not break
        // the rule.
        if (abate->widget(i) == controle("tsAbateGeral")) controle<QTabWidget>("PageControlAbateGeral")->setCurrentIndex(0);
        if (abate->widget(i) == controle("tbRastreabilidade"))
            controle<QTabWidget>("PageControlRastreabilidade")->setCurrentIndex(0);
    });
    auto* rastreabilidade = controle<QTabWidget>("PageControlRastreabilidade");
    // This also runs when the handler above sends this tab control back to page 0, provided
    // another page was showing, since currentChanged is emitted only on a real change.
    connect(rastreabilidade, &QTabWidget::currentChanged, this, [this, rastreabilidade](int i) {
        if (rastreabilidade->widget(i) == controle("tsPontoControle"))
            controle<QTabWidget>("PageControlPontoControle")->setCurrentIndex(0);
    });
}

// ---- routines the rules share -------------------------------------------------------------------

void TF_ParametrosCompraGadoDetalhe::HabilitaOcorrenciaDevolucao(bool on) {
    for (const char* nome : {"CODIGO_OCORRENCIA_DEV_PFISICA", "OBS_OCORRENCIA_DEV_PFISICA"})
        habilitaPintando(controle(nome), on, CorControle::Branco);
    // The button is only enabled or disabled; the colour is for the edits.
    controle("b_CODIGO_OCORRENCIA_DEV_PFISICA")->setEnabled(on);
}

void TF_ParametrosCompraGadoDetalhe::HabilitaNomenclaturaComplemento(bool on) {
    for (const char* nome : {"edtCodigoItemComplemento", "edtDescricaoItemComplemento"})
        habilitaPintando(controle(nome), on, CorControle::Branco);
}

// The check box must be both ticked and enabled. A ticked box that is itself disabled closes the
// group, so this has to be run again after anything that changes the enabled state of
// DBCheckBox30.
void TF_ParametrosCompraGadoDetalhe::HabilitaDespesasAcessorias() {
    auto* imprime = controle<DBCheckBox>("DBCheckBox30");
    HabilitaControles(controle("grpDespesasAcessorias"), imprime->isChecked() && imprime->isEnabled() ? 1 : 0);
}

void TF_ParametrosCompraGadoDetalhe::HabilitaTamanhoCracha() {
    const bool cracha = controle<DBRadioGroup>("DBRadioGroup1")->itemIndex() == 0;
    auto* tamanho = controle<DBEdit>("edtTamanhoCracha");
    tamanho->setEnabled(cracha);
    // Read-only is lifted for the first option and not put back for the others, where disabling
    // the edit already blocks typing.
    if (cracha) tamanho->setReadOnly(false);
}

// Depends on the first option of the classification mode, like the routine below, but hides its
// control where the other only disables it.
void TF_ParametrosCompraGadoDetalhe::HabilitaLocalImpressaoRastreado() {
    controle("rdgLocalImpressaoRastreado")->setVisible(controle<DBRadioGroup>("rdgModoClassificacaoFinal")->itemIndex() == 0);
}

void TF_ParametrosCompraGadoDetalhe::HabilitaCarcacaForaSequencia() {
    controle("chkCarcacaForaSequencia")->setEnabled(controle<DBRadioGroup>("rdgModoClassificacaoFinal")->itemIndex() == 0);
}

// ---- the click rules ------------------------------------------------------------------------------

void TF_ParametrosCompraGadoDetalhe::DBCheckBox33Click() {
    HabilitaOcorrenciaDevolucao(controle<DBCheckBox>("DBCheckBox33")->isChecked());
}

void TF_ParametrosCompraGadoDetalhe::DBCheckBoxEtiquetaCouroClick() {
    HabilitaControles(controle("grpEtiquetaCouro"), controle<DBCheckBox>("DBCheckBoxEtiquetaCouro")->isChecked() ? 1 : 0);
}

void TF_ParametrosCompraGadoDetalhe::DBCheckBoxFundesaCalcularClick() {
    const bool calcula = controle<DBCheckBox>("DBCheckBoxFundesaCalcular")->isChecked();
    HabilitaControles(controle("grpFundesa"), calcula ? 1 : 0);
    // The two code edits use the Menu colour when off, not the FaceBotao of habilitaPintando, so
    // they are painted separately here.
    for (const char* nome : {"FUNDESA_CODIGO_INDICE", "FUNDESA_CODIGO_TIPO_IMPOSTO"})
        PintaControle(controle(nome), calcula ? CorControle::Janela : CorControle::Menu);
}

void TF_ParametrosCompraGadoDetalhe::DBChckInformaGeneroPonto1Click() {
    // Only the enabled state follows; the tick of the dependent box is left as it was.
    controle("chkConfirmarGeneroClassFinal")->setEnabled(controle<DBCheckBox>("DBChckInformaGeneroPonto1")->isChecked());
}

void TF_ParametrosCompraGadoDetalhe::DBCheckBox27Click() {
    habilitaPintando(controle("cmbQuandoImprimir"), controle<DBCheckBox>("DBCheckBox27")->isChecked());
}

void TF_ParametrosCompraGadoDetalhe::chkUtilizaDescontoLoteAbateClick() {
    // Outside an edit or insert the whole rule is skipped, including the enabling and painting of
    // the percentage.
    if (!MainTable->isEditing()) return;
    const bool desconta = controle<DBCheckBox>("chkUtilizaDescontoLoteAbate")->isChecked();
    habilitaPintando(controle("edtPercentualDescontoAbate"), desconta);
    // Turning the discount off stores 0, so no old percentage stays in the record behind a
    // disabled edit.
    if (!desconta) campo("PERC_DESCONTO_ACERTO_PRECO").setAsInteger(0);
}

void TF_ParametrosCompraGadoDetalhe::DBRadioGroup1Click() { HabilitaTamanhoCracha(); }

void TF_ParametrosCompraGadoDetalhe::chkUtilizaValidadeOCClick() {
    const bool valida = controle<DBCheckBox>("chkUtilizaValidadeOC")->isChecked();
    auto* dias = controle<DBEdit>("edtDiasValidadeOC");
    habilitaPintando(dias, valida);
    if (valida) return;
    // With validity off, the days become 0. While the record is being edited this goes through the
    // field; otherwise only the displayed text changes and the record is not touched.
    if (MainTable->isEditing()) campo("DIAS_VALIDADE_OC").setAsInteger(0);
    else dias->setText(QStringLiteral("0"));
}

void TF_ParametrosCompraGadoDetalhe::ckbDescontarFundeinfraClick() {
    const bool fundeinfra = controle<DBCheckBox>("ckbDescontarFundeinfra")->isChecked();
    // Fundeinfra cannot be turned on while Fundepec is ticked. The user is warned, the field goes
    // back to 0, and Abort ends the handler before the default description below is filled in.
    if (fundeinfra && controle<DBCheckBox>("chkDescontarFundepec")->isChecked()) {
        Dialogs::warning(tr("Atenção! Desative a geração do Fundepec para ativar o Fundeinfra."));
        campo("DESCONTAR_FUNDEINFRA").setAsInteger(0);
        throw Abort();
    }
    // The default is written only into an empty description, so a text the user has entered
    // survives switching the option off and on.
    if (fundeinfra && campo("DESCRICAO_CAMPO_FUNDEINFRA").asString().isEmpty())
        campo("DESCRICAO_CAMPO_FUNDEINFRA").setAsString(QStringLiteral("Desc. Fundeinfra"));
}

void TF_ParametrosCompraGadoDetalhe::chkDescontarFundepecClick() {
    // Unticking changes nothing here: the description and the rate stay in the record.
    if (!controle<DBCheckBox>("chkDescontarFundepec")->isChecked()) return;
    if (campo("DESCRICAO_CAMPO_FUNDEPEC").asString().isEmpty())
        campo("DESCRICAO_CAMPO_FUNDEPEC").setAsString(QStringLiteral("Desc. Fundepec"));
    // A blank rate becomes 0.25; one that is already filled in is kept.
    if (campo("ALIQUOTA_FUNDEPEC").asString().isEmpty()) campo("ALIQUOTA_FUNDEPEC").setAsDecimal(Decimal::parse("0.25"));
}

void TF_ParametrosCompraGadoDetalhe::DBCheckBoxUtilizaTFSAClick() { HabilitaTFSA(); }

void TF_ParametrosCompraGadoDetalhe::chkNomenclaturaPadraoClick() {
    HabilitaNomenclaturaComplemento(controle<DBCheckBox>("chkNomenclaturaPadrao")->isChecked());
}

void TF_ParametrosCompraGadoDetalhe::DBCheckBox30Click() { HabilitaDespesasAcessorias(); }

void TF_ParametrosCompraGadoDetalhe::rdgModoClassificacaoFinalChange() {
    HabilitaLocalImpressaoRastreado();
    HabilitaCarcacaForaSequencia();
}

void TF_ParametrosCompraGadoDetalhe::cmbTipoLoteClick() {
    // The lot check belongs to the list window, reached as this window's parent. With a parent of
    // another type the cast gives null and nothing happens.
    if (auto* lista = qobject_cast<TF_ParametrosCompraGado*>(parentWidget())) lista->HabilitaDesabilitaCheckLote();
}

void TF_ParametrosCompraGadoDetalhe::DBCkB_BonificacaoClick() {
    const bool bonifica = controle<DBCheckBox>("DBCkB_Bonificacao")->isChecked();
    // Only access and colour change; the limits already entered keep their values when the bonus
    // is switched off.
    for (const char* nome : kEditsBonificacao) habilitaPintando(controle(nome), bonifica);
}

void TF_ParametrosCompraGadoDetalhe::DBChk_AnimaisMortosClick() {
    const bool informa = controle<DBCheckBox>("DBChk_AnimaisMortos")->isChecked();
    for (const char* nome : kEditsMortos) {
        habilitaPintando(controle(nome), informa);
        controle(QStringLiteral("b_") + QLatin1String(nome))->setEnabled(informa);
    }
    // The controls follow the box in any state of the table, but the columns are cleared only when
    // the box is unticked during an edit. Viewing a record thus never erases its data.
    if (informa || !MainTable->isEditing()) return;
    for (const char* coluna : kColunasMortos) campo(coluna).clear();
}

void TF_ParametrosCompraGadoDetalhe::chkEtqSimultaneasClick() {
    if (!MainTable->isEditing()) return;
    const bool simultaneas = controle<DBCheckBox>("chkEtqSimultaneas")->isChecked();
    for (const char* coluna : kImpressorasSimultaneas) {
        // Each printer column is set to 0 as its control is disabled, so unticking the box leaves
        // none of the six selected.
        if (!simultaneas) campo(coluna).setAsInteger(0);
        controle(coluna)->setEnabled(simultaneas);
    }
}

void TF_ParametrosCompraGadoDetalhe::DBCheckBoxUtilizaToleranciaDesclassificacaoIdadePonto1Click() { HabilitaToleranciaIdade(); }

void TF_ParametrosCompraGadoDetalhe::cxDBRadioGroup5Click() {
    HabilitaClassificacaoAutomatizada();
    // The option is read from the field and not from the radio group, so the group must have
    // stored its choice before it emits changed. Any value other than "2" clears the API and the
    // default quality, codes and descriptions alike.
    if (campo("UTILIZA_CLASS_AUTO_CARCACA").asString() == QLatin1String("2")) return;
    for (const char* coluna : {"ID_API_CLASS_AUTO_CARCACA", "DESC_API_CLASS_AUTO_CARCACA", "ID_QUALIDADE_CARCACA_IA",
                               "DESCR_QUAL_PADRAO_CARCACA"})
        campo(coluna).clear();
}

// Together with rb_outraClick this keeps one of the two buttons selected: if this one turns out
// unchecked, the other is checked and its edit shown. setChecked() does not emit clicked, so the
// two handlers do not set each other off.
void TF_ParametrosCompraGadoDetalhe::rb_razao_socialClick() {
    auto* outra = controle<DBEdit>("edtIdentificacaoEmpresa");
    if (!controle<QRadioButton>("rb_razao_social")->isChecked()) {
        controle<QRadioButton>("rb_outra")->setChecked(true);
        outra->setVisible(true);
        return;
    }
    outra->setVisible(false);
    outra->clear();
    // Choosing the company name discards the alternative identification. The edit's text is
    // cleared in any case, the stored field only while the record is being edited.
    if (MainTable->isEditing()) campo("IDENTIFICACAO_EMPRESA_ESCALA").clear();
}

void TF_ParametrosCompraGadoDetalhe::rb_outraClick() {
    const bool outra = controle<QRadioButton>("rb_outra")->isChecked();
    if (!outra) controle<QRadioButton>("rb_razao_social")->setChecked(true);
    // Only visibility changes here; no text is cleared or filled in.
    controle("edtIdentificacaoEmpresa")->setVisible(outra);
}

void TF_ParametrosCompraGadoDetalhe::dbeLocalRecebimentoAnimaisExit() {
    auto* local = controle<DBEdit>("dbeLocalRecebimentoAnimais");
    // Text made only of spaces counts as missing.
    if (!local->text().trimmed().isEmpty()) return;
    Dialogs::warning(tr("Atenção! Informe o Local Recebimento de Animais."));
    // The focus is still moving when this runs, so it is asked for again from the event loop, once
    // that move is over. Passing the edit as context makes Qt drop the call if the edit is
    // destroyed first.
    QTimer::singleShot(0, local, [local] { local->setFocus(Qt::OtherFocusReason); });
}

namespace {
// Null parts are skipped, so they count as zero: 1.2, null and 0.1 give 1.3.
Decimal soma(const db::Field& a, const db::Field& b, const db::Field& c) {
    Decimal total;
    for (const db::Field* f : {&a, &b, &c})
        if (!f->isNull()) total = total + f->asDecimal();
    return total;
}
}  // namespace

// The sum is taken from the fields, not from the text in the edits, so an edit must have passed
// its value to its field before onExit is called. Without an edit in progress the total is left
// alone.
void TF_ParametrosCompraGadoDetalhe::edtFUNRURAL_PF_CONTRIBUICAOExit() {
    if (!MainTable->isEditing()) return;
    campo("FUNRURAL_PF_TOTAL").setAsDecimal(soma(campo("FUNRURAL_PF_CONTRIBUICAO"), campo("FUNRURAL_PF_GILRAL"), campo("FUNRURAL_PF_SENAR")));
}

void TF_ParametrosCompraGadoDetalhe::edtFUNRURAL_PJ_CONTRIBUICAOExit() {
    if (!MainTable->isEditing()) return;
    campo("FUNRURAL_PJ_TOTAL").setAsDecimal(soma(campo("FUNRURAL_PJ_CONTRIBUICAO"), campo("FUNRURAL_PJ_GILRAL"), campo("FUNRURAL_PJ_SENAR")));
}

void TF_ParametrosCompraGadoDetalhe::bAdicionaVariavelFolhaClick() { AdicionaVariavel("mmDadosFolha"); }
void TF_ParametrosCompraGadoDetalhe::bAdicionaVariavelReceitaClick() { AdicionaVariavel("mmDadosReceita"); }

// The placeholders the Funrural invoice texts may carry, put in at the caret.
void TF_ParametrosCompraGadoDetalhe::AdicionaVariavel(const char* nome) {
    auto* memo = controle<DBMemo>(nome);
    // The memo takes the focus before the search opens, so the user comes back to the text being
    // composed.
    memo->setFocus();
    // The query reads no table: the VALUES list is itself the list of placeholders, so offering
    // another one means adding a row here. The code that fills in the invoice text must know the
    // same spelling.
    const QVariant campoEscolhido = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT v.\"Campo\", v.\"Significado\" FROM (VALUES ('<aliquota_funrural>', 'Percentual aliquota funrural aplicado'), "
                       "('<valor_funrural>', 'Valor funrural calculado')) AS v(\"Campo\", \"Significado\") ORDER BY v.\"Campo\""),
        1, 2, 1, pgWordSearch);
    // A null result leaves the memo as it was. Otherwise the text goes in at the cursor, replacing
    // a selection if there is one.
    if (campoEscolhido.isNull()) return;
    memo->insertPlainText(campoEscolhido.toString());
}

void TF_ParametrosCompraGadoDetalhe::bGrupoIcmsClick() {
    // The focus goes to the code edit first, if it exists and is enabled, since a disabled widget
    // cannot take it.
    if (auto* codigo = controle("CODIGO_GRUPO_ICMS"); codigo && codigo->isEnabled()) codigo->setFocus();
    F_Grupo_Icms = new TF_Grupo_Icms(this);
    // The global pointer is valid only while the dialog is open. The guard deletes the window and
    // resets the pointer even if showModal throws, and deleting it also removes it from its
    // parent's children, so it is not deleted twice.
    const auto libera = qScopeGuard([] {
        delete F_Grupo_Icms;
        F_Grupo_Icms = nullptr;
    });
    showModal(F_Grupo_Icms);
}
