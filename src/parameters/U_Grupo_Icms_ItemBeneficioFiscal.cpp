// The ICMS group item's fiscal benefits: the list on the item window, its buttons, a new
// benefit's defaults and the checks a benefit passes before it is stored.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "parameters/U_Grupo_Icms_Item.h"
#include "parameters/U_Grupo_Icms_Item_BeneficioFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"

#include <QPushButton>

namespace ListasItemGrupoIcms {

// One row per benefit of the item bound to :sequencial_item_grupo_icms, ordered by company and UF.
// The two computed rates depend on uf: a row without UF takes the general rate and reduction, with
// null shown as 0, while a row with UF takes its own credit and retention rates. With uf null and
// aliquota_beneficio_fiscal 7 the list shows 7; with uf set and aliquota_credito_presumido 12 it
// shows 12. The left joins keep a benefit in the list even when a code it refers to has no match.
QStringList beneficioFiscalSql() {
    return {
        QStringLiteral("select b.id_grupo_icms_beneficio_fiscal, b.sequencial_item_grupo_icms, b.beneficio_fiscal, b.codigo_empresa,"),
        QStringLiteral("       b.uf, b.aliquota_credito_presumido, b.aliquota_retencao, b.decreto, b.aliquota_custo_icms,"),
        QStringLiteral("       b.codigo_ajuste, b.codigo_ajuste_apuracao, b.id_historico_icms, b.observacao,"),
        QStringLiteral("       b.gerar_titulo_pagar_retencao, b.empresa_local_retencao, b.especie_retencao, b.fornecedor_retencao,"),
        QStringLiteral("       b.conta_contabil_retencao, b.objeto_custo_retencao, b.aliquota_beneficio_fiscal,"),
        QStringLiteral("       b.reducao_beneficio_fiscal, nvl(b.possui_resolucao_sefaz_33, 0) possui_resolucao_sefaz_33,"),
        QStringLiteral("       e.razao_social, v.descricao_beneficio_fiscal,"),
        QStringLiteral("       case when b.uf is null then nvl(b.aliquota_beneficio_fiscal, 0) else b.aliquota_credito_presumido end"),
        QStringLiteral("         aliquota_credito_beneficio,"),
        QStringLiteral("       case when b.uf is null then nvl(b.reducao_beneficio_fiscal, 0) else b.aliquota_retencao end"),
        QStringLiteral("         aliquota_retencao_beneficio,"),
        QStringLiteral("       CAST(nvl(zorve_ven.pkg_grupo_icms_beneficiofiscal_formula_beneficio(b.beneficio_fiscal, b.uf, 'N'),"),
        QStringLiteral("                'Fórmula para Cálculo ainda não definida! Realize a parametrização no Cadastro de Fórmulas "
                       "Benefício Fiscal') AS varchar(4000)) formula,"),
        QStringLiteral("       h.descricao historico_icms, el.razao_social nome_empresa, et.codigo_especie, et.descricao nome_especie,"),
        QStringLiteral("       f.razao_social nome_fornecedor, cc.descricao nome_conta_contabil, cc.conta, oc.descricao nome_obj_custo"),
        QStringLiteral("  from zorve_ven.grupo_icms_beneficio_fiscal b"),
        QStringLiteral("  left join zorve_fis.empresa e on e.codigo_empresa = b.codigo_empresa"),
        QStringLiteral("  left join zorve_ven.v_beneficio_fiscal v on v.codigo_beneficio_fiscal = b.beneficio_fiscal"),
        QStringLiteral("  left join zorve_fis.historico_icms h on h.id_historico_icms = b.id_historico_icms"),
        QStringLiteral("  left join zorve_fis.empresa el on el.codigo_empresa = b.empresa_local_retencao"),
        QStringLiteral("  left join zorve_fin.especie_titulo et on et.sequencial_especie_titulo = b.especie_retencao"),
        QStringLiteral("  left join zorve_mat.fornecedor f on f.codigo_fornecedor = b.fornecedor_retencao"),
        QStringLiteral("  left join zorve_fis.conta_contabil cc on cc.codigo_conta_contabil = b.conta_contabil_retencao"),
        QStringLiteral("  left join zorve_ger.objeto_custo oc on oc.codigo_objeto_custo = b.objeto_custo_retencao"),
        QStringLiteral(" where b.sequencial_item_grupo_icms = :sequencial_item_grupo_icms"),
        QStringLiteral(" order by b.codigo_empresa, b.uf")};
}

// Builds the update, insert and delete statements from one column list, so the three stay in step.
// The names, descriptions and computed rates that the select adds are left out because they are
// not columns of this table.
db::UpdateSql beneficioFiscalUpd() {
    // A column missing here is neither inserted nor updated, even if the window edits it. The key
    // stays out because the update must not change it; the insert adds it separately.
    static const char* const colunas[] = {
        "SEQUENCIAL_ITEM_GRUPO_ICMS", "BENEFICIO_FISCAL", "CODIGO_EMPRESA", "UF", "ALIQUOTA_CREDITO_PRESUMIDO",
        "ALIQUOTA_RETENCAO", "DECRETO", "ALIQUOTA_CUSTO_ICMS", "CODIGO_AJUSTE", "CODIGO_AJUSTE_APURACAO", "ID_HISTORICO_ICMS",
        "OBSERVACAO", "GERAR_TITULO_PAGAR_RETENCAO", "EMPRESA_LOCAL_RETENCAO", "ESPECIE_RETENCAO", "FORNECEDOR_RETENCAO",
        "CONTA_CONTABIL_RETENCAO", "OBJETO_CUSTO_RETENCAO", "ALIQUOTA_BENEFICIO_FISCAL", "REDUCAO_BENEFICIO_FISCAL",
        "POSSUI_RESOLUCAO_SEFAZ_33"};
    // Both lists start with the key and then grow together in the loop, which keeps each inserted
    // value at the position of its column name.
    QStringList sets, nomes{QStringLiteral("ID_GRUPO_ICMS_BENEFICIO_FISCAL")}, valores{QStringLiteral(":ID_GRUPO_ICMS_BENEFICIO_FISCAL")};
    for (const char* c : colunas) {
        // arg() replaces both occurrences of %1, so DECRETO becomes "DECRETO = :DECRETO".
        sets << QStringLiteral("       %1 = :%1").arg(QLatin1String(c));
        nomes << QLatin1String(c);
        valores << QStringLiteral(":%1").arg(QLatin1String(c));
    }
    QStringList modifica{QStringLiteral("update zorve_ven.grupo_icms_beneficio_fiscal set")};
    // Joining first puts a comma after each assignment except the last; splitting again gives one
    // list entry per line of SQL.
    modifica << sets.join(QStringLiteral(",\n")).split(u'\n');
    // The OLD_ parameter identifies the row by the key it had when it was read.
    modifica << QStringLiteral(" where ID_GRUPO_ICMS_BENEFICIO_FISCAL = :OLD_ID_GRUPO_ICMS_BENEFICIO_FISCAL");
    return {modifica,
            {QStringLiteral("insert into zorve_ven.grupo_icms_beneficio_fiscal"), QStringLiteral("  (%1)").arg(nomes.join(u',')),
             QStringLiteral("values (%1)").arg(valores.join(u','))},
            {QStringLiteral("delete from zorve_ven.grupo_icms_beneficio_fiscal"),
             QStringLiteral(" where ID_GRUPO_ICMS_BENEFICIO_FISCAL = :OLD_ID_GRUPO_ICMS_BENEFICIO_FISCAL")}};
}

}  // namespace ListasItemGrupoIcms

