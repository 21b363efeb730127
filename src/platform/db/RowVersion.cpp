/*
 * Builds the SQL by which a save finds out whether a row was rewritten since it was read. A small
 * token reader splits an UPDATE or DELETE into table, SET list and condition; of() turns those
 * parts into a RowVersion, or into nothing when the statement cannot be checked. From the same
 * parts versionedSelect() and versionsOfRows() build the reads that fetch a version per row, and
 * checked() adds the matching test to a write. Reads and writes must hash the same columns in the
 * same order, so both go through digest().
 */
#include "platform/db/RowVersion.h"

#include "platform/db/SqlScanner.h"
#include "platform/db/SqlText.h"

#include <vector>

namespace db {

// The names hold a "#" and a space, so checked() writes them as quoted markers. They stand for the
// digest read, the xmin read and the xmin of this dataset's own last write.
const QString RowVersion::kReadParameter = QStringLiteral("#versao lida");
const QString RowVersion::kReadRewrite = QStringLiteral("#transacao lida");
const QString RowVersion::kWrittenRewrite = QStringLiteral("#transacao gravada");

namespace {

using Kind = SqlToken::Kind;

// The parts of a write statement that its check needs.
struct WriteStatement {
    enum class Verb { Update, Delete, Insert } verb;
    QStringList table;              // name parts as the server folds them
    qsizetype tableBegin = 0, tableEnd = 0;  // the table and its alias
    QString reference;              // the alias, else the table's last name part
    QStringList setColumns;         // an UPDATE's written columns, as written
    QStringList setFolded;          // the same, as the server folds them
    // Where each column's expression is, when every item is "column = expression".
    std::vector<std::pair<qsizetype, qsizetype>> setValues;
    // False once an item is a column group, a DEFAULT or anything but "column = expression"; of()
    // then builds no written digest. Only while it is true do setColumns, setFolded and setValues
    // run in parallel.
    bool plainSetList = true;
    qsizetype conditionBegin = -1;  // just after WHERE
    qsizetype end = 0;              // end of the statement, without a closing ";"
};

// Walks the tokens once, left to right, so statement() is good for one call per Reader. It keeps a
// reference to the text, which must outlive it, and the positions it hands out are offsets into
// that text.
class Reader {
public:
    explicit Reader(const QString& sql) : sql_(sql), tokens_(tokenizeSql(sql)) {}

    std::optional<WriteStatement> statement() {
        WriteStatement st{};
        if (word("UPDATE")) st.verb = WriteStatement::Verb::Update;
        else if (word("DELETE") && word("FROM")) st.verb = WriteStatement::Verb::Delete;
        else if (word("INSERT") && word("INTO")) st.verb = WriteStatement::Verb::Insert;
        else return std::nullopt;
        const bool insert = st.verb == WriteStatement::Verb::Insert;
        if (!insert) word("ONLY");
        if (!readTable(st)) return std::nullopt;
        const bool as = word("AS");
        // Without AS, a name after an INSERT's table is left alone, as it may be VALUES or SELECT;
        // after an UPDATE or DELETE it is an alias unless it starts a clause. An alias replaces
        // the table name as reference, because the server then accepts only the alias.
        if (isName(i_) && (as || (!insert && !isClause(i_)))) {
            st.reference = text(tokens_[i_]);
            st.tableEnd = tokens_[i_++].end;
        } else if (as) {
            return std::nullopt;
        }
        if (st.verb == WriteStatement::Verb::Update && !(word("SET") && readSetColumns(st))) return std::nullopt;
        if (!readRest(st)) return std::nullopt;
        return st;
    }

    // `[begin, end)` of the text with every parameter marker replaced by `replace(marker)`.
    template <typename Replace>
    QString rewritten(qsizetype begin, qsizetype end, Replace replace) const {
        // Text between markers is copied untouched, spaces and comments included. With "ID =
        // :OLD_ID" and a replace that gives "r.ID", the result is "ID = r.ID".
        QString out;
        qsizetype at = begin;
        for (const SqlToken& t : tokens_) {
            if (t.kind != Kind::Parameter || t.begin < begin || t.end > end) continue;
            out += QStringView(sql_).mid(at, t.begin - at);
            out += replace(text(t));
            at = t.end;
        }
        out += QStringView(sql_).mid(at, end - at);
        return out;
    }

