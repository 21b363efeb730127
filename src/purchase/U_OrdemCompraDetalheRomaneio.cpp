// The slaughter romaneio of the current lot on the dot-matrix page: the lots page's print
// button and the lots menu's entry.
#include "framework/C_Global.h"
#include "platform/report/DotMatrixSetup.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"
#include "purchase/C_RomaneioAbate.h"
#include "purchase/C_RomaneioPesagem.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheRomaneioAbate.h"

#include <QAction>
#include <QPushButton>

namespace {

// The setting is upper-cased so that the comparisons with "LAYOUT_H" and the rest hold however it
// was typed.
QString layoutRomaneio() { return ConfiguracaoDaSessao(QStringLiteral("layout_romaneio_ordem_compra")).toString().toUpper(); }

// The slaughter romaneios and the weighing report read the lot from the database and run
// their own job; false for the other layouts.
bool imprimeRomaneioAbate(const QString& layout, const db::Query& pesagens, report::DotMatrixPrinter& impressora, QWidget* janela) {
    // The lot comes from the row the weighing query stands on, so the caller must have it open and
    // not empty.
    const qint64 lote = pesagens.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asInteger();
    C_RomaneioAbate romaneio(*pesagens.database(), impressora, janela);
    if (layout == QLatin1String("LAYOUT_J")) romaneio.ImprimeRomaneioAbateComDestino(true, {}, lote);
    else if (layout == QLatin1String("LAYOUT_I")) romaneio.ImprimeRomaneioAbateSemDestino(true, {}, lote);
    else if (layout == QLatin1String("LAYOUT_G")) romaneio.ImprimeRelatorioPesagensLote(true, {}, lote);
    else return false;
    return true;
}

}  // namespace

// The button and the menu entry share one handler, so its checks hold for both.
void TF_OrdemCompraDetalhe::LigaRomaneio() {
    connect(SpeedButton3, &QPushButton::clicked, this, guard([this] { SpeedButton3Click(); }));
    connect(MenuItem12, &QAction::triggered, this, guard([this] { SpeedButton3Click(); }));
}

void TF_OrdemCompraDetalhe::SpeedButton3Click() {
    // The menu entry can be triggered on its own, so the button's state is tested here to block it
    // as well.
    if (!SpeedButton3->isEnabled()) return;
    PostaLoteEPreco();
    // Layout H reads its own rows: the weighing rows are not consulted.
    if (layoutRomaneio() == QLatin1String("LAYOUT_H")) {
        ImprimeRomaneioAbateH();
        return;
    }
    const qint64 lote = Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asDecimal().toInt64();
    // Both queries are closed before the parameter changes, so that opening them fetches the rows
    // of this lot.
    for (db::Query* q : {&Q_Principal, &Q_PesagemCarcaca}) {
        q->close();
        q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsInteger(lote);
    }
    db::Query::openTogether({&Q_Principal, &Q_PesagemCarcaca});
    if (Q_Principal.isEmpty()) {
        Dialogs::information(tr("Não há dados para impressão do relatório!"));
        return;
    }
    // The cursor goes to the last row to read the last carcass's id, and it is still there when
    // imprimeRomaneioAbate takes the lot from the query.
    Q_Principal.last();
    ultima_cabeca = Q_Principal.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger();
    data_abate = Campo("Data Abate").asDateTime().date();
    if (imprimeRomaneioAbate(layoutRomaneio(), Q_Principal, RDprint1, this)) return;
    if (layoutRomaneio() == QLatin1String("LAYOUT_M")) {
        ImprimeLayoutM();
        return;
    }
    if (layoutRomaneio() == QLatin1String("LAYOUT_N")) {
        TF_OrdemCompraDetalheRomaneioAbate romaneio(this);
        romaneio.visualizarRomaneio(Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).asDecimal().toDouble());
        return;
    }

    // 66 lines at six per inch make a page 11 inches long; changing one value without the other
    // shifts the page breaks.
    RDprint1.setLines(66);
    RDprint1.setColumns(90);
    RDprint1.setLineSpacing(report::DotMatrixPrinter::LineSpacing::SixPerInch);
    RDprint1.setTitle(tr("Romaneio de Abate"));
    C_RomaneioPesagem romaneio(RDprint1, {Q_PesagemCarcaca, Q_Principal, Q_TotalEspecie, Q_Totalizacao, Q_CalcTotalClassif,
                                          Q_TotalTipificacao, Q_TotalQualidade, Q_TotalLayout_D});
    romaneio.id_lote_abate = lote;
    romaneio.data_abate = data_abate;
    romaneio.empresa = PesquisaValor(QStringLiteral("ZORVE_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_EMPRESA"), lista_->CodigoEmpresa())
                           .toString()
                           .left(30);
    romaneio.layout_pesagem_carcaca = ConfiguracaoDaSessao(QStringLiteral("layout_pesagem_carcaca")).toString();
    romaneio.layout_romaneio = layoutRomaneio();
    romaneio.ultima_cabeca = ultima_cabeca;
    RDprint1.open();
    try {
        // K and L have their own methods. Any other layout goes to the general one, which is why
        // layout_romaneio is set beforehand.
        if (romaneio.layout_romaneio == QLatin1String("LAYOUT_K")) romaneio.ImprimeRomaneioPesagemDetalhe();
        else if (romaneio.layout_romaneio == QLatin1String("LAYOUT_L")) romaneio.ImprimeRomaneioPesagem();
        else romaneio.ImprimeRomaneioPesagemLayout();
    } catch (...) {
        // The job opened above is closed on failure too, then the error goes on to the caller;
        // finishDotMatrixJob is not reached.
        RDprint1.close();
        throw;
    }
    RDprint1.close();
    // This id travels back from the romaneio after a completed run, while ultima_cabeca was handed
    // to it before printing.
    primeira_cabeca = romaneio.primeira_cabeca;
    report::finishDotMatrixJob(RDprint1, report::defaultDotMatrixPrinter(), this);
}
