#pragma once
#include "framework/C_Consult_Form5.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QFileDialog;
class TF_Print_Form5;

namespace db {
class Dataset;
}
namespace report {
class Report;
}

// Exports a dataset to a spreadsheet or a report to a PDF file, at a path the user chooses.
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;

    // Set by the creator.
    db::Dataset* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    QLineEdit* caminho;
    QPushButton* b_arquivo;
    QComboBox* cxComboFormaExportar;

protected:
    void showEvent(QShowEvent* event) override;
    void B_LocalizaClick() override;

private:
    void b_arquivoClick();

    // The hidden print base that runs the exports.
    std::unique_ptr<TF_Print_Form5> exportador_;
};