// Binds the current item's key right before each open, so the close and reopen in ExecutaBeneficio
// needs no parameter handling of its own.
void TF_Grupo_Icms_Item::Qr_BeneficioFiscalBeforeOpen() {
    Qr_BeneficioFiscal.paramByName(QStringLiteral("sequencial_item_grupo_icms")).setValue(campo("SEQUENCIAL_ITEM_GRUPO_ICMS").value());
}

// Formats are set again after each open: two decimals for stored rates, three for the two computed
// ones. The update and delete buttons follow whether the list has rows, and since ExecutaBeneficio
// reopens the query, they are refreshed after each run.
void TF_Grupo_Icms_Item::Qr_BeneficioFiscalAfterOpen() {
    for (const char* c : {"ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_RETENCAO", "ALIQUOTA_CUSTO_ICMS"})
        Qr_BeneficioFiscal.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00"));
    for (const char* c : {"ALIQUOTA_CREDITO_BENEFICIO", "ALIQUOTA_RETENCAO_BENEFICIO"})
        Qr_BeneficioFiscal.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.000"));
    const bool temLinha = !Qr_BeneficioFiscal.isEmpty();
    Spb_AtualizaBeneficioFiscal->setEnabled(temLinha);
    Spb_ExcluirBeneficioFiscal->setEnabled(temLinha);
}

