#pragma once
#include "platform/db/FieldType.h"
#include "platform/io/PrinterPort.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace db {
class Query;
}

// One value for a label layout's query: the parameter's name as the query declares it, its
// value (null allowed) and its type.
struct TParametrosEtiqueta {
    QString nome;
    QVariant valor;
    db::FieldType tipoDados = db::FieldType::Unknown;
};
using PParametrosEtiqueta = TParametrosEtiqueta*;

// The values of one print. Owns its entries; an entry's address stays valid while the list lives.
class TParametrosEtiquetaList {
public:
    int Add(TParametrosEtiqueta valor);
    PParametrosEtiqueta Get(int index) const;
    // The first entry whose name equals `ParamName`, case ignored; null when none.
    PParametrosEtiqueta GetParam(const QString& ParamName) const;
    int Count() const { return static_cast<int>(itens_.size()); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> itens_;
};

// The label builder: a layout of zorve_ven.layout_exp with NOVO_LAYOUT = 1 holds a query (one
// row per label) and a ZPL template per printer resolution, in which "<<COLUNA>>" and
// "<<UNICODE COLUNA>>" stand for the row's values. Everything runs on DBXConnection.
namespace U_EtiquetaZPLD7 {

// Prints with the parameters of `query` (only its parameters are read).
bool ImprimeEtiquetaZPL(db::Query& query, const QString& porta, double idLayout);
// One label per row of the layout's query, each sent to the port on its own. Layout and
// parameter errors are raised before anything is sent; once the label query is made the
// layout's date of use is stamped whatever happens. Failures are raised; returns true.
bool ImprimeLayoutZPL(const TParametrosEtiquetaList& parametros, const QString& porta, double idLayout);
// Sends one text, as UTF-8 followed by CR LF, opening and closing the port for it; a text
// of blanks is not sent. Each stage that fails raises its own message.
void EnviaTextoImpressora(const QString& texto, const QString& porta);
// The operator's message for a port that failed at `etapa`.
QString MensagemPorta(PrinterPortError::Stage etapa, const QString& porta);

// The workstation name: the terminal client's name when it looks like one (4 to 15
// characters, not "Console" nor "MS Sans Serif"), else the computer's; upper-cased.
QString NomeEstacao();
void MarcaUsoLayout(double idLayout);

}  // namespace U_EtiquetaZPLD7
