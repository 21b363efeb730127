// The look-ups of the ICMS group item window: header codes, the three CSTs, the Fundersul
// tab and the retention block with the derivation of its ledger account and cost object.
#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal2.h"
#include "parameters/U_Grupo_Icms_Detalhe.h"
#include "parameters/U_Grupo_Icms_Item.h"
#include "parameters/U_ParametrosCompraGadoDetalhe.h"
#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/SqlText.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The simple dialog over the caller's lines, without word search.
QVariant PesquisaSimples(const QStringList& linhas, int resultado) {
    // The dialog object is shared by the look-ups, so each call sets its text, result column and
    // search mode again. The query is closed before its text is replaced.
    F_PesquisaGlobal->Query().close();
    F_PesquisaGlobal->Query().sql().setLines(linhas);
    // Result columns count from 1: in the list of operation natures, 2 returns
    // codigo_natureza_operacao and not the name.
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = false;
    return F_PesquisaGlobal->Open();
}

// The second dialog takes its whole query as one string and searches by word. As above, resultado
// is the position of the returned column in the select list, starting at 1.
QVariant PesquisaOperador(const QString& sql, int resultado) {
    return F_PesquisaGlobal2->Open(sql, resultado, 2, 1, pgWordSearch);
}

// One list serves the three CST look-ups. The code is its second column, which is why they all ask
// for result 2; changing the column order means changing those calls too.
const QStringList kListaSituacoes = {
    QStringLiteral("SELECT descricao \"Descrição\", codigo_situacao_tributaria \"Situação Tributária\""),
    QStringLiteral("  FROM zorve_fis.situacao_tributaria ORDER BY codigo_situacao_tributaria")};

}  // namespace

// ---- header and CSTs -----------------------------------------------------------------------

void TF_Grupo_Icms_Item::B_PesquisaClick() {
    const QVariant codigo = PesquisaSimples({QStringLiteral("SELECT nome \"Descrição\", codigo_natureza_operacao \"Natureza Operação\""),
                                             QStringLiteral("  FROM zorve_mat.natureza_operacao ORDER BY nome")},
                                            2);
    // A null result means nothing was chosen, and the field keeps its value. The other look-ups
    // follow the same rule.
    if (codigo.isNull()) return;
    campo("Codigo_Natureza_operacao").setValue(codigo);
    // Setting the field from code does not make the edit lose focus, so the exit handler is called
    // directly to refresh the name and the tabDief page.
    DBEdit2Exit();
}

void TF_Grupo_Icms_Item::b_destinoClick() {
    Foca(DBEdit4);
    // The code is returned trimmed and in upper case because DBEdit4Exit compares against that
    // form of the column.
    const QVariant codigo = PesquisaSimples({QStringLiteral("SELECT descricao \"Descrição\", UPPER(TRIM(codigo_regiao_uf)) \"Região UF\""),
                                             QStringLiteral("  FROM zorve_fis.regiao_uf ORDER BY descricao")},
                                            2);
    if (codigo.isNull()) return;
    campo("Destino").setAsString(codigo.toString());
    DBEdit4Exit();
}

void TF_Grupo_Icms_Item::b_categoriaClick() {
    Foca(DBEdit1);
    // Only active categories are offered, and DBEdit1Exit applies the same condition when it
    // fetches the description. The two should be kept alike, or a chosen category could end up
    // without its description.
    const QVariant codigo =
        PesquisaSimples({QStringLiteral("SELECT descricao \"Descrição\", sequencial_categoria_pedido \"Categoria Pedido\""),
                         QStringLiteral("  FROM zorve_ven.categoria_pedido WHERE ativa = 1 ORDER BY descricao")},
                        2);
    if (codigo.isNull()) return;
    campo("Sequencial_Categoria_Pedido").setValue(codigo);
    DBEdit1Exit();
}

void TF_Grupo_Icms_Item::b_tributariaClick() {
    const QVariant codigo = PesquisaSimples(kListaSituacoes, 2);
    if (codigo.isNull()) return;
    campo("Codigo_Situacao_Tributaria").setAsString(codigo.toString());
    DBEdit3Exit();
}