// Fills a new row with values that Qr_BeneficioFiscalBeforePost can work on. They are a starting
// point and do not pass the checks unchanged: with "CP" and all rates at 0, the company, a rate
// and other fields still have to be filled in.
void TF_Grupo_Icms_Item::Qr_BeneficioFiscalAfterInsert() {
    auto f = [this](const char* nome) -> db::Field& { return Qr_BeneficioFiscal.fieldByName(QLatin1String(nome)); };
    // The key is taken from the sequence at insert time, not at save time, because the duplicate
    // check compares it with <>. In SQL a null key would make that comparison match no row, and
    // duplicates would go unnoticed.
    f("ID_GRUPO_ICMS_BENEFICIO_FISCAL")
        .setValue(static_cast<qint64>(ProximoSequencial(QStringLiteral("zorve_ven.sq_grupo_icms_beneficio_fiscal"))));
    f("SEQUENCIAL_ITEM_GRUPO_ICMS").setValue(campo("SEQUENCIAL_ITEM_GRUPO_ICMS").value());
    f("ALIQUOTA_CREDITO_PRESUMIDO").setAsInteger(0);
    f("ALIQUOTA_RETENCAO").setAsInteger(0);
    // Starting as "CP" puts the row under the strictest set of checks until another benefit is
    // chosen.
    f("BENEFICIO_FISCAL").setAsString(QStringLiteral("CP"));
    f("GERAR_TITULO_PAGAR_RETENCAO").setAsInteger(0);
    f("ALIQUOTA_CUSTO_ICMS").setAsInteger(0);
    f("POSSUI_RESOLUCAO_SEFAZ_33").setAsInteger(0);
}

// True when a different stored row already holds this benefit for the item. For "CP" the
// combination of UF and company must also match, so one item may have "CP" for company 1 in SP and
// again in MG. Any other code is limited to one row per item. Excluding the row's own key lets an
// existing benefit be edited without colliding with itself.
bool TF_Grupo_Icms_Item::Fn_VerificaBeneficioFiscal(const QVariant& P_SequencialItemGrupoIcms,
                                                    const QVariant& P_IdGrupoIcmsBeneficioFiscal, const QVariant& P_CodigoEmpresa,
                                                    const QString& P_BeneficioFiscal, const QVariant& P_UF) {
    QStringList sql{QStringLiteral("select count(id_grupo_icms_beneficio_fiscal) qtde"),
                    QStringLiteral("  from zorve_ven.grupo_icms_beneficio_fiscal"),
                    QStringLiteral(" where sequencial_item_grupo_icms = :sequencial_item_grupo_icms"),
                    QStringLiteral("   and id_grupo_icms_beneficio_fiscal <> :id_grupo_icms_beneficio_fiscal"),
                    QStringLiteral("   and beneficio_fiscal = :beneficio_fiscal")};
    const bool cp = P_BeneficioFiscal == QLatin1String("CP");
    // The uf and codigo_empresa parameters exist only when these lines are added, so the binding
    // below has to depend on the same flag.
    if (cp) sql << QStringLiteral("   and uf = :uf") << QStringLiteral("   and codigo_empresa = :codigo_empresa");
    db::Query q(Data_Base(), sql);
    q.paramByName(QStringLiteral("sequencial_item_grupo_icms")).setValue(P_SequencialItemGrupoIcms);
    q.paramByName(QStringLiteral("id_grupo_icms_beneficio_fiscal")).setValue(P_IdGrupoIcmsBeneficioFiscal);
    q.paramByName(QStringLiteral("beneficio_fiscal")).setAsString(P_BeneficioFiscal);
    if (cp) {
        q.paramByName(QStringLiteral("uf")).setAsString(P_UF.toString());
        q.paramByName(QStringLiteral("codigo_empresa")).setValue(P_CodigoEmpresa);
    }
    q.open();
    // A count without grouping returns exactly one row, so the field can be read without testing
    // for an empty result.
    return q.field(0).asInteger() > 0;
}

