#pragma once
#include "framework/C_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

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
    // The printed list: straight to the printer, without preview or print dialog.
    report::Report Relatorio;
    report::Label* pplbEmpresa;
    report::Label* pplbPeriodo;

private:
    void FormCreate();
    void montaRelatorio();
    void B_ImprimeClick();
    void RelatorioBeforePrint();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
