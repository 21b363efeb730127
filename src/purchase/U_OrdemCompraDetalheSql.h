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

// The commission type of an advisor (CODIGO_ENTIDADE): ID_TIPO_COMISSAO, UTILIZA (1 when
// the type takes a rate per species), PERMITE_ALTERAR_ALIQUOTA and METODO_CALCULO; no row
// when the advisor has none.
QStringList comissaoEspecie();

// The commission rates (ALIQUOTA_COMISSAO) of a commission type (ID_TIPO_COMISSAO), one row
// per species (ID_ESPECIE_GADO) it has a rate for.
QStringList aliquotasComissaoEspecie();

// The Funrural profile of a producer (ID_ENTIDADE): DESTACA_FUNRURAL, TIPO_PESSOA ("F" or
// "J"), INCIDENCIA_FUNRURAL ("R" when not set) and ALIQUOTA_FUNRURAL (0 when not set), with
// its social-security category as text (PREVIDENCIA); no row when the entity is no producer.
QStringList perfilFunrural();

// A rural property (ID_PROPRIEDADE_RURAL) with its city and state.
QStringList Q_PropriedadeRural();

// An entity by its code (CODIGO_ENTIDADE): ID_ENTIDADE, NOME, ATIVA, and whether it is an
// advisor (ASSESSOR, type code 6) and an owner (PROPRIETARIO, type code 5), 1 or 0.
QStringList entidadeDoCabecalho();

// A staff row by its code (CODIGO_FUNCIONARIO): NOME and ATIVA, the active flag of its
// entity (0 without one).
QStringList funcionarioPorCodigo();

// The active origin of producers (TIPO_DESTINO 'P') with a code (SIGLA).
QStringList destinoAbatePorSigla();

// DESCRICAO of a currency (CODIGO_INDICE) that the configuration names as national or
// foreign currency; no row for any other.
QStringList descricaoMoeda();

// RAZAO_SOCIAL of a carrier (SEQUENCIAL_TRANSPORTADORA).
QStringList razaoSocialTransportadora();

// Dirt (TERRA) and paved (ASFALTO) distance of a property (ID_PROPRIEDADE_RURAL) to a
// company's plant (CODIGO_EMPRESA).
QStringList distanciasPropriedade();

// Rewrites the official list value of every item of an order (ID_ORDEM_COMPRA_GADO) with
// the value of its species in a state (UF); an item whose species has none gets none.
QStringList atualizaPautaItens();

// The rows of the header's lookup buttons, for the shared lookup dialog (which binds no
// parameters, but for the buyers' :WordSearch of TF_PesquisaGlobal): advisors and
// producers ("Entidade", "Nome", CPF/CNPJ), the producer's properties that are not
// blocked, buyers ("Nome", "Código"), active entities responsible
// for the slaughter, the producers' origins, the configured currencies and the carriers.
QString pesquisaAssessores();
QString pesquisaProprietarios();
QString pesquisaPropriedades(qint64 idEntidadeProprietario);
QString pesquisaCompradores();
QString pesquisaResponsavelAbate();
QString pesquisaDestinoAbate();
QString pesquisaMoeda();
QString pesquisaTransportadora();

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
// are written back. Each row also carries whether the lot has a closed settlement
// (EXISTE_ACERTO) and facts of the whole order: a lot with its schedule closed
// (ORDEM_ESCALA_FECHADA), slaughtered cattle released (ORDEM_ABATE_LIBERADO) and a
// settlement not cancelled (ORDEM_EXISTE_ACERTO).
QStringList Q_LoteAbate();
// The columns of a lot row (ID_LOTE_ABATE) that its release, undo, cancel and return write,
// as Q_LoteAbate gives them, with those its own save writes (so the row's version read with
// them agrees with the row): what is read again after those operations.
QStringList Q_LoteAbateSituacao();
db::UpdateSql Upd_LoteAbate_obsAcerto();

// The price lines of a lot (ID_LOTE_ABATE) of one weight type (TIPO_PESO 'M' or 'V') with
// their totals and the lot's deductions (ID_ORDEM_COMPRA_GADO, CODIGO_EMPRESA, ADIANTAMENTO);
// lines are only changed here, never inserted or deleted.
QStringList Q_LoteAbatePreco();
db::UpdateSql Upd_LoteAbatePreco();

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

// ---- Payment form checks ---------------------------------------------------------------------

// TOTAL: the sum of the order's payment form percentages (ID_ORDEM_COMPRA_GADO).
QStringList Q_Porcentagem();

// One row: PERCENTUAL (sum of the percentages, 0 without forms) and QUANTIDADE of forms of the
// order (ID_ORDEM_COMPRA_GADO).
QStringList Q_ValidaFormaPagamento();

