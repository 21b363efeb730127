// The lookups of the title record window's code fields. The values that restrict a lookup
// (the user, the title's supplier or company) are bound, never written into the SQL.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "framework/C_Global.h"
#include "framework/U_PesquisaGlobal.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/core/Decimal.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/Guard.h"

#include <QPushButton>

namespace {

// Shared by the company and the place lookups, which differ only in the edit that receives the
// code. The inner select limits the list to the permitted companies.
const QString kEmpresas = QStringLiteral(
    "select /*PRG #4044*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from zorve_fis.empresa "
    "where codigo_empresa in (select * from zorve.empresas_permitidas)");

// The shared lookup dialog over `linhas`, without or with its search panel, giving column `resultado`.
QVariant pesquisaGlobal(const QStringList& linhas, int resultado, bool busca,
                        const std::vector<std::pair<QString, QVariant>>& valores = {}) {
    // F_PesquisaGlobal and its query are shared by several lookups, so the previous search is
    // closed and its SQL replaced first. The parameters are bound after setLines because their
    // names come from the new text.
    db::Query& q = F_PesquisaGlobal->Query();
    q.close();
    q.sql().setLines(linhas);
    for (const auto& [nome, valor] : valores) q.paramByName(nome).setValue(valor);
    F_PesquisaGlobal->ResultField = resultado;
    // A statement containing :wordsearch, as in b_BancoClick, goes with `busca` true; this
    // function binds only what is in `valores`.
    F_PesquisaGlobal->WordSearch = busca;
    return F_PesquisaGlobal->Open();
}

// Decimal is not a type QVariant converts to text by itself, so it is unpacked and written by its
// own toString; other values use the variant's conversion.
QString comoTexto(const QVariant& valor) {
    return valor.metaType() == QMetaType::fromType<Decimal>() ? valor.value<Decimal>().toString() : valor.toString();
}

}  // namespace

// Ties each code field to its button twice: the edit learns which button is its lookup, and the
// button's click runs the matching handler. A new lookup needs both a pair in the table and a
// connect below it.
void TF_Titulo_Pagar_Detalhe::LigaPesquisas() {
    const std::pair<DBEdit*, QPushButton*> pares[] = {{DBEdit20, b_Empresa}, {DBEdit13, B_Local},   {DBEdit15, B_Especie},
                                                      {DBEdit2, b_Fornecedor}, {DBEdit10, b_Banco}, {DBEdit4, b_indice},
                                                      {DBEdit18, B_Contrato},  {dbdtDocumento, b_Matricula}};
    for (const auto& [edit, botao] : pares) edit->setLookupButton(botao);
    connect(b_Empresa, &QPushButton::clicked, this, guard([this] { b_EmpresaClick(); }));
    connect(B_Local, &QPushButton::clicked, this, guard([this] { B_LocalClick(); }));
    connect(B_Especie, &QPushButton::clicked, this, guard([this] { B_EspecieClick(); }));
    connect(b_Fornecedor, &QPushButton::clicked, this, guard([this] { b_FornecedorClick(); }));
    connect(b_Banco, &QPushButton::clicked, this, guard([this] { b_BancoClick(); }));
    connect(b_indice, &QPushButton::clicked, this, guard([this] { b_indiceClick(); }));
    connect(B_Contrato, &QPushButton::clicked, this, guard([this] { B_ContratoClick(); }));
    connect(b_Matricula, &QPushButton::clicked, this, guard([this] { b_MatriculaClick(); }));
}