void TF_Grupo_Icms_Item::btnCSTSimplesNacionalClick() {
    // The handler checks the button's state itself, so a call that does not come from a click also
    // respects it.
    if (!btnCSTSimplesNacional->isEnabled()) return;
    const QVariant codigo = PesquisaSimples(kListaSituacoes, 2);
    if (codigo.isNull()) return;
    campo("CST_SIMPLES_NACIONAL").setAsString(codigo.toString());
    edtCSTSimplesNacionalExit();
}

void TF_Grupo_Icms_Item::btn_CST_CONSUMIDOR_FINALClick() {
    if (!btn_CST_CONSUMIDOR_FINAL->isEnabled()) return;
    const QVariant codigo = PesquisaSimples(kListaSituacoes, 2);
    if (codigo.isNull()) return;
    campo("CST_CONSUMIDOR_FINAL").setAsString(codigo.toString());
    edt_CST_CONSUMIDOR_FINALExit();
}

void TF_Grupo_Icms_Item::SpB_TributacaoMonofasicaClick() {
    // Offers the per-litre values in force today. A missing start or end date is replaced by
    // today, which leaves the period open on that side, and trunc drops the time, so the last day
    // still counts in full. The grouping shows a value shared by several rows once.
    const QVariant valor = PesquisaSimples(
        {QStringLiteral("select c.adrem_icms \"Valor ad rem ICMS por litro\""), QStringLiteral("from zorve_fis.combustiveis_trib_monofasic c"),
         QStringLiteral("where trunc(zorve.sysdate()) between trunc(nvl(c.inicio_vigencia, zorve.sysdate())) and "
                        "trunc(nvl(c.fim_vigencia, zorve.sysdate()))"),
         QStringLiteral("and c.unidade_tributavel = 'L' "), QStringLiteral("group by c.adrem_icms ")},
        1);
    if (valor.isNull()) return;
    // The list returns the value itself rather than a code, so it goes straight into ALIQUOTA and
    // there is no description to look up.
    campo("ALIQUOTA").setValue(valor);
}

void TF_Grupo_Icms_Item::DBEdit2Exit() {
    // An emptied code clears the name and returns, leaving the tabDief page as it was.
    if (DBEdit2->text().isEmpty()) {
        campo("NOME").clear();
        return;
    }
    campo("NOME").setValue(PesquisaValor(QStringLiteral("Zorve_mat.Natureza_operacao"), QStringLiteral("nome"),
                                         QStringLiteral("codigo_natureza_operacao"), campo("CODIGO_NATUREZA_OPERACAO").value()));
    // The page is shown or hidden only for a code that was found; an unknown code leaves its
    // visibility unchanged.
    if (!campo("NOME").isNull()) MostraAba(tabDief, usaDief(campo("CODIGO_NATUREZA_OPERACAO").value()));
}

void TF_Grupo_Icms_Item::DBEdit4Exit() {
    // Only the column is put in upper case. The value in DESTINO is merely trimmed, so it has to
    // be in upper case already to match.
    db::Query destino(Data_Base(), {QStringLiteral("SELECT descricao FROM Zorve_fis.Regiao_UF"),
                                    QStringLiteral(" WHERE UPPER(TRIM(codigo_regiao_uf)) = TRIM(:destino)")});
    destino.paramByName(QStringLiteral("destino")).setAsString(campo("DESTINO").asString());
    destino.open();
    // An unknown region stores a null description and raises no message. usaDifal runs in both
    // cases.
    campo("descricao_destino").setValue(destino.isEmpty() ? QVariant() : destino.field(0).value());
    usaDifal();
}

void TF_Grupo_Icms_Item::DBEdit1Exit() {
    // The extra condition gives an inactive category the same treatment as one that does not
    // exist.
    campo("Descricao_Categoria")
        .setValue(PesquisaValor(QStringLiteral("Zorve_ven.Categoria_Pedido"), QStringLiteral("descricao"),
                                QStringLiteral("sequencial_categoria_pedido"), campo("SEQUENCIAL_CATEGORIA_PEDIDO").value(),
                                QStringLiteral("ativa = 1")));
}

// ---- Fundersul -----------------------------------------------------------------------------

