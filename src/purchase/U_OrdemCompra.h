#pragma once
#include "framework/C_EntryGrid5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/net/Mail.h"

#include <QDate>
#include <QIcon>
#include <QString>

#include <memory>
#include <functional>

class Planner;
class PlannerSource;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTemporaryDir;
class TF_OrdemCompraDetalhe;
class TF_OrdemCompraPesquisa;
struct PlannerItem;
namespace report {
class Report;
}

// The cattle purchase order list window: the module's main window. The orders of one
// production line are shown on a slaughter-date planner of 29 days around the period date.
// Its main query is the order record the order detail window edits in place, and the
// checks before every post of an order live here.
class TF_OrdemCompra : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_OrdemCompra(QWidget* owner = nullptr);
    ~TF_OrdemCompra() override;

    // "O" normal; "C" consultation (entered from the slaughter forecast).
    QString form = QStringLiteral("O");

    // The production lines of the selector (source DS_Linha); the current row is the line chosen.
    db::Query Q_Empresa;
    db::DataSource DS_Linha;
    db::Query Q_Parametro_Compra;
    db::Query Q_Parametros;
    db::Query Q_Permissao;
    // The latest block history row of a property (parameter ID_PROPRIEDADE_RURAL).
    db::Query Q_VerificaSituacao;
    // The active price table of a company on a date (parameters CODIGO_EMPRESA, DATA), with its items.
    db::Query QPrecoOriginacao;

    QComboBox* DBLookupComboBox1;
    QDateEdit* cxDatePeriodo;
    Planner* DBPlanner2;
    PlannerSource* DBPeriodSource1;
    QPushButton* b_enviar;
    QPushButton* btnReprogramar;
    QPushButton* btnFecharPrevisao;
    QPushButton* SpeedButton1;  // Fechar
    QPushButton* SpeedButton2;  // Cancelar
    QPushButton* SpeedButton3;  // Calcular
    QPushButton* SpeedButton4;  // Aprovar
    // The search dialog, created with the window and shown modelessly.
    TF_OrdemCompraPesquisa* F_OrdemCompraPesquisa = nullptr;
    // The glyphs of the state buttons, which the detail window uses too.
    QIcon ImageFechar, ImageCancelar, ImageCalcular, ImageAprovar, ImageRetorna;

    // The company and line chosen in the selector; 0 when there is none.
    double CodigoEmpresa() const;
    double IdLinhaProducao() const;

    // The four state buttons after the current row's "Situação".
    void AtivaBotoes(db::Query& query);
    // Centres the planner on the period date: 14 days before it to 14 days after.
    void ReposicionarCalendario();

    // Checks the detail window calls on the current order row.
    bool ValidaPropriedade(double id_proprietario, double id_propriedade);
    // A property whose latest block is not approved is refused with its reason (and Abort).
    void VerificaPropriedadeBloqueada(const QVariant& id_propriedade);
    bool validarOCTerceiro();
    bool ValidaPlanejamentos();
    bool VerificaExisteAbate();
    bool VerificaExisteEscalaAbate();
    bool VerificaSituacao(bool validar_recebimento);
    bool validarParametrizacaoAprovacaoPrecoAcimaTabela();
    bool ValidaNecessidadeAtualizaRecebimento();
    bool ValidaNecessidadeAtualizaNotaFiscal();
    bool ValidaSeExistenciaAcerto();
    void AtualizaPrecosNegociacao();

    // The closing services (U_OrdemCompraFechamento.cpp), run inside the close's transaction.
    // Refuses (message and Abort) an order whose payment forms do not reach 100 %, or, under
    // the daily purchase authority, an instalment above its day's available cash.
    void validaFormaPagamento(double id_ordem_compra);
    // Asked before the close: the price justification when an item or a negotiated price is
    // above the table's margin (a blank one is refused); empty when none is needed.
    QString PedeJustificativaPreco(double id_ordem_compra);
    // Completes a close the server has done: "FE" with the justification, or "AP" at once
    // with automatic approval within tolerance (with its 'AP' history row).
    void fecharOrdemCompraGado(const QString& justificativa);
    // One approval history row of the current order, naming `usuario`.
    void InsereLog(double ordem_compra, const QString& tipo, const QString& usuario);
    // The user may approve the company's orders: a permission row for the name (case ignored).
    bool PermiteAprovar(double codigo_empresa, const QString& usuario);
    // Under order approval, the order's PDF (U_OrdemCompraImpressao.cpp) replaces the
    // order's approval attachment.
    void gerarAnexoParaAprovacao(double id_ordem_compra);
    // The order's PDF stored as its futures-market acceptance document.
    void gravaPDFOrdemCompra(double AIdOrdemCompraGado);

    // Time-outs and trusted certificates of the company's mail server (U_OrdemCompraEmail.cpp).
    net::MailOptions OpcoesEmail;

