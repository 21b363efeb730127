#pragma once
#include "traceability/C_Single_Form.h"

// The first control point of the slaughter line. For now its frame: caption, base and
// "Sair"; the control point's own steps come with their screen.
class TF_PontoControleRastreabilidade1 : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_PontoControleRastreabilidade1(QWidget* parent = nullptr);
};

// The window created by the form export.
extern TF_PontoControleRastreabilidade1* F_PontoControleRastreabilidade1;