namespace {

// The account list: leaf accounts, active and visible to finance, of the current company or
// of a company that has it as a branch. The company goes into the text as a literal.
QString ListaContas() {
    // The company number passes through an integer, so only digits can reach the SQL text. A
    // single arg call fills both places marked %1.
    const QString empresa = db::quotedLiteral(QString::number(EmpresaAtual().toLongLong()));
    return QStringLiteral("SELECT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\" FROM ZORVE_FIS.CONTA_CONTABIL CC"
                          " WHERE CC.ATIVA = 1 AND CC.VISIVEL_FINANCEIRO = 1"
                          " AND (CC.CODIGO_EMPRESA = %1 OR CC.CODIGO_EMPRESA IN"
                          " (SELECT F.CODIGO_EMPRESA FROM ZORVE_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))"
                          " AND ZORVE_FIS.PKG_CONTA_CONTABIL_POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")
        .arg(empresa);
}

}  // namespace

void TF_Grupo_Icms_Item::B_EmpresaLocalFundersulClick() {
    // The company code is the second column of this list, hence result 2. DBE_EmpresaLocalExit
    // then puts the company name in the label.
    const QVariant v = PesquisaOperador(
        QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM ZORVE_FIS.EMPRESA"), 2);
    if (v.isNull()) return;
    campo("EMPRESA_LOCAL_FUNDERSUL").setValue(v);
    DBE_EmpresaLocalExit();
}

void TF_Grupo_Icms_Item::B_EspecieFundersulClick() {
    // The field stores the first column, SEQUENCIAL_ESPECIE_TITULO, not the visible code. The
    // retention block differs: its list returns CODIGO_ESPECIE, so the two values are not
    // interchangeable.
    const QVariant v = PesquisaOperador(QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO \"Cód\", (CODIGO_ESPECIE||' - '||DESCRICAO) "
                                                       "\"Descrição\", CODIGO_ESPECIE \"Código\" FROM ZORVE_FIN.ESPECIE_TITULO"),
                                        1);
    if (v.isNull()) return;
    campo("ESPECIE_FUNDERSUL").setValue(v);
    DBE_EspecieExit();
}

void TF_Grupo_Icms_Item::B_FornecedorFundersulClick() {
    const QVariant v = PesquisaOperador(
        QStringLiteral("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM ZORVE_MAT.FORNECEDOR"), 1);
    if (v.isNull()) return;
    campo("FORNECEDOR_FUNDERSUL").setValue(v);
    DBE_FornecedorExit();
}

void TF_Grupo_Icms_Item::B_ContaContabilFundersulClick() {
    // The value kept is the account number, CONTA, and not codigo_conta_contabil.
    // DBE_ContaContabilExit searches by the same column.
    const QVariant v = PesquisaOperador(ListaContas(), 2);
    if (v.isNull()) return;
    campo("CONTA_CONTABIL_FUNDERSUL").setValue(v);
    DBE_ContaContabilExit();
}

void TF_Grupo_Icms_Item::B_ObjetoCustoFundersulClick() {
    // Only active cost objects are offered, but DBE_ObjetoCustoExit does not filter by Ativo, so a
    // stored object that has since become inactive still shows its description.
    const QVariant v = PesquisaOperador(QStringLiteral("SELECT Descricao \"Descrição\", Codigo_Objeto_Custo \"Código\" FROM "
                                                       "ZORVE_GER.OBJETO_CUSTO WHERE Ativo = 1"),
                                        2);
    if (v.isNull()) return;
    campo("OBJETO_CUSTO_FUNDERSUL").setValue(v);
    DBE_ObjetoCustoExit();
}

