// The rules of the ICMS group item window that follow the item's tax situation (CST) and its
// other choices: which rates may be typed, which groups apply, which values are zeroed.
#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "parameters/U_GlobalParametros.h"
#include "parameters/U_Grupo_Icms_Item.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A number read from the database as an integer; Null is 0.
int inteiro(const QVariant& v) { return static_cast<int>(db::decimalOf(v).toInt64()); }

// Item situation that opens the substitution groups even when its substitution type is not 1, and
// the one value under which the retained-tax check boxes are enabled.
const QString k060 = QStringLiteral("060");

// Enabling and painting are separate steps, so a caller must pass a colour that matches the state.
// A bare setEnabled leaves the old background.
void habilita(QWidget* controle, bool ligado, CorControle cor) {
    controle->setEnabled(ligado);
    PintaControle(controle, cor);
}

}  // namespace

// ---- item CST ------------------------------------------------------------------------------

void TF_Grupo_Icms_Item::DBEdit3Exit() {
    // The description is looked up before anything else because the later steps use it as proof
    // that the code exists: both the test below and verificarRed read a Null description as an
    // unknown CST.
    const QString cst = campo("CODIGO_SITUACAO_TRIBUTARIA").asString();
    campo("DESCRICAO_SITUACAO_TRIBUTARIA").setValue(st(cst, "descricao"));
    int tipoSt = 0;
    // With an empty edit tipoSt stays 0, so the substitution group is closed at the end unless the
    // row's code is still 060.
    if (!DBEdit3->text().isEmpty()) {
        // The user is sent back to the edit and Abort ends the handler here, before any rate,
        // reduction or group rule is applied for a code that was not found.
        if (campo("DESCRICAO_SITUACAO_TRIBUTARIA").isNull()) {
            Foca(DBEdit3);
            Dialogs::error(tr("Situação Tributária do ICMS informada não encontrada!"));
            throw Abort();
        }
        // This state is provisional. validaReducao may open the edit again, and
        // controleTributacaoMonofasica sets it once more at the end.
        habilita(DBEdit6, false, CorControle::FaceBotao);
        if (DBEdit6->text().isEmpty()) zera("reducao");
        if (edtReducaoConsumidorFinal->text().isEmpty()) zera("reducao_consumidor_final");
        verificarRed();
        tipoSt = inteiro(st(cst, "Substituicao_Tributaria"));
        const QVariant tipoTributacao = st(cst, "codigo_tipo_tributacao");
        // A CST without a taxation type leaves the row's present type alone. This must come before
        // validaReducao, which reads the type from the row and not from the CST.
        if (!tipoTributacao.isNull()) campo("codigo_tipo_tributacao").setValue(tipoTributacao);
        validaReducao();
        HabilitaCampoDiferimento(cst, edtIcmsDiferido, -1);
    } else {
        edtIcmsDiferido->setEnabled(false);
        zera("ICMS_DIFERIDO");
        habilita(DBEdit5, true, CorControle::Janela);
        habilita(DBEdit6, true, CorControle::Janela);
        zera("DESCONTA_ICMS_ISENTO");
        habilita(dbcheckDescontaIcmsIsento, false, CorControle::FaceBotao);
        campo("DESCRICAO_SITUACAO_TRIBUTARIA").clear();
    }
    controleSubstituicaoTributaria(tipoSt, cst);
    controleTributacaoMonofasica(cst);
}

// Guard for rules that need a valid CST: it returns silently when the row has a description,
// otherwise it stops the caller with Abort after telling the user.
void TF_Grupo_Icms_Item::verificarRed() {
    if (!campo("descricao_situacao_tributaria").isNull()) return;
    Foca(DBEdit3);
    Dialogs::error(tr("É necessário informar a Situação Tributária do ICMS"));
    throw Abort();
}

