#pragma once
#include "framework/U_Relatorio_Default5.h"

// The older listing template: the same page as TF_Relatorio_Default5, whose footer names the
// system without the leading blank; it prints nothing for an empty dataset and loads the logo
// only before the report prints.
class TF_Relatorio_Default : public TF_Relatorio_Default5 {
    Q_DECLARE_TR_FUNCTIONS(TF_Relatorio_Default)
public:
    TF_Relatorio_Default();
};