// Shared exit check of the five Fundersul codes: it fills the label from the first column of sql,
// or stops with Abort when the code is unknown. With aviso set, it also returns the focus to the
// edit, clears the label and shows a warning; without it, it only shows an error.
void TF_Grupo_Icms_Item::SaidaFundersul(DBEdit* edit, QLabel* rotulo, const QString& sql, const QString& mensagem, bool aviso) {
    if (!edit->text().trimmed().isEmpty()) {
        db::Query nome(Data_Base(), {sql});
        // The sql passed in must name its parameter codigo. The bound value comes from the edit's
        // data field, not from its text, so the field must already hold what was typed.
        nome.paramByName(QStringLiteral("codigo")).setValue(edit->link().field()->value());
        nome.open();
        if (!nome.isEmpty()) {
            rotulo->setText(nome.field(0).asString());
        } else if (aviso) {
            Foca(edit);
            rotulo->clear();
            Dialogs::warning(mensagem);
            throw Abort();
        } else {
            Dialogs::error(mensagem);
            throw Abort();
        }
    }
    // An empty code is allowed: nothing is searched and only the label is cleared.
    if (edit->text().trimmed().isEmpty()) rotulo->clear();
}

void TF_Grupo_Icms_Item::DBE_EmpresaLocalExit() {
    // The company is the one code that passes false, so an unknown company leaves both the focus
    // and the old label untouched.
    SaidaFundersul(DBE_EmpresaLocal, LBL_DescEmpresa,
                   QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORVE_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo"),
                   tr("Empresa não encontrada. Verifique!"), false);
}

void TF_Grupo_Icms_Item::DBE_EspecieExit() {
    // Searches by the sequential key, matching what B_EspecieFundersulClick stores.
    SaidaFundersul(DBE_Especie, LBL_DescEspecie,
                   QStringLiteral("SELECT (CODIGO_ESPECIE||' - '||DESCRICAO) FROM ZORVE_FIN.ESPECIE_TITULO "
                                  "WHERE SEQUENCIAL_ESPECIE_TITULO = :codigo"),
                   tr("Espécie não encontrada, por favor, verifique!"), true);
}

void TF_Grupo_Icms_Item::DBE_FornecedorExit() {
    SaidaFundersul(DBE_Fornecedor, LBL_DescFornecedor,
                   QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORVE_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :codigo"),
                   tr("Fornecedor não encontrado. por favor, verifique!"), true);
}

void TF_Grupo_Icms_Item::DBE_ContaContabilExit() {
    SaidaFundersul(DBE_ContaContabil, LBL_DescContaContabil,
                   QStringLiteral("SELECT Descricao FROM ZORVE_FIS.CONTA_CONTABIL WHERE CONTA = :codigo"),
                   tr("Conta Contábil não encontrada, por favor, verifique"), true);
}

void TF_Grupo_Icms_Item::DBE_ObjetoCustoExit() {
    SaidaFundersul(DBE_ObjetoCusto, LBL_DescObjetoCusto,
                   QStringLiteral("SELECT Descricao FROM ZORVE_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :codigo"),
                   tr("Objeto Custo não encontrado, por favor, verifique!"), true);
}

// An empty rate passes; the edit takes only numbers.
void TF_Grupo_Icms_Item::DBE_AliquotaExit() {
    const db::Field& aliquota = campo("ALIQUOTA_FUNDERSUL");
    // Zero passes along with null: 0 and 1.5 are accepted, while -0.5 shows the error, returns the
    // focus to the edit and aborts.
    if (aliquota.isNull() || aliquota.asDecimal() >= Decimal()) return;
    Dialogs::error(tr("A Porcentagem da Aliquota não pode ser negativa. Verifique!"));
    Foca(DBE_Aliquota);
    throw Abort();
}

// Switches the five Fundersul codes and their search buttons together. AClearFields also erases
// the codes, so a caller that only wants to lock the controls must pass false.
void TF_Grupo_Icms_Item::HabilitaFundersul(bool AStatus, CorControle ACor, bool AClearFields) {
    for (DBEdit* e : {DBE_EmpresaLocal, DBE_Especie, DBE_Fornecedor, DBE_ContaContabil, DBE_ObjetoCusto}) {
        e->setEnabled(AStatus);
        PintaControle(e, ACor);
    }
    for (QPushButton* b : {B_EmpresaLocalFundersul, B_EspecieFundersul, B_FornecedorFundersul, B_ContaContabilFundersul,
                           B_ObjetoCustoFundersul})
        b->setEnabled(AStatus);
    if (!AClearFields) return;
    // The record is put in edit state before its fields are cleared. The null test in the loop
    // avoids writing to fields that are already empty.
    if (!emEdicao()) MainTable->edit();
    for (const char* c : {"EMPRESA_LOCAL_FUNDERSUL", "ESPECIE_FUNDERSUL", "FORNECEDOR_FUNDERSUL", "CONTA_CONTABIL_FUNDERSUL",
                          "OBJETO_CUSTO_FUNDERSUL"})
        if (!campo(c).isNull()) campo(c).clear();
    // These labels are filled by SaidaFundersul and not bound to data, so clearing the fields
    // would leave the old names on screen.
    for (QLabel* l : {LBL_DescEmpresa, LBL_DescEspecie, LBL_DescFornecedor, LBL_DescContaContabil, LBL_DescObjetoCusto}) l->clear();
}