// The order's instalments (ID_ORDEM_COMPRA_GADO) by due date with the company's available
// cash of the day; EXCEDE 1 when the instalment exceeds it.
QStringList Q_ValidaFormaPagto();

// DATA: the company's (codigo_empresa) business day for a date (data).
QStringList Q_DiaUtil();

// CAIXA_DISPONIVEL of a company (CODIGO_EMPRESA) on a day (DATA); 0 without a row.
QStringList Q_CaixaDisponivel();

// ---- Advances and payee accounts ---------------------------------------------------------------

// "Valor Total" and "TOTAL SIM" (deducted in the final settlement) of the order's advances
// (ID_ORDEM_COMPRA_GADO).
QStringList Q_Total_Adiantamento();

// A payable title (SEQUENCIAL_TITULO_PAGAR).
QStringList Q_Titulo_Pagar();

// The active bank accounts of an entity (ID_ENTIDADE) with bank and holder names.
QStringList Q_AllContasBancarias();

// ---- Lot totals, price checks, quotas and releases ----------------------------------------------

// Settled heads (QUANTIDADE), gross weight and weighed heads of a lot (ID_LOTE_ABATE) of the
// order (ID_ORDEM_COMPRA_GADO), over its weighed lines of the order's weight type.
QStringList Q_TotalLoteAbatePreco();

// The lot summary: total, heads, Funrural, bonuses and net value (programa_bonus,
// participa_programa_bonus, propriedade_habilitado_ue, codigo_empresa, aliquota_funrural,
// id_lote_abate, id_ordem_compra_gado).
QStringList Q_TotalLAPreco();

// Counts of a lot's lines (ID_LOTE_ABATE, TIPO_PESO) lacking what the release for invoicing
// needs, and the lot's situation.
QStringList Q_VerificaPrecos();

// VALOR_ARROBA of the order's item (ID_ORDEM_COMPRA_GADO) of a species (ID_ESPECIE_GADO).
QStringList Q_ValorNegociado();

// The price releases of a lot price line (ID_LOTE_ABATE_PRECO), newest first.
QStringList Q_LoteAbatePrecoLiberado();

// The quota items of a company (CODIGO_EMPRESA) on a day (DATA).
QStringList Q_ItemCompraCota();

// Cash and term quota prices of a day (DATA), company (CODIGO_EMPRESA), species
// (ID_ESPECIE_GADO) and state (UF), newest quota first.
QStringList Q_ValorCota();

// Price releases of an order's species (CODIGO_EMPRESA, ID_ORDEM_COMPRA_GADO, ID_ESPECIE_GADO,
// FORMA_PAGAMENTO, DATA_VENCIMENTO) and of a lot price line (ID_LOTE_ABATE_PRECO), highest
// CHAVE first.
QStringList Q_LiberacaoCota();

// Table value, margin and tolerance of an order's (ID_ORDEM_COMPRA_GADO) species
// (ID_ESPECIE_GADO) in its price table.
QStringList Q_ConsultaTolerancia();

// VALOR_BASE and VALOR_MARGEM_NEGOCIACAO of a species (id_especie_gado) in a price table
// (id_preco_originacao).
QStringList QPrecoOriginacaoItem();

// Sets the price situation (SITUACAO) of every item of the order (ID_ORDEM_COMPRA_GADO).
QStringList Q_AtualizaItem();

// ---- Settlement checks --------------------------------------------------------------------------

// ADIANTAMENTO: the advances of a lot's (ID_LOTE_ABATE) settlements that are not cancelled.
QStringList Q_AdiantamentoAcerto();

// QUANTIDADE of the order's (ID_ORDEM_COMPRA_GADO) settlements that are not cancelled.
QStringList Q_VerificaAcerto();

// The order's lots (ID_ORDEM_COMPRA_GADO) with their closing, release and situation.
QStringList Q_VerificaLotes();

// The lots settled together with a lot (ID_LOTE_ABATE), by lot number.
QStringList Q_AcertoLote();

// The order's lots (ID_ORDEM_COMPRA_GADO) that have price lines whose stored net weight
// differs from the one computed from the gross weight.
QStringList pesosDivergentes();

// Recomputes the net weights of every such lot of the order (ID_ORDEM_COMPRA_GADO) and sets
// their settled quantities to the weighed ones.
QStringList Q_Atualiza_Pesos();

// ---- Discount tables ------------------------------------------------------------------------

// Company tables (CODIGO_EMPRESA) of a species (ID_ESPECIE_GADO) to insert into (TIPO 'I') or
// delete from (TIPO 'D', ID_ITEM_ORDEM_COMPRA_GADO) the order (ID_ORDEM_COMPRA_GADO).
QStringList Q_ConsultaTabelaDesconto();

