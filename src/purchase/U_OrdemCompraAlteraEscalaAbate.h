#pragma once

namespace db {
class Dataset;
}

// Whether the order being posted may take its slaughter destination: a destination that
// demands the signature check of the documentation is refused (with a warning) while the
// order has receipts and none of them has its documentation accepted. Only a new order or
// a changed destination is checked. The dataset carries ID_DESTINO_ABATE,
// ID_ORDEM_COMPRA_GADO and SIGLA.
bool ValidaProcedenciaAssinatura(db::Dataset& dataset);
