#pragma once
#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/report/DotMatrix.h"
#include "purchase/C_OrdemCompraDetalhe.h"

#include <QDate>
#include <QIcon>
#include <QString>
#include <QUrl>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class TF_OrdemCompra;
class TF_OrdemCompraItens;
class TF_OrdemCompraAdiantamento;
class TF_OrdemCompraDetalhePrioridadeMonitoramento;
class tNicePlanetAPI;
struct TMonitoramento;
class DBText;
class DBEdit;
class GridColumn;
struct CellStyle;
namespace report {
class Report;
}

// The record window of one cattle purchase order. Its main query is the list window's
// order query: the header edits the list's current row in place, and every tab reads the
// order through its own datasets. Opening re-reads the stored state, applies the company's
// parameters and the user's permissions, and locks what the order's state forbids.
class TF_OrdemCompraDetalhe : public TCF_OrdemCompraDetalhe {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalhe(TF_OrdemCompra* lista, QWidget* parent = nullptr);
    ~TF_OrdemCompraDetalhe() override;

    // ---- state shared with the list window and the tabs -----------------------------------
    // True while the window itself writes "Situação": the list's before-post checks skip it.
    bool v_atualizando_situacao = false;
    // An approved order was put into modification.
    bool v_modifica = false;
    double v_id_modifica_oc = 0;
    int gera_faturamento_ordem_compra = 0;
    int digita_funrural_ordem_compra = 0;
    bool digita_comissao = false;
    double v_aliquota_funrural = 0;

    // ---- operations other windows and the tabs call ----------------------------------------
    // Reopens the items of the order.
    void AtivaQuery();
    // The state tool bar and the controls that follow the order's state.
    void AtivaBotoes(db::Query& query);
    // The stored state of an order.
    QString situacao_ordem_compra(double id_ordem_compra);
    void AtivaEntidade(double codigo_entidade);
    // Shows the futures-market answer with its refusal justification, an order starting at
    // "Pendente"; switched off while editing, the order drops its answer.
    void HabilitaNegociacaoMercadoFuturo(bool habilita);
    // The producer's signature card on file, written into the user's own folder "KORBINEL"
    // under the system's temporary folder and opened with the desktop's handler.
    void AbreCartaoAssinatura();
    // Opens a file with the desktop's handler (QDesktopServices); tests replace it.
    std::function<bool(const QUrl&)> AbreArquivo;
    // Items may still be added to an approved or received order under quota or
    // negotiated-species control.
    bool habilitaBotaoInclui();
    // An item waiting for its price release is drawn in red.
    void DBGrid13DrawColumnCell(int row, const GridColumn& column, CellStyle& style);
    // Payment-form rows may be typed in their grid.
    void HabilitaEdicaoFormaPagamento(bool habilita);
    // Shows the items' commission column for an advisor whose commission type takes a rate
    // per species and, once the advisor changed on an order whose items may still change,
    // writes each item's rate anew.
    void AtualizaAliquotaComissaoItens();
    // The order's Funrural rate from the producer's Funrural profile, while the order shows
    // its Funrural.
    void atualizaAliquotaFunrural();
    // The Funrural value of the current lot price line.
    Decimal CalculaValorFunrural();
    // Opens or closes the negotiation fields of the header.
    void liberaDadosNegociacao(bool libera);
    // The carrier is typed only when the buyer pays the freight.
    void AdrockDBRadioGroup1Click();
    // The order-level live-weight results from the order's carcass weighings.
    void AtualizaResultadosPesoVivo();
    // The slaughter-responsible panel for slaughter by others ("T"), with the producer as
    // the responsible when none is set; any other type carries no responsible.
    void ConfiguraTipoAbate(const QString& tipo);
    // The disregard-accessory-expenses check box, while the order has no live settlement.
    void HabilitaDesconsideraDespesaAcessoria(double id_ordem_compra);