// Chooses by taxation type first and by the CST's reduction type second. Taxation type 2 zeroes
// and locks the rate and offers the exempt discount. For other types the rate is open: reduction
// type 0 zeroes the reduction, 1 opens only the reduction edit, 2 and 3 open both the reduction
// edit and the discount check box.
void TF_Grupo_Icms_Item::validaReducao() {
    if (inteiro(campo("codigo_tipo_tributacao").value()) == 2) {
        zera("aliquota");
        habilita(DBEdit5, false, CorControle::FaceBotao);
        dbcheckDescontaIcmsIsento->setEnabled(true);
    } else {
        habilita(DBEdit5, true, CorControle::Janela);
        const int tipoReducao = inteiro(st(campo("CODIGO_SITUACAO_TRIBUTARIA").asString(), "codigo_tipo_reducao"));
        if (tipoReducao == 0) zera("reducao");
        else habilita(DBEdit6, true, CorControle::Branco);
        if (tipoReducao == 2 || tipoReducao == 3) {
            dbcheckDescontaIcmsIsento->setEnabled(true);
        } else {
            // The row is written only when the flag is something other than 0, so a flag that is
            // already off causes no change.
            if (campo("DESCONTA_ICMS_ISENTO").asString() != QLatin1String("0")) zera("DESCONTA_ICMS_ISENTO");
            dbcheckDescontaIcmsIsento->setEnabled(false);
        }
    }
    PintaControle(dbcheckDescontaIcmsIsento, CorControle::FaceBotao);
    // Changing the enabled state fires no click, so the handler is called by hand to bring the
    // discount rate edit into line with the check box.
    dbcheckDescontaIcmsIsentoClick();
}

// A reason for the reduction can be chosen only when there is one: 10 enables the options, while
// Null, 0 and a negative value disable them.
void TF_Grupo_Icms_Item::DBEdit6Exit() { rdgMotivoReducaoAdRem->setEnabled(!vazioOuZero("reducao") && campo("reducao").asDecimal() > Decimal()); }

// Type 1 or CST 060 opens the group. With type 0 and CST 060 both the group and the retained check
// box are on; with type 1 and another CST the group is on and the check box off. The four edits
// are only painted here, their own enabled flag is not touched.
void TF_Grupo_Icms_Item::controleSubstituicaoTributaria(int tipo_tributacao, const QString& cst) {
    const bool ligado = tipo_tributacao == 1 || cst == k060;
    GroupBox1->setEnabled(ligado);
    for (DBEdit* e : {edtMargemLucro, edtReducaoSubstituicao, edtAnulacaoProporcional, edtIcmsInterno})
        PintaControle(e, ligado ? CorControle::Janela : CorControle::FaceBotao);
    DBCheckCalculaRetidoAnt->setEnabled(cst == k060);
}

