// The advance receipt of the current advance and the settlement statement of the chosen
// lots ("Imprimir Acerto").
#include "framework/C_Global.h"
#include "framework/U_Preview.h"
#include "platform/widgets/DBControls.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/U_OrdemCompraDetalheImprimeAcerto.h"
#include "purchase/U_OrdemCompraDetalheRelAdiantamento.h"
#include "purchase/U_RAdiantamentoRecibo.h"

#include <QPushButton>

#include <memory>

namespace {

// The settlement lots of `lote` (every lot its settlement holds), or the lot alone.
void InsereLotesDoAcerto(TF_OrdemCompraDetalhe& j, const QVariant& lote) {
    // Both queries get the same lot, but the branches below read just Q_AcertoLote.
    // Q_AdiantamentoAcerto is left open on the last lot handled.
    for (db::Query* q : {&j.Q_AdiantamentoAcerto, &j.Q_AcertoLote}) {
        q->close();
        q->paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(lote);
        q->open();
    }
    // A lot without settlement rows must still be listed, or it would be absent from the
    // statement.
    if (j.Q_AcertoLote.isEmpty()) {
        InsereClausulaIn(1, lote);
        return;
    }
    for (j.Q_AcertoLote.first(); !j.Q_AcertoLote.eof(); j.Q_AcertoLote.next())
        InsereClausulaIn(1, j.Q_AcertoLote.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value());
}

}  // namespace

// The window is also the context object of both connections, so Qt drops them when it is destroyed
// and the captured reference is not used afterwards.
void LigaImpressaoAcerto(TF_OrdemCompraDetalhe& j) {
    QObject::connect(j.SpeedButton8, &QPushButton::clicked, &j, guard([&j] { SpeedButton8Click(j); }));
    QObject::connect(j.SpeedButton5, &QPushButton::clicked, &j, guard([&j] { SpeedButton5Click(j); }));
}

void SpeedButton8Click(TF_OrdemCompraDetalhe& j) {
    db::Query& Q_Adiantamento = j.Q_Adiantamento;
    db::Query& Q_Empresa = j.Q_Empresa;
    db::Query* MainTable = j.MainTable;
    if (Q_Adiantamento.isEmpty()) return;
    Q_Empresa.close();
    Q_Empresa.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(MainTable->fieldByName(QStringLiteral("Empresa")).value());
    Q_Empresa.open();
    // The receipt is created before the preview, so it is destroyed after it and its QuickRep
    // outlives the preview that shows it.
    const auto recibo = std::make_unique<TF_RAdiantamentoRecibo>(Q_Empresa, Q_Adiantamento, *MainTable, &j);
    TF_Preview preview(&j);
    preview.Execute(recibo->QuickRep);
}

void SpeedButton5Click(TF_OrdemCompraDetalhe& j) {
    db::Query& Q_LoteAbate = j.Q_LoteAbate;
    // Edits still open in the lots and their prices are posted first, so the statement does not
    // start from unsaved rows.
    for (db::Query* q : {&j.Q_LoteAbate, &j.Q_LoteAbatePreco})
        if (q->isEditing()) q->post();
    auto relatorio = std::make_unique<TF_OrdemCompraDetalheRelAdiantamento>(&j);
    db::Query* MainTable = j.MainTable;
    relatorio->vORDEM_COMPRA = MainTable->fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asFloat();
    relatorio->vFILTRA_LOTE_ABATE = 1;
    const bool unico = j.cbxReciboUnico->isChecked();
    relatorio->vIMPRIME_RECIBO_UNICO = unico ? 1 : 0;
    relatorio->vALIQUOTA_FUNRURAL = Decimal::fromDouble(j.v_aliquota_funrural);

    // Key 1 is emptied before lots are added, otherwise those of the previous statement would be
    // listed again.
    LimpaClausulaIn(1);
    const std::vector<int> selecionadas = j.cxGrid2DBTableView1->selectedRows();
    const QVariant atual = Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
    // With the single receipt ticked, fewer than two selected rows means all lots of the order's
    // dataset: with 5 lots and 1 row selected, all 5 are taken.
    if (unico && selecionadas.size() < 2) {
        QList<QVariant> lotes;
        Q_LoteAbate.disableControls();
        try {
            for (Q_LoteAbate.first(); !Q_LoteAbate.eof(); Q_LoteAbate.next())
                lotes << Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
        } catch (...) {
            // The grid must be unlocked on a failure too, or it would stay frozen.
            Q_LoteAbate.enableControls();
            throw;
        }
        // The cursor returns to the lot it was on before the controls are enabled, so the grid
        // does not jump.
        Q_LoteAbate.locate(QStringLiteral("ID_LOTE_ABATE"), {atual});
        Q_LoteAbate.enableControls();
        for (const QVariant& lote : lotes) InsereLotesDoAcerto(j, lote);
    } else if (unico) {
        QList<QVariant> lotes;
        for (int linha : selecionadas) {
            // Selected rows count from 0 and record numbers from 1: row 0 is record 1.
            Q_LoteAbate.setRecNo(linha + 1);
            lotes << Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
        }
        Q_LoteAbate.locate(QStringLiteral("ID_LOTE_ABATE"), {atual});
        for (const QVariant& lote : lotes) InsereLotesDoAcerto(j, lote);
    } else {
        // Without the single receipt the current lot decides, however many rows are selected.
        InsereLotesDoAcerto(j, atual);
    }
    relatorio->exec();
}
