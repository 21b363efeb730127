/*
 * Asks how a composed dot-matrix job is to leave, then sends it or shows it. DotMatrixSetup
 * collects the choices, and its output() turns the state of the widgets into what
 * DotMatrixPrinter::send() takes. finishDotMatrixJob() runs the set-up and then either sends at
 * once or opens DotMatrixPreview, which runs a set-up of its own for each printing. Both dialogs
 * only read the job; the preview keeps a reference to it, so the job must outlive the preview.
 */
#include "platform/report/DotMatrixSetup.h"

#include "platform/io/PrinterPort.h"
#include "platform/report/ReportViewer.h"
#include "platform/widgets/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace report {

namespace {

// Returns the widget in its own type, so that creating, naming and storing it fit in one
// expression.
template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

DotMatrixSetup::DotMatrixSetup(const DotMatrixPrinter& job, const QString& printer, int currentPage, QWidget* parent)
    : QDialog(parent), currentPage_(currentPage) {
    setObjectName(QStringLiteral("DotMatrixSetup"));
    setWindowTitle(tr("Configurar impressão"));
    // At least 1 even for a job without pages, so the page boxes below keep a valid range.
    const int paginas = std::max(1, static_cast<int>(job.pages().size()));

    cbImpressora = named(new QComboBox(this), "cbImpressora");
    // Editable before the name is set: `printer` may be a name the system does not list, such as
    // "MATRICIAL", and a fixed list would ignore it.
    cbImpressora->setEditable(true);
    cbImpressora->addItems(QPrinterInfo::availablePrinterNames());
    cbImpressora->setCurrentText(printer);
    cbModelo = named(new QComboBox(this), "cbModelo");
    cbModelo->addItems(DotMatrixPrinter::models());
    chkVisualizar = named(new QCheckBox(tr("Visualizar na tela"), this), "chkVisualizar");

    // The three buttons exclude each other because they share the dialog as parent; a different
    // parent for one of them would need a QButtonGroup.
    rbTodas = named(new QRadioButton(tr("Todas as páginas"), this), "rbTodas");
    rbAtual = named(new QRadioButton(tr("Página atual"), this), "rbAtual");
    rbIntervalo = named(new QRadioButton(tr("Páginas de"), this), "rbIntervalo");
    rbTodas->setChecked(true);
    spDe = named(new QSpinBox(this), "spDe");
    spAte = named(new QSpinBox(this), "spAte");
    for (QSpinBox* s : {spDe, spAte}) s->setRange(1, paginas);
    spAte->setValue(paginas);
    cbParidade = named(new QComboBox(this), "cbParidade");
    // The order must stay that of Selection::Parity (All, Odd, Even): output() casts the index
    // straight to it.
    cbParidade->addItems({tr("Todas"), tr("Ímpares"), tr("Pares")});
    chkAgrupar = named(new QCheckBox(tr("Agrupar cópias"), this), "chkAgrupar");
    chkAgrupar->setChecked(true);
    chkInverter = named(new QCheckBox(tr("Ordem inversa"), this), "chkInverter");
    spCopias = named(new QSpinBox(this), "spCopias");
    spCopias->setRange(1, 999);

    auto* intervalo = new QHBoxLayout;
    intervalo->addWidget(rbIntervalo);
    intervalo->addWidget(spDe);
    intervalo->addWidget(spAte);
    auto* form = new QFormLayout;
    form->addRow(tr("Impressora:"), cbImpressora);
    form->addRow(tr("Modelo:"), cbModelo);
    form->addRow(QString(), chkVisualizar);
    form->addRow(tr("Imprimir:"), rbTodas);
    form->addRow(QString(), rbAtual);
    form->addRow(QString(), intervalo);
    form->addRow(tr("Páginas:"), cbParidade);
    form->addRow(tr("Cópias:"), spCopias);
    form->addRow(QString(), chkAgrupar);
    form->addRow(QString(), chkInverter);

    botoes = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "botoes");
    botoes->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(form);
    coluna->addWidget(botoes);
}

