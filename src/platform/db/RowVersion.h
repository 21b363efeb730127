#pragma once
#include "platform/db/UpdateSql.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {

// The version of a stored row as a dataset read it, read with every row: the transaction
// that last wrote the stored row (its `xmin`) and a digest of the columns the dataset's
// change statement writes (of the whole row when it only deletes). A save never overwrites
// what another desk changed since the window read the row, and two datasets writing
// different columns of one row do not stand in each other's way:
//
// - A save first writes each row only if its transaction is still the one read, or the one
//   this dataset's last save left (every row one save writes gets the same one, read back
//   with one row of the save). Nothing is computed for a row nobody else rewrote.
// - When a row was rewritten since (another desk, another dataset of this one), the save is
//   undone and run again with the full check: the row is written only if its digest is still
//   the one read, or the digest of what this dataset itself wrote last (its old values put
//   through the change statement's SET expressions and stored as the table's own types;
//   when the change statement is not one plain "column = expression" per column, a row this
//   dataset saved and someone rewrote since counts as changed).
//
// A version is held as the server's text, "<xmin> <digest>", or "<xmin>" for one a save
// left. The digest is the server's 64-bit hash of those columns (hash_record_extended), so
// their types must be hashable (json, xml or money columns are not), and the table a table
// (a view has no xmin). Only a plain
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

    // A statement of the update object as a save sends it: `fast` writes only a row whose
    // transaction is `:"<kReadRewrite>"` or `:"<kWrittenRewrite>"` (xid); `full` also a row
    // whose digest is `:"<kReadParameter>"` (int8) or, when that is null (the version a save
    // of this dataset left), that of the values it wrote (its OLD_ parameters). Statements
    // of other tables or shapes come back unchanged in both.
    struct Checked {
        QString fast;
        QString full;
    };
    Checked checked(const QString& statement) const;
    // The parts of a version: its transaction and its digest (empty when it has none).
    static QByteArray rewriteOf(const QByteArray& version);
    static QByteArray digestOf(const QByteArray& version);

    // The dataset fields that find a stored row (those the statement's condition reads).
    const QStringList& keyFields() const { return keyFields_; }
    // The dataset fields the change statement's SET expressions read: a row's version agrees
    // with the row only when these were read with it. Unknown (nullopt) when the SET list is
    // not one plain expression per column.
    const std::optional<QStringList>& writtenFields() const { return writtenFields_; }
    // One statement giving the versions of many stored rows, in order: its parameters $1,
    // $2 ... are arrays holding, row after row, the values of keyFields().
    QString versionsOfRows() const;

    static const QString kReadParameter;
    static const QString kReadRewrite;
    static const QString kWrittenRewrite;

private:
    RowVersion() = default;
    QString digest(const QString& reference) const;
    QString versionText(const QString& reference) const;

    QStringList table_;     // the table's name parts, as the server folds them
    QString tableText_;     // the table and its alias as the statement writes them
    QString reference_;     // how the statement refers to the table's columns
    QStringList columns_;   // the columns in the digest, as written; empty: the whole row
    QString condition_;     // the statement's condition, its parameters read from the row
    QStringList keyFields_;     // the fields the condition reads, by name
    QStringList keyColumns_;    // the same, spelled as columns of the row read
    // The digest of what the change statement writes from the row's old values, stored as the
    // table's types; empty when its SET list is not one plain expression per column.
    QString writtenDigest_;
    std::optional<QStringList> writtenFields_;
};

}  // namespace db