    // ---- state operations (U_OrdemCompraDetalheEstado.cpp) ---------------------------------
    // Each asks its questions and checks before anything is written, then runs the server
    // routine, reads the stored row back and writes what follows in one transaction: all of
    // it or, on any failure, none (the row shows what is stored). False: the user said No.
    // For a close, `prepara` runs after the close's own checks, before the transaction;
    // `completa` runs inside it, after the state was read back.
    bool Fechar(db::Query& query, const std::function<void()>& prepara = {},
                const std::function<void()>& completa = {});
    // `completa` runs inside the cancel's transaction, after the state was read back.
    bool Cancelar(db::Query& query, const std::function<void()>& completa = {});
    bool Calcular(db::Query& query);
    // `aprovador` is the user the login proved; the history row names that user.
    bool Aprovar(db::Query& query, const QString& aprovador);
    // The close of the order or its undo, with the list's checks before it and the closing
    // step, attachment and futures document after it; true when it ran. The state tool bars
    // of this window and of the list run it on MainTable.
    bool FecharOrdemCompra();
    // Asks who approves, checks that user's permission and approves or undoes the approval
    // of MainTable's order; true when it ran.
    bool AprovarComLogin();

    // ---- datasets -------------------------------------------------------------------------
    db::Query Q_Item_Ordem_Compra_Gado;
    db::UpdateSql Upd_Item_Ordem_Compra;
    db::DataSource DS_Item_Ordem_Compra_Gado;
    db::Query Q_Forma_Pagamento;
    db::UpdateSql UpdForma_Pagamento;
    db::DataSource DS_Forma_Pagamento;
    db::Query Q_Adiantamento;
    db::UpdateSql UpdAdiantamento;
    db::DataSource DS_Adiantamento;
    db::Query Q_AcertoContasBancarias;
    db::UpdateSql UpdAcertoContasBancarias;
    db::DataSource DS_AcertoContasBancarias;
    db::Query Q_LoteAbate;
    db::UpdateSql Upd_LoteAbate_obsAcerto;
    db::DataSource DS_LoteAbate;
    db::Query Q_LoteAbatePreco;
    db::UpdateSql Upd_LoteAbatePreco;
    db::DataSource DS_LoteAbatePreco;
    db::Query Q_LoteAbateNegociacao;
    db::UpdateSql UPDSQL_LoteAbateNefociacao;
    db::DataSource DS_LoteAbateNegociacao;
    db::Query QPrecoOriginacao;
    db::Query QNegociacaoEspecie;
    db::UpdateSql UpdateSQLNegociacaoEspecie;
    db::DataSource DS_NegociacaoEspecie;
    db::Query Q_TotaisNegociacaoPesoVivo;
    db::DataSource DS_TotaisNegociacaoPesoVivo;
    db::Query Q_Recebimento;
    db::DataSource DS_Recebimento;
    db::Query Q_GadoRecebido;
    db::DataSource DS_GadoRecebido;
    db::Query Q_TabelaDesconto;
    db::UpdateSql Upd_TabelaDesconto;
    db::DataSource DS_TabelaDesconto;
    db::Query Q_ContratoVenda;
    db::UpdateSql Upd_ContratoVenda;
    db::DataSource DS_ContratoVenda;
    db::Query Q_OrdemCompraMonitoramento;
    db::UpdateSql UpdateSQLOrdemCompraMonitoramento;
    db::DataSource DS_OrdemCompraMonitoramento;
    db::Query Qr_OrdemComprasGuia;
    db::DataSource DS_OrdemComprasGuia;
    db::Query Q_Tipo_Entidade;
    db::Query Q_EspecieGado;
    db::Query Q_EspecieGadoPauta;
    db::Query Q_Entidade;
    db::Query Q_PropriedadeRural;
    db::Query Q_Parametros;
    db::Query Q_Funcionario;
    // Payment forms: the closing check of the percentages, business days and cash.
    db::Query Q_Porcentagem;
    db::Query Q_ValidaFormaPagamento;
    db::Query Q_ValidaFormaPagto;
    db::Query Q_DiaUtil;
    db::Query Q_CaixaDisponivel;
    // Advances and their payable titles; payee accounts.
    db::Query Q_Total_Adiantamento;
    db::Query Q_Titulo_Pagar;
    db::Query Q_AllContasBancarias;
    // Lot totals, price checks, quotas, releases and settlement checks.
    db::Query Q_TotalLoteAbatePreco;
    db::Query Q_TotalLAPreco;
    db::DataSource DS_TotalLAPreco;
    db::Query Q_VerificaPrecos;
    db::Query Q_ValorNegociado;
    db::Query Q_LoteAbatePrecoLiberado;
    db::Query Q_ItemCompraCota;
    db::Query Q_ValorCota;
    db::Query Q_LiberacaoCota;
    db::Query Q_ConsultaTolerancia;
    db::Query QPrecoOriginacaoItem;
    db::Query Q_AtualizaItem;
    db::Query Q_AdiantamentoAcerto;
    db::Query Q_VerificaAcerto;
    db::Query Q_VerificaLotes;
    db::Query Q_AcertoLote;
    db::Query Q_Atualiza_Pesos;
    // Discount tables of the order.
    db::Query Q_ConsultaTabelaDesconto;
    db::Query Q_VerificaTabelaDesconto;
    // Carcass weighings of a lot, for the printouts.
    db::Query Q_Principal;
    db::Query Q_PesagemCarcaca;
    db::Query Q_SelecionaPesagem;
    db::Query Q_RetornaPesagens;
    db::Query Q_BuscaPeso;
    db::Query Q_Totalizacao;
    db::Query Q_TotalEspecie;
    db::Query Q_TotalQualidade;
    db::Query Q_TotalTipificacao;
    db::Query Q_CalcTotalClassif;
    db::Query Q_TotalLayout_D;
    // Header lookups, the producer's signature card and the monitoring result.
    db::Query Q_RetornaKM;
    db::Query Q_PautaCompraGado;
    db::Query Q_AtualizaPauta;
    db::Query Q_Totais;
    db::Query Q_PecuaristaCartaoAssinatura;
    db::Query Q_Monitoramento;
    db::UpdateSql Upd_Monitoramento;
    // Settlement and romaneio printouts.
    db::Query Q_RomaneioAbate;
    db::Query Q_ResumoRomaneioAbate;
    db::Query Q_ResumoRomaneioAbate2;
    db::Query Q_LayoutM;
    db::Query Q_Classificacao;
    db::Query Q_Tipificacao;
    db::Query Q_Qualidade;
    db::Query Q_TotalGeral;
    db::Query Q_TotalGeral_Classi;
    db::Query Q_Animais_Detalhe;
    db::Query Q_Condenados;
    db::Query Q_AcertoFormaPagamento;
    db::Query Q_ValorTFSA;
    db::Query Q_Empresa;

protected:
    void FormShow() override;

