#pragma once
#include "platform/db/UpdateSql.h"

#include <QStringList>

#include <span>

namespace db {
class Dataset;
}

// The cattle purchase parameters row of a company (ZORVE_PEC.PARAMETROS): its columns,
// the query the windows read it through and the statements that store it.
namespace ParametrosCompraGadoSql {

enum class Tipo { Flag, Codigo, Chave, Porta, Numero, Inteiro, Hora, Texto, Valor };
// Which of the row's statements write a column.
enum class Escrita { Ambos, SoInclusao, Nenhum };

struct Coluna {
    const char* nome;
    Tipo tipo;
    const char* naInclusao;  // the value a new row receives; nullptr: left empty
    Escrita escrita;
    const char* nvl;  // stored as NVL(:COLUNA, nvl) when set
};

// Every column of the row but the key, as the windows know them.
std::span<const Coluna> colunas();

// The list window's main query: every column, the descriptions of the codes, ordered by
// company.
QStringList mainTable();
db::UpdateSql updateMainTable();
// What a new row receives (the key is chosen by the user).
void valoresNovoRegistro(db::Dataset& query);
// The display formats of the rates, weights and Funrural shares.
void formatosExibicao(db::Dataset& query);

}  // namespace ParametrosCompraGadoSql
