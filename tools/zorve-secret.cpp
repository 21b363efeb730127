// The secret store from the command line, for scripts/db-build and a plant's administrator:
//
//   zorve-secret encrypt-stored SCHEMA.TABLE.COLUMN...
//       encrypts, in one transaction, every value of those columns not yet in the stored
//       form, in the database libpq's environment names (PGHOST, PGPORT, PGDATABASE, ...);
//       changes nothing when a stored value does not open with the key
//   zorve-secret seal
//       reads one value from standard input and writes its stored form
//
// The key file is the one ZORVE_SECRET_KEY_FILE names. Values are never printed.
#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/secret/SecretStore.h"

#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

constexpr Oid kTextOid = 25;

struct Column {
    QString table;  // schema.table, quoted
    QString column;  // quoted
    QString name;  // as given
};

Column parseColumn(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^([a-z_][a-z0-9_]*)\\.([a-z_][a-z0-9_]*)\\.([a-z_][a-z0-9_]*)$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch()) throw std::runtime_error("not a SCHEMA.TABLE.COLUMN name: " + text.toStdString());
    return {db::quotedIdentifier(m.captured(1)) + u'.' + db::quotedIdentifier(m.captured(2)), db::quotedIdentifier(m.captured(3)),
            text};
}

db::BoundValue text(const QString& value) { return {kTextOid, value.toUtf8(), false, false}; }

int encryptColumn(db::Database& database, const secret::SecretStore& store, const Column& c) {
    const db::PgResult rows = database.execute(QStringLiteral("SELECT CAST(ctid AS text), %1 FROM %2 WHERE %1 IS NOT NULL FOR UPDATE")
                                                   .arg(c.column, c.table));
    const QString update = QStringLiteral("UPDATE %1 SET %2 = $1 WHERE ctid = CAST($2 AS tid)").arg(c.table, c.column);
    int encrypted = 0;
    for (int row = 0; row < PQntuples(rows.get()); ++row) {
        const QString value = QString::fromUtf8(PQgetvalue(rows.get(), row, 1));
        if (value.isEmpty()) continue;
        // A value sealed under another key would leave the column with two keys: stop first.
        if (secret::SecretStore::isSealed(value)) {
            store.open(value, c.name);
            continue;
        }
        database.execute(update, {text(store.seal(value)), text(QString::fromUtf8(PQgetvalue(rows.get(), row, 0)))});
        ++encrypted;
    }
    return encrypted;
}

int encryptStored(const QStringList& names) {
    std::vector<Column> columns;
    for (const QString& name : names) columns.push_back(parseColumn(name));
    const secret::SecretStore& store = secret::SecretStore::configured();
    db::Database database;
    database.open();
    database.startTransaction();
    for (const Column& c : columns) {
        const int encrypted = encryptColumn(database, store, c);
        if (encrypted > 0) std::printf("zorve-secret: %d value(s) of %s encrypted\n", encrypted, qPrintable(c.name));
    }
    database.commit();
    return 0;
}

int seal() {
    QTextStream in(stdin);
    const QString value = in.readLine();
    if (value.isEmpty()) throw std::runtime_error("no value on standard input");
    std::printf("%s\n", qPrintable(secret::SecretStore::configured().seal(value)));
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: zorve-secret encrypt-stored SCHEMA.TABLE.COLUMN... | zorve-secret seal\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    try {
        if (args.value(0) == QLatin1String("encrypt-stored") && args.size() > 1) return encryptStored(args.mid(1));
        if (args.value(0) == QLatin1String("seal") && args.size() == 1) return seal();
        return usage();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorve-secret: %s\n", e.what());
        return 1;
    }
}