    void PageControl2Change();
    void PageControl1Change();

private:
    void MontaDatasets();
    void LigaGrades();
    void FormataColunas();
    void ConfiguraAtalhos();
    void MarcaNaoConstruidos();

    // The steps of the opening.
    void Abertura();
    void FalhaNaAbertura();
    void RelerSituacao();
    void IniciaEstado();
    void AbreParametros();
    void AbreParametroCompra();
    void LeDadosDaOrdem();
    bool ExigeCartaoAssinatura() const;
    bool ControlaDesconto();
    bool InformaGuia();
    // The order names a price table and the company shows negotiated prices.
    bool TabelaDePrecos();
    void VisibilidadeLotesAbate();
    void AbreConsultasDeApoio();
    void AplicaModo();
    void DesabilitaTudo();
    void DescricaoSituacao();
    void AtivaGeracaoPrecosLote();
    void BloqueiaPorEscalaOuAcerto();
    void DigitaFunrural();
    void BloqueiaPorAprovacao();
    void ProgramaBonus();
    void ExibeFunrural();
    void FocoInicial();
    void VerificaPecuarista();
    void TabelasDesconto();
    void ComissaoAssessor();
    void ContasBancarias();
    void PropriedadeEMonitoramento();
    void LotesEGuias();
    void PrecosNegociados();
    void AbreTotaisPesoVivo();
    void PreparaTotaisPesoVivo();
    // The summary of the current lot: gross value, Funrural, bonuses and net value.
    void AbreResumoLote();
    void PreparaResumoLote();
    void GravaItemNaHora();
    bool FatoDosLotes(const char* coluna, const std::function<bool()>& pergunta);
    // A lot move while the lots' controls were disabled left the summary behind.
    bool resumoLoteAtrasado_ = false;
    // The opening is setting the controls by the state, on the lots it has just read.
    bool abrindo_ = false;