// Runs last on show and after every CST exit: it decides the rate and reduction edits.
void TF_Grupo_Icms_Item::controleTributacaoMonofasica(const QString& cst) {
    // The ordinary captions, open edits and hidden controls are restored first, so a change from a
    // monophasic CST to an ordinary one leaves nothing of the earlier layout behind.
    LabelAliquota->setText(tr("Alíquota"));
    LabelReducao->setText(tr("Redução"));
    Label8->setText(QStringLiteral("%"));
    habilita(DBEdit5, true, CorControle::Janela);
    habilita(DBEdit6, true, CorControle::Janela);
    for (QWidget* w : std::initializer_list<QWidget*>{SpB_TributacaoMonofasica, lblMotivoReducaoAdRem, rdgMotivoReducaoAdRem,
                                                      lblAdRemIcmsRetido, edtAdRemIcmsRetido, lblPercAdRemIcmsRetido,
                                                      lblPercentualDestino, edtPercentualDestino, lblPercPercentualDestino})
        w->hide();
    // Done before the early return so that ordinary CSTs get the deferral rule too. For a
    // monophasic CST the deferral edit is set again below, where only 053 opens it.
    HabilitaCampoDiferimento(campo("CODIGO_SITUACAO_TRIBUTARIA").asString(), edtIcmsDiferido, -1);
    if (!SituacaoTributariaMonofasica(cst)) return;

    LabelAliquota->setText(tr("Valor ad rem ICMS"));
    LabelReducao->setText(tr("Redução ad rem ICMS"));
    Label8->setText(tr("Por Litro"));
    SpB_TributacaoMonofasica->show();
    habilita(DBEdit5, false, CorControle::FaceBotao);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAdRemIcmsRetido, rdgMotivoReducaoAdRem, edtAdRemIcmsRetido, lblPercAdRemIcmsRetido})
        w->show();
    // Same condition as in DBEdit6Exit, repeated so the options are right on show, before the user
    // has left the reduction edit.
    rdgMotivoReducaoAdRem->setEnabled(!vazioOuZero("reducao") && campo("reducao").asDecimal() > Decimal());
    const bool c015 = cst == QLatin1String("015");
    auto regra = [](QWidget* edit, bool ligado) { habilita(edit, ligado, ligado ? CorControle::Janela : CorControle::FaceBotao); };
    // Each of these edits belongs to one CST: 015 opens the destination percentage and the
    // reduction, 053 the deferral, 061 the retained value. Any other monophasic CST leaves all
    // four closed.
    regra(edtPercentualDestino, c015);
    regra(edtIcmsDiferido, cst == QLatin1String("053"));
    regra(edtAdRemIcmsRetido, cst == QLatin1String("061"));
    regra(DBEdit6, c015);
    // For 061 the value is typed in the retained edit, so the ordinary rate is zeroed, its button
    // is hidden again and the unit caption goes back to a percent sign.
    if (cst == QLatin1String("061")) {
        SpB_TributacaoMonofasica->hide();
        Label8->setText(QStringLiteral("%"));
        zera("ALIQUOTA");
    }
    // The destination percentage is visible for every monophasic CST, although only 015 lets it be
    // typed.
    for (QWidget* w : std::initializer_list<QWidget*>{lblPercentualDestino, edtPercentualDestino, lblPercPercentualDestino}) w->show();
    // The default goes in only for 015 and only when nothing useful is there. The text test also
    // catches a field that is not exactly zero but is displayed as 0,00.
    if (c015 && (vazioOuZero("ALIQUOTA_DESTINO") || edtPercentualDestino->text() == QLatin1String("0,00")))
        campo("ALIQUOTA_DESTINO").setAsDecimal(Decimal::parse("0.3333"));
}

// ---- DIFAL, poverty fund, DIEF ---------------------------------------------------------------

void TF_Grupo_Icms_Item::usaDifal() {
    // Any destination other than DE shows the DIFAL page, and the poverty fund handler is then run
    // so the rate's visibility matches the row. For DE the page is hidden and its values are
    // reset, so none remain on a page the user cannot see.
    if (campo("destino").asString() != QLatin1String("DE")) {
        MostraAba(tbsDIFAL, true);
        rdgAliqFundoPobrezaClick();
        return;
    }
    MostraAba(tbsDIFAL, false);
    for (const char* c : {"Aliquota_Interna_Dest_Difal", "Aliq_Int_Reducao_Dest_Difal", "Aliquota_Fundo_Pobreza_Difal"})
        zera(c);
    // G is the type under which rdgAliqFundoPobrezaClick shows the fund rate, so the row goes back
    // to that starting choice.
    campo("Tipo_Fundo_Pobreza_Difal").setAsString(QStringLiteral("G"));
    // The page just hidden may have been the current one, hence the move to the first page.
    PageControl1->setCurrentIndex(0);
}

// Only type G has a rate of its own. For other types the rate is hidden and, while editing,
// cleared. Outside editing only the visibility changes, which matters because usaDifal also calls
// this.
void TF_Grupo_Icms_Item::rdgAliqFundoPobrezaClick() {
    const bool geral = campo("TIPO_FUNDO_POBREZA_DIFAL").asString() == QLatin1String("G");
    edtAliquotaFundoPobreza->setVisible(geral);
    lblPercFundoPobreza->setVisible(geral);
    if (!geral && emEdicao() && !campo("ALIQUOTA_FUNDO_POBREZA_DIFAL").isNull()) campo("ALIQUOTA_FUNDO_POBREZA_DIFAL").clear();
}

