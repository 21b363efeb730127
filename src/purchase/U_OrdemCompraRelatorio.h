#pragma once
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QCoreApplication>

// The printed purchase order, over its four queries: the order report (ppReport1), which
// the list previews and the close stores as the futures acceptance document, and the
// approval report (ppReportAnexo), stored as the order's workflow attachment.
class TRelatorioOrdemCompra {
    Q_DECLARE_TR_FUNCTIONS(TRelatorioOrdemCompra)
public:
    TRelatorioOrdemCompra();

    // Reads the order's report data in one round trip.
    void Abre(double id_ordem_compra);

    // One row per order item: the company, the order, its producer and property, the item.
    db::Query Q_Relatorio;
    db::Query Q_RelatorioAdiantamento;
    db::Query QNegociacaoEspecie;
    db::Query Q_Forma_Pagamento;

    report::Report ppReport1;
    report::Report ppReportAnexo;

private:
    enum class Tipo { Ordem, Anexo };
    void MontaRelatorio(report::Report& relatorio, Tipo tipo);
    void MontaCabecalhoPagina(report::Report& relatorio, Tipo tipo);
    void MontaCabecalhoOrdem(report::Band* banda);
    void MontaJustificativa(report::Band* banda);
    void MontaItens(report::Report& relatorio, report::Band* titulos, Tipo tipo);
    void MontaTotaisEAdiantamentos(report::Band* banda, Tipo tipo);
    void MontaNegociacao(report::Band* banda);
    void MontaFormasPagamento(report::Band* banda);
    void MontaRodape(report::Report& relatorio);
    void ppReport1BeforePrint();

    double id_ordem_compra_ = 0;
    report::Image* logotipo_ = nullptr;
    bool logotipo_carregado_ = false;
};
