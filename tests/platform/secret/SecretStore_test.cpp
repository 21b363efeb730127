// The secret store: sealing and opening, the key file's rules, and db-build's move of the
// secret columns to the encrypted form on the test's own database.
#include "platform/secret/SecretStore.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using secret::SecretError;
using secret::SecretStore;

namespace {

// Checks that sealed text opens again only under its own key, that a badly kept or malformed key
// file is refused, and that the command-line tools follow the same rules. The first tests use keys
// built in memory or written to a temporary folder. The later ones run zorve-secret and db-build
// as child processes on the shared test database and open the results in this process, so both
// sides must be given the same key. The db-build test is one sequence: each run starts from the
// columns the run before left.
SecretStore storeWithKey(unsigned char first) { return SecretStore(std::array<unsigned char, SecretStore::kKeySize>{first}); }

// A key file with the given contents and permissions.
QString writeKeyFile(const QTemporaryDir& dir, const QByteArray& contents, QFile::Permissions permissions) {
    const QString path = dir.filePath(QStringLiteral("secret.key"));
    // Each call reuses one path, and an earlier call may have left the file read-only, which would
    // stop the open below. It also means that a new call replaces the previous key file.
    QFile::remove(path);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    // Permissions come last, since some callers ask for a file that its owner can't write. They
    // also replace whatever the umask gave.
    file.setPermissions(permissions);
    return path;
}

// The message of the SecretError `action` throws, empty when it throws none.
template <typename Action>
QString secretErrorOf(Action action) {
    // Only SecretError is caught: another exception type escapes and fails the test instead of
    // passing for a refusal.
    try {
        action();
    } catch (const SecretError& e) {
        return e.message();
    }
    return {};
}

// The 32 bytes become 44 base64 characters plus a newline, so the reader has to accept a line end
// after the key.
const QByteArray kKeyText = QByteArray(32, '\x5a').toBase64() + '\n';
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

}  // namespace

TEST(SecretStore, SealedValuesOpenToThemselvesAndNeverRepeat) {
    const SecretStore store = storeWithKey(1);
    // The values cover accents, quotes, a backslash and a newline, a long text, and a clear text
    // that begins with the zs1: mark of sealed values. That last one must be sealed like the
    // others, not taken as already done.
    for (const QString& value : {QStringLiteral("S3nh@"), QStringLiteral("Ação: ção; \"aspas\" 'e' \\barra\n"),
                                 QString(600, u'x'), QStringLiteral("zs1:parece cifrado")}) {
        SCOPED_TRACE(value.toStdString());
        const QString sealed = store.seal(value);
        EXPECT_TRUE(SecretStore::isSealed(sealed));
        EXPECT_FALSE(sealed.contains(value));
        // Sealing the same text twice gives different results, so equal secrets can't be spotted
        // by comparing columns.
        EXPECT_NE(store.seal(value), sealed);
        EXPECT_EQ(store.open(sealed, QStringLiteral("s")), value);
    }
    // Empty text stays empty instead of being sealed, and open() accepts it without the "sem
    // cifra" error that other clear text gets.
    EXPECT_EQ(store.seal(QString()), QString());
    EXPECT_EQ(store.open(QString(), QStringLiteral("s")), QString());
}

