#pragma once
#include "framework/C_Consult_Form5.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QDate>

class DBGrid;
class QDateEdit;

// The company's cash for cattle purchases on the seven business days from a base date:
// forecast, bought, invoiced, realised and available, one row a day (a business day without
// authority shows zeros). The base date is never before the server's day.
class TF_DisponibilidadeCaixaDetalhe : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_DisponibilidadeCaixaDetalhe(QWidget* parent = nullptr);

    // The company whose cash is shown; the session's company at first.
    double vCodigoEmpresa = 0;
    QDate dataBase() const;
    // Sets the base date as typing it does, guard included.
    void setDataBase(const QDate& data);
    // Reads the days again for the company and the base date.
    void B_LocalizaClick() override;

    QDateEdit* cxDatalInicioVigencia;
    DBGrid* view_CompraDiaria;
    db::Query Q_AlcadaCompraDiaria;
    db::DataSource DS_AlcadaCompraDiaria;

private:
    void MontaGrade();
    void cxDatalInicioVigenciaPropertiesEditValueChanged();
    // The server's day when the window was made: an earlier base date is refused.
    QDate hoje_;
};
