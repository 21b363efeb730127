/*
 * Gathers helpers that screens share for parameter-driven rules: enabling a field, checking a
 * database role, reading company, category, export layout and tax data, and sorting a grid by a
 * column. The lookups are independent of each other and run on Data_Base() with bound parameters,
 * and most answer a missing row with an empty, zero or false result. The export layout check is
 * split so that a caller can open the query itself and have the result read afterwards.
 */
#include "parameters/U_GlobalParametros.h"

#include "framework/C_Controles.h"
#include "framework/C_DataModule_Library.h"
#include "framework/C_EntryGrid2.h"
#include "platform/core/Decimal.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_Global.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/db/Values.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("U_GlobalParametros", text); }

// The search for this marker is exact, including case and spacing, so a query that wants its
// ordering replaced in place must contain it letter for letter.
const QString kClausulaOrderBy = QStringLiteral("/* Clausula ORDER BY */");

}  // namespace

// A flag of 1 enables the edit and other values disable it, except that -1 with a tax code first
// takes the flag from that code's diferimento column. With -1 and no code, the flag stays -1 and
// the edit is disabled.
void HabilitaCampoDiferimento(const QString& codigo_situacao_tributaria, DBEdit* edit, int flag) {
    if (flag == -1 && !codigo_situacao_tributaria.isEmpty())
        flag = static_cast<int>(db::decimalOf(PesquisaValor(QStringLiteral("Zorve_fis.Situacao_Tributaria"),
                                                             QStringLiteral("diferimento"),
                                                             QStringLiteral("codigo_situacao_tributaria"),
                                                             codigo_situacao_tributaria, {}))
                                    .toInt64());
    if (flag == 1) {
        edit->setEnabled(true);
        HabilitaCampo(edit, true);
        return;
    }
    edit->setEnabled(false);
    // Zeroes the bound value so that an amount typed while the edit was enabled does not remain
    // behind a disabled one. An edit without a bound field has nothing to reset.
    if (db::Field* campo = edit->link().field()) campo->setAsInteger(0);
    HabilitaCampo(edit, false);
}

// Going through pg_roles makes an unknown role simply give no row, where pg_has_role called with
// an unknown name would raise an error. MEMBER also counts indirect membership, and session_user
// is the login role, which SET ROLE does not change. The argument is lowered, so a role created
// with capitals in its name is not matched.
bool UsuarioPossuiRole(const QString& role) {
    db::Query q(Data_Base(), {QStringLiteral("SELECT r.rolname"), QStringLiteral("  FROM pg_catalog.pg_roles r"),
                              QStringLiteral(" WHERE r.rolname = lower(:ROLE)"),
                              QStringLiteral("   AND pg_has_role(session_user, r.oid, 'MEMBER')")});
    q.paramByName(QStringLiteral("ROLE")).setAsString(role);
    q.open();
    return !q.isEmpty();
}