TEST(SecretStore, ValueThatCannotBeOpenedNamesTheSecretAndNotItsValue) {
    const SecretStore store = storeWithKey(1);
    const QString sealed = store.seal(QStringLiteral("S3nh@"));
    QString tampered = sealed;
    // Index 10 lies past the four-character zs1: mark, inside the payload. The letter there
    // differs from run to run, so the swap picks A or B, whichever makes a real change while
    // staying valid base64.
    tampered[10] = tampered[10] == u'A' ? u'B' : u'A';
    // Clear text has its own message. The tampered case expects a message naming both a wrong key
    // and an altered value.
    const struct {
        const char* what;
        QString stored;
        const char* expected;
    } cases[] = {
        {"clear", QStringLiteral("S3nh@"), "sem cifra"},
        {"tampered", tampered, "não é a que o cifrou ou o valor gravado foi alterado"},
        {"truncated", sealed.left(20), "foi alterado"},
        {"not base64", QStringLiteral("zs1:S3nh@!!"), "foi alterado"},
        {"empty payload", QStringLiteral("zs1:"), "foi alterado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = secretErrorOf([&] { store.open(c.stored, QStringLiteral("zorve_nfe.parametros.edoc_senha")); });
        EXPECT_TRUE(message.contains(QStringLiteral("zorve_nfe.parametros.edoc_senha"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.expected))) << message.toStdString();
        // In the clear case the stored text is the secret itself, so quoting the refused value in
        // the message would reveal it.
        EXPECT_FALSE(message.contains(QStringLiteral("S3nh@"))) << message.toStdString();
    }
    // An intact value under a different key must report the key as a possible cause.
    const QString otherKey = secretErrorOf([&] { storeWithKey(2).open(sealed, QStringLiteral("senha")); });
    EXPECT_TRUE(otherKey.contains(QStringLiteral("não é a que o cifrou"))) << otherKey.toStdString();
}

TEST(SecretStore, KeyFileMustBeOwnerOnlyAndHoldAKey) {
    QTemporaryDir dir;
    // These are the same 32 bytes that kKeyText encodes, so opening this store's sealed value
    // through the file proves that the key was read correctly.
    const SecretStore reference(std::array<unsigned char, SecretStore::kKeySize>{
        0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a,
        0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a, 0x5a});
    const QString sealed = reference.seal(QStringLiteral("S3nh@"));
    const QString good = writeKeyFile(dir, kKeyText, kOwnerOnly);
    EXPECT_EQ(SecretStore::fromKeyFile(good).open(sealed, QStringLiteral("s")), QStringLiteral("S3nh@"));
    EXPECT_EQ(SecretStore::fromKeyFile(writeKeyFile(dir, kKeyText, QFile::ReadOwner)).open(sealed, QStringLiteral("s")),
              QStringLiteral("S3nh@"));

    // Each row has a single fault: the first three hold a good key with one permission bit too
    // many, the last three are owner-only with bad contents. The short key is valid base64 but
    // decodes to 16 bytes, half of what is needed.
    const struct {
        const char* what;
        QByteArray contents;
        QFile::Permissions permissions;
        const char* expected;
    } refused[] = {
        {"group readable", kKeyText, kOwnerOnly | QFile::ReadGroup, "pode ser lido por outros usuários"},
        {"world readable", kKeyText, kOwnerOnly | QFile::ReadOther, "chmod 600"},
        {"group writable", kKeyText, kOwnerOnly | QFile::WriteGroup, "chmod 600"},
        {"short key", QByteArray(16, 'k').toBase64(), kOwnerOnly, "não contém uma chave válida"},
        {"not base64", "uma chave qualquer", kOwnerOnly, "não contém uma chave válida"},
        {"empty", "", kOwnerOnly, "não contém uma chave válida"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        const QString path = writeKeyFile(dir, r.contents, r.permissions);
        const QString message = secretErrorOf([&] { SecretStore::fromKeyFile(path); });
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(r.expected))) << message.toStdString();
    }
    const QString missing = secretErrorOf([&] { SecretStore::fromKeyFile(dir.filePath(QStringLiteral("none.key"))); });
    EXPECT_TRUE(missing.contains(QStringLiteral("Não foi possível ler o arquivo da chave"))) << missing.toStdString();
    // A folder in place of the file must be refused too; the wording is left open.
    const QString folder = secretErrorOf([&] { SecretStore::fromKeyFile(dir.path()); });
    EXPECT_FALSE(folder.isEmpty());
}

// ---- the tool and db-build, with the run's key ----------------------------------------------

namespace {

// The test run has to set ZORVE_BIN_DIR; without it the path would be just /zorve-secret.
QString binary(const char* name) { return qEnvironmentVariable("ZORVE_BIN_DIR") + u'/' + QLatin1String(name); }

struct Finished {
    int exitCode;
    QString output;  // standard output and error together
};

// The given environment replaces the inherited one entirely, so callers start from
// adminEnvironment(). Merging the channels lets one search for a leaked secret cover both. The
// check on finishing is an EXPECT because ASSERT can't be used in a function that returns a value.
Finished run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env, const QByteArray& input = {}) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.write(input);
    // Closing the channel sends end of input once the data is written, so a child that reads to
    // the end doesn't wait until the timeout.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

}  // namespace