// ---- the checks before a benefit is stored -------------------------------------------------------

namespace {

// Reads null as zero, so the range checks treat a rate left blank like a rate of 0.
Decimal numero(const db::Field& f) { return f.isNull() ? Decimal() : f.asDecimal(); }

// Accepts null, which is what the checks pass when the benefit window is not open. Hidden or
// disabled controls are skipped.
void foca(QWidget* controle) {
    if (controle && controle->isVisible() && controle->isEnabled()) controle->setFocus();
}

// Ends the checks at the first failure: shows the message, moves the focus to the field concerned
// and throws Abort. As it never returns, code after a call may rely on the condition having been
// met. With aviso the message appears as a warning instead of information.
[[noreturn]] void recusa(const QString& mensagem, QWidget* foco, bool aviso = false) {
    if (aviso) Dialogs::warning(mensagem);
    else Dialogs::information(mensagem);
    foca(foco);
    throw Abort();
}

}  // namespace

// Runs through the checks in order and stops at the first one that fails, so the user sees one
// message at a time. Fields needed by "CP" come first, then the lookups that apply to every
// benefit, and the duplicate check last, when the values it compares have been validated. Besides
// checking, it writes to the record: a null cost rate becomes 0 and descriptions are refreshed or
// cleared.
void TF_Grupo_Icms_Item::Qr_BeneficioFiscalBeforePost() {
    // May be null when the row is posted without the benefit window; each control is therefore
    // picked with a null test and only the focus change is lost.
    TF_Grupo_Icms_Item_BeneficioFiscal* janela = F_Grupo_Icms_Item_BeneficioFiscal;
    auto f = [this](const char* nome) -> db::Field& { return Qr_BeneficioFiscal.fieldByName(QLatin1String(nome)); };
    // Text made up only of spaces counts as blank, just like null.
    auto vazio = [&f](const char* nome) { return f(nome).isNull() || f(nome).asString().trimmed().isEmpty(); };
    const Decimal cem = Decimal::fromInt(100);
    const QString beneficio = f("BENEFICIO_FISCAL").asString();
    const bool cp = beneficio == QLatin1String("CP");
    QWidget* combo = janela ? janela->cbBeneficioFiscal : nullptr;

    if (vazio("BENEFICIO_FISCAL")) recusa(tr("O campo Benefício Fiscal deve ser informado!"), combo);
    if (cp) {
        if (vazio("CODIGO_EMPRESA")) recusa(tr("O campo Empresa deve ser informado!"), janela ? janela->Edit_CodigoEmpresa : nullptr);
        QWidget* aliquota = janela ? janela->edtAliquota : nullptr;
        // The credit rate is checked only when no payable title is generated and there is no
        // retention rate. Then it must be above 0 and at most 100: 0 is refused, 100 passes,
        // 100.01 is refused. With a retention rate of 5, a credit rate of 0 gets through.
        if (numero(f("GERAR_TITULO_PAGAR_RETENCAO")).isZero() && numero(f("ALIQUOTA_RETENCAO")).isZero()) {
            if (numero(f("ALIQUOTA_CREDITO_PRESUMIDO")) <= Decimal())
                recusa(tr("O valor do campo Alíquota deve ser maior que 0(zero)!"), aliquota);
            if (numero(f("ALIQUOTA_CREDITO_PRESUMIDO")) > cem) recusa(tr("O valor do campo Alíquota não por ser maior que 100%!"), aliquota);
        }
        if (vazio("DECRETO")) recusa(tr("O campo Decreto deve ser informado!"), janela ? janela->edtDecreto : nullptr);
        // Stores an explicit 0 in place of null before the range test.
        if (f("ALIQUOTA_CUSTO_ICMS").isNull()) f("ALIQUOTA_CUSTO_ICMS").setAsInteger(0);
        QWidget* custo = janela ? janela->edtAliquotaCustoIcms : nullptr;
        if (numero(f("ALIQUOTA_CUSTO_ICMS")) < Decimal()) recusa(tr("O valor do campo Alíquota Custo ICMS deve ser maior que 0 (zero)!"), custo);
        if (numero(f("ALIQUOTA_CUSTO_ICMS")) > cem) recusa(tr("O valor do campo Alíquota Custo ICMS não por ser maior que 100%!"), custo);
        // Retention data is required only when the detail window's setting and the row's own flag
        // are both 1. Otherwise the fields below are neither required nor looked up.
        if (F_Grupo_Icms_Detalhe->utiliza_credito_presumido == 1 && numero(f("GERAR_TITULO_PAGAR_RETENCAO")) == Decimal::fromInt(1)) {
            QWidget* retencao = janela ? janela->DBEdit17 : nullptr;
            if (numero(f("ALIQUOTA_RETENCAO")) <= Decimal())
                recusa(tr("O valor do campo Alíquota Retenção deve ser maior que zero(0)!"), retencao);
            if (numero(f("ALIQUOTA_RETENCAO")) > cem) recusa(tr("O valor do campo Alíquota Retenção não por ser maior que 100%!"), retencao);
            // Asks for the constant 1 instead of a column, so a null result can only mean that no
            // row has this key.
            auto existe = [](const char* tabela, const char* chave, const QVariant& valor) {
                return !PesquisaValor(QLatin1String(tabela), QStringLiteral("1"), QLatin1String(chave), valor).isNull();
            };
            // Removes descriptions left over from an earlier valid code, so a refused code is not
            // shown beside another record's name. Fields already null are left untouched.
            auto limpa = [&f](std::initializer_list<const char*> colunas) {
                for (const char* c : colunas)
                    if (!f(c).isNull()) f(c).clear();
            };
            QWidget* empresa = janela ? janela->DBEdit12 : nullptr;
            if (vazio("EMPRESA_LOCAL_RETENCAO")) recusa(tr("O campo Empresa Local deve ser informado!"), empresa);
            if (!existe("zorve_fis.empresa", "codigo_empresa", f("EMPRESA_LOCAL_RETENCAO").value())) {
                limpa({"NOME_EMPRESA"});
                recusa(tr("Empresa Local não cadastrada."), empresa, true);
            }
            QWidget* especie = janela ? janela->DBEdit13 : nullptr;
            // CODIGO_ESPECIE is the code checked here, whereas the table stores the internal key
            // ESPECIE_RETENCAO. That is why an unknown code clears the key together with the name.
            if (vazio("CODIGO_ESPECIE")) recusa(tr("O campo Espécie deve ser informado!"), especie);
            if (!existe("zorve_fin.especie_titulo", "codigo_especie", f("CODIGO_ESPECIE").value())) {
                limpa({"NOME_ESPECIE", "ESPECIE_RETENCAO"});
                recusa(tr("Espécie não cadastrada."), especie, true);
            }
            QWidget* fornecedor = janela ? janela->DBEdit14 : nullptr;
            if (vazio("FORNECEDOR_RETENCAO")) recusa(tr("O campo Fornecedor deve ser informado!"), fornecedor);
            if (!existe("zorve_mat.fornecedor", "codigo_fornecedor", f("FORNECEDOR_RETENCAO").value())) {
                limpa({"NOME_FORNECEDOR"});
                recusa(tr("Fornecedor não cadastrado."), fornecedor, true);
            }
            QWidget* conta = janela ? janela->DBEdit15 : nullptr;
            if (vazio("CONTA")) recusa(tr("O campo Conta Contábil deve ser informado!"), conta);
            // Both flags of the account are needed, so one query reads them together, searching by
            // the account number in CONTA and not by the stored key.
            db::Query cc(Data_Base(), {QStringLiteral("select ativa, visivel_financeiro from zorve_fis.conta_contabil where conta = :conta")});
            cc.paramByName(QStringLiteral("conta")).setValue(f("CONTA").value());
            cc.open();
            // The empty test comes first because field 0 has no value without a row. An account
            // that does not exist gets the same message as an inactive one.
            if (cc.isEmpty() || cc.field(0).asDecimal().isZero()) recusa(tr("Conta Desativada!!"), conta, true);
            if (cc.field(1).asDecimal().isZero()) recusa(tr("Conta não permitida para Financeiro!!"), conta, true);
            // The cost object is optional, but one that is given must exist and be active. Null
            // from the lookup is reported as not registered, and 0 as inactive.
            if (!vazio("OBJETO_CUSTO_RETENCAO")) {
                QWidget* objeto = janela ? janela->DBEdit16 : nullptr;
                const QVariant ativo = PesquisaValor(QStringLiteral("zorve_ger.objeto_custo"), QStringLiteral("ativo"),
                                                     QStringLiteral("codigo_objeto_custo"), f("OBJETO_CUSTO_RETENCAO").value());
                if (ativo.isNull()) recusa(tr("Objeto de Custo não cadastrado!"), objeto, true);
                if (db::decimalOf(ativo).isZero()) recusa(tr("Objeto de Custo não está Ativo!"), objeto, true);
            }
        }
    }
    QWidget* observacao = janela ? janela->memObservacao : nullptr;
    // For "ID" the note is required only when the resolution flag is 1; for "CP" the block below
    // requires it in every case.
    if (beneficio == QLatin1String("ID") && numero(f("POSSUI_RESOLUCAO_SEFAZ_33")) == Decimal::fromInt(1) && vazio("OBSERVACAO"))
        recusa(tr("O campo Observação da Apuração e EFD deve ser informado!"), observacao);
    if (cp) {
        if (vazio("CODIGO_AJUSTE"))
            recusa(tr("O campo Código Ajuste Doc. Fiscal da Apuração e EFD deve ser informado!"), janela ? janela->edtCodigoAjuste : nullptr);
        if (vazio("CODIGO_AJUSTE_APURACAO"))
            recusa(tr("O campo Código Ajuste Apuração ICMS da Apuração e EFD deve ser informado!"),
                   janela ? janela->edtCodigoAjusteApuracao : nullptr);
        if (vazio("ID_HISTORICO_ICMS"))
            recusa(tr("O campo Histórico da Apuração e EFD deve ser informado!"), janela ? janela->DBEdit2 : nullptr);
        if (vazio("OBSERVACAO")) recusa(tr("O campo Observação da Apuração e EFD deve ser informado!"), observacao);
    }
    // One lookup serves two purposes: null shows that the code is not registered, and any other
    // result is the description written to the row and used in the duplicate message.
    const QVariant descricao = PesquisaValor(QStringLiteral("zorve_ven.v_beneficio_fiscal"), QStringLiteral("descricao_beneficio_fiscal"),
                                             QStringLiteral("codigo_beneficio_fiscal"), beneficio);
    if (descricao.isNull()) {
        if (!f("DESCRICAO_BENEFICIO_FISCAL").isNull()) f("DESCRICAO_BENEFICIO_FISCAL").clear();
        recusa(tr("Benefício Fiscal não cadastrado."), combo, true);
    }
    f("DESCRICAO_BENEFICIO_FISCAL").setValue(descricao);
    // Only "CP" requires a history, as checked above, but a history given for any other benefit
    // must exist as well.
    if (!vazio("ID_HISTORICO_ICMS")) {
        const QVariant historico = PesquisaValor(QStringLiteral("zorve_fis.historico_icms"), QStringLiteral("descricao"),
                                                 QStringLiteral("id_historico_icms"), f("ID_HISTORICO_ICMS").value());
        if (historico.isNull()) {
            if (!f("HISTORICO_ICMS").isNull()) f("HISTORICO_ICMS").clear();
            recusa(tr("Histórico não cadastrado."), janela ? janela->DBEdit2 : nullptr, true);
        }
        f("HISTORICO_ICMS").setValue(historico);
    }
    // Compares with the rows in the database table, leaving out the row being posted.
    if (Fn_VerificaBeneficioFiscal(f("SEQUENCIAL_ITEM_GRUPO_ICMS").value(), f("ID_GRUPO_ICMS_BENEFICIO_FISCAL").value(),
                                   f("CODIGO_EMPRESA").value(), beneficio, f("UF").value())) {
        const QString nome = campo("NOME").asString();
        // Prefers the text the user sees in the combo and falls back to the looked-up description
        // when there is no window or nothing is selected.
        const QString texto =
            janela && !janela->cbBeneficioFiscal->currentText().isEmpty() ? janela->cbBeneficioFiscal->currentText() : descricao.toString();
        // The values go into a single arg() call, which replaces all markers in one pass; a name
        // containing something like "%2" is not substituted again.
        recusa(cp ? tr("Atenção! Para o Grupo Icms \"%1\", já existe Benefício Fiscal do \"%2\" cadastado para Empresa \"%3\" e UF \"%4\".")
                        .arg(nome, texto, f("RAZAO_SOCIAL").asString(), f("UF").asString())
                  : tr("Atenção! Para o Grupo Icms \"%1\", já existe Benefício Fiscal do \"%2\" cadastado.").arg(nome, texto),
               janela ? janela->DBEdit2 : nullptr, true);
    }
}

