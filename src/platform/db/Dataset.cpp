#include "platform/db/Dataset.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Values.h"

namespace db {

Dataset::Dataset(Database* database) : database_(database) {
    if (database_) database_->registerDataset(this);
}

Dataset::~Dataset() {
    if (database_) database_->unregisterDataset(this);
}

void Dataset::open() {
    if (active()) return;
    if (beforeOpen) beforeOpen(*this);
    PgResult result = fetch();
    bindFields(result);
    result_ = std::move(result);
    state_ = State::Browse;
    current_ = 0;
    bof_ = true;
    eof_ = isEmpty();
    if (afterOpen) afterOpen(*this);
}

void Dataset::close() {
    if (!active()) return;
    if (beforeClose) beforeClose(*this);
    result_.reset();
    state_ = State::Inactive;
    current_ = 0;
    bof_ = eof_ = true;
    if (afterClose) afterClose(*this);
}

int Dataset::rowCount() const { return result_ ? PQntuples(result_.get()) : 0; }

// Keeps the Field objects of columns that are still there, so their display settings
// and the references windows hold survive a re-open.
void Dataset::bindFields(const PgResult& result) {
    std::vector<std::unique_ptr<Field>> previous = std::move(fields_);
    fields_.clear();
    fieldIndex_.clear();
    columnTypes_.clear();
    const int columns = PQnfields(result.get());
    for (int c = 0; c < columns; ++c) {
        const QString name = QString::fromUtf8(PQfname(result.get(), c));
        const FieldType type = fieldTypeOfOid(PQftype(result.get(), c));
        std::unique_ptr<Field> field;
        for (auto& old : previous) {
            if (old && old->name_.compare(name, Qt::CaseInsensitive) == 0) { field = std::move(old); break; }
        }
        if (!field) field = std::make_unique<Field>(*this, name, type);
        field->type_ = type;
        field->index_ = c;
        const int mod = PQfmod(result.get(), c);
        if (type == FieldType::Decimal && mod >= 4) {
            field->size_ = ((mod - 4) >> 16) & 0xffff;
            field->scale_ = (mod - 4) & 0xffff;
        } else if (type == FieldType::String && mod >= 4) {
            field->size_ = mod - 4;
        }
        fieldIndex_.insert(name.toLower(), c);
        columnTypes_.push_back(type);
        fields_.push_back(std::move(field));
    }
}

Field* Dataset::findField(const QString& name) const {
    const auto it = fieldIndex_.constFind(name.toLower());
    return it == fieldIndex_.cend() ? nullptr : fields_[static_cast<size_t>(*it)].get();
}

Field& Dataset::fieldByName(const QString& name) const {
    if (Field* f = findField(name)) return *f;
    throw DatabaseError(QStringLiteral("%1: Campo '%2' não encontrado.").arg(name_.isEmpty() ? QStringLiteral("Dataset") : name_, name));
}

QVariant Dataset::currentValue(int column) const {
    if (!result_ || isEmpty() || column < 0 || column >= static_cast<int>(columnTypes_.size())) return {};
    PGresult* r = result_.get();
    if (PQgetisnull(r, current_, column)) return {};
    return valueFromText(columnTypes_[static_cast<size_t>(column)], PQgetvalue(r, current_, column),
                         PQgetlength(r, current_, column));
}

void Dataset::moveTo(int row) {
    if (beforeScroll) beforeScroll(*this);
    current_ = row;
    if (afterScroll) afterScroll(*this);
}

void Dataset::first() {
    if (!isEmpty()) moveTo(0);
    bof_ = true;
    eof_ = isEmpty();
}

void Dataset::last() {
    if (!isEmpty()) moveTo(rowCount() - 1);
    eof_ = true;
    bof_ = isEmpty();
}

void Dataset::next() {
    if (current_ + 1 < rowCount()) {
        moveTo(current_ + 1);
        bof_ = false;
    } else {
        eof_ = true;
    }
}

void Dataset::prior() {
    if (current_ > 0) {
        moveTo(current_ - 1);
        eof_ = false;
    } else {
        bof_ = true;
    }
}

void Dataset::setRecNo(int recNo) {
    if (recNo < 1 || recNo > rowCount()) return;
    moveTo(recNo - 1);
    bof_ = eof_ = false;
}

}  // namespace db
