#pragma once
#include "framework/C_Form5.h"

class QPlainTextEdit;

// "Observação": the whole observation of an occurrence, read only.
class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget* parent = nullptr);

    QPlainTextEdit* mObservacao;
};