// Reads the widgets at the time of the call, so it also works after exec() has returned. The
// choices combine: pages 2 to 4 with odd pages sends page 3 alone.
DotMatrixPrinter::Output DotMatrixSetup::output() const {
    DotMatrixPrinter::Output out;
    out.printer = cbImpressora->currentText().trimmed();
    out.model = cbModelo->currentText();
    DotMatrixPrinter::Selection& s = out.selection;
    // With "Todas as páginas" neither condition holds and both limits stay 0, which selects from
    // the first page to the last, whatever the page boxes show.
    if (rbAtual->isChecked()) s.fromPage = s.toPage = currentPage_;
    if (rbIntervalo->isChecked()) {
        s.fromPage = spDe->value();
        s.toPage = spAte->value();
    }
    s.parity = static_cast<DotMatrixPrinter::Selection::Parity>(cbParidade->currentIndex());
    s.copies = spCopias->value();
    s.collate = chkAgrupar->isChecked();
    s.reverse = chkInverter->isChecked();
    return out;
}

bool DotMatrixSetup::preview() const { return chkVisualizar->isChecked(); }

// `job` is kept by reference and must live as long as the dialog.
DotMatrixPreview::DotMatrixPreview(const DotMatrixPrinter& job, const QString& printer, QWidget* parent)
    : QDialog(parent), job_(job), printer_(printer) {
    setObjectName(QStringLiteral("DotMatrixPreview"));
    setWindowTitle(tr("Visualização"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(900, 700);

    viewer = named(new ReportViewer(this), "viewer");
    // The pages are painted once, here; printing and saving read the job again.
    viewer->setReport(job.painted());
    btnImprimir = named(new QPushButton(tr("Imprimir"), this), "btnImprimir");
    btnSalvarTexto = named(new QPushButton(tr("Salvar como texto"), this), "btnSalvarTexto");
    btnFechar = named(new QPushButton(tr("Fechar"), this), "btnFechar");
    auto* anterior = named(new QPushButton(QStringLiteral("<"), this), "btnAnterior");
    auto* proxima = named(new QPushButton(QStringLiteral(">"), this), "btnProxima");

    auto* barra = new QHBoxLayout;
    for (QPushButton* b : {anterior, proxima, btnImprimir, btnSalvarTexto}) barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(btnFechar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addLayout(barra);
    coluna->addWidget(viewer, 1);

    connect(anterior, &QPushButton::clicked, viewer, &ReportViewer::priorPage);
    connect(proxima, &QPushButton::clicked, viewer, &ReportViewer::nextPage);
    // Printing and saving can throw std::runtime_error, and Qt does not support exceptions that
    // leave a slot, so both go through guard().
    connect(btnImprimir, &QPushButton::clicked, this, guard([this] { printFromPreview(); }));
    connect(btnSalvarTexto, &QPushButton::clicked, this, guard([this] { saveAsText(); }));
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
}

// Starts the set-up on the printer chosen before and on the page now on screen. The preview stays
// open afterwards, so the job can be printed again.
void DotMatrixPreview::printFromPreview() {
    DotMatrixSetup setup(job_, printer_, viewer->currentPage(), this);
    // The preview is already open, and the box is not read on this path.
    setup.chkVisualizar->setEnabled(false);
    if (setup.exec() != QDialog::Accepted) return;
    job_.send(setup.output());
}

void DotMatrixPreview::saveAsText() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Salvar como texto"), QString(), tr("Texto (*.txt)"));
    // The path is empty when the file dialog was cancelled. The file gets the whole job, since
    // writeText() knows no page selection.
    if (!path.isEmpty()) job_.writeText(path);
}

QString defaultDotMatrixPrinter() {
    const QString matricial = QStringLiteral("MATRICIAL");
    if (PrinterPort::printerPortName(matricial) == matricial) return matricial;
    return QPrinterInfo::defaultPrinterName();
}

// Both dialogs run modally on the stack, which keeps `job` alive for the preview's reference.
bool finishDotMatrixJob(const DotMatrixPrinter& job, const QString& printer, QWidget* parent) {
    // No page is on screen yet, so the current-page choice means page 1.
    DotMatrixSetup setup(job, printer, 1, parent);
    if (setup.exec() != QDialog::Accepted) return false;
    if (setup.preview()) {
        // Only the printer's name goes on to the preview; model, pages and copies are chosen again
        // when printing from there.
        DotMatrixPreview preview(job, setup.output().printer, parent);
        preview.exec();
        // True even if nothing was printed from the preview: only a cancelled set-up counts as not
        // finished.
        return true;
    }
    job.send(setup.output());
    return true;
}

}  // namespace report
