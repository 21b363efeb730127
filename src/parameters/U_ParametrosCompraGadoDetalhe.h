#pragma once
#include "framework/C_DetailGrid5.h"

namespace db {
class DataSource;
}
class DBEdit;
class DBText;
class QEvent;
class QLabel;
class QPushButton;
class QTabWidget;

// The record window of one company's cattle purchase parameters: it edits the list
// window's current row in place. The header is built; the pages come with their controls.
class TF_ParametrosCompraGadoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Its controls show `fonte`, the list's parameters row.
    TF_ParametrosCompraGadoDetalhe(db::DataSource* fonte, QWidget* owner);
    ~TF_ParametrosCompraGadoDetalhe() override;

    // 1 when the plant uses the unified chart of accounts (read at every show).
    int plano_contas_unificado = 0;
    // The TFSA rows of the company, saved with the row once their page exists.
    db::Query* Q_TFSA = nullptr;

    QLabel* lblEmpresa;
    DBEdit* DBEdit1;
    QPushButton* b_empresa;
    DBText* DBText1;
    QTabWidget* PageControl1;

    // The settlement occurrence of a natural-person return: informed, registered and a debit.
    bool ValidarOcorrenciaAcerto(double codigo_ocorrencia);
    // The controls whose action is not built yet.
    void MarcaNaoConstruidos();

protected:
    void changeEvent(QEvent* event) override;
    void FormShow() override;

private:
    void retranslate();
};

extern TF_ParametrosCompraGadoDetalhe* F_ParametrosCompraGadoDetalhe;
