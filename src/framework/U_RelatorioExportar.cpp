/*
 * Turns the inherited query window into a small save window: its search button becomes "Salvar",
 * and the user gives a path and a format. B_LocalizaClick checks the path and hands the creator's
 * dataset to a privately owned TF_Print_Form5, which writes the file.
 */
#include "framework/U_RelatorioExportar.h"

#include "framework/C_Print_Form5.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Guard.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent)
    : TF_Consult_Form5(parent), exportador_(std::make_unique<TF_Print_Form5>()) {
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(tr("Exportar"));
    B_Localiza->setText(tr("&Salvar"));
    B_Localiza->setToolTip(tr("Salvar"));
    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);

    caminho = new QLineEdit(ClientArea);
    caminho->setObjectName(QStringLiteral("caminho"));
    caminho->setMinimumWidth(360);
    b_arquivo = new QPushButton(QStringLiteral("..."), ClientArea);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setAutoDefault(false);
    cxComboFormaExportar = new QComboBox(ClientArea);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItem(tr("Excel"));

    auto* grid = new QGridLayout(ClientArea);
    grid->addWidget(new QLabel(tr("Caminho"), ClientArea), 0, 0);
    grid->addWidget(caminho, 1, 0);
    grid->addWidget(b_arquivo, 1, 1);
    grid->addWidget(new QLabel(tr("Formato"), ClientArea), 2, 0);
    grid->addWidget(cxComboFormaExportar, 3, 0);
    connect(b_arquivo, &QPushButton::clicked, this, guard([this] { b_arquivoClick(); }));
}

// Defined here, where TF_Print_Form5 is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TF_RelatorioExportar::~TF_RelatorioExportar() = default;

void TF_RelatorioExportar::showEvent(QShowEvent* event) {
    TF_Consult_Form5::showEvent(event);
    cxComboFormaExportar->setCurrentIndex(cxComboFormaExportar->findText(tr("Excel")));
}

void TF_RelatorioExportar::b_arquivoClick() {
    QFileDialog SaveDialog1(this);
    SaveDialog1.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds this ending when the chosen name has none; a path typed straight into
    // caminho is left as typed.
    SaveDialog1.setDefaultSuffix(QStringLiteral("xlsx"));
    if (SaveDialog1.exec() == QDialog::Accepted && !SaveDialog1.selectedFiles().isEmpty())
        caminho->setText(SaveDialog1.selectedFiles().constFirst());
}

// Runs the inherited step first, then stops with a message and the focus on the field if the path
// is empty.
void TF_RelatorioExportar::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    if (caminho->text().isEmpty()) {
        Dialogs::information(tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        caminho->setFocus();
        return;
    }
    if (cxComboFormaExportar->currentText() == tr("Excel")) {
        // Without a dataset from the creator nothing is exported and no message appears.
        if (Q_Registro) exportador_->exportar_excel2(*Q_Registro, caminho->text());
    } else if (ppRelatorio) {
        exportador_->exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    }
}