TEST(SecretTool, SealsWithTheKeyTheSettingNames) {
    const TestDatabase& db = TestDatabase::instance();
    const Finished sealed = run(binary("zorve-secret"), {QStringLiteral("seal")}, db.adminEnvironment(), "Ação S3nh@\n");
    ASSERT_EQ(sealed.exitCode, 0) << sealed.output.toStdString();
    // The input's newline must not become part of the secret: the opened text ends at the @.
    // trimmed() removes only the line end of the tool's own output.
    EXPECT_EQ(SecretStore::configured().open(sealed.output.trimmed(), QStringLiteral("s")), QStringLiteral("Ação S3nh@"));

    // The variable is removed from a copy, so the refusal can only come from the missing setting.
    // The tool must name that setting without echoing what it was given to seal.
    QProcessEnvironment unset = db.adminEnvironment();
    unset.remove(QStringLiteral("ZORVE_SECRET_KEY_FILE"));
    const Finished refused = run(binary("zorve-secret"), {QStringLiteral("seal")}, unset, "S3nh@\n");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.output.contains(QStringLiteral("ZORVE_SECRET_KEY_FILE"))) << refused.output.toStdString();
    EXPECT_FALSE(refused.output.contains(QStringLiteral("S3nh@")));
}

// A database that kept its secrets in clear: db-build encrypts them in place, leaves sealed
// ones as they are, prints no value, and an ordinary login reads only the encrypted form.
TEST(SecretTool, DbBuildEncryptsTheClearSecretsInPlace) {
    const TestDatabase& db = TestDatabase::instance();
    const QString kept = SecretStore::configured().seal(QStringLiteral("J4-CIFRADA"));
    // The rows mix the cases db-build meets: clear values, a NULL, one already sealed, and two
    // rows with the same clear password. The update has no WHERE, and the five values expected
    // below count on config_zorve having one row.
    db.adminExec(QStringLiteral(
        "INSERT INTO zorve_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (71, 'A', '1'), (72, 'B', '2');"
        "INSERT INTO zorve_nfe.parametros (codigo_empresa, edoc_senha) VALUES (71, 'Senha-Edoc-71'), (72, NULL);"
        "UPDATE zorve.config_zorve SET ws_cep_hash_aut = 'Hash-Cep-Clear';"
        "INSERT INTO zorve_mat.integracao_api (id_integracao_api, nome, senha) VALUES"
        " (71, 'API 71', 'Senha-Api-71'), (72, 'API 72', '%1'), (73, 'API 73', 'Senha-Api-71')").arg(kept));

    QProcessEnvironment env = db.adminEnvironment();
    env.insert(QStringLiteral("ZORVE_SECRET_TOOL"), binary("zorve-secret"));
    const Finished build = run(QStringLiteral(ZORVE_SOURCE_DIR "/scripts/db-build"), {QStringLiteral("--database"), db.name(),
                                                                                 QStringLiteral("--no-demo")}, env);
    ASSERT_EQ(build.exitCode, 0) << build.output.toStdString();
    for (const char* clear : {"Senha-Edoc-71", "Hash-Cep-Clear", "Senha-Api-71", "J4-CIFRADA"})
        EXPECT_FALSE(build.output.contains(QLatin1String(clear))) << build.output.toStdString();
    // Three rows of this column hold a value, but 72 was sealed beforehand, so only 71 and 73
    // count.
    EXPECT_TRUE(build.output.contains(QStringLiteral("2 value(s) of zorve_mat.integracao_api.senha encrypted")))
        << build.output.toStdString();

    const std::unique_ptr<PGconn, decltype(&PQfinish)> login(db.connect(db.userA()), PQfinish);
    // The first column carries the name of the secret, which goes to open() and to the failure
    // messages.
    const std::unique_ptr<PGresult, decltype(&PQclear)> rows(
        PQexec(login.get(), "SELECT 'zorve_nfe.parametros.edoc_senha', edoc_senha FROM zorve_nfe.parametros WHERE codigo_empresa = 71"
                            " UNION ALL SELECT 'zorve.config_zorve.ws_cep_hash_aut', ws_cep_hash_aut FROM zorve.config_zorve"
                            " UNION ALL SELECT 'zorve_mat.integracao_api.senha', senha FROM zorve_mat.integracao_api"
                            " WHERE id_integracao_api IN (71, 72, 73) ORDER BY 2"),
        PQclear);
    ASSERT_EQ(PQresultStatus(rows.get()), PGRES_TUPLES_OK) << PQerrorMessage(login.get());
    QStringList opened;
    for (int row = 0; row < PQntuples(rows.get()); ++row) {
        const QString name = QString::fromUtf8(PQgetvalue(rows.get(), row, 0));
        const QString stored = QString::fromUtf8(PQgetvalue(rows.get(), row, 1));
        EXPECT_TRUE(SecretStore::isSealed(stored)) << name.toStdString();
        opened << SecretStore::configured().open(stored, name);
    }
    // The query orders by sealed text, which changes at each run, so the opened values are sorted
    // before comparing. Senha-Api-71 appears twice, for rows 71 and 73.
    opened.sort();
    EXPECT_EQ(opened, (QStringList{"Hash-Cep-Clear", "J4-CIFRADA", "Senha-Api-71", "Senha-Api-71", "Senha-Edoc-71"}));
    // Sealing again would give a different text, so equality proves that the sealed value was
    // never rewritten.
    EXPECT_EQ(db.adminValue(QStringLiteral("SELECT senha FROM zorve_mat.integracao_api WHERE id_integracao_api = 72")), kept);
    // A NULL must stay NULL, not turn into a sealed empty text.
    EXPECT_EQ(db.adminValue(QStringLiteral("SELECT count(*) FROM zorve_nfe.parametros WHERE codigo_empresa = 72 AND edoc_senha IS NULL")),
              QStringLiteral("1"));
    EXPECT_NE(db.adminValue(QStringLiteral("SELECT senha FROM zorve_mat.integracao_api WHERE id_integracao_api = 71")),
              db.adminValue(QStringLiteral("SELECT senha FROM zorve_mat.integracao_api WHERE id_integracao_api = 73")));

    // With every secret sealed, a second run has nothing to do: it must succeed, report no
    // encryption and leave row 72 as it was.
    const Finished again = run(QStringLiteral(ZORVE_SOURCE_DIR "/scripts/db-build"), {QStringLiteral("--database"), db.name(),
                                                                                 QStringLiteral("--no-demo")}, env);
    ASSERT_EQ(again.exitCode, 0) << again.output.toStdString();
    EXPECT_FALSE(again.output.contains(QStringLiteral("encrypted"))) << again.output.toStdString();
    EXPECT_EQ(db.adminValue(QStringLiteral("SELECT senha FROM zorve_mat.integracao_api WHERE id_integracao_api = 72")), kept);

    // Another key would mix two keys in the columns: nothing is encrypted.
    QTemporaryDir dir;
    env.insert(QStringLiteral("ZORVE_SECRET_KEY_FILE"), writeKeyFile(dir, kKeyText, kOwnerOnly));
    // This puts one clear value back, so the run has something to encrypt while the other columns
    // are still sealed with the first key.
    db.adminExec(QStringLiteral("UPDATE zorve.config_zorve SET ws_cep_hash_aut = 'Hash-Cep-Novo'"));
    const Finished otherKey = run(QStringLiteral(ZORVE_SOURCE_DIR "/scripts/db-build"), {QStringLiteral("--database"), db.name(),
                                                                                        QStringLiteral("--no-demo")}, env);
    EXPECT_NE(otherKey.exitCode, 0);
    // The message names a column whose sealed value the new key can't open, and still shows no
    // secret.
    EXPECT_TRUE(otherKey.output.contains(QStringLiteral("zorve_nfe.parametros.edoc_senha"))) << otherKey.output.toStdString();
    EXPECT_FALSE(otherKey.output.contains(QStringLiteral("Senha-Edoc-71"))) << otherKey.output.toStdString();
    // The clear value is still there exactly as written, so the refused run left nothing sealed
    // with the second key.
    EXPECT_EQ(db.adminValue(QStringLiteral("SELECT ws_cep_hash_aut FROM zorve.config_zorve")), QStringLiteral("Hash-Cep-Novo"));
}