    // Parameter values (0 without a parameter row).
    int Parametro(const char* coluna);
    int ParametroCompra(const char* coluna);
    QString Situacao() const;
    double NumeroOrdem() const;
    bool ModoConsulta() const;
    // Reopens a query whose parameter `parametro` is the order's number.
    void AbrePelaOrdem(db::Query& query, const char* parametro);
    void ConfiguraMonitoramento();
    void AtualizaBotoesMonitoramento();
    void VerificaCartaoAssinatura();
    // The folder "KORBINEL" of the user's own under the system's temporary folder, made when
    // missing and kept owner-only.
    static QString PastaCartaoAssinatura();
    void HabilitaVinculoRecebimento(bool avisa);
    void HabilitaEdicaoAlcadaCompra();
    void HabilitaBotoesCancelaRetornaLote();
    void BotaoAcerto();
    void PreencheComprador();
    void AbreFuncionario();
    void AbreRecebimentos();
    void AbreLotes();
    void Ativa_Adiantamento();
    void DigitaValorComissao();
    bool AgruparPorIdade();
    // The order has a settlement that is not cancelled.
    bool ExisteAcerto(double id_ordem_compra);

    // ---- the header's code edits (U_OrdemCompraDetalheCabecalho.cpp) -----------------------
    void LigaCabecalho();
    void CabecalhoSomenteLeitura();
    bool SomenteLeitura() const;
    void EditaOrdem();
    db::Field& Campo(const char* nome) const;
    void GuardaPesquisado(DBEdit* edit, const QVariant& valor);
    void DBEdtAssessorEnter();
    void DBEdtAssessorExit();
    void SpeedButton12Click();
    void DBEdit2Exit();
    void SpeedButton9Click();
    void DBEdit3Enter();
    void DBEdit3Exit();
    void SpeedButton10Click();
    bool CopiaPropriedade(const db::Field& propriedade);
    void AtualizaPautaItens();
    void AtualizaDistancias();
    void DBEdtCompradorExit();
    void SpeedButton14Click();
    void DBEDT_ResponsavelAbateExit();
    void BTN_ResponsavelAbateClick();
    void DBEdt_ProcedenciaExit();
    void b_destino_abateClick();
    void DBEdtMoedaExit();
    void b_moedaClick();
    void DBEdtTransportadoraExit();
    void b_transportadoraClick();
    void DBEdit5Enter();
    void DBEdit5Exit();
    void AbrePrecoOriginacao();
    void MostraPrazoNegociado();
    void HabilitaDesconsideraDespesa(bool acerto);
    // The property's text when its edit was entered and after it was last accepted.
    QString GuardaEntradaUF;
    QString GuardaSaidaUF;

    TF_OrdemCompra* lista_;
    double vAssessorAnterior = 0;
    // How the advisor's commission type calculates ("F": a typed value), read with the type.
    QString metodoCalculoAssessor_;
    // The advisor's commission type and the producer's checks, read with the opening's
    // datasets and kept for the code they were read for.
    db::Query tipoComissao_;
    db::Query pecuaristaDoCodigo_;
    db::Query destacaFunrural_;
    QVariant CodigoAssessor() const;
    bool vLiberandoFaturamento = false;
    bool permite_alterar_precos_lote = false;
    bool login_alteracao_LoteAbatePreco = false;
    double quantidade_inicial = 0;
    double quantidade_anterior = 0;