// ---- buttons ---------------------------------------------------------------------------------------

// The benefit window for one run; afterwards, also when the run failed, it is released and
// the list shows what the database holds.
void TF_Grupo_Icms_Item::ExecutaBeneficio(AcaoBeneficio acao) {
    // Runs before the window is created, so an exception here leaves nothing to release. Deleting
    // skips it, since it acts on a benefit already listed.
    if (acao != AcaoBeneficio::Exclui) GravaItemNovo();
    // The checks in Qr_BeneficioFiscalBeforePost find their controls through this global pointer,
    // so it has to be set before the run starts.
    F_Grupo_Icms_Item_BeneficioFiscal = new TF_Grupo_Icms_Item_BeneficioFiscal(this);
    // Shared by the normal and the failing exit. The pointer is reset right after the delete so
    // that later code does not reach a destroyed window. Pending changes are then dropped before
    // the query is reopened, which means a run must have written its data to the database before
    // it returns; what is only held in the query is lost.
    auto depois = [this] {
        delete F_Grupo_Icms_Item_BeneficioFiscal;
        F_Grupo_Icms_Item_BeneficioFiscal = nullptr;
        // A refused post can leave the row in edit mode, and that edit must end before the query
        // is closed.
        if (Qr_BeneficioFiscal.isEditing()) Qr_BeneficioFiscal.cancel();
        Qr_BeneficioFiscal.cancelUpdates();
        Qr_BeneficioFiscal.close();
        Qr_BeneficioFiscal.open();
    };
    try {
        switch (acao) {
        case AcaoBeneficio::Inclui: F_Grupo_Icms_Item_BeneficioFiscal->NovoRegistro(Qr_BeneficioFiscal); break;
        case AcaoBeneficio::Altera: F_Grupo_Icms_Item_BeneficioFiscal->AlteraRegistro(Qr_BeneficioFiscal); break;
        case AcaoBeneficio::Exclui: F_Grupo_Icms_Item_BeneficioFiscal->ExcluiRegistro(Qr_BeneficioFiscal); break;
        }
    } catch (...) {
        // Also reached by the Abort of a refused check. The exception is passed on after the
        // cleanup, so the caller still learns that the run did not complete.
        depois();
        throw;
    }
    depois();
}

// Needs no test for an empty list, because adding does not depend on a current row.
void TF_Grupo_Icms_Item::Spb_AdicionarBeneficioFiscalClick() { ExecutaBeneficio(AcaoBeneficio::Inclui); }

void TF_Grupo_Icms_Item::Spb_AtualizaBeneficioFiscalClick() {
    // Without a row there is nothing to edit, so neither GravaItemNovo nor the window is started.
    if (Qr_BeneficioFiscal.isEmpty()) return;
    ExecutaBeneficio(AcaoBeneficio::Altera);
}

void TF_Grupo_Icms_Item::Spb_ExcluirBeneficioFiscalClick() {
    // Same guard as for editing: the deletion acts on the current row of the list.
    if (Qr_BeneficioFiscal.isEmpty()) return;
    ExecutaBeneficio(AcaoBeneficio::Exclui);
}

void TF_Grupo_Icms_Item::View_BeneficioFiscalDblClick() {
    // Going through the button makes a double-click follow the same enabled state and the same
    // handler as a click, so it does nothing on an empty list.
    if (Spb_AtualizaBeneficioFiscal->isEnabled()) Spb_AtualizaBeneficioFiscal->click();
}
