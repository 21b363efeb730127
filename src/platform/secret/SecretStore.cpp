/*
 * Encrypts short texts for storage and decrypts them again with OpenSSL's AES-256-GCM. The key
 * comes from a file whose type and permissions are checked before its contents are read, and the
 * process-wide store keeps it after the first successful load. Sealing packs nonce, ciphertext and
 * tag into one buffer and encodes it behind a prefix; opening undoes those steps and returns text
 * only after the tag has been verified. Temporary byte buffers holding the key or a plain value
 * are wiped on the way out, also when an exception is thrown.
 */
#include "platform/secret/SecretStore.h"

#include <QCoreApplication>
#include <QFile>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <memory>
#include <sys/stat.h>

namespace secret {

namespace {

const QLatin1String kPrefix("zs1:");
// Both sizes are part of the stored layout, so changing either makes values already stored
// unreadable. A 5-byte value takes 12 + 5 + 16 = 33 bytes, which is 44 base64 characters after the
// prefix.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

QString tr(const char* text) { return QCoreApplication::translate("secret", text); }

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Wipes a buffer that held a secret's value when it goes out of scope.
struct Wiped {
    QByteArray bytes;
    ~Wiped() {
        // The buffer must not be shared with another QByteArray: data() would then detach, and the
        // wipe would reach only the new copy. OPENSSL_cleanse is used because a plain memset
        // before destruction may be optimised away.
        if (!bytes.isEmpty()) OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    }
};

CipherContext newContext() {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) throw SecretError(tr("Não foi possível iniciar a cifra dos segredos."));
    return context;
}

unsigned char* bytes(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }
const unsigned char* bytes(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }

}  // namespace

// Each copy of a store holds its own key array and wipes it here.
SecretStore::~SecretStore() { OPENSSL_cleanse(key_.data(), key_.size()); }

SecretStore SecretStore::fromKeyFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SecretError(tr("Não foi possível ler o arquivo da chave dos segredos %1: %2").arg(path, file.errorString()));
    // The open handle is examined, not the path, so the checks apply to the very file that is read
    // below.
    struct stat status {};
    if (fstat(file.handle(), &status) != 0 || !S_ISREG(status.st_mode))
        throw SecretError(tr("O arquivo da chave dos segredos %1 não é um arquivo comum.").arg(path));
    // One permission bit for group or others is enough to refuse: 0640 fails, while 0600 and 0400
    // pass.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw SecretError(
            tr("O arquivo da chave dos segredos %1 pode ser lido por outros usuários; só o dono pode ter acesso a ele (chmod 600).")
                .arg(path));
    // Trailing white space is cut because the strict decoder below would reject the newline that
    // editors and shell tools leave at the end.
    Wiped text{file.readAll()};
    while (!text.bytes.isEmpty() && std::isspace(static_cast<unsigned char>(text.bytes.back()))) text.bytes.chop(1);
    auto decoded = QByteArray::fromBase64Encoding(text.bytes, QByteArray::AbortOnBase64DecodingErrors);
    Wiped key{std::move(decoded.decoded)};
    // Moving the bytes out leaves the decoding status in place, so !decoded still reports bad
    // base64. The size check must come before the copy into the fixed array.
    if (!decoded || key.bytes.size() != qsizetype(kKeySize))
        throw SecretError(tr("O arquivo da chave dos segredos %1 não contém uma chave válida (32 bytes em base64).").arg(path));
    std::array<unsigned char, kKeySize> k{};
    std::copy(key.bytes.cbegin(), key.bytes.cend(), k.begin());
    SecretStore store(k);
    // The store has its own copy by now, so this local one can be wiped.
    OPENSSL_cleanse(k.data(), k.size());
    return store;
}

const SecretStore& SecretStore::configured() {
    // A failed first read throws out of the initialisation, so the next use reads again.
    static const SecretStore store = [] {
        const QString path = qEnvironmentVariable(kKeyFileSetting);
        if (path.isEmpty())
            throw SecretError(tr("A chave dos segredos não está configurada: a variável %1 deve indicar o arquivo da chave.")
                                  .arg(QLatin1String(kKeyFileSetting)));
        return fromKeyFile(path);
    }();
    return store;
}

// Looks at the prefix alone; whether the rest decodes and decrypts is found out by open().
bool SecretStore::isSealed(const QString& stored) { return stored.startsWith(kPrefix); }

QString SecretStore::seal(const QString& value) const {
    if (value.isEmpty()) return {};
    Wiped plain{value.toUtf8()};
    // One buffer holds all three parts, and the pointers below mark where each starts. GCM
    // ciphertext is as long as the plain text, so no padding is reserved.
    QByteArray sealed(kNonceSize + plain.bytes.size() + kTagSize, Qt::Uninitialized);
    unsigned char* nonce = bytes(sealed);
    unsigned char* ciphertext = nonce + kNonceSize;
    unsigned char* tag = ciphertext + plain.bytes.size();
    int written = 0;
    const CipherContext context = newContext();
    // The order matters: the cipher is chosen first, then the nonce length, and only then are key
    // and nonce supplied. The tag exists only after the final step. The nonce must be fresh for
    // each call, because reusing one under the same key breaks GCM.
    if (RAND_bytes(nonce, kNonceSize) != 1 ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key_.data(), nonce) != 1 ||
        EVP_EncryptUpdate(context.get(), ciphertext, &written, bytes(plain.bytes), int(plain.bytes.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), ciphertext + written, &written) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) != 1)
        throw SecretError(tr("Não foi possível cifrar o segredo."));
    return kPrefix + QString::fromLatin1(sealed.toBase64());
}

QString SecretStore::open(const QString& stored, const QString& name) const {
    if (stored.isEmpty()) return {};
    if (!isSealed(stored))
        throw SecretError(tr("O segredo %1 está gravado sem cifra; execute scripts/db-build para cifrá-lo.").arg(name));
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.mid(kPrefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QString failed = tr("Não foi possível decifrar o segredo %1: a chave não é a que o cifrou ou o valor gravado foi alterado.")
                               .arg(name);
    // Fewer than 28 bytes cannot hold a nonce and a tag, and would make the size below negative.
    // Bad base64, a short value and a failed decryption give the same message.
    if (!decoded || decoded.decoded.size() < kNonceSize + kTagSize) throw SecretError(failed);
    const QByteArray& sealed = decoded.decoded;
    const int size = int(sealed.size()) - kNonceSize - kTagSize;
    const unsigned char* nonce = bytes(sealed);
    const unsigned char* ciphertext = nonce + kNonceSize;
    // A separate copy, because the OpenSSL control call takes a non-const pointer.
    QByteArray tag = sealed.right(kTagSize);
    Wiped plain{QByteArray(size, Qt::Uninitialized)};
    int written = 0;
    const CipherContext context = newContext();
    // DecryptUpdate produces plain text before anything is verified; DecryptFinal compares the
    // tag, which must be set before it. On a mismatch the function throws, and Wiped clears the
    // unverified bytes.
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key_.data(), nonce) != 1 ||
        EVP_DecryptUpdate(context.get(), bytes(plain.bytes), &written, ciphertext, size) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, bytes(tag)) != 1 ||
        EVP_DecryptFinal_ex(context.get(), bytes(plain.bytes) + written, &written) != 1)
        throw SecretError(failed);
    return QString::fromUtf8(plain.bytes);
}

}  // namespace secret
