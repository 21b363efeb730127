#pragma once
#include "framework/C_DetailGrid2.h"

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

#include <QString>

#include <functional>

class DBComboBox;
class DBGrid;
class DBDateEdit;
class DBEdit;
class DBMemo;
class DBRadioGroup;
class DBText;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QTabWidget;
class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe_Anexos;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Modalidade;
class QUrl;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_GerarParcelasContasPagar;
struct CellStyle;
namespace report {
class Report;
}

// The record window of one payable title: it edits the current row of the list's title
// query in place, never a record of its own. Show sets every control from the row and the
// open mode; nothing carries over from the previous opening. The side tabs (distribution,
// payee, modalities, payment history, occurrences, attachments, invoices, conversions and
// histories) are laid out here and filled by their own pieces.
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista);

    // The list whose query this window edits.
    TF_Titulo_Pagar* Lista;

    // True: the title may be edited; false: it was opened locked (approved or checked, and
    // the company forbids changes).
    bool AtivaOuDesativa = true;
    int gerou_parcela = 0;
    bool nao_gravou = false;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    int oldOrigem = -1;
    // Set by the advance's window: only then may a title take the advance origin.
    bool AdiantamentoFornecedorDetalhe = false;
    // The advance hand-over's locks, kept over every show: origin, supplier, value and "new"
    // stay as the advance gave them.
    bool TravaAdiantamento = false;
    // Run inside the save's transaction after the title is written, with its key: the
    // advance hand-over writes its links there.
    std::function<void(const QVariant& chave)> AoGravarTitulo;

    QPushButton* b_parcela;
    DBRadioGroup* RG_Origem;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* tbFavorecido;
    QWidget* TabSheet4;
    QWidget* TabSheet3;
    QWidget* TabSheet5;
    QWidget* tabAnexos;
    QWidget* TabSheet6;
    QWidget* TabSheet7;
    QWidget* tbs_Conversao;
    QWidget* tabTitulosAdiantamento;
    QWidget* tbHistoricoCancelamentoBaixa;
    QWidget* tbsHistoricoAprovacao;
    QWidget* Panel1;
    QTabWidget* pgcObservacao;

    DBEdit *DBEdit20, *DBEdit13, *DBEdit15, *DBEdit1, *DBEdit2, *DBEdit18, *dbdtDocumento, *DBEdit7, *DBEdit4;
    DBEdit *dbMultaPerc, *DBEdit8, *dbMoraPerc, *DBEdit9, *DBEdit12, *AdrockDBCalcEdit4, *DBEdit16, *DBEdit14;
    DBEdit *DBEdit11, *DBEdit10, *dbEdtTaxaBoleto;
    DBDateEdit *DBDateEdit1, *DBDateEdit2, *DBDateEdit3, *DBDateEdit4;
    DBComboBox* DBComboBox1;
    DBMemo *edmObservacao, *edmObservacaoPagEletronico;
    QPushButton *b_Empresa, *B_Local, *B_Especie, *b_Fornecedor, *B_Contrato, *b_Matricula, *b_indice, *b_Banco;
    QLabel *Label6, *Label32, *Label40, *lblDocumento, *Label45;
    // The exchange closing of a foreign-currency title: its date and value.
    QWidget* pnlFechamentoCambio;
    DBDateEdit* cxDBDateEdit1;
    DBEdit* DBEdit3;
    DBText* DBText28;
    // The buttons of the side tabs, off until their pieces come.
    QPushButton *b_adiciona, *b_modifica, *b_exclui, *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton6;
    QPushButton *b_add_ocorrencia, *b_del_ocorrencia, *b_imprimir;

    // The conversion the title takes part in: its origin and destination titles, and the
    // exchange quote of the title's currency on its issue date.
    db::Query Q_ConversaoOrigem;
    db::Query Q_ConversaoDestino;
    db::Query Q_Cotacao;
    db::DataSource DS_ConversaoOrigem;
    db::DataSource DS_ConversaoDestino;
    DBGrid *dbg_Origem, *dbg_Destino;
    QLabel *lblConversao, *lblDataConversao, *lblValorConversao;
    // Opens the conversion of the title (the first item naming it), shows the "Conversão"
    // tab with it, or hides the tab when the title is in none.
    void AbreConversao();
    // The style of a row of either conversion grid: bold navy for the current title.
    void DestacaTituloAtual(const db::Query& conversao, int row, CellStyle& style) const;

    // Shows the row the caller inserted and prefilled, for editing.
    void EditaTituloInserido(db::Query& query);
    // Shows the list's current row locked, without putting it in edit.
    void ConsultaTitulo(db::Query& query);
    // Saves in one transaction and puts the row back in edit; on failure the row goes back
    // to edit and the failure goes on.
    void Gravar(db::Query& query);
    void AtivaDesativaControle();
    void desabilita_origem_avulso();
    // The origin items a stored or edited title may take: none for a conversion, never the
    // conversion or payroll ones, the advance one only from the advance's window.
    void AplicaItensOrigem();
    void habilita_origem_previsao();
    // Reads the title again as stored: no pending change, nothing written.
    void RecarregaTitulo();
    // The user's right to add (0), change (1) or delete (2) a cost line: 1, or a message and Abort.
    int VerificaPermissaoDistribuicao(int tipo);
    // The net value of the title as it stands today (the server's date): the value less the
    // rebate, with fine, late interest, interest amount, discounts and slip fee.
    Decimal ValorLiquidoCalculado();
    // The same on the day `hoje`, for a caller that read the server's date already.
    Decimal ValorLiquidoCalculado(const QDate& hoje);
    // In edit or insert: the updated value of the stored title and the net value.
    void Calcula_Valor_Liquido();
    // The index's rate on the server's date; 1 without one.
    Decimal ValorIndiceHoje(const QVariant& indice);
    // The index's currency symbol; empty for an unknown index.
    QString CifraMoeda(const QVariant& indice);
    // The company must be one the user may work for; else the focus goes back to `sender`
    // and the error refuses the exit.
    void VerificaEmpresaPermitida(const QVariant& codigo, QWidget* sender);
    // The user's fixed collecting company for the title's company (invoice titles only).
    void AplicaLocalCobranca();
    // A national-currency title being edited keeps no exchange closing.
    void VerificaFechamentoCambio();
    // Saves; an origin change's invoice unlink runs inside the same transaction.
    void Grava() override;
    void ReleTituloVinculado();
    // When the title's species requires its value spread over cost lines, the stored lines
    // must add up to the value to the centavo; else the title goes into edit, an error
    // gives both sums and Abort refuses the caller. Only in editable mode, for a non-zero value.
    void Verifica_Rateio();
    // The issue date may be typed only where the list's rule allows it for the row.
    void HabilitaDataEmissao();

    // The apportionment table panel of the distribution tab (unified chart of accounts only)
    // and the cost lines grid, whose third column names the budget item or the ledger account.
    QWidget* Panel12;
    QLineEdit* Edit2;
    QLabel* Label44;
    QPushButton *SpeedButton4, *SpeedButton5;
    DBGrid* DBGrid2;

    // Cost lines of the title (U_Titulo_Pagar_DetalheCusto.cpp): the lines, their totals, the
    // record window that edits one line, and the routines other pieces call.
    db::Query Q_Custo_Titulo_Pagar;
    db::UpdateSql Upd_Custo_Titulo_Pagar;
    db::DataSource DS_Custo_Titulo_Pagar;
    db::Query Q_Total_Custo;
    db::DataSource DS_Total_Custo;
    TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;
    DBText *DBText10, *DBText11, *DBText12;
    // The lines of an invoice title, derived by the database from the invoice's distribution;
    // a title being edited is saved with its value in the same transaction.
    void GeraCustoTituloPagar();
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void Edit2Exit();
    void SpeedButton4Click();
    // Saves the title and writes the lines of the chosen apportionment table together.
    void SpeedButton5Click();
    // Whether the title's invoice has its distribution kept by the invoice (its lines are
    // then derived, and only amount, observation and history may change).
    bool NotaComCustoProprio();
    // Read the title's stored lines and their totals, or its occurrences, again.
    void AbreCusto();
    void AbreTotalCusto();
    void AbreOcorrencias();

    // Installments (U_GerarParcelasContasPagar.cpp).
    TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;
    void b_parcelaClick();
    void LigaParcelas();

    // Occurrences (U_Titulo_Pagar_DetalheOcorrencia.cpp).
    db::Query Q_HistoricoOcorrencia;
    db::UpdateSql Upd_HistoricoOcorrencia;
    db::DataSource DS_HistoricoOcorrencia;
    DBGrid* DBGrid4;
    TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    void b_add_ocorrenciaClick();
    void b_del_ocorrenciaClick();
    void DBGrid4CellClick(int linha, int coluna);
    // The invoice's due dates ("&Vencimentos").
    void SpeedButton6Click();
    // The invoice the "&Vencimentos" button shows: the title's own or that of its due rows.
    int NotaDoTitulo() const;

    // Payment history and the title's other histories (U_Titulo_Pagar_DetalheHistorico.cpp).
    db::Query Q_Baixa;
    db::Query Q_ConfigZorve;
    db::Query Q_Resumo;
    db::Query Q_TitulosAdiantamento;
    db::Query Q_TipoBaixa;
    db::Query Q_HistoricoCancelamentoPagFor;
    db::Query Q_HistoricoCancelamento;
    db::Query Q_HistoricoAprovacao;
    db::Query Q_Parametros;
    db::DataSource DS_Baixa, DS_Resumo, DS_TitulosAdiantamento, DS_TipoBaixa, DS_HistoricoCancelamentoPagFor,
        DS_HistoricoCancelamento, DS_HistoricoAprovacao;
    DBGrid *DBGrid1, *grdTitulosAdiantamento, *grdTipoBaixa, *grdHistoricoCancelamentoPagFor, *grdHistoricoCancelamento,
        *grdHistoricoAprovacao;
    QWidget *pMoedaNacional, *pCotacao, *pMoedaEstrangeira, *pLegenda, *gbTipoBaixa;
    QLabel *lbMoedaNacional, *LbNacional, *LbEstrangeira1, *LbEstrangeira2, *lbEmAberto, *lbMoedaEstrangeira;
    DBText *DBTextLiquidadoN, *DBTextLiquidado1E, *DBTextLiquidado2E, *DBTextAbertoBaixa, *DBTextAbertoTitulo;
    // The unfiltered text of the history query.
    QStringList sql_baixa;
    // The gross amount paid through payments without a payment modality, a reversal counting
    // negative. Read by a query of its own (Q_BaixadoSemModalidade, read again): the history
    // grid stays as it was.
    Decimal ValorBaixadoSemModalidade();
    // The legend and national panels always; the exchange-rate and foreign panels for a
    // title in a foreign currency.
    void MostraPaineisMoeda(bool estrangeira);
    // The panels for the title's own currency, as the history tab shows them.
    void MostraPaineisDoTitulo();
    // The title's index is set and is not the national currency.
    bool TituloEmMoedaEstrangeira() const;
    // Show steps of the history: the currency captions, the history and its totals, and the
    // other histories with the tabs they show.
    void DefineLegendasMoeda();
    void AbreHistorico();
    void AbreOutrosHistoricos();
    // Puts back the captions the currency rules append to.
    void RestauraLegendasMoeda();
    void b_imprimirClick();
    // The printout of the history (report built in code, over Q_Baixa).
    void MontaRelatorioHistorico(report::Report& relatorio, bool semEstrangeira);

    // Attachments (U_Titulo_Pagar_DetalheAnexos.cpp): the title's files, never their content.
    db::Query Q_TituloPagarAnexos;
    db::UpdateSql Upd_TituloPagarAnexos;
    db::DataSource DS_TituloPagarAnexos;
    DBGrid* cxGridAnexos;
    QPushButton *B_AdicionaAnexos, *B_ModificaAnexos, *B_ExcluiAnexos;
    TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;
    // Hands a written attachment to the desktop's handler; tests replace it.
    std::function<bool(const QUrl&)> AbreArquivo;
    void AbreAnexos();
    // Showing the tab: add on; change and delete while there are attachments.
    void tabAnexosShow();
    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();
    // Writes the current attachment's file into the session's private folder and opens it.
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();


    // The title's purchase invoices and an advance's compensation, "Nota Entrada" /
    // "Compensação" (U_Titulo_Pagar_DetalheNotaEntrada.cpp).
    db::Query Q_NotaEntrada;
    db::Query Q_Total;
    db::DataSource DS_NotaEntrada, DS_Total;
    DBGrid* grdNotaEntrada = nullptr;
    QWidget *gbNotaEntrada = nullptr, *p_Total = nullptr;
    QLabel* lbTotalPagoNota = nullptr;
    QPushButton* B_AnexosNotaEntrada = nullptr;
    // Reopens the invoices and, for an advance, its compensation totals.
    void AbreNotaEntrada();
    // The attachments of the current invoice and of its titles; a warning when it has none.
    void B_AnexosNotaEntradaClick();
    // The invoice window's way of opening a file; tests replace it.
    std::function<bool(const QUrl&)> AbreArquivoNotaEntrada;
    // Lays the tab out for the title's origin: an advance shows its compensation and the
    // titles it settled below its invoices.
    void MostraCompensacao(bool adiantamento);
    // On the history tab: a title with nothing open has no quote of the day.
    void ZeraCotacaoSemAberto();
    // Payment modalities and the payee (U_Titulo_Pagar_DetalheModalidade.cpp): the title's
    // modality rows, their totals and the window that edits one row.
    db::Query Q_Titulo_Modalidade;
    db::UpdateSql Upd_Titulo_Modalidade;
    db::DataSource DS_Titulo_Modalidade;
    db::Query Q_Total_Modalidade;
    // The amount paid without a modality (VALOR_BAIXADO) and the server's clock (HOJE), read
    // with the modality rows, or again for a save: what the portfolio is worked out from.
    db::Query Q_BaixadoSemModalidade;
    DBGrid* DBGrid3;
    QLabel* txtValorCarteira;
    TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    DBEdit* edtFavorecido;
    QPushButton* btnFavorecido;
    DBText *txtFavorecido, *txtCNPJ, *txtBanco, *txtAgencia, *txtConta;
    QLabel* lblCNPJ;
    // The portfolio as the last opening of the modalities worked it out (0 at least).
    Decimal ValorCarteira;
    // Reads the title's modalities and their totals again.
    void AbreModalidades();
    // The portfolio (it may be negative), and the open value in `aberto`.
    Decimal CalculaValorCarteira(Decimal* aberto = nullptr);
    // A title being edited, not settled, takes the portfolio (saved with it).
    void AtualizaValorCarteira();
    void Q_Titulo_ModalidadeAfterOpen();
    void Q_Titulo_ModalidadeAfterInsert();
    void Q_Titulo_ModalidadeBeforePost();
    // With the configuration "validar_cnpj_cpf" at 1, a row naming its payee needs the payee's
    // valid CNPJ (kind "J") or CPF; else an error and Abort.
    void ValidaDocumentoFavorecido();
    // v at n decimals, halves to the even neighbour.
    static Decimal Arredonda(int n, const Decimal& v);
    void SpeedButton1Click();
    void GravaAntesDaModalidade();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void btnFavorecidoClick();
    void edtFavorecidoExit();
    void tbFavorecidoShow();

