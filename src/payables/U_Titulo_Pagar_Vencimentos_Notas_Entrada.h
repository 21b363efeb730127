#pragma once
#include "framework/C_Form5.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

class DBGrid;

// "Vencimentos da Nota de Entrada": every payable title of one purchase invoice with its
// value, open value and paid value. Read only; created, shown and released by its caller.
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent = nullptr);

    int pb_Sequencial_Nota_Entrada = 0;
    db::Query Q_VencimentosNotaEntrada;
    db::DataSource DS_VencimentosNotaEntrada;
    DBGrid* DBGrid1;

protected:
    void showEvent(QShowEvent* event) override;
};