    // ---- state operations (U_OrdemCompraDetalheEstado.cpp) ---------------------------------
    void LigaEstado();
    QWidget* DonoDosDialogos();
    void EmTransacao(db::Query& query, const std::function<void()>& passos);
    void AtualizaSituacaoOrdem(db::Query& query);
    void NotificaWebHookOrdemCompra(const QString& id_ordem_compra, const QString& operacao);
    void HabilitaDadosCabecalho(bool habilita);
    void LiberaOrdemPendente();
    bool ValidaNumeroMonitoramentoTAC();
    void GravaAntesDaOperacao();
    bool OrdemMercadoFuturo();
    void SpeedButton25Click();
    void SpeedButton28Click();
    void SpeedButton38Click();
    void btnModificarClick();
    // ---- order items (U_OrdemCompraDetalheItens.cpp) ----------------------------------------
public:
    // The advisor's commission type: its id, whether it takes a rate per species, and
    // whether that rate may be changed in the negotiation.
    struct TComissaoEspecie {
        int idEspecieComissao = 0;
        int utiliza = 0;
        int permite_alterar_aliquota = 0;
    };
    TComissaoEspecie ComissaoEspecie(const QString& codigoAssessor);
    // The species' rate of a commission type; an error naming the type when it has none.
    Decimal aliquotaComissaoEspecie(int idTipoComissao, int idEspecieGado);
    // False, after its warning, when a lot of the order is closed under negotiated-species
    // control.
    bool validarLoteEncerradoComNegociacaoOC();
    // The order's item totals into the order row (put into edit).
    void CalculaTotais();
    // The text of the audit row of the item being changed or deleted.
    QString LogZorve;

private:
    friend class TF_OrdemCompraItens;
    void LigaItens();
    // The items grid's menu entries beside the buttons they stand for.
    std::array<std::pair<QAction*, QPushButton*>, 3> EntradasDosItens() const;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void Q_Item_Ordem_Compra_GadoAfterInsert();
    // The sale contracts: each value in its contract currency's mask; a new link's key and order.
    void Q_ContratoVendaAfterOpen();
    void Q_ContratoVendaAfterInsert();
    void Q_Item_Ordem_Compra_GadoBeforePost();
    void VerificaCamposDoItem();
    void VerificaEspecieUnica();
    void AtualizaPautaDoItem();
    void ClassificaPelaTabela();
    void ClassificaPelaCota();
    QString ParametroCompraTexto(const char* coluna);
    static QString AliquotaNaoCadastrada(int idTipoComissao);
    void GravaOrdemAntesDoItem(bool reabreFormas);
    void SpeedButton6Click();
    void SpeedButton11Click();
    void SpeedButton13Click();
    QString TextoAuditoriaDoItem();
    void AcaoDoItem(const std::function<void(TF_OrdemCompraItens&, db::Query&)>& acao);
    // Inside the item's transaction: the audit row, the totals, the order row.
    void GravaItemNaTransacao(bool excluindo);
    void ConfirmaTotaisDaOrdem();
    void DesfazTotaisDaOrdem();
    TF_OrdemCompraItens* F_OrdemCompraItens = nullptr;

    // ---- receiving property (U_OrdemCompraDetalheRecebimento.cpp) ---------------------------
    void LigaPropriedadeRecebimento();
    void btnPecuaristaRecebClick();
    void DBEdtPecuaristaRecebExit();
    void btnPropriedadeRecebClick();
    void DBEdtPropriedadeRecebExit();

    // ---- socio-environmental monitoring (U_OrdemCompraDetalheMonitoramento.cpp) -------------
public:
    // The priority dialog of a new request, created with the window and kept.
    TF_OrdemCompraDetalhePrioridadeMonitoramento* F_OrdemCompraDetalhePrioridadeMonitoramento = nullptr;
    db::DataSource DS_Monitoramento{&Q_Monitoramento};

private:
    void LigaMonitoramento();
    void PreencheClausulaMonitoramento();
    void AbreResultadoMonitoramento();
    void Q_OrdemCompraMonitoramentoAfterInsert(db::Dataset& q);
    void ReabreSolicitacoes(const QVariant& chave);
    // Runs `passos`, then reads the requests again (also after a failure) and goes back to
    // the request `chave`.
    void ComSolicitacoesRelidas(const std::function<void()>& passos, const QVariant& chave = {});
    void PostaOrdemParaMonitoramento();
    QString CarDaPropriedade(const QVariant& propriedade);
    QString TextoDaOrdem(const char* campo) const;
    // The TAC panel's, the receiving page's and the monitoring page's request buttons.
    void btnIntegracaoNicePlanetClick(QPushButton* botao);
    bool SolicitacaoEmAndamento(const QVariant& propriedade);
    bool SolicitacaoPendente(const QVariant& propriedade) const;
    void ConsultaSolicitacao(tNicePlanetAPI& api, const QVariant& propriedade);
    void NovaSolicitacao(tNicePlanetAPI& api);
    void GravaConsulta(const TMonitoramento& m);
    const char* CampoTacDaSolicitacao() const;
    void GravaSolicitacaoComOrdem(const char* campo, const QVariant& valor);
    void btnAtualizaSolicitacaoClick();

    // ---- saving, next order, leaving and closing (U_OrdemCompraDetalheGrava.cpp) ----------
public:
    // Asked before the negotiated value or term of the order may change: refuses (message
    // and Abort) when a settlement stands, when the login is not completed, or when the user
    // who logged in lacks the right.
    bool AutorizaAlteracaoValorNegociado();