protected:
    void FormShow() override;
    void FormClose(QCloseEvent* event) override;
    void B_NovoClick() override;
    void B_GravaClick() override;

    void RG_OrigemChange();
    void RG_OrigemClick(int index);

private:
    void MontaJanela();
    QWidget* MontaDocumento();
    QWidget* AbaVazia(const QString& nome, std::initializer_list<QPushButton**> botoes);
    void MarcaNaoConstruidos();
    void Habilita(std::initializer_list<QWidget*> controles, bool ativo);
    void RegraReplicacao();
    void MostraNotaEntrada(const QString& origem);
    QString Origem() const;
    QAbstractButton* ItemOrigem(const QString& valor) const;
    QString Situacao() const;
    bool Editando() const;
    bool ListaVisivel() const;
    int OrigemComNotas() const;
    void DesvinculaNotas();
    // Refuses the close when the due term is below the company's minimum.
    bool PrazoVencimentoValido();
    void ReabilitaControles();
    void AplicaTravasAdiantamento();
    QWidget* MontaConversao();
    QWidget* MontaHistorico();
    QWidget* MontaNotaEntrada();
    void LigaNotaEntrada();
    QWidget* MontaAba(const QString& nome, DBGrid*& grade, db::DataSource* ds,
                      std::initializer_list<std::pair<const char*, QString>> colunas);
    void LigaHistorico();
    QWidget* MontaAnexos();
    void LigaAnexos();
    void Q_TituloPagarAnexosBeforePost();
    QWidget* MontaModalidades();
    QWidget* MontaFavorecido();
    void LigaModalidades();
    void Q_CotacaoBeforeOpen();
    void LigaRegrasDosCampos();
    db::Field& Campo(const char* nome) const;
    Decimal Valor(const char* nome) const;
    void VerificaDataLimiteDesconto();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void DBEdit15Exit();
    void DBEdit4Exit();
    void DBDateEdit2Exit();
    void DBDateEdit3Exit();
    void dbMultaPercExit();
    void dbMoraPercExit();
    void DBEdit12Exit();
    void DBEdit16Exit();
    void AdrockDBCalcEdit4Exit();
    void DBComboBox1Exit();
    void DBEdit18Exit();
    // The value (and the exchange closing's value): fine and late interest from their
    // percentages, and for a new title the values in both currencies at today's rate.
    void DBEdit7Exit();
    QWidget* MontaFechamentoCambio();

    // The lookups of the code fields (U_Titulo_Pagar_DetalhePesquisas.cpp): each button, and
    // F3 in its edit, opens the shared lookup dialog with its restricting values bound; the
    // value chosen is written and the field's exit rule runs; a cancelled dialog changes nothing.
    void LigaPesquisas();
    void GuardaPesquisado(DBEdit* edit, const QVariant& valor, bool saida = true);
    void b_EmpresaClick();
    void B_LocalClick();
    void B_EspecieClick();
    void b_FornecedorClick();
    void b_BancoClick();
    void b_indiceClick();
    void B_ContratoClick();
    void b_MatriculaClick();

    // Show steps that read the title's surroundings (U_Titulo_Pagar_DetalheShow.cpp).
    QWidget* MontaDistribuicao();
    void AbreAbasLaterais();
    void AplicaMetodoC();
    void TravaMoedaComPagamentos();
    void MostraTabelaRateio();
    void LigaFocoDaOrigem();
    void RG_OrigemEnter();
    void RG_OrigemExit();

    // Cost lines and occurrences: their queries' events and tabs.
    void LigaCusto();
    void LigaOcorrencias();
    QWidget* MontaOcorrencias();
    void Q_Custo_Titulo_PagarAfterInsert();
    void Q_Custo_Titulo_PagarBeforePost();
    void Q_Custo_Titulo_PagarBeforeDelete();
    void Q_Total_CustoAfterOpen();
    void DerivaCustoDaNota();
    void VerificaPrazoDoEmpenho(const QVariant& empenho);
    // Inside the title's save: an invoice title whose stored lines no longer add up to its
    // value gets them derived again.
    void AtualizaCustoDaNota();
    // The invoice's distribution applies to the title from its issue date on.
    bool CustoSegueANota() const;
    // Writes cost lines with `escrita`: inside the title's save when `gravaTitulo`, else in a
    // transaction of its own.
    void EscreveCusto(const std::function<void()>& escrita, bool gravaTitulo);
    void Q_HistoricoOcorrenciaAfterInsert();
    void Q_HistoricoOcorrenciaBeforePost();
    void Q_HistoricoOcorrenciaBeforeDelete();
    // Cost lines a save writes in its transaction, after the title.
    std::function<void()> custoAoGravar_;

    // An origin change left the title's invoices to be unlinked by the next save.
    bool desvinculaNotas_ = false;
    // The stored value of each origin item, in order.
    QStringList valoresOrigem_;
};