    // Unquoted names go to lower case and quoted ones keep theirs, so Animal and "animal" compare
    // equal while "Animal" stays different.
    QString folded(const SqlToken& t) const {
        const QString s = text(t);
        return t.kind == Kind::QuotedName ? s.mid(1, s.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""))
                                          : s.toLower();
    }

private:
    QString text(const SqlToken& t) const { return sql_.mid(t.begin, t.end - t.begin); }
    bool isWord(size_t k, const char* w) const {
        return k < tokens_.size() && tokens_[k].kind == Kind::Word &&
               text(tokens_[k]).compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(size_t k, QChar c) const {
        return k < tokens_.size() && tokens_[k].kind == Kind::Symbol && sql_[tokens_[k].begin] == c;
    }
    bool isName(size_t k) const {
        return k < tokens_.size() && (tokens_[k].kind == Kind::Word || tokens_[k].kind == Kind::QuotedName);
    }
    bool isClause(size_t k) const {
        return isWord(k, "SET") || isWord(k, "WHERE") || isWord(k, "USING") || isWord(k, "RETURNING");
    }
    bool word(const char* w) {
        if (!isWord(i_, w)) return false;
        ++i_;
        return true;
    }
    bool readTable(WriteStatement& st) {
        if (!isName(i_)) return false;
        st.tableBegin = tokens_[i_].begin;
        for (;;) {
            st.table << folded(tokens_[i_]);
            st.reference = text(tokens_[i_]);
            st.tableEnd = tokens_[i_++].end;
            if (!isSymbol(i_, u'.') || !isName(i_ + 1)) return true;
            ++i_;
        }
    }

    // "SET a = ..., (b, c) = ..." up to the next clause: the columns on the left, and the
    // expressions on the right when each item is "column = expression".
    bool readSetColumns(WriteStatement& st) {
        bool itemStart = true;
        qsizetype valueBegin = -1, valueEnd = -1;
        // Closes one item at a comma or at the end of the list. An item that never got a value
        // range, such as "a[1] = 2" where no "=" follows the name directly, makes the list not
        // plain.
        auto endItem = [&] {
            if (valueBegin >= 0 && valueEnd > valueBegin) st.setValues.emplace_back(valueBegin, valueEnd);
            else st.plainSetList = false;
            valueBegin = valueEnd = -1;
        };
        for (; i_ < tokens_.size(); ++i_) {
            const SqlToken& t = tokens_[i_];
            if (t.depth == 0 && endsSetList(i_)) break;
            if (t.depth == 0 && isSymbol(i_, u',')) {
                endItem();
                itemStart = true;
                continue;
            }
            if (!itemStart) {
                if (valueBegin >= 0) {
                    valueEnd = t.end;
                    // DEFAULT is no expression, so it could not stand inside the CAST that of()
                    // puts around each value.
                    if (t.depth == 0 && isWord(i_, "DEFAULT")) st.plainSetList = false;
                }
                continue;
            }
            if (t.depth > 0) continue;
            itemStart = false;
            if (isName(i_)) {
                st.setColumns << text(t);
                st.setFolded << folded(t);
                if (isSymbol(i_ + 1, u'=') && i_ + 2 < tokens_.size()) {
                    ++i_;
                    // For "A = :A + 1", i_ now stands on "=" and the range starts at ":A"; the
                    // next turns of the loop stretch valueEnd token by token until a comma or
                    // clause outside parentheses.
                    valueBegin = tokens_[i_ + 1].begin;
                }
            } else if (isSymbol(i_, u'(')) {
                st.plainSetList = false;
                // Collects b and c of "(b, c) = ..." for the digest and stops on the closing
                // parenthesis; the right-hand side is then skipped, since itemStart is already
                // false.
                for (++i_; i_ < tokens_.size() && !(tokens_[i_].depth == 0 && isSymbol(i_, u')')); ++i_)
                    if (isName(i_)) st.setColumns << text(tokens_[i_]);
            } else {
                return false;
            }
        }
        endItem();
        return !st.setColumns.isEmpty();
    }
    bool endsSetList(size_t k) const {
        // The FROM of "x IS DISTINCT FROM y" belongs to an expression and does not end the list.
        return isWord(k, "WHERE") || isWord(k, "RETURNING") || (isWord(k, "FROM") && !isWord(k - 1, "DISTINCT"));
    }

    // The condition and the statement's end; a join, a RETURNING or a missing condition
    // make a statement this check does not rewrite.
    bool readRest(WriteStatement& st) {
        const bool insert = st.verb == WriteStatement::Verb::Insert;
        for (; i_ < tokens_.size(); ++i_) {
            const SqlToken& t = tokens_[i_];
            if (t.depth > 0) continue;
            if (isWord(i_, "RETURNING")) return false;
            if (insert) continue;
            // Only before WHERE does FROM or USING mean a join; after it, a FROM at this level can
            // be part of IS DISTINCT FROM.
            if (st.conditionBegin < 0 && (isWord(i_, "USING") || isWord(i_, "FROM"))) return false;
            if (st.conditionBegin < 0 && isWord(i_, "WHERE")) st.conditionBegin = t.end;
        }
        size_t last = tokens_.size();
        while (last > 0 && isSymbol(last - 1, u';')) --last;
        st.end = last > 0 ? tokens_[last - 1].end : 0;
        return insert || st.conditionBegin >= 0;
    }

    const QString& sql_;
    std::vector<SqlToken> tokens_;
    size_t i_ = 0;
};

// The dataset field a parameter reads: ":OLD_X" and ":X" both read X. `column` gets it
// spelled as a column, as the statement spells it.
QString fieldOfParameter(const QString& marker, QString* column) {
    // For :"OLD_X", eight characters long, mid(2, 5) drops the colon and both quotes and leaves
    // OLD_X, which becomes the field X and the column "X".
    const bool quoted = marker.startsWith(QStringLiteral(":\""));
    QString name = quoted ? marker.mid(2, marker.size() - 3).replace(QStringLiteral("\"\""), QStringLiteral("\""))
                          : marker.mid(1);
    if (name.startsWith(QStringLiteral("OLD_"), Qt::CaseInsensitive)) name = name.mid(4);
    *column = quoted ? quotedIdentifier(name) : name;
    return name;
}

const QString kRowRead = QStringLiteral("linha_lida");

}  // namespace

std::optional<RowVersion> RowVersion::of(const UpdateSql& statements) {
    // The UPDATE is preferred because its SET list says which columns matter. With only a DELETE
    // there are no such columns, and digest() takes the whole row.
    const QString sql = (statements.modifySql.isEmpty() ? statements.deleteSql : statements.modifySql).join(u'\n');
    Reader reader(sql);
    const std::optional<WriteStatement> st = reader.statement();
    if (!st || st->verb == WriteStatement::Verb::Insert) return std::nullopt;
    RowVersion v;
    v.table_ = st->table;
    v.tableText_ = sql.mid(st->tableBegin, st->tableEnd - st->tableBegin);
    v.reference_ = st->reference;
    v.columns_ = st->setColumns;
    // The condition's parameters become columns of the row being read: "ID = :OLD_ID" turns into
    // "ID = linha_lida.ID", with ID as key. A field used twice is listed once, and keyFields_ and
    // keyColumns_ keep the same order, on which versionsOfRows() relies.
    v.condition_ = reader.rewritten(st->conditionBegin, st->end, [&v](const QString& marker) {
        QString column;
        const QString field = fieldOfParameter(marker, &column);
        if (!v.keyFields_.contains(field, Qt::CaseInsensitive)) {
            v.keyFields_ << field;
            v.keyColumns_ << column;
        }
        return kRowRead + u'.' + column;
    });
    // A condition without parameters does not tie the statement to one row of the dataset, so
    // there is nothing to look a version up by.
    if (v.keyFields_.isEmpty()) return std::nullopt;
    if (st->verb == WriteStatement::Verb::Update && st->plainSetList &&
        st->setValues.size() == static_cast<size_t>(st->setColumns.size())) {
        // The values this dataset wrote last are its old ones: each goes through its SET
        // expression, then into the table's own column types (as a write would store it).
        QStringList pairs, objects, fields;
        for (qsizetype c = 0; c < st->setColumns.size(); ++c) {
            const auto [begin, end] = st->setValues[static_cast<size_t>(c)];
            const QString value = reader.rewritten(begin, end, [&fields](const QString& marker) {
                QString column;
                const QString field = fieldOfParameter(marker, &column);
                if (!fields.contains(field, Qt::CaseInsensitive)) fields << field;
                // Both :X and :OLD_X become :"OLD_X": after a save the values written are the
                // dataset's old values, and those have to be hashed.
                return u':' + quotedIdentifier(QStringLiteral("OLD_") + field);
            });
            // The key is the folded name because jsonb_populate_record matches keys to stored
            // column names. Both texts go into one arg() call, so a "%1" inside an expression is
            // not taken for a place to fill.
            pairs << QStringLiteral("'%1', CAST((%2) AS text)").arg(QString(st->setFolded[c]).replace(u'\'', QStringLiteral("''")), value);
            // Each pair is two arguments, so 40 pairs make 80, under the server's limit. A list of
            // 85 columns gives calls of 40, 40 and 5 pairs, joined by "||" into one object.
            if (pairs.size() == 40 || c + 1 == st->setColumns.size()) {  // at most 100 arguments a call
                objects << QStringLiteral("jsonb_build_object(%1)").arg(pairs.join(QStringLiteral(", ")));
                pairs.clear();
            }
        }
        QStringList table;
        // The parts are already folded, so quoting them names the same table and also protects a
        // name that needs quotes.
        for (const QString& part : st->table) table << quotedIdentifier(part);
        v.writtenDigest_ = QStringLiteral("(SELECT %1 FROM jsonb_populate_record(CAST(NULL AS %2), %3) %4)")
                               .arg(v.digest(QStringLiteral("linha_gravada")), table.join(u'.'),
                                    objects.join(QStringLiteral(" || ")), QStringLiteral("linha_gravada"));
        v.writtenFields_ = fields;
    }
    return v;
}

// For reference t and columns A, B this gives hash_record_extended(ROW(t.A, t.B), 0). A change in
// a column outside the list leaves the digest as it was.
QString RowVersion::digest(const QString& reference) const {
    QStringList values;
    for (const QString& c : columns_) values << reference + u'.' + c;
    if (values.isEmpty()) values << reference + QStringLiteral(".*");
    return QStringLiteral("hash_record_extended(ROW(%1), 0)").arg(values.join(QStringLiteral(", ")));
}

// The version as one text, for reads: "<xmin> <digest>".
QString RowVersion::versionText(const QString& reference) const {
    // The single space is what rewriteOf() and digestOf() split at; neither number contains one.
    return QStringLiteral("CAST(%1.xmin AS text) || ' ' || CAST(%2 AS text)").arg(reference, digest(reference));
}

QString RowVersion::versionedSelect(const QString& select) const {
    // The line break after the inner select keeps a trailing "--" comment from swallowing the
    // closing parenthesis. The version is a scalar subquery: NULL when the condition finds no row,
    // an error from the server when it finds several.
    return QStringLiteral("SELECT %1.*, (SELECT %2 FROM %3 WHERE %4) FROM (\n%5\n) %1")
        .arg(kRowRead, versionText(reference_), tableText_, condition_, select);
}

QString RowVersion::versionsOfRows() const {
    QStringList arrays;
    for (qsizetype k = 1; k <= keyFields_.size(); ++k) arrays << QStringLiteral("$%1").arg(k);
    // Takes one array per key field, $1 for the first of keyFields_, all of the same length. The
    // ordinality keeps the answers in the order of the arrays, with a NULL for a row not found, so
    // results can be matched by position.
    return QStringLiteral("SELECT (SELECT %1 FROM %2 WHERE %3) FROM unnest(%4) WITH ORDINALITY AS %5(%6, ordem_lida) ORDER BY ordem_lida")
        .arg(versionText(reference_), tableText_, condition_, arrays.join(QStringLiteral(", ")), kRowRead,
             keyColumns_.join(QStringLiteral(", ")));
}

// "7312 -559" gives "7312" here and "-559" in digestOf(). Without a space the whole text counts as
// the xmin and the digest is empty.
QByteArray RowVersion::rewriteOf(const QByteArray& version) {
    const qsizetype space = version.indexOf(' ');
    return space < 0 ? version : version.left(space);
}

QByteArray RowVersion::digestOf(const QByteArray& version) {
    const qsizetype space = version.indexOf(' ');
    return space < 0 ? QByteArray() : version.mid(space + 1);
}

RowVersion::Checked RowVersion::checked(const QString& statement) const {
    Reader reader(statement);
    const std::optional<WriteStatement> st = reader.statement();
    // An INSERT, a statement that cannot be taken apart or one on a table named differently from
    // the one versions are read from comes back unchanged in both forms.
    if (!st || st->verb == WriteStatement::Verb::Insert || st->table != table_) return {statement, statement};
    const QString head = statement.left(st->end);
    // The parentheses keep an OR in the original condition from binding around the added test: "a
    // = 1 OR b = 2" must hold as a whole together with it. Cutting at st->end drops a closing ";"
    // so that text can follow.
    const QString condition = head.left(st->conditionBegin) + QStringLiteral(" (") + head.mid(st->conditionBegin) +
                              QStringLiteral(")\n   AND ");
    const QString rewrite = QStringLiteral("%1.xmin IN (:%2, :%3)")
                                .arg(st->reference, quotedIdentifier(kReadRewrite), quotedIdentifier(kWrittenRewrite));
    // A digest that was read decides alone. When it is bound as NULL, the first comparison cannot
    // be true and the row must match the digest of the values this dataset wrote.
    const QString digests = writtenDigest_.isEmpty()
                                ? QStringLiteral("%1 = :%2").arg(digest(st->reference), quotedIdentifier(kReadParameter))
                                : QStringLiteral("(%1 = :%2 OR (:%2 IS NULL AND %1 = %3))")
                                      .arg(digest(st->reference), quotedIdentifier(kReadParameter), writtenDigest_);
    // The first form tests xmin alone and computes no hash; the second also accepts a row whose
    // xmin moved but whose digest still agrees, such as one where another transaction changed only
    // columns outside the SET list.
    return {condition + rewrite, condition + QStringLiteral("(%1 OR %2)").arg(rewrite, digests)};
}

}  // namespace db