    // Writes a payment form still being typed with the order.
    void Grava() override;

protected:
    void B_NovoClick() override;
    void B_SairClick() override;
    void FormClose(QCloseEvent* event) override;

private:
    // The detail rows saved with the order, in the order they are written.
    std::vector<db::Query*> DetalhesGravados() override;
    void PostaDetalhesAoFechar();
    bool HaAlteracoesPendentes();
    void DesativaGeracaoPrecosLote();
    void AtualizaPesosDivergentes();
    void SolicitaAprovacaoModificacao();
    void ReprocessaSaldoAlcada();
    void AtualizaLista();

    // ---- payment forms (U_OrdemCompraDetalheFormaPagamento.cpp) -----------------------------
public:
    // Rewrites the value and the cash of every stored instalment of the order in one
    // statement (inside the caller's transaction when one is open) and reads the plan again.
    // With `ConsultaCaixa` the cash is the day's of the production line's company, else the
    // order's company's, as the plan shows it.
    void AtualizaParcelasFormaPagamento(bool ConsultaCaixa);

private:
    void LigaFormaPagamento();
    void SpeedButton15Click();
    void SpeedButton16Click();
    void btnDisponibilidadeCaixaClick();
    void Q_Forma_PagamentoAfterInsert();
    void Q_Forma_PagamentoBeforePost();
    void Q_Forma_PagamentoAfterPost();
    void VerificaPercentual();
    void VerificaPrazoMinimo();
    void view_FormaPagamentoCodigoPropertiesButtonClick();
    void view_FormaPagamentoCodigoPropertiesEditValueChanged();
    // Fills the row from the payment form `forma` has just read (steps shared by the lookup
    // and the typed code): its description, type and days, and its due date.
    void AplicaFormaPagamento(db::Query& forma);
    void view_FormaPagamentoEspeciePropertiesButtonClick();
    void view_FormaPagamentoEspeciePropertiesEditValueChanged();
    void AplicaEspecieTitulo(const QString& codigo);
    void view_FormaPagamentoFocusedItemChanged(int anterior);
    void VerificaDataPagamento();
    // Value, cash and status of the row being edited or inserted.
    void CalculaParcelaCaixaDisponivel();
    void ReabreFormaPagamento();
    // Posts the payment form being typed to be written with the order (by Grava, or dropped
    // with it on leaving) rather than at once; one with neither form nor share is dropped.
    void PostaFormaPagamentoComOrdem();
    bool formaPagamentoComOrdem_ = false;

    // ---- slaughter lots and lot price lines (U_OrdemCompraDetalheLotes.cpp) ---------------
public:
    // Asked by the slaughter schedule change before it adds a lot: false, after a warning,
    // when the order has received cattle or already has a lot.
    bool LancarLoteAbatePreco(double v_idOrdemCompraGado);
    // The window's rounding of money: to `digitos` decimals, a half to the even neighbour.
    static Decimal Arredonda(int digitos, const Decimal& valor);
    // Direction of the release button: true releases the lot, false undoes its release.
    bool liberado_faturamento = true;
    // The lot last clicked alone in the lots grid.
    double id_lote_abate = 0;
    db::DataSource DS_EspecieGado;
    db::DataSource DS_EspecieGadoPauta;

private:
    void LigaLotes();
    // ---- the slaughter schedule change (U_OrdemCompraDetalheEscala.cpp) ----------------------
    void LigaEscala();
    void SpeedButton39Click();
    // ---- the slaughter romaneio (U_OrdemCompraDetalheRomaneio.cpp) --------------------------
public:
    // The dot-matrix printer of the romaneios and what the last one printed.
    report::DotMatrixPrinter RDprint1;
    QDate data_abate;
    qint64 primeira_cabeca = 0;
    qint64 ultima_cabeca = 0;

private:
    void LigaRomaneio();
    void SpeedButton3Click();
    // Layout H (U_OrdemCompraDetalheRomaneioAbate.cpp).
    void Q_RomaneioAbateAfterOpen();
    void ImprimeRomaneioAbateH();
    // Layout M (U_OrdemCompraDetalheLayoutM.cpp).
    void Q_LayoutMAfterOpen();
    void ImprimeLayoutM();

public:
    // Lay layouts H and M out over their open queries.
    void MontaRomaneioAbateH(report::Report& r);
    void MontaLayoutM(report::Report& r);

private:
    // ---- the order's settlements (U_OrdemCompraDetalheAcerto.cpp) ---------------------------
    void LigaAcerto();
    void btnAcertoClick();
    // ---- carcass weighings of the lot (U_OrdemCompraDetalheCarcacas.cpp) --------------------
    void LigaCarcacas();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void Visualizar1Click();
    // Writes a lot row and a price line still being edited.
    void PostaLoteEPreco();
    // The lot buttons as the current lot's settlement and release allow.
    void BotoesDoLote();
    void LigaGradeLotes();
    void LigaGradePrecos();
    void cxGrid2DBTableView1FocusedRecordChanged();
    // The current lot moved: the whole change on the lots page, the summary elsewhere.
    void SegueLote();
    void cxGrid2DBTableView1CellClick();
    void RegraLiberacao();
    void AbrePrecosDoLote();
    void AbreTotaisDoLote();
    void PageControlPrecosLoteChange();
    // The lot's settlement groups its animals by age: the price grid shows the age band.
    bool porIdade_ = false;

