#pragma once
#include <QString>

#include <memory>

namespace db {
class Query;
}
class DBEdit;
class DBGrid;
class GridColumn;

// The global routines that only the purchase parameters windows use. Each reads the shared
// database with a query of its own; a failing statement goes on to the caller.

// Flag -1 with a code: the tax situation's own deferral flag decides. Flag 1 enables the
// edit on white; any other flag switches it off in the menu colour and stores 0 in its field.
void HabilitaCampoDiferimento(const QString& codigo_situacao_tributaria, DBEdit* edit, int flag);
// Whether the session's database user (the person who logged in, not the application role
// set afterwards) is a member of the role of that name, directly or through other roles.
bool UsuarioPossuiRole(const QString& role);
// The company's line of business; empty when the company does not exist.
QString RamoAtividadeEmpresa(double codigo_empresa);
// Key 0 passes without asking; a missing or inactive category is told to the user here.
bool ValidaCategoriaPedidoAtiva(qint64 sequencial_categoria_pedido);
// The layout's active flag; 0 when there is no such layout.
int LayoutExportacaoAtivo(double id_layout_exp);
// Its query, not yet opened (for reads opened together), and its answer once open.
std::unique_ptr<db::Query> ConsultaLayoutExportacao(double id_layout_exp);
int LayoutExportacaoAtivo(const db::Query& consulta);
// A single-phase tax situation whose code ends in 02, 15, 53 or 61.
bool SituacaoTributariaMonofasica(const QString& codigo_situacao_tributaria);
// Sorts the query behind the grid by the clicked column, always ascending; the order
// replaces the one a previous click wrote.
void OrdenaGridPorColuna(DBGrid* grid, const GridColumn& coluna);
