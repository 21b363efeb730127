/*
 * Lists accounting inconsistencies in a read-only grid and prints the same query as a report. The
 * constructor builds the window, then the report layout through montaRelatorio, and last reads the
 * company and period texts through FormCreate. Those two texts reach the page only when printing
 * starts: the report's beforePrint hook copies them into the header labels that montaRelatorio
 * created. Grid and report share Q_Inconsistencia, so its fields and order serve both.
 */
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/C_DataModule_Library.h"
#include "framework/C_Global.h"
#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Guard.h"

#include <QPushButton>
#include <QVBoxLayout>

// Starts out null and is not set by the constructor, so users must check it or assign it
// themselves.
TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// A column of the printed list: its field, title, left edge and width in millimetres.
struct ColunaRelatorio {
    // campo is the dataset field and also the ending of the element names: DATA gives ppLabelDATA
    // and ppDBTextDATA.
    QString campo, titulo;
    double x, largura;
};

}  // namespace

// The query carries the error text twice: descricao, cut to 250 characters, for the one-line grid
// column, and the full descricao_erro, which comes with i.* and is used by the printed list.
// DS_Inconsistencia takes the address of the query, which is declared before it in the class and
// so is built first.
TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent),
      Q_Inconsistencia(Data_Base(),
                       {QStringLiteral("select i.*,"), QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                        QStringLiteral("  from zorve_fis.inconsistencia_contabilizacao i"), QStringLiteral("order by i.data,"),
                        QStringLiteral("         i.especie")},
                       QStringLiteral("Q_Inconsistencia")),
      DS_Inconsistencia(&Q_Inconsistencia) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(tr("Inconsistências Contábeis"));
    resize(900, 420);
    B_Imprime = addToolButton(QStringLiteral("B_Imprime"), tr("&Imprime"), tr("Imprimir o relatório"));
    connect(B_Imprime, &QPushButton::clicked, this, guard([this] { B_ImprimeClick(); }));

    cxGrid1 = new DBGrid(ClientArea);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSource(&DS_Inconsistencia);
    cxGrid1->setReadOnly(true);
    cxGrid1->addColumn(QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 60);
    cxGrid1->addColumn(QStringLiteral("DATA"), tr("Data"), 80);
    cxGrid1->addColumn(QStringLiteral("CHAVE"), tr("Chave"), 90);
    cxGrid1->addColumn(QStringLiteral("ESPECIE"), tr("Espécie"), 90);
    cxGrid1->addColumn(QStringLiteral("DOCUMENTO"), tr("Documento"), 90);
    cxGrid1->addColumn(QStringLiteral("DESCRICAO"), tr("Descrição"), 420);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(cxGrid1);
    // Creates the labels that RelatorioBeforePrint writes to; it has to have run before anything
    // is printed.
    montaRelatorio();
    FormCreate();
}

// The period runs from the server's current date to the same date. Both texts are public members
// read only at print time, so a value assigned after construction still appears in the header.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    sPeriodoContabil = DataServidor().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                       DataServidor().toString(QStringLiteral("dd/MM/yyyy"));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // Set on each click, so the output goes to the printer even if the device was changed in
    // between.
    Relatorio.device = report::Report::Device::Printer;
    Relatorio.print();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    pplbEmpresa->setText(sEmpresaContabil);
    pplbPeriodo->setText(sPeriodoContabil);
}