// True only when the code exists as an operation of nature type DE; a Null code is answered
// without a query. Callers should note the side effect: on success both DIEF queries are closed
// and opened again so that they are read afresh, on failure they stay as they were.
bool TF_Grupo_Icms_Item::usaDief(const QVariant& codigo_natureza_operacao) {
    if (codigo_natureza_operacao.isNull()) return false;
    db::Query natureza(Data_Base(), {QStringLiteral(" SELECT NP.*"), QStringLiteral("   FROM ZORVE_MAT.NATUREZA_OPERACAO NP"),
                                     QStringLiteral("  WHERE NP.OPERACAO       = 'S'"), QStringLiteral("     AND NP.TIPO_NATUREZA = 'DE'"),
                                     QStringLiteral("    AND NP.CODIGO_NATUREZA_OPERACAO = :CODIGO_NP")});
    natureza.paramByName(QStringLiteral("CODIGO_NP")).setValue(codigo_natureza_operacao);
    natureza.open();
    if (natureza.isEmpty()) return false;
    for (db::Query* q : {&Q_DiefCom, &Q_DiefSem}) {
        q->close();
        q->open();
    }
    return true;
}

// ---- Simples Nacional ----------------------------------------------------------------------

void TF_Grupo_Icms_Item::HabilitaSimplesNacional(bool on) {
    // The general edits simply follow the argument. The substitution controls depend on the
    // exception's own CST as well, and are set further down.
    for (QWidget* e : std::initializer_list<QWidget*>{edtCSTSimplesNacional, edtAliquotaSimplesNacional, edtReducaoSimplesNacional,
                                                      memObsSimplesNacional, edtRetencaoSimplesNacional, edtPresumidoSimplesNacional})
        HabilitaCampo(e, on);
    btnCSTSimplesNacional->setEnabled(on);
    const QString cst = campo("CST_SIMPLES_NACIONAL").asString();
    const int tipoSt = inteiro(st(cst, "SUBSTITUICAO_TRIBUTARIA"));
    const auto edits = {edtMargemLucroSSN, edtReducaoSubstituicaoSSN, edtAnulacaoProporcionalSSN, edtIcmsInternoSSN};
    // Switching off returns before the deferral rule, which works from the CST alone and might
    // open the deferral edit again.
    if (!on) {
        edtIcmsDiferidoSimplesNacional->setEnabled(false);
        pnlSTSimplesNacional->setEnabled(false);
        for (DBEdit* e : edits) HabilitaCampo(e, false);
        chkCalculaRetidoSSN->setEnabled(false);
        return;
    }
    // The panel and the edits follow different tests. Type 1 opens the panel and its four edits;
    // CST 060 with another type opens the panel and the retained check box but not the edits.
    // edtCSTSimplesNacionalExit applies the same tests, so the two must change together.
    if (campo("POSSUI_EXCEC_SIMPLES_NACIONAL").asString() == QLatin1String("1") && !cst.isEmpty()) {
        pnlSTSimplesNacional->setEnabled(tipoSt == 1 || cst == k060);
        for (DBEdit* e : edits) HabilitaCampo(e, tipoSt == 1);
        chkCalculaRetidoSSN->setEnabled(cst == k060);
    }
    HabilitaCampoDiferimento(cst, edtIcmsDiferidoSimplesNacional, -1);
}

void TF_Grupo_Icms_Item::ckbPossuiExcecaoSimplesNacionalClick() {
    // Changes that arrive while another page is in front are ignored.
    if (PageControl1->currentWidget() != tabSimplesNacional) return;
    const bool marcado = ckbPossuiExcecaoSimplesNacional->isChecked();
    HabilitaSimplesNacional(marcado);
    // Runs the CST checks at once for the code already in the row. It can throw Abort if that code
    // has no description.
    if (marcado && PodeFocar(edtCSTSimplesNacional)) edtCSTSimplesNacionalExit();
}

