#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/SqlScanner.h"
#include "platform/db/Values.h"

namespace db {

namespace {
Param* findParamIn(std::vector<Param>& params, const QString& name) {
    for (Param& p : params)
        if (p.name().compare(name, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}
}  // namespace

void SqlLines::changed() { owner_.sqlChanged(); }
void SqlLines::clear() { lines_.clear(); changed(); }
void SqlLines::add(const QString& line) { lines_.append(line); changed(); }
void SqlLines::insert(int index, const QString& line) { lines_.insert(index, line); changed(); }
void SqlLines::removeAt(int index) { lines_.removeAt(index); changed(); }
void SqlLines::set(int index, const QString& line) { lines_[index] = line; changed(); }
void SqlLines::setLines(const QStringList& lines) { lines_ = lines; changed(); }
void SqlLines::setText(const QString& text) { lines_ = text.split(u'\n'); changed(); }

Query::Query(Database& database, const QStringList& sql, const QString& name)
    : Dataset(&database), sql_(*this) {
    setDatasetName(name);
    if (!sql.isEmpty()) sql_.setLines(sql);
}

void Query::sqlChanged() {
    close();
    scanned_ = false;
}

void Query::scanIfChanged() {
    if (scanned_) return;
    const ScannedSql scanned = scanParameters(sql_.text());
    std::vector<Param> params;
    for (const QString& name : scanned.names) {
        Param* kept = findParamIn(params_, name);
        params.push_back(kept ? *kept : Param(name));
    }
    params_ = std::move(params);
    positionalSql_ = scanned.positional;
    scanned_ = true;
}

Param* Query::findParam(const QString& name) {
    scanIfChanged();
    return findParamIn(params_, name);
}

Param& Query::paramByName(const QString& name) {
    if (Param* p = findParam(name)) return *p;
    throw DatabaseError(QStringLiteral("%1: Parâmetro '%2' não encontrado.")
                            .arg(datasetName().isEmpty() ? QStringLiteral("Query") : datasetName(), name));
}

int Query::paramCount() {
    scanIfChanged();
    return static_cast<int>(params_.size());
}

Param& Query::param(int index) {
    scanIfChanged();
    return params_.at(static_cast<size_t>(index));
}

PgResult Query::run() {
    if (!database()) throw DatabaseError(QStringLiteral("Query sem banco de dados."));
    scanIfChanged();
    std::vector<BoundValue> values;
    values.reserve(params_.size());
    for (const Param& p : params_) {
        BoundValue b;
        b.oid = bindingOid(p.dataType());
        b.null = p.isNull();
        b.binary = p.dataType() == FieldType::Blob;
        if (!b.null) b.text = bindingText(p.dataType(), p.value());
        values.push_back(std::move(b));
    }
    return database()->execute(positionalSql_, values);
}

PgResult Query::fetch() {
    PgResult result = run();
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        throw DatabaseError(QStringLiteral("O comando não devolveu linhas: use execSql."));
    return result;
}

void Query::execSql() {
    const PgResult result = run();
    rowsAffected_ = QByteArray(PQcmdTuples(result.get())).toInt();
}

}  // namespace db