// A4; the header names the company and the period over the column titles, each detail
// ends in the whole error text, which grows the row as it needs.
void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio() {
    Relatorio.dataset = &Q_Inconsistencia;
    Relatorio.title = tr("Relação Inconsistências Contabilização");
    Relatorio.margins = QMarginsF(6.35, 6.35, 6.35, 19.05);
    Relatorio.showPrintDialog = false;
    Relatorio.beforePrint = [this] { RelatorioBeforePrint(); };
    // Read after the margins are set, since they reduce it: on A4 portrait, 210 - 6.35 - 6.35
    // leaves 197.3 mm.
    const double width = Relatorio.printableWidth();
    // Creates an 8-point label at a position in millimetres and returns it, so that the caller can
    // change the size or padding or keep the pointer for later.
    auto text = [](report::Band* band, const QString& name, const QString& caption, QRectF where, bool bold = false) {
        auto* label = band->add<report::Label>(name, caption);
        label->geometry = where;
        label->font.setPointSize(8);
        label->font.setBold(bold);
        return label;
    };

    // One table drives both the titles and the values, which keeps them aligned. Each left edge is
    // the previous edge plus its width: 0 + 16 = 16, 16 + 20 = 36, and so on up to 110. The last
    // column takes what remains, 87.3 mm of 197.3.
    const ColunaRelatorio colunas[] = {{QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 0, 16},
                              {QStringLiteral("DATA"), tr("Data"), 16, 20},
                              {QStringLiteral("CHAVE"), tr("Chave"), 36, 26},
                              {QStringLiteral("ESPECIE"), tr("Espécie"), 62, 24},
                              {QStringLiteral("DOCUMENTO"), tr("Documento"), 86, 24},
                              {QStringLiteral("DESCRICAO_ERRO"), tr("Descrição"), 110, width - 110}};

    // The 27 mm are filled from top to bottom: title to 8, company from 10 to 15, period from 15
    // to 20, column titles from 21 to 26 and the line at 26.5.
    report::Band* header = Relatorio.addBand(report::BandType::PageHeader, 27);
    auto* titulo = text(header, QStringLiteral("ppLabelTitulo"), tr("Relação Inconsistências Contabilização"),
                        QRectF(0, 0, width, 8), true);
    titulo->font.setPointSize(12);
    titulo->alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    text(header, QStringLiteral("ppLabelEmpresa"), tr("Empresa:"), QRectF(0, 10, 18, 5), true);
    pplbEmpresa = text(header, QStringLiteral("pplbEmpresa"), {}, QRectF(18, 10, width - 18, 5));
    text(header, QStringLiteral("ppLabelPeriodo"), tr("Período:"), QRectF(0, 15, 18, 5), true);
    pplbPeriodo = text(header, QStringLiteral("pplbPeriodo"), {}, QRectF(18, 15, width - 18, 5));
    for (const ColunaRelatorio& c : colunas)
        text(header, QStringLiteral("ppLabel") + c.campo, c.titulo, QRectF(c.x, 21, c.largura, 5), true)->padding = 0.5;
    header->add<report::Shape>(QStringLiteral("ppLine1"), report::Shape::Kind::Line)->geometry = QRectF(0, 26.5, width, 0);

    report::Band* detail = Relatorio.addBand(report::BandType::Detail, 5);
    for (const ColunaRelatorio& c : colunas) {
        auto* campo = detail->add<report::DBText>(QStringLiteral("ppDBText") + c.campo, &Q_Inconsistencia, c.campo);
        campo->geometry = QRectF(c.x, 0, c.largura, 5);
        campo->font.setPointSize(8);
        // The same padding as the column titles, so text starts at the same distance from the
        // column edge in both bands.
        campo->padding = 0.5;
        // Top alignment keeps the short values level with the first line of the description when
        // that makes the row taller.
        campo->alignment = Qt::AlignLeft | Qt::AlignTop;
        if (c.campo == QStringLiteral("DATA")) campo->displayFormat = QStringLiteral("dd/mm/yyyy");
        // Only the full error text may grow; the other columns stay at 5 mm. The test goes by
        // field name, so it must follow any change in the table above.
        if (c.campo == QStringLiteral("DESCRICAO_ERRO")) campo->stretch = true;
    }

    report::Band* footer = Relatorio.addBand(report::BandType::PageFooter, 7);
    footer->add<report::Shape>(QStringLiteral("ppLine2"), report::Shape::Kind::Line)->geometry = QRectF(0, 0.5, width, 0);
    text(footer, QStringLiteral("ppLabelSistema"), tr("Zorve - Sistemas Corporativos - RB"), QRectF(0, 1.5, 70, 5));
    auto* emissao = footer->add<report::SystemText>(QStringLiteral("ppSystemVariable1"), report::SystemValue::DateTime,
                                                    tr("Emissão:") + QLatin1Char(' '));
    // Centred, 50 mm wide: at a width of 197.3 it runs from 73.65 to 123.65, clear of the system
    // label, which ends at 70, and of the page number, which starts at 167.3.
    emissao->geometry = QRectF(width / 2 - 25, 1.5, 50, 5);
    emissao->font.setPointSize(8);
    auto* pagina = footer->add<report::SystemText>(QStringLiteral("ppSystemVariable2"), report::SystemValue::PageNumber,
                                                   tr("Pag.:") + QLatin1Char(' '));
    pagina->geometry = QRectF(width - 30, 1.5, 30, 5);
    pagina->font.setPointSize(8);
    pagina->alignment = Qt::AlignRight | Qt::AlignVCenter;
}