void TF_Grupo_Icms_Item::edtCSTSimplesNacionalExit() {
    const QString cst = campo("CST_SIMPLES_NACIONAL").asString();
    // The description is written only while editing, since this handler also runs from the check
    // box, when the row may merely be on display.
    if (emEdicao()) campo("DESCRICAO_CST_SIMPLES_NACIONAL").setValue(st(cst, "descricao"));
    if (!edtCSTSimplesNacional->text().isEmpty()) {
        // An unknown code is refused only if the edit can take the focus; otherwise the user could
        // not be sent back to correct it.
        if (campo("DESCRICAO_CST_SIMPLES_NACIONAL").isNull() && PodeFocar(edtCSTSimplesNacional)) {
            edtCSTSimplesNacional->setFocus();
            Dialogs::error(tr("Situação Tributária do ICMS informada não encontrada!"));
            throw Abort();
        }
        if (emEdicao() && edtReducaoSimplesNacional->text().isEmpty()) zera("REDUCAO_SIMPLES_NACIONAL");
        const int tipoSt = inteiro(st(cst, "SUBSTITUICAO_TRIBUTARIA"));
        pnlSTSimplesNacional->setEnabled(tipoSt == 1 || cst == k060);
        for (DBEdit* e : {edtMargemLucroSSN, edtReducaoSubstituicaoSSN, edtAnulacaoProporcionalSSN, edtIcmsInternoSSN})
            HabilitaCampo(e, tipoSt == 1);
        chkCalculaRetidoSSN->setEnabled(cst == k060);
        HabilitaCampoDiferimento(cst, edtIcmsDiferidoSimplesNacional, -1);
    } else if (campo("POSSUI_EXCEC_SIMPLES_NACIONAL").asString() == QLatin1String("1")) {
        habilita(edtCSTSimplesNacional, true, CorControle::Janela);
        habilita(edtReducaoSimplesNacional, true, CorControle::Janela);
        if (emEdicao()) campo("DESCRICAO_CST_SIMPLES_NACIONAL").clear();
        edtIcmsDiferidoSimplesNacional->setEnabled(false);
        zera("ICMS_DIFERIDO_SIMPLES_NACIONAL");
    }
}

void TF_Grupo_Icms_Item::edtRetencaoSimplesNacionalExit() {
    if (!emEdicao()) return;
    const bool semRetencao = vazioOuZero("RETENCAO_SIMPLES_NACIONAL") || campo("RETENCAO_SIMPLES_NACIONAL").asDecimal() <= Decimal();
    if ((campo("ALIQUOTA_CREDITO_PRESUMIDO").isNull() || semRetencao) && !vazioOuZero("ALIQUOTA") &&
        campo("ALIQUOTA").asDecimal() > Decimal())
        campo("PRESUMIDO_SIMPLES_NACIONAL")
            .setValue(CalculaPresumido(campo("ALIQUOTA").value(), campo("REDUCAO").value(), campo("RETENCAO_SIMPLES_NACIONAL").value()));
    // A negative presumed credit becomes zero, whether it was calculated just above or was already
    // in the row.
    if (!campo("PRESUMIDO_SIMPLES_NACIONAL").isNull() && campo("PRESUMIDO_SIMPLES_NACIONAL").asDecimal() < Decimal())
        zera("PRESUMIDO_SIMPLES_NACIONAL");
}

// The formula is in the query; this only supplies its parameters and returns the first column. A
// Null retention goes in as 0, because SQL arithmetic with a Null operand gives Null. The benefit
// window calls this too, so a changed result affects both windows.
QVariant TF_Grupo_Icms_Item::CalculaPresumido(const QVariant& aliquota, const QVariant& reducao, const QVariant& retencao) {
    Q_CalculaPresumido.close();
    Q_CalculaPresumido.paramByName(QStringLiteral("aliquota_icms")).setValue(aliquota);
    Q_CalculaPresumido.paramByName(QStringLiteral("aliquota_reducao")).setValue(reducao);
    Q_CalculaPresumido.paramByName(QStringLiteral("aliquota_retencao")).setValue(retencao.isNull() ? QVariant(0) : retencao);
    Q_CalculaPresumido.open();
    return Q_CalculaPresumido.field(0).value();
}

// ---- final consumer ------------------------------------------------------------------------

