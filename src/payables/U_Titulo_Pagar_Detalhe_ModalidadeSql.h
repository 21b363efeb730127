#pragma once
#include <QStringList>

// The statements of a title's payment modalities: the rows with their supplier-account
// fallbacks and totals, the statements that write them, and the totals of the title.
namespace ModalidadeSql {

// The 73 stored columns, in the table's order.
const QStringList& Colunas();

QStringList Q_Titulo_Modalidade();
QStringList Q_Total_Modalidade();
QStringList InsereModalidade();
QStringList AlteraModalidade();
QStringList ExcluiModalidade();

// The lookup lists of the banks whose lists come from the database, by `:codigo_banco`.
QStringList Q_ModalidadePagFor();
QStringList Q_FinalidadeDocPagto();
QStringList Q_CompTipoServicoPagto();
QStringList Q_FinalidadeTedPagto();
QStringList Q_EmpresaLocal();

}  // namespace ModalidadeSql