void TF_Grupo_Icms_Item::DBCHK_GeraTituloPagarClick() {
    // Ticking the box unlocks the fields and keeps their content. Unticking it locks them and
    // erases the codes, and ticking it again does not bring them back.
    if (DBCHK_GeraTituloPagar->isChecked()) HabilitaFundersul(true, CorControle::Janela, false);
    else HabilitaFundersul(false, CorControle::Menu, true);
}

void TF_Grupo_Icms_Item::TBS_FundersulShow() {
    // The labels are not bound to the record, so they are looked up again when the page is shown.
    ForcaOnExit();
    if (!DBCHK_GeraTituloPagar->isChecked())
        for (DBEdit* e : {DBE_EmpresaLocal, DBE_Especie, DBE_Fornecedor, DBE_ContaContabil, DBE_ObjetoCusto})
            PintaControle(e, CorControle::Menu);
}

void TF_Grupo_Icms_Item::ForcaOnExit() {
    // The five checks run in turn, and the first code that is not found throws Abort, which skips
    // the rest. Empty codes only clear their labels.
    DBE_EmpresaLocalExit();
    DBE_EspecieExit();
    DBE_FornecedorExit();
    DBE_ContaContabilExit();
    DBE_ObjetoCustoExit();
}

// ---- retention block -----------------------------------------------------------------------

void TF_Grupo_Icms_Item::DBEdit12Exit() {
    // In this block the names are written to fields of the record, not to labels as on the
    // Fundersul page. This handler and the next two show no message of their own for an unknown
    // code.
    campo("NOME_EMPRESA").setValue(PesquisaValor(QStringLiteral("Zorve_fis.empresa"), QStringLiteral("RAZAO_SOCIAL"),
                                                 QStringLiteral("codigo_empresa"), campo("EMPRESA_LOCAL_RETENCAO").value()));
}

