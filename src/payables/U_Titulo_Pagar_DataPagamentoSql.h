#pragma once
#include <QStringList>

// The statements of the payment receipt. The selected titles are the numbers of IN-list
// key 0; the queries of one payee bind :TIPO_FAVORECIDO, :CODIGO_FAVORECIDO,
// :BAIXA_LIQUIDADA and the receipt's :DATA.
namespace ReciboSql {
QStringList empresaReport();
QStringList firma();
QStringList recibo();
QStringList historicoPagamento();
QStringList reciboLayoutA();
QStringList formaPagamento();
QStringList pagamento();
// The latest payment date of :SEQUENCIAL_TITULO_PAGAR through paying settlement types.
QStringList ultimoPagamento();
}  // namespace ReciboSql
