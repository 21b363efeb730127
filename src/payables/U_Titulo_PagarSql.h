#pragma once
#include "platform/db/UpdateSql.h"

#include <QStringList>

// The SQL of the payable title list window: the title record with the statements that write
// it back, and the queries of its company box and change lock.
namespace TituloPagarSql {

// The payable titles of the companies the user may see (tag "/*PRG #4043*/"), with their
// derived columns, each computed for the rows read only. Parameters: HOJE (the server's
// date), ABERTO, VENCIDO, LIQUIDADO ("S"/"N"), CHAVE (0 = none), USUARIO, EMPRESA (0 = all),
// RETORNO_PAGFOR (1/0), and one per search field. Ends with the 23 optional condition
// blocks, all off, and the filter and order markers of the list bases.
QStringList tituloPagar();

// Writes a title row back: insert, update by the old key, delete by the old key; dates
// without time, and the record's null replacements.
db::UpdateSql updateSql1();

// The companies the user may work for, shown as "(NN) legal name", with the row 0 "<Todas>".
QStringList empresa();

// ALTERA_TITULO_PAGAR of a company's financial parameters (parameter CODIGO_EMPRESA).
QStringList bloqueiaAlteracaoTitulo();

// The 23 block names, in the order they are switched off before each open.
QStringList blocos();

}  // namespace TituloPagarSql
