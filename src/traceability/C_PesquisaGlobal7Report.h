#pragma once
#include "framework/U_PesquisaGlobal5Report.h"

// pctrace's report lookup dialog: the framework's TF_PesquisaGlobal5Report on the module's
// connection, with this module's control names (pnlAtivo, chkAtivos, chkInativos,
// pnlMultiplasSelecao, b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao).
class TF_PesquisaGlobal7Report : public TF_PesquisaGlobal5Report {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal7Report(QWidget* parent = nullptr);
};

// The module-wide dialog, created at its first use (its building sets up the fonts and the
// style, which the module's first window would pay anyway) and freed by LibExit.
extern TF_PesquisaGlobal7Report* F_PesquisaGlobal7Report;
TF_PesquisaGlobal7Report& PesquisaGlobal7Report();