// The order's (ID_ORDEM_COMPRA_GADO) price lines without a negotiated discount table.
QStringList Q_VerificaTabelaDesconto();

// ---- Carcass weighings of the current lot ------------------------------------------------------

// Header of the lot's (ID_LOTE_ABATE) weighing packing list.
QStringList Q_PesagemCarcaca();

// The lot's (ID_LOTE_ABATE) weighings, numbered.
QStringList Q_Principal();

// The lot's (ID_LOTE_ABATE) weighings as stored.
QStringList Q_SelecionaPesagem();

// QUANTIDADE of the lot's (ID_LOTE_ABATE) weighings and the last carcass number given out.
QStringList Q_RetornaPesagens();

// PESO: the weight of at most QUANTIDADE weighings of a lot (ID_LOTE_ABATE) with a class,
// typification, species and quality; no row when there is none.
QStringList Q_BuscaPeso();

// Weighing totals of a lot (ID_LOTE_ABATE, PRIMEIRA_CABECA, ULTIMA_CABECA, ID_ESPECIE_GADO 0 =
// all; Q_Totalizacao takes the lot as LOTE_ABATE).
QStringList Q_TotalEspecie();
QStringList Q_Totalizacao();
QStringList Q_CalcTotalClassif();
QStringList Q_TotalTipificacao();
QStringList Q_TotalQualidade();
QStringList Q_TotalLayout_D();

// ---- Header lookups and order totals ----------------------------------------------------------

// Dirt, paved and total distance of a property (ID_PROPRIEDADE_RURAL) to a company's plant
// (CODIGO_EMPRESA).
QStringList Q_RetornaKM();

// The official list values of a state (UF).
QStringList Q_PautaCompraGado();

// VALOR: the official list value of a species (ID_ESPECIE_GADO) in a state (UF).
QStringList Q_AtualizaPauta();

// The order's (ID_ORDEM_COMPRA_GADO) value, list value, heads, ICMS and Funrural totals.
QStringList Q_Totais();

// The latest signature card of a producer (ID_PECUARISTA), without its file.
QStringList Q_PecuaristaCartaoAssinatura();

// The stored name and bytes of a signature card (ID_PECUARISTA_ASSINATURA), read only when
// the card is opened.
QStringList cartaoAssinaturaArquivo();

// ---- Monitoring result ------------------------------------------------------------------------

// The result rows of a monitoring number (id_monitoramento).
QStringList Q_Monitoramento();
db::UpdateSql Upd_Monitoramento();

// ---- Settlement and romaneio printouts ----------------------------------------------------------

// A company (CODIGO_EMPRESA) as the advance receipt prints it.
QStringList Q_Empresa();

// VENCIMENTOS: the settlement due dates of the lots under IN-list key 1.
QStringList Q_AcertoFormaPagamento();

// VALOR_TFSA of a lot's (ID_LOTE_ABATE) settlements that are not cancelled.
QStringList Q_ValorTFSA();

// Layout M of a lot: weighings (ID_LOTE_ABATE), totals per species (lote_abate,
// primeira_cabeca, ultima_cabeca), classes (id_lote_abate, id_especie_gado), typifications and
// qualities (id_lote_abate, id_especie_gado, primeira_cabeca, ultima_cabeca), class totals,
// value per species and rendering carcasses (id_lote_abate).
QStringList Q_LayoutM();
QStringList Q_TotalGeral();
QStringList Q_Classificacao();
QStringList Q_Tipificacao();
QStringList Q_Qualidade();
QStringList Q_TotalGeral_Classi();
QStringList Q_Animais_Detalhe();
QStringList Q_Condenados();

// Layout H of a lot (ID_LOTE_ABATE): the romaneio lines and its two summaries.
QStringList Q_RomaneioAbate();
// The same of the order's lots (ID_ORDEM_COMPRA_GADO; FILTRA_LOTE_ABATE 1: those of IN-list key 1).
QStringList Q_RomaneioAbateDaOrdem();
QStringList Q_ResumoRomaneioAbate();
QStringList Q_ResumoRomaneioAbate2();

// ---- Server calls of opening and closing --------------------------------------------------

// Sets the session's lot-price generation flag to VALOR (1 while the window is open).
QStringList gerarRegistros();

// Asks for the approval of the order's (ID_ORDEM_COMPRA_GADO) pending modification; returns
// ID_HISTORICO, the approval history row (null without a pending modification).
QStringList geraAprovModificacaoOc();

// Recomputes the daily purchase authority of the company (CODIGO_EMPRESA) on the order's
// (ID_ORDEM_COMPRA_GADO) purchase day.
QStringList reprocessaSaldoPelaOc();

}  // namespace OrdemCompraDetalheSql
