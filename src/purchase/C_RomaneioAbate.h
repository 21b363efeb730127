#pragma once
#include "platform/db/Query.h"
#include "platform/report/DotMatrix.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The slaughter romaneio's statements in the order it runs them (lot header, carcasses,
// summary), each with the parameter :ID_LOTE_ABATE.
QStringList ConsultasRomaneioAbate();

// The slaughter romaneios and the weighing report of one slaughter lot on the dot-matrix
// page, read from the database for the lot given (not from a window's datasets): the
// detail window's print button and the settlement e-mail print them. Each takes the
// printer, the set-up flag (true: the print set-up, then the printer or the preview;
// false: the pages into `arquivo` as text) and the lot. The job is composed whole, and
// closed also when a query fails.
class C_RomaneioAbate {
public:
    C_RomaneioAbate(db::Database& database, report::DotMatrixPrinter& printer, QWidget* parent = nullptr);

    // The slaughter romaneio with the discounted weights and the destination ("LAYOUT_J").
    void ImprimeRomaneioAbateComDestino(bool setup, const QString& arquivo, qint64 lote);
    // The same without them ("LAYOUT_I").
    void ImprimeRomaneioAbateSemDestino(bool setup, const QString& arquivo, qint64 lote);

    // The weighing report in two columns with the condemned-carcass summary ("LAYOUT_G"):
    // composes on the printer's open job; the caller sets it up and ends it.
    void ImprimeRelatorioPesagensDetalhe(qint64 lote);
    // The same as a job of its own, of 66 lines.
    void ImprimeRelatorioPesagensLote(bool setup, const QString& arquivo, qint64 lote);

    // The carcass weighing romaneio that goes with the settlement e-mail: the weighing
    // packing list in the plant's variant ("LAYOUT_A" heads it with the name of `empresa`),
    // every count in whole heads.
    void ImprimeRomaneioPesagemLote(bool setup, const QString& arquivo, qint64 empresa, qint64 lote);

    // One lot's romaneio as the text file the settlement e-mail attaches, by the plant's
    // romaneio layout (any case): "LAYOUT_I" and "LAYOUT_J" the slaughter romaneios,
    // "LAYOUT_G" the weighing report, any other the carcass weighing romaneio ("LAYOUT_H"
    // is mailed as a report of its own, not through here).
    void ImprimeRomaneioLoteEmail(const QString& layout, const QString& arquivo, qint64 empresa, qint64 lote);

    // The printer a job of this unit goes to through the set-up (default: the station's
    // dot-matrix printer).
    QString impressora;

private:
    void romaneioAbate(bool setup, const QString& arquivo, qint64 lote, bool destino);
    void executa(int colunas, bool setup, const QString& arquivo, const std::function<void()>& compoe);

    // Slaughter romaneio.
    void cabecalhoRomaneio(const db::Query& cabecalho);
    void carcacasRomaneio(const db::Query& cabecalho, db::Query& carcacas, bool destino);
    void resumoRomaneio(const db::Query& cabecalho, db::Query& resumo, bool destino);
    void quebraRomaneio(const db::Query& cabecalho);

    // Weighing report.
    void cabecalhoPesagens(const db::Query& cabecalho);
    void carcacasPesagens(const db::Query& cabecalho, db::Query& carcacas);
    void resumoPesagens(const db::Query& cabecalho, db::Query& resumo);
    void tituloGrupoPesagens(bool condenado);
    void quebraPesagens(const db::Query& cabecalho);
    void cabeNaPagina(const db::Query& cabecalho, int linhas);
    void novaPaginaPesagens(const db::Query& cabecalho);

    void imp(int coluna, const QString& texto, report::DotMatrixPrinter::Styles estilos = {}) {
        printer_.print(linha_, coluna, texto, estilos);
    }

    db::Database& database_;
    report::DotMatrixPrinter& printer_;
    QWidget* parent_;
    // The report cursor: the current line, and the column offset of the weighing report's
    // right column.
    int linha_ = 1;
    int coluna_ = 0;
};
