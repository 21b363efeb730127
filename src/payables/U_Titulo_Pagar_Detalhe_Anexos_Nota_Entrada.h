#pragma once
#include "framework/C_Form.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"

#include <QUrl>

#include <functional>

class DBGrid;

// "Titulo Pagar Detalhe Anexos Nota Entrada": the files attached to a purchase invoice and to
// the titles that pay it, read-only; a click on a file name opens it. Created for each use.
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent = nullptr);

    db::Query Q_NotaEntradaAnexos;
    db::DataSource DS_NotaEntradaAnexos;
    DBGrid* cxGridAnexos;
    // The desktop's handler for a written file.
    std::function<bool(const QUrl&)> AbreArquivo;

    // Opens the attachments of the invoice.
    void Abre(const QVariant& sequencial_nota_entrada);
    // Writes the current row's file in the session's folder and opens it.
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick();
};
