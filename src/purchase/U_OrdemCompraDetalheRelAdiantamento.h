#pragma once
#include "framework/C_Print_Form5.h"
#include "platform/core/Decimal.h"
#include "platform/db/Query.h"
#include "platform/report/DotMatrix.h"
#include "platform/report/Report.h"

#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class TNumEdit;

// "Relatório de Acerto": the settlement statement of an order's lots in the company's
// layout (LAYOUT_ACERTO "A", or "B" and "C"), previewed, printed or queued as an e-mail to
// the producer with the statement and, when asked, the slaughter romaneios attached.
class TF_OrdemCompraDetalheRelAdiantamento : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalheRelAdiantamento(QWidget* parent = nullptr);

    double vORDEM_COMPRA = 0;
    double vFILTRA_LOTE_ABATE = 0;     // 1: only the lots under IN-list key 1
    double vIMPRIME_RECIBO_UNICO = 0;  // 1: one statement for all lots
    double vINFORMA_ADTO = 0;          // 1: the typed advance
    Decimal vVALOR_ADIANTAMENTO;
    double vIMPRIME_GRAXARIA = 0;
    // The order's Funrural rate (the detail window's).
    Decimal vALIQUOTA_FUNRURAL;

    QCheckBox* ckbInformaValorAdiantamento;
    TNumEdit* edtValorAdiantamento;
    QCheckBox* ckbImprimirGraxaria;
    QCheckBox* ckbImprimirContasBancarias;
    QCheckBox* chkRomaneioDoAbate;

    db::Query Q_Parametros;
    db::Query Q_Parametro_Compra;
    db::Query Q_Adiantamento;
    db::Query Q_RelatorioA;
    db::Query Q_RelatorioB;
    db::Query Q_PesagemFeto;
    db::Query Q_ResumoIdadeB;
    db::Query Q_ResumoQualidadeB;
    db::Query Q_ContasBancariasEntidade;
    db::Query Q_AllContasBancarias2;
    db::Query Q_AcertoContasBancarias;
    db::Query Q_AcertoFormaPagamento;
    db::Query Q_ParametrosEmail;
    db::Query QLotes;
    // Layout H's romaneio of the reported lots and its summaries.
    db::Query Q_RomaneioAbate;
    db::Query Q_ResumoRomaneioAbate;
    db::Query Q_ResumoRomaneioAbate2;

    report::Report ppRelatorioA;
    report::Report ppRelatorioB;
    report::DotMatrixPrinter RDprint1;

    // Sends the statement by e-mail (the send button).
    void EnviarEmail();
    // Opens the parameters and the statement's data of the company's layout.
    void PreparaRelatorio(double graxaria, double reciboUnico, double informaAdto, double filtraLote, const Decimal& adiantamento,
                          double ordem);
    // The report of the company's layout; a layout other than "A", "B" and "C" is refused
    // with a warning (nothing printed or sent).
    report::Report& RelatorioDoLayout();

protected:
    void showEvent(QShowEvent* event) override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;

private:
    void FormShow();
    void B_EnviaClick();
    void ckbInformaValorAdiantamentoClick();
    void edtValorAdiantamentoChange();
    void LeValoresDaJanela();
    QString Layout() const;
    void MontaRelatorioA();
    void MontaRelatorioB();
    void ppRelatorioABeforePrint();
    void ppSummaryBand1BeforePrint();
    void ppRelatorioBBeforePrint();
    void ppGroupFooterBand1BeforePrint();
    void ppSummaryBand4BeforePrint();
    // The settlement is grouped by the animals' age (the purchase parameters).
    bool AgrupaPorIdade() const;
    // The producer's accounts printed in layout A's header, if any.
    void ContasBancariasDoCabecalho();
    void AbreResumosB(const QVariant& sequencia);
    void Q_RomaneioAbateAfterOpen();
    void AbrePesagemFeto(const QVariant& lote);
    // The romaneio files of the reported lots, written into `pasta`.
    void GeraRomaneioEmail(const QString& pasta);

    QString nomeArquivoRomaneio;
    QString nomeArquivoRomaneioLotes;
    bool montado_ = false;
    // Captions and values the summaries set before printing.
    report::Label* lblTotalGeral = nullptr;
    report::Label* lblDespesas = nullptr;
    report::Label* lblFunruralA = nullptr;
    report::DBText* txtFunruralA = nullptr;
    report::Label* lblFundepecA = nullptr;
    report::Label* lblFundepecB = nullptr;
    report::Label* lblFundeinfraA = nullptr;
    report::Label* lblFundeinfraB = nullptr;
    report::SubReport* ppSubReportContas = nullptr;
    // Elements shown or hidden by the parameters: the age columns, the bonus region, the
    // freight, commission and GTA region, and layout C's producer invoices.
    std::vector<report::Element*> colunasIdade_;
    std::vector<report::Element*> regiaoBonus_;
    std::vector<report::Element*> regiaoFreteComissao_;
    std::vector<report::Element*> regiaoNotasProdutor_;
    report::SubReport* ppSubReportIdade = nullptr;
};
