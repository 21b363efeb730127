#pragma once
#include "framework/C_Print_Form5.h"
#include "platform/db/Query.h"

#include <memory>

namespace report {
class Image;
class Label;
class Report;
}

// The slaughter romaneio of a lot as a report: one line per slaughter registration, then the
// lot's weights compared (farm, plant scale, carcasses), its quality occurrences, its price
// lines by class and the negotiation with Funrural and Fundesa. The window is never shown:
// the order's romaneio button creates it, calls visualizarRomaneio and frees it.
class TF_OrdemCompraDetalheRomaneioAbate : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_OrdemCompraDetalheRomaneioAbate(QWidget* parent = nullptr);
    ~TF_OrdemCompraDetalheRomaneioAbate() override;

    // Reads the lot and previews its romaneio; returns once the preview is closed.
    void visualizarRomaneio(double id_lote_abate);
    // Reopens the four queries for the lot, in report order.
    void AbreConsultas(double id_lote_abate);

    db::Query QRelatorio;
    db::Query Q_Ocorrencias;
    db::Query Q_ResumoAbate;
    db::Query Q_Negociacao;
    std::unique_ptr<report::Report> ppReport;

private:
    void MontaRelatorio();
    void ppReportBeforePrint();
    void ppTitleBand2BeforePrint();

    report::Label* LabelUsuario = nullptr;
    report::Label* LabelEmissao = nullptr;
    report::Label* LabelNegociacao = nullptr;
    report::Label* LabelValorUnidade = nullptr;
    report::Image* ppImage1 = nullptr;
};
