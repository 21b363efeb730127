#pragma once
#include "platform/db/UpdateSql.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {

// The version of a stored row as a dataset read it: a digest of the columns the dataset's
// change statement writes (of the whole row when it only deletes), read with every row.
// The change and delete statements then write only a row that still has that version (or
// the one this dataset itself wrote last, read back by one more statement after the
// writes), so a save never overwrites what another desk changed since the window read the
// row; two datasets writing different columns of one row do not stand in each other's way.
//
// The digest is the server's 64-bit hash of those columns (hash_record_extended), so
// their types must be hashable (json, xml or money columns are not). Only a plain
// "UPDATE table [alias] SET ... WHERE ..." or "DELETE FROM table [alias] WHERE ..." can be
// checked; statements of any other shape are written as they are.
class RowVersion {
public:
    // The version of the table the change statement (else the delete statement) writes;
    // none when that statement cannot be checked.
    static std::optional<RowVersion> of(const UpdateSql& statements);

    // `select` (SQL whose own parameters are already positional) with each row's version
    // as one more, last column.
    QString versionedSelect(const QString& select) const;

    // A change or delete statement of the versioned table that writes only a row whose
    // version is `:"<kReadParameter>"` or `:"<kWrittenParameter>"` (int8). Any other statement
    // comes back unchanged.
    QString checked(const QString& statement) const;

    // The dataset fields that find a stored row (those the statement's condition reads).
    const QStringList& keyFields() const { return keyFields_; }
    // One statement giving the versions of many stored rows, in order: its parameters $1,
    // $2 ... are arrays holding, row after row, the values of keyFields().
    QString versionsOfRows() const;

    static const QString kReadParameter;
    static const QString kWrittenParameter;

private:
    RowVersion() = default;
    QString digest(const QString& reference) const;

    QStringList table_;     // the table's name parts, as the server folds them
    QString tableText_;     // the table and its alias as the statement writes them
    QString reference_;     // how the statement refers to the table's columns
    QStringList columns_;   // the columns in the digest, as written; empty: the whole row
    QString condition_;     // the statement's condition, its parameters read from the row
    QStringList keyFields_;     // the fields the condition reads, by name
    QStringList keyColumns_;    // the same, spelled as columns of the row read
};

}  // namespace db
