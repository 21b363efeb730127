#pragma once
#include "platform/db/FieldType.h"
#include "platform/db/Param.h"

#include <QString>

#include <stdexcept>

// How the filter and lookup dialogs compare a column with a value the user typed. Users
// type numbers with a decimal comma and "." grouping ("1.234,56", "100,5", "-3,5") and
// dates as dd/mm/yyyy. A comparison (=, <, BETWEEN, IN ...) binds the typed value read as
// a number or a date; a LIKE-type search on a number or a date looks into the text the user
// reads: the number with its decimal comma and no grouping ("1234,50"), the date as
// dd/mm/yyyy. Texts and other types are compared as text.
namespace db {

enum class TextMatch { StartsWith, EndsWith, Contains };

// A typed value that is not a number or not a date of the forms above.
class InvalidTypedValue : public std::invalid_argument {
public:
    enum class Kind { Number, Date };
    InvalidTypedValue(Kind kind, const QString& text);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

bool comparesAsNumber(FieldType type);
bool comparesAsDate(FieldType type);

// The SQL expression of `column` (SQL built by the caller from constants and quoted
// identifiers) as the text a user reads: a text column as it is, numbers with a decimal
// comma, dates as dd/mm/yyyy, any other type as the server writes it.
QString readableText(const QString& column, FieldType type);

// The LIKE pattern of a typed fragment matched against readableText(): trimmed, LIKE's own
// characters taken literally and, for numbers, the grouping points dropped.
QString likePattern(const QString& typed, FieldType type, TextMatch match);

// Binds a typed value for a comparison with a column of `type`: numbers as Decimal (an
// empty text as null), dates as the date read from dd/mm/yyyy, a text as typed and any other
// type as the trimmed text, which the server converts. Throws InvalidTypedValue for a number or date it cannot read.
void setTypedValue(Param& param, const QString& typed, FieldType type);

}  // namespace db
