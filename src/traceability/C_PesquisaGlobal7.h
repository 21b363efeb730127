#pragma once
#include "framework/U_PesquisaGlobal5.h"

// pctrace's lookup dialog: the framework's TF_PesquisaGlobal5 on the module's connection,
// its search panel named Panel1.
class TF_PesquisaGlobal7 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal7(QWidget* parent = nullptr);
};

// The module-wide dialog, created at its first use (its building sets up the fonts and the
// style, which the module's first window would pay anyway) and freed by LibExit.
extern TF_PesquisaGlobal7* F_PesquisaGlobal7;
TF_PesquisaGlobal7& PesquisaGlobal7();