// The chosen value goes into the edit's field, the title being put in edit, and the edit's
// exit rule runs as when the user leaves it (unless `saida` is false).
void TF_Titulo_Pagar_Detalhe::GuardaPesquisado(DBEdit* edit, const QVariant& valor, bool saida) {
    // A lookup closed without a choice gives an invalid or null value. Returning here leaves the
    // title as it was, without even putting it in edit.
    if (!valor.isValid() || valor.isNull()) return;
    if (!MainTable->isEditing()) MainTable->edit();
    // The target field is taken from the edit's own binding, so callers name only the edit. The
    // dataset must already be in edit when the value is set.
    MainTable->fieldByName(edit->link().fieldName()).setValue(valor);
    // onExit may be empty, as not each edit needs a rule. It runs after the value is stored, so
    // the rule sees the new code.
    if (saida && edit->onExit) edit->onExit();
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick() {
    GuardaPesquisado(DBEdit20, F_PesquisaGlobal5->Open(kEmpresas, 1, 2, 1, pgWordSearch));
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick() {
    GuardaPesquisado(DBEdit13, F_PesquisaGlobal5->Open(kEmpresas, 1, 2, 1, pgWordSearch));
}

void TF_Titulo_Pagar_Detalhe::B_EspecieClick() {
    // Only the kinds linked to the user in especie_titulo_usuario are listed. The user name is
    // trimmed and put in upper case before it is bound, because the comparison with EU.usuario is
    // exact. The description comes first for reading, so the code to store is column 2.
    GuardaPesquisado(DBEdit15, pesquisaGlobal({QStringLiteral("SELECT /*PRG #4044*/ E.descricao \"Descrição\", E.Codigo_especie \"Código\""),
                                               QStringLiteral("  FROM ZORVE_FIN.ESPECIE_TITULO E"),
                                               QStringLiteral(" WHERE EXISTS (SELECT 1 FROM zorve_fin.especie_titulo_usuario EU"),
                                               QStringLiteral("               WHERE EU.id_especie_titulo = E.sequencial_especie_titulo"),
                                               QStringLiteral("                 AND EU.usuario = :usuario)"),
                                               QStringLiteral(" ORDER BY E.descricao")},
                                              2, false, {{QStringLiteral("usuario"), UsuarioBanco().trimmed().toUpper()}}));
}

// The supplier's trade name is its entity's name.
void TF_Titulo_Pagar_Detalhe::b_FornecedorClick() {
    // Only suppliers with situacao 'A' are offered. The join with v_entidade is an inner one, so a
    // supplier whose id_entidade is null or has no match there does not appear.
    GuardaPesquisado(DBEdit2,
                     F_PesquisaGlobal5->Open(QStringLiteral("SELECT /*PRG #4044*/ F.razao_social \"Nome\", F.codigo_fornecedor \"Código\","
                                                            " F.cgc \"CNPJ\", e.nome \"Nome Fantasia\""
                                                            " FROM ZORVE_MAT.Fornecedor F, zorve_ven.v_entidade e"
                                                            " WHERE F.situacao = 'A' and F.id_entidade = e.id_entidade"),
                                             2, 1, 1, pgWordSearch));
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick() {
    // The search panel is on because the statement filters by :wordsearch, and column 2, the
    // bank's code, is what goes into the field.
    GuardaPesquisado(DBEdit10, pesquisaGlobal({QStringLiteral("SELECT /*PRG #4044*/ Nome \"Banco\", Codigo_Banco \"Código\""),
                                               QStringLiteral("  FROM ZORVE_FIN.Banco WHERE nome like :wordsearch")},
                                              2, true));
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick() {
    GuardaPesquisado(DBEdit4, pesquisaGlobal({QStringLiteral("SELECT /*PRG #4044*/ descricao \"Descricao\", codigo_indice \"Código\""),
                                              QStringLiteral("  FROM ZORVE_FIN.Indice")},
                                             2, false));
}

// The contracts the title's supplier may use: its own and those of no supplier.
void TF_Titulo_Pagar_Detalhe::B_ContratoClick() {
    // With supplier 15 on the title, a contract of supplier 15 passes, one of supplier 20 does
    // not, and one with a null supplier passes because NVL puts 15 in its place. For that last
    // case the name shown comes from the contract type's codigo_fornecedor_tit. A title without a
    // supplier gets no rows, since a comparison with null is never true. The casts give the
    // parameter a numeric type even when it is null.
    const QString sql = QStringLiteral(
        "select /*PRG #4044*/ C.codigo_empresa \"Empresa\", C.id_contrato \"Contrato\", F.razao_social \"Fornecedor\","
        " C.data \"Emissão\", C.data_vencimento \"Vencimento\", C.valor \"Valor\""
        " from zorve_fin.contrato C, zorve_fin.tipo_contrato T, zorve_mat.fornecedor F"
        " where C.id_tipo_contrato = T.id_tipo_contrato"
        " and NVL(C.codigo_fornecedor, T.codigo_fornecedor_tit) = F.codigo_fornecedor"
        " and T.sigla IN ('FO','DP','CG')"
        " and NVL(C.codigo_fornecedor, CAST(:fornecedor AS NUMERIC)) = CAST(:fornecedor AS NUMERIC)"
        " order by C.id_contrato");
    // `saida` is false here, so the contract number is stored without running DBEdit18's exit
    // rule.
    GuardaPesquisado(DBEdit18,
                     F_PesquisaGlobal5->Open(sql, {{QStringLiteral("fornecedor"), Campo("CODIGO_FORNECEDOR").value()}}, 2, 1, 1,
                                             pgWordSearch),
                     false);
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick() {
    // An enrolment has no company of its own in this query: it is reached through the series and
    // the course, and the course's company must equal the title's. With no company on the title
    // the list is empty.
    const QString sql = QStringLiteral(
        "select /*PRG #4044*/ M.Id_Matricula \"Matricula\", M.ano \"Ano\", M.id_pessoa_matriculada \"Código\", P.Nome \"Aluno\","
        " M.Situacao \"Situação\""
        " from zorve_acad.matricula M, zorve_acad.pessoa P, zorve_acad.serie S, zorve_acad.curso C"
        " where M.id_pessoa_matriculada = P.id_pessoa and M.Id_Serie = S.Id_Serie and S.Id_Curso = C.id_curso"
        " and C.Codigo_Empresa = CAST(:codigo_empresa AS NUMERIC)"
        " order by P.nome, M.ano");
    const QVariant matricula =
        F_PesquisaGlobal5->Open(sql, {{QStringLiteral("codigo_empresa"), Campo("CODIGO_EMPRESA").value()}}, 1, 1, 1, pgWordSearch);
    // The null test must come before comoTexto, which would turn a cancelled lookup into an empty
    // text that GuardaPesquisado could take for a chosen value and store over the document.
    if (!matricula.isNull()) GuardaPesquisado(dbdtDocumento, comoTexto(matricula));
}
