#pragma once
#include "platform/db/Field.h"
#include "platform/db/PgResult.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace db {

class Database;

// Rows with a current position and named fields, as every window works with them.
// A dataset holds its whole result: the connection is shared by every window, so no
// result is ever left pending on it.
class Dataset {
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Handler = std::function<void(Dataset&)>;

    explicit Dataset(Database* database);
    virtual ~Dataset();
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    Database* database() const { return database_; }

    void open();
    void close();
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }

    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    // 1-based number of the current row; 0 when there is none.
    int recNo() const { return isEmpty() ? 0 : current_ + 1; }
    void setRecNo(int recNo);
    int recordCount() const { return rowCount(); }
    bool isEmpty() const { return rowCount() == 0; }

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int index) const { return *fields_.at(static_cast<size_t>(index)); }
    // Field names ignore case; fieldByName throws when the dataset has no such field.
    Field* findField(const QString& name) const;
    Field& fieldByName(const QString& name) const;

    // The value of a column in the current row (invalid when there is no current row).
    QVariant currentValue(int column) const;

    // Events; a before-handler refuses by throwing Abort.
    Handler beforeOpen, afterOpen, beforeClose, afterClose, beforeScroll, afterScroll;

protected:
    struct Column {
        QString name;
        FieldType type;
        int size;
        int scale;
    };
    // Fetches the rows; returns the result holding them and its column descriptions.
    virtual PgResult fetch() = 0;
    QString datasetName() const { return name_; }
    void setDatasetName(const QString& name) { name_ = name; }

private:
    friend class Database;
    int rowCount() const;
    void bindFields(const PgResult& result);
    void moveTo(int row);

    Database* database_;
    QString name_;
    State state_ = State::Inactive;
    std::vector<std::unique_ptr<Field>> fields_;
    QHash<QString, int> fieldIndex_;  // lower-case name -> position
    std::vector<FieldType> columnTypes_;
    PgResult result_;
    int current_ = 0;
    bool eof_ = true;
    bool bof_ = true;
};

}  // namespace db