QString RamoAtividadeEmpresa(double codigo_empresa) {
    db::Query q(Data_Base(), {QStringLiteral("SELECT RAMO_ATIVIDADE FROM ZORVE_FIS.EMPRESA "),
                              QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ")});
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(codigo_empresa);
    q.open();
    // A company that does not exist gives an empty text, not an error.
    return q.isEmpty() ? QString() : q.field(0).asString();
}

// Shows its own message before returning false, so the caller only has to stop.
bool ValidaCategoriaPedidoAtiva(qint64 sequencial_categoria_pedido) {
    // Zero stands for no category chosen, which is accepted without a query.
    if (sequencial_categoria_pedido == 0) return true;
    db::Query q(Data_Base(), {QStringLiteral(" Select Ativa "), QStringLiteral("   from zorve_ven.categoria_pedido "),
                              QStringLiteral("  where sequencial_categoria_pedido = :sequencial_categoria_pedido")});
    q.paramByName(QStringLiteral("sequencial_categoria_pedido")).setAsFloat(static_cast<double>(sequencial_categoria_pedido));
    q.open();
    if (q.isEmpty()) {
        Dialogs::warning(tr("Categoria não cadastrada!"), tr("Atenção"));
        return false;
    }
    if (q.field(0).asInteger() == 0) {
        Dialogs::error(tr("Atenção! Esta categoria está desativada!"), tr("Atenção"));
        return false;
    }
    return true;
}

// Returns the query bound but still closed; it has to be opened before LayoutExportacaoAtivo reads
// it.
std::unique_ptr<db::Query> ConsultaLayoutExportacao(double id_layout_exp) {
    auto q = std::make_unique<db::Query>(
        Data_Base(), QStringList{QStringLiteral("SELECT ativo FROM zorve_ven.layout_exp WHERE id_layout_exp = :id_layout_exp")});
    q->paramByName(QStringLiteral("id_layout_exp")).setAsFloat(id_layout_exp);
    return q;
}

int LayoutExportacaoAtivo(const db::Query& consulta) {
    // A layout that does not exist counts as inactive, so callers cannot tell the two apart.
    return consulta.isEmpty() ? 0 : static_cast<int>(consulta.field(0).asInteger());
}

int LayoutExportacaoAtivo(double id_layout_exp) {
    const std::unique_ptr<db::Query> q = ConsultaLayoutExportacao(id_layout_exp);
    q->open();
    return LayoutExportacaoAtivo(*q);
}

bool SituacaoTributariaMonofasica(const QString& codigo_situacao_tributaria) {
    db::Query q(Data_Base(), {QStringLiteral("select st.tributacao_monofasica "),
                              QStringLiteral("  from zorve_fis.situacao_tributaria st "),
                              QStringLiteral(" where nvl(st.tributacao_monofasica,0) = 1 "),
                              QStringLiteral("   and st.codigo_situacao_tributaria   = :codigo_situacao_tributaria")});
    q.paramByName(QStringLiteral("codigo_situacao_tributaria")).setAsString(codigo_situacao_tributaria);
    q.open();
    // Codes shorter than three characters are refused even when their row is flagged: "061" goes
    // on to the ending check, "61" does not.
    if (q.isEmpty() || codigo_situacao_tributaria.size() < 3) return false;
    const int final = codigo_situacao_tributaria.right(2).toInt();  // 0 when not a number
    // The flag in the table is not enough; the last two digits must also be one of these. "102"
    // gives 2 and passes, "100" gives 0 and fails.
    return final == 2 || final == 15 || final == 53 || final == 61;
}

void OrdenaGridPorColuna(DBGrid* grid, const GridColumn& coluna) {
    const db::Field* campo = coluna.field();
    auto* query = campo ? dynamic_cast<db::Query*>(&campo->dataset()) : nullptr;
    // Columns without a field, or whose dataset is not a db::Query, have no SQL to rewrite, so the
    // grid is left as it is.
    if (!query) return;
    const QString nome = campo->fieldName();  // the field goes when the query closes
    const QString texto = query->sql().text();
    const qsizetype marca = texto.indexOf(kClausulaOrderBy);
    // With the marker, everything from it onward is dropped, the old ordering included. Without
    // it, the whole text becomes a subquery: SELECT a FROM t turns into SELECT * FROM (SELECT a
    // FROM t) X, which can be ordered by any column it returns.
    const QString semOrdem =
        marca >= 0 ? texto.left(marca) : QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X");
    ReabreOrdenada(*query, semOrdem.trimmed().split(u'\n'), nome);
    auto* lista = qobject_cast<TF_EntryGrid2*>(grid->window());
    // The order is remembered only when the sorted query is the list window's own filter query, so
    // sorting another grid in that window does not change it.
    if (lista && lista->MainTableFiltro == query) lista->ULTIMO_ORDER_BY_Filtro = db::quotedIdentifier(nome);
}
