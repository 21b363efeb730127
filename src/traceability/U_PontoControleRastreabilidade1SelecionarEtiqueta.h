#pragma once
#include "traceability/C_Single_Form.h"

class QCheckBox;

// Which labels of an animal to reprint: the identification label (checked when shown) and
// the hide label. The caller reads the two boxes whatever the result.
class TF_PontoControleRastreabilidade1SelecionarEtiqueta : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_PontoControleRastreabilidade1SelecionarEtiqueta(QWidget* parent = nullptr);

    QCheckBox* chkEtiquetaIdentificacao;
    QCheckBox* chkEtiquetaCouro;
    QPushButton* btnOk;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void btnOkClick();
};
