#pragma once
#include "platform/db/UpdateSql.h"

#include <QStringList>

// The SQL of the purchase order record window: one query per dataset of the window, named
// as the dataset, with the statements that write back the datasets whose changes are
// cached, and the reads and server calls of its opening and closing. Every parameter is
// bound; nothing here is assembled from what a user types.
namespace OrdemCompraDetalheSql {

// ---- Parameters and permissions ------------------------------------------------------------

// The cattle parameters of a company (CODIGO_EMPRESA); ATIVA_ALCADA_COMPRA null reads 0.
QStringList Q_Parametros();

// The staff row of a database user (USUARIO, compared whole, ignoring case and blanks)
// with the user's purchase permissions.
QStringList Q_Funcionario();

// digita_funrural_ordem_compra of a company (CODIGO_EMPRESA); no row when the company has
// no cattle parameters.
QStringList digitaFunruralOrdemCompra();

// 1 in EXISTE when a staff row of the user (USUARIO) may change negotiated values and terms.
QStringList permissaoAlterarValorNegociado();

// ---- Header lookups --------------------------------------------------------------------------

// One row: the entity type ids of the livestock advisor (ID_TIPO_ASSESSOR, type code 6)
// and of the owner (ID_TIPO_PROPRIETARIO, type code 5).
QStringList Q_Tipo_Entidade();

// An entity by its code (CODIGO_ENTIDADE).
QStringList Q_Entidade();

// The producer of a code (CODIGO_ENTIDADE) when the entity has the owner type: its
// ID_ENTIDADE and NOME; no row otherwise.
QStringList pecuaristaPorCodigo();

// DESTACA_FUNRURAL of a producer (ID_ENTIDADE); no row when the entity is no producer.
QStringList destacaFunrural();

// METODO_CALCULO of the commission type of an advisor (ID_ENTIDADE_ACESSOR); no row when
// the advisor has none.
QStringList metodoCalculoComissao();

// A rural property (ID_PROPRIEDADE_RURAL) with its city and state.
QStringList Q_PropriedadeRural();

// ---- Items, prices and negotiation -------------------------------------------------------

// The order's items (ID_ORDEM_COMPRA_GADO) with species, breed and price situation.
QStringList Q_Item_Ordem_Compra_Gado();
db::UpdateSql Upd_Item_Ordem_Compra();

// Species of the order's producer invoices (ID_ORDEM_COMPRA_GADO).
QStringList Q_EspecieGado();

// Every cattle species: the choice list of the list-value species.
QStringList Q_EspecieGadoPauta();

// The price table of origination (id_preco_originacao) with its validity as text.
QStringList QPrecoOriginacao();

// The order's negotiated prices per species (id_ordem_compra_gado); only the negotiated
// value is written back.
QStringList QNegociacaoEspecie();
db::UpdateSql UpdateSQLNegociacaoEspecie();

// Live-weight results of the order (ID_ORDEM_COMPRA_GADO) for an origin weight
// (PESO_ORIGEM) and a negotiated yield (RENDIMENTO_NEGOCIADO); no row without carcass
// weighings.
QStringList Q_TotaisNegociacaoPesoVivo();

// ---- Payment forms and advances ----------------------------------------------------------

// The order's payment forms (ID_ORDEM_COMPRA_GADO) with the company's (CODIGO_EMPRESA)
// available cash on each due date.
QStringList Q_Forma_Pagamento();
db::UpdateSql UpdForma_Pagamento();

// The order's advances (ID_ORDEM_COMPRA_GADO), by payment date.
QStringList Q_Adiantamento();
db::UpdateSql UpdAdiantamento();

// ---- Payee bank accounts, discount tables, sale contracts ------------------------------------

// The payee bank accounts of the order (id_ordem_compra_gado).
QStringList Q_AcertoContasBancarias();
db::UpdateSql UpdAcertoContasBancarias();

// The order's copies of the company discount tables (ID_ORDEM_COMPRA_GADO); only the
// percentage is written back, stamped with the changing user and time.
QStringList Q_TabelaDesconto();
db::UpdateSql Upd_TabelaDesconto();

// Sale contracts linked to the order (id_ordem_compra_gado).
QStringList Q_ContratoVenda();
db::UpdateSql Upd_ContratoVenda();

// ---- Slaughter lots, price lines, receipts ----------------------------------------------------

// The order's slaughter lots (ID_ORDEM_COMPRA), by sequence; notes, EU flag and situation
// are written back.
QStringList Q_LoteAbate();
db::UpdateSql Upd_LoteAbate_obsAcerto();

// The price lines of a lot (ID_LOTE_ABATE) of one weight type (TIPO_PESO 'M' or 'V') with
// their totals and the lot's deductions (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ADIANTAMENTO);
// lines are only changed here, never inserted or deleted.
QStringList Q_LoteAbatePreco();
db::UpdateSql Upd_LoteAbatePreco();

// ENCERRADO of the closed, non-cancelled settlements of a lot (ID_LOTE_ABATE).
QStringList Q_Consulta_Acerto();

// Live-weight negotiation per lot of the order (ID_ORDEM_COMPRA); farm weight and
// negotiated yield are written back.
QStringList Q_LoteAbateNegociacao();
db::UpdateSql UPDSQL_LoteAbateNefociacao();

// The order's cattle receipts (ID_ORDEM_COMPRA_GADO).
QStringList Q_Recebimento();

// The species received in a receipt (ID_RECEBIMENTO_GADO) with their summed quantities.
QStringList Q_GadoRecebido();

// ---- Monitoring and ICMS guides ----------------------------------------------------------

// The order's monitoring requests (ID_ORDEM_COMPRA_GADO), newest first, with the requests
// without order whose property is in IN-list key 25.
QStringList Q_OrdemCompraMonitoramento();
db::UpdateSql UpdateSQLOrdemCompraMonitoramento();

// The ICMS collection guides of the order (ID_ORDEM_COMPRA_GADO), by entry invoice number.
QStringList Qr_OrdemComprasGuia();

// ---- Server calls of opening and closing --------------------------------------------------

// Sets the session's lot-price generation flag to VALOR (1 while the window is open).
QStringList gerarRegistros();

}  // namespace OrdemCompraDetalheSql