void TF_Grupo_Icms_Item::HabilitaStConsumidorFinal(int tipo_st, const QString& cst, bool zeraSemSt) {
    // As in the Simples Nacional group, CST 060 opens the panel and the retained check box while
    // the four edits need type 1.
    pnlSTConsumidorFinal->setEnabled(tipo_st == 1 || cst == k060);
    for (DBEdit* e : {edtMargemLucroSSC, edtReducaoSubstituicaoSSC, edtAnulacaoProporcionalSSC, edtIcmsInternoSSC}) {
        HabilitaCampo(e, tipo_st == 1);
        PintaControle(e, tipo_st == 1 ? CorControle::Janela : CorControle::FaceBotao);
    }
    // The caller decides whether values are dropped. Leaving the CST edit passes false and keeps
    // them; RegraAbaConsumidorFinal passes the editing state, so a row on display is not written.
    // CST 060 with type 0 also loses these four values.
    if (tipo_st != 1 && zeraSemSt)
        for (const char* c : {"MARGEM_LUCRO_SSC", "REDUCAO_SUBSTITUICAO_SSC", "ANULACAO_PROPORCIONAL_SSC", "ICMS_INTERNO_SSC"})
            zera(c);
    chkCalculaRetidoSSC->setEnabled(cst == k060);
}

void TF_Grupo_Icms_Item::edt_CST_CONSUMIDOR_FINALExit() {
    const QString cst = campo("CST_CONSUMIDOR_FINAL").asString();
    campo("DESCRICAO_CST_CONSUMIDOR_FINAL").setValue(st(cst, "descricao"));
    if (!edt_CST_CONSUMIDOR_FINAL->text().isEmpty()) {
        if (campo("DESCRICAO_CST_CONSUMIDOR_FINAL").isNull() && PodeFocar(edt_CST_CONSUMIDOR_FINAL)) {
            edt_CST_CONSUMIDOR_FINAL->setFocus();
            Dialogs::error(tr("Situação Tributária do ICMS informada não encontrada!"));
            throw Abort();
        }
        if (edtReducaoConsumidorFinal->text().isEmpty()) zera("REDUCAO_CONSUMIDOR_FINAL");
        HabilitaStConsumidorFinal(inteiro(st(cst, "SUBSTITUICAO_TRIBUTARIA")), cst, false);
        HabilitaCampoDiferimento(cst, edtIcmsDiferidoConsumidorFinal, -1);
    } else {
        // An empty code closes the substitution controls without zeroing their fields.
        campo("DESCRICAO_CST_CONSUMIDOR_FINAL").clear();
        pnlSTConsumidorFinal->setEnabled(false);
        for (DBEdit* e : {edtMargemLucroSSC, edtReducaoSubstituicaoSSC, edtAnulacaoProporcionalSSC, edtIcmsInternoSSC}) {
            HabilitaCampo(e, false);
            PintaControle(e, CorControle::FaceBotao);
        }
        chkCalculaRetidoSSC->setEnabled(false);
    }
}

void TF_Grupo_Icms_Item::RegraAbaConsumidorFinal() {
    const QString cst = campo("CST_CONSUMIDOR_FINAL").asString();
    if (cst.isEmpty()) {
        pnlSTConsumidorFinal->setEnabled(false);
        for (DBEdit* e : {edtMargemLucroSSC, edtReducaoSubstituicaoSSC, edtAnulacaoProporcionalSSC, edtIcmsInternoSSC})
            PintaControle(e, CorControle::FaceBotao);
        chkCalculaRetidoSSC->setEnabled(false);
        return;
    }
    // The query is closed before its parameter changes so that the open below runs with the new
    // CST. A CST without a row counts as type 0, the same as no substitution.
    Q_SituacaoTributaria.close();
    Q_SituacaoTributaria.paramByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setValue(cst);
    Q_SituacaoTributaria.open();
    const int tipoSt = Q_SituacaoTributaria.isEmpty() ? 0 : inteiro(Q_SituacaoTributaria.field(0).value());
    HabilitaStConsumidorFinal(tipoSt, cst, emEdicao());
    // The retained calculation belongs to CST 060 alone, so the flag must not survive a change to
    // another code.
    if (cst != k060 && emEdicao()) zera("CALCULA_ICMSST_RETIDO_SSC");
}

// ---- PIS/COFINS base, anticipated ST, exempt discount -----------------------------------------

