#pragma once
#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

class DBGrid;

// The inconsistencies of a failed accounting posting, listed for the user.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    db::Query Q_Inconsistencia;
    db::DataSource DS_Inconsistencia;
    DBGrid* cxGrid1;
    QPushButton* B_Imprime;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

private:
    void FormCreate();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
