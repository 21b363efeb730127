#pragma once
#include "framework/C_Global_Form5.h"

#include <QPrinter>
#include <QString>

class QPrintDialog;
class QPushButton;

namespace db {
class Dataset;
class Query;
}
namespace report {
class Report;
}

// The base of report-parameter windows: the descendant puts its parameter controls on it
// and answers "&Visualiza" and "&Imprime" by overriding B_VisualizaClick and
// B_ImprimeClick. A second click on either button while the first one still runs does
// nothing. The base shows a report in the preview window and exports a dataset to a
// spreadsheet or a report to a PDF file.
class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);

    QPushButton* B_Visualiza;
    QPushButton* B_Imprime;
    QPushButton* B_Exportar;
    QPushButton* B_Envia;
    QPushButton* B_Sair;

    // Kept here by descendants: their report, column count, export format and path.
    db::Query* MainTable = nullptr;
    report::Report* ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    int forma_exportar = 0;
    QString caminho;

    // The window's printer and its print dialog, which lets the user pick pages by number.
    QPrinter Printer{QPrinter::HighResolution};
    QPrintDialog* PrintDialog1;

    // Shows the report in a preview window of its own, freed afterwards.
    void Preview(QObject* Sender, report::Report& ppRelatorio);
    // The first `NumeroTotalColunas` fields (0: all) into a new workbook saved as `caminho`,
    // after asking before overwriting a file; texts that read as numbers or dates are
    // written as such.
    void exportar_excel(db::Dataset& Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // Every field into the sheet "Relatório", typed by the field's type; offers to open
    // the file.
    void exportar_excel2(db::Dataset& Q_Registro, const QString& caminho);
    // The report into a PDF file, after asking before overwriting it. The report keeps the
    // PDF output settings afterwards.
    void exportar_pdf(report::Report& ppRelatorio, const QString& caminho);
    // The export window for this dataset and report, modally.
    void exportar_relatorio(db::Dataset& Q_Registro, report::Report& ppRelatorio, int NumeroTotalColunas);

    // For descendants that add a printer set-up button: the print dialog on the window's
    // printer, which keeps what the user chose there.
    void B_ConfiguraClick();
    // Closes the window, as "&Sair" does.
    void ToolButton6Click();

protected:
    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);

private:
    void ExecutaVisualiza();
    void ExecutaImprime();
    void executaProtegido(void (TF_Print_Form5::*handler)(QObject*), QObject* sender);
    bool confirmaSobrescrever(const QString& caminho) const;
    void AbrePlanilha(const QString& caminho);

    bool BotaoClicado = false;
};