    // ---- lot price editing (U_OrdemCompraDetalhePrecosLote.cpp) ---------------------------
public:
    // The net weight of the price line being edited.
    void AtualizaPesoLiquido();

private:
    void LigaPrecosLote();
    bool PesoVivo() const;
    void SpeedButton1Click();
    void Trava(const char* campo, bool editavel);
    void TravaColunasDoModo();
    bool UnitarioAjustadoEditavel(bool entrando);
    void RegrasDaLinha(bool entrando);
    void Q_LoteAbatePrecoAfterScroll();
    void LeTotaisDoLote(std::initializer_list<db::Query*> outras = {});
    void TotalDaLinha();
    void PesoLiquidoVivo();
    void PesquisaDaColuna(const QString& campo);
    void Q_LoteAbatePrecoBeforePost();
    void NegociadoDaEspecie();
    void Q_LoteAbatePrecoAfterPost();
    void VoltaLinhaParaEdicao();
    void Q_LoteAbateAfterPost();
    // What the checks before a line's post decided, written with the line.
    bool itensAguardamLiberacao_ = false;
    QVariant motivoReclassificacao_;
    // ---- advances, their payable titles and payee accounts
    //      (U_OrdemCompraDetalheAdiantamento.cpp) ------------------------------------------------
public:
    // False when the entity holds that bank, branch and account in its registry marked
    // inactive (a null flag counts as active).
    bool ValidaContaFavorecido(const QVariant& CodEntidade, const QVariant& Banco, const QVariant& Agencia,
                               const QVariant& Conta);
    // Stores the link row being edited with its registry account and the supplier record's
    // bank data in one transaction; a refusal or failure writes none of them.
    void GravaContaFavorecido();
    // The advance dialog, created with the window.
    TF_OrdemCompraAdiantamento* F_OrdemCompraAdiantamento = nullptr;

private:
    friend class TF_OrdemCompraAdiantamento;
    void LigaAdiantamentos();
    void SpeedButton18Click(QObject* sender);
    void DBGrid15TitleClick(const GridColumn& coluna);
    void Q_AdiantamentoAfterInsert();
    void Q_AdiantamentoBeforePost();
    void VerificaEmpenhoDoPlano();
    void PerguntaContaDoAdiantamento();
    void Q_AdiantamentoBeforeDelete();
    void Q_AdiantamentoAfterScroll();
    void Q_Total_AdiantamentoAfterOpen();
    // Inside the advance's save transaction: the registry account and the supplier record.
    void GravaAdiantamentoNaTransacao(bool excluindo);
    void SpeedButton7Click();
    void GeraTitulo();
    void ModificaTitulo();
    void btn_NovoContaBancariaClick();
    void btn_ExcluiContaBancariaClick();
    void Q_AcertoContasBancariasAfterInsert();
    void Q_AcertoContasBancariasBeforePost();
    // What the advance being stored does to the registry: nothing, refresh the tax id of the
    // account found, or add the account (the user said Yes).
    enum class ContaDoCadastro { Nada, AtualizaCnpj, Inclui };
    ContaDoCadastro contaDoAdiantamento_ = ContaDoCadastro::Nada;
    QVariant chaveContaDoAdiantamento_;
    // The registry account the link row being stored refers to, and whether it is new.
    bool contaDoVinculoNova_ = false;
    DBText* DBTextTotalAdiantado = nullptr;
    DBText* DBTextTotalDeduzir = nullptr;
    db::DataSource DS_Total_Adiantamento{&Q_Total_Adiantamento};

