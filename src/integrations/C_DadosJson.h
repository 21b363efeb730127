#pragma once
#include <nlohmann/json.hpp>

namespace db {
class Dataset;
}

// Rows of a dataset as JSON, keyed by the column names in lower case, in column order:
// texts as strings ("" when null), numbers as their exact value (0 when null), booleans,
// timestamps as "yyyy-mm-dd hh:nn:ss", dates as "yyyy-mm-dd" and times as "hh:nn:ss" (null
// when null), blobs as arrays of bytes. A column of a type without a JSON form throws
// std::runtime_error naming it.
using Json = nlohmann::ordered_json;

// The current row as an object.
Json RegistroJson(const db::Dataset& dados);
// Every row, from the first, as an array; the dataset is left after its last row.
Json RegistrosJson(db::Dataset& dados);
