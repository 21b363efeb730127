#pragma once
#include "platform/db/UpdateSql.h"

#include <QStringList>

// The SQL of the purchase order list window: its order query with the statements that
// write an order back, and the queries of its line selector, parameters and approvers.
namespace OrdemCompraSql {

// The orders of one company and production line (tag "/*PRG# 3356*/"). Parameters:
// EMPRESA, ID_LINHA_PRODUCAO; ASSESSOR, PROPRIETARIO (entity ids, 0 = any) with
// PROPRIETARIO_NOTA (1: the producer is the supplier of the settlement's entry invoices);
// ID_ESPECIE_GADO (0 = any, else an item of that species); ID_ORDEM_COMPRA_GADO (0 = any);
// ORDEM_COMPRA, ABATE, FECHAMENTO, EMISSAO (1 = DATA_INICIO..DATA_FIM, whole days, applies
// to the purchase, slaughter, closing or issue date); SITUACAO1..SITUACAO6 (states shown).
// Ends with the filter and order markers of the list bases.
QStringList mainTable();

// Writes an order row of mainTable() back: modify and delete find the row by the old
// "Número Ordem Compra".
db::UpdateSql updateMainTable();

// The active slaughter lines of the companies the user may work for, the session's company
// first, then by description.
QStringList empresa();

// The purchase order parameters of a company (parameter CODIGO_EMPRESA).
QStringList parametroCompra();

// The cattle parameters of a company (parameter CODIGO_EMPRESA).
QStringList parametros();

// The approver row of a user for a company (parameters EMPRESA, USUARIO): the user's name
// matched whole, ignoring case and surrounding blanks.
QStringList permissao();

// The month and year of the period date (parameter DATA) that the planner is set to, with
// the weekday of the month's first day (1 = Sunday), the month's last day and the day of
// the month.
QStringList calendario();

}  // namespace OrdemCompraSql