void TF_Grupo_Icms_Item::DBEdit13Exit() {
    // The search is by CODIGO_ESPECIE, the value that B_EspecieClick stores.
    campo("NOME_ESPECIE").setValue(PesquisaValor(QStringLiteral("ZORVE_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("CODIGO_ESPECIE"), campo("CODIGO_ESPECIE").value()));
}

void TF_Grupo_Icms_Item::DBEdit14Exit() {
    campo("NOME_FORNECEDOR").setValue(PesquisaValor(QStringLiteral("ZORVE_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                                    QStringLiteral("codigo_fornecedor"), campo("FORNECEDOR_RETENCAO").value()));
}

void TF_Grupo_Icms_Item::DBEdit15Exit() {
    if (DBEdit15->text().isEmpty()) return;
    // With the unified chart of accounts, the account number first derives the ledger key and the
    // cost object.
    if (F_Grupo_Icms_Detalhe->plano_contas_unificado == 1) verifica_conta_contabil(campo("conta").value());
    campo("NOME_CONTA_CONTABIL")
        .setValue(PesquisaValor(QStringLiteral("ZORVE_FIS.CONTA_CONTABIL"), QStringLiteral("Descricao"), QStringLiteral("CONTA"),
                                campo("CONTA").value()));
    db::Query conta(Data_Base(), {QStringLiteral("Select /*PRG# */ ativa, visivel_financeiro from zorve_fis.conta_contabil "),
                                  QStringLiteral(" Where conta = :conta ")});
    conta.paramByName(QStringLiteral("conta")).setValue(campo("CONTA").value());
    conta.open();
    // An account that does not exist is treated like an inactive one: same warning, focus back on
    // the edit, then Abort.
    if (conta.isEmpty() || conta.field(0).asDecimal().isZero()) {
        Dialogs::warning(tr("Conta Desativada!!"));
        Foca(DBEdit15);
        throw Abort();
    }
    // An active account can still be refused here: with ativa 1 and visivel_financeiro 0, it
    // passes the first test and stops at this one.
    if (conta.field(1).asDecimal().isZero()) {
        Dialogs::warning(tr("Conta não permitida para Financeiro!!"));
        Foca(DBEdit15);
        throw Abort();
    }
}

void TF_Grupo_Icms_Item::DBEdit16Exit() {
    if (DBEdit16->text().isEmpty()) return;
    campo("NOME_OBJ_CUSTO").setValue(PesquisaValor(QStringLiteral("ZORVE_GER.OBJETO_CUSTO"), QStringLiteral("Descricao"),
                                                   QStringLiteral("Codigo_Objeto_Custo"), campo("OBJETO_CUSTO_RETENCAO").value()));
    // The description is set first, then the active flag is read separately. A flag of 0 warns,
    // returns the focus to the edit and aborts.
    const QVariant ativo = PesquisaValor(QStringLiteral("Zorve_Ger.Objeto_Custo"), QStringLiteral("Ativo"),
                                         QStringLiteral("Codigo_Objeto_Custo"), campo("OBJETO_CUSTO_RETENCAO").value());
    if (db::decimalOf(ativo).isZero()) {
        Dialogs::warning(tr("Objeto de Custo não está Ativo!!"));
        Foca(DBEdit16);
        throw Abort();
    }
}

void TF_Grupo_Icms_Item::verifica_conta_contabil(const QVariant& conta) {
    // Applies the derivation to the item's own record and controls. The last argument makes an
    // account that is not found store 0 as its ledger key.
    DerivaContaRetencao(*MainTable, conta, B_Objeto_Custo, DBEdit16, true);
}

// Derives the ledger key and cost object of an account for the current company, writes them to
// linha and sets the state of the given button and edit. Returns possui_objeto_custo, or 0 early
// when the account is missing and chaveZeroSemConta is false. Q_ContaContabil stays open
// afterwards, and B_Objeto_CustoClick relies on that.
int TF_Grupo_Icms_Item::DerivaContaRetencao(db::Dataset& linha, const QVariant& conta, QPushButton* botao, DBEdit* edit,
                                            bool chaveZeroSemConta) {
    // The query is closed and opened again so that it runs with the new account and company.
    Q_ContaContabil.close();
    Q_ContaContabil.paramByName(QStringLiteral("conta")).setValue(conta);
    Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa")).setValue(EmpresaAtual());
    Q_ContaContabil.open();
    // The row must be in edit state before the derived columns are written.
    if (!linha.isEditing()) linha.edit();
    auto coluna = [&linha](const char* nome) -> db::Field& { return linha.fieldByName(QLatin1String(nome)); };
    // The outcome without a cost object: the code and name are cleared if they hold something, and
    // the controls are locked.
    auto semObjeto = [&] {
        if (!coluna("OBJETO_CUSTO_RETENCAO").isNull()) coluna("OBJETO_CUSTO_RETENCAO").clear();
        if (!coluna("NOME_OBJ_CUSTO").isNull()) coluna("NOME_OBJ_CUSTO").clear();
        botao->setEnabled(false);
        edit->setEnabled(false);
        PintaControle(edit, CorControle::Menu);
    };
    const bool achou = !Q_ContaContabil.isEmpty();
    // On this early return CONTA_CONTABIL_RETENCAO keeps its earlier value; only the cost object
    // is cleared.
    if (!achou && !chaveZeroSemConta) {
        semObjeto();
        return 0;
    }
    // Returns null when no account was found, so the code below never reads a field of an empty
    // result.
    auto valor = [this, achou](const char* nome) {
        return achou ? Q_ContaContabil.fieldByName(QLatin1String(nome)).value() : QVariant();
    };
    auto numero = [&valor](const char* nome) { return db::decimalOf(valor(nome)).toInt64(); };
    // Account 0 leaves the stored key alone. Account 1105 stores its codigo_conta_contabil if it
    // is found, and 0 if it is not.
    if (db::decimalOf(conta) > Decimal())
        coluna("CONTA_CONTABIL_RETENCAO").setValue(achou ? valor("codigo_conta_contabil") : QVariant(0));
    const int objetos = static_cast<int>(numero("possui_objeto_custo"));
    // With a cost centre and exactly one object there is nothing to choose, so the object is
    // filled in and its controls are locked.
    if (numero("possui_centro_custo") == 1 && objetos == 1) {
        coluna("OBJETO_CUSTO_RETENCAO").setValue(valor("codigo_objeto_custo"));
        coluna("NOME_OBJ_CUSTO").setValue(valor("descricao"));
        botao->setEnabled(false);
        edit->setEnabled(false);
        return objetos;
    }
    // The account has a cost centre but not a single fixed object. With a count of 3, for example,
    // the controls are unlocked for the user to choose, the object already in the row is kept, and
    // 3 is returned.
    if (numero("possui_centro_custo") != 0) {
        botao->setEnabled(true);
        edit->setEnabled(true);
        PintaControle(edit, CorControle::Janela);
        return objetos;
    }
    // Without a cost centre no object applies, so one left over from an earlier account is
    // removed.
    semObjeto();
    return objetos;
}

void TF_Grupo_Icms_Item::B_EmpresaLocalClick() {
    // The list is limited to the companies in zorve.empresas_permitidas. The code is the first
    // column, hence result 1.
    const QVariant v = PesquisaSimples({QStringLiteral("SELECT /*PRG #4434*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\""),
                                        QStringLiteral("  FROM zorve_fis.empresa"),
                                        QStringLiteral(" WHERE codigo_empresa in (select * from zorve.empresas_permitidas)")},
                                       1);
    if (v.isNull()) return;
    campo("EMPRESA_LOCAL_RETENCAO").setValue(v);
    DBEdit12Exit();
}

void TF_Grupo_Icms_Item::B_EspecieClick() {
    const QVariant v = PesquisaSimples({QStringLiteral("SELECT /*PRG #4434*/ CODIGO_ESPECIE \"Código Espécie\", DESCRICAO \"Descrição\""),
                                        QStringLiteral("  FROM ZORVE_FIN.ESPECIE_TITULO")},
                                       1);
    if (v.isNull()) return;
    campo("CODIGO_ESPECIE").setValue(v);
    DBEdit13Exit();
}

void TF_Grupo_Icms_Item::B_FornecedorClick() {
    const QVariant v = PesquisaOperador(
        QStringLiteral("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM Zorve_mat.fornecedor"), 1);
    if (v.isNull()) return;
    campo("FORNECEDOR_RETENCAO").setValue(v);
    DBEdit14Exit();
}

void TF_Grupo_Icms_Item::B_ContaContabilClick() {
    // Uses the same account list as the Fundersul page. DBEdit15Exit then validates the choice
    // and, with the unified chart, derives the ledger key.
    const QVariant v = PesquisaOperador(ListaContas(), 2);
    if (v.isNull()) return;
    campo("CONTA").setValue(v);
    DBEdit15Exit();
}

void TF_Grupo_Icms_Item::B_Objeto_CustoClick() {
    Foca(DBEdit16);
    const bool unificado = F_Grupo_Icms_Detalhe->plano_contas_unificado == 1;
    // Runs the derivation again so that Q_ContaContabil describes the account now in CONTA before
    // its columns are read below.
    if (unificado) verifica_conta_contabil(campo("CONTA").value());
    QString sql = QStringLiteral("SELECT Descricao \"Descrição\", Codigo_Objeto_Custo \"Código\" FROM ZORVE_GER.OBJETO_CUSTO WHERE Ativo = 1");
    // The order of the tests matters: the query is looked at only with the unified chart, which is
    // when it was just opened, and its field is read only if there is a row.
    const bool varios = unificado && !Q_ContaContabil.isEmpty() &&
                        Q_ContaContabil.fieldByName(QStringLiteral("possui_objeto_custo")).asDecimal() > Decimal::fromInt(1);
    // An account with several objects, say 3, limits the list to active objects linked to it. With
    // a count of 0 or 1, or without the unified chart, all active objects are offered.
    if (varios) {
        const QString conta = db::quotedLiteral(Q_ContaContabil.fieldByName(QStringLiteral("codigo_conta_contabil")).asString());
        sql = QStringLiteral("SELECT /*PRG# 4434*/ T.Descricao \"Descrição\", T.Codigo_Objeto_Custo \"Código\" FROM "
                             "ZORVE_GER.OBJETO_CUSTO T WHERE T.ATIVO = 1 AND EXISTS (SELECT 1 FROM "
                             "zorve_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = t.codigo_objeto_custo "
                             "AND co.codigo_conta_contabil = %1) ORDER BY \"Código\"")
                  .arg(conta);
    }
    const QVariant v = PesquisaOperador(sql, 2);
    if (v.isNull()) return;
    campo("OBJETO_CUSTO_RETENCAO").setValue(v);
    // The exit handler fills the name and checks the active flag once more.
    DBEdit16Exit();
}

void TF_Grupo_Icms_Item::DBCheckBox1Click() {
    const auto edits = {DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16};
    const auto botoes = {B_EmpresaLocal, B_Especie, B_Fornecedor, B_ContaContabil, B_Objeto_Custo};
    const bool marcado = DBCheckBox1->isChecked();
    // Unticking the box erases the whole retention block, so the record is put in edit state
    // first.
    if (!marcado) {
        if (!emEdicao()) MainTable->edit();
        // The list covers the typed codes, their names and the derived ledger key, so nothing of
        // the old retention remains in the record.
        for (const char* c : {"EMPRESA_LOCAL_RETENCAO", "NOME_EMPRESA", "ESPECIE_RETENCAO", "CODIGO_ESPECIE", "NOME_ESPECIE",
                              "FORNECEDOR_RETENCAO", "NOME_FORNECEDOR", "CONTA", "NOME_CONTA_CONTABIL", "OBJETO_CUSTO_RETENCAO",
                              "NOME_OBJ_CUSTO", "CONTA_CONTABIL_RETENCAO"})
            if (!campo(c).isNull()) campo(c).clear();
    }
    // Ticking the box unlocks the five fields, the cost object included. DerivaContaRetencao may
    // lock that one again once an account is entered.
    for (DBEdit* e : edits) {
        e->setEnabled(marcado);
        PintaControle(e, marcado ? CorControle::Janela : CorControle::Menu);
    }
    for (QPushButton* b : botoes) b->setEnabled(marcado);
}

void TF_Grupo_Icms_Item::DBEdit17Exit() {
    // Leaving the edit while the record is only being viewed must not calculate or write anything.
    if (!emEdicao()) return;
    // A missing, zero or negative credit counts as not given and may be calculated. A positive one
    // typed by the user, such as 3, is kept.
    const bool semPresumido = vazioOuZero("ALIQUOTA_CREDITO_PRESUMIDO") || campo("ALIQUOTA_CREDITO_PRESUMIDO").asDecimal() <= Decimal();
    // The calculation needs a positive ALIQUOTA; without one the credit is left for the test
    // below.
    if (semPresumido && !vazioOuZero("ALIQUOTA") && campo("ALIQUOTA").asDecimal() > Decimal())
        campo("ALIQUOTA_CREDITO_PRESUMIDO")
            .setValue(CalculaPresumido(campo("ALIQUOTA").value(), campo("REDUCAO").value(), campo("ALIQUOTA_RETENCAO").value()));
    // The credit is not left negative, whether it was typed or calculated: with ALIQUOTA 0 and a
    // typed -2, the calculation is skipped and 0 is stored.
    if (!campo("ALIQUOTA_CREDITO_PRESUMIDO").isNull() && campo("ALIQUOTA_CREDITO_PRESUMIDO").asDecimal() < Decimal())
        campo("ALIQUOTA_CREDITO_PRESUMIDO").setAsInteger(0);
}
