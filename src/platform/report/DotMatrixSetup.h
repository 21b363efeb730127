#pragma once
#include "platform/report/DotMatrix.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class ReportViewer;

namespace report {

// The print set-up of a composed dot-matrix job: printer and model, on-screen preview, all,
// current or a range of pages, odd or even pages, collation, reverse order and copies.
class DotMatrixSetup : public QDialog {
    Q_OBJECT
public:
    // `currentPage` is the page the current-page choice sends (1-based).
    DotMatrixSetup(const DotMatrixPrinter& job, const QString& printer, int currentPage, QWidget* parent = nullptr);

    DotMatrixPrinter::Output output() const;
    bool preview() const;

    QComboBox* cbImpressora;
    QComboBox* cbModelo;
    QCheckBox* chkVisualizar;
    QRadioButton* rbTodas;
    QRadioButton* rbAtual;
    QRadioButton* rbIntervalo;
    QSpinBox* spDe;
    QSpinBox* spAte;
    QComboBox* cbParidade;
    QCheckBox* chkAgrupar;
    QCheckBox* chkInverter;
    QSpinBox* spCopias;
    QDialogButtonBox* botoes;

private:
    int currentPage_;
};

// The composed pages on screen, with print (through the set-up) and save as a text file.
class DotMatrixPreview : public QDialog {
    Q_OBJECT
public:
    DotMatrixPreview(const DotMatrixPrinter& job, const QString& printer, QWidget* parent = nullptr);

    ReportViewer* viewer;
    QPushButton* btnImprimir;
    QPushButton* btnSalvarTexto;
    QPushButton* btnFechar;

private:
    void printFromPreview();
    void saveAsText();

    const DotMatrixPrinter& job_;
    QString printer_;
};

// The printer a station's dot-matrix jobs start on: "MATRICIAL" when the printer settings
// file lists it, else the system's default printer.
QString defaultDotMatrixPrinter();

// Ends a composed job: the set-up, then the printer or the preview. False when the set-up
// was cancelled: nothing leaves. Errors of the destination are thrown (std::runtime_error).
bool finishDotMatrixJob(const DotMatrixPrinter& job, const QString& printer, QWidget* parent);

}  // namespace report