    // ---- negotiation (U_OrdemCompraDetalheNegociacao.cpp) ----------------------------------
public:
    // The commission value edit, while it is shown.
    void HabilitaValorComissao(bool habilita);
    // A negotiated value above the table value and its tolerance is drawn red, others black.
    void cxGridDBTableView1CustomDrawCell(int row, const GridColumn& column, CellStyle& style);

private:
    void LigaNegociacao();
    void QNegociacaoEspecieBeforePost();
    void cxButtonAlteraPrecoNegociadoClick();
    void pageControlItensChange();
    void cxDBRadioGroupNegociacaoClick();
    void cxDBRadioGroup1Click();
    void bNegociacaoPesoVivoLoteClick();
    void Q_LoteAbateNegociacaoBeforePost();
    void Q_LoteAbateNegociacaoAfterPost();

    // ---- release for invoicing, lot cancel and return, receipt-order link
    //      (U_OrdemCompraDetalheLiberacao.cpp) -------------------------------------------------
public:
    // True, after its warning, when pens of the order's receipts are not allotted to a lot.
    bool VerificaCurraisNaoAlocados(double id_ordem_compra, double codigo_empresa, const QVariant& data_abate);
    // False, after its warning, when the lot was not closed at slaughter.
    bool ValidaLoteEncerrado(const QVariant& id_lote_abate);
    // The adjusted prices of the lot's lines within the day's quota or their price release; a
    // refusal marks the order's items "A" (committed), warns and aborts. True when the check
    // ran and passed: the caller marks the items "L" with the release.
    bool ValidaPrecoLiberacaoCota();
    void AtualizaSituacaoItens(const QString& situacao);
    void BloqueiaEdicaoPrecosLote();
    // The glyphs of the release button: release, and undo of the release.
    QIcon ImageAvanca, ImageRetorna;

private:
    void LigaLiberacao();
    void b_LiberaFaturamentoClick();
    void LiberaFaturamento();
    void DesfazLiberacaoFaturamento();
    void ReabreLotes();
    void VerificaTabelaDescontoNegociada();
    void VerificaPrecosDoLote(const QVariant& lote);
    void VerificaEspeciesDasLinhas();
    void VerificaQuantidadesVivoMorto(const QVariant& lote);
    [[noreturn]] void RecusaPrecoLote(const QString& texto);
    void btnCancelaLoteClick();
    void btnRetornaLoteClick();
    void MudaSituacaoLote(const QString& situacao, const QString& pergunta);
    void DBEditOrdemRecebimentoExit();
    void bPesquisaOrdemRecebimentoClick();
    void b_vincularOrdemRecebimentoClick();
    void VinculaOrdemRecebimento(const QVariant& id_ordem_recebimento);

    // ---- discount tables of the order (U_OrdemCompraDetalheTabelaDesconto.cpp) -------------
public:
    // Copies into the order every table of the company for the species that it does not
    // carry yet; then the tab's tables are read again.
    void InsereTabelaDescontoEspecie(const QVariant& id_ordem_compra, const QVariant& id_especie_gado,
                                     const QVariant& codigo_empresa);
    // Removes the order's copies of the species and company when no item of the order other
    // than `id_item` has the species; then the tab's tables are read again.
    void ExcluiTabelaDescontoEspecie(const QVariant& id_item, const QVariant& id_ordem_compra,
                                     const QVariant& id_especie_gado, const QVariant& codigo_empresa);

private:
    void LigaTabelaDesconto();
    void ReabreTabelaDesconto();
    void TabelasDescontoDoItem(bool excluindo);
    void GuardaItemAntes(bool novo);
    void btnIncluirTabelaDescontoClick();
    void btnAlterarTabelaDescontoClick();
    void tbvTabelaDescontoDblClick();
    // The item and species an item action started on (none for a new item).
    QVariant itemAntes_;
    QVariant especieItemAntes_;
};

// The detail window while the list window uses it.
extern TF_OrdemCompraDetalhe* F_OrdemCompraDetalhe;