void TF_Grupo_Icms_Item::DBCB_POSSUI_EXCECAO_BASE_PIS_COFINSClick() {
    const auto deducoes = {DBCB_DEDUZ_ICMS_BASE_PIS, DBCB_DEDUZ_ICMS_BASE_COFINS, DBCB_DEDUZ_FECP_BASE_PIS, DBCB_DEDUZ_FECP_BASE_COFINS};
    // A master check box that is disabled counts as unmarked even if its tick remains. While
    // editing, each run with it marked writes the company's settings over the four deductions, so
    // calling this merely to refresh the screen would lose the user's choices.
    if (DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS->isEnabled() && DBCB_POSSUI_EXCECAO_BASE_PIS_COFINS->isChecked()) {
        for (DBCheckBox* c : deducoes) c->setEnabled(true);
        pr_HabilitaExcecaoBaseCalculoPisCofins();
        return;
    }
    if (emEdicao())
        for (const char* c : {"DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
            zera(c);
    for (DBCheckBox* c : deducoes) c->setEnabled(false);
}

// Copies the current company's deductions into the row. The query turns Null into 0, so the four
// fields receive a definite value; if the company has no row they stay unchanged.
void TF_Grupo_Icms_Item::pr_HabilitaExcecaoBaseCalculoPisCofins() {
    if (!emEdicao()) return;
    db::Query empresa(Data_Base(), {QStringLiteral("select nvl(deduz_icms_pis,0)deduz_icms_pis,"),
                                    QStringLiteral("nvl(deduz_icms_cofins,0)deduz_icms_cofins,"),
                                    QStringLiteral("nvl(deduz_fecp_base_cofins,0)deduz_fecp_base_cofins,"),
                                    QStringLiteral("nvl(deduz_fecp_base_pis,0)deduz_fecp_base_pis"),
                                    QStringLiteral("from zorve_fis.empresa where codigo_empresa = :codigo_empresa")});
    empresa.paramByName(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual());
    empresa.open();
    if (empresa.isEmpty()) return;
    campo("DEDUZ_ICMS_BASE_PIS").setValue(empresa.fieldByName(QStringLiteral("deduz_icms_pis")).value());
    campo("DEDUZ_FECP_BASE_PIS").setValue(empresa.fieldByName(QStringLiteral("deduz_fecp_base_pis")).value());
    campo("DEDUZ_ICMS_BASE_COFINS").setValue(empresa.fieldByName(QStringLiteral("deduz_icms_cofins")).value());
    campo("DEDUZ_FECP_BASE_COFINS").setValue(empresa.fieldByName(QStringLiteral("deduz_fecp_base_cofins")).value());
}

// Suggests the item's rate as the operation rate. With ALIQUOTA 18, an empty, zero or negative
// ICMS_OPERACAO becomes 18, while 7 stays 7. A rate of zero suggests nothing.
void TF_Grupo_Icms_Item::DBEdit20Exit() {
    if (!emEdicao()) return;
    const bool semOperacao = vazioOuZero("ICMS_OPERACAO") || campo("ICMS_OPERACAO").asDecimal() <= Decimal();
    if (semOperacao && !vazioOuZero("ALIQUOTA") && campo("ALIQUOTA").asDecimal() > Decimal())
        campo("ICMS_OPERACAO").setValue(campo("ALIQUOTA").value());
}

void TF_Grupo_Icms_Item::cxDBRG_TipoDocumentoIcmsstAntecClick() { HabilitaCodigoDae(); }

// Document type G takes no DAE code, so the edit is closed and, while editing, a code left from
// another type is cleared.
void TF_Grupo_Icms_Item::HabilitaCodigoDae() {
    const bool gnre = campo("TIPO_DOCUMENTO_ICMSST_ANTEC").asString() == QLatin1String("G");
    habilita(DBEdit_CODIGO_DAE, !gnre, gnre ? CorControle::FaceBotao : CorControle::Janela);
    if (gnre && emEdicao() && !campo("CODIGO_DAE").isNull()) campo("CODIGO_DAE").clear();
}

void TF_Grupo_Icms_Item::dbcheckDescontaIcmsIsentoClick() {
    // Both tests are needed: validaReducao can disable the check box while it is still ticked, and
    // the rate must then be closed too.
    const bool ligado = dbcheckDescontaIcmsIsento->isEnabled() && dbcheckDescontaIcmsIsento->isChecked();
    habilita(edtAliquotaDescontoIcmsIsento, ligado, ligado ? CorControle::Janela : CorControle::FaceBotao);
}
