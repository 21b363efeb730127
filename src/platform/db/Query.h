#pragma once
#include "platform/db/Dataset.h"
#include "platform/db/Param.h"

#include <QStringList>

namespace db {

class Query;

// The SQL text of a query as editable lines; any change closes the query and has its
// parameters re-read from the new text (values of parameters that keep their name stay).
class SqlLines {
public:
    explicit SqlLines(Query& owner) : owner_(owner) {}
    void clear();
    void add(const QString& line);
    void insert(int index, const QString& line);
    void removeAt(int index);
    void set(int index, const QString& line);
    void setLines(const QStringList& lines);
    void setText(const QString& text);
    const QStringList& lines() const { return lines_; }
    QString text() const { return lines_.join(u'\n'); }
    int count() const { return static_cast<int>(lines_.size()); }
    QString operator[](int index) const { return lines_.at(index); }

private:
    void changed();
    Query& owner_;
    QStringList lines_;
};

// A dataset over one SQL statement with named parameters, on a database alias.
class Query : public Dataset {
public:
    explicit Query(Database& database, const QStringList& sql = {}, const QString& name = {});

    SqlLines& sql() { return sql_; }
    const SqlLines& sql() const { return sql_; }

    Param& paramByName(const QString& name);
    Param* findParam(const QString& name);
    int paramCount();
    Param& param(int index);

    // Runs a statement that returns no rows (or whose rows are not wanted).
    void execSql();
    // Rows touched by the last execSql.
    int rowsAffected() const { return rowsAffected_; }

protected:
    PgResult fetch() override;

private:
    friend class SqlLines;
    void sqlChanged();
    void scanIfChanged();
    PgResult run();

    SqlLines sql_;
    QString positionalSql_;
    std::vector<Param> params_;
    bool scanned_ = false;
    int rowsAffected_ = 0;
};

}  // namespace db