protected:
    void FormShow() override;
    // The orders are read by the load, once the line and the period are known.
    void AbreMainTable() override {}
    void B_LocalizaClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;
    void MainTableAfterOpen() override;
    void changeEvent(QEvent* event) override;

    void MainTableAfterInsert();
    void MainTableBeforePost();
    void MainTableBeforeDelete();
    void MainTableAfterScroll();
    void Q_Parametro_CompraAfterOpen();
    void DBLookupComboBox1CloseUp(int index);
    void DBPlanner2ItemDblClick(const QVariant& key);
    // The drop of an order on another day: true when the order now has that slaughter date.
    bool DBPlanner2ItemMove(const QDate& day);
    void DBPeriodSource1FieldsToItem(int row, PlannerItem& item);
    // The current order e-mailed to its producer as a PDF (U_OrdemCompraEmail.cpp).
    void b_enviarClick();

private:
    enum class Acao { Novo, Altera, Exclui };

    // ---- the state buttons (U_OrdemCompraEstadoLista.cpp) ----------------------------------
    void LigaEstadoLista();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();
    // Runs a state operation of a borrowed order detail window (created, never shown) on the
    // current row, read again first when another desk changed it; then the buttons follow the row.
    void OperacaoNoDetalhe(const std::function<void(TF_OrdemCompraDetalhe&)>& operacao);

    // ---- the forecast, reschedule and search dialogs (U_OrdemCompraDialogosLista.cpp) -----
    void LigaDialogosLista();
    void btnFecharPrevisaoClick();
    void btnReprogramarClick();
    void B_Pesquisa_PrincipalClick();

    void MontaJanela();
    void MontaBarraInferior();
    void MontaImagens();
    void retranslate();
    // A report of the order as a PDF's bytes, printed in a private temporary folder removed afterwards.
    QByteArray ImprimeOrdemCompra(report::Report& relatorio, const QString& nome_arquivo);
    // A private folder in the system's temporary folder, removed with the object; when none can
    // be made, a refusal with a message (and Abort), never a folder in the current directory.
    std::unique_ptr<QTemporaryDir> RetornaPastaTemporaria();
    void VerificaCaixaDisponivel(double id_ordem_compra);
    void CarregaLinhas();
    void AbreParametrosEPermissao();
    void B_NovoClick(Acao acao);
    bool Aprovador();
    int ValorParametroCompra(const char* coluna);
    int ValorParametros(const char* coluna);

    // The checks before a post, each refusing with its message (and Abort).
    void VerificaEscalaFechada();
    void VerificaSituacaoAlterada();
    void VerificaPecuaristaEPropriedade();
    void VerificaRecebimentoPrincipal();
    void VerificaCadastroSefaz();
    void AtualizaRecebimentosENotas();
    void VerificaOrdemFaturada();
    void VerificaValidade();
    void VerificaDataAbate();
    void AtualizaPosicaoNoPlanejador();
    void MontaTextoDoPlanejador();
    void VerificaCadastroAmbientalEComprador();
    void VerificaParametrosDaEmpresa();
    void VerificaProcedencia();
    void VerificaEntidadesAtivas();
    void VerificaTabelaDePreco();
    void VerificaPropriedadeRecebimento();
    void ReprocessaAlcadaCompra();

    // What the order detail window answers while it exists; without it (a post from the
    // planner) they answer false.
    bool DetalheAtualizandoSituacao() const;
    bool DetalheModifica() const;
    bool DetalheVisivel() const;
    bool DetalheHabilitaBotaoInclui() const;
    void DetalheZeraModificacao();
    // Focuses a control of the detail window by its name, when it can take the focus.
    void DetalheFoca(const char* controle);
    // The order detail window for the action on MainTable (NovoRegistro, AlteraRegistro or
    // ExcluiRegistro), released afterwards.
    void DetalheExecuta(Acao acao);

    QString usuario_banco;  // the connected database user, read at show
    QLabel* lblLinha;
    QLabel* lblPeriodo;
    QLabel* lblLegenda;
    QLabel* legenda[6];
};

// The module-wide variable that holds the list window while it exists.
extern TF_OrdemCompra* F_OrdemCompra;
