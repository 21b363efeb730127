#pragma once
#include <QStringList>
#include <QVariant>

namespace db {
class Query;
}

// The statements of a title's cost lines: the lines, their totals, the ledger account of an
// item, and what an item or cost object must be for the user, the company and the chart of
// accounts in use (`unificado`). The user is always the session's own database user.
namespace CustoSql {

QStringList Q_Custo_Titulo_Pagar();
QStringList Q_Total_Custo();
QStringList Q_ContaContabil();
QStringList InsereCusto();
QStringList AlteraCusto();
QStringList ExcluiCusto();

// Whether the item is one the line may take (the exits' and lookups' rule).
bool EmpenhoPermitido(bool unificado, const QVariant& empenho, const QVariant& empresa);
// The cost object as the lines show it ("(code) description") when the line may take it;
// Null when not.
QVariant ObjetoPermitido(bool unificado, int possui_objeto_custo, const db::Query& conta, const QVariant& empenho,
                         const QVariant& empresa, const QVariant& objeto);
// The lookups: the chosen code, Null when none.
QVariant PesquisaEmpenho(bool unificado, const QVariant& empresa);
QVariant PesquisaObjeto(bool unificado, int possui_objeto_custo, const db::Query& conta, const QVariant& empenho,
                        const QVariant& empresa);

// Counts of the checks before a line is stored.
int EmpenhoDoUsuario(bool unificado, const QVariant& empenho, const QVariant& empresa);
int ObjetoDoUsuario(bool unificado, const QVariant& empenho, const QVariant& empresa, const QVariant& objeto);
int EmpenhoDoObjeto(bool unificado, const QVariant& empenho, const QVariant& empresa, const QVariant& objeto);
bool GrupoDespesa(const QVariant& empenho);
bool ObjetoDaConta(const QVariant& conta, const QVariant& objeto);
bool ContaVisivel(const QVariant& empenho, const QVariant& empresa);

}  // namespace CustoSql
