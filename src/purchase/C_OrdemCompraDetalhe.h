#pragma once
#include "framework/C_DetailGrid5.h"

class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DBMemo;
class DBRadioGroup;
class DBText;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;
namespace db {
class DataSource;
}

// The layout of the purchase order detail window: the order header, the tab set with every
// tab and page of the order, and the bottom tool bar of the order's state operations. The
// header controls are bound to the order row of the list window's data source; the grids
// of the tabs are bound by the window that owns their datasets.
class TCF_OrdemCompraDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `pedido`: the data source of the order row being edited.
    explicit TCF_OrdemCompraDetalhe(db::DataSource* pedido, QWidget* parent = nullptr);

    // Shows or hides a page of any of the window's page controls.
    static void MostraAba(QWidget* page, bool visivel);
    static bool AbaVisivel(QWidget* page);
    // Makes a page the current one of its page control.
    static void MostraPagina(QWidget* page);

    // ---- header (tab "Geral") -------------------------------------------------------------
    QFrame* Panel25;  // the header panel
    DBEdit* DBEdtNumero;
    DBText* DBTextSituacao;
    DBEdit* DBEdtData;
    DBDateEdit* AdrockDBDateTimeEdit1;  // shipping date
    DBDateEdit* AdrockDBDateTimeEdit2;  // slaughter date
    QLabel* lblValidade;
    DBDateEdit* DBDateValidade;
    DBEdit* DBEdtAssessor;
    QPushButton* SpeedButton12;
    DBText* DBTextAssessor;
    DBEdit* DBEdit2;  // producer code
    QPushButton* SpeedButton9;
    DBText* DBTextPecuarista;
    DBEdit* DBEdit3;  // rural property id
    QPushButton* SpeedButton10;
    DBText* DBTextPropriedade;
    DBText* DBTextCidade;
    QLabel* lblCAR;
    DBText* DBTextCAR;
    QFrame* Panel5;  // buyer
    DBEdit* DBEdtComprador;
    QPushButton* SpeedButton14;
    DBText* DBTextComprador;
    QFrame* pnlResponsavelAbate;
    DBEdit* DBEDT_ResponsavelAbate;
    QPushButton* BTN_ResponsavelAbate;
    DBText* DBTextResponsavelAbate;
    DBEdit* DBEdt_Procedencia;
    QPushButton* b_destino_abate;
    DBText* DBTextProcedencia;
    DBCheckBox* DBCheckRastreado;
    DBEdit* DBEdtMoeda;
    QPushButton* b_moeda;
    DBText* DBTextMoeda;
    QFrame* pnlPrecoNegociadoDiasPrazo;
    DBEdit* DBEdit5;  // negotiated term in days
    QFrame* pnlOrdemRecebimento;
    DBEdit* DBEditOrdemRecebimento;
    QPushButton* bPesquisaOrdemRecebimento;
    QPushButton* b_vincularOrdemRecebimento;
    QFrame* pnlTipoAbate;
    DBRadioGroup* cxDBRadioGroup1;            // slaughter type
    DBRadioGroup* cxDBRadioGroupNegociacao;  // carcass or live weight
    DBCheckBox* DBCheckBox1;                  // transfer purchase
    DBCheckBox* DBCheckBox2;                  // weigh at the scale
    DBCheckBox* DBCheckBox4;                  // Funrural / discount free
    DBCheckBox* DBCheckBox5;                  // bonus programme
    DBCheckBox* DBCheckDesconsideraDespesa;
    DBCheckBox* DBCheckEtiquetaCouro;
    QGroupBox* grpMercadoFuturo;
    DBCheckBox* DBCheckMercadoFuturo;
    DBText* DBTextSituacaoMercadoFuturo;
    DBMemo* DBMemoJustificaRecusa;  // refusal justification, read-only
    QFrame* pnlFunrural;
    QLabel* lblFunrural;          // description
    QLabel* lblAliquotaFunrural;  // rate
    DBText* DBTextFunrural;
    QFrame* pnlCartaoAssinatura;
    QLabel* lblCartaoAssinatura;
    QPushButton* bVisualizarCartaoAssinatura;

    // ---- page controls --------------------------------------------------------------------
    QTabWidget* PageControl2;  // outer
    QWidget* TabSheet2;        // "Negociação"
    QWidget* TabSheet5;        // "Adiantamentos"
    QWidget* TabSheet12;       // "Lotes Abate"
    QWidget* TabSheet9;        // "Recebimento"
    QWidget* tabContaBancaria;
    QWidget* tabApiIntegracao;
    QWidget* TabSheet3;  // "Observação"
    QWidget* tabMonitoramento;
    QWidget* TbS_GuiaRecolhimentoICMS;

    QTabWidget* PageControl1;  // header pages of "Negociação"
    QWidget* TabGeral;
    QWidget* TabPesoVivo;
    QWidget* tbPropriedadeRecebimento;
    QWidget* TabPesoVivoLote;

    QTabWidget* PageControlItens;  // item pages of "Negociação"
    QWidget* TabSheetPrecosNegociados;
    QWidget* tabItens;
    QWidget* tabFormaPagamento;
    QWidget* tabTransporte;
    QWidget* tabTabelaDesconto;

    QTabWidget* PageControlPrecosLote;  // pages of "Lotes Abate"
    QWidget* TabSheetPesoMorto;
    QWidget* TabSheetPesoVivo;

    // ---- "Peso Vivo" pages and receiving property ------------------------------------------
    // order-level live weight: typed at the origin, computed from the plant's weighings
    DBEdit* DBEdtPesoOrigem;
    DBEdit* DBEdtRendimentoNegociado;
    DBEdit* DBEdtPrejuizoLucroLote;
    DBEdit* DBEdtAumentoDiminuicaoCusto;
    DBText* DBTextPesoAbate;
    DBText* DBTextCabecasAbate;
    DBEdit* DBEdtRendimentoReal;
    DBEdit* DBEdtPesoLiquidoBalancao;
    DBEdit* DBEdtQuebraPesoViagem;
    DBEdit* DBEdtQuebraSobra;
    DBGrid* GridPesoVivoLote;           // live weight by lot
    QPushButton* bNegociacaoPesoVivoLote;
    DBEdit* DBEdtPecuaristaReceb;
    QPushButton* btnPecuaristaReceb;
    DBEdit* DBEdtPropriedadeReceb;
    QPushButton* btnPropriedadeReceb;
    QPushButton* btnSolicitacaoReceb;
    DBEdit* DBEdtNumeroMonitTacReceb;
    DBText* DBTextPropriedadeReceb;

    // ---- item pages -----------------------------------------------------------------------
    DBGrid* cxGridDBTableView1;  // negotiated prices by species
    QPushButton* cxButtonAlteraPrecoNegociado;
    DBGrid* DBGrid13;  // items
    QPushButton* SpeedButton6;   // include item
    QPushButton* SpeedButton11;  // change item
    QPushButton* SpeedButton13;  // delete item
    DBText* DBTextCabeca;
    DBText* DBTextValorTotalItens;
    DBGrid* grd_FormaPagamento;
    QPushButton* SpeedButton15;  // include payment form
    QPushButton* SpeedButton16;  // delete payment form
    QPushButton* btnDisponibilidadeCaixa;
    DBRadioGroup* AdrockDBRadioGroup1;  // freight paid by
    DBEdit* DBEdtTransportadora;
    QPushButton* b_transportadora;
    DBText* DBTextTransportadora;
    DBMemo* cxDBRoteiro;
    DBGrid* GridTabelaDesconto;
    QPushButton* btnIncluirTabelaDesconto;
    QPushButton* btnAlterarTabelaDesconto;

    // ---- "Adiantamentos" ------------------------------------------------------------------
    DBGrid* DBGrid15;  // advances
    QPushButton* SpeedButton18;  // include advance
    QPushButton* SpeedButton19;  // change advance
    QPushButton* SpeedButton20;  // delete advance
    QPushButton* SpeedButton7;   // payable title
    QPushButton* SpeedButton8;   // advance receipt
    DBGrid* GridContratoVenda;

    // ---- "Lotes Abate" --------------------------------------------------------------------
    DBGrid* cxGrid2DBTableView1;        // lots
    DBGrid* cxGrid1DBBandedTableView1;  // lot price lines
    QPushButton* SpeedButton1;          // change lot prices
    QPushButton* SpeedButton2;
    QPushButton* SpeedButton3;  // romaneio print
    QPushButton* SpeedButton4;  // change classification
    QPushButton* SpeedButton5;  // settlement print
    QPushButton* SpeedButton39;  // slaughter schedule change
    QPushButton* b_LiberaFaturamento;
    QPushButton* btnCancelaLote;
    QPushButton* btnRetornaLote;
    DBCheckBox* cbxReciboUnico;
    QLabel* lblValorComissao;
    DBEdit* DBE_Comissao;
    QFrame* Panel3;  // bonus programme totals
    QLabel* Label75;
    DBText* DBText16;  // loyalty bonus
    DBText* DBText17;  // EU bonus
    DBText* DBText21;  // quality bonus
    DBText* DBText22;  // Funrural of the lot
    DBText* DBTextValorTotal;
    QLabel* lblValorLiquido;
    DBText* DBTextValorLiquido;

    // ---- "Recebimento" --------------------------------------------------------------------
    DBGrid* GridRecebimento;
    DBGrid* GridGadoRecebido;

    // ---- "Contas Bancárias" ---------------------------------------------------------------
    DBGrid* GridContasBancarias;
    QPushButton* btn_NovoContaBancaria;
    QPushButton* btn_ExcluiContaBancaria;

    // ---- "API Integração", "Observação", "Monitoramento", "Guia Recolhimento ICMS" ---------
    DBEdit* edtIdOrdemCompraIntegracao;
    DBMemo* DBMemoRendimento;
    DBMemo* DBMemoObservacao;
    DBMemo* DBMemoTransporte;
    DBGrid* GridMonitoramento;
    DBGrid* GridResultadoMonitoramento;
    QFrame* pnlNumeroMonitoramentoTac;
    DBEdit* DBEdtNumeroMonitoramentoTac;
    QPushButton* btnIntegracaoNicePlanet;
    QPushButton* bNovaSolicitacao;
    QPushButton* btnAtualizaSolicitacao;
    DBGrid* GridGuiaRecolhimento;

    // ---- bottom tool bar ------------------------------------------------------------------
    QFrame* ToolBar2;
    QPushButton* SpeedButton25;  // Fechar
    QPushButton* SpeedButton28;  // Cancelar
    QPushButton* SpeedButton38;  // Aprovar
    QPushButton* btnModificar;
    QPushButton* btnAcerto;

    // ---- pop-up menus of the detail grids (PopupMenu2 of the base is the items') ----------
    QMenu* PopupMenuFormaPagamento;
    QMenu* PopupMenuAdiantamento;
    QMenu* PopupMenuTabelaDesconto;
    QMenu* PopupMenuLotes;
    QMenu* PopupMenu3;  // receipts
    QAction* Detalhe1;
    QAction* Adiciona2;
    QAction* Modifica2;
    QAction* Exclui2;
    QAction* Detalhe2;
    QAction* Adiciona5;
    QAction* Exclui5;
    QAction* Adiciona4;
    QAction* Modifica4;
    QAction* Exclui4;
    QAction* Detalhes1;
    QAction* MenuItem7;
    QAction* MenuItem12;
    QAction* Adiciona3;
    QAction* Modifica3;
    QAction* Exclui3;
    QAction* Visualizar1;  // "Visualizar Tudo", hidden: reached by its shortcut

private:
    void MontaCabecalho(db::DataSource* pedido);
    void MontaNegociacao(db::DataSource* pedido);
    void MontaPesoVivo(db::DataSource* pedido);
    void MontaAdiantamentos();
    void MontaLotesAbate(db::DataSource* pedido);
    void MontaRecebimento();
    void MontaContasBancarias();
    void MontaOutrasAbas(db::DataSource* pedido);
    void MontaBarraInferior();
    void MontaMenus();
};
